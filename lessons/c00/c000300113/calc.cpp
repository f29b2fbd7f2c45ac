/*
 * Runs the calculation step: a pupil picks a weight band, puts three drinks into a basket and
 * learns how the caffeine compares with a daily allowance. Step3Main leads. Its narrations call
 * one another in a chain up to the weight choice, and the call for drink number 3 starts the
 * calculation. CaffeineCheck, a component on the basket, adds up drinks as they enter its trigger,
 * and Step3Main asks it for a verdict once the loading frames have played. It judges its sum and
 * calls back into Func_ResultDisplay. Button_InteractionReturn resets both objects, so that
 * another round can start.
 */
#include "lessons/c00/c000300113/caffeine.h"

namespace vq::app::c000300113 {
namespace {

// Matches the whole name, so a drink's node must be called exactly as in the table to get its own
// spot. An unlisted name gets a default Vec3, without a log line.
Vec3 basketPlace(const String& name) {
    static const std::pair<const char*, Vec3> tablet[] = {
        {"Ion", {-0.1347469f, 0.1265595f, -0.1078614f}},
        {"BlackEnergy", {0.078f, 0.038f, 0.094f}},
        {"BlueEnergy", {-0.0164598f, 0.085134f, 0.01217332f}},
        {"CanCoffee", {-0.131f, 0.019f, -0.027f}},
        {"ChocoIce", {-0.06f, 0.08425915f, -0.049f}},
        {"WhiteMilk", {-0.02939875f, 0.05612105f, -0.1071297f}},
        {"Bakcas", {-0.217f, 0.11f, 0.048f}},
        {"MilkTea", {0.04751903f, 0.08423871f, 0.01809416f}},
        {"GreenTea", {-0.135f, 0.083f, -0.123f}},
        {"Coffee", {-0.1172816f, 0.1318722f, 0.03042174f}},
        {"CoffeeMilk", {-0.06753781f, 0.1849347f, -0.03840762f}},
        {"Chocolate", {0.1031804f, 0.08425915f, -0.049533f}},
        {"DarkChocolate", {0.1031804f, 0.08425915f, -0.049533f}},
        {"GreenTeaIce", {0.1031804f, 0.08425915f, -0.049533f}},
        {"ChocoMilk", {0.1031804f, 0.08425915f, -0.049533f}},
        {"ChocoCake", {0.1031804f, 0.08425915f, -0.049533f}},
    };
    for (const auto& [drink, place] : tablet) {
        if (name == drink) return place;
    }
    return {};
}

// Picked by int(E_WEIGHT), so the order must stay that of the enum: Down, Middle, Up.
constexpr const char* bandLines[] = {
    "체중 40kg 미만 청소년의 하루 카페인 허용치는 100mg",
    "체중 40kg~50kg 미만 청소년의 하루 카페인 허용치는 115mg",
    "체중 50kg 이상 청소년의 하루 카페인 허용치는 125mg",
};

}  // namespace

// The caffeine sum.

int CaffeineCheck::allowance(E_WEIGHT weight) {
    return weight == E_WEIGHT::Down ? 100 : weight == E_WEIGHT::Middle ? 115 : 125;
}

// Both limits are inclusive on the milder side. For Middle, a sum of 75 is still Safe, 76 to 115
// is Warning and 116 is Danger. Danger is tested first because such a sum is above safeLimit too.
E_RESULT_TYPE CaffeineCheck::judge(E_WEIGHT weight, int sum) {
    const int safeLimit = weight == E_WEIGHT::Down ? 60 : weight == E_WEIGHT::Middle ? 75 : 90;
    if (sum > allowance(weight)) return E_RESULT_TYPE::Danger;
    return sum > safeLimit ? E_RESULT_TYPE::Warning : E_RESULT_TYPE::Safe;
}

void CaffeineCheck::onTriggerEnter(Ref<Collider> other) {
    // While isCount is set the sum is frozen, and drinks that enter the trigger are ignored.
    if (isCount) return;
    logInfo("{0}", other->node().name());
    const Ref<Beverage> drink = other->node().get<Beverage>();
    // Other colliders may enter the basket as well; what has no Beverage adds nothing and makes no
    // sound.
    if (!drink) return;
    effectIndex = 4;
    intakeValue += drink->CaffeineValue;
    Frax_SoundManager::click(effectIndex);
}

// Entry point for Step3Main after loading. The band's line is written to this component's own
// text, if it has one, and again to Step3Main's text in showResult.
void CaffeineCheck::Func_SetResult(E_WEIGHT weight) {
    if (resultTxt1) resultTxt1->setText(bandLines[int(weight)]);
    switch (weight) {
        case E_WEIGHT::Down: return Func_WeightDownSet();
        case E_WEIGHT::Middle: return Func_WeightMiddleSet();
        case E_WEIGHT::Up: return Func_WeightUpSet();
    }
}

void CaffeineCheck::Func_WeightDownSet() { showResult(E_WEIGHT::Down); }
void CaffeineCheck::Func_WeightMiddleSet() { showResult(E_WEIGHT::Middle); }

void CaffeineCheck::Func_WeightUpSet() {
    showResult(E_WEIGHT::Up);
    // Has to follow showResult, which reads intakeValue: clearing the sum first would give a
    // verdict on 0 mg.
    Func_InteractionInit();
}

// Without a Step3Main there is nowhere to show a verdict, so the sum is not even judged.
void CaffeineCheck::showResult(E_WEIGHT weight) {
    const Ref<Step3Main> step = Step3Main::Instance();
    if (!step) return;
    step->resultTxt1->setText(bandLines[int(weight)]);
    const E_RESULT_TYPE result = judge(weight, intakeValue);
    // Danger has a narration for each band, by int(weight): Down plays 4, Middle 7, Up 8. Warning
    // and Safe share one narration across the bands.
    static constexpr int dangerNarration[] = {4, 7, 8};
    narrationIndex = result == E_RESULT_TYPE::Danger    ? dangerNarration[int(weight)]
                     : result == E_RESULT_TYPE::Warning ? 5
                                                        : 6;
    logInfo(result == E_RESULT_TYPE::Danger ? "위험" : result == E_RESULT_TYPE::Warning ? "경고" : "안전");
    step->Func_ResultDisplay(result, intakeValue, narrationIndex);
    // The colour table runs from blue to red while the results run the other way, hence the
    // subtraction: result 0 gives colour 2, red, and result 2 gives colour 0, blue.
    if (!Define::isMobile()) step->Func_BackColorChange(2 - int(result));
}

void CaffeineCheck::Func_InteractionInit() {
    intakeValue = 0;
    isCount = false;
    for (const auto& frame : LoadingList) frame->hide();
}

// A missing toggle counts as unchecked.
void CheckList::Check_CheckList(int index) { Func_CheckListEvent(index, toggle && toggle->isOn()); }

void CheckList::Func_CheckListEvent(int index, bool isCheck) {
    // The index is the position in Define's CaffeineList, which Func_CaffeineCreate fills with ten
    // entries, so it must lie between 0 and 9.
    if (const Ref<Define> define = Define::Instance()) define->CaffeineList[index].IsCheck = isCheck;
}

// The calculation step.

void Step3Main::wake() {
    claimInstance();
    if (const Ref<Define> define = Define::Instance()) define->StepPhase = E_STEP_PHASE::Step3;
    // StepManager outlives scenes, so it has to be handed the Player of this one.
    if (const Ref<StepManager> steps = StepManager::Instance()) steps->Player = Player;
}

void Step3Main::start() {
    showGazeRing();
    // Start positions are stored in the order of beverages, and Button_InteractionReturn pairs the
    // two lists by index. Beverages must therefore not be reordered after this.
    initPos.clear();
    for (const auto& drink : beverages) initPos.add(drink->localPosition());
    weightSelTxt1->setText("40kg보다 <size=80>작아요</size>");
    weightSelTxt2->setText("<size=80>40 ~ 50kg</size>");
    weightSelTxt3->setText("50kg보다 <size=80>많아요</size>");
    // First link of the chain. Narration 0 leads to Func_NarrationTextEnable, 1 to Func_SetPhase2,
    // 2 to Func_SetPhase3 and 3 to Func_SetCoverPanel.
    narrate(0, {this, &Step3Main::Func_NarrationTextEnable});
}

void Step3Main::Func_NarrationTextEnable() {
    narrationText->setText("하루에 카페인을\n얼마나 먹을 수 있는 거지?");
    narrate(1, {this, &Step3Main::Func_SetPhase2});
}

void Step3Main::Func_SetPhase2() {
    phase1->hide();
    title->show();
    phase2->show();
    narrate(2, {this, &Step3Main::Func_SetPhase3});
}

void Step3Main::Func_SetPhase3() {
    setCover(true);
    phase2->hide();
    phase3->show();
    // Changes the flag but not the panel. The cover stays up during narration 3, and
    // Func_SetCoverPanel then applies the false stored here and takes it away.
    isCover = false;
    narrate(3, {this, &Step3Main::Func_SetCoverPanel});
}

void Step3Main::Func_SetCoverPanel() { coverPanel->setActive(isCover); }

void Step3Main::setCover(bool shown) {
    isCover = shown;
    coverPanel->setActive(shown);
}

void Step3Main::Func_CoverDisable() {
    isCover = false;
    coverPanel->hide();
    if (Define::isMobile()) show(returnButton, exitButton);
}

void Step3Main::Func_BackColorChange(int colour) {
    static const Color colours[] = {Color::bytes(0, 84, 255, 100), Color::bytes(255, 228, 0, 100),
                                    Color::bytes(255, 0, 0, 100)};
    // A colour outside 0 to 2 leaves the background as it is.
    if (resultBack && colour >= 0 && colour < 3) resultBack->color = colours[colour];
}

// The flag goes straight to the colliders, contrary to what the name suggests: false makes the
// drinks untouchable, true makes them touchable again.
void Step3Main::Func_BeverageNotTouch(bool isEnable) {
    for (const auto& drink : beverages) setCollider(drink, isEnable);
}

// Reads all three toggles instead of the one that changed. If several are on at that moment the
// last one wins, and if none is on the earlier band stays.
void Step3Main::Toggle_WeightSelect() {
    Frax_SoundManager::click(0);
    if (weightToggle1->isOn()) {
        logInfo("몸무게 40kg 이하");
        E_Weight = E_WEIGHT::Down;
    }
    if (weightToggle2->isOn()) {
        logInfo("몸무게 40~50kg");
        E_Weight = E_WEIGHT::Middle;
    }
    if (weightToggle3->isOn()) {
        logInfo("몸무게 50kg 이상");
        E_Weight = E_WEIGHT::Up;
    }
    startButton->show();
}

void Step3Main::FuncVR_WeightSelect(Ref<Node> obj) {
    const String name = obj->name();
    const Ref<Toggle> toggles[] = {weightToggle1, weightToggle2, weightToggle3};
    for (int i = 0; i < 3; ++i) {
        // Node names count from 1 and the array from 0, so "Toggle_2" switches on toggles[1], the
        // Middle band.
        if (name == formatText("Toggle_{0}", i + 1)) toggles[i]->setIsOn(true);  // which sets the band
    }
    startButton->show();
    CaffeineGaze::release();
}

void Step3Main::Button_CaffeineSelectStart() {
    Frax_SoundManager::click(0);
    mainPanel->hide();
    const Ref<Define> define = Define::Instance();
    // The gyroscope is switched on only outside mobile mode, and then only if Define chose Gyro
    // and the scene has a Gyro node.
    if (define && !Define::isMobile() && define->PlayType == E_PLAY_TYPE::Gyro && Gyro) {
        Gyroscope::enabled = true;
        Gyro->show();
    }
    PlayerController->show();
    if (const Ref<StepManager> steps = StepManager::Instance()) steps->IsPlayerController = true;
    PlasticBag->show();
    if (define) define->State = E_STATE::InPlasticBag;
    for (const auto& drink : beverages) {
        if (const Ref<Outline> outline = drink->get<Outline>()) outline->setEnabled(true);
    }
    if (Define::isMobile() && transparentWall) transparentWall->hide();
}

// Number is the drink's place in the round, counted from 1. It selects the count marker, and 3
// ends the round.
void Step3Main::Func_SetBeveragePosition(Ref<Node> obj, int number) {
    logInfo("{0}", obj->name());
    if (Tag_Type_For_Caffeine::of(obj) == "InPlasticBag") {
        if (Define::isMobile()) {
            // The viewer's drink goes into the basket at once, keeping its own parent so that the basket's sum
            // sees it enter.
            const Ref<Node> holder = PlasticBag->findDescendant("DragDropBeverage");
            obj->setPosition(holder->toWorldPoint(basketPlace(obj->name())));
        } else {
            // Taken relative to the drink's current parent, whereas the mobile branch converts the
            // same table values from the holder's space to world space.
            obj->setLocalPosition(basketPlace(obj->name()));
        }
        obj->setLocalEuler(Vec3());
        // The new tag keeps a drink from being placed twice: update no longer takes it as a basket
        // drink, and the test above fails for it.
        Tag_Type_For_Caffeine::set(obj, "OutPlasticBag");
    }
    run(Co_DropCount(number));
    countPanel->show();
    if (number == 3) {
        logInfo("카페인 계산 시작");
        for (const auto& drink : beverages) {
            if (const Ref<Outline> outline = drink->get<Outline>()) outline->setEnabled(false);
        }
        run(Co_CaculatorLoading());
    }
}

Routine Step3Main::Co_DropCount(int number) {
    // Drink 1 uses countList[0]. A number without a marker ends the routine here, before the line
    // that hides the panel.
    if (!countList.hasIndex(number - 1)) co_return;
    const Ref<Node> marker = countList[number - 1];
    marker->show();
    co_await seconds(1);
    marker->hide();
    countPanel->hide();
}

// Takes one second plus 0.8 for each loading frame, so five frames would last 5 seconds. The first
// second matches the time the third count marker stays up.
Routine Step3Main::Co_CaculatorLoading() {
    // Blocks further gaze picks of drinks in update until the verdict has been shown.
    isCalculating_ = true;
    co_await seconds(1);
    PlayerController->hide();
    if (Gyro) Gyro->hide();
    Func_BeverageNotTouch(false);
    resultPanel->show();
    loadingPanel->show();
    for (const auto& frame : loadingList) {
        Frax_SoundManager::click(5);
        frame->show();
        co_await seconds(0.8f);
    }
    loadingPanel->hide();
    resultPopup->show();
    // The basket's sum is read only now. A basket without a CaffeineCheck opens the popup with no
    // verdict filled in.
    if (const Ref<CaffeineCheck> check = PlasticBag->get<CaffeineCheck>()) check->Func_SetResult(E_Weight);
    isCalculating_ = false;
}

// The result's number indexes the sounds, the advice lines and the resultType marks alike, so all
// three must follow the order of E_RESULT_TYPE.
void Step3Main::Func_ResultDisplay(E_RESULT_TYPE type, int mg, int narrationIndex) {
    countPanel->hide();
    resultPanel->show();
    static constexpr int effects[] = {2, 1, 3};
    static constexpr const char* lines[] = {
        "나의 건강을 위해 다시 한번 시도해 보세요.",
        "더욱 카페인을 줄이기 위해 노력해요.",
        "카페인은 가급적 소량만 섭취하기로 해요.",
    };
    Frax_SoundManager::click(effects[int(type)]);
    resultTxt2->setText(
        formatText("지금 섭취한 카페인은 [<color=#ff0000>{0}</color>]mg입니다.\n{1}", mg, lines[int(type)]));
    for (int i = 0; i < resultType.size(); ++i) resultType[i]->setActive(i == int(type));
    PlayerController->hide();
    // The cover stays up until the narration's callback runs Func_CoverDisable.
    setCover(true);
    // The tablet's buttons wait for the narration too, or a tap would leave before the result is heard.
    hide(returnButton, exitButton);
    narrate(narrationIndex, {this, [this] {
                                 Func_CoverDisable();
                                 show(returnButton, exitButton);
                             }});
}

// Toggles a sliding door. IsFirdgeState is false during the two-second slide and true again on
// completion, so other code can tell that a door is moving.
void Step3Main::Func_SetFridgeDoor(Ref<Node> obj) {
    const Ref<StepManager> steps = StepManager::Instance();
    const Ref<Define> define = Define::Instance();
    if (!steps || !define) return;
    steps->IsFirdgeState = false;
    struct Slide {
        float x;
        E_FRIDGE_STATE next;
        const char* name;
    };
    static constexpr Slide slides[] = {{0, E_FRIDGE_STATE::LeftClose, "FridgeLeftClose"},
                                       {0.7302734f, E_FRIDGE_STATE::LeftOpen, "FridgeLeftOpen"},
                                       {-0.7302723f, E_FRIDGE_STATE::RightClose, "FridgeRightClose"},
                                       {0, E_FRIDGE_STATE::RightOpen, "FridgeRightOpen"}};
    // The current state picks the row, and the row tells where to slide and which state and node
    // name follow. The second row, for example, slides to x 0.7302734 and ends in LeftOpen. Rows
    // must keep the order of E_FRIDGE_STATE.
    const Slide& slide = slides[int(define->FridgeState)];
    // The row is captured by value, and both managers are looked up again because either may be
    // gone when the slide ends.
    tween::moveLocalX(obj, slide.x, 2).onComplete({this, [obj, slide] {
                                                       obj->setName(slide.name);
                                                       if (const Ref<Define> d = Define::Instance())
                                                           d->FridgeState = slide.next;
                                                       if (const Ref<StepManager> s = StepManager::Instance())
                                                           s->IsFirdgeState = true;
                                                   }});
}

void Step3Main::Button_InteractionReturn() {
    Frax_SoundManager::click(0);
    if (Define::isMobile()) {
        hide(returnButton, exitButton);
        for (const auto& drink : beverages) {
            if (const Ref<Outline> outline = drink->get<Outline>()) outline->setEnabled(true);
        }
    }
    // For the Down and Middle bands the sum is cleared here; the Up band has already cleared it
    // after its verdict.
    if (const Ref<CaffeineCheck> check = PlasticBag->get<CaffeineCheck>()) check->intakeValue = 0;
    for (const auto& frame : loadingList) frame->hide();
    if (!Define::isMobile() && resultBack) resultBack->color = Color::bytes(0, 0, 0, 180);
    if (const Ref<CaffeineCheck> check = PlasticBag->get<CaffeineCheck>()) check->isCount = false;
    hide(resultPanel, resultPopup);
    PlayerController->show();
    const Ref<Node> shelf = findNode("BeverageSelect");
    for (int i = 0; i < beverages.size(); ++i) {
        const Ref<Node> drink = beverages[i];
        // The parent must be restored before the position, since initPos holds positions local to
        // the drink's original parent.
        if (shelf) drink->setParent(shelf);
        // Makes the drink selectable by gaze again and lets Func_SetBeveragePosition place it once
        // more.
        Tag_Type_For_Caffeine::set(drink, "InPlasticBag");
        if (const Ref<Beverage> beverage = drink->get<Beverage>()) beverage->IsDropComplete = false;
        if (initPos.hasIndex(i)) drink->setLocalPosition(initPos[i]);
        setCollider(drink, true);
    }
    tween::moveLocalX(leftFridge, 0, 1);
    tween::moveLocalX(rightFridge, 0, 1);
    for (const auto& mark : resultType) mark->hide();
    // Allows three more drinks; at 3, update refuses any further one.
    count = 0;
}

void Step3Main::Button_Exit() {
    Frax_SoundManager::click(0);
    // False spares the manager whose node is named "SceneManager".
    removeKeptManagers(false);
    Scenes::load("#0_Scene_Index");
}

// Gaze control for mobile mode. The chosen node's tag decides what kind of action follows, and for
// "Interaction" its name decides which button; other names raise the node's own Button click.
void Step3Main::update() {
    if (!Define::isMobile()) return;
    const Ref<Node> chosen = gaze_.step(10, {"Interaction", "WeightSelect", "InPlasticBag"});
    if (!chosen) return;
    const String tag = Tag_Type_For_Caffeine::of(chosen);
    const String name = chosen->name();
    if (tag == "Interaction") {
        if (name == "Button_Start") {
            Button_CaffeineSelectStart();
        } else if (name == "Button_Return") {
            Button_InteractionReturn();
        } else if (name == "Button_Exit") {
            Button_Exit();
        } else if (const Ref<Button> button = chosen->get<Button>()) {
            button->onClick.raise();
        }
    } else if (tag == "WeightSelect") {
        FuncVR_WeightSelect(chosen);
    } else if (tag == "InPlasticBag" && !isCalculating_ && count < 3) {
        // No drink counts once three are in, until a new try.
        Func_SetBeveragePosition(chosen, ++count);
    }
    CaffeineGaze::release();
}

}  // namespace vq::app::c000300113
