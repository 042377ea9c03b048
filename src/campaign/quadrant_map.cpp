/*
 * Builds the galaxy map's systems and legend from the loaded quadrant map definitions, and writes
 * and reads both on the campaign stream. Systems are owned through unique pointers, so the
 * references that Add_System and Get_System return stay valid as the list grows. Name and ID
 * look-ups scan the whole list and keep the last match. The colour edits go through them, so with
 * duplicate names only the last such system changes. Colour names are matched by turning each
 * value of a type's range into text and comparing exactly.
 */
#include "campaign/quadrant_map.h"

#include "campaign/record_lists.h"
#include "foundation/enum_tables.h"
#include "foundation/save_stream.h"
#include "gamedata/quadrant_map_class.h"
#include "platform/stream/stream_errors.h"
#include "platform/sys/checked.h"
#include "platform/sys/text.h"

namespace {

// The colour 1..8 whose text equals Colour exactly (the last one); 0 when none.
uint8_t Quad_Map_Colour_Of(std::string_view colour, void (*to_str)(uint8_t, std::string&), int low, int high) {
    // Every value from low to high is tried, and a later exact match replaces an earlier one. A
    // text that differs only in case is not found, leaving 0.
    uint8_t found = 0;
    std::string text;
    for (int v = low; v <= high; ++v) {
        to_str(static_cast<uint8_t>(v), text);
        if (text == colour) found = static_cast<uint8_t>(v);
    }
    return found;
}

}  // namespace

// Assigning a value-initialised system resets every field to its member default.
void TQuadrant_Map_System::Clear() { *this = {}; }

void TQuadrant_Map_System_List::Clear() {
    systems_.clear();
    Legend.clear();
}

bool TQuadrant_Map_System_List::Build_From_Class(const std::string& file_name) {
    Clear();
    // A failed load still frees whatever the loader left, and the build reports success with an
    // empty map.
    if (!Load_Quadrant_Map_Class(file_name)) {
        Free_Quadrant_Map_Class();
        return true;
    }
    // Definitions are fetched by 1-based index until as many non-null ones as the list counts have
    // been found, so gaps are skipped. For example, with a count of 2 and entries at 1 and 3,
    // index 2 is skipped and the loop ends after 3.
    for (int32_t i = 1, found = 0; found < Quadrant_Map_Systems.Count(); ++i) {
        const TClass_Quadrant_Map_System* d = Quadrant_Map_Systems.Get(i);
        if (d == nullptr) continue;
        ++found;
        TQuadrant_Map_System s;
        s.System_ID = d->System_ID;
        s.Name = d->System_Name;
        s.System_Type = d->System_Type;
        s.X = d->X;
        s.Y = d->Y;
        s.Visible = d->Visible;
        s.Link_System_IDs = d->Link_System_IDs;
        s.Link_Types = d->Link_Types;
        s.Text_Lines = d->Text_Lines;
        s.Icons = d->Icons;
        Add_System(std::move(s));
    }
    if (Quadrant_Map_Class) {
        const TClass_Quadrant_Map& header = *Quadrant_Map_Class;
        for (int32_t n = 1; n <= header.Legend_Item_Count; ++n) {
            const auto i = static_cast<size_t>(n - 1);
            // Legend entry n takes the nth system type from a 1-based list and the nth description
            // from the vector at n - 1. A missing value becomes 0 or an empty text, so the
            // header's Legend_Item_Count alone sets the legend's length.
            Legend.push_back({n <= header.Legend_System_Types.Count() ? header.Legend_System_Types[n] : uint8_t{0},
                              i < header.Legend_Descriptions.size() ? header.Legend_Descriptions[i] : std::string()});
        }
    }
    // Freed after copying, since the systems and the legend now hold their own copies.
    Free_Quadrant_Map_Class();
    return true;
}

TQuadrant_Map_System& TQuadrant_Map_System_List::Add_System(TQuadrant_Map_System system) {
    return *systems_.emplace_back(std::make_unique<TQuadrant_Map_System>(std::move(system)));
}

TQuadrant_Map_System& TQuadrant_Map_System_List::Get_System(int32_t index) const {
    platform::Check_Index_1(index, systems_.size());
    return *systems_[static_cast<size_t>(index - 1)];
}

TQuadrant_Map_System* TQuadrant_Map_System_List::Find_System(std::string_view name) const {
    TQuadrant_Map_System* found = nullptr;
    for (const auto& s : systems_)
        if (platform::Same_Text(s->Name, name)) found = s.get();
    return found;
}

TQuadrant_Map_System* TQuadrant_Map_System_List::Find_System_By_ID(uint16_t id) const {
    TQuadrant_Map_System* found = nullptr;
    for (const auto& s : systems_)
        if (s->System_ID == id) found = s.get();
    return found;
}

void TQuadrant_Map_System_List::Change_System_Type(std::string_view name, std::string_view colour) {
    TQuadrant_Map_System* s = Find_System(name);
    const uint8_t type =
        Quad_Map_Colour_Of(colour, Quad_Map_System_Type_To_Str, Quad_Map_System_Type_Low, Quad_Map_System_Type_High);
    // Both the system and the colour must match; an unknown colour leaves the type as it was.
    if (s != nullptr && type != 0) s->System_Type = type;
}

