#include "foundation/save_stream.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <stdexcept>

#include "platform/stream/stream_errors.h"
#include "platform/sys/checked.h"
#include "platform/sys/errors.h"
#include "platform/sys/safe_files.h"

// ---- the writer

struct TSave_Writer::File_Target {
    std::string file;
    std::string temporary;
    std::FILE* handle = nullptr;

    ~File_Target() {
        if (handle) {
            std::fclose(handle);
            std::remove(temporary.c_str());
        }
    }
};

TSave_Writer::TSave_Writer() = default;
TSave_Writer::TSave_Writer(TSave_Writer&&) noexcept = default;
TSave_Writer& TSave_Writer::operator=(TSave_Writer&&) noexcept = default;
TSave_Writer::~TSave_Writer() = default;

TSave_Writer TSave_Writer::In_Memory() { return TSave_Writer(); }

TSave_Writer TSave_Writer::To_File(const std::string& file) {
    TSave_Writer writer;
    writer.file_ = std::make_unique<File_Target>();
    writer.file_->file = file;
    writer.file_->temporary = platform::Temporary_File_Name(file);
    writer.file_->handle = std::fopen(writer.file_->temporary.c_str(), "wb");
    if (!writer.file_->handle) throw platform::EFile_Error("Cannot create file \"" + file + "\". " + std::strerror(errno));
    return writer;
}

void TSave_Writer::Close() {
    if (closed_) return;
    closed_ = true;
    if (!file_) return;
    File_Target& target = *file_;
    // The temporary file opened at the start is written again, flushed and renamed over the file.
    std::fclose(target.handle);
    target.handle = nullptr;
    try {
        platform::Write_File_Atomically(target.file, values_.View());
    } catch (const platform::EIn_Out_Error& e) {
        throw platform::EFile_Error(e.what());
    }
}

void TSave_Writer::Values_Refused() const {
    if (!cipher_.Begun()) throw std::logic_error("save value written before Cipher_Begin_Write");
    throw std::logic_error("save value written after Close");
}

// ---- the reader

TSave_Reader TSave_Reader::From_File(const std::string& file) {
    try {
        TSave_Reader reader(platform::Read_File(file));
        reader.file_ = file;
        return reader;
    } catch (const platform::EIn_Out_Error& e) {
        throw platform::EFile_Error(e.what());
    }
}

TSave_Reader TSave_Reader::From_Bytes(std::string bytes) { return TSave_Reader(std::move(bytes)); }

void TSave_Reader::Values_Refused() const { throw std::logic_error("save value read before Cipher_Begin_Read"); }

// ---- the read watch

namespace {

// Reads a number with Read and tells the watch in effect of it, with the place where it starts.
template <typename Read>
auto Watched(TSave_Reader& reader, TSave_Number_Kind kind, TRead_Site where, Read read) {
    const size_t at = reader.Values().Position();
    const auto value = read();
    Scoped_Save_Read_Watch::Current()->Number_Read(
        {reader.File(), at, kind, static_cast<double>(value), reader.In_List(), where});
    return value;
}

[[noreturn]] void Not_Finite() { throw platform::ERead_Error("Invalid floating point value"); }

// Nothing the game saves is NaN or infinite: such a value is damage, not a number to play with.
double Finite(double value) {
    if (!std::isfinite(value)) [[unlikely]] Not_Finite();
    return value;
}

}  // namespace

// ---- single values

void Io_Write_Boolean(TSave_Writer& writer, bool value) {
    auto& values = writer.Values();
    values.Write_Boolean(Cipher_Encode_Boolean(writer.Cipher(), value));
}

bool Io_Read_Boolean(TSave_Reader& reader) {
    const bool stored = reader.Values().Read_Boolean();
    return Cipher_Decode_Boolean(reader.Cipher(), stored);
}

