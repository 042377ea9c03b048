#pragma once
// TMine: a mine laid from a mine-laying weapon. It floats where it was laid, spinning and blinking
// yellow, and arms after the weapon's activation time. Armed, it goes off on the first step it
// finds a victim: a ship whose shield facing the mine is up once its radius plus the blast radius
// reaches the mine, anything else only when its mesh touches the mine. Every victim of that step
// takes the weapon's damage at its distance, an explosion is shown and the mine removes itself.

#include <cstdint>

#include "simulation/stellar/preset_mesh_object.h"
#include "simulation/objects/space_object_classes.h"

class TShip_Component;
class TSpace_Object_List;

class TMine : public TPreset_Mesh_Object, public TMine_Facts {
public:
    TMine();

    uint8_t Get_Class_ID() const override { return Space_Object_Class::Mine; }
    uint8_t Get_Space_Object_Type() const override { return Space_Object_Type::Mine; }
    bool Save_To_Stream(TSave_Writer& stream) const override;
    bool Load_From_Stream(TSave_Reader& stream) override;
    void Update(int32_t elapsed_ms) override;
    double Get_Blast_Radius() const override { return Blast_Radius; }

    void Setup(uint16_t component_id, Object_ID owner_id);
    // Sets a mine just read up again from its record: Setup, the arming timer held to what the
    // step leaves, and armed when that timer is past the delay. Loading runs it once; a map file
    // holds the component table after its objects, so the map's reader runs it again once the
    // table is in place.
    void Setup_Loaded();
    void Check_Trigger();
    // Whether Obj sets the mine off within Reach, and whether it does so on its shield.
    bool Test_Blast_Hit(TSpace_Object& obj, TD3DVector& hit_point, bool check_shields, bool& shielded, double reach);
    void Apply_Blast_Damage(Object_ID victim_id, bool shielded);
    void Spawn_Shield_Hit(Object_ID victim_id);
    void Explode();

    uint16_t Component_ID = 0;
    Object_ID Owner_ID = 0;
    int32_t Arming_Delay = 2000;  // ms
    double Blast_Radius = 0.0;
    bool Armed = false;
    int32_t Arm_Timer = 0;  // ms since laying, counted until armed

private:
    TShip_Component* Component() const;

    int32_t loaded_arm_timer_ = 0;  // as the record held it
};

// Setup_Loaded for every mine of the list.
void Setup_Loaded_Mines(const TSpace_Object_List& list);

// The laying of a mine by Ship from its mine weapon Component: the mine takes the look of the
// component's preset, lies at the ship's position, is added to the object list and the ship plays
// "Put Down Item In Space". Returns the new mine's ID.
Object_ID Lay_Mine(TSpace_Object& ship, const TShip_Component& component);
