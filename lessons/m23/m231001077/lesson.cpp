/*
 * Runs a lesson in which the player works a crane, sets bricks on the spots of a wall and has to
 * reach a given energy before the time runs out. The frame states lead from the title through
 * tracking and briefing to the mission and its result; each shows its own panel on Enter and hides
 * it on Exit. During the mission the crane's taking value decides what moves the tongs: the
 * joystick, the per-frame arm motion or the placement coroutine. The tongs find their aim by
 * raycasts, catch bricks on contact and write the pose a brick is dropped to. A finished release
 * sums weight times level over the bricks into LocationEnergy, and once each brick lies on a spot
 * Logic compares that sum with the mission's number.
 */
#include "lessons/m23/m231001077/lesson.h"

#include <algorithm>
#include <cmath>

namespace vq::app::m231001077 {

namespace {

using Bind = grade3_kit::ButtonClickSoundExtension;
using grade3_kit::SoundManager;
using S = ContentStates;
using Taking = Crane::TakingState;
using Mode = PointArea::PointAreaMode;

Ref<Logic> logic() { return Logic::Instance(); }
Ref<UI_Canvas> ui() { return UI_Canvas::Instance(); }
Ref<Crane> crane() { return Crane::Instance(); }

// A null node or button is accepted and ignored, so a screen that lacks a part still works.
void setShown(const Ref<Node>& node, bool show) {
    if (node) node->setActive(show);
}
void setShown(const Ref<Button>& button, bool show) {
    if (button) button->node().setActive(show);
}

/// The button at that path below the object, or else the button of the path's last name anywhere below it: the
/// screens put buttons in rows of their own.
Ref<Button> buttonAt(const Ref<Node>& parent, StringView path) {
    Ref<Node> found = parent ? parent->find(path) : Ref<Node>();
    if (!found && parent) found = parent->findDescendant(split(path, "/").last());
    return found ? found->get<Button>() : Ref<Button>();
}

// Does nothing when the path leads nowhere or its node carries no Text.
void setTextAt(const Ref<Node>& parent, StringView path, const String& text) {
    const Ref<Node> found = parent ? parent->find(path) : Ref<Node>();
    if (const Ref<Text> label = found ? found->get<Text>() : Ref<Text>()) label->setText(text);
}

// Adds a listener next to those already there, so a state that binds on Enter has to clear on
// Exit, or a second visit would run the action twice.
void onClick(const Ref<Button>& button, Callback<> action) {
    if (button) Bind::AddListenerAndClickSound(button->onClick, std::move(action));
}

void clearClicks(const Ref<Button>& button) {
    if (button) button->onClick.clear();
}

/// Minutes and seconds of a duration, each from 0 to 59.
int minutesOf(int seconds) { return (seconds / 60) % 60; }
int secondsOf(int seconds) { return seconds % 60; }

/// Into 0 … 360.
float wrap360(float degrees) { return std::fmod(degrees, 360.0f); }

bool inRange(float value, float low, float high) { return value >= low && value <= high; }

bool startsWith(StringView text, StringView start) { return indexOf(text, start) == 0; }

/// Heading of the body, trolley place and brick height for each spot of the wall.
struct LevelPose {
    float rY = 0, bY = 0, tY = 0;
};
// The headings are negative but mean the same as their value plus 360: -206.3 is 153.7. The
// trolley places all lie within the -21 to -14 that the joystick allows. An unknown name gives all
// zeros.
LevelPose levelPoseOf(const String& spotName) {
    if (spotName == "YellowBrick_10") return {-206.3f, -16.05f, 1};
    if (spotName == "YellowBrick_20") return {-211.1f, -17.05f, 2};
    if (spotName == "YellowBrick_30") return {-215.27f, -18.3f, 3};
    if (spotName == "YellowBrick_40") return {-219, -19.25f, 4};
    if (spotName == "YellowBrick_50") return {-222, -21, 5};
    return {};
}

}  // namespace

// Turns a measured height into a whole level, with 0.3 of tolerance above each metre: 1.3 is still
// level 1, 1.4 is already level 2. At or below the ground, and above 5.3, the level is 0.
int levelOfHeight(double h) {
    if (h <= 0 || h > 5.3) return 0;
    if (h <= 1.3) return 1;
    if (h <= 2.3) return 2;
    if (h <= 3.3) return 3;
    if (h <= 4.3) return 4;
    return 5;
}

// Leaves out a part that is zero and ends each part with a space: 90 gives "1분 30초 ", 120 gives
// "2분 ", and 0 gives an empty text.
String timePhrase(int seconds) {
    String phrase;
    if (minutesOf(seconds) >= 1) phrase += toText(minutesOf(seconds)) + "분 ";
    if (secondsOf(seconds) > 0) phrase += toText(secondsOf(seconds)) + "초 ";
    return phrase;
}

// The states

class Title : public FrameState {
    Ref<Button> btnStart;

    void Enter() override {
        setShown(ui()->UI_Title, true);
        btnStart = buttonAt(ui()->UI_Title, "Btn_Start");
        onClick(btnStart, {this, [this] { Machine()->ChangeState(S::MarkerTracking); }});
    }
    void Exit() override { setShown(ui()->UI_Title, false); }
};

// Two ways lead on from here: the scene's tracking event, or the poll in Update that reads the
// image target itself.
class MarkerTracking : public FrameState {
public:
    /// For a tracking event of the scene: goes on whatever the marker's name.
    void SuccessTrackingMarker(const String& /*objectName*/) { Machine()->ChangeState(S::MissionBriefing); }

private:
    void Enter() override {
        ui()->ShowTopButtons(true);
        setShown(ui()->UI_NotificationPanel, true);
        SoundManager::Play("N-079");
    }
    void Update() override {
        if (logic()->imageTarget && logic()->imageTarget->tracked) Machine()->ChangeState(S::MissionBriefing);
    }
    void Exit() override {
        setShown(ui()->UI_NotificationPanel, false);
        // From here on the model set is seen from the lesson's own camera.
        if (const Ref<Node> game = findNode("GameCamera")) {
            if (const Ref<Camera> camera = game->get<Camera>()) camera->setEnabled(true);
        }
        if (const Ref<Node> ar = findNode("ARCamera")) {
            if (const Ref<Camera> camera = ar->get<Camera>()) camera->setEnabled(false);
        }
    }
};

class MissionBriefing : public FrameState {
    Ref<Button> BtnStart;

    void Enter() override {
        SoundManager::Play("N-080");
        setShown(Models::Instance()->node(), true);
        // The model set was hidden by Logic::start or by Mission's Exit, so it is shown again just
        // before its bricks, spots and crane are reset.
        logic()->InitMission();
        const Ref<UI_Canvas> canvas = ui();
        setShown(canvas->UI_MissionPanel, true);
        const Logic::RangeMission mission = logic()->CurrentMission;
        const Ref<Node> description = canvas->UI_MissionPanel->findDescendant("Txt_MissionDescription");
        setTextAt(canvas->UI_MissionStatus, "Img_BG/Img_Mission/Txt_MissionValue",
                  formatText("{0}J", mission.fixedRandom));
        // Work can be negative, as a brick taken from a high level to a lower one gives energy
        // back; hence a range on both sides of zero.
        if (canvas->Slider_MyWork) {
            canvas->Slider_MyWork->setMinValue(-250);
            canvas->Slider_MyWork->setMaxValue(250);
        }
        if (canvas->Slider_LocationEnergy) canvas->Slider_LocationEnergy->setMaxValue(600);
        if (const Ref<Text> text = description ? description->get<Text>() : Ref<Text>()) {
            text->setText(formatText("{0}동안 {1}J(중력에 대해 한 일)의\n에너지를 사용하여 성벽을 보수하세요.",
                                     timePhrase(logic()->gameTimeSecond), mission.fixedRandom));
        }
        BtnStart = buttonAt(canvas->UI_MissionPanel, "Img_BG/Btn_Start");
        onClick(BtnStart, {this, [this] { Machine()->ChangeState(S::Mission); }});
    }
    void Exit() override {
        // The same button is bound again at the next briefing, so its listener must go now.
        clearClicks(BtnStart);
        setShown(ui()->UI_MissionPanel, false);
    }
};

class Mission : public FrameState {
    Ref<Button> BtnRetry;

