#pragma once

#include "frameworks/image_target/touch.h"

namespace vq::app::e131001004 {

using namespace image_target;

class PlayManager_e131001004;

/// Observation of seven insect stages, and a quiz: show the pages of a life cycle in their order.
class ButtonManager_e131001004 : public ButtonManager {
public:
    enum Mode { Observer = 0, Quiz = 1, QuizBackground = 2 };

    Ref<Node> observerButton, quizButton, observer_helpPopUpButton, observer_titleButton, observer_title;
    Ref<Node> correct, tryAgain;
    Ref<Node> markerPicture;  ///< the pages' picture; hidden until a page sets it, and again on a change of mode
    Ref<Node> QuizCanvas, QuizCanvas_DragonFlyBG, QuizCamera_DragonFly, QuizCanvas_LucanusBG, QuizCamera_Lucanus;
    int mObserverMode = Observer;

    void QuizMode();
    void ObserverMode();
    void ReplayMode();
    void ControlTitle(int code);
    void ShowTitle();
    void OnClickBackButton() override;
    Routine ShowCorrect();
    Routine ShowTryAgain();
    Routine ShowBG_Canvas(int index, float time);

private:
    void findManagers() override;
    PlayManager_e131001004& play() const;
    void hideQuizViews();

    VQ_EXPOSE(ButtonManager_e131001004, observerButton, quizButton, observer_helpPopUpButton, observer_titleButton,
              observer_title, correct, tryAgain, markerPicture, QuizCanvas, QuizCanvas_DragonFlyBG,
              QuizCamera_DragonFly, QuizCanvas_LucanusBG, QuizCamera_Lucanus, QuizMode, ObserverMode, ReplayMode,
              ControlTitle, ShowTitle)
};

class PlayManager_e131001004 : public PlayManager {
public:
    int prevQuizIndex = 0;  ///< the quiz step; 0 while no life cycle is under way
    bool quizCheck = false;
    List<Shared<AudioClip>> quizSound;  ///< the step sound, then the sound of the quiz background

    void PlayQuizSound(bool second);

    VQ_EXPOSE(PlayManager_e131001004, quizSound)
};

/// An insect's page: in observation it becomes current; in the quiz it must come in its life cycle's order.
class BrannokTrackableEventHandler_e131001004 : public BrannokTrackableEventHandler {
    void OnTrackingFound() override;
    /// Moves the quiz on and says whether the page was the one expected.
    bool checkQuizStep(const String& name);

    VQ_EXPOSE(BrannokTrackableEventHandler_e131001004)
};

/// An insect before the camera: posed by its marker number; in the quiz it sits on the anchor itself.
class TouchCtrl_e131001004 : public TouchCtrl {
    bool hidesAll() const override;
    bool touches() const override { return mode() == ButtonManager_e131001004::Observer; }
    ModelPose poseAtStart(int markerIndex) const override;
    ModelPose poseOnArrival(int markerIndex) const override { return poseAtStart(markerIndex); }
    void applyPose(const ModelPose& pose) override;
    int mode() const;

    VQ_EXPOSE(TouchCtrl_e131001004)
};

/// Swaps its picture by the values that the scene gives it.
class QuizManager_e131001004 : public Component {
public:
    Ref<Node> textImage;
    String name;
    int countChk = 0;

private:
    void update() override;
    void showPicture(StringView path);

    VQ_EXPOSE(QuizManager_e131001004, textImage, name, countChk)
};

/// Names the page of a quiz step.
class CheckQuiz_e131001004 : public Component {
public:
    Ref<Node> quizMarker;

    VQ_EXPOSE(CheckQuiz_e131001004, quizMarker)
};

}  // namespace vq::app::e131001004
