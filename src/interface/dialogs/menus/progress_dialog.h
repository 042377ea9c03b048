#pragma once
// TDC_Dlg_Progress: the box with a caption, a percentage and a bar of 45 blue segments that long
// operations (creating, saving, loading a game) report to. Each new position draws a whole frame
// at once, since the operation holds the frame loop while it runs.

#include <cstdint>
#include <string>

#include "campaign/saves/progress_box.h"
#include "interface/dialogs/game_dialog.h"

// Segments of the bar at Position (0..100): Trunc(position x 45 / 100 + 0.999), none at 0.
int32_t Progress_Segments(int32_t position);

class TDC_Dlg_Progress : public TGame_Dialog, public TProgress_Box {
public:
    static constexpr int32_t Width = 348, Height = 214;

    // No sounds.
    TDC_Dlg_Progress(TWDirectX* directx, TFrm_Main* owner);

    void Set_Caption(const std::string& caption) override { f_caption = caption; }
    // Kept in 0..100; a frame is drawn through the main window at once.
    void Set_Position(int32_t percent) override;
    void Process_Messages() override;
    void Draw_2D() override;

    std::string f_caption;
    int32_t f_position = 0;

private:
    std::string percent_ = "0%";  // made when the position changes
};
