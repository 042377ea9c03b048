/*
 * The ship dealer dialog. Setup records the visit and, only for a new visit, rolls which starting
 * ship classes the centre offers, then fills the list from those offers. Selecting a row loads
 * that class's portrait, slot layout and display texts, and Draw_2D draws from them each frame.
 * Purchase asks for confirmation; an OK only sets f_purchase_pending, and the next On_Timer call
 * runs Exchange_Player_Ship. Offers live in the game's Ship_Purchase_Info when there is one,
 * otherwise in a copy owned by the dialog. Purchase does nothing while a message box is open.
 */
#include "interface/dialogs/sites/ship_purchase_dialog.h"

#include "campaign/campaign.h"
#include "campaign/game_objects.h"
#include "campaign/store_stock.h"
#include "engine/render/display_object.h"
#include "engine/render/fonts.h"
#include "engine/shell/frm_main.h"
#include "foundation/error_reporting.h"
#include "foundation/game_singletons.h"
#include "foundation/path_settings.h"
#include "foundation/utilities.h"
#include "gamedata/comp_config_class.h"
#include "gamedata/ship_class.h"
#include "interface/widgets/widget_display.h"
#include "platform/sys/text.h"
#include "simulation/objects/space_object_list.h"
#include "simulation/ships/ship.h"

namespace {

// Child_Closed compares the closed child's name with this one, so only this box can turn an OK
// into a purchase.
constexpr const char* Purchase_Question_Name = "Purchase Question";
// Where the selected class's texts go: name, price, speed, turn rate, acceleration, crew, tonnage.
constexpr struct {
    int32_t x, y;
} Class_Text_Places[] = {{820, 94}, {820, 128}, {932, 161}, {932, 175}, {932, 189}, {932, 204}, {820, 242}};
// Used for both the "not enough credits" and the "hold too small" notices, so closing either one
// only clears f_message_box.
constexpr const char* Purchase_Message_Name = "General Message";

// The last layout of that name (any case); 0 when none.
int32_t Layout_Named(const std::string& name) {
    // Indexes are 1-based and later matches overwrite earlier ones, so when layouts 3 and 7 share
    // the name, 7 is returned.
    int32_t found = 0;
    for (int32_t i = 1; i <= Comp_Config_Classes.Count(); ++i)
        if (const TComp_Config_Class* c = Comp_Config_Classes.Get(i); c && platform::Same_Text(c->Layout_Name, name))
            found = i;
    return found;
}

// The trade-in value of the player's ship; 0 without one.
int32_t Trade_In_Value() {
    // Counted toward the price in Purchase_Click and drawn under the price by Draw_Class.
    const TShip* ship = Find_Player_Ship();
    return ship ? ship->Sell_Value : 0;
}


}  // namespace

TDC_Dlg_Ship_Purchase::TDC_Dlg_Ship_Purchase(TWDirectX* directx, TFrm_Main* owner)
    : TGame_Dialog(directx, owner, 1024, 768) {
    // Paired with Resume_Scene_Drawing in the destructor, which also runs only when there is an
    // owner.
    if (owner) owner->Suspend_Scene_Drawing();
    Load_Background(Setting_Path(&TPath_Settings::Get_Dlg_ShipPurchase_Bmp), "Dlg Ship Purchase");
    f_close = Make_Text_Button(sites::Sheet_Metal, "Close", [this](const std::string&) { Set_Kill_Object(true); });
    f_purchase = Make_Text_Button(sites::Sheet_Metal, "Purchase", [this](const std::string&) { Purchase_Click(); });
    f_class_list = std::make_unique<TDC_List>(directx, owner);
    f_class_list->Set_Font_Type(6);
    f_class_list->Set_Row_Height(12);
    f_class_list->f_text_offset_y = 4;  // each class name inside the 12-pixel row that picks it
    f_class_list->OnSelect = [this](const std::string&, int32_t) { Show_Selected_Class(); };
    f_class_list->Set_Scroll_Buttons_Visible(false);
    f_class_list = Adopt(std::move(f_class_list));
    f_slots_toggle = Make_Toggle(false, [this](const std::string&) { Toggle_Click(); });
    f_arcs_toggle = Make_Toggle(false, [this](const std::string&) { Toggle_Click(); });
    // Both toggles start off, so this call leaves the arcs toggle off and disabled.
    Toggle_Click();  // the arcs need the layout shown
    if (const TCampaign* campaign = Current_Campaign()) {
        Load_Starting_Player_Ships(Campaign_File_Path(campaign->Purchase_Ships_Player_Filename));
        Load_Comp_Configs(Campaign_File_Path(campaign->Comp_Config_Slots_Player_Filename));
    }
}

