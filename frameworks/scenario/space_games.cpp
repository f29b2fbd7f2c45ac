/*
 * Drives four lesson stages that share one pattern: start() puts the scene in its waiting state,
 * an order or a click sets the play going, and Main's gotoGroup hands over to the group named by
 * the stage's key. Points go to Main as they are won or lost, while routines cover whatever must
 * wait for a clip or a delay. The debris stage is split in two: GarbageGameSet launches the pieces
 * and counts them, and each GarbageScript runs its own flight and reports back when it was not
 * shot. That count of hits and misses together decides when the stage ends.
 */
#include "frameworks/scenario/space_games.h"

namespace vq::app::scenario {

// The Earth hologram.

void EarthSystem::start() {
    GameTimer = node().get<scenario::GameTimer>();
    AllButtonsActive(false);
    earthTrans = node().child(0);
}

// The turn slows to a stop because the step shrinks with AccValue: a click sets 1, so the steps
// run 0.99, 0.98 and so on for about 100 updates, roughly 49.5 in total. It counts updates, not
// seconds, so its duration follows the frame rate.
void EarthSystem::update() {
    if (AccValue > 0) {
        AccValue -= 0.01f;
        earthTrans->rotate(Vec3(0, 0, -AccValue));
    } else if (!ArrowButton->enabled()) {
        switchButtonAndItsLook(ArrowButton, true);
    }
}

void EarthSystem::AllButtonsActive(bool b) {
    for (const Ref<Button>& button :
         {Satelite01, Satelite02, Satelite03, Satelite04, Satelite05, Satelite06, ArrowButton}) {
        switchButtonAndItsLook(button, b);
    }
}

void EarthSystem::InitOrder() {
    AllButtonsActive(true);
    show(RotationInfo, RotationArrow);
    GameTimeStart(true);
}

// The timer is optional: without one on this node, the stage still works but has no clock to
// start, stop or reset.
void EarthSystem::GameTimeStart(bool b) {
    if (GameTimer) GameTimer->GameTimeStart(b);
}

void EarthSystem::GameTimerRest() {
    if (GameTimer) GameTimer->GameTimerReset();
}

void EarthSystem::GameTimeEnd() {
    AllButtonsActive(false);
    hide(RotationInfo, RotationArrow);
    GameTimeStart(false);
    Main::instance().gotoGroup(GotoGroupKey);
}

void EarthSystem::OnClickSatelite(int i) { run(i == 1 ? Right() : Wrong()); }

void EarthSystem::OnClickArrow() {
    AccValue = 1;
    switchButtonAndItsLook(ArrowButton, false);
}

// playFound's result is used as the clip's length in seconds; the extra 0.5 leaves a pause before
// whatever follows.
Routine EarthSystem::say(String clip) { co_await seconds(playFound(AudioObject1, arm, clip) + 0.5f); }

// The buttons go off before the first wait, so no second answer can score while the two clips
// play. The group changes only after both have finished.
Routine EarthSystem::Right() {
    GameTimerRest();
    AllButtonsActive(false);
    const float length = playFound(AudioObject1, arm, "정답");
    Main::instance().AddMissionScore(50);
    hide(RotationInfo, RotationArrow);
    co_await seconds(length + 0.5f);
    co_await say("적합한");
    GameTimeStart(false);
    Main::instance().gotoGroup(GotoGroupKey);
}

// Unlike Right(), this leaves the buttons on and stays in the group, so the player can choose
// again; each wrong choice reports -20.
Routine EarthSystem::Wrong() {
    GameTimerRest();
    const float length = playFound(AudioObject1, arm, "실패");
    Main::instance().AddMissionScore(-20);
    co_await seconds(length + 0.5f);
    co_await say("부적합한");
}

// The connect button.

void ConnectButton::start() {
    // With enabledFlag false the button stays off and hidden until InitOrder() brings it up.
    switchButtonAndItsLook(button, enabledFlag);
    ButtonObject->setActive(enabledFlag);
}

void ConnectButton::InitOrder() {
    switchButtonAndItsLook(button, true);
    ButtonObject->show();
}

void ConnectButton::OnClick() {
    switchButtonAndItsLook(button, false);
    Main::instance().gotoGroup(GotoGroupKey);
}

// The space debris.

void GarbageGameSet::start() {
    // A shorter SelectTime applies during this stage only; GameEnd() sets it to 1.5.
    if (const Ref<VRControl> control = VRControl::instance()) control->SelectTime = 0.6f;
    Laser->hide();
    isStart = false;
    gameTime = 0;
    GarbagesCount = 0;
    // The three lists are filled in the order of Garbages, so one index means the same piece in
    // all of them. The components sit on each entry's first child, not on the entry itself.
    for (const Ref<Node>& entry : Garbages) {
        const Ref<Node> piece = entry->child(0);
        const Ref<Animator> animator = piece->get<Animator>();
        const Ref<Button> button = piece->get<Button>();
        button->setEnabled(false);
        animator->speed = 0.25f;
        animator->setEnabled(false);
        garAnimator.add(animator);
        garButton.add(button);
        garbageScript.add(piece->get<GarbageScript>());
    }
    // Any order of the five start times will do.
    startTime = {0.1f, 1.5f, 3, 4.5f, 6};
    Random::shuffle(startTime);
}

void GarbageGameSet::update() {
    if (!isStart) return;
    gameTime += Time::delta();
    for (int k = 0; k < served(); ++k) {
        // Zero marks a piece as launched, which works because every real start time is above zero.
        // If the shuffle puts 3 at index 0, piece 0 starts on the first update past 3 seconds, and
        // its entry then fails the second test for good.
        if (gameTime > startTime[k] && startTime[k] > 0) {
            startTime[k] = 0;
            garbageScript[k]->OnGarbageStart(k, this);
        }
    }
    // Shots and misses both count, so three hits and two misses end the stage. GameEnd() clears
    // isStart, which keeps this from running again.
    if (GarbagesCount >= 5) GameEnd();
}

int GarbageGameSet::served() const { return std::min(Garbages.size(), startTime.size()); }

void GarbageGameSet::OnClick(int num) {
    // Buttons number the pieces from 1: 1 becomes index 0, and with five pieces 6 becomes index 5
    // and is refused.
    const int i = num - 1;
    if (i < 0 || i >= served()) {
        logWarning("GarbageGameSet: no piece {0}", num);
        return;
    }
    Main::instance().AddMissionScore(30);
    ++GarbagesCount;
    run(OnLaser(i));
    run(OnEff(i, Garbages[i]->child(0)));
    garButton[i]->setEnabled(false);
    garbageScript[i]->OnGarbageDestroy();
}

Routine GarbageGameSet::OnLaser(int i) {
    Laser->show();
    Laser->lookAt(Garbages[i]->position());
    playFound(AudioObject1, arm, "Beem");
    co_await seconds(0.3f);
    Laser->hide();
}

Routine GarbageGameSet::OnEff(int i, Ref<Node> trans) {
    co_await seconds(0.1f);
    // GarbagesEff may be shorter than Garbages; a piece without an effect is still shot and
    // scored.
    if (i >= GarbagesEff.size()) co_return;
    const Ref<Node> effect = GarbagesEff[i];
    effect->setPosition(trans->position());
    if (const Ref<VRControl> control = VRControl::instance()) effect->lookAt(control->UIFixFrame->position());
    effect->show();
    playFound(AudioObject2, arm, "폭파음");
    co_await seconds(2.5f);
    effect->hide();
}

void GarbageGameSet::AllButtonActive(bool b) {
    for (int k = 0; k < Garbages.size(); ++k) garButton[k]->setEnabled(b);
}

void GarbageGameSet::GameEnd() {
    isStart = false;
    AllButtonActive(false);
    if (const Ref<VRControl> control = VRControl::instance()) control->SelectTime = 1.5f;
    Main::instance().gotoGroup(GotoGroupKey);
}

void GarbageScript::start() {
    scale = 1;
    onDestroy = onStart = false;
    // The original scale is kept so that shrinking is relative to the piece's own size.
    scaleV3 = node().localScale();
    ani = node().get<Animator>();
    button = node().get<Button>();
}

void GarbageScript::OnGarbageStart(int, Ref<GarbageGameSet> garbageGame) {
    onStart = true;
    ani->setEnabled(true);
    garbageGameSet = garbageGame;
}

void GarbageScript::OnGarbageDestroy() {
    ani->setEnabled(false);
    button->setEnabled(false);
    // A shot piece's label goes with the shot, rather than shrinking away to an unreadable speck with the piece.
    for (const Ref<Canvas>& label : node().getAllInChildren<Canvas>()) label->node().hide();
    onDestroy = true;
    // Ends the flight count, so a piece that was shot cannot also be reported as missed.
    onStart = false;
}

void GarbageScript::update() {
    if (onDestroy) {
        scale -= 0.03f;
        // Scale loses 0.03 per update, reaching zero or below after about 34; the clamp keeps the
        // last step from turning the piece inside out with a negative scale.
        node().setLocalScale(scaleV3 * std::max(scale, 0.0f));
        if (scale <= 0) {
            onDestroy = onStart = false;
            node().hide();
        }
    }
    if (onStart) {
        ++damageRangeCount;
        // Set on every update of the flight, so this overrides any other change to the button
        // until the flight ends.
        button->setEnabled(damageRangeCount >= 61);
        if (damageRangeCount > damageRangeTime) {
            onDestroy = onStart = false;
            // A miss adds to the set's count without any points.
            if (garbageGameSet) garbageGameSet->DamageGarbage();
            node().hide();
        }
    }
}

// Mount Olympus.

void MtOlympusPanel::start() {
    isGame = false;
    score = 0;
    timeText->node().hide();
    MtOlympus_old->hide();
    MtOlympus->show();
    MtOlympus->setPosition(CenterTrans->position());
    MtOlympus->setRotation(CenterTrans->rotation());
    const Ref<Node> spots[] = {pic01, pic02, pic03};
    // Pointers to the members let one loop fill all three. The pictures are hidden by zero alpha
    // rather than by hiding their nodes, and OnClick() makes a found one opaque.
    Ref<Button>* buttons[] = {&picButton1, &picButton2, &picButton3};
    Ref<Image>* pictures[] = {&picImage1, &picImage2, &picImage3};
    for (int k = 0; k < 3; ++k) {
        *buttons[k] = spots[k]->get<Button>();
        (*buttons[k])->setEnabled(false);
        *pictures[k] = spots[k]->get<Image>();
        (*pictures[k])->setEnabled(true);
        (*pictures[k])->color = Color(1, 1, 1, 0);
    }
    run(step01());
}

// Needs at least five images; each shows for one second, so the group changes after about five
// seconds.
Routine MtOlympusPanel::step01() {
    for (int k = 0; k < 5; ++k) images[k]->node().setActive(k == 0);
    co_await seconds(1);
    for (int k = 1; k < 5; ++k) {
        images[k - 1]->node().hide();
        images[k]->node().show();
        co_await seconds(1);
    }
    Main::instance().gotoGroup(GotoGroupKey1);
}

Routine MtOlympusPanel::step02() {
    co_await UnitImplement::lerpPose(MtOlympus, CenterTrans, RightTrans, 0.4f);
    MtOlympus_old->show();
    co_await seconds(5.2f);
    // Play starts before the narration, so the countdown already runs while the clip is heard.
    GameStart();
    co_await seconds(playFound(AudioObject2, arm, "4-1-3-2_오른쪽") + 0.5f);
}

void MtOlympusPanel::GameStart() {
    isGame = true;
    timeText->node().show();
    timeCount = timeLimit;
    timeText->setText(toText(timeLimit));
    for (const Ref<Button>& button : {picButton1, picButton2, picButton3}) button->setEnabled(true);
}

void MtOlympusPanel::update() {
    if (!isGame) return;
    timeCount -= Time::delta();
    // The cast drops the fraction: 14.9 shows as 14, and 0 shows during the last second.
    timeText->setText(toText(int(std::max(timeCount, 0.0f))));
    if (timeCount <= 0) GameEnd();
}

void MtOlympusPanel::OnClick(int i) {
    if (i >= 1 && i <= 3) {
        const Ref<Node> spot = i == 1 ? pic01 : i == 2 ? pic02 : pic03;
        spot->show();
        (i == 1 ? picButton1 : i == 2 ? picButton2 : picButton3)->setEnabled(false);
        const Ref<Image> picture = i == 1 ? picImage1 : i == 2 ? picImage2 : picImage3;
        picture->setEnabled(true);
        picture->color = Color(1, 1, 1, 1);
    }
    ++score;
    Main::instance().AddMissionScore(30);
    playFound(AudioObject1, arm, "정답");
    // The third find ends the search early, with 90 points earned; otherwise update() ends it when
    // time runs out.
    if (score > 2) GameEnd();
}

void MtOlympusPanel::GameEnd() {
    // Stops the countdown in update(), which would otherwise call this again on each frame after
    // the time is up.
    isGame = false;
    timeText->node().hide();
    for (const Ref<Button>& button : {picButton1, picButton2, picButton3}) button->setEnabled(false);
    Main::instance().gotoGroup(GotoGroupKey2);
}

}  // namespace vq::app::scenario
