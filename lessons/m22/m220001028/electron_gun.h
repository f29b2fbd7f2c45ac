#pragma once

#include "frameworks/marker_kit/buttons/buttons.h"
#include "frameworks/marker_kit/gaze/reticles.h"

namespace vq::app::m220001028 {

using namespace marker_kit;

class Atom_m220001028;
class Electron_m220001028;
class Gun_m220001028;
class MoveElectron_m220001028;

/// What the reticles report to a target: the gaze coming onto it, and leaving it.
class GazeSwitch : public Component {
public:
    bool is_on = false;

    void SetEventDelta(float m_fDelta) {
        if (m_fDelta > 0 && !is_on) {
            is_on = true;
            SetEventOn();
        } else if (m_fDelta <= 0 && is_on) {
            is_on = false;
            SetEventOff();
        }
    }

protected:
    virtual void SetEventOn() = 0;
    virtual void SetEventOff() = 0;
};

/// The game: electrons picked load the gun, and an atom shot with exactly the electrons it needs is complete.
class GameManager_m220001028 : public Component {
public:
    static Ref<GameManager_m220001028> Instance() { return _instance; }

    Ref<C_Reticle> ReticlePointer, ReticlePointerVR;
    Ref<Image> Reticle;
    Ref<Node> ReticleFill, ElectronPointer, TargetPointer;
    Ref<Node> GameUIGroup, GameHUDGroup, ReStartButton, SuccessPopup;
    Ref<AudioSource> GunOpenSound, GunSound, ResultSound;
    Shared<AudioClip> GreenGunAudioClip, BlueGunAudioClip, GreenResultAudioClip, BlueResultAudioClip;
    Ref<GridLayout> ElectronGrid;
    List<Ref<Node>> CatchedElectrons, SuccessMolecules, ElectronNums;
    Ref<Gun_m220001028> Gun;
    List<Ref<Atom_m220001028>> Atoms;
    List<Ref<Electron_m220001028>> Electrons;
    List<Ref<MoveElectron_m220001028>> MoveElectrons;
    int MaxElectronNum = 10;
    int current_electron_num = 0, current_electron_index = -1, current_atom_index = -1;
    bool button_on = false, electron_on = false, atom_on = false, success_all = false, gun_active = false;

    void InitGameMode();
    void SetGunActive();
    void PointerEnable(bool enable);
    void UpdateCatchedElectrons();
    void ElectronClick(Ref<Electron_m220001028> electron);
    void ChargeElectron();
    void AtomClick(Ref<Atom_m220001028> atom);
    void ShootElectron();
    void ReStartGame();
    void AtomFinish() {
        if (success_all) setActiveIfSet(SuccessPopup, true);
    }
    void AddElectron(int added_num);
    void MinusElectron(int minus_num);
    void OnElectron() { electron_on = true; }
    void OffElectron() { electron_on = false; }
    void OnAtom() { atom_on = true; }
    void OffAtom() { atom_on = false; }
    void OnButton() { button_on = true; }
    void OffButton() { button_on = false; }

private:
    void start() override;
    void update() override;
    void hideAll(const List<Ref<Node>>& nodes);
    void resetElectrons();

    static inline Ref<GameManager_m220001028> _instance;

    VQ_EXPOSE(GameManager_m220001028, ReticlePointer, ReticlePointerVR, Reticle, ReticleFill, ElectronPointer,
              TargetPointer, GameUIGroup, GameHUDGroup, ReStartButton, SuccessPopup, GunOpenSound, GunSound,
              ResultSound, GreenGunAudioClip, BlueGunAudioClip, GreenResultAudioClip, BlueResultAudioClip, ElectronGrid,
              CatchedElectrons, SuccessMolecules, ElectronNums, Gun, Atoms, Electrons, MoveElectrons, MaxElectronNum,
              InitGameMode, SetGunActive, PointerEnable, UpdateCatchedElectrons, ChargeElectron, ShootElectron,
              ReStartGame, AtomFinish, AddElectron, MinusElectron, OnElectron, OffElectron, OnAtom, OffAtom, OnButton,
              OffButton)
};

/// An atom to shoot at; it needs `WholeElectronNum` electrons at once. Its box collider takes the gaze.
class Atom_m220001028 : public GazeSwitch {
public:
    Event<> OnEvent, OffEvent;
    Ref<Node> CorrectResult, WrongResult;
    int index = -1;
    int WholeElectronNum = 0;

