// The campaign's name files, checked once as the campaign starts: a name drawn in play from a file
// that is not there is empty and names nothing.

#include "campaign/campaign.h"
#include "campaign/creation/create_campaign.h"
#include "foundation/game_singletons.h"
#include "foundation/name_files.h"
#include "foundation/path_settings.h"

void Check_Campaign_Name_Files(const TCampaign& campaign) {
    for (const TCampaign_Race& race : campaign.Races)
        if (!race.Ship_Names_File.empty()) Check_Name_File(Campaign_File_Path(race.Ship_Names_File));
    if (!Path_Settings) return;
    for (const std::string& people : {Path_Settings->Get_PeopleNames_First_Male_File(),
                                      Path_Settings->Get_PeopleNames_First_Female_File(),
                                      Path_Settings->Get_PeopleNames_Last_File()})
        Check_Name_File(people);
}
