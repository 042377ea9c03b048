#pragma once
// The main of a benchmark that draws with GL: headless, on the off-screen video driver and Mesa's
// software renderer unless the environment says otherwise. The GL driver's libraries stay loaded to
// the end, as in the GL tests, so that the leak checker names them (tests/support/gl_driver.h).

#include <cstdlib>

#include "bench_main.h"
#include "support/gl_driver.h"

namespace bench {

inline int Headless_Main(int argc, char** argv, Run_Defaults defaults = {}) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("KESTRUNE_HEADLESS", "1", 0);
    test_support::Keep_GL_Driver_Loaded();
    return Main(argc, argv, Order::As_Registered, defaults);
}

}  // namespace bench
