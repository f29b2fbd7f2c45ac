/*
 * Ties the lesson together: it sets up the shared parts and the phases, and hands picks and clicks
 * to the phase they belong to. It also notes finished places and holds back the exit until none is
 * missing. _learningPhase follows the order given to setPhases, so 2 means Phase3_Animal.
 */
#include "lessons/e13/e132001033/ground_animals.h"

namespace vq::app::e132001033 {

void Lesson::wake() {
    PelzoSceneVR::wake();
    Common->Initialize(this);
    setPhases({Phase0, Phase1_Animal, Phase3_Animal, Phase2_Animal});
    resetKeepingPhase();

    if (Screen::width() <= 2560) return;
    // Panels move outwards from the middle: an x of 100 becomes 130, -100 becomes -130, and 0
    // stays.
    constexpr float spread = 1.3f;
    for (Ref<Node> panel : viewPopUp) {
        panel->setLocalPosition(panel->localPosition().withX(panel->localPosition().x * spread));
    }
}

void Lesson::Reset() {
    PelzoSceneVR::Reset();
    Common->Reset();
}

void Lesson::updatePhase() {
    PelzoSceneVR::updatePhase();
    CameraMove->SetTransform();
}

void Lesson::OnEvent_3DPicking(Ref<Node> picked) {
    const String& name = picked->name();
    // Either name leads to the same call; PlayAction chooses the animal by its own counter, not by
    // what was picked.
    if (equalsIgnoringCase(name, "EndSquirrel") || equalsIgnoringCase(name, "MainCow")) Phase1_Animal->PlayAction();
    if (equalsIgnoringCase(name, "GroundUpSnakePlay")) Phase3_Animal->PlayAction();
}

void Lesson::OnClick_NextAnimal() {
    JSoundManager::Instance->PlayEffect("button");
    if (_learningPhase == 1) Phase1_Animal->NextAnimal();
    if (_learningPhase == 2) Phase3_Animal->NextAnimal();
}

void Lesson::OnClick_InDetail() {
    JSoundManager::Instance->PlayEffect("button");
    if (_learningPhase == 1) Phase1_Animal->PlayAction();
    if (_learningPhase == 2) Phase3_Animal->PlayAction();
}

void Lesson::AntZoomIn() { Phase3_Animal->ZoomIn(); }

// The type is a number of eAnimalType, 3 for the ant or 4 for the snake. It counts only on the way
// down.
void Lesson::GotoUnderGround(int type) { Phase3_Animal->Fade(static_cast<eAnimalType>(type)); }

void Lesson::IsFinish(int index) {
    if (!Common->Exits.hasIndex(index)) return logError("There is no place {}", index);
    Common->Exits[index] = true;
}

void Lesson::OnClick_Exit(Ref<Node> exit) {
    if (Common->AllTrue()) show(exit);
}

}  // namespace vq::app::e132001033
