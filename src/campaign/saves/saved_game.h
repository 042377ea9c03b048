#pragma once
// A saved game: game.id (title, version, the names of the map and campaign files, the player
// ship's ID, the campaign folder's name, the game options, the display's camera and the
// character), the campaign file and the map file of the current system, all in one folder.
//
// A game is read whole into objects of its own before anything of the running game changes:
// a file that does not read leaves the running game as it was.

#include <memory>
#include <string>

#include "campaign/campaign.h"
#include "campaign/character/character.h"
#include "campaign/options/game_options.h"
#include "campaign/saves/map_file.h"
#include "foundation/game_types.h"

class TWDirectX;
class TMain_Window_Services;
class TProgress_Box;

// Writes game.id into the folder of Map_File_Path, the campaign file at Campaign_File_Path and the
// map file at Map_File_Path (progress 10, 20, 30). Each is made whole in memory before any is
// written, so a value no save holds (ESave_Refused, named in the report) changes none of them.
// False when any of them failed; each reports its own failure, naming the file in Shown_Folder
// when one is given (the slot the game is saved for), else where it is written.
bool Save_Game(TProgress_Box* progress, const std::string& title, Object_ID player_ship_id,
               const std::string& campaign_file_path, const std::string& map_file_path,
               const std::string& shown_folder = std::string());

// A game read from its folder, not yet in play.
struct TSaved_Game {
    std::string Title;
    std::string Map_File_Name;
    std::string Campaign_File_Name;
    Object_ID Player_Ship_ID = 0;
    std::string Campaign_Folder_Name;
    TGame_Options Options;
    TCharacter Character;
    std::unique_ptr<TCampaign> Campaign;
    TMap_Contents Map;
};

class TSaved_Game_Reading;

// Reads the game in Folder into a TSaved_Game (progress 10 header, 20 campaign, 30 bitmap effects,
// 40 map; the map files of the other systems the campaign names are read as well and dropped, so
// that a damaged or missing one, or one that is not that system's map of this game
// (Refuse_If_Not_Map_Of; the map in play too), is refused here, naming it). While it is read, what the reading
// needs of the running game (the campaign folder, the bitmap effects, the display's camera record)
// is changed; Reading keeps what to put back. A file that does not read, a name in game.id that is
// not a plain name, a campaign folder that no longer exists, a value out of range, or a player's
// ship that is not the player's own or can never move is reported in a box titled "Error" and
// gives nullptr, with everything put back.
std::unique_ptr<TSaved_Game> Read_Saved_Game(TProgress_Box* progress, const std::string& folder, TWDirectX* device,
                                             TSaved_Game_Reading& reading);

// Makes Game the running game (the last steps of a load: sound effects 50, the system entry step,
// the graphics passes 60 to 80). Folder: where it came from. What the last store, shipyard and job
// board offered belongs to the game left: the game change that asked for the load forgets them
// (Reset_Game_Objects), so a load over a store or shipyard visit clears both.
void Enter_Saved_Game(TSaved_Game& game, const std::string& folder, TProgress_Box* progress, TWDirectX* device,
                      TMain_Window_Services* owner, TSaved_Game_Reading& reading);

// Reads the game in Folder and, when all of it read, puts it in play. False, reported, and the
// running game unchanged when it does not read.
bool Load_Game(TProgress_Box* progress, const std::string& folder, TWDirectX* device, TMain_Window_Services* owner);

// What reading a saved game changed of the running game before it was put in play; put back when
// the reading ends without Keep.
class TSaved_Game_Reading {
public:
    explicit TSaved_Game_Reading(TWDirectX* device);
    ~TSaved_Game_Reading();
    TSaved_Game_Reading(const TSaved_Game_Reading&) = delete;
    TSaved_Game_Reading& operator=(const TSaved_Game_Reading&) = delete;

    // Keeps the bitmap effects read so far aside, to put back.
    void Set_Aside_Bitmap_Effects();
    // What was changed stays.
    void Keep() { kept_ = true; }

private:
    struct TState;
    TWDirectX* device_;
    std::unique_ptr<TState> state_;
    bool kept_ = false;
};
