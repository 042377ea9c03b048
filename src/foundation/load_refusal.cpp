#include "foundation/load_refusal.h"

#include "foundation/path_settings.h"

namespace {

[[gnu::cold, gnu::noinline, noreturn]] void Refuse_Name(std::string_view name, std::string_view what) {
    std::string text = "The file name \"" + std::string(name) + "\"";
    if (!what.empty()) text.append(" ").append(what);
    throw ELoad_Refused(text + " leads out of its folder.");
}

}  // namespace

void Refuse_Name_Leading_Out(std::string_view name, std::string_view what) {
    if (Leads_Out_Of_Folder(name)) Refuse_Name(name, what);
}
