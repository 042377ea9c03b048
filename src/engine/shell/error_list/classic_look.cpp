/*
 * Draws the classic grey window controls into a TMemory_Surface, using rectangle fills and single
 * pixels. Edge is the building block. Each frame style is two nested one-pixel edges: the outer
 * ring, then one shrunk by a pixel. Buttons, the close box and arrows first fill with Face, then
 * draw their edges and glyph, shifting the glyph one pixel right and down while held. Functions
 * that set pixels through Put call Changed themselves for the region they touched.
 */
#include "engine/shell/error_list/classic_look.h"

#include <algorithm>

#include "platform/sys/text.h"
#include "platform/video/font.h"

namespace engine::shell::classic {

namespace {

void Fill(TMemory_Surface& s, const TRect& r, uint32_t rgb) { s.Fill_Rect(r, rgb); }

// Gives step i of n between two 0xRRGGBB colours, per channel; an n below 1 counts as 1. For
// example, a channel going from 0x0A to 0xA6 at i 50 of 100 gives 10 + 156*50/100 = 88.
uint32_t Blend(uint32_t a, uint32_t b, int32_t i, int32_t n) {
    auto channel = [&](int shift) {
        const int32_t from = int32_t((a >> shift) & 0xFF), to = int32_t((b >> shift) & 0xFF);
        return uint32_t(from + (to - from) * i / std::max(1, n)) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

// Sets one pixel inside the surface; the caller marks the region changed.
void Put(TMemory_Surface& s, int32_t x, int32_t y, uint32_t rgb) {
    // Pixels outside the surface are dropped, so glyphs near an edge are cut off rather than
    // wrapped.
    if (x >= 0 && y >= 0 && x < int32_t(s.Width()) && y < int32_t(s.Height())) s.Pixels()[size_t(y) * s.Width() + x] = rgb;
}

}  // namespace

// There is no clamping: a rectangle narrower than twice By comes out with left at or past right.
TRect Shrunk(const TRect& r, int32_t by) { return {r.left + by, r.top + by, r.right - by, r.bottom - by}; }

void Edge(TMemory_Surface& s, const TRect& r, uint32_t top_left, uint32_t bottom_right) {
    if (r.Empty()) return;
    // The top row stops one short of the right and the left column one short of the bottom. The
    // bottom and right sides are drawn afterwards in the second colour and take the corners.
    Fill(s, {r.left, r.top, r.right - 1, r.top + 1}, top_left);
    Fill(s, {r.left, r.top, r.left + 1, r.bottom - 1}, top_left);
    Fill(s, {r.left, r.bottom - 1, r.right, r.bottom}, bottom_right);
    Fill(s, {r.right - 1, r.top, r.right, r.bottom}, bottom_right);
}

void Window_Frame(TMemory_Surface& s, const TRect& r) {
    Edge(s, r, Face, Dark_Shadow);
    // Outer ring face over dark shadow, inner ring highlight over shadow; Raised and Sunken vary
    // the same pattern.
    Edge(s, Shrunk(r, 1), Highlight, Shadow);
}

void Raised(TMemory_Surface& s, const TRect& r) {
    Edge(s, r, Highlight, Dark_Shadow);
    Edge(s, Shrunk(r, 1), Face, Shadow);
}

void Sunken(TMemory_Surface& s, const TRect& r) {
    Edge(s, r, Shadow, Highlight);
    Edge(s, Shrunk(r, 1), Dark_Shadow, Face);
}

void Focus_Rect(TMemory_Surface& s, const TRect& r) {
    if (r.Empty()) return;
    // Sets every other pixel from the corner. A width of 5 gives dots at 0, 2 and 4 on both the
    // top and bottom rows.
    for (int32_t x = r.left; x < r.right; x += 2) Put(s, x, r.top, Text), Put(s, x, r.bottom - 1, Text);
    for (int32_t y = r.top; y < r.bottom; y += 2) Put(s, r.left, y, Text), Put(s, r.right - 1, y, Text);
    s.Changed(r);
}

void Caption_Bar(TMemory_Surface& s, const TRect& r, platform::video::TFont* font, std::string_view caption) {
    for (int32_t x = r.left; x < r.right; ++x)
        Fill(s, {x, r.top, x + 1, r.bottom}, Blend(Caption_Left, Caption_Right, x - r.left, r.Width()));
    if (font) s.Text_Out(r.left + 3, r.top + (r.Height() - font->Height()) / 2, caption, *font, Caption_Text);
}

std::string Strip_Access_Key(std::string_view caption, size_t& key) {
    std::string text;
    key = std::string::npos;
    for (size_t i = 0; i < caption.size(); ++i) {
        // An "&" followed by a character is dropped and that character kept, so "&&" yields one
        // "&". Only the first real key is recorded, and a trailing "&" stays as text. For example,
        // "Save && &Close" gives "Save & Close" with key 7.
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i;
            if (caption[i] != '&' && key == std::string::npos) key = text.size();
        }
        text += caption[i];
    }
    return text;
}

void Push_Button(TMemory_Surface& s, const TRect& r, platform::video::TFont* font, std::string_view caption,
                 bool down, bool focused) {
    Fill(s, r, Face);
    TRect body = r;
    // A focused button gets a black outer ring, and its bevel is drawn one pixel inside it.
    if (focused) {
        Edge(s, r, Text, Text);
        body = Shrunk(r, 1);
    }
    // A held button shows a flat shadow ring instead of the bevel.
    if (down) Edge(s, body, Shadow, Shadow);
    else Raised(s, body);
    if (focused) Focus_Rect(s, Shrunk(r, 4));
    if (!font) return;
    size_t key = 0;
    const std::string text = Strip_Access_Key(caption, key);
    const int32_t shift = down ? 1 : 0;
    const int32_t x = r.left + (r.Width() - font->Text_Width(text)) / 2 + shift;
    const int32_t y = r.top + (r.Height() - font->Height()) / 2 + shift;
    s.Text_Out(x, y, text, *font, Text);
    if (key == std::string::npos) return;
    // The underline spans the whole code point at Key. Its ends are the widths of the text before
    // Key and through Next; it sits two pixels above the bottom of the line.
    size_t next = key;
    platform::Next_Code_Point(text, next);
    const int32_t from = x + font->Text_Width(std::string_view(text).substr(0, key));
    const int32_t to = x + font->Text_Width(std::string_view(text).substr(0, next));
    const int32_t under = y + font->Height() - 2;
    Fill(s, {from, under, to, under + 1}, Text);
}

void Close_Box(TMemory_Surface& s, const TRect& r, bool down) {
    Fill(s, r, Face);
    if (down) Sunken(s, r);
    else Raised(s, r);
    // The cross: two diagonals two pixels thick, 8 x 7 in the middle.
    const int32_t shift = down ? 1 : 0;
    // Each of the 7 rows sets two neighbouring pixels on each diagonal, giving an 8 x 7 cross; row
    // 0 lights x0, x0+1, x0+6 and x0+7.
    const int32_t x0 = r.left + (r.Width() - 8) / 2 + shift, y0 = r.top + (r.Height() - 7) / 2 + shift;
    for (int32_t i = 0; i < 7; ++i) {
        Put(s, x0 + i, y0 + i, Text), Put(s, x0 + i + 1, y0 + i, Text);
        Put(s, x0 + 6 - i, y0 + i, Text), Put(s, x0 + 7 - i, y0 + i, Text);
    }
    s.Changed(r);
}

void Arrow_Button(TMemory_Surface& s, const TRect& r, bool up, bool down, bool enabled) {
    Fill(s, r, Face);
    if (down) Edge(s, r, Shadow, Shadow);
    else Raised(s, r);
    // A triangle seven pixels wide and four high; a disabled one grey on a white shadow.
    const int32_t shift = down ? 1 : 0;
    // cx is one pixel left of centre. Each row spans cx-half to cx+half, so the widest row is 7
    // pixels; for an up arrow, row 0 is the single-pixel tip.
    const int32_t cx = r.left + r.Width() / 2 - 1 + shift, top = r.top + (r.Height() - 4) / 2 + shift;
    auto triangle = [&](int32_t dx, int32_t dy, uint32_t rgb) {
        for (int32_t row = 0; row < 4; ++row) {
            const int32_t half = up ? row : 3 - row;
            Fill(s, {cx - half + dx, top + row + dy, cx + half + 1 + dx, top + row + 1 + dy}, rgb);
        }
    };
    // A disabled arrow is drawn first in highlight, one pixel down and right, then in shadow over
    // it.
    if (!enabled) triangle(1, 1, Highlight);
    triangle(0, 0, enabled ? Text : Shadow);
}

void Track(TMemory_Surface& s, const TRect& r) {
    // Clipping first means Changed gets only the visible part; the parity of x + y alternates the
    // two colours into a checkerboard.
    const TRect c = platform::video::Clip_Rect(r, s.Width(), s.Height());
    for (int32_t y = c.top; y < c.bottom; ++y)
        for (int32_t x = c.left; x < c.right; ++x) Put(s, x, y, (x + y) % 2 ? Highlight : Face);
    s.Changed(c);
}

}  // namespace engine::shell::classic
