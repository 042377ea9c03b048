/*
 * Sets up the display object's camera state and UI sheets, and releases them. The constructor
 * binds the device, texture list and owner, fixes the camera's up vector and billboard matrix,
 * then loads the UI sheets. The destructor drops the overlay, both portraits, the sheets and the
 * AI script. Reset_Camera returns every camera field to its starting values.
 */
#include "engine/render/display_object.h"

#include "engine/device/surface_components.h"
#include "engine/render/texture_list.h"
#include "gamedata/ai_script.h"
#include "platform/math/d3d_math.h"

TDisplay_Object::TDisplay_Object(TWDirectX& direct_x, TTexture_List& textures,
                                 engine::device::TComponent_Owner* owner)
    : Direct_X(direct_x), Textures(textures), Owner(owner) {
    Camera_Position = Zero_Vector;
    Camera_Up = TD3DVector{0, 1, 0};
    Billboard_Matrix = Identity_Matrix();
    // The sheets are loaded here, so every later draw call can copy from them without loading
    // anything first.
    Load_UI_Sheets();
}

TDisplay_Object::~TDisplay_Object() {
    f_src_ui_overlay.reset();
    Ship_Portrait_Surface.reset();
    Target_Portrait_Surface.reset();
    Free_UI_Sheets();
    Free_AI_Script();
}

void TDisplay_Object::Reset_Camera() {
    Ship_Portrait_File.clear();
    Target_Portrait_File.clear();
    Camera_Target_ID = 0;
    Camera_Mode = 7;
    Camera_Follow = true;
    Cursor_Shown = true;
    Fighter_Panel_Shown = false;
    Camera_Position = Zero_Vector;
    Camera_At = Zero_Vector;
    Camera_Up = TD3DVector{0, 1, 0};
    Camera_Left_Axis = Camera_Up_Axis = Camera_Back_Axis = Zero_Vector;
    Billboard_Matrix = Identity_Matrix();
    Free_Camera_Position = Zero_Vector;
    // These defaults are the same fallbacks that Load_From_Stream uses when a saved real does not
    // fit a float, and mode 7 is the mode it falls back to.
    Camera_Offset_Z = -15.0f;
    Camera_Pan_X = 0.0f;
    Camera_Pan_Y = 100.0f;
    Camera_Offset_Y = -25.0f;
    Camera_Zoom = 1.0f;
    Waypoint = Zero_Vector;
}
