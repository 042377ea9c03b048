// A system through its map file. Seeded play in one system, saved, loaded and saved again at
// several moments, gives the same bytes twice. The system holds every kind of object: bodies,
// ships fighting with every weapon, ships dying and wrecks spilling pods, a carrier with its
// fighters, mines armed and waiting, shots, flashes, explosions, rings, smoke and embers.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "campaign/saves/map_file.h"
#include "foundation/utilities.h"
#include "gamedata/xfile_class.h"
#include "platform/sys/random.h"
#include "program_world.h"
#include "simulation/effects/effect_types.h"
#include "simulation/effects/ember.h"
#include "simulation/objects/occupancy_grid.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/stellar/asteroid.h"
#include "simulation/stellar/nebulae.h"
#include "simulation/stellar/planet.h"
#include "simulation/stellar/star.h"
#include "simulation/stellar/warp_point.h"
#include "simulation/weapons/mine.h"
#include "support/seeded_runs.h"

namespace {

constexpr int32_t System_Size = 3000;

// An AI ship that keeps its foe as its AI target and fires at it whenever a weapon is ready.
class Fighting_Ship : public TShip {
public:
    void Update(int32_t elapsed_ms) override {
        const bool stepping = Step_Accumulator + elapsed_ms >= Step_Ms;
        TShip::Update(elapsed_ms);
        if (!stepping || Dying) return;
        AI_Target_ID = Foe;
        Fire_At_AI_Target();
    }
    Object_ID Foe = 0;
};

class Seeded_System : public save_test::Program_World {
public:
    explicit Seeded_System(uint32_t seed) : source_(seed) {
        test_support::Add_Bitmap_Effect(4, "Torpedo", "Torpedo", 8, 4, 4, 4);
        test_support::Add_Bitmap_Effect(4, "Directed Torpedo", "Torpedo", 6, 4, 4, 4);
        test_support::Add_Bitmap_Effect(4, "Bolt", "Bolt", 15, 4, 4, 4);
        test_support::Add_Bitmap_Effect(4, "Beam", "Beam", 20, 4, 4, 4);
        test_support::Add_Bitmap_Effect(2, "Firing Flare Standard", "Main Firing Flare", 0, 4, 4, 4);
        test_support::Add_Bitmap_Effect(3, "Weapon Explosion", "Pop", 0, 4, 4, 4);
        test_support::Add_Bitmap_Effect(3, "Ship Explosion", "Crash", 0, 4, 4, 4);
        test_support::Add_Bitmap_Effect(3, "Mine Explosion", "Blast", 0, 4, 4, 4);
        test_support::Add_Bitmap_Effect(3, "Ring Explosion", "Ring", 0, 4, 4, 4);
        test_support::Add_Bitmap_Effect(3, "Ring Explosion Center", "Ring Explosion Center", 0, 4, 4, 4);
        test_support::Add_Bitmap_Effect(10, "Shield Hit Standard", "Shield Hit 1", 0, 4, 4, 4);
        test_support::Add_Bitmap_Effect(6, "Smoke Standard", "Smoke", 0, 4, 4, 4);
        test_support::Add_Bitmap_Effect(1, "Blinking Light Standard", "Yellow Blinking Light", 0, 4, 4, 1);
        test_support::Add_Bitmap_Effect(1, "Blinking Light Standard", "Red Blinking Light", 0, 4, 4, 1);
        list.Init_Grid(&main_window, System_Size, System_Size);
        Add_Bodies();
        Add_Fleets();
    }
    ~Seeded_System() { Free_Bitmap_Effects(); }

    void Step() {
        list.Build_Occupancy_Grid();
        list.Update_All(TSpace_Object::Step_Ms);
        list.Purge_Removed();
    }

    // What a map file holds of the system, a part at a time: the list's header, each object (named
    // by its class) and the component table, each written with one cipher start so that the same
    // values give the same bytes.
    using Parts = std::vector<std::pair<std::string, std::string>>;
    static Parts Saved(const TSpace_Object_List& objects, const TShip_Component_List& table) {
        Parts parts;
        const auto part = [&](const std::string& name, const auto& write) {
            TSave_Writer writer = TSave_Writer::In_Memory();
            Cipher_Begin_Write(writer, 1);
            write(writer);
            parts.emplace_back(name, writer.Bytes());
        };
        part("list", [&](TSave_Writer& w) {
            Io_Write_Word(w, objects.Count());
            Io_Write_DWord(w, objects.Next_ID());
            Io_Write_DWord(w, objects.Grid().Width());
            Io_Write_DWord(w, objects.Grid().Height());
            Io_Write_Word_List(w, objects.Removal_Queue());
        });
        for (int32_t i = 1; i <= objects.Count(); ++i) {
            const TSpace_Object& object = *objects.Get_By_Index(i);
            part("object " + std::to_string(object.ID) + " of class " + std::to_string(object.Get_Class_ID()),
                 [&](TSave_Writer& w) { object.Save_To_Stream(w); });
        }
        part("components", [&](TSave_Writer& w) { table.Write(w); });
        return parts;
    }

