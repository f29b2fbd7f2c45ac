/*
 * Takes the learner from the title through the index to the step scenes, and turns gaze, touch and
 * keys into actions there. The choice made in the index sets the scene manager's PlayMode,
 * switches stereo and only then loads the matching first step. Inside a step, Frax_RaycastHit
 * drives the dwell gauge and, once it is full, raises a button or calls Step2, while Frax_DragDrop
 * and TouchZoom serve the finger. The components find one another through Instance(), and what has
 * to wait for a fade or a stereo switch sits in its callback.
 */
#include "lessons/m22/m222001060/organs.h"

#include "frameworks/program_kit/program_manager.h"
#include "frameworks/program_kit/rig.h"
#include "lessons/m22/m222001060/steps.h"

namespace vq::app::m222001060 {

// The spine.

void Frax_SceneManager::Func_Fade(Ref<Image> fadeImage, KIND_FADE kind, Callback<> action) {
    run(Co_Fade(fadeImage, kind, action));
}

Routine Frax_SceneManager::Co_Fade(Ref<Image> fadeImage, KIND_FADE kind, Callback<> action) {
    const Color black(0, 0, 0, 1), clear(0, 0, 0, 0);
    const Color from = kind == KIND_FADE::Fade_In ? black : clear;
    const Color to = kind == KIND_FADE::Fade_In ? clear : black;
    // With frames of 0.125 s, t takes 0, 0.25, 0.5 and 0.75, so a Fade_In leaves the image black
    // at alpha 0.25. A null image does not shorten the wait: the loop still runs its time before
    // the action.
    for (float t = 0; t < 1; t += 2 * Time::delta()) {
        if (fadeImage) fadeImage->color = lerp(from, to, t);
        co_await endOfFrame();
    }
    if (action) action();
}

// Differs from effect(), which plays a clip and leaves the sound manager's routines running.
void StepManager::Func_EffectClickSoundPlay(int index) {
    if (const Ref<Frax_SoundManager> sound = Frax_SoundManager::Instance()) {
        sound->stopAllRoutines();
        sound->Func_EffectPlay(index);
    }
}

void StepManager::Func_NarrationSoundPlay(int index) {
    if (const Ref<Frax_SoundManager> sound = Frax_SoundManager::Instance()) {
        sound->stopAllRoutines();
        sound->Func_NarrationPlay(index);
    }
}

void Title::wake() {
    const Ref<Frax_SceneManager> scenes = manager();
    // The fade runs as a routine of the scene manager, which is kept across scenes, and not of the
    // title.
    scenes->run(scenes->Co_Fade(fadeImage, Frax_SceneManager::KIND_FADE::Fade_In, {}));
}

void Title::Button_Start() {
    effectIndex = 0;
    effect(effectIndex);
    tween::fade(fadeImage, 1, 0.5f).onComplete(Callback<>(Owner(this), [this] {
        if (loadingImage) loadingImage->show();
        manager()->Load_Scene(indexScene);
    }));
}

Routine setStereo(bool isOn, Callback<> callback) {
    Stereo::loadDevice(isOn ? "cardboard" : "None");
    // The device gets one frame between being asked for and being enabled. The callback comes
    // last, so a scene loaded from it begins after the switch.
    co_await nextFrame();
    Stereo::setEnabled(isOn);
    if (callback) callback();
}

void Frax_IndexSample::start() {
    // Set_Fade shows the node again at every call, so hiding it once it is clear does not hinder
    // the later fade to 1.
    Set_Fade(0, Callback<>(Owner(this), [this] { _fadeIMG->node().hide(); }));
    if (modeButtons.size() >= 2) {
        modeButtons[0]->onClick += Callback<>(Owner(this), [this] { Set_Mode(PlayMode::Cardboard); });
        modeButtons[1]->onClick += Callback<>(Owner(this), [this] { Set_Mode(PlayMode::Tablet); });
    }
}

void Frax_IndexSample::Set_Fade(float endValue, Callback<> callback) {
    _fadeIMG->node().show();
    Tween fade = tween::fade(_fadeIMG, endValue, 0.5f);
    if (callback) fade.onComplete(callback);
}

void Frax_IndexSample::Set_ModePopup(bool isOn) { ModePopup->setActive(isOn); }

void Frax_IndexSample::Set_Mode(PlayMode style) {
    effect(0);
    // Stored before the fade starts, because Func_ModeSelect reads it only when the fade has
    // ended, 0.5 s later.
    mode = style;
    const bool tablet = style == PlayMode::Tablet;
    manager()->PlayMode = tablet ? Frax_SceneManager::MODE::Tablet : Frax_SceneManager::MODE::VR;
    // The step scenes' head rotation follows the device only on the tablet.
    *program_kit::XRRotate::gyroPlayStyle = tablet;
    Set_Fade(1, Callback<>(Owner(this), [this] { Func_ModeSelect(); }));
}

void Frax_IndexSample::Func_ModeSelect() {
    const bool tablet = mode == PlayMode::Tablet;
    const String scene = tablet ? tabletStep1 : viewerStep1;
    // For the tablet this switches stereo off, then loads tabletStep1. The callback holds the
    // scene name by value and is owned by the scene manager, so it uses nothing of this component.
    run(CO_SetXR(!tablet, Callback<>(Owner(&*manager()), [scene] { manager()->Load_Scene(scene); })));
}

void Frax_Mode::start() {
    run(CO_SetXR(true, Callback<>(Owner(&*manager()), [] { manager()->Load_Scene(""); })));
}

void Frax_Mode::Button_VR() {
    mode = Frax_SceneManager::MODE::VR;
    fadeToSelect();
}

void Frax_Mode::Button_Tablet() {
    mode = Frax_SceneManager::MODE::Tablet;
    fadeToSelect();
}

// Expects the button to have stored its mode already, since Func_ModeSelect reads it when the fade
// out is over.
void Frax_Mode::fadeToSelect() {
    const Ref<Frax_SceneManager> scenes = manager();
    scenes->run(scenes->Co_Fade(fadeImage, Frax_SceneManager::KIND_FADE::Fade_Out,
                                Callback<>(Owner(this), [this] { Func_ModeSelect(); })));
}

void Frax_Mode::Func_ModeSelect() {
    run(CO_SetXR(mode == Frax_SceneManager::MODE::VR,
                 Callback<>(Owner(&*manager()), [] { manager()->Load_Scene(""); })));
}

void Frax_MemoryClear::start() {
    // What nothing uses any more was already given up when the last scene went.
    manager()->Load_Scene("");
}

// The rig.

void Frax_Player::Func_PlayerZoomMove(float valueY, float valueZ, float delay) {
    // The x of the target is 0 in the parent's space, so a zoom also centres the rig sideways.
    // Func_MovePos, in contrast, takes world coordinates.
    tween::moveLocal(node(), Vec3(0, valueY, valueZ), delay);
}

void Frax_Player::Func_MovePos(float pos_x, float pos_y, float pos_z) {
    tween::move(node(), Vec3(pos_x, pos_y, pos_z), speed);
}

// Empties the image as well as the timer, since fill() reads the image: a gauge left at 1 would
// choose the next target without a dwell.
void Frax_VRCircle::Func_VIZOOff() {
    vrTimer = 0;
    isVrStatus = false;
    if (circleImage) circleImage->setFillAmount(0);
}

void Frax_VRCircle::Set_Dist(float dist) {
    if (canvas_Gage) canvas_Gage->planeDistance = dist;
}

void Frax_VRCircle::update() {
    if (!isVrStatus) return;
    vrTimer += Time::delta();
    // With the default totalTime, 0.75 s gives a fill of 0.5. Past totalTime it stays at 1 until
    // Func_VIZOOff.
    if (circleImage) circleImage->setFillAmount(clamp01(vrTimer / totalTime));
}

void Frax_Interaction::start() {
    DefaultPos = node().localPosition();
    DefaultRot = node().localEuler();
    DefaultScale = node().localScale();
}

void Frax_RaycastHit::update() {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    ray = Ray{camera->node().position(), camera->node().forward()};
    hit = Physics::raycast(ray);
    const Ref<Frax_VRCircle> circle = Frax_VRCircle::Instance();
    if (!circle) return;
    // A target that comes under the gaze while the head stands still waits until the view moves onto it.
    const Ref<Node> resting = onset_.rest(hit && hit.node->get<Frax_Interaction>() ? hit.node : Ref<Node>());
    if (!hit) {
        circle->Func_VIZOOff();
        return;
    }
    // Sets the gauge's canvas as far away as the point looked at, so that both are seen at one
    // depth.
    circle->Set_Dist((hit.point - camera->node().position()).length());
    if (hit.node->get<Frax_Interaction>() && resting) circle->Func_VIZOOn();
    if (!resting) return;
    const Ref<Node> target = hit.node;
    const Ref<Step2> step = Step2::Instance();
    // The three tests from here on each read the fill anew, so once a button has emptied the gauge
    // nothing else is chosen in this frame.
    if (circle->fill() >= 1 && target->tag() == "InteractionButton") {
        if (const Ref<Button> button = target->get<Button>()) {
            GazeOnset::chose(*target);
            onset_.reset();
            button->onClick.raise();
            circle->Func_VIZOOff();
        }
    }
    // The gauge is not emptied here. Func_OrganCatch_VR sets the organ's tag to "Untagged", which
    // keeps this branch from taking it again in the next frame.
    if (circle->fill() >= 1 && target->tag() == "InteractionOrgans" && step) {
        GazeOnset::chose(*target);
        step->Func_OrganCatch_VR(target);
    }
    if (circle->fill() >= 1 && target->tag() == "InteractionCell" && step) {
        GazeOnset::chose(*target);
        onset_.reset();
        step->Func_MuscleCellClick();
        circle->Func_VIZOOff();
    }
}

void Frax_DragDrop::update() {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    const bool touching = Input::touchCount() > 0;
    const Vec2 pointer = touching ? Input::touch(0).position : Input::mousePosition();
    const bool pressed = touching ? Input::touch(0).phase == TouchPhase::Began : Input::mouseDown(0);
    const bool released = touching ? Input::touch(0).isLifted() : Input::mouseUp(0);
    if (pressed) {
        const RayHit under = Physics::raycast(camera->screenRay(pointer));
        target = under ? under.node : Ref<Node>();
        if (target) {
            IsTouchState = true;
            ScreenSpace = camera->worldToScreen(target->position());
            // Keeps the grip point: an organ at x 3 gripped at x 2.5 has an offset of 0.5, so a
            // pointer at x 4 puts it at 4.5.
            Offset = target->position() - camera->screenToWorld(Vec3(pointer.x, pointer.y, ScreenSpace.z));
        }
    }
    if (released) IsTouchState = false;
    // The tag is read every frame, so an organ that Func_OrganCatch_Tablet has untagged stops
    // following even while the finger is still down.
    if (IsTouchState && target && target->tag() == "InteractionOrgans")
        target->setPosition(camera->screenToWorld(Vec3(pointer.x, pointer.y, ScreenSpace.z)) + Offset);
}

void TouchZoom::update() {
    const Ref<Camera> camera = Camera::main();
    if (!camera || Stereo::isActive()) return;
    const Ref<StepManager> steps = StepManager::Instance();
    const bool inStep1 = steps && steps->E_STEP == StepManager::STEP::Step1;
    const Ref<Step1> step1 = Step1::Instance();
    auto followBackdrop = [&] {
        if (inStep1 && step1 && step1->perspectiveObj) {
            const float f = camera->fieldOfView;
            // The scale is inverse to the view: 40 degrees give 500 and 20 degrees give 1000.
            step1->perspectiveObj->setLocalScale(Vec3(20000 / f, 20000 / f, 1));
        }
    };
    if (Input::touchCount() == 2) {
        const Touch a = Input::touch(0), b = Input::touch(1);
        if (a.phase == TouchPhase::Moved || b.phase == TouchPhase::Moved) {
            const float d = (a.position - b.position).length();
            // Fingers that move 100 units further apart lower the wanted view by 1 degree, which
            // brings the picture closer.
            m_fFieldOfView = std::clamp(m_fFieldOfView + (d - m_fOldToucDis) * -0.01f, 15.0f, 60.0f);
            // The camera covers only part of the way to the wanted view: 4 percent of the gap in a
            // frame of 0.02 s.
            camera->fieldOfView = lerp(camera->fieldOfView, m_fFieldOfView, 2 * Time::delta());
            followBackdrop();
            m_fOldToucDis = d;
        }
    }
    // The keys keep the view within the pinch's range in step 1 too.
    float& fov = camera->fieldOfView;
    if (Input::keyHeld(Key::Up)) {
        if (inStep1) {
            fov = std::max(15.0f, fov - 0.5f);
            followBackdrop();
        } else if (fov > 38 && fov <= 60) {
            // Outside step 1 the keys work between 38 and 60 degrees: from 60, holding the key for
            // 44 frames leads to 38.
            fov -= 0.5f;
        }
    }
    if (Input::keyHeld(Key::Down)) {
        if (inStep1) {
            fov = std::min(60.0f, fov + 0.5f);
            followBackdrop();
        } else if (fov >= 38 && fov < 60) {
            fov += 0.5f;
        }
    }
}

}  // namespace vq::app::m222001060
