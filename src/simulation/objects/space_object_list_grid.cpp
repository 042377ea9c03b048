// The object list's occupancy grid: its rebuild, the neighbourhood scans and the placement searches.

#include "foundation/game_singletons.h"
#include "foundation/services/game_options_services.h"
#include "foundation/services/main_window_services.h"
#include "simulation/objects/occupancy_grid.h"
#include "foundation/utilities.h"
#include "simulation/objects/space_object.h"
#include "simulation/objects/space_object_list.h"

// Sizes the grid and, when an owner is given, puts the light at the centre of the system: a 2000 x
// 1000 system gets its light at (1000, 500, 0).
void TSpace_Object_List::Init_Grid(TMain_Window_Services* owner, int32_t width, int32_t height) {
    grid_->Init(width, height);
    if (owner != nullptr) owner->Set_Light_Position(width / 2.0, height / 2.0, 0.0);
}

// Rebuilds the grid from nothing each call, so any object that has moved or gone since the last
// build is represented only by its present place.
void TSpace_Object_List::Build_Occupancy_Grid() {
    grid_->Clear();
    // Without game options, path marks stay off and the path grid is left as it was.
    const bool show_paths = Game_Options != nullptr && Game_Options->Show_Path_Grid;
    if (show_paths) grid_->Clear_Path_Grid();
    grid_->Set_Path_Marks_On(show_paths);
    for (size_t i = 1; i < objects_.size(); ++i) {
        const TSpace_Object& obj = *objects_[i];
        double radius = obj.Radius;
        // Only planets, asteroids, ships, stars and mines are entered; every other class is
        // skipped and never blocks a cell.
        switch (obj.Get_Class_ID()) {
            case Space_Object_Class::Planet:
            case Space_Object_Class::Asteroid:
            case Space_Object_Class::Ship:
            case Space_Object_Class::Star:
                break;
            case Space_Object_Class::Mine:
                // A mine covers cells out to its blast radius rather than its body; one that is
                // not a TMine_Facts keeps Radius.
                if (const auto* mine = dynamic_cast<const TMine_Facts*>(&obj)) radius = mine->Get_Blast_Radius();
                break;
            default:
                continue;
        }
        // Only x and y are entered: the grid is flat and z plays no part in it.
        grid_->Enter(obj.ID, obj.Position.x, obj.Position.y, radius);
    }
}

void TSpace_Object_List::Clamp_Cell(int32_t& column, int32_t& row) const { grid_->Clamp_Cell(column, row); }

// Resets Found and fills ids[1..found] with the distinct IDs in the square around Obj, leaving out
// 0 and Obj's own ID; IDs beyond the hundredth are dropped.
void TSpace_Object_List::Get_IDs_Near(const TSpace_Object& obj, TObject_ID_Array<100>& ids, double half_size,
                                      int32_t& found) const {
    found = 0;
    grid_->For_Each_ID_In_Square(obj.Position.x, obj.Position.y, half_size, [&](Object_ID id) {
        if (id == 0 || id == obj.ID || found >= 100) return;
        for (int32_t k = 1; k <= found; ++k)
            if (ids[k] == id) return;
        ids[++found] = id;
    });
}

// Like Get_IDs_Near but capped at 10, with half-size Reach_A + Reach_B, and with no ID excluded.
void TSpace_Object_List::Get_IDs_Near_Point(const TD3DVector& p, int32_t& found, TObject_ID_Array<10>& ids,
                                            double reach_a, double reach_b) const {
    found = 0;
    grid_->For_Each_ID_In_Square(p.x, p.y, reach_a + reach_b, [&](Object_ID id) {
        if (id == 0 || found >= 10) return;
        for (int32_t k = 1; k <= found; ++k)
            if (ids[k] == id) return;
        ids[++found] = id;
    });
}

void TSpace_Object_List::Get_Collision_Candidates(const TSpace_Object& obj, int32_t& found,
                                                  TObject_ID_Array<10>& ids) const {
    // The reach is speed plus radius: speed 5 and radius 20 scan a square of half-size 25. Obj's
    // own ID can be among the results.
    Get_IDs_Near_Point(obj.Position, found, ids, obj.Get_Speed(), obj.Radius);
}

