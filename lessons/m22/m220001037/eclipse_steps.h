/*
 * Holds one step index that the button handlers change before handing over to EnableTargetSet,
 * which limits it and plays the step.
 */
#pragma once

#include "frameworks/marker_kit/buttons/export_controls.h"

namespace vq::app::m220001037 {

using namespace marker_kit;

/// Six steps of an animation: each sends its trigger and switches its object set.
class EclipseManager_m220001037_G : public Component {
public:
    // Bounds the array of sets in EnableTargetSet, so the two must change together.
    static constexpr int lastStep = 5;

    int m_indexAnim = 0;
    Ref<Animator> m_targetAnim;
    List<String> m_triggerName;  ///< one per step
    Ref<ExportEnableDisable> m_enableSet0, m_enableSet1, m_enableSet2, m_enableSet3, m_enableSet4, m_enableSet5;

    void MinusClick() {
        // From 0 this gives -1, which the call below clamps back to 0, playing the first step
        // again.
        --m_indexAnim;
        EnableTargetSet();
    }
    void PlusClick() {
        ++m_indexAnim;
        EnableTargetSet();
    }
    void IndexReset(int m_numA) {
        m_indexAnim = m_numA;
        EnableTargetSet();
    }
    // Replays the current step without moving.
    void OnClick() { EnableTargetSet(); }
    void EnableTargetSet();

    VQ_EXPOSE(EclipseManager_m220001037_G, m_indexAnim, m_targetAnim, m_triggerName, m_enableSet0, m_enableSet1,
              m_enableSet2, m_enableSet3, m_enableSet4, m_enableSet5, MinusClick, PlusClick, IndexReset, OnClick,
              EnableTargetSet)
};

}  // namespace vq::app::m220001037
