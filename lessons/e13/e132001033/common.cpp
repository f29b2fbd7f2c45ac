/*
 * Gives the lesson's phases one camera rig, one zoom and one way to clear their pop-ups, and runs
 * the main menu. Initialize must come before CameraSetting, which moves the parent node found
 * there. The menu shows all its panels and can then narrow them to one.
 */
#include "lessons/e13/e132001033/common.h"

#include "lessons/e13/e132001033/ground_animals.h"

namespace vq::app::e132001033 {

void NCommon::Initialize(Ref<PhasedScene> scene) {
    AnimalCommon::Initialize(scene);
    CameraParent = Cameras[0]->node().parent();
    hide(Exitbuttons);
}

void NCommon::InitZoom(float value) {
    for (Ref<Camera> camera : Cameras) camera->fieldOfView = value;
}

Task<> NCommon::ZoomIn(float value, bool zoomIn) {
    for (float elapsed = 0; elapsed < 3;) {
        elapsed += Time::delta();
        // Each step starts from the current field of view, so the change builds up: from 30 to 15
        // at 0.1 s a frame, it gives 28.5, then 25.8.
        InitZoom(lerp(Cameras[0]->fieldOfView, zoomIn ? value : BaseFov, elapsed));
        co_await Scene->WaitForSeconds(0);
    }
}

void NCommon::CameraSetting(Vec3 Pos, float fRotX, float fRotY) {
    CameraParent->setLocalPosition(Pos);
    CameraParent->setLocalEuler({0, fRotY, 0});
    Cameras[0]->node().setLocalEuler({fRotX, 0, 0});
}

void NCommon::ResetPopups(eSubscene phase) {
    using enum eSubscene;
    // Indexed by eAnimalType: Phase2_Animal matches entries 3 and 4, the ant and the snake.
    const eSubscene phaseOfAnimal[] = {Phase1_Animal, Phase1_Animal, Phase3_Animal, Phase2_Animal, Phase2_Animal};
    for (int animal = 0; animal < static_cast<int>(eAnimalType::Max); ++animal) {
        if (phaseOfAnimal[animal] == phase) hide(PopUp[animal], Descriptions[animal]);
    }
    InitZoom(BaseFov);
}

Task<> NPhase0_MainMenu::Activate() {
    co_await NPhase::Activate();
    Scene->PlayNarrationSound(ground_animals::menuNarration);
    Common()->CameraSetting({0, 0, 0}, 0, -2.15f);
    show(Phases);
    if (!EyeRaycaster->active()) {
        hide(Phase2);
        show(EyeRaycaster);
    }
    gyro->setEnabled(true);
}

void NPhase0_MainMenu::PlayAnimalPhase(int index) {
    if (index < 1 || index > Phases.size()) return logError("There is no place {}", index);
    showOnly(Phases, index - 1);
}

}  // namespace vq::app::e132001033
