/*
 * Checks the captain's record in four ways. A filled TCharacter that is saved and loaded must
 * write back the same bytes. A record holding values the writer refuses, or one cut short, must
 * fail to load and leave the captain as it was. Statistics, their increments and their maxima load
 * clamped to half the 32-bit range. A class file read by Load_Class replaces the progression but
 * keeps name, level and credits, and fails without change when it gives no levels.
 */
#include <gtest/gtest.h>

#include "foundation/save_stream.h"
#include "platform/stream/stream_errors.h"
#include "platform/sys/dialogs.h"
#include "../player_world.h"
#include "../record_streams.h"
#include "support/temp_folder.h"

namespace {

using campaign_test::Begin_Read;
using campaign_test::Begin_Write;

// Holds the settings of a class file up to the level count; each test appends its own levels and
// the closing *END*.
constexpr const char* Class_Head = R"(Character.
*BEGIN*
--
--
Command Points Per Level := 3
Starting Credits := 5000
Base Attack Rating := 10
Base Defense Rating := 11
Base Negotiation := 12
Base Hull Regeneration Rate Per Second := 0.5
Base Armor Regeneration Rate Per Second := 0.25
Base Shields Regeneration Rate Per Second := 1
Base Energy Regeneration Rate Per Second := 2
Attack Rating - X Per 1 Command Pt := 1.5
Defense Rating - X Per 1 Command Pt := 1.25
Negotiation - X Per 1 Command Pt := 2
Hull Regen - X Per 1 Command Pt := 0.1
Armor Regen - X Per 1 Command Pt := 0.2
Shields Regen - X Per 1 Command Pt := 0.3
Energy Regen - X Per 1 Command Pt := 0.4
Maximum Attack Rating := 100
Maximum Defense Rating := 101
Maximum Negotiation := 102
Maximum Hull Regen := 5
Maximum Armor Regen := 6
Maximum Shields Regen := 7
Maximum Energy Regen := 8
Experience Added Past Last Level := 2500
)";

// The fixture holds a player world whose captain the class tests load into, a temporary folder for
// class files, and a recording dialog service. That service keeps every dialog shown in
// dialogs.shown for the checks.
class Character_Record : public testing::Test {
protected:
    // A captain with something in every field.
    void Fill(TCharacter& c) {
        c.Set_Name("Ilse Varga");
        c.Level = 7;
        c.Credits = 123456;
        c.Experience = 321;
        c.Command_Points = 4;
        c.New_Mission_Notice = true;
        c.Points_Per_Level = 2;
        c.Starting_Credits = 5000;
        c.Negotiation = 12.5;
        c.Increments[6] = 0.4;
        c.Maxima[3] = 5;
        c.Experience_Past_Last_Level = 2500;
        for (int32_t n : {100, 250, 500}) c.Experience_Table.Add(n);
        c.Add_Job_Count("Courier");
        c.Add_Flag("centre-3");
        c.Add_Race_Hostility(20, 30);
    }

    campaign_test::Player_World world;
    test_support::Temp_Folder folder;
    platform::TRecording_Dialog_Service dialogs;
    platform::Scoped_Dialog_Service dialogs_guard{dialogs};
};

TEST_F(Character_Record, Saves_And_Loads_Every_Field) {
    TCharacter a;
    Fill(a);
    TSave_Writer w = Begin_Write();
    a.Save(w);
    TSave_Reader r = Begin_Read(w);
    TCharacter b;
    // Load returns true and the reader ends exactly at the record's end. Saving the loaded copy
    // again must give the same bytes, which checks every field at once.
    EXPECT_TRUE(b.Load(r));
    EXPECT_TRUE(r.At_End());
    TSave_Writer again = Begin_Write();
    b.Save(again);
    EXPECT_EQ(again.Bytes(), w.Bytes());
    EXPECT_EQ(b.Name, "Ilse Varga");
    EXPECT_EQ(b.Job_Count("courier"), 1);
    // Fill added a hostility of 30 for race 20, and it reads back as 15.0.
    EXPECT_EQ(b.Race_Hostility(20), 15.0);
}

TEST_F(Character_Record, A_Record_That_Does_Not_Read_Leaves_The_Captain_As_He_Was) {
    TCharacter good;
    Fill(good);
    TSave_Writer w = Begin_Write();
    good.Save(w);
    const std::string bytes = w.Bytes();

    struct Case {
        const char* what;
        void (*change)(TCharacter&);
    };
    // Each case spoils one field of an otherwise filled captain.
    const Case cases[] = {
        {"level 0", [](TCharacter& c) { c.Level = 0; }},
        {"negative credits", [](TCharacter& c) { c.Credits = -1; }},
        {"negative starting credits", [](TCharacter& c) { c.Starting_Credits = INT32_MIN; }},
        {"negative experience", [](TCharacter& c) { c.Experience = -5; }},
        {"counts without names", [](TCharacter& c) { c.Counts.Add(3); }},
        {"a race's hostility below 0", [](TCharacter& c) { c.Add_Race_Hostility(2, -1); }},
    };
    for (const Case& k : cases) {
        TCharacter bad;
        Fill(bad);
        k.change(bad);
        TSave_Writer refused = Begin_Write();
        EXPECT_THROW(bad.Save(refused), ESave_Refused) << k.what;  // the game never writes one
        TSave_Writer bw = Begin_Write();
        {
            // Within this scope the writer puts refused values into the record anyway, making a
            // file for Load to meet.
            const Scoped_Refused_Values_Written planted;
            bad.Save(bw);
        }
        TSave_Reader r = Begin_Read(bw);
        TCharacter live;
        Fill(live);
        // Credits of 77 mark the live captain, so a Load that fails partway must leave it
        // unchanged.
        live.Credits = 77;
        EXPECT_THROW(live.Load(r), platform::EStream_Error) << k.what;
        EXPECT_EQ(live.Credits, 77) << k.what;
    }
    // The record is cut at half its length and at three bytes short. These raw bytes need their
    // own Cipher_Begin_Read, and the name staying empty shows nothing was taken in.
    for (size_t cut : {bytes.size() / 2, bytes.size() - 3}) {
        TSave_Reader r = TSave_Reader::From_Bytes(bytes.substr(0, cut));
        Cipher_Begin_Read(r);
        TCharacter live;
        EXPECT_THROW(live.Load(r), platform::EStream_Error);
        EXPECT_EQ(live.Name, "");
    }
}

