#pragma once
// Every folder and file name the game opens, built from the program folder (Exe_Directory) and the
// current campaign's folder name. While a campaign is current, a file of the fixed program folders
// that also exists at the same place inside the campaign's folder is taken from there.
//
// Paths are texts the Windows way ("...\Data\HUDSettings.txt"), joined as they stand; the platform
// resolver turns them into real files when they are opened.

#include <cstdint>
#include <string>
#include <string_view>

class TPath_Settings {
public:
    TPath_Settings() = default;

    void Set_Campaign_Directory(std::string_view name) { campaign_directory_ = name; }
    const std::string& Get_Campaign_Directory() const { return campaign_directory_; }

    // Exe_Directory + Folder + File_Name, or the campaign's copy when a campaign is current and
    // that copy exists as a file. Checked at every call.
    std::string Build_Path(std::string_view folder, std::string_view file_name) const;

    // Exe_Directory + "Campaigns\" + the campaign folder name + "\" (also while the name is empty).
    std::string Get_Campaign_Path() const;

    // Files of the fixed folders (a campaign's copy wins).
    std::string Get_Highscores_File() const { return Build_Path("Data\\", "Highscores.dat"); }
    std::string Get_Ship_Names_File() const { return Build_Path("Data\\", "ShipNames.txt"); }
    std::string Get_Captain_Names_File() const { return Build_Path("Data\\", "CaptainNames.txt"); }
    std::string Get_Debug_Settings_File() const { return Build_Path("Data\\", "DebugSettings.txt"); }
    std::string Get_HUD_Settings_File() const { return Build_Path("Data\\", "HUDSettings.txt"); }
    std::string Get_Components_Bmp() const { return Build_Path("Images\\Components\\", "Components.bmp"); }

    // The title music the program ships, played where no campaign gives its own.
    static constexpr const char* Title_Music = "Title_Theme.wav";

    // Files named by the caller (a campaign's copy wins).
    std::string Get_Sound_File(std::string_view name) const { return Build_Path("Sounds\\", name); }
    std::string Get_Music_File(std::string_view name) const { return Build_Path("Music\\", name); }
    std::string Get_Font_File(std::string_view name) const { return Build_Path("Fonts\\", name); }
    std::string Get_Stellar_Image_File(std::string_view name) const { return Build_Path("Images\\Stellar\\", name); }
    std::string Get_Effects_Image_File(std::string_view name) const { return Build_Path("Images\\Effects\\", name); }
    std::string Get_Credits_Image_File(std::string_view name) const { return Build_Path("Images\\Credits\\", name); }
    std::string Get_Portrait_File(std::string_view name) const { return Build_Path("Images\\Portraits\\", name); }
    std::string Get_Mission_Portrait_File(std::string_view name) const { return Get_Portrait_File(name); }
    std::string Get_Landscape_File(std::string_view name) const { return Build_Path("Images\\Landscapes\\", name); }

