/*
 * Writes the event list to the save stream format and reads it back. Fill builds a known list with
 * two events, a queued group deletion and advanced counters. Saved returns the bytes
 * Save_To_Stream writes. Load_Into_Filled loads given bytes over a filled list and returns that
 * list's bytes afterwards, so a failed load can be compared with the untouched list. A good record
 * round-trips byte for byte. Out-of-range types, oversized counts and cut-short records throw
 * EStream_Error and leave the list as it was.
 */
#include <gtest/gtest.h>

#include "../campaign_world.h"
#include "../record_streams.h"
#include "platform/stream/stream_errors.h"

namespace {

using campaign_test::Begin_Read;
using campaign_test::Begin_Write;
namespace T = Trigger_Type;
namespace R = Result_Type;

class Events_Record : public testing::Test {
protected:
    void Fill(TCampaign_Events_List& events) {
        TWriteable_Campaign_Event e;
        e.Name = "Job 1001 done";
        e.Group_ID = 1001;
        e.Enabled = true;
        e.Triggered_Only_On_Map = "Vega";
        e.Conditionals = "or";
        e.Add_Trigger(T::Status_Not_In_System, "Vega", "", "", "");
        e.Add_Trigger(T::Ship_Killed, "1001", "a", "b", "c");
        e.Add_Result(R::Change_Player_Credits, "500", "", "", "");
        events.Add_Event(e);
        TCampaign_Event quiet;
        quiet.Name = "Quiet";
        quiet.Permanent = true;
        events.Add_Event(quiet);
        events.Queue_Group_Deletion(1001);
        // After one event number and two group IDs, the read counters show 1001 and 1002.
        events.Next_Event_Number();
        events.Next_Group_ID();
        events.Next_Group_ID();
    }

    std::string Saved(const TCampaign_Events_List& events) {
        TSave_Writer w = Begin_Write();
        events.Save_To_Stream(w);
        return w.Bytes();
    }

    // Reads Bytes into a filled list; the list's bytes afterwards.
    std::string Load_Into_Filled(const std::string& bytes, bool expect_failure) {
        TCampaign_Events_List live;
        Fill(live);
        TSave_Reader r = TSave_Reader::From_Bytes(bytes);
        Cipher_Begin_Read(r);
        if (expect_failure)
            EXPECT_THROW(live.Load_From_Stream(r), platform::EStream_Error);
        else
            EXPECT_TRUE(live.Load_From_Stream(r));
        return Saved(live);
    }

    campaign_test::Campaign_World world;
};

TEST_F(Events_Record, Round_Trips_Events_Queues_And_Counters) {
    TCampaign_Events_List events;
    Fill(events);
    const std::string bytes = Saved(events);
    TCampaign_Events_List read;
    TSave_Reader r = TSave_Reader::From_Bytes(bytes);
    Cipher_Begin_Read(r);
    ASSERT_TRUE(read.Load_From_Stream(r));
    EXPECT_TRUE(r.At_End());
    // Saving what was read gives back the exact bytes.
    EXPECT_EQ(Saved(read), bytes);
    EXPECT_EQ(read.Count(), 2);
    EXPECT_EQ(read.Get_Event(1).Triggers[1].Params[3], "c");
    EXPECT_EQ(read.Deletion_Queue(), std::vector<std::string>{"Job 1001 done"});
    EXPECT_EQ(read.Event_Number_Counter(), 1001);
    EXPECT_EQ(read.Group_ID_Counter(), 1002);
}

TEST_F(Events_Record, A_Record_That_Does_Not_Read_Changes_Nothing) {
    TCampaign_Events_List good;
    Fill(good);
    const std::string good_bytes = Saved(good);

    // Types outside their tables, written by hand: one event, one trigger, one result.
    auto one_event = [](int trigger_type, int result_type) {
        TSave_Writer w = Begin_Write();
        Io_Write_Word(w, 1);
        Io_Write_String(w, "E");
        Io_Write_Word(w, 0);
        Io_Write_Boolean(w, true);
        Io_Write_Boolean(w, false);
        Io_Write_String(w, "");
        Io_Write_String(w, "");
        Io_Write_Word(w, 1);
        Io_Write_Byte(w, trigger_type);
        for (int p = 0; p < 4; ++p) Io_Write_String(w, "");
        Io_Write_Word(w, 1);
        Io_Write_Byte(w, result_type);
        for (int p = 0; p < 4; ++p) Io_Write_String(w, "");
        Io_Write_Word(w, 0);
        Io_Write_Word(w, 0);
        Io_Write_DWord(w, 1000);
        Io_Write_DWord(w, 1000);
        return w.Bytes();
    };
    // The highest types in each table are accepted and round-trip unchanged.
    const std::string highest = one_event(T::Highest, R::Highest);
    EXPECT_EQ(Load_Into_Filled(highest, false), highest);
    // Type 33 for a trigger and type 32 for a result lie beyond their tables. Each load throws,
    // and the filled list keeps its bytes.
    EXPECT_EQ(Load_Into_Filled(one_event(33, 1), true), good_bytes);
    EXPECT_EQ(Load_Into_Filled(one_event(1, 32), true), good_bytes);

    // Counts far beyond the bytes, and a record cut short.
    TSave_Writer huge = Begin_Write();
    // A count of 65535 with no data behind it fails in the same way.
    Io_Write_Word(huge, 65535);
    EXPECT_EQ(Load_Into_Filled(huge.Bytes(), true), good_bytes);
    // The valid record minus its last 3 bytes also fails without changing the list.
    EXPECT_EQ(Load_Into_Filled(good_bytes.substr(0, good_bytes.size() - 3), true), good_bytes);
}

}  // namespace
