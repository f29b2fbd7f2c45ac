#pragma once

#include "frameworks/image_target/touch.h"

namespace vq::app::e141001004 {

using namespace image_target;

class UIManager_e141001004;
class PersimmonManager_e141001004;

/// Which plant plays, and the comparison that replaces the plants in compare mode.
class PlayManager_e141001004 : public PlayManager {
public:
    List<Ref<Node>> plantObjs;  ///< by marker index
    Ref<Node> compareObj, resumeButton, pauseButton;
    Ref<UIManager_e141001004> uiMgr;
    bool isAnyPlaying = false;
    bool isObserveMode = true;

    void SetPmIndex(int idx);
    void ShowPlant(bool on);
    void SetObserveMode(bool observeMode);
    void ShowPauseAndResumeButton(bool showPause, bool showResume);
    void AniPlayComplete();
    void OnClickAniPauseButton();
    void OnClickAniResumeButton();

private:
    void wake() override;
    /// Stops or resumes the shown plant, or the comparison in compare mode.
    void pauseShown(bool paused);

    VQ_EXPOSE(PlayManager_e141001004, plantObjs, compareObj, resumeButton, pauseButton, OnClickAniPauseButton,
              OnClickAniResumeButton)
};

/// The guide, info pictures and mode buttons; marker-free mode shows the marker at `markerIndex`.
class UIManager_e141001004 : public ButtonManager {
public:
    Ref<Node> infoImg, info2Img, infoDetail, infoDetatilBtn, guideButton, guideImg, guideObj, progress, touchGuide;
    List<Ref<Node>> eventButtons;  ///< observe, compare
    List<Shared<Texture>> guideButtonSprites, eventButtonSprites, infoDetailButtonSprites;
    List<Shared<Texture>> infoTextures, info2Textures, infoDetailTextures;
    bool isObserveMode = false, isGuideOpenFlag = true, isInfoDetailOpenFlag = false;

    void OnClickObserveButton();
    void OnClickCompareButton();
    void OnClickGuideButton();
    void OnClickInfoDetailButton();
    void OnClickHelpButton(bool flag) { marker_kit::setActiveIfSet(touchGuide, flag); }
    void OnClickExitButton() { OnClickBackButton(); }
    void SetInfoImage(int idx);
    void SetInfo2Image(int idx);
    void ShowlInfo(int type);
    void MarkerTrackingMode(bool findMarker);
    void ShowGuide();
    /// After a plant: the markerless button alone, and the next marker to show.
    void MarkerlessModeOn();
    void NextMarkerOn();
    void SetEventButtonSprite(bool observeOn, bool compareOn);
    /// The hint on the guide picture, until marker-free mode shows a plant.
    Routine MarkerlessAlarm();

private:
    void start() override;
    PlayManager_e141001004& play() const { return static_cast<PlayManager_e141001004&>(*playMgr); }
    void closeInfoDetail();

    VQ_EXPOSE(UIManager_e141001004, infoImg, info2Img, infoDetail, infoDetatilBtn, guideButton, guideImg, guideObj,
              progress, touchGuide, eventButtons, guideButtonSprites, eventButtonSprites, infoDetailButtonSprites,
              infoTextures, info2Textures, infoDetailTextures, OnClickObserveButton, OnClickCompareButton,
              OnClickGuideButton, OnClickInfoDetailButton, OnClickHelpButton, OnClickExitButton)
};

/// A plant's growth clip with its timer, its effect times and its own pause; shared by the plants and the
/// comparison.
class PlantPlayback : public ModelFollower {
public:
    Ref<Node> timer;
    Ref<PlayManager_e141001004> playMgr;
    Ref<ClipPlayer> ani, timerAni;
    String aniName, timerAniName;
    Ref<AudioSource> audio;
    Ref<PersimmonManager_e141001004> persimMgr;
    List<Ref<ClipPlayer>> riceAni_G_0, riceAni_0_Y;
    float effectTimeCnt = 0;
    bool isAniPlaying = false;

    void AniStop() { setSpeed(0); }
    void AniResume() { setSpeed(1); }

protected:
    void wake() override;
    void setSpeed(float speed);
    /// Toggles `effect` at each time of `times` not yet passed.
    void toggleAt(const List<float>& times, List<bool>& cleared, Ref<Node> effect) const;
    /// The start of a play: timer on, the play manager playing, the counter at zero, resumed.
    void beginPlay();
    bool pairs = false;  ///< the rice's controller pairs and the persimmon take part

    VQ_EXPOSE(PlantPlayback, timer, riceAni_G_0, riceAni_0_Y, AniStop, AniResume)
};

/// One plant on its marker; it flies before the camera while the marker is lost.
class PlantManager_e141001004 : public PlantPlayback {
public:
    int index = 0;  ///< 0: rice with its controller pairs, 2: persimmon
    Vec3 centerPos;
    Ref<Node> effectObj;
    List<float> effectTime;
    List<bool> effectTimeClear;

    void EffectControl();

private:
    void wake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    Vec3 backTarget() const override { return trackerNode().position(); }
    void turnForBack() override { node().setLocalRotation(trackerNode().rotation()); }
    Node& trackerNode() const { return trackerScript->node(); }

    VQ_EXPOSE(PlantManager_e141001004, index, centerPos, effectObj, effectTime, EffectControl)
};

/// The comparison of two plants, with effects on a left and a right side.
class CompareManager_e141001004 : public PlantPlayback {
public:
    Ref<Node> effectObj_L, effectObj_R;
    List<float> effectTime_L, effectTime_R;
    List<bool> effectTimeClear_L, effectTimeClear_R;

    void EffectControl();

private:
    void wake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    VQ_EXPOSE(CompareManager_e141001004, effectObj_L, effectObj_R, effectTime_L, effectTime_R, EffectControl)
};

/// The persimmon's leaves that change colour at set times, its flower and its snow.
class PersimmonManager_e141001004 : public Component {
public:
    Shared<Material> leavesMat;
    List<Shared<Texture>> leavesTextures;
    Ref<Node> persimFlower;
    Ref<Particles> persimSnowParticle;
    float leafChangeTime = 0, leafChangeTime2 = 0, leafChangeTime3 = 0;
    List<bool> isLeafChanged = List<bool>::filled(3);
    float timer = 0;
    bool isPlaying = false;

    void AniStop() { setSpeed(0); }
    void AniResume() { setSpeed(1); }

private:
    void start() override;
    void onEnable() override;
    void onDisable() override { marker_kit::setActiveIfSet(persimFlower, false); }
    void update() override;
    void setSpeed(float speed);

    VQ_EXPOSE(PersimmonManager_e141001004, leavesMat, leavesTextures, persimFlower, persimSnowParticle, leafChangeTime,
              leafChangeTime2, leafChangeTime3, AniStop, AniResume)
};

/// A plant's page: it shows its plant unless another one plays.
class BrannokTrackableEventHandler_e141001004 : public PageHandler {
    void found() override;

    VQ_EXPOSE(BrannokTrackableEventHandler_e141001004)
};

/// Places overlays in the view of "TimerCamera".
class Global_e141001004 : public Component, public ScreenHelpers<Global_e141001004> {
public:
    static Ref<Camera> camera();

    VQ_EXPOSE(Global_e141001004)
};

}  // namespace vq::app::e141001004
