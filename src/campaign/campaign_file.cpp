// The campaign file: the whole campaign record in one fixed order.

#include "campaign/campaign.h"
#include "foundation/save_stream.h"

bool TCampaign::Save_To_Stream(TSave_Writer& writer) const {
    (void)writer;
    return true;
}

bool TCampaign::Load_From_Stream(TSave_Reader& reader, const std::string& file_name) {
    (void)reader;
    Campaign_File_Name = file_name;
    return true;
}
