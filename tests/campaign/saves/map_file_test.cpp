// A system through its map file.

#include <gtest/gtest.h>

#include <string>

#include "campaign/saves/map_file.h"
#include "gamedata/xfile_class.h"
#include "program_world.h"
#include "simulation/weapons/mine.h"

namespace {

// The map file holds the component table after the objects: a mine read back still finds the
// weapon that laid it, and takes its delay, its blast and its look from it.
TEST(MapFile, AMineReadBackTakesItsWeaponsDelayBlastAndLook) {
    save_test::Program_World w;
    for (const char* name : {"Mine 1", "Limpet"}) {
        TClass_XFile definition;
        definition.Name = name;
        w.live.Presets().Add(definition);
    }
    TShip_Component weapon;
    weapon.Weapon_Type = 5;
    weapon.Mine_Activation_Time = 5.0;
    weapon.Max_Range = 40;
    weapon.XFile_Name = "Limpet";
    TShip& layer = w.Add_Player_Ship();
    Lay_Mine(layer, *w.components.Get(w.components.Add(weapon)));
    const std::string path = w.Game_Path("CurrGame\\1.map");
    ASSERT_TRUE(Save_Map(path, false)) << w.Shown();

    TMap_Contents loaded;
    Read_Map_File(path, nullptr, loaded);
    ASSERT_EQ(loaded.Objects.Count(), 2);
    const auto* mine = dynamic_cast<const TMine*>(loaded.Objects.Get_By_Index(2));
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->Arming_Delay, 5000);
    EXPECT_EQ(mine->Blast_Radius, 40.0);
    EXPECT_EQ(mine->Preset_Index, 2);
}

}  // namespace
