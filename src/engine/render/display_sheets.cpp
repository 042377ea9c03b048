// The UI image sheets every HUD element, button and dialog ornament is cut from.
#include <array>

#include "engine/device/basic_surface.h"
#include "engine/device/surface_components.h"
#include "engine/render/display_object.h"
#include "engine/render/render_settings.h"
#include "foundation/game_log.h"
#include "foundation/missing_files.h"
#include "foundation/path_settings.h"
#include "platform/sys/text.h"

namespace {

using TSheet_Member = TDisplay_Object::TSurface_Ptr TDisplay_Object::*;
using TSheet_Path = std::string (TPath_Settings::*)() const;

// Ties each sheet's surface member in TDisplay_Object to the TPath_Settings getter for its file
// and to the name given to the surface and written to the log.
struct TSheet {
    TSheet_Member Member;
    TSheet_Path Path;
    const char* Name;
};

// In building order.
const std::array<TSheet, 11> Sheets{{
    {&TDisplay_Object::f_src_ui_overlay, &TPath_Settings::Get_ControlWin_Bmp, "f_src_ui_overlay"},
    {&TDisplay_Object::f_srf_display_static, &TPath_Settings::Get_DisplayStatic_Bmp, "f_srf_display_static"},
    {&TDisplay_Object::f_srf_report_win, &TPath_Settings::Get_ReportWin_Bmp, "f_srf_report_win"},
    {&TDisplay_Object::f_srf_buttons_metal, &TPath_Settings::Get_ButtonsMetal_Bmp, "f_srf_buttons_metal"},
    {&TDisplay_Object::f_srf_buttons_metal_long, &TPath_Settings::Get_ButtonsMetalLong_Bmp,
     "f_srf_buttons_metal_long"},
    {&TDisplay_Object::f_srf_buttons_metal_arrows, &TPath_Settings::Get_ButtonsArrow_Bmp,
     "f_srf_buttons_metal_arrows"},
    {&TDisplay_Object::f_srf_buttons_metal_icons, &TPath_Settings::Get_ButtonsBigIcon_Bmp,
     "f_srf_buttons_metal_icons"},
    {&TDisplay_Object::f_srf_misc_backgrounds, &TPath_Settings::Get_MiscBackgrounds_Bmp, "f_srf_misc_backgrounds"},
    {&TDisplay_Object::f_srf_components, &TPath_Settings::Get_Components_Bmp, "f_srf_components"},
    {&TDisplay_Object::f_srf_comp_inv_boxes, &TPath_Settings::Get_ComponentBoxes_Bmp, "f_srf_comp_inv_boxes"},
    {&TDisplay_Object::f_srf_fighter_control, &TPath_Settings::Get_FighterControl_Bmp, "f_srf_fighter_control"},
}};

// Set as the colour key of every sheet built here.
constexpr uint32_t Colour_Key = 0xFF00FF;  // RGB(255, 0, 255)

// Falls back to an empty path when Path_Settings is null.
std::string Sheet_Path(const TSheet& sheet) { return Path_Settings ? (Path_Settings->*sheet.Path)() : std::string(); }

const char* Flag(bool on) { return on ? "TRUE" : "FALSE"; }

// Text for the log; an enumerator not listed here gives an empty string.
const char* Dimension_Text(engine::device::TddSurfaceDimension d) {
    using engine::device::TddSurfaceDimension;
    switch (d) {
        case TddSurfaceDimension::sdFromFile: return "FromFile";
        case TddSurfaceDimension::sdFromScreen: return "FromScreen";
        case TddSurfaceDimension::sdExact: return "Exact";
        case TddSurfaceDimension::sdFromWindow: return "FromWindow";
    }
    return "";
}

// Every line goes to Write_Log at level 7, with the label and value joined.
void Log_Line(const std::string& label, const std::string& value) { Write_Log(7, label + value); }

}  // namespace

// Always returns a surface, active or not. A failed load is noted as a missing file under the
// requested path, and the surface's settings are logged either way.
TDisplay_Object::TSurface_Ptr TDisplay_Object::Build_Sheet(const std::string& path, const char* name) {
    auto sheet = std::make_unique<TWDirectDrawSurface>(Owner);
    sheet->UseFile = true;
    sheet->Image = path;
    sheet->SurfaceDimension = engine::device::TddSurfaceDimension::sdFromFile;
    sheet->SetColorKey(Colour_Key);
    sheet->Name = name;
    sheet->MustUseSystemMemory = render::Video_Memory_Usage();
    sheet->Start(Direct_X);  // an image that cannot be had leaves it inactive
    if (!sheet->Active()) Note_Missing_File(path, "picture");
    Log_Surface_Info(*sheet);
    return sheet;
}

