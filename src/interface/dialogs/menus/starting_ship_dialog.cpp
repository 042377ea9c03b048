/*
 * Runs the dialog for choosing a starting ship and naming it. The constructor builds the buttons,
 * the two name boxes and the ship list, then fills f_ships and the list side by side from the
 * campaign's starting player ship classes. Picking a row sets f_selected, shows or hides the name
 * controls and loads that class's mesh into f_model; Draw_3D_Before renders the model each frame,
 * and On_Timer turns it by one degree about Y and Z once more than 20 ms have passed. Draw_2D
 * writes the labels and the chosen ship's description, and Button_Click checks the choice before
 * it closes the dialog.
 */
#include "interface/dialogs/menus/starting_ship_dialog.h"

#include <numbers>

#include "engine/device/d3d_xfile.h"
#include "engine/device/wdirectx.h"
#include "engine/render/display_object.h"
#include "engine/render/fonts.h"
#include "engine/shell/frm_main.h"
#include "foundation/error_reporting.h"
#include "foundation/game_singletons.h"
#include "foundation/machine_options.h"
#include "foundation/name_files.h"
#include "foundation/path_settings.h"
#include "foundation/utilities.h"
#include "gamedata/campaign_class.h"
#include "gamedata/ship_class.h"
#include "gamedata/xfile_class.h"
#include "interface/widgets/widget_display.h"
#include "platform/math/d3d_math.h"
#include "platform/sys/clock.h"
#include "platform/sys/text.h"
#include "simulation/objects/device_access.h"

namespace {

// Dialog-relative offsets. Draw_2D also uses the list's left and top to place the "Available
// Ships" label.
constexpr int32_t Ship_List_Left = 50, Ship_List_Top = 81;
// The screen point, relative to the dialog, that Load_Model maps into world space to place the
// model.
constexpr int32_t Ship_Preview_X = 494, Ship_Preview_Y = 170;
// On_Timer turns the model once more than this many milliseconds have built up.
constexpr int32_t Ship_Turn_Step_Ms = 20;

// Each value r turns |r| / 50 × π radians, so 25 is a quarter turn and 50 a half turn; the sign
// picks the direction and 0 gives no turn. For example, r1 = −25 turns π/2 through
// Matrix_Rotate_Y_Neg.
void Turn_Ship_Preview(TD3DMatrix& m, double r1, double r2, double r3) {
    const auto angle = [](double r) { return std::abs(r) / 50.0 * std::numbers::pi; };
    if (r1 > 0) Matrix_Rotate_Y_Pos(m, angle(r1));
    if (r1 < 0) Matrix_Rotate_Y_Neg(m, angle(r1));
    if (r2 > 0) Matrix_Rotate_Z_Neg(m, angle(r2));
    if (r2 < 0) Matrix_Rotate_Z_Pos(m, angle(r2));
    if (r3 > 0) Matrix_Rotate_X_Neg(m, angle(r3));
    if (r3 < 0) Matrix_Rotate_X_Pos(m, angle(r3));
}

}  // namespace

// Bytes below 32 and the byte 127 are removed, not replaced, so a tab inside "Sea\tWolf" gives
// "SeaWolf". Bytes of 128 and up are kept because of the unsigned cast. The cut to Max_Name_Length
// can leave a trailing blank, so the result is trimmed again.
std::string Clean_Name(std::string_view line) {
    std::string name;
    for (const char c : platform::Trim(line))
        if (static_cast<unsigned char>(c) >= 32 && c != 127) name += c;
    return std::string(platform::Trim(Whole_Letters_Within(name, Max_Name_Length)));
}

