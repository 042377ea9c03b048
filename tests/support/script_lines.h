#pragma once
// Lines of the game's scripted mode, for the tests and benchmarks that build scripts as text.

#include <string>

namespace test_support {

// The mouse moved to (X, Y), Button pressed and released there.
inline std::string Script_Click(int x, int y, const std::string& button = "left") {
    const std::string at = std::to_string(x) + " " + std::to_string(y);
    return "move " + at + "\npress " + at + " " + button + "\nrelease " + at + " " + button + "\n";
}

// A key (a key name of the scripted mode) pressed and released.
inline std::string Script_Key(const std::string& name) { return "key down " + name + "\nkey up " + name + "\n"; }

}  // namespace test_support
