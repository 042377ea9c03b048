#pragma once
// TDisplay_Object: the renderer, one per program (the singleton Display_Object). It owns the camera
// and view basis, the UI image sheets, the backdrop geometry (sky box, star sprites, dust, a line
// buffer), the waypoint and the render-state cache, and it draws the backdrop, the HUD and every
// 2D element. Its methods are spread over several files of this folder, one concern each.
//
// The services it inherits carry some of its fields under their shared names: Camera_Position is
// the camera's eye (set by Set_View), Camera_Up its up vector, Quad_Index_List the index list of a
// two-sided quad, plus Billboard_Matrix and System_Map_Open.
//
// The text routines (font types, text width and height, wrapped text and pages) are free functions
// over a canvas, not methods of this class.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/device/mesh_device.h"
#include "simulation/objects/one_based_array.h"
#include "engine/render/scene_pass.h"
#include "foundation/game_types.h"
#include "foundation/services/display_services.h"
#include "foundation/typed_lists.h"
#include "platform/math/d3d_types.h"
#include "platform/video/surface.h"

class TSave_Writer;
class TSave_Reader;
class TSpace_Object;
class TShip;
class TXFile_Object;
class TTexture_List;

namespace engine::device {
class TWDirectX;
class TWDirectDrawSurface;
class TComponent_Owner;
}  // namespace engine::device

// One face piece of the sky box, drawn as a triangle strip of its four vertices.
struct TSkybox_Quad {
    int32_t Texture_Slot = 0;  // a slot of the texture list; 0 none
    std::array<TD3DLVertex, 4> Vertices{};
};

// A background star: a square billboard whose corner is Position.
struct TStar_Sprite {
    TD3DVector Position;
    double Size = 0;
    std::array<TD3DLVertex, 4> Vertices{};
};

// The six texts of a target's label: three lines of a left and a right text.
struct TTarget_Texts {
    std::string Name, Distance;
    std::string Line2_Left, Line2_Right;
    std::string Line3_Left, Line3_Right;
};

// What the readout pictures found out about the followed ship and its target.
struct TReadout_State {
    bool Has_Self_Readout = false;
    bool Has_Target_Readout = false;
    bool Self_Readout_Out_Of_Order = false;
    bool Target_Readout_Out_Of_Order = false;
    TSpace_Object* Target_Object = nullptr;
    TShip* Target_Ship = nullptr;
};

class TDisplay_Object final : public TDisplay_Services, public TRender_State_Cache {
public:
    using TWDirectX = engine::device::TWDirectX;
    using TWDirectDrawSurface = engine::device::TWDirectDrawSurface;
    using TRect = platform::video::TRect;
    using TSurface_Ptr = std::unique_ptr<TWDirectDrawSurface>;

    static constexpr int32_t Skybox_Quad_Count = 30;
    static constexpr int32_t Star_Sprite_Count = 100;
    static constexpr int32_t Line_Vertex_Capacity = 2001;  // vertices 0..2000
    static constexpr int32_t Dust_Point_Count = 2001;      // points 0..2000, the first 2000 drawn
    static constexpr TD3DVector Zero_Vector{};

    // ---- Construction and the camera record (display_object.cpp, display_camera_record.cpp) ----

    // Sets every field to its default and builds the UI sheets on Direct_X. The sheets and textures
    // belong to Owner's components (the main window's); Owner may be null.
    TDisplay_Object(TWDirectX& direct_x, TTexture_List& textures, engine::device::TComponent_Owner* owner);
    ~TDisplay_Object() override;
    TDisplay_Object(const TDisplay_Object&) = delete;
    TDisplay_Object& operator=(const TDisplay_Object&) = delete;

    void Reset_Camera();
    bool Save_To_Stream(TSave_Writer& writer) const override;
    // A camera mode outside 1..8 reads as 7; a zoom of 0 or a non-finite single as its default; a
    // non-finite waypoint as none.
    bool Load_From_Stream(TSave_Reader& reader) override;
    void Set_3D_Enabled(bool value) { Scene_3D_Enabled = value; }

