#pragma once
// Whether the player's ship, as it is made of its class (its slot layout and the components
// fitted), leaves a game to play.

#include <string>

class TCampaign;
class TClass_Starting_Player_Ship;
class TShip;

// The fault of Ship, just made of Class in Campaign, that leaves no game to play; empty when it has
// none. A ship with no mount could never carry a component; a ship that is to move as it is fitted
// (a new game's, whose hold is empty) and has no speed could never move. The words name the file
// and the key the fault comes from and end the sentence: "..., so the ship ...".
std::string Made_Ship_Fault(const TShip& ship, const TClass_Starting_Player_Ship& ship_class,
                            const TCampaign& campaign, bool moves_as_fitted);
