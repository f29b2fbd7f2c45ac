#pragma once

#include <optional>
#include <utility>

#include "frameworks/scenario/panels.h"

/// The camera rig that every chapter is seen through, its gaze-dwell click and look controls, the exit sign, and the
/// choice of the viewer or the handheld view.
namespace vq::app::scenario {

/// The rig: kept across the lesson's scenes. Once a frame it picks what the view's centre (in the viewer: the gaze
/// bar) rests on and turns a steady look of `SelectTime` seconds into a click; in 3D a drag turns the look centre.
/// The gaze bar, the dot within it and the target cursor stand just before what the look meets, as large in the eye,
/// and back where they hang when it meets nothing: in the viewer both eyes see them on the same spot of it.
class VRControl : public Component {
public:
    float SelectTime = 1;  ///< seconds of unscaled time
    Ref<Camera> UICameraL;
    Ref<Node> ControlFrame;
    Ref<Node> VideoPanel;
    Ref<Node> CurtainPanel;
    Ref<Node> UIFixFrame;
    Ref<Image> CircleBarImage;
    Ref<Node> CircleBar;
    Ref<Node> MainBGM;
    Ref<UiMissionInfo> uiMissionInfo;
    Ref<Node> GameTargetCursor;
    bool CircleBarForce = false;
    /// How the plain video commands start a film.
    VideoStart videoStart = VideoStart::PictureOffPause;
    /// The lesson's mode-selection scene, where its way out leads in Standalone.
    String selectModeScene = "SelectMode";
    /// When not 0, the height at which the exit sign lies in place of its own `Depth`; chapters set it.
    float VRExitDepth = 0;

    static Ref<VRControl> instance();
    /// False for a copy that gives way to the rig the lesson keeps.
    bool isKept() const { return !surplus_; }
    bool IsSelecting() const { return isSelecting_; }
    float Progress() const;
    Ref<Node> CurrentKavel() const { return isSelecting_ ? _lastFloating : Ref<Node>(); }

    void OffsetMissionUIPosition();
    void Raycast();
    void CircleBarUpdate();
    void RotateByMouse();
    static bool HasEventReceiverWithInteractable(Ref<Node> target);
    void Acceleration();
    static float RotationX(float angle) { return angle > 180 ? angle - 360 : angle; }
    String CheckShake(float needPowerX, float needPowerY);
    static float AnalysisShakeData(const List<float>& samples);
    void Exit();
    static void Clear();
    /// Hangs a node of a chapter under the rig (`under`: the camera or the fixed frame), unturned and at `at` when
    /// given, so that it stays before the eyes. The rig outlives the chapter; what the chapter hung on it leaves with
    /// its scene.
    void Hang(Node& node, Node& under, std::optional<Vec3> at = {});
    /// In the viewer, turns a board that rests in the world about the eyes, as little as will do, so that it opens
    /// whole in each eye wherever the head was left, with none of its usable controls on the resting line of sight.
    /// Returns how far it turned it to the side, in degrees.
    float BringIntoView(Node& board);
    /// Sets a node at its place as made (as it was when first given here) turned about the eyes to the side.
    void TurnFromItsPlace(Node& node, float degrees);

private:
    void wake() override;
    void start() override;
    void update() override;
    void lateUpdate() override;
    void onDestroy() override;
    void OnSceneLoaded(String name);
    void OnSceneUnloaded(String name);
    Routine loadSelectMode();

    List<float> _shakeXList;
    List<float> _shakeYList;
    Vec2 _lastMousePosition;
    bool _isInitializedMouse = false;
    Ref<Node> _camCenter;
    PointerEvent _eventData;
    Ref<Node> _lastFloating;
    float _enterTime = 0;
    Vec3 orgMissionPosition;
    static constexpr float missionInsetInViewer = 0.3f;  // towards the middle, at the panel's 3 m
    /// Over the room's boards on the screen; under the gaze's reticle and rings, and under the curtain.
    static constexpr int missionOverTheRoom = 80;
    std::optional<std::pair<bool, int>> missionCanvasAsMade_;  ///< on top, and its sorting order
    void HangMissionUI();
    /// Moves the gaze's marks along the line of sight to `gazeDepth_`.
    void PlaceGazeMarks();
    struct GazeMark {
        Ref<Node> node;
        Vec3 place, scale;  ///< where it hangs before the camera, and its size there
    };
    List<GazeMark> gazeMarks_;
    struct MadePlace {
        Ref<Node> node;
        Vec3 place;
        Quat turn;
    };
    List<MadePlace> madePlaces_;  ///< of the nodes turned from their places
    bool gazeMarksFound_ = false;
    float gazeDepth_ = 0;  ///< along the line of sight to what the look meets this frame; 0 for nothing
    /// On the screen the board hangs over the room: it gives way while a name that stands in the room lies under it.
    void LetTheRoomsNamesThrough();
    List<Ref<CanvasGroup>> missionGroups_;  ///< the groups it put on the board's parts to let a name through
    bool isSelecting_ = false;
    bool surplus_ = false;
    static bool canSelect(Ref<Node> candidate);
    GazeOnset onset_;
    bool dwellStarted_ = false;  // on `_lastFloating`, since the gaze came onto it
    String lesson_;
    struct Hung {
        Ref<Node> node;
        String scene;  ///< the one it came from
    };
    List<Hung> hung_;

    static inline Ref<VRControl> instance_;

