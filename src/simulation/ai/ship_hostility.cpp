// Friend or foe: whether this ship treats another as an enemy.

#include "foundation/game_singletons.h"
#include "foundation/services/campaign_services.h"
#include "foundation/services/character_services.h"
#include "simulation/ships/ship.h"
#include "simulation/objects/space_object_list.h"

namespace {

// Allied only when a campaign exists and reports relation 1 for the pair; without a campaign every
// pair is unallied, and so hostile.
bool Races_Allied(uint16_t a, uint16_t b) { return Campaign != nullptr && Campaign->Get_Race_Relation(a, b) == 1; }

bool Race_Holds_Grudge(uint16_t race) { return Character != nullptr && Character->Race_Hostility_Active(race); }

const TShip* Player_Ship_For_Hostility() {
    // Null without an object list or player ID, or when that ID is not a ship.
    if (Space_Object_List == nullptr || Player_Ship_ID == 0) return nullptr;
    return dynamic_cast<const TShip*>(Space_Object_List->Find_By_ID(Player_Ship_ID));
}

}  // namespace

bool TShip::Is_Hostile_To(const TShip& other) const {
    // A carried fighter is never hostile to its carrier or to fellow fighters of that carrier, and
    // the player's fighters judge by the player's race; a ship that is not a carried fighter is
    // never hostile to fighters it carries.
    if (Is_Carried_Fighter()) {
        if (other.ID == Carrier_ID) return false;
        if (other.Is_Carried_Fighter() && other.Carrier_ID == Carrier_ID) return false;
        if (Carrier_ID == Player_Ship_ID) {
            // The player's fighters side with the player's race. Without the player's ship they
            // judge by their own race, as every other ship does.
            if (const TShip* player = Player_Ship_For_Hostility()) return !Races_Allied(player->Faction_ID, other.Faction_ID);
            return !Races_Allied(Faction_ID, other.Faction_ID);
        }
    } else if (other.Is_Carried_Fighter() && other.Carrier_ID == ID) {
        return false;
    }
    // One of the player's fighters draws what the player's ship would: race, this ship's grudge
    // and the player's illegal cargo; without the player's ship, race alone.
    if (other.Is_Carried_Fighter() && other.Carrier_ID == Player_Ship_ID) {
        if (const TShip* player = Player_Ship_For_Hostility())
            return !Races_Allied(Faction_ID, player->Faction_ID) || Race_Holds_Grudge(Faction_ID) ||
                   player->Carries_Illegal_Cargo;
        return !Races_Allied(Faction_ID, other.Faction_ID);
    }
    // For ships not under AI control, grudges and illegal cargo also count; AI ships are judged by
    // race alone.
    if (!other.AI_Controlled)
        return !Races_Allied(Faction_ID, other.Faction_ID) || Race_Holds_Grudge(Faction_ID) ||
               other.Carries_Illegal_Cargo;
    return !Races_Allied(Faction_ID, other.Faction_ID);
}