// A 256 by 256 surface of exact size, with no file, no colour key and no log entry.
TDisplay_Object::TSurface_Ptr TDisplay_Object::Build_Scratch_Surface() {
    auto scratch = std::make_unique<TWDirectDrawSurface>(Owner);
    scratch->UseFile = false;
    scratch->SurfaceDimension = engine::device::TddSurfaceDimension::sdExact;
    scratch->Width = 256;
    scratch->Height = 256;
    scratch->MustUseSystemMemory = render::Video_Memory_Usage();
    scratch->Start(Direct_X);
    return scratch;
}

void TDisplay_Object::Load_UI_Sheets() {
    // Builds the sheets in array order, replacing whatever each member held, and builds the
    // scratch surface last.
    for (const TSheet& sheet : Sheets) this->*sheet.Member = Build_Sheet(Sheet_Path(sheet), sheet.Name);
    Scratch_Surface = Build_Scratch_Surface();
}

void TDisplay_Object::Reload_Bitmaps_For_Campaign() {
    for (const TSheet& sheet : Sheets) {
        const std::string path = Sheet_Path(sheet);
        TSurface_Ptr& surface = this->*sheet.Member;
        // A sheet loaded from another place (the previous campaign's copy) is rebuilt too.
        const bool moved = !surface || surface->Image != path;
        // An unchanged path is still rebuilt when its lower-cased form contains "campaigns". For
        // example, a path with a Campaigns folder in it is rebuilt even when it matches the loaded
        // image, while every other unchanged sheet is kept as loaded.
        if (!moved && platform::Lower_Case(path).find("campaigns") == std::string::npos) continue;
        // Reset before building, so the old surface is released before its replacement is created.
        surface.reset();
        surface = Build_Sheet(path, sheet.Name);
    }
}

void TDisplay_Object::Free_UI_Sheets() {
    // f_src_ui_overlay is skipped in both passes and outlives this call. Every other sheet, and
    // then the scratch surface, is stopped before any of them is destroyed.
    for (const TSheet& sheet : Sheets)
        if (sheet.Member != &TDisplay_Object::f_src_ui_overlay && this->*sheet.Member) (this->*sheet.Member)->Stop();
    if (Scratch_Surface) Scratch_Surface->Stop();
    for (const TSheet& sheet : Sheets)
        if (sheet.Member != &TDisplay_Object::f_src_ui_overlay) (this->*sheet.Member).reset();
    Scratch_Surface.reset();
}

// Writes the wrapper's settings first, then the basic surface's format and masks when DDBS returns
// one.
void TDisplay_Object::Log_Surface_Info(const TWDirectDrawSurface& s) const {
    Log_Line("-----------------------------------", "");
    Log_Line("Name:                    ", s.Name);
    Log_Line("Active:                  ", Flag(s.Active()));
    Log_Line("Width:                   ", std::to_string(s.Width));
    Log_Line("Height:                  ", std::to_string(s.Height));
    Log_Line("Bits:                    ", std::to_string(s.Bits));
    Log_Line("Image:                   ", s.Image);
    Log_Line("UseFile:                 ", Flag(s.UseFile));
    Log_Line("SurfaceDimension:        ", Dimension_Text(s.SurfaceDimension));
    Log_Line("MustUseSystemMemory:     ", Flag(s.MustUseSystemMemory));
    Log_Line("MustUseVideoMemory:      ", Flag(s.MustUseVideoMemory));
    Log_Line("ColorKey:                ", std::to_string(s.ColorKey()));
    Log_Line("AutoStart:               ", Flag(s.AutoStart));
    Log_Line("IgnoreDuplicateTextures: ", Flag(s.IgnoreDuplicateTextures));
    Log_Line("DDBS ------", "");
    if (const engine::device::TWDirectDrawBasicSurface* b = s.DDBS()) {
        Log_Line("DimensionAsText:         ", b->FormatText());
        Log_Line("MaskAsText:              ", b->MaskText());
        Log_Line("Width:                   ", std::to_string(b->Width()));
        Log_Line("Height:                  ", std::to_string(b->Height()));
        Log_Line("Bits:                    ", std::to_string(b->Bits()));
        Log_Line("Active:                  ", Flag(b->Active()));
        Log_Line("HasAlpha:                ", Flag(b->HasAlpha()));
        Log_Line("RedMask:                 ", std::to_string(b->RedMask()));
        Log_Line("GreenMask:               ", std::to_string(b->GreenMask()));
        Log_Line("BlueMask:                ", std::to_string(b->BlueMask()));
        Log_Line("AlphaMask:               ", std::to_string(b->AlphaMask()));
        Log_Line("SurfaceDesc ------", "");
        // These two values are fixed text, not read from the surface.
        Log_Line("dwSize:                  ", "124");
        Log_Line("dwFlags:                 ", "4103");  // caps, height, width, pixel format
        Log_Line("dwHeight:                ", std::to_string(b->Height()));
        Log_Line("dwWidth:                 ", std::to_string(b->Width()));
    }
}
