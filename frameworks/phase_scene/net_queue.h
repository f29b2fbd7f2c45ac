/*
 * Keeps items in a ring of slots: `m_head` marks the oldest, and the `m_size` items from there on
 * wrap past the end. Readers share the lock and writers hold it alone, while the private helpers
 * take no lock and rely on their public caller to hold it. Both ways of adding make room first, so
 * the ring has a free slot before one is written.
 */
#pragma once

#include <mutex>
#include <shared_mutex>
#include "engine/engine.h"

namespace vq::app::phase_scene {

/// A first-in, first-out queue for several threads: a ring that grows by eight slots.
template <class T>
class JNetQueue {
public:
    explicit JNetQueue(int initialCapacity) : m_items(List<T>::filled(initialCapacity)) {}

    int Count() const {
        const std::shared_lock lock(m_lock);
        return m_size;
    }
    int Capacity() const {
        const std::shared_lock lock(m_lock);
        return m_items.size();
    }
    /// The empty value for an offset outside the count.
    T TryPeek(int offset) const {
        const std::shared_lock lock(m_lock);
        return offset >= 0 && offset < m_size ? m_items[slot(offset)] : T();
    }
    List<T> ToArray() const {
        const std::shared_lock lock(m_lock);
        return inOrder();
    }
    // Searches a copy after `ToArray` has released the lock, so the answer may be outdated on
    // return. Holding the lock around this call would lock the same mutex twice in one thread.
    bool Contains(const T& item) const { return ToArray().contains(item); }

    void Clear() {
        const std::unique_lock lock(m_lock);
        m_items = List<T>::filled(m_items.size());
        m_size = m_head = 0;
    }
    void Enqueue(T item) {
        const std::unique_lock lock(m_lock);
        append(std::move(item));
    }
    // One lock covers the whole list, so no other thread's items come between these.
    void Enqueue(const List<T>& items) {
        const std::unique_lock lock(m_lock);
        for (const T& item : items) append(item);
    }
    void EnqueueFirst(T item) {
        const std::unique_lock lock(m_lock);
        makeRoom();
        // Steps the head back by one without a negative index: with 8 slots and the head at 0,
        // `slot(7)` is 7; with the head at 3 it is 10 % 8 = 2.
        m_head = slot(m_items.size() - 1);
        m_items[m_head] = std::move(item);
        ++m_size;
    }
    bool TryDequeue(T& item) {
        const std::unique_lock lock(m_lock);
        const bool hasItem = m_size > 0;
        item = hasItem ? takeOldest() : T();
        return hasItem;
    }
    /// Moves every item to the list's end, and returns how many.
    int TryDrain(List<T>& addTo) {
        const std::unique_lock lock(m_lock);
        // Taken before the loop, since `takeOldest` counts `m_size` down to 0.
        const int count = m_size;
        while (m_size > 0) addTo.add(takeOldest());
        return count;
    }

private:
    // The caller holds the lock.

    int slot(int offset) const { return (m_head + offset) % m_items.size(); }
    List<T> inOrder() const {
        List<T> items;
        for (int offset = 0; offset < m_size; ++offset) items.add(m_items[slot(offset)]);
        return items;
    }
    // Unrolls the ring oldest first, so the head must return to 0. `newCapacity` may not be below
    // `m_size`, which stays as it is.
    void SetCapacity(int newCapacity) {
        m_items = inOrder();
        m_items.resize(newCapacity);
        m_head = 0;
    }
    void makeRoom() {
        if (m_size == m_items.size()) SetCapacity(m_size + 8);
    }
    void append(T item) {
        makeRoom();
        m_items[slot(m_size++)] = std::move(item);
    }
    // Needs at least one item. The emptied slot gets `T()`, so the ring does not hold on to what
    // the item owned.
    T takeOldest() {
        T item = std::exchange(m_items[m_head], T());
        m_head = slot(1);
        --m_size;
        return item;
    }

    List<T> m_items;
    int m_size = 0;
    int m_head = 0;
    mutable std::shared_mutex m_lock;
};

}  // namespace vq::app::phase_scene
