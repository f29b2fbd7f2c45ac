/*
 * Runs a tour lesson of several scenes: it starts the script, jumps between steps, and supplies
 * the camera, fade and marker routines. Play begins from start, from the end of the intro, or from
 * a step change, which first tears down the running script and then sets it up again. The variant
 * settings decide which scenes play, what a jump shows or hides, and whether fades hold the
 * script. Most camera routines end by giving up a frame, so a script that awaits them goes on
 * after the change.
 */
#include "frameworks/event_task/tour_game_manager.h"

#include "common/camera/grayscale_filter.h"
#include "frameworks/event_task/presentation.h"
#include "frameworks/task_runner/lesson_kit.h"

namespace vq::app::event_task {

void DovelTourGameManager::wake() {
    removeDuplicates();
    DovelLog::enabled = showLog;
    playScenes.clear();
    // With three scenes and only the first to play, this gives true, false, false; otherwise all
    // are true.
    for (int scene = 0; scene < variant.scenes; ++scene) playScenes.add(!variant.firstRunPlaysFirstOnly || scene == 0);
    if (commonAssets) commonAssets->OnHideInrto.add({this, &DovelTourGameManager::onIntroEnd});
    InitTaskPlayer();
}

void DovelTourGameManager::start() {
    InitData();
    if (projectType == PROJECT_TYPE::NORMAL && isAutoPlay) PlayGame();
}

void DovelTourGameManager::ChangeStep(int currentStep) {
    // Comes first, since the task player runs on these routines: it must not be walking the list
    // while that is emptied.
    stopAllRoutines();
    DovelSoundManager::Get()->StopAll();
    taskPlayer->eventTasks.clear();
    // Either flag left set would hold the new run before its first task.
    isForcePause = false;
    isPause = false;
    forgetEarlyRelease();
    if (currentStep >= 1 && currentStep <= variant.scenes) {
        for (int scene = 1; scene <= variant.scenes; ++scene) {
            // A jump to step 3 of 4 turns on scene 3 alone, or scenes 3 and 4. A step outside 1 to
            // the scene count skips this and keeps the earlier choice.
            playScenes[scene - 1] = variant.jumpPlaysChosenOnly ? scene == currentStep : scene >= currentStep;
        }
    }
    for (const String& name : variant.shownOnJump) {
        if (const Ref<Node> each = object(name)) each->show();
    }
    // Hiding comes after showing, so a name in both lists ends up hidden.
    for (const String& name : variant.hiddenOnJump) {
        if (const Ref<Node> each = object(name)) each->hide();
    }
    onStepChange();
    // Started after the routines were stopped, or it would be stopped with them. It is not
    // awaited, so the set-up below goes on at once.
    if (variant.jumpPlaysChosenOnly) run(GetFadeOut(1.5f));
    InitData();
    if (variant.jumpStartDelay > 0) {
        // A step change within the delay stops this start with every other routine, so one player runs.
        run(startLater(variant.jumpStartDelay));
    } else {
        PlayGame();
    }
}

void DovelTourGameManager::PlayGame() {
    if (!variant.detachedAtPlay.empty()) {
        if (const Ref<Node> root = object(variant.detachedAtPlay)) root->setParent(nullptr);
    }
    DovelGameManager::PlayGame();
}

void DovelTourGameManager::onIntroEnd() {
    // A second script would run beside the first, and its copy of each wait would hold the pupil again once the first
    // was let go.
    if (gameStatus == GAME_STATUS::PLAYING) return;
    PlayGame();
}

Routine DovelTourGameManager::startLater(float delay) {
    co_await seconds(delay);
    PlayGame();
}

void DovelTourGameManager::addPopupAndWait(EventList& list, const String& popup) {
    list.add(showTask(popup));
    // The wait follows the popup in the list, so the popup is up by the time the script holds.
    list.add(wait());
}

Routine DovelTourGameManager::fade(bool out, float duration) {
    const Ref<CameraFade> veil = mainCamera ? mainCamera->node().get<CameraFade>() : nullptr;
    if (veil) {
        veil->duration = duration;
        // Runs on the camera's own component, so stopping this manager's routines does not cut a
        // fade short.
        veil->run(out ? veil->fadeOut() : veil->fadeIn());
    }
    if (variant.fadesWait) {
        // Waits even when the camera has no fade, which keeps the script's timing the same. In the
        // other case the script moves on after a frame while the fade is still running.
        co_await seconds(duration);
    } else {
        co_await endOfFrame();
    }
}

Routine DovelTourGameManager::GetFadeIn(float duration) { return fade(false, duration); }
Routine DovelTourGameManager::GetFadeOut(float duration) { return fade(true, duration); }

void DovelTourGameManager::resetCamera() {
    if (!mainCamera) return;
    mainCamera->node().setLocalPosition(Vec3());
    mainCamera->node().setLocalRotation(Quat());
}

Routine DovelTourGameManager::GetCamReset() {
    resetCamera();
    co_await endOfFrame();
}

void DovelTourGameManager::placeRig(const Ref<Node>& point) {
    const Ref<Node> rig = object(variant.rig);
    if (rig && point) {
        rig->setPosition(point->position());
        rig->setRotation(point->rotation());
    }
    // Done even when the rig or the point is missing. It clears the camera's own offset and turn,
    // leaving it exactly on its parent.
    resetCamera();
}

Routine DovelTourGameManager::GetMove(Ref<Node> point) {
    placeRig(point);
    co_await endOfFrame();
}

Routine DovelTourGameManager::GetCamView(Ref<Node> point) {
    if (!variant.camViewFades) {
        placeRig(point);
        co_await endOfFrame();
        co_return;
    }
    const Ref<CameraFade> veil = mainCamera ? mainCamera->node().get<CameraFade>() : nullptr;
    if (veil) {
        veil->duration = 1;
        veil->run(veil->fadeOut());
    }
    // As long as the fade out, so the rig jumps when the picture is dark. The fade in is not
    // awaited: the script goes on while the picture returns.
    co_await seconds(1);
    placeRig(point);
    if (veil) veil->run(veil->fadeIn());
}

Routine DovelTourGameManager::SetNavi(int page) {
    co_await endOfFrame();
    if (task_runner::viewerLoaded()) co_return;
    const Ref<Node> navi = object("Canvas_Navi");
    // Pages count from 1 here and markers from 0: page 1 shows marker 0, and page 0 gives -1,
    // which hides them all.
    if (const Ref<NaviDisable> pages = navi ? navi->get<NaviDisable>() : nullptr) pages->PageTransition(page - 1);
}

Routine DovelTourGameManager::GetLook(Ref<Node> target, Ref<Node> lookAt) {
    // The frame is given up before the turn or after it, depending on the variant; the routine
    // takes one frame either way.
    if (!variant.camViewFades) co_await endOfFrame();
    if (target && lookAt) target->lookAt(lookAt->position());
    if (variant.camViewFades) co_await endOfFrame();
}

Routine DovelTourGameManager::GetCamChange(int n) {
    for (int i = 0; i < 6 && i < subCamera.size(); ++i) {
        // Cameras count from 1: 2 leaves just the second on, and 0 turns off all that are looked
        // at. Entries past the sixth are not touched.
        if (subCamera[i]) subCamera[i]->node().setActive(n == i + 1);
    }
    co_await endOfFrame();
}

Routine DovelTourGameManager::setGray(bool on) {
    if (const Ref<GrayScale> gray = mainCamera ? mainCamera->node().get<GrayScale>() : nullptr) {
        gray->setEnabled(on);
    }
    co_await endOfFrame();
}

}  // namespace vq::app::event_task