    // ---- UI image sheets (display_sheets.cpp) ----
    void Load_UI_Sheets();
    // Rebuilds every sheet whose file now comes from a campaign folder or whose path changed.
    void Reload_Bitmaps_For_Campaign() override;
    void Free_UI_Sheets();
    void Log_Surface_Info(const TWDirectDrawSurface& surface) const;
    // A surface of the picture at Path like every sheet: its own size, colour key RGB(255, 0, 255),
    // started (inactive when the picture cannot be had) and logged.
    TSurface_Ptr Build_Sheet(const std::string& path, const char* name);

    // ---- Sky box, stars, view (display_skybox.cpp, display_view.cpp) ----
    void Load_Skybox(const std::string& left, const std::string& right, const std::string& front,
                     const std::string& back, const std::string& top, const std::string& bottom);
    void Build_Skybox_Low(const std::string& left, const std::string& right, const std::string& front,
                          const std::string& back, const std::string& top, const std::string& bottom);
    void Build_Skybox_High(const std::string& left, const std::string& right, const std::string& front,
                           const std::string& back, const std::string& top, const std::string& bottom);
    void Build_Star_Sprites();
    void Load_Waypoint_Texture();
    void Set_View(const TD3DVector& eye, const TD3DVector& at, const TD3DVector& up);

    // ---- Backdrop pass and dust (display_backdrop.cpp) ----
    void Render_Scene_Backdrop();
    void Draw_Skybox();
    void Draw_Dust_Field();
    void Draw_Star_Sprites();
    void Build_Dust_Field();
    bool Is_Sphere_Visible(const TD3DVector& centre, float radius) override;

    // ---- HUD indicators, item icons, fighter orders ----
    void Draw_HUD(bool paused);
    void Draw_Target_Indicator();
    void Draw_Target_Box(int32_t left, int32_t top, int32_t right, int32_t bottom, TSpace_Object& ship,
                         TSpace_Object& target);
    void Draw_Target_Arrow_Info(TSpace_Object& ship, TSpace_Object& target);
    // Fills Texts, keeping their storage.
    void Get_Target_Texts(TSpace_Object& ship, TSpace_Object& target, TTarget_Texts& texts);
    void Draw_Waypoint_Indicator();
    void Draw_Waypoint_Box(int32_t left, int32_t top, int32_t right, int32_t bottom, TSpace_Object& ship);
    void Draw_Waypoint_Arrow_Info(TSpace_Object& ship);
    void Draw_Usable_Item_Icons();
    void Draw_Fighter_Panel(bool paused);

    // ---- Radar ----
    void Draw_Radar(int32_t x, int32_t y, int32_t w, int32_t h, bool paused);
    void Draw_Radar_Local(int32_t x, int32_t y, int32_t w, int32_t h, int32_t zoom, double range,
                          const TD3DVector& centre);
    void Draw_Radar_System(int32_t x, int32_t y, int32_t w, int32_t h, double range, const TD3DVector& centre);
    void Draw_Radar_System_Object(TSpace_Object& object, int32_t x, int32_t y, int32_t w, int32_t h, double range,
                                  const TD3DVector& centre, int32_t& left, int32_t& top, int32_t& right,
                                  int32_t& bottom);
    void Draw_Radar_System_Point(const TD3DVector& position, uint32_t colour, int32_t x, int32_t y, int32_t w,
                                 int32_t h);

    // ---- Ship status console and readouts ----
    void Draw_Status_Console(bool paused);
    void Draw_Readouts(TShip* ship, bool paused);
    void Draw_Readouts_Mode(TShip* ship, bool paused, int32_t orientation);
    void Draw_Readout_Pictures(TShip* ship, bool paused, TReadout_State& state);
    void Draw_Component_Damage_Marks(TShip& ship, int32_t x, int32_t y);
    void Draw_Segment_Bar(int32_t x, int32_t y, int32_t value, int32_t max, int32_t segments, int32_t segment_width,
                          int32_t segment_height, int32_t gap, bool horizontal, bool reverse, uint32_t full_color,
                          uint32_t empty_color);

