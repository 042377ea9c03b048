// Kept apart from demo_campaign.cpp, which the benchmarks build without the test framework.
#include <gtest/gtest.h>

#include "demo_campaign.h"

namespace content_test {

void For_Each_Demo_Campaign(Demo_Loader& loader, const std::function<void(Loaded_Campaign&)>& check) {
    for (const char* folder : Demo_Campaigns) {
        SCOPED_TRACE(folder);
        Loaded_Campaign loaded;
        const auto faults = loader.Load_Campaign(folder, loaded);
        EXPECT_TRUE(faults.empty()) << Describe(faults);
        if (faults.empty()) check(loaded);
    }
}

}  // namespace content_test
