// Interface sheets of "Images/UI": dialog backgrounds, button sheets, the small-parts sheet, the
// HUD overlay, static and report window. Plain panels in the game's steel-blue style; the cells
// sit where the drawing kit cuts them.

#include <numbers>
#include <cmath>
#include <string>

#include "catalogue.h"
#include "image_writer.h"
#include "paint.h"

namespace gen {
namespace {

const Rgb Key{1, 0, 1};  // the transparent colour of every interface sheet
const Rgb Steel{0.22, 0.27, 0.34};
const Rgb Edge_Light{0.55, 0.62, 0.72};
const Rgb Edge_Dark{0.08, 0.1, 0.13};

void Bevel(Image& img, int x0, int y0, int x1, int y1, bool raised) {
  // Raised boxes are light on the top and left and dark on the bottom and right; sunken boxes swap
  // the two.
  const Rgb a = raised ? Edge_Light : Edge_Dark, b = raised ? Edge_Dark : Edge_Light;
  img.Fill_Rect(x0, y0, x1, y0 + 1, a);
  img.Fill_Rect(x0, y0, x0 + 1, y1, a);
  // The bottom and right edges are drawn at y1 − 1 and x1 − 1, so x1 and y1 are one past the box.
  img.Fill_Rect(x0, y1 - 1, x1, y1, b);
  img.Fill_Rect(x1 - 1, y0, x1, y1, b);
}

// A dialog background: brushed steel, a title band, an inset work area.
Image Panel(int w, int h, uint32_t seed) {
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The noise changes quickly along x and slowly along y, which gives vertical brushed
      // streaks.
      const double n = Value_Noise(x / 3.0, y / 40.0, seed);
      // The plating darkens toward the bottom, by up to 20% at the last row.
      img.Set(x, y, Scale(Steel, 0.85 + 0.25 * n - 0.2 * double(y) / h));
    }
  Bevel(img, 0, 0, w, h, true);
  Bevel(img, 2, 2, w - 2, h - 2, false);
  img.Fill_Rect(6, 6, w - 6, 30, {0.12, 0.2, 0.32});
  Bevel(img, 6, 6, w - 6, 30, true);
  // The work area starts at row 38, under the title band that ends at row 30, and keeps a 12-pixel
  // margin on the other sides.
  img.Fill_Rect(12, 38, w - 12, h - 12, {0.05, 0.07, 0.1});
  Bevel(img, 12, 38, w - 12, h - 12, false);
  return img;
}

// A button sheet: Columns images across, four state rows (normal, hover, pressed, disabled).
Image Button_Sheet(int cell_w, int cell_h, int columns) {
  Image img(cell_w * columns, cell_h * 4);
  for (int state = 0; state < 4; ++state)
    for (int c = 0; c < columns; ++c) {
      const int x0 = c * cell_w, y0 = state * cell_h;
      // Hover is brighter, pressed and disabled are darker, and normal keeps the base shade.
      const double light = state == 1 ? 1.25 : state == 2 ? 0.8 : state == 3 ? 0.55 : 1.0;
      for (int y = 0; y < cell_h; ++y)
        for (int x = 0; x < cell_w; ++x) {
          // The sine across the cell height gives 0.75 at the top and bottom edges and 1.1 in the
          // middle, so each button looks rounded.
          const double shade = 0.75 + 0.35 * std::sin(std::numbers::pi * (y + 0.5) / cell_h);
          Rgb col = Scale(Rgb{0.45, 0.5, 0.58}, shade * light);
          if (state == 3) col = Mix(col, Rgb{0.3, 0.3, 0.3}, 0.6);
          img.Set(x0 + x, y0 + y, col);
        }
      // The pressed state is drawn sunken; all the others are raised.
      Bevel(img, x0, y0, x0 + cell_w, y0 + cell_h, state != 2);
      // A small mark per column so images can be told apart.
      const double hue = double(c) / std::max(1, columns);
      Glow(img, x0 + cell_w / 2.0, y0 + cell_h / 2.0, std::min(cell_w, cell_h) * 0.22,
           Scale(Rgb{0.3 + 0.7 * hue, 0.9 - 0.5 * hue, 0.4 + 0.4 * std::sin(hue * std::numbers::pi)}, state == 3 ? 0.2 : 0.5), 1.5);
    }
  return img;
}

void Arrow(Image& img, int x0, int y0, int size, int direction, Rgb colour) {
  // direction 0 right, 1 down, 2 left, 3 up
  for (int i = 0; i < size; ++i)
    for (int j = -i / 2; j <= i / 2; ++j) {
      // Row i is about i + 1 pixels wide, centred on size / 2. Its depth a runs from size − 1 down
      // to 0, so the tip is the single pixel on the far side.
      const int a = size - 1 - i, b = size / 2 + j;
      // Directions 2 and 3 mirror a, which moves the tip to the near side.
      const int x = direction == 0 ? a : direction == 2 ? size - 1 - a : b;
      const int y = direction == 1 ? a : direction == 3 ? size - 1 - a : b;
      img.Set(x0 + x, y0 + y, colour);
    }
}

Image Misc_Sheet() {
  Image img(256, 320);
  img.Fill(Key);
  // Mouse cursor (42, 0)-(70, 28): an arrow with its tip at the top left.
  for (int y = 0; y < 28; ++y)
    for (int x = 0; x <= y * 2 / 3 && x < 28; ++x) img.Set(42 + x, y, x == 0 || x == y * 2 / 3 || y == 27 ? Rgb{0, 0, 0} : Rgb{0.85, 0.95, 1});
  // Report bar (0, 42)-(121, 65).
  img.Fill_Rect(0, 42, 121, 65, {0.15, 0.25, 0.4});
  Bevel(img, 0, 42, 121, 65, true);
  // Speed bar frame (106, 1)-(255, 20).
  img.Frame_Rect(106, 1, 255, 20, Edge_Light);
  // Speed markers (161, 121)-(168, 125) and (161, 126)-(168, 130).
  Arrow(img, 161, 121, 4, 1, {1, 0.8, 0.2});
  Arrow(img, 161, 126, 4, 3, {1, 0.8, 0.2});
  // Inventory selector (122, 22)-(201, 43).
  img.Frame_Rect(122, 22, 201, 43, {0.3, 1, 0.4});
  img.Frame_Rect(123, 23, 200, 42, {0.3, 1, 0.4});
  // Side arrows, 20 x 20 at (122, 46) + 20 k, k = 0..3 (up, right, down, left).
  for (int k = 0; k < 4; ++k) Arrow(img, 122 + 20 * k + 2, 48, 16, (k + 3) % 4, {0.3, 1, 0.4});
  Arrow(img, 2, 2, 16, 0, {0.3, 1, 0.4});  // (0, 0)-(20, 20), the fallback arrow
  // Edge arrows (190, 158) right-edge and (230, 158) left-edge.
  Arrow(img, 192, 160, 16, 0, {1, 0.3, 0.3});
  Arrow(img, 232, 160, 16, 2, {1, 0.3, 0.3});
  // Buttons of kind 5: 23 x 14 cells from (121, 148), four state rows, two images.
  for (int state = 0; state < 4; ++state)
    for (int c = 0; c < 2; ++c) {
      const int x0 = 121 + c * 23, y0 = 148 + state * 14;
      // The cells tile at 23 x 14 with no gap. Hover is brightened, disabled is dimmed, and
      // pressed keeps the normal shade but is drawn sunken.
      img.Fill_Rect(x0, y0, x0 + 23, y0 + 14, Scale(Rgb{0.45, 0.5, 0.58}, state == 1 ? 1.2 : state == 3 ? 0.5 : 1.0));
      Bevel(img, x0, y0, x0 + 23, y0 + 14, state != 2);
    }
  // Radar ship marks: 9 x 10 cells at (170 + 9 D, 180 + 10 Row), eight directions, four colour rows.
  const Rgb rows[4] = {{0.3, 1, 0.3}, {1, 0.3, 0.3}, {0.4, 0.6, 1}, {1, 1, 0.3}};
  const double dir_angle[8] = {0, 270, 180, 90, 45, 315, 225, 135};  // degrees of each column, 0 = up
  for (int r = 0; r < 4; ++r)
    for (int d = 0; d < 8; ++d) {
      const double a = dir_angle[d] * std::numbers::pi / 180;
      for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 9; ++x) {
          const double px = x - 4.0, py = y - 5.0;
          // along is the component toward the heading (angle 0 points up, to −y) and across is the
          // sideways component.
          const double along = -py * std::cos(a) + px * std::sin(a), across = px * std::cos(a) + py * std::sin(a);
          // A triangle with its tip at along = 4 and its base at −3.5, where the half-width is (4
          // + 3.5) * 0.45, about 3.4 pixels.
          if (along > -3.5 && along < 4.0 && std::fabs(across) < (4.0 - along) * 0.45)
            img.Set(170 + 9 * d + x, 180 + 10 * r + y, rows[r]);
        }
    }
  // Radar icons: small 20 x 20 at (190, 92 + 20 i), large 40 x 40 at (215, 32 + 40 i); black is their key.
  for (int i = 0; i < 3; ++i) {
    // Each small icon's cell is filled black first, since black is its key.
    img.Fill_Rect(190, 92 + 20 * i, 210, 112 + 20 * i, {0, 0, 0});
    Glow(img, 200, 102 + 20 * i, 8, rows[i], 1.0);
  }
  for (int i = 0; i < 7; ++i) {
    img.Fill_Rect(215, 32 + 40 * i, 255, 72 + 40 * i, {0, 0, 0});
    // Seven large icons cycle through the four row colours.
    Glow(img, 235, 52 + 40 * i, 16, rows[i % 4], 1.0);
  }
  // Arc dial: segments 24 x 24 at (24 q, 148 + 24 quarter), background (96, 220), cover (96, 196).
  for (int quarter = 0; quarter < 4; ++quarter)
    for (int q = 0; q < 4; ++q) {
      const int x0 = 24 * q, y0 = 148 + 24 * quarter;
      img.Fill_Rect(x0, y0, x0 + 24, y0 + 24, Key);
      // Each segment covers 22.5 degrees, so the sixteen cells cover the full circle in order.
      const double a0 = (quarter * 90 + q * 22.5) * std::numbers::pi / 180, a1 = a0 + 22.5 * std::numbers::pi / 180;
      for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
          const double px = x - 11.5, py = y - 11.5, r = std::hypot(px, py);
          // atan2(px, −py) measures the angle clockwise from straight up. The next line moves
          // negative angles into 0..2π.
          double a = std::atan2(px, -py);
          if (a < 0) a += 2 * std::numbers::pi;
          // Only the ring between radius 4 and 11 is lit.
          if (r > 4 && r < 11 && a >= a0 && a < a1) img.Set(x0 + x, y0 + y, {0.3, 1, 0.4});
        }
    }
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 24; ++x) {
      const double r = std::hypot(x - 11.5, y - 11.5);
      img.Set(96 + x, 220 + y, r < 11.5 ? Rgb{0.1, 0.14, 0.18} : Key);
      // The cover is a thin rim near radius 11 plus a centre dot, with everything else in the key
      // colour.
      img.Set(96 + x, 196 + y, r > 10.5 && r < 11.8 ? Edge_Light : (r < 2.5 ? Edge_Light : Key));
    }
  // Heading tape frame (121, 221)-(251, 241).
  img.Frame_Rect(121, 221, 251, 241, Edge_Light);
  return img;
}

}  // namespace

