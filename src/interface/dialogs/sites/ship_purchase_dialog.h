#pragma once
// TDC_Dlg_Ship_Purchase, "Dlg Ship Purchase": the ship dealer of a site. It lists the ship classes
// offered on this visit (rolled once per visit and kept in Ship_Purchase_Info), shows the chosen
// class's portrait, slot layout and weapon arcs, price and statistics, the player's credits and
// the trade-in value of the current ship. "Purchase" replaces the player's ship on the next
// frame: the old ship's value is credited, the price charged, and every component of the old ship
// goes into the new ship's hold.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/game_types.h"
#include "foundation/typed_lists.h"
#include "interface/dialogs/sites/site_kit.h"
#include "interface/widgets/list_control.h"

class TCampaign;
class TClass_Starting_Player_Ship;
class TShip;
class TShip_Purchase_Info;
class TMain_Window_Services;

// How buying a ship ended.
enum class TShip_Exchange : uint8_t {
    Done,            // the player flies the new ship
    Errors,          // the new ship could not be made: the errors say why
    Hold_Too_Small,  // the new ship's hold cannot take every component of the old one
};

// Replaces the player's ship by a new ship of the class, as the purchase does. Nothing changes
// unless it is Done: a new ship already made is taken out again.
TShip_Exchange Exchange_Player_Ship(TCampaign& campaign, const TClass_Starting_Player_Ship& ship_class,
                                    TDisplay_Class::TWDirectX* device, TMain_Window_Services* owner,
                                    std::vector<std::string>& errors);

class TDC_Dlg_Ship_Purchase final : public TGame_Dialog {
public:
    // From this many offers on, the list shows its scroll buttons.
    static constexpr int32_t Scroll_Rows = 17;

    // Switches the scene off; loads the player's purchase ship classes and slot layouts.
    TDC_Dlg_Ship_Purchase(TWDirectX* directx, TFrm_Main* owner);
    ~TDC_Dlg_Ship_Purchase() override;

    void Child_Closed(const std::string& name) override;
    bool On_KeyDown(uint16_t& key, TShift_State shift) override;
    void Draw_2D() override;
    // Carries out a purchase confirmed in an earlier frame.
    void On_Timer() override;
    void Reposition_Controls() override;

    // Fires "Player Enters Site Center"; the offers of this visit (rolled anew for another visit).
    void Setup(const TPlanet_Area& area);
    // The class of the selected row: its portrait and slot layout.
    void Show_Selected_Class();
    void Toggle_Click();
    void Purchase_Click();

    // The class chosen; none until one is.
    const TClass_Starting_Player_Ship* Selected_Class() const;
    const TWordList& Offers() const;

    TDC_List& Class_List() { return *f_class_list; }
    TDC_Text_Button& Button(int32_t n) { return n == 1 ? *f_close : *f_purchase; }  // 1 Close, 2 Purchase
    TDC_Button_Toggle& Toggle(int32_t n) { return n == 1 ? *f_slots_toggle : *f_arcs_toggle; }
    TDisplay_Class* Message_Box() const { return f_message_box.get(); }

    sites::TPortrait f_portrait;
    sites::TSite_Visit f_visit;
    int32_t f_selected_class = 0;  // in Starting_Player_Ship_Classes, 0 = none
    int32_t f_layout = 0;          // in Comp_Config_Classes, 0 = none
    bool f_purchase_pending = false;
    // The selected class's values as drawn, made when it is selected.
    std::vector<std::string> f_class_texts;

private:
    TShip_Purchase_Info& Info();
    void Draw_Layout(TCanvas& canvas, int32_t l, int32_t t);
    void Draw_Class(TCanvas& canvas, int32_t l, int32_t t);

    std::unique_ptr<TDC_Text_Button> f_close, f_purchase;
    std::unique_ptr<TDC_Button_Toggle> f_slots_toggle, f_arcs_toggle;
    std::unique_ptr<TDC_List> f_class_list;
    TDialog_Ptr f_message_box;
    // The offers when the game has no Ship_Purchase_Info.
    std::unique_ptr<TShip_Purchase_Info> f_own_info;
};
