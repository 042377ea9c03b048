#pragma once
// The save value stream: every saved record of the game (space objects, object list, component
// table, campaign, character, options, high scores) is written and read field by field through the
// Io_ routines below, in the same order on both sides.
//
// Writing a file:
//     TSave_Writer writer = TSave_Writer::To_File(path);   // or TSave_Writer::In_Memory()
//     Cipher_Begin_Write(writer);                           // always the first value
//     Io_Write_String(writer, Save_Version_Current);
//     Io_Write_Word(writer, id); ...
//     writer.Close();                                       // only now is the file replaced
//
// Reading it back:
//     TSave_Reader reader = TSave_Reader::From_File(path);  // or TSave_Reader::From_Bytes(bytes)
//     Cipher_Begin_Read(reader);
//     Save_File_Version = Io_Read_String(reader);
//     if (Save_Version_At_Least("1.10")) field = Io_Read_Word(reader);
//
// Failures raise and leave the file's owner to report them and abandon the load:
//   platform::ERead_Error   a tag other than the one asked for or a malformed value ("Invalid
//                           property value"), a value past the end of the file ("Stream read error"),
//                           a bad cipher start index;
//   platform::EFile_Error   a file that cannot be opened, created or replaced;
//   platform::ERange_Error  a value outside the range of its routine, when written or read;
//   EList_Error             a list read past its list's capacity.
// A real read that is not finite (NaN, an infinity) is a read failure: no saved number is.
// What a reader refuses, a writer refuses first with ESave_Refused (a platform::ERange_Error that
// names the value, foundation/save_refusal.h): a real that is not finite, a number past its field.
// The save then stops and its file keeps what it held.
// All stream failures derive from platform::EStream_Error (platform/stream/stream_errors.h).
//
// Byte format (tags of platform/stream/value_stream.h):
//   Boolean  enciphered, tag 8 (False) or 9 (True)
//   String   enciphered, tag 6 (up to 255 bytes) or 12, then the bytes
//   Byte     enciphered 8 bits written as an integer 0..255 (tag 2 up to 127, tag 3 above)
//   Word     enciphered 16 bits written as an integer 0..65535 (tag 2, 3 or 4)
//   DWord    enciphered 32 bits written as a signed 32-bit integer (tag 2, 3 or 4)
//   Real     plain, tag 5 and the double widened to an 80-bit extended
//   Vector, matrix, colours: made of reals and bytes as said at their routines.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/save_cipher.h"
#include "foundation/save_refusal.h"
#include "foundation/save_version.h"
#include "platform/math/d3d_types.h"
#include "platform/stream/value_stream.h"

class TWordList;
class TbyteList;
class TLongintList;
class TDWordList;

// The call that reads a number, as a read watch is told it (below): each read routine takes its
// caller's, and routines that read for their callers pass theirs on. The column where the
// compiler gives one, else 0.
struct TRead_Site {
    const char* File = "";
    uint32_t Line = 0, Column = 0;

#if defined(__has_builtin) && __has_builtin(__builtin_COLUMN)
    static constexpr TRead_Site Here(const char* file = __builtin_FILE(), uint32_t line = __builtin_LINE(),
                                     uint32_t column = __builtin_COLUMN()) {
        return {file, line, column};
    }
#else
    static constexpr TRead_Site Here(const char* file = __builtin_FILE(), uint32_t line = __builtin_LINE()) {
        return {file, line, 0};
    }
#endif
};

// ---- the writer and the reader

// Writes one save file: owns the tagged value writer, the cipher state and, for a file, the file.
// Values gather in memory; Close writes them to "<file>.tmp" and renames that over the file, so a
// failed or abandoned save never touches the previous file.
class TSave_Writer {
public:
    static TSave_Writer In_Memory();
    // Creates "<file>.tmp" at once (platform::EFile_Error when it cannot). File is a real path
    // (platform::Resolve_Path of a game path), used as given.
    static TSave_Writer To_File(const std::string& file);

