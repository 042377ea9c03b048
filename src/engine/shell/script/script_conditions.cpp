/*
 * Parse_Condition splits a line's words at the first operator into a query and a value, then
 * checks both. Condition_Holds asks TGame_Query for a fresh answer each time it is called and
 * compares it with the value under the operator.
 */
#include "engine/shell/script/script_conditions.h"

#include <array>
#include <optional>
#include <string_view>

#include "engine/shell/script/game_query.h"
#include "engine/shell/script/script_runner.h"
#include "platform/sys/text.h"

namespace engine::shell {

namespace {

constexpr std::array<std::string_view, 7> Operators = {"=", "!=", "<", "<=", ">", ">=", "has"};

bool Is_Operator(const std::string& word) {
    for (std::string_view op : Operators)
        if (word == op) return true;
    return false;
}

bool Numeric_Only(const std::string& op) { return op == "<" || op == "<=" || op == ">" || op == ">="; }

bool Has_Item(const std::string& list, const std::string& item) {
    size_t start = 0;
    // The list is split at commas, and each trimmed item is compared exactly with item: "Title,
    // Options" has "Options", and an answer of "none" has "none".
    while (start <= list.size()) {
        size_t end = list.find(',', start);
        if (end == std::string::npos) end = list.size();
        if (platform::Trim(std::string_view(list).substr(start, end - start)) == item) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

std::string TScript_Condition::Text() const {
    return Join_Words(query, 0, query.size()) + " " + op + " " + value;
}

std::string Parse_Condition(const std::vector<std::string>& words, size_t from, size_t to, TScript_Condition& out) {
    out = {};
    size_t op = from;
    while (op < to && !Is_Operator(words[op])) ++op;
    if (op == to) return "a condition needs one of = != < <= > >= has";
    out.query.assign(words.begin() + std::ptrdiff_t(from), words.begin() + std::ptrdiff_t(op));
    out.op = words[op];
    out.value = Join_Words(words, op + 1, to);
    if (out.query.empty()) return "a condition starts with a query";
    if (auto fault = TGame_Query::Check(out.query); !fault.empty()) return fault;
    if (out.value.empty()) return "a condition needs a value after " + out.op;
    if (Numeric_Only(out.op) && !platform::Parse_Double(out.value)) return "\"" + out.value + "\" is not a number";
    return {};
}

bool Condition_Holds(const TScript_Condition& condition, const TGame_Query& query, std::string& seen) {
    seen = query.Answer(condition.query);
    const std::string& op = condition.op;
    if (op == "has") return Has_Item(seen, condition.value);
    const std::optional<double> a = platform::Parse_Double(seen), b = platform::Parse_Double(condition.value);
    // When both sides parse as numbers they are compared as numbers, so "100.0" = "100" holds;
    // otherwise the texts are compared.
    if (op == "=") return a && b ? *a == *b : seen == condition.value;
    if (op == "!=") return a && b ? *a != *b : seen != condition.value;
    // The ordering operators are false whenever either side is not a number, e.g. when the answer
    // is "none".
    if (!a || !b) return false;
    if (op == "<") return *a < *b;
    if (op == "<=") return *a <= *b;
    if (op == ">") return *a > *b;
    return *a >= *b;
}

}  // namespace engine::shell
