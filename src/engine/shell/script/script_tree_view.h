#pragma once
// What a script reads of the control tree and the mouse hand. The interface library answers it
// over the live root control; without it (the shell's stand-in root) there is nothing to read.

#include <string>
#include <vector>

class TShip_Component;

namespace engine::shell {

class TScript_Tree_View {
public:
    virtual ~TScript_Tree_View() = default;

    // The names of the dialogs open now ("Dlg Start Menu", "Dlg Planet" ..., the boxes a dialog opens
    // over itself such as "General Message", and "Credits" while the start menu shows them), in the
    // order the tree holds them (the last is on top).
    virtual std::vector<std::string> Open_Dialogs() const = 0;
    // "enabled" (shown and enabled), "disabled" (shown, not enabled) or "hidden" for the first
    // control of that name in the tree; empty when there is none.
    virtual std::string Control_State(const std::string& name) const = 0;
    // The component the mouse carries; none when the hand is empty.
    virtual const TShip_Component* Component_In_Hand() const = 0;
};

}  // namespace engine::shell
