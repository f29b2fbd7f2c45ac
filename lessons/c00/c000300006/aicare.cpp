/*
 * Plays the scenes of a robot lesson as timed coroutines, where a right choice adds points and
 * moves on, and a wrong one takes points away and leaves the question open. Scene 3 keeps its
 * order with a stage number and a countdown of works for each of two orders. Scenes 4 and 6 share
 * control with the robot's animation: clip events set its speed to 0 and call the manager, and a
 * later answer or trigger sets the speed back to 1. The score belongs to the lesson and carries
 * over between scenes, while scene 8 shows the board, plays a film and quits.
 */
#include "lessons/c00/c000300006/aicare.h"

namespace vq::app::c000300006 {

using panels::popIn;
using panels::popOut;

// The total outlives a scene but its text does not, so a scene that continues the score writes it
// in first. With no lesson object the text is left as it is.
static void showScore(const Ref<Text>& text) {
    if (const Ref<FutureCommon> lesson = FutureSceneManager::common()) text->setText(toText(lesson->Scene3Score()));
}

/// Tweens the whole scale of `node` with a back ease, showing it as it starts or hiding it at the end.
static void scaleTo(const Ref<Node>& node, float scale) {
    // A scale of 0 means close. The node is hidden when the tween completes, because hiding it
    // sooner would cut the shrinking short.
    if (scale > 0) {
        tween::scale(node, scale, 0.5f).ease(Ease::OutBack).onStart([node] { node->show(); });
    } else {
        tween::scale(node, 0, 0.5f).ease(Ease::InBack).onComplete([node] { node->hide(); });
    }
}

static void armAll(const List<Ref<RayButton>>& buttons) {
    for (const Ref<RayButton>& button : buttons) button->ActiveBtn();
}

static void restoreAll(const List<Ref<RayButton>>& buttons) {
    for (const Ref<RayButton>& button : buttons) button->ClickDisable();
}

// The list and the text are taken by value: the coroutine goes on after the caller has returned,
// and references could dangle across the wait.
Routine wrongFunction(List<Ref<RayButton>> buttons, Ref<Text> scoreText) {
    FutureSceneManager::addScene3Score(-10, scoreText);
    play("실패");
    co_await seconds(1);
    restoreAll(buttons);
}

// Scene 3.

void c000300006_AICare3Manager::robotsActive(bool active) {
    // Switches everything that makes a robot choosable together: the click flag, the layer, the
    // outline and the effect. The last two are optional and skipped when not set.
    for (const Ref<RayButton>& robot : {robot_Left_Script, robot_Right_Script}) {
        robot->isClicked = !active;
        robot->node().setLayer(active ? insideLayer() : Layers::standard);
        if (robot->outline) robot->outline->setEnabled(active);
        if (robot->selectedFx) robot->selectedFx->setActive(active);
    }
}

Routine c000300006_AICare3Manager::AICareScene3Start() {
    play("스타트01");
    co_await seconds(0.7f);
    play("05-02-01");
    scaleTo(robot_Left, 1);
    scaleTo(robot_Left_Shadow, 0.4f);
    scaleTo(robot_Right, 1);
    scaleTo(robot_Right_Shadow, 0.6f);
    popIn(robot_Left_Name, 0.5f, false);
    popIn(robot_Right_Name, 0.5f, false);
    co_await seconds(9.3f);
    popIn(order1_Canvas, 0.3f);
    play("05-02-02");
    co_await seconds(6);
    play("05-06-01");
    co_await seconds(6.9f);
    popIn(scoreCanvas, 0.00135f);
    // The robots appear early but can be chosen only from here, after 0.7 + 9.3 + 6 + 6.9 = 22.9
    // seconds of introduction.
    robotsActive(true);
}

// The right robot is the one whose index equals stage: 0 for the first order, 1 for the second.
// The routines count orders from 1, hence stage + 1. A wrong robot costs 20 points and changes
// nothing else, so the choice stays open.
void c000300006_AICare3Manager::RobotClick(int index) {
    if (index == stage) {
        run(robotRight(stage + 1));
    } else {
        run(wrong(-20));
    }
}

// The index names the order a work belongs to and not the icon's place in the row, so several
// icons can share one. A wrong work costs 5 points.
void c000300006_AICare3Manager::WorkClick(int index) {
    if (index == stage) {
        run(workRight(stage + 1));
    } else {
        run(wrong(-5));
    }
}

Routine c000300006_AICare3Manager::wrong(int points) {
    AddScore(points);
    play("실패");
    co_await seconds(1);
}

Routine c000300006_AICare3Manager::robotRight(int order) {
    AddScore(50);
    play("정답");
    // Switched off before the first wait, so that a second click cannot score again while the
    // narration plays.
    robotsActive(false);
    co_await seconds(1);
    popIn(order == 1 ? order1_Kind_Img : order2_Kind_Img, 1, false);
    co_await seconds(0.5f);
    play(order == 1 ? "05-06-02" : "05-06-04");
    co_await seconds(order == 1 ? 7.4f : 5);
    workIcons->show();
    // The end of the first order left each icon hidden with no width, so showing the parent is not
    // enough and the icons have to be opened again.
    if (order == 2) {
        for (const Ref<Node>& icon : workIcon) popIn(icon, 0.35f, false);
    }
}

Routine c000300006_AICare3Manager::workRight(int order) {
    AddScore(10);
    play("정답");
    co_await seconds(0.5f);
    // Counts down the works left in this order and goes on just as it reaches zero. With two left,
    // the first right pick makes it 1 and ends here, and the next makes it 0 and closes the order.
    // A count below zero also ends here, so an order cannot close twice.
    if (--(order == 1 ? order1Count : order2Count) != 0) co_return;
    popIn(order == 1 ? order1_Function_Img : order2_Function_Img, 1, false);
    co_await seconds(0.5f);
    // Gone at once: a plate of no width still draws its outline.
    for (const Ref<Node>& icon : workIcon) {
        // Only the width goes to 0; the other axes keep the 0.35 to which robotRight() opens the
        // icons again.
        icon->setLocalScale({0, 0.35f, 0.35f});
        icon->hide();
    }
    co_await seconds(2);
    workIcons->hide();
    if (order == 1) {
        popOut(order1_Canvas);
        co_await seconds(0.5f);
        play("05-06-03");
        popIn(order2_Canvas, 0.35f, false);
        co_await seconds(6.5f);
        // Moves on before the robots are armed, or the right robot for the second order would be
        // judged against the first.
        stage = 1;
        robotsActive(true);
        co_return;
    }
    popOut(order2_Canvas);
    for (const Ref<Node>& part : {robot_Left, robot_Left_Shadow, robot_Right, robot_Right_Shadow}) scaleTo(part, 0);
    popOut(robot_Left_Name);
    popOut(robot_Right_Name);
    co_await seconds(0.5f);
    play("05-06-05");
    co_await seconds(5.5f);
    Scenes::load("Aicare_Scene_4");
}

void c000300006_AICare3WorkIcon::VizoOn() {
    RayButton::VizoOn();
    // The exchange sets the flag and returns its old value, so one call both tests and takes it.
    // Looking again before soundDelayTime has passed still gets the base behaviour above, but no
    // second sound.
    if (std::exchange(isSoundDelay, true)) return;
    play(soundName);
    run(SoundDelay());
}

void c000300006_AICare3WorkIcon::pressed() {
    const Ref<Text> mark = selectedSprite ? selectedSprite->get<Text>() : Ref<Text>();
    const Ref<c000300006_AICare3Manager> manager = findComponent<c000300006_AICare3Manager>();
    if (mark && manager) {
        // Remembers the mark's own colour at the first press, before a wrong answer can turn it
        // red, so that a right answer can restore it.
        if (!rightColor) rightColor = mark->color;
        // The same test as in WorkClick, made before the base class goes on with the press.
        const bool right = index == manager->stage;
        const String& text = mark->text();
        const size_t end = text.find('\n');
        // Replaces the first line and keeps the rest from the line break on: "✅" above a caption
        // becomes "❌" above the same caption. A text without a line break is replaced whole.
        mark->setText(String(right ? "✅" : "❌") + (end == String::npos ? String() : text.substr(end)));
        mark->color = right ? *rightColor : Color::hex(0xd42a3c);
    }
    RayButton::pressed();
}

Routine c000300006_AICare3WorkIcon::SoundDelay() {
    co_await seconds(soundDelayTime);
    isSoundDelay = false;
}

// Scene 4.

Routine c000300006_AICare4Manager::AICareScene4Start() {
    showScore(scoreText);
    play("스타트01");
    co_await seconds(0.7f);
    play("05-07-01");
    co_await seconds(6);
    robot_Trigger->show();
    robot_Fx->show();
}

Routine c000300006_AICare4Manager::AICare4Trigger_C() {
    robot_Animator->setTrigger("Run");
    play("05-07-02");
    // A local copy lets the tween callbacks hold the node itself instead of the manager.
    const Ref<Node> canvas = customerCanvas;
    tween::scaleY(canvas, 0.5f, 0.5f).ease(Ease::OutBack).onStart([canvas] { canvas->show(); });
    play("팝업02");
    co_await seconds(3);
    customerImg1->hide();
    customerImg2->show();
    co_await seconds(3);
    tween::scaleY(canvas, 0, 0.5f).ease(Ease::InBack).onComplete([canvas] { canvas->hide(); });
    co_await seconds(1);
    play("05-07-03");
    popIn(function1Canvas, 0.5f);
    co_await seconds(4.5f);
    // Armed after the narration, so the question cannot be answered while it is still being asked.
    armAll(function1Btn);
}

Routine c000300006_AICare4Manager::Function1Right() {
    AddScore(30);
    play("정답");
    co_await seconds(1);
    popOut(function1Canvas);
    // Hands control back to the robot's clip. Its event Frame600_C halts it again and leads to the
    // second question.
    robot_Animator->speed = 1;
}

Routine c000300006_AICare4Manager::Function2Start_C() {
    popIn(function2Canvas, 0.5f, false);
    co_await seconds(0.5f);
    armAll(function2Btn);
}

// Leaves the robot halted, unlike Function1Right: the clip goes on when the speaker is triggered.
Routine c000300006_AICare4Manager::Function2Right() {
    AddScore(30);
    play("정답");
    co_await seconds(1);
    popOut(function2Canvas);
    co_await seconds(0.5f);
    play("05-07-06");
    co_await seconds(8);
    popIn(speakerImg, 0.0035f, false);
    speaker_Trigger->show();
    speaker_Fx->show();
    bg1_L->hide();
    bg1_R->hide();
    bg2_L->show();
    bg2_R->show();
}

void c000300006_AICare4Manager::SpeakerTrigger() {
    robot_Animator->speed = 1;
    if (const Ref<c00030000_SoundManager> sounds = c00030000_SoundManager::Instance()) {
        // The background music is silenced first so that it does not sound over the track started
        // next. Without a sound manager the robot still goes on and the picture still closes.
        sounds->SetVolumeBGM(0);
        sounds->PlaySoundObj("BGM_MB6_5_7_6");
    }
    popOut(speakerImg);
}

Routine c000300006_AICare4RobotAnim::Frame600_C() {
    animator->speed = 0;
    play("05-07-05");
    co_await seconds(4.2f);
    // Looked up after the wait, so nothing found earlier has to stay valid while the narration
    // plays.
    if (const auto manager = findComponent<c000300006_AICare4Manager>()) manager->Function2Start();
}

// Scene 5.

Routine c000300006_AICare5Manager::AICareScene1Start() {
    play("스타트01");
    co_await seconds(0.7f);
    openFilm(videoCanvas, 0.45f);
    co_await seconds(18);
    popOut(videoCanvas).onComplete([this] { video->pause(); });
    co_await seconds(0.5f);
    Scenes::load("Aicare_Scene_6");
}

// Scene 6.

Routine c000300006_AICare6Manager::AICareScene6Start() {
    showScore(scoreText);
    play("스타트01");
    co_await seconds(0.7f);
    play("05-09-01");
    co_await seconds(6.5f);
    scaleTo(function1Canvas, 0.4f);
    // Matches the half second that scaleTo() takes, so the buttons are armed once the panel has
    // its full size.
    co_await seconds(0.5f);
    armAll(function1Btn);
}

Routine c000300006_AICare6Manager::Function1Right() {
    AddScore(30);
    play("정답");
    co_await seconds(1);
    popOut(function1Canvas);
    robot_Animator->setTrigger("Run");
    co_await seconds(3);
    play("05-09-02");
}

void c000300006_AICare6Manager::Anim550Frame() {
    bg1_L->hide();
    bg1_R->hide();
    bg2_L->show();
    bg2_R->show();
}

// Opens the search: the bag, the icons and the triggers appear together and the time limit starts
// with them.
void c000300006_AICare6Manager::Anim550FrameAfter() {
    const Ref<Node> bag = bagCanvas;
    tween::scaleY(bag, 0.6f, 0.5f).ease(Ease::OutBack).onStart([bag] { bag->show(); });
    panels::showAll(triggerIcons, true);
    panels::showAll(objTriggers, true);
    run(ObjFindTimer());
}

Routine c000300006_AICare6Manager::ObjFindTimer() {
    co_await seconds(20);
    // The time limit and the last found object race to end the search, and the first to set
    // searchEnded_ wins. If everything is found after 15 seconds, the timer finds the flag set at
    // 20 and does nothing.
    if (!std::exchange(searchEnded_, true)) run(ObjFindEnd_C());
}

// An object without an icon is logged but still counted and scored, so a gap in bagIcons cannot
// keep the search from being completed.
void c000300006_AICare6Manager::ObjSelected(int index) {
    --objCount;
    if (bagIcons.hasIndex(index)) {
        scaleTo(bagIcons[index], 1);
    } else {
        logError("found object {0} has no icon among {1}", index, bagIcons.size());
    }
    AddScore(10);
    if (objCount == 0 && !std::exchange(searchEnded_, true)) run(FindAll());
}

// Adds its own narration and then joins the ending that the time limit uses.
Routine c000300006_AICare6Manager::FindAll() {
    play("05-09-04");
    co_await seconds(2.5f);
    run(ObjFindEnd_C());
}

Routine c000300006_AICare6Manager::ObjFindEnd_C() {
    popOut(bagCanvas);
    panels::showAll(triggerIcons, false);
    panels::showAll(objTriggers, false);
    co_await seconds(0.5f);
    if (const Ref<c00030000_SoundManager> sounds = c00030000_SoundManager::Instance()) {
        // Kept in a member because Function2Right raises its volume again later.
        sirenSound = sounds->PlaySoundObj("앰뷸런스 싸이렌");
    }
    co_await seconds(10);
    // Lowered so that the narration can be heard over it.
    if (sirenSound) sirenSound->volume = 0.2f;
    play("05-09-05");
    co_await seconds(9.8f);
    scaleTo(function2Canvas, 0.25f);
    co_await seconds(0.5f);
    armAll(function2Btn);
}

Routine c000300006_AICare6Manager::Function2Right() {
    AddScore(30);
    play("정답");
    co_await seconds(1);
    popOut(function2Canvas);
    co_await seconds(0.5f);
    // Releases the robot's clip, which Frame550_C had halted.
    robot_Animator->speed = 1;
    if (sirenSound) sirenSound->volume = 1;
}

Routine c000300006_AICare6RobotAnim::Frame550_C() {
    const auto manager = findComponent<c000300006_AICare6Manager>();
    if (manager) manager->Anim550Frame();
    play("05-09-03");
    animator->speed = 0;
    co_await seconds(8.2f);
    if (manager) manager->Anim550FrameAfter();
}

// Scene 8.

Routine c000300006_AICare8Manager::AIScene8Start() {
    play("스타트01");
    co_await seconds(0.7f);
    // Awaited, so the score canvas and the film wait until the board has finished.
    co_await board->showBoard();
    popOut(scoreCanvas);
    co_await seconds(1);
    openFilm(videoCanvas, 0.45f);
    co_await seconds(17);
    if (const Ref<FutureCommon> lesson = common()) lesson->QuitApp();
}

}  // namespace vq::app::c000300006
