/*
 * Drives the plant walk from named calls: the main animator is frozen by setting its speed to 0
 * and let go by setting it back to 1, and between the two a part can be outlined and a button
 * offered. Two smaller components serve the same lesson, one switching an info panel and its
 * objects, the other playing sounds and firing the kit's event runners. They hold no references to
 * each other, and the walk keeps its own panel animators and audio sources. The exposed names are
 * the link to whatever raises these calls.
 */
#pragma once

#include "frameworks/marker_kit/events/runners.h"
#include "frameworks/marker_kit/motion/tilt_rotator.h"

namespace vq::app::m220001029 {

using marker_kit::C_Event_Runner_k;
using marker_kit::Nodes;
using Clips = List<Shared<AudioClip>>;

/// The tilt rotator of the tube step, on the kit's steady rule.
class CameraRotate_m220001029 : public marker_kit::TiltRotator {
public:
    // The rule belongs to the base class, so it has to be assigned in the body; a member
    // initialiser list cannot name an inherited field.
    CameraRotate_m220001029() { rule = Rule::Steady; }

private:
    VQ_EXPOSE(CameraRotate_m220001029)
};

/// The walk through the plant: the main animation stops at its step points, where a part is outlined and offers a
/// button; its tap lets the walk go on.
class GuardCellAni_m220001029 : public Component {
public:
    Ref<Animator> Ani, CellAni, MainGuardCellAni;
    Ref<Animator> GuardCellUIAni, StomaUIAni, OtherUIAni;
    Nodes GuidePopups;
    Clips NarrationClips, AmbientClips, EffectClips;
    Ref<AudioSource> NarrationSound, AmbientSound, EffectSound;
    Ref<CameraRotate_m220001029> CameraRotate;
    Ref<Node> TiltRotateTarget, TiltUI3D, TiltUIHMD;
    Ref<Node> CellGroup_0, CellGroup_1;
    Ref<Node> FirstPopup, StartPopup, UI1Group;
    Ref<Node> RootAniObject, RootButtonObject;
    Ref<Node> RootButton, LeafButton, TrachealTubeButton, SieveTubeButton, Goto4Button, StomaButton, GuardCellButton,
        GoInsideLeafButton;
    Ref<Outline> RootLine, LeafLine, TrachealTubeLine, SieveTubeLine, StomaLine, GuardCellLine_L, GuardCellLine_R;
    // The one public field left out of the VQ_EXPOSE list below.
    bool is_first = true;

    // Puts out the root and leaf outlines only; the other outlines are not touched here.
    void StartContent() {
        RootLine->setEnabled(false);
        LeafLine->setEnabled(false);
    }
    void ShowStartPopup() {
        StartPopup->show();
        FirstPopup->show();
    }
    void ShowUI1() { UI1Group->show(); }
    void ShowGuide(int index);
    void PlayNarration(int index) { play(NarrationSound, NarrationClips, index); }
    void PlayAmbient(int index) { play(AmbientSound, AmbientClips, index); }
    void PlayEffectSound(int index) { play(EffectSound, EffectClips, index); }

    void Pause1_01();
    void ClickRootButton();
    void Pause1_03();
    void ClickLeafButton();
    void Pause2_01();
    void ClickTrachealTubeButton();
    void ClickSieveTubeButton();
    void Pause3_03();
    void ShowLoopCell();
    void ClickGoto4Button();
    void ShowGuardCellButton();
    void ClickGuardCellButton();
    void ClickGStomaButton();
    void ClickGoInsideLeafButton();
    void Skip() { Ani->playAt("#1-#2", 1); }
    // Clear can also be called alone, which skips the idle trigger raised here.
    void Reset() {
        Clear();
        Ani->setTrigger("idle");
    }
    void Clear();
    void SetTiltModeOn();
    void SetTiltModeOff();
    // The conditional yields the rotator's own flag, not a copy, so the assignment lands on it:
    // true sets right, false sets left. The flag stays set until RotateButtonOverExit is called
    // with the same argument.
    void RotateButtonOver(bool toRight) { (toRight ? CameraRotate->right : CameraRotate->left) = true; }
    void RotateButtonOverExit(bool toRight) { (toRight ? CameraRotate->right : CameraRotate->left) = false; }

private:
    static void play(Ref<AudioSource> source, const Clips& clips, int index);
    // Speed 0 holds the animation at its current pose, so resume continues from that point instead
    // of starting over.
    void pause() { Ani->speed = 0; }
    void resume() { Ani->speed = 1; }
    // Shows the node before raising the trigger, the same order as UIShow followed by UIOn in the
    // panel component below.
    static void openPanel(Ref<Animator> panel) {
        panel->node().show();
        panel->setTrigger("On");
    }
    /// After a wait, outlines the part and offers its button.
    Routine offer(float seconds, List<Ref<Outline>> lines, Ref<Node> button);
    Routine coTubes();
    Routine coSieveTube();
    Routine coStoma();

