/*
 * Exercises TSpace_Object_List as an ID-keyed, ID-ordered store of owned objects. It hands out IDs
 * in turn and wraps after Max_ID. Removal is deferred: Remove_By_ID only queues an ID, and
 * Purge_Removed frees it. Detach_By_ID and Attach_By_ID pass ownership out and back in. Update_All
 * advances each object in 20 ms steps. The second fixture round-trips the list, its grid size and
 * its removal queue through a ciphered save stream, using class creators it registers for planets
 * and ships.
 */
#include "simulation/objects/space_object_list.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "foundation/game_singletons.h"
#include "foundation/save_stream.h"
#include "platform/sys/errors.h"
#include "platform/sys/random.h"
#include "simulation/objects/occupancy_grid.h"
#include "simulation/objects/space_object_factory.h"
#include "support/fakes/fake_main_window.h"
#include "test_objects.h"

namespace {

using test_objects::Make;
using test_objects::Test_Object;
using test_objects::Test_Ship;

// Index access is 1-based, so IDs() walks 1..Count and returns the IDs in list order, which the
// tests show is always ascending ID order.
class Space_Object_List_Test : public ::testing::Test {
protected:
    // Returns whatever list.Add returns, which is 0 when every ID is taken.
    Object_ID Add_Planet(double x = 0, double y = 0) {
        return list.Add(Make(Space_Object_Class::Planet, Space_Object_Type::Planet, x, y));
    }
    std::vector<Object_ID> IDs() const {
        std::vector<Object_ID> ids;
        for (int32_t i = 1; i <= list.Count(); ++i) ids.push_back(list.Get_By_Index(i)->ID);
        return ids;
    }

    // The members build in declaration order, so source must come before scoped_random, which is
    // built from it; the fixed seed makes every Random draw in these tests repeat from run to run.
    platform::Random_Source source{11};
    platform::Scoped_Random scoped_random{source};
    TSpace_Object_List list;
};

// IDs start at 1 and rise by one per add. ID 0 and indices outside 1..Count find nothing, and name
// lookup ignores case ("vESTA" finds "Vesta").
TEST_F(Space_Object_List_Test, HandsOutIDsInTurnAndFindsThem) {
    EXPECT_EQ(Add_Planet(), 1);
    EXPECT_EQ(Add_Planet(), 2);
    EXPECT_EQ(Add_Planet(), 3);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Find_By_ID(2)->ID, 2);
    EXPECT_EQ(list.Find_By_ID(4), nullptr);
    EXPECT_EQ(list.Find_By_ID(0), nullptr);
    EXPECT_EQ(list.Get_By_Index(0), nullptr);
    EXPECT_EQ(list.Get_By_Index(4), nullptr);
    list.Get_By_Index(2)->Set_Name("Vesta");
    EXPECT_EQ(list.Find_By_Name("vESTA")->ID, 2);
    EXPECT_EQ(list.Find_By_Name("Ceres"), nullptr);
}

// Once the list is full, the next add returns 0. After 3 and 7 are purged, the search resumes
// after the last ID handed out, wraps to 1, skips the taken 1 and 2, and lands on 3, then on 7.
// Next_ID reports the last ID given out, and the re-added objects go back to the index matching
// their ID.
TEST_F(Space_Object_List_Test, IDsWrapAfterTheLastAndSkipThoseInUseUntilNoneIsLeft) {
    for (int32_t i = 1; i <= TSpace_Object_List::Max_ID; ++i) ASSERT_EQ(Add_Planet(), i);
    // Every ID is in use: the object is refused instead of searching for ever.
    EXPECT_EQ(Add_Planet(), 0);
    EXPECT_EQ(list.Count(), TSpace_Object_List::Max_ID);

    list.Remove_By_ID(7);
    list.Remove_By_ID(3);
    list.Purge_Removed();
    EXPECT_EQ(Add_Planet(), 3);  // the wrap starts again at 1; 1 and 2 are in use
    EXPECT_EQ(Add_Planet(), 7);
    EXPECT_EQ(list.Next_ID(), 7);
    EXPECT_EQ(list.Get_By_Index(3)->ID, 3);
    EXPECT_EQ(list.Get_By_Index(7)->ID, 7);
    EXPECT_EQ(list.Find_By_ID(49999)->ID, 49999);
}

