/*
 * Runs a driving lesson by rolling the road segment Ground[SequenceIndex] past the car at Speed.
 * SequenceIndex is the step: 0 the introduction and the belt, 1 to 5 the situations, 6 the finish.
 * situation() narrates a step and unlocks the accelerator; from then on update() rolls the road
 * each frame and CodistanceCheck() decides pass or fail by distance and speed. outcomeEnd() then
 * offers next or replay. Onetime guards the outcome of a step and ScoreOneTime its point, so where
 * each is set and cleared matters.
 */
#include "lessons/e15/e152001008/car_safety.h"

namespace vq::app::e152001008 {

void MarkerTrackingManager::TargetContentShow(Ref<ImageTarget> target) {
    // The null check matters while MarkerTrackableBehaviour is unset, as two nulls would compare
    // equal and start the lesson.
    if (target && target == MarkerTrackableBehaviour) return contentPlay->Play();
    contentPlay->Stop();
}

void Playmanager::Play() {
    UI_Canvas->show();
    slot.stop();
    slot = run(CoStart());
}

void Playmanager::Stop() {
    CoResetBtn();
    UI_Canvas->hide();
}

void Playmanager::update() {
    // Each frame starts its own routine, so a check that waits for a sound or a narration can
    // overlap the checks of later frames.
    slot = run(CoGroundMove());
    logInfo("시퀀스 인덱스 : {0}", SequenceIndex);
    logInfo("점수 : {0}", Score);
}

// Ten degrees for each unit of speed: Speed 2.5 turns the needle to 25.
void Playmanager::needle() { tween::rotateLocal(Niddle, {0, 180, Speed * 10}, 0.01f); }

void Playmanager::outcomeEnd() {
    show(NextButton, ReplayButton);
    speedAct->hide();
}

// ---- the routines of every step

Routine Playmanager::CoNarText(Shared<AudioClip> clip, String text) {
    Speed = 0;
    PlayerCar->setLocalPosition(carRest);
    // True locks the accelerator, as clickAccel() then returns at once. situation() unlocks it
    // after its narration; the brake ignores it.
    boolAccel = true;
    TextBox->show();
    Textarea->setText(text);
    NarSource->setClip(clip);
    NarSource->play();
    while (NarSource->isPlaying()) co_await nextFrame();
    TextBox->hide();
}

Routine Playmanager::CoNar(Shared<AudioClip> clip) {
    // The lock outlasts the clip, so after a failure the car cannot drive on until a situation has
    // been narrated again.
    boolAccel = true;
    Speed = 0;
    ActiveUI->hide();
    tween::fade(warningGroup(), 1, 0.5f);
    NarSource->setClip(clip);
    NarSource->play();
    while (NarSource->isPlaying()) co_await nextFrame();
    co_await seconds(0.5f);
    tween::fade(warningGroup(), 0, 0.5f);
    ActiveUI->show();
}

Routine Playmanager::CoFinishNar(Shared<AudioClip> clip) {
    NarSource->setClip(clip);
    NarSource->play();
    boolAccel = true;
    Speed = 0;
    while (NarSource->isPlaying()) co_await nextFrame();
}

// Awaiting this takes one frame, not the length of the clip.
Routine Playmanager::CoEffsound(Shared<AudioClip> clip) {
    EffSource->setClip(clip);
    EffSource->play();
    co_await nextFrame();
}

// The wait of 0.5 s outlasts the fade of 0.4 s, so a caller that awaits this changes the road in
// the dark.
Routine Playmanager::FadeOut() {
    tween::fade(FadePanel, 1, 0.4f);
    co_await seconds(0.5f);
    tween::rotateLocal(Niddle, {0, 180, 0}, 0.01f);
    if (SequenceIndex >= 3) ActiveUI->hide();
}

Routine Playmanager::Fadein() {
    // Lets CodistanceCheck() decide an outcome again. The callers change or rewind the road first,
    // so the old position is not judged a second time.
    Onetime = false;
    co_await seconds(0.5f);
    tween::fade(FadePanel, 0, 0.4f);
    co_await seconds(1);
    ActiveUI->hide();
}

Routine Playmanager::CoScoreText(String text) {
    Scoretext->setText(text);
    co_await nextFrame();
}

// ---- the introduction and the belt

Routine Playmanager::CoStart() {
    show(SpeedmeterUI, ActiveUI, speedAct);
    setWarning(0);
    co_await seconds(1);
    co_await subtitled(0);
    co_await subtitled(1);
    SetBeltBtn->show();
}

void Playmanager::seatBelt() {
    slot.stop();
    slot = run(CoSeatbelt());
}

Routine Playmanager::CoSeatbelt() {
    // Set before the first wait, so Activate() accepts the belt while its sound and fade are still
    // running.
    SeatBeltcheck = true;
    // One point for the belt in a run, however often it is pressed or the introduction comes back.
    if (!std::exchange(beltScored_, true)) ++Score;
    ScoreStar[0]->show();
    co_await CoEffsound(EffsoundClip[8]);
    run(CoEffsound(EffsoundClip[5]));
    logInfo("{0}", Score);
    tween::fade(SetBelt1, 1, 1);
    co_await seconds(1);
    SetBeltBtn->hide();
    run(subtitled(2));
    ActiveUI->show();
}

void Playmanager::Activate() {
    // Without the belt the step stays at 0 and ActivateBtn stays in place for another try.
    if (!SeatBeltcheck) {
        run(CoNar(NarClip[3]));
        return;
    }
    // The slow start drives its own stretch of road, so that stretch is the one on show.
    Ground[SequenceIndex]->hide();
    ++SequenceIndex;
    Ground[SequenceIndex]->show();
    run(CoEffsound(EffsoundClip[10]));
    ActivateBtn->hide();
    run(CoSlowAccel());
}

// ---- the situations

Routine Playmanager::CoSlowAccel() { return situation(1); }
Routine Playmanager::CoTrafficLight() { return situation(2); }
Routine Playmanager::CoSafeDistance() { return situation(3); }
Routine Playmanager::CoKidZone() { return situation(4); }
Routine Playmanager::CoSpeedBump() { return situation(5); }

// Callers pass 1 to 5. The progress table ends at 4, so step 5 computes its value. Each step has
// three narration numbers in a row: step 2 opens with 7, passes with 8 and fails with 9.
Routine Playmanager::situation(int step) {
    static constexpr float progress[] = {0, 0.21f, 0.42f, 0.6f, 0.8f};
    static constexpr int narration[] = {0, 4, 7, 10, 13, 16};
    speedAct->show();
    if (step == 2) {
        TrafficLightRYG[0]->hide();
        TrafficLightRYG[2]->show();
    }
    if (step == 3) AnotherCar->setLocalPosition(carAheadStart);
    if (step == 4) Kid->node().show();
    if (step >= 2) {
        setWarning(step);
        co_await seconds(1);
    }
    setProgress(step == 5 ? std::min(1.0f, 0.8f + 0.2f * float(Time::unscaledNow())) : progress[step]);
    PlayingButton[step]->show();
    co_await subtitled(narration[step]);
    if (step == 3) {
        co_await seconds(1);
        ActiveUI->show();
        // CodistanceCheck() moves the car ahead only while this is set, so that car waits for the
        // narration and one more second.
        SafeDistancestart = true;
        boolAccel = false;
        co_await nextFrame();
        co_return;
    }
    boolAccel = false;
    ActiveUI->show();
}

// ---- next, replay, jump and reset

void Playmanager::NextBtn() {
    slot.stop();
    slot = run(CoNextBtn());
    ActiveUI->hide();
}

Routine Playmanager::CoNextBtn() {
    hide(NextButton, ReplayButton);
    // The next step may earn its point. Onetime stays true until Fadein(), so the step just
    // decided cannot score again during the fade.
    ScoreOneTime = false;
    co_await FadeOut();
    if (SequenceIndex + 1 >= Ground.size()) co_return;  // the finish has no next step
    Ground[SequenceIndex]->hide();
    ++SequenceIndex;
    Ground[SequenceIndex]->show();
    co_await Fadein();
    logInfo("{0}", SequenceIndex);
    // Step 1 is not in this range because Activate() starts it.
    if (SequenceIndex >= 2 && SequenceIndex <= 5) co_await situation(SequenceIndex);
    if (SequenceIndex == 6 && !_FinishOnetime) {
        co_await CoFinish();
        // Set only after CoFinish() has run through, so a finish that was cut short does not count
        // as done.
        _FinishOnetime = true;
    }
}

void Playmanager::RePlaybtn() {
    slot.stop();
    slot = run(CoRePlayBtn());
}

// ScoreOneTime is left alone here: replaying a passed step shows its star but adds no second
// point, while a failed step can still earn one.
Routine Playmanager::CoRePlayBtn() {
    hide(NextButton, ReplayButton);
    co_await FadeOut();
    Ground[SequenceIndex]->setLocalPosition({});
    PlayerCar->setLocalPosition(carRest);
    co_await Fadein();
    if (SequenceIndex >= 1 && SequenceIndex <= 5) co_await situation(SequenceIndex);
}

// The step must be 0 to 5, as the tables in situation() have no entry for 6. The routines started
// here run side by side: FadeOut() darkens within 0.4 s, and Fadein() waits 0.5 s before it
// lightens the screen.
void Playmanager::jumpTo(int step) {
    SequenceIndex = step;
    if (step == 0) SetBelt1->setAlpha(0);
    if (step == 2) {
        TrafficLightRYG[0]->hide();
        TrafficLightRYG[2]->show();
    }
    if (step == 3) AnotherCar->setLocalPosition(carAheadStart);
    if (step == 5) PlayerCar->setLocalPosition(carRest);
    run(FadeOut());
    for (const Ref<Node> segment : Ground) {
        segment->hide();
        segment->setLocalPosition({});
    }
    Ground[step]->show();
    run(Fadein());
    run(step == 0 ? CoStart() : situation(step));
}

void Playmanager::ResetBtn() { CoResetBtn(); }

void Playmanager::CoResetBtn() {
    // Comes first, so that no waiting routine can wake later and show again what is hidden below.
    stopAllRoutines();
    ContentPlay::Stop();
    NarSource->stop();
    EffSource->stop();
    hide(SpeedmeterUI, TextBox, NextButton, ReplayButton, ActiveUI);
    for (int i = 0; i < ScoreStar.size(); ++i) {
        // Ground must be at least one longer than ScoreStar: with six stars, the last round has i
        // at 5 and hides Ground[6], the finish.
        hide(ScoreStar[i], PlayingButton[i], FinalScoreStar[i], Ground[i], Ground[i + 1]);
    }
    Ground[0]->show();
    tween::rotateLocal(Niddle, {0, 180, 0}, 0.01f);
    setProgress(0);
    ActivateBtn->show();
    // Must run before SequenceIndex returns to 0, or the segment that was being driven would keep
    // its offset.
    Ground[SequenceIndex]->setLocalPosition({});
    AnotherCar->setLocalPosition(carAheadStart);
    PlayerCar->setLocalPosition(carRest);
    Kid->node().setLocalPosition(kidRest);
    warningGroup()->setAlpha(0);
    SetBelt1->setAlpha(0);
    // A fade that was under way would leave the screen dark, and the road would roll on under a needle at 0.
    tween::kill(FadePanel);
    FadePanel->setAlpha(0);
    Speed = 0;
    Score = 0;
    SequenceIndex = 0;
    SetBeltBtn->hide();
    SeatBeltcheck = false;
    // The next run earns its points and its final score again, and its first situation can be decided.
    ScoreOneTime = _FinishOnetime = beltScored_ = Onetime = false;
    FinalScore->hide();
}

// ---- the finish

Routine Playmanager::CoFinish() {
    ActiveUI->hide();
    FinalScore->show();
    co_await CoEffsound(EffsoundClip[9]);
    co_await CoFinalScore();
    co_await CoFinishNar(NarClip[19]);
    co_await CoFinishNar(NarClip[20]);
    co_await seconds(2);
    hide(FinalScore, FinalScoreStar[std::clamp(Score, 0, FinalScoreStar.size() - 1)]);
    ActiveUI->show();
    for (const Ref<Node> button : gSequencebutton) button->get<Button>()->setEnabled(true);
}

Routine Playmanager::CoFinalScore() {
    // The clamp keeps the index inside the list whatever the score. The belt and four passed
    // situations give 5, which picks the last of the three texts.
    FinalScoreStar[std::clamp(Score, 0, FinalScoreStar.size() - 1)]->show();
    RePlayUI->hide();
    if (Score >= 0 && Score <= 2) run(CoScoreText(ScoreText[0]));
    if (Score == 3 || Score == 4) run(CoScoreText(ScoreText[1]));
    if (Score == 5 || Score == 6) run(CoScoreText(ScoreText[2]));
    co_await nextFrame();
    co_await nextFrame();
}

// ---- the drive

void Playmanager::clickAccel() {
    if (boolAccel) return;
    run(CoEffsound(EffsoundClip[1]));
    Speed += 0.5f;
    needle();
}

void Playmanager::ClickBrake() {
    // Both pedals move Speed in halves, which a float holds exactly, so braking ends at 0 and not
    // below it.
    if (Speed <= 0) return;
    Speed -= 0.5f;
    logInfo("브레이크===================================");
    needle();
}

Routine Playmanager::CoGroundMove() {
    const Ref<Node> road = Ground[SequenceIndex];
    // Scaling by the frame time keeps the pace the same at any frame rate: at Speed 3 a frame of
    // 1/60 s moves the road 0.05 units.
    road->setPosition(road->position() + road->forward() * Speed * Time::delta());
    co_await CodistanceCheck();
    co_await nextFrame();
}

// The star is shown even when the point was already counted, as in a replay.
Routine Playmanager::earnPoint(int star) {
    if (!ScoreOneTime) {
        ScoreOneTime = true;
        ++Score;
        co_await CoEffsound(EffsoundClip[8]);
    }
    ScoreStar[star]->show();
}

Routine Playmanager::CodistanceCheck() {
    co_await nextFrame();
    const auto from = [this](int point) { return distance(PlayerCar->position(), EmergencyPoint[point]->position()); };
    // The distances are measured once for the whole check, whereas Speed, Onetime and
    // SequenceIndex are read anew at each test, even after a wait.
    const float d0 = from(0), d1 = from(1), d2 = from(2), d3 = from(3), d4 = from(4), d6 = from(6);
    // Local to one check, so the pass below can only follow in the same check that sees the car
    // ahead arrive.
    bool carAheadStopped = false;
    const auto at = [this](int step) { return SequenceIndex == step; };

    // Slow start: too fast through the first window fails; the goal passes.
    if (at(1) && d0 >= 10 && d0 <= 11 && Speed > 5) {
        // Stopping before the first wait already makes the speed test false for the next frame's
        // check.
        Speed = 0;
        setWarning(1);
        if (!Onetime) {
            co_await CoEffsound(EffsoundClip[3]);
            Onetime = true;
            co_await CoNar(NarClip[6]);
            outcomeEnd();
        }
    }
    if (at(1) && d6 <= 2 && !Onetime) {
        Speed = 0;
        Onetime = true;
        co_await earnPoint(1);
        co_await subtitled(5);
        outcomeEnd();
    }

    // Traffic light: the lamps turn, and the car must stand slow before the line.
    if (at(2) && d1 > 15 && d1 < 20) {
        TrafficLightRYG[2]->hide();
        TrafficLightRYG[1]->show();
        co_await seconds(1);
        TrafficLightRYG[1]->hide();
        TrafficLightRYG[0]->show();
        co_await nextFrame();
    }
    // A window must be wider than the road's move in one frame. At Speed 5 and 60 frames a second
    // that is about 0.08 units, so some twelve checks fall within this one.
    if (at(2) && d1 >= 29 && d1 <= 30) WarningPopUpImage[0]->show();
    // Reaching the last unit fails at any speed, since a car that was slow enough should have
    // passed further back.
    if (at(2) && d1 >= 0 && d1 <= 1 && Speed >= 0) {
        Speed = 0;
        if (!Onetime) {
            Onetime = true;
            co_await CoEffsound(EffsoundClip[3]);
            co_await CoNar(NarClip[9]);
            outcomeEnd();
            WarningPopUpImage[0]->hide();
        }
    }
    // With steps of 0.5, the speeds 0, 0.5 and 1 pass. At 1.5 the car rolls on until it brakes or
    // comes within 1 unit and fails.
    if (at(2) && d1 >= 0 && d1 <= 10 && Speed > -0.1f && Speed < 1.5f && !Onetime) {
        Onetime = true;
        Speed = 0;
        co_await earnPoint(2);
        co_await subtitled(8);
        outcomeEnd();
        WarningPopUpImage[0]->hide();
    }

    // Safe distance: the car ahead drives off and stops; coming too close to it fails.
    if (at(3)) {
        logInfo("{0}", carAheadStopped);
        if (SafeDistancestart) {
            AnotherCar->setPosition(AnotherCar->position() + AnotherCar->up() * 3 * Time::delta());
            if (AnotherCar->localPosition().z <= -40) {
                SafeDistancestart = false;
                carAheadStopped = true;
            }
        }
    }
    // Tested before the pass: if the car ahead stops in the same check, the failure sets Onetime
    // and the pass is skipped.
    if (at(3) && d2 >= 0 && d2 <= 2) {
        Speed = 0;
        if (!Onetime) {
            Onetime = true;
            co_await CoEffsound(EffsoundClip[2]);
            co_await seconds(1);
            co_await CoNar(NarClip[12]);
            outcomeEnd();
        }
    }
    if (at(3) && carAheadStopped && !Onetime) {
        Onetime = true;
        Speed = 0;
        co_await earnPoint(3);
        co_await subtitled(11);
        outcomeEnd();
    }

    // Kid zone: the child runs across; the car must be slow when it comes near.
    if (at(4) && d3 >= 8 && d3 <= 9) {
        Kid->play("Run");
        co_await seconds(2.3f);
        Kid->node().hide();
    }
    if (at(4) && d3 >= 29 && d3 <= 30) WarningPopUpImage[1]->show();
    if (at(4) && d3 >= 0 && d3 <= 1 && Speed > 2.8f) {
        Speed = 0;
        Node& kid = Kid->node();
        kid.setPosition(kid.position() - kid.forward() * 2 * Time::delta());
        if (!Onetime) {
            kid.setPosition(kid.position() - kid.forward() * 2 * Time::delta());
            Onetime = true;
            co_await CoEffsound(EffsoundClip[3]);
            co_await CoNar(NarClip[15]);
            outcomeEnd();
            WarningPopUpImage[1]->hide();
        }
    }
    // In steps of 0.5 the limit lies between 2.5, which passes, and 3, which rolls on towards the
    // failure above.
    if (at(4) && d3 >= 1 && d3 <= 8 && Speed > -0.1f && Speed <= 2.8f) {
        Speed = 0;
        if (!Onetime) {
            Onetime = true;
            co_await earnPoint(4);
            UiRect& box = UiRect::of(*TextBox);
            // Only the height changes, and only for this narration; it goes to 250 afterwards.
            box.setSizeDelta({box.sizeDelta().x, 330});
            co_await subtitled(14);
            outcomeEnd();
            box.setSizeDelta({box.sizeDelta().x, 250});
            WarningPopUpImage[1]->hide();
        }
    }

    // Speed bump: too fast and the car jumps; slow and it rolls over.
    if (at(5) && d4 >= 19 && d4 <= 20) WarningPopUpImage[2]->show();
    // Speed 4.5 makes the car jump, while 4 still rolls over the bump.
    if (at(5) && d4 >= 0 && d4 <= 1 && Speed > 4 && !Onetime) {
        Speed = 0;
        Onetime = true;
        co_await CoCarFly();
        co_await CoNar(NarClip[18]);
        outcomeEnd();
        WarningPopUpImage[2]->hide();
    }
    // The failure above leaves Speed at 0, which would meet this test too; Onetime keeps a failed
    // run from also passing.
    if (at(5) && d4 >= 0 && d4 <= 1 && Speed <= 4 && !Onetime) {
        Onetime = true;
        co_await CoEffsound(EffsoundClip[7]);
        Speed = 0;
        co_await seconds(0.5f);
        tween::moveLocalZ(PlayerCar, 4, 3);
        co_await earnPoint(5);
        co_await CocarRotate();
        co_await subtitled(17);
        outcomeEnd();
        WarningPopUpImage[2]->hide();
    }
}

// The car rises for 0.3 s, starts down after 0.8 s, and the sound plays as it starts down. The
// shake is not awaited, so its 2.2 s run on into the narration of the failure.
Routine Playmanager::CoCarFly() {
    tween::moveLocalZ(PlayerCar, 6, 2);
    tween::moveLocalY(PlayerCar, 0.2f, 0.3f);
    co_await seconds(0.8f);
    tween::moveLocalY(PlayerCar, 0, 0.3f);
    co_await CoEffsound(EffsoundClip[6]);
    tween::shake(PlayerCar, Vec3(0.1f, 0.1f, 0.1f), 2.2f, 10, 90);
}

// The car tilts to 3 and then 6 degrees off the final angle of -90, half a second each. The last
// turn is still running when the routine returns.
Routine Playmanager::CocarRotate() {
    PlayerCar->setLocalPosition({0.68f, 0.04f, 0});
    tween::rotateLocal(PlayerCar, {-87, 180, 0}, 0.5f);
    co_await seconds(0.5f);
    tween::rotateLocal(PlayerCar, {-84, 180, 0}, 0.5f);
    co_await seconds(0.5f);
    tween::rotateLocal(PlayerCar, {-90, 180, 0}, 0.5f);
    PlayerCar->setLocalPosition(carRest);
}

}  // namespace vq::app::e152001008
