// The object list's path queries, answered on its occupancy grid.

#include "simulation/objects/path_finder.h"
#include "simulation/objects/space_object_list.h"

void TSpace_Object_List::Get_Next_Waypoint(Object_ID own_id, Object_ID other_id, double start_x, double start_y,
                                           double goal_x, double goal_y, double fallback_x, double fallback_y,
                                           double& x, double& y) {
    // Passes the grid, as it currently stands, to the path finder; the waypoint comes back in x
    // and y.
    path_finder_->Get_Next_Waypoint(*grid_, own_id, other_id, start_x, start_y, goal_x, goal_y, fallback_x,
                                    fallback_y, x, y);
}

bool TSpace_Object_List::Is_Line_Clear(Object_ID own_id, int32_t start_col, int32_t start_row, Object_ID other_id,
                                       int32_t goal_row, int32_t goal_col) {
    // The start is given as column then row, the goal as row then column; both are forwarded
    // unchanged.
    return path_finder_->Is_Line_Clear(*grid_, own_id, start_col, start_row, other_id, goal_row, goal_col);
}

bool TSpace_Object_List::Find_Path(Object_ID own_id, int32_t start_col, int32_t start_row, Object_ID other_id,
                                   TPath& path, int32_t goal_row, int32_t goal_col) {
    // The search runs on the grid's current contents, so its result depends on the last
    // Build_Occupancy_Grid.
    return path_finder_->Find_Path(*grid_, own_id, start_col, start_row, other_id, path, goal_row, goal_col);
}
