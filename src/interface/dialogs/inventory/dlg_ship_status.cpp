/*
 * Shows the captain and the player ship on one page and spends command points on seven attributes.
 * The constructor fixes the ship by ID, caches the rank text and builds Close and one plus button
 * per attribute, each bound to its own index. A plus click spends a point, raises the attribute
 * mapped through Status_Attributes and refreshes which plus buttons show. Draw_2D looks up the
 * ship and the character on every frame, so a missing ship or character leaves its fields blank.
 * Closing sets f_result to 1 and marks the dialog for removal.
 */
#include "interface/dialogs/inventory/dlg_ship_status.h"

#include <cmath>

#include "campaign/character/character.h"
#include "campaign/game_objects.h"
#include "foundation/game_singletons.h"
#include "foundation/path_settings.h"
#include "interface/dialogs/inventory/inventory_ui.h"
#include "interface/dialogs/inventory/text_line.h"
#include "simulation/ships/ship.h"
#include "simulation/ships/ship_lookup.h"

namespace {

// The attributes in plus-button order.
constexpr TCharacter_Statistic Status_Attributes[TDC_Dlg_Ship_Status::Attribute_Count] = {
    TCharacter_Statistic::Attack_Rating,      TCharacter_Statistic::Defense_Rating,
    TCharacter_Statistic::Negotiation,        TCharacter_Statistic::Hull_Regeneration,
    TCharacter_Statistic::Armor_Regeneration, TCharacter_Statistic::Shields_Regeneration,
    TCharacter_Statistic::Energy_Regeneration,
};

// The ship's resistances in the order of the page: shield piercing, armour piercing, energy
// absorption, crew toxins, psychic attack, speed reduction.
constexpr int32_t Status_Resistance_Rows[6] = {1, 2, 4, 3, 5, 6};

// K is 1-based. The current statistic is compared with the maximum stored at the statistic's enum
// value in Maxima.
bool Status_At_Maximum(const TCharacter& character, int32_t k) {
    return character.Statistic(Status_Attributes[k - 1]) >= character.Maxima[size_t(Status_Attributes[k - 1])];
}

}  // namespace

TDC_Dlg_Ship_Status::TDC_Dlg_Ship_Status(TWDirectX* directx, TFrm_Main* owner)
    : TGame_Dialog(directx, owner, 700, 594) {
    // Only the ID is kept. Ship() looks it up each time, so a ship that has gone draws nothing
    // rather than being dereferenced.
    f_ship_id = Player_Ship_ID;
    if (const TCharacter* character = Current_Character()) f_rank_text = character->Rank_Text();
    Load_Background(Setting_Path(&TPath_Settings::Get_Dlg_Stats_Bmp), "Dlg_Stats");
    f_close_button = Make_Text_Button(1, "Close", [this](const std::string& name) { Close_Click(name); });
    for (int32_t k = 1; k <= Attribute_Count; ++k)
        f_plus_buttons[size_t(k - 1)] = Make_Button(3, 7, [this, k](const std::string&) { Plus_Click(k); });
    // Sets visibility before the first draw.
    Update_Plus_Buttons();
}

TShip* TDC_Dlg_Ship_Status::Ship() const { return Find_Ship(f_ship_id); }

void TDC_Dlg_Ship_Status::Close_Click(const std::string&) {
    f_result = 1;
    Set_Kill_Object(true);
}

void TDC_Dlg_Ship_Status::Plus_Click(int32_t k) {
    // Out-of-range indices change nothing.
    if (k < 1 || k > Attribute_Count) return;
    if (TCharacter* character = Current_Character()) {
        // Points are not checked here. The button can only be clicked while Update_Plus_Buttons
        // shows it, which needs at least one command point.
        character->Use_Command_Point();
        character->Raise(Status_Attributes[k - 1]);
    }
    // Spending the last point, or reaching an attribute's maximum, hides the affected buttons now.
    Update_Plus_Buttons();
}

void TDC_Dlg_Ship_Status::Update_Plus_Buttons() {
    const TCharacter* character = Current_Character();
    // With no character, points is false. The && then stops Status_At_Maximum from reading through
    // a null pointer, and all buttons hide.
    const bool points = character && character->Command_Points >= 1;
    for (int32_t k = 1; k <= Attribute_Count; ++k)
        Plus_Button(k).Set_Visible(points && !Status_At_Maximum(*character, k));
}