// A random walk of 3000 steps is checked against a std::set model: actions 0 to 4 add, 5 to 7
// queue a removal, 8 purges, and 9 detaches. The model drops a queued ID at once because the purge
// at the end will drop it too. No more than 3000 IDs can be handed out, so checking 1..3099 covers
// every one.
TEST_F(Space_Object_List_Test, LookUpStaysRightThroughAddsPurgesAndDetaches) {
    std::set<Object_ID> model;
    std::vector<std::unique_ptr<TSpace_Object>> detached;
    for (int step = 0; step < 3000; ++step) {
        const int32_t action = platform::Random(10);
        if (action < 5) {
            model.insert(Add_Planet());
        } else if (action < 8 && !model.empty()) {
            // 1 + Random(Count) picks an index in 1..Count. An ID that is already queued can be
            // picked again, and queuing it twice is harmless (see the next test).
            const Object_ID id = list.Get_By_Index(1 + platform::Random(list.Count()))->ID;
            list.Remove_By_ID(id);
            model.erase(id);
        } else if (action == 8) {
            list.Purge_Removed();
        } else if (!model.empty()) {
            const Object_ID id = list.Get_By_Index(1 + platform::Random(list.Count()))->ID;
            // Only IDs not waiting in the removal queue are detached.
            if (list.Removal_Queue().Index_Of(id) < 0) {
                detached.push_back(list.Detach_By_ID(id));
                model.erase(id);
            }
        }
        if (step % 100 == 0) list.Purge_Removed();
    }
    list.Purge_Removed();
    ASSERT_EQ(IDs(), std::vector<Object_ID>(model.begin(), model.end()));
    for (Object_ID id = 1; id < 3100; ++id) {
        TSpace_Object* found = list.Find_By_ID(id);
        ASSERT_EQ(found != nullptr, model.count(id) == 1) << id;
        if (found != nullptr) {
            ASSERT_EQ(found->ID, id);
        }
    }
}

// Duplicate and unknown IDs are ignored when queued. The object stays findable and counted until
// Purge_Removed frees it and empties the queue.
TEST_F(Space_Object_List_Test, RemovalTakesEffectAtThePurge) {
    for (int i = 0; i < 5; ++i) Add_Planet();
    list.Remove_By_ID(2);
    list.Remove_By_ID(4);
    list.Remove_By_ID(4);   // twice is harmless
    list.Remove_By_ID(99);  // never there
    EXPECT_NE(list.Find_By_ID(2), nullptr);
    EXPECT_EQ(list.Count(), 5);
    list.Purge_Removed();
    EXPECT_EQ(list.Find_By_ID(2), nullptr);
    EXPECT_EQ(list.Find_By_ID(4), nullptr);
    EXPECT_EQ(IDs(), (std::vector<Object_ID>{1, 3, 5}));
    EXPECT_EQ(list.Removal_Queue().Count(), 0);
}

// The purge destroys object 1, whose On_Destroy queues 3 and calls Purge_Removed again. That
// nested call does nothing, so 2 is still there and 3 stays queued for the following purge.
TEST_F(Space_Object_List_Test, IDsQueuedWhileThePurgeRunsWaitForTheNextPurge) {
    for (int i = 0; i < 3; ++i) Add_Planet();
    TSpace_Object_List* const self = &list;
    // The lambda is stored inside the object, so it reaches the list through a captured pointer.
    static_cast<Test_Object*>(list.Find_By_ID(1))->On_Destroy = [self](Test_Object&) {
        self->Remove_By_ID(3);  // a dying object takes another with it
        self->Purge_Removed();  // re-entry returns at once
        EXPECT_NE(self->Find_By_ID(2), nullptr);
    };
    list.Remove_By_ID(1);
    list.Purge_Removed();
    EXPECT_EQ(IDs(), (std::vector<Object_ID>{2, 3}));
    EXPECT_EQ(list.Removal_Queue().Count(), 1);
    list.Purge_Removed();
    EXPECT_EQ(IDs(), (std::vector<Object_ID>{2}));
}

