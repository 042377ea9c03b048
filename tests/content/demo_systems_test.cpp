// Every system of the demo builds from its definition into the object list, the way a new game
// builds it: the definitions generation uses are loaded from the staged campaign, a campaign
// stands in with the demo's races and maps, and each map is built under a seeded random source
// with no error line, no dialog, every entry made and every entrance resolved.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demo_campaign.h"
#include "foundation/game_singletons.h"
#include "gamedata/enemy_groups.h"
#include "gamedata/stellar_types.h"
#include "platform/sys/random.h"
#include "platform/sys/text.h"
#include "simulation/inventory_list.h"
#include "simulation/ship.h"
#include "simulation/ship_component_list.h"
#include "simulation/space_object.h"
#include "simulation/space_object_list.h"
#include "simulation/system_building.h"
#include "support/fakes/fake_campaign.h"
#include "support/fakes/fake_character.h"
#include "support/fakes/fake_game_options.h"

namespace {
using namespace content_test;

// The singletons system building reaches, pointed at objects of this test.
class Demo_World {
public:
    explicit Demo_World(const TClass_Campaign& c) {
        list.Init_Grid(nullptr, c.Map_Size_Width, c.Map_Size_Height);
        campaign.System_Width = c.Map_Size_Width;
        campaign.System_Height = c.Map_Size_Height;
        campaign.Map_Scaling_Factor = c.Map_Scaling_Factor;
        campaign.Weapon_Scaling_Factor = c.Weapon_Scaling_Factor;
        campaign.Starting_Player_Race = c.Starting_Player_Race;
        for (size_t r = 0; r < c.Race_Names.size(); ++r) {
            test_fakes::Fake_Race race;
            race.Name = c.Race_Names[r];
            if (r < c.Race_Ship_Names_Files.size()) race.Ship_Names_File = c.Race_Ship_Names_Files[r];
            if (r < c.Race_Random_Speech_Files.size()) race.Speech_File = c.Race_Random_Speech_Files[r];
            campaign.Races.push_back(race);
        }
        for (size_t r = 0; r < c.Race_Names.size() && r < c.Race_Allies_Lists.size(); ++r)
            for (size_t a = 0; a < c.Race_Names.size(); ++a)
                if (platform::Find_Text(c.Race_Allies_Lists[r], c.Race_Names[a]) != std::string::npos)
                    campaign.Races[r].Allies.push_back(int(a + 1));
        campaign.Defense_Offsets = c.Target_Defense_Offsets;
        campaign.Attack_Offsets = c.Target_Attack_Offsets;
        for (int32_t m = 1; m <= c.Map_Count(); ++m) campaign.Add_Test_Map(c.Map(m).Map_Name);
        character.Level = 1;
    }
    ~Demo_World() {
        Free_Comp_Configs();
        Free_Starting_Player_Ships();
        Free_Comp_Classes();
        Free_Enemy_Classes();
        Free_XFile_Classes();
    }

