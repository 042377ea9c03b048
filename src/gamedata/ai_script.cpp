/*
 * Loads an AI script data file and answers the simulation's questions about it. Record 1 holds
 * movement patterns, which are lists of point offsets; every later record holds one AI with
 * states, and each state has a chance, a time range, a distance range and weighted pattern names.
 * Load_AI_Script fills Current_AI_Script through the loader and remembers the lower-cased file
 * name and the outcome, so a repeat request is answered without reading the file again.
 * Select_State and Select_Pattern make weighted random choices. Nearest_Waypoint and Next_Waypoint
 * turn a pattern's offsets into destinations. All AI, state, pattern and waypoint numbers are
 * 1-based, and 0 means none.
 */
#include "gamedata/ai_script.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/data_converters.h"
#include "foundation/utilities.h"
#include "gamedata/content_loader.h"
#include "platform/sys/checked.h"
#include "platform/sys/errors.h"
#include "platform/sys/text.h"

// Null until a load is made and again after Free_AI_Script.
std::unique_ptr<TAI_Script> Current_AI_Script;

namespace {

// Behaviour number b sits at index b - 1. Both Is_Behaviour and AI_Behaviour_To_Str depend on this
// order.
const char* const Behaviour_Names[] = {"Chase", "Evade", "Random", "Pattern", "Wait", "Parallel", "Behind", "Group", "Hide"};

// The lower-cased name of the file last read and whether that load was clean.
std::string loaded_name;
// Returned as-is when the same file is requested again.
bool loaded_ok = false;

class TAI_Script_File_Loader : public TContent_File_Loader {
public:
    TAI_Script_File_Loader(const std::string& file_name, TAI_Script& script, double scale)
        : TContent_File_Loader(file_name), script_(script), scale_(scale) {}

protected:
    // This name labels the errors of the pattern record; Load_AI replaces it for each AI record.
    void Begin_Load() override { Set_Record_Name("AI Script"); }

    // Records are taken in file order, and each record after the first appends one AI, so an AI's
    // number is its position in the file.
    void Load_Record(int32_t record_no) override {
        if (record_no == 1)
            Load_Patterns();
        else
            Load_AI();
    }

private:
    // Whole numbers separated by blanks, each times the scale, up to the first that is no number.
    void Read_Offsets(const std::string& text, std::vector<float>& out, size_t limit) {
        std::string token;
        // The trailing blank flushes the last token. Tabs also separate values. For "10 -5 x 3"
        // with scale 2, the result is 20 and -10; reading stops at "x", so 3 is never read.
        const std::string scan = text + ' ';
        for (char c : scan) {
            if (c != ' ' && c != '\t') {
                token += c;
                continue;
            }
            if (token.empty()) continue;
            const auto value = platform::Parse_Int32(platform::Trim(token));
            if (!value) return;
            token.clear();
            // Values past the limit are still parsed, so a later non-number still ends the scan,
            // but they are not stored.
            if (out.size() < limit) out.push_back(static_cast<float>(*value * scale_));
        }
    }

    void Load_Patterns() {
        uint16_t count = 0;
        Read_Word("Number Of Patterns", count);
        script_.Patterns.resize(static_cast<size_t>(Bounded(count)));
        for (int32_t i = 1; i <= Bounded(count); ++i) {
            TAI_Pattern& p = script_.Patterns[static_cast<size_t>(i - 1)];
            Read_Str(Numbered_Key("Pattern ", i, " Name"), p.Name);
            Read_Str(Numbered_Key("Pattern ", i, " Center"), p.Center);
            std::string text;
            if (Read_Str(Numbered_Key("Pattern ", i, " XOffset"), text))
                Read_Offsets(text, p.X_Offsets, std::numeric_limits<size_t>::max());
            text.clear();
            const std::string y_key = Numbered_Key("Pattern ", i, " YOffset");
            // The Y list is capped at the X count, so extra Y values are dropped. After the
            // padding below, both lists have the same length.
            if (Read_Str(y_key, text)) Read_Offsets(text, p.Y_Offsets, p.X_Offsets.size());
            if (p.Y_Offsets.size() < p.X_Offsets.size()) {
                // Every point needs both offsets: a short Y list is reported and padded with 0.
                Add_Error("Too few values in field \"" + Quoted_Text(y_key) + "\" in record \"" +
                          Quoted_Text(Record_Name()) + "\".");
                p.Y_Offsets.resize(p.X_Offsets.size(), 0.0f);
            }
        }
    }

