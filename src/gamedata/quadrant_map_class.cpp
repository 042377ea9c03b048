/*
 * Reads the quadrant map data file, where record 1 is the header with the legend and every later
 * record is one star system. The loader dispatches on the record number. Load_System takes the
 * header's X and Y offsets from Quadrant_Map_Class, so systems loaded while no header exists get
 * offsets of 0. Load_Quadrant_Map_Class frees the header and the system table before reading, then
 * reports faults under its prefix and returns false when there were any.
 */
#include "gamedata/quadrant_map_class.h"

#include "foundation/data_converters.h"
#include "foundation/enum_tables.h"
#include "foundation/enum_text_match.h"
#include "gamedata/content_loader.h"

std::unique_ptr<TClass_Quadrant_Map> Quadrant_Map_Class;
TContent_Table<TClass_Quadrant_Map_System> Quadrant_Map_Systems;

namespace {

class TClass_Quadrant_Map_System_Data_File_Loader : public TContent_File_Loader {
public:
    using TContent_File_Loader::TContent_File_Loader;

protected:
    // Record 1 is the header; any record N above 1 becomes system N - 1.
    void Load_Record(int32_t record_no) override {
        if (record_no == 1)
            Load_Header();
        else
            Load_System(record_no);
    }

private:
    // A colour text matched exactly; 0 and the unmatched-value line when it matches none (a
    // missing key included).
    uint8_t Read_Colour(const std::string& key, void (*to_str)(uint8_t, std::string&)) {
        std::string text;
        Get_Field(key, text, true);
        // The text must equal, with exact case, the text that to_str gives for a value in the
        // system-type range; that value is the colour.
        if (auto colour = Match_Enum_Text(text, Quad_Map_System_Type_Low, Quad_Map_System_Type_High, to_str, Exact_Case))
            return static_cast<uint8_t>(*colour);
        Unknown_Value(text, key);
        return 0;
    }

    void Load_Header() {
        // The header object exists before its keys are read, so systems still find offsets (0 by
        // default) even when header keys are missing.
        Quadrant_Map_Class = std::make_unique<TClass_Quadrant_Map>();
        TClass_Quadrant_Map& h = *Quadrant_Map_Class;
        Read_Word("Systems Xloc Offset", h.Systems_X_Offset);
        Read_Word("Systems Yloc Offset", h.Systems_Y_Offset);
        Read_Word("Number of Legend Items", h.Legend_Item_Count);
        // Each legend index appends one colour and one description even when their keys are
        // missing. This keeps both lists parallel and as long as the bounded legend count.
        for (int32_t i = 1; i <= Bounded(h.Legend_Item_Count); ++i) {
            h.Legend_System_Types.Add(Read_Colour(Numbered_Key("Legend ", i, " System Type"), Quad_Map_System_Type_To_Str));
            std::string description;
            Read_Str(Numbered_Key("Legend ", i, " Description"), description);
            h.Legend_Descriptions.push_back(std::move(description));
        }
    }

    void Load_System(int32_t record_no) {
        // Record 2 becomes system 1, record 3 system 2, and so on.
        auto& s = Quadrant_Map_Systems.Store_At(record_no - 1, std::make_unique<TClass_Quadrant_Map_System>());
        // Without a header, both offsets are 0.
        const uint16_t x_offset = Quadrant_Map_Class ? Quadrant_Map_Class->Systems_X_Offset : 0;
        const uint16_t y_offset = Quadrant_Map_Class ? Quadrant_Map_Class->Systems_Y_Offset : 0;
        Read_Word("System ID", s.System_ID);
        if (Read_Str("System Name", s.System_Name)) Set_Record_Name(s.System_Name);
        s.System_Type = Read_Colour("System Type", Quad_Map_System_Type_To_Str);
        // A place is held to what the offset leaves of a word.
        uint16_t place = 0;
        // The place is bounded to 0..65535 minus the offset so that adding the offset stays within
        // 16 bits. For example, offset 100 allows 0..65435, and 65435 becomes X 65535.
        Read_Bounded("System Xloc", place, {0, 65535.0 - x_offset});
        s.X = static_cast<uint16_t>(place + x_offset);
        // Reset so that a missing Yloc key gives 0 instead of carrying over the X place.
        place = 0;
        Read_Bounded("System Yloc", place, {0, 65535.0 - y_offset});
        s.Y = static_cast<uint16_t>(place + y_offset);
        Read_Bool("Is Visible", s.Visible);
        Read_Word("Number Of Links", s.Link_Count);
        // Every link index appends both an ID (0 when its key is missing) and a type, keeping the
        // two link lists parallel.
        for (int32_t i = 1; i <= Bounded(s.Link_Count); ++i) {
            uint16_t id = 0;
            Read_Word(Numbered_Key("Link ", i, " System ID"), id);
            s.Link_System_IDs.Add(id);
            s.Link_Types.Add(Read_Colour(Numbered_Key("Link ", i, " Type"), Quad_Map_Link_Type_To_Str));
        }
        Read_Word("Number Of Text Lines", s.Text_Line_Count);
        // Unlike links, text lines and icons skip missing keys, so these lists can be shorter than
        // their stated counts.
        for (int32_t i = 1; i <= Bounded(s.Text_Line_Count); ++i) {
            std::string line;
            if (Read_Str(Numbered_Key("Text Line ", i, ""), line)) s.Text_Lines.push_back(std::move(line));
        }
        Read_Word("Number Of Icons", s.Icon_Count);
        for (int32_t i = 1; i <= Bounded(s.Icon_Count); ++i) {
            std::string icon;
            if (Read_Str(Numbered_Key("Icon ", i, ""), icon)) s.Icons.push_back(std::move(icon));
        }
    }
};

}  // namespace

bool Load_Quadrant_Map_Class(const std::string& file_name) {
    Free_Quadrant_Map_Class();
    TClass_Quadrant_Map_System_Data_File_Loader loader(file_name);
    loader.Load();
    return Report_Data_File_Errors(loader, "Quadrant Map Data File Errors: ");
}

// Leaves Quadrant_Map_Class null, so systems read before a new header get zero offsets.
void Free_Quadrant_Map_Class() {
    Quadrant_Map_Systems.Clear();
    Quadrant_Map_Class.reset();
}
