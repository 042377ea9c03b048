/*
 * Gives the campaign typed access to the game singletons. dynamic_cast yields nullptr when the
 * singleton is missing or of another class. The player ship is looked up by Player_Ship_ID, where
 * zero means none.
 */
#include "campaign/game_objects.h"

#include "campaign/character/character.h"
#include "campaign/options/game_options.h"
#include "foundation/game_singletons.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/ships/ship.h"

TCharacter* Current_Character() { return dynamic_cast<TCharacter*>(Character); }

TGame_Options* Current_Game_Options() { return dynamic_cast<TGame_Options*>(Game_Options); }

TShip* Find_Player_Ship() {
    if (!Space_Object_List || Player_Ship_ID == 0) return nullptr;
    return dynamic_cast<TShip*>(Space_Object_List->Find_By_ID(Player_Ship_ID));
}
