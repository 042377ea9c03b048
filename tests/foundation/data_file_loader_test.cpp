#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/data_converters.h"
#include "foundation/data_file_loader.h"
#include "platform/sys/checked.h"
#include "platform/sys/dialogs.h"
#include "platform/sys/text.h"
#include "support/temp_folder.h"

namespace {

// A small content loader: "Name" and "Size" required, "Kind" one of Ship / Base.
class TThing_Loader : public TData_File_Loader {
public:
    using TData_File_Loader::TData_File_Loader;
    struct Thing {
        std::string name;
        uint8_t size = 0;
        int kind = 0;
    };
    std::vector<Thing> things;
    int ends = 0;

protected:
    void End_Load() override { ++ends; }
    void Load_Record(int32_t) override {
        Thing& thing = things.emplace_back();
        std::string value;
        if (Get_Field("Name", value, true)) {
            thing.name = value;
            Set_Record_Name(value);
        }
        if (Get_Field("Size", value, true)) thing.size = platform::Range_Checked<uint8_t>(Data_Str_To_Integer(value));
        if (Get_Field("Kind", value, false)) {
            const char* kinds[] = {"Ship", "Base"};
            for (int k = 0; k < 2; ++k)
                if (platform::Same_Text(value, kinds[k])) thing.kind = k + 1;
            if (thing.kind == 0) Unknown_Value(value, "Kind");
        }
    }
};

}  // namespace

TEST(DataFileLoader, GathersExactLinesAndStopsAtAFailingRecord) {
    const std::string file = test_support::Fixture_Path("datafile/loader_faults.txt").string();
    TThing_Loader loader(file);
    loader.Load();
    const std::vector<std::string> expected = {
        "Could not find field \"Name\" in record 1.",
        "Could not find field \"Size\" in record 1.",
        "Unknown value \"Rock\" for Kind in record \"1\".",
        // record 3 sets no name of its own: it is reported under record 2's
        "Could not find field \"Name\" in record \"Alpha\".",
        "Unable to load data file: \"" + file + "\".",
    };
    EXPECT_EQ(loader.Get_Errors(), expected);
    // Records 1 to 4 were stored (4 before its size failed); record 5 was never read.
    ASSERT_EQ(loader.things.size(), 4u);
    EXPECT_EQ(loader.things[1].name, "Alpha");
    EXPECT_EQ(loader.things[1].size, 3);
    EXPECT_EQ(loader.things[1].kind, 2);
    EXPECT_EQ(loader.things[2].kind, 1);
    EXPECT_EQ(loader.ends, 0);
}

TEST(DataFileLoader, ASecondLoadShowsOnlyItsOwnErrors) {
    test_support::Temp_Folder folder;
    const auto file = folder.Write("things.txt", "*BEGIN*\n\n\nName := A\n*END*\n");
    TThing_Loader loader(file.string());
    loader.Load();
    EXPECT_EQ(loader.Get_Errors(), std::vector<std::string>{"Could not find field \"Size\" in record \"A\"."});
    folder.Write("things.txt", "*BEGIN*\n\n\nName := B\nSize := 1\nKind := Moon\n*END*\n");
    loader.Load();
    EXPECT_EQ(loader.Get_Errors(), std::vector<std::string>{"Unknown value \"Moon\" for Kind in record \"B\"."});
    EXPECT_EQ(loader.ends, 2);
}

TEST(DataFileLoader, OptionalFieldsAreSilentAndLookUpIgnoresCase) {
    TThing_Loader loader("memory");
    loader.Load_Text("*BEGIN*\n\n\nNAME := Zeta\nsize := 7\n*END*\n");
    EXPECT_TRUE(loader.Get_Errors().empty());
    ASSERT_EQ(loader.things.size(), 1u);
    EXPECT_EQ(loader.things[0].name, "Zeta");
    EXPECT_EQ(loader.things[0].size, 7);
    EXPECT_EQ(loader.things[0].kind, 0);
}

#include "foundation/enum_tables.h"
#include "foundation/enum_text_match.h"

TEST(EnumTextMatch, LastMatchWinsAndCaseIsTheCallersChoice) {
    std::string first;
    Bitmap_Effect_Type_To_Str(1, first);
    std::string upper = platform::Upper_Case(first);
    EXPECT_EQ(Match_Enum_Text(first, Bitmap_Effect_Type_Low, Bitmap_Effect_Type_High, Bitmap_Effect_Type_To_Str, Exact_Case), 1);
    EXPECT_EQ(Match_Enum_Text(upper, Bitmap_Effect_Type_Low, Bitmap_Effect_Type_High, Bitmap_Effect_Type_To_Str, Exact_Case),
              std::nullopt);
    EXPECT_EQ(Match_Enum_Text(upper, Bitmap_Effect_Type_Low, Bitmap_Effect_Type_High, Bitmap_Effect_Type_To_Str, Ignore_Case), 1);
    // The two galaxy-map tables share their texts; within one table the last equal text counts.
    auto twice = [](uint8_t v, std::string& s) { s = v <= 2 ? "Same" : "Other"; };
    EXPECT_EQ(Match_Enum_Text<uint8_t>("Same", 1, 3, twice, Exact_Case), 2);
}

