/*
 * Keeps a hostility timer per race 1 to 20: adding raises it by half the amount, capped at 60, and
 * counting down subtracts elapsed seconds, floored at zero.
 */
#include "support/fakes/fake_character.h"

#include <algorithm>

namespace test_fakes {

void Fake_Character::Add_Race_Hostility(int32_t race, double amount) {
    if (race < 1 || race > 20) return;
    Hostility[race] = std::min(60.0, Hostility[race] + amount / 2);
}

void Fake_Character::Count_Down_Race_Hostility(int32_t ms) {
    for (int race = 1; race <= 20; ++race) Hostility[race] = std::max(0.0, Hostility[race] - ms / 1000.0);
}

bool Fake_Character::Race_Hostility_Active(int32_t race) const {
    return race >= 1 && race <= 20 && Hostility[race] > 0;
}

}  // namespace test_fakes
