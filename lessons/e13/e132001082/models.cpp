/*
 * Turns found and lost cards into animals and decides which animals stand on the stage. Card
 * events enter through ImageTargetControl, pass to Models and leave through the callbacks that the
 * current state has set. LoadModel resets the stage for the state just entered and reads
 * selectMaker, which OnTacking wrote before.
 */
#include "lessons/e13/e132001082/models.h"

#include "lessons/e13/e132001082/ui_canvas.h"

namespace vq::app::e132001082 {

namespace {

float restingHeight(const Node& animal) { return animal.name() == "03_Elephant" ? -0.183f : -0.013f; }

}  // namespace

void Main::wake() {
    MainOf::wake();
    Ar::onStarted({this, &Main::OnCalderStarted});
}

void ImageTargetControl::OnTrackingFound() {
    enableContent(false, true);
    models().OnTacking(mTrackableBehaviour->markerName());
}

void ImageTargetControl::OnTrackingLost() {
    enableContent(false, false);
    models().OnLost(mTrackableBehaviour->markerName());
}

void Models::placeStage() {
    Animal->setLocalPosition({0, 0, 0.417f});
    Animal->setLocalScale(Vec3::one);
    Animal->setLocalEuler({0, 180, 0});
}

void Models::hideAnimals() {
    for (const Ref<Node> animal : Animals) {
        animal->setLocalPosition({0, restingHeight(*animal), 0});
        animal->hide();
    }
}

void Models::showAnimal(int index, float x) {
    const Ref<Node> animal = Animals[index];
    animal->setLocalPosition({x, restingHeight(*animal), 0});
    animal->show();
}

void Models::RestModel() {
    Animal->hide();
    hideAnimals();
}

// Hides everything first, so states other than OBSERVE and QUIZ keep an empty stage. QUIZ gets the
// stage without animals, since its picks add them one by one.
void Models::LoadModel() {
    RestModel();
    show(ui().Btn_Prev);
    const bool observing = isInState(ContentStates::OBSERVE);
    if (!observing && !isInState(ContentStates::QUIZ)) return;
    placeStage();
    Animal->show();
    if (observing) showAnimal(selectMaker, 0);
}

void Models::OnTacking(const String& name) {
    logInfo("*** [ Models ] OnTacking : " + name);
    const int row = MarkerNames.indexOf(name);
    const Callback<String> report = quizTrack;  // a change of state empties the field during the call
    if (isInState(ContentStates::QUIZ)) {
        if (row >= 0) report(getMarkerName(row));
    } else if (isInState(ContentStates::MARKER_ANIMAL)) {
        if (row >= 0) {
            // Set before the report, because the report leads to OBSERVE, whose stage, facts and
            // narration read it.
            selectMaker = row;
            report(getMarkerName(row));
        }
        // For an unknown card the row is -1, while the name is still that of the animal chosen
        // before.
        logInfo("MARKER_ANIMAL Index : {0},{1}", row, getMarkerName(selectMaker));
    }
}

void Models::OnLost(const String& name) {
    logInfo("*** [ Models ] OnLost : " + name);
    if (const int row = MarkerNames.indexOf(name); row >= 0) quizLost(getMarkerName(row));
}

}  // namespace vq::app::e132001082