    // Names must match the members above, so a rename has to be made here too. The private helpers
    // and routines are not listed.
    VQ_EXPOSE(GuardCellAni_m220001029, Ani, CellAni, MainGuardCellAni, GuardCellUIAni, StomaUIAni, OtherUIAni,
              GuidePopups, NarrationClips, AmbientClips, EffectClips, NarrationSound, AmbientSound, EffectSound,
              CameraRotate, TiltRotateTarget, TiltUI3D, TiltUIHMD, CellGroup_0, CellGroup_1, FirstPopup, StartPopup,
              UI1Group, RootAniObject, RootButtonObject, RootButton, LeafButton, TrachealTubeButton, SieveTubeButton,
              Goto4Button, StomaButton, GuardCellButton, GoInsideLeafButton, RootLine, LeafLine, TrachealTubeLine,
              SieveTubeLine, StomaLine, GuardCellLine_L, GuardCellLine_R, StartContent, ShowStartPopup, ShowUI1,
              ShowGuide, PlayNarration, PlayAmbient, PlayEffectSound, Pause1_01, ClickRootButton, Pause1_03,
              ClickLeafButton, Pause2_01, ClickTrachealTubeButton, ClickSieveTubeButton, Pause3_03, ShowLoopCell,
              ClickGoto4Button, ShowGuardCellButton, ClickGuardCellButton, ClickGStomaButton, ClickGoInsideLeafButton,
              Skip, Reset, Clear, SetTiltModeOn, SetTiltModeOff, RotateButtonOver, RotateButtonOverExit)
};

/// An info panel's animation, with the objects it shows.
class GuardCell_m220001029 : public Component {
public:
    Ref<Animator> UIAnimator;
    Nodes ActiveObjects;

    void UIShow() { UIAnimator->node().show(); }
    void UIOn() { UIAnimator->setTrigger("On"); }
    // Raises the trigger only; the node that UIShow made visible is not hidden here.
    void UIOff() { UIAnimator->setTrigger("Off"); }
    // Shows the listed objects one by one, and does nothing when the list is empty. No method of
    // this class hides them again.
    void ButtonShow() {
        for (Ref<Node> each : ActiveObjects) each->show();
    }

    VQ_EXPOSE(GuardCell_m220001029, UIAnimator, ActiveObjects, UIShow, UIOn, UIOff, ButtonShow)
};

/// Sounds and captions of the leaf-cell part, raised by the main animation.
class LeafCell_m220001029 : public Component {
public:
    Ref<AudioSource> NarrationSound, EffectSound, AmbientSound;
    Shared<AudioClip> Effect_1_01, Ambient_1_01, Ambient_2_01, Narration_4;
    Ref<C_Event_Runner_k> ShowButton01_1_01, ShowButton01_2_01, ShowButton01_3_01, ShowButton01_4_01;

    // The two clips go to separate sources, so starting one does not cut the other.
    void Start_1_01() {
        PlayAmbient(Ambient_1_01);
        PlayEffect(Effect_1_01);
    }
    // Fires the runner's click from code, so its events run without a tap.
    void ClickShowButton01_1_01() { ShowButton01_1_01->OnClick(); }
    void Start_2_01() { PlayAmbient(Ambient_2_01); }
    void ShowIn02() { ShowButton01_2_01->OnClick(); }
    // Changes no sound, so the ambience set by Start_2_01 plays on until Finish03 stops it.
    void Start_3_01() {}
    void ShowIn03() { ShowButton01_3_01->OnClick(); }
    void Finish03() { AmbientSound->stop(); }
    void Start_4() { PlayNarration(Narration_4); }
    void ShowIn04() { ShowButton01_4_01->OnClick(); }
    // Brings back the first ambience after the silence that Finish03 left.
    void ShowIn04_01() { PlayAmbient(Ambient_1_01); }

    // A one-shot leaves the source's own clip alone and can overlap earlier one-shots, so quick
    // repeats sound together.
    void PlayEffect(Shared<AudioClip> clip) { EffectSound->playOneShot(clip); }
    void PlayNarration(Shared<AudioClip> clip) { NarrationSound->playOneShot(clip); }
    // Only one ambience sounds at a time: the old clip is stopped, then replaced, and the new one
    // starts from its beginning, even when the same clip is passed again.
    void PlayAmbient(Shared<AudioClip> clip) {
        AmbientSound->stop();
        AmbientSound->setClip(clip);
        AmbientSound->play();
    }

    VQ_EXPOSE(LeafCell_m220001029, NarrationSound, EffectSound, AmbientSound, Effect_1_01, Ambient_1_01, Ambient_2_01,
              Narration_4, ShowButton01_1_01, ShowButton01_2_01, ShowButton01_3_01, ShowButton01_4_01, Start_1_01,
              ClickShowButton01_1_01, Start_2_01, ShowIn02, Start_3_01, ShowIn03, Finish03, Start_4, ShowIn04,
              ShowIn04_01, PlayEffect, PlayNarration, PlayAmbient)
};

}  // namespace vq::app::m220001029
