#include "engine/shell/launcher/form_canvas.h"

#include "foundation/game_singletons.h"
#include "foundation/path_settings.h"
#include "platform/forms/bitmap.h"
#include "platform/sys/paths.h"

namespace engine::shell {

namespace {

struct TFont_Type {
    const char* file;
    int point_size;
    bool bold;
    uint32_t color;
};

// Faces, sizes, styles and colours of the font types 1..13 (type 12 is italic: drawn upright).
constexpr TFont_Type Font_Types[TForm_Fonts::Type_Count + 1] = {
    {nullptr, 0, false, 0},
    {"GameSans.ttf", 12, true, 0xFFFFFF},    {"GameDisplay.ttf", 12, false, 0xFFFFFF},
    {"GameDisplay.ttf", 12, false, 0xFFFFFF}, {"GameSans.ttf", 8, true, 0xFFFFFF},
    {"GameSans.ttf", 12, true, 0xFFFFFF},    {"GameSans.ttf", 8, false, 0xFFFFFF},
    {"GameSans.ttf", 8, true, 0xFFFFFF},     {"GameDisplay.ttf", 16, false, 0xFFFFFF},
    {"GameSans.ttf", 10, false, 0xFFFFFF},   {"GameSans.ttf", 12, true, 0xC0C0C0},
    {"GameSans.ttf", 8, false, 0xFFFFFF},    {"GameSans.ttf", 8, false, 0xFFFFFF},
    {"GameDisplay.ttf", 20, false, 0xFFFFFF},
};

bool Valid_Type(int32_t type) { return type >= 1 && type <= TForm_Fonts::Type_Count; }

}  // namespace

TForm_Fonts::TForm_Fonts() = default;
TForm_Fonts::~TForm_Fonts() = default;

platform::video::TFont* TForm_Fonts::Font(int32_t type) {
    if (!Valid_Type(type)) return nullptr;
    const auto i = size_t(type);
    if (!tried_[i]) {
        tried_[i] = true;
        const TFont_Type& t = Font_Types[i];
        const std::string game_path = Path_Settings ? Path_Settings->Get_Font_File(t.file) : std::string(t.file);
        fonts_[i] = platform::video::TFont::Open(platform::Resolve_Path(game_path), t.point_size, t.bold);
    }
    return fonts_[i].get();
}

uint32_t TForm_Fonts::Color(int32_t type) { return Valid_Type(type) ? Font_Types[size_t(type)].color : 0; }

TForm_Canvas::TForm_Canvas(platform::video::TMemory_Surface& picture, TForm_Fonts& fonts) : fonts_(fonts) {
    surface_.Start(nullptr, &picture);
}

void TForm_Canvas::Set_Font_Type(int32_t type) {
    if (!Valid_Type(type)) return;
    font_ = fonts_.Font(type);
    color_ = TForm_Fonts::Color(type);
}

int32_t TForm_Canvas::Text_Width(const std::string& text) { return font_ ? font_->Text_Width(text) : 0; }

int32_t TForm_Canvas::Text_Height(const std::string&) { return font_ ? font_->Height() : 0; }

void TForm_Canvas::Text_Out(int32_t x, int32_t y, const std::string& text) {
    if (font_) surface_.TextOut(x, y, text, *font_, color_);
}

void TForm_Canvas::Copy_Rect(int32_t x, int32_t y, engine::device::TWDirectDrawBasicSurface& source,
                             const TRect& source_rect) {
    // A picture smaller than asked for gives what it has.
    const TRect r = platform::video::Clip_Rect(source_rect, uint32_t(source.Width()), uint32_t(source.Height()));
    if (r.Empty()) return;
    surface_.DrawRect(x + r.left - source_rect.left, y + r.top - source_rect.top, r, source);
}

void TForm_Canvas::Fill(const TRect& rect, uint32_t rgb) { surface_.FillRect(rect, surface_.ColorToPixel(rgb)); }

void TForm_Canvas::Draw_Button(const TRect& rect, engine::device::TWDirectDrawBasicSurface& sheet, int32_t sheet_x,
                               int32_t state, const std::string& caption) {
    const int32_t w = rect.Width(), h = rect.Height();
    Copy_Rect(rect.left, rect.top, sheet, {sheet_x, state * h, sheet_x + w, state * h + h});
    if (caption.empty()) return;
    Set_Font_Type(3);
    const int32_t shift = state == 2 ? 2 : 0;
    const int32_t x = rect.left + w / 2 - Text_Width(caption) / 2 + 1 + shift;
    const int32_t y = rect.top + h / 2 - Text_Height(caption) / 2 + 1 + shift;
    Text_Out(x, y, caption);
    const uint32_t color = color_;
    Set_Font_Color(0);
    Text_Out(x - 1, y - 1, caption);
    Set_Font_Color(color);
}

std::unique_ptr<engine::device::TWDirectDrawBasicSurface> Load_Launcher_Picture(const std::string& game_path) {
    auto bitmap = platform::forms::Load_Bitmap(game_path);
    platform::forms::Replace_Color_With_Black(*bitmap, 0xFF00FF);
    auto picture = std::make_unique<engine::device::TWDirectDrawBasicSurface>();
    picture->Start(nullptr, nullptr, std::move(bitmap));
    return picture;
}

}  // namespace engine::shell
