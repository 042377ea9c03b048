#pragma once
// The texts of the campaign definition that the running campaign keeps: its name and texts, and the
// names of the content files of its folder, made into paths by TPath_Settings::Get_Campaign_File.
// Both the campaign definition and the running campaign carry them; gamedata/campaign_text_keys.h
// gives each its key and the order the campaign file keeps them in.

#include <string>

struct TCampaign_Texts {
    std::string Name;
    std::string Description;
    std::string Intro_Text_Name;
    std::string Conclusion_Text_Name;
    std::string Character_Data_Set_Identifier;
    std::string AI_Script;
    std::string Character_Stats_Filename;
    std::string Display_Text_Filename;
    std::string Starting_Player_Ships_Filename;
    std::string Purchase_Ships_Player_Filename;
    std::string Purchase_Ships_Enemy_Filename;
    std::string Comp_Config_Slots_Player_Filename;
    std::string Comp_Config_Slots_Enemy_Filename;
    std::string Master_Space_Objects_XFile_Filename;
    std::string Preset_XFiles_Filename;
    std::string Stellar_Asteroids_Low_Detail_Filename;
    std::string Stellar_Asteroids_High_Detail_Filename;
    std::string Stellar_Nebulae_Low_Detail_Filename;
    std::string Stellar_Nebulae_High_Detail_Filename;
    std::string Bitmap_Effects_Filename;
    std::string Sound_Effects_Filename;
    std::string Communications_Filename;
    std::string Master_Enemies_Filename;
    std::string Master_Enemy_Random_Comps_Carried_Filename;
    std::string Master_Enemy_Groups_Filename;
    std::string Master_Enemy_Appearance_Filename;
    std::string Stores_Filename;
    std::string Jobs_Filename;
    std::string Sites_Filename;
    std::string Components_Filename;
};
