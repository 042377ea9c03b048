/*
 * Each test object answers class, type, speed and hittability from plain values. Update runs the
 * base update, then counts the call and any step that has come due, then runs an optional hook.
 * The destructor runs another hook, so a test sees when the list frees the object. The ship and
 * mine variants add fixed answers to their fact queries.
 */
#pragma once
// Small space objects for the tests of the base, the list and the grid: any class ID and type,
// a step counter, an optional action run in Update, and a record of their own.

#include <functional>
#include <memory>
#include <string>

#include "foundation/save_stream.h"
#include "simulation/objects/space_object.h"
#include "simulation/objects/space_object_classes.h"

namespace test_objects {

class Test_Object : public TSpace_Object {
public:
    explicit Test_Object(uint8_t class_id = Space_Object_Class::Planet, uint8_t type = Space_Object_Type::Planet)
        : class_id_(class_id), type_(type) {}
    ~Test_Object() override {
        if (On_Destroy) On_Destroy(*this);
    }

    uint8_t Get_Class_ID() const override { return class_id_; }
    uint8_t Get_Space_Object_Type() const override { return type_; }
    double Get_Speed() const override { return Speed; }
    bool Can_Be_Hit() const override { return Hittable; }

    // A step counts only when the base reports one due, and resetting the accumulator makes each
    // due step count once. On_Update runs after both counters, so the hook sees this update's
    // counts.
    void Update(int32_t elapsed_ms) override {
        TSpace_Object::Update(elapsed_ms);
        ++Updates;
        if (Step_Due()) {
            ++Steps;
            Reset_Step_Accumulator();
        }
        if (On_Update) On_Update(*this);
    }

    // The hit point is always set to the probe point, and the result is Hit_By_Test; both reach
    // arguments are ignored.
    bool Hit_Test(const TD3DVector& point, TD3DVector& hit_point, double, double) override {
        hit_point = point;
        return Hit_By_Test;
    }

    // Extra is written as one DWord after the base record.
    bool Save_To_Stream(TSave_Writer& stream) const override {
        TSpace_Object::Save_To_Stream(stream);
        Io_Write_DWord(stream, Extra);
        return true;
    }
    // The base load's result is ignored; success depends only on Extra read back as a signed
    // value.
    bool Load_From_Stream(TSave_Reader& stream) override {
        TSpace_Object::Load_From_Stream(stream);
        Extra = static_cast<int32_t>(Io_Read_DWord(stream));
        return Extra >= 0;  // a negative value stands for a record that fails to load
    }

    double Speed = 0.0;
    bool Hittable = true;
    bool Hit_By_Test = true;
    int32_t Extra = 0;
    int Updates = 0;
    int Steps = 0;
    std::function<void(Test_Object&)> On_Update;
    std::function<void(Test_Object&)> On_Destroy;

private:
    uint8_t class_id_;
    uint8_t type_;
};

class Test_Ship : public Test_Object, public TShip_Facts {
public:
    explicit Test_Ship(uint8_t type = Space_Object_Type::Ship) : Test_Object(Space_Object_Class::Ship, type) {}
    bool Get_Is_Fighter() const override { return Is_Fighter; }
    Object_ID Get_Carrier_ID() const override { return Carrier_ID; }
    uint8_t Get_Fighter_Order() const override { return Fighter_Order; }
    const std::string& Get_Event_ID() const override { return Event_ID; }
    int32_t Get_Group_Number() const override { return Group_Number; }
    bool Get_Dying() const override { return Dying; }
    double Get_Facing_Shield(const TD3DVector&) const override { return Shield; }

    bool Is_Fighter = false;
    Object_ID Carrier_ID = 0;
    uint8_t Fighter_Order = 0;
    std::string Event_ID;
    int32_t Group_Number = 0;
    bool Dying = false;
    double Shield = 0.0;
};

class Test_Mine : public Test_Object, public TMine_Facts {
public:
    Test_Mine() : Test_Object(Space_Object_Class::Mine, Space_Object_Type::Mine) {}
    double Get_Blast_Radius() const override { return Blast_Radius; }
    double Blast_Radius = 0.0;
};

// An object of Class_ID at (X, Y) with Radius.
inline std::unique_ptr<Test_Object> Make(uint8_t class_id, uint8_t type, double x, double y, double radius = 0.0) {
    // The object is placed at z 0 with the given radius, which defaults to 0.
    auto obj = std::make_unique<Test_Object>(class_id, type);
    obj->Set_Position(x, y, 0);
    obj->Radius = radius;
    return obj;
}

}  // namespace test_objects
