/*
 * Runs a three-lane running lesson about keeping body temperature steady, from a title screen
 * through image recognition and a tutorial to the run itself. The states switch canvas panels, and
 * the mission state hands control to GameManager, which builds the track and passes hot and cold
 * zones to the temperature model. A temperature outside its range pauses the run for a bubble
 * puzzle; a failed puzzle or an expired timer opens a quiz that can resume it. Events are logged
 * with the runner's position and drawn as a graph at the finish. The wake methods fill references
 * that later steps dereference, so they must run first.
 */
#include "lessons/m23/m231001080/lesson.h"

#include <algorithm>
#include <cmath>

#include "engine/core/date_time.h"

namespace vq::app::m231001080 {

namespace {

using Bind = grade3_kit::ButtonClickSoundExtension;
using Sound = grade3_kit::SoundManager;
using Zone = GameManager::IN_ZONE;
constexpr int Narration = static_cast<int>(Sound::SoundType::Narration);
constexpr int BothChannels = 3;

Ref<UI_Canvas> canvas() { return UI_Canvas::Instance(); }
Ref<GameManager> game() { return GameManager::Instance(); }
void changeState(ContentStates state) { Logic::Instance()->StateMachine()->ChangeState(state); }

/// The first button below `panel`, which may still be hidden.
Ref<Button> firstButton(const Ref<Node>& panel) {
    return panel ? panel->getInChildren<Button>(Inactive::Include) : Ref<Button>();
}

// Tries `path` directly below `parent` first and only then searches all descendants, so an exact
// position wins over a deeper node with the same name. An empty parent yields an empty result,
// which lets calls be nested.
Ref<Node> part(const Ref<Node>& parent, StringView path) {
    if (!parent) return {};
    if (const Ref<Node> found = parent->find(path)) return found;
    return parent->findDescendant(path);
}

// Empty nodes are skipped, so panels that a scene leaves out need no check at the call site.
void setShown(const Ref<Node>& node, bool shown) {
    if (node) node->setActive(shown);
}

void showChild(StringView name, bool shown) { setShown(canvas()->child(name), shown); }

String colored(const String& code, const String& text) { return "<color=#" + code + ">" + text + "</color>"; }

}  // namespace

// The logic object and the marker

void Logic::wake() {
    if (const Ref<Node> root = grade3_kit::FindHelper::FindFirstObjectByPath("UI_Canvas")) root->getOrAdd<UI_Canvas>();
}

// Ends the recognition phase: tracking is switched off, the main camera is attached to the runner,
// the run scene is shown and the tutorial state begins.
bool ImageTrackHandler::OnTracked(Ref<PictureTargetController> controller) {
    const auto logic = Logic::Instance();
    if (logic->imageTracker) logic->imageTracker->setEnabled(false);
    stopTrackerOf(controller);
    const auto ui = canvas();
    ui->Btn_ScreenCapture->show();
    ui->Btn_Close->show();
    const auto manager = game();
    if (const Ref<Camera> camera = Camera::main()) {
        // The parent has to change before the local position and angles are set, because those are
        // relative to the parent. From here on the camera moves along with the runner.
        camera->node().setParent(manager->player->node().find("CameraPosition"));
        camera->fieldOfView = 80;
        camera->node().setLocalPosition(Vec3(0, 0.2931506f, 0.6663806f));
        camera->node().setLocalEuler(Vec3(0, 0, 0));
    }
    ui->UI_NotificationPanel->hide();
    manager->bgGroup->hide();
    manager->bgTutorialGroup->show();
    manager->player->node().show();
    showChild("UI_Progress", true);
    showChild("UI_Info", true);
    changeState(ContentStates::TUTORIAL);
    return false;
}

// The canvas

void UI_Canvas::wake() {
    UI_Title = child("UI_Title");
    UI_NotificationPanel = child("UI_NotificationPanel");
    Ref<Node>* numbered[] = {&UI_NotificationPanel1, &UI_NotificationPanel2, &UI_NotificationPanel3,
                             &UI_NotificationPanel4, &UI_NotificationPanel5, &UI_NotificationPanel6,
                             &UI_NotificationPanel7, &UI_NotificationPanel8, &UI_NotificationPanel9};
    // The zero is a fixed part of the name, so i = 0 gives "UI_NotificationPanel 01" and i = 8
    // gives "UI_NotificationPanel 09". The pattern holds for single digits only.
    for (int i = 0; i < 9; ++i) *numbered[i] = child(formatText("UI_NotificationPanel 0{0}", i + 1));
    Btn_ScreenCapture = child("Btn_ScreenCapture");
    Btn_Close = child("Btn_Close");
    if (!Btn_Close) return;
    Bind::AddListenerAndClickSound(Btn_Close->get<Button>()->onClick,
                                   {this, [this] {
                                        const Ref<Node> exit = child("UI_ExitPanel");
                                        exit->show();
                                        const Ref<Button> yes = part(part(exit, "Img_BG"), "Btn_Yes")->get<Button>();
                                        const Ref<Button> no = part(part(exit, "Img_BG"), "Btn_No")->get<Button>();
                                        // The dialog's buttons are wired again each time it opens.
                                        // Without clearing them first, handlers would pile up and
                                        // the second opening would react twice to one click.
                                        yes->onClick.clear();
                                        no->onClick.clear();
                                        Bind::AddListenerAndClickSound(yes->onClick, {this, [] { Quit(); }});
                                        Bind::AddListenerAndClickSound(no->onClick, {this, [exit] { exit->hide(); }});
                                    }});
}

// Searches direct children only and returns the first match, or an empty reference when no child
// has that name.
Ref<Node> UI_Canvas::child(StringView name) const {
    for (const Ref<Node>& each : node().children()) {
        if (each->name() == name) return each;
    }
    return {};
}

// Hides every direct child, including the capture and close buttons, so a state that calls this
// has to show those two again afterwards.
void UI_Canvas::HideAll() {
    for (const Ref<Node>& each : node().children()) each->hide();
}

void UI_Canvas::Quit() { state_lesson::ExitController::Instance()->ApplicationExit(); }

// The states

using State = state_machine::Kelt::Quorra::StateBase<ContentStates>;

// Title screen. It waits for the start button and also wires the button on panel 6, which goes
// straight to the mission.
class INTRO : public State {
public:
    Ref<Button> startButton;

private:
    void Enter() override {
        const auto ui = canvas();
        ui->UI_Title->show();
        startButton = part(ui->UI_Title, "Btn_Start")->get<Button>();
        Bind::AddListenerAndClickSound(startButton->onClick,
                                       {&ui->node(), [] { changeState(ContentStates::RECOGNITION); }});
        // Hides the direct children of the models node, not the node itself, so later steps can
        // show the runner and one background separately.
        for (const Ref<Node>& model : game()->models->children()) model->hide();
        if (const Ref<Button> skip = firstButton(ui->UI_NotificationPanel6)) {
            Bind::AddListenerAndClickSound(skip->onClick, {&ui->node(), [] {
                                                               canvas()->UI_NotificationPanel6->hide();
                                                               changeState(ContentStates::MISSION_01);
                                                           }});
        }
    }
    void Exit() override {
        // Enter adds a start handler on each visit, so it is removed here; otherwise a return to
        // the title would change state twice per click.
        startButton->onClick.clear();
        canvas()->UI_Title->hide();
    }
};

// Waits for the picture target. The handler's isTracking flag is true only between this state's
// Enter and Exit, and leaving also silences the sound started on entry.
class RECOGNITION : public State {
    void Enter() override {
        const auto ui = canvas();
        ui->HideAll();
        ui->Btn_ScreenCapture->show();
        ui->Btn_Close->show();
        ui->UI_NotificationPanel->show();
        Sound::Play("Sound_01");
        Logic::Instance()->ImageTrackHandler->isTracking = true;
    }
    void Exit() override {
        Logic::Instance()->ImageTrackHandler->isTracking = false;
        Sound::Stop(BothChannels);
        canvas()->UI_NotificationPanel->hide();
    }
    void Update() override {}
};

// Plays two narrated pictures in sequence and then moves to the mission without needing input.
class TUTORIAL : public State {
    void Enter() override {
        const auto ui = canvas();
        ui->HideAll();
        ui->Btn_ScreenCapture->show();
        ui->Btn_Close->show();
        ui->UI_NotificationPanel->hide();
        ui->UI_Tutorial->show();
        Sound::Play("Sound_NA_Tuto_1");
        steps = grade3_kit::TimerStream::Create(ui);
        // The delays are computed from the clip lengths plus a margin of 1 or 2, so replacing a
        // recording shifts the steps without an edit here. The state change stops all sound, which
        // is why the second delay has to cover the second clip.
        steps
            ->Add(Sound::Length("Sound_NA_Tuto_1") + 1, {&ui->node(),
                                                         [](int) {
                                                             canvas()->Img_Tutorial_1->hide();
                                                             canvas()->Img_Tutorial_2->show();
                                                             Sound::Play("Sound_NA_Tuto_2");
                                                         }})
            .Add(Sound::Length("Sound_NA_Tuto_2") + 2, {&ui->node(), [](int) {
                                                            Time::setScale(1);
                                                            changeState(ContentStates::MISSION_01);
                                                        }});
        steps->Start();
    }
    void Exit() override {
        // The time scale is global and outlives the state, so it is put back to normal on the way
        // out.
        Time::setScale(1);
        const auto ui = canvas();
        for (const Ref<Node>& each :
             {ui->UI_Tutorial, ui->child("UI_Info"), ui->UI_NotificationPanel, ui->UI_NotificationPanel2,
              ui->UI_NotificationPanel3, ui->UI_NotificationPanel4, ui->UI_NotificationPanel5,
              ui->UI_NotificationPanel6, ui->UI_NotificationPanel8}) {
            setShown(each, false);
        }
    }

