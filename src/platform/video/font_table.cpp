/*
 * Keeps a process-wide list of faces, each a font file under a name, together with the fonts made
 * from it at each point size and style. Faces are added and removed by name. Find_Font makes a
 * font on the first request for a size and style and returns the kept one afterwards, including a
 * kept failure as null. The system face is added when it is first named, from the first of a few
 * known file paths that opens.
 */
#include "platform/video/font_table.h"

#include <memory>
#include <vector>

#include "platform/video/font.h"

namespace platform::video {

namespace {

constexpr const char* System_Face_Files[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans.ttf",
};

struct Made_Font {
    int point_size;
    uint8_t style;
    std::unique_ptr<TFont> font;  // null when the file failed at that size
};

struct Face_Entry {
    std::string face, file;
    std::vector<Made_Font> fonts;
};

// The process's font table, as the system keeps one.
std::vector<Face_Entry>& Faces() {
    // A function-local static, so the list is built on first use.
    static std::vector<Face_Entry> faces;
    return faces;
}

Face_Entry* Find_Face(std::string_view face) {
    for (Face_Entry& e : Faces())
        if (e.face == face) return &e;
    return nullptr;
}

Face_Entry* System_Face() {
    if (Face_Entry* e = Find_Face(System_Face_Name)) return e;
    for (const char* file : System_Face_Files)
        if (TFont::Open(file, 10)) {
            Faces().push_back({std::string(System_Face_Name), file, {}});
            return &Faces().back();
        }
    return nullptr;
}

}  // namespace

bool Add_Font_Resource(std::string_view face, const std::string& file) {
    if (!TFont::Open(file, 10)) return false;
    // Any face already under this name is removed first, so each name appears once and its old
    // fonts are freed.
    Remove_Font_Resource(face);
    Faces().push_back({std::string(face), file, {}});
    return true;
}

void Remove_Font_Resource(std::string_view face) {
    auto& faces = Faces();
    for (auto it = faces.begin(); it != faces.end(); ++it)
        if (it->face == face) {
            // Erasing a face destroys its Made_Font entries and their TFonts, so pointers
            // Find_Font gave out for that face no longer point to live fonts.
            faces.erase(it);
            return;
        }
}

bool Has_Font_Resource(std::string_view face) {
    return face == System_Face_Name ? System_Face() != nullptr : Find_Face(face) != nullptr;
}

TFont* Find_Font(std::string_view face, int point_size, uint8_t style) {
    // Each TFont is owned by a unique_ptr, so growing fonts or Faces() moves the owner but not the
    // font the returned pointer names.
    Face_Entry* entry = face == System_Face_Name ? System_Face() : Find_Face(face);
    if (!entry) return nullptr;
    for (const Made_Font& made : entry->fonts)
        if (made.point_size == point_size && made.style == style) return made.font.get();
    // A failed open is kept too, as a null entry, so that file is not tried again at that size and
    // style.
    entry->fonts.push_back({point_size, style,
                            TFont::Open(entry->file, point_size, style & Font_Bold, style & Font_Italic)});
    return entry->fonts.back().font.get();
}

}  // namespace platform::video
