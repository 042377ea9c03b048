// The numbers a save holds that a data file gives too load within the same bounds as the data file
// reads them (foundation/number_kinds.h): a place within a million units, a size within 0..a
// million, a ship's hull, crew, energy, shields and armour within 0..2^31-1, a spin within a whole
// turn a step either way, a shot's speed and turn rate, a weapon's damage and range, an effect's
// amount, an effect's delay. In range they load as they were.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

#include "foundation/program_strings.h"
#include "foundation/save_stream.h"
#include "foundation/save_version.h"
#include "gamedata/xfile_class.h"
#include "ship_fixture.h"
#include "simulation/ai/ai_mind.h"
#include "simulation/effects/ember.h"
#include "simulation/effects/ring_explosion.h"
#include "simulation/effects/shield_hit.h"
#include "simulation/effects/smoke.h"
#include "simulation/stellar/nebulae.h"
#include "simulation/stellar/planet.h"

namespace saved_kinds {
namespace {

// A whole turn in radians, the bound every spin case clamps to: -7 loads as -Turn and 1e39 as
// Turn.
constexpr double Turn = 2.0 * std::numbers::pi;
constexpr double Half = 1073741823;  // half the 32-bit range

// Round_Trip, Add, Step and list used below come from Ship_Fixture.
class Saved_Kinds_Test : public weapon_test::Ship_Fixture {
protected:
    // An object of type T with a field set to Saved, written and read back: that field as read.
    template <typename T, typename C, typename V>
    std::function<double(double)> Loaded(V C::*field) {
        // The lambda keeps this so the fixture's Round_Trip can run later, when the table row is
        // checked rather than when it is built.
        return [this, field](double saved) {
            T object;
            // The saved value is first converted to the field's own type V, so a float field is
            // saved as that float.
            object.*field = static_cast<V>(saved);
            const std::unique_ptr<T> copy = Round_Trip(object);
            // Every field's result comes back as a double so all rows compare their expected
            // numbers the same way.
            return double((*copy).*field);
        };
    }
    // For a field that a member pointer cannot name, such as an array element or a number behind
    // AI_Mind; the accessor is called once on the fresh object and once on its copy.
    template <typename T>
    std::function<double(double)> Loaded(std::function<double&(T&)> field) {
        return [this, field](double saved) {
            T object;
            field(object) = saved;
            auto copy = Round_Trip(object);
            return field(*copy);
        };
    }
    // A record with its own Save and Load (a component, a mesh definition, an effect list).
    template <typename T>
    static T Reloaded(const T& record, bool (T::*save)(TSave_Writer&) const, bool (T::*load)(TSave_Reader&)) {
        TSave_Writer writer = TSave_Writer::In_Memory();
        // The reader must be started with Cipher_Begin_Read to match this write, or the bytes
        // would not read back.
        Cipher_Begin_Write(writer, 3);
        (record.*save)(writer);
        TSave_Reader reader = TSave_Reader::From_Bytes(writer.Bytes());
        Cipher_Begin_Read(reader);
        // Load checks the global save version, so it is set to the current one for this read and
        // restored afterwards for the tests that follow.
        const std::string previous = Save_File_Version;
        Save_File_Version = Save_Version_Current;
        T copy;
        (copy.*load)(reader);
        Save_File_Version = previous;
        return copy;
    }
};

// Each pair is (saved, expected on load). For place, 250.5 stays 250.5, 1000001 loads as 1e6 and
// -3.4e38 as -1e6; delay keeps negatives down to -60 but caps 501 at 500; amount turns every
// negative into 0 and caps 1e300 at INT_MAX.
TEST_F(Saved_Kinds_Test, EachSavedNumberADataFileGivesTooLoadsWithinTheBoundsTheDataFileReadsItTo) {
    using Cases = std::vector<std::pair<double, double>>;
    const Cases place = {{-3.4e38, -1e6}, {-1e6, -1e6}, {250.5, 250.5}, {1e6, 1e6}, {1000001, 1e6}, {3.4e38, 1e6}};
    const Cases spin = {{-1e308, -Turn}, {-7, -Turn}, {-Turn, -Turn}, {0.5, 0.5}, {Turn, Turn}, {1e39, Turn}};
    const Cases extent = {{-1e308, 0}, {-1, 0}, {0, 0}, {50, 50}, {1e6, 1e6}, {1000001, 1e6}, {3.4e38, 1e6}};
    const Cases delay = {{-60, -60}, {0, 0}, {120, 120}, {500, 500}, {501, 500}, {1e308, 500}};
    const Cases amount = {{-1e308, 0}, {-50, 0}, {-7, 0}, {0, 0}, {120.5, 120.5}, {INT_MAX, INT_MAX}, {1e300, INT_MAX}};
    const struct {
        const char* field;
        std::function<double(double)> load;
        Cases cases;
    } rows[] = {
        {"ship destination x", Loaded<TShip>(&TShip::Destination_X),
         {{1e308, 1e6}, {TShip::No_Destination, TShip::No_Destination}}},
        {"ship patrol y", Loaded<TShip>(&TShip::Patrol_Y), {{-1e308, -1e6}, {-999, -999}}},
        {"ship tumble", Loaded<TShip>(&TShip::Spin_Y), spin},
        {"ship landing distance", Loaded<TShip>(&TShip::Landing_Distance), extent},
        {"ship hull", Loaded<TShip>(&TShip::Hull), amount},
        {"ship crew", Loaded<TShip>(&TShip::Crew), amount},
        {"ship energy", Loaded<TShip>(&TShip::Energy), amount},
        {"ship shields aft", Loaded<TShip>([](TShip& s) -> double& { return s.Shields[3]; }), amount},
        {"ship armour port", Loaded<TShip>([](TShip& s) -> double& { return s.Armor[4]; }), amount},
        {"AI minimum distance", Loaded<TShip>([](TShip& s) -> double& { return s.AI_Mind->Min_Distance; }),
         {{-1e308, -1e6}, {30, 30}, {1e308, 1e6}}},
        {"AI last position", Loaded<TShip>([](TShip& s) -> double& { return s.AI_Mind->Last_Position_X; }),
         {{3.4e38, 1e6}, {-12.5, -12.5}}},
        {"planet rotation speed", Loaded<TPlanet>(&TPlanet::Rotation_Speed), spin},
        {"planet model radius", Loaded<TPlanet>(&TPlanet::Base_Model_Radius), extent},
        {"planet explosion radius", Loaded<TPlanet>(&TPlanet::Explosion_Radius), extent},
        {"planet starting scale", Loaded<TPlanet>(&TPlanet::Starting_Scale_Z), place},
        {"nebula cloud size", Loaded<TNebulae>(&TNebulae::Cloud_Size), extent},
        {"nebula orbit speed", Loaded<TNebulae>(&TNebulae::Orbit_Speed), place},
        {"nebula fade rate", Loaded<TNebulae>(&TNebulae::Fade_Rate), {{-1e308, -Half}, {0.002, 0.002}, {1e39, Half}}},
        {"bolt speed", Loaded<TBolt>(&TBolt::Speed), {{-1, 0}, {10, 10}, {1000, 1000}, {1000.5, 1000}, {1e308, 1000}}},
        {"bolt turn rate", Loaded<TBolt>(&TBolt::Turn_Rate), {{-1, 0}, {0.1, 0.1}, {Turn, Turn}, {1e39, Turn}}},
        {"directed torpedo speed", Loaded<TDirected_Torpedo>(&TDirected_Torpedo::Speed), {{3.4e38, 1000}, {2.5, 2.5}}},
        {"ring delay", Loaded<TRing_Explosion>(&TRing_Explosion::Delay), delay},
        {"shield hit delay", Loaded<TShield_Hit>(&TShield_Hit::Delay_Ms), delay},
        {"smoke delay", Loaded<TSmoke>(&TSmoke::Delay),
         {{INT_MIN + 1.0, INT_MIN + 1.0}, {-40, -40}, {500, 500}, {INT_MAX, 500}}},
        {"ember delay", Loaded<TEmber>(&TEmber::Delay_Ms), {{-1, 0}, {60, 60}, {INT_MAX, 500}}},
    };
    // Each failure is traced with the field's name and the saved value, and EXPECT_EQ keeps
    // checking the remaining rows after a miss.
    for (const auto& row : rows) {
        for (const auto& [saved, loaded] : row.cases) {
            SCOPED_TRACE(std::string(row.field) + " saved as " + testing::PrintToString(saved));
            EXPECT_EQ(row.load(saved), loaded);
        }
    }
}

// A ship saved at a place no float can move from loads within a million units and flies on.
TEST_F(Saved_Kinds_Test, AShipSavedAtAFarPlaceLoadsWithinAMillionUnitsAndMoves) {
    // y is set to the negative of x, so each axis is checked against the opposite bound: for
    // 3.4e38, x loads as 1e6 and y as -1e6. The value 1e7 is a finite place that is still beyond
    // the bound.
    for (const float far : {3.4e38f, -3.4e38f, 1e7f}) {
        SCOPED_TRACE(far);
        TShip ship;
        ship.Set_Position(far, -far, 0);
        ship.Max_Speed = ship.Speed = 1;
        TShip& loaded = Add(Round_Trip(ship));
        EXPECT_EQ(loaded.Position.x, far > 0 ? 1e6f : -1e6f);
        EXPECT_EQ(loaded.Position.y, far > 0 ? -1e6f : 1e6f);
        const TD3DVector before = loaded.Position;
        // At 1e6 the gap between neighbouring floats is 0.0625, so a speed of 1 changes y; at
        // 3.4e38 it would not.
        Step(5);
        EXPECT_NE(loaded.Position.y, before.y) << "the ship moves";
        // The list is emptied before the next far value adds its own loaded ship.
        list.Clear();
    }
    TShip near;
    // -999999.5 lies just inside the bound and is exactly a float, so it must load unchanged.
    near.Set_Position(-999999.5, 250.5, 3);
    EXPECT_EQ(Round_Trip(near)->Position, near.Position);
}

// A weapon's damage and range, an effect's amounts, a mesh definition's spin and sizes: records of
// their own.
TEST_F(Saved_Kinds_Test, AComponentsWeaponAndEffectsAndAMeshDefinitionLoadWithinTheirKinds) {
    TShip_Component weapon;
    // Damage saturates at ±Half, range at INT32_MAX, and the negative activation time at 0.
    weapon.Damage_Point_Blank = 1e308;
    weapon.Damage_Dec_Per_10 = -1e308;
    weapon.Max_Range = 1e308;
    weapon.Mine_Activation_Time = -1;
    // Entries are counted from 1: Entry(1) is this one, whose base amount and per-level amount
    // load clamped to ±Half.
    weapon.Effects.Add({5, 1e308, -1e308});
    const TShip_Component w = Reloaded(weapon, &TShip_Component::Write, &TShip_Component::Read);
    EXPECT_EQ(w.Damage_Point_Blank, Half);
    EXPECT_EQ(w.Damage_Dec_Per_10, -Half);
    EXPECT_EQ(w.Max_Range, INT32_MAX);
    EXPECT_EQ(w.Mine_Activation_Time, 0);
    EXPECT_EQ(w.Effects.Entry(1).Base_Amount, Half);
    EXPECT_EQ(w.Effects.Entry(1).Amount_Per_Level, -Half);
    // Resetting to a default component means only the fields set next differ, showing that
    // in-range fractions such as 120.5 and 2.5 are kept exactly.
    weapon = TShip_Component{};
    weapon.Damage_Point_Blank = 120.5;
    weapon.Max_Range = 300;
    weapon.Mine_Activation_Time = 2.5;
    const TShip_Component kept = Reloaded(weapon, &TShip_Component::Write, &TShip_Component::Read);
    EXPECT_EQ(kept.Damage_Point_Blank, 120.5);
    EXPECT_EQ(kept.Max_Range, 300);
    EXPECT_EQ(kept.Mine_Activation_Time, 2.5);

    TClass_XFile mesh;
    // Each number clamps within its own kind: the spin to Turn, the model radius -1 to 0, the
    // explosion radius to 1e6.
    mesh.Rotation_Speed = 1e308;
    mesh.Base_Model_Radius = -1;
    mesh.Explosion_Radius = 3.4e38;
    // Each component of the scale clamps on its own: X to 1e6, Z to -1e6, while Y keeps 2.
    mesh.Starting_Scale = {1e308, 2, -1e308};
    mesh.Engine_Points.push_back({});
    mesh.Engine_Points[0].Glow_Radius = -2;
    // Only x of the offset is out of range, so only x is checked against 1e6f.
    mesh.Engine_Points[0].Glow_Offset = TD3DVector{3e38f, 1, 1};
    const TClass_XFile m = Reloaded(mesh, &TClass_XFile::Save, &TClass_XFile::Load);
    EXPECT_EQ(m.Rotation_Speed, Turn);
    EXPECT_EQ(m.Base_Model_Radius, 0);
    EXPECT_EQ(m.Explosion_Radius, 1e6);
    EXPECT_EQ(m.Starting_Scale.X, 1e6);
    EXPECT_EQ(m.Starting_Scale.Y, 2);
    EXPECT_EQ(m.Starting_Scale.Z, -1e6);
    ASSERT_EQ(m.Engine_Points.size(), 1u);
    EXPECT_EQ(m.Engine_Points[0].Glow_Radius, -2) << "a glow keeps its sign, as a data file gives it";
    EXPECT_EQ(m.Engine_Points[0].Glow_Offset.x, 1e6f);
}

}  // namespace
}  // namespace saved_kinds
