#pragma once
// Bitmap effects: flat camera-facing sprites (explosions, smoke, lights, weapon bolts, glows, flashes)
// defined once per campaign in one global 1-based table. A sprite keeps only its entry's index; 0
// means no effect, and so does any index outside 1..Bitmap_Effect_Count (nothing to draw, an
// animation already finished).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct TBitmap_Effect_Frame {
    double Tex_Start_X = 0, Tex_Start_Y = 0, Tex_End_X = 0, Tex_End_Y = 0;
    friend bool operator==(const TBitmap_Effect_Frame&, const TBitmap_Effect_Frame&) = default;
};

class TBitmap_Effect {
public:
    uint16_t Index = 0;         // its own position in Bitmap_Effects
    uint16_t Texture_Slot = 0;  // 0: not loaded
    uint8_t Effect_Type = 0;    // Bitmap_Effect_Type 1..10; 0 when the text matched none
    std::string Specific_Type;
    std::string Effect_Name;
    std::string Bitmap_Filename;
    std::string Sound_Filename;
    double Speed = 0;
    double Turn_Rate = 0;
    double Width = 0;
    double Height = 0;
    uint16_t Number_Of_Frames = 0;
    // Frames 1..Number_Of_Frames; element 0 is never filled.
    std::vector<TBitmap_Effect_Frame> Frames;

    // Frame N (1..Number_Of_Frames), or nullptr outside.
    const TBitmap_Effect_Frame* Frame(int32_t n) const;
};

// Entries 1..Bitmap_Effect_Count; element 0 is never filled.
extern std::vector<std::unique_ptr<TBitmap_Effect>> Bitmap_Effects;
extern uint16_t Bitmap_Effect_Count;

// The entry of a sprite's index, or nullptr for 0 and every index outside 1..Bitmap_Effect_Count.
TBitmap_Effect* Get_Bitmap_Effect(int64_t index);

// Frees the table, then reads the campaign's file (TPath_Settings::Get_Campaign_File of File_Name).
// Faults go to the error-list window under "Bitmap Effects Data File Errors: " + the path and give
// false; the entries read stay.
bool Load_Bitmap_Effects(const std::string& file_name);
// The same on a path as given (no campaign folder).
bool Load_Bitmap_Effects_From_Path(const std::string& path);
void Free_Bitmap_Effects();

// An entry of that type whose specific type equals Specific_Type without regard to case, drawn at
// random among all such entries; 0 when there is none.
uint16_t Find_Random_Bitmap_Effect(uint8_t effect_type, std::string_view specific_type);
// The last entry of that type whose specific type and name equal the texts without regard to case;
// 0 when none.
uint16_t Find_Bitmap_Effect(uint8_t effect_type, std::string_view specific_type, std::string_view effect_name);