    VQ_EXPOSE(VRControl, SelectTime, UICameraL, ControlFrame, VideoPanel, CurtainPanel, UIFixFrame, CircleBarImage,
              CircleBar, MainBGM, uiMissionInfo, GameTargetCursor, CircleBarForce, videoStart, selectModeScene,
              VRExitDepth, Exit)
};

/// Turns the look centre by the gyroscope in 3D; the rate is applied once a frame as that many degrees.
class VRControl_3dModeControl : public Component {
public:
    Ref<Node> ControlFrame;
    float gyroX = 0;
    float gyroY = 0;

    void InitStart() { Gyroscope::enabled = true; }
    void GyroMove();
    static float RotationX(float angle) { return VRControl::RotationX(angle); }

private:
    void start() override;
    void update() override;

    VQ_EXPOSE(VRControl_3dModeControl, ControlFrame)
};

/// The exit sign: lies flat below the view and turns with its heading; in the viewer the back key leaves as well.
class VRControl_Exit : public Component {
public:
    float Size = 0.001f;
    float Depth = -1;
    Vec3 rotationV;

    void Exit();
    void OnClick() { Exit(); }

private:
    void start() override;
    void update() override;

    VQ_EXPOSE(VRControl_Exit, Size, Depth, OnClick)
};

/// Switches the stereo rendering, as routines.
struct XRModeSelect {
    static Routine SelectXR();
    static Routine SelectNone();
};

/// The same switching as separate operations, for the scene data to bind.
class XRModeControl : public Component {
public:
    void InitXR();
    void StartXR() { VerifyDeviceName("cardboard"); }
    void StopXR() { Stereo::setEnabled(false); }
    void VerifyDeviceName(String newDeviceName);
    Routine VRSetting(String sdkName, bool flag);

private:
    VQ_EXPOSE(XRModeControl, InitXR, StartXR, StopXR, VerifyDeviceName)
};

/// The frame of the mode-selection scene: curtain, choice, curtain, first chapter.
class SelectModeSceneFrame : public SceneFrame {
public:
    String firstChapter;  ///< the scene of the lesson's first chapter

    void init() override;
    void ScenarioData() override;

private:
    VQ_EXPOSE(SelectModeSceneFrame, firstChapter)
};

/// What every chapter's frame has: the two spheres of the surroundings, the robot guide and the three sound sources,
/// and the lookups by name that its script uses.
class ChapterFrame : public SceneFrame {
public:
    Ref<Node> SphereL;
    Ref<Node> SphereR;
    Ref<Node> FutureRobot;
    Ref<Node> AudioObject1;
    Ref<Node> AudioObject2;
    Ref<Node> AudioObject3;

    Shared<AudioClip> clip(const String& key) { return FindAudioClip(key); }
    Shared<Material> material(const String& key) { return FindMaterial(key); }
    /// The O/X quiz that closes a mission, to the change of scene: a second later the robot grows in beside the quiz,
    /// the quiz music comes and the robot asks; the quiz's jump to `answered` takes the quiz and the robot away and
    /// shows `cleared`; the group `last` fades out into `next`.
    void ScheduleOXQuizEnd(Ref<Node> orgTrans, Ref<Node> quizTrans, Ref<Node> quizBGM, Ref<UiGamePanel> quiz,
                           Ref<Node> cleared, const String& answered, const String& last, const SceneRef& next);
    /// The O/X quiz that closes a mission once the robot, already in view, has spoken, to the change of scene: the
    /// quiz music comes, the robot asks and moves beside the quiz, which shows a second later with the mission board;
    /// the quiz's jump to `answered` waits 3 s, shrinks the robot away, takes the quiz off and shows `cleared` with
    /// its sound, and 3 s later fades out into `next`.
    void ScheduleOXQuizAfterTheRobot(Ref<Node> orgTrans, Ref<Node> quizTrans, Ref<Node> quizBGM, Ref<UiGamePanel> quiz,
                                     Ref<Node> cleared, const String& answered, const SceneRef& next);
    /// The quiz that closes a chapter, to the change of scene, with its music already begun: the robot calls the quiz
    /// time, `shownAfter` seconds after its line the quiz shows and the robot moves beside it; the quiz's jump to
    /// `last` waits 3 s and fades out into `next`.
    void ScheduleQuizTimeEnd(Ref<Node> orgTrans, Ref<Node> quizTrans, Ref<UiGamePanel> quiz, float shownAfter,
                             const String& last, const SceneRef& next);

private:
    VQ_EXPOSE(ChapterFrame, SphereL, SphereR, FutureRobot, AudioObject1, AudioObject2, AudioObject3)
};

/// A chapter that shows one film from the lesson's media between the curtain's rise and fall, then changes scene.
class VideoChapterFrame : public SceneFrame {
public:
    String videoFile;
    String nextScene;  ///< the path of the scene that follows

    void ScenarioData() override;

private:
    VQ_EXPOSE(VideoChapterFrame, videoFile, nextScene)
};

/// The two mode buttons.
class UISelectModePanel : public Component {
public:
    String GotoGroupKey;
    Shared<AudioClip> audioClip;
    Ref<AudioSource> audioSource;

    void OnClickVRMode();
    void OnClick3DMode();

private:
    void start() override;
    void choose(ViewModeData mode);

    VQ_EXPOSE(UISelectModePanel, GotoGroupKey, audioClip, audioSource, OnClickVRMode, OnClick3DMode)
};

}  // namespace vq::app::scenario
