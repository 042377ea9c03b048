/*
 * Owns the objects of a system in a vector kept sorted by ID, with slot 0 left empty so that index
 * 0 can mean "not in the list". A table from every ID to its index (entry_of_id_) and a parallel
 * array of IDs (ids_) make lookups direct and inserts a binary search. Both are rewritten from the
 * first shifted index whenever the array changes. Removals are only queued, then carried out
 * together by Purge_Removed, which runs destructors after the list is consistent again. Every
 * change bumps modification_count_ and lowers lowest_changed_index_, which is how Update_All keeps
 * its walk right while objects add or take out others.
 */
#include "simulation/objects/space_object_list.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "foundation/game_log.h"
#include "platform/sys/text.h"
#include "simulation/objects/occupancy_grid.h"
#include "simulation/objects/path_finder.h"
#include "simulation/objects/space_object.h"

TSpace_Object_List::TSpace_Object_List()
    : objects_(1),
      ids_(1, 0),
      entry_of_id_(Max_ID + 1, 0),
      grid_(std::make_unique<TOccupancy_Grid>()),
      path_finder_(std::make_unique<TPath_Finder>()) {
    // Room made once for the removals of a frame: queueing and purging them allocates nothing.
    removal_queue_.Set_Capacity(Queue_Room);
    purging_queue_.Set_Capacity(Queue_Room);
    freed_.reserve(Queue_Room);
    purge_indices_.reserve(Queue_Room);
}

TSpace_Object_List::~TSpace_Object_List() { Clear(); }

void TSpace_Object_List::Clear() {
    // Take the objects out first, so a destructor that asks the list finds it consistent.
    std::vector<std::unique_ptr<TSpace_Object>> old;
    old.swap(objects_);
    objects_.resize(1);
    // Only the entries of IDs present are zeroed, not the whole table.
    for (const Object_ID id : ids_) entry_of_id_[id] = 0;
    ids_.assign(1, 0);
    removal_queue_.Set_Count(0);
    ++modification_count_;
    lowest_changed_index_ = 1;
    // The old objects are destroyed here, when Find_By_ID already answers nullptr for each of
    // them.
    old.clear();
}

void TSpace_Object_List::Swap(TSpace_Object_List& other) noexcept {
    objects_.swap(other.objects_);
    ids_.swap(other.ids_);
    entry_of_id_.swap(other.entry_of_id_);
    std::swap(removal_queue_, other.removal_queue_);
    std::swap(purging_queue_, other.purging_queue_);
    freed_.swap(other.freed_);
    purge_indices_.swap(other.purge_indices_);
    std::swap(purging_, other.purging_);
    std::swap(next_id_, other.next_id_);
    folder_.swap(other.folder_);
    grid_.swap(other.grid_);
    path_finder_.swap(other.path_finder_);
    // modification_count_ itself isn't swapped: each list keeps its own counter, and both are
    // bumped so a walk over either starts again from index 1.
    for (TSpace_Object_List* list : {this, &other}) {
        ++list->modification_count_;
        list->lowest_changed_index_ = 1;
    }
}

// An ID above Max_ID gives 0, like an absent object, instead of reading past the table.
int32_t TSpace_Object_List::Index_Of(Object_ID id) const { return id <= Max_ID ? entry_of_id_[id] : 0; }

// An insert or erase at from leaves the entries below it unchanged, so only from onward is
// rewritten. entry_of_id_[0] is put back to 0 so that ID 0 never resolves to an object.
void TSpace_Object_List::Refresh_IDs(size_t from) {
    ids_.resize(objects_.size());
    ids_[0] = 0;
    for (size_t i = from; i < objects_.size(); ++i) {
        ids_[i] = objects_[i]->ID;
        entry_of_id_[ids_[i]] = static_cast<uint16_t>(i);
    }
    entry_of_id_[0] = 0;
}

Object_ID TSpace_Object_List::Add(std::unique_ptr<TSpace_Object> obj) {
    if (obj == nullptr) return 0;
    Object_ID candidate = next_id_;
    bool free = false;
    // The search goes forward from the last ID given, wrapping from Max_ID to 1, for at most
    // Max_ID tries. Since ids_ is sorted, a candidate above ids_.back() is free at once: with
    // next_id_ 41 and highest ID 41, 42 is taken on the first try.
    for (int32_t tries = 0; tries < Max_ID && !free; ++tries) {
        candidate = candidate >= Max_ID ? 1 : static_cast<Object_ID>(candidate + 1);
        free = Count() == 0 || ids_.back() < candidate || Index_Of(candidate) == 0;
    }
    // The refused object is destroyed when Add returns, and 0 tells the caller.
    if (!free) {  // every ID is in use: the object is refused
        Write_Log(6, "Object list full: no free object ID, object not added");
        return 0;
    }
    next_id_ = candidate;
    Insert(std::move(obj), candidate);
    return candidate;
}

// obj is taken by reference and moved only on success, so a refused object stays with the caller.
// ID 0, an ID above Max_ID or an ID already taken is refused.
bool TSpace_Object_List::Attach_By_ID(std::unique_ptr<TSpace_Object>& obj, Object_ID id) {
    if (obj == nullptr || id < 1 || id > Max_ID || Index_Of(id) != 0) return false;
    Insert(std::move(obj), id);
    return true;
}

void TSpace_Object_List::Insert(std::unique_ptr<TSpace_Object> obj, Object_ID id) {
    // upper_bound over ids_ from index 1 keeps the array sorted: with ids_ {0, 3, 8} and id 5, the
    // object goes in at index 2 and ID 8 moves to index 3.
    const auto index = std::upper_bound(ids_.begin() + 1, ids_.end(), id) - ids_.begin();
    TSpace_Object& added = **objects_.insert(objects_.begin() + index, std::move(obj));
    added.ID = id;  // the order of the array relies on it
    Refresh_IDs(static_cast<size_t>(index));
    ++modification_count_;
    lowest_changed_index_ = std::min(lowest_changed_index_, static_cast<int32_t>(index));
    // Set_Object_ID runs last, when Find_By_ID already finds the object under its new ID.
    added.Set_Object_ID(id);
}

