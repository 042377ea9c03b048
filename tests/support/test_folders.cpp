/*
 * Turns the build's KESTRUNE_* macros into run-time values, so that only this source depends on
 * where this build keeps things.
 */
#include "support/test_folders.h"

namespace test_support {

std::filesystem::path Fixture_Path(std::string_view relative) {
    return std::filesystem::path(KESTRUNE_FIXTURE_DIR) / relative;
}
std::filesystem::path Content_Dir() { return KESTRUNE_CONTENT_DIR; }
std::filesystem::path Game_Dir() { return KESTRUNE_GAME_DIR; }
std::filesystem::path Generator_Program() { return KESTRUNE_GENERATOR; }
std::string Leak_Check_Options() { return KESTRUNE_LSAN_OPTIONS; }

}  // namespace test_support
