/*
 * Hands out the tokens of X-file text one at a time. Next skips blanks, separators and comments,
 * then reads a brace, a quoted string, a GUID in angle brackets, or a word that runs up to the
 * next delimiter. Peek runs Next and then restores the position and line. Token texts are views
 * into the caller's text, so that text must outlive them. The line count grows with every newline
 * consumed, including newlines inside strings.
 */
#include "platform/xfile/x_tokenizer.h"

namespace xfile {

namespace {

// Every byte up to the space character counts as blank. The unsigned cast keeps bytes at 0x80 and
// above from comparing as negative and being taken for blanks.
bool Is_Blank(char c) { return static_cast<unsigned char>(c) <= ' ' || c == ',' || c == ';'; }

// Because of this test, "1.0;2.0" is read as two words and "abc//x" ends its word before the
// comment.
bool Ends_Word(std::string_view text, size_t pos) {
    char c = text[pos];
    if (Is_Blank(c) || c == '{' || c == '}' || c == '"' || c == '<' || c == '#') return true;
    return c == '/' && pos + 1 < text.size() && text[pos + 1] == '/';
}

}  // namespace

// A start past the end is clamped, so Remaining never wraps below zero.
TX_Tokenizer::TX_Tokenizer(std::string_view text, size_t start, int line)
    : text_(text), pos_(start < text.size() ? start : text.size()), line_(line) {}

void TX_Tokenizer::Skip_Blanks() {
    while (pos_ < text_.size()) {
        char c = text_[pos_];
        if (c == '\n') {
            ++line_;
            ++pos_;
        } else if (Is_Blank(c)) {
            ++pos_;
        } else if (c == '#' || (c == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '/')) {
            while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
        } else {
            return;
        }
    }
}

TX_Token TX_Tokenizer::Next() {
    Skip_Blanks();
    TX_Token token;
    token.Line = line_;
    // At the end of the text the token keeps Kind End with empty text.
    if (pos_ >= text_.size()) return token;

    char c = text_[pos_];
    if (c == '{' || c == '}') {
        token.Kind = c == '{' ? TX_Token_Kind::Open : TX_Token_Kind::Close;
        token.Text = text_.substr(pos_, 1);
        ++pos_;
        return token;
    }
    if (c == '"' || c == '<') {
        char close = c == '"' ? '"' : '>';
        size_t end = text_.find(close, pos_ + 1);
        if (end == std::string_view::npos) {
            token.Kind = TX_Token_Kind::Bad;
            token.Text = c == '"' ? "unterminated string" : "unterminated GUID";
            // Jumping to the end makes every later call return End, so a reader looping on tokens
            // always stops.
            pos_ = text_.size();
            return token;
        }
        token.Kind = c == '"' ? TX_Token_Kind::String : TX_Token_Kind::Guid;
        token.Text = text_.substr(pos_ + 1, end - pos_ - 1);
        for (char t : token.Text)
            if (t == '\n') ++line_;
        pos_ = end + 1;
        return token;
    }
    size_t start = pos_;
    // At least one character is taken before testing for a delimiter, so a lone '/' or '>' still
    // makes progress.
    ++pos_;
    while (pos_ < text_.size() && !Ends_Word(text_, pos_)) ++pos_;
    token.Kind = TX_Token_Kind::Word;
    token.Text = text_.substr(start, pos_ - start);
    return token;
}

TX_Token TX_Tokenizer::Peek() {
    size_t pos = pos_;
    int line = line_;
    TX_Token token = Next();
    pos_ = pos;
    line_ = line;
    return token;
}

}  // namespace xfile
