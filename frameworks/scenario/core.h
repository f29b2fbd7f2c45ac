#pragma once

#include "engine/engine.h"

/// A scripted-scenario lesson: each chapter scene's frame writes its chapter as a list of commands, and a program
/// counter walks the list once, holding at the commands that wait and at pauses until a game, a quiz or a button
/// jumps on to a named group.
namespace vq::app::scenario {

class SceneFrame;
class VRControl;
class UiPanel;
class UiGamePanel;
class UiMissionInfo;
class UnitImplement;

enum class PublishTypeData { Standalone = 0, Embed = 1 };
enum class PublishSelectData { Standalone = 0, Embed = 1, Auto = 2 };
enum class ViewModeData { ViewSelectTitle = 0, ViewVR = 1, View3D = 2 };
enum class PlatformModeData { PC = 0, MobileIOS = 1, MobileAndroid = 2, WebGL = 3 };

/// A scene of the lesson, as its `EScene` value names it: the number and the path of its scene. The scene's name in
/// the package is the path's last part.
struct SceneRef {
    int value = -1;
    String path;

    String sceneName() const;
    bool operator==(const SceneRef&) const = default;
};

/// What a lesson component that the scenario cues in steps offers: a start cue and three numbered cues. A cue that
/// the component has no step for raises "not implemented".
class IUnitOrder {
public:
    virtual ~IUnitOrder() = default;
    virtual void InitOrder() = 0;
    virtual void ReOrder1() = 0;
    virtual void ReOrder2() = 0;
    virtual void ReOrder3() = 0;
};

/// The fault of a cue without a step.
[[noreturn]] void notImplemented(const char* what);

/// One argument of a command: one value, in the field of its type; the others keep their zero values.
struct UnitObject {
    bool boolValue = false;
    int intValue = 0;
    float floatValue = 0;
    double doubleValue = 0;
    String stringValue;
    Ref<Node> gameObjectValue;
    Shared<AudioClip> audioClipValue;
    Shared<VideoClip> videoClipValue;
    Ref<Node> transformValue;
    Shared<Material> materialValue;
    Color colorValue;
    Vec2 vector2Value;
    Vec3 vector3Value;
    Vec4 vector4Value;
    SceneRef sceneValue;
    Ref<UiPanel> uiObjectPanelValue;
    Ref<UiGamePanel> uiObjectGamePanelValue;
    Ref<IUnitOrder> unitOrderValue;
    Ref<UiMissionInfo> unitMissionInfoValue;

    static UnitObject ofBool(bool v) { return {.boolValue = v}; }
    static UnitObject ofInt(int v) { return {.intValue = v}; }
    static UnitObject ofFloat(float v) { return {.floatValue = v}; }
    static UnitObject ofString(String v) { return {.stringValue = std::move(v)}; }
    static UnitObject ofObject(Ref<Node> v) { return {.gameObjectValue = v}; }
    static UnitObject ofTransform(Ref<Node> v) { return {.transformValue = v}; }
    static UnitObject ofVector3(Vec3 v) { return {.vector3Value = v}; }
    static UnitObject ofScene(SceneRef v) { return {.sceneValue = std::move(v)}; }
};

using Values = List<UnitObject>;
class UiCurtainScreen;

/// Makes a command's routine from its values, without running any of it: a routine of the schedule's
/// `UnitImplement`, or of the curtain that a fade command was built for.
struct UnitRun {
    Routine (UnitImplement::*implement)(Values) = nullptr;
    Shared<UnitImplement> target;
    Routine (UiCurtainScreen::*fade)(Values) = nullptr;
    Ref<UiCurtainScreen> curtain;

    Routine operator()(Values values) const;
};

/// One command of the list: its routine and its values, element 0 holding the wait flag.
struct ScheduleObject {
    UnitRun unitRun;
    Values values;

    bool waits() const { return !values.empty() && values[0].boolValue; }
};

/// The schedule of a scene frame: the list of commands, the program counter and the builders that append commands.
/// Builders run no routine; they only append. The last schedule made is `instance`, on which pauses and jumps act.
class UnitControl : public Object {
public:
    static constexpr const char* SCHEDULE_GROUP = "ScheduleGroup";
    static constexpr const char* SCHEDULE_CONTROL = "ScheduleControl";

    int scheduleRunNumber = 0;
    List<ScheduleObject> scheduleList;
    Shared<UnitImplement> unitImplement;

    /// A new schedule, which becomes `instance`, empty and at 0.
    static Shared<UnitControl> create();
    static Shared<UnitControl> instance() { return *instance_; }
    static void setInstance(Shared<UnitControl> control) { *instance_ = std::move(control); }

