// A map file's object list and component table, assembled value by value from the field orders of
// the saved records by a small writer of this test (not the records' own writers), then read by
// the game: every field must come back in the field its record names. Two fields swapped alike in
// a record's writer and reader pass a save-and-load test; here they fail.
//
// Each value is the next number of a running count (as a word, a real, a text "v12" ...), so no
// two fields hold the same value; counts and fields with a range of their own are given.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/number_kinds.h"
#include "foundation/program_strings.h"
#include "foundation/save_stream.h"
#include "foundation/typed_lists.h"
#include "platform/sys/dialogs.h"
#include "simulation/ai/ai_mind.h"
#include "simulation/effects/cargo.h"
#include "simulation/effects/ember.h"
#include "simulation/effects/explosion.h"
#include "simulation/effects/ring_explosion.h"
#include "simulation/effects/shield_hit.h"
#include "simulation/effects/smoke.h"
#include "simulation/objects/space_object_factory.h"
#include "simulation/ships/inventory_list.h"
#include "simulation/ships/ship.h"
#include "simulation/ships/ship_component.h"
#include "simulation/stellar/asteroid.h"
#include "simulation/stellar/nebulae.h"
#include "simulation/stellar/planet.h"
#include "simulation/stellar/star.h"
#include "simulation/stellar/warp_point.h"
#include "simulation/weapons/beam.h"
#include "simulation/weapons/bolt.h"
#include "simulation/weapons/directed_torpedo.h"
#include "simulation/weapons/mine.h"
#include "simulation/weapons/torpedo.h"
#include "support/fakes/simulation_world.h"

namespace {

// The field Expr of the record's object, named for the failure message.
#define GOLDEN_FIELD(expr) #expr, [](const auto& o) { return o.expr; }

// Copies any iterable list into a vector of its element type, so a word or byte list can be
// compared with EXPECT_EQ and printed on failure; an empty list gives an empty vector.
template <class List>
auto Golden_Elements(const List& list) {
    std::vector<std::decay_t<decltype(*list.begin())>> out;
    for (const auto& v : list) out.push_back(v);
    return out;
}

// Writes the values of one record in order and keeps, for each, the test that the loaded object
// (a Base found at the record's place) holds it in the named field.
template <class T, class Base>
class Golden_Record {
public:
    using Check = std::function<void(const Base&)>;

    // Holds the map's writer, running count and this entry's check list by reference. Values stay
    // unique across the whole map, not only within one record, and the record must not outlive the
    // vectors it points into.
    Golden_Record(TSave_Writer& w, uint32_t& count, std::vector<Check>& checks, std::string label)
        : w_(w), count_(count), checks_(checks), label_(std::move(label)) {}

    // The next count cut to 16 bits; Word_Is writes a given word and expects that same word back.
    template <class Get> void Word(const char* field, Get get) { Word_Is(field, get, uint16_t(Next())); }
    template <class Get> void Word_Is(const char* field, Get get, uint16_t v) {
        Io_Write_Word(w_, v);
        Expect(field, get, v);
    }
    template <class Get> void DWord(const char* field, Get get) {
        const uint32_t n = Next();
        // Odd counts give n*1000+7 and even counts its negation, so both signs pass through a
        // dword field. For example, count 5 gives 5007 and count 6 gives -6007.
        DWord_Is(field, get, int32_t(n % 2 ? n * 1000 + 7 : -int32_t(n * 1000 + 7)));
    }
    // A timer or countdown, held to 0..Most on loading.
    template <class Get> void Timer(const char* field, Get get, int32_t most) {
        // The count modulo Most+1 falls in 0..Most, which the loader keeps as it is. The 64-bit
        // sum avoids overflow when Most is INT32_MAX, as for State_Time. For example, count 2345
        // with Most 2000 gives 2345 % 2001 = 344.
        DWord_Is(field, get, int32_t(Next() % (int64_t{most} + 1)));
    }
    template <class Get> void DWord_Is(const char* field, Get get, int32_t v) {
        Io_Write_DWord(w_, uint32_t(v));
        Expect(field, get, v);
    }
    // n % 250 + 1 lies in 1..250, so a byte is never 0 and never wraps.
    template <class Get> void Byte(const char* field, Get get) { Byte_Is(field, get, uint8_t(Next() % 250 + 1)); }
    template <class Get> void Byte_Is(const char* field, Get get, uint8_t v) {
        Io_Write_Byte(w_, v);
        Expect(field, get, v);
    }
    template <class Get> void Bool(const char* field, Get get) {
        // Alternates with the parity of the count, so neighbouring boolean fields usually differ.
        const bool v = Next() % 2 == 1;
        Io_Write_Boolean(w_, v);
        Expect(field, get, v);
    }
    // Reals are whole numbers and halves, exact in singles too.
    template <class Get> void Real(const char* field, Get get) { Real_Is(field, get, Next() + 0.5); }
    // A speed, rate or share, held to 0..Most (its kind's largest) on loading.
    template <class Get> void Held(const char* field, Get get, double most) {
        // fmod keeps the value below Most so the loader does not clamp it. The result is then no
        // longer a whole number and a half, but it must still come back exactly.
        Real_Is(field, get, std::fmod(Next() + 0.5, most));
    }
    template <class Get> void Real_Is(const char* field, Get get, double v) {
        Io_Write_Real(w_, v);
        Expect(field, get, v);
    }
    template <class Get> void Str(const char* field, Get get) { Str_Is(field, get, "v" + std::to_string(Next())); }
    template <class Get> void Str_Is(const char* field, Get get, const std::string& v) {
        Io_Write_String(w_, v);
        Expect(field, get, v);
    }
    template <class Get> void Vec(const char* field, Get get) {
        const float n = float(Next());
        // The three parts differ by quarters and z is negative, so swapped or sign-lost components
        // fail; quarters are exact in floats.
        Vec_Is(field, get, TD3DVector{n + 0.25f, n + 0.5f, -(n + 0.75f)});
    }
    template <class Get> void Vec_Is(const char* field, Get get, const TD3DVector& v) {
        Io_Write_Vector(w_, v);
        Expect(field, get, v);
    }
    template <class Get> void Matrix(const char* field, Get get) {
        TD3DMatrix m;
        const float n = float(Next());
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) m.m[r][c] = n + float(r * 4 + c) / 32.0f;
        Io_Write_Matrix(w_, m);
        Expect(field, get, m);
    }
    template <class Get> void Colour(const char* field, Get get) {
        const uint32_t n = Next();
        // Red, green and blue come from different multiples of n, so swapped channels differ. For
        // example, n = 3 gives red 111, green 33 and blue 3, which is 0x006F2103.
        const TD3DColor v = ((n * 37) % 256) << 16 | ((n * 11) % 256) << 8 | (n % 256);
        Io_Write_D3DColor(w_, v);
        Expect(field, get, v);
    }
    template <class Get> void Words(const char* field, Get get) {
        TWordList list;
        for (int i = 0; i < 3; ++i) list.Add(uint16_t(Next()));
        Io_Write_Word_List(w_, list);
        // Both the loaded list and the written one are copied into vectors, since the list types
        // are compared element by element.
        Expect(field, [get](const T& o) { return Golden_Elements(get(o)); }, Golden_Elements(list));
    }
    template <class Get> void Bytes(const char* field, Get get) {
        TbyteList list;
        // Three bytes in 1..250, as Byte gives them.
        for (int i = 0; i < 3; ++i) list.Add(uint8_t(Next() % 250 + 1));
        Io_Write_Byte_List(w_, list);
        Expect(field, [get](const T& o) { return Golden_Elements(get(o)); }, Golden_Elements(list));
    }
    template <class Get> void Longints(const char* field, Get get) {
        TLongintList list;
        // Three negative multiples of 100, so a list read as unsigned or as words fails.
        for (int i = 0; i < 3; ++i) list.Add(-int32_t(Next()) * 100);
        Io_Write_Longint_List(w_, list);
        Expect(field, [get](const T& o) { return Golden_Elements(get(o)); }, Golden_Elements(list));
    }
    template <class Get> void Strings(const char* field, Get get) {
        std::vector<std::string> list;
        // Two texts from successive counts, compared as a vector of strings.
        for (int i = 0; i < 2; ++i) list.push_back("v" + std::to_string(Next()));
        Io_Write_String_List(w_, list);
        Expect(field, get, list);
    }

