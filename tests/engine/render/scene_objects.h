#pragma once
// Space objects for the scene tests: any class, visible or not, depth-sorted or not, with sorted
// parts at given distances; drawing appends "name" or "name.k" to a shared log.

#include <string>
#include <vector>

#include "simulation/objects/space_object.h"

namespace render_test {

class Scene_Object : public TSpace_Object {
public:
    Scene_Object(std::vector<std::string>* log, std::string name, uint8_t class_id = 1)
        : log_(log), name_(std::move(name)), class_id_(class_id) {}

    uint8_t Get_Class_ID() const override { return class_id_; }
    uint8_t Get_Space_Object_Type() const override { return 0; }
    bool Is_Visible() const override { return Visible; }
    bool Is_Depth_Sorted() const override { return Sorted; }
    double Distance_To_Camera() const override { return Depth >= 0 ? Depth : TSpace_Object::Distance_To_Camera(); }
    bool Has_Sorted_Parts() const override { return !Part_Depths.empty() || Claims_Parts; }
    int32_t Get_Sorted_Part_Count() const override { return int32_t(Part_Depths.size()); }
    double Get_Sorted_Part_Distance(int32_t i) const override { return Part_Depths[size_t(i - 1)]; }
    void Render() override {
        if (log_) log_->push_back(name_);
    }
    void Render_Sorted_Part(int32_t i) override {
        if (log_) log_->push_back(name_ + "." + std::to_string(i));
    }

    bool Visible = true;
    bool Sorted = false;
    bool Claims_Parts = false;
    double Depth = -1;  // below 0: the distance from the camera
    std::vector<double> Part_Depths;

private:
    std::vector<std::string>* log_;
    std::string name_;
    uint8_t class_id_;
};

}  // namespace render_test
