#pragma once
// The scene pass: draws the objects of the current system once per frame. Objects that are not
// depth-sorted draw at once in list order; depth-sorted objects and the sorted parts of objects
// that have them are collected with their distance from the camera and drawn far to near.
//
// The work arrays keep their storage from frame to frame, so a warm frame allocates nothing.

#include <cstdint>
#include <vector>

class TScene_Pass {
public:
    // Draws Space_Object_List; while the display's system map is open only the objects it shows.
    void Master_Render();

    // Entries of the last pass (1-based), for tests: object list index, part (0 the whole object)
    // and depth, in drawing order.
    int32_t Entry_Count() const { return count_; }

private:
    void Add_Entry(uint32_t index, uint32_t part, double depth);
    void Quicksort(int32_t lo, int32_t hi);
    void Empty();

    // Element 0 holds no entry.
    std::vector<uint32_t> object_index_;
    std::vector<double> depth_;
    std::vector<uint32_t> part_;
    std::vector<uint32_t> order_;
    int32_t count_ = 0;
};
