#pragma once
// A player captain for tests: records experience, keeps the twenty hostility timers as the
// captain does.

#include <array>
#include <vector>

#include "foundation/services/character_services.h"

namespace test_fakes {

class Fake_Character : public TCharacter_Services {
public:
    std::vector<int32_t> Experience_Added;
    std::array<double, 21> Hostility{};  // 1..20

    void Add_Experience(int32_t amount) override { Experience_Added.push_back(amount); }
    void Add_Race_Hostility(int32_t race, double amount) override;
    void Count_Down_Race_Hostility(int32_t ms) override;
    bool Race_Hostility_Active(int32_t race) const override;
};

}  // namespace test_fakes