    void Init();
    void Schedule(UnitRun unitRun, Values values);
    /// The index of the first group marker of that name, or -1.
    int FindGroup(const String& name) const;
    /// A jump asked for from outside the scenario; the lookup and the counter are those of `instance`.
    static Routine Run_GotoGroup(String name);

    // Flow.
    void __ScheduleGroup(const String& name);
    void __SchedulePause();
    void GotoGroup(const String& name);
    void Wait(float v);
    // Scenes.
    void __ChangeScene(bool fade, const SceneRef& scene);
    void __FinishContent(bool fade, const SceneRef& scene);
    // Objects, panels and missions.
    void ShowObject(Ref<Node> gameObject);
    void HideObject(Ref<Node> gameObject);
    void ShowUI(Ref<UiPanel> uiObject);
    void ShowUI(Ref<UiGamePanel> uiObject);
    void ShowUINoSound(Ref<UiPanel> uiObject);
    void HideUI(Ref<UiPanel> uiObject);
    void HideUI(Ref<UiGamePanel> uiObject);
    void ShowMissionUI();
    void ShowMissionUI(int num);
    void ShowMissionUINoSound();
    void ShowMissionUINoSound(int num);
    void HideMissionUI();
    void ShowGameTargetCursor();
    void HideGameTargetCursor();
    void AddMissionScore(int score);
    // Cues, motion and looks.
    void ReOrder1(Ref<UiGamePanel> uiObject);
    void ReOrder2(Ref<UiGamePanel> uiObject);
    void ReOrder3(Ref<UiGamePanel> uiObject);
    void UnitOrder_Init(Ref<IUnitOrder> unit);
    void ReOrder1(Ref<IUnitOrder> unit);
    void ReOrder2(Ref<IUnitOrder> unit);
    void ReOrder3(Ref<IUnitOrder> unit);
    void LerpTransform(bool wait, Ref<Node> gameObject, Ref<Node> org, Ref<Node> target, float time);
    void LerpScale(bool wait, Ref<Node> gameObject, Vec3 org, Vec3 target, float time);
    void ChangeMaterial(bool wait, Ref<Node> gameObject, Shared<Material> material);
    void AnimationTrigger(bool wait, Ref<Node> gameObject, const String& trigger);
    // Music and sound.
    void PlayMainBGM();
    void PlayMainBGM2(Ref<Node> gameObject);
    void PauseMainBGM();
    void FadeOutMainBGM();
    void FadeInMainBGM();
    /// The source plays whatever clip it holds; `clip` is not handed on.
    void PlaySubBGM(Shared<AudioClip> clip, Ref<Node> gameObject);
    void PauseSubBGM(Ref<Node> gameObject);
    void FadeOutSubBGM(Ref<Node> gameObject);
    void FadeInSubBGM(Ref<Node> gameObject);
    /// The same fade-in up to `volume`, in steps of 0.05 a frame.
    void FadeInSubBGM(Ref<Node> gameObject, float volume);
    void AudioPlay(bool wait, bool loop, Ref<Node> gameObject, Shared<AudioClip> clip);
    void AudioPause(bool wait, Ref<Node> gameObject);
    // Video.
    void VideoPlay(bool wait, bool loop, Ref<Node> gameObject, Shared<VideoClip> clip);
    void VideoPlay(bool wait, bool loop, Ref<Node> gameObject, const String& videoPath);
    void VideoPlayHideStart(bool wait, bool loop, Ref<Node> gameObject, const String& videoPath);
    void StreamingVideoPlay(bool wait, bool loop, Ref<Node> gameObject, const String& videoPath);
    void StreamingVideoPlayHideStart(bool wait, bool loop, Ref<Node> gameObject, const String& videoPath);
    void EmbedVideoPlay(bool wait, bool loop, Ref<Node> gameObject, const String& videoPath);
    void EmbedVideoPlayHideStart(bool wait, bool loop, Ref<Node> gameObject, const String& videoPath);
    // Curtain.
    void FadeOut(bool wait);
    void FadeIn(bool wait);

private:
    static inline PerLesson<Shared<UnitControl>> instance_;

