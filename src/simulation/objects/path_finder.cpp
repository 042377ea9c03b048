#include "simulation/objects/path_finder.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "foundation/utilities.h"
#include "simulation/objects/occupancy_grid.h"

namespace {

// Cell (Col, Row) at Index of the grid.
bool Is_Obstacle_At(const TOccupancy_Grid& grid, std::size_t index, int32_t col, int32_t row, Object_ID own_id,
                    Object_ID other_id) {
    if (!grid.Is_Occupied_At(index)) return false;
    if (other_id == 0) return grid.Code_At(index) != own_id;
    return grid.Is_Cell_Blocked(col, row, other_id, own_id);
}

bool Is_Obstacle(const TOccupancy_Grid& grid, int32_t col, int32_t row, Object_ID own_id, Object_ID other_id) {
    return Is_Obstacle_At(grid, grid.Index(col, row), col, row, own_id, other_id);
}

// Cells this far from 0 and more are taken with the grid's own Cell_Of.
constexpr int64_t Near_Cells = 10000000;

// The eight neighbours of a cell, columns outer, rows inner.
constexpr int32_t Neighbour_Col[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
constexpr int32_t Neighbour_Row[8] = {-1, 0, 1, -1, 1, -1, 0, 1};

}  // namespace

TPath_Finder::TPath_Finder()
    : nodes_(Most_Nodes), open_(2 * Most_Nodes + 1), cell_index_(static_cast<size_t>(Window_Side) * Window_Side) {
    closed_.reserve(Most_Nodes);
}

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
    const double fx = start_x - start_col * TOccupancy_Grid::Cell_Width;
    const double fy = start_y - start_row * TOccupancy_Grid::Cell_Height;

    if (Is_Line_Clear(grid, own_id, start_col, start_row, other_id, goal_row, goal_col)) {
        x = goal_x;
        y = goal_y;
        return;
    }
    if (!Find_Path(grid, own_id, start_col, start_row, other_id, path_, goal_row, goal_col) || path_.Count < 1)
        return;

