/*
 * Writes grey ramps, with the same value in red, green and blue, through a gamma control: all
 * black, normal, and fade steps computed from a progress of 0..1000.
 */
#include "interface/dialogs/menus/gamma_fades.h"

#include <algorithm>

namespace {

template <typename F>
void Fill_Ramp(TGamma_Control& control, F entry) {
    TGamma_Ramp ramp = control.Get_Gamma_Ramp();
    for (int32_t i = 0; i < 256; ++i) ramp.red[i] = ramp.green[i] = ramp.blue[i] = static_cast<uint16_t>(entry(i));
    control.Set_Gamma_Ramp(ramp);
}

// Part T of 1000 of the way up (integer steps, so that T = 1000 reaches i exactly).
void Fade_Ramp(TGamma_Control& control, int32_t t) {
    t = std::clamp(t, 0, 1000);
    // At T = 500, entry 255 is 257 x 127 = 32639. At T = 1000 it is 257 x 255 = 65535.
    Fill_Ramp(control, [t](int32_t i) { return 257 * std::min(i, i * t / 1000); });
}

}  // namespace

void Gamma_Black(TGamma_Control& control) {
    Fill_Ramp(control, [](int32_t) { return 0; });
}

void Gamma_Normal(TGamma_Control& control) {
    Fill_Ramp(control, [](int32_t i) { return i * 256; });
}

bool Gamma_Fade_In(TGamma_Control& control, int32_t t) {
    Fade_Ramp(control, t);
    return control.Get_Gamma_Ramp().red[255] == 65535;
}

void Gamma_Fade_Out(TGamma_Control& control, int32_t t) { Fade_Ramp(control, 1000 - t); }
