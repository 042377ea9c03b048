#pragma once
// A loader that hands every record of a text to a callback with the record access of the loader.

#include <functional>
#include <string>
#include <utility>

#include "gamedata/content_loader.h"

namespace test_gamedata {

// "*BEGIN*" plus the two skipped lines in front of Records, "*END*" after it.
inline std::string Data_Text(const std::string& records) { return "*BEGIN*\n\n\n" + records + "\n*END*\n"; }

class Record_Loader : public TContent_File_Loader {
public:
    using Callback = std::function<void(const TData_Record_Access&)>;
    explicit Record_Loader(Callback callback) : TContent_File_Loader("test.txt"), callback_(std::move(callback)) {}

protected:
    void Load_Record(int32_t) override { callback_(Record_Access()); }

private:
    Callback callback_;
};

}  // namespace test_gamedata
