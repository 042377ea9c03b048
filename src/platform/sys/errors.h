#pragma once
// The error kinds the game raises where range and overflow checking would stop a wrong value.

#include <stdexcept>
#include <string>

namespace platform {

// A value outside the range of the place it is stored in, or an index outside an array.
class ERange_Error : public std::runtime_error {
public:
    ERange_Error() : std::runtime_error("Range check error") {}
    explicit ERange_Error(const std::string& what) : std::runtime_error(what) {}
};

// Whole-number arithmetic whose result does not fit.
class EInt_Overflow : public std::runtime_error {
public:
    EInt_Overflow() : std::runtime_error("Integer overflow") {}
    explicit EInt_Overflow(const std::string& what) : std::runtime_error(what) {}
};

// A file that cannot be opened, read or written. The value stream's files raise their own
// EFile_Error (platform/stream/stream_errors.h) so that one EStream_Error catch covers a save.
class EIn_Out_Error : public std::runtime_error {
public:
    explicit EIn_Out_Error(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace platform
