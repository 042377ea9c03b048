/*
 * These tests check the explosion effect: how it waits out a delay counted in time-scaled steps,
 * then plays its sound once and steps through its frames, two steps a frame at normal rate. They
 * also check how it drifts by its velocity, draws a camera-facing quad between two world
 * transforms, and saves and loads its state, including older records and clamped delays. Each
 * explosion is added to the fixture's list and driven by its Step. Effects, sounds and draws are
 * registered and read back through the fixture.
 */
#include "simulation/effects/explosion.h"

#include <gtest/gtest.h>

#include "platform/math/d3d_math.h"
#include "weapon_fixture.h"

namespace {

using Kind = test_support::Recorded_D3D_Call::Kind;
using platform::video::TD3DTransformState;

constexpr uint8_t Explosion_Type = 3;

class Explosion_Test : public weapon_test::Weapon_Fixture {
protected:
    // The effect is found by kind name, and the explosion is placed at (x, y) before being added
    // to the list.
    TExplosion& Add_Explosion(const std::string& kind, int32_t delay, double x = 10, double y = 20) {
        auto explosion = std::make_unique<TExplosion>();
        explosion->Set_Effect(kind);
        explosion->Set_Position(x, y, 0);
        explosion->Set_Delay(delay);
        return Add(std::move(explosion));
    }
    size_t Plays() const { return sound.Of_Kind("Play").size(); }
};

TEST_F(Explosion_Test, TheDelayIsCountedInTimeScaledSteps) {
    struct Case {
        uint8_t rate;
        int32_t delay;
        int steps_waiting;
    };
    // At rate 4 a step is 20 ms: 24 steps cover 480 ms and step 25 ends a 500 ms delay. At rate 7
    // a step covers 160 ms: 3 steps cover 480 ms and the fourth ends it. With no delay the first
    // step starts it.
    for (const Case c : {Case{4, 500, 24}, Case{7, 500, 3}, Case{4, 0, 0}}) {
        SCOPED_TRACE(c.rate);
        options.Time_Rate = c.rate;
        Add_Effect(Explosion_Type, "Weapon Explosion", "Boom", 0, 8, 6, 30, "Boom.wav");
        TExplosion& e = Add_Explosion("Weapon Explosion", c.delay);
        const Object_ID id = e.ID;
        Step(c.steps_waiting);
        EXPECT_EQ(Plays(), 0u);
        directx.Device.Clear_Calls();
        e.Render();
        EXPECT_EQ(directx.Device.Count_Of(Kind::DrawIndexedPrimitive), c.delay > 0 ? 0u : 1u)
            << "invisible while waiting";
        Step();
        ASSERT_EQ(Plays(), 1u);
        EXPECT_EQ(sound.Calls.back().Name, "Boom.wav");
        EXPECT_EQ(sound.Calls.back().X, 10.0);
        Step(3);
        EXPECT_EQ(Plays(), 1u) << "the sound plays once";
        list.Remove_By_ID(id);
        list.Purge_Removed();
        sound.Calls.clear();
        // Clears the registered effects so the next case's Add_Effect starts again from an empty
        // table.
        Free_Bitmap_Effects();
    }
}

TEST_F(Explosion_Test, FramesLastTwoStepsAtNormalRateAndOneFrameEndsOnTheSecondStep) {
    Add_Effect(Explosion_Type, "Ship Explosion", "One", 0, 8, 8, 1);
    TExplosion& e = Add_Explosion("Ship Explosion", 0);
    // After one step the animation timer is exactly 1.0. A frame changes only once the timer
    // passes 1.0, so the single frame is still showing.
    Step();
    EXPECT_EQ(e.Anim_Timer, 1.0);
    EXPECT_EQ(list.Removal_Queue().Count(), 0) << "a timer of exactly 1.0 does not advance";
    // The second step would move past the last frame. The frame stays at 1, and the explosion is
    // queued for removal instead.
    list.Update_All(20);
    EXPECT_EQ(e.Frame, 1) << "the last frame stays";
    EXPECT_EQ(list.Removal_Queue().Count(), 1);
    list.Purge_Removed();
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(Explosion_Test, WithoutAUsableEffectItFinishesAtOnceSilently) {
    Add_Effect(Explosion_Type, "Empty", "No frames", 0, 8, 8, 0, "Boom.wav");
    // A kind with no matching effect and an effect with zero frames both end on the first step,
    // with no sound and no draw.
    for (const char* kind : {"Missing Kind", "Empty"}) {
        SCOPED_TRACE(kind);
        TExplosion& e = Add_Explosion(kind, 0);
        e.Render();
        Step();
        EXPECT_EQ(list.Count(), 0);
    }
    EXPECT_EQ(Plays(), 0u);
    EXPECT_EQ(directx.Device.Count_Of(Kind::DrawIndexedPrimitive), 0u);
}

TEST_F(Explosion_Test, DriftIsTheSameAtEveryRate) {
    Add_Effect(Explosion_Type, "Ship Explosion", "Long", 0, 8, 8, 40);
    // Each step moves the explosion by its velocity whatever the time rate, so three steps always
    // give three times the velocity.
    for (uint8_t rate : {1, 4, 7}) {
        options.Time_Rate = rate;
        TExplosion& e = Add_Explosion("Ship Explosion", 0, 0, 0);
        e.Set_Velocity(TD3DVector{1, -2, 0.5f});
        Step(3);
        EXPECT_EQ(e.Position, (TD3DVector{3, -6, 1.5f}));
        list.Remove_By_ID(e.ID);
        list.Purge_Removed();
    }
}

TEST_F(Explosion_Test, DrawsACameraFacingQuadAndRestoresTheWorldTransform) {
    Add_Effect(Explosion_Type, "Ship Explosion", "Big", 0, 8, 6, 3);
    TExplosion& e = Add_Explosion("Ship Explosion", 0, 10, 20);
    // The radius is half the larger effect size, 8.
    EXPECT_EQ(e.Radius, 4.0);
    display.Billboard_Matrix.m[0][0] = display.Billboard_Matrix.m[1][1] = display.Billboard_Matrix.m[2][2] = 1;
    display.Billboard_Matrix.m[3][3] = 1;
    e.Render();  // frame 1 already before the first step
    const auto sets = directx.Device.Calls_Of(Kind::SetTransform);
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0]->matrix.m[3][0], 10.0f);
    EXPECT_EQ(sets[0]->matrix.m[3][1], 20.0f);
    // The second transform puts back the world matrix that was set before drawing, here the
    // identity.
    EXPECT_EQ(sets[1]->matrix, Identity_Matrix()) << "the saved transform comes back";
    const auto draws = directx.Device.Calls_Of(Kind::DrawIndexedPrimitive);
    ASSERT_EQ(draws.size(), 1u);
    const auto& v = draws[0]->lit_vertices;
    ASSERT_EQ(v.size(), 4u);
    // Six triangles over four corners: the quad is drawn with both windings, so it shows from
    // either side.
    EXPECT_EQ(draws[0]->indices, (std::vector<uint16_t>{0, 1, 3, 1, 2, 3, 3, 1, 0, 3, 2, 1}));
    EXPECT_EQ(v[0].x, -4.0f);
    EXPECT_EQ(v[0].y, -3.0f);
    EXPECT_EQ(v[2].x, 4.0f);
    EXPECT_EQ(v[2].y, 3.0f);
    EXPECT_FLOAT_EQ(v[0].tu, 0.1f);
    EXPECT_FLOAT_EQ(v[0].tv, 0.4f);
    EXPECT_FLOAT_EQ(v[1].tv, 0.2f);
    EXPECT_FLOAT_EQ(v[2].tu, 0.2f);
    EXPECT_EQ(v[3].color, 0xFFFFFFFFu);
    EXPECT_EQ(display.Calls.front(), "Lighting=0");
    EXPECT_NE(std::find(display.Calls.begin(), display.Calls.end(), "Src_Blend=2"), display.Calls.end());
    EXPECT_NE(std::find(display.Calls.begin(), display.Calls.end(), "Alpha_Func=7"), display.Calls.end());

