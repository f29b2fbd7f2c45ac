/*
 * Runs the lesson's water scenes as short scripted sequences that begin from a start, an enable or
 * a trigger and continue in routines and narration callbacks. The sequences share
 * Frax_WaterManager, which is looked up where it is needed and skipped when absent. BGMConL is
 * called as an announced part begins and BGMConH when its narration's callback arrives, so the two
 * calls must stay paired. The impact of the waterfall ride can come by two routes, and oneTime
 * lets just the first through. The scrolling classes at the end keep their own offsets and advance
 * them by the frame time.
 */
#include "lessons/c00/c000300108/water.h"

#include "engine/render/environment.h"
#include "lessons/c00/c000300108/rescue.h"
#include "lessons/c00/c000300108/viewer.h"

namespace vq::app::c000300108 {
// The waterfall.

void waveMoving::start() {
    falldowntrue = false;
    if (const Ref<Frax_WaterManager> manager = Frax_WaterManager::Inn()) manager->BGMConL();
    // The ride hangs on this callback: FalldownOn raises the flag and starts the drift, so nothing
    // moves until narration 8 hands over.
    narrate(8, {this, [this] { FalldownOn(); }});
}

void waveMoving::FalldownOn() {
    if (const Ref<Frax_WaterManager> manager = Frax_WaterManager::Inn()) manager->BGMConH();
    falldowntrue = true;
    run(Co_WaterFallDown());
}

// On the tablet this ends after starting the drift, and the impact is left to onTriggerEnter. In
// VR the impact is timed here instead.
Routine waveMoving::Co_WaterFallDown() {
    effect(17);
    // Not awaited, so the 1.5 seconds below count from the start of the drift and not from its
    // end.
    driftOver(node(), path, 8);
    if (!isVRScene()) co_return;
    co_await seconds(1.5f);
    // The trigger may have brought the impact during the wait; without this check the narration
    // would start twice.
    if (oneTime) impact();
}

// Compares node identity, not names. With boomposition unset the trigger never causes an impact.
void waveMoving::onTriggerEnter(Ref<Collider> other) {
    if (!other || !boomposition || &other->node() != &*boomposition || !oneTime) return;
    impact();
}

void waveMoving::impact() {
    // Cleared before anything else, so whichever route comes second finds the impact already
    // spent.
    oneTime = false;
    // Red at an alpha of 117 / 255, about 0.46, which leaves the view visible through the tint.
    if (image) image->color = Color(1, 0, 0, 117.f / 255);
    if (const Ref<Frax_WaterManager> manager = Frax_WaterManager::Inn()) {
        manager->BGMConL();
        manager->EffectSound(3);
    }
    // Effect 16 depends on the result of narrate, while the popup waits for the narration's
    // callback.
    if (narrate(9, {this, [this] { OnPopUP(); }}, true)) effect(16);
}

void waveMoving::OnPopUP() {
    if (const Ref<Frax_WaterManager> manager = Frax_WaterManager::Inn()) manager->BGMConH();
    setShown(sharp4Popup, true);
}

// The fall into the deep pool.

void Frax_DeepWaterEvent::start() { deepWater = node().get<InteractDeepWater>(); }

// One class serves several volumes and picks its routine by the name of its own node, so renaming
// such a node in the scene silently disconnects it.
void Frax_DeepWaterEvent::onTriggerEnter(Ref<Collider> other) {
    if (!other || other->node().tag() != "Player") return;
    const String& name = node().name();
    if (name == "DeepWaterCollider") {
        run(Co_DeepWaterNavi());
    } else if (name == "SaveWater_WaterCollider") {
        run(SafeDeepWaterNavi());
    } else if (name == "SaveWater_GroundCollider") {
        run(Co_SafeGroundNavi());
    } else if (name == "WaterFallCollider") {
        run(Co_WaterFallNavi());
    }
}

Routine Frax_DeepWaterEvent::Co_DeepWaterNavi() {
    if (eventCol) eventCol->setEnabled(false);
    if (const Ref<Frax_FreeMove> walk = Frax_FreeMove::Inn()) walk->Func_BtnUp();
    setShown(moveButton, false);
    const Ref<Frax_WaterManager> manager = Frax_WaterManager::Inn();
    if (manager) manager->Func_PlayTypeCheck(false);
    // Both poses are stored before the plunge moves the camera; later they would hold the place
    // under water.
    if (player) save_PlayerPosition = player->position(), save_PlayerRotation = player->rotation();
    if (playerCamera) save_CameraPosition = playerCamera->position(), save_CameraRotation = playerCamera->rotation();
    // Awaited, so the fade back, the under-water image and the new controls come after the drop
    // has finished.
    co_await plunge(playerCamera, pos, Vec3(-115, -89.969f, 0), fadeImg);
    if (fadeImg) tween::fade(fadeImg, 0, 0.2f);
    if (const Ref<Collider> own = node().get<Collider>()) own->setEnabled(false);
    const Ref<Frax_ClosingSpot> controller = Frax_ClosingSpot::Inn();
    if (controller && controller->underWaterImage.hasIndex(0)) setShown(controller->underWaterImage[0], true);
    if (manager) {
        manager->JoystickControl(5);
        if (manager->players && controller) manager->players->setRotation(controller->bitrotation);
    }
    co_await seconds(1);
    // The camera takes its resting pose a second after the under-water image is shown; with either
    // node unset it stays where the plunge left it.
    if (playerCamera && resetCameraPos) {
        playerCamera->setPosition(resetCameraPos->position());
        playerCamera->setRotation(resetCameraPos->rotation());
    }
}

// The other volumes' arrivals belong to the area events; here they only let a frame pass.
Routine Frax_DeepWaterEvent::SafeDeepWaterNavi() { co_await seconds(0); }
Routine Frax_DeepWaterEvent::Co_SafeGroundNavi() { co_await seconds(0); }
Routine Frax_DeepWaterEvent::Co_WaterFallNavi() { co_await seconds(0); }

Routine Frax_DeepWaterEvent::FadeOutIn() {
    if (!fadeImg) co_return;
    fadeImg->node().show();
    tween::fade(fadeImg, 1, 0.2f);
    co_await seconds(0.2f);
    tween::fade(fadeImg, 0, 0.2f);
}

// Under water.

void Frax_HowUnderWater::onEnable() {
    if (const Ref<Frax_WaterManager> manager = Frax_WaterManager::Inn()) {
        manager->Func_WaterLight();
        manager->BGMConL();
    }
    // The handle is kept so that onDisable can cut the sequence short.
    sounds_ = run(sounds());
}

// Plays effect 4, then half a second later effect 5 with the under-water music, and then starts
// the narration that opens the popup.
Routine Frax_HowUnderWater::sounds() {
    const Ref<Frax_WaterManager> manager = Frax_WaterManager::Inn();
    if (manager) manager->EffectSound(4);
    co_await seconds(0.5f);
    if (manager) {
        manager->EffectSound(5);
        manager->BGMSound(0);
    }
    narrate(5, {this, [this] { ChildPopUpOn(); }});
    if (!isVRScene()) co_return;
    // Measured in real time from the start of the narration, which is not awaited, so tracking can
    // return while the voice is still speaking.
    co_await realSeconds(4.5f);
    vrTracking(true);
}

void Frax_HowUnderWater::ChildPopUpOn() {
    if (const Ref<Frax_WaterManager> manager = Frax_WaterManager::Inn()) manager->BGMConH();
    setShown(childpopup, true);
}

void Frax_HowUnderWater::BGMExit() {
    if (const Ref<Manager_Sound> sound = Manager_Sound::Inn()) sound->StopSound(Type_AudioClip::BGM, -1);
}

void Frax_HowUnderWater::onDisable() {
    // Stopped first, or the remaining sounds and the popup's narration could still begin after the
    // view has closed.
    sounds_.stop();
    const String scene = Scenes::activeName();
    if (scene == "#02.Norvale_Tablet" || scene == "#03.Norvale_VR" || scene == "#04.Norvale_TabletReplay" ||
        scene == "#04.Norvale_VRReplay") {
        if (const Ref<Frax_WaterManager> manager = Frax_WaterManager::Inn()) manager->Func_DefaultLight();
    } else {
        logInfo("a");
    }
}

// Wading.

namespace {

void wadingClip(const Shared<AudioClip>& clip) {
    const Ref<Frax_UIEventManager> ui = Frax_UIEventManager::Inn();
    if (ui && ui->moveAudio) ui->moveAudio->setClip(clip);
}

}  // namespace

void Frax_IntheWater::onTriggerEnter(Ref<Collider> other) {
    if (!other || other->node().tag() != "Player") return;
    const Ref<Frax_UIEventManager> ui = Frax_UIEventManager::Inn();
    const Ref<Manager_Sound> sound = ui ? ui->soundManager : Ref<Manager_Sound>();
    // Index 21 needs at least 22 effects in the group; with fewer, the footsteps keep their
    // present clip.
    if (sound && sound->soundGroup_Effects.hasIndex(21)) wadingClip(sound->soundGroup_Effects[21]);
    logInfo("물속걷기");
}

void Frax_IntheWater::onTriggerExit(Ref<Collider> other) {
    if (!other || other->node().tag() != "Player") return;
    // saveClip is read on leaving, so the clip put back is the one it holds then, not a copy taken
    // on entry.
    if (const Ref<Frax_UIEventManager> ui = Frax_UIEventManager::Inn()) wadingClip(ui->saveClip);
    logInfo("물속안걷기");
}

// Moving water and sky.

void StandardWater::update() {
    // Scaling by the frame time keeps the speed independent of the frame rate. A currentSpeed.x of
    // 0.5 over a 0.02 second frame adds 0.01, while the same alternate speed adds 0.002 because of
    // its factor 0.2.
    const float t = Time::delta();
    offsetX += t * currentSpeed.x;
    offsetY += t * currentSpeed.y;
    altOffsetX += t * altCurrentSpeed.x * 0.2f;
    altOffsetY += t * altCurrentSpeed.y * 0.2f;
    if (!renderer) return;
    const Shared<Material> material = renderer->material();
    if (!material) return;
    material->setTextureOffset(Vec2(offsetX, offsetY));
    material->setTextureOffset(Vec2(altOffsetX, altOffsetY), "_MainTex");
}

void AnimatedUVs::update() {
    const float t = Time::delta();
    offsety += t * speedY;
    offsetx += t * speedx;
    if (!rend) return;
    if (const Shared<Material> material = rend->material()) material->setTextureOffset(Vec2(offsetx, offsety));
}

void Frax_SkyboxRotation::update() {
    const Ref<Environment> environment = Environment::current();
    // Set from the clock instead of being accumulated, so no angle has to be stored between
    // frames.
    if (environment && environment->sky) environment->sky->setFloat("_Rotation", Time::now());
}

void Frax_BlinkEyes::Button_BlinkEyes() {
    // Handles at most the first two entries, and a shorter list or an unset entry is passed over.
    for (int each = 0; each < 2 && each < blinkFade.size(); ++each) {
        if (blinkFade[each]) tween::moveLocal(blinkFade[each], Vec3(0, 20, 0), 2);
    }
}

}  // namespace vq::app::c000300108
