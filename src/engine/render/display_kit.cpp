// The 2D drawing kit: colours, and every named cell of the UI sheets copied to a screen position.
// Callers name the element; the kit knows its sheet and cell.

#include <cmath>

#include "engine/device/basic_surface.h"
#include "engine/device/surface_components.h"
#include "engine/device/wdirectx.h"
#include "engine/render/display_object.h"
#include "engine/render/sheet_copy.h"
#include "foundation/utilities.h"

namespace {

// Colour key set on the misc sheet only while a radar icon is stretched.
constexpr uint32_t Black_Key = 0x000000;

// Each kind's sheet lays images out across and button states down.
struct TButton_Kind {
    int32_t width, height, left, top;  // cell size; the first cell's corner on the sheet
};
// Kinds 1..5 at [kind - 1].
constexpr TButton_Kind Button_Kinds[] = {
    {133, 39, 0, 0}, {196, 39, 0, 0}, {29, 30, 0, 0}, {43, 50, 0, 0}, {23, 14, 121, 148},
};

// Turns a size into right/bottom edges. Example: (190, 92, 20, 20) gives {190, 92, 210, 112}.
TSheet_Cell Cell_At(int64_t left, int64_t top, int64_t width, int64_t height) {
    return {left, top, left + width, top + height};
}

// The pointer's picture on the misc sheet.
constexpr TSheet_Cell Cursor_Cell{42, 0, 70, 28};

}  // namespace

// Red in the low byte, blue in bits 16..23. Example: (255, 255, 0) gives 0x00FFFF. Font colours
// use this form, while fills use Surface_Color, which lets the back surface build the pixel value.
uint32_t TDisplay_Object::Make_RGB(uint8_t red, uint8_t green, uint8_t blue) {
    return uint32_t(red) | uint32_t(green) << 8 | uint32_t(blue) << 16;
}

uint32_t TDisplay_Object::Surface_Color(uint8_t red, uint8_t green, uint8_t blue) {
    return Direct_X.BackSurface().RGBToPixel(red, green, blue);
}

uint32_t TDisplay_Object::Surface_Color_Blue() { return Surface_Color(0, 0, 255); }
uint32_t TDisplay_Object::Surface_Color_Black() { return Surface_Color(0, 0, 0); }
uint32_t TDisplay_Object::Color_White() { return Make_RGB(255, 255, 255); }
uint32_t TDisplay_Object::Color_Green() { return Make_RGB(0, 255, 0); }

void TDisplay_Object::Button_Size(uint8_t kind, int32_t& width, int32_t& height) const {
    // A kind outside 1..5 leaves Width and Height unchanged.
    if (kind < 1 || kind > 5) return;
    width = Button_Kinds[kind - 1].width;
    height = Button_Kinds[kind - 1].height;
}

void TDisplay_Object::Draw_Button(int32_t x, int32_t y, int32_t image, uint8_t kind, bool hover, bool pressed,
                                  bool disabled) {
    if (kind < 1 || kind > 5) return;
    // The sheets are in the same order as Button_Kinds.
    const TSurface_Ptr* sheets[] = {&f_srf_buttons_metal, &f_srf_buttons_metal_long, &f_srf_buttons_metal_arrows,
                                    &f_srf_buttons_metal_icons, &f_srf_misc_backgrounds};
    const TButton_Kind& k = Button_Kinds[kind - 1];
    // Disabled outranks pressed, and pressed outranks hover, so each state picks one row.
    const int64_t state = disabled ? 3 : pressed ? 2 : hover ? 1 : 0;
    // Example: kind 1, image 2, hovered gives the cell {266, 39, 399, 78}.
    const TSheet_Cell cell = Cell_At(k.left + int64_t(image) * k.width, k.top + state * k.height, k.width, k.height);
    // The target rect has the cell's own size, so the stretch copies at 1:1.
    Stretch_Sheet_Cell(Direct_X.BackSurface(), {x, y, x + k.width, y + k.height}, sheets[kind - 1]->get(), cell);
}

void TDisplay_Object::Draw_Cursor(int32_t x, int32_t y) {
    Copy_Sheet_Cell(Direct_X.BackSurface(), x, y, f_srf_misc_backgrounds.get(), Cursor_Cell);
}

bool TDisplay_Object::Cursor_Picture_Usable() const {
    return Sheet_Has_Cell(f_srf_misc_backgrounds.get(), Cursor_Cell);
}

void TDisplay_Object::Draw_Report_Bar(int32_t x, int32_t y) {
    Copy_Sheet_Cell(Direct_X.BackSurface(), x, y, f_srf_misc_backgrounds.get(), {0, 42, 121, 65});
}

