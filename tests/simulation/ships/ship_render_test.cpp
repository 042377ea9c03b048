// A ship's drawing: its ambient light, engine glows by speed, firing point markers and the warp
// flash with its forty advances.

#include <gtest/gtest.h>

#include <cmath>

#include "ship_damage_world.h"
#include "support/fakes/fake_main_window.h"

namespace {

using Kind = test_support::Recorded_D3D_Call::Kind;
using damage_test::Ship_Damage_World;

// Records every switch of the scene light, in order.
class Fake_Window : public test_fakes::Fake_Main_Window {
public:
    // Every Set_Light_On call in order, true for on.
    std::vector<bool> Light_Switches;
    void Set_Light_On(bool on) override { Light_Switches.push_back(on); }
};

// The constructor registers engine glow, warp flash and yellow blinking light effects. It keeps
// the IDs Add_Effect returns for the tests to assign.
class Ship_Render_Test : public Ship_Damage_World {
protected:
    Ship_Render_Test() {
        glow = Add_Effect(5, "Engine Glow Standard", "Engine Glow Standard", 0, 8, 8, 1);
        flash = Add_Effect(7, "Warp Flash Standard", "Flash 1", 0, 16, 16, 1);
        yellow = Add_Effect(1, "Blinking Light Standard", "Yellow Blinking Light", 0, 4, 2, 2);
    }
    // Position and the World_Matrix translation are both (10, 20), the origin the drawing tests
    // measure from. Owning the fake window routes light switches into Light_Switches.
    TShip& Plain_Ship() {
        auto made = std::make_unique<TShip>();
        made->Set_Position(10, 20, 0);
        made->Set_Owner(&window);
        TShip& ship = Add(std::move(made));
        ship.World_Matrix.m[3][0] = 10;
        ship.World_Matrix.m[3][1] = 20;
        return ship;
    }
    // Collects the decimal values of every Ambient_Color= call, in order; 14 is the length of that
    // prefix.
    std::vector<uint32_t> Ambients() const {
        std::vector<uint32_t> result;
        for (const auto& c : display.Calls)
            if (c.rfind("Ambient_Color=", 0) == 0) result.push_back(static_cast<uint32_t>(std::stoul(c.substr(14))));
        return result;
    }
    Fake_Window window;
    uint16_t glow = 0, flash = 0, yellow = 0;
};

// Entering starts at size 0 and ends on the 40th advance, when it reaches 20, which is 0.5 an
// advance; one more advance clears the effect. Exiting starts at 20 and also takes 40 advances,
// and each direction plays its own sound once.
TEST_F(Ship_Render_Test, AnEnterFlashGrowsOverFortyAdvancesAndAnExitFlashShrinks) {
    TShip& ship = Plain_Ship();
    ship.Set_Warp_Flash(2);
    EXPECT_FALSE(ship.Not_Warping());
    EXPECT_EQ(ship.Warp_Flash_Size, 0.0);
    int advances = 0;
    while (!ship.Not_Warping() && advances < 100) {
        ship.Update_Warp_Flash();
        ++advances;
    }
    EXPECT_EQ(advances, 40);
    EXPECT_EQ(ship.Warp_Flash_Size, 20.0) << "ends on the advance that reaches 20 exactly";
    EXPECT_EQ(ship.Warp_Flash_Effect, flash);
    ship.Update_Warp_Flash();
    EXPECT_EQ(ship.Warp_Flash_Effect, 0) << "the next step clears the effect";

    ship.Set_Warp_Flash(1);
    EXPECT_EQ(ship.Warp_Flash_Size, 20.0);
    advances = 0;
    while (!ship.Not_Warping() && advances < 100) {
        ship.Update_Warp_Flash();
        ++advances;
    }
    EXPECT_EQ(advances, 40);
    const auto plays = sound.Of_Kind("Play");
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].Name, "Warp Flash Enter");
    EXPECT_EQ(plays[1].Name, "Warp Flash Exit");
}

// With Time_Rate 3, the first advance leaves the size at 0 and the second adds 0.25, half of the
// 0.5 an advance seen in the test above.
TEST_F(Ship_Render_Test, AtHalfRateAnAdvanceTakesTwoStepsAndIsHalfAsLarge) {
    options.Time_Rate = 3;
    TShip& ship = Plain_Ship();
    ship.Set_Warp_Flash(2);
    ship.Update_Warp_Flash();
    EXPECT_EQ(ship.Warp_Flash_Size, 0.0);
    ship.Update_Warp_Flash();
    EXPECT_EQ(ship.Warp_Flash_Size, 0.25);
}

// One exit advance leaves the flash at 20 − 0.5 = 19.5. That is both the visibility sphere's
// radius and the drawn quad's half-width. With the sphere not visible, the second Render draws
// nothing new.
TEST_F(Ship_Render_Test, TheWarpFlashDrawsAdditivelyAtTheShipWhenItsSphereIsVisible) {
    TShip& ship = Plain_Ship();
    ship.Set_Warp_Flash(1);
    ship.Update_Warp_Flash();
    display.Calls.clear();
    ship.Render();
    EXPECT_EQ(display.Last_Sphere_Radius, 19.5f);
    const auto draws = directx.Device.Calls_Of(Kind::DrawIndexedPrimitive);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0]->lit_vertices[0].x, -19.5f);
    EXPECT_NE(std::find(display.Calls.begin(), display.Calls.end(), "Src_Blend=3"), display.Calls.end());
    display.Spheres_Visible = false;
    ship.Render();
    EXPECT_EQ(directx.Device.Count_Of(Kind::DrawIndexedPrimitive), 1u);
}

