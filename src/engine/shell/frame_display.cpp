#include "engine/shell/frame_display.h"

#include "engine/device/wdirectx.h"
#include "foundation/game_singletons.h"
#include "foundation/path_settings.h"
#include "foundation/services/display_services.h"
#include "platform/sys/paths.h"

namespace engine::shell {

using namespace engine::device;

void TFrame_Display::Reset_All_States() {
    // The display object's forced reset of its render-state cache (z-write, texture perspective,
    // alpha test, alpha blend, lighting, ambient light) goes here once the renderer is wired.
}

void TFrame_Display::Update_Ambient_Light() {
    if (Display_Object) Display_Object->Update_Ambient_Light();
}

void TFrame_Display::Draw_Cursor(int32_t x, int32_t y) {
    if (!directx_.Active() || cursor_sheet_ == Sheet_Missing) return;
    TWDirectDrawBasicSurface* sheet = directx_.GetSurfaceInterface(cursor_sheet_);
    if (!sheet) {
        // A missing sheet leaves the cursor out rather than stopping the device.
        cursor_sheet_ = Sheet_Missing;
        if (!Path_Settings || !platform::File_Exists(Path_Settings->Get_MiscBackgrounds_Bmp())) return;
        try {
            cursor_sheet_ = directx_.CreateNewSurface(Path_Settings->Get_MiscBackgrounds_Bmp(), 0, false, 0,
                                                      TdxSurfaceType::dxstImage, TddSurfaceDimension::sdFromFile,
                                                      TdxMemoryType::dxmtAuto, 0, 0xFF00FF, 0, 0, 0);
        } catch (const EDevice_Error&) {
            cursor_sheet_ = Sheet_Missing;
            return;
        }
        sheet = directx_.GetSurfaceInterface(cursor_sheet_);
        if (!sheet) return;
    }
    directx_.BackSurface().DrawRect(x, y, {42, 0, 70, 28}, *sheet);
}

}  // namespace engine::shell
