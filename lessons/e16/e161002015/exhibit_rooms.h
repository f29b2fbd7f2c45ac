#pragma once

#include "common/camera/look_controllers.h"
#include "common/ui/fade_controller.h"
#include "common/vr/aim_controller.h"
#include "common/vr/internet_checker.h"
#include "engine/engine.h"

/// The phone, TV and car rooms: a lobby leads into three rooms of six exhibits, each reached by resting the eyes on it.
namespace vq::app::e161002015 {

class LobbyManager;
class PhoneManager;
class ViewerMoveNRot;
class ViewerRayCastActionBtn;
class TM;

/// Switches an outline on or off; an outline that is off erases nothing behind it either.
void outlineOnOff(Ref<Outline> outline, bool on);
void outlinesOnOff(const List<Ref<Outline>>& outlines, bool on);

/// The start screen, the lobby and the three rooms, one shown at a time behind a blink.
class SceneManager : public Component {
public:
    enum class SceneName { StartScene, LobbyScene, PhoneScene, TVScene, CarScene };

    /// The scene on show. Every room reads it to know which one it is in.
    static inline SceneName currentScene = SceneName::StartScene;

    List<Ref<Node>> Scenes;  ///< by `SceneName`
    List<Ref<Node>> MainSceneObj;
    Ref<FadeController> blinkEft;
    Ref<Node> modeManager;  ///< the viewing-mode choice; the start screen follows once it has gone
    bool IsModeSelected = false;
    Ref<LobbyManager> lobbyManager;
    List<Ref<PhoneManager>> managers;
    Ref<ViewerMoveNRot> viewerMoveNRot;
    Ref<WithoutGyroController> fingerLook;  ///< turns the view on a device without a gyroscope

    /// Everything back to before the first lobby visit.
    void Init();
    /// The room number of the scene on show: phone 0, TV 1, car 2; -1 outside the rooms.
    static int currentRoom();

private:
    void wake() override;
    void update() override;

    VQ_EXPOSE(SceneManager, Scenes, MainSceneObj, blinkEft, modeManager, IsModeSelected, lobbyManager, managers,
              viewerMoveNRot, fingerLook, Init)
};

/// The object canvases of the rooms, with their stepping buttons.
class SceneCanvasManager : public Component {
public:
    List<Ref<Node>> sceneCanvases;  ///< by room
    List<Ref<PhoneManager>> Managers;
    Ref<PhoneManager> curManager;

    void SceneCanvasOnNOff(bool TrueNFalse);
    /// Exhibit 0 has no canvas, whatever is asked.
    void SceneCurObjCheck(Ref<PhoneManager> manager, int room, bool TrueNFalse);

private:
    void start() override { hide(sceneCanvases); }

    VQ_EXPOSE(SceneCanvasManager, sceneCanvases, Managers, curManager, SceneCanvasOnNOff)
};

/// Sounds by number on one source: a room's narrations, or the gaze sounds on the camera.
class AudioManager : public Component {
public:
    enum class ObjInfoAudioSourceList {
        Activity,
        Obj1Info,
        Obj2Info,
        Obj3Info,
        Obj4Info,
        Obj5Info,
        Obj6Info,
        Obj7Info
    };
    enum class CommonEftSoundList { ReticleEnter, ReticleActivation };

    List<Shared<AudioClip>> audioClips;
    Ref<AudioSource> audioSource;
    Ref<PhoneManager> Manager;

    /// The current exhibit's explanation, or the activity instruction.
    void AudioPlay(bool IsInfoPanel);
    void CommonEftSound(CommonEftSoundList sound) { play(int(sound)); }
    /// By its number; a number past the list is silent.
    void play(int index);

private:
    VQ_EXPOSE(AudioManager, audioClips, audioSource, Manager, AudioPlay, CommonEftSound)
};

/// An exhibit's effect sounds.
class EftSound : public Component {
public:
    List<Shared<AudioClip>> audioClips;
    Ref<AudioSource> audioSource;

    void EftSoundPlay(int SoundIndex);
    int count() const { return audioClips.size(); }

private:
    VQ_EXPOSE(EftSound, audioClips, audioSource, EftSoundPlay)
};

/// The outlines to light while each animator layer of an exhibit plays.
class OutlineList : public Component {
public:
    struct RowData {
        List<Ref<Outline>> outlines;
        VQ_EXPOSE(RowData, outlines)
    };
    List<RowData> animCnt;

    /// Does nothing for a row it does not have.
    void row(int index, bool on);

private:
    VQ_EXPOSE(OutlineList, animCnt)
};

/// Turns with the viewer's heading and stays upright.
class CommonUIRotation : public Component {
public:
    Ref<Node> aim;

private:
    void update() override;

