#pragma once

#include "engine/core/list.h"

namespace vq {

/// A small dictionary that keeps the order of insertion and throws a Fault on a missing or duplicate key.
/// Look-up is linear, which suits up to a few hundred entries.
template <class Key, class T>
class Map {
public:
    struct Entry {
        Key key;
        T value;
    };

    Map() = default;
    Map(std::initializer_list<Entry> entries) : entries_(entries) {}

    int size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    bool contains(const Key& key) const { return indexOf(key) >= 0; }

    /// The key must be there; `set` makes one.
    T& operator[](const Key& key) { return entries_[existing(key)].value; }
    const T& operator[](const Key& key) const { return entries_[existing(key)].value; }
    /// Null when the key is missing.
    T* find(const Key& key) {
        const int index = indexOf(key);
        return index < 0 ? nullptr : &entries_[index].value;
    }
    const T* find(const Key& key) const { return const_cast<Map*>(this)->find(key); }
    T valueOr(const Key& key, T fallback = T()) const {
        const T* value = find(key);
        return value ? *value : fallback;
    }

    /// The key must be new.
    void add(Key key, T value) {
        if (contains(key)) fail("the map already has this key");
        entries_.add({std::move(key), std::move(value)});
    }
    void set(const Key& key, T value) { obtain(key) = std::move(value); }
    /// The key's value, made by default when it is missing.
    T& obtain(const Key& key) {
        if (T* value = find(key)) return *value;
        entries_.add({key, T()});
        return entries_.last().value;
    }
    bool remove(const Key& key) {
        const int index = indexOf(key);
        if (index >= 0) entries_.removeAt(index);
        return index >= 0;
    }
    void clear() { entries_.clear(); }

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    int indexOf(const Key& key) const {
        return entries_.indexWhere([&](const Entry& entry) { return entry.key == key; });
    }
    int existing(const Key& key) const {
        const int index = indexOf(key);
        if (index < 0) fail("the map has no such key");
        return index;
    }

    List<Entry> entries_;
};

}  // namespace vq
