#pragma once
// The coarse occupancy grid of a star system: cells of 5 x 5 world units, each holding the one
// object that covers it or an overflow slot of up to 10 IDs. Rebuilt from scratch every frame;
// only the cells filled in the previous frame are cleared, so a rebuild costs what it enters. A
// bit per cell says whether it holds anything: the path finder's look-ups over mostly empty space
// stay within that small map instead of the large array of codes, and a bit per block of cells
// lets a line over empty space pass a whole block at once. Sizing it again for the same size
// clears what was used; the path marks take memory only once one is set.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/game_types.h"
#include "foundation/number_kinds.h"

class TOccupancy_Grid {
public:
    static constexpr int32_t Cell_Width = 5;
    static constexpr int32_t Cell_Height = 5;
    static constexpr int32_t Slot_Count = 5000;  // overflow slots per frame
    static constexpr int32_t Slot_Size = 10;     // IDs per overflow slot
    static constexpr uint16_t Slot_Code_Base = 50000;
    // Systems larger than the largest system size are refused (the grid would not fit in memory).
    static constexpr int32_t Max_System_Size = static_cast<int32_t>(number_kinds::System_Size.Hi);

    TOccupancy_Grid() { Allocate(); }

    // Sizes the grid for a system of Width x Height units (cells 0..Width div 5 by 0..Height div 5)
    // and empties it, path marks included. Raises platform::ERange_Error outside 0..Max_System_Size.
    void Init(int32_t width, int32_t height);

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    int32_t Columns() const { return columns_; }
    int32_t Rows() const { return rows_; }
    int32_t Slots_Used() const { return slots_used_; }

    // Empties every cell and hands every overflow slot back.
    void Clear();
    void Clear_Path_Grid();

    // Enters ID in every cell of the square of half-size Radius around (X, Y), with one margin cell
    // on every side. Cells that are full, or that need a slot when none is left, miss the ID.
    void Enter(Object_ID id, double x, double y, double radius);

    // The cell holding world coordinate V (truncated toward zero; not clamped).
    static int32_t Cell_Of(double v, int32_t cell_size) {
        // Far-away or broken positions land beyond the grid and are clamped by the caller.
        constexpr double Limit = 1.0e8;
        if (!(v > -Limit)) return static_cast<int32_t>(-Limit / cell_size);
        if (!(v < Limit)) return static_cast<int32_t>(Limit / cell_size);
        return static_cast<int32_t>(v / cell_size);  // the conversion truncates toward zero
    }
    void Clamp_Cell(int32_t& column, int32_t& row) const {
        column = std::clamp(column, 0, columns_);
        row = std::clamp(row, 0, rows_);
    }

    uint16_t Code(int32_t column, int32_t row) const { return cells_[Index(column, row)]; }
    // False when the cell's code is 0.
    bool Is_Occupied(int32_t column, int32_t row) const { return Is_Occupied_At(Index(column, row)); }

    // Cells by their place in the flat array, column * Column_Stride() + row, for walks that step
    // from a cell to its neighbours.
    std::size_t Index(int32_t column, int32_t row) const {
        return static_cast<std::size_t>(column) * Column_Stride() + static_cast<std::size_t>(row);
    }
    std::size_t Column_Stride() const { return static_cast<std::size_t>(rows_) + 1; }
    uint16_t Code_At(std::size_t index) const { return cells_[index]; }
    bool Is_Occupied_At(std::size_t index) const { return (occupied_[index / 64] >> (index % 64) & 1u) != 0; }

    // Blocks of Block_Size x Block_Size cells: block (BC, BR) is clear when none of the cells of
    // columns BC * Block_Size .. (BC + 1) * Block_Size and rows alike (the block and the column and
    // row just after it) is occupied. BC and BR are 0..Columns() / Block_Size and alike.
    static constexpr int32_t Block_Shift = 3;
    static constexpr int32_t Block_Size = 1 << Block_Shift;
    bool Is_Block_Clear(int32_t block_col, int32_t block_row) const {
        const std::size_t index = static_cast<std::size_t>(block_col) * Block_Stride() + static_cast<std::size_t>(block_row);
        return (blocks_[index / 64] >> (index % 64) & 1u) == 0;
    }
    // The IDs of an overflow slot (1..Slot_Count); empty for any other number.
    const Object_ID* Slot_Begin(int32_t slot) const;
    const Object_ID* Slot_End(int32_t slot) const;

