#pragma once
// The per-user settings store that stands in for the registry: keys (opened one level at a time,
// "Software", then "Tobrecht", then "Kestrune") holding named values of three kinds: strings,
// 32-bit integers and raw bytes. Key and value names compare without regard to case.
//
// It lives in one text file, "registry.cfg" in Config_Directory(): $KESTRUNE_CONFIG_DIR when set
// (tests), else $XDG_CONFIG_HOME/tobrecht/kestrune/, else ~/.config/tobrecht/kestrune/. The file is
// read when the store is created and written whole, atomically (a temporary file renamed over it),
// when an open key with changes is closed. A damaged line of the file is ignored.

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sys/text.h"

namespace platform {

// A value that is missing or of another kind than the one asked for.
class EConfig_Error : public std::runtime_error {
public:
    explicit EConfig_Error(const std::string& what) : std::runtime_error(what) {}
};

class TConfig_Store {
public:
    enum class Kind : uint8_t { String, Integer, Binary };

    // The store in Config_Directory().
    TConfig_Store();
    // The store in a given file.
    explicit TConfig_Store(std::string file_path);
    ~TConfig_Store();
    TConfig_Store(const TConfig_Store&) = delete;
    TConfig_Store& operator=(const TConfig_Store&) = delete;

    static std::string Config_Directory();
    const std::string& File_Path() const { return file_; }

    // Opens Key below the open key (below the root when none is open). A missing key is created
    // when Can_Create, else the result is false and the open key stays as it was.
    bool Open_Key(std::string_view key, bool can_create);
    // Closes the open key and writes the file when anything changed. False when that write failed.
    bool Close_Key();
    bool Key_Open() const { return !current_.empty(); }

    bool Value_Exists(std::string_view name) const;
    // Each throws EConfig_Error when no key is open, or the value is missing or of another kind.
    std::string Read_String(std::string_view name) const;
    int32_t Read_Integer(std::string_view name) const;
    std::vector<uint8_t> Read_Binary(std::string_view name) const;
    // The value of Write_Double: exactly 8 bytes, else EConfig_Error.
    double Read_Double(std::string_view name) const;

    // Each throws EConfig_Error when no key is open.
    void Write_String(std::string_view name, std::string_view value);
    void Write_Integer(std::string_view name, int32_t value);
    void Write_Binary(std::string_view name, const std::vector<uint8_t>& bytes);
    void Write_Double(std::string_view name, double value);

    // Writes the whole store now (atomically). False when it could not be written.
    bool Flush();

private:
    struct Less_Text {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const { return Compare_Text(a, b) < 0; }
    };
    struct Value {
        Kind kind = Kind::String;
        std::string text;  // String: the text; Binary: the bytes
        int32_t integer = 0;
    };
    using Values = std::map<std::string, Value, Less_Text>;

    void Read_File();
    const Value& Find(std::string_view name, Kind kind) const;
    Values& Current();

    std::string file_;
    std::map<std::string, Values, Less_Text> keys_;
    std::string current_;  // the open key's full path ("Software\Tobrecht\Kestrune"), "" for none
    bool changed_ = false;
};

}  // namespace platform
