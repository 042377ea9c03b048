#pragma once
// Everything of the running game that a save keeps and a load may change, as bytes written with
// one cipher start: the campaign, the game options, the character, the display's camera, the
// player ship's ID, the objects, the components and the campaign folder's name. Two states
// compare equal when the game is the same. Reads the singletons; header only.

#include <string>

#include "campaign/campaign.h"
#include "campaign/character/character.h"
#include "campaign/game_objects.h"
#include "campaign/options/game_options.h"
#include "foundation/game_singletons.h"
#include "foundation/path_settings.h"
#include "foundation/save_stream.h"
#include "foundation/services/display_services.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/ships/ship_component_list.h"

namespace test_support {

inline std::string Running_Game_State() {
    TSave_Writer writer = TSave_Writer::In_Memory();
    Cipher_Begin_Write(writer, 1);
    Current_Campaign()->Save_To_Stream(writer);
    Current_Game_Options()->Save(writer);
    Current_Character()->Save(writer);
    Display_Object->Save_To_Stream(writer);
    Io_Write_Word(writer, Player_Ship_ID);
    Space_Object_List->Save_To_Stream(writer);
    Ship_Component_List->Write(writer);
    Io_Write_String(writer, Path_Settings->Get_Campaign_Directory());
    return writer.Bytes();
}

}  // namespace test_support
