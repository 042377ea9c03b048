/*
 * Keeps pending and already-named paths so that each failed picture is reported once. Note ignores
 * empty paths and any path in either list. Report turns the pending ones into a single error list
 * and moves them to the named list.
 */
#include "engine/render/missing_pictures.h"

#include <algorithm>

#include "foundation/error_reporting.h"
#include "platform/sys/paths.h"

void TMissing_Pictures::Note(const std::string& path) {
    if (path.empty()) return;
    for (const std::vector<std::string>* list : {&pending_, &named_})
        if (std::find(list->begin(), list->end(), path) != list->end()) return;
    pending_.push_back(path);
}

void TMissing_Pictures::Report() {
    if (pending_.empty()) return;
    std::vector<std::string> lines;
    for (const std::string& path : pending_) lines.push_back("Unable to load picture \"" + platform::Shown_Path(path) + "\".");
    // Moved to named, so a later Note of the same path is ignored.
    named_.insert(named_.end(), pending_.begin(), pending_.end());
    pending_.clear();
    Display_Error_List(lines, "Picture File Errors", "");
}
