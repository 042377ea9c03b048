#pragma once
// Ships are known to each other by ID: the ship of an ID in the current system, if any.

#include "foundation/game_singletons.h"
#include "simulation/ships/ship.h"
#include "simulation/objects/space_object_list.h"

// Nil when no object has that ID or the object is no ship.
inline TShip* Find_Ship(Object_ID id) {
    if (id == 0 || Space_Object_List == nullptr) return nullptr;
    TSpace_Object* obj = Space_Object_List->Find_By_ID(id);
    if (obj == nullptr || obj->Get_Class_ID() != Space_Object_Class::Ship) return nullptr;
    return dynamic_cast<TShip*>(obj);
}
