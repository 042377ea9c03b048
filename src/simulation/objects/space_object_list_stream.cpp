// Saving and loading the objects of a system.

#include <algorithm>
#include <string>

#include "foundation/save_stream.h"
#include "platform/sys/errors.h"
#include "simulation/objects/occupancy_grid.h"
#include "simulation/objects/space_object.h"
#include "simulation/objects/space_object_factory.h"
#include "simulation/objects/space_object_list.h"

namespace {

// One part of a place in a system of that width or height. Play keeps its objects in or near the
// system (ships fly on past an edge, their shots and beams with them): a part within one system
// size of the system stays as it is; one beyond, where no play takes an object, is held to the
// nearest edge. A size of none holds nothing.
void Hold_Within_System(float& part, int32_t size) {
    if (size <= 0) return;
    const auto edge = static_cast<float>(size);
    if (part < -edge)
        part = 0.0f;
    else if (part > 2.0f * edge)
        part = edge;
}

}  // namespace

bool TSpace_Object_List::Save_To_Stream(TSave_Writer& stream) const {
    Io_Write_Word(stream, Count());
    Io_Write_DWord(stream, next_id_);
    Io_Write_DWord(stream, grid_->Width());
    Io_Write_DWord(stream, grid_->Height());
    Io_Write_Word_List(stream, removal_queue_);
    for (size_t i = 1; i < objects_.size(); ++i) {
        const TSpace_Object& object = *objects_[i];
        Io_Write_Word(stream, object.Get_Class_ID());
        Write_Record_Named("object", object.ID, object.Name, [&] { object.Save_To_Stream(stream); });
    }
    return true;
}

bool TSpace_Object_List::Load_From_Stream(TSave_Reader& stream, const std::string& folder, TWDirectX* directx,
                                          TMain_Window_Services* owner) {
    const uint16_t count = Io_Read_Word(stream);
    const uint32_t next_id = Io_Read_DWord(stream);
    if (next_id > 65535) throw platform::ERange_Error();
    const auto width = static_cast<int32_t>(Io_Read_DWord(stream));
    const auto height = static_cast<int32_t>(Io_Read_DWord(stream));
    if (width < 0 || height < 0 || width > TOccupancy_Grid::Max_System_Size ||
        height > TOccupancy_Grid::Max_System_Size)
        throw ESpace_Object_Load_Error("System size out of range: " + std::to_string(width) + " x " +
                                       std::to_string(height));
    TWordList queue;
    Io_Read_Word_List(stream, queue);

    // Emptied before the records are read, so a record that fails leaves the list empty, never
    // half loaded. Every load of the game reads into a new, empty list.
    Clear();
    std::vector<std::unique_ptr<TSpace_Object>> loaded;
    const platform::TValue_Reader& values = stream.Values();
    loaded.reserve(1 + std::min<size_t>(count, values.Size() - values.Position()));
    loaded.emplace_back();
    for (int32_t entry = 1; entry <= count; ++entry) {
        const uint16_t class_id = Io_Read_Word(stream);
        if (class_id == 0) continue;  // an empty entry: nothing to keep
        std::unique_ptr<TSpace_Object> obj = Create_Space_Object_By_Class_ID(class_id);
        if (obj == nullptr)
            throw ESpace_Object_Load_Error("Unknown space object class ID " + std::to_string(class_id) +
                                           " at entry " + std::to_string(entry));
        if (!obj->Load_From_Stream(stream))
            throw ESpace_Object_Load_Error("Space object of class ID " + std::to_string(class_id) + " at entry " +
                                           std::to_string(entry) + " could not be read");
        if (obj->ID < 1 || obj->ID > Max_ID)
            throw ESpace_Object_Load_Error("Space object ID " + std::to_string(obj->ID) + " out of range");
        // Every place lies in or near the system, of the size the campaign gave it when it was built.
        Hold_Within_System(obj->Position.x, width);
        Hold_Within_System(obj->Position.y, height);
        obj->Set_DirectX(directx);
        obj->Set_Owner(owner);
        obj->Load_Mesh(obj->Get_XFile_Name(), obj->Get_Texture_Name(), obj->Get_Transparent_Texture_Name(), true);
        loaded.push_back(std::move(obj));
    }
    // The list's own files are sorted; keep the look-up by halving sound for any other.
    const auto by_id = [](const std::unique_ptr<TSpace_Object>& a, const std::unique_ptr<TSpace_Object>& b) {
        return a->ID < b->ID;
    };
    std::stable_sort(loaded.begin() + 1, loaded.end(), by_id);
    const auto same_id = [](const std::unique_ptr<TSpace_Object>& a, const std::unique_ptr<TSpace_Object>& b) {
        return a->ID == b->ID;
    };
    if (const auto twin = std::adjacent_find(loaded.begin() + 1, loaded.end(), same_id); twin != loaded.end())
        throw ESpace_Object_Load_Error("Space object ID " + std::to_string((*twin)->ID) + " used twice");

    folder_ = folder;
    Init_Grid(owner, width, height);
    objects_.swap(loaded);
    Refresh_IDs(1);
    for (const Object_ID id : queue) removal_queue_.Add(id);  // into the room the queue has
    next_id_ = static_cast<Object_ID>(next_id);
    ++modification_count_;
    lowest_changed_index_ = 1;
    return true;
}
