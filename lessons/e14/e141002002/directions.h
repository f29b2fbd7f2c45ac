#pragma once

#include "common/map/map_view.h"
#include "frameworks/image_target/pattern.h"

namespace vq::app::e141002002 {

using namespace image_target;

class PlayManager_e141002002;

inline constexpr const char* mainScene = "e141002002_AMain";
inline constexpr const char* mapScene = "e141002002_GoogleMap";

/// What the lesson keeps for the rest of the run, also across its two scenes.
struct KeptPlace {
    int placeNumber = -1;           ///< 0 school, 1 police station, 2 post office, 3 hospital; -1 none
    bool isMarkerTracking = false;  ///< the town has been found once
};

/// Opens the lesson's package, loads `changeSceneName` from it with its activation held back until it is ready, and
/// lets it in a second after the package is closed. A missing package, or one without scenes, leaves the scene as it
/// is.
Routine ChangeScene(String changeSceneName, std::function<void(Shared<SceneLoad>)> keep);

/// The compass and quiz modes, the title, the place buttons and taps on the town's places.
class ButtonManager_e141002002 : public ButtonManager {
public:
    Ref<Node> compassButton, quizButton, observer_titleButton, observer_title, CompassQuizObj, placeButtonObj;
    List<Shared<Texture>> m_Sprites;  ///< title, title button, compass and quiz buttons by mode; see the scene
    List<Shared<Texture>> markerlessExplain;
    Shared<SceneLoad> sceneAO;

    static KeptPlace& place() { return *kept_; }

    void CompassModeButton();
    void QuizModeButton();
    void ShowTitleButton();
    void MapButton(int num);
    void StartChangeScene() { run("ChangeSceneCall", ChangeSceneCall()); }
    /// The change to the map.
    Routine ChangeSceneCall() {
        return ChangeScene(mapScene, [this](Shared<SceneLoad> load) { sceneAO = load; });
    }
    void StartMode();
    void ShowMap();
    void OnClickBackButton() override;

private:
    void start() override;
    void update() override;
    void findManagers() override;
    PlayManager_e141002002& play() const;
    Ref<PlayManager_e141002002> keptPlay;
    void sprite(const Ref<Node>& target, int number) { showTexture(target, entryOf(m_Sprites, number)); }

    static inline PerLesson<KeptPlace> kept_;

    VQ_EXPOSE(ButtonManager_e141002002, compassButton, quizButton, observer_titleButton, observer_title, CompassQuizObj,
              placeButtonObj, m_Sprites, markerlessExplain, CompassModeButton, QuizModeButton, ShowTitleButton,
              MapButton, StartChangeScene, StartMode, ShowMap, OnClickBackButton)
};

/// The quiz flags, kept across the trip to the map and back. A play manager of a scene entered again gives way to
/// the kept one.
class PlayManager_e141002002 : public Component {
public:
    bool mIsWaitingMode = false;
    bool mIsQuizMode = false;
    bool mIsShowQuiz = false;  ///< a question has been started in this quiz pass
    int quiz_index = -1;       ///< the current question 0 to 3; 4 after the last
    bool mIsFirstLoad = true;  ///< cleared once a place is chosen by a tap

    /// The kept one, if any.
    static Ref<PlayManager_e141002002> instance() { return *kept_; }

private:
    void wake() override;
    void onDestroy() override;
    void leaveWithTheLesson(String, String active);

    static inline PerLesson<Ref<PlayManager_e141002002>> kept_;

    VQ_EXPOSE(PlayManager_e141002002, mIsWaitingMode, mIsQuizMode, mIsShowQuiz, quiz_index, mIsFirstLoad)
};

/// Four questions on the town's directions, each after a short pause, with feedback and a replay after the last.
class QuizManager_e141002002 : public Component {
public:
    Ref<Node> DirectionObj, TryAgainObj, CorrectObj, Quiz1, Quiz2, Quiz3, Quiz4, replayButton;
    Ref<AudioSource> answerSound;
    List<Shared<AudioClip>> m_answerAudio = List<Shared<AudioClip>>::filled(2);  ///< correct, try again

