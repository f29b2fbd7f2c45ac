/*
 * Takes the lesson from its title through the mode choice to a flight over a map, with a scene
 * load at the end of each. The chosen mode is kept on the shared scene control, because the flight
 * comes after another scene load and reads it there to pick its play scene. Waiting is done by
 * coroutines and completion callbacks, so a load follows the switch or the movement it depends on.
 */
#include "lessons/m21/m211001052/screens.h"

#include "frameworks/program_kit/program_manager.h"
#include "lessons/m21/m211001052/sound.h"

namespace vq::app::m211001052 {
namespace {

Ref<Frax_SceneLoader> loader() { return Frax_SceneControl::GetInstance()->CSceneLoader; }

}  // namespace

void Title::start() {
    Frax_SceneControl::GetInstance()->CFadeControl->Func_Fade(FADE_TYPE::Fade_In);
    if (CTitleView) CTitleView->startBtn->onClick += {this, &Title::Func_NextSceneLoad};
}

void Title::Func_NextSceneLoad() {
    CTitleView->LoadingImage->node().show();
    Frax_SoundManager::GetInstance()->Func_EffectPlay(0);
    loader()->Func_LoadScene("m211001052_#_2.Mode");
}

void Mode::start() {
    // With fewer than two buttons neither is wired, since the mode is fixed by position: 0 is the
    // tablet, 1 is VR.
    if (CModeView && CModeView->modeButtons.size() >= 2) {
        CModeView->modeButtons[0]->onClick += {this, [this] { Func_ModeSet(MODE_TYPE::Tablet); }};
        CModeView->modeButtons[1]->onClick += {this, [this] { Func_ModeSet(MODE_TYPE::VR); }};
    }
    logInfo("##");
    // No callback is passed, so this only turns stereo off and stays on the screen.
    run(Co_SetXR(false));
}

void Mode::Func_ModeSet(MODE_TYPE _modeType) {
    Frax_SoundManager::GetInstance()->Func_EffectPlay(0);
    modeType = _modeType;
    Frax_SceneControl::GetInstance()->ModeType = _modeType;
    Func_ModeSet();
}

void Mode::Func_ModeSet() {
    if (modeType == MODE_TYPE::VR) {
        // The load is passed as a callback so that it starts after switchStereo has finished.
        run(Co_SetXR(true, {this, [] { loader()->Func_LoadScene("m211001052_#_3.VR_Intro"); }}));
    } else {
        run(Co_SetXR(false, {this, [] { loader()->Func_LoadScene("m211001052_#_3.Tablet_Intro"); }}));
    }
    Frax_SceneControl::GetInstance()->IsPlay = true;
}

Routine Mode::Co_SetXR(bool isOn, Callback<> callback) {
    co_await program_kit::switchStereo(isOn);
    if (callback) callback();
}

Routine IntroMap::Co_EarthZoom() {
    const Ref<Node> player = CIntroMapView->player;
    Frax_SoundManager::GetInstance()->Func_EffectPlay(1);
    const Tween flight = tween::sequence().append(tween::moveLocal(player, Vec3(9.8f, 107.6f, 45.2f), 3));
    co_await seconds(0.5f);
    tween::rotateLocal(player, Vec3(22.134f, 180, 0), 3);
    // Attached half a second into the three-second move, so well before it completes. The turn
    // began that much later and is still running when the popup appears.
    flight.onComplete({this, [this] {
                           CIntroMapView->guidePopup->show();
                           Frax_SoundManager::GetInstance()->Func_NarrationPlay(0,
                                                                                {this, [this] { run(Co_ManMove()); }});
                       }});
}

Routine IntroMap::Co_ManMove() {
    tween::color(CIntroMapView->text2D, Color(1, 1, 1, 1), 2);
    co_await realSeconds(1.5f);
    Frax_SoundManager::GetInstance()->Func_EffectPlay(3);
    for (int k = 0; k < CIntroMapView->stickMans.size(); ++k) {
        const Ref<Node> man = CIntroMapView->stickMans[k];
        man->show();
        // Figures beyond the last waypoint are shown but stay where they are.
        if (k < CIntroMapView->waypoints.size()) {
            tween::moveLocal(man, CIntroMapView->waypoints[k]->localPosition(), 5);
        }
    }
    // The walks are not awaited: the camera moves over the same five seconds.
    Func_CameraMove();
}

void IntroMap::Func_CameraMove() {
    tween::moveLocal(CIntroMapView->player, Vec3(9.8f, 100, 30), 5)
        .onComplete({this, [this] {
                         if (Frax_SceneControl::GetInstance()->ModeType == MODE_TYPE::Tablet) {
                             loader()->Func_LoadScene("m211001052_#_4.Tablet_Play");
                             return;
                         }
                         CIntroMapView->fadeCanvas->show();
                         loader()->Func_LoadScene("m211001052_#_4.VR_Play");
                     }});
}

}  // namespace vq::app::m211001052
