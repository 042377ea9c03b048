// The campaign file over arbitrary bytes: the frame (cipher start, version text), then the campaign
// record. A bad file is refused with an error and leaves the live campaign as it was; a file that
// loads writes back and reads again to the same bytes, and the campaign's look-ups run over it.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "campaign/campaign.h"
#include "foundation/program_strings.h"
#include "foundation/save_stream.h"

namespace {

std::string Write(const TCampaign& campaign) {
    TSave_Writer writer = TSave_Writer::In_Memory();
    Cipher_Begin_Write(writer, 7);
    Io_Write_String(writer, Save_Version_Current);
    campaign.Save_To_Stream(writer);
    return writer.Bytes();
}

void Read(TCampaign& campaign, const std::string& bytes) {
    TSave_Reader reader = TSave_Reader::From_Bytes(bytes);
    Cipher_Begin_Read(reader);
    Save_File_Version = Io_Read_String(reader);
    campaign.Load_From_Stream(reader, "Campaign.dat");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TCampaign campaign;
    campaign.Name = "Live";
    campaign.Add_Map().Map_Name = "Home";
    try {
        Read(campaign, std::string(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception&) {
        if (campaign.Name != "Live" || campaign.Map_Count() != 1) __builtin_trap();  // the old contents stay
        return 0;
    }
    // What was read can be saved, and saving is stable.
    const std::string written = Write(campaign);
    TCampaign again;
    Read(again, written);
    if (Write(again) != written) __builtin_trap();

    std::vector<std::string> list;
    for (const TCampaign_Map& map : campaign.Maps) campaign.Systems_Within_Jumps(map.Map_Name, 3, list);
    campaign.Get_Current_Map_Music();
    campaign.Rebuild_Race_Relations();
    campaign.Drift_Commodity_Prices();
    for (int32_t i = campaign.Specific_Appearance_Count(); i > 0; --i) campaign.Advance_Appearance_Timers(1);
    for (const TCampaign_Race& race : campaign.Races) campaign.Change_Race_Allies(race.Name, "");
    return 0;
}
