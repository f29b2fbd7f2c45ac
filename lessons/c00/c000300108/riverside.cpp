/*
 * Runs the riverside lesson's control flow for tablet and viewer: shoe choice, slip warning, the
 * walk to an area, the end of each area, the swim and the way back to the index. The shoe number
 * kept by the hub picks which slip is played, and the slip's narration opens a popup when it ends.
 * The popup's buttons then send the player's agent to the area whose flag its marker raised.
 * Finishing an area sets a done flag that decides which markers reopen. Much of the code branches
 * on the active scene's name, and scene objects are mostly tested for null, so a missing one skips
 * its own step.
 */
#include "lessons/c00/c000300108/riverside.h"

#include "lessons/c00/c000300108/rescue.h"
#include "lessons/c00/c000300108/swim.h"
#include "lessons/c00/c000300108/viewer.h"

#include "common/ar/runtime_controllers.h"
#include "engine/physics/navigation.h"
#include "frameworks/safety_kit/rig.h"
#include "frameworks/safety_kit/settings.h"

namespace vq::app::c000300108 {

// Decided afresh from the active scene's name at each call, so the answer changes with the scene.
// In a scene with neither a viewer nor a tablet name, both this and isTabletScene() are false;
// "not the viewer" therefore does not imply "the tablet".
bool isVRScene() {
    const String scene = Scenes::activeName();
    return scene == "#03.Norvale_VR" || scene == "#04.Norvale_VRReplay";
}

namespace {

// Guards Func_PlayTypeCheck, which is why that method can be called from shared code without
// asking first which device is in use.
bool isTabletScene() {
    const String scene = Scenes::activeName();
    return scene == "#02.Norvale_Tablet" || scene == "#04.Norvale_TabletReplay";
}

// May return null after logging, so callers test the result before they play anything.
Ref<Manager_Sound> soundOrWarn() {
    const Ref<Manager_Sound> sound = Manager_Sound::Inn();
    if (!sound) logWarning("Sound Manager not found.");
    return sound;
}

}  // namespace

// Scenario hub.

Ref<Frax_UIEventManager> Frax_WaterManager::events() const { return Frax_UIEventManager::Inn(); }

// The number stored here is the shoe choice, 1 to 4. Button_ShoesPick uses it for the footstep
// clip and both warning methods use it to choose the slip, so it must be set before any of them
// runs.
void Frax_WaterManager::ClickButton(int _x) {
    nowEventNum = _x;
    setShown(completeButton, true);
}

// Switches the pupil's means of looking round on or off. With the joystick, head tracking stays
// off whatever `_check` says and the flag shows or hides the stick; with the gyro, the stick's
// parent is hidden and the flag drives tracking. Outside the tablet scenes nothing happens.
void Frax_WaterManager::Func_PlayTypeCheck(bool _check) {
    if (!isTabletScene()) return;
    const Ref<Frax_TabletManager> tablet = Frax_TabletManager::Inn();
    if (!tablet) return;
    const Ref<XRRotate> look = MainCamera ? MainCamera->get<XRRotate>() : Ref<XRRotate>();
    if (tablet->mode == Frax_TabletManager::KIND_MODE::Joystick) {
        setShown(joystickParent, true);
        if (const Ref<Frax_UIEventManager> ui = events()) setShown(ui->joystick, _check);
        if (look) look->SetTracking(false);
    } else if (tablet->mode == Frax_TabletManager::KIND_MODE::Gyro) {
        setShown(joystickParent, false);
        if (look) look->SetTracking(_check);
    }
}

// Codes 0 and 1 turn looking and the walk button on or off together, 2 and 4 affect looking alone,
// and 3 and 5 the walk button alone. Other numbers are ignored.
void Frax_WaterManager::JoystickControl(int _i) {
    switch (_i) {
        case 0: Func_PlayTypeCheck(true), setShown(moveButton, true); break;
        case 1: Func_PlayTypeCheck(false), setShown(moveButton, false); break;
        case 2: Func_PlayTypeCheck(true); break;
        case 3: setShown(moveButton, true); break;
        case 4: Func_PlayTypeCheck(false); break;
        case 5: setShown(moveButton, false); break;
        default: break;
    }
}

void Frax_WaterManager::EffectSound(int _i) {
    if (const Ref<Manager_Sound> sound = soundOrWarn())
        sound->SetSound(_i, Type_AudioClip::Effect, {}, {this, [this] { BGMConH(); }}, true, true);
}

void Frax_WaterManager::NarrationsSound(int _i) {
    // The music is turned down before the narration is requested, and the callback turns it up
    // again.
    BGMConL();
    if (const Ref<Manager_Sound> sound = soundOrWarn())
        sound->SetSound(_i, Type_AudioClip::Narration, {}, {this, [this] { BGMConH(); }});
}

void Frax_WaterManager::BGMSound(int _i) {
    if (const Ref<Manager_Sound> sound = soundOrWarn())
        sound->SetSound(_i, Type_AudioClip::BGM, {}, {this, [this] { BGMConH(); }});
}

void Frax_WaterManager::Func_ClickAudio() {
    if (const Ref<Manager_Sound> sound = soundOrWarn()) sound->SetSound(1, Type_AudioClip::Effect);
}

void Frax_WaterManager::Kwang() {
    EffectSound(3);
    EffectSound(14);
}

// Sets both music sources to the same volume; either may be unset.
void Frax_WaterManager::setMusic(float volume) {
    for (const Ref<AudioSource>& source : {audioSuourceControl, BGMSourceControl}) {
        if (source) source->volume = volume;
    }
}

// Common start of both warnings: takes the controls away, lowers the music and records the
// player's pose. It must run before fall() or stumble(), since a rotation read after their tweens
// had begun would already be tilted.
void Frax_WaterManager::warningStart() {
    JoystickControl(1);
    if (isVRScene()) {
        vrTracking(false);
    } else if (realPlayer) {
        // The walk button is hidden now, so it would never be let go.
        if (const Ref<Frax_FreeMove> walk = realPlayer->get<Frax_FreeMove>()) walk->Func_BtnUp();
    }
    BGMConL();
    EffectSound(15);
    // OriginRot() puts this rotation back when the pupil chooses to go on.
    if (players) originRot = players->localRotation();
}

// Tips the rig back by 76 degrees relative to its present pose and leaves it there. The life is
// taken at once, even without a rig.
void Frax_WaterManager::fall(const Ref<Node>& rig) {
    if (rig) tween::rotateLocal(rig, Vec3(-76, 0, 0), 0.5f, Turn::AddLocal);
    if (lc) lc->LifeDicrease();
    // The tilt lasts 0.5 s, so the crash at 0.4 s sounds just before the rig comes to rest.
    tween::after(0.4f, {this, [this] { Kwang(); }});
}

// A slip that recovers by itself: 0.4 s of tilting, then 0.3 s of turning to the reset rotation
// while three moves of 0.2 s run alongside. With `recoverOnRig` the turn is applied to the tilted
// rig; otherwise it is applied to `players`. Without a rig there is neither tilt nor recovery.
void Frax_WaterManager::stumble(const Ref<Node>& rig, bool recoverOnRig) {
    if (!rig) return;
    tween::rotateLocal(rig, Vec3(-60, -88, 80.6f), 0.4f, Turn::AddLocal)
        .onComplete({this, [this, rig, recoverOnRig] {
                         const Vec3 reset = ResetCamera ? ResetCamera->euler() : Vec3();
                         const Ref<Node> turned = recoverOnRig ? rig : players;
                         if (turned) tween::rotate(turned, reset, 0.3f);
                         if (!players) return;
                         // These are local positions, not offsets. On the tablet the player rocks
                         // at height 0.98 from z 0.4 to -0.4 and ends at 0; in the viewer both
                         // values are 0, so the three moves simply bring `players` to the local
                         // origin.
                         const float height = recoverOnRig ? 0 : 0.98f;
                         const float step = recoverOnRig ? 0 : 0.4f;
                         Tween steps = tween::sequence();
                         steps.append(tween::moveLocal(players, Vec3(0, height, step), 0.2f));
                         steps.append(tween::moveLocal(players, Vec3(0, height, -step), 0.2f));
                         steps.append(tween::moveLocal(players, Vec3(0, height, 0), 0.2f));
                     }});
}

// Plays the slip for the chosen shoes: 1 and 2 fall, 3 stumbles and recovers, 4 falls with its
// popup opened straight away. The other popups wait for the narration's callback, so the pupil
// hears the explanation first.
void Frax_WaterManager::Func_Warning() {
    warningStart();
    if (!Manager_Sound::Inn()) return logWarning("Sound Manager not found.");
    switch (nowEventNum) {
        case 1:
        case 2: fall(players), narrate(3, {this, [this] { WarningPopup2(); }}); break;
        case 3: stumble(players, false), narrate(2, {this, [this] { WarningPopup1(); }}); break;
        case 4:
            fall(players);
            if (warningPopup.hasIndex(2)) warningPopup[2]->show();
            narrate(3, {this, [this] { WarningPopup3(); }});
            break;
        default: break;
    }
}

void Frax_WaterManager::Func_VRWarning() {
    const Ref<Frax_UIEventManager> ui = events();
    // popup() raises `falldown` in the viewer, so a warning triggered after that stops here,
    // before the controls are locked or another life is taken.
    if (ui && ui->falldown) return logInfo("이미 넘어지는 이벤트 종료");
    warningStart();
    if (!Manager_Sound::Inn()) return logWarning("Sound Manager not found.");
    const bool vr = isVRScene();
    // The pupil who slips stops where they are; the popup's button sends them on.
    if (const Ref<NavAgent> agent = vr && ui && ui->player ? ui->player->get<NavAgent>() : Ref<NavAgent>())
        agent->resetPath();
    // In the viewer the camera rig is tilted instead of `players`; outside it this method moves
    // the same node as Func_Warning().
    const Ref<Node> rig = vr ? playerCamera : players;
    switch (nowEventNum) {
        case 1:
        case 2: fall(rig), narrate(3, {this, [this] { WarningPopup2(); }}); break;
        // Passing `vr` makes the recovery turn the same node that was tilted: the camera rig in
        // the viewer, `players` elsewhere.
        case 3: stumble(rig, vr), narrate(2, {this, [this] { WarningPopup1(); }}); break;
        case 4:
            fall(rig);
            if (vr) {
                // The viewer shows the blood during the fall and gets its panel later from
                // popup(); elsewhere the popup itself opens now.
                setShown(blood, true);
            } else if (warningPopup.hasIndex(2)) {
                warningPopup[2]->show();
            }
            narrate(3, {this, [this] { WarningPopup3(); }});
            break;
        default: break;
    }
}

// Ends a warning: speaks `narration`, raises the music and opens the popup at index `shown`. In
// the viewer it also gives back the head tracking that warningStart() took, marks the fall as done
// and places the panel.
void Frax_WaterManager::popup(int narration, int shown) {
    const bool vr = isVRScene();
    if (!vr && shown == 2) {
        // The tablet's bare-foot popup came with the fall.
        narrate(narration);
        return BGMConH();
    }
    if (vr) vrTracking(true);
    narrate(narration);
    BGMConH();
    if (warningPopup.hasIndex(shown)) warningPopup[shown]->show();
    if (!vr) return;
    const Ref<Frax_UIEventManager> ui = events();
    if (!ui) return;
    ui->falldown = true;
    if (ui->UI.hasIndex(2) && ui->UI[2]) ui->UI[2]->show();
    // The panel stands at the area the pupil was walking to.
    const Ref<Node> anchor = ui->vrDeepwater   ? deepWaterUiPos
                             : ui->vrSafewater ? safeWaterUiPos
                             : ui->vrWaterfall ? waterFallUiPos
                                               : Ref<Node>();
    // The first raised flag in the order deep, safe, waterfall chose the anchor. With no flag
    // raised the panel is still shown but stays where it was.
    if (!ui->UI.hasIndex(2) || !ui->UI[2] || !anchor) return;
    const Ref<Node> panel = ui->UI[2];
    // The parent is changed before the world position and rotation are written, so the panel ends
    // on the anchor whatever the new parent does to its pose.
    panel->setParent(CanvasPosCanvas);
    panel->setPosition(anchor->position());
    panel->setRotation(anchor->rotation());
}

Routine Frax_WaterManager::Abled1(float waitTime) {
    co_await seconds(waitTime);
    if (warningPopup.hasIndex(0)) setShown(warningPopup[0], true);
}

Routine Frax_WaterManager::Abled2(float waitTime) {
    co_await seconds(waitTime);
    if (warningPopup.hasIndex(1)) setShown(warningPopup[1], true);
}

// Dims the view to an alpha of 0.2 and takes a life. If the second fade image is missing it
// returns first and no life is lost.
void Frax_WaterManager::FadeOutIn() {
    if (!FadeImg.hasIndex(1) || !FadeImg[1]) return;
    FadeImg[1]->node().show();
    tween::fade(FadeImg[1], 0.2f, duration);
    if (lc) lc->LifeDicrease();
}

void Frax_WaterManager::OriginRot() {
    if (players) players->setLocalRotation(originRot);
}

// Sets the under-water look. The start and end distances describe linear fog, which is why the
// mode is set along with them.
void Frax_WaterManager::Func_WaterLight() {
    const Ref<Environment> environment = Environment::current();
    environment->ambient = waterSceneLight;
    environment->fogColor = waterFogLight;
    environment->fog = Fog::Linear;
    environment->fogStart = float(fogStartDistance);
    environment->fogEnd = float(fogEndDistance);
    if (light) light->color = waterLight;
}

// Restores colours and distances but leaves the fog mode alone, so linear fog stays in force after
// a call of Func_WaterLight().
void Frax_WaterManager::Func_DefaultLight() {
    const Ref<Environment> environment = Environment::current();
    environment->ambient = defaultSceneLight;
    environment->fogColor = defaultFogLight;
    environment->fogStart = float(defaultStartDistance);
    environment->fogEnd = float(defaultEndDistance);
    if (light) light->color = defaultLight;
}

void Frax_WaterManager::ReloadScene() {
    if (realPlayer) realPlayer->destroy();
    if (const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn())
        program->Load_Scene("#04.Norvale_TabletReplay");
}

void Frax_WaterManager::update() {
    // Escape is ignored while a scene change is under way, so a second load is not requested on
    // top of it.
    if (Input::keyDown(Key::Escape) && !Scenes::isBusy()) ExitGame();
}

void leaveTheViewer() {
    // The routine is run on the program object rather than on the caller, whose scene is about to
    // be replaced.
    if (const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn()) program->run(program->Set_XR(false, {}));
    // The riverside has no AR camera to ask, and the index's would start the viewer again by the flag.
    CalderController::isVR = false;
}

void Frax_WaterManager::ExitGame() {
    // Stereo goes off before the index, whose buttons are drawn on the screen.
    leaveTheViewer();
    if (const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn()) program->Load_Scene("#00.Index");
}

// Clears the flag that Button_Setting() raises on its way to the index.
void Frax_WaterManager::Func_FalseSet() { *Frax_SaveData::_isSet = false; }

// Buttons.

void Frax_UIEventManager::show(const List<Ref<Node>>& _list, int _index, bool _on) {
    // An index out of range or an empty slot is ignored, so scenes may carry shorter lists of
    // panels.
    if (_list.hasIndex(_index) && _list[_index]) _list[_index]->setActive(_on);
}

// `_number` counts from 1 while the lists count from 0. For 3, index 2 matches: the aqua shoes are
// hidden and their glow shown, while the other three pairs are shown without glow. The number is
// stored before Button_ShoesPick() reads it back.
void Frax_UIEventManager::chooseShoes(int _number) {
    if (waterManager) {
        waterManager->ClickButton(_number);
        waterManager->EffectSound(1);
    }
    const List<Ref<Node>> items{flippers, sandals, aquaShoes, foot};
    const List<Ref<Node>> glows{flippersGlow, sandalsGlow, aquaShoesGlow, footGlow};
    for (int each = 0; each < 4; ++each) {
        setShown(items[each], each != _number - 1);
        setShown(glows[each], each == _number - 1);
    }
    Button_ShoesPick();
}

void Frax_UIEventManager::Button_ShoesPick() {
    const int number = waterManager ? waterManager->nowEventNum : 0;
    // Shoes 1 to 4 take effects 10 to 13 as their footstep clip, for example 9 + 3 = 12 for the
    // aqua shoes. With any other number, or a group too short, the present clip stays.
    if (number >= 1 && number <= 4 && moveAudio && soundManager &&
        soundManager->soundGroup_Effects.hasIndex(9 + number)) {
        moveAudio->setClip(soundManager->soundGroup_Effects[9 + number]);
    }
    if (waterManager) waterManager->Func_PlayTypeCheck(true);
    // Taken after the shoe's clip has been set, so the saved clip is the one for the chosen shoes.
    if (moveAudio) saveClip = moveAudio->clip();
    // The viewer's warning panel is a card of its own: it waits hidden until its popup comes, at the walk's area,
    // rather than stand blank before the markers.
    show(UI, 2, !isVRScene());
    if (waterManager) waterManager->EffectSound(1);
    show(UI, 1, false);
}

void Frax_UIEventManager::afterWarning() {
    show(UI, 2, false);
    show(UI, 3, true);
}

void Frax_UIEventManager::Button_AquaShoesPick() {
    if (waterManager) waterManager->EffectSound(1);
    afterWarning();
    Button_GoingEvent();
}

void Frax_UIEventManager::Button_NormalShoesPick() {
    if (waterManager) waterManager->EffectSound(1);
    afterWarning();
    // On the tablet fall() leaves `players` tipped back, so they are put upright before the walk
    // goes on. Button_AquaShoesPick() has no such step.
    if (waterManager) waterManager->OriginRot();
    Button_GoingEvent();
}

// Sends the agent on to the chosen area, which also resumes a walk whose path Func_VRWarning()
// reset. The flags are tested in the order deep, safe, waterfall and the first one raised wins.
void Frax_UIEventManager::Button_GoingEvent() {
    const Ref<NavAgent> agent = player ? player->get<NavAgent>() : Ref<NavAgent>();
    const auto target = [](const List<Ref<Node>>& points, int index) {
        return points.hasIndex(index) ? points[index] : Ref<Node>();
    };
    const Ref<Node> goal = vrDeepwater   ? target(vrDeepwaterPos, 1)
                           : vrSafewater ? target(vrSafewaterPos, 3)
                           : vrWaterfall ? target(vrWaterfallPos, 1)
                                         : Ref<Node>();
    // Without a flag, an agent or the wanted point in the list, no destination is set.
    if (agent && goal) agent->setDestination(goal->position());
}

void Frax_UIEventManager::Button_ShoesRePlay() {
    if (const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn())
        program->Load_Scene("#04.Norvale_VRReplay");
}

// Takes the done flags and markers of the other two areas, then the marker of the area just
// finished. If the deep water is done and the shallows have just ended, the deep marker stays
// hidden, the waterfall's is shown and the shallows' own is hidden. When both others are done,
// their markers are left as they are.
void Frax_UIEventManager::openMarkers(bool _done1, Ref<Node> _marker1, bool _done2, Ref<Node> _marker2,
                                      Ref<Node> _own) {
    if (_done1 && _done2) {
        logInfo("이벤트 끝");
    } else {
        setShown(_marker1, !_done1);
        setShown(_marker2, !_done2);
    }
    setShown(_own, false);
}

void Frax_UIEventManager::areaDone() {
    if (!waterManager) return;
    // The drift over the waterfall turns the view for 8 s; a pupil who leaves the area sooner keeps the view.
    if (waterManager->playerCamera) tween::kill(waterManager->playerCamera);
    if (!isVRScene()) {
        if (waterManager->MainCamera) {
            if (const Ref<Camera> camera = waterManager->MainCamera->get<Camera>()) camera->setEnabled(true);
        }
        // The viewer gets its control back from vrAreaDone() instead, through head tracking.
        waterManager->Func_PlayTypeCheck(true);
    }
}

void Frax_UIEventManager::Button_DeepWater() {
    areaDone();
    openMarkers(safe, safeWaterPos, waterfall, WaterFallPos, deepWaterPos);
    setShown(deepCol, false);
    // The other two area buttons read this flag to decide whether the deep-water marker may come
    // back.
    deep = true;
}

void Frax_UIEventManager::Button_Safe() {
    areaDone();
    openMarkers(deep, deepWaterPos, waterfall, WaterFallPos, safeWaterPos);
    setShown(safeCol1, false);
    setShown(safeCol2, false);
    safe = true;
}

void Frax_UIEventManager::Button_WaterFall() {
    areaDone();
    openMarkers(deep, deepWaterPos, safe, safeWaterPos, WaterFallPos);
    setShown(player, true);
    setShown(waterFallCol, false);
    waterfall = true;
}

void Frax_UIEventManager::setAgent(bool on) {
    if (const Ref<NavAgent> agent = player ? player->get<NavAgent>() : Ref<NavAgent>()) agent->setEnabled(on);
}

// Shared end of the three viewer areas; `done` is the tablet button's method for the same area, so
// both devices set the same flags. Tracking is off while the player and the rig are put back, and
// returns once everything is in place.
void Frax_UIEventManager::vrAreaDone(void (Frax_UIEventManager::*done)(), const Ref<Node>& panel) {
    vrTracking(false);
    if (player && playerResetPos) {
        player->setPosition(playerResetPos->position());
        player->setRotation(playerResetPos->rotation());
    }
    if (playerCamera && resetCameraParent) {
        playerCamera->setPosition(resetCameraParent->position());
        playerCamera->setRotation(resetCameraParent->rotation());
    }
    // Enabled after the player has been moved to the reset spot, so the agent takes up from there
    // and not from the area just left.
    setAgent(true);
    (this->*done)();
    if (waterManager) waterManager->EffectSound(1);
    // Each press of a viewer area's button adds one here, and the closing spot keeps the total.
    if (const Ref<Frax_ClosingSpot> spot = Frax_ClosingSpot::Inn()) ++spot->threeCount;
    if (const Ref<Manager_Sound> sound = Manager_Sound::Inn()) sound->StopSound(Type_AudioClip::BGM, -1);
    vrTracking(true);
    setShown(panel, false);
}

void Frax_UIEventManager::Button_VRDeepWater() { vrAreaDone(&Frax_UIEventManager::Button_DeepWater, VRdeepwaterUI); }

void Frax_UIEventManager::Button_VRSafeWater() { vrAreaDone(&Frax_UIEventManager::Button_Safe, VRsafewaterUI); }

void Frax_UIEventManager::Button_VRWaterfall() {
    setShown(waterFall_blood, false);
    vrAreaDone(&Frax_UIEventManager::Button_WaterFall, VRwaterfallUI);
}

void Frax_UIEventManager::Button_Oneofthree_1() {
    setShown(saveBySwimCamera, true);
    if (waterManager) waterManager->EffectSound(1);
}

void Frax_UIEventManager::Button_Oneofthree_2() {
    show(UI, 5, true);
    show(UI, 4, false);
    if (!waterManager) return;
    waterManager->EffectSound(1);
    waterManager->NarrationsSound(15);
    waterManager->Func_PlayTypeCheck(true);
    // Outside the viewer, the player and the camera are turned by tweens over 2 s; in the viewer
    // the pupil turns their own head.
    if (!isVRScene()) {
        if (player) tween::rotate(player, Vec3(0, 0, 0), 2);
        if (waterManager->playerCamera) tween::rotate(waterManager->playerCamera, Vec3(0, -122, 0), 2);
    }
}

void Frax_UIEventManager::Button_Oneofthree_3() {
    if (waterManager) waterManager->NarrationsSound(15);
    show(UI, 4, false);
}

void Frax_UIEventManager::Button_VROneofthree2() {
    Button_Oneofthree_2();
    if (lifetool) lifetool->ClickAble();
}

// Opens another try after the clothes have failed: the throwables are armed again, and
// Button_FailClothes() brings the person back ready to react to the next throw.
void Frax_UIEventManager::Button_VROneofthree2Fail() {
    setShown(vrClothes, false);
    if (waterManager) waterManager->EffectSound(1);
    if (const Ref<Frax_ClosingSpot> spot = Frax_ClosingSpot::Inn()) spot->FirstRotPo();
    if (lifetool) lifetool->ClickAble();
    Button_FailClothes();
}

void Frax_UIEventManager::Button_VROneofthree3() {
    if (waterManager) waterManager->EffectSound(1);
    show(UI, 6, true);
    show(UI, 4, false);
}

void Frax_UIEventManager::Button_VROneofthree3_2() {
    if (waterManager) {
        waterManager->EffectSound(1);
        waterManager->Func_ClickAudio();
    }
    setShown(recordBoardUI, true);
    setShown(shoutMan, false);
}

// The viewer's swim, with the camera rig as the swimmer.

void Frax_UIEventManager::Button_SaveBySwimming() {
    if (waterManager) waterManager->EffectSound(1);
    // Head tracking and the agent are both off for the whole swim, so that they do not compete
    // with the tweens that move the rig.
    vrTracking(false);
    setAgent(false);
    if (playerCamera && swimPos) playerCamera->setPosition(swimPos->position());
    if (realCamera && swimPos) realCamera->setRotation(swimPos->rotation());
    if (swim) setShown(swim->threeChoice, false);
    if (swim_fade) swim_fade->node().show();
    narrate(13, {this, [this] { FadeInOutInWater(); }});
    // The view clears at 3.5 s or at the narration's callback, whichever comes first; the later
    // call fades towards the same 0.
    tween::after(3.5f, {this, [this] { FadeInOutInWater(); }});
    // The swim begins after 0.8 s, well before the 3.5 s fade, so the pupil may already be moving
    // when the view clears.
    run(swimming(0.8f));
}

Routine Frax_UIEventManager::swimming(float time) {
    co_await seconds(time);
    if (playerCamera && swim && swim->wavingPoint)
        tween::move(playerCamera, swim->wavingPoint->position(), 12).ease(Ease::Linear);
    if (waterManager) waterManager->EffectSound(24);
    // The wait is as long as the move above, so narration 14 starts as the swimmer arrives, and
    // its callback begins the sinking.
    co_await realSeconds(12);
    narrate(14, {this, [this] { Func_WaterDown(); }});
}

namespace {

// Does nothing for a null node or one without a collider.
void colliderOn(const Ref<Node>& node, bool on) {
    if (const Ref<Collider> collider = node ? node->get<Collider>() : Ref<Collider>()) collider->setEnabled(on);
}

}  // namespace

// The rig sinks and turns for 5 s, but the popup is shown at the start of that and not at its end.
// The two colliders switched off here are switched on again by Button_SwimEnd().
void Frax_UIEventManager::Func_WaterDown() {
    if (const Ref<Manager_Sound> sound = Manager_Sound::Inn()) {
        sound->SetSound(5, Type_AudioClip::Narration);
        sound->SetSound(4, Type_AudioClip::Effect, {}, {}, true, true);
    }
    if (swim && swim->fallposition && playerCamera) {
        tween::move(playerCamera, swim->fallposition->position(), 5);
        tween::rotate(playerCamera, swim->fallposition->euler(), 5);
    }
    if (swim) setShown(swim->popup, true);
    colliderOn(helpNpc, false);
    colliderOn(wavingPoint, false);
    // The popup's button is chosen by turning the head onto it.
    vrTracking(true);
}

// Fades to 0 and no more; the image's node is shown by Button_SaveBySwimming() and hidden by
// Button_SwimEnd().
void Frax_UIEventManager::FadeInOutInWater() {
    if (swim_fade) tween::fade(swim_fade, 0, 0.5f);
}

void Frax_UIEventManager::Button_SwimEnd() {
    vrTracking(false);
    if (const Ref<Frax_ClosingSpot> spot = Frax_ClosingSpot::Inn()) spot->FirstRotPo();
    if (waterManager) waterManager->EffectSound(1);
    if (playerCamera) {
        // The popup can be answered while the 5 s sinking still runs. Its tweens are killed before
        // the rig is placed, or they would pull it back under water.
        tween::kill(playerCamera);
        if (resetCameraParent) {
            playerCamera->setPosition(resetCameraParent->position());
            playerCamera->setRotation(resetCameraParent->rotation());
        }
    }
    if (swim && swim->fade) tween::fade(swim->fade, 1, 0.001f);
    if (swim_fade) swim_fade->node().hide();
    if (swim) {
        setShown(swim->popup, false);
        setShown(swim->childPopup, false);
    }
    colliderOn(helpNpc, true);
    colliderOn(wavingPoint, true);
    if (swim) {
        setShown(swim->threeChoice, true);
        swim->oneTime = true;
    }
    vrTracking(true);
    setAgent(true);
}

// Shouting.

void Frax_UIEventManager::Button_RecordButtonDown() {
    if (waterManager) waterManager->EffectSound(1);
    if (recordMaanger) recordMaanger->StartRecMic();
}

void Frax_UIEventManager::Button_RecordButtonUp() {
    if (waterManager) waterManager->EffectSound(1);
    if (recordMaanger) recordMaanger->StopRecMic();
}

void Frax_UIEventManager::Button_RecordPlay() {
    if (waterManager) waterManager->EffectSound(1);
    if (recordMaanger) recordMaanger->RecordPlay();
}

// Swaps the clothes' outcome for the person calling for help and sets their `touchOnce` again
// through TouchOnemore(). The tablet also gets its look control back here; the viewer's callers
// see to their own.
void Frax_UIEventManager::Button_FailClothes() {
    if (waterManager && !isVRScene()) waterManager->Func_PlayTypeCheck(true);
    show(UI, 8, false);
    setShown(clothesFailUI, false);
    setShown(clothesNpc, false);
    setShown(helpNpc, true);
    if (const Ref<Frax_Help_Man> person = helpNpc ? helpNpc->get<Frax_Help_Man>() : Ref<Frax_Help_Man>())
        person->TouchOnemore();
}

void Frax_UIEventManager::Button_Replay() {
    if (waterManager) waterManager->EffectSound(1);
    if (const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn())
        program->Load_Scene("#04.Norvale_VRReplay");
}

void Frax_UIEventManager::Button_Exit() {
    if (waterManager) waterManager->EffectSound(1);
    *Frax_SaveData::_isSet = false;
    leaveTheViewer();
    // The index is loaded one second after the viewer has been told to stop, whereas
    // Button_Setting() loads it at once.
    tween::after(1, {this, [this] { Func_GoIndex(); }});
}

void Frax_UIEventManager::Func_GoIndex() {
    if (const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn()) program->Load_Scene("#00.Index");
}

// Leaves for the index with the saved flag raised, where Button_Exit() clears it. The popup and
// its fade are closed before the viewer is left.
void Frax_UIEventManager::Button_Setting() {
    if (waterManager) waterManager->EffectSound(1);
    *Frax_SaveData::_isSet = true;
    if (setting) setting->ReturnTimeScale(false);
    setShown(Popup, false);
    setShown(setting_Fade, false);
    leaveTheViewer();
    if (const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn()) program->Load_Scene("#00.Index");
}

void Frax_UIEventManager::Button_Progress() {
    if (waterManager) waterManager->EffectSound(1);
    // A scale of 1 is normal speed, so the lesson runs on from where it stood once the popup and
    // its fade are closed.
    if (setting) setting->SetTimeScale(1);
    setShown(Popup, false);
    setShown(setting_Fade, false);
}

}  // namespace vq::app::c000300108
