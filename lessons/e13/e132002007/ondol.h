#pragma once

#include "frameworks/image_target/pattern.h"

namespace vq::app::e132002007 {

using namespace image_target;

/// The heated floor: the cut-away house turns, a small fire and then a strong one warm the floor stones.
class ButtonManager_e132002007 : public ButtonManager {
public:
    Ref<Node> ReplayButton, OndolObj, FireObj_Low, FireObj_High, ThermoObj, OndolRockObj, OndolManObj, FireImg, WoodImg,
        ThermoTxt;
    Ref<Node> observer_titleButton, observer_title, observer_info, observer_infoDetail, observer_infoDetailButton;
    Shared<AudioClip> AudioClip_OndolFireLow, AudioClip_OndolFireHigh, AudioClip_OndolManLow, AudioClip_OndolManHigh;
    List<Shared<Texture>> m_Sprites, markerlessExplain;
    int isFireStep = 0;  ///< 0 no fire yet, 1 small fire, 2 strong fire

    void ShowTitle(bool flag);
    void ControlTitle(int index);
    void ShowInfo(bool flag);
    void ShowInfoDetail();
    void ShowPlayWoodAni() { play(OndolObj, "Ondol_Ani01_once"); }
    void StartFire_Low();
    void StartFire_High();
    void ReplayMode();

    Routine ShowOndol(bool flag);
    Routine SetDelayTitle(float time, int path);
    Routine SetDelayTitle_AutoHide(float time);
    Routine ShowDelayWood(float time);
    Routine PlayOndolManAni_Delay(Shared<AudioClip> clip, float time);
    Routine ShowThermoRise1();
    Routine ShowOndolRock01_Loop();
    Routine ShowThermoRise2();
    Routine ShowThermoRiseTxt_AutoHide();
    Routine ShowOndolManAni_Loop();
    Routine SetShowReplayButton(bool flag);

private:
    void wake() override {
        waitingShowsMode = false;
        markerless = Markerless::Reduced;
    }
    void setSprite(Ref<Node> target, int sprite) const { target->get<Image>()->setSprite(m_Sprites[sprite]); }
    static void play(Ref<Node> target, const String& clip) { target->get<ClipPlayer>()->play(clip); }
    void setTouchable(bool touchable) const;
    void loopFire(Shared<AudioClip> clip, float volume) const;

    VQ_EXPOSE(ButtonManager_e132002007, ReplayButton, OndolObj, FireObj_Low, FireObj_High, ThermoObj, OndolRockObj,
              OndolManObj, FireImg, WoodImg, ThermoTxt, observer_titleButton, observer_title, observer_info,
              observer_infoDetail, observer_infoDetailButton, AudioClip_OndolFireLow, AudioClip_OndolFireHigh,
              AudioClip_OndolManLow, AudioClip_OndolManHigh, m_Sprites, markerlessExplain, ShowTitle, ControlTitle,
              ShowInfo, ShowInfoDetail, ShowPlayWoodAni, StartFire_Low, StartFire_High, ReplayMode)
};

class PlayManager_e132002007 : public PlayManager {
public:
    bool mIsWaitingMode = true;  ///< the lesson waits for its page
    bool isTouchable = false;    ///< taps on the fire and the wood are taken

    VQ_EXPOSE(PlayManager_e132002007, mIsWaitingMode, isTouchable)
};

/// Takes the taps on the fire picture and on the wood.
class AnimationManager_e132002007 : public Component {
    void start() override;
    void update() override;

    Ref<ButtonManager_e132002007> btnMgr;
    Ref<PlayManager_e132002007> playMgr;

    VQ_EXPOSE(AnimationManager_e132002007)
};

/// The page of the heated floor: found while the lesson waits, it starts the opening.
class BrannokTrackableEventHandlerOndol_e132002007 : public BrannokTrackableEventHandler {
public:
    Shared<Texture> m_Sprite;

private:
    void OnTrackingFound() override;

    VQ_EXPOSE(BrannokTrackableEventHandlerOndol_e132002007, m_Sprite)
};

}  // namespace vq::app::e132002007
