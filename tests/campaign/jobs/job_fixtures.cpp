/*
 * Builds jobs directly as TSpecific_Job values and lists what accepting them leaves in a campaign.
 * Job_Builder fills one job through chained calls that add requirements, parameters, enemy
 * appearance locations or a group maximum, each returning the builder. Objective_Jobs uses it to
 * make one job per objective kind, plus jobs with kinds, parameters and locations that match
 * nothing. Accept_World::Accept hands board indices to JobCreation_Accept_Jobs. Acceptance_Listing
 * turns the campaign's missions, events, specific enemy appearances and job map objects into text
 * that the acceptance test compares with its golden file.
 */
#include "job_fixtures.h"

#include <sstream>

#include "campaign/jobs/job_acceptance.h"
#include "foundation/enum_tables.h"

namespace jobs_test {

// The indices are 1-based board positions, passed as a TWordList. With no messages vector, the
// messages go to a local vector that is dropped. The result is JobCreation_Accept_Jobs', which the
// tests treat as "at least one job accepted".
bool Accept_World::Accept(std::vector<uint16_t> indices, std::vector<std::string>* messages) {
    TWordList list;
    for (uint16_t i : indices) list.Add(i);
    std::vector<std::string> kept;
    return JobCreation_Accept_Jobs(live, list, messages ? *messages : kept);
}

// Pay is 1000 + id, so each job's reward shows which job paid: ID 11 pays 1011. The failure cost
// is 300, the experience 50, and the time limit 100; the time-expired message starts empty.
Job_Builder::Job_Builder(const std::string& name, int32_t id) {
    job_.Job_ID = id;
    job_.Job_Name = name;
    job_.Mission_Name = name + " mission";
    job_.Centre_ID = "guild";
    job_.Payment = 1000 + id;
    job_.Failure_Cost = 300;
    job_.Experience = 50;
    job_.Experience_Failure_Cost = 20;
    job_.Time_Limit = 100;
    job_.Time_Expired_Message = "";
}

// r is this requirement's 1-based number, taken before the count rises, so the second call writes
// "Step 2" and "Done 2". The count and the six lists must grow together.
Job_Builder& Job_Builder::Requirement(const std::string& kind, const std::string& p1, const std::string& p2,
                                      const std::string& failed) {
    const std::string r = std::to_string(job_.Requirement_Count + 1);
    job_.Requirement_Kinds.push_back(kind);
    job_.Requirement_Params_1.push_back(p1);
    job_.Requirement_Params_2.push_back(p2);
    job_.Mission_Descriptions.push_back("Step " + r);
    job_.Completed_Descriptions.push_back("Done " + r);
    job_.Failed_Descriptions.push_back(failed);
    ++job_.Requirement_Count;
    return *this;
}

// Appends an empty parameter and returns a reference into Parameters. A later emplace_back may
// reallocate the vector, so callers finish with the reference before adding another parameter.
TJob_Parameter& Job_Builder::Add(uint8_t kind, const std::string& name) {
    TJob_Parameter& p = job_.Parameters.emplace_back();
    p.Kind = kind;
    p.Name = name;
    return p;
}

// A system parameter keeps the system name in both values.
Job_Builder& Job_Builder::System(const std::string& name, const std::string& system) {
    TJob_Parameter& p = Add(Job_Param_Kind::System, name);
    p.Value = p.Second_Value = system;
    return *this;
}

// A planet keeps the object in Value and its system in Second_Value.
Job_Builder& Job_Builder::Planet(const std::string& name, const std::string& system, const std::string& object) {
    TJob_Parameter& p = Add(Job_Param_Kind::Planet, name);
    p.Value = object;
    p.Second_Value = system;
    return *this;
}

// The component's class name goes in Value and the quantity in Number; Haul asks for 4 of "Grain".
Job_Builder& Job_Builder::Component(const std::string& name, const std::string& class_name, int32_t count) {
    TJob_Parameter& p = Add(Job_Param_Kind::Component, name);
    p.Value = class_name;
    p.Number = count;
    return *this;
}

Job_Builder& Job_Builder::Distance(const std::string& name, int32_t amount) {
    Add(Job_Param_Kind::Distance, name).Number = amount;
    return *this;
}

// A captain name selects the Ship_With_Captain kind. A map object name makes the ship a fixed
// object: Value holds the object, Number is 1, and the class, ship name and group tokens are
// empty. Without one, Value holds the enemy class, Number is 0, and the ship is named "<name> One"
// in group "Escorts". The movement, start, delay and map object tokens are always written.
Job_Builder& Job_Builder::Ship(const std::string& name, const std::string& system, const std::string& enemy_class,
                               const std::string& map_object, const std::string& captain) {
    TJob_Parameter& p = Add(captain.empty() ? Job_Param_Kind::Ship : Job_Param_Kind::Ship_With_Captain, name);
    p.Value = map_object.empty() ? enemy_class : map_object;
    p.Number = map_object.empty() ? 0 : 1;
    p.Second_Value = system;
    const bool object = !map_object.empty();
    p.Add_Token(std::string(Job_Token::Enemy_Class_Name), object ? "" : enemy_class);
    p.Add_Token(std::string(Job_Token::Ship_Name), object ? "" : name + " One");
    if (!captain.empty()) p.Add_Token(std::string(Job_Token::Captain_Name), captain);
    p.Add_Token(std::string(Job_Token::Ship_Group_Name), object ? "" : "Escorts");
    p.Add_Token(std::string(Job_Token::Movement_Pattern), "Patrol");
    p.Add_Token(std::string(Job_Token::Start_Location), "random");
    p.Add_Token(std::string(Job_Token::Start_Delay), "2");
    p.Add_Token(std::string(Job_Token::Map_Obj_Name), map_object);
    return *this;
}

// Each group gets four tokens numbered from 1, with its delay equal to its number (Pack B: 2). The
// group count token comes last and is 0 for an empty list, as in Last Escort.
Job_Builder& Job_Builder::Groups(const std::string& name, const std::string& set_name, const std::string& system,
                                 const std::vector<std::string>& groups) {
    TJob_Parameter& p = Add(Job_Param_Kind::Ship_Groups, name);
    p.Value = set_name;
    p.Second_Value = system;
    int32_t n = 0;
    for (const std::string& g : groups) {
        ++n;
        p.Add_Token(Job_Token::Numbered(Job_Token::Group_Name_Stem, n), g);
        p.Add_Token(Job_Token::Numbered(Job_Token::Group_Movement_Stem, n), "Hunt");
        p.Add_Token(Job_Token::Numbered(Job_Token::Group_Location_Stem, n), "gate");
        p.Add_Token(Job_Token::Numbered(Job_Token::Group_Delay_Stem, n), std::to_string(n));
    }
    p.Add_Token(std::string(Job_Token::Ship_Group_Count), std::to_string(n));
    return *this;
}

// Each call adds one entry to every location list, so all of them stay the same length. The group
// and specific names are numbered by position, so the second location gets "Pack 2" and "Name 2".
Job_Builder& Job_Builder::Location(const std::string& kind, const std::string& var, uint16_t chance, uint16_t repeats,
                                   const std::string& specific_system, uint16_t increase) {
    job_.Location_Chances.Add(chance);
    job_.Location_Chance_Increases.Add(increase);
    job_.Location_Repeats.Add(repeats);
    job_.Location_Kinds.push_back(kind);
    job_.Location_Params.push_back(var);
    job_.Location_Group_Names.push_back("Pack " + std::to_string(job_.Location_Kinds.size()));
    job_.Location_Specific_Names.push_back("Name " + std::to_string(job_.Location_Kinds.size()));
    job_.Location_Specific_Systems.push_back(specific_system);
    return *this;
}

// Sets the base maximum of appearance groups and its increase per difficulty step.
Job_Builder& Job_Builder::Max_Groups(uint16_t max, uint16_t increase) {
    job_.Max_Appearance_Groups = max;
    job_.Max_Groups_Inc_Per_Difficulty = increase;
    return *this;
}

// IDs 11 to 19 fix each job's pay at 1000 + ID. The comments inside the list mark the inputs that
// are meant to place or match nothing.
std::vector<TSpecific_Job> Objective_Jobs() {
    return {
        Job_Builder("Bounty", 11)
            .Ship("Prey", "Vega", "Raider", "", "Vessa")
            .Requirement("kill target ship 1", "Prey")
            .Max_Groups(3)  // no system parameter: an empty route
            .Location("Job Path - System", "", 100, 1, "Rim")
            .Location("Job Path - Warp Point", "", 100, 1, "Rim")
            .Location("Specific Map Object", "Wreck", 100, 1, "Rim")
            .Location("Specific Map Object", "Wreck")
            .Job(),
        Job_Builder("Salvage", 12).Ship("Hulk", "Rim", "", "Old Hulk").Requirement("Kill Target Ship 1", "Hulk").Job(),
        Job_Builder("Sweep", 13)
            .System("Where", "Rim")
            .Groups("Raiders", "the Red Hand", "Rim", {"Pack A", "Pack B"})
            .Requirement("clear system 1 of enemies 2", "Where", "Raiders")
            .Job(),
        Job_Builder("Survey", 14)
            .Planet("Target", "Vega", "Relay")
            .Distance("Range", 300)
            .Requirement("scan planet 1 within distance 2", "Target", "Range")
            .Job(),
        Job_Builder("Spy", 15)
            .Ship("Mark", "Rim", "", "Beacon")
            .Ship("Other", "Rim", "Trader")
            .Distance("Range", 150)
            .Requirement("scan ship 1 within distance 2", "Mark", "Range")
            .Requirement("scan ship 1 within distance 2", "Other", "Range")  // no map object: no event
            .Job(),
        Job_Builder("Convoy", 16)
            .Ship("Freighter", "Vega", "Trader")
            .Groups("Pirates", "the Knives", "Vega", {"Pack C"})
            .System("Home", "Tarn")
            .Requirement("escort ship 1 against enemies 2", "Freighter", "Pirates", "Freighter lost")
            .Requirement("enter system 1", "Home")
            .Job(),
        Job_Builder("Last Escort", 17)
            .Ship("Freighter", "Vega", "", "Barge")
            .Groups("Pirates", "", "Vega", {})
            .Requirement("escort ship 1 against enemies 2", "Freighter", "Pirates", "Barge lost")
            .Job(),
        Job_Builder("Haul", 18)
            .Component("Cargo", "Grain", 4)
            .Planet("Pickup", "Tarn", "Terra")
            .Planet("Drop", "Rim", "Outpost")
            .System("Via", "Rim")
            .Requirement("load cargo 1 at planet 2", "Cargo", "Pickup")
            .Requirement("drop cargo 1 at planet 2", "Cargo", "Drop", "Cargo lost")
            .Max_Groups(8)
            .Location("Param Planet", "Drop")
            .Location("Param System", "Via")
            .Location("Job Path - Warp Point", "")
            .Location("Job Path - Warp Point", "", 100, 1, "Far")
            .Location("Job Path - System", "", 100, 2)
            .Location("Somewhere Else", "Via")  // no such kind: places nothing, does not count
            .Location("Specific Map Object", "Wreck")
            .Location("Protect Map Object", "Station", 100, 1, "Vega")
            .Location("Param System", "Via", 0, 3)    // never
            .Location("Param System", "Via", 100, 1)  // past the maximum
            .Job(),
        Job_Builder("Errand", 19)
            .System("Where", "Vega")
            .Requirement("enter system 1", "Where")
            .Requirement("juggle 1", "Where")                               // no such kind
            .Requirement("load cargo 1 at planet 2", "Nothing", "Nowhere")  // parameters not found
            .Location("Specific Map Object", "Wreck")                       // the route ends in Vega
            .Max_Groups(1)
            .Job(),
    };
}

namespace {

// Wraps the text in double quotes with no escaping, enough for the listing's plain names.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Writes a trigger or result as its number, then its name if to_text gives one, then a colon and
// the quoted parameters. Trailing empty parameters are dropped and inner ones kept, so {"Vega",
// "", ""} lists only "Vega".
template <typename Part>
std::string Part_Line(const Part& part, void (*to_text)(uint8_t, std::string&)) {
    std::string name;
    to_text(part.Type, name);
    std::string line = std::to_string(part.Type) + (name.empty() ? "" : " " + name) + ":";
    size_t used = part.Params.size();
    while (used > 0 && part.Params[used - 1].empty()) --used;
    for (size_t p = 0; p < used; ++p) line += " " + Quoted(part.Params[p]);
    return line;
}

}  // namespace

// Writes missions, events, appearances and map objects in that order, with missions and events
// taken by 1-based index and the other two in stored order. Every field appears in a fixed place,
// so any change in what acceptance builds changes the text compared with the golden file.
std::string Acceptance_Listing(TCampaign& campaign) {
    std::ostringstream out;
    for (int32_t m = 1; m <= campaign.Missions_List.Count(); ++m) {
        const TCampaign_Mission& mission = campaign.Missions_List.Get_Mission(m);
        out << mission.Name << " " << Quoted(mission.Displayed_Name) << (mission.Visible ? " visible" : "") << " step "
            << mission.Current_Step << ":";
        for (const std::string& step : mission.Description_Steps) out << " " << Quoted(step);
        out << "\n";
    }
    for (int32_t e = 1; e <= campaign.Events_List.Count(); ++e) {
        const TCampaign_Event& event = campaign.Events_List.Get_Event(e);
        // Conditionals is written as stored; "enabled" and "permanent" appear only when set.
        out << event.Name << " group " << event.Group_ID << " " << event.Conditionals
            << (event.Enabled ? " enabled" : "") << (event.Permanent ? " permanent" : "") << "\n";
        for (const auto& t : event.Triggers) out << "  trigger " << Part_Line(t, Trigger_Type_To_Str) << "\n";
        for (const auto& r : event.Results) out << "  result " << Part_Line(r, Result_Type_To_Str) << "\n";
    }
    // Each appearance is one line holding its kinds, system, target, job number, names, order,
    // start, delay and both AI groups.
    for (const TEnemy_Specific_Appearance& a : campaign.Specific_Appearances)
        out << "appearance kind " << int(a.Kind) << " in " << Quoted(a.System_Name) << " location "
            << int(a.Position_Kind) << " " << Quoted(a.Position_Target) << " job " << a.Job_Number << " class "
            << Quoted(a.Enemy_Class_Name) << " ship " << Quoted(a.Ship_Name) << " captain " << Quoted(a.Captain_Name)
            << " group " << Quoted(a.Enemy_Group_Name) << " pattern " << Quoted(a.AI_Order) << " start "
            << Quoted(a.Near_Object_Name) << " delay " << a.Delay << " attack " << a.Support_AI_Group << " escort "
            << a.Own_AI_Group << "\n";
    // Each job map object is one line: its system, position kind, then target, appearance group,
    // description and follow object, all quoted.
    for (const TJob_Map_Object& o : campaign.Job_Map_Objects)
        out << "map object in " << Quoted(o.System_Name) << " kind " << int(o.Position_Kind) << ": " << Quoted(o.Target)
            << " " << Quoted(o.Appearance_Group) << " " << Quoted(o.Description) << " " << Quoted(o.Follow_Object)
            << "\n";
    return out.str();
}

}  // namespace jobs_test