    void CheckQuiz(int answer);
    void PlayQuiz();
    void HideAllQuiz();

private:
    void update() override;
    Ref<Node> question(int index) const;
    Routine ShowQuiz(int index, float wait);
    Routine ShowCorrect();
    Routine ShowTryAgain();
    void answer(int clip);
    Ref<PlayManager_e141002002> play() const { return PlayManager_e141002002::instance(); }

    VQ_EXPOSE(QuizManager_e141002002, DirectionObj, TryAgainObj, CorrectObj, Quiz1, Quiz2, Quiz3, Quiz4, replayButton,
              answerSound, m_answerAudio, CheckQuiz)
};

/// The dial that turns with the device's heading, or with a finger where there is no compass.
class Compass_e141002002 : public Component {
public:
    Ref<Node> LargeCompassLayer;
    Quat currentHeading;

private:
    void start() override;
    void update() override;

    VQ_EXPOSE(Compass_e141002002, LargeCompassLayer)
};

/// The town's page: its first find opens the places for the rest of the run; in the quiz it is ignored.
class BrannokTrackableEventHandlerCompass_e141002002 : public BrannokTrackableEventHandler {
public:
    /// The town model on the page. It stays hidden until the page is first seen, so that the scanning view does not
    /// stand over a town on an empty desk, and then stays open.
    Ref<Node> town;
    /// Where the town stands on its page while the page is not tracked (without the card, or back from the map): the
    /// camera then looks from its resting place, which sees the page's middle at the middle of the screen, and the town
    /// stands nearer, low in the view as on a desk, clear of what comes over it at the top.
    Vec3 untrackedSpot;

    void showTown();

private:
    void OnTrackingFound() override;
    void OnTrackingLost() override;

    VQ_EXPOSE(BrannokTrackableEventHandlerCompass_e141002002, town, untrackedSpot)
};

/// The map scene: the neighbourhood about the device, with its own position and the places of the chosen kind.
class PlaceMap_e141002002 : public Component {
public:
    Ref<Node> rect, observer_title, observer_titleButton, marker02_explainImage, mapLoadingText, observer_Guide,
        observer_GuideButton;
    List<Shared<Texture>> m_Sprites;  ///< titles and explanations by place, then the title and guide buttons
    Ref<Dropdown> mapType;
    Ref<InputField> minZoom, maxZoom;
    Ref<Slider> camPosLat, camPosLng, camPosZoom, camPosTilt, camPosBearing;
    Ref<Toggle> boundsToggle, ambientToggle, compassToggle, liteModeToggle, mapToolbarToggle, rotateGesturesToggle,
        scrollGesturesToggle, tiltGesturesToggle, zoomGesturesToggle, zoomControlsToggle;
    String placeName;
    Shared<SceneLoad> sceneAO;
    std::unique_ptr<MapView> _map;

    void ShowTitle();
    void BackButton();
    void OnShow();

private:
    void wake() override;
    void start() override;
    void onDestroy() override;
    void OnMapReady();
    Routine SetGPSstart();
    void SetGPS();
    Routine PlaceMarkerSetting();
    MapPin pin(String title, GeoPoint at, float hue) const;
    /// The options that the controls stand at.
    MapOptions chosenOptions() const;
    GeoPoint cameraPosition() const;
    void setCameraPosition(GeoPoint at);
    void sprite(const Ref<Node>& target, int number) { showTexture(target, entryOf(m_Sprites, number)); }

    VQ_EXPOSE(PlaceMap_e141002002, rect, observer_title, observer_titleButton, marker02_explainImage, mapLoadingText,
              observer_Guide, observer_GuideButton, m_Sprites, mapType, minZoom, maxZoom, camPosLat, camPosLng,
              camPosZoom, camPosTilt, camPosBearing, boundsToggle, ambientToggle, compassToggle, liteModeToggle,
              mapToolbarToggle, rotateGesturesToggle, scrollGesturesToggle, tiltGesturesToggle, zoomGesturesToggle,
              zoomControlsToggle, ShowTitle, BackButton, OnShow)
};

}  // namespace vq::app::e141002002
