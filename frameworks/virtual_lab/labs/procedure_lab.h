#pragma once

#include "frameworks/virtual_lab/simple_animations.h"

/// The procedure lab: its experiment is a list of logic modules, each done when its condition holds, that an executor
/// runs one after another; what each step shows or starts is wired in the scene to the modules' events.
namespace vq::app::virtual_lab::procedure {

/// The pause between two checks of a module.
enum class MiniLogicCheckMode {
    NotSelected = 0,
    WaitForSeconds = 1,
    WaitForFrame = 2,
    WaitForEndOfFrame = 3,
    WaitForFixedUpdate = 4,
    WaitForSecondsRealtime = 5
};

class LogicModule;

/// A one-shot sound: the clip, played under the transform.
struct SoundEvent {
    Ref<Node> trasform;
    Shared<AudioClip> clip;

    VQ_EXPOSE(SoundEvent, trasform, clip)
};

using LogicExcutionEvent = Event<>;
using ProcedureEvents = Event<Ref<LogicModule>>;

/// Plays its clip once on its own object and then removes the object.
class InstanceSound : public Component {
public:
    Ref<AudioSource> audioSource;

    void DestroySelf() { node().destroy(); }

private:
    void wake() override;

    VQ_EXPOSE(InstanceSound, audioSource, DestroySelf)
};

/// The lab's background music and its one-shot sounds.
class SoundManager : public Component {
public:
    static Ref<SoundManager> instance();

    Ref<AudioSource> backGroundMusicSource;

    void SetBackGroundMusic(Shared<AudioClip> BGM);
    /// A sound object under `transform` (none: at the top of the scene), placed at the world origin.
    Ref<InstanceSound> CreateSound(Ref<Node> transform, Shared<AudioClip> aClip);
    Ref<InstanceSound> CreateSound(Vec3 positon, Shared<AudioClip> aClip);

private:
    void wake() override;

    static inline Ref<SoundManager> _instance;  ///< empty again once that manager is gone

    VQ_EXPOSE(SoundManager, backGroundMusicSource, SetBackGroundMusic)
};

/// When a module is done. Kinds that record clicks or contacts consume them when they answer true.
class LogicConditionEvent : public Component {
public:
    bool reverseCondition = false;
    bool initializePerLoop = true;

    virtual void Initialize() = 0;
    virtual bool CheckCondition() = 0;

private:
    VQ_EXPOSE(LogicConditionEvent, reverseCondition, initializePerLoop, Initialize, CheckCondition)
};

/// A step of a procedure: its condition, what it does when done, and how often its condition is looked at.
class LogicModule : public Component {
public:
    Ref<LogicConditionEvent> condition;
    LogicExcutionEvent excution;
    SoundEvent playOnExcution;
    MiniLogicCheckMode checkMode = MiniLogicCheckMode::WaitForSeconds;
    float waitTime = 0.1f;
    String comments = "comments";

    /// One pause of this module's check mode; `NotSelected` takes none.
    static Routine Wait(Ref<LogicModule> module);

private:
    VQ_EXPOSE(LogicModule, condition, excution, playOnExcution, checkMode, waitTime, comments)
};

/// Watches one module, once or again and again.
class LogicModuleExecutor : public Component {
public:
    Ref<LogicModule> logicModule;
    bool isLoop = false;

private:
    void start() override;
    Routine CheckCondition();

    VQ_EXPOSE(LogicModuleExecutor, logicModule, isLoop)
};

/// Runs the modules of its subtree as one procedure, one step after another in hierarchy order.
class ProceduralLogicModuleExecutor : public Component {
public:
    static constexpr StringView runningMark = "(runing)";

    String procedureName = "ProcedureLogic";
    bool isLoop = false;
    ProcedureEvents OnStepChange;
    List<Ref<LogicModule>> procedure;
    int step = 0;
    Ref<LogicModule> thisStepModule;
    bool isPassedFirstFrame = false;
    bool isSkiping = false;

    /// The modules of `root`'s subtree on active objects, depth-first, `root` first.
    static List<Ref<LogicModule>> modulesUnder(const Node& root);