    // A value the reader must put in the field, whatever was written (what loading recomputes).
    template <class Get, class V> void Expect(const char* field, Get get, const V& expected) {
        // Stores a check holding the field's label, the expected value and the getter; it runs
        // only after the whole map has been read. When T is the base type the object is used
        // directly; otherwise a dynamic_cast must succeed, or the entry fails as an object of
        // another class.
        checks_.push_back([field = label_ + "." + field, expected, get](const Base& base) {
            const T* o = nullptr;
            if constexpr (std::is_same_v<T, Base>) o = &base;
            else o = dynamic_cast<const T*>(&base);
            ASSERT_NE(o, nullptr) << field << ": an object of another class";
            // The field is cast to the written value's type, so a field held as a single or a
            // narrower integer is compared in that type.
            EXPECT_EQ(static_cast<V>(get(*o)), expected) << field;
        });
    }
    // Lets the record helpers write a raw value whose expected field differs from what was
    // written, as for the ID, position, radius and the recomputed mine fields.
    TSave_Writer& Writer() { return w_; }
    // Pre-increment: the first value handed out is 1, and each call gives a new one.
    uint32_t Next() { return ++count_; }

private:
    TSave_Writer& w_;
    // Owned by the Golden_Map and shared by all of its records.
    uint32_t& count_;
    // The check list of this record's list entry or table slot.
    std::vector<Check>& checks_;
    // Prefixed to each field name in failure messages.
    std::string label_;
};

// How loading changes a base record: mines and pods go back to the plane, and mesh objects get
// the radius of their mesh, loaded anew (here none: there is no device).
struct Golden_Base_After_Load {
    // Set for mines and pods: the loader clears the position's z.
    bool on_plane = false;
    // The radius the loader puts in place of the saved one; empty means the saved radius stays.
    std::optional<double> radius;
};

template <class R>
void Golden_Base_Record(R& r, Object_ID id, Golden_Base_After_Load after = {}) {
    r.Word_Is(GOLDEN_FIELD(ID), id);
    r.Str(GOLDEN_FIELD(Name));
    r.Str(GOLDEN_FIELD(Displayed_Name));
    r.Str(GOLDEN_FIELD(Description));
    r.Bool(GOLDEN_FIELD(Dynamic));
    r.Str(GOLDEN_FIELD(Landing_Site_Name));
    r.Real(GOLDEN_FIELD(Landing_Distance));
    r.Str(GOLDEN_FIELD(Landscape_Bitmap));
    const float n = float(r.Next());
    const TD3DVector position{n + 0.25f, n + 0.5f, n + 0.75f};
    Io_Write_Vector(r.Writer(), position);
    r.Expect(GOLDEN_FIELD(Position), TD3DVector{position.x, position.y, after.on_plane ? 0.0f : position.z});
    // For example, ID 17 gives 17 % 19 + 1 = 18, which is within a 20 ms step.
    r.DWord_Is(GOLDEN_FIELD(Step_Accumulator), int32_t(id % 19 + 1));  // below a step, as saved
    const double radius = r.Next() + 0.5;
    Io_Write_Real(r.Writer(), radius);
    r.Expect(GOLDEN_FIELD(Radius), after.radius.value_or(radius));
}

template <class R>
void Golden_Mesh_Object_Record(R& r, bool with_mesh_file) {
    // An empty file name leaves the radius as saved; the planet record uses this.
    if (with_mesh_file) r.Str(GOLDEN_FIELD(XFile_Name));
    else r.Str_Is(GOLDEN_FIELD(XFile_Name), "");
    r.Str(GOLDEN_FIELD(Texture_Name));
    r.Str(GOLDEN_FIELD(Transparent_Texture_Name));
    r.Real(GOLDEN_FIELD(Base_Model_Radius));
    r.Vec(GOLDEN_FIELD(Bounds_Min));
    r.Vec(GOLDEN_FIELD(Bounds_Max));
    r.Bool(GOLDEN_FIELD(Drawn));
    r.Matrix(GOLDEN_FIELD(World_Matrix));
    r.Str(GOLDEN_FIELD(Mesh_Class_Name));
    r.Real(GOLDEN_FIELD(Placed_Position_X));
    r.Real(GOLDEN_FIELD(Placed_Position_Y));
    r.Real(GOLDEN_FIELD(Placed_Position_Z));
    r.Real(GOLDEN_FIELD(Starting_Rotate_X));
    r.Real(GOLDEN_FIELD(Starting_Rotate_Y));
    r.Real(GOLDEN_FIELD(Starting_Rotate_Z));
    r.Real(GOLDEN_FIELD(Starting_Scale_X));
    r.Real(GOLDEN_FIELD(Starting_Scale_Y));
    r.Real(GOLDEN_FIELD(Starting_Scale_Z));
    r.Real(GOLDEN_FIELD(Starting_Offset_X));
    r.Real(GOLDEN_FIELD(Starting_Offset_Y));
    r.Real(GOLDEN_FIELD(Starting_Offset_Z));
    r.Real(GOLDEN_FIELD(Rotation_Axis_X));
    r.Real(GOLDEN_FIELD(Rotation_Axis_Y));
    r.Real(GOLDEN_FIELD(Rotation_Axis_Z));
    r.Held(GOLDEN_FIELD(Rotation_Speed), number_kinds::Spin.Hi);
    r.Real(GOLDEN_FIELD(Rotation_Angle));
    r.Colour(GOLDEN_FIELD(Star_Glow_Colour));
    r.Colour(GOLDEN_FIELD(Firing_Flash_Colour));
    r.Str(GOLDEN_FIELD(Explosion_Effect));
    r.Colour(GOLDEN_FIELD(Explosion_Centre_Colour));
    r.Real(GOLDEN_FIELD(Explosion_Radius));
    // The count is written as 2, then each point's position and firing arc start and end; points
    // are read back one-based through Get_Firing_Point.
    r.Word_Is(GOLDEN_FIELD(Get_Firing_Point_Count()), 2);
    for (uint16_t i = 1; i <= 2; ++i) {
        r.Vec("firing point", [i](const auto& o) {
            TD3DVector p;
            uint16_t a, b;
            o.Get_Firing_Point(i, p, a, b);
            return p;
        });
        r.Word("firing arc start", [i](const auto& o) {
            TD3DVector p;
            uint16_t a, b;
            o.Get_Firing_Point(i, p, a, b);
            return a;
        });
        r.Word("firing arc end", [i](const auto& o) {
            TD3DVector p;
            uint16_t a, b;
            o.Get_Firing_Point(i, p, a, b);
            return b;
        });
    }
    // Gathers Get_Engine_Point's out-parameters so each lambda below can check a single one; only
    // engine point 1 is written.
    struct Engine {
        TD3DVector position, offset;
        TD3DColor colour;
        double radius;
    };
    const auto engine = [](const auto& o) {
        Engine e{};
        o.Get_Engine_Point(1, e.position, e.offset, e.colour, e.radius);
        return e;
    };
    r.Word_Is(GOLDEN_FIELD(Get_Engine_Point_Count()), 1);
    r.Vec("engine point", [engine](const auto& o) { return engine(o).position; });
    r.Vec("engine glow offset", [engine](const auto& o) { return engine(o).offset; });
    r.Colour("engine glow colour", [engine](const auto& o) { return engine(o).colour; });
    r.Real("engine glow radius", [engine](const auto& o) { return engine(o).radius; });
    // Two light points follow the count, indexed from 1.
    r.Word_Is(GOLDEN_FIELD(Get_Light_Point_Count()), 2);
    r.Vec(GOLDEN_FIELD(Light_Points[1]));
    r.Vec(GOLDEN_FIELD(Light_Points[2]));
}

