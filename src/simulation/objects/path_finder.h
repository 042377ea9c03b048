#pragma once
// Waypoints around obstacles on the occupancy grid: a straight line of free cells gives the goal,
// otherwise a short A* search (at most 99 expansions) gives a cell of the path. While the grid's
// path marks are on, the cells the line test and the search visit are marked for the debug view.
//
// The open list keeps the search's own order (path_open_list.h). Membership of the open and closed
// sets is looked up in a cell index stamped with the search's number (nothing to clear between
// searches), and all storage is allocated once, so a search allocates nothing.
//
// A ship asks again and again while it crosses a cell. The finder keeps each ship's last search
// with the cells it looked at: asked the same (start, goal, ship to ignore, grid size) while each
// of those cells is still free or still an obstacle, the search would go the very same way, and
// its path is given again without it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/game_types.h"
#include "simulation/objects/path_open_list.h"

class TOccupancy_Grid;

struct TPath_Cell {
    int32_t Col = -9999;
    int32_t Row = -9999;
    friend bool operator==(const TPath_Cell&, const TPath_Cell&) = default;
};

// A path of at most 100 cells, 1-based, stored from its end back toward the start.
struct TPath {
    static constexpr int32_t Max_Cells = 100;
    int32_t Count = 0;
    TPath_Cell& operator[](int32_t i) { return cells_.at(static_cast<std::size_t>(i)); }
    const TPath_Cell& operator[](int32_t i) const { return cells_.at(static_cast<std::size_t>(i)); }
    void Reset() {
        cells_.fill(TPath_Cell{});
        Count = 0;
    }

private:
    std::array<TPath_Cell, Max_Cells + 1> cells_{};  // entry 0 unused
};

class TPath_Finder {
public:
    TPath_Finder();

    // The point a ship at Start should steer to on its way to Goal (see TSpace_Object_List).
    void Get_Next_Waypoint(TOccupancy_Grid& grid, Object_ID own_id, Object_ID other_id, double start_x,
                           double start_y, double goal_x, double goal_y, double fallback_x,
                           double fallback_y, double& x, double& y);

    // True when the sampled straight line from the start cell reaches the goal cell without
    // touching an obstacle (or ends after 201 samples without touching one). Samples over empty
    // cells cost a look at the grid's occupancy bits.
    bool Is_Line_Clear(TOccupancy_Grid& grid, Object_ID own_id, int32_t start_col, int32_t start_row,
                       Object_ID other_id, int32_t goal_row, int32_t goal_col);

    // A* from the start cell toward the goal cell; Path must be empty. True when the path found
    // (to the goal, or as close to it as the search got) has at least one step.
    bool Find_Path(TOccupancy_Grid& grid, Object_ID own_id, int32_t start_col, int32_t start_row,
                   Object_ID other_id, TPath& path, int32_t goal_row, int32_t goal_col) {
        return Search(grid, own_id, start_col, start_row, other_id, path, goal_row, goal_col, nullptr, nullptr);
    }

    // The last search's path (the one Get_Next_Waypoint used).
    const TPath& Last_Path() const { return path_; }

private:
    static constexpr int32_t Max_Iterations = 100;
    static constexpr int32_t Window = 100;  // cells around the start a search can reach
    static constexpr int32_t Window_Side = 2 * Window + 1;
    static constexpr uint16_t No_Node = TPath_Open_List::No_Node;
    static constexpr std::size_t Most_Nodes = 1 + static_cast<std::size_t>(Max_Iterations) * 8;
    static constexpr uint8_t No_Direction = 8;

    // Open: on the open list; Closed: expanded; Dropped: placed beyond the expansions left, so
    // never expanded and, like a closed node, passed over when met again.
    enum TNode_State : uint16_t { Open = 0, Closed = 1, Dropped = 2 };
    // A node of the search. Direction: the neighbour (0..7, see the .cpp) its parent reached it
    // through, No_Direction for the start.
    struct TSearch_Node {
        double F = 0, G = 0, H = 0;
        int32_t Col = 0, Row = 0;
        uint32_t Cell = 0;  // its entry in the cell index
        uint16_t Parent = No_Node;
        uint8_t Direction = No_Direction;
    };
    // Which node holds a cell of the window around the start in this search, and its state.
    struct TCell_Entry {
        uint16_t Search = 0;      // the search's number (they wrap; 0 is none)
        uint16_t Node_State = 0;  // node * 4 + state
    };

    // A search expands at most Max_Iterations - 1 nodes, each found next to the one before: every
    // cell it looks at lies within the window around the start.
    static_assert(Max_Iterations <= Window);
    static_assert(Most_Nodes * 4 < No_Node);

    // A cell a search looked at: its index in the grid times 2, plus 1 when it was an obstacle.
    using TLooked_Cell = uint32_t;
    // A ship's last search; its looked cells are kept apart (Looked_Count of them).
    struct TRepeat {
        bool Used = false, Found = false;
        Object_ID Own = 0, Other = 0;
        int32_t Start_Col = 0, Start_Row = 0, Goal_Col = 0, Goal_Row = 0, Columns = 0, Rows = 0;
        uint16_t Looked_Count = 0;
        TPath Path;
    };
    static constexpr std::size_t Repeat_Slots = 1024;  // by the ship's ID

    // Find_Path, noting each cell it looks at (the cell of every node but the start) in Looked
    // when given (room for Most_Nodes) and their number in Looked_Count.
    bool Search(TOccupancy_Grid& grid, Object_ID own_id, int32_t start_col, int32_t start_row, Object_ID other_id,
                TPath& path, int32_t goal_row, int32_t goal_col, TLooked_Cell* looked, uint16_t* looked_count);
    // The search from Start to Goal for a ship, into path_: its last one again when it would go
    // the same way.
    bool Find_Path_Again(TOccupancy_Grid& grid, Object_ID own_id, int32_t start_col, int32_t start_row,
                         Object_ID other_id, int32_t goal_row, int32_t goal_col);

    std::vector<TRepeat> repeats_;            // Repeat_Slots, made for the first waypoint asked
    std::unique_ptr<TLooked_Cell[]> looked_;  // Most_Nodes for each repeat, written as searches go
    std::vector<TSearch_Node> nodes_;  // room for Most_Nodes
    TPath_Open_List open_{Most_Nodes};
    std::vector<uint16_t> closed_;         // room for Most_Nodes, in the order of expansion
    std::vector<TCell_Entry> cell_index_;  // [column][row] of the window
    uint16_t search_ = 0;
    TPath path_;
};
