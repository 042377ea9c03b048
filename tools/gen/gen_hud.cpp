// The renderer's HUD pictures: the bottom control overlay "ControlWin.bmp", the fighter orders
// panel, the component report window, the radar static and the inventory boxes.
//
// The overlay's places are the demo's "HUDSettings.txt" (offsets from the overlay's top-left
// corner); the weapon-bank strip lies where the root controller's click test puts it.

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

Box At(int x, int y, int w, int h) { return {x, y, x + w, y + h}; }

// The overlay layout, as "HUDSettings.txt" gives it.
const Box Radar = At(14, 14, 127, 127);
const Box Self_Readout = At(146, 10, 134, 135);
const Box Target_Readout = At(520, 10, 134, 135);
const Box Compass = At(335, 12, 130, 20);
const int Bank_X = 318, Bank_Y = 59, Bank_Step = 34;
const Box Speed_Bar = At(326, 98, 149, 19);
const Box Energy_Bar = At(326, 122, 147, 19);
const Box Crew_Bar = At(326, 146, 147, 19);
const Box Shuttle = At(596, 152, 196, 39);
const Box Fighter_Panel = At(14, 152, 153, 87);
const Box Items = At(195, 200, 410, 40);
const int Main_Button_X = 660, Main_Button_Y = 12;

const Rgb Screen{0.03, 0.05, 0.08};
const Rgb Radar_Screen{0.02, 0.07, 0.05};
const Rgb Radar_Lines{0.07, 0.22, 0.13};

void Screen_Well(Image& img, const Box& b, Rgb colour) {
  img.Fill_Rect(b.x0 - 2, b.y0 - 2, b.x1 + 2, b.y1 + 2, ui::Body_Dark);
  Bevel(img, b.x0 - 2, b.y0 - 2, b.x1 + 2, b.y1 + 2, ui::Edge_Light, ui::Edge_Dark, false);
  img.Fill_Rect(b.x0, b.y0, b.x1, b.y1, colour);
}

Image Control_Overlay() {
  const Art_Size& size = Art_Size_Of("UI/ControlWin.bmp");
  Image img(size.width, size.height);
  img.Fill(ui::Body);
  Bevel(img, 0, 0, size.width, size.height, ui::Edge_Light, ui::Edge_Dark, true);
  // The centre console a step lower than the pods, chamfered top corners.
  img.Fill_Rect(288, 0, 512, 6, ui::Body_Dark);
  for (int i = 0; i < 10; ++i) {
    img.Fill_Rect(0, i, 10 - i, i + 1, ui::Key);
    img.Fill_Rect(size.width - 10 + i, i, size.width, i + 1, ui::Key);
  }
  Screen_Well(img, Radar, Radar_Screen);
  const double rcx = Radar.x0 + 63.5, rcy = Radar.y0 + 63.5;
  for (const double r : {21.0, 42.0, 63.0}) Fill_Ring(img, rcx, rcy, r - 0.6, r + 0.6, Radar_Lines);
  img.Fill_Rect(Radar.x0, Radar.y0 + 63, Radar.x1, Radar.y0 + 64, Radar_Lines);
  img.Fill_Rect(Radar.x0 + 63, Radar.y0, Radar.x0 + 64, Radar.y1, Radar_Lines);
  Screen_Well(img, Self_Readout, Screen);
  Screen_Well(img, Target_Readout, Screen);
  Screen_Well(img, Compass, Screen);
  for (int k = 0; k < 4; ++k) Screen_Well(img, At(Bank_X + Bank_Step * k, Bank_Y, 32, 32), Screen);
  for (const Box& bar : {Speed_Bar, Energy_Bar, Crew_Bar}) Screen_Well(img, bar, Screen);
  Screen_Well(img, {332, 38, 470, 55}, Screen);  // behind the stardate
  Screen_Well(img, {458, 63, 508, 88}, Screen);  // behind the time rate
  Draw_Label(img, 300, Speed_Bar.y0 + 6, "SPD", ui::Label);
  Draw_Label(img, 300, Energy_Bar.y0 + 6, "NRG", ui::Label);
  Draw_Label(img, 300, Crew_Bar.y0 + 6, "CRW", ui::Label);
  for (int k = 0; k < 10; ++k) Screen_Well(img, At(Items.x0 + 41 * k, Items.y0, 40, 40), Screen);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) ui::Well(img, At(Main_Button_X + 45 * c - 1, Main_Button_Y + 56 * r - 1, 45, 52));
  ui::Well(img, {Shuttle.x0 - 1, Shuttle.y0 - 1, Shuttle.x1 + 1, Shuttle.y1 + 1});
  ui::Well(img, {Fighter_Panel.x0 - 1, Fighter_Panel.y0 - 1, Fighter_Panel.x1 + 1, Fighter_Panel.y1 + 1});
  ui::Rivets(img, {0, 0, size.width, size.height}, 12);
  return img;
}

