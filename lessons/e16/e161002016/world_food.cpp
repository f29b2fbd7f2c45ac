/*
 * Plays a lesson on dishes in numbered steps: a restaurant story, a quiz on one dish, a world map
 * to which the three right answers fly, and videos opened from that map. ContentManager holds the
 * step number and the chosen dish, which the other managers read. NarrationManager shows a step's
 * panel, and when the panel goes, CallbackActionControl starts whatever belongs to the number at
 * that moment. A part that has finished therefore sets the number first and starts the narration
 * second. After three different videos the lesson returns to the story, which decides what comes
 * next.
 */
#include "lessons/e16/e161002016/world_food.h"

#include "common/ar/cam_zoom_rotation.h"
#include "common/media/media_download_manager.h"
#include "common/ui/panel_fade.h"

namespace vq::app::e161002016 {

namespace {
using Effect = SoundManager::SoundEffectList;
using PanelPos = ArResponsiveSubtitleManager::PanelPos;

Ref<ContentManager> content() { return ContentManager::Instance(); }
Ref<NarrationManager> narration() { return NarrationManager::Instance(); }
void effect(Effect which) { SoundManager::Instance()->SoundEffectPlay(which); }

// Where the orbit camera looks at the table from.
const Vec3 tablePivot{-0.5647102f, 1.705227f, 0.9460237f};
// Bounds the dish numbers that FoodClick accepts and gives the rows of the table in
// ConvertAnswerNumber, so a further dish needs a row there too.
constexpr int foodCount = 5;
}  // namespace

// ----- sounds

// A number without a clip plays nothing.
void SoundManager::SoundEffectPlay(int number) {
    if (!soundEffects.hasIndex(number)) return;
    // Effects share one source, so a new effect takes the place of one still sounding, while the
    // narration on its own source goes on.
    audioSourceForEftSound->setClip(soundEffects[number]);
    audioSourceForEftSound->play();
}

void SoundManager::NarrationPlay(int number) {
    if (!narrations.hasIndex(number)) return;
    audioSourceForNarration->setClip(narrations[number]);
    audioSourceForNarration->play();
}

void SoundManager::SoundTurnOff() {
    // Silence is also what NarrationCoroutine waits for, so its callers stop that routine first;
    // otherwise turning the sound off would move the lesson on.
    audioSourceForNarration->stop();
    audioSourceForEftSound->stop();
}

// ----- steps

void ContentManager::CallbackActionControl() {
    // The number is read when the panel goes, not when it was shown. In the opening the panel
    // appears at step 0, NarrationCoroutine counts on to 1, and the default branch starts the
    // story.
    switch (subtitleNum) {
        case 2: narration()->ExitBtnClick(); break;
        case 3: quizManager->AnswerOptionSetting(); break;
        case 4:
            // The dish leaves the table before the map comes up in its place.
            quizManager->foods[food()]->hide();
            worldMapManager->WorldMapStart();
            break;
        case 5: ReturnToQuizPanel(); break;
        case 6: break;
        default:
            narration()->NarrationStop();
            storyManager->Content_01();
            break;
    }
}

void ContentManager::ReturnToQuizPanel() {
    worldMapManager->Reset();
    videoManager->Reset();
    narration()->Reset();
    // Must follow Reset, which sets the flag to true. Left true, a narration started at step 2
    // would count on to 3 and its panel would open the answers with no dish picked.
    narration()->isFromTheBeginning = false;
    subtitleNum = 2;
    quizManager->Reset();
    curSelectedFood = FoodType::Pizza;
    // Comes last because it looks at the state of the story: it shows the stage panel, the receipt
    // or the closing scene.
    storyManager->ReceiptFoodCheck();
}

void InitManager::onEnable() {
    const Ref<ContentManager> manager = content();
    // Also plays an effect, which the narration's Reset below silences again.
    manager->videoManager->VideoStop();
    manager->curSelectedFood = ContentManager::FoodType::Pizza;
    // A panel still pending runs its step here, with the step number of that moment.
    ArResponsiveSubtitleManager::Instance()->SubtitlePanelHide();
    // The content closed and found again starts over: what the story showed of the last run goes with it, as the
    // home button puts it away, or its receipt and its routine would run on beside the new opening.
    manager->storyManager->PutAway();
    // The resets come after the pending step has run, so that they also cover what that step may
    // have begun.
    manager->subtitleNum = 0;
    manager->worldMapManager->Reset();
    manager->videoManager->Reset();
    manager->quizManager->Reset();
    // Sets the flag that lets the opening count from step 0 to 1, so it has to come before
    // NarrationStart.
    narration()->Reset();
    narration()->NarrationStart();
    manager->homeBtn->hide();
    manager->quizManager->quizSetting->InitQuizSetting();
}

// ----- narration

void NarrationManager::stopCurrent() {
    currentCoroutine.stop();
    currentCoroutine = {};
}

void NarrationManager::NarrationStop() {
    stopCurrent();
    SoundManager::Instance()->SoundTurnOff();
}

void NarrationManager::ExitBtnClick() {
    stopCurrent();
    // Unlike NarrationStop, this also ends the opening, so the next narration stays on the step
    // number it is given.
    isFromTheBeginning = false;
    SoundManager::Instance()->SoundTurnOff();
}

void NarrationManager::Reset() {
    stopCurrent();
    // The delayed call of WaitCallBack has a handle of its own, which stopCurrent does not touch;
    // left running, it would carry out a step after the reset.
    waitCoroutine.stop();
    waitCoroutine = {};
    SoundManager::Instance()->SoundTurnOff();
    isFromTheBeginning = true;
}

void NarrationManager::PanelTypeSelectNShow() {
    const Ref<ContentManager> manager = content();
    ArResponsiveSubtitleManager::Instance()->SubtitlePanelShow(manager->subtitle(),
                                                               {&*manager, &ContentManager::CallbackActionControl});
}

void NarrationManager::PanelTypeSelectNShow(PanelPos position) {
    // With no position there is no panel whose going could run the step, so a routine runs it
    // after one second instead.
    if (position == PanelPos::None) {
        waitCoroutine = run(WaitCallBack());
        return;
    }
    const Ref<ContentManager> manager = content();
    ArResponsiveSubtitleManager::Instance()->SubtitlePanelShow(manager->subtitle(), position, false,
                                                               {&*manager, &ContentManager::CallbackActionControl});
}

Routine NarrationManager::WaitCallBack() {
    co_await seconds(1);
    content()->CallbackActionControl();
}

Routine NarrationManager::NarrationCoroutine() {
    const Ref<ContentManager> manager = content();
    const Ref<SoundManager> sound = SoundManager::Instance();
    // Awaited twice below: once for the narration already sounding, and once for the one that the
    // opening starts.
    const auto silent = until([sound] { return !sound->isNarrating(); });
    co_await seconds(0.5f);
    sound->SoundEffectPlay(Effect::PopUp);
    // Picks the panel by the number at the start; the lines further down read the number again, as
    // the opening raises it in between.
    const int step = manager->subtitleNum;
    if (step == 3) {
        co_await seconds(2);
        PanelTypeSelectNShow(PanelPos::Center);
    } else if (step == 4 && !isOne) {
        // The explanation of step 4 is shown and spoken once. For later dishes the step goes
        // straight to the map, until the home button clears the flag.
        isOne = true;
        PanelTypeSelectNShow(PanelPos::Center);
        sound->NarrationPlay(4);
    } else if (step == 4) {
        PanelTypeSelectNShow(PanelPos::None);
    } else if (step == 5) {
        PanelTypeSelectNShow(PanelPos::Botton);
    } else {
        PanelTypeSelectNShow();
    }
    co_await seconds(0.5f);
    // If no clip is playing, this wait ends at once, and the panel has then stood for only the
    // half second above.
    co_await silent;
    if (isFromTheBeginning) {
        // Cleared before counting on, so that only one step is added: 0 becomes 1, and clip 1 is
        // spoken under the same panel.
        isFromTheBeginning = false;
        manager->subtitleNum += 1;
        // Clip 4 is left out here because the branch for step 4 starts it itself.
        if (manager->subtitleNum != 4) sound->NarrationPlay(manager->subtitleNum);
        co_await silent;
    }
    if (manager->subtitleNum == 5) co_await seconds(3);
    // Hiding the panel runs CallbackActionControl, so the step number must have its final value by
    // now.
    ArResponsiveSubtitleManager::Instance()->SubtitlePanelHide();
}

// ----- the marker's tilt

void ContentRotator::start() { targetBehaviour->onStatusChanged.add({this, &ContentRotator::OnTrackableStateChanged}); }

void ContentRotator::onDestroy() {
    // The target may already be gone when the content is torn down.
    if (targetBehaviour) targetBehaviour->onStatusChanged.remove({this, &ContentRotator::OnTrackableStateChanged});
}

void ContentRotator::OnTrackableStateChanged(TrackingStatus, TrackingStatus) {
    using enum TrackingStatus;
    // The status is read from the target itself, so both arguments of the event go unused.
    const TrackingStatus now = targetBehaviour->status();
    const bool seen = now == Detected || now == Tracked || now == ExtendedTracked;
    logInfo(seen ? "Tracking" : "Lost");
    // While the marker is seen the content lies level with it; once lost, it is tipped by 60
    // degrees about the x axis.
    node().setLocalEuler({seen ? 0.0f : -60.0f, 0, 0});
}

// ----- the story

void StoryManager::fade(const Ref<CanvasGroup>& group, bool shown) { fadePanel(*group, shown); }

void StoryManager::setAll(const List<Ref<Node>>& nodes, bool active) {
    for (const Ref<Node>& each : nodes) each->setActive(active);
}

void StoryManager::hideText() { UIPanel->TextHidePanel(); }

Routine StoryManager::spoken(int line, String state) {
    // The state name is taken by value because the routine still needs it after the caller's
    // argument has gone. The family moves for as long as the line lasts, then returns to Idle.
    FamilysAniCtr->play(state);
    co_await AudioPlay(clipAt(line), textAt(line));
    FamilysAniCtr->play("Idle");
}

Routine StoryManager::ContentPlay_01() {
    // A run stopped in the middle of a line never reaches the return to Idle in spoken, so each
    // new run sets it here.
    FamilysAniCtr->play("Idle");
    RoomShow();
    co_await seconds(2);
    co_await MomAudioPlay(0);
    co_await seconds(1);
    hideText();
    MenuShow();
    co_await seconds(1);
    co_await MomAudioPlay(1);
}

void StoryManager::MenuShow() {
    for (int i = 0; i < selectFoodBtn.size(); ++i) {
        Button& button = *selectFoodBtn[i];
        // The button is invisible while it can be chosen and opaque once disabled, so disabling it
        // is what marks a dish as chosen.
        button.normalColor = Color(1, 1, 1, 0);
        button.disabledColor = Color(1, 1, 1, 1);
        button.interactable = true;
        if (selectFood.hasIndex(i)) selectFood[i] = false;
    }
    fade(MenuCanvasGroup, true);
}

void StoryManager::OnClickFoodSelectBtn(int food) {
    // A disabled button cannot be clicked again, so each click counts a new dish.
    selectFoodBtn[food]->interactable = false;
    selectFood[food] = true;
    effect(Effect::PopUp);
    const int chosen = int(std::count(selectFood.begin(), selectFood.end(), true));
    if (chosen == 1) run(DadAudioPlay(2));
    if (chosen == 2) run(DadAudioPlay(3));
    if (chosen == 3) CurrentCoroutine.start(*this, ContentPlay_02());
}

Routine StoryManager::ContentPlay_02() {
    MenuHide();
    hideText();
    WaiterAniCtr->play("Take 001");
    co_await seconds(5);
    co_await MomAudioPlay(4);
    hideText();
    ReceiptSet();
    ReceiptShow();
}

void StoryManager::ReceiptSet() {
    // Only the chosen dishes get an entry; ReceiptFoodCheck later takes the entries still active
    // as dishes left to do.
    for (int i = 0; i < receiptFoodBtn.size(); ++i)
        receiptFoodBtn[i]->setActive(selectFood.hasIndex(i) && selectFood[i]);
}

void StoryManager::ReceiptFoodCheck() {
    // A replay skips the receipt. Otherwise the receipt returns while an entry is active, and the
    // closing scene plays once none is.
    if (replay) {
        StagePanelShow();
    } else if (std::any_of(receiptFoodBtn.begin(), receiptFoodBtn.end(),
                           [](const Ref<Node>& entry) { return entry->active(); })) {
        ReceiptShow();
    } else {
        CurrentCoroutine.start(*this, ContentPlay_03());
    }
}

Routine StoryManager::ContentPlay_03() {
    MenuHide();
    hideText();
    RoomShow();
    for (int i = 0; i < FoodObject.size(); ++i) {
        // The choices made in the menu still stand here, as they are cleared only when the menu
        // opens or the story is put away.
        if (selectFood.hasIndex(i) && selectFood[i]) FoodObject[i]->show();
    }
    OnClickCamHomePosition();
    co_await MomAudioPlay(6);
    // The second waiter takes over for the end of the meal; CoContentReset brings the first one
    // back.
    WaiterObject[0]->hide();
    WaiterObject[1]->show();
    WaiterAniCtr_End->rebind();
    co_await DadAudioPlay(7);
    WaiterObject[1]->hide();
    hideText();
    co_await seconds(3);
    setAll(FoodObject, false);
    co_await MomAudioPlay(8);
    co_await seconds(1);
    hideText();
    co_await seconds(1);
    StagePanelShow();
}

void StoryManager::ContentReplay() {
    StagePanelHide();
    // From now on ReceiptFoodCheck returns to the stage panel after a dish instead of playing the
    // closing scene.
    replay = true;
    RoomShow();
    ReplayUIShow();
    setAll(FoodObject, false);
}

Routine StoryManager::ContentPlay_04() {
    StagePanelHide();
    tween::fade(OutsideCanvasGroup, 1, panelFadeSeconds);
    // The outside view takes no input while it is being explained, and its touch buttons stay
    // hidden until both lines are spoken.
    OutsideCanvasGroup->interactable = false;
    OutsideCanvasGroup->blocksRaycasts = false;
    setAll(TouchBtn, false);
    co_await narrate(9);
    co_await narrate(10);
    co_await seconds(1);
    hideText();
    co_await seconds(1);
    setAll(TouchBtn, true);
    OutsideCanvasGroup->interactable = true;
    OutsideCanvasGroup->blocksRaycasts = true;
}

void StoryManager::ContentEndCheck() {
    // Each visited point has to be inactive by now; a single active one keeps the scene open.
    if (std::any_of(touchPoint.begin(), touchPoint.end(), [](const Ref<Node>& point) { return point->active(); }))
        return;
    CurrentCoroutine.start(*this, ContentPlay_05());
}

Routine StoryManager::ContentPlay_05() {
    OutsideCanvasGroup->interactable = false;
    OutsideCanvasGroup->blocksRaycasts = false;
    co_await narrate(11);
    co_await narrate(12);
    co_await seconds(1);
    hideText();
    co_await seconds(1);
}

void StoryManager::OnClickHomeBtn() {
    OnClickCamHomePosition();
    // Must come before the reset is started, or it would stop that routine as well.
    stopAllRoutines();
    // Lets the explanation of step 4 be shown again in the new run.
    narrationManager->isOne = false;
    run(CoContentReset());
}

Routine StoryManager::CoContentReset() {
    ContentObejct->hide();
    PutAway();
    co_await seconds(0.5f);
    ContentObejct->show();
    RoomShow();
    replay = false;
    WaiterObject[0]->show();
    WaiterObject[1]->hide();
    WaiterAniCtr->play("Stop");
}

void StoryManager::PutAway() {
    CurrentCoroutine.stop();
    source->stop();
    for (int i = 0; i < selectFood.size(); ++i) selectFood[i] = false;
    ReceiptHide();
    StagePanelHide();
    ReplayUIHide();
    MenuHide();
    // The fade begun by ContentPlay_04 would otherwise go on and raise the alpha again after it is
    // set to 0.
    tween::kill(OutsideCanvasGroup->node());
    OutsideCanvasGroup->setAlpha(0);
    OutsideCanvasGroup->interactable = false;
    OutsideCanvasGroup->blocksRaycasts = false;
    hideText();
    setAll(FoodInforPage, false);
    // ContentPlay_04 may have been stopped while it had these hidden, so they are put back for the
    // next run.
    setAll(TouchBtn, true);
    setAll(FoodObject, false);
}

void StoryManager::OnClickCamHomePosition() { ArCamZoomRotation::Instance()->CamMove(30, 0, 30, tablePivot); }

// ----- the quiz

void QuizManager::Reset() {
    // Stopped first, as a routine still in its delay would show its panel again after everything
    // here is hidden.
    currentCoroutine.stop();
    currentCoroutine = {};
    for (const Ref<Node>& food : foods) food->hide();
    foodNamePanel->hide();
    foodChangePanel->hide();
    answerOptionPanel->hide();
}

void QuizManager::showName(int food) { foodNameText->setText(foodName[food]); }

Routine QuizManager::QuizSettingCoroutine() {
    co_await seconds(0.5f);
    // Read after the delay, so the dish shown is the one selected at that moment.
    const int food = content()->food();
    foods[food]->show();
    showName(food);
    foodNamePanel->show();
    foodChangePanel->show();
}

void QuizManager::NextFoodBtnClick(bool forward) {
    const Ref<ContentManager> manager = content();
    const int count = foods.size();
    // Wraps round at both ends. With five dishes, back from 0 gives -1, and adding 5 makes 4;
    // forward from 4 gives 5, which wraps to 0. The count is added because the remainder of a
    // negative number is negative in C++.
    const int food = ((manager->food() + (forward ? 1 : -1)) % count + count) % count;
    manager->curSelectedFood = ContentManager::FoodType(food);
    FoodShow(food);
    showName(food);
}

void QuizManager::FoodShow(int food) {
    for (int i = 0; i < foods.size(); ++i) foods[i]->setActive(i == food);
}

void QuizManager::FoodClick(int food) {
    // A number outside the range leaves the earlier choice in place, and the quiz goes on with
    // that dish.
    if (food >= 0 && food < foodCount) content()->curSelectedFood = ContentManager::FoodType(food);
    foodChangePanel->hide();
    currentCoroutine = run(FoodClickCoroutine());
}

Routine QuizManager::FoodClickCoroutine() {
    effect(Effect::Correct);
    co_await seconds(0.5f);
    // Ends the running narration and the opening's counting, so that the new one stays at step 3
    // and its panel leads to the answers.
    narration()->ExitBtnClick();
    content()->subtitleNum = 3;
    narration()->NarrationStart();
}

Routine QuizManager::AnswerOptionSettingCoroutine() {
    co_await seconds(1);
    effect(Effect::PopUp);
    answerOptionPanel->show();
    // QuizSet fills the list of answers that QuizSetting's onEnable empties, so it must run after
    // that.
    quizSetting->QuizSet();
}

void QuizSetting::wake() {
    for (const Ref<Node>& option : node().children()) {
        // The three lists run in step: the place of a child is its option number everywhere in the
        // quiz.
        btnNormalImgs.add(option->get<Image>());
        btns.add(option->get<Button>());
        btnPosOGs.add(UiRect::of(*option).anchoredPosition());
    }
}

void QuizSetting::onEnable() {
    answerCount = 0;
    answers.clear();
    for (int i = 0; i < btns.size(); ++i) {
        // The last round hid the buttons, moved the right ones and disabled them, so all three are
        // undone here.
        btns[i]->node().show();
        UiRect::of(btns[i]->node()).setAnchoredPosition(btnPosOGs[i]);
        btns[i]->interactable = true;
    }
}

void QuizSetting::onDisable() {
    // A slide still running would carry an answer away from the place that onEnable gives it.
    tween::kill(node());
    for (const Ref<Button>& button : btns) tween::kill(button->node());
    currentCoroutine.stop();
}

void QuizSetting::InitQuizSetting() {
    for (const Ref<Image>& slot : fakeAnswerImgs) slot->node().hide();
}

const List<Shared<Texture>>* QuizSetting::picturesOf(int option) const {
    const int food = quizFood;
    // Null stands for an option without pictures for this dish; callers have to test for it.
    if (!Foods.hasIndex(food) || !Foods[food].answerOptions.hasIndex(option)) return nullptr;
    return &Foods[food].answerOptions[option].images;
}

void QuizSetting::QuizSet() {
    // The dish is kept for the whole round, so pictures and slots stay matched even if the
    // selection changes meanwhile.
    quizFood = content()->food();
    for (int i = 0; i < btns.size(); ++i) {
        const List<Shared<Texture>>* pictures = picturesOf(i);
        if (!pictures) continue;
        // A third picture, the one for a correct choice, is what makes an option an answer. The
        // loop climbs, so the answers stand in ascending order.
        if (pictures->size() == 3 && !answers.contains(i)) answers.add(i);
        btnNormalImgs[i]->setSprite((*pictures)[int(ImgType::Normal)]);
        btns[i]->pressedSprite = (*pictures)[int(ImgType::Pressed)];
    }
}

int QuizSetting::ConvertAnswerNumber(int option) const {
    // Each row lists the right options of a dish in ascending order, and the column is the slot:
    // for dish 0, option 3 gives slot 1. An option that is not listed gives slot 0.
    static constexpr int slots[foodCount][3] = {{0, 3, 7}, {2, 4, 6}, {1, 3, 4}, {4, 6, 7}, {1, 3, 4}};
    const int food = quizFood;
    if (food < 0 || food >= foodCount) return 0;
    for (int slot = 0; slot < 3; ++slot) {
        if (slots[food][slot] == option) return slot;
    }
    return 0;
}

Routine QuizSetting::AnswerOptionClickCoroutine(int option) {
    // An answer of an earlier dish that this one's pictures do not make an answer is a wrong choice.
    const List<Shared<Texture>>* pictures = picturesOf(option);
    if (!answers.contains(option) || !pictures || pictures->size() < 3) {
        effect(Effect::Incorrect);
        co_await nextFrame();
        co_return;
    }
    effect(Effect::Correct);
    const Shared<Texture> correct = (*pictures)[int(ImgType::Correct)];
    btnNormalImgs[option]->setSprite(correct);
    // Keeps the same answer from being counted twice towards the three.
    btns[option]->interactable = false;
    // The slot is still hidden; it takes the picture now and appears with the others once all
    // three are found.
    fakeAnswerImgs[ConvertAnswerNumber(option)]->setSprite(correct);
    answerCount += 1;
    if (answerCount == 3) {
        ArCamZoomRotation::Instance()->CamMove(42, 0, 30, tablePivot);
        for (const Ref<Button>& button : btns) button->node().hide();
        for (int k = 0; k < 3; ++k) {
            Node& answer = btns[answers[k]]->node();
            answer.show();
            // Answer k slides to place k. The slide takes 1.5 seconds, and the wait of 2 seconds
            // below leaves the finished row in view for a moment.
            tween::moveAnchoredX(answer, answerPos[k], 1.5f).ease(Ease::OutQuart);
        }
        co_await seconds(2);
        quizManager->answerOptionPanel->hide();
        for (const Ref<Image>& slot : fakeAnswerImgs) slot->node().show();
        quizManager->foodNamePanel->hide();
        // Set before the narration starts, as NarrationCoroutine chooses its panel by this number.
        content()->subtitleNum = 4;
        narration()->NarrationStart();
    }
    co_await nextFrame();
}

// ----- the world map

void FlagSetting::wake() {
    for (const Ref<Node>& flag : node().children()) flagList.add(flag);
}

void FlagSetting::onEnable() {
    // All flags start hidden; TargetFlagInfoSet then shows those of the chosen dish.
    for (const Ref<Node>& flag : flagList) flag->hide();
}

Vec3 ImageBezierCurveMove::GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    // The last step of a flight usually passes 1, and the clamp makes it end exactly at p3.
    // Halfway, at 0.5, the four points weigh 1/8, 3/8, 3/8 and 1/8.
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

Routine ImageBezierCurveMove::BezierMovePlay(Ref<Node> destination, float duration) {
    const bool trackedAtStart = tracking();
    const Vec3 p0 = node().position();
    // The curve rises along z while the marker is tracked and along y otherwise, which keeps the
    // arc pointing away from the map in either pose.
    const Vec3 p1 = p0 + (trackedAtStart ? Vec3(0, 0, bezierCurvePosHeight) : Vec3(0, bezierCurvePosHeight, 0));
    float t = 0;
    for (bool ended = false; !ended;) {
        // The marker found or lost: the picture is taken off at once.
        if (tracking() != trackedAtStart) ended = true;
        // The time allowed shrinks by half a percent each frame, so the picture speeds up: a
        // duration of 2 is 1.99 after one frame and about 1.21 after a hundred.
        duration *= 0.995f;
        t += Time::delta() / duration;
        // Read anew each frame, so the flight still ends on the flag if the map moves meanwhile.
        const Vec3 q = destination->position();
        const Vec3 p2 = tracking() ? Vec3(q.x, q.y, p1.z) : Vec3(q.x, p1.y, q.z);
        node().setPosition(GetPoint(p0, p1, p2, q, t));
        if (t >= 1) ended = true;
        co_await nextFrame();
    }
    node().hide();
    // Back at its starting place, the picture is ready to fly for the next dish.
    node().setLocalPosition(origin);
}

void WorldMapManager::Reset() {
    for (const Ref<Node>& root : curFlagsRoots) {
        // Both lists are empty before the first map, and what they hold belongs to the last dish
        // shown.
        if (root) root->child(0)->hide();
    }
    for (const Ref<Button>& button : curFlagVideoBtns) {
        if (button) button->node().hide();
    }
    worldMapRoot->hide();
    watchedVideoNums.clear();
    currentCoroutine.stop();
}

void WorldMapManager::TargetFlagInfoSet() {
    // The flags must be listed in the order of the answer slots, since picture i flies to flag i.
    curFlagsRoots = flagSetting->classifiedByFood[content()->food()].flags;
    curFlagVideoBtns.clear();
    for (const Ref<Node>& root : curFlagsRoots) {
        root->show();
        // The lookup rests on the order of children: child 0 of a flag appears when its picture
        // lands, and the first child of child 1 is the video button.
        curFlagVideoBtns.add(root->child(1)->child(0)->get<Button>());
    }
}

Routine WorldMapManager::WorldMapCoroutine() {
    co_await seconds(1);
    effect(Effect::Correct);
    worldMapRoot->show();
    co_await seconds(2);
    TargetFlagInfoSet();
    for (int i = 0; i < quizSetting->fakeAnswerImgs.size(); ++i) {
        const Ref<Image> picture = quizSetting->fakeAnswerImgs[i];
        // Awaited inside the loop, so the pictures fly one after another and each flag is finished
        // before the next flight.
        co_await picture->node().get<ImageBezierCurveMove>()->BezierMovePlay(curFlagsRoots[i], imgMoveSpeed);
        curFlagsRoots[i]->child(0)->show();
        curFlagVideoBtns[i]->node().get<Image>()->setSprite(picture->sprite());
        curFlagVideoBtns[i]->node().show();
    }
    for (const Ref<Button>& button : curFlagVideoBtns) {
        button->node().children()[0]->show();
        // The videos can be opened only after the last picture has landed.
        button->interactable = true;
    }
    effect(Effect::Correct);
}

void WorldMapManager::WatchedVideoCheck(int number) {
    // Each number is kept once, so watching videos 1, 1 and 2 counts as two.
    if (!watchedVideoNums.contains(number)) watchedVideoNums.add(number);
}

Routine WorldMapManager::AllVideoFinCoroutine() {
    co_await seconds(1);
    // Emptied so that a later VideoStop does not find three again and end the map a second time.
    watchedVideoNums.clear();
    for (const Ref<Button>& button : curFlagVideoBtns) {
        button->interactable = false;
        button->node().children()[0]->hide();
    }
    content()->subtitleNum = 5;
    narration()->NarrationStart();
}

// ----- the videos

void VideoManager::Reset() {
    currentCoroutine.stop();
    currentCoroutine = {};
    videoCanvas->hide();
}

void VideoManager::VideoPlay(const String& number) {
    effect(Effect::Click);
    // Counted on opening, so a video closed early counts as watched too; the total is tested only
    // in VideoStop.
    worldMapManager->WatchedVideoCheck(parseInt(number));
    // VideoStop leaves the player disabled, so it is enabled again before the routine plays the
    // file.
    mediaPlayer->setEnabled(true);
    videoCanvas->show();
    currentCoroutine = run(PlayCoroutine(MediaDownloadManager::Instance()->GetMediaPath(fileOf(number))));
}

Routine VideoManager::PlayCoroutine(String path) {
    const Ref<VideoPlayer> player = mediaPlayer;
    player->setUrl(path);
    player->play();
    player->setTime(0);
    // A video that cannot be opened ends as if it had been watched.
    co_await until([player] { return player->hasEnded() || !player->error().empty(); });
    co_await seconds(1);
    VideoStop();
}

void VideoManager::VideoStop() {
    effect(Effect::Correct);
    mediaPlayer->setEnabled(false);
    videoCanvas->hide();
    currentCoroutine.stop();
    currentCoroutine = {};
    mediaPlayer->playOnWake = false;
    mediaPlayer->stop();
    // The third different video ends the map, however it was closed; with fewer, the map stays
    // open for the next choice.
    if (worldMapManager->watchedVideoNums.size() == 3) worldMapManager->AllVideoFin();
}

}  // namespace vq::app::e161002016
