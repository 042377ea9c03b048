#include "foundation/missing_files.h"

#include <algorithm>

#include "foundation/error_reporting.h"
#include "foundation/game_singletons.h"
#include "platform/sys/paths.h"

void TMissing_Files::Note(const std::string& path, const std::string& kind) {
    if (path.empty()) return;
    if (std::find(named_.begin(), named_.end(), path) != named_.end()) return;
    if (std::any_of(pending_.begin(), pending_.end(), [&](const TFile& f) { return f.Path == path; })) return;
    pending_.push_back({path, kind});
}

void TMissing_Files::Report() {
    if (pending_.empty()) return;
    std::vector<std::string> lines;
    for (const TFile& file : pending_) {
        lines.push_back("Unable to load " + file.Kind + " \"" + platform::Shown_Path(file.Path) + "\".");
        named_.push_back(file.Path);
    }
    pending_.clear();
    Display_Error_List(lines, "File Errors", "");
}

bool TMissing_Files::Shown_Before(const std::string& header, const std::vector<std::string>& lines) {
    std::vector<std::string> list{header};
    list.insert(list.end(), lines.begin(), lines.end());
    if (std::find(lists_shown_.begin(), lists_shown_.end(), list) != lists_shown_.end()) return true;
    lists_shown_.push_back(std::move(list));
    return false;
}

void Note_Missing_File(const std::string& path, const std::string& kind) {
    if (Missing_Files) {
        Missing_Files->Note(path, kind);
        return;
    }
    TMissing_Files once;
    once.Note(path, kind);
    once.Report();
}

void Report_Missing_Files() {
    if (Missing_Files) Missing_Files->Report();
}