// Detach hands the object out and drops its entry; a second detach of the same ID returns null.
TEST_F(Space_Object_List_Test, DetachGivesTheObjectBackAndAttachTakesItBackUnderItsId) {
    Add_Planet();
    Add_Planet();
    std::unique_ptr<TSpace_Object> ship = list.Detach_By_ID(1);
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->ID, 1);
    EXPECT_EQ(IDs(), (std::vector<Object_ID>{2}));
    EXPECT_EQ(list.Detach_By_ID(1), nullptr);

    // Attach refuses ID 0, an ID in use, and one past Max_ID, and the refused object stays with
    // the caller each time.
    for (const Object_ID refused : {Object_ID{0}, Object_ID{2}, Object_ID{TSpace_Object_List::Max_ID + 1}}) {
        EXPECT_FALSE(list.Attach_By_ID(ship, refused)) << refused;
        ASSERT_NE(ship, nullptr) << "kept by the caller";
    }
    TSpace_Object* back = ship.get();
    // On success the list takes ownership, puts the object back in ID order, and leaves the
    // last-handed-out ID (2) alone.
    EXPECT_TRUE(list.Attach_By_ID(ship, 1));
    EXPECT_EQ(ship, nullptr);
    EXPECT_EQ(IDs(), (std::vector<Object_ID>{1, 2}));
    EXPECT_EQ(list.Find_By_ID(1), back);
    EXPECT_EQ(list.Next_ID(), 2) << "the next ID handed out is as before";

    ship = list.Detach_By_ID(1);
    // Add ignores the ID the object carries and gives it a fresh one, 3, not 1.
    EXPECT_EQ(list.Add(std::move(ship)), 3);
}

// During object 2's update, its shot takes ID 5 and goes to the end, and detaching 1 shifts every
// entry down one place. The walk must still reach 3 and 4 once each and also update the new shot.
TEST_F(Space_Object_List_Test, UpdateAllUpdatesEveryObjectOnceThoseAddedDuringTheWalkIncluded) {
    for (int i = 0; i < 4; ++i) Add_Planet();
    TSpace_Object_List* const self = &list;
    // Keeps object 1 alive after the detach, since it has already had its update.
    std::vector<std::unique_ptr<TSpace_Object>> detached;
    std::vector<Object_ID> order;
    for (int32_t i = 1; i <= 4; ++i)
        static_cast<Test_Object*>(list.Get_By_Index(i))->On_Update = [&order](Test_Object& o) { order.push_back(o.ID); };
    // Object 2 fires a shot and detaches object 1 in the same update: the count stays the same,
    // yet the entries move, and object 3 must not be skipped.
    static_cast<Test_Object*>(list.Find_By_ID(2))->On_Update = [&, self](Test_Object& o) {
        order.push_back(o.ID);
        auto shot = Make(Space_Object_Class::Torpedo, Space_Object_Type::Torpedo, 0, 0);
        shot->On_Update = [&order](Test_Object& s) { order.push_back(s.ID); };
        self->Add(std::move(shot));
        detached.push_back(self->Detach_By_ID(1));
    };
    list.Update_All(20);
    EXPECT_EQ(order, (std::vector<Object_ID>{1, 2, 3, 4, 5}));
    for (int32_t i = 1; i <= list.Count(); ++i) EXPECT_EQ(static_cast<Test_Object*>(list.Get_By_Index(i))->Updates, 1);
}

