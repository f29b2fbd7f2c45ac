#include "lessons/c00/c000300108/riverside.h"

#include "lessons/c00/c000300108/rescue.h"

#include "common/ar/runtime_controllers.h"
#include "frameworks/safety_kit/rig.h"
#include "frameworks/safety_kit/settings.h"

namespace vq::app::c000300108 {

bool isVRScene() {
    const String scene = Scenes::activeName();
    return scene == "#03.Norvale_VR" || scene == "#04.Norvale_VRReplay";
}

namespace {

bool isTabletScene() {
    const String scene = Scenes::activeName();
    return scene == "#02.Norvale_Tablet" || scene == "#04.Norvale_TabletReplay";
}

Ref<Manager_Sound> soundOrWarn() {
    const Ref<Manager_Sound> sound = Manager_Sound::Inn();
    if (!sound) logWarning("Sound Manager not found.");
    return sound;
}

}  // namespace

// Scenario hub.

Ref<Frax_UIEventManager> Frax_WaterManager::events() const { return Frax_UIEventManager::Inn(); }

void Frax_WaterManager::ClickButton(int _x) {
    nowEventNum = _x;
    setShown(completeButton, true);
}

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

void Frax_WaterManager::setMusic(float volume) {
    for (const Ref<AudioSource>& source : {audioSuourceControl, BGMSourceControl}) {
        if (source) source->volume = volume;
    }
}

void Frax_WaterManager::warningStart() {
    JoystickControl(1);
    // The walk button is hidden now, so it would never be let go.
    if (!isVRScene() && realPlayer) {
        if (const Ref<Frax_FreeMove> walk = realPlayer->get<Frax_FreeMove>()) walk->Func_BtnUp();
    }
    BGMConL();
    EffectSound(15);
    if (players) originRot = players->localRotation();
}

void Frax_WaterManager::fall(const Ref<Node>& rig) {
    if (rig) tween::rotateLocal(rig, Vec3(-76, 0, 0), 0.5f, Turn::AddLocal);
    if (lc) lc->LifeDicrease();
    tween::after(0.4f, {this, [this] { Kwang(); }});
}

void Frax_WaterManager::stumble(const Ref<Node>& rig, bool recoverOnRig) {
    if (!rig) return;
    tween::rotateLocal(rig, Vec3(-60, -88, 80.6f), 0.4f, Turn::AddLocal)
        .onComplete({this, [this, rig, recoverOnRig] {
                         const Vec3 reset = ResetCamera ? ResetCamera->euler() : Vec3();
                         const Ref<Node> turned = recoverOnRig ? rig : players;
                         if (turned) tween::rotate(turned, reset, 0.3f);
                         if (!players) return;
                         const float height = recoverOnRig ? 0 : 0.98f;
                         const float step = recoverOnRig ? 0 : 0.4f;
                         Tween steps = tween::sequence();
                         steps.append(tween::moveLocal(players, Vec3(0, height, step), 0.2f));
                         steps.append(tween::moveLocal(players, Vec3(0, height, -step), 0.2f));
                         steps.append(tween::moveLocal(players, Vec3(0, height, 0), 0.2f));
                     }});
}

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
    if (ui && ui->falldown) return logInfo("이미 넘어지는 이벤트 종료");
    warningStart();
    if (!Manager_Sound::Inn()) return logWarning("Sound Manager not found.");
    const bool vr = isVRScene();
    const Ref<Node> rig = vr ? playerCamera : players;
    switch (nowEventNum) {
        case 1:
        case 2: fall(rig), narrate(3, {this, [this] { WarningPopup2(); }}); break;
        case 3: stumble(rig, vr), narrate(2, {this, [this] { WarningPopup1(); }}); break;
        case 4:
            fall(rig);
            if (vr) {
                setShown(blood, true);
            } else if (warningPopup.hasIndex(2)) {
                warningPopup[2]->show();
            }
            narrate(3, {this, [this] { WarningPopup3(); }});
            break;
        default: break;
    }
}

void Frax_WaterManager::popup(int narration, int shown) {
    const bool vr = isVRScene();
    if (!vr && shown == 2) {
        // The tablet's bare-foot popup came with the fall.
        narrate(narration);
        return BGMConH();
    }
    narrate(narration);
    BGMConH();
    if (warningPopup.hasIndex(shown)) warningPopup[shown]->show();
    if (vr) {
        if (const Ref<Frax_UIEventManager> ui = events()) ui->falldown = true;
    }
}

void Frax_WaterManager::FadeOutIn() {
    if (!FadeImg.hasIndex(1) || !FadeImg[1]) return;
    FadeImg[1]->node().show();
    tween::fade(FadeImg[1], 0.2f, duration);
    if (lc) lc->LifeDicrease();
}

void Frax_WaterManager::OriginRot() {
    if (players) players->setLocalRotation(originRot);
}

void Frax_WaterManager::Func_WaterLight() {
    const Ref<Environment> environment = Environment::current();
    environment->ambient = waterSceneLight;
    environment->fogColor = waterFogLight;
    environment->fog = Fog::Linear;
    environment->fogStart = float(fogStartDistance);
    environment->fogEnd = float(fogEndDistance);
    if (light) light->color = waterLight;
}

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

void Frax_WaterManager::ExitGame() {
    if (const auto controller = CalderController::Instance()) controller->SetVR(false);
    if (const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn()) program->Load_Scene("#00.Index");
}

void Frax_WaterManager::Func_FalseSet() { *Frax_SaveData::_isSet = false; }

// Buttons.

void Frax_UIEventManager::show(const List<Ref<Node>>& _list, int _index, bool _on) {
    if (_list.hasIndex(_index) && _list[_index]) _list[_index]->setActive(_on);
}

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
    if (number >= 1 && number <= 4 && moveAudio && soundManager &&
        soundManager->soundGroup_Effects.hasIndex(9 + number)) {
        moveAudio->setClip(soundManager->soundGroup_Effects[9 + number]);
    }
    if (waterManager) waterManager->Func_PlayTypeCheck(true);
    if (moveAudio) saveClip = moveAudio->clip();
    show(UI, 2, true);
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
}

void Frax_UIEventManager::Button_NormalShoesPick() {
    Button_AquaShoesPick();
    if (waterManager) waterManager->OriginRot();
}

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
        waterManager->Func_PlayTypeCheck(true);
    }
}

void Frax_UIEventManager::Button_DeepWater() {
    areaDone();
    openMarkers(safe, safeWaterPos, waterfall, WaterFallPos, deepWaterPos);
    setShown(deepCol, false);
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
    if (!isVRScene()) {
        if (player) tween::rotate(player, Vec3(0, 0, 0), 2);
        if (waterManager->playerCamera) tween::rotate(waterManager->playerCamera, Vec3(0, -122, 0), 2);
    }
}

void Frax_UIEventManager::Button_Oneofthree_3() {
    if (waterManager) waterManager->NarrationsSound(15);
    show(UI, 4, false);
}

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
    if (const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn()) {
        program->run(program->Set_XR(false, {}));
    }
    tween::after(1, {this, [this] { Func_GoIndex(); }});
}

void Frax_UIEventManager::Func_GoIndex() {
    if (const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn()) program->Load_Scene("#00.Index");
}

}  // namespace vq::app::c000300108
