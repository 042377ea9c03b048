#pragma once
// The numeric fields of a saved game as a real load reads them, and a save file with one number
// changed. A field is one row of a record: the call that reads it, the record it is read in (a
// space object's class, the player's ship apart) and its place among the reads of that call in a
// row (the rows a loop reads); each field is noted once, at the first place it is read. A list's
// elements are one field.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/save_stream.h"

namespace save_sweep {

struct TField {
    std::string Name;  // "<file kind> <record>: <source file>:<line>:<column>[#n][[]]"
    std::string File;  // the file's name in the save folder
    size_t Position = 0;
    TSave_Number_Kind Kind = TSave_Number_Kind::Byte;
    double Value = 0;  // as saved
};

// Hears the reads of a load and names the fields.
class TField_Recorder : public TSave_Read_Watch {
public:
    // Player is the player's ship's ID (its record is named apart from other ships').
    explicit TField_Recorder(uint16_t player) : player_(player) {}
    void Number_Read(const TSave_Number_Read& read) override;
    // The fields of the files read, but for those of Skipped (the maps of the systems not in
    // play, read only to be checked), each once, in the order read.
    std::vector<TField> Fields(const std::vector<std::string>& skipped = {}) const;

private:
    struct TRead {
        std::string file, site;
        size_t position;
        TSave_Number_Kind kind;
        double value;
        bool element;
    };
    std::vector<TRead> reads_;
    uint16_t player_;
};

// The values a field is tried with: -1, 0, the largest of its kind and one past it (a real's are
// a single's, 3.4e38 and 1e39; a DWord's a signed one's, and its -1 is 4294967295 as read); for a
// real also 1e308, -1e308, NaN and infinity.
std::vector<double> Trial_Values(TSave_Number_Kind kind);

// The save file's bytes with the number at Position (of Kind) replaced by Value, enciphered as the
// writer would have: a Byte or Word outside its range is stored as such (the read refuses it), a
// DWord as its 32 bits.
std::string With_Number(const std::string& bytes, size_t position, TSave_Number_Kind kind, double value);

std::string Kind_Name(TSave_Number_Kind kind);

}  // namespace save_sweep