// After 1 is purged and the adds run up to Max_ID, only ID 1 is free. Object 3's update then adds
// a shot that wraps to ID 1 and goes in at index 1, ahead of the entry being updated, yet the shot
// must still be updated exactly once.
TEST_F(Space_Object_List_Test, AnObjectAddedBeforeTheCurrentOneIsUpdatedToo) {
    Add_Planet();
    Add_Planet();
    Add_Planet();
    list.Remove_By_ID(1);
    list.Purge_Removed();
    for (int i = 0; i < TSpace_Object_List::Max_ID - 3; ++i) Add_Planet();  // IDs up to 49,999, then the wrap
    list.Purge_Removed();
    TSpace_Object_List* const self = &list;
    Test_Object* wrapped = nullptr;
    static_cast<Test_Object*>(list.Find_By_ID(3))->On_Update = [&](Test_Object&) {
        // The guard makes sure only one shot is added.
        if (wrapped == nullptr) {
            auto shot = Make(Space_Object_Class::Torpedo, Space_Object_Type::Torpedo, 0, 0);
            wrapped = shot.get();
            EXPECT_EQ(self->Add(std::move(shot)), 1);  // lands in front of the updating object
        }
    };
    list.Update_All(20);
    EXPECT_EQ(wrapped->Updates, 1);
    for (int32_t i = 1; i <= list.Count(); ++i) ASSERT_EQ(static_cast<Test_Object*>(list.Get_By_Index(i))->Updates, 1);
}

// With the accumulator at 0, 45 ms gives one 20 ms step and the 25 ms left over is dropped. At 10
// ms a frame, frame 1 leaves 10 and frame 2 reaches 20 and steps, so Steps is 1 + frame / 2.
TEST_F(Space_Object_List_Test, FixedStepsOfTwentyMilliseconds) {
    Add_Planet();
    auto& obj = *static_cast<Test_Object*>(list.Get_By_Index(1));
    obj.Reset_Step_Accumulator();
    list.Update_All(45);  // one step, the surplus dropped
    EXPECT_EQ(obj.Steps, 1);
    EXPECT_EQ(obj.Step_Accumulator, 0);
    for (int frame = 1; frame <= 6; ++frame) {
        list.Update_All(10);  // a step every second frame
        EXPECT_EQ(obj.Steps, 1 + frame / 2) << frame;
    }
    // Adding 10 to int32 max - 5 would overflow, so Update throws EInt_Overflow rather than
    // wrapping.
    obj.Step_Accumulator = std::numeric_limits<int32_t>::max() - 5;
    EXPECT_THROW(obj.Update(10), platform::EInt_Overflow);
}

// Each new object draws its accumulator from 0..19. Over 400 constructions with the seeded source,
// both ends show up.
TEST_F(Space_Object_List_Test, NewObjectsStartSomewhereWithinAStep) {
    bool seen[20] = {};
    for (int i = 0; i < 400; ++i) {
        Test_Object obj;
        ASSERT_GE(obj.Step_Accumulator, 0);
        ASSERT_LE(obj.Step_Accumulator, 19);
        seen[obj.Step_Accumulator] = true;
    }
    EXPECT_TRUE(seen[0] && seen[19]);
}

// Type flags cover types 1..19 only: Has is false outside that range, and setting 0 throws. With a
// range of 100, the query finds the centre itself and both torpedo classes 10 away. It skips the
// ship of type 0 and the torpedo 500 away.
TEST_F(Space_Object_List_Test, TypeQueryMatchesTypesOneToNineteenOnlyAndStopsAtOneHundred) {
    TSpace_Object& centre = *list.Find_By_ID(list.Add(Make(Space_Object_Class::Ship, Space_Object_Type::Ship, 0, 0)));
    list.Add(Make(Space_Object_Class::Torpedo, Space_Object_Type::Torpedo, 10, 0));
    list.Add(Make(Space_Object_Class::Directed_Torpedo, Space_Object_Type::Torpedo, 0, 10));
    list.Add(Make(Space_Object_Class::Ship, 0, 5, 5));  // a ship of "Target Type" 0
    list.Add(Make(Space_Object_Class::Torpedo, Space_Object_Type::Torpedo, 500, 0));
    TObject_Type_Flags flags;
    flags.Set(Space_Object_Type::Torpedo, true);
    flags.Set(Space_Object_Type::Ship, true);
    EXPECT_FALSE(flags.Has(0));
    EXPECT_FALSE(flags.Has(20));
    EXPECT_THROW(flags.Set(0, true), platform::ERange_Error);
    // Results are written 1-based. found is a running count that the call adds to.
    TObject_ID_Array<100> ids;
    int32_t found = 0;
    list.Get_IDs_In_Range_By_Type(centre, flags, 100.0, ids, found);
    ASSERT_EQ(found, 3);  // the centre itself, and both torpedo classes
    EXPECT_EQ(ids[1], 1);
    EXPECT_EQ(ids[2], 2);
    EXPECT_EQ(ids[3], 3);
    // Starting from 99, only one more fits in the array of 100, so the scan stops with the centre
    // in slot 100.
    found = 99;
    list.Get_IDs_In_Range_By_Type(centre, flags, 100.0, ids, found);
    EXPECT_EQ(found, 100);
    EXPECT_EQ(ids[100], 1);
}

