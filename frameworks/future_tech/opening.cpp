/*
 * Scene 1 runs as three timed routines, each ending where the pupil must act: the start routine
 * ends by offering the tutorial button, the tutorial by offering the start button, and the last
 * loads `nextScene`. The waits alone keep the steps in order.
 */
#include "frameworks/future_tech/opening.h"

namespace vq::app::future_tech {

using panels::popIn;
using panels::popOut;

Routine FutureOpening::AICareScene1Start() {
    if (const Ref<FutureCommon> lesson = common()) {
        lesson->setScene2Score(0);
        lesson->setScene3Score(0);
    }
    titleCanvas->show();
    co_await seconds(3);
    beforeNarration();
    co_await seconds(4);
    play("스타트01");
    co_await seconds(0.7f);
    play("01-03-01");
    co_await seconds(3.7f);
    centerPoint->show();
    play("01-03-02");
    // The button comes 14.4 s after the title: 3 + 4 + 0.7 + 3.7 + 3.
    co_await seconds(3);
    popIn(tutorialOKBtn, 0.5f);
}

Routine FutureOpening::showVideo(float stay) {
    popOut(tutorialOKBtn);
    co_await seconds(0.5f);
    openFilm(videoCanvas, 1);
    co_await seconds(stay);
    // Pauses only once the panel has folded.
    popOut(videoCanvas).onComplete([this] { video->pause(); });
    co_await seconds(0.5f);
}

Routine FutureOpening::TutorialBtnCompleted_C() {
    co_await showVideo(videoTime);
    popIn(analysis1Canvas, 0.5f).onComplete([] { play("01-05"); });
    // Counted from the start of the pop-in, not from the narration.
    co_await seconds(analysis1Time);
    popOut(analysis1Canvas);
    co_await seconds(0.5f);
    popIn(analysis2Canvas, 0.5f).onComplete([] { play("01-06"); });
    co_await seconds(analysis2Time);
    popOut(analysis2Canvas);
    co_await seconds(0.5f);
    play("01-07");
    popIn(startBtn, 0.5f);
}

Routine FutureOpening::StartBtnCompleted_C() {
    popOut(startBtn);
    co_await seconds(0.5f);
    Scenes::load(nextScene);
}

}  // namespace vq::app::future_tech
