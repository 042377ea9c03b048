#pragma once
// What the sound code reads of the rest of the game: the machine options' sound and music switches
// and volume levels, the paths of sound, music and campaign files (game paths, the
// Windows way), the campaign's sound definition file name, the game log (category 4), the
// error-list window and the run's list of missing files. The start-up code wires the real objects
// in; tests wire a fake.

#include <string>
#include <string_view>
#include <vector>

class TSound_Host {
public:
    virtual ~TSound_Host() = default;

    virtual bool Play_Sounds() const = 0;        // "Play Sounds"
    virtual bool Play_Music() const = 0;         // "Play Music"
    virtual int Sound_Volume_Level() const = 0;  // "Sound Volume Level", 0..10
    virtual int Music_Volume_Level() const = 0;  // "Music Volume Level", 0..10

    // The program's "Sounds\" or "Music\" folder + name, the campaign's copy when it has one.
    virtual std::string Get_Sound_File(const std::string& name) const = 0;
    virtual std::string Get_Music_File(const std::string& name) const = 0;
    // The current campaign's data folder + name.
    virtual std::string Get_Campaign_File(const std::string& name) const = 0;
    // The campaign data key "Sound Effects Filename".
    virtual std::string Sound_Effects_Filename() const = 0;

    // One line of the sound log category.
    virtual void Write_Log(std::string_view text) = 0;
    // The sound list file's faults (Subtitle: the file), listed once a run like any data file's.
    virtual void Display_Error_List(const std::vector<std::string>& lines, const std::string& title,
                                    const std::string& subtitle) = 0;
    // A file the game could not have (Path, its game path; Kind, what it is to the player), named
    // as any missing file is.
    virtual void Note_Missing_File(const std::string& path, const std::string& kind) = 0;
};
