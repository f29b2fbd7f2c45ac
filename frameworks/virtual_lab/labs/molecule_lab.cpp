/*
 * Turns one hidden template into a cube of molecules and then changes the state of matter by
 * widening the distance each molecule may wander. Two routines started together wait for the arrow
 * and the stick to appear, and `spread` applies every later change to the lattice that SolidBody
 * built. The other components move the player between two areas and report the end of an
 * animation.
 */
#include "frameworks/virtual_lab/labs/molecule_lab.h"

namespace vq::app::virtual_lab {

void MolecularMove::update() {
    if (distance(initPos, node().position()) > moveAreaDistance) {
        node().setPosition(initPos);
        return;
    }
    // Normalising fixes the step's length, so `moveAreaDistance` sets the speed as well as the
    // limit: a wider reach also makes a molecule faster.
    const float x = Random::range(-5.0f, 5.0f), y = Random::range(-5.0f, 5.0f), z = Random::range(-5.0f, 5.0f);
    node().translate(Vec3(x, y, z).normalized() * Time::delta() * moveAreaDistance);
}

void CreateMolecular::start() {
    originalObj->hide();
    run(WaitActiveArrow());
    run(WaitPickUpStick());
}

Routine CreateMolecular::WaitActiveArrow() {
    while (!onButtonArrow->activeInHierarchy()) co_await nextFrame();
    SolidBody();
}

Routine CreateMolecular::WaitPickUpStick() {
    while (!pickUpStick->activeInHierarchy()) co_await nextFrame();
    co_await seconds(4);
    LiquidBody(false);
}

void CreateMolecular::SolidBody() {
    rootObj = Node::create("Molecules", &node());
    rootObj->setPosition(node().position());
    // A template 0.1 wide gives a spacing of 0.11, and so a reach of 0.055 for the solid.
    const float spacing = templateSize() + 0.01f;
    const Vec3 corner = node().position();
    for (int a = 0; a < side; ++a) {
        for (int c = 0; c < side; ++c) {
            for (int b = 0; b < side; ++b) {
                const Ref<Node> molecule =
                    originalObj->clone(corner + Vec3(spacing * a, spacing * b, spacing * c), Quat::identity, rootObj);
                // The template was hidden in start, so each copy is shown explicitly.
                molecule->show();
                molecule->get<MolecularMove>()->moveAreaDistance = spacing * 0.5f;
            }
        }
    }
}

bool CreateMolecular::spread(float reach, const char* state) {
    if (!rootObj) {
        logError(node().name() + ": no lattice to turn " + state + " yet");
        return false;
    }
    for (const Ref<MolecularMove>& molecule : rootObj->getAllInChildren<MolecularMove>()) {
        molecule->moveAreaDistance = reach;
    }
    return true;
}

void CreateMolecular::LiquidBody(bool goGas) {
    if (!spread(templateSize() + 0.03f, "liquid")) return;
    if (goGas) {
        run(BoilingWater());
    } else {
        // The method is called by its name, so renaming it means changing this string and the
        // exposed list too.
        callLater("SetActiveFalseTime", 10);
    }
}

Routine CreateMolecular::BoilingWater() {
    co_await seconds(2.5f);
    GasBody();
}

void CreateMolecular::GasBody() { spread((templateSize() + 0.06f) * 2, "gas"); }

void PlayerTeleport::wake() {
    Log::setEnabled(false);
    SetIntro();
}

void PlayerTeleport::place(Ref<Node> shown, Ref<Node> hidden, Ref<Node> spot) {
    shown->show();
    hidden->hide();
    const Ref<CharacterController> controller = node().get<CharacterController>();
    // The controller is off while the node is moved and turned, and comes back on at the new
    // place. A node without one is moved just the same.
    if (controller) controller->setEnabled(false);
    node().setPosition(spot->position());
    node().setRotation(Quat::identity);
    if (controller) controller->setEnabled(true);
}

void AnimatorEventControl::update() {
    if (!targetAnimator || !once) return;
    const AnimatorState state = targetAnimator->state();
    if (state.isName(targetClip) && state.normalizedTime >= 1) {
        logError("invokie");
        OnAnimationTiming.raise();
        // Disarms the watch, as the state may stay at its end for many frames. Setting `once`
        // again arms it anew.
        once = false;
    }
}

}  // namespace vq::app::virtual_lab
