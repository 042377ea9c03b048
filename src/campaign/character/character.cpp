/*
 * Keeps the captain's progress: rank names from the level, credits, experience with level gains,
 * statistics raised by command points, job counts, flags and per-race hostility timers. Every
 * credit change goes through Set_Credits, which clamps the value and fires the campaign's credit
 * event. Experience gains walk the class's experience table level by level. Raising a statistic
 * makes the player's ship recompute its statistics.
 */
#include "campaign/character/character.h"

#include <algorithm>
#include <limits>

#include "campaign/game_objects.h"
#include "foundation/game_singletons.h"
#include "foundation/services/campaign_services.h"
#include "foundation/services/game_options_services.h"
#include "foundation/services/sound_services.h"
#include "foundation/utilities.h"
#include "platform/sys/text.h"
#include "simulation/ships/ship.h"

namespace {

constexpr int64_t Most_Credits = std::numeric_limits<int32_t>::max();

// Negative results become 0 and anything above Most_Credits becomes Most_Credits.
int32_t Saturated(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, 0, Most_Credits)); }

constexpr const char* Rank_Names[] = {"Lieutenant",   "Lt. Commander", "Commander",      "Captain",
                                      "Commodore",    "Rear Admiral",  "Vice Admiral",   "Senior Admiral",
                                      "Fleet Admiral", "Sky Marshal"};

}  // namespace

// The clamp maps negative indices to "Lieutenant" and indices above 9 to "Sky Marshal".
std::string Rank_Name(int32_t rank_index) { return Rank_Names[std::clamp(rank_index, 0, 9)]; }

// For example, level 12 gives l = 11, rank index 2 and grade 11 % 5 + 1 = 2, so the text is
// "Commander (Grade 2)".
std::string Rank_Text_Of_Level(uint16_t level) {
    const int32_t l = static_cast<int32_t>(level) - 1;
    return Rank_Name(l / 5) + " (Grade " + platform::Int_To_Str(l % 5 + 1) + ")";
}

std::string TCharacter::Rank_Name() const { return ::Rank_Name((static_cast<int32_t>(Level) - 1) / 5); }

// ---- credits

void TCharacter::Set_Credits(int64_t value) {
    // Callers widen to int64_t, so a sum or difference cannot overflow before the clamp.
    Credits = Saturated(value);
    if (Campaign) Campaign->Events().Event_Player_Changes_Credits();
}

void TCharacter::Add_Credits(int32_t amount) { Set_Credits(int64_t(Credits) + amount); }

void TCharacter::Subtract_Credits(int32_t amount) { Set_Credits(int64_t(Credits) - amount); }

void TCharacter::Change_Credits(int32_t delta) {
    // A zero delta changes nothing and fires no event.
    if (delta != 0) Set_Credits(int64_t(Credits) + delta);
}

// ---- experience and levels

int32_t TCharacter::Experience_For_Next_Level() const {
    const int32_t n = Experience_Table.Count();
    // With no table the need is the largest int32_t, so Add_Experience never gains a level.
    if (n == 0) return std::numeric_limits<int32_t>::max();
    int64_t need = 0;
    // Table entry k is the experience needed for level k. Past the table, the need grows linearly.
    // For example, with 5 entries, a last entry of 1000, an increment of 200 and level 6, the need
    // is 1000 + (7 - 5) * 200 = 1400.
    if (n > Level)
        need = Experience_Table.Get(Level + 1);
    else
        need = int64_t(Experience_Table.Get(n)) + (int64_t(Level) + 1 - n) * Experience_Past_Last_Level;
    // Keeping the need at least 1 makes every level gained consume experience, so the loop in
    // Add_Experience ends.
    return static_cast<int32_t>(std::clamp<int64_t>(need, 1, Most_Credits));
}

void TCharacter::Add_Experience(int32_t amount) {
    // Leftover experience carries over between levels. For example, 250 experience with needs of
    // 100 and then 120 gains two levels and leaves 30.
    Experience = Saturated(int64_t(Experience) + amount);
    bool gained = false;
    const bool has_levels = Experience_Table.Count() > 0;
    for (int32_t need = Experience_For_Next_Level(); has_levels && need <= Experience && Level < Max_Level;
         need = Experience_For_Next_Level()) {
        Experience -= need;
        ++Level;
        Command_Points = static_cast<uint16_t>(std::min<int32_t>(Command_Points + Points_Per_Level, 65535));
        gained = true;
    }
    // The sound plays once however many levels were gained.
    if (gained) Play_UI_Sound("New Level");
    // The status is recorded even when no level was gained, provided the player's ship is found.
    if (Find_Player_Ship() && Game_Options) Game_Options->Record_Player_Status(*this, Player_Ship_ID);
}

