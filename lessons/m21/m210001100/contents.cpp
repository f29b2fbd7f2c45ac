/*
 * Turns a plate state number into a filled boundary screen and runs the narrated pages and
 * location maps behind it. SetContents is the entry: it sets the titles, picks the map and hands
 * texts and clips to the page manager, but shows no page itself; a later SetPage call does that
 * and starts the narration. Page turns then chain through timers until the last page has ended and
 * the buttons take over. The two map buttons put the active target managers into quiz or location
 * view through isQuiz, and findTargetCount follows the quiz's progress.
 */
#include "lessons/m21/m210001100/contents.h"

namespace vq::app::m210001100 {

namespace {

using PlateState = MarkerMgr::PlateState;

struct Screen {
    bool location;
    const char* title;
    const char* subtitle;
};

// By boundary 1 to 7; the map button always shows.
constexpr Screen screens[] = {
    {false, "발산형 경계", "해양판 - 해양판"}, {true, "발산형 경계", "대륙판 - 대륙판"},
    {true, "수렴형 경계", "대륙판 - 대륙판"},  {true, "수렴형 경계", "해양판 - 해양판"},
    {true, "수렴형 경계", "대륙판 - 해양판"},  {false, "보존형 경계", "해양판 - 해양판"},
    {false, "보존형 경계", "대륙판 - 해양판"},
};

// Indexed by plate state 0 to 9, for the log. 8 and 9 are no boundaries, so isBoundary rejects
// them and they get no title, pages or map button.
constexpr const char* stateNames[] = {"none",          "mm_Divergent",  "cc_Divergent",    "cc_Convergent",
                                      "mm_Convergent", "mc_Convergent", "mm_Conservative", "mc_Conservative",
                                      "island",        "andes"};

bool isBoundary(int plateState) { return plateState >= 1 && plateState <= 7; }

}  // namespace

// Pages

void StringPageManager::SetValues(List<String> pages) {
    values = std::move(pages);
    aleayPlaySounds = false;
    isEnd = false;
    // What the last boundary left running must not turn these pages.
    autoTurn.stop();
    // A leftover EndEvent would set isEnd and aleayPlaySounds, and the new pages would then turn
    // without their narration.
    endEvent.stop();
}

// Clears first because SetContents calls this for each boundary: with handlers piling up, one tap
// would turn several pages.
void StringPageManager::SetButtonEvent() {
    leftButton->onClick.clear();
    rightButton->onClick.clear();
    leftButton->onClick.add({this, [this] { SetPage(--currentPage); }});
    rightButton->onClick.add({this, [this] { SetPage(++currentPage); }});
}

void StringPageManager::SetPage(int targetPage) {
    const int last = values.size() - 1;
    // Must come before the clamp, whose upper bound would be -1, below its lower bound.
    if (last < 0) {
        targetText->setText("");
        leftButton->node().hide();
        rightButton->node().hide();
        return;
    }
    // The buttons pass an already changed currentPage, so the clamped value is stored back: with
    // two pages, SetPage(5) gives page 1.
    targetPage = std::clamp(targetPage, 0, last);
    currentPage = targetPage;
    if (targetPage <= 0) {
        leftButton->node().hide();
    } else if (isEnd) {
        leftButton->node().show();
    } else {
        rightButton->node().hide();
    }
    if (targetPage < last) {
        rightButton->node().setActive(isEnd);
    } else {
        rightButton->node().hide();
    }
    targetText->setText(values[targetPage]);
    // Without a clip for each page nothing plays and no timer starts, so two pages with no clips
    // stay on page 0.
    if (clips.size() < values.size()) return;
    if (aleayPlaySounds) {
        // onEnable clears isEnd but not aleayPlaySounds, so after the first pass the next button
        // is shown here whatever isEnd says.
        if (targetPage < last) rightButton->node().show();
        return;
    }
    const Shared<AudioClip> clip = clips[targetPage];
    if (!clip) return;
    audioSource->setClip(clip);
    audioSource->pause();
    audioSource->stop();
    audioSource->play();
    // The half second is a pause after the narration: a 12 s clip turns its page after 12.5 s. The
    // old timer is stopped first so that two cannot turn pages together.
    if (targetPage < last) {
        autoTurn.stop();
        autoTurn = run(AutoNextPageByAudioLenth(clip->length() + 0.5f));
    } else {
        endEvent.stop();
        endEvent = run(EndEvent(clip->length() + 0.5f));
    }
}

// SetPage plays the next clip and starts the next timer, which carries the first pass on to the
// last page.
Routine StringPageManager::AutoNextPageByAudioLenth(float clipLength) {
    co_await realSeconds(clipLength);
    SetPage(++currentPage);
}

// Runs after the last page's narration and ends the first pass. A single page gets no back button,
// as there is nothing to go back to.
Routine StringPageManager::EndEvent(float clipLength) {
    co_await realSeconds(clipLength);
    if (values.size() > 1) leftButton->node().show();
    isEnd = true;
    endEvent = {};
    aleayPlaySounds = true;
}

// Each comma starts a new page, while adjacent literals join into one. The two conservative
// boundaries have one page, the others two; a boundary's clip list needs at least as many entries
// to be narrated.
PlateDescriptPool::PlateDescriptPool() {
    mm_Divergent = {
        "해양판과 해양판이 서로 멀어지는 발산형 경계에서는 맨틀의 상승부에서 새로운 해양판이 생성됩니다. "
        "해양의 발산 경계에서는 깊은 골짜기 모습의 해령이 형성됩니다.",
        "또한 화산활동과 지진활동이 활발히 일어납니다. 해양판 발산형 경계를 볼 수 있는 대표적인 "
        "지역으로는 동태평양 해령, 대서양 중앙 해령 등이 있습니다."};
    cc_Divergent = {
        "대륙판과 대륙판이 서로 멀어지는 발산형 경계에서는 깊은 골짜기 모습의 열곡대가 형성됩니다. "
        "또한 화산활동과 지진활동이 활발히 일어납니다.",
        "대륙판 발산형 경계를 볼 수 있는 대표적인 지역으로는 동아프리카 열곡대, 아이슬란드 열곡대가 "
        "있습니다."};
    cc_Convergent = {
        "대륙판과 대륙판이 서로 수렴하는 경계에서는 대규모 습곡산맥이 형성됩니다. 또한 지진활동이 "
        "활발히 일어납니다.",
        "대륙판 수렴형 경계를 볼 수 있는 대표적인 지역으로는 히말라야 산맥이 있습니다."};
    mm_Convergent = {
        "해양판과 해양판이 서로 수렴하는 경계에서는 지진과 화산활동이 활발히 일어나며, 좁고 깊은 해저 "
        "골짜기인 해구가 만들어집니다.",
        "또한 마그마가 분출하여 형성된 활 모양으로 배열된 지형인 호상열도가 형성됩니다. 해양판과 "
        "해양판이 수렴하는 대표적인 지역으로는 마리아나 해구, 필리핀 열도 등이 있습니다."};
    mc_Convergent = {
        "대륙판과 해양판이 서로 수렴하는 경계에서는 좁고 깊은 해저골짜기인 해구와 습곡산맥이 "
        "형성됩니다. 또한 지진활동과 화산활동이 활발히 일어납니다.",
        "대륙판과 해양판이 수렴하는 대표적인 지역으로는 일본 해구, 안데스 산맥이 있습니다."};
    mm_Conservative = {
        "해양판과 해양판이 서로 어긋나는 경계에서는 해령을 거의 수직으로 절단하는 변환 단층이 나타나며 "
        "지진활동이 일어납니다. 해령 부근의 변환단층은 이러한 보존형 경계에서 만들어집니다."};
    mc_Conservative = {
        "대륙판과 해양판이 서로 어긋나는 경계에서는 변환 단층이 나타나며 지진활동이 일어납니다. "
        "대륙판과 해양판의 보존형 경계를 잘 살펴볼 수 있는 지형으로는 미국의 산안드레아스 단층이 "
        "있습니다."};
}

// The rows stand in the order of boundaries 1 to 7, as in screens, so state 3 takes rows[2],
// cc_Convergent. Any other state empties both clips and pages.
void PlateDescriptPool::SetTexts(int plateState) {
    const std::pair<List<Shared<AudioClip>>*, List<String>*> rows[] = {
        {&audio_mm_Divergent, &mm_Divergent},       {&audio_cc_Divergent, &cc_Divergent},
        {&audio_cc_Convergent, &cc_Convergent},     {&audio_mm_Convergent, &mm_Convergent},
        {&audio_mc_Convergent, &mc_Convergent},     {&audio_mm_Conservative, &mm_Conservative},
        {&audio_mc_Conservative, &mc_Conservative},
    };
    if (!isBoundary(plateState)) {
        pageManager->clips = {};
        pageManager->SetValues({});
        return;
    }
    const auto [clips, texts] = rows[plateState - 1];
    pageManager->clips = *clips;
    pageManager->SetValues(*texts);
}

// The location maps

void TargetManager::showMark(Image& mark, bool value) {
    const Ref<Node> area = mark.node().parent();
    // A revealed place stops taking taps, so it cannot be counted twice.
    if (const Ref<Button> button = area->get<Button>()) button->interactable = !value;
    mark.setEnabled(value);
    mark.node().setLocalScale(Vec3::one * (value ? 1.0f : 0.0f));
    if (const Ref<Node> frame = area->find("AnswerDescriptFrame")) frame->setActive(value);
}

// Hiding restarts the count; revealing leaves it alone. The incorrectPool follows isQuiz as it
// stands at the call, so callers that change isQuiz set the pool again afterwards.
void TargetManager::SetFadeAll(bool value) {
    if (!value) findTargetCount = 0;
    for (Ref<Image> mark : targets) showMark(*mark, value);
    setActiveIfSet(incorrectPool, isQuiz);
}

void TargetManager::SetLocationFadeAll(bool value) {
    for (Ref<Button> button : locationTargets) button->node().setActive(value);
}

// With two targets the first find leaves the answer button up, and the second swaps it for replay
// and fires replay's click event.
void TargetManager::FindTarget() {
    ++findTargetCount;
    const bool complete = findTargetCount >= targets.size();
    answer->node().setActive(!complete);
    replay->node().setActive(complete);
    if (complete) replay->node().get<OnClickEvent>()->OnClick();
    setActiveIfSet(incorrectPool, !complete);
}

void TargetManager::start() {
    answer->onClick.clear();
    replay->onClick.clear();
    answer->onClick.add({this, [this] {
                             SetFadeAll(true);
                             answer->node().hide();
                             replay->node().show();
                             // One below the total, so a single further FindTarget completes the
                             // map: with two targets, 1 becomes 2.
                             findTargetCount = targets.size() - 1;
                             answer->node().get<OnClickEvent>()->OnClick();
                             setActiveIfSet(incorrectPool, false);
                         }});
    replay->onClick.add({this, [this] {
                             SetFadeAll(false);
                             replay->node().hide();
                             answer->node().show();
                             findTargetCount = 0;
                             replay->node().get<OnClickEvents>()->OnClick(0);
                             setActiveIfSet(incorrectPool, true);
                         }});
}

void TargetManager::update() {
    if (backButton_Anim) backButton_Anim->setEnabled(replay->node().activeInHierarchy() && replay->enabled());
}

// Shows the marks for three seconds without their descriptions. The marks' buttons are off
// meanwhile and the answer buttons hidden, so no tap counts. The closing SetFadeAll(false) also
// hides places already found and restarts the count.
Routine TargetManager::Hint() {
    answer->node().parent()->hide();
    answer->node().show();
    replay->node().hide();
    SetFadeAll(true);
    for (Ref<Image> mark : targets) {
        if (const Ref<Node> frame = mark->node().parent()->find("AnswerDescriptFrame")) frame->hide();
    }
    co_await realSeconds(3);
    SetFadeAll(false);
    answer->node().parent()->show();
}

void TargetCtrl::SetFade(bool value) {
    if (value) targetManager->FindTarget();
    TargetManager::showMark(*node().get<Image>(), value);
}

// Does nothing until SetContents has set a map, or if that map has no such node. The routine runs
// on the map's manager, not on this component.
void QuizHintManager::RunHint() {
    const Ref<Node> holder = targetManager ? targetManager->find("[TargetManager]") : Ref<Node>();
    if (!holder) return;
    const Ref<TargetManager> manager = holder->get<TargetManager>();
    manager->run(manager->Hint());
    manager->findTargetCount = 0;
}

// The boundary screen

void ContentsMgr_m210001100::onDestroy() {
    // Another instance may have replaced this one in wake; its reference must survive.
    if (instance == Ref<ContentsMgr_m210001100>(this)) instance = {};
}

void ContentsMgr_m210001100::SetContents(int plateState) {
    plateInfo->Fade_In();
    plateDescript->Fade_In();
    logInfo("set contents : {0}", plateState >= 0 && plateState <= 9 ? stateNames[plateState] : "?");
    mapLocationPool->SetAvtiveAll(false);
    SetMapButtonEvent();
    SetLocationButtonEvent();
    const bool known = isBoundary(plateState);
    const Screen screen = known ? screens[plateState - 1] : Screen{false, "", ""};
    // An unknown state falls back to the first intro text and map, while the map button stays
    // hidden.
    const int index = known ? plateState - 1 : 0;
    map->node().setActive(known);
    location->node().setActive(screen.location);
    plateInfo_Title->setText(screen.title);
    plateInfo_SubTitle->setText(screen.subtitle);
    mapIntroText->SetTextByIndex(index);
    if (const Ref<Node> shown = mapLocationPool->GetObjectByIndex(index)) {
        shown->show();
        quizHint->targetManager = shown;
    }
    plateDescriptPool->SetTexts(plateState);
    plateStringPageManager->SetButtonEvent();
}

void ContentsMgr_m210001100::SetMapButtonEvent() {
    map->onClick.clear();
    map->onClick.add({this, [this] { openQuiz(); }});
}

void ContentsMgr_m210001100::SetLocationButtonEvent() {
    location->onClick.clear();
    location->onClick.add({this, [this] { openLocations(); }});
}

void ContentsMgr_m210001100::openQuiz() {
    mapInfo->Fade_InByIndex(2);
    mapIntro_FindButton->Fade_In();
    answerContainer->show();
    for (Ref<TargetManager> manager : targetManagers) {
        if (!manager->node().active()) continue;
        manager->SetFadeAll(false);
        manager->SetLocationFadeAll(false);
        // Set after SetFadeAll, which still read the old value, hence the explicit incorrectPool
        // line below. Managers on inactive nodes are skipped and keep their state.
        manager->isQuiz = true;
        setActiveIfSet(manager->incorrectPool, true);
    }
    if (const Ref<UIPlaySound> sound = map->node().get<UIPlaySound>()) sound->PlaySound();
    mainMenu->Fade_Out();
    plateInfo->Fade_Out();
    plateDescript->Fade_Out();
}

// The counterpart of openQuiz: marks and location buttons all show, and the incorrectPool and
// answerContainer are put away, as nothing is being asked.
void ContentsMgr_m210001100::openLocations() {
    mapInfo->Fade_InByIndex(2);
    for (Ref<TargetManager> manager : targetManagers) {
        if (!manager->node().active()) continue;
        manager->SetFadeAll(true);
        manager->SetLocationFadeAll(true);
        manager->isQuiz = false;
        setActiveIfSet(manager->incorrectPool, false);
    }
    if (const Ref<QuorraFadeCtrl> fade = home->get<QuorraFadeCtrl>()) fade->Fade_Out();
    backframe->Fade_In();
    infoSelectMapLocation->Fade_In();
    plateDescript->Fade_Out();
    answerContainer->hide();
}

}  // namespace vq::app::m210001100