    /// Takes effect when the current step completes.
    void ChangeStep(int newStep) { step = std::clamp(newStep, 0, procedure.size()); }
    void SkipThisStep() { isSkiping = true; }
    /// Runs the module at `index` at once; `step` stays as it is.
    void StartSpecificProcedure(int index);
    bool CheckSingleCondition(Ref<LogicModule> module);

private:
    void onEnable() override;
    Routine CheckCondition();
    void begin(Ref<LogicModule> module);

    int unpausedSteps_ = 0;  ///< steps in a row that completed without a pause

    VQ_EXPOSE(ProceduralLogicModuleExecutor, procedureName, isLoop, OnStepChange, step, isPassedFirstFrame, isSkiping,
              ChangeStep, SkipThisStep, StartSpecificProcedure)
};

/// Marks a module as a skip point.
class SkipPointCatcher : public Component {
private:
    VQ_EXPOSE(SkipPointCatcher)
};

/// The skip buttons: on to the next skip point, passing through every step, or straight to step 11.
class SkipHandler : public Component {
public:
    static constexpr int jumpTarget = 11;

    List<Ref<Node>> objsToBeActivated;
    Ref<ProceduralLogicModuleExecutor> pe;
    List<Ref<LogicModule>> lm;

    void SkipTillThere();
    void SkipAndStartOnIndex();

private:
    void wake() override;
    Routine Skip2Frame();

    VQ_EXPOSE(SkipHandler, objsToBeActivated, SkipTillThere, SkipAndStartOnIndex)
};

/// Both end buttons go back to the catalogue.
class ReplayAndExitBtnHandler : public Component {
public:
    void OnReplayButtonClicked() { Scenes::load("Main"); }
    void OnExitButtonClicked() { Scenes::load("Main"); }

private:
    VQ_EXPOSE(ReplayAndExitBtnHandler, OnReplayButtonClicked, OnExitButtonClicked)
};

class AnimationInvoke : public Component {
private:
    VQ_EXPOSE(AnimationInvoke)
};

// The conditions.

class LogicConditionAnimationEnd : public LogicConditionEvent {
public:
    void Initialize() override {}
    bool CheckCondition() override { return false; }

private:
    VQ_EXPOSE(LogicConditionAnimationEnd)
};

class LogicConditionSpeechEnd : public LogicConditionEvent {
public:
    void Initialize() override {}
    bool CheckCondition() override { return true; }

private:
    VQ_EXPOSE(LogicConditionSpeechEnd)
};

/// Plays its clip at the first check and holds once the clip has ended.
class LogicConditionAudioEnd : public LogicConditionEvent {
public:
    Shared<AudioClip> clip;
    bool created = false;
    Ref<InstanceSound> instanceAudio;

    void Initialize() override {}
    bool CheckCondition() override;
    /// Stops every other one-shot sound of the scene first.
    Ref<InstanceSound> CreateSound(Ref<Node> transform, Shared<AudioClip> aClip);

private:
    VQ_EXPOSE(LogicConditionAudioEnd, clip, created)
};

class LogicConditionButtonClicked : public LogicConditionEvent {
public:
    bool isClicked = false;

    void Initialize() override { isClicked = false; }
    bool CheckCondition() override { return std::exchange(isClicked, false); }

private:
    void wake() override;

    VQ_EXPOSE(LogicConditionButtonClicked, isClicked)
};

/// Every click on its object, and every `ClickInstantly`, flips the flag.
class LogicConditionEventTriggerPointerClick : public LogicConditionEvent, public PointerClickHandler {
public:
    bool isClicked = false;

    void Initialize() override { isClicked = false; }
    bool CheckCondition() override { return std::exchange(isClicked, false); }
    void ClickInstantly() { isClicked = !isClicked; }
    void onPointerClick(PointerEvent&) override { ClickInstantly(); }

private:
    VQ_EXPOSE(LogicConditionEventTriggerPointerClick, isClicked, ClickInstantly)
};

/// Holds once the named field read as text has matched, and from then on.
class LogicConditionComponentField : public LogicConditionEvent {
public:
    Ref<Component> component;
    String propertyName;
    String match;
    bool tempo = false;
    Value anObject;

    void Initialize() override {}
    bool CheckCondition() override;

private:
    VQ_EXPOSE(LogicConditionComponentField, component, propertyName, match)
};

/// Holds while the named value read as text matches.
class LogicConditionComponentProperty : public LogicConditionEvent {
public:
    Ref<Component> component;
    String propertyName;
    String match;

