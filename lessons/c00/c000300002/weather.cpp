/*
 * Runs scenes 3 to 5 of the lesson as timed routines that play narration, open and close panels
 * and swap scene objects. A start routine leads each scene to its first choice; from there the
 * pupil's choices, and in scenes 3 and 4 also the animation clips' callbacks, start the next
 * routine, which reveals what can be chosen next. The order of steps therefore rests on what is
 * shown, as no step counter is kept. Scene 3 sets its score to zero, and scenes 4 and 5 carry it
 * on through the common object.
 */
#include "lessons/c00/c000300002/weather.h"

namespace vq::app::c000300002 {

using panels::popIn;
using panels::popOut;

// Scene 3.

void c000300002_Weather3Manager::background(int stage) {
    // `stage` must be 2 to 7 and rise one at a time, because only the stage just before it is
    // hidden. For example, stage 2 shows entry 1 (bg2) and hides entry 0 (bg1); stage 1 would read
    // entry -1.
    const Ref<Node> left[] = {bg1_L, bg2_L, bg3_L, bg4_L, bg5_L, bg6_L, bg7_L};
    const Ref<Node> right[] = {bg1_R, bg2_R, bg3_R, bg4_R, bg5_R, bg6_R, bg7_R};
    show(left[stage - 1], right[stage - 1]);
    hide(left[stage - 2], right[stage - 2]);
}

Routine c000300002_Weather3Manager::WeatherScene3Start() {
    // Scenes 4 and 5 read this score and add to it, so it is cleared here and not in their start
    // routines.
    if (const Ref<FutureCommon> lesson = common()) lesson->setScene3Score(0);
    play("스타트01");
    co_await seconds(0.7f);
    play("05-02");
    co_await seconds(1);
    // The number is the board's full scale, not a time.
    popIn(scoreCanvas, 0.00135f);
    co_await seconds(6.5f);
    play("05-06");
    co_await seconds(1);
    popIn(tempCanvas, 0.4f);
    co_await seconds(9.5f);
    popOut(tempCanvas);
    co_await seconds(1);
    popIn(cloudCanvas, 0.4f);
    play("05-07-01a");
}

Routine c000300002_Weather3Manager::CloudAnalysiaClick_C() {
    popOut(cloudBtn);
    co_await seconds(0.5f);
    popIn(cloudSearching, 1, false);
    co_await seconds(3);
    popOut(cloudSearching);
    co_await seconds(0.5f);
    play("05-07-01b");
    popIn(cloudContent, 1);
    co_await seconds(2.5f);
    play("05-07-02");
}

Routine c000300002_Weather3Manager::CloudStartClick_C() {
    droneAnim->setTrigger("Run");
    if (const Ref<c00030000_SoundManager> sounds = c00030000_SoundManager::Instance()) {
        // Kept in a field so that `DroneAnim260_C` can fade the sound out later; it stays null
        // when there is no sound manager.
        droneSound = sounds->PlaySoundObj("드론출발소리", 0.5f);
    }
    co_await seconds(0.5f);
    AddScore(30);
    popOut(missionCanvas);
    popOut(cloudCanvas);
    popOut(cloudContent);  // else the result stays before the eyes while the drones fly
}

Routine c000300002_Weather3Manager::DroneAnim260_C() {
    if (droneSound) tween::field(droneSound, "volume", 0, 1);
    drone1->show();
    play("05-07-03");
    co_await seconds(5);
    target1->show();
}

Routine c000300002_Weather3Manager::Target1Click_C() {
    // The target goes before the long wait, so that it can't be chosen a second time while the
    // drone works.
    target1->hide();
    drone1Fx->show();
    co_await seconds(10);
    hide(drone1Fx, drone1);
    play("05-07-04");
    play("번개소리");
    cloud1->show();
    // With the take-off's 30 points, the three targets bring the scene to 30 + 3 * 50 = 180.
    AddScore(50);
    background(2);
    co_await seconds(3.5f);
    play("05-07-05");
    co_await seconds(3.8f);
    // Only now can the second target be chosen, so the backgrounds advance in the order that
    // `background` needs.
    show(drone2, target2);
}

Routine c000300002_Weather3Manager::Target2Click_C() {
    target2->hide();
    drone2Fx->show();
    co_await seconds(10);
    drone2Fx->hide();
    cloud2->show();
    drone2->hide();
    AddScore(50);
    background(3);
    play("05-07-06");
    co_await seconds(3.5f);
    show(drone3, target3);
}

Routine c000300002_Weather3Manager::Target3Click_C() {
    target3->hide();
    drone3Fx->show();
    co_await seconds(10);
    drone3Fx->hide();
    cloud3->show();
    drone3->hide();
    AddScore(50);
    co_await seconds(0.5f);
    popIn(completedCanvsa, 0.6f);
    co_await seconds(4);
    // The callback holds its own reference to the panel, so it does not depend on this manager.
    const Ref<Node> completed = completedCanvsa;
    tween::scaleX(completed, 0, 0.5f).ease(Ease::InBack).onComplete([completed] {
        play("팝업02");
        completed->hide();
    });
    // The tween above does not hold up the routine: the background changes while the panel is
    // still closing.
    background(4);
    env1Fx->show();
    co_await seconds(4);
    play("05-08-01");
    popIn(tempAfterCanvas, 0.4f);
    background(5);
    co_await seconds(5);
    background(6);
    co_await seconds(5);
    play("05-08-02");
    co_await seconds(4);
    background(7);
    env1Fx->hide();
    co_await seconds(3);
    Scenes::load("Weather_Scene_4");
}

// The routine runs on the manager, not on the drone's own node, which is hidden right after.
void c000300002_Weather3DroneAnim::Frame260() {
    manager->DroneAnim260();
    node().hide();
}

// Scene 4.

void c000300002_Weather4ImageChange::onEnable() {
    if (images.size() >= 2) {
        run(ImageChange_C());
    } else if (!images.empty()) {
        images.first()->show();
    }
}

// Needs at least two images: with fewer, no wait is ever reached and the endless loop would never
// give control back. `onEnable` sees to that.
Routine c000300002_Weather4ImageChange::ImageChange_C() {
    const int n = images.size();
    while (true) {
        for (int i = 0; i < n; ++i) {
            // The first image gets no wait here, since the backward pass has just shown it for a
            // full delay. Four images thus run 1 2 3 2 1 0, then 1 again, and the cycle opens on
            // image 1.
            if (i == 0) {
                images[n - 1]->hide();
                images[0]->show();
                continue;
            }
            images[i - 1]->hide();
            images[i]->show();
            co_await seconds(changeDelay);
        }
        for (int i = n - 1; i >= 1; --i) {
            images[i]->hide();
            images[i - 1]->show();
            co_await seconds(changeDelay);
        }
    }
}

// Freezes the clip at the frame that called. It stays frozen until the manager sets the speed back
// to 1: step 2 releases frame 130, step 3 releases frame 200.
Routine c000300002_Weather4Anim::hold(int frame) {
    anim->speed = 0;
    co_await seconds(1);
    frame == 130 ? manager->AnimFrame130() : manager->AnimFrame200();
}

Routine c000300002_Weather4Manager::WeatherScene4Start() {
    if (const Ref<FutureCommon> lesson = common()) scoreText->setText(toText(lesson->Scene3Score()));
    play("스타트01");
    co_await seconds(5);
    play("05-08-03");
    co_await seconds(8);
    play("05-09-01");
    co_await seconds(1);
    popIn(scoreCanvas, 0.00135f);
    co_await seconds(7);
    popIn(gpsCanvas, 0.6f);
    co_await seconds(1);
}

Routine c000300002_Weather4Manager::InfoBtnClick_C() {
    lineImg->hide();
    tween::scaleY(gpsCanvasBG, 0, 0.5f).ease(Ease::InBack);
    co_await seconds(0.5f);
    // The background is resized while it is folded flat, so the jump in size is not seen. The wait
    // above matches the length of the folding tween.
    gpsCanvasBG->get<UiRect>()->setSize({592, 560});
    tween::scaleY(gpsCanvasBG, 1, 0.5f).ease(Ease::OutBack);
    play("팝업02");
    co_await seconds(0.5f);
    openUI->show();
    closeUI->hide();
}

Routine c000300002_Weather4Manager::OkBtnClick_C() {
    popOut(gpsCanvas);
    co_await seconds(0.5f);
    play("05-09-02");
    co_await seconds(1);
    popIn(rocketCanvas, 0.15f);
}

// The strings are taken by value because the routine outlives the call that made them: `effect` is
// read only after the wait.
Routine c000300002_Weather4Manager::chooseStep(int step, String narration, String effect) {
    const Ref<c000300002_Weather4ImageChange> cycler = step == 1 ? rocketCanvas1ImageScript : rocketCanvas2ImageScript;
    const List<Ref<Node>>& images = step == 1 ? rocketCanvas1Images : rocketCanvas2Images;
    // Disabling the cycler stops its routine; otherwise it would go on swapping the images set
    // below.
    cycler->setEnabled(false);
    panels::showAll(images, false);
    // The third image stays as the result; a shorter list shows none.
    if (images.hasIndex(2)) images[2]->show();
    play(narration);
    popOut(step == 1 ? rocketCanvas1Btn : rocketCanvas2Btn);
    co_await seconds(1);
    AddScore(20);
    popIn(step == 1 ? rocketCanvas1Complete : rocketCanvas2Complete, 1);
    play(effect);
    // Step 1 starts the rocket's clip, while step 2 resumes the one that `hold` froze at frame
    // 130.
    if (step == 1) {
        rocketAnim->setTrigger("Run");
    } else {
        rocketAnim->speed = 1;
    }
}

Routine c000300002_Weather4Manager::nextStep(Ref<Node> done, Ref<Node> next, String narration) {
    popOut(done, Ease::Linear);
    co_await seconds(1);
    play(narration);
    popIn(next, 1, true, Ease::Linear);
}

Routine c000300002_Weather4Manager::Canvas3BtnClick_C() {
    play("05-09-07");
    rocketAnim->speed = 1;
    // The three rocket steps give 20 points each, taking a score of 180 to 240.
    AddScore(20);
    play("발사소리");
    show(fx1, fx2);
    co_await seconds(3);
    Scenes::load("Weather_Scene_5");
}

// Scene 5.

void c000300002_Weather5Manager::showEntry(const List<Ref<Node>>& list, int index, bool shown) {
    // The scene fills the lists separately, so one may be shorter than another; a missing entry is
    // logged and the routine goes on.
    if (!list.hasIndex(index)) {
        logError("the scene has no entry {0} in a list of {1}", index, list.size());
        return;
    }
    list[index]->setActive(shown);
}

Routine c000300002_Weather5Manager::WeatherScene5Start() {
    if (const Ref<FutureCommon> lesson = common()) scoreText->setText(toText(lesson->Scene3Score()));
    play("스타트01");
    co_await seconds(5);
    popIn(scoreCanvas, 0.00135f);
    play("05-09-08a");
    co_await seconds(4);
    play("05-09-08b");
    co_await seconds(6);
    showEntry(target, 0);
}

Routine c000300002_Weather5Manager::Weather6Target_C(int i) {
    const int n = target.size();
    // An index outside the list is dropped before anything is shown or scored.
    if (i > n - 1 || i < 0) co_return;
    showEntry(target, i, false);
    showEntry(cloud, i);
    if (i == 0) {
        co_await seconds(1.5f);
        play("번개소리");
        AddScore(20);
        play("05-09-09");
        co_await seconds(4.8f);
        // Each target reveals its successor: with three, target 0 shows 1, 1 shows 2, and the last
        // shows the first rain target.
        showEntry(target, 1);
    } else if (i < n - 1) {
        AddScore(20);
        co_await seconds(1.5f);
        play("번개소리");
        showEntry(target, i + 1);
    } else {
        AddScore(20);
        co_await seconds(1.5f);
        play("번개소리");
        play("05-09-10");
        co_await seconds(4.8f);
        showEntry(target_C, 0);
    }
}

Routine c000300002_Weather5Manager::Weather6Target_R_C(int i) {
    // The number of cloud targets also sets the number of rain targets, so `target_C`, `rain` and
    // `smoke` are expected to be as long as `target`.
    const int n = target.size();
    if (i > n - 1 || i < 0) co_return;
    // The rain sound starts once, with the first rain target, and lasts until `closing` mutes it.
    if (i == 0) {
        if (const Ref<c00030000_SoundManager> sounds = c00030000_SoundManager::Instance()) {
            rain_Sfx = sounds->PlaySoundObj("rain_heavy", 1);
        }
    }
    showEntry(target_C, i, false);
    showEntry(rain, i);
    co_await seconds(3);
    AddScore(20);
    // The smoke clears three seconds after its rain begins, together with the points.
    showEntry(smoke, i, false);
    co_await seconds(1.5f);
    if (i < n - 1) {
        showEntry(target_C, i + 1);
    } else {
        co_await closing();
    }
}

Routine c000300002_Weather5Manager::closing() {
    sightCanvas->hide();
    if (rain_Sfx) rain_Sfx->volume = 0;
    if (const Ref<c00030000_SoundManager> sounds = c00030000_SoundManager::Instance()) {
        // The background music is muted so that it does not play under the closing piece.
        sounds->SetVolumeBGM(0);
        completedBGM = sounds->PlaySoundObj("Weather6BGM", 1);
    }
    play("05-09-11");
    popIn(missionCanvas, 0.8f);
    co_await seconds(5.5f);
    popOut(missionCanvas);
    popOut(scoreCanvas);
    co_await seconds(1);
    openFilm(videoCanvas, 1);
    co_await seconds(18);
    // The video is paused only once its panel has closed. The callback uses this manager, so it
    // has to run before the next scene is loaded below.
    popOut(videoCanvas).onComplete([this] { video->pause(); });
    co_await seconds(2);
    Scenes::load("Weather_Scene_6");
}

}  // namespace vq::app::c000300002
