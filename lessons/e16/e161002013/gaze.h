#pragma once

#include "common/vr/aim_controller.h"
#include "lessons/e16/e161002013/spine.h"

namespace vq::app::e161002013 {

/// The lesson's gaze aim. A button acts by its name after a full dwell, or by its click when it has one; a picture
/// whose name holds "Image" comes to the front while it is looked at.
class AimController : public vq::app::AimController {
public:
    static inline Ref<AimController> instance;

    Ref<Node> objView;  ///< the visible aim
    Ref<Image> imgFull;
    Ref<Node> selectObject;

    void SetAimActive(bool) { objView->show(); }
    void Empty() { emptyAim(); }
    static ButtonType kindOf(StringView name);

private:
    void wake() override;
    bool fills(Ref<Node> target) override;
    void leftUnfilled(Ref<Node> target) override;
    void selected(Ref<Node> target, bool clicked) override;
    void act(ButtonType kind);

    VQ_EXPOSE(AimController, objView, imgFull, SetAimActive, Empty)
};

/// Fills its image while the gaze rests on it: full after 90 frames.
class ViewTrigger : public Component {
public:
    bool Focused = false;
    Ref<Node> cameraTransform;
    int focusedCnt = 0;
    Ref<Image> imgFill;  ///< optional
    int selectIndex = -1;

private:
    void start() override;
    void update() override;

    VQ_EXPOSE(ViewTrigger, Focused, cameraTransform, focusedCnt, imgFill)
};

/// Slides a probe over its panel to where the gaze meets it, and shows the probe while something touches the panel.
class ImageMover : public Component, public TriggerHandler {
public:
    Ref<Node> cameraForRay;
    Ref<Node> colliderCheck;  ///< named "ColliderCheck"

private:
    void start() override;
    void update() override;
    void onTriggerEnter(Ref<Collider>) override { colliderCheck->show(); }
    void onTriggerExit(Ref<Collider>) override { colliderCheck->hide(); }

    Ref<Node> imgBoxCollider;
    RayHit hit;

    VQ_EXPOSE(ImageMover, cameraForRay, colliderCheck)
};

/// Pushes its tile's picture forward while the probe of an `ImageMover` touches the tile.
class BoxColliderDuplication : public Component, public TriggerHandler {
private:
    void start() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

    Ref<Node> moveImgRt;
    Vec3 imgPosOG;

    VQ_EXPOSE(BoxColliderDuplication)
};

}  // namespace vq::app::e161002013
