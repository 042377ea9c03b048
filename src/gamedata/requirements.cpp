/*
 * Holds a component's requirements as four parallel 1-based lists and offers reading, saving,
 * scaling, describing and testing them. Load_From_Data_File fills the lists through Add, which
 * appends to all four together and so keeps them the same length. Required_Amount applies the
 * per-level modifier to the base amount, and both Describe and Are_Met build on its result.
 * Are_Met takes the level it tests from the global Character and the other tested values from the
 * given ship maxima.
 */
#include "gamedata/requirements.h"

#include "foundation/data_converters.h"
#include "foundation/enum_table_lookup.h"
#include "foundation/enum_tables.h"
#include "foundation/enum_text_match.h"
#include "foundation/save_stream.h"
#include "foundation/services/character_services.h"
#include "foundation/game_singletons.h"
#include "gamedata/content_loader.h"
#include "platform/sys/checked.h"
#include "platform/sys/text.h"

namespace {

// Indexed by requirement type; data-file type texts are matched against these texts through
// Requirement_Type_To_Str.
constexpr const char* Requirement_Type_Texts[] = {
    "None",             // 0
    "Level Required",   // 1
    "Crew Required",    // 2
    "Hull Required",    // 3
    "Armor Required",   // 4
    "Shields Required", // 5
    "Energy Required",  // 6
    "Class Required",   // 7
    "Cannot Be Class",  // 8
};

}  // namespace

void Requirement_Type_To_Str(uint8_t value, std::string& result) {
    result = enum_tables::Text_Of(value, Requirement_Type_Low, Requirement_Type_Texts);
}

void TRequirements::Assign(const TRequirements& source) {
    // Returns early on self-assignment, so no list is copied onto itself.
    if (&source == this) return;
    Io_Copy_Byte_List(types_, source.types_);
    Io_Copy_Longint_List(amounts_, source.amounts_);
    Io_Copy_Byte_List(modifier_types_, source.modifier_types_);
    Io_Copy_Word_List(per_level_, source.per_level_);
}

void TRequirements::Add(uint8_t type, int32_t amount, uint8_t modifier_type, uint16_t per_level) {
    types_.Add(type);
    amounts_.Add(amount);
    modifier_types_.Add(modifier_type);
    per_level_.Add(per_level);
}

bool TRequirements::Save(TSave_Writer& stream) const {
    Io_Write_Byte_List(stream, types_);
    Io_Write_Longint_List(stream, amounts_);
    Io_Write_Byte_List(stream, modifier_types_);
    Io_Write_Word_List(stream, per_level_);
    return true;
}

bool TRequirements::Load(TSave_Reader& stream) {
    TbyteList types, modifier_types;
    TLongintList amounts;
    TWordList per_level;
    // The lists are read in the same order Save writes them, first into locals, and only then
    // moved into the members together.
    Io_Read_Byte_List(stream, types);
    Io_Read_Longint_List(stream, amounts);
    Io_Read_Byte_List(stream, modifier_types);
    Io_Read_Word_List(stream, per_level);
    types_ = std::move(types);
    amounts_ = std::move(amounts);
    modifier_types_ = std::move(modifier_types);
    per_level_ = std::move(per_level);
    return true;
}