    void Initialize() override {}
    bool CheckCondition() override;

private:
    VQ_EXPOSE(LogicConditionComponentProperty, component, propertyName, match)
};

/// Holds when the last ray from its object that hit anything hit `targetObject`.
class LogicConditionRayCastHited : public LogicConditionEvent {
public:
    float maxDistance = 1.0f;
    Ref<Node> targetObject;
    bool hited = false;
    Vec3 fwd;

    void Initialize() override {}
    bool CheckCondition() override;

private:
    VQ_EXPOSE(LogicConditionRayCastHited, maxDistance, targetObject, hited)
};

/// Holds when one of the selected axes lies within `tolorance` degrees of its angle in `roation`.
class LogicConditionRotation : public LogicConditionEvent {
public:
    Ref<Node> targetTramsform;
    Vec3 roation;
    bool isLocal = true;
    bool matchX = false;
    bool matchY = true;
    bool matchZ = false;
    float tolorance = 5.0f;
    bool tempo = true;

    void Initialize() override { tempo = true; }
    bool CheckCondition() override;

private:
    VQ_EXPOSE(LogicConditionRotation, targetTramsform, roation, isLocal, matchX, matchY, matchZ, tolorance)
};

class LogicConditionSimpleAnimationEnd : public LogicConditionEvent {
public:
    Ref<SimpleAnimationAbstract> simpleAnimationAbstract;

    void Initialize() override {}
    bool CheckCondition() override { return simpleAnimationAbstract && !simpleAnimationAbstract->isPlaying; }

private:
    VQ_EXPOSE(LogicConditionSimpleAnimationEnd, simpleAnimationAbstract)
};

/// Holds at the first check after `time` seconds since a check started it.
class LogicConditionTimer : public LogicConditionEvent {
public:
    float time = 3.0f;
    bool isOver = false;

    void Initialize() override {}
    bool CheckCondition() override;
    void TimeOver() { isOver = true; }

private:
    VQ_EXPOSE(LogicConditionTimer, time, isOver, TimeOver)
};

/// The trigger kinds sit on the trigger's object; only the target's own collider counts.
class LogicConditionTriggerEntered : public LogicConditionEvent, public TriggerHandler {
public:
    Ref<Node> targetGameObject;
    bool aBool = false;

    void Initialize() override {}
    bool CheckCondition() override { return aBool; }
    void onTriggerEnter(Ref<Collider> other) override;

private:
    VQ_EXPOSE(LogicConditionTriggerEntered, targetGameObject, aBool)
};

class LogicConditionTriggerExit : public LogicConditionEvent, public TriggerHandler {
public:
    Ref<Node> targetGameObject;
    bool aBool = false;

    void Initialize() override {}
    bool CheckCondition() override { return std::exchange(aBool, false); }
    void onTriggerExit(Ref<Collider> other) override;

private:
    VQ_EXPOSE(LogicConditionTriggerExit, targetGameObject, aBool)
};

class LogicConditionTriggerStay : public LogicConditionEvent, public TriggerHandler {
public:
    Ref<Node> targetGameObject;
    bool isStayingFixedUpdate = false;

    void Initialize() override {}
    bool CheckCondition() override { return isStayingFixedUpdate; }
    void onTriggerStay(Ref<Collider> other) override;

private:
    VQ_EXPOSE(LogicConditionTriggerStay, targetGameObject, isStayingFixedUpdate)
};

class LogicConditionTriggerStayTime : public LogicConditionEvent, public TriggerHandler {
public:
    Ref<Node> targetGameObject;
    float time = 1.5f;
    float stay = 0;

    void Initialize() override {}
    bool CheckCondition() override { return stay > time; }
    void onTriggerStay(Ref<Collider> other) override;

private:
    VQ_EXPOSE(LogicConditionTriggerStayTime, targetGameObject, time, stay)
};

class LogicConditionUITextMatch : public LogicConditionEvent {
public:
    Ref<Text> targetText;
    String match;

    void Initialize() override {}
    bool CheckCondition() override { return targetText && targetText->text() == match; }

private:
    VQ_EXPOSE(LogicConditionUITextMatch, targetText, match)
};

}  // namespace vq::app::virtual_lab::procedure
