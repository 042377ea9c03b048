#pragma once
// The two walkers of a saved record kept as one list of rows: the same function walks the
// record with a writer (rows of later versions included unless an older layout is asked for) or
// with a reader (rows of later versions read only from files of that version on).

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/number_kinds.h"
#include "foundation/save_stream.h"
#include "foundation/typed_lists.h"
#include "foundation/utilities.h"
#include "simulation/objects/occupancy_grid.h"
#include "platform/stream/stream_errors.h"

namespace record_io {

class Record_Writer {
public:
    Record_Writer(TSave_Writer& s, std::string_view version) : s_(s), version_(version) {}
    static constexpr bool Reading = false;
    // A row added in that version: written unless the layout is older.
    bool Since(std::string_view version) const { return version_ >= version; }
    void Str(const std::string& v) { Io_Write_String(s_, v); }
    void Bool(const bool& v) { Io_Write_Boolean(s_, v); }
    void Byte(const uint8_t& v) { Io_Write_Byte(s_, v); }
    void Byte16(const uint16_t& v) { Io_Write_Byte(s_, v); }  // out of 0..255 a range error
    void Word(const uint16_t& v) { Io_Write_Word(s_, v); }
    void DWord(const int32_t& v) { Io_Write_DWord(s_, v); }
    void Timer(const int32_t& v, int64_t /*most*/) { Io_Write_DWord(s_, v); }
    void Held(const double& v, const TNumber_Bounds& /*kind*/) { Io_Write_Real(s_, v); }
    void Part(const double& v) { Io_Write_Real(s_, v); }
    void Part(const int32_t& v) { Io_Write_DWord(s_, v); }
    // The reader refuses a negative price or value in credits: so does the writer.
    void Credits(const int32_t& v) {
        if (v < 0) [[unlikely]] Refuse_Save("A negative credit value (" + std::to_string(v) + ")");
        Io_Write_DWord(s_, v);
    }
    void Real(const double& v) { Io_Write_Real(s_, v); }
    void Vector(const TD3DVector& v) { Io_Write_Vector(s_, v); }
    void Words(const TWordList& v) { Io_Write_Word_List(s_, v); }
    void Bytes(const TbyteList& v) { Io_Write_Byte_List(s_, v); }
    void Strs(const std::vector<std::string>& v) { Io_Write_String_List(s_, v); }
    void D3DColor(const TD3DColor& v) { Io_Write_D3DColor(s_, v); }
    // A record of its own (inventory, AI mind, requirements, effects).
    template <typename T>
    void Sub(const T& v) {
        v.Save(s_);
    }

private:
    TSave_Writer& s_;
    std::string_view version_;
};

class Record_Reader {
public:
    explicit Record_Reader(TSave_Reader& s) : s_(s) {}
    static constexpr bool Reading = true;
    bool Since(std::string_view version) const { return Save_Version_At_Least(version); }
    // Each read names its row's line to a read watch (save_stream.h).
    using Site = TRead_Site;
    void Str(std::string& v) { v = Io_Read_String(s_); }
    void Bool(bool& v) { v = Io_Read_Boolean(s_); }
    void Byte(uint8_t& v, Site at = Site::Here()) { v = Io_Read_Byte(s_, at); }
    void Byte16(uint16_t& v, Site at = Site::Here()) { v = Io_Read_Byte(s_, at); }
    void Word(uint16_t& v, Site at = Site::Here()) { v = Io_Read_Word(s_, at); }
    void DWord(int32_t& v, Site at = Site::Here()) { v = static_cast<int32_t>(Io_Read_DWord(s_, at)); }
    // A timer or countdown of the step, held to 0..Most.
    void Timer(int32_t& v, int64_t most, Site at = Site::Here()) { v = Io_Read_Timer(s_, most, at); }
    // A number held to its kind (foundation/number_kinds.h), as a data file gives it.
    void Held(double& v, const TNumber_Bounds& kind, Site at = Site::Here()) { v = kind.Hold(Io_Read_Real(s_, at)); }
    // A ship's own part of a rating or rate, held to half the 32-bit range (Held_Part).
    void Part(double& v, Site at = Site::Here()) { v = Held_Part(Io_Read_Real(s_, at)); }
    void Part(int32_t& v, Site at = Site::Here()) {
        v = static_cast<int32_t>(Held_Part(static_cast<int32_t>(Io_Read_DWord(s_, at))));
    }
    // A price or value in credits: below 0 it would pay the player for buying.
    void Credits(int32_t& v, Site at = Site::Here()) {
        DWord(v, at);
        if (v < 0) throw platform::ERead_Error("Invalid credit value");
    }
    void Real(double& v, Site at = Site::Here()) { v = Io_Read_Real(s_, at); }
    void Vector(TD3DVector& v, Site at = Site::Here()) { v = Io_Read_Vector(s_, at); }
    void Words(TWordList& v, Site at = Site::Here()) { Io_Read_Word_List(s_, v, at); }
    void Bytes(TbyteList& v, Site at = Site::Here()) { Io_Read_Byte_List(s_, v, at); }
    void Strs(std::vector<std::string>& v, Site at = Site::Here()) { Io_Read_String_List(s_, v, at); }
    void D3DColor(TD3DColor& v, Site at = Site::Here()) { v = Io_Read_D3DColor(s_, at); }
    template <typename T>
    void Sub(T& v) {
        v.Load(s_);
    }

private:
    TSave_Reader& s_;
};

// A distance a shot has covered, held to 0..the largest system: below 0 its fall-off would raise
// its damage without end, beyond the system it has run out of range all the same.
inline double Read_Distance(TSave_Reader& s, TRead_Site at = TRead_Site::Here()) {
    return std::clamp(Io_Read_Real(s, at), 0.0, double(TOccupancy_Grid::Max_System_Size));
}

// A place in space, each part held to number_kinds::Coordinate as a data file gives it.
inline TD3DVector Read_Place(TSave_Reader& s, TRead_Site at = TRead_Site::Here()) {
    const TD3DVector v = Io_Read_Vector(s, at);
    const auto held = [](float part) { return static_cast<float>(number_kinds::Coordinate.Hold(part)); };
    return TD3DVector{held(v.x), held(v.y), held(v.z)};
}

}  // namespace record_io
