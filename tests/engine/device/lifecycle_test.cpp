/*
 * Tests for starting and stopping the TWDirectX device on Fake_Video_System. The tests check the
 * order in which stages are built and taken down, the error text and exact undo for each failing
 * stage, and the fallback to another depth format. They also cover filtering and naming of video
 * modes, refusal of a second device for one owner, the limits of Backsurfaces, frame-rate timing
 * on a large clock, and log lines. Each test builds a Device_Fixture, which sets the device up and
 * calls Loaded before any StartAll.
 */
#include <gtest/gtest.h>

#include "engine/device/surface_components.h"
#include "engine/device/wdirectx.h"
#include "fake_video_system.h"
#include "platform/sys/clock.h"
#include "support/temp_folder.h"

using namespace engine::device;
using namespace device_test;

namespace {

// A component whose start fails.
class Failing_Component final : public TDevice_Component {
public:
    // Registers as a palette component on the owner, so StartAll reaches it and gets an exception.
    explicit Failing_Component(TComponent_Owner* owner) : TDevice_Component(owner, TComponent_Kind::Palette) {}
    void Start(TWDirectX&) override { throw std::runtime_error("palette refused"); }
    void Stop() override { ++stops; }
    int stops = 0;
};

// One device on a fake video system, logging into a temporary folder, with a depth buffer and one
// back surface.
struct Device_Fixture {
    test_support::Temp_Folder folder;
    TComponent_Owner owner;
    Fake_Video_System video;
    std::unique_ptr<TWDirectX> dx;

    Device_Fixture() {
        dx = std::make_unique<TWDirectX>(&owner, video);
        dx->Program_Folder = folder.Path().string() + "/";
        dx->DisableDirect3D = false;
        dx->UseZBuffer = true;
        dx->SetBacksurfaces(1);
        // Refuses under 9 bits or smaller than 1024 x 768: of the fake modes, 640 x 480 x 32, 1024
        // x 768 x 8 and 800 x 1024 x 32 are dropped, and the two other 1024 x 768 modes stay.
        dx->OnAcceptVideoMode = [](const TWDirectX::TVideo_Mode_Info& m, bool& accept) {
            if (m.bits < 9 || m.width < 1024 || m.height < 768) accept = false;
        };
        // Called last, after every setting and the mode filter are in place.
        dx->Loaded();
    }
};

}  // namespace

TEST(TWDirectX_Start, A_Windowed_Start_Builds_Every_Stage_And_Stop_Undoes_It) {
    Device_Fixture f;
    ASSERT_EQ(f.dx->VideoModeText(0), "Windowed");
    f.dx->StartAll();
    EXPECT_TRUE(f.dx->Active());
    // 22 is the stage a full windowed start reaches; StopAll brings it back to 0.
    EXPECT_EQ(f.dx->StartStage(), 22);
    EXPECT_TRUE(f.dx->BackSurface().Active());
    // In windowed mode the back surface and viewport take the fake window's client size of 1024 x
    // 768.
    EXPECT_EQ(f.dx->BackSurface().Width(), 1024);
    EXPECT_EQ(f.dx->Viewport(), (TD3DViewport7{0, 0, 1024, 768, 0, 1}));
    const auto& device = *f.video.device;
    const auto states = device.Calls_Of(test_support::Recording_D3D_Device::Kind::SetRenderState);
    ASSERT_EQ(states.size(), 14u);
    EXPECT_EQ(states.front()->state, TD3DRenderStateType::D3DRENDERSTATE_ALPHABLENDENABLE);
    EXPECT_EQ(states.back()->state, TD3DRenderStateType::D3DRENDERSTATE_TEXTUREPERSPECTIVE);
    EXPECT_EQ(device.material.diffuse, (TD3DColorValue{1, 1, 1, 1}));
    EXPECT_EQ(device.material.power, 40.0f);

    f.video.calls.clear();
    f.dx->StopAll();
    EXPECT_FALSE(f.dx->Active());
    EXPECT_EQ(f.dx->StartStage(), 0);
    // Teardown releases in the reverse order of creation, ending with the cooperative level.
    EXPECT_EQ(f.video.calls, (std::vector<std::string>{"Release_Device", "Release_Depth_Buffer", "Release_Render_Target",
                                                        "Release_Primary", "Restore_Display_Mode",
                                                        "Set_Normal_Cooperative_Level"}));
}

