/*
 * Moves and recolours single molecules and feeds them in groups. Enabling a molecule starts the
 * motion of its kind, except that a flowing one waits until Frax_MolecularFlow hands it a path
 * through Func_LoopPath. Frax_MolecularSolidEffect gives a whole block one amplitude, and
 * Frax_ModifyMaterial passes its values to molecules that enter its zone. Speed is a velocity
 * factor when flying but an offset limit when vibrating.
 */
#include "lessons/m21/m212001054/molecule_motion.h"

namespace vq::app::m212001054 {

void Frax_MolecularMove::wake() {
    firstPos = node().localPosition();
    node().setLocalRotation(Quat::euler(0, Random::range(0.0f, 360.0f), 0));
}

void Frax_MolecularMove::onEnable() {
    // The copy keeps a colour change on one molecule from showing on others that use the same
    // material. myRenderer is set only here, so without a material it stays null and
    // Func_SetMaterial returns early.
    if (mat) {
        materialInstance = mat->copy();
        myRenderer = node().get<MeshRenderer>();
        if (myRenderer) myRenderer->setMaterial(materialInstance);
    }
    const float seconds = Random::range(2.0f, 3.0f);
    if (isRotate && node().childCount() > 0) {
        // A full turn in 2 to 3 seconds is 120 to 180 degrees a second. Linear easing keeps the
        // speed even where one loop joins the next.
        spin_ = tween::rotateLocal(node().child(0), Vec3(0, -360, 0), seconds, Turn::AddLocal)
                    .ease(Ease::Linear)
                    .loops(Tween::forever, Loop::Restart);
    }
    switch (kind) {
        case EFFECT_MOLECULAR_KIND::Fly: {
            const float x = Random::range(-1.0f, 1.0f), y = Random::range(-1.0f, 1.0f), z = Random::range(-1.0f, 1.0f);
            // The vector is not normalised, so its length also scales the speed: (1, 1, 1) flies
            // about 1.73 times as fast as (1, 0, 0).
            moveVector = Vec3(x, y, z);
            run(coFly());
            break;
        }
        case EFFECT_MOLECULAR_KIND::Vibrator: run(coVibrate()); break;
        case EFFECT_MOLECULAR_KIND::Flow: break;
    }
}

void Frax_MolecularMove::onDisable() {
    if (isRotate) spin_.kill();
    // An empty path means the molecule never flowed; it keeps its place and stays shown.
    if (path.empty()) return;
    node().setPosition(firstPos);
    tween::kill(node());
    // A flowing molecule waits hidden until its emitter shows it again.
    node().hide();
}

Routine Frax_MolecularMove::coFly() {
    while (true) {
        co_await nextPhysicsStep();
        node().setPosition(node().position() + node().toWorldDirection(moveVector * (speed * Time::physicsStep())));
    }
}

void Frax_MolecularMove::onCollisionEnter(const Collision& collision) {
    // Reflected in the world, where the wall's normal is, and only while it heads into the wall, so that a molecule
    // that is still touching does not turn back into it.
    const Vec3 heading = node().toWorldDirection(moveVector);
    // Heading (1, 0, 0) against normal (-1, 0, 0) has dot product -1 and turns to (-1, 0, 0). On a
    // second contact the product is 1 and the heading stays. The result goes back to local axes
    // because coFly converts it again on each step.
    if (dot(heading, collision.normal) < 0) moveVector = node().toLocalDirection(reflect(heading, collision.normal));
    firstPos = node().position();
}

Routine Frax_MolecularMove::coVibrate() {
    const float x0 = node().localPosition().x;
    // Drawn once per start, so a later change of speed does not reach a running vibration. With
    // speed 0.01 and r 0.004, y alternates between 0.004 and -0.004. Only x is kept from the
    // molecule's placement; y swings around 0 and z is set to 0.
    const float r = Random::range(-speed, speed);
    while (true) {
        node().setLocalPosition(Vec3(x0, r, 0));
        co_await nextPhysicsStep();
        node().setLocalPosition(Vec3(x0, -r, 0));
        co_await nextPhysicsStep();
    }
}

void Frax_MolecularMove::Func_LoopPath(List<Vec3> _path, float _time) {
    path = std::move(_path);
    isPathEnd = true;
    run(coLoopPath(_time));
}

Routine Frax_MolecularMove::coLoopPath(float time) {
    while (true) {
        node().setLocalPosition(firstPos);
        tween::pathLocal(node(), path, time, PathShape::Smooth).ease(Ease::Linear);
        // The extra 0.1 seconds lets the tween finish before the molecule jumps back to the start:
        // a 3 second path repeats every 3.1 seconds.
        co_await realSeconds(time + 0.1f);
    }
}

void Frax_MolecularMove::Func_SetMaterial(Frax_ModifyMaterialStruct _ms) {
    // Stops the running change first, otherwise two liquid fades would write the same shader
    // values in turn.
    coSetMaterial.stop();
    if (!myRenderer) return;
    coSetMaterial = run(isAir ? coAirMaterial(_ms) : coLiquidMaterial(_ms));
}

Routine Frax_MolecularMove::coAirMaterial(Frax_ModifyMaterialStruct ms) {
    const Shared<Material> material = myRenderer->material();
    tween::kill(material);
    tween::color(material, ms.topColor, ms.time);
    co_await nextFrame();
}

Routine Frax_MolecularMove::coLiquidMaterial(Frax_ModifyMaterialStruct ms) {
    const Shared<Material> material = myRenderer->material();
    // Starting from the current values lets a change that interrupts another continue without a
    // jump.
    const float r0 = material->getFloat("_Rate"), y0 = material->getFloat("_TopYPos");
    tween::kill(material);
    tween::color(material, ms.topColor, ms.time);
    for (float t = 0; t <= 1;) {
        // A time of 0 or less adds 2 instead of dividing, so the first pass already sets the final
        // values. The cap at 1 makes the last pass land exactly on the target.
        t += ms.time > 0 ? Time::delta() / ms.time : 2;
        const float share = std::min(t, 1.0f);
        material->setFloat("_Rate", r0 + (ms.rate - r0) * share);
        material->setFloat("_TopYPos", y0 + (ms.pos_Y - y0) * share);
        co_await nextFrame();
    }
}

Routine Frax_MolecularFlow::coFlow() {
    for (const Ref<Frax_MolecularMove>& molecule : molecularArr) {
        pathVectorArr.clear();
        for (const Ref<Node>& point : pathArr) {
            const Vec3 at = point->localPosition();
            const float dx = Random::range(-range, range), dy = Random::range(-range, range);
            // With range 0.1 the point (1, 2, 3) lands between 0.9 and 1.1 in x and 1.9 and 2.1 in
            // y, with z unchanged. The points' local positions become the molecule's local path,
            // so both need the same parent space.
            pathVectorArr.add(Vec3(at.x + dx, at.y + dy, at.z));
        }
        molecule->node().show();
        molecule->Func_LoopPath(pathVectorArr, time);
        co_await realSeconds(0.4f);
    }
}

void Frax_MolecularSolidEffect::wake() {
    // Searches rows, then slots, then molecules. A molecule that already has the component keeps
    // its kind, but the loop at the end still sets its speed.
    if (molecularList.empty()) {
        for (const Ref<Node>& row : node().children()) {
            for (const Ref<Node>& slot : row->children()) {
                for (const Ref<Node>& molecule : slot->children()) {
                    Ref<Frax_MolecularMove> move = molecule->get<Frax_MolecularMove>();
                    if (!move) {
                        move = molecule->add<Frax_MolecularMove>();
                        move->kind = Frax_MolecularMove::EFFECT_MOLECULAR_KIND::Vibrator;
                        move->speed = 0.01f;
                    }
                    molecularList.add(move);
                }
            }
        }
    }
    for (const Ref<Frax_MolecularMove>& molecule : molecularList) molecule->speed = speed;
}

void Frax_ModifyMaterial::onTriggerEnter(Ref<Collider> other) {
    if (const Ref<Frax_MolecularMove> molecule = other->node().get<Frax_MolecularMove>()) {
        molecule->Func_SetMaterial(modifyValue);
    }
}

void Frax_PriorityMaterial::start() {
    if (const Ref<Renderer> renderer = node().get<Renderer>()) {
        const Shared<Material> material = renderer->material();
        // Applied once at start: queue 3000 with value 1 becomes 3001, which draws later, and a
        // negative value draws earlier.
        material->setRenderQueue(material->renderQueue() + value);
    }
}

}  // namespace vq::app::m212001054
