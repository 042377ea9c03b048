#pragma once
// The open list of the path search, head first. A node goes before the first node whose F is
// strictly greater, so equal keys stay in arrival order; a node whose F goes down keeps its place.
// It never holds more nodes than expansions are left (Room): a node that would land at or beyond
// that is dropped, and so is the last node when an insert grows the list past it.
//
// Each place keeps the greatest F from the head up to it. Those never go down along the list and
// the first of them above a key is the first F above it, so the last one tells at once whether a
// node goes last, and one look at the middle tells from which end to walk to its place, moving the
// part passed over by one. The nodes sit in the middle of room for the most nodes a search makes
// on either side. The storage is allocated once.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

class TPath_Open_List {
public:
    static constexpr uint16_t No_Node = 0xFFFF;

    explicit TPath_Open_List(std::size_t most_nodes) : entries_(2 * most_nodes + 1), middle_(most_nodes) {}

    void Clear() { begin_ = end_ = middle_; }
    bool Empty() const { return begin_ == end_; }

    // Takes the head off. Key(Node) is the F of a node.
    template <typename Key>
    uint16_t Pop(const Key& key) {
        const uint16_t node = entries_[begin_++].Node;
        Refresh_Greatest(begin_, key);
        return node;
    }

    // Places Node with its F; returns the node dropped for it (Node itself, or the former last
    // node) or No_Node.
    uint16_t Insert(uint16_t node, double f, std::size_t room) {
        TEntry* const e = entries_.data();
        const std::size_t size = end_ - begin_;
        if (size == 0 || !(f < e[end_ - 1].Greatest)) {  // no F above it: last
            if (size >= room) return node;
            e[end_++] = TEntry{f, node};
            return No_Node;
        }
        uint16_t dropped = No_Node;
        if (size == room) dropped = e[--end_].Node;
        // Every F before its place is at most F; every greatest F from there on stays above it.
        if (begin_ < end_ && e[begin_ + (end_ - begin_) / 2].Greatest > f) {
            TEntry* p = e + begin_;
            for (; !(p->Greatest > f); ++p) p[-1] = *p;
            p[-1] = TEntry{f, node};
            --begin_;
        } else {
            TEntry* p = e + end_;
            for (; p > e + begin_ && p[-1].Greatest > f; --p) *p = p[-1];
            *p = TEntry{f, node};
            ++end_;
        }
        return dropped;
    }

    // The node's F went down.
    template <typename Key>
    void Lower(uint16_t node, const Key& key) {
        for (std::size_t at = begin_; at < end_; ++at) {
            if (entries_[at].Node == node) {
                Refresh_Greatest(at, key);
                return;
            }
        }
    }

private:
    struct TEntry {
        double Greatest = 0;  // the greatest F from the head up to here
        uint16_t Node = No_Node;
    };

    // The greatest F from place From on, after the places before it changed.
    template <typename Key>
    void Refresh_Greatest(std::size_t from, const Key& key) {
        double greatest = from > begin_ ? entries_[from - 1].Greatest : -std::numeric_limits<double>::infinity();
        for (std::size_t at = from; at < end_; ++at) {
            const double f = key(entries_[at].Node);
            if (f > greatest) greatest = f;
            if (entries_[at].Greatest == greatest) return;  // and so are all after it
            entries_[at].Greatest = greatest;
        }
    }

    std::vector<TEntry> entries_;
    std::size_t middle_;
    std::size_t begin_ = 0, end_ = 0;
};
