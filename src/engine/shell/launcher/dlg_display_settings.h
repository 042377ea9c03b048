#pragma once
// The launcher's "Setup" window: eight rows of the machine's display choices. Driver, video mode
// and 3D device are chosen in a list window and stored at once; video memory usage, sight
// distance and the two detail levels switch in place and are stored when the window goes.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/shell/launcher/launcher_window.h"

namespace engine::device {
class TWDirectX;
}

namespace engine::shell {

class TDlg_List;

class TDlg_DisplaySettings final : public TLauncher_Window {
public:
    static constexpr int32_t Row_Count = 8;
    static constexpr int32_t Button_X = 528;
    // Shows a set-up list window modally and returns when it is closed.
    using TList_Runner = std::function<void(TDlg_List& list)>;

    // The size of its picture "Dlg_DisplaySettings.bmp", kept when that cannot be had.
    static constexpr uint32_t Width = 700, Height = 560;

    // FormCreate: a picture that cannot be had is named in an error list; the window goes without it.
    TDlg_DisplaySettings(engine::device::TWDirectX& directx, TList_Runner run_list);
    // FormDestroy: saves the machine options.
    ~TDlg_DisplaySettings() override;

    static int32_t Row_Y(int32_t row);
    // The value a row shows (rows 2..8).
    std::string Row_Value(int32_t row) const;
    int32_t Row_State(int32_t row) const { return buttons_.State(row); }
    void Button_Action(int32_t row) override;

    void Paint() override;

private:
    // Rows 2..4: a choice from a list of the device component.
    void Choose(const std::string& title, const std::vector<std::string>& items, int32_t& index, std::string& text);

    engine::device::TWDirectX& directx_;
    TList_Runner run_list_;
    std::unique_ptr<engine::device::TWDirectDrawBasicSurface> background_, buttons_bitmap_, arrows_bitmap_;
};

}  // namespace engine::shell
