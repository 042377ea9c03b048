// The seeds of the campaign records' fuzz target are written by the records' own writers (the
// options of a "1.02" file as such files held them); each must read. KESTRUNE_WRITE_GOLDEN=1
// writes them anew.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>

#include "campaign/character/character.h"
#include "campaign/events/campaign_events_list.h"
#include "campaign/events/event_types.h"
#include "campaign/missions/campaign_missions_list.h"
#include "campaign/options/game_options.h"
#include "foundation/program_strings.h"
#include "foundation/save_stream.h"
#include "options/old_options_record.h"
#include "support/temp_folder.h"

namespace {

// Holds the four records in the order the file keeps them, after the cipher start and the version
// string; the test loads them back in that same order.
struct Records {
    TCharacter captain;
    TGame_Options options;
    TCampaign_Missions_List missions;
    TCampaign_Events_List events;

    std::string File() const {
        return File_Of(Save_Version_Current, [this](TSave_Writer& w) { options.Save(w); });
    }
    // A "1.02" file: its time rate stored three lower (2, read as 5).
    std::string File_1_02() const {
        // Only the options record takes the old form; the captain, missions and events are written
        // as in File.
        return File_Of("1.02", [](TSave_Writer& w) { campaign_test::Write_Old_Options(w, 2, 19); });
    }

private:
    // Cipher start, version and each record are written in one fixed order, and the loaders rely
    // on that order.
    template <typename Write_Options>
    std::string File_Of(std::string_view version, Write_Options write_options) const {
        TSave_Writer w = TSave_Writer::In_Memory();
        Cipher_Begin_Write(w, 3);
        Io_Write_String(w, version);
        captain.Save(w);
        write_options(w);
        missions.Save_To_Stream(w);
        events.Save_To_Stream(w);
        return w.Bytes();
    }
};

// Each record gets content so the filled seed carries non-empty lists: experience levels, a job
// count, a hostility, mission steps, two triggers, a result and a queued group deletion.
Records Filled() {
    Records r;
    r.captain.Set_Name("Ilse Varga");
    for (int32_t n : {0, 100, 250}) r.captain.Experience_Table.Add(n);
    r.captain.Add_Job_Count("Courier");
    r.captain.Add_Race_Hostility(2, 20);
    r.options.Captain_Name = "Ilse Varga";
    r.options.Time_Rate = 6;
    TCampaign_Mission m;
    m.Name = "Patrol";
    m.Description_Steps = {"Fly out.", "Come back."};
    r.missions.Add_Mission(m);
    TCampaign_Event e;
    e.Name = "Bounty";
    e.Enabled = true;
    e.Permanent = true;
    e.Add_Trigger(Trigger_Type::Status_Player_Has_Credits, "0", "", "", "");
    e.Add_Trigger(Trigger_Type::Player_Within_Range_Of_Space_Obj, "Vega", "Relay", "50", "");
    e.Add_Result(Result_Type::Change_Player_Credits, "10", "", "", "");
    r.events.Add_Event(e);
    r.events.Queue_Group_Deletion(0);
    return r;
}

TEST(Campaign_Records_Seeds, The_Fuzz_Seeds_Are_Files_Of_The_Writers) {
    // Reading sets the global Save_File_Version from each file, so the loaders read it as that
    // version. The value is kept here and restored at the end for later tests.
    const std::string saved_version = Save_File_Version;
    const std::map<std::string, std::string> seeds = {
        {"defaults.dat", Records().File()}, {"filled.dat", Filled().File()}, {"version_1_02.dat", Filled().File_1_02()}};
    for (const auto& [name, bytes] : seeds) {
        const auto path = test_support::Fixture_Path("../fuzz/corpus/campaign_records/" + name);
        // With the variable set, the files are rewritten and not checked.
        if (std::getenv("KESTRUNE_WRITE_GOLDEN")) {
            std::ofstream(path, std::ios::binary) << bytes;
            continue;
        }
        std::ifstream in(path, std::ios::binary);
        // A missing or different file fails this check under its name, but the bytes in memory are
        // still read below.
        EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(in), {}) == bytes) << name;
        TSave_Reader r = TSave_Reader::From_Bytes(bytes);
        Cipher_Begin_Read(r);
        Save_File_Version = Io_Read_String(r);
        Records read;
        EXPECT_NO_THROW({
            read.captain.Load(r);
            read.options.Load(r);
            read.missions.Load_From_Stream(r);
            read.events.Load_From_Stream(r);
        }) << name;
        // Nothing left over shows that the readers consume exactly what the writers wrote.
        EXPECT_TRUE(r.At_End()) << name;
    }
    Save_File_Version = saved_version;
}

}  // namespace
