#include "platform/stream/value_stream.h"

#include <cmath>
#include <utility>

#include "platform/stream/extended80.h"
#include "platform/stream/stream_errors.h"

namespace platform {

namespace {

[[noreturn]] void Invalid_Value() { throw ERead_Error("Invalid property value"); }

}  // namespace

// ---- writer

void TValue_Writer::Put(uint64_t value, int byte_count) {
    for (int i = 0; i < byte_count; ++i) bytes_.push_back(static_cast<char>(static_cast<uint8_t>(value >> (8 * i))));
}

void TValue_Writer::Write_Integer(int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    if (value >= -128 && value <= 127) {
        Put(static_cast<uint8_t>(Value_Tag::Int8), 1);
        Put(bits, 1);
    } else if (value >= -32768 && value <= 32767) {
        Put(static_cast<uint8_t>(Value_Tag::Int16), 1);
        Put(bits, 2);
    } else {
        Put(static_cast<uint8_t>(Value_Tag::Int32), 1);
        Put(bits, 4);
    }
}

void TValue_Writer::Write_Float(double value) {
    Put(static_cast<uint8_t>(Value_Tag::Extended), 1);
    const TExtended80 extended = Double_To_Extended(value);
    bytes_.append(reinterpret_cast<const char*>(extended.data()), extended.size());
}

void TValue_Writer::Write_String(std::string_view text) {
    if (text.size() <= 255) {
        Put(static_cast<uint8_t>(Value_Tag::String), 1);
        Put(text.size(), 1);
    } else {
        if (text.size() > 0x7FFFFFFF) throw EStream_Error("Stream write error");
        Put(static_cast<uint8_t>(Value_Tag::Long_String), 1);
        Put(text.size(), 4);
    }
    bytes_.append(text);
}

void TValue_Writer::Write_Boolean(bool value) {
    Put(static_cast<uint8_t>(value ? Value_Tag::True : Value_Tag::False), 1);
}

// ---- reader

void TValue_Reader::Need(size_t byte_count) const {
    if (byte_count > bytes_.size() - position_) throw ERead_Error("Stream read error");
}

uint64_t TValue_Reader::Get(int byte_count) {
    Need(static_cast<size_t>(byte_count));
    uint64_t value = 0;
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

int32_t TValue_Reader::Read_Integer() {
    // Nothing is consumed unless the whole value is there and of the asked kind.
    int size;
    switch (Next_Value()) {
        case Value_Tag::Int8: size = 1; break;
        case Value_Tag::Int16: size = 2; break;
        case Value_Tag::Int32: size = 4; break;
        default: Invalid_Value();
    }
    Need(1 + static_cast<size_t>(size));
    ++position_;
    const uint64_t bits = Get(size);
    switch (size) {
        case 1: return static_cast<int8_t>(bits);
        case 2: return static_cast<int16_t>(bits);
        default: return static_cast<int32_t>(static_cast<uint32_t>(bits));
    }
}

double TValue_Reader::Read_Float() {
    const Value_Tag tag = Next_Value();
    if (tag != Value_Tag::Extended) {
        if (tag != Value_Tag::Int8 && tag != Value_Tag::Int16 && tag != Value_Tag::Int32) Invalid_Value();
        return Read_Integer();
    }
    Need(11);
    ++position_;
    TExtended80 extended{};
    for (auto& b : extended) b = static_cast<uint8_t>(bytes_[position_++]);
    const double value = Extended_To_Double(extended);
    if (Extended_Is_Finite(extended) && std::isinf(value)) throw ERead_Error("Floating point overflow");
    return value;
}

std::string TValue_Reader::Read_String() {
    const Value_Tag tag = Next_Value();
    size_t length;
    if (tag == Value_Tag::String) {
        Need(2);
        ++position_;
        length = static_cast<size_t>(Get(1));
    } else if (tag == Value_Tag::Long_String) {
        Need(5);
        ++position_;
        const auto stored = static_cast<int32_t>(static_cast<uint32_t>(Get(4)));
        if (stored < 0) Invalid_Value();
        length = static_cast<size_t>(stored);
    } else {
        Invalid_Value();
    }
    Need(length);  // before anything is allocated
    std::string text = bytes_.substr(position_, length);
    position_ += length;
    return text;
}

bool TValue_Reader::Read_Boolean() {
    const Value_Tag tag = Next_Value();
    if (tag != Value_Tag::False && tag != Value_Tag::True) Invalid_Value();
    ++position_;
    return tag == Value_Tag::True;
}

}  // namespace platform
