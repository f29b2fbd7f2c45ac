/*
 * Holds the controls through which the pupil acts on the program: buttons, trigger zones, a
 * draggable door and a gauge filled by gazing. They act through shared managers for settings,
 * sound, the explanation and the room, and test for a missing manager before using it. The door
 * needs two parts: Interact_Door makes Frax_SolidDrag ready when the pupil enters, and the drag
 * clears the pupil's isEvent when it reaches its end. The gauge in Click follows the centre of the
 * view and calls Click_OBJ on the object there once it is full.
 */
#include "lessons/c00/c000300114/controls.h"

#include "engine/xr/gaze_onset.h"

namespace vq::app::c000300114 {
namespace {

using Program = Frax_Manager_Program;

void loadScene(const String& name) {
    if (const Ref<Program> program = Program::Inn()) program->Load_Scene(name);
}

void stopAllSounds() {
    if (const Ref<Manager_Sound> sound = Manager_Sound::Inn()) sound->StopSound(Type_AudioClip::All, -1);
}

// Also answers false for an empty ref, so trigger methods may use other freely once this has
// passed.
bool isPlayer(const Ref<Collider>& other) { return other && other->node().tag() == "Player"; }

}  // namespace

// Cover.

void Interact_CoverButtons::start() {
    const Ref<Program> program = Program::Inn();
    if (!program) return;
    // The button's enum value is compared directly with the stored setting: 0 and 1 with
    // playStyle, 2 and 3 with quality. A stored quality of 3 therefore lights the button of type
    // 3, and renumbering any of these enums would light the wrong one.
    const int type = int(buttonType);
    const bool isStyle = type == 0 || type == 1;
    const bool isQuality = type == 2 || type == 3;
    if ((isStyle && int(program->playStyle) == type) || (isQuality && int(program->quality) == type)) toggleOn();
}

void Interact_CoverButtons::toggleOn() {
    if (const Ref<Toggle> toggle = node().get<Toggle>()) toggle->setIsOn(true);
}

void Interact_CoverButtons::Func_Enter() {
    const Ref<Program> program = Program::Inn();
    // The order matters: the setting is changed first, then shown, then saved, so Save_Setting
    // sees the new value. Without a program nothing happens, not even the toggle.
    const auto choose = [&](auto apply) {
        if (!program) return;
        apply(*program);
        toggleOn();
        program->Save_Setting();
    };
    switch (buttonType) {
        case ButtonType::Setting:
            if (settingWindow) settingWindow->show();
            break;
        case ButtonType::Setting_Close:
            if (settingWindow) settingWindow->hide();
            break;
        case ButtonType::Setting_Playstyle_Joystic:
            choose([](Program& p) { p.playStyle = Program::Playstyle::Joystic; });
            break;
        case ButtonType::Setting_Playstyle_Gyro:
            choose([](Program& p) { p.playStyle = Program::Playstyle::Gyro; });
            break;
        case ButtonType::Setting_Quality_High:
            choose([](Program& p) {
                p.quality = Program::Quality::High;
                // start only lights the toggle of the stored quality; the texture limit and the
                // frame rate are set here, on a press.
                Quality::textureLimit = 0;
                Application::setTargetFrameRate(60);
            });
            break;
        case ButtonType::Setting_Quality_Low:
            choose([](Program& p) {
                p.quality = Program::Quality::Low;
                Quality::textureLimit = 1;
                Application::setTargetFrameRate(30);
            });
            break;
        case ButtonType::Play_Gyro:
        case ButtonType::Play_Joystic:
            // Unlike the settings buttons, this changes the style without calling Save_Setting,
            // and the scene moves on even when there is no program.
            if (program) {
                program->playStyle =
                    buttonType == ButtonType::Play_Gyro ? Program::Playstyle::Gyro : Program::Playstyle::Joystic;
            }
            if (const Ref<Frax_SceneManager> manager = Frax_SceneManager::find()) manager->Next_Phase();
            break;
    }
}

void Interact_Start::Func_Enter() {
    // Stops the image from taking further pointer hits before the phase moves on, so a second
    // press does not skip a phase.
    if (const Ref<Image> own = node().get<Image>()) own->raycastTarget = false;
    if (const Ref<Frax_SceneManager> manager = Frax_SceneManager::find()) manager->Next_Phase();
}

// One class serves as both play and stop button. With a linkButton it stops the sound whose id
// that button holds; without one it starts a sound and keeps the id. An id of -1 means that
// nothing is playing, so stopping twice does no more than stopping once.
void TestSound::Func_Enter() {
    const Ref<Manager_Sound> sound = Manager_Sound::Inn();
    if (!sound) return;
    if (linkButton) {
        if (linkButton->sourceID != -1) sound->StopSound(Type_AudioClip::Effect, linkButton->sourceID);
        linkButton->sourceID = -1;
        return;
    }
    // A second press would leave the first sound looping with nothing to stop it.
    if (sourceID != -1) sound->StopSound(Type_AudioClip::Effect, sourceID);
    sourceID = sound->SetSound(0, Type_AudioClip::Effect, {}, {}, false, true).sourceNum;
}

// Explanation.

void Interact_IntroSkip::start() {
    const Ref<Program> program = Program::Inn();
    if (program && program->isCleared) node().hide();
}

void Interact_IntroSkip::Func_Enter() {
    const Ref<Frax_Manager_Explain> explain = Frax_Manager_Explain::Inn();
    // The fade is optional: without the manager or its image the next scene is loaded at once.
    if (!explain || !explain->image_fadeAll) return RunNextScene();
    const Ref<Image> fade = explain->image_fadeAll;
    fade->node().show();
    // Set to clear black before the tween, so the screen darkens from nothing whatever colour the
    // image had.
    fade->color = Color::black.withAlpha(0);
    tween::color(fade, Color::black, 3).onComplete({this, [this] { RunNextScene(); }});
}

void Interact_IntroSkip::RunNextScene() {
    stopAllSounds();
    loadScene("Earthqueke_Main");
}

void Interact_LoadsceneButton::Func_Exit() {
    if (isSceneChange) loadScene(targetSceneName);
}

void Interact_NextStep::Func_Exit() {
    // waitBump is filled while a wait is running, so repeated exits during that time lead to a
    // single Next_Phase.
    if (waitBump) return;
    waitBump = run(wait());
}

Routine Interact_NextStep::wait() {
    co_await seconds(waitTime);
    if (const Ref<Frax_Manager_Explain> explain = Frax_Manager_Explain::Inn()) explain->Next_Phase();
    // Cleared after Next_Phase, so an exit raised from within that call is still ignored. From
    // here on the button works again.
    waitBump = {};
}

void Interact_MatchQuizStart::Func_Enter() {
    if (const Ref<Frax_Manager_Explain> explain = Frax_Manager_Explain::Inn()) explain->Next_Phase();
}

void Interact_DescClose::start() { target = node().parent(); }

void Interact_DescClose::Func_Enter() {
    if (target) target->hide();
    if (const Ref<Frax_Manager_Explain> explain = Frax_Manager_Explain::Inn()) explain->IncorrectOff();
}

// Door drag.

void Frax_SolidDrag::start() {
    cam = Camera::main();
    // With no target given, the node that carries this component is the one that moves.
    if (!target) target = node();
}

// Projects the pointer onto the camera's near plane. Points there lie close together in world
// space, so a drag gives small differences that update scales by speed. Mirroring counts y from
// the other edge: on a screen 1080 high, 200 becomes 880.
Vec3 Frax_SolidDrag::pointerPoint(bool mirrored) const {
    Vec2 screen = Input::mousePosition();
    if (mirrored) screen.y = float(Screen::height()) - screen.y;
    return cam->screenToWorld(Vec3(screen.x, screen.y, cam->nearClip));
}

void Frax_SolidDrag::update() {
    if (!isReady || done_ || !cam) return;
    if (Input::mouseDown()) axisV = pointerPoint(true);
    if (Input::mouseHeld()) {
        const Vec3 p = pointerPoint(false);
        // Previous point minus current point. As it is subtracted again below, the target follows
        // the pointer: a move of 0.01 gives -0.01 here, and with a speed of 100 and a frame of
        // 0.02 seconds the target gains 0.02.
        const Vec3 d = axisV - p;
        Vec3 local = target->localPosition();
        const bool axes[3] = {targetAxis.x, targetAxis.y, targetAxis.z};
        for (int axis = 0; axis < 3 && !done_; ++axis) {
            // An axis that is not chosen, or that already lies outside min to max, is left as it
            // is.
            if (!axes[axis] || local[axis] < min || local[axis] > max) continue;
            local[axis] -= d[axis] * speed * Time::delta();
            // Only the lower end finishes the drag; the upper end just holds the target. With min
            // at -1, a step from -0.98 to -1.03 is set to -1 and completes. The position is
            // written here because the write after the loop is skipped once done_ is set.
            if (local[axis] < min) {
                local[axis] = min;
                target->setLocalPosition(local);
                complete();
            } else if (local[axis] > max) {
                local[axis] = max;
            }
        }
        if (!done_) target->setLocalPosition(local);
        // Keeps the point for the next frame, so each frame applies only the movement since the
        // last one.
        axisV = p;
    }
    if (Input::mouseUp()) axisV = Vec3();
}

// Runs once, as done_ ends both the axis loop and later updates. Clearing isEvent is the
// counterpart of Interact_Door setting it on entry.
void Frax_SolidDrag::complete() {
    done_ = true;
    if (const Ref<Collider> collider = node().get<Collider>()) collider->setEnabled(false);
    if (const Ref<Frax_Manager_Earthqueke> room = Frax_Manager_Earthqueke::Inn()) {
        if (room->player_Nav_Con) room->player_Nav_Con->isEvent = false;
    }
    setEnabled(false);
    if (const Ref<Interact_Door> door = node().get<Interact_Door>()) {
        if (door->outline) door->outline->OutlineOff();
    }
}

// Door.

void Interact_Door::onTriggerEnter(Ref<Collider> other) {
    // An open door and colliders other than the pupil's are ignored, so a finished door is not
    // opened again.
    if ((animator && animator->getBool("IsOpened")) || !isPlayer(other)) return;
    const Ref<Frax_Manager_Earthqueke> room = Frax_Manager_Earthqueke::Inn();
    const Ref<Program> program = Program::Inn();
    if (program && program->playStyle == Program::Playstyle::Calder) {
        // In the Calder style the door opens by itself on entry; switching off its collider keeps
        // the trigger from firing again.
        if (const Ref<Collider> own = node().get<Collider>()) own->setEnabled(false);
        if (animator) {
            animator->setTrigger("Open");
            // A trigger stays set until a transition uses it, so a leftover Close could shut the
            // door right after it opens.
            animator->resetTrigger("Close");
            animator->setBool("IsOpened", true);
        }
    } else {
        if (outline) outline->OutlineFlicker();
        const Ref<Frax_SolidDrag> door = drag;
        // The drag becomes ready in the callback given with the sound. Without a sound manager
        // nobody would call it, so the drag is made ready directly.
        if (const Ref<Manager_Sound> sound = Manager_Sound::Inn()) {
            sound->SetSound(9, Type_AudioClip::Narration, {}, {this, [door] {
                                                                   if (door) door->Set_Ready(true);
                                                               }});
        } else if (door) {
            door->Set_Ready(true);
        }
        if (room && room->player_Nav_Con) room->player_Nav_Con->isEvent = true;
    }
    if (other->node().get<AudioSource>() && room && room->player_Nav_Con) {
        const Ref<Manager_Sound> sound = Manager_Sound::Inn();
        const Ref<AudioSource> voice = room->player_Nav_Con->node().get<AudioSource>();
        // Index 6 is used below, so the list must hold at least seven clips.
        if (sound && voice && sound->soundGroup_Effects.size() > 6) {
            voice->setClip(sound->soundGroup_Effects[6]);
            voice->play();
        }
        soundChanged = true;
    }
}

void Interact_Door::onTriggerExit(Ref<Collider> other) {
    if (!other) return;
    // The drag also stops being ready when the pupil leaves, so the door moves only while someone
    // stands at it.
    if (drag) drag->Set_Ready(false);
    if (outline) outline->OutlineOff();
}

// Gaze gauge.

void Click::Reset_Gage() {
    // Clears target, fill and click mark together. If isClicked stayed set, the next object could
    // fill the gauge without being clicked.
    nowID = 0;
    if (gauge) gauge->setFillAmount(0);
    isClicked = false;
}

void Click::update() {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    // The point 0.5, 0.5 is the middle of the viewport, so turning the head is what aims.
    ray = camera->viewportRay(Vec2(0.5f, 0.5f));
    const RayHit hit = Physics::raycast(ray);
    const Ref<InteractOBJ> target = hit ? hit.node->get<InteractOBJ>() : Ref<InteractOBJ>();
    // What came under a gaze that stays still waits until the pupil looks onto it.
    if (!target || !onset_.rest(target->node())) return Reset_Gage();
    if (!target->isInteraction) return;
    // A new object starts from an empty gauge, so time spent on one is never counted for another.
    if (target->ID_Show() != nowID) {
        Reset_Gage();
        nowID = target->ID_Show();
    }
    if (!gauge) return;
    // gaugeTime is a rate, not a duration: 0.5 fills the gauge in two seconds, and 2 in half a
    // second. The sum is capped at 1, the value that counts as full.
    if (gauge->fillAmount() < 1) gauge->setFillAmount(std::min(1.0f, gauge->fillAmount() + gaugeTime * Time::delta()));
    // The gauge stays full while the gaze rests, so isClicked limits it to one click until
    // Reset_Gage runs.
    if (gauge->fillAmount() >= 1 && !isClicked) {
        isClicked = true;
        GazeOnset::chose(target->node());
        onset_.reset();
        // Called last, when the mark and the onset are already updated, so whatever the click
        // changes finds this object in a finished state.
        target->Click_OBJ();
    }
}

// Lamps.

void TurnOffLight::Flicker() {
    // Both materials are used in turn, so fewer than two means no flicker at all.
    if (!lights || lightMat.size() < 2) return;
    lights->setMaterial(isOn ? lightMat[1] : lightMat[0]);
    isOn = !isOn;
}

void TurnOffLight::Flickering() {
    // Each round draws a new wait. Once stop is set, the lamp hides and no further round is
    // started, which ends the chain.
    const int wait = Random::range(5, 15);
    if (stop) return node().hide();
    run(flickerAfter(wait));
}

// Hiding and showing are put off with after, so the node is not switched off while this routine is
// still running on it.
Routine TurnOffLight::flickerAfter(int _seconds) {
    co_await seconds(float(_seconds));
    Flicker();
    // Waking the lamp again restarts its animation, whose event asks for the next flicker.
    after(0, {this, [this] {
                  node().hide();
                  node().show();
              }});
}

// Running pupils.

void NPC_RunTrigger::onTriggerEnter(Ref<Collider> other) {
    if (!isPlayer(other)) return;
    if (npcAgent) {
        // Shown before it gets its destination, so that the runner is active when it is told to
        // move.
        npcAgent->node().show();
        npcAgent->Set_Destination();
    }
    // Hiding the trigger makes it work once; it has to be shown again before another entry counts.
    node().hide();
}

}  // namespace vq::app::c000300114
