#pragma once

#include "engine/engine.h"
#include "shell/core/unique_component.h"

namespace vq::app::task_runner {

inline constexpr SingletonRules managerRules{.reportSeveral = true, .emptyWhenQuitting = true};

/// The base of the lesson's managers, reached through `Instance()`: the first one in the scene, else one made on an
/// object named after the class. Its wake removes the objects of further ones; managers that wake otherwise keep them.
template <class T>
class Singleton : public UniqueComponent<T, managerRules> {
protected:
    void wake() override { removeDuplicates(); }

    void removeDuplicates() {
        const List<Ref<T>> all = findComponents<T>();
        if (all.size() < 2) return;
        const Ref<T> kept = T::Instance();
        for (const Ref<T>& each : all) {
            if (each != kept) each->node().destroy();
        }
    }
};

/// A dictionary that scene data stores as two lists of the same length.
template <class Key, class Item>
struct DictionaryWrapper {
    List<Key> m_keys;
    List<Item> m_values;
    Map<Key, Item> m_dict;

    Map<Key, Item>& Dictionary() { return m_dict; }

    /// Before storing: the lists from the dictionary.
    void OnBeforeSerialize() {
        m_keys.clear();
        m_values.clear();
        for (const auto& [key, item] : m_dict) {
            m_keys.add(key);
            m_values.add(item);
        }
    }

    /// After loading: the dictionary from the lists. Mismatched lists keep what it held; a repeated key stops there.
    void OnAfterDeserialize() {
        if (m_keys.size() != m_values.size()) {
            logError("Serialization error: Key and value lists doesn't match");
            return;
        }
        m_dict.clear();
        for (int i = 0; i < m_keys.size(); ++i) {
            if (isEmptyKey(m_keys[i])) continue;
            if (m_dict.contains(m_keys[i])) {
                logError("An item with the same key has already been added. Key: {0}", m_keys[i]);
                return;
            }
            m_dict.set(m_keys[i], m_values[i]);
        }
    }

private:
    static bool isEmptyKey(const Key& key) {
        if constexpr (requires { key.empty(); }) return key.empty();
        return false;
    }
};

using GameObjecMap = DictionaryWrapper<String, Ref<Node>>;
using KavelMap = DictionaryWrapper<String, Ref<Node>>;

/// Scene objects by name, as the scene lists them, for scripts that show, hide and animate them.
template <class T, class Stored>
class ObjectRegistry : public Singleton<T> {
public:
    List<String> m_keys;
    List<Ref<Node>> m_values;

    Map<String, Ref<Node>>& ObjectMap() { return m_ObjectMap.Dictionary(); }

protected:
    void wake() override {
        this->removeDuplicates();
        m_ObjectMap.m_keys = m_keys;
        m_ObjectMap.m_values = m_values;
        m_ObjectMap.OnAfterDeserialize();
    }

    Stored m_ObjectMap;
};

/// The lesson's registry: registering a name twice fails, and a missing name may be warned of.
class GameObjectManager : public ObjectRegistry<GameObjectManager, GameObjecMap> {
public:
    /// The copies that warn of a missing name.
    bool warnsMissing = false;

    /// Fails, logging it, for a name already there.
    void Register(const String& InId, Ref<Node> InGo);
    bool Unregister(const String& InId);
    /// Empty for a name it does not know.
    Ref<Node> InstanceIDToObject(const String& InId);

    VQ_EXPOSE(GameObjectManager, m_keys, m_values, warnsMissing)
};

/// The same with silent registration: a repeated name keeps the first object.
class ObjectManager : public ObjectRegistry<ObjectManager, KavelMap> {
public:
    void Register(const String& InId, Ref<Node> InGo);
    void Unregister(const String& InId) { ObjectMap().remove(InId); }
    Ref<Node> InstanceIDToObject(const String& InId);

    VQ_EXPOSE(ObjectManager, m_keys, m_values)
};

struct GameObjectExtensions {
    template <class T>
    static Ref<T> GetOrAddComponent(Ref<Node> node) {
        return node->getOrAdd<T>();
    }
    template <class T>
    static bool HasComponent(Ref<Node> node) {
        return bool(node->get<T>());
    }
    /// An object counts as its own child.
    static bool IsChildOf(Ref<Node> InPossibleChild, Ref<Node> InParent);
    /// By name or relative path below the parent.
    static Ref<Node> findChild(Ref<Node> InParent, StringView InChildName);
    static void ChangeLayersRecursively(Ref<Node> trans, StringView name);
};

struct TransformExtensions {
    static void ChangeLayersRecursively(Ref<Node> trans, StringView name) {
        GameObjectExtensions::ChangeLayersRecursively(trans, name);
    }
    static void SetX(Ref<Node> transform, float x) { transform->setPosition(withAxis(transform->position(), 0, x)); }
    static void SetY(Ref<Node> transform, float y) { transform->setPosition(withAxis(transform->position(), 1, y)); }
    static void SetZ(Ref<Node> transform, float z) { transform->setPosition(withAxis(transform->position(), 2, z)); }

private:
    static Vec3 withAxis(Vec3 position, int axis, float value) {
        position[axis] = value;
        return position;
    }
};

/// The number after the first underscore of a name: "Step_3" and "Bubble_5_a" give 3 and 5. Fails without one.
int numberAfterUnderscore(StringView name);

}  // namespace vq::app::task_runner
