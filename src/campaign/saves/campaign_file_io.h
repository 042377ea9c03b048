#pragma once
// The campaign file on disk: the file frame (cipher start, version "1.15") around the campaign
// record.

#include <string>

#include "campaign/campaign.h"
#include "foundation/save_stream.h"


// Writes Campaign to the game path Path; raises on a failure, which leaves an existing file as it
// was.
void Write_Campaign_File(const TCampaign& campaign, const std::string& path);
// The same file made in memory, written by its Close (Make_Save_File).
TSave_Writer Make_Campaign_File(const TCampaign& campaign, const std::string& path);
// Reads the campaign file at Path into a new campaign named File_Name; Base gives what an older
// file lacks. Save_File_Version becomes the file's version. Raises on a failure.
TCampaign Read_Campaign_File(const std::string& path, const std::string& file_name, const TCampaign& base);
// Folder + "campaign.dat"; reported ("Unable to save campaign file ...") and False on a failure.
bool Save_Campaign(const TCampaign& campaign, const std::string& folder);
// Reads Folder + File_Name into Campaign and stores Folder as its campaign folder. A file that does
// not read is reported ("Unable to load campaign file ...") and gives False; Campaign is then as it
// was.
bool Load_Campaign(const std::string& folder, const std::string& file_name, TCampaign& campaign);
