#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::marker_kit {

/// Up to four steps and a final one, each with lists to show and hide. A click applies the current step's.
class ArrayIndexEnable : public Component {
public:
    int index = 0;
    int maxIndex = 0;  ///< beyond it lies the final step
    Nodes objEnable0, objDisable0, objEnable1, objDisable1, objEnable2, objDisable2, objEnable3, objDisable3;
    Nodes objEnable, objDisable;

    void OnClick();
    /// Backwards from 0 it wraps to `maxIndex`.
    void ChangeNextIndex(bool isNext) { index = isNext ? index + 1 : index <= 0 ? maxIndex : index - 1; }

    VQ_EXPOSE(ArrayIndexEnable, maxIndex, index, objEnable0, objDisable0, objEnable1, objDisable1, objEnable2,
              objDisable2, objEnable3, objDisable3, objEnable, objDisable, OnClick, ChangeNextIndex)
};

/// A slide show of objects that stays on the last.
class ArraySetActiveManager : public Component {
public:
    Nodes arrayOn, arrayOff;
    bool isOn = false;  ///< which of the two it shows
    float maxTime = 3;  ///< seconds an object
    float timer = 0;
    int index = 0;

private:
    void start() override { showOnly(slides(), 0); }
    void update() override;
    const Nodes& slides() const { return isOn ? arrayOn : arrayOff; }

    VQ_EXPOSE(ArraySetActiveManager, arrayOn, arrayOff, isOn, maxTime, timer, index)
};

/// Sends "OnClick" to one of its objects.
class InstanceTypeIndex_G : public Component {
public:
    Nodes m_Objs;

    void OnClick(int n_index) {
        if (checkIndex(m_Objs, n_index, *this) && m_Objs[n_index]) m_Objs[n_index]->send("OnClick");
    }

    VQ_EXPOSE(InstanceTypeIndex_G, m_Objs, OnClick)
};

/// Shows one of its objects and hides the others.
class SubInstanceChange_G : public StartOrClick {
public:
    Nodes m_sourceObj;
    int m_index = 0;

    void IndexNumberGetAndRun(int d_index) {
        m_index = d_index;
        OnClick();
    }

private:
    void act() override {
        for (int index = 0; index < m_sourceObj.size(); ++index) setActiveIfSet(m_sourceObj[index], index == m_index);
    }

    VQ_EXPOSE(SubInstanceChange_G, m_sourceObj, m_index, IndexNumberGetAndRun)
};

/// Switches the last object of a name below another, or else the one that it found before.
class FindAndDeactive_G : public StartOrClick {
public:
    String m_ParentName, m_targetName;
    bool m_targetChildSetActive = false;

    void FindAndSwitch(String withName) {
        if (const Ref<Node> found = findLastBelow(m_ParentName, withName)) m_resultObj = found;
        if (findNode(m_ParentName)) setActiveIfSet(m_resultObj, m_targetChildSetActive);
    }

private:
    void act() override { FindAndSwitch(m_targetName); }

    Ref<Node> m_resultObj;

    VQ_EXPOSE(FindAndDeactive_G, m_targetName, m_ParentName, m_targetChildSetActive, FindAndSwitch)
};

class DestroyObjOnClose_G : public Component {
public:
    Nodes m_targetObj;

    void OnClick() {
        for (Ref<Node> target : m_targetObj) {
            if (target) target->destroy();
        }
    }

    VQ_EXPOSE(DestroyObjOnClose_G, m_targetObj, OnClick)
};

}  // namespace vq::app::marker_kit
