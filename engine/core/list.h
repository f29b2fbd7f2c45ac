/*
 * Wraps a std::vector so that access by index passes through `checked`, which throws on a bad
 * index. Searches build on `indexWhere`, and loops walk by index through `Cursor` rather than by
 * pointer, which is what lets the list change under them. `storage` hands out the vector itself,
 * without those checks.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/core/fault.h"

namespace vq {

namespace detail {

[[noreturn]] void failIndex(int index, int size);

/// Keeps List<bool> clear of the packed std::vector<bool>.
struct Flag {
    bool value = false;
    Flag() = default;
    Flag(bool set) : value(set) {}
    // Yields the stored bool itself, so that `operator[]` can return a `T&` for List<bool> too.
    operator bool&() { return value; }
    operator const bool&() const { return value; }
};

}  // namespace detail

/// A growing array that throws a Fault on a bad index and may be changed while a loop walks it.
template <class T>
class List {
    using Cell = std::conditional_t<std::is_same_v<T, bool>, detail::Flag, T>;

    // Holds the list and a position, so growth that moves the cells does not invalidate it. A
    // reference to an item, as in `for (T& item : list)`, still dangles once the cells move.
    template <class Owner, class Item>
    struct Cursor {
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = Item*;
        using reference = Item&;

        Owner* list = nullptr;
        int index = 0;

        Item& operator*() const { return (*list)[index]; }
        Item* operator->() const { return &(*list)[index]; }
        Cursor& operator++() { return ++index, *this; }
        Cursor operator++(int) { return {list, index++}; }
        bool operator==(const Cursor& other) const {
            // Any two positions at or past the present end are equal, so a loop stops when the
            // list shrinks: with the end taken at 5 and the size now 2, position 3 ends it. Items
            // added during a loop are not visited, as the end keeps its old position. Removing the
            // current item makes the loop pass over the one that moves into its place.
            return index == other.index || (index >= list->size() && other.index >= list->size());
        }
    };

public:
    using value_type = T;
    using iterator = Cursor<List, T>;
    using const_iterator = Cursor<const List, const T>;

    List() = default;
    List(std::initializer_list<T> items) : cells_(items.begin(), items.end()) {}
    List(std::vector<Cell> items) : cells_(std::move(items)) {}
    // A negative count gives an empty list, as in `resize`.
    static List filled(int count, const T& item = T()) { return std::vector<Cell>(count > 0 ? count : 0, item); }

    int size() const { return static_cast<int>(cells_.size()); }
    bool empty() const { return cells_.empty(); }
    bool hasIndex(int index) const { return index >= 0 && index < size(); }

    T& operator[](int index) { return cells_[checked(index)]; }
    const T& operator[](int index) const { return cells_[checked(index)]; }
    T& first() { return (*this)[0]; }
    const T& first() const { return (*this)[0]; }
    // On an empty list this asks for index -1 and so throws, as `first` does for index 0.
    T& last() { return (*this)[size() - 1]; }
    const T& last() const { return (*this)[size() - 1]; }

    void add(T item) { cells_.push_back(std::move(item)); }
    // Taken by value, so a list can be added to itself and the cells can be moved out of the copy.
    void addAll(List items) {
        for (Cell& cell : items.cells_) cells_.push_back(std::move(cell));
    }
    void insert(int index, T item) {
        // The index one past the end is allowed here and appends.
        cells_.insert(cells_.begin() + (index == size() ? index : checked(index)), std::move(item));
    }
    /// Returns what stood there.
    T removeAt(int index) {
        // The checked access comes first, so a bad index throws before anything is erased.
        T item = std::move((*this)[index]);
        cells_.erase(cells_.begin() + index);
        return item;
    }
    /// Removes the first match.
    bool remove(const T& item) {
        const int index = indexOf(item);
        if (index >= 0) removeAt(index);
        return index >= 0;
    }
    template <class Test>
    int removeIf(Test test) {
        return static_cast<int>(std::erase_if(cells_, test));
    }
    void clear() { cells_.clear(); }
    void resize(int count) { cells_.resize(count > 0 ? count : 0); }

    /// -1 when there is none.
    int indexOf(const T& item) const {
        return indexWhere([&](const T& other) { return other == item; });
    }
    template <class Test>
    int indexWhere(Test test) const {
        // The size is read anew each time round, so the bound stays right if the test changes the
        // list.
        for (int index = 0; index < size(); ++index) {
            if (test((*this)[index])) return index;
        }
        return -1;
    }
    bool contains(const T& item) const { return indexOf(item) >= 0; }
    template <class Test>
    bool any(Test test) const {
        return indexWhere(test) >= 0;
    }
    template <class Test>
    bool all(Test test) const {
        // True for an empty list, where `any` is false.
        return !any([&](const T& item) { return !test(item); });
    }
    template <class Test>
    List where(Test test) const {
        List matches;
        for (const T& item : *this) {
            if (test(item)) matches.add(item);
        }
        return matches;
    }

    /// Stable.
    template <class Less = std::less<>>
    void sort(Less less = {}) {
        // An insertion sort: the cells before `next` are in order, and each new one is rotated
        // into place behind its equals, which keeps it stable. [3, 1, 2] becomes [1, 3, 2] and
        // then [1, 2, 3]. The moves grow with the square of the size, though cells already in
        // order stay put.
        for (auto next = cells_.begin(); next != cells_.end(); ++next) {
            std::rotate(std::upper_bound(cells_.begin(), next, *next, less), next, next + 1);
        }
    }
    void reverse() { std::reverse(cells_.begin(), cells_.end()); }

    iterator begin() { return {this, 0}; }
    iterator end() { return {this, size()}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    /// The unchecked storage, for the engine's inner loops and for libraries.
    std::vector<Cell>& storage() { return cells_; }
    const std::vector<Cell>& storage() const { return cells_; }

    bool operator==(const List& other) const { return std::equal(begin(), end(), other.begin(), other.end()); }

private:
    int checked(int index) const {
        if (!hasIndex(index)) detail::failIndex(index, size());
        return index;
    }

    std::vector<Cell> cells_;
};

}  // namespace vq
