#include "foundation/name_files.h"

#include <exception>
#include <vector>

#include "foundation/utilities.h"
#include "platform/sys/paths.h"
#include "platform/sys/text_file.h"

std::string Random_File_Line(const std::string& path) {
    if (!platform::File_Exists(path)) return {};
    std::vector<std::string> lines;
    try {
        platform::TText_Reader reader(path);
        while (!reader.At_End()) lines.push_back(reader.Read_Line());
    } catch (const std::exception&) {
        return {};
    }
    if (lines.empty()) return {};
    return lines[static_cast<size_t>(Random_Range(1, static_cast<int32_t>(lines.size())) - 1)];
}
