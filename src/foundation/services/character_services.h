#pragma once
// What the foundation and the simulation use of the player captain. The character derives from
// TCharacter_Services; tests use a fake.

#include <cstdint>

class TCharacter_Services {
public:
    virtual ~TCharacter_Services() = default;

    uint16_t Level = 1;
    int32_t Credits = 0;
    // Raisable bonuses.
    double Attack_Rating = 0;
    double Defense_Rating = 0;
    double Negotiation = 0;
    double Hull_Regeneration = 0;
    double Armor_Regeneration = 0;
    double Shields_Regeneration = 0;
    double Energy_Regeneration = 0;

    // Experience gain with level-ups (called also with 0), then the player status is recorded.
    virtual void Add_Experience(int32_t amount) = 0;
    // Race 1..20: its hostility timer += amount / 2, capped at 60 seconds.
    virtual void Add_Race_Hostility(int32_t race, double amount) = 0;
    // Every race's hostility timer -= ms / 1000, not below 0.
    virtual void Count_Down_Race_Hostility(int32_t ms) = 0;
    // False outside 1..20.
    virtual bool Race_Hostility_Active(int32_t race) const = 0;
};
