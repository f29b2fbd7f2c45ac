#pragma once

#include "common/ar/cam_zoom_rotation.h"
#include "common/flow/sequence.h"
#include "common/vr/narration_panel.h"

namespace vq::app::e152002009 {

/// The lesson's orbit camera; it behaves as the shared one.
class CustonArCamZoomRotation : public ArCamZoomRotation {
public:
    static Ref<CustonArCamZoomRotation> Instance() {
        return ArCamZoomRotation::Instance().as<CustonArCamZoomRotation>();
    }

private:
    VQ_EXPOSE(CustonArCamZoomRotation)
};

/// The lesson's marker object; it behaves as the shared one.
class CustomArMarkerObject : public ArMarkerObject {
    VQ_EXPOSE(CustomArMarkerObject)
};

/// The naval battle on its marker: a tour of three warships, step by step, or the battle itself, from the fleet's
/// approach through the crane-wing formation, the cannon fire and the charge to the burning enemy fleet. It opens at
/// its menu each time the marker content opens.
class MarkerStory01 : public Component {
public:
    List<Shared<AudioClip>> clip;
    List<String> narrationText;  ///< text i shows while clip i plays
    Ref<AudioSource> source;     ///< the one on the story's own object
    Ref<ContentUIPanel> UIPanel;
    Ref<AudioSource> btnSound, contentSound, eff01, eff02, attacesound;

    List<Ref<Node>> ShipObject;  ///< the three ships of the tour
    Ref<CanvasGroup> ShipSelectCanvasGroup;
    Ref<Animator> ShipAniCtr;  ///< "Stop", "Take 001" approach, "Take 002" formation, "Take 003" charge
    Ref<Node> HagigjinObject;
    Ref<CanvasGroup> AttactRushCanvasGroup;
    List<Ref<Node>> AttackHelpObject;  ///< the attack hint, the charge hint
    Ref<Node> FireAttackPanel;
    Ref<Button> RushButton;
    Ref<Node> HagigjinImage, FireAttParticle, FireAllParticle;
    List<Ref<Particles>> AddFireAttParticle;
    List<Ref<Node>> FireParticle;
    List<Ref<Node>> CharacterImageObject;  ///< formation, attack and charge, approach, ending
    List<Ref<Node>> IslandNameObj;
    Ref<CanvasGroup> Sequenceselect;
    Ref<Node> NarNextButton, NarBeforeButton, HakikjinBtn, NarSequence;
    List<Ref<Node>> SequenceCircle;
    int ConIndex = 0;  ///< the ship whose tour runs, 1 to 3; 0 before any
    int NarIndex = 0;  ///< its step

    void ContentReset();
    void ContentStop();
    void Ship();
    void Battle();
    void OnClickContent_01() { startSequence(ContentPlay_01()); }
    void OnClickContent_02() { startSequence(ContentPlay_02()); }
    void OnClickContent_03() { startSequence(ContentPlay_03()); }
    void OnClickContent_04() { startSequence(ContentPlay_04()); }
    void OnClickhakIkJin() { startSequence(CoHakIkjin()); }
    void OnClickAttackBtn();
    void OnClickRushBtn();
    void OnClickContentEndBtn() { startSequence(Content_End()); }
    void NarNextBtn() { step(1); }
    void NarBeforeBtn() { step(-1); }
    void OnClickHomeBtn();
    void OnClickCamHomePosition();
    void ShipSelectCanvasShow();
    void ShipSelectCanvasHIde();
    void AttackRushCanvasShow();
    void AttackRushCanvasHIde();
    void ShipObjectShow(int num) { showOnly(ShipObject, num); }
    void ShipObjectHIde() { showOnly(ShipObject, -1); }
    void CharacterImageShow(int num) { showOnly(CharacterImageObject, num); }
    void CharacterImageHide() { showOnly(CharacterImageObject, -1); }
    void BtnSoundPlay() { btnSound->play(); }
    void ContentShowSoundPlay() { contentSound->play(); }
    void EffectSound_01_Play() { eff01->play(); }
    void EffectSound_01_Stop() { eff01->stop(); }
    void EffectSound_02_Play() { eff02->play(); }
    void EffectSound_02_Stop() { eff02->stop(); }

