/*
 * Tests of the 1-based component table. Remove leaves a hole without shrinking Count, and Add
 * fills the lowest hole before it appends. Write and Read keep holes and ids, and a Read replaces
 * the table's earlier contents. A read that fails, from truncated bytes or a negative value,
 * throws and leaves the table as it was.
 */
#include <gtest/gtest.h>

#include "foundation/save_stream.h"
#include "foundation/typed_lists.h"
#include "platform/stream/stream_errors.h"
#include "ship_test_support.h"

using ship_test::Make_Component;

namespace {

// A table of slots 1..Count, each holding a component named after its slot.
void Fill(TShip_Component_List& table, int count) {
    // The second argument of each component is its slot number.
    for (int i = 1; i <= count; ++i) table.Add(Make_Component("C" + std::to_string(i), static_cast<uint16_t>(i)));
}

TEST(Ship_Component_List, Add_Reuses_The_Lowest_Hole) {
    TShip_Component_List table;
    Fill(table, 5);
    table.Remove(3);
    EXPECT_EQ(table.Get(3), nullptr);
    EXPECT_EQ(table.Count(), 5);
    // The table stores its own copy and sets that copy's ID. Once slot 3 is filled, the next add
    // appends as slot 6.
    const TShip_Component temp = Make_Component("New", 1);
    EXPECT_EQ(table.Add(temp), 3);
    EXPECT_EQ(table.Get(3)->ID, 3);
    EXPECT_EQ(temp.ID, 0);  // the caller's component stays its own
    EXPECT_EQ(table.Add(temp), 6);
    EXPECT_EQ(table.Count(), 6);
}

// Slots outside 1..Count read as null, and removing one changes nothing.
TEST(Ship_Component_List, Get_And_Remove_Outside_The_Slots) {
    TShip_Component_List table;
    Fill(table, 2);
    EXPECT_EQ(table.Get(0), nullptr);
    EXPECT_EQ(table.Get(3), nullptr);
    EXPECT_EQ(table.Get(-1), nullptr);
    table.Remove(0);
    table.Remove(9);
    EXPECT_EQ(table.Count(), 2);
    EXPECT_NE(table.Get(1), nullptr);
}

TEST(Ship_Component_List, Add_At_Replaces_Or_Appends) {
    TShip_Component_List table;
    Fill(table, 2);
    EXPECT_EQ(table.Add_At(Make_Component("X", 1), 2), 2);
    EXPECT_EQ(table.Get(2)->Class_Name, "X");
    // Slot 0 appends, as slot 3 here. A slot further past the end, such as 9 with 2 slots, throws.
    EXPECT_EQ(table.Add_At(Make_Component("Y", 1), 0), 3);
    EXPECT_THROW(table.Add_At(Make_Component("Z", 1), 9), EList_Error);
}

TEST(Ship_Component_List, Record_Keeps_Holes_And_IDs) {
    ship_test::World world;
    TShip_Component_List table;
    Fill(table, 4);
    table.Remove(2);
    TSave_Writer w = ship_test::Begin_Write();
    table.Write(w);

    TShip_Component_List back;
    // back is filled with 9 entries beforehand, so a result of 4 shows that Read replaces the
    // contents rather than merging into them.
    Fill(back, 9);
    TSave_Reader r = ship_test::Begin_Read(w);
    EXPECT_TRUE(back.Read(r));
    EXPECT_EQ(back.Count(), 4);
    EXPECT_EQ(back.Get(2), nullptr);
    for (int id : {1, 3, 4}) {
        ASSERT_NE(back.Get(id), nullptr);
        EXPECT_EQ(back.Get(id)->ID, id);
        EXPECT_EQ(back.Get(id)->Class_Name, "C" + std::to_string(id));
    }
}

TEST(Ship_Component_List, A_Truncated_Record_Leaves_The_Table_As_It_Was) {
    ship_test::World world;
    TShip_Component_List table;
    Fill(table, 3);
    TSave_Writer w = ship_test::Begin_Write();
    table.Write(w);
    std::string bytes = w.Bytes();
    // Halving the bytes cuts the record off partway through.
    bytes.resize(bytes.size() / 2);

    TShip_Component_List back;
    Fill(back, 1);
    TSave_Reader r = TSave_Reader::From_Bytes(bytes);
    Cipher_Begin_Read(r);
    EXPECT_THROW(back.Read(r), platform::EStream_Error);
    // back still holds only its one original component.
    EXPECT_EQ(back.Count(), 1);
    EXPECT_NE(back.Get(1), nullptr);
}

// A component's value is what stores pay and charge for it: from a save it is held to 0 and up.
// A negative price is refused both ways: the writer never writes one, and one planted in a file
// does not read.
TEST(Ship_Component_List, A_Component_Worth_Less_Than_Nothing_Does_Not_Read) {
    ship_test::World world;
    const struct {
        int32_t value;
        bool reads;
    } cases[] = {{INT32_MIN, false}, {-1, false}, {0, true}, {INT32_MAX, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        TShip_Component_List table;
        TShip_Component component = Make_Component("Ore", 1);
        component.Set_Value(c.value);
        table.Add(component);
        if (!c.reads) {
            // Without the scope below, the writer refuses the negative value.
            TSave_Writer refused = ship_test::Begin_Write();
            EXPECT_THROW(table.Write(refused), ESave_Refused);
        }
        TSave_Writer w = ship_test::Begin_Write();
        {
            // Inside this scope the refused value is written anyway, which gives the reader a file
            // holding it.
            const Scoped_Refused_Values_Written planted;
            table.Write(w);
        }
        TShip_Component_List back;
        TSave_Reader r = ship_test::Begin_Read(w);
        if (c.reads) {
            EXPECT_TRUE(back.Read(r));
            ASSERT_NE(back.Get(1), nullptr);
            EXPECT_EQ(back.Get(1)->Credit_Value, c.value);
        } else {
            EXPECT_THROW(back.Read(r), platform::EStream_Error);
            // After the failed read the table stays empty.
            EXPECT_EQ(back.Count(), 0);
        }
    }
}

}  // namespace
