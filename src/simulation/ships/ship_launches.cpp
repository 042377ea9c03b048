// Putting mines and fighters into space from a ship's hold. Nothing is put out that cannot be
// made: the item then stays where it was.

#include "foundation/game_log.h"
#include "foundation/services/campaign_services.h"
#include "foundation/services/sound_services.h"
#include "platform/sys/text.h"
#include "simulation/building/enemy_spawning.h"
#include "simulation/weapons/mine.h"
#include "simulation/ships/ship_component.h"
#include "simulation/ships/ship_lookup.h"

namespace {

constexpr uint8_t Launch_Log_Category = 6;

}  // namespace

bool TShip::Lay_Mine(const TShip_Component& component) {
    if (Campaign == nullptr || Campaign->Presets().Find_By_Name(component.XFile_Name) == 0) {
        Write_Log(Launch_Log_Category, "Mine \"" + component.Name + "\" not laid: no mesh preset \"" + component.XFile_Name + "\"");
        return false;
    }
    return ::Lay_Mine(*this, component) != 0;
}

bool TShip::Launch_Fighter(const TShip_Component& component) {
    if (Launched_Fighter_Count() >= Fighter_Capacity) return false;
    const std::string name = "Fighter " + platform::Int_To_Str(Launched_Fighter_Count() + 1);
    const Object_ID id = Spawn_Fighter(DirectX, Owner, Position.x, Position.y, Position.z, component.XFile_Name, name,
                                       component.Level, Race_Name);
    if (id == 0) {
        Write_Log(Launch_Log_Category, "Fighter \"" + component.XFile_Name + "\" could not be launched");
        return false;
    }
    Launched_Fighters.Add(id);
    if (TShip* fighter = Find_Ship(id)) {
        fighter->Make_Fighter(ID, component.ID);
        Play_Sound_At_Position("Put Down Item In Space", 0, Position.x, Position.y, Position.z);
    }
    return true;
}
