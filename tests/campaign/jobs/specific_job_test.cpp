// TSpecific_Job: its parameters by name, its record in the campaign file, and records that must
// not read.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "../campaign_fixture.h"
#include "../record_streams.h"
#include "platform/sys/checked.h"
#include "campaign/campaign.h"
#include "campaign/jobs/specific_job.h"
#include "foundation/save_stream.h"
#include "support/temp_folder.h"

using namespace campaign_test;

namespace {

// Builds a parameter as the job record stores it: Second_Value holds the system, and the tokens
// are added in the order given. The tests rely on that order when they write Token_Values[1] of
// the second parameter, which is its start delay.
TJob_Parameter Job_Param_Of(uint8_t kind, const std::string& name, const std::string& value, int32_t number,
                            const std::string& system, std::vector<std::pair<std::string, std::string>> tokens = {}) {
    TJob_Parameter p;
    p.Kind = kind;
    p.Name = name;
    p.Value = value;
    p.Number = number;
    p.Second_Value = system;
    for (auto& [token, text] : tokens) p.Add_Token(token, text);
    return p;
}

// A job with something in every field.
TSpecific_Job Filled_Job() {
    // Each group of lists has the same length (two requirements, two location entries), so this
    // job saves and loads. The refusal test breaks one of those rules at a time, starting from
    // here.
    TSpecific_Job j;
    j.Job_ID = 12;
    j.Offered_In_System = "Tarn";
    j.Template_Index = 3;
    j.Planet_ID = 40;
    j.Planet_Name = "Terra";
    j.Site_Name = "terra port";
    j.Section_Name = "Guild Hall";
    j.Section_Number = 2;
    j.Centre_ID = "guild";
    j.Title = "Hunt the Heron";
    j.Body = "Pays 1,500.";
    j.Employer = "The Guild";
    j.Payment = 1500;
    j.Failure_Cost = 200;
    j.Experience = 60;
    j.Experience_Failure_Cost = 10;
    j.Time_Limit = 150;
    j.Job_Name = "Bounty";
    j.Mission_Name = "Bounty Hunt";
    j.Requirement_Order = "in order";
    // Matches the two entries in each requirement list; raising it to 3 is one of the spoilt
    // cases.
    j.Requirement_Count = 2;
    j.Requirement_Kinds = {"load cargo 1 at planet 2", "kill target ship 1"};
    j.Requirement_Params_1 = {"Cargo", "Prey"};
    j.Requirement_Params_2 = {"Pickup", ""};
    j.Mission_Descriptions = {"Load.", "Kill."};
    j.Completed_Descriptions = {"Loaded", "Killed"};
    j.Failed_Descriptions = {"", "Lost"};
    j.Time_Expired_Message = "Too late.";
    // Positions count from 1: Cargo is 1, Prey is 2 and Range is 3, as Find_Param reports them.
    j.Parameters = {Job_Param_Of(Job_Param_Kind::Component, "Cargo", "Grain", 3, "", {{"[%Cargo%]", "grain"}}),
                    Job_Param_Of(Job_Param_Kind::Ship_With_Captain, "Prey", "Raider", 0, "Vega",
                                 {{"***CAPTAIN_NAME***", "Vessa"}, {"***START_DELAY***", "4"}}),
                    Job_Param_Of(Job_Param_Kind::Distance, "Range", "", 250, "")};
    j.Portrait_Kind = Job_Portrait_Kind::Ship;
    j.Portrait_Parameter = "cutter.bmp";
    j.Portrait_Caption = "\"Heron\"";
    j.List_Row_Height = 120;
    j.Max_Appearance_Groups = 2;
    j.Max_Groups_Inc_Per_Difficulty = 1;
    // Every location list has two entries to match Location_Kinds. One extra chance, or one system
    // too few, makes the record refuse.
    for (uint16_t v : {30, 100}) j.Location_Chances.Add(v);
    for (uint16_t v : {10, 0}) j.Location_Chance_Increases.Add(v);
    for (uint16_t v : {1, 2}) j.Location_Repeats.Add(v);
    j.Location_Kinds = {"Job Path - Warp Point", "Param System"};
    j.Location_Params = {"", "Where"};
    j.Location_Group_Names = {"Raiders", "Pack"};
    j.Location_Specific_Names = {"", "Lurker"};
    j.Location_Specific_Systems = {"", "Vega"};
    j.Mission_Number = 1004;
    // This is the last field of the record. A 1.10 read leaves it unread after Mission_Number, and
    // a 1.11 read ends right after it.
    j.Cargo_Text = "3 x grain (30 kT total)";
    return j;
}

// Throws ESave_Refused for a job that breaks the record's rules, unless a
// Scoped_Refused_Values_Written is alive.
std::string Record_Bytes(const TSpecific_Job& job) {
    TSave_Writer w = Begin_Write();
    job.Save_To_Stream(w);
    return w.Bytes();
}

// Starts the cipher before any field is read, as every reader over written bytes in these tests
// does.
TSave_Reader Reader_Of(const std::string& bytes) {
    TSave_Reader r = TSave_Reader::From_Bytes(bytes);
    Cipher_Begin_Read(r);
    return r;
}

class Specific_Job_Test : public ::testing::Test {
protected:
    // Each test starts at the current layout; the cargo-text test changes the version itself.
    void SetUp() override { Save_File_Version = std::string(Save_Version_Current); }
    Version_Kept version_;
};

}  // namespace