    VQ_EXPOSE(CommonUIRotation, aim)
};

/// Turns its object to face the middle of the room.
class ObjSetting : public Component {
    void start() override;

    VQ_EXPOSE(ObjSetting)
};

/// A developer's switch: a time scale, and a way straight into the phone room.
class test : public Component {
public:
    float timeScale = 1;
    bool testOn = false;
    Ref<Node> homeBtn, phoneRoomEnter;
    Ref<Collider> phoneCollider;

private:
    void wake() override { scaleBefore_ = Time::scale(); }
    void update() override;
    void onDestroy() override { Time::setScale(scaleBefore_); }

    float scaleBefore_ = 1;

    VQ_EXPOSE(test, timeScale, testOn, homeBtn, phoneRoomEnter, phoneCollider)
};

/// The lobby's spoken introduction, then its entry buttons.
class LobbyManager : public Component {
public:
    bool IsNarrationPlayed = false;
    List<Ref<Node>> entranceObj;
    List<Shared<AudioClip>> audioClips;  ///< the last is not waited for
    Ref<AudioSource> audioSource;
    Ref<Node> homeBtn;
    List<Ref<PhoneManager>> managers;
    Ref<class InfoPanelManager> infoPanelManager;

    void LobbyInit();

private:
    void onEnable() override;
    Routine WaitForAudioPlay();

    VQ_EXPOSE(LobbyManager, IsNarrationPlayed, entranceObj, audioClips, audioSource, homeBtn, managers,
              infoPanelManager, LobbyInit)
};

/// Acts on every button that a dwell selects, by the button's name.
class ViewerRayCastActionBtn : public Component {
public:
    enum class SceneCanvasDirection { prev = -1, back = 0, next = 1 };

    Ref<ViewerMoveNRot> viewerMoveNRot;
    Ref<SceneManager> sceneManager;
    Ref<PhoneManager> phoneManager, tvManager, carManager;
    Ref<Node> phoneSceneCanvas;

    void BtnAction(const String& objectName);
    void SceneLoad(SceneManager::SceneName scene);
    void MainSceneObjControl(bool shown);
    void CurSceneCheckNAction(int direction);
    void SceneCanvasController(int direction, Ref<PhoneManager> manager);

private:
    Routine SceneLoadCoroutine(SceneManager::SceneName scene);
    void exit();

    bool onetimeQuit = false;

    VQ_EXPOSE(ViewerRayCastActionBtn, viewerMoveNRot, sceneManager, phoneManager, tvManager, carManager,
              phoneSceneCanvas, BtnAction, MainSceneObjControl, CurSceneCheckNAction)
};

/// The gaze from the middle of the view. Each target runs its own dwell.
class ViewerRayCast : public AimController {
public:
    static inline float rayCastEventLoadingTime = 2.0f;  ///< seconds of every dwell
    float rayLength = 300;

    ViewerRayCast() { handsOverTargets = true; }
    void DeactivateRaycastEvent() { endGaze(); }

private:
    void wake() override;
    void enterTarget(Ref<Node> target) override;
    void leaveTarget(Ref<Node> target) override;

    VQ_EXPOSE(ViewerRayCast, rayLength, DeactivateRaycastEvent)
};

/// A gaze target. What its dwell does follows from its name: a button ("Btn"), an exhibit ("Obj"), the room's
/// screen ("Screen") or, with none of these, a part of the current exhibit's activity.
class ViewerRayCastAction : public Component {
public:
    Ref<Image> fillImage;   ///< the reticle's
    Ref<Image> fillImage2;  ///< a plain button's own
    float rayCastEventLoadingTime = 2;
    Ref<AudioManager> audioManager;
    Ref<ViewerRayCastActionBtn> viewerRayCastActionBtn;
    Ref<ViewerMoveNRot> viewerMoveNRot;

    void RayEventActivation();
    void RayEventDeactivation();
    void OutLineOnOff(bool on);

private:
    enum class Kind { PlainButton, EntryButton, Exhibit, Screen, ActivityPart };

    void start() override;
    Routine RayCastActionCoroutine();
    Kind kind() const;
    bool outlined() const { return kind() != Kind::PlainButton && kind() != Kind::ActivityPart; }
    void setFill(float amount);
    void act();
    void activityStep();

    VQ_EXPOSE(ViewerRayCastAction, fillImage, fillImage2, rayCastEventLoadingTime, audioManager, viewerRayCastActionBtn,
              viewerMoveNRot, RayEventActivation, RayEventDeactivation, OutLineOnOff)
};

/// Walks the viewer to an exhibit's stand point, then starts the exhibit.
class ViewerMoveNRot : public Component {
public:
    Ref<Node> viewerMove;
    Ref<SceneCanvasManager> sceneCanvasManager;
    Ref<PhoneManager> phoneManager, tvManager, carManager;
    Ref<Image> fillImg;
    float moveDuration = 0.3f;  ///< seconds a unit
    Ease moveEase = Ease::Linear;
    Ref<PhoneManager> curManager;
    bool IsMoving = false;

