// Values made from a campaign's data stay finite: a real a data file gives at 1e308 is read within
// half the 32-bit range (a spin within a whole turn a step), so that the sums and products play
// makes of it (a scaled damage, the effects of two components, a ship's rate with its captain's, a
// spin added up every step) are numbers a save holds and loads again.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "foundation/program_strings.h"
#include "foundation/save_version.h"
#include "gamedata/character_class.h"
#include "gamedata/comp_class.h"
#include "gamedata/comp_class_instance.h"
#include "gamedata/ship_class.h"
#include "gamedata/xfile_class.h"
#include "platform/sys/dialogs.h"
#include "ship_fixture.h"
#include "simulation/stellar/planet.h"
#include "simulation/stellar/xfile_class_apply.h"
#include "support/temp_folder.h"

namespace data_values_finite {
namespace {

// The value every 1e308 in the data should come down to, 2^30 - 1. Twice it, 2147483646, still
// stays under the signed 32-bit maximum of 2147483647, so the tests expect exactly 2 * Half
// wherever two such values are summed.
constexpr double Half = 1073741823;  // half the 32-bit range

// Builds on Ship_Fixture's component table, campaign and captain. It adds a temporary folder for
// the data files and a recording dialog service, which replaces the platform's dialogs for as long
// as the fixture lives.
class Data_Values_Finite_Test : public weapon_test::Ship_Fixture {
protected:
    // A data file of the records given, each after the file's three lines of heading.
    std::string Data_File(const std::string& name, const std::vector<std::string>& records) {
        // The heading is "*BEGIN*" and two empty lines, and "*END*" closes the file. Each record
        // ends in a newline and the join adds another, so records {"A\n", "B\n"} give
        // "*BEGIN*\n\n\nA\n\nB\n*END*\n".
        std::string text = "*BEGIN*\n\n\n";
        for (size_t i = 0; i < records.size(); ++i) text += (i > 0 ? "\n" : "") + records[i];
        // Returns the written file's path as a string, the form the loaders take.
        return folder.Write(name, text + "*END*\n").string();
    }
    // The components of a class file read with that weapon scale, one of each class at Level.
    std::vector<uint16_t> Components_Of(const std::string& file, double weapon_scale, uint16_t level = 1) {
        TComp_Class_List classes;
        std::vector<std::string> lines;
        // The weapon scale is passed to the loader, so the clamp is checked after scaling as well
        // as on the raw value.
        classes.Load(file, &lines, weapon_scale);
        std::vector<uint16_t> ids;
        // Class indexes run from 1 to Count. Each class becomes one component in the fixture's
        // table, and the returned ids are what components.Get takes.
        for (int32_t i = 1; i <= classes.Count(); ++i) {
            TShip_Component c;
            Init_Component_From_Class(c, *classes.Get(i), level, level);
            ids.push_back(components.Add(c));
        }
        return ids;
    }
    // The component table written and read back.
    void Reload_Components() {
        // Writes the table to memory with the same cipher start the ship tests use, then reads it
        // back into the same table.
        TSave_Writer writer = TSave_Writer::In_Memory();
        Cipher_Begin_Write(writer, 3);
        components.Write(writer);
        TSave_Reader reader = TSave_Reader::From_Bytes(writer.Bytes());
        Cipher_Begin_Read(reader);
        const std::string previous = Save_File_Version;
        // The reader goes by the global Save_File_Version, so it is set to the current version for
        // the read and put back afterwards.
        Save_File_Version = Save_Version_Current;
        components.Read(reader);
        Save_File_Version = previous;
    }

