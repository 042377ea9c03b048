/*
 * Draws every object in the list once per frame. Master_Render sizes four parallel arrays to
 * Count_Render_Entries + 1, and Add_Entry fills slots 1..count_ with the object index, part and
 * depth. Quicksort reorders only the indices in order_ by depth, and drawing then walks order_.
 * Empty runs at both ends of the pass.
 */
#include "engine/render/scene_pass.h"

#include <utility>

#include "foundation/game_singletons.h"
#include "foundation/services/display_services.h"
#include "simulation/objects/space_object.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/ships/ship.h"

void TScene_Pass::Empty() {
    // The storage stays for the next frame.
    object_index_.clear();
    // Clearing keeps the capacity; Add_Entry tests order_.size(), so it adds nothing until
    // Master_Render resizes.
    depth_.clear();
    part_.clear();
    order_.clear();
    count_ = 0;
}

void TScene_Pass::Add_Entry(uint32_t index, uint32_t part, double depth) {
    // The arrays hold Count_Render_Entries + 1 elements; an object whose part count grew while it
    // was being collected cannot run past them.
    if (size_t(count_) + 1 >= order_.size()) return;
    ++count_;
    object_index_[size_t(count_)] = index;
    depth_[size_t(count_)] = depth;
    part_[size_t(count_)] = part;
    order_[size_t(count_)] = uint32_t(count_);
}

void TScene_Pass::Master_Render() {
    Empty();
    if (!Space_Object_List) return;
    TD3DVector viewer;
    double range = 0.0;
    // With no player ship the viewer stays default-constructed and the range 0; both are passed to
    // Is_Shown_On_System_Map.
    if (const TSpace_Object* player = Space_Object_List->Find_By_ID(Player_Ship_ID)) {
        viewer = player->Position;
        if (const auto* ship = dynamic_cast<const TShip*>(player)) range = ship->Radar_Range;
    }
    // Plus one because element 0 holds no entry.
    const size_t capacity = size_t(Space_Object_List->Count_Render_Entries()) + 1;
    object_index_.resize(capacity);
    depth_.resize(capacity);
    part_.resize(capacity);
    order_.resize(capacity);

    const bool system_map = Display_Object && Display_Object->System_Map_Open;
    for (int32_t i = 1; i <= Space_Object_List->Count(); ++i) {
        TSpace_Object* object = Space_Object_List->Get_By_Index(i);
        if (!object) continue;
        if (system_map && !object->Is_Shown_On_System_Map(viewer, range)) continue;
        if (!object->Is_Visible()) continue;
        // Objects that are not depth-sorted render during collection, so they all draw before any
        // sorted entry.
        if (!object->Is_Depth_Sorted()) {
            object->Render();
            continue;
        }
        // The whole object is part 0 and each part k has its own depth, so parts of one object can
        // interleave with other objects.
        Add_Entry(uint32_t(i), 0, object->Distance_To_Camera());
        if (object->Has_Sorted_Parts()) {
            const int32_t parts = object->Get_Sorted_Part_Count();
            for (int32_t k = 1; k <= parts; ++k) Add_Entry(uint32_t(i), uint32_t(k), object->Get_Sorted_Part_Distance(k));
        }
    }
    // Only order_ is permuted; the data arrays stay in the order entries were added.
    if (count_ > 1) Quicksort(1, count_);

    for (int32_t n = 1; n <= count_; ++n) {
        const uint32_t e = order_[size_t(n)];
        // The object is fetched again by list index; a null entry is skipped.
        TSpace_Object* object = Space_Object_List->Get_By_Index(int32_t(object_index_[e]));
        if (!object) continue;
        if (part_[e] == 0) {
            object->Render();
        } else {
            object->Render_Sorted_Part(int32_t(part_[e]));
        }
    }
    Empty();
}

// Far to near. The pivot's depth holds for the whole partition; NaN depths compare false both
// ways, so the scans still stop within lo..hi.
void TScene_Pass::Quicksort(int32_t lo, int32_t hi) {
    int32_t i = lo, j = hi;
    // The pivot depth is copied, so swaps in order_ cannot change it mid-partition.
    const double pivot = depth_[order_[size_t((lo + hi) / 2)]];
    do {
        while (depth_[order_[size_t(i)]] > pivot) ++i;
        while (depth_[order_[size_t(j)]] < pivot) --j;
        if (i <= j) {
            std::swap(order_[size_t(i)], order_[size_t(j)]);
            ++i;
            --j;
        }
    } while (i <= j);
    // Both sides recurse while they hold more than one entry.
    if (j > lo) Quicksort(lo, j);
    if (i < hi) Quicksort(i, hi);
}
