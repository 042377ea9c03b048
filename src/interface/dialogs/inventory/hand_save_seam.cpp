// The carried component while a game is written: where the written game keeps it.

#include "campaign/game_objects.h"
#include "foundation/game_singletons.h"
#include "interface/widgets/dialog_seam.h"
#include "simulation/effects/cargo.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/ships/ship.h"
#include "simulation/ships/ship_component.h"

namespace {

constexpr uint8_t Pod_Light_Blue = 2;  // as the hand's own drop

// Stows the carried component for the life of the object, then takes it out again.
class THand_Stowed {
public:
    THand_Stowed() : component_(DisplayInv_Ptr_Comp_In_Hand()), ship_(Find_Player_Ship()) {
        if (!component_ || !ship_ || !ship_->Inventory || !Space_Object_List) return;
        // The hold's tonnage may cap the speed: the ship in play keeps its own.
        wanted_speed_ = ship_->Wanted_Speed;
        speed_ = ship_->Speed;
        speed_limited_ = ship_->Speed_Limited;
        if (ship_->Has_Cargo_Room_For(*component_) && ship_->Add_Cargo_Item(component_->ID)) {
            slot_ = ship_->Inventory->Get_Slot(ship_->Inventory->Count());  // the record it appended
            return;
        }
        TD3DVector stern{};
        ship_->Get_Stern_Point(stern);
        pod_id_ = Space_Object_List->Add(Make_Cargo_Pod(*component_, stern, Pod_Light_Blue));
    }

    ~THand_Stowed() {
        if (slot_ != 0) {
            ship_->Inventory->Delete_Slot(slot_);
            ship_->Recalculate_Statistics();
            ship_->Wanted_Speed = wanted_speed_;
            ship_->Speed = speed_;
            ship_->Speed_Limited = speed_limited_;
        }
        if (pod_id_ != 0) Space_Object_List->Detach_By_ID(pod_id_);
    }

    THand_Stowed(const THand_Stowed&) = delete;
    THand_Stowed& operator=(const THand_Stowed&) = delete;

private:
    TShip_Component* component_;
    TShip* ship_;
    uint16_t slot_ = 0;  // the cargo position it lies in, 0 when none
    Object_ID pod_id_ = 0;
    double wanted_speed_ = 0.0, speed_ = 0.0;
    bool speed_limited_ = false;
};

}  // namespace

bool Write_With_Hand_Stowed(const std::function<bool()>& write) {
    const THand_Stowed stowed;
    return write();
}
