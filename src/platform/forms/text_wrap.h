#pragma once
// Word wrapping as the window library's text controls do it: a text cut into rows no wider than
// a width in a font, broken after a word where it can and inside a word only when the word alone
// is too wide. "\r\n", "\r" and "\n" start a new row; the blanks at a break are dropped.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::video {
class TFont;
}

namespace platform::forms {

// Appends Text's rows to Rows: at least one, empty for an empty text; a row holds at least one
// character however narrow Width is.
void Wrap_Text(platform::video::TFont& font, std::string_view text, int32_t width, std::vector<std::string>& rows);

}  // namespace platform::forms
