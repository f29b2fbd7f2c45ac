/*
 * Declares a lesson that runs as a chain of phases, with a scene class that refers to them and
 * forwards button and slider callbacks. On entry a phase's Activate sets up the screen,
 * UpdateAsync runs narration, taps and timelines, and Deactivate clears away. Models used by more
 * than one phase are reached through Common(). Pupation, the comparison and the emergence hide
 * their nodes before awaiting the base Activate, because the screen draws a frame as it comes.
 */
#pragma once

#include "frameworks/cabbage_white/observation.h"

namespace vq::app::e131001031 {

using namespace phase_scene;

class e131001031_CabbageButterflyPupa;
using Lesson = e131001031_CabbageButterflyPupa;

// The numbers matter: PhaseIndex() turns 0, 1, 2, 3, 4 into buttons 0, 1, 1, 2, 2, and
// ChangePhase(3) below means Phase2. A phase added in the middle shifts both.
enum class eSubscene { Phase0, Phase1, Phase1_1, Phase2, Phase2_1, Max };

class NCommon : public PelzoSceneAR<Lesson>::NCommonBase {
public:
    Ref<Node> Larva, Pupa, Background;
    Ref<Node> Butterfly;
    List<Ref<Node>> PupaButterflies;
    Ref<Animator> LavaAnimator, PupaAnimator, ButterflyAnimator;

    VQ_EXPOSE(NCommon, Larva, Pupa, Background, Butterfly, PupaButterflies, LavaAnimator, PupaAnimator,
              ButterflyAnimator)
};

class NPhase : public SubscenePhase<PelzoSceneAR<Lesson>::NPhaseBase, eSubscene> {
public:
    /// Two phases share each button.
    int PhaseIndex() const override { return (static_cast<int>(SubsceneType) + 1) / 2; }
    Task<> Activate() override;
};

/// Waits for the marker.
class NPhase0 : public NPhase {
public:
    Ref<Node> MarkerDetectDescription;

    Task<> Activate() override;

    VQ_EXPOSE(NPhase0, MarkerDetectDescription)
};

/// Pupation. The first visit waits for a tap; later ones play `playableDirector2` at once.
class NPhase1 : public NPhase {
public:
    List<Ref<Highlight>> highlighters;
    Ref<Director> playableDirector, playableDirector2;
    Ref<Node> KaleandLava, Kale, Discription, ButtonChange, PopUp, ButtonDiscription, Opening, Opening1;
    bool _Opening = false;  ///< the phase has run before
    bool _zoomin = false;   ///< the model was tapped in this visit

    // Makes the stop of either timeline show ButtonChange and ButtonDiscription. Deactivate stops
    // them too, so Activate has to hide both nodes again.
    void Initialize(Ref<PhasedScene> scene) override;
    Task<> Activate() override;
    // The first visit sets _Opening before it waits for the tap, so leaving without a tap still
    // makes the next visit play the second timeline.
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;

    // Does nothing while PopUp is open, so a repeated press does not restart the narration.
    void ChangePupa();
    void CloseDescription() { hide(PopUp); }
    void SetAnimationTime(float seconds) { playFrom(playableDirector, seconds); }

    VQ_EXPOSE(NPhase1, highlighters, playableDirector, playableDirector2, KaleandLava, Kale, Discription, ButtonChange,
              PopUp, ButtonDiscription, Opening, Opening1)
};

/// Larva and pupa, one at a time or side by side.
class NPhase1_1 : public NPhase {
public:
    Ref<Node> Popup, ButtonNext;
    List<Ref<Node>> SubRoots;

    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;

    // From 0 up, picks an entry of SubRoots and also hides the background; Activate starts with
    // entry 0.
    void OnClick_Menu(int menu);
    /// Below 0: both models in place of a sub-view.
    void SetActiveSubRoot(int index);

    VQ_EXPOSE(NPhase1_1, Popup, ButtonNext, SubRoots)
};

/// Days pass, and the butterfly emerges.
class NPhase2 : public NPhase {
public:
    Ref<Director> playableDirector;
    Ref<Node> Timeflow, Timedescription, lookdetail, Kale, Pupa, button_discription, Clock, Popup, Description,
        ButtonChange;

    Task<> Activate() override;
    Task<> UpdateAsync() override;
    // Shows ButtonChange once the timeline is past 44 seconds, before its end. A seek to 45 brings
    // it up at the next update; a seek back to 20 does not hide it here.
    void Update() override;
    Task<> Deactivate() override;

    void SetAnimationTime(float seconds) { playFrom(playableDirector, seconds); }

    VQ_EXPOSE(NPhase2, playableDirector, Timeflow, Timedescription, lookdetail, Kale, Pupa, button_discription, Clock,
              Popup, Description, ButtonChange)
};

class NPhase2_1 : public cabbage_white::MoviePhase<NPhase> {
public:
    Task<> Activate() override;
    Task<> UpdateAsync() override;

    VQ_EXPOSE(NPhase2_1, WindowMovie, ButtonEnd, Movies)
};

/// The cabbage white from grown larva to butterfly: pupation, a comparison, the emergence, a movie.
class e131001031_CabbageButterflyPupa : public PelzoSceneAR<e131001031_CabbageButterflyPupa> {
public:
    Ref<NCommon> Common;
    Ref<NPhase0> Phase0;
    Ref<NPhase1> Phase1;
    Ref<NPhase1_1> Phase1_1;
    Ref<NPhase2> Phase2;
    Ref<NPhase2_1> Phase2_1;

    void OnClickPhase1_Change() { Phase1->ChangePupa(); }
    void OnClickPhase1_ClosePopup() { Phase1->CloseDescription(); }
    void OnClickPhase1_Menu(int menu) { Phase1_1->OnClick_Menu(menu); }
    void OnClickPhase1_Next() { NextPhase(); }
    void OnClickPhase1_NextPhase() { ChangePhase(3); }
    void OnSlidePhase_Time(float seconds) { Phase1->SetAnimationTime(seconds); }
    void OnSlidePhase2_Time(float seconds) { Phase2->SetAnimationTime(seconds); }

private:
    void wake() override;
    void onEnable() override;

    VQ_EXPOSE(e131001031_CabbageButterflyPupa, Common, Phase0, Phase1, Phase1_1, Phase2, Phase2_1, OnClickPhase1_Change,
              OnClickPhase1_ClosePopup, OnClickPhase1_Menu, OnClickPhase1_Next, OnClickPhase1_NextPhase,
              OnSlidePhase_Time, OnSlidePhase2_Time)
};

}  // namespace vq::app::e131001031
