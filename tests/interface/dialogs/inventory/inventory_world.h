#pragma once
// The inventory screens' world: a running game in a temporary program folder with the component
// classes and stores of tests/fixtures/inventory, the store record, a captain with credits and the
// player's ship with three mounts:
//   1 "armor"          armour section, facing 1, box kind 1, label "AR", at (10, 10)
//   2 "weapon (light)" hull section, facing 1, firing point 1, box kind 2, label "WL", at (60, 10)
//   3 "engine"         hull section, box kind 3, label "EN", at (110, 10)
// then its 108 cargo positions (slots 4..111). The current system "Alpha" prices "Ore" at 150.
// Header only: the GL tests use it too.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "campaign/saves/program_world.h"
#include "gamedata/comp_class.h"
#include "gamedata/comp_class_instance.h"
#include "interface/dialogs/inventory/inventory_layout.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/stellar/planet.h"
#include "support/temp_folder.h"
#include "campaign/store_stock.h"
#include "interface/dialogs/inventory/component_hand.h"
#include "interface/dialogs/inventory/dlg_inventory.h"
#include "platform/sys/clock.h"
#include "simulation/ships/ship.h"
#include "simulation/ships/ship_component.h"

namespace inventory_test {

inline constexpr int32_t Armor_Mount = 1, Weapon_Mount = 2, Engine_Mount = 3, First_Cargo = 4;

class Inventory_World : public save_test::Program_World {
public:
    Inventory_World();
    ~Inventory_World();

    // A component of a fixture class at Level, in the component table; its ID.
    uint16_t Make(const std::string& class_name, uint16_t level = 1);
    TShip_Component& Get(uint16_t id) const { return *components.Get(id); }
    // The component in a slot of the player's ship; none when empty.
    TShip_Component* In_Slot(int32_t slot) const;
    // Puts a component into a slot of the player's ship as fitting does.
    void Put(uint16_t id, int32_t slot);
    // Fills every cargo position with ore.
    void Fill_Hold();

    // The screen as the root opens it, placed at 0, 0 and shown; a planet for modes 1 and 4.
    std::unique_ptr<TDC_Dlg_Inventory> Open(int32_t mode, bool at_space_dock);
    // The device the screens draw on (none: they draw nothing).
    engine::device::TWDirectX* directx = nullptr;
    // The store ("Yard" unless named) or storage (Parameter: the fee) at the planet "Tessa".
    std::unique_ptr<TDC_Dlg_Inventory> Open_Store(const std::string& store = "Yard");
    std::unique_ptr<TDC_Dlg_Inventory> Open_Storage(const std::string& fee = "");

    // Mouse presses on the screen (shift holds the button pressed).
    static void Left(TDisplay_Class& d, int32_t x, int32_t y);
    static void Right(TDisplay_Class& d, int32_t x, int32_t y);
    // Presses on a slot's box, a store shelf cell of the selected category, a side cell.
    void Left_Slot(TDC_Dlg_Inventory& d, int32_t slot) const;
    void Right_Slot(TDC_Dlg_Inventory& d, int32_t slot) const;
    static void Left_Shelf(TDC_Dlg_Inventory& d, int32_t cell);
    static void Right_Shelf(TDC_Dlg_Inventory& d, int32_t cell);
    static void Left_Side(TDC_Dlg_Inventory& d, int32_t cell);

