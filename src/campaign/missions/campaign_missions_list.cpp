/*
 * Keeps the campaign's missions as owned copies, together with a numbering counter. Name lookups
 * scan from the end and ignore case, so the last mission with a name wins. Each named operation
 * does nothing when no mission has that name. Saving writes the records and then the counter.
 * Loading reads both before replacing either one.
 */
#include "campaign/missions/campaign_missions_list.h"

#include "campaign/record_lists.h"
#include "foundation/save_stream.h"
#include "foundation/utilities.h"
#include "gamedata/mission_class.h"
#include "platform/sys/checked.h"
#include "platform/sys/text.h"

bool TCampaign_Missions_List::Build_From_Classes(const std::string& file_name) {
    // The list is emptied first, so a class file that fails to load leaves no missions. The
    // classes are freed either way, and the result is always true.
    missions_.clear();
    if (Load_Mission_Classes(file_name)) missions_ = Records_From_Classes<TCampaign_Mission>(Mission_Classes);
    Free_Mission_Classes();
    return true;
}

bool TCampaign_Missions_List::Add_Mission(const TCampaign_Mission& mission) {
    auto copy = std::make_unique<TCampaign_Mission>();
    // A copy is stored, so later changes to the caller's mission do not reach the list.
    copy->Assign(mission);
    const bool visible = copy->Visible;
    missions_.push_back(std::move(copy));
    // The announcement comes after the mission is in the list, and only for a mission that is
    // already visible.
    if (visible) Announce_New_Mission();
    return true;
}

TCampaign_Mission& TCampaign_Missions_List::Get_Mission(int32_t index) {
    platform::Check_Index_1(index, missions_.size());
    return *missions_[static_cast<size_t>(index - 1)];
}

const TCampaign_Mission* TCampaign_Missions_List::Find_Mission(std::string_view name) const {
    // Scanning backwards makes a later duplicate name shadow an earlier one, the same rule
    // TSpecific_Job::Find_Param uses.
    for (size_t i = missions_.size(); i-- > 0;)
        if (platform::Same_Text(missions_[i]->Name, name)) return missions_[i].get();
    return nullptr;
}

TCampaign_Mission* TCampaign_Missions_List::Find_Mission(std::string_view name) {
    // The const_cast is sound because this overload is reached only through a non-const list.
    return const_cast<TCampaign_Mission*>(std::as_const(*this).Find_Mission(name));
}

void TCampaign_Missions_List::Complete_Mission(std::string_view name) {
    if (TCampaign_Mission* m = Find_Mission(name)) m->Complete();
}

void TCampaign_Missions_List::Fail_Mission(std::string_view name) {
    if (TCampaign_Mission* m = Find_Mission(name)) m->Fail();
}

void TCampaign_Missions_List::Set_Mission_Visible(std::string_view name, bool flag) {
    if (TCampaign_Mission* m = Find_Mission(name)) m->Set_Visible(flag);
}

void TCampaign_Missions_List::Set_Mission_Description_Step(std::string_view name, uint16_t step) {
    if (TCampaign_Mission* m = Find_Mission(name)) m->Set_Description_Step(step);
}

TMission_Status TCampaign_Missions_List::Get_Status(std::string_view name) const {
    const TCampaign_Mission* m = Find_Mission(name);
    if (!m) return Mission_Status_None;
    // Completed is tested first, so a mission with both flags set reports completed.
    if (m->Completed) return Mission_Status_Completed;
    if (m->Failed) return Mission_Status_Failed;
    return Mission_Status_In_Progress;
}

int32_t TCampaign_Missions_List::Next_Mission_Number() { return Next_Counted_Number(counter_, Counter_Start); }

bool TCampaign_Missions_List::Save_To_Stream(TSave_Writer& writer) const {
    Write_Records(writer, missions_);
    Io_Write_DWord(writer, counter_);
    return true;
}

bool TCampaign_Missions_List::Load_From_Stream(TSave_Reader& reader) {
    // The records and the counter are read into locals first, so a read that fails partway through
    // leaves the list and counter unchanged.
    auto missions = Read_Records<TCampaign_Mission>(reader);
    const int32_t counter = Hold_Counter(static_cast<int32_t>(Io_Read_DWord(reader)), Counter_Start);
    missions_ = std::move(missions);
    counter_ = counter;
    return true;
}