TDC_Dlg_Starting_Ship::TDC_Dlg_Starting_Ship(TWDirectX* directx, TFrm_Main* owner)
    : TGame_Dialog(directx, owner, Width, Height) {
    Load_Background(Setting_Path(&TPath_Settings::Get_Dlg_StartingShip_Bmp), "Dlg Select Starting Ship");
    auto click = [this](const std::string& name) { Button_Click(name); };
    f_ok = Make_Text_Button(1, "OK", click);
    f_cancel = Make_Text_Button(1, "Cancel", click);
    auto random = [this](const std::string& name) { Random_Name_Click(name); };
    f_random_1 = Make_Text_Button(1, "Random", random);
    f_random_2 = Make_Text_Button(1, "Random", random);
    auto box = [this](const std::string& name) { Name_Box_Click(name); };
    f_name_1 = Adopt(std::make_unique<TDC_EditText>(f_directx, f_owner));
    f_name_2 = Adopt(std::make_unique<TDC_EditText>(f_directx, f_owner));
    // One handler serves both boxes; Name_Box_Click uses the clicked box's name to decide which
    // one takes typing.
    f_name_1->OnClick = f_name_2->OnClick = box;
    // Only the ship-name box takes typing at first. Enter or a click moves typing to the other
    // box.
    f_name_2->f_accepts_input = false;
    f_name_1->f_fit_to_box = f_name_2->f_fit_to_box = true;  // names stay inside their boxes
    f_list = Adopt(std::make_unique<TDC_List>(f_directx, f_owner));
    f_list->Set_Font_Type(2);
    f_list->OnSelect = [this](const std::string& name, int32_t row) { Select_Ship(name, row); };

    TClass_Campaign campaign;
    // With no path settings, or a campaign that fails to load, the list stays empty and
    // f_xfile_definitions stays empty, so Load_Model never builds a model.
    if (Path_Settings && campaign.Load(Path_Settings->Get_Campaign_Data_File())) {
        f_xfile_definitions = campaign.Master_Space_Objects_XFile_Filename;
        if (Load_Starting_Player_Ships(Campaign_File_Path(campaign.Starting_Player_Ships_Filename))) {
            // Classes are counted from 1. A null class is skipped for both f_ships and the list,
            // so list row r always matches f_ships[r − 1].
            for (int32_t i = 1; i <= Starting_Player_Ship_Classes.Count(); ++i) {
                const TClass_Starting_Player_Ship* c = Starting_Player_Ship_Classes.Get(i);
                if (!c) continue;
                f_ships.push_back({c->Ship_Class_Name, c->Short_Description, c->XFile_Name,
                                   c->Viewing_Distance_Rotating_Portrait});
                f_list->Add_Item(c->Ship_Class_Name);
            }
        }
    }
    // Starts the clock here, so the first On_Timer counts only the time since the dialog was made.
    f_last_tick = platform::Tick_Count_Ms();
    // Nothing is selected yet, so this disables the Random buttons and hides the name boxes.
    Update_Name_Controls();
}

// The model is stopped before the unique_ptr frees it.
TDC_Dlg_Starting_Ship::~TDC_Dlg_Starting_Ship() {
    if (f_model) f_model->Stop();
}

void TDC_Dlg_Starting_Ship::Get_Choice(std::string& class_name, std::string& ship_name,
                                       std::string& captain_name) const {
    class_name = f_list->Get_Selected_Text();
    ship_name = f_name_1->f_text;
    captain_name = f_name_2->f_text;
}

void TDC_Dlg_Starting_Ship::Update_Name_Controls() {
    // Row 0 counts as no choice; any other row, even one out of range, enables the controls.
    const bool chosen = f_selected != 0;
    f_random_1->f_enabled = f_random_2->f_enabled = chosen;
    f_name_1->Set_Visible(chosen);
    f_name_2->Set_Visible(chosen);
}

bool TDC_Dlg_Starting_Ship::On_KeyDown(uint16_t& key, TShift_State) {
    // Goes through Button_Click, the same path as Cancel, so the result is 2.
    if (key == Key_Escape) {
        Button_Click("Button 2");
        return true;
    }
    if (key == Key_Enter) {
        // The constructor and Name_Box_Click leave exactly one box taking input, so flipping both
        // flags moves typing to the other box.
        f_name_1->f_accepts_input = !f_name_1->f_accepts_input;
        f_name_2->f_accepts_input = !f_name_2->f_accepts_input;
        return true;
    }
    return false;
}

void TDC_Dlg_Starting_Ship::Reposition_Controls() {
    for (int32_t k = 1; k <= 2; ++k) {
        const std::string n = platform::Int_To_Str(k);
        (k == 1 ? f_ok : f_cancel)->Set_Position("Button " + n, f_left + 375 + 141 * (k - 1), f_top + 494);
        (k == 1 ? f_random_1 : f_random_2)->Set_Position("Rand Button " + n, f_left + 505, f_top + 376 + 45 * (k - 1));
        (k == 1 ? f_name_1 : f_name_2)->Set_Position("Name Edit " + n, f_left + 298, f_top + 383 + 45 * (k - 1), 177, 22);
    }
    f_list->Set_Position("Ship List", f_left + Ship_List_Left, f_top + Ship_List_Top, 269, 166);
}

