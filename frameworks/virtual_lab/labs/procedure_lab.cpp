/*
 * Runs lab procedures made of `LogicModule` steps: wait until a step's condition lets it through,
 * execute it, play its sound and go on. `LogicModuleExecutor` handles a single module, while
 * `ProceduralLogicModuleExecutor` collects the active modules below its node and chains them, each
 * step's routine beginning the next. `SkipHandler` steers that chain from outside through
 * `isSkiping` and `step`. The conditions are polled, and several keep state between polls, set by
 * physics callbacks, clicks or delayed calls. Sounds are short-lived nodes that destroy themselves
 * after the clip's length.
 */
#include "frameworks/virtual_lab/labs/procedure_lab.h"

namespace vq::app::virtual_lab::procedure {

namespace {

/// A sound object under `parent` at the world origin, with its clip; its `InstanceSound` starts it at once.
Ref<InstanceSound> makeSound(Ref<Node> parent, Vec3 position, Shared<AudioClip> clip) {
    const Ref<Node> object = Node::create("InstanceSound", parent);
    object->setPosition(position);
    // Source and clip go on before `InstanceSound`, whose `wake` looks the source up, plays it and
    // takes the clip's length. Without them it would destroy itself straight away.
    object->add<AudioSource>()->setClip(clip);
    return object->add<InstanceSound>();
}

// Removes the mark wherever it occurs in the name, so a name marked twice comes back plain as
// well.
void unmark(Ref<LogicModule> module) {
    if (!module) return;
    module->node().setName(replaceAll(module->node().name(), ProceduralLogicModuleExecutor::runningMark, ""));
}

void mark(Ref<LogicModule> module) {
    if (module) module->node().setName(String(ProceduralLogicModuleExecutor::runningMark) + module->node().name());
}

// Compares node identity, not names, so another node with the target's name does not count.
bool isTarget(Ref<Collider> collider, const Ref<Node>& target) {
    return collider && target && Ref<Node>(&collider->node()) == target;
}

/// Whether `angle` lies within `tolerance` degrees of `target`, the short way round.
bool near(float angle, float target, float tolerance) {
    // For 350 against 5 the difference is 345, which is over 180 and becomes 15. The remainder
    // first brings differences of more than a full turn into range: 725 against 0 gives 5.
    float apart = std::fmod(std::fabs(angle - target), 360.0f);
    if (apart > 180) apart = 360 - apart;
    return apart <= tolerance;
}

}  // namespace

void InstanceSound::wake() {
    audioSource = node().get<AudioSource>();
    if (audioSource) audioSource->play();
    if (audioSource && audioSource->clip()) {
        callLater("DestroySelf", audioSource->clip()->length());
    } else {
        DestroySelf();
    }
}

Ref<SoundManager> SoundManager::instance() {
    // Looked up when no manager is held yet, so a caller that comes before the manager's `wake`
    // still finds it.
    if (!_instance) _instance = findComponent<SoundManager>();
    return _instance;
}

void SoundManager::wake() {
    _instance = this;
    backGroundMusicSource = node().get<AudioSource>();
}

void SoundManager::SetBackGroundMusic(Shared<AudioClip> BGM) {
    // A null clip leaves the current music playing instead of stopping it.
    if (!BGM || !backGroundMusicSource) return;
    backGroundMusicSource->setClip(BGM);
    backGroundMusicSource->volume = 0.75f;
    backGroundMusicSource->play();
}

Ref<InstanceSound> SoundManager::CreateSound(Ref<Node> transform, Shared<AudioClip> aClip) {
    return makeSound(transform, Vec3(), aClip);
}

Ref<InstanceSound> SoundManager::CreateSound(Vec3 positon, Shared<AudioClip> aClip) {
    return makeSound({}, positon, aClip);
}

// One pause between two polls, of the kind the module asks for. With no module, or with
// `NotSelected`, it returns without pausing, so looping callers add a frame of their own.
Routine LogicModule::Wait(Ref<LogicModule> module) {
    if (!module) co_return;
    switch (module->checkMode) {
        case MiniLogicCheckMode::WaitForSeconds: co_await seconds(module->waitTime); break;
        case MiniLogicCheckMode::WaitForFrame: co_await nextFrame(); break;
        case MiniLogicCheckMode::WaitForEndOfFrame: co_await endOfFrame(); break;
        case MiniLogicCheckMode::WaitForFixedUpdate: co_await nextPhysicsStep(); break;
        case MiniLogicCheckMode::WaitForSecondsRealtime: co_await realSeconds(module->waitTime); break;
        default: break;
    }
}

void LogicModuleExecutor::start() {
    if (logicModule) run(CheckCondition());
}

Routine LogicModuleExecutor::CheckCondition() {
    while (true) {
        bool paused = false;
        // Asks the condition directly, so `reverseCondition` and `initializePerLoop`, which the
        // procedural executor honours, have no effect here.
        while (logicModule->condition && !logicModule->condition->CheckCondition()) {
            co_await run(LogicModule::Wait(logicModule));
            paused = true;
        }
        logicModule->excution();
        if (logicModule->playOnExcution.clip) {
            if (const Ref<SoundManager> sounds = SoundManager::instance()) {
                const Ref<Camera> camera = Camera::main();
                sounds->CreateSound(camera ? Ref<Node>(&camera->node()) : Ref<Node>(),
                                    logicModule->playOnExcution.clip);
            }
        }
        if (!isLoop) co_return;
        co_await run(LogicModule::Wait(logicModule));
        // A module done at once with no pause of its own would repeat within the frame for ever.
        if (!paused && logicModule->checkMode == MiniLogicCheckMode::NotSelected) co_await nextFrame();
    }
}

// Inactive modules are left out, so step numbers count active ones. The executor and `SkipHandler`
// both build their lists here to keep their indices comparable.
List<Ref<LogicModule>> ProceduralLogicModuleExecutor::modulesUnder(const Node& root) {
    return root.getAllInChildren<LogicModule>(Inactive::Skip);
}

void ProceduralLogicModuleExecutor::onEnable() {
    stopAllRoutines();  // a disabled executor's step may still be running
    unpausedSteps_ = 0;
    step = 0;
    // Makes the first routine wait for the end of the frame before it checks anything.
    isPassedFirstFrame = false;
    procedure = modulesUnder(node());
    if (procedure.empty()) return;
    begin(procedure[0]);
    OnStepChange(thisStepModule);
}

void ProceduralLogicModuleExecutor::begin(Ref<LogicModule> module) {
    // Set before the routine runs, since the routine takes its module from this field.
    thisStepModule = module;
    mark(module);
    run(CheckCondition());
}

// Replaces the running step with the one at `index`; a bad index is logged and the running step
// goes on. `step` is not changed here and the routine counts on from it, so `SkipAndStartOnIndex`
// sets it first.
void ProceduralLogicModuleExecutor::StartSpecificProcedure(int index) {
    if (index < 0 || index >= procedure.size()) {
        logError("The procedure \"{}\" has no step {} of {}", procedureName, index, procedure.size());
        return;
    }
    stopAllRoutines();
    begin(procedure[index]);
    OnStepChange(thisStepModule);
}

// True means keep waiting. Without reversal that is while the check is false; with
// `reverseCondition` it is while the check is true. The module must have a condition.
bool ProceduralLogicModuleExecutor::CheckSingleCondition(Ref<LogicModule> module) {
    return module->condition->reverseCondition == module->condition->CheckCondition();
}

Routine ProceduralLogicModuleExecutor::CheckCondition() {
    if (!isPassedFirstFrame) {
        co_await endOfFrame();
        isPassedFirstFrame = true;
    }
    // Steps done at their first check follow at once; after a whole pass of the procedure without a single pause
    // the next pass waits a frame, so that a looping procedure never holds the frame up.
    bool paused = false;
    // Kept locally, because `thisStepModule` can move on while this routine is paused.
    const Ref<LogicModule> module = thisStepModule;
    if (module->condition) {
        while (CheckSingleCondition(module)) {
            if (module->condition->initializePerLoop) module->condition->Initialize();
            // Looked at after a failed check and cleared at once, so one request ends one step's
            // wait. The skipped step is still executed below.
            if (isSkiping) {
                isSkiping = false;
                break;
            }
            co_await run(LogicModule::Wait(module));
            paused = true;
        }
    }
    module->excution();
    if (module->playOnExcution.clip && module->playOnExcution.trasform) {
        if (const Ref<SoundManager> sounds = SoundManager::instance()) {
            sounds->CreateSound(module->playOnExcution.trasform, module->playOnExcution.clip);
        }
    }
    step += 1;
    // `step` has already been raised, so listeners receive the finished module while `step` names
    // the next one, or equals the procedure's size after the last.
    OnStepChange(module);
    if (paused)
        unpausedSteps_ = 0;
    else
        ++unpausedSteps_;
    if (step >= procedure.size()) {
        if (!isLoop) co_return;
        step = 0;
    }
    // In a looping procedure of three steps that all hold at once, the count reaches 3 after the
    // third and a frame passes before the first begins again.
    if (unpausedSteps_ >= procedure.size()) {
        unpausedSteps_ = 0;
        co_await nextFrame();
    }
    // Unmarking comes before the next `begin`: in a looping procedure of one step both concern the
    // same module, and the other order would wipe the new mark.
    unmark(module);
    begin(procedure[step]);
}

void SkipHandler::wake() {
    pe = findComponent<ProceduralLogicModuleExecutor>();
    if (pe) lm = ProceduralLogicModuleExecutor::modulesUnder(pe->node());
}

void SkipHandler::SkipTillThere() {
    if (pe) run(Skip2Frame());
}

// Asks for one skip per round until `i` reaches a module carrying a `SkipPointCatcher` or the end
// of the list. From step 1 with the catcher on 4 that is three rounds.
Routine SkipHandler::Skip2Frame() {
    int i = pe->step;
    while (i < lm.size() && !lm[i]->node().get<SkipPointCatcher>()) {
        pe->isSkiping = true;
        const int current = pe->step;
        // Pauses as the current module does, to give the executor a chance to poll and use up the
        // request. After the last step `step` equals the list's size, hence the bound.
        co_await run(LogicModule::Wait(current < lm.size() ? lm[current] : Ref<LogicModule>()));
        i += 1;
    }
}

void SkipHandler::SkipAndStartOnIndex() {
    if (!pe) return;
    if (pe->procedure.size() <= jumpTarget) {
        logError("The skip to step {} needs a procedure of more than {} steps", jumpTarget, jumpTarget);
        return;
    }
    // Must precede the start: the routine adds 1 to `step` when the module is done, so a jump to 3
    // goes on with 4.
    pe->step = jumpTarget;
    pe->StartSpecificProcedure(jumpTarget);
    for (const Ref<Node>& object : objsToBeActivated) {
        if (object) object->setActive(true);
    }
}

// The first poll starts the clip and later ones wait. When the sound has destroyed itself the
// reference turns empty, and that is taken as the end. `created` tells this apart from not having
// started; clearing it lets the next poll play the clip again.
bool LogicConditionAudioEnd::CheckCondition() {
    if (!instanceAudio && !created) {
        created = true;
        instanceAudio = CreateSound({}, clip);
        return false;
    }
    if (!instanceAudio && created) {
        created = false;
        return true;
    }
    return false;
}

Ref<InstanceSound> LogicConditionAudioEnd::CreateSound(Ref<Node> transform, Shared<AudioClip> aClip) {
    // Clears every other instance sound first, whoever made it, so that clips do not overlap.
    // Another audio condition still waiting on one of them will take it as ended.
    for (const Ref<InstanceSound>& other : findComponents<InstanceSound>()) other->node().destroy();
    return makeSound(transform, Vec3(), aClip);
}

void LogicConditionButtonClicked::wake() {
    if (const Ref<Button> button = node().get<Button>()) button->onClick += {this, [this] { isClicked = true; }};
}

namespace {

// A missing component, type or field gives a null value, which both callers treat as no match.
Value readMember(const Ref<Component>& component, StringView name) {
    if (!component) return {};
    const TypeInfo* type = typeOf(*component);
    const Field* field = type ? type->field(name) : nullptr;
    return field ? field->read(*component) : Value();
}

}  // namespace

bool LogicConditionComponentField::CheckCondition() {
    anObject = readMember(component, propertyName);
    // Latched: once the field's text has matched, the condition stays true even if the field
    // changes. The property condition below compares afresh at each check.
    if (!anObject.isNull() && anObject.toText() == match) tempo = true;
    return tempo;
}

bool LogicConditionComponentProperty::CheckCondition() {
    const Value value = readMember(component, propertyName);
    return !value.isNull() && value.toText() == match;
}

bool LogicConditionRayCastHited::CheckCondition() {
    fwd = node().forward();
    // A hit decides the result either way, but a ray that meets nothing within `maxDistance`
    // leaves the last result standing.
    if (const RayHit hit = Physics::raycast(Ray(node().position(), fwd), maxDistance)) {
        hited = targetObject && hit.node == targetObject;
    }
    return hited;
}

bool LogicConditionRotation::CheckCondition() {
    if (!targetTramsform) targetTramsform = &node();
    tempo = false;
    const Vec3 angles = isLocal ? targetTramsform->localEuler() : targetTramsform->euler();
    // One matching axis is enough. With X and Y both ticked, a fitting X passes whatever Y is;
    // with no axis ticked the result is false.
    if (matchX && near(angles.x, roation.x, tolorance)) tempo = true;
    if (matchY && near(angles.y, roation.y, tolorance)) tempo = true;
    if (matchZ && near(angles.z, roation.z, tolorance)) tempo = true;
    return tempo;
}

bool LogicConditionTimer::CheckCondition() {
    // The time runs from the first check, not from the step's beginning, and repeated checks do
    // not restart it while the call is pending.
    if (!isCallPending("TimeOver")) callLater("TimeOver", time);
    if (!isOver) return false;
    // On the poll that finds the time over, the first line has already queued another call, since
    // the fired one is no longer pending. Cancelling it keeps it out of the next use of the timer.
    cancelCalls("TimeOver");
    isOver = false;
    return true;
}

void LogicConditionTriggerEntered::onTriggerEnter(Ref<Collider> other) {
    if (isTarget(other, targetGameObject)) aBool = true;
}

void LogicConditionTriggerExit::onTriggerExit(Ref<Collider> other) {
    if (isTarget(other, targetGameObject)) aBool = true;
}

void LogicConditionTriggerStay::onTriggerStay(Ref<Collider> other) {
    isStayingFixedUpdate = isTarget(other, targetGameObject);
}

void LogicConditionTriggerStayTime::onTriggerStay(Ref<Collider> other) {
    // Adds one physics step per callback, so with a step of 0.02 seconds 50 callbacks make one
    // second. Contacts with other colliders add nothing.
    if (isTarget(other, targetGameObject)) stay += Time::physicsStep();
}

}  // namespace vq::app::virtual_lab::procedure
