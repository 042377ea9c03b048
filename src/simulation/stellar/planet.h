#pragma once
// TPlanet: the mesh object of a planet of the current system. It spins through its continual
// rotation, scaled by the time rate, carries the two colony texts shown for it, and is drawn with
// a brighter fixed ambient light while the system map is open.

#include <string>

#include "simulation/stellar/xfile_object.h"

class TPlanet : public TXFile_Object {
public:
    TPlanet() = default;

    void Set_Colony_Info(const std::string& colony_type, const std::string& population);

    uint8_t Get_Class_ID() const override;
    uint8_t Get_Space_Object_Type() const override;
    double Get_Rotation_Z() const override { return Planet_Rotation_Z; }
    double Get_Rotation_Y() const override { return Planet_Rotation_Y; }
    double Get_Rotation_X() const override { return Planet_Rotation_X; }
    bool Save_To_Stream(TSave_Writer& stream) const override;
    bool Load_From_Stream(TSave_Reader& stream) override;
    void Render() override;
    void Update(int32_t elapsed_ms) override;

    std::string Colony_Type;
    std::string Population;
    // Changed only by loading.
    double Planet_Rotation_Z = 0.0, Planet_Rotation_Y = 0.0, Planet_Rotation_X = 0.0;
};