// The preset-mesh part the mine and the pod share, after their own first fields.
template <class R>
void Golden_Preset_Body(R& r) {
    // The angles come in Z, Y, X order, and so do the spins after them.
    r.Real(GOLDEN_FIELD(Angle_Z));
    r.Real(GOLDEN_FIELD(Angle_Y));
    r.Real(GOLDEN_FIELD(Angle_X));
    // The spins are held below a whole turn, 2π.
    r.Held(GOLDEN_FIELD(Spin_Z), 2.0 * std::numbers::pi);
    r.Held(GOLDEN_FIELD(Spin_Y), 2.0 * std::numbers::pi);
    r.Held(GOLDEN_FIELD(Spin_X), 2.0 * std::numbers::pi);
    r.Matrix(GOLDEN_FIELD(World_Matrix));
    r.Real(GOLDEN_FIELD(Start_Rotate_X));
    r.Real(GOLDEN_FIELD(Start_Rotate_Y));
    r.Real(GOLDEN_FIELD(Start_Rotate_Z));
    r.Real(GOLDEN_FIELD(Start_Scale_X));
    r.Real(GOLDEN_FIELD(Start_Scale_Y));
    r.Real(GOLDEN_FIELD(Start_Scale_Z));
    // Two lights, each written as x, y, z in turn; the arrays are indexed from 1.
    r.Word_Is(GOLDEN_FIELD(Light_Count), 2);
    for (int i = 1; i <= 2; ++i) {
        r.Real("light x", [i](const auto& o) { return o.Light_X[size_t(i)]; });
        r.Real("light y", [i](const auto& o) { return o.Light_Y[size_t(i)]; });
        r.Real("light z", [i](const auto& o) { return o.Light_Z[size_t(i)]; });
    }
    // Held to 0..Longest_Blink_Phase_Ms, as the loader bounds it.
    r.Timer(GOLDEN_FIELD(Blink_Timer), TPreset_Mesh_Object::Longest_Blink_Phase_Ms);
    r.Bool(GOLDEN_FIELD(Light_On));
}