TEST_F(Specific_Job_Test, Parameters_Are_Found_By_Name_And_Kind) {
    TSpecific_Job job = Filled_Job();
    // A fourth parameter whose name differs from the third only in case.
    job.Parameters.push_back(Job_Param_Of(Job_Param_Kind::System, "range", "Vega", 0, "Vega"));  // a later "Range"
    // Names match without regard to case. The position returned counts from 1, and 0 means no
    // match.
    EXPECT_EQ(job.Find_Param("CARGO"), 1);
    EXPECT_EQ(job.Find_Param("Range"), 4);  // the last match wins
    EXPECT_EQ(job.Find_Param("None"), 0);
    EXPECT_EQ(job.Get_Param_Type("prey"), Job_Param_Kind::Ship_With_Captain);
    EXPECT_EQ(job.Get_Param_Type("None"), 0);
    // A lookup by name takes the last match. This one finds the System parameter and gives 0, not
    // Range's 250.
    EXPECT_EQ(job.Get_Distance("Range"), 0);  // the last "Range" is a system
    EXPECT_EQ(job.Get_System_Name("Range"), "Vega");
    EXPECT_EQ(job.Get_Component_Class("Cargo"), "Grain");
    // The component's count comes back as text, taken from its Number; a ship parameter gives
    // empty text.
    EXPECT_EQ(job.Get_Component_Count("Cargo"), "3");
    EXPECT_EQ(job.Get_Component_Count("Prey"), "");
    EXPECT_EQ(job.Get_Planet_Name("Cargo"), "");
    EXPECT_EQ(job.Get_Ship_Captain("Prey"), "Vessa");
    EXPECT_EQ(job.Get_Ship_System("Prey"), "Vega");
    // Parsed from the text of the ***START_DELAY*** token.
    EXPECT_EQ(job.Get_Ship_Start_Delay("Prey"), 4);
    EXPECT_EQ(job.Get_Ship_Start_Delay("Cargo"), 0);
    // Takes a parameter by its position from 1 and a token name without regard to case. Position
    // 0, or 9 past the four parameters, gives empty text.
    EXPECT_EQ(job.Get_Param_Token(1, "[%CARGO%]"), "grain");
    EXPECT_EQ(job.Get_Param_Token(0, "[%Cargo%]"), "");
    EXPECT_EQ(job.Get_Param_Token(9, "[%Cargo%]"), "");

    // Delays that are no decimal integer count 0.
    for (const char* delay : {"", "soon", "0x10", "1.5", "99999999999"}) {
        // Index 1 is Prey's second token, its start delay. The last value is past the 32-bit range
        // and counts as 0 like the others.
        job.Parameters[1].Token_Values[1] = delay;
        EXPECT_EQ(job.Get_Ship_Start_Delay("Prey"), 0) << delay;
    }
    // Spaces around the digits are accepted.
    job.Parameters[1].Token_Values[1] = " 12 ";
    EXPECT_EQ(job.Get_Ship_Start_Delay("Prey"), 12);
    // As a plain ship, Prey loses its captain, but its start delay token still reads.
    job.Parameters[1].Kind = Job_Param_Kind::Ship;
    EXPECT_EQ(job.Get_Ship_Captain("Prey"), "");  // only a ship with a captain has one
    EXPECT_EQ(job.Get_Ship_Start_Delay("Prey"), 12);
}

