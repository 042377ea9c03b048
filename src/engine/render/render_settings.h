#pragma once
// What the renderer reads of the machine options and the path settings, with the defaults while
// there are none.

#include <cstdint>
#include <string>

#include "foundation/game_singletons.h"
#include "foundation/machine_options.h"
#include "foundation/path_settings.h"
#include "platform/math/d3d_types.h"

namespace render {

inline constexpr TD3DColor Lit_White = 0xFFFFFFFF;

inline int32_t Back_Clipping_Plane() { return Machine_Options ? Machine_Options->Back_Clipping_Plane : 1000; }
inline bool Background_Detail_High() { return Machine_Options ? Machine_Options->Background_Detail_High : true; }
inline bool Video_Memory_Usage() { return Machine_Options ? Machine_Options->Video_Memory_Usage : false; }

inline std::string Stellar_Image_File(const std::string& name) {
    return Path_Settings ? Path_Settings->Get_Stellar_Image_File(name) : name;
}
inline std::string Effects_Image_File(const std::string& name) {
    return Path_Settings ? Path_Settings->Get_Effects_Image_File(name) : name;
}

}  // namespace render