    /// Puts the clip on the narration source, shows its text and waits while it plays. The text stays.
    Routine AudioPlay(Shared<AudioClip> playClip, String playText);
    /// Clip n with text n.
    Routine narrate(int n);

private:
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    void startSequence(Routine sequence) { CurrentSequence.start(*this, std::move(sequence)); }
    void step(int by);
    void lightDot(int dot);
    void moveCamera(int placement);
    Routine menuFadesOut();
    Wait untilFormation(float normalizedTime);

    Routine ContentPlay_01();
    Routine ContentPlay_02();
    Routine ContentPlay_03();
    Routine ContentPlay_04();
    Routine CoHakIkjin();
    Routine Content_Attack();
    Routine Content_Rush();
    Routine Content_End();

    SequenceSlot CurrentSequence;

    VQ_EXPOSE(MarkerStory01, clip, narrationText, source, UIPanel, btnSound, contentSound, eff01, eff02, attacesound,
              ShipObject, ShipSelectCanvasGroup, ShipAniCtr, HagigjinObject, AttactRushCanvasGroup, AttackHelpObject,
              FireAttackPanel, RushButton, HagigjinImage, FireAttParticle, FireAllParticle, AddFireAttParticle,
              FireParticle, CharacterImageObject, IslandNameObj, Sequenceselect, NarNextButton, NarBeforeButton,
              HakikjinBtn, NarSequence, SequenceCircle, ConIndex, NarIndex, ContentReset, ContentStop, Ship, Battle,
              OnClickContent_01, OnClickContent_02, OnClickContent_03, OnClickContent_04, OnClickhakIkJin,
              OnClickAttackBtn, OnClickRushBtn, OnClickContentEndBtn, NarNextBtn, NarBeforeBtn, OnClickHomeBtn,
              OnClickCamHomePosition, ShipSelectCanvasShow, ShipSelectCanvasHIde, AttackRushCanvasShow,
              AttackRushCanvasHIde, ShipObjectShow, ShipObjectHIde, CharacterImageShow, CharacterImageHide,
              BtnSoundPlay, ContentShowSoundPlay, EffectSound_01_Play, EffectSound_01_Stop, EffectSound_02_Play,
              EffectSound_02_Stop)
};

/// Plays its frames once on an image each time it is shown, one `aniSpeed` apart, and stops on the last.
class CraneAnimation : public Component {
public:
    List<Shared<Texture>> imageArray;
    Ref<Image> imageobj;
    int index = 0;
    float aniSpeed = 0.1f;  ///< seconds a frame
    bool OneTime = true;    ///< while the run may go on

private:
    void onEnable() override { run(play()); }
    Routine play();

    VQ_EXPOSE(CraneAnimation, imageArray, imageobj, index, aniSpeed, OneTime)
};

/// Loops its frames on an image while it is shown, 0.15 s a frame.
class SpriteAnimation : public Component {
public:
    Ref<Image> AniImage;
    List<Shared<Texture>> imageArray;
    int aniIndex = 0;

private:
    void onEnable() override;
    void onDisable() override { CurrentSequence.stop(); }
    Routine loop();

    SequenceSlot CurrentSequence;

    VQ_EXPOSE(SpriteAnimation, AniImage, imageArray, aniIndex)
};

/// Shows the sea only while the marker is in view.
class SeaOnOff : public Component {
public:
    Ref<ImageTarget> targetBehaviour;
    Ref<Node> SeaObject;

    void OnTrackableStateChanged();

private:
    void start() override;
    void onDestroy() override;
    void statusChanged(TrackingStatus, TrackingStatus) { OnTrackableStateChanged(); }

    VQ_EXPOSE(SeaOnOff, targetBehaviour, SeaObject, OnTrackableStateChanged)
};

/// A hint that fades out and in, over and over, and never takes a touch.
class BlinkButton : public Component {
public:
    float blinkSpeed = 1;  ///< alpha a second
    Ref<CanvasGroup> canvasGroup;
    bool Check = true;  ///< while the alpha goes down

private:
    void start() override;
    void update() override;

    VQ_EXPOSE(BlinkButton, blinkSpeed, canvasGroup, Check)
};

/// Keeps a label facing the orbit camera, turned `RotateValue` degrees about its own up axis.
class UilookAtCam : public Component {
public:
    int RotateValue = 0;

private:
    void start() override { UiImage = &node(); }
    void update() override;

    Ref<Node> UiImage;

    VQ_EXPOSE(UilookAtCam, RotateValue)
};

}  // namespace vq::app::e152002009
