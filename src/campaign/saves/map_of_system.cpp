/*
 * Refuses a map read from a save in two steps. First, the name the file was written as must match
 * file_name under platform::Same_Text. Then, with a system, every planet the campaign recorded
 * must be in the file with the same ID, class and names, and every planet-class object in the file
 * must be one of those IDs. Any mismatch throws ELoad_Refused with a message naming the object and
 * the system.
 */
#include "campaign/saves/map_of_system.h"

#include <algorithm>
#include <string>

#include "campaign/saves/save_messages.h"
#include "campaign/saves/save_paths.h"
#include "foundation/load_refusal.h"
#include "platform/sys/text.h"
#include "simulation/objects/space_object.h"
#include "simulation/objects/space_object_classes.h"

namespace {

// All four fields must match: ID, class, name and displayed name.
bool Is_Recorded(const TSpace_Object& object, const TCampaign_Map_Planet& planet) {
    return object.ID == planet.ID && object.Get_Class_ID() == planet.Object_Class && object.Name == planet.Name &&
           object.Displayed_Name == planet.Displayed_Name;
}

}  // namespace

void Refuse_If_Not_Map_Of(const TMap_Contents& contents, std::string_view file_name, const TCampaign_Map* system) {
    const std::string written_as = File_Name_Of(contents.Written_As);
    if (!platform::Same_Text(written_as, file_name))
        throw ELoad_Refused("The file was written as \"" + written_as + "\", not \"" + std::string(file_name) + "\".");
    // Without a system, only the file name is checked.
    if (!system) return;
    const std::string of_system = "system \"" + system->Map_Name + "\"";
    for (const TCampaign_Map_Planet& planet : system->Planets) {
        const TSpace_Object* object = contents.Objects.Find_By_ID(planet.ID);
        if (!object || !Is_Recorded(*object, planet))
            throw ELoad_Refused("Object " + std::to_string(planet.ID) + Quoted_After(planet.Name) + ", a planet of " +
                                of_system + ", is not in the file.");
    }
    // This second pass catches extra planets. For example, a planet-class object with ID 7 that is
    // absent from system->Planets is refused.
    for (int32_t i = 1; i <= contents.Objects.Count(); ++i) {
        const TSpace_Object& object = *contents.Objects.Get_By_Index(i);
        if (object.Get_Class_ID() != Space_Object_Class::Planet) continue;
        // Matching by ID is enough here, because the first loop already compared the other fields
        // for every recorded planet.
        const auto recorded = [&](const TCampaign_Map_Planet& planet) { return planet.ID == object.ID; };
        if (std::none_of(system->Planets.begin(), system->Planets.end(), recorded))
            throw ELoad_Refused("Object " + std::to_string(object.ID) + Quoted_After(object.Name) +
                                " is a planet that " + of_system + " does not have.");
    }
}