    void WalkToTarget(Ref<Node> targetObj);
    void Move(Ref<Node> destinObj);
    void WalkFin(Ref<Node> arrived);
    void MoveInit();

private:
    Tween walk_;

    VQ_EXPOSE(ViewerMoveNRot, viewerMove, sceneCanvasManager, phoneManager, tvManager, carManager, fillImg,
              moveDuration, moveEase, curManager, IsMoving, WalkToTarget, MoveInit)
};

/// An exhibit: choosing it makes it the room's current one and walks the viewer there.
class PhoneObj : public Component {
public:
    Ref<PhoneManager> phoneManager;
    Ref<ViewerMoveNRot> viewerMoveNRot;

    void Action();

private:
    void start() override;

    VQ_EXPOSE(PhoneObj, phoneManager, viewerMoveNRot, Action)
};

/// One room: its entry narration, its video, its exhibits and their colliders.
class PhoneManager : public Component {
public:
    enum class PhoneName { None, Manual, Dial, Electric, FirstGen, SecondGen, ThirdGen };

    PhoneName currentPhone = PhoneName::None;
    Ref<Node> btnExit;
    List<Ref<Node>> Phones;  ///< entry 0 is where the viewer stands on entering
    Ref<InfoPanelManager> infoPanelManager;
    Ref<AudioSource> audioSource;
    List<Shared<AudioClip>> audioClips;
    List<String> learningText;     ///< by exhibit
    List<String> instructionText;  ///< for the activities
    Ref<PlaylistPlayer> mediaPlayer;
    Ref<Node> applyToMesh;  ///< the video's picture on the screen
    Ref<ViewerMoveNRot> viewerMoveNRot;
    bool IsVideoPlayed = false;
    bool IsEntered = false;

    int current() const { return int(currentPhone); }
    /// The room this manager runs: phone 0, TV 1, car 2.
    int room() const;
    Ref<Node> screen() const { return mediaPlayer ? Ref<Node>(&mediaPlayer->node()) : Ref<Node>(); }

    void AllColliderOnOff(bool b);
    void VideoPlay();
    void VideoFinished();
    void ObjManagerInit();

private:
    void wake() override { stayingIn_ = node().root(); }
    void start() override;
    void onEnable() override;
    Routine FirstVisit() { return visit(true); }
    Routine SecondVisit() { return visit(false); }
    Routine visit(bool first);
    Routine VideoPlayCoroutine();
    Routine VideoPlayWaitCoroutine();
    Routine VideoFinishedCoroutine();
    void resetExhibit(Ref<Node> exhibit);
    void checkerOn(bool on);

    bool started_ = false;
    bool videoRunning_ = false;  // from the play to the end, so that one end is handled once
    Ref<Node> stayingIn_;

    VQ_EXPOSE(PhoneManager, currentPhone, btnExit, Phones, infoPanelManager, audioSource, audioClips, learningText,
              instructionText, mediaPlayer, applyToMesh, viewerMoveNRot, IsVideoPlayed, IsEntered, AllColliderOnOff,
              VideoPlay, VideoFinished, ObjManagerInit)
};

/// A room's stepping buttons beside the current exhibit.
class PhoneCanvas : public Component {
public:
    Ref<PhoneManager> phoneManager;
    Ref<Node> prevObjBtn, NextObjBtn;

private:
    void onEnable() override;
    void onDisable() override { show(prevObjBtn, NextObjBtn); }

    VQ_EXPOSE(PhoneCanvas, phoneManager, prevObjBtn, NextObjBtn)
};

/// Places the panel before the current exhibit: turned to it in the phone and TV rooms, at its group's child in the
/// car room. The lobby's stays.
void placeBeside(Node& target, PhoneManager& manager, int anchorChild);

/// Fades one of a room's panels in and out, the panel that `curPanel` names. Both fades share one clock, so a fade
/// out that starts half way through a fade in goes back from where it stands.
class PanelFader : public Component {
public:
    Ref<CanvasGroup> instructionPanel, LearningPanel, EntranceInfoPanel;
    Ref<Text> LearningText;
    Ref<PhoneManager> phoneManager;  ///< empty in the lobby
    Ref<CanvasGroup> curPanel;
    float contentFadeDuration = 0.5f;
    float startTime = 0;
    Ref<CanvasGroup> cg;  ///< the panel fading in

protected:
    void start() override;
    /// Shows and places the current panel, with the current exhibit's text on the learning panel, and fades it in.
    Routine fadeIn();
    Routine fadeOut();
    /// Puts the panel's grandparent where the panel should be seen.
    virtual void place(Node& rig) = 0;

private:
    /// In the viewer, turns the panel about the eyes from its place beside the exhibit, as little as will do, so that
    /// it opens whole in each eye wherever the head looks; elsewhere it keeps its place.
    void fitInEachEye(Node& panel);
    struct MadePlace {
        Ref<Node> node;
        Vec3 place;
        Quat turn;
    };
    List<MadePlace> madePlaces_;  ///< of the panels, under their spots, as made
};

/// A room's three fading panels: the entrance, the learning text and the activity instruction.
class InfoPanelManager : public PanelFader {
public:
    Ref<Text> instructionText;
    bool IsInTheCar = false;

