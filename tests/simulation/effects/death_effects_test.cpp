// The effects of a ship's death: the ring explosion, the smoke puffs and the embers.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>

#include "foundation/machine_options.h"
#include "platform/math/d3d_math.h"
#include "simulation/effects/ember.h"
#include "simulation/effects/ring_explosion.h"
#include "simulation/effects/smoke.h"
#include "simulation/objects/space_object_factory.h"
#include "weapon_fixture.h"

namespace {

using Kind = test_support::Recorded_D3D_Call::Kind;
using platform::video::TD3DTransformState;

// Effect types as the effects look them up: ring explosions are found under type 3 and smoke puffs
// under type 6.
constexpr uint8_t Death_Explosion_Type = 3;
constexpr uint8_t Smoke_Type = 6;

// Effects are added to the fixture's list and driven by its Step. Draws, transforms and ambient
// colours are read back from the recording device and display.
class Death_Effects_Test : public weapon_test::Weapon_Fixture {
protected:
    // Every ring sits at (5, 6) with no delay, so it starts on its first step unless a test sets a
    // delay.
    TRing_Explosion& Add_Ring(double size, double start, TD3DColor colour = 0xC86400) {
        auto ring = std::make_unique<TRing_Explosion>();
        ring->Setup("Big Ring", colour, size, start);
        ring->Set_Position(5, 6, 0);
        ring->Set_Delay(0);
        return Add(std::move(ring));
    }
    // Steps until the list has nothing left; the number of steps taken.
    int Steps_Until_Gone(int limit = 500) {
        // The limit stops an effect that never ends from hanging the test. A result equal to the
        // limit means the list did not empty.
        int steps = 0;
        while (list.Count() > 0 && steps < limit) {
            Step();
            ++steps;
        }
        return steps;
    }
    // Keeps only the ambient-colour settings, in the order Render made them, so a test can compare
    // the ring's grey and then the centre's tint.
    std::vector<std::string> Ambient_Calls() const {
        std::vector<std::string> result;
        for (const auto& c : display.Calls)
            if (c.rfind("Ambient_Color=", 0) == 0) result.push_back(c);
        return result;
    }
    // Builds the expected call text by packing the three channels as 0xRRGGBB, the same way the
    // display records colours.
    static std::string Ambient(uint8_t r, uint8_t g, uint8_t b) {
        return "Ambient_Color=" + std::to_string((uint32_t(r) << 16) | (uint32_t(g) << 8) | b);
    }
};

// Max_Radius is the start plus 1.5 times the size: 10 + 45 = 55. Growing 0.55 a step, the ring is
// at 54.55 after 81 steps and passes 55 on step 82, when it ends. The sound plays only once over
// all those steps.
TEST_F(Death_Effects_Test, RingOfSize30From10LivesEightyTwoStepsAndSoundsOnce) {
    Add_Effect(Death_Explosion_Type, "Ring Explosion", "Big Ring", 0, 64, 64, 1, "Ring.wav");
    Add_Effect(Death_Explosion_Type, "Ring Explosion Center", "Ring Explosion Center", 0, 16, 16, 1);
    TRing_Explosion& ring = Add_Ring(30, 10);
    EXPECT_EQ(ring.Max_Radius, 55.0);
    EXPECT_EQ(ring.Radius, 10.0);
    EXPECT_EQ(Steps_Until_Gone(), 82);
    ASSERT_EQ(sound.Of_Kind("Play").size(), 1u);
    EXPECT_EQ(sound.Of_Kind("Play")[0].Name, "Ring.wav");
}

// The grey falls in a straight line from 163 at the start radius to 0 at the maximum. At 21.25, a
// quarter of the way along the span, that gives 163 x 0.75, about 122.
TEST_F(Death_Effects_Test, RingGreyFollowsItsRadiusAndTheCentreFadesAfterAQuarter) {
    Add_Effect(Death_Explosion_Type, "Ring Explosion", "Big Ring", 0, 64, 64, 1);
    Add_Effect(Death_Explosion_Type, "Ring Explosion Center", "Ring Explosion Center", 0, 16, 16, 1);
    TRing_Explosion& ring = Add_Ring(30, 10, 0xC86400);
    struct Case {
        double radius;
        int grey;
        double strength;
    };
    // Span 45: full strength to 21.25, then down to 0 at 55.
    for (const Case c : {Case{10, 163, 1.0}, Case{21.25, 122, 1.0}, Case{38.125, 61, 0.5}, Case{55, 0, 0.0}}) {
        SCOPED_TRACE(c.radius);
        ring.Radius = c.radius;
        EXPECT_EQ(ring.Ring_Grey(), c.grey);
        EXPECT_NEAR(ring.Centre_Strength(), c.strength, 1e-12);
    }
    // Halfway between 21.25 and 55 the centre is at strength 0.5. Its ambient is the ring colour
    // (200, 100, 0) halved to (100, 50, 0), set after the ring's own grey.
    ring.Radius = 38.125;
    display.Calls.clear();
    ring.Render();
    EXPECT_EQ(Ambient_Calls(), (std::vector<std::string>{Ambient(61, 61, 61), Ambient(100, 50, 0)}));
    EXPECT_EQ(directx.Device.Count_Of(Kind::DrawIndexedPrimitive), 2u);
}

TEST_F(Death_Effects_Test, RingLiesFlatAtItsPositionAndTheCentreFacesTheCamera) {
    Add_Effect(Death_Explosion_Type, "Ring Explosion", "Big Ring", 0, 64, 64, 1);
    Add_Effect(Death_Explosion_Type, "Ring Explosion Center", "Ring Explosion Center", 0, 16, 16, 1);
    // A rotated billboard matrix lets the test tell the centre's camera-facing transform apart
    // from the ring's flat one.
    display.Billboard_Matrix = Identity_Matrix();
    Matrix_Rotate_X_Pos(display.Billboard_Matrix, 1.0);
    TRing_Explosion& ring = Add_Ring(30, 10);
    ring.Render();
    const auto draws = directx.Device.Calls_Of(Kind::DrawIndexedPrimitive);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0]->lit_vertices[0].x, -10.0f) << "ring half-size is the radius";
    EXPECT_EQ(draws[1]->lit_vertices[0].x, -12.5f) << "centre half-size is 1.25 x the start radius";
    // The ring's world matrix is only a translation to its position, so it lies flat in the plane.
    TD3DMatrix ring_world = Identity_Matrix();
    ring_world.m[3][0] = 5;
    ring_world.m[3][1] = 6;
    const auto sets = directx.Device.Calls_Of(Kind::SetTransform);
    ASSERT_GE(sets.size(), 2u);
    EXPECT_EQ(std::memcmp(&sets[0]->matrix, &ring_world, sizeof ring_world), 0);
    // The centre takes its rotation from the billboard matrix and its translation from the ring's
    // position.
    EXPECT_EQ(sets[1]->matrix.m[1][2], display.Billboard_Matrix.m[1][2]);
    EXPECT_EQ(sets[1]->matrix.m[3][0], 5.0f);
    EXPECT_EQ(display.Sphere_Tests, 0) << "no sphere test";
}

