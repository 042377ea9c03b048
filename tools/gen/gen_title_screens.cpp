// The title pictures: the two intro pictures, the start menu's backdrop and button panel, the
// credits backdrop and the launcher window.

#include <cmath>
#include <string>

#include "art_output.h"
#include "paint.h"
#include "pixel_font.h"
#include "raster.h"
#include "ui_style.h"

namespace gen {
namespace {

using ui::Box;

const Rgb Logo{0.86, 0.92, 1.0};

// Deep space: a faint nebula wash, stars and a glowing body low on the right.
Image Space_Scene(int w, int h, uint32_t seed, Rgb wash, Rgb glow) {
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.Set(x, y, Scale(wash, std::pow(Fractal(x / 200.0, y / 200.0, seed, 5), 2.5)));
  Stars(img, seed + 1, w * h / 870, 1.0);
  Glow(img, w * 0.76, h * 0.73, h / 3.0, glow, 3.0);
  return img;
}

// The game's name in large block capitals centred on x, with its top at y; answers a point on the
// first letter's upright.
Probe Game_Name(Image& img, int cx, int y, int scale) {
  const std::string name = "KESTRUNE";
  Draw_Label_Centred(img, cx, y, name, Logo, scale, true);
  const int left = cx - Text_Width(name, scale) / 2;
  return {"logo", left + scale / 2, y + 3 * scale + scale / 2};
}

Image Launcher(std::vector<Probe>& probes) {
  const Art_Size& size = Art_Size_Of("UI/Dlg_Startup.bmp");
  Image img = ui::Panel(size.width, size.height);
  const Box window{12, 12, size.width - 12, 186};
  ui::Well(img, window);
  Image sky = Space_Scene(window.x1 - window.x0 - 4, window.y1 - window.y0 - 4, 341, {0.12, 0.18, 0.4}, {0.45, 0.32, 0.2});
  for (int y = 0; y < sky.Height(); ++y)
    for (int x = 0; x < sky.Width(); ++x) img.Set(window.x0 + 2 + x, window.y0 + 2 + y, sky.Get(x, y));
  probes.push_back(Game_Name(img, size.width / 2, 130, 3));
  // The paint box of the five buttons lies at (30, 198), 237 x 230.
  ui::Well(img, {26, 194, 271, 432});
  Draw_Label_Centred(img, size.width / 2, 458, "TOBRECHT", ui::Label, 2, true);
  probes.push_back({"panel", 34, 300});
  probes.push_back({"body", 8, 249});
  return img;
}

// The start menu's button panel: six 196 x 39 buttons at (22, 24 + 43 k); chamfered corners.
Image Menu_Panel() {
  const Art_Size& size = Art_Size_Of("UI/Dlg_Buttons.bmp");
  Image img = ui::Panel(size.width, size.height);
  ui::Well(img, {16, 18, size.width - 16, size.height - 16});
  const int cut = 14;
  for (int i = 0; i < cut; ++i) {
    const int w = cut - i;
    img.Fill_Rect(0, i, w, i + 1, ui::Key);
    img.Fill_Rect(size.width - w, i, size.width, i + 1, ui::Key);
    img.Fill_Rect(0, size.height - 1 - i, w, size.height - i, ui::Key);
    img.Fill_Rect(size.width - w, size.height - 1 - i, size.width, size.height - i, ui::Key);
    img.Set(w, i, ui::Edge_Light), img.Set(size.width - 1 - w, i, ui::Edge_Light);
    img.Set(w, size.height - 1 - i, ui::Edge_Dark), img.Set(size.width - 1 - w, size.height - 1 - i, ui::Edge_Dark);
  }
  return img;
}

Image Debris_Field() {
  Image img(1024, 768);
  img.Fill(ui::Key);
  for (int i = 0; i < 60; ++i) {
    const int x = int(Value_Noise(i * 3.1, 0.5, 333) * 1000), y = int(Value_Noise(i * 3.1, 7.5, 333) * 740);
    const int s = 3 + i % 9;
    img.Fill_Rect(x, y, x + s, y + s / 2 + 1, Scale(Rgb{0.6, 0.55, 0.5}, 0.5 + 0.5 * Value_Noise(i, 2, 334)));
  }
  Draw_Label_Centred(img, 512, 360, "TOBRECHT PRESENTS", Logo, 4, true);
  return img;
}

}  // namespace

void Generate_Title_Screens(Art_Output& out) {
  {
    Image mm = Space_Scene(1024, 768, 331, {0.1, 0.15, 0.35}, {0.5, 0.35, 0.2});
    const Probe logo = Game_Name(mm, 512, 300, 12);
    out.Write_Bmp("UI/MM.bmp", mm, {logo});
  }
  out.Write_Bmp("UI/Shrapnel.bmp", Debris_Field(), {{"logo", 512 - Text_Width("TOBRECHT PRESENTS", 4) / 2 + 2, 362}});
  {
    Image intro = Space_Scene(1024, 768, 336, {0.16, 0.1, 0.3}, {0.3, 0.4, 0.55});
    const Probe logo = Game_Name(intro, 512, 120, 10);
    out.Write_Bmp("UI/IntroWin.bmp", intro, {logo});
  }
  out.Write_Bmp("UI/Dlg_Buttons.bmp", Menu_Panel(), {{"body", 10, 150}, {"panel", 19, 150}});
  {
    Image credits = ui::Panel(1024, 768);
    ui::Title_Band(credits, {6, 6, 1018, 30}, "CREDITS");
    ui::Well(credits, {40, 60, 600, 700});
    ui::Well(credits, {640, 200, 984, 520});
    out.Write_Bmp("UI/Dlg_Credits.bmp", credits, {{"title", 1008, 18}, {"body", 8, 384}});
  }
  std::vector<Probe> probes;
  const Image launcher = Launcher(probes);
  out.Write_Bmp("UI/Dlg_Startup.bmp", launcher, probes);
}

}  // namespace gen
