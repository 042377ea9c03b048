/*
 * Loads job definitions into Job_Classes, record n at slot n. Requirements, descriptions and ship
 * variations are collected into parallel string lists through Append, which skips missing keys, so
 * those lists can differ in length from their counts and from each other. Each job parameter's
 * type text is matched ignoring case, and its number picks which parameter object is built and
 * stored at the parameter's slot. Day limits are scaled by the running campaign's job time factor
 * while loading, so the scale in effect at load time is baked into the table. Load_Job_Classes
 * frees the table, runs the loader and reports its faults.
 */
#include "gamedata/job_class.h"

#include "foundation/enum_tables.h"
#include "foundation/enum_text_match.h"
#include "foundation/game_singletons.h"
#include "foundation/services/campaign_services.h"
#include "gamedata/content_loader.h"
#include "platform/sys/checked.h"

TContent_Table<TJob_Class> Job_Classes;

namespace {

class TJob_Class_Data_File_Loader : public TContent_File_Loader {
public:
    using TContent_File_Loader::TContent_File_Loader;

protected:
    void Load_Record(int32_t n) override {
        TJob_Class& j = Job_Classes.Store_At(n, std::make_unique<TJob_Class>());
        Read_Str("Job Present At Site Center IDs", j.Site_Center_IDs);
        if (Read_Str("Job Name", j.Job_Name)) Set_Record_Name(j.Job_Name);
        Read_Str("Mission Name", j.Mission_Name);
        Read_Str("Requirement Order", j.Requirement_Order);

        // The requirement count is stored as read, even though the lists below may end up shorter
        // when keys are missing.
        Read_Word("Number of Job Requirements", j.Requirement_Count);
        for (int32_t i = 1; i <= Bounded(j.Requirement_Count); ++i) {
            const std::string p = Numbered_Key("Job Req ", i, "");
            Append(p + " Type", j.Requirement_Types);
            Append(p + " Param 1", j.Requirement_Params_1);
            Append(p + " Param 2", j.Requirement_Params_2);
            Append(p + " Mission Description", j.Mission_Descriptions);
            Append(p + " Requirement Completed Description", j.Completed_Descriptions);
            Append(p + " Requirement Failed Description", j.Failed_Descriptions);
        }
        Read_Str("Time Expired Message", j.Time_Expired_Message);

        uint16_t parameters = 0;
        Read_Word("Number of Job Parameters", parameters);
        // Both parameter vectors are sized up front with type 0 and empty entries, so a parameter
        // whose type does not match leaves type 0 and no object at its slot.
        j.Parameter_Types.assign(static_cast<size_t>(Bounded(parameters)), 0);
        j.Parameters.resize(static_cast<size_t>(Bounded(parameters)));
        for (int32_t i = 1; i <= Bounded(parameters); ++i) Load_Parameter(i, j);

        Read_Word("Job Repeats", j.Job_Repeats);
        Read_Word("Minimum Level For Appearance", j.Minimum_Level);
        Read_Word("Base Chance For Appearance", j.Base_Chance);
        Read_Word("Inc Chance Per Difficulty", j.Inc_Chance_Per_Difficulty);
        Read_Str("Job Portrait Type", j.Portrait_Type);
        Read_Str("Job Portrait Param", j.Portrait_Param);
        Read_Bounded("Job List Display Height", j.List_Display_Height, number_kinds::Job_Row_Height);

        uint16_t descriptions = 0;
        Read_Word("Number of Job Descriptions", descriptions);
        for (int32_t i = 1; i <= Bounded(descriptions); ++i) {
            const std::string p = Numbered_Key("Job Description ", i, "");
            Append(p + " Title", j.Description_Titles);
            Append(p + " Body", j.Description_Bodies);
            Append(p + " Employer", j.Description_Employers);
        }

        // The three credit values use Read_Credits, not Read_Int.
        Read_Credits("Job Min Value", j.Min_Value);
        Read_Credits("Job Max Value", j.Max_Value);
        Read_Int("Job Value Increase Per System Distance", j.Value_Increase_Per_Distance);
        Read_Credits("Job Failure Cost", j.Failure_Cost);
        Read_Int("Job Experience Min", j.Experience_Min);
        Read_Int("Job Experience Max", j.Experience_Max);
        Read_Int("Job Experience Increase Per System Distance", j.Experience_Increase_Per_Distance);
        Read_Int("Job Experience Failure Cost", j.Experience_Failure_Cost);
        Read_Real("Job Experience Modifier Per Character Level", j.Experience_Modifier_Per_Level);

        // Days go through Read_Days, so each limit is stored already scaled by the campaign's
        // factor.
        Read_Days("Time Limit Days Min", j.Time_Limit_Min);
        Read_Days("Time Limit Days Max", j.Time_Limit_Max);
        Read_Days("Time Limit Days Extra Per System Distance", j.Time_Limit_Extra_Per_Distance);

        Read_Word("Enemy Appearance Max Groups", j.Appearance_Max_Groups);
        Read_Word("Enemy Appearance Max Groups Inc Per Diff", j.Appearance_Max_Groups_Inc_Per_Difficulty);

        uint16_t locations = 0;
        Read_Word("Enemy Appearance Num Locations", locations);
        for (int32_t i = 1; i <= Bounded(locations); ++i) {
            const std::string p = Numbered_Key("Enemy Appearance Loc ", i, "");
            uint16_t chance = 0, per_difficulty = 0, repeats = 0;
            std::string type, var, group, specific, system;
            Read_Word(p + " Chance", chance);
            Read_Word(p + " Inc Chance Per Diff", per_difficulty);
            Read_Word(p + " Repeats", repeats);
            Read_Str(p + " Type", type);
            Read_Str(p + " Var", var);
            Read_Str(p + " Group Name", group);
            Read_Str(p + " Specific Name", specific);
            Read_Str(p + " Specific System", system);
            // A location needs a non-zero chance and a type. All eight lists are pushed together,
            // so index k describes one kept location.
            if (chance == 0 || type.empty()) continue;
            j.Appearance_Chances.Add(chance);
            j.Appearance_Inc_Per_Difficulty.Add(per_difficulty);
            j.Appearance_Repeats.Add(repeats);
            j.Appearance_Types.push_back(type);
            j.Appearance_Variable_Flags.push_back(var);
            j.Appearance_Group_Names.push_back(group);
            j.Appearance_Specific_Names.push_back(specific);
            j.Appearance_Specific_Systems.push_back(system);
        }
    }

private:
    // A found value is appended; a missing one adds no entry.
    void Append(const std::string& key, std::vector<std::string>& list) {
        // The text is moved into the list, since the local is not used again.
        std::string text;
        if (Read_Str(key, text)) list.push_back(std::move(text));
    }

