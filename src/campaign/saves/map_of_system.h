#pragma once
// Whether a map file read from a saved game is the map of the system it stands for: a map copied in
// from another system, or one whose planets are not those the campaign recorded for the system, is
// refused before the player could jump into it. A map of the same planets (another game's of that
// system) cannot be told from the slot's own.

#include <string_view>

#include "campaign/saves/map_file.h"
#include "foundation/services/campaign_services.h"

// Raises ELoad_Refused when Contents, read from the file File_Name, was written as another file,
// or, with a System, when its planets are not the ones the campaign recorded for System when it was
// built (the same IDs, class and names): planets never leave their system, and no other object
// becomes one.
void Refuse_If_Not_Map_Of(const TMap_Contents& contents, std::string_view file_name, const TCampaign_Map* system);
