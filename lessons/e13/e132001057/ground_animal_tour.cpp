/*
 * Runs a lesson of two timed tours, with three animals each, entered from a menu phase. In a tour,
 * a coroutine plays the shared timeline for a set number of seconds, pauses it, narrates, then
 * shows the animal's pop-up and waits. Two button paths meet there: the detail button plays that
 * animal's own director, whose stop reveals NextAndEnd, and the next button sets the flag that the
 * waiting coroutine polls. Animals are numbered 0 to 5 across both tours, and the same number
 * indexes directors and pop-ups.
 */
#include "lessons/e13/e132001057/ground_animal_tour.h"

namespace vq::app::e132001057 {

void Lesson::wake() {
    PelzoSceneVR::wake();
    Common->Initialize(this);
    // List positions have to match the numbers 1 and 2 that the menu handlers and
    // OnClick_NextAnimal use.
    setPhases({Phase0, Phase1_Animal, Phase2_Animal});
    resetKeepingPhase();
}

void Lesson::OnClick_NextAnimal() {
    if (_learningPhase == 1) Phase1_Animal->NextAnimal();
    if (_learningPhase == 2) Phase2_Animal->NextAnimal();
}

// The animals' details

void NCommon::Initialize(Ref<PhasedScene> scene) {
    AnimalCommon::Initialize(scene);
    for (int animal = 0; animal < static_cast<int>(eAnimalType::Max); ++animal) {
        // The index is captured by value, so each director reports its own animal after the loop
        // has moved on.
        AnimalPlayableDirectors[animal]->stopped.add([this, animal] { onDetailsStopped(animal); });
    }
}

void NCommon::Play_AnimalsPD(int Playindex) {
    if (!AnimalPlayableDirectors.hasIndex(Playindex)) return logError("There is no animal {}", Playindex);
    AnimalPlayableDirectors[Playindex]->play();
}

void NCommon::onDetailsStopped(int animal) {
    if (animal == 0) {
        show(Animals);
        Animals->setLocalPosition({0.03f, 0.06f, 0.01f});
        Animals->setLocalEuler({-4.828f, -148.55f, -27.81f});
    }
    if (animal == 2) showOnly(cow, 1);
    show(NextAndEnd[animal]);
}

void NCommon::ResetPopups(int index) {
    // Tours count from 1: index 2 hides pop-ups 3, 4 and 5.
    for (int animal = 3 * (index - 1); animal < 3 * index; ++animal) hide(PopUp[animal]);
}

// What the phases share

void NPhase::placeRig(Vec3 position, float yaw, float pitch) {
    Node& camera = Scene->SceneCamera->node();
    // Position and yaw go to the camera's parent, and only pitch to the camera itself.
    camera.parent()->setPosition(position);
    camera.parent()->setEuler({0, yaw, 0});
    camera.setLocalEuler({pitch, 0, 0});
}

Task<> NPhase0_MainMenu::Activate() {
    co_await NPhase::Activate();
    Scene->PlayNarrationSound(ground_animals::menuNarration);
    placeRig({1.1f, 0.84f, -1.59f}, -3.408f, 16.144f);
}

Task<> NTourPhase::Activate() {
    co_await NPhase::Activate();
    holdAtStart(PlayableDirector);
}

Task<> NTourPhase::stopAt(eAnimalType animal) {
    // Does not clear _nextAnimal itself: callers must do so first, or the request from the
    // previous stop would end this one at once.
    Common()->SetActiveAnimalUI(animal);
    while (!_nextAnimal) co_await Scene->WaitForSeconds(0.1f);
}

// Above the ground

Task<> NPhase1_Animal::Activate() {
    co_await NTourPhase::Activate();
    placeRig({5.616f, 0.782f, -4.745f}, -43.2f, 0);
    // Undoes what onDetailsStopped leaves behind, the moved Animals and the second cow, so that a
    // repeated tour starts alike.
    show(Common()->Animals);
    Common()->Animals->setLocalPosition({0.028f, 0.109f, -0.055f});
    Common()->Animals->setLocalEuler({0, 65.992f, 0});
    showOnly(Common()->cow, 0);
    Common()->cow[0]->setLocalPosition({0.25f, -0.05f, -0.73f});
    hide(SquirrelRun);
}

Task<> NPhase1_Animal::UpdateAsync() {
    co_await NTourPhase::UpdateAsync();

    PlayableDirector->play();
    // The timeline runs during this wait, so the seconds decide where it pauses.
    co_await narrateFor("Science/05/na_05_01_03", AnimalPauseTimes[0]);
    PlayableDirector->pause();
    co_await narrateFor("Science/05/na_05_01_04", 11);
    _nextAnimal = false;
    co_await stopAt(eAnimalType::Animal1);

    PlayableDirector->play();
    co_await narrateFor("Science/05/na_05_01_05", 10);
    PlayableDirector->pause();
    // With the 10 seconds above, this gives the narration 15 seconds before the next one starts.
    co_await Scene->WaitForSeconds(5);
    co_await narrateFor("Science/05/na_05_01_06", 18);
    _nextAnimal = false;
    co_await stopAt(eAnimalType::Animal2);

    PlayableDirector->play();
    co_await narrateFor("Science/05/na_05_01_07", 11);
    PlayableDirector->pause();
    co_await narrateFor("Science/05/na_05_01_08", 10);
    _nextAnimal = false;
    co_await stopAt(eAnimalType::Animal3);

    Scene->BeginPhase();
}

Task<> NPhase1_Animal::narrateFor(String name, float seconds) {
    Scene->PlayNarrationSound(name);
    co_await Scene->WaitForSeconds(seconds);
}

Task<> NPhase1_Animal::Deactivate() {
    co_await NTourPhase::Deactivate();
    Common()->ResetPopups(1);
}

// Under the ground

Task<> NPhase2_Animal::Activate() {
    co_await NTourPhase::Activate();
    placeRig({1.1f, 0.84f, -1.59f}, -84, -39.7f);
}

Task<> NPhase2_Animal::UpdateAsync() {
    co_await NTourPhase::UpdateAsync();
    co_await visit(eAnimalType::Animal4, "Science/05/na_05_01_10");
    co_await visit(eAnimalType::Animal5, "Science/05/na_05_01_11");
    co_await visit(eAnimalType::Animal6, "Science/05/na_05_01_12");
    Scene->BeginPhase();
}

Task<> NPhase2_Animal::visit(eAnimalType animal, String narration) {
    PlayableDirector->play();
    co_await Scene->WaitForSeconds(5);
    PlayableDirector->pause();
    // Cleared before the narration, so a request made while it plays still counts and stopAt
    // returns without waiting.
    _nextAnimal = false;
    Scene->PlayNarrationSound(narration);
    // The length is that of the current narration, so it must be read after the sound starts.
    co_await Scene->WaitForSeconds(Scene->GetCurrentNarrationLength());
    co_await stopAt(animal);
}

Task<> NPhase2_Animal::Deactivate() {
    co_await NTourPhase::Deactivate();
    Common()->ResetPopups(2);
    hide(SpotLight);
}

}  // namespace vq::app::e132001057
