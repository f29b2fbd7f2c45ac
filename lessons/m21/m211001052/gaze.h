#pragma once

#include "frameworks/program_kit/rig.h"
#include "frameworks/program_kit/singletons.h"
#include "lessons/m21/m211001052/frame.h"

namespace vq::app::m211001052 {

/// The gauge that fills while the view rests on something selectable. Kept across the lesson's scenes.
class Frax_VRCircle : public program_kit::Frax_Singleton<Frax_VRCircle> {
public:
    Ref<Image> circleImage;
    float totalTime = 1;  ///< seconds of dwell
    bool isVizoStatus = false;
    float vizoTimer = 0;
    Ref<Canvas> canvas_Gage;

    void Func_VizoOn() { isVizoStatus = true; }
    void Func_VizoOff();
    void Set_Dist(float _dist);

private:
    void wake() override;
    void update() override;

    VQ_EXPOSE(Frax_VRCircle, circleImage, totalTime, canvas_Gage, Func_VizoOn, Func_VizoOff)
};

/// The ray from the middle of the main camera, once a frame: it runs the gauge and selects what it rests on. Kept
/// across the lesson's scenes.
class Frax_RaycastHit : public Component {
public:
    RayHit hit;
    Ray ray = Ray(Vec3::zero, Vec3::forward);

private:
    void wake() override { node().keepAcrossScenes(); }
    void update() override;

    VQ_EXPOSE(Frax_RaycastHit)
};

/// What a selected object does, by its tag.
class Frax_Interaction : public Component {
public:
    String ObjectName;

    void Func_ObjectSelect(Ref<Node> obj);

    VQ_EXPOSE(Frax_Interaction, ObjectName)
};

/// An area of the play map that switches the tool as soon as the view falls on it.
class Frax_State : public Component {
public:
    String StateType;  ///< "FishCollider" or "BugCollider"

    void Func_StateChange(Ref<Node> obj);

    VQ_EXPOSE(Frax_State, StateType)
};

/// Turns its target by the head tracking; in tablet mode it sets the viewer device up without the split view.
class Frax_XRRotate : public program_kit::XRRotate {
    void wake() override;
    VQ_EXPOSE(Frax_XRRotate)
};

}  // namespace vq::app::m211001052
