// Every system of the demo builds from its definition into the object list, the way a new game
// builds it: the definitions generation uses are loaded from the staged campaign, a campaign
// stands in with the demo's races and maps, and each map is built under a seeded random source
// with no error line, no dialog, every entry made and every entrance resolved; connections leave
// from their warp points, the start lies far from all of them, and the map's ships start clear of
// every planet and star. A ship that crosses a planet's or star's outline meets the body there.
// The event IDs the campaign gives its own cargo and ships lie beyond every job number a long game
// can draw.

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "campaign_checks.h"
#include "content_files.h"
#include "demo_campaign.h"
#include "demo_world.h"
#include "foundation/enum_tables.h"
#include "foundation/matrix_routines.h"
#include "gamedata/event_class.h"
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

// A mesh file's vertices at scale 1 through the frame matrices, and the farthest they lie from
// its centre in the plane ships fly in.
struct Mesh_Shape {
    std::vector<TD3DVector> points;
    double planar_reach = 0.0;
};
// Mesh file -> its shape, each file read once.
using Mesh_Shapes = std::map<std::string, Mesh_Shape>;

const Mesh_Shape& Shape_Of(const std::string& file, Mesh_Shapes& by_file) {
    auto [at, fresh] = by_file.try_emplace(file);
    if (fresh) {
        const auto parsed = xfile::Load_X_File(Game_Dir() / "xfiles" / file);
        EXPECT_TRUE(parsed.Ok()) << file << ": " << parsed.Error;
        if (parsed.Ok())
            for (const xfile::TX_Frame& frame : parsed.File->Frames)
                at->second.planar_reach = std::max(at->second.planar_reach, Planar_Reach(frame, at->second.points));
    }
    return at->second;
}

// How far a planet's or star's mesh reaches from its centre in that plane (a ring included), at
// its largest starting scale: a projectile that comes within reach of a vertex ends on the body.
double Body_Reach(const TXFile_Object& body, Mesh_Shapes& by_file) {
    return Shape_Of(body.XFile_Name, by_file).planar_reach *
           std::max({body.Starting_Scale_X, body.Starting_Scale_Y, body.Starting_Scale_Z});
}

// A map's ship starts outside the reach of every planet and star by more than its own radius:
// one placed inside is spent on the body at its first move, and until then the body takes the
// shots aimed at it while its beams pass.
void Expect_Ships_Clear_Of_Bodies(const TSpace_Object_List& list, Mesh_Shapes& shapes) {
    for (int32_t i = 1; i <= list.Count(); ++i) {
        const auto* ship = dynamic_cast<const TShip*>(list.Get_By_Index(i));
        if (!ship) continue;
        for (int32_t j = 1; j <= list.Count(); ++j) {
            const auto* body = dynamic_cast<const TXFile_Object*>(list.Get_By_Index(j));
            const uint8_t kind = body ? body->Get_Class_ID() : 0;
            if (kind != Space_Object_Class::Planet && kind != Space_Object_Class::Star) continue;
            const double apart = std::hypot(double(ship->Position.x - body->Position.x),
                                            double(ship->Position.y - body->Position.y));
            const double reach = Body_Reach(*body, shapes);
            EXPECT_GT(apart, reach + ship->Get_Radius())
                << ship->Name << " (radius " << ship->Get_Radius() << ") starts " << apart << " from the centre of "
                << body->Name << ", whose mesh reaches " << reach;
        }
    }
}

// A ship meets a body only when its centre comes within 1 plus its speed of a vertex of the body's
// mesh: the contact test asks the vertices, not the faces. Where a body's outline in the plane
// ships fly in lies farther than 1 from every vertex, a ship can fly in without meeting it and
// meets it later, inside, wherever a vertex happens to lie (Tamsk Major's ring let a ship through
// and broke it up on its way out of the planet).
constexpr double Least_Contact_Reach = 1.0;

