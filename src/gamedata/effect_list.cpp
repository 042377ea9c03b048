/*
 * Keeps an effect list's entries and turns them into amounts and player-facing texts. Entries come
 * from a data-file record through the TData_Record_Access callbacks, or from a save stream that
 * Save writes and Load reads in the same field order. Every amount goes through Effect_Amount,
 * which scales by level and then reduces by damage. Describe_Amount picks both the number format
 * and the wording from the effect type. Lookups by 1-based index return 0, 0.0 or empty text
 * outside the range, while Entry throws.
 */
#include "gamedata/effect_list.h"

#include <cmath>
#include <cstdio>

#include "foundation/data_converters.h"
#include "foundation/enum_tables.h"
#include "foundation/enum_text_match.h"
#include "foundation/save_stream.h"
#include "gamedata/content_loader.h"
#include "platform/sys/checked.h"
#include "platform/sys/text.h"

namespace {

bool In_Range(int32_t i, int32_t count) { return i >= 1 && i <= count; }

// Two decimals of the value rounded to 5 significant digits.
std::string Two_Decimals(double v) {
    char buf[64];
    // %.4e keeps one digit before the point and four after, so the value is first rounded to 5
    // significant digits and only then to two decimals. For example, 1.234567 becomes "1.2346e+00"
    // and then "1.23". When the text cannot be parsed back, the unrounded value is used.
    std::snprintf(buf, sizeof buf, "%.4e", v);
    const double rounded = platform::Parse_Double(buf).value_or(v);
    std::string text = platform::Format_Fixed(rounded, 2);
    // A small negative amount that rounds to zero is shown without a minus sign.
    if (text == "-0.00") text = "0.00";
    return text;
}

std::string No_Decimals(double v) {
    std::string text = platform::Format_Fixed(v, 0);
    if (text == "-0") text = "0";
    return text;
}

// Drops the fraction instead of rounding, through a saturating truncation to a 64-bit integer.
std::string Whole(double v) { return platform::Int_To_Str(platform::Saturated_Trunc<int64_t>(v)); }

}  // namespace

double Effect_Amount(double base, double per_level, uint16_t level, int32_t damage_percent) {
    // Level 1 gives the base alone. Example: base 10, per level 2, level 3, damage 25 gives (2 x 2
    // + 10) x 75 / 100 = 10.5. Level 0 gives base minus one step, damage 100 gives 0, and damage
    // above 100 gives a negative amount.
    return ((static_cast<double>(level) - 1.0) * per_level + base) * (100.0 - damage_percent) / 100.0;
}

const TEffect_Entry& TEffect_List::Entry(int32_t i) const {
    platform::Check_Index_1(i, entries_.size());
    return entries_[static_cast<size_t>(i - 1)];
}

bool TEffect_List::Save(TSave_Writer& stream) const {
    // The count is written as a word and Load reads it back as a uint16, so Save and Load must
    // keep this exact order: count, then type, base and per level for each entry.
    Io_Write_Word(stream, static_cast<int64_t>(entries_.size()));
    for (const TEffect_Entry& e : entries_) {
        Io_Write_Byte(stream, e.Type);
        Io_Write_Real(stream, e.Base_Amount);
        Io_Write_Real(stream, e.Amount_Per_Level);
    }
    return true;
}

bool TEffect_List::Load(TSave_Reader& stream) {
    const uint16_t count = Io_Read_Word(stream);
    // Entries are collected in a local vector, so a read that throws part way through leaves the
    // current list untouched.
    std::vector<TEffect_Entry> fresh;
    for (uint16_t i = 0; i < count; ++i) {
        TEffect_Entry e;
        e.Type = Io_Read_Byte(stream);
        e.Base_Amount = number_kinds::Any_Real.Hold(Io_Read_Real(stream));
        e.Amount_Per_Level = number_kinds::Any_Real.Hold(Io_Read_Real(stream));
        fresh.push_back(e);
    }
    entries_ = std::move(fresh);
    return true;
}

