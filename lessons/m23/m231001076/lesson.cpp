/*
 * Runs a lesson on free fall, from a title screen and marker search to a scripted sequence of
 * notices, quizzes, falls and a measuring table. GameManager drives everything through RunAsync,
 * one long coroutine that waits on UIManager for clicks and answers and on ModelManager for the
 * scene. Clicks return through callbacks that GameManager::start assigns, and the coroutine polls
 * shared flags such as progress and IsDone. Scene changes made inside coroutines are often queued
 * with MainThread::AddJob and run in order by Drain. UIManager::wake must have gathered the panels
 * before GameManager::start shows the title.
 */
#include "lessons/m23/m231001076/lesson.h"

#include <algorithm>
#include <cmath>

#include "common/return_rule.h"

namespace vq::app::m231001076 {

namespace {

using Bind = grade3_kit::ButtonClickSoundExtension;
using grade3_kit::SoundManager;

/// The children of the object, in the order of their names.
List<Ref<Node>> childrenByName(const Ref<Node>& parent) {
    // A null parent gives an empty list, so callers can pass the result of a failed find straight
    // in. Notices, quizzes, traces and camera positions are later reached by index in this order,
    // so renaming a child can change which index refers to it.
    List<Ref<Node>> found;
    if (!parent) return found;
    found = parent->children();
    found.sort([](const Ref<Node>& a, const Ref<Node>& b) { return a->name() < b->name(); });
    return found;
}

// Callers check this before asking SoundManager to play a clip or for its length. Without a
// manager the answer is false, so a scene with no sound still runs and falls back to fixed waits
// or none.
bool hasNarration(const String& clipName) {
    const Ref<SoundManager> manager = SoundManager::Instance();
    if (!manager) return false;
    for (const Shared<AudioClip>& clip : manager->narrationSounds) {
        if (clip && clip->name() == clipName) return true;
    }
    return false;
}

// Does nothing when the object or its button is missing, which lets UIManager::wake wire optional
// parts of the scene without testing each one.
void onClick(const Ref<Node>& object, Callback<> action) {
    if (!object) return;
    if (const Ref<Button> button = object->get<Button>())
        Bind::AddListenerAndClickSound(button->onClick, std::move(action));
}

// Keeps x but forces z to 0, so a target moved through here always lies in its parent's z = 0
// plane. The target must not be null.
void setLocalHeight(const Ref<Node>& target, float y) {
    target->setLocalPosition(Vec3(target->localPosition().x, y, 0));
}

constexpr int narrationKind = int(SoundManager::SoundType::Narration);

}  // namespace

// The job queue

Ref<MainThread> MainThread::instance;

// AddJob and fallJob reach the queue through this static reference, so this has to run before
// either of them. A second queue that wakes later takes over as the instance.
void MainThread::wake() {
    instance = Ref<MainThread>(this);
    startTime = 0;
}

// The job is only stored here and runs at a later Drain, so a caller that needs its effect has to
// wait for it, as ShowNotification does. The lock lets this be called while another thread is
// draining.
void MainThread::AddJob(Callback<> job) {
    const Ref<MainThread> queue = instance;
    if (!queue) fail("no job queue in the scene");
    const std::lock_guard<std::mutex> hold(queue->lock_);
    queue->jobs_.push(std::move(job));
}

void MainThread::Drain() {
    for (;;) {
        Callback<> job;
        {
            // The lock covers only the test and the pop. It is released before the job runs,
            // because a job may call AddJob itself and std::mutex cannot be locked twice by one
            // thread. Jobs added that way are picked up by this same loop before it returns.
            const std::lock_guard<std::mutex> hold(lock_);
            if (jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop();
        }
        job();
    }
}

// Pinch and zoom

bool PinchAndZoom::overUi(int pointerId) const {
    const Ref<EventSystem> system = EventSystem::current();
    return system && system->isPointerOverUi(pointerId);
}

// Moves first and clamps afterwards, so a large step stops at the limit instead of being refused.
// With limits of -30 and -10, a step that reaches z = -5 ends at -10. std::clamp needs
// zoomRangeMin to be no greater than zoomRangeMax.
void PinchAndZoom::Zoom(float deltaMagnitudeDiff, float speed) {
    if (!cam) return;
    cam->translate(Vec3(0, 0, deltaMagnitudeDiff * speed));
    const Vec3 at = cam->position();
    cam->setPosition(Vec3(at.x, at.y, std::clamp(at.z, zoomRangeMin, zoomRangeMax)));
}

void PinchAndZoom::Drag(Vec2 deltaMagnitudeDiff, float speed) {
    // Both axes are negated: the camera moves against the finger, so the scene appears to follow
    // it.
    if (cam) cam->translate(Vec3(-deltaMagnitudeDiff.x * speed, -deltaMagnitudeDiff.y * speed, 0));
}

void PinchAndZoom::update() {
    // GameManager::RunAsync turns this on only for the measuring step, so gestures have no effect
    // on the camera during the rest of the lesson.
    if (!IsEnabled) return;
    // Fingers on a touch screen; the mouse and its wheel where there are none.
    const bool touching = Input::touchCount() > 0;
    if (touching && Input::touchCount() == 2) {
        const Touch a = Input::touch(0), b = Input::touch(1);
        // Subtracting each finger's delta gives its position in the previous frame. Fingers that
        // were 100 apart and are now 130 apart give a zoom step of 30, and pinching them together
        // gives a negative one. With three or more fingers down, neither the zoom nor the drag
        // branch runs.
        const float before = ((a.position - a.delta) - (b.position - b.delta)).length();
        Zoom((a.position - b.position).length() - before, TouchZoomSpeed);
    }
    if (!touching) Zoom(Input::axis("Mouse ScrollWheel"), MouseZoomSpeed);
    if (touching && Input::touchCount() == 1) {
        const Touch finger = Input::touch(0);
        if (!overUi(finger.finger)) Drag(finger.delta, TouchDragSpeed);
    }
    // The press records the starting point, so the held branch below, which also runs in this
    // frame, sees no movement and the camera does not jump from where the last drag ended.
    if (!touching && Input::mouseDown(0) && !overUi(PointerEvent::mouseId)) {
        const Vec2 at = Input::mousePosition();
        lastPosition = Vec3(at.x, at.y, 0);
    }
    if (!touching && Input::mouseHeld(0) && !overUi(PointerEvent::mouseId)) {
        const Vec2 at = Input::mousePosition();
        Drag(Vec2(at.x - lastPosition.x, at.y - lastPosition.y), MouseDragSpeed);
        lastPosition = Vec3(at.x, at.y, 0);
    }
}

// The measure table

void MeasureTable::start() {
    IsDone = false;
    const Ref<Node> bg = node().find("ImageBg");
    if (const Ref<Node> confirm = bg ? bg->find("Button_Confirm") : Ref<Node>()) {
        confirmButton = confirm->get<Button>();
        // The answer is judged before IsDone is raised, because RunAsync reads Result as soon as
        // it sees IsDone.
        Bind::AddListenerAndClickSound(confirmButton->onClick, {this, [this] {
                                                                    Result = CheckAnswer();
                                                                    IsDone = true;
                                                                }});
    }
    dropdowns.clear();
    for (const Ref<Node>& row : childrenByName(bg ? bg->find("Table/Column2") : Ref<Node>())) {
        if (const Ref<Dropdown> dropdown = row->get<Dropdown>()) dropdowns.add(dropdown);
    }
    for (int k = 0; k < dropdowns.size(); ++k) {
        // Entry 0 is blank and means that nothing is chosen; refreshConfirm and CheckAnswer both
        // rely on that. A row without an entry in tableRange gets only the blank, which keeps
        // Confirm disabled, so tableRange has to cover every row.
        List<String> options = {""};
        if (k < tableRange.size()) {
            // The range is walked in whole tenths, which avoids adding up rounding errors. A range
            // of 4 to 6 runs from 40 to 60 and gives 21 choices, "4.0" to "6.0", each followed by
            // the unit.
            const int low = static_cast<int>(tableRange[k].x * 10.0f);
            const int high = static_cast<int>(tableRange[k].y * 10.0f);
            for (int j = low; j <= high; ++j) options.add(formatNumber(j * 0.1, "0.0") + unit);
        }
        dropdowns[k]->options = options;
        // Set silently, before the listener is added, so filling the table does not count as a
        // choice by the learner.
        dropdowns[k]->setValueSilently(0);
        dropdowns[k]->onValueChanged.add({this, [this](int) { refreshConfirm(); }});
    }
    refreshConfirm();
}

void MeasureTable::refreshConfirm() {
    if (!confirmButton) return;
    // Confirm opens only when no row is blank. With no rows at all, all_of is true and the button
    // is enabled.
    confirmButton->interactable =
        std::all_of(dropdowns.begin(), dropdowns.end(), [](const Ref<Dropdown>& row) { return row->value() != 0; });
}

void MeasureTable::update() {
    // The space key accepts the table without checking it, but only while the Confirm button is
    // visible, so a press elsewhere in the lesson does not finish a hidden table.
    if (Input::keyDown(Key::Space) && confirmButton && confirmButton->node().activeInHierarchy()) {
        IsDone = true;
        Result = true;
    }
}

// Sets wrong rows back to blank and then reports whether every row is still filled. Right rows
// keep their values, so the learner only has to redo the wrong ones.
bool MeasureTable::CheckAnswer() {
    for (int k = 0; k < dropdowns.size(); ++k) {
        const Ref<Dropdown>& row = dropdowns[k];
        if (row->value() == 0) continue;
        // The choices were built in start as number plus unit, so the unit is removed before
        // parsing. Changing the format there means changing it here too.
        const float chosen = parseFloat(replaceAll(row->chosenText(), unit, ""));
        // Row k holds the distance covered during second k + 1 alone, not the total. The first row
        // expects 1 halfG, the second 4 - 1 = 3 halfG and the third 9 - 4 = 5 halfG, each within
        // allowable either way.
        float expected = Constants::halfG * float(k + 1) * float(k + 1);
        if (k > 0) expected -= Constants::halfG * float(k) * float(k);
        if (chosen < expected - allowable || chosen > expected + allowable) row->setValue(0);
    }
    return std::all_of(dropdowns.begin(), dropdowns.end(), [](const Ref<Dropdown>& row) { return row->value() != 0; });
}

void MeasureTable::ResetTable() {
    IsDone = false;
    for (const Ref<Dropdown>& row : dropdowns) row->setValue(0);
}

// The screens

void UIManager::setShown(const Ref<Node>& panel, bool value) {
    if (panel) panel->setActive(value);
}

// Takes the first descendant whose name contains "Confirm" and that has a button. An empty result
// matters to ShowNotification, which then closes the notice by time instead of waiting for a
// click. The notification must not be null.
Ref<Button> UIManager::confirmOf(const Ref<Node>& notification) {
    for (const Ref<Node>& part : notification->descendants()) {
        if (!contains(part->name(), "Confirm")) continue;
        if (const Ref<Button> button = part->get<Button>()) return button;
    }
    return {};
}

// Handlers are assigned later by GameManager::start, so a click before that, or one with no
// handler, is ignored.
void UIManager::invoke(const Callback<>& callback) const {
    if (callback) callback();
}

void UIManager::wake() {
    const Node& root = node();
    title = root.find("UI_Title");
    exitPanel = root.find("UI_ExitPanel");
    arMessage = root.find("ARMessage");
    replayButtons = root.find("ReplayButtons");
    graph = root.find("Graph");
    dropButtons = root.find("DropButtons");
    selectPanel = root.find("SelectPanel");
    notifications = childrenByName(root.find("Notifications"));
    quizs = childrenByName(root.find("Quizs"));
    if (const Ref<Node> table = root.find("MeasureTable")) measureTable = table->get<MeasureTable>();

    onClick(title ? title->findDescendant("Btn_Start") : Ref<Node>(), {this, [this] {
                                                                           title->hide();
                                                                           invoke(OntitleClicked);
                                                                       }});
    onClick(root.find("Btn_Close"), {this, [this] { exitPanel->show(); }});
    if (exitPanel) {
        onClick(exitPanel->find("Img_BG/Btn_Yes"), {this, &UIManager::CheckQuit});
        onClick(exitPanel->find("Img_BG/Btn_No"), {this, [this] { exitPanel->hide(); }});
    }
    for (const Ref<Node>& notification : notifications) {
        if (const Ref<Button> confirm = confirmOf(notification)) {
            // The click only hides the notice. ShowNotification notices that it is no longer
            // active and carries on, so no other signal is needed.
            Bind::AddListenerAndClickSound(confirm->onClick, {this, [notification] { notification->hide(); }});
        }
    }
    if (replayButtons) {
        onClick(replayButtons->find("ReplayButton"), {this, [this] { invoke(OnReplayClicked); }});
        onClick(replayButtons->find("ChangeViewButton"), {this, [this] { invoke(OnChangeViewClicked); }});
    }
    onClick(root.find("NextButton1"), {this, [this] { invoke(OnNext1Clicked); }});
    if (dropButtons) {
        onClick(dropButtons->find("SelectButton"), {this, [this] { selectPanel->show(); }});
        onClick(dropButtons->find("DropButton"), {this, [this] {
                                                      selectPanel->hide();
                                                      invoke(OnDropButtonClicked);
                                                  }});
        onClick(dropButtons->find("InfoButton"), {this, [this] { (void)ShowNotification(17); }});
        onClick(dropButtons->find("RestartButton"), {this, [this] { invoke(OnRestartClicked); }});
    }
    if (selectPanel) {
        for (const Ref<Node>& choice : childrenByName(selectPanel->find("ImageBg"))) {
            // The number comes from the object's name: "DropButton2" gives 2. It ends up in
            // ToggleBG02Objects as an index from zero, so "DropButton0" stands for the first drop
            // object.
            const int number = parseInt(replaceAll(choice->name(), "DropButton", ""));
            onClick(choice, {this, [this, number] {
                                 if (OnSelectPanelObjectClicked) OnSelectPanelObjectClicked(number);
                             }});
        }
    }
}

// Hides all direct children, then brings back the capture and close buttons. The two list groups
// are shown again with their own children hidden, so that ShowNotification and ShowQuiz need only
// show a single entry; inside a hidden group it would stay invisible.
void UIManager::HideAll() {
    for (const Ref<Node>& child : node().children()) child->hide();
    setShown(node().find("Btn_ScreenCapture"), true);
    setShown(node().find("Btn_Close"), true);
    for (const char* list : {"Notifications", "Quizs"}) {
        if (const Ref<Node> group = node().find(list)) {
            for (const Ref<Node>& child : group->children()) child->hide();
            group->show();
        }
    }
}

void UIManager::ShowTitle() {
    HideAll();
    setShown(title, true);
}

void UIManager::ShowARMessage() {
    HideAll();
    setShown(arMessage, true);
}

void UIManager::ShowMeasureTable(bool value) {
    if (measureTable) measureTable->node().setActive(value);
}

void UIManager::ShowNextButton(bool isActive) { setShown(node().find("NextButton1"), isActive); }

// Shows one notice and finishes when it has closed, so RunAsync can await notices one after
// another. An index out of range returns at once, and the lesson moves on without a notice.
Task<> UIManager::ShowNotification(int index) {
    if (index < 0 || index >= notifications.size()) co_return;
    const Ref<Node> notification = notifications[index];
    MainThread::AddJob({this, [notification] { notification->show(); }});
    double closesAt = Time::unscaledNow() + 3.0;

    // The name is filled in by a queued job, so it lives in shared storage that both the job and
    // this coroutine keep alive.
    const auto soundName = std::make_shared<String>();
    MainThread::AddJob({this, [notification, soundName] { *soundName = "Sound_" + notification->name(); }});
    // The "Sound_" prefix shows that the job has run. Jobs run in order, so by then the notice has
    // been shown as well; without this wait, the check for a hidden notice below could succeed
    // before it ever appeared.
    co_await until([soundName] { return contains(*soundName, "Sound_"); });
    if (hasNarration(*soundName)) {
        SoundManager::Play(*soundName);
        // With a clip, the notice stays for the clip's length, cut to whole milliseconds, in place
        // of the three second default: 2.3456 s becomes 2.345 s. This matters only for notices
        // without a Confirm button.
        const int milliseconds = static_cast<int>(SoundManager::Length(*soundName) * 1000);
        closesAt = Time::unscaledNow() + milliseconds / 1000.0;
    }

    if (confirmOf(notification)) {
        co_await until([notification] { return !notification || !notification->activeInHierarchy(); });
    } else {
        co_await until([closesAt] { return Time::unscaledNow() >= closesAt || Input::keyDown(Key::Space); });
        MainThread::AddJob({this, [notification] { notification->hide(); }});
    }
    // Closing a notice early also cuts off its narration, so it does not run on into the next
    // step.
    SoundManager::Stop(narrationKind);
}

Task<bool> UIManager::ShowQuiz(int index, int correctAnswer, bool playNarration) {
    co_return co_await ShowQuiz(index, List<int>{correctAnswer}, playNarration);
}

// Shows a quiz, waits for one choice and returns whether it is among the accepted answers. It does
// not retry; RunAsync loops on false. An index out of range also counts as a wrong answer.
Task<bool> UIManager::ShowQuiz(int index, List<int> correctAnswer, bool playNarration) {
    if (index < 0 || index >= quizs.size()) co_return false;
    const Ref<Node> quiz = quizs[index];
    MainThread::AddJob({this, [quiz] { quiz->show(); }});
    if (playNarration) {
        const auto soundName = std::make_shared<String>();
        MainThread::AddJob({this, [quiz, soundName] { *soundName = "Sound_" + quiz->name(); }});
        co_await until([soundName] { return contains(*soundName, "Sound_"); });
        if (hasNarration(*soundName)) {
            logInfo("Play " + *soundName);
            SoundManager::Play(*soundName);
        }
    }
    // Zero means not answered yet, so the choices must be numbered from 1: "Button_2" stores 2.
    // The value is shared because the button handlers outlive the job that adds them.
    const auto answer = std::make_shared<int>(0);
    MainThread::AddJob({this, [this, quiz, answer] {
                            for (const Ref<Node>& choice : quiz->find("ImageBg")->children()) {
                                if (!contains(choice->name(), "Button_")) continue;
                                const Ref<Button> button = choice->get<Button>();
                                // The same quiz is shown again after a wrong answer, and each
                                // showing has its own answer variable. Clearing first stops
                                // handlers from earlier showings from piling up.
                                button->onClick.clear();
                                const int number = parseInt(split(choice->name(), "_")[1]);
                                Bind::AddListenerAndClickSound(button->onClick,
                                                               {this, [answer, number] { *answer = number; }});
                            }
                        }});
    co_await until([answer] { return *answer > 0; });
    MainThread::AddJob({this, [quiz] { quiz->hide(); }});
    co_return correctAnswer.contains(*answer);
}

// Both paths end in leaveLesson. The full screen flag and the transition apply only when the
// lesson was opened from the catalogue, and they are set before leaving.
void UIManager::CheckQuit() {
    if (!wasLaunchedFromCatalogue()) return leaveLesson();
    ArTransition::fullScreen = true;
    if (const Ref<ArTransition> transition = findComponent<ArTransition>()) transition->play(false);
    leaveLesson();
}

void UIManager::Quit() { Application::quit(); }

// The models

void ModelManager::wake() {
    const Ref<Node> bg01 = stage("BG01");
    // A ball that is already assigned is kept; the search by name is only a fallback.
    if (!ball && bg01) ball = bg01->find("Ball");
    traceGroup = bg01 ? bg01->find("Trace") : Ref<Node>();
    traceTextGroup = bg01 ? bg01->find("TraceCanvas") : Ref<Node>();
    barGroup = bg01 ? bg01->find("Bars") : Ref<Node>();
    traces = childrenByName(traceGroup);
    traceTexts = childrenByName(traceTextGroup);
    dropObjects.clear();
    for (const Ref<Node>& child : childrenByName(stage("BG02"))) {
        if (contains(child->name(), "DropObject")) dropObjects.add(child);
    }
}

void ModelManager::start() { ResetBG02(); }

void ModelManager::lateUpdate() {
    // The lines are restyled each frame because their look depends on the camera, which moves and
    // zooms. Nothing is done while the traces are hidden.
    if (!traceGroup || !traceGroup->activeInHierarchy()) return;
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    const float cameraZ = camera->node().position().z;
    for (const Ref<Node>& trace : traceGroup->children()) {
        const Ref<Node> line = trace->find("Line");
        const Ref<LineRenderer> renderer = line ? line->get<LineRenderer>() : Ref<LineRenderer>();
        if (!renderer || renderer->pointCount() == 0) continue;
        // Points may be stored in world or local space, so local ones are converted before being
        // compared with the camera. Only the depth along z counts, not the full distance. At a
        // depth of 100 the width is (0.722 + 0.128) * 0.2 = 0.17 and the texture scale is 0.502.
        const float first = renderer->worldSpace ? renderer->points[0].z : line->toWorldPoint(renderer->points[0]).z;
        const float d = std::abs(cameraZ - first);
        // Thicker and with a shorter dash pattern the farther the camera is, so the line reads the same.
        renderer->width = (d * 0.00722f + 0.128f) * 0.2f;
        renderer->color = Color::red;
        if (const Shared<Material> material = renderer->material()) {
            material->setTextureScale(Vec2(d * -0.0022f + 0.722f, 1));
            material->setColor(Color::red);
        }
    }
}

// Hides each trace, label and bar on its own as well as the stages, so that a new run can reveal
// them one at a time. The drop objects return to their starting choice.
void ModelManager::HideAll() {
    ShowBG01(false);
    ShowBG02(false);
    ResetBG02();
    for (const Ref<Node>& trace : traces) trace->hide();
    for (const Ref<Node>& label : traceTexts) label->hide();
    if (barGroup) {
        for (const Ref<Node>& bar : barGroup->children()) bar->hide();
    }
}

void ModelManager::ShowBG01(bool value) {
    if (const Ref<Node> bg = stage("BG01")) bg->setActive(value);
}

void ModelManager::ShowBG02(bool value) {
    if (const Ref<Node> bg = stage("BG02")) bg->setActive(value);
}

void ModelManager::OpenAllArms() {
    const Ref<Node> arm = stage("BG01/Arm");
    if (const Ref<Animator> animator = arm ? arm->get<Animator>() : Ref<Animator>()) animator->play("ArmOpen");
    // Hidden drop objects are skipped, so only the arms of those on show are played.
    for (const Ref<Node>& drop : dropObjects) {
        if (!drop->activeInHierarchy()) continue;
        const Ref<Node> dropArm = drop->find("Arm");
        if (const Ref<Animator> animator = dropArm ? dropArm->get<Animator>() : Ref<Animator>()) {
            animator->play("ArmOpen");
        }
    }
}

// Trace i marks where the ball is after i + 1 seconds, so the third lies 9 halfG below the start.
// Marks that would fall below the ground are held at 0. Labels get the same heights but keep their
// own x.
void ModelManager::SetTracePosition(float height) {
    for (int i = 0; i < traces.size(); ++i) {
        traces[i]->setLocalPosition(Vec3(0, std::max(0.0f, height - Constants::halfG * float((i + 1) * (i + 1))), 0));
    }
    for (int i = 0; i < traceTexts.size(); ++i) {
        const float y = std::max(0.0f, height - Constants::halfG * float((i + 1) * (i + 1)));
        traceTexts[i]->setLocalPosition(Vec3(traceTexts[i]->localPosition().x, y, 0));
    }
}

void ModelManager::ShowTraces(int index, bool value) {
    if (index < 0) return;
    // The two lists are checked separately, since there may be fewer labels than traces.
    if (index < traces.size()) traces[index]->setActive(value);
    if (index < traceTexts.size()) traceTexts[index]->setActive(value);
}

Task<> ModelManager::ShowBarsAsync(float height, float time) {
    static const char* const colours[] = {"#00b0f0", "#70ad47", "#ffff00", "#ffc000", "#ff0000"};
    const List<Ref<Node>> holders = childrenByName(barGroup);
    List<Ref<Renderer>> bars;
    for (const Ref<Node>& holder : holders) {
        if (const Ref<MeshRenderer> mesh = holder->getInChildren<MeshRenderer>(Inactive::Include)) bars.add(mesh);
    }
    for (int i = 0; i < bars.size(); ++i) {
        const Color colour = i < 5 ? Color::parse(colours[i]).value_or(Color::white) : Color::white;
        holders[i]->show();
        const Ref<Renderer>& bar = bars[i];
        // Each bar starts fully transparent, because MaterialFadeIn raises the alpha from whatever
        // value it finds.
        bar->material()->setColor(Color(colour.r, colour.g, colour.b, 0));
        // A bar covers the stretch fallen during one second. For i = 1, full is 4 halfG and
        // segment is 3 halfG; the holder sits 4 halfG below the top and the mesh is centred half a
        // segment above it, so the bar meets the bottom of the previous one.
        const float full = Constants::halfG * float((i + 1) * (i + 1));
        const float segment = full - Constants::halfG * float(i * i);
        Node& body = bar->node();
        body.setLocalScale(Vec3(barWidth, segment, body.localScale().z));
        body.setLocalPosition(Vec3(0, segment / 2, 0));
        if (const Ref<Node> holder = body.parent()) holder->setLocalPosition(Vec3(0, height - full, 0));
    }
    const Ref<Node> group = barGroup;
    MainThread::AddJob({this, [group] {
                            if (group) group->show();
                        }});
    // Each fade is awaited before the next starts, so the bars appear in the order of the fall,
    // each taking about the given time.
    for (const Ref<Renderer>& bar : bars) co_await MaterialFadeIn(bar, time);
    co_await nextFrame();
}

Task<> ModelManager::MaterialFadeIn(Ref<Renderer> target, float time) {
    const Shared<Material> material = target->material();
    const float a0 = material->color().a;
    float p = 0;
    while (p < 1) {
        // The colour is read again each frame and only its alpha is replaced, so a change of hue
        // during the fade is kept. From an alpha of 0, halfway through gives 0.5.
        const Color now = material->color();
        material->setColor(Color(now.r, now.g, now.b, a0 + (1 - a0) * std::clamp(p, 0.0f, 1.0f)));
        co_await nextFrame();
        p += Time::delta() / time;
    }
}

// Starts with the first two objects shown. With fewer than two, none is shown.
void ModelManager::ResetBG02() {
    for (const Ref<Node>& drop : dropObjects) drop->hide();
    if (dropObjects.size() > 1) {
        dropObjects[0]->show();
        dropObjects[1]->show();
    }
    RearrangeBG02Objects();
}

void ModelManager::ToggleBG02Objects(int index) {
    if (index < 0 || index >= dropObjects.size()) return;
    const Ref<Node>& drop = dropObjects[index];
    drop->setActive(!drop->active());
    const bool anyShown = std::any_of(dropObjects.begin(), dropObjects.end(),
                                      [](const Ref<Node>& each) { return each->activeInHierarchy(); });
    // Only while the stage shows can a flip be told from the others; a hidden stage keeps the choice.
    if (!anyShown && drop->parent() && drop->parent()->activeInHierarchy()) drop->setActive(!drop->active());
    RearrangeBG02Objects();
}

// Only objects visible in the hierarchy are counted, so this has no effect while the stage is
// hidden. RunAsync therefore shows the stage before it calls ResetBG02.
void ModelManager::RearrangeBG02Objects() {
    List<Ref<Node>> shown;
    for (const Ref<Node>& drop : dropObjects) {
        if (drop->activeInHierarchy()) shown.add(drop);
    }
    const int n = shown.size();
    for (int i = 0; i < n; ++i) {
        // Spaces the objects 25 apart, centred on 0: two stand at -12.5 and 12.5, three at -25, 0
        // and 25. Their targets are lifted back to the top as well, so a changed selection is
        // ready to drop again.
        shown[i]->setLocalPosition(Vec3(25.0f * float(i) - 12.5f * float(n - 1), 0, 0));
        if (const Ref<Node> target = shown[i]->find("Target")) {
            target->setLocalPosition(Vec3(0, GameManager::FALL_HEIGHT, 0));
        }
    }
}

// The flow

void GameManager::start() {
    ui = findComponent<UIManager>();
    modelManager = findComponent<ModelManager>(Inactive::Include);
    zoom = findComponent<PinchAndZoom>(Inactive::Include);
    isARSearching = false;
    if (!mainCam) mainCam = findNode("CameraGroup");
    if (!model && modelManager) model = Ref<Node>(&modelManager->node());
    cameraPosition = childrenByName(findNode("CameraMovingPosition"));
    imageTarget = findComponent<PictureTargetController>(Inactive::Include);
    progress = 0;
    isFirstPersonView = false;
    ui->ShowTitle();
    model->hide();

    ui->OntitleClicked = {this, [this] {
                              ui->ShowARMessage();
                              SoundManager::Play("Sound_01");
                              isARSearching = true;
                          }};
    ui->OnReplayClicked = {this, [this] { (void)PlayFreefallAsync(); }};
    ui->OnChangeViewClicked = {this, &GameManager::ChangeView};
    ui->OnNext1Clicked = {this, [this] {
                              ui->ShowNextButton(false);
                              ++progress;
                          }};
    ui->OnSelectPanelObjectClicked = {this, [this](int index) { modelManager->ToggleBG02Objects(index); }};
    // The falls are started without being awaited, so all visible targets drop together instead of
    // in turn.
    ui->OnDropButtonClicked = {this, [this] {
                                   modelManager->OpenAllArms();
                                   for (const Ref<Node>& drop : modelManager->dropObjects) {
                                       if (!drop->activeInHierarchy()) continue;
                                       if (const Ref<Node> target = drop->find("Target")) {
                                           (void)FreefallAsync(target, FALL_HEIGHT);
                                       }
                                   }
                               }};
    ui->OnRestartClicked = {this, [this] { (void)RunAsync(); }};
    watchesMarker_ = watchesKey_ = true;
    modelManager->SetTracePosition(FALL_HEIGHT);
}

void GameManager::update() {
    // The marker and the space key each start the lesson at most once. OnRecognized clears
    // isARSearching, so if both happen in the same frame the second test fails and RunAsync starts
    // only once.
    if (watchesMarker_ && imageTarget && imageTarget->tracked && isARSearching) {
        watchesMarker_ = false;
        OnRecognized();
    }
    if (watchesKey_ && Input::keyHeld(Key::Space) && isARSearching) {
        watchesKey_ = false;
        OnRecognized();
    }
}

void GameManager::OnRecognized() {
    logInfo("Marker Founded");
    ui->HideAll();
    isARSearching = false;
    // From here on the lesson's own camera shows the tower.
    if (arCamera) arCamera->setEnabled(false);
    if (gameCamera) gameCamera->setEnabled(true);
    (void)RunAsync();
}

void GameManager::ResetAll() {
    ui->HideAll();
    modelManager->HideAll();
    model->hide();
}

Task<> GameManager::WaitNextButtonAsync() {
    // progress counts clicks, so one made while a notice was still open is remembered and this
    // returns at once. It is set back to zero afterwards so that the next wait needs a new click.
    co_await until([this] { return progress > 0; });
    progress = 0;
}

void GameManager::ResetBallPosition(const Ref<Node>& target, float height) { setLocalHeight(target, height); }

void GameManager::ResetView() {
    // Detached before it is placed; otherwise the camera would stay a child of the ball and be
    // carried along by the next fall.
    mainCam->attachTo(Ref<Node>());
    if (cameraPosition.size() > 1) mainCam->setPosition(cameraPosition[1]->position());
    isFirstPersonView = false;
}

void GameManager::ChangeView() {
    const Ref<Node>& ball = modelManager->ball;
    // A ball on the ground is lifted first, so the switched view starts from the top.
    if (ball->localPosition().y <= 0) ResetBallPosition(ball, FALL_HEIGHT);
    if (isFirstPersonView) return ResetView();
    // As a child of the ball's camera point with no offset, the camera falls with the ball.
    mainCam->attachTo(ball->find("CameraPosition"));
    mainCam->setLocalPosition(Vec3());
    isFirstPersonView = true;
}

Task<> GameManager::CameraMoveAsync(float startAt, float duration) {
    MainThread::AddJob({this, [this] { mainCam->setPosition(cameraPosition[0]->position()); }});
    const float pause = static_cast<float>(static_cast<int>(startAt * 1000)) / 1000;
    co_await seconds(pause);
    moveElapsed_ = 0;
    moveProgress_ = 0;
    MainThread::AddJob({this, [this, duration] { run(cameraMoveJob(duration)); }});
    co_await seconds(pause);
}

Routine GameManager::cameraMoveJob(float duration) {
    const Vec3 from = cameraPosition[0]->position(), to = cameraPosition[1]->position();
    while (moveElapsed_ <= duration) {
        moveElapsed_ += Time::delta();
        const float x = moveElapsed_ / duration;
        // Eases the move in and out: a quarter of the way through the time gives 0.156 of the
        // path, and half gives 0.5.
        moveProgress_ = x * x * (3 - 2 * x);
        mainCam->setPosition(lerp(from, to, moveProgress_));
        co_await nextFrame();
    }
}

Task<> GameManager::ShowTracesAsync() {
    for (int i = 0; i < 5; ++i) {
        co_await seconds(1);
        // One trace appears per second. Run beside the fall, this shows each mark at about the
        // moment the ball passes it.
        modelManager->ShowTraces(i, true);
    }
}

Task<> GameManager::PlayFreefallAsync() { co_await FreefallAsync(modelManager->ball, FALL_HEIGHT); }

Task<> GameManager::FreefallAsync(Ref<Node> target, float height) {
    // The wait begins once the job has lifted the target, so a body that already rests on the ground still falls
    // the whole way before the wait ends.
    const auto lifted = std::make_shared<bool>(false);
    MainThread::AddJob({this, [this, target, height, lifted] { run(fallJob(target, height, lifted)); }});
    co_await nextFrame();
    co_await until([target, lifted] { return !target || (*lifted && target->localPosition().y <= 0); });
}

Routine GameManager::fallJob(Ref<Node> target, float height, std::shared_ptr<bool> lifted) {
    // The start time belongs to the shared queue, not to this fall, so targets dropped together
    // run on one clock, and starting another fall restarts it for any still in the air.
    MainThread::instance->startTime = Time::now();
    co_await nextFrame();
    if (!target) co_return;
    ResetBallPosition(target, height);
    modelManager->OpenAllArms();
    *lifted = true;
    while (target && target->localPosition().y > 0) {
        const float elapsed = Time::now() - MainThread::instance->startTime;
        // The height is worked out from the total elapsed time instead of being added up per
        // frame, so the frame rate does not change the fall. After 2 seconds the target is 4 halfG
        // below the start; the limit at 0 is what ends the loop.
        setLocalHeight(target, std::max(height - Constants::halfG * elapsed * elapsed, 0.0f));
        co_await nextFrame();
    }
    if (target) setLocalHeight(target, 0);
}

Task<> GameManager::SoundPlayAsync(String soundName) {
    // A missing clip ends the task at once, so the whenAll in RunAsync then waits only for the
    // camera.
    if (!hasNarration(soundName)) co_return;
    logInfo("Play " + soundName);
    SoundManager::Play(soundName);
    const int milliseconds = static_cast<int>(SoundManager::Length(soundName) * 1000);
    co_await realSeconds(milliseconds / 1000.0f);
}

// The whole lesson in order, with each await holding it until the learner or an animation is done.
// The restart button calls it again, so it begins by hiding whatever an earlier run left on
// screen.
Task<> GameManager::RunAsync() {
    ResetAll();
    co_await ui->ShowNotification(0);
    model->show();
    modelManager->ShowBG01(true);
    ResetBallPosition(modelManager->ball, FALL_HEIGHT);
    co_await whenAll({SoundPlayAsync("Sound_Narr00"), CameraMoveAsync(3, 5)});
    co_await ui->ShowNotification(1);
    co_await PlayFreefallAsync();
    co_await seconds(0.5f);
    ui->ShowReplayButtons(true);
    ui->ShowNextButton(true);
    co_await ui->ShowNotification(2);
    co_await WaitNextButtonAsync();
    ui->ShowNextButton(true);
    co_await ui->ShowNotification(3);
    co_await WaitNextButtonAsync();

    bool right = co_await ui->ShowQuiz(0, 2, true);
    // A wrong answer leads to a hint and a Next click before the quiz returns, this time without
    // narration. The other quizzes follow the same pattern, some with a replay of the fall.
    while (!right) {
        co_await ui->ShowNotification(4);
        ui->ShowNextButton(true);
        co_await WaitNextButtonAsync();
        right = co_await ui->ShowQuiz(0, 2, false);
    }
    co_await ui->ShowNotification(5);

    right = co_await ui->ShowQuiz(1, List<int>{2, 3}, true);
    while (!right) {
        co_await ui->ShowNotification(6);
        ui->ShowNextButton(true);
        co_await PlayFreefallAsync();
        co_await WaitNextButtonAsync();
        right = co_await ui->ShowQuiz(1, List<int>{2, 3}, false);
    }
    co_await ui->ShowNotification(7);
    ui->ShowReplayButtons(false);
    // Brings the camera back outside, since the learner may have left it riding on the ball, and
    // the traces are meant to be seen from there.
    ResetView();
    co_await ui->ShowNotification(8);
    co_await whenAll({ShowTracesAsync(), PlayFreefallAsync()});
    co_await ui->ShowNotification(9);
    co_await ui->ShowNotification(10);

    zoom->IsEnabled = true;
    (void)modelManager->ShowBarsAsync(FALL_HEIGHT, 1);
    ui->ShowMeasureTable(true);
    const Ref<MeasureTable> table = ui->measureTable;
    for (;;) {
        co_await until([table] { return table->IsDone; });
        if (table->Result) break;
        // Lowered before the notice is awaited, so the loop waits for a new press of Confirm
        // instead of reading the old result again.
        table->IsDone = false;
        co_await ui->ShowNotification(11);
    }
    // Clears the rows and IsDone, so a restarted lesson does not find the table already finished.
    table->ResetTable();
    ui->ShowMeasureTable(false);
    model->hide();
    zoom->IsEnabled = false;
    ResetView();
    ui->ShowNextButton(true);
    ui->ShowGraph(true);
    co_await ui->ShowNotification(12);
    co_await WaitNextButtonAsync();

    right = co_await ui->ShowQuiz(2, 2, true);
    while (!right) {
        co_await ui->ShowNotification(13);
        ui->ShowNextButton(true);
        co_await PlayFreefallAsync();
        co_await WaitNextButtonAsync();
        right = co_await ui->ShowQuiz(2, 2, false);
    }
    ui->ShowGraph(false);
    co_await ui->ShowNotification(14);
    co_await ui->ShowNotification(15);
    model->show();
    modelManager->ShowBG01(false);
    modelManager->ShowBG02(true);
    // Has to come after the stage is shown, because the objects are arranged only when they are
    // visible.
    modelManager->ResetBG02();
    co_await ui->ShowNotification(16);
    // The script ends here. From now on the drop, select, info and restart buttons act through
    // their callbacks.
    ui->ShowDropButtons(true);
}

}  // namespace vq::app::m231001076
