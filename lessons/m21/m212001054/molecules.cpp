/*
 * Switches molecule views between their normal model and one property effect, and animates those
 * effects. Func_StartMolecularEffect shows an effect object, whose Frax_MolecularEffect then picks
 * a looping animation by kind and effectkind when enabled and stores its undo step in Func_Reset
 * for when it is disabled. Magnifiers switch molecularEffect off while they swap in other objects,
 * and on again when reset. Parts are addressed by fixed positions in effectOBJArr and objArr, so
 * the order of those lists matters.
 */
#include "lessons/m21/m212001054/molecules.h"

#include "frameworks/program_kit/sound_manager.h"

namespace vq::app::m212001054 {

// Molecule views.

void Frax_Molecular::onEnable() {
    if (!nomalMolecular) return;
    nomalMolecular->show();
    // Func_RotatePlanet turns rotateOBJ, so a view that turns its model gets its target here.
    if (turnsItsModel()) rotateOBJ = nomalMolecular;
}

void Frax_Molecular::onDisable() {
    // Leaves no effect showing, so the next time the view is enabled it opens on the normal model
    // alone.
    for (const Ref<Node>& each : effectOBJArr) each->hide();
}

void Frax_Molecular::Func_StartMolecularEffect(int _num) {
    if (nomalMolecular) nomalMolecular->hide();
    // Hiding comes before the range check, so a number without an effect leaves the view with
    // neither model nor effect. It also means that choosing the same number again hides and shows
    // its object, which restarts the effect.
    for (const Ref<Node>& each : effectOBJArr) each->hide();
    if (_num < 1 || _num > effectOBJArr.size()) return logInfo(formatText("No effect object for {0}", _num));
    effectOBJArr[_num - 1]->show();
}

void Frax_Molecular::Func_ShowNomalOBJ() {
    for (const Ref<Node>& each : effectOBJArr) each->hide();
    if (nomalMolecular) nomalMolecular->show();
}

void Frax_Molecular::Func_RotatePlanet() {
    isCheck = true;
    if (!rotateOBJ || !rotateOBJ->activeInHierarchy()) return;
    // Stops the earlier spin; two running at once would turn the object twice as fast.
    coRotate.stop();
    coRotate = run(coRotatePlanet());
}

Routine Frax_Molecular::coRotatePlanet() {
    while (isCheck) {
        co_await nextPhysicsStep();
        // One full turn takes timeToRotate seconds, which must not be 0. With 4 seconds and a step
        // of 0.02 the object turns -1.8 degrees per step.
        const float degrees = -360 * Time::physicsStep() / timeToRotate;
        const Vec3 axes[] = {Vec3::right, Vec3::up, Vec3::forward};
        const bool turns[] = {rotate_X, rotate_Y, rotate_Z};
        for (int axis = 0; axis < 3; ++axis) {
            // Multiplying from the left turns the object about the world's axes, whatever its
            // present tilt. With several flags set the turns add up in the order x, y, z.
            if (turns[axis]) rotateOBJ->setRotation(Quat::angleAxis(degrees, axes[axis]) * rotateOBJ->rotation());
        }
    }
    co_await nextFrame();
}

// Property effects.

void Frax_MolecularEffect::onEnable() {
    using enum EFFECTKIND;
    // Combinations not listed here start nothing. The tests with >= Arr depend on the order in
    // which the enumerators are declared: for liquid and air, Arr and whatever follows it bring
    // back the normal model instead of an animation.
    switch (kind) {
        case KIND::Solid:
            if (effectkind == Shape) coEffect = run(coSolidShape());
            if (effectkind == Volume) coEffect = run(coVolumeMove());
            if (effectkind == Temper) solidTemperature();
            break;
        case KIND::Liquid:
            if (effectkind == Shape) coEffect = run(coLiquidShape());
            if (effectkind == Volume) coEffect = run(coVolumeMove());
            if (effectkind == Temper) coEffect = run(coLiquidTemperature());
            if (effectkind >= Arr) backToNormal();
            break;
        case KIND::Air:
            if (effectkind == Volume) coEffect = run(coAirVolume());
            if (effectkind == Temper) coEffect = run(coAirTemperature());
            if (effectkind >= Arr) backToNormal();
            break;
    }
}

void Frax_MolecularEffect::onDisable() {
    // The routine stops before the reset, so it cannot start another round on parts that were just
    // put back.
    coEffect.stop();
    if (Func_Reset) Func_Reset();
}

void Frax_MolecularEffect::backToNormal() {
    // Looks for the view on the direct parent only; without one nothing changes.
    const Ref<Node> parent = node().parent();
    if (const Ref<Frax_Molecular> view = parent ? parent->get<Frax_Molecular>() : Ref<Frax_Molecular>()) {
        view->Func_ShowNomalOBJ();
    }
}

Ref<LiquidVolumeAnimator> Frax_MolecularEffect::liquid(int part) const {
    return effectOBJArr[part]->get<LiquidVolumeAnimator>();
}

void Frax_MolecularEffect::setLevels(const List<std::pair<int, float>>& levels) const {
    for (const auto& [part, level] : levels) {
        // Parts without an animator are skipped.
        if (const Ref<LiquidVolumeAnimator> fill = liquid(part)) fill->level = level;
    }
}

// Needs at least four parts: 0 and 1 are put back to their recorded place every time seconds, 2
// and 3 are coloured white. Nothing in this routine moves 0 and 1 away from there.
Routine Frax_MolecularEffect::coSolidShape() {
    firstPosArr = List<Vec3>::filled(effectOBJArr.size());
    for (int part : {0, 1}) firstPosArr[part] = effectOBJArr[part]->localPosition();
    const auto restore = [this] {
        for (int part : {0, 1}) {
            effectOBJArr[part]->setLocalPosition(firstPosArr[part]);
            effectOBJArr[part]->setLocalRotation(Quat::identity);
        }
    };
    Func_Reset = {this, restore};
    while (true) {
        for (int part : {2, 3}) {
            if (const Ref<MeshRenderer> renderer = effectOBJArr[part]->get<MeshRenderer>()) {
                renderer->material()->setColor(Color::white);
            }
        }
        co_await realSeconds(time);
        restore();
    }
}

// Undo step for the volume effects of solid, liquid and air, so the solid wording in the log
// appears for the other two as well. The tween is killed first, since it would otherwise go on
// moving the part after it was put back.
void Frax_MolecularEffect::restoreVolumeMove() {
    logInfo("고체 부피 초기화");
    tween::kill(effectOBJArr[0]);
    effectOBJArr[0]->setLocalPosition(firstPosArr[0]);
}

Routine Frax_MolecularEffect::coVolumeMove() {
    logInfo("고체 부피 효과");
    firstPosArr = {effectOBJArr[0]->localPosition()};
    Func_Reset = {this, [this] { restoreVolumeMove(); }};
    while (true) {
        // Part 1 only marks the target. The move takes 1 second whatever time is: with time 3 the
        // part travels for 1 second, rests for 2 and jumps back. A time below 1 cuts the move
        // short.
        tween::moveLocal(effectOBJArr[0], effectOBJArr[1]->localPosition(), 1).ease(Ease::Linear);
        co_await realSeconds(time);
        effectOBJArr[0]->setLocalPosition(firstPosArr[0]);
        co_await nextFrame();
    }
}

void Frax_MolecularEffect::solidTemperature() {
    logInfo("고체 성질 효과");
    for (const Ref<Node>& part : effectOBJArr) {
        // Each direction takes time seconds, so a part starting at height 1 is back there after
        // twice that.
        tween::moveLocalY(part, 0.6f, time).loops(Tween::forever, Loop::Yoyo);
    }
    Func_Reset = {this, [this] {
                      logInfo("고체 성질 초기화");
                      for (const Ref<Node>& part : effectOBJArr) {
                          tween::kill(part);
                          // A fixed place, not a recorded one: parts used with this effect must
                          // belong at (0, 1, 0) under their parent.
                          part->setLocalPosition(Vec3(0, 1, 0));
                      }
                  }};
}

Routine Frax_MolecularEffect::coLiquidShape() {
    firstPosArr = List<Vec3>::filled(effectOBJArr.size() - 2);
    // Serves both as the start of each round and as the undo step, so an interrupted effect ends
    // in the pose it begins with.
    const auto upright = [this] {
        effectOBJArr[0]->setLocalRotation(Quat::identity);
        effectOBJArr[3]->setLocalRotation(Quat::identity);
        setLevels({{1, 0.32f}, {2, 0}, {4, 0.32f}, {5, 0}});
    };
    Func_Reset = {this, upright};
    while (true) {
        upright();
        co_await realSeconds(0.5f);
        // Parts 0 and 3 tilt in opposite directions. With time 3 the tilt takes 1 second and is
        // held for 2; the half second upright makes a round 3.5 seconds.
        tween::rotateLocal(effectOBJArr[0], Vec3(0, 0, 108), time / 3);
        tween::rotateLocal(effectOBJArr[3], Vec3(0, 0, -108), time / 3);
        co_await realSeconds(time);
    }
}

// Follows the pattern of coLiquidShape with a single tilting part, so parts 0 to 2 are enough.
Routine Frax_MolecularEffect::coLiquidTemperature() {
    const auto upright = [this] {
        effectOBJArr[0]->setLocalRotation(Quat::identity);
        setLevels({{1, 0.32f}, {2, 0}});
    };
    Func_Reset = {this, upright};
    while (true) {
        upright();
        co_await realSeconds(0.5f);
        tween::rotateLocal(effectOBJArr[0], Vec3(0, 0, 90), time / 3);
        co_await realSeconds(time);
    }
}

Routine Frax_MolecularEffect::coAirVolume() {
    firstPosArr = {effectOBJArr[0]->localPosition()};
    Func_Reset = {this, [this] { restoreVolumeMove(); }};
    while (true) {
        // The move takes 1.5 seconds whatever time is, so a shorter time would cut it off. No
        // pause follows the jump back; the next round starts at once.
        tween::moveLocalY(effectOBJArr[0], 0.25f, 1.5f);
        co_await realSeconds(time);
        effectOBJArr[0]->setLocalPosition(firstPosArr[0]);
    }
}

Routine Frax_MolecularEffect::coAirTemperature() {
    firstPosArr.clear();
    // Part 0 only tilts, so recording starts at part 1 and the list is shifted by one: the place
    // of part 3 is at index 2, which restore reads as part - 1.
    for (int part = 1; part < effectOBJArr.size(); ++part) firstPosArr.add(effectOBJArr[part]->localPosition());
    const auto restore = [this] {
        effectOBJArr[0]->setLocalRotation(Quat::identity);
        for (int part = 1; part < effectOBJArr.size(); ++part)
            effectOBJArr[part]->setLocalPosition(firstPosArr[part - 1]);
    };
    Func_Reset = {this, restore};
    while (true) {
        restore();
        co_await realSeconds(0.5f);
        tween::rotateLocal(effectOBJArr[0], Vec3(0, 0, 90), time / 3);
        co_await realSeconds(time);
    }
}

// Magnifiers.

void Frax_MagnifierEffect::click() { program_kit::Frax_SoundManager::Instance()->EffectPlayOneShot("ButtonClick"); }

// Indexes refer to objArr. The pressed magnifier hides its own node, and the entry at then takes
// its place.
void Frax_MagnifierEffect::swap(const List<int>& shown, const List<int>& hidden, int then) {
    for (int each : hidden) objArr[each]->hide();
    for (int each : shown) objArr[each]->show();
    node().hide();
    objArr[then]->show();
}

void Frax_SolidEffect::onEnable() {
    if (kind != Kind::Rotate) return;
    isCheck = true;
    coRotate = run(coSpin());
}

Routine Frax_SolidEffect::coSpin() {
    while (isCheck) {
        co_await nextPhysicsStep();
        // A full turn takes 5.5 seconds, about 65 degrees a second, around the world's up axis.
        node().setRotation(Quat::angleAxis(-360 * Time::physicsStep() / 5.5f, Vec3::up) * node().rotation());
    }
    co_await nextFrame();
}

void Frax_SolidEffect::onDisable() {
    // An End magnifier that is disabled also undoes its magnification, so molecularEffect is
    // switched on again.
    if (effectKind == EffectKind::End) Func_ResetEffect();
    coRotate.stop();
}

void Frax_SolidEffect::Func_StartEffect() {
    click();
    molecularEffect->setEnabled(false);
    // Kinds other than Shape and Volume swap nothing; for them only the click sound and the switch
    // of molecularEffect take place.
    if (kind == Kind::Shape || kind == Kind::Volume) swap({1}, {0}, 2);
}

void Frax_SolidEffect::Func_ResetEffect() {
    click();
    molecularEffect->setEnabled(true);
    if (kind == Kind::Shape || kind == Kind::Volume) swap({0}, {1}, 2);
}

void Frax_LiquidEffect::onDisable() {
    if (effectKind == EffectKind::End) Func_ResetEffect();
}

void Frax_LiquidEffect::Func_StartEffect() {
    click();
    molecularEffect->setEnabled(false);
    if (kind == Kind::Temper) swap({1}, {0}, 2);
    // Shape magnifies into two objects, 1 and 2, which moves the replacing entry to 3; Temper has
    // one, with the replacement at 2.
    if (kind == Kind::Shape) swap({1, 2}, {0}, 3);
}

void Frax_LiquidEffect::Func_ResetEffect() {
    click();
    molecularEffect->setEnabled(true);
    if (kind == Kind::Temper) swap({0}, {1}, 2);
    if (kind == Kind::Shape) swap({0}, {1, 2}, 3);
}

Routine Frax_LiquidFirstLoad::coFirstLoad() {
    // The parent is shown first, because children of a hidden node stay inactive. Being active for
    // waitTime lets the effects run their enabling code once before they are hidden again.
    parent->show();
    for (const Ref<Node>& each : effect) each->show();
    co_await realSeconds(waitTime);
    for (const Ref<Node>& each : effect) each->hide();
    parent->hide();
}

}  // namespace vq::app::m212001054
