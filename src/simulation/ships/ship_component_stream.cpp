// The component's saved record: one list of rows, walked by a writer or a reader.

#include <string>

#include "simulation/objects/record_io.h"
#include "simulation/ships/ship_component.h"

namespace {

// Component is TShip_Component for reading and const TShip_Component for writing.
template <typename Component, typename IO>
void Component_Record(Component& c, IO& io) {
    io.Word(c.ID);
    io.Str(c.Class_Name);
    io.Str(c.Name);
    io.Str(c.Description);
    io.Str(c.Allowed_Vehicle_Types);
    io.Str(c.XFile_Name);
    io.Word(c.Picture_Index);
    io.Str(c.Placement_Locations);
    io.Byte(c.Repair_Priority);
    io.Word(c.Tonnage);
    io.Word(c.Structure);
    io.Real(c.Damage);
    io.Bool(c.Store_Stock);
    if (io.Since("1.12")) io.Bool(c.Sold_As_Commodity);
    io.Word(c.Level);
    if (io.Since("1.12")) io.Bool(c.Uses_Levels);
    io.DWord(c.Event_ID);
    io.Credits(c.Credit_Value);
    if (io.Since("1.02")) {
        io.Byte(c.Restriction_Type);
        io.Word(c.Restriction_Value);
    }
    if (io.Since("1.12")) io.Bool(c.Is_Commodity);
    io.Bool(c.Illegal_Cargo);
    std::string reserved;  // two texts that carry nothing: written empty, read and dropped
    io.Str(reserved);
    io.Str(reserved);
    io.Str(c.Sound_Filename);
    io.DWord(c.Energy);
    io.Byte(c.Weapon_Type);
    for (size_t type = 1; type <= 19; ++type) io.Bool(c.Target_Flags[type]);
    // The weapon's numbers held to their kinds, as the component's data file gives them.
    io.Held(c.Damage_Point_Blank, number_kinds::Any_Real);
    io.Held(c.Damage_Dec_Per_10, number_kinds::Any_Real);
    io.Held(c.Max_Range, number_kinds::Not_Negative);
    io.Byte(c.Damage_Type);
    io.DWord(c.Reload_Ms);
    io.Str(c.Display_Effect_Name);
    io.Str(c.Explosion_Effect_Name);
    io.D3DColor(c.Beam_Color);
    if (io.Since("1.10")) io.DWord(c.Beam_Duration);
    io.Bool(c.Autofires);
    if (io.Since("1.10")) io.Word(c.Weapon_Structure);
    io.Held(c.Mine_Activation_Time, number_kinds::Not_Negative);
    io.Sub(c.Requirements);
    io.Sub(c.Effects);
}

}  // namespace

void Write_Component_Record(const TShip_Component& component, TSave_Writer& stream, std::string_view as_version) {
    record_io::Record_Writer io(stream, as_version);
    Component_Record(component, io);
}

bool TShip_Component::Write(TSave_Writer& stream) const {
    Write_Component_Record(*this, stream);
    return true;
}

bool TShip_Component::Read(TSave_Reader& stream) {
    record_io::Record_Reader io(stream);
    Component_Record(*this, io);
    return true;
}
