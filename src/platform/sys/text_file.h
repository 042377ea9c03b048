#pragma once
// Line-by-line reading of single-byte text files: a line ends at LF or CR LF, a final line without a
// line break still counts, and a trailing line break makes no extra empty line. No encoding
// conversion is done. At_End() is the end-of-file test made after each line.

#include <iosfwd>
#include <memory>
#include <string>

namespace platform {

class TText_Reader {
public:
    // Opens a file for reading; the path goes through the path resolver first.
    // Throws EIn_Out_Error when it cannot be opened (a folder cannot be opened either).
    explicit TText_Reader(const std::string& path);
    // Reads from text held in memory.
    static TText_Reader From_Text(std::string text);

    TText_Reader(TText_Reader&&) noexcept;
    TText_Reader& operator=(TText_Reader&&) noexcept;
    ~TText_Reader();

    // Reads the next line without its line break; "" once nothing is left.
    std::string Read_Line();
    // The same into Line, reusing its storage (a reader of many lines allocates once).
    void Read_Line(std::string& line);
    // True when nothing follows the line just read.
    bool At_End() const;

private:
    TText_Reader() = default;
    std::unique_ptr<std::istream> in_;
};

}  // namespace platform
