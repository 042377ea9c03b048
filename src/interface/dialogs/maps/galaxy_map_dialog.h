#pragma once
// TDC_Dlg_Galaxy_Map: the full-screen map of the campaign's star systems on a scrollable grid:
// each visible system's icon in its colour with its name and text lines, the coloured links
// between systems, brackets round the current system, and a framed panel at the bottom with the
// legend, "Close" and four scroll arrows. Arrows, the arrow keys and clicks move the view; Esc
// and the galaxy-map key close it (result 1). The 3D scene is not drawn while it is open.

#include <cstdint>
#include <memory>
#include <string>

#include "interface/dialogs/maps/galaxy_grid.h"
#include "interface/dialogs/maps/map_screen.h"

class TDC_Dlg_Galaxy_Map : public TMap_Screen {
public:
    TDC_Dlg_Galaxy_Map(TWDirectX* directx, TFrm_Main* owner);
    ~TDC_Dlg_Galaxy_Map() override;

    void Set_Return_Dialog(const std::string& name) { f_return_dialog = name; }
    const std::string& Return_Dialog() const { return f_return_dialog; }

    // Any button: the cell clicked becomes the centre of the view.
    void On_MouseDown(TMouse_Button button, TShift_State shift, int32_t x, int32_t y) override;
    bool On_KeyDown(uint16_t& key, TShift_State shift) override;
    void Draw_2D() override;
    void Arrow_Click(int32_t arrow) override;

    TGalaxy_Grid f_grid;
    std::string f_return_dialog;

private:
    void Draw_Grid_And_Icons();
    void Draw_Links();
    void Draw_Brackets();
    void Draw_Names();
    void Draw_Legend();
};
