#pragma once
// The scripted runs' view of the control tree under the main window's root "Main Window" and of
// the mouse hand.

#include <memory>

#include "engine/shell/script/script_tree_view.h"

namespace engine::shell {
class TFrm_Main;
}

std::unique_ptr<engine::shell::TScript_Tree_View> Make_Root_Tree_View(engine::shell::TFrm_Main& window);