TEST(DataFileLoader, AFloodOfFaultsIsCutToAThousandLinesAndACount) {
    // 1,500 records without a size (one line each), then one whose size does not fit a byte.
    std::string text = "*BEGIN*\n\n\n";
    for (int i = 1; i <= 1500; ++i) text += "Name := N" + std::to_string(i) + "\n\n";
    text += "Name := Big\nSize := 300\n\n";
    TThing_Loader loader("Flood.txt");
    loader.Load_Text(text);
    const auto& errors = loader.Get_Errors();
    ASSERT_EQ(errors.size(), TData_File_Loader::Max_Error_Lines + 2);
    EXPECT_EQ(errors.front(), "Could not find field \"Size\" in record \"N1\".");
    EXPECT_EQ(errors[TData_File_Loader::Max_Error_Lines - 1], "Could not find field \"Size\" in record \"N1000\".");
    EXPECT_EQ(errors[TData_File_Loader::Max_Error_Lines], "... and 500 more errors not shown.");
    EXPECT_EQ(errors.back(), "Unable to load data file: \"Flood.txt\".");
    // The load itself went on as before: every record was read.
    EXPECT_EQ(loader.things.size(), 1501u);

    // A load that finishes ends with the count; a new load starts a new list.
    text.resize(text.find("Name := Big"));
    loader.things.clear();
    loader.Load_Text(text);
    ASSERT_EQ(loader.Get_Errors().size(), TData_File_Loader::Max_Error_Lines + 1);
    EXPECT_EQ(loader.Get_Errors().back(), "... and 500 more errors not shown.");
    EXPECT_EQ(loader.ends, 1);
    loader.Load_Text("*BEGIN*\n\n\nName := A\nSize := 1\n\n");
    EXPECT_TRUE(loader.Get_Errors().empty());
}

TEST(DataFileLoader, HugeNamesAndValuesAreShortenedInTheirLines) {
    // A record name and an enumeration text of 1 MB each: every line quotes only their start.
    const std::string name(1'000'000, 'n'), kind(1'000'000, 'k');
    TThing_Loader loader("Huge.txt");
    loader.Load_Text("*BEGIN*\n\n\nName := " + name + "\nKind := " + kind + "\n\n");
    const auto& errors = loader.Get_Errors();
    ASSERT_EQ(errors.size(), 2u);
    const std::string shown_name = "\"" + name.substr(0, TData_File_Loader::Max_Quoted_Text) + "...\"";
    EXPECT_EQ(errors[0], "Could not find field \"Size\" in record " + shown_name + ".");
    const std::string shown_kind = kind.substr(0, TData_File_Loader::Max_Quoted_Text) + "...";
    EXPECT_EQ(errors[1], "Unknown value \"" + shown_kind + "\" for Kind in record " + shown_name + ".");
    // A text just at the limit is quoted whole.
    const std::string edge(TData_File_Loader::Max_Quoted_Text, 'e');
    loader.Load_Text("*BEGIN*\n\n\nName := " + edge + "\n\n");
    EXPECT_EQ(loader.Get_Errors(),
              std::vector<std::string>{"Could not find field \"Size\" in record \"" + edge + "\"."});
}

TEST(DataFileLoader, ShortenedNamesKeepTheirLettersWhole) {
    // A name of 99 ASCII bytes and then a letter of 2, 3 or 4 bytes: a letter that crosses the
    // 100-byte limit is left out whole; one that ends at the limit stays.
    const size_t limit = TData_File_Loader::Max_Quoted_Text;
    struct Case {
        std::string head, letter;
        std::string shown;  // the quoted start, before "..."
    } cases[] = {
        {std::string(limit - 1, 'n'), "\xC3\xAB", std::string(limit - 1, 'n')},
        {std::string(limit - 1, 'n'), "\xE2\x82\xAC", std::string(limit - 1, 'n')},
        {std::string(limit - 2, 'n'), "\xF0\x9D\x84\x9E", std::string(limit - 2, 'n')},
        {std::string(limit - 2, 'n'), "\xC3\xAB", std::string(limit - 2, 'n') + "\xC3\xAB"},
        {std::string(limit - 1, 'n'), "\xC3", std::string(limit - 1, 'n') + "\xC3"},  // a bad byte counts alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letter.size());
        TThing_Loader loader("Names.txt");
        loader.Load_Text("*BEGIN*\n\n\nName := " + c.head + c.letter + "xyz\n\n");
        EXPECT_EQ(loader.Get_Errors(), std::vector<std::string>{"Could not find field \"Size\" in record \"" +
                                                                 c.shown + "...\"."});
    }
}

