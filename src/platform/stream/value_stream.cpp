/*
 * Encodes integers, reals, strings and Booleans as one tag byte plus a little-endian payload, and
 * decodes them again. The writer reserves bytes through Room, which calls Grow when capacity runs
 * short, then fills them in. Bytes copies into its string only the written bytes it has not copied
 * before. The reader peeks at the tag with Next_Value and checks with Need that the bytes are
 * there before taking them, so each read either returns a value of the asked kind or throws.
 */
#include "platform/stream/value_stream.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

#include "platform/stream/extended80.h"
#include "platform/stream/stream_errors.h"

namespace platform {

namespace {

[[noreturn]] void Invalid_Value() { throw ERead_Error("Invalid property value"); }

}  // namespace

// ---- writer

void TValue_Writer::Free::operator()(char* p) const { std::free(p); }

TValue_Writer::TValue_Writer(TValue_Writer&& other) noexcept
    : data_(std::move(other.data_)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)),
      bytes_(std::move(other.bytes_)) {
    // A moved-from string's contents are unspecified, so it is cleared to keep other's mirror in
    // step with its size of 0.
    other.bytes_.clear();
}

TValue_Writer& TValue_Writer::operator=(TValue_Writer&& other) noexcept {
    if (this != &other) {
        data_ = std::move(other.data_);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
        bytes_ = std::move(other.bytes_);
        other.bytes_.clear();
    }
    return *this;
}

void TValue_Writer::Grow(size_t count) {
    // Refuses a count that would take size_ + count past half of size_t's range, so the sum below
    // cannot wrap.
    if (count > std::numeric_limits<size_t>::max() / 2 - size_) throw std::bad_alloc();
    // The new capacity is at least the bytes needed, at least double the old capacity and never
    // under 256. For example, with 300 of 300 bytes used and 10 more asked, it becomes 600.
    const size_t capacity = std::max({size_ + count, capacity_ * 2, size_t{256}});
    char* grown = static_cast<char*>(std::realloc(data_.get(), capacity));
    if (grown == nullptr) throw std::bad_alloc();
    (void)data_.release();
    data_.reset(grown);
    capacity_ = capacity;
}

const std::string& TValue_Writer::Bytes() const {
    // Only the bytes written since the last call are appended, so bytes already mirrored must not
    // change afterwards. Room from Write_String_Room must therefore be filled before Bytes is
    // asked for.
    if (bytes_.size() < size_) bytes_.append(data_.get() + bytes_.size(), size_ - bytes_.size());
    return bytes_;
}

