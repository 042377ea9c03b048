// The dialog backgrounds of "Images/UI": one panel each, with a title band, dark wells under the
// lists, texts and pictures the dialog draws, the captions the dialogs leave to their picture,
// and key-coloured windows where something drawn earlier must show through.

#include <cmath>
#include <string>
#include <vector>

#include "art_output.h"
#include "paint.h"
#include "pixel_font.h"
#include "raster.h"
#include "ui_style.h"

namespace gen {
namespace {

using ui::Box;

struct Caption {
  int x, y;
  const char* text;
};

struct Dialog_Art {
  const char* path = "";
  Box band{};  // none when empty
  const char* title = "";
  std::vector<Box> wells{};
  std::vector<Box> windows{};     // key colour inside a frame: the dialog's 3D view shows there
  std::vector<Caption> captions{};
  std::vector<Box> plates{};      // raised plates: tabs; the first is the selected one
  std::vector<Box> grids{};       // wells divided into 41-pixel cells from their top-left corner + (2, 2)
  std::vector<Box> black_wells{};  // black inside, where the dialog blacks out parts it leaves empty
};

Box Row_Well(int y) { return {40, y - 20, 520, y + 26}; }
Box Slot_Well(int n) { return {76, 71 + 38 * (n - 1), 364, 103 + 38 * (n - 1)}; }

std::vector<Dialog_Art> Dialogs() {
  const Box band_700{6, 6, 694, 30}, band_400{6, 6, 394, 30}, band_1024{6, 6, 1018, 26};
  // The inventory's right page, common to all four modes.
  const std::vector<Caption> stats = {
      {730, 81, "TONNAGE IN KT"}, {730, 93, "ARMOR"},  {730, 107, "SHIELDS"}, {730, 121, "WEAPONS"},
      {730, 135, "ENGINES"},      {730, 149, "OTHER"}, {730, 165, "HULL"},     {730, 197, "SHIELDS"},
      {730, 236, "ARMOR"},        {730, 271, "STRUCTURE"}, {730, 294, "ENERGY USE / GAIN"}, {730, 321, "MAX SPEED"},
      {730, 335, "TURN RATE"},    {730, 349, "ACCELERATION"}, {730, 374, "CREDITS"}, {730, 398, "CARGO"},
      {745, 60, "SHIP STATS"},    {872, 60, "DISPLAY"},   {745, 424, "BAY 1"},   {827, 424, "BAY 2"}, {909, 424, "BAY 3"}};
  const std::vector<Box> tabs = {{722, 52, 845, 76}, {845, 52, 968, 76}, {722, 416, 804, 440}, {804, 416, 886, 440}, {886, 416, 968, 440}};
  auto inventory = [&](const char* path, const char* title, std::vector<Box> side, std::vector<Caption> side_captions,
                       std::vector<Box> side_grids) {
    Dialog_Art d{path, band_1024, title, {{172, 30, 718, 740}, {722, 76, 968, 412}}, {}, stats, tabs, {{720, 440, 970, 690}}};
    d.wells.insert(d.wells.end(), side.begin(), side.end());
    d.captions.insert(d.captions.end(), side_captions.begin(), side_captions.end());
    d.grids.insert(d.grids.end(), side_grids.begin(), side_grids.end());
    return d;
  };
  std::vector<Dialog_Art> all = {
      {"UI/Dlg_DisplaySettings.bmp", band_700, "DISPLAY SETTINGS",
       {Row_Well(65), Row_Well(115), Row_Well(165), Row_Well(235), Row_Well(305), Row_Well(355), Row_Well(405)}},
      // The launcher's list window writes its title above its list, the progress box its caption
      // into its upper well: no title band to stay empty.
      {"UI/Dlg_Base.bmp", {}, "", {{29, 57, 423, 326}}},
      {"UI/Dlg_SelectCampaign.bmp", {6, 6, 690, 30}, "NEW CAMPAIGN", {{41, 59, 319, 331}, {331, 63, 652, 331}}},
      {"UI/Dlg_Difficulty.bmp", {8, 18, 238, 46}, ""},
      {"UI/Dlg_StartingShip.bmp", band_700, "STARTING SHIP",
       {{46, 77, 323, 251}, {46, 260, 654, 366}, {294, 379, 479, 409}, {294, 424, 479, 454}},
       {{334, 77, 654, 251}}},
      {"UI/Dlg_GameMenu.bmp", {6, 6, 260, 30}, "GAME MENU"},
      {"UI/Dlg_GameOptions.bmp", band_400, "OPTIONS", {{30, 62, 370, 286}}},
      // The commands' well is black like the group list: a row without a command fills its key box black.
      {"UI/Dlg_Controls.bmp", band_700, "CONTROLS", {{46, 101, 278, 482}}, {},
       {{52, 90, "COMMAND GROUP"}, {284, 106, "COMMAND"}, {590, 106, "KEY"}}, {}, {}, {{279, 117, 655, 482}}},
      {"UI/Dlg_LoadSave.bmp", band_400, "SAVED GAMES",
       {Slot_Well(1), Slot_Well(2), Slot_Well(3), Slot_Well(4), Slot_Well(5), Slot_Well(6), Slot_Well(7), Slot_Well(8),
        Slot_Well(9), Slot_Well(10)}},
      {"UI/Dlg_Progress.bmp", {}, "", {{34, 36, 314, 120}, {35, 124, 317, 167}}},
      {"UI/Dlg_Highscores.bmp", {6, 6, 594, 30}, "HIGH SCORES", {{70, 64, 584, 450}}},
      {"UI/Dlg_Dead.bmp", band_700, "LOST WITH ALL HANDS", {{48, 44, 658, 366}, {48, 376, 658, 482}}},
      {"UI/Dlg_MissionStatus.bmp", band_400, "MISSIONS", {{33, 64, 366, 423}}},
      {"UI/Dlg_Missions.bmp", band_700, "MISSION BRIEFING", {{46, 73, 338, 367}, {340, 73, 620, 460}}},
      {"UI/Dlg_Stats.bmp", band_700, "SHIP STATUS",
       {{30, 78, 380, 212}, {30, 240, 380, 466}, {384, 78, 660, 212}, {384, 240, 660, 305}, {384, 330, 660, 460}}, {},
       {{40, 89, "SHIP"},         {40, 120, "CAPTAIN"},       {40, 151, "RANK"},           {40, 172, "EXPERIENCE"},
        {40, 193, "NEXT LEVEL"},  {40, 257, "ATTACK"},        {40, 288, "DEFENSE"},        {40, 319, "NEGOTIATION"},
        {40, 350, "HULL REPAIR"}, {40, 381, "ARMOR REPAIR"},  {40, 412, "SHIELD CHARGE"},  {40, 443, "ENERGY CHARGE"},
        {470, 84, "NOW / MAX"},   {590, 84, "PER SEC"},       {394, 109, "HULL"},          {394, 130, "ARMOR"},
        {394, 151, "SHIELDS"},    {394, 172, "ENERGY"},       {394, 193, "CREW"},          {394, 251, "MAX SPEED"},
        {394, 272, "TURN RATE"},  {394, 293, "ACCELERATION"}, {394, 342, "SHIELD PIERCING %"},
        {394, 363, "ARMOR PIERCING %"}, {394, 384, "ENERGY ABSORPTION %"}, {394, 405, "CREW TOXINS %"},
        {394, 426, "PSYCHIC ATTACK %"}, {394, 447, "SPEED REDUCTION %"}}},
      {"UI/Dlg_RepairOptions.bmp", band_400, "REPAIRS", {{30, 62, 370, 146}}},
      {"UI/Dlg_Planet.bmp", band_700, "LANDING", {{48, 62, 652, 365}, {48, 367, 652, 493}}},
      {"UI/Dlg_Jobs.bmp", band_700, "JOB BOARD", {{46, 98, 658, 482}}},
      {"UI/Dlg_Commodities.bmp", band_1024, "COMMODITY PRICES", {{44, 66, 980, 680}}},
      {"UI/Dlg_ShipPurchase.bmp", band_1024, "SHIP DEALER",
       {{44, 28, 686, 330}, {690, 84, 976, 364}, {804, 384, 976, 690}}, {},
       {{162, 344, "SHOW SLOT LAYOUT"}, {162, 424, "SHOW WEAPON ARCS"}, {700, 96, "CLASS"}, {700, 130, "PRICE"},
        {700, 163, "MAX SPEED"},       {700, 177, "TURN RATE"},        {700, 191, "ACCELERATION"}, {700, 206, "CREW"},
        {700, 244, "HULL"},            {700, 312, "TRADE-IN VALUE"},   {700, 348, "CREDITS"}}},
      inventory("UI/Dlg_Inventory_Spacedock.bmp", "SPACE DOCK", {{45, 72, 171, 294}, {45, 313, 171, 688}},
                {{49, 62, "CATEGORIES"}, {49, 302, "FOR SALE"}}, {{46, 314, 171, 688}}),
      inventory("UI/Dlg_Inventory_Jettison.bmp", "CARGO HOLD", {{45, 67, 171, 688}}, {{49, 56, "JETTISON"}}, {{46, 68, 171, 688}}),
      inventory("UI/Dlg_Inventory_Enemy.bmp", "LONG RANGE SCAN", {{45, 60, 171, 688}}, {}, {}),
      inventory("UI/Dlg_Inventory_Storage.bmp", "STORAGE", {{45, 67, 171, 688}}, {{49, 56, "STORED"}}, {{46, 68, 171, 688}}),
      {"UI/Dlg_GalaxyMap.bmp", {6, 6, 300, 30}, "GALAXY MAP", {{12, 42, 866, 142}, {874, 15, 1004, 53}}, {},
       {{922, 58, "SCROLL"}}},
      {"UI/Dlg_SystemMap.bmp", {6, 6, 400, 30}, "", {{874, 15, 1004, 85}}, {}, {{944, 62, "ZOOM"}}},
  };
  return all;
}

// The death screen's view: the wreck of the player's ship drifting from a fading blast.
void Wreck_View(Image& img, const Box& view) {
  Image sky(view.x1 - view.x0 - 4, view.y1 - view.y0 - 4);
  Stars(sky, 351, 260, 0.9);
  Glow(sky, sky.Width() * 0.62, sky.Height() * 0.45, sky.Height() * 0.45, {0.55, 0.3, 0.12}, 2.5);
  for (int i = 0; i < 26; ++i) {
    const double a = i * 2.4, r = 20 + 9 * (i % 11);
    const int x = int(sky.Width() * 0.62 + r * std::cos(a)), y = int(sky.Height() * 0.45 + r * 0.6 * std::sin(a));
    sky.Fill_Rect(x, y, x + 2 + i % 4, y + 1 + i % 3, Scale(Rgb{0.55, 0.52, 0.5}, 0.5 + 0.02 * i));
  }
  Fill_Polygon(sky, {{150, 170}, {236, 150}, {250, 160}, {188, 196}, {140, 188}}, {0.32, 0.34, 0.38});
  Thick_Line(sky, {156, 178}, {232, 160}, 2, {0.15, 0.16, 0.2});
  for (int y = 0; y < sky.Height(); ++y)
    for (int x = 0; x < sky.Width(); ++x) img.Set(view.x0 + 2 + x, view.y0 + 2 + y, sky.Get(x, y));
}

// Faint lines between the 41-pixel cells of a grid well.
void Cell_Lines(Image& img, const Box& g) {
  const Rgb line{0.1, 0.14, 0.2};
  for (int x = g.x0 + 42; x < g.x1 - 2; x += 41) img.Fill_Rect(x, g.y0 + 1, x + 1, g.y1 - 1, line);
  for (int y = g.y0 + 42; y < g.y1 - 2; y += 41) img.Fill_Rect(g.x0 + 1, y, g.x1 - 1, y + 1, line);
}

void Tab(Image& img, const Box& box, bool selected) {
  ui::Plate(img, box, selected ? ui::Band : ui::Body_Dark);
  if (selected) img.Fill_Rect(box.x0 + 2, box.y1 - 3, box.x1 - 2, box.y1 - 1, ui::Accent);
}

// "Dlg_Inventory_DisplayOpt.bmp", drawn over the inventory's right page at (721, 51) while the
// display options are chosen: its own tab row, then the captions of the nine option toggles at
// (934, 94 + 32 (i - 1)), 8 lower from toggle 5 on.
Image Display_Options() {
  const Art_Size& size = Art_Size_Of("UI/Dlg_Inventory_DisplayOpt.bmp");
  Image img(size.width, size.height);
  img.Fill(ui::Body);
  Tab(img, {1, 1, 124, 25}, false);
  Tab(img, {124, 1, 247, 25}, true);
  Draw_Label(img, 24, 9, "SHIP STATS", ui::Label);
  Draw_Label(img, 151, 9, "DISPLAY", ui::Label);
  ui::Well(img, {1, 25, 247, 350});
  const char* const options[9] = {"ARMOR + SHIELD MOUNTS", "ENGINE MOUNTS", "WEAPON MOUNTS", "OTHER MOUNTS", "TONNAGE",
                                  "DAMAGE",                "FIRING ARCS",   "ENERGY USE",    "REPAIR PRIORITY"};
  Draw_Label(img, 10, 31, "SHOW MOUNTS", ui::Accent);
  Draw_Label(img, 10, 167, "SHOW ON MOUNTS", ui::Accent);
  for (int i = 0; i < 9; ++i) Draw_Label(img, 10, 43 + 32 * i + (i >= 4 ? 8 : 0) + 11, options[i], ui::Label);
  return img;
}

}  // namespace

void Generate_Dialog_Backgrounds(Art_Output& out) {
  for (const Dialog_Art& d : Dialogs()) {
    const Art_Size& size = Art_Size_Of(d.path);
    Image img = ui::Panel(size.width, size.height);
    const bool banded = d.band.x1 > d.band.x0;
    if (banded) ui::Title_Band(img, d.band, d.title);
    for (size_t i = 0; i < d.plates.size(); ++i) Tab(img, d.plates[i], i == 0);
    for (const Box& w : d.wells) ui::Well(img, w);
    for (const Box& g : d.grids) Cell_Lines(img, g);
    auto filled_well = [&img](const Box& w, Rgb inside) {
      ui::Well(img, w);
      img.Fill_Rect(w.x0 + 2, w.y0 + 2, w.x1 - 2, w.y1 - 2, inside);
    };
    for (const Box& w : d.windows) filled_well(w, ui::Key);
    for (const Box& w : d.black_wells) filled_well(w, {0, 0, 0});
    for (const Caption& c : d.captions) Draw_Label(img, c.x, c.y, c.text, ui::Label);
    if (std::string(d.path) == "UI/Dlg_Dead.bmp") Wreck_View(img, d.wells.front());
    std::vector<Probe> probes = {{"body", 8, size.height / 2}};
    if (banded) probes.insert(probes.begin(), {"title", d.band.x1 - 10, d.band.Centre_Y()});
    out.Write_Bmp(d.path, img, probes);
  }
  out.Write_Bmp("UI/Dlg_Inventory_DisplayOpt.bmp", Display_Options(), {{"tab", 240, 13}, {"page", 200, 100}});
}

}  // namespace gen
