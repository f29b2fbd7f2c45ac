#pragma once

#include "common/ar/cam_zoom_rotation.h"
#include "common/flow/bases.h"

/// Safe driving on a marker: fasten the belt, start the engine, and drive through five situations with the pedals,
/// while the road moves under the car and distances to its check points decide each pass or fail.
namespace vq::app::e152001008 {

class Playmanager : public ContentPlay {
public:
    Ref<Node> UI_Canvas;
    List<Ref<Node>> Ground;  ///< 0 introduction, 1 to 5 the situations, 6 the finish
    Ref<Node> PlayerCar, AnotherCar;
    Ref<Animator> Kid;
    Ref<Node> Niddle, SetBeltBtn;
    Ref<CanvasGroup> SetBelt1;
    Ref<Node> ActivateBtn, speedAct;
    List<Ref<Node>> TrafficLightRYG;  ///< red, yellow, green
    List<Ref<Node>> EmergencyPoint;   ///< 0 and 6 slow start, 1 stop line, 2 car ahead, 3 kid zone, 4 speed bump
    List<String> sNartext;            ///< subtitles, by narration
    Ref<Text> Textarea;
    Ref<Node> TextBox;
    List<Shared<AudioClip>> NarClip, EffsoundClip;
    Ref<AudioSource> NarSource, EffSource;
    List<Shared<Texture>> WarningImg;   ///< by step, 0 to 5
    List<Ref<Node>> WarningPopUpImage;  ///< traffic light, kid zone, speed bump
    Ref<Image> IMG;                     ///< the warning picture, with a canvas group
    Ref<CanvasGroup> FadePanel;
    List<Ref<Node>> PlayingButton, ScoreStar;  ///< by step, 0 to 5
    List<Ref<Node>> FinalScoreStar;            ///< by score, 0 to 6
    Ref<Node> FinalScore, NextButton, ReplayButton;
    List<String> ScoreText;  ///< for 0 to 2, 3 to 4 and 5 to 6 points
    Ref<Text> Scoretext;
    Ref<Scrollbar> SequenceScroll;
    List<Ref<Node>> gSequencebutton;
    Ref<Node> ActiveUI, RePlayUI, SpeedmeterUI;
    float Speed = 0;
    int Score = 0;
    int SequenceIndex = 0;
    bool SeatBeltcheck = false, _FinishOnetime = false, SafeDistancestart = false, boolAccel = false, Onetime = false,
         ScoreOneTime = false;

    void Play() override;
    /// Puts the drive back to its start and takes its panels and narration off the screen, while the marker is sought.
    void Stop() override;
    void seatBelt();
    void Activate();
    void NextBtn();
    void RePlaybtn();
    void ResetBtn();
    void SeatbeltBtn() { jumpTo(0); }
    void SlowlyStartBtn() { jumpTo(1); }
    void TrafficLightBtn() { jumpTo(2); }
    void SafeDistanceBtn() { jumpTo(3); }
    void KidzoneBtn() { jumpTo(4); }
    void SpeedBumpBtn() { jumpTo(5); }
    void kidreset() {}
    void clickAccel();
    void ClickBrake();
    void outAccel() {}
    void outBrake() {}
    void GroundMove() { slot = run(CoGroundMove()); }
    /// Whether the belt has earned its point since the lesson started or was reset.
    bool beltScored() const { return beltScored_; }

private:
    static constexpr Vec3 carRest{0.68f, 0, 0}, carAheadStart{-0.7f, 0, -9}, kidRest{-7, 0.2f, -3};

    void update() override;
    void jumpTo(int step);
    void needle();
    void setProgress(float value) { SequenceScroll->setValue(value); }
    void setWarning(int step) { IMG->setSprite(WarningImg[step]); }
    void outcomeEnd();
    Ref<CanvasGroup> warningGroup() const { return IMG->node().get<CanvasGroup>(); }

    Routine CoStart();
    Routine CoSeatbelt();
    Routine CoSlowAccel();
    Routine CoTrafficLight();
    Routine CoSafeDistance();
    Routine CoKidZone();
    Routine CoSpeedBump();
    /// The entry of situation `step`, 1 to 5.
    Routine situation(int step);
    Routine CoNextBtn();
    Routine CoRePlayBtn();
    /// Everything back to before the introduction: every routine stopped, nothing started.
    void CoResetBtn();
    Routine CoFinish();
    Routine CoFinalScore();
    Routine CoNarText(Shared<AudioClip> clip, String text);
    Routine CoNar(Shared<AudioClip> clip);
    Routine CoFinishNar(Shared<AudioClip> clip);
    Routine CoEffsound(Shared<AudioClip> clip);
    Routine FadeOut();
    Routine Fadein();
    Routine CoScoreText(String text);
    Routine CoGroundMove();
    Routine CodistanceCheck();
    /// The situation's point, once until the next button; then its star.
    Routine earnPoint(int star);
    Routine CoCarFly();
    Routine CocarRotate();
    Routine subtitled(int slot) { return CoNarText(NarClip[slot], sNartext[slot]); }

    RoutineHandle slot;  ///< the routine started last by a handler or the drive
    bool beltScored_ = false;

    VQ_EXPOSE(Playmanager, UI_Canvas, Ground, PlayerCar, AnotherCar, Kid, Niddle, SetBeltBtn, SetBelt1, ActivateBtn,
              speedAct, TrafficLightRYG, EmergencyPoint, sNartext, Textarea, TextBox, NarClip, EffsoundClip, NarSource,
              EffSource, WarningImg, WarningPopUpImage, IMG, FadePanel, PlayingButton, ScoreStar, FinalScoreStar,
              FinalScore, NextButton, ReplayButton, ScoreText, Scoretext, SequenceScroll, gSequencebutton, ActiveUI,
              RePlayUI, SpeedmeterUI, seatBelt, Activate, NextBtn, RePlaybtn, ResetBtn, SeatbeltBtn, SlowlyStartBtn,
              TrafficLightBtn, SafeDistanceBtn, KidzoneBtn, SpeedBumpBtn, kidreset, clickAccel, ClickBrake, outAccel,
              outBrake, GroundMove)
};

/// Starts the lesson when the orbit camera opens its marker's content; anything else leaves it running.
class MarkerTrackingManager : public Component {
public:
    Ref<ArCamZoomRotation> arCam;
    Ref<ImageTarget> MarkerTrackableBehaviour;
    Ref<ContentPlay> contentPlay;

    void TargetContentShow(Ref<ImageTarget> target);

private:
    void wake() override { arCam->imageTargetEvent.add({this, &MarkerTrackingManager::TargetContentShow}); }
    void onDestroy() override {
        if (arCam) arCam->imageTargetEvent.remove({this, &MarkerTrackingManager::TargetContentShow});
    }

    VQ_EXPOSE(MarkerTrackingManager, arCam, MarkerTrackableBehaviour, contentPlay, TargetContentShow)
};

/// A press on its collider raises `ClickBtn`.
class ButtonEvent : public Component, public MouseHandler {
public:
    Event<> ClickBtn;

private:
    void onMouseDown() override {
        ClickBtn();
        logInfo("눌린상태입니더");
    }
    void onMouseUp() override {
        cancelCalls("ClickBtn");
        logInfo("뗀 상태입니더");
    }

    VQ_EXPOSE(ButtonEvent, ClickBtn)
};

/// Loads the lesson's scene again.
class SceneLoad : public Component {
public:
    void Click() { Scenes::load("e152001008"); }

private:
    VQ_EXPOSE(SceneLoad, Click)
};

}  // namespace vq::app::e152001008
