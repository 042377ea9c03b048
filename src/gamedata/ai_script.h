#pragma once
// The AI script of a campaign: movement patterns (points around the target or hops from the ship
// itself) and AI records, each a weighted table of behaviour states valid within a band of
// distances to the target. The AI mind asks it for a state, a time, a pattern and waypoints.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Behaviour types 1 "Chase" .. 9 "Hide"; any other value gives "".
inline constexpr int AI_Behaviour_Low = 1;
inline constexpr int AI_Behaviour_High = 9;
void AI_Behaviour_To_Str(uint8_t behaviour, std::string& text);

// The distance of two points of the plane.
double AI_Distance_2D(double x1, double y1, double x2, double y2);

struct TAI_Pattern {
    std::string Name;
    std::string Center;  // "Target Position" or "Source Position"
    // Point offsets, already scaled; point I is element I - 1. Y_Offsets always has as many
    // entries as X_Offsets (the loader pads a short Y list with 0).
    std::vector<float> X_Offsets;
    std::vector<float> Y_Offsets;
    int32_t Point_Count() const { return static_cast<int32_t>(X_Offsets.size()); }
};

struct TAI_Used_Pattern {
    std::string Name;
    int32_t Chance = 0;  // per cent
};

struct TAI_State {
    std::string Name;  // a behaviour name
    int32_t Chance = 0;
    int32_t Min_Time = 0, Max_Time = 0;  // ms
    float Min_Distance = 0, Max_Distance = 0;
    std::vector<TAI_Used_Pattern> Used_Patterns;
};

struct TAI_Record {
    std::string Name;
    std::vector<TAI_State> States;  // state J is element J - 1
};

class TAI_Script {
public:
    // Pattern I and AI record I are element I - 1.
    std::vector<TAI_Pattern> Patterns;
    std::vector<TAI_Record> AIs;

    int32_t Pattern_Count() const { return static_cast<int32_t>(Patterns.size()); }
    int32_t AI_Count() const { return static_cast<int32_t>(AIs.size()); }

    // 1-based index of the last AI record named exactly Name; 0 when none.
    uint16_t Find_AI(std::string_view name) const;
    // Draws a state among those whose distance band holds Distance (edges included), weighted by
    // their chances; a state whose name is no behaviour name passes its roll on to the next
    // eligible state. State and Behaviour stay 0 when none is chosen (or AI is no record).
    void Select_State(uint16_t ai, uint16_t& state, uint8_t& behaviour, double distance) const;
    // A time between the state's minimum and maximum, both included; 0 for no such state.
    int32_t Random_State_Time(uint16_t ai, uint16_t state) const;
    // 0 and 0 for no such state.
    void Get_State_Distances(uint16_t ai, uint16_t state, double& min_distance, double& max_distance) const;
    // Rolls 1..100 against the state's pattern chances in order; the pattern is the last one named
    // exactly as the chosen entry. Empty and 0 when nothing is chosen or found.
    void Select_Pattern(uint16_t ai, uint16_t state, std::string& pattern_name, uint16_t& pattern_index) const;
    // For a "Target Position" pattern, the point nearest to the ship (the first of equal ones);
    // 0 for any other pattern.
    uint16_t Nearest_Waypoint(uint16_t pattern, double self_x, double self_y, double target_x, double target_y) const;
    // Advances Waypoint (wrapping to 1) when there is no last destination yet, the ship has arrived
    // within its radius (at least 4) or is stuck, and sets Dest to the new point; else Dest is the
    // last destination. Dest is left untouched for no pattern, a pattern without points or an
    // unknown centre.
    void Next_Waypoint(uint16_t pattern, uint16_t& waypoint, double self_x, double self_y, double target_x,
                       double target_y, double self_radius, double last_destination_x, double last_destination_y,
                       double last_position_x, double last_position_y, double& dest_x, double& dest_y) const;

private:
    const TAI_State* State(uint16_t ai, uint16_t state) const;
};

// The loaded script; nullptr when none is.
extern std::unique_ptr<TAI_Script> Current_AI_Script;

// Reads the AI script file, every distance and offset multiplied by Scale. Asking again for the
// same file (in any letter case) while a script is loaded reads nothing and gives the outcome of
// the load that read it. Faults are shown under "Ai Script Errors:" and give false; what was
// read stays loaded.
bool Load_AI_Script(const std::string& file_name, double scale);
void Free_AI_Script();
