// The camera record of a saved game: written whole, read back safely.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/program_strings.h"
#include "foundation/save_cipher.h"
#include "foundation/save_stream.h"
#include "render_fixture.h"

namespace {

using render_test::Render_Fixture;

// Used to plant values the loader must refuse.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The nine values as the record holds them.
struct Record {
    // These defaults differ from the Reset_Camera defaults (mode 7, zoom 1, offset Z -15, pan Y
    // 100), so a value that was really read shows up. Write puts the fields in this order: five
    // reals, two words, a boolean, then three waypoint reals.
    double Offset_Z = -30, Pan_X = 4, Pan_Y = 80, Offset_Y = -12, Zoom = 2;
    int64_t Target = 17, Mode = 3;
    bool Follow = false;
    TD3DVector Waypoint{120, 340, 0};
};

// Reals are plain: the value writer plants those a save writer refuses (NaN, infinities) too.
std::string Write(const Record& r) {
    TSave_Writer writer = TSave_Writer::In_Memory();
    // The cipher must start before the first value, just as Read starts it before loading.
    Cipher_Begin_Write(writer);
    for (double v : {r.Offset_Z, r.Pan_X, r.Pan_Y, r.Offset_Y, r.Zoom}) writer.Values().Write_Float(v);
    Io_Write_Word(writer, r.Target);
    Io_Write_Word(writer, r.Mode);
    Io_Write_Boolean(writer, r.Follow);
    for (float v : {r.Waypoint.x, r.Waypoint.y, r.Waypoint.z}) writer.Values().Write_Float(v);
    return writer.Bytes();
}

class Camera_Record_Test : public ::testing::Test {
protected:
    // Read changes the global Save_File_Version, so the destructor restores the value it held when
    // this fixture was built.
    ~Camera_Record_Test() override { Save_File_Version = saved_version_; }
    // The loader checks Save_File_Version, so it is set before the bytes are read. 1.15 is late
    // enough to include the waypoint.
    void Read(const std::string& bytes, const char* version = "1.15") {
        Save_File_Version = version;
        TSave_Reader reader = TSave_Reader::From_Bytes(bytes);
        Cipher_Begin_Read(reader);
        EXPECT_TRUE(f.display->Load_From_Stream(reader));
    }
    Render_Fixture f;
    std::string saved_version_ = Save_File_Version;
};

// Follow is saved as false but loads as true. The waypoint values are exact in float, so equality
// holds.
TEST_F(Camera_Record_Test, Round_Trip_Keeps_Every_Value_And_Always_Follows) {
    TDisplay_Object& d = *f.display;
    d.Camera_Offset_Z = -20, d.Camera_Pan_X = 5, d.Camera_Pan_Y = 60, d.Camera_Offset_Y = -10, d.Camera_Zoom = 1.5f;
    d.Camera_Target_ID = 49999, d.Camera_Mode = 4, d.Camera_Follow = false;
    d.Set_Waypoint(300.25, 410.5);
    TSave_Writer writer = TSave_Writer::In_Memory();
    Cipher_Begin_Write(writer);
    EXPECT_TRUE(d.Save_To_Stream(writer));
    d.Reset_Camera();
    Read(writer.Bytes());
    EXPECT_EQ(d.Camera_Offset_Z, -20);
    EXPECT_EQ(d.Camera_Pan_X, 5);
    EXPECT_EQ(d.Camera_Pan_Y, 60);
    EXPECT_EQ(d.Camera_Offset_Y, -10);
    EXPECT_EQ(d.Camera_Zoom, 1.5f);
    EXPECT_EQ(d.Camera_Target_ID, 49999);
    EXPECT_EQ(d.Camera_Mode, 4);
    EXPECT_TRUE(d.Camera_Follow);
    EXPECT_EQ(d.Waypoint, (TD3DVector{300.25f, 410.5f, 0}));
}

TEST_F(Camera_Record_Test, The_Waypoint_Is_Read_From_Version_1_11_On) {
    TDisplay_Object& d = *f.display;
    for (const char* version : {"1.10", "1.11"}) {
        SCOPED_TRACE(version);
        d.Set_Waypoint(7, 8);
        // The bytes always hold a waypoint, but version 1.10 leaves the current (7, 8) in place,
        // while 1.11 reads (120, 340).
        Read(Write(Record{}), version);
        EXPECT_EQ(d.Waypoint, std::string(version) == "1.10" ? (TD3DVector{7, 8, 0}) : (TD3DVector{120, 340, 0}));
    }
}

TEST_F(Camera_Record_Test, Bad_Values_Load_As_Their_Defaults) {
    TDisplay_Object& d = *f.display;
    struct Case {
        const char* Name;
        Record Values;
        int32_t Mode;
        float Zoom, Offset_Z, Pan_Y;
        TD3DVector Waypoint;
    };
    auto with = [](auto change) {
        Record r;
        change(r);
        return r;
    };
    // Modes 0, 9 and 65535 fall back to 7, while 8 and the record's 3 are kept. Zoom 0 becomes 1.
    // A pan Y of 1e300, too large for a single, becomes 100. Every other field keeps its recorded
    // value (zoom 2, offset Z -30).
    const Case cases[] = {
        {"mode 0", with([](Record& r) { r.Mode = 0; }), 7, 2, -30, 80, {120, 340, 0}},
        {"mode 9", with([](Record& r) { r.Mode = 9; }), 7, 2, -30, 80, {120, 340, 0}},
        {"mode 65535", with([](Record& r) { r.Mode = 65535; }), 7, 2, -30, 80, {120, 340, 0}},
        {"mode 8", with([](Record& r) { r.Mode = 8; }), 8, 2, -30, 80, {120, 340, 0}},
        {"zoom 0", with([](Record& r) { r.Zoom = 0; }), 3, 1, -30, 80, {120, 340, 0}},
        {"pan beyond a single", with([](Record& r) { r.Pan_Y = 1e300; }), 3, 2, -30, 100, {120, 340, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        d.Reset_Camera();
        Read(Write(c.Values));
        EXPECT_EQ(d.Camera_Mode, c.Mode);
        EXPECT_EQ(d.Camera_Zoom, c.Zoom);
        EXPECT_EQ(d.Camera_Offset_Z, c.Offset_Z);
        EXPECT_EQ(d.Camera_Pan_Y, c.Pan_Y);
        EXPECT_EQ(d.Waypoint, c.Waypoint);
    }
}

TEST_F(Camera_Record_Test, A_Short_Record_Or_One_Not_Finite_Fails_And_Changes_Nothing) {
    TDisplay_Object& d = *f.display;
    auto with = [](auto change) {
        Record r;
        change(r);
        return Write(r);
    };
    const std::string whole = Write(Record{});
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"short", whole.substr(0, whole.size() - 20)},
        {"NaN zoom", with([](Record& r) { r.Zoom = NaN; })},
        {"infinite pan", with([](Record& r) { r.Pan_Y = -INFINITY; })},
        {"NaN waypoint", with([](Record& r) { r.Waypoint.y = float(NaN); })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from known values. Since they are still there after the throw, the
        // loader must check the whole record before it assigns anything.
        d.Camera_Mode = 5;
        d.Camera_Zoom = 3;
        d.Set_Waypoint(7, 8);
        // The version is set here directly because the Read helper expects the load to succeed.
        Save_File_Version = "1.15";
        TSave_Reader reader = TSave_Reader::From_Bytes(c.bytes);
        Cipher_Begin_Read(reader);
        EXPECT_ANY_THROW(d.Load_From_Stream(reader));
        EXPECT_EQ(d.Camera_Mode, 5);
        EXPECT_EQ(d.Camera_Zoom, 3);
        EXPECT_EQ(d.Waypoint, (TD3DVector{7, 8, 0}));
    }
}

TEST_F(Camera_Record_Test, A_Fresh_Or_Reset_Camera_Has_The_Defaults) {
    TDisplay_Object& d = *f.display;
    d.Camera_Mode = 2, d.Camera_Target_ID = 9, d.Camera_Follow = false, d.Camera_Zoom = 4;
    d.Set_Waypoint(1, 2);
    d.Reset_Camera();
    EXPECT_EQ(d.Camera_Mode, 7);
    EXPECT_EQ(d.Camera_Target_ID, 0);
    EXPECT_TRUE(d.Camera_Follow);
    EXPECT_EQ(d.Camera_Offset_Z, -15);
    EXPECT_EQ(d.Camera_Pan_X, 0);
    EXPECT_EQ(d.Camera_Pan_Y, 100);
    EXPECT_EQ(d.Camera_Offset_Y, -25);
    EXPECT_EQ(d.Camera_Zoom, 1);
    // The zero vector is the waypoint's unset value, the same one the backdrop draws nothing for.
    EXPECT_EQ(d.Waypoint, TDisplay_Object::Zero_Vector);
}

}  // namespace
