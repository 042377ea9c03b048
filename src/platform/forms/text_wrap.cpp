/*
 * Wrap_Text splits the text at line ends and hands each paragraph to Wrap_Paragraph.
 * Wrap_Paragraph adds up glyph advances from the start of a row until the width is exceeded, then
 * cuts after the last whole word, or at the overflowing character when no word ended.
 */
#include "platform/forms/text_wrap.h"

#include "platform/sys/text.h"
#include "platform/video/font.h"

namespace platform::forms {

namespace {

using platform::video::TFont;

// A code point the font has no glyph for counts as zero width.
int32_t Advance_Of(TFont& font, uint32_t code_point) {
    const auto* glyph = font.Glyph(code_point);
    return glyph ? glyph->advance : 0;
}

void Wrap_Paragraph(TFont& font, std::string_view text, int32_t width, std::vector<std::string>& rows) {
    if (text.empty()) {
        rows.emplace_back();
        return;
    }
    size_t start = 0;
    while (start < text.size()) {
        int32_t used = 0;
        size_t i = start;
        size_t word_end = std::string_view::npos;  // where the last blank run after a word begins
        bool fits = true;
        while (i < text.size()) {
            // Records each blank that directly follows a non-blank, so word_end marks the end of
            // the latest whole word.
            if (text[i] == ' ' && i > start && text[i - 1] != ' ') word_end = i;
            size_t next = i;
            used += Advance_Of(font, platform::Next_Code_Point(text, next));
            // The check i > start makes the first character always fit, however narrow the width.
            if (used > width && i > start) {
                fits = false;
                break;
            }
            i = next;
        }
        if (fits) {
            rows.emplace_back(text.substr(start));
            return;
        }
        // With no word end, such as one long word, the row is cut at the character that
        // overflowed.
        const size_t end = word_end != std::string_view::npos ? word_end : i;
        rows.emplace_back(text.substr(start, end - start));
        start = end;
        // Blanks are skipped only after a word break; a cut inside a word keeps every character.
        if (word_end != std::string_view::npos)
            while (start < text.size() && text[start] == ' ') ++start;
    }
}

}  // namespace

void Wrap_Text(TFont& font, std::string_view text, int32_t width, std::vector<std::string>& rows) {
    size_t from = 0;
    for (;;) {
        const size_t end = text.find_first_of("\r\n", from);
        Wrap_Paragraph(font, text.substr(from, end == std::string_view::npos ? end : end - from), width, rows);
        if (end == std::string_view::npos) return;
        // "\r\n" counts as one break. For example, "a\r\nb" gives rows "a" and "b", while "a\n\nb"
        // gives "a", "" and "b".
        from = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
}

}  // namespace platform::forms