void TDisplay_Object::Draw_Speed_Marker_Top(int32_t x, int32_t y) {
    Copy_Sheet_Cell(Direct_X.BackSurface(), x, y, f_srf_misc_backgrounds.get(), {161, 121, 168, 125});
}

void TDisplay_Object::Draw_Speed_Marker_Bottom(int32_t x, int32_t y) {
    Copy_Sheet_Cell(Direct_X.BackSurface(), x, y, f_srf_misc_backgrounds.get(), {161, 126, 168, 130});
}

void TDisplay_Object::Draw_Speed_Bar_Frame(int32_t x, int32_t y) {
    Copy_Sheet_Cell(Direct_X.BackSurface(), x, y, f_srf_misc_backgrounds.get(), {106, 1, 255, 20});
}

void TDisplay_Object::Draw_Heading_Tape_Frame(int32_t x, int32_t y) {
    if (auto* scratch = Scratch_Surface ? Scratch_Surface->DDBS() : nullptr)
        Copy_Sheet_Cell(*scratch, x, y, f_srf_misc_backgrounds.get(), {121, 221, 251, 241});
}

void TDisplay_Object::Draw_Inventory_Selector(int32_t x, int32_t y) {
    Copy_Sheet_Cell(Direct_X.BackSurface(), x, y, f_srf_misc_backgrounds.get(), {122, 22, 201, 43});
}

void TDisplay_Object::Draw_Edge_Arrow(bool first, bool second, int32_t x, int32_t y) {
    // Neither flag set draws nothing. When First is set, Second is not looked at.
    if (!first && !second) return;
    const TSheet_Cell cell = first ? TSheet_Cell{230, 158, 250, 178} : TSheet_Cell{190, 158, 210, 178};
    Copy_Sheet_Cell(Direct_X.BackSurface(), x, y, f_srf_misc_backgrounds.get(), cell);
}

void TDisplay_Object::Draw_Side_Arrow(int32_t kind, int32_t x, int32_t y) {
    // Kinds 1..4 are 20-pixel cells from x 122 on row y 46; kind 4 starts at x 182. Any other kind
    // takes the cell at the sheet's origin.
    const TSheet_Cell cell =
        kind >= 1 && kind <= 4 ? Cell_At(122 + 20 * (kind - 1), 46, 20, 20) : Cell_At(0, 0, 20, 20);
    Copy_Sheet_Cell(Direct_X.BackSurface(), x, y, f_srf_misc_backgrounds.get(), cell);
}

void TDisplay_Object::Draw_Misc_Region(int32_t x, int32_t y, int32_t src_x, int32_t src_y, int32_t w, int32_t h) {
    Copy_Sheet_Cell(Direct_X.BackSurface(), x, y, f_srf_misc_backgrounds.get(), Cell_At(src_x, src_y, w, h));
}

void TDisplay_Object::Draw_Fighter_Control_Panel(int32_t x, int32_t y) {
    Copy_Whole_Sheet(Direct_X.BackSurface(), x, y, f_srf_fighter_control.get());
}

void TDisplay_Object::Draw_Report_Window(int32_t x, int32_t y) {
    Copy_Whole_Sheet(Direct_X.BackSurface(), x, y, f_srf_report_win.get());
}

void TDisplay_Object::Draw_Report_Window_Region(int32_t x, int32_t y, int32_t src_x, int32_t src_y, int32_t w,
                                                int32_t h) {
    Copy_Sheet_Cell(Direct_X.BackSurface(), x, y, f_srf_report_win.get(), Cell_At(src_x, src_y, w, h));
}

void TDisplay_Object::Draw_Comp_Inv_Box(int32_t x, int32_t y, int32_t box) {
    // Box N is the 42-pixel cell starting at x 42 * N.
    Copy_Sheet_Cell(Direct_X.BackSurface(), x, y, f_srf_comp_inv_boxes.get(), Cell_At(int64_t(box) * 42, 0, 42, 42));
}

void TDisplay_Object::Draw_Component_Picture(int32_t picture, int32_t x, int32_t y, bool in_box, uint8_t box) {
    if (in_box) Draw_Comp_Inv_Box(x, y, box);
    if (picture < 1) return;  // no picture 0: a job text can name it
    // Pictures are numbered from 1, ten to a row of 40-pixel cells. Example: picture 13 is index
    // 12, which is the cell at x 80, y 40. The picture is drawn one pixel inside the 42-pixel box.
    const int64_t index = int64_t(picture) - 1;
    Copy_Sheet_Cell(Direct_X.BackSurface(), x + 1, y + 1, f_srf_components.get(),
                    Cell_At(index % 10 * 40, index / 10 * 40, 40, 40));
}

