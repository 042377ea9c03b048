#pragma once
// The files the game could not have (missing, empty or not readable): pictures, meshes, name
// files. The game goes on without them, screens keeping their places; each file is named to the
// player once a run, in one error list for all the files noted since the last report.

#include <string>
#include <vector>

class TMissing_Files {
public:
    // Path: the game path of the file that failed; Kind: what it is to the player ("picture").
    void Note(const std::string& path, const std::string& kind);
    // One error list naming every file noted and not yet named; nothing when there is none.
    void Report();

private:
    struct TFile {
        std::string Path, Kind;
    };
    std::vector<TFile> pending_;
    std::vector<std::string> named_;
};

// Notes a file on the run's list (the singleton Missing_Files), which the main window reports
// after each frame. Without a run's list (a part used on its own) the file is named at once.
void Note_Missing_File(const std::string& path, const std::string& kind);
// Names what the run's list holds pending.
void Report_Missing_Files();
