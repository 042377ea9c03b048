#pragma once
// The campaign's own view of the game singletons: the captain and the options as their real
// classes (nullptr when the singleton is absent or a stand-in), and the player's ship.

class TCharacter;
class TGame_Options;
class TShip;

TCharacter* Current_Character();
TGame_Options* Current_Game_Options();
// The ship with Player_Ship_ID in the object list; nullptr when there is none.
TShip* Find_Player_Ship();
