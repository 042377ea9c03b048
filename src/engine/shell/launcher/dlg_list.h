#pragma once
// The launcher side's pick-one window: a title, a scrolling list of texts, "OK", "Cancel" and two
// scroll buttons. The caller sets it up, shows it modally and reads Result_Index (-1 when
// cancelled or closed otherwise) and Result_Text.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/shell/launcher/launcher_window.h"
#include "platform/forms/string_grid.h"

namespace engine::shell {

class TDlg_List final : public TLauncher_Window {
public:
    enum : int32_t { Button_OK = 1, Button_Cancel = 2, Button_Up = 3, Button_Down = 4 };

    // The size of its picture "Dlg_Base.bmp", kept when that cannot be had.
    static constexpr uint32_t Width = 480, Height = 384;

    // FormCreate: a picture that cannot be had is named in an error list; the window goes without it.
    TDlg_List();
    ~TDlg_List() override;

    std::string Result_Text;
    int32_t Result_Index = -1;
    std::vector<std::string> List_Items;
    std::string List_Title;

    void Setup(const std::vector<std::string>& items, const std::string& title, int32_t index);
    void Button_Action(int32_t button) override;
    void Update_Arrows();

    platform::forms::TString_Grid& dg_list() { return grid_; }
    int32_t Button_State(int32_t button) const { return buttons_.State(button); }

    void Paint() override;
    // The grid takes a press on a row; the buttons take the rest.
    void Mouse_Down(platform::forms::TMouse_Button button, platform::forms::TShift_State shift, int32_t x,
                    int32_t y) override;
    void Mouse_Wheel(platform::forms::TShift_State shift, int32_t notches, int32_t x, int32_t y) override;
    void Key_Down(uint16_t& key, platform::forms::TShift_State shift) override;

private:
    std::unique_ptr<engine::device::TWDirectDrawBasicSurface> background_, buttons_bitmap_, arrows_bitmap_;
    platform::forms::TString_Grid grid_;
};

}  // namespace engine::shell