TEST_F(Specific_Job_Test, A_Job_In_Progress_Round_Trips_Byte_Exact) {
    const TSpecific_Job written = Filled_Job();
    const std::string bytes = Record_Bytes(written);
    TSave_Reader reader = Reader_Of(bytes);
    TSpecific_Job read;
    // Reading must use every byte and give an equal job, and saving that job again must give the
    // same bytes. So each field is written and read in the same order.
    ASSERT_TRUE(read.Load_From_Stream(reader));
    EXPECT_TRUE(reader.At_End());
    EXPECT_EQ(read, written);
    EXPECT_TRUE(Record_Bytes(read) == bytes);
}

// A job's row on the board loads as the job file reads it: from one that holds its tick box to the
// height of the board's list.
TEST_F(Specific_Job_Test, A_Saved_Row_Height_Loads_Within_What_The_Board_Shows) {
    const struct {
        uint16_t saved, loaded;
    } cases[] = {{0, 41}, {40, 41}, {41, 41}, {250, 250}, {376, 376}, {377, 376}, {65535, 376}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        TSpecific_Job job = Filled_Job();
        job.List_Row_Height = c.saved;
        TSave_Reader reader = Reader_Of(Record_Bytes(job));
        TSpecific_Job read;
        read.Load_From_Stream(reader);
        EXPECT_EQ(read.List_Row_Height, c.loaded);
    }
}

TEST_F(Specific_Job_Test, The_Cargo_Text_Is_Read_From_1_11_On) {
    const std::string bytes = Record_Bytes(Filled_Job());
    // The global version decides which layout Load reads, here applied to a record written at the
    // current one.
    Save_File_Version = "1.10";
    TSave_Reader old = Reader_Of(bytes);
    TSpecific_Job job;
    job.Load_From_Stream(old);
    EXPECT_EQ(job.Cargo_Text, "");
    EXPECT_EQ(job.Mission_Number, 1004);
    EXPECT_EQ(Io_Read_String(old), "3 x grain (30 kT total)");  // left for what follows in a 1.10 file

    // From 1.11 on, the cargo text is read and the record ends with it.
    Save_File_Version = "1.11";
    TSave_Reader newer = Reader_Of(bytes);
    job.Load_From_Stream(newer);
    EXPECT_EQ(job.Cargo_Text, "3 x grain (30 kT total)");
    EXPECT_TRUE(newer.At_End());
}

