/*
 * Runs the events of a water-rescue lesson: walking, area markers, falls into water, things thrown
 * to a person in the water, the opening flight and the closing pages. Buttons and triggers start
 * routines that launch tweens, then wait a matching time by hand, so a tween's length and the wait
 * after it must change together. Longer scenes are chained through narrate(), whose callback holds
 * the next step. The parts meet through Frax_WaterManager and Frax_UIEventManager, where flags
 * such as tube and rope, set by a rescue, later choose the closing page. Many methods branch on
 * isVRScene(), because the headset and the tablet are moved by different nodes.
 */
#include "lessons/c00/c000300108/rescue.h"

#include <cmath>

#include "engine/physics/navigation.h"
#include "lessons/c00/c000300108/effects.h"
#include "lessons/c00/c000300108/viewer.h"
#include "lessons/c00/c000300108/water.h"

namespace vq::app::c000300108 {
namespace {

// Looked up at the moment of use, even inside delayed callbacks, and tested by the callers because
// it can come back null.
Ref<Frax_WaterManager> hub() { return Frax_WaterManager::Inn(); }

// Names the clip type and no number, so it isn't tied to the one sound that loopedEffect() began.
void stopEffects() {
    if (const Ref<Manager_Sound> sound = Manager_Sound::Inn()) sound->StopSound(Type_AudioClip::Effect);
}

// Needs a stopEffects() after it: the routines below start it as a long move begins and stop it
// when the move's time is up.
void loopedEffect(int number) {
    if (const Ref<Manager_Sound> sound = Manager_Sound::Inn())
        sound->SetSound(number, Type_AudioClip::Effect, {}, {}, false, true);
}

}  // namespace

// Walking.

void Frax_FreeMove::Func_BtnDown() {
    isClick = true;
    if (mySource) mySource->play();
}

// Also called by controlsOff() and Frax_TrowManager::isClick(), which hide the button: a finger
// still on it would otherwise leave isClick set and the pupil walking.
void Frax_FreeMove::Func_BtnUp() {
    isClick = false;
    if (mySource) mySource->stop();
}

void Frax_FreeMove::update() {
    if (!isClick) return;
    // Func_BtnUp() leaves savetime as it is, so the held time adds up over several presses.
    savetime += Time::delta();
    if (savetime > 1 && savetime < 2) {
        logInfo("2초눌림");
        // Jumps out of the window tested above, so the warning comes once: a savetime of 1.02
        // becomes 2.02, and later frames go on to the walking below.
        savetime += 1;
        if (const Ref<Frax_WaterManager> manager = hub()) manager->Func_Warning();
        return;
    }
    if (!playerCamera) return;
    Vec3 facing = playerCamera->forward();
    // Only the heading counts. Since the vector is normalized afterwards, looking down at a slope
    // doesn't slow the walk.
    facing.y = 0;
    // Looking straight up or down leaves almost no heading, and normalizing it would give a
    // meaningless direction.
    if (facing.length() < 1e-4f) return;
    // In the world's axes: a player turned by an earlier event still walks where the camera looks.
    node().setPosition(node().position() + facing.normalized() * speed * Time::delta());
}

// Area markers.

void InteractZone::Func_Enter() {
    tween::moveY(node(), height, 0.6f).loops(500, Loop::Yoyo);
    for (const Ref<Node>& other : others) setShown(other, false);
    if (const Ref<Frax_WaterManager> manager = hub()) {
        manager->EffectSound(1);
        manager->NarrationsSound(narration);
    }
    setShown(zoneUI, true);
    for (const Ref<Node>& water : opened) setShown(water, true);
    for (const Ref<Node>& obstacle : obstacles) setShown(obstacle, false);
    // With its collider off the marker can't be hit a second time while the hand-over below is
    // running.
    if (const Ref<Collider> collider = node().get<Collider>()) collider->setEnabled(false);
    // Comes before the routine, which reads ui->falldown after its wait to choose where the player
    // goes.
    if (const Ref<Frax_UIEventManager> ui = Frax_UIEventManager::Inn()) flag(*ui);
    run(Co_JoystickOn());
}

// Waits handOver seconds with the panel up, then gives control back. On the tablet that means the
// joystick; in VR the player's NavAgent walks to a target instead, and without an agent nothing
// more happens.
Routine InteractZone::Co_JoystickOn() {
    co_await realSeconds(handOver);
    setShown(zoneUI, false);
    if (!isVRScene()) {
        if (const Ref<Frax_WaterManager> manager = hub()) manager->JoystickControl(0);
        co_return;
    }
    const Ref<Frax_UIEventManager> ui = Frax_UIEventManager::Inn();
    const Ref<NavAgent> agent = ui && ui->player ? ui->player->get<NavAgent>() : Ref<NavAgent>();
    if (!agent) co_return;
    // A fall takes its own target and ends here, so Func_VRWarning() isn't reached on this path.
    if (ui->falldown) {
        if (fallTarget) agent->setDestination(fallTarget->position());
        co_return;
    }
    if (walkTarget) agent->setDestination(walkTarget->position());
    // A fixed time, not tied to arrival: a more distant walkTarget or a slower agent needs a
    // longer wait for the warning to follow the walk.
    co_await realSeconds(2.2f);
    if (const Ref<Frax_WaterManager> manager = hub()) manager->Func_VRWarning();
}

// Only deep water in VR gets the two-second glide to walkTarget; the other cases get the joystick
// back at once. The glide moves the player by tween, not through the agent that Co_JoystickOn()
// uses.
void InteractZone::Func_JoystickOn() {
    const Ref<Frax_WaterManager> manager = hub();
    if (!isDeepWater() || !isVRScene()) {
        if (manager) manager->JoystickControl(0);
        setShown(zoneUI, false);
        return;
    }
    setShown(zoneUI, false);
    const Ref<Frax_UIEventManager> ui = Frax_UIEventManager::Inn();
    if (!ui || !ui->player || !walkTarget) return;
    // The warning hangs on the tween's completion, so it comes on arrival, and the manager is
    // looked up again because two seconds have passed.
    tween::move(ui->player, walkTarget->position(), 2).onComplete({this, [] {
                                                                       if (const Ref<Frax_WaterManager> hubNow = hub())
                                                                           hubNow->Func_Warning();
                                                                   }});
}

// One round is a 0.6 s rise, a jump back and a 0.1 s pause, so 500 rounds last about 350 s.
Routine InteractZone::Co_PosAnimation() {
    for (int round = 0; round < 500; ++round) {
        Tween rise = tween::moveY(node(), 1, 0.6f).ease(Ease::Linear);
        if (isDeepWater()) rise.loops(500, Loop::Yoyo);
        co_await seconds(0.6f);
        // Without this return to SavePos the next round would begin at height 1 and have nothing
        // left to rise.
        if (SavePos) node().setPosition(SavePos->position());
        co_await seconds(0.1f);
    }
}

// Props.

Ref<Animator> InteractCube::animator() const { return mcOBJ ? mcOBJ->node().get<Animator>() : Ref<Animator>(); }

void InteractCube::start() {
    // The cube's parent is hung under the point, so the cube comes along with its siblings.
    // Func_Enter() later takes the cube alone out of that group.
    if (interactionPoint && node().parent()) node().parent()->setParent(interactionPoint);
    // Speed 0 holds the animation on its pose until Func_Enter() sets it to 1.
    if (const Ref<Animator> moving = animator()) moving->speed = 0;
}

// Leaves the parent first, so that the cube no longer follows interactionPoint. BGMConL() here and
// BGMConH() in ActiveOn() bracket the narration, a pairing used through the rest of the lesson; a
// path that skips the second call leaves the first in force.
void InteractCube::Func_Enter() {
    node().setParent({});
    if (const Ref<Animator> moving = animator()) moving->speed = 1;
    const Ref<Frax_WaterManager> manager = hub();
    if (manager) {
        manager->EffectSound(1);
        manager->BGMConL();
    }
    narrate(aiNum, {this, [this] { ActiveOn(); }});
}

void InteractCube::ActiveOn() {
    if (const Ref<Frax_WaterManager> manager = hub()) {
        manager->BGMConH();
        manager->JoystickControl(3);
    }
}

// Hangs the cube itself under the point, not its former parent as start() did.
void InteractCube::TurnBack() {
    if (interactionPoint) node().setParent(interactionPoint);
}

void InteractTest::start() {
    node().setPosition(node().position() + node().forward() * 2.5f);
    // Read once: if gameOBJ moves later, target doesn't follow it.
    if (gameOBJ) target = gameOBJ->position();
}

// Area volumes.

void driftOver(const Ref<Node>& carried, const List<Ref<Node>>& path, float turnSeconds) {
    // Needs the first two points and uses no others; with fewer it does nothing, not even the
    // turn.
    if (!carried || path.size() < 2 || !path[0] || !path[1]) return;
    Tween drift = tween::sequence();
    drift.append(tween::move(carried, path[0]->position(), 0.5f));
    drift.append(tween::move(carried, path[1]->position(), 1));
    // Runs beside the sequence, not inside it. The path takes 0.5 + 1 = 1.5 s, while callers pass
    // 3 or 8 s here, so the turn goes on after the drift has ended.
    tween::rotate(carried, Vec3(-4.662f, 172.627f, 3.502f), turnSeconds);
}

// Shared by vrDive() and dive(). It returns after 0.4 s with the fade image fully opaque, while
// the 0.5 s move and the 0.8 s turn are still under way; the caller must fade the image out again.
// The arguments are held by value because the routine outlives the call that started it.
Routine plunge(Ref<Node> camera, Ref<Node> goal, Vec3 angles, Ref<Image> fade) {
    effect(22);
    if (camera && goal) {
        tween::move(camera, goal->position(), 0.5f);
        tween::rotateLocal(camera, angles, 0.8f);
    }
    co_await seconds(0.2f);
    // Shown before the fade, since an image on a hidden node wouldn't appear whatever its alpha.
    if (fade) fade->node().show(), tween::fade(fade, 1, 0.2f);
    co_await seconds(0.2f);
}

// A panel that the rig carries ahead comes up where the head looks: turned about the rig's upright to the head's
// heading, at its own distance and height. The pupil arrives turned toward the marker walked to, and a panel straight
// ahead of the rig lay half outside each eye.
namespace {

void turnToTheHead(const Ref<Node>& panel, const Ref<Node>& head) {
    const Ref<Node> rig = panel ? panel->parent() : Ref<Node>();
    if (!rig || !head) return;
    const Vec3 look = rig->toLocalDirection(head->forward());
    // A head looking straight up or down has no heading, so the panel stays where it was.
    if (std::abs(look.x) + std::abs(look.z) < 1e-4f) return;
    // x comes first so that the angle is measured from the rig's forward axis: look (0, 0, 1)
    // gives 0 degrees and (1, 0, 0) gives 90.
    const Quat turn = Quat::angleAxis(toDegrees(std::atan2(look.x, look.z)), Vec3::up);
    // Takes the panel's present turn off again, so repeated calls don't add up. After one call the
    // position is turn * ahead and the rotation is turn, which brings back the same ahead.
    const Vec3 ahead = panel->localRotation().inverse() * panel->localPosition();
    panel->setLocalPosition(turn * ahead);
    panel->setLocalRotation(turn);
}

}  // namespace

void Frax_WaterPosEvent::controlsOff() {
    if (const Ref<Frax_FreeMove> walk = Frax_FreeMove::Inn()) walk->Func_BtnUp();
    setShown(moveButton, false);
    if (const Ref<Frax_WaterManager> manager = hub()) manager->Func_PlayTypeCheck(false);
}

// The node's name in the scene picks the event, so renaming a collider disconnects it without any
// error. The VR dives also need the UI manager for their panels; without it the two water
// colliders fall through to dive(). SaveWater_GroundCollider takes dive() in VR as well.
void Frax_WaterPosEvent::onTriggerEnter(Ref<Collider> other) {
    if (!other || other->node().tag() != "Player") return;
    const String& name = node().name();
    const Ref<Frax_UIEventManager> ui = Frax_UIEventManager::Inn();
    if (isVRScene() && ui && name == "DeepWaterCollider") {
        run(vrDive(ui->VRdeepwaterUI));
    } else if (isVRScene() && ui && name == "SaveWater_WaterCollider") {
        run(vrDive(ui->VRsafewaterUI));
    } else if (name == "DeepWaterCollider" || name == "SaveWater_WaterCollider" || name == "SaveWater_GroundCollider") {
        run(dive());
    } else if (name == "WaterFallCollider") {
        run(isVRScene() ? vrFall() : waterfall());
    }
}

// Returns as the fade back begins, so a caller that awaits this resumes with the image still
// opaque.
Routine Frax_WaterPosEvent::FadeOutIn() {
    if (!fadeImg) co_return;
    fadeImg->node().show();
    tween::fade(fadeImg, 1, 0.2f);
    co_await seconds(0.2f);
    tween::fade(fadeImg, 0, 0.2f);
}

// The agent goes off first, so that it doesn't steer the player during the plunge. Neither the
// agent nor the tracking is turned back on here.
Routine Frax_WaterPosEvent::vrDive(Ref<Node> panel) {
    if (eventCol) eventCol->setEnabled(false);
    setShown(marker, false);
    if (const Ref<NavAgent> agent = player ? player->get<NavAgent>() : Ref<NavAgent>()) agent->setEnabled(false);
    vrTracking(false);
    co_await plunge(playerCamera, goalPos, diveAngles, fadeImg);
    // Placed while the fade image is still opaque and before the panel is shown, so the pupil
    // doesn't see it swing round.
    turnToTheHead(panel, realCamera);
    setShown(panel, true);
    if (fadeImg) tween::fade(fadeImg, 0, 0.2f);
    // Only the collider goes off, which keeps the dive from starting again while the routine
    // carries on to the obstacle.
    if (const Ref<Collider> own = node().get<Collider>()) own->setEnabled(false);
    co_await seconds(1);
    setShown(obstacle, true);
    setShown(marker, false);
}

// Position goes to playerCamera but rotation to realCamera, the node whose heading places the
// panels. falldowntrue stays false while narration 8 plays, and FalldownOn() raises it before the
// drift starts.
Routine Frax_WaterPosEvent::vrFall() {
    co_await nextFrame();
    setShown(marker, false);
    if (const Ref<NavAgent> agent = player ? player->get<NavAgent>() : Ref<NavAgent>()) agent->setEnabled(false);
    if (playerCamera && waterFallCamera) playerCamera->setPosition(waterFallCamera->position());
    if (realCamera && waterFallCamera) realCamera->setRotation(waterFallCamera->rotation());
    if (wave) wave->falldowntrue = false;
    if (const Ref<Frax_WaterManager> manager = hub()) manager->BGMConL();
    narrate(8, {this, [this] { FalldownOn(); }});
}

void Frax_WaterPosEvent::FalldownOn() {
    if (const Ref<Frax_WaterManager> manager = hub()) manager->BGMConH();
    if (wave) wave->falldowntrue = true;
    run(drift());
}

// On the tablet the float, this node, is what drifts; in VR it is the pupil's camera. Only the VR
// path goes on to the red screen and the popup.
Routine Frax_WaterPosEvent::drift() {
    effect(17);
    if (!isVRScene()) {
        // The tablet's float drifts by itself.
        if (wave) driftOver(node(), wave->path, 8);
        co_return;
    }
    if (wave) driftOver(playerCamera, wave->path, 3);
    // Shorter than the 1.5 s path in driftOver(), so the red comes up just before the drift ends.
    co_await seconds(1.3f);
    if (!wave || !wave->oneTime) co_return;
    // Kept on the shared wave and cleared before the effects, so a second drift moves the camera
    // but doesn't repeat them.
    wave->oneTime = false;
    if (wave->image) wave->image->node().show(), wave->image->color = Color(1, 0, 0, 117.f / 255);
    setShown(waterFallblood, true);
    if (const Ref<Frax_WaterManager> manager = hub()) {
        manager->BGMConL();
        manager->EffectSound(3);
    }
    // The extra effect sounds only if narrate() reports success; OnPopUP() waits for the
    // narration.
    if (narrate(9, {this, [this] { OnPopUP(); }}, true)) effect(16);
}

void Frax_WaterPosEvent::OnPopUP() {
    // Tracking returns before the panel is placed, since turnToTheHead() reads the head's heading
    // just below.
    if (isVRScene()) vrTracking(true);
    if (const Ref<Frax_WaterManager> manager = hub()) manager->BGMConH();
    if (!wave) return;
    if (isVRScene()) turnToTheHead(wave->sharp4Popup, realCamera);
    setShown(wave->sharp4Popup, true);
}

// Controls go off before the plunge, so a held button can't push against the camera's tween.
Routine Frax_WaterPosEvent::dive() {
    controlsOff();
    setShown(marker, false);
    co_await plunge(playerCamera, goalPos, diveAngles, fadeImg);
    if (fadeImg) tween::fade(fadeImg, 0, 0.2f);
    if (const Ref<Collider> own = node().get<Collider>()) own->setEnabled(false);
    if (const Ref<Frax_WaterManager> manager = hub()) {
        manager->Func_WaterLight();
        manager->JoystickControl(5);
    }
    setShown(areaUI, true);
    // With the 0.4 s inside plunge() this makes 1.4 s, by which time the camera's move and turn
    // are over and the obstacle can appear.
    co_await seconds(1);
    setShown(obstacle, true);
}

Routine Frax_WaterPosEvent::waterfall() {
    co_await nextFrame();
    // The waterfall's own view draws over the pupil's, and its float carries the pupil over the edge. The pupil's
    // camera stays on: the sounds play from it.
    controlsOff();
    setShown(marker, false);
    setShown(waterFallCamera, true);
}

// Throwing.

namespace {

Ref<Collider> colliderOf(const Ref<InteractOBJ>& thing) {
    return thing ? thing->node().get<Collider>() : Ref<Collider>();
}

}  // namespace

// Called by a thing that has just been thrown, and locks all the things in the list, that one
// included. isInteraction drops at once; in VR the collider follows 1.1 s later through
// Co_ColliderCtrl(), and on the tablet walking stops and its button is hidden.
void Frax_TrowManager::isClick() {
    const bool vr = isVRScene();
    const Ref<Frax_UIEventManager> ui = Frax_UIEventManager::Inn();
    for (int index = 0; index < throwthing.size(); ++index) {
        const Ref<InteractOBJ>& thing = throwthing[index];
        if (!thing) continue;
        if (vr) {
            thing->isInteraction = false;
            if (const Ref<Collider> collider = colliderOf(thing); collider && collider->enabled())
                run(Co_ColliderCtrl(index, false));
            continue;
        }
        if (const Ref<Frax_FreeMove> walk = Frax_FreeMove::Inn()) walk->Func_BtnUp();
        if (ui) setShown(ui->freeMoveButton, false);
        thing->isInteraction = false;
    }
}

// Undoes isClick(), but only for things whose count is still 0. If none is left, the walking
// button stays hidden too.
void Frax_TrowManager::ClickAble() {
    const bool vr = isVRScene();
    const Ref<Frax_UIEventManager> ui = Frax_UIEventManager::Inn();
    for (int index = 0; index < throwthing.size(); ++index) {
        const Ref<InteractOBJ>& thing = throwthing[index];
        if (!thing || thing->count != 0) continue;
        thing->isInteraction = true;
        if (vr) {
            if (const Ref<Collider> collider = colliderOf(thing); collider && !collider->enabled())
                run(Co_ColliderCtrl(index, true));
        } else if (ui) {
            setShown(ui->freeMoveButton, true);
        }
    }
}

// Takes an index instead of the thing and looks it up after the wait, because the list may have
// changed by then.
Routine Frax_TrowManager::Co_ColliderCtrl(int index, bool on) {
    co_await realSeconds(1.1f);
    if (const Ref<Collider> collider = throwthing.hasIndex(index) ? colliderOf(throwthing[index]) : Ref<Collider>())
        collider->setEnabled(on);
}

// Keeps the colour from before any flashing; update() scales this copy, and onDisable() puts it
// back.
void Frax_FlashObject::start() {
    lamp = node().get<Renderer>();
    if (lamp && lamp->material()) originColor = lamp->material()->color();
}

void Frax_FlashObject::update() {
    if (!lamp || !lamp->material()) return;
    // The absolute sine gives a beat every pi / 5, about 0.63 s. Scaling the saved colour rather
    // than the current one keeps the lamp from fading to black over successive frames.
    const float pulse = std::abs(std::sin(5 * Time::now()));
    lamp->material()->setColor(
        Color(originColor.r * pulse, originColor.g * pulse, originColor.b * pulse, originColor.a * pulse));
}

void Frax_FlashObject::onDisable() {
    if (lamp && lamp->material()) lamp->material()->setColor(originColor);
}

void Frax_Throwable::start() {
    touch = false;
    // The flasher may sit on this node or below it; the first one found is used, and Func_Enter()
    // manages without one.
    fO = node().get<Frax_FlashObject>();
    if (!fO) {
        for (const Ref<Node>& child : node().descendants()) {
            if ((fO = child->get<Frax_FlashObject>())) break;
        }
    }
    if (kind == Kind::Rope) setShown(target, false);
}

void Frax_Throwable::Func_Enter() {
    const Ref<Frax_WaterManager> manager = hub();
    if (manager) {
        if (kind == Kind::Clothes) manager->Func_PlayTypeCheck(false);
        manager->EffectSound(1);
    }
    setShown(nameTag, false);
    touch = true;
    if (kind == Kind::Rope) {
        // The rope lies out to the person at once.
        setShown(target, true);
    } else if (target) {
        tween::jump(node(), target->position(), 2, 1, kind == Kind::Tube ? 1 : 1.5f);
    }
    // Disabling the flasher also runs its onDisable(), which restores the colour it had before
    // flashing.
    if (fO) fO->setEnabled(false);
    // The manager is sought on the direct parent only, so a throwable moved deeper in the tree no
    // longer locks the others.
    if (const Ref<Frax_TrowManager> throws =
            node().parent() ? node().parent()->get<Frax_TrowManager>() : Ref<Frax_TrowManager>())
        throws->isClick();
}

// The person in the water.

void Frax_Help_Man::start() {
    PungDungCoStart();
    Func_Swim();
    tween::after(8, {this, [this] { PungDungCoStop(); }});
}

void Frax_Help_Man::Func_Swim() {
    // A loop count of -1 keeps the bobbing going without end.
    if (!swimCheck) tween::moveLocalY(node(), -0.8f, 1).loops(-1, Loop::Yoyo);
}

void Frax_Help_Man::PungDungCoStart() {
    setShown(Pungdung, true);
    setShown(swimPungdung, true);
}

void Frax_Help_Man::PungDungCoStop() {
    setShown(Pungdung, false);
    setShown(swimPungdung, false);
}

void Frax_Help_Man::SellectPopUpOn() {
    logInfo("셀렉");
    PungDungCoStop();
    setShown(sellectPopUp, true);
    if (const Ref<Frax_WaterManager> manager = hub()) manager->Func_PlayTypeCheck(false);
}

// throwThings has a fixed order: 0 is the clothes, 1 the tube, 2 the rope. touchOnce is true while
// a hit still counts; the first match clears it, so later throws change nothing, while other
// colliders leave it set. Things are matched by identity, not by name or tag.
void Frax_Help_Man::onTriggerEnter(Ref<Collider> other) {
    if (!touchOnce || !other) return;
    for (int each = 0; each < 3; ++each) {
        if (!throwThings.hasIndex(each) || !throwThings[each] || &other->node() != &*throwThings[each]) continue;
        touchOnce = false;
        if (each == 0) {
            Func_clearClothes();
        } else if (each == 1) {
            Func_clearTube();
        } else {
            // The rope lies out at once, without a flight, so its result is held back for a
            // second.
            tween::after(1, {this, [this] { Func_clearRope(); }});
        }
        logInfo("닿음{0}", each + 1);
        return;
    }
}

// This node is hidden, not destroyed, here and in the two methods below: the figures that replace
// it still call SavePopUp() or FailPoPup() through helpman. Those methods therefore must not
// depend on this node being shown.
void Frax_Help_Man::Func_clearClothes() {
    setShown(ClothesNpc, true);
    node().hide();
}

void Frax_Help_Man::Func_clearTube() {
    if (throwThings.hasIndex(1)) setShown(throwThings[1], false);
    setShown(TubeNpc, true);
    node().hide();
}

void Frax_Help_Man::Func_clearRope() {
    setShown(RopeNpc, true);
    node().hide();
}

// The waits add up to 4.467 + 3.5 = 7.967 s before the popup. A UI list with fewer than eight
// entries just shows none.
Routine Frax_Help_Man::Co_SavePopup() {
    const Ref<Frax_WaterManager> manager = hub();
    if (manager) manager->EffectSound(23);
    co_await realSeconds(4.467f);
    if (manager) manager->NarrationsSound(40);
    co_await realSeconds(3.5f);
    if (manager) manager->Func_PlayTypeCheck(false);
    if (const Ref<Frax_UIEventManager> ui = Frax_UIEventManager::Inn(); ui && ui->UI.hasIndex(7))
        setShown(ui->UI[7], true);
}

Routine Frax_Help_Man::Co_clearTube() {
    if (TubeNpc && TubeNpcGroundPos) {
        tween::move(TubeNpc, TubeNpcGroundPos->position(), 7).ease(Ease::Linear);
        tween::rotate(TubeNpc, TubeNpcGroundPos->euler(), 2);
    }
    loopedEffect(7);
    co_await seconds(7);
    stopEffects();
}

namespace {

// Captures the start colour once and blends from it, so each step depends on t alone. The lambda
// holds the shared material, which keeps it alive until the tween ends. Besides the alpha, the
// colour itself moves to a mid grey, 150 / 255 or about 0.59.
void fadeSkin(Component& owner, const Ref<Renderer>& skin, float alpha, float seconds) {
    const Shared<Material> material = skin ? skin->material() : Shared<Material>();
    if (!material) return;
    const Color from = material->color();
    const Color to(150.f / 255, 150.f / 255, 150.f / 255, alpha);
    tween::value(owner, 0, 1, seconds, [material, from, to](float t) { material->setColor(lerp(from, to, t)); });
}

}  // namespace

void Frax_Help_Man::Func_MatAlpha_0(Ref<Renderer> skin) {
    if (const Shared<Material> material = skin ? skin->material() : Shared<Material>()) {
        // The blending settings change before the fade starts, so the falling alpha can take
        // effect from the first step.
        material->setFloat("_Mode", 2);
        material->setKeyword("_ALPHATEST_ON", true);
        material->setKeyword("_ALPHAPREMULTIPLY_ON", true);
    }
    fadeSkin(*this, skin, 0, 100);
}

void Frax_Help_Man::Func_MatAlpha_1(Ref<Renderer> skin) {
    fadeSkin(*this, skin, 1, 1);
    if (const Shared<Material> material = skin ? skin->material() : Shared<Material>()) {
        material->setKeyword("_ALPHATEST_ON", true);
        material->setKeyword("_ALPHAPREMULTIPLY_ON", false);
        material->setFloat("_Mode", 0);
    }
}

// The figures are swapped after 0.8 + 0.2 = 1 s, with the effect leading the swap by 0.2 s.
Routine Frax_DiveNpc::play() {
    co_await seconds(0.8f);
    effect(4);
    co_await seconds(0.2f);
    setShown(HelpNpc, false);
    setShown(rescueNpc, true);
    setShown(DiveNpc, false);
}

void Frax_NpcMove::start() {
    // As many positions as points, whatever the scene gave.
    swimTransform.clear();
    for (const Ref<Node>& point : swimNpcTransform) swimTransform.add(point ? point->position() : Vec3());
    // lap() relies on this test: with an empty list its loop would never reach a co_await and
    // would hang the program.
    if (swimTransform.size() >= 2) run(lap());
}

Routine Frax_NpcMove::lap() {
    while (true) {
        // A lap takes 20 s however many points there are: four points give 5 s each. Legs get
        // equal time, so a longer one is swum faster.
        const float leg = 20.f / float(swimTransform.size());
        for (const Vec3& point : swimTransform) {
            tween::lookAt(node(), point, 1).ease(Ease::Linear);
            tween::move(node(), point, leg).ease(Ease::Linear);
            co_await seconds(leg);
        }
    }
}

void Frax_Help_Man::SavePopUp() {
    if (const Ref<Frax_WaterManager> manager = hub()) manager->Func_PlayTypeCheck(false);
    if (const Ref<Frax_UIEventManager> ui = Frax_UIEventManager::Inn(); ui && ui->UI.hasIndex(7)) ui->UI[7]->show();
}

void Frax_Help_Man::FailPoPup() {
    if (const Ref<Frax_WaterManager> manager = hub()) manager->Func_PlayTypeCheck(false);
    if (const Ref<Frax_UIEventManager> ui = Frax_UIEventManager::Inn(); ui && ui->UI.hasIndex(8)) ui->UI[8]->show();
    narrate(31);
}

// Wait and move are both 7 s, so the looped sound stops on arrival. Without a sound manager the
// routine ends before the tube flag and the popup.
Routine Frax_TubeNpc::play() {
    if (TubeNpcGroundPos) {
        tween::move(node(), TubeNpcGroundPos->position(), 7);
        tween::rotate(node(), TubeNpcGroundPos->euler(), 2);
    }
    loopedEffect(7);
    co_await seconds(7);
    stopEffects();
    if (!Manager_Sound::Inn()) co_return;
    // Read later by Frax_AboutLast::Co_SavePopup() to choose the tube's closing page.
    if (const Ref<Frax_UIEventManager> ui = Frax_UIEventManager::Inn()) ui->tube = true;
    narrate(16, {this, [this] {
                     if (helpman) helpman->SavePopUp();
                 }});
}

// The first six points take 1.5 s each and the seventh 2 s. With eight points narration 16 begins
// after 1 + 9 + 2 + 1 = 13 s; a shorter list skips the missing legs.
Routine Frax_RopeNpc::play() {
    co_await seconds(1);
    loopedEffect(7);
    for (int point = 0; point < 6 && point < ropePos.size(); ++point) {
        tween::move(node(), ropePos[point]->position(), 1.5f);
        co_await seconds(1.5f);
    }
    if (ropePos.size() > 6) {
        tween::move(node(), ropePos[6]->position(), 2);
        co_await seconds(2);
    }
    stopEffects();
    if (ropePos.size() > 7) {
        tween::move(node(), ropePos[7]->position(), 2);
        // Half of the last leg's 2 s, so effect 25 and the narration begin while the figure is
        // still moving.
        co_await seconds(1);
    }
    effect(25);
    narrate(16, {this, [this] {
                     if (helpman) helpman->SavePopUp();
                 }});
    co_await seconds(1);
    if (const Ref<Frax_UIEventManager> ui = Frax_UIEventManager::Inn()) ui->rope = true;
}

// The failed rescue: it sets no flag on the UI manager and leads to FailPoPup(). The clothes end 2
// units to the side of the figure along x, so that the two don't overlap.
void Frax_ClothesNpc::start() {
    if (ClothesNpcDownPos) {
        tween::move(node(), ClothesNpcDownPos->position(), 3);
        tween::rotate(node(), ClothesNpcDownPos->euler(), 2);
        if (Clothes) tween::move(Clothes, ClothesNpcDownPos->position() + Vec3(2, 0, 0), 3);
    }
    narrate(17, {this, [this] {
                     if (helpman) helpman->FailPoPup();
                 }});
}

// The opening flight.

void Frax_AboutSharp0::start() {
    const bool vr = isVRScene();
    const Ref<Frax_WaterManager> manager = hub();
    if (!vr && manager) manager->Func_PlayTypeCheck(false);
    // In VR the whole player is flown, on the tablet the camera alone.
    run(Co_DroneCamera(vr ? _player : playerCamera));
}

void Frax_AboutSharp0::update() {
    // Repeated each frame, so on the tablet this decides where the camera looks during the flight,
    // whatever rotation Co_DroneCamera() copied from the start point.
    if (!isVRScene() && playerCamera && droneViewLookat) playerCamera->lookAt(droneViewLookat->position());
}

void Frax_AboutSharp0::CameraMoveAfter() {
    if (const Ref<Frax_WaterManager> manager = hub()) manager->BGMConL();
    if (narrate(0)) run(Co_TextFade());
}

Routine Frax_AboutSharp0::Co_DroneCamera(Ref<Node> flown) {
    // A frame first, so that the poses to go back to are taken where the pupil stands.
    co_await nextFrame();
    CameraMoveAfter();
    const bool vr = isVRScene();
    const Ref<NavAgent> agent = vr && _player ? _player->get<NavAgent>() : Ref<NavAgent>();
    // The agent would hold the player to the ground during the flight.
    if (agent) agent->setEnabled(false);
    if (flown && dronePos.size() >= 2 && dronePos[0] && dronePos[1]) {
        flown->setPosition(dronePos[0]->position());
        flown->setRotation(dronePos[0]->rotation());
        tween::move(flown, dronePos[1]->position(), 12.5f).ease(Ease::Linear);
    }
    co_await seconds(12.5f);
    if (const Ref<Frax_WaterManager> manager = hub()) manager->BGMConH();
    if (fadeImg) fadeImg->node().show(), tween::fade(fadeImg, 1, 0.5f);
    co_await seconds(0.5f);
    // The jump back happens while the fade image is opaque. The agent is turned on only
    // afterwards, so that it takes hold where the pupil is to stand and not at the end of the
    // flight.
    if (flown && playerCameraPos) {
        flown->setPosition(playerCameraPos->position());
        flown->setRotation(playerCameraPos->rotation());
    }
    if (fadeImg) tween::fade(fadeImg, 0, 0.5f);
    setShown(shoesUI, true);
    setShown(startUI, false);
    if (agent) agent->setEnabled(true);
}

// Two texts at 6.5 s each make 13 s, the same as the flight of 12.5 s plus its 0.5 s fade. A
// missing text still uses up its time.
Routine Frax_AboutSharp0::Co_TextFade() {
    for (int each = 0; each < 2; ++each) {
        if (newTextUI.hasIndex(each) && newTextUI[each]) tween::fade(newTextUI[each], 1, 3);
        co_await seconds(6.5f);
    }
}

void Frax_AboutSharp1::start() {
    if (const Ref<Frax_WaterManager> manager = hub()) manager->NarrationsSound(38);
}

void Frax_AboutSharp2::start() {
    if (const Ref<Frax_WaterManager> manager = hub()) manager->BGMConL();
    if (!Manager_Sound::Inn()) return;
    // Starts a chain: narration 1, then the popup with narration 21, then interactionPoint once
    // that has ended.
    narrate(1, {this, [this] { InteractionPointersOn(); }});
}

void Frax_AboutSharp2::InteractionPointersOn() {
    narrate(21, {this, [this] {
                     setShown(interactPopup, false);
                     setShown(interactionPoint, true);
                 }});
    if (const Ref<Frax_WaterManager> manager = hub()) manager->BGMConH();
    setShown(interactPopup, true);
}

void Frax_AboutSharp2::Replay() {
    if (const Ref<Frax_WaterManager> manager = hub()) manager->ReloadScene();
}

// The call for help after the areas.

Routine Frax_AboutSharp4::FadeOnTime(float t) {
    const Ref<Image> fade = wm && wm->FadeImg.hasIndex(2) ? wm->FadeImg[2] : Ref<Image>();
    if (fade) fade->node().show();
    co_await seconds(t);
    // Turned before the fade image starts to clear, so the new view is in place when it appears.
    if (const Ref<Frax_ClosingSpot> spot = Frax_ClosingSpot::Inn()) spot->Func_CameraRotate();
    if (fade) tween::fade(fade, 0, 2);
    // t is waited a second time, so t = 2 puts narration 10 about 4 s after the start; the fade
    // itself stays at 2 s.
    co_await seconds(t);
    if (!Manager_Sound::Inn()) {
        logWarning("Sound Manager not found.");
        co_return;
    }
    if (wm) wm->BGMConL();
    narrate(10, {this, [this] { HelpPopUpOn(); }});
}

// Second link of a chain in which each narration's end starts the next step: 10, this popup with
// 11, the turn with 12, then 20 and the choice.
void Frax_AboutSharp4::HelpPopUpOn() {
    if (BGM) BGM->stop();
    setShown(helpPopUp, true);
    narrate(11, {this, [this] { CallBackAudio(); }});
}

void Frax_AboutSharp4::CallBackAudio() {
    if (!isVRScene()) {
        // Towards the person in the water.
        if (player) tween::rotate(player, Vec3(12, -123, 0), 3);
    } else if (const Ref<Frax_UIEventManager> ui = Frax_UIEventManager::Inn(); ui && ui->realCamera) {
        if (VrEventEndPlayerPos_1) tween::rotate(ui->realCamera, VrEventEndPlayerPos_1->euler(), 3);
    }
    narrate(12, {this, [this] { CallBackAudio2(); }});
}

void Frax_AboutSharp4::CallBackAudio2() {
    narrate(20);
    // The choice comes a fixed 5 s after narration 20 starts and doesn't wait for its end.
    tween::after(5, {this, [this] { SellectPopUpOn(); }});
}

void Frax_AboutSharp4::SellectPopUpOn() {
    narrate(35);
    setShown(sellectPopUp, true);
    if (!isVRScene()) {
        if (wm) setShown(wm->joystickButton, false);
    } else {
        // Given back only now, after the 3 s turn of realCamera in CallBackAudio().
        vrTracking(true);
    }
}

// The closing page.

Routine Frax_AboutLast::praise(Ref<Node> panel, int narration, float wait) {
    if (const Ref<Frax_WaterManager> manager = hub()) manager->Func_PlayTypeCheck(false);
    setShown(succesUI, false);
    setShown(panel, true);
    narrate(narration, {}, true);
    // The narration has an empty callback, so this wait alone decides when the page changes; a
    // recording of another length needs another value from the caller.
    co_await seconds(wait);
    setShown(panel, false);
    setShown(succesUI2, true);
    narrate(30, {}, true);
}

Routine Frax_AboutLast::Co_SavePopup() {
    const Ref<Frax_WaterManager> manager = hub();
    if (manager) manager->EffectSound(23);
    co_await realSeconds(4.467f);
    if (manager) manager->NarrationsSound(40);
    co_await realSeconds(3.5f);
    const Ref<Frax_UIEventManager> ui = Frax_UIEventManager::Inn();
    if (!ui) co_return;
    // The first flag set wins: with tube and rope both true the tube's page is shown. With no flag
    // set nothing follows the narration.
    if (ui->tube) {
        co_await praise(tubeSucces, 36, 11.912f);
    } else if (ui->rope) {
        co_await praise(ropeSucces, 37, 17.685f);
    } else if (ui->record) {
        co_await praise(recordSucces, 34, 8);
    }
}

// The closing spot.

void Frax_ClosingSpot::start() {
    if (const Ref<Frax_WaterManager> manager = hub(); manager && manager->players)
        bitrotation = manager->players->rotation();
}

void Frax_ClosingSpot::update() {
    if (threeCount != 3) return;
    // Moves the count on to 4, so the closing runs once and not in each later frame.
    ++threeCount;
    if (isVRScene()) {
        FirstRotPo();
        setShown(afterThree, true);
        // Must follow FirstRotPo(), which also turns cam; the last rotation set is the one that
        // stays. On the tablet Func_CameraRotate() has this part.
        if (cam && EventEndPlayerRot) cam->setRotation(EventEndPlayerRot->rotation());
        return;
    }
    if (const Ref<Frax_WaterManager> manager = hub()) manager->JoystickControl(1);
    FirstRotPo();
    setShown(afterThree, true);
    Func_CameraRotate();
}

// Hides at most the first four figures. The position comes from Player3EventEndPos but the
// rotation from Player3EventEndPos2, which both callers then replace if their own target is set.
void Frax_ClosingSpot::FirstRotPo() {
    for (int each = 0; each < 4 && each < npc.size(); ++each) setShown(npc[each], false);
    if (Player3EventEndPos) node().setPosition(Player3EventEndPos->position());
    if (cam && Player3EventEndPos2) cam->setRotation(Player3EventEndPos2->rotation());
}

void Frax_ClosingSpot::Func_CameraRotate() {
    if (cam && Player3EventEndPos) cam->setRotation(Player3EventEndPos->rotation());
}

void Frax_Sometimeremove::DestroyOb() {
    setShown(destroyOBJ, false);
    // Raises the spot's threeCount, not the reference. It counts calls, not objects, and the third
    // one sets off Frax_ClosingSpot::update().
    if (count) ++count->threeCount;
}

}  // namespace vq::app::c000300108
