// A sample of the numeric keys of the trial campaign, each value written into every place of the
// key, played in the short game (number_game.h): no exception reaches the game, the game starts
// and runs to the end, no check of the script fails, its own save is made and loads, nothing
// stops a load or the campaign's creation, the credits never rise, and the fault is named once.
// The whole table, every key with every value, is bench/number_fields.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "number_game.h"
#include "support/test_folders.h"

namespace number_fields {
namespace {

// Eight keys of kinds (type and bounds) a fixed stride apart among the first key of each kind,
// each with the next of the eight values: every value appears and kinds spread over the files,
// whatever keys the loaders add later. Every other one in each part.
std::vector<std::pair<Number_Key, Number_Value>> Sample(size_t part) {
    std::set<std::tuple<TNumber_Type, double, double>> seen;
    std::vector<Number_Key> kinds;
    for (const Number_Key& key : Game_Keys())
        if (seen.insert({key.type, key.bounds.Lo, key.bounds.Hi}).second) kinds.push_back(key);
    constexpr size_t Count = 8;
    const size_t stride = std::max<size_t>(1, kinds.size() / Count);
    std::vector<std::pair<Number_Key, Number_Value>> sample;
    for (size_t n = part; n < Count && n * stride < kinds.size(); n += 2) {
        const Number_Key& key = kinds[n * stride];
        sample.emplace_back(key, Values_For(key)[n]);
    }
    return sample;
}

void Play_Sample(size_t part) {
    for (const auto& [key, value] : Sample(part)) {
        SCOPED_TRACE(key.file + ": " + key.key + " := " + value.text);
        test_support::Game_Run run(test_support::Game_Dir());
        Write_Value(Install_Number_Campaign(run), key, value.text);
        const Game_Outcome outcome = Play_Short_Game(run);
        EXPECT_EQ(Judge(outcome, key, value), "") << run.folder.Read("out.txt");
        // The game got as far as the load.
        EXPECT_GE(outcome.credits.size(), 5u) << run.folder.Read("out.txt");
    }
}

TEST(Number_Game, A_Sample_Of_The_Kinds_Plays_Through_First_Half) { Play_Sample(0); }
TEST(Number_Game, A_Sample_Of_The_Kinds_Plays_Through_Second_Half) { Play_Sample(1); }

}  // namespace
}  // namespace number_fields