void TRequirements::Load_From_Data_File(std::string_view prefix, const TData_Record_Access& record) {
    const std::string p(prefix);
    std::string text;
    uint16_t stated = 0;
    record.Read_Word(p + "Number of Requirements", stated, true);
    const int32_t count = record.Bounded(stated);
    for (int32_t i = 1; i <= count; ++i) {
        const std::string type_key = Numbered_Key(p + "Req ", i, " Type");
        const std::string amount_key = Numbered_Key(p + "Req ", i, " Amount");
        const std::string modifier_key = Numbered_Key(p + "Req ", i, " Per Level Modifier Type");
        const std::string per_level_key = Numbered_Key(p + "Req ", i, " Amt Per Level Modifier");

        record.Get_Field(type_key, text, true);
        // Only types 1..8 can match, so "None" is reported as unknown just like any unmatched
        // text.
        const auto type = Match_Enum_Text(text, 1, 8, Requirement_Type_To_Str, Exact_Case);
        if (!type) record.Unknown_Value(text, type_key);

        uint16_t amount = 0;
        // The amount is read as a word, so a data file supplies 0..65535 even though the list
        // holds 32-bit values.
        record.Read_Word(amount_key, amount, true);

        record.Get_Field(modifier_key, text, true);
        const auto modifier = Match_Enum_Text(text, Modifier_Type_Low, Modifier_Type_High, Modifier_Type_To_Str, Exact_Case);
        if (!modifier) record.Unknown_Value(text, modifier_key);

        uint16_t per_level = 0;
        record.Read_Word(per_level_key, per_level, true);

        // The entry is added only when both texts matched; its amount and per-level keys have been
        // read and checked either way.
        if (type && modifier)
            Add(static_cast<uint8_t>(*type), amount, static_cast<uint8_t>(*modifier), per_level);
    }
}

int32_t TRequirements::Required_Amount(int32_t i, uint16_t level) const {
    if (i < 1 || i > Count()) return 0;
    // Widened to 64 bits so that A + M x (Level - 1) is computed without overflow before it is
    // clamped.
    const int64_t a = amounts_.Get(i);
    const int64_t m = per_level_.Get(i);
    // Level 0 gives -1 steps and lowers the amount. For example, with the Number modifier, A 10
    // and M 2, level 0 requires 8.
    const int64_t steps = static_cast<int64_t>(level) - 1;
    switch (modifier_types_.Get(i)) {
        // A requirement rising past 32 bits is the most 32 bits hold: more than any ship has.
        case 1:
            // Number modifier example: A 10 and M 2 at level 4 give 10 + 2 x 3 = 16.
            return platform::Saturated<int32_t>(a + m * steps);
        case 2:
            // Percent modifier example: M 50 at level 3 gives (100 + 100) / 100 = 2, so A 10
            // requires 20. The product is truncated, then clamped to 32 bits.
            return platform::Saturated_Trunc<int32_t>((static_cast<double>(m * steps) + 100.0) / 100.0 *
                                                      static_cast<double>(a));
        default:
            return static_cast<int32_t>(a);
    }
}

void TRequirements::Describe(int32_t i, uint16_t level, std::string& text) const {
    text.clear();
    if (i < 1 || i > Count()) return;
    // The amount is computed before the type is checked, but types 0, 7, 8 and unknown ones leave
    // the text empty.
    const std::string n = platform::Int_To_Str(Required_Amount(i, level));
    switch (types_.Get(i)) {
        case 1: text = "Requires Level " + n; break;
        case 2: text = "Requires Crew of " + n; break;
        case 3: text = "Requires Hull of " + n; break;
        case 4: text = "Requires Armor of " + n; break;
        case 5: text = "Requires Shields of " + n; break;
        case 6: text = "Requires Maximum Energy of " + n; break;
        default: break;
    }
}

bool TRequirements::Are_Met(const TRequirement_Ship_Maxima* ship, uint16_t level) const {
    // Without a ship, every requirement passes, level requirements included.
    if (!ship) return true;
    for (int32_t i = 1; i <= Count(); ++i) {
        int64_t value = 0;
        switch (types_.Get(i)) {
            // With no character the level is 0, so any positive level requirement fails.
            case 1: value = Character ? Character->Level : 0; break;
            case 2: value = ship->Crew_Max; break;
            case 3: value = ship->Hull_Max; break;
            case 6: value = ship->Energy_Max; break;
            // Types 4, 5, 7, 8 and unknown ones are skipped, so they never block.
            default: continue;
        }
        // The first requirement that fails ends the test; later ones are not checked.
        if (value < Required_Amount(i, level)) return false;
    }
    return true;
}