TEST_F(Death_Effects_Test, RingWaitsOutItsDelayAndAZeroSizeRingEndsAtOnce) {
    Add_Effect(Death_Explosion_Type, "Ring Explosion", "Big Ring", 0, 64, 64, 1);
    TRing_Explosion& waiting = Add_Ring(30, 10);
    // 30 ms is more than one 20 ms step. After the first step 10 ms remain, so the radius is
    // unchanged and nothing is drawn.
    waiting.Set_Delay(30);
    Step();
    EXPECT_EQ(waiting.Radius, 10.0);
    waiting.Render();
    EXPECT_EQ(directx.Device.Count_Of(Kind::DrawIndexedPrimitive), 0u);
    Step();
    // The second step uses up the remaining delay and still grows the ring by a full 0.55.
    EXPECT_NEAR(waiting.Radius, 10.55, 1e-9);
    list.Clear();

    // Size 0 gives a maximum equal to the start radius, so the first started step ends the ring.
    TRing_Explosion& flat = Add_Ring(0, 10);
    EXPECT_EQ(flat.Max_Radius, flat.Start_Radius);
    Step();
    EXPECT_EQ(list.Count(), 0);
    TRing_Explosion& empty = Add_Ring(0, 0);
    empty.Render();  // nothing to draw and no division by 0
    Step();
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(Death_Effects_Test, RingGrowsTwiceAsFastAtDoubleRate) {
    // Rate 5 doubles the time per step. The 40 ms delay is gone in one step, and the ring grows 2
    // x 0.55 = 1.1.
    options.Time_Rate = 5;
    TRing_Explosion& ring = Add_Ring(30, 10);
    ring.Set_Delay(40);
    Step();
    EXPECT_NEAR(ring.Radius, 11.1, 1e-9) << "the delay ran out in one step";
}

TEST_F(Death_Effects_Test, RingRecordRoundTripsAndReadsAnOldIntegerDelay) {
    TRing_Explosion ring;
    ring.Setup("x", 0x102030, 30, 10);
    ring.Effect_Index = 4;
    ring.Centre_Effect_Index = 5;
    ring.Set_Delay(120);
    ring.Started = true;
    // The current record format and the "1.03" layout must both keep the effect indices, delay,
    // started flag, colour and both radii.
    for (const char* version : {"1.15", "1.03"}) {
        auto copy = Round_Trip(ring, version);
        EXPECT_EQ(copy->Effect_Index, 4);
        EXPECT_EQ(copy->Centre_Effect_Index, 5);
        EXPECT_EQ(copy->Delay, 120.0);
        EXPECT_TRUE(copy->Started);
        EXPECT_EQ(copy->Centre_Colour, 0x102030u);
        EXPECT_EQ(copy->Max_Radius, 55.0);
        EXPECT_EQ(copy->Start_Radius, 10.0);
    }

    // A version 1.02 record holds the delay as a 32-bit whole number.
    TSave_Writer writer = TSave_Writer::In_Memory();
    // The record is written field by field in the old layout: the base object, two effect indices
    // as words, the delay as a signed 32-bit number, started, colour, and the maximum and start
    // radii.
    Cipher_Begin_Write(writer, 3);
    TRing_Explosion base;
    base.TSpace_Object::Save_To_Stream(writer);
    Io_Write_Word(writer, 1);
    Io_Write_Word(writer, 2);
    Io_Write_DWord(writer, -60);
    Io_Write_Boolean(writer, false);
    Io_Write_D3DColor(writer, 0xFF0000);
    Io_Write_Real(writer, 55);
    Io_Write_Real(writer, 10);
    TSave_Reader reader = TSave_Reader::From_Bytes(writer.Bytes());
    Cipher_Begin_Read(reader);
    // The loader chooses the layout from the global save version. It is set only around this load
    // and put back so that later tests read the current format.
    const std::string previous = Save_File_Version;
    Save_File_Version = "1.02";
    TRing_Explosion old;
    old.Load_From_Stream(reader);
    Save_File_Version = previous;
    EXPECT_EQ(old.Delay, -60.0);
    EXPECT_EQ(old.Max_Radius, 55.0);
    // Reaching the end shows that the old layout was read field for field, with nothing left over
    // and nothing read past the end.
    EXPECT_TRUE(reader.At_End());
}

TEST_F(Death_Effects_Test, SmokeShowsEachFrameForFiveStepsAndGoesOnTheTwentieth) {
    // An effect of 4 frames with sizes 12 and 8. The puff's radius is half the larger size, 6.
    Add_Effect(Smoke_Type, "Smoke Standard", "Puff", 0, 12, 8, 4);
    auto puff = std::make_unique<TSmoke>();
    EXPECT_EQ(puff->Effect_Index, 1) << "the constructor picks a standard smoke";
    EXPECT_EQ(puff->Radius, 6.0);
    puff->Set_Velocity(TD3DVector{3, 4, 0});
    EXPECT_EQ(puff->Get_Speed(), 5.0);
    TSmoke& smoke = Add(std::move(puff));
    std::vector<int32_t> frames;
    // Update_All is called by hand instead of Step so the removal queue can be checked before
    // purging. Step 20 is not purged, so the smoke reference stays valid for the position check
    // below.
    for (int s = 1; s <= 20 && list.Count() > 0; ++s) {
        list.Build_Occupancy_Grid();
        list.Update_All(20);
        frames.push_back(smoke.Frame);
        if (s < 20) EXPECT_EQ(list.Removal_Queue().Count(), 0) << s;
        else EXPECT_EQ(list.Removal_Queue().Count(), 1);
        if (s < 20) list.Purge_Removed();
    }
    // The frame advances every fifth step starting with step 5. The last frame holds until removal
    // is queued on step 20.
    EXPECT_EQ(frames, (std::vector<int32_t>{1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4}));
    // Twenty steps at x velocity 3 give 60.
    EXPECT_EQ(smoke.Position.x, 60.0f);
}

TEST_F(Death_Effects_Test, SmokeDelayDriftAndRate) {
    Add_Effect(Smoke_Type, "Smoke Standard", "Puff", 0, 12, 8, 4);
    options.Time_Rate = 7;
    auto puff = std::make_unique<TSmoke>();
    puff->Set_Velocity(TD3DVector{1, 0, 0});
    puff->Set_Delay(30);
    TSmoke& smoke = Add(std::move(puff));
    Step();
    EXPECT_EQ(smoke.Position.x, 8.0f) << "x8: the 30 ms delay is gone in one step, the drift is eight times";
    EXPECT_EQ(smoke.Anim_Counter, 1);
    // At rate 4 a 30 ms delay needs two steps. The puff neither animates nor draws until the
    // second step.
    options.Time_Rate = 4;
    auto waiting = std::make_unique<TSmoke>();
    waiting->Set_Delay(30);
    TSmoke& w = Add(std::move(waiting));
    Step();
    w.Render();
    EXPECT_EQ(w.Anim_Counter, 0);
    EXPECT_EQ(directx.Device.Count_Of(Kind::DrawIndexedPrimitive), 0u);
    Step();
    EXPECT_EQ(w.Anim_Counter, 1);
    w.Render();
    EXPECT_EQ(directx.Device.Count_Of(Kind::DrawIndexedPrimitive), 1u);
}

TEST_F(Death_Effects_Test, SmokeWithoutAnEffectGoesOnItsFirstStartedStep) {
    // Without a registered smoke effect the constructor leaves index 0. Render then draws nothing,
    // and the first started step removes the puff.
    TSmoke& smoke = Add(std::make_unique<TSmoke>());
    EXPECT_EQ(smoke.Effect_Index, 0);
    smoke.Render();
    Step();
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(Death_Effects_Test, SmokeRecordRoundTrips) {
    Add_Effect(Smoke_Type, "Smoke Standard", "Puff", 0, 12, 20, 4);
    TSmoke smoke;
    smoke.Frame = 3;
    smoke.Anim_Counter = 2;
    smoke.Set_Delay(-40);
    smoke.Set_Velocity(TD3DVector{1, 2, 3});
    auto copy = Round_Trip(smoke);
    EXPECT_EQ(copy->Effect_Index, 1);
    EXPECT_EQ(copy->Frame, 3);
    EXPECT_EQ(copy->Anim_Counter, 2);
    EXPECT_EQ(copy->Delay, -40);
    EXPECT_EQ(copy->Velocity.z, 3.0f);
    // The radius is not stored but worked out again on load from effect 1: half of 20 is 10.
    EXPECT_EQ(copy->Radius, 10.0);
}

TEST_F(Death_Effects_Test, EmberFadesItsTint) {
    TEmber ember;
    ember.Colour = 0xC86400;  // (200, 100, 0)
    ember.Life = 50.0;
    // The tint is the colour scaled by Life out of 100. At 50 that halves (200, 100, 0) to (100,
    // 50, 0); at 4 it gives (8, 4, 0).
    EXPECT_EQ(ember.Tint(), 0x643200u);
    ember.Life = 4.0;
    EXPECT_EQ(ember.Tint(), 0x080400u);
    ember.Velocity = TD3DVector{3, 4, 0};
    EXPECT_EQ(ember.Get_Speed(), 5.0);
}

TEST_F(Death_Effects_Test, EmberLivesTwentyFiveStepsDriftingAndWaitsOutItsDelay) {
    Add_Effect(1, "Ember", "Glow", 0, 4, 6, 2);
    auto made = std::make_unique<TEmber>();
    made->Effect_Index = 1;
    // Apply_Effect takes the radius from the effect's sizes 4 and 6, as half the larger one.
    made->Apply_Effect();
    EXPECT_EQ(made->Radius, 3.0);
    made->Velocity = TD3DVector{1, 0, 0};
    made->Colour = 0xFFFFFF;
    made->Delay_Ms = 30;
    TEmber& ember = Add(std::move(made));
    // The first step only uses up 20 ms of the 30 ms delay, and the ember does not move.
    Step();
    EXPECT_EQ(ember.Delay_Ms, 10);
    EXPECT_EQ(ember.Position.x, 0.0f);
    ember.Render();
    EXPECT_EQ(directx.Device.Count_Of(Kind::DrawIndexedPrimitive), 0u) << "not drawn while waiting";
    // Twenty-four more steps drift it 24 units. With Life down to 4, one further step ends it.
    Step(24);
    EXPECT_EQ(ember.Position.x, 24.0f);
    EXPECT_EQ(ember.Life, 4.0);
    EXPECT_EQ(Steps_Until_Gone(), 1);
}

TEST_F(Death_Effects_Test, EmberAtRateEightFadesInFourStepsButMovesOnlyFour) {
    // At rate 7 the ember moves the same 2 units a step as at normal rate, but it fades eight
    // times as fast and is gone on its fourth step.
    options.Time_Rate = 7;
    auto made = std::make_unique<TEmber>();
    made->Velocity = TD3DVector{0, 2, 0};
    TEmber& ember = Add(std::move(made));
    Step(3);
    EXPECT_EQ(ember.Position.y, 6.0f);
    EXPECT_EQ(Steps_Until_Gone(), 1);
}

TEST_F(Death_Effects_Test, EmberDrawsFrameOneLitByItsTintAndNothingWithoutAnEffect) {
    Add_Effect(1, "Ember", "Glow", 0, 4, 6, 2);
    TMachine_Options machine;
    machine.Brightness = 10;
    // A brightness of 10 is added to each channel of the tint: (100, 50, 0) becomes (110, 60, 10),
    // or 0x6E3C0A.
    Scoped_Singleton<TMachine_Options> machine_guard(Machine_Options, &machine);
    TEmber ember;
    ember.Set_DirectX(directx.Component());
    ember.Colour = 0xC86400;
    ember.Life = 50.0;
    // With Effect_Index still 0, Render draws nothing.
    ember.Render();
    EXPECT_EQ(directx.Device.Count_Of(Kind::DrawIndexedPrimitive), 0u);
    ember.Effect_Index = 1;
    ember.Render();
    const auto draws = directx.Device.Calls_Of(Kind::DrawIndexedPrimitive);
    ASSERT_EQ(draws.size(), 1u);
    // The quad's half-sizes are half the effect's sizes 4 and 6.
    EXPECT_EQ(draws[0]->lit_vertices[0].x, -2.0f);
    EXPECT_EQ(draws[0]->lit_vertices[0].y, -3.0f);
    EXPECT_EQ(display.Ambient_Color, 0x6E3C0Au) << "tint (100, 50, 0) brightened by 10";
}

TEST_F(Death_Effects_Test, EmberRecordRoundTrips) {
    Add_Effect(1, "Ember", "Glow", 0, 4, 10, 2);
    TEmber ember;
    ember.Effect_Index = 1;
    ember.Life = 33.5;
    ember.Fade_Rate = 2.5;
    ember.Delay_Ms = 60;
    ember.Velocity = TD3DVector{1, 2, 3};
    ember.Colour = 0x102030;
    auto copy = Round_Trip(ember);
    EXPECT_EQ(copy->Life, 33.5);
    EXPECT_EQ(copy->Fade_Rate, 2.5);
    EXPECT_EQ(copy->Delay_Ms, 60);
    EXPECT_EQ(copy->Velocity.y, 2.0f);
    EXPECT_EQ(copy->Colour, 0x102030u);
    // The radius comes back as half of the effect's larger size, 10, rather than from the record.
    EXPECT_EQ(copy->Radius, 5.0);
}

// A delay read from a save is whatever the file says: from the smallest to the largest 32-bit
// value, a loaded ember or smoke puff waits or starts as its delay says and its steps never
// overflow.
TEST_F(Death_Effects_Test, LoadedDelaysOfAnyValueWaitOrStartWithoutOverflow) {
    Add_Effect(1, "Ember", "Glow", 0, 4, 10, 2);
    Add_Effect(Smoke_Type, "Smoke Standard", "Puff", 0, 12, 20, 4);
    const struct {
        int32_t saved;
        bool waits;  // after one step
    } cases[] = {{INT32_MIN, false}, {-1, false}, {0, false}, {40, true}, {INT32_MAX, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        TEmber ember;
        ember.Effect_Index = 1;
        ember.Life = 50.0;
        // Each saved value is set directly, then passed through a save and a load. A negative
        // ember delay comes back as 0 or more, and after one step only positive delays are still
        // waiting.
        ember.Delay_Ms = c.saved;
        TEmber& loaded_ember = Add(Round_Trip(ember));
        EXPECT_GE(loaded_ember.Delay_Ms, 0);
        TSmoke smoke;
        smoke.Set_Delay(c.saved);
        TSmoke& loaded_smoke = Add(Round_Trip(smoke));
        // 40 ms is longer than one 20 ms step, so that case still waits after it, as does the
        // largest value.
        Step();
        EXPECT_EQ(loaded_ember.Delay_Ms > 0, c.waits);
        EXPECT_EQ(loaded_smoke.Delay > 0, c.waits);
        // Clears both effects so each case starts from an empty list.
        list.Clear();
    }
}

TEST(Death_Effects_Factory, TheLoadFactoryMakesEachEffectByItsClassID) {
    // The registrations of the whole game, for this test only.
    std::array<TSpace_Object_Creator, Space_Object_Class::Last + 1> saved{};
    for (int32_t id = 1; id <= Space_Object_Class::Last; ++id) {
        saved[id] = Register_Space_Object_Class(id, nullptr);
        Register_Space_Object_Class(id, saved[id]);
    }
    Register_Space_Object_Classes();
    struct Case {
        int32_t class_id;
        uint8_t type;
    };
    // Each pair is a class ID and the object type that its created object must report.
    for (const Case c : {Case{8, 12}, Case{12, 16}, Case{15, 9}}) {
        auto obj = Create_Space_Object_By_Class_ID(c.class_id);
        ASSERT_NE(obj, nullptr) << c.class_id;
        EXPECT_EQ(obj->Get_Class_ID(), c.class_id);
        EXPECT_EQ(obj->Get_Space_Object_Type(), c.type);
        EXPECT_TRUE(obj->Is_Depth_Sorted());
    }
    for (int32_t id = 1; id <= Space_Object_Class::Last; ++id) Register_Space_Object_Class(id, saved[id]);
}

}  // namespace