namespace {

// Value's Count low bytes, little-endian, at P.
void Put(char* p, uint32_t value, int count) {
    for (int i = 0; i < count; ++i) p[i] = static_cast<char>(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace

void TValue_Writer::Write_Integer(int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    const auto put = [&](Value_Tag tag, int count) {
        char* p = Room(1 + static_cast<size_t>(count));
        p[0] = static_cast<char>(tag);
        Put(p + 1, bits, count);
    };
    // Each value takes the smallest tag that holds it: 100 takes tag 2 and one byte, 200 takes tag
    // 3 and the bytes C8 00, and 40000 takes tag 4.
    if (value >= -128 && value <= 127)
        put(Value_Tag::Int8, 1);
    else if (value >= -32768 && value <= 32767)
        put(Value_Tag::Int16, 2);
    else
        put(Value_Tag::Int32, 4);
}

void TValue_Writer::Write_Float(double value) {
    const TExtended80 extended = Double_To_Extended(value);
    char* p = Room(1 + extended.size());
    p[0] = static_cast<char>(Value_Tag::Extended);
    std::memcpy(p + 1, extended.data(), extended.size());
}

char* TValue_Writer::Write_String_Room(size_t length) {
    if (length <= 255) {
        char* p = Room(2 + length);
        p[0] = static_cast<char>(Value_Tag::String);
        p[1] = static_cast<char>(static_cast<uint8_t>(length));
        return p + 2;
    }
    // The reader takes the 4-byte length as signed and refuses negatives, so longer lengths are
    // refused here. A 256-byte string already needs tag 12 and a 4-byte length.
    if (length > 0x7FFFFFFF) throw EStream_Error("Stream write error");
    char* p = Room(5 + length);
    p[0] = static_cast<char>(Value_Tag::Long_String);
    Put(p + 1, static_cast<uint32_t>(length), 4);
    return p + 5;
}

void TValue_Writer::Write_String(std::string_view text) {
    char* p = Write_String_Room(text.size());
    // An empty text copies nothing, since its data pointer may be null.
    if (!text.empty()) std::memcpy(p, text.data(), text.size());
}

void TValue_Writer::Write_Boolean(bool value) {
    *Room(1) = static_cast<char>(value ? Value_Tag::True : Value_Tag::False);
}

// ---- reader

void TValue_Reader::Past_End() { throw ERead_Error("Stream read error"); }

uint64_t TValue_Reader::Get(int byte_count) {
    Need(static_cast<size_t>(byte_count));
    uint64_t value = 0;
    // Bytes are taken from the highest address down, so the first byte ends up lowest: the bytes
    // 34 12 read as 0x1234.
    for (int i = byte_count - 1; i >= 0; --i)
        value = (value << 8) | static_cast<uint8_t>(bytes_[position_ + static_cast<size_t>(i)]);
    position_ += static_cast<size_t>(byte_count);
    return value;
}

uint8_t TValue_Reader::Read_Tag() { return static_cast<uint8_t>(Get(1)); }

Value_Tag TValue_Reader::Next_Value() const {
    Need(1);
    return static_cast<Value_Tag>(static_cast<uint8_t>(bytes_[position_]));
}

namespace {

// Count (2 or 4) little-endian bytes at P.
template <int Count>
uint32_t Little_Endian(const char* p) {
    const auto byte = [p](int i) { return uint32_t{static_cast<uint8_t>(p[i])}; };
    if constexpr (Count == 2) return byte(0) | byte(1) << 8;
    return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}

}  // namespace

int32_t TValue_Reader::Read_Integer() {
    // Nothing is consumed unless the whole value is there and of the asked kind.
    int size;
    switch (Next_Value()) {
        case Value_Tag::Int8: size = 1; break;
        case Value_Tag::Int16: size = 2; break;
        case Value_Tag::Int32: size = 4; break;
        // Invalid_Value never returns, so size is set on every path that continues.
        default: Invalid_Value();
    }
    Need(1 + static_cast<size_t>(size));
    const char* p = bytes_.data() + position_ + 1;
    position_ += 1 + static_cast<size_t>(size);
    switch (size) {
        // The casts through int8_t and int16_t sign-extend: the byte FF reads as -1, and the bytes
        // 00 80 read as -32768.
        case 1: return static_cast<int8_t>(p[0]);
        case 2: return static_cast<int16_t>(Little_Endian<2>(p));
        default: return static_cast<int32_t>(Little_Endian<4>(p));
    }
}

double TValue_Reader::Read_Float() {
    const Value_Tag tag = Next_Value();
    if (tag != Value_Tag::Extended) {
        if (tag != Value_Tag::Int8 && tag != Value_Tag::Int16 && tag != Value_Tag::Int32) Invalid_Value();
        // An integer tag is read as an integer and converted, so Read_Float accepts what
        // Write_Integer wrote.
        return Read_Integer();
    }
    Need(11);
    TExtended80 extended;
    std::memcpy(extended.data(), bytes_.data() + position_ + 1, extended.size());
    position_ += 11;
    const double value = Extended_To_Double(extended);
    // Only a finite extended that rounds to infinity is an error; a stored infinity comes back as
    // an infinity.
    if (Extended_Is_Finite(extended) && std::isinf(value)) throw ERead_Error("Floating point overflow");
    return value;
}

std::string TValue_Reader::Read_String() { return std::string(Read_String_View()); }

std::string_view TValue_Reader::Read_String_View() {
    const Value_Tag tag = Next_Value();
    size_t length;
    if (tag == Value_Tag::String) {
        // Both the tag and the length byte must be present before either is taken.
        Need(2);
        ++position_;
        length = static_cast<size_t>(Get(1));
    } else if (tag == Value_Tag::Long_String) {
        Need(5);
        ++position_;
        const auto stored = static_cast<int32_t>(static_cast<uint32_t>(Get(4)));
        // A length with its top bit set reads as negative and is refused. Any other length is
        // bounded by the bytes left through Need below.
        if (stored < 0) Invalid_Value();
        length = static_cast<size_t>(stored);
    } else {
        Invalid_Value();
    }
    Need(length);
    // The view points into bytes_, so it lasts only as long as the reader does.
    const std::string_view text(bytes_.data() + position_, length);
    position_ += length;
    return text;
}

bool TValue_Reader::Read_Boolean() {
    const Value_Tag tag = Next_Value();
    if (tag != Value_Tag::False && tag != Value_Tag::True) Invalid_Value();
    // A Boolean is the tag alone, with no payload.
    ++position_;
    return tag == Value_Tag::True;
}

}  // namespace platform
