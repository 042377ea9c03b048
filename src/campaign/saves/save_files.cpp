/*
 * A save file is a cipher start value followed by a body. Make_Save_File builds the whole file in
 * a TSave_Writer, and only Close writes it to disk; Open_Save_File opens a file and reads past the
 * start value. The folder helpers copy, replace or delete plain files, catch
 * platform::EIn_Out_Error, report it and return false.
 */
#include "campaign/saves/save_files.h"

#include <exception>

#include "campaign/saves/save_messages.h"
#include "campaign/saves/save_paths.h"
#include "foundation/save_stream.h"
#include "platform/sys/errors.h"
#include "platform/sys/paths.h"
#include "platform/sys/safe_files.h"

void Write_Save_File(const std::string& path, const std::function<void(TSave_Writer&)>& body) {
    Make_Save_File(path, body).Close();
}

TSave_Writer Make_Save_File(const std::string& path, const std::function<void(TSave_Writer&)>& body) {
    // The game path is resolved to a file system path before the writer is made.
    TSave_Writer writer = TSave_Writer::To_File(platform::Resolve_Path(path));
    Cipher_Begin_Write(writer);
    // If body throws, the writer is never returned or closed, so no file is written.
    body(writer);
    return writer;
}

TSave_Reader Open_Save_File(const std::string& path) {
    TSave_Reader reader = TSave_Reader::From_File(platform::Resolve_Path(path));
    Cipher_Begin_Read(reader);
    return reader;
}

void Copy_Folder_Files(const std::string& source, const std::string& destination) {
    for (const std::string& name : platform::List_Files(source))
        platform::Copy_File(In_Folder(source, name), In_Folder(destination, name));
}

bool Copy_Files(const std::string& source, const std::string& destination) {
    try {
        Copy_Folder_Files(source, destination);
        return true;
    } catch (const platform::EIn_Out_Error&) {
        Report_Copy_Error(source, destination);
        return false;
    }
}

bool Replace_Folder_With_Copy(const std::string& source, const std::string& target) {
    const std::string staged = platform::Staging_Folder(target);
    try {
        // Any staged folder left over from an earlier attempt is removed first.
        platform::Delete_Folder(staged);
        if (!platform::Create_Folder(staged)) throw platform::EIn_Out_Error("Cannot create folder \"" + staged + "\"");
        Copy_Folder_Files(source, staged);
        // Target is replaced only after every file has been copied into the staged folder.
        platform::Replace_Folder(staged, target);
        return true;
    } catch (const platform::EIn_Out_Error&) {
        // A failure to remove the staged folder is swallowed, so the copy error is still reported.
        try {
            platform::Delete_Folder(staged);
        } catch (const platform::EIn_Out_Error&) {
            // Left for the repair at the next start.
        }
        Report_Copy_Error(source, target);
        return false;
    }
}

bool Delete_Files_In_Folder(const std::string& folder) {
    try {
        // Deletion stops at the first file that fails, and files deleted before it stay deleted.
        for (const std::string& name : platform::List_Files(folder)) platform::Delete_File(In_Folder(folder, name));
        return true;
    } catch (const platform::EIn_Out_Error& e) {
        Report_File_Error("Unable to delete files from", folder, e);
        return false;
    }
}

std::string Read_Game_Id(const std::string& folder) {
    const std::string path = In_Folder(folder, Game_Id_File_Name);
    // A missing game.id gives an empty title without a report, and so does any read failure below.
    if (!platform::File_Exists(path)) return {};
    try {
        TSave_Reader reader = Open_Save_File(path);
        return Io_Read_String(reader);
    } catch (const std::exception&) {
        return {};
    }
}
