// The render-state cache and the scene's ambient light.

#include <gtest/gtest.h>

#include "render_fixture.h"

namespace {

using platform::video::TD3DRenderStateType;
using render_test::Render_Fixture;
using Kind = test_support::Recorded_D3D_Call::Kind;

class States_Test : public ::testing::Test {
protected:
    // Calls recorded while the fixture started are cleared, so each count covers only the test
    // body.
    States_Test() { f.D3D().Clear_Calls(); }
    size_t State_Calls() { return f.D3D().Count_Of(Kind::SetRenderState); }
    // render_states holds the last value the device received for each state.
    uint32_t State(TD3DRenderStateType s) { return f.D3D().render_states[s]; }
    Render_Fixture f;
};

TEST_F(States_Test, A_Repeated_Or_Initial_Value_Reaches_The_Device_Once_Or_Never) {
    TDisplay_Object& d = *f.display;
    // Values equal to the cache's start values are filtered out, so none of these five reaches the
    // device.
    d.Set_Src_Blend(1);  // the cache's start values
    d.Set_Dest_Blend(1);
    d.Set_Alpha_Func(1);
    d.Set_Alpha_Ref(0);
    d.Set_ZWrite(false);
    EXPECT_EQ(State_Calls(), 0u);
    d.Set_ZWrite(true);
    d.Set_ZWrite(true);
    d.Set_Src_Blend(2);
    d.Set_Src_Blend(2);
    // One call each for ZWrite true and SrcBlend 2; the repeats are filtered.
    EXPECT_EQ(State_Calls(), 2u);
    EXPECT_EQ(State(TD3DRenderStateType::D3DRENDERSTATE_ZWRITEENABLE), 1u);
    EXPECT_EQ(State(TD3DRenderStateType::D3DRENDERSTATE_SRCBLEND), 2u);
    // Force sends the value even though the cache already holds it, raising the count to 3.
    d.Force_ZWrite(true);
    EXPECT_EQ(State_Calls(), 3u);
    // The mesh drawing reads the same cache.
    TRender_State_Cache& cache = d;
    cache.Set_Src_Blend(2);
    EXPECT_EQ(State_Calls(), 3u);
    EXPECT_EQ(cache.Get_Src_Blend(), 2u);
}

TEST_F(States_Test, Reset_Forces_The_Defaults_And_Restore_Then_Sends_Nothing) {
    TDisplay_Object& d = *f.display;
    d.Reset_All_States();
    // Six forced states, sent whatever the cache holds.
    EXPECT_EQ(State_Calls(), 6u);
    EXPECT_EQ(State(TD3DRenderStateType::D3DRENDERSTATE_LIGHTING), 1u);
    EXPECT_EQ(State(TD3DRenderStateType::D3DRENDERSTATE_ZWRITEENABLE), 1u);
    EXPECT_EQ(State(TD3DRenderStateType::D3DRENDERSTATE_TEXTUREPERSPECTIVE), 1u);
    EXPECT_EQ(State(TD3DRenderStateType::D3DRENDERSTATE_ALPHATESTENABLE), 0u);
    EXPECT_EQ(State(TD3DRenderStateType::D3DRENDERSTATE_ALPHABLENDENABLE), 0u);
    d.Restore_Default_States();
    // After the reset the defaults are already cached, so restoring them sends nothing.
    EXPECT_EQ(State_Calls(), 6u);
}

TEST_F(States_Test, The_Ambient_Grey_Is_Clamped_Per_Channel_Then_Brightened) {
    struct Case {
        const char* Name;
        bool With_Campaign;
        uint16_t Level;
        double Brightness;
        uint32_t Colour;
    };
    // Worked values: 50% gives 0x80 per channel, and brightness 10 raises that to 0x8A. Level 2
    // with brightness -20 falls below 0 and clamps to 0. Anything at 100% or above stays 0xFF.
    // With no campaign the result is 0x0D0D0D.
    const Case cases[] = {
        {"no campaign", false, 0, 0, 0x0D0D0D},
        {"50%", true, 50, 0, 0x808080},
        {"100%", true, 100, 0, 0xFFFFFF},
        {"150% stays white", true, 150, 0, 0xFFFFFF},
        {"655%", true, 655, 0, 0xFFFFFF},
        {"brightened", true, 50, 10, 0x8A8A8A},
        {"darkened below 0", true, 2, -20, 0x000000},
    };
    TDisplay_Object& d = *f.display;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case sets the Campaign singleton, to the world's campaign or to null, and the guard
        // puts it back when the iteration ends.
        Scoped_Singleton<TCampaign_Services> campaign(Campaign, c.With_Campaign ? &f.world.campaign : nullptr);
        f.world.campaign.Ambient_Light_Level = c.Level;
        f.machine.Brightness = c.Brightness;
        d.Force_Ambient_Light();
        // Both the cached value and the colour actually sent to the device are checked.
        EXPECT_EQ(d.Cached_Ambient, c.Colour);
        EXPECT_EQ(State(TD3DRenderStateType::D3DRENDERSTATE_AMBIENT), c.Colour);
    }
}

TEST_F(States_Test, The_Waypoint_Lies_On_The_Plane_And_Clears) {
    TDisplay_Object& d = *f.display;
    d.Set_Waypoint(12.5, -3);
    // Only x and y are set, each converted to float; z stays 0.
    EXPECT_EQ(d.Waypoint, (TD3DVector{12.5f, -3, 0}));
    d.Clear_Waypoint();
    EXPECT_EQ(d.Waypoint, TDisplay_Object::Zero_Vector);
}

}  // namespace