template <class R>
void Golden_Ship_Record(R& r) {
    r.Str(GOLDEN_FIELD(Enemy_Class_Name));
    r.Str(GOLDEN_FIELD(Enemy_Group_Name));
    r.Str(GOLDEN_FIELD(Short_Description));
    r.Str(GOLDEN_FIELD(Descriptive_Class_Name));
    r.Str(GOLDEN_FIELD(Size_Name));
    r.Str(GOLDEN_FIELD(Portrait_Bitmap));
    r.Str(GOLDEN_FIELD(Shield_Layout_Bitmap));
    r.Str(GOLDEN_FIELD(Side_View_Portrait));
    r.Word(GOLDEN_FIELD(Level));
    r.Bool(GOLDEN_FIELD(AI_Controlled));
    // Given values: these fields have a range of their own, so a count could fall outside it.
    r.Byte_Is(GOLDEN_FIELD(Target_Type), 3);
    r.Byte_Is(GOLDEN_FIELD(Platform_Type), 2);
    r.DWord(GOLDEN_FIELD(Buy_Value));
    r.DWord(GOLDEN_FIELD(Sell_Value));
    r.Word(GOLDEN_FIELD(Player_Target_ID));
    r.DWord(GOLDEN_FIELD(Hull_Tonnage));
    r.DWord(GOLDEN_FIELD(Cargo_Hold_Tonnage));
    r.DWord(GOLDEN_FIELD(Base_Hull_Tonnage));
    r.DWord(GOLDEN_FIELD(Base_Cargo_Hold_Tonnage));
    r.DWord(GOLDEN_FIELD(Armor_Mount_Tonnage));
    r.DWord(GOLDEN_FIELD(Shield_Mount_Tonnage));
    r.DWord(GOLDEN_FIELD(Weapon_Mount_Tonnage));
    r.DWord(GOLDEN_FIELD(Engine_Mount_Tonnage));
    r.DWord(GOLDEN_FIELD(Other_Mount_Tonnage));
    r.DWord(GOLDEN_FIELD(Installed_Tonnage));
    r.DWord(GOLDEN_FIELD(Cargo_Tonnage_Used));
    r.DWord(GOLDEN_FIELD(Installed_Structure));
    r.Real(GOLDEN_FIELD(Weapon_Energy_Per_Second));
    r.Real(GOLDEN_FIELD(Mounted_Energy_Regeneration));
    // Maximum and current armour alternate for each of the four facings, 1..4.
    r.DWord(GOLDEN_FIELD(Armor_Max[1]));
    r.Real(GOLDEN_FIELD(Armor[1]));
    r.DWord(GOLDEN_FIELD(Armor_Max[2]));
    r.Real(GOLDEN_FIELD(Armor[2]));
    r.DWord(GOLDEN_FIELD(Armor_Max[3]));
    r.Real(GOLDEN_FIELD(Armor[3]));
    r.DWord(GOLDEN_FIELD(Armor_Max[4]));
    r.Real(GOLDEN_FIELD(Armor[4]));
    r.Real(GOLDEN_FIELD(Destination_X));
    r.Real(GOLDEN_FIELD(Destination_Y));
    r.Held(GOLDEN_FIELD(Turn_Rate), number_kinds::Turn_Rate.Hi);
    r.Held(GOLDEN_FIELD(Acceleration), number_kinds::Speed.Hi);
    r.Held(GOLDEN_FIELD(Speed), number_kinds::Speed.Hi);
    r.Held(GOLDEN_FIELD(Max_Speed), number_kinds::Speed.Hi);
    r.Real_Is(GOLDEN_FIELD(Wanted_Speed), 0.5);  // no more than the top speed
    r.Real(GOLDEN_FIELD(Wanted_Heading));
    r.Held(GOLDEN_FIELD(Max_Speed_Cap), number_kinds::Speed.Hi);
    r.Held(GOLDEN_FIELD(Base_Acceleration), number_kinds::Speed.Hi);
    r.Held(GOLDEN_FIELD(Base_Turn_Rate), number_kinds::Turn_Rate.Hi);
    r.Real(GOLDEN_FIELD(Goal_Heading));
    r.Real(GOLDEN_FIELD(Heading));
    r.Real(GOLDEN_FIELD(Bank));
    r.Real(GOLDEN_FIELD(Pitch));
    r.Str(GOLDEN_FIELD(Class_XFile_Name));
    r.Str(GOLDEN_FIELD(Engine_Sound));
    // Five view distances, indexed 1..5.
    for (int i = 1; i <= 5; ++i) r.Word("View_Distances", [i](const auto& o) { return o.View_Distances[i]; });
    r.Str(GOLDEN_FIELD(Event_ID));
    r.Byte(GOLDEN_FIELD(Intelligence_Category));
    r.Str(GOLDEN_FIELD(Race_Name));
    r.Bool(GOLDEN_FIELD(Attacks_Player));
    r.Word(GOLDEN_FIELD(Faction_ID));
    r.Word(GOLDEN_FIELD(Leader_ID));
    r.Word(GOLDEN_FIELD(Leader_Distance));
    r.DWord(GOLDEN_FIELD(Appearance_Value));
    r.DWord(GOLDEN_FIELD(Group_Number));
    r.Real(GOLDEN_FIELD(Response_Range));
    r.Str(GOLDEN_FIELD(AI_Script_Outside));
    r.Str(GOLDEN_FIELD(AI_Script_Within));
    Io_Write_String(r.Writer(), "Patrol GATE");
    r.Expect(GOLDEN_FIELD(Appearance_Location), std::string("patrol gate"));  // lower case again when read
    r.Real(GOLDEN_FIELD(Patrol_X));
    r.Real(GOLDEN_FIELD(Patrol_Y));
    r.Real(GOLDEN_FIELD(Crew));
    r.DWord(GOLDEN_FIELD(Crew_Max));
    r.Real(GOLDEN_FIELD(Hull));
    r.DWord(GOLDEN_FIELD(Hull_Max));
    // Current and maximum shields alternate for each facing.
    for (int f = 1; f <= 4; ++f) {
        r.Real("Shields", [f](const auto& o) { return o.Shields[f]; });
        r.DWord("Shields_Max", [f](const auto& o) { return o.Shields_Max[f]; });
    }
    r.Real(GOLDEN_FIELD(Energy));
    r.DWord(GOLDEN_FIELD(Energy_Max));
    r.DWord(GOLDEN_FIELD(Base_Crew));
    r.DWord(GOLDEN_FIELD(Base_Hull));
    r.DWord(GOLDEN_FIELD(Base_Energy));
    for (int f = 1; f <= 4; ++f) r.DWord("Shield_Bonus", [f](const auto& o) { return o.Shield_Bonus[f]; });
    r.DWord(GOLDEN_FIELD(Attack_Rating));
    r.DWord(GOLDEN_FIELD(Defense_Rating));
    r.DWord(GOLDEN_FIELD(Reduce_Target_Attack));
    r.DWord(GOLDEN_FIELD(Reduce_Target_Defense));
    r.DWord(GOLDEN_FIELD(Negotiation));
    r.Real(GOLDEN_FIELD(Scan_Distance));
    r.Real(GOLDEN_FIELD(Hull_Regeneration));
    r.Real(GOLDEN_FIELD(Armor_Regeneration));
    r.Real(GOLDEN_FIELD(Shield_Regeneration));
    r.Real(GOLDEN_FIELD(Energy_Regeneration));
    r.Real(GOLDEN_FIELD(Crew_Regeneration));
    r.Real(GOLDEN_FIELD(Crew_Death_Rate));
    r.Real(GOLDEN_FIELD(Radar_Range));
    r.Real(GOLDEN_FIELD(Base_Radar_Range));
    r.Bool(GOLDEN_FIELD(Has_System_Map));
    r.Bool(GOLDEN_FIELD(Has_Galaxy_Map));
    r.Bool(GOLDEN_FIELD(Has_Target_Readout));
    r.Bool(GOLDEN_FIELD(Has_Self_Readout));
    r.Bool(GOLDEN_FIELD(Has_Radar));
    r.Bool(GOLDEN_FIELD(Lays_Mines));
    r.Bool(GOLDEN_FIELD(Target_Readout_Damaged));
    r.Bool(GOLDEN_FIELD(Self_Readout_Damaged));
    r.Bool(GOLDEN_FIELD(Radar_Damaged));
    r.Bool(GOLDEN_FIELD(Carries_Illegal_Cargo));
    r.Bool(GOLDEN_FIELD(Invulnerable));
    r.Word(GOLDEN_FIELD(Fighter_Capacity));
    r.Words(GOLDEN_FIELD(Launched_Fighters));
    r.Words(GOLDEN_FIELD(Docking_Fighters));
    r.Real(GOLDEN_FIELD(Shields_From_Damage));
    r.Real(GOLDEN_FIELD(Energy_From_Damage));
    r.Real(GOLDEN_FIELD(Base_Attack));
    r.Real(GOLDEN_FIELD(Base_Defense));
    r.Real(GOLDEN_FIELD(Base_Hull_Regeneration));
    r.Real(GOLDEN_FIELD(Base_Armor_Regeneration));
    r.Real(GOLDEN_FIELD(Base_Shield_Regeneration));
    r.Real(GOLDEN_FIELD(Base_Energy_Regeneration));
    r.Real(GOLDEN_FIELD(Base_Crew_Regeneration));
    r.Real(GOLDEN_FIELD(Base_Crew_Death_Rate));
    // Six resistances, indexed 1..6; the base resistances follow the single damage resistance.
    for (int i = 1; i <= 6; ++i) r.Byte("Resistances", [i](const auto& o) { return o.Resistances[i]; });
    r.Byte(GOLDEN_FIELD(Damage_Resistance));
    for (int i = 1; i <= 6; ++i) r.Byte("Base_Resistances", [i](const auto& o) { return o.Base_Resistances[i]; });
    r.Word(GOLDEN_FIELD(Reserved_Word));
    r.Words(GOLDEN_FIELD(Slot_X));
    r.Words(GOLDEN_FIELD(Slot_Y));
    r.Strings(GOLDEN_FIELD(Slot_Group_Names));
    r.Strings(GOLDEN_FIELD(Slot_Allowed_Types));
    r.Strings(GOLDEN_FIELD(Slot_Abbreviations));
    r.Bytes(GOLDEN_FIELD(Slot_Box_Colors));
    r.Bytes(GOLDEN_FIELD(Slot_Sections));
    r.Bytes(GOLDEN_FIELD(Slot_Facings));
    r.Words(GOLDEN_FIELD(Slot_Firing_Points));
    // The inventory: a weapon in mount 2, a part in mount 1, an item in the hold; the table's
    // components 1, 2 and 4.
    r.Word_Is(GOLDEN_FIELD(Inventory->Count()), 3);
    // The component IDs of items 1..3. None names slot 3, which the table leaves empty.
    const uint16_t held[] = {2, 1, 4};
    for (int32_t i = 1; i <= 3; ++i) {
        // The component ID is given from held; slot, group, timer, facing and location take
        // counted values.
        r.Word_Is("item component", [i](const auto& o) { return o.Inventory->Get_Component_ID(i); }, held[i - 1]);
        r.Word("item slot", [i](const auto& o) { return o.Inventory->Get_Slot(i); });
        r.Word("item weapon group", [i](const auto& o) { return o.Inventory->Get_Weapon_Group(i); });
        r.Real("item timer", [i](const auto& o) { return o.Inventory->Get_Timer(i); });
        r.Byte("item facing", [i](const auto& o) { return o.Inventory->Get_Facing(i); });
        r.Byte("item location", [i](const auto& o) { return o.Inventory->Get_Location(i); });
    }
    r.Bool(GOLDEN_FIELD(Dying));
    // The death countdown, blast timer and regeneration timer are each held to their own longest
    // span.
    r.Timer(GOLDEN_FIELD(Death_Countdown), TShip::Longest_Death_Countdown_Ms);
    r.Timer(GOLDEN_FIELD(Death_Blast_Timer), TShip::Death_Blast_Interval_Ms);
    r.Real(GOLDEN_FIELD(Death_Heading));
    r.Held(GOLDEN_FIELD(Spin_Z), number_kinds::Spin.Hi);
    r.Held(GOLDEN_FIELD(Spin_Y), number_kinds::Spin.Hi);
    r.Held(GOLDEN_FIELD(Spin_X), number_kinds::Spin.Hi);
    r.Timer(GOLDEN_FIELD(Regeneration_Timer), TShip::Regeneration_Interval_Ms);
    r.Str(GOLDEN_FIELD(Store_ID));
    r.Str(GOLDEN_FIELD(Talk_Group));
    r.Words(GOLDEN_FIELD(Reserved_Lists[0]));
    r.Words(GOLDEN_FIELD(Reserved_Lists[1]));
    r.Word(GOLDEN_FIELD(Engine_Glow_Effect));  // kept: no glow effect to look up when the mesh loads
    r.Bool(GOLDEN_FIELD(Damage_Effect_Points.Active));
    r.Timer(GOLDEN_FIELD(Damage_Effect_Points.Timer), TDamage_Effect_Points::Longest_Puff_Wait_Ms);
    // Two damage points; unlike most lists here, these arrays are indexed from 0.
    r.Word_Is(GOLDEN_FIELD(Damage_Effect_Points.Count), 2);
    for (size_t i = 0; i < 2; ++i) {
        r.Vec("damage point", [i](const auto& o) { return o.Damage_Effect_Points.Positions[i]; });
        r.Word("damage point effect", [i](const auto& o) { return o.Damage_Effect_Points.Effects[i]; });
    }
    r.Timer(GOLDEN_FIELD(Warp_Cooldown), TShip::Warp_Arrival_Cooldown_Ms);
    r.Byte(GOLDEN_FIELD(Warp_Flash));
    // The warp flash timer is held within one step.
    r.Timer(GOLDEN_FIELD(Warp_Flash_Timer), TShip::Step_Ms);
    r.Word(GOLDEN_FIELD(Warp_Flash_Effect));
    r.Real(GOLDEN_FIELD(Warp_Flash_Size));
    r.Str(GOLDEN_FIELD(AI_Mind->AI_Name));
    r.Word(GOLDEN_FIELD(AI_Mind->AI_Index));
    r.Word(GOLDEN_FIELD(AI_Mind->State_Index));
    r.DWord(GOLDEN_FIELD(AI_Mind->Map_Width));
    r.DWord(GOLDEN_FIELD(AI_Mind->Map_Height));
    // A given behaviour, as it has a range of its own.
    r.Word_Is(GOLDEN_FIELD(AI_Mind->Behaviour), 7);
    r.Word(GOLDEN_FIELD(AI_Mind->Pattern_Index));
    r.Str(GOLDEN_FIELD(AI_Mind->Pattern_Name));
    r.Word(GOLDEN_FIELD(AI_Mind->Waypoint));
    r.Real(GOLDEN_FIELD(AI_Mind->Min_Distance));
    r.Real(GOLDEN_FIELD(AI_Mind->Max_Distance));
    // State_Time has no smaller bound than INT32_MAX, which is why Timer adds one in 64 bits.
    r.Timer(GOLDEN_FIELD(AI_Mind->State_Time), INT32_MAX);
    r.Timer(GOLDEN_FIELD(AI_Mind->Random_Timer), TAI_Mind::Random_Interval_Ms);
    r.Real(GOLDEN_FIELD(AI_Mind->Last_Destination_X));
    r.Real(GOLDEN_FIELD(AI_Mind->Last_Destination_Y));
    r.Real(GOLDEN_FIELD(AI_Mind->Last_Position_X));
    r.Real(GOLDEN_FIELD(AI_Mind->Last_Position_Y));
    r.Word(GOLDEN_FIELD(AI_Target_ID));
    r.Word(GOLDEN_FIELD(AI_Secondary_Target_ID));
    r.Bool(GOLDEN_FIELD(Speed_Limited));
    // Speed_Reduction is held below 100.
    r.Held(GOLDEN_FIELD(Speed_Reduction), 100);
    r.Bool(GOLDEN_FIELD(Is_Fighter));
    r.Word(GOLDEN_FIELD(Carrier_ID));
    r.Word(GOLDEN_FIELD(Fighter_Component_ID));
    r.Word(GOLDEN_FIELD(Fighter_Order));
    r.Word(GOLDEN_FIELD(Fighter_Order_Target));
    r.Timer(GOLDEN_FIELD(Launch_Protection), TShip::Launch_Protection_Ms);
}

