#pragma once
// TShip: the space object of every vessel (the player's ship, enemies, bases, fighters,
// satellites). Almost every number is derived from the components in its mounts
// (Recalculate_Statistics) over base values that its class or enemy set-up copies in. Other
// ships are known only by Object_ID; items only by component ID.
//
// Movement and the step (Update, Get_Velocity), weapons, AI, damage (Take_Damage) and rendering
// (Render, the sorted parts) are filled in by their own files: see ship_hooks.cpp.

#include <array>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/typed_lists.h"
#include "simulation/objects/occupancy_grid.h"
#include "simulation/objects/one_based_array.h"
#include "simulation/objects/space_object_classes.h"
#include "simulation/stellar/xfile_object.h"

class TInventory_List;
class TSpace_Object_List;
class TAI_Mind;
class TShip_Component;

// Per facing 1..4 (1 ahead, 2 right, 3 behind, 4 left).
template <typename T>
using TBy_Facing = TOne_Based_Array<T, 4>;

// The smoke points of a damaged ship.
struct TDamage_Effect_Points {
    static constexpr uint16_t Max_Count = 5;
    static constexpr int32_t Longest_Puff_Wait_Ms = 40;  // bounds the wait Update_Damage_Smoke draws
    bool Active = false;
    int32_t Timer = 0;
    uint16_t Count = 0;  // 0..5
    std::array<TD3DVector, Max_Count> Positions{};
    std::array<uint16_t, Max_Count> Effects{};
};

class TShip : public TXFile_Object, public TShip_Facts {
public:
    // The cargo positions after the mounts.
    static constexpr int32_t Cargo_Positions = 108;
    static constexpr double No_Destination = -99999.0;
    // The timers of the step, in ms: a dying ship explodes 2..4 s after its death and sets off a
    // blast every half second; a launched fighter cannot be hit for its first 3 s; a ship that has
    // just arrived in a system cannot warp for 20 s.
    static constexpr int32_t Longest_Death_Countdown_Ms = 4000;
    static constexpr int32_t Death_Blast_Interval_Ms = 500;
    static constexpr int32_t Regeneration_Interval_Ms = 200;
    static constexpr int32_t Launch_Protection_Ms = 3000;
    static constexpr int32_t Warp_Arrival_Cooldown_Ms = 20000;

    TShip();
    ~TShip() override;

    // ---- replaced operations of the space object
    uint8_t Get_Class_ID() const override { return Space_Object_Class::Ship; }
    uint8_t Get_Space_Object_Type() const override { return Target_Type; }
    double Get_Rotation_Z() const override { return Heading; }
    double Get_Rotation_Y() const override { return Bank; }
    double Get_Rotation_X() const override { return Pitch; }
    double Get_Speed() const override { return Speed; }
    bool Can_Be_Hit() const override { return !(Is_Fighter && Launch_Protection > 0); }
    bool Save_To_Stream(TSave_Writer& stream) const override;
    bool Load_From_Stream(TSave_Reader& stream) override;
    void Load_Mesh(const std::string& xfile_name, const std::string& texture_name,
                   const std::string& transparent_texture_name, bool create) override;
    void Set_Destination(double x, double y) override;
    Object_ID Get_Target_ID() const override { return AI_Controlled ? AI_Target_ID : Player_Target_ID; }

    // Hooks of the ship's later parts (ship_hooks.cpp): the step, drawing, damage.
    void Update(int32_t elapsed_ms) override;
    void Get_Velocity(TD3DVector& v) const override;
    void Render() override;
    void Take_Damage(Object_ID attacker_id, uint8_t damage_type, double amount, const TD3DVector& hit_point,
                     bool incidental, bool on_target) override;

    // ---- what the list and the grid ask of a ship
    bool Get_Is_Fighter() const override { return Is_Fighter; }
    Object_ID Get_Carrier_ID() const override { return Carrier_ID; }
    uint8_t Get_Fighter_Order() const override { return static_cast<uint8_t>(Fighter_Order > 255 ? 0 : Fighter_Order); }
    const std::string& Get_Event_ID() const override { return Event_ID; }
    int32_t Get_Group_Number() const override { return Group_Number; }
    bool Get_Dying() const override { return Dying; }
    double Get_Facing_Shield(const TD3DVector& point) const override { return Shields[Get_Hit_Facing(point)]; }