    int Index() const { return index; }
    void Index(int value) { index = value; }
    void OnClick();
    void Init();
    void ShowCorrect();
    void ShowWrong();
    void HideResults();

private:
    void SetEventOn() override { OnEvent(); }
    void SetEventOff() override { OffEvent(); }
    void enableCollider(bool enable);

    VQ_EXPOSE(Atom_m220001028, OnEvent, OffEvent, CorrectResult, WrongResult, WholeElectronNum, SetEventDelta, OnClick,
              HideResults)
};

/// A floating electron; picking it loads the gun with `ElectronNum` electrons.
class Electron_m220001028 : public GazeSwitch {
public:
    Event<> OnEvent, OffEvent;
    int ElectronNum = 1;
    int index = -1;

    int Index() const { return index; }
    void Index(int value) { index = value; }
    void OnClick();
    void Init() { is_on = false; }

private:
    void SetEventOn() override { OnEvent(); }
    void SetEventOff() override { OffEvent(); }

    VQ_EXPOSE(Electron_m220001028, OnEvent, OffEvent, ElectronNum, SetEventDelta, OnClick)
};

/// The gun before the camera: it turns with the view, and its animation splits loading and firing.
class Gun_m220001028 : public Component {
public:
    Ref<Node> GunCenter1, GunCenter2;
    Ref<Animator> GunAnimator;
    List<Ref<Node>> TutoPopups;
    Ref<Camera> cam;

    void Charge() { setTrigger("Charge"); }
    void Shoot() { setTrigger("Shoot"); }
    void ActiveGun();
    void ChargeAniFinished();
    void ShootAniFinished();
    void ShowPopup(int index) {
        if (TutoPopups.hasIndex(index) && TutoPopups[index]) TutoPopups[index]->setActive(true);
    }

private:
    void update() override;
    void setTrigger(const char* name) {
        if (GunAnimator) GunAnimator->setTrigger(name);
    }

    VQ_EXPOSE(Gun_m220001028, GunCenter1, GunCenter2, GunAnimator, TutoPopups, cam, Charge, Shoot, ActiveGun,
              ChargeAniFinished, ShootAniFinished, ShowPopup)
};

/// Lets an electron drift about its place, towards a new random point every `MoveTime`.
class MoveElectron_m220001028 : public Component {
public:
    Vec3 default_position, move_position;
    float MaxMoveDistance = 0.01f;
    float Speed = 1;
    int move_state = 1;  ///< 0 still, 1 choose a new point, 2 moving
    float passed_time = 0;
    float MoveTime = 1;  ///< seconds

    void Init();

private:
    void physicsStep() override;

    VQ_EXPOSE(MoveElectron_m220001028, MaxMoveDistance, Speed, move_state, MoveTime, Init)
};

/// The guide before the game: its pages, its narration, and the start of the game at its end.
class ShowGuide_m220001028 : public Component {
public:
    Ref<Node> GuideGroup;
    List<Ref<Node>> Guides;
    Ref<AudioSource> InSound, OutsideAmbientSound;
    List<Shared<AudioClip>> Audios;
    Ref<C_UIBtnEnable> EnableEvent;

    void Show(int step);
    void Hide() { setActiveIfSet(GuideGroup, false); }
    void PlayInSound(int index);
    void OutAmbientStop() {
        if (OutsideAmbientSound) OutsideAmbientSound->stop();
    }
    void GameStart();

    VQ_EXPOSE(ShowGuide_m220001028, GuideGroup, Guides, InSound, OutsideAmbientSound, Audios, EnableEvent, Show, Hide,
              PlayInSound, OutAmbientStop, GameStart)
};

/// A button that the gaze can rest on: the manager shows the dwell reticle meanwhile.
class InGameButton_220001028 : public GazeSwitch {
    void SetEventOn() override;
    void SetEventOff() override;

    VQ_EXPOSE(InGameButton_220001028, SetEventDelta)
};

}  // namespace vq::app::m220001028