// Find_Ship_By_Group returns the lowest-ID match (2, not 3). Event-ID matching is case-sensitive
// and skips ships that are queued for removal or Dying.
TEST_F(Space_Object_List_Test, ShipQueriesAndPurges) {
    auto make_ship = [](int32_t group, const char* event_id, bool dynamic) {
        auto ship = std::make_unique<Test_Ship>();
        ship->Group_Number = group;
        ship->Event_ID = event_id;
        ship->Set_Dynamic(dynamic);
        return ship;
    };
    list.Add(make_ship(2, "", true));            // 1
    list.Add(make_ship(3, "Convoy", false));     // 2
    list.Add(make_ship(3, "Raider", false));     // 3
    list.Add(Make(Space_Object_Class::Cargo, Space_Object_Type::Cargo, 0, 0));  // 4
    EXPECT_EQ(list.Find_Ship_By_Group(3)->ID, 2);
    EXPECT_EQ(list.Find_Ship_By_Group(9), nullptr);
    EXPECT_TRUE(list.Ship_With_Event_ID_Exists("Convoy"));
    EXPECT_FALSE(list.Ship_With_Event_ID_Exists("convoy"));
    list.Remove_By_ID(2);
    EXPECT_FALSE(list.Ship_With_Event_ID_Exists("Convoy"));
    static_cast<Test_Ship*>(list.Find_By_ID(3))->Dying = true;
    EXPECT_FALSE(list.Ship_With_Event_ID_Exists("Raider"));

    // Two entries come back, and the first is ship 2, even though it is queued for removal.
    TWordList statics;
    statics.Add(77);
    list.Collect_Static_Ship_IDs(statics);
    EXPECT_EQ(statics.Count(), 2);
    EXPECT_EQ(statics[1], 2);

    // Only cargo 4 and ship 3 are left: dynamic ship 1 goes, and so does ship 2, which was already
    // queued.
    list.Purge_Dynamic_Objects();  // the queued 2 goes as well
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Find_By_ID(1), nullptr);
}

// Even with no objects, the purge empties the removal queue. With 1000 cargo and one planet, the
// planet always stays and roughly one cargo in five survives, so Count lands between 150 and 250
// for this seed.
TEST_F(Space_Object_List_Test, CargoPurgeTakesAboutFourInFive) {
    list.Remove_By_ID(5);
    list.Purge_Cargo_Randomly();  // no cargo: only the queue is emptied
    EXPECT_EQ(list.Removal_Queue().Count(), 0);
    for (int i = 0; i < 1000; ++i) list.Add(Make(Space_Object_Class::Cargo, Space_Object_Type::Cargo, 0, 0));
    Add_Planet();
    list.Purge_Cargo_Randomly();
    EXPECT_NE(list.Find_By_ID(1001), nullptr);
    EXPECT_GT(list.Count(), 150);
    EXPECT_LT(list.Count(), 250);
}

