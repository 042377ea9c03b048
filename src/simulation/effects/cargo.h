#pragma once
// TCargo: a floating pod holding one ship component (by its ID in the component table). It spins,
// blinks and beeps; the player's ship picks it up by flying within half its radius of the pod
// when it has a free cargo position. No other ship picks pods up, and pods never expire.

#include <cstdint>
#include <memory>

#include "simulation/stellar/preset_mesh_object.h"

class TShip_Component;
class TMain_Window_Services;

class TCargo : public TPreset_Mesh_Object {
public:
    TCargo();

    uint8_t Get_Class_ID() const override { return Space_Object_Class::Cargo; }
    uint8_t Get_Space_Object_Type() const override { return Space_Object_Type::Cargo; }
    bool Save_To_Stream(TSave_Writer& stream) const override;
    bool Load_From_Stream(TSave_Reader& stream) override;
    void Update(int32_t elapsed_ms) override;

    void Set_Contents(uint16_t component_id, uint8_t colour);
    void Check_Pick_Up();

    uint16_t Component_ID = 0;
};

// A pod holding Component at Position with a light of that colour (1 red, 2 blue, 3 green,
// 4 yellow), not yet in the object list.
std::unique_ptr<TCargo> Make_Cargo_Pod(const TShip_Component& component, const TD3DVector& position,
                                       uint8_t light_colour);

// Puts Component into space as a pod at Position with a light of that colour (1 red, 2 blue,
// 3 green, 4 yellow) and plays "Put Down Item In Space". The caller takes the item out of its
// inventory; the component stays in the component table. Ship is not used. Returns the pod's ID.
Object_ID DisplayInv_Put_Down_In_Space(const TShip_Component& component, TSpace_Object* ship, const TD3DVector& position,
                                       uint8_t light_colour, TWDirectX* directx, TMain_Window_Services* owner);
