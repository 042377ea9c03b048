#pragma once
// GL tests: keeps the system's GL driver libraries loaded until the process ends, so that leak
// reports from inside them still name their library (and tests/lsan.supp can match them) after
// the display has been shut down.

namespace test_support {

void Keep_GL_Driver_Loaded();

}  // namespace test_support
