#pragma once
// The conditions of "wait" and "expect": QUERY OP VALUE, where QUERY is a query of the game
// (game_query.h) with its arguments, OP one of = != < <= > >= has, and VALUE the rest of the
// words. = and != compare numbers as numbers when both sides are numbers, else the texts;
// < <= > >= need numbers; "has" holds when VALUE is one of the comma-separated items of the answer.

#include <string>
#include <vector>

namespace engine::shell {

class TGame_Query;

struct TScript_Condition {
    std::vector<std::string> query;
    std::string op;
    std::string value;

    std::string Text() const;
};

// Reads words [From, To) as a condition: an empty text when they are one, else what is wrong.
std::string Parse_Condition(const std::vector<std::string>& words, size_t from, size_t to, TScript_Condition& out);

// Asks the query; Seen gets its answer.
bool Condition_Holds(const TScript_Condition& condition, const TGame_Query& query, std::string& seen);

}  // namespace engine::shell
