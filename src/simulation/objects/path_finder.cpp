/*
 * Steers a ship around the occupied cells of the occupancy grid. Get_Next_Waypoint turns the start
 * and goal into cells and tries Is_Line_Clear first. When the line is blocked it runs Search,
 * either directly (path marks on, so every cell gets its mark) or through Find_Path_Again, which
 * gives a ship's last result again while the cells that search looked at keep their obstacle
 * state. Search is a bounded A* over a window of cells around the start. It reuses the finder's
 * node, closed, open-list and cell-index storage on every call, so calls on one finder must not
 * overlap. The path comes back end first, and the waypoint is taken from its start side.
 */
#include "simulation/objects/path_finder.h"

#include <algorithm>
#include <cstdlib>
#include <type_traits>
#include <utility>

#include "foundation/utilities.h"
#include "simulation/objects/occupancy_grid.h"

namespace {

// The cell at Index of the grid; most are empty.
bool Is_Occupied_Obstacle_At(const TOccupancy_Grid& grid, std::size_t index, Object_ID own_id, Object_ID other_id) {
    // Only reached for occupied cells. With no other ship to ignore, the cell is an obstacle
    // unless its code is the own ID itself, so a cell whose code names an overflow slot counts as
    // one.
    if (other_id == 0) return grid.Code_At(index) != own_id;
    return grid.Is_Cell_Blocked_At(index, other_id, own_id);
}

inline bool Is_Obstacle_At(const TOccupancy_Grid& grid, std::size_t index, Object_ID own_id, Object_ID other_id) {
    return grid.Is_Occupied_At(index) && Is_Occupied_Obstacle_At(grid, index, own_id, other_id);
}

bool Is_Obstacle(const TOccupancy_Grid& grid, int32_t col, int32_t row, Object_ID own_id, Object_ID other_id) {
    return Is_Obstacle_At(grid, grid.Index(col, row), own_id, other_id);
}

// Cells this far from 0 and more are taken with the grid's own Cell_Of.
constexpr int64_t Near_Cells = 10000000;

// The eight neighbours of a cell, columns outer, rows inner.
constexpr int32_t Neighbour_Col[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
// K indexes both tables and is also a node's Direction, so a step counts as a turn whenever its K
// differs from the K that led into the current cell.
constexpr int32_t Neighbour_Row[8] = {-1, 0, 1, -1, 1, -1, 0, 1};

}  // namespace

TPath_Finder::TPath_Finder()
    : nodes_(Most_Nodes), closed_(Most_Nodes), cell_index_(static_cast<size_t>(Window_Side) * Window_Side) {}

void TPath_Finder::Get_Next_Waypoint(TOccupancy_Grid& grid, Object_ID own_id, Object_ID other_id,
                                     double start_x, double start_y, double goal_x, double goal_y,
                                     double fallback_x, double fallback_y, double& x, double& y) {
    x = start_x;
    y = start_y;
    path_.Reset();
    int32_t start_col = TOccupancy_Grid::Cell_Of(start_x, TOccupancy_Grid::Cell_Width);
    int32_t start_row = TOccupancy_Grid::Cell_Of(start_y, TOccupancy_Grid::Cell_Height);
    grid.Clamp_Cell(start_col, start_row);
    const int32_t goal_col = TOccupancy_Grid::Cell_Of(goal_x, TOccupancy_Grid::Cell_Width);
    const int32_t goal_row = TOccupancy_Grid::Cell_Of(goal_y, TOccupancy_Grid::Cell_Height);
    // The start's offset inside its cell is carried over to the waypoint. For example, start_x
    // 12.3 gives column 2 and fx 2.3, so a waypoint in column 7 becomes x 37.3.
    const double fx = start_x - start_col * TOccupancy_Grid::Cell_Width;
    const double fy = start_y - start_row * TOccupancy_Grid::Cell_Height;

    if (Is_Line_Clear(grid, own_id, start_col, start_row, other_id, goal_row, goal_col)) {
        x = goal_x;
        y = goal_y;
        return;
    }
    // With the path marks on, every search runs: it marks its cells.
    const bool found = grid.Path_Marks_On()
                           ? Find_Path(grid, own_id, start_col, start_row, other_id, path_, goal_row, goal_col)
                           : Find_Path_Again(grid, own_id, start_col, start_row, other_id, goal_row, goal_col);
    // With no usable path, x and y stay at the start set above.
    if (!found || path_.Count < 1) return;

    // The path runs from path_[Count], next to the start, back to path_[1], its end. This walk
    // takes the first cell, seen from the start, that is at least two cells away on some axis.
    int32_t k = path_.Count;
    int32_t d = 0;
    for (;; --k) {
        d = Distance_Max_Axis(start_col, start_row, path_[k].Col, path_[k].Row);
        if (d >= 2 || k == 1) break;
    }
    // d < 2 here means k reached 1 and every path cell touches the start cell, so the caller's
    // fallback point is used instead.
    if (d < 2) {
        x = fallback_x;
        y = fallback_y;
    } else {
        x = path_[k].Col * TOccupancy_Grid::Cell_Width + fx;
        y = path_[k].Row * TOccupancy_Grid::Cell_Height + fy;
    }
}

// Each sample looks at the cells under the four corners (P), (P + 0.999 in x), (P + 0.999 in y)
// and (P + 0.999 in both), in that order, until one is an obstacle (the line is blocked) or the
// goal (it is clear). A sample whose cells are all empty and none of them the goal changes
// nothing and, unless it must mark them, is passed over: a run of samples within a clear block of
// the grid at once.
bool TPath_Finder::Is_Line_Clear(TOccupancy_Grid& grid, Object_ID own_id, int32_t start_col,
                                 int32_t start_row, Object_ID other_id, int32_t goal_row, int32_t goal_col) {
    const double d = Distance_2D(start_col, start_row, goal_col, goal_row);
    // A start and goal in the same cell count as joined.
    if (d <= 0) return true;
    const double step_x = (goal_col - static_cast<double>(start_col)) / d;
    const double step_y = (goal_row - static_cast<double>(start_row)) / d;
    const bool marking = grid.Path_Marks_On();
    const int32_t last_col = grid.Columns(), last_row = grid.Rows();
    // The samples stay within 202 cells of the start: from any start on or near the grid a plain
    // conversion (truncating toward zero) is the cell.
    const bool near = std::abs(int64_t{start_col}) < Near_Cells && std::abs(int64_t{start_row}) < Near_Cells;
    // Clamping to 0..last keeps every index inside the grid, but a clamped edge cell may then be
    // tested twice.
    const auto cell = [near](double v, int32_t last) {
        return std::clamp(near ? static_cast<int32_t>(v) : TOccupancy_Grid::Cell_Of(v, 1), 0, last);
    };
    constexpr int32_t Block = TOccupancy_Grid::Block_Size;
    double px = start_col, py = start_row;
    int32_t sample = 1;
    while (sample <= 201) {
        // This shortcut is skipped while marking, because every sampled cell must still get its
        // mark.
        if (!marking && near && px >= 0 && py >= 0 && px < last_col && py < last_row) {
            // Within [X, X + Block) x [Y, Y + Block), and below the last column and row, a sample's
            // cells lie in the block's cells (no clamping): none is occupied in a clear block, and
            // none is the goal unless the goal is one of them.
            const int32_t bc = static_cast<int32_t>(px) >> TOccupancy_Grid::Block_Shift;
            const int32_t br = static_cast<int32_t>(py) >> TOccupancy_Grid::Block_Shift;
            const int32_t x = bc * Block, y = br * Block;
            // The bounds are inclusive at x + Block because a clear block also vouches for the
            // column and row just after it.
            const bool goal_in_block = goal_col >= x && goal_col <= x + Block && goal_row >= y && goal_row <= y + Block;
            if (!goal_in_block && grid.Is_Block_Clear(bc, br)) {
                // Staying below x1 keeps px + 0.999 within column x + Block and within last_col,
                // so no cell escapes the block or needs clamping.
                const double x1 = std::min(x + Block, last_col), y1 = std::min(y + Block, last_row);
                do {
                    px += step_x;
                    py += step_y;
                    ++sample;
                } while (sample <= 201 && px >= x && px < x1 && py >= y && py < y1);
                continue;
            }
        }
        // A sample covers a one-cell square from (px, py), so its cells are the floors of px and
        // px + 0.999, and likewise for rows. This gives one, two or four distinct cells.
        const int32_t c0 = cell(px, last_col), c1 = cell(px + 0.999, last_col);
        const int32_t r0 = cell(py, last_row), r1 = cell(py + 0.999, last_row);
        const bool goal_here = (c0 == goal_col || c1 == goal_col) && (r0 == goal_row || r1 == goal_row);
        // Because Index is column * stride + row, adding r1 - r0 (0 or 1) to an index moves it
        // from row r0 to row r1.
        const std::size_t left = grid.Index(c0, r0), right = grid.Index(c1, r0), down = static_cast<std::size_t>(r1 - r0);
        if (marking || goal_here || grid.Is_Occupied_At(left) || grid.Is_Occupied_At(right) ||
            grid.Is_Occupied_At(left + down) || grid.Is_Occupied_At(right + down)) {
            const int32_t cols[4] = {c0, c1, c0, c1};
            const int32_t rows[4] = {r0, r0, r1, r1};
            bool clear = true;
            // The goal counts as reached only if no earlier corner of this sample was an obstacle.
            // For example, an obstacle at corner 0 with the goal at corner 1 returns false.
            for (int corner = 0; corner < 4; ++corner) {
                const int32_t col = cols[corner], row = rows[corner];
                if (marking) grid.Set_Path_Mark(col, row, 2);
                if (Is_Obstacle(grid, col, row, own_id, other_id))
                    clear = false;
                else if (col == goal_col && row == goal_row)
                    return clear;
            }
            if (!clear) return false;
        }
        px += step_x;
        py += step_y;
        ++sample;
    }
    // Running out of samples without meeting an obstacle counts as clear, even when the goal was
    // never reached.
    return true;
}

bool TPath_Finder::Find_Path_Again(TOccupancy_Grid& grid, Object_ID own_id, int32_t start_col, int32_t start_row,
                                   Object_ID other_id, int32_t goal_row, int32_t goal_col) {
    // The cache, including looked cells for all 1024 slots, is allocated only on the first search
    // that needs it.
    if (repeats_.empty()) {
        repeats_.resize(Repeat_Slots);
        looked_ = std::make_unique_for_overwrite<TLooked_Cell[]>(Repeat_Slots * Most_Nodes);
    }
    // Ships whose IDs differ by a multiple of Repeat_Slots share a slot, such as 5 and 1029. Each
    // search by one replaces the other's cache.
    const std::size_t slot = own_id % Repeat_Slots;
    TRepeat& last = repeats_[slot];
    TLooked_Cell* const looked = looked_.get() + slot * Most_Nodes;
    // A looked cell stores its grid index in the high bits and its obstacle state in bit 0. It is
    // unchanged when that state is the same now.
    const auto unchanged = [&](TLooked_Cell cell) {
        return Is_Obstacle_At(grid, cell >> 1, own_id, other_id) == ((cell & 1) != 0);
    };
    if (last.Used && last.Own == own_id && last.Other == other_id && last.Start_Col == start_col &&
        last.Start_Row == start_row && last.Goal_Col == goal_col && last.Goal_Row == goal_row &&
        last.Columns == grid.Columns() && last.Rows == grid.Rows() &&
        std::all_of(looked, looked + last.Looked_Count, unchanged)) {
        path_ = last.Path;
        return last.Found;
    }
    last.Used = true;
    last.Own = own_id;
    last.Other = other_id;
    last.Start_Col = start_col;
    last.Start_Row = start_row;
    last.Goal_Col = goal_col;
    last.Goal_Row = goal_row;
    last.Columns = grid.Columns();
    last.Rows = grid.Rows();
    // On a miss, Search fills path_, which Get_Next_Waypoint emptied, and records the cells it
    // looks at straight into this slot's part of looked_.
    last.Found =
        Search(grid, own_id, start_col, start_row, other_id, path_, goal_row, goal_col, looked, &last.Looked_Count);
    last.Path = path_;
    return last.Found;
}

bool TPath_Finder::Search(TOccupancy_Grid& grid, Object_ID own_id, int32_t start_col, int32_t start_row,
                          Object_ID other_id, TPath& path, int32_t goal_row, int32_t goal_col, TLooked_Cell* looked,
                          uint16_t* looked_count) {
    // On a wrap to 0, entries still holding an old number could match a reused stamp, so the whole
    // index is wiped once.
    if (++search_ == 0) {  // the stamps wrapped: forget every old one
        std::fill(cell_index_.begin(), cell_index_.end(), TCell_Entry{});
        search_ = 1;
    }
    const uint16_t stamp = search_;
    TSearch_Node* const nodes = nodes_.data();
    TCell_Entry* const cells = cell_index_.data();
    uint16_t* const closed = closed_.data();
    std::size_t node_count = 0, closed_count = 0;
    std::size_t looked_at = 0;
    const auto add_node = [&](int32_t col, int32_t row, uint32_t cell, uint16_t parent, uint8_t direction,
                              double g) {
        const auto n = static_cast<uint16_t>(node_count++);
        const double h = Distance_2D(col, row, goal_col, goal_row);
        nodes[n] = TSearch_Node{g + h, g, h, col, row, cell, parent, direction};
        // The node number and its state share one field: node * 4 + state, with the state in the
        // low two bits.
        cells[cell] = TCell_Entry{stamp, static_cast<uint16_t>(n * 4 + Open)};
        return n;
    };
    const auto set_state = [&](uint16_t n, TNode_State state) {
        cells[nodes[n].Cell].Node_State = static_cast<uint16_t>(n * 4 + state);
    };

    const auto key = [nodes](uint16_t n) { return nodes[n].F; };

    const int32_t last_col = grid.Columns(), last_row = grid.Rows();
    const auto grid_stride = static_cast<std::ptrdiff_t>(grid.Column_Stride());

    open_.Clear();
    const uint16_t start =
        add_node(start_col, start_row, static_cast<uint32_t>(Window * Window_Side + Window), No_Node, No_Direction, 1.0);
    // The start may be placed anywhere within the 99 expansions the loop allows.
    open_.Insert(start, nodes[start].F, Max_Iterations - 1);
    bool found = false;
    for (int32_t iterations = 1; !open_.Empty() && iterations < Max_Iterations; ++iterations) {
        const uint16_t n = open_.Pop(key);
        // For example, at iteration 1 there are 98 expansions left. A node placed at position 98
        // or later of the open list could never be popped, so Insert drops it.
        const auto room = static_cast<size_t>(Max_Iterations - 1 - iterations);  // expansions after this one
        const int32_t current_col = nodes[n].Col, current_row = nodes[n].Row;
        if (current_col == goal_col && current_row == goal_row) {
            set_state(n, Closed);
            closed[closed_count++] = n;
            found = true;
            break;
        }
        const uint32_t current_cell = nodes[n].Cell;
        // Every step costs 1 and a turn (a step in another direction than the one into this cell)
        // 3 more; an obstacle 10000. The costs are whole numbers: any order of adding them is exact.
        const double step_g = nodes[n].G + 1.0;
        const uint8_t direction = nodes[n].Direction;
        // The mask has every bit set except the arrival direction. For the start it is 0, so its
        // first steps pay no turn.
        const unsigned turns = direction == No_Direction ? 0u : ~(1u << direction);
        const auto grid_at = static_cast<std::ptrdiff_t>(grid.Index(current_col, current_row));
        // For a cell strictly inside the grid, all eight neighbours are on the grid, so the bounds
        // test is skipped.
        const bool inside = current_col > 0 && current_col < last_col && current_row > 0 && current_row < last_row;
        const auto visit = [&]<int K>(std::integral_constant<int, K>) {
            constexpr int32_t dc = Neighbour_Col[K], dr = Neighbour_Row[K];
            const int32_t col = current_col + dc, row = current_row + dr;
            if (!inside && (col < 0 || col > last_col || row < 0 || row > last_row)) return;
            const auto cell = static_cast<uint32_t>(current_cell + dc * Window_Side + dr);
            const TCell_Entry entry = cells[cell];
            const bool known = entry.Search == stamp;
            // Closed and dropped cells are never reopened.
            if (known && (entry.Node_State & 3) != Open) return;
            const auto at = static_cast<std::size_t>(grid_at + dc * grid_stride + dr);
            const bool obstacle = Is_Obstacle_At(grid, at, own_id, other_id);
            double g = step_g;
            // Obstacles are not excluded, only made costly, so the search can still pass through
            // one when nothing else is reachable.
            if (obstacle) g += 10000.0;
            if (turns >> K & 1u) g += 3.0;
            if (!known) {
                if (looked != nullptr) looked[looked_at++] = static_cast<TLooked_Cell>(at * 2 + obstacle);
                const uint16_t m = add_node(col, row, cell, n, static_cast<uint8_t>(K), g);
                // If the new node, or the former last node, falls beyond the expansions left, it
                // is marked Dropped so later visits pass it over.
                if (const uint16_t dropped = open_.Insert(m, nodes[m].F, room); dropped != No_Node)
                    set_state(dropped, Dropped);
            } else {
                // A known cell's distance to the goal is the one stored with it.
                const auto m = static_cast<uint16_t>(entry.Node_State >> 2);
                TSearch_Node& node = nodes[m];
                // Because F = G + H with H fixed per cell, this test is the same as g < node.G.
                if (node.H + g < node.F) {
                    node.Parent = n;
                    node.Direction = static_cast<uint8_t>(K);
                    node.G = g;
                    node.F = g + node.H;
                    open_.Lower(m, key);
                }
            }
        };
        // Visits neighbours 0..7 in order, each with a compile-time K, so its offsets and turn bit
        // are constants.
        [&]<int... K>(std::integer_sequence<int, K...>) {
            (visit(std::integral_constant<int, K>{}), ...);
        }(std::make_integer_sequence<int, 8>{});
        cells[current_cell].Node_State = static_cast<uint16_t>(n * 4 + Closed);
        closed[closed_count++] = n;
    }

    if (looked_count != nullptr) *looked_count = static_cast<uint16_t>(looked_at);

    uint16_t end = No_Node;
    if (found) {
        end = closed[closed_count - 1];
    } else {
        // Without the goal, the expanded node nearest to it by H wins, the earliest on ties. If
        // that is the start itself, no path results and false is returned.
        double best = 9999999.0;
        for (size_t i = 0; i < closed_count; ++i) {
            const uint16_t c = closed[i];
            if (nodes_[c].H < best) {
                best = nodes_[c].H;
                end = c;
            }
        }
    }

    const bool marking = grid.Path_Marks_On();
    // Walks parents back from the end, appending each cell. The end cell lands at path[1] and the
    // cell next to the start at path[Count].
    for (uint16_t n = end; n != No_Node;) {
        const TSearch_Node& node = nodes_[n];
        if (node.Parent == No_Node) break;
        // Cells beyond Max_Cells are neither stored nor counted, but the walk goes on to the
        // start.
        if (path.Count < TPath::Max_Cells) path[++path.Count] = TPath_Cell{node.Col, node.Row};
        if (marking) grid.Set_Path_Mark(node.Col, node.Row, 1);
        const TSearch_Node& parent = nodes_[node.Parent];
        // Reaching a node whose parent is the start means the path has at least one step.
        if (parent.Col == start_col && parent.Row == start_row) return true;
        n = node.Parent;
    }
    return false;
}
