/*
 * Runs the store step, from the walk to the shelf to five drinks on the counter, with the touch,
 * gaze, label and trigger code that feeds it. A drink's tag says what may happen next:
 * "InPlasticBag" lets it go into the basket, "OutPlasticBag" onto the counter. On the tablet
 * Frax_Touch carries the target and ObjectColliderCheck notices where it lands; in the viewer
 * Step1Main::update acts on the node CaffeineGaze::step returns. Both ways meet in
 * Func_BeverageDropCount and Func_BeverageOutCount, which act at a count of five.
 */
#include "lessons/c00/c000300113/caffeine.h"

#include "engine/render/drawn_field.h"
#include "frameworks/event_graph/objects/menu_entry.h"
#include "frameworks/safety_kit/rig.h"

namespace vq::app::c000300113 {
namespace {

// The order of the entries matters as well as their names: counterSlot turns an entry's position
// in the table into a slot on the counter, so moving an entry moves its drink there.
struct Place {
    const char* name;
    Vec3 tabletBasket, viewerBasket;
};
// Where a drink lies in the basket, on the tablet and in the viewer, by its name, relative to the basket's holder.
constexpr Place places[] = {
    {"Ion", {-0.1347f, 0.1266f, -0.1079f}, {-0.0748f, 0.166f, -0.0101f}},
    {"BlackEnergy", {0.0621f, 0.038f, 0.0862f}, {0.089f, 0.036f, -0.117f}},
    {"BlueEnergy", {-0.0165f, 0.0851f, 0.0122f}, {-0.025f, 0.003f, -0.034f}},
    {"CanCoffee", {-0.131f, 0.019f, -0.027f}, {0.0154f, -0.0117f, 0.0432f}},
    {"WhiteMilk", {-0.0294f, 0.0561f, -0.1071f}, {-0.2f, 0.025f, -0.044f}},
    {"Bakcas", {-0.217f, 0.11f, 0.048f}, {0.1517f, 0.0882f, 0.0557f}},
    {"MilkTea", {0.0475f, 0.0842f, 0.0181f}, {0.045f, 0.008f, -0.038f}},
    {"ChocoMilk", {0.1032f, 0.0843f, -0.0495f}, {0.1638f, 0.0321f, -0.0317f}},
    {"Coffee", {-0.1173f, 0.1319f, 0.0304f}, {-0.0065f, 0.0962f, -0.1255f}},
    {"CoffeeMilk", {-0.0675f, 0.1849f, -0.0384f}, {-0.157f, 0.1169f, 0.0663f}},
};

const Place* placeOf(const String& name) {
    for (const Place& place : places) {
        if (name == place.name) return &place;
    }
    return nullptr;
}

/// On this store's counter the drinks stand in a row to the left of the basket, each in the place of its name.
Vec3 counterSlot(Ref<Node> drink) {
    const Place* place = placeOf(drink->name());
    // The first five entries make one row and the next five a second row behind the same columns.
    // MilkTea is entry 6, so it gets column 1 of the second row: x = -0.3 - 0.085 = -0.385 and z =
    // -0.06. An unknown name falls back to slot 0, which is also Ion's.
    const int slot = place ? int(place - places) : 0;
    return {-0.3f - 0.085f * float(slot % 5), -0.02f, slot < 5 ? 0.06f : -0.06f};
}

/// Where a drink taken out of the basket is held to be turned: before the eyes, a little low.
Vec3 inFrontOfTheEyes() {
    const Node& eye = Camera::main()->node();
    return eye.position() + eye.forward() * 0.6f - eye.up() * 0.08f;
}

Ref<Node> holderIn(Ref<Node> basket) { return basket ? basket->findDescendant("DragDropBeverage") : Ref<Node>(); }

}  // namespace

// Walking.

void Frax_PlayerMove::Func_MoveStartSign() {
    // A sound that is already playing is left to run on instead of starting again from the
    // beginning.
    if (audioSource && !audioSource->isPlaying()) audioSource->play();
    IsStop = false;
    IsStart = true;
}

// Frax_Touch calls this on each tablet frame without a touch, so it must stay cheap to repeat.
// IsStart is left set; IsStop alone holds the walk.
void Frax_PlayerMove::Func_MoveStopSign() {
    if (audioSource) audioSource->stop();
    IsStop = true;
}

void Frax_PlayerMove::Func_SetPlayerFixation(Vec3 position, Vec3 euler) {
    node().setLocalPosition(position);
    node().setLocalEuler(euler);
    // Clearing the camera's own turn leaves the view to the angles just given to the player's
    // node.
    if (const Ref<Camera> camera = Camera::main()) camera->node().setLocalEuler(Vec3());
}

void Frax_PlayerMove::update() {
    if (!IsStart || IsStop || !IsMove) return;
    if (const Ref<Camera> camera = Camera::main())
        node().setPosition(node().position() + camera->node().forward() * speed * Time::delta());
}

// Gaze.

Ref<Node> CaffeineGaze::step(float distanceOfRay, std::initializer_list<StringView> tags) {
    // Called once a frame, this gives back a node only on the frame in which the ring is found
    // full on a target; on other frames the result is empty. The ray leaves from the middle of the
    // view, and only the first thing it hits counts, so an untagged object in front hides a target
    // behind it.
    const Ref<Camera> camera = Camera::main();
    const Ref<VRCircle> circle = VRCircle::Inn();
    if (!camera || !circle) return {};
    // The pause is copied from Define on each call, so setting IsGageDisable elsewhere takes
    // effect at the next step and not at once.
    if (const Ref<Define> define = Define::Instance()) circle->isPaused = define->IsGageDisable;
    const RayHit hit = Physics::raycast(camera->viewportRay(Vec2(0.5f, 0.5f)), distanceOfRay);
    const String tag = hit ? Tag_Type_For_Caffeine::of(hit.node) : String();
    const bool isTarget = hit && std::find(tags.begin(), tags.end(), StringView(tag)) != tags.end();
    // A target that comes under a still gaze waits until the view moves onto it.
    const bool mayDwell = bool(onset_.rest(isTarget ? hit.node : Ref<Node>()));
    // This exit comes after the call to rest, so that onset_ also hears of frames in which the
    // gaze meets nothing.
    if (!hit) return {};
    circle->Set_Dist((hit.point - camera->node().position()).length());
    // While IsVizoStatus is set the ring is neither started nor stopped here, and the check
    // further down chooses nothing either.
    if (!circle->IsVizoStatus) {
        if (isTarget && mayDwell) {
            if (!circle->isRunning()) circle->Func_VIZOOn();
        } else {
            circle->Func_VIZOOff();
        }
    }
    if (!isTarget || !circle->isFull() || circle->IsVizoStatus) return {};
    GazeOnset::chose(*hit.node);
    onset_.reset();
    return hit.node;
}

void CaffeineGaze::release() {
    // Callers use this after acting on a choice, so that the full ring does not stand for a second
    // one.
    if (const Ref<VRCircle> circle = VRCircle::Inn()) circle->Func_VIZOOff();
}

// Drinks' names.

Ref<Node> DrinkNames::lookedAt(const Camera& camera) const {
    // Finds the drink closest to the line of sight. Starting nearestAngle at aim makes aim the
    // limit as well: a drink at that angle or wider is never taken, and the result is empty if
    // none comes closer. Distance only rules drinks out beyond reach; it does not rank them.
    const Node& eye = camera.node();
    Ref<Node> nearest;
    float nearestAngle = aim;
    for (const Ref<Beverage>& drink : findComponents<Beverage>()) {
        const Ref<Renderer> body = drink->node().get<Renderer>();
        // A drink whose body is missing or not drawn must not get a name floating over an empty
        // spot.
        if (!body || !body->enabled()) continue;
        const Bounds bounds = body->bounds();
        if ((bounds.center - eye.position()).length() > reach) continue;
        // Looked at anywhere from its foot to its top.
        for (int step = 0; step <= 4; ++step) {
            // Five points run up the middle of the drink. For a height of 0.2 they lie at -0.1,
            // -0.05, 0, 0.05 and 0.1 from its centre, so a tall drink seen at its cap counts as
            // much as one seen at its middle.
            const Vec3 along = bounds.center + Vec3::up * (bounds.size.y * (float(step) / 4 - 0.5f));
            if (const float angle = angleBetween(eye.forward(), along - eye.position()); angle < nearestAngle) {
                nearestAngle = angle;
                nearest = &drink->node();
            }
        }
    }
    return nearest;
}

void DrinkNames::lateUpdate() {
    // At most one drink is named at a time, and named_ remembers which. The choice is made anew
    // each frame: none while the board is up, else the drink held on the tablet, else the one
    // looked at.
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    const Ref<Frax_Touch> touch = Frax_Touch::Instance();
    Ref<Node> drink;
    if (over && over->activeInHierarchy()) {
        // Named behind the board, it would stand half hidden there.
    } else if (touch && touch->IsTouchState && touch->target && touch->target->get<Beverage>() && !Define::isMobile()) {
        drink = touch->target;  // the one in the pupil's hand
    } else {
        drink = lookedAt(*camera);
    }
    // The old label is hidden before the early return below, so a name also goes away when no
    // drink follows it.
    if (named_ && named_ != drink) {
        if (const Ref<Node> name = named_->find("Label")) name->hide();
    }
    named_ = drink;
    if (!drink) return;
    const Ref<Node> name = drink->find("Label");
    const Ref<Text3D> text = name ? name->get<Text3D>() : Ref<Text3D>();
    const Ref<Renderer> body = drink->get<Renderer>();
    // The text size is a divisor in the scale below, so zero or less has to stop here.
    if (!text || !body || text->size <= 0) return;
    name->show();
    // Over the drink's top, as large as its distance asks for the letters to stand `letters` pixels high.
    const Vec3 eye = camera->node().position();
    // At one metre the view is 2 * tan(angle / 2) high; dividing by the pixel height and
    // multiplying by letters gives the height the letters need, and dividing by the text size
    // turns that into a scale. With 60 degrees, 1000 pixels, letters of 20 and a size of 0.1 this
    // is 1.155 * 20 / 1000 / 0.1, about 0.23 for each metre away.
    const float perUnit = 2 * std::tan(toRadians(drawnFieldOfView(*camera)) / 2) * letters /
                          std::max(camera->pixelRect().height, 1.0f) / text->size;  // scale per metre away
    const Bounds bounds = body->bounds();
    const Vec3 top(bounds.center.x, bounds.max().y, bounds.center.z);
    // The near plane is the least distance used, so an eye right at the drink does not shrink the
    // label to nothing.
    const float scale = perUnit * std::max((top - eye).length(), camera->nearClip);
    // This local over is the label's position and hides the member of the same name, the board
    // tested above. The area's own y is taken off, so that edge of the text stands half a letter
    // size above the drink's top.
    const Vec3 over = top + Vec3::up * (text->size * scale * 0.5f - text->localArea().y * scale);
    // Drawn a little nearer the eye on the same line of sight, so that the drinks and boards round the drink, which
    // a carried one passes through, do not hide it.
    const float distance = (over - eye).length();
    // The label comes forward by 0.3, or by 40 percent of the distance when that is less: from 2
    // to 1.7, but from 0.5 only to 0.3. The near plane is the limit, as anything closer would not
    // be drawn.
    const float nearer = std::max(distance - std::min(0.3f, 0.4f * distance), camera->nearClip);
    const Vec3 parentScale = drink->worldScale();
    // Shrinking the scale by the same ratio as the distance keeps the letters equally large on
    // screen. At 1.7 instead of 2 both are multiplied by 0.85.
    const float drawn = scale * nearer / std::max(distance, camera->nearClip);
    // The label is a child of the drink and inherits its scale, so each axis is divided by the
    // drink's to cancel it.
    name->setLocalScale(Vec3(drawn / parentScale.x, drawn / parentScale.y, drawn / parentScale.z));
    name->setPosition(eye + (over - eye) * (nearer / std::max(distance, camera->nearClip)));
}

// Touch.

void Frax_Touch::update() {
    // Handles the tablet's pointer in three parts: a press picks the target, a release ends the
    // touch, and the frames between act on the target by its tag. In the viewer it does nothing,
    // as the gaze takes its place.
    const Ref<Camera> camera = Camera::main();
    if (!camera || Define::isMobile()) return;
    const Ref<StepManager> steps = StepManager::Instance();
    const Ref<Define> define = Define::Instance();
    const Vec2 pointer = Input::mousePosition();
    if (Input::mouseDown()) {
        RayHit hit;
        // A press that meets nothing clears the target, so the previous one cannot be dragged by
        // mistake.
        target = GetClickedObject(hit);
        if (target) {
            IsTouchState = true;
            ScreenSpace = camera->worldToScreen(target->position());
            // Offset is the gap between the node's centre and the point under the pointer at the
            // node's depth. Func_DragDrop adds it back, so a drink taken by its edge does not jump
            // to the pointer.
            Offset = target->position() - camera->screenToWorld(Vec3(pointer.x, pointer.y, ScreenSpace.z));
            const String tag = Tag_Type_For_Caffeine::of(target);
            if (const Ref<event_graph::MenuCananvasSubMenuFor13> entry =
                    target->get<event_graph::MenuCananvasSubMenuFor13>()) {
                entry->BtnStart();
            } else if (steps && steps->IsPlayerController && tag != "NotMove" && tag != "InPlasticBag" &&
                       tag != "OutPlasticBag" && !(define && define->State == E_STATE::OutPlasticBag)) {
                // A press on anything else, such as the floor or a shelf, starts the walk. It
                // lasts until the touch state ends, when the check below calls Func_PlayerNotMove
                // on the next frames.
                Func_PlayerMove();
                return;
            }
        }
    }
    if (Input::mouseUp()) {
        IsTouchState = false;
        // Clearing the timer here means the hold that sends a drink back has to come from one
        // press; several short ones do not add up.
        timer = 0;
        waitingTime = 1;
        delayCount = 0;
        if (target) {
            const String tag = Tag_Type_For_Caffeine::of(target);
            const Ref<Beverage> drink = target->get<Beverage>();
            // A drink let go outside a drop zone springs back to its last resting place.
            // IsDropComplete, set by ObjectColliderCheck, spares one that has already landed.
            if ((tag == "InPlasticBag" || tag == "OutPlasticBag") && drink && !drink->IsDropComplete)
                target->setLocalPosition(drink->DefaultPosition);
            delayCoroutine.stop();
        }
    }
    if (!IsTouchState || !target) return Func_PlayerNotMove();
    const String tag = Tag_Type_For_Caffeine::of(target);
    if (tag == "InPlasticBag" || tag == "OutPlasticBag") Func_DragDrop();
    if (tag == "NotMove") Func_PlayerNotMove();
    // The tag stays "MoveFoward" until the jump has ended, so isConfirm is what keeps this from
    // starting a new jump on each frame. It also holds back any other drink until the present one
    // is sent home.
    if (tag == "MoveFoward" && !isConfirm) Func_BeverageMoveFoward(target);
    if (tag == "RotateBeverage") {
        Func_Rotation(target);
        // The timer grows only while a drink tagged "RotateBeverage" is held. With waitingTime at
        // 1, frames of 0.02 seconds send it back after a little over fifty of them.
        timer += Time::delta();
        if (timer > float(waitingTime)) {
            timer = 0;
            logInfo("음료 원래 위치로 이동");
            // Ending the touch here stops the pupil's finger, which may still be down, from acting
            // on the drink during its way back.
            IsTouchState = false;
            if (const Ref<Step2Main> step = Step2Main::Instance()) step->Func_BeveragePositionReturn(target);
            isConfirm = false;
        }
    }
    if (steps && steps->IsFirdgeState && define && target) {
        const String name = target->name();
        const auto door = [&](E_FRIDGE_STATE state) {
            // The state is stored first, so the door call can already read it. The node's name
            // alone decides which state that is, and this runs for as long as the touch lasts, not
            // just on the press.
            define->FridgeState = state;
            if (const Ref<Step3Main> step = Step3Main::Instance()) step->Func_SetFridgeDoor(target);
        };
        if (name == "FridgeLeftOpen") {
            door(E_FRIDGE_STATE::LeftOpen);
        } else if (name == "FridgeLeftClose") {
            door(E_FRIDGE_STATE::LeftClose);
        }
        if (name == "FridgeRightOpen") {
            door(E_FRIDGE_STATE::RightOpen);
        } else if (name == "FridgeRightClose") {
            door(E_FRIDGE_STATE::RightClose);
        }
    }
}

Ref<Node> Frax_Touch::GetClickedObject(RayHit& hit) {
    hit = Physics::raycast(Camera::main()->screenRay(Input::mousePosition()));
    return hit ? hit.node : Ref<Node>();
}

void Frax_Touch::Func_PlayerMove() {
    if (const Ref<Frax_PlayerMove> walk = Frax_PlayerMove::Instance()) walk->Func_MoveStartSign();
}

void Frax_Touch::Func_PlayerNotMove() {
    if (const Ref<Frax_PlayerMove> walk = Frax_PlayerMove::Instance()) walk->Func_MoveStopSign();
}

void Frax_Touch::Func_DelayTime() { delayCoroutine = run(Co_BeveragePositionReturn(target)); }

Routine Frax_Touch::Co_BeveragePositionReturn(Ref<Node> obj) {
    co_await realSeconds(1);
    // Only the first delayed return since the last release goes through. If two were started in
    // one press, the first finds 0 and leaves 1, and the second finds 1 and ends; releasing sets
    // the count back to 0.
    if (delayCount++ != 0) co_return;
    logInfo("음료 원래 위치로 이동");
    IsTouchState = false;
    if (const Ref<Step2Main> step = Step2Main::Instance()) step->Func_BeveragePositionReturn(obj);
    isConfirm = false;
}

void Frax_Touch::Func_BeverageOut(Ref<Node> obj) {
    logInfo("장바구니에서 음료 꺼내짐");
    Tag_Type_For_Caffeine::set(obj, "RotateBeverage");
    obj->setLocalPosition(Vec3(0.5763f, 0.4395f, 0.115f));
}

void Frax_Touch::Func_DragDrop() {
    const Ref<Camera> camera = Camera::main();
    const Vec2 pointer = Input::mousePosition();
    // The depth is the one stored at the press, so the drink slides at a fixed distance in front
    // of the camera and the pointer never pulls it nearer or farther.
    target->setPosition(camera->screenToWorld(Vec3(pointer.x, pointer.y, ScreenSpace.z)) + Offset);
}

void Frax_Touch::Func_BeverageMoveFoward(Ref<Node> obj) {
    isConfirm = true;
    logInfo("장바구니에서 회전 시킬 음료 꺼내짐");
    const Ref<Step2Main> step = Step2Main::Instance();
    if (step && !Define::isMobile()) step->GuideText->setText("음료를 돌려 고카페인 표시를 확인해 보세요.");
    // Before the eyes, a little above the basket.
    tween::jump(obj, inFrontOfTheEyes(), 0.08f, 1, 1).onComplete({this, [obj] {
                                                                      // The tag changes only on arrival, so neither
                                                                      // turning nor the hold timer can begin while the
                                                                      // drink is still in the air.
                                                                      Tag_Type_For_Caffeine::set(obj, "RotateBeverage");
                                                                      if (const Ref<Step2Main> step =
                                                                              Step2Main::Instance())
                                                                          step->RotationImage->show();
                                                                  }});
}

void Frax_Touch::Func_Rotation(Ref<Node> obj) {
    logInfo("음료 회전");
    if (const Ref<Step2Main> step = Step2Main::Instance())
        step->GuideText->setText("고카페인 표시 확인 후 음료를 2초간 눌러\n원래의 자리로 옮겨 주세요.");
    Vec3 e = obj->localEuler();
    // Dragging sideways by 100 turns the drink by -9 degrees about its upright axis. Without a
    // touch the angle is written back unchanged.
    if (Input::touchCount() > 0) e.y += Input::touch(0).delta.x * -0.09f;
    obj->setLocalEuler(e);
}

void Frax_Touch::FuncVR_AutoRotation(Ref<Node> obj) {
    CaffeineGaze::release();
    tween::jump(obj, inFrontOfTheEyes(), 0.08f, 1, 1)
        .onComplete(
            {&*obj, [obj] {
                 // From here on the tag no longer matches what Step2Main's gaze looks for. The
                 // return follows by itself after the five-second turn, with no hold needed.
                 Tag_Type_For_Caffeine::set(obj, "RotateBeverage");
                 // The high-caffeine mark faces the viewer at the end of the turn.
                 tween::rotateLocal(obj, Vec3(0, 180, 0), 5).onComplete({&*obj, [obj] {
                                                                             if (const Ref<Step2Main> step =
                                                                                     Step2Main::Instance())
                                                                                 step->Func_BeveragePositionReturn(obj);
                                                                         }});
             }});
    CaffeineGaze::release();
}

// Trigger zones.

void ObjectColliderCheck::onTriggerEnter(Ref<Collider> other) {
    // The zone's own tag decides what an entry means. The two destinations react to the player in
    // both modes and so come before the tablet-only part; the basket and the counter react to
    // drinks.
    const Ref<Node> entering(&other->node());
    const String tag = Tag_Type_For_Caffeine::of(entering);
    const Ref<Step1Main> store = Step1Main::Instance();
    const Ref<Define> define = Define::Instance();
    const Ref<Frax_Touch> touch = Frax_Touch::Instance();
    const String own = Tag_Type_For_Caffeine::of(Ref<Node>(&node()));
    if (own == "Destination1" && entering->name() == "Player" && store && node().activeInHierarchy()) {
        logInfo("진열대 도착");
        if (define) define->State = E_STATE::InPlasticBag;
        // Hiding the zone makes its activeInHierarchy check fail, so arriving at the shelf counts
        // once.
        node().hide();
        store->PlasticBag->show();
        narrate(2, {&*store, &Step1Main::Func_EnableGuideText});
        return;
    }
    if (own == "NotRotation") {
        logInfo("{0}", toText(Camera::main()->node().localEuler()));
        logInfo("회전 금지");
        return;
    }
    if (own == "Destination2" && entering->name() == "Player" && store && node().activeInHierarchy()) {
        logInfo("계산대 도착");
        // The state has to be set before Func_SetBeveragePrepare, because the end of its fade goes
        // on only if it finds OutPlasticBag.
        if (define) define->State = E_STATE::OutPlasticBag;
        if (touch) touch->IsTouchState = false;
        store->Func_SetBeveragePrepare(Ref<Node>(&node()));
        return;
    }
    const Ref<Beverage> drink = entering->get<Beverage>();
    // In the viewer drinks are placed by gaze through Step1Main, so letting the zones count them
    // too would count them twice.
    if (!drink || Define::isMobile()) return;
    const Ref<Step3Main> calc = Step3Main::Instance();
    // The calculation takes no drink once three are in, until a new try.
    if (own == "Basket" && calc && !calc->acceptsDrop()) return;
    if (own == "Basket" && tag == "InPlasticBag") {
        logInfo("장바구니에 음료를 담았다.");
        if (touch) touch->IsTouchState = false;
        // The parent comes before the position, as the basket places are local to the holder.
        entering->setParent(holderIn(Ref<Node>(&node())));
        setCollider(entering, false);
        drink->IsDropComplete = true;
        if (define && define->StepPhase == E_STEP_PHASE::Step1 && store) {
            ++inCount;
            // This changes the tag to "OutPlasticBag", makes the basket place the drink's default
            // and clears IsDropComplete again. The release that follows therefore puts the drink
            // back where it already lies.
            store->Func_SetBeveragePosition(entering);
            setOutline(entering, false);
            if (const Ref<StepManager> steps = StepManager::Instance()) {
                steps->BeverageSelectList.add(entering);
                // inCount was raised first, so the five drinks fill entries 1 to 5 and not 0 to 4.
                steps->IndexList[inCount] = drink->Index;
            }
            store->Func_BeverageDropCount(inCount);
            if (inCount == 5) inCount = 0;
        } else if (define && define->StepPhase == E_STEP_PHASE::Step3) {
            ++inCount;
            if (calc) calc->Func_SetBeveragePosition(entering, inCount);
            // The calculation step works in rounds of three drinks, the store in rounds of five;
            // each starts again from 0 when its round is full.
            if (inCount == 3) inCount = 0;
        }
    } else if (own == "Counter" && tag == "OutPlasticBag" && store) {
        logInfo("계산대에 음료를 올렸다.");
        setCollider(entering, false);
        drink->IsDropComplete = true;
        if (touch) touch->IsTouchState = false;
        if (define && define->StepPhase == E_STEP_PHASE::Step1) {
            ++outCount;
            store->Func_SetBeveragePosition(entering);
            store->Func_BeverageOutCount(outCount);
        }
    }
}

// The store.

void Step1Main::wake() {
    claimInstance();
    if (const Ref<Define> define = Define::Instance()) define->StepPhase = E_STEP_PHASE::Step1;
    if (!Define::isMobile()) Func_SetGyro();
}

void Step1Main::start() {
    showGazeRing();
    if (const Ref<StepManager> steps = StepManager::Instance()) steps->Player = player;
    // Drinks stay dark and out of reach through the opening. Func_DisableGuideText switches both
    // on after the shelf narration, so nothing can be taken before the task has been explained.
    Func_SetBeverageOutlines(false);
    Func_SetBeverageCollider(false);
    if (Gyro && Define::isMobile()) Gyro->hide();  // the viewer turns the camera itself
    narrate(0, {this, &Step1Main::Func_SetPhase2});
    Func_DestinationMoveY(destination1);
}

void Step1Main::Func_SetPhase2() {
    phase1->hide();
    phase2->show();
    isCover = false;
    narrate(1, {this, &Step1Main::Func_SetCoverPanel});
}

void Step1Main::Func_SetCoverPanel() {
    coverPanel->setActive(isCover);
    // Both modes offer the start once the opening has been heard.
    startButton->show();
}

void Step1Main::Func_EnableGuideText() {
    showGuide("장바구니에 음료 다섯개를 담으세요.");
    narrate(3, {this, &Step1Main::Func_DisableGuideText});
}

void Step1Main::Func_DisableGuideText() {
    guidePanel->hide();
    Func_SetBeverageOutlines(true);
    Func_SetBeverageCollider(true);
}

void Step1Main::Func_SetBeverageOutlines(bool isEnable) {
    for (const auto& drink : beverages) setOutline(drink, isEnable);
}

void Step1Main::Func_SetBeverageCollider(bool isEnable) {
    for (const auto& drink : beverages) setCollider(drink, isEnable);
}

void Step1Main::Func_DestinationMoveY(Ref<Node> obj) {
    // The marker bobs without end between its present height and 0.1 below it, one second each
    // way.
    tween::moveLocalY(obj, obj->localPosition().y - 0.1f, 1).ease(Ease::Linear).loops(Tween::forever, Loop::Yoyo);
}

void Step1Main::Func_SetGyro() {
    const Ref<Define> define = Define::Instance();
    if (!define || define->PlayType != E_PLAY_TYPE::Gyro || !Gyro) return;
    if (const Ref<Frax_Look> look = Frax_Look::onMainCamera()) look->IsLook = true;
    Gyroscope::enabled = true;
    Gyro->show();
}

void Step1Main::Func_SetJoystick() {
    const Ref<Define> define = Define::Instance();
    if (!define || define->PlayType != E_PLAY_TYPE::Joystick) return;
    if (Joystick) Joystick->show();
    if (const Ref<Frax_Look> look = Frax_Look::onMainCamera()) look->IsLook = false;
}

void Step1Main::Button_Continue() {
    Frax_SoundManager::click(0);
    if (settingPanel) settingPanel->hide();
}

void Step1Main::Func_RenderModeChange() {
    if (Define::isMobile() && maincCanvas) maincCanvas->setMode(CanvasMode::World);
}

void Step1Main::Func_BackPanelEnable() {
    if (Define::isMobile() && backPanel) backPanel->show();
}

void Step1Main::FuncVR_Destination2Move() {
    // The state is set as soon as the walk begins; the zone at the counter sets it again on
    // arrival.
    walkTo(goal2);
    if (const Ref<Define> define = Define::Instance()) define->State = E_STATE::OutPlasticBag;
}

void Step1Main::Button_InPutObjectStart() {
    Frax_SoundManager::click(0);
    mainPanel->hide();
    PlayerController->show();
    // Frax_Touch starts a walk only while this flag is set, so presses before the start button do
    // not move the pupil.
    if (const Ref<StepManager> steps = StepManager::Instance()) steps->IsPlayerController = true;
    if (Define::isMobile()) walkTo(goal1);
    Func_SetJoystick();
}

void Step1Main::Button_Preference() {
    if (const Ref<Define> define = Define::Instance()) define->IsSetting = true;
    // The step's state goes with the index's clean-up once the index is up; the loader must live until then.
    SceneManager::load("#0_Scene_Index");
    Frax_SoundManager::click(0);
}

void Step1Main::walkTo(Ref<Node> goal) {
    // The viewer's pupil is led there at a walking pace.
    const float seconds = (goal->position() - player->position()).length();
    tween::move(player, Vec3(goal->position().x, player->position().y, goal->position().z), seconds).ease(Ease::Linear);
}

// The same call serves both drops, told apart by the tag. The first lays the drink in the basket
// and moves the tag on, so the second lays it on the counter. A name missing from the table lands
// at the holder's origin.
void Step1Main::Func_SetBeveragePosition(Ref<Node> obj) {
    const Place* place = placeOf(obj->name());
    const String tag = Tag_Type_For_Caffeine::of(obj);
    const Ref<Beverage> drink = obj->get<Beverage>();
    if (tag == "InPlasticBag") {
        obj->setLocalPosition(place ? place->tabletBasket : Vec3());
        obj->setLocalEuler(Vec3());
        if (drink) {
            drink->IsDropComplete = false;
            drink->DefaultPosition = obj->localPosition();
        }
        Tag_Type_For_Caffeine::set(obj, "OutPlasticBag");
    } else if (tag == "OutPlasticBag") {
        obj->setLocalPosition(counterSlot(obj));
    }
    Frax_SoundManager::click(3);
}

void Step1Main::FuncVR_SetBeverageInPosition(Ref<Node> obj, int count) {
    logInfo("{0}", obj->name());
    const Place* place = placeOf(obj->name());
    obj->setParent(holderIn(PlasticBag));
    // Without a collider the gaze ray cannot choose the same drink again while it lies in the
    // basket.
    setCollider(obj, false);
    obj->setLocalPosition(place ? place->viewerBasket : Vec3());
    obj->setLocalEuler(Vec3());
    if (const Ref<StepManager> steps = StepManager::Instance()) {
        if (const Ref<Beverage> drink = obj->get<Beverage>(); drink && count < 10)
            steps->IndexList[count] = drink->Index;
        // The tag stays "InPlasticBag" here; Func_SetBeveragePrepare goes through this list later
        // to change it and to switch the colliders back on.
        steps->BeverageSelectList.add(obj);
    }
    Func_BeverageDropCount(count);
    Frax_SoundManager::click(3);
}

void Step1Main::FuncVR_SetBeverageOutPosition(Ref<Node> obj, int count) {
    logInfo("{0}", obj->name());
    obj->setLocalPosition(counterSlot(obj));
    if (count == 5) Func_BeverageOutCount(5);
    Frax_SoundManager::click(3);
}

void Step1Main::showGuide(const String& text) {
    guidePanel->show();
    guideText->setText(text);
}

void Step1Main::Func_BeverageDropCount(int count) {
    // Called after each drink, but only the fifth opens the way to the counter and closes the
    // shelf for the rest.
    if (count != 5) return;
    inCount = 0;
    Func_SetBeverageCollider(false);
    destination2->show();
    Func_DestinationMoveY(destination2);
    narrate(4);
    showGuide("계산대로 이동하세요.");
    Func_SetBeverageOutlines(false);
    // The tablet's pupil walks there alone; the viewer's is led off after four seconds.
    if (Define::isMobile()) tween::after(4, {this, &Step1Main::FuncVR_Destination2Move});
}

void Step1Main::Func_SetBeveragePrepare(Ref<Node> obj) {
    guidePanel->hide();
    if (const Ref<StepManager> steps = StepManager::Instance()) steps->IsPlayerController = false;
    // A walk still under way would go on moving the player away from the fixed place set next.
    tween::kill(player);
    if (const Ref<Frax_PlayerMove> walk = Frax_PlayerMove::Instance())
        walk->Func_SetPlayerFixation(Vec3(0.6823f, 1.1323f, 2.9843f), Vec3(0, -15, 0));
    if (Joystick) Joystick->hide();
    obj->hide();
    PlayerController->hide();
    // The basket goes down on the counter.
    PlasticBag->setParent(basketPlace);
    PlasticBag->setLocalPosition(Vec3(0.676f, 0.452f, 3.618f));
    PlasticBag->setLocalEuler(Vec3(0, -15, 0));
    if (Gyro) {
        Gyro->setLocalRotation(Quat());
        Gyro->hide();
    }
    // The viewer's head turns to the counter: what it faces now becomes ahead.
    if (SingleTon_For_Caffeine::INSTANCE().VR_ENABLED) Stereo::recenter();
    fadeImage->node().show();
    fadeImage->color = Color::black.withAlpha(0);
    tween::fade(fadeImage, 1, 5).onComplete({this, [this] {
                                                 fadeImage->node().hide();
                                                 const Ref<Define> define = Define::Instance();
                                                 // The fade takes five seconds, so the state is
                                                 // checked again before the drinks are released.
                                                 if (!define || define->State != E_STATE::OutPlasticBag) return;
                                                 showGuide("계산대에 물건을 올려놓으세요.");
                                                 if (const Ref<StepManager> steps = StepManager::Instance()) {
                                                     for (const auto& drink : steps->BeverageSelectList) {
                                                         // Going into the basket switched these colliders
                                                         // off. Together with the tag this makes the chosen
                                                         // drinks, and no others, ready for the counter.
                                                         setCollider(drink, true);
                                                         Tag_Type_For_Caffeine::set(drink, "OutPlasticBag");
                                                     }
                                                 }
                                                 // With its collider off the basket cannot stand
                                                 // between the picking ray and the drinks inside it.
                                                 setCollider(PlasticBag, false);
                                                 narrate(5, {this, [this] { guidePanel->hide(); }});
                                             }});
}

void Step1Main::Func_BeverageOutCount(int count) {
    if (count != 5) return;
    guidePanel->hide();
    monsterPanel->show();
    monster->show();
    Frax_SoundManager::click(1);
    if (!Define::isMobile()) {
        tween::jump(monster, monster->position() + Vec3(0, 0, -0.3f), 0.2f, 1, 1.5f);
        tween::rotateLocal(monster, Vec3(0, 165, 0), 1);
        tween::scale(monster, 0.45f, 1);
    } else {
        tween::scale(monster, 0.45f, 2);
    }
    // The four narrations start half a second into the monster's entrance, and the scene changes
    // only after they have been played.
    tween::after(0.5f, {this, [this] {
                            if (const Ref<Frax_SoundManager> s = Frax_SoundManager::Instance())
                                s->Func_NarrationPlay(List<int>{6, 7, 8, 9},
                                                      {this, [this] { Func_AnatomySceneLoad(); }});
                        }});
}

void Step1Main::Func_AnatomySceneLoad() {
    Frax_SoundManager::click(2);
    // The steps are nested so that they follow one another: the monster shrinks for a second, the
    // screen goes black in half a second, and the load begins behind the black.
    tween::scale(monster, 0, 1).onComplete({this, [this] {
                                                fadeImage->node().show();
                                                fadeImage->color = Color::black.withAlpha(0);
                                                tween::fade(fadeImage, 1, 0.5f).onComplete([] {
                                                    SceneManager::load(Define::isMobile() ? "#1_Scene_Anatomy"
                                                                                          : "#4.1_Scene_Anatomy");
                                                });
                                            }});
}

void Step1Main::Func_NextSceneMove() {
    SceneManager::load(Define::isMobile() ? "#1_Scene_Anatomy" : "#4.1_Scene_Anatomy");
}

void Step1Main::update() {
    if (!Define::isMobile()) return;
    const Ref<Node> chosen = gaze_.step(10, {"Interaction", "InPlasticBag", "OutPlasticBag"});
    if (!chosen) return;
    const String tag = Tag_Type_For_Caffeine::of(chosen);
    if (tag == "Interaction") {
        if (chosen->name() == "Button_Start") {
            logInfo("Button_Start");
            Button_InPutObjectStart();
        } else if (chosen->name() == "Button_Preference") {
            Button_Preference();
        } else if (chosen->name() == "Button_Continue") {
            Button_Continue();
        } else if (const Ref<Button> button = chosen->get<Button>()) {
            button->onClick.raise();
        }
    } else if (tag == "InPlasticBag") {
        // The count is raised before the call, so the first drink is number 1 and the fifth meets
        // the checks for 5.
        FuncVR_SetBeverageInPosition(chosen, ++inCount);
    } else if (tag == "OutPlasticBag") {
        // A drink on the counter keeps its tag, so switching its collider off is what stops it
        // from being counted again.
        setCollider(chosen, false);
        FuncVR_SetBeverageOutPosition(chosen, ++outCount);
    }
    CaffeineGaze::release();
}

}  // namespace vq::app::c000300113