    // True when the cell holds an ID other than 0, ID_A and ID_B.
    bool Is_Cell_Blocked(int32_t column, int32_t row, Object_ID id_a, Object_ID id_b) const {
        return Is_Cell_Blocked_At(Index(column, row), id_a, id_b);
    }
    bool Is_Cell_Blocked_At(std::size_t index, Object_ID id_a, Object_ID id_b) const;

    // Calls Visit(ID) for every ID entered in the cells of the square of half-size Half around
    // (X, Y), columns outer, rows inner, slot IDs in slot order. IDs may repeat across cells.
    template <typename Visit>
    void For_Each_ID_In_Square(double x, double y, double half, Visit&& visit) const;

    // Debug marks of the path search: 1 on a found path, 2 visited by the line test. The path
    // finder marks cells only while Path_Marks_On (the path display is on; on in a new grid).
    uint16_t Path_Mark(int32_t column, int32_t row) const {
        return path_.empty() ? uint16_t{0} : path_[Index(column, row)];
    }
    void Set_Path_Mark(int32_t column, int32_t row, uint16_t mark);
    bool Path_Marks_On() const { return path_marks_on_; }
    void Set_Path_Marks_On(bool on) { path_marks_on_ = on; }

private:
    std::size_t Cell_Count() const {
        return static_cast<std::size_t>(columns_ + 1) * static_cast<std::size_t>(rows_ + 1);
    }
    std::size_t Block_Stride() const { return static_cast<std::size_t>(rows_ >> Block_Shift) + 1; }
    void Allocate();
    // ID joins a cell that holds an ID already.
    void Enter_Shared_Cell(uint16_t& code, Object_ID id);
    // Sets or clears Count (at least 1) bits of Bits from bit First on.
    template <bool On>
    static void Mark_Bits(uint64_t* bits, std::size_t first, std::size_t count) {
        for (;;) {
            const std::size_t bit = first % 64, take = std::min<std::size_t>(count, 64 - bit);
            const uint64_t mask = (~uint64_t{0} >> (64 - take)) << bit;
            if constexpr (On)
                bits[first / 64] |= mask;
            else
                bits[first / 64] &= ~mask;
            if (take == count) return;
            first += take;
            count -= take;
        }
    }
    // Sets or clears the bits of the blocks whose cells (with the column and row after each) meet
    // the footprint.
    template <bool On>
    void Mark_Blocks(int32_t c0, int32_t r0, int32_t c1, int32_t r1);

    int32_t width_ = 0, height_ = 0;
    int32_t columns_ = 0, rows_ = 0;
    std::vector<uint16_t> cells_;     // [column][row], flat
    std::vector<uint64_t> occupied_;  // bit Index(column, row): the cell's code is not 0
    std::vector<uint64_t> blocks_;    // bit column * Block_Stride() + row of a block: not clear
    std::vector<uint16_t> path_;      // empty until the first mark
    bool path_marked_ = false;        // a mark was set since the path marks were last cleared
    struct TFootprint {
        int32_t c0, r0, c1, r1;
    };
    std::vector<TFootprint> filled_;  // the squares entered in this frame, for the next Clear
    int32_t slots_used_ = 0;
    bool path_marks_on_ = true;
    // Slot s is slot_ids_[s][1..slot_counts_[s]]; entries 0 are unused.
    std::vector<uint16_t> slot_counts_ = std::vector<uint16_t>(Slot_Count + 1);
    std::vector<std::array<Object_ID, Slot_Size + 1>> slot_ids_ =
        std::vector<std::array<Object_ID, Slot_Size + 1>>(Slot_Count + 1);
};

template <typename Visit>
void TOccupancy_Grid::For_Each_ID_In_Square(double x, double y, double half, Visit&& visit) const {
    int32_t c0 = Cell_Of(x - half, Cell_Width), r0 = Cell_Of(y - half, Cell_Height);
    int32_t c1 = Cell_Of(x + half, Cell_Width), r1 = Cell_Of(y + half, Cell_Height);
    Clamp_Cell(c0, r0);
    Clamp_Cell(c1, r1);
    for (int32_t c = c0; c <= c1; ++c) {
        for (int32_t r = r0; r <= r1; ++r) {
            const std::size_t index = Index(c, r);
            if (!Is_Occupied_At(index)) continue;  // the small map first: most cells are empty
            const uint16_t code = Code_At(index);
            if (code > Slot_Code_Base) {
                const int32_t slot = code - Slot_Code_Base;
                for (const Object_ID* p = Slot_Begin(slot); p != Slot_End(slot); ++p) visit(*p);
            } else {
                visit(static_cast<Object_ID>(code));
            }
        }
    }
}