void TDisplay_Object::Draw_Component_Picture(int32_t picture_index, int32_t x, int32_t y, uint32_t flags) {
    // The low byte of Flags is the box index, whether or not Picture_In_Box is set.
    Draw_Component_Picture(picture_index, x, y, (flags & Picture_In_Box) != 0, uint8_t(flags & 0xFF));
}

void TDisplay_Object::Draw_Static(int32_t x, int32_t y, int32_t w, int32_t h, bool new_offset) {
    // A new offset is drawn from 0 to 256 minus the size. Otherwise the previous offset is reused,
    // so the static picture holds still.
    if (new_offset) {
        Static_Offset_X = Random_Range(0, 256 - w);
        Static_Offset_Y = Random_Range(0, 256 - h);
    }
    Copy_Sheet_Cell(Direct_X.BackSurface(), x, y, f_srf_display_static.get(),
                    Cell_At(Static_Offset_X, Static_Offset_Y, w, h));
}

void TDisplay_Object::Draw_Radar_Ship_Mark(int32_t x, int32_t y, int32_t row, double heading) {
    auto* scratch = Scratch_Surface ? Scratch_Surface->DDBS() : nullptr;
    if (!scratch) return;
    // Converts the heading to degrees and picks one of eight 45-degree sectors centred on
    // multiples of 45. Headings below 22.5, at 337.5 or above, or outside 0..360 all fall to
    // sector 0. Example: 1.6 rad is about 91.7 degrees, which gives sector 3 and x 197.
    const double deg = heading * 57.29577951308232;
    int32_t d = 0;
    if (deg >= 22.5 && deg < 67.5) d = 4;
    else if (deg >= 67.5 && deg < 112.5) d = 3;
    else if (deg >= 112.5 && deg < 157.5) d = 7;
    else if (deg >= 157.5 && deg < 202.5) d = 2;
    else if (deg >= 202.5 && deg < 247.5) d = 6;
    else if (deg >= 247.5 && deg < 292.5) d = 1;
    else if (deg >= 292.5 && deg < 337.5) d = 5;
    // The 9 by 10 mark is offset by (4, 6) so it is centred on (X, Y). Row selects a 10-pixel
    // band.
    Copy_Sheet_Cell(*scratch, x - 4, y - 6, f_srf_misc_backgrounds.get(),
                    Cell_At(170 + 9 * d, 180 + int64_t(10) * row, 9, 10));
}

void TDisplay_Object::Draw_Radar_Icon(int32_t x, int32_t y, int32_t w, int32_t h, int32_t icon) {
    auto* scratch = Scratch_Surface ? Scratch_Surface->DDBS() : nullptr;
    if (!scratch || !f_srf_misc_backgrounds) return;
    // The key is switched to black just for this stretch and put back to Sheet_Colour_Key
    // afterwards, so other copies from the misc sheet keep the usual key.
    f_srf_misc_backgrounds->SetColorKey(Black_Key);
    // Targets up to 20 pixels each way use the 20-pixel icons at x 190; larger ones use the
    // 40-pixel icons at x 215.
    const TSheet_Cell cell = w <= 20 && h <= 20 ? Cell_At(190, 92 + int64_t(20) * icon, 20, 20)
                                                : Cell_At(215, 32 + int64_t(40) * icon, 40, 40);
    Stretch_Sheet_Cell(*scratch, {x, y, x + w, y + h}, f_srf_misc_backgrounds.get(), cell);
    f_srf_misc_backgrounds->SetColorKey(Sheet_Colour_Key);
}

void TDisplay_Object::Draw_Arc_Dial(int32_t x, int32_t y, uint16_t from, uint16_t to) {
    auto& back = Direct_X.BackSurface();
    const TWDirectDrawSurface* misc = f_srf_misc_backgrounds.get();
    // The dial's background is copied first; the cover cell is copied last, over the lit segments.
    Copy_Sheet_Cell(back, x, y, misc, {96, 220, 120, 244});
    // Lit 22.5-degree segments from the one holding From until S reaches To; a To past the last
    // segment (a full circle) ends where the walk wraps to 0, and the dial has 16 segments.
    int32_t s = 225 * ((from % 3600) / 225);
    for (int32_t drawn = 0; drawn < 16; ++drawn) {
        // Four segments to a 24-pixel row, four rows from y 148: the column comes from S within
        // its quarter turn, and the row from the quarter.
        Copy_Sheet_Cell(back, x, y, misc, Cell_At(24 * ((s % 900) / 225), 148 + 24 * (s / 900), 24, 24));
        s += 225;
        if (s == 3600) {
            s = 0;
            if (to > 3375) break;
        }
        if (to <= s && s <= to + 225) break;
    }
    Copy_Sheet_Cell(back, x, y, misc, {96, 196, 120, 220});
}
