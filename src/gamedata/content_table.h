#pragma once
// The common storage of content definitions: a 1-based table of owned definitions (slot 0 is
// never filled) with its count. A loader stores the definition of record N at slot N.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/sys/checked.h"

template <typename T>
class TContent_Table {
public:
    int32_t Count() const { return count_; }

    // The definition at Index, or nullptr outside 1..Count (or an empty slot).
    T* Get(int64_t index) const {
        if (index < 1 || index >= static_cast<int64_t>(entries_.size())) return nullptr;
        return entries_[static_cast<size_t>(index)].get();
    }
    // The definition at Index; platform::ERange_Error outside 1..Count or for an empty slot.
    T& operator[](int64_t index) const {
        T* entry = Get(index);
        if (!entry) throw platform::ERange_Error();
        return *entry;
    }

    // Count += 1, the table grows to N + 1 slots and Definition goes to slot N.
    T& Store_At(int32_t n, std::unique_ptr<T> definition) {
        if (n < 1) throw platform::ERange_Error();
        entries_.resize(static_cast<size_t>(n) + 1);
        entries_[static_cast<size_t>(n)] = std::move(definition);
        ++count_;
        return *entries_[static_cast<size_t>(n)];
    }
    // Count += 1 and Definition goes to slot Count.
    T& Append(std::unique_ptr<T> definition) { return Store_At(count_ + 1, std::move(definition)); }

    // Frees every definition; count 0.
    void Clear() {
        entries_.clear();
        count_ = 0;
    }

private:
    std::vector<std::unique_ptr<T>> entries_;
    int32_t count_ = 0;
};
