/*
 * Keeps an in-memory map from keys to named, typed values, loaded from one text file at
 * construction and written back whole by Flush. Each line is a [key] header or a quoted name, '=',
 * a kind and data. Read_File and Flush share the quoting and hex forms, so a flushed file reads
 * back to the same values. Open_Key and Close_Key move a single current path that every read and
 * write goes through. changed_ decides whether closing or destruction rewrites the file.
 */
#include "platform/sys/config_store.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/sys/errors.h"
#include "platform/sys/safe_files.h"

namespace platform {

namespace {

const char* const Store_File_Name = "registry.cfg";

// Writes Text as a double-quoted string with '\', '"' and control bytes escaped.
void Put_Quoted(std::string& out, std::string_view text) {
    out += '"';
    for (unsigned char c : text) {
        if (c == '\\' || c == '"') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 32 || c == 127) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
}

int Hex_Digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads a double-quoted string at Pos; false when it is not one.
bool Get_Quoted(std::string_view line, size_t& pos, std::string& out) {
    if (pos >= line.size() || line[pos] != '"') return false;
    ++pos;
    out.clear();
    while (pos < line.size()) {
        char c = line[pos++];
        if (c == '"') return true;
        if (c != '\\') {
            out += c;
            continue;
        }
        // A backslash that ends the line leaves the string unterminated, so it fails.
        if (pos >= line.size()) return false;
        c = line[pos++];
        if (c == 'x') {
            if (pos + 2 > line.size()) return false;
            const int hi = Hex_Digit(line[pos]), lo = Hex_Digit(line[pos + 1]);
            if (hi < 0 || lo < 0) return false;
            out += static_cast<char>(hi * 16 + lo);
            pos += 2;
        } else {
            out += c;
        }
    }
    return false;
}

// Decodes pairs of hex digits into bytes; "0aff", for example, gives 10 and 255. An odd length or
// a non-hex digit fails.
bool Get_Hex_Bytes(std::string_view text, std::string& out) {
    if (text.size() % 2) return false;
    out.clear();
    for (size_t i = 0; i < text.size(); i += 2) {
        const int hi = Hex_Digit(text[i]), lo = Hex_Digit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        out += static_cast<char>(hi * 16 + lo);
    }
    return true;
}

}  // namespace

TConfig_Store::TConfig_Store() : TConfig_Store(Config_Directory() + Store_File_Name) {}

TConfig_Store::TConfig_Store(std::string file_path) : file_(std::move(file_path)) { Read_File(); }

// Writes that were never flushed are saved here; the result of this Flush is not reported.
TConfig_Store::~TConfig_Store() {
    if (changed_) Flush();
}

// Tries, in order, the game's own variable, then XDG_CONFIG_HOME when it is an absolute path, then
// $HOME/.config, then ./.config when HOME is unset or empty. Every branch gives a non-empty text,
// so back() is valid.
std::string TConfig_Store::Config_Directory() {
    auto folder = [](const char* name) -> std::string {
        const char* value = std::getenv(name);
        return value ? value : "";
    };
    std::string dir = folder("KESTRUNE_CONFIG_DIR");
    if (dir.empty()) {
        std::string base = folder("XDG_CONFIG_HOME");
        if (base.empty() || base.front() != '/') {
            base = folder("HOME");
            if (base.empty()) base = ".";
            base += "/.config";
        }
        dir = base + "/tobrecht/kestrune";
    }
    if (dir.back() != '/') dir += '/';
    return dir;
}

// A missing file leaves the store empty. Lines are trimmed, and blank lines and '#' lines are
// skipped.
void TConfig_Store::Read_File() {
    std::ifstream in(file_, std::ios::binary);
    if (!in) return;
    Values* section = nullptr;
    for (std::string raw; std::getline(in, raw);) {
        std::string_view line = Trim(raw);
        if (line.empty() || line.front() == '#') continue;
        // A header that lacks the closing bracket or names nothing ("[]") clears section, so value
        // lines are dropped until the next valid header. A repeated header reopens the same key,
        // and its values merge.
        if (line.front() == '[') {
            section = nullptr;
            if (line.back() != ']' || line.size() < 3) continue;
            section = &keys_[std::string(line.substr(1, line.size() - 2))];
            continue;
        }
        // Values before any valid header have no key to go into.
        if (!section) continue;
        size_t pos = 0;
        std::string name;
        // The name must be quoted and directly followed by '='. The kind runs up to the first ':';
        // for example "Volume"=integer:75.
        if (!Get_Quoted(line, pos, name) || pos >= line.size() || line[pos] != '=') continue;
        std::string_view rest = line.substr(pos + 1);
        const size_t colon = rest.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view kind = rest.substr(0, colon);
        const std::string_view data = rest.substr(colon + 1);
        Value value;
        if (kind == "string") {
            size_t at = 0;
            // The quoted text must end the line, and an unknown kind drops it.
            if (!Get_Quoted(data, at, value.text) || at != data.size()) continue;
            value.kind = Kind::String;
        } else if (kind == "integer") {
            auto number = Parse_Int32(data);
            if (!number) continue;
            value.kind = Kind::Integer;
            value.integer = *number;
        } else if (kind == "binary") {
            if (!Get_Hex_Bytes(data, value.text)) continue;
            value.kind = Kind::Binary;
        } else {
            continue;
        }
        (*section)[name] = std::move(value);
    }
}

// Joins the child below the open key with '\'; opening "Software" and then "Tobrecht" gives
// "Software\Tobrecht". The map's case-blind compare finds an existing key in any spelling.
bool TConfig_Store::Open_Key(std::string_view key, bool can_create) {
    std::string path = current_.empty() ? std::string(key) : current_ + "\\" + std::string(key);
    if (key.empty()) return false;
    if (keys_.find(path) == keys_.end()) {
        if (!can_create) return false;
        // Inserts an empty value map and marks the store changed, so the new key is written even
        // while it has no values.
        keys_[path];
        changed_ = true;
    }
    current_ = std::move(path);
    return true;
}

// Clears the open key whether or not the write succeeds. With nothing changed, it reports success
// without touching the file.
bool TConfig_Store::Close_Key() {
    current_.clear();
    return changed_ ? Flush() : true;
}

// current_ is set only by Open_Key, and only to a path already in keys_, so this lookup finds an
// existing key.
TConfig_Store::Values& TConfig_Store::Current() {
    if (current_.empty()) throw EConfig_Error("No key is open");
    return keys_[current_];
}

bool TConfig_Store::Value_Exists(std::string_view name) const {
    if (current_.empty()) return false;
    auto key = keys_.find(current_);
    return key != keys_.end() && key->second.find(name) != key->second.end();
}

// Lookup shared by the reads. No open key, a missing name and a kind mismatch each throw, checked
// in that order.
const TConfig_Store::Value& TConfig_Store::Find(std::string_view name, Kind kind) const {
    auto key = current_.empty() ? keys_.end() : keys_.find(current_);
    if (key == keys_.end()) throw EConfig_Error("No key is open");
    auto value = key->second.find(name);
    if (value == key->second.end()) throw EConfig_Error("Missing value \"" + std::string(name) + "\"");
    if (value->second.kind != kind) throw EConfig_Error("Invalid data type for \"" + std::string(name) + "\"");
    return value->second;
}

std::string TConfig_Store::Read_String(std::string_view name) const { return Find(name, Kind::String).text; }

int32_t TConfig_Store::Read_Integer(std::string_view name) const { return Find(name, Kind::Integer).integer; }

std::vector<uint8_t> TConfig_Store::Read_Binary(std::string_view name) const {
    const std::string& bytes = Find(name, Kind::Binary).text;
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// Expects the bytes Write_Double stored, in this machine's byte order; a Binary value of any other
// length throws.
double TConfig_Store::Read_Double(std::string_view name) const {
    const std::string& bytes = Find(name, Kind::Binary).text;
    if (bytes.size() != sizeof(double)) throw EConfig_Error("Invalid data size for \"" + std::string(name) + "\"");
    double value;
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

void TConfig_Store::Write_String(std::string_view name, std::string_view text) {
    Value& value = Current()[std::string(name)];
    value = Value{Kind::String, std::string(text), 0};
    changed_ = true;
}

void TConfig_Store::Write_Integer(std::string_view name, int32_t number) {
    Current()[std::string(name)] = Value{Kind::Integer, {}, number};
    changed_ = true;
}

void TConfig_Store::Write_Binary(std::string_view name, const std::vector<uint8_t>& bytes) {
    Current()[std::string(name)] = Value{Kind::Binary, std::string(bytes.begin(), bytes.end()), 0};
    changed_ = true;
}

// Stores the double's bytes as a Binary value, which is why Read_Double asks for Kind::Binary.
void TConfig_Store::Write_Double(std::string_view name, double number) {
    std::vector<uint8_t> bytes(sizeof number);
    std::memcpy(bytes.data(), &number, sizeof number);
    Write_Binary(name, bytes);
}

// Rebuilds the whole file from keys_. Map order sorts keys and names without regard to case, so
// the output order is stable.
bool TConfig_Store::Flush() {
    std::string text = "# Kestrune settings of this machine; rewritten by the game.\n";
    for (const auto& [key, values] : keys_) {
        text += "\n[" + key + "]\n";
        for (const auto& [name, value] : values) {
            Put_Quoted(text, name);
            switch (value.kind) {
                case Kind::String:
                    text += "=string:";
                    Put_Quoted(text, value.text);
                    break;
                case Kind::Integer:
                    text += "=integer:" + Int_To_Str(value.integer);
                    break;
                case Kind::Binary:
                    text += "=binary:";
                    // Each byte becomes two lowercase hex digits, the form Get_Hex_Bytes reads.
                    for (unsigned char c : value.text) {
                        char hex[4];
                        std::snprintf(hex, sizeof hex, "%02x", c);
                        text += hex;
                    }
                    break;
            }
            text += '\n';
        }
    }

    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path target(file_);
    // Missing folders are created first. An error here is ignored and surfaces as a failed write
    // below.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    // A failed write returns false and leaves changed_ set, so a later Close_Key or the destructor
    // tries again.
    try {
        Write_File_Atomically(file_, text);
    } catch (const EIn_Out_Error&) {
        return false;
    }
    changed_ = false;
    return true;
}

}  // namespace platform
