// The campaign's records as the campaign file stores them.

#include "foundation/services/campaign_services.h"

#include "foundation/save_stream.h"
#include "platform/sys/text.h"

int32_t TCampaign_Map::Find_Connection_To_Map(std::string_view map_name, const std::vector<TCampaign_Map>& maps) const {
    int32_t found = 0;
    for (size_t i = 0; i < Connections.size(); ++i) {
        const uint16_t d = Connections[i].Destination_Map;
        if (d >= 1 && d <= maps.size() && platform::Same_Text(maps[d - 1].Map_Name, map_name))
            found = static_cast<int32_t>(i + 1);
    }
    return found;
}

void TCampaign_Map_Connection::Save_To_Stream(TSave_Writer&) const {}
void TCampaign_Map_Connection::Load_From_Stream(TSave_Reader&) {}
void TCampaign_Map_Planet::Save_To_Stream(TSave_Writer&) const {}
void TCampaign_Map_Planet::Load_From_Stream(TSave_Reader&) {}
void TCampaign_Map_Site::Save_To_Stream(TSave_Writer&) const {}
void TCampaign_Map_Site::Load_From_Stream(TSave_Reader&) {}
void TCampaign_Map::Save_To_Stream(TSave_Writer&) const {}
void TCampaign_Map::Load_From_Stream(TSave_Reader&) {}
void TEnemy_Specific_Appearance::Save_To_Stream(TSave_Writer&) const {}
void TEnemy_Specific_Appearance::Load_From_Stream(TSave_Reader&) {}
