// The game program: everything it does starts in the shell's program entry.

#include "engine/shell/program_entry.h"

int main(int argc, char** argv) { return engine::shell::Program_Main(argc, argv); }
