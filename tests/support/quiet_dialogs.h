#pragma once
// A dialog service that shows nothing and keeps nothing, for fuzz targets and benchmarks that
// run through many refused files.

#include <string>
#include <vector>

#include "platform/sys/dialogs.h"

namespace test_support {

class Quiet_Dialogs : public platform::TDialog_Service {
public:
    void Show_Message_Box(const std::string&, const std::string&) override {}
    void Show_Error_List(const std::string&, const std::vector<std::string>&) override {}
};

}  // namespace test_support