template <class R>
void Golden_Component_Record(R& r, uint16_t slot) {
    Io_Write_Word(r.Writer(), 999);
    // 999 is written, but the table overwrites it with the slot it sits in.
    r.Expect(GOLDEN_FIELD(ID), slot);  // the table gives each its slot
    r.Str(GOLDEN_FIELD(Class_Name));
    r.Str(GOLDEN_FIELD(Name));
    r.Str(GOLDEN_FIELD(Description));
    r.Str(GOLDEN_FIELD(Allowed_Vehicle_Types));
    r.Str(GOLDEN_FIELD(XFile_Name));
    r.Word(GOLDEN_FIELD(Picture_Index));
    r.Str(GOLDEN_FIELD(Placement_Locations));
    r.Byte(GOLDEN_FIELD(Repair_Priority));
    r.Word(GOLDEN_FIELD(Tonnage));
    r.Word(GOLDEN_FIELD(Structure));
    r.Real(GOLDEN_FIELD(Damage));
    r.Bool(GOLDEN_FIELD(Store_Stock));
    r.Bool(GOLDEN_FIELD(Sold_As_Commodity));
    r.Word(GOLDEN_FIELD(Level));
    r.Bool(GOLDEN_FIELD(Uses_Levels));
    r.DWord(GOLDEN_FIELD(Event_ID));
    r.DWord_Is(GOLDEN_FIELD(Credit_Value), 12345);  // a value in credits is never below 0
    r.Byte(GOLDEN_FIELD(Restriction_Type));
    r.Word(GOLDEN_FIELD(Restriction_Value));
    r.Bool(GOLDEN_FIELD(Is_Commodity));
    r.Bool(GOLDEN_FIELD(Illegal_Cargo));
    Io_Write_String(r.Writer(), "reserved");  // two texts read and dropped
    Io_Write_String(r.Writer(), "reserved");
    r.Str(GOLDEN_FIELD(Sound_Filename));
    r.DWord(GOLDEN_FIELD(Energy));
    // slot % 5 + 1 keeps the weapon type in 1..5; for example, slot 4 gives 5.
    r.Byte_Is(GOLDEN_FIELD(Weapon_Type), uint8_t(slot % 5 + 1));
    // Nineteen target flags, indexed 1..19.
    for (size_t t = 1; t <= 19; ++t) r.Bool("Target_Flags", [t](const auto& o) { return o.Target_Flags[t]; });
    r.Real(GOLDEN_FIELD(Damage_Point_Blank));
    r.Real(GOLDEN_FIELD(Damage_Dec_Per_10));
    r.Real(GOLDEN_FIELD(Max_Range));
    r.Byte(GOLDEN_FIELD(Damage_Type));
    r.DWord(GOLDEN_FIELD(Reload_Ms));
    r.Str(GOLDEN_FIELD(Display_Effect_Name));
    r.Str(GOLDEN_FIELD(Explosion_Effect_Name));
    r.Colour(GOLDEN_FIELD(Beam_Color));
    r.DWord(GOLDEN_FIELD(Beam_Duration));
    r.Bool(GOLDEN_FIELD(Autofires));
    r.Word(GOLDEN_FIELD(Weapon_Structure));
    r.Real(GOLDEN_FIELD(Mine_Activation_Time));
    // The requirement lists: types, amounts, modifier types and per-level amounts, in that order.
    r.Bytes(GOLDEN_FIELD(Requirements.Types()));
    r.Longints(GOLDEN_FIELD(Requirements.Amounts()));
    r.Bytes(GOLDEN_FIELD(Requirements.Modifier_Types()));
    r.Words(GOLDEN_FIELD(Requirements.Per_Level_Amounts()));
    // Two effects, each with a type, a base amount and an amount per level, read back through
    // Entry from index 1.
    r.Word_Is(GOLDEN_FIELD(Effects.Count()), 2);
    for (int32_t i = 1; i <= 2; ++i) {
        r.Byte("effect type", [i](const auto& o) { return o.Effects.Entry(i).Type; });
        r.Real("effect base amount", [i](const auto& o) { return o.Effects.Entry(i).Base_Amount; });
        r.Real("effect amount per level", [i](const auto& o) { return o.Effects.Entry(i).Amount_Per_Level; });
    }
}

