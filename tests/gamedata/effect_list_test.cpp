/*
 * Checks TEffect_List, a list of typed effect entries addressed by position from 1, each holding a
 * base amount and an amount per level. Load_Effects runs record text through Record_Loader, whose
 * callback hands each record to the list's own data-file reader with an optional key prefix, and
 * then copies out the loader's error lines. One builds a one-entry list for direct checks. The
 * tests cover amounts at a level under damage, totals by type, description text by type, reading
 * numbered keys, and a save and load round trip.
 */
#include "gamedata/effect_list.h"

#include <gtest/gtest.h>

#include "foundation/save_stream.h"
#include "record_loader.h"

using test_gamedata::Data_Text;
using test_gamedata::Record_Loader;

namespace {

// The list is filled inside the loader's callback and returned by value once Load_Text is done;
// the error lines are copied out only when a vector is given.
TEffect_List Load_Effects(const std::string& fields, std::vector<std::string>* errors = nullptr,
                          const std::string& prefix = "") {
    TEffect_List list;
    Record_Loader loader([&](const TData_Record_Access& access) { list.Load_From_Data_File(prefix, access); });
    loader.Load_Text(Data_Text(fields));
    if (errors) *errors = loader.Get_Errors();
    return list;
}

// The brace order is type, then base amount, then amount per level, as the entry comparisons
// further down show.
TEffect_List One(uint8_t type, double base, double per_level) {
    TEffect_List list;
    list.Add({type, base, per_level});
    return list;
}

}  // namespace

// Going by these expectations, an amount is the base plus the per-level amount times one less than
// the level, then cut by the damage percent: level 3 of (10, 2) is 14, and 50% of that is 7.
TEST(EffectList, AmountAtLevelAndDamage) {
    const TEffect_List list = One(10, 10, 2);
    EXPECT_DOUBLE_EQ(list.Get_Amount(1, 3, 50), 7.0);  // (2 x 2 + 10) x 50%
    // At 100% damage nothing is left.
    EXPECT_DOUBLE_EQ(list.Get_Amount(1, 3, 100), 0.0);
    EXPECT_DOUBLE_EQ(list.Get_Amount(1, 0, 0), 8.0);  // level 0: base - per level
    EXPECT_DOUBLE_EQ(list.Get_Amount(2, 3, 0), 0.0);  // outside the list
    EXPECT_DOUBLE_EQ(list.Get_Amount(0, 3, 0), 0.0);
}

TEST(EffectList, TotalsAndQueries) {
    TEffect_List list;
    list.Add({10, 5, 1});
    list.Add({11, 3, 0});
    list.Add({10, 2, 0});
    // Both type-10 entries count at level 2, giving (5 + 1) + (2 + 0) = 8; the type-11 entry is
    // skipped.
    EXPECT_DOUBLE_EQ(list.Total_Amount(10, 2, 0), 8.0);
    EXPECT_DOUBLE_EQ(list.Total_Amount(12, 2, 0), 0.0);
    EXPECT_TRUE(list.Has_Effect(11));
    // Types 10 and 11 alone don't make an amount effect; adding a type-35 entry does.
    EXPECT_FALSE(list.Has_Amount_Effect());
    list.Add({35, 10, 0});  // hull amount: a consumable
    EXPECT_TRUE(list.Has_Amount_Effect());
    // Removing position 2 (the type-11 entry) shifts the last type-10 entry down into position 2.
    list.Delete(2);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Get_Type(2), 10);
    list.Delete(9);  // outside: nothing
    EXPECT_EQ(list.Count(), 3);
    // A position past the end reads as type 0.
    EXPECT_EQ(list.Get_Type(9), 0);
}

// Worked rows: type 1 drops the fraction (7.9 gives "+ 7 Crew"), types 33 and 20 show the base
// times 1000, type 19 shows a whole percent (12.5 gives 12%), and type 8 keeps two decimals
// (123.456 gives 123.46).
TEST(EffectList, DescriptionsByType) {
    struct Case {
        uint8_t type;
        double base;
        const char* text;
    } cases[] = {
        {5, 0.25, "+ 0.25 Hull Regeneration"},
        {33, 0.002, "+ 2 Propulsion Bonus"},
        {20, 0.25, "250 Propulsion"},
        {1, 7.9, "+ 7 Crew"},
        {4, 3, "+ 3 Crew"},
        {19, 12.5, "+ 12% Resist All"},
        {24, 40, "Repair 40kT Armor"},
        {35, 25, "Repair 25kT Hull"},
        {30, 100, "+ 100 ls Radar Map Range"},
        {40, 1, "Allows Quadrant Map"},
        {49, 1.5, "+ 1.50 Shields Per 1 Point of Damage Taken"},
        {51, 1, "Lays Mines In Space"},
        {52, 2, "Can Launch/Recover 2 Fighter"},
        {45, 10, ""},
        {46, 10, ""},
        {53, 1, ""},
        {0, 5, ""},
        {8, 123.456, "+ 123.46 Energy Regeneration"},
    };
    for (const Case& c : cases) {
        // Each case starts from "old", so a case expecting "" shows the text is replaced rather
        // than appended to.
        std::string text = "old";
        TEffect_List::Describe_Amount(c.type, 1, 0, 0, c.base, text);
        EXPECT_EQ(text, c.text) << int(c.type);
    }
    std::string text = "old";
    // Position 2 of a one-entry list describes nothing and empties the text.
    One(10, 5, 0).Describe(2, 1, 0, text);
    EXPECT_EQ(text, "");
}

