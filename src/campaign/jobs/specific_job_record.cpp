// The saved record of a job in progress, inside the campaign file.

#include <algorithm>
#include <array>

#include "campaign/jobs/specific_job.h"
#include "campaign/record_lists.h"
#include "foundation/load_refusal.h"
#include "foundation/number_kinds.h"
#include "foundation/path_settings.h"
#include "foundation/save_stream.h"

namespace {

// The six requirement lists, in the record's order.
template <typename Job>
auto Requirement_Lists(Job& job) {
    // The record's field order is fixed by this array, and both saving and loading loop over it.
    // Reordering it changes the file format. Job is deduced as const when saving and non-const
    // when loading, so one helper serves both.
    return std::array{&job.Requirement_Kinds,    &job.Requirement_Params_1,   &job.Requirement_Params_2,
                      &job.Mission_Descriptions, &job.Completed_Descriptions, &job.Failed_Descriptions};
}

// The five text lists of the appearance locations, in the record's order.
template <typename Job>
auto Location_Text_Lists(Job& job) {
    // These are written and read after the three number lists, and in this order.
    return std::array{&job.Location_Kinds, &job.Location_Params, &job.Location_Group_Names,
                      &job.Location_Specific_Names, &job.Location_Specific_Systems};
}

template <typename Job>
auto Location_Number_Lists(Job& job) {
    // These are the three TWordList location columns, which the record stores ahead of the five
    // text lists.
    return std::array{&job.Location_Chances, &job.Location_Chance_Increases, &job.Location_Repeats};
}

void Write_Job_Parameter(TSave_Writer& w, const TJob_Parameter& p) {
    // The mismatch is refused before any byte of the parameter is written. This mirrors the check
    // in Read_Job_Parameter, so a written parameter always reads back.
    Check_Saved(p.Tokens.size() == p.Token_Values.size(), "job parameter tokens");
    Io_Write_Byte(w, p.Kind);
    Io_Write_String(w, p.Name);
    Io_Write_String(w, p.Value);
    // Number goes out as a DWord, and Read_Job_Parameter casts it back to int32_t.
    Io_Write_DWord(w, p.Number);
    Io_Write_String(w, p.Second_Value);
    Io_Write_String_List(w, p.Tokens);
    Io_Write_String_List(w, p.Token_Values);
}

TJob_Parameter Read_Job_Parameter(TSave_Reader& r) {
    TJob_Parameter p;
    p.Kind = Io_Read_Byte(r);
    p.Name = Io_Read_String(r);
    p.Value = Io_Read_String(r);
    p.Number = static_cast<int32_t>(Io_Read_DWord(r));
    p.Second_Value = Io_Read_String(r);
    Io_Read_String_List(r, p.Tokens);
    Io_Read_String_List(r, p.Token_Values);
    // This is checked only after both lists are read, because they sit back to back in the record.
    Check_Record(p.Tokens.size() == p.Token_Values.size(), "job parameter tokens");
    return p;
}

}  // namespace

// All checks run before the first write. A job that Load_From_Stream would refuse therefore fails
// before any of its bytes reach the writer.
bool TSpecific_Job::Save_To_Stream(TSave_Writer& w) const {
    // What Load_From_Stream refuses is never written.
    Check_Saved(Payment >= 0 && Failure_Cost >= 0, "job payment");
    for (const auto* list : Requirement_Lists(*this))
        Check_Saved(list->size() >= Requirement_Count, "job requirement count");
    // Location_Kinds sets the reference length. All eight location lists must match it, which is
    // the same rule the loader enforces.
    const size_t locations = Location_Kinds.size();
    for (const auto* list : Location_Number_Lists(*this))
        Check_Saved(static_cast<size_t>(list->Count()) == locations, "job appearance locations");
    for (const auto* list : Location_Text_Lists(*this))
        Check_Saved(list->size() == locations, "job appearance locations");
    // From here on, the field order must match Load_From_Stream exactly.
    Io_Write_DWord(w, Job_ID);
    Io_Write_String(w, Offered_In_System);
    Io_Write_Word(w, Template_Index);
    Io_Write_Word(w, Planet_ID);
    for (const std::string* text : {&Planet_Name, &Site_Name, &Section_Name}) Io_Write_String(w, *text);
    Io_Write_Byte(w, Section_Number);
    for (const std::string* text : {&Centre_ID, &Title, &Body, &Employer}) Io_Write_String(w, *text);

    // The order is payment, failure cost, experience, then experience failure cost, matching the
    // loader's pointer list.
    for (int32_t value : {Payment, Failure_Cost, Experience, Experience_Failure_Cost}) Io_Write_DWord(w, value);
    Io_Write_Word(w, Time_Limit);

    for (const std::string* text : {&Job_Name, &Mission_Name, &Requirement_Order}) Io_Write_String(w, *text);
    Io_Write_Word(w, Requirement_Count);
    for (const auto* list : Requirement_Lists(*this)) Io_Write_String_List(w, *list);
    Io_Write_String(w, Time_Expired_Message);

    // Range_Checked raises when there are more than 65535 parameters, rather than writing a
    // truncated count that would misalign the parameters that follow.
    Io_Write_Word(w, platform::Range_Checked<uint16_t>(Parameters.size()));
    for (const TJob_Parameter& p : Parameters) Write_Job_Parameter(w, p);

    Io_Write_Byte(w, Portrait_Kind);
    Io_Write_String(w, Portrait_Parameter);
    Io_Write_String(w, Portrait_Caption);
    for (uint16_t value : {List_Row_Height, Max_Appearance_Groups, Max_Groups_Inc_Per_Difficulty})
        Io_Write_Word(w, value);

    for (const auto* list : Location_Number_Lists(*this)) Io_Write_Word_List(w, *list);
    for (const auto* list : Location_Text_Lists(*this)) Io_Write_String_List(w, *list);
    Io_Write_Word(w, Mission_Number);
    // Cargo text is always written. The loader reads it only when the save version is at least
    // "1.11".
    Io_Write_String(w, Cargo_Text);
    return true;
}

