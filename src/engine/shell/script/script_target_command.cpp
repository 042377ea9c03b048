/*
 * Carries out the target command. Its check requires at least one word after the command, and its
 * run joins all those words into one name. Target_Nearest_Named then scans the current space
 * object list for the object by that name that is nearest the player's ship, and sets it as the
 * ship's target.
 */
#include "engine/shell/script/script_target_command.h"

#include "campaign/game_objects.h"
#include "foundation/game_singletons.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/ships/ship.h"

namespace engine::shell {

std::string Check_Target_Command(const TScript_Line& line) {
    return line.words.size() < 2 ? "target takes the name of an object" : std::string();
}

bool Run_Target_Command(TScript_Runner&, const TScript_Line& line, std::string&) {
    // Several words form one name, so "target Red Moon" looks for "Red Moon".
    Target_Nearest_Named(Join_Words(line.words, 1, line.words.size()));
    return true;
}

void Target_Nearest_Named(const std::string& name) {
    TShip* ship = Find_Player_Ship();
    // Without a player ship or an object list, the target is left unchanged.
    if (!ship || !Space_Object_List) return;
    const TSpace_Object* nearest = nullptr;
    double nearest_distance = 0;
    // The list is indexed from 1 to Count inclusive.
    for (int32_t i = 1; i <= Space_Object_List->Count(); ++i) {
        const TSpace_Object* object = Space_Object_List->Get_By_Index(i);
        if (!object || object == ship) continue;
        const auto* other = dynamic_cast<const TShip*>(object);
        if (object->Name != name && object->Displayed_Name != name && !(other && other->Ship_Name == name)) continue;
        if (other && other->Get_Dying()) continue;
        const double distance = ship->Distance_To_Object(object);
        // On equal distances the first match in list order is kept, because only a strictly
        // smaller distance replaces it.
        if (!nearest || distance < nearest_distance) nearest = object, nearest_distance = distance;
    }
    // ID 0 is set when nothing matched.
    ship->Set_Target(nearest ? nearest->ID : 0);
}

}  // namespace engine::shell
