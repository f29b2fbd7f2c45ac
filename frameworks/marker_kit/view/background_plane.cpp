/*
 * Switches a named node's mesh renderer and background plane on or off together, as one flag says.
 */
#include "frameworks/marker_kit/view/background_plane.h"

namespace vq::app::marker_kit {

void BGPlaneDisabler_G::SwitchPlane(String withName) {
    // A failed search keeps the node found before, so the warning comes only while there is none.
    if (const Ref<Node> found = findLastBelow(m_parentName, withName)) m_resultObj = found;
    if (!m_resultObj) return logWarning("{0}: there is no {1} below {2}", describe(), withName, m_parentName);
    if (const auto renderer = m_resultObj->get<MeshRenderer>()) renderer->setEnabled(m_BackGroundPlaneMesh);
    if (const auto plane = m_resultObj->get<BackgroundPlane>()) plane->setShown(m_BackGroundPlaneMesh);
}

}  // namespace vq::app::marker_kit
