/*
 * Checks the speech table, which loads rows per speaker race from a file. It chooses a line for an
 * event and shows it on the HUD, and writes and reads the table through the save stream. The
 * fixture loads Speech_Krell.txt under the name KRELL and installs a recording dialog service,
 * plus a fake campaign and fake main window as the game singletons. It also makes a random source
 * seeded with 5 the game's source. twin_ has the same seed and is advanced in the same order as
 * Pick_Speech's draws, so a test can predict which row is chosen. Any change to how many numbers
 * Pick_Speech draws, or in what order, breaks those predictions.
 */
#include "gamedata/speech_class.h"

#include <gtest/gtest.h>

#include "foundation/game_singletons.h"
#include "foundation/save_stream.h"
#include "platform/stream/stream_errors.h"
#include "platform/sys/dialogs.h"
#include "platform/sys/random.h"
#include "support/fakes/fake_campaign.h"
#include "support/fakes/fake_main_window.h"
#include "support/temp_folder.h"
#include "gamedata_fixtures.h"

namespace {

class Speech : public ::testing::Test {
protected:
    void SetUp() override { table_.Load_File("KRELL", Gamedata_Fixture("Speech_Krell.txt")); }

    // Appends one event 2 row to every parallel list, so they stay the same length; Save refuses a
    // table whose lists differ.
    void Add_Row(const std::string& text, uint16_t friend_type, uint16_t chance, const std::string& speaker = "Krell") {
        table_.Speakers.push_back(speaker);
        table_.Target_Races.push_back("any");
        table_.Source_Types.push_back("ship");
        table_.Target_Types.push_back("ship");
        table_.Friend_Types.Add(friend_type);
        table_.Events.Add(2);
        table_.Chances.Add(chance);
        table_.Texts.push_back(text);
    }

    platform::TRecording_Dialog_Service dialogs_;
    platform::Scoped_Dialog_Service installed_{dialogs_};
    test_fakes::Fake_Campaign campaign_;
    Scoped_Singleton<TCampaign_Services> campaign_installed_{Campaign, &campaign_};
    test_fakes::Fake_Main_Window window_;
    Scoped_Singleton<TMain_Window_Services> window_installed_{Frm_Main, &window_};
    // Both sources start from seed 5; only source_ is made the game's source, so twin_ replays its
    // draws exactly.
    platform::Random_Source source_{5};
    platform::Random_Source twin_{5};
    platform::Scoped_Random random_{source_};
    TSpeech_Class table_;
    // The fourth value is the ship name used as the speaker's prefix and for [%TargetShipName%].
    // human_'s first value, 9, is what Player_Ship_ID is compared with in
    // PlayerRowsNeedThePlayerAsTarget.
    TSpeech_Party krell_{7, "Krell", 1, "Krell Raider", "Raider"};
    TSpeech_Party human_{9, "Human", 1, "Dauntless", "Frigate"};
};

}  // namespace

TEST_F(Speech, LoadsTheRowsThatQualifyAndReportsUnknownNames) {
    // Only three rows qualify; the two unknown names are reported in the dialog checked below.
    ASSERT_EQ(table_.Count(), 3);
    EXPECT_EQ(table_.Speakers, (std::vector<std::string>{"KRELL", "KRELL", "KRELL"}));
    EXPECT_EQ(table_.Target_Races, (std::vector<std::string>{"ANY", "ANY", "Human"}));
    EXPECT_EQ(table_.Source_Types, (std::vector<std::string>{"ship base", "ship base", "ship"}));
    EXPECT_EQ(table_.Target_Types[2], "ship base");
    EXPECT_EQ(table_.Friend_Types[1], 3);
    EXPECT_EQ(table_.Friend_Types[3], 1);
    // The second line has no event of its own and keeps the one before it.
    EXPECT_EQ(table_.Events[1], 1);
    EXPECT_EQ(table_.Events[2], 1);
    EXPECT_EQ(table_.Events[3], 6);
    EXPECT_EQ(table_.Chances[2], 50);
    // Texts is a std::vector indexed from 0, while Friend_Types, Events and Chances are indexed
    // from 1.
    EXPECT_EQ(table_.Texts[0], "Die, [%TargetShipName%]!");
    EXPECT_EQ(table_.Texts[2], "Remember me in [%SystemName%].");

    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].text, "Speech Class Data File Errors: " + Gamedata_Fixture("Speech_Krell.txt"));
    EXPECT_EQ(dialogs_.shown[0].lines,
              (std::vector<std::string>{"Unknown value \"Flying\" for Speech 3 Event in record \"Enemy\".",
                                        "Unknown value \"Buddy\" for Friend Type in record \"Buddy\"."}));

    // A second file appends; a clean file gives true.
    test_support::Temp_Folder folder;
    const std::string clean = folder.Write("s.txt",
                                           "*BEGIN*\n\n\nFriend Type := Friend\nSource Target Types := Ship\n"
                                           "Target Target Types := Ship\nSpecific Target Race := any\n"
                                           "Number of Speeches := 1\nSpeech 1 Event := Almost Dead\n"
                                           "Speech 1 Text := Help!\nSpeech 1 Chance := 10\n*END*\n")
                                  .string();
    // Load_File appends to the rows already present, here under speaker Human.
    EXPECT_TRUE(table_.Load_File("Human", clean));
    EXPECT_EQ(table_.Count(), 4);
    // Clear empties every list, including the 1-based ones.
    table_.Clear();
    EXPECT_EQ(table_.Count(), 0);
    EXPECT_EQ(table_.Events.Count(), 0);
}

