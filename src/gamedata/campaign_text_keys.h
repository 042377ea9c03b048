#pragma once
// The texts of the campaign definition a campaign is made of: its name and texts, and the content
// files of its folder. One row a key of the campaign data file, with the definition's field, the
// running campaign's copy (TCampaign_Texts) and what the file is for, in the order the campaign file
// keeps the copies. The loader reads them by it, the campaign file writes and reads the copies by
// it, and a save's refusal and the player's ship name a file by it.

#include <string>

#include "foundation/campaign_texts.h"
#include "gamedata/campaign_class.h"

struct TCampaign_Text_Key {
    const char* Key;  // of the campaign data file
    std::string TClass_Campaign::*Definition;
    std::string TCampaign_Texts::*Kept;  // the campaign's copy; nullptr: only the creation reads the file
    const char* Use;  // what the file is for ("the components file"); nullptr: a text, not a file
};

inline constexpr TCampaign_Text_Key Campaign_Text_Keys[] = {
    {"Name", &TClass_Campaign::Name, &TCampaign_Texts::Name, nullptr},
    {"Description", &TClass_Campaign::Description, &TCampaign_Texts::Description, nullptr},
    {"Intro Text Name", &TClass_Campaign::Intro_Text_Name, &TCampaign_Texts::Intro_Text_Name, nullptr},
    {"Conclusion Text Name", &TClass_Campaign::Conclusion_Text_Name, &TCampaign_Texts::Conclusion_Text_Name,
     nullptr},
    {"Character Data Set Identifier", &TClass_Campaign::Character_Data_Set_Identifier,
     &TCampaign_Texts::Character_Data_Set_Identifier, nullptr},
    {"AI Script", &TClass_Campaign::AI_Script, &TCampaign_Texts::AI_Script, "the AI script"},
    {"Character Stats Filename", &TClass_Campaign::Character_Stats_Filename,
     &TCampaign_Texts::Character_Stats_Filename, "the character stats file"},
    {"Display Text Filename", &TClass_Campaign::Display_Text_Filename, &TCampaign_Texts::Display_Text_Filename,
     "the display text file"},
    {"Starting Player Ships Filename", &TClass_Campaign::Starting_Player_Ships_Filename,
     &TCampaign_Texts::Starting_Player_Ships_Filename, "the starting player ships file"},
    {"Purchase Ships Player Filename", &TClass_Campaign::Purchase_Ships_Player_Filename,
     &TCampaign_Texts::Purchase_Ships_Player_Filename, "the player's purchase ships file"},
    {"Purchase Ships Enemy Filename", &TClass_Campaign::Purchase_Ships_Enemy_Filename,
     &TCampaign_Texts::Purchase_Ships_Enemy_Filename, "the enemies' purchase ships file"},
    {"Component Configuration Slots Player Filename", &TClass_Campaign::Comp_Config_Slots_Player_Filename,
     &TCampaign_Texts::Comp_Config_Slots_Player_Filename, "the player's component slots file"},
    {"Component Configuration Slots Enemy Filename", &TClass_Campaign::Comp_Config_Slots_Enemy_Filename,
     &TCampaign_Texts::Comp_Config_Slots_Enemy_Filename, "the enemies' component slots file"},
    {"Master Space Objects XFile Filename", &TClass_Campaign::Master_Space_Objects_XFile_Filename,
     &TCampaign_Texts::Master_Space_Objects_XFile_Filename, "the space objects' meshes file"},
    {"Preset XFiles Filename", &TClass_Campaign::Preset_XFiles_Filename, &TCampaign_Texts::Preset_XFiles_Filename,
     "the preset meshes file"},
    {"Stellar Object Type Asteroids Low Detail Filename", &TClass_Campaign::Stellar_Asteroids_Low_Detail_Filename,
     &TCampaign_Texts::Stellar_Asteroids_Low_Detail_Filename, "the low detail asteroids file"},
    {"Stellar Object Type Asteroids High Detail Filename", &TClass_Campaign::Stellar_Asteroids_High_Detail_Filename,
     &TCampaign_Texts::Stellar_Asteroids_High_Detail_Filename, "the high detail asteroids file"},
    {"Stellar Object Type Nebulae Low Detail Filename", &TClass_Campaign::Stellar_Nebulae_Low_Detail_Filename,
     &TCampaign_Texts::Stellar_Nebulae_Low_Detail_Filename, "the low detail nebulae file"},
    {"Stellar Object Type Nebulae High Detail Filename", &TClass_Campaign::Stellar_Nebulae_High_Detail_Filename,
     &TCampaign_Texts::Stellar_Nebulae_High_Detail_Filename, "the high detail nebulae file"},
    {"Bitmap Effects Filename", &TClass_Campaign::Bitmap_Effects_Filename, &TCampaign_Texts::Bitmap_Effects_Filename,
     "the bitmap effects file"},
    {"Sound Effects Filename", &TClass_Campaign::Sound_Effects_Filename, &TCampaign_Texts::Sound_Effects_Filename,
     "the sound effects file"},
    {"Communications Filename", &TClass_Campaign::Communications_Filename,
     &TCampaign_Texts::Communications_Filename, "the communications file"},
    {"Master Enemies Filename", &TClass_Campaign::Master_Enemies_Filename, &TCampaign_Texts::Master_Enemies_Filename,
     "the enemies file"},
    {"Master Enemy Random Comps Carried Filename", &TClass_Campaign::Master_Enemy_Random_Comps_Carried_Filename,
     &TCampaign_Texts::Master_Enemy_Random_Comps_Carried_Filename, "the enemies' random components file"},
    {"Master Enemy Groups Filename", &TClass_Campaign::Master_Enemy_Groups_Filename,
     &TCampaign_Texts::Master_Enemy_Groups_Filename, "the enemy groups file"},
    {"Master Enemy Appearance Filename", &TClass_Campaign::Master_Enemy_Appearance_Filename,
     &TCampaign_Texts::Master_Enemy_Appearance_Filename, "the enemy appearances file"},
    {"Stores Filename", &TClass_Campaign::Stores_Filename, &TCampaign_Texts::Stores_Filename, "the stores file"},
    {"Jobs Filename", &TClass_Campaign::Jobs_Filename, &TCampaign_Texts::Jobs_Filename, "the jobs file"},
    {"Sites Filename", &TClass_Campaign::Sites_Filename, &TCampaign_Texts::Sites_Filename, "the sites file"},
    {"Components Filename", &TClass_Campaign::Components_Filename, &TCampaign_Texts::Components_Filename,
     "the components file"},
    {"Missions Filename", &TClass_Campaign::Missions_Filename, nullptr, "the missions file"},
    {"Events Filename", &TClass_Campaign::Events_Filename, nullptr, "the events file"},
    {"Quadrant Map Filename", &TClass_Campaign::Quadrant_Map_Filename, nullptr, "the galaxy map file"},
};

// The row whose campaign copy is Kept; a field that is no copy of a row does not build.
consteval const TCampaign_Text_Key& Campaign_Text_Key_Of(std::string TCampaign_Texts::*kept) {
    for (const TCampaign_Text_Key& text : Campaign_Text_Keys)
        if (text.Kept == kept) return text;
    throw "not a copy of a campaign text";
}
