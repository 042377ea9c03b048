/*
 * Places a map entry by the mode named in its "Position" text and turns the system's named
 * entrances into world points, reading both from the objects already in Space_Object_List.
 * Compute_Position takes the grid size and the offset object from that list, so an object an entry
 * is placed against must be added before that entry is placed. Resolve_Entrances likewise finds
 * only objects already in the list. Random and ring-from-coordinates placements retry against the
 * list's occupancy test and widen the clearance by 2 x map scale on each try.
 */
#include "simulation/building/system_placement.h"

#include <cmath>

#include "foundation/game_singletons.h"
#include "foundation/utilities.h"
#include "gamedata/system_map_class.h"
#include "platform/sys/text.h"
#include "simulation/objects/occupancy_grid.h"
#include "simulation/objects/space_object.h"
#include "simulation/objects/space_object_list.h"

namespace {

// The try counter stops here: on try 1001 the point is accepted even if it is still occupied.
constexpr int32_t Max_Tries = 1001;
constexpr double Pi = 3.14159265358979324;

struct Ring_Point {
    double x, y;
};

// a takes 2001 equally likely values from 0 to 2 pi.
Ring_Point Random_Ring_Point(double px, double py, double radius) {
    // Random_Range(0, 2000) / 1000 runs from 0 to 2 in steps of 0.001, times pi. For example, a =
    // 0 gives (px, py + radius) and a = pi / 2 gives (px - radius, py).
    const double a = Random_Range(0, 2000) / 1000.0 * Pi;
    return {px - std::sin(a) * radius, py + std::cos(a) * radius};
}

double Clamp(double v, double lo, double hi) { return v < lo ? lo : v > hi ? hi : v; }

}  // namespace

TPosition_Mode Position_Mode_Of(const std::string& text) {
    using platform::Same_Text;
    // Any text that matches none of the five names, the empty text included, gives Unknown.
    if (Same_Text(text, "absolute coordinates")) return TPosition_Mode::Absolute;
    if (Same_Text(text, "random")) return TPosition_Mode::Random;
    if (Same_Text(text, "object offset coordinates")) return TPosition_Mode::Object_Offset;
    if (Same_Text(text, "ring from coordinates")) return TPosition_Mode::Ring_From_Coordinates;
    if (Same_Text(text, "ring from object")) return TPosition_Mode::Ring_From_Object;
    return TPosition_Mode::Unknown;
}

void Compute_Position(double& x, double& y, double& z, const TClass_Map_Object& entry, double clearance,
                      const TClass_Map& map) {
    Compute_Position(x, y, z, entry, clearance, map.Scale_Factor);
}

