#include "foundation/load_refusal.h"

#include "foundation/path_settings.h"

std::string Leading_Out_Refusal(std::string_view name, std::string_view what) {
    std::string text = "The file name \"" + std::string(name) + "\"";
    if (!what.empty()) text.append(" ").append(what);
    return text + " leads out of its folder.";
}

namespace {

[[gnu::cold, gnu::noinline, noreturn]] void Refuse_Name(std::string_view name, std::string_view what) {
    throw ELoad_Refused(Leading_Out_Refusal(name, what));
}

}  // namespace

void Refuse_Name_Leading_Out(std::string_view name, std::string_view what) {
    if (Leads_Out_Of_Folder(name)) Refuse_Name(name, what);
}