// The records of one map file and the tests of what the game must read from them.
class Golden_Map {
public:
    using Object_Check = std::function<void(const TSpace_Object&)>;
    using Component_Check = std::function<void(const TShip_Component&)>;

    // Everything the test writes goes into this one in-memory stream, list first, then the
    // component table.
    TSave_Writer writer = TSave_Writer::In_Memory();
    // One check list per object record, in the order written, which is the list's entry order.
    std::vector<std::vector<Object_Check>> object_checks;  // by list entry
    // One check list per filled table slot, in slot order; the empty slot has none.
    std::vector<std::vector<Component_Check>> component_checks;  // by table slot

    // An object record, preceded by its class ID as the list writes it.
    template <class T>
    Golden_Record<T, TSpace_Object> Object(uint8_t class_id, const char* label) {
        // The list writes each record's class ID before it, so the reader can build the right
        // class.
        Io_Write_Word(writer, class_id);
        object_checks.emplace_back();
        // The record points into the newest check list. It must be finished before the next Object
        // or Component call adds a list, since adding may move the lists; each record below lives
        // in its own block.
        return {writer, count_, object_checks.back(), label};
    }
    Golden_Record<TShip_Component, TShip_Component> Component(uint16_t slot) {
        component_checks.emplace_back();
        // The label is "component" and the slot number, used in failure messages.
        return {writer, count_, component_checks.back(), "component " + std::to_string(slot)};
    }

private:
    // Shared by every record, so each value is unique across the map.
    uint32_t count_ = 0;
};

}  // namespace

