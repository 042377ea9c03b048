/*
 * Checks the XFile class list: loading model records with their transforms, colours and firing,
 * engine and light points. It also covers the look-up by name, the range rule on firing arcs,
 * loading once per file through the global Class_XFile_List, and copying through the save stream
 * and Assign. Lists and points are indexed from 1. Get returns null outside the range, while the
 * point accessors throw platform::ERange_Error. TearDown frees the global list, so each test
 * starts without one.
 */
#include "gamedata/xfile_class.h"

#include <gtest/gtest.h>

#include "foundation/game_singletons.h"
#include "foundation/save_stream.h"
#include "platform/sys/dialogs.h"
#include "platform/sys/errors.h"
#include "support/temp_folder.h"
#include "gamedata_fixtures.h"

namespace {

class XFileClasses : public ::testing::Test {
protected:
    void TearDown() override { Free_XFile_Classes(); }
    platform::TRecording_Dialog_Service dialogs_;
    platform::Scoped_Dialog_Service installed_{dialogs_};
};

}  // namespace

TEST_F(XFileClasses, LoadsEveryFieldAndReportsMissingKeys) {
    TClass_XFile_List list;
    // This list is local and loaded directly, apart from the global one that Ensure_XFile_Classes
    // manages.
    EXPECT_FALSE(list.Load_From_File(Gamedata_Fixture("XFiles.txt")));
    ASSERT_EQ(list.Count(), 3);
    // The second record has no "Number Of Firing Points": one line, no firing points.
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].text, "XFile Class Data File Errors: " + Gamedata_Fixture("XFiles.txt"));
    EXPECT_EQ(dialogs_.shown[0].lines,
              std::vector<std::string>{"Could not find field \"Number Of Firing Points\" in record 2."});
    // Without its count, the record keeps no firing points, and loading still goes on to record 3.
    EXPECT_EQ(list.Get(2)->Firing_Point_Count(), 0);

    const TClass_XFile& f = *list.Get(1);
    EXPECT_EQ(f.ID, 1);
    EXPECT_EQ(f.Name, "Fighter Hull");
    EXPECT_EQ(f.XFile, "fighter.x");
    EXPECT_EQ(f.Override_Texture, "");
    EXPECT_EQ(f.Transparent_Texture, "");  // optional: no line for it
    EXPECT_DOUBLE_EQ(f.Base_Model_Radius, 2.5);
    EXPECT_EQ(f.Starting_Rotate, (TXFile_Triple{25, 0, -12.5}));
    EXPECT_EQ(f.Starting_Scale, (TXFile_Triple{1, 1.5, 2}));
    EXPECT_EQ(f.Starting_Offset, (TXFile_Triple{0, 0.25, 0}));
    EXPECT_EQ(f.Rotation_Axis, (TXFile_Triple{0, 1, 0}));
    EXPECT_DOUBLE_EQ(f.Rotation_Speed, 0.01);
    EXPECT_EQ(f.Star_Glow_Colour, 0xFF8000u);
    EXPECT_EQ(f.Firing_Flash_Colour, 0x0000FFu);
    EXPECT_EQ(f.Explosion_Effect, "Small Blast");
    EXPECT_EQ(f.Explosion_Centre_Colour, 0xFFFFFFu);
    EXPECT_DOUBLE_EQ(f.Explosion_Radius, 12);
    ASSERT_EQ(f.Firing_Point_Count(), 2);
    EXPECT_EQ(f.Firing_Point(1), (TFiring_Point{1, 0, 3, 0, 3599}));  // 359.99 degrees
    // Arcs are whole tenths of a degree with the rest cut off: 359.99 gives 3599.9, stored as
    // 3599.
    EXPECT_EQ(f.Firing_Point(2), (TFiring_Point{-1, 0, 3, 455, 900}));
    EXPECT_THROW(f.Firing_Point(3), platform::ERange_Error);
    EXPECT_THROW(f.Firing_Point(0), platform::ERange_Error);
    ASSERT_EQ(f.Engine_Point_Count(), 1);
    // The glow offset holds single-precision values, so its expected numbers are written as
    // floats.
    EXPECT_EQ(f.Engine_Point(1), (TEngine_Point{0, 0, -2, {0.1f, 0, -0.5f}, 0x0080FF, 1.25}));
    ASSERT_EQ(f.Light_Count(), 1);
    EXPECT_EQ(f.Light(1), (TXFile_Triple{0, 1, 0}));
    EXPECT_EQ(list.Get(2)->Transparent_Texture, "glass.bmp");
    EXPECT_EQ(list.Get(0), nullptr);
    EXPECT_EQ(list.Get(4), nullptr);
}