    // ---- single values
    int32_t Mount_Count() const { return Slot_X.Count(); }
    int32_t Get_Armor_Max(int32_t facing) const { return Armor_Max[facing]; }
    double Get_Armor(int32_t facing) const;  // truncated toward zero
    double Get_Shield(int32_t facing) const { return Shields[facing]; }
    int32_t Get_Shield_Max(int32_t facing) const { return Shields_Max[facing]; }
    void Set_Shield_Bonus(int32_t facing, int32_t value) { Shield_Bonus[facing] = value; }
    // Over the mounted items only (cargo never counts).
    double Get_Effect_Total(uint8_t effect_type) const;
    double Get_Facing_Effect_Total(uint8_t effect_type, uint8_t facing) const;
    void Refill_Crew() { Crew = Crew_Max; }
    void Refill_Shields();
    void Refill_Shields_Public() { Refill_Shields(); }
    void Refill_Energy() { Energy = Energy_Max; }
    // Raised no higher than the maximum; no lower bound.
    void Add_Crew(int32_t amount);
    void Add_Energy(int32_t amount);
    void Add_Shield(int32_t facing, int32_t amount);
    void Set_Faction(uint16_t id) { Faction_ID = id; }
    void Set_Follow_Target(Object_ID id, uint16_t distance) {
        Leader_ID = id;
        Leader_Distance = distance;
    }
    void Set_Invulnerable(bool flag) { Invulnerable = flag; }
    // Clamped to 0..255 (it is saved as a byte).
    void Set_Intelligence_Category(int32_t value);
    void Release_Engine_Sound();
    // The quarter of the ship a world point lies in, measured from Heading.
    uint8_t Get_Hit_Facing(const TD3DVector& point) const;
    // 2 for phased shields only, else 1.
    uint8_t Get_Shield_Kind() const;

    // ---- statistics
    void Recalculate_Statistics();
    void Apply_Speed_Caps();
    // The top speed its engines give: the propulsion of the mounted components shared over every
    // engine mount, and their bonus, within Max_Speed_Cap and the kind Speed.
    double Top_Speed_From_Engines() const;
    // A ship read from a save with no top speed (Max_Speed) takes what its engines give, as its
    // statistics would; a save made in play holds that already. Once the component table is read.
    void Setup_Loaded();

    // ---- cargo positions and item queries
    // Into the first cargo position without a component; false (and nothing changed) when full.
    bool Add_Cargo_Item(uint16_t component_id);
    // Registers a copy of Component in Ship_Component_List and puts it into the first free cargo
    // position; a full hold registers nothing. The new ID, or 0 when refused.
    uint16_t Add_New_Cargo_Component(const TShip_Component& component);
    // Registers a copy of Component and installs it in mount Slot (1..N, which must hold no
    // component), with the mount's facing and section and weapon group 1 for a weapon. The new
    // ID, or 0 (nothing registered) when the mount is taken or does not exist.
    uint16_t Add_New_Mount_Component(const TShip_Component& component, int32_t slot);
    int32_t Free_Cargo_Positions() const;
    // A free cargo position and the tonnage for Component: it keeps the hold within its tonnage,
    // or adds none to a hold already beyond it.
    bool Has_Cargo_Room_For(const TShip_Component& component) const;
    // The allowed type text of mount 1..N ("armor", "weapon (light)" ...); empty beyond the layout.
    std::string_view Get_Mount_Type(int32_t mount) const;
    // What an item installed in mount 1..N records: the mount's facing (0 when absent) and its
    // section as a location kind (armour, else hull).
    void Get_Mount_Placement(int32_t mount, uint8_t& facing, uint8_t& location_kind) const;
    bool Count_Components_With_Event_ID(int32_t event_id, int32_t count) const;
    void Remove_Components_With_Event_ID(int32_t event_id);
    // Takes every component the ship holds out of the component table and empties its inventory.
    void Release_Components();
    void List_Usable_Items(TWordList& ids, TWordList& slots) const;
    void Get_Stern_Point(TD3DVector& point) const;

