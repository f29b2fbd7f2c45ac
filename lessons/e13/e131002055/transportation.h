#pragma once

#include "frameworks/phase_scene/lesson_steps.h"

namespace vq::app::e131002055 {

using namespace phase_scene;

class e131002055_TransportationVR;

// clang-format off
enum class eSubscene {
    Phase0_MainMenu,
    Phase1_1, Phase1_2, Phase1_3, Phase1_4, Phase1_5,                                // the past
    Phase2_1, Phase2_2, Phase2_3, Phase2_4, Phase2_5, Phase2_6, Phase2_7, Phase2_8,  // today
    Max,
};
// clang-format on

class NCommon : public PelzoSceneVR<e131002055_TransportationVR>::NCommonBase {
public:
    float PastCameraFov = 98;   ///< degrees; it stays for the whole lesson
    float TodayCameraFov = 60;  ///< no phase applies it

    VQ_EXPOSE(NCommon, PastCameraFov, TodayCameraFov)
};

class NPhase : public SubscenePhase<PelzoSceneVR<e131002055_TransportationVR>::NPhaseBase, eSubscene> {
public:
    /// The menu, the past or today.
    int PhaseIndex() const override;
};

/// The menu and the opening of the past: they widen the view and tell their narrations in turn.
class NTalkPhase : public NPhase {
    Task<> Activate() override;
    Task<> UpdateAsync() override;

    VQ_EXPOSE(NTalkPhase)
};

class NPhase2_1 : public NPhase {
    Task<> Activate() override;

    VQ_EXPOSE(NPhase2_1)
};

/// Plays a timeline, perhaps with a movie. Some lead on by themselves.
class NTimelinePhase : public NPhase {
protected:
    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;

    Ref<Director> PlayableDirector;
    Ref<VideoPlayer> Movie;       ///< optional
    Ref<Node> minimap, minimap1;  ///< optional; the timeline shows them

    VQ_EXPOSE(NTimelinePhase, PlayableDirector, Movie, minimap, minimap1)
};

class NPhase1_3 : public NTimelinePhase {
    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;

    Ref<Node> NextButton;

    VQ_EXPOSE(NPhase1_3, NextButton)
};

class NPhase2_4 : public NTimelinePhase {
    Task<> Activate() override;

    Ref<Node> SubCamera;                ///< below `Root`, which hides it
    std::optional<float> _sceneBottom;  ///< of the picture, as the scene placed it for the screen

    VQ_EXPOSE(NPhase2_4, SubCamera)
};

/// Starts its movie itself; the other phases leave that to their timelines.
class NPhase2_8 : public NTimelinePhase {
    Task<> Activate() override;
    Task<> Deactivate() override;

    VQ_EXPOSE(NPhase2_8)
};

/// A journey by the transport of the past, and one by that of today.
class e131002055_TransportationVR : public PelzoSceneVR<e131002055_TransportationVR> {
public:
    Ref<NCommon> Common;

    void Reset() override;
    void OnEvent_3DPicking(Ref<Node> go) { logInfo("[OnEvent_3DPicking]" + go->name()); }

private:
    void wake() override;
    void onEnable() override;
    void onDisable() override;

    Ref<NTalkPhase> Phase0, Phase1_1;
    Ref<NTimelinePhase> Phase1_2, Phase1_3, Phase1_4, Phase1_5;
    Ref<NPhase2_1> Phase2_1;
    Ref<NTimelinePhase> Phase2_2, Phase2_3, Phase2_4, Phase2_5, Phase2_6, Phase2_7, Phase2_8;
    float _prevShadowDistance = 0;

    VQ_EXPOSE(e131002055_TransportationVR, Common, Phase0, Phase1_1, Phase1_2, Phase1_3, Phase1_4, Phase1_5, Phase2_1,
              Phase2_2, Phase2_3, Phase2_4, Phase2_5, Phase2_6, Phase2_7, Phase2_8, OnEvent_3DPicking)
};

}  // namespace vq::app::e131002055
