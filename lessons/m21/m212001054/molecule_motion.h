#pragma once

#include "engine/engine.h"

namespace vq::app::m212001054 {

/// A change of a molecule's look: colour and, for liquids, the material's two shader values.
struct Frax_ModifyMaterialStruct {
    float rate = 0;
    Color topColor = Color::white;
    float pos_Y = 0;
    float time = 1;  ///< seconds

    VQ_EXPOSE(Frax_ModifyMaterialStruct, rate, topColor, pos_Y, time)
};

/// A molecule that vibrates in place, flies and bounces off walls, or flows along the paths an emitter gives it.
class Frax_MolecularMove : public Component, public CollisionHandler {
public:
    enum class EFFECT_MOLECULAR_KIND { Fly, Flow, Vibrator };

    EFFECT_MOLECULAR_KIND kind = EFFECT_MOLECULAR_KIND::Vibrator;
    Shared<Material> mat;  ///< its own copy is made; without one, material changes are ignored
    Shared<Material> materialInstance;
    bool isAir = false;
    float speed = 0.01f;  ///< flying: speed for a unit direction; vibrating: the largest offset
    Vec3 moveVector;      ///< of a flying molecule, in its own axes
    Vec3 firstPos;
    bool isRotate = false;  ///< spins its first child
    Ref<MeshRenderer> myRenderer;
    RoutineHandle coSetMaterial;
    List<Vec3> path;
    bool isPathEnd = false;

    void Func_SetMaterial(Frax_ModifyMaterialStruct _ms);
    void Func_LoopPath(List<Vec3> _path, float _time);

private:
    void wake() override;
    void onEnable() override;
    void onDisable() override;
    void onCollisionEnter(const Collision& collision) override;
    Routine coFly();
    Routine coVibrate();
    Routine coLoopPath(float time);
    Routine coAirMaterial(Frax_ModifyMaterialStruct ms);
    Routine coLiquidMaterial(Frax_ModifyMaterialStruct ms);

    Tween spin_;

    VQ_EXPOSE(Frax_MolecularMove, kind, mat, isAir, speed, isRotate)
};

/// Feeds flowing molecules, one every 0.4 seconds, each along a path of its own near the given points.
class Frax_MolecularFlow : public Component {
public:
    List<Ref<Frax_MolecularMove>> molecularArr;
    List<Ref<Node>> pathArr;
    float time = 3;   ///< seconds along the path
    float range = 0;  ///< the largest random offset of a point
    List<Vec3> pathVectorArr;

private:
    void onEnable() override { run(coFlow()); }
    Routine coFlow();

    VQ_EXPOSE(Frax_MolecularFlow, molecularArr, pathArr, time, range)
};

/// Makes every molecule three levels below it vibrate with one amplitude.
class Frax_MolecularSolidEffect : public Component {
public:
    float speed = 0.01f;
    List<Ref<Frax_MolecularMove>> molecularList;

private:
    void wake() override;

    VQ_EXPOSE(Frax_MolecularSolidEffect, speed)
};

/// A zone that changes the look of the molecules passing through it.
class Frax_ModifyMaterial : public Component, public TriggerHandler {
public:
    Frax_ModifyMaterialStruct modifyValue;

private:
    void onTriggerEnter(Ref<Collider> other) override;

    VQ_EXPOSE(Frax_ModifyMaterial, modifyValue)
};

/// Draws its renderer earlier or later among the others.
class Frax_PriorityMaterial : public Component {
public:
    int value = 0;  ///< added to the render queue

private:
    void start() override;

    VQ_EXPOSE(Frax_PriorityMaterial, value)
};

}  // namespace vq::app::m212001054
