#pragma once
// TStar: the mesh object of a star. Its mesh is drawn brightly lit, a large camera-facing glow
// from a bitmap effect is drawn as its one depth-sorted part, and a looping sound runs at its
// position from its first step until it is destroyed.

#include <cstdint>
#include <string>

#include "simulation/stellar/xfile_object.h"

class TStar : public TXFile_Object {
public:
    TStar();
    ~TStar() override;

    uint8_t Get_Class_ID() const override;
    uint8_t Get_Space_Object_Type() const override;
    bool Save_To_Stream(TSave_Writer& stream) const override;
    bool Load_From_Stream(TSave_Reader& stream) override;
    void Set_Position(double x, double y, double z) override;
    void Load_Mesh(const std::string& xfile_name, const std::string& texture_name,
                   const std::string& transparent_texture_name, bool create) override;
    void Render() override;
    void Update(int32_t elapsed_ms) override;
    bool Is_Depth_Sorted() const override { return true; }
    bool Has_Sorted_Parts() const override { return true; }
    int32_t Get_Sorted_Part_Count() const override { return 1; }
    double Get_Sorted_Part_Distance(int32_t i) const override;
    void Render_Sorted_Part(int32_t i) override;

    uint16_t Glow_Effect = 0;  // index into the bitmap effects; 0 = none
    double Glow_Size = 0.0;    // half-width of the glow square
    std::string Sound_Name;    // "Star 1".."Star 3"
    int32_t Sound_Handle = 0;  // the running looping sound; 0 = not started
};
