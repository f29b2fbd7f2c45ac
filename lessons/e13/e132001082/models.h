#pragma once

#include "frameworks/state_lesson/state_lesson.h"

namespace vq::app::e132001082 {

using namespace state_lesson;

enum class ContentStates { INTRO, MARKER, GAME_INTRO, MENU, MARKER_ANIMAL, OBSERVE, QUIZ_INTRO, QUIZ };
using State = state_machine::Quorra::StateBase<ContentStates>;

class Main : public MainOf<ContentStates> {
    void wake() override;
    void OnCalderStarted() { logInfo("OnCalderStarted() called."); }

    VQ_EXPOSE(Main)
};

/// Reports its own card to `Models`, and keeps the card's drawing hidden.
class ImageTargetControl : public state_lesson::ImageTargetControl {
    void start() override { SetTrackableBehaviour(node().get<ImageTarget>()); }
    void OnTrackingFound() override;
    void OnTrackingLost() override;

    VQ_EXPOSE(ImageTargetControl)
};

/// Shows the animals, and passes found and lost cards to the current state. The three lists share their order.
class Models : public Singleton<Models, state_lesson::Models> {
public:
    Ref<Node> Animal;  ///< the stage
    List<Ref<Node>> Animals;
    List<String> MarkerNames = {"Marker_Elephant",  "Marker_Lion", "Marker_Duck", "Marker_Eagle",  "Marker_Sparrow",
                                "Marker_Dragonfly", "Marker_Stag", "Marker_Frog", "Marker_Pieris", "Marker_Stagbeetle"};
    List<String> animalrNames = {"코끼리", "사자", "오리",   "독수리",     "참새",
                                 "잠자리", "사슴", "개구리", "배추흰나비", "사슴벌레"};
    int selectMaker = 0;                   ///< the animal to observe
    Callback<String> quizTrack, quizLost;  ///< each gets the animal's Korean name

    /// Lays the stage out for the current state.
    void LoadModel();
    void RestModel();
    void StarTacking() { Ar::startTracker(); }
    void StopTacking() { Ar::stopTracker(); }
    using state_lesson::Models::OnTacking;
    void OnTacking(const String& name);
    void OnLost(const String& name);
    String getMarkerName(int index) const { return index < 0 ? String() : animalrNames[index]; }
    void SetQuizTrack(Callback<String> action) { quizTrack = action; }
    void SetQuizLost(Callback<String> action) { quizLost = action; }

    /// Undoes the pupil's turning and pinching.
    void placeStage();
    void hideAnimals();
    void showAnimal(int index, float x);

private:
    VQ_EXPOSE(Models, Animal, Animals)
};

inline Models& models() { return *Models::Instance(); }

}  // namespace vq::app::e132001082
