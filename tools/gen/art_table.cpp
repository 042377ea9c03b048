// The size of every interface picture. Where the game draws a picture at fixed places, its size
// holds every one of them: dialogs take the size their control gives, button sheets four state
// rows of their kind's cells, the bottom map panels and the launcher windows the positions of their
// controls, the HUD overlay every place of "HUDSettings.txt".

#include "art_output.h"
#include "picture_lists.h"

namespace gen {
namespace {

std::vector<Art_Size> Build_Table() {
  std::vector<Art_Size> t = {
      // Launcher windows.
      {"UI/Dlg_Startup.bmp", 295, 498},
      {"UI/Dlg_DisplaySettings.bmp", 700, 560},
      {"UI/Dlg_Base.bmp", 480, 384},
      // Start menu and new-game dialogs.
      {"UI/MM.bmp", 1024, 768},
      {"UI/Shrapnel.bmp", 1024, 768},
      {"UI/IntroWin.bmp", 1024, 768},
      {"UI/Dlg_Buttons.bmp", 240, 300},
      {"UI/Dlg_Credits.bmp", 1024, 768},
      {"UI/Dlg_SelectCampaign.bmp", 696, 428},
      {"UI/Dlg_Difficulty.bmp", 246, 309},
      {"UI/Dlg_StartingShip.bmp", 700, 594},
      // Game menu and its dialogs.
      {"UI/Dlg_GameMenu.bmp", 266, 412},
      {"UI/Dlg_GameOptions.bmp", 400, 542},
      {"UI/Dlg_Controls.bmp", 700, 594},
      {"UI/Dlg_LoadSave.bmp", 400, 542},
      {"UI/Dlg_Progress.bmp", 348, 214},
      {"UI/Dlg_Highscores.bmp", 600, 542},
      {"UI/Dlg_Dead.bmp", 700, 594},
      // Maps.
      {"UI/Dlg_GalaxyMap.bmp", 1024, 150},
      {"UI/Dlg_SystemMap.bmp", 1024, 150},
      // Missions, ship status, planet and its areas.
      {"UI/Dlg_MissionStatus.bmp", 400, 542},
      {"UI/Dlg_Missions.bmp", 700, 594},
      {"UI/Dlg_Stats.bmp", 700, 594},
      {"UI/Dlg_RepairOptions.bmp", 400, 542},
      {"UI/Dlg_Planet.bmp", 700, 594},
      {"UI/Dlg_Jobs.bmp", 700, 594},
      {"UI/Dlg_Commodities.bmp", 1024, 768},
      {"UI/Dlg_ShipPurchase.bmp", 1024, 768},
      {"UI/Dlg_Inventory_Spacedock.bmp", 1024, 768},
      {"UI/Dlg_Inventory_Jettison.bmp", 1024, 768},
      {"UI/Dlg_Inventory_Enemy.bmp", 1024, 768},
      {"UI/Dlg_Inventory_Storage.bmp", 1024, 768},
      {"UI/Dlg_Inventory_DisplayOpt.bmp", 248, 350},
      // The renderer's sheets.
      {"UI/ControlWin.bmp", 800, 248},
      {"UI/DisplayStatic.bmp", 256, 256},
      {"UI/ReportWin.bmp", 256, 256},
      {"UI/FighterControl.bmp", 153, 87},
      {"UI/ButtonsMetal.bmp", 133, 4 * 39, 133, 39},
      {"UI/ButtonsMetalLong.bmp", 196, 4 * 39, 196, 39},
      {"UI/ButtonsArrow.bmp", 9 * 29, 4 * 30, 29, 30},
      {"UI/ButtonsBigIcon.bmp", 8 * 43, 4 * 50, 43, 50},
      {"UI/MiscBackgrounds.bmp", 256, 256},
      {"UI/ComponentBoxes.bmp", 8 * 42, 42, 42, 42},
      {"Components/Components.bmp", 400, 240, 40, 40},
  };
  for (const Ship_Art& s : Ships) {
    t.push_back({std::string("Portraits/Ship_") + s.name + ".bmp", Top_View_Width, Top_View_Height});
    t.push_back({std::string("Portraits/Side_") + s.name + ".bmp", Side_View_Width, Side_View_Height});
  }
  for (const char* name : Shield_Layouts)
    t.push_back({std::string("Portraits/Shields_") + name + ".bmp", Shield_Layout_Width, Shield_Layout_Height});
  for (const Portrait_Art& p : Systems) t.push_back({std::string("Portraits/System_") + p.name + ".bmp", Portrait_Side, Portrait_Side});
  for (const Portrait_Art& p : Faces) t.push_back({std::string("Portraits/Face_") + p.name + ".bmp", Portrait_Side, Portrait_Side});
  for (const Profile_Race& r : Profile_Races)
    for (const char* hull : r.hulls)
      if (hull)
        t.push_back({std::string("Portraits/ShipPortraitProfile_") + r.race + "_" + hull + ".bmp", Profile_Width, Profile_Height});
  for (const Landscape_Art& l : Landscapes) t.push_back({std::string("Landscapes/") + l.file, Landscape_Width, Landscape_Height});
  return t;
}

}  // namespace

const std::vector<Art_Size>& Interface_Art_Sizes() {
  static const std::vector<Art_Size> table = Build_Table();
  return table;
}

}  // namespace gen