    // ---- Camera, projection, picking (display_camera.cpp, display_picking.cpp) ----
    int32_t Screen_Width() const;
    int32_t Screen_Height() const;
    // The size of "ControlWin.bmp": the overlay's when its picture cannot be had.
    static constexpr int32_t Overlay_Sheet_Width = 800, Overlay_Sheet_Height = 248;
    // The overlay sheet's size (the fixed one when its picture failed); 0 without a sheet.
    int32_t Overlay_Width() const;
    int32_t Overlay_Height() const;
    int32_t Overlay_X() const;
    int32_t Overlay_Y() const;
    void Set_Camera_Target(int32_t id) override { Camera_Target_ID = id; }
    void Set_Camera_Follow(bool follow) override { Camera_Follow = follow; }
    void Set_Camera_Mode(int32_t mode) { Camera_Mode = mode; }
    // True when (X, Y, Z) falls inside the view in x and y (w > 0); SX, SY are then its pixel.
    static bool Project_Point(const TD3DMatrix& world, const TD3DMatrix& view, const TD3DMatrix& projection,
                              const TD3DMatrix& viewport, double x, double y, double z, double& sx, double& sy);
    bool Sphere_Screen_Rect(const TD3DVector& centre, bool need_all, TRect& rect, double radius);
    bool Object_Screen_Rect(Object_ID id, bool need_all, TRect& rect);
    bool Waypoint_Screen_Rect(bool need_all, TRect& rect);
    void Screen_Point_To_Ray(int32_t x, int32_t y, TD3DVector& near_point, TD3DVector& far_point);
    bool Screen_To_World(int32_t x, int32_t y, double height, double& world_x, double& world_y, bool check);
    bool Screen_Point_To_World(int32_t x, int32_t y, double& world_x, double& world_y);
    bool Mouse_World_Pos(double& world_x, double& world_y);
    bool Mouse_World_Pos_At(double& world_x, double& world_y, double height);
    Object_ID Object_Under_Mouse(Object_ID skip_id);
    void Get_Mouse_Pos(int32_t& x, int32_t& y);

    // ---- 2D drawing kit ----
    static uint32_t Make_RGB(uint8_t red, uint8_t green, uint8_t blue);
    uint32_t Surface_Color(uint8_t red, uint8_t green, uint8_t blue) override;
    uint32_t Surface_Color_Blue();
    uint32_t Surface_Color_Black();
    static uint32_t Color_White();
    static uint32_t Color_Green();
    void Button_Size(uint8_t kind, int32_t& width, int32_t& height) const;
    void Draw_Button(int32_t x, int32_t y, int32_t image, uint8_t kind, bool hover, bool pressed, bool disabled);
    void Draw_Cursor(int32_t x, int32_t y);
    // Whether the misc sheet holds the pointer's picture: without it the system's pointer shows.
    bool Cursor_Picture_Usable() const;
    void Draw_Report_Bar(int32_t x, int32_t y);
    void Draw_Speed_Marker_Top(int32_t x, int32_t y);
    void Draw_Speed_Marker_Bottom(int32_t x, int32_t y);
    void Draw_Speed_Bar_Frame(int32_t x, int32_t y);
    void Draw_Heading_Tape_Frame(int32_t x, int32_t y);
    void Draw_Inventory_Selector(int32_t x, int32_t y);
    void Draw_Edge_Arrow(bool first, bool second, int32_t x, int32_t y);
    void Draw_Side_Arrow(int32_t kind, int32_t x, int32_t y);
    void Draw_Misc_Region(int32_t x, int32_t y, int32_t src_x, int32_t src_y, int32_t w, int32_t h);
    void Draw_Fighter_Control_Panel(int32_t x, int32_t y);
    void Draw_Report_Window(int32_t x, int32_t y);
    void Draw_Report_Window_Region(int32_t x, int32_t y, int32_t src_x, int32_t src_y, int32_t w, int32_t h);
    void Draw_Comp_Inv_Box(int32_t x, int32_t y, int32_t box);
    // Picture is 1-based.
    void Draw_Component_Picture(int32_t picture, int32_t x, int32_t y, bool in_box, uint8_t box);
    void Draw_Component_Picture(int32_t picture_index, int32_t x, int32_t y, uint32_t flags) override;
    void Draw_Static(int32_t x, int32_t y, int32_t w, int32_t h, bool new_offset);
    void Draw_Radar_Ship_Mark(int32_t x, int32_t y, int32_t row, double heading);
    void Draw_Radar_Icon(int32_t x, int32_t y, int32_t w, int32_t h, int32_t icon);
    // From and To in tenths of a degree.
    void Draw_Arc_Dial(int32_t x, int32_t y, uint16_t from, uint16_t to);

