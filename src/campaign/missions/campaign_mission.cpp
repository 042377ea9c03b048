/*
 * Carries out a mission's state changes and its saved record. Assign_From_Class clears the mission
 * and then copies the fields a mission class defines. Complete and Fail set their flag, fire the
 * campaign event when Campaign is non-null, and play a sound. Set_Visible announces the mission
 * only when it is shown. Saving and loading handle the fields in one shared order, and loading
 * fills a temporary first.
 */
#include "campaign/missions/campaign_mission.h"

#include "campaign/character/character.h"
#include "campaign/game_objects.h"
#include "foundation/game_singletons.h"
#include "foundation/save_stream.h"
#include "foundation/services/campaign_services.h"
#include "foundation/services/sound_services.h"
#include "gamedata/mission_class.h"

void Announce_New_Mission() {
    if (TCharacter* captain = Current_Character()) captain->Set_New_Mission_Flag(true);
    Play_UI_Sound("New Mission");
}

void TCampaign_Mission::Assign_From_Class(const TMission_Class& definition) {
    // Clear resets Completed, Failed and Current_Step to their defaults, because the class does
    // not supply them.
    Clear();
    Name = definition.Name;
    Displayed_Name = definition.Displayed_Name;
    Visible = definition.Visible;
    Experience = definition.Experience_For_Completion;
    Game_Over = definition.Game_Over;
    Description_Steps = definition.Description_Steps;
}

void TCampaign_Mission::Complete() {
    Completed = true;
    if (Campaign) Campaign->Events().Event_Mission_Completed(Name);
    // Experience is added only when Find_Player_Ship and Character are both non-null. Calling
    // Complete again adds it again.
    if (Find_Player_Ship() && Character) Character->Add_Experience(Experience);
    Play_UI_Sound("Mission Completed");
}

void TCampaign_Mission::Fail() {
    Failed = true;
    if (Campaign) Campaign->Events().Event_Mission_Failed(Name);
    Play_UI_Sound("Mission Failed");
}

void TCampaign_Mission::Set_Visible(bool flag) {
    Visible = flag;
    if (flag) Announce_New_Mission();
}

std::string TCampaign_Mission::Get_Current_Description() const {
    // Example: Current_Step 2 gives Description_Steps[1]. Step 0, or a step past the end, gives
    // empty text.
    if (Current_Step == 0 || Current_Step > Description_Steps.size()) return {};
    return Description_Steps[Current_Step - 1u];
}

bool TCampaign_Mission::Save_To_Stream(TSave_Writer& writer) const {
    Io_Write_String(writer, Name);
    Io_Write_String(writer, Displayed_Name);
    Io_Write_Boolean(writer, Visible);
    Io_Write_Boolean(writer, Completed);
    Io_Write_Boolean(writer, Failed);
    Io_Write_DWord(writer, Experience);
    Io_Write_Boolean(writer, Game_Over);
    Io_Write_Word(writer, Current_Step);
    Io_Write_String_List(writer, Description_Steps);
    return true;
}

bool TCampaign_Mission::Load_From_Stream(TSave_Reader& reader) {
    // The temporary is moved into *this only after every field has read, so a failed read keeps
    // the old mission.
    TCampaign_Mission m;
    m.Name = Io_Read_String(reader);
    m.Displayed_Name = Io_Read_String(reader);
    m.Visible = Io_Read_Boolean(reader);
    m.Completed = Io_Read_Boolean(reader);
    m.Failed = Io_Read_Boolean(reader);
    m.Experience = static_cast<int32_t>(Io_Read_DWord(reader));
    m.Game_Over = Io_Read_Boolean(reader);
    m.Current_Step = Io_Read_Word(reader);
    Io_Read_String_List(reader, m.Description_Steps);
    *this = std::move(m);
    return true;
}
