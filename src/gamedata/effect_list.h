#pragma once
// The abilities of a component class, a component instance or an enemy class: entries of an effect
// type (Effect_Type 1..53) with a base amount and an amount per level. Entries are 1-based.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TData_Record_Access;
class TSave_Writer;
class TSave_Reader;

struct TEffect_Entry {
    uint8_t Type = 0;  // 0: the type text matched nothing
    double Base_Amount = 0;
    double Amount_Per_Level = 0;
    friend bool operator==(const TEffect_Entry&, const TEffect_Entry&) = default;
};

class TEffect_List {
public:
    int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
    // Entry I (1..Count); platform::ERange_Error outside.
    const TEffect_Entry& Entry(int32_t i) const;
    void Add(const TEffect_Entry& entry) { entries_.push_back(entry); }
    void Clear() { entries_.clear(); }
    void Assign(const TEffect_List& source) { entries_ = source.entries_; }

    // Word count, then per entry: byte type, real base amount, real amount per level.
    bool Save(TSave_Writer& stream) const;
    // Reads the record above; the list is replaced only when the whole record was read.
    bool Load(TSave_Reader& stream);

    // Reads Prefix + "Number of Effects" and the numbered entry keys of the current record. The
    // list gets one entry per count; an entry whose type text matches no type name exactly (a
    // missing key included) is reported and stays with type 0 and zero amounts.
    void Load_From_Data_File(std::string_view prefix, const TData_Record_Access& record);

    // 0 outside 1..Count.
    uint8_t Get_Type(int32_t i) const;
    // Removes entry I and closes the gap; nothing outside 1..Count.
    void Delete(int32_t i);

    // ((Level - 1) x per level + base) x (100 - Damage_Percent) / 100; 0.0 outside 1..Count.
    double Get_Amount(int32_t i, uint16_t level, int32_t damage_percent) const;
    // The sum of the amounts of every entry of that type; 0.0 when there is none.
    double Total_Amount(uint8_t effect_type, uint16_t level, int32_t damage_percent) const;
    bool Has_Effect(uint8_t effect_type) const;
    // Some entry is a one-shot amount (crew, armor, shields, energy or hull amount).
    bool Has_Amount_Effect() const;

    // The player-facing text of entry I; empty outside 1..Count.
    void Describe(int32_t i, uint16_t level, int32_t damage_percent, std::string& text) const;
    static void Describe_Amount(uint8_t effect_type, uint16_t level, int32_t damage_percent, double per_level,
                                double base, std::string& text);

    bool operator==(const TEffect_List&) const = default;

private:
    std::vector<TEffect_Entry> entries_;
};

// The amount formula on its own.
double Effect_Amount(double base, double per_level, uint16_t level, int32_t damage_percent);
