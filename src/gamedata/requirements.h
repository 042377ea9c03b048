#pragma once
// What a component class requires of the ship that installs it or of the player, with its growth
// per level. Four parallel 1-based lists, one entry per requirement.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/typed_lists.h"

struct TData_Record_Access;
class TSave_Writer;
class TSave_Reader;

// Requirement types: 0 "None", 1 "Level Required" .. 8 "Cannot Be Class"; empty outside.
inline constexpr int Requirement_Type_Low = 0;
inline constexpr int Requirement_Type_High = 8;
void Requirement_Type_To_Str(uint8_t value, std::string& result);

// The maxima of the installing ship that requirements test.
struct TRequirement_Ship_Maxima {
    int64_t Crew_Max = 0;
    int64_t Hull_Max = 0;
    int64_t Energy_Max = 0;
};

class TRequirements {
public:
    int32_t Count() const { return types_.Count(); }
    void Assign(const TRequirements& source);

    // Appends one requirement to the four lists.
    void Add(uint8_t type, int32_t amount, uint8_t modifier_type, uint16_t per_level);
    uint8_t Get_Type(int32_t i) const { return types_.Get(i); }

    // The four lists: types (bytes), amounts (longints), modifier types (bytes), per-level amounts
    // (words). A read replaces the lists only when all four were read.
    bool Save(TSave_Writer& stream) const;
    bool Load(TSave_Reader& stream);

    // Reads Prefix + "Number of Requirements" and the numbered keys of the current record. A type
    // or modifier-type text that matches nothing exactly (a missing key included) is reported and
    // that requirement is left out.
    void Load_From_Data_File(std::string_view prefix, const TData_Record_Access& record);

    // 0 outside 1..Count; "Number": A + M x (Level - 1); "Percent": Trunc((M x (Level - 1) + 100) /
    // 100 x A); any other modifier: A.
    int32_t Required_Amount(int32_t i, uint16_t level) const;
    // "Requires Level 3" and the like; empty outside 1..Count and for types 0, 7 and 8.
    void Describe(int32_t i, uint16_t level, std::string& text) const;
    // True without a ship or without requirements; otherwise false from the first requirement whose
    // tested value (the character's level, the ship's crew, hull or energy maximum) is below the
    // required amount. Armor, shields and class requirements never block.
    bool Are_Met(const TRequirement_Ship_Maxima* ship, uint16_t level) const;
    // The same for any ship type with Crew_Max, Hull_Max and Energy_Max.
    template <typename Ship>
    bool Are_Met(const Ship* ship, uint16_t level) const {
        if (!ship) return Are_Met(static_cast<const TRequirement_Ship_Maxima*>(nullptr), level);
        const TRequirement_Ship_Maxima maxima{static_cast<int64_t>(ship->Crew_Max), static_cast<int64_t>(ship->Hull_Max),
                                              static_cast<int64_t>(ship->Energy_Max)};
        return Are_Met(&maxima, level);
    }

    const TbyteList& Types() const { return types_; }
    const TLongintList& Amounts() const { return amounts_; }
    const TbyteList& Modifier_Types() const { return modifier_types_; }
    const TWordList& Per_Level_Amounts() const { return per_level_; }

    bool operator==(const TRequirements&) const = default;

private:
    TbyteList types_;
    TLongintList amounts_;
    TbyteList modifier_types_;
    TWordList per_level_;
};
