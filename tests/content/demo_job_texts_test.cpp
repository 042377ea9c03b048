// The message a delivery job shows as it is paid: the text of its last requirement, shown under the
// title "Cargo Delivered" as the pay comes in, names the job as the board offered it (one of its
// titles) and the pay.

#include <gtest/gtest.h>

#include <string>

#include "demo_campaign.h"
#include "gamedata/job_class.h"
#include "platform/sys/text.h"

namespace {
using namespace content_test;

TEST(Demo_Job_Texts, the_delivery_that_completes_a_job_names_the_job_and_the_pay) {
    Demo_Loader loader;
    For_Each_Demo_Campaign(loader, [](Loaded_Campaign&) {
        int32_t deliveries = 0;
        for (int32_t j = 1; j <= Job_Classes.Count(); ++j) {
            const TJob_Class* job = Job_Classes.Get(j);
            if (!job || job->Requirement_Count == 0) continue;
            const size_t last = job->Requirement_Count - 1;
            if (last >= job->Requirement_Types.size() ||
                !platform::Same_Text(platform::Trim(job->Requirement_Types[last]), "drop cargo 1 at planet 2"))
                continue;
            ++deliveries;
            const std::string text = last < job->Completed_Descriptions.size() ? job->Completed_Descriptions[last] : "";
            bool names_the_job = false;
            for (const std::string& title : job->Description_Titles)
                names_the_job = names_the_job || (!title.empty() && text.find(title) != std::string::npos);
            const std::string shown = job->Job_Name + ": \"" + text + "\"";
            EXPECT_TRUE(names_the_job) << shown << " names none of its titles";
            EXPECT_NE(text.find("[%JobValue%]"), std::string::npos) << shown << " names no pay";
        }
        EXPECT_GT(deliveries, 0);
    });
}

}  // namespace
