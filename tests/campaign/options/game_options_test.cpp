/*
 * Tests TGame_Options: its defaults and the console switches that alias named simulation flags.
 * Its save record is checked field by field against a golden file and read in the layouts of older
 * versions. Out-of-range values are refused on save, and they fail a load without changing the
 * options. Also covered: the stardate text, half days, the clamped stardate advance, and the copy
 * of the player's status that the record carries.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "../player_world.h"
#include "../record_streams.h"
#include "old_options_record.h"
#include "foundation/save_stream.h"
#include "platform/stream/stream_errors.h"
#include "support/temp_folder.h"

namespace {

using campaign_test::Begin_Read;
using campaign_test::Begin_Write;

// Options with every field away from its default.
TGame_Options Filled_Options() {
    // Every field is set away from its default, so a field left out of Save or Load changes the
    // golden bytes or breaks the round trip.
    TGame_Options o;
    o.Difficulty = 3;
    o.Reserved_Word = 9;
    o.Player_Level = 12;
    o.Reserved_Text = "r";
    o.Game_Time = 250012;
    o.Map_Time = 249990;
    o.Captain_Name = "Ilse Varga";
    o.Ship_Name = "Wayfarer";
    o.Ship_Class = "Corvette";
    o.Level = 12;
    o.Experience = 4321;
    o.Rank_Text = "Commander (Grade 2)";
    o.Radar_Mode = 3;
    o.Readout_Orientation = 2;
    o.Time_Rate = 6;
    o.Next_Campaign = "BrinkExpanse";
    o.Show_Background_Grid = true;
    o.Console_Switch(1) = true;
    o.Console_Switch(14) = true;
    o.System_Map_Switch(5) = true;
    o.System_Map_View = {10, -20, 30};
    o.Show_Failed_Missions = false;
    o.Inventory_Switch(9) = true;
    return o;
}

std::string Read_File(const std::filesystem::path& path) {
    // Returns the whole file as bytes; a file that does not open gives empty text.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A record as files of Version held it: the time rate as stored and Booleans of item 15.
std::string Old_Record(uint8_t stored_rate, int display_switches) {
    TSave_Writer w = Begin_Write();
    campaign_test::Write_Old_Options(w, stored_rate, display_switches);
    return w.Bytes();
}

class Game_Options_Test : public testing::Test {
protected:
    campaign_test::Player_World world;
    test_support::Temp_Folder folder;
};

TEST_F(Game_Options_Test, Defaults) {
    // Set_Defaults resets filled options to these values, including the captain's name.
    TGame_Options o = Filled_Options();
    o.Set_Defaults();
    EXPECT_EQ(o.Difficulty, 2);
    EXPECT_EQ(o.Game_Time, 243700);
    EXPECT_EQ(o.Time_Rate, 4);
    EXPECT_EQ(o.Radar_Mode, 1);
    EXPECT_FALSE(o.Console_Switch(1));
    EXPECT_EQ(o.System_Map_Switches, (std::array<bool, 4>{true, false, false, true}));
    EXPECT_FALSE(o.Show_And_Set_Waypoint);
    EXPECT_EQ(o.Inventory_Switches, (std::array<bool, 9>{true, true, true, true, false, false, false, false, false}));
    EXPECT_TRUE(o.Show_Completed_Missions && o.Show_Failed_Missions);
    EXPECT_EQ(o.Captain_Name, "");
}

TEST_F(Game_Options_Test, Console_Switches_Name_The_Simulation_Switches) {
    TGame_Options o;
    // Switches count from 1 to 14; switches 6, 7, 9 and 10 are the same flags as the named fields
    // checked below.
    o.Console_Switch(6) = true;
    o.Console_Switch(7) = true;
    o.Console_Switch(9) = true;
    o.Console_Switch(10) = true;
    EXPECT_TRUE(o.Player_Invulnerable && o.Show_Everything && o.Show_Firing_Points && o.Show_Path_Grid);
    // A switch number outside 1 to 14 throws ERange_Error.
    EXPECT_THROW(o.Console_Switch(0), platform::ERange_Error);
    EXPECT_THROW(o.Console_Switch(15), platform::ERange_Error);
}

TEST_F(Game_Options_Test, The_Record_Matches_The_Golden_File) {
    const TGame_Options o = Filled_Options();
    TSave_Writer w = Begin_Write();
    o.Save(w);
    const std::string golden = Read_File(test_support::Fixture_Path("campaign/GameOptions.golden"));
    EXPECT_EQ(w.Bytes(), golden);

    // The golden file walks in the record's order.
    TSave_Reader r = TSave_Reader::From_Bytes(golden);
    Cipher_Begin_Read(r);
    // Difficulty is a byte, the two words after it are Reserved_Word and Player_Level, and both
    // times are 32-bit.
    EXPECT_EQ(Io_Read_Byte(r), 3);
    EXPECT_EQ(Io_Read_Word(r), 9);
    EXPECT_EQ(Io_Read_Word(r), 12);
    EXPECT_EQ(Io_Read_String(r), "r");
    EXPECT_EQ(Io_Read_DWord(r), 250012u);
    EXPECT_EQ(Io_Read_DWord(r), 249990u);
    EXPECT_EQ(Io_Read_String(r), "Ilse Varga");
    EXPECT_EQ(Io_Read_String(r), "Wayfarer");
    EXPECT_EQ(Io_Read_String(r), "Corvette");
    EXPECT_EQ(Io_Read_Word(r), 12);
    EXPECT_EQ(Io_Read_DWord(r), 4321u);
    EXPECT_EQ(Io_Read_String(r), "Commander (Grade 2)");
    EXPECT_EQ(Io_Read_Byte(r), 3);  // radar mode
    EXPECT_EQ(Io_Read_Byte(r), 6);  // time rate
    EXPECT_EQ(Io_Read_Byte(r), 2);  // readout orientation
    EXPECT_EQ(Io_Read_String(r), "BrinkExpanse");
    std::string switches;
    // 21 Booleans follow the next-campaign string.
    for (int k = 0; k < 21; ++k) switches += Io_Read_Boolean(r) ? '1' : '0';
    EXPECT_EQ(switches, "101000000000000110011");
    // The map view is three signed 32-bit values, read as DWords and cast back so -20 survives.
    EXPECT_EQ(static_cast<int32_t>(Io_Read_DWord(r)), 10);
    EXPECT_EQ(static_cast<int32_t>(Io_Read_DWord(r)), -20);
    EXPECT_EQ(static_cast<int32_t>(Io_Read_DWord(r)), 30);
    EXPECT_TRUE(Io_Read_Boolean(r));
    EXPECT_FALSE(Io_Read_Boolean(r));
    switches.clear();
    // The nine inventory switches: the four that default on, plus switch 9 set by Filled_Options.
    for (int k = 0; k < 9; ++k) switches += Io_Read_Boolean(r) ? '1' : '0';
    EXPECT_EQ(switches, "111100001");
    EXPECT_TRUE(r.At_End());

    // Loading the golden bytes and saving again gives the same bytes back.
    TSave_Reader back = TSave_Reader::From_Bytes(golden);
    Cipher_Begin_Read(back);
    TGame_Options read;
    read.Load(back);
    TSave_Writer again = Begin_Write();
    read.Save(again);
    EXPECT_EQ(again.Bytes(), golden);
}

TEST_F(Game_Options_Test, Older_Versions) {
    struct Case {
        const char* version;
        uint8_t stored_rate;
        int switches;
        uint8_t rate;
        bool map_switch_4, map_switch_5;
    };
    // The switch count grows with the version. With 19, map switches 4 and 5 keep their live
    // values; with 20, switch 4 is read; with 21, both are read. In 1.02 a stored rate of 1 loads
    // as 4.
    const Case cases[] = {
        {"1.02", 1, 19, 4, false, true},  // switches 4 and 5 keep the live values
        {"1.03", 4, 19, 4, false, true},
        {"1.04", 7, 20, 7, true, true},
        {"1.11", 2, 21, 2, true, false},
    };
    for (const Case& k : cases) {
        Save_File_Version = k.version;
        const std::string bytes = Old_Record(k.stored_rate, k.switches);
        TSave_Reader r = TSave_Reader::From_Bytes(bytes);
        Cipher_Begin_Read(r);
        TGame_Options o;
        // These live values are set before the load, so a switch the record does not hold shows up
        // unchanged.
        o.System_Map_Switch(4) = false;
        o.System_Map_Switch(5) = true;
        ASSERT_TRUE(o.Load(r)) << k.version;
        EXPECT_TRUE(r.At_End()) << k.version;
        EXPECT_EQ(o.Time_Rate, k.rate) << k.version;
        EXPECT_TRUE(o.System_Map_Switch(3)) << k.version;
        EXPECT_EQ(o.System_Map_Switch(4), k.map_switch_4) << k.version;
        EXPECT_EQ(o.System_Map_Switch(5), k.map_switch_5) << k.version;
    }
}

TEST_F(Game_Options_Test, A_Record_Out_Of_Range_Or_Cut_Short_Changes_Nothing) {
    struct Case {
        const char* what;
        void (*change)(TGame_Options&);
    };
    const Case cases[] = {
        {"difficulty", [](TGame_Options& o) { o.Difficulty = 5; }},
        {"radar mode", [](TGame_Options& o) { o.Radar_Mode = 0; }},
        {"time rate", [](TGame_Options& o) { o.Time_Rate = 8; }},
        {"orientation", [](TGame_Options& o) { o.Readout_Orientation = 3; }},
    };
    for (const Case& k : cases) {
        TGame_Options bad = Filled_Options();
        k.change(bad);
        TSave_Writer refused = Begin_Write();
        EXPECT_THROW(bad.Save(refused), ESave_Refused) << k.what;  // the game never writes one
        TSave_Writer w = Begin_Write();
        {
            // Within this scope Save writes the refused value, so Load meets it.
            const Scoped_Refused_Values_Written planted;
            bad.Save(w);
        }
        TSave_Reader r = Begin_Read(w);
        TGame_Options live;
        // Load throws, and the options keep their default game time of 243700.
        EXPECT_THROW(live.Load(r), platform::EStream_Error) << k.what;
        EXPECT_EQ(live.Game_Time, 243700) << k.what;
    }
    TSave_Writer w = Begin_Write();
    Filled_Options().Save(w);
    // The record cut two bytes short fails the load and leaves the captain's name empty.
    TSave_Reader r = TSave_Reader::From_Bytes(w.Bytes().substr(0, w.Bytes().size() - 2));
    Cipher_Begin_Read(r);
    TGame_Options live;
    EXPECT_THROW(live.Load(r), platform::EStream_Error);
    EXPECT_EQ(live.Captain_Name, "");
}

TEST_F(Game_Options_Test, Stardate_Text_And_Game_Time_Tests) {
    struct Case {
        int32_t time;
        const char* text;
    };
    // For example, 243751 shows as 2437.51 and -150 as -1.50.
    for (const Case k : {Case{243700, "2437.00"}, Case{1234567, "12345.70"}, Case{243751, "2437.51"}, Case{0, "0.00"},
                         Case{-150, "-1.50"}}) {
        EXPECT_EQ(Stardate_To_Text(k.time), k.text);
    }
    TGame_Options o;
    // Game times that are multiples of 50 are half days; 243751 is not.
    for (int32_t t : {243700, 243750}) {
        o.Game_Time = t;
        EXPECT_TRUE(o.Is_Half_Day()) << t;
    }
    o.Game_Time = 243751;
    EXPECT_FALSE(o.Is_Half_Day());
    EXPECT_FALSE(o.Stardate_Differs(243751 - 10));
    EXPECT_TRUE(o.Stardate_Differs(243751 + 11));
    // Advancing at the largest game time leaves it there instead of overflowing.
    o.Game_Time = std::numeric_limits<int32_t>::max();
    o.Advance_Stardate();
    EXPECT_EQ(o.Game_Time, std::numeric_limits<int32_t>::max());
}

TEST_F(Game_Options_Test, The_Player_Status_Copy_Survives_The_Record) {
    TCharacter& captain = world.captain;
    captain.Set_Name("Ilse Varga");
    captain.Level = 12;
    captain.Experience = 99;
    // A ship ID that does not exist leaves the copy empty.
    world.game_options.Record_Player_Status(captain, 4321);  // no such ship
    EXPECT_EQ(world.game_options.Captain_Name, "");
    world.Add_Player_Ship();
    // With the player ship present, the name, ship, class, level, experience and rank are copied,
    // and after the round trip Player_Level also reads 12.
    world.game_options.Record_Player_Status(captain, Player_Ship_ID);

    TSave_Writer w = Begin_Write();
    world.game_options.Save(w);
    TSave_Reader r = Begin_Read(w);
    TGame_Options o;
    o.Load(r);
    EXPECT_EQ(o.Captain_Name, "Ilse Varga");
    EXPECT_EQ(o.Ship_Name, "Wayfarer");
    EXPECT_EQ(o.Ship_Class, "Corvette");
    EXPECT_EQ(o.Level, 12);
    EXPECT_EQ(o.Player_Level, 12);
    EXPECT_EQ(o.Experience, 99);
    EXPECT_EQ(o.Rank_Text, "Commander (Grade 2)");
}

}  // namespace
