#pragma once
// TSpace_Object_List: the one container of the space objects of the current star system. It hands
// out Object_IDs (1..49,999, wrapping), keeps the objects sorted by ID with a table from ID to entry,
// defers every removal to the purge at the end of the frame, drives the per-frame walks, saves and
// loads the system, and owns the occupancy grid with its contact, placement and path queries.
//
// Entries are 1-based: Get_By_Index(1..Count()).

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/game_types.h"
#include "foundation/typed_lists.h"
#include "platform/math/d3d_types.h"
#include "simulation/objects/object_id_array.h"
#include "simulation/objects/object_type_flags.h"

class TSpace_Object;
class TOccupancy_Grid;
class TPath_Finder;
struct TPath;
class TWDirectX;
class TMain_Window_Services;
class TSave_Writer;
class TSave_Reader;

// A system record that cannot be loaded (an unknown class ID, an object that fails to read itself,
// IDs that clash); the list keeps what it held before.
class ESpace_Object_Load_Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TSpace_Object_List {
public:
    static constexpr Object_ID Max_ID = 49999;

    TSpace_Object_List();
    ~TSpace_Object_List();
    TSpace_Object_List(const TSpace_Object_List&) = delete;
    TSpace_Object_List& operator=(const TSpace_Object_List&) = delete;

    int32_t Count() const { return static_cast<int32_t>(objects_.size()) - 1; }
    Object_ID Next_ID() const { return next_id_; }
    const TWordList& Removal_Queue() const { return removal_queue_; }
    const std::string& Folder() const { return folder_; }

    // Frees every object; Next_ID stays.
    void Clear();
    // Exchanges the whole contents (objects, IDs, queues, grid, remembered file) with Other: a
    // system read into a list of its own takes the place of the current one at once.
    void Swap(TSpace_Object_List& other) noexcept;
    // Takes Obj, gives it a fresh ID and returns it. When every ID is in use the object is refused:
    // it is freed and the result is 0.
    Object_ID Add(std::unique_ptr<TSpace_Object> obj);
    TSpace_Object* Find_By_ID(Object_ID id) const;
    TSpace_Object* Get_By_Index(int32_t i) const;
    // The first object, in ID order, whose Name equals Text without regard to case.
    TSpace_Object* Find_By_Name(std::string_view text) const;
    // Queues the object for the next purge; until then it is still updated, drawn and found.
    void Remove_By_ID(Object_ID id);
    // Frees the queued objects. IDs queued while it runs are kept for the next purge.
    void Purge_Removed();
    // Takes the object out of the list without freeing it; nothing when no entry holds ID.
    std::unique_ptr<TSpace_Object> Detach_By_ID(Object_ID id);
    // Takes a detached object back under its old ID, so that whatever names it finds it again.
    // False, and Obj left with the caller, when ID is outside 1..Max_ID or held by an entry.
    bool Attach_By_ID(std::unique_ptr<TSpace_Object>& obj, Object_ID id);
    // One Update for every object, those added during the walk included, none twice.
    void Update_All(int32_t elapsed_ms);
    void Update_All_World_Matrices();
    int32_t Count_Render_Entries() const;

    bool Save_To_Stream(TSave_Writer& stream) const;
    // Reads a system record in place of the current contents. Raises ESpace_Object_Load_Error, or
    // the stream's own error: a bad list header keeps the current contents, a bad object record
    // leaves the list empty (the old objects are freed before the new are made).
    bool Load_From_Stream(TSave_Reader& stream, const std::string& folder, TWDirectX* directx,
                          TMain_Window_Services* owner);

    // Appends, in array order while Found < 100, the ID of every object whose type is in Flags and
    // which lies within Range of Centre. Found is not reset.
    void Get_IDs_In_Range_By_Type(const TSpace_Object& centre, const TObject_Type_Flags& flags, double range,
                                  TObject_ID_Array<100>& ids, int32_t& found) const;
    TSpace_Object* Get_Random_Warp_Point() const;
    TSpace_Object* Get_Random_Planet() const;
    TSpace_Object* Find_Ship_By_Group(int32_t group) const;
    bool Ship_With_Event_ID_Exists(const std::string& event_id) const;
    void Collect_Static_Ship_IDs(TWordList& list) const;
    void Purge_Dynamic_Objects();
    void Purge_Cargo_Randomly();

