#include "content_files.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>

namespace content_test {
namespace fs = std::filesystem;

std::vector<uint8_t> Read_Bytes(const fs::path& path) {
    // Opening at the end lets tellg give the size; a failed tellg returns -1, which max clamps to
    // 0, and gcount trims the vector if fewer bytes arrive.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return {};
    std::vector<uint8_t> bytes(size_t(std::max<std::streamoff>(0, in.tellg())));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
    bytes.resize(size_t(in.gcount()));
    return bytes;
}

std::string Read_Text(const fs::path& path) {
    // Binary mode keeps '\r' bytes, so a CRLF file can be told apart from an LF file.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

static std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// Every byte up to 32 (spaces, tabs, '\r' and other control bytes) counts as blank; "
// \tWayfarer\r" becomes "Wayfarer".
static std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= 32) ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= 32) --e;
    return s.substr(b, e - b);
}

std::vector<fs::path> Files_With_Extension(const fs::path& folder, const std::string& extension) {
    std::vector<fs::path> out;
    // A missing folder gives an empty list; the caller's extension must itself be lower case,
    // because only the file's extension is lowered.
    if (!fs::is_directory(folder)) return out;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && Lower(entry.path().extension().string()) == extension) out.push_back(entry.path());
    std::sort(out.begin(), out.end());
    return out;
}

const std::string* Record::Find(const std::string& name) const {
    const std::string key = Lower(name);
    const std::string* found = nullptr;
    // The loop keeps the last match instead of stopping at the first, so a repeated name yields
    // its last value; nullptr means the name is absent.
    for (const auto& [n, v] : fields)
        if (Lower(n) == key) found = &v;
    return found;
}

Data_File Read_Data_File(const fs::path& path) {
    Data_File file;
    std::vector<std::string> lines;
    {
        std::istringstream in(Read_Text(path));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
    }
    size_t i = 0;
    // The end marker counts before the begin marker, as the game reads it.
    while (i < lines.size() && lines[i].find("*BEGIN*") == std::string::npos && lines[i].find("*END*") == std::string::npos) ++i;
    // Reading stops at the first line that holds either marker; if that line is *END*, or there is
    // none, the file is returned with has_begin false and no records.
    if (i == lines.size() || lines[i].find("*END*") != std::string::npos) return file;
    file.has_begin = true;
    i += 3;  // the *BEGIN* line and the two lines after it
    Record current;
    bool stopped = false;
    for (; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.find("*END*") != std::string::npos) {
            file.has_end = true;
            break;
        }
        if (stopped) {
            if (!Trim(line).empty()) ++file.lines_after_stop;
            continue;
        }
        const size_t assign = line.find(":=");
        // A line with ":=" and a non-blank name becomes a trimmed pair, so "Ship Name := Wayfarer"
        // gives ("Ship Name", "Wayfarer"); a ":=" line with a blank name falls through to the
        // blank-line cases.
        if (assign != std::string::npos && !Trim(line.substr(0, assign)).empty()) {
            current.fields.emplace_back(Trim(line.substr(0, assign)), Trim(line.substr(assign + 2)));
        } else if (assign == std::string::npos && line.find("//") != std::string::npos) {
            // A "//" line without ":=" leaves a placeholder, so a record holding only comments is
            // not mistaken for an empty record that stops the reading.
            current.fields.emplace_back("//", "");
        } else if (current.fields.empty()) {
            // A line that fits neither case while no field is held, such as a second blank line in
            // a row, stops the reading; later non-blank lines before *END* are only counted.
            stopped = true;  // an empty record ends the reading
        } else {
            file.records.push_back(std::move(current));
            current = {};
        }
    }
    // A record that runs into *END* still counts.
    if (!current.fields.empty()) file.records.push_back(std::move(current));
    // The game hands a record of comment lines only to its loader, which then misses every key.
    file.comment_only_records = size_t(std::count_if(file.records.begin(), file.records.end(), [](const Record& r) {
        return std::all_of(r.fields.begin(), r.fields.end(), [](const auto& f) { return f.first == "//"; });
    }));
    for (Record& r : file.records) std::erase_if(r.fields, [](const auto& f) { return f.first == "//"; });
    return file;
}

}  // namespace content_test
