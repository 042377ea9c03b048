/*
 * Runs an asteroid field object. Construction picks small random spin rates, one to five rock
 * records and a countdown to the first rumble. Set_Position scatters the rocks around the new
 * centre. On each due step, Update adds the time-scaled spins to the field's rotation angles,
 * circles every rock by a small angle about the centre on its chosen axis, and counts down to a
 * sound. Rocks is 1-based, with Rock_Count records after the unused entry 0. Save_To_Stream and
 * Load_From_Stream must keep the same field order, and a loaded field keeps the countdown its
 * constructor drew.
 */
#include "simulation/stellar/asteroid.h"

#include <string>

#include "foundation/matrix_routines.h"
#include "foundation/save_stream.h"
#include "foundation/services/sound_services.h"
#include "foundation/utilities.h"
#include "platform/math/d3d_math.h"
#include "simulation/objects/space_object_classes.h"
#include "simulation/stellar/stellar_drawing.h"

namespace {

// Gives eleven possible rates, -0.005..0.005 in steps of 0.001; for example, a roll of 7 gives
// 0.002.
double Random_Spin() { return (Random_Range(0, 10) - 5) / 1000.0; }

// 5 to 50 seconds, in milliseconds.
int32_t Random_Countdown() { return Random_Range(5000, 50000); }

}  // namespace

TAsteroid::TAsteroid() {
    Spin_Z = Random_Spin();
    Spin_Y = Random_Spin();
    Spin_X = Random_Spin();
    Rock_Count = Random_Range(1, 5);
    for (int32_t i = 1; i <= Rock_Count; ++i) {
        TRock rock;
        rock.Kind = Random_Range(1, 16);
        // Rocks start at the position the object has during construction; Set_Position scatters
        // them later.
        rock.Rock_Position = Position;
        rock.Axis = Random_Range(1, 6);
        Rocks.push_back(rock);
    }
    Sound_Countdown = Random_Countdown();
}

uint8_t TAsteroid::Get_Class_ID() const { return Space_Object_Class::Asteroid; }
uint8_t TAsteroid::Get_Space_Object_Type() const { return Space_Object_Type::Asteroid; }

bool TAsteroid::Save_To_Stream(TSave_Writer& stream) const {
    TXFile_Object::Save_To_Stream(stream);
    // Written in the order Load_From_Stream reads.
    for (const double v : {Field_Rotation_Z, Field_Rotation_Y, Field_Rotation_X, Spin_Z, Spin_Y, Spin_X})
        Io_Write_Real(stream, v);
    Io_Write_Word(stream, Rock_Count);
    for (int32_t i = 1; i <= Rock_Count; ++i) {
        Io_Write_Word(stream, Rocks[static_cast<size_t>(i)].Kind);
        Io_Write_Vector(stream, Rocks[static_cast<size_t>(i)].Rock_Position);
        Io_Write_Word(stream, Rocks[static_cast<size_t>(i)].Axis);
    }
    return true;
}

bool TAsteroid::Load_From_Stream(TSave_Reader& stream) {
    TXFile_Object::Load_From_Stream(stream);
    for (double* v : {&Field_Rotation_Z, &Field_Rotation_Y, &Field_Rotation_X, &Spin_Z, &Spin_Y, &Spin_X})
        *v = Io_Read_Real(stream);
    const uint16_t count = Io_Read_Word(stream);
    // Rocks are read into a separate 1-based vector and swapped in only after every record has
    // been read.
    std::vector<TRock> rocks(1);
    for (int32_t i = 1; i <= count; ++i) {
        TRock rock;
        rock.Kind = Io_Read_Word(stream);
        rock.Rock_Position = Io_Read_Vector(stream);
        rock.Axis = Io_Read_Word(stream);
        rocks.push_back(rock);
    }
    Rock_Count = count;
    Rocks = std::move(rocks);
    return true;
}

void TAsteroid::Set_Position(double x, double y, double z) {
    TSpace_Object::Set_Position(x, y, z);
    for (int32_t i = 1; i <= Rock_Count; ++i) {
        TD3DVector p = Position;
        // Each axis offset is (1..100 - 50)/10, which places the rock -4.9..5.0 units from the
        // centre.
        p.x += static_cast<float>((Random_Range(1, 100) - 50) / 10.0);
        p.y += static_cast<float>((Random_Range(1, 100) - 50) / 10.0);
        p.z += static_cast<float>((Random_Range(1, 100) - 50) / 10.0);
        Rocks[static_cast<size_t>(i)].Rock_Position = p;
    }
}

void TAsteroid::Render() {
    stellar::Set_Planet_Ambient();
    TXFile_Object::Render();
}

void TAsteroid::Update(int32_t elapsed_ms) {
    TSpace_Object::Update(elapsed_ms);
    if (!Step_Due()) return;
    Field_Rotation_Z += stellar::Time_Scaled(Spin_Z);
    Field_Rotation_Y += stellar::Time_Scaled(Spin_Y);
    Field_Rotation_X += stellar::Time_Scaled(Spin_X);

    // π/900 radians is 0.2 degrees per step before time scaling.
    const double a = stellar::Time_Scaled(Pi / 900.0);
    for (int32_t i = 1; i <= Rock_Count; ++i) {
        TRock& rock = Rocks[static_cast<size_t>(i)];
        TD3DMatrix m = Identity_Matrix();
        switch (rock.Axis) {
            case 1: Matrix_Rotate_Y_Pos(m, a); break;
            case 2: Matrix_Rotate_Z_Pos(m, a); break;
            case 3: Matrix_Rotate_X_Neg(m, a); break;
            case 4: Matrix_Rotate_Y_Neg(m, a); break;
            case 5: Matrix_Rotate_Z_Neg(m, a); break;
            case 6: Matrix_Rotate_X_Pos(m, a); break;
            default: break;
        }
        TD3DVector turned;
        // The rock's offset from the centre is turned and added back, so the rock circles the
        // centre at a fixed distance.
        Matrix_Transform_Point(m, rock.Rock_Position - Position, turned);
        rock.Rock_Position = Position + turned;
    }

    Sound_Countdown -= Step_Ms;  // real steps, whatever the time rate
    if (Sound_Countdown <= 0) {
        Play_Sound_At_Position("Asteroids " + std::to_string(Random_Range(1, 3)), 0, Position.x, Position.y,
                               Position.z);
        Sound_Countdown = Random_Countdown();
    }
    Reset_Step_Accumulator();
}
