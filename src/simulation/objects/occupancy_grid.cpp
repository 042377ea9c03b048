/*
 * Records which objects cover which cells of the system. A cell holds 0, one object ID, or a code
 * above Slot_Code_Base that names a slot listing several IDs. Bitsets mark occupied cells and
 * occupied blocks of cells. Enter records each footprint in filled_, so Clear empties only those
 * cells. Path marks live in a separate layer allocated at the first mark. Init must run before
 * Enter.
 */
#include "simulation/objects/occupancy_grid.h"

#include <algorithm>
#include <cmath>

#include "platform/sys/errors.h"

void TOccupancy_Grid::Init(int32_t width, int32_t height) {
    // A negative size, or one above Max_System_Size, raises ERange_Error before any state changes.
    if (width < 0 || height < 0 || width > Max_System_Size || height > Max_System_Size)
        throw platform::ERange_Error("System size out of range");
    width_ = width;
    height_ = height;
    // When the cell counts are unchanged, the arrays are kept and only the entered cells and the
    // path marks are emptied.
    if (width / Cell_Width == columns_ && height / Cell_Height == rows_ && !cells_.empty()) {
        // The same cells: empty what was used.
        Clear();
        Clear_Path_Grid();
        return;
    }
    columns_ = width / Cell_Width;
    rows_ = height / Cell_Height;
    Allocate();
    filled_.clear();
    slots_used_ = 0;
    std::fill(slot_counts_.begin(), slot_counts_.end(), uint16_t{0});
}

void TOccupancy_Grid::Allocate() {
    cells_.assign(Cell_Count(), 0);
    // Bitsets are held in 64-bit words, rounded up: 130 cells need 3 words.
    occupied_.assign((Cell_Count() + 63) / 64, 0);
    const std::size_t block_count = (static_cast<std::size_t>(columns_ >> Block_Shift) + 1) * Block_Stride();
    blocks_.assign((block_count + 63) / 64, 0);
    path_.clear();
    path_.shrink_to_fit();
    path_marked_ = false;
}

template <bool On>
void TOccupancy_Grid::Mark_Blocks(int32_t c0, int32_t r0, int32_t c1, int32_t r1) {
    // Cell X lies in the cells of blocks (X - 1) / Block_Size and X / Block_Size.
    const int32_t b0 = std::max(c0 - 1, 0) >> Block_Shift, b1 = c1 >> Block_Shift;
    // Rows are widened one cell upward in the same way as columns.
    const int32_t first_row = std::max(r0 - 1, 0) >> Block_Shift, last_row = r1 >> Block_Shift;
    const auto count = static_cast<std::size_t>(last_row - first_row + 1);
    for (int32_t b = b0; b <= b1; ++b)
        Mark_Bits<On>(blocks_.data(), static_cast<std::size_t>(b) * Block_Stride() + static_cast<std::size_t>(first_row),
                      count);
}

void TOccupancy_Grid::Clear() {
    for (const TFootprint& f : filled_) {
        const auto count = static_cast<std::size_t>(f.r1 - f.r0 + 1);
        for (int32_t c = f.c0; c <= f.c1; ++c) {
            // The rows of one column are contiguous, so each column of a footprint is emptied in a
            // single run.
            const std::size_t first = Index(c, f.r0);
            std::fill_n(cells_.data() + first, count, uint16_t{0});
            Mark_Bits<false>(occupied_.data(), first, count);
        }
        Mark_Blocks<false>(f.c0, f.r0, f.c1, f.r1);
    }
    filled_.clear();
    // Only the slot counts need resetting, for slots 1 up to the last one used.
    for (int32_t s = 1; s <= slots_used_; ++s) slot_counts_[static_cast<size_t>(s)] = 0;
    slots_used_ = 0;
}

void TOccupancy_Grid::Clear_Path_Grid() {
    if (path_marked_) std::fill(path_.begin(), path_.end(), uint16_t{0});
    path_marked_ = false;
}

void TOccupancy_Grid::Set_Path_Mark(int32_t column, int32_t row, uint16_t mark) {
    if (path_.empty()) path_.assign(Cell_Count(), 0);
    path_[Index(column, row)] = mark;
    path_marked_ = true;
}

const Object_ID* TOccupancy_Grid::Slot_Begin(int32_t slot) const {
    if (slot < 1 || slot > Slot_Count) return nullptr;
    // Entry 0 of each slot list is unused; the IDs start at entry 1.
    return slot_ids_[static_cast<size_t>(slot)].data() + 1;
}

const Object_ID* TOccupancy_Grid::Slot_End(int32_t slot) const {
    if (slot < 1 || slot > Slot_Count) return nullptr;
    return Slot_Begin(slot) + slot_counts_[static_cast<size_t>(slot)];
}

void TOccupancy_Grid::Enter(Object_ID id, double x, double y, double radius) {
    // The footprint reaches one cell beyond the radius on every side.
    int32_t c0 = Cell_Of(x - radius, Cell_Width) - 1, r0 = Cell_Of(y - radius, Cell_Height) - 1;
    int32_t c1 = Cell_Of(x + radius, Cell_Width) + 1, r1 = Cell_Of(y + radius, Cell_Height) + 1;
    Clamp_Cell(c0, r0);
    Clamp_Cell(c1, r1);
    if (c1 < c0 || r1 < r0) return;  // a broken position or radius covers nothing
    filled_.push_back(TFootprint{c0, r0, c1, r1});
    const auto count = static_cast<std::size_t>(r1 - r0 + 1);
    for (int32_t c = c0; c <= c1; ++c) {
        const std::size_t first = Index(c, r0);
        uint16_t* const column = cells_.data() + first;
        for (std::size_t r = 0; r < count; ++r) {
            if (column[r] == 0)
                column[r] = id;
            else
                Enter_Shared_Cell(column[r], id);
        }
        Mark_Bits<true>(occupied_.data(), first, count);
    }
    Mark_Blocks<true>(c0, r0, c1, r1);
}

void TOccupancy_Grid::Enter_Shared_Cell(uint16_t& code, Object_ID id) {
    if (code > Slot_Code_Base) {
        const size_t slot = code - Slot_Code_Base;
        // When the slot is full, or the code lies past the last slot, the new ID is not recorded.
        if (slot <= Slot_Count && slot_counts_[slot] < Slot_Size) {
            slot_ids_[slot][++slot_counts_[slot]] = id;
        }
    } else if (slots_used_ < Slot_Count) {
        const size_t slot = static_cast<size_t>(++slots_used_);
        slot_ids_[slot][1] = code;
        slot_ids_[slot][2] = id;
        slot_counts_[slot] = 2;
        code = static_cast<uint16_t>(Slot_Code_Base + slot);
    }
}

bool TOccupancy_Grid::Is_Cell_Blocked_At(std::size_t index, Object_ID id_a, Object_ID id_b) const {
    const uint16_t code = cells_[index];
    const auto other = [&](Object_ID id) { return id != 0 && id != id_a && id != id_b; };
    // A cell counts as blocked if it has any occupant other than the two given IDs. A code past
    // the last slot counts as free.
    if (code <= Slot_Code_Base) return other(code);
    const int32_t slot = code - Slot_Code_Base;
    if (slot > Slot_Count) return false;
    return std::any_of(Slot_Begin(slot), Slot_End(slot), other);
}
