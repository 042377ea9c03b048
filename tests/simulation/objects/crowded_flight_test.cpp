// Two fleets fly through each other and around three planets in a crowded system for twelve
// seconds of game time under a seeded random source. The system's saved bytes at the end are
// pinned: the path finder and the grid may get faster, but the ships must fly the same.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "ai_world.h"
#include "foundation/save_stream.h"
#include "test_objects.h"

namespace {

uint64_t Fnv1a(const std::string& bytes) {
    uint64_t h = 0xCBF29CE484222325ull;
    for (unsigned char c : bytes) h = (h ^ c) * 0x100000001B3ull;
    return h;
}

TEST(Crowded_Flight, TheFleetsFlyTheSamePathsAsBefore) {
    ai_test::System system(33);
    system.List.Init_Grid(nullptr, 2000, 2000);
    for (int p = 0; p < 3; ++p)
        system.List.Add(test_objects::Make(Space_Object_Class::Planet, Space_Object_Type::Planet, 900 + 100 * p,
                                           500 + 500 * p, 40 + 10 * p));
    for (int32_t i = 0; i < 160; ++i) {
        const bool left = i % 2 == 0;
        TShip& ship = system.Add_Ship(left ? 300 + platform::Random(400) : 1300 + platform::Random(400),
                                      100 + platform::Random(1800), static_cast<uint16_t>(1 + i % 2));
        ship.Max_Speed = 0.5;
        ship.Set_Destination(left ? 1700 : 300, 100 + platform::Random(1800));
    }
    for (int step = 0; step < 600; ++step) {
        system.List.Build_Occupancy_Grid();
        system.List.Update_All(TSpace_Object::Step_Ms);
        system.List.Purge_Removed();
    }
    TSave_Writer writer = ship_test::Begin_Write();
    ASSERT_TRUE(system.List.Save_To_Stream(writer));
    const uint64_t digest = Fnv1a(writer.Bytes());
    EXPECT_EQ(digest, 0xB2EC8E792A2B889Eull) << std::hex << "the flight changed; its digest is now 0x" << digest;
}

}  // namespace
