/*
 * Turns a resting gaze into selections and sets up the view in which that happens. The
 * `VRControl_Extension` functions give an object a tag and a collider; each frame the ring casts a
 * ray from the main camera, asks `selectionOf` what the object met would do, and runs that once
 * its image is full. Tag and component must agree, or the object cannot be selected. `VRControl`
 * picks the viewer or the handheld view, adds the gyroscope controllers and shows the pointer.
 */
#include "frameworks/video_lobby/vr_control.h"

#include "frameworks/video_lobby/motion.h"

namespace vq::app::video_lobby {
namespace {

void tagForGaze(Node& object, const char* tag) {
    object.setTag(tag);
    // Inactive children are included, so that one shown later does not catch the pointer either.
    // The object's own graphic is left as it was.
    for (const Ref<Graphic> graphic : object.getAllInChildren<Graphic>(Inactive::Include)) {
        if (&graphic->node() != &object) graphic->raycastTarget = false;
    }
}

void addColliderUnlessThere(Node& object, ColliderKind kind) {
    // Only a collider of the same kind counts: a mesh that already has a box still gets its mesh
    // collider.
    if (object.getAll<Collider>().any([&](Ref<Collider> collider) { return collider->kind == kind; })) return;
    object.add<Collider>()->kind = kind;
}

/// A box as large as the object's rectangle and one unit deep, unless it has a box.
void addRectBoxUnlessThere(Node& object) {
    if (object.getAll<Collider>().any([](Ref<Collider> collider) { return collider->kind == ColliderKind::Box; }))
        return;
    const Rect area = UiRect::of(object).rect();
    const Ref<Collider> box = object.add<Collider>();
    box->boxSize = Vec3(area.width, area.height, 1);
    // The rectangle need not lie around the node's origin: one from (0, 0) to (200, 60) gets a box
    // of 200 by 60 by 1 centred at (100, 30, 0). It is measured once, so a later change of size
    // does not reach the box.
    box->center = Vec3(area.center(), 0);
}

template <class Control>
Ref<Control> prepareControl(Node& object, const char* tag) {
    const Ref<Control> control = object.get<Control>();
    if (!control) return {};
    tagForGaze(object, tag);
    addRectBoxUnlessThere(object);
    return control;
}

Ref<VizoObjectRayReceiver> prepareObject(Ref<Node> object) {
    logInfo("*** [ GazeObject ] Object : " + object->name());
    tagForGaze(*object, VRControl::Tag_Gaze_Object);
    // The receiver marks an object as prepared, so this test must come before `getOrAdd` below. A
    // repeated call leaves the colliders alone.
    if (!object->get<VizoObjectRayReceiver>()) {
        // A world canvas is measured in its own pixels: a unit box on it would be too small to meet.
        if (object->get<MeshRenderer>()) {
            addColliderUnlessThere(*object, ColliderKind::Mesh);
        } else if (object->get<Canvas>()) {
            addRectBoxUnlessThere(*object);
        } else {
            addColliderUnlessThere(*object, ColliderKind::Box);
        }
    }
    return object->getOrAdd<VizoObjectRayReceiver>();
}

}  // namespace

void VRControl::wake() {
    if (!gazeControl && gazePointer) {
        if (const Ref<Node> ring = gazePointer->find("Img_Gaze/Img_Gaze_Process"))
            gazeControl = ring->get<VR_GazeControl>();
    }
}

void VRControl::start() {
    logInfo("*** [ VRControl ] Start");
    if (stereoAtStart != StereoAtStart::Leave) Stereo::setEnabled(stereoAtStart == StereoAtStart::On);
    if (hidesPointerAtStart) gazePointer->hide();
}

void VRControl::InitComponent() {
    // With `initOnce` a repeated call ends here, before `addGyros` would add another controller to
    // each rig.
    if (initOnce) {
        if (isInit) return logInfo("*** [ VRControl ] InitComponent return : True");
        logInfo("*** [ VRControl ] InitComponent : False");
    }
    isInit = true;
    addGyros();
    if (initialCamera >= 0) SwitchCamera(initialCamera);
}

void VRControl::addGyros() {
    if (!gyroOnEveryPlatform && !Device::isAndroid()) return;
    for (const Ref<Node> rig : CamRigs) {
        const Ref<GyroController> gyro = rig->add<GyroController>();
        // The settings are copied when the controller is added; changing them on `VRControl`
        // afterwards does not reach it.
        gyro->followsDragOnly = gyroFollowsDragOnly;
        gyro->dragYawOnly = gyroDragYawOnly;
        gyro->warmUp = gyroWarmUp;
    }
}

void VRControl::StartVR() {
    logInfo("*** [ VRControl ] StartVR");
    hide(eventSystem);
    gazePointer->show();
}

void VRControl::Set3dMode() {
    addGyros();
    gazePointer->show();
}

// Changes the display alone. In the handheld view the rigs get their gyroscope controllers from
// `InitComponent` or `Set3dMode`, which the caller runs as well.
void VRControl::SetModeHMD(bool isHMD) {
    isModeHMD = isHMD;
    Ar::setMode(isHMD ? ViewMode::ViewerVr : ViewMode::HandheldVr);
}

void VRControl::GazePointerVisible(bool isVisible) {
    logInfo("*** [ VRControl ] GazePointerVisible : " + String(isVisible ? "True" : "False"));
    gazePointer->setActive(isVisible);
}

Ref<Button> VRControl_Extension::GazeButton(Ref<Node> object) {
    logInfo("*** [ GazeButton ] button : " + object->tag());
    return prepareControl<Button>(*object, VRControl::Tag_Gaze_Button);
}

Ref<Toggle> VRControl_Extension::GazeToggle(Ref<Node> object) {
    logInfo("*** [ GazeButton ] Toggle : " + object->name());
    return prepareControl<Toggle>(*object, VRControl::Tag_Gaze_Toggle);
}

void VRControl_Extension::GazeObject(Ref<Node> object, Callback<String> callback) {
    const Ref<VizoObjectRayReceiver> receiver = prepareObject(object);
    if (callback) receiver->onClick += [object, callback] { callback(object->name()); };
}

void VRControl_Extension::GazeObject(Ref<Node> object, Callback<Ref<Node>> callback) {
    const Ref<VizoObjectRayReceiver> receiver = prepareObject(object);
    if (callback) receiver->onClick += [object, callback] { callback(object); };
}

void VR_GazeControl::VIZOOn() {
    gazeOn();
    logInfo("VIZO_On");
}

void VR_GazeControl::VIZOOff() {
    gazeOff();
    logInfo("VIZO_Off");
}

void VR_GazeControl::gazeOff() {
    vizoStatus = false;
    vizoTimer = 0;
    Currentgaze = nullptr;
    // The image is fetched in `start`, so a `VIZOOff` that comes earlier finds none.
    if (imgCircle) imgCircle->setFillAmount(0);
}

void VR_GazeControl::update() {
    // Time counts from the frame after the gaze is first accepted. With frames of 0.5 s and a
    // dwell of 2 s the fill goes 0.25, 0.5, 0.75, 1, and the selection follows in the frame that
    // reaches 1.
    if (vizoStatus) {
        vizoTimer += Time::delta();
        imgCircle->setFillAmount(vizoTimer / Gaze_Total_Time);
    }
    const Node& eye = Camera::main()->node();
    const RayHit hit = Physics::raycast({eye.position(), eye.forward()}, Max_Ray_Distance);
    // A ring that is already on keeps filling above while this holds. Once the ray meets nothing,
    // the code goes on below.
    if (hit && Currentgaze) return;

    // What cannot be selected is passed on as nothing. A wall therefore blocks what stands behind
    // it, because the ray reports the wall.
    const Ref<Node> rested = onset.rest(hit && selectionOf(hit.node) ? hit.node : Ref<Node>());
    const Callback<> select = rested ? selectionOf(rested) : nullptr;
    if (!select) return gazeOff();
    gazeOn();
    if (imgCircle->fillAmount() < 1) return;
    GazeOnset::chose(*rested);
    onset.reset();  // a second choice of it waits until the gaze moves onto it again
    select();
    // Runs after the selection, so a `Currentgaze` set by the click's handler is cleared again
    // here.
    gazeOff();
}

void VR_GazeControl::lateUpdate() {
    const Ref<Canvas> canvas = Canvas::of(node());
    if (!canvas || canvas->mode() != CanvasMode::World) return;
    Node& pointer = canvas->node();
    const Ref<Node> eye = pointer.parent();
    if (!eye || !eye->get<Camera>()) return;
    // Place and scale are always computed from these first values, never from the last frame's, so
    // they cannot drift.
    if (!pointerAtRest) pointerAtRest = Hanging{pointer.localPosition(), pointer.localScale()};
    const float resting = pointerAtRest->place.z;
    // The resting depth is a divisor below, and a canvas at or behind its camera has no line of
    // sight to slide along.
    if (resting <= 0) return;
    // The ray starts at the camera that carries the canvas, which need not be the main camera used
    // in `update`.
    const RayHit hit = Physics::raycast({eye->position(), eye->forward()}, Max_Ray_Distance);
    // A little before what it meets, so that it never sinks into it.
    const float depth = hit ? std::max(hit.distance - 0.02f, 0.05f) : resting;
    // Distance and size grow by the same factor, which keeps the dot's size in the eye. Resting at
    // 2 with a hit at 4, the depth is 3.98 and both are multiplied by 1.99. A hit at 0.04 gives
    // the minimum of 0.05.
    pointer.setLocalPosition(pointerAtRest->place * (depth / resting));
    pointer.setLocalScale(pointerAtRest->scale * (depth / resting));
}

// Asked more than once in a frame, so it may only log and look; whatever changes the object
// belongs in the returned callback.
Callback<> VR_GazeControl::selectionOf(Ref<Node> object) const {
    const String& tag = object->tag();
    if (tag == VRControl::Tag_Gaze_Block) logInfo("*** [ VRCircle ] Update : Gaze_Block");

    if (const auto button = object->get<Button>();
        tag == VRControl::Tag_Gaze_Button && button && button->interactable) {
        return [=] {
            logInfo("*** [ VRCircle ] Update Button: " + object->name());
            button->onClick();
        };
    }
    if (const auto toggle = object->get<Toggle>(); tag == VRControl::Tag_Gaze_Toggle && toggle && flipsToggles) {
        return [=] {
            // The new value is read back after the flip, so a toggle that was on reports false.
            toggle->setIsOn(!toggle->isOn());
            logInfo("*** [ VRCircle ] Update Toggle : " + object->name());
            toggle->onValueChanged(toggle->isOn());
        };
    }
    // Reached by a toggle only when `flipsToggles` is off. One that is on already yields nothing,
    // so the ring does not fill on it.
    if (const auto toggle = object->get<Toggle>(); tag == VRControl::Tag_Gaze_Toggle && toggle && !toggle->isOn()) {
        return [=] {
            toggle->setIsOn(true);
            logInfo("*** [ VRCircle ] Update Toggle : " + object->name());
            toggle->onValueChanged(true);
        };
    }
    const auto receiver = object->get<VizoObjectRayReceiver>();
    // Whatever matched no case above ends here, `Gaze_Block` included, and counts as not
    // selectable.
    if (tag != VRControl::Tag_Gaze_Object || !receiver || !receiver->interactable) return {};
    return [=] {
        logInfo("*** [ VRCircle ] Object : " + object->name());
        receiver->onClick();
    };
}

void SettingForVR::StartHMD(Callback<> callback) {
    callBack = callback;
    run(SwitchToHMD());
}

Routine SettingForVR::SwitchToHMD() {
    if (!Stereo::isLoaded("Velloc")) {
        Stereo::loadDevice("Velloc");
        // The device is given a frame to load before stereo is switched on, so in this case the
        // callback comes a frame later.
        co_await nextFrame();
        Stereo::setEnabled(true);
    }
    callBack();
}

}  // namespace vq::app::video_lobby
