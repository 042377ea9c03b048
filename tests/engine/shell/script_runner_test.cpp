// The runner's turns: a step runs its time in turns of 20 ms whose frames are not drawn, until
// its condition when it has one, and the frames are drawn again when the next command runs; a
// step whose condition never holds fails the run as a wait does; print answers on the standard
// output; seed starts the random source again; after "keep going" failed checks and what the
// dialog service shows are written out and the script goes on.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/shell/script/script_runner.h"
#include "foundation/game_singletons.h"
#include "platform/sys/clock.h"
#include "platform/sys/random.h"
#include "shell_fixture.h"
#include "support/fakes/fake_character.h"

namespace {

using namespace engine::shell;

class Script_Runner_Test : public shell_test::Shell_Test {
protected:
    // Turns the runner until its script ends (at most Limit turns); before each turn, Before.
    void Run(const std::string& text, const std::function<void()>& before = {}, int limit = 1000) {
        std::vector<TScript_Line> lines;
        std::string error;
        ASSERT_TRUE(Parse_Script(text, lines, error)) << error;
        TScript_Context context{app, video, window, clock, {}, folder.Path().string() + "/", nullptr,
                                [this] { return std::exchange(shown, std::string()); },
                                [this](bool drawn) { drawing.push_back((drawn ? "on at " : "off at ") + Now()); }};
        runner = std::make_unique<TScript_Runner>(std::move(context), std::move(lines));
        for (int turn = 0; turn < limit && !runner->Finished(); ++turn) {
            if (before) before();
            runner->Turn();
        }
    }
    std::string Now() const { return std::to_string(clock.Ticks_Ms() - Start_Ms); }

    static constexpr uint64_t Start_Ms = 1000;
    platform::Test_Clock clock{Start_Ms};
    test_fakes::Fake_Character character;
    Scoped_Singleton<TCharacter_Services> character_guard{Character, &character};
    std::unique_ptr<TScript_Runner> runner;
    std::vector<std::string> drawing;
    std::string shown;  // what the dialog service showed, taken by the runner
};

TEST_F(Script_Runner_Test, A_Step_Runs_Its_Time_Undrawn_In_Turns_Of_20_Ms) {
    Run("step 100\nframes 2\nstep 30\nquit\n");
    // 100 ms is five turns; 30 ms rounds up to two.
    EXPECT_EQ(drawing, (std::vector<std::string>{"off at 0", "on at 100", "off at 140", "on at 180"}));
    EXPECT_EQ(runner->Exit_Code(), 0);
}

TEST_F(Script_Runner_Test, A_Step_With_A_Condition_Ends_At_The_Turn_It_Holds_Or_Fails_The_Run) {
    Run("step 1000 until credits >= 5\nquit\n", [this] {
        if (clock.Ticks_Ms() >= Start_Ms + 200) character.Credits = 5;
    });
    EXPECT_EQ(drawing, (std::vector<std::string>{"off at 0", "on at 200"}));
    EXPECT_EQ(runner->Exit_Code(), 0);

    drawing.clear();
    character.Credits = 0;
    testing::internal::CaptureStderr();
    Run("step 60 until credits >= 5\nquit\n");
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(runner->Exit_Code(), Exit_Check_Failed);
    EXPECT_NE(errors.find("line 1: stepped 60 ms for credits >= 5; saw \"0\""), std::string::npos) << errors;
}

TEST_F(Script_Runner_Test, Print_Writes_The_Answer_And_Seed_Starts_The_Random_Source_Again) {
    character.Credits = 1500;
    testing::internal::CaptureStdout();
    Run("print credits\nprint map\nseed 2437\nquit\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "credits = 1500\nmap = none\n");
    platform::Random_Source fresh(2437);
    EXPECT_EQ(platform::Random(1000000), fresh.Next(1000000));
}

TEST_F(Script_Runner_Test, After_Keep_Going_A_Failed_Check_Or_A_Shown_List_Is_Written_Out_And_The_Script_Goes_On) {
    testing::internal::CaptureStdout();
    Run("keep going\nstep 40 until credits >= 5\nexpect credits = 7\nframes 1\nprint credits\nquit\n",
        [this] {
            if (clock.Ticks_Ms() == Start_Ms + 60) shown = "an error list \"Errors\"\n  a line";
        });
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "script: line 2: stepped 40 ms for credits >= 5; saw \"0\" (going on)\n"
              "script: line 3: expected credits = 7; saw \"0\" (going on)\n"
              "script: shown: an error list \"Errors\"\n  a line\n"
              "credits = 0\n");
    EXPECT_EQ(runner->Exit_Code(), 0);
}

}  // namespace
