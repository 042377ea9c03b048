#pragma once
// What every in-game dialog shares: a fixed size, a background picture drawn colour-keyed at its
// corner, "Window Opened" when it is made and "Window Closed" when it is freed, and the helpers that
// build its buttons and write its texts. A dialog made without a device (the tests') loads and
// draws nothing but works otherwise.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "interface/widgets/buttons.h"

namespace engine::device {
class TWDirectDrawSurface;
class TWDirectDrawBasicSurface;
}  // namespace engine::device
using TCanvas = engine::device::TWDirectDrawBasicSurface;

// A picture loaded by the renderer as it loads its sheets (its own size, the colour key RGB(255, 0,
// 255)). One that cannot be had, or any without a renderer, draws nothing and is 0 x 0.
class TDialog_Picture {
public:
    TDialog_Picture();
    TDialog_Picture(const std::string& path, const char* name);
    ~TDialog_Picture();
    TDialog_Picture(TDialog_Picture&&) noexcept;
    TDialog_Picture& operator=(TDialog_Picture&&) noexcept;

    bool Loaded() const;
    int32_t Width() const;
    int32_t Height() const;
    // Colour-keyed onto the back buffer with its corner at (X, Y).
    void Draw(int32_t x, int32_t y) const;
    // The whole picture stretched over (Left, Top)-(Right, Bottom) of the back buffer.
    void Stretch(int32_t left, int32_t top, int32_t right, int32_t bottom) const;

private:
    TCanvas* back_ = nullptr;
    std::unique_ptr<engine::device::TWDirectDrawSurface> surface_;
};

class TGame_Dialog : public TDisplay_Class {
public:
    // Virtual-key codes the dialogs answer.
    static constexpr uint16_t Key_Enter = 13, Key_Shift = 16, Key_Ctrl = 17, Key_Escape = 27, Key_Left = 37,
                              Key_Up = 38, Key_Right = 39, Key_Down = 40, Key_Numpad_Plus = 107,
                              Key_Numpad_Minus = 109;

    // Sounds: "Window Opened" now and "Window Closed" when freed (the progress box has none).
    TGame_Dialog(TWDirectX* directx, TFrm_Main* owner, int32_t width, int32_t height, bool sounds = true);
    ~TGame_Dialog() override;

    int32_t Get_Width() override { return dialog_width_; }
    int32_t Get_Height() override { return dialog_height_; }
    // The background at the corner.
    void Draw_2D() override;

protected:
    // Path: from a path settings getter (empty without path settings).
    void Load_Background(const std::string& path, const char* name);
    TDialog_Picture Load_Picture(const std::string& path, const char* name) const;
    // The back buffer's canvas; none without a device.
    TCanvas* Canvas() const;

    // Controls of this dialog: visible and added as its children.
    std::unique_ptr<TDC_Text_Button> Make_Text_Button(uint8_t kind, const std::string& caption, TClick_Event click);
    std::unique_ptr<TDC_Button> Make_Button(uint8_t kind, int32_t frame, TClick_Event click);
    // Image kind 3, on frame 2 (ticked) and off frame 4 (empty).
    std::unique_ptr<TDC_Button_Toggle> Make_Toggle(bool on, TClick_Event click);
    template <typename T>
    std::unique_ptr<T> Adopt(std::unique_ptr<T> control) {
        control->Set_Visible(true);
        Add_Child_Control(*control);
        return control;
    }

    TDialog_Picture f_background;

private:
    int32_t dialog_width_, dialog_height_;
    bool sounds_;
};

class TPath_Settings;
// A path of the path settings, or "" without them.
std::string Setting_Path(std::string (TPath_Settings::*getter)() const);

// Text on the canvas in Font_Type at (X, Y), in the font type's own colour.
void Write_Text(TCanvas& canvas, int32_t font_type, int32_t x, int32_t y, std::string_view text);
// The same cut to the longest start of Text no wider than Width.
void Write_Text_Within(TCanvas& canvas, int32_t font_type, int32_t x, int32_t y, int32_t width, std::string_view text);
// The same centred on X: left = X - width div 2.
void Write_Centred(TCanvas& canvas, int32_t font_type, int32_t x, int32_t y, std::string_view text);
// The same in white with a one-pixel black outline (black first at the four diagonal neighbours).
void Write_Outlined(TCanvas& canvas, int32_t font_type, int32_t x, int32_t y, std::string_view text);

// N of a control named Prefix + N ("Button 3" with "Button "); 0 for any other name.
int32_t Name_Number(std::string_view name, std::string_view prefix);

// Key (with Ctrl held: 1000 + key) is the binding of control command 1..48.
bool Key_Is_Bound_To(uint16_t key, TShift_State shift, int32_t command);

// The screen's size (the display object's); 1024 x 768 without a renderer.
void Dialog_Screen_Size(int32_t& width, int32_t& height);