    // ---- AI (ship_ai*.cpp); the step's think stage calls AI_Step for an AI ship
    void AI_Step(int32_t elapsed_ms);
    void Choose_AI_Targets();
    void Find_AI_Targets(Object_ID& enemy, Object_ID& friend_id) const;
    void AI_Think();
    void Lay_Mine_At_Target(int32_t elapsed_ms);
    void Launch_Fighter_At_Target(int32_t elapsed_ms);
    // Not symmetric: the player's side is judged with its captain's grudges and cargo.
    bool Is_Hostile_To(const TShip& other) const;

    // ---- items and repair (ship_items.cpp)
    // Uses the item in Slot; true when something was done (the item then leaves the inventory).
    bool Use_Item(uint16_t component_id, uint16_t slot);
    // False, with the limit text in parentheses, when the ship's mounts already hold as many
    // components of that class as it allows.
    bool Check_Component_Limit(const TShip_Component& component, std::string& message) const;
    void Repair_All();
    // Mode 1 the mounts, crew and energy; mode 2 the cargo; any other mode 0. Affordable when the
    // whole repair costs no more than Credits; else the cost of what Repair_Within_Budget would buy.
    int32_t Repair_Cost(int32_t mode, int32_t credits, bool& affordable, double damage_price, double energy_price,
                        double crew_price) const;
    // Buys the repairs of Mode that Budget pays for, each part whole: mode 1's missing energy, then
    // crew, then the components by repair priority. Returns what they cost, never above Budget.
    int32_t Repair_Within_Budget(int32_t mode, int32_t budget, double damage_price, double energy_price,
                                 double crew_price);
    void Repair_By_Points(uint8_t location_kind, double points);

    // ---- mines and carried fighters (ship_fighters.cpp, ship_launches.cpp)
    // True when a mine was laid (a component without a mesh preset lays none).
    bool Lay_Mine(const TShip_Component& component);
    // True when a fighter was launched and joined Launched_Fighters.
    bool Launch_Fighter(const TShip_Component& component);
    void Dock_Fighter(Object_ID fighter_id);
    void Add_Docking_Fighter(Object_ID fighter_id);
    void Order_Fighters(uint16_t order);
    void Release_Fighters();
    int32_t Launched_Fighter_Count() const { return Launched_Fighters.Count(); }
    // 1-based places; 0 (launched) or -1 (docking) when the ID is not there.
    int32_t Launched_Fighter_Index(Object_ID id) const;
    int32_t Docking_Fighter_Index(Object_ID id) const;
    void Forget_Fighter(Object_ID fighter_id);
    void Make_Fighter(Object_ID carrier_id, uint16_t component_id);
    void Release_From_Carrier();
    void Set_Fighter_Order(uint16_t order) { Fighter_Order = order; }
    void Set_Fighter_Order_Target(Object_ID id) { Fighter_Order_Target = id; }
    void Leave_Carrier();
    // A fighter launched from a carrier and still bound to it.
    bool Is_Carried_Fighter() const { return Is_Fighter && Carrier_ID != 0; }

    // ---- the sorted parts (ship_sorted_parts.cpp): engine glows, then firing point markers
    // while the options show them (drawn by the ship's rendering)
    bool Is_Depth_Sorted() const override { return true; }
    bool Has_Sorted_Parts() const override;
    int32_t Get_Sorted_Part_Count() const override;
    double Get_Sorted_Part_Distance(int32_t i) const override;
    void Render_Sorted_Part(int32_t i) override;
    // A triangle pointing along Heading, coloured by the ship's standing with the player.
    void Draw_Marker();

    // ---- movement and the step (ship_movement.cpp, ship_step.cpp)
    // Clamped to 0..Max_Speed, then the speed caps.
    void Set_Wanted_Speed(double speed);
    // Wrapped into [0, 2 pi).
    void Set_Wanted_Heading(double heading);
    void Wrap_Heading();
    void Steer();
    void Turn_Toward(double x, double y);
    void Control_Speed();
    void Bank_Into_Turn();
    void Move();
    void Update_Engine_Sound();
    void Check_Player_Proximity(int32_t elapsed);
    void Speech_Tick(int32_t ms);
    // A speech line of that event about the target, when the ship may speak now.
    void Try_Speech(uint16_t event, Object_ID target_id);
    void Autofire(int32_t ms);
    void Check_Collision_Damage();
    void Dying_Tick();