// With no warp point the result is null. In 50 draws, both warp points 1 and 3 are picked and
// planet 2 never is.
TEST_F(Space_Object_List_Test, RandomWarpPointAndPlanet) {
    EXPECT_EQ(list.Get_Random_Warp_Point(), nullptr);
    list.Add(Make(Space_Object_Class::Warp_Point, Space_Object_Type::Warp_Point, 0, 0));
    Add_Planet();
    list.Add(Make(Space_Object_Class::Warp_Point, Space_Object_Type::Warp_Point, 0, 0));
    bool seen[4] = {};
    for (int i = 0; i < 50; ++i) seen[list.Get_Random_Warp_Point()->ID] = true;
    EXPECT_TRUE(seen[1] && seen[3] && !seen[2]);
    EXPECT_EQ(list.Get_Random_Planet()->ID, 2);
}

// Clear drops the objects and the removal queue but keeps the last ID handed out, so the next add
// gets 3.
TEST_F(Space_Object_List_Test, CountRenderEntriesAndClear) {
    Add_Planet();
    Add_Planet();
    EXPECT_EQ(list.Count_Render_Entries(), 2);
    list.Remove_By_ID(1);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Removal_Queue().Count(), 0);
    EXPECT_EQ(Add_Planet(), 3);  // Next_ID stays
}

// ---- save and load

class Space_Object_List_Stream_Test : public Space_Object_List_Test {
protected:
    // Writes the cipher header (argument 3), then the list, and returns the raw bytes. Load must
    // read that header first.
    std::string Save(const TSpace_Object_List& from) {
        TSave_Writer writer = TSave_Writer::In_Memory();
        Cipher_Begin_Write(writer, 3);
        from.Save_To_Stream(writer);
        return writer.Bytes();
    }
    void Load(TSpace_Object_List& into, const std::string& bytes) {
        TSave_Reader reader = TSave_Reader::From_Bytes(bytes);
        Cipher_Begin_Read(reader);
        // The fake window records where the load places the light.
        into.Load_From_Stream(reader, "Maps\\", nullptr, &window);
    }

    // Scoped registrations let Load build Test_Object and Test_Ship records by class ID. Each
    // registration is undone when the fixture ends.
    Scoped_Space_Object_Class planets{Space_Object_Class::Planet, Creator_Of<Test_Object>};
    Scoped_Space_Object_Class ships{Space_Object_Class::Ship, Creator_Of<Test_Ship>};
    test_fakes::Fake_Main_Window window;
};

// The round trip must keep IDs and their order, each object's class and fields, and the last ID
// handed out (6, so the copy's next add is 7). It must also keep the grid size: 2000 wide gives
// 400 columns. The light goes to the system centre (1000, 750), half of 2000 x 1500. Planet 3 was
// the third added (i = 2), hence x = 20.
TEST_F(Space_Object_List_Stream_Test, KeepsIDsOrderNextIDAndTheRemovalQueue) {
    list.Init_Grid(nullptr, 2000, 1500);
    for (int i = 0; i < 5; ++i) Add_Planet(i * 10.0, 5.0);
    list.Remove_By_ID(2);
    list.Purge_Removed();
    list.Add(std::make_unique<Test_Ship>());  // 6
    auto* p = static_cast<Test_Object*>(list.Find_By_ID(3));
    p->Set_Name("Rhea");
    p->Set_Displayed_Name("Rhea IV");
    p->Set_Description("Ice");
    p->Set_Landing_Site("Port", "port.jpg", 12.5);
    p->Set_Dynamic(true);
    p->Radius = 40.25;
    p->Step_Accumulator = 13;
    p->Extra = 99;
    // This removal is only queued when the save runs, and the copy applies it at its first purge.
    list.Remove_By_ID(4);

    TSpace_Object_List copy;
    Load(copy, Save(list));
    EXPECT_EQ(copy.Count(), 5);
    for (int32_t i = 1; i <= 5; ++i) EXPECT_EQ(copy.Get_By_Index(i)->ID, list.Get_By_Index(i)->ID);
    EXPECT_EQ(copy.Find_By_ID(6)->Get_Class_ID(), Space_Object_Class::Ship);
    EXPECT_EQ(copy.Next_ID(), 6);
    EXPECT_EQ(copy.Folder(), "Maps\\");
    EXPECT_EQ(copy.Grid().Width(), 2000);
    EXPECT_EQ(copy.Grid().Columns(), 400);
    EXPECT_EQ(window.Light_X, 1000.0);
    EXPECT_EQ(window.Light_Y, 750.0);
    auto* q = static_cast<Test_Object*>(copy.Find_By_ID(3));
    EXPECT_EQ(q->Name, "Rhea");
    EXPECT_EQ(q->Displayed_Name, "Rhea IV");
    EXPECT_EQ(q->Description, "Ice");
    EXPECT_EQ(q->Landing_Site_Name, "Port");
    EXPECT_EQ(q->Landscape_Bitmap, "port.jpg");
    EXPECT_EQ(q->Landing_Distance, 12.5);
    EXPECT_TRUE(q->Dynamic);
    EXPECT_EQ(q->Position, (TD3DVector{20.0f, 5.0f, 0.0f}));
    EXPECT_EQ(q->Radius, 40.25);
    EXPECT_EQ(q->Step_Accumulator, 13);
    EXPECT_EQ(q->Extra, 99);
    EXPECT_EQ(copy.Add(Make(1, 6, 0, 0)), 7);  // the same next ID as the running list
    copy.Purge_Removed();                     // the removal queued before the save
    EXPECT_EQ(copy.Find_By_ID(4), nullptr);
}