TEST_F(Specific_Job_Test, Records_Whose_Lists_Disagree_Or_Whose_Money_Is_Negative_Do_Not_Read) {
    struct Case {
        const char* what;
        void (*spoil)(TSpecific_Job&);
    };
    const Case cases[] = {
        {"a requirement count above its lists", [](TSpecific_Job& j) { j.Requirement_Count = 3; }},
        {"one requirement list short", [](TSpecific_Job& j) { j.Failed_Descriptions.pop_back(); }},
        {"location chances longer than the kinds", [](TSpecific_Job& j) { j.Location_Chances.Add(5); }},
        {"location systems shorter than the kinds", [](TSpecific_Job& j) { j.Location_Specific_Systems.pop_back(); }},
        {"a parameter with more tokens than values",
         [](TSpecific_Job& j) { j.Parameters[0].Tokens.push_back("[%X%]"); }},
        // Money: a negative payment or failure cost would reverse who pays whom.
        {"a negative payment", [](TSpecific_Job& j) { j.Payment = -1; }},
        {"a negative failure cost", [](TSpecific_Job& j) { j.Failure_Cost = INT32_MIN; }},
    };
    // Each case spoils one rule of a Filled_Job and checks that saving refuses. It then writes the
    // job anyway and checks that loading throws and leaves the Title set beforehand.
    for (const Case& k : cases) {
        TSpecific_Job bad = Filled_Job();
        k.spoil(bad);
        EXPECT_THROW(Record_Bytes(bad), ESave_Refused) << k.what;  // the game never writes one
        // While this lives, Record_Bytes writes the refused values, so the reader meets them.
        const Scoped_Refused_Values_Written planted;
        TSave_Reader reader = Reader_Of(Record_Bytes(bad));
        TSpecific_Job job;
        job.Title = "Kept";
        EXPECT_THROW(job.Load_From_Stream(reader), std::exception) << k.what;
        EXPECT_EQ(job.Title, "Kept") << k.what;

        // In the campaign file: the read fails and the live campaign keeps its jobs.
        TCampaign file;
        Fill_Fixture_Campaign(file);
        file.Jobs_In_Progress.push_back(std::make_unique<TSpecific_Job>(bad));
        TCampaign live;
        Fill_Fixture_Campaign(live);
        live.Jobs_In_Progress.push_back(std::make_unique<TSpecific_Job>(Filled_Job()));
        const std::string before = Campaign_File_Bytes(live);
        EXPECT_THROW(Read_Campaign_File(live, Campaign_File_Bytes(file)), std::exception) << k.what;
        EXPECT_TRUE(Campaign_File_Bytes(live) == before) << k.what;
    }
}

TEST_F(Specific_Job_Test, The_Campaign_Keeps_Its_Jobs_In_Progress_In_Its_File) {
    TCampaign written;
    Fill_Fixture_Campaign(written);
    for (int32_t id : {12, 13}) {
        auto job = std::make_unique<TSpecific_Job>(Filled_Job());
        job->Job_ID = id;
        written.Jobs_In_Progress.push_back(std::move(job));
    }
    written.Available_Jobs.push_back(std::make_unique<TSpecific_Job>());  // never saved
    // The reading campaign already holds one available job, with ID 12.
    TCampaign read;
    read.Available_Jobs.push_back(std::make_unique<TSpecific_Job>(Filled_Job()));
    Read_Campaign_File(read, Campaign_File_Bytes(written), "campaign.dat");
    ASSERT_EQ(read.Jobs_In_Progress.size(), 2u);
    EXPECT_EQ(*read.Jobs_In_Progress[1], *written.Jobs_In_Progress[1]);
    ASSERT_EQ(read.Available_Jobs.size(), 1u);  // the board stays until it is generated again
    EXPECT_EQ(read.Available_Jobs[0]->Job_ID, 12);

    // The seed of the campaign file's fuzz target with jobs in progress.
    const std::string bytes = Campaign_File_Bytes(written);
    const auto path = test_support::Fixture_Path("../fuzz/corpus/campaign_file/jobs.dat");
    // With that environment variable set, the fixture is rewritten from the current bytes;
    // otherwise it must match them exactly.
    if (std::getenv("KESTRUNE_WRITE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << bytes;
    } else {
        std::ifstream in(path, std::ios::binary);
        EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(in), {}) == bytes) << path;
    }
}

TEST_F(Specific_Job_Test, Remove_Job_Frees_The_Last_Job_With_That_ID) {
    TCampaign campaign;
    for (int32_t id : {5, 7, 5}) {
        auto job = std::make_unique<TSpecific_Job>();
        job->Job_ID = id;
        // The IDs are 5, 7 and 5, titled Job 1 to Job 3 from the list's size before each push.
        job->Title = "Job " + std::to_string(campaign.Jobs_In_Progress.size() + 1);
        campaign.Jobs_In_Progress.push_back(std::move(job));
    }
    // An ID that no job has removes nothing.
    campaign.Remove_Job(9);
    EXPECT_EQ(campaign.Jobs_In_Progress.size(), 3u);
    // Of the two jobs with ID 5, the later one, Job 3, is removed.
    campaign.Remove_Job(5);
    ASSERT_EQ(campaign.Jobs_In_Progress.size(), 2u);
    EXPECT_EQ(campaign.Jobs_In_Progress[0]->Title, "Job 1");
    EXPECT_EQ(campaign.Jobs_In_Progress[1]->Title, "Job 2");
}