// An amount from the campaign (or a save) of any size is described, never an error: a whole number
// past 64 bits is the most 64 bits hold.
TEST(EffectList, AnAmountOfAnySizeIsDescribed) {
    // Each base, the negative extreme and a whole number past 64 bits included, still yields some
    // text.
    for (const double base : {1e308, -1e308, 1e19}) {
        std::string text;
        TEffect_List::Describe_Amount(1, 65535, 0, 1e308, base, text);
        EXPECT_FALSE(text.empty()) << base;
    }
    std::string text;
    TEffect_List::Describe_Amount(10, 1, 0, 0, 1e19, text);
    EXPECT_EQ(text, "+ 9223372036854775807 Attack Rating");
}

TEST(EffectList, ReadsNumberedKeysWithExactTypeNames) {
    std::vector<std::string> errors;
    const TEffect_List list = Load_Effects(
        "Name := x\n"
        "Number of Effects := 3\n"
        "Effect 1 Type := crew amount\n"
        "Effect 1 Base Amount := 4\n"
        "Effect 1 Amount Per Level := 1\n"
        "Effect 2 Type := Attack Rating\n"
        "Effect 2 Base Amount := 2.5\n"
        "Effect 2 Amount Per Level := 0.5\n"
        "Effect 3 Type := Hull Amount\n"
        "Effect 3 Base Amount := 9\n",
        &errors);
    // The entry with the unmatched type name is still stored, so the count stays 3.
    ASSERT_EQ(list.Count(), 3);
    // The first type differs from "Crew Amount" only in case: an entry of type 0, no amounts.
    EXPECT_EQ(list.Entry(1), (TEffect_Entry{0, 0, 0}));
    EXPECT_EQ(list.Entry(2), (TEffect_Entry{10, 2.5, 0.5}));
    EXPECT_EQ(list.Entry(3), (TEffect_Entry{35, 9, 0}));
    std::string text;
    list.Describe(1, 1, 0, text);
    EXPECT_EQ(text, "");
    // The mis-cased entry was stored as type 0, so nothing of type 1 is totalled.
    EXPECT_DOUBLE_EQ(list.Total_Amount(1, 1, 0), 0.0);
    // One line is for the unmatched type name and one for entry 3's missing per-level key; that
    // entry still loads with 0 per level.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "Unknown value \"crew amount\" for Effect 1 Type in record \"1\".");
    EXPECT_EQ(errors[1], "Could not find field \"Effect 3 Amount Per Level\" in record 1.");
}

TEST(EffectList, PrefixAndMissingCount) {
    std::vector<std::string> errors;
    // Every key, the count included, is read with "Enemy " in front of it, and "Negotiation" maps
    // to type 12.
    TEffect_List list = Load_Effects(
        "Enemy Number of Effects := 1\nEnemy Effect 1 Type := Negotiation\n"
        "Enemy Effect 1 Base Amount := 3\nEnemy Effect 1 Amount Per Level := 0\n",
        &errors, "Enemy ");
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Get_Type(1), 12);
    EXPECT_TRUE(errors.empty());
    // Assigning a fresh load replaces the one-entry list; with no count key the list is empty, and
    // the only error names the missing count.
    list = Load_Effects("Name := x\n", &errors);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(errors, std::vector<std::string>{"Could not find field \"Number of Effects\" in record 1."});
}

TEST(EffectList, SaveAndLoadKeepEntriesInOrder) {
    TEffect_List list;
    list.Add({10, 1.5, 0.25});
    list.Add({0, 0, 0});
    list.Add({53, -2, 1e9});
    TSave_Writer writer = TSave_Writer::In_Memory();
    Cipher_Begin_Write(writer);
    EXPECT_TRUE(list.Save(writer));
    TSave_Reader reader = TSave_Reader::From_Bytes(writer.Bytes());
    Cipher_Begin_Read(reader);
    // The target starts with an entry, so the equality check proves that Load replaces the
    // contents rather than appending to them.
    TEffect_List back = One(1, 1, 1);
    EXPECT_TRUE(back.Load(reader));
    EXPECT_EQ(back, list);
    // Reading stops exactly where Save's output ends.
    EXPECT_TRUE(reader.At_End());

    // A truncated record fails and leaves the list as it was.
    std::string bytes = writer.Bytes();
    // Dropping the last 4 bytes leaves the saved record short.
    bytes.resize(bytes.size() - 4);
    TSave_Reader cut = TSave_Reader::From_Bytes(bytes);
    Cipher_Begin_Read(cut);
    TEffect_List kept = One(1, 1, 1);
    // Load throws on the short read, and the next check shows the list keeps its earlier single
    // entry.
    EXPECT_ANY_THROW(kept.Load(cut));
    EXPECT_EQ(kept, One(1, 1, 1));
}

TEST(EffectList, ACountBeyondTheRecordIsBoundedByItsFields) {
    std::vector<std::string> errors;
    // The count asks for 65535 entries, but it is capped at the record's two fields, so only two
    // entries are built and the error lines stay bounded.
    const TEffect_List list = Load_Effects("Name := x\nNumber of Effects := 65535\n", &errors);
    EXPECT_EQ(list.Count(), 2);  // the record holds two fields
    EXPECT_EQ(errors.size(), 4u);  // each entry: its missing type and the unmatched empty text
}
