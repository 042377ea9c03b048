#pragma once
// What the landing dialogs share: their buttons and toggles, the message boxes they open over
// themselves, a picture loaded once from its file, and text on the back buffer.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "interface/widgets/buttons.h"
#include "interface/widgets/dialog_seam.h"

namespace engine::device {
class TWDirectDrawBasicSurface;
class TWDirectDrawSurface;
}  // namespace engine::device

namespace sites {

using TCanvas = engine::device::TWDirectDrawBasicSurface;

constexpr uint16_t Key_Escape = 27;
// Every toggle of these dialogs: ticked on frame 2, empty on frame 4 (of sheet 3).
constexpr int32_t Toggle_On_Frame = 2, Toggle_Off_Frame = 4;
// Button sheets.
constexpr uint8_t Sheet_Metal = 1, Sheet_Metal_Long = 2, Sheet_Arrows = 3;
// The answers a message box gives: Button 2 ("OK") and Button 1 ("Close", "Cancel" or Esc).
constexpr uint8_t Answer_OK = 2, Answer_Close = 1;
// Message box modes.
constexpr uint8_t Mode_Close = 1, Mode_Cancel_OK = 2;

// A visible child button of Dialog with a caption, on frame 0 of Sheet.
std::unique_ptr<TDC_Text_Button> Make_Text_Button(TDisplay_Class& dialog, const std::string& caption, uint8_t sheet,
                                                  TClick_Event click);
// A visible child picture button of Dialog on Frame of Sheet.
std::unique_ptr<TDC_Button> Make_Image_Button(TDisplay_Class& dialog, uint8_t sheet, int32_t frame,
                                              TClick_Event click);
// A visible child toggle of Dialog on the arrow sheet, off.
std::unique_ptr<TDC_Button_Toggle> Make_Toggle(TDisplay_Class& dialog, TClick_Event click);

// A message box over Dialog under Name: centred, modal, shown and added as its child. Its answer
// is Answer_OK or Answer_Close (Message_Answer).
TDialog_Ptr Open_Message(TDisplay_Class& dialog, const std::string& name, const std::string& title,
                         const std::string& text, uint8_t mode);
// Takes the box out of Dialog's children, frees it and gives its answer; Answer_Close without one.
uint8_t Close_Message(TDisplay_Class& dialog, TDialog_Ptr& box);

// The back buffer of Dialog's device; none without a device.
TCanvas* Dialog_Canvas(TDisplay_Class& dialog);
// Text in a font type, in that type's colour.
void Draw_Text(TCanvas& canvas, int32_t font_type, int32_t x, int32_t y, std::string_view text);

// The player's credits; 0 without a character.
int32_t Player_Credits();
// The live campaign's current system name; empty without one.
std::string Current_System_Name();

// A picture of its own file, drawn with the colour key RGB(255, 0, 255). It is read when a file
// other than the one it holds is asked for, never again for the same one. Without a device it
// only remembers the file asked for.
class TKeyed_Picture {
public:
    TKeyed_Picture();
    ~TKeyed_Picture();
    TKeyed_Picture(TKeyed_Picture&&) noexcept;
    TKeyed_Picture& operator=(TKeyed_Picture&&) noexcept;

    // File is a full path; an empty one frees the picture.
    void Load(TDisplay_Class& dialog, const std::string& file);
    // The portrait of that name ("Images\Portraits\"); the path is looked up only when the name
    // changes.
    void Load_Portrait(TDisplay_Class& dialog, const std::string& name);
    void Free();
    // A picture that could not be read is not loaded, but its file is remembered.
    bool Loaded() const;
    const std::string& File() const { return file_; }
    // The times a file was read.
    int32_t Reads() const { return reads_; }
    int32_t Width() const;
    int32_t Height() const;
    void Draw(TCanvas& canvas, int32_t x, int32_t y) const;

private:
    std::unique_ptr<engine::device::TWDirectDrawSurface> surface_;
    std::string file_;
    std::string portrait_;
    int32_t reads_ = 0;
};

}  // namespace sites
