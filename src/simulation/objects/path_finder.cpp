#include "simulation/objects/path_finder.h"

#include "foundation/utilities.h"
#include "simulation/objects/occupancy_grid.h"

namespace {

bool Is_Obstacle(const TOccupancy_Grid& grid, int32_t col, int32_t row, Object_ID own_id, Object_ID other_id) {
    if (other_id == 0) {
        const uint16_t code = grid.Code(col, row);
        return code != 0 && code != own_id;
    }
    return grid.Is_Cell_Blocked(col, row, other_id, own_id);
}

}  // namespace

TPath_Finder::TPath_Finder()
    : stamp_(static_cast<size_t>(Window_Side) * Window_Side, 0),
      index_(static_cast<size_t>(Window_Side) * Window_Side, No_Node) {
    const size_t most = 1 + static_cast<size_t>(Max_Iterations) * 8;
    nodes_.reserve(most);
    open_.reserve(most);
    closed_.reserve(most);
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

bool TPath_Finder::Is_Line_Clear(TOccupancy_Grid& grid, Object_ID own_id, int32_t start_col,
                                 int32_t start_row, Object_ID other_id, int32_t goal_row, int32_t goal_col) {
    const double d = Distance_2D(start_col, start_row, goal_col, goal_row);
    if (d <= 0) return true;
    const double step_x = (goal_col - static_cast<double>(start_col)) / d;
    const double step_y = (goal_row - static_cast<double>(start_row)) / d;
    double px = start_col, py = start_row;
    bool clear = true, reached = false;
    static constexpr double Corner[4][2] = {{0, 0}, {0.999, 0}, {0, 0.999}, {0.999, 0.999}};
    for (int32_t sample = 1;; ++sample) {
        for (const auto& corner : Corner) {
            if (reached) break;
            int32_t col = TOccupancy_Grid::Cell_Of(px + corner[0], 1);
            int32_t row = TOccupancy_Grid::Cell_Of(py + corner[1], 1);
            grid.Clamp_Cell(col, row);
            grid.Set_Path_Mark(col, row, 2);
            if (Is_Obstacle(grid, col, row, own_id, other_id))
                clear = false;
            else
                reached = col == goal_col && row == goal_row;
        }
        px += step_x;
        py += step_y;
        if (sample >= 201 || !clear || reached) break;
    }
    return clear;
}

uint16_t TPath_Finder::New_Node(int32_t col, int32_t row, uint16_t parent, double g, double h) {
    const auto n = static_cast<uint16_t>(nodes_.size());
    nodes_.push_back(TSearch_Node{col, row, parent, false, g + h, g, h});
    const int32_t wc = col - origin_col_ + Window, wr = row - origin_row_ + Window;
    if (wc >= 0 && wc < Window_Side && wr >= 0 && wr < Window_Side) {
        const size_t i = static_cast<size_t>(wc) * Window_Side + static_cast<size_t>(wr);
        stamp_[i] = search_;
        index_[i] = n;
    }
    return n;
}

uint16_t TPath_Finder::Node_At(int32_t col, int32_t row) const {
    const int32_t wc = col - origin_col_ + Window, wr = row - origin_row_ + Window;
    if (wc < 0 || wc >= Window_Side || wr < 0 || wr >= Window_Side) return No_Node;
    const size_t i = static_cast<size_t>(wc) * Window_Side + static_cast<size_t>(wr);
    return stamp_[i] == search_ ? index_[i] : No_Node;
}

// Before the first node whose F is strictly greater: equal keys stay in arrival order.
void TPath_Finder::Insert_Open(uint16_t node) {
    const double f = nodes_[node].F;
    size_t i = open_head_;
    while (i < open_.size() && !(nodes_[open_[i]].F > f)) ++i;
    open_.insert(open_.begin() + static_cast<std::ptrdiff_t>(i), node);
}

bool TPath_Finder::Find_Path(TOccupancy_Grid& grid, Object_ID own_id, int32_t start_col, int32_t start_row,
                             Object_ID other_id, TPath& path, int32_t goal_row, int32_t goal_col) {
    if (++search_ == 0) {  // the stamps wrapped: forget every old one
        std::fill(stamp_.begin(), stamp_.end(), 0u);
        search_ = 1;
    }
    nodes_.clear();
    open_.clear();
    open_head_ = 0;
    closed_.clear();
    origin_col_ = start_col;
    origin_row_ = start_row;

    open_.push_back(New_Node(start_col, start_row, No_Node, 1.0,
                             Distance_2D(start_col, start_row, goal_col, goal_row)));
    bool found = false;
    for (int32_t iterations = 1; open_head_ < open_.size() && iterations < Max_Iterations; ++iterations) {
        const uint16_t n = open_[open_head_++];
        const TSearch_Node current = nodes_[n];
        if (current.Col == goal_col && current.Row == goal_row) {
            nodes_[n].Closed = true;
            closed_.push_back(n);
            found = true;
            break;
        }
        int32_t step_col = 0, step_row = 0;
        if (current.Parent != No_Node) {
            step_col = current.Col - nodes_[current.Parent].Col;
            step_row = current.Row - nodes_[current.Parent].Row;
        }
        for (int32_t dc = -1; dc <= 1; ++dc) {
            for (int32_t dr = -1; dr <= 1; ++dr) {
                if (dc == 0 && dr == 0) continue;
                const int32_t col = current.Col + dc, row = current.Row + dr;
                if (col < 0 || col > grid.Columns() || row < 0 || row > grid.Rows()) continue;
                const uint16_t known = Node_At(col, row);
                if (known != No_Node && nodes_[known].Closed) continue;
                double cost = Is_Obstacle(grid, col, row, own_id, other_id) ? 10000.0 : 0.0;
                if (current.Parent != No_Node && (dc != step_col || dr != step_row)) cost += 3.0;
                const double g = cost + current.G + 1.0;
                const double h = Distance_2D(col, row, goal_col, goal_row);
                if (known == No_Node) {
                    Insert_Open(New_Node(col, row, n, g, h));
                } else if (h + g < nodes_[known].F) {
                    TSearch_Node& node = nodes_[known];
                    node.Parent = n;
                    node.G = g;
                    node.H = h;
                    node.F = g + h;
                }
            }
        }
        nodes_[n].Closed = true;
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

    for (uint16_t n = end; n != No_Node;) {
        const TSearch_Node& node = nodes_[n];
        if (node.Parent == No_Node) break;
        if (path.Count < TPath::Max_Cells) path[++path.Count] = TPath_Cell{node.Col, node.Row};
        grid.Set_Path_Mark(node.Col, node.Row, 1);
        const TSearch_Node& parent = nodes_[node.Parent];
        if (parent.Col == start_col && parent.Row == start_row) return true;
        n = node.Parent;
    }
    return false;
}
