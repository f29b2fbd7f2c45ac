/*
 * Plays the closing board as one timed sequence and then leaves the lesson. `showBoard` first
 * places the exit button, then reads both scores once and brings in the rows with fixed waits
 * between them. The count-ups run beside those waits rather than being awaited, so a change to a
 * rate or a wait has to keep the two in step.
 */
#include "frameworks/future_tech/score_board.h"

#include <cmath>

#include "frameworks/future_tech/gaze.h"

namespace vq::app::future_tech {

/// Grows a row on x to 1 and plays its clips as it starts.
static void grow(const Ref<Node>& row, List<String> names) {
    tween::scaleX(row, 1, 0.5f).ease(Ease::OutBack).onStart([row, names] {
        for (const String& name : names) play(name);
        row->show();
    });
}

Ref<Node> ScoreBoard::rankFor(int total) const {
    // Tested from the highest threshold down: with the defaults 470 misses 500 and earns A, and
    // 449 earns B.
    if (total >= rankSFrom) return rankS;
    if (total >= rankAFrom) return rankA;
    return rankB;
}

Routine ScoreBoard::count(Ref<Text> text, float target, float current, float rate) {
    // The step is fixed at the start: from 0 to 300 at rate 1 it is 300 a second, or 5 a frame at
    // 60 frames. A target not above `current` skips the loop and is written at once.
    const float step = (target - current) * rate;
    while (current < target) {
        current += step * Time::delta();
        write(text, int(current));
        co_await nextFrame();
    }
    write(text, int(target));
}

void ScoreBoard::bringTheExitUnder() {
    const Ref<c00030000_ExitBtn> exit = findComponent<c00030000_ExitBtn>();
    const Ref<Camera> camera = Camera::main();
    const Ref<UiRect> rect = node().get<UiRect>();
    if (!exit || !camera || !rect) return;
    Node& button = exit->node();
    const Vec3 eye = camera->node().position(), way = button.position() - eye;
    const float reach = way.length(), yaw = std::atan2(way.x, way.z);
    const Ref<Collider> box = button.get<Collider>();
    if (reach < 1e-3f || !box) return;
    // The lowest of the board's corners, as high as the eye sees it.
    float under = INFINITY;
    for (const Vec3& corner : rect->worldCorners()) {
        const Vec3 to = corner - eye;
        under = std::min(under, std::atan2(to.y, std::hypot(to.x, to.z)));
    }
    // Half the button's height as an angle seen from the eye.
    const float half = std::atan2(box->boxSize.y * button.worldScale().y / 2, reach);
    // One half puts the button's top at the board's edge, and the second half and 2 degrees are
    // the gap. With the edge at -10 degrees and a half of 3, the centre goes to -18.
    const float pitch = under - 2 * half - toRadians(2);
    // The button is moved up or left alone, so one that already stands higher keeps its place.
    if (pitch >= std::atan2(way.y, std::hypot(way.x, way.z))) {
        // This direction has length 1, so multiplying by `reach` keeps the button's distance from
        // the eye.
        const Vec3 place(std::cos(pitch) * std::sin(yaw), std::sin(pitch), std::cos(pitch) * std::cos(yaw));
        button.setPosition(eye + place * reach);
        button.setRotation(Quat::euler(-toDegrees(pitch), toDegrees(yaw), 0));
    }
}

Routine ScoreBoard::showBoard() {
    bringTheExitUnder();
    const Ref<FutureCommon> lesson = FutureCommon::Instance();
    const int first = lesson ? lesson->Scene2Score() : 0, second = lesson ? lesson->Scene3Score() : 0;
    play("05-10");
    grow(scoreImage, {"팝업02"});
    co_await seconds(1);
    // Started without waiting, so the number climbs while its row grows; the 1.3 seconds below
    // outlast the count of about one second.
    run(Score2Count(float(first), 0));
    grow(score2BG, {"팝업02", "스코어01"});
    co_await seconds(1.3f);
    run(Score3Count(float(second), 0));
    grow(score3BG, {"팝업02", "스코어01"});
    co_await seconds(1.3f);
    const int total = first + second;
    rankFor(total)->show();
    // At a `totalRate` of 0.5 the count takes about 2 seconds, which still fits in the 2.3 before
    // the stamp.
    run(TotalCount(float(total), 0));
    grow(totalBG, {"팝업02", "스코어-토탈01"});
    co_await seconds(2.3f);
    grow(rank, {"도장01"});
    co_await seconds(stampWait);
}

Routine BoardScene::startRoutine() {
    play("스타트01");
    co_await seconds(1);
    co_await board->showBoard();
    if (const Ref<FutureCommon> lesson = common()) lesson->QuitApp();
}

}  // namespace vq::app::future_tech
