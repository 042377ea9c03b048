#pragma once
// The main of a benchmark that draws with GL: headless, on the off-screen video driver and Mesa's
// software renderer unless the environment says otherwise.

#include <cstdlib>

#include "bench_main.h"

namespace bench {

inline int Headless_Main(int argc, char** argv, Run_Defaults defaults = {}) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("KESTRUNE_HEADLESS", "1", 0);
    return Main(argc, argv, Order::As_Registered, defaults);
}

}  // namespace bench
