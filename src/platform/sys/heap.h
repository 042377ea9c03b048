#pragma once
// How the C heap keeps memory it was given back. Called once at the start of the program (and of
// each benchmark program), before anything large is allocated.

namespace platform {

// The heap keeps freed memory for the next allocation instead of handing it back to the system at
// once, and serves large blocks (a system's saved bytes, its list of objects) from the heap rather
// than from fresh mappings: loading a system after another reuses pages already touched instead of
// faulting in new ones for every object.
void Keep_Freed_Memory();

}  // namespace platform