    // Days x the campaign's job time factor, truncated; beyond 16 bits the most a word holds.
    void Read_Days(const std::string& key, uint16_t& target) {
        // A missing key returns before the target is touched, so it keeps its default.
        uint16_t days = 0;
        if (!Read_Word(key, days)) return;
        // With no campaign the factor is 1.0 and days pass through unchanged.
        const double factor = Campaign ? Campaign->Job_Time_Scaling_Factor : 1.0;
        // For example, 10 days with a factor of 1.5 gives 15, and with 0.75 gives 7.5, truncated
        // to 7.
        target = platform::Saturated_Trunc<uint16_t>(days * factor);
    }

    // Appends one variation's fields to shared lists, so all variations of a parameter share one
    // TJob_Ship_Variations, one list per field.
    void Read_Ship_Variations(const std::string& q, TJob_Ship_Variations& v) {
        Append(q + " Specific Ship Name", v.Specific_Ship_Names);
        Append(q + " Specific Map Obj Name", v.Specific_Map_Obj_Names);
        Append(q + " Specific Enemy Class Name", v.Specific_Enemy_Class_Names);
        Append(q + " Specific Enemy Group", v.Specific_Enemy_Groups);
        Append(q + " Route Pattern", v.Route_Patterns);
        Append(q + " Location", v.Locations);
        Append(q + " Delay Days", v.Delay_Days);
    }