// The captain's statistics are added to the ship's: the ratings as whole numbers, the regeneration
// rates to its per-second rates. A saved statistic, its increment per point or its maximum beyond
// half the 32-bit range loads as that much, so that the ship's sums stay within 32 bits and a rate
// never drives a shield or the energy to a value the game cannot save; values in range load as they
// were, and a raise by a held increment stays within the same range.
TEST_F(Character_Record, Statistics_Increments_And_Maxima_Load_Within_Half_The_32_Bit_Range) {
    // 1073741823 is 2^30 - 1, half the 32-bit range.
    constexpr double Half = 1073741823;
    const struct {
        double saved, loaded;
    } cases[] = {{1e308, Half}, {-1e308, -Half}, {3e9, Half}, {Half, Half}, {-7.5, -7.5}, {250, 250}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.saved);
        TCharacter saved;
        Fill(saved);
        // Every statistic, its increment and its maximum get the same saved value, one index per
        // statistic.
        for (size_t s = 0; s < saved.Maxima.size(); ++s) {
            saved.Statistic(static_cast<TCharacter_Statistic>(s)) = k.saved;
            saved.Increments[s] = saved.Maxima[s] = k.saved;
        }
        TSave_Writer w = Begin_Write();
        saved.Save(w);
        TSave_Reader r = Begin_Read(w);
        TCharacter loaded;
        ASSERT_TRUE(loaded.Load(r));
        for (size_t s = 0; s < loaded.Maxima.size(); ++s) {
            SCOPED_TRACE(s);
            EXPECT_EQ(loaded.Statistic(static_cast<TCharacter_Statistic>(s)), k.loaded);
            EXPECT_EQ(loaded.Increments[s], k.loaded);
            EXPECT_EQ(loaded.Maxima[s], k.loaded);
        }
        // A raise adds the held increment, here as large as the load allows, and the result must
        // still lie within the range.
        loaded.Raise_Shields_Regeneration();
        EXPECT_GE(loaded.Shields_Regeneration, -Half);
        EXPECT_LE(loaded.Shields_Regeneration, Half);
    }
}

// Loading the class keeps name, level and credits and takes every setting from the file. It
// replaces the three experience levels with the file's two, empties the job counts and flags, and
// shows no dialog.
TEST_F(Character_Record, The_Class_Fills_The_Progression_And_Keeps_Name_Level_And_Money) {
    const auto file = folder.Write("Character.txt", std::string(Class_Head) +
                                                        "Number Of Experience Levels := 2\n"
                                                        "Experience For Level 1 := 0\n"
                                                        "Experience For Level 2 := 100\n*END*\n");
    TCharacter& c = world.captain;
    Fill(c);
    ASSERT_TRUE(c.Load_Class(file.string()));
    EXPECT_EQ(c.Name, "Ilse Varga");
    EXPECT_EQ(c.Level, 7);
    EXPECT_EQ(c.Credits, 123456);
    EXPECT_EQ(c.Points_Per_Level, 3);
    EXPECT_EQ(c.Starting_Credits, 5000);
    EXPECT_EQ(c.Defense_Rating, 11.0);
    EXPECT_EQ(c.Energy_Regeneration, 2.0);
    EXPECT_EQ(c.Increments[1], 1.25);
    EXPECT_EQ(c.Maxima[2], 102.0);
    EXPECT_EQ(c.Experience_Past_Last_Level, 2500);
    EXPECT_EQ(c.Experience_Table.Count(), 2);
    EXPECT_TRUE(c.Counted_Names.empty());
    EXPECT_EQ(c.Counts.Count(), 0);
    EXPECT_TRUE(c.Flags.empty());
    EXPECT_TRUE(dialogs.shown.empty());
}

// A level count of 0 fails with one error-list dialog and leaves Fill's values in place. A file
// that does not exist also gives false.
TEST_F(Character_Record, A_Class_Without_Levels_Fails_And_Changes_Nothing) {
    const auto file = folder.Write("Character.txt", std::string(Class_Head) + "Number Of Experience Levels := 0\n*END*\n");
    TCharacter& c = world.captain;
    Fill(c);
    EXPECT_FALSE(c.Load_Class(file.string()));
    EXPECT_EQ(c.Points_Per_Level, 2);
    EXPECT_EQ(c.Experience_Table.Count(), 3);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.shown[0].error_list);
    EXPECT_FALSE(c.Load_Class((folder.Path() / "Missing.txt").string()));
}

}  // namespace
