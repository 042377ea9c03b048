/*
 * Implements the control tree: the 1-based child list, the routing of mouse and key messages from
 * a parent down to its children, the draw and timer walks, and the kill pass that hands flagged
 * children to Child_Closed. Presses, releases, keys, draws and repositioning all end with a kill
 * pass, and the timer walk runs one when there are children or logging is on; moves run none. A
 * child flagged during a message is therefore closed after the walk over the list.
 * f_has_modal_child is recomputed whenever the list changes, and routing uses it to send input to
 * the topmost modal child alone.
 */
#include "interface/widgets/display_class.h"

#include "foundation/game_log.h"
#include "foundation/game_singletons.h"
#include "interface/widgets/widget_display.h"
#include "platform/sys/text.h"

namespace {

// The control-tree log's category.
constexpr uint8_t Tree_Log = 5;

// The id of the next control made; the first gets 1.
uint32_t Next_Control_Id = 0;

// The walks run every frame: without debug settings they skip the log at once.
inline bool Tree_Logging() { return Debug_Settings && Log_Enabled(Tree_Log); }

}  // namespace

// Index 1 erases items_[0].
void TChild_Controls::Delete(int32_t index) {
    if (index < 1 || index > Count()) return;
    items_.erase(items_.begin() + (index - 1));
}

TDisplay_Class::TDisplay_Class(TWDirectX* directx, TFrm_Main* owner)
    : f_directx(directx), f_owner(owner), f_id(++Next_Control_Id) {
    Log(" - Create");
}

TDisplay_Class::~TDisplay_Class() {
    Log(" - Destroy");
    // Children that outlive their parent no longer point at it.
    for (int32_t i = 1; i <= Child_Count(); ++i)
        if (TDisplay_Class* child = f_children[i]; child && child->f_parent == this) child->f_parent = nullptr;
    f_children.Clear();
    // Leaving the parent's list here means a control freed by its owner leaves no dangling entry
    // for later walks.
    if (f_parent) {
        if (Log_Enabled(Tree_Log))
            Write_Log(Tree_Log, "f_parent(" + f_parent->f_name + ").Remove_Child_Control( " + f_name + ")");
        f_parent->Remove_Child_Control(*this);
    }
}

void TDisplay_Class::Log(const char* text) const {
    if (Log_Enabled(Tree_Log)) Write_Log(Tree_Log, f_name + text);
}

void TDisplay_Class::Log(const char* text, const std::string& argument, const char* tail) const {
    if (Log_Enabled(Tree_Log)) Write_Log(Tree_Log, f_name + text + argument + tail);
}

// ---- The tree ----

void TDisplay_Class::Add_Child_Control(TDisplay_Class& child) {
    Log(" - Add_Child_Control(", child.f_name);
    f_children.Append(&child);
    child.f_parent = this;
    Update_Has_Modal_Child();
}

void TDisplay_Class::Remove_Child_Control(TDisplay_Class& child) {
    Log(" - Remove_Child_Control(", child.f_name);
    // The search runs from the end, so when a control is listed twice only its last entry goes.
    for (int32_t i = Child_Count(); i >= 1; --i) {
        if (TDisplay_Class* entry = f_children[i]; entry && entry->f_id == child.f_id) {
            // This goes through m_Delete_Child_Control so that the modal flag is recomputed.
            m_Delete_Child_Control(i);
            return;
        }
    }
}

void TDisplay_Class::m_Delete_Child_Control(int32_t index) {
    // The log line is written before the range check, so an index that is out of range still shows
    // up.
    if (Log_Enabled(Tree_Log)) Log(" - m_Delete_Child_Control(", platform::Int_To_Str(index));
    if (index < 1 || index > Child_Count()) return;
    f_children.Delete(index);
    Update_Has_Modal_Child();
}

void TDisplay_Class::Update_Has_Modal_Child() {
    // The flag is rebuilt from every child, so removing one of two modal children keeps it set.
    f_has_modal_child = false;
    for (int32_t i = 1; i <= Child_Count(); ++i)
        if (TDisplay_Class* child = f_children[i]; child && child->f_modal) f_has_modal_child = true;
}

template <class Wanted>
TDisplay_Class* TDisplay_Class::Topmost_Child(Wanted wanted, int32_t& index) const {
    // Example: children [A, B on top, C] are tried in the order B, C, A.
    for (const bool on_top : {true, false})
        for (int32_t i = Child_Count(); i >= 1; --i)
            if (TDisplay_Class* child = f_children[i]; child && child->f_on_top == on_top && wanted(*child)) {
                index = i;
                return child;
            }
    index = -1;
    return nullptr;
}

TDisplay_Class* TDisplay_Class::Input_Modal_Child() const {
    // The flag saves the scan when no child is modal.
    if (!f_has_modal_child) return nullptr;
    int32_t index = 0;
    return Topmost_Child([](const TDisplay_Class& child) { return child.f_modal; }, index);
}

void TDisplay_Class::Set_Kill_Object(bool kill) {
    Log(" - Set_Kill_Object");
    f_kill = kill;
}

