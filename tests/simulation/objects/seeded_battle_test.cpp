// The seeded battles of the battle benchmark leave the very same system behind as they did when
// pinned: the grid, the path finder and the weapons may get faster, but every ship must fly and
// fight as before. The benchmark labels its runs with the same digests.

#include <gtest/gtest.h>

#include <string>

#include "support/seeded_battle.h"
#include "support/seeded_runs.h"

namespace {

TEST(Seeded_Battle, TheFleetsFlyAndFightAsBefore) {
    struct Case {
        test_support::Battle_Setup setup;
        const char* digest;
    };
    const Case cases[] = {
        {{50, true, false}, "bytes 9c3ecb17aad41046"},   {{200, true, false}, "bytes e718e466355d3c00"},
        {{50, false, false}, "bytes f105fe9e9c5e1901"},  {{200, false, false}, "bytes f7283feff20d5e2a"},
        {{50, true, true}, "bytes e1f1387d59aec533"},    {{200, true, true}, "bytes 45755b958984b4bd"},
        {{50, false, true}, "bytes a0b553dad5bafa81"},   {{200, false, true}, "bytes 2dda16cdf1c052d0"},
        {{1000, true, false}, "bytes a0ac567d6b3dced8"}, {{1000, false, false}, "bytes 292676742d07596e"},
        {{1000, true, true}, "bytes 7f195e87b48e3596"},  {{1000, false, true}, "bytes c4f1dc72d73a9366"},
    };
    for (const Case& c : cases) {
        test_support::Seeded_Battle battle(c.setup);
        for (int step = 0; step < 1500; ++step) battle.Step();
        EXPECT_EQ(test_support::Digest_Label(battle.Saved()), c.digest)
            << c.setup.Ships << (c.setup.Flying ? " flying" : " holding") << (c.setup.Mapped ? ", mapped" : "");
    }
}

}  // namespace
