/*
 * Runs the bean sprout lesson as a row of phases, from the marker and introduction through setting
 * up four bottles and looking at the sprouts by day to a closing film. Each phase dresses its part
 * of the scene in Activate, holds its timed course in UpdateAsync and puts its things away in
 * Deactivate. The button handlers of Lesson store the chosen day or condition in Common and then
 * change the phase, so that the phase entered reads the new choice. In the set-up, the dragged
 * pieces fill slots in a shared check manager, which the phase polls until none is left open.
 */
#include "lessons/e15/e152001046/bean_sprouts.h"

#include "frameworks/phase_scene/motions.h"

namespace vq::app::e152001046 {
namespace {

// Inactive nodes are included, so a highlight in a bottle or sprout that is hidden at the moment
// is switched too and does not come up in the wrong state later.
void switchHighlights(const List<Ref<Node>>& nodes, bool on) {
    for (const Ref<Node>& node : nodes) {
        for (const Ref<Highlight>& highlight : node->getAllInChildren<Highlight>(Inactive::Include)) {
            highlight->setEnabled(on);
        }
    }
}

}  // namespace

void Lesson::wake() {
    PelzoSceneAR::wake();
    Common->Initialize(this);
    // The order gives the numbers that ChangePhase is called with below: 2 is the set-up, 3 the
    // day's bottles, 4 a single condition and 5 the result. Moving an entry means changing those
    // calls as well.
    setPhases({Phase0, Phase1_1, Phase1_3, Phase2_1, Phase2_2, Phase3});
    Reset();
}

void Lesson::onEnable() {
    PelzoSceneAR::onEnable();
    StartSceneAsync();
}

// Moving between the phases

void Lesson::OnClick_ChangePhase(int a) {
    // A phase chosen before the marker has been seen places the content before the camera, as the start without the
    // marker does: the jars stayed away until the marker came, leaving the bare desk under the day's buttons. The
    // marker seen later carries them without starting the lesson over.
    if (_learningPhase == 0 && DetectedAfterStart) {
        DetectedAfterStart = false;
        OnClick_MarkerlessStart();
    }
    // The menu's number is not the phase's: 0 is the introduction, 1 to 4 are the days, all in
    // phase 3, 5 or a negative number is the result, and 99 is the set-up. So 3 stores day value 2
    // and enters phase 3. Other numbers, such as 6, change nothing.
    if (a == 0) {
        ChangePhase(1);
    } else if (a >= 1 && a <= 4) {
        Common->ElapsedTime = static_cast<eElapsedTime>(a - 1);
        ChangePhase(3);
    } else if (a == 5 || a < 0) {
        ChangePhase(5);
    } else if (a == 99) {
        ChangePhase(2);
        Phase1_3->HighlightBottles(false);
    }
}

void Lesson::SetElapsedTime(int elapsedTime) {
    // Stored before the change of phase, since Phase2_1 picks its bottles, captions and narration
    // by this value when it is entered.
    Common->ElapsedTime = static_cast<eElapsedTime>(elapsedTime);
    ChangePhase(3);
}

void Lesson::SetExperimentalCondition(int cond) {
    Common->ExperimentalCondition = static_cast<eExperimentalCondition>(cond);
    ChangePhase(4);
    JSoundManager::Instance->StopNarration();
}

// With a condition chosen, next steps through the conditions of the same day. With none, it steps
// through the days, and from Day10 it leaves by NextPhase instead of counting the day up.
void Lesson::OnClickPhase_Next() {
    const int cond = static_cast<int>(Common->ExperimentalCondition);
    if (Common->ExperimentalCondition != eExperimentalCondition::None) {
        SetExperimentalCondition(cond + 1);
    } else if (Common->ElapsedTime == eElapsedTime::Day10) {
        NextPhase();
    } else {
        SetElapsedTime(static_cast<int>(Common->ElapsedTime) + 1);
    }
}

void Lesson::OnClick_ButtonNext() {
    const int day = static_cast<int>(Common->ElapsedTime);
    // OnClick_ChangePhase takes the day plus one, so the day plus two is the following day. Day
    // value 0 passes 2 and opens day value 1; day value 3 passes 5, which is the result.
    if (day >= 0 && day <= 3) OnClick_ChangePhase(day + 2);
}

// Goes back from a single condition to the bottles of the same day: day value 2 passes 3, which
// stores 2 again and enters phase 3. In other phases the press does nothing.
void Lesson::Onclick_Return2_1() {
    const int day = static_cast<int>(Common->ElapsedTime);
    if (_learningPhase == static_cast<int>(eSubscene::Phase2_2) && day >= 0 && day <= 3) OnClick_ChangePhase(day + 1);
}

// Both looking phases share one index per day, so day values 0 to 3 give 2 to 5 and the result
// follows with 6. The comparisons rely on the order of the eSubscene values.
int NPhase::PhaseIndex() const {
    if (SubsceneType < eSubscene::Phase1_1) return 0;
    if (SubsceneType <= eSubscene::Phase1_3) return 1;
    if (SubsceneType <= eSubscene::Phase2_2) return static_cast<int>(Common()->ElapsedTime) + 2;
    return SubsceneType == eSubscene::Phase3 ? 6 : 3;
}

void NPhase::markExperiment(bool shown) {
    if (Scene->ButtonPhaseSelected.hasIndex(1)) Scene->ButtonPhaseSelected[1]->setActive(shown);
}

// The marker and the introduction

Task<> NPhase0::Activate() {
    co_await NPhase::Activate();
    markExperiment(false);
    Scene->PlayNarrationSound("Science/19/na_19_01_00");
    MarkerDetectDescription->show();
}

Task<> NPhase0::Deactivate() {
    MarkerDetectDescription->hide();
    markExperiment(false);
    co_await NPhase::Deactivate();
}

Task<> NPhase1_1::Activate() {
    markExperiment(false);  // before the screen comes, which draws a frame first with the step's menu button lit
    co_await NPhase::Activate();
    Scene->InputModelRotator->Reset();
}

// Plays the introduction from its start and moves on when its length has passed. Without a
// Director the wait is zero and the set-up follows at once.
Task<> NPhase1_1::UpdateAsync() {
    JSoundManager::Instance->StopNarration();
    if (Director) playFrom(Director, 0);
    co_await Scene->WaitForSeconds(Director ? lengthOf(Director) : 0);
    Scene->NextPhase();
}

Task<> NPhase1_1::Deactivate() {
    co_await NPhase::Deactivate();
    markExperiment(false);
}

// Setting up the experiment

void NPhase1_3::hideButtons() {
    for (const Ref<Node>& button : {Button_return, Button_next, Button_look}) {
        if (button) button->hide();
    }
}

void NPhase1_3::HighlightBottles(bool on) { switchHighlights(ExperimentBottles, on); }

void NPhase1_3::SetAnimationTime(float normalTime) {
    for (const Ref<Node>& bottle : ExperimentBottles) {
        if (const Ref<Animator> animator = bottle->getInChildren<Animator>())
            PelzoUtil::SetAnimationTime(animator, normalTime);
    }
}

Task<> NPhase1_3::Activate() {
    co_await NPhase::Activate();
    markExperiment(true);
    e152001046_Drevin::ClearOverlaps();  // a second set-up refuses again what the first did
    // The slots have to be open again before UpdateAsync looks at them: with those of an earlier
    // set-up still filled, it would leave for the next phase after three seconds.
    e152001046_CheckMgr::Find()->ResetCheck();
    Description2->hide();
    HighlightBottles(false);
    Scene->InputModelRotator->Reset();
    Bottlegroup->hide();
    Common()->ReadyStep->show();
    show(Defaultkongnamul);
    DragObject->hide();
    Description->show();
    water->hide();
    bottle_target->show();
    hideButtons();
    show(checks);
    show(Moves);
    SetAnimationTime(0);
}

// Looks at the slots again and again, yielding between looks, until none is open. The three
// seconds after that keep the finished set-up in view before the phase changes.
Task<> NPhase1_3::UpdateAsync() {
    const Ref<e152001046_CheckMgr> slots = e152001046_CheckMgr::Find();
    bool open;
    do {
        open = slots->IsCheckFalse();
        co_await Scene->WaitForSeconds(0);
    } while (open);
    co_await Scene->WaitForSeconds(3);
    Scene->NextPhase();
}

Task<> NPhase1_3::Deactivate() {
    markExperiment(false);
    show(checks);
    show(Moves);
    hide(Description2, Bottlegroup);
    HighlightBottles(false);
    water->hide();
    Common()->ReadyStep->show();
    hide(bottle_target, DragObject);
    hideButtons();
    hide(Defaultkongnamul);
    co_await NPhase::Deactivate();
}

void Lesson::OnClick_ControlStart() {
    Phase1_3->Description->hide();
    show(Phase1_3->Description2, Phase1_3->DragObject);
    JSoundManager::Instance->PlayNarration("Science/19/na_19_01_99", 1.0f);
}

// Looks the manager up once and keeps it. Inactive objects count, so it is found even while its
// node is hidden.
Ref<e152001046_CheckMgr> e152001046_CheckMgr::Find() {
    if (!Instance) Instance = findComponent<e152001046_CheckMgr>(Inactive::Include);
    return Instance;
}

void e152001046_CheckMgr::ResetCheck() {
    for (int i = 0; i < checks.size(); ++i) {
        checks[i] = false;
        if (ChangeTargets.hasIndex(i)) ChangeTargets[i]->setMaterial(origin);
    }
}

// Neither number is checked here. Check_Active passes a slot from 0 to 7, and the type has to be
// an index into Change.
void e152001046_CheckMgr::ChangeMaterial(int index, int type) {
    checks[index] = true;
    ChangeTargets[index]->setMaterial(Change[type]);
}

bool e152001046_CheckMgr::IsCheckFalse() const {
    return std::ranges::any_of(checks, [](bool filled) { return !filled; });
}

// The sums and the taken pairs are shared by all the pieces, so one call clears them for the whole
// set-up.
void e152001046_Drevin::ClearOverlaps() {
    IsindexOverlap = {0, 0, 0, 0};
    IsOverlap = {false, false, false, false};
}

void e152001046_Drevin::wake() {
    Parent_TM = node().parent();
    originPos = Parent_TM->localPosition();
}

// A piece that comes back forgets the slot it last touched; otherwise a drop elsewhere could still
// count for that bottle.
void e152001046_Drevin::onEnable() {
    bTrigger = false;
    goBack();
    Description_Wrong->hide();
}

// A slot counts only when its tag number equals the piece's own, so a piece passes over colliders
// meant for the other kind.
bool e152001046_Drevin::isSlot(Ref<Collider> other) const {
    const Ref<PelzoObjectTag> tag = other->node().get<PelzoObjectTag>();
    return tag && tag->IntType == DrevinTag;
}

void e152001046_Drevin::onTriggerStay(Ref<Collider> other) {
    if (!isSlot(other)) return;
    if (equalsIgnoringCase(other->node().name(), targetname)) {
        const String& bottle = other->node().parent()->name();
        // The bottle's number is the last character of the name of the slot's parent: a name
        // ending in 3 gives 3. Only one digit is read, and Check_Active drops whatever falls
        // outside 1 to 4.
        targetNum = bottle.empty() ? 0 : bottle.back() - '0';
        bTrigger = true;
    } else {
        bTrigger = false;
        targetNum = 0;
    }
}

void e152001046_Drevin::onTriggerExit(Ref<Collider> other) {
    if (!isSlot(other)) return;
    targetNum = 0;
    bTrigger = false;
}

void e152001046_Drevin::Check_Active() {
    if (!bTrigger || targetNum < 1 || targetNum > 4) return;
    // Each bottle has two slots, one per kind of piece. Tag 1 fills 0 to 3 and tag 2 fills 4 to 7,
    // so for bottle 3 they are 2 and 6. The range check below drops results that lie outside the
    // tag's own part.
    const int slot = DrevinTag == 1 ? targetNum - 1 : (DrevinTag - 1) * targetNum + 3;
    if (slot < (DrevinTag == 1 ? 0 : 4) || slot > 7) return;
    const Ref<e152001046_CheckMgr> slots = e152001046_CheckMgr::Find();
    // Tested before SetIsOverlap, which adds the piece to its bottle's sum: a piece sent back from
    // a filled slot must not be counted.
    if (slots->IsTrueIndex(slot)) {
        goBack();
        return;
    }
    if (!SetIsOverlap()) return;
    Check->hide();
    Parent_TM->hide();
    slots->ChangeMaterial(slot, MaterialType);
}

// Keeps two bottles from getting the same pair of conditions. Types 0, 1, 2 and 3 weigh 4, 6, 6
// and 7, so type 0 with 2 makes 10, 0 with 3 makes 11, 1 with 2 makes 12 and 1 with 3 makes 13,
// and k numbers these pairs 0 to 3. A first piece alone stays below 10 and is accepted. targetNum
// must be 1 to 4, as Check_Active ensures.
bool e152001046_Drevin::SetIsOverlap() {
    const int weight = MaterialType == 1 ? 6 : MaterialType + 4;
    int& sum = IsindexOverlap[targetNum - 1];
    sum += weight;
    const int k = sum - 10;
    if (k < 0 || k > 3) return true;
    if (IsOverlap[k]) {
        Description_Wrong->show();
        // Takes the refused piece out of the sum again, so the bottle still waits for its second
        // piece. With 6 in it and a refused 6, the sum goes from 12 back to 6, and a later 7 gives
        // 13.
        sum -= weight;
        goBack();
        return false;
    }
    IsOverlap[k] = true;
    return true;
}

// Looking at the sprouts

void NPhase2_1::hideConditions() {
    for (const List<Ref<Node>>* objects : {&sunwater, &sun, &water, &nune}) hide(*objects);
}

// The lists run in parallel, one entry per day, and shorter ones are skipped where they end. A day
// outside the range hides every entry visited.
void NPhase2_1::SetActiveExperimentBottle(int elapsedTime) {
    for (int i = 0; i < ExperimentBottleRoots.size(); ++i) {
        for (const List<Ref<Node>>* objects :
             {&ExperimentBottleRoots, &ElapsedTimeTags, &sunwater, &sun, &water, &nune}) {
            if (objects->hasIndex(i)) (*objects)[i]->setActive(i == elapsedTime);
        }
    }
}

Task<> NPhase2_1::Activate() {
    co_await NPhase::Activate();
    _bool = false;
    Scene->InputModelRotator->Reset();
    hideConditions();
    options->hide();
    show(ButtonLook, Description);
    SetActiveExperimentBottle(static_cast<int>(Common()->ElapsedTime));
    const int selected = Common()->SelectedBottle;
    // With no bottle selected, the highlights and the caption stay as they are.
    if (selected == 0) co_return;
    switchHighlights(ExperimentBottleRoots, false);
    static const List<std::pair<String, String>> bottles = {{"Bottle_SunlightWater", "선택한 변인통제 : 햇빛O, 물O"},
                                                            {"Bottle_Sunlight", "선택한 변인통제 : 햇빛O, 물X"},
                                                            {"Bottle_Water", "선택한 변인통제 : 햇빛X, 물O"},
                                                            {"Bottle_None", "선택한 변인통제 : 햇빛X, 물X"}};
    if (selected < 1 || selected > 4) co_return;
    const auto& [name, caption] = bottles[selected - 1];
    // The bottle is marked under each day's root, including the hidden ones. Selection 2, for
    // instance, lights Bottle_Sunlight in every root that has it.
    for (const Ref<Node>& root : ExperimentBottleRoots) {
        if (const Ref<Highlight> highlight = JUtil::FindTransformComponent<Highlight>(root, name))
            highlight->setEnabled(true);
    }
    count_text->setText(caption);
}

Task<> NPhase2_1::UpdateAsync() {
    static const List<std::pair<String, String>> narrations = {{"Science/19/na_19_01_12", "Science/19/na_19_01_13"},
                                                               {"Science/19/na_19_01_18", "Science/19/na_19_01_19"},
                                                               {"Science/19/na_19_01_24", "Science/19/na_19_01_25"},
                                                               {"Science/19/na_19_01_30", "Science/19/na_19_01_31"}};
    const int day = static_cast<int>(Common()->ElapsedTime);
    if (narrations.hasIndex(day)) {
        Scene->PlayNarrationSound(narrations[day].first);
        // The first day goes on after a fixed 11.5 seconds, the other days when their first
        // narration has ended.
        co_await (day == 0 ? Scene->WaitForSeconds(11.5f) : Scene->WaitForNarraionFin(0));
        Scene->PlayNarrationSound(narrations[day].second);
        co_await Scene->WaitForNarraionFin(0);
    }
    // Set once both narrations are through, or at once for a day that has none.
    _bool = true;
}

Task<> NPhase2_1::Deactivate() {
    hideConditions();
    hide(Description, ButtonDeletePicture, ButtonLook, options);
    _bool = false;
    co_await NPhase::Deactivate();
}

void NPhase2_1::Onclick_LookOptions() {
    show(options, ButtonDeletePicture);
    Description->hide();
    if (const Ref<Node> look = lookButton()) look->hide();
}

void Lesson::Onclick_DeletePicture() {
    hide(Phase2_1->options, Phase2_1->ButtonDeletePicture);
    if (const Ref<Node> look = Phase2_1->lookButton()) look->show();
}

void NPhase2_2::HighlightSprouts(bool on) { switchHighlights(kongnamul, on); }

void NPhase2_2::DectivateAllBeanSprouts() {
    for (const List<Ref<Node>>* day : {&BeanSprouts1, &BeanSprouts2, &BeanSprouts3, &BeanSprouts4}) hide(*day);
}

// All sprouts are hidden first, so at most one entry shows. A day or condition without an entry
// leaves them all hidden.
void NPhase2_2::SetActiveBeanSprouts(int elapsedTime, int cond) {
    DectivateAllBeanSprouts();
    const List<const List<Ref<Node>>*> days = {&BeanSprouts1, &BeanSprouts2, &BeanSprouts3, &BeanSprouts4};
    if (days.hasIndex(elapsedTime) && days[elapsedTime]->hasIndex(cond)) (*days[elapsedTime])[cond]->show();
}

Task<> NPhase2_2::Activate() {
    co_await NPhase::Activate();
    hide(DayTitle);
    hide(Image_4shot);
    hide(Studios);
    if (PhotoScrim) PhotoScrim->hide();
    hide(Buttons);
    Scene->InputModelRotator->Reset();
    HighlightSprouts(false);
    const int day = static_cast<int>(Common()->ElapsedTime);
    if (DayTitle.hasIndex(day)) DayTitle[day]->show();
    hide(Image_4shot);
    hide(Studios);
    if (PhotoScrim) PhotoScrim->hide();
    SetActiveBeanSprouts(day, static_cast<int>(Common()->ExperimentalCondition));
}

// Ends without moving on: this phase is left through the buttons.
Task<> NPhase2_2::UpdateAsync() { co_await Scene->WaitForSeconds(0); }

Task<> NPhase2_2::Deactivate() {
    HighlightSprouts(false);
    hide(Buttons);
    hide(DayTitle);
    hide(Image_4shot);
    hide(Studios);
    if (PhotoScrim) PhotoScrim->hide();
    co_await NPhase::Deactivate();
}

void Lesson::DayTitle() {
    const int day = static_cast<int>(Common->ElapsedTime);
    if (Phase2_2->DayTitle.hasIndex(day)) Phase2_2->DayTitle[day]->show();
}

void Lesson::LookPicture() {
    const int day = static_cast<int>(Common->ElapsedTime);
    if (!Phase2_2->Image_4shot.hasIndex(day)) return;
    const Ref<Node> picture = Phase2_2->Image_4shot[day];
    picture->show();
    if (Phase2_2->Studios.hasIndex(day)) Phase2_2->Studios[day]->show();
    // A picture keeps its scale when it is put away, so one left enlarged needs the scrim as soon
    // as it is shown again.
    if (Phase2_2->PhotoScrim) Phase2_2->PhotoScrim->setActive(picture->localScale().x > 1);
}

void Lesson::ListenNarration(int index) {
    JSoundManager::Instance->StopNarration();
    Phase2_2->HighlightSprouts(false);
    const int day = static_cast<int>(Common->ElapsedTime);
    if (day < 0 || day > 3) return;
    // Any number other than 0, 1 or 2 counts as the fourth bottle.
    const int bottle = index >= 0 && index <= 2 ? index : 3;
    static const int offsets[] = {0, 2, 1, 3};
    // Each day has four clips, six numbers apart from the next day's, and the middle two bottles
    // are swapped in the numbering. Day value 1 with bottle 1 gives 14 + 6 + 2 = 22.
    JSoundManager::Instance->PlayNarration(formatText("Science/19/na_19_01_{}", 14 + 6 * day + offsets[bottle]), 1.0f);
    // The sprouts are listed bottle by bottle with four days each, so bottle 2 on day value 3 is
    // entry 11.
    if (Phase2_2->kongnamul.hasIndex(4 * bottle + day)) {
        if (const Ref<Highlight> highlight = Phase2_2->kongnamul[4 * bottle + day]->getInChildren<Highlight>()) {
            highlight->setEnabled(true);
        }
    }
}

// Index 0 enlarges the picture and 1 brings it back to its size. The picture is the parent of the
// button just pressed, taken from the event system's selection, so a call without a selected
// button does nothing. The plus and minus buttons take turns, one showing at a time.
void Lesson::OnClick_ImageScale(int index) {
    if (index != 0 && index != 1) return;
    const Ref<Node> pressed = EventSystem::current() ? EventSystem::current()->selected() : Ref<Node>();
    if (!pressed || !pressed->parent()) return;
    const Ref<Node> picture = pressed->parent();
    picture->setLocalScale(index == 0 ? Vec3(2, 2, 2) : Vec3::one);
    if (Phase2_2->PhotoScrim) Phase2_2->PhotoScrim->setActive(index == 0);
    if (const Ref<Node> plus = JUtil::FindTransform(picture, "Button+")) plus->setActive(index == 1);
    if (const Ref<Node> minus = JUtil::FindTransform(picture, "Button-")) minus->setActive(index == 0);
}

// The result

void NPhase3::SetActiveResult(int index) {
    // An index that matches no entry hides them all, which is how Deactivate uses -1.
    for (int i = 0; i < Descriptions.size(); ++i) Descriptions[i]->setActive(i == index);
}

Task<> NPhase3::Activate() {
    co_await NPhase::Activate();
    _bool = false;
    Scene->InputModelRotator->Reset();
    hide(text, WindowMovie, ButtonMovie);
    Movie->node().hide();
    PelzoMovieManager::Instance->setAddress(Movie, "Pelzo19_movie11.mp4");
}

Task<> NPhase3::UpdateAsync() {
    ModelRoot->show();
    ButtonEnd->hide();
    Scene->PlayNarrationSound("Science/19/na_19_01_40");
    co_await Scene->WaitForNarraionFin(0);
    show(ButtonMovie, WindowMovie);
    while (!_bool) co_await Scene->WaitForSeconds(0);
    co_await Scene->WaitForSeconds(26);
    text->hide();
    co_await Scene->WaitForVideoOpened(Movie);  // its length is known only then
    // The 26 seconds already spent on the text are taken off, so a film of 90 seconds leaves 64
    // before the end button shows.
    co_await Scene->WaitForSeconds(GetVideoLength() - 26);
    ButtonEnd->show();
}

Task<> NPhase3::Deactivate() {
    SetActiveResult(-1);
    _bool = false;
    hide(ButtonEnd, ButtonMovie, text);
    co_await NPhase::Deactivate();
}

void Lesson::OnClick_Movie() {
    Phase3->Movie->node().show();
    Phase3->Movie->play();
    // Releases the wait in UpdateAsync, which then hides the text shown here after 26 seconds.
    Phase3->_bool = true;
    Phase3->ButtonMovie->hide();
    Phase3->text->show();
}

}  // namespace vq::app::e152001046
