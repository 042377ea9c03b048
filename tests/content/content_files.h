#pragma once
// Small readers the content tests share: the folders, whole files, file lists, and a plain
// reader of the record format of the data files (enough to look at names and values).

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/test_folders.h"

namespace content_test {

using test_support::Content_Dir;
using test_support::Game_Dir;

std::vector<uint8_t> Read_Bytes(const std::filesystem::path& path);
std::string Read_Text(const std::filesystem::path& path);

// Every regular file below Folder whose extension (lower-cased, with the dot) is Extension.
std::vector<std::filesystem::path> Files_With_Extension(const std::filesystem::path& folder, const std::string& extension);

// One record: its field names (as written) and values, in file order; comment lines left out.
struct Record {
    std::vector<std::pair<std::string, std::string>> fields;
    const std::string* Find(const std::string& name) const;  // last value of the name, case-insensitive
};

// The records of a data file, read the way the game reads them: lines before the *BEGIN* line and
// the two after it are skipped, one blank line ends a record, *END* or an empty record ends the file.
struct Data_File {
    bool has_begin = false;
    bool has_end = false;
    std::vector<Record> records;
    size_t lines_after_stop = 0;      // non-blank lines after the reading stopped before *END*
    size_t comment_only_records = 0;  // records made of comment lines only
};
Data_File Read_Data_File(const std::filesystem::path& path);

}  // namespace content_test
