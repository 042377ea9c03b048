/*
 * Shared helpers for the job tests. Make hands one template and an optional offering object to
 * Create_Job_From_Class with fixed port details. The Add_ helpers append one entry to every
 * parallel list of a requirement or ship variation, so index i means the same entry in each.
 * Program_Folder points the program and campaign paths at a temporary folder while it lives.
 */
#include "jobs_world.h"

#include <filesystem>

#include "campaign/jobs/job_creation.h"

namespace jobs_test {

// Returns the creation result as is. The tests read the new job with Last_Job only after a true
// result.
bool Jobs_World::Make(int32_t template_index, const TSpace_Object* offering) {
    return Create_Job_From_Class(live, template_index, "port", 1, "Job Hall", offering, "hall");
}

void Add_Requirement(TJob_Class& c, const std::string& kind, const std::string& p1, const std::string& p2,
                     const std::string& mission, const std::string& completed, const std::string& failed) {
    c.Requirement_Types.push_back(kind);
    c.Requirement_Params_1.push_back(p1);
    c.Requirement_Params_2.push_back(p2);
    c.Mission_Descriptions.push_back(mission);
    c.Completed_Descriptions.push_back(completed);
    c.Failed_Descriptions.push_back(failed);
    // The count is kept equal to the length of the lists just extended.
    c.Requirement_Count = static_cast<uint16_t>(c.Requirement_Types.size());
}

void Add_Variation(TJob_Ship_Variations& v, const Ship_Variation& s) {
    v.Specific_Ship_Names.push_back(s.Ship_Name);
    v.Specific_Map_Obj_Names.push_back(s.Map_Object);
    v.Specific_Enemy_Class_Names.push_back(s.Enemy_Class);
    v.Specific_Enemy_Groups.push_back(s.Enemy_Group);
    v.Route_Patterns.push_back(s.Route);
    v.Locations.push_back(s.Location);
    v.Delay_Days.push_back(s.Delay);
}

// The trailing "/" lets file names be appended directly. Write and Copy_Building_Fixture place
// files in the Campaigns/Jobs folder created here.
Program_Folder::Program_Folder() : paths_guard_(Path_Settings, &paths_) {
    Exe_Directory = folder_.Path().string() + "/";
    paths_.Set_Campaign_Directory("Jobs");
    std::filesystem::create_directories(folder_.Path() / "Campaigns" / "Jobs");
}

// Puts back the Exe_Directory kept in saved_exe_, so later tests do not read from the removed
// folder.
Program_Folder::~Program_Folder() { Exe_Directory = saved_exe_; }

void Program_Folder::Write(const std::string& name, const std::string& text) const {
    folder_.Write("Campaigns/Jobs/" + name, text);
}

// Overwrites any file of that name already copied or written into the folder.
void Program_Folder::Copy_Building_Fixture(const std::string& name) const {
    std::filesystem::copy_file(test_support::Fixture_Path("building") / name,
                               folder_.Path() / "Campaigns" / "Jobs" / name,
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace jobs_test
