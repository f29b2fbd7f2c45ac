#pragma once

#include "frameworks/phase_scene/model_rotator.h"
#include "frameworks/phase_scene/phased_scene.h"

namespace vq::app::phase_scene {

class ArPhase : public Phase {
public:
    /// Also resets the main camera, and in phase 0 offers the start without a marker.
    Task<> Activate() override;
    /// Also withdraws that offer.
    Task<> Deactivate() override;

private:
    Ref<Node> markerlessButton_;
};

/// A marker lesson. Phase 0 waits for the marker. Lessons derive from `PelzoSceneAR`.
class ArScene : public PhasedScene {
public:
    Ref<Node> Pivot;  ///< carries the content: on the marker while that is seen, otherwise before the camera
    Ref<Node> ContentRoot;
    Ref<JMobileInputModelRotator> InputModelRotator;
    Ref<ImageTarget> CalderTrackHandler;
    bool MarkerDetecting = false;
    bool DetectedAfterStart = true;  ///< until the first detection
    bool lock_change_scene = false;  ///< a phase change lets the old script run on
    Ref<Node> First_Pos;             ///< holds `Pivot` after a loss

    bool IsArScene() const override { return true; }
    void Reset() override;

    virtual void StartSceneAsync();
    /// Done when the new phase's script is. `force` has no effect.
    virtual Task<> ChangePhase(int phase, bool force = false);
    /// In phase 0 it only restarts that phase.
    void OnClick_ChangePhase(int phase) override;
    void BeginPhase() override;
    void NextPhase() override { ChangePhase(_learningPhase + 1); }
    void OnClick_SceneEnd() override { endScene(); }

    virtual void OnDetectedMarker(Ref<PelzoObjectTag> tag);
    virtual void OnLostMarker(Ref<PelzoObjectTag> tag);
    virtual void OnClick_MarkerlessStart();
    static bool CheckActiveAllParents(Ref<Node> transform);

protected:
    /// Puts the content on the marker, unless there is no tag or the start image shows.
    bool attachToMarker(Ref<PelzoObjectTag> tag);
    void wake() override;
    void onEnable() override;
    void onDisable() override;

private:
    Task<> runStartSequence();
    Task<> endScene();

    VQ_EXPOSE(ArScene, Pivot, ContentRoot, InputModelRotator, CalderTrackHandler, DetectedAfterStart, lock_change_scene,
              OnClick_MarkerlessStart)
};

template <class T>
class PelzoSceneAR : public ArScene {
public:
    using NPhaseBase = PhaseOf<ArPhase, T>;
    using NCommonBase = SharedPartOf<T>;
};

}  // namespace vq::app::phase_scene
