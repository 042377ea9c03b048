#pragma once
// The class IDs of the space objects (saved before each object's record) and their types (the
// Space_Object_Type values 1..19), plus what the base needs to ask of ships and mines.

#include <cstdint>
#include <string>

#include "foundation/game_types.h"
#include "platform/math/d3d_types.h"

namespace Space_Object_Class {
inline constexpr uint8_t Planet = 1;
inline constexpr uint8_t Asteroid = 2;
inline constexpr uint8_t Nebulae = 3;
inline constexpr uint8_t Ship = 4;
inline constexpr uint8_t Torpedo = 5;
inline constexpr uint8_t Directed_Torpedo = 6;
inline constexpr uint8_t Explosion = 7;
inline constexpr uint8_t Ring_Explosion = 8;
inline constexpr uint8_t Beam = 9;
inline constexpr uint8_t Bolt = 10;
inline constexpr uint8_t Cargo = 11;
inline constexpr uint8_t Smoke = 12;
inline constexpr uint8_t Warp_Point = 13;
inline constexpr uint8_t Star = 14;
inline constexpr uint8_t Ember = 15;
inline constexpr uint8_t Shield_Hit = 16;
inline constexpr uint8_t Mine = 17;
inline constexpr uint8_t Last = 17;
}  // namespace Space_Object_Class

namespace Space_Object_Type {
inline constexpr uint8_t Ship = 1;
inline constexpr uint8_t Base = 2;
inline constexpr uint8_t Fighter = 3;
inline constexpr uint8_t Satellite = 4;
inline constexpr uint8_t Torpedo = 5;
inline constexpr uint8_t Planet = 6;
inline constexpr uint8_t Asteroid = 7;
inline constexpr uint8_t Nebulae = 8;
inline constexpr uint8_t Ember = 9;
inline constexpr uint8_t Shield_Hit = 10;
inline constexpr uint8_t Explosion = 11;
inline constexpr uint8_t Ring_Explosion = 12;
inline constexpr uint8_t Warp_Point = 13;
inline constexpr uint8_t Star = 14;
inline constexpr uint8_t Cargo = 15;
inline constexpr uint8_t Smoke = 16;
inline constexpr uint8_t Beam = 17;
inline constexpr uint8_t Bolt = 18;
inline constexpr uint8_t Mine = 19;
inline constexpr uint8_t Last = 19;
}  // namespace Space_Object_Type

// What the base, the list and the grid ask of a ship (class ID 4); the ship class implements it.
class TShip_Facts {
public:
    virtual ~TShip_Facts() = default;
    virtual bool Get_Is_Fighter() const = 0;
    virtual Object_ID Get_Carrier_ID() const = 0;
    virtual uint8_t Get_Fighter_Order() const = 0;  // 1: return and dock
    virtual const std::string& Get_Event_ID() const = 0;
    virtual int32_t Get_Group_Number() const = 0;
    virtual bool Get_Dying() const = 0;
    // The current shield of the ship's facing toward Point.
    virtual double Get_Facing_Shield(const TD3DVector& point) const = 0;
};

// What the grid asks of a mine (class ID 17): it is entered with its blast radius.
class TMine_Facts {
public:
    virtual ~TMine_Facts() = default;
    virtual double Get_Blast_Radius() const = 0;
};
