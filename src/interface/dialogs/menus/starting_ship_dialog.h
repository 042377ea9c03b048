#pragma once
// TDC_Dlg_Starting_Ship: the last step of a new game. The player picks one of the campaign's
// starting ship classes, sees it turning as a 3D model with its short description, and names the
// ship and the captain, typing or drawing names from "Data\ShipNames.txt" and
// "Data\CaptainNames.txt". "OK" (result 1) needs a class and both names; "Cancel" or Esc gives 2.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "interface/dialogs/game_dialog.h"
#include "interface/widgets/edit_text.h"
#include "interface/widgets/list_control.h"

class TWDirect3DxFile;

// A name drawn from a name file as a box takes it: blanks trimmed from both ends, control
// characters dropped, at most Max_Name_Length bytes of whole letters.
inline constexpr size_t Max_Name_Length = 64;
std::string Clean_Name(std::string_view line);

class TDC_Dlg_Starting_Ship : public TGame_Dialog {
public:
    static constexpr int32_t Width = 700, Height = 594;
    static constexpr int16_t Default_Distance = 40;

    // What the dialog keeps of a starting ship class.
    struct TShip_Choice {
        std::string Class_Name, Short_Description, XFile_Name;
        uint16_t Viewing_Distance = 0;
    };

    TDC_Dlg_Starting_Ship(TWDirectX* directx, TFrm_Main* owner);
    ~TDC_Dlg_Starting_Ship() override;

    int32_t Get_Result() const { return f_result; }
    void Get_Choice(std::string& class_name, std::string& ship_name, std::string& captain_name) const;

    // Esc cancels; Enter moves typing to the other name box.
    bool On_KeyDown(uint16_t& key, TShift_State shift) override;
    void Draw_2D() override;
    void Draw_3D_Before() override;
    void Reposition_Controls() override;
    void On_Timer() override;

    void Select_Ship(const std::string& name, int32_t row);
    void Random_Name_Click(const std::string& name);
    void Name_Box_Click(const std::string& name);
    void Button_Click(const std::string& name);

    TWDirect3DxFile* Preview() const { return f_model.get(); }

    std::unique_ptr<TDC_Text_Button> f_ok, f_cancel, f_random_1, f_random_2;
    std::unique_ptr<TDC_EditText> f_name_1, f_name_2;  // ship name, captain name
    std::unique_ptr<TDC_List> f_list;
    int32_t f_result = 0;
    int32_t f_selected = 0;
    std::vector<TShip_Choice> f_ships;  // row r at r - 1
    std::string f_xfile_definitions;    // the campaign's mesh definition file
    std::unique_ptr<TWDirect3DxFile> f_model;
    float f_model_radius = 0;
    uint64_t f_last_tick = 0;
    int32_t f_turn_ms = 0;
    int16_t f_distance = Default_Distance;

private:
    void Set_Camera();
    void Load_Model(const TShip_Choice& ship);
    void Update_Name_Controls();
};
