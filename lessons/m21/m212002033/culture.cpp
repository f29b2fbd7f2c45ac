/*
 * Plays a lesson of six narrated scenes and the quiz that closes it. AppManager writes each scene
 * as a list of chains, a routine with an optional callback, and stores the lists by step for the
 * task runner to play. The last scene opens the quiz panel and pauses the script; the panel steps
 * through its items with a voice clip for each and resumes the script once the last item has had
 * its time. A second form of the quiz also waits for a choice between two statements. Popups turn
 * to face the viewer and share the duty of giving the step menu back.
 */
#include "lessons/m21/m212002033/culture.h"

namespace vq::app::m212002033 {

using task_runner::CoroutineManager;
using task_runner::SoundManager;
using Runner = task_runner::TaskCoroutines;

namespace {

/// A name written in scene text may mark its line break as a backslash and an n.
String withLineBreaks(const String& text) { return replaceAll(text, "\\n", "\n"); }

Ref<SoundManager> sound() { return SoundManager::Instance(); }

// Lifts the pause that the script of scene 6 sets after showing the quiz; both quiz panels end
// through this.
void resumeLesson() { AppManager::Instance()->TaskCallback()->SetResume({}); }

/// The controls and the narration of quiz item `index`, 0 to 4, narrated 0.5 s after it shows. An earlier item stops
/// the panel's routines. For the last item the result is how long its narration lasts with its delay, ten seconds
/// at least; otherwise -1.
float enterItem(Component& panel, Node& prev, Node& next, int index) {
    if (index < 0 || index > 4) return -1;
    prev.setActive(index > 0);
    next.setActive(index < 4);
    // Going back from the last item cancels its pending completion here, so the lesson does not
    // resume while an earlier item is on show.
    if (index < 4) panel.stopAllRoutines();
    // Clip names count from 1, so index 0 plays SV_Popup1.
    const float length = sound()->PlaySoundByClipName(SOUND_TYPE::VOICE, formatText("SV_Popup{0}", index + 1), 0.5f);
    return index == 4 ? std::max(length, 10.0f) : -1;
}

}  // namespace

// Entry n here, entry n of defaultQuestions() and clip SV_Popup(n+1) belong to the same item, so
// reorder them together.
List<String> Scene06Controller::defaultAnswers() {
    return {"문화의\n학습성", "문화의\n공유성", "문화의\n축적성", "문화의\n변동성", "문화의\n전체성"};
}

List<String> Scene06Controller::defaultQuestions() {
    return {
        "5살 때 부터 한국에서 자란 라파엘은 한국의 문화를 보고 배웠기 때문에 한국의 언어와 문화에 익숙해졌습니다. "
        "이처럼 문화는 타고나는 것이 아니라 학습되는 것입니다.",
        "우리나라에서 엿이나 떡은 합격을 기원하는 의미의 선물입니다. "
        "이처럼 문화는 한 사회의 구성원들이 공유하는 공통된 생활양식입니다.",
        "엿을 만드는 방법은 언어와 문자를 통해 한 세대에서 다음 세대로 전승되고 쌓여갑니다. "
        "그 과정에서 문화는 점차 풍부해지고 더욱 발전하게 됩니다.",
        "수능 응원 문화는 계속해서 변해가고 있습니다. "
        "또한 우리나라의 입시제도는 사회전반적인 변화와 함께 다양한 변화가 시도되어 왔습니다.",
        "치열한 우리나라의 입시제도는 사교육 시장과 청소년들과 학부모의 문화에도 영향을 미칩니다. "
        "이처럼 한 사회의 문화를 구성하는 요소들은 서로 밀접하게 연결되어 있습니다."};
}

// Both start() and AppManager::ShowUIScene06 call this, so it must bear being run twice: it puts
// the panel back to item 0 whatever was on show.
void Scene06Controller::Init() {
    m_PrevBtn->show();
    m_NextBtn->show();
    m_CompleteBtn->hide();
    m_SelectionRadial = node().get<SelectionRadial>();
    if (m_SelectionRadial) m_SelectionRadial->Hide();
    m_CurrentStep = 0;
    ChangeStep(0);
}

void Scene06Controller::ChangeStep(int index) {
    // Has to come before enterItem, which starts the new item's voice on the same channel.
    sound()->StopSound(SOUND_TYPE::VOICE);
    const float lastItemTime = enterItem(*this, *m_PrevBtn, *m_NextBtn, index);
    // A last narration of 8 s counts as 10, so the lesson resumes 10.5 s after the item appears;
    // one of 14 s gives 14.5 s.
    if (lastItemTime >= 0) run(OnCompleteRoutine(lastItemTime + 0.5f));
    // The lists can be set from the scene, so an item without both texts leaves the panel's
    // earlier text and timer as they are.
    if (index < 0 || index >= m_Answers.size() || index >= m_Questions.size()) return;
    m_AnswerTxt->setText(withLineBreaks(m_Answers[index]));
    m_AnswerTxt->node().hide();
    m_MarkTxt->show();
    m_QuestionsTxt->setText(m_Questions[index]);
    m_TimeLeft = 10;
    m_TimerEnabled = true;
    if (m_SelectionRadial) m_SelectionRadial->Show();
    sound()->PlaySoundByClipName(SOUND_TYPE::SE, "MenuSelect", 0);
}

void Scene06Controller::update() {
    if (!m_TimerEnabled) return;
    m_TimeLeft -= Time::delta();
    // The name is revealed once when the time runs out, by the same path as a touch; OnSelection
    // then stops the countdown.
    if (m_TimeLeft >= 0) return;
    m_TimeLeft = 10;
    OnSelection();
    m_TimerEnabled = false;
}

// Revealing the name does not move the quiz on. Clearing the timer keeps update() from revealing
// it again and repeating the sound.
void Scene06Controller::OnSelection() {
    m_AnswerTxt->node().show();
    m_MarkTxt->hide();
    if (m_SelectionRadial) m_SelectionRadial->Hide();
    m_TimerEnabled = false;
    sound()->PlaySoundByClipName(SOUND_TYPE::SE, "SE_Answer", 0);
}

void Scene06Controller::OnCllickNext() {
    // At the last item the index stays put, but ChangeStep still runs and starts that item afresh.
    if (m_CurrentStep < m_Answers.size() - 1) ++m_CurrentStep;
    logInfo(">>> OnCllickNext({0})", m_CurrentStep);
    ChangeStep(m_CurrentStep);
}

void Scene06Controller::OnClickPrev() {
    if (m_CurrentStep > 0) --m_CurrentStep;
    logInfo(">>> OnClickPrev({0})", m_CurrentStep);
    ChangeStep(m_CurrentStep);
}

Routine Scene06Controller::OnCompleteRoutine(float delay) {
    logInfo(">>>> OnCompleteRoutine");
    co_await seconds(delay);
    m_TimerEnabled = false;
    resumeLesson();
    co_await nextPhysicsStep();
}

void Scene06ControllerNew::Init() {
    m_PrevBtn->show();
    m_NextBtn->show();
    m_CurrentStep = 0;
    ChangeStep(0);
}

void Scene06ControllerNew::ChangeStep(int index) {
    sound()->StopSound(SOUND_TYPE::VOICE);
    // Both flags are cleared before the last item's routine starts, as CheckComplete needs the two
    // of them set for this item and not left from an earlier one.
    m_IsNarrationEnded = false;
    m_IsSolved = false;
    const float lastItemTime = enterItem(*this, *m_PrevBtn, *m_NextBtn, index);
    if (lastItemTime >= 0) run(OnNarrationCompleteRoutine(lastItemTime));
    // An item here also needs its pair of statements, so m_Problems has to be as long as the other
    // two lists.
    if (index < 0 || index >= m_Answers.size() || index >= m_Questions.size() || index >= m_Problems.size()) return;
    m_AnswerTxt = m_Answers[index];
    m_Problem = m_Problems[index];
    // An item with fewer than two statements shows an empty line instead of reading past the list.
    m_TopProblemTxt->setText(m_Problem.m_String.size() > 0 ? withLineBreaks(m_Problem.m_String[0]) : "");
    m_BottomProblemTxt->setText(m_Problem.m_String.size() > 1 ? withLineBreaks(m_Problem.m_String[1]) : "");
    m_TopOXTxt->node().hide();
    m_BottomOXTxt->node().hide();
    m_QuestionsTxt->setText(m_Questions[index]);
    m_TimeLeft = 10;
    m_TimerEnabled = true;
    sound()->PlaySoundByClipName(SOUND_TYPE::SE, "MenuSelect", 0);
}

void Scene06ControllerNew::update() {
    if (!m_TimerEnabled) return;
    m_TimeLeft -= Time::delta();
    // Running out only starts the ten seconds again; unlike in Scene06Controller, it reveals
    // nothing.
    if (m_TimeLeft < 0) m_TimeLeft = 10;
}

void Scene06ControllerNew::OnSelection(int choice) {
    // Ignores a second choice during the second before the next item, which would otherwise start
    // another ChangeStepRoutine and skip an item.
    if (m_IsSolved || choice < 0 || choice >= m_Problem.m_OX.size()) return;
    // The mark is compared without spaces or case, so " o " counts as right, while the panel shows
    // it as written. The result decides only the sound: a wrong choice moves on too.
    const bool right = toUpper(trim(m_Problem.m_OX[choice])) == "O";
    sound()->PlaySoundByClipName(SOUND_TYPE::SE, right ? "SE_Answer" : "FX_Alert", 0);
    m_TopOXTxt->setText(m_Problem.m_OX.size() > 0 ? m_Problem.m_OX[0] : "");
    m_BottomOXTxt->setText(m_Problem.m_OX.size() > 1 ? m_Problem.m_OX[1] : "");
    m_TopOXTxt->node().show();
    m_BottomOXTxt->node().show();
    m_IsSolved = true;
    // With five items, items 0 to 3 move on after a second; item 4 has nothing after it and tries
    // to complete instead.
    if (m_CurrentStep < m_Answers.size() - 1) {
        run(ChangeStepRoutine(1));
    } else {
        CheckComplete();
    }
}

void Scene06ControllerNew::OnCllickNext() {
    if (m_CurrentStep < m_Answers.size() - 1) ++m_CurrentStep;
    ChangeStep(m_CurrentStep);
}

void Scene06ControllerNew::OnClickPrev() {
    if (m_CurrentStep > 0) --m_CurrentStep;
    ChangeStep(m_CurrentStep);
}

// Called from both sides, by the choice on the last item and by the end of its narration time;
// whichever comes second finds both flags set and resumes the lesson.
void Scene06ControllerNew::CheckComplete() {
    if (!m_IsNarrationEnded || !m_IsSolved) return;
    sound()->StopSound(SOUND_TYPE::VOICE);
    resumeLesson();
}

Routine Scene06ControllerNew::ChangeStepRoutine(float delay) {
    co_await seconds(delay);
    // For items before the last this reaches stopAllRoutines(), which covers this routine as well,
    // so no needed work should follow it.
    OnCllickNext();
    co_await nextPhysicsStep();
}

Routine Scene06ControllerNew::OnNarrationCompleteRoutine(float delay) {
    co_await seconds(delay);
    m_IsNarrationEnded = true;
    CheckComplete();
    co_await nextPhysicsStep();
}

AppManager::AppManager() {
    // The culture lesson plays no sound on a step change, and a step forward leaves the free routines running.
    soundsOnlyGoingBack = true;
    touchSound = "";
    stopsRoutinesGoingOn = false;
    // BuildChains fills six lists, one for each of these steps, so the two counts change together.
    stepCount = 6;
}

Shared<task_runner::TaskCallback> AppManager::CreateTaskCallback() {
    // BuildChains casts m_TaskCallback back to this type to bind its hooks, so the object made
    // here has to stay of this class.
    const Shared<m212002033::TaskCallback> calls = make<m212002033::TaskCallback>(this);
    calls->nextStepSound = "SE_NextSound";
    return calls;
}

void AppManager::wake() {
    // Read before the screen is kept on; afterwards it would be true in any case, and onDestroy
    // would never let the screen sleep again.
    screenWasKeptOn_ = Device::isScreenKeptOn();
    Device::keepScreenOn();
    LockCamera = true;
    task_runner::AppManager::wake();
    if (const Ref<Node> exitMenu = registered("exit_menu")) exitMenu->hide();
    m_IsPlayIntro = true;
}

void AppManager::onDestroy() {
    if (!screenWasKeptOn_) Device::letScreenSleep();
}

// The result may be null for a name that is not registered, so callers test it before use.
Ref<Node> AppManager::registered(const String& name) {
    return task_runner::GameObjectManager::Instance()->InstanceIDToObject(name);
}

void AppManager::Init() {
    m_ChainPool = {};
    m_WhereToAppStart = APP_STEP_TYPE::APP_STEP1;
    const Ref<task_runner::ProgressMenuController> menu = m_TaskCallback->ProgressMenu();
    // The menu's step is set first because SetupTask below reads it back from the menu.
    menu->SetCurrentProgressStep(static_cast<int>(m_WhereToAppStart));
    if (const Ref<Node> content = registered("app_content")) content->setParent(nullptr);
    SetupTask(menu->CurrentProgressStep());
}

void AppManager::ChangeStep(int step) {
    // Sound stops at once, while the scene changes only after the fade, so no narration runs on
    // over the darkening view.
    sound()->StopSound(SOUND_TYPE::VOICE);
    sound()->StopSound(SOUND_TYPE::SE);
    CoroutineManager::Start(changeStep(step));
}

Routine AppManager::changeStep(int step) {
    // Waits until the view is dark before the step changes, which hides the swap of scenes.
    co_await seconds(fade(false));
    co_await nextPhysicsStep();
    m_TaskCallback->ProgressMenu()->SetCurrentProgressStep(step);
    OnProgressMenuStepChanged(step, step);
}

float AppManager::fade(bool in) {
    const Ref<Camera> camera = Camera::main();
    const Ref<CameraFade> fader = camera ? camera->node().get<CameraFade>() : nullptr;
    // Without a camera or its fade the duration is 0, so the routines that wait for it go straight
    // on.
    if (!fader) return 0;
    fader->run(in ? fader->fadeIn() : fader->fadeOut());
    return fader->duration;
}

// The task runner counts a fixed step as one of its frames.
Routine AppManager::SetFadeInRoutine() {
    co_await seconds(fade(true));
    co_await nextPhysicsStep();
}

Routine AppManager::SetFadeOutRoutine() {
    co_await seconds(fade(false));
    co_await nextPhysicsStep();
}

Routine AppManager::ShowUIScene06() {
    if (const Ref<Node> panel = registered("s6_ui")) {
        panel->show();
        // Init() comes after show(), and the routine does not wait for the quiz: the pause hook on
        // its chain holds the script instead.
        if (const Ref<Scene06Controller> quiz = panel->get<Scene06Controller>()) quiz->Init();
    }
    co_await nextPhysicsStep();
}

void AppManager::BuildChains() {
    for (const char* name : {"2d_content", "3d_content"}) {
        if (const Ref<Node> object = registered(name)) object->show();
    }
    // All scenes start hidden, since each step's script shows only its own and a restart at
    // another step would leave the old one standing.
    for (const char* name : {"s1", "s2", "s3", "s4", "s5", "s6", "s6_ui"}) {
        if (const Ref<Node> object = registered(name)) object->hide();
    }

    const Shared<m212002033::TaskCallback> calls = m_TaskCallback.as<m212002033::TaskCallback>();
    const Callback<Value> narration{calls.pointer(), &m212002033::TaskCallback::GeneralNarration};
    const Callback<Value> animation{calls.pointer(), &m212002033::TaskCallback::GeneralAnimation};
    const Callback<Value> next{calls.pointer(), &m212002033::TaskCallback::SetNextStepButtonClick};
    const Callback<Value> pause{calls.pointer(), &m212002033::TaskCallback::SetPause};
    const Callback<Value> finish{calls.pointer(), &m212002033::TaskCallback::ShowPopupFinsh};

    List<Chain> steps[6];
    // The helpers below add to whichever list script points at. It is null until open() sets it,
    // so each scene's block has to begin with open().
    List<Chain>* script = nullptr;
    const auto show = [&](const char* name) { script->add({Runner::SetActiveObjectRoutine(name, true), {}}); };
    const auto hide = [&](const char* name) { script->add({Runner::SetActiveObjectRoutine(name, false), {}}); };
    const auto rebind = [&](const char* name) { script->add({Runner::RebindAnimationRoutine(name), {}}); };
    const auto wait = [&](float s) { script->add({Runner::WaitRoutine(s), {}}); };
    const auto fadeIn = [&] { script->add({{SetFadeInRoutine(), "<SetFadeInRoutine>d__0"}, {}}); };
    const auto fadeOut = [&] { script->add({{SetFadeOutRoutine(), "<SetFadeOutRoutine>d__0"}, {}}); };
    const auto flag = [&](const char* who, const char* parameter, bool value) {
        script->add({Runner::PlayAnimationRoutine(who, parameter, Runner::ANI_PARAM_TYPE::BOOL, value, 1), animation});
    };
    // Passing false leaves the clip without the narration hook.
    const auto say = [&](const char* clip, bool hooked = true) {
        script->add({Runner::PlayAudioClipRoutine(SOUND_TYPE::VOICE, String(clip), 0), hooked ? narration : nullptr});
    };
    // A narration framed by its speaker's flag.
    const auto talk = [&](const char* who, const char* parameter, const char* clip, bool hooked = true) {
        flag(who, parameter, true);
        say(clip, hooked);
        flag(who, parameter, false);
    };
    // Every step opens on its scene and its first speakers put back to rest, and scenes 1 to 5 close with a fade
    // and the step's advance.
    const auto open = [&](int step, std::initializer_list<const char*> rested) {
        script = &steps[step - 1];
        show("exit_menu");
        show(formatText("s{0}", step).c_str());
        for (const char* who : rested) rebind(who);
    };
    const auto close = [&](int step) {
        fadeOut();
        script->add({Runner::SetActiveObjectRoutine(formatText("s{0}", step), false), next});
    };

    open(1, {"s1_reporter"});
    fadeIn();
    wait(0.3f);
    talk("s1_reporter", "setTalking", "SV_Scene1");
    close(1);

    open(2, {"s2_raphael"});
    fadeIn();
    wait(0.3f);
    talk("s2_raphael", "setCheer", "SV_Scene2_1", false);
    wait(0.3f);
    say("SV_Scene2_2");
    wait(0.3f);
    talk("s2_raphael", "setTalking", "SV_Scene2_3");
    wait(0.3f);
    say("SV_Scene2_4");
    close(2);

    open(3, {});
    // The scene ends with the parent hidden and the reporter shown, so a replay has to set both
    // again before the view fades in. The parent is shown before being rebound.
    show("s3_male_parent");
    rebind("s3_male_parent");
    hide("s3_reporter");
    fadeIn();
    wait(0.3f);
    talk("s3_male_parent", "setTalking", "SV_Scene3_1");
    wait(0.3f);
    say("SV_Scene3_2");
    wait(0.3f);
    talk("s3_male_parent", "setTalking", "SV_Scene3_3");
    wait(0.3f);
    say("SV_Scene3_4");
    wait(0.3f);
    talk("s3_male_parent", "setTalking", "SV_Scene3_5");
    // The two speakers change places while the view is dark, between this fade and the next.
    fadeOut();
    hide("s3_male_parent");
    show("s3_reporter");
    rebind("s3_reporter");
    fadeIn();
    talk("s3_reporter", "setTalking", "SV_Scene3_6");
    close(3);

    open(4, {"s4_male_student", "s4_female_student"});
    fadeIn();
    wait(0.3f);
    talk("s4_female_student", "setCheer", "SV_Scene4_1");
    wait(0.3f);
    talk("s4_male_student", "setCheer", "SV_Scene4_2");
    wait(0.3f);
    say("SV_Scene4_3");
    close(4);

    open(5, {"s5_promotion", "s5_female_parent"});
    fadeIn();
    wait(0.3f);
    say("SV_Scene5_1");
    wait(0.3f);
    say("SV_Scene5_2");
    wait(0.3f);
    talk("s5_female_parent", "setTalking", "SV_Scene5_3");
    wait(0.3f);
    say("SV_Scene5_4");
    close(5);

    open(6, {"s6_reporter"});
    fadeIn();
    wait(0.3f);
    talk("s6_reporter", "setTalking", "SV_Scene6");
    // This scene has no close(): it stays visible behind the quiz. The pause hook holds the script
    // until the panel calls resumeLesson(), and the last chain carries the finish popup.
    script->add({{ShowUIScene06(), "<ShowUIScene06>d__0"}, pause});
    script->add({Runner::WaitRoutine(2), finish});

    // Moving empties the local lists, so every chain has to be added before this loop.
    for (int step = 1; step <= 6; ++step) m_ChainPool.set(stepName(step), std::move(steps[step - 1]));
}

void RoomPopup::onEnable() {
    const Ref<Camera> camera = Camera::main();
    // Only the horizontal direction is used, so the popup stays upright when the head tilts:
    // facing (0, 0, 1) gives 0 degrees and (1, 0, 0) gives 90. Without a camera it faces forward.
    const Vec3 facing = camera ? camera->node().forward() : Vec3::forward;
    // Looking straight up or down, it keeps the way it stood.
    if (pivot && std::abs(facing.x) + std::abs(facing.z) > 0.001f)
        pivot->setRotation(Quat::euler(0, toDegrees(std::atan2(facing.x, facing.z)), 0));
    // Only a popup that really hid the menu remembers it. A menu already hidden, by another popup
    // or by the lesson, is therefore not brought up when this one closes.
    if (stepMenu && stepMenu->active()) {
        stepMenu->hide();
        tookTheMenu_ = true;
    }
}

void RoomPopup::onDisable() {
    if (!tookTheMenu_) return;
    tookTheMenu_ = false;
    // Another popup still open keeps the menu aside, and gives it back as it closes.
    const List<Ref<Node>> popups = node().parent() ? node().parent()->children() : List<Ref<Node>>();
    // Only siblings are searched, so popups that share a step menu need the same parent. If the
    // finish popup hid the menu and closes while the leaving question is open, the question takes
    // over the flag and shows the menu on its own closing.
    for (const Ref<Node>& other : popups) {
        const Ref<RoomPopup> popup = other->get<RoomPopup>();
        if (popup && popup != Ref<RoomPopup>(this) && other->active()) {
            popup->tookTheMenu_ = true;
            return;
        }
    }
    if (stepMenu) stepMenu->show();
}

}  // namespace vq::app::m212002033
