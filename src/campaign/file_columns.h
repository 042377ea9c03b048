#pragma once
// Tables of records stored as parallel lists, one list per field ("columns"), in the save value
// stream: each list is its count as a word, then the field of every record.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/save_stream.h"
#include "platform/stream/stream_errors.h"
#include "platform/sys/checked.h"

namespace campaign_file {

// Writes one field of every record; more than 65535 records is a platform::ERange_Error.
template <typename Record, typename Write>
void Write_Column(TSave_Writer& writer, const std::vector<Record>& records, Write write_field) {
    Io_Write_Word(writer, platform::Range_Checked<uint16_t>(records.size()));
    for (const Record& r : records) write_field(r);
}

// Reads one list, each value with Read_Value; the count is bounded by the bytes left.
template <typename Read>
auto Read_Column(TSave_Reader& reader, Read read_value, TRead_Site where = TRead_Site::Here()) {
    std::vector<decltype(read_value())> values;
    uint16_t n = Io_Read_Count(reader, where);
    const TSave_Reader::List_Elements elements(reader);
    for (; n > 0; --n) values.push_back(read_value());
    return values;
}

inline std::vector<std::string> Read_String_Column(TSave_Reader& reader, TRead_Site where = TRead_Site::Here()) {
    return Read_Column(reader, [&] { return Io_Read_String(reader); }, where);
}

// The lists of one table must be of one length; else the read fails naming the table.
template <typename... Lists>
size_t Parallel_Length(const char* table, const Lists&... lists) {
    const size_t sizes[] = {lists.size()...};
    for (size_t s : sizes)
        if (s != sizes[0]) throw platform::ERead_Error(std::string("The campaign's ") + table + " lists disagree");
    return sizes[0];
}

}  // namespace campaign_file