TEST(DataFileLoader, AFloodOfHugeRecordsKeepsTheListSmall) {
    // 1,500 records named with 20 KB each, each missing its size: the list stays a thousand short
    // lines and a count, still naming the fault and the record.
    std::string text = "*BEGIN*\n\n\n";
    const std::string long_name(20'000, 'x');
    for (int i = 1; i <= 1500; ++i) text += "Name := " + std::to_string(i) + long_name + "\n\n";
    TThing_Loader loader("Flood.txt");
    loader.Load_Text(text);
    const auto& errors = loader.Get_Errors();
    ASSERT_EQ(errors.size(), TData_File_Loader::Max_Error_Lines + 1);
    size_t bytes = 0;
    for (const std::string& line : errors) bytes += line.size();
    EXPECT_LE(bytes, errors.size() * (TData_File_Loader::Max_Quoted_Text + 60));
    EXPECT_EQ(errors.front().rfind("Could not find field \"Size\" in record \"1xxx", 0), 0u) << errors.front();
    EXPECT_EQ(errors.back(), "... and 500 more errors not shown.");
}

namespace {

// A loader of one speed a record, within 0..10, and an optional name that must be "Ship".
class TSpeed_Loader : public TData_File_Loader {
public:
    using TData_File_Loader::TData_File_Loader;
    std::vector<double> speeds;

protected:
    void Load_Record(int32_t) override {
        double& speed = speeds.emplace_back(5.0);
        Read_Bounded("Speed", speed, {0, 10});
        std::string kind;
        if (Get_Field("Kind", kind, false) && kind != "Ship") Unknown_Value(kind, "Kind");
    }
};

}  // namespace

// Only real faults fail a load: past the thousand lines shown, the mended numbers left out do not
// fail it either, and a real fault left out still does.
TEST(DataFileLoader, MendedNumbersPastTheLinesShownLeaveTheLoadASuccess) {
    struct Case {
        const char* name;
        int mended;       // records with a speed of -1, first
        int real_faults;  // then records with an unknown kind
        size_t lines;
        const char* last_line;
        bool failed;
    };
    const Case cases[] = {
        {"a thousand mended", 1000, 0, 1000, "Number out of range \"-1\" for Speed in record 1000; read as 0.", false},
        {"one past", 1001, 0, 1001, "... and 1 more errors not shown.", false},
        {"many past", 1500, 0, 1001, "... and 500 more errors not shown.", false},
        {"a real fault past the thousand", 1000, 1, 1001, "... and 1 more errors not shown.", true},
        {"a real fault among mended ones left out", 1200, 1, 1001, "... and 201 more errors not shown.", true},
        {"real faults first", 0, 1001, 1001, "... and 1 more errors not shown.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = "*BEGIN*\n\n\n";
        for (int i = 0; i < c.mended; ++i) text += "Speed := -1\n\n";
        for (int i = 0; i < c.real_faults; ++i) text += "Speed := 3\nKind := Rock\n\n";
        TSpeed_Loader loader("Speeds.txt");
        loader.Load_Text(text);
        ASSERT_EQ(loader.Get_Errors().size(), c.lines);
        EXPECT_EQ(loader.Get_Errors().back(), c.last_line);
        EXPECT_EQ(loader.Failed(), c.failed);
        // Every value is read all the same: the mended ones as the bound.
        ASSERT_EQ(loader.speeds.size(), size_t(c.mended + c.real_faults));
        if (c.mended > 0) {
            EXPECT_EQ(loader.speeds[size_t(c.mended - 1)], 0.0);
        }
        if (c.real_faults > 0) {
            EXPECT_EQ(loader.speeds.back(), 3.0);
        }
    }
}

// A loader given no file name (a name read as none, or never given: an empty one, or the campaign's
// folder it is joined to) opens nothing and names nothing, whoever gave the name having said why
// there is none; its load fails. A file named and not there is still named.
TEST(DataFileLoader, NoFileNameOpensNothingNamesNothingAndFails) {
    test_support::Temp_Folder folder;
    const std::string campaign = (folder.Path() / "Campaigns" / "Trial").string();
    std::filesystem::create_directories(campaign);
    for (const std::string& name : {std::string(), campaign + "/", campaign + "\\"}) {
        SCOPED_TRACE(name);
        TThing_Loader loader(name);
        loader.Load();
        EXPECT_EQ(loader.Get_Errors(), std::vector<std::string>{});
        EXPECT_TRUE(loader.Failed());
        EXPECT_EQ(loader.ends, 0);
        platform::TRecording_Dialog_Service dialogs;
        platform::Scoped_Dialog_Service installed(dialogs);
        EXPECT_FALSE(Report_Data_File_Errors(loader, "Things: "));
        EXPECT_TRUE(dialogs.shown.empty());
        // The same loader given text reads it.
        loader.Load_Text("*BEGIN*\n\n\nName := Kite\nSize := 3\n*END*\n");
        EXPECT_FALSE(loader.Failed());
        EXPECT_EQ(loader.things.size(), 1u);
    }
    const std::string missing = campaign + "/Missing.txt";
    TThing_Loader loader(missing);
    loader.Load();
    EXPECT_EQ(loader.Get_Errors(), std::vector<std::string>{"Unable to load data file: \"" + missing + "\"."});
    EXPECT_TRUE(loader.Failed());
}
