/*
 * Wraps an SDL_ttf face at a fixed 96 dpi and caches its glyphs by code point. Each glyph is
 * rasterised once into an 8-bit coverage bitmap, taken from the alpha of a white ARGB render. Open
 * loads the face and its metrics. Glyph fills the cache on demand, and Text_Width sums advances
 * through it. The destructor passes any textures the GL side attached to glyphs to the release
 * hook, then closes the face.
 */
#include "platform/video/font.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "platform/sys/text.h"

namespace platform::video {

struct TFont::Face {
    TTF_Font* font = nullptr;
};

std::unique_ptr<TFont> TFont::Open(const std::string& file, int point_size, bool bold, bool italic) {
    // SDL_ttf is started on first use; if it fails to start, Open returns null just as it does for
    // a bad file.
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    TTF_Font* font = TTF_OpenFontDPI(file.c_str(), point_size, 96, 96);
    if (!font) return nullptr;
    // Bold and italic are combined into one style mask.
    if (bold || italic) TTF_SetFontStyle(font, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
    std::unique_ptr<TFont> result(new TFont());
    result->face_ = new Face{font};
    result->height_ = TTF_FontHeight(font);
    result->ascent_ = TTF_FontAscent(font);
    return result;
}

TFont::~TFont() {
    // Glyph textures are released only when a hook is set; without one they are not touched here.
    if (release_)
        for (auto& [code, glyph] : glyphs_)
            if (glyph && glyph->texture) release_(glyph->texture);
    if (face_) {
        TTF_CloseFont(face_->font);
        delete face_;
    }
}

std::vector<uint32_t> TFont::Code_Points(std::string_view text) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < text.size();) out.push_back(platform::Next_Code_Point(text, i));
    return out;
}

TGlyph* TFont::Glyph(uint32_t code_point) {
    auto found = glyphs_.find(code_point);
    if (found != glyphs_.end()) return found->second.get();
    auto glyph = std::make_unique<TGlyph>();
    int min_x = 0, max_x = 0, min_y = 0, max_y = 0, advance = 0;
    // A code point with no metrics is cached as null, so later lookups return null at once without
    // asking SDL_ttf again.
    if (TTF_GlyphMetrics32(face_->font, code_point, &min_x, &max_x, &min_y, &max_y, &advance) != 0) {
        glyphs_[code_point] = nullptr;
        return nullptr;
    }
    glyph->advance = advance;
    SDL_Color white{255, 255, 255, 255};
    // Rendered in white so that the alpha channel alone carries coverage.
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face_->font, code_point, white);
    if (rendered) {
        // Converted to ARGB8888 so that each pixel is one uint32_t with alpha in the top byte,
        // whatever format SDL_ttf returned.
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(rendered);
        if (argb) {
            // The rendered glyph spans the whole cell height with the pen at its left.
            glyph->width = uint32_t(argb->w);
            glyph->height = uint32_t(argb->h);
            glyph->left = 0;
            glyph->top = 0;
            glyph->coverage.resize(size_t(argb->w) * argb->h);
            SDL_LockSurface(argb);
            for (int y = 0; y < argb->h; ++y) {
                // Rows are addressed by pitch, which may be more than width x 4 bytes.
                const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
                for (int x = 0; x < argb->w; ++x) glyph->coverage[size_t(y) * argb->w + x] = uint8_t(row[x] >> 24);
            }
            SDL_UnlockSurface(argb);
            SDL_FreeSurface(argb);
        }
    }
    // A glyph whose rendering failed is still cached with its advance and an empty bitmap, so
    // Text_Width still counts it.
    TGlyph* result = glyph.get();
    glyphs_[code_point] = std::move(glyph);
    return result;
}

int32_t TFont::Text_Width(std::string_view text) {
    int32_t width = 0;
    for (size_t i = 0; i < text.size();)
        if (TGlyph* glyph = Glyph(platform::Next_Code_Point(text, i))) width += glyph->advance;
    return width;
}

}  // namespace platform::video
