/*
 * Turns and zooms a model from mouse and touch input, and holds its angles within limits. Each
 * frame, update runs the mouse and touch handlers, which remember the last pointer position and
 * pass each small step to turn. The limits work apart from this: coroutines read the node's local
 * angles back and overwrite them.
 */
#include "frameworks/scene_modules/object_rotation.h"

namespace vq::app::scene_modules {

void ModelRotation::wake() {
    // A finger that also counted as a mouse would turn the model twice, through MouseRotation and
    // TouchRotation.
    Input::setEmulatesMouse(false);
    if (!RotationObject) RotationObject = node();
    quaternion = RotationObject->localRotation();
    if (DefaultSize == 0) DefaultSize = RotationObject->localScale().x;
}

void ModelRotation::onEnable() {
    if (NotInitialized) RotationObject->setRotation(quaternion);
    RotationObject->setLocalScale(Vec3::one * DefaultSize);
    // A drag held while the component was disabled must not go on, since its release may have been
    // missed.
    mouseStatus = false;
}

// Every frame, since a frame without a physics step would lose a press; but only while physics runs.
void ModelRotation::update() {
    if (!isTouchEnable || Time::scale() == 0) return;
    MouseRotation();
    MouseScale();
    TouchRotation();
}

void ModelRotation::MouseRotation() {
    if (Input::mouseDown()) {
        if (isOverUi()) return;
        oldMousePoint = Input::mousePosition();
        if (!isOnModel(RayMaskName)) return;
        mouseStatus = true;
    }
    if (Input::mouseUp()) mouseStatus = false;
    // The exchange yields the last position and stores the present one, so each frame turns by its
    // own step. On the press both are equal and nothing turns.
    if (mouseStatus) turn(std::exchange(oldMousePoint, Input::mousePosition()), Input::mousePosition());
}

void ModelRotation::MouseScale() {
    if (ZoomMode && Input::wheel().y != 0 && isOnModel("Default"))
        MouseInfo.ScaleValue.zoom(*RotationObject, Input::wheel().y);
}

void ModelRotation::TouchRotation() {
    // This comes first because a finger number can return: with an old entry left, a new touch
    // that began beside the model would still turn it.
    for (const Touch& touch : Input::touches()) {
        if (touch.isLifted()) oldTouch.remove(touch.finger);
    }
    if (Input::touchCount() == 2) {
        oldTouch.clear();  // or the model would jump when one of the two goes on alone
        if (ZoomMode && isOnModel(RayMaskName)) TouchInfo.ScaleValue.pinch(*RotationObject, oldTouchValue);
    }
    if (Input::touchCount() != 1 || isOverUi(Input::touch(0).finger)) return;

    const Touch touch = Input::touch(0);
    if (touch.phase == TouchPhase::Began && isOnModel("Default")) oldTouch.set(touch.finger, touch.position);
    if (Vec2* last = oldTouch.find(touch.finger)) turn(std::exchange(*last, touch.position), touch.position);
}

// Steps are shares of the screen, so the resolution does not matter: from x = 400 to 650 on a
// width of 1000 gives (0.4 - 0.65) * 100 = -25°.
void ModelRotation::turn(Vec2 from, Vec2 to) {
    const auto degreesAlong = [&](int axis) {
        const float length = Screen::size()[axis];
        return (inverseLerp(0, length, from[axis]) - inverseLerp(0, length, to[axis])) * MouseInfo.MoveSpeed;
    };
    const auto turns = [&](RotationEnum way) { return RotationMode == way || RotationMode == RotationEnum::Both; };
    if (turns(RotationEnum::Horizontal)) RotationObject->rotate(Vec3::up, degreesAlong(0), Space::World);
    if (turns(RotationEnum::Vertical)) RotationObject->rotate(Vec3::left, degreesAlong(1), Space::World);
}

bool ModelRotation::isOnModel(StringView layer) const {
    return !RayObjectMode ||
           Physics::raycast(Camera::main()->touchRay(Input::mousePosition()), 1000, LayerMask::named(layer));
}

// With 120 to 240 and middle 180, 128 and 110 give 120, 232 gives 240, and 180 gives nothing. The
// middle decides when the range is so narrow that an angle is near both limits.
std::optional<float> ObjectRotationBlock::mm::limitFor(float angle) const {
    constexpr float nearness = 10;  // degrees
    if (angle <= Min + nearness && angle < middle) return Min;
    if (angle >= Max - nearness && angle > middle) return Max;
    return std::nullopt;
}

void ObjectRotationBlock::wake() {
    objectRotation = node().get<BaseObjectRotation>();
    Y.middle = (Y.Min + Y.Max) / 2;
}

void ObjectRotationBlock::onEnable() {
    if (statusX) run(RotationBlockX());
    if (statusY) run(RotationBlockY());
}

Routine ObjectRotationBlock::RotationBlockX() {
    while (true) {
        co_await until([this] { return objectRotation->enabled(); });
        logInfo(toText(node().localEuler()));
        if (const auto limit = X.limitFor(node().localEuler().x)) node().setLocalEuler({*limit, 0, 0});
    }
}

Routine ObjectRotationBlock::RotationBlockY() {
    while (true) {
        co_await until([this] { return objectRotation->enabled(); });
        const float yaw = node().localEuler().y;
        // Inside the range the yaw stays free, so unlike X it is not drawn to a limit from 10°
        // away.
        if (yaw > Y.Min && yaw < Y.Max) continue;
        if (const auto limit = Y.limitFor(yaw)) node().setLocalEuler({0, *limit, 0});
    }
}

}  // namespace vq::app::scene_modules
