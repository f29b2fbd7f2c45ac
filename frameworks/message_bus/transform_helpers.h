#pragma once

#include "engine/engine.h"

namespace vq::app::message_bus {

/// Remembers where an object was when it woke, so that a lesson can put it back.
class Frax_TransformHelper : public Component {
public:
    Ref<Node> target;  // its own node when it is not set

    void Func_TransformSave() {
        parent = target->parent();
        savedPositionVariable = target->position();
        savedRotationVariable = target->euler();
        savedScaleVariable = target->localScale();
    }

    void Func_TransformLoad() {
        if (parent) target->setParent(parent);
        target->setPosition(savedPositionVariable);
        target->setEuler(savedRotationVariable);
        target->setLocalScale(savedScaleVariable);
    }

private:
    void wake() override {
        if (!target) target = node();
        Func_TransformSave();
    }

    Ref<Node> parent;
    Vec3 savedPositionVariable, savedRotationVariable, savedScaleVariable;

    VQ_EXPOSE(Frax_TransformHelper, target, Func_TransformSave, Func_TransformLoad)
};

/// Holds the player and the settings of its turning; it turns nothing itself.
class Frax_UserCameraRotate : public Component {
public:
    Ref<Node> player;  // the object tagged "Player" when it is not set
    float rotateSpeed = 5;
    bool isWorldRotate = false;

private:
    void wake() override {
        if (!player) player = findTagged("Player");
    }

    VQ_EXPOSE(Frax_UserCameraRotate, player, rotateSpeed, isWorldRotate)
};

}  // namespace vq::app::message_bus
