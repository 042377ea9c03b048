#pragma once
// TSpace_Object: the base of everything in the space of the current star system. Objects know each
// other only by Object_ID and look each other up through the object list every step. They advance
// in fixed 20 ms steps gathered from the frame's milliseconds, one step per frame at most.

#include <cstdint>
#include <string>

#include "foundation/game_types.h"
#include "platform/math/d3d_types.h"
#include "simulation/objects/space_object_classes.h"

class TWDirectX;
class TMain_Window_Services;
class TSave_Writer;
class TSave_Reader;

class TSpace_Object {
public:
    // One fixed step of the simulation, in milliseconds.
    static constexpr int32_t Step_Ms = 20;

    TSpace_Object();
    virtual ~TSpace_Object();
    TSpace_Object(const TSpace_Object&) = delete;
    TSpace_Object& operator=(const TSpace_Object&) = delete;

    // The 38 operations through which the list, the renderer and the other subsystems drive every
    // object, in their fixed order.
    virtual uint8_t Get_Class_ID() const = 0;
    virtual uint8_t Get_Space_Object_Type() const = 0;
    virtual double Get_Rotation_Z() const;
    virtual double Get_Rotation_Y() const;
    virtual double Get_Rotation_X() const;
    virtual std::string Get_XFile_Name() const;
    virtual std::string Get_Texture_Name() const;
    virtual std::string Get_Transparent_Texture_Name() const;
    virtual double Get_Speed() const;  // distance moved per step
    virtual bool Can_Be_Hit() const;
    virtual bool Save_To_Stream(TSave_Writer& stream) const;
    virtual bool Load_From_Stream(TSave_Reader& stream);
    virtual double Distance_To_Camera() const;
    virtual void Set_Position(double x, double y, double z);
    virtual void Set_Object_ID(Object_ID id);
    virtual void Set_DirectX(TWDirectX* directx);
    virtual void Set_Owner(TMain_Window_Services* owner);
    virtual void Load_Mesh(const std::string& xfile_name, const std::string& texture_name,
                           const std::string& transparent_texture_name, bool create);
    virtual void Render();
    virtual void Update_World_Matrix();
    // Adds the frame's raw milliseconds to Step_Accumulator; a class steps when Step_Due().
    virtual void Update(int32_t elapsed_ms);
    virtual bool Is_Depth_Sorted() const;
    virtual void Transform_Point(const TD3DVector& point, TD3DVector& out) const;
    virtual void Get_Bounds(TD3DVector& min, TD3DVector& max) const;
    virtual double Get_Radius() const;
    virtual bool Is_Visible() const;
    virtual void Set_Destination(double x, double y);
    virtual Object_ID Get_Target_ID() const;
    virtual bool Has_Sorted_Parts() const;
    virtual int32_t Get_Sorted_Part_Count() const;
    virtual double Get_Sorted_Part_Distance(int32_t i) const;  // i 1-based
    virtual void Render_Sorted_Part(int32_t i);                // i 1-based
    virtual bool Hit_Test(const TD3DVector& point, TD3DVector& hit_point, double reach_a, double reach_b);
    virtual void Take_Damage(Object_ID attacker_id, uint8_t damage_type, double amount,
                             const TD3DVector& hit_point, bool incidental, bool on_target);
    virtual uint32_t Get_Map_Colour() const;
    virtual int32_t Get_Radar_Point_Count() const;
    virtual void Get_Radar_Point(int32_t i, TD3DVector& pos, double& size, uint32_t& colour) const;
    virtual void Get_Velocity(TD3DVector& v) const;

    void Set_Name(const std::string& text) { Name = text; }
    void Set_Displayed_Name(const std::string& text) { Displayed_Name = text; }
    void Set_Description(const std::string& text) { Description = text; }
    void Set_Dynamic(bool flag) { Dynamic = flag; }
    void Set_Landing_Site(const std::string& name, const std::string& bitmap, double distance);
    void Get_Position(double& x, double& y, double& z) const;
    double Distance_To_Object(const TSpace_Object* other) const;
    double Distance_To_Point(const TD3DVector& p) const;
    void Reset_Step_Accumulator() { Step_Accumulator = 0; }
    // True when a whole step has gathered (the class then steps once and resets).
    bool Step_Due() const { return Step_Accumulator >= Step_Ms; }

    // Contact of this moving object with Other: the radii first, then Other's shield facing this
    // object (ships, when Check_Shields) or Other's own hit test.
    bool Check_Collision(TSpace_Object& other, TD3DVector& hit_point, bool& hit_shield, bool check_shields);
    // The first object of the grid around this one that it touches, in candidate order.
    bool Find_Collision(Object_ID& hit_id, TD3DVector& hit_point, bool& hit_shield, bool check_shields,
                        Object_ID exclude_id);

    bool Is_Shown_On_System_Map(const TD3DVector& viewer, double range) const;
    bool Is_Shown_On_Radar(const TD3DVector& viewer, double range) const;

    Object_ID ID = 0;
    TWDirectX* DirectX = nullptr;           // borrowed
    TMain_Window_Services* Owner = nullptr;  // borrowed
    std::string Name;
    std::string Displayed_Name;
    std::string Description;
    bool Dynamic = false;
    std::string Landing_Site_Name;
    double Landing_Distance = 0.0;
    std::string Landscape_Bitmap;
    TD3DVector Position;
    int32_t Step_Accumulator = 0;  // ms gathered toward the next step
    bool Updated = false;          // had its Update in the current frame (not saved)
    double Radius = 0.0;

protected:
    // A file name the object's record gives is looked up only inside the folder it is joined to:
    // one that leads out (Leads_Out_Of_Folder) refuses the load (ELoad_Refused), naming it, What
    // it is for ("mesh") and this object.
    void Refuse_File_Name_Leading_Out(const std::string& name, const char* what) const;

private:
    bool Is_Shown_As_Ship(const TD3DVector& viewer, double range) const;
};
