#pragma once
// The demo campaign "HalvardReach" live in the system "Halvard", with its planet "Meridian" (the
// site "Meridian Landing") in the object list, as the landing screens' tests meet it.

#include <memory>

#include "campaign/campaign.h"
#include "campaign/jobs/job_board.h"
#include "foundation/path_settings.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/stellar/planet.h"

namespace dialogs_gl_test {

// The planet's ID; the job board counts as built for it (no board to generate).
inline Object_ID Meridian_In_Play(TPath_Settings& paths, TCampaign& live, TSpace_Object_List& list,
                                  const std::string& landscape = "") {
    paths.Set_Campaign_Directory("HalvardReach");
    live.Sites_Filename = "Sites.txt";
    live.Display_Text_Filename = "DisplayTexts.txt";
    TCampaign_Map& map = live.Add_Map();
    map.Map_Name = map.Display_Name = "Halvard";
    live.Set_Current_Location(1, "Halvard", "Halvard", 0, 0, 0);
    auto planet = std::make_unique<TPlanet>();
    planet->Name = "Halvard Prime";
    planet->Displayed_Name = "Meridian";
    planet->Landing_Site_Name = "Meridian Landing";
    planet->Landscape_Bitmap = landscape;
    const Object_ID id = list.Add(std::move(planet));
    Job_Board_Planet = id;
    return id;
}

}  // namespace dialogs_gl_test
