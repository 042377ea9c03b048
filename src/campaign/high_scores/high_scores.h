#pragma once
// The ten best captains of every game played on this machine, best first: by level, then by
// experience. Kept in "Data\Highscores.dat" in the save value stream; the death screen adds the
// dead player's status and writes the file, the high-score screen reads it.

#include <array>
#include <cstdint>
#include <string>

struct THigh_Score {
    std::string Ship_Name;
    std::string Captain;
    std::string Ship_Class;
    uint16_t Level = 0;      // 0: an empty entry
    int32_t Experience = 0;  // toward the next level, at the time of death
    std::string Rank_Text;
    bool operator==(const THigh_Score&) const = default;
};

class THigh_Scores_List {
public:
    static constexpr int32_t Entry_Count = 10;

    // Ten empty entries.
    THigh_Scores_List() = default;

    // Reads the file at the game path Path; a missing file is first written from this (empty)
    // table. A file that cannot be read is reported in a box titled "Error" and gives False; the
    // table is then as it was.
    bool Load(const std::string& path);
    // Writes the table (atomically); False, reported, when the file cannot be written.
    bool Save(const std::string& path) const;

    // Puts the score before the first entry of a lower level, or of the same level and less
    // experience (an equal entry stays ahead), pushing the tenth out. False when it made no place.
    bool Add(const std::string& ship_name, const std::string& captain, const std::string& ship_class, uint16_t level,
             int32_t experience, const std::string& rank_text);
    // Entry 1..10; nullptr outside.
    const THigh_Score* Get(int32_t index) const;

private:
    std::array<THigh_Score, Entry_Count> entries_{};  // entry N at N - 1
};
