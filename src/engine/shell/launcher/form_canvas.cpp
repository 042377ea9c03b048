/*
 * Draws the launcher windows' pictures. A canvas wraps a window's memory surface for font, fill
 * and copy calls. Draw_Button cuts a state's image from a button sheet and captions it.
 * Load_Launcher_Picture reads a bitmap into a surface and records the file as missing on a file
 * error.
 */
#include "engine/shell/launcher/form_canvas.h"

#include "engine/render/fonts.h"
#include "foundation/missing_files.h"
#include "platform/forms/bitmap.h"

namespace engine::shell {

TForm_Canvas::TForm_Canvas(platform::video::TMemory_Surface& picture) { surface_.Start(nullptr, &picture); }

void TForm_Canvas::Set_Font_Type(int32_t type) { ::Set_Font_Type(surface_, type); }
void TForm_Canvas::Set_Font_Color(uint32_t color) { ::Set_Font_Color(surface_, color); }
int32_t TForm_Canvas::Text_Width(const std::string& text) { return ::Text_Width(surface_, text); }
int32_t TForm_Canvas::Text_Height(const std::string& text) { return ::Text_Height(surface_, text); }
void TForm_Canvas::Text_Out(int32_t x, int32_t y, const std::string& text) { ::Text_Out(surface_, x, y, text); }

void TForm_Canvas::Copy_Rect(int32_t x, int32_t y, engine::device::TWDirectDrawBasicSurface& source,
                             const TRect& source_rect) {
    // A picture smaller than asked for gives what it has.
    const TRect r = platform::video::Clip_Rect(source_rect, uint32_t(source.Width()), uint32_t(source.Height()));
    if (r.Empty()) return;
    // The destination moves by as much as clipping moved the rect's left and top, so a clipped
    // copy lands where the unclipped one would have.
    surface_.DrawRect(x + r.left - source_rect.left, y + r.top - source_rect.top, r, source);
}

void TForm_Canvas::Fill(const TRect& rect, uint32_t rgb) { surface_.FillRect(rect, surface_.ColorToPixel(rgb)); }

void TForm_Canvas::Draw_Button(const TRect& rect, engine::device::TWDirectDrawBasicSurface& sheet, int32_t sheet_x,
                               int32_t state, const std::string& caption) {
    const int32_t w = rect.Width(), h = rect.Height();
    // A sheet holds one image per state, stacked vertically; with h 39, state 2 takes sheet rows
    // 78..117.
    Copy_Rect(rect.left, rect.top, sheet, {sheet_x, state * h, sheet_x + w, state * h + h});
    if (caption.empty()) return;
    Set_Font_Type(3);
    // State 2 shifts the caption 2 pixels right and down.
    const int32_t shift = state == 2 ? 2 : 0;
    const int32_t x = rect.left + w / 2 - Text_Width(caption) / 2 + 1 + shift;
    const int32_t y = rect.top + h / 2 - Text_Height(caption) / 2 + 1 + shift;
    Text_Out(x, y, caption);
    const uint32_t color = surface_.Font.Color;
    Set_Font_Color(0);
    // A black copy one pixel up and left is drawn over the first, then the previous colour is
    // restored.
    Text_Out(x - 1, y - 1, caption);
    Set_Font_Color(color);
}

std::unique_ptr<engine::device::TWDirectDrawBasicSurface> Load_Launcher_Picture(const std::string& game_path) {
    // Made before loading, so a missing file still yields an empty surface that callers can
    // dereference.
    auto picture = std::make_unique<engine::device::TWDirectDrawBasicSurface>();
    try {
        auto bitmap = platform::forms::Load_Bitmap(game_path);
        // Pixels of the given colour become black before the surface takes the bitmap.
        platform::forms::Replace_Color_With_Black(*bitmap, 0xFF00FF);
        picture->Start(nullptr, nullptr, std::move(bitmap));
    } catch (const platform::forms::EFile_Error&) {
        Note_Missing_File(game_path, "picture");
    }
    return picture;
}

}  // namespace engine::shell
