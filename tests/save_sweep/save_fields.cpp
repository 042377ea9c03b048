/*
 * Records each number a real load reads, then names fields and rewrites them. TField_Recorder
 * keeps one TRead per read: the file's base name, the calling site as source:line[:column], the
 * byte position, the kind, the value and whether it was a list element. Fields turns that log into
 * named fields, one per record and row. With_Number replaces one number in a save file's bytes and
 * re-enciphers it with the save cipher's keystream, so the next load reads the chosen value.
 * Trial_Values supplies the edge values for each kind.
 */
#include "save_fields.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>

#include "foundation/save_cipher.h"
#include "platform/stream/value_stream.h"
#include "platform/sys/checked.h"

namespace save_sweep {

namespace {

// Both slash kinds end a folder, so "a\\b/x.map" gives "x.map".
std::string Base_Name(std::string_view path) {
    const size_t slash = path.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The comparison ignores case: "GAME.ID" gives "game.id", "Sol.MAP" gives "map", and any other
// name, such as "campaign.dat", gives "campaign".
std::string File_Kind(const std::string& file) {
    const std::string name = Lower(file);
    if (name == "game.id") return "game.id";
    if (name.ends_with(".map")) return "map";
    return "campaign";
}

bool Site_In(const std::string& site, std::string_view source) { return site.find(source) != std::string::npos; }

}  // namespace

std::string Kind_Name(TSave_Number_Kind kind) {
    switch (kind) {
        case TSave_Number_Kind::Byte: return "Byte";
        case TSave_Number_Kind::Word: return "Word";
        case TSave_Number_Kind::DWord: return "DWord";
        case TSave_Number_Kind::Real: return "Real";
    }
    // Reached only for a value outside the four enumerators.
    return "?";
}

// A zero column is left out, giving "ship.cpp:42" rather than "ship.cpp:42:0".
void TField_Recorder::Number_Read(const TSave_Number_Read& read) {
    std::string site = Base_Name(read.where.File) + ":" + std::to_string(read.where.Line);
    if (read.where.Column != 0) site += ":" + std::to_string(read.where.Column);
    reads_.push_back({Base_Name(read.file), std::move(site), read.position, read.kind, read.value, read.element});
}

std::vector<TField> TField_Recorder::Fields(const std::vector<std::string>& skipped) const {
    // In each map file, the call the object list reads an object's class with: the word read most
    // often in the list's reader.
    std::map<std::string, std::map<std::string, int>> list_words;
    for (const TRead& r : reads_)
        if (r.kind == TSave_Number_Kind::Word && Site_In(r.site, "space_object_list_stream.cpp"))
            ++list_words[r.file][r.site];
    // Each file's inner map holds at least one counted site, so max_element has something to
    // return. On equal counts it returns the first site in the map's alphabetical order.
    std::map<std::string, std::string> class_site;
    for (const auto& [file, sites] : list_words)
        class_site[file] =
            std::max_element(sites.begin(), sites.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;

    std::vector<TField> fields;
    std::set<std::string> seen;
    std::string context, last_site, last_file;
    int ordinal = 0;
    bool object_id_next = false;
    for (const TRead& r : reads_) {
        if (std::find(skipped.begin(), skipped.end(), r.file) != skipped.end()) continue;
        // A new file resets the context to its kind, ends any row and drops a pending ID, so
        // nothing carries over between files.
        if (r.file != last_file) context = File_Kind(r.file), last_site.clear(), object_id_next = false;
        last_file = r.file;
        // The class word starts a new record named by its class number. The read after it is taken
        // as the object's ID.
        if (class_site.contains(r.file) && r.site == class_site[r.file]) {
            context = "map class " + std::to_string(static_cast<int>(r.value));
            object_id_next = true;
        } else if (object_id_next) {
            // The " player" suffix stays on the context until the next class word, so all of the
            // player's ship's reads are named apart.
            if (r.value == player_) context += " player";
            object_id_next = false;
        } else if (Site_In(r.site, "ship_component_list.cpp")) {
            context = "map components";
        }
        // Reads that follow each other from one site are numbered 0, 1, 2, and the names become
        // plain, #1 and #2. Element reads restart the count and are all named with [], so a list
        // collapses into one field.
        ordinal = !r.element && r.site == last_site ? ordinal + 1 : 0;
        last_site = r.site;
        std::string name = context + ": " + r.site;
        if (r.element)
            name += "[]";
        else if (ordinal > 0)
            name += "#" + std::to_string(ordinal);
        // Only the first read of a name is kept, with its position and saved value.
        if (!seen.insert(name).second) continue;
        fields.push_back({std::move(name), r.file, r.position, r.kind, r.value});
    }
    return fields;
}

std::vector<double> Trial_Values(TSave_Number_Kind kind) {
    switch (kind) {
        case TSave_Number_Kind::Byte: return {-1, 0, 255, 256};
        case TSave_Number_Kind::Word: return {-1, 0, 65535, 65536};
        // One past a DWord is 2^31, which is past a signed 32-bit value.
        case TSave_Number_Kind::DWord: return {-1, 0, 2147483647.0, 2147483648.0};
        case TSave_Number_Kind::Real:
            break;
    }
    return {-1, 0, FLT_MAX, 1e39, 1e308, -1e308, std::numeric_limits<double>::quiet_NaN(),
            std::numeric_limits<double>::infinity()};
}

std::string With_Number(const std::string& bytes, size_t position, TSave_Number_Kind kind, double value) {
    // The keystream values drawn before the number: one for every value but the start and reals.
    platform::TValue_Reader reader(bytes);
    // The first integer seeds the cipher. It is read here and not counted among the drawn values.
    const int32_t start = reader.Read_Integer();
    int32_t drawn = 0;
    while (reader.Position() < position) {
        switch (reader.Next_Value()) {
            case platform::Value_Tag::Extended:
                reader.Read_Float();
                // continue skips the ++drawn, so a float draws no keystream value.
                continue;
            case platform::Value_Tag::String:
            case platform::Value_Tag::Long_String:
                reader.Read_String_View();
                break;
            case platform::Value_Tag::False:
            case platform::Value_Tag::True:
                reader.Read_Boolean();
                break;
            default:
                reader.Read_Integer();
        }
        ++drawn;
    }
    // The walk must land exactly on a value's start. Overshooting into the middle of a value
    // throws.
    if (reader.Position() != position) throw std::logic_error("no value starts at that place");

    platform::TValue_Writer number;
    if (kind == TSave_Number_Kind::Real) {
        reader.Read_Float();
        // Reals are written without the cipher.
        number.Write_Float(value);
    } else {
        reader.Read_Integer();
        TSave_Cipher cipher;
        cipher.Begin(start);
        // The keystream is replayed from the seed past the drawn values, and the next value is
        // this number's key.
        for (int32_t i = 0; i < drawn; ++i) Cipher_Next_Value(cipher);
        const uint32_t key = Cipher_Next_Value(cipher);
        const int64_t plain = platform::Saturated_Trunc<int64_t>(value);
        int64_t stored = 0;
        if (kind == TSave_Number_Kind::DWord)
            stored = static_cast<int32_t>(static_cast<uint32_t>(plain) ^ key);
        else
            stored = plain ^ static_cast<int64_t>(key & (kind == TSave_Number_Kind::Byte ? 0xFFu : 0xFFFFu));
        number.Write_Integer(static_cast<int32_t>(stored));
    }
    // The old number's bytes are cut out, and the new encoding may be a different length.
    return bytes.substr(0, position) + std::string(number.View()) + bytes.substr(reader.Position());
}

}  // namespace save_sweep
