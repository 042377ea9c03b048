/*
 * Supplies the shared drawing pieces for game dialogs. TDialog_Picture builds a sheet from an
 * image path and copies or stretches it onto the back surface, doing nothing when nothing was
 * loaded. TGame_Dialog plays open and close sounds, draws its background at f_left and f_top, and
 * creates buttons and toggles wired to click handlers. The free helpers write text in several
 * styles, read a number from a prefixed name, test key bindings and report the screen size.
 */
#include "interface/dialogs/game_dialog.h"

#include <utility>

#include "engine/device/basic_surface.h"
#include "engine/device/surface_components.h"
#include "engine/device/wdirectx.h"
#include "engine/render/display_object.h"
#include "engine/render/fonts.h"
#include "engine/render/sheet_copy.h"
#include "engine/shell/frm_main.h"
#include "foundation/game_singletons.h"
#include "foundation/machine_options.h"
#include "foundation/path_settings.h"
#include "foundation/services/sound_services.h"
#include "interface/widgets/widget_display.h"
#include "platform/sys/text.h"

using engine::device::TWDirectDrawSurface;

// ---- TDialog_Picture ----

TDialog_Picture::TDialog_Picture(const std::string& path, const char* name) {
    TDisplay_Object* display = Widget_Display();
    // With no display or an empty path, the picture stays empty: Loaded is false, Width and Height
    // give 0, and drawing does nothing.
    if (!display || path.empty()) return;
    surface_ = display->Build_Sheet(path, name);
    // The back surface is captured at build time, and every later draw goes to that surface.
    back_ = &display->Direct_X.BackSurface();
}

TDialog_Picture::TDialog_Picture() = default;
TDialog_Picture::~TDialog_Picture() = default;
TDialog_Picture::TDialog_Picture(TDialog_Picture&&) noexcept = default;
TDialog_Picture& TDialog_Picture::operator=(TDialog_Picture&&) noexcept = default;

// Active is checked on every call, so a sheet that is no longer active counts as not loaded.
bool TDialog_Picture::Loaded() const { return surface_ && surface_->Active(); }
int32_t TDialog_Picture::Width() const { return Loaded() ? surface_->Width : 0; }
int32_t TDialog_Picture::Height() const { return Loaded() ? surface_->Height : 0; }

void TDialog_Picture::Draw(int32_t x, int32_t y) const {
    if (Loaded()) Copy_Whole_Sheet(*back_, x, y, surface_.get());
}

void TDialog_Picture::Stretch(int32_t left, int32_t top, int32_t right, int32_t bottom) const {
    // The whole source sheet is stretched to fill the given rectangle.
    if (Loaded())
        Stretch_Sheet_Cell(*back_, {left, top, right, bottom}, surface_.get(),
                           {0, 0, surface_->Width, surface_->Height});
}

// ---- TGame_Dialog ----

TGame_Dialog::TGame_Dialog(TWDirectX* directx, TFrm_Main* owner, int32_t width, int32_t height, bool sounds)
    : TDisplay_Class(directx, owner), dialog_width_(width), dialog_height_(height), sounds_(sounds) {
    // The sounds flag covers both the open sound here and the close sound in the destructor.
    if (sounds_) Play_UI_Sound("Window Opened");
}

TGame_Dialog::~TGame_Dialog() {
    if (sounds_) Play_UI_Sound("Window Closed");
}

// Drawing is skipped when the background failed to load.
void TGame_Dialog::Draw_2D() { f_background.Draw(f_left, f_top); }

void TGame_Dialog::Load_Background(const std::string& path, const char* name) {
    // Assigning a new picture replaces any previously loaded background.
    f_background = Load_Picture(path, name);
}

TDialog_Picture TGame_Dialog::Load_Picture(const std::string& path, const char* name) const {
    return TDialog_Picture(path, name);
}

// Gives nullptr when the dialog has no DirectX object.
TCanvas* TGame_Dialog::Canvas() const { return f_directx ? &f_directx->BackSurface() : nullptr; }

