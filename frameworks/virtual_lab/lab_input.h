#pragma once

#include "frameworks/virtual_lab/lab_basics.h"

namespace vq::app::virtual_lab {

/// Turns the two pointer buttons (on a handheld: the first and the second finger) into finger notices. A press ends in
/// a click, or in an up once it has dragged or been held past the button's threshold.
class InputManageria : public UniqueComponent<InputManageria, labSingleton> {
public:
    VoidCustomDataNotier OnFingerDown, OnFingerDrag, OnFingerUp, OnSpecialUp, OnFingerClick;
    CustomEventData curEventData;

    bool hasPressed = false, hasDragged = false;
    float dragTimer = 0;
    Vec2 prePos;
    bool hasPressedL = false, hasDraggedL = false;
    float dragTimerL = 0;
    Vec2 prePosL;

private:
    struct Button {
        int id;
        float threshold;  ///< seconds held after which every frame drags
        bool& held;
        bool& dragging;
        float& timer;
        Vec2& previous;
    };

    void wake() override;
    void update() override;
    void ProcessMouseLeft();
    void ProcessMouseRight();
    void process(Button button);
    void raise(VoidCustomDataNotier& notier, int id, Vec2 pointer);

    VQ_EXPOSE(InputManageria, curEventData)
};

/// A desktop player: a right drag turns the camera rig, a left click that hits nothing is reported, and the arrow
/// keys walk through the character controller.
class InputHandler : public Component {
public:
    bool hasInited = false;
    Ref<Node> camRig;
    float rotSpd = 1;
    bool isMovable = true;
    float moveSpd = 0.2f;
    Ref<CharacterController> cc;
    Vec2 startPos;
    int layerMask = 0;  ///< the one layer that a click sees: a layer number, not a mask
    bool isRightDown = false;
    VoidNotier OnMissedRaycast;

private:
    void wake() override { cc = node().get<CharacterController>(); }
    void start() override;
    void onDisable() override;
    void update() override;
    void SubscribeAll();
    void SubscribeFingerDown(CustomEventData data);
    void SubscribeFingerDrag(CustomEventData data);
    void SubscribeFingerUp(CustomEventData data);
    void SubscribeFingerClick(CustomEventData data);
    void ProcessMove();
    void dropRoll();

    VQ_EXPOSE(InputHandler, camRig, rotSpd, isMovable, OnMissedRaycast)
};

}  // namespace vq::app::virtual_lab
