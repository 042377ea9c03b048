#pragma once
// The error-list window: every fault of a data file at once. A header label above a scrolling,
// read-only text box of the lines, and "Close"; the caption "Errors" with its close box. The
// form draws its own frame and caption, in the system's dialog font (8-point sans serif), and is
// closed by "Close" (Alt+C), Esc, the close box, or the system's close.
//
// The components lie in the client area (322 x 409) as the form was laid out; the picture adds
// the frame and the caption bar around it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/shell/launcher/launcher_window.h"
#include "platform/forms/memo.h"

namespace platform::video {
class TFont;
}

namespace engine::shell {

class TDlg_Error_List final : public TLauncher_Window {
public:
    enum : int32_t { Button_Close = 1, Button_Caption_Close = 2 };
    static constexpr int32_t Client_Width = 322, Client_Height = 409;
    // The frame around the client area and the caption bar above it.
    static constexpr int32_t Frame = 3, Caption_Height = 19;
    static constexpr TRect Client_Rect{Frame, Frame + Caption_Height, Frame + Client_Width,
                                       Frame + Caption_Height + Client_Height};
    // In the picture.
    static constexpr TRect Header_Rect{Client_Rect.left + 4, Client_Rect.top + 4, Client_Rect.left + 4 + 313,
                                       Client_Rect.top + 4 + 49};
    static constexpr TRect Memo_Rect{Client_Rect.left + 4, Client_Rect.top + 56, Client_Rect.left + 4 + 313,
                                     Client_Rect.top + 56 + 301};
    static constexpr TRect Close_Rect{Client_Rect.left + 96, Client_Rect.top + 364, Client_Rect.left + 96 + 133,
                                      Client_Rect.top + 364 + 41};

    // The dialog font: null when the system has no sans face (the form cannot be shown then).
    static platform::video::TFont* Dialog_Font();

    TDlg_Error_List();
    ~TDlg_Error_List() override;

    // The header label's text, and every line appended to the text box in order.
    void Fill_List(const std::string& header, const std::vector<std::string>& lines);
    void btn_closeClick() { Close(); }

    const std::string& lbl_header() const { return header_; }
    // The header's rows as the label wraps them (all of them; the label shows what fits).
    const std::vector<std::string>& Header_Rows() const { return header_rows_; }
    const platform::forms::TMemo& Memo() const { return memo_; }
    platform::forms::TMemo& Memo() { return memo_; }
    // Whether "Close" has the keyboard (else the text box has).
    bool Close_Focused() const { return close_focused_; }

    void Button_Action(int32_t button) override;
    void Paint() override;
    void Mouse_Move(platform::forms::TShift_State shift, int32_t x, int32_t y) override;
    void Mouse_Down(platform::forms::TMouse_Button button, platform::forms::TShift_State shift, int32_t x,
                    int32_t y) override;
    void Mouse_Up(platform::forms::TMouse_Button button, platform::forms::TShift_State shift, int32_t x,
                  int32_t y) override;
    void Mouse_Wheel(platform::forms::TShift_State shift, int32_t notches, int32_t x, int32_t y) override;
    void Key_Down(uint16_t& key, platform::forms::TShift_State shift) override;

private:
    bool Held_Down(int32_t button) const;
    void Paint_Header();
    void Paint_Memo();

    platform::video::TFont* font_;
    platform::video::TFont* bold_font_;
    std::string header_;
    std::vector<std::string> header_rows_;
    platform::forms::TMemo memo_;
    bool close_focused_ = false;
    int32_t mouse_x_ = -1, mouse_y_ = -1;
    // Text is written here first, so that what does not fit is cut off at the control's edge.
    std::unique_ptr<platform::video::TMemory_Surface> header_picture_, memo_picture_;
};

}  // namespace engine::shell