void TDisplay_Class::Set_Bounds(const std::string& name, int32_t left, int32_t top, int32_t width, int32_t height,
                                bool modal) {
    f_name = name;
    f_left = left;
    f_top = top;
    f_width = width;
    f_height = height;
    f_modal = modal;
    // Reposition runs at once, so the children are placed from the new left and top within the
    // same call.
    Reposition();
}

void TDisplay_Class::Set_Position(const std::string& name, int32_t left, int32_t top, bool modal) {
    Set_Bounds(name, left, top, Get_Width(), Get_Height(), modal);
}

void TDisplay_Class::Center_On_Screen(const std::string& name, bool modal) {
    int32_t screen_width = 0, screen_height = 0;
    Widget_Screen_Size(screen_width, screen_height);
    // Example: a 640 x 480 screen and a 200 x 100 control give left 220 and top 190; a control
    // wider than the screen gets a negative left.
    Set_Position(name, (screen_width - Get_Width()) / 2, (screen_height - Get_Height()) / 2, modal);
}

void TDisplay_Class::Reposition() {
    Log(" - Reposition");
    Reposition_Controls();
    const int32_t count = Child_Count();
    for (int32_t i = 1; i <= count; ++i)
        if (TDisplay_Class* child = f_children[i]) child->Reposition();
    m_Kill_Any_Dead_Controls();
}

bool TDisplay_Class::Hit_Test(int32_t x, int32_t y) const {
    if (!f_visible) return false;
    // The sum is widened to 64 bits so that left + width cannot overflow. Both far edges count, so
    // a control 10 wide at left 0 answers for x 0..10.
    const int64_t right = int64_t(f_left) + f_width, bottom = int64_t(f_top) + f_height;
    return f_left <= x && x <= right && f_top <= y && y <= bottom;
}

TDisplay_Class* TDisplay_Class::Child_At(int32_t x, int32_t y, int32_t& index) const {
    return Topmost_Child([x, y](const TDisplay_Class& child) { return child.Hit_Test(x, y); }, index);
}

bool TDisplay_Class::Is_Over_Child(int32_t x, int32_t y) const {
    int32_t index = 0;
    return Child_At(x, y, index) != nullptr;
}

bool TDisplay_Class::Needs_Draw_3D_After_Pass() {
    if (Wants_Draw_3D_After()) return true;
    for (int32_t i = 1; i <= Child_Count(); ++i)
        if (TDisplay_Class* child = f_children[i]; child && !child->f_kill && child->Needs_Draw_3D_After_Pass())
            return true;
    return false;
}

// ---- Routing ----

bool TDisplay_Class::MouseMove(TShift_State shift, int32_t x, int32_t y) {
    // Outside its rectangle a control clears its hover and does not visit its children at all.
    if (!Hit_Test(x, y)) {
        f_mouse_over = false;
        return false;
    }
    // Hover needs the point to be on the control itself and not on a child, with no modal child
    // open and the control enabled.
    f_mouse_over = !Is_Over_Child(x, y) && !f_has_modal_child && f_enabled;
    if (f_mouse_over) On_MouseMove(shift, x, y);
    TDisplay_Class* modal = Input_Modal_Child();
    const int32_t count = Child_Count();
    for (int32_t i = 1; i <= count; ++i) {
        TDisplay_Class* child = f_children[i];
        if (child && (!modal || child == modal)) child->MouseMove(shift, x, y);
    }
    return true;
}

bool TDisplay_Class::MouseDown(TMouse_Button button, TShift_State shift, int32_t x, int32_t y) {
    const bool hit = Hit_Test(x, y);
    f_mouse_down = false;
    if (hit) {
        int32_t index = 0;
        // Only the topmost child under the point gets the press, while moves and releases visit
        // every child.
        if (TDisplay_Class* child = Child_At(x, y, index)) {
            TDisplay_Class* modal = Input_Modal_Child();
            // Example: while dialog D is modal, a press on a sibling button of D does nothing, but
            // the kill pass still runs.
            if (modal && child != modal) {
                m_Kill_Any_Dead_Controls();  // swallowed: a modal dialog is open elsewhere
                return true;
            }
            child->MouseDown(button, shift, x, y);
        } else if (!f_has_modal_child && f_enabled) {
            f_mouse_down = true;
            On_MouseDown(button, shift, x, y);
        }
    }
    m_Kill_Any_Dead_Controls();
    return hit;
}

bool TDisplay_Class::MouseUp(TMouse_Button button, TShift_State shift, int32_t x, int32_t y, bool outside) {
    if (Tree_Logging()) Log(" - MouseUp");
    f_mouse_down = false;
    const bool inside = Hit_Test(x, y);
    // own_outside tells the handler the release was not on this control itself: outside its
    // rectangle, over a child, under a modal child, or while disabled. The parent's flag is ORed
    // in.
    const bool own_outside = !(inside && !Is_Over_Child(x, y) && !f_has_modal_child && f_enabled);
    On_MouseUp(button, shift, x, y, own_outside || outside);
    TDisplay_Class* modal = Input_Modal_Child();
    const int32_t count = Child_Count();
    for (int32_t i = 1; i <= count; ++i) {
        TDisplay_Class* child = f_children[i];
        if (!child) continue;
        // Children outside the parent, or beside a modal child, still get the release with outside
        // set, so they clear f_mouse_down without clicking.
        const bool reaches = inside && (!modal || child == modal);
        child->MouseUp(button, shift, x, y, outside || !reaches);
    }
    m_Kill_Any_Dead_Controls();
    // This always returns false, so the result cannot show whether the release was taken.
    return false;
}