TSpace_Object* TSpace_Object_List::Find_By_ID(Object_ID id) const {
    const int32_t index = Index_Of(id);
    return index == 0 ? nullptr : objects_[static_cast<size_t>(index)].get();
}

TSpace_Object* TSpace_Object_List::Get_By_Index(int32_t i) const {
    if (i < 1 || i > Count()) return nullptr;
    return objects_[static_cast<size_t>(i)].get();
}

// The walk is linear in ID order, and the first name matching by platform::Same_Text wins.
TSpace_Object* TSpace_Object_List::Find_By_Name(std::string_view text) const {
    for (size_t i = 1; i < objects_.size(); ++i)
        if (platform::Same_Text(objects_[i]->Name, text)) return objects_[i].get();
    return nullptr;
}

// The ID is only queued: the object stays in the list, and findable, until the next Purge_Removed.
void TSpace_Object_List::Remove_By_ID(Object_ID id) { removal_queue_.Add(id); }

// Queue indices are 1-based, so 0 means not queued.
bool TSpace_Object_List::Is_Queued(Object_ID id) const { return removal_queue_.Index_Of(id) > 0; }

void TSpace_Object_List::Purge_Removed() {
    // A purge started from a destructor during this purge returns at once; its IDs wait in
    // removal_queue_.
    if (purging_) return;
    purging_ = true;
    // IDs queued from here on (by the destructors below) wait for the next purge.
    std::swap(purging_queue_, removal_queue_);
    removal_queue_.Set_Count(0);

    // Find every queued entry while the array is whole, then take them out in one pass.
    purge_indices_.clear();
    // Indices are gathered before anything moves, since erasing entries would shift the ones after
    // them.
    for (const Object_ID id : purging_queue_) {
        const int32_t index = Index_Of(id);
        if (index != 0) purge_indices_.push_back(index);  // else already freed, detached, or never there
    }
    int32_t lowest = std::numeric_limits<int32_t>::max();
    for (const int32_t index : purge_indices_) {
        std::unique_ptr<TSpace_Object>& entry = objects_[static_cast<size_t>(index)];
        // An ID queued twice resolves to the same index twice. The first pass nulls the entry, so
        // the second finds nullptr.
        if (entry == nullptr) continue;  // queued twice
        entry_of_id_[entry->ID] = 0;
        freed_.push_back(std::move(entry));
        lowest = std::min(lowest, index);
    }
    if (!freed_.empty()) {
        // One remove-erase from the lowest freed index closes every gap; the entries below it
        // don't move.
        objects_.erase(std::remove(objects_.begin() + lowest, objects_.end(), nullptr), objects_.end());
        Refresh_IDs(static_cast<size_t>(lowest));
    }
    purging_queue_.Set_Count(0);
    if (!freed_.empty()) {
        ++modification_count_;
        lowest_changed_index_ = std::min(lowest_changed_index_, lowest);
        // Freed only now that the array is consistent; a destructor may ask the list anything.
        while (!freed_.empty()) {
            std::unique_ptr<TSpace_Object> victim = std::move(freed_.back());
            freed_.pop_back();
            victim.reset();
        }
    }
    purging_ = false;
}

// The object is taken out at once without being destroyed. If its ID is still queued for removal,
// the purge finds index 0 and skips it.
std::unique_ptr<TSpace_Object> TSpace_Object_List::Detach_By_ID(Object_ID id) {
    const int32_t index = Index_Of(id);
    if (index == 0) return nullptr;
    std::unique_ptr<TSpace_Object> obj = std::move(objects_[static_cast<size_t>(index)]);
    objects_.erase(objects_.begin() + index);
    entry_of_id_[id] = 0;
    Refresh_IDs(static_cast<size_t>(index));
    ++modification_count_;
    lowest_changed_index_ = std::min(lowest_changed_index_, index);
    return obj;
}

void TSpace_Object_List::Update_All(int32_t elapsed_ms) {
    // The flags are cleared first, so the walk can tell an object it already updated from one that
    // shifted under it.
    for (size_t i = 1; i < objects_.size(); ++i) objects_[i]->Updated = false;
    int32_t i = 1;
    while (i <= Count()) {
        TSpace_Object& obj = *objects_[static_cast<size_t>(i)];
        if (!obj.Updated) {
            obj.Updated = true;
            const uint64_t before = modification_count_;
            // The value is reset before each call, so afterwards it holds the lowest index changed
            // by that one Update.
            lowest_changed_index_ = std::numeric_limits<int32_t>::max();
            obj.Update(elapsed_ms);
            if (modification_count_ != before) {
                // Entries below the lowest change are as they were, and all had their update:
                // walk on from there (the same objects, in the same order, as a walk from 1).
                i = std::max(1, std::min(lowest_changed_index_, i + 1));
                continue;
            }
        }
        ++i;
    }
}

void TSpace_Object_List::Update_All_World_Matrices() {
    for (size_t i = 1; i < objects_.size(); ++i) objects_[i]->Update_World_Matrix();
}

int32_t TSpace_Object_List::Count_Render_Entries() const {
    int32_t total = Count();
    // Each object counts once, and each of its sorted parts once more: three objects, one of them
    // with four parts, give 7.
    for (size_t i = 1; i < objects_.size(); ++i) total += objects_[i]->Get_Sorted_Part_Count();
    return total;
}