    // Dialog and screen art of "Images\UI\" (a campaign's copy wins).
    std::string Get_Dlg_Startup_Bmp() const { return UI_File("Dlg_Startup.bmp"); }
    std::string Get_Dlg_DisplaySettings_Bmp() const { return UI_File("Dlg_DisplaySettings.bmp"); }
    std::string Get_Dlg_Base_Bmp() const { return UI_File("Dlg_Base.bmp"); }
    std::string Get_Dlg_Buttons_Bmp() const { return UI_File("Dlg_Buttons.bmp"); }
    std::string Get_Dlg_SelectCampaign_Bmp() const { return UI_File("Dlg_SelectCampaign.bmp"); }
    std::string Get_Dlg_Difficulty_Bmp() const { return UI_File("Dlg_Difficulty.bmp"); }
    std::string Get_Dlg_GameMenu_Bmp() const { return UI_File("Dlg_GameMenu.bmp"); }
    std::string Get_Dlg_Controls_Bmp() const { return UI_File("Dlg_Controls.bmp"); }
    std::string Get_Dlg_StartingShip_Bmp() const { return UI_File("Dlg_StartingShip.bmp"); }
    std::string Get_Dlg_Progress_Bmp() const { return UI_File("Dlg_Progress.bmp"); }
    std::string Get_Dlg_LoadSave_Bmp() const { return UI_File("Dlg_LoadSave.bmp"); }
    std::string Get_Dlg_MissionStatus_Bmp() const { return UI_File("Dlg_MissionStatus.bmp"); }
    std::string Get_Dlg_GalaxyMap_Bmp() const { return UI_File("Dlg_GalaxyMap.bmp"); }
    std::string Get_Dlg_Inventory_Spacedock_Bmp() const { return UI_File("Dlg_Inventory_Spacedock.bmp"); }
    std::string Get_Dlg_Inventory_Jettison_Bmp() const { return UI_File("Dlg_Inventory_Jettison.bmp"); }
    std::string Get_Dlg_Inventory_Enemy_Bmp() const { return UI_File("Dlg_Inventory_Enemy.bmp"); }
    std::string Get_Dlg_Inventory_Storage_Bmp() const { return UI_File("Dlg_Inventory_Storage.bmp"); }
    std::string Get_Dlg_Inventory_DisplayOpt_Bmp() const { return UI_File("Dlg_Inventory_DisplayOpt.bmp"); }
    std::string Get_Dlg_SystemMap_Bmp() const { return UI_File("Dlg_SystemMap.bmp"); }
    std::string Get_Dlg_Stats_Bmp() const { return UI_File("Dlg_Stats.bmp"); }
    std::string Get_Dlg_Highscores_Bmp() const { return UI_File("Dlg_Highscores.bmp"); }
    std::string Get_Dlg_GameOptions_Bmp() const { return UI_File("Dlg_GameOptions.bmp"); }
    std::string Get_Dlg_RepairOptions_Bmp() const { return UI_File("Dlg_RepairOptions.bmp"); }
    std::string Get_Dlg_Dead_Bmp() const { return UI_File("Dlg_Dead.bmp"); }
    std::string Get_Dlg_Commodities_Bmp() const { return UI_File("Dlg_Commodities.bmp"); }
    std::string Get_Dlg_Planet_Bmp() const { return UI_File("Dlg_Planet.bmp"); }
    std::string Get_Dlg_Jobs_Bmp() const { return UI_File("Dlg_Jobs.bmp"); }
    std::string Get_Dlg_ShipPurchase_Bmp() const { return UI_File("Dlg_ShipPurchase.bmp"); }
    std::string Get_Dlg_Missions_Bmp() const { return UI_File("Dlg_Missions.bmp"); }
    std::string Get_DisplayStatic_Bmp() const { return UI_File("DisplayStatic.bmp"); }
    std::string Get_ReportWin_Bmp() const { return UI_File("ReportWin.bmp"); }
    std::string Get_ControlWin_Bmp() const { return UI_File("ControlWin.bmp"); }
    std::string Get_IntroWin_Bmp() const { return UI_File("IntroWin.bmp"); }
    std::string Get_MM_Bmp() const { return UI_File("MM.bmp"); }
    std::string Get_Shrapnel_Bmp() const { return UI_File("Shrapnel.bmp"); }
    std::string Get_Dlg_Credits_Bmp() const { return UI_File("Dlg_Credits.bmp"); }
    std::string Get_ButtonsMetalLong_Bmp() const { return UI_File("ButtonsMetalLong.bmp"); }
    std::string Get_ButtonsMetal_Bmp() const { return UI_File("ButtonsMetal.bmp"); }
    std::string Get_ButtonsArrow_Bmp() const { return UI_File("ButtonsArrow.bmp"); }
    std::string Get_ButtonsBigIcon_Bmp() const { return UI_File("ButtonsBigIcon.bmp"); }
    std::string Get_MiscBackgrounds_Bmp() const { return UI_File("MiscBackgrounds.bmp"); }
    std::string Get_ComponentBoxes_Bmp() const { return UI_File("ComponentBoxes.bmp"); }
    std::string Get_FighterControl_Bmp() const { return UI_File("FighterControl.bmp"); }

    // Paths without the campaign override.
    std::string Get_Campaigns_Path() const;
    std::string Get_Campaign_Data_File() const { return Get_Campaign_Path() + "CampaignData.txt"; }
    // Every content file of the campaign; never falls back to the program folder.
    std::string Get_Campaign_File(std::string_view file_name) const;
    std::string Get_PeopleNames_Last_File() const { return Get_Campaign_File("PeopleNames_Last.txt"); }
    std::string Get_PeopleNames_First_Female_File() const { return Get_Campaign_File("PeopleNames_First_Female.txt"); }
    std::string Get_PeopleNames_First_Male_File() const { return Get_Campaign_File("PeopleNames_First_Male.txt"); }
    std::string Get_CurrGame_Path() const;
    std::string Get_Temp_Path() const;
    // Exe_Directory + "Savegames\slot" + the slot with at least two digits ("slot03") + "\".
    std::string Get_Savegame_Slot_Path(int32_t slot) const;
    std::string Get_Images_Path() const;
    std::string Get_Campaign_Images_Path() const { return Get_Campaign_Path() + "Images\\"; }

private:
    std::string UI_File(std::string_view file_name) const { return Build_Path("Images\\UI\\", file_name); }

    std::string campaign_directory_;
};

// The campaign file path of File_Name, or File_Name itself while there are no path settings.
std::string Campaign_File_Path(std::string_view file_name);

// A file name a campaign or a saved game gives leads out of the folder it is joined to when it is
// rooted ("\Shared\x.wav"), names a drive ("C:x.wav") or has ".." as one of its parts between
// separators ("..\Shared\x.wav", "Sounds\.."). A name that merely holds two dots
// ("Speech..Warden.txt") is an ordinary name.
bool Leads_Out_Of_Folder(std::string_view name);