void TEffect_List::Load_From_Data_File(std::string_view prefix, const TData_Record_Access& record) {
    // The list is cleared before the resize so that every entry starts with type 0 and zero
    // amounts. A resize alone would keep old entries.
    entries_.clear();
    std::string text;
    std::string key(prefix);
    key += "Number of Effects";
    uint16_t stated = 0;
    record.Read_Word(key, stated, true);
    // The stated count is capped by the record's field count. For example, 500 effects in a
    // 30-field record give 30 entries, so a malformed count cannot cause huge allocation or
    // thousands of error lines.
    const int32_t count = record.Bounded(stated);
    entries_.resize(count);
    for (int32_t i = 1; i <= count; ++i) {
        TEffect_Entry& e = entries_[static_cast<size_t>(i - 1)];
        const std::string type_key = Numbered_Key(std::string(prefix) + "Effect ", i, " Type");
        record.Get_Field(type_key, text, true);
        // The text must equal one of the effect type names in exact case, within the Low..High
        // type range.
        const auto type = Match_Enum_Text(text, Effect_Type_Low, Effect_Type_High, Effect_Type_To_Str, Exact_Case);
        if (!type) {
            record.Unknown_Value(text, type_key);
            // The continue skips the amount keys, so an unmatched entry keeps zero amounts and is
            // not reported a second time for them.
            continue;
        }
        e.Type = static_cast<uint8_t>(*type);
        record.Read_Real(Numbered_Key(std::string(prefix) + "Effect ", i, " Base Amount"), e.Base_Amount, true);
        record.Read_Real(Numbered_Key(std::string(prefix) + "Effect ", i, " Amount Per Level"), e.Amount_Per_Level,
                         true);
    }
}

uint8_t TEffect_List::Get_Type(int32_t i) const { return In_Range(i, Count()) ? entries_[static_cast<size_t>(i - 1)].Type : 0; }

void TEffect_List::Delete(int32_t i) {
    // Every later entry moves down one index, so indexes held from before the call are shifted.
    if (In_Range(i, Count())) entries_.erase(entries_.begin() + (i - 1));
}

double TEffect_List::Get_Amount(int32_t i, uint16_t level, int32_t damage_percent) const {
    if (!In_Range(i, Count())) return 0.0;
    const TEffect_Entry& e = entries_[static_cast<size_t>(i - 1)];
    return Effect_Amount(e.Base_Amount, e.Amount_Per_Level, level, damage_percent);
}

double TEffect_List::Total_Amount(uint8_t effect_type, uint16_t level, int32_t damage_percent) const {
    // All matching entries use the same level and damage. For example, two type-2 entries with
    // bases 5 and 3 and no per-level amount give 8 at 0% damage.
    double total = 0.0;
    for (const TEffect_Entry& e : entries_)
        if (e.Type == effect_type) total += Effect_Amount(e.Base_Amount, e.Amount_Per_Level, level, damage_percent);
    return total;
}

bool TEffect_List::Has_Effect(uint8_t effect_type) const {
    for (const TEffect_Entry& e : entries_)
        if (e.Type == effect_type) return true;
    return false;
}

bool TEffect_List::Has_Amount_Effect() const {
    for (const TEffect_Entry& e : entries_)
        if (Effect_Type_Is_Amount(e.Type)) return true;
    return false;
}

void TEffect_List::Describe(int32_t i, uint16_t level, int32_t damage_percent, std::string& text) const {
    text.clear();
    if (!In_Range(i, Count())) return;
    const TEffect_Entry& e = entries_[static_cast<size_t>(i - 1)];
    // Describe_Amount takes the per-level amount before the base, the reverse of Effect_Amount's
    // order.
    Describe_Amount(e.Type, level, damage_percent, e.Amount_Per_Level, e.Base_Amount, text);
}