void TCharacter::Change_Experience(int32_t delta) {
    // A negative delta only lowers experience: levels stay, and no sound plays and no status is
    // recorded.
    if (delta > 0)
        Add_Experience(delta);
    else if (delta < 0)
        Experience = Saturated(int64_t(Experience) + delta);
}

// ---- command points and statistics

void TCharacter::Use_Command_Point() {
    if (Command_Points > 0) --Command_Points;
}

// Returns a reference to the field itself. Energy_Regeneration is also the fallback for values
// outside the enumeration.
double& TCharacter::Statistic(TCharacter_Statistic statistic) {
    switch (statistic) {
        case TCharacter_Statistic::Attack_Rating: return Attack_Rating;
        case TCharacter_Statistic::Defense_Rating: return Defense_Rating;
        case TCharacter_Statistic::Negotiation: return Negotiation;
        case TCharacter_Statistic::Hull_Regeneration: return Hull_Regeneration;
        case TCharacter_Statistic::Armor_Regeneration: return Armor_Regeneration;
        case TCharacter_Statistic::Shields_Regeneration: return Shields_Regeneration;
        case TCharacter_Statistic::Energy_Regeneration: break;
    }
    return Energy_Regeneration;
}

double TCharacter::Statistic(TCharacter_Statistic statistic) const {
    // The const overload reuses the switch and only reads through the reference.
    return const_cast<TCharacter*>(this)->Statistic(statistic);
}

void TCharacter::Raise(TCharacter_Statistic statistic) {
    // The enum's order indexes Increments and Maxima.
    const auto k = static_cast<size_t>(statistic);
    double& value = Statistic(statistic);
    value = Held_Part(std::min(value + Increments[k], Maxima[k]));
    if (TShip* ship = Find_Player_Ship()) ship->Recalculate_Statistics();
}

// ---- job counts and flags

void TCharacter::Add_Job_Count(std::string_view name) {
    const std::string key = platform::Lower_Case(name);
    // Searches from the end, so the newest matching entry is incremented. Each count stops at
    // 65535.
    for (size_t i = Counted_Names.size(); i-- > 0;) {
        if (!platform::Same_Text(Counted_Names[i], key)) continue;
        const int32_t slot = static_cast<int32_t>(i) + 1;
        if (Counts.Get(slot) < 65535) Counts.Put(slot, static_cast<uint16_t>(Counts.Get(slot) + 1));
        return;
    }
    Counted_Names.push_back(key);
    Counts.Add(1);
}

// Sums every entry that matches the name, going only as far as the shorter of the two parallel
// lists.
int32_t TCharacter::Job_Count(std::string_view name) const {
    int32_t total = 0;
    for (size_t i = 0; i < Counted_Names.size() && i < static_cast<size_t>(Counts.Count()); ++i)
        if (platform::Same_Text(Counted_Names[i], name)) total += Counts.Get(static_cast<int32_t>(i) + 1);
    return total;
}

// Flags are not checked for duplicates.
void TCharacter::Add_Flag(std::string_view name) { Flags.push_back(platform::Lower_Case(name)); }

bool TCharacter::Has_Flag(std::string_view name) const {
    return std::any_of(Flags.begin(), Flags.end(), [&](const std::string& f) { return platform::Same_Text(f, name); });
}

// ---- race hostility

bool TCharacter::Race_Hostility_Active(int32_t race) const { return Valid_Race(race) && hostility_[race - 1] > 0; }

double TCharacter::Race_Hostility(int32_t race) const { return Valid_Race(race) ? hostility_[race - 1] : 0.0; }

void TCharacter::Add_Race_Hostility(int32_t race, double damage) {
    if (!Valid_Race(race)) return;
    double& timer = hostility_[race - 1];
    // For example, damage 30 adds 15 seconds to the timer, which never goes above 60.
    timer = std::min(timer + damage / 2, Max_Hostility_Seconds);
}

void TCharacter::Count_Down_Race_Hostility(int32_t ms) {
    // Converts milliseconds to seconds. A timer that would drop below 0 is set to 0.
    const double s = ms / 1000.0;
    for (double& timer : hostility_) timer = timer > s ? timer - s : 0.0;
}
