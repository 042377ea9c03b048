/*
 * Scales game quantities by the time rate, where rate 4 leaves them unchanged and each step away
 * from it halves or doubles them; it also compares the game time with a stardate and formats
 * stardates as display text.
 */
#include "foundation/services/game_options_services.h"

#include <charconv>
#include <cstdlib>

#include "platform/sys/checked.h"
#include "platform/sys/text.h"

namespace {

// log2 of the factor of each time rate 1..7; 0 for any other rate.
int Rate_Shift(uint8_t rate) { return (rate >= 1 && rate <= 7) ? rate - 4 : 0; }

}  // namespace

// Rate 1 gives shift -3, so 100 becomes 12.5. Rate 6 gives shift 2, so 100 becomes 400.
double TGame_Options_Services::Scale_By_Time_Rate(double value) const {
    const int shift = Rate_Shift(Time_Rate);
    if (shift < 0) return value / double(1 << -shift);
    return value * double(1 << shift);
}

int32_t TGame_Options_Services::Scale_Int_By_Time_Rate(int32_t value) const {
    const int shift = Rate_Shift(Time_Rate);
    // Integer division truncates toward zero. At rate 2 (shift -2), -7 becomes -1.
    if (shift < 0) return value / (1 << -shift);
    // Only the multiplying rates can leave the 32-bit range, so only this branch is checked.
    return platform::Checked_Mul<int32_t>(value, 1 << shift);
}

TD3DVector TGame_Options_Services::Scale_Vector_By_Time_Rate(const TD3DVector& v) const {
    return TD3DVector{static_cast<float>(Scale_By_Time_Rate(v.x)), static_cast<float>(Scale_By_Time_Rate(v.y)),
                      static_cast<float>(Scale_By_Time_Rate(v.z))};
}

bool TGame_Options_Services::Stardate_Differs(int32_t time) const {
    // Both values are widened to 64 bits so that the difference of two extreme 32-bit values
    // cannot overflow. A difference of exactly 10 does not count as differing.
    return std::llabs(int64_t(Game_Time) - int64_t(time)) > 10;
}

std::string Stardate_To_Text(int32_t value) {
    char buffer[32];
    // Precision 5 in scientific form keeps six significant digits. 1234567 / 100 = 12345.67 rounds
    // to 12345.7, which is printed as "12345.70".
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value / 100.0, std::chars_format::scientific, 5);
    double rounded = 0;
    std::from_chars(buffer, end, rounded);
    return platform::Format_Fixed(rounded, 2);
}

std::string TGame_Options_Services::Stardate_Text() const { return Stardate_To_Text(Game_Time); }
