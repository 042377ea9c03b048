// What the renderer's sorted pass asks of a ship: its engine glows and, while the options show
// them, its firing point markers, each sorted by its distance from the camera; and the marker
// triangle of the system map.

#include <cmath>
#include <span>

#include "engine/device/mesh_device.h"
#include "foundation/services/display_services.h"
#include "foundation/services/game_options_services.h"
#include "platform/math/d3d_math.h"
#include "platform/video/d3d_device.h"
#include "simulation/objects/device_access.h"
#include "simulation/ships/ship_lookup.h"

using platform::video::TD3DPrimitiveType;
using platform::video::TTexture_Handle;

namespace {

bool Sorted_Firing_Points_Shown() { return Game_Options != nullptr && Game_Options->Show_Firing_Points; }

}  // namespace

bool TShip::Has_Sorted_Parts() const {
    return !(Game_Options != nullptr && Game_Options->Hide_Player_Ship && ID == Player_Ship_ID);
}

int32_t TShip::Get_Sorted_Part_Count() const {
    return Get_Engine_Point_Count() + (Sorted_Firing_Points_Shown() ? Get_Firing_Point_Count() : 0);
}

double TShip::Get_Sorted_Part_Distance(int32_t i) const {
    TD3DVector model{};
    const int32_t engines = Get_Engine_Point_Count();
    if (i <= engines) {
        TD3DVector offset{};
        TD3DColor colour = 0;
        double radius = 0.0;
        Get_Engine_Point(static_cast<uint16_t>(i), model, offset, colour, radius);
    } else if (Sorted_Firing_Points_Shown()) {
        uint16_t arc_start = 0;
        uint16_t arc_end = 0;
        Get_Firing_Point(static_cast<uint16_t>(i - engines), model, arc_start, arc_end);
    }
    TD3DVector world{};
    Transform_Point(model, world);
    const TD3DVector camera = Display_Object != nullptr ? Display_Object->Camera_Position : TD3DVector{};
    const double dx = static_cast<double>(world.x) - camera.x;
    const double dy = static_cast<double>(world.y) - camera.y;
    const double dz = static_cast<double>(world.z) - camera.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void TShip::Render_Sorted_Part(int32_t i) {
    const int32_t engines = Get_Engine_Point_Count();
    if (i <= engines)
        Render_Engine_Glow(i);
    else if (Sorted_Firing_Points_Shown())
        Render_Firing_Point_Marker(i - engines);
}

void TShip::Draw_Marker() {
    TMesh_Device* device = Mesh_Device_Of(DirectX);
    if (device == nullptr || Display_Object == nullptr) return;
    // Yellow for the player's own ship (or with no player's ship), blue for a friend, dark red for
    // a foe and red for the foe the player has targeted.
    TD3DColor colour = D3D_RGB(200.0 / 255.0, 200.0 / 255.0, 0.0);
    if (const TShip* player = Find_Ship(Player_Ship_ID); player != nullptr && player != this) {
        colour = D3D_RGB(0.0, 0.0, 200.0 / 255.0);
        if (Is_Hostile_To(*player))
            colour = player->Player_Target_ID == ID ? D3D_RGB(1.0, 0.0, 0.0) : D3D_RGB(150.0 / 255.0, 0.0, 0.0);
    }
    platform::video::TD3DDevice& d3d = device->D3DDevice();
    d3d.SetTexture(0, TTexture_Handle{});
    Display_Object->Set_Lighting(false);
    Display_Object->Set_Alpha_Blend(false);
    Display_Object->Set_Alpha_Test(false);
    Display_Object->Set_ZWrite(true);
    // Tip three radii ahead; the other corners two radii behind and one to either side.
    const double ax = -std::sin(Heading);
    const double ay = std::cos(Heading);
    const double r = Radius;
    const float z = Position.z;
    const float tip_x = static_cast<float>(Position.x + ax * 3.0 * r);
    const float tip_y = static_cast<float>(Position.y + ay * 3.0 * r);
    const double back_x = Position.x - ax * 2.0 * r;
    const double back_y = Position.y - ay * 2.0 * r;
    const float left_x = static_cast<float>(back_x - ay * r);
    const float left_y = static_cast<float>(back_y + ax * r);
    const float right_x = static_cast<float>(back_x + ay * r);
    const float right_y = static_cast<float>(back_y - ax * r);
    const TD3DLVertex lines[6] = {
        Make_D3DLVertex(tip_x, tip_y, z, colour, 0, 0, 0),     Make_D3DLVertex(left_x, left_y, z, colour, 0, 0, 0),
        Make_D3DLVertex(left_x, left_y, z, colour, 0, 0, 0),   Make_D3DLVertex(right_x, right_y, z, colour, 0, 0, 0),
        Make_D3DLVertex(right_x, right_y, z, colour, 0, 0, 0), Make_D3DLVertex(tip_x, tip_y, z, colour, 0, 0, 0),
    };
    d3d.DrawPrimitive(TD3DPrimitiveType::D3DPT_LINELIST, std::span<const TD3DLVertex>(lines));
}