    void Load_AI() {
        // The AI is appended before any field is read, so even a record without a name takes an AI
        // number.
        TAI_Record& ai = script_.AIs.emplace_back();
        Read_Str("AI Name", ai.Name);
        // Every AI record has the same keys: its faults name the AI.
        Set_Record_Name(ai.Name.empty() ? "AI Script" : ai.Name);
        uint16_t count = 0;
        Read_Word("Number Of Possible States", count);
        ai.States.resize(static_cast<size_t>(Bounded(count)));
        for (int32_t j = 1; j <= Bounded(count); ++j) {
            TAI_State& s = ai.States[static_cast<size_t>(j - 1)];
            const std::string p = Numbered_Key("State ", j, "");
            uint16_t chance = 0;
            Read_Str(p + " Name", s.Name);
            // Chance is assigned only when the word was read; otherwise the state keeps the value
            // it was built with.
            if (Read_Word(p + " Chance", chance)) s.Chance = chance;
            Read_Int(p + " Min Time", s.Min_Time);
            Read_Int(p + " Max Time", s.Max_Time);
            double d = 0;
            // The distance is read within the coordinate bounds and held again after scaling,
            // since a scale above 1 can push it past them.
            if (Read_Bounded(p + " Min Distance", d, number_kinds::Coordinate))
                s.Min_Distance = static_cast<float>(number_kinds::Coordinate.Hold(d * scale_));
            d = 0;
            if (Read_Bounded(p + " Max Distance", d, number_kinds::Coordinate))
                s.Max_Distance = static_cast<float>(number_kinds::Coordinate.Hold(d * scale_));
            uint16_t used = 0;
            Read_Word(p + " Number Of Used Patterns", used);
            s.Used_Patterns.resize(static_cast<size_t>(Bounded(used)));
            for (int32_t k = 1; k <= Bounded(used); ++k) {
                TAI_Used_Pattern& u = s.Used_Patterns[static_cast<size_t>(k - 1)];
                Read_Str(Numbered_Key(p + " Pattern ", k, " Name"), u.Name);
                uint16_t weight = 0;
                if (Read_Word(Numbered_Key(p + " Pattern ", k, " Chance"), weight)) u.Chance = weight;
            }
        }
    }

    TAI_Script& script_;
    double scale_;
};

// The match is exact and case-sensitive; a state whose name matches no behaviour is never chosen
// by Select_State.
bool Is_Behaviour(const std::string& name, uint8_t& behaviour) {
    for (int b = AI_Behaviour_Low; b <= AI_Behaviour_High; ++b)
        if (name == Behaviour_Names[b - 1]) {
            behaviour = static_cast<uint8_t>(b);
            return true;
        }
    return false;
}

}  // namespace

void AI_Behaviour_To_Str(uint8_t behaviour, std::string& text) {
    // An out-of-range behaviour gives empty text.
    text = behaviour >= AI_Behaviour_Low && behaviour <= AI_Behaviour_High ? Behaviour_Names[behaviour - 1] : "";
}

