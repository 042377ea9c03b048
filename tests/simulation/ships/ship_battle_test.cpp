// A small battle end to end: ships fire, the shots fly, hit and explode, and the system with all
// of it in flight saves and loads through the object list; the player's proximity events and the
// engine sound.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "simulation/objects/space_object_factory.h"
#include "ship_fixture.h"
#include "support/fakes/fake_main_window.h"

namespace {

using weapon_test::Recording_Ship;

// Save writes a whole object list to an in-memory writer, always starting the cipher with the same
// argument. Two lists that save the same way therefore give equal byte strings, and the first test
// uses this to compare the original list with its reloaded copy.
class Ship_Battle_Test : public weapon_test::Ship_Fixture {
protected:
    std::string Save(const TSpace_Object_List& from) {
        TSave_Writer writer = TSave_Writer::In_Memory();
        Cipher_Begin_Write(writer, 3);
        from.Save_To_Stream(writer);
        return writer.Bytes();
    }
};

TEST_F(Ship_Battle_Test, ASystemInMidBattleSavesAndLoadsEveryShotAndEffect) {
    // These scoped class objects stay alive until the test returns. They are made before
    // Register_Space_Object_Classes, so the registration below takes place inside their scope.
    std::vector<std::unique_ptr<Scoped_Space_Object_Class>> restore;  // every class as it was
    for (int32_t id = 1; id <= Space_Object_Class::Last; ++id)
        restore.push_back(std::make_unique<Scoped_Space_Object_Class>(id, nullptr));
    Register_Space_Object_Classes();

    Recording_Ship& a = Make_Ship(100, 100, false, 3);
    Recording_Ship& b = Make_Ship(100, 220, true, 1);
    // All four facings of b are shielded, so the bolt's hit is expected to leave exactly one
    // Shield_Hit behind.
    for (int facing = 1; facing <= 4; ++facing) b.Shields[facing] = 100;
    Arm(a, 1, 1, 1);
    Arm(a, 2, 2, 1);
    Arm(a, 4, 3, 2);
    a.Set_Target(b.ID);
    a.Fire_Weapon_Group(2);
    // The loop steps at most 30 times and stops as soon as b records any damage. The assert then
    // requires exactly one hit.
    for (int i = 0; i < 30 && b.Damages.empty(); ++i) Step();
    ASSERT_EQ(b.Damages.size(), 1u);  // the bolt has hit: a flash and an explosion are under way
    // Group 1 is fired only after the hit, so the save below catches torpedoes in flight as well
    // as the flash and the explosion.
    a.Fire_Weapon_Group(1);
    Step();
    EXPECT_EQ(Count_Of(Space_Object_Class::Shield_Hit), 1);
    EXPECT_EQ(Count_Of(Space_Object_Class::Explosion), 1);
    EXPECT_EQ(Count_Of(Space_Object_Class::Torpedo), 1);
    EXPECT_EQ(Count_Of(Space_Object_Class::Directed_Torpedo), 1);

    const std::string bytes = Save(list);
    const std::string version = Save_File_Version;
    // The global version is restored before any ASSERT. An early return from a failed load
    // therefore cannot leave it changed for later tests.
    Save_File_Version = std::string(Save_Version_Current);  // what the reader of the file sets
    TSpace_Object_List copy;
    test_fakes::Fake_Main_Window window;
    TSave_Reader reader = TSave_Reader::From_Bytes(bytes);
    Cipher_Begin_Read(reader);
    const bool loaded = copy.Load_From_Stream(reader, "Maps\\", nullptr, &window);
    Save_File_Version = version;
    ASSERT_TRUE(loaded);
    ASSERT_EQ(copy.Count(), list.Count());
    // Objects are indexed from 1, and the copy must keep the same order, class and position for
    // each of them.
    for (int32_t i = 1; i <= list.Count(); ++i) {
        EXPECT_EQ(copy.Get_By_Index(i)->Get_Class_ID(), list.Get_By_Index(i)->Get_Class_ID());
        EXPECT_EQ(copy.Get_By_Index(i)->Position, list.Get_By_Index(i)->Position);
    }
    // Saving the copy again must give the same bytes, so nothing was lost or altered in the round
    // trip.
    EXPECT_EQ(Save(copy), bytes);
}

TEST_F(Ship_Battle_Test, ThePlayerNearAnObjectFiresTheProximityTriggerEveryFiveSeconds) {
    campaign.Current_Map_Name = "Sol";
    Recording_Ship& player = Make_Ship(100, 100, false);
    player.Proximity_Timer = 0;
    // The buoy lies 30 along x and 40 along y from the player, which puts it 50 away, as the
    // event's Distance expects.
    auto buoy = test_objects::Make(Space_Object_Class::Planet, Space_Object_Type::Planet, 130, 140, 3);
    buoy->Set_Name("Buoy");
    list.Add(std::move(buoy));
    // With the accumulator at 0, the count starts fresh: 249 steps raise no event and the 250th
    // raises one.
    player.Step_Accumulator = 0;
    Step(249);
    EXPECT_TRUE(campaign.Event_List.Ranges.empty());
    Step();
    bool found = false;
    for (const auto& e : campaign.Event_List.Ranges)
        if (e.Object_Name == "Buoy") {
            found = true;
            EXPECT_EQ(e.System_Name, "Sol");
            EXPECT_EQ(e.Distance, 50);
        }
    EXPECT_TRUE(found);
}

TEST_F(Ship_Battle_Test, TheEngineSoundStartsOnceAndFollowsTheShip) {
    Recording_Ship& player = Make_Ship(100, 100, false);
    player.Engine_Sound = "Engine";
    Recording_Ship& other = Make_Ship(300, 100, true);
    other.Engine_Sound = "Drone";
    // After three steps each ship has started its loop once. Only the player's loop has mode 1,
    // and no ship moved, so no update is sent.
    Step(3);
    const auto loops = sound.Of_Kind("Play_Looping");
    ASSERT_EQ(loops.size(), 2u);
    EXPECT_EQ(loops[0].Name, "Engine");
    EXPECT_EQ(loops[0].Mode, 1) << "the player's ship";
    EXPECT_EQ(loops[1].Mode, 0);
    EXPECT_TRUE(sound.Of_Kind("Update_Looping").empty()) << "nobody moved";
    // Once the player moves, exactly one update is sent, and it carries the player's own sound
    // handle.
    player.Speed = player.Wanted_Speed = 0.5;
    Step();
    ASSERT_EQ(sound.Of_Kind("Update_Looping").size(), 1u);
    EXPECT_EQ(sound.Of_Kind("Update_Looping")[0].Handle, player.Engine_Sound_Handle);
}

}  // namespace
