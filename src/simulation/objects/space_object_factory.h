#pragma once
// The load factory: turns a saved class ID back into an object. Each concrete class registers its
// creator under its class ID (see Register_Space_Object_Classes) before a system is loaded.

#include <cstdint>
#include <memory>

class TSpace_Object;

using TSpace_Object_Creator = std::unique_ptr<TSpace_Object> (*)();

// A new object of the class registered under Class_ID (1..17), or nothing for any other value or
// a class not registered.
std::unique_ptr<TSpace_Object> Create_Space_Object_By_Class_ID(int32_t class_id);

// Registers (or with nullptr, removes) the creator of Class_ID 1..17 and returns the previous one;
// raises platform::ERange_Error for any other class ID.
TSpace_Object_Creator Register_Space_Object_Class(int32_t class_id, TSpace_Object_Creator creator);

// Registers every concrete class of the simulation. Called once at start-up.
void Register_Space_Object_Classes();

// Registers a creator for the lifetime of this guard (tests), then restores the previous one.
class Scoped_Space_Object_Class {
public:
    Scoped_Space_Object_Class(int32_t class_id, TSpace_Object_Creator creator)
        : class_id_(class_id), previous_(Register_Space_Object_Class(class_id, creator)) {}
    ~Scoped_Space_Object_Class() { Register_Space_Object_Class(class_id_, previous_); }
    Scoped_Space_Object_Class(const Scoped_Space_Object_Class&) = delete;
    Scoped_Space_Object_Class& operator=(const Scoped_Space_Object_Class&) = delete;

private:
    int32_t class_id_;
    TSpace_Object_Creator previous_;
};

// The creator of a class with a default constructor: Register_Space_Object_Class(1, Creator_Of<TPlanet>).
template <typename T>
std::unique_ptr<TSpace_Object> Creator_Of() {
    return std::make_unique<T>();
}
