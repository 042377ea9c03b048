/*
 * Tests the dialog service. A logging service turns message boxes and error lists into lines
 * passed to a callback, and Scoped_Dialog_Service makes a recording service current only within
 * its scope. The test also checks that setting KESTRUNE_HEADLESS to 1 makes Is_Headless true, and
 * restores the variable afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/sys/dialogs.h"

TEST(DialogService, LoggerWritesEveryLineAndNeverBlocks) {
    std::vector<std::string> lines;
    platform::TLogging_Dialog_Service logger([&](std::string_view line) { lines.emplace_back(line); });
    logger.Show_Message_Box("Error", "No campaign found");
    logger.Show_Error_List("Ship Class Data File Errors: Ships.txt", {"one", "two"});
    // A message box becomes "title: text"; an error list becomes "Errors: title" followed by each
    // item indented by two spaces.
    const std::vector<std::string> expected = {"Error: No campaign found",
                                               "Errors: Ship Class Data File Errors: Ships.txt", "  one", "  two"};
    EXPECT_EQ(lines, expected);
}

TEST(DialogService, InstalledServiceIsScopedAndHeadlessIsDetected) {
    platform::TRecording_Dialog_Service recorder;
    {
        platform::Scoped_Dialog_Service installed(recorder);
        EXPECT_EQ(&platform::Dialog_Service(), &recorder);
        platform::Dialog_Service().Show_Message_Box("Error", "x");
    }
    EXPECT_NE(&platform::Dialog_Service(), &recorder);
    ASSERT_EQ(recorder.shown.size(), 1u);

    // The old value is copied before setenv, since the pointer from getenv may not stay valid. It
    // is then restored or removed, so later tests see the environment as it was.
    const char* saved = std::getenv("KESTRUNE_HEADLESS");
    const std::string saved_text = saved ? saved : "";
    setenv("KESTRUNE_HEADLESS", "1", 1);
    EXPECT_TRUE(platform::Is_Headless());
    if (saved)
        setenv("KESTRUNE_HEADLESS", saved_text.c_str(), 1);
    else
        unsetenv("KESTRUNE_HEADLESS");
}
