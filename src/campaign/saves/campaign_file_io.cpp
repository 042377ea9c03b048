/*
 * Frames the campaign record with the current version string inside a save file. The save and load
 * wrappers catch any std::exception, report it with the path, and return false. Loading reads into
 * a new campaign built from the live one, and hands it over only after the whole read succeeds, so
 * a failed read leaves the campaign untouched.
 */
#include "campaign/saves/campaign_file_io.h"

#include <exception>

#include "campaign/campaign.h"
#include "campaign/saves/save_messages.h"
#include "campaign/saves/save_files.h"
#include "campaign/saves/save_paths.h"
#include "foundation/program_strings.h"
#include "foundation/save_stream.h"

void Write_Campaign_File(const TCampaign& campaign, const std::string& path) {
    // The writer is built entirely in memory, and only its Close writes the file.
    Make_Campaign_File(campaign, path).Close();
}

TSave_Writer Make_Campaign_File(const TCampaign& campaign, const std::string& path) {
    return Make_Save_File(path, [&](TSave_Writer& writer) {
        Io_Write_String(writer, Save_Version_Current);
        campaign.Save_To_Stream(writer);
    });
}

TCampaign Read_Campaign_File(const std::string& path, const std::string& file_name, const TCampaign& base) {
    TSave_Reader reader = Open_Save_File(path);
    Save_File_Version = Io_Read_String(reader);
    return base.Read_From_Stream(reader, file_name);
}

bool Save_Campaign(const TCampaign& campaign, const std::string& folder) {
    // The file name is always Campaign_File_Written, whatever name the campaign was loaded from.
    const std::string path = In_Folder(folder, Campaign_File_Written);
    try {
        Write_Campaign_File(campaign, path);
        return true;
    } catch (const std::exception& e) {
        Report_File_Error("Unable to save campaign file", path, e);
        return false;
    }
}

bool Load_Campaign(const std::string& folder, const std::string& file_name, TCampaign& campaign) {
    const std::string path = In_Folder(folder, file_name);
    try {
        // Take_Loaded and the folder change run only if Read_Campaign_File did not throw.
        campaign.Take_Loaded(Read_Campaign_File(path, file_name, campaign));
        campaign.Set_Campaign_Folder(folder);
        return true;
    } catch (const std::exception& e) {
        Report_File_Error("Unable to load campaign file", path, e);
        return false;
    }
}
