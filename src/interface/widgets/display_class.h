#pragma once
// TDisplay_Class: the base of every in-game control and dialog. Each is a rectangle on the back
// buffer with a name, a parent and an ordered list of children; the root ("Main Window") gets
// every key and mouse message from the main window and hands it down the tree, and once per frame
// runs the timer walk and the draw passes. There is no focus: routing follows the tree, the modal
// flag and the order of the children (the last added is on top).
//
// A control never removes itself: it sets its kill flag, and its parent's kill pass, at the end of
// the current dispatch, calls the parent's Child_Closed, which frees it. Whoever creates a control
// owns it; the child list only refers to its entries.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms/input.h"

namespace engine::device {
class TWDirectX;
}
namespace engine::shell {
class TFrm_Main;
}

using TShift_State = platform::forms::TShift_State;
using TMouse_Button = platform::forms::TMouse_Button;

class TDisplay_Class;

// The children of a control, 1-based (1 .. Count); an index outside that answers none. Entries
// are references, never owned.
class TChild_Controls {
public:
    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    TDisplay_Class* operator[](int32_t index) const {
        return index >= 1 && index <= Count() ? items_[static_cast<size_t>(index - 1)] : nullptr;
    }
    void Append(TDisplay_Class* child) { items_.push_back(child); }
    // Moves the later entries down by one; an index outside 1 .. Count does nothing.
    void Delete(int32_t index);
    void Clear() { items_.clear(); }

private:
    std::vector<TDisplay_Class*> items_;
};

class TDisplay_Class {
public:
    using TWDirectX = engine::device::TWDirectX;
    using TFrm_Main = engine::shell::TFrm_Main;

    // The device component the control draws with and the main window that owns it (either may
    // be none in tests that draw nothing).
    TDisplay_Class(TWDirectX* directx, TFrm_Main* owner);
    // Drops its children (without freeing them) and leaves its parent's list.
    virtual ~TDisplay_Class();
    TDisplay_Class(const TDisplay_Class&) = delete;
    TDisplay_Class& operator=(const TDisplay_Class&) = delete;

    // ---- The fourteen operations, in their fixed slot order ----
    virtual int32_t Get_Width() { return 0; }
    virtual int32_t Get_Height() { return 0; }
    // A child set its kill flag; the handler takes it out of the tree, normally by freeing it.
    virtual void Child_Closed(const std::string& name) {}
    virtual void On_MouseMove(TShift_State shift, int32_t x, int32_t y) {}
    virtual void On_MouseDown(TMouse_Button button, TShift_State shift, int32_t x, int32_t y) {}
    virtual void On_MouseUp(TMouse_Button button, TShift_State shift, int32_t x, int32_t y, bool outside) {}
    // True when the key was handled; a handler may set f_key_consumed to keep it from the children.
    virtual bool On_KeyDown(uint16_t& key, TShift_State shift) { return false; }
    virtual void Draw_2D() {}
    virtual void Draw_3D_Before() {}
    virtual void Draw_3D_After() {}
    // Places the control's own children relative to f_left, f_top.
    virtual void Reposition_Controls() {}
    virtual bool Wants_Draw_3D_After() { return false; }
    virtual void On_Timer() {}
    // The timer walk: own On_Timer, every child's TimerFired, the kill pass.
    virtual void TimerFired();

    // ---- The tree ----
    int32_t Child_Count() const { return f_children.Count(); }
    // Child 1 .. Child_Count; none outside.
    TDisplay_Class* Child(int32_t index) const { return f_children[index]; }
    TDisplay_Class* Parent() const { return f_parent; }
    uint32_t Id() const { return f_id; }
    bool Has_Modal_Child() const { return f_has_modal_child; }

    void Add_Child_Control(TDisplay_Class& child);
    // Takes the last entry with the child's id out of the list; never frees it.
    void Remove_Child_Control(TDisplay_Class& child);
    void m_Delete_Child_Control(int32_t index);
    void Update_Has_Modal_Child();

    void Set_Kill_Object(bool kill);
    void Set_Bounds(const std::string& name, int32_t left, int32_t top, int32_t width, int32_t height, bool modal);
    void Set_Position(const std::string& name, int32_t left, int32_t top, bool modal);
    // Centred on the display object's screen.
    void Center_On_Screen(const std::string& name, bool modal);
    void Set_Visible(bool visible) { f_visible = visible; }
    void Set_On_Top(bool on_top) { f_on_top = on_top; }
    void Set_Parent(TDisplay_Class* parent) { f_parent = parent; }
    // Own Reposition_Controls, every child's Reposition, the kill pass.
    void Reposition();

    // Visible and inside the rectangle, all four edges included.
    bool Hit_Test(int32_t x, int32_t y) const;
    // The topmost child whose Hit_Test is true, with its index; none and -1 when there is none.
    TDisplay_Class* Child_At(int32_t x, int32_t y, int32_t& index) const;
    bool Is_Over_Child(int32_t x, int32_t y) const;
    bool Needs_Draw_3D_After_Pass();

    // ---- Routing, walks and the kill pass ----
    bool MouseMove(TShift_State shift, int32_t x, int32_t y);
    bool MouseDown(TMouse_Button button, TShift_State shift, int32_t x, int32_t y);
    bool MouseUp(TMouse_Button button, TShift_State shift, int32_t x, int32_t y, bool outside);
    bool KeyDown(uint16_t& key, TShift_State shift);
    void Draw_2D_Pass();
    void Draw_3D_Before_Pass();
    void Draw_3D_After_Pass();
    void m_Kill_Any_Dead_Controls();

    // ---- Fields ----
    std::string f_name;
    TWDirectX* f_directx;
    TFrm_Main* f_owner;
    int32_t f_left = 0, f_top = 0;
    int32_t f_height = 0, f_width = 0;
    bool f_mouse_over = false;
    bool f_mouse_down = false;
    bool f_visible = false;
    bool f_enabled = true;
    bool f_modal = false;
    bool f_on_top = false;
    bool f_kill = false;
    bool f_key_consumed = false;

protected:
    // A line of the control-tree log: the name, then Text; built only when that log is on.
    void Log(const char* text) const;
    void Log(const char* text, const std::string& argument, const char* tail = ")") const;

private:
    enum class TPass : uint8_t { Draw_2D, Draw_3D_Before, Draw_3D_After };
    void Draw_Pass(TPass pass);
    // The topmost child as drawn that Wanted accepts, with its index (none and -1 otherwise): input
    // looks at the on-top children first, then the others, each group from the last added.
    template <class Wanted>
    TDisplay_Class* Topmost_Child(Wanted wanted, int32_t& index) const;
    // While modal children are open, input goes to the topmost one only; none otherwise.
    TDisplay_Class* Input_Modal_Child() const;

    const uint32_t f_id;
    TDisplay_Class* f_parent = nullptr;
    TChild_Controls f_children;
    bool f_has_modal_child = false;
    // Kill passes this control ran, and the pass of its parent that last closed it: Child_Closed
    // runs at most once per child per pass.
    uint32_t kill_passes_ = 0;
    uint32_t closed_in_pass_ = 0;
};
