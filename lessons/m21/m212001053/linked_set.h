/*
 * Joins a list, which holds the order, to a hash map from each element to its place in that list.
 * Lookup goes through the map, iteration and size through the list. Add, Remove and Clear change
 * both together, so an element leaves the middle without a search along the list.
 */
#pragma once

#include <functional>
#include <list>
#include <unordered_map>

namespace vq::app::m212001053 {

/// A set that keeps its elements in the order they came in.
template <class T, class Hash = std::hash<T>, class Equal = std::equal_to<T>>
class LinkedSet {
public:
    enum class AddType { NO_CHANGE, ADDED, MOVED };

    LinkedSet() = default;
    // The map and `equal_` share one comparer, so the check against the last element agrees with
    // the lookup.
    explicit LinkedSet(Equal comparer) : nodes_(0, Hash(), comparer), equal_(comparer) {}

    bool Contains(const T& t) const { return nodes_.contains(t); }

    /// False when it is there already.
    bool Add(const T& t) {
        if (Contains(t)) return false;
        nodes_.emplace(t, order_.insert(order_.end(), t));
        return true;
    }

    /// Makes `t` the last element.
    AddType AddOrMoveToEnd(const T& t) {
        // With a, b, c in the set, c gives NO_CHANGE, a gives MOVED and the order b, c, a, and d
        // gives ADDED.
        if (!order_.empty() && equal_(order_.back(), t)) return AddType::NO_CHANGE;
        const bool isMoved = Remove(t);
        Add(t);
        return isMoved ? AddType::MOVED : AddType::ADDED;
    }

    bool Remove(const T& t) {
        const auto found = nodes_.find(t);
        if (found == nodes_.end()) return false;
        // The list goes first, as the map entry holds the iterator that this needs.
        order_.erase(found->second);
        nodes_.erase(found);
        return true;
    }

    template <class Range>
    void ExceptWith(const Range& others) {
        for (const T& t : others) Remove(t);
    }

    void Clear() {
        order_.clear();
        nodes_.clear();
    }

    int size() const { return static_cast<int>(order_.size()); }
    auto begin() const { return order_.begin(); }
    auto end() const { return order_.end(); }

private:
    std::list<T> order_;
    std::unordered_map<T, typename std::list<T>::iterator, Hash, Equal> nodes_;
    Equal equal_;
};

}  // namespace vq::app::m212001053