TDC_Dlg_Ship_Purchase::~TDC_Dlg_Ship_Purchase() {
    f_message_box.reset();
    if (f_owner) f_owner->Resume_Scene_Drawing();
}

TShip_Purchase_Info& TDC_Dlg_Ship_Purchase::Info() {
    // The game's shared record takes precedence; the dialog's own record is created on first use
    // and kept for the dialog's lifetime.
    if (Ship_Purchase_Info) return *Ship_Purchase_Info;
    if (!f_own_info) f_own_info = std::make_unique<TShip_Purchase_Info>();
    return *f_own_info;
}

const TWordList& TDC_Dlg_Ship_Purchase::Offers() const {
    // The cast is needed because Info may create f_own_info on first use.
    return const_cast<TDC_Dlg_Ship_Purchase*>(this)->Info().Offered_Ships;
}

void TDC_Dlg_Ship_Purchase::Setup(const TPlanet_Area& area) {
    f_visit.Enter(area);
    const TCampaign* campaign = Current_Campaign();
    const std::string system = campaign ? campaign->Current_Map_Name : std::string();

    TShip_Purchase_Info& info = Info();
    const TStore_Visit visit{area.Section_Name, area.Area_Code, area.Centre_ID, system, f_visit.Planet_Name};
    // Offers are rolled again only when the visit differs; reopening the dealer with the same
    // section, area, centre, system and planet shows the same ships.
    if (!(info.Visit == visit)) {
        info.Visit = visit;
        info.Offered_Ships.Clear();
        // The limit of 65535 exists because class indexes are stored as uint16_t in the word list.
        for (int32_t i = 1; i <= Starting_Player_Ship_Classes.Count() && i <= 65535; ++i) {
            const TClass_Starting_Player_Ship* c = Starting_Player_Ship_Classes.Get(i);
            if (!c) continue;
            // Each Seller_IDs entry naming this centre rolls separately, so a class that lists the
            // centre twice can be offered twice.
            for (size_t j = 0; j < c->Seller_IDs.size(); ++j) {
                if (!platform::Same_Text(c->Seller_IDs[j], area.Centre_ID)) continue;
                // Seller_IDs is 0-based while Seller_Chances is 1-based, hence j + 1. A missing
                // chance counts as 0, and a class with chance 0 is never offered because a draw
                // from Random_Range(1, 100) must be no higher than the chance.
                const int32_t chance = int32_t(j) < c->Seller_Chances.Count() ? c->Seller_Chances[int32_t(j + 1)] : 0;
                if (Random_Range(1, 100) <= chance && info.Offered_Ships.Count() < TWordList::Max_Count)
                    info.Offered_Ships.Add(uint16_t(i));
            }
        }
    }
    // The list is rebuilt on every Setup, so row i always matches offers[i].
    f_class_list->Clear();
    for (const uint16_t i : info.Offered_Ships) {
        const TClass_Starting_Player_Ship* c = Starting_Player_Ship_Classes.Get(i);
        // A class that cannot be found still gets an empty row, which keeps the rows aligned with
        // the offers.
        f_class_list->Add_Item(c ? c->Ship_Class_Name : std::string());
    }
    // Selects the first row, or index 0 when the list is empty.
    f_class_list->Set_Selected_Index(f_class_list->Count() > 0 ? 1 : 0);
    // Scroll buttons appear from Scroll_Rows offers on: 16 offers show none, 17 show them.
    f_class_list->Set_Scroll_Buttons_Visible(f_class_list->Count() >= Scroll_Rows);
    if (f_class_list->Count() > 0) Show_Selected_Class();
}

const TClass_Starting_Player_Ship* TDC_Dlg_Ship_Purchase::Selected_Class() const {
    return Starting_Player_Ship_Classes.Get(f_selected_class);
}