TEST(Object_List_Golden, Every_Field_Of_Every_Saved_Class_Comes_Back_Where_Its_Record_Puts_It) {
    // Registers the classes, so the list can build an object from each class ID.
    Register_Space_Object_Classes();
    test_fakes::Simulation_World world;
    // Records dialogs instead of showing them, so the test runs unattended.
    platform::TRecording_Dialog_Service dialogs;  // the missing glow effects are reported
    platform::Scoped_Dialog_Service dialog_guard(dialogs);

    Golden_Map map;
    // Matched by Cipher_Begin_Read before the reader is used.
    Cipher_Begin_Write(map.writer, 5);
    // The list's own record.
    Io_Write_Word(map.writer, 17);
    Io_Write_DWord(map.writer, 40);    // Next_ID
    Io_Write_DWord(map.writer, 1200);  // system width and height
    Io_Write_DWord(map.writer, 900);
    // A removal queue holding ID 9, read back through Removal_Queue.
    TWordList queued;
    queued.Add(9);
    Io_Write_Word_List(map.writer, queued);

    // Objects that name a mesh file read back a radius of 0 and keep their z.
    const Golden_Base_After_Load mesh_reloaded{false, 0.0};
    {
        auto r = map.Object<TPlanet>(1, "planet");
        // Each object's ID is its class ID plus one, so entry i is found by ID i + 1.
        Golden_Base_Record(r, 2);
        Golden_Mesh_Object_Record(r, false);  // no mesh file: the radius stays
        r.Str(GOLDEN_FIELD(Colony_Type));
        r.Str(GOLDEN_FIELD(Population));
        r.Real(GOLDEN_FIELD(Planet_Rotation_Z));
        r.Real(GOLDEN_FIELD(Planet_Rotation_Y));
        r.Real(GOLDEN_FIELD(Planet_Rotation_X));
    }
    {
        auto r = map.Object<TAsteroid>(2, "asteroid field");
        Golden_Base_Record(r, 3, mesh_reloaded);
        Golden_Mesh_Object_Record(r, true);
        r.Real(GOLDEN_FIELD(Field_Rotation_Z));
        r.Real(GOLDEN_FIELD(Field_Rotation_Y));
        r.Real(GOLDEN_FIELD(Field_Rotation_X));
        r.Real(GOLDEN_FIELD(Spin_Z));
        r.Real(GOLDEN_FIELD(Spin_Y));
        r.Real(GOLDEN_FIELD(Spin_X));
        r.Word_Is(GOLDEN_FIELD(Rock_Count), 2);
        for (size_t i = 1; i <= 2; ++i) {
            r.Word("rock kind", [i](const auto& o) { return o.Rocks[i].Kind; });
            r.Vec("rock position", [i](const auto& o) { return o.Rocks[i].Rock_Position; });
            r.Word("rock axis", [i](const auto& o) { return o.Rocks[i].Axis; });
        }
    }
    {
        auto r = map.Object<TNebulae>(3, "nebula");
        Golden_Base_Record(r, 4);
        r.Str(GOLDEN_FIELD(Cloud_Filename));
        r.Str(GOLDEN_FIELD(Type_Name));
        r.Real(GOLDEN_FIELD(Cloud_Size));
        r.Real(GOLDEN_FIELD(Orbit_Radius));
        r.Real(GOLDEN_FIELD(Orbit_Max_Height));
        r.Real(GOLDEN_FIELD(Orbit_Speed));
        r.Real(GOLDEN_FIELD(Fade_Rate));
        r.Strings(GOLDEN_FIELD(Sound_Names));
        r.Word_Is(GOLDEN_FIELD(Cloud_Count), 2);
        for (size_t i = 1; i <= 2; ++i) {
            r.Word("cloud frame", [i](const auto& o) { return o.Clouds[i].Frame; });
            r.Vec("cloud position", [i](const auto& o) { return o.Clouds[i].Position; });
            r.Word("cloud direction", [i](const auto& o) { return o.Clouds[i].Direction; });
            r.Real("cloud size", [i](const auto& o) { return o.Clouds[i].Size; });
            r.Real("cloud brightness", [i](const auto& o) { return o.Clouds[i].Brightness; });
            r.Real("cloud brightness step", [i](const auto& o) { return o.Clouds[i].Brightness_Step; });
        }
    }
    {
        auto r = map.Object<TShip>(4, "ship");
        Golden_Base_Record(r, 5, mesh_reloaded);
        Golden_Mesh_Object_Record(r, true);
        Golden_Ship_Record(r);
    }
    {
        auto r = map.Object<TTorpedo>(5, "torpedo");
        Golden_Base_Record(r, 6);
        r.Word(GOLDEN_FIELD(Effect_Index));  // names no effect: speed and radius stay
        r.Word(GOLDEN_FIELD(Target_ID));
        r.Word(GOLDEN_FIELD(Shooter_ID));
        r.Word(GOLDEN_FIELD(Frame));
        r.Word(GOLDEN_FIELD(Anim_Counter));
        r.Word(GOLDEN_FIELD(Weapon_Component_ID));
        r.Real(GOLDEN_FIELD(Distance_Travelled));
        r.Bool(GOLDEN_FIELD(Target_Is_Projectile));
        r.Real(GOLDEN_FIELD(Hit_Points));
    }
    {
        auto r = map.Object<TDirected_Torpedo>(6, "directed torpedo");
        Golden_Base_Record(r, 7);
        r.Word(GOLDEN_FIELD(Effect_Index));
        r.Word(GOLDEN_FIELD(Target_ID));
        r.Word(GOLDEN_FIELD(Shooter_ID));
        r.Real(GOLDEN_FIELD(Heading));
        r.Held(GOLDEN_FIELD(Speed), number_kinds::Speed.Hi);
        r.Held(GOLDEN_FIELD(Turn_Rate), number_kinds::Turn_Rate.Hi);
        r.Word(GOLDEN_FIELD(Frame));
        r.Word(GOLDEN_FIELD(Anim_Counter));
        r.Word(GOLDEN_FIELD(Weapon_Component_ID));
        r.Real(GOLDEN_FIELD(Distance_Travelled));
        r.Bool(GOLDEN_FIELD(Target_Is_Projectile));
        r.Real(GOLDEN_FIELD(Hit_Points));
    }
    {
        auto r = map.Object<TExplosion>(7, "explosion");
        Golden_Base_Record(r, 8);
        r.Word(GOLDEN_FIELD(Effect_Index));
        r.Word(GOLDEN_FIELD(Frame));
        r.Real(GOLDEN_FIELD(Anim_Timer));
        r.Vec(GOLDEN_FIELD(Velocity));
        r.Held(GOLDEN_FIELD(Delay), number_kinds::Effect_Delay.Hi);
        r.Bool(GOLDEN_FIELD(Started));
    }
    {
        auto r = map.Object<TRing_Explosion>(8, "ring explosion");
        Golden_Base_Record(r, 9);
        r.Word(GOLDEN_FIELD(Effect_Index));
        r.Word(GOLDEN_FIELD(Centre_Effect_Index));
        r.Held(GOLDEN_FIELD(Delay), number_kinds::Effect_Delay.Hi);
        r.Bool(GOLDEN_FIELD(Started));
        r.Colour(GOLDEN_FIELD(Centre_Colour));
        r.Real(GOLDEN_FIELD(Max_Radius));
        r.Real(GOLDEN_FIELD(Start_Radius));
    }
    {
        auto r = map.Object<TBeam>(9, "beam");
        Golden_Base_Record(r, 10);
        r.Word(GOLDEN_FIELD(Effect_Index));
        r.Word(GOLDEN_FIELD(Target_ID));
        r.Word(GOLDEN_FIELD(Shooter_ID));
        r.Real(GOLDEN_FIELD(Target_Radius));
        r.Real(GOLDEN_FIELD(Age));
        r.Real(GOLDEN_FIELD(Duration));
        r.Real(GOLDEN_FIELD(Damage_Fraction));
        r.Vec(GOLDEN_FIELD(Local_Firing_Point));
        r.Word(GOLDEN_FIELD(Firing_Point_Index));
        r.Bool(GOLDEN_FIELD(Finished));
        r.Word(GOLDEN_FIELD(Frame));
        r.Real(GOLDEN_FIELD(Anim_Timer));
        r.Word(GOLDEN_FIELD(Weapon_Component_ID));
        r.Bool(GOLDEN_FIELD(Hits));
        r.Vec(GOLDEN_FIELD(Miss_Offset));
        r.Real(GOLDEN_FIELD(Miss_Reach));
        r.Real(GOLDEN_FIELD(Fire_Distance));
        r.Colour(GOLDEN_FIELD(Colour));
        r.Bool(GOLDEN_FIELD(Shield_Stop));
        r.Bool(GOLDEN_FIELD(Hitting));
        r.Word(GOLDEN_FIELD(Shield_Hit_ID));
    }
    {
        auto r = map.Object<TBolt>(10, "bolt");
        Golden_Base_Record(r, 11);
        r.Word(GOLDEN_FIELD(Effect_Index));
        r.Word(GOLDEN_FIELD(Target_ID));
        r.Word(GOLDEN_FIELD(Shooter_ID));
        r.Vec(GOLDEN_FIELD(Direction));
        r.Held(GOLDEN_FIELD(Speed), number_kinds::Speed.Hi);
        r.Held(GOLDEN_FIELD(Turn_Rate), number_kinds::Turn_Rate.Hi);
        r.DWord(GOLDEN_FIELD(Timer_Ms));
        r.DWord(GOLDEN_FIELD(Timer_Limit_Ms));
        r.Word(GOLDEN_FIELD(Frame));
        r.Word(GOLDEN_FIELD(Anim_Counter));
        r.Word(GOLDEN_FIELD(Weapon_Component_ID));
        r.Real(GOLDEN_FIELD(Distance_Travelled));
        r.Bool(GOLDEN_FIELD(Target_Is_Projectile));
    }
    {
        auto r = map.Object<TCargo>(11, "cargo pod");
        // The pod goes back to the plane but keeps its saved radius.
        Golden_Base_Record(r, 12, {true, std::nullopt});
        // Component 4 is filled in the table below.
        r.Word_Is(GOLDEN_FIELD(Component_ID), 4);
        r.Byte_Is(GOLDEN_FIELD(Light_Colour), 3);
        Golden_Preset_Body(r);
    }
    {
        auto r = map.Object<TSmoke>(12, "smoke");
        Golden_Base_Record(r, 13);
        r.Word(GOLDEN_FIELD(Effect_Index));
        r.Word(GOLDEN_FIELD(Frame));
        r.Word(GOLDEN_FIELD(Anim_Counter));
        r.Timer(GOLDEN_FIELD(Delay), int32_t(number_kinds::Effect_Delay.Hi));
        r.Vec(GOLDEN_FIELD(Velocity));
    }
    {
        auto r = map.Object<TWarp_Point>(13, "warp point");
        Golden_Base_Record(r, 14);
        r.Str(GOLDEN_FIELD(Cloud_Filename));
        r.Str(GOLDEN_FIELD(Center_Filename));
        r.Word(GOLDEN_FIELD(Center_Frame));
        r.DWord(GOLDEN_FIELD(Reserved));
        r.Word_Is(GOLDEN_FIELD(Cloud_Count), 2);
        for (size_t i = 1; i <= 2; ++i) {
            r.Word("cloud frame", [i](const auto& o) { return o.Clouds[i].Frame; });
            r.Vec("cloud position", [i](const auto& o) { return o.Clouds[i].Position; });
            r.Word("cloud axis", [i](const auto& o) { return o.Clouds[i].Axis; });
            r.Real("cloud speed", [i](const auto& o) { return o.Clouds[i].Speed; });
        }
    }
    {
        auto r = map.Object<TStar>(14, "star");
        Golden_Base_Record(r, 15, mesh_reloaded);
        Golden_Mesh_Object_Record(r, true);
        r.Str(GOLDEN_FIELD(Sound_Name));
    }
    {
        auto r = map.Object<TEmber>(15, "ember");
        Golden_Base_Record(r, 16);
        r.Word(GOLDEN_FIELD(Effect_Index));
        r.Real(GOLDEN_FIELD(Life));
        r.Real(GOLDEN_FIELD(Fade_Rate));
        r.DWord_Is(GOLDEN_FIELD(Delay_Ms), 60);  // a delay below 0 reads as 0
        r.Vec(GOLDEN_FIELD(Velocity));
        r.Colour(GOLDEN_FIELD(Colour));
    }
    {
        auto r = map.Object<TShield_Hit>(16, "shield hit");
        Golden_Base_Record(r, 17);
        r.Word(GOLDEN_FIELD(Effect_Index));
        r.Word(GOLDEN_FIELD(Source_ID));
        r.Word(GOLDEN_FIELD(Target_ID));
        r.Vec(GOLDEN_FIELD(Hit_Point));
        r.Colour(GOLDEN_FIELD(Colour));
        r.Word(GOLDEN_FIELD(Frame));
        r.Real(GOLDEN_FIELD(Anim_Timer));
        r.Held(GOLDEN_FIELD(Delay_Ms), number_kinds::Effect_Delay.Hi);
        r.Bool(GOLDEN_FIELD(Looping));
        r.Bool(GOLDEN_FIELD(Following));
    }
    {
        auto r = map.Object<TMine>(17, "mine");
        Golden_Base_Record(r, 18, {true, std::nullopt});
        // Component 3 is the empty slot in the table.
        r.Word_Is(GOLDEN_FIELD(Component_ID), 3);
        r.Word(GOLDEN_FIELD(Owner_ID));
        // Set up again when read: armed only once its timer is past the delay, here the usual one,
        // as its component (read after the list) is not yet known to the list's own read.
        Io_Write_DWord(map.writer, 7000);
        // The delay of 7000 is dropped and replaced by 2000.
        r.Expect(GOLDEN_FIELD(Arming_Delay), 2000);
        r.Real(GOLDEN_FIELD(Blast_Radius));
        Io_Write_Boolean(map.writer, true);
        // Armed is written true but reads as false, since the arming delay is set up again.
        r.Expect(GOLDEN_FIELD(Armed), false);
        r.Byte_Is(GOLDEN_FIELD(Light_Colour), 1);
        Golden_Preset_Body(r);
        // Held to the 2000 ms delay the loader sets.
        r.Timer(GOLDEN_FIELD(Arm_Timer), 2000);
    }

    // The component table after the list: four slots, the third empty.
    Io_Write_Word(map.writer, 5);
    for (uint16_t slot = 1; slot <= 5; ++slot) {
        if (slot == 3) {
            Io_Write_Word(map.writer, 0);
            continue;
        }
        Io_Write_Word(map.writer, 1);
        auto r = map.Component(slot);
        Golden_Component_Record(r, slot);
    }

    // Read as the game reads a map file of the current version.
    struct Version_Kept {
        // The destructor puts the version back even if an ASSERT ends the test early.
        std::string saved = Save_File_Version;
        ~Version_Kept() { Save_File_Version = saved; }
    } version_kept;
    Save_File_Version = "1.15";
    TSave_Reader reader = TSave_Reader::From_Bytes(map.writer.Bytes());
    Cipher_Begin_Read(reader);
    // The list and then the table are read from the same stream.
    ASSERT_TRUE(world.list.Load_From_Stream(reader, "CurrGame\\", nullptr, nullptr));
    ASSERT_TRUE(world.components.Read(reader));
    // Every written byte must be consumed; a field read twice or skipped leaves the stream off its
    // end.
    EXPECT_TRUE(reader.At_End());

    // The Next_ID and removal queue written before the records.
    EXPECT_EQ(world.list.Next_ID(), 40);
    EXPECT_EQ(Golden_Elements(world.list.Removal_Queue()), std::vector<uint16_t>{9});
    ASSERT_EQ(world.list.Count(), 17);
    for (int32_t i = 1; i <= 17; ++i) {
        const TSpace_Object* object = world.list.Get_By_Index(i);
        ASSERT_NE(object, nullptr);
        // Entry i was written with class ID i, and its checks sit at index i - 1.
        EXPECT_EQ(object->Get_Class_ID(), i) << "entry " << i;
        for (const auto& check : map.object_checks[size_t(i - 1)]) check(*object);
    }
    ASSERT_EQ(world.components.Count(), 5);
    // Slot 3 was written empty.
    EXPECT_EQ(world.components.Get(3), nullptr);
    // Counts only the filled slots, matching the order of component_checks.
    size_t next = 0;
    for (uint16_t slot = 1; slot <= 5; ++slot) {
        if (slot == 3) continue;
        const TShip_Component* component = world.components.Get(slot);
        ASSERT_NE(component, nullptr) << slot;
        for (const auto& check : map.component_checks[next]) check(*component);
        ++next;
    }
    // The ship's items name the components the table holds.
    const auto* ship = dynamic_cast<const TShip*>(world.list.Find_By_ID(5));
    ASSERT_NE(ship, nullptr);
    // Item 1 names component 2 and item 3 names component 4, as held gave them.
    EXPECT_EQ(ship->Inventory->Get_Component(1), world.components.Get(2));
    EXPECT_EQ(ship->Inventory->Get_Component(3), world.components.Get(4));
}

#undef GOLDEN_FIELD
