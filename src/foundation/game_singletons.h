#pragma once
// The game's singletons: one global each, created and freed by the start-up code (and by tests,
// through Scoped_Singleton). Objects of higher subsystems are reached through the service
// interfaces declared in foundation/services/.

#include "foundation/game_types.h"

class TDisplay_Services;
class TSpace_Object_List;
class TShip_Component_List;
class TPath_Settings;
class TTexture_List_Services;
class TMachine_Options;
class TCampaign_Services;
class TGame_Options_Services;
class TCharacter_Services;
class TDebug_Settings;
class THUD_Settings;
class TEnemy_Class_List;
class TComp_Class_List;
class TClass_XFile_List;
class TMain_Window_Services;
class TSound_Services;
class TStore_Info;
class TShip_Purchase_Info;
class TMissing_Files;

extern TDisplay_Services* Display_Object;
extern TSpace_Object_List* Space_Object_List;
extern TShip_Component_List* Ship_Component_List;
extern TPath_Settings* Path_Settings;
extern TTexture_List_Services* Texture_List;
extern TMachine_Options* Machine_Options;
extern TCampaign_Services* Campaign;
extern TGame_Options_Services* Game_Options;
extern Object_ID Player_Ship_ID;
extern TCharacter_Services* Character;
extern TDebug_Settings* Debug_Settings;
extern THUD_Settings* HUD_Settings;
extern TEnemy_Class_List* Enemy_Class_List;
extern TComp_Class_List* Comp_Class_List;
extern TClass_XFile_List* Class_XFile_List;
extern TMain_Window_Services* Frm_Main;
// The sound front end; nil without a sound system (every sound call is then a no-op).
extern TSound_Services* Sound_System;
// What the last visited store and shipyard offered (never saved).
extern TStore_Info* Store_Info;
extern TShip_Purchase_Info* Ship_Purchase_Info;
// The files named to the player this run (foundation/missing_files.h); nil outside a run.
extern TMissing_Files* Missing_Files;

// Points a singleton at an object for the lifetime of this guard, then restores the previous value.
template <typename T>
class Scoped_Singleton {
public:
    Scoped_Singleton(T*& global, T* value) : global_(global), previous_(global) { global_ = value; }
    ~Scoped_Singleton() { global_ = previous_; }
    Scoped_Singleton(const Scoped_Singleton&) = delete;
    Scoped_Singleton& operator=(const Scoped_Singleton&) = delete;

private:
    T*& global_;
    T* previous_;
};