    // The system in play written to its map file and read back as a jump or a load reads it.
    Parts Saved_After_Loading() {
        const std::string path = Game_Path("CurrGame\\1.map");
        EXPECT_TRUE(Save_Map(path, false)) << Shown();
        TMap_Contents loaded;
        Read_Map_File(path, nullptr, loaded);
        return Saved(loaded.Objects, loaded.Components);
    }

    // Marks the classes of the objects in play in Seen.
    void Note_Classes(std::array<bool, Space_Object_Class::Last + 1>& seen) const {
        for (int32_t i = 1; i <= list.Count(); ++i) seen[list.Get_By_Index(i)->Get_Class_ID()] = true;
    }

    // Embers of a burnt-out wreck; only saved systems hold them.
    void Add_Embers() {
        for (int i = 0; i < 3; ++i) {
            auto ember = std::make_unique<TEmber>();
            ember->Set_Position(Random_Range(1000, 2000), Random_Range(1000, 2000), 0);
            ember->Life = Random_Range(20, 100);
            ember->Velocity = {0.1f * Random_Range(-5, 5), 0.1f * Random_Range(-5, 5), 0};
            ember->Delay_Ms = Random_Range(0, 3) * 20;
            list.Add(std::move(ember));
        }
    }

private:
    void Place(std::unique_ptr<TSpace_Object> object, double radius) {
        object->Set_Position(Random_Range(100, System_Size - 100), Random_Range(100, 600), 0);
        object->Radius = radius;
        list.Add(std::move(object));
    }

    void Add_Bodies() {
        Place(std::make_unique<TPlanet>(), 60);
        Place(std::make_unique<TAsteroid>(), 40);
        Place(std::make_unique<TNebulae>(), 200);
        Place(std::make_unique<TWarp_Point>(), 30);
        Place(std::make_unique<TStar>(), 120);
    }

    uint16_t Add_Component(uint8_t weapon_type, const std::string& name) {
        TShip_Component c;
        c.Name = c.Class_Name = name;
        c.Weapon_Type = weapon_type;
        c.Max_Range = weapon_type == 5 ? 25 : 600;
        c.Damage_Point_Blank = 40;
        c.Damage_Dec_Per_10 = 0.2;
        c.Damage_Type = 1;
        c.Reload_Ms = 500 + 250 * weapon_type;
        c.Structure = 10;
        c.Weapon_Structure = weapon_type <= 2 ? 20 : 0;
        c.Beam_Duration = 200;  // steps at the normal rate
        c.Mine_Activation_Time = Random_Range(1, 2) == 1 ? 0.5 : 60.0;
        c.Display_Effect_Name = weapon_type == 3 ? "Beam" : weapon_type == 4 ? "Bolt" : "Torpedo";
        c.Target_Flags[Space_Object_Type::Ship] = true;
        c.Target_Flags[Space_Object_Type::Fighter] = true;
        return components.Add(c);
    }

    Fighting_Ship& Add_Ship(double x, double y, uint16_t faction) {
        auto ship = std::make_unique<Fighting_Ship>();
        ship->AI_Controlled = true;
        ship->Faction_ID = faction;
        ship->Radius = 6;
        ship->Level = 1;
        ship->Max_Speed = 0.4;
        ship->Hull_Max = 400;
        ship->Hull = Random_Range(60, 400);
        ship->Hull_Tonnage = 300;
        ship->Energy = ship->Energy_Max = 100000;
        ship->Crew = ship->Crew_Max = 20;
        ship->Shield_Regeneration = 5;
        for (int32_t facing = 1; facing <= 4; ++facing) ship->Shields[facing] = ship->Shields_Max[facing] = 30;
        ship->Explosion_Effect = "Ring";
        ship->Explosion_Radius = 30;
        ship->Set_Position(x, y, 0);
        ship->Set_Destination(System_Size - x, y + Random_Range(-200, 200));
        ship->Add_Firing_Point({}, 1, 3599);  // all round
        for (int m = 0; m < 2; ++m) {
            ship->Slot_X.Add(0);
            ship->Slot_Firing_Points.Add(1);
        }
        for (uint16_t mount = 1; mount <= 2; ++mount)
            ship->Inventory->Add_Item(Add_Component(uint8_t(Random_Range(1, 4)), "Gun"), mount, 1, 0, 1,
                                      Location_Kind::Armor);
        ship->Inventory->Add_Item(Add_Component(0, "Ore"), 3, 0, 0, 0, Location_Kind::Cargo);
        Fighting_Ship& added = *ship;
        list.Add(std::move(ship));
        return added;
    }

