/*
 * Save_Character writes the path, version, character, player ship and the ship's inventory records
 * into one save file. Load_Character reads all of it into locals inside the try block, so a failed
 * read changes no game state. Only after a full read does it replace the current character, add
 * the read components to the component table, remap the ship's inventory from old component IDs to
 * the new ones, and add the ship to the object list as the player's ship.
 */
#include "campaign/saves/exported_character.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <vector>

#include "campaign/character/character.h"
#include "campaign/game_objects.h"
#include "campaign/saves/save_files.h"
#include "campaign/saves/save_messages.h"
#include "campaign/saves/save_paths.h"
#include "foundation/error_reporting.h"
#include "foundation/game_singletons.h"
#include "foundation/program_strings.h"
#include "foundation/save_refusal.h"
#include "foundation/save_stream.h"
#include "foundation/services/display_services.h"
#include "foundation/services/game_options_services.h"
#include "foundation/typed_lists.h"
#include "platform/sys/safe_files.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/ships/ship.h"
#include "simulation/ships/ship_component_list.h"

bool Save_Character(const std::string& path) {
    const TShip* ship = Find_Player_Ship();
    // With no player ship, nothing is written, not even the folder.
    if (!ship) {
        Show_Message_Box("Error", "Unable to locate player ship.");
        return false;
    }
    try {
        const TCharacter* character = Current_Character();
        if (!character) throw std::runtime_error("no character");
        platform::Create_Folder(Folder_Of(path));
        Write_Save_File(path, [&](TSave_Writer& writer) {
            // The loader reads this path back and discards it.
            Io_Write_String(writer, path);
            Io_Write_String(writer, Save_Version_Current);
            character->Save(writer);
            // A value no save holds is named with its object, as a slot save names it.
            Write_Record_Named("object", ship->ID, ship->Name, [&] { ship->Save_To_Stream(writer); });
            // The count is written even for an empty inventory, so that the reader always finds it.
            const TInventory_List& inventory = *ship->Inventory;
            Io_Write_Word(writer, inventory.Count());
            for (int32_t i = 1; i <= inventory.Count(); ++i) {
                const TShip_Component* component = inventory.Get_Component(i);
                // Each inventory slot writes a flag first, so a slot whose component is gone is
                // stored as a single false.
                Io_Write_Boolean(writer, component != nullptr);
                if (component)
                    Write_Record_Named("component", component->ID, component->Name, [&] { component->Write(writer); });
            }
        });
        return true;
    } catch (const std::exception& e) {
        Report_File_Error("Unable to save Character", path, e);
        return false;
    }
}

bool Load_Character(const std::string& path, TWDirectX* device, TMain_Window_Services* owner) {
    TCharacter character;
    auto ship = std::make_unique<TShip>();
    std::vector<TShip_Component> components;
    TWordList old_ids, new_ids;  // new_ids: the components' places in Components until they are added
    try {
        // All three singletons must exist, because the apply step after the try block uses them
        // without checking.
        if (!Current_Character() || !Space_Object_List || !Ship_Component_List) throw std::runtime_error("no game");
        TSave_Reader reader = Open_Save_File(path);
        Io_Read_String(reader);  // the path it was written to
        Save_File_Version = Io_Read_String(reader);
        character.Load(reader);
        ship->Load_From_Stream(reader);
        // A file whose ship had no inventory may end here.
        const uint16_t records = reader.At_End() ? 0 : Io_Read_Count(reader);
        for (int32_t i = 1; i <= records; ++i) {
            if (Io_Read_Boolean(reader)) {
                // Components are kept by value, and new_ids records their 1-based place. For
                // example, the third component read gets 3 and is later found at components[2].
                TShip_Component& component = components.emplace_back();
                component.Read(reader);
                old_ids.Add(component.ID);
                new_ids.Add(static_cast<uint16_t>(components.size()));
            } else if (i <= ship->Inventory->Count()) {
                // Its component was gone: the record names none rather than a stranger's.
                old_ids.Add(ship->Inventory->Get_Component_ID(i));
                new_ids.Add(0);
            }
        }
    } catch (const std::exception& e) {
        Report_File_Error("Unable to load Character", path, e);
        return false;
    }

    *Current_Character() = character;
    // The device and owner are set before Load_Mesh, which runs with them in place.
    ship->Set_DirectX(device);
    ship->Set_Owner(owner);
    ship->Load_Mesh(ship->Get_XFile_Name(), ship->Get_Texture_Name(), ship->Get_Transparent_Texture_Name(), true);
    // Each nonzero place is replaced by the ID that Ship_Component_List->Add returns. Zeros stay
    // 0, so those slots map to no component.
    for (int32_t k = 1; k <= new_ids.Count(); ++k)
        if (new_ids[k] != 0) new_ids.Put(k, Ship_Component_List->Add(components[new_ids[k] - 1u]));
    // The remap pairs each old ID with the new ID at the same index. It is skipped when the file
    // held no inventory records.
    if (old_ids.Count() > 0) ship->Inventory->Remap_Components(old_ids, new_ids);
    ship->Captain_Name = character.Name;
    // The ship is moved into the list, and the ID the list assigns becomes Player_Ship_ID.
    const Object_ID id = Space_Object_List->Add(std::move(ship));
    Player_Ship_ID = id;
    // Camera setup happens only when a display object exists.
    if (Display_Object) {
        Display_Object->Set_Camera_Target(id);
        Display_Object->Set_Camera_Follow(true);
    }
    if (Game_Options && Character) Game_Options->Record_Player_Status(*Character, id);
    return true;
}