void TEffect_List::Describe_Amount(uint8_t effect_type, uint16_t level, int32_t damage_percent, double per_level,
                                   double base, std::string& text) {
    text.clear();
    const double v = Effect_Amount(base, per_level, level, damage_percent);
    // The number format depends on the type. Regeneration and per-damage types keep two decimals.
    // Types 20, 33, 34 and 48 are multiplied by 1000 and rounded, so 0.012 shows as 12. Every
    // other type is shown whole.
    const auto number = [&]() -> std::string {
        switch (effect_type) {
            case 5: case 6: case 7: case 8: case 9: case 49: case 50:
                return Two_Decimals(v);
            case 20: case 33: case 34: case 48:
                return No_Decimals(v * 1000.0);
            default:
                return Whole(v);
        }
    };
    const auto plus = [&](const char* suffix) { text = "+ " + number() + suffix; };
    // Types 36 to 41 and 51 ignore the amount and give fixed text. Types 20, 24, 35 and 52 place
    // the number inside their own wording instead of after "+ ".
    switch (effect_type) {
        case 1: case 4: plus(" Crew"); break;
        case 2: plus(" Shields"); break;
        case 3: plus(" Energy"); break;
        case 5: plus(" Hull Regeneration"); break;
        case 6: plus(" Armor Regeneration"); break;
        case 7: plus(" Shields Regeneration"); break;
        case 8: plus(" Energy Regeneration"); break;
        case 9: plus(" Crew Regeneration"); break;
        case 10: plus(" Attack Rating"); break;
        case 11: plus(" Defense Rating"); break;
        case 12: plus(" Negotiation"); break;
        case 13: plus("% Resist Shield Piercing"); break;
        case 14: plus("% Resist Armor Piercing"); break;
        case 15: plus("% Resist Crew Toxins"); break;
        case 16: plus("% Resist Energy Absorption"); break;
        case 17: plus("% Resist Psychic Attack"); break;
        case 18: plus("% Resist Speed Reduction"); break;
        case 19: plus("% Resist All"); break;
        case 20: text = number() + " Propulsion"; break;
        case 21: plus("% Reduce Resist All"); break;
        case 22: plus(" Target Attack Rating"); break;
        case 23: plus(" Target Defense Rating"); break;
        case 24: text = "Repair " + number() + "kT Armor"; break;
        case 25: plus(" Shields Amount"); break;
        case 26: plus(" Energy Amount"); break;
        case 27: plus("% Increased Value"); break;
        case 28: plus(" Phased Shields"); break;
        case 29: plus("% Damage Resistance"); break;
        case 30: plus(" ls Radar Map Range"); break;
        case 31: plus("% To Detect Cloaked Ships"); break;
        case 32: plus(" Attack Rating Versus Fighters"); break;
        case 33: plus(" Propulsion Bonus"); break;
        case 34: plus(" Acceleration Bonus"); break;
        case 35: text = "Repair " + number() + "kT Hull"; break;
        case 36: text = "Allows Radar Map Display"; break;
        case 37: text = "Allows Target Readout Display"; break;
        case 38: text = "Allows Self Readout Display"; break;
        case 39: text = "Allows System Map"; break;
        case 40: text = "Allows Quadrant Map"; break;
        case 41: text = "Prevents Crew Death"; break;
        case 42: plus(" Attack Rating Versus Satellites"); break;
        case 43: plus(" Hull Tonnage"); break;
        case 44: plus(" Cargo Hold Tonnage"); break;
        case 47: plus(" Long Range Scan Distance"); break;
        case 48: plus(" Turn Rate Bonus"); break;
        case 49: plus(" Shields Per 1 Point of Damage Taken"); break;
        case 50: plus(" Energy Per 1 Point of Damage Taken"); break;
        case 51: text = "Lays Mines In Space"; break;
        case 52: text = "Can Launch/Recover " + number() + " Fighter"; break;
        default: break;  // 45, 46, 53 and unknown types: no text
    }
}
