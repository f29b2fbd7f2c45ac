/*
 * Runs a weather-map lesson from the title through tours of a low and a high, four stages of a
 * cyclone and three quizzes to a summary. Three states lead as far as the mission; after that,
 * button and gaze callbacks carry it, the canvas calling the models and the models raising the
 * next panel when a tween, timer or narration ends. Step2_Stage, Quiz_Indedx, the completion flags
 * and IsBtn_Quiz hold the progress, and a retry has to reset them together. The season quiz at the
 * end stands apart with its own order and position.
 */
#include "lessons/m23/m231001073/lesson.h"

namespace vq::app::m231001073 {

const String ContentsDes::Des_Start =
    "우리 나라 주변에 임의로 배치된 고기압과 저기압이 있습니다.\n각각을 선택해 자세히 알아 봅시다.";
// clang-format off
const String ContentsDes::Des_Step1_Low = "주변보다 기압이 낮은 곳을 저기압이라 합니다.\n지면이 저기압일 때 바람이 주변에서 시계 반대 방향으로 불어 들어오고,\n이렇게 모인 공기는 상승기류를 타고 올라갑니다.";
const String ContentsDes::Des_Step1_High = "주변보다 기압이 높은 곳을 고기압이라 합니다.\n지면이 고기압일 때 위에서 아래로 공기가 내려오는 하강 기류가 생기고,\n지상에서는 바람이 시계방향으로 휘어지며 주변으로 불어 나갑니다.";
const String ContentsDes::Des_Final = "더운 공기와 찬 공기가 만나는 중위도 지방에서 저기압이 형성되면서 한랭 전선과 온난 전선을 함께 동반하는 온대 저기압이 만들어졌습니다.\n온대 저기압 주변의 각 지역으로 직접 이동하여 이곳의 환경을 경험해 봅시다.";
// clang-format on
const String ContentsDes::Des_QuizA = "A지점의 기상 상황으로\n맞는 것을 3개 고르세요.";
// The three quiz texts ask for three choices, the same number that handIn() demands and
// CheckSuccess() counts; change them together.
const String ContentsDes::Des_QuizB = "B지점의 기상 상황으로\n맞는 것을 3개 고르세요.";
const String ContentsDes::Des_QuizC = "C지점의 기상 상황으로\n맞는 것을 3개 고르세요.";

namespace {

using State = state_machine::Kelt::Quorra::StateBase<ContentStates>;
using grade3_kit::ComponentInit_Extension::GazeObject;

// These accessors dereference the singleton without a test, so they may be called only once the
// component in question exists.
GameManager& game() { return *GameManager::Instance(); }
ComponentInit& wiring() { return *ComponentInit::Instance(); }
UI_Canvas& world() { return *UI_Canvas::Instance(); }
UI_Canvas_2D& screen() { return *UI_Canvas_2D::Instance(); }
Models& models() { return *Models::Instance(); }
SoundManager& sound() { return *SoundManager::Instance(); }

void changeState(ContentStates state) { game().StateMachine()->ChangeState(state); }
void click() { sound().PlayEffect("Sound_EF_Click"); }

// Straight above the spot where ComponentInit::wake() puts the rig: same x and z, but 281.9 high
// instead of 106.3.
const Vec3 missionStart(1.2f, 281.9f, 0.7f);
const Vec3 overviewPosition(-5.5f, 56.7f, 53.8f);
const Vec3 overviewRotation(18.709f, 180, 0);
const Vec3 lowCloseUp(5, 47, 35.2f);
const Vec3 highCloseUp(-11.1f, 46.2f, 33);
// Where the step 2 model stands for stages 3 and 4 and the final view; these differ in its
// rotation, not its place.
const Vec3 raisedFront(0.69f, 1.55f, -7.4f);
const float exitCloseUpScale = 1.7f;

/// What a quiz point shows and how its answer is judged.
struct Point {
    // A place for the rig only. The flight to it passes no rotation, so the rig keeps the one it
    // has from the overview.
    Vec3 camera;
    // Indices into Btn_Quiz and IsBtn_Quiz. The highest one used is 7, so the quiz panel needs at
    // least eight buttons.
    List<int> rights;
    // The texts of the right answers for Txt_Dab. No code pairs them with `rights`: points A and C
    // share index 4 in second place, but the text they share comes first.
    List<String> words;
    float gauge;
    const char* narration;
};

// Counts points from 1, as Quiz_Indedx does: 1 gives the first row, A. The 0 that stands for no
// quiz has no row and must not be passed.
const Point& pointOf(int index) {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid inside delayed callbacks.
    static const List<Point> points = {
        {{-11.81f, 34, 13.6f}, {3, 4, 6}, {"낮은 기온", "강한비", "적란운"}, 0.1f, "Sound_NA_ResultA"},
        {{-8.8f, 34, 8.8f}, {0, 2, 7}, {"높은 기온", "구름 없음", "맑음"}, 0.85f, "Sound_NA_ResultB"},
        {{-5.77f, 34.8f, 5.96f}, {1, 4, 5}, {"낮은 기온", "가랑비", "층운"}, 0.3f, "Sound_NA_ResultC"},
    };
    return points[index - 1];
}

Ref<Node> rig() { return wiring().CameraRig; }

/// Flies the camera rig in `seconds` to a place, turning it too when a rotation is given; then calls back.
void fly(Vec3 position, std::optional<Vec3> rotation, float seconds, Callback<> then) {
    // Only the move reports completion. The rotation lasts equally long, so `then` comes when both
    // are done, and one callback is enough.
    Tween move = tween::moveLocal(rig(), position, seconds);
    if (rotation) tween::rotateLocal(rig(), *rotation, seconds);
    move.onComplete(then);
}

/// The mission from its first look down on the map: a second there, the flight to the overview, then step 1.
void startMission() {
    // Sets the position alone; on the first run the look straight down comes from
    // ComponentInit::wake() and lasts until the flight turns the rig.
    rig()->setLocalPosition(missionStart);
    Timer::Instance()->StartTimer(1, [] {
        wiring().MoveToCamera(0, [] {
            sound().PlaySound("Sound_NA_Step1_Start");
            world().UI_Step1_Start->show();
            world().UI_Exit->show();
        });
    });
}

}  // namespace

// The flow

void GameManager::start() {
    // Hides the direct children of the world canvas, so its panels appear only as the flow reaches
    // them. The title panel belongs to the 2D canvas and is not touched.
    for (const Ref<Node>& panel : world().node().children()) panel->hide();
    stateMachine = Machine::create(ContentStates::INTRO);
}

namespace {

// Waits on the title for the start button. The listener is added on entry and cleared on exit, so
// entering again does not leave two of them on one button.
class INTRO : public State {
    void Enter() override {
        screen().UI_Title->show();
        Btn_Start = screen().UI_Title->find("Btn_Start")->get<Button>();
        Btn_Start->onClick.add({this, [] {
                                    click();
                                    changeState(ContentStates::MODE);
                                }});
    }
    void Exit() override {
        Btn_Start->onClick.clear();
        screen().UI_Title->hide();
    }