bool TDisplay_Class::KeyDown(uint16_t& key, TShift_State shift) {
    bool handled = false;
    // A control with a modal child does not handle keys itself, but still passes them down to that
    // child.
    if (!f_has_modal_child) handled = On_KeyDown(key, shift);
    if (!f_key_consumed && f_enabled) {
        TDisplay_Class* modal = Input_Modal_Child();
        const int32_t count = Child_Count();
        // f_enabled is checked at each step, so a child handler that disables this control stops
        // the key at the next child. Key is a reference, so a handler may change it for the
        // children that follow.
        for (int32_t i = 1; i <= count && f_enabled; ++i) {
            TDisplay_Class* child = f_children[i];
            if (child && (!modal || child == modal) && child->KeyDown(key, shift)) handled = true;
        }
    }
    // The flag is reset here, so consuming holds for one key only.
    f_key_consumed = false;
    m_Kill_Any_Dead_Controls();
    return handled;
}

// ---- Walks ----

void TDisplay_Class::Draw_Pass(TPass pass) {
    // An invisible control draws neither itself nor its children, but the kill pass still runs.
    if (f_visible) {
        switch (pass) {
            case TPass::Draw_2D: Draw_2D(); break;
            case TPass::Draw_3D_Before: Draw_3D_Before(); break;
            case TPass::Draw_3D_After: Draw_3D_After(); break;
        }
        const int32_t count = Child_Count();
        // Children not on top are drawn first, then the on-top ones, each in list order, so the
        // last added on-top child ends up over everything, matching the input order of
        // Topmost_Child.
        for (const bool on_top : {false, true}) {
            for (int32_t i = 1; i <= count; ++i) {
                TDisplay_Class* child = f_children[i];
                // Flagged children stay in the list until the kill pass but are no longer drawn.
                if (child && !child->f_kill && child->f_on_top == on_top) child->Draw_Pass(pass);
            }
        }
    }
    m_Kill_Any_Dead_Controls();
}

void TDisplay_Class::Draw_2D_Pass() { Draw_Pass(TPass::Draw_2D); }
void TDisplay_Class::Draw_3D_Before_Pass() { Draw_Pass(TPass::Draw_3D_Before); }
void TDisplay_Class::Draw_3D_After_Pass() { Draw_Pass(TPass::Draw_3D_After); }

void TDisplay_Class::TimerFired() {
    const bool logging = Tree_Logging();
    if (logging) Log(" - TimerFired");
    On_Timer();
    // The count is taken before the loop, so children added during the walk wait for the next
    // frame.
    const int32_t count = Child_Count();
    for (int32_t i = 1; i <= count; ++i)
        if (TDisplay_Class* child = f_children[i]) child->TimerFired();
    // A control without children has nothing to close (the pass is only logged).
    if (logging || Child_Count() > 0) m_Kill_Any_Dead_Controls();
}

void TDisplay_Class::m_Kill_Any_Dead_Controls() {
    if (Tree_Logging()) Log(" - m_Kill_Any_Dead_Controls");
    bool any = false;
    // The first scan only checks whether any child is flagged, so the common case costs one scan
    // and leaves the pass counter alone.
    for (int32_t i = 1, n = Child_Count(); i <= n && !any; ++i)
        if (const TDisplay_Class* child = f_children[i]) any = child->f_kill;
    if (!any) return;
    // Each pass gets a new number, and closed_in_pass_ records it on the child. A child its
    // handler keeps (still flagged) is then passed over instead of handed to Child_Closed again in
    // the same pass.
    const uint32_t pass = ++kill_passes_;
    // Each flagged child is reported once; the entry that moves into its place is looked at next.
    int32_t i = 1;
    // When the handler removes the child, the next entry moves into index i, so i stays put. A
    // kept child now carries the pass mark, which makes the loop move past it.
    while (i <= Child_Count()) {
        TDisplay_Class* child = f_children[i];
        if (child && child->f_kill && child->closed_in_pass_ != pass) {
            child->closed_in_pass_ = pass;
            const std::string name = child->f_name;  // the handler frees the child
            Child_Closed(name);
        } else {
            ++i;
        }
    }
    // A child its handler kept is dropped from the list (not freed).
    i = 1;
    // Anything still flagged is taken out of the list but not freed; it stays with whoever created
    // it.
    while (i <= Child_Count()) {
        TDisplay_Class* child = f_children[i];
        if (child && child->f_kill) {
            Log(" - kept a closed child: ", child->f_name, "");
            m_Delete_Child_Control(i);
        } else {
            ++i;
        }
    }
}
