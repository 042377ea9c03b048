#pragma once
// A TrueType face at one point size (96 dpi), with every glyph rendered once and kept.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/video/d3d_device.h"

namespace platform::video {

struct TGlyph {
    int32_t left = 0;        // from the pen position to the bitmap's first column
    int32_t top = 0;         // from the cell's top to the bitmap's first row
    int32_t advance = 0;
    uint32_t width = 0, height = 0;
    std::vector<uint8_t> coverage;  // width x height, 0..255
    TTexture_Handle texture{};      // set by the GL side on first use
};

class TFont {
public:
    // Null when the file cannot be opened as a font.
    static std::unique_ptr<TFont> Open(const std::string& file, int point_size, bool bold = false,
                                       bool italic = false);
    ~TFont();
    TFont(const TFont&) = delete;
    TFont& operator=(const TFont&) = delete;

    int32_t Height() const { return height_; }
    int32_t Text_Width(std::string_view text);
    // The glyph of a code point, rendered on first use; null for none.
    TGlyph* Glyph(uint32_t code_point);
    // Code points of UTF-8 text (a bad byte counts as itself, Latin-1).
    static std::vector<uint32_t> Code_Points(std::string_view text);

    // Textures the GL side made for the glyphs: freed by it through this hook.
    using Release_Hook = void (*)(TTexture_Handle);
    void Set_Release_Hook(Release_Hook hook) { release_ = hook; }

private:
    TFont() = default;
    struct Face;
    Face* face_ = nullptr;
    int32_t height_ = 0;
    int32_t ascent_ = 0;
    std::unordered_map<uint32_t, std::unique_ptr<TGlyph>> glyphs_;
    Release_Hook release_ = nullptr;
};

}  // namespace platform::video
