/*
 * Answers a script's questions about the control tree under the main window's root: which dialogs
 * are open, what state a named control is in, and which component is in the mouse hand. Each query
 * starts again from the window's current root, cast to TDisplay_Class, so a root of another type
 * reports no dialogs and empty states. The view keeps a reference to the window, which must
 * outlive it.
 */
#include "interface/widgets/root/root_tree_view.h"

#include <string_view>

#include "engine/shell/frm_main.h"
#include "interface/widgets/dialog_seam.h"
#include "interface/widgets/display_class.h"

namespace {

class TRoot_Tree_View final : public engine::shell::TScript_Tree_View {
public:
    explicit TRoot_Tree_View(engine::shell::TFrm_Main& window) : window_(window) {}

    std::vector<std::string> Open_Dialogs() const override {
        std::vector<std::string> names;
        if (const TDisplay_Class* root = Root()) Collect_Dialogs(*root, names);
        return names;
    }

    std::string Control_State(const std::string& name) const override {
        const TDisplay_Class* control = Root() ? Find(*Root(), name) : nullptr;
        if (!control) return {};
        // Hidden takes precedence over disabled. An unknown name gives an empty string.
        return !control->f_visible ? "hidden" : control->f_enabled ? "enabled" : "disabled";
    }

    const TShip_Component* Component_In_Hand() const override { return DisplayInv_Ptr_Comp_In_Hand(); }

private:
    const TDisplay_Class* Root() const { return dynamic_cast<const TDisplay_Class*>(window_.Root()); }

    // A dialog is open from its creation until its kill flag is set: the root's dialogs ("Dlg ..."),
    // the modal boxes dialogs open over themselves ("General Message", "Repair Options" ...) and
    // the start menu's credits ("Credits", after the menu).
    static void Collect_Dialogs(const TDisplay_Class& control, std::vector<std::string>& names) {
        // Children are numbered from 1.
        for (int32_t i = 1; i <= control.Child_Count(); ++i) {
            TDisplay_Class& child = *control.Child(i);
            // A killed child's whole subtree is skipped.
            if (child.f_kill) continue;
            if (std::string_view(child.f_name).starts_with("Dlg ") || child.f_modal) names.push_back(child.f_name);
            // "Credits" follows the start menu's own name in the list.
            if (child.f_name == "Dlg Start Menu" && Dlg_StartMenu_Credits_Shown(child)) names.push_back("Credits");
            Collect_Dialogs(child, names);
        }
    }

    static const TDisplay_Class* Find(const TDisplay_Class& control, const std::string& name) {
        // The search runs depth-first with the parent before its children, so the first match
        // wins. Killed controls are still found.
        if (control.f_name == name) return &control;
        for (int32_t i = 1; i <= control.Child_Count(); ++i)
            if (const TDisplay_Class* found = Find(*control.Child(i), name)) return found;
        return nullptr;
    }

    engine::shell::TFrm_Main& window_;
};

}  // namespace

std::unique_ptr<engine::shell::TScript_Tree_View> Make_Root_Tree_View(engine::shell::TFrm_Main& window) {
    return std::make_unique<TRoot_Tree_View>(window);
}
