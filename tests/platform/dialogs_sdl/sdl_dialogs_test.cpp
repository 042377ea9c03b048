#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/dialogs_sdl/sdl_dialogs.h"

// A headless run must never get a service that opens windows.
TEST(SdlDialogs, HeadlessRunsGetTheLogger) {
    setenv("KESTRUNE_HEADLESS", "1", 1);
    auto service = platform::Make_Player_Dialog_Service();
    EXPECT_NE(dynamic_cast<platform::TLogging_Dialog_Service*>(service.get()), nullptr);
}
