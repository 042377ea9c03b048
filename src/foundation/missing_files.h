#pragma once
// The files the game could not have (missing, empty or not readable): pictures, meshes, name
// files. The game goes on without them, screens keeping their places; each file is named to the
// player once a run, in one error list for all the files noted since the last report. The faults
// of a data file are shown once a run too: the same list of the same file is not shown again.

#include <string>
#include <vector>

class TMissing_Files {
public:
    // Path: the game path of the file that failed; Kind: what it is to the player ("picture"). A
    // path of no file (empty, or ending in a separator: the name was empty or a folder's, and was
    // named where it was read) is not noted.
    void Note(const std::string& path, const std::string& kind);
    // A file read as none for a fault of its name, in the words of Line.
    void Note_Fault(const std::string& line);
    // One error list naming every file noted and not yet named; nothing when there is none.
    void Report();
    // False the first time this run a file's error list (its header and lines) is asked about,
    // true after: a file read at the campaign choice and again at the ship dialog, or at a new
    // game and again at a load, is listed once.
    bool Shown_Before(const std::string& header, const std::vector<std::string>& lines);

private:
    struct TFile {
        std::string Key, Line;  // Key: the path, or the line of a fault
    };
    void Add(const std::string& key, const std::string& line);

    std::vector<TFile> pending_;
    std::vector<std::string> named_;  // keys
    std::vector<std::vector<std::string>> lists_shown_;  // each the header, then the lines
};

// Notes a file on the run's list (the singleton Missing_Files), which the main window reports
// after each frame. Without a run's list (a part used on its own) the file is named at once.
void Note_Missing_File(const std::string& path, const std::string& kind);
// The same for a file read as none for a fault of its name (TMissing_Files::Note_Fault).
void Note_File_Fault(const std::string& line);
// Names what the run's list holds pending.
void Report_Missing_Files();
