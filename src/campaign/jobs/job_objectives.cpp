// The objective of one requirement: the enemy appearances it needs and the events that watch for
// it. A parameter that cannot be found (an empty system, object or class) builds no event, so the
// job can then end only by its deadline.

#include <string>
#include <string_view>

#include "campaign/campaign.h"
#include "campaign/events/event_types.h"
#include "campaign/jobs/job_acceptance.h"
#include "campaign/jobs/job_event_builder.h"
#include "campaign/jobs/specific_job.h"
#include "foundation/game_singletons.h"
#include "foundation/services/game_options_services.h"
#include "foundation/utilities.h"
#include "platform/sys/text.h"

namespace {

// Values written to an appearance's Kind: Ship() picks between the ship and map-object values, and
// Queue_Groups uses the group value.
constexpr uint8_t Appearance_Ship = 1;
constexpr uint8_t Appearance_Group = 3;
constexpr uint8_t Appearance_Map_Object = 4;
constexpr uint8_t Appearance_Location_Kind = 1;  // job acceptance names no location

// What one objective works with.
struct TObjective {
    // These references are held only for one call of Job_Accept_Objective, which builds the object
    // on its own stack, so the builder and job outlive every use.
    TCampaign& campaign;
    const TJob_Event_Builder& build;
    const TSpecific_Job& job;
    // The requirement's number, counting from 1, which is passed to the builder's Show, tail and
    // step calls.
    int32_t r;
    // Whether this requirement is the last one. It picks the success and failure tails, and in
    // Escort and Load_Cargo it also decides between removing appearances, queuing the next step or
    // completing.
    bool last;
    std::string p1, p2;  // names of job parameters
    // The job number as text, used as the key by the Ship_Killed, no-enemies and cargo triggers.
    std::string j;       // the job number as text

    // Every appearance starts from these four fields, and callers then fill in its class, names,
    // orders and delay. Job_Number is a parameter so that Escort can file the escorted ship under
    // a number of its own.
    TEnemy_Specific_Appearance Appearance(uint8_t kind, const std::string& system, int32_t job_number) const {
        TEnemy_Specific_Appearance a;
        a.Kind = kind;
        a.System_Name = system;
        a.Position_Kind = Appearance_Location_Kind;
        a.Job_Number = job_number;
        return a;
    }

    // The ship of P1: the map object it names, or its enemy class with its name and group.
    TEnemy_Specific_Appearance Ship(int32_t job_number, bool with_captain) const {
        // A non-empty map object means the ship is an existing object of the map. Kind then takes
        // the map-object value and Enemy_Class_Name carries the object's name, with no ship or
        // group name; otherwise the class, ship name and group come from P1.
        const std::string map_object = job.Get_Ship_Map_Object(p1);
        const bool is_object = !map_object.empty();
        TEnemy_Specific_Appearance a =
            Appearance(is_object ? Appearance_Map_Object : Appearance_Ship, job.Get_Ship_System(p1), job_number);
        a.Enemy_Class_Name = is_object ? map_object : job.Get_Ship_Enemy_Class(p1);
        if (!is_object) {
            a.Ship_Name = job.Get_Ship_Name(p1);
            a.Enemy_Group_Name = job.Get_Ship_Group(p1);
        }
        // Kill_Target asks for the captain, while Escort does not.
        if (with_captain) a.Captain_Name = job.Get_Ship_Captain(p1);
        a.AI_Order = job.Get_Ship_Movement_Pattern(p1);
        a.Near_Object_Name = job.Get_Ship_Start_Location(p1);
        a.Delay = job.Get_Ship_Start_Delay(p1);
        return a;
    }

    // The chosen groups of P2 in System.
    void Queue_Groups(const std::string& system, int32_t attack_job) const {
        const std::string set_name = job.Get_Groups_Name(p2);
        // Groups count from 1, and each is queued as its own appearance with the set's name as
        // Ship_Name; a count of 0 queues none.
        for (int32_t g = 1; g <= job.Get_Group_Count(p2); ++g) {
            TEnemy_Specific_Appearance a = Appearance(Appearance_Group, system, build.Job_Number());
            a.Ship_Name = set_name;
            a.Enemy_Group_Name = job.Get_Group_Name(p2, g);
            a.AI_Order = job.Get_Group_Movement_Pattern(p2, g);
            a.Near_Object_Name = job.Get_Group_Start_Location(p2, g);
            a.Delay = job.Get_Group_Start_Delay(p2, g);
            // Support_AI_Group is 0 for Clear_System and the job number for Escort, where it
            // matches the escorted ship's Own_AI_Group.
            a.Support_AI_Group = attack_job;
            campaign.Add_Enemy_Specific_Appearance(a);
        }
    }