void TQuadrant_Map_System_List::Change_Link_Types(std::string_view name, std::string_view colour) {
    TQuadrant_Map_System* s = Find_System(name);
    const uint8_t type =
        Quad_Map_Colour_Of(colour, Quad_Map_Link_Type_To_Str, Quad_Map_Link_Type_Low, Quad_Map_Link_Type_High);
    if (s == nullptr || type == 0) return;
    // The named system's own links change first, then every link pointing to it from any system,
    // so both ends of each link carry the same colour.
    for (int32_t k = 1; k <= s->Link_Types.Count(); ++k) s->Link_Types.Put(k, type);
    // The inner loop is bounded by both parallel lists' counts.
    for (const auto& other : systems_)
        for (int32_t k = 1; k <= other->Link_System_IDs.Count() && k <= other->Link_Types.Count(); ++k)
            if (other->Link_System_IDs[k] == s->System_ID) other->Link_Types.Put(k, type);
}

bool TQuadrant_Map_System_List::operator==(const TQuadrant_Map_System_List& other) const {
    // The legend and the sizes are compared first, then the systems pairwise by position, so the
    // same systems in another order compare unequal.
    if (Legend != other.Legend || systems_.size() != other.systems_.size()) return false;
    for (size_t i = 0; i < systems_.size(); ++i)
        if (!(*systems_[i] == *other.systems_[i])) return false;
    return true;
}

void TQuadrant_Map_System::Save_To_Stream(TSave_Writer& writer) const {
    // One stored link count serves both parallel lists, so they must have the same length before
    // the system is written.
    Check_Saved(Link_Types.Count() == Link_System_IDs.Count(), "galaxy map system's links");
    Io_Write_Word(writer, System_ID);
    Io_Write_String(writer, Name);
    Io_Write_Byte(writer, System_Type);
    Io_Write_Word(writer, X);
    Io_Write_Word(writer, Y);
    Io_Write_Boolean(writer, Visible);
    // The three counts come before the lists; Load checks each list against them afterwards.
    Io_Write_Word(writer, Link_System_IDs.Count());
    Io_Write_Word(writer, platform::Range_Checked<uint16_t>(Text_Lines.size()));
    Io_Write_Word(writer, platform::Range_Checked<uint16_t>(Icons.size()));
    Io_Write_Word_List(writer, Link_System_IDs);
    Io_Write_Byte_List(writer, Link_Types);
    Io_Write_String_List(writer, Text_Lines);
    Io_Write_String_List(writer, Icons);
}

void TQuadrant_Map_System::Load_From_Stream(TSave_Reader& reader) {
    System_ID = Io_Read_Word(reader);
    Name = Io_Read_String(reader);
    System_Type = Io_Read_Byte(reader);
    X = Io_Read_Word(reader);
    Y = Io_Read_Word(reader);
    Visible = Io_Read_Boolean(reader);
    // The counts are read ahead of the lists and used only to check them; the list reads below do
    // not take them.
    const uint16_t link_count = Io_Read_Word(reader);
    const uint16_t text_line_count = Io_Read_Word(reader);
    const uint16_t icon_count = Io_Read_Word(reader);
    Io_Read_Word_List(reader, Link_System_IDs);
    Io_Read_Byte_List(reader, Link_Types);
    Io_Read_String_List(reader, Text_Lines);
    Io_Read_String_List(reader, Icons);
    // For example, a stored link count of 3 with a two-entry type list throws.
    if (Link_System_IDs.Count() != link_count || Link_Types.Count() != link_count ||
        Text_Lines.size() != text_line_count || Icons.size() != icon_count)
        throw platform::ERead_Error("Galaxy map system " + Name + ": its counts and lists disagree");
}

bool TQuadrant_Map_System_List::Save_To_Stream(TSave_Writer& writer) const {
    // The systems come first, then the legend, each preceded by a word count, in the order Load
    // reads them back.
    Io_Write_Word(writer, platform::Range_Checked<uint16_t>(systems_.size()));
    for (const auto& s : systems_) s->Save_To_Stream(writer);
    Io_Write_Word(writer, platform::Range_Checked<uint16_t>(Legend.size()));
    for (const TQuadrant_Map_Legend_Item& item : Legend) {
        Io_Write_Byte(writer, item.System_Type);
        Io_Write_String(writer, item.Description);
    }
    return true;
}

bool TQuadrant_Map_System_List::Load_From_Stream(TSave_Reader& reader) {
    // Clears first, so the systems read are appended to an empty map rather than to the current
    // one.
    Clear();
    for (uint16_t n = Io_Read_Count(reader); n > 0; --n) {
        TQuadrant_Map_System s;
        s.Load_From_Stream(reader);
        Add_System(std::move(s));
    }
    for (uint16_t n = Io_Read_Count(reader); n > 0; --n) {
        TQuadrant_Map_Legend_Item item;
        item.System_Type = Io_Read_Byte(reader);
        item.Description = Io_Read_String(reader);
        Legend.push_back(std::move(item));
    }
    return true;
}
