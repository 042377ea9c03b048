// Every system of the demo runs: built from its definition and populated the way entering it
// populates it (the appearance group rolled, queued appearances and a job's objects spawned, a
// stand-in for the player's ship), it steps a minute of game time as the game tick drives it, with
// no error shown and no exception; before and after, the object list and the component table save
// and load back to the same bytes.

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "demo_campaign.h"
#include "demo_world.h"
#include "foundation/game_singletons.h"
#include "foundation/program_strings.h"
#include "foundation/save_stream.h"
#include "gamedata/enemy_class.h"
#include "gamedata/enemy_groups.h"
#include "platform/sys/random.h"
#include "platform/sys/text.h"
#include "simulation/building/dynamic_generation.h"
#include "simulation/ships/ship.h"
#include "simulation/building/ship_creation.h"
#include "simulation/objects/space_object.h"
#include "simulation/objects/space_object_factory.h"
#include "simulation/building/system_building.h"

namespace {
using namespace content_test;

constexpr int32_t Step_Ms = 20;
constexpr int32_t Steps_Per_Game_Time_Unit = 10000 / Step_Ms;  // the game clock's unit at time rate x1

// The system as its map file holds it: the path, the version, the map time, the object list, then
// the component table.
std::string Save_System(const TSpace_Object_List& list, const TShip_Component_List& components) {
    TSave_Writer writer = TSave_Writer::In_Memory();
    Cipher_Begin_Write(writer, 3);
    Io_Write_String(writer, "CurrGame\\1.map");
    Io_Write_String(writer, Save_Version_Current);
    Io_Write_DWord(writer, 243700);
    list.Save_To_Stream(writer);
    components.Write(writer);
    return writer.Bytes();
}

// A system read back from its file into a fresh list and table.
struct Reloaded_System {
    TShip_Component_List components;
    TSpace_Object_List list;
};

// Reads the file into List and Table, which the singletons must point at.
void Read_System(const std::string& bytes, TSpace_Object_List& list, TShip_Component_List& components) {
    struct Version_Kept {
        std::string saved = Save_File_Version;
        ~Version_Kept() { Save_File_Version = saved; }
    } version_kept;
    TSave_Reader reader = TSave_Reader::From_Bytes(bytes);
    Cipher_Begin_Read(reader);
    Io_Read_String(reader);
    Save_File_Version = Io_Read_String(reader);
    EXPECT_EQ(Io_Read_DWord(reader), 243700u);
    EXPECT_TRUE(list.Load_From_Stream(reader, "CurrGame\\", nullptr, nullptr));
    EXPECT_TRUE(components.Read(reader));
    EXPECT_TRUE(reader.At_End());
}

std::unique_ptr<Reloaded_System> Load_System(const std::string& bytes) {
    auto system = std::make_unique<Reloaded_System>();
    Scoped_Singleton<TShip_Component_List> components_guard(Ship_Component_List, &system->components);
    Scoped_Singleton<TSpace_Object_List> list_guard(Space_Object_List, &system->list);
    Read_System(bytes, system->list, system->components);
    return system;
}

std::string Object_Record(const TSpace_Object& obj) {
    TSave_Writer writer = TSave_Writer::In_Memory();
    Cipher_Begin_Write(writer, 3);
    obj.Save_To_Stream(writer);
    return writer.Bytes();
}

// Where two saves of a system part: the first object whose record differs, else the component table.
std::string First_Difference(const TSpace_Object_List& a, const TSpace_Object_List& b) {
    if (a.Count() != b.Count())
        return "object count " + std::to_string(a.Count()) + " against " + std::to_string(b.Count());
    for (int32_t i = 1; i <= a.Count(); ++i) {
        const std::string x = Object_Record(*a.Get_By_Index(i)), y = Object_Record(*b.Get_By_Index(i));
        if (x == y) continue;
        size_t at = 0;
        while (at < x.size() && at < y.size() && x[at] == y[at]) ++at;
        return "object " + std::to_string(i) + " \"" + a.Get_By_Index(i)->Name + "\" of class " +
               std::to_string(a.Get_By_Index(i)->Get_Class_ID()) + ", its record from byte " + std::to_string(at) +
               " of " + std::to_string(x.size());
    }
    return "the list's own fields or the component table";
}

void Expect_Round_Trip(const Demo_World& world, const char* when) {
    SCOPED_TRACE(when);
    try {
        const std::string saved = Save_System(world.list, world.components);
        const std::unique_ptr<Reloaded_System> reloaded = Load_System(saved);
        const std::string again = Save_System(reloaded->list, reloaded->components);
        EXPECT_TRUE(again == saved) << "saved again, the system differs at "
                                    << First_Difference(world.list, reloaded->list);
    } catch (const std::exception& e) {
        ADD_FAILURE() << "saving or loading the system raised: " << e.what();
    }
}

// What a running campaign queues for a system: an enemy group due one game-time unit after entry
// (spawned by the clock), one due at once, and a job's appearance group next to the system's first object.
void Queue_Arrivals(Demo_World& world, const TClass_Map& map, int32_t m) {
    const std::string& name = world.campaign.Map(m).Map_Name;
    const int32_t groups = Enemy_Groups.Count();
    for (int32_t delay : {0, 1}) {
        if (groups == 0) break;
        TEnemy_Specific_Appearance a;
        a.Kind = 3;
        a.System_Name = name;
        a.Job_Number = 900 + delay;
        a.Ship_Name = "Convoy " + std::to_string(delay);
        a.Enemy_Group_Name = Enemy_Groups.Get((m + delay - 1) % groups + 1)->Name;
        a.AI_Order = "Patrol";
        a.Near_Object_Name = "Anywhere";
        a.Delay = delay;
        world.campaign.Appearances.push_back(a);
    }
    if (Enemy_Appearance_Groups.Count() > 0 && map.Object_Count() > 0) {
        TJob_Map_Object o;
        o.System_Name = name;
        o.Position_Kind = 4;
        o.Target = map.Object(1).Object_Name;
        o.Appearance_Group = Enemy_Appearance_Groups.Get((m - 1) % Enemy_Appearance_Groups.Count() + 1)->Name;
        o.Description = "Job cargo";
        world.campaign.Job_Map_Objects.push_back(o);
    }
}

// A ship of the player's race in the middle of the system, not under AI control, standing in for the
// player's: the AI ships have someone to look at.
Object_ID Add_Player_Stand_In(Demo_World& world) {
    // The first class of the player's race, else the first class.
    const TEnemy_Class* chosen = nullptr;
    for (uint16_t id = 1; id <= world.enemy_classes.Count(); ++id) {
        const TEnemy_Class* e = world.enemy_classes.Get_By_ID(id);
        if (!e) continue;
        if (!chosen) chosen = e;
        if (platform::Same_Text(e->Race_Group, world.campaign.Starting_Player_Race)) {
            chosen = e;
            break;
        }
    }
    if (!chosen) return 0;
    TShip_Creation request;
    request.Enemy_Class_Name = chosen->Name;
    request.Level = world.character.Level;
    request.Ship_Name = "Stand-in";
    request.Object_Name = "Player Stand-in";
    request.Create_Mesh = true;
    request.Race_Override = world.campaign.Starting_Player_Race;
    request.X = world.campaign.System_Width / 2.0;
    request.Y = world.campaign.System_Height / 2.0;
    std::vector<std::string> errors;
    request.Errors = &errors;
    const Object_ID id = Create_Ship_Object(request, world.campaign);
    EXPECT_TRUE(errors.empty()) << errors.front();
    if (auto* ship = dynamic_cast<TShip*>(world.list.Find_By_ID(id))) ship->AI_Controlled = false;
    return id;
}

// Steps as a frame does: the game tick rebuilds the grid, the clock's unit spawns what is due, every
// object takes one step and the removals are purged; then the camera step refreshes the world
// matrices. False (with a failure) when a step raised.
bool Run_Steps(Demo_World& world, int32_t steps) {
    int32_t step = 1;
    try {
        for (; step <= steps; ++step) {
            world.list.Build_Occupancy_Grid();
            if (step % Steps_Per_Game_Time_Unit == 0) {
                ++world.options.Game_Time;
                for (TEnemy_Specific_Appearance& a : world.campaign.Appearances) ++a.Elapsed;
                Spawn_Due_Appearances(nullptr, nullptr);
            }
            world.list.Update_All(Step_Ms);
            world.list.Purge_Removed();
            world.list.Update_All_World_Matrices();
        }
    } catch (const std::exception& e) {
        ADD_FAILURE() << "step " << step << " raised: " << e.what();
        return false;
    }
    return true;
}

// Player_Ship_ID for the life of one system's run.
class Scoped_Player_Ship {
public:
    explicit Scoped_Player_Ship(Object_ID id) : previous_(Player_Ship_ID) { Player_Ship_ID = id; }
    ~Scoped_Player_Ship() { Player_Ship_ID = previous_; }
    Scoped_Player_Ship(const Scoped_Player_Ship&) = delete;
    Scoped_Player_Ship& operator=(const Scoped_Player_Ship&) = delete;

private:
    Object_ID previous_;
};

int32_t Ship_Count(const TSpace_Object_List& list) {
    int32_t n = 0;
    for (int32_t i = 1; i <= list.Count(); ++i) n += dynamic_cast<const TShip*>(list.Get_By_Index(i)) != nullptr;
    return n;
}

// The minute at a middle level; half a minute more at a high level, where the ships carry more.
struct Run_Case {
    int32_t Level;
    int32_t Steps;
    uint64_t Seed;
};
constexpr Run_Case Run_Cases[] = {{5, 60 * 1000 / Step_Ms, 4100}, {12, 30 * 1000 / Step_Ms, 4200}};

TEST(Demo_Running, every_system_steps_a_minute_and_saves_back_to_the_same_bytes) {
    Register_Space_Object_Classes();
    Demo_Loader loader;
    for (const char* folder : Demo_Campaigns) {
        SCOPED_TRACE(folder);
        Loaded_Campaign loaded;
        const auto faults = loader.Load_Campaign(folder, loaded);
        ASSERT_TRUE(faults.empty()) << Describe(faults);
        const TClass_Campaign& c = loaded.campaign;
        Demo_World world(c);
        for (const Run_Case& run : Run_Cases)
            for (int32_t m = 1; m <= c.Map_Count(); ++m) {
                const std::string& file = c.Map(m).Map_File_Name;
                SCOPED_TRACE(file + " at level " + std::to_string(run.Level));
                world.character.Level = run.Level;
                world.options.Player_Level = static_cast<uint16_t>(run.Level);
                platform::Random_Source random(run.Seed + uint64_t(m));
                platform::Scoped_Random seeded(random);
                ASSERT_TRUE(world.Load_Definitions(loader, c)) << Describe(loader.Take_Shown("definitions"));

                // Built and entered.
                TClass_Map map;
                ASSERT_TRUE(map.Load(loader.Campaign_File(file), c.Map_Scaling_Factor));
                std::vector<std::string> errors;
                int32_t entrance_count = 0;
                TMap_Entrance_Table entrances{};
                ASSERT_TRUE(Build_System(map, errors, nullptr, nullptr, world.campaign, world.campaign.Map(m),
                                         run.Level, entrance_count, entrances));
                // Campaign creation writes the system's map file; entering the system reads it (the
                // ships get their meshes only then).
                ASSERT_NO_THROW(Read_System(Save_System(world.list, world.components), world.list, world.components));
                Expect_Round_Trip(world, "after building");
                world.campaign.Current_Map_Number = m;
                world.campaign.Current_Map_Name = c.Map(m).Map_Name;
                world.campaign.Appearances.clear();
                world.campaign.Job_Map_Objects.clear();
                Queue_Arrivals(world, map, m);
                world.options.Game_Time = 243700;
                world.options.Map_Time = 0;  // long ago: the appearance group rolls
                const int32_t built_ships = Ship_Count(world.list);
                EXPECT_NO_THROW(Generate_Dynamic_Objects(nullptr, nullptr, world.campaign, m));
                EXPECT_GT(Ship_Count(world.list), built_ships) << "entering the system brought no ship";
                EXPECT_TRUE(world.campaign.Job_Map_Objects.empty());
                Scoped_Player_Ship player(Add_Player_Stand_In(world));
                EXPECT_NE(Player_Ship_ID, 0);
                Expect_Round_Trip(world, "after populating");

                // Play.
                EXPECT_TRUE(Run_Steps(world, run.Steps));
                EXPECT_TRUE(world.campaign.Appearances.empty()) << "a due appearance was not spawned";
                Expect_Round_Trip(world, "after stepping");

                std::string lines;
                for (const std::string& line : errors) lines += "\n    " + line;
                EXPECT_EQ(lines, "");
                const auto shown = loader.Take_Shown(file);
                EXPECT_TRUE(shown.empty()) << Describe(shown);
            }
    }
}

}  // namespace