// The longest stretch of the circle of radius R about the centre, in the plane z = 0, that lies
// farther than the least reach from every one of Points.
double Longest_Stretch_Out_Of_Reach(const std::vector<TD3DVector>& points, double r) {
    constexpr double Reach = Least_Contact_Reach, Pi = std::numbers::pi, Spacing = 0.05;
    // The vertices that can lie within reach of the circle, by angle: one within reach of a point
    // of the circle lies within two bins of that point's.
    const double bin_angle = r > 3 * Reach ? Reach / (r - Reach) : 2 * Pi;
    const int bins = std::max(1, int(2 * Pi / bin_angle));
    auto bin_of = [&](double angle) { return std::min(bins - 1, int((angle + Pi) / (2 * Pi) * bins)); };
    std::vector<std::vector<TD3DVector>> near(static_cast<size_t>(bins));
    for (const TD3DVector& p : points)
        if (std::fabs(p.z) <= Reach && std::fabs(std::hypot(double(p.x), double(p.y)) - r) <= Reach)
            near[size_t(bin_of(std::atan2(p.y, p.x)))].push_back(p);
    const int samples = int(std::ceil(2 * Pi * r / Spacing));
    double longest = 0, stretch = 0;
    for (int i = 0; i < 2 * samples; ++i) {  // twice round: a stretch may span the start
        const double a = -Pi + 2 * Pi * (i % samples + 0.5) / samples;
        const double x = r * std::cos(a), y = r * std::sin(a);
        bool met = false;
        for (int d = -2; d <= 2 && !met; ++d)
            for (const TD3DVector& p : near[size_t((bin_of(a) + d + bins) % bins)])
                met = met || std::hypot(p.x - x, p.y - y, double(p.z)) <= Reach;
        stretch = met ? 0 : stretch + Spacing;
        longest = std::max(longest, stretch);
    }
    return std::min(longest, 2 * Pi * r);
}

