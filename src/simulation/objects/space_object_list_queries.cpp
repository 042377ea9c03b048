// The queries that walk the object list, and the two purges of a system being repopulated.

#include "foundation/utilities.h"
#include "simulation/objects/space_object.h"
#include "simulation/objects/space_object_list.h"

namespace {

const TShip_Facts* Ship_Of(const TSpace_Object& obj) {
    // Null for any non-ship, and for a ship-class object that is not a TShip_Facts, so callers
    // need only test for null.
    if (obj.Get_Class_ID() != Space_Object_Class::Ship) return nullptr;
    return dynamic_cast<const TShip_Facts*>(&obj);
}

}  // namespace

// Scans the whole array, not the grid, in ID order, appending from ids[found + 1]. It stops once
// Found reaches 100.
void TSpace_Object_List::Get_IDs_In_Range_By_Type(const TSpace_Object& centre, const TObject_Type_Flags& flags,
                                                  double range, TObject_ID_Array<100>& ids, int32_t& found) const {
    for (size_t i = 1; i < objects_.size() && found < 100; ++i) {
        const TSpace_Object& obj = *objects_[i];
        if (flags.Has(obj.Get_Space_Object_Type()) && obj.Distance_To_Point(centre.Position) <= range)
            ids[++found] = obj.ID;
    }
}

// Counts the matches, then picks one by rank: with 3 planets and a pick of 2, the second planet in
// ID order is returned.
TSpace_Object* TSpace_Object_List::Random_Of_Class(uint8_t class_id) const {
    int32_t n = 0;
    for (size_t i = 1; i < objects_.size(); ++i) n += objects_[i]->Get_Class_ID() == class_id;
    if (n == 0) return nullptr;
    int32_t pick = Random_Range(1, n);
    for (size_t i = 1; i < objects_.size(); ++i)
        if (objects_[i]->Get_Class_ID() == class_id && --pick == 0) return objects_[i].get();
    return nullptr;
}

TSpace_Object* TSpace_Object_List::Get_Random_Warp_Point() const { return Random_Of_Class(Space_Object_Class::Warp_Point); }

TSpace_Object* TSpace_Object_List::Get_Random_Planet() const { return Random_Of_Class(Space_Object_Class::Planet); }

TSpace_Object* TSpace_Object_List::Find_Ship_By_Group(int32_t group) const {
    for (size_t i = 1; i < objects_.size(); ++i) {
        const TShip_Facts* ship = Ship_Of(*objects_[i]);
        if (ship != nullptr && ship->Get_Group_Number() == group) return objects_[i].get();
    }
    return nullptr;
}

bool TSpace_Object_List::Ship_With_Event_ID_Exists(const std::string& event_id) const {
    for (size_t i = 1; i < objects_.size(); ++i) {
        const TShip_Facts* ship = Ship_Of(*objects_[i]);
        // Dying ships and ships queued for removal are left out, because a queued ship stays in
        // the list until the purge.
        if (ship != nullptr && ship->Get_Event_ID() == event_id && !ship->Get_Dying() && !Is_Queued(objects_[i]->ID))
            return true;
    }
    return false;
}

void TSpace_Object_List::Collect_Static_Ship_IDs(TWordList& list) const {
    // The list is cleared first and filled in ID order.
    list.Clear();
    for (size_t i = 1; i < objects_.size(); ++i) {
        const TSpace_Object& obj = *objects_[i];
        if (obj.Get_Class_ID() == Space_Object_Class::Ship && !obj.Dynamic) list.Add(obj.ID);
    }
}

void TSpace_Object_List::Purge_Dynamic_Objects() {
    for (size_t i = 1; i < objects_.size(); ++i)
        if (objects_[i]->Dynamic) Remove_By_ID(objects_[i]->ID);
    Purge_Removed();
}

void TSpace_Object_List::Purge_Cargo_Randomly() {
    for (size_t i = 1; i < objects_.size(); ++i)
        if (objects_[i]->Get_Class_ID() == Space_Object_Class::Cargo && Random_Range(1, 100) < 81)
            Remove_By_ID(objects_[i]->ID);
    Purge_Removed();
}