void TDC_Dlg_Starting_Ship::Select_Ship(const std::string&, int32_t row) {
    // f_selected is stored before the range check, so row 0 still hides the name controls, but no
    // model is loaded for it.
    f_selected = row;
    Update_Name_Controls();
    if (row < 1 || row > static_cast<int32_t>(f_ships.size())) return;
    const TShip_Choice& ship = f_ships[static_cast<size_t>(row - 1)];
    // A distance of 0 means Default_Distance (40). Larger values are clamped to fit int16, so
    // 50000 becomes 32767.
    f_distance = ship.Viewing_Distance != 0 ? static_cast<int16_t>(std::min<uint16_t>(ship.Viewing_Distance, 32767))
                                            : Default_Distance;
    Load_Model(ship);
}

void TDC_Dlg_Starting_Ship::Set_Camera() {
    // The eye sits f_distance units down negative Z and looks at the origin with Y up. The view is
    // set on the widget display and also on the device when one exists.
    const TD3DVector eye{0, 0, -float(f_distance)}, at{0, 0, 0}, up{0, 1, 0};
    if (TDisplay_Object* display = Widget_Display()) display->Set_View(eye, at, up);
    if (f_directx && f_directx->Direct3DDevice()) f_directx->SetViewTransform(eye, at, up);
}

void TDC_Dlg_Starting_Ship::Load_Model(const TShip_Choice& ship) {
    // The old model is released first, so any early return below leaves no model and a radius of
    // 0.
    if (f_model) f_model->Stop();
    f_model.reset();
    f_model_radius = 0;
    TMesh_Device* device = f_directx ? Mesh_Device_Of(engine::shell::TFrm_Main::Object_DirectX(*f_directx)) : nullptr;
    if (!device || f_xfile_definitions.empty() || !Ensure_XFile_Classes(Campaign_File_Path(f_xfile_definitions)) || !Class_XFile_List) return;
    const TClass_XFile* mesh = Class_XFile_List->Find_By_Name(ship.XFile_Name);
    if (!mesh) return;
    auto model = std::make_unique<TWDirect3DxFile>();
    model->SetXFile(mesh->XFile);
    // The model stays local until it has started, so on failure the unique_ptr frees it and
    // f_model stays empty.
    if (!model->Start(*device) || !model->Root()) return;  // logged by the mesh component

    // The camera is set before Screen_To_World so that the mapping uses this ship's viewing
    // distance.
    Set_Camera();
    double wx = 8.0, wy = 8.0;
    TDisplay_Object* display = Widget_Display();
    // Maps the preview point at depth 10 into world offsets. Without a display, or if the mapping
    // fails, both offsets fall back to 8.
    if (!display || !display->Screen_To_World(f_left + Ship_Preview_X, f_top + Ship_Preview_Y, 10.0, wx, wy, false)) wx = wy = 8.0;
    TD3DMatrix& m = model->Root()->GetMatrix();
    const TXFile_Triple& s = mesh->Starting_Scale;
    // Scale is applied only when at least one component is positive, and it is multiplied into the
    // root matrix.
    if (s.X > 0 || s.Y > 0 || s.Z > 0)
        Matrix_Multiply(m, Make_Scale_Matrix(float(s.X), float(s.Y), float(s.Z)), m);
    // Moves the model to depth 10, the same depth given to Screen_To_World, then shifts it by the
    // two mapped offsets.
    Matrix_Move_Along_Z(m, 10.0);
    Matrix_Move_Along_Y(m, wx);
    Matrix_Move_Along_X(m, wy);
    Turn_Ship_Preview(m, mesh->Starting_Rotate.X, mesh->Starting_Rotate.Y, mesh->Starting_Rotate.Z);
    // f_model is set only after every step above has succeeded.
    f_model = std::move(model);
    f_model_radius = f_model->GetRadius();
}

void TDC_Dlg_Starting_Ship::Draw_3D_Before() {
    // The camera is set on every frame, even when there is no model to draw.
    Set_Camera();
    TDisplay_Object* display = Widget_Display();
    if (!f_model || !display) return;
    // A light grey ambient, passed through the machine's brightness setting when Machine_Options
    // exists.
    const uint32_t grey = 0xCCCCCC;  // 0.8, 0.8, 0.8
    display->Set_Ambient_Color(Machine_Options ? Machine_Options->Apply_Brightness(grey) : grey);
    display->Restore_Default_States();
    f_model->Render();
}