void Compute_Position(double& x, double& y, double& z, const TClass_Map_Object& entry, double clearance,
                      double map_scale) {
    TSpace_Object_List& list = *Space_Object_List;
    const int32_t w = list.Grid().Width(), h = list.Grid().Height();
    const TSpace_Object* offset = nullptr;
    const std::string& offset_name = entry.Offset_Object_Name;
    // The offset object is looked up once, before the loop, so every try is placed against the
    // same object. An empty name or "none" leaves it null.
    if (!offset_name.empty() && !platform::Same_Text(offset_name, "none")) offset = list.Find_By_Name(offset_name);

    TPosition_Mode mode = Position_Mode_Of(entry.Position_Mode);
    // A mode the game does not know gets a defined place: a random one.
    if (mode == TPosition_Mode::Unknown) mode = TPosition_Mode::Random;

    // X runs from 1% of the width to the width less 1%, in integer division. For example, w = 1000
    // gives 10..990, and any w below 100 gives 0..w.
    const auto random_x = [w] { return static_cast<double>(Random_Range(w / 100, w - w / 100)); };
    const auto random_y = [h] { return static_cast<double>(Random_Range(h / 100, h - h / 100)); };

    // Modes that leave test_occupancy false return on the first pass, so only the random and ring
    // modes ever loop.
    for (int32_t t = 1;; ++t) {
        bool test_occupancy = false;
        switch (mode) {
            case TPosition_Mode::Absolute:
                x = entry.Starting_X;
                y = entry.Starting_Y;
                z = entry.Starting_Z;
                break;
            case TPosition_Mode::Random:
            case TPosition_Mode::Unknown:
                x = random_x();
                y = random_y();
                z = entry.Starting_Z;
                test_occupancy = true;
                // The clearance grows before each test. With scale 1 and a starting clearance of
                // 10, try 1 tests 12, try 2 tests 14, and so on.
                clearance += 2.0 * map_scale;
                break;
            case TPosition_Mode::Object_Offset:
                if (offset) {
                    x = offset->Position.x + entry.Starting_X;
                    y = offset->Position.y + entry.Starting_Y;
                    z = offset->Position.z + entry.Starting_Z;
                } else {
                    // Without its offset object the entry is placed at random in the plane at z 0,
                    // and this mode never tests occupancy.
                    x = random_x();
                    y = random_y();
                    z = 0;
                }
                break;
            case TPosition_Mode::Ring_From_Coordinates: {
                const Ring_Point p = Random_Ring_Point(entry.Starting_X, entry.Starting_Y, entry.Offset_Radius);
                x = p.x;
                y = p.y;
                z = entry.Starting_Z;
                test_occupancy = true;
                clearance += 2.0 * map_scale;
                break;
            }
            case TPosition_Mode::Ring_From_Object:
                if (offset) {
                    const Ring_Point p = Random_Ring_Point(offset->Position.x, offset->Position.y, entry.Offset_Radius);
                    x = p.x;
                    y = p.y;
                    z = offset->Position.z;
                } else {
                    x = random_x();
                    y = random_y();
                    z = 0;
                }
                // This mode retries occupied points, but unlike the other two retrying modes it
                // keeps the clearance it was given.
                test_occupancy = true;
                break;
        }
        // Clamping comes after every mode, so absolute, offset and ring points outside the grid
        // land on its edge, and the occupancy test sees the clamped point.
        x = Clamp(x, 1.0, w);
        y = Clamp(y, 1.0, h);
        z = Clamp(z, -500.0, 500.0);
        if (!test_occupancy || t >= Max_Tries || !list.Is_Position_Occupied(x, y, z, clearance)) return;
    }
}

void Resolve_Entrances(const TClass_Map& map, int32_t& count, TMap_Entrance_Table& entrances,
                       std::vector<std::string>* errors) {
    const TSpace_Object_List& list = *Space_Object_List;
    const int32_t capacity = static_cast<int32_t>(entrances.size());
    // At most Max_Entrances definitions are read, however many the map claims.
    const int32_t defined = map.Entrance_Count < TClass_Map::Max_Entrances ? map.Entrance_Count
                                                                           : TClass_Map::Max_Entrances;
    bool reported = false;
    for (int32_t i = 1; i <= defined; ++i) {
        const TClass_Map_Entrance& e = map.Entrance(i);
        for (int32_t k = 1; k <= list.Count(); ++k) {
            const TSpace_Object* obj = list.Get_By_Index(k);
            // Names must match exactly. An entrance with no such object adds no point, and one
            // with several same-named objects adds a point for each of them.
            if (obj->Name != e.Object_Name) continue;
            // A negative count from the caller is treated as an empty table.
            if (count < 0) count = 0;
            // Once the table is full, the remaining matches are skipped but the loops still run;
            // the error is added at most once per call.
            if (count >= capacity) {
                if (errors && !reported)
                    errors->push_back("Too many entrance points in system " + map.System_Name + ": only " +
                                      std::to_string(capacity) + " are kept");
                reported = true;
                continue;
            }
            Map_Entrance_Point& p = entrances[static_cast<size_t>(count)];
            // The entrance's 1-based number in the map is stored, not its slot in the table.
            p.Entrance_Number = static_cast<uint16_t>(i);
            p.X = obj->Position.x + e.Offset_X;
            p.Y = obj->Position.y + e.Offset_Y;
            p.Z = 0.0;
            ++count;
        }
    }
}
