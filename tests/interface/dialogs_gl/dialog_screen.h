#pragma once
// The dialogs on the GL display at 1024 x 768 under the off-screen driver, over the staged program
// folder (its generated interface art and fonts): the started device, the renderer, the fonts and
// the singletons the dialogs reach. Frame() clears, runs the 2D pass of a dialog and reads the
// back buffer.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/fonts.h"
#include "foundation/machine_options.h"
#include "foundation/path_settings.h"
#include "foundation/program_strings.h"
#include "interface/widgets/display_class.h"
#include "interface/widgets/edit_text.h"
#include "interface/widgets/list_control.h"
#include "platform/video/gl_video_system.h"
#include "support/art_manifest.h"
#include "support/fakes/fake_main_window.h"
#include "support/fakes/recording_sound.h"
#include "support/fakes/simulation_world.h"
#include "support/gl_driver.h"
#include "support/staged_game.h"
#include "support/started_renderer.h"

namespace dialogs_gl_test {

class Dialog_Screen {
public:
    Dialog_Screen() : game_(test_support::Staged_Game_Folder()), saved_exe_(Exe_Directory) {
        test_support::Keep_GL_Driver_Loaded();
        if (game_.empty()) return;
        manifest = test_support::Art_Manifest::Read(game_ / "Images" / "manifest.txt");
        Exe_Directory = game_.string() + "/";
        Install_Fonts();
        renderer.Start(owner, video, Exe_Directory);
    }
    ~Dialog_Screen() {
        renderer.Stop();
        Remove_Fonts();
        Exe_Directory = saved_exe_;
    }

    // False (with the reason) when there is no staged folder or the device did not start.
    bool Ready(std::string& why) const {
        if (game_.empty()) why = "no staged program folder";
        else if (!manifest.error.empty()) why = manifest.error;
        else if (!renderer.dx || !renderer.dx->Active()) why = "the device did not start";
        return why.empty();
    }
    engine::device::TWDirectX* DX() const { return renderer.dx.get(); }
    // The staged program folder, with its trailing separator.
    std::string Game() const { return game_.string() + "/"; }

    void Frame(TDisplay_Class& dialog) {
        renderer.dx->ClearRecViewPort(0);
        Frame_2D(dialog);
    }
    // The 2D pass over what the back buffer holds, read back.
    void Frame_2D(TDisplay_Class& dialog) {
        dialog.Draw_2D_Pass();
        uint32_t w = 0, h = 0;
        pixels.clear();
        ASSERT_TRUE(video.Read_Back_Buffer(pixels, w, h));
        ASSERT_EQ(w, 1024u);
        ASSERT_EQ(h, 768u);
    }
    uint32_t At(int32_t x, int32_t y) const { return pixels[size_t(y) * 1024 + size_t(x)] & 0xFFFFFF; }
    // The colour of a probe of the manifest; fails the test when it is not listed.
    uint32_t Probe(const std::string& path, const std::string& name) const {
        const auto* p = manifest.Probe(path, name);
        EXPECT_NE(p, nullptr) << path << " " << name;
        return p ? p->colour : 0xFFFFFFFF;
    }
    // Each row's text of a drawn list lies in the row a click on it picks: lit pixels between the
    // row's top and bottom, and none of the last drawn row's text below it.
    void Expect_Row_Texts_In_Their_Rows(const TDC_List& list) const {
        const uint32_t back = At(list.f_left + 1, list.f_top + list.f_height - 2);  // below the drawn rows
        auto lit = [&](int32_t left, int32_t top, int32_t bottom) {
            int n = 0;
            for (int32_t y = top; y <= bottom; ++y)
                for (int32_t x = left; x < left + 120; ++x) n += At(x, y) != back;
            return n;
        };
        int32_t last = 0, last_left = 0, last_bottom = 0;
        for (int32_t row = 1; row <= list.Count(); ++row) {
            int32_t left = 0, top = 0, right = 0, bottom = 0;
            if (!list.Get_Row_Rect(row, left, top, right, bottom)) break;  // past the list's end
            EXPECT_GT(lit(left, top, bottom), 10) << list.Item(row);
            last = row, last_left = left, last_bottom = bottom;
        }
        ASSERT_GT(last, 0);
        EXPECT_EQ(lit(last_left, last_bottom + 1, last_bottom + 6), 0) << list.Item(last) << " runs below its row";
    }
    const test_support::Art_Probe* Probe_Of(const std::string& path, const std::string& name) const {
        return manifest.Probe(path, name);
    }

    test_support::Art_Manifest manifest;
    TPath_Settings paths;
    TMachine_Options machine;
    test_fakes::Simulation_World world;
    test_fakes::Recording_Sound sound;
    test_fakes::Fake_Main_Window main_window;
    platform::video::TGL_Video_System video{"Kestrune Dialogs"};
    engine::device::TComponent_Owner owner;
    test_support::Started_Renderer renderer;
    std::vector<uint32_t> pixels;

private:
    std::filesystem::path game_;
    std::string saved_exe_;
    Scoped_Singleton<TPath_Settings> paths_guard_{Path_Settings, &paths};
    Scoped_Singleton<TMachine_Options> machine_guard_{Machine_Options, &machine};
    Scoped_Singleton<TSound_Services> sound_guard_{Sound_System, &sound};
    Scoped_Singleton<TMain_Window_Services> window_guard_{Frm_Main, &main_window};
};

// Types Text into Box as the keyboard gives it: capitals with shift, the space, comma and period.
inline void Type(TDC_EditText& box, std::string_view text) {
    for (const char ch : text) {
        const bool capital = ch >= 'A' && ch <= 'Z';
        uint16_t key = ch == ',' ? 188 : ch == '.' ? 190 : capital || ch == ' ' ? uint16_t(ch) : uint16_t(ch - 'a' + 'A');
        box.On_KeyDown(key, capital ? platform::forms::ssShift : 0);
    }
}

}  // namespace dialogs_gl_test
