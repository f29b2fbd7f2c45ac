#include "frameworks/marker_kit/events/checks.h"

namespace vq::app::marker_kit {

void ConditionEvent::CheckCondition() {
    if (ConditionObject.any([](Ref<Node> each) { return each && each->activeInHierarchy(); })) return;
    logInfo("Tada!!");
    events();
    Compleate = true;
}

Routine CheckBoolInstance_G::MEventRunner() {
    co_await seconds(m_delay);
    const auto matches = [this](Ref<Node> each) { return each && each->active() == m_CheckEnabled; };
    const int n_checkCount = m_targetCheck.where(matches).size();
    if (n_checkCount >= (m_check.empty() ? m_targetCheck.size() : m_check.size())) m_event();
}

}  // namespace vq::app::marker_kit
