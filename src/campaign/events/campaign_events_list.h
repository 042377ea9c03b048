#pragma once
// The event engine: the campaign's events, the queue of events waiting to run and the groups
// waiting to be deleted. Nothing polls the events: each scriptable happening fires one trigger,
// every enabled event whose triggers are satisfied is queued by name, and the queue runs first in,
// first out. A result that fires a trigger queues further names and drains the same queue from
// within, so the events it wakes run before the rest of its own results.
//
// While an event performs its results its own name, reached in the queue, is dropped, and firings
// nest at most 64 deep; both are logged. Events act on the live campaign (Current_Campaign) and
// the game's other singletons. Events are 1-based; look-ups by name ignore case and the last
// match wins.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "campaign/events/campaign_event.h"
#include "foundation/services/campaign_services.h"

class TShip;

class TCampaign_Events_List : public TCampaign_Events_Services {
public:
    static constexpr int32_t Max_Firing_Depth = 64;

    TCampaign_Events_List() = default;
    TCampaign_Events_List(TCampaign_Events_List&&) noexcept = default;
    TCampaign_Events_List& operator=(TCampaign_Events_List&&) noexcept = default;

    int32_t Count() const { return static_cast<int32_t>(events_.size()); }
    // 1..Count; platform::ERange_Error outside.
    TCampaign_Event& Get_Event(int32_t index);
    const std::deque<std::string>& Pending_Queue() const { return pending_; }
    const std::vector<std::string>& Deletion_Queue() const { return deletion_queue_; }
    int32_t Event_Number_Counter() const { return event_counter_; }
    int32_t Group_ID_Counter() const { return group_counter_; }

    // Empties the list and appends one event per definition of the file, in file order; a file
    // that does not load leaves the list empty. Like Load_From_Stream, never called while events
    // perform their results.
    bool Build_From_Classes(const std::string& file_name);
    // Appends a copy.
    bool Add_Event(const TCampaign_Event& event);
    // 0 when none.
    int32_t Find_Event(std::string_view name) const;
    void Delete_Event(std::string_view name);
    void Set_Event_Enabled(std::string_view name, bool flag);
    // Counter + 1; the first values are 1001.
    int32_t Next_Event_Number();
    int32_t Next_Group_ID();

    // Queues every enabled event whose triggers the firing satisfies, then runs the queue.
    void Fire_Event(uint8_t type, std::string_view p1 = {}, std::string_view p2 = {}, std::string_view p3 = {},
                    std::string_view p4 = {});
    void Run_Queue();
    // Performs the results of the event with that name when it exists and is enabled; then
    // disables it unless it is permanent.
    void Execute_Event(std::string_view name);
    void Execute_Result(const TCampaign_Event_Result& result);
    // The console's command: enables the event, queues it and runs the queue.
    void Run_Event_By_Name(std::string_view name);

    // The group's events are deleted after the next "Time Elapsed".
    void Queue_Group_Deletion(int32_t group_id);
    void Delete_Queued_Groups();

    // Count, trigger and result types out of range: platform::ERange_Error when written.
    bool Save_To_Stream(TSave_Writer& writer) const;
    // Replaces the list, both queues and the counters; raises the stream's error and keeps all of
    // them as they were when the record does not read.
    bool Load_From_Stream(TSave_Reader& reader);

    // "Add Player Cargo": Count components of the class, tagged with Event_ID, into the ship's
    // hold; stops at the first one the hold refuses.
    void Add_Player_Cargo(TShip* ship, const std::string& class_name, int32_t count, int32_t event_id);

    // ---- the triggers, as the game fires them
    void Event_Player_Changes_Credits() override;
    void Event_Player_Enters_Site(std::string_view system_name, std::string_view planet_name);
    void Event_Player_Enters_Site_Center(std::string_view centre, std::string_view system_name,
                                         std::string_view planet_name);
    void Event_Player_Enters_System(std::string_view system_name);
    void Event_Player_Leaves_Site(std::string_view system_name, std::string_view planet_name);
    void Event_Job_Completed(std::string_view text);
    void Event_Job_Failed(std::string_view text);
    // Fires "Time Elapsed" with the new game time, then deletes the groups queued for deletion.
    void Event_Time_Elapsed(int32_t game_time);
    void Event_Mission_Completed(const std::string& mission_name) override;
    void Event_Mission_Failed(const std::string& mission_name) override;
    void Event_Ship_Killed(const std::string& event_id) override;
    void Event_Player_Within_Range_Of_Space_Obj(const std::string& system_name, const std::string& object_name,
                                                int32_t distance) override;

private:
    // The event is performing its results (at any depth).
    bool Is_Running(std::string_view name) const;

    std::vector<std::unique_ptr<TCampaign_Event>> events_;  // event I at I - 1
    std::deque<std::string> pending_;
    std::vector<std::string> deletion_queue_;
    static constexpr int32_t Counter_Start = 1000;
    int32_t event_counter_ = Counter_Start;
    int32_t group_counter_ = Counter_Start;
    std::vector<const TCampaign_Event*> running_;  // innermost last
    int32_t firing_depth_ = 0;
};
