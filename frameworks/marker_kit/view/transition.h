#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::marker_kit {

/// Turns one number, the cursor, into the AR runtime's mode, and keeps datasets and stereo divider to match.
class TransitionManager : public Component {
public:
    static constexpr float vrCursor = 1.66f;  ///< what lessons write to show VR at once

    float mTransitionCursor = 0;      ///< up to 0.66 is AR, above it VR
    float transitionDuration = 1.5f;  ///< seconds, real time
    Ref<Canvas> StereoViewDivider;    ///< optional; enabled for the viewer, and never disabled here

    bool InAR() const { return mTransitionCursor <= 0.66f; }
    /// Runs the cursor towards VR, or with `reverse` towards AR. Ignored while it runs.
    void Play(bool reverse);
    ViewMode GetMixedRealityMode() const;
    void SetupMixedRealityMode();
    void ActivateDatasets(bool enableDataset);

private:
    virtual bool isFullScreen() const = 0;
    void start() override { mCurrentTime = Time::unscaledNow(); }
    void update() override;
    void onDestroy() override { Ar::removeCallbacks(this); }

    double mCurrentTime = 0;
    bool mPlaying = false;
    bool mBackward = false;
    ViewMode mCurrentMode = ViewMode::HandheldAr;

protected:
    void wake() override { Ar::onStarted({this, &TransitionManager::SetupMixedRealityMode}); }

    VQ_EXPOSE(TransitionManager, mTransitionCursor, transitionDuration, StereoViewDivider, Play, ActivateDatasets)
};

class C_TransitionManager : public TransitionManager {
public:
    /// The first one that woke.
    static inline Ref<C_TransitionManager> Instance;
    /// False selects the stereo viewer. Lasts across scenes.
    static inline bool isFullScreenMode = true;

private:
    bool isFullScreen() const override { return isFullScreenMode; }
    void wake() override {
        if (!Instance) Instance = this;
        TransitionManager::wake();
    }

    VQ_EXPOSE(C_TransitionManager)
};

/// One that the mode and quit buttons do not see.
class C_TransitionManager_b : public TransitionManager {
public:
    static inline bool isFullScreenMode = true;

private:
    bool isFullScreen() const override { return isFullScreenMode; }

    VQ_EXPOSE(C_TransitionManager_b)
};

/// A button that selects AR, full-screen VR or VR in the viewer.
class C_ChangeARVRMode : public Component {
public:
    bool m_bARMode = true;
    bool m_bHMD = false;
    bool m_bStart = false;  ///< also selects when it starts
    Nodes m_objEnable, m_objDisable;

    void OnClick();

private:
    void start() override {
        if (m_bStart) OnClick();
    }

    VQ_EXPOSE(C_ChangeARVRMode, m_bARMode, m_bHMD, m_bStart, m_objEnable, m_objDisable, OnClick)
};

/// Puts its panel back in front of the viewer whenever `FixArea` has left the view.
class VR_SystemUI_O : public Component {
public:
    Ref<Node> Head;  ///< gives the vertical
    Ref<Node> TargetCamera;
    Ref<UiRect> FixArea;

    /// For a point in viewport coordinates.
    static bool isOnScreen(Vec3 point) {
        return point.z > 0 && point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1;
    }

private:
    void wake() override;
    void update() override;

    Ref<vq::Camera> Camera;
    float height = 0;
    float distance = 0;

    VQ_EXPOSE(VR_SystemUI_O, Head, TargetCamera, FixArea)
};

/// Lets no routine run on it beyond the next physics step.
class VRTestScript_G : public Component {
public:
    Ref<Node> m_targetObj;  ///< default: its own node

private:
    void start() override {
        if (!m_targetObj) m_targetObj = node();
    }
    void physicsStep() override { stopAllRoutines(); }

    VQ_EXPOSE(VRTestScript_G, m_targetObj)
};

}  // namespace vq::app::marker_kit
