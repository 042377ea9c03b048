#pragma once
// One mission of the player's task list: a name events use, a name shown to the player, the
// visible, completed and failed flags, the experience paid on completion and the description
// steps of which one is current.

#include <cstdint>
#include <string>
#include <vector>

class TMission_Class;
class TSave_Writer;
class TSave_Reader;

class TCampaign_Mission {
public:
    std::string Name;  // compared without regard to case
    std::string Displayed_Name;
    bool Visible = false;
    bool Completed = false;
    bool Failed = false;
    int32_t Experience = 0;
    bool Game_Over = false;  // stored and copied only
    uint16_t Current_Step = 1;  // 1-based into Description_Steps; 0 = no description
    std::vector<std::string> Description_Steps;

    virtual ~TCampaign_Mission() = default;

    void Clear() { *this = TCampaign_Mission(); }
    void Assign(const TCampaign_Mission& other) { *this = other; }
    // Not completed, not failed, at step 1.
    void Assign_From_Class(const TMission_Class& definition);

    // Each fires its trigger and plays its sound again, whatever the flags were; completing also
    // pays the experience while the player's ship exists.
    void Complete();
    void Fail();
    // Showing sets the captain's new-mission notice and plays "New Mission".
    void Set_Visible(bool flag);
    void Set_Description_Step(uint16_t step) { Current_Step = step; }
    // Empty for step 0 and for a step beyond the steps.
    std::string Get_Current_Description() const;

    bool Save_To_Stream(TSave_Writer& writer) const;
    // Raises the stream's error and keeps the mission as it was when the record does not read.
    bool Load_From_Stream(TSave_Reader& reader);
};

// A mission job acceptance builds.
class TWriteable_Campaign_Mission : public TCampaign_Mission {};

// Called when a mission becomes visible: the captain's notice and "New Mission".
void Announce_New_Mission();
