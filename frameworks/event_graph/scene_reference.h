#pragma once

#include "engine/engine.h"

namespace vq::app::event_graph {

/// Gives its object an identifier by which other scenes can name it.
class SceneIdentity : public Component {
public:
    String id;

    static inline Event<Ref<Node>> registered;

private:
    void wake() override { registered(node()); }

    VQ_EXPOSE(SceneIdentity, id)
};

/// Names an object: `Door` for one of the same scene, `{id: Door}` for the `SceneIdentity` of any loaded scene.
struct SceneReference {
    Ref<Node> object;
    String id;

    bool isPresent() const { return object || !id.empty(); }
    /// Empty while no such object is loaded.
    Ref<Node> resolve() const;

    /// The object, or its component.
    template <class T>
    Ref<T> get() const {
        const Ref<Node> found = resolve();
        if constexpr (std::is_same_v<T, Node>) {
            return found;
        } else {
            return found ? found->get<T>() : Ref<T>();
        }
    }

    /// A present reference overwrites the directly set target; one that leads nowhere is logged.
    template <class T>
    void applyTo(Ref<T>& target) const {
        if (!isPresent()) return;
        target = get<T>();
        if (!target)
            logError("No {0} at the scene reference {1}", shortTypeName(typeid(T)), object ? object->path() : id);
    }

    /// Leaves the target as it is unless the reference resolves.
    template <class T>
    void applyIfLoaded(Ref<T>& target) const {
        if (const Ref<T> found = get<T>()) target = found;
    }

    VQ_EXPOSE(SceneReference, object, id)
};

}  // namespace vq::app::event_graph
