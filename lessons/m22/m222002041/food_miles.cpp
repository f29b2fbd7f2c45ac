/*
 * Runs the food-miles lesson in three steps: an intro to the meal, a tray of foods whose routes
 * run over a world map, and a set of interviews. BuildChains lays out each step as a list of
 * routines with callbacks; after a narration clip, GeneralNarration decides by step and clip what
 * to show and whether to pause the script. In the map step a touch travels from BoxTrigger to
 * FoodMilePopupController, HandleAnimator reports distance back while the narration runs, and
 * CheckFinish books the food and releases the script. The tray, the map and the dimming screen are
 * looked up by registered name, and the script and the popup both switch them.
 */
#include "lessons/m22/m222002041/food_miles.h"

namespace vq::app::m222002041 {

using task_runner::CoroutineManager;
using task_runner::GameObjectExtensions;
using task_runner::GameObjectManager;
using task_runner::PopupManager;
using task_runner::SoundManager;
using task_runner::TaskCoroutines;

namespace {

Shared<TaskCallback> lessonCallbacks() { return task_runner::lessonCallbacks<TaskCallback>(); }

// Callers wait on the returned value as the clip's length in seconds, so it paces the routines
// below.
float play(SOUND_TYPE type, const String& clip) { return SoundManager::Instance()->PlaySoundByClipName(type, clip, 0); }

Ref<Node> registered(const String& name) { return GameObjectManager::Instance()->InstanceIDToObject(name); }

void showBlackScreen() {
    if (const Ref<Node> dim = registered("black_screen")) dim->show();
}

void hideBlackScreen() {
    if (const Ref<Node> dim = registered("black_screen")) dim->hide();
}

float distanceOf(const FoodInfo& food) { return parseFloat(food.DistanceBetweenPoint); }

// The cast drops the fraction instead of rounding: 1234.9 is shown as 1234 with its digits
// grouped.
String sumText(float distance) { return formatText("합산거리: {0:0,0} t∙km", static_cast<int>(distance)); }

}  // namespace

// The intro popup

void IntroPopupController::UpdateStep(int InStep) {
    // The number in the page's name decides, not its place in the list: "Intro_2" splits into
    // "Intro" and "2" and shows for step 2 only. A name without "_" throws, so a misnamed page
    // fails at once instead of staying on screen.
    for (const Ref<Node>& page : m_IntroList) {
        const List<String> pieces = split(page->name(), "_");
        if (pieces.size() < 2) throw Fault(formatText("The intro page {0} has no number", page->name()));
        const bool shown = parseInt(pieces[1]) == InStep;
        page->setActive(shown);
        // The origin marks start hidden each time page 2 opens; GeneralNarration reveals them
        // after the clip SV_Scene1_4.
        if (shown && InStep == 2) GameObjectExtensions::findChild(page, "OriginIndications")->hide();
    }
}

void IntroPopupController::OnPopupShow() {
    m_ConfirmButton->node().hide();
    // The count must restart with the popup, or clicks from an earlier showing would release the
    // script too soon.
    m_SpeechBubbleActiveCount = 0;
    UpdateStep(2);
    m_CurrentStep = 2;
    HideSpeechBubbles();
}

void IntroPopupController::ShowSpeechBubbles() {
    for (const SpeechBubble& bubble : m_SpeechBubbles) {
        bubble.Text->setText("Click");
        bubble.Button->setEnabled(true);
        bubble.Button->node().show();
        bubble.Text->node().show();
    }
}

void IntroPopupController::HideSpeechBubbles() {
    for (const SpeechBubble& bubble : m_SpeechBubbles) {
        bubble.Button->node().hide();
        bubble.Text->node().hide();
    }
}

void IntroPopupController::OnSpeechBubbleClick(int InIndex) {
    if (!m_SpeechBubbles.hasIndex(InIndex)) return;
    const SpeechBubble& bubble = m_SpeechBubbles[InIndex];
    bubble.Text->setText(replaceAll(bubble.String, "<br>", "\n"));
    // A clicked bubble is disabled so that it counts once; the count below stands for different
    // bubbles only because of this.
    bubble.Button->setEnabled(false);
    play(SOUND_TYPE::SE, "FX_Answer");
    // Counts 1, 2 and 3 do nothing and the fourth click resumes the script, so the popup needs at
    // least four bubbles for this to happen.
    if (++m_SpeechBubbleActiveCount > 3) lessonCallbacks()->SetResume({});
}

void IntroPopupController::OnClick(String InValue) {
    m_ConfirmButton->node().hide();
    lessonCallbacks()->SetNextStepButtonClick(InValue);
    PopupController::OnClick(InValue);
}

// The route animator

void HandleAnimator::update() {
    // Idle until Reset arms it for a food, and idle again once the route has ended.
    if (!m_Animator || !m_Enabled) return;
    const float t = m_Animator->state().normalizedTime;
    float progress = t;
    // The last frame rarely lands exactly on the exit time, so progress is set to 1 there and the
    // full distance is always reported. For a distance of 200, times 0.25, 0.4 and 1.02 report 50,
    // 80 and 200, with changes of 50, 30 and 120 that add up to 200. An exit time below 1 makes
    // the final report jump to the full distance.
    if (t > m_ExitTime) {
        m_Enabled = false;
        progress = 1;
    }
    const float distance = progress * DistanceBetweenPoints;
    OnChangedValued(distance, distance - m_MovingDistance);
    m_MovingDistance = distance;
}

// The tray

bool BoxTrigger::colliderEnabled() const {
    // The image's raycast flag serves as the hit box, so a tray button without an image can never
    // be picked.
    const Ref<Image> box = node().get<Image>();
    return box && box->raycastTarget;
}

void BoxTrigger::setColliderEnabled(bool on) {
    if (const Ref<Image> box = node().get<Image>()) box->raycastTarget = on;
}

void BoxTrigger::pick() {
    // Entering and pressing both lead here; FoodMilePopupController::OnClick clears the flag, so
    // the second event of one touch is ignored.
    if (!colliderEnabled()) return;
    // The popup is looked up at the first pick and then kept.
    if (!m_PopupController) {
        m_PopupController = PopupManager::Instance()->controllerOf<FoodMilePopupController>("FoodMile");
    }
    if (!m_PopupController) {
        logError("The food tray has no food-miles popup to pick into");
        return;
    }
    m_PopupController->OnClick(Ref<BoxTrigger>(this));
}

// The food-miles popup

void FoodMilePopupController::wake() {
    // These names must be registered before the popup wakes. The map animator is used right away
    // without a null check and must carry a HandleAnimator.
    PopupController::wake();
    m_Foodtray = registered("food_tray");
    m_FoodButtonContainer = registered("food_button_container");
    m_Worldmap = registered("s2_worldmap");
    m_WorldmapAnimator = registered("s2_worldmap_animator");
    m_WorldmapAnimator->get<HandleAnimator>()->OnChangedValued.add(
        {this, &FoodMilePopupController::HandleChangedValued});
    m_SumText = m_DistanceSum->getInChildren<Text>(Inactive::Include);
}

void FoodMilePopupController::onDestroy() {
    // The map outlives this copy of the popup: only the live copy hears its reports.
    if (m_WorldmapAnimator) {
        m_WorldmapAnimator->get<HandleAnimator>()->OnChangedValued.removeAll(this);
    }
}

Ref<Node> FoodMilePopupController::countryPoint(const FoodInfo& food) const { return registered(food.CountryPoint); }

void FoodMilePopupController::OnPopupShow() {
    m_VideoPlayerContainer->show();
    m_FinishContentContainer->hide();
    m_ButtonHelperArrowContainer->show();
    m_DistanceSum->hide();
    m_Foodtray->show();
    m_DistanceSum->show();
    m_DistanceSumGlow->hide();
    m_PictureContainer->hide();
    play(SOUND_TYPE::SE, "FX_MakerDrop");
    // Brings back what a previous run hid. The arrows matter most: CheckFinish reads each one that
    // is still active as a food left to do.
    for (const FoodInfo& food : m_FoodList) {
        if (const Ref<Node> point = countryPoint(food)) point->hide();
    }
    for (const Ref<Node>& arrow : m_ButtonHelperArrowContainer->children()) arrow->show();
    ButtonEnabled(true);
    for (const Ref<Node>& button : m_FoodButtonContainer->children()) {
        if (const Ref<BoxTrigger> box = button->get<BoxTrigger>()) box->setColliderEnabled(true);
    }
    for (const Ref<Node>& holder : m_VideoPlayerContainer->children()) {
        const Ref<VideoController> player = holder->getInChildren<VideoController>(Inactive::Include);
        if (!player) continue;
        player->RawImage->setEnabled(false);
        player->Loading()->setEnabled(false);
        player->node().hide();
        // Assigned rather than added, so showing the popup again does not leave a second handler
        // that would start the narration twice.
        player->OnPrepareCompleted = {this, &FoodMilePopupController::HandleVideoAudioStart};
    }
    m_ConfirmButton->node().hide();
}

// Valid ids run from 1 to 5; anything else gives an empty name, which OnClick takes as no food.
// The names must match FoodInfo::Name exactly, since foods are found by comparing them.
String FoodMilePopupController::GetFoodNameByButtonID(int inValue) {
    static const char* const names[] = {"쌀밥", "두부국", "배추김치", "생선구이", "시금치무침"};
    return inValue >= 1 && inValue <= 5 ? String(names[inValue - 1]) : String();
}

// The inverse of GetFoodNameByButtonID: "배추김치" gives 3, and an unknown name gives 0.
int FoodMilePopupController::GetIndexByFoodName(const String& inValue) {
    for (int id = 1; id <= 5; ++id) {
        if (GetFoodNameByButtonID(id) == inValue) return id;
    }
    return 0;
}

void FoodMilePopupController::OnClick(Ref<BoxTrigger> InTarget) {
    const String name = GetFoodNameByButtonID(InTarget->TriggerID);
    if (name.empty()) return;
    // A food of the tray that the meal's list lacks picks nothing: taking the last food again would count it twice.
    const FoodInfo* picked = nullptr;
    for (const FoodInfo& food : m_FoodList) {
        if (food.Name == name) {
            picked = &food;
            break;
        }
    }
    if (!picked) return;
    // Points into m_FoodList, and the routines read it across their waits, so the list must not
    // change while a food is being shown.
    m_SelectedFoodInfo = picked;
    m_ChangeDistance = 0;
    // Hiding the tray buttons until CheckFinish keeps a second food from replacing the selected
    // one halfway. The hit box switched off next stays off until the popup is shown again, so each
    // food is picked once.
    ButtonEnabled(false);
    InTarget->setColliderEnabled(false);
    // Hiding this arrow also marks the food as done for CheckFinish.
    if (m_SelectedFoodInfo->ButtonHelperArrow) m_SelectedFoodInfo->ButtonHelperArrow->hide();
    m_Worldmap->show();
    m_WorldmapAnimator->show();
    m_ButtonHelperArrowContainer->hide();
    const Ref<Animator> route = m_WorldmapAnimator->get<Animator>();
    route->rebind();
    // The route is chosen by the food's number from 1 to 5, not by its position in m_FoodList.
    route->setInt("ani_value_int", GetIndexByFoodName(m_SelectedFoodInfo->Name));
    CoroutineManager::Start(NarrationRoutine());
}

Routine FoodMilePopupController::NarrationRoutine() {
    const FoodInfo& food = *m_SelectedFoodInfo;
    const Ref<HandleAnimator> route = m_WorldmapAnimator->get<HandleAnimator>();
    // The distance is set before Reset arms the reports, so the first one already uses this food's
    // length and not the previous food's.
    route->DistanceBetweenPoints = distanceOf(food);
    route->Reset();
    // Waits for at least 2 seconds even if the clip is shorter: 1.2 becomes 2, while 3.5 stays
    // 3.5.
    co_await seconds(std::max(play(SOUND_TYPE::VOICE, food.AudioClip1), 2.0f));
    co_await seconds(play(SOUND_TYPE::VOICE, food.AudioClip2));
    m_ConfirmButton->node().show();
    play(SOUND_TYPE::SE, "FX_NextSound");
    m_ConfirmButton->node()
        .getInChildren<Text>(Inactive::Include)
        ->setText(food.VideoClip ? "영상으로 확인하기" : "이미지로 확인하기");
    co_await nextPhysicsStep();
}

void FoodMilePopupController::OnConfirmClick() {
    if (!m_SelectedFoodInfo) return;
    const FoodInfo& food = *m_SelectedFoodInfo;
    // With a video, the third clip waits for the player's OnPrepareCompleted, which calls
    // HandleVideoAudioStart, so loading time does not eat into the narration. A picture has
    // nothing to load and starts the clip at once.
    if (food.VideoClip) {
        m_VideoPlayerContainer->show();
        m_PictureContainer->hide();
        food.VideoClip->node().show();
        food.VideoClip->RawImage->setEnabled(true);
        food.VideoClip->Loading()->setEnabled(true);
        food.VideoClip->PlayVideo();
        m_ConfirmButton->node().hide();
    } else {
        m_PictureContainer->show();
        m_VideoPlayerContainer->hide();
        m_PictureContainer->getInChildren<Image>(Inactive::Include)->setSprite(food.ImageClip);
        m_ConfirmButton->node().hide();
        CoroutineManager::Start(ShowVideoAndPictureRoutine(food.AudioClip3));
    }
    PopupController::OnClick(String());
}

void FoodMilePopupController::HandleVideoAudioStart() {
    if (m_SelectedFoodInfo) CoroutineManager::Start(ShowVideoAndPictureRoutine(m_SelectedFoodInfo->AudioClip3));
}

// Leads to CheckFinish on both paths. A clip of 4 seconds closes the food after about 4.6 seconds,
// whether or not the video has finished.
Routine FoodMilePopupController::ShowVideoAndPictureRoutine(String InClipName) {
    co_await seconds(0.3f);
    co_await seconds(play(SOUND_TYPE::VOICE, InClipName) + 0.3f);
    CheckFinish();
    co_await nextPhysicsStep();
}

void FoodMilePopupController::HandleChangedValued(float, float InChangeValue) {
    // Adds up this food's changes on top of the foods already booked: with 300 booked and reports
    // of 50 and 30, the text shows 380. OnClick zeroes the running part for the next food.
    m_ChangeDistance += InChangeValue;
    m_SumText->setText(sumText(m_ChangeDistance + m_TotalDistance));
}

void FoodMilePopupController::CheckFinish() {
    const FoodInfo& food = *m_SelectedFoodInfo;
    // Only here does the food join the total, after its narration; until then it counts through
    // m_ChangeDistance.
    m_TotalDistance += distanceOf(food);
    hide(m_Worldmap, m_WorldmapAnimator, m_VideoPlayerContainer);
    if (food.VideoClip) {
        food.VideoClip->StopVideo();
        food.VideoClip->node().hide();
    }
    m_PictureContainer->hide();
    m_ConfirmButton->node().hide();
    m_ButtonHelperArrowContainer->show();
    ButtonEnabled(true);
    if (const Ref<Node> point = countryPoint(food)) point->hide();
    bool foodLeft = false;
    // Reads each arrow's own state. With five arrows and two foods picked, three are still active
    // and the tray goes on.
    for (const Ref<Node>& arrow : m_ButtonHelperArrowContainer->children()) foodLeft = foodLeft || arrow->active();
    if (foodLeft) {
        showBlackScreen();
        play(SOUND_TYPE::SE, "FX_MakerDrop");
    } else {
        // The closing figure is built from the whole list and two fixed amounts, not from
        // m_TotalDistance: foods adding up to 1000 show 1535.
        float total = 0;
        for (const FoodInfo& each : m_FoodList) total += distanceOf(each);
        total += 145;
        total += 390;
        m_SumText->setText(sumText(total));
        m_DistanceSumGlow->show();
        m_DistanceSumAnimator->rebind();
        m_DistanceSumAnimator->setBool("IsDistanceSum", true);
        m_FinishContentContainer->show();
    }
    // A food done before its prompt has paused the script lets that pause pass.
    lessonCallbacks()->ResumeActivity("Food");
}

// The interviews

void InterviewController::Init() {
    showBlackScreen();
    if (!m_Interviews.empty()) m_Picture->setSprite(m_Interviews[0].Picture);
    // The picture's alpha doubles as the playing state: IsPlaying is true only at exactly 1, so at
    // 0.4 next and previous do nothing until OnPlay.
    m_Picture->setAlpha(0.4f);
    m_CurrentInterviewStep = 0;
    PlayButtonEnabled(true);
    NextButtonEnabled(true);
    PrevButtonEnabled(false);
    HideMessage();
}

void InterviewController::startInterview() {
    // Ends the wait of the interview before it; otherwise that routine would wake later and move
    // the step on by itself. StopAll names no routine, so it is not limited to the interviews.
    CoroutineManager::StopAll();
    CoroutineManager::Start(LoadPictureRoutine());
}

void InterviewController::OnPlay() {
    PlayButtonEnabled(false);
    // Must come before the interview starts, because the routine moves on through OnNext, which
    // returns early unless the alpha is 1.
    m_Picture->setAlpha(1);
    startInterview();
}

void InterviewController::OnNext() {
    if (!IsPlaying()) return;
    // With four interviews last is 3: from step 2 this starts step 3 and hides the next button,
    // and at step 3 it starts nothing.
    const int last = m_Interviews.size() - 1;
    if (m_CurrentInterviewStep < last) {
        m_CurrentInterviewStep = std::min(m_CurrentInterviewStep + 1, last);
        startInterview();
    }
    if (m_CurrentInterviewStep >= last) NextButtonEnabled(false);
    PrevButtonEnabled(true);
}

void InterviewController::OnPrev() {
    if (!IsPlaying()) return;
    if (m_CurrentInterviewStep > 0) {
        m_CurrentInterviewStep = std::max(m_CurrentInterviewStep - 1, 0);
        startInterview();
    }
    if (m_CurrentInterviewStep == 0) PrevButtonEnabled(false);
    NextButtonEnabled(true);
}

Routine InterviewController::LoadPictureRoutine() {
    bool* const flags[] = {&m_CompleteStep1, &m_CompleteStep2, &m_CompleteStep3, &m_CompleteStep4};
    // An interview counts from its start, so one skipped with next counts too. Steps move one at a
    // time from 0, so reaching the fourth means the first three are marked; the script still waits
    // for the clip now playing.
    if (m_CurrentInterviewStep >= 0 && m_CurrentInterviewStep < 4) *flags[m_CurrentInterviewStep] = true;
    if (m_Interviews.hasIndex(m_CurrentInterviewStep)) {
        const InterviewInfo& interview = m_Interviews[m_CurrentInterviewStep];
        m_Picture->setSprite(interview.Picture);
        ShowMessage(interview.Text);
        co_await seconds(play(SOUND_TYPE::VOICE, interview.AudioClip) + 0.3f);
    }
    if (m_CompleteStep1 && m_CompleteStep2 && m_CompleteStep3 && m_CompleteStep4) {
        lessonCallbacks()->SetResume({});
        logInfo(">>>> 완료");
    } else {
        // OnNext may call StopAll while this routine is still running, so work that has to happen
        // must not be placed after it.
        OnNext();
    }
    co_await nextPhysicsStep();
}

void InterviewController::ShowMessage(const String& InMessage) {
    if (!m_Message->active()) m_Message->show();
    m_Message->getInChildren<Text>(Inactive::Include)->setText(InMessage);
}

// The point controller

Vec3 PointController::inLineSpace(const Ref<Node>& target) const {
    // Reading a rectangle lays out what is pending, so a map just shown gives its places.
    UiRect::of(*target).rect();
    UiRect::of(m_UILine->node()).rect();
    return m_UILine->node().toLocalPoint(target->position());
}

void PointController::start() {
    // Swayle may run this before the engine does. Without the guard the second run would add the
    // callback twice, and its Reset would hide an arrow already growing.
    if (started_) return;
    started_ = true;
    // Both ends are measured once, in the line's own space; targets that move later are not
    // followed.
    m_StartPos = inLineSpace(m_StartTarget);
    m_TargetPos = inLineSpace(m_EndTarget);
    m_UILine->Duration = m_Duration;
    m_UILine->OnChangedCallback.add({this, &PointController::HandleChangedCallback});
    Reset();
}

void PointController::Reset() {
    m_UILine->node().hide();
    const Vec2 start(m_StartPos.x, m_StartPos.y);
    // Start and end are the same point, which leaves a line of no length for TweenMove to grow.
    m_UILine->SetPosition(start, start, 5);
}

void PointController::Swayle() {
    // The map's animation may ask for the arrow in the frame that shows it, before this has started.
    if (!started_) start();
    m_UILine->node().show();
    m_UILine->TweenMove(Vec2(m_StartPos.x, m_StartPos.y), Vec2(m_TargetPos.x, m_TargetPos.y));
}

void PointController::HandleChangedCallback(Vec2, Vec2, float InFraction) {
    // Turns the share covered into distance: a quarter of 200 reports 50.
    if (!OnChangedValued.empty()) OnChangedValued(DistanceBetweenPoints * InFraction);
}

// The callbacks

int TaskCallback::step() { return ProgressMenu()->CurrentProgressStep(); }

void TaskCallback::ShowPopup(Value value) {
    // The script binds this to each popup it shows, but only the food popup needs the dimmed
    // screen and the tray.
    if (value.toText() != "FoodMile") return;
    showBlackScreen();
    registered("food_tray")->show();
}

void TaskCallback::HidePopup(Value value) {
    if (value.toText() == "FoodMile") registered("food_tray")->hide();
}

// Runs after a clip has played. Clips without a branch, such as SV_Scene1_5, change nothing and
// the script simply moves on.
void TaskCallback::GeneralNarration(Value value) {
    const String clip = value.toText();
    const int current = step();
    if (current == 1) {
        const Ref<IntroPopupController> intro = PopupManager::Instance()->controllerOf<IntroPopupController>("Intro");
        if (!intro) throw Fault("The intro popup is not showing");
        if (clip == "SV_Scene1_2") {
            hideBlackScreen();
            SetPause(value);
        } else if (clip == "SV_Scene1_4") {
            // Takes the page by list position while UpdateStep goes by name, so the page numbered
            // 2 has to be second in m_IntroList.
            GameObjectExtensions::findChild(intro->IntroList()[1], "OriginIndications")->show();
        } else if (clip == "SV_Scene1_6") {
            intro->ConfirmButton()->node().show();
            play(SOUND_TYPE::SE, "FX_NextSound");
            SetPause(value);
        }
    } else if (current == 2) {
        if (clip == "SV_Scene2_2") {
            GoNextStepButtonEnabled(value);
        } else {
            hideBlackScreen();
            // Paired with ResumeActivity("Food") in CheckFinish: each prompt is released by one
            // finished food.
            PauseFor("Food", value);
        }
    } else if (current == 3) {
        if (clip == "SV_Scene3_1") {
            hideBlackScreen();
            // Held until LoadPictureRoutine finds all four interviews marked and resumes.
            SetPause(value);
        } else if (clip == "SV_Scene3_6") {
            ShowPopupFinsh(value);
        }
    }
}

// The script

Shared<task_runner::TaskCallback> AppManager::CreateTaskCallback() { return make<m222002041::TaskCallback>(this); }

Routine AppManager::S_1_2_PlayAudioClipRoutine(SOUND_TYPE InType, String InClipName, float InDelay) {
    co_await seconds(0.3f);
    if (const Ref<IntroPopupController> intro = PopupManager::Instance()->controllerOf<IntroPopupController>("Intro")) {
        intro->ShowSpeechBubbles();
    }
    co_await seconds(SoundManager::Instance()->PlaySoundByClipName(InType, InClipName, InDelay) + 0.1f);
    m_TaskCallback.as<m222002041::TaskCallback>()->GeneralNarration(Value(InClipName));
    co_await nextPhysicsStep();
}

void AppManager::BuildChains() {
    using Runner = TaskCoroutines;
    const Shared<m222002041::TaskCallback> calls = m_TaskCallback.as<m222002041::TaskCallback>();
    const Callback<Value> showPopup{calls.pointer(), &m222002041::TaskCallback::ShowPopup};
    const Callback<Value> narration{calls.pointer(), &m222002041::TaskCallback::GeneralNarration};
    // Pairs a clip with GeneralNarration, so whatever follows the clip is decided there and not in
    // the chain.
    const auto say = [&](const char* clip) {
        return Chain{Runner::PlayAudioClipRoutine(SOUND_TYPE::VOICE, String(clip), 0), narration};
    };
    const auto close = [](List<Chain>& chains, std::initializer_list<const char*> names) {
        for (const char* name : names) chains.add({Runner::ClosePopupRoutine(name), {}});
    };
    const auto wait = [](float s) { return Chain{Runner::WaitRoutine(s), {}}; };
    const auto setActive = [](const char* name, bool on) {
        return Chain{Runner::SetActiveObjectRoutine(name, on), {}};
    };

    // A name that is not registered is skipped, so a scene may lack some of these.
    for (const char* name : {"food_tray", "s2_worldmap", "s3_interview", "black_screen", "tropical_fruit", "s2_china",
                             "s2_norway", "s2_usa", "s2_hongseong", "s2_namhae"}) {
        if (const Ref<Node> object = registered(name)) object->hide();
    }

    List<Chain> one;
    // Every step first closes popups that other steps may have left open. This one also closes its
    // own, so that entering it again starts the intro afresh.
    close(one, {"Intro", "FoodMile", "Ending"});
    one.add({Runner::ShowPopupRoutine("Intro"), showPopup});
    one.add(say("SV_Scene1_4"));
    one.add(say("SV_Scene1_5"));
    one.add(say("SV_Scene1_6"));
    m_ChainPool.set(stepName(1), std::move(one));

    List<Chain> two;
    close(two, {"Intro", "Ending"});
    two.add(wait(1));
    two.add({Runner::ShowPopupRoutine("FoodMile"), showPopup});
    // The same prompt plays three times and pauses after each, so three foods must be finished
    // before SV_Scene2_2 offers the next step.
    two.add(say("SV_Scene2_1"));
    two.add(wait(0.5f));
    two.add(say("SV_Scene2_1"));
    two.add(wait(0.5f));
    two.add(say("SV_Scene2_1"));
    two.add(wait(0.8f));
    two.add(say("SV_Scene2_2"));
    m_ChainPool.set(stepName(2), std::move(two));

    List<Chain> three;
    close(three, {"Intro", "FoodMile"});
    // The tray is a registered object that the food popup switches on but does not hide in its own
    // code, so it is put away here.
    three.add(setActive("food_tray", false));
    three.add(wait(1));
    three.add(setActive("s3_interview", true));
    three.add(say("SV_Scene3_1"));
    // Comes after the pause that follows SV_Scene3_1, so the interviews stay on screen until they
    // have resumed the script.
    three.add(setActive("s3_interview", false));
    three.add(wait(0.3f));
    three.add({Runner::ShowPopupRoutine("Ending"), showPopup});
    three.add(say("SV_Scene3_6"));
    m_ChainPool.set(stepName(3), std::move(three));
}

}  // namespace vq::app::m222002041