TEST_F(Speech, PicksAmongTheRowsThatPassEveryTest) {
    // Nearby, hostile: rows 1 (chance 100) and 2 (chance 50) roll; row 3 is another event.
    int both = 0;
    for (int i = 0; i < 200; ++i) {
        window_.Hud_Lines.clear();
        // Each call draws from source_, and twin_ then repeats the same draws: a roll for row 1, a
        // roll for row 2, and one to pick among the rows that passed.
        ASSERT_TRUE(table_.Pick_Speech(1, &krell_, &human_, false, 0x123456));
        twin_.Next(100);  // row 1's roll: chance 100 always passes
        // Row 2 passes when 1 + Next(100) is at most its chance 50: a draw of 49 gives 50 and
        // passes, while a draw of 50 gives 51 and fails.
        const bool second = 1 + twin_.Next(100) <= 50;
        const int32_t count = second ? 2 : 1;
        // The pick draws even when only row 1 passed, so Pick_Speech must draw here too for the
        // two sources to stay in step.
        const int32_t pick = 1 + twin_.Next(count);
        both += second;
        ASSERT_EQ(window_.Hud_Lines.size(), 1u);
        EXPECT_EQ(window_.Hud_Lines[0].Colour, 0x123456u);
        // The line is the speaker's ship name, a dash, and the text with its placeholder filled
        // from the target.
        EXPECT_EQ(window_.Hud_Lines[0].Text, pick == 1 ? "Krell Raider - Die, Dauntless!" : "Krell Raider - Surrender now.");
    }
    // Over 200 tries, row 2's roll must both pass and fail at least once, which shows the chance
    // is really rolled.
    EXPECT_GT(both, 0);
    EXPECT_LT(both, 200);
}

TEST_F(Speech, RowsThatFailATestAreSkipped) {
    struct Case {
        const char* What;
        uint16_t Event;
        TSpeech_Party Source, Target;
        bool Friend;
    };
    TSpeech_Party fighter = krell_;
    fighter.Target_Type = 3;  // "Fighter" is not in "ship base"
    TSpeech_Party base = krell_;
    base.Target_Type = 2;
    TSpeech_Party human_base = human_;
    human_base.Target_Type = 2;
    TSpeech_Party other_race = krell_;
    other_race.Race_Name = "Zorg";
    // Each case changes one thing from the call that succeeds below, so a false result points at
    // the one test the rows fail.
    const Case skipped[] = {
        {"friend against an enemy row", 1, krell_, human_, true},
        {"a fighter speaking", 1, fighter, human_, false},
        {"to a base", 1, krell_, human_base, false},
        {"another speaker race", 1, other_race, human_, false},
        {"an event without rows", 4, krell_, human_, false},
    };
    // The streamed text names the case that went wrong.
    for (const Case& c : skipped) EXPECT_FALSE(table_.Pick_Speech(c.Event, &c.Source, &c.Target, c.Friend, 0)) << c.What;
    // A call that returns false must put no line on the HUD.
    EXPECT_TRUE(window_.Hud_Lines.empty());
    // A base speaking matches "ship base".
    EXPECT_TRUE(table_.Pick_Speech(1, &base, &human_, false, 0));
    // Nothing without a source, a target or a campaign.
    EXPECT_FALSE(table_.Pick_Speech(1, nullptr, &human_, false, 0));
    EXPECT_FALSE(table_.Pick_Speech(1, &krell_, nullptr, false, 0));
    // Installs null as the campaign for the rest of the test.
    Scoped_Singleton<TCampaign_Services> no_campaign(Campaign, nullptr);
    EXPECT_FALSE(table_.Pick_Speech(1, &krell_, &human_, false, 0));
}

