#pragma once
// TCharacter: the player's captain. Level, credits and experience toward the next level, command
// points that raise seven statistics up to their maxima, the experience table of the campaign's
// character class, completed jobs counted by name, named flags, and twenty per-race hostility
// timers. Credits and experience never go below 0 and saturate at 2,147,483,647.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/services/character_services.h"
#include "foundation/typed_lists.h"

class TSave_Writer;
class TSave_Reader;

// The seven raisable statistics, in their saved order; the values are the base class's fields.
enum class TCharacter_Statistic : uint8_t {
    Attack_Rating,
    Defense_Rating,
    Negotiation,
    Hull_Regeneration,
    Armor_Regeneration,
    Shields_Regeneration,
    Energy_Regeneration,
};
inline constexpr int Character_Statistic_Count = 7;

// The rank of rank index 0..9 ((level - 1) div 5); 9 and above "Sky Marshal".
std::string Rank_Name(int32_t rank_index);
// The rank name + " (Grade " + (level - 1) mod 5 + 1 + ")".
std::string Rank_Text_Of_Level(uint16_t level);

class TCharacter : public TCharacter_Services {
public:
    static constexpr int32_t Race_Count = 20;  // hostility timers of races 1..20
    static constexpr uint16_t Max_Level = 65535;
    static constexpr double Max_Hostility_Seconds = 60.0;

    std::string Name;
    int32_t Experience = 0;
    uint16_t Command_Points = 0;
    bool New_Mission_Notice = false;
    uint16_t Points_Per_Level = 0;
    int32_t Starting_Credits = 0;
    std::array<double, Character_Statistic_Count> Increments{};
    std::array<double, Character_Statistic_Count> Maxima{};
    int32_t Experience_Past_Last_Level = 0;
    TLongintList Experience_Table;  // entry k: experience needed to reach level k
    std::vector<std::string> Counted_Names;  // lower case, parallel to Counts
    TWordList Counts;
    std::vector<std::string> Flags;  // lower case

    // Fills the progression from the character class file; the name, level, credits and
    // experience stay. False (nothing changed) when the file does not load or has no levels.
    bool Load_Class(const std::string& file_name);
    void Set_Name(const std::string& text) { Name = text; }

    bool Save(TSave_Writer& writer) const;
    // Reads the record; a record that does not read leaves the character as it was (the stream's
    // error is raised).
    bool Load(TSave_Reader& reader);

    // Beyond the table: the last entry plus the levels past it times the past-last increment. At
    // least 1; without a table 2,147,483,647, and no level is ever gained.
    int32_t Experience_For_Next_Level() const;
    std::string Rank_Name() const;
    std::string Rank_Text() const { return Rank_Text_Of_Level(Level); }

    // Each fires "Player Changes Credits" when the campaign exists.
    void Add_Credits(int32_t amount);
    // Down to 0 at most.
    void Subtract_Credits(int32_t amount);
    // Positive adds, negative subtracts its size, 0 does nothing and fires nothing.
    void Change_Credits(int32_t delta);

    // Gains every level the experience reaches ("New Level" once), then records the player status.
    void Add_Experience(int32_t amount) override;
    // Positive adds; negative lowers the experience (not below 0; levels stay).
    void Change_Experience(int32_t delta);

    void Use_Command_Point();
    // Each adds the statistic's increment, no higher than its maximum, and has the player's ship
    // recompute its statistics.
    void Raise_Attack_Rating() { Raise(TCharacter_Statistic::Attack_Rating); }
    void Raise_Defense_Rating() { Raise(TCharacter_Statistic::Defense_Rating); }
    void Raise_Negotiation() { Raise(TCharacter_Statistic::Negotiation); }
    void Raise_Hull_Regeneration() { Raise(TCharacter_Statistic::Hull_Regeneration); }
    void Raise_Armor_Regeneration() { Raise(TCharacter_Statistic::Armor_Regeneration); }
    void Raise_Shields_Regeneration() { Raise(TCharacter_Statistic::Shields_Regeneration); }
    void Raise_Energy_Regeneration() { Raise(TCharacter_Statistic::Energy_Regeneration); }
    void Raise(TCharacter_Statistic statistic);
    double& Statistic(TCharacter_Statistic statistic);
    double Statistic(TCharacter_Statistic statistic) const;

    void Set_New_Mission_Flag(bool flag) { New_Mission_Notice = flag; }

    void Add_Job_Count(std::string_view name);
    int32_t Job_Count(std::string_view name) const;
    void Add_Flag(std::string_view name);
    bool Has_Flag(std::string_view name) const;

    // Races outside 1..20 (0 for an unknown race) are ignored and never hostile.
    bool Race_Hostility_Active(int32_t race) const override;
    // Timer += Damage / 2, at most 60 seconds.
    void Add_Race_Hostility(int32_t race, double damage) override;
    void Count_Down_Race_Hostility(int32_t ms) override;
    double Race_Hostility(int32_t race) const;

private:
    static bool Valid_Race(int32_t race) { return race >= 1 && race <= Race_Count; }
    // Credits := Value, within 0..2,147,483,647, then the trigger.
    void Set_Credits(int64_t value);

    std::array<double, Race_Count> hostility_{};  // race r at r - 1
};
