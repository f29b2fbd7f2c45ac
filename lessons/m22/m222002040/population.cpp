/*
 * Runs a four-step lesson: BuildChains lines up popups, narration and waits as chains for each
 * step, and the callbacks paired with them react to the popup or clip just played.
 * GeneralNarration pauses the script wherever the pupil has to act, and the popup controllers let
 * it go on: the right shape, a finished graph, the check button and the Korea intro's confirm each
 * release a pause. The current step number, read from the progress menu, tells the shared
 * controllers which country, sounds and slides apply. Dragging is handled in
 * GraphPopupController::update, which feeds both the animation and the indicators.
 */
#include "lessons/m22/m222002040/population.h"

namespace vq::app::m222002040 {

using task_runner::CoroutineManager;
using task_runner::GameObjectManager;
using task_runner::PopupManager;
using task_runner::SoundManager;
using task_runner::TaskCoroutines;

namespace {

Shared<TaskCallback> lessonCallbacks() { return task_runner::lessonCallbacks<TaskCallback>(); }

int currentStep() { return lessonCallbacks()->ProgressMenu()->CurrentProgressStep(); }

void play(SOUND_TYPE type, const String& clip) { SoundManager::Instance()->PlaySoundByClipName(type, clip, 0); }

}  // namespace

// Indicators

void IndicatorController::start() {
    // The button is held back twice: update() shows it once the graph is fully drawn, and
    // GeneralNarration makes it interactable with the country's second clip. A tap needs both.
    m_CheckButton->node().hide();
    m_CheckButton->interactable = false;
    m_TitleText->setText(m_TitleString);
    for (const Ref<Text>& value : {m_ChildSupportValue, m_OldAgeSupportValue, m_AgingIndexValue}) value->setText("0");
}

void IndicatorController::OnValueChanged(int percent) {
    // The cast comes before the division, since whole-number division would give 0 for every
    // percent below 100. At 50 the share is 0.5, so a maximum of 79.6 stands at 39.8.
    const float share = static_cast<float>(percent) / 100;
    m_ChildSupportValue->setText(toText(share * m_MaxChildSupport));
    m_OldAgeSupportValue->setText(toText(share * m_MaxOldAgeSupport));
    m_AgingIndexValue->setText(toText(share * m_MaxAgingIndex));
}

// The graph

void GraphPopupController::SetEnableDraging(bool on) {
    // Scaling to zero takes the helper off the screen while its node stays active. The flag set
    // with it decides whether update() reads touches at all.
    m_DragHelper->setLocalScale(on ? Vec3(1, 1, 1) : Vec3(0, 0, 0));
    m_MouseDrag = on;
}

void GraphPopupController::start() { m_Animator->playAt(m_StateName, 0, 0); }

// Each update first draws from the distance left by the previous one, then reads the touch for the
// next. The movement in the very frame of release therefore does not count towards the percent
// tested there.
void GraphPopupController::update() {
    if (m_MouseDrag) {
        // The distance can overshoot the maximum during a drag or fall below zero while shrinking,
        // so it is clamped before use. With a maximum of 200 and 60 frames, a distance of 150
        // gives a share of 0.75, 75 percent and frame 45.
        m_MouseDistance = std::max(std::min(m_MouseDistance, m_MaxMoveDistance), 0.0f);
        const float share = m_MouseDistance / m_MaxMoveDistance;
        percent = static_cast<int>(share * 100);
        m_IndicatorController->OnValueChanged(percent);
        m_CurrentFrame = static_cast<int>(share * static_cast<float>(m_TotalFrames));
    }
    // The frame is turned into a fraction of the animation, 45 of 60 being 0.75. This runs even
    // with dragging off, which keeps a finished graph on its last frame; m_TotalFrames must not be
    // zero.
    m_Animator->playAt(m_StateName, 1.0f / static_cast<float>(m_TotalFrames) * static_cast<float>(m_CurrentFrame), 0);
    if (!m_MouseDrag) return;
    const Ref<SoundManager> sound = SoundManager::Instance();
    if (Input::touchCount() > 0) {
        const Touch touch = Input::touch(0);
        if (touch.phase == TouchPhase::Began) {
            m_TrackMouse = true;
            // A new stroke starts from nothing, even if the graph was still shrinking from the
            // last one.
            m_MouseDistance = 0;
            m_LastPosition = Vec3(Input::mousePosition().x, Input::mousePosition().y, 0);
            sound->StopSound(SOUND_TYPE::VOICE);
            sound->StopSound(SOUND_TYPE::SE);
            sound->PlaySoundByClipName(SOUND_TYPE::SE, "FX_Graph", 0);
        } else if (touch.phase == TouchPhase::Ended) {
            // The percent is cut down to a whole number, so 99.9 counts as 99 and only the full
            // distance finishes the graph.
            if (percent >= 100) {
                m_CurrentFrame = m_TotalFrames;
                SetEnableDraging(false);
                m_IndicatorController->CheckButton()->node().show();
                sound->StopSound(SOUND_TYPE::SE);
                sound->PlaySoundByClipName(SOUND_TYPE::SE, "FX_Answer", 0);
                CoroutineManager::Start(coCelebrate());
            }
            // Dragging is still on here only if the branch above did not finish the graph, so the
            // miss narration never follows a success.
            if (m_MouseDrag) {
                const int step = currentStep();
                if (step == 1) play(SOUND_TYPE::VOICE, "Narration_Africa_Miss");
                if (step == 2) play(SOUND_TYPE::VOICE, "Narration_Europe_Miss");
            }
            m_TrackMouse = false;
        }
    }
    if (m_TrackMouse) {
        // The distance is measured from where the touch began and without its sign, so a drag to
        // the left draws the graph as well as one to the right.
        m_MouseDistance = std::abs(Input::mousePosition().x - m_LastPosition.x);
    } else {
        // With no touch followed, the graph shrinks by 4 an update: from 120 it takes 30 updates
        // to reach zero.
        m_MouseDistance -= 4;
    }
}

// Resumes the script 1.1 seconds after the graph is finished, ending the pause set after the
// country's first clip so that the second can play.
Routine GraphPopupController::coCelebrate() {
    co_await seconds(0.4f);
    GameObjectManager::Instance()->InstanceIDToObject("celebration_effect")->show();
    play(SOUND_TYPE::SE, "FX_FireCracker");
    co_await seconds(0.7f);
    lessonCallbacks()->SetResume({});
    co_await nextPhysicsStep();
}

// The button is disabled before the script resumes, so that a second tap does not resume it again.
void GraphPopupController::OnClick(String InValue) {
    m_IndicatorController->CheckButton()->setEnabled(false);
    lessonCallbacks()->SetResume({});
    PopupController::OnClick(InValue);
}

// The intro popup

void IntroPopupController::OnPopupShow() {
    // The same popup serves the shape question in steps 1 and 2 and the Korean graphs in step 3.
    if (currentStep() == 3) {
        m_KoreaGraphGroup->show();
        m_CountryGraphGroup->hide();
        ShowKoreaGraph({1});
    } else {
        m_KoreaGraphGroup->hide();
        m_CountryGraphGroup->show();
        // OnClick hides the shape that was not the answer, and the Bell hidden in step 1 is the
        // answer in step 2, so both are shown again.
        task_runner::GameObjectExtensions::findChild(m_CountryGraphGroup, "Pyramid")->show();
        task_runner::GameObjectExtensions::findChild(m_CountryGraphGroup, "Bell")->show();
    }
    m_ConfirmButton->node().hide();
}

// Graph numbers count from 1, and arrow k belongs to the graph after it. For {1, 2} graphs 1 and 2
// show with arrow 1; for {1} there is no arrow.
void IntroPopupController::ShowKoreaGraph(List<int> graphs) {
    for (int k = 1; k <= m_koreanGraphs.size(); ++k) m_koreanGraphs[k - 1]->setActive(graphs.contains(k));
    for (int k = 1; k <= m_koreanGraphArrows.size(); ++k) m_koreanGraphArrows[k - 1]->setActive(graphs.contains(k + 1));
}

void IntroPopupController::ShowConfirmButton() { CoroutineManager::Start(coConfirm()); }

Routine IntroPopupController::coConfirm() {
    co_await seconds(0.4f);
    m_ConfirmButton->node().show();
    co_await nextPhysicsStep();
}

// In steps 1 and 2 the base handler is not called: the script itself closes the popup after the
// praise. In step 3 the tap is the confirm button's and moves on to the next step.
void IntroPopupController::OnClick(String InValue) {
    const int step = currentStep();
    if (step == 1 || step == 2) {
        const String right = step == 1 ? "Pyramid" : "Bell";
        if (InValue == right) {
            // Chosen before the narration that asks for it has ended, the choice lets that pause pass.
            lessonCallbacks()->ResumeActivity("Shape");
            // The popup stops taking taps once the answer is right, so no second choice is made
            // while it stays open.
            node().getOrAdd<CanvasGroup>()->blocksRaycasts = false;
            task_runner::GameObjectExtensions::findChild(m_CountryGraphGroup, step == 1 ? "Bell" : "Pyramid")->hide();
            play(SOUND_TYPE::SE, "FX_Answer");
        } else {
            play(SOUND_TYPE::VOICE, step == 1 ? "Narration_Wrong01" : "Narration_Wrong02");
            play(SOUND_TYPE::SE, "FX_Alert");
        }
    } else if (step == 3) {
        m_ConfirmButton->node().hide();
        lessonCallbacks()->SetNextStepButtonClick({});
        PopupController::OnClick(InValue);
    }
}

void KoreaIntroController::ShowConfirmButton() {
    m_ConfirmButton->show();
    play(SOUND_TYPE::SE, "FX_NextSound");
}

// Ends the pause set after the Korea_intro clip; the chain then hides the korea_intro object.
void KoreaIntroController::OnClick(String) {
    lessonCallbacks()->SetResume({});
    play(SOUND_TYPE::SE, "FX_Touch");
}

// Chooses the list that UpdateContent works on, so it has to run before the first slide of a step
// is picked. Any step but 2 gets the developing country's slides.
void SlidePopupController::Reset() {
    hide(m_DevelopingCountryList);
    hide(m_DevelopedCountryList);
    m_SlideList = currentStep() == 2 ? m_DevelopedCountryList : m_DevelopingCountryList;
}

// Slides are numbered from 1, the list from 0.
void SlidePopupController::UpdateContent(int slide) { showOnly(m_SlideList, slide - 1); }

// Opening one bubble closes the others; a node outside the list closes them all.
void MessageBubbleHelper::OnClick(Ref<Node> bubble) {
    for (const Ref<Node>& each : m_MessageBubbles) each->setActive(each == bubble);
}

// The callbacks

int TaskCallback::step() { return ProgressMenu()->CurrentProgressStep(); }

// The result tells GeneralNarration whether the dim object was found. If not, it skips enabling
// the graph and its button, and in step 4 the pause.
bool TaskCallback::hideBlackScreen() {
    const Ref<Node> dim = GameObjectManager::Instance()->InstanceIDToObject("BlackScreen");
    if (!dim) return false;
    dim->hide();
    return true;
}

// Dims the screen behind the shape question and the ending; the next narration callback lifts it
// through hideBlackScreen(). Other popup names pass without effect.
void TaskCallback::ShowPopup(Value value) {
    const String name = value.toText();
    if ((name == "Intro" && step() != 3) || name == "Ending") {
        if (const Ref<Node> dim = GameObjectManager::Instance()->InstanceIDToObject("BlackScreen")) dim->show();
    }
}

// Reacts by clip name within the current step, so a clip renamed in BuildChains must be renamed
// here too.
void TaskCallback::GeneralNarration(Value value) {
    const String clip = value.toText();
    const int current = step();
    if (current == 1 || current == 2) {
        const bool developing = current == 1;
        if (hideBlackScreen()) {
            const Ref<GraphPopupController> graph = PopupManager::Instance()->controllerOf<GraphPopupController>(
                developing ? "DevelopingCountry" : "DevelopedCountry");
            // With the intro clip the graph popup may not exist yet, hence the null checks. The
            // first clip opens dragging, the second the check button.
            if (graph && clip == (developing ? "Narration_Africa01" : "Narration_Europe01")) {
                graph->SetEnableDraging(true);
            }
            if (graph && clip == (developing ? "Narration_Africa02" : "Narration_Europe02")) {
                graph->IndicatorController()->CheckButton()->interactable = true;
            }
        }
        if (clip == (developing ? "Narration_AfricaIntro" : "Narration_EuropeIntro")) {
            // This pause carries a name so that OnClick can release it with
            // ResumeActivity("Shape") even when the shape was tapped early.
            PauseFor("Shape", value);
        } else {
            SetPause(value);
        }
    } else if (current == 3) {
        const Ref<IntroPopupController> intro = PopupManager::Instance()->controllerOf<IntroPopupController>("Intro");
        if (clip == "Korea_intro") {
            GameObjectManager::Instance()
                ->InstanceIDToObject("korea_intro")
                ->get<KoreaIntroController>()
                ->ShowConfirmButton();
            SetPause(value);
        } else if (clip == "Narration_Ending01_1") {
            intro->ShowKoreaGraph({1, 2});
        } else if (clip == "Narration_Ending01_2") {
            intro->ShowKoreaGraph({1, 2, 3});
        } else if (clip == "Narration_Ending01_4") {
            // No pause here: the button appears 0.4 seconds later while the chain goes on to the
            // last clip, which does pause. Narration_Ending01_3 matches no branch and simply plays
            // through.
            intro->ShowConfirmButton();
        } else if (clip == "Narration_Ending01_5") {
            SetPause(value);
        }
    } else if (current == 4) {
        if (hideBlackScreen() && PopupManager::Instance()->controllerOf<task_runner::EndingPopupController>("Ending")) {
            PauseFor("Ending", value);
        }
    }
}

// The script

Shared<task_runner::TaskCallback> AppManager::CreateTaskCallback() {
    const Shared<m222002040::TaskCallback> calls = make<m222002040::TaskCallback>(this);
    calls->logsPauses = false;
    return calls;
}

void AppManager::BuildChains() {
    using Runner = TaskCoroutines;
    // The cast relies on m_TaskCallback being the object CreateTaskCallback makes, so that has to
    // exist before the chains are built.
    const Shared<m222002040::TaskCallback> calls = m_TaskCallback.as<m222002040::TaskCallback>();
    const Callback<Value> showPopup{calls.pointer(), &m222002040::TaskCallback::ShowPopup};
    const Callback<Value> narration{calls.pointer(), &m222002040::TaskCallback::GeneralNarration};
    const Callback<Value> nextStep{calls.pointer(), &m222002040::TaskCallback::GoNextStepButtonEnabled};
    const Callback<Value> finish{calls.pointer(), &m222002040::TaskCallback::ShowPopupFinsh};
    const auto say = [](const char* clip) { return Runner::PlayAudioClipRoutine(SOUND_TYPE::VOICE, String(clip), 0); };
    const auto close = [](List<Chain>& chains, std::initializer_list<const char*> names) {
        for (const char* name : names) chains.add({Runner::ClosePopupRoutine(name), {}});
    };

    // The two countries differ only in their names.
    const auto country = [&](bool developing) {
        const char* popup = developing ? "DevelopingCountry" : "DevelopedCountry";
        const char* slide = developing ? "3d_slide_developing" : "3d_slide_developed";
        const String region = developing ? "Africa" : "Europe";
        List<Chain> chains;
        if (developing) {
            // Popups of other steps are closed first, so the step starts from a clear screen
            // whichever one came before.
            close(chains, {"Ending", "DevelopingCountry", "DevelopedCountry", "Intro"});
        } else {
            close(chains, {"Ending", "DevelopingCountry", "Intro"});
            chains.add({Runner::WaitRoutine(0.5f), {}});
        }
        chains.add({Runner::ShowPopupRoutine("Intro"), showPopup});
        chains.add({say(("Narration_" + region + "Intro").c_str()), narration});
        chains.add({say(developing ? "Narration_Correct01" : "Narration_Correct02"), {}});
        chains.add({Runner::WaitRoutine(0.5f), {}});
        chains.add({Runner::ClosePopupRoutine("Intro"), {}});
        chains.add({Runner::ShowPopupRoutine(popup), showPopup});
        chains.add({say(("Narration_" + region + "01").c_str()), narration});
        chains.add({say(("Narration_" + region + "02").c_str()), narration});
        chains.add({Runner::ClosePopupRoutine(popup), {}});
        // The celebration was shown by coCelebrate, outside the chain, so closing the popup is
        // followed by hiding it here.
        chains.add({SetActiveObject("celebration_effect", false), {}});
        chains.add({SetActiveObject(slide, true), {}});
        chains.add({Runner::WaitRoutine(0.3f), {}});
        chains.add({say(("Narration_" + region + "_new").c_str()), {}});
        chains.add({say("Narration_Next"), nextStep});
        chains.add({SetActiveObject(slide, false), {}});
        return chains;
    };
    m_ChainPool.set(stepName(1), country(true));
    m_ChainPool.set(stepName(2), country(false));

    List<Chain> three;
    close(three, {"Ending", "DevelopedCountry"});
    three.add({Runner::WaitRoutine(0.5f), {}});
    three.add({SetActiveObject("korea_intro", true), {}});
    three.add({Runner::WaitRoutine(0.3f), {}});
    three.add({say("Korea_intro"), narration});
    three.add({SetActiveObject("korea_intro", false), {}});
    three.add({Runner::ShowPopupRoutine("Intro"), {}});
    for (const char* clip :
         {"Narration_Ending01_1", "Narration_Ending01_2", "Narration_Ending01_3", "Narration_Ending01_4"}) {
        three.add({Runner::WaitRoutine(0.2f), {}});
        three.add({say(clip), narration});
    }
    three.add({say("Narration_Ending01_5"), narration});
    m_ChainPool.set(stepName(3), std::move(three));

    List<Chain> four;
    close(four, {"Intro"});
    four.add({Runner::WaitRoutine(0.5f), {}});
    four.add({Runner::ShowPopupRoutine("Ending"), showPopup});
    four.add({say("Narration_Ending02"), narration});
    // The closing callback is tied to this wait, half a second after the pause named "Ending" is
    // released.
    four.add({Runner::WaitRoutine(0.5f), finish});
    m_ChainPool.set(stepName(4), std::move(four));
}

}  // namespace vq::app::m222002040
