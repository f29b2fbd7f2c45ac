#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::m210001005 {

/// Replaces its copy of the model with a fresh one each time it is enabled.
class CopyObject_m210001005 : public Component {
public:
    Ref<Node> m_objTarget;
    Ref<Node> m_objCopy;

private:
    void onEnable() override;

    VQ_EXPOSE(CopyObject_m210001005, m_objTarget, m_objCopy)
};

/// The slider lowers the copy's arm; past the middle the animation runs, and after two seconds there the popup shows.
class AnimationSlideCtrl_m210001005 : public Component {
public:
    Ref<Animator> m_srcAnim;
    Ref<Slider> m_srcProgressBar;
    Ref<CopyObject_m210001005> m_srcCopy;
    Ref<Node> m_objPopup;
    float m_fDeltaTime = 0;
    String m_strName;

    void SetName(const String& strName) { m_strName = strName; }
    void SetValue();

private:
    void onEnable() override {
        m_srcProgressBar->setValue(0);
        m_srcAnim->speed = 0;
    }
    void onDisable() override { m_srcAnim->speed = 1; }
    void update() override { SetValue(); }

    VQ_EXPOSE(AnimationSlideCtrl_m210001005, m_srcAnim, m_srcProgressBar, m_srcCopy, m_objPopup, m_strName, SetName)
};

}  // namespace vq::app::m210001005