    TSave_Writer(TSave_Writer&&) noexcept;
    TSave_Writer& operator=(TSave_Writer&&) noexcept;
    ~TSave_Writer();  // without Close, removes the temporary file and leaves the old file as it was

    // Writes everything and replaces the file (platform::EFile_Error on failure). Nothing for a
    // writer in memory. Writing after Close is a std::logic_error.
    void Close();

    // Everything written so far.
    const std::string& Bytes() const { return values_.Bytes(); }

    // For the Io_ routines: the plain value writer (std::logic_error before Cipher_Begin_Write or
    // after Close) and the cipher state.
    platform::TValue_Writer& Values() {
        if (!cipher_.Begun() || closed_) Values_Refused();
        return values_;
    }
    TSave_Cipher& Cipher() { return cipher_; }

private:
    friend void Cipher_Begin_Write(TSave_Writer& writer, int32_t start_index);
    struct File_Target;
    TSave_Writer();
    [[noreturn]] void Values_Refused() const;

    platform::TValue_Writer values_;
    TSave_Cipher cipher_;
    std::unique_ptr<File_Target> file_;  // none in memory
    bool closed_ = false;
};

// Reads one save file: owns its bytes (the whole file, read at once), the tagged value reader and
// the cipher state.
class TSave_Reader {
public:
    // Reads the whole file (platform::EFile_Error when it cannot be opened or read). File is a real
    // path (platform::Resolve_Path of a game path).
    static TSave_Reader From_File(const std::string& file);
    static TSave_Reader From_Bytes(std::string bytes);

    bool At_End() const { return values_.At_End(); }
    // The file read; empty for bytes.
    const std::string& File() const { return file_; }

    // The numbers read while one lives are the elements of a list whose count was read before it
    // (as told to a read watch, below).
    class List_Elements {
    public:
        explicit List_Elements(TSave_Reader& reader) : reader_(reader) { ++reader_.list_depth_; }
        ~List_Elements() { --reader_.list_depth_; }
        List_Elements(const List_Elements&) = delete;
        List_Elements& operator=(const List_Elements&) = delete;

    private:
        TSave_Reader& reader_;
    };
    bool In_List() const { return list_depth_ > 0; }

    // For the Io_ routines: the plain value reader (std::logic_error before Cipher_Begin_Read) and
    // the cipher state.
    platform::TValue_Reader& Values() {
        if (!cipher_.Begun()) Values_Refused();
        return values_;
    }
    TSave_Cipher& Cipher() { return cipher_; }

private:
    friend void Cipher_Begin_Read(TSave_Reader& reader);
    explicit TSave_Reader(std::string bytes) : values_(std::move(bytes)) {}
    [[noreturn]] void Values_Refused() const;

    platform::TValue_Reader values_;
    TSave_Cipher cipher_;
    std::string file_;
    int32_t list_depth_ = 0;
};

// ---- watching the numbers read
// For tests that walk the numbers of a real save: while a watch is set, every Byte, Word, DWord
// and Real that any save reader reads (those of vectors, matrices, colours, timers, counts and
// lists included) is told to it once read, in order. Nothing in the game sets one.

enum class TSave_Number_Kind : uint8_t { Byte, Word, DWord, Real };

struct TSave_Number_Read {
    std::string_view file;  // the reader's file; empty for bytes
    size_t position = 0;    // where the value starts in the file
    TSave_Number_Kind kind = TSave_Number_Kind::Byte;
    double value = 0;       // as read; a DWord as its 32 bits, unsigned
    bool element = false;   // an element of a list or column
    TRead_Site where;       // the call that read it
};

class TSave_Read_Watch {
public:
    virtual void Number_Read(const TSave_Number_Read& read) = 0;

protected:
    ~TSave_Read_Watch() = default;
};

