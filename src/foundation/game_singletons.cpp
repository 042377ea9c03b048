/*
 * Storage for every global singleton, each starting null (and Player_Ship_ID at 0) until start-up
 * code or a Scoped_Singleton sets it; nothing here creates or frees the objects.
 */
#include "foundation/game_singletons.h"

TDisplay_Services* Display_Object = nullptr;
TSpace_Object_List* Space_Object_List = nullptr;
TShip_Component_List* Ship_Component_List = nullptr;
TPath_Settings* Path_Settings = nullptr;
TTexture_List_Services* Texture_List = nullptr;
TMachine_Options* Machine_Options = nullptr;
TCampaign_Services* Campaign = nullptr;
TGame_Options_Services* Game_Options = nullptr;
Object_ID Player_Ship_ID = 0;
TCharacter_Services* Character = nullptr;
TDebug_Settings* Debug_Settings = nullptr;
THUD_Settings* HUD_Settings = nullptr;
TEnemy_Class_List* Enemy_Class_List = nullptr;
TComp_Class_List* Comp_Class_List = nullptr;
TClass_XFile_List* Class_XFile_List = nullptr;
TMain_Window_Services* Frm_Main = nullptr;
TSound_Services* Sound_System = nullptr;
TStore_Info* Store_Info = nullptr;
TShip_Purchase_Info* Ship_Purchase_Info = nullptr;
TMissing_Files* Missing_Files = nullptr;