    int32_t k = path_.Count;
    int32_t d = 0;
    for (;; --k) {
        d = Distance_Max_Axis(start_col, start_row, path_[k].Col, path_[k].Row);
        if (d >= 2 || k == 1) break;
    }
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
// nothing and, unless it must mark them, is passed over.
bool TPath_Finder::Is_Line_Clear(TOccupancy_Grid& grid, Object_ID own_id, int32_t start_col,
                                 int32_t start_row, Object_ID other_id, int32_t goal_row, int32_t goal_col) {
    const double d = Distance_2D(start_col, start_row, goal_col, goal_row);
    if (d <= 0) return true;
    const double step_x = (goal_col - static_cast<double>(start_col)) / d;
    const double step_y = (goal_row - static_cast<double>(start_row)) / d;
    const bool marking = grid.Path_Marks_On();
    const int32_t last_col = grid.Columns(), last_row = grid.Rows();
    // The samples stay within 202 cells of the start: from any start on or near the grid a plain
    // conversion (truncating toward zero) is the cell.
    const bool near = std::abs(int64_t{start_col}) < Near_Cells && std::abs(int64_t{start_row}) < Near_Cells;
    const auto cell = [near](double v, int32_t last) {
        return std::clamp(near ? static_cast<int32_t>(v) : TOccupancy_Grid::Cell_Of(v, 1), 0, last);
    };
    double px = start_col, py = start_row;
    for (int32_t sample = 1; sample <= 201; ++sample) {
        const int32_t c0 = cell(px, last_col), c1 = cell(px + 0.999, last_col);
        const int32_t r0 = cell(py, last_row), r1 = cell(py + 0.999, last_row);
        const bool goal_here = (c0 == goal_col || c1 == goal_col) && (r0 == goal_row || r1 == goal_row);
        const std::size_t left = grid.Index(c0, r0), right = grid.Index(c1, r0), down = static_cast<std::size_t>(r1 - r0);
        if (marking || goal_here || grid.Is_Occupied_At(left) || grid.Is_Occupied_At(right) ||
            grid.Is_Occupied_At(left + down) || grid.Is_Occupied_At(right + down)) {
            const int32_t cols[4] = {c0, c1, c0, c1};
            const int32_t rows[4] = {r0, r0, r1, r1};
            bool clear = true;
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
    }
    return true;
}

inline uint16_t TPath_Finder::New_Node(int32_t col, int32_t row, uint16_t parent, double g, double h) {
    const auto n = static_cast<uint16_t>(node_count_++);
    nodes_[n] = TSearch_Node{col, row, parent, TNode_State::Open, g + h, g, h};
    cell_index_[Window_Index(col, row)] = TCell_Entry{search_, n};
    return n;
}

inline std::size_t TPath_Finder::Window_Index(int32_t col, int32_t row) const {
    return static_cast<std::size_t>(col - origin_col_ + Window) * Window_Side +
           static_cast<std::size_t>(row - origin_row_ + Window);
}

// Before the first node from the head whose F is strictly greater: equal keys stay in arrival
// order. A key at or above the bound goes last without a walk. Room: the expansions left; a node
// that lands at or beyond it is dropped, and so is the last node when the list grows past it.
void TPath_Finder::Insert_Open(uint16_t node, std::size_t room) {
    const double f = nodes_[node].F;
    TOpen_Entry* open = open_.data();
    size_t at = open_end_;
    if (f < open_bound_) {
        at = open_begin_;
        while (!(open[at].Key > f)) ++at;  // the end mark stops the walk
    } else {
        open_bound_ = f;
    }
    if (at - open_begin_ >= room) {
        nodes_[node].State = TNode_State::Dropped;
        return;
    }
    if (open_end_ - open_begin_ == room) {
        nodes_[open[--open_end_].Node].State = TNode_State::Dropped;
        open[open_end_] = End_Mark;
    }
    if (at - open_begin_ < open_end_ - at) {
        // Move the part before it one place toward the front.
        std::copy(open + open_begin_, open + at, open + open_begin_ - 1);
        --open_begin_;
        --at;
    } else {
        std::copy_backward(open + at, open + open_end_, open + open_end_ + 1);
        open[++open_end_] = End_Mark;
    }
    open[at] = TOpen_Entry{f, node};
}

// The node's F went down; it keeps its place.
void TPath_Finder::Lower_Open_Key(uint16_t node) {
    for (size_t at = open_begin_; at < open_end_; ++at) {
        if (open_[at].Node == node) {
            open_[at].Key = nodes_[node].F;
            return;
        }
    }
}

bool TPath_Finder::Find_Path(TOccupancy_Grid& grid, Object_ID own_id, int32_t start_col, int32_t start_row,
                             Object_ID other_id, TPath& path, int32_t goal_row, int32_t goal_col) {
    if (++search_ == 0) {  // the stamps wrapped: forget every old one
        std::fill(cell_index_.begin(), cell_index_.end(), TCell_Entry{});
        search_ = 1;
    }
    node_count_ = 0;
    open_begin_ = open_end_ = Most_Nodes;
    open_[open_end_] = End_Mark;
    open_bound_ = -std::numeric_limits<double>::infinity();
    closed_.clear();
    origin_col_ = start_col;
    origin_row_ = start_row;
    const int32_t last_col = grid.Columns(), last_row = grid.Rows();
    const auto grid_stride = static_cast<std::ptrdiff_t>(grid.Column_Stride());

    Insert_Open(New_Node(start_col, start_row, No_Node, 1.0, Distance_2D(start_col, start_row, goal_col, goal_row)),
                Max_Iterations - 1);
    bool found = false;
    for (int32_t iterations = 1; open_begin_ < open_end_ && iterations < Max_Iterations; ++iterations) {
        const uint16_t n = open_[open_begin_++].Node;
        const auto room = static_cast<size_t>(Max_Iterations - 1 - iterations);  // expansions after this one
        const TSearch_Node current = nodes_[n];
        if (current.Col == goal_col && current.Row == goal_row) {
            nodes_[n].State = TNode_State::Closed;
            closed_.push_back(n);
            found = true;
            break;
        }
        // A step in another direction than the one into this cell is a turn.
        const bool has_parent = current.Parent != No_Node;
        int32_t step_col = 0, step_row = 0;
        if (has_parent) {
            step_col = current.Col - nodes_[current.Parent].Col;
            step_row = current.Row - nodes_[current.Parent].Row;
        }
        const auto grid_at = static_cast<std::ptrdiff_t>(grid.Index(current.Col, current.Row));
        const auto window_at = static_cast<std::ptrdiff_t>(Window_Index(current.Col, current.Row));
        const bool inside = current.Col > 0 && current.Col < last_col && current.Row > 0 && current.Row < last_row;
#pragma GCC unroll 8
        for (int k = 0; k < 8; ++k) {
            const int32_t dc = Neighbour_Col[k], dr = Neighbour_Row[k];
            const int32_t col = current.Col + dc, row = current.Row + dr;
            if (!inside && (col < 0 || col > last_col || row < 0 || row > last_row)) continue;
            const TCell_Entry& entry = cell_index_[static_cast<std::size_t>(window_at + dc * Window_Side + dr)];
            const uint16_t known = entry.Search == search_ ? entry.Node : No_Node;
            if (known != No_Node && nodes_[known].State != TNode_State::Open) continue;
            const auto cell = static_cast<std::size_t>(grid_at + dc * grid_stride + dr);
            double cost = Is_Obstacle_At(grid, cell, col, row, own_id, other_id) ? 10000.0 : 0.0;
            if (has_parent && (dc != step_col || dr != step_row)) cost += 3.0;
            const double g = cost + current.G + 1.0;
            if (known == No_Node) {
                Insert_Open(New_Node(col, row, n, g, Distance_2D(col, row, goal_col, goal_row)), room);
            } else {
                // A known cell's distance to the goal is the one stored with it.
                TSearch_Node& node = nodes_[known];
                if (node.H + g < node.F) {
                    node.Parent = n;
                    node.G = g;
                    node.F = g + node.H;
                    Lower_Open_Key(known);
                }
            }
        }
        nodes_[n].State = TNode_State::Closed;
        closed_.push_back(n);
    }

    uint16_t end = No_Node;
    if (found) {
        end = closed_.back();
    } else {
        double best = 9999999.0;
        for (uint16_t c : closed_) {
            if (nodes_[c].H < best) {
                best = nodes_[c].H;
                end = c;
            }
        }
    }

    const bool marking = grid.Path_Marks_On();
    for (uint16_t n = end; n != No_Node;) {
        const TSearch_Node& node = nodes_[n];
        if (node.Parent == No_Node) break;
        if (path.Count < TPath::Max_Cells) path[++path.Count] = TPath_Cell{node.Col, node.Row};
        if (marking) grid.Set_Path_Mark(node.Col, node.Row, 1);
        const TSearch_Node& parent = nodes_[node.Parent];
        if (parent.Col == start_col && parent.Row == start_row) return true;
        n = node.Parent;
    }
    return false;
}
