#pragma once
// The stand-in for the system's font table: font files added for the life of the process under
// the face names they provide, and the fonts made from them at a point size and style, each made
// once and kept until its face is removed. One fixed face of the system is always there.

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::video {

class TFont;

enum TFont_Style : uint8_t { Font_Regular = 0, Font_Bold = 1, Font_Italic = 2 };

// The face always present (a free sans face of the system); its fonts may still fail to open
// when the system lacks the file.
inline constexpr std::string_view System_Face_Name = "System";

// Adds File under Face (replacing an earlier file of that face); false, and nothing added, when
// the file cannot be opened as a font.
bool Add_Font_Resource(std::string_view face, const std::string& file);
// Removes the face and frees its fonts; an unknown face is ignored.
void Remove_Font_Resource(std::string_view face);
bool Has_Font_Resource(std::string_view face);

// The font of Face at that size and style (Font_Bold | Font_Italic), made on first use; null when
// the face is not there or its file fails.
TFont* Find_Font(std::string_view face, int point_size, uint8_t style);

}  // namespace platform::video