bool TSpecific_Job::Load_From_Stream(TSave_Reader& r) {
    // Everything is read into a local job and moved into *this only at the end. Any read failure
    // or refusal therefore leaves this job unchanged.
    TSpecific_Job job;
    job.Job_ID = static_cast<int32_t>(Io_Read_DWord(r));
    job.Offered_In_System = Io_Read_String(r);
    job.Template_Index = Io_Read_Word(r);
    job.Planet_ID = Io_Read_Word(r);
    for (std::string* text : {&job.Planet_Name, &job.Site_Name, &job.Section_Name}) *text = Io_Read_String(r);
    job.Section_Number = Io_Read_Byte(r);
    for (std::string* text : {&job.Centre_ID, &job.Title, &job.Body, &job.Employer}) *text = Io_Read_String(r);

    for (int32_t* value : {&job.Payment, &job.Failure_Cost, &job.Experience, &job.Experience_Failure_Cost})
        *value = static_cast<int32_t>(Io_Read_DWord(r));
    // Money: a negative payment or failure cost would turn who pays whom around.
    Check_Record(job.Payment >= 0 && job.Failure_Cost >= 0, "job payment");
    job.Time_Limit = Io_Read_Word(r);

    for (std::string* text : {&job.Job_Name, &job.Mission_Name, &job.Requirement_Order}) *text = Io_Read_String(r);
    job.Requirement_Count = Io_Read_Word(r);
    // Each list is checked as soon as it is read. A list may be longer than Requirement_Count but
    // never shorter.
    for (auto* list : Requirement_Lists(job)) {
        Io_Read_String_List(r, *list);
        Check_Record(list->size() >= job.Requirement_Count, "job requirement count");
    }
    job.Time_Expired_Message = Io_Read_String(r);

    job.Clear_Parameters();
    // Resizing fills the vector with default parameters, each of which the next loop overwrites
    // with a read record.
    job.Set_Parameter_Count(Io_Read_Count(r));
    for (TJob_Parameter& p : job.Parameters) p = Read_Job_Parameter(r);

    job.Portrait_Kind = Io_Read_Byte(r);
    job.Portrait_Parameter = Io_Read_String(r);
    // A portrait file is looked up only inside its folder (a picture number never leads out).
    if (Leads_Out_Of_Folder(job.Portrait_Parameter))
        throw ELoad_Refused(
            Leading_Out_Refusal(job.Portrait_Parameter, "for the portrait of job " + std::to_string(job.Job_ID)));
    // The caption is read only after the portrait parameter has passed the leading-out check.
    job.Portrait_Caption = Io_Read_String(r);
    job.List_Row_Height = static_cast<uint16_t>(number_kinds::Job_Row_Height.Hold(Io_Read_Word(r)));
    for (uint16_t* value : {&job.Max_Appearance_Groups, &job.Max_Groups_Inc_Per_Difficulty}) *value = Io_Read_Word(r);

    // The lengths are compared only after all eight lists are read, since they follow one another
    // in the record.
    for (auto* list : Location_Number_Lists(job)) Io_Read_Word_List(r, *list);
    for (auto* list : Location_Text_Lists(job)) Io_Read_String_List(r, *list);
    const size_t locations = job.Location_Kinds.size();
    for (const auto* list : Location_Number_Lists(job))
        Check_Record(static_cast<size_t>(list->Count()) == locations, "job appearance locations");
    for (const auto* list : Location_Text_Lists(job))
        Check_Record(list->size() == locations, "job appearance locations");
    job.Mission_Number = Io_Read_Word(r);
    // Older records have no cargo text, so Cargo_Text stays empty for them.
    if (Save_Version_At_Least("1.11")) job.Cargo_Text = Io_Read_String(r);
    *this = std::move(job);
    return true;
}
