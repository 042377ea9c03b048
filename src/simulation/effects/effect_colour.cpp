/*
 * Dims each colour channel by a factor and applies the player's brightness, for the effects'
 * fading colours.
 */
#include "simulation/effects/effect_colour.h"

#include <cmath>

#include "foundation/game_singletons.h"
#include "foundation/machine_options.h"

namespace {
uint8_t Colour_Scale_Channel(TD3DColor colour, int shift, double f) {
    // Each channel is multiplied and truncated; for example, 200 x 0.5 gives 100. A zero, negative
    // or NaN product gives 0, and a product above 255 gives 255.
    const double v = std::trunc(static_cast<double>((colour >> shift) & 0xFF) * f);
    if (!(v > 0.0)) return 0;
    return v >= 255.0 ? 255 : static_cast<uint8_t>(v);
}
}  // namespace

TD3DColor Scale_Colour(TD3DColor colour, double f) {
    return Make_RGB(Colour_Scale_Channel(colour, 16, f), Colour_Scale_Channel(colour, 8, f), Colour_Scale_Channel(colour, 0, f));
}

TD3DColor Bright_Colour(TD3DColor colour) {
    // Without machine options only the top byte is dropped, so the colour stays 24-bit.
    return Machine_Options != nullptr ? Machine_Options->Apply_Brightness(colour) : colour & 0xFFFFFF;
}
