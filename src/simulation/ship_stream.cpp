// The ship's saved record, after the base record. Every row is always written; rows added in a
// later version are read only from files of that version on.

#include "foundation/save_stream.h"
#include "platform/sys/errors.h"
#include "platform/sys/text.h"
#include "simulation/ai_mind.h"
#include "simulation/inventory_list.h"
#include "simulation/ship.h"

namespace {

// Returns the unsigned double word as a signed 32-bit value, so int32_t fields written with
// Io_Write_DWord come back with their sign.
int32_t Read_Int(TSave_Reader& s) {
    return static_cast<int32_t>(Io_Read_DWord(s));
}

}  // namespace

// Writes the base object's record first, then every ship field in one fixed order with fixed
// widths. Load_From_Stream reads the same order and widths, so any row added or moved here must be
// added or moved at the same point there. Returns true on every path that does not throw.
bool TShip::Save_To_Stream(TSave_Writer& s) const {
    TSpace_Object::Save_To_Stream(s);
    // The eight strings go out in list order; the loader walks an identical list, so the two lists
    // must stay in step.
    for (const std::string* text : {&Enemy_Class_Name, &Enemy_Group_Name, &Short_Description, &Descriptive_Class_Name,
                                    &Size_Name, &Portrait_Bitmap, &Shield_Layout_Bitmap, &Side_View_Portrait})
        Io_Write_String(s, *text);
    Io_Write_Word(s, Level);
    Io_Write_Boolean(s, AI_Controlled);
    Io_Write_Byte(s, Target_Type);
    Io_Write_Byte(s, Platform_Type);
    Io_Write_DWord(s, Buy_Value);
    Io_Write_DWord(s, Sell_Value);
    Io_Write_Word(s, Player_Target_ID);
    // Twelve int32_t values as double words, read back through Read_Int in the same order.
    for (int32_t value : {Hull_Tonnage, Cargo_Hold_Tonnage, Base_Hull_Tonnage, Base_Cargo_Hold_Tonnage,
                          Armor_Mount_Tonnage, Shield_Mount_Tonnage, Weapon_Mount_Tonnage, Engine_Mount_Tonnage,
                          Other_Mount_Tonnage, Installed_Tonnage, Cargo_Tonnage_Used, Installed_Structure})
        Io_Write_DWord(s, value);
    Io_Write_Real(s, Weapon_Energy_Per_Second);
    Io_Write_Real(s, Mounted_Energy_Regeneration);
    // Armour is interleaved per index 1..4: the maximum as a double word, then the current value
    // as a real. The loader reads each pair in that order.
    for (int32_t f = 1; f <= 4; ++f) {
        Io_Write_DWord(s, Armor_Max[f]);
        Io_Write_Real(s, Armor[f]);
    }
    // Fifteen reals in list order, from the destination through heading, bank and pitch.
    for (double value : {Destination_X, Destination_Y, Turn_Rate, Acceleration, Speed, Max_Speed, Wanted_Speed,
                         Wanted_Heading, Max_Speed_Cap, Base_Acceleration, Base_Turn_Rate, Goal_Heading, Heading, Bank,
                         Pitch})
        Io_Write_Real(s, value);
    Io_Write_String(s, Class_XFile_Name);
    Io_Write_String(s, Engine_Sound);
    // Five view distances, indices 1..5, one word each.
    for (int32_t i = 1; i <= 5; ++i) Io_Write_Word(s, View_Distances[i]);
    Io_Write_String(s, Event_ID);
    Io_Write_Byte(s, Intelligence_Category);
    Io_Write_String(s, Race_Name);
    Io_Write_Boolean(s, Attacks_Player);
    Io_Write_Word(s, Faction_ID);
    Io_Write_Word(s, Leader_ID);
    Io_Write_Word(s, Leader_Distance);
    Io_Write_DWord(s, Appearance_Value);
    Io_Write_DWord(s, Group_Number);
    Io_Write_Real(s, Response_Range);
    Io_Write_String(s, AI_Script_Outside);
    Io_Write_String(s, AI_Script_Within);
    Io_Write_String(s, Appearance_Location);
    Io_Write_Real(s, Patrol_X);
    Io_Write_Real(s, Patrol_Y);
    Io_Write_Real(s, Crew);
    Io_Write_DWord(s, Crew_Max);
    Io_Write_Real(s, Hull);
    Io_Write_DWord(s, Hull_Max);
    // Shields are interleaved the other way round from armour: the current value as a real comes
    // first, then the maximum as a double word.
    for (int32_t f = 1; f <= 4; ++f) {
        Io_Write_Real(s, Shields[f]);
        Io_Write_DWord(s, Shields_Max[f]);
    }
    Io_Write_Real(s, Energy);
    Io_Write_DWord(s, Energy_Max);
    Io_Write_DWord(s, Base_Crew);
    Io_Write_DWord(s, Base_Hull);
    Io_Write_DWord(s, Base_Energy);
    for (int32_t f = 1; f <= 4; ++f) Io_Write_DWord(s, Shield_Bonus[f]);
    for (int32_t value : {Attack_Rating, Defense_Rating, Reduce_Target_Attack, Reduce_Target_Defense, Negotiation})
        Io_Write_DWord(s, value);
    for (double value : {Scan_Distance, Hull_Regeneration, Armor_Regeneration, Shield_Regeneration,
                         Energy_Regeneration, Crew_Regeneration, Crew_Death_Rate, Radar_Range, Base_Radar_Range})
        Io_Write_Real(s, value);
    for (bool flag : {Has_System_Map, Has_Galaxy_Map, Has_Target_Readout, Has_Self_Readout, Has_Radar, Lays_Mines})
        Io_Write_Boolean(s, flag);
    // These three flags, and the two booleans after them, are always written. The loader reads
    // them only from files of versions 1.03, 1.04 and 1.11 on.
    for (bool flag : {Target_Readout_Damaged, Self_Readout_Damaged, Radar_Damaged}) Io_Write_Boolean(s, flag);
    Io_Write_Boolean(s, Carries_Illegal_Cargo);
    Io_Write_Boolean(s, Invulnerable);
    Io_Write_Word(s, Fighter_Capacity);
    Io_Write_Word_List(s, Launched_Fighters);
    Io_Write_Word_List(s, Docking_Fighters);
    for (double value : {Shields_From_Damage, Energy_From_Damage, Base_Attack, Base_Defense, Base_Hull_Regeneration,
                         Base_Armor_Regeneration, Base_Shield_Regeneration, Base_Energy_Regeneration,
                         Base_Crew_Regeneration, Base_Crew_Death_Rate})
        Io_Write_Real(s, value);
    // Six resistances, then the single damage resistance, then six base resistances, one byte
    // each.
    for (int32_t k = 1; k <= 6; ++k) Io_Write_Byte(s, Resistances[k]);
    Io_Write_Byte(s, Damage_Resistance);
    for (int32_t k = 1; k <= 6; ++k) Io_Write_Byte(s, Base_Resistances[k]);
    Io_Write_Word(s, Reserved_Word);
    Io_Write_Word_List(s, Slot_X);
    Io_Write_Word_List(s, Slot_Y);
    Io_Write_String_List(s, Slot_Group_Names);
    Io_Write_String_List(s, Slot_Allowed_Types);
    Io_Write_String_List(s, Slot_Abbreviations);
    Io_Write_Byte_List(s, Slot_Box_Colors);
    Io_Write_Byte_List(s, Slot_Sections);
    Io_Write_Byte_List(s, Slot_Facings);
    Io_Write_Word_List(s, Slot_Firing_Points);
    // Writes the inventory's own record, a word count followed by six fields per item, in the
    // middle of the ship's record. Inventory must point at a list here.
    Inventory->Save(s);
    Io_Write_Boolean(s, Dying);
    Io_Write_DWord(s, Death_Countdown);
    Io_Write_DWord(s, Death_Blast_Timer);
    for (double value : {Death_Heading, Spin_Z, Spin_Y, Spin_X}) Io_Write_Real(s, value);
    Io_Write_DWord(s, Regeneration_Timer);
    Io_Write_String(s, Store_ID);
    Io_Write_String(s, Talk_Group);
    // The number of lists is not stored. The loader reads one list for each element Reserved_Lists
    // holds at load time, so both sides rely on the same length.
    for (const TWordList& list : Reserved_Lists) Io_Write_Word_List(s, list);
    Io_Write_Word(s, Engine_Glow_Effect);
    const TDamage_Effect_Points& d = Damage_Effect_Points;
    Io_Write_Boolean(s, d.Active);
    Io_Write_DWord(s, d.Timer);
    // The loader refuses any count above Max_Count. A larger count is therefore refused here too,
    // before the count word goes out, so no record is written that could not be read back.
    if (d.Count > TDamage_Effect_Points::Max_Count) throw platform::ERange_Error("Damage effect point count");
    Io_Write_Word(s, d.Count);
    // Each damage point is a vector followed by its effect word, for indices 0..Count-1.
    for (uint16_t i = 0; i < d.Count; ++i) {
        Io_Write_Vector(s, d.Positions[i]);
        Io_Write_Word(s, d.Effects[i]);
    }
    Io_Write_DWord(s, Warp_Cooldown);
    Io_Write_Byte(s, Warp_Flash);
    Io_Write_DWord(s, Warp_Flash_Timer);
    Io_Write_Word(s, Warp_Flash_Effect);
    Io_Write_Real(s, Warp_Flash_Size);
    // The AI mind writes its own nested record here, between the warp rows and the AI target IDs.
    AI_Mind->Save(s);
    Io_Write_Word(s, AI_Target_ID);
    Io_Write_Word(s, AI_Secondary_Target_ID);
    Io_Write_Boolean(s, Speed_Limited);
    Io_Write_Real(s, Speed_Reduction);
    Io_Write_Boolean(s, Is_Fighter);
    Io_Write_Word(s, Carrier_ID);
    Io_Write_Word(s, Fighter_Component_ID);
    Io_Write_Word(s, Fighter_Order);
    Io_Write_Word(s, Fighter_Order_Target);
    Io_Write_DWord(s, Launch_Protection);
    return true;
}

