/*
 * Runs a lesson chapter as a list of commands. Builder calls on `UnitControl` append records of a
 * routine pointer and its values, and nothing runs until `SceneFrame` has found its VR control,
 * let `ScenarioData` fill the list and started `RunScenario`. That loop walks the list by a
 * counter which `Run_GotoGroup` can move from outside. `Main` keeps the scores, the current frame,
 * the VR control and the package from one scene to the next, and `releaseLesson` lets go of them.
 * Builders read the publish type and the VR control while they append, so both have to be in place
 * before `ScenarioData`.
 */
#include "frameworks/scenario/core.h"

#include "common/ar/runtime.h"
#include "common/media/media_cache.h"
#include "common/return_rule.h"
#include "frameworks/scenario/panels.h"
#include "frameworks/scenario/vr_control.h"

namespace vq::app::scenario {

// Keeps what follows the last slash: "Scenes/Part1/Intro" gives "Intro". A path without a slash
// comes back whole, and one that ends in a slash gives an empty name.
String SceneRef::sceneName() const {
    const size_t slash = path.rfind('/');
    return slash == String::npos ? path : path.substr(slash + 1);
}

// The caller passes the cue's name: `notImplemented("ReOrder2")` throws a `Fault` reading
// "ReOrder2 is not implemented".
void notImplemented(const char* what) { throw Fault(formatText("{0} is not implemented", what)); }

// Each member pointer counts only together with its object. A fade built while there was no
// curtain therefore falls through to the empty routine instead of calling through a null
// reference.
Routine UnitRun::operator()(Values values) const {
    if (implement && target) return ((*target).*implement)(std::move(values));
    if (fade && curtain) return ((*curtain).*fade)(std::move(values));
    return Routine();
}

// The schedule.

Shared<UnitControl> UnitControl::create() {
    // `unitImplement` has to be set before the first builder call, because `schedule` copies it
    // into every record it makes. A record built without it would have no target and give an empty
    // routine.
    const Shared<UnitControl> control = make<UnitControl>();
    control->unitImplement = make<UnitImplement>();
    setInstance(control);
    control->Init();
    return control;
}

// Empties the list and rewinds the counter but leaves `unitImplement`, so the schedule can be
// filled again straight away.
void UnitControl::Init() {
    scheduleList.clear();
    scheduleRunNumber = 0;
}

void UnitControl::Schedule(UnitRun unitRun, Values values) {
    scheduleList.add({std::move(unitRun), std::move(values)});
}

// The record shares ownership of `unitImplement`, so a command's target lives as long as the
// command does.
void UnitControl::schedule(Routine (UnitImplement::*routine)(Values), Values values) {
    Schedule({.implement = routine, .target = unitImplement}, std::move(values));
}

// Recognises a marker by its layout: element 1 holds the group tag and element 2 the name. A pause
// has another tag in element 1, and a `GotoGroup` record has only two values, so neither can
// match. When two markers share a name the first one wins, and the later one cannot be reached by
// a jump.
int UnitControl::FindGroup(const String& name) const {
    for (int i = 0; i < scheduleList.size(); ++i) {
        const Values& values = scheduleList[i].values;
        if (values.size() >= 3 && values[1].stringValue == SCHEDULE_GROUP && values[2].stringValue == name) return i;
    }
    return -1;
}

// The name is taken by value because the coroutine may outlive the caller's string.
Routine UnitControl::Run_GotoGroup(String name) {
    const Shared<UnitControl> current = instance();
    const int index = current ? current->FindGroup(name) : -1;
    // An unknown name, or no current schedule, leaves the counter where it is, so the scenario
    // carries on as if nobody had asked for the jump.
    if (index < 0) co_return;
    // The counter lands on the marker itself. If `RunScenario` is holding at command 3 and the
    // marker is at 5, the counter becomes 5, and once the held command ends the loop's own step
    // makes it 6, the first command of the group.
    current->scheduleRunNumber = index;
    co_await nextFrame();
}

namespace {
UnitObject wait(bool flag) { return UnitObject::ofBool(flag); }
UnitObject text(String value) { return UnitObject::ofString(std::move(value)); }
UnitObject index(int value) { return UnitObject::ofInt(value); }
}  // namespace

void UnitControl::__ScheduleGroup(const String& name) {
    // The size is read before the record is appended, so the last value is the marker's own index:
    // 4 when four commands are already in the list.
    schedule(&UnitImplement::Group, {wait(false), text(SCHEDULE_GROUP), text(name), index(scheduleList.size())});
}

void UnitControl::__SchedulePause() {
    // Laid out like a group marker, but with the control tag and a wait flag of true, so the loop
    // stays at this command until its routine ends.
    schedule(&UnitImplement::SchedulePause,
             {wait(true), text(SCHEDULE_CONTROL), text("Pause"), index(scheduleList.size())});
}

void UnitControl::GotoGroup(const String& name) { schedule(&UnitImplement::GotoGroup, {wait(false), text(name)}); }

void UnitControl::Wait(float v) { schedule(&UnitImplement::Wait, {wait(true), UnitObject::ofFloat(v)}); }

void UnitControl::__ChangeScene(bool fade, const SceneRef& scene) {
    // The publish type is read now, while the list is being built, and not when the command runs.
    // Changing it later does not alter commands already appended.
    const bool embed = Main::instance().contantData.PublishType == PublishTypeData::Embed;
    schedule(embed ? &UnitImplement::ChangeScene_Embed : &UnitImplement::ChangeScene,
             {wait(fade), UnitObject::ofScene(scene)});
}

// In Embed the lesson ends and `scene` is not used; otherwise the command is an ordinary change to
// `scene`.
void UnitControl::__FinishContent(bool fade, const SceneRef& scene) {
    if (Main::instance().contantData.PublishType == PublishTypeData::Embed) {
        schedule(&UnitImplement::FinishContent, {wait(fade)});
    } else {
        schedule(&UnitImplement::ChangeScene, {wait(fade), UnitObject::ofScene(scene)});
    }
}

void UnitControl::ShowObject(Ref<Node> gameObject) {
    schedule(&UnitImplement::ShowObject, {wait(true), UnitObject::ofObject(gameObject)});
}

void UnitControl::HideObject(Ref<Node> gameObject) {
    schedule(&UnitImplement::HideObject, {wait(true), UnitObject::ofObject(gameObject)});
}

void UnitControl::ShowUI(Ref<UiPanel> uiObject) {
    // The panel's actual type decides, since game panels have a routine and a value field of their
    // own. `game` has the derived reference type, so the call goes to the other overload and does
    // not come back here.
    if (const Ref<UiGamePanel> game = uiObject.as<UiGamePanel>()) return ShowUI(game);
    schedule(&UnitImplement::ShowUI, {wait(true), {.uiObjectPanelValue = uiObject}});
}

void UnitControl::ShowUI(Ref<UiGamePanel> uiObject) {
    schedule(&UnitImplement::ShowGameUI, {wait(true), {.uiObjectGamePanelValue = uiObject}});
}

void UnitControl::ShowUINoSound(Ref<UiPanel> uiObject) {
    schedule(&UnitImplement::ShowUINoSound, {wait(true), {.uiObjectPanelValue = uiObject}});
}

void UnitControl::HideUI(Ref<UiPanel> uiObject) {
    // The same split as in `ShowUI`, so that a game panel held as a plain `UiPanel` is still
    // hidden by the game routine.
    if (const Ref<UiGamePanel> game = uiObject.as<UiGamePanel>()) return HideUI(game);
    schedule(&UnitImplement::HideUI, {wait(true), {.uiObjectPanelValue = uiObject}});
}

void UnitControl::HideUI(Ref<UiGamePanel> uiObject) {
    schedule(&UnitImplement::HideGameUI, {wait(true), {.uiObjectGamePanelValue = uiObject}});
}

namespace {
// Looked up when the command is built, so the record keeps the panel of that moment. Without a VR
// control the command is still appended, with an empty reference.
Ref<UiMissionInfo> missionPanel() {
    const Ref<VRControl> control = Main::instance().vrControl;
    return control ? control->uiMissionInfo : Ref<UiMissionInfo>();
}
Ref<Node> targetCursor() {
    const Ref<VRControl> control = VRControl::instance();
    return control ? control->GameTargetCursor : Ref<Node>();
}
}  // namespace

// Element 0 holds the panel here and not a wait flag. Its `boolValue` stays false, so `waits()` is
// false and the loop does not hold at the mission commands. Adding a flag in front would shift the
// positions of the values that the routine is given.
void UnitControl::ShowMissionUI() {
    schedule(&UnitImplement::ShowMissionUI, {{.unitMissionInfoValue = missionPanel()}});
}

void UnitControl::ShowMissionUI(int num) {
    schedule(&UnitImplement::ShowMissionUI_num, {{.unitMissionInfoValue = missionPanel()}, index(num)});
}

void UnitControl::ShowMissionUINoSound() {
    schedule(&UnitImplement::ShowMissionUINoSound, {{.unitMissionInfoValue = missionPanel()}});
}

void UnitControl::ShowMissionUINoSound(int num) {
    schedule(&UnitImplement::ShowMissionUINoSound_num, {{.unitMissionInfoValue = missionPanel()}, index(num)});
}

void UnitControl::HideMissionUI() {
    schedule(&UnitImplement::HideMissionUI, {{.unitMissionInfoValue = missionPanel()}});
}

// As with the mission commands, element 0 is the object itself, so the cursor commands do not hold
// the loop either.
void UnitControl::ShowGameTargetCursor() {
    schedule(&UnitImplement::ShowGameTargetCursor, {UnitObject::ofObject(targetCursor())});
}

void UnitControl::HideGameTargetCursor() {
    schedule(&UnitImplement::HideGameTargetCursor, {UnitObject::ofObject(targetCursor())});
}

void UnitControl::AddMissionScore(int score) { schedule(&UnitImplement::AddMissionScore, {wait(false), index(score)}); }

void UnitControl::ReOrder1(Ref<UiGamePanel> uiObject) {
    schedule(&UnitImplement::ReOrder1, {wait(true), {.uiObjectGamePanelValue = uiObject}});
}

void UnitControl::ReOrder2(Ref<UiGamePanel> uiObject) {
    schedule(&UnitImplement::ReOrder2, {wait(true), {.uiObjectGamePanelValue = uiObject}});
}

void UnitControl::ReOrder3(Ref<UiGamePanel> uiObject) {
    schedule(&UnitImplement::ReOrder3, {wait(true), {.uiObjectGamePanelValue = uiObject}});
}

void UnitControl::UnitOrder_Init(Ref<IUnitOrder> unit) {
    schedule(&UnitImplement::UnitOrder_Init, {wait(true), {.unitOrderValue = unit}});
}

// Shares its name with the panel overload; the reference type picks between them. This one goes to
// the `UnitOrder_` routine and fills `unitOrderValue`, so the two kinds of record are not
// interchangeable.
void UnitControl::ReOrder1(Ref<IUnitOrder> unit) {
    schedule(&UnitImplement::UnitOrder_Reorder1, {wait(true), {.unitOrderValue = unit}});
}

void UnitControl::ReOrder2(Ref<IUnitOrder> unit) {
    schedule(&UnitImplement::UnitOrder_Reorder2, {wait(true), {.unitOrderValue = unit}});
}

void UnitControl::ReOrder3(Ref<IUnitOrder> unit) {
    schedule(&UnitImplement::UnitOrder_Reorder3, {wait(true), {.unitOrderValue = unit}});
}

void UnitControl::LerpTransform(bool wait, Ref<Node> gameObject, Ref<Node> org, Ref<Node> target, float time) {
    // The `wait` parameter hides the file's `wait()` helper, hence the direct
    // `UnitObject::ofBool`. `org` and `target` are stored as nodes, not poses, so moving them
    // before the command runs changes the motion.
    schedule(&UnitImplement::LerpTransform,
             {UnitObject::ofBool(wait), UnitObject::ofObject(gameObject), UnitObject::ofTransform(org),
              UnitObject::ofTransform(target), UnitObject::ofFloat(time)});
}

void UnitControl::LerpScale(bool wait, Ref<Node> gameObject, Vec3 org, Vec3 target, float time) {
    // Unlike the transform version, the two scales are copied into the record and are fixed from
    // here on.
    schedule(&UnitImplement::LerpScale,
             {UnitObject::ofBool(wait), UnitObject::ofObject(gameObject), UnitObject::ofVector3(org),
              UnitObject::ofVector3(target), UnitObject::ofFloat(time)});
}

void UnitControl::ChangeMaterial(bool wait, Ref<Node> gameObject, Shared<Material> material) {
    schedule(&UnitImplement::ChangeMaterial,
             {UnitObject::ofBool(wait), UnitObject::ofObject(gameObject), {.materialValue = material}});
}

void UnitControl::AnimationTrigger(bool wait, Ref<Node> gameObject, const String& trigger) {
    schedule(&UnitImplement::AnimationTrigger,
             {UnitObject::ofBool(wait), UnitObject::ofObject(gameObject), text(trigger)});
}

void UnitControl::PlayMainBGM() { schedule(&UnitImplement::PlayMainBGM, {wait(true)}); }

void UnitControl::PlayMainBGM2(Ref<Node> gameObject) {
    schedule(&UnitImplement::PlayMainBGM2, {wait(true), UnitObject::ofObject(gameObject)});
}

void UnitControl::PauseMainBGM() { schedule(&UnitImplement::PauseMainBGM, {wait(true)}); }
void UnitControl::FadeOutMainBGM() { schedule(&UnitImplement::FadeOutMainBGM, {wait(true)}); }
void UnitControl::FadeInMainBGM() { schedule(&UnitImplement::FadeInMainBGM, {wait(true)}); }

void UnitControl::PlaySubBGM(Shared<AudioClip>, Ref<Node> gameObject) {
    schedule(&UnitImplement::PlaySubBGM, {wait(true), UnitObject::ofObject(gameObject)});
}

void UnitControl::PauseSubBGM(Ref<Node> gameObject) {
    schedule(&UnitImplement::PauseSubBGM, {wait(true), UnitObject::ofObject(gameObject)});
}

void UnitControl::FadeOutSubBGM(Ref<Node> gameObject) {
    schedule(&UnitImplement::FadeOutSubBGM, {wait(true), UnitObject::ofObject(gameObject)});
}

void UnitControl::FadeInSubBGM(Ref<Node> gameObject) {
    schedule(&UnitImplement::FadeInSubBGM, {wait(true), UnitObject::ofObject(gameObject)});
}

void UnitControl::FadeInSubBGM(Ref<Node> gameObject, float volume) {
    schedule(&UnitImplement::FadeInSubBGM_valume,
             {wait(true), UnitObject::ofObject(gameObject), UnitObject::ofFloat(volume)});
}

void UnitControl::AudioPlay(bool wait, bool loop, Ref<Node> gameObject, Shared<AudioClip> clip) {
    schedule(&UnitImplement::AudioPlay, {UnitObject::ofBool(wait),
                                         UnitObject::ofBool(loop),
                                         UnitObject::ofObject(gameObject),
                                         {.audioClipValue = clip}});
}

void UnitControl::AudioPause(bool wait, Ref<Node> gameObject) {
    schedule(&UnitImplement::AudioPause, {UnitObject::ofBool(wait), UnitObject::ofObject(gameObject)});
}

void UnitControl::VideoPlay(bool wait, bool loop, Ref<Node> gameObject, Shared<VideoClip> clip) {
    schedule(&UnitImplement::VideoPlay, {UnitObject::ofBool(wait),
                                         UnitObject::ofBool(loop),
                                         UnitObject::ofObject(gameObject),
                                         {.videoClipValue = clip}});
}

// The one place that sets the order of a path video's values: wait, loop, node, path. The
// streaming and embed routines all receive this layout, which is what lets the callers swap one
// for the other.
void UnitControl::videoRecord(Routine (UnitImplement::*routine)(Values), bool wait, bool loop, Ref<Node> gameObject,
                              const String& videoPath) {
    schedule(routine,
             {UnitObject::ofBool(wait), UnitObject::ofBool(loop), UnitObject::ofObject(gameObject), text(videoPath)});
}

void UnitControl::VideoPlay(bool wait, bool loop, Ref<Node> gameObject, const String& videoPath) {
    // Decided when the command is built, like the scene changes; the choice is not looked at again
    // when the film starts.
    Main::instance().contantData.PublishType == PublishTypeData::Embed
        ? EmbedVideoPlay(wait, loop, gameObject, videoPath)
        : StreamingVideoPlay(wait, loop, gameObject, videoPath);
}

void UnitControl::VideoPlayHideStart(bool wait, bool loop, Ref<Node> gameObject, const String& videoPath) {
    Main::instance().contantData.PublishType == PublishTypeData::Embed
        ? EmbedVideoPlayHideStart(wait, loop, gameObject, videoPath)
        : StreamingVideoPlayHideStart(wait, loop, gameObject, videoPath);
}

void UnitControl::StreamingVideoPlay(bool wait, bool loop, Ref<Node> gameObject, const String& videoPath) {
    videoRecord(&UnitImplement::StreamingVideoPlay, wait, loop, gameObject, videoPath);
}

void UnitControl::StreamingVideoPlayHideStart(bool wait, bool loop, Ref<Node> gameObject, const String& videoPath) {
    videoRecord(&UnitImplement::StreamingVideoPlayHideStart, wait, loop, gameObject, videoPath);
}

void UnitControl::EmbedVideoPlay(bool wait, bool loop, Ref<Node> gameObject, const String& videoPath) {
    videoRecord(&UnitImplement::EmbedVideoPlay, wait, loop, gameObject, videoPath);
}

void UnitControl::EmbedVideoPlayHideStart(bool wait, bool loop, Ref<Node> gameObject, const String& videoPath) {
    videoRecord(&UnitImplement::EmbedVideoPlayHideStart, wait, loop, gameObject, videoPath);
}

namespace {
// The control, its panel and the curtain component may each be missing; the result is then empty
// and the fade command gives an empty routine.
Ref<UiCurtainScreen> curtain() {
    const Ref<VRControl> control = Main::instance().vrControl;
    return control && control->CurtainPanel ? control->CurtainPanel->get<UiCurtainScreen>() : Ref<UiCurtainScreen>();
}
}  // namespace

void UnitControl::FadeOut(bool wait) {
    // Fades run on the curtain and not on `UnitImplement`, so they skip `schedule` and fill the
    // other pair of `UnitRun`. `implement` stays null, which is what makes the call operator take
    // the fade branch.
    Schedule({.fade = &UiCurtainScreen::FadeOut, .curtain = curtain()},
             {UnitObject::ofBool(wait), UnitObject::ofFloat(0.7f)});
}

void UnitControl::FadeIn(bool wait) {
    Schedule({.fade = &UiCurtainScreen::FadeIn, .curtain = curtain()},
             {UnitObject::ofBool(wait), UnitObject::ofFloat(0.7f)});
}

// The lesson's state.

Main& Main::instance() {
    // One object for each lesson code. `main` refers to the map's own slot, so assigning to it
    // stores the new object. The reference handed out is good only while that object lives, so it
    // should not be kept across `clearLesson`.
    std::shared_ptr<Main>& main = mains_.obtain(RunningLesson::code());
    if (!main) {
        main = std::make_shared<Main>();
        main->Init();
    }
    return *main;
}

// After this the next `instance()` for the same code starts afresh, with scores of 0 and the
// Standalone publish type.
void Main::clearLesson(const String& code) {
    if (mains_.contains(code)) mains_.remove(code);
}

// Only looks, and never creates an entry as `instance()` does.
std::shared_ptr<Main> Main::of(const String& code) {
    const std::shared_ptr<Main>* found = mains_.find(code);
    return found ? *found : nullptr;
}

// Sets the view and the mouse; the scores and the publish type are not touched, so a second call
// would not reset them.
void Main::Init() {
    MouseRotateSpeed = 0.135f;
    MouseRotateInverse = true;
    contantData.ViewMode = ViewModeData::View3D;
}

float playFound(const Ref<AudioSource>& source, const Ref<AudioResourceManager>& arm, const String& key) {
    const Shared<AudioClip> clip = arm ? arm->FindClip(key) : Shared<AudioClip>();
    // Checked before anything is played, so a key that finds nothing leaves the source's present
    // sound alone.
    if (!source || !clip) return 0;
    source->playClip(clip);
    return clip->length();
}

void Main::AddMissionScore(int score) {
    contantData.AddMissionScore(score);
    UpdataScoreUI();
}

void Main::AddQuizScore(int score) {
    contantData.AddQuizScore(score);
    UpdataScoreUI();
}

void Main::AddScore(int correctScore, bool quizScore) {
    quizScore ? AddQuizScore(correctScore) : AddMissionScore(correctScore);
    UpdataScoreUI();
}

// Hands over the whole total and not the increase: 30 for quizzes and 20 for missions give 50. A
// repeated call passes the same number again. Without a panel the scores still count and only the
// display is skipped.
void Main::UpdataScoreUI() {
    if (vrControl && vrControl->uiMissionInfo) {
        vrControl->uiMissionInfo->UpdateScore(contantData.QuizScore + contantData.MissonScore);
    }
}

void Main::gotoGroup(const String& key) {
    if (sceneFrame) sceneFrame->GotoGroup(key);
}

// Registries.

void AudioResourceManager::PlayUiPopup() {
    // Popup and click sounds share the source on `AudioObject3`.
    if (const Ref<AudioSource> source = AudioObject3 ? AudioObject3->get<AudioSource>() : Ref<AudioSource>()) {
        source->playClip(ClipPopUp);
    }
}

void AudioResourceManager::PlayUiClick() {
    if (const Ref<AudioSource> source = AudioObject3 ? AudioObject3->get<AudioSource>() : Ref<AudioSource>()) {
        source->playClip(ClipClick);
    }
}

void AudioResourceManager::popup() {
    if (instance) instance->PlayUiPopup();
}

// The scene frame.

Ref<Node> SceneFrame::CurtainPanel() const { return vrControl ? vrControl->CurtainPanel : Ref<Node>(); }
Ref<Node> SceneFrame::VideoPanel() const { return vrControl ? vrControl->VideoPanel : Ref<Node>(); }

void SceneFrame::start() {
    Main& main = Main::instance();
    // Registered before anything else, so that `Main::gotoGroup` reaches this frame and no longer
    // the previous scene's.
    main.sceneFrame = this;
    // Makes this frame's schedule the current one as well, so from here on outside jumps look up
    // their groups in it.
    uc = UnitControl::create();
    if (!main.vrControl) {
        // The scene's own rig unless it gives way to the one that the lesson keeps already.
        const Ref<VRControl> own = VRControlObject ? VRControlObject->get<VRControl>() : Ref<VRControl>();
        // Either choice may still be empty if no rig has registered yet; `CheckVRControl` then
        // waits for one and fills it in.
        vrControl = own && own->isKept() ? own : VRControl::instance();
        main.vrControl = vrControl;
    } else {
        // A rig kept from an earlier scene takes over, and `VRControlObject` is pointed at its
        // node so that both members name the same rig.
        vrControl = main.vrControl;
        VRControlObject = &vrControl->node();
    }
    run(CheckVRControl());
}

Routine SceneFrame::CheckVRControl() {
    while (!VRControl::instance()) co_await endOfFrame();
    bgmObject1 = VRControl::instance()->MainBGM;
    // Covers the case where `start` ran before any rig had registered. `Main` is set as well,
    // because the builders look for the mission panel and the curtain there.
    if (!vrControl) vrControl = Main::instance().vrControl = VRControl::instance();
    // The kept rig comes from the chapter before, turned by the pupil's drag or the device in 3D: each chapter starts
    // facing the way its scene is laid out, as its own rig would.
    if (vrControl && vrControl->ControlFrame) vrControl->ControlFrame->setLocalRotation(Quat::identity);
    // Has to come last: `ScenarioData` runs inside it, and its builders store references taken
    // from the rig.
    init();
}

void SceneFrame::init() {
    // The list must be complete before the scenario starts, since `RunScenario` takes its length
    // once.
    ScenarioData();
    run(RunScenario());
}

Routine SceneFrame::RunScenario() {
    // The shared pointer keeps the list alive across the waits, even if `uc` is replaced
    // meanwhile.
    const Shared<UnitControl> own = uc;
    // Commands appended after this point are not reached.
    const int count = own->scheduleList.size();
    // The list is this frame's own, but the counter is that of the current `instance()`, the one
    // that jumps write to.
    UnitControl::instance()->scheduleRunNumber = 0;
    while (UnitControl::instance()->scheduleRunNumber < count) {
        const int at = UnitControl::instance()->scheduleRunNumber;
        // A copy, so the command and its values stay valid while the loop is suspended, even if
        // the list grows and moves its elements.
        const ScheduleObject record = own->scheduleList[at];
        Routine routine = record.unitRun(record.values);
        if (record.waits()) {
            co_await std::move(routine);
        } else {
            // Started and left to run by itself; the loop goes on to the next command without
            // waiting for it to end.
            run(std::move(routine));
        }
        // Steps the live counter instead of assigning `at + 1`, which would undo a jump made while
        // the command was held. If the jump went to a marker that is the last command, this step
        // reaches `count` and the walk ends.
        ++UnitControl::instance()->scheduleRunNumber;
    }
    co_await nextFrame();
}

void SceneFrame::GotoGroup(String key) { run(UnitControl::Run_GotoGroup(key)); }

Shared<AudioClip> SceneFrame::FindAudioClip(const String& key) {
    return arm ? arm->FindClip(key) : Shared<AudioClip>();
}

Shared<VideoClip> SceneFrame::FindVideoClip(const String& key) {
    return vrm ? vrm->FindClip(key) : Shared<VideoClip>();
}

Shared<Material> SceneFrame::FindMaterial(const String& key) {
    return orm ? orm->FindMaterial(key) : Shared<Material>();
}

// The default chapter is a single marker that does not wait, so the walk ends after one command.
// Scenes override this to write their own list.
void SceneFrame::ScenarioData() { uc->__ScheduleGroup("Test1"); }

// The lesson module.

NorvaleModule& NorvaleModule::instance() {
    static PerLesson<NorvaleModule> modules;
    return *modules;
}

// Needs to run before a chapter is built, as the scene and video builders choose their routines by
// this value. Until then it is Standalone.
void NorvaleModule::SetPublishType() {
    Main::instance().contantData.PublishType =
        wasLaunchedFromCatalogue() ? PublishTypeData::Embed : PublishTypeData::Standalone;
}

String NorvaleModule::GetMediaPath(const String& mediaName) const {
    // An empty `contentID` falls back to the running lesson's code, so media can be found before
    // an ID has been set.
    return MediaCache::path(contentID.empty() ? RunningLesson::code() : contentID, mediaName);
}

void NorvaleModule::releaseLesson(const String& code) {
    // Uses `of` because `instance()` goes by the running lesson, which may no longer be `code`,
    // and would create an object just to drop it. The package is unloaded first, since
    // `clearLesson` below removes the entry through which it is reached.
    if (const std::shared_ptr<Main> main = Main::of(code); main && main->bundle) {
        main->bundle->unload();
        main->bundle = nullptr;
    }
    if (VRControl::instance()) VRControl::Clear();
    Main::clearLesson(code);
    Stereo::setEnabled(false);
    Stereo::loadDevice("None");
    Gyroscope::enabled = false;
}

void NorvaleModule::GameExit() {
    // Has to be asked before `ClearContent`: that drops the main object, and a new one would
    // answer Standalone. Outside Embed the application quits without the clearing steps.
    if (Main::instance().contantData.PublishType != PublishTypeData::Embed) return Application::quit();
    ClearContent();
    playExitTransition();
    switchOffArCamera();
    leaveLesson(true);
}

// Helpers.

void QuorraObject::ReverseNormal(Ref<Node> go) {
    // The node, its renderer and the mesh may each be missing; the call then changes nothing.
    if (!go) return;
    const Ref<MeshRenderer> renderer = go->get<MeshRenderer>();
    if (!renderer || !renderer->mesh()) return;
    renderer->mesh()->turnInsideOut();
}

void FutureRobot::onDisable() {
    // The clip is not put back when the robot is switched on again, so it has to be given one
    // before it can speak.
    if (const Ref<AudioSource> source = node().get<AudioSource>()) source->setClip(nullptr);
}

}  // namespace vq::app::scenario
