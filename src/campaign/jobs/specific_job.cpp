/*
 * Answers questions about a job's resolved parameters by name. Each getter finds the last
 * parameter with that name, ignoring case, through Find_Param. Param_Of then checks that the
 * parameter is of the expected kind. The getter returns one of the parameter's fields (Value,
 * Second_Value or Number) or looks up a placeholder token's text with Get_Param_Token. Ship
 * getters go through Ship_Token, which accepts Ship and Ship_With_Captain; group getters go
 * through Group_Token, which accepts Ship_Groups. Numbered group tokens are built with
 * Job_Token::Numbered. An unknown name or a wrong kind gives empty text or 0 rather than an
 * exception.
 */
#include "campaign/jobs/specific_job.h"

#include <algorithm>

#include "campaign/events/event_numbers.h"
#include "platform/sys/checked.h"
#include "platform/sys/text.h"

// Example: the stem "***START_DELAY_" with n 3 gives "***START_DELAY_3***", the token text a
// ship-groups parameter holds for group 3.
std::string Job_Token::Numbered(std::string_view stem, int32_t n) {
    return std::string(stem) + platform::Int_To_Str(n) + "***";
}

TJob_Parameter& TSpecific_Job::Parameter(int32_t index) {
    // Check_Index_1 rejects indexes outside 1..size before the subtraction, so index 0 never turns
    // into a wrapped size_t.
    platform::Check_Index_1(index, Parameters.size());
    return Parameters[static_cast<size_t>(index - 1)];
}

const TJob_Parameter& TSpecific_Job::Parameter(int32_t index) const {
    platform::Check_Index_1(index, Parameters.size());
    return Parameters[static_cast<size_t>(index - 1)];
}

// Scans from the end so that among duplicate names the last one wins. It returns i + 1 so that 0
// can mean none. Example: with names "A", "b", "a", Find_Param("A") returns 3.
int32_t TSpecific_Job::Find_Param(std::string_view name) const {
    for (size_t i = Parameters.size(); i-- > 0;)
        if (platform::Same_Text(Parameters[i].Name, name)) return static_cast<int32_t>(i + 1);
    return 0;
}

uint8_t TSpecific_Job::Get_Param_Type(std::string_view name) const {
    const int32_t i = Find_Param(name);
    // The 0 case is handled here because calling Parameter(0) would raise instead of giving None.
    return i == 0 ? Job_Param_Kind::None : Parameter(i).Kind;
}

std::string TSpecific_Job::Get_Param_Token(int32_t index, std::string_view token) const {
    // The range is checked here so that a bad index gives empty text instead of the error
    // Parameter would raise.
    if (index < 1 || index > Parameter_Count()) return {};
    const TJob_Parameter& p = Parameter(index);
    // Only the pairs both lists hold are searched, so a parameter whose public token lists differ
    // in length is never read past the shorter one. The first matching token wins.
    const size_t count = std::min(p.Tokens.size(), p.Token_Values.size());
    for (size_t t = 0; t < count; ++t)
        if (platform::Same_Text(p.Tokens[t], token)) return p.Token_Values[t];
    return {};
}

const TJob_Parameter* TSpecific_Job::Param_Of(std::string_view name, uint8_t kind, uint8_t other_kind) const {
    const int32_t i = Find_Param(name);
    if (i == 0) return nullptr;
    const TJob_Parameter& p = Parameter(i);
    // other_kind 0 stands for "no second kind". Because of that, a parameter of kind None never
    // matches through it.
    return (p.Kind == kind || (other_kind != 0 && p.Kind == other_kind)) ? &p : nullptr;
}

std::string TSpecific_Job::Ship_Token(std::string_view name, std::string_view token) const {
    if (!Param_Of(name, Job_Param_Kind::Ship, Job_Param_Kind::Ship_With_Captain)) return {};
    // Find_Param is called a second time only to get the index; it returns the same last match
    // Param_Of checked.
    return Get_Param_Token(Find_Param(name), token);
}

std::string TSpecific_Job::Group_Token(std::string_view name, std::string_view token) const {
    if (!Param_Of(name, Job_Param_Kind::Ship_Groups)) return {};
    return Get_Param_Token(Find_Param(name), token);
}

std::string TSpecific_Job::Get_Component_Class(std::string_view name) const {
    const TJob_Parameter* p = Param_Of(name, Job_Param_Kind::Component);
    return p ? p->Value : std::string();
}

std::string TSpecific_Job::Get_Component_Count(std::string_view name) const {
    const TJob_Parameter* p = Param_Of(name, Job_Param_Kind::Component);
    // The count comes back as decimal text, for example Number 12 gives "12".
    return p ? platform::Int_To_Str(p->Number) : std::string();
}

