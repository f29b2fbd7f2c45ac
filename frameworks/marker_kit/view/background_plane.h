#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::marker_kit {

/// Stands for the surface that shows the camera picture. Hiding it leaves the view mode and the tracking as they are.
class BackgroundPlane : public Component {
public:
    static bool isHidden() { return static_cast<bool>(hidden_); }
    void setShown(bool shown) {
        hidden_ = shown ? nullptr : this;
        Ar::setVideoBackground(shown && !Ar::isVr());
    }

private:
    /// A change of mode brings the picture back.
    void lateUpdate() override {
        if (hidden_ == this && Ar::videoBackground()) Ar::setVideoBackground(false);
    }

    static inline Ref<BackgroundPlane> hidden_;

    VQ_EXPOSE(BackgroundPlane)
};

/// Shows or hides the camera picture.
class BGPlaneDisabler_G : public StartOrClick {
public:
    bool m_BackGroundPlaneMesh = false;  ///< whether to show it
    String m_parentName = "ARCamera";
    String m_targetName = "BackgroundPlane";

    void SwitchPlane(String withName);

private:
    void act() override { SwitchPlane(m_targetName); }

    Ref<Node> m_resultObj;

    VQ_EXPOSE(BGPlaneDisabler_G, m_BackGroundPlaneMesh, m_parentName, m_targetName, SwitchPlane)
};

class BackGroundPlaneMeshOffer_G : public BGPlaneDisabler_G {
    VQ_EXPOSE(BackGroundPlaneMeshOffer_G)
};

/// Marks a background; it has no behaviour.
class BackgroundControl : public Component {
    VQ_EXPOSE(BackgroundControl)
};

}  // namespace vq::app::marker_kit
