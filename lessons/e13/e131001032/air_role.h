/*
 * Declares an AR lesson of five phases, from finding the marker through sailing to three quizzes.
 * The scene class at the bottom owns the phases and receives the button clicks, which it hands on
 * to the phase they are meant for. The quizzes share one base: a phase compares the chosen number
 * with its own answer, the base takes the verdict, and the timeline waits until the pupil asks for
 * it.
 */
#pragma once

#include "frameworks/phase_scene/lesson_steps.h"
#include "frameworks/phase_scene/player_controller.h"

namespace vq::app::e131001032 {

using namespace phase_scene;

// Declared ahead because the classes below name `PelzoSceneAR<Lesson>` in their bases. That
// template is therefore instantiated while the lesson is still incomplete, so its class body must
// not need the lesson's size or members.
class e131001032_AirRole;
using Lesson = e131001032_AirRole;

// `Max` comes after the last phase, so its value, 5, equals the number of phases. A new phase
// belongs before it.
enum class eSubscene { Phase0, Phase1, Phase2, Phase3, Phase4, Max };

class NCommon : public PelzoSceneAR<Lesson>::NCommonBase {
public:
    Ref<JMobileInputModelRotator> Rotator;

    void ControlType_None() { Rotator->ControlType = JMobileInputModelRotator::eControlType::None; }
    void ControlType_UserInput() { Rotator->ControlType = JMobileInputModelRotator::eControlType::UserInput; }

    VQ_EXPOSE(NCommon, Rotator)
};

using NPhase = SubscenePhase<PelzoSceneAR<Lesson>::NPhaseBase, eSubscene>;

/// Waits for the marker.
class NPhase0 : public NPhase {
public:
    Ref<Node> MarkerDetectDescription;

    Task<> Activate() override;
    Task<> UpdateAsync() override;

    VQ_EXPOSE(NPhase0, MarkerDetectDescription)
};

/// Sailing.
class NPhase1 : public NPhase {
public:
    Ref<PlayerController> playerController;
    Ref<Node> Joystick, ButtonWind, Description, button_next;

    void Initialize(Ref<PhasedScene> scene) override;
    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;

    void OnClick_Wind();

    VQ_EXPOSE(NPhase1, playerController, Joystick, ButtonWind, Description, button_next)
};

/// `Root` stays hidden until the right answer.
class NQuizPhase : public NPhase {
public:
    Ref<Director> PlayableDirector;
    Ref<Node> MenuRoot, QuizCorrentMessageBox, QuizWrongMessageBox, Description;
    bool _contentPlay = false;  ///< the pupil has asked for the timeline in this visit

    Task<> Deactivate() override;

    void PlayContent();

    VQ_EXPOSE(NQuizPhase, PlayableDirector, MenuRoot, QuizCorrentMessageBox, QuizWrongMessageBox, Description)

protected:
    /// What leads on once the timeline has played.
    virtual Ref<Node> onwardButton() const = 0;

    void showQuestion();
    /// Shows the question over a model at rest.
    Task<> startAfresh();
    // Takes only the verdict, so the right number stays with the phase that asked.
    void judge(bool isRight);
    // The right answer alone starts nothing: the test waits 20 seconds after it and still expects
    // the reward hidden, until `Btn_Play` is tapped.
    Task<> waitForPlayRequest();
    Task<> playTimeline();
};

class NPhase2 : public NQuizPhase {
public:
    Ref<Node> CheckButton0, CheckButton2, ButtonNext;

    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Ref<Node> onwardButton() const override { return ButtonNext; }

    void OnClick_Menu(int menu);

    VQ_EXPOSE(NPhase2, CheckButton0, CheckButton2, ButtonNext)
};

class NPhase3 : public NQuizPhase {
public:
    Ref<Node> ButtonNext;

    Task<> Activate() override { return startAfresh(); }
    Task<> UpdateAsync() override;
    Ref<Node> onwardButton() const override { return ButtonNext; }

    void OnClick_Menu(int menu);

    VQ_EXPOSE(NPhase3, ButtonNext)
};

class NPhase4 : public NQuizPhase {
public:
    Ref<Node> ButtonEnd;

    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Ref<Node> onwardButton() const override { return ButtonEnd; }

    // Choices are told apart by number: 2 passes true to `judge`, 1 passes false.
    void OnClick_Menu(int menu) { judge(menu == 2); }

    VQ_EXPOSE(NPhase4, ButtonEnd)
};

/// What air does: the pupil sails a boat with the wind, then answers three quizzes, each rewarded with a timeline.
class e131001032_AirRole : public PelzoSceneAR<e131001032_AirRole> {
public:
    Ref<NCommon> Common;
    Ref<NPhase0> Phase0;
    Ref<NPhase1> Phase1;
    Ref<NPhase2> Phase2;
    Ref<NPhase3> Phase3;
    Ref<NPhase4> Phase4;

    void OnClickPhase1_Wind() { Phase1->OnClick_Wind(); }
    void OnClickPhase2_Menu(int menu) { Phase2->OnClick_Menu(menu); }
    void OnClickPhase3_Menu(int menu) { Phase3->OnClick_Menu(menu); }
    void OnClickPhase4_Menu(int menu) { Phase4->OnClick_Menu(menu); }
    // Names no phase, unlike the handlers above. `PlayContent` is a member of the quiz base, so
    // the same call fits phases 2 to 4.
    void OnClick_PlayContent();

private:
    void wake() override;
    void onEnable() override;

    VQ_EXPOSE(e131001032_AirRole, Common, Phase0, Phase1, Phase2, Phase3, Phase4, OnClickPhase1_Wind,
              OnClickPhase2_Menu, OnClickPhase3_Menu, OnClickPhase4_Menu, OnClick_PlayContent)
};

}  // namespace vq::app::e131001032