TEST(Demo_Systems, a_ship_that_crosses_a_planets_or_stars_outline_meets_it_there) {
    Demo_Loader loader;
    Mesh_Shapes shapes;
    For_Each_Demo_Campaign(loader, [&](Loaded_Campaign& loaded) {
        std::set<std::string> checked;
        for (const auto& map : loaded.maps)
            for (int32_t o = 1; o <= map->Object_Count(); ++o) {
                const TClass_Map_Object& entry = map->Object(o);
                const std::string_view type = platform::Trim(entry.Type);
                if (!platform::Same_Text(type, "Planet") && !platform::Same_Text(type, "Star")) continue;
                if (!checked.insert(entry.Mesh_Definition_Name).second) continue;
                const TClass_XFile* mesh = loaded.meshes.Find_By_Name(entry.Mesh_Definition_Name);
                ASSERT_NE(mesh, nullptr) << entry.Mesh_Definition_Name;
                std::vector<TD3DVector> points = Shape_Of(mesh->XFile, shapes).points;
                double outline = 0;
                for (TD3DVector& p : points) {
                    p = {float(p.x * mesh->Starting_Scale.X), float(p.y * mesh->Starting_Scale.Y),
                         float(p.z * mesh->Starting_Scale.Z)};
                    outline = std::max(outline, std::hypot(double(p.x), double(p.y)));
                }
                const double stretch = Longest_Stretch_Out_Of_Reach(points, outline);
                EXPECT_EQ(stretch, 0.0) << std::fixed << std::setprecision(2) << mesh->Name << " (" << mesh->XFile
                                        << " at " << mesh->Starting_Scale.X << ", its outline " << outline
                                        << " from its centre): " << stretch << " units of the outline lie farther than "
                                        << Least_Contact_Reach << " from every vertex";
            }
    });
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

// A job draws a job number as it is accepted, an escort a second for its convoy; the numbers count
// up from 1 and a save keeps the count. The job's cargo and ships carry its number as their event
// ID, which the campaign's own events also match ("Remove Player Cargo" takes every component of an
// ID). At most three jobs run at once, each taken at a landing (a board offers new jobs only after
// a landing elsewhere or a jump) and finished by a flight or a fight; three a day is faster than any
// demo job is flown. So a long game, 10,000 days (stardate 2437 to 2537) of three escorts a day, draws at
// most 60,000 numbers, below the campaign's own event IDs (a component class's "Event ID" holds at
// most 65,535).
constexpr int32_t Long_Game_Days = 10000;
constexpr int32_t Jobs_At_Once = 3, Numbers_An_Escort_Draws = 2;
constexpr int32_t Highest_Job_Number = Long_Game_Days * Jobs_At_Once * Numbers_An_Escort_Draws;
static_assert(Highest_Job_Number < 65535, "no component event ID would lie beyond the job numbers");

// Whether an event ID, as a data file writes it, can be a job number of a long game. A text that
// is no whole number never is.
bool A_Job_Can_Meet(std::string_view id) {
    id = platform::Trim(id);
    int64_t value = 0;
    const auto [end, fault] = std::from_chars(id.data(), id.data() + id.size(), value);
    return fault == std::errc() && end == id.data() + id.size() && value >= 1 && value <= Highest_Job_Number;
}

TEST(Demo_Systems, an_event_id_a_job_number_can_meet) {
    const struct {
        const char* id;
        bool meets;
    } cases[] = {{"1", true}, {"3", true}, {"60000", true}, {"60001", false}, {"65535", false}, {"0", false},
                 {"-7", false}, {"", false}, {"Warden", false}, {" 7 ", true}};
    for (const auto& c : cases) EXPECT_EQ(A_Job_Can_Meet(c.id), c.meets) << '"' << c.id << '"';
}

// The campaign's own event IDs a job number can meet, one line each with where it is written:
// a component class's and an enemy class's "Event ID", the cargo an event adds, counts or removes,
// and the ships an event waits for.
std::string Own_Event_IDs_Jobs_Can_Meet(const Loaded_Campaign& loaded) {
    std::string lines;
    auto check = [&](const std::string& where, const std::string& id) {
        if (A_Job_Can_Meet(id)) lines += "\n    " + where + ": event ID " + id;
    };
    for (int32_t id = 1; id <= loaded.components.Count(); ++id)
        if (const TComp_Class* c = loaded.components.Get(id))
            check("component class " + c->Class_Name, std::to_string(c->Event_ID));
    for (uint16_t id = 1; id <= loaded.enemies.Count(); ++id)
        if (const TEnemy_Class* e = loaded.enemies.Get_By_ID(id)) check("enemy class " + e->Name, e->Event_ID);
    auto named = [](auto to_str, uint8_t type) {
        std::string text;
        to_str(type, text);
        return text;
    };
    for (int32_t e = 1; e <= Event_Classes.Count(); ++e) {
        const TEvent_Class* event = Event_Classes.Get(e);
        if (!event) continue;
        for (const auto& t : event->Triggers) {
            const std::string type = named(Trigger_Type_To_Str, t.Type);
            if (type == "Status Component On Player Ship" || type == "Ship Killed" ||
                type == "Status No Enemy Ships In System")
                check("event " + event->Name + ", trigger " + type, t.Params[0]);
        }
        for (const auto& r : event->Results) {
            const std::string type = named(Result_Type_To_Str, r.Type);
            if (type == "Remove Player Cargo") check("event " + event->Name + ", result " + type, r.Params[0]);
            if (type == "Add Player Cargo") check("event " + event->Name + ", result " + type, r.Params[2]);
        }
    }
    return lines;
}

TEST(Demo_Systems, the_campaigns_own_cargo_and_ships_never_share_an_event_id_with_a_job) {
    Demo_Loader loader;
    For_Each_Demo_Campaign(loader,
                           [](Loaded_Campaign& loaded) { EXPECT_EQ(Own_Event_IDs_Jobs_Can_Meet(loaded), ""); });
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
    Mesh_Shapes shapes;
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
            Expect_Ships_Clear_Of_Bodies(world.list, shapes);
        }
    }
}

}  // namespace content_test
