/*
 * Runs a three-step lesson on a president: BuildChains lays out each step as an ordered chain of
 * narrations, animations, popups and waits, and the TaskCallback methods react as those tasks
 * report. A callback decides what the open popup shows, and holds the script with SetPause or
 * PauseFor where the learner or an animation has to act. The popups and figures then release it
 * through lessonCallbacks, with SetResume or, for the quiz, ResumeActivity. The quiz and vote
 * types are kept on the callback object: one narration sets them and a later popup task reads
 * them, so the order within a chain matters.
 */
#include "lessons/m22/m221002037/president.h"

namespace vq::app::m221002037 {

using task_runner::CoroutineManager;
using task_runner::PopupManager;
using task_runner::SoundManager;
using task_runner::TaskCoroutines;

namespace {

// Gives figures and popups the running lesson's callbacks as this lesson's own type, so that they
// can release the script without holding a reference to it.
Shared<TaskCallback> lessonCallbacks() { return task_runner::lessonCallbacks<TaskCallback>(); }

// A popup that is not open ends in fail, so callers use the result without a null check and must
// ask only while that popup is up.
template <class T>
Ref<T> popup(const String& name) {
    const Ref<T> found = PopupManager::Instance()->controllerOf<T>(name);
    if (!found) fail("the popup " + name + " is not open");
    return found;
}

void playEffect(const String& name) { SoundManager::Instance()->PlaySoundByClipName(SOUND_TYPE::SE, name, 0); }

}  // namespace

// The oath popup

void IntroPopupController::start() {
    // The popup begins bare: OnStartOath brings the bubble, and the narration SV_Scene1_3 swaps it
    // for the button.
    HideSpeechBubble();
    m_ConfirmButton->node().hide();
}

void IntroPopupController::ShowConfirmButton() {
    m_ConfirmButton->node().show();
    playEffect("FX_NextSound");
}

void IntroPopupController::HandleNextStepButtonClick() {
    // Moves on as if the entry after the current one had been clicked in the progress menu: from
    // step 1 it asks for step 2.
    ProgressMenu()->HandleClick(ProgressMenu()->CurrentProgressStep() + 1);
    OnClick("");
}

// Content items

void ContentPopupController::UpdateContent(List<int> items) {
    // Items are numbered from 1 but stored from 0, so {2} shows m_ContentList[1] and hides the
    // rest. An empty list hides everything, and a number past the end matches nothing.
    for (int i = 0; i < m_ContentList.size(); ++i) m_ContentList[i]->setActive(isListed(items, i + 1));
}

// Differs from the base version in also enabling the animator of each shown item, which Reset has
// disabled. Items without an animator are simply shown.
void RolePopupController::UpdateContent(List<int> items) {
    for (int i = 0; i < m_ContentList.size(); ++i) {
        const Ref<Node> item = m_ContentList[i];
        if (isListed(items, i + 1)) {
            item->show();
            if (const Ref<Animator> animator = item->get<Animator>()) animator->setEnabled(true);
        } else {
            item->hide();
        }
    }
}

// Runs each time the popup is shown, through OnPopupShow. Animators go off along with their items,
// so that none is enabled before UpdateContent lists its item.
void RolePopupController::Reset() {
    m_ConfirmButton->node().hide();
    for (const Ref<Node>& item : m_ContentList) {
        item->hide();
        if (const Ref<Animator> animator = item->get<Animator>()) animator->setEnabled(false);
    }
}

void RolePopupController::ShowConfirmButton() {
    m_ConfirmButton->node().show();
    playEffect("FX_NextSound");
}

void RolePopupController::HandleNextStepButtonClick() {
    ProgressMenu()->HandleClick(ProgressMenu()->CurrentProgressStep() + 1);
    OnClick("");
}

// The president's figure

void PresidentController::OnStartOath() {
    popup<IntroPopupController>("Intro")->ShowSpeechBubble();
    // The wait runs as a coroutine, so this handler returns at once and the script is released 0.8
    // seconds after the bubble appears.
    CoroutineManager::Start(coAfterOath());
}

Routine PresidentController::coAfterOath() {
    co_await seconds(0.8f);
    lessonCallbacks()->SetResume({});
    co_await nextFrame();
}

void PresidentController::OnStartListen() {
    logInfo(">>> OnStartListen");
    popup<RolePopupController>("Role")->UpdateContent({1});
    CoroutineManager::Start(coAfterListen());
}

// Item 1 stays for 2.5 seconds, then the popup is emptied and the script released; item 2 follows
// a second later, 3.5 seconds after the start. The popup is looked up anew after each wait, so it
// has to be open at both moments.
Routine PresidentController::coAfterListen() {
    co_await seconds(2.5f);
    popup<RolePopupController>("Role")->UpdateContent({});
    lessonCallbacks()->SetResume({});
    co_await seconds(1);
    popup<RolePopupController>("Role")->UpdateContent({2});
    co_await nextFrame();
}

void PresidentController::OnEndListen() { lessonCallbacks()->SetResume({}); }

// Speech bubbles

void SpeechBubbleAnimationHandler::OnStart() { playEffect("FX_MakerDrop"); }

void SpeechBubbleAnimationHandler::OnComplete() { CoroutineManager::Start(coNext()); }

// Passes from one bubble to the next by the number in the node's own name: a node ending in _5
// leads to items 5 and 6. The lists grow because UpdateContent hides whatever is not listed.
// Bubble 8 ends the run by releasing the pause that TaskStopAfterWaiting set and leaving item 9
// alone. Other numbers change nothing, so the sequence stops there.
Routine SpeechBubbleAnimationHandler::coNext() {
    co_await seconds(1);
    const int number = task_runner::numberAfterUnderscore(node().name());
    const Ref<RolePopupController> role = popup<RolePopupController>("Role");
    switch (number) {
        case 5: role->UpdateContent({5, 6}); break;
        case 6: role->UpdateContent({5, 6, 7}); break;
        case 7: role->UpdateContent({5, 6, 7, 8}); break;
        case 8:
            lessonCallbacks()->SetResume({});
            role->UpdateContent({9});
            break;
        default: break;
    }
    co_await nextPhysicsStep();
}

void TextAnimationHandler::OnStart() { playEffect("FX_MakerDrop"); }

// The vote

void VotePopupController::Reset() { node().getOrAdd<CanvasGroup>()->blocksRaycasts = true; }

// clang-format off
void VotePopupController::StartVote(VOTE_TYPE type) {
    m_VoteType = type;
    // With NONE neither branch runs, and SetMessage shows the texts kept from the last vote, or
    // empty ones if there was none.
    if (type == VOTE_TYPE::FIRST_VOTE) {
        m_Message1 = "청년 추가 고용 장려금";
        m_Message2 = "중소∙중견기업이 청년 추가채용을 할 경우 1명당 연 최대 900만원을 3년간 지원하는 정책";
    } else if (type == VOTE_TYPE::SECOND_VOTE) {
        m_Message1 = "청년 주거안정 정책";
        m_Message2 =
            "공공리모델링 임대주택, 청년전세임대주택, 행복주택 등 대학생, 사회초년생, 신혼부부 등을 위한 맞춤형 청년주거 안정 대책";
    }
    SetMessage(m_Message1, m_Message2);
}

// clang-format on

void VotePopupController::SetMessage(const String& title, const String& description) {
    m_Title->setText(title);
    m_Description->setText(description);
}

void VotePopupController::HandleClick() {
    // Switched off before the script is released, so that one showing takes one click; Reset
    // switches it on again when the popup is next shown.
    node().getOrAdd<CanvasGroup>()->blocksRaycasts = false;
    // Releases the pause that TaskCallback::ShowPopup set on opening the vote. The chain's next
    // task then closes the popup, and HidePopup starts the ministers' ballot.
    lessonCallbacks()->SetResume({});
    OnClick("");
}

// The draw gives 0 or 1, so each minister settles by chance on one end of the blend and keeps it.
void MinisterController::start() { m_Animator->setFloat("Blend", Random::range(0, 2) == 0 ? 0.0f : 1.0f); }

// Shows one sign and hides the other, so a later call can turn a no into a yes. Either image may
// be left unset.
void MinisterController::DoVoting(bool agree) {
    if (m_AgressVoteUI) m_AgressVoteUI->node().setActive(agree);
    if (m_DisagressVoteUI) m_DisagressVoteUI->node().setActive(!agree);
}

void MinisterController::CloseVote() {
    if (m_AgressVoteUI) m_AgressVoteUI->node().hide();
    if (m_DisagressVoteUI) m_DisagressVoteUI->node().hide();
}

// Ministers are found by object name, minister_1 up to minister_ followed by m_MinisterSize, so
// the scene has to provide that whole run of names, each with a MinisterController.
Ref<MinisterController> PresidentPopupController::minister(int number) {
    const Ref<Node> object =
        task_runner::GameObjectManager::Instance()->InstanceIDToObject(formatText("{0}_{1}", "minister", number));
    const Ref<MinisterController> found = object->get<MinisterController>();
    if (!found) fail(object->name() + " has no MinisterController");
    return found;
}

// Draws without replacement: the number is taken out of the caller's list, so the same minister
// cannot come up twice. The list must not be empty.
int PresidentPopupController::GetRandom(List<int>& candidates) {
    const int at = Random::range(0, candidates.size());
    return candidates.removeAt(at);
}

void PresidentPopupController::DoVoting() {
    // Everyone starts with a no, and the ministers drawn below are then turned to yes, so no one
    // is left without a sign.
    for (int i = 1; i <= m_MinisterSize; ++i) minister(i)->DoVoting(false);
    // The upper bound is left out, as GetRandom also relies on, so this gives 16 or 17 yes votes:
    // with 20 ministers, 4 or 3 keep their no.
    const int yes = Random::range(16, 18);
    List<int> candidates;
    for (int i = 1; i <= m_MinisterSize; ++i) candidates.add(i);
    // The smaller of the two numbers keeps GetRandom from drawing on an empty list: with 10
    // ministers, all 10 agree and the loop stops.
    for (int vote = 0; vote < std::min(yes, m_MinisterSize); ++vote) {
        const Ref<MinisterController> chosen = minister(GetRandom(candidates));
        logInfo(">>> 찬성 ({0})", chosen->node().name());
        chosen->DoVoting(true);
    }
    // Gives the signs five seconds, which update counts down. Another ballot within that time
    // starts the count afresh.
    m_TimeLeft = 5;
    m_TimerEnabled = true;
}

void PresidentPopupController::CloseVote() {
    for (int i = 1; i <= m_MinisterSize; ++i) minister(i)->CloseVote();
}

void PresidentPopupController::update() {
    if (!m_TimerEnabled) return;
    m_TimeLeft -= Time::delta();
    // The signs come down on the first frame that takes the time below zero. The timer is switched
    // off with them, so CloseVote runs once per ballot.
    if (m_TimeLeft < 0) {
        CloseVote();
        m_TimerEnabled = false;
        m_TimeLeft = 5;
    }
}

// The O/X quiz

void QuizOXPopupController::Reset() {
    m_Message1.clear();
    m_Message2.clear();
    m_Message3.clear();
    // The animator stays off until HandleClick enables it, so the explanation cannot be revealed
    // before an answer.
    m_Animator->setEnabled(false);
    // The statement is visible but does not take clicks yet; SetMessage opens it once its texts
    // are in place. The explanation's holder stays transparent.
    m_TextHolder1->setAlpha(1);
    m_TextHolder1->blocksRaycasts = false;
    m_TextHolder2->setAlpha(0);
    m_TextHolder2->blocksRaycasts = false;
}

// clang-format off
void QuizOXPopupController::StartQuiz(QUIZ_TYPE type) {
    m_QuizType = type;
    switch (type) {
        case QUIZ_TYPE::FIRST_QUIZ:
            m_Message1 = "대통령은 법률을 집행하기 위해 필요한 사항에 관하여 대통령령을 발할 수 있다.";
            m_Message2 =
                "우리나라 [헌법 제 75조에는  대통령은 법률에서  구체적으로 범위를 정하여 위임 받은 사항과 법률을 집행하기 위해 필요한 사항에 관하여 대통령령을 발할 수 있다 ]고 명시되어 있습니니다.";
            break;
        case QUIZ_TYPE::SECOND_QUIZ:
            m_Message1 = "대통령의 긴급명령은 곧바로 법률의 효력을 갖게 된다.";
            m_Message2 =
                "긴급명령은 선포 즉시 법률적 효력을 갖게 되지만 지체 없이 국회에 보고하여 승인을 얻어야 하며, 승인을 얻지 못한 때에는 효력을 상실합니다.";
            break;
        case QUIZ_TYPE::THIRD_QUIZ:
            m_Message1 = "국무회의는 대통령이 처리해야 할 안건이 발생할 경우 회의를 소집한다.";
            m_Message2 =
                "국무회의는 정기적으로 열리며 필요에 따라 임시국무회의를 소집하기도 합니다. 또한 국무회의는 행정부의 주요업무를 심의하는 행정부 최고의 심의기관으로 대통령이 정책결정에 신중성을 부여하기도 합니다.";
            break;
        // For NONE the method leaves before SetMessage, so the texts stay as they are and the
        // statement's holder is not opened to clicks.
        default: return;
    }
    m_Message3 = "정답:O";
    SetMessage(m_Message1, m_Message2, m_Message3);
}

// clang-format on

void QuizOXPopupController::SetMessage(const String& statement, const String& explanation, const String& answer) {
    m_Text1->setText(statement);
    m_Text2->setText(explanation);
    m_Text3->setText(answer);
    m_TextHolder1->blocksRaycasts = true;
}

void QuizOXPopupController::HandleClick() {
    // Enabling the animator sets off the reveal. The two holders then swap which of them takes
    // clicks, so the statement is answered once per showing.
    m_Animator->setEnabled(true);
    m_TextHolder1->blocksRaycasts = false;
    m_TextHolder2->blocksRaycasts = true;
    OnClick("");
    String narration;
    if (m_QuizType == QUIZ_TYPE::FIRST_QUIZ) narration = "SV_Scene2_4";
    if (m_QuizType == QUIZ_TYPE::SECOND_QUIZ) narration = "SV_Scene2_8";
    // Only the first two quizzes have a narration. For any other type no timed close is started,
    // and the popup stays until HandlePopupClose.
    if (narration.empty()) {
        logError("The condition does not exist.");
        return;
    }
    // The clip's length becomes the wait, so the popup closes by itself when the explanation has
    // been spoken.
    const float length = SoundManager::Instance()->PlaySoundByClipName(SOUND_TYPE::VOICE, narration, 0);
    CoroutineManager::Start(EndQuizRoutine(length));
}

Routine QuizOXPopupController::EndQuizRoutine(float wait) {
    co_await seconds(wait);
    EndQuiz();
    co_await nextPhysicsStep();
}

// Reached in two ways: from EndQuizRoutine when the narration has run out, or from
// HandlePopupClose when the learner closes the popup earlier.
void QuizOXPopupController::EndQuiz() {
    const Shared<task_runner::PopupState> state = PopupManager::Instance()->GetPopupState("QuizOX");
    if (state && state->AssetExists()) state->PopupController->Close();
    // Cuts the explanation short when the popup is closed before the clip has ended.
    SoundManager::Instance()->StopSound(SOUND_TYPE::VOICE);
    // After an early close EndQuizRoutine would still be waiting and would end the quiz a second
    // time. This stops every coroutine of the manager, not just that one.
    CoroutineManager::StopAll();
    // An answer given before the narration that waits for it lets that wait pass.
    lessonCallbacks()->ResumeActivity("QuizOX");
}

void QuizOXPopupController::HandlePopupClose() {
    EndQuiz();
    OnClick("");
}

// The callbacks

int TaskCallback::step() { return ProgressMenu()->CurrentProgressStep(); }

// Without a BlackScreen object in the scene the call does nothing.
void TaskCallback::setBlackScreen(bool shown) {
    if (const Ref<Node> dim = task_runner::GameObjectManager::Instance()->InstanceIDToObject("BlackScreen")) {
        dim->setActive(shown);
    }
}

Ref<RolePopupController> TaskCallback::role() { return popup<RolePopupController>("Role"); }

Ref<PresidentPopupController> TaskCallback::president() { return popup<PresidentPopupController>("President"); }

// Runs when a chain's ShowPopupRoutine task reports, with the popup's name as the value. Intro,
// Role and President each have a scene object under another name, which is shown along with the
// popup.
void TaskCallback::ShowPopup(Value value) {
    const String name = value.toText();
    const Ref<task_runner::GameObjectManager> objects = task_runner::GameObjectManager::Instance();
    if (name == "Intro") {
        objects->InstanceIDToObject("Oath")->show();
    } else if (name == "Role") {
        objects->InstanceIDToObject("Task")->show();
        role()->UpdateContent({});
    } else if (name == "President") {
        objects->InstanceIDToObject("Conference")->show();
        president()->UpdateContent({1});
    } else if (name == "QuizOX") {
        // The type has to be chosen before this task: in step 2 the narration SV_Scene2_2 sets it
        // just before the quiz opens.
        popup<QuizOXPopupController>("QuizOX")->StartQuiz(m_QuizType);
        setBlackScreen(true);
        // Clears the content behind the quiz. The step is checked first because role() and
        // president() fail when their popup is closed, and each is open only in its own step.
        if (step() == 2) role()->UpdateContent({});
        if (step() == 3) president()->UpdateContent({});
    } else if (name == "Vote") {
        popup<VotePopupController>("Vote")->StartVote(m_VoteType);
        // Holds the script until the learner clicks the vote popup.
        SetPause(value);
    } else if (name == "Ending") {
        setBlackScreen(true);
        objects->InstanceIDToObject("Conference")->hide();
    }
}

// Step 2 also reports the closing of Ending here, which the first check lets go by. After a vote,
// the type stored on the meeting picks the president's next words, item 5 or 9, and the ballot
// starts. With NONE there is neither.
void TaskCallback::HidePopup(Value value) {
    if (value.toText() != "Vote") return;
    const Ref<PresidentPopupController> meeting = president();
    if (meeting->VoteType == VotePopupController::VOTE_TYPE::FIRST_VOTE) {
        meeting->UpdateContent({5});
    } else if (meeting->VoteType == VotePopupController::VOTE_TYPE::SECOND_VOTE) {
        meeting->UpdateContent({9});
    } else {
        return;
    }
    meeting->DoVoting();
}

// Reacts to a narration by its clip name, and only within the step that clip belongs to. Clips
// without a case, such as SV_Scene1_1, change nothing.
void TaskCallback::GeneralNarration(Value value) {
    const String clip = value.toText();
    const int current = step();
    if (current == 1) {
        if (clip == "SV_Scene1_3") {
            const Ref<IntroPopupController> intro = popup<IntroPopupController>("Intro");
            intro->HideSpeechBubble();
            intro->ShowConfirmButton();
            SetPause(value);
        }
    } else if (current == 2) {
        if (clip == "SV_Scene3_15" || clip == "SV_Scene2_3" || clip == "SV_Scene2_7") {
            setBlackScreen(false);
            // The cards or the quiz may be done already: then the script goes straight on.
            PauseFor(clip == "SV_Scene3_15" ? "Ending" : "QuizOX", value);
        } else if (clip == "SV_Scene2_2") {
            // Only notes the type; the chain's next task opens the popup, and ShowPopup reads it
            // there.
            m_QuizType = QuizOXPopupController::QUIZ_TYPE::FIRST_QUIZ;
        } else if (clip == "SV_Scene2_6") {
            m_QuizType = QuizOXPopupController::QUIZ_TYPE::SECOND_QUIZ;
        } else if (clip == "SV_Scene2_13_1") {
            role()->UpdateContent({});
        } else if (clip == "SV_Scene2_13_2") {
            role()->ShowConfirmButton();
            // Step 2 ends in this pause: the button just shown leads on through the progress menu.
            SetPause(value);
        }
    } else if (current == 3) {
        logInfo("APP_STEP3: " + clip);
        const Ref<PresidentPopupController> meeting = president();
        // The item number is the clip number plus one, so SV_Scene3_5 brings item 6. The gaps are
        // filled elsewhere: item 1 comes with the popup, and items 5 and 9 follow the two votes in
        // HidePopup.
        if (clip == "SV_Scene3_1") meeting->UpdateContent({2});
        if (clip == "SV_Scene3_2") meeting->UpdateContent({3});
        if (clip == "SV_Scene3_3") meeting->UpdateContent({4});
        if (clip == "SV_Scene3_5") meeting->UpdateContent({6});
        if (clip == "SV_Scene3_6") meeting->UpdateContent({7});
        if (clip == "SV_Scene3_7") meeting->UpdateContent({8});
        if (clip == "SV_Scene3_9") meeting->UpdateContent({10});
        if (clip == "SV_Scene3_10") meeting->UpdateContent({11});
        if (clip == "SV_Scene3_11") meeting->UpdateContent({12});
        if (clip == "SV_Scene3_4" || clip == "SV_Scene3_8") {
            // Empties the president's words before the vote popup opens over them.
            meeting->UpdateContent({});
            m_VoteType = clip == "SV_Scene3_4" ? VotePopupController::VOTE_TYPE::FIRST_VOTE
                                               : VotePopupController::VOTE_TYPE::SECOND_VOTE;
            // The type is stored twice because two methods need it: ShowPopup reads the callback's
            // copy to fill the vote popup, HidePopup the meeting's copy once it closes.
            meeting->VoteType = m_VoteType;
        }
    }
}

void TaskCallback::TaskStopAfterWaiting(Value value) {
    if (step() != 2) return;
    // Hands the pace over to the speech bubbles: item 5 starts the run in
    // SpeechBubbleAnimationHandler::coNext, which releases this pause after bubble 8.
    role()->UpdateContent({5});
    SetPause(value);
}

// The script

Shared<task_runner::TaskCallback> AppManager::CreateTaskCallback() { return make<m221002037::TaskCallback>(this); }

Shared<m221002037::TaskCallback> AppManager::callbacks() { return m_TaskCallback.as<m221002037::TaskCallback>(); }

// Each entry pairs a routine with the callback that hears of it, or {} for none. The callbacks are
// bound to the object in m_TaskCallback, so that has to exist before this runs.
void AppManager::BuildChains() {
    using Runner = TaskCoroutines;
    const Shared<m221002037::TaskCallback> calls = callbacks();
    const Callback<Value> showPopup{calls.pointer(), &m221002037::TaskCallback::ShowPopup};
    const Callback<Value> hidePopup{calls.pointer(), &m221002037::TaskCallback::HidePopup};
    const Callback<Value> narration{calls.pointer(), &m221002037::TaskCallback::GeneralNarration};
    const Callback<Value> animation{calls.pointer(), &m221002037::TaskCallback::GeneralAnimation};
    const Callback<Value> stopAfterWaiting{calls.pointer(), &m221002037::TaskCallback::TaskStopAfterWaiting};
    const Callback<Value> finish{calls.pointer(), &m221002037::TaskCallback::ShowPopupFinsh};
    const auto say = [](const char* clip) { return Runner::PlayAudioClipRoutine(SOUND_TYPE::VOICE, String(clip), 0); };
    const auto trigger = [](const char* object, const char* name) {
        return Runner::PlayAnimationRoutine(object, name, Runner::ANI_PARAM_TYPE::TRIGGER, {}, 1);
    };

    List<Chain> one;
    // The learner can come here from another step, so popups that may still be open are closed
    // before the step opens its own.
    for (const char* name : {"Role", "President", "Ending", "Vote", "QuizOX"})
        one.add({Runner::ClosePopupRoutine(name), {}});
    one.add({Runner::WaitRoutine(1), {}});
    one.add({Runner::ShowPopupRoutine("Intro"), showPopup});
    one.add({say("SV_Scene1_1"), narration});
    one.add({trigger("OathAnim", "StartOath"), animation});
    one.add({Runner::WaitRoutine(3), {}});
    one.add({trigger("OathAnim", "EndOath"), animation});
    one.add({Runner::WaitRoutine(0.3f), {}});
    one.add({say("SV_Scene1_3"), narration});
    m_ChainPool.set(stepName(1), std::move(one));

    List<Chain> two;
    for (const char* name : {"Intro", "President", "Ending", "Vote", "QuizOX"})
        two.add({Runner::ClosePopupRoutine(name), {}});
    two.add({Runner::WaitRoutine(1), {}});
    two.add({Runner::ShowPopupRoutine("Ending"), showPopup});
    // On this clip GeneralNarration waits for the Ending activity, so the roles begin only when
    // that is done.
    two.add({say("SV_Scene3_15"), narration});
    two.add({Runner::ClosePopupRoutine("Ending"), hidePopup});
    two.add({Runner::WaitRoutine(0.8f), {}});
    two.add({Runner::ShowPopupRoutine("Role"), showPopup});
    two.add({Runner::WaitRoutine(0.8f), {}});
    two.add({trigger("TaskAnim", "StartListen"), animation});
    // This clip must stay ahead of the quiz popup, since it sets the question. The clip after the
    // popup is the one that waits for the answer.
    two.add({say("SV_Scene2_2"), narration});
    two.add({Runner::ShowPopupRoutine("QuizOX"), showPopup});
    two.add({say("SV_Scene2_3"), narration});
    // The short wait exists for its callback, which shows item 5 and pauses until the bubbles have
    // run.
    two.add({Runner::WaitRoutine(0.6f), stopAfterWaiting});
    two.add({say("SV_Scene2_13_1"), narration});
    two.add({say("SV_Scene2_13_2"), narration});
    m_ChainPool.set(stepName(2), std::move(two));

    List<Chain> three;
    for (const char* name : {"Ending", "Role"}) three.add({Runner::ClosePopupRoutine(name), {}});
    three.add({Runner::WaitRoutine(1), {}});
    three.add({Runner::ShowPopupRoutine("President"), showPopup});
    for (const char* clip : {"SV_Scene3_1", "SV_Scene3_2", "SV_Scene3_3", "SV_Scene3_4"})
        three.add({say(clip), narration});
    // The entries of a vote depend on this order: the narration before them sets the type, showing
    // the popup pauses the script, the click releases it, and closing the popup starts the ballot.
    three.add({Runner::ShowPopupRoutine("Vote"), showPopup});
    three.add({Runner::ClosePopupRoutine("Vote"), hidePopup});
    three.add({Runner::WaitRoutine(0.8f), {}});
    for (const char* clip : {"SV_Scene3_5", "SV_Scene3_6", "SV_Scene3_7", "SV_Scene3_8"})
        three.add({say(clip), narration});
    three.add({Runner::ShowPopupRoutine("Vote"), showPopup});
    three.add({Runner::ClosePopupRoutine("Vote"), hidePopup});
    three.add({Runner::WaitRoutine(0.8f), {}});
    for (const char* clip : {"SV_Scene3_9", "SV_Scene3_10", "SV_Scene3_11", "SV_Scene3_12"})
        three.add({say(clip), narration});
    // The step ends through ShowPopupFinsh, which the lesson's callbacks inherit from the
    // framework's class.
    three.add({Runner::WaitRoutine(1), finish});
    m_ChainPool.set(stepName(3), std::move(three));
}

}  // namespace vq::app::m221002037
