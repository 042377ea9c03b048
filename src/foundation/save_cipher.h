#pragma once
// The cipher of the save files. The integer, Boolean and string values of a save file pass through a
// keyed keystream; reals are written plain. The keystream depends on a start index 1..10, chosen at
// random for each file and written plain at its head, and on the count of keystream values drawn, so
// a file is readable only value by value in the order it was written.
//
// Each Byte, Word, DWord, Boolean and string value draws exactly one keystream value. The state lives
// in the writer or reader of the file (TSave_Writer, TSave_Reader), so two files never disturb each
// other. Changing the key material or the derivations below makes every existing save unreadable.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class TSave_Writer;
class TSave_Reader;

// The keystream state of one file.
class TSave_Cipher {
public:
    static constexpr int32_t Min_Start_Index = 1;
    static constexpr int32_t Max_Start_Index = 10;

    // Restarts the keystream; a start index outside 1..10 raises platform::ERead_Error.
    void Begin(int32_t start_index);
    bool Begun() const { return start_index_ != 0; }

    int32_t Cipher_Start_Index() const { return start_index_; }
    int32_t Cipher_Value_Counter() const { return value_counter_; }

private:
    friend uint32_t Cipher_Next_Value(TSave_Cipher& cipher);
    int32_t start_index_ = 0;  // 0 until begun
    int32_t value_counter_ = 0;
    // The counter's parts the keystream takes, kept up with it: mod 10, div 10 mod 11, mod 31,
    // and times 0x9E3779B9 (mod 2^32).
    uint32_t ones_ = 0, tens_ = 0, mod_31_ = 0, spread_ = 0;
};

// Starts the file: a random start index 1..10 written as a plain integer (tag 2 and one byte). Must
// be the first value of the file (std::logic_error otherwise). The second form takes a fixed index.
void Cipher_Begin_Write(TSave_Writer& writer);
void Cipher_Begin_Write(TSave_Writer& writer, int32_t start_index);

// Reads the start index from the head of the file; an index outside 1..10 is a read failure
// (platform::ERead_Error). Must be the first read of the file.
void Cipher_Begin_Read(TSave_Reader& reader);

// The next 32-bit keystream value; the counter advances by one.
uint32_t Cipher_Next_Value(TSave_Cipher& cipher);

// Stored text piece Index (1..11, else platform::ERange_Error).
std::string_view Cipher_Key_Piece(int32_t index);

// The key text for the next string; draws one keystream value.
std::string Cipher_String_Key(TSave_Cipher& cipher);

// Text XOR key, position by position; its own inverse. An empty key leaves the text as it is.
std::string Cipher_Transform_String(std::string_view text, std::string_view key);

// The key of one string: the start index's piece followed by a piece of the keystream's choosing,
// begun at a place of its choosing and read round. Read in place, so a string's key is never built.
struct TCipher_String_Key {
    std::string_view First, Second;
    size_t Turn = 0;  // the place in First + Second of the key's first character
    size_t Size() const { return First.size() + Second.size(); }
};

// The key of the next string; draws one keystream value.
TCipher_String_Key Cipher_Next_String_Key(TSave_Cipher& cipher);

// Text enciphered with Key (Cipher_Encode_String in two steps) into Out, room for Text's size,
// without a string of its own.
void Cipher_Encode_String_To(const TCipher_String_Key& key, std::string_view text, char* out);

// Each decoder is the operation of its encoder, applied at the same place of the keystream.
uint8_t Cipher_Encode_Byte(TSave_Cipher& cipher, uint8_t value);
uint8_t Cipher_Decode_Byte(TSave_Cipher& cipher, uint8_t value);
uint16_t Cipher_Encode_Word(TSave_Cipher& cipher, uint16_t value);
uint16_t Cipher_Decode_Word(TSave_Cipher& cipher, uint16_t value);
uint32_t Cipher_Encode_DWord(TSave_Cipher& cipher, uint32_t value);
uint32_t Cipher_Decode_DWord(TSave_Cipher& cipher, uint32_t value);
// Inverted when the keystream value is even, kept when it is odd.
bool Cipher_Encode_Boolean(TSave_Cipher& cipher, bool value);
bool Cipher_Decode_Boolean(TSave_Cipher& cipher, bool value);
std::string Cipher_Encode_String(TSave_Cipher& cipher, std::string_view text);
std::string Cipher_Decode_String(TSave_Cipher& cipher, std::string_view text);
