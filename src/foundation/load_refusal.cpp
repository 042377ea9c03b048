/*
 * Builds the out-of-folder refusal text, putting the optional purpose after the quoted name.
 */
#include "foundation/load_refusal.h"

std::string Leading_Out_Refusal(std::string_view name, std::string_view what) {
    std::string text = "The file name \"" + std::string(name) + "\"";
    if (!what.empty()) text.append(" ").append(what);
    return text + " leads out of its folder.";
}
