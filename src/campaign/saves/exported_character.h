#pragma once
// The character that carries the player into the next campaign ("Temp\ExportCharacter.dat"): the
// path it was written to, the version, the character, the player ship's own record, then the
// ship's inventory records (a count, and per record whether its component exists and, when it
// does, the component).

#include <string>

class TWDirectX;
class TMain_Window_Services;

// Writes the character and the player's ship to the game path Path. Without a player ship it shows
// "Unable to locate player ship." and writes nothing; any other failure is reported ("Unable to
// save Character ..."). False in both cases.
bool Save_Character(const std::string& path);

// Reads the file whole, then replaces the character, adds the ship's components to the component
// table (renumbering the inventory), adds the ship to the object list as the player's ship, lets
// the camera follow it and records the player status. A file that does not read is reported
// ("Unable to load Character ...") and gives False with nothing changed.
bool Load_Character(const std::string& path, TWDirectX* device, TMain_Window_Services* owner);
