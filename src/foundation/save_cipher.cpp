/*
 * Enciphers and deciphers the values of a save file by XOR with a stream of key values. A
 * TSave_Cipher starts from an index that is written unciphered as the file's first value. After
 * that, every encode or decode call draws the next 32-bit value from Cipher_Next_Value, which
 * mixes two entries of the key table. Numbers are XORed with that value, booleans flip on an even
 * value, and strings are XORed with a rotated pair of key phrases. Because XOR undoes itself,
 * decoding is the same as encoding, provided the reader and writer draw values in the same order
 * and number.
 */
#include "foundation/save_cipher.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>

#include "foundation/save_stream.h"
#include "platform/stream/stream_errors.h"
#include "platform/sys/checked.h"
#include "platform/sys/random.h"

namespace {

// Key material. Never change a character or a number: every save file depends on them.
constexpr std::array<std::string_view, 11> Key_Pieces = {
    "Drift past the amber reef where beacons hum",
    "Nine lanterns burn above the quarry of Ost",
    "Cold iron, warm ash: the pilot counts gates",
    "A heron of glass circles the harbour, twice",
    "Salt on the hull, frost on the lens, a song",
    "Under twin moons the ledger of debts thins",
    "Quartz kites tangle in a drowsy freighter's wake",
    "Every third buoy lies; trust the red lamp",
    "Marrow, copper, brine: 41 crates for Kessa",
    "The cartographer sleeps; the comet redraws",
    "Hollow bells ring when a stranger docks at dusk",
};

constexpr uint32_t Key_Table[11][10] = {
    {0xA889D85F, 0x7D230AB1, 0x579FE45B, 0xF1A84832, 0x814BF1AE, 0x7D6CA213, 0x0EF0776E, 0x14056218, 0x644ADED2, 0x1D6A7030},
    {0x2CAC965A, 0x72310B5A, 0x327A369C, 0x986E5817, 0xFDC29181, 0xD8C1FFC7, 0xA764D602, 0x1705F5C1, 0xFDA22ADC, 0x6201AC24},
    {0x58171EF9, 0x44E45A43, 0x911A0DAA, 0xC76A88D4, 0xE4C24F1B, 0x9DEF8FC4, 0xD389C05D, 0x00D079B7, 0x031B1F20, 0x09C462EE},
    {0xFF615D8A, 0x5F907751, 0x82122272, 0xC1A5955D, 0x573B73C7, 0x5024BB0D, 0x9E183640, 0x93D5F794, 0x80987B60, 0x73549EA5},
    {0x3BAC0E29, 0x6BB33C5A, 0xCB01DD25, 0xE5CB596A, 0xFFBA697D, 0x53116EB2, 0x6070B35C, 0x36EBFE19, 0xD225578D, 0xC1217B4A},
    {0xC89BF99C, 0x7CCDC698, 0x907681A7, 0xF4D8BC15, 0x2592BDCD, 0xBEEC32D3, 0x013CD997, 0x40B11F93, 0xC2BA2169, 0x12EA4380},
    {0x323C049B, 0x98430596, 0x9742B090, 0x5B01DEF8, 0xAE293D8C, 0x968176C5, 0x62D1A6F9, 0x12B613DD, 0x0C3C5A7F, 0x0B6E5434},
    {0x89BE95C4, 0x2EA8BFAE, 0x206DA246, 0x82A141BA, 0xEFC4162C, 0x8AAC9B44, 0x0D7B30A3, 0x6FF69F8C, 0x9A953ECA, 0x622EBFCF},
    {0x93FF58E3, 0xB86CD55B, 0xA0CA1B4C, 0x9C69171C, 0x6DE0BE1A, 0xDDEBC0FF, 0xB7B35246, 0xC6C52B94, 0x81E37CE4, 0x3EC1A420},
    {0x90ECC57C, 0x0655F13E, 0x2EC917AB, 0x5A34A1B4, 0x8882E8E6, 0x0315040B, 0xCED72493, 0x31C55C56, 0x780A5798, 0x7289C920},
    {0xEAA00CF8, 0x86CE3A9E, 0x3562D071, 0xFB6788B6, 0xD1B13107, 0x7820C8D0, 0x8A46E0A1, 0x34342183, 0x79AD9AE7, 0x787B6DA8},
};

// Checked at compile time: each phrase is 40 to 48 printable ASCII characters, so a string key is
// 80 to 96 long, never empty, and Turn's modulus is always defined.
consteval bool Pieces_Are_Printable() {
    for (auto piece : Key_Pieces) {
        if (piece.size() < 40 || piece.size() > 48) return false;
        for (char c : piece)
            if (c < 32 || c > 126) return false;
    }
    return true;
}
static_assert(Pieces_Are_Printable());

// The 32-bit finaliser of MurmurHash3: every input bit reaches every output bit.
constexpr uint32_t Mix(uint32_t x) {
    x ^= x >> 16;
    x *= 0x85EBCA6Bu;
    x ^= x >> 13;
    x *= 0xC2B2AE35u;
    x ^= x >> 16;
    return x;
}

}  // namespace

