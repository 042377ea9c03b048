#pragma once
// TDC_Dlg_Planet, "Dlg Planet": what the player sees after landing on a planet or base. A landscape,
// the place's name and up to eight sections of its site as a radio group; "Go To Area" closes it
// with the chosen section, which the root then opens. A restricted site centre asks its entry fee
// first. Setting it up refreshes the planet's job board and fires "Player Enters Site".

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/game_types.h"
#include "interface/dialogs/sites/site_kit.h"

class TSpace_Object;
class TSite_Class;

// The planet whose dialog was set up last, and the section last clicked there (0 at start): the
// dialog comes back at that section while the player stays at the same planet.
extern Object_ID Last_Planet_Dialog_Planet;
extern int32_t Last_Planet_Dialog_Section;
// Whether the faults of this game's site file were shown: once a game, not at every landing.
extern bool Site_File_Errors_Shown;

class TDC_Dlg_Planet final : public TGame_Dialog {
public:
    static constexpr int32_t Max_Sections = 8;

    // Loads the campaign's site definitions.
    TDC_Dlg_Planet(TWDirectX* directx, TFrm_Main* owner);
    // Frees the site definitions.
    ~TDC_Dlg_Planet() override;

    void Child_Closed(const std::string& name) override;
    bool On_KeyDown(uint16_t& key, TShift_State shift) override;
    void Draw_2D() override;
    void Reposition_Controls() override;

    // By shuttle: the player has just landed (the site's music starts).
    void Setup(Object_ID planet_id, bool by_shuttle);
    TPlanet_Choice Get_Result() const;

    // The highest-numbered section whose toggle is on and visible; 0 when none.
    int32_t Selected_Section() const;
    // The site's sections shown, 0..8.
    int32_t Section_Count() const;
    TDC_Button_Toggle& Section_Toggle(int32_t n) { return *f_toggles[size_t(n - 1)]; }  // n 1..8
    TDC_Text_Button& Close_Button() { return *f_close_button; }
    TDC_Text_Button& Go_Button() { return *f_go_button; }
    // The open entry-fee message, or none.
    TDisplay_Class* Message_Box() const { return f_message_box.get(); }

    void Section_Click(int32_t n);
    void Go_Click();

    TDialog_Picture f_landscape;
    Object_ID f_planet_id = 0;
    std::string f_planet_name;  // displayed name
    std::string f_planet_object_name;
    int32_t f_site = 0;         // in Site_Classes, 0 = none
    int32_t f_go = 0;           // 1 once the player chose to go
    int32_t f_pending_fee = 0;
    std::string f_pending_centre;  // lower case

private:
    const TSite_Class* Site() const;
    void Ask_Entry_Fee(const std::string& centre);

    std::unique_ptr<TDC_Text_Button> f_close_button, f_go_button;
    std::array<std::unique_ptr<TDC_Button_Toggle>, Max_Sections> f_toggles;  // toggle n at n - 1
    TDialog_Ptr f_message_box;
};
