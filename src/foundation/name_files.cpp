/*
 * Reads plain-text name files line by line. Read_Name_File loads every line or reports that it
 * failed. Random_File_Line picks one of those lines, and Check_Name_File puts a file it cannot
 * read on the run's missing list.
 */
#include "foundation/name_files.h"

#include <exception>
#include <vector>

#include "foundation/missing_files.h"
#include "foundation/utilities.h"
#include "platform/sys/paths.h"
#include "platform/sys/text_file.h"

namespace {

// The file's lines into Lines; false when it does not exist or cannot be read.
bool Read_Name_File(const std::string& path, std::vector<std::string>& lines) {
    lines.clear();
    try {
        if (!platform::File_Exists(path)) return false;
        platform::TText_Reader reader(path);
        while (!reader.At_End()) lines.push_back(reader.Read_Line());
        return true;
    } catch (const std::exception&) {
        // Drops any lines read before the throw, so a failed read never leaves part of a file
        // behind.
        lines.clear();
        return false;
    }
}

}  // namespace

std::string Random_File_Line(const std::string& path) {
    std::vector<std::string> lines;
    Read_Name_File(path, lines);
    if (lines.empty()) return {};
    // The draw is shifted down by one to index Lines; for example, a draw of 3 from a three-line
    // file picks lines[2].
    return lines[static_cast<size_t>(Random_Range(1, static_cast<int32_t>(lines.size())) - 1)];
}

bool Check_Name_File(const std::string& path) {
    std::vector<std::string> lines;
    if (Read_Name_File(path, lines)) return true;
    Note_Missing_File(path, "name file");
    return false;
}
