/*
 * Tests the file helpers that keep game data whole: atomic writes through a ".tmp" sibling,
 * whole-file reads, listing and copying, and folder replacement that stages the new folder as
 * ".part" and sets the old one aside as ".old". A scoped fault hook is called with the name of
 * each step, so a test can make exactly one step fail. An ordinary failure must come out as
 * EIn_Out_Error with the earlier state restored, while Simulated_Stop passes through untouched and
 * leaves the half-done state for Repair_Folder_Replace to settle. Paths are given with backslashes
 * or slashes and in any letter case.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/sys/errors.h"
#include "platform/sys/safe_files.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// What a stop of the program looks like to the code under test: not a std::exception, so no
// step reports it as an ordinary failure and nothing is rolled back.
struct Simulated_Stop {};

// A hook failing (or stopping) at one step.
platform::TFile_Fault_Hook Fail_At(std::string step, bool stop = false) {
    // The second argument is ignored; only the step name decides whether the hook fires.
    return [step, stop](std::string_view at, const std::string&) {
        // Every other step goes on normally, so one failure lands at a known point.
        if (at != step) return;
        if (stop) throw Simulated_Stop{};
        // An ordinary exception; the helpers are expected to turn it into EIn_Out_Error after
        // undoing their work.
        throw std::runtime_error("injected");
    };
}

TEST(SafeFiles, AtomicWriteReplacesTheFileOrLeavesItAsItWas) {
    test_support::Temp_Folder folder;
    const std::string file = folder.Write("game.id", "old").string();

    platform::Write_File_Atomically(file, "new");
    EXPECT_EQ(folder.Read("game.id"), "new");

    {
        // The hook is removed when this block ends, so the later calls run without faults.
        platform::Scoped_File_Fault_Hook fault(Fail_At("write"));
        EXPECT_THROW(platform::Write_File_Atomically(file, "lost"), platform::EIn_Out_Error);
    }
    EXPECT_EQ(folder.Read("game.id"), "new");
    // A failed write must remove its temporary sibling as well as keep the old content.
    EXPECT_FALSE(fs::exists(folder.Path() / "game.id.tmp"));

    // A file that cannot be created: its folder is missing.
    EXPECT_THROW(platform::Write_File_Atomically((folder.Path() / "none" / "x").string(), "x"),
                 platform::EIn_Out_Error);
}

TEST(SafeFiles, ReadFileGivesEveryByteWhateverTheSize) {
    test_support::Temp_Folder folder;
    // The byte at i is i*7 mod 251, so i=0 gives a zero byte and i=36 gives 252 mod 251 = 1.
    std::string large(200001, '\0');  // past one read block, not a multiple of one, with zero bytes
    for (size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 7 % 251);
    // Sizes 0, 1, exactly 65536 and 200001 cover empty, tiny, block-sized and ragged reads.
    for (const std::string& bytes : {std::string(), std::string("x"), std::string(65536, 'b'), large}) {
        const std::string file = folder.Write("f.map", bytes).string();
        // Compared with == so that a failure prints only the size, not 200001 bytes.
        EXPECT_TRUE(platform::Read_File(file) == bytes) << bytes.size();
    }
    // A file that reports no size but has content is still read whole.
    EXPECT_NE(platform::Read_File("/proc/self/status").find("Name:"), std::string::npos);
    // A missing file is an error, not an empty result.
    EXPECT_THROW(platform::Read_File((folder.Path() / "none.map").string()), platform::EIn_Out_Error);
}

TEST(SafeFiles, ListAndCopyFilesSkipFolders) {
    test_support::Temp_Folder folder;
    folder.Write("CurrGame/b.map", "bb");
    folder.Write("CurrGame/A.dat", "a");
    fs::create_directories(folder.Path() / "CurrGame" / "sub");
    const std::string root = folder.Path().string();

    // The folder is named in lower case with backslashes and a trailing separator but still finds
    // CurrGame; the "sub" folder is left out.
    EXPECT_EQ(platform::List_Files(root + "\\currgame\\"), (std::vector<std::string>{"A.dat", "b.map"}));
    // A missing folder gives an empty list rather than an error.
    EXPECT_TRUE(platform::List_Files(root + "\\missing\\").empty());

    // Both levels of the nested path are created by one call.
    ASSERT_TRUE(platform::Create_Folder(root + "\\Savegames\\slot01\\"));
    platform::Copy_File(root + "\\CurrGame\\b.map", root + "\\Savegames\\slot01\\b.map");
    EXPECT_EQ(folder.Read("Savegames/slot01/b.map"), "bb");
    EXPECT_THROW(platform::Copy_File(root + "\\CurrGame\\none", root + "\\x"), platform::EIn_Out_Error);
}

TEST(SafeFiles, ReplaceFolderSwapsInTheNewFolderOrPutsTheOldBack) {
    struct Case {
        const char* name;
        const char* failing_step;  // nullptr: none
        const char* slot_after;    // the content of slot/game.id afterwards
        bool staged_left;
    };
    const Case cases[] = {
        {"clean", nullptr, "new", false},
        {"moving the old aside fails", "set aside", "old", true},
        {"putting the new in place fails", "put in place", "old", true},
    };
    for (const Case& c : cases) {
        test_support::Temp_Folder folder;
        folder.Write("slot03/game.id", "old");
        // The cases rely on Staging_Folder of "slot03\" being the sibling "slot03.part".
        folder.Write("slot03.part/game.id", "new");
        const std::string root = folder.Path().string();
        const std::string slot = root + "\\slot03\\";
        {
            // A null hook means no step fails.
            platform::Scoped_File_Fault_Hook fault(c.failing_step ? Fail_At(c.failing_step) : nullptr);
            if (c.failing_step)
                EXPECT_THROW(platform::Replace_Folder(platform::Staging_Folder(slot), slot), platform::EIn_Out_Error)
                    << c.name;
            else
                platform::Replace_Folder(platform::Staging_Folder(slot), slot);
        }
        // After either failure the old content is back in the slot and the staged folder is kept,
        // but no ".old" folder is left.
        EXPECT_EQ(folder.Read("slot03/game.id"), c.slot_after) << c.name;
        EXPECT_EQ(fs::exists(folder.Path() / "slot03.part"), c.staged_left) << c.name;
        EXPECT_FALSE(fs::exists(folder.Path() / "slot03.old")) << c.name;
    }

    // A first save: there is no old folder to move aside.
    test_support::Temp_Folder folder;
    folder.Write("slot07.part/game.id", "first");
    // Forward slashes and a missing target folder: nothing needs setting aside.
    const std::string slot = folder.Path().string() + "/slot07/";
    platform::Replace_Folder(platform::Staging_Folder(slot), slot);
    EXPECT_EQ(folder.Read("slot07/game.id"), "first");
}

TEST(SafeFiles, RepairPutsRightWhatAStopLeft) {
    // A stop between the two renames: the old folder is aside, the new one still staged.
    {
        test_support::Temp_Folder folder;
        folder.Write("slot03/game.id", "old");
        folder.Write("slot03.part/game.id", "new");
        const std::string slot = folder.Path().string() + "/slot03/";
        {
            // A stop between the two renames leaves the old folder under ".old" and the slot
            // itself missing.
            platform::Scoped_File_Fault_Hook stop(Fail_At("put in place", true));
            EXPECT_THROW(platform::Replace_Folder(platform::Staging_Folder(slot), slot), Simulated_Stop);
        }
        ASSERT_FALSE(fs::exists(folder.Path() / "slot03"));
        // Repair reports true because it changed something: the old folder is renamed back and the
        // staging folder removed.
        EXPECT_TRUE(platform::Repair_Folder_Replace(slot));
        EXPECT_EQ(folder.Read("slot03/game.id"), "old");
        EXPECT_FALSE(fs::exists(folder.Path() / "slot03.part"));
        EXPECT_FALSE(fs::exists(folder.Path() / "slot03.old"));
    }
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> files;  // written before the repair
        bool repaired;
        const char* slot_after;  // slot/game.id afterwards; "" when there is none
    };
    // A finished swap keeps the new folder; an unfinished one keeps the old folder; stray ".part",
    // ".old" and ".tmp" files are deleted in every case.
    const Case cases[] = {
        {"nothing to do", {{"slot03/game.id", "old"}}, false, "old"},
        {"a stop after the new folder was in place", {{"slot03/game.id", "new"}, {"slot03.old/game.id", "old"}},
         true, "new"},
        {"a stop while the new folder was filled", {{"slot03/game.id", "old"}, {"slot03.part/game.id", "half"}},
         true, "old"},
        {"a stop while a file was written", {{"slot03/game.id", "old"}, {"slot03/game.id.tmp", "half"}}, true, "old"},
        {"no slot at all", {}, false, ""},
    };
    for (const Case& c : cases) {
        test_support::Temp_Folder folder;
        for (const auto& [name, text] : c.files) folder.Write(name, text);
        // "Slot03" with backslashes must still match the lower-case folders on disk.
        EXPECT_EQ(platform::Repair_Folder_Replace(folder.Path().string() + "\\Slot03\\"), c.repaired) << c.name;
        EXPECT_EQ(folder.Read("slot03/game.id"), c.slot_after) << c.name;
        EXPECT_FALSE(fs::exists(folder.Path() / "slot03.part")) << c.name;
        EXPECT_FALSE(fs::exists(folder.Path() / "slot03.old")) << c.name;
        EXPECT_FALSE(fs::exists(folder.Path() / "slot03/game.id.tmp")) << c.name;
    }
}

}  // namespace
