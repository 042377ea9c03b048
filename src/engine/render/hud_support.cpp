/*
 * Converts doubles and 64-bit values into bounded 32-bit ones and formats numbers as text.
 * HUD_Layout hands out a static default-constructed settings object while the global is null, so
 * callers never test for it.
 */
#include "engine/render/hud_support.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "foundation/game_singletons.h"
#include "foundation/hud_settings.h"
#include "foundation/utilities.h"

const THUD_Settings& HUD_Layout() {
    static const THUD_Settings none;
    return HUD_Settings ? *HUD_Settings : none;
}

int32_t Trunc_Int(double v) {
    if (std::isnan(v)) return 0;
    // Out-of-range values are handled before the cast, because converting an out-of-range double
    // to int32_t is undefined.
    if (v >= double(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (v <= double(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return int32_t(v);
}

int32_t Screen_Clamp(int64_t v) {
    constexpr int64_t limit = int64_t(1) << 24;
    return int32_t(v < -limit ? -limit : v > limit ? limit : v);
}

void Format_Distance(double distance, std::string& out) {
    // Rounded before truncating, so 1234.5 gives 1235.
    out.assign(Int_To_Str_Thousands(Trunc_Int(std::round(distance))));
    out.append(" ls");
}

std::string_view Number_Text(int32_t v, char* buffer, size_t size) {
    const auto [end, ec] = std::to_chars(buffer, buffer + size, v);
    // A buffer too small for the digits gives an empty view.
    return ec == std::errc() ? std::string_view(buffer, size_t(end - buffer)) : std::string_view();
}
