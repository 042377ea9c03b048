// The ship's saved record, after the base record: one list of rows, walked by a writer or a reader.

#include <algorithm>
#include <string>

#include "foundation/save_stream.h"
#include "platform/sys/errors.h"
#include "platform/sys/text.h"
#include "simulation/ai/ai_mind.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/objects/record_io.h"
#include "simulation/ships/ship.h"
#include "simulation/ships/ship_record.h"

namespace {

// Ship is TShip for reading and const TShip for writing.
template <typename Ship, typename IO>
void Ship_Record(Ship& sh, IO& io) {
    // The same function drives both reading and writing, so the field order is defined once.
    // Moving or dropping a line changes the record for both the writer and the reader.
    for (auto* text : {&sh.Enemy_Class_Name, &sh.Enemy_Group_Name, &sh.Short_Description, &sh.Descriptive_Class_Name,
                       &sh.Size_Name, &sh.Portrait_Bitmap, &sh.Shield_Layout_Bitmap, &sh.Side_View_Portrait})
        io.Str(*text);
    io.Word(sh.Level);
    io.Bool(sh.AI_Controlled);
    io.Byte(sh.Target_Type);
    io.Byte(sh.Platform_Type);
    io.DWord(sh.Buy_Value);
    io.DWord(sh.Sell_Value);
    io.Word(sh.Player_Target_ID);
    for (auto* value : {&sh.Hull_Tonnage, &sh.Cargo_Hold_Tonnage, &sh.Base_Hull_Tonnage, &sh.Base_Cargo_Hold_Tonnage,
                        &sh.Armor_Mount_Tonnage, &sh.Shield_Mount_Tonnage, &sh.Weapon_Mount_Tonnage,
                        &sh.Engine_Mount_Tonnage, &sh.Other_Mount_Tonnage, &sh.Installed_Tonnage,
                        &sh.Cargo_Tonnage_Used, &sh.Installed_Structure})
        io.DWord(*value);
    io.Real(sh.Weapon_Energy_Per_Second);
    io.Real(sh.Mounted_Energy_Regeneration);
    // The ship's current hull, crew, energy, shields and armour: amounts never below none.
    using number_kinds::Coordinate, number_kinds::Not_Negative, number_kinds::Speed, number_kinds::Turn_Rate;
    for (int32_t f = 1; f <= 4; ++f) {
        io.DWord(sh.Armor_Max[f]);
        // Armour is stored per facing, 1 to 4, with the maximum first and then the current amount.
        io.Held(sh.Armor[f], Not_Negative);
    }
    io.Held(sh.Destination_X, Coordinate);
    io.Held(sh.Destination_Y, Coordinate);
    io.Held(sh.Turn_Rate, Turn_Rate);
    io.Held(sh.Acceleration, Speed);
    for (auto* speed : {&sh.Speed, &sh.Max_Speed, &sh.Wanted_Speed}) io.Held(*speed, Speed);
    // A ship goes no faster than its own top speed.
    if constexpr (IO::Reading) {
        // This runs after the loop, so Max_Speed has already been read when the two speeds are cut
        // to it.
        sh.Speed = std::min(sh.Speed, sh.Max_Speed);
        sh.Wanted_Speed = std::min(sh.Wanted_Speed, sh.Max_Speed);
    }
    io.Real(sh.Wanted_Heading);
    io.Held(sh.Max_Speed_Cap, Speed);
    io.Held(sh.Base_Acceleration, Speed);
    io.Held(sh.Base_Turn_Rate, Turn_Rate);
    for (auto* value : {&sh.Goal_Heading, &sh.Heading, &sh.Bank, &sh.Pitch}) io.Real(*value);
    io.Str(sh.Class_XFile_Name);
    io.Str(sh.Engine_Sound);
    for (int32_t i = 1; i <= 5; ++i) io.Word(sh.View_Distances[i]);
    io.Str(sh.Event_ID);
    io.Byte16(sh.Intelligence_Category);
    io.Str(sh.Race_Name);
    io.Bool(sh.Attacks_Player);
    io.Word(sh.Faction_ID);
    io.Word(sh.Leader_ID);
    io.Word(sh.Leader_Distance);
    io.DWord(sh.Appearance_Value);
    io.DWord(sh.Group_Number);
    io.Real(sh.Response_Range);
    io.Str(sh.AI_Script_Outside);
    io.Str(sh.AI_Script_Within);
    io.Str(sh.Appearance_Location);
    // The location text is lower-cased on reading only; the writer stores it as it is held.
    if constexpr (IO::Reading) sh.Appearance_Location = platform::Lower_Case(sh.Appearance_Location);
    io.Held(sh.Patrol_X, Coordinate);
    io.Held(sh.Patrol_Y, Coordinate);
    io.Held(sh.Crew, Not_Negative);
    io.DWord(sh.Crew_Max);
    io.Held(sh.Hull, Not_Negative);
    io.DWord(sh.Hull_Max);
    for (int32_t f = 1; f <= 4; ++f) {
        io.Held(sh.Shields[f], Not_Negative);
        io.DWord(sh.Shields_Max[f]);
    }
    io.Held(sh.Energy, Not_Negative);
    io.DWord(sh.Energy_Max);
    io.Part(sh.Base_Crew);
    io.Part(sh.Base_Hull);
    io.Part(sh.Base_Energy);
    for (int32_t f = 1; f <= 4; ++f) io.Part(sh.Shield_Bonus[f]);
    for (auto* value : {&sh.Attack_Rating, &sh.Defense_Rating, &sh.Reduce_Target_Attack, &sh.Reduce_Target_Defense,
                        &sh.Negotiation})
        io.DWord(*value);
    for (auto* value : {&sh.Scan_Distance, &sh.Hull_Regeneration, &sh.Armor_Regeneration, &sh.Shield_Regeneration,
                        &sh.Energy_Regeneration, &sh.Crew_Regeneration, &sh.Crew_Death_Rate, &sh.Radar_Range,
                        &sh.Base_Radar_Range})
        io.Part(*value);
    for (auto* flag : {&sh.Has_System_Map, &sh.Has_Galaxy_Map, &sh.Has_Target_Readout, &sh.Has_Self_Readout,
                       &sh.Has_Radar, &sh.Lays_Mines})
        io.Bool(*flag);
    // These flags are read or written only when io.Since allows the 1.03 fields; the same applies
    // to the 1.04 and 1.11 fields below.
    if (io.Since("1.03"))
        for (auto* flag : {&sh.Target_Readout_Damaged, &sh.Self_Readout_Damaged, &sh.Radar_Damaged}) io.Bool(*flag);
    if (io.Since("1.04")) io.Bool(sh.Carries_Illegal_Cargo);
    if (io.Since("1.11")) io.Bool(sh.Invulnerable);
    io.Word(sh.Fighter_Capacity);
    io.Words(sh.Launched_Fighters);
    io.Words(sh.Docking_Fighters);
    for (auto* value : {&sh.Shields_From_Damage, &sh.Energy_From_Damage, &sh.Base_Attack, &sh.Base_Defense,
                        &sh.Base_Hull_Regeneration, &sh.Base_Armor_Regeneration, &sh.Base_Shield_Regeneration,
                        &sh.Base_Energy_Regeneration, &sh.Base_Crew_Regeneration, &sh.Base_Crew_Death_Rate})
        io.Part(*value);
    for (int32_t k = 1; k <= 6; ++k) io.Byte(sh.Resistances[k]);
    io.Byte(sh.Damage_Resistance);
    for (int32_t k = 1; k <= 6; ++k) io.Byte(sh.Base_Resistances[k]);
    io.Word(sh.Reserved_Word);
    io.Words(sh.Slot_X);
    io.Words(sh.Slot_Y);
    io.Strs(sh.Slot_Group_Names);
    io.Strs(sh.Slot_Allowed_Types);
    io.Strs(sh.Slot_Abbreviations);
    io.Bytes(sh.Slot_Box_Colors);
    io.Bytes(sh.Slot_Sections);
    io.Bytes(sh.Slot_Facings);
    io.Words(sh.Slot_Firing_Points);
    // The inventory's own record is nested here, in the middle of the ship's record.
    io.Sub(*sh.Inventory);
    io.Bool(sh.Dying);
    // Each timer is passed together with the longest span it may hold.
    io.Timer(sh.Death_Countdown, TShip::Longest_Death_Countdown_Ms);
    io.Timer(sh.Death_Blast_Timer, TShip::Death_Blast_Interval_Ms);
    io.Real(sh.Death_Heading);
    for (auto* value : {&sh.Spin_Z, &sh.Spin_Y, &sh.Spin_X}) io.Held(*value, number_kinds::Spin);
    io.Timer(sh.Regeneration_Timer, TShip::Regeneration_Interval_Ms);
    io.Str(sh.Store_ID);
    io.Str(sh.Talk_Group);
    for (auto& list : sh.Reserved_Lists) io.Words(list);
    io.Word(sh.Engine_Glow_Effect);
    auto& d = sh.Damage_Effect_Points;
    io.Bool(d.Active);
    io.Timer(d.Timer, TDamage_Effect_Points::Longest_Puff_Wait_Ms);
    // A writer throws before writing the count, so a written record never claims more than
    // Max_Count points.
    if (d.Count > TDamage_Effect_Points::Max_Count) throw platform::ERange_Error("Damage effect point count");
    io.Word(d.Count);
    if constexpr (IO::Reading) {
        if (d.Count > TDamage_Effect_Points::Max_Count) {
            // On reading, the count is cleared before the throw, so the ship left after the failed
            // load holds no damage effect points.
            d.Count = 0;  // the load fails here
            throw platform::ERange_Error("Damage effect point count");
        }
    }
    // Each point's position and effect are stored together, one point after another.
    for (uint16_t i = 0; i < d.Count; ++i) {
        io.Vector(d.Positions[i]);
        io.Word(d.Effects[i]);
    }
    io.Timer(sh.Warp_Cooldown, TShip::Warp_Arrival_Cooldown_Ms);
    io.Byte(sh.Warp_Flash);
    io.Timer(sh.Warp_Flash_Timer, TShip::Step_Ms);
    io.Word(sh.Warp_Flash_Effect);
    io.Real(sh.Warp_Flash_Size);
    io.Sub(*sh.AI_Mind);
    io.Word(sh.AI_Target_ID);
    io.Word(sh.AI_Secondary_Target_ID);
    io.Bool(sh.Speed_Limited);
    // Bounded to 0..100, matching the percentage that Apply_Speed_Caps subtracts from Max_Speed.
    io.Held(sh.Speed_Reduction, TNumber_Bounds{0, 100});  // percent
    io.Bool(sh.Is_Fighter);
    io.Word(sh.Carrier_ID);
    io.Word(sh.Fighter_Component_ID);
    io.Word(sh.Fighter_Order);
    io.Word(sh.Fighter_Order_Target);
    io.Timer(sh.Launch_Protection, TShip::Launch_Protection_Ms);
}

}  // namespace

void Write_Ship_Record(const TShip& ship, TSave_Writer& stream, std::string_view as_version) {
    // The writer receives as_version, and each io.Since call consults it to decide which gated
    // fields are written.
    record_io::Record_Writer io(stream, as_version);
    Ship_Record(ship, io);
}

bool TShip::Save_To_Stream(TSave_Writer& stream) const {
    // The base object's record comes first and the ship record second, the same order
    // Load_From_Stream reads them in.
    TXFile_Object::Save_To_Stream(stream);
    Write_Ship_Record(*this, stream);
    return true;
}

bool TShip::Load_From_Stream(TSave_Reader& stream) {
    TXFile_Object::Load_From_Stream(stream);
    record_io::Record_Reader io(stream);
    Ship_Record(*this, io);
    // The three picture names are checked only after the whole record has been read, each with a
    // label naming which picture it is.
    Refuse_File_Name_Leading_Out(Portrait_Bitmap, "portrait");
    Refuse_File_Name_Leading_Out(Shield_Layout_Bitmap, "shield layout picture");
    Refuse_File_Name_Leading_Out(Side_View_Portrait, "side view portrait");
    return true;
}
