/*
 * Checks requirement lists: how a required amount grows with level and is held to 32 bits, the
 * text each type describes, and which types Are_Met tests against a character and a ship. It also
 * covers how requirements are read from data file fields, with their error lines, and that save,
 * load and Assign keep a list equal. Lists are built either with Add(type, amount, modifier type,
 * per-level amount) or by running Load_From_Data_File over a one-record text through
 * Record_Loader.
 */
#include "gamedata/requirements.h"

#include <gtest/gtest.h>

#include "foundation/game_singletons.h"
#include "foundation/save_stream.h"
#include "record_loader.h"
#include "support/fakes/fake_character.h"

using test_gamedata::Data_Text;
using test_gamedata::Record_Loader;

namespace {

// Wraps the fields in a one-record data text, lets the loader hand that record to
// Load_From_Data_File, and copies the loader's error lines out when a vector is given.
TRequirements Load_Requirements(const std::string& fields, std::vector<std::string>* errors = nullptr) {
    TRequirements list;
    Record_Loader loader([&](const TData_Record_Access& access) { list.Load_From_Data_File("", access); });
    loader.Load_Text(Data_Text(fields));
    if (errors) *errors = loader.Get_Errors();
    return list;
}

// Builds the four field lines of requirement i: for i = 2 these are "Req 2 Type", "Req 2 Amount",
// "Req 2 Per Level Modifier Type" and "Req 2 Amt Per Level Modifier".
std::string Requirement_Keys(int i, const std::string& type, int amount, const std::string& modifier, int per_level) {
    const std::string p = "Req " + std::to_string(i);
    return p + " Type := " + type + "\n" + p + " Amount := " + std::to_string(amount) + "\n" + p +
           " Per Level Modifier Type := " + modifier + "\n" + p + " Amt Per Level Modifier := " +
           std::to_string(per_level) + "\n";
}

// A stand-in with the fields the requirements read of a ship.
struct Ship {
    // Are_Met accepts this type as well as TRequirement_Ship_Maxima and reads these three fields.
    // Hull_Max is a double here.
    int32_t Crew_Max = 0;
    double Hull_Max = 0;
    int32_t Energy_Max = 0;
};

}  // namespace

TEST(Requirements, AmountsByModifier) {
    TRequirements r;
    r.Add(3, 10, 1, 5);  // Number
    r.Add(3, 10, 2, 5);  // Percent
    r.Add(3, 10, 0, 5);  // neither
    // Number adds the per-level amount for each level past 1: 10 + 5 x (3 - 1) = 20.
    EXPECT_EQ(r.Required_Amount(1, 3), 20);
    // Percent grows by 5 x (3 - 1) = 10 percent of the base 10.
    EXPECT_EQ(r.Required_Amount(2, 3), 11);  // Trunc((10 + 100) / 100 x 10)
    // A modifier type that is neither Number nor Percent leaves the base of 10.
    EXPECT_EQ(r.Required_Amount(3, 3), 10);
    // Indexes run from 1 to Count, so 0 and 4 fall outside and give 0.
    EXPECT_EQ(r.Required_Amount(0, 3), 0);
    EXPECT_EQ(r.Required_Amount(4, 3), 0);
}

// Amounts and growth come from the campaign (a save keeps any longint): a requirement rising past
// 32 bits at a high level is the most 32 bits hold, more than any ship has, never an error when a
// yard opens or a component is bought.
TEST(Requirements, ARequirementRisingPast32BitsIsTheMost32BitsHold) {
    TRequirements r;
    r.Add(3, 65535, 1, 65535);  // Number: 65535 + 65535 x 65534
    r.Add(3, 65535, 2, 65535);  // Percent
    r.Add(3, INT32_MIN, 1, 65535);  // a save's longint, growing from the bottom
    // 65535 + 65535 x 65534 is about 4.29 billion, past INT32_MAX, so the amount is held there.
    EXPECT_EQ(r.Required_Amount(1, 65535), INT32_MAX);
    EXPECT_EQ(r.Required_Amount(2, 65535), INT32_MAX);
    // INT32_MIN + 65535 x (0 - 1) would go below the bottom, so the amount stays at INT32_MIN.
    EXPECT_EQ(r.Required_Amount(3, 0), INT32_MIN);  // level 0 takes one step back
    std::string text;
    r.Describe(1, 65535, text);
    // Describe shows the held amount, not a wrapped one.
    EXPECT_EQ(text, "Requires Hull of 2147483647");
    const TRequirement_Ship_Maxima ship{100, INT32_MAX, 100};
    EXPECT_TRUE(r.Are_Met(&ship, 65535));
}

TEST(Requirements, DescriptionOfEachType) {
    const char* texts[] = {"", "Requires Level 40", "Requires Crew of 40", "Requires Hull of 40",
                           "Requires Armor of 40", "Requires Shields of 40", "Requires Maximum Energy of 40", "", ""};
    // Types 0, 7 and 8 describe as empty text, and 1 to 6 each name what they require.
    for (uint8_t type = 0; type <= 8; ++type) {
        TRequirements r;
        r.Add(type, 40, 1, 0);
        std::string text = "old";
        // Describe overwrites the text it is given rather than appending to it.
        r.Describe(1, 1, text);
        EXPECT_EQ(text, texts[type]) << int(type);
        // An index past Count empties the text.
        r.Describe(2, 1, text);
        EXPECT_EQ(text, "");
    }
}