// std::hypot avoids overflow in the intermediate squares.
double AI_Distance_2D(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

// The loop does not stop at a match, so with duplicate names the highest AI number wins. Only the
// first 65535 AIs can be found.
uint16_t TAI_Script::Find_AI(std::string_view name) const {
    uint16_t found = 0;
    const size_t n = std::min<size_t>(AIs.size(), std::numeric_limits<uint16_t>::max());
    for (size_t i = 0; i < n; ++i)
        if (AIs[i].Name == name) found = static_cast<uint16_t>(i + 1);
    return found;
}

const TAI_State* TAI_Script::State(uint16_t ai, uint16_t state) const {
    // Both numbers are 1-based; anything out of range gives null.
    if (ai < 1 || ai > AIs.size()) return nullptr;
    const auto& states = AIs[ai - 1u].States;
    if (state < 1 || state > states.size()) return nullptr;
    return &states[state - 1u];
}

// A weighted draw among the states whose distance range contains the distance. With eligible
// chances A = 30 and B = 70, the sum is 100; a roll of 45 passes A's running total of 30 and lands
// within B's 100, so B is chosen. If the roll lands in the share of a state whose name is no
// behaviour, the next eligible state with a behaviour name takes it; if none follows, state stays
// 0.
void TAI_Script::Select_State(uint16_t ai, uint16_t& state, uint8_t& behaviour, double distance) const {
    state = 0;
    behaviour = 0;
    if (ai < 1 || ai > AIs.size()) return;
    const auto& states = AIs[ai - 1u].States;
    // Both ends of the range are inclusive.
    auto eligible = [distance](const TAI_State& s) { return s.Min_Distance <= distance && distance <= s.Max_Distance; };
    int32_t sum = 0;
    for (const TAI_State& s : states)
        if (eligible(s)) sum = platform::Saturated_Add(sum, s.Chance);
    // If no state is eligible, or all eligible chances are 0, no draw is made and 0 is returned
    // for both state and behaviour.
    if (sum < 1) return;
    const int32_t roll = Random_Range(1, sum);
    int32_t running = 0;
    for (size_t j = 0; j < states.size(); ++j) {
        const TAI_State& s = states[j];
        if (!eligible(s)) continue;
        running = platform::Saturated_Add(running, s.Chance);
        uint8_t b = 0;
        if (roll <= running && Is_Behaviour(s.Name, b)) {
            state = static_cast<uint16_t>(j + 1);
            behaviour = b;
            return;
        }
    }
}

int32_t TAI_Script::Random_State_Time(uint16_t ai, uint16_t state) const {
    const TAI_State* s = State(ai, state);
    // Random_Range gives Min_Time when Max_Time is below it.
    return s ? Random_Range(s->Min_Time, s->Max_Time) : 0;
}

void TAI_Script::Get_State_Distances(uint16_t ai, uint16_t state, double& min_distance, double& max_distance) const {
    const TAI_State* s = State(ai, state);
    // An invalid AI or state gives 0 for both distances.
    min_distance = s ? s->Min_Distance : 0.0;
    max_distance = s ? s->Max_Distance : 0.0;
}

void TAI_Script::Select_Pattern(uint16_t ai, uint16_t state, std::string& pattern_name, uint16_t& pattern_index) const {
    pattern_index = 0;
    pattern_name.clear();
    // The roll is drawn before the state is checked, so each call uses one draw whatever its
    // input.
    const int32_t roll = Random_Range(1, 100);
    const TAI_State* s = State(ai, state);
    if (!s) return;
    // The chances act as percentages against a 1..100 roll. With used chances 20 and 30, a roll of
    // 60 passes both, so no pattern is chosen.
    int32_t running = 0;
    const std::string* chosen = nullptr;
    for (const TAI_Used_Pattern& u : s->Used_Patterns) {
        running = platform::Saturated_Add(running, u.Chance);
        if (roll <= running) {
            chosen = &u.Name;
            break;
        }
    }
    if (!chosen) return;
    const size_t n = std::min<size_t>(Patterns.size(), std::numeric_limits<uint16_t>::max());
    for (size_t i = 0; i < n; ++i)
        if (Patterns[i].Name == *chosen) pattern_index = static_cast<uint16_t>(i + 1);
    if (pattern_index != 0) pattern_name = *chosen;
}

uint16_t TAI_Script::Nearest_Waypoint(uint16_t pattern, double self_x, double self_y, double target_x,
                                      double target_y) const {
    if (pattern < 1 || pattern > Patterns.size()) return 0;
    const TAI_Pattern& p = Patterns[pattern - 1u];
    // Only patterns centred on the target have a nearest point; any other pattern gives 0.
    if (p.Center != "Target Position") return 0;
    // A point this far away or farther is never chosen, and then 0 is returned.
    double best = 9999999.0;
    uint16_t result = 0;
    const size_t n = std::min<size_t>(p.X_Offsets.size(), std::numeric_limits<uint16_t>::max());
    for (size_t i = 0; i < n; ++i) {
        // The loader pads the Y offsets to the length of the X list, so index i is valid for both.
        const double d = AI_Distance_2D(self_x, self_y, target_x + p.X_Offsets[i], target_y + p.Y_Offsets[i]);
        if (d < best) {
            best = d;
            result = static_cast<uint16_t>(i + 1);
        }
    }
    return result;
}

void TAI_Script::Next_Waypoint(uint16_t pattern, uint16_t& waypoint, double self_x, double self_y, double target_x,
                               double target_y, double self_radius, double last_destination_x,
                               double last_destination_y, double last_position_x, double last_position_y,
                               double& dest_x, double& dest_y) const {
    // The arrival radius is at least 4, so small ships still count as arrived near the point.
    const double arrival = self_radius < 4.0 ? 4.0 : self_radius;
    // The ship moves to the next point when it has no previous destination (0,0 is taken as none),
    // when it has arrived, or when it has not moved since the last call.
    const bool advance = (last_destination_x == 0 && last_destination_y == 0) ||
                         AI_Distance_2D(self_x, self_y, last_destination_x, last_destination_y) <= arrival ||
                         (self_x == last_position_x && self_y == last_position_y);
    // Otherwise it keeps heading for the same destination.
    if (!advance) {
        dest_x = last_destination_x;
        dest_y = last_destination_y;
        return;
    }
    // An invalid pattern, or one without points, leaves waypoint and the destination untouched.
    if (pattern < 1 || pattern > Patterns.size()) return;
    const TAI_Pattern& p = Patterns[pattern - 1u];
    if (p.Point_Count() < 1) return;
    if (waypoint == std::numeric_limits<uint16_t>::max()) throw platform::EInt_Overflow();
    ++waypoint;
    // The waypoint wraps past the last point: with 3 points, 3 becomes 1. A waypoint of 0 starts
    // at point 1.
    if (waypoint > p.Point_Count()) waypoint = 1;
    const double x = p.X_Offsets[waypoint - 1u];
    const double y = p.Y_Offsets[waypoint - 1u];
    // For any other Center value the waypoint still advances, but the destination is left
    // unwritten.
    if (p.Center == "Target Position") {
        dest_x = target_x + x;
        dest_y = target_y + y;
    } else if (p.Center == "Source Position") {
        dest_x = self_x + x;
        dest_y = self_y + y;
    }
}

bool Load_AI_Script(const std::string& file_name, double scale) {
    std::string name = platform::Lower_Case(file_name);
    // The comparison ignores case. A repeat request returns the earlier result without reading the
    // file, even when the scale differs.
    if (Current_AI_Script && name == loaded_name) return loaded_ok;
    Free_AI_Script();
    Current_AI_Script = std::make_unique<TAI_Script>();
    // The name is stored before the load, so a failed load is also remembered and not retried.
    loaded_name = std::move(name);
    // The disk is case-sensitive: the file is opened by the name as given.
    TAI_Script_File_Loader loader(file_name, *Current_AI_Script, scale);
    loader.Load();
    // The error report decides the outcome that later repeat calls return.
    loaded_ok = Report_Data_File_Errors(loader, "Ai Script Errors:");
    return loaded_ok;
}

void Free_AI_Script() {
    Current_AI_Script.reset();
    loaded_name.clear();
    loaded_ok = false;
}
