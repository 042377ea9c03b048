#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>

#include "campaign/saves/exported_character.h"
#include "save_world.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/ships/ship_component.h"

namespace {

using save_test::Save_World;

const char* const Export_File = "Temp\\ExportCharacter.dat";

// The class names of the components in the ship's inventory, in its order.
std::vector<std::string> Carried(const TShip& ship) {
    std::vector<std::string> names;
    for (int32_t i = 1; i <= ship.Inventory->Count(); ++i) {
        const TShip_Component* c = ship.Inventory->Get_Component(i);
        names.push_back(c ? c->Class_Name : "(none)");
    }
    return names;
}

TEST(ExportedCharacter, TheCaptainAndShipMoveOnWithTheirComponentsRenumbered) {
    Save_World w;
    const std::string path = w.Game_Path(Export_File);
    ASSERT_TRUE(Save_Character(path));

    // The next campaign: a new system whose table already holds two components.
    w.list.Clear();
    w.components.Clear();
    for (const char* name : {"Mine", "Probe"}) {
        TShip_Component other;
        other.Class_Name = name;
        w.components.Add(other);
    }
    const TCharacter exported = w.captain;
    w.captain = TCharacter();
    Player_Ship_ID = 0;

    ASSERT_TRUE(Load_Character(path, nullptr, &w.main_window));

    EXPECT_EQ(w.captain.Name, exported.Name);
    EXPECT_EQ(w.captain.Credits, exported.Credits);
    TShip& ship = w.Ship();
    EXPECT_EQ(Carried(ship), (std::vector<std::string>{"Ore", "Spice", "Relic"}));
    for (int32_t i = 1; i <= ship.Inventory->Count(); ++i) EXPECT_GT(ship.Inventory->Get_Component_ID(i), 2);
    EXPECT_EQ(ship.Captain_Name, "Ada Kell");
    EXPECT_EQ(w.display.Camera_Target_ID, Player_Ship_ID);
    EXPECT_TRUE(w.display.Camera_Follow);
    EXPECT_EQ(w.game_options.Captain_Name, "Ada Kell");  // the player status was recorded
}

TEST(ExportedCharacter, WithoutAPlayerShipNothingIsWritten) {
    Save_World w;
    const std::string path = w.Game_Path(Export_File);
    ASSERT_TRUE(Save_Character(path));
    const std::string good = w.folder.Read("Temp/ExportCharacter.dat");
    w.list.Remove_By_ID(Player_Ship_ID);
    w.list.Purge_Removed();

    EXPECT_FALSE(Save_Character(path));
    EXPECT_EQ(w.Errors(), (std::vector<std::string>{"Unable to locate player ship."}));
    EXPECT_EQ(w.folder.Read("Temp/ExportCharacter.dat"), good);
}

TEST(ExportedCharacter, AShipWithoutInventoryComesBackToo) {
    Save_World w;
    w.Ship().Inventory->Clear();
    const std::string path = w.Game_Path(Export_File);
    ASSERT_TRUE(Save_Character(path));
    w.list.Clear();
    ASSERT_TRUE(Load_Character(path, nullptr, &w.main_window));
    EXPECT_EQ(w.Ship().Inventory->Count(), 0);
}

// A file that does not read, or names a file outside its folder, changes nothing: the one box names
// the file, and the refused name with what it is for.
TEST(ExportedCharacter, AFileThatDoesNotReadChangesNothing) {
    struct Case {
        const char* name;
        std::function<void(Save_World&, const std::string& path)> spoil;  // after a good export
        const char* ending;  // of the one error shown, after the path
    };
    // The file exported with a field of the player's ship changed.
    const auto exported_with = [](std::string TShip::*field, const char* value) {
        return [field, value](Save_World& w, const std::string& path) {
            const std::string kept = w.Ship().*field;
            w.Ship().*field = value;
            ASSERT_TRUE(Save_Character(path));
            w.Ship().*field = kept;
        };
    };
    const Case cases[] = {
        {"cut short",
         [](Save_World& w, const std::string&) {
             const std::string bytes = w.folder.Read("Temp/ExportCharacter.dat");
             w.folder.Write("Temp/ExportCharacter.dat", bytes.substr(0, bytes.size() - 20));
         },
         ""},
        {"the ship's mesh leading out", exported_with(&TShip::XFile_Name, "..\\..\\..\\X\\Star.x"),
         " The file name \"..\\..\\..\\X\\Star.x\" for the mesh of object 2 \"Corvette\" leads out of its folder."},
        {"the ship's mesh rooted", exported_with(&TShip::XFile_Name, "/X/Star.x"),
         " The file name \"/X/Star.x\" for the mesh of object 2 \"Corvette\" leads out of its folder."},
        {"the ship's portrait on a drive", exported_with(&TShip::Portrait_Bitmap, "C:Corvette.bmp"),
         " The file name \"C:Corvette.bmp\" for the portrait of object 2 \"Corvette\" leads out of its folder."},
        {"the ship's side view portrait leading out", exported_with(&TShip::Side_View_Portrait, "..\\Side.bmp"),
         " The file name \"..\\Side.bmp\" for the side view portrait of object 2 \"Corvette\" leads out of its "
         "folder."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Save_World w;
        w.Ship().Set_Name("Corvette");
        const std::string path = w.Game_Path(Export_File);
        ASSERT_TRUE(Save_Character(path));
        c.spoil(w, path);
        w.captain.Credits = 5;
        const std::string state = w.State();

        EXPECT_FALSE(Load_Character(path, nullptr, &w.main_window));
        EXPECT_EQ(w.State(), state);
        // The path as the player reads it: the real one, with one kind of separator.
        EXPECT_EQ(w.Errors(), std::vector<std::string>{"Unable to load Character \"" +
                                                       w.Real("Temp/ExportCharacter.dat").string() + "\"." + c.ending});
    }
}

// A value no save holds stops the export with one message naming the value and the object that
// holds it, as a slot save names them; the file exported before stays.
TEST(ExportedCharacter, AValueNoSaveHoldsStopsTheExportNamingItsObject) {
    constexpr double Inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        std::function<void(Save_World&)> spoil;
        const char* ending;  // of the one error shown, after the path
    };
    const Case cases[] = {
        {"a ship's hull", [](Save_World& w) { w.Ship().Hull = Inf; },
         " A real that is not a finite number (inf) cannot be saved (in object 2 \"Corvette\")."},
        {"a carried component's damage", [](Save_World& w) { w.components.Get(1)->Damage_Point_Blank = -Inf; },
         " A real that is not a finite number (-inf) cannot be saved (in component 1 \"Ore\")."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Save_World w;
        w.Ship().Set_Name("Corvette");
        const std::string path = w.Game_Path(Export_File);
        ASSERT_TRUE(Save_Character(path));
        const std::string good = w.folder.Read("Temp/ExportCharacter.dat");
        c.spoil(w);

        EXPECT_FALSE(Save_Character(path));
        EXPECT_EQ(w.Errors(), std::vector<std::string>{"Unable to save Character \"" +
                                                       w.Real("Temp/ExportCharacter.dat").string() + "\"." + c.ending});
        EXPECT_EQ(w.folder.Read("Temp/ExportCharacter.dat"), good);
    }
}

}  // namespace
