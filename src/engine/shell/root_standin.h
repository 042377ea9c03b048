#pragma once
// The root control's stand-in until the control tree's "Main Window" is wired: it plays the title
// music as the start menu would and keeps it going; the frame shows only the cursor over it.

#include <cstdint>

#include "engine/shell/main_window_root.h"

namespace engine::shell {

class TRoot_Standin final : public TMain_Window_Root {
public:
    TRoot_Standin();

    void KeyDown(uint16_t&, TShift_State) override {}
    void MouseDown(TMouse_Button, TShift_State, int32_t, int32_t) override {}
    void MouseUp(TMouse_Button, TShift_State, int32_t, int32_t, bool) override {}
    void MouseMove(TShift_State, int32_t, int32_t) override {}

    // Advances the music queue by the time since the last tick.
    void TimerFired() override;
    void Draw_3D_Before_Pass() override {}
    void Draw_2D_Pass() override {}
    bool Needs_Draw_3D_After_Pass() override { return false; }
    void Draw_3D_After_Pass() override {}

    void Show_Message(const std::string&, const std::string&, int32_t) override {}
    void Ask_Next_Campaign(const std::string&) override {}
    void Add_Message(const std::string&, uint32_t) override {}
    void Suspend_Scene_Drawing() override {}
    void Resume_Scene_Drawing() override {}

private:
    uint64_t last_tick_;
};

}  // namespace engine::shell
