/*
 * Installs the two game font files, maps font type numbers to a face, size, style and colour on a
 * canvas, and measures and draws text in that selection. Set_Font_Type and Set_Font_Color write
 * the canvas's Font fields. Canvas_Font reads them back on every measure or draw, falling back
 * from one game face to the other and then to the system face. Text_Width, Text_Height,
 * Fitting_Start and Text_Out all build on Canvas_Font.
 */
#include "engine/render/fonts.h"

#include <algorithm>

#include "engine/device/basic_surface.h"
#include "foundation/game_log.h"
#include "foundation/game_singletons.h"
#include "foundation/path_settings.h"
#include "platform/sys/paths.h"
#include "platform/sys/text.h"
#include "platform/video/font.h"
#include "platform/video/font_table.h"

namespace {

using platform::video::Font_Bold;
using platform::video::Font_Italic;
using platform::video::Font_Regular;

// One numbered font type: the face name, point size, style flag and colour written to the canvas.
struct TFont_Type {
    std::string_view face;
    int32_t size;
    uint8_t style;
    uint32_t color;  // window colour
};

constexpr uint32_t Font_White = 0xFFFFFF;
constexpr uint32_t Font_Silver = 0xC0C0C0;

// Types 1..13 at [type - 1].
constexpr TFont_Type Font_Types[] = {
    {Game_Sans_Face, 12, Font_Bold, Font_White},        {Game_Display_Face, 12, Font_Regular, Font_White},
    {Game_Display_Face, 12, Font_Regular, Font_White},  {Game_Sans_Face, 8, Font_Bold, Font_White},
    {Game_Sans_Face, 12, Font_Bold, Font_White},        {Game_Sans_Face, 8, Font_Regular, Font_White},
    {Game_Sans_Face, 8, Font_Bold, Font_White},         {Game_Display_Face, 16, Font_Regular, Font_White},
    {Game_Sans_Face, 10, Font_Regular, Font_White},     {Game_Sans_Face, 12, Font_Bold, Font_Silver},
    {Game_Sans_Face, 8, Font_Regular, Font_White},      {Game_Sans_Face, 8, Font_Italic, Font_White},
    {Game_Display_Face, 20, Font_Regular, Font_White},
};

struct TFont_File {
    std::string_view face, file;
};
// Face name to file name in the fonts folder; Install_Fonts and Remove_Fonts both walk this table
// in order.
constexpr TFont_File Font_Files[] = {{Game_Sans_Face, "GameSans.ttf"}, {Game_Display_Face, "GameDisplay.ttf"}};

}  // namespace

void Install_Fonts() {
    for (const TFont_File& f : Font_Files) {
        // Without path settings the bare file name is used, then resolved by Resolve_Path.
        const std::string path = Path_Settings ? Path_Settings->Get_Font_File(f.file) : std::string(f.file);
        // A failure is logged and the loop goes on to the next file; text in that face later falls
        // back in Canvas_Font.
        if (!platform::video::Add_Font_Resource(f.face, platform::Resolve_Path(path)))
            Write_Log(1, "Font file " + path + " could not be opened: \"" + std::string(f.face) +
                             "\" text uses another face");
    }
}

void Remove_Fonts() {
    for (const TFont_File& f : Font_Files) platform::video::Remove_Font_Resource(f.face);
}

void Set_Font_Type(TCanvas& canvas, int32_t font_type) {
    // Checked against the table's size of 13, so 0 or 14 leaves the canvas as it was.
    if (font_type < 1 || font_type > int32_t(std::size(Font_Types))) return;
    const TFont_Type& t = Font_Types[font_type - 1];
    canvas.Font.Face = t.face;
    canvas.Font.Size = t.size;
    canvas.Font.Style = t.style;
    canvas.Font.Color = t.color;
}

void Set_Font_Color(TCanvas& canvas, uint32_t color) { canvas.Font.Color = color; }

platform::video::TFont* Canvas_Font(const TCanvas& canvas) {
    using platform::video::Find_Font;
    const auto& f = canvas.Font;
    // An empty face skips both game-face fallbacks and goes straight to the system face.
    platform::video::TFont* font = f.Face.empty() ? nullptr : Find_Font(f.Face, f.Size, f.Style);
    if (!font && f.Face == Game_Sans_Face) font = Find_Font(Game_Display_Face, f.Size, f.Style);
    if (!font && f.Face == Game_Display_Face) font = Find_Font(Game_Sans_Face, f.Size, f.Style);
    // The last resort; the result is null only when the system face also fails.
    if (!font) font = Find_Font(platform::video::System_Face_Name, f.Size, f.Style);
    return font;
}

int32_t Text_Width(TCanvas& canvas, std::string_view text) {
    platform::video::TFont* font = Canvas_Font(canvas);
    return font ? font->Text_Width(text) : 0;
}

std::string_view Fitting_Start(TCanvas& canvas, std::string_view text, int32_t width) {
    if (Text_Width(canvas, text) <= width) return text;
    size_t kept = 0;
    // Advances one code point at a time so a character is never split; kept trails next by one
    // step. If only "ab" of "abc" fits, kept becomes 1, then 2, and the break at 3 returns "ab".
    for (size_t next = 0; next < text.size(); kept = next) {
        platform::Next_Code_Point(text, next);
        if (Text_Width(canvas, text.substr(0, next)) > width) break;
    }
    return text.substr(0, kept);
}

int32_t Text_Height(TCanvas& canvas, std::string_view) {
    platform::video::TFont* font = Canvas_Font(canvas);
    // A font with zero height still gives 1, so callers stepping by lines always move down.
    return std::max(1, font ? font->Height() : 1);
}

int32_t Centred_Text_Left(int32_t centre, int32_t width, int32_t screen_width) {
    // For centre 100, width 80 and screen 120: min(60, 40) gives 40. For width 200: -80 is raised
    // to 0.
    return std::max(0, std::min(centre - width / 2, screen_width - width));
}

int32_t Text_Out(TCanvas& canvas, int32_t x, int32_t y, std::string_view text) {
    if (platform::video::TFont* font = Canvas_Font(canvas)) canvas.TextOut(x, y, text, *font, canvas.Font.Color);
    // Returns 0 whether or not a font was found and the text drawn.
    return 0;
}
