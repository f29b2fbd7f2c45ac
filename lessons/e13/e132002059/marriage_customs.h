#pragma once

#include "frameworks/phase_scene/lesson_steps.h"

namespace vq::app::e132002059 {

using namespace phase_scene;

class e132002059;

enum class eSubscene { Phase0_MainMenu, Phase1, Phase2, Phase3, Phase4, Phase5, Phase6, Phase7, Phase8, Max };

/// The quizzes, in the order of a run.
class NCommon : public PelzoSceneVR<e132002059>::NCommonBase {
public:
    List<Ref<Node>> Quizs;
    bool bNextPhase = false;  ///< the pupil has asked to go on

    /// False, with a log line, when no panel is left.
    bool ActivateQuiz();
    /// After `StopTime` seconds, holds the timeline for the next quiz.
    Task<> WaitTheQuiz(Ref<Director> playableDirector, float StopTime);
    void ResetQuiz();
    void _index(int next) { index = next; }

private:
    int index = 0;

    VQ_EXPOSE(NCommon, Quizs, _index)
};

/// Leaves the camera and the narration alone, so that one scene runs into the next.
class NPhase : public SubscenePhase<PelzoSceneVR<e132002059>::NPhaseBase, eSubscene> {
public:
    int PhaseIndex() const override { return SubsceneType == eSubscene::Phase0_MainMenu ? 0 : 1; }
    Task<> Activate() override;
    Task<> Deactivate() override;
};

class NPhase0_MainMenu : public NPhase {
    Task<> Activate() override;
    Task<> Deactivate() override;

    VQ_EXPOSE(NPhase0_MainMenu)
};

/// Plays its timeline with the quizzes that fall in it, and leads on.
class NStoryPhase : public NPhase {
protected:
    virtual void finish();

private:
    Task<> UpdateAsync() override;

    Ref<Director> PlayableDirector;

    VQ_EXPOSE(NStoryPhase, PlayableDirector)
};

class NPhase1 : public NStoryPhase {
    Task<> Activate() override;
    Task<> Deactivate() override;

    Ref<Node> Images, Boy;
    List<Ref<Node>> BackImages;

    VQ_EXPOSE(NPhase1, Images, Boy, BackImages)
};

class NPhase8 : public NStoryPhase {
    void finish() override { Buttons->show(); }
    Task<> Deactivate() override;

    Ref<Node> Buttons;

    VQ_EXPOSE(NPhase8, Buttons)
};

/// Marriage customs then and now: a menu, and eight scenes with eight quizzes.
class e132002059 : public PelzoSceneVR<e132002059> {
public:
    Ref<NCommon> Common;

    void Reset() override;
    void OnClick_Sound(const String& name) { JSoundManager::Instance->PlayEffect(name); }
    void OnClick_NextPhase() { Common->bNextPhase = true; }
    void OnClick_ResetQuiz() { Common->ResetQuiz(); }

private:
    void wake() override;
    void onEnable() override;
    void onDisable() override;
    void OnEvent_3DPicking(Ref<Node> go) { logInfo("[OnEvent_3DPicking]" + go->name()); }

    Ref<NPhase0_MainMenu> Phase0;
    Ref<NStoryPhase> Phase1, Phase2, Phase3, Phase4, Phase5, Phase6, Phase7, Phase8;

    VQ_EXPOSE(e132002059, Common, Phase0, Phase1, Phase2, Phase3, Phase4, Phase5, Phase6, Phase7, Phase8, OnClick_Sound,
              OnClick_NextPhase, OnClick_ResetQuiz)
};

}  // namespace vq::app::e132002059
