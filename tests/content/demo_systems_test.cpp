// Every system of the demo builds from its definition into the object list, the way a new game
// builds it: the definitions generation uses are loaded from the staged campaign, a campaign
// stands in with the demo's races and maps, and each map is built under a seeded random source
// with no error line, no dialog, every entry made and every entrance resolved; connections leave
// from their warp points, the start lies far from all of them, and the map's ships start clear of
// every planet and star.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "campaign_checks.h"
#include "content_files.h"
#include "demo_campaign.h"
#include "demo_world.h"
#include "foundation/matrix_routines.h"
#include "platform/sys/random.h"
#include "platform/sys/text.h"
#include "platform/xfile/x_file.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/ships/ship.h"
#include "simulation/objects/space_object.h"
#include "simulation/building/system_building.h"
#include "simulation/stellar/xfile_object.h"

namespace {
using namespace content_test;

// Every entry but an asteroid field makes one object under its own name (a field makes its rocks, maybe none).
bool Makes_An_Object(const TClass_Map_Object& entry) {
    return !platform::Same_Text(platform::Trim(entry.Type), "Asteroid Field");
}

// A ship jumps within 10 of a connection's entrance point, and arrives on the entrance point of
// the other end. So every entrance a connection leaves from lies in its warp point, where the
// player flies to jump; and the campaign's start lies clear of every connection's point.
void Expect_Warps_At_Warp_Points(const TClass_Campaign& c, int32_t m, const TSpace_Object_List& list,
                                 const TMap_Entrance_Table& entrances, int32_t entrance_count,
                                 double start_clearance) {
    constexpr double Reach = 10.0;
    auto point = [&](int32_t e) { return e >= 1 && e <= entrance_count ? &entrances[size_t(e - 1)] : nullptr; };
    auto near = [&](const Map_Entrance_Point& a, double x, double y) { return std::hypot(a.X - x, a.Y - y) <= Reach; };
    std::vector<int32_t> jump_points;
    const TClass_Campaign_Map& record = c.Map(m);
    for (int32_t k = 1; k <= record.Conn_Entrance_IDs.Count(); ++k) {
        const Map_Entrance_Point* from = point(record.Conn_Entrance_IDs.Get(k));
        ASSERT_NE(from, nullptr) << "connection " << k;
        jump_points.push_back(record.Conn_Entrance_IDs.Get(k));
        bool in_warp_point = false;
        for (int32_t i = 1; i <= list.Count(); ++i) {
            const TSpace_Object* object = list.Get_By_Index(i);
            in_warp_point |= object->Get_Class_ID() == Space_Object_Class::Warp_Point &&
                             near(*from, object->Position.x, object->Position.y);
        }
        EXPECT_TRUE(in_warp_point) << "connection " << k << " leaves from entrance " << from->Entrance_Number
                                   << ", outside every warp point";
    }
    for (int32_t other = 1; other <= c.Map_Count(); ++other)
        for (int32_t k = 1; k <= c.Map(other).Conn_Destination_Maps.Count(); ++k)
            if (c.Map(other).Conn_Destination_Maps.Get(k) == m)
                jump_points.push_back(c.Map(other).Conn_Destination_Entrance_IDs.Get(k));
    if (c.Starting_Map_Number != m) return;
    const Map_Entrance_Point* start = point(c.Starting_Map_Entrance_ID);
    ASSERT_NE(start, nullptr) << "the starting entrance";
    for (int32_t e : jump_points) {
        if (const Map_Entrance_Point* jump = point(e)) {
            EXPECT_GE(std::hypot(start->X - jump->X, start->Y - jump->Y), start_clearance)
                << "the start lies near entrance " << e << ", a warp connection's";
        }
    }
}

// The farthest a frame's vertices lie from the mesh's centre in the plane ships fly in, through
// the frame matrices.
double Planar_Reach(const xfile::TX_Frame& frame, std::vector<TD3DVector>& points) {
    const size_t first = points.size();
    if (frame.Mesh) points.insert(points.end(), frame.Mesh->Vertices.begin(), frame.Mesh->Vertices.end());
    for (const xfile::TX_Frame& child : frame.Children) Planar_Reach(child, points);
    double reach = 0.0;
    for (size_t i = first; i < points.size(); ++i) {
        TD3DVector moved;
        Matrix_Transform_Point(frame.Matrix, points[i], moved);
        points[i] = moved;
        reach = std::max(reach, std::hypot(double(moved.x), double(moved.y)));
    }
    return reach;
}

// Mesh file -> its planar reach at scale 1, each file read once.
using Mesh_Reaches = std::map<std::string, double>;

// How far a planet's or star's mesh reaches from its centre in that plane (a ring included), at
// its largest starting scale: a projectile that comes within reach of a vertex ends on the body.
double Body_Reach(const TXFile_Object& body, Mesh_Reaches& by_file) {
    auto [at, fresh] = by_file.try_emplace(body.XFile_Name, 0.0);
    if (fresh) {
        const auto parsed = xfile::Load_X_File(Game_Dir() / "xfiles" / body.XFile_Name);
        EXPECT_TRUE(parsed.Ok()) << body.XFile_Name << ": " << parsed.Error;
        std::vector<TD3DVector> points;
        if (parsed.Ok())
            for (const xfile::TX_Frame& frame : parsed.File->Frames) at->second = std::max(at->second, Planar_Reach(frame, points));
    }
    return at->second * std::max({body.Starting_Scale_X, body.Starting_Scale_Y, body.Starting_Scale_Z});
}

// A map's ship starts outside the reach of every planet and star by more than its own radius:
// one placed inside is spent on the body at its first move, and until then the body takes the
// shots aimed at it while its beams pass.
void Expect_Ships_Clear_Of_Bodies(const TSpace_Object_List& list, Mesh_Reaches& reaches) {
    for (int32_t i = 1; i <= list.Count(); ++i) {
        const auto* ship = dynamic_cast<const TShip*>(list.Get_By_Index(i));
        if (!ship) continue;
        for (int32_t j = 1; j <= list.Count(); ++j) {
            const auto* body = dynamic_cast<const TXFile_Object*>(list.Get_By_Index(j));
            const uint8_t kind = body ? body->Get_Class_ID() : 0;
            if (kind != Space_Object_Class::Planet && kind != Space_Object_Class::Star) continue;
            const double apart = std::hypot(double(ship->Position.x - body->Position.x),
                                            double(ship->Position.y - body->Position.y));
            const double reach = Body_Reach(*body, reaches);
            EXPECT_GT(apart, reach + ship->Get_Radius())
                << ship->Name << " (radius " << ship->Get_Radius() << ") starts " << apart << " from the centre of "
                << body->Name << ", whose mesh reaches " << reach;
        }
    }
}

// A demo start lies so far from every jump point that a newcomer who waits there, or goes to
// full speed at once, stays in the first system.
constexpr double Demo_Start_Clearance = 500.0;

TEST(Demo_Systems, every_system_builds_from_its_definition) {
    Demo_Loader loader;
    for (const char* folder : Demo_Campaigns) {
        SCOPED_TRACE(folder);
        Expect_Systems_Build(loader, folder, Demo_Start_Clearance);
    }
}

}  // namespace