    // Held as a member so the stream remains referenced after Enter returns.
    Shared<grade3_kit::TimerStream> steps;
};

// Switches the scene from the tutorial background to the real track and hands over to
// GameManager::Reset, which prepares the run and waits for the player to start it.
class MISSION_01 : public State {
    void Enter() override {
        const auto ui = canvas();
        ui->UI_NotificationPanel->hide();
        Sound::Stop(BothChannels);
        for (const Ref<Node>& each : ui->node().children()) {
            // Matches by part of the name, so all numbered notification panels are covered without
            // listing them.
            if (each->name().find("Notifi") != String::npos) each->hide();
        }
        const auto manager = game();
        manager->bgTutorialGroup->hide();
        manager->bgGroup->show();
        // GameManager::update tests for the finish only while this is false.
        manager->isTutorial = false;
        showChild("UI_Progress", true);
        showChild("UI_Timer", true);
        manager->uI_Thermometer->node().show();
        showChild("UI_Log", true);
        showChild("UI_Info", false);
        Time::setScale(1);
        // Must come after the loop that hides the notification panels, because Reset shows panel
        // 7, whose button starts the run.
        manager->Reset();
    }
};

VQ_STATES(INTRO, RECOGNITION, TUTORIAL, MISSION_01)

// The progress bar

void UI_Progress::wake() {
    if (!slider) slider = node().getInChildren<Slider>(Inactive::Include);
}

void UI_Progress::SetValue(float value) {
    // The slider runs opposite to the progress: 0 sets it to 1, 0.25 sets it to 0.75 and 1 sets it
    // to 0.
    if (slider) slider->setValueSilently(1 - value);
}

// The runner

void Player::wake() {
    speed = NORMAL_SPEED;
    for (const Ref<Node>& each : node().descendants()) {
        if (each->tag() == "Player") PlayerObject = each;
    }
    animator = node().get<Animator>();
    Reset();
}

void Player::Trigger(const String& name) {
    if (animator) animator->setTrigger(name);
}

// Moves the runner while active and sends an animator trigger only when the active flag changes,
// not on each frame.
void Player::update() {
    if (isActive) Run();
    if (!wasActive || *wasActive != isActive) {
        if (isActive) {
            Trigger("Start");
        } else if (skippedFirstStop) {
            Trigger("Stop");
        } else {
            // The first inactive state is the runner waiting before any run, so it is noted but
            // not animated. Later changes to inactive send "Stop".
            skippedFirstStop = true;
        }
        wasActive = isActive;
    }
}

// Advances the whole node along z and eases the visible child toward the lane position in moveTo.
void Player::Run() {
    const float dt = Time::delta();
    node().translate(Vec3(0, 0, speed * dt));
    if (!PlayerObject) return;
    Vec3 local = PlayerObject->localPosition();
    // Covers a fraction of the remaining distance per frame: with dt * lineChangeSpeed = 0.25 and
    // 4 units to go, it moves 1 unit. The cap at 1 keeps a long frame from overshooting the lane.
    local.x += (moveTo - local.x) * std::min(dt * lineChangeSpeed, 1.0f);
    PlayerObject->setLocalPosition(local);
}

// Lanes are numbered 0 to 2 with 1 in the middle, and moveTo is kept at (lineNow - 1) *
// LINE_SPACE. Both values change together here and in the other move methods; at lane 0, or while
// movement is locked, nothing happens and no step is heard.
void Player::MoveLeft() {
    if (lineNow < 1 || !canMove) return;
    --lineNow;
    moveTo -= LINE_SPACE;
    Sound::Play("Sound_91_Step");
}

void Player::MoveRight() {
    if (lineNow > 1 || !canMove) return;
    ++lineNow;
    moveTo += LINE_SPACE;
    Sound::Play("Sound_91_Step");
}

void Player::MoveLineTo(int line) {
    if (line > 2 || !canMove) return;
    lineNow = line;
    moveTo = (line - 1) * LINE_SPACE;
    Sound::Play("Sound_91_Step");
}

void Player::SetTint(Color color) {
    const Ref<Node> body = PlayerObject ? PlayerObject->find("CubeMan") : Ref<Node>();
    if (!body) return;
    for (const Ref<Renderer>& renderer : body->getAllInChildren<Renderer>(Inactive::Include)) {
        if (const Shared<Material> material = renderer->material()) material->setColor(color);
    }
}

// Undoes everything RunSlow sets: speed, animation, lane lock and tint.
void Player::RunNormal() {
    speed = NORMAL_SPEED;
    Trigger("Run_Idle");
    canMove = true;
    SetTint(Color(1, 1, 1, 1));
}

void Player::RunHot() { RunSlow(Color(1, 0.5f, 0.5f, 1)); }
void Player::RunCold() { RunSlow(Color(0.5f, 0.5f, 1, 1)); }

void Player::RunSlow(Color tint) {
    speed = SLOW_SPEED;
    Trigger("Hot_Run");
    // Locks the lane while the runner is slowed, so the player cannot steer out of a zone.
    // RunNormal releases the lock.
    canMove = false;
    Sound::Play("Sound_93_Slow");
    SetTint(tint);
}

void Player::Stop() {
    isActive = false;
    // Plays the stop animation directly instead of waiting for the trigger that update sends on
    // its next pass.
    if (animator) animator->play("Run_Stop");
}

// Returns the runner to the middle lane at the origin, inactive and ready for a new run. Also
// called from wake, so it has to cope with a missing PlayerObject or animator.
void Player::Reset() {
    RunNormal();
    lineNow = 1;
    node().setPosition(Vec3(0, 0, 0));
    // Sets the world position after the parent has moved, so the visible child sits at the origin
    // too, whatever lane it was in.
    if (PlayerObject) PlayerObject->setPosition(Vec3(0, 0, 0));
    isActive = false;
    SetTint(Color(1, 1, 1, 1));
    canMove = true;
    moveTo = 0;
    if (animator) {
        // Runs last because RunNormal above has just set "Run_Idle". Clearing the triggers keeps
        // that one, and those left from the previous run, from firing when the next run starts.
        for (const char* name : {"Start", "Run_Fast", "Hot_Run", "Run_Idle", "Stop"}) animator->resetTrigger(name);
    }
}

void PlayerTriggerRelay::onTriggerEnter(Ref<Collider> other) { game()->OnEnter(&other->node()); }
void PlayerTriggerRelay::onTriggerExit(Ref<Collider> other) { game()->OnExit(&other->node()); }

// The track

void RandomTrack::start() {
    // GameManager recognises zones by these exact names when the runner enters or leaves them.
    if (hotZone) hotZone->setName("HotZone");
    if (coldZone) coldZone->setName("ColdZone");
}

// Clones one random piece from the list and places it `z` units along the negative z axis. An
// empty list places nothing, so a kind of piece can be left out.
void RandomTrack::Place(const List<Ref<Node>>& pieces, float z) {
    if (pieces.empty()) return;
    const Ref<Node> copy = pieces[Random::range(0, static_cast<int>(pieces.size()))]->clone(&node());
    copy->translate(Vec3(0, 0, -z));
    copy->show();
}

// Builds a new track: a start piece, then per level a zone piece and an in-between piece 20 units
// apart, then an end piece. Returns the distance of the end piece, which is 40 + 40 * levelLength;
// three levels give 160.
float RandomTrack::GenerateTracks() {
    // Old pieces go immediately rather than at some later point, so the new track does not share
    // the node with the previous one.
    for (const Ref<Node>& each : node().children()) each->destroyNow();
    Place(startTracks, 0);
    float cursor = 40;
    for (int i = 0; i < levelLength; ++i) {
        // The first level is always hot and the second always cold, so a run with two or more
        // levels contains both. From the third on, a random draw decides.
        const bool hot = i == 0 || (i != 1 && Random::range(0, 2) == 1);
        Place(hot ? hotTracks : coldTracks, cursor);
        if (const Ref<Node> zone = hot ? hotZone : coldZone) {
            for (const float lane : {-Player::LINE_SPACE, 0.0f, Player::LINE_SPACE}) {
                const Ref<Node> copy = zone->clone(&node());
                // Copies get the template's exact name because OnEnter and OnExit compare names.
                // There is one copy per lane, so no lane avoids the zone.
                copy->setName(zone->name());
                // Zones sit 7 units behind the start of their piece: with three levels at 40, 80
                // and 120, they are at 47, 87 and 127.
                copy->translate(Vec3(lane, 0, -(cursor + 7)));
                copy->show();
            }
        }
        cursor += 20;
        Place(inbetweenTracks, cursor);
        cursor += 20;
    }
    Place(EndTrack, cursor);
    return cursor;
}

void CurvedWorld::onEnable() {
    // The mask keeps the low 31 bits, so the result fits a non-negative int. std::hash may differ
    // between library implementations, so the number should not be stored or shared.
    CurvatureID = static_cast<int>(std::hash<std::string_view>{}("_Curvature") & 0x7fffffff);
}
// Publishes the curvature on each update, so a change to the field during play reaches the shaders
// on the next one.
void CurvedWorld::update() { Shader::setGlobal("_Curvature", Vec4(Curvature.x, Curvature.y, Curvature.z, 0)); }

// The run

void GameManager::wake() {
    const auto ui = uI_Canvas ? uI_Canvas : canvas();
    if (const Ref<Node> node = ui->child("UI_Timer")) timer = node->get<UI_Timer>();
    if (const Ref<Node> node = ui->child("UI_Progress")) progressBar = node->get<UI_Progress>();
    if (const Ref<Node> node = ui->child("UI_QuizPanel")) quizPanel = node->get<UI_QuizPanel>();
    randomTrack = findComponent<RandomTrack>();
    models = grade3_kit::FindHelper::FirstObjectByName("Models");
    player = models->find("CH_position")->get<Player>();
    bgGroup = models->find("BG");
    bgTutorialGroup = models->find("BG_Tutorial");
    zoneGroup = grade3_kit::FindHelper::FirstObjectByName("Zone");
}

// Connects the two ways in and out of a failure: the timer's expiry leads to GameOver, and a won
// quiz leads to Recover. Also wires panel 7 to start a prepared run and panel 8 to prepare another
// one.
void GameManager::start() {
    timer->TimeOut = {this, [this] { GameOver(static_cast<int>(UI_QuizPanel::FailReason::TIMEOVER)); }};
    quizPanel->QuizResult = {this, [this](UI_QuizPanel::FailReason reason) { Recover(static_cast<int>(reason)); }};
    const auto ui = canvas();
    if (const Ref<Button> go = firstButton(ui->UI_NotificationPanel7)) {
        Bind::AddListenerAndClickSound(go->onClick, {this, [this] {
                                                         canvas()->UI_NotificationPanel7->hide();
                                                         Sound::Stop(Narration);
                                                         GamePlay();
                                                     }});
    }
    if (const Ref<Button> again = firstButton(ui->UI_NotificationPanel8)) {
        Bind::AddListenerAndClickSound(again->onClick, {this, [this] {
                                                            canvas()->UI_NotificationPanel8->hide();
                                                            Sound::Stop(Narration);
                                                            Reset();
                                                        }});
    }
}

// Turns a press and release into a lane change. A release without a remembered press is ignored.
void GameManager::Swipe() {
    if (Input::mouseDown()) pressedAt = Input::mousePosition();
    if (!Input::mouseUp() || !pressedAt) return;
    const Vec2 moved = Input::mousePosition() - *pressedAt;
    pressedAt.reset();
    // A swipe needs at least 60 units sideways and no more vertical than sideways travel. A move
    // of (-80, 30) goes left, while (50, 0) is too short and (80, 100) counts as vertical.
    if (std::abs(moved.x) < 60 || std::abs(moved.x) < std::abs(moved.y)) return;
    moved.x < 0 ? player->MoveLeft() : player->MoveRight();
}

void GameManager::update() {
    const float z = player->Position();
    // The progress bar is touched only when the position has changed; an empty lastZ forces the
    // first update.
    if (!lastZ || *lastZ != z) {
        lastZ = z;
        UpdateProgressBar(PlayerPosToPercent(z));
    }
    // The comparison is strict, and MissionSuccess puts the runner exactly at trackLength, so the
    // finish is handled once rather than on every later frame.
    if (!isTutorial && z > trackLength) MissionSuccess();
    // Steering and starting are blocked during a pause; the screenshot key below still works.
    if (!isPaused) {
        if (Input::keyDown(Key::A)) player->MoveLeft();
        if (Input::keyDown(Key::D)) player->MoveRight();
        if (Input::keyDown(Key::E)) GamePlay();
        Swipe();
    }
    if (Input::keyDown(Key::Backspace)) {
        // Ticks of 100 ns since the year 1.
        const double ticks = (DateTime::now().unixSeconds() + 62135596800.0) * 1e7;
        const String path =
            Storage::path("MediaData/m231001080/SomeLevel" + formatText("{0}", static_cast<int64_t>(ticks)));
        // The picture is taken now, when the lambda is created, so it shows this moment; only the
        // PNG encoding is left to the callback.
        Files::writeLater(path, [picture = Display::screenshot()] { return picture.encodePng(); });
    }
}

// Called by the relay on the runner for every collider it meets. Only the two zone names have an
// effect; other objects are just remembered and logged.
void GameManager::OnEnter(const Ref<Node>& other) {
    lastZone = other;
    logInfo("*** [ Observer ] Enter Collision : " + other->name());
    if (other->name() == "HotZone") {
        logInfo("*** [ Observer ] Enter Hot Zone ");
        RunHot();
    } else if (other->name() == "ColdZone") {
        logInfo("*** [ Observer ] Enter Cold Zone ");
        RunCold();
    }
}

void GameManager::OnExit(const Ref<Node>& other) {
    lastZone = other;
    logInfo("*** [ Observer ] Exit Collision : " + other->name());
    if (other->name() == "HotZone") {
        logInfo("*** [ Observer ] Exit Hot Zone ");
        RunNormal();
    } else if (other->name() == "ColdZone") {
        logInfo("*** [ Observer ] Exit Cold Zone ");
        RunNormal();
    }
}

// Prepares a new run without starting it: clock, runner, temperature, log and track go back to
// their initial state, and panel 7 then waits for the start button. Used on entering the mission,
// after a finished run and when the quiz panel restarts.
void GameManager::Reset() {
    const auto ui = canvas();
    ui->UI_Thyroid_Effect->setLocalScale(Vec3(1, 1, 1));
    ui->UI_Thyroid->hide();
    uI_Thermometer->tempCalculator.Reset();
    Time::setScale(1);
    isPaused = false;
    RemoveTutorialObjects();
    player->SetActive(false);
    player->Reset();
    timer->Reset();
    progressBar->SetValue(0);
    inZone = Zone::NONE;
    lastZone = {};
    if (!zoneGroup && bgGroup) zoneGroup = bgGroup->find("Zone");
    if (zoneGroup) {
        for (const Ref<Node>& each : zoneGroup->children()) each->show();
    }
    uI_Thermometer->SetTemp(36.5f);
    randomTrack->levelLength = numberOfZones;
    // The finish lies 7 units before the end piece. With three zones GenerateTracks returns 160,
    // so the run ends past 153.
    trackLength = randomTrack->GenerateTracks() - 7;
    UI_Log::Instance()->Reset();
    ui->UI_NotificationPanel7->show();
    Sound::Play("Sound_NA_Start");
    UI_Graph::Instance()->node().hide();
}

// Starts the runner, the timer and the temperature model together. The model begins in the RUN
// zone, where its target is RUN_BODYTEMP.
void GameManager::GamePlay() {
    player->SetActive(true);
    timer->isActive = true;
    uI_Thermometer->tempCalculator.SetActive(true);
    uI_Thermometer->tempCalculator.SetZone(Zone::RUN);
    canvas()->UI_Thyroid->show();
}

// Runner, timer, temperature model and input have to pause and resume together, so callers use
// this instead of setting the flags one by one.
void GameManager::Pause(bool isPause) {
    player->Pause(isPause);
    timer->isPause = isPause;
    uI_Thermometer->tempCalculator.SetActive(!isPause);
    isPaused = isPause;
}

void GameManager::RunNormal() {
    logInfo("RunNormal");
    inZone = Zone::RUN;
    // Clears the reference that OnExit has just stored, so no zone is remembered once the runner
    // is back on normal ground.
    lastZone = {};
    player->RunNormal();
    timer->isPause = false;
    uI_Thermometer->tempCalculator.SetZone(Zone::RUN);
    uI_Thermometer->tempCalculator.IsRegulationOn = false;
    canvas()->UI_Run_Hot->hide();
    canvas()->UI_Run_Ice->hide();
    canvas()->UI_Thyroid_Effect->setLocalScale(Vec3(1, 1, 1));
}

void GameManager::RunHot() { RunInZone(Zone::HOT); }
void GameManager::RunCold() { RunInZone(Zone::COLD); }

// Shared by hot and cold zones: slows the runner, tells the temperature model and shows the
// matching screen effect. The log entry added here later becomes a zone icon on the graph.
void GameManager::RunInZone(Zone zone) {
    const bool hot = zone == Zone::HOT;
    logInfo(hot ? "RunHot" : "RunCold");
    inZone = zone;
    hot ? player->RunHot() : player->RunCold();
    timer->isPause = false;
    UI_Log::Instance()->Add(hot ? "기온 <color=#ff4a66>상승</color>" : "기온 <color=#005DFF>하강</color>");
    uI_Thermometer->tempCalculator.SetZone(zone);
    (hot ? canvas()->UI_Run_Hot : canvas()->UI_Run_Ice)->show();
    // The thyroid effect shrinks to half size in heat and grows to one and a half in cold;
    // RunNormal puts it back to 1.
    const float scale = hot ? 0.5f : 1.5f;
    canvas()->UI_Thyroid_Effect->setLocalScale(Vec3(scale, scale, 1));
}

// Common end for an expired timer and a failed bubble puzzle. The run stays paused, not reset, so
// that Recover can continue it from the same place.
void GameManager::GameOver(int reason) {
    uI_Thermometer->tempCalculator.SetZone(Zone::NONE);
    canvas()->UI_Thyroid->hide();
    Pause(true);
    quizPanel->Show(static_cast<UI_QuizPanel::FailReason>(reason));
}

// Repairs what caused the failure and resumes: overheating restores 36.5 degrees and normal
// running, while a timeout adds 10 to the timer.
void GameManager::Recover(int reason) {
    const auto why = static_cast<UI_QuizPanel::FailReason>(reason);
    logInfo(String("Recover : ") + (why == UI_QuizPanel::FailReason::OVERHEAT   ? "OVERHEAT"
                                    : why == UI_QuizPanel::FailReason::TIMEOVER ? "TIMEOVER"
                                                                                : std::to_string(reason)));
    if (why == UI_QuizPanel::FailReason::OVERHEAT) {
        uI_Thermometer->tempCalculator.BodyTemp = 36.5f;
        uI_Thermometer->tempCalculator.Reset();
        uI_Thermometer->SetTemp(36.5f);
        RunNormal();
    } else if (why == UI_QuizPanel::FailReason::TIMEOVER) {
        timer->AddTime(10);
    }
    quizPanel->node().hide();
    // Has to follow the temperature reset above, which switches the model off; ending the pause
    // switches it on again.
    Pause(false);
    UI_Log::Instance()->Add("보너스퀴즈로 회복");
}

void GameManager::MissionSuccess() {
    logInfo(formatText("{0}", player->Position()));
    player->Stop();
    timer->isActive = false;
    const Vec3 at = player->node().position();
    player->node().setPosition(Vec3(at.x, 0, trackLength));
    // Storing the corrected position keeps update from treating the jump back to the finish as new
    // movement.
    lastZ = trackLength;
    uI_Thermometer->tempCalculator.SetZone(Zone::NONE);
    canvas()->UI_Thyroid->hide();
    UI_Graph::Instance()->node().show();
    UI_Graph::Instance()->DrawGraph(UI_Log::Instance()->logs);
}

void GameManager::GameEnd() {
    uI_Thermometer->tempCalculator.SetZone(Zone::NONE);
    canvas()->UI_Thyroid->hide();
    canvas()->UI_NotificationPanel8->show();
    Sound::Play("Sound_08");
}

void GameManager::RemoveTutorialObjects() {
    if (tutorialItem) tutorialItem->destroy();
    if (tutorialZone) tutorialZone->destroy();
    tutorialItem = tutorialZone = {};
    // The callback is emptied before it is called, so it runs at most once, even if it leads back
    // into this method.
    if (tutorialReplace) std::exchange(tutorialReplace, {})();
}

void GameManager::UpdateProgressBar(float percent) { progressBar->SetValue(percent); }

// The body temperature

void TempCalculator::SetZone(Zone zone) {
    nowZone = zone;
    switch (zone) {
        case Zone::NONE:
        case Zone::RUN:
            IsRegulationOn = false;
            offset = 0;
            break;
        case Zone::HOT: offset = 1; break;
        case Zone::COLD: offset = -1; break;
    }
    logInfo(formatText("SetZone : {0}, {1}, {2}", enumName(zone), heatDamage, offset));
}

void TempCalculator::Reset() {
    offset = 0;
    IsActive = false;
    IsRegulationOn = false;
    BodyTemp = DEFAULT_BODYTEMP;
}

// Changes the temperature by the zone's influence plus a constant recovery toward the set point.
// In heat above the set point the rate is heatDamage - recoverPerSecond, so the temperature keeps
// rising only if heatDamage is the larger.
void TempCalculator::CalcSimpleTemp(float dt) {
    if (!IsActive || IsRegulationOn) return;
    const float setPoint = nowZone == Zone::RUN ? RUN_BODYTEMP : DEFAULT_BODYTEMP;
    // At exactly the set point the recovery still counts upward. Outside a zone the temperature
    // therefore moves in small steps around the target instead of resting on it.
    const float rate = heatDamage * offset + (BodyTemp > setPoint ? -recoverPerSecond : recoverPerSecond);
    BodyTemp += dt * rate;
}

void UI_Thermometer::start() {
    if (!bubbleManager) bubbleManager = findComponent<BubbleManager>(Inactive::Include);
}

void UI_Thermometer::update() {
    if (tempCalculator.IsActive) tempCalculator.CalcSimpleTemp(Time::delta());
    const float now = tempCalculator.BodyTemp;
    const bool changed = !seen || *seen != now;
    const bool first = !seen;
    seen = now;
    // Display and limit check react only to a changed value. BubbleManager::Show stops the model,
    // so the temperature stands still during the puzzle and the puzzle is not opened again on each
    // frame.
    if (!changed) return;
    SetTemp(now);
    // The first reading only fills the display, so a puzzle cannot open before the temperature has
    // moved.
    if (!first && (now < BODYTEMP_MIN || now > BODYTEMP_MAX) && bubbleManager) {
        bubbleManager->Show(now > BODYTEMP_MAX ? Zone::HOT : Zone::COLD);
    }
}

// Updates only the display; the model's BodyTemp stays untouched. Exactly 36 and 37 still count as
// normal and get the neutral colour.
void UI_Thermometer::SetTemp(float value) {
    const char* code = value > 37 ? hotColor : value < 36 ? coldColor : "3F3F3F";
    if (text) text->setText(colored(code, formatNumber(value, "0.0") + "℃"));
    if (bar) {
        const float at = std::clamp((value - minDisplayTemp) / (maxDisplayTemp - minDisplayTemp), 0.0f, 1.0f);
        // The fill starts at 0.15 so the bar never looks empty: the lower end of the range gives
        // 0.15, the middle 0.575 and the upper end 1.
        bar->setFillAmount(0.15f + (1 - 0.15f) * at);
    }
}

// The bubbles

void Bubble::start() {
    button = node().get<Button>();
    if (button) Bind::AddListenerAndClickSound(button->onClick, {this, [this] { ToogleOn(); }});
    Paint();
}

String Bubble::Label() const {
    const Ref<Text> label = node().getInChildren<Text>(Inactive::Include);
    return label ? label->text() : String();
}

// A click can only switch a bubble on; clicking it again does nothing and adds no second log
// entry.
void Bubble::ToogleOn() {
    if (isOn) return;
    String label = Label();
    // Labels may be broken over several lines. Without the breaks, LogToIcon can find its words
    // even where a label was wrapped inside one.
    std::erase(label, '\n');
    UI_Log::Instance()->Add(label);
    Toogle();
}

void Bubble::Toogle() {
    isOn = !isOn;
    Paint();
}

void Bubble::Clear() {
    isOn = false;
    Paint();
}

void Bubble::Paint() {
    if (const Ref<Image> image = node().get<Image>())
        image->color = isOn ? Color(1, 0.353f, 0) : Color(0.5f, 0.5f, 0.5f);
}

void BubbleManager::start() {
    // Show may call this before the engine does, and the guard keeps the later call from recording
    // positions that have already been rearranged.
    if (started) return;
    isCompliteing = isRearranging = false;
    if (const Ref<Node> holder = part(&node(), "Bubbles"))
        bubbles = holder->getAllInChildren<Bubble>(Inactive::Include);
    timer = node().getInChildren<UI_Timer>(Inactive::Include);
    if (timer) timer->TimeOut = {this, [this] { TimeOut(); }};
    bubblePos.clear();
    // Remembers the positions from the scene as a fixed set of places. Shuffling only changes
    // which bubble gets which place, so bubbles cannot overlap more than in the original layout.
    for (const Ref<Bubble>& bubble : bubbles) bubblePos.add(bubble->node().localPosition());
    Shuffle_Bubble();
    started = true;
}

// Watches the bubbles for two outcomes: one bubble of the wrong kind fails the puzzle at once, and
// having all bubbles of the right kind on solves it.
void BubbleManager::update() {
    if (!isRearranging) {
        const bool wrong =
            std::ranges::any_of(bubbles, [this](const Ref<Bubble>& b) { return b->whenHot != isHot && b->IsOn(); });
        // Reacts only to the change from no wrong bubble to some. The very first check has nothing
        // to compare with and just records the state.
        const bool turned = wrongSeen && !*wrongSeen && wrong;
        wrongSeen = wrong;
        if (turned) {
            String states;
            for (int i = 0; i < bubbles.size(); ++i)
                states += (i ? ", " : "") + String(bubbles[i]->IsOn() ? "True" : "False");
            logInfo(states);
            if (!isCompliteing) {
                isCompliteing = true;
                logInfo("wrong");
                TimeOut();
            }
        }
    }
    const bool allRight =
        std::ranges::all_of(bubbles, [this](const Ref<Bubble>& b) { return b->whenHot != isHot || b->IsOn(); });
    // The check for an empty list matters because all_of is true for no elements, which would
    // solve a puzzle without bubbles.
    if (allRight && !bubbles.empty()) {
        for (const Ref<Bubble>& bubble : bubbles) bubble->Clear();
        if (isCompliteing) return;
        isCompliteing = true;
        logInfo("clear");
        Complete();
    }
}

void BubbleManager::Shuffle_Bubble() {
    const int count = static_cast<int>(bubblePos.size());
    // Each place is swapped with a random one from itself to the end, which gives every order the
    // same chance as long as the random numbers are even.
    for (int i = 0; i < count; ++i) std::swap(bubblePos[i], bubblePos[Random::range(i, count)]);
}

void BubbleManager::Clear() {
    Sound::Stop(Narration);
    setShown(UI_Hot, false);
    setShown(UI_Ice, false);
    for (const Ref<Bubble>& bubble : bubbles) bubble->Clear();
}

void BubbleManager::Rearrange() {
    for (const Ref<Bubble>& bubble : bubbles) {
        bubble->Clear();
        bubble->node().hide();
    }
    Shuffle_Bubble();
    for (int i = 0; i < bubbles.size() && i < bubblePos.size(); ++i) {
        bubbles[i]->node().setLocalPosition(bubblePos[i]);
        bubbles[i]->node().show();
    }
}

// Pauses the run and opens the puzzle for a body that is too hot or too cold. isRearranging is
// true during the setup, so update does not judge a half-prepared set.
void BubbleManager::Show(Zone zone) {
    isRearranging = true;
    game()->Pause(true);
    node().show();
    if (!started) start();
    game()->uI_Thermometer->tempCalculator.IsActive = false;
    Clear();
    isHot = zone == Zone::HOT;
    if (timer) {
        timer->Reset();
        timer->isActive = true;
    }
    Rearrange();
    List<Ref<Bubble>> right;
    for (const Ref<Bubble>& bubble : bubbles) {
        if (bubble->whenHot == isHot) right.add(bubble);
    }
    // Switches on one of the first three right answers as a hint: with five right ones the index
    // is 0 to 2, with two it is 0 or 1. It comes after Rearrange, which clears all bubbles, and
    // ToogleOn logs the hint like a player's choice.
    if (!right.empty()) right[Random::range(0, std::min<int>(3, right.size()))]->ToogleOn();
    isRearranging = false;
    canvas()->UI_Thyroid->hide();
    canvas()->UI_Body->show();
    setShown(isHot ? UI_Hot : UI_Ice, true);
    Sound::Play(isHot ? "Sound_NA_Bubble_Hot" : "Sound_NA_Bubble_Ice");
}

// Closes a solved puzzle, nudges the temperature by 0.01 back toward the normal range and resumes
// the run. The log entry names the direction of the correction, from which the graph picks its
// icon.
void BubbleManager::Complete() {
    for (const Ref<Bubble>& bubble : bubbles) bubble->Clear();
    TempCalculator& model = game()->uI_Thermometer->tempCalculator;
    model.IsRegulationOn = true;
    model.BodyTemp += isHot ? -0.01f : 0.01f;
    model.IsActive = true;
    game()->Pause(false);
    node().hide();
    Sound::Play("Sound_92_GetItem");
    game()->player->RunNormal();
    UI_Log::Instance()->Add(isHot ? "체온 <color=#51bbff>하강</color>\n항상성 회복"
                                  : "체온 <color=#ff4a66>상승</color>\n항상성 회복");
    isCompliteing = false;
    canvas()->UI_Thyroid->show();
    canvas()->UI_Body->hide();
    Sound::Stop(Narration);
    // Sets the outside influence to 0, so the temperature drifts toward the running set point even
    // if the runner is still inside the zone.
    model.SetZone(Zone::RUN);
}

// Reached both when the puzzle's timer expires and when a wrong bubble is chosen. Cold failures
// use the OVERHEAT reason as well, so Recover handles both by restoring the normal temperature.
void BubbleManager::TimeOut() {
    logInfo("timeout");
    for (const Ref<Bubble>& bubble : bubbles) bubble->Clear();
    game()->GameOver(static_cast<int>(UI_QuizPanel::FailReason::OVERHEAT));
    node().hide();
    isCompliteing = false;
    // GameOver has just hidden this node, so it has to be shown after that call.
    canvas()->UI_Thyroid->show();
    canvas()->UI_Body->hide();
}

// The quiz

void UI_QuizPanel::wake() {
    // Each entry holds the statement, whether it is true, the explanation and a number that
    // selects the narration clip. Answer replaces [FontColorHere] with the colour for right or
    // wrong.
    quizs = {
        {"우리 몸 항상성 조절의 중추는 대뇌이다.", false, "<color=[FontColorHere]>간뇌</color>에서 항상성을 조절한다.",
         1},
        {"호르몬은 신경보다 작용하는 범위가 넓다.", true,
         "호르몬은 신경에 비해 작용하는 범위가 <color=[FontColorHere]>넓다</color>.", 2},
        {"호르몬을 분비하는 곳을 내분비샘이라고 한다.", true,
         "호르몬은 <color=[FontColorHere]>내분비샘</color>에서 만들어져 특정 세포나 기관으로 신호를 전달한다.", 3},
        {"우리 몸에서 체온 조절은 뇌와 신경에서만 관여한다.", false,
         "체온조절은 간뇌를 중추로 <color=[FontColorHere]>신경과 호르몬</color>이 관여한다.", 4},
        {"신경은 호르몬보다 전달 속도가 느리지만, 지속 시간은 길다.", false,
         "신경은 호르몬보다 <color=[FontColorHere]>전달 속도가 빠르지만</color>, <color=[FontColorHere]>지속 시간은 "
         "짧다</color>.",
         5},
    };
    if (!missionFailWindow) missionFailWindow = node().find("MissionFail");
    if (!quizWindow) quizWindow = node().find("QuizWindow");
    if (!quizSuccessWindow) quizSuccessWindow = node().find("QuizSuccess");
    if (!quizFailWindow) quizFailWindow = node().find("QuizFail");
    const auto text = [](const Ref<Node>& parent, StringView path) {
        const Ref<Node> at = part(parent, path);
        return at ? at->get<Text>() : Ref<Text>();
    };
    const auto button = [](const Ref<Node>& parent, StringView path) {
        const Ref<Node> at = part(parent, path);
        return at ? at->get<Button>() : Ref<Button>();
    };
    missionFailReason = text(missionFailWindow, "Txt_Description");
    quizButton = part(missionFailWindow, "Btn_Quiz");
    quizQuestion = text(quizWindow, "Txt_Question");
    buttonGroup = part(quizWindow, "ButtonGroup");
    answerGroup = part(quizWindow, "AnswerGroup");
    const Ref<Node> answerBg = part(answerGroup, "AnswerBg");
    resultBg = answerBg ? answerBg->get<Image>() : Ref<Image>();
    resultTitle = text(answerBg, "TxtResultTitle");
    resultDescription = text(answerBg, "TxtResultDesc");
    resultIconOBlue = part(answerBg, "IconOBlue");
    resultIconORed = part(answerBg, "IconORed");
    resultIconXBlue = part(answerBg, "IconXBlue");
    resultIconXRed = part(answerBg, "IconXRed");
    ResultOKButton = button(answerGroup, "Btn_Ok");
    quizFailText = text(quizFailWindow, "Txt_Description");
    quizFailNextButton = part(quizFailWindow, "Btn_NextQuiz");

    const auto wire = [](const Ref<Button>& target, Callback<> call) {
        if (target) Bind::AddListenerAndClickSound(target->onClick, call);
    };
    wire(button(missionFailWindow, "Btn_Quiz"), {this, [this] { NextQuiz(); }});
    wire(button(missionFailWindow, "Btn_Retry"), {this, [this] { Restart(); }});
    wire(button(buttonGroup, "Btn_O"), {this, [this] { Answer(true); }});
    wire(button(buttonGroup, "Btn_X"), {this, [this] { Answer(false); }});
    wire(button(quizSuccessWindow, "Btn_Continue"), {this, [this] {
                                                         Sound::Stop(Narration);
                                                         if (QuizResult) QuizResult(lastReason);
                                                     }});
    wire(button(quizSuccessWindow, "Btn_Retry"), {this, [this] { Restart(); }});
    wire(button(quizFailWindow, "Btn_NextQuiz"), {this, [this] { NextQuiz(); }});
    wire(button(quizFailWindow, "Btn_Retry"), {this, [this] { Restart(); }});
    Reset();
}

// Goes back to the first window and shuffles the quizzes by sorting them on random keys. `index`
// is the next unanswered quiz and keeps its value across failures within a run, so a quiz does not
// come up twice.
void UI_QuizPanel::Reset() {
    index = 0;
    setShown(missionFailWindow, true);
    setShown(buttonGroup, true);
    setShown(answerGroup, false);
    setShown(quizWindow, false);
    setShown(quizSuccessWindow, false);
    setShown(quizFailWindow, false);
    List<std::pair<int, Quiz>> keyed;
    for (const Quiz& quiz : quizs) keyed.add({Random::range(0, 1 << 30), quiz});
    keyed.sort([](const auto& a, const auto& b) { return a.first < b.first; });
    quizs.clear();
    for (auto& [key, quiz] : keyed) quizs.add(std::move(quiz));
}

// Opens the failure window with a text for the reason. Once all quizzes are used, the quiz button
// is hidden and only a restart is offered.
void UI_QuizPanel::Show(FailReason reason) {
    lastReason = reason;
    node().show();
    Sound::Stop(Narration);
    const bool left = index < static_cast<int>(quizs.size());
    if (reason == FailReason::OVERHEAT) {
        logInfo(formatText("quizs.Count: {0}", quizs.size()));
        if (missionFailReason)
            missionFailReason->setText(left ? missionFailReasonOverheat : missionFailReasonOverheatLast);
        setShown(quizButton, left);
        if (left) Sound::Play("Sound_OverHeat");
    } else {
        if (missionFailReason)
            missionFailReason->setText(left ? missionFailReasonTimeover : missionFailReasonTimeoverLast);
        setShown(quizButton, left);
        Sound::Play(left ? "Sound_OverTime" : "Sound_OverTimeEnd");
    }
    // Hides whatever window an earlier failure left open; the failure window is therefore shown
    // after the loop.
    for (const Ref<Node>& each : node().children()) each->hide();
    setShown(missionFailWindow, true);
}

// Reads quizs[index] without a range check. This relies on Show and QuizWrong hiding the buttons
// that lead here when no quiz is left.
void UI_QuizPanel::NextQuiz() {
    setShown(buttonGroup, true);
    setShown(answerGroup, false);
    if (quizQuestion) quizQuestion->setText(quizs[index].Text);
    Sound::Stop(Narration);
    Sound::Play(formatText("Sound_q{0}", quizs[index].quizId));
    setShown(missionFailWindow, false);
    setShown(quizFailWindow, false);
    setShown(quizWindow, true);
}

void UI_QuizPanel::Answer(bool userAnswer) {
    if (index >= static_cast<int>(quizs.size())) return;
    const Quiz& quiz = quizs[index];
    const bool right = quiz.IsCorrect(userAnswer);
    const String font = right ? rightFontColor : wrongFontColor;
    if (resultTitle) {
        resultTitle->setText(right ? "정답입니다!" : "오답입니다!");
        // Dereferences the parse result directly, so the font and background colour constants must
        // be valid colour strings.
        resultTitle->color = *Color::parse(font);
    }
    setShown(resultIconOBlue, right);
    setShown(resultIconORed, false);
    setShown(resultIconXBlue, false);
    setShown(resultIconXRed, !right);
    Sound::Stop(Narration);
    Sound::Play(right ? "Sound_qRight" : "Sound_qWrong");
    if (ResultOKButton) {
        // The OK button leads to a different step after a right and a wrong answer, so the handler
        // from the previous quiz has to go first.
        ResultOKButton->onClick.clear();
        Bind::AddListenerAndClickSound(ResultOKButton->onClick, right ? Callback<>{this, [this] { QuizCorrect(); }}
                                                                      : Callback<>{this, [this] { QuizWrong(); }});
    }
    if (resultBg) resultBg->color = *Color::parse(right ? rightBgColor : wrongBgColor);
    String description = quiz.Description;
    // The placeholder is 15 characters long, brackets included, and may occur more than once, as
    // in the fifth quiz. The loop ends because the inserted colour does not contain the
    // placeholder.
    for (size_t at; (at = description.find("[FontColorHere]")) != String::npos;) description.replace(at, 15, font);
    if (resultDescription) resultDescription->setText(description);
    setShown(buttonGroup, false);
    setShown(answerGroup, true);
    // The quiz counts as used whether the answer was right or wrong. After the fifth one index is
    // 5, and Show and QuizWrong then find none left.
    ++index;
}

void UI_QuizPanel::QuizCorrect() {
    setShown(quizWindow, false);
    if (const Ref<UiRect> rect = quizSuccessWindow->get<UiRect>()) {
        // The window is taller after overheating because it also has to hold the hint, which is
        // hidden after a timeout.
        rect->setSize(lastReason == FailReason::OVERHEAT ? Vec2(1470, 1020) : Vec2(1470, 567));
    }
    const Ref<Node> hint = quizSuccessWindow->find("Hint");
    if (lastReason == FailReason::OVERHEAT) {
        setShown(hint, true);
        const Ref<Node> zone = game()->LastZone();
        const bool hot = zone && zone->tag() == "HotZone";
        setShown(part(hint, "Hot"), hot);
        setShown(part(hint, "Cold"), !hot);
    } else {
        setShown(hint, false);
    }
    setShown(quizSuccessWindow, true);
    Sound::Stop(Narration);
    Sound::Play("Sound_qSuccess");
}

// A wrong answer does not end the pause; the player can try another quiz while one is left, or
// restart.
void UI_QuizPanel::QuizWrong() {
    const bool left = index < static_cast<int>(quizs.size());
    setShown(quizFailNextButton, left);
    if (quizFailText) {
        quizFailText->setText(left ? "회복에 실패했습니다.\n다른 퀴즈에 도전하시겠습니까?"
                                   : "보너스 퀴즈로 회복에 실패했습니다.\n처음부터 다시 시작하세요.");
    }
    Sound::Stop(Narration);
    Sound::Play(left ? "Sound_qFail" : "Sound_qFailEnd");
    setShown(quizWindow, false);
    setShown(quizFailWindow, true);
}

void UI_QuizPanel::Restart() {
    Sound::Stop(Narration);
    Reset();
    node().hide();
    // Prepares a new run and also ends the pause that GameOver had set.
    game()->Reset();
}

// The run log and the graph

void UI_Log::Add(const String& value) {
    const Ref<Player> runner = game()->player;
    logs.add({runner ? runner->Position() : 0.0f, value});
    if (logText) logText->setText(logText->text() + "\n" + value);
    logInfo(formatText("*** [UI_Log] Add : {0}, Count : {1}", value, logs.size()));
}

void UI_Log::Reset() {
    if (logText) logText->setText("");
    logs.clear();
}

void UI_Graph::start() {
    if (!drawingPoint) drawingPoint = &node();
    if (playerIcon) playerIcon->setLocalPosition(Vec3(-900, -100, 0));
    if (const Ref<Node> window = node().find("Window")) {
        if (const Ref<Node> go = part(window, "Btn_Start")) {
            Bind::AddListenerAndClickSound(go->get<Button>()->onClick, {this, [this] {
                                                                            node().hide();
                                                                            game()->GameEnd();
                                                                        }});
        }
        if (const Ref<Node> desc = part(window, "Btn_Desc"))
            Bind::AddListenerAndClickSound(desc->get<Button>()->onClick);
    }
}

void UI_Graph::update() {
    if (playerIcon && playerIcon->localPosition().x < 900) {
        // The icon travels the 1800 units from -900 to 900 in `playtime` seconds; a playtime of 6
        // gives 300 units per second.
        playerIcon->translate(Vec3(Time::delta() * 1800 / playtime, 0, 0));
    }
    if (!spawner || !playerIcon) return;
    const float x = playerIcon->localPosition().x;
    // Reveals each event icon once, with a beep, as the player icon passes it. This runs before
    // the finish check, which empties the list.
    for (Pending& each : pending) {
        if (!each.shown && each.icon && x > each.icon->localPosition().x) {
            each.shown = true;
            each.icon->show();
            Sound::Play("Sound_beep");
        }
    }
    if (x >= spawner->localPosition().x) {
        Sound::Play("Sound_ping");
        spawner->destroy();
        // The empty reference marks the replay as finished, so later updates return early and the
        // closing sound is heard once.
        spawner = {};
        pending.clear();
    }
}

float UI_Graph::GetPercentOfTrackLength(float trackLength, float zValue) {
    // A track length of zero or less gives 0 instead of a division by zero. On a track of 153, a
    // position of 76.5 gives 0.5.
    return trackLength <= 0 ? 0 : std::clamp(zValue / trackLength, 0.0f, 1.0f);
}

// Picks the icon from words in the log text, so a change to the wording of a log entry or bubble
// label has to be matched here. Words are searched one by one because colour tags can stand
// between them.
Ref<Node> UI_Graph::LogToIcon(const String& value) const {
    const auto has = [&value](const char* word) { return value.find(word) != String::npos; };
    if (has("상승")) {
        if (has("기온")) return hotZone;
        if (has("물")) return hotWater;
        if (has("핫팩")) return hotpack;
        if (has("항상성 회복")) return whenCold;
        return {};
    }
    if (has("하강")) {
        if (has("기온")) return coldZone;
        if (has("물")) return coldWater;
        if (has("선풍기")) return fan;
        // A falling body temperature with recovery means the body had been too hot, so the icon is
        // whenHot; the rising case above is the reverse.
        if (has("항상성 회복")) return whenHot;
        return {};
    }
    return has("보너스") ? whenQuiz : Ref<Node>();
}

void UI_Graph::DrawGraph(const List<UI_Log::Log>& logs) {
    // MissionSuccess calls this right after showing the node, possibly before start has run, so
    // the default is set here too.
    if (!drawingPoint) drawingPoint = &node();
    if (playerIcon) playerIcon->setLocalPosition(Vec3(-900, -100, 0));
    for (const Ref<Node>& each : drawingPoint->children()) each->destroyNow();
    pending.clear();
    const float trackLength = game()->trackLength;
    // Marks the end of the graph for update. It is created after the old children are destroyed,
    // since it lives under the same parent and would otherwise be removed with them.
    spawner = Node::create("Spawner", drawingPoint);
    spawner->setLocalPosition(Vec3(900, 0, 0));
    for (int i = 0; i < logs.size(); ++i) {
        logInfo(formatText("*** [Log] : {0} - {1}", i, logs[i].logString));
        const Ref<Node> icon = LogToIcon(logs[i].logString);
        if (!icon) continue;
        const Ref<Node> copy = icon->clone(drawingPoint);
        if (const Ref<Text> label = copy->getInChildren<Text>(Inactive::Include)) label->setText(logs[i].logString);
        copy->setLocalPosition(Vec3(ZValueToLocalPoint(trackLength, logs[i].zValue), 0, 0));
        if (const Ref<Node> label = copy->find("Text")) label->setLocalPosition(Vec3(0, 60, 0));
        // Icons wait hidden in `pending` until update sees the player icon pass them.
        copy->hide();
        pending.add({copy});
    }
    // Without any icon there is nothing to replay, so the end marker is removed and update only
    // moves the player icon.
    if (pending.empty()) {
        spawner->destroy();
        spawner = {};
    }
}

}  // namespace vq::app::m231001080