    // ---- weapons (ship_weapons.cpp)
    void Set_Target(Object_ID id) { Player_Target_ID = id; }
    void Fire_Weapon_Group(uint16_t group);
    bool Group_Has_Ready_Weapon(uint16_t group) const;
    // The firing point serving inventory item Item (1-based); 1 when its slot has no entry.
    uint16_t Get_Item_Firing_Point(int32_t item) const;
    bool Is_Weapon_Ready(const TShip_Component* component, int32_t item, Object_ID target_id) const;
    bool Is_Target_In_Arc(const TSpace_Object& target, uint16_t firing_point) const;
    // Whether the bearing from the firing point (Fx, Fy) to (Tx, Ty) lies within the arc from
    // Arc_Start to Arc_End (tenths of a degree, clockwise from the bow) of a ship at Heading.
    static bool Is_Bearing_In_Arc(double heading, double fx, double fy, uint16_t arc_start, uint16_t arc_end,
                                  double tx, double ty);
    Object_ID Find_Weapon_Target(const std::array<bool, 20>& target_flags, double range) const;
    // A model-space point of the mesh in the world (a ship without a mesh: its position plus the point).
    void Firing_Point_To_World(const TD3DVector& model, TD3DVector& world) const;
    void Fire_Weapon(const TShip_Component& component, Object_ID target_id, uint16_t firing_point);
    // Percent chance 5..95 that a beam hits; 0 for a missing target. A target that is not a ship
    // counts with no ratings or offsets and the shooter's level.
    int32_t Hit_Chance(Object_ID target_id) const;
    void Fire_At_AI_Target();

    // ---- what later parts fill in (ship_hooks.cpp): regeneration and damage smoke, warp flash,
    // death, speech lines and beams
    void Regenerate();
    void Update_Damage_Smoke();
    // ---- damage and death (ship_damage.cpp, ship_death.cpp)
    // Each returns what no component took of Amount.
    double Armor_Absorb_Damage(uint8_t facing, double amount);
    double Hull_Absorb_Damage(uint8_t facing, double amount);
    // The experience for destroying this ship that Attacker earns (0 without an attacker).
    int32_t Kill_Experience(const TShip* attacker) const;
    // Count 0..5 smoke sources; 0 (or a dying ship) puts the smoke out.
    void Set_Damage_Smoke_Count(int32_t count);
    void Emit_Damage_Smoke();
    void Update_Warp_Flash();
    // ---- drawing and the warp flash (ship_render.cpp)
    // Engine point I (1..count) and firing point I (1..count) as sorted parts.
    void Render_Engine_Glow(int32_t i);
    void Render_Firing_Point_Marker(int32_t i);
    void Render_Warp_Flash();
    // 1 exit (shrinking from 20), 2 enter (growing from 0), 0 none.
    void Set_Warp_Flash(uint8_t kind);
    bool Not_Warping() const { return Warp_Flash == 0; }
    void Spawn_Death_Explosions();
    void Spawn_Ring_Explosion();
    void Scatter_Cargo();
    // Shows a line of the speech table; true when one was said.
    bool Pick_Speech(uint16_t event, const TShip& target, bool is_friend, uint32_t colour);
    void Fire_Beam(const TShip_Component& component, Object_ID target_id, bool hit, const TD3DVector& world_point,
                   const TD3DVector& model_point, uint16_t firing_point);

    // ---- identity and class data
    std::string Enemy_Class_Name;
    std::string Enemy_Group_Name;
    std::string Short_Description;
    std::string Descriptive_Class_Name;
    std::string Size_Name;
    std::string Portrait_Bitmap;
    std::string Shield_Layout_Bitmap;
    std::string Side_View_Portrait;
    uint16_t Level = 0;
    bool AI_Controlled = false;
    uint8_t Target_Type = Space_Object_Type::Ship;
    uint8_t Platform_Type = 0;  // 0 none (moves), 1 rotating, 2 tracking
    int32_t Buy_Value = 0;
    int32_t Sell_Value = 0;
    Object_ID Player_Target_ID = 0;
    std::string Class_XFile_Name;
    std::string Engine_Sound;
    TOne_Based_Array<uint16_t, 5> View_Distances;
    std::string Event_ID;
    uint16_t Intelligence_Category = 0;
    std::string Race_Name;
    bool Attacks_Player = false;
    uint16_t Faction_ID = 0;
    Object_ID Leader_ID = 0;
    uint16_t Leader_Distance = 0;
    int32_t Appearance_Value = 0;
    int32_t Group_Number = 0;
    double Response_Range = 0.0;
    std::string AI_Script_Outside;
    std::string AI_Script_Within;
    std::string Appearance_Location;  // lower case
    std::string Store_ID;
    std::string Talk_Group;
    // The ship's own name (shown in quotes in its status) and its captain's; not saved.
    std::string Ship_Name;
    std::string Captain_Name;