// Resets the counter and its step-kept parts to value 0, so the same start index replays the same
// stream. An index out of range, such as one read from a damaged file, throws a read error.
void TSave_Cipher::Begin(int32_t start_index) {
    if (start_index < Min_Start_Index || start_index > Max_Start_Index)
        throw platform::ERead_Error("Invalid property value");
    start_index_ = start_index;
    value_counter_ = 0;
    ones_ = tens_ = mod_31_ = spread_ = 0;
}

// Value N of start S: Mix(T[S][N mod 10] ^ rotl(T[(S + N div 10) mod 11][(7N + S) mod 10], N mod 31 + 1)
// ^ N * 0x9E3779B9 ^ S << 24), T the key table. The parts of N are kept up step by step.
uint32_t Cipher_Next_Value(TSave_Cipher& cipher) {
    if (!cipher.Begun()) throw std::logic_error("save cipher used before it was begun");
    const auto s = static_cast<uint32_t>(cipher.start_index_);
    // This is the row (S + N div 10) mod 11 without a division: for S and tens_ below 11 the sum
    // is below 22, so one subtraction wraps it. For example, S 9 and tens 3 give 12, which is row
    // 1.
    const uint32_t row = s + cipher.tens_ < 11 ? s + cipher.tens_ : s + cipher.tens_ - 11;
    const uint32_t a = Key_Table[s][cipher.ones_];
    // Column (7 * ones + S) mod 10: ones 4 and S 9 give 37, so column 7.
    const uint32_t b = Key_Table[row][(cipher.ones_ * 7 + s) % 10];
    const uint32_t value =
        Mix(a ^ std::rotl(b, static_cast<int>(cipher.mod_31_ + 1)) ^ cipher.spread_ ^ (s << 24));
    // Counts the values drawn. The step-kept parts below follow it: ones_ is N mod 10, tens_ is (N
    // div 10) mod 11, and mod_31_ is N mod 31.
    cipher.value_counter_ = platform::Checked_Add(cipher.value_counter_, int32_t{1});
    if (++cipher.ones_ == 10) {
        cipher.ones_ = 0;
        if (++cipher.tens_ == 11) cipher.tens_ = 0;
    }
    if (++cipher.mod_31_ == 31) cipher.mod_31_ = 0;
    // Unsigned addition wraps, which keeps spread_ equal to N * 0x9E3779B9 mod 2^32.
    cipher.spread_ += 0x9E3779B9u;
    return value;
}

std::string_view Cipher_Key_Piece(int32_t index) {
    // The index is 1-based: 1 gives the first phrase.
    platform::Check_Index_1(index, Key_Pieces.size());
    return Key_Pieces[static_cast<size_t>(index - 1)];
}

namespace {

// Character I of the text XOR key character I mod the key's length XOR 0x35 times the number of
// whole keys before it, into Out.
template <typename Key_At>
void Transform_To(std::string_view text, size_t key_size, Key_At key_at, char* out) {
    // An empty key passes the text through unchanged; otherwise the loop below could never
    // complete a whole key.
    if (key_size == 0) {
        std::copy(text.begin(), text.end(), out);
        return;
    }
    uint8_t round = 0;
    // Each full pass over the key adds 0x35 to Round, wrapping within a byte. With a 3-character
    // key, characters 0 to 2 use 0, characters 3 to 5 use 0x35, and character 6 uses 0x6A.
    for (size_t i = 0, k = 0; i < text.size(); ++i) {
        out[i] = static_cast<char>(static_cast<uint8_t>(text[i]) ^ static_cast<uint8_t>(key_at(k)) ^ round);
        if (++k == key_size) {
            k = 0;
            round = static_cast<uint8_t>(round + 0x35);
        }
    }
}

template <typename Key_At>
std::string Transform(std::string_view text, size_t key_size, Key_At key_at) {
    // Out is sized first so that Transform_To can write into it in place.
    std::string out(text.size(), '\0');
    Transform_To(text, key_size, key_at, out.data());
    return out;
}

// The string key's character K, read round from its turn.
auto Key_At(const TCipher_String_Key& key) {
    // Key is captured by reference, so the returned function must only be used while Key lives.
    // Example: First 43 long, Second 45, Turn 50, k 40: place 90 wraps to 2, which is First[2].
    return [&key, size = key.Size(), first = key.First.size()](size_t k) {
        size_t place = key.Turn + k;  // Turn and K are below Size
        if (place >= size) place -= size;
        return place < first ? key.First[place] : key.Second[place - first];
    };
}

}  // namespace