    void Enter() override {
        SoundManager::Play("N-081");
        crane()->ShowControlUI(true);
        setShown(ui()->UI_MissionStatus, true);
        setShown(ui()->UI_MissionPanel_Top, true);
        BtnRetry = ui()->Btn_Retry;
        setShown(BtnRetry, true);
        // Retry does not restart the mission: it takes back the latest placement and leaves the
        // other bricks where they are.
        onClick(BtnRetry, {this, [] { logic()->InitMissionRetry(); }});
        // The countdown starts from the remainGameTime that the briefing's InitMission has set, so
        // that state has to come first.
        logic()->StartMission();
    }
    void Exit() override {
        crane()->ShowControlUI(false);
        setShown(ui()->UI_MissionStatus, false);
        setShown(ui()->UI_MissionPanel_Top, false);
        clearClicks(BtnRetry);
        setShown(BtnRetry, false);
        setShown(Models::Instance()->node(), false);
    }
};

// Can be entered twice for one mission, since closing the principle view comes back here. The
// outcome is read from Logic each time, so the second visit shows the same popup.
class Result : public FrameState {
    Ref<Button> btnPrinciple, btnOtherMission, btnAgainThisMission;
    Ref<Node> UI_MissionPopup;

    void Enter() override {
        const Ref<Logic> lesson = logic();
        const Ref<UI_Canvas> canvas = ui();
        // The sounds belong to the end of a mission; on the way back from the principle view they
        // stay silent.
        const bool fromMission = Machine()->LastState() == S::Mission;
        if (lesson->missionReslt != Logic::MissionResult::Success) {
            if (fromMission) {
                SoundManager::Play(
                    lesson->missionReslt == Logic::MissionResult::FailTimeout ? "Sound_90_SequenceShutter" : "N-083");
            }
            UI_MissionPopup = canvas->UI_MissionFail;
        } else {
            if (fromMission) SoundManager::Play("N-084");
            // Kept in a field so that Exit hides the very popup chosen here, even if the outcome
            // has changed by then.
            UI_MissionPopup = canvas->UI_MissionSuccess;
        }
        setShown(canvas->UI_CalcPanel_1, false);
        setShown(canvas->UI_CalcPanel_2, false);
        setShown(UI_MissionPopup, true);

        const int used = lesson->MissionTime();
        setTextAt(UI_MissionPopup, "Img_BG/Img_Mission/Group_Mission/Txt_MissionValue",
                  formatText("{0}J", lesson->CurrentMission.fixedRandom));
        setTextAt(UI_MissionPopup, "Img_BG/Txt_Title/Img_TImeTag/Group_Time/Txt_MinValue", toText(minutesOf(used)));
        setTextAt(UI_MissionPopup, "Img_BG/Txt_Title/Img_TImeTag/Group_Time/Txt_SecValue", toText(secondsOf(used)));
        // Crane work and brick energy get the same number: counted from the ground, the net work
        // done on the bricks is the energy they now hold.
        setTextAt(UI_MissionPopup, "Img_BG/Txt_Title/Group_CraneWork/Txt_CraneWorkValue",
                  toText(lesson->LocationEnergy));
        setTextAt(UI_MissionPopup, "Img_BG/Txt_Title/Group_BrickLocation/Txt_BrickLocationValue",
                  toText(lesson->LocationEnergy));

        btnPrinciple = buttonAt(UI_MissionPopup, "Img_BG/Btn_Principle");
        onClick(btnPrinciple, {this, [this] { Machine()->ChangeState(S::PrincipleView); }});
        btnOtherMission = buttonAt(UI_MissionPopup, "Img_BG/Btn_OtherMission");
        onClick(btnOtherMission, {this, [this] {
                                      // Only this button draws a new mission. InitMission in the
                                      // briefing leaves CurrentMission alone, which is why the
                                      // button for the same mission needs nothing but the change
                                      // of state.
                                      logic()->SetRandomMission();
                                      Machine()->ChangeState(S::MissionBriefing);
                                  }});
        btnAgainThisMission = buttonAt(UI_MissionPopup, "Img_BG/Btn_AgainThisMission");
        onClick(btnAgainThisMission, {this, [this] { Machine()->ChangeState(S::MissionBriefing); }});
    }
    void Exit() override {
        clearClicks(btnPrinciple);
        clearClicks(btnOtherMission);
        clearClicks(btnAgainThisMission);
        setShown(UI_MissionPopup, false);
    }
};

class PrincipleView : public FrameState {
    Ref<Button> btnClose;

