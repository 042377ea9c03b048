#pragma once
// Shared set-up of the component, inventory and ship tests: a component table, game options at
// x1 and a captain, all installed as the game's singletons; components built by hand.

#include <string>

#include "foundation/game_singletons.h"
#include "foundation/program_strings.h"
#include "foundation/save_stream.h"
#include "gamedata/effect_list.h"
#include "simulation/ships/ship_component.h"
#include "simulation/ships/ship_component_list.h"
#include "support/fakes/fake_character.h"
#include "support/fakes/fake_game_options.h"

namespace ship_test {

inline TShip_Component Make_Component(const std::string& class_name, uint16_t structure, uint16_t tonnage = 10) {
    TShip_Component c;
    c.Class_Name = class_name;
    c.Name = class_name;
    c.Structure = structure;
    c.Tonnage = tonnage;
    c.Level = 1;
    return c;
}

inline TShip_Component With_Effect(TShip_Component c, uint8_t type, double amount) {
    c.Effects.Add({type, amount, 0.0});
    return c;
}

inline TShip_Component Make_Weapon(int32_t reload_ms, int32_t energy) {
    TShip_Component c = Make_Component("Laser", 20);
    c.Weapon_Type = 4;
    c.Reload_Ms = reload_ms;
    c.Energy = energy;
    c.Max_Range = 150;
    c.Damage_Point_Blank = 10;
    return c;
}

// The singletons a ship needs, and the file version of the reader.
class World {
public:
    World() { Save_File_Version = std::string(Save_Version_Current); }
    ~World() { Save_File_Version = saved_version_; }

    TShip_Component_List Table;
    test_fakes::Fake_Game_Options Options;  // time rate x1
    test_fakes::Fake_Character Captain;

private:
    std::string saved_version_ = Save_File_Version;
    Scoped_Singleton<TShip_Component_List> table_guard_{Ship_Component_List, &Table};
    Scoped_Singleton<TGame_Options_Services> options_guard_{Game_Options, &Options};
    Scoped_Singleton<TCharacter_Services> captain_guard_{Character, &Captain};
};

inline TSave_Writer Begin_Write() {
    TSave_Writer w = TSave_Writer::In_Memory();
    Cipher_Begin_Write(w, 3);
    return w;
}

inline TSave_Reader Begin_Read(const TSave_Writer& w) {
    TSave_Reader r = TSave_Reader::From_Bytes(w.Bytes());
    Cipher_Begin_Read(r);
    return r;
}

}  // namespace ship_test
