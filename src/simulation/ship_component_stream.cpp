// The component's saved record.

#include "foundation/save_stream.h"
#include "simulation/ship_component.h"

// Writes every field unconditionally, while Read skips the fields gated by Save_Version_At_Least.
// The two layouts therefore agree only for saves whose version passes every gate, and any field
// added here must be read at the same place.
bool TShip_Component::Write(TSave_Writer& stream) const {
    Io_Write_Word(stream, ID);
    Io_Write_String(stream, Class_Name);
    Io_Write_String(stream, Name);
    Io_Write_String(stream, Description);
    Io_Write_String(stream, Allowed_Vehicle_Types);
    Io_Write_String(stream, XFile_Name);
    Io_Write_Word(stream, Picture_Index);
    Io_Write_String(stream, Placement_Locations);
    Io_Write_Byte(stream, Repair_Priority);
    Io_Write_Word(stream, Tonnage);
    Io_Write_Word(stream, Structure);
    Io_Write_Real(stream, Damage);
    Io_Write_Boolean(stream, Store_Stock);
    Io_Write_Boolean(stream, Sold_As_Commodity);
    Io_Write_Word(stream, Level);
    Io_Write_Boolean(stream, Uses_Levels);
    Io_Write_DWord(stream, Event_ID);
    Io_Write_DWord(stream, Credit_Value);
    Io_Write_Byte(stream, Restriction_Type);
    Io_Write_Word(stream, Restriction_Value);
    Io_Write_Boolean(stream, Is_Commodity);
    Io_Write_Boolean(stream, Illegal_Cargo);
    // Two empty texts keep the reserved places in the layout; Read reads and discards them.
    Io_Write_String(stream, "");  // two reserved texts
    Io_Write_String(stream, "");
    Io_Write_String(stream, Sound_Filename);
    Io_Write_DWord(stream, Energy);
    Io_Write_Byte(stream, Weapon_Type);
    // Writes the nineteen flags 1..19; entry 0 is not saved.
    for (size_t type = 1; type <= 19; ++type) Io_Write_Boolean(stream, Target_Flags[type]);
    Io_Write_Real(stream, Damage_Point_Blank);
    Io_Write_Real(stream, Damage_Dec_Per_10);
    Io_Write_Real(stream, Max_Range);
    Io_Write_Byte(stream, Damage_Type);
    Io_Write_DWord(stream, Reload_Ms);
    Io_Write_String(stream, Display_Effect_Name);
    Io_Write_String(stream, Explosion_Effect_Name);
    Io_Write_D3DColor(stream, Beam_Color);
    Io_Write_DWord(stream, Beam_Duration);
    Io_Write_Boolean(stream, Autofires);
    Io_Write_Word(stream, Weapon_Structure);
    Io_Write_Real(stream, Mine_Activation_Time);
    // Requirements and Effects write their own records last, in the same order that Read loads
    // them.
    Requirements.Save(stream);
    Effects.Save(stream);
    return true;
}

// Reads in the same order as Write. A field whose version gate fails is not read and keeps the
// value the component already held.
bool TShip_Component::Read(TSave_Reader& stream) {
    ID = Io_Read_Word(stream);
    Class_Name = Io_Read_String(stream);
    Name = Io_Read_String(stream);
    Description = Io_Read_String(stream);
    Allowed_Vehicle_Types = Io_Read_String(stream);
    XFile_Name = Io_Read_String(stream);
    Picture_Index = Io_Read_Word(stream);
    Placement_Locations = Io_Read_String(stream);
    Repair_Priority = Io_Read_Byte(stream);
    Tonnage = Io_Read_Word(stream);
    Structure = Io_Read_Word(stream);
    Damage = Io_Read_Real(stream);
    Store_Stock = Io_Read_Boolean(stream);
    // Sold_As_Commodity, Uses_Levels and Is_Commodity are present only from 1.12 on; the
    // restriction pair is present from 1.02, and Beam_Duration and Weapon_Structure from 1.10.
    if (Save_Version_At_Least("1.12")) Sold_As_Commodity = Io_Read_Boolean(stream);
    Level = Io_Read_Word(stream);
    if (Save_Version_At_Least("1.12")) Uses_Levels = Io_Read_Boolean(stream);
    // Each DWord is cast to int32_t, so a stored value above 2,147,483,647 comes back negative.
    Event_ID = static_cast<int32_t>(Io_Read_DWord(stream));
    Credit_Value = static_cast<int32_t>(Io_Read_DWord(stream));
    if (Save_Version_At_Least("1.02")) {
        Restriction_Type = Io_Read_Byte(stream);
        Restriction_Value = Io_Read_Word(stream);
    }
    if (Save_Version_At_Least("1.12")) Is_Commodity = Io_Read_Boolean(stream);
    Illegal_Cargo = Io_Read_Boolean(stream);
    Io_Read_String(stream);  // two reserved texts
    Io_Read_String(stream);
    Sound_Filename = Io_Read_String(stream);
    Energy = static_cast<int32_t>(Io_Read_DWord(stream));
    Weapon_Type = Io_Read_Byte(stream);
    // Fills Target_Flags[1..19] and leaves entry 0 untouched.
    for (size_t type = 1; type <= 19; ++type) Target_Flags[type] = Io_Read_Boolean(stream);
    Damage_Point_Blank = Io_Read_Real(stream);
    Damage_Dec_Per_10 = Io_Read_Real(stream);
    Max_Range = Io_Read_Real(stream);
    Damage_Type = Io_Read_Byte(stream);
    Reload_Ms = static_cast<int32_t>(Io_Read_DWord(stream));
    Display_Effect_Name = Io_Read_String(stream);
    Explosion_Effect_Name = Io_Read_String(stream);
    Beam_Color = Io_Read_D3DColor(stream);
    if (Save_Version_At_Least("1.10")) Beam_Duration = static_cast<int32_t>(Io_Read_DWord(stream));
    Autofires = Io_Read_Boolean(stream);
    if (Save_Version_At_Least("1.10")) Weapon_Structure = Io_Read_Word(stream);
    Mine_Activation_Time = Io_Read_Real(stream);
    Requirements.Load(stream);
    Effects.Load(stream);
    // Always true: a failure can only come from inside the readers.
    return true;
}
