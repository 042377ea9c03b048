#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/sys/shell_open.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// PATH set to one folder for the test's lifetime.
class Path_Guard {
public:
    explicit Path_Guard(const std::string& path) {
        if (const char* old = std::getenv("PATH")) saved_ = old, had_ = true;
        setenv("PATH", path.c_str(), 1);
    }
    ~Path_Guard() {
        if (had_) setenv("PATH", saved_.c_str(), 1);
        else unsetenv("PATH");
    }

private:
    std::string saved_;
    bool had_ = false;
};

TEST(Shell_Open, Starts_Xdg_Open_With_The_Target_As_Its_Only_Argument) {
    test_support::Temp_Folder folder;
    const fs::path record = folder.Path() / "opened.txt";
    // The fake writes its arguments, one a line; the target holds a blank and shell characters.
    const fs::path fake = folder.Write("bin/xdg-open", "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"" +
                                                           record.string() + ".part\"\nmv \"" + record.string() +
                                                           ".part\" \"" + record.string() + "\"\n");
    chmod(fake.c_str(), 0755);
    Path_Guard path((folder.Path() / "bin").string() + ":/usr/bin:/bin");
    EXPECT_EQ(platform::Find_On_Path("xdg-open"), fake.string());

    const std::string target = "https://www.example.com/a b;$(false)";
    ASSERT_TRUE(platform::Shell_Open(target));
    // The program does not wait for it: look for its record, for up to a minute (held only against
    // a hang; a loaded machine may take seconds to start the script).
    for (int i = 0; i < 6000 && !fs::exists(record); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(folder.Read("opened.txt"), target + "\n");
}

TEST(Shell_Open, Without_Xdg_Open_On_The_Path_Reports_False) {
    test_support::Temp_Folder folder;
    Path_Guard path(folder.Path().string());
    EXPECT_EQ(platform::Find_On_Path("xdg-open"), "");
    EXPECT_FALSE(platform::Shell_Open("https://www.example.com/"));
}

}  // namespace