    // ---- tonnage, structure and energy sums
    int32_t Hull_Tonnage = 0;
    int32_t Cargo_Hold_Tonnage = 0;
    int32_t Base_Hull_Tonnage = 0;
    int32_t Base_Cargo_Hold_Tonnage = 0;
    int32_t Armor_Mount_Tonnage = 0;
    int32_t Shield_Mount_Tonnage = 0;
    int32_t Weapon_Mount_Tonnage = 0;
    int32_t Engine_Mount_Tonnage = 0;
    int32_t Other_Mount_Tonnage = 0;
    int32_t Installed_Tonnage = 0;
    int32_t Cargo_Tonnage_Used = 0;
    int32_t Installed_Structure = 0;
    double Weapon_Energy_Per_Second = 0.0;
    double Mounted_Energy_Regeneration = 0.0;
    TBy_Facing<int32_t> Armor_Max;
    TBy_Facing<double> Armor;
    double Hull = 0.0;
    int32_t Hull_Max = 0;

    // ---- crew, shields, energy and base values
    double Crew = 0.0;
    int32_t Crew_Max = 0;
    TBy_Facing<double> Shields;
    TBy_Facing<int32_t> Shields_Max;
    double Energy = 0.0;
    int32_t Energy_Max = 0;
    int32_t Base_Crew = 0;
    int32_t Base_Hull = 0;
    int32_t Base_Energy = 0;
    TBy_Facing<int32_t> Shield_Bonus;

    // ---- movement (per 20 ms step at x1)
    double Destination_X = No_Destination;
    double Destination_Y = No_Destination;
    double Waypoint_X = 0.0;  // not saved
    double Waypoint_Y = 0.0;  // not saved
    double Turn_Rate = 0.04;
    double Acceleration = 0.005;
    double Speed = 0.0;
    double Max_Speed = 0.5;
    double Wanted_Speed = 0.0;
    double Wanted_Heading = 0.0;
    double Max_Speed_Cap = 0.5;
    double Base_Acceleration = 0.005;
    double Base_Turn_Rate = 0.04;
    double Goal_Heading = 0.0;
    double Heading = 0.0;
    double Bank = 0.0;
    double Pitch = 0.0;
    bool Speed_Limited = false;
    double Speed_Reduction = 0.0;  // percent of Max_Speed taken away
    int32_t Engine_Sound_Handle = 0;      // not saved
    TD3DVector Engine_Sound_Position{};  // not saved

    // ---- derived ratings and rates
    int32_t Attack_Rating = 0;
    int32_t Defense_Rating = 0;
    int32_t Reduce_Target_Attack = 0;
    int32_t Reduce_Target_Defense = 0;
    int32_t Negotiation = 0;
    double Scan_Distance = 0.0;
    double Hull_Regeneration = 0.0;  // the five rates are per second
    double Armor_Regeneration = 0.0;
    double Shield_Regeneration = 0.0;
    double Energy_Regeneration = 0.0;
    double Crew_Regeneration = 0.0;
    double Crew_Death_Rate = 0.0;
    double Radar_Range = 0.0;
    double Base_Radar_Range = 0.0;
    double Shields_From_Damage = 0.0;
    double Energy_From_Damage = 0.0;
    double Base_Attack = 0.0;
    double Base_Defense = 0.0;
    double Base_Hull_Regeneration = 0.0;
    double Base_Armor_Regeneration = 0.0;
    double Base_Shield_Regeneration = 0.0;
    double Base_Energy_Regeneration = 0.0;
    double Base_Crew_Regeneration = 0.0;
    double Base_Crew_Death_Rate = 0.0;
    // Shield piercing, armour piercing, crew toxins, energy absorption, psychic, speed reduction.
    TOne_Based_Array<uint8_t, 6> Resistances;
    uint8_t Damage_Resistance = 0;
    TOne_Based_Array<uint8_t, 6> Base_Resistances;

