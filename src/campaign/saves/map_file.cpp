/*
 * A map file holds the path it was written to, the version, the map time, the object list and the
 * component table. Reading goes into a TMap_Contents, with the object list and component table
 * singletons pointed at its own lists, so the loading objects register there rather than in the
 * live system. Take_Map_Contents then swaps the read lists with the live ones, which leaves the
 * old live contents in the TMap_Contents; its destructor frees them with the object list singleton
 * pointed at that list.
 */
#include "campaign/saves/map_file.h"

#include <exception>
#include <stdexcept>

#include "campaign/saves/save_files.h"
#include "campaign/saves/save_messages.h"
#include "campaign/saves/save_paths.h"
#include "foundation/game_singletons.h"
#include "foundation/program_strings.h"
#include "foundation/save_stream.h"
#include "foundation/services/campaign_services.h"
#include "foundation/services/game_options_services.h"
#include "simulation/building/dynamic_generation.h"
#include "simulation/objects/occupancy_grid.h"
#include "simulation/objects/space_object.h"
#include "simulation/ships/ship.h"
#include "simulation/weapons/mine.h"

TMap_Contents::~TMap_Contents() {
    // Objects are cleared while Space_Object_List points at this list, so anything they do to the
    // singleton while being freed reaches their own list, not the live one.
    Scoped_Singleton<TSpace_Object_List> own(Space_Object_List, &Objects);
    Objects.Clear();
}

void Write_Map_File(const std::string& path, bool new_map) { Make_Map_File(path, new_map).Close(); }

TSave_Writer Make_Map_File(const std::string& path, bool new_map) {
    // The check comes before Make_Save_File, so no file is started without both lists.
    if (!Space_Object_List || !Ship_Component_List) throw std::runtime_error("no system in play");
    return Make_Save_File(path, [&](TSave_Writer& writer) {
        Io_Write_String(writer, path);
        Io_Write_String(writer, Save_Version_Current);
        // The time is 0 for a new map or when there are no game options.
        Io_Write_DWord(writer, new_map || !Game_Options ? 0 : Game_Options->Game_Time);
        Space_Object_List->Save_To_Stream(writer);
        Ship_Component_List->Write(writer);
    });
}

bool Save_Map(const std::string& path, bool new_map) {
    try {
        Write_Map_File(path, new_map);
        return true;
    } catch (const std::exception& e) {
        Report_File_Error("Unable to save map", path, e);
        return false;
    }
}

void Read_Map_File(const std::string& path, TWDirectX* device, TMap_Contents& into) {
    TSave_Reader reader = Open_Save_File(path);
    into.Written_As = Io_Read_String(reader);
    Save_File_Version = Io_Read_String(reader);
    into.Map_Time = static_cast<int32_t>(Io_Read_DWord(reader));
    // For the rest of this function, the singletons point at into's lists, so loading code that
    // uses them fills into and not the live system.
    Scoped_Singleton<TSpace_Object_List> objects(Space_Object_List, &into.Objects);
    Scoped_Singleton<TShip_Component_List> components(Ship_Component_List, &into.Components);
    // No owner yet: the scene light moves only when the system is put in play.
    into.Objects.Load_From_Stream(reader, File_Name_Of(path), device, nullptr);
    into.Components.Read(reader);
    // The mines find their weapons, and the ships their engines, only now: the table comes after
    // the objects.
    Setup_Loaded_Mines(into.Objects);
    Setup_Loaded_Ships(into.Objects);
}

void Take_Map_Contents(TMap_Contents& contents, TMain_Window_Services* owner) {
    // After the swaps, contents holds the former live lists, and they are freed when contents is
    // destroyed in Load_Map.
    Space_Object_List->Swap(contents.Objects);
    Ship_Component_List->Swap(contents.Components);
    TSpace_Object_List& list = *Space_Object_List;
    // The grid is rebuilt with the new owner, keeping the width and height of the swapped-in list.
    list.Init_Grid(owner, list.Grid().Width(), list.Grid().Height());
    // Objects were read with a null owner, so each one gets owner here.
    for (int32_t i = 1; i <= list.Count(); ++i) list.Get_By_Index(i)->Set_Owner(owner);
    if (Game_Options) Game_Options->Map_Time = contents.Map_Time;
}

bool Load_Map(const std::string& path, bool enter, TWDirectX* device, TMain_Window_Services* owner,
              int32_t map_number) {
    TMap_Contents contents;
    try {
        // Checked here because Take_Map_Contents dereferences both singletons after the try block.
        if (!Space_Object_List || !Ship_Component_List) throw std::runtime_error("no system in play");
        Read_Map_File(path, device, contents);
    } catch (const std::exception& e) {
        Report_File_Error("Unable to load map", path, e);
        return false;
    }
    // This is outside the try block, since it runs only once the file has read completely.
    Take_Map_Contents(contents, owner);
    // Dynamic generation runs only when entering and a campaign exists.
    if (enter && Campaign) Generate_Dynamic_Objects(device, owner, *Campaign, map_number);
    return true;
}