    directx.Device.Clear_Calls();
    // With spheres reported as not visible, nothing is drawn, but the world transform is still set
    // and then restored.
    display.Spheres_Visible = false;
    e.Render();
    EXPECT_EQ(directx.Device.Count_Of(Kind::DrawIndexedPrimitive), 0u);
    EXPECT_EQ(directx.Device.Count_Of(Kind::SetTransform), 2u);
}

TEST_F(Explosion_Test, AWaitingExplosionSavesItsStateAndOldFilesReadWholeNumbers) {
    Add_Effect(Explosion_Type, "Ship Explosion", "Big", 0, 8, 6, 3);
    TExplosion& e = Add_Explosion("Ship Explosion", 300);
    e.Set_Velocity(TD3DVector{1, 2, 3});
    Step(2);
    // Two 20 ms steps bring a 300 ms delay down to 260 before the save.
    auto copy = Round_Trip(e);
    EXPECT_EQ(copy->Delay, 260.0);
    EXPECT_EQ(copy->Velocity, e.Velocity);
    EXPECT_EQ(copy->Effect_Index, e.Effect_Index);
    EXPECT_FALSE(copy->Started);
    EXPECT_EQ(copy->Radius, 4.0);

    // A "1.02" record: timer as a word and delay as a dword.
    TSave_Writer writer = TSave_Writer::In_Memory();
    // In the "1.02" layout the words are read, in order, as the effect index, the frame and the
    // animation timer; the test expects frame 2 and timer 1.0.
    Cipher_Begin_Write(writer, 3);
    e.TSpace_Object::Save_To_Stream(writer);
    Io_Write_Word(writer, 1);
    Io_Write_Word(writer, 2);
    Io_Write_Word(writer, 1);
    Io_Write_Vector(writer, TD3DVector{});
    Io_Write_DWord(writer, 120);
    Io_Write_Boolean(writer, true);
    TSave_Reader reader = TSave_Reader::From_Bytes(writer.Bytes());
    Cipher_Begin_Read(reader);
    const std::string previous = Save_File_Version;
    // The loader chooses the layout from the global save version. It is set just for this load and
    // then put back.
    Save_File_Version = "1.02";
    TExplosion old;
    old.Load_From_Stream(reader);
    Save_File_Version = previous;
    EXPECT_EQ(old.Frame, 2);
    EXPECT_EQ(old.Anim_Timer, 1.0);
    EXPECT_EQ(old.Delay, 120.0);
    EXPECT_TRUE(old.Started);
}