TEST_F(Speech, AnEmptyPlaceholderValueShowsNothing) {
    // Row 3: to a human, "Remember me in [%SystemName%]." and no current map name.
    EXPECT_FALSE(table_.Pick_Speech(6, &krell_, &human_, true, 0));
    EXPECT_TRUE(window_.Hud_Lines.empty());
    // Once the campaign has a map name, the same call succeeds and fills it in.
    campaign_.Current_Map_Name = "Vega";
    EXPECT_TRUE(table_.Pick_Speech(6, &krell_, &human_, true, 0));
    ASSERT_EQ(window_.Hud_Lines.size(), 1u);
    EXPECT_EQ(window_.Hud_Lines[0].Text, "Krell Raider - Remember me in Vega.");
    // Row 3 names the human race only.
    TSpeech_Party krell_target = human_;
    krell_target.Race_Name = "Krell";
    EXPECT_FALSE(table_.Pick_Speech(6, &krell_, &krell_target, true, 0));
}

TEST_F(Speech, OnlyTheFirstTenCandidatesCanBeChosen) {
    table_.Clear();
    // Twelve rows with chance 100 and one with chance 0, all for event 2 with friend type 1.
    for (int i = 1; i <= 12; ++i) Add_Row("Line " + std::to_string(i), 1, 100);
    Add_Row("Never", 1, 0);
    for (int i = 0; i < 300; ++i) {
        window_.Hud_Lines.clear();
        ASSERT_TRUE(table_.Pick_Speech(2, &krell_, &human_, false, 0));
        for (int r = 0; r < 13; ++r) twin_.Next(100);  // one roll per row of the event
        const int32_t pick = 1 + twin_.Next(10);
        EXPECT_EQ(window_.Hud_Lines.at(0).Text, "Krell Raider - Line " + std::to_string(pick));
    }
}

TEST_F(Speech, PlayerRowsNeedThePlayerAsTarget) {
    table_.Clear();
    Add_Row("For the player", 4, 100);
    Add_Row("For friends", 2, 100);
    // Player_Ship_ID is a global, so it is saved here and restored at the end for other tests.
    const Object_ID saved = Player_Ship_ID;
    Player_Ship_ID = 9;
    // With Friend false, only the friend type 4 row qualifies, and it does because human_'s ID 9
    // equals Player_Ship_ID.
    EXPECT_TRUE(table_.Pick_Speech(2, &krell_, &human_, false, 0));
    EXPECT_EQ(window_.Hud_Lines.back().Text, "Krell Raider - For the player");
    Player_Ship_ID = 3;
    // Once the player is another ship, the type 4 row fails, and the type 2 row is not open to a
    // hostile call, so nothing is chosen.
    EXPECT_FALSE(table_.Pick_Speech(2, &krell_, &human_, false, 0));
    // Passing Friend true lets the type 2 row through.
    EXPECT_TRUE(table_.Pick_Speech(2, &krell_, &human_, true, 0));
    EXPECT_EQ(window_.Hud_Lines.back().Text, "Krell Raider - For friends");
    Player_Ship_ID = saved;
}

TEST_F(Speech, StreamRecordRoundTripsAndRejectsUnevenLists) {
    TSave_Writer writer = TSave_Writer::In_Memory();
    // The cipher is started on the writer before Save, just as it is started on the reader before
    // Load.
    Cipher_Begin_Write(writer);
    table_.Save(writer);
    TSave_Reader reader = TSave_Reader::From_Bytes(writer.Bytes());
    Cipher_Begin_Read(reader);
    TSpeech_Class back;
    // A stale entry shows that Load replaces the table's contents rather than appending to them.
    back.Texts.push_back("old");
    back.Load(reader);
    // Load reads exactly what Save wrote and leaves no bytes over.
    EXPECT_TRUE(reader.At_End());
    EXPECT_EQ(back, table_);

    TSpeech_Class uneven = table_;
    uneven.Chances.Add(5);
    TSave_Writer refused = TSave_Writer::In_Memory();
    Cipher_Begin_Write(refused);
    EXPECT_THROW(uneven.Save(refused), ESave_Refused);  // the game never writes one
    TSave_Writer w2 = TSave_Writer::In_Memory();
    Cipher_Begin_Write(w2);
    {
        // While this guard lives, Save writes the uneven lists instead of throwing, which gives a
        // stream for the read check below.
        const Scoped_Refused_Values_Written planted;
        uneven.Save(w2);
    }
    TSave_Reader r2 = TSave_Reader::From_Bytes(w2.Bytes());
    Cipher_Begin_Read(r2);
    TSpeech_Class kept = table_;
    // Load rejects the uneven stream with a read error and leaves kept as it was, so a failed load
    // does not leave a partly replaced table.
    EXPECT_THROW(kept.Load(r2), platform::ERead_Error);
    EXPECT_EQ(kept, table_);
}