std::unique_ptr<TDC_Text_Button> TGame_Dialog::Make_Text_Button(uint8_t kind, const std::string& caption,
                                                                TClick_Event click) {
    auto button = std::make_unique<TDC_Text_Button>(f_directx, f_owner);
    button->Set_Image(kind);
    button->Set_Frame(0);
    button->Set_Caption(caption);
    button->OnClick = std::move(click);
    return Adopt(std::move(button));
}

std::unique_ptr<TDC_Button> TGame_Dialog::Make_Button(uint8_t kind, int32_t frame, TClick_Event click) {
    auto button = std::make_unique<TDC_Button>(f_directx, f_owner);
    button->Set_Image(kind);
    button->Set_Frame(frame);
    button->OnClick = std::move(click);
    return Adopt(std::move(button));
}

std::unique_ptr<TDC_Button_Toggle> TGame_Dialog::Make_Toggle(bool on, TClick_Event click) {
    auto toggle = std::make_unique<TDC_Button_Toggle>(f_directx, f_owner);
    toggle->Set_Image(3);
    toggle->Set_Frames(2, 4);
    toggle->Set_On(on);
    toggle->OnClick = std::move(click);
    return Adopt(std::move(toggle));
}

// ---- Helpers ----

std::string Setting_Path(std::string (TPath_Settings::*getter)() const) {
    // With no Path_Settings the result is an empty string, which TDialog_Picture treats as nothing
    // to load.
    return Path_Settings ? (Path_Settings->*getter)() : std::string();
}

void Write_Text(TCanvas& canvas, int32_t font_type, int32_t x, int32_t y, std::string_view text) {
    Set_Font_Type(canvas, font_type);
    Text_Out(canvas, x, y, text);
}

void Write_Text_Within(TCanvas& canvas, int32_t font_type, int32_t x, int32_t y, int32_t width, std::string_view text) {
    Set_Font_Type(canvas, font_type);
    // Only the part of the text that Fitting_Start keeps for the given width is drawn.
    Text_Out(canvas, x, y, Fitting_Start(canvas, text, width));
}

void Write_Centred(TCanvas& canvas, int32_t font_type, int32_t x, int32_t y, std::string_view text) {
    Set_Font_Type(canvas, font_type);
    // Centred on x: text 80 pixels wide at x = 400 starts at 360.
    Text_Out(canvas, x - Text_Width(canvas, text) / 2, y, text);
}

void Write_Outlined(TCanvas& canvas, int32_t font_type, int32_t x, int32_t y, std::string_view text) {
    Set_Font_Type(canvas, font_type);
    Set_Font_Color(canvas, TDisplay_Object::Make_RGB(0, 0, 0));
    // Four black copies at the diagonal offsets form the outline, and the white copy drawn last
    // sits on top of them.
    for (const auto& [dx, dy] : {std::pair{-1, -1}, {1, 1}, {-1, 1}, {1, -1}}) Text_Out(canvas, x + dx, y + dy, text);
    Set_Font_Color(canvas, TDisplay_Object::Color_White());
    Text_Out(canvas, x, y, text);
}

int32_t Name_Number(std::string_view name, std::string_view prefix) {
    // The name must start with the prefix and be longer than it: "Ship12" with prefix "Ship" gives
    // 12, while "Ship" or a non-numeric tail gives 0.
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return 0;
    return platform::Parse_Int32(name.substr(prefix.size())).value_or(0);
}

bool Key_Is_Bound_To(uint16_t key, TShift_State shift, int32_t command) {
    // Gives false when there are no machine options or the command is outside
    // 1..Key_Binding_Count.
    if (!Machine_Options || command < 1 || command > TMachine_Options::Key_Binding_Count) return false;
    // Ctrl adds 1000 to the key code, so key 65 with Ctrl must match a stored 1065.
    const int32_t code = int32_t(key) + ((shift & platform::forms::ssCtrl) ? 1000 : 0);
    return Machine_Options->Key_Bindings[static_cast<size_t>(command)] == code;
}

void Dialog_Screen_Size(int32_t& width, int32_t& height) {
    // Without a widget display, the fixed game size is used instead.
    if (Widget_Display()) {
        Widget_Screen_Size(width, height);
    } else {
        width = int32_t(engine::shell::TFrm_Main::Game_Width);
        height = int32_t(engine::shell::TFrm_Main::Game_Height);
    }
}
