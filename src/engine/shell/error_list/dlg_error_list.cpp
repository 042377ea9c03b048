/*
 * Draws the error-list dialog itself. Paint rebuilds the whole picture each time from the frame,
 * caption bar, close box, header, memo and Close button, using the classic_look helpers. The input
 * handlers update the memo, the focus flag and the last mouse position, and call Invalidate when
 * what is shown changes. Button presses are read back from the base window's buttons_, and
 * Button_Action turns a button number into closing. Header and memo text are drawn onto surfaces
 * sized to their areas, then blitted into the picture.
 */
#include "engine/shell/error_list/dlg_error_list.h"

#include "engine/shell/error_list/classic_look.h"
#include "platform/forms/text_wrap.h"
#include "platform/video/font.h"
#include "platform/video/font_table.h"

namespace engine::shell {

namespace {

using platform::forms::TScroll_Bar;
using TPart = TScroll_Bar::TPart;

constexpr int32_t Dialog_Point_Size = 8;
// Client_Rect already includes the left frame and the caption, so only the right and bottom frame
// are added: 325 + 3 = 328 wide and 431 + 3 = 434 high.
constexpr int32_t Picture_Width = TDlg_Error_List::Client_Rect.right + TDlg_Error_List::Frame;
constexpr int32_t Picture_Height = TDlg_Error_List::Client_Rect.bottom + TDlg_Error_List::Frame;
// Covers the frame's inner width, 3 to 325, and rows 3 to 21, one less than Caption_Height.
constexpr TRect Caption_Rect{TDlg_Error_List::Frame, TDlg_Error_List::Frame, Picture_Width - TDlg_Error_List::Frame,
                             TDlg_Error_List::Frame + TDlg_Error_List::Caption_Height - 1};
// A 16 x 14 box, 2 pixels in from the caption's right and top: 307 to 323 across, 5 to 19 down.
constexpr TRect Close_Box_Rect{Caption_Rect.right - 2 - 16, Caption_Rect.top + 2, Caption_Rect.right - 2,
                               Caption_Rect.top + 2 + 14};

// Half-open test: right and bottom are outside.
bool Inside(const TRect& r, int32_t x, int32_t y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

}  // namespace

platform::video::TFont* TDlg_Error_List::Dialog_Font() {
    return platform::video::Find_Font(platform::video::System_Face_Name, Dialog_Point_Size,
                                      platform::video::Font_Regular);
}

TDlg_Error_List::TDlg_Error_List()
    : TLauncher_Window({Close_Rect, Close_Box_Rect}),
      font_(Dialog_Font()),
      bold_font_(platform::video::Find_Font(platform::video::System_Face_Name, Dialog_Point_Size,
                                            platform::video::Font_Bold)) {
    Caption = "Errors";
    // The client size is the whole picture, because the form draws its own frame and caption.
    Set_Client_Size(uint32_t(Picture_Width), uint32_t(Picture_Height));
    memo_.Set_Font(font_);
    memo_.Set_Bounds(Memo_Rect);
    header_picture_ = std::make_unique<platform::video::TMemory_Surface>(uint32_t(Header_Rect.Width()),
                                                                        uint32_t(Header_Rect.Height()));
    // Text_Rect is read after Set_Bounds so the memo surface matches the memo's final inner area.
    const TRect text = memo_.Text_Rect();
    memo_picture_ =
        std::make_unique<platform::video::TMemory_Surface>(uint32_t(text.Width()), uint32_t(text.Height()));
}

TDlg_Error_List::~TDlg_Error_List() = default;

void TDlg_Error_List::Fill_List(const std::string& header, const std::vector<std::string>& lines) {
    header_ = header;
    header_rows_.clear();
    // Without a font, the header becomes one unwrapped row.
    if (font_) platform::forms::Wrap_Text(*font_, header_, Header_Rect.Width(), header_rows_);
    else header_rows_.push_back(header_);
    memo_.Set_Lines(lines);
    Invalidate();
}

void TDlg_Error_List::Button_Action(int32_t button) {
    if (button == Button_Close) btn_closeClick();
    else if (button == Button_Caption_Close) Close_By_System();
}

bool TDlg_Error_List::Held_Down(int32_t button) const {
    // A button counts as held only while it is pressed and the pointer is still over it, so
    // dragging off it draws it up.
    return buttons_.State(button) == bsPressed && buttons_.Button_At(mouse_x_, mouse_y_) == button;
}

void TDlg_Error_List::Paint_Header() {
    auto& s = *header_picture_;
    s.Fill_Rect({0, 0, int32_t(s.Width()), int32_t(s.Height())}, classic::Face);
    if (font_) {
        int32_t y = 0;
        for (const std::string& row : header_rows_) {
            // Rows stop once past the surface height; the last row drawn may be partly cut off.
            if (y >= int32_t(s.Height())) break;
            s.Text_Out(0, y, row, *font_, classic::Text);
            y += font_->Height();
        }
    }
    Picture().Blt(Header_Rect, s, {0, 0, int32_t(s.Width()), int32_t(s.Height())});
}

void TDlg_Error_List::Paint_Memo() {
    auto& picture = Picture();
    // Draws the sunken bevel on the full rectangle, then fills the inside, less TMemo::Edge on
    // each side, with Window.
    classic::Sunken(picture, Memo_Rect);
    picture.Fill_Rect(classic::Shrunk(Memo_Rect, platform::forms::TMemo::Edge), classic::Window);
    auto& s = *memo_picture_;
    s.Fill_Rect({0, 0, int32_t(s.Width()), int32_t(s.Height())}, classic::Window);
    if (font_) {
        // Draws from the memo's top row, one Row_Height per row, until the rows or the surface
        // height run out.
        for (int32_t row = memo_.Top_Row(), y = 0; row < memo_.Row_Count() && y < int32_t(s.Height());
             ++row, y += memo_.Row_Height())
            s.Text_Out(0, y, memo_.Row(row), *font_, classic::Text);
    }
    picture.Blt(memo_.Text_Rect(), s, {0, 0, int32_t(s.Width()), int32_t(s.Height())});

    const TScroll_Bar& bar = memo_.Scroll_Bar();
    classic::Track(picture, bar.Bounds());
    classic::Arrow_Button(picture, bar.Part_Rect(TPart::Line_Up), true, bar.Pressed() == TPart::Line_Up,
                          bar.Enabled());
    classic::Arrow_Button(picture, bar.Part_Rect(TPart::Line_Down), false, bar.Pressed() == TPart::Line_Down,
                          bar.Enabled());
    // The thumb is drawn only when the bar gives it a non-empty rectangle.
    if (const TRect thumb = bar.Part_Rect(TPart::Thumb); !thumb.Empty()) {
        picture.Fill_Rect(thumb, classic::Face);
        classic::Raised(picture, thumb);
    }
}

void TDlg_Error_List::Paint() {
    auto& picture = Picture();
    picture.Fill_Rect({0, 0, Picture_Width, Picture_Height}, classic::Face);
    classic::Window_Frame(picture, {0, 0, Picture_Width, Picture_Height});
    // Falls back to the regular font when no bold face was found.
    classic::Caption_Bar(picture, Caption_Rect, bold_font_ ? bold_font_ : font_, Caption);
    classic::Close_Box(picture, Close_Box_Rect, Held_Down(Button_Caption_Close));
    Paint_Header();
    Paint_Memo();
    // The "&" makes C the underlined key, matching the Alt+C handling in Key_Down.
    classic::Push_Button(picture, Close_Rect, font_, "&Close", Held_Down(Button_Close), close_focused_);
}

void TDlg_Error_List::Mouse_Move(platform::forms::TShift_State shift, int32_t x, int32_t y) {
    // Compares the held look before and after the base window handles the move, and repaints only
    // if it changed.
    const bool was_down = Held_Down(Button_Close) || Held_Down(Button_Caption_Close);
    mouse_x_ = x, mouse_y_ = y;
    if (memo_.Mouse_Move(x, y)) Invalidate();
    TLauncher_Window::Mouse_Move(shift, x, y);
    if (was_down != (Held_Down(Button_Close) || Held_Down(Button_Caption_Close))) Invalidate();
}

void TDlg_Error_List::Mouse_Down(platform::forms::TMouse_Button button, platform::forms::TShift_State shift,
                                 int32_t x, int32_t y) {
    mouse_x_ = x, mouse_y_ = y;
    if (button != platform::forms::TMouse_Button::mbLeft) return;
    // A left press the memo takes, or any press inside Memo_Rect, moves the focus to the memo and
    // is not passed to the base window.
    if (memo_.Mouse_Down(x, y) || Inside(Memo_Rect, x, y)) {
        close_focused_ = false;
        Invalidate();
        return;
    }
    TLauncher_Window::Mouse_Down(button, shift, x, y);
    // Focus moves to Close only when the base window marks Close as pressed.
    if (buttons_.State(Button_Close) == bsPressed) close_focused_ = true;
}

void TDlg_Error_List::Mouse_Up(platform::forms::TMouse_Button button, platform::forms::TShift_State shift, int32_t x,
                               int32_t y) {
    mouse_x_ = x, mouse_y_ = y;
    if (button != platform::forms::TMouse_Button::mbLeft) return;
    // Releases go to the memo first, so a scroll-bar drag ends before the base window sees the
    // release.
    if (memo_.Mouse_Up()) Invalidate();
    TLauncher_Window::Mouse_Up(button, shift, x, y);
}

void TDlg_Error_List::Mouse_Wheel(platform::forms::TShift_State, int32_t notches, int32_t, int32_t) {
    memo_.Mouse_Wheel(notches);
    // Repaints on every wheel turn, whether or not the memo scrolled.
    Invalidate();
}

void TDlg_Error_List::Key_Down(uint16_t& key, platform::forms::TShift_State shift) {
    using namespace platform::forms;
    const bool alt = (shift & ssAlt) != 0, ctrl = (shift & ssCtrl) != 0;
    // Esc and Alt+C close from anywhere, but Ctrl blocks Alt+C. Enter, Space and a plain C close
    // only while Close has the focus.
    if (key == VK_ESCAPE || (key == 'C' && alt && !ctrl) ||
        (close_focused_ && !alt && !ctrl && (key == VK_RETURN || key == VK_SPACE || key == 'C'))) {
        btn_closeClick();
        return;
    }
    // Tab toggles the focus, since Close and the memo are the only two focus targets.
    if (key == VK_TAB) {
        close_focused_ = !close_focused_;
        Invalidate();
        return;
    }
    // Any other key goes to the memo, which reports whether it changed anything to redraw.
    if (memo_.Key_Down(key)) Invalidate();
}

}  // namespace engine::shell