TEST(Requirements, AreMetTestsLevelCrewHullAndEnergyOnly) {
    test_fakes::Fake_Character character;
    // Are_Met reads the level from the Character singleton, so the fake is installed for this
    // test's scope.
    Scoped_Singleton<TCharacter_Services> installed(Character, &character);
    character.Level = 4;
    // Crew 10, hull 99, energy 50.
    Ship ship{10, 99, 50};

    TRequirements hull;
    hull.Add(3, 100, 1, 0);
    EXPECT_FALSE(hull.Are_Met(&ship, 1));
    ship.Hull_Max = 100;
    EXPECT_TRUE(hull.Are_Met(&ship, 1));
    EXPECT_TRUE(hull.Are_Met(static_cast<Ship*>(nullptr), 1));  // no ship: met
    EXPECT_TRUE(TRequirements().Are_Met(&ship, 1));

    TRequirements never_blocking;
    // Types 0, 4, 5, 7 and 8 do not block here, even at an amount of 1000.
    for (uint8_t type : {0, 4, 5, 7, 8}) never_blocking.Add(type, 1000, 1, 0);
    EXPECT_TRUE(never_blocking.Are_Met(&ship, 1));

    TRequirements level;
    level.Add(1, 3, 1, 1);  // 3 at level 1, 5 at level 3
    // The level argument only sets how much is required; the fake character's level 4 is what gets
    // tested. 4 >= 3 is met and 4 < 5 is not.
    EXPECT_TRUE(level.Are_Met(&ship, 1));
    EXPECT_FALSE(level.Are_Met(&ship, 3));

    TRequirements crew_energy;
    crew_energy.Add(2, 10, 1, 0);
    crew_energy.Add(6, 51, 1, 0);
    // Crew 10 meets 10, but energy 50 is short of 51, and one unmet entry fails the whole list.
    EXPECT_FALSE(crew_energy.Are_Met(&ship, 1));
    ship.Energy_Max = 51;
    EXPECT_TRUE(crew_energy.Are_Met(&ship, 1));
}

TEST(Requirements, EachTypeReadsAndUnmatchedTextsAreLeftOut) {
    std::string fields = "Number of Requirements := 10\n";
    const char* names[] = {"Level Required", "Crew Required", "Hull Required", "Armor Required",
                           "Shields Required", "Energy Required", "Class Required", "Cannot Be Class"};
    // Odd i use Number and even i use Percent; each type gets amount 10 x i and per-level amount
    // i.
    for (int i = 1; i <= 8; ++i) fields += Requirement_Keys(i, names[i - 1], 10 * i, i % 2 ? "Number" : "Percent", i);
    fields += Requirement_Keys(9, "hull required", 5, "Number", 0);   // wrong case
    fields += Requirement_Keys(10, "Hull Required", 5, "number", 0);  // wrong case
    std::vector<std::string> errors;
    const TRequirements r = Load_Requirements(fields, &errors);
    // Ten entries are declared, but the two miscased ones are left out entirely rather than kept
    // with type 0.
    ASSERT_EQ(r.Count(), 8);
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(r.Types()[i], i);
        EXPECT_EQ(r.Amounts()[i], 10 * i);
        EXPECT_EQ(r.Modifier_Types()[i], i % 2 ? 1 : 2);
        EXPECT_EQ(r.Per_Level_Amounts()[i], i);
    }
    // Type and modifier names match case-sensitively, and the record shows as its number in
    // quotes.
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "Unknown value \"hull required\" for Req 9 Type in record \"1\".",
                          "Unknown value \"number\" for Req 10 Per Level Modifier Type in record \"1\".",
                      }));
}

TEST(Requirements, MissingModifierTypeIsReportedTwice) {
    std::vector<std::string> errors;
    const TRequirements r =
        Load_Requirements("Number of Requirements := 1\nReq 1 Type := Crew Required\nReq 1 Amount := 4\n", &errors);
    // The entry with no modifier type is dropped, even though its type and amount were read.
    EXPECT_EQ(r.Count(), 0);
    // The missing modifier type is reported as missing and again as an unknown empty value. The
    // missing per-level amount is reported once.
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "Could not find field \"Req 1 Per Level Modifier Type\" in record 1.",
                          "Unknown value \"\" for Req 1 Per Level Modifier Type in record \"1\".",
                          "Could not find field \"Req 1 Amt Per Level Modifier\" in record 1.",
                      }));
}

TEST(Requirements, SaveLoadAndAssign) {
    TRequirements r;
    r.Add(1, 5, 1, 2);
    // A negative amount and a per-level amount of 65535 take the round trip past small positive
    // values.
    r.Add(6, -7, 2, 65535);
    TSave_Writer writer = TSave_Writer::In_Memory();
    Cipher_Begin_Write(writer);
    EXPECT_TRUE(r.Save(writer));
    TSave_Reader reader = TSave_Reader::From_Bytes(writer.Bytes());
    // Mirrors Cipher_Begin_Write on the writer before Load reads.
    Cipher_Begin_Read(reader);
    TRequirements back;
    // Pre-filled, so equality shows that Load replaces the list rather than adding to it.
    back.Add(3, 3, 3, 3);
    EXPECT_TRUE(back.Load(reader));
    EXPECT_EQ(back, r);

    TRequirements copy;
    copy.Assign(r);
    EXPECT_EQ(copy, r);
}