    Ref<Button> Btn_Start;
};

// Lets the user choose between the plain 3D view and the headset view. Both ways set up the event
// system first and meet in startMission().
class MODE : public State {
    void Enter() override {
        screen().UI_Mode->show();
        Btn_3D = screen().UI_Mode->find("Btn_Mode1")->get<Button>();
        Btn_HMD = screen().UI_Mode->find("Btn_Mode2")->get<Button>();
        Btn_3D->onClick.add({this, [this] {
                                 click();
                                 wiring().InitVREventSystem({this, [this] { startMission(); }});
                             }});
        Btn_HMD->onClick.add({this, [this] {
                                  click();
                                  // Must be set before InitVREventSystem(), which calls back
                                  // before it returns: startMission() would otherwise still read
                                  // false and skip the headset start.
                                  isHMD = true;
                                  // In the viewer the head turns the camera: the device's turn is not added twice.
                                  wiring().SetModeHMD(true);
                                  wiring().gyroFollowsDragOnly = true;
                                  wiring().InitVREventSystem({this, [this] { startMission(); }});
                              }});
    }
    // Hides the namespace function of the same name, so the two button callbacks reach this one.
    // It only changes the state, and MISSION then calls the function that moves the camera.
    void startMission() {
        if (!isHMD) return changeState(ContentStates::MISSION);
        // The change of state waits in the callback, so the mission's flight and narration do not
        // begin while the headset view is still starting.
        wiring().SettingForVR->StartHMD([] { changeState(ContentStates::MISSION); });
    }
    void Exit() override {
        // Both buttons are cleared whichever was pressed, since both got a listener on entry.
        Btn_3D->onClick.clear();
        Btn_HMD->onClick.clear();
        screen().UI_Mode->hide();
    }

