#pragma once
// TDC_Dlg_System_Map: the current star system seen straight down from a free camera (mode 9) at a
// height the player chooses, with labels under the objects as five option toggles ask, the
// system's name, "Close" and six arrows on a panel at the bottom. Arrows, keys and clicks move the
// view square by square and up and down; Ctrl with a click sets the waypoint. The view and the
// toggles are kept in the game options between openings; the camera mode and the projection are
// given back on closing.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "interface/dialogs/maps/map_screen.h"
#include "platform/math/d3d_types.h"

class TSpace_Object;

// Whether the map writes the name of an object of Class_ID named Name: planets only with planet
// names on, and a planet whose name holds "moon" (in any case) only with moon names on as well;
// asteroid fields and nebulae never; anything else always.
bool System_Map_Labelled(uint8_t class_id, std::string_view name, bool planet_names, bool moon_names);

class TDC_Dlg_System_Map : public TMap_Screen {
public:
    static constexpr int32_t Nearest_Height = -50, Farthest_Height = -4000, Height_Step = 50;
    static constexpr int32_t Option_Count = 5;

    TDC_Dlg_System_Map(TWDirectX* directx, TFrm_Main* owner);
    ~TDC_Dlg_System_Map() override;

    void On_MouseDown(TMouse_Button button, TShift_State shift, int32_t x, int32_t y) override;
    bool On_KeyDown(uint16_t& key, TShift_State shift) override;
    void Draw_2D() override;
    void Reposition_Controls() override;

    // Clamps the view and puts the free camera above it.
    void Update_Camera();
    void Arrow_Click(int32_t arrow) override;
    void Option_Click(const std::string& name);

    TDC_Button_Toggle& Option(int32_t k) const { return *f_options[static_cast<size_t>(k - 1)]; }

    std::array<std::unique_ptr<TDC_Button_Toggle>, Option_Count> f_options;  // "Option k" at k - 1
    int32_t Max_Column = 0, Max_Row = 0;
    int32_t View_Column = 0, View_Row = 0, View_Height = -950;
    TD3DVector Viewer_Position;
    double Viewer_Range = 0;
    int32_t Saved_Camera_Mode = 0;
    int32_t f_square_size = 10;
    int32_t f_pixels_across = 0, f_pixels_down = 0;

private:
    void Draw_Labels();
    void Write_Label(int32_t x, int32_t y, std::string_view text);
    std::string label_;  // kept between frames
};
