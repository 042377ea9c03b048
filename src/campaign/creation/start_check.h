#pragma once
// Whether a campaign folder holds a campaign its creation can start from: asked before the next
// campaign is offered and again at "Yes", while the game in play is still whole.

#include <string>
#include <string_view>

// Why the campaign Name (its folder in the program's "Campaigns\", as an event or a save names it)
// cannot start, or "" when it can: a save could not hold Name (Campaign_Folder_Name_Refusal),
// there is no such folder, it holds no campaign data file, or its data file as the creation reads
// it (no list shown) does not read, starts in none of its systems or names no file for one of
// the campaign's content files (written empty, a folder's name, or read as none). What only the
// whole build finds, a system map that does not load, is not asked here.
std::string Campaign_Start_Refusal(std::string_view name);
