// The carried component while the system is written: the map file holds it in the player's hold,
// or, with no cargo position free or no tonnage left for it, in a cargo pod at the ship's stern,
// and the game in play is as it was.

#include <gtest/gtest.h>

#include <stdexcept>

#include "campaign/saves/map_file.h"
#include "inventory_world.h"
#include "simulation/effects/cargo.h"
#include "simulation/effects/effect_types.h"

namespace inventory_test {
namespace {

class Hand_Save_Test : public Inventory_World, public ::testing::Test {
protected:
    // A ship that flies: an engine in its engine mount, at full speed, no hold to speak of (any
    // cargo caps its speed), at (100, 100) heading 0 with radius 10.
    Hand_Save_Test() {
        const uint16_t engine = Make("Ion Engine");
        Get(engine).Effects.Add({Effect::Propulsion_Base, 1.0, 0.0});
        TShip& ship = Ship();
        ship.Base_Cargo_Hold_Tonnage = 0;
        Put(engine, Engine_Mount);
        ship.Radius = 10;
        ship.Set_Position(100, 100, 0);
        full_speed = ship.Max_Speed;
        EXPECT_GT(full_speed, 0.0);
        ship.Wanted_Speed = ship.Speed = full_speed;
    }

    // The system as a save writes it through the hand's stowing, read back by the map reader.
    void Save(TMap_Contents& saved) const {
        const std::string path = Game_Path("CurrGame\\1.map");
        EXPECT_TRUE(Write_With_Hand_Stowed([&] {
            Write_Map_File(path, false);
            return true;
        }));
        Read_Map_File(path, nullptr, saved);
    }
    static const TShip* Saved_Ship(const TMap_Contents& saved) {
        return dynamic_cast<const TShip*>(saved.Objects.Find_By_ID(Player_Ship_ID));
    }
    static const TCargo* Saved_Pod(const TMap_Contents& saved) {
        const TCargo* pod = nullptr;
        for (int32_t i = 1; i <= saved.Objects.Count(); ++i)
            if (auto* cargo = dynamic_cast<const TCargo*>(saved.Objects.Get_By_Index(i))) pod = cargo;
        return pod;
    }
    // A hold of Capacity tonnes with Used of them taken by one component.
    void Hold_With(int32_t capacity, uint16_t used) {
        TShip& ship = Ship();
        ship.Base_Cargo_Hold_Tonnage = capacity;
        TShip_Component load;
        load.Class_Name = load.Name = "Ore";
        load.Tonnage = used;
        ASSERT_TRUE(ship.Add_Cargo_Item(components.Add(load)));
    }
    // The game in play after the save: the hand, the ship's records, statistics and speeds, and
    // the system's objects are what they were.
    void Expect_In_Play_As_Before(uint16_t carried, int32_t records, int32_t objects, int32_t tonnage) {
        ASSERT_NE(DisplayInv_Ptr_Comp_In_Hand(), nullptr);
        EXPECT_EQ(DisplayInv_Ptr_Comp_In_Hand()->ID, carried);
        const TShip& ship = Ship();
        EXPECT_EQ(ship.Inventory->Count(), records);
        EXPECT_EQ(list.Count(), objects);
        EXPECT_EQ(ship.Cargo_Tonnage_Used, tonnage);
        EXPECT_FALSE(ship.Carries_Illegal_Cargo);
        EXPECT_FALSE(ship.Speed_Limited);
        EXPECT_EQ(ship.Wanted_Speed, full_speed);
        EXPECT_EQ(ship.Speed, full_speed);
    }