std::string TSpecific_Job::Get_System_Name(std::string_view name) const {
    const TJob_Parameter* p = Param_Of(name, Job_Param_Kind::System);
    return p ? p->Value : std::string();
}

std::string TSpecific_Job::Get_Planet_Name(std::string_view name) const {
    const TJob_Parameter* p = Param_Of(name, Job_Param_Kind::Planet);
    return p ? p->Value : std::string();
}

std::string TSpecific_Job::Get_Planet_System(std::string_view name) const {
    const TJob_Parameter* p = Param_Of(name, Job_Param_Kind::Planet);
    return p ? p->Second_Value : std::string();
}

std::string TSpecific_Job::Get_Ship_System(std::string_view name) const {
    const TJob_Parameter* p = Param_Of(name, Job_Param_Kind::Ship, Job_Param_Kind::Ship_With_Captain);
    return p ? p->Second_Value : std::string();
}

std::string TSpecific_Job::Get_Ship_Enemy_Class(std::string_view name) const {
    return Ship_Token(name, Job_Token::Enemy_Class_Name);
}

std::string TSpecific_Job::Get_Ship_Name(std::string_view name) const { return Ship_Token(name, Job_Token::Ship_Name); }

std::string TSpecific_Job::Get_Ship_Map_Object(std::string_view name) const {
    return Ship_Token(name, Job_Token::Map_Obj_Name);
}

std::string TSpecific_Job::Get_Ship_Captain(std::string_view name) const {
    // Only Ship_With_Captain qualifies, so a plain Ship parameter gives empty text even if it
    // holds a captain token.
    if (!Param_Of(name, Job_Param_Kind::Ship_With_Captain)) return {};
    return Get_Param_Token(Find_Param(name), Job_Token::Captain_Name);
}

std::string TSpecific_Job::Get_Ship_Group(std::string_view name) const {
    return Ship_Token(name, Job_Token::Ship_Group_Name);
}

std::string TSpecific_Job::Get_Ship_Movement_Pattern(std::string_view name) const {
    return Ship_Token(name, Job_Token::Movement_Pattern);
}

std::string TSpecific_Job::Get_Ship_Start_Location(std::string_view name) const {
    return Ship_Token(name, Job_Token::Start_Location);
}

int32_t TSpecific_Job::Get_Ship_Start_Delay(std::string_view name) const {
    // When Event_Number yields no value, as for a missing token or text that is not a number, the
    // delay is 0.
    return Event_Number(Ship_Token(name, Job_Token::Start_Delay)).value_or(0);
}

std::string TSpecific_Job::Get_Groups_Name(std::string_view name) const {
    const TJob_Parameter* p = Param_Of(name, Job_Param_Kind::Ship_Groups);
    return p ? p->Value : std::string();
}

uint16_t TSpecific_Job::Get_Group_Count(std::string_view name) const {
    const int32_t count = Event_Number(Group_Token(name, Job_Token::Ship_Group_Count)).value_or(0);
    // Out-of-range counts become 0 rather than wrapping. For example, 70000 gives 0 and -2 gives
    // 0.
    return count >= 0 && count <= 65535 ? static_cast<uint16_t>(count) : 0;
}

std::string TSpecific_Job::Get_Group_Name(std::string_view name, int32_t n) const {
    // n is not checked against Get_Group_Count; a group number with no such token simply gives
    // empty text.
    return Group_Token(name, Job_Token::Numbered(Job_Token::Group_Name_Stem, n));
}

std::string TSpecific_Job::Get_Group_Movement_Pattern(std::string_view name, int32_t n) const {
    return Group_Token(name, Job_Token::Numbered(Job_Token::Group_Movement_Stem, n));
}

std::string TSpecific_Job::Get_Group_Start_Location(std::string_view name, int32_t n) const {
    return Group_Token(name, Job_Token::Numbered(Job_Token::Group_Location_Stem, n));
}

int32_t TSpecific_Job::Get_Group_Start_Delay(std::string_view name, int32_t n) const {
    return Event_Number(Group_Token(name, Job_Token::Numbered(Job_Token::Group_Delay_Stem, n))).value_or(0);
}

uint16_t TSpecific_Job::Get_Distance(std::string_view name) const {
    const TJob_Parameter* p = Param_Of(name, Job_Param_Kind::Distance);
    // Unlike the group count, the distance is clamped: -5 gives 0 and 70000 gives 65535.
    return p ? static_cast<uint16_t>(std::clamp<int32_t>(p->Number, 0, 65535)) : 0;
}
