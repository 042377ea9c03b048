#pragma once
// The campaign's lists of owned records (events, missions) in the save stream and from their
// definitions, and the check of a value read that no writer produces.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "foundation/save_stream.h"
#include "gamedata/content_table.h"
#include "platform/sys/checked.h"

// Ends the read with platform::ERead_Error("Invalid " + What) unless Holds.
void Check_Record(bool holds, std::string_view what);
// The writer's side of Check_Record: ends the save with ESave_Refused ("An invalid value for the "
// + What + " cannot be saved.") unless Holds, so that no save holds what its read refuses.
void Check_Saved(bool holds, std::string_view what);

// The count as a word (more than 65535 is platform::ERange_Error), then every record.
template <typename Record>
void Write_Records(TSave_Writer& writer, const std::vector<std::unique_ptr<Record>>& records) {
    Io_Write_Word(writer, platform::Range_Checked<uint16_t>(records.size()));
    for (const auto& record : records) record->Save_To_Stream(writer);
}

// The count, bounded by the bytes left, then every record, each made empty and read.
template <typename Record>
std::vector<std::unique_ptr<Record>> Read_Records(TSave_Reader& reader) {
    std::vector<std::unique_ptr<Record>> records;
    for (uint16_t n = Io_Read_Count(reader); n > 0; --n) {
        auto record = std::make_unique<Record>();
        record->Load_From_Stream(reader);
        records.push_back(std::move(record));
    }
    return records;
}

// One record per definition of the table, in its order, each filled by Assign_From_Class.
template <typename Record, typename Definition>
std::vector<std::unique_ptr<Record>> Records_From_Classes(const TContent_Table<Definition>& definitions) {
    std::vector<std::unique_ptr<Record>> records;
    for (int32_t n = 1; n <= definitions.Count(); ++n) {
        if (const Definition* definition = definitions.Get(n)) {
            auto record = std::make_unique<Record>();
            record->Assign_From_Class(*definition);
            records.push_back(std::move(record));
        }
    }
    return records;
}
