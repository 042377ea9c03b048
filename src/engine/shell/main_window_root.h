#pragma once
// The root control "Main Window" as the main window sees it: it takes every key and mouse
// message, runs the game tick and the draw passes of the control tree, and carries the in-game
// reports. The control tree's root implements it; until it is wired, a stand-in that only keeps
// the title music going (root_standin.h) takes its place.

#include <cstdint>
#include <string>

#include "platform/forms/input.h"

namespace engine::shell {

using platform::forms::TMouse_Button;
using platform::forms::TShift_State;

class TMain_Window_Root {
public:
    virtual ~TMain_Window_Root() = default;

    // Input, in back-buffer coordinates.
    virtual void KeyDown(uint16_t& key, TShift_State shift) = 0;
    virtual void MouseDown(TMouse_Button button, TShift_State shift, int32_t x, int32_t y) = 0;
    virtual void MouseUp(TMouse_Button button, TShift_State shift, int32_t x, int32_t y, bool outside) = 0;
    virtual void MouseMove(TShift_State shift, int32_t x, int32_t y) = 0;

    // The frame: the game tick, then the passes of the scene.
    virtual void TimerFired() = 0;
    virtual void Draw_3D_Before_Pass() = 0;
    virtual void Draw_2D_Pass() = 0;
    virtual bool Needs_Draw_3D_After_Pass() = 0;
    virtual void Draw_3D_After_Pass() = 0;
    // In the cursor's place at the mouse (X, Y): true when the root drew something there itself
    // (the component carried by the mouse), and the cursor is then left out.
    virtual bool Draw_Pointer(int32_t x, int32_t y) { return false; }
    // Drawn after the cursor, over everything (the component report box).
    virtual void Draw_Over_Pointer() {}

    // Reports and screens.
    virtual void Show_Message(const std::string& title, const std::string& text, int32_t kind) = 0;
    virtual void Ask_Next_Campaign(const std::string& campaign) = 0;
    virtual void Add_Message(const std::string& text, uint32_t colour) = 0;
    virtual void Suspend_Scene_Drawing() = 0;
    virtual void Resume_Scene_Drawing() = 0;
};

}  // namespace engine::shell
