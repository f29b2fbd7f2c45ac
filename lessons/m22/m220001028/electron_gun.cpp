/*
 * Runs a game in which the player collects electrons with a gun and fires them at atoms, each of
 * which needs an exact number. A click on an electron or atom only records its index, starts the
 * gun's clip and switches the pointer off. When the clip ends, the gun calls back into
 * ChargeElectron or ShootElectron, which does the counting and switches the pointer on again. The
 * objects find the manager through its shared instance, and InitGameMode must run before play
 * because it hands out the indexes. Guides, hover buttons and drifting electrons complete the
 * scene.
 */
#include "lessons/m22/m220001028/electron_gun.h"

namespace vq::app::m220001028 {

void GameManager_m220001028::start() {
    // The first manager to start keeps the role; a later one does not replace it.
    if (!_instance) _instance = this;
    // It waits hidden until the guide's end shows the game.
    node().setActive(false);
}

void GameManager_m220001028::hideAll(const List<Ref<Node>>& nodes) {
    for (const Ref<Node>& entry : nodes) setActiveIfSet(entry, false);
}

void GameManager_m220001028::resetElectrons() {
    for (const Ref<Electron_m220001028>& electron : Electrons) {
        if (!electron) continue;
        electron->node().setActive(true);
        electron->Init();
    }
}

void GameManager_m220001028::InitGameMode() {
    success_all = gun_active = false;
    setActiveIfSet(SuccessPopup, false);
    // Clicks stay off while the gun opens. SetGunActive, reached through the gun's ActiveGun,
    // turns them on.
    PointerEnable(false);
    setActiveIfSet(ReStartButton, false);
    current_electron_num = 0;
    setActiveIfSet(GameUIGroup, true);
    setActiveIfSet(GameHUDGroup, true);
    UpdateCatchedElectrons();
    hideAll(SuccessMolecules);
    for (int i = 0; i < Electrons.size(); ++i) {
        if (!Electrons[i]) continue;
        Electrons[i]->node().setActive(true);
        Electrons[i]->Init();
        // The index is the slot in the list. ElectronClick reads it back later, so the list must
        // keep its order during play.
        Electrons[i]->Index(i);
    }
    for (int i = 0; i < Atoms.size(); ++i) {
        if (!Atoms[i]) continue;
        Atoms[i]->Index(i);
        Atoms[i]->Init();
    }
    current_electron_index = current_atom_index = -1;
    hideAll(ElectronNums);
    if (GunOpenSound) GunOpenSound->play();
    for (const Ref<MoveElectron_m220001028>& mover : MoveElectrons) {
        if (mover) mover->Init();
    }
}

void GameManager_m220001028::SetGunActive() {
    gun_active = true;
    PointerEnable(true);
    setActiveIfSet(ReStartButton, true);
}

void GameManager_m220001028::PointerEnable(bool enable) {
    if (ReticlePointer) ReticlePointer->setEnabled(enable);
    if (ReticlePointerVR) ReticlePointerVR->setEnabled(enable);
}

void GameManager_m220001028::UpdateCatchedElectrons() {
    // Shows the first icons up to the count: with 3 electrons held, slots 0 to 2 are on and the
    // rest off. The grid is rebuilt afterwards so that it sees the new set.
    for (int i = 0; i < CatchedElectrons.size(); ++i) setActiveIfSet(CatchedElectrons[i], i < current_electron_num);
    if (ElectronGrid) ElectronGrid->rebuild();
}

void GameManager_m220001028::update() {
    if (!gun_active) return;
    // A button outranks an electron, and the target pointer is left for when neither is under the
    // pointer, so one kind shows at a time.
    const bool onButton = button_on, onElectron = !button_on && electron_on;
    if (Reticle) Reticle->setEnabled(onButton);
    setActiveIfSet(ReticleFill, onButton);
    setActiveIfSet(ElectronPointer, onElectron);
    setActiveIfSet(TargetPointer, !onButton && !onElectron);
}

void GameManager_m220001028::ElectronClick(Ref<Electron_m220001028> electron) {
    current_electron_index = electron->Index();
    electron->node().setActive(false);
    if (GunSound && GreenGunAudioClip) GunSound->playOneShot(GreenGunAudioClip);
    if (Gun) Gun->Charge();
    // Cleared by hand because the electron just pointed at is now hidden; otherwise update would
    // go on showing the electron pointer.
    electron_on = false;
    PointerEnable(false);
}

void GameManager_m220001028::ChargeElectron() {
    if (Electrons.hasIndex(current_electron_index) && Electrons[current_electron_index]) {
        // Anything above the limit is lost: with a limit of 8, holding 7 and collecting 2 gives 8.
        current_electron_num =
            std::min(MaxElectronNum, current_electron_num + Electrons[current_electron_index]->ElectronNum);
        UpdateCatchedElectrons();
    }
    current_electron_index = -1;
    PointerEnable(true);
    const bool anyShown = std::ranges::any_of(
        Electrons, [](const Ref<Electron_m220001028>& electron) { return electron && electron->node().active(); });
    // Once the last electron has been collected all of them return, so the supply cannot run out.
    if (!anyShown) resetElectrons();
}

void GameManager_m220001028::AtomClick(Ref<Atom_m220001028> atom) {
    // Leaves before the pointer is switched off, since without a shot no clip would end and switch
    // it on again.
    if (current_electron_num == 0) return;
    if (GunSound && BlueGunAudioClip) GunSound->playOneShot(BlueGunAudioClip);
    current_atom_index = atom->Index();
    if (Gun) Gun->Shoot();
    PointerEnable(false);
}

void GameManager_m220001028::ShootElectron() {
    // Takes the count and empties the gun in one step, so the charge is spent whether the shot is
    // right or wrong.
    const int fired = std::exchange(current_electron_num, 0);
    UpdateCatchedElectrons();
    const Ref<Atom_m220001028> atom = Atoms.hasIndex(current_atom_index) ? Atoms[current_atom_index] : nullptr;
    if (!atom) {
        PointerEnable(true);
        return;
    }
    logInfo("Current {0} : {1} Num {2}", fired, current_atom_index, atom->WholeElectronNum);
    // Only the exact number counts: for an atom that needs 2, firing 3 is as wrong as firing 1.
    if (fired == atom->WholeElectronNum) {
        if (ResultSound && GreenResultAudioClip) ResultSound->playOneShot(GreenResultAudioClip);
        if (SuccessMolecules.hasIndex(current_atom_index)) setActiveIfSet(SuccessMolecules[current_atom_index], true);
        if (ElectronNums.hasIndex(current_atom_index)) setActiveIfSet(ElectronNums[current_atom_index], true);
        // Has to follow the activation above, because it reads the molecules' visible state. An
        // unset entry counts as not solved.
        success_all = std::ranges::all_of(SuccessMolecules,
                                          [](const Ref<Node>& molecule) { return molecule && molecule->active(); });
        atom->ShowCorrect();
    } else {
        if (ResultSound && BlueResultAudioClip) ResultSound->playOneShot(BlueResultAudioClip);
        atom->ShowWrong();
    }
    PointerEnable(true);
}

void GameManager_m220001028::ReStartGame() {
    current_electron_num = 0;
    // With -1 in place, a clip that ends after the restart finds no electron or atom to act on.
    // `gun_active` is left alone, so play continues without the opening.
    current_electron_index = current_atom_index = -1;
    UpdateCatchedElectrons();
    hideAll(SuccessMolecules);
    resetElectrons();
    for (const Ref<Atom_m220001028>& atom : Atoms) {
        if (atom) atom->Init();
    }
    hideAll(ElectronNums);
    setActiveIfSet(SuccessPopup, false);
    button_on = electron_on = atom_on = success_all = false;
}

void GameManager_m220001028::AddElectron(int added_num) {
    current_electron_num = std::min(MaxElectronNum, current_electron_num + added_num);
    UpdateCatchedElectrons();
}

void GameManager_m220001028::MinusElectron(int minus_num) {
    // Stops at 0, as AddElectron stops at the upper limit.
    current_electron_num = std::max(0, current_electron_num - minus_num);
    UpdateCatchedElectrons();
}

void Atom_m220001028::OnClick() {
    if (const Ref<GameManager_m220001028> manager = GameManager_m220001028::Instance()) manager->AtomClick(this);
}

void Atom_m220001028::enableCollider(bool enable) {
    if (const Ref<Collider> box = node().get<Collider>()) box->setEnabled(enable);
}

void Atom_m220001028::Init() {
    HideResults();
    enableCollider(true);
    is_on = false;
}

void Atom_m220001028::ShowCorrect() {
    setActiveIfSet(CorrectResult, true);
    // A solved atom takes no more clicks until Init turns the collider on again.
    enableCollider(false);
}

void Atom_m220001028::ShowWrong() {
    setActiveIfSet(WrongResult, true);
    // The method is looked up by its name, so renaming HideResults means changing this string too.
    callLater("HideResults", 1);
}

void Atom_m220001028::HideResults() {
    setActiveIfSet(CorrectResult, false);
    setActiveIfSet(WrongResult, false);
}

void Electron_m220001028::OnClick() {
    if (const Ref<GameManager_m220001028> manager = GameManager_m220001028::Instance()) manager->ElectronClick(this);
}

void Gun_m220001028::update() {
    if (!GunCenter1 || !cam) return;
    const Quat look = cam->node().rotation();
    // Keeps only the turn about the vertical axis, so this part swings sideways and stays level
    // while `GunCenter2` takes the full view direction. Dropping x and z shortens the quaternion,
    // hence the normalizing.
    GunCenter1->setRotation(Quat(0, look.y, 0, look.w).normalized());
    if (GunCenter2) GunCenter2->setRotation(look);
}

void Gun_m220001028::ActiveGun() {
    if (const Ref<GameManager_m220001028> manager = GameManager_m220001028::Instance()) manager->SetGunActive();
}

void Gun_m220001028::ChargeAniFinished() {
    if (const Ref<GameManager_m220001028> manager = GameManager_m220001028::Instance()) manager->ChargeElectron();
}

void Gun_m220001028::ShootAniFinished() {
    if (const Ref<GameManager_m220001028> manager = GameManager_m220001028::Instance()) manager->ShootElectron();
}

void MoveElectron_m220001028::Init() {
    default_position = node().localPosition();
    // A speed of zero would hold the electron still and a negative one would push it away from its
    // goal.
    if (Speed <= 0) Speed = 1;
    move_state = 1;
}

void MoveElectron_m220001028::physicsStep() {
    if (move_state == 1) {
        // Goals are drawn around the starting position, not the current one, so the electron does
        // not wander off over time.
        move_position = default_position + Random::insideUnitSphere() * MaxMoveDistance;
        move_state = 2;
    } else if (move_state == 2) {
        if (passed_time >= MoveTime) {
            move_state = 1;
            passed_time = 0;
            return;
        }
        // Covers a share of the remaining distance: at speed 1 and a step of 0.02 that is 2
        // percent. It slows down near the goal, so `MoveTime` ends the leg, not arrival.
        node().setLocalPosition(lerp(node().localPosition(), move_position, Time::delta() * Speed));
        passed_time += Time::delta();
    }
}

void ShowGuide_m220001028::Show(int step) {
    // A step outside the list hides every guide, though the group is still shown.
    for (int i = 0; i < Guides.size(); ++i) setActiveIfSet(Guides[i], i == step);
    setActiveIfSet(GuideGroup, true);
}

void ShowGuide_m220001028::PlayInSound(int index) {
    if (!InSound || !Audios.hasIndex(index)) return;
    InSound->stop();
    InSound->setClip(Audios[index]);
    InSound->play();
}

void ShowGuide_m220001028::GameStart() {
    // The event goes first; InitGameMode does not activate the manager's own node, which start has
    // hidden.
    if (EnableEvent) EnableEvent->OnClick();
    if (const Ref<GameManager_m220001028> manager = GameManager_m220001028::Instance()) manager->InitGameMode();
}

void InGameButton_220001028::SetEventOn() {
    const Ref<GameManager_m220001028> manager = GameManager_m220001028::Instance();
    // Ignores hovering while the game is hidden, so no button state is carried into it.
    if (manager && manager->node().activeInHierarchy()) manager->OnButton();
}

void InGameButton_220001028::SetEventOff() {
    const Ref<GameManager_m220001028> manager = GameManager_m220001028::Instance();
    if (manager && manager->node().activeInHierarchy()) manager->OffButton();
}

}  // namespace vq::app::m220001028