    void schedule(Routine (UnitImplement::*routine)(Values), Values values);
    void videoRecord(Routine (UnitImplement::*routine)(Values), bool wait, bool loop, Ref<Node> gameObject,
                     const String& videoPath);
};

/// How the plain video commands start a film: after a pause of 0.1 s with the picture off (the default), at once,
/// or at once but with the picture off for the pause. Lessons differ in this.
enum class VideoStart { PictureOffPause, NoPause, PictureOffAlways };

/// The routines that carry the commands out. It holds no state of its own.
class UnitImplement : public Object {
public:
    Routine Group(Values v);
    Routine SchedulePause(Values v);
    Routine GotoGroup(Values v);
    Routine Wait(Values v);
    Routine ChangeScene(Values v);
    Routine ChangeScene_Embed(Values v);
    Routine FinishContent(Values v);
    Routine ShowObject(Values v);
    Routine HideObject(Values v);
    Routine ShowUI(Values v);
    Routine ShowUINoSound(Values v);
    Routine HideUI(Values v);
    Routine ShowGameUI(Values v);
    Routine HideGameUI(Values v);
    Routine ShowMissionUI(Values v);
    Routine ShowMissionUINoSound(Values v);
    Routine ShowMissionUI_num(Values v);
    Routine ShowMissionUINoSound_num(Values v);
    Routine HideMissionUI(Values v);
    Routine ShowGameTargetCursor(Values v);
    Routine HideGameTargetCursor(Values v);
    Routine AddMissionScore(Values v);
    Routine ReOrder1(Values v);
    Routine ReOrder2(Values v);
    Routine ReOrder3(Values v);
    Routine UnitOrder_Init(Values v);
    Routine UnitOrder_Reorder1(Values v);
    Routine UnitOrder_Reorder2(Values v);
    Routine UnitOrder_Reorder3(Values v);
    Routine LerpTransform(Values v);
    Routine LerpScale(Values v);
    Routine ChangeMaterial(Values v);
    Routine AnimationTrigger(Values v);
    Routine PlayMainBGM(Values v);
    Routine PlayMainBGM2(Values v);
    Routine PauseMainBGM(Values v);
    Routine FadeOutMainBGM(Values v);
    Routine FadeInMainBGM(Values v);
    Routine PlaySubBGM(Values v);
    Routine PauseSubBGM(Values v);
    Routine FadeOutSubBGM(Values v);
    Routine FadeInSubBGM(Values v);
    Routine FadeInSubBGM_valume(Values v);
    Routine AudioPlay(Values v);
    Routine AudioPause(Values v);
    Routine VideoPlay(Values v);
    Routine StreamingVideoPlay(Values v);
    Routine StreamingVideoPlayHideStart(Values v);
    Routine EmbedVideoPlay(Values v);
    Routine EmbedVideoPlayHideStart(Values v);

    /// Ends once the player knows its length, looking at the end of every frame; gives up after `limit` frames.
    static Routine CheckVideoPlayerLength(Ref<VideoPlayer> player, int limit);
    static void ClearOutRenderTexture(Shared<RenderTexture> texture);
    /// The start and end angle of one axis of a turn: the short way through 0 between the first and the fourth
    /// quadrant, and between the second and the fourth when the direct way is longer than 180 degrees.
    static Vec2 CalRot(float s1, float e1);
    /// Carries `object` from the pose of `org` to that of `target` in `time` seconds, linearly in the world position
    /// and in each local Euler angle; the poses are read at the start.
    static Routine lerpPose(Ref<Node> object, Ref<Node> org, Ref<Node> target, float time);

private:
    Routine streaming(Values v, bool hideStart);
    Routine embed(Values v, bool hideStart);
};

/// The lesson's mode record.
class ContentDataManager {
public:
    Ref<Node> VRControlFrame;
    int AvatarID = 0;
    int MissonScore = 0;
    int QuizScore = 0;
    ViewModeData ViewMode = ViewModeData::View3D;
    PlatformModeData PlatformMode = PlatformModeData::PC;
    PublishTypeData PublishType = PublishTypeData::Standalone;

    void AddMissionScore(int score) { MissonScore += score; }
    void AddQuizScore(int score) { QuizScore += score; }
};

/// What the lesson keeps across its scenes: the mode record with the scores, the current frame, the kept VR control
/// and the reopened package. Made on first use; `Clear` forgets it.
class Main {
public:
    ContentDataManager contantData;
    Ref<SceneFrame> sceneFrame;
    Ref<VRControl> vrControl;
    float MouseRotateSpeed = 0.135f;
    bool MouseRotateInverse = true;
    Shared<Package> bundle;

    /// The running lesson's.
    static Main& instance();
    static void Clear() { clearLesson(RunningLesson::code()); }
    static void clearLesson(const String& code);
    /// The lesson's, if it has one; for its end, when the catalogue may be running already.
    static std::shared_ptr<Main> of(const String& code);

