#pragma once
// The failures of the typed value writer and reader and of the files under them.

#include <stdexcept>
#include <string>

namespace platform {

// Every failure of the value stream: catch this to catch them all.
class EStream_Error : public std::runtime_error {
public:
    explicit EStream_Error(const std::string& what) : std::runtime_error(what) {}
};

// A read failure: a tag other than the one asked for, a malformed value ("Invalid property value"),
// or a value that runs past the end of the data ("Stream read error").
class ERead_Error : public EStream_Error {
public:
    explicit ERead_Error(const std::string& what = "Invalid property value") : EStream_Error(what) {}
};

// A file that cannot be opened, created, written or replaced. A stream failure, unlike the text
// file reader's EIn_Out_Error (platform/sys/errors.h).
class EFile_Error : public EStream_Error {
public:
    explicit EFile_Error(const std::string& what) : EStream_Error(what) {}
};

}  // namespace platform
