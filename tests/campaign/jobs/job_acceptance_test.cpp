// Accepting jobs: the mission, events, enemy appearances and job map objects of one job per
// objective kind, listed against a golden text; the limit of three jobs in progress; the map
// objects' maximum by difficulty.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "campaign/jobs/job_acceptance.h"
#include "job_fixtures.h"
#include "support/temp_folder.h"

using namespace jobs_test;

namespace {

std::string Acceptance_Golden_Path() { return test_support::Fixture_Path("campaign/job_acceptance.golden").string(); }

std::string Read_Golden_Text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(Job_Acceptance, Every_Objective_Kind_Builds_Its_Events_Appearances_And_Map_Objects) {
    Accept_World w;
    std::string accepted;
    for (const TSpecific_Job& job : Objective_Jobs()) {
        const uint16_t index = w.Offer(job);
        ASSERT_TRUE(w.Accept({index})) << job.Job_Name;
        const TSpecific_Job& taken = *w.live.Jobs_In_Progress.back();
        accepted += "job " + std::to_string(taken.Job_ID) + " " + taken.Job_Name + " is mission " +
                    std::to_string(taken.Mission_Number) + "\n";
        w.live.Jobs_In_Progress.clear();  // room for the next
    }
    EXPECT_TRUE(w.live.Available_Jobs.empty());
    EXPECT_EQ(w.live.Job_Number_Counter, 11);  // nine jobs and two escorts
    const std::string listing = accepted + Acceptance_Listing(w.live);
    if (std::getenv("KESTRUNE_WRITE_GOLDEN")) {
        std::ofstream(Acceptance_Golden_Path(), std::ios::binary) << listing;
        return;
    }
    EXPECT_EQ(listing, Read_Golden_Text(Acceptance_Golden_Path()));
}

TEST(Job_Acceptance, A_Fourth_Job_Is_Refused_And_Stays_On_The_Board) {
    Accept_World w;
    const auto jobs = Objective_Jobs();
    for (int n = 0; n < 2; ++n) w.live.Jobs_In_Progress.push_back(std::make_unique<TSpecific_Job>(jobs[8]));
    for (size_t j = 0; j < 4; ++j) w.Offer(jobs[j]);
    std::vector<std::string> messages{"earlier"};
    EXPECT_TRUE(w.Accept({2, 4, 3}, &messages));
    EXPECT_EQ(messages,
              (std::vector<std::string>{"earlier", "You cannot have more than 3 jobs in progress at once. "}));
    ASSERT_EQ(w.live.Jobs_In_Progress.size(), 3u);
    EXPECT_EQ(w.live.Jobs_In_Progress[2]->Job_Name, "Salvage");
    EXPECT_EQ(w.live.Jobs_In_Progress[2]->Mission_Number, 1001);
    ASSERT_EQ(w.live.Available_Jobs.size(), 3u);  // the gap closed, the order kept
    EXPECT_EQ(w.live.Available_Jobs[0]->Job_Name, "Bounty");
    EXPECT_EQ(w.live.Available_Jobs[1]->Job_Name, "Sweep");
    EXPECT_EQ(w.live.Available_Jobs[2]->Job_Name, "Survey");
    EXPECT_EQ(w.live.Missions_List.Count(), 1);

    // Nothing accepted: false, one message, the board as it was; indices off the board are skipped.
    messages.clear();
    EXPECT_FALSE(w.Accept({1, 0, 9, 2}, &messages));
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(w.live.Available_Jobs.size(), 3u);
    EXPECT_EQ(w.live.Job_Number_Counter, 1);

    // The same index twice takes the job once.
    w.live.Jobs_In_Progress.clear();
    messages.clear();
    EXPECT_TRUE(w.Accept({1, 1}, &messages));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(w.live.Jobs_In_Progress.size(), 1u);
    EXPECT_EQ(w.live.Available_Jobs.size(), 2u);
}

TEST(Job_Acceptance, Harder_Difficulties_Raise_The_Map_Objects_Maximum_And_Chance) {
    struct Case {
        uint8_t difficulty;
        size_t placed;
    };
    for (const Case& k : {Case{1, 1}, Case{2, 1}, Case{3, 4}, Case{4, 5}}) {
        Accept_World w;
        w.game_options.Difficulty = k.difficulty;
        // The maximum 3, raised by 1 per step past Average; the second location's chance 0, raised
        // by 100.
        w.Offer(Job_Builder("Patrol", 1)
                    .System("Where", "Rim")
                    .Max_Groups(3, 1)
                    .Location("Param System", "Where", 100, 1)
                    .Location("Param System", "Where", 0, 5, "", 100)
                    .Job());
        ASSERT_TRUE(w.Accept({1}));
        EXPECT_EQ(w.live.Job_Map_Objects.size(), k.placed) << "difficulty " << int(k.difficulty);
    }
}
