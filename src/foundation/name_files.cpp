#include "foundation/name_files.h"

#include <exception>
#include <vector>

#include "foundation/missing_files.h"
#include "foundation/utilities.h"
#include "platform/sys/paths.h"
#include "platform/sys/text_file.h"

std::string Random_File_Line(const std::string& path) {
    std::vector<std::string> lines;
    try {
        if (platform::File_Exists(path)) {
            platform::TText_Reader reader(path);
            while (!reader.At_End()) lines.push_back(reader.Read_Line());
        }
    } catch (const std::exception&) {
        lines.clear();
    }
    if (lines.empty()) {
        Note_Missing_File(path, "name file");
        return {};
    }
    return lines[static_cast<size_t>(Random_Range(1, static_cast<int32_t>(lines.size())) - 1)];
}