TEST(TWDirectX_Start, A_Failure_At_Each_Stage_Gives_Its_Text_And_Undoes_Exactly_What_Was_Done) {
    struct Case {
        const char* fail;
        std::function<void(Device_Fixture&)> setup;
        const char* text;
        std::vector<std::string> after;  // the calls from the failing one on
    };
    const std::vector<std::string> primary_undo = {"Release_Primary", "Restore_Display_Mode", "Set_Normal_Cooperative_Level"};
    auto with = [](std::vector<std::string> head, const std::vector<std::string>& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    const Case cases[] = {
        {"Set_Cooperative_Level", nullptr, "TDirectX.StartAll - Setting DirectDraw coop level\rGeneric failure",
         {"Set_Cooperative_Level"}},
        {"Create_Primary", nullptr, "TDirectX.StartAll - Creating Primary\rGeneric failure",
         {"Create_Primary", "Restore_Display_Mode", "Set_Normal_Cooperative_Level"}},
        {"Create_Render_Target", nullptr, "TDirectX.StartAll - Create 3D surface\rGeneric failure",
         with({"Create_Render_Target"}, primary_undo)},
        {"Create_Depth_Buffer 24", [](Device_Fixture& f) { f.video.fail = "Create_Depth_Buffer"; },
         "TDirectX.StartAll - Create Z buffer\rOther W:1024 H:768",
         with({"Create_Depth_Buffer 24", "Create_Depth_Buffer 24", "Create_Depth_Buffer 16", "Release_Render_Target"},
              primary_undo)},
        {"Attach_Depth_Buffer", nullptr, "TDirectX.StartAll - Attached Z buffer)\rGeneric failure",
         with({"Attach_Depth_Buffer", "Release_Depth_Buffer", "Release_Render_Target"}, primary_undo)},
        {"Create_Device", nullptr, "TDirectX.StartAll - Create 3D Device\rGeneric failure",
         with({"Create_Device", "Release_Depth_Buffer", "Release_Render_Target"}, primary_undo)},
        {"Create_Device", [](Device_Fixture& f) { f.dx->DisableDirectSound = false; },
         "TDirectX.StartAll - No COM for DirectSound\r",
         with({"Create_Device", "Release_Device", "Release_Depth_Buffer", "Release_Render_Target"}, primary_undo)},
        {"Create_Device", [](Device_Fixture& f) { f.dx->DisableDirectInput = false; },
         "TDirectX.StartAll - No COM for DirectInput\r",
         with({"Create_Device", "Release_Device", "Release_Depth_Buffer", "Release_Render_Target"}, primary_undo)},
        {"Set_Cooperative_Level", [](Device_Fixture& f) { f.video.has_3d = false; f.dx->SelectDriver(0); f.dx->GetCOM(); },
         "TDirectX.StartAll - No COM for Direct3D\r", with({"Set_Cooperative_Level", "Create_Primary"}, primary_undo)},
    };
    for (const auto& c : cases) {
        Device_Fixture f;
        if (c.setup) c.setup(f);
        // A setup that already chose a failing step keeps its own choice.
        if (f.video.fail.empty()) f.video.fail = c.fail;
        // The cases that fail after a successful step name it only to find the calls.
        if (std::string(c.text).find("No COM") != std::string::npos) f.video.fail.clear();
        try {
            f.dx->StartAll();
            ADD_FAILURE() << c.text << ": started";
        } catch (const EDevice_Error& e) {
            // The thrown text and LastError must agree, including the carriage return between
            // stage and cause.
            EXPECT_EQ(std::string(e.what()), c.text);
        }
        EXPECT_EQ(f.dx->LastError(), c.text);
        EXPECT_FALSE(f.dx->Active());
        EXPECT_EQ(f.dx->StartStage(), 0);
        // For example, a failed Create_Device shows the depth buffer, render target and primary
        // released in turn, and no Release_Device because no device was made.
        EXPECT_EQ(f.video.Calls_From(c.fail), c.after) << c.text;
    }
}

TEST(TWDirectX_Start, A_Component_That_Fails_Ends_The_Start_With_The_Components_Text) {
    Device_Fixture f;
    Failing_Component failing(&f.owner);
    // The component's own message is replaced by a generic text for the whole start.
    EXPECT_THROW(f.dx->StartAll(), EDevice_Error);
    EXPECT_EQ(f.dx->LastError(), "TDirectX.StartAll - Failed to start other component");
    EXPECT_EQ(f.video.device, nullptr);
}

TEST(TWDirectX_Start, Another_Depth_Format_Is_Taken_When_The_Selected_One_Fails) {
    Device_Fixture f;
    // Refusing only 24/8 makes the start fall back to the second enumerated format, 16/0, which
    // shows as selection 1.
    f.video.refused_depths = {{24, 8}};
    f.dx->StartAll();
    EXPECT_TRUE(f.dx->Active());
    EXPECT_EQ(f.dx->SelectedZBuffer(), 1);
}

TEST(TWDirectX_Start, Starting_Again_While_Active_Changes_Nothing_And_Full_Screen_Sets_The_Mode) {
    Device_Fixture f;
    int before = 0;
    f.dx->OnBeforeStart = [&] { ++before; };
    f.dx->StartAll();
    const auto calls = f.video.calls.size();
    f.dx->StartAll();
    // The hook runs on every StartAll, even one that finds the device already active and does
    // nothing else.
    EXPECT_EQ(before, 2);
    EXPECT_EQ(f.video.calls.size(), calls);
    f.dx->StopAll();

    f.video.calls.clear();
    // Index 2 is the 32-bit mode, because the list starts with Windowed at 0.
    f.dx->SelectVideoMode(2);  // 1024 x 768 x 32
    ASSERT_TRUE(f.dx->IsFullScreen());
    f.dx->StartAll();
    EXPECT_TRUE(f.dx->Active());
    EXPECT_NE(std::find(f.video.calls.begin(), f.video.calls.end(), "Set_Display_Mode"), f.video.calls.end());
    EXPECT_TRUE(f.dx->BackSurface().Active());
}

TEST(TWDirectX_Enumeration, Modes_Are_Filtered_And_Named) {
    Device_Fixture f;
    ASSERT_EQ(f.dx->VideoModeCount(), 3);  // windowed, 1024 x 768 x 16, 1024 x 768 x 32
    EXPECT_EQ(f.dx->VideoModeText(0), "Windowed");
    EXPECT_EQ(f.dx->VideoModeText(1), "1024 x 768 x 16");
    EXPECT_EQ(f.dx->VideoModeText(2), "1024 x 768 x 32");
    // An index past the last mode gives empty text instead of failing.
    EXPECT_EQ(f.dx->VideoModeText(3), "");
    EXPECT_EQ(f.dx->DriverCount(), 1);
    EXPECT_EQ(f.dx->DriverText(0), "Primary Display Driver, fake");
    EXPECT_EQ(f.dx->D3DDeviceText(0), "Fake renderer, OpenGL 2.1");
    EXPECT_EQ(f.dx->ZBufferText(0), "Z Buffer Depth:24, Stencil Depth:8");
    f.dx->SelectZBuffer(1);
    f.dx->SelectD3DDevice(0);
    // Selecting a 3D device resets the depth-buffer choice to 0.
    EXPECT_EQ(f.dx->SelectedZBuffer(), 0);
    f.dx->SelectVideoMode(7);
    // Index 7 is past the three modes, and the selection reads 0.
    EXPECT_EQ(f.dx->SelectedVideoMode(), 0);

    f.dx->dxVideoMode = TdxVideoMode::dxvmOnlyWindowed;
    // The filter is applied again by GetVideoModes, so the new dxVideoMode setting takes effect
    // there.
    f.dx->GetVideoModes();
    EXPECT_EQ(f.dx->VideoModeCount(), 1);
    f.dx->dxVideoMode = TdxVideoMode::dxvmOnlyFullScreen;
    f.dx->GetVideoModes();
    EXPECT_EQ(f.dx->VideoModeText(0), "1024 x 768 x 16");
}

TEST(TWDirectX, A_Second_Device_Component_For_One_Owner_Is_Refused) {
    Device_Fixture f;
    std::string shown;
    Fake_Video_System other;
    TWDirectX second(&f.owner, other);
    // The first device registered on this owner keeps the place, and the second is marked refused.
    EXPECT_TRUE(second.Refused());
    EXPECT_FALSE(f.dx->Refused());
    second.StartAll();
    // A refused device never touches its video system, even on StartAll.
    EXPECT_TRUE(other.calls.empty());
}

TEST(TWDirectX, Backsurfaces_Accepts_Only_0_To_3) {
    Device_Fixture f;
    f.dx->SetBacksurfaces(2);
    f.dx->SetBacksurfaces(4);
    f.dx->SetBacksurfaces(-1);
    // 4 and -1 are ignored, so the last accepted value, 2, stays.
    EXPECT_EQ(f.dx->Backsurfaces(), 2);
}

TEST(TWDirectX, The_Frame_Rate_Changes_At_Most_Once_A_Second_And_Survives_A_Large_Clock) {
    // The second start is beyond 2^31 ms, the most a signed 32-bit millisecond count can hold, so
    // timing must not wrap there.
    for (uint64_t start : {uint64_t(0), uint64_t(1) << 33}) {  // 2^33 ms: past 24.9 days
        platform::Test_Clock clock(start);
        platform::Scoped_Clock installed(clock);
        Device_Fixture f;
        f.dx->StartAll();
        int32_t rate = -1;
        // Nineteen frames 50 ms apart cover 950 ms, under the one-second window, so the rate stays
        // at its starting 0.
        for (int i = 0; i < 19; ++i) {
            clock.Advance(50);
            rate = f.dx->FrameRate();
        }
        EXPECT_EQ(rate, 0);  // 950 ms: the previous value
        clock.Advance(50);
        EXPECT_EQ(f.dx->FrameRate(), 20);  // 20 frames in 1000 ms
        // 520 ms after the update the window has not ended, so the rate stays 20 while the last
        // frame's duration reads 520.
        clock.Advance(520);
        EXPECT_EQ(f.dx->FrameRate(), 20);
        EXPECT_EQ(f.dx->LastFrameDuration(), 520);
    }
}

TEST(TWDirectX, The_Log_Gets_One_Line_Per_Step_With_dxlogAll) {
    Device_Fixture f;
    f.dx->LogType = TdxLogging::dxlogAll;
    f.dx->StartAll();
    const std::string log = f.folder.Read("Log.log");
    // Each log entry is written after a leading space and ends with a newline, so these searches
    // match whole entries.
    EXPECT_NE(log.find(" TDirectX.StartAll\n"), std::string::npos);
    EXPECT_NE(log.find(" TDirectX.StartAll - All ok\n"), std::string::npos);
}