// A loaded accumulator is clamped to 0..Step_Ms: -7 gives 0, 13 stays 13, and int32 max - 5 gives
// Step_Ms. The following Update(45) then cannot overflow.
TEST_F(Space_Object_List_Stream_Test, ALoadedStepAccumulatorIsKeptWithinAStep) {
    list.Init_Grid(nullptr, 2000, 1500);
    for (int32_t saved : {-7, 13, std::numeric_limits<int32_t>::max() - 5}) {
        // Clearing each time keeps the single planet at index 1.
        list.Clear();
        Add_Planet(5.0, 5.0);
        list.Get_By_Index(1)->Step_Accumulator = saved;
        TSpace_Object_List copy;
        Load(copy, Save(list));
        TSpace_Object* q = copy.Get_By_Index(1);
        EXPECT_EQ(q->Step_Accumulator, std::clamp(saved, 0, TSpace_Object::Step_Ms)) << saved;
        EXPECT_NO_THROW(q->Update(45)) << saved;
    }
}

// A place is held to the system it was saved in, of the size the list holds (the campaign's when
// the system was built): one within a system's size of its edges stays as it is (play takes ships,
// shots and beams past the edges), one beyond is held to the nearest edge. The height (z) keeps the
// bounds of any place, as does a list never given a size.
TEST_F(Space_Object_List_Stream_Test, ALoadedPlaceIsHeldToTheSystemsSize) {
    list.Init_Grid(nullptr, 2000, 1500);
    const struct {
        TD3DVector saved, loaded;
    } cases[] = {
        {{3.4e38f, -3.4e38f, 7}, {2000, 0, 7}},
        {{-2000.5f, 3000.5f, 3.4e38f}, {0, 1500, 1e6f}},
        {{-2000, 3000, 0}, {-2000, 3000, 0}},
        {{4000.5f, -1500.5f, 0}, {2000, 0, 0}},
        {{4000, -1500, 0}, {4000, -1500, 0}},
        {{-1, 1500.5f, -3}, {-1, 1500.5f, -3}},
        {{250.5f, 1499.5f, 0}, {250.5f, 1499.5f, 0}},
    };
    // With a 2000 x 1500 system, x from -2000 to 4000 and y from -1500 to 3000 are kept. Past
    // that, -2000.5 becomes 0, 4000.5 becomes 2000 and 3000.5 becomes 1500, and a huge z comes
    // back as 1e6.
    for (const auto& c : cases) {
        auto object = Make(Space_Object_Class::Planet, Space_Object_Type::Planet, 0, 0);
        object->Position = c.saved;
        list.Add(std::move(object));
    }
    TSpace_Object_List copy;
    Load(copy, Save(list));
    ASSERT_EQ(copy.Count(), int32_t(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(copy.Get_By_Index(int32_t(i) + 1)->Position, cases[i].loaded)
            << testing::PrintToString(cases[i].saved.x) << ", " << testing::PrintToString(cases[i].saved.y);

    // A list never given a size keeps x = -50 but still caps y at 1e6.
    TSpace_Object_List unsized, unsized_copy;
    auto object = Make(Space_Object_Class::Planet, Space_Object_Type::Planet, 0, 0);
    object->Position = {-50, 3.4e38f, 0};
    unsized.Add(std::move(object));
    Load(unsized_copy, Save(unsized));
    EXPECT_EQ(unsized_copy.Get_By_Index(1)->Position, (TD3DVector{-50, 1e6f, 0}));
}

// A header whose width is one past Max_System_Size throws ESpace_Object_Load_Error before the old
// object is freed.
TEST_F(Space_Object_List_Stream_Test, ABadHeaderKeepsTheListAndABadRecordLeavesItEmpty) {
    Add_Planet();
    list.Add(std::make_unique<Test_Ship>());
    const std::string good = Save(list);

    TSpace_Object_List other;
    other.Add(Make(1, 6, 0, 0));
    TSave_Writer too_wide = TSave_Writer::In_Memory();
    Cipher_Begin_Write(too_wide, 3);
    Io_Write_Word(too_wide, 0);  // the list header: count, next ID, width and height
    for (const int64_t value : {1, TOccupancy_Grid::Max_System_Size + 1, 100}) Io_Write_DWord(too_wide, value);
    EXPECT_THROW(Load(other, too_wide.Bytes()), ESpace_Object_Load_Error);
    EXPECT_EQ(other.Count(), 1);  // refused before anything was freed
    EXPECT_EQ(other.Find_By_ID(1)->Get_Class_ID(), 1);

    // The old objects are freed before the new are made: a failed record leaves no half list.
    const auto fails_to_nothing = [&](const std::string& bytes, const char* what) {
        // Each case starts with one object in the list, so an empty list afterwards shows the old
        // contents were dropped before the failing record.
        other.Add(Make(1, 6, 0, 0));
        EXPECT_ANY_THROW(Load(other, bytes)) << what;
        EXPECT_EQ(other.Count(), 0) << what;
        EXPECT_EQ(other.Find_By_ID(1), nullptr) << what;
    };
    {
        // Removing the ship creator makes the ship record in good unreadable.
        Scoped_Space_Object_Class unknown{Space_Object_Class::Ship, nullptr};
        fails_to_nothing(good, "unknown class");
    }
    fails_to_nothing(good.substr(0, good.size() - 3), "truncated");
    // Test_Object reads an Extra of -1 back as a failed record.
    static_cast<Test_Object*>(list.Find_By_ID(2))->Extra = -1;  // reads back as a failed record
    fails_to_nothing(Save(list), "failed record");
    // No failed load moved the light.
    EXPECT_EQ(window.Light_Moves, 0);
}

// Class IDs 0 and 18 have no creator, and registering 18 is out of range. Planet still has a
// creator here, thanks to the fixture.
TEST_F(Space_Object_List_Stream_Test, FactoryKnowsOnlyRegisteredClassIDs) {
    EXPECT_EQ(Create_Space_Object_By_Class_ID(0), nullptr);
    EXPECT_EQ(Create_Space_Object_By_Class_ID(18), nullptr);
    // Other tests may have registered every class: take the star's creator away for this check.
    const Scoped_Space_Object_Class no_star(Space_Object_Class::Star, nullptr);
    EXPECT_EQ(Create_Space_Object_By_Class_ID(Space_Object_Class::Star), nullptr);
    EXPECT_NE(Create_Space_Object_By_Class_ID(Space_Object_Class::Planet), nullptr);
    EXPECT_THROW(Register_Space_Object_Class(18, Creator_Of<Test_Object>), platform::ERange_Error);
}

}  // namespace
