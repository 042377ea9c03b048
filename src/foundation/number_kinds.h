#pragma once
// The kinds of numbers the game reads: each kind's smallest and largest value and what a value
// outside becomes, stated once for the data-file readers (TData_File_Loader::Read_Bounded), the
// save readers and the play code that keeps a value within its kind.
//
// A data file names a value outside its kind on its error list and reads it as the nearest bound
// (or as Outside where the kind gives one); a save holds it the same way, unnamed. A text that is
// no number of the field's type keeps the field's default, unless the kind reads one past its
// type's range as the nearest bound (Past_To_Bound: money).
//
//   kind            smallest     largest     outside    what
//   System_Size     1            20000       20000      a system's width or height
//   Map_Square      1            20000                  the side of a system map's square
//   Scale_Factor    0.01         100         1          the campaign's map, weapon and job time factors
//   Coordinate      -1e6         1e6                    a place or offset in space
//   Extent          0            1e6                    a radius, distance or size in space
//   Speed           0            1000                   a speed or acceleration, distance a step
//   Turn_Rate       0            2 pi                   a turn rate, radians a step
//   Spin            -2 pi        2 pi                   a spin, radians a step either way
//   Any_Real        -(2^31-1)/2  (2^31-1)/2             a real of no other kind; one part of a rating
//   Not_Negative    0            2^31-1                 an amount never below none
//   Credits         0            2^31-1                 a price or a payment (past range: the bound)
//   Trade_In        -2^31        2^31-1                 a ship's trade-in value (past range: the bound)
//   Effect_Delay    -(2^31-1)    500                    ms an explosion or hit waits before it shows
//   Job_Row_Height  41           376                    a row of the job board's list
//   Arc_Degrees     0            6553.5                 an arc in degrees (tenths in a word)
//   Byte_Chance     0            255                    a chance in per cent kept in a byte
//   Side_Facing     0            4                      the side a mount faces, 0 for none

#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>

// The values a number keeps as they stand. A value outside is held to the nearest bound, or to
// Outside when the kind gives one (where the nearest bound would not work either).
struct TNumber_Bounds {
    double Lo = -std::numeric_limits<double>::max();
    double Hi = std::numeric_limits<double>::max();
    std::optional<double> Outside = std::nullopt;
    // A whole number past its type's range (and a real past it) reads as the nearest bound rather
    // than keeping the field's default.
    bool Past_To_Bound = false;

    // Value as this kind holds it; NaN is held to Outside or Lo.
    constexpr double Hold(double value) const {
        if (!(value >= Lo)) return Outside ? *Outside : Lo;
        if (value > Hi) return Outside ? *Outside : Hi;
        return value;
    }
};

namespace number_kinds {

// A system's width or height: the occupancy grid holds up to 20,000. One outside reads as that
// much, where every object of a system lies inside (the ship and the minds keep within the size).
inline constexpr TNumber_Bounds System_Size{1, 20000, 20000};
// The side of a square of the system map.
inline constexpr TNumber_Bounds Map_Square{1, 20000};
// A campaign's scaling factor (map places, weapons, job times): one outside reads as 1, no scaling
// (0 or less gathers every place at one point and makes weapons heal).
inline constexpr TNumber_Bounds Scale_Factor{0.01, 100, 1.0};
// A place or an offset in space, scaled or not: within a million units, where a float still
// moves by a step. Also a ring's radius ("Offset Radius"), whose sign does not matter.
inline constexpr TNumber_Bounds Coordinate{-1e6, 1e6};
// A radius, a distance or a size in space.
inline constexpr TNumber_Bounds Extent{0, 1e6};
// A ship's top speed, speed, wanted speed or acceleration, distance a step: never below none.
inline constexpr TNumber_Bounds Speed{0, 1000};
// A ship's turn rate, radians a step: at most a whole turn.
inline constexpr TNumber_Bounds Turn_Rate{0, 2.0 * std::numbers::pi};
// A spin (a mesh's continual rotation, a dying ship's tumble), radians a step either way.
inline constexpr TNumber_Bounds Spin{-2.0 * std::numbers::pi, 2.0 * std::numbers::pi};
// A real of no kind of its own, and one of the two parts of a rating or a rate (a ship's own and
// its captain's): half the 32-bit range, so that two parts sum within 32 bits and a sum or product
// of a few stays finite.
inline constexpr TNumber_Bounds Any_Real{-double(INT32_MAX / 2), double(INT32_MAX / 2)};
// An amount never below none: a ship's tonnage, hull, crew, armour, shields and energy; a weapon's
// range, reload and beam time; a mine's arming time.
inline constexpr TNumber_Bounds Not_Negative{0, double(INT32_MAX)};
// A price or a payment in credits: below 0 it would pay the player for buying; past 32 bits it is
// the most 32 bits hold, not the field's default (a free cannon, a job paying nothing).
inline constexpr TNumber_Bounds Credits{0, double(INT32_MAX), std::nullopt, true};
// A ship's trade-in value in credits: below 0 it only makes an exchange dearer, so it keeps its
// sign; past 32 bits it is the nearest bound, as a price is.
inline constexpr TNumber_Bounds Trade_In{double(INT32_MIN), double(INT32_MAX), std::nullopt, true};
// How long an explosion, a ring, a shield hit or a puff of smoke waits before it shows, in ms: the
// longest the game gives is a dying ship's blasts. Below 0 it has started (and counts on while it
// shows).
inline constexpr TNumber_Bounds Effect_Delay{-double(INT32_MAX), 500};
// The height of a row of the job board: the list shows at least one (376 high), and a row holds
// its tick box (10..40 from its top).
inline constexpr TNumber_Bounds Job_Row_Height{41, 376};
// An arc in degrees, kept in tenths of a degree in a word.
inline constexpr TNumber_Bounds Arc_Degrees{0, 6553.5};
// A chance in per cent kept in a byte.
inline constexpr TNumber_Bounds Byte_Chance{0, 255};
// The side a mount faces, 1..4, or 0 for none.
inline constexpr TNumber_Bounds Side_Facing{0, 4};

}  // namespace number_kinds
