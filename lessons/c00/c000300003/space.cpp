/*
 * Plays the lesson's interactive scenes as timed coroutines that mix narration clips, pop-up
 * panels and waits. The handlers that buttons call start one short routine each, and a routine
 * ends by revealing the control that leads to the next. The scenes share one running score held by
 * the common lesson object: scene 3 resets it, and scenes 5 and 6 read it back before adding to
 * it. Counters of remaining stones and points decide when scenes 5 and 6 close, with a flag that
 * lets each ending run once.
 */
#include "lessons/c00/c000300003/space.h"

namespace vq::app::c000300003 {

using panels::popIn;
using panels::popOut;

// Scene 3.

c000300003_Space3Manager::Customer c000300003_Space3Manager::customer(int n) const {
    // Any n other than 1 or 2 yields customer 3, so callers that step to n + 1 must first check n
    // < 3.
    switch (n) {
        case 1:
            return {customer1Name,
                    customer1InfoIcon,
                    customer1Info,
                    customer1InfoGraph,
                    customer1Training,
                    customer1TrainingImg,
                    customer1TrainingCompleted,
                    {customer1TrainingImg1, customer1TrainingImg2, customer1TrainingImg3, customer1TrainingImg4},
                    {character1_1, character1_2, character1_3, character1_4}};
        case 2:
            return {customer2Name,
                    customer2InfoIcon,
                    customer2Info,
                    customer2InfoGraph,
                    customer2Training,
                    customer2TrainingImg,
                    customer2TrainingCompleted,
                    {customer2TrainingImg1, customer2TrainingImg2, customer2TrainingImg3, customer2TrainingImg4},
                    {character2_1, character2_2, character2_3, character2_4}};
        default:
            return {customer3Name,
                    customer3InfoIcon,
                    customer3Info,
                    customer3InfoGraph,
                    customer3Training,
                    customer3TrainingImg,
                    customer3TrainingCompleted,
                    {customer3TrainingImg1, customer3TrainingImg2, customer3TrainingImg3, customer3TrainingImg4},
                    {character3_1, character3_2, character3_3, character3_4}};
    }
}

/// The narration of each customer's profile, and of each training's end.
static String clipOf(const char* stem, int number) { return formatText("{0}-{1:00}", stem, number); }

Routine c000300003_Space3Manager::SpaceScene3Start() {
    // The score starts from zero here, so replaying the scene discards points earned before.
    if (const Ref<FutureCommon> lesson = common()) lesson->setScene3Score(0);
    play("스타트01");
    co_await seconds(0.7f);
    play("05-02-01");
    co_await seconds(7.5f);
    popIn(scoreCanvas, 0.00135f);
    co_await seconds(1);
    play("05-02-02");
    co_await seconds(5.5f);
    character1_1->show();
    co_await seconds(0.5f);
    popIn(customer1InfoIcon, 1);
    popIn(customer1Name, 1);
    play("05-02-03");
}

// Customer n owns two consecutive clips, 2n - 1 and 2n: customer 2 plays 05-06-03 with the
// profile, then 05-06-04 with the graph.
Routine c000300003_Space3Manager::profile(int n) {
    const Customer one = customer(n);
    popOut(one.icon);
    play(clipOf("05-06", 2 * n - 1));
    co_await seconds(2);
    popIn(one.info, 1);
    co_await seconds(0.5f);
    play(clipOf("05-06", 2 * n));
    co_await seconds(2);
    popIn(one.graph, 0.5f);
}

// Closing one profile brings in the next customer's icon, whose click runs profile for that
// customer. After customer 3 there is no next one, so the start button appears instead.
Routine c000300003_Space3Manager::confirm(int n) {
    popOut(customer(n).info);
    if (n < 3) {
        const Customer next = customer(n + 1);
        next.poses[0]->show();
        popIn(next.name, 1, false);
        co_await seconds(1);
        popIn(next.icon, 1);
        play("05-02-03");
    } else {
        co_await seconds(1);
        play("05-07-01");
        popIn(startBtn, 1);
    }
}

Routine c000300003_Space3Manager::StartBtnClick_C() {
    popOut(startBtn);
    co_await seconds(1);
    // No wait inside the loop, so all three customers change pose together; each new pose is shown
    // before the old one is hidden.
    for (int n = 1; n <= 3; ++n) {
        const Customer one = customer(n);
        one.poses[1]->show();
        one.poses[0]->hide();
    }
    co_await seconds(3);
    play("05-07-02");
    popIn(customer1Training, 1);
}

// Expects pose 1 to be showing, as StartBtnClick_C leaves it; pose 2 is used during the training
// and pose 3 after it.
Routine c000300003_Space3Manager::training(int n) {
    const Customer one = customer(n);
    popOut(one.training);
    co_await seconds(1);
    one.poses[2]->show();
    one.poses[1]->hide();
    co_await seconds(2);
    popIn(one.board, 0.5f);
    // Frame 0 is not shown here, so it has to be visible when the board opens. Frames 1 to 3 then
    // replace their predecessor every 1.5 s, 4.5 s in all.
    for (int frame = 1; frame < 4; ++frame) {
        co_await seconds(1.5f);
        one.frames[frame]->show();
        one.frames[frame - 1]->hide();
    }
    co_await seconds(1);
    popOut(one.board);
    play(clipOf("05-07", 2 * n + 1));
    one.poses[3]->show();
    one.poses[2]->hide();
    co_await seconds(4.5f);
    // The callback holds its own reference to the node and so does not depend on this routine's
    // locals.
    const Ref<Node> completed = one.completed;
    tween::scaleX(completed, 1, 0.5f).ease(Ease::OutBack).onStart([completed] {
        play("05-07-08");
        play("팝업02");
        completed->show();
    });
    AddScore(50);
    co_await seconds(1);
    popOut(completed);
    co_await seconds(0.5f);
    // The closing clip was 2n + 1 and the invitation to the next training is 2n + 2: 03 and 04 for
    // customer 1. For customer 3 the latter would be 08, the clip already played on completion, so
    // that case goes on to the next scene.
    if (n < 3) {
        play(clipOf("05-07", 2 * n + 2));
        popIn(customer(n + 1).training, 1);
        co_return;
    }
    popIn(missionCompleted, 1);
    co_await seconds(4);
    Scenes::load("Space_Scene_4");
}

// Scene 5.

Routine c000300003_Space5Manager::SpaceScene5Start() {
    if (const Ref<FutureCommon> lesson = common()) scoreText->setText(toText(lesson->Scene3Score()));
    play("스타트01");
    co_await seconds(0.7f);
    play("05-09-01");
    co_await seconds(11);
    popIn(scoreCanvas, 0.00135f);
    co_await seconds(1);
    play("싸이렌");
    animation->play();
    play("05-09-02");
    co_await seconds(8.5f);
    laser_Target->show();
    co_await seconds(0.5f);
    c00030000_VRCircle::setSightTime(0.5f);
    sightCanvas->hide();
}

// The count drops even when the index has no missile, so a badly wired stone cannot keep the scene
// from ending.
void c000300003_Space5Manager::SightStone(int index) {
    if (missilevFx.hasIndex(index)) {
        const Ref<Node> missile = missilevFx[index];
        // Detached before being shown, because showing it starts the flight in onEnable and a
        // parent's movement would otherwise carry it along.
        missile->setParent({});
        missile->show();
    } else {
        logError("stone {0} has no missile among {1}", index, missilevFx.size());
    }
    play("Beem");
    // The 2 s delay leaves time for the last stone's explosion and score, which come half a second
    // after the hit. EndScene is looked up by name, so renaming it means changing this string and
    // the exposed list.
    if (--stoneCount == 0) callLater("EndScene", 2);
}

void c000300003_Space5Manager::EndScene() {
    if (std::exchange(isEnd, true)) return;  // the clip's end may have started it
    run(EndScene_C());
}

Routine c000300003_Space5Manager::EndScene_C() {
    laser_Target->hide();
    popIn(missionCanvas, 1);
    play("05-09-03");
    co_await seconds(9);
    Scenes::load("Space_Scene_6");
}

void c000300003_Space5Anim::OutlineActiveAll() {
    for (const Ref<Outline>& line : outlines) line->setEnabled(true);
    for (const Ref<Node>& stone : stones) stone->setLayer(insideLayer());
}

// The two lists are checked separately, so a stone without an outline still changes layer.
void c000300003_Space5Anim::OutlineActive(int index) {
    if (outlines.hasIndex(index)) outlines[index]->setEnabled(true);
    if (stones.hasIndex(index)) stones[index]->setLayer(insideLayer());
}

void c000300003_Space5Anim::EndAnim() {
    manager->EndScene();
    for (const Ref<Outline>& line : outlines) line->setEnabled(false);
    for (const Ref<Node>& stone : stones) stone->setLayer(Layers::standard);
}

Routine c000300003_Space5Stone::Run_C() {
    // The flag is set before the first wait, so a repeated Run during that half second neither
    // launches a missile nor lowers the count again.
    if (isClicked) co_return;
    manager->SightStone(index);
    isClicked = true;
    outline->setEnabled(false);
    node().setLayer(Layers::standard);
    // Matches the missile's 0.5 s flight, so the stone vanishes as the missile arrives; change
    // both together.
    co_await seconds(0.5f);
    mesh->hide();
    selectedFx->show();
    play("Explosion");
    manager->AddScore(30);
}

void c000300003_Space_Missile::onEnable() {
    const Ref<Node> self = node();
    // The destination is read once, at launch, so a target that moves during the flight is not
    // followed.
    tween::move(self, targetTransform->position(), 0.5f).ease(Ease::Linear).onComplete([self] { self->hide(); });
}

// Scene 6.

void c000300003_Space6Target::ActivePoint() {
    if (isClicked) return;
    if (selectedFx) selectedFx->show();
    node().setLayer(insideLayer());
}

void c000300003_Space6Target::DisablePoint() {
    if (isClicked) return;
    if (selectedFx) selectedFx->hide();
    node().setLayer(Layers::standard);
}

void c000300003_Space6Target::pressed() {
    if (const Ref<c000300003_Space6Manager> manager = findComponent<c000300003_Space6Manager>()) {
        manager->PointClick(index);
    }
}

// Calls the given member function on each point that carries a target component and skips the
// others.
void c000300003_Space6Manager::eachPoint(void (c000300003_Space6Target::*step)()) {
    for (const Ref<Node>& point : points) {
        if (const Ref<c000300003_Space6Target> target = point->get<c000300003_Space6Target>()) ((*target).*step)();
    }
}

Routine c000300003_Space6Manager::SpaceScene6Start() {
    if (const Ref<FutureCommon> lesson = common()) scoreText->setText(toText(lesson->Scene3Score()));
    play("스타트01");
    co_await seconds(1);
    popIn(scoreCanvas, 0.00135f);
    play("05-09-04-1");
    co_await seconds(1);
    play("Signal");
    panels::showAll(points, true);
    co_await seconds(2);
    play("05-09-04-2");
}

Routine c000300003_Space6Manager::PointClick_C(int index) {
    co_await seconds(0.5f);
    // All points are closed while the chosen one's panel is up, then reopened 6 s later, so that
    // explanations do not overlap.
    eachPoint(&c000300003_Space6Target::DisablePoint);
    if (pointSound.hasIndex(index)) play(pointSound[index]);
    if (pointUI.hasIndex(index)) popIn(pointUI[index], 2);
    co_await seconds(6);
    eachPoint(&c000300003_Space6Target::ActivePoint);
    if (pointUI.hasIndex(index)) popOut(pointUI[index]);
    AddScore(10);
    --pointCount;
    co_await seconds(1);
    // Two points chosen in quick succession can both lower the count before either wakes here, and
    // both then see 0; the flag lets just one go on. It is tested second, so routines that find
    // points remaining leave it unset.
    if (pointCount != 0 || std::exchange(ending_, true)) co_return;
    co_await ending();
}

Routine c000300003_Space6Manager::ending() {
    panels::showAll(points, false);
    sightCanvas->hide();
    popOut(scoreCanvas);
    openFilm(videoCanvas, 1);
    co_await seconds(19);
    // The film is paused only once its panel has finished closing, so it keeps moving while it
    // disappears.
    popOut(videoCanvas).onComplete([this] { video->pause(); });
    co_await seconds(1);
    // Waits for the board's routine to finish, since the lesson quits right after it.
    co_await board->showBoard();
    if (const Ref<FutureCommon> lesson = common()) lesson->QuitApp();
}

}  // namespace vq::app::c000300003