    // ---- Per-system graphics (display_system_graphics.cpp) ----
    void Remove_All_Loaded_Graphics() override;
    void Load_Campaign_Map_Graphics() override;
    void Load_XFile_Texture_Graphics() override;
    void Load_XFile_Object_Graphics(TXFile_Object& object) override;
    void Load_Bitmap_Effect_Graphics() override;

    // ---- Render-state cache, ambient light, waypoint (display_states.cpp) ----
    void Set_ZWrite(bool on) override;
    void Set_Texture_Perspective(bool on) override;
    void Set_Alpha_Test(bool on) override;
    void Set_Alpha_Ref(uint32_t ref) override;
    void Set_Alpha_Func(uint32_t func) override;
    void Set_Alpha_Blend(bool on) override;
    void Set_Src_Blend(uint32_t blend) override;
    void Set_Dest_Blend(uint32_t blend) override;
    void Set_Lighting(bool on) override;
    void Set_Ambient_Color(uint32_t colour) override;
    void Force_ZWrite(bool on);
    void Force_Texture_Perspective(bool on);
    void Force_Alpha_Test(bool on);
    void Force_Alpha_Blend(bool on);
    void Force_Lighting(bool on);
    void Force_Ambient_Color(uint32_t colour);
    void Reset_All_States();
    void Restore_Default_States() override;
    void Update_Ambient_Light() override;
    void Force_Ambient_Light();
    void Set_Waypoint(double x, double y);
    void Clear_Waypoint();

    // The cache as the mesh drawing reads it.
    bool Get_Alpha_Test() const override { return Cached_Alpha_Test; }
    bool Get_Alpha_Blend() const override { return Cached_Alpha_Blend; }
    uint32_t Get_Src_Blend() const override { return Cached_Src_Blend; }
    uint32_t Get_Dest_Blend() const override { return Cached_Dest_Blend; }
    uint32_t Get_Alpha_Ref() const override { return Cached_Alpha_Ref; }
    uint32_t Get_Alpha_Func() const override { return Cached_Alpha_Func; }

    // ---- Fields ----
    bool Scene_3D_Enabled = true;
    bool Galaxy_Map_Open = false;
    TWDirectX& Direct_X;
    TTexture_List& Textures;
    engine::device::TComponent_Owner* Owner;

    TSurface_Ptr f_src_ui_overlay;
    TSurface_Ptr Ship_Portrait_Surface;
    TSurface_Ptr Target_Portrait_Surface;
    std::string Ship_Portrait_File;
    std::string Target_Portrait_File;
    TSurface_Ptr f_srf_display_static;
    TSurface_Ptr f_srf_report_win;
    TSurface_Ptr f_srf_buttons_metal;
    TSurface_Ptr f_srf_buttons_metal_long;
    TSurface_Ptr f_srf_buttons_metal_arrows;
    TSurface_Ptr f_srf_buttons_metal_icons;
    TSurface_Ptr f_srf_misc_backgrounds;
    TSurface_Ptr f_srf_components;
    TSurface_Ptr f_srf_comp_inv_boxes;
    TSurface_Ptr f_srf_fighter_control;
    TSurface_Ptr Scratch_Surface;  // 256 x 256, no file