void TSpace_Object_List::Collect_IDs_In_Box(const TSpace_Object& obj, TWordList& list, double half_size) const {
    // Appends to List without clearing it and with no cap; an ID already in List is not added
    // again.
    grid_->For_Each_ID_In_Square(obj.Position.x, obj.Position.y, half_size, [&](Object_ID id) {
        if (id != 0 && list.Index_Of(id) < 0) list.Add(id);
    });
}

bool TSpace_Object_List::Is_Cell_Blocked(int32_t column, int32_t row, Object_ID id_a, Object_ID id_b) const {
    return grid_->Is_Cell_Blocked(column, row, id_a, id_b);
}

// Walks every object rather than the grid, so classes the grid skips still count. A point is
// occupied when its distance to an object's surface is at most Clearance: radius 30 at distance 40
// with clearance 10 gives 10, occupied.
bool TSpace_Object_List::Is_Position_Occupied(double x, double y, double z, double clearance) const {
    const TD3DVector point{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    for (size_t i = 1; i < objects_.size(); ++i)
        if (objects_[i]->Distance_To_Point(point) - objects_[i]->Radius <= clearance) return true;
    return false;
}

// Tries points on the border of a square around Centre, 21 per size, widening by 10 each time.
// With clearance 20 and radius 30 the sizes run 50, 60, …, 150: 11 squares, at most 231 tries. On
// false, x, y, z hold the last point tried.
bool TSpace_Object_List::Find_Free_Position_Near(const TD3DVector& centre, double clearance, double radius,
                                                 double& x, double& y, double& z) const {
    const int32_t mx = grid_->Width() / 100, my = grid_->Height() / 100;
    const auto clamp = [](double v, double lo, double hi) { return v < lo ? lo : v > hi ? hi : v; };
    const double start = clearance + radius;
    double half = start;
    bool free = false;
    for (;;) {
        for (int32_t tries = 0; tries < 21 && !free; ++tries) {
            // Side 1 is the left edge, 2 the right, 3 the low-y edge and 4 the high-y edge; F
            // places the point along it in steps of 0.01.
            const int32_t side = Random_Range(1, 4);
            const double f = Random_Range(0, 100) / 100.0;
            if (side <= 2) {
                x = side == 1 ? centre.x - half : centre.x + half;
                y = centre.y - half + f * 2 * half;
            } else {
                x = centre.x - half + f * 2 * half;
                y = side == 3 ? centre.y - half : centre.y + half;
            }
            z = 0;
            // Keeps a margin of one hundredth of the system from each edge, by integer division:
            // width 2000 gives x in 20..1980.
            x = clamp(x, mx, grid_->Width() - mx);
            y = clamp(y, my, grid_->Height() - my);
            free = !Is_Position_Occupied(x, y, 0, clearance);
        }
        half += 10;
        if (free || half > start + 100) break;
    }
    return free;
}

bool TSpace_Object_List::Find_Free_Position_Near_Object(const TSpace_Object& obj, double clearance, double& x,
                                                        double& y, double& z) const {
    return Find_Free_Position_Near(obj.Position, clearance, obj.Get_Radius(), x, y, z);
}

bool TSpace_Object_List::Find_Random_Free_Position(double& x, double& y, double& z, double clearance) const {
    const int32_t mx = grid_->Width() / 100, my = grid_->Height() / 100;
    // Random whole-number points inside the same margin as Find_Free_Position_Near. The result is
    // true only when one of the first 1000 is free; x, y, z always hold the last point tried.
    for (int32_t tries = 1; tries <= 1001; ++tries) {
        x = Random_Range(mx, grid_->Width() - mx);
        y = Random_Range(my, grid_->Height() - my);
        z = 0;
        if (!Is_Position_Occupied(x, y, 0, clearance)) return tries <= 1000;
    }
    return false;
}