void Io_Write_String(TSave_Writer& writer, std::string_view text) {
    platform::TValue_Writer& values = writer.Values();
    // Taking room may move the writer's bytes: text that views them is copied first.
    const std::string_view own = values.View();
    const std::less<const char*> before;
    if (!text.empty() && !before(text.data(), own.data()) && before(text.data(), own.data() + own.size())) {
        Io_Write_String(writer, std::string(text));
        return;
    }
    // The key first: nothing may fail between taking the room and filling it.
    const TCipher_String_Key key = Cipher_Next_String_Key(writer.Cipher());
    Cipher_Encode_String_To(key, text, values.Write_String_Room(text.size()));
}

std::string Io_Read_String(TSave_Reader& reader) {
    const std::string_view stored = reader.Values().Read_String_View();
    return Cipher_Decode_String(reader.Cipher(), stored);
}

void Io_Write_Byte(TSave_Writer& writer, int64_t value) {
    if (value < 0 || value > UINT8_MAX) [[unlikely]] Refuse_Save_Number(value, "byte field (0 to 255)");
    const auto byte = static_cast<uint8_t>(value);
    auto& values = writer.Values();
    values.Write_Integer(Cipher_Encode_Byte(writer.Cipher(), byte));
}

uint8_t save_reads::Byte(TSave_Reader& reader) {
    const auto stored = platform::Range_Checked<uint8_t>(reader.Values().Read_Integer());
    return Cipher_Decode_Byte(reader.Cipher(), stored);
}

uint8_t save_reads::Byte_Watched(TSave_Reader& reader, TRead_Site where) {
    return Watched(reader, TSave_Number_Kind::Byte, where, [&] { return Byte(reader); });
}

void Io_Write_Word(TSave_Writer& writer, int64_t value) {
    if (value < 0 || value > UINT16_MAX) [[unlikely]] Refuse_Save_Number(value, "word field (0 to 65535)");
    const auto word = static_cast<uint16_t>(value);
    auto& values = writer.Values();
    values.Write_Integer(Cipher_Encode_Word(writer.Cipher(), word));
}

uint16_t save_reads::Word(TSave_Reader& reader) {
    const auto stored = platform::Range_Checked<uint16_t>(reader.Values().Read_Integer());
    return Cipher_Decode_Word(reader.Cipher(), stored);
}

uint16_t save_reads::Word_Watched(TSave_Reader& reader, TRead_Site where) {
    return Watched(reader, TSave_Number_Kind::Word, where, [&] { return Word(reader); });
}

void Io_Write_DWord(TSave_Writer& writer, int64_t value) {
    if (value < INT32_MIN || value > int64_t{UINT32_MAX}) [[unlikely]] Refuse_Save_Number(value, "32-bit field");
    const auto dword = static_cast<uint32_t>(value);
    auto& values = writer.Values();
    values.Write_Integer(static_cast<int32_t>(Cipher_Encode_DWord(writer.Cipher(), dword)));
}

uint32_t save_reads::DWord(TSave_Reader& reader) {
    const auto stored = static_cast<uint32_t>(reader.Values().Read_Integer());
    return Cipher_Decode_DWord(reader.Cipher(), stored);
}

uint32_t save_reads::DWord_Watched(TSave_Reader& reader, TRead_Site where) {
    return Watched(reader, TSave_Number_Kind::DWord, where, [&] { return DWord(reader); });
}

int32_t Hold_Timer(int32_t ms, int64_t most) {
    return static_cast<int32_t>(std::clamp<int64_t>(ms, 0, std::clamp<int64_t>(most, 0, INT32_MAX)));
}

int32_t Io_Read_Timer(TSave_Reader& reader, int64_t most, TRead_Site where) {
    return Hold_Timer(static_cast<int32_t>(Io_Read_DWord(reader, where)), most);
}

namespace {

// The refusal of a real that is not finite, out of line and cold; the value is written only while
// refusals are waived. Io_Write_Real ends with its call, so that its own hot path keeps no frame.
[[gnu::cold, gnu::noinline]] void Write_Refused_Real(TSave_Writer& writer, double value) {
    Refuse_Save("A real that is not a finite number (" + Refused_Real_Text(value) + ")");
    writer.Values().Write_Float(value);
}

}  // namespace