// Reads rows in exactly the order Save_To_Stream writes them. Each field is assigned as soon as it
// is read. If a read raises an error partway, the earlier fields keep their new values and the
// later ones their old values.
bool TShip::Load_From_Stream(TSave_Reader& s) {
    TSpace_Object::Load_From_Stream(s);
    for (std::string* text : {&Enemy_Class_Name, &Enemy_Group_Name, &Short_Description, &Descriptive_Class_Name,
                              &Size_Name, &Portrait_Bitmap, &Shield_Layout_Bitmap, &Side_View_Portrait})
        *text = Io_Read_String(s);
    Level = Io_Read_Word(s);
    AI_Controlled = Io_Read_Boolean(s);
    Target_Type = Io_Read_Byte(s);
    Platform_Type = Io_Read_Byte(s);
    // Double-word rows go through Read_Int so that negative int32_t values survive.
    Buy_Value = Read_Int(s);
    Sell_Value = Read_Int(s);
    Player_Target_ID = Io_Read_Word(s);
    for (int32_t* value : {&Hull_Tonnage, &Cargo_Hold_Tonnage, &Base_Hull_Tonnage, &Base_Cargo_Hold_Tonnage,
                           &Armor_Mount_Tonnage, &Shield_Mount_Tonnage, &Weapon_Mount_Tonnage, &Engine_Mount_Tonnage,
                           &Other_Mount_Tonnage, &Installed_Tonnage, &Cargo_Tonnage_Used, &Installed_Structure})
        *value = Read_Int(s);
    Weapon_Energy_Per_Second = Io_Read_Real(s);
    Mounted_Energy_Regeneration = Io_Read_Real(s);
    for (int32_t f = 1; f <= 4; ++f) {
        Armor_Max[f] = Read_Int(s);
        Armor[f] = Io_Read_Real(s);
    }
    for (double* value : {&Destination_X, &Destination_Y, &Turn_Rate, &Acceleration, &Speed, &Max_Speed,
                          &Wanted_Speed, &Wanted_Heading, &Max_Speed_Cap, &Base_Acceleration, &Base_Turn_Rate,
                          &Goal_Heading, &Heading, &Bank, &Pitch})
        *value = Io_Read_Real(s);
    Class_XFile_Name = Io_Read_String(s);
    Engine_Sound = Io_Read_String(s);
    for (int32_t i = 1; i <= 5; ++i) View_Distances[i] = Io_Read_Word(s);
    Event_ID = Io_Read_String(s);
    Intelligence_Category = Io_Read_Byte(s);
    Race_Name = Io_Read_String(s);
    Attacks_Player = Io_Read_Boolean(s);
    Faction_ID = Io_Read_Word(s);
    Leader_ID = Io_Read_Word(s);
    Leader_Distance = Io_Read_Word(s);
    Appearance_Value = Read_Int(s);
    Group_Number = Read_Int(s);
    Response_Range = Io_Read_Real(s);
    AI_Script_Outside = Io_Read_String(s);
    AI_Script_Within = Io_Read_String(s);
    // Only the loaded value is lower-cased. A mixed-case location comes back lower-case after one
    // save and load.
    Appearance_Location = platform::Lower_Case(Io_Read_String(s));
    Patrol_X = Io_Read_Real(s);
    Patrol_Y = Io_Read_Real(s);
    Crew = Io_Read_Real(s);
    Crew_Max = Read_Int(s);
    Hull = Io_Read_Real(s);
    Hull_Max = Read_Int(s);
    for (int32_t f = 1; f <= 4; ++f) {
        Shields[f] = Io_Read_Real(s);
        Shields_Max[f] = Read_Int(s);
    }
    Energy = Io_Read_Real(s);
    Energy_Max = Read_Int(s);
    Base_Crew = Read_Int(s);
    Base_Hull = Read_Int(s);
    Base_Energy = Read_Int(s);
    for (int32_t f = 1; f <= 4; ++f) Shield_Bonus[f] = Read_Int(s);
    for (int32_t* value : {&Attack_Rating, &Defense_Rating, &Reduce_Target_Attack, &Reduce_Target_Defense, &Negotiation})
        *value = Read_Int(s);
    for (double* value : {&Scan_Distance, &Hull_Regeneration, &Armor_Regeneration, &Shield_Regeneration,
                          &Energy_Regeneration, &Crew_Regeneration, &Crew_Death_Rate, &Radar_Range, &Base_Radar_Range})
        *value = Io_Read_Real(s);
    for (bool* flag : {&Has_System_Map, &Has_Galaxy_Map, &Has_Target_Readout, &Has_Self_Readout, &Has_Radar, &Lays_Mines})
        *flag = Io_Read_Boolean(s);
    // A file older than 1.03 lacks these three flags, so the fields keep whatever values they held
    // before this call. The same rule applies to the 1.04 and 1.11 rows below.
    if (Save_Version_At_Least("1.03"))
        for (bool* flag : {&Target_Readout_Damaged, &Self_Readout_Damaged, &Radar_Damaged}) *flag = Io_Read_Boolean(s);
    if (Save_Version_At_Least("1.04")) Carries_Illegal_Cargo = Io_Read_Boolean(s);
    if (Save_Version_At_Least("1.11")) Invulnerable = Io_Read_Boolean(s);
    Fighter_Capacity = Io_Read_Word(s);
    Io_Read_Word_List(s, Launched_Fighters);
    Io_Read_Word_List(s, Docking_Fighters);
    for (double* value : {&Shields_From_Damage, &Energy_From_Damage, &Base_Attack, &Base_Defense,
                          &Base_Hull_Regeneration, &Base_Armor_Regeneration, &Base_Shield_Regeneration,
                          &Base_Energy_Regeneration, &Base_Crew_Regeneration, &Base_Crew_Death_Rate})
        *value = Io_Read_Real(s);
    for (int32_t k = 1; k <= 6; ++k) Resistances[k] = Io_Read_Byte(s);
    Damage_Resistance = Io_Read_Byte(s);
    for (int32_t k = 1; k <= 6; ++k) Base_Resistances[k] = Io_Read_Byte(s);
    Reserved_Word = Io_Read_Word(s);
    Io_Read_Word_List(s, Slot_X);
    Io_Read_Word_List(s, Slot_Y);
    Io_Read_String_List(s, Slot_Group_Names);
    Io_Read_String_List(s, Slot_Allowed_Types);
    Io_Read_String_List(s, Slot_Abbreviations);
    Io_Read_Byte_List(s, Slot_Box_Colors);
    Io_Read_Byte_List(s, Slot_Sections);
    Io_Read_Byte_List(s, Slot_Facings);
    Io_Read_Word_List(s, Slot_Firing_Points);
    // Replaces the inventory records with the saved ones; the layout is the word count plus six
    // fields per record.
    Inventory->Load(s);
    Dying = Io_Read_Boolean(s);
    Death_Countdown = Read_Int(s);
    Death_Blast_Timer = Read_Int(s);
    for (double* value : {&Death_Heading, &Spin_Z, &Spin_Y, &Spin_X}) *value = Io_Read_Real(s);
    Regeneration_Timer = Read_Int(s);
    Store_ID = Io_Read_String(s);
    Talk_Group = Io_Read_String(s);
    // Reads one word list for each element currently in Reserved_Lists.
    for (TWordList& list : Reserved_Lists) Io_Read_Word_List(s, list);
    Engine_Glow_Effect = Io_Read_Word(s);
    TDamage_Effect_Points& d = Damage_Effect_Points;
    d.Active = Io_Read_Boolean(s);
    d.Timer = Read_Int(s);
    // The count goes into a local and is checked before d.Count is set, so d.Count is never set
    // above Max_Count. When the count is refused, d.Active and d.Timer have already been replaced
    // but d.Count keeps its old value.
    const uint16_t count = Io_Read_Word(s);
    if (count > TDamage_Effect_Points::Max_Count) throw platform::ERange_Error("Damage effect point count");
    d.Count = count;
    // The loop runs to the checked local count, matching the points Save_To_Stream wrote.
    for (uint16_t i = 0; i < count; ++i) {
        d.Positions[i] = Io_Read_Vector(s);
        d.Effects[i] = Io_Read_Word(s);
    }
    Warp_Cooldown = Read_Int(s);
    Warp_Flash = Io_Read_Byte(s);
    Warp_Flash_Timer = Read_Int(s);
    Warp_Flash_Effect = Io_Read_Word(s);
    Warp_Flash_Size = Io_Read_Real(s);
    // The AI mind reads its nested record at the same place where Save_To_Stream wrote it.
    AI_Mind->Load(s);
    AI_Target_ID = Io_Read_Word(s);
    AI_Secondary_Target_ID = Io_Read_Word(s);
    Speed_Limited = Io_Read_Boolean(s);
    Speed_Reduction = Io_Read_Real(s);
    Is_Fighter = Io_Read_Boolean(s);
    Carrier_ID = Io_Read_Word(s);
    Fighter_Component_ID = Io_Read_Word(s);
    Fighter_Order = Io_Read_Word(s);
    Fighter_Order_Target = Io_Read_Word(s);
    Launch_Protection = Read_Int(s);
    return true;
}
