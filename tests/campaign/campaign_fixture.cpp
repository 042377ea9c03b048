/*
 * Builds the shared fixture campaign and wraps a campaign record in the file frame used by every
 * test. Writing starts the cipher at 7, writes the version text, then calls Save_To_Stream.
 * Reading starts the cipher, stores the version text in the global Save_File_Version (which
 * Load_From_Stream consults), loads the record, and refuses any bytes left over. Because the
 * version is set before the load, the same record bytes can be read under different version rules.
 */
#include "campaign_fixture.h"

#include "foundation/save_stream.h"
#include "platform/stream/stream_errors.h"

namespace campaign_test {

void Fill_Fixture_Campaign(TCampaign& c) {
    c.Name = "Outer Reach";
    c.Description = "Two systems";
    c.Master_Enemies_Filename = "Enemies.txt";
    c.Components_Filename = "Components.txt";
    c.Jobs_Filename = "Jobs.txt";
    c.System_Width = 1200;
    c.System_Height = 800;
    c.Map_Square_Size = 20;
    c.Squares_Across = 60;
    c.Squares_Down = 40;
    c.Map_Scaling_Factor = 1.5;
    c.Weapon_Scaling_Factor = 0.75;
    c.Job_Time_Scaling_Factor = 2.0;
    c.Starting_Player_Race = "Terran";
    c.Races = {{"Terran", "TerranNames.txt", "Veshi", "TerranSpeech.txt", 0x00FF8040},
               {"Veshi", "VeshiNames.txt", "", "", 0x000000FF}};
    // Must follow the race list so the relation table has one row and column per race; Terran's
    // ally entry "Veshi" sets relation (1, 2).
    c.Rebuild_Race_Relations();
    c.Random_Speech_Check_Interval = 15000;
    c.Specific_Speech_Identifiers = {"Harbour Master"};
    c.Specific_Speech_Files = {"Harbour.txt"};
    c.Restricted_Sites = {{"guild hall", "Credits", 500}};
    c.Set_Target_Type_Defense_Offset(1, 5);
    c.Set_Target_Type_Attack_Offset(3, -7);
    c.Collision_Target_Include_Shields = false;
    c.Collision_Source_Amount_Factor = 0.5;
    c.Start_Location = {1, "Tarn", "Tarn Prime", 100.5, 200.25, 0};
    // Current place differs from the start so a round trip can tell the two locations apart.
    c.Set_Current_Location(2, "Vega", "Vega Reach", 300, -40.125, 2);

    TCampaign_Map& tarn = c.Add_Map();
    tarn.Map_Name = "Tarn";
    tarn.Display_Name = "Tarn Prime";
    tarn.System_Type = "Core";
    tarn.Enemy_Appearance_Group = "Frontier";
    tarn.Music_File = "tarn.ogg";
    tarn.Physical_Type = "Yellow Dwarf";
    tarn.Star_Ambient_Color = 0x001E140A;
    tarn.Star_Diffuse_Color = 0x00FFFFFF;
    tarn.Star_Specular_Color = 1;
    tarn.Portrait_File = "tarn.bmp";
    tarn.Skybox_Bitmaps = {"l.bmp", "r.bmp", "t.bmp", "b.bmp", "f.bmp", "k.bmp"};
    // Tarn's link to Vega, with 50 as its destination X. Vega's link below mirrors it in the
    // reverse direction.
    tarn.Connections.push_back({700, 300, 0, 50, 60, 0, 1, 2, 1, true});
    TCampaign_Map& vega = c.Add_Map();
    vega.Map_Name = "Vega";
    vega.Display_Name = "Vega Reach";
    vega.Connections.push_back({50, 60, 0, 700, 300, 0, 1, 1, 4, false});
    // The site and planet both go on map 1 at the same point.
    c.Add_Map_Site(1, 3, 1, "Terra", "Terra", {500, 300, 0}, 12.5, "Capital", "Terra Port");
    c.Add_Map_Planet(1, 3, 1, "Terra", "Terra", {500, 300, 0}, 12.5);

    c.Campaign_File_Name = "campaign.dat";
    TQuadrant_Map_System tarn_system;
    tarn_system.System_ID = 10;
    tarn_system.Name = "Tarn";
    tarn_system.System_Type = 2;
    tarn_system.X = 40;
    tarn_system.Y = 60;
    tarn_system.Visible = true;
    tarn_system.Link_System_IDs.Add(20);
    tarn_system.Link_Types.Add(3);
    tarn_system.Text_Lines = {"Home"};
    tarn_system.Icons = {"star.bmp"};
    c.Galaxy_Map.Add_System(std::move(tarn_system));
    TQuadrant_Map_System vega_system;
    vega_system.System_ID = 20;
    vega_system.Name = "Vega";
    c.Galaxy_Map.Add_System(std::move(vega_system));
    c.Galaxy_Map.Legend = {{2, "Settled"}};

    c.Add_Job_Map_Object("Vega", 1, "Derelict", "wrecks", "A drifting hulk", "");
    // The second object has kind 4 and a non-empty final argument, which is its follow object.
    c.Add_Job_Map_Object("Tarn", 4, "Beacon", "", "Signal", "Terra");
    TEnemy_Specific_Appearance a;
    a.Kind = 3;
    a.System_Name = "Vega";
    a.Position_Kind = 1;
    a.Job_Number = 7;
    a.Enemy_Group_Name = "Raiders";
    a.Delay = 3;
    a.Own_AI_Group = 7;
    c.Add_Enemy_Specific_Appearance(a);
    c.Add_Site_Text("Welcome", "Terra Port", "", "Terra");
    // The counters are advanced so the file carries values that differ from their starting ones;
    // two job-number calls give the counter of 2 checked on read.
    c.Next_Specific_Job_ID();
    c.Next_Job_Number();
    c.Next_Job_Number();
    c.Title_Music_File = "title.ogg";
    c.Death_Music_File = "death.ogg";
    c.Ambient_Light_Level = 5;
    c.Ship_Ambient_Light_Level = 40;
    TWordList ids;
    ids.Add(4);
    TLongintList days;
    days.Add(243700);
    // One stored item, ID 4, under Tarn and Terra. Older-version reads keep this ID when they skip
    // storage.
    c.Set_Stored_Items("Tarn", "Terra", 5, ids, days);
    c.Add_Commodity_Price("Tarn", "Ore", "Iron Ore", 120, 800);
    c.Add_Commodity_Price("Vega", "Ore", "Iron Ore", 180, 1200);
}

std::string Campaign_File_Bytes(const TCampaign& campaign, const std::string& version) {
    TSave_Writer writer = TSave_Writer::In_Memory();
    Cipher_Begin_Write(writer, 7);
    Io_Write_String(writer, version);
    // Save_To_Stream's return value is ignored here; refusals arrive as exceptions such as
    // ESave_Refused or ERange_Error, which pass to the caller.
    campaign.Save_To_Stream(writer);
    return writer.Bytes();
}

void Read_Campaign_File(TCampaign& campaign, const std::string& bytes, const std::string& file_name) {
    TSave_Reader reader = TSave_Reader::From_Bytes(bytes);
    Cipher_Begin_Read(reader);
    // Overwrites the global version that Load_From_Stream reads; tests hold a Version_Kept to
    // restore it.
    Save_File_Version = Io_Read_String(reader);
    campaign.Load_From_Stream(reader, file_name);
    // A record that reads fewer bytes than it was given is refused too, so a length mismatch in
    // either direction fails.
    if (!reader.At_End()) throw platform::ERead_Error("bytes left after the campaign record");
}

}  // namespace campaign_test