// The first two renders, with the system map closed and then open, set the same ambient. With no
// campaign the ambient differs. Once the player's ship is hidden, Render makes no display calls at
// all.
TEST_F(Ship_Render_Test, AmbientLightOfTheShipAndTheHiddenPlayer) {
    TShip& ship = Plain_Ship();
    campaign.Ship_Ambient_Light_Level = 50;
    ship.Render();
    display.System_Map_Open = true;
    ship.Render();
    display.System_Map_Open = false;
    {
        Scoped_Singleton<TCampaign_Services> no_campaign(Campaign, nullptr);
        ship.Render();
    }
    EXPECT_EQ(Ambients(), (std::vector<uint32_t>{0x808080, 0x808080, 0x595959}));
    Player_Ship_ID = ship.ID;
    options.Hide_Player_Ship = true;
    display.Calls.clear();
    ship.Render();
    EXPECT_TRUE(display.Calls.empty());
}

// The glow colour scales by Speed / Max_Speed, capped at 1. Speed 0.25 of 0.5 halves 0xC86432
// channel by channel to 0x643219, and 0.9 gives the full colour. The quad's half-width is the
// engine point's 2.5.
TEST_F(Ship_Render_Test, EngineGlowsFollowTheSpeedFraction) {
    TShip& ship = Plain_Ship();
    ship.Add_Engine_Point(TD3DVector{0, -3, 0}, TD3DVector{0, -1, 0}, 0xC86432, 2.5);
    ship.Engine_Glow_Effect = glow;
    ship.Max_Speed = 0.5;
    struct Case {
        double speed;
        uint32_t colour;
    };
    for (const Case c : {Case{0.0, 0x000000}, Case{0.25, 0x643219}, Case{0.5, 0xC86432}, Case{0.9, 0xC86432}}) {
        SCOPED_TRACE(c.speed);
        ship.Speed = c.speed;
        display.Calls.clear();
        ship.Render_Engine_Glow(1);
        EXPECT_EQ(Ambients(), (std::vector<uint32_t>{c.colour}));
    }
    const auto draws = directx.Device.Calls_Of(Kind::DrawIndexedPrimitive);
    ASSERT_EQ(draws.size(), 4u);
    EXPECT_EQ(draws[0]->lit_vertices[0].x, -2.5f);
    // Each glow turns the light off and back on, so four renders give four off-on pairs.
    EXPECT_EQ(window.Light_Switches, (std::vector<bool>{false, true, false, true, false, true, false, true}));
    const auto sets = directx.Device.Calls_Of(Kind::SetTransform);
    ASSERT_GE(sets.size(), 1u);
    EXPECT_EQ(sets[0]->matrix.m[3][0], 10.0f);
    // 20 − 3 from the engine point and 1 more of glow offset give 16.
    EXPECT_EQ(sets[0]->matrix.m[3][1], 16.0f) << "engine point plus its glow offset";
    // With Max_Speed 0 the glow is still drawn, with ambient 0, making the fifth draw.
    ship.Max_Speed = 0.0;
    display.Calls.clear();
    ship.Render_Engine_Glow(1);
    EXPECT_EQ(Ambients(), (std::vector<uint32_t>{0}));
    // With no glow effect, or with an engine index past the only one, nothing is drawn, so the
    // count stays at 5.
    ship.Engine_Glow_Effect = 0;
    ship.Render_Engine_Glow(1);
    ship.Render_Engine_Glow(2);
    EXPECT_EQ(directx.Device.Count_Of(Kind::DrawIndexedPrimitive), 5u);
}

// The bounds 0 and 900 run from the bow to abeam, so they are in tenths of a degree. Both lines
// start at the point (10, 24) and reach 5 units out: the bow along +y, abeam right along +x.
TEST_F(Ship_Render_Test, FiringPointMarkersShowTheArcBounds) {
    TShip& ship = Plain_Ship();
    ship.Yellow_Light_Effect = yellow;
    ship.Blink_State = 2;
    ship.Add_Firing_Point(TD3DVector{0, 4, 0}, 0, 900);  // from the bow to abeam right
    // Blink_State 2 selects the frame at u = 0.2. The marker square has half-width 2 and its lines
    // are colour 0xC8C800.
    ship.Render_Firing_Point_Marker(1);
    const auto squares = directx.Device.Calls_Of(Kind::DrawIndexedPrimitive);
    ASSERT_EQ(squares.size(), 1u);
    EXPECT_EQ(squares[0]->lit_vertices[0].x, -2.0f);
    EXPECT_FLOAT_EQ(squares[0]->lit_vertices[0].tu, 0.2f) << "frame 2";
    const auto lines = directx.Device.Calls_Of(Kind::DrawPrimitive);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0]->lit_vertices.size(), 4u);
    const auto& v = lines[0]->lit_vertices;
    EXPECT_EQ(v[0].x, 10.0f);
    EXPECT_EQ(v[0].y, 24.0f);
    EXPECT_NEAR(v[1].x, 15.0f, 1e-4) << "arc end: abeam right";
    EXPECT_NEAR(v[1].y, 24.0f, 1e-4);
    EXPECT_NEAR(v[3].x, 10.0f, 1e-4) << "arc start: the bow";
    EXPECT_NEAR(v[3].y, 29.0f, 1e-4);
    EXPECT_EQ(v[0].color & 0xFFFFFF, 0xC8C800u);
}

}  // namespace
