#pragma once
// Splits the body of an X text file into tokens. The separators ',' and ';' and the comments
// ("//" and "#" to the end of the line) are skipped: the readers know from the templates how many
// values come next, so the separators carry nothing they need.

#include <cstddef>
#include <string_view>

namespace xfile {

enum class TX_Token_Kind { End, Open, Close, Word, String, Guid, Bad };

struct TX_Token {
    TX_Token_Kind Kind = TX_Token_Kind::End;
    std::string_view Text;  // the word, the string without its quotes, the GUID without < >
    int Line = 0;
};

class TX_Tokenizer {
public:
    TX_Tokenizer(std::string_view text, size_t start, int line);

    TX_Token Next();
    TX_Token Peek();
    // Bytes not yet read: a bound on how many values can still follow.
    size_t Remaining() const { return text_.size() - pos_; }
    int Line() const { return line_; }

private:
    void Skip_Blanks();

    std::string_view text_;
    size_t pos_;
    int line_;
};

}  // namespace xfile
