#pragma once
// Creating a new campaign: the campaign definition of a campaign folder is read, every star system
// is generated from its system map file and written as a map file into the current-game folder,
// and the campaign's state is written as the campaign file. The game then reads these files back
// as it reads a saved game, and the player gets a character and a ship.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/game_types.h"
#include "simulation/building/system_placement.h"

class TWDirectX;
class TMain_Window_Services;
class TProgress_Box;
class TCampaign;
class TClass_Campaign;
class TClass_Starting_Player_Ship;
class TClass_XFile;

// Progress 0 ("Campaign creation in progress..."), 10, then per system 10 + 80 x systems done /
// systems, 90 and 100. Faults do not stop the run at once: a failed step skips the systems still
// to come, and every error line gathered is shown at the end under "Errors creating campaign: " +
// the campaign's name. The campaign file is written only when there was none; the result is then
// True. Works on a campaign of its own, which the Campaign singleton names while it is built.
bool CreateCampaign_Create_Campaign(const std::string& folder_name, int32_t start_level, TProgress_Box* progress,
                                    TMain_Window_Services* owner, TWDirectX* device);

// Notes on the run's list of missing files (named once a run) each of the campaign's name files
// that is not there: the races' ship-name files and the people-name files. An empty file is there.
void Check_Campaign_Name_Files(const TCampaign& campaign);

// True when one of the first Count entries of the table has that ID (the first match gives X, Y, Z).
bool CreateCampaign_Find_Entrance(int32_t count, const TMap_Entrance_Table& entrances, uint16_t entrance_id,
                                  double& x, double& y, double& z);

// For the system Map_Number just generated: the destination positions of the connections of every
// map into it, and the source positions of its own connections, from its entrances. An entrance
// that is not there adds an error line.
void CreateCampaign_Resolve_Connections(const TClass_Campaign& definition, int32_t map_number, TCampaign& campaign,
                                        std::vector<std::string>& errors, const TMap_Entrance_Table& entrances,
                                        int32_t entrance_count);

// A new character from the campaign's character class (its captain name and starting credits),
// and the player's ship of the starting ship class named exactly Class_Name at X, Y, Z. The new
// ship's ID, 0 when none was made. A class whose "Base Maximum Speed" or "Base Hull Tonnage" is 0
// makes none and adds a line naming the file, the record and the key; so does a ship that, as made,
// has no mount or no speed (a line naming the file and the key the fault comes from), a file the
// character or the ship is made of that the campaign names none of (a line naming its key), and a
// character class that does not load (a line naming its file).
Object_ID CreateCampaign_Create_Player_Ship(TCampaign& campaign, const std::string& class_name,
                                            const std::string& ship_name, const std::string& captain_name, double x,
                                            double y, double z, TWDirectX* device, TMain_Window_Services* owner,
                                            std::vector<std::string>& errors);

// The player's ship of a ship class with its mesh definition, added to the object list; the camera
// follows it and the player status is recorded. Its ID, 0 when it was not added. A ship that, as
// made, has no mount is not: a line names the cause. Also used when a ship is bought.
Object_ID CreateCampaign_Create_Player_Ship_Object(TCampaign& campaign, const TClass_Starting_Player_Ship& ship_class,
                                                   const std::string& ship_name, const TClass_XFile& mesh,
                                                   TWDirectX* device, TMain_Window_Services* owner, double x, double y,
                                                   double z, std::vector<std::string>& errors);
