#pragma once
// What happens to a system's population while playing: on entering a system whose map file is
// more than 10 game-time units old, dynamic ships and most cargo go, persistent enemy ships that
// fell behind the player are re-levelled and the system's appearance group rolls anew; then the
// appearances due at once and the job map objects waiting for the system are spawned. Once per
// game-time unit the queued appearances whose delay ran out are spawned.

#include <cstdint>
#include <string>

class TWDirectX;
class TMain_Window_Services;
class TCampaign_Services;

// Loads, stopping at the first failure (False): enemy groups, appearance groups, enemy classes,
// the enemies' purchase ship classes and slot layouts, component classes, mesh definitions and
// random carried components.
bool Load_Enemy_Data(TCampaign_Services& campaign);
// Frees what only generation uses: enemy groups, appearance groups, random carried components.
void Free_Enemy_Data();

// Map_Number: the system being entered, or 0 for the campaign's current map.
void Generate_Dynamic_Objects(TWDirectX* directx, TMain_Window_Services* owner, TCampaign_Services& campaign,
                              int32_t map_number);
void Spawn_Due_Appearances(TWDirectX* directx, TMain_Window_Services* owner);

// Persistent enemy ships below the player's recorded level are set up again at that level,
// keeping their names, description, event ID, AI order text and AI groups. The player's ship and
// ships not under AI control are left alone.
void Upgrade_Persistent_Ships(TCampaign_Services& campaign);

void Spawn_Job_Map_Object(uint8_t kind, const std::string& target, const std::string& group_name,
                          const std::string& description, const std::string& follow_name, TWDirectX* directx,
                          TMain_Window_Services* owner, TCampaign_Services& campaign, int32_t map_number);

// Index: 1-based in the campaign's appearance queue (the entry stays queued).
void Spawn_Specific_Appearance(int32_t index, TWDirectX* directx, TMain_Window_Services* owner,
                               TCampaign_Services& campaign, int32_t map_number, bool warp_flash);
