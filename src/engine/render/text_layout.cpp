// The two text layouts: a word-wrapped block and a scrolled page of paragraphs. Words are taken
// up to and including the next blank, so each keeps its trailing blank when drawn and measured.

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/device/basic_surface.h"
#include "engine/render/fonts.h"
#include "platform/sys/text.h"
#include "platform/video/font.h"

namespace {

using platform::video::TFont;

int32_t Width_Of(TFont* font, std::string_view text) { return font ? font->Text_Width(text) : 0; }

// The page's text as if each line were joined as "  " + line + " ***BREAK*** ", read word by
// word without building it. A word may run from a line into the marker after it.
class TPage_Words {
public:
    static constexpr std::string_view Indent = "  ";
    static constexpr std::string_view Break_Marker = " ***BREAK*** ";

    explicit TPage_Words(const std::vector<std::string>& lines) : lines_(lines) {}

    // The next word in up to three pieces; false (and no pieces) when the text is used up.
    bool Next(std::array<std::string_view, 3>& pieces, size_t& count) {
        count = 0;
        if (segment_ >= 3 * lines_.size()) return false;
        while (segment_ < 3 * lines_.size()) {
            const std::string_view s = Segment(segment_);
            const size_t blank = s.find(' ', offset_);
            const size_t end = blank == std::string_view::npos ? s.size() : blank + 1;
            if (end > offset_ && count < pieces.size()) pieces[count++] = s.substr(offset_, end - offset_);
            if (blank != std::string_view::npos) {
                offset_ = end;
                if (offset_ >= s.size()) ++segment_, offset_ = 0;
                return true;
            }
            ++segment_, offset_ = 0;
        }
        return true;
    }

private:
    std::string_view Segment(size_t k) const {
        switch (k % 3) {
            case 0: return Indent;
            case 1: return lines_[k / 3];
            default: return Break_Marker;
        }
    }
    const std::vector<std::string>& lines_;
    size_t segment_ = 0, offset_ = 0;
};

// The pieces, trimmed as one text, equal Text.
bool Trimmed_Equals(const std::array<std::string_view, 3>& pieces, size_t count, std::string_view text) {
    char joined[64];
    size_t n = 0;
    for (size_t i = 0; i < count; ++i) {
        if (n + pieces[i].size() > sizeof joined) return false;
        std::memcpy(joined + n, pieces[i].data(), pieces[i].size());
        n += pieces[i].size();
    }
    return platform::Trim(std::string_view(joined, n)) == text;
}

}  // namespace

int32_t Draw_Text_Wrapped(TCanvas& canvas, int32_t x, int32_t y, int32_t width, int32_t height,
                          std::string_view text, int32_t line_height, bool measure_only) {
    TFont* font = Canvas_Font(canvas);
    const int64_t step = line_height > 0 ? line_height : Text_Height(canvas, text);
    const int64_t left = x, right = int64_t(x) + width, bottom = int64_t(y) + height;
    int64_t pen_x = x, pen_y = y;
    std::string_view rest = text;
    for (;;) {
        const std::string_view before = rest;
        const size_t blank = rest.find(' ');
        std::string_view word = blank == std::string_view::npos ? rest : rest.substr(0, blank + 1);
        rest.remove_prefix(word.size());
        int64_t word_width = Width_Of(font, word);
        // A word wider than the box is cut to what fits at the left margin; the rest of it goes
        // back in front of the text.
        auto cut = [&] {
            if (pen_x != left || word.empty() || word_width <= width) return;
            size_t kept = 0;
            int64_t kept_width = 0;
            while (kept_width + 8 < width && kept < word.size()) {
                const size_t from = kept;
                platform::Next_Code_Point(word, kept);
                kept_width += Width_Of(font, word.substr(from, kept - from));
            }
            word = word.substr(0, kept);
            word_width = kept_width;
            rest = before.substr(kept);
        };
        cut();
        if (pen_x + word_width > right || word.empty()) {
            pen_x = left;
            pen_y += step;
            cut();  // a wide word that moved to a new line is cut there rather than lost
        }
        if (pen_x + word_width <= right && pen_y - 4 <= bottom && !measure_only)
            Text_Out(canvas, int32_t(pen_x), int32_t(pen_y), word);
        pen_x += word_width;
        if (rest.empty() || pen_y > bottom) break;
    }
    return int32_t(std::clamp<int64_t>(pen_y - y, INT32_MIN, INT32_MAX));
}

bool Draw_Text_Page(TCanvas& canvas, int32_t x, int32_t y, int32_t width, int32_t height,
                    const std::vector<std::string>& lines, int32_t scroll) {
    if (lines.empty()) return true;
    TFont* font = Canvas_Font(canvas);
    const int64_t step = Text_Height(canvas, lines[0]);
    const int64_t left = x, right = int64_t(x) + width;
    const int64_t window_top = int64_t(y) + scroll, window_bottom = window_top + height;
    int64_t pen_x = x, pen_y = y;
    TPage_Words words(lines);
    std::array<std::string_view, 3> pieces;
    size_t count = 0;
    for (;;) {
        const bool more = words.Next(pieces, count);
        if (Trimmed_Equals(pieces, count, "***BREAK***")) {
            pen_y += 2 * step;
            pen_x = left;
        } else {
            int64_t word_width = 0;
            for (size_t i = 0; i < count; ++i) word_width += Width_Of(font, pieces[i]);
            if (pen_x + word_width > right) {
                pen_x = left;
                pen_y += step;
            }
            if (pen_x + word_width <= right && pen_y >= window_top && pen_y <= window_bottom) {
                int64_t piece_x = pen_x;
                for (size_t i = 0; i < count; ++i) {
                    Text_Out(canvas, int32_t(piece_x), int32_t(pen_y - scroll), pieces[i]);
                    piece_x += Width_Of(font, pieces[i]);
                }
            }
            pen_x += word_width;
        }
        if (!more) return true;
        if (pen_y > window_bottom) return false;
    }
}
