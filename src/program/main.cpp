// The game program: everything it does starts in the shell's program entry, with the control
// tree's root "Main Window" (and the scripted runs' view of its tree) once the dialogs are part of
// the program.

#include "engine/shell/program_entry.h"
#if KESTRUNE_CONTROL_TREE
#include "interface/widgets/root/root_tree_view.h"
#include "interface/widgets/root/tdc_main.h"
#endif

int main(int argc, char** argv) {
#if KESTRUNE_CONTROL_TREE
    return engine::shell::Program_Main(argc, argv, Make_Main_Window_Root, Make_Root_Tree_View);
#else
    return engine::shell::Program_Main(argc, argv);
#endif
}