TEST_F(XFileClasses, FindByNameTakesTheLastExactMatch) {
    TClass_XFile_List list;
    list.Load_From_File(Gamedata_Fixture("XFiles.txt"));
    // Two records share the name Rock, and the later one, with rock_b.x, is returned.
    ASSERT_NE(list.Find_By_Name("Rock"), nullptr);
    EXPECT_EQ(list.Find_By_Name("Rock")->XFile, "rock_b.x");
    // The match is exact, so case counts.
    EXPECT_EQ(list.Find_By_Name("rock"), nullptr);
    EXPECT_EQ(list.Find_By_Name("Nothing"), nullptr);
}

TEST_F(XFileClasses, ArcOutsideAWordIsNamedAndHeldToItAndTheLoadGoesOn) {
    test_support::Temp_Folder folder;
    const std::string file = folder.Write("x.txt",
                                          "*BEGIN*\n\n\nName := A\nNumber Of Firing Points := 1\n"
                                          "Firing Point 1 Arc End := 6553.6\n\nName := B\n*END*\n")
                                 .string();
    TClass_XFile_List list;
    // The out-of-range arc makes the load return false, but record B after it is still read.
    EXPECT_FALSE(list.Load_From_File(file));
    EXPECT_EQ(list.Count(), 2);
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    const std::vector<std::string>& lines = dialogs_.shown[0].lines;
    EXPECT_TRUE(
        Has_Line(lines, "Number out of range \"6553.6\" for Firing Point 1 Arc End in record 1; read as 6553.5."));
    EXPECT_FALSE(lines.back().starts_with("Unable to load"));
}

TEST_F(XFileClasses, EnsureLoadsOncePerFileName) {
    // The global list starts null because TearDown frees it after each test in this fixture.
    ASSERT_EQ(Class_XFile_List, nullptr);
    // A load with error lines still creates the global list but records no file name, so the next
    // call loads again.
    EXPECT_FALSE(Ensure_XFile_Classes(Gamedata_Fixture("XFiles.txt")));  // the file has an error line
    ASSERT_NE(Class_XFile_List, nullptr);
    EXPECT_EQ(Loaded_XFile_Class_File, "");
    test_support::Temp_Folder folder;
    Free_XFile_Classes();
    // A file without faults is remembered; asking again does not reload (the file is gone by then).
    const std::string clean = folder.Write("clean.txt", std::string("*BEGIN*\n\n\n") +
                                                           "Name := A\nXFile := a.x\nOverride Texture Filename :=\n"
                                                           "Base Model Radius := 1\nStarting Rotate X := 0\n"
                                                           "Starting Rotate Y := 0\nStarting Rotate Z := 0\n"
                                                           "Starting Scale X := 1\nStarting Scale Y := 1\n"
                                                           "Starting Scale Z := 1\nStarting Position Offset X := 0\n"
                                                           "Starting Position Offset Y := 0\n"
                                                           "Starting Position Offset Z := 0\n"
                                                           "Continual Rotation Vector X := 0\n"
                                                           "Continual Rotation Vector Y := 0\n"
                                                           "Continual Rotation Vector Z := 0\n"
                                                           "Continual Rotation Speed := 0\nStar Glow Color := 0\n"
                                                           "Firing Flash Color := 0\nExplosion Effect := x\n"
                                                           "Explosion Center Color := 0\nExplosion Radius := 0\n"
                                                           "Number Of Firing Points := 0\n"
                                                           "Number Of Engine Points := 0\nNumber Of Lights := 0\n*END*\n")
                                  .string();
    EXPECT_TRUE(Ensure_XFile_Classes(clean));
    // Only a load without faults records its file name.
    EXPECT_EQ(Loaded_XFile_Class_File, clean);
    std::filesystem::remove(clean);
    // With the name recorded, the call returns true without reading the file, which no longer
    // exists, and the list keeps its one record.
    EXPECT_TRUE(Ensure_XFile_Classes(clean));
    EXPECT_EQ(Class_XFile_List->Count(), 1);
}

TEST_F(XFileClasses, StreamRecordRoundTrips) {
    TClass_XFile_List list;
    list.Load_From_File(Gamedata_Fixture("XFiles.txt"));
    const TClass_XFile& original = *list.Get(1);
    TSave_Writer writer = TSave_Writer::In_Memory();
    Cipher_Begin_Write(writer);
    // Save returns true when the record is written.
    EXPECT_TRUE(original.Save(writer));
    TSave_Reader reader = TSave_Reader::From_Bytes(writer.Bytes());
    Cipher_Begin_Read(reader);
    TClass_XFile back;
    // Stale firing points show that Load replaces the point lists rather than adding to them.
    back.Firing_Points.resize(7);
    EXPECT_TRUE(back.Load(reader));
    // Load consumes exactly the bytes that one record's Save wrote.
    EXPECT_TRUE(reader.At_End());
    EXPECT_EQ(back, original);
    // The glow offset travels as single-precision values.
    EXPECT_EQ(back.Engine_Point(1).Glow_Offset.x, 0.1f);

    TClass_XFile copy;
    // Assign gives an equal copy without going through a stream.
    copy.Assign(original);
    EXPECT_EQ(copy, original);
}
