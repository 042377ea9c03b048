#pragma once
// What the landing dialogs share beyond the dialog base: the message boxes they open over
// themselves, and a portrait read again only when its name changes.

#include <climits>
#include <cstdint>
#include <string>
#include <utility>

#include "interface/dialogs/game_dialog.h"
#include "interface/widgets/dialog_seam.h"

namespace sites {

// Button sheets.
constexpr uint8_t Sheet_Metal = 1, Sheet_Metal_Long = 2, Sheet_Arrows = 3;
// The answers a message box gives: Button 2 ("OK") and Button 1 ("Close", "Cancel" or Esc).
constexpr uint8_t Answer_OK = 2, Answer_Close = 1;
// Message box modes.
constexpr uint8_t Mode_Close = 1, Mode_Cancel_OK = 2;

// A message box over Dialog under Name: centred, modal, shown and added as its child.
TDialog_Ptr Open_Message(TDisplay_Class& dialog, const std::string& name, const std::string& title,
                         const std::string& text, uint8_t mode);
// Takes the box out of Dialog's children, frees it and gives its answer; Answer_Close without one.
uint8_t Close_Message(TDisplay_Class& dialog, TDialog_Ptr& box);

// The player's credits; 0 without a character.
int32_t Player_Credits();

// The section of a site a section dialog serves: the area the root hands in, and the names of its
// planet or base (empty when the object is gone).
struct TSite_Visit {
    TPlanet_Area Area;
    std::string Planet_Name;  // the displayed name
    std::string Planet_Object_Name;

    // Keeps the area, looks its planet up and fires "Player Enters Site Center".
    void Enter(const TPlanet_Area& area);
};

// A picture of "Images\Portraits\" by name, read when a name other than the one it holds is
// asked for, never again for the same one. Without a renderer it only remembers the name.
class TPortrait {
public:
    // An empty name holds no picture.
    void Load(const std::string& name);
    void Free();
    const TDialog_Picture& Picture() const { return picture_; }
    const std::string& Name() const { return name_; }
    // The times a picture was read.
    int32_t Reads() const { return reads_; }

private:
    TDialog_Picture picture_;
    std::string name_;
    int32_t reads_ = 0;
};

// The game's stardate after a fixed prefix, made again only when the game time moves (the
// landing dialogs draw it every frame while the game stands still).
class TStardate_Label {
public:
    explicit TStardate_Label(std::string prefix) : prefix_(std::move(prefix)) {}
    // Empty without game options.
    const std::string& Text();

private:
    std::string prefix_, text_;
    int64_t time_ = INT64_MIN;  // the game time the text shows
};

}  // namespace sites
