#pragma once
// The campaign's missions: the story missions of the mission definition file and one more per
// accepted job. Missions are 1-based; look-ups by name ignore case and the last match wins.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "campaign/missions/campaign_mission.h"

class TSave_Writer;
class TSave_Reader;

// Get_Status values.
enum TMission_Status : uint8_t {
    Mission_Status_None = 0,
    Mission_Status_Completed = 1,  // wins over failed
    Mission_Status_Failed = 2,
    Mission_Status_In_Progress = 3,
};

class TCampaign_Missions_List {
public:
    int32_t Count() const { return static_cast<int32_t>(missions_.size()); }
    int32_t Mission_Number_Counter() const { return counter_; }

    // Empties the list and appends one mission per definition of the file, in file order; a file
    // that does not load leaves the list empty.
    bool Build_From_Classes(const std::string& file_name);
    // Appends a copy; one added visible is announced like one made visible.
    bool Add_Mission(const TCampaign_Mission& mission);
    // 1..Count; platform::ERange_Error outside.
    TCampaign_Mission& Get_Mission(int32_t index);
    TCampaign_Mission* Find_Mission(std::string_view name);
    const TCampaign_Mission* Find_Mission(std::string_view name) const;

    // Nothing when no mission has the name.
    void Complete_Mission(std::string_view name);
    void Fail_Mission(std::string_view name);
    void Set_Mission_Visible(std::string_view name, bool flag);
    void Set_Mission_Description_Step(std::string_view name, uint16_t step);
    TMission_Status Get_Status(std::string_view name) const;

    // Counter + 1, the first being 1001; job acceptance names its missions "Mission " + it.
    int32_t Next_Mission_Number();

    bool Save_To_Stream(TSave_Writer& writer) const;
    // Replaces the list with the record read; raises the stream's error and keeps the list as it
    // was when the record does not read.
    bool Load_From_Stream(TSave_Reader& reader);

private:
    std::vector<std::unique_ptr<TCampaign_Mission>> missions_;  // mission I at I - 1
    static constexpr int32_t Counter_Start = 1000;
    int32_t counter_ = Counter_Start;
};