Image Fighter_Orders() {
  const Art_Size& size = Art_Size_Of("UI/FighterControl.bmp");
  Image img(size.width, size.height);
  img.Fill(ui::Body);
  Bevel(img, 0, 0, size.width, size.height, ui::Edge_Light, ui::Edge_Dark, true);
  ui::Well(img, {6, 6, 147, 83});
  for (int i = 0; i < 4; ++i) img.Fill_Rect(8, 22 + 15 * i, 145, 23 + 15 * i, {0.12, 0.16, 0.22});  // between the five rows
  return img;
}

// The report box: a title band and a body whose rows below the band are all alike, so that the
// strip y 220..255 repeats downward without a seam; the bottom edge is the last two rows.
Image Report_Window() {
  const Art_Size& size = Art_Size_Of("UI/ReportWin.bmp");
  Image img(size.width, size.height);
  const Rgb body{0.05, 0.07, 0.11};
  img.Fill(body);
  img.Fill_Rect(0, 0, size.width, 2, ui::Edge_Light);
  img.Fill_Rect(0, size.height - 2, size.width, size.height, ui::Edge_Dark);
  img.Fill_Rect(0, 0, 2, size.height - 2, ui::Edge_Light);
  img.Fill_Rect(size.width - 2, 2, size.width, size.height, ui::Edge_Dark);
  img.Fill_Rect(4, 4, size.width - 4, 27, ui::Band);
  img.Fill_Rect(4, 27, size.width - 4, 28, ui::Accent);
  return img;
}

Image Static_Noise() {
  Image noise(256, 256);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) {
      const double v = 0.15 + 0.6 * Value_Noise(x * 0.9, y * 0.9, 335);
      noise.Set(x, y, {v * 0.8, v, v * 0.85});
    }
  return noise;
}

// Inventory boxes by "Comp Box Color Index": 0 plain, 1 armour, 2 weapon, 3 engine, 4 system,
// 5 shield, 6 and 7 spare. The frame carries the colour; a fitted picture covers all but its rim.
Image Component_Boxes(std::vector<Probe>& probes) {
  const Art_Size& size = Art_Size_Of("UI/ComponentBoxes.bmp");
  const Rgb colours[8] = {{0.5, 0.52, 0.56}, {0.75, 0.52, 0.26}, {0.88, 0.24, 0.2}, {0.95, 0.8, 0.22},
                          {0.3, 0.8, 0.36},  {0.3, 0.56, 0.96}, {0.66, 0.4, 0.9},  {0.25, 0.78, 0.78}};
  Image img(size.width, size.height);
  for (int b = 0; b < size.width / size.cell_width; ++b) {
    const int x0 = b * size.cell_width;
    img.Fill_Rect(x0, 0, x0 + 42, 42, colours[b]);
    img.Fill_Rect(x0 + 2, 2, x0 + 40, 40, Mix(ui::Recess, colours[b], 0.22));
    Bevel(img, x0 + 2, 2, x0 + 40, 40, Scale(colours[b], 0.5), Mix(colours[b], {1, 1, 1}, 0.3), true);
    probes.push_back({"box." + std::to_string(b), x0 + 21, 21});
  }
  return img;
}

}  // namespace

void Generate_HUD_Pictures(Art_Output& out) {
  out.Write_Bmp("UI/ControlWin.bmp", Control_Overlay(),
                {{"panel", 620, 220},
                 {"radar", Radar.x0 + 16, Radar.y0 + 16},
                 {"compass", Compass.Centre_X(), Compass.Centre_Y()},
                 {"readout_self", Self_Readout.Centre_X(), Self_Readout.Centre_Y()},
                 {"readout_target", Target_Readout.Centre_X(), Target_Readout.Centre_Y()},
                 {"bank.1", Bank_X + 16, Bank_Y + 16},
                 {"item.1", Items.x0 + 20, Items.y0 + 20}});
  out.Write_Bmp("UI/FighterControl.bmp", Fighter_Orders(), {{"panel", 150, 43}, {"row.0", 76, 14}});
  out.Write_Bmp("UI/ReportWin.bmp", Report_Window(), {{"title", 244, 15}, {"body", 250, 128}});
  out.Write_Bmp("UI/DisplayStatic.bmp", Static_Noise());
  std::vector<Probe> probes;
  const Image boxes = Component_Boxes(probes);
  out.Write_Bmp("UI/ComponentBoxes.bmp", boxes, probes);
}

}  // namespace gen
