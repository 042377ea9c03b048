/*
 * Loads a fixed list of Mesa GL and EGL libraries, DRI drivers and LLVM once per process with
 * RTLD_NODELETE, so later unloads leave them mapped; names that fail to load are ignored.
 */
#include "support/gl_driver.h"

#include <dlfcn.h>

#include <initializer_list>

namespace test_support {

void Keep_GL_Driver_Loaded() {
    static const bool done = [] {
        for (const char* name : {"libGLX_mesa.so.0", "libEGL_mesa.so.0", "libGL.so.1", "libEGL.so.1",
                                 "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                                 "/usr/lib/x86_64-linux-gnu/dri/kms_swrast_dri.so", "libLLVM-15.so.1"})
            dlopen(name, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
        return true;
    }();
    (void)done;
}

}  // namespace test_support