void Generate_Interface_Sheets(const std::string& root) {
  const std::string dir = root + "Images/UI/";
  Make_Folder(dir);
  struct Dialog {
    const char* name;
    int w, h;
  };
  const Dialog dialogs[] = {
      {"Dlg_Startup.bmp", 640, 480},          {"Dlg_DisplaySettings.bmp", 400, 300}, {"Dlg_Base.bmp", 400, 300},
      {"Dlg_Buttons.bmp", 236, 300},          {"Dlg_SelectCampaign.bmp", 696, 428}, {"Dlg_Difficulty.bmp", 246, 309},
      {"Dlg_GameMenu.bmp", 266, 412},         {"Dlg_Controls.bmp", 700, 594},        {"Dlg_StartingShip.bmp", 700, 594},
      {"Dlg_Progress.bmp", 348, 214},         {"Dlg_LoadSave.bmp", 400, 542},        {"Dlg_MissionStatus.bmp", 400, 542},
      {"Dlg_GalaxyMap.bmp", 1024, 768},       {"Dlg_Inventory_Spacedock.bmp", 1024, 768}, {"Dlg_Inventory_Jettison.bmp", 1024, 768},
      {"Dlg_Inventory_Enemy.bmp", 1024, 768}, {"Dlg_Inventory_Storage.bmp", 1024, 768}, {"Dlg_Inventory_DisplayOpt.bmp", 1024, 768},
      {"Dlg_SystemMap.bmp", 1024, 768},       {"Dlg_Stats.bmp", 700, 594},           {"Dlg_Highscores.bmp", 600, 542},
      {"Dlg_GameOptions.bmp", 400, 542},      {"Dlg_RepairOptions.bmp", 400, 542},   {"Dlg_Dead.bmp", 600, 542},
      {"Dlg_Commodities.bmp", 1024, 768},     {"Dlg_Planet.bmp", 700, 594},          {"Dlg_Jobs.bmp", 700, 594},
      {"Dlg_ShipPurchase.bmp", 1024, 768},    {"Dlg_Missions.bmp", 700, 594},        {"Dlg_Credits.bmp", 1024, 768},
      {"ReportWin.bmp", 246, 309},            {"IntroWin.bmp", 1000, 255},           {"FighterControl.bmp", 134, 135},
  };
  // The seed goes up by one for each dialog, so no two panels share a noise pattern.
  uint32_t seed = 300;
  for (const Dialog& d : dialogs) Write_Bmp(dir + d.name, Panel(d.w, d.h, seed++));
  {
    // The main menu backdrop and its debris layer.
    Image mm(1024, 768);
    for (int y = 0; y < 768; ++y)
      for (int x = 0; x < 1024; ++x) mm.Set(x, y, Scale(Rgb{0.1, 0.15, 0.35}, std::pow(Fractal(x / 200.0, y / 200.0, 331, 5), 2.5)));
    Stars(mm, 332, 900, 1.0);
    Glow(mm, 780, 560, 260, {0.5, 0.35, 0.2}, 3.0);
    Write_Bmp(dir + "MM.bmp", mm);
    Image shrapnel(1024, 768);
    shrapnel.Fill(Key);
    for (int i = 0; i < 60; ++i) {
      const int x = int(Value_Noise(i * 3.1, 0.5, 333) * 1000), y = int(Value_Noise(i * 3.1, 7.5, 333) * 740);
      // Sizes cycle from 3 to 11 pixels. Each piece is s wide and s / 2 + 1 tall.
      const int s = 3 + i % 9;
      shrapnel.Fill_Rect(x, y, x + s, y + s / 2 + 1, Scale(Rgb{0.6, 0.55, 0.5}, 0.5 + 0.5 * Value_Noise(i, 2, 334)));
    }
    Write_Bmp(dir + "Shrapnel.bmp", shrapnel);
  }
  {
    Image noise(256, 256);
    for (int y = 0; y < 256; ++y)
      for (int x = 0; x < 256; ++x) {
        const double v = 0.15 + 0.6 * Value_Noise(x * 0.9, y * 0.9, 335);
        noise.Set(x, y, {v * 0.8, v, v * 0.85});
      }
    Write_Bmp(dir + "DisplayStatic.bmp", noise);
  }
  {
    Image overlay(1024, 140);
    overlay.Fill(Key);
    for (int y = 20; y < 140; ++y) {
      // The half-width grows by one pixel per row, from 300 at row 20 to 419 at row 139, which
      // makes a trapezoid centred on x = 512.
      const int half = 300 + (y - 20);
      overlay.Fill_Rect(512 - half, y, 512 + half, y + 1, Scale(Steel, 0.9));
    }
    Bevel(overlay, 212, 20, 812, 140, true);
    Write_Bmp(dir + "ControlWin.bmp", overlay);
  }
  Write_Bmp(dir + "ButtonsMetal.bmp", Button_Sheet(133, 39, 12));
  Write_Bmp(dir + "ButtonsMetalLong.bmp", Button_Sheet(196, 39, 12));
  Write_Bmp(dir + "ButtonsArrow.bmp", Button_Sheet(29, 30, 8));
  Write_Bmp(dir + "ButtonsBigIcon.bmp", Button_Sheet(43, 50, 16));
  Write_Bmp(dir + "MiscBackgrounds.bmp", Misc_Sheet());
  {
    Image boxes(42 * 8, 42);
    const Rgb tints[8] = {{0.3, 0.3, 0.35}, {0.45, 0.3, 0.2}, {0.5, 0.2, 0.2}, {0.2, 0.4, 0.25},
                          {0.2, 0.3, 0.5}, {0.4, 0.35, 0.15}, {0.35, 0.2, 0.45}, {0.15, 0.4, 0.45}};
    // Eight 42-pixel cells sit side by side, each filled with 60% of its tint and drawn sunken.
    for (int b = 0; b < 8; ++b) {
      boxes.Fill_Rect(b * 42, 0, b * 42 + 42, 42, Scale(tints[b], 0.6));
      Bevel(boxes, b * 42, 0, b * 42 + 42, 42, false);
    }
    Write_Bmp(dir + "ComponentBoxes.bmp", boxes);
  }
}

}  // namespace gen
