/*
 * Plays one day of tide as a video and keeps a step counter, a time label and two tide buttons in
 * line with it. The shared state is nowTime: the follow routine derives it from the playback
 * second, while the arrows and the hour picker change it first and then seek the video. Each of
 * these routes finishes by refreshing the label and checking for the two tide steps. The hour
 * picker and the tide buttons pause playback, and picking an hour or running the end check resumes
 * it. The end panel needs both tide buttons to have been pressed, in either order.
 */
#include "lessons/m22/m222001063/tide.h"

#include "frameworks/program_kit/program_manager.h"
#include "frameworks/program_kit/rig.h"
#include "frameworks/program_kit/scene_manager.h"

namespace vq::app::m222001063 {

using program_kit::FADEKIND;
using program_kit::Frax_PlayerController;
using program_kit::Frax_ProgramManager;
using program_kit::Frax_SceneManager;
using program_kit::Frax_SoundManager;
using program_kit::SCENE_KIND;

namespace {

void setShown(const Ref<Node>& node, bool shown) {
    if (node) node->setActive(shown);
}

// An index outside the list is ignored, so a guide list with fewer pages than the code asks for
// simply shows nothing for the absent ones.
void setShown(const List<Ref<Node>>& nodes, int index, bool shown) {
    if (index >= 0 && index < nodes.size()) setShown(nodes[index], shown);
}

}  // namespace

void Frax_Tide::wake() { setShown(fadeImage, true); }

void Frax_Tide::onDestroy() {
    logInfo("초기화");
    for (const Shared<Material>& material : sphereMaterialArr) {
        if (material) material->setColor(Color(1, 1, 1, 1));
    }
}

Routine Frax_Tide::coStart() {
    const Ref<Frax_PlayerController> rig = Frax_PlayerController::Instance();
    rig->Func_Fade(FADEKIND::In);
    // Music and narration begin only after the fade has had its full length.
    co_await realSeconds(rig->fadeTime);
    Frax_SoundManager::Instance()->BGMLoop("Sea");
    if (!is_ClickReplay) {
        // Three narration calls are chained through callbacks: the first swaps guide page 0 for
        // page 2, the second swaps page 2 for the time controls, and the third has no follow-up. A
        // replay pressed meanwhile ends the chain at the first callback.
        naration->Func_GuideTideStart({this, [this] {
                                           if (is_ClickReplay) return;
                                           setShown(guide_Start, 0, false);
                                           setShown(guide_Start, 2, true);
                                           naration->Func_GuideTideStart({this, [this] {
                                                                              setShown(guide_Start, 2, false);
                                                                              setShown(controllerTime, true);
                                                                              naration->Func_GuideTideStart();
                                                                          }});
                                       }});
    }
    if (videoPlayer) videoPlayer->play();
    run(coFollowClock());
}

Routine Frax_Tide::coFollowClock() {
    while (true) {
        // The wait stands first so that each continue below still gives up the frame; with the
        // wait at the end, an unset video would spin here forever.
        co_await endOfFrame();
        if (!videoPlayer) continue;
        const int seconds = int(videoPlayer->time());
        // Steps are taken on whole multiples of stepSeconds. At second 40 the remainder is 0 and
        // the step is 8; for the rest of that second the step equals nowTime and nothing is
        // repeated.
        if (seconds % stepSeconds != 0) continue;
        int step = seconds / stepSeconds;
        if (step == nowTime) continue;
        if (step > stepCount() - 1) step = 0;
        nowTime = step;
        setLabel();
        Func_CheckTide();
    }
}

void Frax_Tide::setLabel() {
    if (text_time && nowTime >= 0 && nowTime < timeStr.size()) text_time->setText(timeStr[nowTime]);
}

// Only the branch for ordinary steps hides the buttons, so moving one step on from a tide takes
// its button away: step 8 shows button 0, step 9 hides both.
void Frax_Tide::Func_CheckTide() {
    if (nowTime == lowTideStep) {
        setShown(button_Tide, 0, true);
        naration->Func_ShotNar(6);
    } else if (nowTime == highTideStep) {
        setShown(button_Tide, 1, true);
        naration->Func_ShotNar(9);
    } else {
        setShown(button_Tide, 0, false);
        setShown(button_Tide, 1, false);
    }
}

void Frax_Tide::Button_ClickSound() { Frax_SoundManager::Instance()->EffectPlayOneShot("ButtonClick"); }

void Frax_Tide::Button_OpenSellectTime() {
    Button_ClickSound();
    if (videoPlayer) videoPlayer->pause();
    setShown(sellectTime, true);
    setShown(controllerTime, false);
}

void Frax_Tide::Button_SellectTime(int _hour) {
    Button_ClickSound();
    // One unit of _hour is two steps: 4 gives step 8 and sets the video to 40 seconds. With 23
    // steps, 0 to 11 stay within the day.
    nowTime = 2 * _hour;
    logInfo("현재 시간 : " + toText(nowTime));
    if (videoPlayer) {
        videoPlayer->setTime(stepSeconds * nowTime);
        videoPlayer->play();
    }
    setLabel();
    Func_CheckTide();
    setShown(sellectTime, false);
    setShown(controllerTime, true);
}

void Frax_Tide::Func_Left() {
    Button_ClickSound();
    setShown(sellectTime, false);
    // Going back from step 0 lands on the last step and needs an absolute time: with 23 steps, 22
    // times 5 is 110 seconds. Otherwise the video moves back by one step and keeps its offset
    // inside the step.
    if (--nowTime < 0) {
        nowTime = stepCount() - 1;
        if (videoPlayer) videoPlayer->setTime(stepSeconds * nowTime);
    } else if (videoPlayer) {
        videoPlayer->setTime(videoPlayer->time() - stepSeconds);
    }
    setLabel();
    Func_CheckTide();
}

void Frax_Tide::Func_Right() {
    Button_ClickSound();
    setShown(sellectTime, false);
    if (++nowTime == stepCount()) nowTime = 0;
    if (videoPlayer) videoPlayer->setTime(videoPlayer->time() + stepSeconds);
    Func_CheckTide();
    setLabel();
}

void Frax_Tide::Button_Water_Low() {
    Button_ClickSound();
    logInfo("간조 클릭");
    if (videoPlayer) videoPlayer->pause();
    setShown(lowWaterUI, true);
    // Remembered for Func_CheckEndPhase, which waits for this flag and its high water counterpart.
    lowWaterClickTriger = true;
    setShown(controllerTime, false);
    setShown(guide_LowWater, 0, true);
    setShown(guide_LowWater, 1, false);
    // Page 0 stays up until the callback given to narration 7 runs; that turns to page 1 and,
    // outside a replay, goes on to narration 8.
    naration->Func_ShotNar(7, {this, [this] {
                                   setShown(guide_LowWater, 0, false);
                                   setShown(guide_LowWater, 1, true);
                                   if (!is_ClickReplay) naration->Func_ShotNar(8);
                               }});
}

void Frax_Tide::Button_Water_High() {
    Button_ClickSound();
    logInfo("만조 클릭");
    if (videoPlayer) videoPlayer->pause();
    setShown(highWaterUi, true);
    highWaterClickTriger = true;
    setShown(controllerTime, false);
    naration->Func_ShotNar(10);
}

void Frax_Tide::Func_CheckEndPhase() {
    // Playback resumes before the flags are checked, so the day goes on even while one tide is
    // still to be found.
    if (videoPlayer) videoPlayer->play();
    if (!highWaterClickTriger || !lowWaterClickTriger) return;
    logInfo("끝");
    setShown(endPopUI, true);
    setShown(controllerTime, false);
}

void Frax_Tide::Button_Replay() {
    Button_ClickSound();
    Frax_SoundManager::Instance()->VolumeDecrescendo(Frax_PlayerController::Instance()->fadeTime);
    // Raised before the scene load, so that the first guide callback, if still pending, returns
    // without bringing up the next page.
    is_ClickReplay = true;
    Frax_SceneManager::Instance()->Func_SceneLoading(SCENE_KIND::Sellect);
}

void Frax_Tide::Button_Quit() {
    Button_ClickSound();
    run(coQuit());
}

Routine Frax_Tide::coQuit() {
    Button_ClickSound();
    const Ref<Frax_PlayerController> rig = Frax_PlayerController::Instance();
    Frax_SoundManager::Instance()->VolumeDecrescendo(rig->fadeTime);
    rig->Func_Fade(FADEKIND::Out);
    co_await realSeconds(rig->fadeTime);
    Frax_ProgramManager::Func_Button_Quit();
}

}  // namespace vq::app::m222001063
