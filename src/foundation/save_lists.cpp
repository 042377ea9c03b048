// The list routines of the save value stream.

#include <algorithm>

#include "foundation/save_refusal.h"
#include "foundation/save_stream.h"
#include "foundation/typed_lists.h"
#include "platform/stream/stream_errors.h"
#include "platform/sys/checked.h"

namespace {

template <typename List>
int64_t Count_Of(const List& list) {
    return static_cast<int64_t>(list.Count());
}
int64_t Count_Of(const std::vector<std::string>& list) { return static_cast<int64_t>(list.size()); }

// Out of the list writers' hot path, as the value writers' refusals.
[[gnu::cold, gnu::noinline]] void Refuse_List_Count(int64_t count) {
    Refuse_Save("A list of " + std::to_string(count) + " entries (at most 65535)");
}

// Writes the count as a Word (refused above 65535), then every element with Write_Element.
template <typename List, typename Write>
bool Write_List(TSave_Writer& writer, const List& list, Write write_element) {
    const int64_t count = Count_Of(list);
    if (count > UINT16_MAX) [[unlikely]] Refuse_List_Count(count);
    // A word as it stands, so that the word's own check goes where it is inlined; past 65535 (refusals
    // waived) cut as Io_Write_Word cuts it.
    Io_Write_Word(writer, static_cast<uint16_t>(count));
    for (const auto& element : list) write_element(element);
    return true;
}

// Reads the count, then that many elements into a fresh list, handed over only when complete.
// The list is sized once for the elements the bytes left can hold (each takes one at least).
template <typename List, typename Read>
bool Read_List(TSave_Reader& reader, List& list, TRead_Site where, Read read_element) {
    const uint16_t count = Io_Read_Word(reader, where);
    const platform::TValue_Reader& values = reader.Values();
    const size_t room = std::min<size_t>(count, values.Size() - values.Position());
    List fresh;
    if constexpr (requires { fresh.reserve(room); })
        fresh.reserve(room);
    else
        fresh.Set_Capacity(static_cast<int32_t>(std::min<size_t>(room, List::Max_Count)));
    const TSave_Reader::List_Elements elements(reader);
    for (uint16_t i = 0; i < count; ++i) {
        if constexpr (requires { fresh.push_back(read_element()); })
            fresh.push_back(read_element());
        else
            fresh.Add(read_element());
    }
    list = std::move(fresh);
    return true;
}

// Clear, then add every element of Source in order.
template <typename List>
void Copy_List(List& dest, const List& source) {
    if (&dest == &source) return;
    dest.Clear();
    for (auto element : source) dest.Add(element);
}

}  // namespace

uint16_t Io_Read_Count(TSave_Reader& reader, TRead_Site where) {
    const uint16_t count = Io_Read_Word(reader, where);
    const platform::TValue_Reader& values = reader.Values();
    if (count > values.Size() - values.Position()) throw platform::ERead_Error("Stream read error");
    return count;
}

bool Io_Write_String_List(TSave_Writer& writer, const std::vector<std::string>& list) {
    return Write_List(writer, list, [&](const std::string& s) { Io_Write_String(writer, s); });
}
bool Io_Read_String_List(TSave_Reader& reader, std::vector<std::string>& list, TRead_Site where) {
    return Read_List(reader, list, where, [&] { return Io_Read_String(reader); });
}

bool Io_Write_Word_List(TSave_Writer& writer, const TWordList& list) {
    return Write_List(writer, list, [&](uint16_t v) { Io_Write_Word(writer, v); });
}
bool Io_Read_Word_List(TSave_Reader& reader, TWordList& list, TRead_Site where) {
    return Read_List(reader, list, where, [&] { return Io_Read_Word(reader, where); });
}

bool Io_Write_Byte_List(TSave_Writer& writer, const TbyteList& list) {
    return Write_List(writer, list, [&](uint8_t v) { Io_Write_Byte(writer, v); });
}
bool Io_Read_Byte_List(TSave_Reader& reader, TbyteList& list, TRead_Site where) {
    return Read_List(reader, list, where, [&] { return Io_Read_Byte(reader, where); });
}

bool Io_Write_Longint_List(TSave_Writer& writer, const TLongintList& list) {
    return Write_List(writer, list, [&](int32_t v) { Io_Write_DWord(writer, v); });
}
bool Io_Read_Longint_List(TSave_Reader& reader, TLongintList& list, TRead_Site where) {
    return Read_List(reader, list, where, [&] { return static_cast<int32_t>(Io_Read_DWord(reader, where)); });
}

bool Io_Write_DWord_List(TSave_Writer& writer, const TDWordList& list) {
    return Write_List(writer, list, [&](uint32_t v) {
        if (v > INT32_MAX) [[unlikely]] Refuse_Save_Number(v, "list field (0 to 2147483647)");
        Io_Write_DWord(writer, v);
    });
}
bool Io_Read_DWord_List(TSave_Reader& reader, TDWordList& list, TRead_Site where) {
    return Read_List(reader, list, where, [&] {
        return static_cast<uint32_t>(platform::Range_Checked<int32_t>(Io_Read_DWord(reader, where)));
    });
}

void Io_Copy_String_List(std::vector<std::string>& dest, const std::vector<std::string>& source) {
    if (&dest != &source) dest = source;
}
void Io_Copy_Word_List(TWordList& dest, const TWordList& source) { Copy_List(dest, source); }
void Io_Copy_Byte_List(TbyteList& dest, const TbyteList& source) { Copy_List(dest, source); }
void Io_Copy_Longint_List(TLongintList& dest, const TLongintList& source) { Copy_List(dest, source); }
void Io_Copy_DWord_List(TDWordList& dest, const TDWordList& source) { Copy_List(dest, source); }
