/*
 * Keeps the files the game failed to load, and fault lines, so that each is named to the player
 * once a run. Note and Note_Fault queue a line under a key and drop keys that are already named or
 * pending. Report shows the queue as one error list and moves its keys into the named set.
 * Shown_Before keeps its own record of whole error lists. The free functions use the Missing_Files
 * singleton when it exists, and otherwise a local list that is reported at once.
 */
#include "foundation/missing_files.h"

#include <algorithm>

#include "foundation/data_file_loader.h"
#include "foundation/error_reporting.h"
#include "foundation/game_singletons.h"
#include "platform/sys/paths.h"

void TMissing_Files::Note(const std::string& path, const std::string& kind) {
    // No file was named: a name written empty, or a folder's, named where it was read.
    if (Names_No_File(path)) return;
    Add(path, "Unable to load " + kind + " \"" + platform::Shown_Path(path) + "\".");
}

void TMissing_Files::Note_Fault(const std::string& line) { Add(line, line); }

void TMissing_Files::Add(const std::string& key, const std::string& line) {
    // A key noted twice before a report gives one line; noted again after the report, it gives
    // none.
    if (std::find(named_.begin(), named_.end(), key) != named_.end()) return;
    if (std::any_of(pending_.begin(), pending_.end(), [&](const TFile& f) { return f.Key == key; })) return;
    pending_.push_back({key, line});
}

void TMissing_Files::Report() {
    if (pending_.empty()) return;
    std::vector<std::string> lines;
    for (TFile& file : pending_) {
        lines.push_back(std::move(file.Line));
        named_.push_back(std::move(file.Key));
    }
    pending_.clear();
    Display_Error_List(lines, "File Errors", "");
}

bool TMissing_Files::Shown_Before(const std::string& header, const std::vector<std::string>& lines) {
    std::vector<std::string> list{header};
    list.insert(list.end(), lines.begin(), lines.end());
    // The header is part of the compared list, so the same lines under a new header count as not
    // yet shown.
    if (std::find(lists_shown_.begin(), lists_shown_.end(), list) != lists_shown_.end()) return true;
    lists_shown_.push_back(std::move(list));
    return false;
}

namespace {

// Note on the run's list, or, without one, on a list named at once.
template <typename Note>
void Note_On_Run_List(Note&& note) {
    if (Missing_Files) {
        note(*Missing_Files);
        return;
    }
    TMissing_Files once;
    note(once);
    once.Report();
}

}  // namespace

void Note_Missing_File(const std::string& path, const std::string& kind) {
    Note_On_Run_List([&](TMissing_Files& files) { files.Note(path, kind); });
}

void Note_File_Fault(const std::string& line) {
    Note_On_Run_List([&](TMissing_Files& files) { files.Note_Fault(line); });
}

void Report_Missing_Files() {
    if (Missing_Files) Missing_Files->Report();
}