    int32_t Camera_Target_ID = 0;
    int32_t Camera_Mode = 7;  // 1..9; 9 is the system map's free camera
    bool Camera_Follow = true;
    TOne_Based_Array<TSkybox_Quad, Skybox_Quad_Count> Skybox_Quads;
    TOne_Based_Array<TStar_Sprite, Star_Sprite_Count> Star_Sprites;
    int32_t Star_Texture = 0;
    bool Fighter_Panel_Shown = false;
    bool Cursor_Shown = true;
    TD3DVector Camera_At;
    TD3DVector Camera_Left_Axis;
    TD3DVector Camera_Up_Axis;
    TD3DVector Camera_Back_Axis;
    float Camera_Offset_Z = -15.0f;
    float Camera_Pan_X = 0.0f;
    float Camera_Pan_Y = 100.0f;
    float Camera_Offset_Y = -25.0f;
    float Camera_Zoom = 1.0f;
    std::array<TD3DLVertex, Line_Vertex_Capacity> Line_Vertices{};
    std::array<TD3DLVertex, Dust_Point_Count> Dust_Vertices{};
    TD3DVector Free_Camera_Position;
    int32_t Static_Offset_X = 0;
    int32_t Static_Offset_Y = 0;

    bool Cached_ZWrite = false;
    bool Cached_Texture_Perspective = false;
    bool Cached_Alpha_Test = false;
    uint32_t Cached_Alpha_Ref = 0;
    uint32_t Cached_Alpha_Func = 1;
    bool Cached_Alpha_Blend = false;
    uint32_t Cached_Src_Blend = 1;
    uint32_t Cached_Dest_Blend = 1;
    bool Cached_Lighting = false;
    uint32_t Cached_Ambient = 0;

    TD3DVector Waypoint;  // (0, 0, 0): none
    int32_t Waypoint_Texture = 0;

    // The scene pass's work arrays (Master_Render).
    TScene_Pass Scene_Pass;

private:
    // ---- HUD parts (display_hud.cpp, display_radar.cpp, display_console.cpp, display_readouts.cpp) ----
    // The screen test of an indicator's rectangle; Rect comes back clamped to the screen.
    bool Indicator_On_Screen(bool projected, TRect& rect) const;
    void Draw_Indicator_Frame(const TRect& rect, uint32_t colour);
    // Lines pairs of left and right texts below the frame, in two columns when every line fits.
    void Draw_Indicator_Texts(const TRect& rect, const std::string_view* texts, int32_t lines);
    void Draw_Edge_Texts(bool left_edge, int32_t y, std::string_view first, std::string_view second, int32_t gap);
    // The object the camera follows when it is a ship.
    TShip* Followed_Ship() const;
    TRect System_Radar_Mark(const TD3DVector& position, int32_t x, int32_t y, int32_t w, int32_t h) const;
    void Draw_Heading_Tape(const TShip& ship);
    void Draw_Weapon_Banks(TShip& ship);
    void Draw_Power_Bars(const TShip& ship);
    void Draw_Speed_Bar(const TShip& ship);
    void Draw_Stardate();
    void Draw_Readout_Picture(TShip& ship, TSurface_Ptr& surface, std::string& file, int32_t x, int32_t y);
    // Shield and Armor by facing 1..4 at [facing].
    void Draw_Readout_Numbers(int32_t ox, int32_t oy, int32_t hull, const int32_t* shield, const int32_t* armor,
                              int32_t orientation);
    // Kept between frames so that drawing the HUD allocates nothing.
    TTarget_Texts HUD_Texts;
    TWordList Usable_Item_IDs, Usable_Item_Slots;

    platform::video::TD3DDevice* Device() const;
    void Set_State(platform::video::TD3DRenderStateType state, uint32_t value);
    TSurface_Ptr Build_Scratch_Surface();
    void Load_Texture_Graphics(TXFile_Object* only);
};
