#pragma once

#include "frameworks/image_target/touch.h"

namespace vq::app::e141002001 {

using namespace image_target;

class UIManager_e141002001;
class ClayMapManager_e141002001;

/// Which of the three maps is shown.
class PlayManager_e141002001 : public PlayManager {
public:
    List<Ref<Node>> contents = List<Ref<Node>>::filled(3);  ///< clay model, old map, modern map
    Ref<UIManager_e141002001> uiMgr;

    void SetPMIndex(int idx);
    int GetPMIndex() const { return pmIndex; }

private:
    void wake() override;

    VQ_EXPOSE(PlayManager_e141002001, contents)
};

/// The title, info and mode panels, the clay activity's buttons, the end button and marker-free mode.
class UIManager_e141002001 : public ButtonManager {
public:
    enum GUIDE_STATE { FIRST, CLAY, CLAY_STEP1, CLAY_STEP2, CLAY_STEP3, CLAY_STEP4, DAEDONG, MODERN };

    Ref<Node> observer_info, observer_titleButton, observer_title, clay_Obj, clay_destroyObj, progress, eventMode;
    Ref<Node> endButton, clayObserveBtn, clayEventBtn;
    List<Ref<Node>> eventButtons;  ///< the clay activity's ending buttons
    Ref<ClayMapManager_e141002001> clayMgr;
    List<Shared<Texture>> guideTextures, m_Sprites, m_Texture2Ds, markerlessExplain;
    bool isClayEventMode = false;

    void SetUI(int index);
    void SetGuidImage(int state);
    void ShowInfo(bool flag, int index);
    void SetEventButtons(bool eventMode);
    void ShowEndButton(bool onoff) { marker_kit::setActiveIfSet(endButton, onoff); }
    void SetClayEventEndingMode();
    void OnClickObserveButton();
    void OnClickEventButton();
    void OnClickEventReplayButton();
    void OnClickEventEndButton();
    void ClaySunShadowClick(bool isSun);
    void OnClickEndButton();
    void ShowTitle();
    void OnClickExitButton() { OnClickBackButton(); }
    /// The controls go, and the hint with them.
    void MarkerlessModeOff();
    Routine MarkerlessAlarm();
    Routine ShowInfoAuto();

private:
    PlayManager_e141002001& play() const { return static_cast<PlayManager_e141002001&>(*playMgr); }
    void titleSprite(int sprite) { showTexture(observer_titleButton, entryOf(m_Sprites, sprite)); }
    void showEnding(bool shown);
    /// Markerless mode off, and its button on with the blinking hint.
    void offerMarkerless();

    int narrations = 0;  ///< the old map's narrations started, the last of which goes on
    Routine ShowRetryImage();

    VQ_EXPOSE(UIManager_e141002001, observer_info, observer_titleButton, observer_title, clay_Obj, clay_destroyObj,
              progress, eventMode, endButton, clayObserveBtn, clayEventBtn, eventButtons, clayMgr, guideTextures,
              m_Sprites, m_Texture2Ds, markerlessExplain, OnClickObserveButton, OnClickEventButton,
              OnClickEventReplayButton, OnClickEventEndButton, ClaySunShadowClick, OnClickEndButton, ShowTitle,
              OnClickExitButton)
};

/// The clay relief map: it follows its page, and runs the clay activity before the camera.
class ClayMapManager_e141002001 : public ModelFollower {
public:
    Ref<Node> clayMapSelectObj, clay_step_1, clay_step_2;
    Ref<Particles> touchParticle;
    Shared<Material> clayMapDefaultMat;
    List<Shared<Material>> m_Materials1, m_Materials2, clayMapMat, clayMapSunMat;
    Ref<PlayManager_e141002001> playMgr;
    Ref<UIManager_e141002001> uiMgr;
    Ref<Node> contentObj;
    Vec3 viewportDefault, viewportDefaultRot;
    bool isEvent = false, isPlaying = false;
    List<bool> eventClear = List<bool>::filled(4);
    int clayTouchCnt = 0, clayMapSelectNum = -1;
    Ref<AudioSource> clayTouchSound;

    void SetEventMode(bool eventMode);
    bool GetEventMode() const { return isEvent; }
    bool GetEventClearState(int num) const { return num < 4 && eventClear[num]; }
    void OffClayMap();
    void ShowClayMapSun() { run("PlayClayEvent", PlayClayEvent(3, 0)); }
    Routine ShowClayStep(int index);
    Routine PlayClayEvent(int playidx, float time);
    void PlayTouchEffect(float x, float y, float z);

private:
    void wake() override;
    void onDisable() override;
    void update() override;
    void EventTouch();
    Vec3 backTarget() const override { return viewportDefault; }
    void turnForBack() override { node().setLocalEuler(viewportDefaultRot); }
    void showMaterial(const Shared<Material>& material);

    VQ_EXPOSE(ClayMapManager_e141002001, clayMapSelectObj, clay_step_1, clay_step_2, touchParticle, clayMapDefaultMat,
              m_Materials1, m_Materials2, viewportDefault, viewportDefaultRot, ShowClayMapSun)
};

/// The old map: its animation plays by itself, and the end button comes once it has ended.
class DaeDongManager_e141002001 : public Component {
public:
    Ref<UIManager_e141002001> uiMgr;
    Ref<ClipPlayer> ani;

private:
    void wake() override;
    void onEnable() override;
    void update() override;

    VQ_EXPOSE(DaeDongManager_e141002001)
};

/// The modern map: a first animation, the car for 7 seconds, a second animation, then the end button.
class ModernMapManager_e141002001 : public Component {
public:
    Ref<UIManager_e141002001> uiMgr;
    List<Ref<Node>> objs = List<Ref<Node>>::filled(3), mapObjs = List<Ref<Node>>::filled(2);
    List<Ref<ClipPlayer>> aniObjs = List<Ref<ClipPlayer>>::filled(3);
    bool isPlaying = false;

    void ShowMap(int index);

private:
    void start() override;
    void onEnable() override;
    void onDisable() override { stopAllRoutines(); }
    void update() override;
    Routine DriveCar();

    VQ_EXPOSE(ModernMapManager_e141002001, objs, mapObjs, aniObjs)
};

/// A map's page; the fourth page only finishes the clay activity.
class BrannokTrackableEventHandlerMap_e141002001 : public PageHandler {
public:
    Ref<ClayMapManager_e141002001> clayMgr;

private:
    void found() override;
    /// A loss leaves marker-free mode on.
    void OnTrackingLost() override;

    VQ_EXPOSE(BrannokTrackableEventHandlerMap_e141002001, clayMgr)
};

}  // namespace vq::app::e141002001
