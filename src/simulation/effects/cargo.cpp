/*
 * Cargo pods: made from a ship component, spun, blinked and beeped each due step, taken by the
 * player's ship, and saved. Make_Cargo_Pod builds a pod outside the object list.
 * DisplayInv_Put_Down_In_Space gives it its device and owner and adds it to Space_Object_List.
 * Update does its work only on steps for which Step_Due is true. Check_Pick_Up removes the pod
 * from the list once the ship has accepted the item.
 */
#include "simulation/effects/cargo.h"

#include <memory>

#include "foundation/game_singletons.h"
#include "foundation/save_stream.h"
#include "foundation/services/campaign_services.h"
#include "foundation/services/sound_services.h"
#include "simulation/ships/ship.h"
#include "simulation/ships/ship_component.h"
#include "simulation/objects/space_object_list.h"

namespace {
constexpr int32_t Cargo_On_Ms = 500;
constexpr int32_t Cargo_Off_Ms = 1500;
// Both blink phases must fit within the preset's longest blink phase; otherwise the build fails.
static_assert(Cargo_On_Ms <= TPreset_Mesh_Object::Longest_Blink_Phase_Ms &&
              Cargo_Off_Ms <= TPreset_Mesh_Object::Longest_Blink_Phase_Ms);
}  // namespace

TCargo::TCargo() {
    // The colour is set before the preset is applied; Set_Contents later replaces it and chooses
    // the light.
    Light_Colour = 1;
    Use_Preset("Cargo");
}

void TCargo::Set_Contents(uint16_t component_id, uint8_t colour) {
    Component_ID = component_id;
    Light_Colour = colour;
    Choose_Light(Light_Colour);
}

void TCargo::Update(int32_t elapsed_ms) {
    TSpace_Object::Update(elapsed_ms);
    if (!Step_Due()) return;
    Spin();
    Reset_Step_Accumulator();
    // The beep plays only on the steps where Blink returns true.
    if (Blink(Cargo_On_Ms, Cargo_Off_Ms)) Play_Sound_At_Position("Cargo Beep", 0, Position.x, Position.y, Position.z);
    Check_Pick_Up();
}

void TCargo::Check_Pick_Up() {
    if (Space_Object_List == nullptr || Player_Ship_ID == 0) return;
    auto* ship = dynamic_cast<TShip*>(Space_Object_List->Find_By_ID(Player_Ship_ID));
    if (ship == nullptr) return;
    // The ship must be within half its own radius of the pod. For example, a ship of radius 40
    // takes the pod from 20 units or nearer.
    if (ship->Distance_To_Point(Position) > ship->Radius / 2.0) return;
    // A full hold leaves the pod where it is; the test repeats while the ship stays close.
    if (!ship->Add_Cargo_Item(Component_ID)) return;
    Space_Object_List->Remove_By_ID(ID);
    Play_Sound_At_Position("Pick Up Item From Space", 0, Position.x, Position.y, Position.z);
}

bool TCargo::Save_To_Stream(TSave_Writer& stream) const {
    TSpace_Object::Save_To_Stream(stream);
    Io_Write_Word(stream, Component_ID);
    Io_Write_Byte(stream, Light_Colour);
    Save_Body(stream);
    return true;
}

bool TCargo::Load_From_Stream(TSave_Reader& stream) {
    TSpace_Object::Load_From_Stream(stream);
    Component_ID = Io_Read_Word(stream);
    Light_Colour = Io_Read_Byte(stream);
    Load_Body(stream);
    // Set_Contents is called again after reading, so the light shown matches the colour that was
    // loaded.
    Set_Contents(Component_ID, static_cast<uint8_t>(Light_Colour));
    Drop_To_Plane();
    return true;
}

std::unique_ptr<TCargo> Make_Cargo_Pod(const TShip_Component& component, const TD3DVector& position,
                                       uint8_t light_colour) {
    auto pod = std::make_unique<TCargo>();
    TCampaign_Presets_Services* presets = Campaign != nullptr ? &Campaign->Presets() : nullptr;
    // The preset is 0 without a campaign or when no preset is named "Cargo"; the pod then gets a
    // null definition.
    const int32_t preset = presets != nullptr ? presets->Find_By_Name("Cargo") : 0;
    pod->Set_Displayed_Name(component.Name);
    pod->Copy_Preset_Definition(preset > 0 ? presets->Get_Class(preset) : nullptr);
    pod->Set_Position(position.x, position.y, position.z);
    pod->Set_Contents(component.ID, light_colour);
    return pod;
}

Object_ID DisplayInv_Put_Down_In_Space(const TShip_Component& component, TSpace_Object* /*ship*/,
                                       const TD3DVector& position, uint8_t light_colour, TWDirectX* directx,
                                       TMain_Window_Services* owner) {
    std::unique_ptr<TCargo> pod = Make_Cargo_Pod(component, position, light_colour);
    pod->Set_DirectX(directx);
    pod->Set_Owner(owner);
    // Without an object list, the pod is dropped when this call ends and 0 is returned, yet the
    // put-down sound still plays.
    const Object_ID id = Space_Object_List != nullptr ? Space_Object_List->Add(std::move(pod)) : 0;
    Play_Sound_At_Position("Put Down Item In Space", 0, position.x, position.y, position.z);
    return id;
}
