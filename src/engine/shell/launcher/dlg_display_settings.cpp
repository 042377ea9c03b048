/*
 * Shows the eight machine display settings in rows and changes them through the global machine
 * options. Each row has a button at a fixed x. Rows 2 to 4 open a list window through the injected
 * runner and store the pick immediately. Rows 5 to 8 switch in place and rely on the destructor to
 * save. Row numbers double as button indices: row 1 is the Close button, and the row tables keep
 * an unused index 0 so a row can index them directly.
 */
#include "engine/shell/launcher/dlg_display_settings.h"

#include "engine/device/wdirectx.h"
#include "engine/render/display_object.h"
#include "engine/shell/launcher/dlg_list.h"
#include "foundation/game_singletons.h"
#include "foundation/machine_options.h"
#include "foundation/missing_files.h"
#include "foundation/path_settings.h"

namespace engine::shell {

namespace {

// Row 1 is the Close button at the bottom (y 500), so its label is empty.
constexpr int32_t Row_Ys[TDlg_DisplaySettings::Row_Count + 1] = {0, 500, 65, 115, 165, 235, 305, 355, 405};
const char* const Row_Labels[TDlg_DisplaySettings::Row_Count + 1] = {
    "", "", "Display Driver", "Video Mode", "3D Device", "Video Memory Usage", "Sight Distance", "Stellar Detail",
    "Background Detail"};

std::vector<TRect> Row_Rects() {
    std::vector<TRect> rects;
    // Pushed in row order so that button index i is row i; for example, row 2 gets {528, 65, 661,
    // 104}.
    for (int32_t row = 1; row <= TDlg_DisplaySettings::Row_Count; ++row)
        rects.push_back({TDlg_DisplaySettings::Button_X, Row_Ys[row], TDlg_DisplaySettings::Button_X + 133,
                         Row_Ys[row] + 39});
    return rects;
}

const char* High_Low(bool high) { return high ? "High" : "Low"; }

}  // namespace

TDlg_DisplaySettings::TDlg_DisplaySettings(engine::device::TWDirectX& directx, TList_Runner run_list)
    : TLauncher_Window(Row_Rects()), directx_(directx), run_list_(std::move(run_list)) {
    // Loads the options before anything reads them, since Row_Value dereferences the same global.
    Machine_Options->Load();
    background_ = Load_Launcher_Picture(Path_Settings->Get_Dlg_DisplaySettings_Bmp());
    buttons_bitmap_ = Load_Launcher_Picture(Path_Settings->Get_ButtonsMetal_Bmp());
    arrows_bitmap_ = Load_Launcher_Picture(Path_Settings->Get_ButtonsArrow_Bmp());
    Report_Missing_Files();
    // Load_Launcher_Picture returns a surface even for a missing file, so dereferencing
    // background_ here does not meet a null pointer.
    Size_To_Background(*background_, Width, Height);
}

TDlg_DisplaySettings::~TDlg_DisplaySettings() {
    // Stores the rows 5 to 8 that Button_Action switched without saving.
    if (Machine_Options) Machine_Options->Save();
}

// Rows outside 1..8 give 0.
int32_t TDlg_DisplaySettings::Row_Y(int32_t row) { return row >= 1 && row <= Row_Count ? Row_Ys[row] : 0; }

std::string TDlg_DisplaySettings::Row_Value(int32_t row) const {
    const TMachine_Options& o = *Machine_Options;
    switch (row) {
        case 2: return o.Display_Driver_Text;
        case 3: return o.Video_Mode_Text;
        case 4: return o.Device_3D_Text;
        case 5: return o.Video_Memory_Usage ? "Safe" : "Auto";
        // Only 500 and 2000 are named; any other plane, such as 1000, shows "Medium".
        case 6: return o.Back_Clipping_Plane == 500 ? "Low" : o.Back_Clipping_Plane == 2000 ? "High" : "Medium";
        case 7: return High_Low(o.Stellar_Detail_High);
        case 8: return High_Low(o.Background_Detail_High);
        default: return {};
    }
}

void TDlg_DisplaySettings::Choose(const std::string& title, const std::vector<std::string>& items, int32_t& index,
                                  std::string& text) {
    TDlg_List list;
    list.Setup(items, title, index);
    // With no runner the list is never shown and Result_Index keeps its -1 default, so nothing
    // changes.
    if (run_list_) run_list_(list);
    // Cancel leaves the stored index and text untouched.
    if (list.Result_Index < 0) return;
    text = list.Result_Text;
    index = list.Result_Index;
    // Stored at once, unlike the switched rows.
    Machine_Options->Save();
}

void TDlg_DisplaySettings::Button_Action(int32_t row) {
    TMachine_Options& o = *Machine_Options;
    switch (row) {
        case 1: Close(); break;
        case 2: {
            std::vector<std::string> items;
            // The item list is rebuilt from the device on every press, and the current index is
            // passed so the list opens on it.
            for (int32_t i = 0; i < directx_.DriverCount(); ++i) items.push_back(directx_.DriverText(i));
            Choose("Display Drivers", items, o.Display_Driver_Index, o.Display_Driver_Text);
            break;
        }
        case 3: {
            std::vector<std::string> items;
            for (int32_t i = 0; i < directx_.VideoModeCount(); ++i) items.push_back(directx_.VideoModeText(i));
            Choose("Video Modes", items, o.Video_Mode_Index, o.Video_Mode_Text);
            break;
        }
        case 4: {
            std::vector<std::string> items;
            for (int32_t i = 0; i < directx_.D3DDeviceCount(); ++i) items.push_back(directx_.GetD3DDeviceInfoAt(i)->name);
            Choose("3D Devices", items, o.Device_3D_Index, o.Device_3D_Text);
            break;
        }
        case 5: o.Video_Memory_Usage = !o.Video_Memory_Usage; break;
        case 6:
            // Cycles 500 to 1000 to 2000 and back to 500.
            if (o.Back_Clipping_Plane == 500) o.Back_Clipping_Plane = 1000;
            else if (o.Back_Clipping_Plane == 1000) o.Back_Clipping_Plane = 2000;
            else if (o.Back_Clipping_Plane == 2000) o.Back_Clipping_Plane = 500;
            break;
        case 7: o.Stellar_Detail_High = !o.Stellar_Detail_High; break;
        case 8: o.Background_Detail_High = !o.Background_Detail_High; break;
        default: break;
    }
    // Every action repaints, so the row's new value shows.
    Invalidate();
}

void TDlg_DisplaySettings::Paint() {
    TForm_Canvas canvas(Picture());
    canvas.Copy_Rect(0, 0, *background_, {0, 0, background_->Width(), background_->Height()});
    // Starts at row 2 because row 1 has neither label nor value.
    for (int32_t row = 2; row <= Row_Count; ++row) {
        canvas.Set_Font_Type(2);
        // The label sits 16 pixels above the row's button top and the value 6 pixels below it; row
        // 3, for example, puts them at y 99 and 121.
        canvas.Text_Out(50, Row_Ys[row] - 16, Row_Labels[row]);
        canvas.Set_Font_Type(1);
        canvas.Set_Font_Color(TDisplay_Object::Color_Green());
        canvas.Text_Out(65, Row_Ys[row] + 6, Row_Value(row));
    }
    for (int32_t row = 1; row <= Row_Count; ++row)
        canvas.Draw_Button(buttons_.Rect(row), *buttons_bitmap_, 0, buttons_.State(row), row == 1 ? "Close" : "Change");
}

}  // namespace engine::shell
