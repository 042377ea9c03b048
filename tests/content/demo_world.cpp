#include "demo_world.h"

#include <vector>

#include "gamedata/enemy_groups.h"
#include "gamedata/stellar_types.h"
#include "platform/sys/text.h"

namespace content_test {

Demo_World::Demo_World(const TClass_Campaign& c) {
    // The object grid spans the campaign's whole map, so any object a system places falls inside
    // it.
    list.Init_Grid(nullptr, c.Map_Size_Width, c.Map_Size_Height);
    campaign.System_Width = c.Map_Size_Width;
    campaign.System_Height = c.Map_Size_Height;
    campaign.Map_Scaling_Factor = c.Map_Scaling_Factor;
    campaign.Weapon_Scaling_Factor = c.Weapon_Scaling_Factor;
    campaign.Starting_Player_Race = c.Starting_Player_Race;
    campaign.Master_Enemies_Filename = c.Master_Enemies_Filename;
    campaign.Master_Enemy_Groups_Filename = c.Master_Enemy_Groups_Filename;
    campaign.Master_Enemy_Appearance_Filename = c.Master_Enemy_Appearance_Filename;
    campaign.Master_Enemy_Random_Comps_Carried_Filename = c.Master_Enemy_Random_Comps_Carried_Filename;
    campaign.Purchase_Ships_Enemy_Filename = c.Purchase_Ships_Enemy_Filename;
    campaign.Comp_Config_Slots_Enemy_Filename = c.Comp_Config_Slots_Enemy_Filename;
    campaign.Comp_Config_Slots_Player_Filename = c.Comp_Config_Slots_Player_Filename;
    campaign.Components_Filename = c.Components_Filename;
    campaign.Master_Space_Objects_XFile_Filename = c.Master_Space_Objects_XFile_Filename;
    campaign.Bitmap_Effects_Filename = c.Bitmap_Effects_Filename;
    // One fake race per race name. Its ship-names and speech files are set only where those lists
    // reach index r, so shorter lists leave the rest unset.
    for (size_t r = 0; r < c.Race_Names.size(); ++r) {
        test_fakes::Fake_Race race;
        race.Name = c.Race_Names[r];
        if (r < c.Race_Ship_Names_Files.size()) race.Ship_Names_File = c.Race_Ship_Names_Files[r];
        if (r < c.Race_Random_Speech_Files.size()) race.Speech_File = c.Race_Random_Speech_Files[r];
        campaign.Races.push_back(race);
    }
    // A race counts as an ally when its name occurs anywhere in the allies text. Allies are stored
    // 1-based, so the race at index 0 is stored as 1.
    for (size_t r = 0; r < c.Race_Names.size() && r < c.Race_Allies_Lists.size(); ++r)
        for (size_t a = 0; a < c.Race_Names.size(); ++a)
            if (platform::Find_Text(c.Race_Allies_Lists[r], c.Race_Names[a]) != std::string::npos)
                campaign.Races[r].Allies.push_back(int(a + 1));
    campaign.Defense_Offsets = c.Target_Defense_Offsets;
    campaign.Attack_Offsets = c.Target_Attack_Offsets;
    // Maps are added in campaign order, so Expect_Systems_Build can pair world.campaign.Map(m)
    // with the campaign's map m.
    for (int32_t m = 1; m <= c.Map_Count(); ++m)
        campaign.Add_Test_Map(c.Map(m).Map_Name).Enemy_Appearance_Group = c.Map(m).Enemy_Appearance_Group;
    // Level 1 by default; Expect_Systems_Build sets each level it builds at.
    character.Level = 1;
}

Demo_World::~Demo_World() {
    // Frees each list Load_Definitions may fill, including when loading stopped partway.
    Free_Comp_Configs();
    Free_Starting_Player_Ships();
    Free_Comp_Classes();
    Free_Enemy_Classes();
    Free_XFile_Classes();
    Free_Enemy_Groups();
    Free_Enemy_Appearance_Groups();
    Free_Enemy_Random_Comps_Carried();
    Free_Stellar_Asteroid_Types();
    Free_Stellar_Nebulae_Types();
}

bool Demo_World::Load_Definitions(const Demo_Loader& loader, const TClass_Campaign& c) {
    std::vector<std::string> errors;
    // The && chain stops at the first loader that fails, leaving later lists empty. The component
    // loader's error lines stay in this local vector, so only the false result reaches the caller.
    return Ensure_Enemy_Classes(loader.Campaign_File(c.Master_Enemies_Filename)) &&
           Load_Starting_Player_Ships(loader.Campaign_File(c.Purchase_Ships_Enemy_Filename)) &&
           Load_Comp_Configs(loader.Campaign_File(c.Comp_Config_Slots_Enemy_Filename)) &&
           Ensure_Comp_Classes(loader.Campaign_File(c.Components_Filename), &errors, c.Weapon_Scaling_Factor) &&
           Ensure_XFile_Classes(loader.Campaign_File(c.Master_Space_Objects_XFile_Filename)) &&
           Load_Enemy_Random_Comps_Carried(loader.Campaign_File(c.Master_Enemy_Random_Comps_Carried_Filename)) &&
           Load_Enemy_Groups(loader.Campaign_File(c.Master_Enemy_Groups_Filename)) &&
           Load_Enemy_Appearance_Groups(loader.Campaign_File(c.Master_Enemy_Appearance_Filename)) &&
           Load_Stellar_Asteroid_Types(loader.Campaign_File(c.Stellar_Asteroids_High_Detail_Filename)) &&
           Load_Stellar_Nebulae_Types(loader.Campaign_File(c.Stellar_Nebulae_High_Detail_Filename));
}

}  // namespace content_test