    void Enter() override {
        setShown(ui()->UI_PrincipleView, true);
        btnClose = buttonAt(ui()->UI_PrincipleView, "Img_BG/Btn_Close");
        // Goes back to whichever state opened the view. The target is looked up at the click,
        // while this state is still the current one.
        onClick(btnClose, {this, [this] { Machine()->ChangeState(Machine()->LastState()); }});
    }
    void Exit() override {
        setShown(ui()->UI_PrincipleView, false);
        clearClicks(btnClose);
    }
};

VQ_STATES(Title, MarkerTracking, MissionBriefing, Mission, Result, PrincipleView)

// The lesson's logic

void Logic::wake() {
    // The canvas component has to exist before ui() is asked for it below, and the joystick is put
    // on a node that UI_Canvas::wake finds.
    if (const Ref<Node> canvas = grade3_kit::FindHelper::FindFirstObjectByPath("UI_Canvas"))
        grade3_kit::ObjectExtension::GetOrAddComponent<UI_Canvas>(canvas);
    if (const Ref<UI_Canvas> canvas = ui(); canvas && canvas->UI_ControlStick) {
        fixedJoystick = grade3_kit::ObjectExtension::GetOrAddComponent<Joystick>(canvas->UI_ControlStick);
    }
    imageTarget = node().getInChildren<PictureTargetController>(Inactive::Include);
}

void Logic::start() {
    // The model set waits for the briefing.
    setShown(Models::Instance()->node(), false);
    // Drawn before the state machine exists, so that the first briefing already has a mission to
    // show.
    SetRandomMission();
    stateMachine = Machine::create(S::Title);
}

// Nothing excludes the current mission, so the same one may be drawn twice in a row.
Logic::RangeMission Logic::SetRandomMission() {
    CurrentMission = Missions[Random::range(0, Missions.size())];
    return CurrentMission;
}

// Brings time, undo stack, model set and both energy counters back to the start of a mission, but
// keeps CurrentMission and the last outcome.
void Logic::InitMission() {
    remainGameTime = gameTimeSecond;
    ui()->SetGameTimeUI(remainGameTime);
    // A new mission undoes nothing of the last one, and finds the crane idle.
    stackBricks.clear();
    Models::Instance()->InitMission();
    MyWork = 0;
    LocationEnergy = 0;
    setShown(ui()->UI_CalcPanel_1, false);
    setShown(ui()->UI_CalcPanel_2, false);
}

void Logic::InitMissionRetry() { crane()->BackLocationBrick(); }

void Logic::StartMission() {
    // Stops a countdown that may still be running; two at once would take two seconds off for each
    // one that passes.
    gameTimeCoroutine.stop();
    gameTimeCoroutine = run(GameTimer({this, &Logic::TimeOver}));
}

Routine Logic::GameTimer(Callback<> onTime) {
    // The field is read anew on each pass, so when BackLocationBrick puts an earlier time back,
    // the running countdown simply goes on from there.
    while (remainGameTime > 0) {
        co_await seconds(1);
        remainGameTime -= 1;
        ui()->SetGameTimeUI(remainGameTime);
    }
    if (onTime) onTime();
}

void Logic::TimeOver() {
    // Time that runs out in any other state must not overwrite the outcome or pull the player to
    // the result.
    if (stateMachine->CurrentState() != S::Mission) return;
    missionReslt = MissionResult::FailTimeout;
    stateMachine->ChangeState(S::Result);
}

// Called after each automatic placement. It does nothing until the last brick lies on a spot, so a
// mission ends here only with every brick placed.
void Logic::ConfirmMissionComplete() {
    for (const Ref<Brick>& brick : Models::Instance()->bricks) {
        // The flag is set when a brick is let go on a spot and cleared when it is picked up again,
        // so a single brick on the ground or in the tongs keeps the mission open.
        if (!brick->released) return;
    }
    gameTimeCoroutine.stop();
    // The sum must match exactly. With a mission of 260, bricks of 30 on level 2 and 50 on level 4
    // give 60 + 200 and succeed; one level more or less fails.
    missionReslt = CurrentMission.fixedRandom == LocationEnergy ? MissionResult::Success : MissionResult::FailEnergy;
    stateMachine->ChangeState(S::Result);
}

void Logic::OnBtnClose() {
    const Ref<Node> panel = ui()->UI_ExitPanel;
    if (!panel) return;
    panel->show();
    const Ref<Button> yes = buttonAt(panel, "Img_BG/Btn_Yes"), no = buttonAt(panel, "Img_BG/Btn_No");
    if (yes) yes->onClick.add({this, [] { Application::quit(); }});
    if (no) {
        // Answering no removes both listeners, so the next opening of the panel does not bind them
        // a second time.
        no->onClick.add({this, [panel, yes, no] {
                             clearClicks(yes);
                             clearClicks(no);
                             panel->hide();
                         }});
    }
}

void Logic::ARStart() { run(Co_ARStart()); }

Routine Logic::Co_ARStart() {
    // Waits frame by frame until the target is tracked; the target is captured once, when the
    // routine gets here.
    co_await until([target = imageTarget] { return target && target->tracked; });
    co_await nextFrame();
}

// The screens

void UI_Canvas::wake() {
    // Collects the parts of the screens by their paths below this node. Whatever is not found
    // stays null, which setShown, onClick and setTextAt put up with.
    const Node& root = node();
    const auto button = [&root](StringView path) {
        const Ref<Node> found = root.find(path);
        return found ? found->get<Button>() : Ref<Button>();
    };
    Btn_Close = button("Btn_Close");
    Btn_ScreenCapture = button("Btn_ScreenCapture");
    Btn_Take = button("Btn_Take");
    // The release button sits inside the take button, so it can be seen only while its parent is
    // active too.
    Btn_Release = button("Btn_Take/Btn_Release");
    Btn_Retry = button("Btn_Retry");
    UI_Title = root.find("UI_Title");
    UI_NotificationPanel = root.find("UI_NotificationPanel");
    UI_ExitPanel = root.find("UI_ExitPanel");
    UI_MissionPanel = root.find("UI_MissionPanel");
    UI_MissionStatus = root.find("UI_MissionStatus");
    if (UI_MissionStatus) {
        if (const Ref<Node> slider = UI_MissionStatus->find("Img_BG/Slider_MyWork"))
            Slider_MyWork = slider->get<Slider>();
        if (const Ref<Node> slider = UI_MissionStatus->find("Img_BG/Slider_LocationEnergy"))
            Slider_LocationEnergy = slider->get<Slider>();
    }
    UI_MissionPanel_Top = root.find("UI_MissionPanel_Top");
    UI_MissionSuccess = root.find("UI_MissionSuccess");
    UI_MissionFail = root.find("UI_MissionFail");
    UI_PrincipleView = root.find("UI_PrincipleView");
    UI_ControlStick = root.find("UI_ControlStick");
    UI_CalcPanel_1 = root.find("UI_CalcPanel1");
    UI_CalcPanel_2 = root.find("UI_CalcPanel2");
}

// Copies the two counters of Logic into the sliders and the labels that ride on their handles. It
// computes nothing, so the counters must be up to date before the call.
void UI_Canvas::SetSliderCalc() {
    const Ref<Logic> lesson = logic();
    if (!lesson) return;
    if (Slider_MyWork) {
        Slider_MyWork->setValue(float(lesson->MyWork));
        setTextAt(Slider_MyWork->node(), "Handle Slide Area/Handle/Txt_MyWorkValue", toText(lesson->MyWork));
    }
    if (Slider_LocationEnergy) {
        Slider_LocationEnergy->setValue(float(lesson->LocationEnergy));
        setTextAt(Slider_LocationEnergy->node(), "Handle Slide Area/Handle/Txt_LocationEnergyValue",
                  toText(lesson->LocationEnergy));
    }
}

// Pads both parts to two digits: 90 seconds read 01:30. An hour would read 00:00, as the minutes
// wrap at 60.
void UI_Canvas::SetGameTimeUI(int gameTime) {
    setTextAt(UI_MissionPanel_Top, "Img_BG/Group_Time/Txt_TimeValue",
              formatText("{0:00}:{1:00}", minutesOf(gameTime), secondsOf(gameTime)));
}

// Showing binds the close button and hiding clears it. Two calls with true in a row would bind it
// twice.
void UI_Canvas::ShowTopButtons(bool show) {
    setShown(Btn_Close, show);
    setShown(Btn_ScreenCapture, show);
    if (show) {
        onClick(Btn_Close, {this, &UI_Canvas::openExitConfirm});
    } else {
        clearClicks(Btn_Close);
    }
}

void UI_Canvas::openExitConfirm() {
    if (!UI_ExitPanel) return;
    UI_ExitPanel->show();
    const Ref<Button> yes = buttonAt(UI_ExitPanel, "Img_BG/Btn_Yes"), no = buttonAt(UI_ExitPanel, "Img_BG/Btn_No");
    onClick(yes, {this, &UI_Canvas::Exit});
    // The panel can be opened many times, and each opening binds both buttons; so a no has to
    // unbind them before hiding it.
    onClick(no, {this, [this, yes, no] {
                     clearClicks(yes);
                     clearClicks(no);
                     UI_ExitPanel->hide();
                 }});
}

void UI_Canvas::Exit() {
    SoundManager::Play("Sound_90_Button_Click");
    grade3_kit::exitByMarkersNow();
}

// The crane

void Crane::wake() {
    // The paths below the crane must exist, as their nodes are used without a test.
    rotateLookAt = node().find("body/rotateIndicator")->getOrAdd<LookAtObject>();
    ConnectY = node().find("body/body02/connect01/connect02");
    RotateBody = node().find("body/body02");
    Arm = node().find("body/body02/connect01/connect02/connect03/wire01/Tongs_Crane/ArmRoot/Arm")->getOrAdd<CraneArm>();
    // The trolley place and heading of the scene are kept as the pose each mission starts from.
    originalConnectYPosition = ConnectY->localPosition();
    originalRotateBodyRotation = RotateBody->localRotation();
    rotateLookAt->lookAtBody = RotateBody;
}

// The joystick is made in Logic::wake, so it is fetched in start, once the wake calls are done.
void Crane::start() { joystick = logic()->fixedJoystick; }

void Crane::update() {
    // Clicks are looked at in any state; SelectBrick itself turns down those that come at the
    // wrong moment.
    if (Input::mouseDown(0)) {
        for (const Ref<Node>& target : AutoMoveTargets) {
            const Ref<Node> clicked = GetClickedObject();
            if (clicked && target && clicked == target) SelectBrick(target);
        }
    }
    const Ref<Logic> lesson = logic();
    // Outside the mission neither the joystick nor the arm moves, and the buttons stay as the
    // states have set them.
    if (!lesson || !lesson->StateMachine() || lesson->StateMachine()->CurrentState() != S::Mission) return;
    const Ref<UI_Canvas> canvas = ui();
    const bool idle = taking == Taking::None;
    // Joystick, take and retry are offered only to an idle crane. Retry in the middle of a carry
    // would put the crane into an old pose while a routine is still moving it.
    setShown(canvas->UI_ControlStick, idle);
    setShown(canvas->Btn_Take, idle);
    setShown(canvas->Btn_Retry, idle);
    if (idle) {
        moveByJoystick();
    } else {
        moveArm();
    }
}

// Moves first and clamps afterwards within the same frame, so a fast stick or a long frame cannot
// leave the trolley outside -21 to -14 or the heading outside 85 to 160.
void Crane::moveByJoystick() {
    const Ref<Logic> lesson = logic();
    const float dt = Time::delta();
    const Vec2 stick = joystick ? joystick->direction() : Vec2();
    ConnectY->translate(Vec3(0, -stick.y * dt * lesson->CraneMoveSpeed, 0));
    const Vec3 trolley = ConnectY->localPosition();
    ConnectY->setLocalPosition(Vec3(trolley.x, std::clamp(trolley.y, -21.0f, -14.0f), trolley.z));
    RotateBody->rotate(Vec3(0, 0, stick.x * dt * lesson->CraneRotateSpeed));
    const Vec3 heading = RotateBody->localEuler();
    RotateBody->setLocalEuler(Vec3(heading.x, heading.y, std::clamp(heading.z, 85.0f, 160.0f)));
}

// Drives the tongs up and down for the taking values handled here. During Catch,
// WaitForReleaseToCastle, Release and DownForReleaseToCastle it does nothing, as the player, a
// timer or the placement coroutine has the next move.
void Crane::moveArm() {
    const float step = Time::delta() * logic()->CraneMoveSpeed;
    const Ref<Node> arm = Arm->node();
    // Local z is the height of the tongs: -0.7 is the top, where they rest, and -17.9 the lowest
    // place.
    const auto clampArm = [&arm] {
        const Vec3 at = arm->localPosition();
        arm->setLocalPosition(Vec3(at.x, at.y, std::clamp(at.z, -17.9f, -0.7f)));
    };
    switch (taking) {
        case Taking::DownForCatchGroundBlock:
            // aim() drops AimedBlock once taking has left None, so this turn is made at the start
            // of the descent at most.
            if (Arm->AimedBlock) {
                const Vec3 heading = rotateLookAt->_LookAt(Arm->AimedBlock->node());
                // A heading outside the joystick's range is not taken over; the tongs then go
                // straight down.
                if (inRange(heading.z, 85, 160)) RotateBody->setLocalEuler(heading);
            }
            arm->translate(Vec3(0, 0, -step));
            // Reached only if nothing was caught on the way: a catch in onTriggerEnter sets taking
            // to Catch and ends this descent.
            if (arm->position().y <= 1) {
                // Tongs that reach the ground empty go back up rather than wait for a tap they cannot serve.
                taking = catchedBrick ? Taking::WaitForReleaseToCastle : Taking::Up;
                clampArm();
            }
            break;
        case Taking::Down:
            arm->translate(Vec3(0, 0, -step));
            if (arm->position().y <= 1) {
                taking = Taking::Up;
                clampArm();
            }
            // A carried brick is let go as soon as it is as low as the drop pose, which may be
            // well before the tongs reach the ground.
            if (catchedBrick && catchedBrick->node().position().y <= Arm->DropTransform->position().y) ReleaseBrick();
            // ReleaseBrick has set taking to Release, and then the tongs wait for ReleaseComplete
            // to send them up. Only tongs that touched the ground without releasing start to rise
            // in this same frame.
            if (taking != Taking::Up) break;
            [[fallthrough]];
        case Taking::Up:
            arm->translate(Vec3(0, 0, step));
            if (arm->localPosition().z >= -0.7f) {
                taking = Taking::None;
                clampArm();
            }
            break;
        default: break;
    }
}

void Crane::ShowControlUI(bool show) {
    const Ref<UI_Canvas> canvas = ui();
    setShown(canvas->UI_ControlStick, show);
    setShown(canvas->Btn_Take, show);
    if (show) {
        onClick(canvas->Btn_Take, {this, &Crane::TakeAndReleaseBrick});
        onClick(canvas->Btn_Release, {this, &Crane::TakeAndReleaseBrick});
    } else {
        clearClicks(canvas->Btn_Take);
        clearClicks(canvas->Btn_Release);
    }
}

// A descent starts only from rest and with a brick under the tongs, which aim() has noted in
// isAimBlock; any other press is ignored.
void Crane::TakeAndReleaseBrick() {
    const bool handsFree = !Arm->isCatched || Arm->dropable;
    if (handsFree && taking == Taking::None && Arm->isAimBlock) taking = Taking::DownForCatchGroundBlock;
}

// Returns the first thing under the pointer as seen from the main camera, or null when there is no
// camera or nothing is hit.
Ref<Node> Crane::GetClickedObject() const {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return {};
    const RayHit hit = Physics::raycast(camera->screenRay(Input::mousePosition()));
    return hit ? hit.node : Ref<Node>();
}

// Accepts a click only while a brick hangs in the tongs, no placement is running and the clicked
// node's parent is a spot. Everything else just rings the bell.
void Crane::SelectBrick(Ref<Node> selectTransform) {
    const Ref<Node> parent = selectTransform ? selectTransform->parent() : Ref<Node>();
    // Empty tongs have nothing to carry.
    if (taking != Taking::WaitForReleaseToCastle || !parent || !parent->get<PointArea>() || isAutoMoving ||
        !catchedBrick) {
        SoundManager::Play("Sound_90_Bell");
        return;
    }
    SoundManager::Play("Sound_90_SequenceShutter");
    autoMove_ = run(Co_CrainAutoMove2(selectTransform));
}

// The Catch value holds the arm still until CatchComplete, and keeps the joystick off.
void Crane::CatchBrick(Ref<Brick> brick) {
    catchedBrick = brick;
    taking = Taking::Catch;
    SoundManager::Play("N-082");
}

// From here on the guides are drawn and a click on a spot is accepted. The first panel follows the
// running sum, the second is kept for the result.
void Crane::CatchComplete() {
    taking = Taking::WaitForReleaseToCastle;
    setShown(ui()->UI_CalcPanel_1, true);
    setShown(ui()->UI_CalcPanel_2, false);
    setShown(ui()->Btn_Release, true);
}

// Puts the brick into the drop pose before the tongs let go, so it lands exactly there whatever
// the arm's last position was. With a null spot it is set down without counting as placed.
void Crane::ReleaseBrick(Ref<PointArea> pointArea) {
    if (!catchedBrick) return;
    taking = Taking::Release;
    catchedBrick->node().setPosition(Arm->DropTransform->position());
    catchedBrick->node().setRotation(Arm->DropTransform->rotation());
    Arm->ReleaseBrick(catchedBrick, pointArea);
}

// As the overload with a spot, but uses the one that showGuides last found below the brick, if
// there was one.
void Crane::ReleaseBrick() {
    if (!catchedBrick) return;
    taking = Taking::Release;
    catchedBrick->node().setPosition(Arm->DropTransform->position());
    catchedBrick->node().setRotation(Arm->DropTransform->rotation());
    Arm->ReleaseBrick(catchedBrick);
}

void Crane::ReleaseComplete() {
    taking = Taking::Up;
    setShown(ui()->Btn_Release, false);
    if (catchedBrick) {
        // These two become the base for the next carry of this brick. A brick of 40 on level 3
        // leaves 120 and 3; taken to level 1 later, it yields 40 - 120 = -80.
        catchedBrick->lastLocationEnergy = catchedBrick->power * catchedBrick->where;
        catchedBrick->lastLocationPosition = catchedBrick->where;
    }
    logic()->MyWork = 0;
    // Summed anew from the bricks and not added up from MyWork, so rounding during the ride cannot
    // creep into the total.
    logic()->LocationEnergy = Models::Instance()->CurrentTotalWork();
    // Dropped last, as the lines above still need the brick.
    catchedBrick = {};
}

// Called from Models::InitMission after the bricks have gone back to their places.
void Crane::InitMission() {
    catchedBrick = {};
    Arm->selectPointArea = {};
    Arm->isCatched = false;
    setShown(ui()->Btn_Release, false);
    ConnectY->setLocalPosition(originalConnectYPosition);
    RotateBody->setLocalRotation(originalRotateBodyRotation);
    // A mission that ended in the middle of a catch, a release or a placement leaves nothing of it behind.
    autoMove_.stop();
    // A timer left running would call CatchComplete or ReleaseComplete in the new mission and set
    // taking there.
    if (Arm->pending) Arm->pending->Stop();
    isAutoMoving = false;
    touchedBlock = {};
    taking = Taking::None;
    // The top of the arm's range, where the Up motion also ends.
    Arm->node().setLocalPosition(Vec3(0, 0, -0.7f));
    Arm->node().setLocalRotation(Quat());
}

// Maps the trolley's range to a span of five: -14 gives 20 and -21 gives 25.
float Crane::ConnectYValue() const { return std::abs(ConnectY->localPosition().y - 14) / 7 * 5; }

// The highest place, -0.7, gives 10; the lowest, -17.9, gives about 0.55.
float Crane::ArmPositionZ() const { return (Arm->node().localPosition().z + 18.9f) / 18.2f * 10; }

// Moves the arm by the brick's own error, so that the brick and not the arm ends at the given
// height: with the brick at 4.4 and a height of 4, the arm goes down by 0.4.
void Crane::shiftArmTo(float height) {
    if (!catchedBrick) return;
    const Ref<Node> arm = Arm->node();
    const Vec3 at = arm->position();
    arm->setPosition(Vec3(at.x, at.y + (height - catchedBrick->node().position().y), at.z));
}

// Carries the caught brick to the clicked spot, one motion after the other, then releases it and
// lets Logic check the mission. It runs over many frames; Crane::InitMission stops it through
// autoMove_ when a new mission begins.
Routine Crane::Co_CrainAutoMove2(Ref<Node> _t) {
    const Ref<Logic> lesson = logic();
    isAutoMoving = true;
    touchedBlock = _t;
    // Only the indicator turns here. The returned heading is not used, as the body turns last, by
    // the table's value.
    rotateLookAt->_LookAt(_t);
    taking = Taking::DownForReleaseToCastle;

    const Ref<Node> drop = Arm->DropTransform;
    // The drop pose is fixed now. showGuides does not write to it during the ride, because taking
    // is no longer one of its guiding values.
    drop->setPosition(_t->position());
    drop->setRotation(_t->rotation());
    drop->rotate(Vec3::up, 90, Space::World);
    Vec3 originalRotateBody = RotateBody->localEuler();

    const Ref<Brick> brick = catchedBrick;
    if (!brick) {
        isAutoMoving = false;
        taking = Taking::Up;
        co_return;
    }
    // Hides the marks of all free spots first, then shows the chosen one; the other way round the
    // choice would be hidden too.
    Arm->SetAreasToDeselect();
    if (const Ref<PointArea> area = _t->getInParent<PointArea>()) {
        area->setPointAreaMode(Mode::Selected);
        brick->lastPointArea = area;
    }
    // The pose and the time before the ride are what BackLocationBrick restores, so they are
    // stored before anything moves.
    brick->lastCraneSet = {RotateBody->localRotation(), ConnectY->localPosition(), Arm->node().position()};
    brick->lastTime = lesson->remainGameTime;
    // Taking it out first keeps each brick in the stack once and puts the latest one at the end:
    // A, B and then A again leaves B, A.
    lesson->stackBricks.remove(brick);
    lesson->stackBricks.add(brick);

    const Ref<Node> arm = Arm->node();
    const auto brickY = [brick] { return brick->node().position().y; };

    // A brick taken from the wall first swings back over the ground.
    if (brick->lastLocationEnergy > 0) {
        // fmod keeps the sign of a negative angle, so 360 is added before wrapping. From 150 to
        // 130 the difference is 20.
        const float a = wrap360(originalRotateBody.z + 360), b = wrap360(130);
        const float x_diff = std::max(a, b) - std::min(a, b);
        // Turns at a steady speed: _r counts degrees, and _r / x_diff is the part of the way done.
        // With no difference the loop does not run, so nothing is divided by zero.
        for (float _r = 0; _r < x_diff; _r += lesson->CraneRotateSpeed * Time::delta()) {
            RotateBody->setLocalEuler(Vec3(originalRotateBody.x, originalRotateBody.y,
                                           lerpAngle(originalRotateBody.z + 360, 130, _r / x_diff)));
            co_await nextFrame();
        }
        // The loop stops just short of 130, so the next turn starts from the heading really
        // reached.
        originalRotateBody = RotateBody->localEuler();
    }

    const LevelPose pose = levelPoseOf(_t->name());
    const float _rY = pose.rY, _bY = pose.bY, _tY = pose.tY;

    // Up to the spot's height.
    while (brickY() < drop->position().y) {
        arm->translate(Vec3(0, 0, Time::delta() * lesson->CraneMoveSpeed));
        if (brickY() >= drop->position().y) {
            // Snaps to the level's height, not to that of the spot's node. The break is needed
            // because the two may differ, and the loop would otherwise go on lifting.
            shiftArmTo(_tY);
            CalcAndSetMyWork(true);
            break;
        }
        CalcAndSetMyWork(true);
        co_await nextFrame();
    }

    // The trolley runs to the spot's place on the jib, the brick keeping its height.
    const float y_diff = std::abs(ConnectY->localPosition().y - _bY);
    // Start place and arm height are taken once, so that the interpolation is even and small
    // shifts of height do not add up.
    const Vec3 connectLocalPos = ConnectY->localPosition();
    const Vec3 armPosPrev = arm->position();
    for (float x_diff = 0; x_diff < y_diff; x_diff += lesson->CraneMoveSpeed * Time::delta()) {
        const Vec3 now = ConnectY->localPosition();
        ConnectY->setLocalPosition(lerp(connectLocalPos, Vec3(now.x, _bY, now.z), x_diff / y_diff));
        const Vec3 armAt = arm->position();
        // Sets the world height back after each step, as the arm moves along with the trolley.
        arm->setPosition(Vec3(armAt.x, armPosPrev.y, armAt.z));
        CalcAndSetMyWork(true);
        co_await nextFrame();
    }

    // Down onto the level.
    while (_tY < Arm->brickPoint->position().y) {
        // Going down is twice as fast as going up. It is needed when the brick was already above
        // the level, so that the lifting loop never ran.
        arm->translate(Vec3(0, 0, -Time::delta() * lesson->CraneMoveSpeed * 2));
        if (Arm->brickPoint->position().y <= _tY) {
            shiftArmTo(_tY);
            CalcAndSetMyWork(true);
            break;
        }
        CalcAndSetMyWork(true);
        co_await nextFrame();
    }
    // Done in any case, for the ride in which neither loop had to snap.
    shiftArmTo(_tY);
    CalcAndSetMyWork(true);
    co_await nextFrame();

    // The body turns towards the wall.
    const float _time_1 = Time::now();
    {
        // For a heading of -215.27 the goal is 144.73. x and y of the body stay as they were; only
        // z turns.
        const float a = wrap360(originalRotateBody.z + 360), b = wrap360(_rY + 360);
        const float x_diff = std::max(a, b) - std::min(a, b);
        for (float _r = 0; _r < x_diff; _r += lesson->CraneRotateSpeed * Time::delta()) {
            RotateBody->setLocalEuler(Vec3(originalRotateBody.x, originalRotateBody.y,
                                           lerpAngle(originalRotateBody.z + 360, _rY + 360, _r / x_diff)));
            if (brickY() < drop->position().y) {
                arm->translate(Vec3(0, 0, Time::delta() * lesson->CraneMoveSpeed));
                if (brickY() >= drop->position().y) shiftArmTo(_tY);
            }
            // Whole metres from here on, as the brick is at its level; during the lift the tenths
            // were shown.
            CalcAndSetMyWork(false);
            co_await nextFrame();
        }
    }

    // Two blinks of 0.7 seconds. The wait after it fills up to 3.5 seconds counted from the start
    // of the turn, so a short turn still leaves time to read the sum.
    co_await brick->FreshEffect(1);
    while (Time::now() - _time_1 < 3.5f) co_await nextFrame();

    setShown(ui()->UI_CalcPanel_1, false);
    setShown(ui()->UI_CalcPanel_2, true);
    // Looks the spot up again from the clicked node, since the release needs the spot itself to
    // set the brick's level.
    ReleaseBrick(touchedBlock ? touchedBlock->getInParent<PointArea>() : Ref<PointArea>());
    touchedBlock = {};
    isAutoMoving = false;
    // The timer that calls ReleaseComplete gets a frame, because only that call brings
    // LocationEnergy up to date for the check below.
    co_await nextFrame();

    lesson->ConfirmMissionComplete();
    // Leaves the second panel on view for three seconds after the check.
    co_await seconds(3);
    setShown(ui()->UI_CalcPanel_2, false);
}

// Works out the work done on the carried brick, from its last resting place to its present height,
// and writes both panels. Without a brick it changes nothing and returns the old value.
int Crane::CalcAndSetMyWork(bool isFloat) {
    const Ref<Logic> lesson = logic();
    if (!catchedBrick) return lesson->MyWork;
    const int P = catchedBrick->power, E0 = catchedBrick->lastLocationEnergy, H0 = catchedBrick->lastLocationPosition;
    // Rounded to tenths, so that the height shown and the product fit together and do not flicker.
    const double h = std::nearbyint(double(Arm->brickPoint->position().y) * 10) / 10;
    int result = int(h * P - E0);
    const Ref<UI_Canvas> canvas = ui();
    if (canvas->UI_CalcPanel_1) {
        // For a weight of 30 lifted from the ground to 2.5, tenths give "30N x 2.5m = 75J" and
        // whole metres give "30N x 2m = 60J".
        calcStr_1 = toText(P) + "N x " + (isFloat ? formatNumber(h - H0, "0.0") : toText(int(h - H0))) +
                    "m = " + toText(isFloat ? int(h * P - E0) : P * int(h) - E0) + "J";
        setTextAt(canvas->UI_CalcPanel_1, "Img_BG/Txt_Mission/Txt_Calc_3", calcStr_1);
    }
    if (canvas->UI_CalcPanel_2) {
        // The second sum counts in levels and replaces the first result: 2.5 is level 3, so a
        // weight of 30 gives 90. This is the value kept in MyWork when the panel exists.
        result = levelOfHeight(h) * P - E0;
        calcStr_2_1 = "기중기가 한 일 : " + toText(result) + "J";
        setTextAt(canvas->UI_CalcPanel_2, "Img_BG/Txt_Mission/Txt_Calc2_1", calcStr_2_1);
        const int stored = lesson->LocationEnergy;
        // The stored energy still holds the brick's old share, as it is renewed only on release;
        // adding the change therefore gives the new total. With 120 stored, a change of 60 reads
        // "120J + 60J = 180J" and one of -60 reads "120J - 60J = 60J". With nothing stored the
        // first term is left out.
        const String prefix = stored < 1 ? String() : toText(stored) + (result < 1 ? "J - " : "J + ");
        calcStr_2_2 = prefix + toText(result < 1 ? std::abs(result) : result) + "J = " + toText(result + stored) + "J";
        setTextAt(canvas->UI_CalcPanel_2, "Img_BG/Txt_Mission/Txt_Calc2_2", calcStr_2_2);
    }
    lesson->MyWork = result;
    return result;
}

// Takes back the latest placement. The brick returns to its first place on the ground even if it
// came from another spot, and the player gets back the time of the ride. Calls can follow each
// other until the stack is empty.
void Crane::BackLocationBrick() {
    const Ref<Logic> lesson = logic();
    if (lesson->stackBricks.empty() || !lesson->stackBricks.last()) return;
    const Ref<Brick> brick = lesson->stackBricks.last();
    // The spot was set to Normal when the brick landed; any other mode makes it free again.
    if (brick->lastPointArea) brick->lastPointArea->setPointAreaMode(Mode::YellowBrick);
    lesson->MyWork = 0;
    // Must come before the brick's InitMission, which sets where to 0. With 150 stored, a brick of
    // 30 on level 2 leaves 90.
    lesson->LocationEnergy -= brick->power * brick->where;
    RotateBody->setLocalRotation(brick->lastCraneSet._RotateBody);
    ConnectY->setLocalPosition(brick->lastCraneSet._ConnectY);
    lesson->remainGameTime = brick->lastTime;
    brick->InitMission();
    ui()->SetSliderCalc();
    lesson->stackBricks.remove(brick);
}

// The tongs

void CraneArm::start() {
    brickPoint = node().find("Brick_point");
    // The catch and the release take no time: the clip's length is asked before the animator is known.
    catchAnimTime = 0;
    animator = node().get<Animator>();
    // The pose a released brick is put into. showGuides writes it while the player aims, the
    // placement coroutine when a spot is clicked.
    DropTransform = Node::create("DropTransform");
    // Climbs from the arm to Tongs_Crane, and then two nodes further to the one that holds the
    // cable. If a parent is missing, the cable stays null and is not scaled.
    const Ref<Node> tongs = node().parent() ? node().parent()->parent() : Ref<Node>();  // Tongs_Crane
    cable =
        tongs && tongs->parent() && tongs->parent()->parent() ? tongs->parent()->parent()->find("Cable") : Ref<Node>();
}

void CraneArm::update() {
    showGuides();
    aim();
    // The cable reaches from the trolley down to the tongs.
    if (cable) cable->setLocalScale(Vec3(1, 1, std::max(0.01f, -node().localPosition().z)));
}

// While a brick hangs in the tongs, casts rays down from it each frame to show where it would land
// and whether it may be dropped there. In any other phase it hides the ghost bricks and leaves the
// spots alone, so the marks set by an automatic placement stay.
void CraneArm::showGuides() {
    const Ref<Crane> owner = crane();
    const Ref<Models> models = Models::Instance();
    const bool guiding = owner->taking == Taking::None || owner->taking == Taking::WaitForReleaseToCastle;
    if (!isCatched || !guiding || !owner->catchedBrick) {
        for (const char* group : {"Green", "Red"}) {
            if (const Ref<Node> ghosts = models->lineBricks->find(group)) {
                for (const Ref<Node>& ghost : ghosts->children()) ghost->hide();
            }
        }
        return;
    }
    const Ref<Node> B = owner->catchedBrick->node();
    const int w = owner->catchedBrick->power;
    const Vec3 down = -B->forward();
    for (const Ref<PointArea>& area : models->pointAreas) {
        // A spot in Normal mode holds a brick and is skipped. The others go back to yellow, so
        // that one marked green in the last frame loses its mark once the ray has moved on.
        if (area->pointAreaMode() != Mode::Normal) area->setPointAreaMode(Mode::YellowBrick);
    }
    if (const Ref<Node> red = brickPoint->find("Red")) {
        for (const Ref<Node>& ghost : red->children()) ghost->hide();
    }
    // Cleared before the ray is cast: a brick let go away from a spot must not count for the one
    // aimed at before.
    selectPointArea = {};
    owner->CalcAndSetMyWork(false);

    const Ref<Node> green = models->lineBricks->find(formatText("Green/GreenBrick_{0}", w));
    const Ref<Node> redGhost = models->lineBricks->find(formatText("Red/RedBrick_{0}", w));
    if (const RayHit hit = Physics::raycast(Ray(B->position() + Vec3(0, -10, 0), -node().forward()), 100)) {
        const String& name = hit.node->name();
        // An exact match, so that "non-floor", which contains the same word, gets to its own case
        // further down.
        if (name == "floor") {
            dropable = true;
            setShown(green, true);
            setShown(redGhost, false);
            if (const Ref<Node> pose = green ? green->find("Brick") : Ref<Node>()) {
                DropTransform->setPosition(pose->position());
                DropTransform->setRotation(pose->rotation());
                DropTransform->rotate(Vec3::up, 180, Space::World);
            }
        } else if (contains(name, "YellowBrick")) {
            // The ray has hit the mark of a free spot. That spot turns green and is remembered, so
            // that a release without a given spot knows its level.
            dropable = true;
            setShown(green, false);
            setShown(redGhost, false);
            if (const Ref<PointArea> area =
                    hit.node->parent() ? hit.node->parent()->getInParent<PointArea>() : Ref<PointArea>()) {
                area->setPointAreaMode(Mode::GreenBrick);
                selectPointArea = area;
            }
            DropTransform->setPosition(hit.node->position());
            DropTransform->setRotation(hit.node->rotation());
            DropTransform->rotate(Vec3::up, 90, Space::World);
        } else if (contains(name, "GreenBrick")) {
            dropable = true;
            setShown(green, false);
            setShown(redGhost, false);
            DropTransform->setPosition(hit.node->position());
            DropTransform->setRotation(hit.node->rotation());
        } else if (contains(name, "non-floor") || contains(name, "leaf")) {
            // No drop here, and the red ghost shown is the one at the tongs, not the one on the
            // ground.
            dropable = false;
            setShown(green, false);
            setShown(redGhost, false);
            setShown(brickPoint->find(formatText("Red/RedBrick_{0}", w)), true);
        } else {
            dropable = false;
            setShown(green, false);
            setShown(redGhost, true);
        }
    }
    // A second ray, from the brick itself, finds the point where the group of ghosts is laid.
    if (const RayHit hit = Physics::raycast(Ray(B->position(), down), 100)) {
        const Ref<Node> line = models->lineBricks;
        line->setPosition(hit.point);
        line->setLocalRotation(B->localRotation());
        // Read after the local rotation was set: tilt and roll come from there, and only the turn
        // about the vertical is taken from the brick.
        const Vec3 own = line->euler();
        line->setEuler(Vec3(own.x, B->euler().y, own.z));
    }
}

// With empty tongs at rest, looks for a brick straight below and lays the ring there: red on a
// brick, blue on anything else. TakeAndReleaseBrick relies on the isAimBlock set here.
void CraneArm::aim() {
    const Ref<Crane> owner = crane();
    const Ref<Models> models = Models::Instance();
    if (isCatched || owner->taking != Taking::None) {
        if (models->TargetRing && models->TargetRing->active()) models->TargetRing->hide();
        isAimBlock = false;
        AimedBlock = {};
        return;
    }
    // With nothing to carry, free spots show no mark.
    for (const Ref<PointArea>& area : models->pointAreas) {
        if (area->pointAreaMode() != Mode::Normal) area->setPointAreaMode(Mode::NULL_);
    }
    const RayHit hit = Physics::raycast(Ray(node().position() + Vec3(0, -0.5f, 0), -node().forward()), 100);
    // If the ray meets nothing, ring and aim keep the values of the frame before.
    if (!hit) return;
    setShown(models->TargetRing, true);
    // A little above the surface, so that the ring does not sink into it.
    models->TargetRing->setLocalPosition(hit.point + Vec3(0, 0.1f, 0));
    const Ref<Brick> brick = hit.node->get<Brick>();
    setShown(models->TargetRing_Blue, !brick);
    setShown(models->TargetRing_Red, bool(brick));
    isAimBlock = bool(brick);
    AimedBlock = brick;
}

// The catch itself: the tongs touch a brick on their way down. Contacts during an automatic ride,
// with a brick already held or in any other phase are ignored.
void CraneArm::onTriggerEnter(Ref<Collider> other) {
    const Ref<Crane> owner = crane();
    if (owner->isAutoMoving || isCatched) return;
    if (owner->taking != Taking::DownForCatchCastleBlock && owner->taking != Taking::DownForCatchGroundBlock) return;
    const Ref<Brick> brick = other->node().get<Brick>();
    if (!brick || !brick->catchable) return;
    // Sets isCatched at once, so a second brick touched in the same descent is refused by the test
    // above.
    CatchAnim();
    const Vec3 at = node().position();
    // Sets the tongs at a fixed height over the brick, so that the grip looks the same however
    // deep the contact came.
    node().setPosition(Vec3(at.x, brick->node().position().y + 1.75f, at.z));
    CatchBrick(brick);
    pending = grade3_kit::TimerStream::Create(*this);
    pending->Add(catchAnimTime, {this, [this, brick](int) {
                                     // Only now does the brick hang on the tongs and follow them;
                                     // its own offset and rotation are cleared to sit in the grip.
                                     brick->node().setParent(brickPoint);
                                     brick->node().setLocalPosition(Vec3());
                                     brick->node().setLocalRotation(Quat());
                                     crane()->CatchComplete();
                                 }});
    pending->Start();
    // Both this call and CatchComplete set taking, so the timer's callback has to come later for
    // the crane to end up waiting for a spot.
    owner->CatchBrick(brick);
}

void CraneArm::CatchAnim() {
    if (animator) animator->setTrigger("Catch");
    isCatched = true;
}

// Frees the spot of a brick lifted from the wall; one from the ground has level 0 and needs
// nothing. lastLocationEnergy is left alone on purpose of the sum: the work is counted from the
// old level.
void CraneArm::CatchBrick(Ref<Brick> catchBrick) {
    if (catchBrick->where < 1) return;
    for (const Ref<PointArea>& area : Models::Instance()->pointAreas) {
        if (area->where != catchBrick->where) continue;
        area->setPointAreaMode(Mode::YellowBrick);
        break;
    }
    catchBrick->where = 0;
    catchBrick->released = false;
}

// Centres the tongs again but keeps their height, so the way up starts from where the brick was
// let go.
void CraneArm::ReleaseAnim() {
    node().setLocalPosition(Vec3(0, 0, node().localPosition().z));
    node().setLocalRotation(Quat());
    if (animator) animator->setTrigger("Release");
    isCatched = false;
}

// Common end of both releases: hands the brick back to the model set, books it on the spot if
// there is one, and lets a timer finish through ReleaseComplete.
void CraneArm::release(Ref<Brick> releaseBrick, Ref<PointArea> pointArea) {
    ReleaseAnim();
    releaseBrick->node().setParent(Models::Instance()->bricksObj);
    releaseBrick->node().setLocalScale(Vec3::one);
    selectPointArea = pointArea;
    if (pointArea) {
        // Normal marks the spot as taken; the loops that reset marks pass over it until the brick
        // is lifted or taken back.
        pointArea->setPointAreaMode(Mode::Normal);
        releaseBrick->where = pointArea->where;
        releaseBrick->released = true;
    }
    pending = grade3_kit::TimerStream::Create(*this);
    pending->Add(catchAnimTime, {this, [](int) { crane()->ReleaseComplete(); }});
    pending->Start();
}

void CraneArm::ReleaseBrick(Ref<Brick> releaseBrick, Ref<PointArea> pointArea) { release(releaseBrick, pointArea); }

void CraneArm::ReleaseBrick(Ref<Brick> releaseBrick) { release(releaseBrick, selectPointArea); }

void CraneArm::SetAreasToDeselect() {
    for (const Ref<PointArea>& area : Models::Instance()->pointAreas) {
        // Taken spots keep Normal, or they would count as free from here on.
        if (area->pointAreaMode() != Mode::Normal) area->setPointAreaMode(Mode::DeSelected);
    }
}

void CraneArm::InitMission() {
    selectPointArea = {};
    isCatched = false;
}

// The indicator

Vec3 LookAtObject::_LookAt(Ref<Node> lookAtTarget) {
    // Returns the heading the body needs to face the target, without turning the body itself; the
    // caller decides whether to use it. With no target it returns the present heading.
    if (!lookAtBody) return {};
    if (!lookAtTarget) return lookAtBody->localEuler();
    const Vec3 at = node().position();
    // Raised or lowered to the target's height first, so the angle measured is a level one.
    node().setPosition(Vec3(at.x, lookAtTarget->position().y, at.z));
    node().lookAt(lookAtTarget->position(), lookAtBody->up());
    const float x = node().localEuler().x;
    // The x angle alone is ambiguous, as the same value stands for two directions; whether the
    // indicator's up points upwards tells them apart.
    const float d = dot(node().up(), Vec3::up);
    float r = x;
    // With x at 300, an upright indicator gives -60 and a heading of 210.1, an upturned one gives
    // -120 and 150.1. Only the second lies within the range moveArm accepts.
    if (d >= 0 && inRange(x, 270, 360)) r = x - 360;
    if (d < 0 && (inRange(x, 0, 90) || inRange(x, 270, 360))) r = 180 - x;
    resultRot = r + 270.1f;
    const Vec3 body = lookAtBody->localEuler();
    return Vec3(body.x, body.y, resultRot);
}

// Bricks, spots and the model set

void Brick::wake() {
    const String& name = node().name();
    // The weight is read from the last two characters of the name: "Brick_40" weighs 40. A name of
    // a single character is parsed whole.
    power = parseInt(name.size() >= 2 ? substring(name, name.size() - 2) : name);
    originalParent = node().parent();
    originalPosition = node().position();
    originalRotation = node().rotation();
}

// Puts the brick back where the scene had it and forgets its level and last energy, so its next
// lift is counted from the ground. Used for a new mission and for taking back one placement.
void Brick::InitMission() {
    node().setPosition(originalPosition);
    node().setRotation(originalRotation);
    node().setParent(originalParent);
    where = lastLocationEnergy = lastLocationPosition = 0;
    catchable = true;
    released = false;
    FreshEffect(3);
}

// The handle lets a caller wait for the blinking to end, as the placement does; InitMission lets
// it run on by itself.
RoutineHandle Brick::FreshEffect(int cnt) { return run(Co_FreshEffect(cnt)); }

void Brick::setRenderers(bool on) {
    for (const Ref<Renderer>& part : node().getAllInChildren<Renderer>(Inactive::Include)) part->setEnabled(on);
}

Routine Brick::Co_FreshEffect(int cnt) {
    // Runs cnt + 1 times, 0.7 seconds each: a cnt of 3 blinks four times in 2.8 seconds.
    for (int i = 0; i <= cnt; ++i) {
        setRenderers(true);
        co_await seconds(0.5f);
        setRenderers(false);
        co_await seconds(0.2f);
    }
    setRenderers(true);
}

void PointArea::wake() {
    for (const Ref<Node>& child : node().children()) {
        // The first child with each beginning is taken, later ones are ignored. The level comes
        // from the tens of the number in the spot's own name, so 30 gives 3.
        if (!normal && startsWith(child->name(), "Brick")) normal = child;
        if (!yellow && startsWith(child->name(), "Yellow")) yellow = child;
        if (!green && startsWith(child->name(), "Green")) green = child;
    }
    where = parseInt(substring(node().name(), 6, 2)) / 10;
}

// Stores the mode and shows the matching mark. The modes without a mark look alike but differ in
// meaning: Normal is a spot that holds a brick, and the tongs leave it out when they reset the
// others.
void PointArea::setPointAreaMode(PointAreaMode mode) {
    if (mode == Mode::Selected) logInfo("Selected");
    _pointAreaMode = mode;
    switch (mode) {
        case Mode::YellowBrick:
        case Mode::Selected:
            setShown(yellow, true);
            setShown(green, false);
            break;
        case Mode::GreenBrick:
            setShown(yellow, false);
            setShown(green, true);
            break;
        case Mode::Normal:
        case Mode::DeSelected:
        case Mode::NULL_:
            setShown(yellow, false);
            setShown(green, false);
            break;
    }
}

void PointArea::update() {
    const Ref<Renderer> spot = yellow ? yellow->get<Renderer>() : Ref<Renderer>();
    if (!spot) return;
    // Blinks once a second, half of it visible, while a spot waits in YellowBrick mode; in every
    // other mode the renderer stays on, so a chosen spot shines steadily.
    spot->setEnabled(_pointAreaMode != Mode::YellowBrick || pingPong(2 * Time::now(), 1) - 0.5f >= 0);
}

void Models::wake() {
    crane = node().find("Crane")->getOrAdd<Crane>();
    lineBricks = node().find("LineBricks");
    bricksObj = node().find("Bricks");
    for (const Ref<Node>& child : bricksObj->children()) {
        // Bricks and spots are children of the same node and are told apart by name alone, so a
        // new one has to follow the naming to be counted.
        if (startsWith(child->name(), "Brick")) bricks.add(child->add<Brick>());
    }
    for (const Ref<Node>& child : bricksObj->children()) {
        if (contains(child->name(), "Point")) pointAreas.add(child->add<PointArea>());
    }
    TargetRing = node().find("TargetRings");
    TargetRing_Blue = node().find("TargetRings/TargetRing");
    TargetRing_Red = node().find("TargetRings/TargetRing_Red");
}

void Models::InitMission() {
    for (const Ref<Brick>& brick : bricks) brick->InitMission();
    // Here even the spots in Normal mode are reset, since their bricks have just gone back.
    for (const Ref<PointArea>& area : pointAreas) area->setPointAreaMode(Mode::YellowBrick);
    // The crane comes last: a brick still in the tongs has by then returned to its own parent and
    // is not moved along with the arm.
    crane->InitMission();
}

// A brick off the wall has level 0 and adds nothing, so the sum covers just the placed ones: 30 on
// level 2 and 50 on level 4 make 260.
int Models::CurrentTotalWork() const {
    int total = 0;
    for (const Ref<Brick>& brick : bricks) total += brick->power * brick->where;
    return total;
}

}  // namespace vq::app::m231001077
