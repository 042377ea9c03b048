#pragma once
// The pictures that could not be had (missing or not decodable). The screens go on without them,
// keeping their places; each file is named to the player once, in one error list for all the files
// noted since the last report.

#include <string>
#include <vector>

class TMissing_Pictures {
public:
    // Path: the game path of the picture that failed.
    void Note(const std::string& path);
    // One error list naming every file noted and not yet named; nothing when there is none.
    void Report();
    bool Pending() const { return !pending_.empty(); }

private:
    std::vector<std::string> pending_;
    std::vector<std::string> named_;
};