    double full_speed = 0.0;
};

TEST_F(Hand_Save_Test, With_Room_The_Saved_Hold_Takes_It_With_Its_Statistics) {
    Ship().Base_Cargo_Hold_Tonnage = 1;  // the contraband's tonne fills it
    Ship().Recalculate_Statistics();
    const uint16_t carried = Make("Contraband");
    DisplayInv_Add_Comp_To_Hand(&Get(carried));
    const int32_t records = Ship().Inventory->Count(), objects = list.Count();

    TMap_Contents saved;
    Save(saved);
    ASSERT_NE(Saved_Ship(saved), nullptr);
    const TShip& ship = *Saved_Ship(saved);
    ASSERT_EQ(ship.Inventory->Count(), records + 1);
    EXPECT_EQ(ship.Inventory->Get_Component_ID(records + 1), carried);
    EXPECT_EQ(ship.Inventory->Get_Slot(records + 1), First_Cargo);
    ASSERT_NE(saved.Components.Get(carried), nullptr);
    EXPECT_EQ(saved.Components.Get(carried)->Class_Name, "Contraband");
    // As the hold with it would count: its tonnage, its illegal cargo, a speed its tonnage does not cap.
    EXPECT_EQ(ship.Cargo_Tonnage_Used, 1);
    EXPECT_TRUE(ship.Carries_Illegal_Cargo);
    EXPECT_FALSE(ship.Speed_Limited);
    EXPECT_EQ(ship.Wanted_Speed, full_speed);
    EXPECT_EQ(saved.Objects.Count(), objects);

    Expect_In_Play_As_Before(carried, records, objects, 0);
}

TEST_F(Hand_Save_Test, With_The_Hold_Full_A_Pod_At_The_Stern_Holds_It) {
    Ship().Base_Cargo_Hold_Tonnage = 1000;  // tonnage to spare: only the positions are full
    Fill_Hold();
    const uint16_t carried = Make("Armor Plate");
    DisplayInv_Add_Comp_To_Hand(&Get(carried));
    const int32_t records = Ship().Inventory->Count(), objects = list.Count();
    const int32_t tonnage = Ship().Cargo_Tonnage_Used;

    TMap_Contents saved;
    Save(saved);
    ASSERT_NE(Saved_Ship(saved), nullptr);
    EXPECT_EQ(Saved_Ship(saved)->Inventory->Count(), records);
    ASSERT_EQ(saved.Objects.Count(), objects + 1);
    const TCargo* pod = Saved_Pod(saved);
    ASSERT_NE(pod, nullptr);
    EXPECT_EQ(pod->Component_ID, carried);
    EXPECT_EQ(pod->Displayed_Name, "Armor Plate");
    EXPECT_NEAR(pod->Position.x, 100.0, 1e-4);
    EXPECT_NEAR(pod->Position.y, 90.0, 1e-4);
    ASSERT_NE(saved.Components.Get(carried), nullptr);

    Expect_In_Play_As_Before(carried, records, objects, tonnage);
    for (int32_t i = 1; i <= list.Count(); ++i) EXPECT_EQ(dynamic_cast<TCargo*>(list.Get_By_Index(i)), nullptr);
}

// The hold takes the carried component only with the tonnage for it: one it would overload (51 of
// 60 tonnes taken, a plate of 10) lies in the pod, as with the positions full. One without tonnage
// adds no load even to a hold already overfull.
TEST_F(Hand_Save_Test, The_Hold_Takes_It_Only_Within_Its_Tonnage) {
    const struct {
        const char* what;
        int32_t capacity;
        uint16_t used;
        const char* carried;  // a fixture class, or none for a component of no tonnage
        bool in_pod;
    } cases[] = {
        {"51 of 60 tonnes, a plate of 10", 60, 51, "Armor Plate", true},
        {"50 of 60 tonnes, a plate of 10", 60, 50, "Armor Plate", false},
        {"70 of 60 tonnes, nothing more", 60, 70, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Ship().Inventory->Delete_Slot(First_Cargo);
        ASSERT_NO_FATAL_FAILURE(Hold_With(c.capacity, c.used));
        TShip_Component weightless;
        weightless.Class_Name = weightless.Name = "Note";
        const uint16_t carried = c.carried ? Make(c.carried) : components.Add(weightless);
        DisplayInv_Add_Comp_To_Hand(&Get(carried));
        const int32_t records = Ship().Inventory->Count(), objects = list.Count();
        const bool overfull = Ship().Speed_Limited;
        const double speed = Ship().Speed;

        TMap_Contents saved;
        Save(saved);
        ASSERT_NE(Saved_Ship(saved), nullptr);
        const TShip& ship = *Saved_Ship(saved);
        const TCargo* pod = Saved_Pod(saved);
        if (c.in_pod) {
            EXPECT_EQ(ship.Inventory->Count(), records);
            EXPECT_EQ(ship.Cargo_Tonnage_Used, c.used);
            ASSERT_NE(pod, nullptr);
            EXPECT_EQ(pod->Component_ID, carried);
        } else {
            ASSERT_EQ(ship.Inventory->Count(), records + 1);
            EXPECT_EQ(ship.Inventory->Get_Component_ID(records + 1), carried);
            EXPECT_EQ(ship.Cargo_Tonnage_Used, c.used + Get(carried).Tonnage);
            EXPECT_EQ(pod, nullptr);
        }

        ASSERT_NE(DisplayInv_Ptr_Comp_In_Hand(), nullptr);
        EXPECT_EQ(DisplayInv_Take_Comp_From_Hand()->ID, carried);
        EXPECT_EQ(Ship().Inventory->Count(), records);
        EXPECT_EQ(list.Count(), objects);
        EXPECT_EQ(Ship().Cargo_Tonnage_Used, c.used);
        EXPECT_EQ(Ship().Speed_Limited, overfull);
        EXPECT_EQ(Ship().Speed, speed);
    }
}

TEST_F(Hand_Save_Test, An_Empty_Hand_Stows_Nothing_And_A_Failed_Write_Still_Puts_Everything_Back) {
    const int32_t empty_records = Ship().Inventory->Count(), empty_objects = list.Count();
    TMap_Contents saved;
    Save(saved);
    ASSERT_NE(Saved_Ship(saved), nullptr);
    EXPECT_EQ(Saved_Ship(saved)->Inventory->Count(), empty_records);
    EXPECT_EQ(saved.Objects.Count(), empty_objects);
    EXPECT_EQ(DisplayInv_Ptr_Comp_In_Hand(), nullptr);

    const uint16_t carried = Make("Contraband");
    DisplayInv_Add_Comp_To_Hand(&Get(carried));
    const int32_t records = Ship().Inventory->Count(), objects = list.Count();
    EXPECT_FALSE(Write_With_Hand_Stowed([] { return false; }));
    Expect_In_Play_As_Before(carried, records, objects, 0);
    EXPECT_THROW(Write_With_Hand_Stowed([]() -> bool { throw std::runtime_error("disk full"); }), std::runtime_error);
    Expect_In_Play_As_Before(carried, records, objects, 0);
}

}  // namespace
}  // namespace inventory_test
