/*
 * Prepares a throwaway program folder with placeholder UI sheets and a components picture, then
 * starts the renderer on the fake video system. The pictures are written first, then the
 * program-folder globals are pointed at that folder, and only then does the renderer start. The
 * destructor stops the renderer and puts back the program folder that was saved at construction.
 */
#include "render_fixture.h"

#include <cmath>
#include <vector>

#include "foundation/program_strings.h"
#include "support/image_bytes.h"

namespace render_test {

void Write_Picture(const test_support::Temp_Folder& folder, std::string_view file, uint32_t w, uint32_t h,
                   uint32_t colour) {
    const std::vector<uint8_t> bmp = image_bytes::Bmp24(w, h, std::vector<uint32_t>(size_t(w) * h, colour));
    folder.Write(file, std::string(bmp.begin(), bmp.end()));
}

// saved_exe_ takes the global's value in the initializer, before the body overwrites it; the
// destructor restores it from here.
Render_Fixture::Render_Fixture() : saved_exe_(Exe_Directory) {
    for (const char* sheet : {"ControlWin", "DisplayStatic", "ReportWin", "ButtonsMetal", "ButtonsMetalLong",
                              "ButtonsArrow", "ButtonsBigIcon", "MiscBackgrounds", "ComponentBoxes", "FighterControl"})
        Write_Picture(folder, std::string("Images/UI/") + sheet + ".bmp", 32, 16, 0x404040);
    // This writes ControlWin a second time and replaces the 32 x 16 placeholder from the loop, so
    // the overlay sheet is 600 x 150.
    Write_Picture(folder, "Images/UI/ControlWin.bmp", 600, 150, 0x404040);
    Write_Picture(folder, "Images/Components/Components.bmp", 400, 40, 0x808080);
    // The trailing slash lets Game_Path append a relative name directly to the folder.
    Exe_Directory_Now = folder.Path().string() + "/";
    Exe_Directory = Exe_Directory_Now;
    // Start comes last so it sees the pictures and the folder path; the sheet tests find the
    // sheets already built once the fixture exists.
    renderer.Start(owner, video, Exe_Directory_Now);
}

void Render_Fixture::Look(const TD3DVector& eye, const TD3DVector& at, const TD3DVector& up) {
    dx->SetViewTransform(eye, at, up);
    dx->SetProjectionTransform(float(M_PI / 3), 1.0f, float(machine.Back_Clipping_Plane));
    display->Set_View(eye, at, up);
}

Render_Fixture::~Render_Fixture() {
    renderer.Stop();
    // Only Exe_Directory is put back; Exe_Directory_Now is a member and goes away with the
    // fixture.
    Exe_Directory = saved_exe_;
}

}  // namespace render_test