void TDC_Dlg_Starting_Ship::On_Timer() {
    const uint64_t now = platform::Tick_Count_Ms();
    // Adds the elapsed milliseconds, at most 60000 per call. If the clock has not moved forward,
    // nothing is added.
    f_turn_ms += static_cast<int32_t>(now > f_last_tick ? std::min<uint64_t>(now - f_last_tick, 60000) : 0);
    f_last_tick = now;
    // Any leftover time is dropped at reset, so 35 ms gives one 1° step, and each call turns the
    // model at most once.
    if (f_turn_ms <= Ship_Turn_Step_Ms) return;
    f_turn_ms = 0;
    if (f_model && f_model->Root()) {
        TD3DMatrix& m = f_model->Root()->GetMatrix();
        Matrix_Rotate_Y_Pos(m, std::numbers::pi / 180);
        Matrix_Rotate_Z_Neg(m, std::numbers::pi / 180);
    }
}

void TDC_Dlg_Starting_Ship::Draw_2D() {
    TGame_Dialog::Draw_2D();
    TCanvas* canvas = Canvas();
    if (!canvas) return;
    Set_Font_Type(*canvas, 2);
    // Puts the labels so that their bottom sits 2 px above the list's top.
    const int32_t label_y = f_top + Ship_List_Top - 2 - Text_Height(*canvas, "Available Ships");
    Text_Out(*canvas, f_left + Ship_List_Left, label_y, "Available Ships");
    Text_Out(*canvas, f_left + 338, label_y, "Ship Details");
    // With nothing chosen, the two name labels are drawn grey; the colour stays set for both
    // Text_Out calls.
    if (f_selected == 0) Set_Font_Color(*canvas, TDisplay_Object::Make_RGB(100, 100, 100));
    Text_Out(*canvas, f_left + 64, f_top + 382, "Ship Name");
    Text_Out(*canvas, f_left + 64, f_top + 426, "Captain Name");
    // The description is wrapped in a 600 × 100 box in font 4, and only for a row inside f_ships.
    if (f_selected >= 1 && f_selected <= static_cast<int32_t>(f_ships.size())) {
        Set_Font_Type(*canvas, 4);
        Draw_Text_Wrapped(*canvas, f_left + 52, f_top + 266, 600, 100,
                          f_ships[static_cast<size_t>(f_selected - 1)].Short_Description, 0, false);
    }
}

void TDC_Dlg_Starting_Ship::Random_Name_Click(const std::string& name) {
    // "Rand Button 1" draws a ship name into the first box, and "Rand Button 2" draws a captain
    // name into the second.
    const bool ship = name == "Rand Button 1";
    if (!ship && name != "Rand Button 2") return;
    if (!Path_Settings) return;
    const std::string file = ship ? Path_Settings->Get_Ship_Names_File() : Path_Settings->Get_Captain_Names_File();
    if (!Check_Name_File(file)) return;
    const std::string drawn = Clean_Name(Random_File_Line(file));
    // If the cleaned line is empty, the box keeps its current text.
    if (!drawn.empty()) (ship ? f_name_1 : f_name_2)->Set_Text(drawn);
}

void TDC_Dlg_Starting_Ship::Name_Box_Click(const std::string& name) {
    if (name != "Name Edit 1" && name != "Name Edit 2") return;
    // Typing moves to the clicked box, and the other box stops taking input.
    f_name_1->f_accepts_input = name == "Name Edit 1";
    f_name_2->f_accepts_input = name == "Name Edit 2";
}

void TDC_Dlg_Starting_Ship::Button_Click(const std::string& name) {
    if (name == "Button 1") {
        // The checks run in order, and only the first failure is shown as a warning. The dialog
        // stays open after any warning.
        if (f_list->Get_Selected_Text().empty())
            Show_Game_Message("Warning", "You must select an available ship to use.");
        else if (f_name_1->f_text.empty())
            Show_Game_Message("Warning", "You must enter a name for your ship.");
        else if (f_name_2->f_text.empty())
            Show_Game_Message("Warning", "You must enter a name for your captain.");
        else {
            f_result = 1;
            // Closes the dialog; the owner reads the result through Get_Result.
            Set_Kill_Object(true);
        }
    } else if (name == "Button 2") {
        f_result = 2;
        Set_Kill_Object(true);
    }
}
