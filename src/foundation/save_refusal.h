#pragma once
// The writer's side of the save readers' refusals: a value a reader would refuse (a real that is
// not finite, a number past its field, a negative price) stops the save where it is written, so
// that the game never writes a save it will not load. The file being written keeps what it held.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/sys/errors.h"

// A value the save readers refuse, met while writing. Its text names the value and, once a list of
// records adds it, the record: "A real that is not a finite number (inf) cannot be saved (in
// component 7 "Pulse Laser")."
class ESave_Refused : public platform::ERange_Error {
public:
    explicit ESave_Refused(std::string value);
    // Names the record the value belongs to; the first place given (the innermost record) stays.
    void Add_Place(std::string_view place);
    const char* what() const noexcept override { return text_.c_str(); }

private:
    std::string value_, text_;
    bool placed_ = false;
};

// Runs Write, which writes one record; a refusal it raises names the record: "<kind> <id> "<name>""
// ("object 3 "Kite"").
template <typename Write>
void Write_Record_Named(std::string_view kind, int64_t id, std::string_view name, Write&& write) {
    try {
        write();
    } catch (ESave_Refused& refused) {
        refused.Add_Place(std::string(kind) + " " + std::to_string(id) + " \"" + std::string(name) + "\"");
        throw;
    }
}

// Raises ESave_Refused naming Value ("A negative credit value (-5)"); returns, and the writer goes
// on to write the value, only while a Scoped_Refused_Values_Written lives.
void Refuse_Save(std::string value);
// Raises ESave_Refused for a whole number past its field: "The value <value> in a <field>". Out of
// line and cold: a value writer's check costs its hot path a compare, not the frame that builds
// the message.
[[gnu::cold, gnu::noinline]] void Refuse_Save_Number(int64_t value, std::string_view field);
// A real as a refusal shows it: "inf", "nan", "-5", "0.25".
std::string Refused_Real_Text(double value);

// For the tests of the readers' refusals: while one lives, the save writers write the values they
// would refuse (a whole number past its field cut to it), so that a test can make the file the
// game never writes. Nothing in the game sets one.
class Scoped_Refused_Values_Written {
public:
    Scoped_Refused_Values_Written();
    ~Scoped_Refused_Values_Written();
    Scoped_Refused_Values_Written(const Scoped_Refused_Values_Written&) = delete;
    Scoped_Refused_Values_Written& operator=(const Scoped_Refused_Values_Written&) = delete;
};
