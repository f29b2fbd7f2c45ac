#pragma once

#include "engine/scene/component.h"

namespace vq {

enum class Space { Own, World };

/// Whether a search goes into inactive nodes.
enum class Inactive { Skip, Include };

/// An object of a scene: a name, a transform, children and components.
///
/// Scene data and animation keys see `position`, `rotation` (Euler angles), `scale`, `x`, `y` and `z`, all local.
class Node final : public Object {
public:
    /// Active at once, at its parent's origin or in the active scene.
    static Ref<Node> create(StringView name, Ref<Node> parent = {});

    const String& name() const { return name_; }
    void setName(StringView name) { name_ = name; }
    /// "Untagged" at first.
    const String& tag() const { return tag_; }
    void setTag(StringView tag) {
        tag_ = tag;
        ++tagChanges_;
    }
    /// Grows with every tag that is set on any node.
    static uint64_t tagChanges() { return tagChanges_; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer & 31; }
    /// "Root/Child/This".
    String path() const;

    /// Its own flag.
    bool active() const { return active_; }
    /// It and all its ancestors are active, in a loaded scene.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Components wake and are enabled or disabled inside this call.
    void setActive(bool active);
    void show() { setActive(true); }
    void hide() { setActive(false); }

    // Hierarchy

    Ref<Node> parent() const { return parent_; }
    Ref<Node> root() const;
    /// Keeps the world pose. Making a node its own ancestor is a Fault.
    void setParent(Ref<Node> parent);
    /// Keeps the local values.
    void attachTo(Ref<Node> parent);
    /// True for the node itself too.
    bool isInside(Ref<Node> ancestor) const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Ref<Node> child(int index) const;
    /// Copies, so the hierarchy may change during a loop. Descendants come depth-first, ancestors nearest first.
    List<Ref<Node>> children() const;
    List<Ref<Node>> descendants() const;
    List<Ref<Node>> ancestors() const;
    /// By a relative path such as "a/b/c", through inactive nodes too. Empty when there is none.
    Ref<Node> find(StringView path) const;
    /// The first descendant of that name, inactive or not.
    Ref<Node> findDescendant(StringView name) const;
    int siblingIndex() const;
    /// Clamped. Later siblings draw on top.
    void setSiblingIndex(int index);
    void moveToFirstSibling() { setSiblingIndex(0); }
    void moveToLastSibling() { setSiblingIndex(std::numeric_limits<int>::max()); }

    // Transform. Euler angles read back in [0, 360).

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localEuler() const { return localRotation_.eulerAngles(); }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalEuler(Vec3 degrees);
    void setLocalScale(Vec3 scale);
    /// The local Euler angles as they were last set, beyond 360 and below 0 too.
    Vec3 writtenEuler() const;

    Vec3 position() const { return worldMatrix().position(); }
    Quat rotation() const;
    Vec3 euler() const { return rotation().eulerAngles(); }
    Vec3 worldScale() const;
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setEuler(Vec3 degrees) { setRotation(Quat::euler(degrees)); }

    Vec3 forward() const { return rotation() * Vec3::forward; }
    Vec3 up() const { return rotation() * Vec3::up; }
    Vec3 right() const { return rotation() * Vec3::right; }

    /// In world units, whatever the scale.
    void translate(Vec3 offset, Space space = Space::Own);
    void rotate(Vec3 degrees, Space space = Space::Own);
    void rotate(Vec3 axis, float degrees, Space space = Space::Own);
    void rotateAround(Vec3 worldPoint, Vec3 worldAxis, float degrees);
    void lookAt(Vec3 worldPoint, Vec3 worldUp = Vec3::up);

    const Mat4& worldMatrix() const;
    Vec3 toWorldPoint(Vec3 localPoint) const { return worldMatrix().transformPoint(localPoint); }
    Vec3 toLocalPoint(Vec3 worldPoint) const;
    Vec3 toWorldDirection(Vec3 localDirection) const { return rotation() * localDirection; }
    Vec3 toLocalDirection(Vec3 worldDirection) const { return rotation().inverse() * worldDirection; }
    /// Differs from its earlier value whenever the world matrix may have changed.
    uint32_t transformVersion() const;

    // Components, by class, base class or interface: self first, then depth-first.

    template <class T>
    Ref<T> get() const {
        return firstOf<T>(Reach::Self, Inactive::Include);
    }
    template <class T>
    Ref<T> getInChildren(Inactive inactive = Inactive::Skip) const {
        return firstOf<T>(Reach::Down, inactive);
    }
    template <class T>
    Ref<T> getInParent(Inactive inactive = Inactive::Skip) const {
        return firstOf<T>(Reach::Up, inactive);
    }
    template <class T>
    List<Ref<T>> getAll() const {
        return allOf<T>(Reach::Self, Inactive::Include);
    }
    template <class T>
    List<Ref<T>> getAllInChildren(Inactive inactive = Inactive::Skip) const {
        return allOf<T>(Reach::Down, inactive);
    }
    template <class T>
    List<Ref<T>> getAllInParents(Inactive inactive = Inactive::Skip) const {
        return allOf<T>(Reach::Up, inactive);
    }
    /// On an active node it wakes inside this call.
    template <class T>
    Ref<T> add() {
        T* component = new T;
        adopt(component);
        return component;
    }
    template <class T>
    Ref<T> getOrAdd() {
        const Ref<T> existing = get<T>();
        return existing ? existing : add<T>();
    }

