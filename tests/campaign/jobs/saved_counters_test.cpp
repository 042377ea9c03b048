// The counters a saved campaign gives (job IDs, job numbers, missions, events, event groups):
// whatever 32-bit value the file holds, each loads within its range, and a job offered or taken
// at the largest value is numbered from the start again instead of overflowing.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "campaign/jobs/job_acceptance.h"
#include "foundation/program_strings.h"
#include "foundation/save_stream.h"
#include "job_fixtures.h"

using namespace jobs_test;

namespace {

// The campaign's two job counters through the campaign record, the missions' and events'
// counters through their own records, all of Saved.
void Load_Counters(TCampaign& live, int32_t saved) {
    live.Specific_Job_ID_Counter = live.Job_Number_Counter = saved;
    TSave_Writer writer = TSave_Writer::In_Memory();
    Cipher_Begin_Write(writer, 4);
    live.Save_To_Stream(writer);
    Io_Write_Word(writer, 0);  // missions: none, then the counter
    Io_Write_DWord(writer, saved);
    Io_Write_Word(writer, 0);  // events: none, both queues empty, then the counters
    Io_Write_String_List(writer, {});
    Io_Write_String_List(writer, {});
    Io_Write_DWord(writer, saved);
    Io_Write_DWord(writer, saved);

    const std::string version = Save_File_Version;
    Save_File_Version = std::string(Save_Version_Current);
    TSave_Reader reader = TSave_Reader::From_Bytes(writer.Bytes());
    Cipher_Begin_Read(reader);
    TCampaign loaded;
    loaded.Load_From_Stream(reader, "campaign.dat");
    live.Specific_Job_ID_Counter = loaded.Specific_Job_ID_Counter;
    live.Job_Number_Counter = loaded.Job_Number_Counter;
    live.Missions_List.Load_From_Stream(reader);
    live.Events_List.Load_From_Stream(reader);
    Save_File_Version = version;
}

}  // namespace

TEST(Saved_Counters, Each_Loads_Within_Its_Range_And_A_Job_Taken_At_The_Largest_Starts_Again) {
    const struct {
        int32_t saved;
        int32_t job_counter;    // the two job counters as loaded (they start at 0)
        int32_t other_counter;  // the mission, event and group counters as loaded (they start at 1000)
        int32_t job_number;     // the next job number, and so the job's
        int32_t mission;        // the accepted job's mission number
    } cases[] = {
        {INT_MIN, 0, 1000, 1, 1001},        {-1, 0, 1000, 1, 1001},         {0, 0, 1000, 1, 1001},
        {999, 999, 1000, 1000, 1001},       {1000, 1000, 1000, 1001, 1001}, {7000, 7000, 7000, 7001, 7001},
        {INT_MAX, INT_MAX, INT_MAX, 1, 1001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        Accept_World w;
        Load_Counters(w.live, c.saved);
        EXPECT_EQ(w.live.Specific_Job_ID_Counter, c.job_counter);
        EXPECT_EQ(w.live.Job_Number_Counter, c.job_counter);
        EXPECT_EQ(w.live.Missions_List.Mission_Number_Counter(), c.other_counter);
        EXPECT_EQ(w.live.Events_List.Event_Number_Counter(), c.other_counter);
        EXPECT_EQ(w.live.Events_List.Group_ID_Counter(), c.other_counter);

        // Landing at a job board hands out job IDs; accepting a job a number, a mission, events
        // and a group.
        int32_t job_id = 0;
        ASSERT_NO_THROW(job_id = w.live.Next_Specific_Job_ID());
        EXPECT_EQ(job_id, c.job_number);
        w.Offer(Objective_Jobs()[0]);
        ASSERT_NO_THROW(EXPECT_TRUE(w.Accept({1})));
        EXPECT_EQ(w.live.Job_Number_Counter, c.job_number);
        EXPECT_NE(w.live.Missions_List.Find_Mission("Mission " + std::to_string(c.mission)), nullptr);
        EXPECT_EQ(w.live.Events_List.Group_ID_Counter(), c.mission);
        EXPECT_GE(w.live.Events_List.Event_Number_Counter(), c.mission);
    }
}