// A saved delay loads as at most the longest the game gives (a dying ship's blasts, 500 ms): an
// explosion saved with a delay of 1e308 shows and ends like one saved with 500, and one that has
// started keeps its delay below 0.
TEST_F(Explosion_Test, ASavedDelayLoadsAsAtMostTheLongestTheGameGivesAndTheExplosionEnds) {
    Add_Effect(Explosion_Type, "Ship Explosion", "Big", 0, 8, 6, 3);
    const struct {
        double saved, loaded;
    } cases[] = {{-60, -60}, {0, 0}, {500, 500}, {501, 500}, {3.4e38, 500}, {1e39, 500}, {1e308, 500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        TExplosion e;
        e.Set_Effect("Ship Explosion");
        e.Delay = c.saved;
        TExplosion& loaded = Add(Round_Trip(e));
        EXPECT_EQ(loaded.Delay, c.loaded);
        const Object_ID id = loaded.ID;
        // 500 / 20 is 25 steps of waiting, 3 frames at two steps each make 6, and 2 more finish
        // it: 33 steps in all.
        Step(500 / 20 + 3 * 2 + 2);  // the wait, two steps a frame, and the last step
        EXPECT_EQ(list.Find_By_ID(id), nullptr) << "the explosion has ended";
        list.Clear();
    }
}

}  // namespace