void Io_Write_Real(TSave_Writer& writer, double value) {
    // The reader refuses a real that is not finite: such a value is never written. Value - value
    // is NaN for NaN and the infinities alone: one instruction fewer than std::isfinite.
    if (std::isnan(value - value)) [[unlikely]] return Write_Refused_Real(writer, value);
    writer.Values().Write_Float(value);
}

double save_reads::Real(TSave_Reader& reader) { return Finite(reader.Values().Read_Float()); }

// The watch hears a value that is not finite before the read fails.
double save_reads::Real_Watched(TSave_Reader& reader, TRead_Site where) {
    return Finite(Watched(reader, TSave_Number_Kind::Real, where, [&] { return reader.Values().Read_Float(); }));
}

namespace {

float Read_Single(TSave_Reader& reader, TRead_Site where) {
    const double value = Io_Read_Real(reader, where);
    if (std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) throw platform::ERange_Error();
    return static_cast<float>(value);
}

// Reals one after another, as Io_Write_Real writes each: checked together (a real less itself is
// 0, or NaN for NaN and the infinities, and so is a sum holding one) and the writer's state once.
// When one is not finite, Io_Write_Real writes them and refuses the first such.
template <typename... Reals>
void Write_Reals(TSave_Writer& writer, Reals... reals) {
    if (std::isnan(((reals - reals) + ...))) [[unlikely]] {
        (Io_Write_Real(writer, reals), ...);
        return;
    }
    platform::TValue_Writer& values = writer.Values();
    (values.Write_Float(reals), ...);
}

}  // namespace

void Io_Write_Vector(TSave_Writer& writer, const TD3DVector& value) { Write_Reals(writer, value.x, value.y, value.z); }

TD3DVector Io_Read_Vector(TSave_Reader& reader, TRead_Site where) {
    TD3DVector value;
    value.x = Read_Single(reader, where);
    value.y = Read_Single(reader, where);
    value.z = Read_Single(reader, where);
    return value;
}

void Io_Write_Matrix(TSave_Writer& writer, const TD3DMatrix& value) {
    for (const auto& row : value.m) Write_Reals(writer, row[0], row[1], row[2], row[3]);
}

TD3DMatrix Io_Read_Matrix(TSave_Reader& reader, TRead_Site where) {
    TD3DMatrix value;
    for (auto& row : value.m)
        for (float& element : row) element = Read_Single(reader, where);
    return value;
}

void Io_Write_Color(TSave_Writer& writer, int64_t colour) {
    if (colour < 0 || colour > INT32_MAX) [[unlikely]] Refuse_Save_Number(colour, "colour field (0 to 2147483647)");
    const auto c = static_cast<int32_t>(colour);
    Io_Write_Byte(writer, c & 0xFF);
    Io_Write_Byte(writer, (c >> 8) & 0xFF);
    Io_Write_Byte(writer, (c >> 16) & 0xFF);
}

int32_t Io_Read_Color(TSave_Reader& reader, TRead_Site where) {
    const int32_t red = Io_Read_Byte(reader, where);
    const int32_t green = Io_Read_Byte(reader, where);
    const int32_t blue = Io_Read_Byte(reader, where);
    return red + green * 256 + blue * 65536;
}

void Io_Write_D3DColor(TSave_Writer& writer, TD3DColor colour) {
    Io_Write_Byte(writer, (colour >> 16) & 0xFF);
    Io_Write_Byte(writer, (colour >> 8) & 0xFF);
    Io_Write_Byte(writer, colour & 0xFF);
}

TD3DColor Io_Read_D3DColor(TSave_Reader& reader, TRead_Site where) {
    const TD3DColor red = Io_Read_Byte(reader, where);
    const TD3DColor green = Io_Read_Byte(reader, where);
    const TD3DColor blue = Io_Read_Byte(reader, where);
    return red * 65536 + green * 256 + blue;
}
