/*
 * Drives the elevator stage as a chain of routines: each step plays sounds, doors and tweens, sits
 * out their length with fixed waits, then starts the next step or arms a click that does. The
 * chain leads from the walk to the doors, through boarding and the floor button, to a ride that
 * breaks off, where OutAlert splits it into forcing the doors or calling for help.
 * ElevatorUI_Manager starts those branches and can rewind them, for which both classes' Init must
 * bring the scene back to a known state. Flags on Elevator_Manager link routines that run side by
 * side. The help branch ends by handing over to WaningMachine_Manager.
 */
#include "lessons/c00/c000300109/scenario.h"

namespace vq::app::c000300109 {

namespace {
// The player's spot inside the cabin. Strong_Event uses the same x and z with y lowered by 1, from
// 4.8 to 3.8, and lowers doorRest by 1 as well, so a change to either point has to be repeated
// there.
const Vec3 cabinPoint{10.65f, 4.8f, 27.25f};
const Vec3 doorRest{-10.615f, 5.3f, -26.775f};

void doorPlays(Ref<Node> door, const String& clip) { door->get<ClipPlayer>()->play(clip); }

/// Free walking inside the cabin, through the descent device's walk service.
void freeWalk(bool on) { WaningMachineUI_Manager::Instance()->freeWalk(on); }

void joystickAndTracking(bool on) {
    Game_Manager::Instance()->EnableJoystick();
    setTracking(on);
}
}  // namespace

// Picks one of several Highlight components on the same node by their order. An index past the end
// gives an empty reference: with one component, index 1 finds nothing. The index must not be
// negative and the node must exist, as neither is checked.
Ref<Highlight> highlight(Ref<Node> object, int which) {
    const List<Ref<Highlight>> all = object->getAll<Highlight>();
    return which < all.size() ? all[which] : Ref<Highlight>();
}

// Does nothing when that Highlight is absent. For ButtonUp, Btn4F and BtnHelp, index 1 marks a
// button waiting to be pressed and index 0 one that has been pressed.
void setHighlight(Ref<Node> object, int which, bool on) {
    if (const Ref<Highlight> found = highlight(object, which)) found->setEnabled(on);
}

void setBoxCollider(Ref<Node> object, bool on) {
    if (const Ref<Collider> box = object->get<Collider>()) box->setEnabled(on);
}

// Init puts the player in the cabin, which suits a retry but not the first load, so the start
// position has to be set after it.
void Elevator_Manager::wake() {
    Init();
    player()->setLocalPosition(Vec3(205, 0, -3.5f));
    Door->setLocalPosition(doorRest);
}

// Shared by the first load, Retry_CRT and Continue_CRT. Clearing IsZoonEventEnd lets the loop in
// Zoon_Tick run again, and clearing the two arrow flags makes ArrowDrag_Tick wait for both arrows
// again. IsBtnCollide is left alone because Zoon_Tick sets it itself.
void Elevator_Manager::Init() {
    Text_4F->color = Color(1, 1, 1, 1);
    STATE = "Idle";
    player()->setLocalPosition(cabinPoint);
    Door->setLocalPosition(doorRest);
    doorPlays(Door, "CloseDoors");
    IsRightArrowClicked = IsLeftArrowClicked = IsZoonEventEnd = false;
}

// Called when the player's walk from the escalator ends. In the tablet scene only the marker
// appears and the walk waits; elsewhere the walk to the doors starts at once.
void Elevator_Manager::Start_Elevator() {
    logInfo("엘리베이터 시작");
    if (inTabletScene()) {
        ElevatorUI_Manager::Instance()->ElevatorMakr->show();
    } else {
        ElevatorUI_Manager::Instance()->ElevatorMakr_Down();
    }
}

void Elevator_Manager::Btn4_Click() {
    logInfo("4th floor button click");
    Text_4F->color = Color(1, 0, 0, 1);
    setBoxCollider(friendOf(), true);
    tween::move(player(), cabinPoint, 3);
    setBoxCollider(ElevatorButton, true);
}

// With VRRightArrow this supplies the two flags that the VR branch of ArrowDrag_Tick waits for.
// The order of the two clicks doesn't matter.
void Elevator_Manager::VRLeftArrow() {
    Elevator_Sprite_Manager::Instance()->OpenLeft->hide();
    IsLeftArrowClicked = true;
}

void Elevator_Manager::VRRightArrow() {
    Elevator_Sprite_Manager::Instance()->OpenRight->hide();
    IsRightArrowClicked = true;
}

// Started by arrive(), which has just made TouchpadCanvas transparent and begun a 1.5 second turn.
// The first wait has the same length, so the canvas returns as the turn ends.
Routine Elevator_Manager::SetElevator() {
    const Ref<ElevatorUI_Manager> ui = ElevatorUI_Manager::Instance();
    ui->ElevatorMakr->hide();
    co_await seconds(1.5f);
    ui->TouchpadCanvas->setAlpha(1);
    infoLine("학원은 건물 4층에 있습니다.");
    play("04-02-08");
    co_await seconds(1.5f);
    setHighlight(ButtonUp, 1, true);
    setBoxCollider(ElevCallBtnPanel, true);
    whenClicked(*this, ElevCallBtnPanel, [this] {
        play("200129-55");
        setHighlight(ButtonUp, 1, false);
        setHighlight(ButtonUp, 0, true);
        run(OpenElevator());
    });
}

// Reached from the call panel or from Elevator_Btn. The waits follow the friend's moves: 2 seconds
// for the doors, 1 for the turn and 3 for the walk, so the arrow that lets the player in shows up
// after about 6 seconds, when the friend is inside.
Routine Elevator_Manager::OpenElevator() {
    play("200129-56");
    doorPlays(Door, "OpenDoors");
    hideInfoLine();
    ElevatorUI_Manager::Instance()->ElevatorButton->hide();
    co_await seconds(2);
    const Ref<Node> mate = friendOf();
    tween::rotate(mate, Vec3(0, 30, 0), 1);
    co_await seconds(1);
    friendPlays("Walk");
    tween::move(mate, Vec3(11.409f, 5.315f, 26.38f), 3).onComplete([] {
        friendPlays("Idle");
        Sound_Manager::In()->WalkingStop();
    });
    co_await seconds(3);
    const Ref<Node> arrow = Elevator_Sprite_Manager::Instance()->IntoArrow;
    arrow->show();
    tween::rotate(mate, Vec3(0, -90, 0), 1.5f);
    tween::rotate(mate, Vec3(0, 180, 0), 1.5f);
    whenClicked(*this, arrow, [this] {
        run(IntoElevator_Event());
        joystickAndTracking(false);
        Elevator_Sprite_Manager::Instance()->IntoArrow->hide();
    });
}

// The waits of 1 and 2 seconds add up to the 3 second walk, so the turn begins when the player has
// reached the cabin. Tracking, switched off by the click on the arrow, comes back only after the
// turn.
Routine Elevator_Manager::IntoElevator_Event() {
    ElevatorUI_Manager::Instance()->IntoElevator->hide();
    Sound_Manager::In()->WalkingStart();
    tween::move(player(), cabinPoint, 3).onComplete([] { Sound_Manager::In()->WalkingStop(); });
    co_await seconds(1);
    co_await seconds(2);
    tween::rotate(player(), Vec3(0, -90, 0), 1.5f);
    tween::rotate(player(), Vec3(0, 180, 0), 1.5f);
    co_await seconds(2);
    joystickAndTracking(true);
    run(InsideElevator_Event());
}

// Entered after boarding and again from Retry_CRT, so it first clears the highlights that an
// earlier pass may have left on.
Routine Elevator_Manager::InsideElevator_Event() {
    setHighlight(Btn4F, 0, false);
    setHighlight(ButtonUp, 0, false);
    setHighlight(ButtonUp, 1, false);
    doorPlays(Door, "CloseDoors");
    co_await seconds(2.5f);
    NPC_2Floor_Manager->hide();
    const Ref<Sound_Manager> sound = Sound_Manager::In();
    // Both music sources go quiet step by step; each stops at 0, whatever its step.
    while (sound->BGM_Audio->volume > 0 || sound->BGMSound->volume > 0) {
        // The slower source sets the length. From a volume of 1, BGM_Audio needs about 100 passes
        // and BGMSound about 1000, which is at least 10 seconds of waiting. If both are already at
        // 0 the loop is skipped and Zoon_Tick starts at once.
        sound->BGM_Audio->volume = std::max(sound->BGM_Audio->volume - 0.01f, 0.0f);
        sound->BGMSound->volume = std::max(sound->BGMSound->volume - 0.001f, 0.0f);
        co_await seconds(0.01f);
    }
    run(Zoon_Tick());
}

// Lets the player walk about the cabin and arms the floor button. It stays alive beside the
// routines it starts until UpElevator sets IsZoonEventEnd, so that flag must be false on entry;
// otherwise the loop is skipped and the button is never armed.
Routine Elevator_Manager::Zoon_Tick() {
    setBoxCollider(friendOf(), false);
    const Ref<WaningMachineUI_Manager> walk = WaningMachineUI_Manager::Instance();
    walk->MoveTouch->show();
    walk->MoveTouchStart = true;
    ElevatorCollider->show();
    play("04-02-09");
    co_await seconds(1.5f);
    if (inVR()) rearm(Btn4F);
    setHighlight(Btn4F, 1, true);
    // Starts as true so that the button gets armed even without a trigger contact. From then on
    // Player_Manager's trigger handlers update it.
    IsBtnCollide = true;
    bool ticking = false;
    while (!IsZoonEventEnd) {
        // ticking is never set back, so Btn4_Tick runs once per pass through this routine, however
        // often the player enters and leaves the trigger.
        if (IsBtnCollide && !ticking) {
            ticking = true;
            co_await seconds(0.3f);
            setBoxCollider(ElevatorButton, false);
            run(Btn4_Tick());
        }
        // Once ticking is set this is the loop's only pause. Without it the loop would spin for
        // good, because the flag it watches is set by another routine.
        co_await nextFrame();
    }
}

Routine Elevator_Manager::Btn4_Tick() {
    logInfo("4th button Tick");
    whenClicked(*this, Btn4F, [this] {
        Text_4F->color = Color(1, 0, 0, 1);
        setHighlight(Btn4F, 0, true);
        setHighlight(Btn4F, 1, false);
        setBoxCollider(friendOf(), true);
        tween::move(player(), cabinPoint, 3);
        setBoxCollider(ElevatorButton, true);
        run(Btn4_Event());
    });
    // The body only arms a click and awaits nothing. This statement is what makes the function a
    // coroutine that can return a Routine.
    co_return;
}

// From the press to UpElevator it takes 1 + 0.4 + 3 = 4.4 seconds.
Routine Elevator_Manager::Btn4_Event() {
    play("200129-55");
    co_await seconds(1);
    logInfo("버튼의 불이 켜짐");
    co_await seconds(0.4f);
    ElevatorUI_Manager::Instance()->Pannel->hide();
    co_await seconds(3);
    run(UpElevator());
}

Routine Elevator_Manager::UpElevator() {
    logInfo("올라가는 중 . . .");
    // Ends the loop in Zoon_Tick, which sees the flag on its next frame.
    IsZoonEventEnd = true;
    play("200129-58");
    co_await seconds(1.7f);
    run(StopEleator());
}

// Stages the sudden stop: shake, darkened view and flickering lamp. Free walk and tracking stay
// off until the flicker is over, then BoyNarrition leads to the choice between the two branches.
Routine Elevator_Manager::StopEleator() {
    joystickAndTracking(false);
    freeWalk(false);
    ElevLed_2->hide();
    ElevLed_3->show();
    co_await seconds(1);
    const Ref<Node> camera = &Camera::main()->node();
    // Read before the shake, so the later tween has the exact spot to return to, wherever the
    // shake leaves the camera. The shake lasts 0.5 seconds and the tween starts after 1, so the
    // two don't overlap.
    const Vec3 resting = camera->position();
    tween::shake(camera, Vec3(0.1f, 0.3f, 0.1f), 0.5f, 10, 90, true);
    friendPlays("Ducking");
    co_await seconds(1);
    tween::move(camera, resting, 1);
    Sunglass_Screen->show();
    const Ref<Image> dark = Sunglass_Screen->get<Image>();
    // Starts from fully clear so that the fade to 0.5 looks the same on a retry, when the image
    // still has the colour of the last pass.
    dark->color = Color(0, 0, 0, 0);
    tween::fade(dark, 0.5f, 0.5f);
    ElevRight->hide();
    co_await seconds(0.1f);
    // Passes 0 and 2 switch ElevRight on, 1 and 3 switch it off, so four passes leave it dark.
    // StrongOpen_Event turns it on again. An odd number of passes would leave it lit.
    for (int blink = 0; blink < 4; ++blink) {
        ElevRight->setActive(blink % 2 == 0);
        co_await seconds(0.1f);
    }
    freeWalk(true);
    joystickAndTracking(true);
    run(BoyNarrition());
}

// The chain pauses at OutAlert. It goes on when ElevatorUI_Manager starts Strong_Event or
// SomeHelp_Event.
Routine Elevator_Manager::BoyNarrition() {
    co_await seconds(1);
    play("04-02-10");
    co_await seconds(4);
    ElevatorUI_Manager::Instance()->OutAlert->show();
    play("04-02-11");
    WaningMachineUI_Manager::Instance()->MoveTouch->hide();
}

Routine Elevator_Manager::Strong_Event() {
    ElevatorUI_Manager::Instance()->OutAlert->hide();
    player()->setLocalPosition(Vec3(10.65f, 3.8f, 27.25f));
    // The friend is moved relative to where it stands, unlike the player and the door, which get
    // fixed positions. Each run must therefore be matched by exactly one +1 in Retry_CRT or
    // Continue_CRT, or the friend's height drifts with every try.
    friendOf()->setLocalPosition(friendOf()->localPosition() - Vec3(0, 1, 0));
    Door->setLocalPosition(Vec3(-10.615f, 4.3f, -26.775f));
    co_await seconds(1);
    const Ref<Elevator_Sprite_Manager> sprites = Elevator_Sprite_Manager::Instance();
    sprites->OpenRight->show();
    sprites->OpenLeft->show();
    if (inVR()) {
        rearm(sprites->OpenRight);
        rearm(sprites->OpenLeft);
    }
    run(ArrowDrag_Tick());
}

// Waits until both arrows are dealt with, then opens the doors. In VR two clicks are enough;
// otherwise the arrows have to be dragged apart, which is checked once a frame.
Routine Elevator_Manager::ArrowDrag_Tick() {
    const Ref<Elevator_Sprite_Manager> sprites = Elevator_Sprite_Manager::Instance();
    if (inVR()) {
        co_await until([this] { return IsLeftArrowClicked && IsRightArrowClicked; });
        run(StrongOpen_Event());
        co_return;
    }
    const Ref<Touch_Manager> touch = Touch_Manager::Instance();
    touch->Plane = ArrowDragPlane;
    for (;;) {
        const Ref<Node> target = touch->Target;
        const float x = touch->TouchPosition.x;
        // The arrow follows the touch but can't go below x = 10.9, so it only moves outwards. A
        // touch at 10.5 leaves it at 10.9; one at 11.2 moves it to 11.2, past the 11.12 mark
        // below, and the arrow counts as done. OpenRight mirrors this with a limit of 10.34 and a
        // mark of 10.12, also 0.22 apart. Nodes are matched by name, so the two names must differ.
        if (target && target->name() == sprites->OpenLeft->name()) {
            logInfo("left:{0}", x);
            target->setPosition(Vec3(std::max(x, 10.9f), target->position().y, target->position().z));
        }
        if (target && target->name() == sprites->OpenRight->name()) {
            logInfo("right:{0}", x);
            target->setPosition(Vec3(std::min(x, 10.34f), target->position().y, target->position().z));
        }
        // Tested after the moves above, so the frame in which an arrow crosses its mark already
        // counts. The result depends on position alone, which is why Retry_CRT has to put both
        // arrows back: left beyond their marks they would finish the next try on its first frame.
        if (sprites->OpenRight->position().x <= 10.12f) {
            sprites->OpenRight->hide();
            IsRightArrowClicked = true;
        }
        if (sprites->OpenLeft->position().x >= 11.12f) {
            sprites->OpenLeft->hide();
            IsLeftArrowClicked = true;
        }
        if (IsLeftArrowClicked && IsRightArrowClicked) break;
        co_await nextFrame();
    }
    run(StrongOpen_Event());
}

// The screen may carry an Image, a SpriteRenderer or both; whichever is there gets faded.
void Elevator_Manager::fadeSunglass(float alpha, float seconds) {
    if (const Ref<Image> image = Sunglass_Screen->get<Image>()) tween::fade(image, alpha, seconds);
    if (const Ref<SpriteRenderer> sprite = Sunglass_Screen->get<SpriteRenderer>()) tween::fade(sprite, alpha, seconds);
}

// Forcing the doors ends in the "Error" sound and RetryContinueAlert, 1 + 3 + 1 = 5 seconds after
// the start. Retry_CRT or Continue_CRT takes over from there.
Routine Elevator_Manager::StrongOpen_Event() {
    co_await seconds(1);
    play("200129-59");
    doorPlays(Door, "OpenDoors");
    ElevRight->show();
    fadeSunglass(0, 3);
    friendPlays("Ducking_Exit");
    co_await seconds(3);
    play("Error");
    co_await seconds(1);
    ElevatorUI_Manager::Instance()->RetryContinueAlert->show();
    play("04-02-12");
}

// Entered directly from SomeHelp_Btn or, after a failed attempt at the doors, from Continue_CRT.
// Btn4F loses its collider before BtnHelp gets one, and BtnHelp lights up after 3.4 seconds.
Routine Elevator_Manager::SomeHelp_Event() {
    ElevatorUI_Manager::Instance()->OutAlert->hide();
    setBoxCollider(ElevatorButton, false);
    setBoxCollider(Btn4F, false);
    co_await seconds(0.4f);
    co_await seconds(3);
    setHighlight(BtnHelp, 1, true);
    setBoxCollider(BtnHelp, true);
    setBoxCollider(friendOf(), false);
    freeWalk(true);
    ElevatorCollider->show();
    WaningMachineUI_Manager::Instance()->STATE = "Idle";
    run(Warnning_Tick());
}

Routine Elevator_Manager::Warnning_Tick() {
    ArrowDragPlane->hide();
    setBoxCollider(ElevatorButton, false);
    whenClicked(*this, BtnHelp, [this] {
        tween::move(player(), cabinPoint, 3);
        run(Warnning_Event());
    });
    co_return;
}

// Plays the emergency call as a timed dialogue, then asks for the elevator number. A click on
// EvNumb carries on in WaitingSave, as does a matching entry in Submit.
Routine Elevator_Manager::Warnning_Event() {
    const Ref<ElevatorUI_Manager> ui = ElevatorUI_Manager::Instance();
    setHighlight(BtnHelp, 0, true);
    setHighlight(BtnHelp, 1, false);
    setBoxCollider(BtnHelp, false);
    Help_Btn->get<SpriteRenderer>()->color = Color::bytes(255, 220, 0, 255);
    play("200129-55");
    co_await seconds(1);
    play("200129-60");
    co_await seconds(3);
    ui->DesaPannel->show();
    play("04-02-13");
    co_await seconds(4);
    play("04-02-14");
    co_await seconds(6);
    play("new-04-02-03");
    ui->DesaPannelText->setText(
        "그러시군요! <color=#FBCD2C><b><size=48>승강기번호</size></b></color>를 확인해 주시면 위치를 "
        "파악하겠습니다.");
    co_await seconds(5);
    // The two Highlights on ElevatorNumber swap roles between VR and the other scenes. WaitingSave
    // switches this one off and the other one on, so both places must use the same test.
    setHighlight(ElevatorNumber, inVR() ? 1 : 0, true);
    // Runs beside this routine as a reminder timer while the player looks for the number.
    run(FiveCount());
    ui->DesaPannel->hide();
    IsBtnCollide = false;
    setBoxCollider(friendOf(), false);
    freeWalk(true);
    ElevatorCollider->show();
    setBoxCollider(EvNumb, true);
    setBoxCollider(ElevatorButton, false);
    whenClicked(*this, EvNumb, [this] {
        tween::move(player(), cabinPoint, 3);
        setBoxCollider(EvNumb, false);
        run(WaitingSave());
    });
}

// Shows a hint if the number hasn't been found within 5 seconds. IsFiveCount is read just once: a
// find at 4 seconds suppresses the hint, while one at 7 seconds comes too late for that, and
// WaitingSave then hides the panel itself.
Routine Elevator_Manager::FiveCount() {
    co_await seconds(5);
    if (IsFiveCount) co_return;
    const Ref<ElevatorUI_Manager> ui = ElevatorUI_Manager::Instance();
    play("new-04-02-05");
    ui->FindPannel->show();
    co_await seconds(6);
    ui->FindPannel->hide();
}

Routine Elevator_Manager::WaitingSave() {
    const Ref<ElevatorUI_Manager> ui = ElevatorUI_Manager::Instance();
    WaningMachineManager->show();
    setHighlight(ElevatorNumber, inVR() ? 1 : 0, false);
    setHighlight(ElevatorNumber, inVR() ? 0 : 1, true);
    Sound_Manager::In()->Stop();
    ui->FindPannel->hide();
    IsFiveCount = true;
    ui->DesaPannel->show();
    struct Line {
        const char* sound;
        const char* text;
        float wait;
    };
    // The waits total 20 seconds before the fade. A null text leaves the previous line on the
    // panel while the next sound plays.
    static const Line lines[] = {
        {"new-04-02-06", "승강기번호로 위치 정보를 확인 중입니다.", 7},
        {"new-04-02-04", "확인 결과, 건물에 화재가 발생해\r\n엘리베이터가 작동하지 않습니다.", 6},
        {"04-02-19", nullptr, 4},
        {"new-04-02-01", nullptr, 3},
    };
    for (const Line& line : lines) {
        play(line.sound);
        if (line.text) ui->DesaPannelText->setText(line.text);
        co_await seconds(line.wait);
    }
    fadeOut();
    for (const Ref<Node>& each : {Btn4F, BtnHelp, ElevatorNumber}) {
        setHighlight(each, 0, false);
        setHighlight(each, 1, false);
    }
    co_await seconds(2);
    // The player and the friend are moved during the fade, 2 seconds after it starts. The player's
    // y and z stay as in cabinPoint and only x changes, from 10.65 to -89.48. From here on the
    // routines work with AfterDoor and its companions instead of Door.
    Escalator_Manager::Instance()->node().hide();
    player()->setLocalPosition(Vec3(-89.48f, 4.8f, 27.25f));
    friendOf()->setLocalPosition(Vec3(-88.765f, 5.309f, 26.015f));
    fadeIn();
    ui->DesaPannelInput->hide();
    ui->Pannel->hide();
    play("04-02-20");
    ui->DesaPannelText->setText("이제 문이 열릴테니 신속히 대피해주세요.");
    run(OutElevator());
}

Routine Elevator_Manager::OutElevator() {
    const Ref<ElevatorUI_Manager> ui = ElevatorUI_Manager::Instance();
    freeWalk(false);
    for (const Ref<Node>& each : {After4F, AfterHelp, AfterNumber}) setHighlight(each, 0, false);
    fadeIn();
    co_await seconds(6);
    ui->DesaPannel->hide();
    doorPlays(AfterDoor, "OpenDoors");
    play("200129-61");
    fadeSunglass(0, 3);
    friendPlays("Ducking_Exit");
    play("200129-56");
    play("04-02-21");
    co_await seconds(2);
    ui->Pannel->hide();
    ui->OutAlert->hide();
    co_await seconds(3);
    friendPlays("Run");
    const Ref<Node> mate = friendOf();
    // The run takes 3 seconds and the turn that follows it 1, which fills the 4 second wait below,
    // so OutArrow appears once the friend stands still.
    tween::move(mate, Vec3(-90, 5.306f, 21.388f), 3).onComplete([mate] {
        friendPlays("Idle");
        tween::rotate(mate, Vec3(0, 90, 0), 1);
    });
    co_await seconds(4);
    Elevator_Sprite_Manager::Instance()->OutArrow->show();
    setBoxCollider(friendOf(), true);
    WaningMachineUI_Manager::Instance()->Run_Friend();
    run(OutArrowClick_Tick());
}

Routine Elevator_Manager::OutArrowClick_Tick() {
    whenClicked(*this, Elevator_Sprite_Manager::Instance()->OutArrow, [this] {
        Elevator_Sprite_Manager::Instance()->OutArrow->hide();
        run(CannotMove());
    });
    co_return;
}

// Last step of the stage. The 4 second wait outlasts the 3 second walk, so the player has stopped
// before the next line is spoken.
Routine Elevator_Manager::CannotMove() {
    WaningMachineUI_Manager::Instance()->STATE = "Waningmachine";
    Sound_Manager::In()->WalkingStart();
    tween::move(player(), Vec3(-89.48f, 4.8f, 23), 3).onComplete([] { Sound_Manager::In()->WalkingStop(); });
    co_await seconds(4);
    play("04-02-22");
    co_await seconds(6);
    play("04-02-23");
    ElevatorUI_Manager::Instance()->DesaPannelText->setText("완강기를 이용해 탈출하세요.");
    run(WaningMachine_Manager::Instance()->Start_WaningMachine());
}

// --- Screens ---

void ElevatorUI_Manager::wake() {
    for (const Ref<Node>& child : DesaPannelInput->children()) {
        // Inactive nodes are searched too, so a field on a hidden panel is found. Children without
        // a field are skipped.
        if (const Ref<InputField> field = child->getInChildren<InputField>(Inactive::Include);
            field && field->characterLimit != 4)
            field->characterLimit = 4;
    }
    Init();
}

// Also called for a retry or a continue, so the earlier walk tween is killed before a new one
// replaces it. The new one is created paused and goes nowhere until ElevatorMakr_Down plays it.
// Its goal is 4.25 short of cabinPoint in z, in front of the cabin.
void ElevatorUI_Manager::Init() {
    for (const Ref<Node>& each :
         {ElevatorMakr, ElevatorButton, IntoElevator, Pannel, OutAlert, RetryContinueAlert, DesaPannel})
        each->hide();
    PlayerMoveTwn.kill();
    PlayerMoveTwn = tween::move(player(), Vec3(10.65f, 4.8f, 23), 5)
                        .ease(Ease::Linear)
                        .keep()
                        .onComplete([] { Sound_Manager::In()->WalkingStop(); })
                        .pause();
}

// Plays the walk prepared by Init. ElevatorMakr_Up pauses the same tween, so a later call goes on
// from where the player stopped, and arrive() follows only when the whole way is done.
void ElevatorUI_Manager::ElevatorMakr_Down() {
    Sound_Manager::In()->WalkingStart();
    PlayerMoveTwn.onComplete({this, &ElevatorUI_Manager::arrive});
    PlayerMoveTwn.play();
    Run_Friend();
}

void ElevatorUI_Manager::ElevatorMakr_Up() {
    Sound_Manager::In()->WalkingStop();
    PlayerMoveTwn.pause();
}

void ElevatorUI_Manager::arrive() {
    Sound_Manager::In()->WalkingStop();
    TouchpadCanvas->setAlpha(0);
    tween::rotate(player(), Vec3(0, 0, 0), 1.5f);
    Elevator_Manager::Instance()->run(Elevator_Manager::Instance()->SetElevator());
}

// Works once: the first caller sets IsFriendRun and later calls return at once. This matters
// because update() calls it on every frame of movement, and the friend's own path from the
// escalator ends here too.
void ElevatorUI_Manager::Run_Friend() {
    if (std::exchange(IsFriendRun, true)) return;
    const Ref<Node> mate = friendOf();
    friendPlays("Run");
    tween::moveLocal(mate, Vec3(9.962f, 5.242f, 24.134f), 5).ease(Ease::Linear).onComplete([mate] {
        tween::rotate(mate, Vec3(0, 0, 0), 1.5f);
        friendPlays("Idle");
    });
}

// walking_ remembers the last frame's state, so the footstep sound is started and stopped only
// when movement begins or ends, not on every frame.
void ElevatorUI_Manager::update() {
    if (!MoveTouchStart || !IsMove) {
        if (std::exchange(walking_, false)) Sound_Manager::In()->WalkingStop();
        return;
    }
    Run_Friend();
    if (!std::exchange(walking_, true)) Sound_Manager::In()->WalkingStart();
    const Ref<Node> body = player();
    if (Gyroscope::isSupported()) {
        // Height is removed from the view direction and the rest scaled back to length 1, so
        // looking up or down neither lifts the player nor slows the walk.
        Vec3 ahead = Camera::main()->node().forward();
        ahead.y = 0;
        body->setPosition(body->position() + ahead.normalized() * 0.1f);
    } else {
        body->setPosition(body->position() + body->forward() * 5 * Time::delta());
    }
}

void ElevatorUI_Manager::Elevator_Btn() {
    const Ref<Elevator_Manager> elevator = Elevator_Manager::Instance();
    run(elevator->OpenElevator());
}

void ElevatorUI_Manager::IntoElevator_Btn() { run(Elevator_Manager::Instance()->IntoElevator_Event()); }
void ElevatorUI_Manager::Strong_Btn() { run(Elevator_Manager::Instance()->Strong_Event()); }
void ElevatorUI_Manager::SomeHelp_Btn() { run(Elevator_Manager::Instance()->SomeHelp_Event()); }

// Both fields must match exactly; any other entry is ignored without a message. The fields are
// found by position, as children 1 and 2, so reordering the children changes what is compared.
void ElevatorUI_Manager::Submit() {
    const Ref<InputField> first = DesaPannelInput->child(1)->getInChildren<InputField>(Inactive::Include);
    const Ref<InputField> second = DesaPannelInput->child(2)->getInChildren<InputField>(Inactive::Include);
    if (first->typedText() == "0000" && second->typedText() == "010") run(Elevator_Manager::Instance()->WaitingSave());
}

// Rewinds to the moment after boarding. It undoes by hand what StopEleator and Strong_Event
// changed, such as the floor display, the friend's height and the arrow positions, then starts
// InsideElevator_Event again. elevator->Init() must have cleared IsZoonEventEnd before that chain
// reaches Zoon_Tick.
Routine ElevatorUI_Manager::Retry_CRT() {
    const Ref<Elevator_Manager> elevator = Elevator_Manager::Instance();
    const Ref<Elevator_Sprite_Manager> sprites = Elevator_Sprite_Manager::Instance();
    RetryContinueAlert->hide();
    fadeOut();
    setHighlight(elevator->Btn4F, 0, false);
    co_await seconds(2);
    doorPlays(elevator->Door, "CloseDoors");
    co_await seconds(3);
    elevator->ElevLed_2->show();
    elevator->ElevLed_3->hide();
    player()->setLocalPosition(cabinPoint);
    friendOf()->setLocalPosition(friendOf()->localPosition() + Vec3(0, 1, 0));
    elevator->Door->setLocalPosition(doorRest);
    sprites->OpenLeft->setLocalPosition(Vec3(10.9f, 5.8f, 25.5f));
    sprites->OpenRight->setLocalPosition(Vec3(10.34f, 5.8f, 25.5f));
    Init();
    elevator->Init();
    elevator->run(elevator->InsideElevator_Event());
    fadeIn();
    elevator->Sunglass_Screen->hide();
    if (inVR()) {
        rearm(RetryContinueAlert->findDescendant("Retry"));
        rearm(OutAlert->findDescendant("Strong"));
    }
}

// Goes on to the call for help without replaying the ride. The screen is set straight to the half
// darkness that StrongOpen_Event faded away, and the friend ducks again. Player and door need no
// lines of their own here, because elevator->Init() puts both back at their normal height.
Routine ElevatorUI_Manager::Continue_CRT() {
    const Ref<Elevator_Manager> elevator = Elevator_Manager::Instance();
    fadeOut();
    setHighlight(elevator->Btn4F, 0, false);
    co_await seconds(2);
    elevator->Sunglass_Screen->show();
    elevator->Sunglass_Screen->get<Image>()->color = Color(0, 0, 0, 0.5f);
    friendOf()->setLocalPosition(friendOf()->localPosition() + Vec3(0, 1, 0));
    friendPlays("Ducking");
    Init();
    doorPlays(elevator->Door, "CloseDoors");
    elevator->Init();
    elevator->run(elevator->SomeHelp_Event());
    RetryContinueAlert->hide();
    co_await seconds(3);
    fadeIn();
}

void Elevator_Sprite_Manager::wake() {
    for (const Ref<Node>& each : {OpenRight, OpenLeft, OutArrow, IntoArrow}) each->hide();
}

}  // namespace vq::app::c000300109
