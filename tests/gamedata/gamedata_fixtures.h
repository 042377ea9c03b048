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

inline std::vector<uint16_t> Words(const TWordList& list) { return {list.begin(), list.end()}; }
inline std::vector<uint8_t> Bytes(const TbyteList& list) { return {list.begin(), list.end()}; }