    /// Calls the operation at once on every component of this active node that exposes it, enabled or not.
    /// `send` logs an error when there is none; `trySend` only tells.
    void send(StringView operation, const Value& argument = {});
    bool trySend(StringView operation, const Value& argument = {});

    // Lifetime

    /// A copy of the subtree, named "…(Clone)", with the same local values. It has the exposed fields of the
    /// components; references inside the subtree point into the copy.
    Ref<Node> clone(Ref<Node> parent = {}) const;
    Ref<Node> clone(Vec3 worldPosition, Quat worldRotation, Ref<Node> parent = {}) const;
    /// At the frame's end; until then searches still find it.
    void destroy();
    void destroyAfter(float seconds);
    void destroyNow();
    /// Its whole root survives scene loads.
    void keepAcrossScenes();
    bool isKept() const;
    /// Outside any scene: it never wakes, and serves to be cloned.
    bool isTemplate() const;

    String describe() const override { return path(); }

    /// Without copies, for the engine's own walks; application code must not run during one.
    const std::vector<Node*>& childPointers() const { return children_; }
    const std::vector<Component*>& componentPointers() const { return components_; }
    Node* parentPointer() const { return parent_; }

private:
    friend class Component;
    friend struct World;
    friend struct LifeCycle;

    enum class Reach { Self, Down, Up };
    using Test = bool (*)(const Object&);

    Node() = default;

    /// A component that passed the class test; a plain cast reaches a class below it without a second search.
    template <class T>
    static T* cast(Component* found) {
        if constexpr (requires { static_cast<T*>(found); }) {
            return static_cast<T*>(found);
        } else {
            return dynamic_cast<T*>(found);
        }
    }
    template <class T>
    Ref<T> firstOf(Reach reach, Inactive inactive) const {
        return cast<T>(search(reach, inactive, &detail::isInstance<T>, nullptr));
    }
    template <class T>
    List<Ref<T>> allOf(Reach reach, Inactive inactive) const {
        std::vector<Component*> found;
        search(reach, inactive, &detail::isInstance<T>, &found);
        List<Ref<T>> result;
        for (Component* component : found) result.add(cast<T>(component));
        return result;
    }
    /// Returns the first match, or collects all of them in `all`.
    Component* search(Reach reach, Inactive inactive, Test test, std::vector<Component*>* all) const;
    struct Kinds;
    /// The classes of its components, shared with every node that has the same.
    const Kinds& kinds() const;
    /// The first of its own components that passes.
    Component* firstOwn(Test test) const;
    void adopt(Component* component);
    /// False when either node is being destroyed.
    bool link(Node* parent);
    void announceMove();
    Ref<Node> cloneWith(Ref<Node> parent, const Vec3* worldPosition, const Quat* worldRotation) const;
    void invalidateWorld();
    const std::type_info& vqExposedType() const override { return typeid(Node); }

    String name_;
    String tag_ = "Untagged";
    static inline uint64_t tagChanges_ = 0;
    int layer_ = 0;
    int scene_ = 0;  // of a root
    bool active_ = true;
    bool activeInHierarchy_ = false;
    bool isDormant_ = false;  // a root that is still being built
    bool isEnding_ = false;
    bool hasWrittenEuler_ = true;
    mutable bool isWorldStale_ = true;
    mutable bool isScaleStale_ = true;  // `worldScale_` is of an older world matrix
    mutable uint32_t transformVersion_ = 0;

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    std::vector<Component*> components_;
    mutable const Kinds* kinds_ = nullptr;  // made again at a search once the list changed

    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_ = Vec3::one;
    Vec3 writtenEuler_;
    mutable Quat worldRotation_;
    mutable Mat4 worldMatrix_;
    mutable Vec3 worldScale_;
};

namespace detail {
/// Whether the component is of the class that the test asks for, the test being one of `isInstance`.
bool passesClassTest(const Component& component, bool (*test)(const Object&));

inline void switchNodes(Node& node, bool active) { node.setActive(active); }
inline void switchNodes(Component& component, bool active) { component.node().setActive(active); }
template <class T>
void switchNodes(const Ref<T>& target, bool active) {
    switchNodes(*target, active);
}
template <class T>
void switchNodes(const List<T>& targets, bool active) {
    for (const T& target : targets) switchNodes(target, active);
}
}  // namespace detail

/// Activate or deactivate nodes, the nodes of components, and lists of either, in order.
template <class... Targets>
void show(Targets&&... targets) {
    (detail::switchNodes(targets, true), ...);
}
template <class... Targets>
void hide(Targets&&... targets) {
    (detail::switchNodes(targets, false), ...);
}
/// Activates the entry at `index` and deactivates the others; all of them for an index outside the list.
template <class T>
void showOnly(const List<T>& targets, int index) {
    for (int each = 0; each < targets.size(); ++each) detail::switchNodes(targets[each], each == index);
}

}  // namespace vq
