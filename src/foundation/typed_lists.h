#pragma once
// Growable lists of plain numbers with 1-based access: TWordList, TbyteList, TLongintList and
// TDWordList. Add returns the new element's 0-based slot; every other index is 1-based.

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

#include "platform/sys/errors.h"

// The list error: a bad 1-based index, a capacity or count outside its bounds.
class EList_Error : public std::runtime_error {
public:
    EList_Error() : std::runtime_error("Invalid Index") {}
};

template <typename Element, int32_t Limit>
class TTyped_List {
public:
    using Value_Type = Element;
    static constexpr int32_t Max_Count = Limit;

    TTyped_List() = default;

    int32_t Count() const { return count_; }
    int32_t Capacity() const { return static_cast<int32_t>(items_.size()); }

    // Appends Value and returns its 0-based slot.
    int32_t Add(Element value) {
        if (count_ == Capacity()) Grow();
        items_[static_cast<size_t>(count_)] = value;
        return count_++;
    }

    void Clear() {
        Set_Count(0);
        Set_Capacity(0);
    }

    void Delete(int32_t index) {
        Check(index);
        items_.erase(items_.begin() + (index - 1));
        items_.push_back(Element{});
        --count_;
    }

    Element Get(int32_t index) const {
        Check(index);
        return items_[static_cast<size_t>(index - 1)];
    }
    Element operator[](int32_t index) const { return Get(index); }

    void Put(int32_t index, Element value) {
        Check(index);
        items_[static_cast<size_t>(index - 1)] = value;
    }

    void Set_Capacity(int32_t n) {
        if (n < count_ || n > Limit) Error();
        if (n == Capacity()) return;
        std::vector<Element> block(static_cast<size_t>(n));
        std::copy(items_.begin(), items_.begin() + count_, block.begin());
        items_.swap(block);
    }

    void Set_Count(int32_t n) {
        if (n < 0 || n > Limit) Error();
        if (n > Capacity()) Set_Capacity(n);
        for (int32_t i = count_; i < n; ++i) items_[static_cast<size_t>(i)] = Element{};
        count_ = n;
    }

    // The elements in use, in order.
    const Element* begin() const { return items_.data(); }
    const Element* end() const { return items_.data() + count_; }

    bool operator==(const TTyped_List& other) const {
        return count_ == other.count_ && std::equal(begin(), end(), other.begin());
    }

protected:
    [[noreturn]] static void Error() { throw EList_Error(); }

    void Check(int32_t index) const {
        if (index < 1 || index > count_) Error();
    }

    // 4 while below 5, 8 while below 9, 16 from then on: 4, 8, 16, 32, 48 ...
    void Grow() {
        const int32_t capacity = Capacity();
        const int32_t delta = capacity < 5 ? 4 : capacity < 9 ? 8 : 16;
        Set_Capacity(capacity + delta);
    }

private:
    std::vector<Element> items_;
    int32_t count_ = 0;
};

class TWordList : public TTyped_List<uint16_t, 32760> {
public:
    // 1-based index of the first element equal to Value, or -1.
    int16_t Index_Of(uint16_t value) const {
        int16_t i = 1;
        for (auto v : *this) {
            if (v == value) return i;
            ++i;
        }
        return -1;
    }
};

// Counts and indexes of this list are 16-bit: its capacity cannot grow past 65520.
class TbyteList : public TTyped_List<uint8_t, 65520> {
public:
    int32_t Add(uint8_t value) {
        if (Count() == Max_Count) throw platform::ERange_Error();
        return TTyped_List::Add(value);
    }
};

class TLongintList : public TTyped_List<int32_t, 16380> {};
class TDWordList : public TTyped_List<uint32_t, 16380> {};
