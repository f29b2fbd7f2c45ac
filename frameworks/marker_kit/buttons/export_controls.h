#pragma once

#include "frameworks/marker_kit/markers/marker_free.h"

namespace vq::app::marker_kit {

class ExportAnimOnOffCtrl : public Component {
public:
    Ref<Animator> m_Anim;
    String m_strName;

    void OnPlay() { m_Anim->crossFade(m_strName, 0); }
    /// Leaves the running state alone.
    void OnStop() {}

    VQ_EXPOSE(ExportAnimOnOffCtrl, m_strName, m_Anim, OnPlay, OnStop)
};

/// Plays a clip, with a sound.
class ExportBtnAnimationClip : public Component {
public:
    Ref<ClipPlayer> m_Anim;
    String m_Clip;              ///< optional; its name
    Shared<AudioClip> m_Audio;  ///< optional

    void OnClick();

    VQ_EXPOSE(ExportBtnAnimationClip, m_Clip, m_Anim, m_Audio, OnClick)
};

/// Holds an animator at a speed.
class ExportTransAnimSpeed : public Component {
public:
    float m_fSpeed = 3;
    Ref<Animator> anim;

private:
    void start() override { anim->speed = 0; }
    void update() override { anim->speed = m_fSpeed; }

    VQ_EXPOSE(ExportTransAnimSpeed, m_fSpeed, anim)
};

/// Hides one list, then shows another.
class ExportEnableDisable : public Component {
public:
    Nodes EnableObj, DisableOjb;

    void OnClick() {
        logInfo("test");
        switchLists(DisableOjb, EnableObj, false);
    }

    VQ_EXPOSE(ExportEnableDisable, EnableObj, DisableOjb, OnClick)
};

/// Shrinks with its distance from a centre, and vanishes beyond a limit, which is half as far again without the marker.
class ExportCenterScale_mott : public Component {
public:
    Ref<MarkerFree_O> markerFree;
    Ref<Node> m_objCenter;
    float m_fMaxDistance = 1;
    float m_fScaleValue = 0.5f;

private:
    void lateUpdate() override;

    VQ_EXPOSE(ExportCenterScale_mott, markerFree, m_objCenter, m_fMaxDistance, m_fScaleValue)
};

/// Faces the main camera, with the forward axis of `m_objUp` for its vertical.
class ExportLookAt : public Component {
public:
    Ref<Node> m_objUp;

private:
    void update() override {
        if (!m_objUp || !Camera::main()) return;
        node().lookAt(Camera::main()->node().position(), -m_objUp->forward());
        node().setLocalEuler(node().localEuler() + Vec3(-180, 0, 0));
    }

    VQ_EXPOSE(ExportLookAt, m_objUp)
};

class ExportMoviePlay : public Component {
public:
    Ref<VideoPlayer> m_srcMedia;

    void OnClick() { m_srcMedia->play(); }

    VQ_EXPOSE(ExportMoviePlay, m_srcMedia, OnClick)
};

/// Switches its lists once each time that the video reaches its end.
class ExportMovieEnd : public Component {
public:
    Ref<VideoPlayer> m_srcMedia;
    Nodes m_objEnable, m_objDisable;

private:
    void update() override {
        if (m_srcMedia->isPlaying()) m_bCheck = false;
        if (m_srcMedia->hasEnded() && !std::exchange(m_bCheck, true)) switchLists(m_objEnable, m_objDisable);
    }

    bool m_bCheck = false;

    VQ_EXPOSE(ExportMovieEnd, m_srcMedia, m_objEnable, m_objDisable)
};

/// Moves its node to the scene's root, and destroys it once the target is gone.
class ExportUIDetach : public Component {
public:
    Ref<Node> m_objTarget;

private:
    void start() override;
    void update() override {
        if (!m_objTarget) node().destroy();
    }

    VQ_EXPOSE(ExportUIDetach, m_objTarget)
};

class ExportVibrateCtrl : public Component {
public:
    /// Vibrates four times, every three seconds.
    void OnClick() { run(vibrateRepeatedly()); }
    void Test() { Device::vibrate(500); }

private:
    Routine vibrateRepeatedly();

    VQ_EXPOSE(ExportVibrateCtrl, OnClick, Test)
};

}  // namespace vq::app::marker_kit
