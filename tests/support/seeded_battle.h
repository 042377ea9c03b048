#pragma once
// A seeded battle: N ships of two sides in one 10,000 x 10,000 system, each with a torpedo tube
// and a bolt gun, firing at a foe every step. Flying, the fleets start apart and cross to the
// other side; holding, they stand in firing range. Without a map the ships' minds know no system
// and steer every ship to the corner (0, 0); with the system's map they keep their own courses.
// The battle benchmark times it, and a test pins what the seeded runs leave behind.

#include <cstdint>
#include <memory>
#include <string>

#include "support/seeded_runs.h"
#include "foundation/game_singletons.h"
#include "foundation/save_stream.h"
#include "foundation/services/game_options_services.h"
#include "foundation/utilities.h"
#include "platform/sys/random.h"
#include "simulation/ai/ai_mind.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/ships/ship.h"
#include "simulation/ships/ship_component.h"
#include "simulation/ships/ship_component_list.h"

namespace test_support {

struct Battle_Setup {
    int32_t Ships = 0;
    bool Flying = true;  // false: holding in firing range
    bool Mapped = false;  // the ships' minds know the system's size
};

class Seeded_Battle {
public:
    static constexpr int32_t System_Size = 10000;

    explicit Seeded_Battle(const Battle_Setup& setup) {
        Add_Bitmap_Effect(4, "Torpedo", "Torpedo", 8, 4, 4, 4);
        Add_Bitmap_Effect(4, "Bolt", "Bolt", 15, 4, 4, 4);
        Add_Bitmap_Effect(3, "Weapon Explosion", "Pop", 0, 4, 4, 4);
        Add_Bitmap_Effect(3, "Ship Explosion", "Crash", 0, 4, 4, 4);
        Add_Bitmap_Effect(10, "Shield Hit Standard", "Shield Hit 1", 0, 4, 4, 4);
        list_.Init_Grid(nullptr, System_Size, System_Size);
        const int32_t n = setup.Ships;
        const bool moving = setup.Flying;
        for (int32_t i = 0; i < n; ++i) {
            const int side = i % 2;
            auto ship = std::make_unique<Fighting_Ship>();
            if (setup.Mapped) ship->AI_Mind = std::make_unique<TAI_Mind>(System_Size, System_Size);
            ship->AI_Controlled = true;
            ship->Radius = 5;
            ship->Level = 1;
            ship->Energy = 1e9;
            ship->Max_Speed = 0.5;
            for (int32_t facing = 1; facing <= 4; ++facing) ship->Shields[facing] = 1e9;
            const double x = side == 0 ? 3000 + Random_Range(0, 1500) : 5500 + Random_Range(0, 1500);
            ship->Set_Position(moving ? x : (side == 0 ? 4400 : 5600) + Random_Range(0, 100), 1000 + Random_Range(0, 8000), 0);
            if (moving) ship->Set_Destination(side == 0 ? 7000 : 3000, 1000 + Random_Range(0, 8000));
            for (int m = 0; m < 2; ++m) {
                ship->Slot_X.Add(0);
                ship->Slot_Firing_Points.Add(0);
            }
            ship->Inventory->Add_Item(Add_Weapon(table_, 1, "Torpedo"), 1, 1, 0, 1, Location_Kind::Armor);
            ship->Inventory->Add_Item(Add_Weapon(table_, 4, "Bolt"), 2, 1, 0, 1, Location_Kind::Armor);
            list_.Add(std::move(ship));
        }
        // Each ship's target is a ship of the other side.
        for (int32_t i = 1; i <= n; ++i) {
            auto* ship = static_cast<TShip*>(list_.Get_By_Index(i));
            int32_t j = Random_Range(1, n);
            if ((j % 2) == (i % 2)) j = j == n ? j - 1 : j + 1;
            ship->AI_Target_ID = list_.Get_By_Index(j)->ID;
        }
    }
    ~Seeded_Battle() { Free_Bitmap_Effects(); }
    Seeded_Battle(const Seeded_Battle&) = delete;
    Seeded_Battle& operator=(const Seeded_Battle&) = delete;

    TSpace_Object_List& List() { return list_; }

    void Step() {
        list_.Build_Occupancy_Grid();
        list_.Update_All(TSpace_Object::Step_Ms);
        list_.Purge_Removed();
    }

    // The system's saved bytes.
    std::string Saved() const {
        TSave_Writer writer = TSave_Writer::In_Memory();
        Cipher_Begin_Write(writer, 1);
        list_.Save_To_Stream(writer);
        return writer.Bytes();
    }

private:
    class Options : public TGame_Options_Services {
    public:
        void Record_Player_Status(TCharacter_Services&, Object_ID) override {}
    };

    // An AI ship that fires at its AI target every step, as its AI would.
    class Fighting_Ship : public TShip {
    public:
        void Update(int32_t elapsed_ms) override {
            const bool stepping = Step_Accumulator + elapsed_ms >= Step_Ms;
            TShip::Update(elapsed_ms);
            if (stepping) Fire_At_AI_Target();
        }
    };

    static uint16_t Add_Weapon(TShip_Component_List& table, uint8_t kind, const std::string& effect) {
        TShip_Component c;
        c.Weapon_Type = kind;
        c.Max_Range = 1500;
        c.Damage_Point_Blank = 50;
        c.Damage_Dec_Per_10 = 0.1;
        c.Damage_Type = 1;
        c.Reload_Ms = kind == 1 ? 2000 : 600;
        c.Structure = 10;
        c.Weapon_Structure = 20;
        c.Display_Effect_Name = effect;
        c.Target_Flags[Space_Object_Type::Ship] = true;
        return table.Add(c);
    }

    platform::Random_Source source_{42};
    platform::Scoped_Random scoped_{source_};
    Options options_;
    Scoped_Singleton<TGame_Options_Services> options_guard_{Game_Options, &options_};
    TShip_Component_List table_;
    Scoped_Singleton<TShip_Component_List> table_guard_{Ship_Component_List, &table_};
    TSpace_Object_List list_;
    Scoped_Singleton<TSpace_Object_List> list_guard_{Space_Object_List, &list_};
};

}  // namespace test_support