namespace content_test {

void Expect_Systems_Build(Demo_Loader& loader, const std::string& folder, double start_clearance) {
    Loaded_Campaign loaded;
    const auto faults = loader.Load_Campaign(folder, loaded);
    ASSERT_TRUE(faults.empty()) << Describe(faults);
    const TClass_Campaign& c = loaded.campaign;

    Demo_World world(c);
    ASSERT_TRUE(world.Load_Definitions(loader, c)) << Describe(loader.Take_Shown("definitions"));
    Mesh_Reaches reaches;
    for (int32_t level : {1, 12}) {
        platform::Random_Source random(20260 + uint64_t(level));
        platform::Scoped_Random seeded(random);
        world.character.Level = level;
        for (int32_t m = 1; m <= c.Map_Count(); ++m) {
            const TClass_Map& map = *loaded.maps[size_t(m - 1)];
            SCOPED_TRACE(c.Map(m).Map_File_Name + " at level " + std::to_string(level));
            TClass_Map built_from;
            ASSERT_TRUE(built_from.Load(loader.Campaign_File(c.Map(m).Map_File_Name), c.Map_Scaling_Factor));
            std::vector<std::string> errors;
            int32_t entrance_count = 0;
            TMap_Entrance_Table entrances{};
            const bool built = Build_System(built_from, errors, nullptr, nullptr, world.campaign, world.campaign.Map(m),
                                            level, entrance_count, entrances);
            EXPECT_TRUE(built);
            std::string lines;
            for (const std::string& line : errors) lines += "\n    " + line;
            EXPECT_EQ(lines, "");
            const auto shown = loader.Take_Shown(c.Map(m).Map_File_Name);
            EXPECT_TRUE(shown.empty()) << Describe(shown);

            // Every entry made its object (by name); every entrance resolved to a point.
            int32_t expected = 0;
            for (int32_t o = 1; o <= map.Object_Count(); ++o) {
                const TClass_Map_Object& entry = map.Object(o);
                if (!Makes_An_Object(entry)) continue;
                ++expected;
                bool found = false;
                for (int32_t i = 1; i <= world.list.Count() && !found; ++i)
                    found = world.list.Get_By_Index(i)->Name == entry.Object_Name;
                EXPECT_TRUE(found) << entry.Object_Name;
            }
            EXPECT_GE(world.list.Count(), expected);
            // A ship whose class is fitted (by its list or at random) carries what it was fitted with.
            for (int32_t i = 1; i <= world.list.Count(); ++i) {
                const auto* ship = dynamic_cast<const TShip*>(world.list.Get_By_Index(i));
                if (!ship) continue;
                const TEnemy_Class* e = world.enemy_classes.Find_Enemy_Class(ship->Enemy_Class_Name);
                ASSERT_NE(e, nullptr) << ship->Enemy_Class_Name;
                if (e->Random_Fitting || !e->For_Use.empty()) {
                    EXPECT_GT(ship->Inventory->Count(), 0) << ship->Name << " of class " << ship->Enemy_Class_Name;
                }
            }
            EXPECT_EQ(entrance_count, map.Entrance_Count);
            for (int32_t e = 1; e <= entrance_count; ++e)
                EXPECT_EQ(entrances[size_t(e - 1)].Entrance_Number, e) << "entrance " << e;
            Expect_Warps_At_Warp_Points(c, m, world.list, entrances, entrance_count, start_clearance);
            Expect_Ships_Clear_Of_Bodies(world.list, reaches);
        }
    }
}

}  // namespace content_test