    // The occupancy grid.
    void Init_Grid(TMain_Window_Services* owner, int32_t width, int32_t height);
    void Build_Occupancy_Grid();
    void Clamp_Cell(int32_t& column, int32_t& row) const;
    void Get_IDs_Near(const TSpace_Object& obj, TObject_ID_Array<100>& ids, double half_size, int32_t& found) const;
    void Get_IDs_Near_Point(const TD3DVector& p, int32_t& found, TObject_ID_Array<10>& ids, double reach_a,
                            double reach_b) const;
    void Get_Collision_Candidates(const TSpace_Object& obj, int32_t& found, TObject_ID_Array<10>& ids) const;
    void Collect_IDs_In_Box(const TSpace_Object& obj, TWordList& list, double half_size) const;
    bool Is_Cell_Blocked(int32_t column, int32_t row, Object_ID id_a, Object_ID id_b) const;
    bool Is_Position_Occupied(double x, double y, double z, double clearance) const;
    bool Find_Free_Position_Near(const TD3DVector& centre, double clearance, double radius, double& x, double& y,
                                 double& z) const;
    bool Find_Free_Position_Near_Object(const TSpace_Object& obj, double clearance, double& x, double& y,
                                        double& z) const;
    bool Find_Random_Free_Position(double& x, double& y, double& z, double clearance) const;
    TOccupancy_Grid& Grid() { return *grid_; }
    const TOccupancy_Grid& Grid() const { return *grid_; }

    // Path finding on the grid.
    void Get_Next_Waypoint(Object_ID own_id, Object_ID other_id, double start_x, double start_y, double goal_x,
                           double goal_y, double fallback_x, double fallback_y, double& x, double& y);
    bool Is_Line_Clear(Object_ID own_id, int32_t start_col, int32_t start_row, Object_ID other_id,
                       int32_t goal_row, int32_t goal_col);
    // Path must be empty on entry.
    bool Find_Path(Object_ID own_id, int32_t start_col, int32_t start_row, Object_ID other_id, TPath& path,
                   int32_t goal_row, int32_t goal_col);

private:
    int32_t Index_Of(Object_ID id) const;  // 1-based entry holding ID, 0 when none
    // Puts Obj into its place in ID order under ID, which no entry holds.
    void Insert(std::unique_ptr<TSpace_Object> obj, Object_ID id);
    // Brings ids_ and entry_of_id_ up to date for entries From.. (the entries before are unchanged).
    void Refresh_IDs(std::size_t from);
    bool Is_Queued(Object_ID id) const;
    TSpace_Object* Random_Of_Class(uint8_t class_id) const;

    // The removals a frame can queue before its queues grow.
    static constexpr int32_t Queue_Room = 1024;

    // objects_[0] is never used; entries 1..Count() hold objects sorted by ID.
    std::vector<std::unique_ptr<TSpace_Object>> objects_;
    // ids_[i] is objects_[i]'s ID (sorted), entry_of_id_[ID] the entry holding ID (0: none): the
    // look-up by ID is one read, and finding the place of a new ID stays within one small array.
    std::vector<Object_ID> ids_;
    std::vector<uint16_t> entry_of_id_;
    TWordList removal_queue_;
    TWordList purging_queue_;  // the queue being purged
    std::vector<std::unique_ptr<TSpace_Object>> freed_;  // taken out by the purge, freed last
    std::vector<int32_t> purge_indices_;
    bool purging_ = false;
    Object_ID next_id_ = 0;
    std::string folder_;
    // Counts every change of the array (add, detach, purge, clear, load): the update walk compares it.
    uint64_t modification_count_ = 0;
    int32_t lowest_changed_index_ = 0;

    std::unique_ptr<TOccupancy_Grid> grid_;
    std::unique_ptr<TPath_Finder> path_finder_;
};
