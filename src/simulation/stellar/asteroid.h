#pragma once
// TAsteroid: the mesh object of an asteroid field. The field tumbles slowly about all three axes
// at small random rates, rumbles now and then at its position, and keeps a few rock records that
// circle its centre (not drawn here).

#include <cstdint>
#include <vector>

#include "simulation/stellar/xfile_object.h"

class TAsteroid : public TXFile_Object {
public:
    struct TRock {
        int32_t Kind = 0;  // 1..16
        TD3DVector Rock_Position;
        int32_t Axis = 0;  // 1..6: the axis and sense of its circling
    };

    TAsteroid();

    uint8_t Get_Class_ID() const override;
    uint8_t Get_Space_Object_Type() const override;
    double Get_Rotation_Z() const override { return Field_Rotation_Z; }
    double Get_Rotation_Y() const override { return Field_Rotation_Y; }
    double Get_Rotation_X() const override { return Field_Rotation_X; }
    bool Save_To_Stream(TSave_Writer& stream) const override;
    bool Load_From_Stream(TSave_Reader& stream) override;
    void Set_Position(double x, double y, double z) override;
    void Render() override;
    void Update(int32_t elapsed_ms) override;

    double Field_Rotation_Z = 0.0, Field_Rotation_Y = 0.0, Field_Rotation_X = 0.0;
    double Spin_Z = 0.0, Spin_Y = 0.0, Spin_X = 0.0;  // per step at time rate x1
    int32_t Rock_Count = 0;
    std::vector<TRock> Rocks{1};  // 1-based: entry 0 is never used
    int32_t Sound_Countdown = 0;  // ms to the next rumble (not saved)
};
