#pragma once
// The player's world with a live campaign as the Campaign singleton, and small builders of events.

#include <initializer_list>
#include <string>
#include <utility>

#include "campaign/campaign.h"
#include "campaign/events/event_types.h"
#include "player_world.h"

namespace campaign_test {

// A trigger or result: its type and up to four parameters.
struct Part {
    Part(uint8_t type, std::string p1 = {}, std::string p2 = {}, std::string p3 = {}, std::string p4 = {})
        : Type(type), P1(std::move(p1)), P2(std::move(p2)), P3(std::move(p3)), P4(std::move(p4)) {}
    uint8_t Type = 0;
    std::string P1, P2, P3, P4;
};

class Campaign_World : public Player_World {
public:
    TCampaign live;
    TCampaign_Events_List& events = live.Events_List;

    // Adds an enabled event; Conditionals "and" unless given.
    TCampaign_Event& Add(const std::string& name, std::initializer_list<Part> triggers,
                         std::initializer_list<Part> results, bool permanent = false,
                         const std::string& conditionals = "") {
        TCampaign_Event e;
        e.Name = name;
        e.Enabled = true;
        e.Permanent = permanent;
        e.Conditionals = conditionals;
        for (const Part& t : triggers) e.Add_Trigger(t.Type, t.P1, t.P2, t.P3, t.P4);
        for (const Part& r : results) e.Add_Result(r.Type, r.P1, r.P2, r.P3, r.P4);
        events.Add_Event(e);
        return events.Get_Event(events.Count());
    }

    // A result that shows Text in the message dialog, and the texts shown so far.
    static Part Say(const std::string& text) { return {Result_Type::Display_Text, "Event", text}; }
    std::vector<std::string> Said() const {
        std::vector<std::string> texts;
        for (const auto& m : main_window.Messages) texts.push_back(m.Text);
        return texts;
    }

private:
    Scoped_Singleton<TCampaign_Services> live_guard_{Campaign, &live};
};

}  // namespace campaign_test