    // Reads job parameter i into slot i - 1 of both parameter vectors.
    void Load_Parameter(int32_t i, TJob_Class& j) {
        const std::string p = Numbered_Key("Job Param ", i, "");
        std::string type_text;
        Read_Str(p + " Type", type_text);
        // Unlike event and enemy category texts, parameter types match in any letter case.
        const auto type = Match_Enum_Text(type_text, Job_Param_Type_Low, Job_Param_Type_High, Job_Param_Type_To_Str, Ignore_Case);
        // With no match the slot keeps type 0 and no object, and the parameter's other keys are
        // not read.
        if (!type) {
            Unknown_Value(type_text, p + " Type");
            return;
        }
        const size_t slot = static_cast<size_t>(i - 1);
        j.Parameter_Types[slot] = static_cast<uint8_t>(*type);
        // Types 1 to 7 each build one parameter kind. A matched type outside these still records
        // its number in Parameter_Types but stores no object.
        switch (*type) {
            case 1: {
                auto c = std::make_unique<TJob_Class_Parameter_Component>();
                Read_Str(p + " Param Name", c->Name);
                Read_Str(p + " Var String Flag Cargo Name", c->Cargo_Name_Flag);
                Read_Str(p + " Var String Flag Num Comps", c->Num_Comps_Flag);
                uint16_t variations = 0;
                Read_Word(p + " Num Variations", variations);
                for (int32_t k = 1; k <= Bounded(variations); ++k) {
                    const std::string q = Numbered_Key(p + " Var ", k, "");
                    Append(q + " Component Display Name", c->Display_Names);
                    Append(q + " Component Class Name", c->Class_Names);
                    uint16_t count = 0;
                    // Minimum and maximum counts are added only when found, so they can fall out
                    // of step with the name lists.
                    if (Read_Word(q + " Num Comps Min", count)) c->Min_Counts.Add(count);
                    count = 0;
                    if (Read_Word(q + " Num Comps Max", count)) c->Max_Counts.Add(count);
                }
                j.Parameters[slot] = std::move(c);
                break;
            }
            case 2: {
                auto s = std::make_unique<TJob_Class_Parameter_System>();
                Read_Str(p + " Param Name", s->Name);
                Read_Str(p + " Var String Flag System Name", s->System_Name_Flag);
                Read_Str(p + " Allowed System Types", s->Allowed_System_Types);
                Read_Word(p + " Min System Distance", s->Min_System_Distance);
                Read_Word(p + " Max System Distance", s->Max_System_Distance);
                Read_Str(p + " Specific System Name", s->Specific_System_Name);
                j.Parameters[slot] = std::move(s);
                break;
            }
            case 3: {
                auto pl = std::make_unique<TJob_Class_Parameter_Planet>();
                Read_Str(p + " Param Name", pl->Name);
                Read_Str(p + " Var String Flag Planet Name", pl->Planet_Name_Flag);
                Read_Str(p + " Allowed Site Types", pl->Allowed_Site_Types);
                Read_Bool(p + " Must Have Site", pl->Must_Have_Site);
                Read_Str(p + " System Location", pl->System_Location);
                Read_Str(p + " Specific Map Obj Name", pl->Specific_Map_Obj_Name);
                Read_Str(p + " Specific Display Name", pl->Specific_Display_Name);
                j.Parameters[slot] = std::move(pl);
                break;
            }
            case 4: {
                auto s = std::make_unique<TJob_Class_Parameter_Ship>();
                Read_Str(p + " Param Name", s->Name);
                Read_Str(p + " Var String Flag Ship Name", s->Ship_Name_Flag);
                Read_Str(p + " Var String Flag Ship Size", s->Ship_Size_Flag);
                Read_Str(p + " System Location", s->System_Location);
                uint16_t variations = 0;
                Read_Word(p + " Num Variations", variations);
                // Every variation appends into the one Variations object, so variation k's values
                // sit at index k - 1 only when none of the earlier keys was missing.
                for (int32_t k = 1; k <= Bounded(variations); ++k) Read_Ship_Variations(Numbered_Key(p + " Var ", k, ""), s->Variations);
                j.Parameters[slot] = std::move(s);
                break;
            }
            case 5: {
                auto s = std::make_unique<TJob_Class_Parameter_Ship_With_Captain>();
                Read_Str(p + " Param Name", s->Name);
                Read_Str(p + " Var String Flag Ship Name", s->Ship_Name_Flag);
                Read_Str(p + " Var String Flag Ship Size", s->Ship_Size_Flag);
                Read_Str(p + " Var String Flag Captain Name", s->Captain_Name_Flag);
                // The key holds a single backslash between the two pronouns; the doubled one is
                // the C++ escape.
                Read_Str(p + " Var String Flag Captain His\\Her", s->Captain_His_Her_Flag);
                Read_Str(p + " Var String Flag Captain Him\\Her", s->Captain_Him_Her_Flag);
                Read_Str(p + " Var String Flag Captain He\\She", s->Captain_He_She_Flag);
                Read_Str(p + " System Location", s->System_Location);
                uint16_t variations = 0;
                Read_Word(p + " Num Variations", variations);
                // Captain name and sex get their own lists, while the ship fields of the same
                // variation go into the shared Variations lists.
                for (int32_t k = 1; k <= Bounded(variations); ++k) {
                    const std::string q = Numbered_Key(p + " Var ", k, "");
                    Append(q + " Specific Captain Name", s->Specific_Captain_Names);
                    Append(q + " Specific Captain Sex", s->Specific_Captain_Sexes);
                    Read_Ship_Variations(q, s->Variations);
                }
                j.Parameters[slot] = std::move(s);
                break;
            }
            case 6: {
                auto g = std::make_unique<TJob_Class_Parameter_Ship_Groups>();
                Read_Str(p + " Param Name", g->Name);
                Read_Str(p + " Var String Flag Specific Group Name", g->Specific_Group_Name_Flag);
                Read_Str(p + " System Location", g->System_Location);
                uint16_t groups = 0;
                Read_Word(p + " Num Groups", groups);
                for (int32_t k = 1; k <= Bounded(groups); ++k) {
                    const std::string q = Numbered_Key(p + " Grp ", k, "");
                    uint16_t chance = 0;
                    // A group's chance is added only when found, so Group_Chances can be shorter
                    // than the group count.
                    if (Read_Word(q + " Chance", chance)) g->Group_Chances.Add(chance);
                    Append(q + " Specific Enemy Group", g->Group_Specific_Enemy_Groups);
                    Append(q + " Route Pattern", g->Group_Route_Patterns);
                    Append(q + " Location", g->Group_Locations);
                    Append(q + " Delay Days", g->Group_Delay_Days);
                }
                uint16_t names = 0;
                // Specific group names have their own count, separate from the number of groups.
                Read_Word(p + " Num Specific Group Names", names);
                for (int32_t m = 1; m <= Bounded(names); ++m)
                    Append(Numbered_Key(p + " Specific Group Name ", m, ""), g->Specific_Group_Names);
                j.Parameters[slot] = std::move(g);
                break;
            }
            case 7: {
                auto d = std::make_unique<TJob_Class_Parameter_Distance>();
                Read_Str(p + " Param Name", d->Name);
                Read_Str(p + " Var String Flag Distance Amount", d->Distance_Amount_Flag);
                Read_Word(p + " Minimum Amount", d->Min_Amount);
                Read_Word(p + " Maximum Amount", d->Max_Amount);
                j.Parameters[slot] = std::move(d);
                break;
            }
            default:
                break;
        }
    }
};

}  // namespace

bool Load_Job_Classes(const std::string& file_name) {
    // The table is emptied first, so slots from a previous load never survive into the new one.
    Free_Job_Classes();
    TJob_Class_Data_File_Loader loader(file_name);
    loader.Load();
    return Report_Data_File_Errors(loader, "Job Class Data File Errors: ");
}

void Free_Job_Classes() { Job_Classes.Clear(); }