    // ---- abilities
    bool Has_System_Map = false;
    bool Has_Galaxy_Map = false;
    bool Has_Target_Readout = false;
    bool Has_Self_Readout = false;
    bool Has_Radar = false;
    bool Lays_Mines = false;
    bool Target_Readout_Damaged = false;
    bool Self_Readout_Damaged = false;
    bool Radar_Damaged = false;
    bool Carries_Illegal_Cargo = false;
    bool Invulnerable = false;
    uint16_t Fighter_Capacity = 0;

    // ---- mount layout, one entry per mount (1-based); the count of Slot_X is the mount count
    TWordList Slot_X;
    TWordList Slot_Y;
    std::vector<std::string> Slot_Group_Names;
    std::vector<std::string> Slot_Allowed_Types;  // "armor", "engine", "shield", "weapon (light)", ...
    std::vector<std::string> Slot_Abbreviations;
    TbyteList Slot_Box_Colors;
    TbyteList Slot_Sections;  // 1 armour, 2 hull
    TbyteList Slot_Facings;   // 1..4, 0 when absent
    TWordList Slot_Firing_Points;
    std::unique_ptr<TInventory_List> Inventory;

    // ---- dying, damage effects, warp flash
    bool Dying = false;
    int32_t Death_Countdown = 0;
    int32_t Death_Blast_Timer = 0;
    double Death_Heading = 0.0;
    double Spin_Z = 0.0;
    double Spin_Y = 0.0;
    double Spin_X = 0.0;
    int32_t Regeneration_Timer = 0;
    uint16_t Engine_Glow_Effect = 0;
    TDamage_Effect_Points Damage_Effect_Points;
    int32_t Warp_Cooldown = 0;
    uint8_t Warp_Flash = 0;  // 0 none, 1 exit, 2 enter
    int32_t Warp_Flash_Timer = 0;
    uint16_t Warp_Flash_Effect = 0;
    double Warp_Flash_Size = 0.0;
    int32_t Blink_State = 0;          // not saved
    int32_t Yellow_Light_Effect = 0;  // not saved

    // ---- AI, fighters and timers
    std::unique_ptr<TAI_Mind> AI_Mind;
    Object_ID AI_Target_ID = 0;
    Object_ID AI_Secondary_Target_ID = 0;
    double Patrol_X = -999.0;  // at or below -999 means none
    double Patrol_Y = -999.0;
    TWordList Launched_Fighters;
    TWordList Docking_Fighters;
    bool Is_Fighter = false;
    Object_ID Carrier_ID = 0;
    uint16_t Fighter_Component_ID = 0;
    uint16_t Fighter_Order = 0;  // 0 none, 1 return and dock, 2 attack, 3 escort
    Object_ID Fighter_Order_Target = 0;
    int32_t Launch_Protection = 0;
    TD3DVector Carrier_Position{};  // not saved; the timers below neither
    int32_t Think_Timer = 0;
    int32_t Mine_Timer = 0;
    int32_t Attack_Timer = 0;
    int32_t Proximity_Timer = 0;
    int32_t Replan_Timer = 0;
    int32_t Autofire_Timer = 0;
    int32_t Speech_Timer = 0;

    // Written and read in the record, used by nothing else.
    uint16_t Reserved_Word = 0;
    std::array<TWordList, 2> Reserved_Lists;

private:
    void Sum_Mounts();
    // Takes a used item out of the inventory (ship_items.cpp).
    void Remove_Used_Item(uint16_t slot);
    // The mount tonnage sum of a mount's allowed type (whole text, any case).
    int32_t& Mount_Tonnage_Of(std::string_view type);
};

// Setup_Loaded for every ship of the list.
void Setup_Loaded_Ships(const TSpace_Object_List& list);

// The player's starting ship: a ship in every way.
class TWriteable_Ship : public TShip {};