    TStore_Info store;
    platform::Test_Clock clock{1000};
    Object_ID planet_id = 0;

private:
    Scoped_Singleton<TStore_Info> store_guard_{Store_Info, &store};
    platform::Scoped_Clock clock_guard_{clock};
};

namespace inv_layout = inventory_layout;

inline Inventory_World::Inventory_World() {
    paths.Set_Campaign_Directory("Inv");
    Make_Campaign_Folder("Inv");
    for (const char* file : {"Components.txt", "Stores.txt"})
        std::filesystem::copy_file(test_support::Fixture_Path("inventory") / file, Real("Campaigns/Inv") / file);
    live.Components_Filename = "Components.txt";
    live.Stores_Filename = "Stores.txt";
    live.Add_Map().Map_Name = "Alpha";
    live.Set_Current_Location(1, "Alpha", "Alpha System", 0, 0, 0);
    live.Add_Commodity_Price("Alpha", "Ore", "Ore", 150, 900);
    captain.Credits = 10000;
    captain.Level = 1;
    DisplayInv_Empty_Hand();  // the one hand of the program, free at the start of each test

    auto planet = std::make_unique<TPlanet>();
    planet->Set_Displayed_Name("Tessa");
    const TPlanet& p = *planet;
    planet_id = list.Add(std::move(planet));
    // Building the system records its planets in the campaign.
    live.Add_Map_Planet(1, planet_id, p.Get_Class_ID(), p.Displayed_Name, p.Name, p.Position, p.Get_Radius());

    auto ship = std::make_unique<TShip>();
    const struct {
        uint16_t x, y;
        const char* type;
        uint8_t section, facing, box;
        uint16_t firing_point;
        const char* label;
    } mounts[] = {{10, 10, "armor", 1, 1, 1, 0, "AR"},
                  {60, 10, "weapon (light)", 2, 1, 2, 1, "WL"},
                  {110, 10, "engine", 2, 0, 3, 0, "EN"}};
    for (const auto& m : mounts) {
        ship->Slot_X.Add(m.x);
        ship->Slot_Y.Add(m.y);
        ship->Slot_Allowed_Types.push_back(m.type);
        ship->Slot_Group_Names.push_back(m.type);
        ship->Slot_Abbreviations.push_back(m.label);
        ship->Slot_Sections.Add(m.section);
        ship->Slot_Facings.Add(m.facing);
        ship->Slot_Box_Colors.Add(m.box);
        ship->Slot_Firing_Points.Add(m.firing_point);
    }
    ship->Add_Firing_Point({0, 0, 0}, 2700, 900);
    ship->Ship_Name = "Wayfarer";
    ship->Base_Hull_Tonnage = 100;
    ship->Base_Cargo_Hold_Tonnage = 50;
    ship->Portrait_Bitmap = "ShipPortraitProfile_Terran_Cruiser.bmp";
    ship->Recalculate_Statistics();
    Player_Ship_ID = list.Add(std::move(ship));
}

inline Inventory_World::~Inventory_World() {
    DisplayInv_Empty_Hand();
    Free_Comp_Classes();
}

inline uint16_t Inventory_World::Make(const std::string& class_name, uint16_t level) {
    std::vector<std::string> errors;
    EXPECT_TRUE(Ensure_Comp_Classes(Campaign_File_Path(live.Components_Filename), &errors, 1.0))
        << (errors.empty() ? std::string() : errors.front());
    const TComp_Class* comp_class = Comp_Class_List->Find_Comp_Class(class_name);
    EXPECT_NE(comp_class, nullptr) << class_name;
    TShip_Component c;
    if (comp_class) Init_Component_From_Class(c, *comp_class, level, level);
    return components.Add(c);
}

inline TShip_Component* Inventory_World::In_Slot(int32_t slot) const {
    return Ship().Inventory->Component_In_Slot(slot);
}

inline void Inventory_World::Put(uint16_t id, int32_t slot) {
    TShip& ship = Ship();
    uint8_t facing = 0, location = 0;
    if (slot <= ship.Mount_Count()) ship.Get_Mount_Placement(slot, facing, location);
    ship.Inventory->Add_Item(id, uint16_t(slot), 0, 0, facing, location);
    ship.Recalculate_Statistics();
}

inline void Inventory_World::Fill_Hold() {
    TShip_Component ore;
    ore.Class_Name = ore.Name = "Ore";
    while (Ship().Add_Cargo_Item(components.Add(ore))) {
    }
}

inline std::unique_ptr<TDC_Dlg_Inventory> Inventory_World::Open(int32_t mode, bool at_space_dock) {
    auto d = std::make_unique<TDC_Dlg_Inventory>(directx, nullptr, at_space_dock);
    d->Set_Mode(mode);
    d->Set_Position("Dlg Inventory", 0, 0, true);
    d->Set_Visible(true);
    return d;
}

inline std::unique_ptr<TDC_Dlg_Inventory> Inventory_World::Open_Store(const std::string& name) {
    auto d = Open(TDC_Dlg_Inventory::Mode_Store, true);
    d->Load_Store(planet_id, "Space Yard", name, 2);
    return d;
}

inline std::unique_ptr<TDC_Dlg_Inventory> Inventory_World::Open_Storage(const std::string& fee) {
    auto d = Open(TDC_Dlg_Inventory::Mode_Storage, true);
    d->Load_Store(planet_id, "Storage", fee, 5);
    return d;
}

inline void Inventory_World::Left(TDisplay_Class& d, int32_t x, int32_t y) {
    d.MouseDown(TMouse_Button::mbLeft, platform::forms::ssLeft, x, y);
}

inline void Inventory_World::Right(TDisplay_Class& d, int32_t x, int32_t y) {
    d.MouseDown(TMouse_Button::mbRight, platform::forms::ssRight, x, y);
}

// A point inside the box of a slot of the ship, turning the screen to the slot's cargo page.
inline void Inventory_Slot_Point(TDC_Dlg_Inventory& d, const TShip& ship, int32_t slot, int32_t& x, int32_t& y) {
    const int32_t mounts = ship.Mount_Count();
    if (slot <= mounts) {
        const inv_layout::TMount m = inv_layout::Mount_Of(ship, slot);
        x = m.X + 5, y = m.Y + 5;
        return;
    }
    const int32_t index = slot - mounts - 1;
    d.f_cargo_page = index / inv_layout::Cargo_Cells_Per_Page + 1;
    const int32_t cell = index % inv_layout::Cargo_Cells_Per_Page;
    x = inv_layout::Cargo_Cell_X(cell % inv_layout::Cargo_Columns) + 5;
    y = inv_layout::Cargo_Cell_Y(cell / inv_layout::Cargo_Columns) + 5;
}

inline void Inventory_World::Left_Slot(TDC_Dlg_Inventory& d, int32_t slot) const {
    int32_t x = 0, y = 0;
    Inventory_Slot_Point(d, Ship(), slot, x, y);
    Left(d, x, y);
}

inline void Inventory_World::Right_Slot(TDC_Dlg_Inventory& d, int32_t slot) const {
    int32_t x = 0, y = 0;
    Inventory_Slot_Point(d, Ship(), slot, x, y);
    Right(d, x, y);
}

inline void Inventory_World::Left_Shelf(TDC_Dlg_Inventory& d, int32_t cell) {
    Left(d, inv_layout::Panel_Cell_X(cell) + 5, inv_layout::Shelf_Cell_Y(cell) + 5);
}

inline void Inventory_World::Right_Shelf(TDC_Dlg_Inventory& d, int32_t cell) {
    Right(d, inv_layout::Panel_Cell_X(cell) + 5, inv_layout::Shelf_Cell_Y(cell) + 5);
}

inline void Inventory_World::Left_Side(TDC_Dlg_Inventory& d, int32_t cell) {
    Left(d, inv_layout::Panel_Cell_X(cell) + 5, inv_layout::Side_Cell_Y(cell) + 5);
}

}  // namespace inventory_test
