/*
 * Tests a grid that records which objects cover each 5-unit cell. Init sizes it, and Enter writes
 * an object's ID into the cells of its square plus a one-cell margin. A cell covered by several
 * objects switches to a code naming a shared slot of IDs from a fixed pool. Reads go through Code,
 * Slot_Begin/Slot_End, For_Each_ID_In_Square and Is_Cell_Blocked, and the occupancy bits and block
 * flags must follow the codes. Clear and Init both empty the cells and the slot pool, so slot
 * numbering starts from the first again.
 */
#include "simulation/objects/occupancy_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "platform/sys/errors.h"
#include "platform/sys/random.h"

namespace {

// Returns the IDs a cell holds. A code up to Slot_Code_Base is itself the one ID, so an empty cell
// gives {0}. A higher code names a slot whose IDs lie between Slot_Begin and Slot_End, in the
// order they were entered.
std::vector<Object_ID> Slot_IDs(const TOccupancy_Grid& grid, int32_t column, int32_t row) {
    const uint16_t code = grid.Code(column, row);
    if (code <= TOccupancy_Grid::Slot_Code_Base) return {code};
    const int32_t slot = code - TOccupancy_Grid::Slot_Code_Base;
    return {grid.Slot_Begin(slot), grid.Slot_End(slot)};
}

// Collects, in visiting order, every ID the scan reports for the square's cells; an object
// covering several of those cells appears once per cell.
std::vector<Object_ID> IDs_In_Square(const TOccupancy_Grid& grid, double x, double y, double half) {
    std::vector<Object_ID> ids;
    grid.For_Each_ID_In_Square(x, y, half, [&](Object_ID id) { ids.push_back(id); });
    return ids;
}

class Occupancy_Grid_Test : public ::testing::Test {
protected:
    // Each test starts on 1000 x 1000 units, which is 200 x 200 cells.
    void SetUp() override { grid->Init(1000, 1000); }
    std::unique_ptr<TOccupancy_Grid> grid = std::make_unique<TOccupancy_Grid>();
};

TEST_F(Occupancy_Grid_Test, SizesTheGridInCellsOfFiveUnits) {
    EXPECT_EQ(grid->Columns(), 200);
    EXPECT_EQ(grid->Rows(), 200);
    EXPECT_EQ(grid->Code(200, 200), 0);  // indices run 0..200
    // The counts truncate: 1003 / 5 is 200 and 17 / 5 is 3.
    grid->Init(1003, 17);
    EXPECT_EQ(grid->Columns(), 200);
    EXPECT_EQ(grid->Rows(), 3);
    // Negative sizes and sizes past Max_System_Size throw instead of sizing the grid.
    EXPECT_THROW(grid->Init(-1, 10), platform::ERange_Error);
    EXPECT_THROW(grid->Init(10, TOccupancy_Grid::Max_System_Size + 1), platform::ERange_Error);
}

TEST_F(Occupancy_Grid_Test, EntersTheObjectsSquareWithOneMarginCell) {
    grid->Enter(7, 52.0, 52.0, 4.0);  // x and y from 48 to 56: cells 9..11, plus the margins 8..12
    for (int32_t c = 0; c <= 20; ++c) {
        for (int32_t r = 0; r <= 20; ++r) {
            const bool inside = c >= 8 && c <= 12 && r >= 8 && r <= 12;
            EXPECT_EQ(grid->Code(c, r), inside ? 7 : 0) << c << "," << r;
        }
    }
}

// x = -500 lands in column 0 and y = 2000 in the last row, 200; column 1 staying empty shows the
// margin does not reach inward past the border cell.
TEST_F(Occupancy_Grid_Test, ObjectsOutsideTheSystemLandInTheBorderCells) {
    grid->Enter(3, -500.0, 2000.0, 1.0);
    EXPECT_EQ(grid->Code(0, 200), 3);
    EXPECT_EQ(grid->Code(1, 200), 0);
}

TEST_F(Occupancy_Grid_Test, OverlappingObjectsShareASlot) {
    grid->Enter(1, 50.0, 50.0, 1.0);  // columns and rows 8..11
    grid->Enter(2, 60.0, 50.0, 1.0);  // columns 10..13, rows 8..11
    EXPECT_EQ(grid->Code(9, 10), 1);
    EXPECT_EQ(grid->Code(10, 8), 50001);  // the first shared cell takes the frame's first slot
    EXPECT_EQ(grid->Code(12, 10), 2);
    // The slot lists IDs in the order they were entered.
    EXPECT_EQ(Slot_IDs(*grid, 10, 10), (std::vector<Object_ID>{1, 2}));
    // Object 3 spans 56..58, so column 11 with margins 10..12, and it is appended to the slot
    // already at (10, 10).
    grid->Enter(3, 57.0, 50.0, 1.0);
    EXPECT_EQ(Slot_IDs(*grid, 10, 10), (std::vector<Object_ID>{1, 2, 3}));
}

TEST_F(Occupancy_Grid_Test, TheEleventhObjectOfACellIsNotRecorded) {
    // All eleven cover 99..101, so cells 19..20 plus margins 18..21. Cell (20, 20) keeps only the
    // first ten.
    for (Object_ID id = 1; id <= 11; ++id) grid->Enter(id, 100.0, 100.0, 1.0);
    EXPECT_EQ(Slot_IDs(*grid, 20, 20), (std::vector<Object_ID>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(Occupancy_Grid_Test, WhenEverySlotIsUsedASecondObjectIsLeftOut) {
    // Each pair of objects on the same spot shares slots over its 3 x 3 cells; place pairs until
    // the pool is gone.
    grid->Init(2000, 2000);
    Object_ID id = 1;
    // Steps of 4 cells keep each pair's 3 x 3 block apart, so every pair takes nine fresh slots;
    // the loops stop once Slots_Used reaches Slot_Count.
    for (int32_t c = 1; c < 400 && grid->Slots_Used() < TOccupancy_Grid::Slot_Count; c += 4) {
        for (int32_t r = 1; r < 400 && grid->Slots_Used() < TOccupancy_Grid::Slot_Count; r += 4) {
            grid->Enter(id++, c * 5.0 + 2.5, r * 5.0 + 2.5, 0.0);
            grid->Enter(id++, c * 5.0 + 2.5, r * 5.0 + 2.5, 0.0);
        }
    }
    ASSERT_EQ(grid->Slots_Used(), TOccupancy_Grid::Slot_Count);
    grid->Enter(10000, 1500.0, 1500.0, 0.0);  // an empty place still takes an ID
    EXPECT_EQ(grid->Code(300, 300), 10000);
    grid->Enter(10001, 1500.0, 1500.0, 0.0);
    EXPECT_EQ(grid->Code(300, 300), 10000);  // no slot left: the cell keeps its first ID

    // Clear must release the pool and empty both slot cells and single-ID cells.
    grid->Clear();
    EXPECT_EQ(grid->Slots_Used(), 0);
    EXPECT_EQ(grid->Code(300, 300), 0);
    EXPECT_EQ(grid->Code(1, 1), 0);
}

// The wider query reports 1 at (9, 10), 2 at (10, 9), then the slot {1, 2} at (10, 10). That order
// shows columns outer and rows inner, and the repeats show one report per cell.
TEST_F(Occupancy_Grid_Test, ScanVisitsColumnsOuterRowsInnerWithoutMargin) {
    // Object 1 covers columns 9..11 and rows 10..12, object 2 columns 10..12 and rows 9..11;
    // object 3 lies far from both queries.
    grid->Enter(1, 52.0, 57.0, 0.0);   // cells 9..11 x 10..12
    grid->Enter(2, 57.0, 52.0, 0.0);   // cells 10..12 x 9..11
    grid->Enter(3, 200.0, 200.0, 0.0);
    // The square of half-size 2 around (52, 52): columns 10 only, rows 10 only.
    EXPECT_EQ(IDs_In_Square(*grid, 52.0, 52.0, 2.0), (std::vector<Object_ID>{1, 2}));
    // Column 9 (rows 9..10) then column 10.
    EXPECT_EQ(IDs_In_Square(*grid, 47.0, 47.0, 2.0 + 2.5),
              (std::vector<Object_ID>{1, 2, 1, 2}));
}

// Objects 4 and 5 share the slot at cell (20, 20).
TEST_F(Occupancy_Grid_Test, BlockedCellsIgnoreTheTwoGivenIDs) {
    grid->Enter(4, 100.0, 100.0, 0.0);
    grid->Enter(5, 100.0, 100.0, 0.0);
    // A cell counts as blocked when it holds any ID other than a and b, so only ignoring both 4
    // and 5, in either order, frees the slot cell.
    struct Case {
        Object_ID a, b;
        bool blocked;
    } cases[] = {{0, 0, true}, {4, 0, true}, {4, 5, false}, {5, 4, false}, {9, 9, true}};
    for (const auto& c : cases) EXPECT_EQ(grid->Is_Cell_Blocked(20, 20, c.a, c.b), c.blocked) << c.a << "," << c.b;
    // An empty cell is not blocked, even with no IDs ignored.
    EXPECT_FALSE(grid->Is_Cell_Blocked(0, 0, 0, 0));
    // A single-ID cell is free when its own ID is one of the two ignored, and blocked otherwise.
    grid->Enter(6, 300.0, 300.0, 0.0);
    EXPECT_FALSE(grid->Is_Cell_Blocked(60, 60, 6, 0));
    EXPECT_TRUE(grid->Is_Cell_Blocked(60, 60, 4, 0));
}

TEST_F(Occupancy_Grid_Test, BrokenPositionsAreClampedNotUndefined) {
    // Enter with a NaN x, a far-off y and a negative half-size, and a query with infinite and
    // enormous values, must still complete without throwing.
    grid->Enter(1, std::numeric_limits<double>::quiet_NaN(), 1.0e300, -1.0e300);
    EXPECT_NO_THROW(IDs_In_Square(*grid, -1.0e300, std::numeric_limits<double>::infinity(), 1e300));
}

// Every cell's occupancy bit says whether its code is not 0; Count the cells that say so.
// The occupancy bits are the cells' codes, and a block is clear exactly when its cells and the
// column and row after them are.
::testing::AssertionResult Bits_Follow_Codes(const TOccupancy_Grid& grid, int32_t& count) {
    count = 0;
    for (int32_t c = 0; c <= grid.Columns(); ++c)
        for (int32_t r = 0; r <= grid.Rows(); ++r) {
            if (grid.Is_Occupied(c, r) != (grid.Code(c, r) != 0))
                return ::testing::AssertionFailure() << "cell " << c << "," << r;
            // The bool adds 0 or 1, so count is the number of occupied cells.
            count += grid.Is_Occupied(c, r);
        }
    // Block bc covers cells bc*B through bc*B + B inclusive, capped at the last index, so
    // neighbouring blocks share one column and row. Columns / B + 1 blocks reach the last index.
    constexpr int32_t B = TOccupancy_Grid::Block_Size;
    for (int32_t bc = 0; bc <= grid.Columns() / B; ++bc)
        for (int32_t br = 0; br <= grid.Rows() / B; ++br) {
            bool empty = true;
            for (int32_t c = bc * B; c <= std::min(bc * B + B, grid.Columns()); ++c)
                for (int32_t r = br * B; r <= std::min(br * B + B, grid.Rows()); ++r) empty = empty && grid.Code(c, r) == 0;
            if (grid.Is_Block_Clear(bc, br) != empty) return ::testing::AssertionFailure() << "block " << bc << "," << br;
        }
    return ::testing::AssertionSuccess();
}

TEST_F(Occupancy_Grid_Test, SizingAgainForTheSameSizeEmptiesWhatWasUsed) {
    int32_t occupied = 0;
    // Sized again for the same cells (1,003 x 1,004 units are 200 x 200 cells too), for other
    // cells, and back.
    for (auto [w, h] : {std::pair{1000, 1000}, {1003, 1004}, {640, 480}, {1000, 1000}}) {
        // Each pass leaves single-ID cells, a shared slot, a large object clamped at the edge and
        // a path mark, so the following Init has all of them to empty.
        grid->Enter(1, 50.0, 50.0, 1.0);
        grid->Enter(2, 60.0, 50.0, 1.0);  // shares slots with 1
        grid->Enter(3, 990.0, 990.0, 30.0);
        grid->Set_Path_Mark(7, 9, 2);
        ASSERT_TRUE(Bits_Follow_Codes(*grid, occupied));
        ASSERT_GT(occupied, 20);
        ASSERT_GT(grid->Slots_Used(), 0);
        // 1003 x 1004 gives the same 200 x 200 cells as 1000 x 1000, so re-sizing to an unchanged
        // cell count must still empty cells, slots and path marks.
        grid->Init(w, h);
        EXPECT_EQ(grid->Columns(), w / 5);
        EXPECT_EQ(grid->Rows(), h / 5);
        EXPECT_EQ(grid->Slots_Used(), 0);
        EXPECT_EQ(grid->Path_Mark(7, 9), 0);
        ASSERT_TRUE(Bits_Follow_Codes(*grid, occupied));
        EXPECT_EQ(occupied, 0) << w << " x " << h;
        // Object 5 spans columns 10..11 plus margins 9..12, so (9, 8) is the first cell it shares
        // with object 4.
        grid->Enter(4, 50.0, 50.0, 1.0);
        grid->Enter(5, 55.0, 50.0, 1.0);
        EXPECT_EQ(grid->Code(9, 8), 50001) << "the slots are numbered from the first again";
        EXPECT_EQ(Slot_IDs(*grid, 10, 10), (std::vector<Object_ID>{4, 5}));
        grid->Clear();
    }
}

TEST_F(Occupancy_Grid_Test, TheOccupancyBitsFollowTheCodesThroughRebuilds) {
    // Seeds the random source with 5 so the frames' positions come from a fixed seed.
    platform::Random_Source source(5);
    platform::Scoped_Random scoped(source);
    int32_t occupied = 0;
    for (int frame = 0; frame < 4; ++frame) {
        grid->Clear();
        for (Object_ID id = 1; id <= 60; ++id)
            grid->Enter(id, platform::Random(1100) - 50.0, platform::Random(1100) - 50.0, platform::Random(40));
        ASSERT_TRUE(Bits_Follow_Codes(*grid, occupied)) << "frame " << frame;
        // With its margin each object covers a block of cells, so sixty objects are expected to
        // mark more than sixty cells.
        EXPECT_GT(occupied, 60);
    }
    // A final Clear must leave no occupancy bit set.
    grid->Clear();
    ASSERT_TRUE(Bits_Follow_Codes(*grid, occupied));
    EXPECT_EQ(occupied, 0);
}

}  // namespace
