// The campaign file: its layout pinned by a golden file and by a value-by-value listing, the
// version rules, and bad files that fail without touching the live campaign.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "campaign_fixture.h"
#include "campaign_layout.h"
#include "campaign/events/event_types.h"
#include "foundation/save_stream.h"
#include "platform/stream/stream_errors.h"
#include "platform/sys/errors.h"
#include "support/temp_folder.h"

using namespace campaign_test;

namespace {

// The comparing test and the regeneration path both use this path, so a regenerated file is the
// one the comparison reads.
std::string Golden_Path() { return test_support::Fixture_Path("campaign/fixture_campaign.dat").string(); }

// Reads in binary mode so the bytes match exactly. A file that cannot be opened comes back as an
// empty string, which is why the golden test asserts the result is not empty.
std::string Read_File(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A read that must fail with a message containing Message and leave the campaign as it was.
void Expect_Refused(const std::string& bytes, const std::string& why, const std::string& message) {
    // The campaign starts from the full fixture, not an empty one, so a partial read that
    // overwrote any table before failing would show up.
    TCampaign campaign;
    Fill_Fixture_Campaign(campaign);
    // The campaign's own file bytes act as a snapshot: any field the writer covers that the failed
    // read changed makes the bytes differ at the end.
    const std::string before = Campaign_File_Bytes(campaign);
    try {
        Read_Campaign_File(campaign, bytes);
        // Reached only when the read returned normally, which counts as a failure for a file that
        // must be refused.
        ADD_FAILURE() << why << ": read";
    } catch (const std::exception& e) {
        // Any std::exception counts as a refusal; the message is matched as a substring of what().
        EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << why << ": " << e.what();
    }
    EXPECT_TRUE(Campaign_File_Bytes(campaign) == before) << why << ": the campaign changed";
}

class Campaign_File_Test : public ::testing::Test {
protected:
    // Read_Campaign_File stores each file's version in the global Save_File_Version, so this guard
    // restores that global after every test.
    Version_Kept version_;
};

}  // namespace

// Builds the fixture campaign and checks its bytes against the golden file. If
// KESTRUNE_WRITE_GOLDEN is set, the golden file is rewritten from these bytes and the test returns
// without comparing, so any layout change must be followed by a deliberate regeneration.
TEST_F(Campaign_File_Test, TheFixtureWritesTheGoldenBytes) {
    TCampaign campaign;
    Fill_Fixture_Campaign(campaign);
    const std::string bytes = Campaign_File_Bytes(campaign);
    if (std::getenv("KESTRUNE_WRITE_GOLDEN")) {
        std::ofstream(Golden_Path(), std::ios::binary) << bytes;
        return;
    }
    const std::string golden = Read_File(Golden_Path());
    ASSERT_FALSE(golden.empty());
    EXPECT_TRUE(bytes == golden) << "the campaign file's layout changed";
}

TEST_F(Campaign_File_Test, TheGoldenFileReadsBackEqual) {
    TCampaign written;
    Fill_Fixture_Campaign(written);
    TCampaign read;
    // The third argument is the file name the read is told it came from, which the campaign keeps
    // in place of the name stored in the file.
    Read_Campaign_File(read, Read_File(Golden_Path()), "Saved.dat");

    EXPECT_EQ(read.Campaign_File_Name, "Saved.dat");  // the name of the file read, not the one stored
    // Copying the written campaign's file name back removes the one intended difference, so the
    // byte comparison covers every other field.
    read.Campaign_File_Name = written.Campaign_File_Name;
    EXPECT_TRUE(Campaign_File_Bytes(read) == Campaign_File_Bytes(written));

    EXPECT_EQ(read.Maps, written.Maps);
    // The first map's first connection is the fixture's Tarn link {700, 300, 0, 50, ...}, whose
    // fourth value is the destination X of 50.
    EXPECT_EQ(read.Map(1).Connection(1).Destination_X, 50);
    EXPECT_TRUE(read.Map(1).Connection(1).Used);
    EXPECT_EQ(read.Race_Relations, written.Race_Relations);
    // Relations are one-way: Terran names Veshi as its ally, giving (1, 2) = 1, while Veshi names
    // none, giving (2, 1) = 0.
    EXPECT_EQ(read.Get_Race_Relation(1, 2), 1);
    EXPECT_EQ(read.Get_Race_Relation(2, 1), 0);
    EXPECT_EQ(read.Races, written.Races);
    EXPECT_EQ(read.Start_Location, written.Start_Location);
    EXPECT_EQ(read.Current_Location(), written.Current_Location());
    EXPECT_EQ(read.Galaxy_Map, written.Galaxy_Map);
    EXPECT_EQ(read.Job_Map_Objects, written.Job_Map_Objects);
    EXPECT_EQ(read.Specific_Appearances, written.Specific_Appearances);
    EXPECT_EQ(read.Site_Texts, written.Site_Texts);
    EXPECT_EQ(read.Stored_Items, written.Stored_Items);
    EXPECT_EQ(read.Commodity_Prices, written.Commodity_Prices);
    EXPECT_EQ(read.Restricted_Sites, written.Restricted_Sites);
    EXPECT_FALSE(read.Collision_Target_Include_Shields);
    EXPECT_EQ(read.Collision_Source_Amount_Factor, 0.5);
    EXPECT_EQ(read.Get_Target_Type_Attack_Offset(3), -7);
    // The fixture's two Next_Job_Number calls leave the counter at 2, and the file must carry it.
    EXPECT_EQ(read.Job_Number_Counter, 2);
}

// The campaign's own writer against the layout listed value by value.
TEST_F(Campaign_File_Test, AnEmptyCampaignWritesTheListedLayout) {
    // An empty campaign must write exactly the all-default layout. This ties each default in
    // Write_Default_Item to a default-constructed TCampaign.
    EXPECT_TRUE(Campaign_File_Bytes(TCampaign()) == Layout_File("1.15"));
    TCampaign read;
    // The name is preset so the test shows that the read overwrites it with the file's empty name,
    // rather than leaving it alone.
    read.Name = "Replaced";
    Read_Campaign_File(read, Layout_File("1.15"));
    EXPECT_EQ(read.Name, "");
    EXPECT_TRUE(read.Job_Map_Objects.empty());
}

TEST_F(Campaign_File_Test, OlderVersionsKeepWhatTheyLack) {
    // Item 13 written as (False x 4, 0.25, 0.5); item 30 with one stored item.
    const Layout_Item collision = [](TSave_Writer& w) {
        for (int i = 0; i < 4; ++i) Io_Write_Boolean(w, false);
        Io_Write_Real(w, 0.25);
        Io_Write_Real(w, 0.5);
    };
    const Layout_Item storage = [](TSave_Writer& w) {
        Io_Write_String_List(w, {"vega"});
        Io_Write_String_List(w, {"dock"});
        TWordList ids;
        ids.Add(9);
        Io_Write_Word_List(w, ids);
        TLongintList days;
        days.Add(100);
        Io_Write_Longint_List(w, days);
        TWordList fees;
        fees.Add(3);
        Io_Write_Word_List(w, fees);
    };
    struct Case {
        const char* version;
        bool reads_collision;
        bool reads_storage;
    };
    // 1.11 predates both items, 1.13 has storage but not item 13, and 1.14 has both. Layout_File
    // leaves out the items a version lacks, so the fixture's own values must survive for those.
    for (const Case c : {Case{"1.11", false, false}, Case{"1.13", false, true}, Case{"1.14", true, true}}) {
        TCampaign campaign;
        Fill_Fixture_Campaign(campaign);
        // The read starts from the fixture, so any field still holding a fixture value afterwards
        // shows an item the version did not read.
        Read_Campaign_File(campaign, Layout_File(c.version, {{13, collision}, {30, storage}}));
        // The item writes false into the hull flag; when the item is not read, the fixture's true
        // stays.
        EXPECT_EQ(campaign.Collision_Source_Include_Hull, !c.reads_collision) << c.version;
        // When read, the factor comes from the second real (0.5). When skipped, the fixture's
        // unchanged 1.0 remains.
        EXPECT_EQ(campaign.Collision_Target_Amount_Factor, c.reads_collision ? 0.5 : 1.0) << c.version;
        ASSERT_EQ(campaign.Stored_Items.size(), 1u) << c.version;
        // The fixture stores item 4 while the replacement writes 9, so the ID shows which side
        // won.
        EXPECT_EQ(campaign.Stored_Items[0].Item_ID, c.reads_storage ? 9 : 4) << c.version;
        // A 1.13 file writes item 31 as empty lists, which replaces the fixture's two prices. 1.11
        // has no item 31, so both fixture prices stay.
        EXPECT_EQ(campaign.Commodity_Prices.size(), c.reads_storage ? 0u : 2u) << c.version;
        // Item 16 is present in every version, and its zero map count replaces the fixture's two
        // maps.
        EXPECT_TRUE(campaign.Maps.empty()) << c.version;  // the rest comes from the file
    }
}

TEST_F(Campaign_File_Test, AShortFourthJobMapTextListIsPadded) {
    // Item 23 laid out as names, kinds, then three two-entry text lists and a fourth list whose
    // length is the argument.
    const auto job_map_objects = [](size_t fourth) {
        return [fourth](TSave_Writer& w) {
            Io_Write_String_List(w, {"Tarn", "Vega"});
            TbyteList kinds;
            kinds.Add(1);
            kinds.Add(4);
            Io_Write_Byte_List(w, kinds);
            for (int i = 0; i < 3; ++i) Io_Write_String_List(w, {"a", "b"});
            Io_Write_String_List(w, std::vector<std::string>(fourth, "f"));
        };
    };
    TCampaign campaign;
    // With an empty fourth list, the reader pads it to the length of the others, giving object 2
    // an empty Follow_Object. Its kind of 4 is the second byte written.
    Read_Campaign_File(campaign, Layout_File("1.15", {{23, job_map_objects(0)}}));
    ASSERT_EQ(campaign.Job_Map_Object_Count(), 2);
    EXPECT_EQ(campaign.Get_Job_Map_Object(2).Position_Kind, 4);
    EXPECT_EQ(campaign.Get_Job_Map_Object(2).Follow_Object, "");

    // Three entries against two objects is too many to pad, so this file must be refused.
    Expect_Refused(Layout_File("1.15", {{23, job_map_objects(3)}}), "a fourth list longer than the third",
                   "job map object lists disagree");
}

TEST_F(Campaign_File_Test, MalformedFilesAreRefusedAndChangeNothing) {
    // Builds an item that consists of a single word, used below for counts far larger than the
    // remaining bytes can hold.
    const auto word = [](int v) { return [v](TSave_Writer& w) { Io_Write_Word(w, v); }; };
    struct Case {
        std::string why, message;
        std::map<int, Layout_Item> replaced;
    };
    // Each case replaces one item of an otherwise default 1.15 file. All must be refused with the
    // given message and leave the fixture as it was.
    const Case cases[] = {
        {"race lists of different lengths", "race lists disagree",
         {{5,
           [](TSave_Writer& w) {
               // Three race lists of lengths 2, 1 and 2.
               Io_Write_String_List(w, {"Terran", "Veshi"});
               Io_Write_String_List(w, {"names.txt"});
               Io_Write_String_List(w, {"", ""});
           }}}},
        {"restricted site amounts missing", "restricted site lists disagree",
         {{11,
           [](TSave_Writer& w) {
               // One site and one restriction, but the amounts list is empty.
               Io_Write_String_List(w, {"hall"});
               Io_Write_String_List(w, {"Credits"});
               Write_Empty_Lists(w, 1);
           }}}},
        {"a galaxy system whose link count disagrees with its links", "counts and lists disagree",
         {{20,
           [](TSave_Writer& w) {
               Io_Write_Word(w, 1);
               Io_Write_Word(w, 10);
               Io_Write_String(w, "Tarn");
               Io_Write_Byte(w, 1);
               Io_Write_Word(w, 0);
               Io_Write_Word(w, 0);
               Io_Write_Boolean(w, true);
               // The system claims 2 links, but the ID and type lists that follow hold one each.
               for (int count : {2, 0, 0}) Io_Write_Word(w, count);
               TWordList ids;
               ids.Add(20);
               Io_Write_Word_List(w, ids);
               TbyteList types;
               types.Add(1);
               Io_Write_Byte_List(w, types);
               Write_Empty_Lists(w, 3);  // text lines, icons, then the legend
           }}}},
        {"an appearance kind of 256", "Range check error",
         {{24,
           [](TSave_Writer& w) {
               Io_Write_Word(w, 1);
               // The kind is written as a word holding 256, one past the largest byte value.
               Io_Write_Word(w, 256);
               Io_Write_String(w, "Vega");
               Io_Write_Byte(w, 1);
               Io_Write_String(w, "");
               Io_Write_DWord(w, 7);
               for (int i = 0; i < 6; ++i) Io_Write_String(w, "");
               for (int i = 0; i < 4; ++i) Io_Write_DWord(w, 0);
           }}}},
        {"a negative entry fee", "Invalid entry fee",
         {{11,
           [](TSave_Writer& w) {
               Io_Write_String_List(w, {"hall", "vault"});
               Io_Write_String_List(w, {"Rank", "Credits"});
               TLongintList amounts;
               amounts.Add(-3);  // not a fee: kept as it stands
               // Only the Credits restriction is an entry fee, so -300 is the value that triggers
               // the refusal.
               amounts.Add(-300);
               Io_Write_Longint_List(w, amounts);
           }}}},
        {"a negative commodity price", "Invalid commodity price",
         {{31,
           [](TSave_Writer& w) {
               Io_Write_String_List(w, {"Tarn"});
               Io_Write_String_List(w, {"Ore"});
               Io_Write_String_List(w, {"Iron Ore"});
               TLongintList prices, factors;
               prices.Add(-100);
               factors.Add(1000);
               Io_Write_Longint_List(w, prices);
               Io_Write_Longint_List(w, factors);
           }}}},
        {"storage lists of different lengths", "storage lists disagree",
         {{30,
           [](TSave_Writer& w) {
               Io_Write_String_List(w, {"tarn"});
               Io_Write_String_List(w, {"terra"});
               // Two one-entry lists followed by three empty lists.
               Write_Empty_Lists(w, 3);
           }}}},
        {"price factors missing", "commodity price lists disagree",
         {{31,
           [](TSave_Writer& w) {
               Io_Write_String_List(w, {"Tarn"});
               Io_Write_String_List(w, {"Ore"});
               Io_Write_String_List(w, {"Iron Ore"});
               TLongintList prices;
               prices.Add(100);
               Io_Write_Longint_List(w, prices);
               // One price, but the factors list is empty.
               Write_Empty_Lists(w, 1);
           }}}},
        {"site text filters missing", "site text lists disagree",
         {{25,
           [](TSave_Writer& w) {
               Io_Write_String_List(w, {"Welcome"});
               Io_Write_String_List(w, {"Terra Port"});
               // One text and one site, but the other two lists are empty.
               Write_Empty_Lists(w, 2);
           }}}},
        {"a map count far beyond the bytes left", "Stream read error", {{16, word(65535)}}},
        {"an appearance count beyond the bytes left", "Stream read error", {{24, word(40000)}}},
        {"a mission count far beyond the bytes left", "Stream read error", {{18, word(65535)}}},
        {"an event result type outside its table", "Invalid event result",
         {{19,
           [](TSave_Writer& w) {
               Io_Write_Word(w, 1);
               Io_Write_String(w, "Bounty");
               Io_Write_Word(w, 7);
               Io_Write_Boolean(w, true);
               Io_Write_Boolean(w, false);
               Io_Write_String(w, "");
               Io_Write_String(w, "or");
               Io_Write_Word(w, 0);  // no triggers
               Io_Write_Word(w, 1);
               // 32 lies outside the result table. The rest of the event is laid out so that this
               // value is the only thing wrong.
               Io_Write_Byte(w, 32);
               for (int i = 0; i < 4; ++i) Io_Write_String(w, "");
               Write_Empty_Lists(w, 2);  // the queues
               Io_Write_DWord(w, 1000);
               Io_Write_DWord(w, 1000);
           }}}},
    };
    // Each case goes through Expect_Refused, which checks both the message and that the campaign
    // did not change.
    for (const Case& c : cases) Expect_Refused(Layout_File("1.15", c.replaced), c.why, c.message);
}

TEST_F(Campaign_File_Test, EveryCutShortFileIsRefused) {
    TCampaign fixture;
    Fill_Fixture_Campaign(fixture);
    const std::string bytes = Campaign_File_Bytes(fixture);
    TCampaign campaign;
    campaign.Name = "Untouched";
    campaign.Add_Map().Map_Name = "Home";
    // Available_Jobs is not written to the file, so its size of 2 must survive both the failed
    // reads and the full read.
    campaign.Available_Jobs.resize(2);
    // Past the frame: the cipher start and the version.
    for (size_t size = 8; size < bytes.size(); ++size) {
        // ASSERT stops at the first failing size, so one bad prefix does not flood the log with
        // every later size.
        ASSERT_ANY_THROW(Read_Campaign_File(campaign, bytes.substr(0, size))) << size;
        ASSERT_EQ(campaign.Name, "Untouched") << size;
        ASSERT_EQ(campaign.Map_Count(), 1) << size;
    }
    EXPECT_EQ(campaign.Available_Jobs.size(), 2u);
    Read_Campaign_File(campaign, bytes);
    EXPECT_EQ(campaign.Name, "Outer Reach");
    EXPECT_EQ(campaign.Available_Jobs.size(), 2u);  // the board is not part of the file
}

// The system's size, its squares and the scaling factors as a damaged file may hold them load as the
// campaign's data file reads them (a size outside 1..20000 as 20000, a square size below 1 as 1, a
// factor outside 0.01..100 as 1), the count of squares within the largest system, and a place of
// the player within a million units: in range as they were.
TEST_F(Campaign_File_Test, The_Systems_Size_Squares_Factors_And_Places_Load_As_The_Data_File_Reads_Them) {
    // Each row's At sets its field to a value, or only reads it given NaN.
    const auto whole = [](int32_t& field, double v) {
        // NaN means read only. Lowest and Highest are exact in a double, so the cast returns them
        // unchanged.
        if (!std::isnan(v)) field = static_cast<int32_t>(v);
        return double(field);
    };
    const auto real = [](double& field, double v) {
        if (!std::isnan(v)) field = v;
        return field;
    };
    constexpr double Lowest = INT32_MIN, Highest = INT32_MAX;
    const struct {
        const char* field;
        std::function<double(TCampaign&, double)> at;
        std::vector<std::pair<double, double>> saved_loaded;
    } rows[] = {
        {"System_Width", [&](TCampaign& c, double v) { return whole(c.System_Width, v); },
         {{Lowest, 20000}, {-1, 20000}, {0, 20000}, {1, 1}, {1500, 1500}, {20000, 20000}, {20001, 20000},
          {Highest, 20000}}},
        {"System_Height", [&](TCampaign& c, double v) { return whole(c.System_Height, v); },
         {{-1, 20000}, {0, 20000}, {1, 1}, {20000, 20000}, {20001, 20000}}},
        {"Map_Square_Size", [&](TCampaign& c, double v) { return whole(c.Map_Square_Size, v); },
         {{Lowest, 1}, {-1, 1}, {0, 1}, {1, 1}, {20000, 20000}, {20001, 20000}, {Highest, 20000}}},
        {"Squares_Across", [&](TCampaign& c, double v) { return whole(c.Squares_Across, v); },
         {{Lowest, 0}, {-1, 0}, {0, 0}, {1500, 1500}, {20000, 20000}, {20001, 20000}, {Highest, 20000}}},
        {"Squares_Down", [&](TCampaign& c, double v) { return whole(c.Squares_Down, v); },
         {{-1, 0}, {20001, 20000}}},
        {"Map_Scaling_Factor", [&](TCampaign& c, double v) { return real(c.Map_Scaling_Factor, v); },
         {{-1e308, 1}, {0, 1}, {0.0099, 1}, {0.01, 0.01}, {2, 2}, {100, 100}, {100.01, 1}, {3.4e38, 1}, {1e39, 1},
          {1e308, 1}}},
        {"Weapon_Scaling_Factor", [&](TCampaign& c, double v) { return real(c.Weapon_Scaling_Factor, v); },
         {{0, 1}, {0.01, 0.01}, {100, 100}, {1e308, 1}}},
        {"Job_Time_Scaling_Factor", [&](TCampaign& c, double v) { return real(c.Job_Time_Scaling_Factor, v); },
         {{-1, 1}, {8, 8}, {1e39, 1}}},
        {"Start_Location.X", [&](TCampaign& c, double v) { return real(c.Start_Location.X, v); },
         {{-3.4e38, -1e6}, {-1e6, -1e6}, {250.5, 250.5}, {1e6, 1e6}, {1000001, 1e6}, {3.4e38, 1e6}}},
        {"Start_Location.Z", [&](TCampaign& c, double v) { return real(c.Start_Location.Z, v); },
         {{-1e308, -1e6}, {1e308, 1e6}}},
        // Where a jump through a warp point leaves the ship.
        {"a connection's destination",
         [&](TCampaign& c, double v) { return real(c.Maps[0].Connections[0].Destination_X, v); },
         {{3.4e38, 1e6}, {50, 50}, {-1e39, -1e6}}},
    };
    for (const auto& row : rows) {
        for (const auto& [saved, loaded] : row.saved_loaded) {
            SCOPED_TRACE(std::string(row.field) + " saved as " + testing::PrintToString(saved));
            TCampaign written;
            Fill_Fixture_Campaign(written);
            // The value is set on the written campaign only; the freshly read campaign is then
            // queried with NaN so nothing is overwritten before the check.
            row.at(written, saved);
            TCampaign read;
            Read_Campaign_File(read, Campaign_File_Bytes(written));
            EXPECT_EQ(row.at(read, std::nan("")), loaded);
        }
    }
    // The player's current place too.
    TCampaign written;
    Fill_Fixture_Campaign(written);
    // X of 3.4e38 and Y of -1e308 must load as 1e6 and -1e6, while Z of 7 is in range and stays as
    // written.
    written.Set_Current_Location(1, written.Current_Map_Name, written.Current_Map_Display_Name, 3.4e38, -1e308, 7);
    TCampaign read;
    Read_Campaign_File(read, Campaign_File_Bytes(written));
    EXPECT_EQ(read.Current_X, 1e6);
    EXPECT_EQ(read.Current_Y, -1e6);
    EXPECT_EQ(read.Current_Z, 7);
}

TEST_F(Campaign_File_Test, AListBeyondAWordMakesTheSaveFail) {
    TCampaign campaign;
    // 65536 entries is one more than a word count can record, so the save must throw.
    campaign.Site_Texts.resize(65536);
    TSave_Writer writer = TSave_Writer::In_Memory();
    Cipher_Begin_Write(writer, 7);
    EXPECT_THROW(campaign.Save_To_Stream(writer), platform::ERange_Error);

    // 65535 is the largest count that fits a word, so this save must succeed.
    campaign.Site_Texts.resize(65535);
    TSave_Writer full = TSave_Writer::In_Memory();
    Cipher_Begin_Write(full, 7);
    EXPECT_TRUE(campaign.Save_To_Stream(full));
}

// What the reader refuses, the writer refuses first, naming it: the game never writes a campaign
// file it will not read. The values at the bounds are written.
TEST_F(Campaign_File_Test, AValueTheReaderRefusesIsRefusedWhenWritten) {
    struct Case {
        const char* name;
        std::function<void(TCampaign&)> spoil;
        // For nullptr cases, the campaign must both write and read back, which proves the boundary
        // value is accepted by both sides.
        const char* refused;  // the text of the refusal; nullptr: written
    };
    const auto event_with = [](uint8_t trigger, uint8_t result) {
        return [trigger, result](TCampaign& c) {
            TCampaign_Event event;
            event.Name = "Bounty";
            event.Add_Trigger(trigger, "", "", "", "");
            event.Add_Result(result, "", "", "", "");
            c.Events_List.Add_Event(event);
        };
    };
    const Case cases[] = {
        {"a negative entry fee", [](TCampaign& c) { c.Restricted_Sites[0].Amount = -1; },
         "An invalid value for the entry fee cannot be saved."},
        {"an entry fee of 0", [](TCampaign& c) { c.Restricted_Sites[0].Amount = 0; }, nullptr},
        {"a negative amount of another restriction",
         [](TCampaign& c) { c.Restricted_Sites.push_back({"hall", "Rank", -3}); }, nullptr},
        {"a negative commodity price", [](TCampaign& c) { c.Commodity_Prices[0].Price = -1; },
         "An invalid value for the commodity price cannot be saved."},
        {"a commodity price of 0", [](TCampaign& c) { c.Commodity_Prices[0].Price = 0; }, nullptr},
        {"a speech colour of 2^31", [](TCampaign& c) { c.Races[0].Speech_Colour = 0x80000000u; },
         "The value 2147483648 in a race's speech colour (0 to 2147483647) cannot be saved."},
        {"a speech colour below 2^31", [](TCampaign& c) { c.Races[0].Speech_Colour = 0x7FFFFFFFu; }, nullptr},
        {"an event trigger past its table", event_with(Trigger_Type::Highest + 1, 1),
         "An invalid value for the event trigger cannot be saved."},
        {"an event result past its table", event_with(1, Result_Type::Highest + 1),
         "An invalid value for the event result cannot be saved."},
        {"the last event trigger and result", event_with(Trigger_Type::Highest, Result_Type::Highest), nullptr},
        {"a galaxy system whose link lists disagree",
         [](TCampaign& c) { c.Galaxy_Map.Find_System("Tarn")->Link_Types.Add(1); },
         "An invalid value for the galaxy map system's links cannot be saved."},
        {"speech lists that disagree", [](TCampaign& c) { c.Speech_Table.Texts.push_back("Hail"); },
         "A speech table whose lists differ in length cannot be saved."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TCampaign campaign;
        Fill_Fixture_Campaign(campaign);
        c.spoil(campaign);
        if (!c.refused) {
            // Read_Campaign_File throws if the reader refuses, so a plain call is enough to check
            // the round trip.
            Read_Campaign_File(campaign, Campaign_File_Bytes(campaign));
            continue;
        }
        try {
            // Only ESave_Refused is caught. Any other exception escapes and fails the test.
            Campaign_File_Bytes(campaign);
            ADD_FAILURE() << "written";
        } catch (const ESave_Refused& e) {
            EXPECT_STREQ(e.what(), c.refused);
        }
    }
}

// The seeds of the campaign file's fuzz target are files of this writer; each must read.
TEST_F(Campaign_File_Test, TheFuzzSeedsAreCampaignFiles) {
    TCampaign fixture;
    Fill_Fixture_Campaign(fixture);
    // Writes each of the three race lists with a single entry so that their lengths agree.
    const Layout_Item one_race = [](TSave_Writer& w) {
        for (const char* text : {"Krell", "krell.txt", "Krell Vossk"}) Io_Write_String_List(w, {text});
    };
    // Three seeds: the fixture, an empty campaign, and a 1.11 file with one race, whose speech and
    // colour lists match it in length.
    const std::map<std::string, std::string> seeds = {
        {"fixture.dat", Campaign_File_Bytes(fixture)},
        {"empty.dat", Campaign_File_Bytes(TCampaign())},
        {"version_1_11.dat",
         Layout_File("1.11", {{5, one_race}, {6, [](TSave_Writer& w) { Io_Write_String_List(w, {""}); }},
                              {7, [](TSave_Writer& w) {
                                   TDWordList colours;
                                   colours.Add(0xFF);
                                   Io_Write_DWord_List(w, colours);
                               }}})},
    };
    for (const auto& [name, bytes] : seeds) {
        const std::string path = test_support::Fixture_Path("../fuzz/corpus/campaign_file/" + name).string();
        // The same switch that rewrites the golden file also rewrites the seeds. Without it, each
        // stored seed must equal a fresh write and must read without error.
        if (std::getenv("KESTRUNE_WRITE_GOLDEN")) {
            std::ofstream(path, std::ios::binary) << bytes;
            continue;
        }
        EXPECT_TRUE(Read_File(path) == bytes) << name;
        TCampaign campaign;
        EXPECT_NO_THROW(Read_Campaign_File(campaign, bytes)) << name;
    }
}
