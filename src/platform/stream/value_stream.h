#pragma once
// The type-tagged value writer and reader the save files are built on. Every value is a one-byte tag
// and its payload, little-endian:
//
//   tag  2  integer -128..127            1 byte, signed
//   tag  3  integer -32768..32767        2 bytes, signed
//   tag  4  any other 32-bit integer     4 bytes, signed
//   tag  5  real                         10 bytes, 80-bit extended (see extended80.h)
//   tag  6  string of at most 255 bytes  1-byte length, then the bytes
//   tag 12  string of more bytes         4-byte length, then the bytes
//   tag  8  Boolean False                nothing
//   tag  9  Boolean True                 nothing
//
// Integers take the smallest tag that holds them. A read checks the tag against what it was asked
// for and raises ERead_Error("Invalid property value") on any other; a value running past the end of
// the data raises ERead_Error("Stream read error"). Lengths are bounded by the bytes that are left.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

enum class Value_Tag : uint8_t {
    Int8 = 2,
    Int16 = 3,
    Int32 = 4,
    Extended = 5,
    String = 6,
    False = 8,
    True = 9,
    Long_String = 12,
};

// Appends tagged values to a byte buffer it owns. The buffer grows by realloc, doubling, so it is
// copied only when the C library cannot extend it where it lies; Bytes() hands the bytes out as a
// string, copying only what was written since it was last asked.
class TValue_Writer {
public:
    TValue_Writer() = default;
    TValue_Writer(TValue_Writer&& other) noexcept;
    TValue_Writer& operator=(TValue_Writer&& other) noexcept;

    void Write_Integer(int32_t value);
    void Write_Float(double value);
    void Write_String(std::string_view text);
    // The tag and length of a string of Length bytes, and room for those bytes, to be filled in
    // before the next write.
    char* Write_String_Room(size_t length);
    void Write_Boolean(bool value);

    size_t Size() const { return size_; }
    std::string_view View() const { return {data_.get(), size_}; }
    const std::string& Bytes() const;

private:
    struct Free {
        void operator()(char* p) const;
    };
    // Count more bytes at the end, uninitialised.
    char* Room(size_t count) {
        if (capacity_ - size_ < count) Grow(count);
        char* at = data_.get() + size_;
        size_ += count;
        return at;
    }
    void Grow(size_t count);

    std::unique_ptr<char[], Free> data_;
    size_t size_ = 0, capacity_ = 0;
    mutable std::string bytes_;  // the first bytes_.size() bytes, for Bytes()
};

// Reads tagged values from a byte buffer it owns, from the start to the end.
class TValue_Reader {
public:
    explicit TValue_Reader(std::string bytes) : bytes_(std::move(bytes)) {}

    // Tags 2, 3 and 4, sign-extended.
    int32_t Read_Integer();
    // Tag 5 rounded to the nearest double, or an integer tag converted. A finite extended beyond
    // the double range raises ERead_Error("Floating point overflow").
    double Read_Float();
    // Tags 6 and 12.
    std::string Read_String();
    // The same, as a view of the reader's own bytes (valid while the reader lives).
    std::string_view Read_String_View();
    // Tags 8 (False) and 9 (True).
    bool Read_Boolean();

    // The tag of the next value, without consuming it ("Stream read error" at the end).
    Value_Tag Next_Value() const;
    bool At_End() const { return position_ == bytes_.size(); }
    size_t Position() const { return position_; }
    size_t Size() const { return bytes_.size(); }

private:
    uint8_t Read_Tag();
    uint64_t Get(int byte_count);
    void Need(size_t byte_count) const {
        if (byte_count > bytes_.size() - position_) Past_End();
    }
    [[noreturn]] static void Past_End();

    std::string bytes_;
    size_t position_ = 0;
};

}  // namespace platform
