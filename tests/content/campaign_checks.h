#pragma once
// The checks every campaign folder passes, shared by the demo's tests and the end-to-end run's
// own campaign.

#include <string>

#include "demo_campaign.h"

namespace content_test {

// Every name one file of the loaded campaign gives another resolves; the lines that do not.
std::string Unresolved_References(const Demo_Loader& loader, const Loaded_Campaign& loaded);

// Every system of the campaign folder builds from its definition, at a low and a high level, with
// no error, every entry made and every entrance resolved; the start lies at least Start_Clearance
// from every point that starts a jump.
void Expect_Systems_Build(Demo_Loader& loader, const std::string& folder, double start_clearance);

}  // namespace content_test