    void Add_Fleets() {
        std::vector<Fighting_Ship*> sides[2];
        for (int i = 0; i < 12; ++i) {
            const int side = i % 2;
            sides[side].push_back(&Add_Ship(side == 0 ? Random_Range(1100, 1300) : Random_Range(1700, 1900),
                                            Random_Range(1000, 2000), 1 + side));
        }
        for (int side = 0; side < 2; ++side)
            for (Fighting_Ship* ship : sides[side])
                ship->Foe = sides[1 - side][size_t(Random_Range(1, 6) - 1)]->ID;

        // A carrier with two fighters out, and the mines it laid about itself.
        Fighting_Ship& carrier = *sides[0][0];
        carrier.Fighter_Capacity = 2;
        for (int i = 0; i < 2; ++i) {
            Fighting_Ship& fighter = Add_Ship(carrier.Position.x, carrier.Position.y, 1);
            fighter.Make_Fighter(carrier.ID, Add_Component(0, "Wasp"));
            fighter.Foe = carrier.Foe;
            carrier.Launched_Fighters.Add(fighter.ID);
        }
        for (int i = 0; i < 4; ++i) {
            const uint16_t layer = Add_Component(5, "Limpet");
            carrier.Inventory->Add_Item(layer, 4, 0, 0, 0, Location_Kind::Cargo);
            carrier.Set_Position(carrier.Position.x + Random_Range(20, 40), carrier.Position.y, 0);
            Lay_Mine(carrier, *components.Get(layer));
        }
        Add_Embers();
    }

    platform::Random_Source source_;
    platform::Scoped_Random scoped_{source_};
};

TEST(MapFile, SeededSystemsSavedLoadedAndSavedAgainGiveTheSameBytes) {
    std::array<bool, Space_Object_Class::Last + 1> seen{};
    for (const uint32_t seed : {1u, 2u, 3u}) {
        Seeded_System world(seed);
        int step = 0;
        for (const int moment : {1, 30, 90, 160, 260}) {
            for (; step < moment; ++step) world.Step();
            world.Note_Classes(seen);
            const Seeded_System::Parts before = Seeded_System::Saved(world.list, world.components);
            const Seeded_System::Parts after = world.Saved_After_Loading();
            ASSERT_EQ(after.size(), before.size()) << "seed " << seed << ", step " << step;
            for (size_t i = 0; i < before.size(); ++i)
                EXPECT_TRUE(after[i] == before[i]) << "seed " << seed << ", step " << step << ": " << before[i].first;
        }
    }
    for (uint8_t class_id = 1; class_id <= Space_Object_Class::Last; ++class_id)
        EXPECT_TRUE(seen[class_id]) << "no object of class " << int(class_id) << " was saved";
}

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

// A ship's top speed is what its engines give (its statistics): a save that holds none for a ship
// whose engines give one is read as they give it, since the table comes after the objects; a ship
// whose engines give none, or that holds another, keeps what it holds.
TEST(MapFile, AShipSavedWithNoTopSpeedTakesWhatItsEnginesGive) {
    struct Case {
        const char* name;
        double engine_damage;  // of its 10 structure points
        double saved;
        double read;
    };
    const Case cases[] = {
        {"no top speed saved, the engine whole", 0, 0.0, 1.5},
        {"no top speed saved, the engine half gone", 5, 0.0, 0.75},
        {"no top speed saved, the engine destroyed", 10, 0.0, 0.0},
        {"a top speed saved", 0, 0.3, 0.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        save_test::Program_World w;
        TShip& ship = w.Add_Player_Ship();
        ship.Slot_Allowed_Types = {"Engine", "Other"};
        ship.Max_Speed_Cap = 5;
        TShip_Component engine;
        engine.Class_Name = engine.Name = "Drive";
        engine.Structure = 10;
        engine.Level = 1;
        engine.Damage = c.engine_damage;
        engine.Effects.Add({Effect::Propulsion_Base, 1.5, 0.0});
        ship.Inventory->Add_Item(w.components.Add(engine), 1, 0, 0, 1, Location_Kind::Hull);
        ship.Max_Speed = c.saved;
        const std::string path = w.Game_Path("CurrGame\\1.map");
        ASSERT_TRUE(Save_Map(path, false)) << w.Shown();

        TMap_Contents loaded;
        Read_Map_File(path, nullptr, loaded);
        const auto* read = dynamic_cast<const TShip*>(loaded.Objects.Find_By_ID(ship.ID));
        ASSERT_NE(read, nullptr);
        EXPECT_DOUBLE_EQ(read->Max_Speed, c.read);
    }
}

}  // namespace