// Sets the watch for its lifetime, then puts back the one before.
class Scoped_Save_Read_Watch {
public:
    explicit Scoped_Save_Read_Watch(TSave_Read_Watch& watch) : previous_(current_) { current_ = &watch; }
    ~Scoped_Save_Read_Watch() { current_ = previous_; }
    Scoped_Save_Read_Watch(const Scoped_Save_Read_Watch&) = delete;
    Scoped_Save_Read_Watch& operator=(const Scoped_Save_Read_Watch&) = delete;

    // The watch in effect; nullptr while none is.
    static TSave_Read_Watch* Current() { return current_; }

private:
    static inline TSave_Read_Watch* current_ = nullptr;
    TSave_Read_Watch* previous_;
};

// The reads behind Io_Read_Byte .. Io_Read_Real: the plain one, and the one that also tells the
// watch. Only the second takes the place read and the caller's site.
namespace save_reads {
uint8_t Byte(TSave_Reader& reader);
uint8_t Byte_Watched(TSave_Reader& reader, TRead_Site where);
uint16_t Word(TSave_Reader& reader);
uint16_t Word_Watched(TSave_Reader& reader, TRead_Site where);
uint32_t DWord(TSave_Reader& reader);
uint32_t DWord_Watched(TSave_Reader& reader, TRead_Site where);
double Real(TSave_Reader& reader);
double Real_Watched(TSave_Reader& reader, TRead_Site where);
}  // namespace save_reads

// ---- single values

void Io_Write_Boolean(TSave_Writer& writer, bool value);
// Tag 8 or 9, else a read failure.
bool Io_Read_Boolean(TSave_Reader& reader);

// Text may view anything, the writer's own bytes (Values().View()) included.
void Io_Write_String(TSave_Writer& writer, std::string_view text);
std::string Io_Read_String(TSave_Reader& reader);

// 0..255, else ESave_Refused when written and platform::ERange_Error when the stored integer is read.
void Io_Write_Byte(TSave_Writer& writer, int64_t value);
inline uint8_t Io_Read_Byte(TSave_Reader& reader, TRead_Site where = TRead_Site::Here()) {
    if (Scoped_Save_Read_Watch::Current()) [[unlikely]] return save_reads::Byte_Watched(reader, where);
    return save_reads::Byte(reader);
}

// 0..65535, else ESave_Refused when written and platform::ERange_Error when the stored integer is read.
void Io_Write_Word(TSave_Writer& writer, int64_t value);
inline uint16_t Io_Read_Word(TSave_Reader& reader, TRead_Site where = TRead_Site::Here()) {
    if (Scoped_Save_Read_Watch::Current()) [[unlikely]] return save_reads::Word_Watched(reader, where);
    return save_reads::Word(reader);
}

// Any 32-bit value, given signed or unsigned (-1 and 0xFFFFFFFF are the same value); outside
// -2^31..2^32-1 ESave_Refused. Read back as the 32 bits: a signed field takes
// static_cast<int32_t> of it.
void Io_Write_DWord(TSave_Writer& writer, int64_t value);
inline uint32_t Io_Read_DWord(TSave_Reader& reader, TRead_Site where = TRead_Site::Here()) {
    if (Scoped_Save_Read_Watch::Current()) [[unlikely]] return save_reads::DWord_Watched(reader, where);
    return save_reads::DWord(reader);
}

// A timer or countdown in ms held to 0..Most (0 when Most is below 0), so that the steps counting
// it can neither overflow nor wait for ever; Io_Read_Timer reads it as a signed DWord.
int32_t Hold_Timer(int32_t ms, int64_t most);
int32_t Io_Read_Timer(TSave_Reader& reader, int64_t most, TRead_Site where = TRead_Site::Here());

// Plain, not enciphered. NaN or an infinity is refused when written (ESave_Refused). The read also
// takes an integer value; a value beyond the double range, NaN or an infinity is a read failure.
void Io_Write_Real(TSave_Writer& writer, double value);
inline double Io_Read_Real(TSave_Reader& reader, TRead_Site where = TRead_Site::Here()) {
    if (Scoped_Save_Read_Watch::Current()) [[unlikely]] return save_reads::Real_Watched(reader, where);
    return save_reads::Real(reader);
}