TCipher_String_Key Cipher_Next_String_Key(TSave_Cipher& cipher) {
    const uint32_t value = Cipher_Next_Value(cipher);
    TCipher_String_Key key{Cipher_Key_Piece(cipher.Cipher_Start_Index()),
                           Cipher_Key_Piece(static_cast<int32_t>(value % 11) + 1)};
    // Turn is (value >> 8) mod Size, so the key begins Turn characters into First + Second.
    key.Turn = (value >> 8) % key.Size();
    return key;
}

std::string Cipher_String_Key(TSave_Cipher& cipher) {
    const TCipher_String_Key key = Cipher_Next_String_Key(cipher);
    std::string text(key.First);
    text += key.Second;
    // Rotating left by Turn puts at index k the character Key_At gives for k.
    // Cipher_Transform_String with this text therefore matches Cipher_Encode_String for the same
    // draw.
    std::rotate(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(key.Turn), text.end());
    return text;
}

std::string Cipher_Transform_String(std::string_view text, std::string_view key) {
    // Applying it twice with the same key restores the text.
    return Transform(text, key.size(), [key](size_t k) { return key[k]; });
}

uint8_t Cipher_Encode_Byte(TSave_Cipher& cipher, uint8_t value) {
    // Every width draws one whole value and uses only its low bits, so a byte and a dword each
    // advance the stream by exactly one.
    return static_cast<uint8_t>(value ^ (Cipher_Next_Value(cipher) & 0xFF));
}
// XOR is its own inverse, so decoding repeats encoding with the next value.
uint8_t Cipher_Decode_Byte(TSave_Cipher& cipher, uint8_t value) { return Cipher_Encode_Byte(cipher, value); }

uint16_t Cipher_Encode_Word(TSave_Cipher& cipher, uint16_t value) {
    return static_cast<uint16_t>(value ^ (Cipher_Next_Value(cipher) & 0xFFFF));
}
uint16_t Cipher_Decode_Word(TSave_Cipher& cipher, uint16_t value) { return Cipher_Encode_Word(cipher, value); }

uint32_t Cipher_Encode_DWord(TSave_Cipher& cipher, uint32_t value) { return value ^ Cipher_Next_Value(cipher); }
uint32_t Cipher_Decode_DWord(TSave_Cipher& cipher, uint32_t value) { return Cipher_Encode_DWord(cipher, value); }

bool Cipher_Encode_Boolean(TSave_Cipher& cipher, bool value) {
    // An even value flips the boolean and an odd one keeps it; flipping twice restores it.
    return (Cipher_Next_Value(cipher) % 2 == 0) ? !value : value;
}
bool Cipher_Decode_Boolean(TSave_Cipher& cipher, bool value) { return Cipher_Encode_Boolean(cipher, value); }

std::string Cipher_Encode_String(TSave_Cipher& cipher, std::string_view text) {
    const TCipher_String_Key key = Cipher_Next_String_Key(cipher);
    return Transform(text, key.Size(), Key_At(key));
}

// The caller draws the key beforehand. Out needs room for text.size() characters and gets no
// terminator.
void Cipher_Encode_String_To(const TCipher_String_Key& key, std::string_view text, char* out) {
    Transform_To(text, key.Size(), Key_At(key), out);
}
std::string Cipher_Decode_String(TSave_Cipher& cipher, std::string_view text) {
    // Draws a fresh key just as encoding did, so strings must be decoded in the order they were
    // written.
    return Cipher_Encode_String(cipher, text);
}

// Random(10) + 1 picks the start index.
void Cipher_Begin_Write(TSave_Writer& writer) { Cipher_Begin_Write(writer, platform::Random(10) + 1); }

void Cipher_Begin_Write(TSave_Writer& writer, int32_t start_index) {
    // The start must be the file's first value, written before any other value and before closing,
    // because the reader takes it from position 0.
    if (writer.values_.Size() != 0 || writer.closed_)
        throw std::logic_error("the cipher start must be the first value of a save file");
    if (start_index < TSave_Cipher::Min_Start_Index || start_index > TSave_Cipher::Max_Start_Index)
        throw platform::ERange_Error();
    // The index is written before Begin is called, so the start index itself is stored unciphered.
    writer.values_.Write_Integer(start_index);
    writer.cipher_.Begin(start_index);
}

void Cipher_Begin_Read(TSave_Reader& reader) {
    if (reader.values_.Position() != 0) throw std::logic_error("the cipher start must be the first read of a save file");
    // Begin checks the index it reads and throws a read error if the index is out of range.
    reader.cipher_.Begin(reader.values_.Read_Integer());
}