void TDC_Dlg_Ship_Purchase::Show_Selected_Class() {
    const int32_t row = f_class_list->Get_Selected_Index();
    const TWordList& offers = Offers();
    // A row outside 1..Count gives class 0, so the portrait name becomes empty, f_layout becomes 0
    // and no class texts are made.
    f_selected_class = row >= 1 && row <= offers.Count() ? offers[row] : 0;
    const TClass_Starting_Player_Ship* c = Selected_Class();
    // TPortrait::Load skips the read when the name has not changed.
    f_portrait.Load(c ? c->Portrait_Bitmap : std::string());
    f_layout = c ? Layout_Named(c->Layout_Name) : 0;
    f_class_texts.clear();
    if (c)
        f_class_texts = {c->Ship_Class_Name,
                         Int_To_Str_Thousands(c->Buy_Value),
                         platform::Format_Fixed(c->Maximum_Speed * 1000, 0),
                         platform::Format_Fixed(c->Turn_Rate * 1000, 0),
                         platform::Format_Fixed(c->Acceleration * 1000, 0),
                         std::to_string(c->Crew_Complement),
                         std::to_string(c->Hull_Tonnage) + "kT"};
}

void TDC_Dlg_Ship_Purchase::Toggle_Click() {
    // Arcs are drawn only with the slots, so switching slots off also switches arcs off and
    // disables their toggle.
    if (!f_slots_toggle->Is_On()) f_arcs_toggle->Set_On(false);
    f_arcs_toggle->f_enabled = f_slots_toggle->Is_On();
}

void TDC_Dlg_Ship_Purchase::Purchase_Click() {
    const TClass_Starting_Player_Ship* c = Selected_Class();
    // Nothing happens without a class, while a box is open, or while a confirmed purchase is still
    // waiting.
    if (!c || f_message_box || f_purchase_pending) return;
    // The sum is taken in 64 bits so it cannot overflow. With 50,000 credits and a 30,000
    // trade-in, a 75,000 ship gets the confirmation question.
    if (int64_t(sites::Player_Credits()) + Trade_In_Value() >= c->Buy_Value)
        f_message_box = sites::Open_Message(*this, Purchase_Question_Name, "Purchase Ship",
                                            "Are you sure that you wish to purchase this ship?", sites::Mode_Cancel_OK);
    else
        f_message_box = sites::Open_Message(*this, Purchase_Message_Name, "Purchase Ship",
                                            "You do not have enough credits to purchase this ship.", sites::Mode_Close);
}

void TDC_Dlg_Ship_Purchase::Child_Closed(const std::string& name) {
    // Closes of other children, or of a box that is no longer current, are ignored.
    if (!f_message_box || f_message_box->f_name != name) return;
    // Close_Message resets f_message_box, which lets Purchase open a new box afterwards.
    const uint8_t answer = sites::Close_Message(*this, f_message_box);
    // Only the flag is set here; the exchange itself runs at the next On_Timer, outside the box's
    // close handling.
    if (name == Purchase_Question_Name && answer == sites::Answer_OK) f_purchase_pending = true;
}

void TDC_Dlg_Ship_Purchase::On_Timer() {
    if (!f_purchase_pending) return;
    // The flag is cleared first, so one confirmation buys at most once even when the code below
    // returns early.
    f_purchase_pending = false;
    TCampaign* campaign = Current_Campaign();
    const TClass_Starting_Player_Ship* c = Selected_Class();
    // The class is read again here rather than when the purchase was confirmed.
    if (!campaign || !c) return;
    std::vector<std::string> errors;
    switch (Exchange_Player_Ship(*campaign, *c, f_directx, f_owner, errors)) {
        case TShip_Exchange::Done: Set_Kill_Object(true); break;
        // The dialog also closes after listing the errors; under the Exchange_Player_Ship contract
        // the player keeps the old ship.
        case TShip_Exchange::Errors:
            Display_Error_List(errors, "Errors creating ship:", "");
            Set_Kill_Object(true);
            break;
        case TShip_Exchange::Hold_Too_Small:
            // Nothing was bought: the player may choose a larger ship.
            f_message_box = sites::Open_Message(
                *this, Purchase_Message_Name, "Purchase Ship",
                "The cargo hold of this ship cannot take all the components of your current ship.", sites::Mode_Close);
            // The dialog stays open for another choice.
            break;
    }
}

bool TDC_Dlg_Ship_Purchase::On_KeyDown(uint16_t& key, TShift_State) {
    // Keys other than Escape return false, so they are passed on.
    if (key != Key_Escape) return false;
    Set_Kill_Object(true);
    return true;
}