    test_support::Temp_Folder folder;
    platform::TRecording_Dialog_Service dialogs;
    platform::Scoped_Dialog_Service installed{dialogs};
};

// The smallest bolt class record; each test appends the fields it checks.
const char* const Weapon = "Class Name := W\nRestriction Type := None\nWeapon Type := Bolt\n";

// A raw 1e308 times the scale 2.0 already passes the largest double, about 1.8e308, and the level
// increase at level 9 adds more. The value is still expected to be exactly Half, both when made
// and after the table is saved and loaded.
TEST_F(Data_Values_Finite_Test, AWeaponsDamageScaledAndRaisedByItsLevelIsSavedAndLoadedWithinHalfThe32BitRange) {
    const std::string file = Data_File(
        "Components.txt", {std::string(Weapon) + "Uses Levels := True\nWeapon Damage Point Blank := 1e308\n"
                                                 "Weapon Damage Inc Per Level := 1e308\n"});
    const std::vector<uint16_t> ids = Components_Of(file, 2.0, 9);
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(components.Get(ids[0])->Damage_Point_Blank, Half);
    EXPECT_NO_THROW(Reload_Components());
    ASSERT_NE(components.Get(ids[0]), nullptr);
    EXPECT_EQ(components.Get(ids[0])->Damage_Point_Blank, Half);
}

// Each component's Hull Regeneration is clamped to Half on its own. The ship sums the two to 2 *
// Half, but the ship read back is expected to hold Half.
TEST_F(Data_Values_Finite_Test, TheEffectsOfTwoComponentsSumToARateAShipSavesAndLoads) {
    const std::string effect = "Number of Effects := 1\nEffect 1 Type := Hull Regeneration\n"
                               "Effect 1 Base Amount := 1e308\nEffect 1 Amount Per Level := 0\n";
    const std::string file = Data_File("Components.txt", {"Class Name := A\nRestriction Type := None\n"
                                                          "Weapon Type := None\n" + effect,
                                                          "Class Name := B\nRestriction Type := None\n"
                                                          "Weapon Type := None\n" + effect});
    const std::vector<uint16_t> ids = Components_Of(file, 1.0);
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(components.Get(ids[0])->Effects.Entry(1).Base_Amount, Half);
    TShip& ship = Make_Ship(100, 100, true, 2);
    // Slots 1 and 2 in the armour location with group 0, so the two components are counted as
    // mounts, not as weapon banks.
    for (uint16_t slot = 1; slot <= 2; ++slot)
        ship.Inventory->Add_Item(ids[slot - 1], slot, 0, 0, 1, Location_Kind::Armor);
    ship.Recalculate_Statistics();
    EXPECT_EQ(ship.Hull_Regeneration, 2 * Half);
    std::unique_ptr<TShip> loaded;
    EXPECT_NO_THROW(loaded = Round_Trip(static_cast<const TShip&>(ship)));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Hull_Regeneration, Half);
    EXPECT_NO_THROW(Reload_Components());
    EXPECT_EQ(components.Get(ids[1])->Effects.Entry(1).Base_Amount, Half);
}

// The four rates a ship's class and its captain's class both give, summed for the player's ship.
TEST_F(Data_Values_Finite_Test, AShipsRatesWithItsCaptainsAreSavedAndLoaded) {
    const std::string rates = "Base Hull Regeneration Rate Per Second := 1e308\n"
                              "Base Armor Regeneration Rate Per Second := 1e308\n"
                              "Base Shields Regeneration Rate Per Second := 1e308\n"
                              "Base Energy Regeneration Rate Per Second := 1e308\n";
    Load_Starting_Player_Ships(Data_File("Ships.txt", {"Ship Class Name := P\n" + rates}));
    Load_Character_Class(Data_File("Character.txt", {"Command Points Per Level := 1\n" + rates}));
    ASSERT_NE(Starting_Player_Ship_Classes.Get(1), nullptr);
    ASSERT_NE(Character_Class, nullptr);
    // c refers into the loaded list, so every read of it, and of Character_Class, happens before
    // the Free_ calls below release them.
    const TClass_Starting_Player_Ship& c = *Starting_Player_Ship_Classes.Get(1);
    EXPECT_EQ(c.Hull_Regeneration, Half);
    EXPECT_EQ(Character_Class->Base_Energy_Regeneration, Half);

    // Not AI-controlled, so the ship is the player's and its captain's rates are added to its own.
    TShip& ship = Make_Ship(100, 100, false);
    ship.Base_Hull_Regeneration = c.Hull_Regeneration;
    ship.Base_Armor_Regeneration = c.Armor_Regeneration;
    ship.Base_Shield_Regeneration = c.Shields_Regeneration;
    ship.Base_Energy_Regeneration = c.Energy_Regeneration;
    captain.Hull_Regeneration = Character_Class->Base_Hull_Regeneration;
    captain.Armor_Regeneration = Character_Class->Base_Armor_Regeneration;
    captain.Shields_Regeneration = Character_Class->Base_Shields_Regeneration;
    captain.Energy_Regeneration = Character_Class->Base_Energy_Regeneration;
    Free_Starting_Player_Ships();
    Free_Character_Class();
    // Hull and energy start at half of 100, which leaves room for regeneration to act during the
    // steps below.
    ship.Hull_Max = ship.Energy_Max = 100;
    ship.Hull = ship.Energy = 50;
    ship.Recalculate_Statistics();
    // Each rate is the ship's Half plus the captain's Half.
    for (double rate : {ship.Hull_Regeneration, ship.Armor_Regeneration, ship.Shield_Regeneration,
                        ship.Energy_Regeneration})
        EXPECT_EQ(rate, 2 * Half);
    // Twenty steps of regeneration at these rates. The hull and energy that are saved must still
    // be finite after them.
    Step(20);
    std::unique_ptr<TShip> loaded;
    EXPECT_NO_THROW(loaded = Round_Trip(static_cast<const TShip&>(ship)));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Energy_Regeneration, Half);
    EXPECT_TRUE(std::isfinite(loaded->Hull) && std::isfinite(loaded->Energy));
}

// A rotation speed of 1e308 is read as 2 pi, one whole turn per step. The angle, built up over ten
// steps, must stay finite and load back exactly equal.
TEST_F(Data_Values_Finite_Test, APlanetsContinualRotationIsAtMostAWholeTurnAStepAndItsAngleIsSavedAndLoaded) {
    TClass_XFile_List list;
    list.Load_From_File(Data_File("XFiles.txt", {"Name := Spinner\nContinual Rotation Speed := 1e308\n"}));
    ASSERT_NE(list.Get(1), nullptr);
    EXPECT_EQ(list.Get(1)->Rotation_Speed, 2.0 * std::numbers::pi);
    auto planet = std::make_unique<TPlanet>();
    Apply_XFile_Class(*planet, *list.Get(1));
    TPlanet& p = Add(std::move(planet));
    Step(10);
    EXPECT_TRUE(std::isfinite(p.Rotation_Angle));
    std::unique_ptr<TPlanet> loaded;
    EXPECT_NO_THROW(loaded = Round_Trip(static_cast<const TPlanet&>(p)));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Rotation_Speed, 2.0 * std::numbers::pi);
    EXPECT_EQ(loaded->Rotation_Angle, p.Rotation_Angle);
}

}  // namespace
}  // namespace data_values_finite