    void Init();
    void AddMissionScore(int score);
    void AddQuizScore(int score);
    void AddScore(int correctScore, bool quizScore);
    void UpdataScoreUI();
    /// The current frame's jump, if there is a frame.
    void gotoGroup(const String& key);

private:
    static inline Map<String, std::shared_ptr<Main>> mains_;
};

/// The first item whose name contains the key; the search stops at the first empty slot.
template <class T>
Shared<T> findByName(const List<Shared<T>>& items, const String& key) {
    for (const Shared<T>& item : items) {
        if (!item) return {};
        if (item->name().find(key) != String::npos) return item;
    }
    return {};
}

/// The scene's audio clips and the three audio objects; the last one that woke is `instance`.
class AudioResourceManager : public Component {
public:
    static inline Ref<AudioResourceManager> instance;

    Ref<Node> AudioObject1;
    Ref<Node> AudioObject2;
    Ref<Node> AudioObject3;
    Shared<AudioClip> ClipPopUp;
    Shared<AudioClip> ClipClick;
    List<Shared<AudioClip>> audioClips;

    Shared<AudioClip> FindClip(const String& key) const { return findByName(audioClips, key); }
    void PlayUiPopup();
    void PlayUiClick();
    /// `PlayUiPopup` of the scene's registry, if there is one.
    static void popup();

private:
    void wake() override { instance = this; }

    VQ_EXPOSE(AudioResourceManager, AudioObject1, AudioObject2, AudioObject3, ClipPopUp, ClipClick, audioClips,
              PlayUiPopup, PlayUiClick)
};

/// Plays on the source, in place of what it plays, the clip of the registry that the key finds, and gives its length; 0
/// when there is no source or no such clip.
float playFound(const Ref<AudioSource>& source, const Ref<AudioResourceManager>& arm, const String& key);

class VideoResourceManager : public Component {
public:
    List<Shared<VideoClip>> videoClips;

    Shared<VideoClip> FindClip(const String& key) const { return findByName(videoClips, key); }

private:
    VQ_EXPOSE(VideoResourceManager, videoClips)
};

class ObjectResourceManager : public Component {
public:
    static inline Ref<ObjectResourceManager> instance;

    List<Shared<Material>> materialList;

    Shared<Material> FindMaterial(const String& key) const { return findByName(materialList, key); }

private:
    void wake() override { instance = this; }

    VQ_EXPOSE(ObjectResourceManager, materialList)
};

/// The frame of a scene: it registers with the lesson, waits for the kept VR control, then lets `ScenarioData`
/// write the chapter and runs it.
class SceneFrame : public Component {
public:
    Ref<Node> VRControlObject;
    Ref<AudioResourceManager> arm;
    Ref<VideoResourceManager> vrm;
    Ref<ObjectResourceManager> orm;
    Ref<VRControl> vrControl;
    Shared<UnitControl> uc;
    Ref<Node> bgmObject1;

    Ref<Node> CurtainPanel() const;
    Ref<Node> VideoPanel() const;

    virtual void init();
    virtual Shared<AudioClip> FindAudioClip(const String& key);
    virtual Shared<VideoClip> FindVideoClip(const String& key);
    virtual Shared<Material> FindMaterial(const String& key);
    virtual void ScenarioData();

    Routine RunScenario();
    Routine CheckVRControl();
    void GotoGroup(String key);

protected:
    void start() override;

private:
    VQ_EXPOSE(SceneFrame, VRControlObject, arm, vrm, orm, GotoGroup)
};

/// The lesson module: the publish type, the cache paths and the way out.
class NorvaleModule {
public:
    String contentID;

    static NorvaleModule& instance();

    void SetPublishType();
    String GetMediaPath(const String& mediaName) const;
    /// Ends the lesson by the publish type: quits in Standalone, clears and returns to the catalogue in Embed.
    void GameExit();
    /// Lets go of the package, the VR control's registration and the main object, and gives the view back.
    void ClearContent() { releaseLesson(RunningLesson::code()); }
    static void releaseLesson(const String& code);
};

/// Turns a mesh inside out.
struct QuorraObject {
    static void ReverseNormal(Ref<Node> go);
};

/// Holds the two 360 spheres for the scene data.
class World : public Component {
public:
    Ref<Node> SphereL;
    Ref<Node> SphereR;

private:
    VQ_EXPOSE(World, SphereL, SphereR)
};

/// The robot guide: switched off, it lets go of its clip.
class FutureRobot : public Component {
    void onDisable() override;

    VQ_EXPOSE(FutureRobot)
};

}  // namespace vq::app::scenario
