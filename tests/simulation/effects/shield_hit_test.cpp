/*
 * Tests the shield-hit flash through the weapon fixture. Each flash is set up from a source, a
 * target and a hit point. The tests check where it sits on the target's sphere, how many steps it
 * lives, how looping and following behave, how it is drawn and what survives a save and load.
 * Every test but the one about missing effects first registers the shield-hit effect under type
 * 10.
 */
#include "simulation/effects/shield_hit.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/d3d_math.h"
#include "weapon_fixture.h"

namespace {

using Kind = test_support::Recorded_D3D_Call::Kind;

// The effect type Add_Effect registers the shield-hit animation under; a flash whose effect is not
// registered is removed on its first step.
constexpr uint8_t Shield_Hit_Type = 10;

class Shield_Hit_Test : public weapon_test::Weapon_Fixture {
protected:
    // Sets up a red-tinted flash with no delay, so the step counts below start at once, and hands
    // it to the fixture's list; the returned reference stays usable while the list holds it.
    TShield_Hit& Add_Flash(Object_ID source, Object_ID target, const TD3DVector& hit_point, bool looping = false,
                           bool following = false) {
        auto flash = std::make_unique<TShield_Hit>();
        flash->Setup(source, target, hit_point, 0x00FF0000u, looping, following);
        flash->Set_Delay(0);
        return Add(std::move(flash));
    }
};

TEST_F(Shield_Hit_Test, SitsOnTheTargetSphereFacingTheShotWithAQuarterOfItsRadius) {
    Add_Effect(Shield_Hit_Type, "Shield Hit Standard", "Shield Hit 1", 0, 8, 8, 8);
    struct Case {
        double ship_radius;
        double flash_radius;
    };
    // The flash radius is a quarter of the ship's: 40 gives 10. For radius 2 the test expects 1.0,
    // not 0.5.
    for (const Case c : {Case{2.0, 1.0}, Case{40.0, 10.0}}) {
        weapon_test::Target_Ship& ship = Ship_At(100, 100, c.ship_radius);
        TShield_Hit& flash = Add_Flash(0, ship.ID, TD3DVector{100, 200, 0});
        EXPECT_EQ(flash.Radius, c.flash_radius);
        // The hit point lies straight along +y from the centre (100, 100), so the flash sits at
        // centre plus ship radius along y: (100, 102, 0) and then (100, 140, 0).
        EXPECT_EQ(flash.Position, (TD3DVector{100, static_cast<float>(100 + c.ship_radius), 0}));
        EXPECT_EQ(flash.Effect_Index, 1);
    }
}

TEST_F(Shield_Hit_Test, AOneShotFlashPlaysItsFramesTwoStepsEachThenGoes) {
    Add_Effect(Shield_Hit_Type, "Shield Hit Standard", "Shield Hit 1", 0, 8, 8, 8);
    weapon_test::Target_Ship& ship = Ship_At(100, 100, 20);
    const Object_ID id = Add_Flash(0, ship.ID, TD3DVector{0, 100, 0}).ID;
    // Eight frames of two steps each is 16 steps, so the flash is still listed after 15 steps and
    // gone after the 16th.
    Step(15);
    EXPECT_NE(list.Find_By_ID(id), nullptr);
    Step();
    EXPECT_EQ(list.Find_By_ID(id), nullptr) << "8 frames of 2 steps";
}

TEST_F(Shield_Hit_Test, ALoopingFlashFollowsUntilStoppedThenFinishesItsCycle) {
    Add_Effect(Shield_Hit_Type, "Shield Hit Standard", "Shield Hit 1", 0, 8, 8, 2);
    // The source's model point is turned into the world by the source (the origin for a test ship).
    weapon_test::Target_Ship& ship = Ship_At(100, 0, 20);
    weapon_test::Target_Ship& source = Ship_At(0, 100, 5);
    // The shot comes from the origin toward a ship at (100, 0) of radius 20, so the facing surface
    // point is (80, 0, 0).
    TShield_Hit& flash = Add_Flash(source.ID, ship.ID, TD3DVector{7, 7, 7}, true, true);
    const Object_ID id = flash.ID;
    EXPECT_EQ(flash.Position, (TD3DVector{80, 0, 0}));
    Step(10);
    ASSERT_NE(list.Find_By_ID(id), nullptr);
    // A following flash moves with its target: after the ship moves to x = 200, the next step puts
    // the flash at (180, 0, 0).
    ship.Set_Position(200, 0, 0);
    Step();
    EXPECT_EQ(flash.Position, (TD3DVector{180, 0, 0}));
    flash.Stop_Looping();
    // After Stop_Looping, four more steps are enough to end the running cycle and remove the
    // flash.
    Step(4);
    EXPECT_EQ(list.Find_By_ID(id), nullptr);
}

TEST_F(Shield_Hit_Test, AFlashWithoutEffectIsRemovedAtOnce) {
    // A target that is no ship gets no effect; so does a campaign without the shield-hit effect.
    auto rock = test_objects::Make(Space_Object_Class::Asteroid, Space_Object_Type::Asteroid, 50, 50, 10);
    const Object_ID rock_id = list.Add(std::move(rock));
    // No effect is registered in this test, so both flashes, the one on the asteroid and the one
    // on the ship, are gone after one step.
    Add_Flash(0, rock_id, TD3DVector{});
    weapon_test::Target_Ship& ship = Ship_At(100, 100, 20);
    Add_Flash(0, ship.ID, TD3DVector{});
    Step();
    EXPECT_EQ(Count_Of(Space_Object_Class::Shield_Hit), 0);
}

TEST_F(Shield_Hit_Test, DrawsALitSquareInTheTintAcrossTheShot) {
    Add_Effect(Shield_Hit_Type, "Shield Hit Standard", "Shield Hit 1", 0, 8, 8, 8);
    weapon_test::Target_Ship& ship = Ship_At(100, 100, 20);
    TShield_Hit& flash = Add_Flash(0, ship.ID, TD3DVector{100, 0, 0});
    // The hit point (100, 0, 0) gives the surface point (100, 80, 0) and a flash radius of 5. With
    // the camera up along z, the square's corners lie ±5 along x and z.
    display.Camera_Up = TD3DVector{0, 0, 1};
    flash.Render();
    EXPECT_EQ(display.Calls.front(), "Lighting=1");
    EXPECT_EQ(display.Ambient_Color, 0x00FF0000u);
    const auto draws = directx.Device.Calls_Of(Kind::DrawIndexedPrimitive);
    ASSERT_EQ(draws.size(), 1u);
    const auto& v = draws[0]->lit_vertices;
    // Surface (100, 80, 0), radius 5: the side runs along x, the up axis along z.
    EXPECT_FLOAT_EQ(std::fabs(v[0].x - 100), 5.0f);
    EXPECT_FLOAT_EQ(v[0].y, 80.0f);
    EXPECT_FLOAT_EQ(v[0].z, -5.0f);
    EXPECT_FLOAT_EQ(v[1].z, 5.0f);
    // The vertices are written already placed in the world, so no world transform is set.
    EXPECT_EQ(directx.Device.Count_Of(Kind::SetTransform), 0u) << "drawn in world coordinates";
}

TEST_F(Shield_Hit_Test, ALoadedFlashIsPlacedAgainOnItsNextStep) {
    Add_Effect(Shield_Hit_Type, "Shield Hit Standard", "Shield Hit 1", 0, 8, 8, 8);
    weapon_test::Target_Ship& ship = Ship_At(100, 100, 20);
    TShield_Hit& flash = Add_Flash(0, ship.ID, TD3DVector{100, 0, 0});
    Step(3);
    // The reloaded copy keeps the animation state, hit point and colour but not the surface point,
    // which reads as zero until the next update places it again.
    auto copy = Round_Trip(flash);
    EXPECT_EQ(copy->Frame, flash.Frame);
    EXPECT_EQ(copy->Anim_Timer, flash.Anim_Timer);
    EXPECT_EQ(copy->Hit_Point, flash.Hit_Point);
    EXPECT_EQ(copy->Colour, flash.Colour);
    EXPECT_EQ(copy->Surface_Point, TD3DVector{});
    // Clearing the accumulator makes the 20 ms Update below count as one whole step, so the flash
    // is placed on (100, 80, 0).
    copy->Step_Accumulator = 0;
    copy->Update(20);
    EXPECT_EQ(copy->Surface_Point, (TD3DVector{100, 80, 0}));
}

}  // namespace
