/*
 * Stands in for the display services in tests. Sphere tests answer from a flag and remember the
 * last sphere asked about. Colours pack into a 0xRRGGBB word. Render-state and graphics-load calls
 * append to Calls, so a test can check their order. The camera fields start at fixed defaults, are
 * changed by the two camera setters, and are saved and loaded by the stream methods.
 */
#pragma once
// A display object for tests: every sphere is visible unless a test says otherwise; render-state
// changes and graphics loads are recorded in order.

#include <array>
#include <string>
#include <vector>

#include "foundation/services/display_services.h"

namespace test_fakes {

class Fake_Display : public TDisplay_Services {
public:
    // The answer every Is_Sphere_Visible call gives; set it false to make every sphere invisible.
    bool Spheres_Visible = true;
    uint32_t Ambient_Color = 0;
    // "Lighting=1", "Src_Blend=2", "Restore_Default_States", "Load_XFile_Object_Graphics" ...
    std::vector<std::string> Calls;
    // Holds the addresses of the objects passed in, not copies, so those objects must outlive any
    // check that reads this list.
    std::vector<TXFile_Object*> Loaded_Objects;

    // Counts Is_Sphere_Visible calls; with the two fields below, a test can check how many spheres
    // were tested and which one was last.
    int Sphere_Tests = 0;
    TD3DVector Last_Sphere_Centre;
    float Last_Sphere_Radius = 0;

    bool Is_Sphere_Visible(const TD3DVector& centre, float radius) override {
        ++Sphere_Tests;
        Last_Sphere_Centre = centre;
        Last_Sphere_Radius = radius;
        return Spheres_Visible;
    }
    // Puts red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, so (255, 128, 0) gives
    // 0xFF8000.
    uint32_t Surface_Color(uint8_t red, uint8_t green, uint8_t blue) override {
        return (uint32_t(red) << 16) | (uint32_t(green) << 8) | blue;
    }
    void Draw_Component_Picture(int32_t picture_index, int32_t x, int32_t y, uint32_t flags) override;
    // Booleans reach Record as 0 or 1, so these setters log "Lighting=1" or "Lighting=0".
    void Set_Lighting(bool on) override { Record("Lighting", on); }
    void Set_ZWrite(bool on) override { Record("ZWrite", on); }
    void Set_Texture_Perspective(bool on) override { Record("Texture_Perspective", on); }
    void Set_Alpha_Blend(bool on) override { Record("Alpha_Blend", on); }
    void Set_Alpha_Test(bool on) override { Record("Alpha_Test", on); }
    void Set_Src_Blend(uint32_t blend) override { Record("Src_Blend", blend); }
    void Set_Dest_Blend(uint32_t blend) override { Record("Dest_Blend", blend); }
    void Set_Alpha_Ref(uint32_t ref) override { Record("Alpha_Ref", ref); }
    void Set_Alpha_Func(uint32_t func) override { Record("Alpha_Func", func); }
    void Set_Ambient_Color(uint32_t colour) override;
    void Restore_Default_States() override { Calls.push_back("Restore_Default_States"); }
    void Update_Ambient_Light() override { Calls.push_back("Update_Ambient_Light"); }
    void Load_Bitmap_Effect_Graphics() override { Calls.push_back("Load_Bitmap_Effect_Graphics"); }
    void Remove_All_Loaded_Graphics() override { Calls.push_back("Remove_All_Loaded_Graphics"); }
    void Load_XFile_Object_Graphics(TXFile_Object& object) override;
    void Reload_Bitmaps_For_Campaign() override { Calls.push_back("Reload_Bitmaps_For_Campaign"); }
    void Load_Campaign_Map_Graphics() override { Calls.push_back("Load_Campaign_Map_Graphics"); }
    void Load_XFile_Texture_Graphics() override { Calls.push_back("Load_XFile_Texture_Graphics"); }

    // The camera record: these fields, saved and read back as they are.
    // Offset z, pan x, pan y, offset y and zoom, as the display's record holds them.
    std::array<float, 5> Camera_Reals{-15.0f, 0.0f, 100.0f, -25.0f, 1.0f};
    int32_t Camera_Target_ID = 0;
    int32_t Camera_Mode = 7;
    bool Camera_Follow = true;
    TD3DVector Waypoint;
    bool Save_To_Stream(TSave_Writer& writer) const override;
    bool Load_From_Stream(TSave_Reader& reader) override;
    void Set_Camera_Target(int32_t id) override { Camera_Target_ID = id; }
    void Set_Camera_Follow(bool follow) override { Camera_Follow = follow; }

private:
    void Record(const char* name, uint32_t value);
};

}  // namespace test_fakes