bool TDC_Dlg_Ship_Status::On_KeyDown(uint16_t& key, TShift_State shift) {
    // Any other key is left to other handlers by returning false.
    if (key != Key_Escape && !Key_Is_Bound_To(key, shift, inventory_ui::Display_Ship_Status_Command)) return false;
    Close_Click("Button 1");
    return true;
}

void TDC_Dlg_Ship_Status::Reposition_Controls() {
    f_close_button->Set_Position("Button 1", f_left + 522, f_top + 485);
    for (int32_t k = 1; k <= Attribute_Count; ++k)
        Plus_Button(k).Set_Position("Plus Button " + std::to_string(k), f_left + 253, f_top + 246 + 31 * (k - 1));
}

void TDC_Dlg_Ship_Status::Draw_2D() {
    TGame_Dialog::Draw_2D();
    if (!Canvas()) return;
    TCanvas& canvas = *Canvas();
    const int32_t x = f_left, y = f_top;
    const TShip* ship = Ship();
    const TCharacter* character = Current_Character();
    if (ship) inventory_ui::Text_Right(canvas, x + 370, y + 87, 1, ship->Ship_Name);
    if (character) {
        inventory_ui::Text_Right(canvas, x + 370, y + 118, 1, character->Name);
        inventory_ui::Text_Right(canvas, x + 370, y + 149, 6, f_rank_text);
        inventory_ui::Text_Right(canvas, x + 370, y + 170, 6, TText_Line().Thousands(character->Experience).View());
        inventory_ui::Text_Right(canvas, x + 370, y + 191, 6, TText_Line().Thousands(character->Experience_For_Next_Level()).View());
        for (int32_t k = 1; k <= Attribute_Count; ++k)
            inventory_ui::Text_Right(canvas, x + 370, y + 255 + 31 * (k - 1), 6,
                          TText_Line().Fixed(character->Statistic(Status_Attributes[k - 1]), 3).View());
    }
    if (ship) {
        double armor = 0, shields = 0;
        int64_t armor_max = 0, shields_max = 0;
        // Armour and shields are summed over indices 1..4 into one current and one maximum total
        // each.
        for (int32_t f = 1; f <= 4; ++f) {
            armor += ship->Get_Armor(f);
            armor_max += ship->Get_Armor_Max(f);
            shields += ship->Get_Shield(f);
            shields_max += ship->Get_Shield_Max(f);
        }
        // The rows are hull, armour, shields, energy and crew. The current value is truncated
        // toward zero, so 123.9 shows as 123 against its maximum.
        const double values[5][2] = {{ship->Hull, double(ship->Hull_Max)},
                                     {armor, double(armor_max)},
                                     {shields, double(shields_max)},
                                     {ship->Energy, double(ship->Energy_Max)},
                                     {ship->Crew, double(ship->Crew_Max)}};
        const double rates[5] = {ship->Hull_Regeneration, ship->Armor_Regeneration, ship->Shield_Regeneration,
                                 ship->Energy_Regeneration, ship->Crew_Regeneration};
        for (int32_t row = 0; row < 5; ++row) {
            const int32_t line_y = y + 107 + 21 * row;
            inventory_ui::Text_Right(canvas, x + 561, line_y, 6,
                          TText_Line::Of(int64_t(std::trunc(values[row][0])), int64_t(values[row][1])).View());
            inventory_ui::Text_Right(canvas, x + 647, line_y, 6, TText_Line().Fixed(rates[row], 3).View());
        }
        // Movement values are scaled by 1000 and shown without decimals, so 0.25 shows as 250.
        const double movement[3] = {ship->Max_Speed, ship->Turn_Rate, ship->Acceleration};
        for (int32_t row = 0; row < 3; ++row)
            inventory_ui::Text_Right(canvas, x + 647, y + 249 + 21 * row, 6, TText_Line().Fixed(movement[row] * 1000.0, 0).View());
        // Status_Resistance_Rows maps each page row to a Resistances index. For example, row 2
        // reads index 4 and row 3 reads index 3.
        for (int32_t row = 0; row < 6; ++row)
            inventory_ui::Text_Right(canvas, x + 647, y + 340 + 21 * row, 6,
                          TText_Line().Int(ship->Resistances[Status_Resistance_Rows[row]]).View());
    }
    // The line shows only while points remain. Its height is subtracted so that its bottom sits at
    // f_top + 506.
    if (character && character->Command_Points > 0) {
        const TText_Line line = TText_Line().Int(character->Command_Points) << " command points remaining";
        Set_Font_Type(canvas, 6);
        Write_Centred(canvas, 6, x + 169, y + 506 - Text_Height(canvas, line.View()), line.View());
    }
}
