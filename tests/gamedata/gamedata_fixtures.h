/*
 * Small helpers for the game-data tests: locating fixture files, searching reported error lines,
 * and turning typed lists into vectors that GoogleTest can compare and print.
 */
#pragma once
// Helpers shared by the content-definition tests.

#include <string>
#include <vector>

#include "foundation/typed_lists.h"
#include "support/temp_folder.h"

// tests/fixtures/gamedata/<name>
inline std::string Gamedata_Fixture(const std::string& name) {
    return test_support::Fixture_Path("gamedata/" + name).string();
}

// Lines holds Line.
inline bool Has_Line(const std::vector<std::string>& lines, const std::string& line) {
    for (const std::string& l : lines)
        if (l == line) return true;
    return false;
}

// Copies each list into a std::vector so EXPECT_EQ can compare it and print it on failure.
inline std::vector<uint16_t> Words(const TWordList& list) { return {list.begin(), list.end()}; }
inline std::vector<uint8_t> Bytes(const TbyteList& list) { return {list.begin(), list.end()}; }