// Three reals: x, y, z. A value beyond the range of a single is a platform::ERange_Error when read
// (a single written is within it, or not finite and refused).
void Io_Write_Vector(TSave_Writer& writer, const TD3DVector& value);
TD3DVector Io_Read_Vector(TSave_Reader& reader, TRead_Site where = TRead_Site::Here());

// Sixteen reals, first row first (m[0][0], m[0][1], ... m[3][3]).
void Io_Write_Matrix(TSave_Writer& writer, const TD3DMatrix& value);
TD3DMatrix Io_Read_Matrix(TSave_Reader& reader, TRead_Site where = TRead_Site::Here());

// A window-system colour (red in the low byte) as three bytes red, green, blue; the top byte is not
// stored. A negative colour is refused (ESave_Refused). Read back as red + green x 256 + blue x 65536.
void Io_Write_Color(TSave_Writer& writer, int64_t colour);
int32_t Io_Read_Color(TSave_Reader& reader, TRead_Site where = TRead_Site::Here());

// A Direct3D colour (0xAARRGGBB) as three bytes red, green, blue; the alpha is not stored and reads
// back as 0.
void Io_Write_D3DColor(TSave_Writer& writer, TD3DColor colour);
TD3DColor Io_Read_D3DColor(TSave_Reader& reader, TRead_Site where = TRead_Site::Here());

// ---- lists
// A list is its count as a Word (more than 65535 entries is refused when written, ESave_Refused),
// then every element. Each routine returns true. A read fills a fresh list and hands it over only
// when every element was read, so a failed read leaves the list as it was.

bool Io_Write_String_List(TSave_Writer& writer, const std::vector<std::string>& list);
bool Io_Read_String_List(TSave_Reader& reader, std::vector<std::string>& list, TRead_Site where = TRead_Site::Here());

// The count (a Word) of the records that follow it. Every record takes at least one byte, so a
// count above the bytes left is a read failure ("Stream read error") before anything is made.
uint16_t Io_Read_Count(TSave_Reader& reader, TRead_Site where = TRead_Site::Here());

// Elements with Io_Write_Word / Io_Read_Word.
bool Io_Write_Word_List(TSave_Writer& writer, const TWordList& list);
bool Io_Read_Word_List(TSave_Reader& reader, TWordList& list, TRead_Site where = TRead_Site::Here());

// Elements with Io_Write_Byte / Io_Read_Byte.
bool Io_Write_Byte_List(TSave_Writer& writer, const TbyteList& list);
bool Io_Read_Byte_List(TSave_Reader& reader, TbyteList& list, TRead_Site where = TRead_Site::Here());

// Elements with Io_Write_DWord / Io_Read_DWord, signed.
bool Io_Write_Longint_List(TSave_Writer& writer, const TLongintList& list);
bool Io_Read_Longint_List(TSave_Reader& reader, TLongintList& list, TRead_Site where = TRead_Site::Here());

// Elements with Io_Write_DWord / Io_Read_DWord; an element of 2^31 or more is refused when written
// (ESave_Refused) and a platform::ERange_Error when read.
bool Io_Write_DWord_List(TSave_Writer& writer, const TDWordList& list);
bool Io_Read_DWord_List(TSave_Reader& reader, TDWordList& list, TRead_Site where = TRead_Site::Here());

// Dest := a copy of Source, element by element. No stream involved.
void Io_Copy_String_List(std::vector<std::string>& dest, const std::vector<std::string>& source);
void Io_Copy_Word_List(TWordList& dest, const TWordList& source);
void Io_Copy_Byte_List(TbyteList& dest, const TbyteList& source);
void Io_Copy_Longint_List(TLongintList& dest, const TLongintList& source);
void Io_Copy_DWord_List(TDWordList& dest, const TDWordList& source);