    // The definitions ship creation and fitting read, through the game's own loaders.
    bool Load_Definitions(const Demo_Loader& loader, const TClass_Campaign& c) {
        std::vector<std::string> errors;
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

    TSpace_Object_List list;
    TShip_Component_List components;
    TComp_Class_List comp_classes;
    TEnemy_Class_List enemy_classes;
    TClass_XFile_List xfiles;
    test_fakes::Fake_Campaign campaign;
    test_fakes::Fake_Game_Options options;
    test_fakes::Fake_Character character;

private:
    Scoped_Singleton<TSpace_Object_List> list_guard_{Space_Object_List, &list};
    Scoped_Singleton<TShip_Component_List> components_guard_{Ship_Component_List, &components};
    Scoped_Singleton<TComp_Class_List> comp_classes_guard_{Comp_Class_List, &comp_classes};
    Scoped_Singleton<TEnemy_Class_List> enemy_classes_guard_{Enemy_Class_List, &enemy_classes};
    Scoped_Singleton<TClass_XFile_List> xfiles_guard_{Class_XFile_List, &xfiles};
    Scoped_Singleton<TCampaign_Services> campaign_guard_{Campaign, &campaign};
    Scoped_Singleton<TGame_Options_Services> options_guard_{Game_Options, &options};
    Scoped_Singleton<TCharacter_Services> character_guard_{Character, &character};
};

// Every entry but an asteroid field makes one object under its own name (a field makes its rocks, maybe none).
bool Makes_An_Object(const TClass_Map_Object& entry) {
    return !platform::Same_Text(platform::Trim(entry.Type), "Asteroid Field");
}

TEST(Demo_Systems, every_system_builds_from_its_definition) {
    Demo_Loader loader;
    for (const char* folder : Demo_Campaigns) {
        SCOPED_TRACE(folder);
        Loaded_Campaign loaded;
        const auto faults = loader.Load_Campaign(folder, loaded);
        ASSERT_TRUE(faults.empty()) << Describe(faults);
        const TClass_Campaign& c = loaded.campaign;

        Demo_World world(c);
        ASSERT_TRUE(world.Load_Definitions(loader, c)) << Describe(loader.Take_Shown("definitions"));
        for (int32_t level : {1, 12}) {
            platform::Random_Source random(20260 + uint64_t(level));
            platform::Scoped_Random seeded(random);
            world.character.Level = level;
            for (int32_t m = 1; m <= c.Map_Count(); ++m) {
                const TClass_Map& map = *loaded.maps[size_t(m - 1)];
                SCOPED_TRACE(c.Map(m).Map_File_Name + " at level " + std::to_string(level));
                TClass_Map built_from;
                ASSERT_TRUE(built_from.Load(loader.Campaign_File(c.Map(m).Map_File_Name), c.Map_Scaling_Factor));
                std::vector<std::string> errors;
                int32_t entrance_count = 0;
                TMap_Entrance_Table entrances{};
                const bool built = Build_System(built_from, errors, nullptr, nullptr, world.campaign, world.campaign.Map(m),
                                                level, entrance_count, entrances);
                EXPECT_TRUE(built);
                std::string lines;
                for (const std::string& line : errors) lines += "\n    " + line;
                EXPECT_EQ(lines, "");
                const auto shown = loader.Take_Shown(c.Map(m).Map_File_Name);
                EXPECT_TRUE(shown.empty()) << Describe(shown);

                // Every entry made its object (by name); every entrance resolved to a point.
                int32_t expected = 0;
                for (int32_t o = 1; o <= map.Object_Count(); ++o) {
                    const TClass_Map_Object& entry = map.Object(o);
                    if (!Makes_An_Object(entry)) continue;
                    ++expected;
                    bool found = false;
                    for (int32_t i = 1; i <= world.list.Count() && !found; ++i)
                        found = world.list.Get_By_Index(i)->Name == entry.Object_Name;
                    EXPECT_TRUE(found) << entry.Object_Name;
                }
                EXPECT_GE(world.list.Count(), expected);
                // A ship whose class is fitted (by its list or at random) carries what it was fitted with.
                for (int32_t i = 1; i <= world.list.Count(); ++i) {
                    const auto* ship = dynamic_cast<const TShip*>(world.list.Get_By_Index(i));
                    if (!ship) continue;
                    const TEnemy_Class* e = world.enemy_classes.Find_Enemy_Class(ship->Enemy_Class_Name);
                    ASSERT_NE(e, nullptr) << ship->Enemy_Class_Name;
                    if (e->Random_Fitting || !e->For_Use.empty())
                        EXPECT_GT(ship->Inventory->Count(), 0) << ship->Name << " of class " << ship->Enemy_Class_Name;
                }
                EXPECT_EQ(entrance_count, map.Entrance_Count);
                for (int32_t e = 1; e <= entrance_count; ++e)
                    EXPECT_EQ(entrances[size_t(e - 1)].Entrance_Number, e) << "entrance " << e;
            }
        }
    }
}

}  // namespace