    // An event with Show(Title) and the success tail.
    void Add_Success(TWriteable_Campaign_Event& event, const std::string& title) const {
        // This keeps the order Show, success tail, Add. Drop_Cargo writes the same steps out by
        // hand so it can put its cargo removal between Show and the tail.
        build.Show(event, r, title);
        build.Success_Tail(event, r, last);
        build.Add(event);
    }

    void Kill_Target() const {
        // The target is queued even when the job number is below 1; only the event that watches
        // for it is skipped.
        campaign.Add_Enemy_Specific_Appearance(Ship(build.Job_Number(), true));
        if (build.Job_Number() < 1) return;
        TWriteable_Campaign_Event e = build.Event();
        e.Add_Trigger(Trigger_Type::Ship_Killed, j, "", "", "");
        Add_Success(e, "Bounty Collected");
    }

    void Clear_System() const {
        // The groups come from P2 but are placed in the system of P1, with no group to support.
        Queue_Groups(job.Get_System_Name(p1), 0);
        if (build.Job_Number() < 1) return;
        TWriteable_Campaign_Event e = build.Event();
        // A kill under the job and the empty-system status are both attached to this one event.
        e.Add_Trigger(Trigger_Type::Ship_Killed, j, "", "", "");
        e.Add_Trigger(Trigger_Type::Status_No_Enemy_Ships_In_System, j, "", "", "");
        Add_Success(e, "Bounty Collected");
    }

    void Scan(const std::string& system, const std::string& object) const {
        // An empty system or object, such as a ship with no map object, builds no event.
        if (system.empty() || object.empty()) return;
        TWriteable_Campaign_Event e = build.Event();
        // The range is P2's distance as text, while the system and object come from P1 through the
        // caller.
        e.Add_Trigger(Trigger_Type::Player_Within_Range_Of_Space_Obj, system, object,
                      platform::Int_To_Str(job.Get_Distance(p2)), "");
        Add_Success(e, "Target Scanned");
    }

    void Escort() const {
        // The escorted ship gets a fresh job number of its own, so its appearance, kill trigger
        // and removal are kept apart from the attackers filed under the job number.
        const int32_t escort = campaign.Next_Job_Number();
        const std::string system = job.Get_Ship_System(p1);
        TEnemy_Specific_Appearance escorted = Ship(escort, false);
        // The escorted ship leads the AI group of the job number, which each attacker from
        // Queue_Groups supports.
        escorted.Own_AI_Group = build.Job_Number();
        campaign.Add_Enemy_Specific_Appearance(escorted);
        // Appearances are queued before the job-number check, as in the other objectives.
        Queue_Groups(system, build.Job_Number());
        if (build.Job_Number() < 1) return;

        const std::string e_text = platform::Int_To_Str(escort);
        // Deadlines are absolute game times counted from now; without game options they count from
        // 0.
        const int64_t now = Game_Options ? Game_Options->Game_Time : 0;
        const int32_t limit = job.Time_Limit;

        // Four events follow. Attackers wiped out, or the escort still alive near the deadline,
        // succeed; the player away from the system late in the job, or the escort killed, fail.
        TWriteable_Campaign_Event attackers_destroyed = build.Event();
        attackers_destroyed.Add_Trigger(Trigger_Type::Ship_Killed, j, "", "", "");
        attackers_destroyed.Add_Trigger(Trigger_Type::Status_No_Enemy_Ships_In_System, j, "", "", "");
        Add_Success(attackers_destroyed, "Escort Complete");

        TWriteable_Campaign_Event abandoned = build.Event();
        // The abandonment check falls between 80% and 95% of the limit, with the fractions cut
        // off. For example, a limit of 30 draws from 24 to 28.
        const int32_t when = Random_Range(static_cast<int32_t>(limit * 0.8), static_cast<int32_t>(limit * 0.95));
        abandoned.Add_Trigger(Trigger_Type::Time_Elapsed, platform::Int_To_Str(now + when), "", "", "");
        abandoned.Add_Trigger(Trigger_Type::Status_Not_In_System, system, "", "", "");
        abandoned.Add_Trigger(Trigger_Type::Status_Mission_In_Progress, build.Mission_Text(), "", "", "");
        // When a later requirement follows, the escort's appearances are withdrawn on abandonment.
        if (!last) abandoned.Add_Result(Result_Type::Remove_Job_Appearances, e_text, "", "", "");
        build.Show(abandoned, r, "Escort Killed", true);
        build.Failure_Tail(abandoned, r, last);
        build.Add(abandoned);

        TWriteable_Campaign_Event survived = build.Event();
        // One time unit before the limit, a living escort counts as success. For example, now 1000
        // with limit 30 fires at 1029.
        survived.Add_Trigger(Trigger_Type::Time_Elapsed, platform::Int_To_Str(now + limit - 1), "", "", "");
        survived.Add_Trigger(Trigger_Type::Status_Job_Ship_Alive, e_text, "", "", "");
        survived.Add_Trigger(Trigger_Type::Status_Mission_In_Progress, build.Mission_Text(), "", "", "");
        Add_Success(survived, "Escort Complete");

        TWriteable_Campaign_Event destroyed = build.Event();
        // This trigger is keyed by the escort's own number, so only its death fails the job, not
        // an attacker's.
        destroyed.Add_Trigger(Trigger_Type::Ship_Killed, e_text, "", "", "");
        build.Show(destroyed, r, "Escort Killed", true);
        build.Failure_Tail(destroyed, r, last);
        build.Add(destroyed);
    }

