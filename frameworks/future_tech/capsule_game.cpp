/*
 * Runs the capsule scene as a chain of timed routines that hands over to the player at a few
 * points. The opening ends by offering the tutorial capsule; shooting it leads into stage 1, and
 * each stage closes on a summary and a button whose level-up routine starts the next stage or,
 * after stage 3, the alert and video. Capsules report back through CapsuleObj::Run, which lights a
 * board image and adds to a score held by the lesson's FutureCommon. The stages run on fixed
 * times, not on how many capsules were hit.
 */
#include "frameworks/future_tech/capsule_game.h"

namespace vq::app::future_tech {

using panels::popIn;
using panels::popOut;

Routine CapsuleGame::startRoutine() {
    play("스타트01");
    co_await seconds(0.7f);
    popIn(titleCanvas, 1);
    co_await seconds(2);
    play("02-02-01");
    co_await seconds(titleWait);
    popOut(titleCanvas);
    co_await seconds(0.5f);
    play("02-02-02");
    co_await seconds(3.2f);
    popIn(tutorialCanvas, 1);
    const Ref<Node> capsule = tutorialCapsuleObj;
    // The capsule is shown only when its tween starts. With the default titleWait this comes 11.9
    // s in: 0.7 + 2 + 5.5 + 0.5 + 3.2. The routine then ends, and the scene goes on when the
    // capsule's Run calls TutorialCapsule.
    tween::scale(capsule, 2.5f, 0.5f).ease(Ease::OutBack).onStart([capsule] { capsule->show(); });
    play("02-04");
    laser_Target->show();
}

Routine CapsuleGame::TutorialCapsule_C() {
    popOut(tutorialCanvas);
    const Ref<Node> capsule = tutorialCapsuleObj;
    tween::scale(capsule, 0, 0.5f).ease(Ease::InBack).onComplete([capsule] { capsule->hide(); });
    // Outlasts the 0.5 s shrink, so the capsule is already hidden when the backgrounds change.
    co_await seconds(0.7f);
    show(bg2_L, bg2_R);
    hide(bg1_L, bg1_R);
    co_await seconds(0.5f);
    play("02-06");
    popIn(level1Canvas, 1);
    co_await seconds(5.3f);
    popOut(level1Canvas);
    co_await seconds(0.5f);
    popIn(scoreCanvas, 0.00135f, false);
    popIn(capsule1BG, 1);
    co_await seconds(0.5f);
    shoot(1);
    // Stage 1 lasts 11 s from the launch, whatever was hit. It is started here and not through
    // stageStart, which knows only the cards and boards of stages 2 and 3.
    co_await seconds(11);
    run(StageScoreEnd(1));
}

// Expects a stage from 1 to 3, as it indexes the animators without a check. The short sight time
// lets a passing gaze burst a capsule; it stays in force until StageScoreEnd sets 2 before the
// level button opens.
void CapsuleGame::shoot(int stage) {
    c00030000_VRCircle::setSightTime(0.1f);
    laser_Target->show();
    const Ref<Animator> anims[] = {capcule1Anim, capcule2Anim, capcule3Anim};
    anims[stage - 1]->setTrigger("Run");
}

Routine CapsuleGame::stageStart(int stage, String clip, float cardTime, float shootingTime) {
    // Any stage other than 2 is taken as stage 3, here and for the board below.
    const Ref<Node> card = stage == 2 ? level2Canvas : level3Canvas;
    play(clip);
    popIn(card, 1);
    co_await seconds(cardTime);
    popOut(card);
    co_await seconds(0.5f);
    popIn(stage == 2 ? capsule2BG : capsule3BG, 1);
    co_await seconds(0.5f);
    shoot(stage);
    co_await seconds(shootingTime);
    run(StageScoreEnd(stage));
}

// Closes a stage from 1 to 3 by using stage - 1 as the index into each table, so stage 2 takes
// capsule2BG, "02-11-01" and summaryTimes[1]. The summaryTimes list can be set from the scene and
// needs an entry for each of the three stages.
Routine CapsuleGame::StageScoreEnd(int stage) {
    const Ref<Node> boards[] = {capsule1BG, capsule2BG, capsule3BG};
    const Ref<Node> summaries[] = {capsule1Info, capsule2Info, capsule3Info};
    const Ref<Node> buttons[] = {level1Btn, level2Btn, level3Btn};
    const char* firstClips[] = {"02-09-01", "02-11-01", "02-13-01"};
    const char* secondClips[] = {"02-09-02", "02-11-02", "02-13-02"};
    const int i = stage - 1;
    laser_Target->hide();
    centerTarget->show();
    co_await seconds(0.5f);
    popOut(boards[i]);
    co_await seconds(1);
    play(firstClips[i]);
    popIn(summaries[i], 0.4f);
    co_await seconds(summaryTimes[i]);
    play(secondClips[i]);
    // Lengthened before the button opens, so that a glance left over from shooting does not press
    // it.
    c00030000_VRCircle::setSightTime(2);
    popIn(buttons[i], 1);
}

// Bound to stages 1 and 2 only, since stage 3 ends in its own routine. The summary starts closing
// after 1 s, the backgrounds change at 1.5 s and the next stage starts at 2.5 s.
Routine CapsuleGame::levelUp(int stage, String clip, String caption) {
    play(clip);
    levelupCanvas->show();
    co_await seconds(1);
    popOut(stage == 1 ? capsule1Info : capsule2Info);
    co_await seconds(0.5f);
    if (stage == 1) {
        show(bg3_L, bg3_R);
        hide(bg2_L, bg2_R);
    } else {
        show(bg4_L, bg4_R);
        hide(bg3_L, bg3_R);
    }
    levelText->setText(caption);
    co_await seconds(1);
    run(stage == 1 ? Stage2Start_C() : Stage3Start_C());
}

Routine CapsuleGame::Stage3LevelUp_C() {
    play("02-13-03");
    levelupCanvas->show();
    co_await seconds(3);
    popOut(capsule3Info);
    co_await seconds(0.5f);
    play("02-13-04");
    co_await seconds(3);
    emergencyCanvas->show();
    play("싸이렌");
    if (sirenNarration) play("02-14-01");
    co_await seconds(3);
    emergencyCanvas->hide();
    openFilm(videoCanvas, 0.8f);
    // With the default videoTime the emergency button opens 27.5 s after the routine starts: 9.5 s
    // of narration and alert, then 18 s of video. Its click loads nextScene.
    co_await seconds(videoTime);
    popIn(emergencyBtn, 1);
}

void CapsuleGame::openImage(const List<Ref<Node>>& images, int index) {
    // The index comes from each capsule's own setting and counts from 0, so index 4 on a board of
    // four images is logged and skipped. The capsule still bursts and scores.
    if (!images.hasIndex(index)) {
        logError("a capsule names board image {0}, but its stage has {1}", index, images.size());
        return;
    }
    popIn(images[index], 1);
}

void CapsuleGame::AddScore(int score) {
    // The running total lives in the lesson object, not here; without one, neither the total nor
    // the text changes. A total of 30 and a capsule of 10 write back 40, which is then read again
    // for the text.
    const Ref<FutureCommon> lesson = common();
    if (!lesson) return;
    lesson->setScene2Score(lesson->Scene2Score() + score);
    scoreText->setText(toText(lesson->Scene2Score()));
}

// Capsules.

void CapsuleObj::onEnable() {
    node().setLayer(Layers::standard);
    run(ClickActive());
}

Routine CapsuleObj::ClickActive() {
    co_await seconds(startDelay);
    node().setLayer(insideLayer());
}

/// The narration of a burst capsule, by its `soundIndex`.
static const char* burstClip(int soundIndex) {
    static constexpr const char* clips[] = {"02-07-01", "02-07-02", "02-07-03", "02-07-04", "02-10-02", "02-10-03",
                                            "02-10-04", "02-10-05", "02-12-02", "02-12-03", "02-12-04"};
    // An index outside the table, such as the default -1, gives null and the capsule bursts
    // without narration; 4 gives "02-10-02".
    return soundIndex >= 0 && soundIndex < int(std::size(clips)) ? clips[soundIndex] : nullptr;
}

void CapsuleObj::Run() {
    const Ref<CapsuleGame> game = CapsuleGame::Instance();
    if (!game) return;
    switch (capsuleEnum) {
        case CapsuleEnum::Tutorial: game->TutorialCapsule(); break;
        case CapsuleEnum::Stage1: game->Stage1Score(index); break;
        case CapsuleEnum::Stage2: game->Stage2Score(index); break;
        case CapsuleEnum::Stage3: game->Stage3Score(index); break;
    }
    // The flag is set at the end of the first burst, so the score, sounds and tweens below happen
    // once per capsule.
    if (isAddScore) return;
    node().setLayer(Layers::standard);
    if (capsuleEnum != CapsuleEnum::Tutorial) game->AddScore(score);
    play("빔02");
    play("캡슐폭파음01");
    textObj->setPosition(node().position());
    // The callbacks hold their own references to the objects they change, so they do not reach
    // through this component.
    const Ref<Node> self = node(), body = capsuleObj, text = textObj, particles = particleObj;
    const int line = soundIndex;
    const Tween shrink = tween::scale(body, 0, 0.1f).ease(Ease::InBack).onComplete([self, particles, line] {
        self->hide();
        if (const char* clip = burstClip(line)) play(clip);
        particles->setPosition(self->position());
        particles->show();
    });
    // The body shrinks in 0.1 s and its completion hides the capsule, while the text, which lies
    // outside it, opens until 0.5 s, stays for 1 s and closes by 2 s. Only the text's x scale runs
    // from 0 to 0.002 and back, so it unfolds sideways.
    burst_ = tween::sequence()
                 .keep()
                 .onStart([text, body] {
                     text->setLocalScale({0, 0.002f, 0.002f});
                     body->setLocalScale({1, 1, 1});
                 })
                 .append(shrink)
                 .join(tween::scale(text, Vec3(0.002f, 0.002f, 0.002f), 0.5f).ease(Ease::OutBack))
                 .appendPause(1)
                 .append(tween::scale(text, Vec3(0, 0.002f, 0.002f), 0.5f).ease(Ease::InBack));
    isAddScore = true;
}

// Takes 2.6 s in all: the panel dims for 0.7 s, the badge opens by 1.2 s and holds until 1.9 s,
// then badge and panel leave together. The panel's 0.7 s fade outlasts the badge's 0.5 s, so it is
// the one that hides the overlay.
void c00030000_LevelCanvas::onEnable() {
    const Ref<Node> badge = levelImage->node(), overlay = node();
    tween::sequence()
        .append(tween::fade(panel, 0.7f, 0.7f).ease(Ease::Linear))
        .append(tween::scaleX(badge, 1, 0.5f).ease(Ease::OutBack).onStart([badge] {
            play("레벨업");
            badge->show();
        }))
        .appendPause(0.7f)
        .append(tween::scaleX(badge, 0, 0.5f).ease(Ease::InBack).onComplete([badge] { badge->hide(); }))
        .join(tween::fade(panel, 0, 0.7f).ease(Ease::Linear).onComplete([overlay] { overlay->hide(); }));
}

void EmergencyBlink::onEnable() {
    // Each pass takes 0.5 s, so a full blink from the starting alpha to fadeValue and back takes 1
    // s. The loop has no end of its own and runs until onDisable kills it.
    tween::fade(fadeImage, fadeValue, 0.5f).ease(Ease::Linear).loops(Tween::forever, Loop::Yoyo);
}

}  // namespace vq::app::future_tech