    void InfoPanelOn() { run("InfoPanelOnCoroutine", fadeIn()); }
    void InfoPanelOff() { run("InfoPanelOffCoroutine", fadeOut()); }
    void InfoPanelInit();
    /// Makes that panel the current one and fades it in.
    void showPanel(Ref<CanvasGroup> panel);

private:
    void place(Node& rig) override;

    VQ_EXPOSE(InfoPanelManager, instructionPanel, LearningPanel, EntranceInfoPanel, LearningText, instructionText,
              phoneManager, curPanel, contentFadeDuration, startTime, cg, IsInTheCar, InfoPanelOn, InfoPanelOff,
              InfoPanelInit)
};

/// The car room's reduced panel twin, for scene bindings: always turned to the exhibit, and no reset.
class CarInfoPanelManager : public PanelFader {
public:
    void InfoPanelOn() { run(fadeIn()); }
    void InfoPanelOff() { run(fadeOut()); }

private:
    void place(Node& rig) override;

    VQ_EXPOSE(CarInfoPanelManager, instructionPanel, LearningPanel, EntranceInfoPanel, LearningText, phoneManager,
              curPanel, contentFadeDuration, startTime, cg, InfoPanelOn, InfoPanelOff)
};

/// Hears a room screen's player.
class VideoPlayManager : public Component {
public:
    Ref<PlaylistPlayer> player, mediaPlayer;
    bool isPlaying = false;
    Ref<Node> applyToMesh;

    void Play();
    void Stop();
    void MediaPlayerEvent(Ref<PlaylistPlayer> reporter, PlaylistEvent event);
    void GetIndex();
    void NextItem();

private:
    void start() override;

    VQ_EXPOSE(VideoPlayManager, player, mediaPlayer, isPlaying, applyToMesh, Play, Stop, MediaPlayerEvent, GetIndex,
              NextItem)
};

/// Warns while the internet cannot be reached; the warning goes with the checker.
class InternetConnectionChecker : public VR_InternetConnectionChecker {
public:
    InternetConnectionChecker() { hidesPopupWhenDisabled = true; }

private:
    VQ_EXPOSE(InternetConnectionChecker)
};

/// The opening choice between the screen and the viewer: it plays the camera's transition towards VR.
class ARVRTest : public Component {
public:
    Ref<ArTransition> transitionManager;
    Ref<Node> UIobject;

    void OnClickAR() { choose(true); }
    void OnClickVR() { choose(false); }

private:
    /// The choice is offered on the whole screen, whatever the last visit chose.
    void start() override { ArTransition::fullScreen = true; }
    void choose(bool fullScreen);

    VQ_EXPOSE(ARVRTest, transitionManager, UIobject, OnClickAR, OnClickVR)
};

/// Keeps the runtime's mode in step with a cursor from AR (0) to VR (1), with a dip to black half way.
class TM : public Component {
public:
    static inline bool isFullScreenMode = false;

    float mTransitionCursor = 0;
    float transitionDuration = 1.5f;  ///< seconds of real time for the whole way

    void Play(bool reverse);
    bool InAR() const { return mTransitionCursor <= 0.66f; }
    bool isPlaying() const { return mPlaying; }
    void SetBlackMaskVisible(bool visible, float fadeFactor);
    ViewMode GetMixedRealityMode() const;
    void SetupMixedRealityMode();

private:
    void wake() override { Ar::onStarted({this, &TM::SetupMixedRealityMode}); }
    void onDestroy() override { Ar::removeCallbacks(this); }
    void start() override;
    void update() override;

    double mCurrentTime = 0;
    bool mPlaying = false, mBackward = false;
    Ref<CameraFade> m_BlackMaskBehaviour;
    std::optional<ViewMode> mCurrentMode;

    VQ_EXPOSE(TM, mTransitionCursor, transitionDuration, Play, SetupMixedRealityMode)
};

}  // namespace vq::app::e161002015