    Ref<Button> Btn_3D, Btn_HMD;
    bool isHMD = false;
};

// The last of the states: its entry starts the camera flight, and the lesson then goes on through
// the panels and models without a further state.
class MISSION : public State {
    void Enter() override { startMission(); }
    void Exit() override { screen().UI_Title->hide(); }
};

}  // namespace

VQ_STATES(INTRO, MODE, MISSION)

// The wiring

void ComponentInit::wake() {
    // The override replaces the kit's wake, so the base has to be called by hand; the rig is
    // placed after it and keeps these values.
    grade3_kit::ComponentInit::wake();
    CameraRig->setLocalPosition(Vec3(1.2f, 106.3f, 0.7f));
    CameraRig->setLocalEuler(Vec3(90, 180, 0));
}

void ComponentInit::InitVREventSystem(Callback<> callback) {
    // An event system already in the scene is hidden before InitComponent() sets up the gaze
    // input, so the two do not both handle the same press.
    if (eventSystem) eventSystem->node().hide();
    InitComponent();
    if (callback) callback();
}

void ComponentInit::MoveToCamera(int idx, Callback<> callback) {
    // Index 0, the overview, is the one place known here. Another index returns without calling
    // back, so a caller that waits for the callback would wait for ever.
    if (idx != 0) return;
    fly(overviewPosition, overviewRotation, 3, callback);
}

Ref<Button> GazeButton(Ref<Node> object) { return grade3_kit::ComponentInit_Extension::GazeButton(object); }

// The panels

void UI_Canvas::wake() {
    // Binds a method that plays its own click. handIn() needs this, because a refused answer gives
    // a spoken hint and no click.
    const auto bind = [this](const Ref<Button>& button, void (UI_Canvas::*action)()) {
        GazeButton(Ref<Node>(button->node()));
        button->onClick.add({this, action});
    };
    // Binds an action behind a click sound. The listener captures `action` by value, since the
    // parameter is gone by the time the button is pressed.
    const auto bindTo = [this](const Ref<Button>& button, std::function<void()> action) {
        GazeButton(Ref<Node>(button->node()));
        button->onClick.add({this, [action] {
                                 click();
                                 action();
                             }});
    };
    bindTo(Btn_Step1_Start, [] {
        sound().StopSound();
        world().UI_Step1_Start->hide();
        models().SpawnStep1();
    });
    // The start panel is hidden at the press, and its narration is cut so that it does not talk
    // over the first stage's.
    bindTo(Btn_Step2_Start, [] {
        sound().StopSound();
        world().UI_Step2_Start->hide();
        models().Spawn_Step2_1();
    });
    // Check_Step1_Complete() shows this button after both tours. It hides itself at once, so step
    // 2 is not spawned twice.
    bindTo(Btn_Detail_Low, [] {
        world().Btn_Detail_Low->node().hide();
        sound().PlaySound("Sound_NA_Step2_Start");
        models().SpawnStep2();
    });
    // The panel goes away before the stage changes and comes back through ShowStagePanel(). Stages
    // 3 and 4 turn the model first, and Next cannot be pressed during that second.
    bindTo(Btn_Next, [] {
        world().UI_Step2->hide();
        models().NextStage();
    });
    bindTo(Btn_Exit, [] {
        world().UI_Exit->hide();
        state_lesson::ExitController::Instance()->ApplicationExit();
    });
    bind(Btn_Retry, &UI_Canvas::retry);
    bindTo(Btn_Result_Confirm, [] {
        world().UI_Result->hide();
        world().UI_Retry->show();
    });
    // Makes one handler for the three quiz buttons from a pointer to the opening method, captured
    // by value because it is a parameter. UI_Retry is not hidden here, so a retry can come in the
    // middle of a quiz.
    const auto toQuiz = [](void (Models::*open)()) {
        return [open] {
            screen().UI_Des->hide();
            world().UI_Final->hide();
            (models().*open)();
        };
    };
    bindTo(Btn_Quiz_A, toQuiz(&Models::Spawn_Step2_QuizA));
    bindTo(Btn_Quiz_B, toQuiz(&Models::Spawn_Step2_QuizB));
    bindTo(Btn_Quiz_C, toQuiz(&Models::Spawn_Step2_QuizC));
    bind(Btn_Quiz_Next, &UI_Canvas::handIn);
    bindTo(Btn_Result_Next, [] {
        world().Img_Result_1->hide();
        world().Img_Result_2->show();
    });
    // Rebuilt from empty so that it has one flag for each entry of Btn_Quiz; presses and the reset
    // index the two lists alike.
    IsBtn_Quiz.clear();
    for (int index = 0; index < Btn_Quiz.size(); ++index) IsBtn_Quiz.add(false);
    for (int index = 0; index < Btn_Quiz.size(); ++index) {
        GazeButton(Ref<Node>(Btn_Quiz[index]->node()));
        // `index` is captured by value: a reference would point at a loop variable that no longer
        // exists when the button is pressed.
        Btn_Quiz[index]->onClick.add({this, [this, index] {
                                          click();
                                          CheckQuizButton(index);
                                      }});
    }
    ResetQuizButton();
}

// Leaves the chosen answers alone; retry() clears those through ResetQuizButton().
void UI_Canvas::ResetMission() {
    UI_Result->hide();
    UI_Quiz->hide();
    UI_Final->hide();
    UI_Retry->hide();
}

void UI_Canvas::ResetQuizButton() {
    for (const Ref<Button>& button : Btn_Quiz) button->node().get<Image>()->color = Color(1, 1, 1, 1);
    for (int index = 0; index < IsBtn_Quiz.size(); ++index) IsBtn_Quiz[index] = false;
}

// Flips one choice and its tint: grey for chosen, white for not. Pressing the same button twice
// therefore takes the choice back.
void UI_Canvas::CheckQuizButton(int index) {
    IsBtn_Quiz[index] = !IsBtn_Quiz[index];
    Btn_Quiz[index]->node().get<Image>()->color = IsBtn_Quiz[index] ? Color(0.5f, 0.5f, 0.5f, 1) : Color(1, 1, 1, 1);
}

// Mirrors the Next button about its anchor each time: x = 300 becomes -300, then 300 again. A run
// shows four stage panels, so it ends on the side where it began.
void UI_Canvas::ShowStagePanel() {
    const Ref<UiRect> rect = Btn_Next->node().get<UiRect>();
    const Vec2 at = rect->anchoredPosition();
    rect->setAnchoredPosition(Vec2(-at.x, at.y));
    UI_Step2->show();
}

// Refuses fewer than three choices with a spoken hint, before anything is hidden: the panel stays
// open and the choices made so far are kept.
void UI_Canvas::handIn() {
    int selected = 0;
    for (const bool isSelected : IsBtn_Quiz) selected += isSelected ? 1 : 0;
    if (selected == 0) {
        logInfo("한개 이상의 답을 체크하거라!!");
        sound().PlaySound("Sound_NA_Help");
        return;
    }
    // Reached with one or two choices, as none at all has its own hint above.
    if (selected < 3) {
        logInfo("세개의 답을 체크하거라!!");
        sound().PlaySound("Sound_NA_Help3");
        return;
    }
    Img_Next_Anim->hide();
    click();
    screen().UI_Des->hide();
    UI_Quiz->hide();
    // openQuiz() set the number to 1, 2 or 3. The 0 left by a reset falls to the default and
    // starts no result.
    switch (models().Quiz_Indedx) {
        case 1: return models().Play_ResultA();
        case 2: return models().Play_ResultB();
        case 3: return models().Play_ResultC();
        default: return;
    }
}

void UI_Canvas::retry() {
    click();
    UI_Retry->hide();
    // A retry in the middle of a quiz or a result starts clean: no answer chosen, no return object, no mark, and the
    // summary at its first page.
    ResetQuizButton();
    for (const Ref<Node>& back : {models().Btn_Return_A, models().Btn_Return_B, models().Btn_Return_C}) back->hide();
    screen().Img_O->hide();
    screen().Img_X->hide();
    Img_Result_1->show();
    Img_Result_2->hide();
    Img_Next_Anim->hide();
    // Has to come before the timer below, because this reset stops the timer and the sound; the
    // other way round it would cancel the start of the new run.
    models().ResetMission();
    rig()->setLocalPosition(missionStart);
    Timer::Instance()->StartTimer(1, [] {
        changeState(ContentStates::MISSION);
        wiring().MoveToCamera(0, [] {
            sound().PlaySound("Sound_NA_Step1_Start");
            world().UI_Step1_Start->show();
            world().UI_Exit->show();
        });
    });
}

void UI_Canvas_2D::wake() { Txt_Des->setText(ContentsDes::Des_Start); }

void UI_Canvas_2D::ResetMission() {
    UI_Des->hide();
    UI_ZoomDes->hide();
    UI_Result->hide();
}

// The models

void Models::wake() {
    // Both gaze targets go off as soon as one is chosen, so a second tour cannot start during the
    // first. tour() turns them on again once the view is back.
    GazeObject(Btn_Step1_Low, Callback<String>(this, [this](const String&) {
                   click();
                   screen().UI_Des->hide();
                   SetButtonStep1(false);
                   Play_Step1_Low();
               }));
    GazeObject(Btn_Step1_High, Callback<String>(this, [this](const String&) {
                   click();
                   screen().UI_Des->hide();
                   SetButtonStep1(false);
                   Play_Step1_High();
               }));
    const List<Ref<Node>> returns = {Btn_Return_A, Btn_Return_B, Btn_Return_C};
    for (int point = 1; point <= 3; ++point) {
        // `point` counts from 1 and the list from 0. It is captured by value, so each return
        // object keeps its own number.
        GazeObject(returns[point - 1], Callback<String>(this, [this, point](const String&) { returnFrom(point); }));
    }
    // Brings the scene to its starting state through the same path as a retry. It reaches both
    // canvases and the sound and timer singletons, so these must exist when the models wake.
    ResetMission();
}

void Models::ResetMission() {
    sound().StopSound();
    // Cancels delayed work such as the 4 seconds in playResult(), which would otherwise bring up a
    // return object in the new run.
    Timer::Instance()->Stop();
    Step2_Stage = 1;
    isComplete_Step1_Low = isComplete_Step1_High = false;
    // Left set, these flags would send the next run's final view straight to the summary.
    isResultA = isResultB = isResultC = false;
    Quiz_Indedx = 0;
    Obj_Step1_Air_Up->hide();
    Obj_Step1_Air_Down->hide();
    Obj_Giap_Step1->setLocalPosition(POS_STEP1_DEFAULT);
    Obj_Giap_Step2->setLocalPosition(POS_STEP2_DEFAULT);
    showStage(false, false, false, false);
    // showStage() turns the two labels on whatever its arguments are, so they have to be hidden
    // after that call, not before.
    Obj_Step2_Txt_Cold->hide();
    Obj_Step2_Txt_Hot->hide();
    world().ResetMission();
    screen().ResetMission();
}

void Models::SetButtonStep1(bool isOn) {
    Btn_Step1_Low->setActive(isOn);
    Btn_Step1_High->setActive(isOn);
}

void Models::SpawnStep1() {
    Obj_Giap_Step2->hide();
    Obj_Giap_Step1->show();
    // The choice of low or high appears only when the model has risen, so a tour does not start
    // while it is still moving.
    tween::moveLocal(Obj_Giap_Step1, POS_STEP1_UP, 1).onComplete({this, [this] {
                                                                      SetButtonStep1(true);
                                                                      sound().PlaySound("Sound_NA_Step1_Select");
                                                                      screen().SetDes(ContentsDes::Des_Start);
                                                                      screen().UI_Des->show();
                                                                  }});
}

void Models::Play_Step1_Low() { tour(true); }
void Models::Play_Step1_High() { tour(false); }

void Models::tour(bool isLow) {
    // A tour taken again keeps the way to step 2 until it is back at the overview, where the button comes on again:
    // chosen as the view flew past, it would start step 2 under a tour that then shows its button beside the stages'.
    world().Btn_Detail_Low->node().hide();
    // The cloud belongs to the low's rising air alone; the tour of the high shows only the sinking
    // air.
    if (isLow) Obj_Step1_Cloud->show();
    (isLow ? Obj_Step1_Air_Up : Obj_Step1_Air_Down)->show();
    // The close-ups lie twice as far from the way out as the overview: it grows for them, and back on the way home.
    tween::scale(world().Btn_Exit->node(), exitCloseUpScale, 1);
    // No rotation is given, so the rig keeps the overview's angle and just moves closer.
    fly(isLow ? lowCloseUp : highCloseUp, std::nullopt, 1,
        {this, [this, isLow] {
             screen().SetDes(isLow ? ContentsDes::Des_Step1_Low : ContentsDes::Des_Step1_High);
             screen().UI_Des->show();
             // The narration's end starts the way back, so the length of the stay follows the
             // sound and needs no time of its own.
             sound().PlaySound(isLow ? "Sound_NA_Step1_Low" : "Sound_NA_Step1_High",
                               {this, [this, isLow] {
                                    tween::scale(world().Btn_Exit->node(), 1, 1);
                                    // Flags and buttons change only on arrival: a tour counts as
                                    // done when the view is back at the overview, not when its
                                    // narration ends.
                                    fly(overviewPosition, overviewRotation, 1,
                                        {this, [this, isLow] {
                                             (isLow ? isComplete_Step1_Low : isComplete_Step1_High) = true;
                                             screen().UI_Des->hide();
                                             if (isLow) Obj_Step1_Cloud->hide();
                                             (isLow ? Obj_Step1_Air_Up : Obj_Step1_Air_Down)->hide();
                                             SetButtonStep1(true);
                                             Check_Step1_Complete();
                                         }});
                                }});
         }});
}

// Runs after both kinds of tour and tests both flags, so their order does not matter and a
// repeated tour does no harm.
void Models::Check_Step1_Complete() {
    if (isComplete_Step1_Low && isComplete_Step1_High) world().Btn_Detail_Low->node().show();
}

void Models::SpawnStep2() {
    Obj_Giap_Step1->hide();
    Obj_Giap_Step2->show();
    tween::moveLocal(Obj_Giap_Step2, POS_STEP2_UP, 1).onComplete({this, [] { world().UI_Step2_Start->show(); }});
}

// Sets the whole look of a stage in one place, so nothing is left over from the one before. Stage
// 1 passes (false, true, true, false), stages 3 and 4 only the clouds, the final view the clouds
// and the A, B, C marks. The arrow follows the clouds.
void Models::showStage(bool abc, bool airColdHot, bool airLow, bool clouds) {
    Obj_Step2_ABC->setActive(abc);
    Obj_Step2_Txt_Cold->show();
    Obj_Step2_Txt_Hot->show();
    Obj_Step2_Air_ColdHot->setActive(airColdHot);
    Obj_Step2_Air_Low->setActive(airLow);
    for (const Ref<Node>& cloud : {Obj_Step2_Cloud_Air, Obj_Step2_Cloud_Air_Low, Obj_Step2_Cloud_Air_High}) {
        cloud->setActive(clouds);
    }
    Obj_Step2_Air_Arrow->setActive(clouds);
}

void Models::Spawn_Step2_1() {
    Step2_Stage = 1;
    showStage(false, true, true, false);
    world().ShowStagePanel();
    sound().PlaySound("Sound_NA_Step2_1");
}

// Drops the cold and hot air and keeps the low's; the model does not move, so the panel can come
// at once.
void Models::Spawn_Step2_2() {
    Step2_Stage = 2;
    showStage(false, false, true, false);
    world().ShowStagePanel();
    sound().PlaySound("Sound_NA_Step2_2");
}

void Models::Spawn_Step2_3() {
    // Records the stage before the turn starts; NextStage() reads this number to find the one that
    // follows.
    Step2_Stage = 3;
    tween::moveLocal(Obj_Giap_Step2, raisedFront, 1);
    // Move and turn both last 1 second, so the turn's end serves for both. Objects, panel and
    // narration wait for it.
    tween::rotateLocal(Obj_Giap_Step2, Vec3(10.573f, -54.081f, -14.217f), 1).onComplete({this, [this] {
                                                                                             showStage(false, false,
                                                                                                       false, true);
                                                                                             world().ShowStagePanel();
                                                                                             sound().PlaySound(
                                                                                                 "Sound_NA_Step2_3");
                                                                                         }});
}

void Models::Spawn_Step2_4() {
    Step2_Stage = 4;
    // Stage 3 left the clouds and the arrow on. They stay hidden during the turn, and showStage()
    // brings them back at its end.
    for (const Ref<Node>& cloud : {Obj_Step2_Cloud_Air, Obj_Step2_Cloud_Air_Low, Obj_Step2_Cloud_Air_High}) {
        cloud->hide();
    }
    Obj_Step2_Air_Arrow->hide();
    tween::moveLocal(Obj_Giap_Step2, raisedFront, 1);
    tween::rotateLocal(Obj_Giap_Step2, Vec3(14.81f, 33.817f, 9.715f), 1).onComplete({this, [this] {
                                                                                         showStage(false, false, false,
                                                                                                   true);
                                                                                         world().ShowStagePanel();
                                                                                         sound().PlaySound(
                                                                                             "Sound_NA_Step2_4");
                                                                                     }});
}

// Reached from stage 4 and again after each quiz result. It therefore flies the rig back from a
// quiz point and puts the model in place anew, although neither is needed on the first visit.
void Models::Spawn_Step2_Final() {
    Step2_Stage = 5;
    fly(overviewPosition, overviewRotation, 1, {});
    logInfo("*** [ Spawn_Step2_Final ]");
    tween::moveLocal(Obj_Giap_Step2, raisedFront, 1);
    tween::rotateLocal(Obj_Giap_Step2, Vec3(16.415f, 22.221f, 6.583f), 1)
        .onComplete({this, [this] {
                         showStage(true, false, false, true);
                         // The flags mean answered, not answered rightly. With A and C done and B
                         // open, the final panel comes again; after the third result the summary
                         // takes its place.
                         if (isResultA && isResultB && isResultC) return Spawn_Result();
                         screen().SetDes(ContentsDes::Des_Final);
                         screen().UI_Des->show();
                         world().UI_Final->show();
                         world().UI_Retry->show();
                         sound().PlaySound("Sound_NA_Final");
                     }});
}

// Stage 5, the final view, has no successor and falls to the default.
void Models::NextStage() {
    switch (Step2_Stage) {
        case 1: return Spawn_Step2_2();
        case 2: return Spawn_Step2_3();
        case 3: return Spawn_Step2_4();
        case 4: return Spawn_Step2_Final();
        default: return;
    }
}

void Models::openQuiz(int point) {
    // The point number becomes its letter: 'A' + 1 - 1 is A, 'A' + 3 - 1 is C.
    logInfo("*** [ Spawn_Step2_Quiz" + String(1, char('A' + point - 1)) + " ]");
    Quiz_Indedx = point;
    world().Txt_Quiz_Title->setText(point == 1   ? ContentsDes::Des_QuizA
                                    : point == 2 ? ContentsDes::Des_QuizB
                                                 : ContentsDes::Des_QuizC);
    world().UI_Quiz->show();
    const char* narration = point == 1 ? "Sound_NA_QuizA" : point == 2 ? "Sound_NA_QuizB" : "Sound_NA_QuizC";
    // The hint at the Next button appears only when the question has been read out; handIn() hides
    // it again.
    sound().PlaySound(narration, {this, [] { world().Img_Next_Anim->show(); }});
}

// Counts how many of the point's right answers are chosen. For A, with rights 3, 4 and 6, choosing
// 3, 4 and 5 gives a count of 2, and the result is false.
bool Models::CheckSuccess(const List<int>& rights) {
    int count = 0;
    for (int position = 0; position < rights.size(); ++position) {
        const bool isSelected = world().IsBtn_Quiz[rights[position]];
        logInfo("CheckSuccess : " + std::to_string(position) + ", " + std::to_string(rights[position]) + ", " +
                (isSelected ? "True" : "False"));
        count += isSelected ? 1 : 0;
    }
    return count == 3;
}

void Models::playResult(int point) {
    const Point& row = pointOf(point);
    // An answer can be handed in while the question is still being read, so its narration is cut
    // here.
    sound().StopSound();
    (point == 1 ? isResultA : point == 2 ? isResultB : isResultC) = true;
    // Set at once, without a tween: the final view left the model moved and turned, while the
    // flight to the point expects it raised and unturned.
    Obj_Giap_Step2->setLocalPosition(POS_STEP2_UP);
    Obj_Giap_Step2->setLocalEuler(ROT_STEP2_DEFAULT);
    logInfo("*** [ Play_Result" + String(1, char('A' + point - 1)) + " ]");
    // Also limited by the number of text fields, so a panel with fewer than three shows the first
    // words and leaves out the rest.
    for (int index = 0; index < 3 && index < screen().Txt_Dab.size(); ++index) {
        screen().Txt_Dab[index]->setText(row.words[index]);
    }
    Obj_Step2_ABC->hide();
    // The answer is judged after the 5 seconds of flight, so the choices in IsBtn_Quiz must stay
    // untouched until then. returnFrom() clears them later.
    fly(row.camera, std::nullopt, 5, {this, [this, point] {
                                          const Point& at = pointOf(point);
                                          const bool isRight = CheckSuccess(at.rights);
                                          sound().PlayEffect(isRight ? "Sound_EF_O" : "Sound_EF_X");
                                          (isRight ? screen().Img_O : screen().Img_X)->show();
                                          screen().UI_ZoomDes->show();
                                          // The mark stays for 4 seconds before the way back and
                                          // the explanation come. The result panel and its gauge,
                                          // set further down, do not wait for this: they appear on
                                          // arrival.
                                          Timer::Instance()->StartTimer(
                                              4, {this, [this, point] {
                                                      screen().Img_O->hide();
                                                      screen().Img_X->hide();
                                                      const List<Ref<Node>> returns = {Btn_Return_A, Btn_Return_B,
                                                                                       Btn_Return_C};
                                                      returns[point - 1]->show();
                                                      sound().PlaySound(pointOf(point).narration, 3, {});
                                                  }});
                                          screen().UI_Result->show();
                                          screen().SetOndo(at.gauge);
                                      }});
}

void Models::returnFrom(int point) {
    const List<Ref<Node>> returns = {Btn_Return_A, Btn_Return_B, Btn_Return_C};
    returns[point - 1]->hide();
    click();
    // Done only now that the answer has been judged; the three quizzes share one set of buttons,
    // so the next would otherwise open with these choices.
    world().ResetQuizButton();
    screen().UI_Result->hide();
    screen().UI_ZoomDes->hide();
    // Goes back through the final view, which decides between another quiz and the summary.
    Spawn_Step2_Final();
}

void Models::Spawn_Result() {
    logInfo("*** [ Spawn_Result ]");
    world().UI_Result->show();
    sound().PlaySound("Sound_NA_Result");
}

// The season quiz

namespace {

// The order is the key: the place of an answer is both the question's number and the name of the
// button that is right for it, 0 to 3.
const List<String> seasonAnswers = {
    "우리나라의 봄가을철에는\n온난 건조한 양쯔강 기단의 영향을 받습니다.",
    "우리나라의 초여름에는\n한랭 다습한 오호츠크해 기단의 영향을 받습니다.",
    "우리나라의 여름철에는\n고온 다습한 북태평양 기단의 영향을 받습니다.",
    "우리나라의 겨울철에는\n한랭 건조한 시베리아 기단의 영향을 받습니다.",
};

}  // namespace

void Quiz::wake() {
    for (int index = 0; index < 4; ++index) {
        const Ref<Node> child = node().find(std::to_string(index));
        // A missing child is skipped, but a child without a button still enters the list as an
        // empty reference, which is why later loops test the entries.
        if (!child) continue;
        const Ref<Button> button = child->get<Button>();
        buttons.add(button);
        if (button) button->onClick.add({this, [this, index] { Answer(index); }});
    }
    // Gives an empty reference when the popup or the path is missing; Answer() tests title and
    // description before it uses them.
    const auto text = [this](StringView path) {
        const Ref<Node> found = popup ? popup->find(path) : Ref<Node>();
        return found ? found->get<Text>() : Ref<Text>();
    };
    title = text("Result/Title");
    description = text("Result/Description");
}

void Quiz::Reset() {
    if (popup) popup->hide();
    current = 0;
    List<std::pair<float, int>> order;
    // Shuffles by sorting on random keys. For questions 0, 1, 2, 3 with keys 0.7, 0.2, 0.9, 0.4
    // the new order is 1, 3, 0, 2. The pairs hold copies, so QuizIndex can be overwritten
    // afterwards.
    for (const int index : QuizIndex) order.add({Random::value(), index});
    order.sort();
    for (int index = 0; index < QuizIndex.size(); ++index) QuizIndex[index] = order[index].second;
    for (const Ref<Button>& button : buttons) {
        if (const Ref<Node> toggle = button ? button->node().find("Toggle") : Ref<Node>()) toggle->hide();
    }
}

void Quiz::Answer(int index) {
    // After the last question a press does nothing; the index below would otherwise run past the
    // list.
    if (current >= QuizIndex.size()) return;
    const int question = QuizIndex[current];
    // A button is right when its number equals the question's: with QuizIndex 2, 0, 3, 1 and
    // current 0, button 2 is right.
    const bool isRight = index == question;
    if (title) title->setText(isRight ? "정답" : "다시 한 번");
    if (description)
        description->setText(isRight ? seasonAnswers[question] : "기단의 움직임을 다시 한 번 확인해 보세요");
    if (popup) popup->show();
    // The popup stays for 3 seconds. A wrong answer leaves `current` as it is, so the same
    // question can be tried again.
    after(3, {this, [this, isRight] {
                  if (popup) popup->hide();
                  if (!isRight) return;
                  // Counts up before it compares: with four questions, the fourth right answer
                  // makes it 4 and hides the whole quiz.
                  if (++current >= QuizIndex.size()) node().hide();
              }});
}

}  // namespace vq::app::m231001073
