#pragma once

#include "lessons/c00/c000300108/riverside.h"

/// Small pieces of the riverside's panels and effects.
namespace vq::app::c000300108 {

/// A panel that speaks its narration when it first opens.
class SpokenPanel : public Component {
protected:
    virtual int narration() const = 0;
    void start() override;
};

class frax_safeUIsound : public SpokenPanel {
    int narration() const override { return 25; }
    VQ_EXPOSE(frax_safeUIsound)
};
class Frax_deepUIsound : public SpokenPanel {
    int narration() const override { return 26; }
    VQ_EXPOSE(Frax_deepUIsound)
};
class frax_waterfallUIsound : public SpokenPanel {
    int narration() const override { return 27; }
    VQ_EXPOSE(frax_waterfallUIsound)
};
class frax_tubeUIsound : public SpokenPanel {
    int narration() const override { return 29; }
    VQ_EXPOSE(frax_tubeUIsound)
};

/// The swim's panel, which speaks each time it opens.
class frax_swimUIsound : public Component {
    void onEnable() override;
    VQ_EXPOSE(frax_swimUIsound)
};

/// Goes away a second after it is shown.
class Frax_appear_disappear : public Component {
    void onEnable() override { hideAfter = run(hide()); }
    void onDisable() override;
    Routine hide();

    RoutineHandle hideAfter;

    VQ_EXPOSE(Frax_appear_disappear)
};

/// Blood marks that appear one after another, then a board.
class Frax_BloodEffect : public Component {
public:
    List<Ref<Node>> blood;
    Ref<Node> board;

private:
    void start() override { run(spread()); }
    Routine spread();

    VQ_EXPOSE(Frax_BloodEffect, blood, board)
};

/// Shows `x` after a while, and with the throwables' name tag the walk back, then goes away.
class Frax_DestroySelf : public Component {
public:
    float DestroyTime = 0.5f;
    Ref<Node> x;
    int y = 0;
    Ref<Node> nameTag;

    void HelpPopUpOff();

private:
    void start() override { run(showLater()); }
    Routine showLater();

    VQ_EXPOSE(Frax_DestroySelf, DestroyTime, x, y, nameTag, HelpPopUpOff)
};

/// Destroys its object `DestroyTime` seconds after it is asked.
class Frax_DestroyObject : public Component {
public:
    float DestroyTime = 0;

    void ObjDestroy();

    VQ_EXPOSE(Frax_DestroyObject, DestroyTime, ObjDestroy)
};

/// Logs the pointer's presses and drags on its object.
class Frax_EventTrigger : public Component {
public:
    void OnPointerDown(Shared<PointerEvent> data);
    void OnDrag(Shared<PointerEvent> data);
    void OnEndDrag(Shared<PointerEvent> data);

private:
    void start() override;

    VQ_EXPOSE(Frax_EventTrigger)
};

class Frax_Throwable;

/// Faces the way the camera faces.
class Frax_LookAtCamera : public Component {
public:
    Ref<Camera> main_Camera;

private:
    void update() override;

    VQ_EXPOSE(Frax_LookAtCamera, main_Camera)
};

/// Looks up at a point high above the camera.
class Frax_PosLookAtCamera : public Component {
public:
    Ref<Camera> main_Camera;

private:
    void physicsStep() override;

    VQ_EXPOSE(Frax_PosLookAtCamera, main_Camera)
};

/// Turns to face the main camera.
class Frax_LookAtPoint : public Component {
    void physicsStep() override;

    VQ_EXPOSE(Frax_LookAtPoint)
};

/// Takes the main camera's rotation.
class BillBoard : public Component {
    void update() override;

    VQ_EXPOSE(BillBoard)
};

/// Turns its target with the pointer dragged over its object.
class Frax_TouchCamera : public Component, public DragHandler {
public:
    Ref<Node> targetObjTrans;
    Vec3 FirstPoint, SecondPoint;
    float xAngle = 0, yAngle = 0;

    void onDrag(PointerEvent& event) override;

    VQ_EXPOSE(Frax_TouchCamera, targetObjTrans)
};

/// Spins while the buoy is being thrown.
class BinggleTest : public Component {
public:
    Ref<Frax_Throwable> iT;

private:
    void update() override;

    VQ_EXPOSE(BinggleTest, iT)
};

/// Puts another material on its object.
class Frax_MaterialChange : public Component {
public:
    Shared<Material> wannaMaterial;

    void MaterialChange();

    VQ_EXPOSE(Frax_MaterialChange, wannaMaterial, MaterialChange)
};

}  // namespace vq::app::c000300108