    void Enter_System() const {
        const std::string system = job.Get_System_Name(p1);
        if (system.empty()) return;
        TWriteable_Campaign_Event e = build.Event();
        e.Add_Trigger(Trigger_Type::Player_Enters_System, system, "", "", "");
        Add_Success(e, "Arrived In System");
    }

    void Drop_Cargo() const {
        const std::string system = job.Get_Planet_System(p2), object = job.Get_Planet_Name(p2);
        if (system.empty() || object.empty()) return;
        TWriteable_Campaign_Event e = build.Event();
        e.Add_Trigger(Trigger_Type::Player_Enters_Site, system, object, "", "");
        // P1's component count is passed as text to the cargo-on-board status, which is keyed by
        // the job number.
        e.Add_Trigger(Trigger_Type::Status_Component_On_Player_Ship, j, job.Get_Component_Count(p1), "", "");
        build.Show(e, r, "Cargo Delivered");
        // The removal sits between Show and the success tail, which is why Add_Success is not used
        // here.
        e.Add_Result(Result_Type::Remove_Player_Cargo, j, "", "", "");
        build.Success_Tail(e, r, last);
        build.Add(e);
    }

    void Load_Cargo() const {
        const std::string system = job.Get_Planet_System(p2), object = job.Get_Planet_Name(p2);
        const std::string class_name = job.Get_Component_Class(p1), count = job.Get_Component_Count(p1);
        // A count of "0" is also rejected, so loading never adds an empty cargo entry.
        if (system.empty() || object.empty() || class_name.empty() || count.empty() || count == "0") return;
        TWriteable_Campaign_Event e = build.Event();
        e.Add_Trigger(Trigger_Type::Player_Enters_Site, system, object, "", "");
        e.Add_Trigger(Trigger_Type::Status_Player_Has_Cargo_Space, count, "", "", "");
        e.Add_Result(Result_Type::Add_Player_Cargo, class_name, count, j, "");
        // Loading has no success tail. A requirement that is not last gets the next step queued
        // before Show, and the last one ends in Completion after it.
        if (!last) build.Next_Step(e, r);
        build.Show(e, r, "Cargo Loaded");
        if (last) build.Completion(e);
        build.Add(e);
    }
};

}  // namespace

void Job_Accept_Objective(TCampaign& campaign, int32_t requirement, const TSpecific_Job& job, int32_t mission_number,
                          int32_t job_number, uint16_t group, bool last) {
    // Requirement counts from 1 and must lie within the job's requirement lists. The kind and both
    // parameter names are read at this same index.
    const auto i = static_cast<size_t>(requirement - 1);
    const TJob_Event_Builder build(campaign, job, mission_number, job_number, group);
    // The scan kinds below read their target's system and object from P1 here, while Scan reads
    // the distance from P2.
    const TObjective o{campaign,
                       build,
                       job,
                       requirement,
                       last,
                       job.Requirement_Params_1[i],
                       job.Requirement_Params_2[i],
                       platform::Int_To_Str(job_number)};
    // Kinds are compared in lower case, so the template's case does not matter; an unknown kind
    // builds nothing.
    const std::string kind = platform::Lower_Case(job.Requirement_Kinds[i]);
    if (kind == "kill target ship 1")
        o.Kill_Target();
    else if (kind == "clear system 1 of enemies 2")
        o.Clear_System();
    else if (kind == "scan planet 1 within distance 2")
        o.Scan(job.Get_Planet_System(o.p1), job.Get_Planet_Name(o.p1));
    else if (kind == "scan ship 1 within distance 2")
        o.Scan(job.Get_Ship_System(o.p1), job.Get_Ship_Map_Object(o.p1));
    else if (kind == "escort ship 1 against enemies 2")
        o.Escort();
    else if (kind == "enter system 1")
        o.Enter_System();
    else if (kind == "drop cargo 1 at planet 2")
        o.Drop_Cargo();
    else if (kind == "load cargo 1 at planet 2")
        o.Load_Cargo();
}
