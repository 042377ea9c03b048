#pragma once
// The world of the job tests: the live campaign with its event engine, a captain and options, a
// seeded random source, a recording dialog service, maps and places built in code, templates
// stored in Job_Classes, and on demand a program folder whose campaign files the board reads.

#include <memory>
#include <string>
#include <vector>

#include "campaign/jobs/job_board.h"
#include "campaign/jobs/specific_job.h"
#include "../campaign_world.h"
#include "foundation/path_settings.h"
#include "foundation/program_strings.h"
#include "gamedata/comp_class.h"
#include "gamedata/enemy_class.h"
#include "gamedata/enemy_groups.h"
#include "gamedata/job_class.h"
#include "gamedata/ship_class.h"
#include "gamedata/site_class.h"
#include "platform/sys/dialogs.h"
#include "platform/sys/random.h"
#include "simulation/stellar/planet.h"
#include "support/temp_folder.h"

namespace jobs_test {

class Jobs_World : public campaign_test::Campaign_World {
public:
    explicit Jobs_World(uint64_t seed = 11) : random_(seed) {
        Job_Board_Planet = 0;
        game_options.Player_Level = 1;
    }
    ~Jobs_World() {
        Job_Board_Planet = 0;
        Free_Job_Classes();
        Free_Enemy_Groups();
        Free_Site_Classes();
        Free_Starting_Player_Ships();
        Free_Comp_Classes();
        Free_Enemy_Classes();
    }

    void Reseed(uint64_t seed) { random_.Seed(seed); }

    // ---- maps

    TCampaign_Map& System(const std::string& name, const std::string& type = "") {
        TCampaign_Map& map = live.Add_Map();
        map.Map_Name = name;
        map.Display_Name = name;
        map.System_Type = type;
        return map;
    }
    uint16_t Number(const std::string& name) const { return live.Find_Map_By_Name(name); }
    // A connection of From to map number To (any number, also one outside the maps).
    void Link_To(const std::string& from, uint16_t to) {
        TCampaign_Map& map = live.Map(Number(from));
        TCampaign_Map_Connection c;
        c.Index = static_cast<uint16_t>(map.Connections.size() + 1);
        c.Destination_Map = to;
        c.Connection_Type = 1;
        map.Connections.push_back(c);
    }
    void Link(const std::string& from, const std::string& to) { Link_To(from, Number(to)); }
    void Link_Both(const std::string& a, const std::string& b) {
        Link(a, b);
        Link(b, a);
    }
    void Site(const std::string& system, const std::string& name, const std::string& landing = "port",
              const std::string& displayed = "") {
        live.Add_Map_Site(Number(system), 0, 1, displayed.empty() ? name : displayed, name, {}, 10, "", landing);
    }
    void Enter(const std::string& system) { live.Set_Current_Location(Number(system), system, system, 0, 0, 0); }

    // A planet of the current system in the object list.
    TPlanet& Planet_Object(const std::string& name, const std::string& landing_site = "port") {
        auto planet = std::make_unique<TPlanet>();
        planet->Name = name;
        planet->Displayed_Name = name;
        planet->Landing_Site_Name = landing_site;
        TPlanet& p = *planet;
        list.Add(std::move(planet));
        return p;
    }

    // ---- templates in code

    TJob_Class& Template(const std::string& job_name) {
        auto c = std::make_unique<TJob_Class>();
        c->Job_Name = job_name;
        c->Mission_Name = job_name;
        return Job_Classes.Append(std::move(c));
    }
    // The template's last job made.
    bool Make(int32_t template_index = 1, const TSpace_Object* offering = nullptr);
    TSpecific_Job& Last_Job() { return *live.Available_Jobs.back(); }

    platform::TRecording_Dialog_Service dialogs;

private:
    platform::Random_Source random_;
    platform::Scoped_Random seeded_{random_};
    platform::Scoped_Dialog_Service dialogs_guard_{dialogs};
};

// A parameter of kind Kind appended to the template.
template <typename Param>
Param& Add_Param(TJob_Class& c, uint8_t kind, const std::string& name) {
    auto p = std::make_unique<Param>();
    p->Name = name;
    Param& ref = *p;
    c.Parameter_Types.push_back(kind);
    c.Parameters.push_back(std::move(p));
    return ref;
}

// A requirement appended to the template.
void Add_Requirement(TJob_Class& c, const std::string& kind, const std::string& p1, const std::string& p2 = "",
                     const std::string& mission = "", const std::string& completed = "",
                     const std::string& failed = "");

// One variation of a ship (or ship with captain) parameter.
struct Ship_Variation {
    std::string Ship_Name{}, Map_Object{}, Enemy_Class{}, Enemy_Group{}, Route = "Patrol", Location = "random", Delay = "0";
};
void Add_Variation(TJob_Ship_Variations& v, const Ship_Variation& s);

// A program folder with a campaign folder "Jobs", set as Exe_Directory with path settings for as
// long as it lives.
class Program_Folder {
public:
    Program_Folder();
    ~Program_Folder();
    Program_Folder(const Program_Folder&) = delete;
    Program_Folder& operator=(const Program_Folder&) = delete;

    // Writes a file of the campaign folder.
    void Write(const std::string& name, const std::string& text) const;
    // Copies a file of tests/fixtures/building into the campaign folder.
    void Copy_Building_Fixture(const std::string& name) const;

private:
    test_support::Temp_Folder folder_;
    TPath_Settings paths_;
    std::string saved_exe_ = Exe_Directory;
    Scoped_Singleton<TPath_Settings> paths_guard_;
};

}  // namespace jobs_test
