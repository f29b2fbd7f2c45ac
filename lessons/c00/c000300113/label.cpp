/*
 * Runs the step in which the pupil takes the drinks chosen in the store out of the basket, checks
 * them and sends them back. Narrations chain the opening through callbacks, and the start button
 * then shows the chosen drinks. Returns go through Func_BeveragePositionReturn, which counts the
 * drink, moves it and hands over to Co_BeverageLight; the fifth leads to the closing narration and
 * the next scene. In the viewer update picks the drinks by gaze, while on the tablet Frax_Touch
 * does the picking.
 */
#include "lessons/c00/c000300113/caffeine.h"

namespace vq::app::c000300113 {
namespace {

/// Drinks with little or no caffeine stay with the pupil.
bool isLowCaffeine(const String& name) { return name == "Ion" || name == "WhiteMilk"; }

/// Where a returned drink goes: beside the basket for those that stay, else its place on the shelf.
Vec3 returnPlace(const String& name) {
    static const std::pair<const char*, Vec3> places[] = {
        {"Ion", {-0.3f, -0.02f, 0}},
        {"BlackEnergy", {-5.3427f, 0.6676f, -0.9948f}},
        {"BlueEnergy", {-5.3128f, 1.1225f, -0.3006f}},
        {"CanCoffee", {-5.3078f, 0.6709f, -1.4853f}},
        {"WhiteMilk", {0.3f, -0.02f, 0}},
        {"Bakcas", {-5.335f, 0.7423f, -3.6329f}},
        {"MilkTea", {-5.3444f, 0.6684f, 1.1609f}},
        {"ChocoMilk", {-5.3227f, 0.8853f, 1.2932f}},
        {"Coffee", {-5.3552f, 0.9544f, -2.9098f}},
        {"CoffeeMilk", {-5.3338f, 1.2193f, -3.8169f}},
    };
    for (const auto& [drink, place] : places) {
        if (name == drink) return place;
    }
    // A name missing from the table gives the zero vector, which the local move takes as the
    // parent's origin.
    return {};
}

}  // namespace

void Step2Main::wake() {
    claimInstance();
    if (const Ref<Define> define = Define::Instance()) define->StepPhase = E_STEP_PHASE::Step2;
}

void Step2Main::start() {
    showGazeRing();
    // In the viewer the drinks are chosen by gaze.
    if (Define::isMobile()) {
        for (const auto& drink : beverages2) Tag_Type_For_Caffeine::set(drink, "Step2Beverage");
    }
    narrate(0, {this, &Step2Main::Func_SetPhase2});
}

void Step2Main::Func_SetPhase2() {
    phase1->hide();
    phase2->show();
    isCover = false;
    narrate(1, {this, &Step2Main::Func_SetCoverPanel});
}

void Step2Main::Func_SetCoverPanel() { coverPanel->setActive(isCover); }

void Step2Main::Func_SetSelectedBeverage() {
    plasticBag->show();
    const Ref<StepManager> steps = StepManager::Instance();
    if (!steps) return;
    // The store step writes IndexList as drinks go into the basket. Matching by Index rather than
    // by node lets this scene show its own drinks for the ones chosen there; an index that no
    // drink here carries shows nothing.
    for (const int index : steps->IndexList) {
        for (const auto& drink : beverages2) {
            const Ref<Beverage> beverage = drink->get<Beverage>();
            if (beverage && beverage->Index == index) {
                logInfo("{0}", index);
                drink->show();
            }
        }
    }
}

void Step2Main::Button_CaffeineConfirmStart() {
    narrate(3);
    Frax_SoundManager::click(0);
    mainPanel->hide();
    guide->show();
    Func_SetSelectedBeverage();
}

void Step2Main::Func_BeveragePositionReturn(Ref<Node> obj) {
    if (const Ref<Frax_Touch> touch = Frax_Touch::Instance()) touch->isConfirm = false;
    RotationImage->hide();
    ++returnCount;
    const Ref<Beverage> drink = obj->get<Beverage>();
    const String name = drink ? drink->BeverageName : String();
    // The new tag takes the drink out of play: Co_BeverageLight switches colliders back on only
    // for "Step2Beverage", and Frax_Touch turns or carries nothing tagged "Returned".
    Tag_Type_For_Caffeine::set(obj, "Returned");
    if (const Ref<Collider> collider = obj->get<Collider>()) collider->setEnabled(false);
    if (isLowCaffeine(name)) {
        GuideText->setText("카페인이 없거나 적은 음료는 마셔도 괜찮아요.");
    } else {
        GuideText->setText("다른 음료들도 확인해 보세요.");
        // Shelf places are local to beverageSelect, so the parent has to change before the move
        // starts. The low-caffeine drinks keep their parent, and their places are measured from
        // that one.
        obj->setParent(beverageSelect);
    }
    tween::moveLocal(obj, returnPlace(name), 2);
    tween::rotateLocal(obj, Vec3(), 2).onComplete({this, [this, obj] { run(Co_BeverageLight(obj)); }});
}

Routine Step2Main::Co_BeverageLight(Ref<Node> obj) {
    if (Define::isMobile()) {
        if (const Ref<Define> define = Define::Instance()) define->IsGageDisable = false;
        // update switched off the colliders of all the drinks when this one was picked. Only those
        // still waiting for their turn get them back.
        for (const auto& drink : beverages2) {
            if (Tag_Type_For_Caffeine::of(drink) == "Step2Beverage") {
                if (const Ref<Collider> collider = drink->get<Collider>()) collider->setEnabled(true);
            }
        }
    }
    const Ref<Outline> outline = obj->get<Outline>();
    if (outline) outline->setEnabled(true);
    co_await seconds(1);
    if (outline) outline->setEnabled(false);
    // returnCount went up when the move began, so the fifth drink gets here three seconds later:
    // two for the move and one for the outline.
    if (returnCount == 5) Func_SetResult();
}

void Step2Main::Func_SetResult() {
    guide->hide();
    ClosePanel->show();
    narrate(2, {this, &Step2Main::Func_NextSceneMove});
}

void Step2Main::Func_NextSceneMove() { run(Co_NextSceneMove()); }

Routine Step2Main::Co_NextSceneMove() {
    co_await seconds(1);
    SceneManager::load(Define::isMobile() ? "#3_Scene_Step3" : "#4.3_Scene_Step3");
}

void Step2Main::update() {
    if (!Define::isMobile()) return;
    const Ref<Node> chosen = gaze_.step(10, {"Interaction", "Step2Beverage"});
    if (!chosen) return;
    const String tag = Tag_Type_For_Caffeine::of(chosen);
    const Ref<Frax_Touch> touch = Frax_Touch::Instance();
    if (tag == "Interaction") {
        if (chosen->name() == "Button_Start") {
            Button_CaffeineConfirmStart();
        } else if (const Ref<Button> button = chosen->get<Button>()) {
            button->onClick.raise();
        }
        CaffeineGaze::release();
    } else if (tag == "Step2Beverage" && touch && !touch->isConfirm) {
        if (const Ref<Define> define = Define::Instance()) define->IsGageDisable = true;
        // The others wait until this one is back.
        for (const auto& drink : beverages2) {
            if (const Ref<Collider> collider = drink->get<Collider>()) collider->setEnabled(false);
        }
        touch->FuncVR_AutoRotation(chosen);
    }
}

}  // namespace vq::app::c000300113
