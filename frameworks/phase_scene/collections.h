#pragma once

#include "engine/engine.h"

namespace vq::app::phase_scene {

/// The first element with the smallest key; the empty value for an empty list.
template <class T, class Key>
T MinBy(List<T> source, Key propSelector) {
    source.sort([&](const T& a, const T& b) { return propSelector(a) < propSelector(b); });
    return source.empty() ? T() : source.first();
}

/// The last element with the largest key; the empty value for an empty list.
template <class T, class Key>
T MaxBy(List<T> source, Key propSelector) {
    source.sort([&](const T& a, const T& b) { return propSelector(a) < propSelector(b); });
    return source.empty() ? T() : source.last();
}

template <class T>
void Resize(List<T>& list, int size, const T& element = T()) {
    list.storage().resize(std::max(size, 0), element);
}

/// Removes the entries whose value passes the test.
template <class Key, class T, class Test>
void RemoveAll(Map<Key, T>& dic, Test predicate) {
    for (const auto& [key, value] : Map<Key, T>(dic)) {
        if (predicate(value)) dic.remove(key);
    }
}

/// Gives a node the parent and the local pose of another.
void Copy(Ref<Node> myTransform, Ref<Node> other);

/// Texts by key, kept as a file of "key=value" lines. What is missing or does not parse reads as "", 0 or false.
class SimpleDictionary {
public:
    String Get(const String& key) const { return pairs_.valueOr(key); }
    int GetInt(const String& key) const { return tryParseInt(Get(key)).value_or(0); }
    float GetFloat(const String& key) const { return tryParseFloat(Get(key)).value_or(0); }
    bool GetBool(const String& key) const { return tryParseBool(Get(key)).value_or(false); }
    /// Single digits, with one character between them.
    List<int> GetIntArray(const String& key) const;
    /// In these two a part that is no number is a fault.
    List<int> GetIntArray(const String& name, const String& compare) const;
    List<float> GetFloatArray(const String& name, char separator) const;

    void Set(const String& key, const String& val) { pairs_.set(key, val); }
    void Remove(const String& key) { pairs_.remove(key); }
    int Count() const { return pairs_.size(); }

    /// Below the storage directory.
    void Save(const String& fileName) const;
    /// From a full path. An unreadable file leaves it empty.
    void Load(const String& fileName);

private:
    Map<String, String> pairs_;
};

/// A number that reaches its target when it has been fed the time 1.
class LerpHelper {
public:
    float Value = 0;

    void SetTarget(float startValue, float target);
    float Lerp(float dt);

private:
    float _time = 0, _prevValue = 0, _target = 0;
};

}  // namespace vq::app::phase_scene