void TDC_Dlg_Ship_Purchase::Reposition_Controls() {
    const int32_t l = f_left, t = f_top;
    f_close->Set_Position("Button 1", l + 833, t + 694);
    f_purchase->Set_Position("Button 2", l + 48, t + 690);
    f_class_list->Set_Position("Category List", l + 49, t + 78, 206, 199);
    f_slots_toggle->Set_Position("Opt Button 1", l + 128, t + 333);
    f_arcs_toggle->Set_Position("Opt Button 2", l + 128, t + 413);
}

void TDC_Dlg_Ship_Purchase::Draw_Layout(TCanvas& canvas, int32_t l, int32_t t) {
    // f_layout is set by Show_Selected_Class.
    const TComp_Config_Class* layout = Comp_Config_Classes.Get(f_layout);
    TDisplay_Object* display = Widget_Display();
    // Nothing is drawn without a layout or a display, or while the slots toggle is off.
    if (!layout || !display || !f_slots_toggle->Is_On()) return;
    // Slot S is element S of the word and byte lists, S - 1 of the string lists.
    const int32_t slots = std::min({layout->Slot_Count(), layout->X_Positions.Count(), layout->Y_Positions.Count(),
                                    layout->Box_Color_Indexes.Count(), layout->Weapon_Firing_Points.Count(),
                                    layout->Weapon_Arc_Starts.Count(), layout->Weapon_Arc_Ends.Count(),
                                    int32_t(layout->Comp_Type_Abbreviations.size())});
    // Because slots is the shortest of all the lists, no index below goes past any list's end: 10
    // slots with 8 X positions draw 8 boxes. Positions are offsets from the portrait's corner
    // (256, 34).
    auto box_x = [&](int32_t s) { return l + 256 + layout->X_Positions[s]; };
    auto box_y = [&](int32_t s) { return t + 34 + layout->Y_Positions[s]; };
    // Boxes are drawn first so the labels drawn next appear over them.
    for (int32_t s = 1; s <= slots; ++s) display->Draw_Comp_Inv_Box(box_x(s), box_y(s), layout->Box_Color_Indexes[s]);
    for (int32_t s = 1; s <= slots; ++s)
        Write_Outlined(canvas, 6, box_x(s) + 3, box_y(s) - 1, layout->Comp_Type_Abbreviations[size_t(s - 1)]);
    if (!f_arcs_toggle->Is_On()) return;
    // Only slots with a non-zero firing point get a dial, centred 8 pixels into the box.
    for (int32_t s = 1; s <= slots; ++s)
        if (layout->Weapon_Firing_Points[s] != 0)
            display->Draw_Arc_Dial(box_x(s) + 8, box_y(s) + 8, layout->Weapon_Arc_Starts[s], layout->Weapon_Arc_Ends[s]);
}

void TDC_Dlg_Ship_Purchase::Draw_Class(TCanvas& canvas, int32_t l, int32_t t) {
    const TClass_Starting_Player_Ship* c = Selected_Class();
    // Draws nothing until Show_Selected_Class has built all seven texts.
    if (!c || f_class_texts.size() < std::size(Class_Text_Places)) return;
    Set_Font_Type(canvas, 6);
    for (size_t i = 0; i < std::size(Class_Text_Places); ++i)
        Text_Out(canvas, l + Class_Text_Places[i].x, t + Class_Text_Places[i].y, f_class_texts[i]);
    // The trade-in value is read from the current ship every frame.
    Text_Out(canvas, l + 820, t + 310, Int_To_Str_Thousands(Trade_In_Value()));
    Draw_Text_Wrapped(canvas, l + 810, t + 394, 157, 291, c->Short_Description, 0, false);
}

void TDC_Dlg_Ship_Purchase::Draw_2D() {
    // The base draws the background first, and the following calls draw over it.
    TGame_Dialog::Draw_2D();
    TCanvas* canvas = Canvas();
    if (!canvas) return;
    const int32_t l = f_left, t = f_top;
    // The portrait shares its origin with the slot boxes, so the layout lies over the picture.
    f_portrait.Picture().Draw(l + 256, t + 34);
    Draw_Layout(*canvas, l, t);
    Write_Text(*canvas, 2, l + 49, t + 31, Info().Visit.Site_Section);
    Draw_Class(*canvas, l, t);
    Set_Font_Type(*canvas, 6);
    // The credits are read every frame, so the value changes as soon as a purchase is done.
    Text_Out(*canvas, l + 820, t + 346, Int_To_Str_Thousands(sites::Player_Credits()));
    if (Offers().Count() == 0) Text_Out(*canvas, l + 456, t + 54, "No ships available at this time.");
}
