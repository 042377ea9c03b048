// First definitions of the scene side of the display object; filled in file by file.
#include "engine/device/surface_components.h"
#include "engine/render/display_object.h"
#include "engine/render/texture_list.h"
#include "platform/math/d3d_math.h"

TDisplay_Object::TDisplay_Object(TWDirectX& direct_x, TTexture_List& textures, engine::device::TComponent_Owner* owner)
    : Direct_X(direct_x), Textures(textures), Owner(owner) {
    // Starts as the identity, so the inherited billboard matrix is a valid transform before any
    // view is set.
    Billboard_Matrix = Identity_Matrix();
    // The up vector starts as +y.
    Camera_Up = TD3DVector{0, 1, 0};
}
// Defaulted here rather than in the header because destroying the unique_ptr sheet fields needs
// TWDirectDrawSurface as a complete type, and the header only forward-declares it.
TDisplay_Object::~TDisplay_Object() = default;

void TDisplay_Object::Reset_Camera() {}
// Writes nothing and reports success.
bool TDisplay_Object::Save_To_Stream(TSave_Writer&) const { return true; }
// Reads nothing and reports success, so the camera fields keep the values they already had and
// none of the header's load rules (mode 7, default zoom) apply.
bool TDisplay_Object::Load_From_Stream(TSave_Reader&) { return true; }
void TDisplay_Object::Load_UI_Sheets() {}
void TDisplay_Object::Reload_Bitmaps_For_Campaign() {}
void TDisplay_Object::Free_UI_Sheets() {}
void TDisplay_Object::Log_Surface_Info(const TWDirectDrawSurface&) const {}
void TDisplay_Object::Load_Skybox(const std::string&, const std::string&, const std::string&, const std::string&,
                                  const std::string&, const std::string&) {}
void TDisplay_Object::Build_Skybox_Low(const std::string&, const std::string&, const std::string&, const std::string&,
                                       const std::string&, const std::string&) {}
void TDisplay_Object::Build_Skybox_High(const std::string&, const std::string&, const std::string&,
                                        const std::string&, const std::string&, const std::string&) {}
void TDisplay_Object::Build_Star_Sprites() {}
void TDisplay_Object::Load_Waypoint_Texture() {}
void TDisplay_Object::Set_View(const TD3DVector&, const TD3DVector&, const TD3DVector&) {}
void TDisplay_Object::Render_Scene_Backdrop() {}
void TDisplay_Object::Draw_Skybox() {}
void TDisplay_Object::Draw_Dust_Field() {}
void TDisplay_Object::Draw_Star_Sprites() {}
void TDisplay_Object::Build_Dust_Field() {}
// Every sphere tested here counts as not visible.
bool TDisplay_Object::Is_Sphere_Visible(const TD3DVector&, float) { return false; }
// Every screen and overlay size and position reads as 0 here. A width or height of 0 is also what
// the header gives for a missing overlay sheet.
int32_t TDisplay_Object::Screen_Width() const { return 0; }
int32_t TDisplay_Object::Screen_Height() const { return 0; }
int32_t TDisplay_Object::Overlay_Width() const { return 0; }
int32_t TDisplay_Object::Overlay_Height() const { return 0; }
int32_t TDisplay_Object::Overlay_X() const { return 0; }
int32_t TDisplay_Object::Overlay_Y() const { return 0; }
// Returns false without writing SX and SY, so a caller must not read them after a false result.
bool TDisplay_Object::Project_Point(const TD3DMatrix&, const TD3DMatrix&, const TD3DMatrix&, const TD3DMatrix&, double,
                                    double, double, double&, double&) {
    return false;
}
// Like the other picking answers below, it fails and leaves every out-parameter as the caller
// passed it.
bool TDisplay_Object::Sphere_Screen_Rect(const TD3DVector&, bool, TRect&, double) { return false; }
bool TDisplay_Object::Object_Screen_Rect(Object_ID, bool, TRect&) { return false; }
bool TDisplay_Object::Waypoint_Screen_Rect(bool, TRect&) { return false; }
void TDisplay_Object::Screen_Point_To_Ray(int32_t, int32_t, TD3DVector&, TD3DVector&) {}
bool TDisplay_Object::Screen_To_World(int32_t, int32_t, double, double&, double&, bool) { return false; }
bool TDisplay_Object::Screen_Point_To_World(int32_t, int32_t, double&, double&) { return false; }
bool TDisplay_Object::Mouse_World_Pos(double&, double&) { return false; }
bool TDisplay_Object::Mouse_World_Pos_At(double&, double&, double) { return false; }
// 0 is the "no object" answer, the same value the picking search returns when nothing is hit.
Object_ID TDisplay_Object::Object_Under_Mouse(Object_ID) { return 0; }
// (-1, -1) lies outside every viewport, so the x < 0 tests in Screen_To_World and
// Object_Under_Mouse reject it.
void TDisplay_Object::Get_Mouse_Pos(int32_t& x, int32_t& y) { x = y = -1; }
void TDisplay_Object::Remove_All_Loaded_Graphics() {}
void TDisplay_Object::Load_Campaign_Map_Graphics() {}
void TDisplay_Object::Load_XFile_Texture_Graphics() {}
void TDisplay_Object::Load_XFile_Object_Graphics(TXFile_Object&) {}
void TDisplay_Object::Load_Bitmap_Effect_Graphics() {}
// The setters and forcers below leave every Cached_ field at its default (blend factors and alpha
// function 1, all flags false). The Get_ accessors report those defaults.
void TDisplay_Object::Set_ZWrite(bool) {}
void TDisplay_Object::Set_Texture_Perspective(bool) {}
void TDisplay_Object::Set_Alpha_Test(bool) {}
void TDisplay_Object::Set_Alpha_Ref(uint32_t) {}
void TDisplay_Object::Set_Alpha_Func(uint32_t) {}
void TDisplay_Object::Set_Alpha_Blend(bool) {}
void TDisplay_Object::Set_Src_Blend(uint32_t) {}
void TDisplay_Object::Set_Dest_Blend(uint32_t) {}
void TDisplay_Object::Set_Lighting(bool) {}
void TDisplay_Object::Set_Ambient_Color(uint32_t) {}
void TDisplay_Object::Force_ZWrite(bool) {}
void TDisplay_Object::Force_Texture_Perspective(bool) {}
void TDisplay_Object::Force_Alpha_Test(bool) {}
void TDisplay_Object::Force_Alpha_Blend(bool) {}
void TDisplay_Object::Force_Lighting(bool) {}
void TDisplay_Object::Force_Ambient_Color(uint32_t) {}
void TDisplay_Object::Reset_All_States() {}
void TDisplay_Object::Restore_Default_States() {}
void TDisplay_Object::Update_Ambient_Light() {}
void TDisplay_Object::Force_Ambient_Light() {}
void TDisplay_Object::Set_Waypoint(double, double) {}
void TDisplay_Object::Clear_Waypoint() {}

// The scene pass's main render is defined here with an empty body.
void TScene_Pass::Master_Render() {}
