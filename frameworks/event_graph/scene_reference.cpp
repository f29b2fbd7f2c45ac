/*
 * Finds a named object among the loaded identities, inactive ones included and templates skipped;
 * the first match wins, and without an id the direct object is used.
 */
#include "frameworks/event_graph/scene_reference.h"

namespace vq::app::event_graph {

Ref<Node> SceneReference::resolve() const {
    if (id.empty()) return object;
    for (const Ref<SceneIdentity>& identity : findComponents<SceneIdentity>(Inactive::Include)) {
        if (identity->id == id && !identity->node().isTemplate()) return identity->node();
    }
    return {};
}

}  // namespace vq::app::event_graph
