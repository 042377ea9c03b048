/*
 * Tests for the flexible surface component on a started device. The tests cover which surfaces
 * each surface type makes and at what size, and how mip levels link to each other. They also check
 * the order of destruction on Stop, restarting when a single image's index changes, leaving
 * nothing behind when an image can't be made, and AutoStart. Sizes and the make and destroy order
 * are read back through GetSurfaceInfo, and the log is read from the Log.log file in the started
 * device's folder.
 */
#include "engine/device/flexible_surface.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "started_device.h"

using namespace engine::device;
using namespace device_test;

namespace {

struct Made {
    std::string name;
    int32_t width, height;
};

// Gives name and wrapper size for each surface in order, assuming every index below Surface_Count
// has an info.
std::vector<Made> Surfaces_Of(const TWDirectDrawFlexibleSurface& flexible) {
    std::vector<Made> made;
    for (int32_t n = 0; n < flexible.Surface_Count(); ++n) {
        const TSurfaceInfo* info = flexible.GetSurfaceInfo(n);
        made.push_back({info->name, info->wrapper->Width(), info->wrapper->Height()});
    }
    return made;
}

// gtest needs equality and a printer to compare vectors of Made and to show them when they differ.
bool operator==(const Made& a, const Made& b) { return a.name == b.name && a.width == b.width && a.height == b.height; }
void PrintTo(const Made& m, std::ostream* out) { *out << m.name << " " << m.width << "x" << m.height; }

std::string Log_Of(const Started& s) {
    // The device writes its log into its program folder, so the whole file is read back as one
    // string.
    std::ifstream in(s.folder.Path() / "Log.log");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(TWDirectDrawFlexibleSurface, Every_Surface_Type_Makes_Its_Surfaces) {
    struct Case {
        TdxSurfaceType type;
        std::vector<Made> made;
    };
    // The fake device wants square textures of powers of two.
    const Case cases[] = {
        {TdxSurfaceType::dxstEmptyImage, {{"UI\\Back.bmp", 8, 4}, {"Stone.bmp", 8, 4}}},
        {TdxSurfaceType::dxstEmptyTexture, {{"UI\\Back.bmp", 8, 8}, {"Stone.bmp", 8, 8}}},
        {TdxSurfaceType::dxstImage, {{"Stone.bmp", 8, 4}}},
        {TdxSurfaceType::dxstTexture, {{"Stone.bmp", 8, 8}}},
        {TdxSurfaceType::dxstImageList, {{"UI\\Back.bmp", 8, 4}, {"Stone.bmp", 8, 4}}},
        {TdxSurfaceType::dxstTextureList, {{"UI\\Back.bmp", 8, 8}, {"Stone.bmp", 8, 8}}},
    };
    // A fresh device for each case keeps surface indices and logs from leaking between cases.
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        Started s;
        TWDirectDrawFlexibleSurface flexible(&s.owner);
        flexible.Images = {"UI\\Back.bmp", "Stone.bmp"};
        flexible.SurfaceType = c.type;
        // With sdExact each image should come out 8 x 4; the texture types show 8 x 8 instead.
        flexible.SurfaceDimension = TddSurfaceDimension::sdExact;
        flexible.SpecifiedWidth = 8;
        flexible.SpecifiedHeight = 4;
        // Index 1 picks Stone.bmp, so the single image and texture types make only that surface,
        // while the empty and list types make both.
        flexible.SetImageIndex(1);
        flexible.Start(*s.dx);
        ASSERT_TRUE(flexible.Active()) << s.dx->LastError();
        EXPECT_EQ(Surfaces_Of(flexible), c.made);
        // Indices below zero or at the count give null instead of reading outside the list.
        EXPECT_EQ(flexible.GetSurfaceInfo(-1), nullptr);
        EXPECT_EQ(flexible.GetDDBS(flexible.Surface_Count()), nullptr);
        EXPECT_EQ(flexible.GetDDBS(0), flexible.GetSurfaceInfo(0)->wrapper.get());
    }
}

TEST(TWDirectDrawFlexibleSurface, A_Mip_Map_Chain_Hangs_Each_Level_Below_The_One_Before) {
    Started s;
    TWDirectDrawFlexibleSurface flexible(&s.owner);
    flexible.Images = {"Stone.bmp", "UI\\Back.bmp", "Stone.bmp"};
    flexible.SurfaceType = TdxSurfaceType::dxstMipMaps;
    flexible.Start(*s.dx);
    ASSERT_TRUE(flexible.Active()) << s.dx->LastError();
    EXPECT_EQ(Surfaces_Of(flexible),
              (std::vector<Made>{{"Stone.bmp", 128, 128}, {"UI\\Back.bmp", 64, 64}, {"Stone.bmp", 32, 32}}));
    const TSurfaceInfo* top = flexible.GetSurfaceInfo(0);
    EXPECT_TRUE(top->owns_surface);
    EXPECT_EQ(top->parent, nullptr);
    // mip_levels counts this level and those below it, so the top has 3 and level 1 has 3 - 1 = 2.
    EXPECT_EQ(top->mip_levels, 3);
    for (int32_t level = 1; level < 3; ++level) {
        const TSurfaceInfo* info = flexible.GetSurfaceInfo(level);
        // Only the top level owns its surface; each lower one hangs from the wrapper one level up.
        EXPECT_FALSE(info->owns_surface);
        EXPECT_EQ(info->parent, flexible.GetDDBS(level - 1));
        EXPECT_EQ(info->mip_levels, 3 - level);
    }
    // Each level carries its own picture: the middle one's corner is the green of Back.bmp.
    EXPECT_EQ(flexible.GetDDBS(1)->Memory()->Pixel(0, 0) & 0xFFFFFF, 0x00FF00u);
    // Below the last level there is nothing to attach.
    EXPECT_EQ(s.dx->CreateNewSurface("Stone.bmp", 0, true, 0, flexible.GetDDBS(2), TdxSurfaceType::dxstMipMaps,
                                     TddSurfaceDimension::sdFromFile, TdxMemoryType::dxmtAuto, 0, 0, 0, 0, 0),
              -1);
    // The failed call returns -1 and leaves the attach step named in LastError.
    EXPECT_NE(s.dx->LastError().find("GetAttachedSurface"), std::string::npos) << s.dx->LastError();
}

TEST(TWDirectDrawFlexibleSurface, Stop_Destroys_The_Last_First_And_Restarts_On_A_New_Image_Index) {
    Started s;
    s.dx->LogType = TdxLogging::dxlogAll;
    TWDirectDrawFlexibleSurface list(&s.owner);
    list.Images = {"UI\\Back.bmp", "Stone.bmp"};
    list.SurfaceType = TdxSurfaceType::dxstImageList;
    list.Start(*s.dx);
    // The second Start must not make a second pair; the count of 2 below shows this.
    list.Start(*s.dx);  // already active: nothing more
    ASSERT_EQ(list.Surface_Count(), 2);
    const int32_t first = list.GetSurfaceInfo(0)->index, second = list.GetSurfaceInfo(1)->index;
    list.SetImageIndex(1);  // a list does not restart
    EXPECT_EQ(list.GetSurfaceInfo(0)->index, first);
    list.Stop();
    EXPECT_FALSE(list.Active());
    EXPECT_EQ(list.Surface_Count(), 0);
    EXPECT_EQ(s.dx->GetSurfaceInfo(first), nullptr);
    const std::string log = Log_Of(s);
    // Destruction order is read from the log: the second surface's line must come before the first
    // one's.
    const size_t second_gone = log.find("TDirectX.DestroySurface: " + std::to_string(second));
    const size_t first_gone = log.find("TDirectX.DestroySurface: " + std::to_string(first));
    ASSERT_NE(first_gone, std::string::npos) << log;
    EXPECT_LT(second_gone, first_gone);
    EXPECT_NE(log.find("TDirectDrawFlexibleSurface.Start"), std::string::npos);
    // The Stop line is written only after the surfaces are gone.
    EXPECT_GT(log.find("TDirectDrawFlexibleSurface.Stop"), first_gone);

    TWDirectDrawFlexibleSurface one(&s.owner);
    one.Images = list.Images;
    one.Start(*s.dx);
    // With no exact size set, each image keeps the size its own file gives.
    ASSERT_EQ(Surfaces_Of(one), (std::vector<Made>{{"UI\\Back.bmp", 64, 32}}));
    const int32_t back = one.GetSurfaceInfo(0)->index;
    // A single image that is active restarts on a new index: the old surface is destroyed and
    // Stone.bmp is made in its place.
    one.SetImageIndex(1);
    EXPECT_TRUE(one.Active());
    EXPECT_EQ(Surfaces_Of(one), (std::vector<Made>{{"Stone.bmp", 100, 60}}));
    EXPECT_EQ(s.dx->GetSurfaceInfo(back), nullptr);
}

TEST(TWDirectDrawFlexibleSurface, A_Surface_That_Cannot_Be_Made_Leaves_It_Inactive_With_Nothing_Made) {
    Started s;
    const int32_t before = s.dx->SurfaceCount();
    TWDirectDrawFlexibleSurface list(&s.owner);
    list.Images = {"UI\\Back.bmp", "Missing.bmp"};
    list.SurfaceType = TdxSurfaceType::dxstImageList;
    list.Start(*s.dx);
    EXPECT_FALSE(list.Active());
    EXPECT_EQ(list.Surface_Count(), 0);
    // Every slot made during the failed start has been given back, from the count before the start
    // to the count now.
    for (int32_t i = before; i < s.dx->SurfaceCount(); ++i) EXPECT_EQ(s.dx->GetSurfaceInfo(i), nullptr);
    // One component's failure does not stop the device itself.
    EXPECT_TRUE(s.dx->Active());

    TWDirectDrawFlexibleSurface beyond(&s.owner);
    beyond.Images = {"Stone.bmp"};
    // Index 1 is past the only image, so Start makes nothing and the component stays inactive.
    beyond.SetImageIndex(1);
    beyond.Start(*s.dx);
    EXPECT_FALSE(beyond.Active());
    beyond.SetImageIndex(0);  // inactive: only remembered
    EXPECT_FALSE(beyond.Active());
    beyond.Start(*s.dx);
    EXPECT_TRUE(beyond.Active());
}

TEST(TWDirectDrawFlexibleSurface, The_Device_Starts_And_Stops_It_With_Itself_Unless_Told_Not_To) {
    Started s;
    TWDirectDrawFlexibleSurface automatic(&s.owner), manual(&s.owner);
    automatic.Images = manual.Images = {"Stone.bmp"};
    manual.AutoStart = false;
    // StopAll followed by StartAll makes the device start every component it owns whose AutoStart
    // is set.
    s.dx->StopAll();
    s.dx->StartAll();
    EXPECT_TRUE(automatic.Active());
    EXPECT_FALSE(manual.Active());
    s.dx->StopAll();
    EXPECT_FALSE(automatic.Active());
}
