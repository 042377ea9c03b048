/*
 * Keeps the campaign's bitmap effect table and answers lookups on it. A content file loader turns
 * each record into a new entry at the next index, matching its type text against the type names
 * without regard to case and reading its texts, sizes and a 1-based list of frame texture
 * rectangles. Loading frees the table first, then reports faults through the shared data file
 * report. Every lookup goes through Get_Bitmap_Effect, which checks an index against both the
 * count and the vector's size.
 */
#include "gamedata/bitmap_effects.h"

#include "foundation/enum_tables.h"
#include "foundation/enum_text_match.h"
#include "foundation/game_singletons.h"
#include "foundation/path_settings.h"
#include "foundation/utilities.h"
#include "gamedata/content_loader.h"
#include "platform/sys/checked.h"
#include "platform/sys/text.h"

// Element 0 is made null by the first resize and never filled; Bitmap_Effect_Count is always the
// last filled index.
std::vector<std::unique_ptr<TBitmap_Effect>> Bitmap_Effects;
uint16_t Bitmap_Effect_Count = 0;

namespace {

class TBitmap_Effect_Data_File_Loader : public TContent_File_Loader {
public:
    using TContent_File_Loader::TContent_File_Loader;

protected:
    void Load_Record(int32_t) override {
        // The new entry takes the index one past the count, converted to the 16-bit index type
        // under a range check.
        const uint16_t index = platform::Range_Checked<uint16_t>(Bitmap_Effect_Count + 1);
        // Growing to index + 1 puts each entry at its own index: the third record makes the vector
        // four long.
        Bitmap_Effects.resize(static_cast<size_t>(index) + 1);
        Bitmap_Effects[index] = std::make_unique<TBitmap_Effect>();
        Bitmap_Effect_Count = index;
        TBitmap_Effect& e = *Bitmap_Effects[index];
        e.Index = index;
        // Texture slot 0 marks the texture as not loaded yet.
        e.Texture_Slot = 0;

        std::string text;
        if (Get_Field("Effect Type", text, true)) {
            const auto type = Match_Enum_Text(text, Bitmap_Effect_Type_Low, Bitmap_Effect_Type_High,
                                              Bitmap_Effect_Type_To_Str, Ignore_Case);
            // An unmatched type keeps Effect_Type at 0, so the finders never return the entry for
            // a real type.
            if (type)
                e.Effect_Type = static_cast<uint8_t>(*type);
            else
                Unknown_Value(text, "Effect Type");
        }
        Read_Str("Specific Type", e.Specific_Type);
        Read_Str("Effect Name", e.Effect_Name);
        Read_File_Name("Bitmap Filename", e.Bitmap_Filename);
        Read_Str("Sound Filename", e.Sound_Filename);
        Read_Bounded("Speed", e.Speed, number_kinds::Speed);
        Read_Bounded("Turn Rate", e.Turn_Rate, number_kinds::Turn_Rate);
        // Signed as before: a negative width and height draw the sprite turned half a turn.
        Read_Bounded("Width", e.Width, number_kinds::Coordinate);
        Read_Bounded("Height", e.Height, number_kinds::Coordinate);
        if (Read_Word("Number Of Frames", e.Number_Of_Frames))
            e.Number_Of_Frames = static_cast<uint16_t>(Bounded(e.Number_Of_Frames));
        // A count of 0 ends the record before any frame key is read, leaving Frames empty.
        if (e.Number_Of_Frames == 0) return;
        e.Frames.resize(static_cast<size_t>(e.Number_Of_Frames) + 1);
        for (int32_t i = 1; i <= e.Number_Of_Frames; ++i) {
            TBitmap_Effect_Frame& f = e.Frames[static_cast<size_t>(i)];
            Read_Real(Numbered_Key("Frame ", i, " Texture Start X"), f.Tex_Start_X);
            Read_Real(Numbered_Key("Frame ", i, " Texture Start Y"), f.Tex_Start_Y);
            Read_Real(Numbered_Key("Frame ", i, " Texture End X"), f.Tex_End_X);
            Read_Real(Numbered_Key("Frame ", i, " Texture End Y"), f.Tex_End_Y);
        }
    }
};

}  // namespace

const TBitmap_Effect_Frame* TBitmap_Effect::Frame(int32_t n) const {
    // Checking the vector's size as well as the count keeps a count that disagrees with the list
    // from reading past it.
    if (n < 1 || n > Number_Of_Frames || static_cast<size_t>(n) >= Frames.size()) return nullptr;
    return &Frames[static_cast<size_t>(n)];
}

TBitmap_Effect* Get_Bitmap_Effect(int64_t index) {
    if (index < 1 || index > Bitmap_Effect_Count || static_cast<size_t>(index) >= Bitmap_Effects.size())
        return nullptr;
    return Bitmap_Effects[static_cast<size_t>(index)].get();
}

bool Load_Bitmap_Effects_From_Path(const std::string& path) {
    // Freeing first makes the new file's entries start again at index 1, also when this load
    // fails.
    Free_Bitmap_Effects();
    TBitmap_Effect_Data_File_Loader loader(path);
    loader.Load();
    return Report_Data_File_Errors(loader, "Bitmap Effects Data File Errors: ");
}

bool Load_Bitmap_Effects(const std::string& file_name) {
    // Without path settings the name is used as given.
    return Load_Bitmap_Effects_From_Path(Path_Settings ? Path_Settings->Get_Campaign_File(file_name) : file_name);
}

void Free_Bitmap_Effects() {
    Bitmap_Effects.clear();
    Bitmap_Effect_Count = 0;
}

uint16_t Find_Random_Bitmap_Effect(uint8_t effect_type, std::string_view specific_type) {
    // Counted, then the one drawn found again: nothing is allocated for an explosion or a shot.
    const auto matches = [&](int32_t i) {
        const TBitmap_Effect* e = Get_Bitmap_Effect(i);
        return e && e->Effect_Type == effect_type && platform::Same_Text(e->Specific_Type, specific_type);
    };
    // First pass: how many entries match.
    int32_t count = 0;
    for (int32_t i = 1; i <= Bitmap_Effect_Count; ++i) count += matches(i) ? 1 : 0;
    if (count == 0) return 0;
    // The draw picks a position among the matches; the second pass counts matches down to it, so
    // with matches at 4, 9 and 12 and a draw of 2 the result is 9.
    int32_t left = Random_Range(1, count);
    for (int32_t i = 1; i <= Bitmap_Effect_Count; ++i)
        if (matches(i) && --left == 0) return static_cast<uint16_t>(i);
    return 0;
}

uint16_t Find_Bitmap_Effect(uint8_t effect_type, std::string_view specific_type, std::string_view effect_name) {
    uint16_t found = 0;
    // Each match overwrites the last, so the highest matching index wins.
    for (int32_t i = 1; i <= Bitmap_Effect_Count; ++i) {
        const TBitmap_Effect* e = Get_Bitmap_Effect(i);
        if (e && e->Effect_Type == effect_type && platform::Same_Text(e->Specific_Type, specific_type) &&
            platform::Same_Text(e->Effect_Name, effect_name))
            found = static_cast<uint16_t>(i);
    }
    return found;
}
