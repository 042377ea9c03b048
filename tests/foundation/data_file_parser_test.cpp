/*
 * Checks the data-file parser, the record name list and the text-to-value converters.
 * TRecording_Loader turns each record into a "name=value|..." string built from the sorted name
 * list, and fixture files are loaded through it to compare the records and error lines.
 * TRecord_Names is also driven directly: names are matched ignoring case, and a later duplicate
 * keeps the first spelling but takes the new value index. Assign replaces any earlier content with
 * the sorted names of one record. Missing files, folders and paths in another case and with
 * backslashes are loaded as well, and each Data_Str_To_* converter is checked with its own table
 * of texts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/data_converters.h"
#include "foundation/data_file_loader.h"
#include "platform/sys/text.h"
#include "support/temp_folder.h"

namespace {

// Writes every record as "name=value|..." in the name list's (sorted) order.
class TRecording_Loader : public TData_File_Loader {
public:
    using TData_File_Loader::TData_File_Loader;
    // One string per record, in the order the records are loaded.
    std::vector<std::string> records;
    // Begin_Load and End_Load each count up once per call, so a test can see how many times the
    // loader ran them.
    int begins = 0;
    int ends = 0;

protected:
    void Begin_Load() override { ++begins; }
    void End_Load() override { ++ends; }
    // Records must arrive numbered from 1 with no gaps. Value_Index maps a name's sorted position
    // to its slot in Field_Values, which is how a repeated field shows its later value, as in
    // duplicate_case.txt giving "Name=two". at() makes a bad index fail the test instead of
    // reading past the vector.
    void Load_Record(int32_t record_no) override {
        EXPECT_EQ(record_no, static_cast<int32_t>(records.size()) + 1);
        std::string text;
        for (int32_t i = 0; i < Field_Names().Count(); ++i) {
            if (i) text += '|';
            text += Field_Names().Name(i) + "=" + Field_Values().at(static_cast<size_t>(Field_Names().Value_Index(i)));
        }
        records.push_back(text);
    }
};

// One fixture file, with the records and the error lines it must produce.
struct Parser_Case {
    const char* file;
    std::vector<std::string> records;
    std::vector<std::string> errors;
};

// Values are compared just as the parser stores them: "b := c", "12 // twelve" and "255 ,0,0" show
// that a value may hold ":=", "//" and blanks. Only files without a usable *BEGIN* give an error
// line.
const std::vector<Parser_Case> parser_cases = {
    {"short_after_begin.txt", {}, {}},
    {"no_begin.txt", {}, {"Cannot find *BEGIN*"}},
    {"begin_last_line.txt", {}, {"Cannot find *BEGIN*"}},
    {"empty.txt", {}, {"Cannot find *BEGIN*"}},
    {"blank_first.txt", {}, {}},
    {"double_blank.txt", {"Name=Alpha|Size=1"}, {}},
    {"odd_fields.txt", {"A=b := c|Note=12 // twelve", "Name=Second"}, {}},
    {"duplicate_case.txt", {"Name=two|Size=1"}, {}},
    {"comment_record.txt", {"//=", "Name=After"}, {}},
    {"last_line_no_end.txt", {"Name=Alpha"}, {}},
    {"last_line_blank.txt", {"Last=kept|Name=Alpha"}, {}},
    {"last_line_end.txt", {"Last=kept|Name=Alpha"}, {}},
    {"crlf.txt", {"Colour=255 ,0,0|Name=Alpha", "Colour=5|Name=Beta"}, {}},
    {"end_in_field.txt", {}, {}},
};

}  // namespace

// Begin_Load and End_Load must run once for every fixture, including those with no *BEGIN*.
TEST(DataFileParser, FixtureTable) {
    for (const auto& c : parser_cases) {
        TRecording_Loader loader(test_support::Fixture_Path(std::string("datafile/") + c.file).string());
        loader.Load();
        EXPECT_EQ(loader.records, c.records) << c.file;
        EXPECT_EQ(loader.Get_Errors(), c.errors) << c.file;
        EXPECT_EQ(loader.begins, 1) << c.file;
        EXPECT_EQ(loader.ends, 1) << c.file;
    }
}

// "ALPHA" replaces "alpha" rather than adding a third name: the count stays 2, the first spelling
// stays, and Find returns the later value, 2.
TEST(DataFileParser, RecordNamesIgnoreCaseAndKeepTheLaterValue) {
    TRecord_Names names;
    names.Add("Beta", 0);
    names.Add("alpha", 1);
    names.Add("ALPHA", 2);
    ASSERT_EQ(names.Count(), 2);
    EXPECT_EQ(names.Name(0), "alpha");
    EXPECT_EQ(names.Find("Alpha"), 2);
    EXPECT_EQ(names.Find("bEtA"), 0);
    EXPECT_EQ(names.Find("Gamma"), std::nullopt);
}

// Each case first adds "Stale", and Assign must drop it. In {"b","a","B","c","b"} the name b keeps
// its first spelling and takes value 4 from its last copy, giving a→1, b→4, c→3. In the long case
// a name that begins another sorts first, and a blank sorts before a digit, so "Effect 1" <
// "Effect 1 Type" < "effect 10" < "Effect 2". "Effect 1" takes 33 from "EFFECT 1".
TEST(DataFileParser, ARecordsNamesAreSortedOnceWithTheLaterDuplicateWinning) {
    struct Case {
        std::vector<std::string> names;           // in file order, naming values 0, 1, ...
        std::vector<std::string> sorted;          // the list's names
        std::vector<int32_t> value_indexes;       // and their values
    };
    const Case cases[] = {
        {{}, {}, {}},
        {{"Beta", "alpha", "ALPHA"}, {"alpha", "Beta"}, {2, 0}},
        {{"b", "a", "B", "c", "b"}, {"a", "b", "c"}, {1, 4, 3}},
        {{"Zed", "zed", "ZED", "zEd"}, {"Zed"}, {3}},
        // Longer than a sort range, with shared beginnings and names that are beginnings of others.
        {{"Effect 1", "effect 10", "Effect 2", "Effect 1 Type", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k",
          "l", "m", "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z", "aa", "ab", "ac", "ad", "EFFECT 1",
          "a"},
         {"a", "aa", "ab", "ac", "ad", "b", "c", "d", "e", "Effect 1", "Effect 1 Type", "effect 10", "Effect 2", "f",
          "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"},
         {34, 29, 30, 31, 32, 4, 5, 6, 7, 33, 3, 1, 2, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
          25, 26, 27, 28}},
    };
    for (const Case& c : cases) {
        TRecord_Names names;
        names.Add("Stale", 9);
        std::vector<std::string> given = c.names;
        names.Assign(given);
        ASSERT_EQ(names.Count(), static_cast<int32_t>(c.sorted.size()));
        for (int32_t i = 0; i < names.Count(); ++i) {
            EXPECT_EQ(names.Name(i), c.sorted[static_cast<size_t>(i)]);
            EXPECT_EQ(names.Value_Index(i), c.value_indexes[static_cast<size_t>(i)]);
            // Looking up the upper-case spelling must find the same value index, so Find ignores
            // case.
            EXPECT_EQ(names.Find(platform::Upper_Case(c.sorted[static_cast<size_t>(i)])), c.value_indexes[static_cast<size_t>(i)]);
        }
        EXPECT_EQ(names.Find("Stale"), std::nullopt);
    }
}

// All 51 names begin with the same text of more than 300 characters, which the sort has to look
// past. The bare shared text sorts first and keeps its upper-case spelling. Numbers 59 down to 10
// sit at positions 1 to 50, so shared+"N" has value 1+59−N; for i=1, N is 10 and the value is 50.
TEST(DataFileParser, NamesSharingALongBeginningAreSortedPastIt) {
    // More names than a sort range, all beginning with the same long text (one of them is only
    // that text), given in falling order and in mixed case.
    const std::string shared = "Component Configuration Slot " + std::string(300, 'x') + " ";
    std::vector<std::string> given{platform::Upper_Case(shared)};
    for (int i = 59; i >= 10; --i) given.push_back((i % 2 ? shared : platform::Upper_Case(shared)) + std::to_string(i));
    const std::vector<std::string> original = given;
    TRecord_Names names;
    names.Assign(given);
    ASSERT_EQ(names.Count(), 51);
    EXPECT_EQ(names.Name(0), original[0]);
    for (int32_t i = 1; i < names.Count(); ++i) {
        EXPECT_LT(platform::Compare_Text(names.Name(i - 1), names.Name(i)), 0) << i;
        EXPECT_EQ(names.Find(shared + std::to_string(9 + i)), 60 - 9 - i);
    }
}

// A missing file gives only the "Unable to load" line, with no records and no call to End_Load.
TEST(DataFileParser, MissingFileGivesOnlyTheUnableLine) {
    test_support::Temp_Folder folder;
    const std::string name = (folder.Path() / "Nothing.txt").string();
    TRecording_Loader loader(name);
    loader.Load();
    EXPECT_TRUE(loader.records.empty());
    EXPECT_EQ(loader.Get_Errors(), std::vector<std::string>{"Unable to load data file: \"" + name + "\"."});
    EXPECT_EQ(loader.ends, 0);
    // A folder is not a data file either.
    TRecording_Loader folder_loader(folder.Path().string());
    folder_loader.Load();
    EXPECT_EQ(folder_loader.Get_Errors().size(), 1u);
}

// The file is written in lower case but named with other letter cases and a backslash, and it must
// still be found and read.
TEST(DataFileParser, ReadsThroughCaseInsensitivePaths) {
    test_support::Temp_Folder folder;
    folder.Write("data/hudsettings.txt", "*BEGIN*\n\n\nName := Alpha\n*END*\n");
    TRecording_Loader loader(folder.Path().string() + "/Data\\HUDSettings.txt");
    loader.Load();
    EXPECT_EQ(loader.records, std::vector<std::string>{"Name=Alpha"});
    EXPECT_TRUE(loader.Get_Errors().empty());
}

// Each text goes through all four whole-number converters. Word and byte give 0 out of their range
// ("256" is byte 0, "65536" is word 0, "-1" is 0 for both), as does a value past int32. Leading
// blanks are allowed; a trailing blank or other text gives 0. "$", "0x" and "x" begin hex, so
// "x10" is 16.
TEST(DataConverters, Whole_Numbers) {
    struct Case {
        const char* text;
        int32_t integer;
        uint16_t word;
        uint8_t byte;
    };
    const Case cases[] = {
        {"0", 0, 0, 0},           {"255", 255, 255, 255},   {"256", 256, 256, 0},
        {"65535", 65535, 65535, 0}, {"65536", 65536, 0, 0}, {"-1", -1, 0, 0},
        {"$1F", 31, 31, 31},      {"0x1f", 31, 31, 31},     {"x10", 16, 16, 16},
        {"  42", 42, 42, 42},     {"42 ", 0, 0, 0},         {"12 // note", 0, 0, 0},
        {"", 0, 0, 0},            {"-", 0, 0, 0},           {"$", 0, 0, 0},
        {"+7", 7, 7, 7},          {"2147483647", 2147483647, 0, 0},
        {"2147483648", 0, 0, 0},  {"-2147483648", INT32_MIN, 0, 0},
        {"99999999999999999999999", 0, 0, 0}, {"1.5", 0, 0, 0}, {"abc", 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Data_Str_To_Integer(c.text), c.integer) << c.text;
        EXPECT_EQ(Data_Str_To_Int(c.text), c.integer) << c.text;
        EXPECT_EQ(Data_Str_To_Word(c.text), c.word) << c.text;
        EXPECT_EQ(Data_Str_To_Byte(c.text), c.byte) << c.text;
    }
}

TEST(DataConverters, BooleansRealsAndColours) {
    // Only "true" and "yes" count as true, in any case; any other text, even "true " with a blank
    // after, is false.
    for (const char* yes : {"true", "TRUE", "Yes", "yEs"}) EXPECT_TRUE(Data_Str_To_Bool(yes)) << yes;
    for (const char* no : {"y", "on", "1", "", "false", "true "}) EXPECT_FALSE(Data_Str_To_Bool(no)) << no;

    EXPECT_DOUBLE_EQ(Data_Str_To_Real("1.25"), 1.25);
    EXPECT_DOUBLE_EQ(Data_Str_To_Real("-3e2"), -300.0);
    // A comma decimal, text, an empty string, nan, inf and a value past the double range all read
    // as 0.
    for (const char* bad : {"1,5", "abc", "", "nan", "inf", "1e999"}) EXPECT_EQ(Data_Str_To_Real(bad), 0.0) << bad;
    EXPECT_EQ(Data_Str_To_Str(" as is "), " as is ");

    struct Colour_Case {
        const char* text;
        uint32_t colour;
        uint32_t d3d;
    };
    // Color packs red + green*256 + blue*65536; D3DColor puts red highest. Given fewer numbers,
    // the last is blue: "1,2" gives 1+2*65536 = 131073 and 65536+2 = 65538. A part above 255 or
    // one with a trailing blank is 0, and in "1,2,3,4" the text "3,4" is not a number, so blue is
    // 0.
    const Colour_Case colours[] = {
        {"255,0,0", 255u, 255u * 65536u},
        {"255, 0, 0", 255u, 255u * 65536u},     // blanks before a number do no harm
        {"255 ,0,0", 0u, 0u},                   // a blank after one makes it 0
        {"5", 5u * 65536u, 5u},                 // one number is blue
        {"1,2", 1u + 2u * 65536u, 65536u + 2u}, // two numbers are red and blue
        {"1,2,3", 1u + 2u * 256u + 3u * 65536u, 65536u + 2u * 256u + 3u},
        {"300,0,0", 0u, 0u},
        {"", 0u, 0u},
        {"1,2,3,4", 1u + 2u * 256u, 65536u + 2u * 256u},  // "3,4" is no number
    };
    for (const auto& c : colours) {
        EXPECT_EQ(Data_Str_To_Color(c.text), c.colour) << c.text;
        EXPECT_EQ(Data_Str_To_D3DColor(c.text), c.d3d) << c.text;
    }
}
