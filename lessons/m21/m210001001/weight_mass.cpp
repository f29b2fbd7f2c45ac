/*
 * Runs three activities that share current_place, where 0 is Earth and 1 the Moon: a spring scale,
 * a balance, and a trip whose methods end in _0. A tap usually puts up a block against further
 * taps, sets an animator trigger and returns; the matching Finish method later takes the block
 * down, shows the result and brings the buttons back. Start must run before the balance is used,
 * as it sizes the weight counts. On the balance, ClickMassW and CancelMassW change those counts
 * and SetArmAngle turns the two masses into a tilt.
 */
#include "lessons/m21/m210001001/weight_mass.h"

namespace vq::app::m210001001 {

using Mgr = Manager_m210001001;

namespace {

void setAll(const Nodes& nodes, bool on) {
    for (Ref<Node> each : nodes) each->setActive(on);
}

/// Entry `index` on, the others off.
void showOnly(const Nodes& nodes, int index) {
    // An index outside the list, such as -1 for no fruit, matches no entry and so turns the whole
    // list off.
    for (int each = 0; each < nodes.size(); ++each) nodes[each]->setActive(each == index);
}

void clearText(Ref<Text> label) { label->setText(""); }

}  // namespace

void Mgr::start() {
    CurrentWNums.clear();
    // One zero per kind of weight, so that CurrentWNums and InitWNums share an index. ClearW
    // assigns to these entries and does not add any.
    for (int kind = 0; kind < InitWNums.size(); ++kind) CurrentWNums.add(0);
    setAll(WPressImgs, false);
}

void Mgr::Prepare() {
    for (Ref<Node> child : HeadCamera->children()) {
        if (child->name().find("Back") == String::npos) continue;
        if (const Ref<MeshRenderer> renderer = child->get<MeshRenderer>()) renderer->setEnabled(false);
        child->hide();
    }
}

void Mgr::Init() {
    current_place = 0;
    // -1 means no fruit and 2 means a level arm. Both are set before Clear, whose SetArmAngle then
    // finds 0 g against 0 g, equal to the recorded state.
    current_object = -1;
    current_menu = 0;
    current_arm_state = 2;
    Clear();
    SetPlaceButton();
    HideQuickButtonGroup();
    SpringSound->setClip(SpringAudioClips[current_place]);
}

void Mgr::Clear() {
    PlacePopup->hide();
    WeightPopup->hide();
    MassPopup->hide();
    WeightObject->node().hide();
    MassObject->node().hide();
    clearText(WeightLabel);
    clearText(MassLabel);
    setAll(ClearButtons, false);
    setAll(SpringMoonZooms, false);
    SpringScaleAnimator->setTrigger(SpringIdleTrigger);
    ArmAppleAnimator->node().parent()->hide();
    ArmPearAnimator->node().parent()->hide();
    ArmPineappleAnimator->node().parent()->hide();
    ClearW();
    // Recomputed without animation: the pan of weights is empty by now, so this hides the cancel
    // button and the mass and merely records the tilt.
    SetArmAngle(false, false);
    // Drops a success still waiting for a swing to end, which FinishArmScaleEvent would otherwise
    // announce after the reset.
    is_correct = false;
}

void Mgr::ClearW() {
    selected_mass_weights.clear();
    for (int kind = 0; kind < 3; ++kind) weightObject(kind)->hide();
    for (int kind = 0; kind < WNumLabels.size(); ++kind) {
        CurrentWNums[kind] = 0;
        showWeightCount(kind);
        WPressImgs[kind]->hide();
    }
    // With a fruit recorded the old tilt is kept, so that the next SetArmAngle compares against it
    // and picks the right trigger. Without one both pans count as empty, hence level.
    if (current_object < 0) current_arm_state = 2;
}

void Mgr::ShowBlock() {
    logInfo("Show");
    Block->show();
}

void Mgr::HideBlock() {
    logInfo("Hide");
    Block->hide();
}

void Mgr::SetPlaceButton() {
    for (int place = 0; place < PlacePressImgs.size(); ++place) {
        // Offers just the place one is not at: on Earth, place 0, the buttons of entry 0 go off
        // and those of entry 1 come on.
        PlaceButtons[place]->setActive(place != current_place);
        QuickPlaceButtons[place]->setActive(place != current_place);
        PlacePressImgs[place]->hide();
    }
}

void Mgr::SetPlacePlaceImg() { showOnly(PlacePressImgs, current_place); }

// Starts the full trip. The place is stored first because ChangePlace picks its textures, trigger
// and spring sound by it; the equipment stays hidden until FinishPlace.
void Mgr::travel(int place, Ref<AudioSource> sound) {
    current_place = place;
    sound->play();
    ChangePlace();
    EquipmentGroup->hide();
}

void Mgr::ChangePlace() {
    // Makes FinishArmScaleEvent leave the block up if a swing ends during the trip.
    is_moving = true;
    HideQuickButtonGroup();
    ShowBlock();
    // A guide still running would end with HideBlock and free the buttons in the middle of the
    // trip.
    stopAllRoutines();
    FirstBtnBlock->show();
    current_arm_state = 2;
    // Cleared before Clear runs, so that the left pan counts as 0 g and the arm is recorded as
    // level.
    current_object = -1;
    Clear();
    ShowBlock();
    SetPlacePlaceImg();
    for (Ref<RawImage> picture : {WeightPlace, MassPlace}) {
        picture->texture = PlaceTextures[current_place];
        picture->node().show();
    }
    WeightObject->node().hide();
    MassObject->node().hide();
    clearText(WeightLabel);
    clearText(MassLabel);
    EnvAnimator->setTrigger(PlaceTriggers[current_place]);
    SpringSound->setClip(SpringAudioClips[current_place]);
}

void Mgr::FinishPlace() {
    is_moving = false;
    HideBlock();
    FirstBtnBlock->hide();
    SetPlaceButton();
    EquipmentGroup->show();
}

namespace {
const char* fruitNames[] = {"Apple", "Pear", "Pineapple"};
}

// Unlike ChangePlace, the quick way does not call Clear, so the fruit and the weights stay: 420 g
// against 420 g on the Moon is still level on Earth.
void Mgr::QuickPlaceEarth() {
    current_place = 0;
    EnvAnimator->playAt(PlaceTriggers[0], 1);
    // Comes before the spring's part, because it gives SpringSound the Earth clip that is played
    // there.
    QuickChangePlace();
    // Without a fruit no spring moves, so nothing would end a block.
    if (current_menu == 0 && current_object >= 0 && current_object < 3) {
        ShowBlock();
        HideQuickButtonGroup();
        clearText(WeightLabel);
        SpringScaleAnimator->setTrigger(String("MtoE_") + fruitNames[current_object]);
        SpringSound->play();
    }
    setAll(SpringMoonZooms, false);
}

void Mgr::QuickPlaceMoon() {
    current_place = 1;
    EnvAnimator->playAt(PlaceTriggers[1], 1);
    // The spring reads differently in the other place and must move again; the balance compares
    // masses, which do not change, so menu 1 needs no animation here.
    if (current_menu == 0 && current_object >= 0 && current_object < 3) {
        HideQuickButtonGroup();
        ShowBlock();
        clearText(WeightLabel);
        QuickPlaceMoonSpring();
    }
    QuickChangePlace();
}

void Mgr::QuickPlaceMoonSpring() {
    if (current_object >= 0 && current_object < 3) {
        SpringScaleAnimator->setTrigger(String("EtoM_") + fruitNames[current_object]);
    }
    playIng();
}

void Mgr::QuickChangePlace() {
    WeightPlace->texture = PlaceTextures[current_place];
    MassPlace->texture = PlaceTextures[current_place];
    SetPlaceButton();
    // A swing begun on the Moon runs at 0.166; this puts it back to normal speed.
    ArmScaleAnimator->speed = 1;
    SpringSound->setClip(SpringAudioClips[current_place]);
}

void Mgr::playIng() {
    // The clip goes by activity, 0 for the spring and 1 for the balance, not by place; the callers
    // here see to it that the place is the Moon.
    IngSound->setClip(MoonScaleAudioClips[current_menu]);
    IngSound->play();
}

void Mgr::showPlacePicture(Ref<RawImage> picture) {
    if (current_place < 0) {
        picture->node().hide();
        return;
    }
    picture->texture = PlaceTextures[current_place];
    picture->node().show();
}

void Mgr::InitWeight() {
    // Must come before openMenu, which may start a guide that this call would stop at once.
    stopAllRoutines();
    openMenu(0, WeightPopup, WeightPlace, WeightObject, WeightLabel, first_weight_popup);
}

// Common opening of both activities. The firstGuide flag is the caller's own member, cleared
// through the reference, so each activity starts its guide once.
void Mgr::openMenu(int menu, Ref<Node> popup, Ref<RawImage> place, Ref<RawImage> fruit, Ref<Text> label,
                   bool& firstGuide) {
    current_object = -1;
    current_menu = menu;
    // A guide cut short by stopAllRoutines never reaches its own HideBlock, so the block is lifted
    // here; a new guide puts it up again.
    HideBlock();
    PlacePopup->hide();
    popup->hide();
    fruit->node().hide();
    clearText(label);
    showPlacePicture(place);
    if (firstGuide) {
        firstGuide = false;
        run(ShowGuide(popup));
    }
    stopIng();
}

void Mgr::ClickWeightFruit(int object_index) {
    HideNormalButtonGroup();
    HideQuickButtonGroup();
    ShowBlock();
    stopAllRoutines();
    current_object = object_index;
    PlacePopup->hide();
    WeightPopup->hide();
    WeightObject->node().hide();
    clearText(WeightLabel);
    setAll(SpringMoonZooms, false);
    if (object_index < 0 || object_index >= WeightEarthAniTriggers.size() ||
        object_index >= WeightMoonAniTriggers.size()) {
        current_object = -1;  // nothing would hang on the spring, so nothing would take the block down
        HideBlock();
        ShowNormalButtonGroup();
        return;
    }
    String trigger;
    if (current_place == 1) {
        trigger = WeightMoonAniTriggers[object_index];
        playIng();
    } else if (current_place == 0) {
        trigger = WeightEarthAniTriggers[object_index];
    } else {
        current_object = -1;
        return;
    }
    showOnly(WeightFruitPressImgs, current_object);
    SpringScaleAnimator->setTrigger(trigger);
    SpringSound->play();
}

// Needs a valid current_object, which ClickWeightFruit sets before it starts the spring. The
// readings are ready-made texts and not worked out from the mass: the pear, index 1, reads 4.12 N
// on Earth and 0.68 N on the Moon.
void Mgr::FinishWeightEvent() {
    SpringScaleAnimator->speed = 1;
    WeightObject->texture = ObjectTextures[current_object];
    WeightPlace->node().show();
    WeightObject->node().show();
    if (current_place == 1) {
        WeightLabel->setText(ObjectMoonWeights[current_object]);
        showOnly(SpringMoonZooms, current_object);
    } else if (current_place == 0) {
        WeightLabel->setText(ObjectEarthWeights[current_object]);
    }
    HideBlock();
    CorrectSound->play();
    ShowNormalButtonGroup();
    ShowQuickButtonGroup();
    stopIng();
}

void Mgr::InitMass() {
    current_arm_state = 2;
    stopAllRoutines();
    Clear();
    openMenu(1, MassPopup, MassPlace, MassObject, MassLabel, first_mass_popup);
}

void Mgr::ClickMassFruit(int object_index) {
    HideNormalButtonGroup();
    HideQuickButtonGroup();
    ShowBlock();
    stopAllRoutines();
    // Runs while current_object still holds the previous fruit, since ClearW decides by it whether
    // the recorded tilt is kept or set to level.
    ClearW();
    current_object = object_index;
    PlacePopup->hide();
    MassPopup->hide();
    MassObject->node().hide();
    const Ref<Animator> fruits[] = {ArmAppleAnimator, ArmPearAnimator, ArmPineappleAnimator};
    if (object_index < 0 || object_index > 2) {
        current_object = -1;
        return;
    }
    for (int fruit = 0; fruit < 3; ++fruit) fruits[fruit]->node().parent()->setActive(fruit == object_index);
    showOnly(MassFruitPressImgs, current_object);
    MassObject->texture = ObjectTextures[current_object];
    MassObject->node().show();
    // The answer is written already now, but SetArmAngle hides its label, and FinishArmScaleEvent
    // shows it once the arm has come level.
    MassLabel->setText(formatText("{0}", FruitMassValues[current_object]));
    ObjectOnArmSound->play();
}

Ref<Node> Mgr::weightObject(int kind) const {
    const Ref<Animator> weights[] = {W1Animator, W2Animator, W3Animator};
    return weights[kind]->node().parent();
}

void Mgr::showWeightCount(int kind) {
    // The first text counts the weights on the pan, the second those left: with three of kind 0 to
    // start with and two used, they read 2 and 1.
    CurrentWNumTexts[kind]->setText(formatText("{0}", CurrentWNums[kind]));
    WNumLabels[kind]->setText(formatText("{0}", InitWNums[kind] - CurrentWNums[kind]));
}

void Mgr::ClickMassW(int w_index) {
    // Refused before the block goes up: nothing would take it down again.
    if (w_index < 0 || w_index >= InitWNums.size() || CurrentWNums[w_index] >= InitWNums[w_index]) return;
    HideNormalButtonGroup();
    HideQuickButtonGroup();
    ShowBlock();
    selected_mass_weights.add(w_index);
    ++CurrentWNums[w_index];
    showWeightCount(w_index);
    if (CurrentWNums[w_index] == InitWNums[w_index]) WPressImgs[w_index]->show();
    weightObject(w_index)->show();
    // One object stands for all weights of its kind. The first weight switches it on and this
    // method leaves tilt and block alone; from the second on nothing new appears, so the tilt is
    // worked out here.
    if (CurrentWNums[w_index] > 1) SetArmAngle(true, true);
    ObjectOnArmSound->play();
}

void Mgr::CancelMassW() {
    if (selected_mass_weights.empty()) return;
    HideNormalButtonGroup();
    HideQuickButtonGroup();
    ShowBlock();
    // Weights come off in reverse order of laying on: after kinds 0, 0, 1 the one of kind 1 goes
    // first.
    const int kind = selected_mass_weights[selected_mass_weights.size() - 1];
    // Tested before the count drops, as only a used-up kind has its cover on.
    if (CurrentWNums[kind] == InitWNums[kind]) WPressImgs[kind]->hide();
    if (--CurrentWNums[kind] == 0) weightObject(kind)->hide();
    showWeightCount(kind);
    // Must follow the decrement, because GetRightMass adds up the counts and not this list.
    SetArmAngle(true, true);
    selected_mass_weights.removeAt(selected_mass_weights.size() - 1);
    if (selected_mass_weights.empty()) {
        HideNormalButtonGroup();
        HideQuickButtonGroup();
    }
}

int Mgr::GetLeftMass() const {
    if (current_object < 0 || current_object >= FruitMassValues.size()) return 0;
    return FruitMassValues[current_object];
}

int Mgr::GetRightMass() const {
    int mass = 0;
    for (int kind = 0; kind < CurrentWNums.size() && kind < WMassValues.size(); ++kind) {
        // Three of 100 g, two of 50 g and two of 10 g give 300 + 100 + 20 = 420.
        mass += WMassValues[kind] * CurrentWNums[kind];
    }
    return mass;
}

void Mgr::SetArmAngle(bool is_object_off, bool play_ani) {
    logInfo("current state {0} {1} {2} ", current_arm_state, is_object_off, play_ani);
    const int left = GetLeftMass(), right = GetRightMass();
    WCancelButton->setActive(right > 0);
    MassLabel->node().hide();
    // 0 is the fruit's side down, 1 the weights' side down, 2 level. For the 250 g apple, 200 g
    // gives 0, 250 g gives 2 and 300 g gives 1.
    const int state = left > right ? 0 : left < right ? 1 : 2;
    logInfo("{0}", state + 1);
    String trigger;
    if (state != current_arm_state) {
        if (play_ani) {
            if (current_arm_state == 2) {
                ArmFromEqualSound->play();
            } else if (state == 2) {
                ArmToEqualSound->play();
            } else {
                ArmSideToSideSound->play();
            }
        }
        // Two empty pans are level too, but measure nothing, so a fruit is required; the first
        // flag keeps a plain reset from counting as a success.
        if (state == 2 && left != 0 && is_object_off) is_correct = true;
        current_arm_state = state;
        trigger = ArmTriggers[state];
    }
    if (trigger.empty()) {
        logInfo("10");
        // The tilt is unchanged, as when 100 g becomes 200 g against 420 g. No swing starts, so
        // the block is taken down here and not in FinishArmScaleEvent.
        if (play_ani) HideBlock();
        if (right > 0) {
            ShowNormalButtonGroup();
            ShowQuickButtonGroup();
        }
        return;
    }
    logInfo("{0}", trigger);
    if (!play_ani) return;
    if (current_place == 1) {
        // Near a sixth of the normal speed, so the swing takes about six times as long.
        // FinishArmScaleEvent sets the speed back to 1.
        ArmScaleAnimator->speed = 0.166f;
        playIng();
    }
    ArmScaleAnimator->setTrigger(trigger);
}

void Mgr::FinishArmScaleEvent() {
    logInfo("9");
    if (!is_moving) HideBlock();
    if (is_correct) {
        logInfo("99");
        MassLabel->node().show();
        CorrectSound->play();
        is_correct = false;
    }
    // With either pan empty there is nothing to compare yet, so the button groups are not brought
    // back.
    if (GetLeftMass() > 0 && GetRightMass() > 0) {
        ShowNormalButtonGroup();
        ShowQuickButtonGroup();
    }
    ArmScaleAnimator->speed = 1;
    stopIng();
}

// The popup is held by value, as the routine outlives the call that started it. Stopping the
// routine skips its remaining steps, so whoever stops it has to hide the block and the popups.
Routine Mgr::ShowGuide(Ref<Node> popup) {
    ShowBlock();
    co_await seconds(float(PopupShowTime));
    // Shared by both activities: the place popup precedes whichever guide runs first, and a later
    // guide goes straight to its own popup.
    if (is_first) {
        is_first = false;
        PopupSound->play();
        PlacePopup->show();
        co_await seconds(float(PopupShowTime));
        PopupSound->play();
        PlacePopup->hide();
    }
    PopupSound->play();
    popup->show();
    co_await seconds(float(PopupHideTime));
    popup->hide();
    HideBlock();
}

// The astronaut's trip

void Mgr::switchAstronauts_0() {
    AstronautAnimator_M_0->node().parent()->setActive(current_place == 1);
    AstronautAnimator_E_0->node().parent()->setActive(current_place != 1);
}

void Mgr::travel_0(int place) {
    Block_0->show();
    current_place = place;
    EnvAnimator_0->setTrigger(place == 1 ? "EtoM" : "MtoE");
    LiftUpGroup_0->hide();
    LiftUpAstronautGroup_0->hide();
    // Reads current_place, so it must follow the assignment above. The group that was just hidden
    // returns in FinishPlace_0.
    switchAstronauts_0();
    (place == 1 ? EtoMSound : MtoESound)->play();
    BigZoomUI_0->hide();
    SmallZoomUI_0->hide();
}

void Mgr::FinishPlace_0() {
    LiftUpGroup_0->show();
    LiftUpAstronautGroup_0->show();
    Block_0->hide();
    ShowGoButton_0();
    // A quick way shown since a measurement before the trip leads back to the place left, not to this one.
    QuickButtonEarth_0->setActive(current_place == 1);
    QuickButtonMoon_0->setActive(current_place != 1);
}

void Mgr::ShowGoButton_0() {
    ButtonMoon_0->setActive(current_place == 0);
    ButtonEarth_0->setActive(current_place != 0);
}

// Puts up no block, since no trip has to be waited for. Both scales go back to idle and the zooms
// close, because what they showed belongs to the place left.
void Mgr::quickTravel_0(int place) {
    current_place = place;
    EnvAnimator_0->playAt(place == 1 ? "EtoM" : "MtoE", 1);
    switchAstronauts_0();
    SpringScaleAnimator_Big_0->setTrigger("Idle");
    SpringScaleAnimator_Small_0->setTrigger("Idle");
    BigZoomUI_0->hide();
    SmallZoomUI_0->hide();
}

// Weighing locks the buttons, the block and the colliders together; finishAni_0 undoes all three.
// The place also serves as index into the clips, so it must be 0 or 1.
void Mgr::weigh_0(Ref<Animator> scale, Ref<Node> zoom, const Clips& clips) {
    HideButton_0();
    Block_0->show();
    zoom->hide();
    ButtonEnable_0(false);
    scale->setTrigger(current_place == 1 ? "M_On" : "E_On");
    Menu0Sound->playOneShot(clips[current_place]);
}

void Mgr::ClickJump_0() {
    HideButton_0();
    Block_0->show();
    ButtonEnable_0(false);
    (current_place == 1 ? AstronautAnimator_M_0 : AstronautAnimator_E_0)->setTrigger("Jump");
    Menu0Sound->playOneShot(JumpAudioClips[current_place]);
}

void Mgr::HideButton_0() {
    PlaceButtonGroup_0->hide();
    // Hiding the parent leaves the button's own state alone, so FinishPlace_0 can choose the
    // direction while the group is still hidden.
    QuickButtonMoon_0->parent()->hide();
}

void Mgr::ButtonEnable_0(bool enable) {
    for (Ref<Collider> each : {BigButton_0, SmallButton_0, JumpButton_0}) each->setEnabled(enable);
}

void Mgr::ShowQuickButton_0() {
    QuickButtonMoon_0->parent()->show();
    QuickButtonEarth_0->setActive(current_place == 1);
    QuickButtonMoon_0->setActive(current_place != 1);
    PlaceButtonGroup_0->show();
}

void Mgr::finishAni_0() {
    ButtonEnable_0(true);
    ShowQuickButton_0();
    Block_0->hide();
    ShowGoButton_0();
}

void Mgr::FinishBigAni_0() {
    finishAni_0();
    // The big scale has its close-up on the Moon alone, while the small one opens it in both
    // places and picks the picture by place.
    BigZoomUI_0->setActive(current_place == 1);
}

void Mgr::FinishSmallAni_0() {
    finishAni_0();
    SmallZoomUI_0->show();
    showOnly(SmallZoomImgs, current_place);
}

}  // namespace vq::app::m210001001
