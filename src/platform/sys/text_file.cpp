/*
 * TText_Reader owns one input stream, either a file opened in binary mode or a string stream over
 * text in memory, and reads both the same way. Binary mode keeps the CR of a CR LF line end, so
 * Read_Line strips it itself. Callers alternate Read_Line with At_End, which peeks for a following
 * byte.
 */
#include "platform/sys/text_file.h"

#include <fstream>
#include <sstream>

#include "platform/sys/errors.h"
#include "platform/sys/paths.h"

namespace platform {

TText_Reader::TText_Reader(const std::string& path) {
    const std::string real = Resolve_Path(path);
    // Both this check and the stream open report the game path, not the resolved one.
    if (!File_Exists(real)) throw EIn_Out_Error("Cannot open file \"" + path + "\"");
    auto file = std::make_unique<std::ifstream>(real, std::ios::binary);
    if (!*file) throw EIn_Out_Error("Cannot open file \"" + path + "\"");
    in_ = std::move(file);
}

TText_Reader TText_Reader::From_Text(std::string text) {
    TText_Reader reader;
    reader.in_ = std::make_unique<std::istringstream>(std::move(text));
    return reader;
}

TText_Reader::TText_Reader(TText_Reader&&) noexcept = default;
TText_Reader& TText_Reader::operator=(TText_Reader&&) noexcept = default;
TText_Reader::~TText_Reader() = default;

std::string TText_Reader::Read_Line() {
    std::string line;
    Read_Line(line);
    return line;
}

void TText_Reader::Read_Line(std::string& line) {
    // A reader without a stream (moved from) or a failed read yields an empty line.
    if (!in_ || !std::getline(*in_, line)) {
        line.clear();
        return;
    }
    // Only one final CR is removed; a CR elsewhere in the line stays.
    if (!line.empty() && line.back() == '\r') line.pop_back();
}

bool TText_Reader::At_End() const {
    if (!in_ || !*in_) return true;
    // Peek finds end of file right after a final LF, so no extra empty line is reported.
    return in_->peek() == std::char_traits<char>::eof();
}

}  // namespace platform
