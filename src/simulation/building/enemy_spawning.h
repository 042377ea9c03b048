#pragma once
// Putting computer-controlled ships into the current system during play: an appearance group's
// rolls, one ship of an enemy class, an enemy group around its leader, the place where a job's or
// a queued appearance's ships appear, and a carrier's fighters. Every ship comes from
// Create_Ship_Object; a ship that cannot be made is simply missing. The callers load the enemy
// data first (Spawn_Fighter loads what it needs itself).

#include <cstdint>
#include <string>

#include "foundation/game_types.h"

class TWDirectX;
class TMain_Window_Services;
class TCampaign_Services;
class TWordList;

// Group_Index is 1-based in Enemy_Appearance_Groups. Use_Position False: every ship goes to a
// random free point.
void Spawn_Appearance_Group(int32_t group_index, const std::string& description, const std::string& follow_name,
                            TWDirectX* directx, TMain_Window_Services* owner, TCampaign_Services& campaign,
                            bool use_position, double x, double y, double z, bool dynamic);

// The new ship's ID or 0; named from its race's ship-names file when its class asks for a unique name.
Object_ID Spawn_Enemy_Ship(const std::string& enemy_class_name, TWDirectX* directx, TMain_Window_Services* owner,
                           TCampaign_Services& campaign, bool use_position, double x, double y, double z,
                           bool dynamic);

// Every member of the group named so (any case); the leader's ID or 0. IDs receives every member made.
Object_ID Spawn_Enemy_Group(const std::string& group_name, TWDirectX* directx, TMain_Window_Services* owner,
                            TCampaign_Services& campaign, bool use_position, double x, double y, double z,
                            TWordList* ids);

// Kind 2 or 4: near the object named Target; kind 3: near the entrance point of connection number
// Target of map Map_Number (the current map when <= 0). Found is False for other kinds, a missing
// object, and a connection number that is no connection of the map.
void Find_Job_Object_Position(uint8_t kind, const std::string& target, TCampaign_Services& campaign,
                              int32_t map_number, double& x, double& y, double& z, bool& found);

// A fighter for a carrier at the carrier's position, of the carrier's race; its ID or 0.
Object_ID Spawn_Fighter(TWDirectX* directx, TMain_Window_Services* owner, double x, double y, double z,
                        const std::string& enemy_class_name, const std::string& ship_name, int32_t level,
                        const std::string& race);

// A random line of the race's ship-names file; "" when the class wants no unique name, the race has
// no file or the file holds no line.
std::string Unique_Ship_Name(const std::string& enemy_class_name, const TCampaign_Services& campaign);
