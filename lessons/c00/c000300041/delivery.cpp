/*
 * Runs the playable pieces of the delivery lesson and builds its scene references. A piece usually
 * starts with its buttons off, is opened by InitOrder or ReOrder1, and answers a click with a
 * Routine that plays clips, waits out their length and changes nodes, animators and score. It then
 * hands control back to the chapter script through gotoGroup on the shared Main. The timed pieces
 * can also end when their limit runs out, and their ended flag keeps the two endings from both
 * moving the script on.
 */
#include "lessons/c00/c000300041/delivery.h"

namespace vq::app::c000300041 {

SceneRef scene(EScene value) {
    // The names must stand in the order of the EScene values, since the value is used directly as
    // the index, from 0 to 14. Index 2, for example, gives a path ending in DM02_2_1. A new scene
    // has to be entered at the same position in both.
    static const char* const names[] = {"DM02_1_0", "DM02_1_1", "DM02_2_1", "DM02_2_2", "DM02_2_3",
                                        "DM02_2_4", "DM02_2_5", "DM02_3_1", "DM02_3_2", "DM02_3_3",
                                        "DM02_4_1", "DM02_4_2", "DM02_4_3", "DM02_5_1", "SelectMode"};
    const int index = int(value);
    return {index, String("Trellbin/c000300041/Scenes/DM02/") + names[index]};
}

namespace {
Main& lesson() { return Main::instance(); }

// Both lookups accept an empty node and may return an empty reference, so callers have to expect a
// missing button or animator.
Ref<Button> buttonOn(const Ref<Node>& node) { return node ? node->get<Button>() : Ref<Button>(); }
Ref<Animator> animatorOn(const Ref<Node>& node) { return node ? node->get<Animator>() : Ref<Animator>(); }

// An empty trigger name means that nothing is to be fired, which lets a piece leave an optional
// trigger blank.
void fire(const Ref<Animator>& animator, const String& trigger) {
    if (animator && !trigger.empty()) animator->setTrigger(trigger);
}

void enable(const Ref<Animator>& animator, bool on) {
    if (animator) animator->setEnabled(on);
}

/// Plays the clip found for the key on the source and gives its length (0 without one).
float play(const Ref<AudioSource>& source, const Ref<AudioResourceManager>& arm, const String& key) {
    // Callers add the result to their waits. A 3 second clip with 0.2 added holds a routine for
    // 3.2 seconds; without a resource manager only the 0.2 remains.
    return arm ? playFor(source, arm->FindClip(key)) : 0;
}

// Unlike switchButton alone, this also shows or hides the button's node.
void showButton(const Ref<Button>& button, bool on) {
    switchButton(button, on);
    if (button) button->node().setActive(on);
}

}  // namespace

// The goods of chapter 2_1.

void c000300041_Goods_info::start() {
    // Opening state: first goods and first robot image shown, their second counterparts and both
    // buttons hidden.
    switchNode(GoodsObject01, true);
    switchNode(GoodsObject02, false);
    if (DRobot01) DRobot01->node().show();
    if (DRobot02) DRobot02->node().hide();
    showButton(GoodsButton01, false);
    showButton(GoodsButton02, false);
}

void c000300041_Goods_info::ReOrder1() {
    AudioResourceManager::popup();
    showButton(GoodsButton01, true);
}

void c000300041_Goods_info::OnClickGoodsButton01() {
    // The first click hides the button, so the test stops a late second click from running Step01
    // again.
    if (!GoodsButton01 || !GoodsButton01->isUsable()) return;
    switchNode(GoodsObject01, false);
    showButton(GoodsButton01, false);
    run(Step01());
}

Routine c000300041_Goods_info::Step01() {
    if (DRobot01) DRobot01->node().hide();
    if (DRobot02) DRobot02->node().show();
    co_await seconds(2.5f);
    AudioResourceManager::popup();
    switchNode(GoodsObject02, true);
    // The second button appears only after the line has finished plus 0.2 seconds, so the script
    // cannot be moved on in the middle of the sentence.
    co_await seconds(play(AudioObject1, Arm, "DM02_2-1-5_퓨처스에게") + 0.2f);
    showButton(GoodsButton02, true);
    AudioResourceManager::popup();
}

void c000300041_Goods_info::OnClickGoodsButton02() {
    if (!GoodsButton02 || !GoodsButton02->isUsable()) return;
    switchNode(GoodsObject02, false);
    showButton(GoodsButton02, false);
    // The robot images go back to their opening state before the script continues.
    if (DRobot02) DRobot02->node().hide();
    if (DRobot01) DRobot01->node().show();
    lesson().gotoGroup(GotoGroupKey);
}

// The door and the lift of chapter 2_3.

void c000300041_BuildingGate::start() {
    DRobotAnimator = animatorOn(DRobot);
    switchButton(GateButton, false);
    // The gate's animator stays off until Step01_ready turns it on, so the gate does not move
    // before its turn.
    enable(GateAnimator, false);
}

void c000300041_BuildingGate::highlight(bool on) {
    for (const Ref<ScannerObject>& glow : Highlights)
        if (glow) glow->ScaneActive(on);
}

void c000300041_BuildingGate::InitOrder() {
    // The limit starts before the one second lead and the spoken line, so both count against the
    // pupil's time.
    GameTimeStart(true);
    run(Step01_ready());
}

Routine c000300041_BuildingGate::Step01_ready() {
    co_await seconds(1);
    co_await seconds(play(AudioObject1, Arm, readyLine) + 0.2f);
    // The time may have run out during the waits above. Without this test the button and the glow
    // would come back on after the script had already been told to go on.
    if (ended) co_return;
    AudioResourceManager::popup();
    enable(GateAnimator, true);
    fire(GateAnimator, readyTrigger);
    switchButton(GateButton, true);
    highlight(true);
}

void c000300041_BuildingGate::OnClick() {
    if (ended || !GateButton || !GateButton->isUsable()) return;
    // The pupil has opened the way; the limit no longer runs under the robot's passage.
    GameTimeStart(false);
    switchButton(GateButton, false);
    highlight(false);
    run(Step02_open());
}

Routine c000300041_BuildingGate::Step02_open() {
    fire(DRobotAnimator, "Robot_Signal");
    co_await seconds(play(AudioObject1, Arm, "Signal") + 0.5f);
    // A gate without an open trigger skips both its own movement and the robot's. With a trigger
    // and a 2 second signal clip, the script goes on after 2 + 0.5 + 1 seconds plus afterOpen.
    if (!openTrigger.empty()) {
        fire(GateAnimator, openTrigger);
        co_await seconds(1);
        fire(DRobotAnimator, "Robot_Move");
    }
    co_await seconds(afterOpen);
    StopGame();
}

void c000300041_BuildingGate::GameTimeStart(bool b) { GameTimer::startOn(*this, timer, b); }
void c000300041_BuildingGate::GameTimerRest() { GameTimer::resetOn(*this, timer); }

void c000300041_BuildingGate::GameTimeEnd() {
    // Running out of time costs no points here, unlike in the order and drop-off pieces, and the
    // script moves on just as after a click.
    switchButton(GateButton, false);
    highlight(false);
    StopGame();
}

void c000300041_BuildingGate::StopGame() {
    // Setting the flag before gotoGroup makes a second call return at once, so the group is
    // requested a single time.
    if (ended) return;
    ended = true;
    GameTimeStart(false);
    lesson().gotoGroup(GotoGroupKey);
}

void c000300041_BuildingSet03_DM02_2_5::InitOrder() { run(walk()); }

Routine c000300041_BuildingSet03_DM02_2_5::walk() {
    // The animator is looked up here, right before its use. The routine reports nothing to Main,
    // so the script has to time the walk itself.
    DRobotAnimator = animatorOn(DRobot);
    fire(DRobotAnimator, "Robot_Move");
    co_await seconds(1);
}

// The order words of chapter 2_5.

void c000300041_Order_02_2_5::start() {
    score = 0;
    // Clearing first keeps a repeated start from listing the words twice. The children of
    // OrderObject are the words, and their node names are what clicks are matched against.
    Words.clear();
    if (OrderObject)
        for (int i = 0; i < OrderObject->childCount(); ++i) Words.add(OrderObject->child(i));
    SetAllButton(false);
}

void c000300041_Order_02_2_5::InitOrder() {
    GameTimeStart(true);
    SetAllButton(true);
}

void c000300041_Order_02_2_5::SetAllButton(bool b) {
    for (const Ref<Node>& word : Words) switchButton(buttonOn(word), b);
}

Ref<Node> c000300041_Order_02_2_5::FindWord(const String& name) const {
    // The first child with the name wins, so names have to be unique among the words. An unknown
    // name gives an empty reference, which OnClickWord uses as its test.
    for (const Ref<Node>& word : Words)
        if (word->name() == name) return word;
    return {};
}

void c000300041_Order_02_2_5::OnClickWord(String name) {
    if (ended) return;
    // The name "wrong" is reserved for wrong picks and tested first, so a right word must not
    // carry it. Other names unknown to the list are only logged and change nothing.
    if (name == "wrong") {
        run(Wrong());
    } else if (FindWord(name)) {
        run(Right(name));
    } else {
        logWarning("c000300041_Order_02_2_5: no word {}", name);
    }
}

Routine c000300041_Order_02_2_5::Right(String name) {
    // A right pick gives the pupil a fresh time limit; a wrong one does not touch the timer.
    GameTimerRest();
    const Ref<Node> word = FindWord(name);
    // The picked word is switched off at once, before any wait, so it cannot be counted twice.
    switchButton(buttonOn(word), false);
    enable(animatorOn(word), true);
    // Only the pick that makes the third right word ends the game.
    const bool finishes = ++score == toFinish;
    // The decision is taken before the waits, because another pick may raise the score while these
    // clips play. With toFinish at 3, picks one and two compare unequal and the third closes the
    // buttons, then ends the game after its lines.
    if (finishes) SetAllButton(false);
    co_await seconds(play(AudioObject1, Arm, "정답"));
    co_await seconds(play(AudioObject1, Arm, "DM02_2-2-7a_맞는") + 0.2f);
    if (finishes) StopGame();
}

Routine c000300041_Order_02_2_5::Wrong() {
    co_await seconds(play(AudioObject1, Arm, "실패"));
    co_await seconds(play(AudioObject1, Arm, "DM02_2-2-7b_틀린") + 0.2f);
}

void c000300041_Order_02_2_5::StopGame() {
    if (ended) return;
    ended = true;
    GameTimeStart(false);
    lesson().gotoGroup(GotoGroupKey1);
}

void c000300041_Order_02_2_5::GameTimeStart(bool b) { GameTimer::startOn(*this, timer, b); }
void c000300041_Order_02_2_5::GameTimerRest() { GameTimer::resetOn(*this, timer); }

void c000300041_Order_02_2_5::GameTimeEnd() {
    // A game already over must not lose points. Otherwise the timeout takes 50 and leaves by the
    // same StopGame as a win.
    if (ended) return;
    SetAllButton(false);
    lesson().AddMissionScore(-50);
    StopGame();
}

// The drone cards of chapter 3_1.

void c000300041_Drone_info::start() { buttons(false); }

void c000300041_Drone_info::buttons(bool on) {
    for (const Ref<Button>& button : {infoButton01, infoButton02, infoButton03}) switchButton(button, on);
}

void c000300041_Drone_info::ReOrder1() {
    AudioResourceManager::popup();
    buttons(true);
}

void c000300041_Drone_info::OnClickRight() {
    if (chosen) return;
    // The flag is set before the routine starts, so a repeated click can neither add the points
    // again nor request the group twice.
    chosen = true;
    run(Right());
}

Routine c000300041_Drone_info::Right() {
    buttons(false);
    // The reward comes in two halves, 50 now and 50 after the spoken lines, making 100.
    lesson().AddMissionScore(50);
    if (DroneImage) DroneImage->setSprite(DroneSprite);
    co_await seconds(play(AudioObject1, Arm, "정답"));
    co_await seconds(play(AudioObject1, Arm, "DM02_3-1-6_적합합니다") + 0.2f);
    lesson().AddMissionScore(50);
    lesson().gotoGroup(GotoGroupKey);
}

Routine c000300041_Drone_info::Wrong() {
    // The buttons and the chosen flag are left alone, so the pupil may try again. Two wrong cards
    // and then the right one give 100 - 20 = 80.
    lesson().AddMissionScore(-10);
    co_await seconds(play(AudioObject1, Arm, "실패"));
    co_await seconds(play(AudioObject1, Arm, "DM02_3-1-5_부적합합니다") + 0.2f);
}

// The loading and the start of chapter 3_2.

void c000300041_DeliverySet_DM02_3_2::start() {
    robotAnimator = animatorOn(Robot);
    // The robot is held still until Step01 enables it, while the drone's animator runs from the
    // start and waits for the trigger in Step02.
    enable(robotAnimator, false);
    droneAnimator = animatorOn(Drone);
    enable(droneAnimator, true);
}

Routine c000300041_DeliverySet_DM02_3_2::Step01() {
    enable(robotAnimator, true);
    // This wait is a fixed 10 seconds and does not follow the robot's animation; if that gets
    // longer, the line would be spoken too early.
    co_await seconds(10);
    co_await seconds(play(AudioObject1, Arm, "DM02_3-2-3_배송시작") + 0.2f);
    lesson().gotoGroup(GotoGroupKey1);
}

Routine c000300041_DeliverySet_DM02_3_2::Step02() {
    co_await seconds(1);
    fire(droneAnimator, "Drone_Start");
    lesson().AddMissionScore(100);
    co_await seconds(play(AudioObject1, Arm, "DM02_3-2-4_드론이"));
    lesson().gotoGroup(GotoGroupKey2);
}

// The drop-off of chapter 3_3.

void c000300041_DeliverySet02_DM02_3_3::start() {
    switchNode(DroneThing, true);
    thingAnimator = animatorOn(Thing);
    enable(thingAnimator, false);
    // DroneThing is the load shown on the drone at first, and Thing takes its place after the
    // drop, so the two start in opposite states.
    for (const Ref<Node>& node : {Thing, DroneWifi, Laser}) switchNode(node, false);
    switchButton(droneButton, false);
    droneAnimator = animatorOn(Drone);
    enable(droneAnimator, true);
    fire(droneAnimator, "Drone_Fly");
}

void c000300041_DeliverySet02_DM02_3_3::update() {
    const Ref<VRControl> rig = VRControl::instance();
    if (DroneWifi && DroneWifi->active() && rig && rig->UICameraL) {
        const Vec3 eye = rig->UICameraL->node().position();
        const Vec3 at = DroneWifi->position();
        // With the camera almost straight above or below, the horizontal direction has no meaning.
        // If x and z both differ by no more than 0.0001, the last orientation is kept.
        if (std::abs(eye.x - at.x) > 1e-4f || std::abs(eye.z - at.z) > 1e-4f)
            DroneWifi->lookAt({eye.x, at.y + 90, eye.z});
    }
    // The beam points one unit below DroneWifi. That node is still hidden while the beam shows, so
    // its position is used without asking whether it is active.
    if (Laser && Laser->active() && DroneWifi) Laser->lookAt(DroneWifi->position() - Vec3(0, 1, 0));
}

void c000300041_DeliverySet02_DM02_3_3::InitOrder() {
    GameTimeStart(true);
    switchButton(droneButton, true);
    // SelectTime lives on the shared VRControl, not in this piece. It is 1 while the drop is
    // awaited, and OnClick sets it to 1.5.
    if (VRControl::instance()) VRControl::instance()->SelectTime = 1;
}

void c000300041_DeliverySet02_DM02_3_3::OnClick() {
    if (ended || !droneButton || !droneButton->isUsable()) return;
    // The parcel is on its way down; the limit no longer runs under the drop.
    GameTimeStart(false);
    if (VRControl::instance()) VRControl::instance()->SelectTime = 1.5f;
    switchButton(droneButton, false);
    run(Step01());
}

Routine c000300041_DeliverySet02_DM02_3_3::Step01() {
    switchNode(Laser, true);
    // The length is ignored on purpose of timing: the beam lasts half a second whatever the clip's
    // length, and then beam and carried load vanish together.
    play(AudioObject1, Arm, "Beem");
    co_await seconds(0.5f);
    switchNode(Laser, false);
    switchNode(DroneThing, false);
    co_await seconds(play(AudioObject1, Arm, "정답"));
    switchNode(DroneWifi, true);
    // The signal uses the second source because the first one starts the spoken line at the same
    // moment.
    play(AudioObject2, Arm, "Signal");
    co_await seconds(play(AudioObject1, Arm, "DM02_3-2-9_맞추었습니다") + 0.5f);
    switchNode(Thing, true);
    // The animator is enabled together with the node, so the movement of Thing starts when it
    // becomes visible.
    enable(thingAnimator, true);
    co_await seconds(3);
    StopGame();
}

void c000300041_DeliverySet02_DM02_3_3::StopGame() {
    if (ended) return;
    ended = true;
    GameTimeStart(false);
    lesson().gotoGroup(GotoGroupKey1);
}

void c000300041_DeliverySet02_DM02_3_3::GameTimeStart(bool b) { GameTimer::startOn(*this, timer, b); }
void c000300041_DeliverySet02_DM02_3_3::GameTimerRest() { GameTimer::resetOn(*this, timer); }

void c000300041_DeliverySet02_DM02_3_3::GameTimeEnd() {
    if (ended) return;
    // The button goes off first so that no drop can start after the timeout. OnClick in turn stops
    // the timer, so a drop under way is not cut short by it.
    switchButton(droneButton, false);
    lesson().AddMissionScore(-50);
    StopGame();
}

}  // namespace vq::app::c000300041
