/*
 * Runs a state graph over a node's animation clips. While the component is enabled, `advance` is
 * called each frame and steps the layers in turn: a layer takes at most one transition, tells the
 * hooks, moves its time on, poses the puppet and runs the clip's events. `machine()` builds the
 * `Machine` on first use from the controller's states or the animator's own, and `setController`
 * lets go of it. Since hooks may do that in the middle of a step, `advance` and `rebind` hold it
 * by a shared pointer.
 */
#include "engine/motion/animator.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/motion/animated.h"
#include "engine/motion/puppet.h"
#include "engine/motion/state_graph.h"
#include "engine/physics/notify.h"

namespace vq {

/// Events and hooks may do anything to the animator, so callers hold the machine, and `Layer::visit` tells when a state
/// was left meanwhile.
struct Animator::Machine {
    // What a layer is playing. `enter` and `reset` replace it whole, so any field they do not name
    // falls back to the default here.
    struct Layer {
        int state = -1;
        // In a looping clip 2.25 is a quarter of the way through the third run.
        double time = 0;  // cycles
        // Only counts up, even over a `reset`, so entering the same state again is noticed too.
        int visit = 0;
        bool fresh = true;  // not stepped since it was entered
        // Both in seconds: how long the blend into the state lasts, and how much of it has passed.
        float blend = 0, blended = 0;
        // The enter hook has been told, so leaving owes an exit hook.
        bool announced = false;
        bool mustRest = false;
    };

    Machine(Animator& owner, const Value& states)
        : animator(owner), graph(states, owner.parameters), puppet(owner.node()), layers(graph.defaults.size()) {
        for (const StateGraph::State& state : graph.states) {
            // Clips are bound up front, so their problems join the graph's own in one list, each
            // under its state's name.
            for (const std::string& problem : puppet.bind(state.clip))
                graph.problems.push_back(state.name + ": " + problem);
        }
        reset();
    }

    void reset() {
        parameters = graph.parameters;
        for (size_t i = 0; i < layers.size(); ++i) {
            // The new visit number makes a step that is under way notice the reset and stop.
            layers[i] = {.state = graph.defaults[i], .visit = layers[i].visit + 1, .mustRest = moved && i == 0};
        }
    }

    AnimatorState describe(const Layer& layer) {
        if (layer.state < 0) return {};
        const StateGraph::State& state = graph.states[layer.state];
        return {state.name, hash(state.name), puppet.length(state.clip), static_cast<float>(layer.time),
                state.clip->loop};
    }

    void tell(void (AnimatorHandler::*hook)(Animator&, const AnimatorState&, int), const Layer& layer) {
        if (!animator.node().get<AnimatorHandler>()) return;
        // The description and index are taken before any handler runs, as a handler may send this
        // very layer to another state.
        const AnimatorState state = describe(layer);
        const int index = graph.states[layer.state].layer;
        notify<AnimatorHandler>(&animator.node(),
                                [&](AnimatorHandler& handler) { (handler.*hook)(animator, state, index); });
    }

    void enter(int target, double time, float blend) {
        const StateGraph::State& state = graph.states[target];
        Layer& layer = layers[state.layer];
        // Copied before the layer is overwritten; the next `step` tells the exit hook from this
        // copy.
        if (layer.announced) left.push_back(layer);
        if (blend > 0) puppet.holdPose();
        layer = {
            .state = target, .time = time, .visit = layer.visit + 1, .blend = blend, .mustRest = state.rests && moved};
    }

    // Checks all conditions before it uses up any trigger, so a transition that fails halfway
    // leaves the triggers set for another.
    bool take(const StateGraph::Transition& transition, Layer& layer) {
        bool triggered = false;
        for (const StateGraph::Condition& condition : transition.conditions) {
            const bool isTime = condition.parameter == StateGraph::Condition::time;
            // A state just entered has to move once before its time can lead out of it.
            if (isTime && layer.fresh) return false;
            if (!condition.holdsFor(isTime ? static_cast<float>(layer.time) : parameters[condition.parameter].value))
                return false;
            triggered |= isTime || parameters[condition.parameter].kind == AnimatorParameter::Kind::Trigger;
        }
        // Only a trigger or a time condition may lead a state back into itself; a switch left on
        // would otherwise restart it every frame.
        if (transition.target == layer.state && !triggered) return false;
        for (const StateGraph::Condition& condition : transition.conditions) {
            // A time condition has a negative index and no parameter to reset.
            if (condition.parameter < 0) continue;
            AnimatorParameter& used = parameters[condition.parameter];
            if (used.kind == AnimatorParameter::Kind::Trigger) used.value = 0;
        }
        enter(transition.target, 0, graph.states[transition.target].blend);
        return true;
    }

    void takeFirstTransition(Layer& layer) {
        const StateGraph::State& state = graph.states[layer.state];
        for (const StateGraph::Transition& transition : graph.fromAnyState) {
            // Transitions from any state go before the state's own exits, and only those whose
            // target lies in this layer count. The first that holds wins.
            if (graph.states[transition.target].layer == state.layer && take(transition, layer)) return;
        }
        for (const StateGraph::Transition& transition : state.exits) {
            if (take(transition, layer)) return;
        }
    }

    void pose(Layer& layer) {
        if (layer.state < 0) return;
        const Shared<AnimationClip>& clip = graph.states[layer.state].clip;
        // Done once for each entry that asks for it, before the new clip is sampled.
        if (std::exchange(layer.mustRest, false)) puppet.rest(clip);
        // Looping, 2.25 becomes 0.25; not looping, 1.4 becomes 1 and the last pose holds.
        const double cycle = clip->loop ? layer.time - std::floor(layer.time) : std::clamp(layer.time, 0.0, 1.0);
        // Time counts up even at a negative speed, as `step` uses its size alone; the clip is
        // mirrored here instead, so cycle 0.25 samples at 0.75.
        const bool mirrored = graph.states[layer.state].speed < 0;
        // With a blend of 0.2 s of which 0.05 s has passed, the weight is 0.25. Without a blend
        // the comparison fails, so there is no division by zero.
        const float weight = layer.blended < layer.blend ? layer.blended / layer.blend : 1;
        moved = true;
        puppet.sample(clip, static_cast<float>(mirrored ? 1 - cycle : cycle) * puppet.length(clip), weight);
    }

    void step(Layer& layer, float seconds) {
        if (layer.state < 0) return;
        takeFirstTransition(layer);
        const int visit = layer.visit;
        const auto stays = [&] { return layer.visit == visit; };
        // The list is emptied before the hooks run, so states they leave are collected for a later
        // step. Exits are told before the enter hook.
        for (const Layer& before : std::exchange(left, {})) tell(&AnimatorHandler::onStateExit, before);
        if (stays() && !std::exchange(layer.announced, true)) tell(&AnimatorHandler::onStateEnter, layer);
        // A hook has sent the layer elsewhere; the new state starts with the next step.
        if (!stays()) return;

        const StateGraph::State& state = graph.states[layer.state];
        const float factor = state.speedParameter < 0 ? 1 : parameters[state.speedParameter].value;
        const double passed = double(seconds) * animator.speed * std::abs(state.speed) * factor;
        const float length = puppet.length(state.clip);
        const bool loops = state.clip->loop && length > 0;
        // A clip that does not loop may have counted far past 1. Going backwards starts from 1, so
        // the picture moves at once instead of counting down first.
        const double from = passed < 0 && !loops ? std::min(layer.time, 1.0) : layer.time;
        if (state.timeParameter >= 0) {
            // The parameter sets the time outright, and speed has no say in it.
            layer.time = std::clamp(double(parameters[state.timeParameter].value), 0.0, 1.0);
        } else if (std::isfinite(passed)) {
            // 0.1 s of a 0.5 s clip adds 0.2. A clip without length gains a whole cycle per step,
            // so conditions on its time can still be met.
            layer.time = from + (length > 0 ? passed / length : passed > 0);
        }
        // Summed fractions end up a hair off whole cycles; 0.9999999 becomes 1, so comparisons and
        // the `floor` in `pose` see the cycle as complete.
        if (std::abs(layer.time - std::round(layer.time)) < 1e-6) layer.time = std::round(layer.time);
        if (!loops) layer.time = std::max(layer.time, 0.0);
        // Blending runs on the frame's seconds, untouched by the state's or animator's speed.
        layer.blended += seconds;

        // While no time passes the state stays fresh, so `runEvents` hears of the first step only
        // when the state really moves.
        const bool first = layer.fresh && passed != 0;
        layer.fresh &= !first;
        pose(layer);
        // Turns cycles into the clip's own direction, matching the mirroring in `pose`.
        const auto inClip = [&](double time) { return state.speed < 0 ? 1 - time : time; };
        // An event may leave the state, so `stays` is handed in and asked again before the update
        // hook.
        if (stays()) puppet.runEvents(state.clip, inClip(from), inClip(layer.time), loops, first, stays);
        if (stays()) tell(&AnimatorHandler::onStateUpdate, layer);
    }

    AnimatorParameter* parameter(const String& name) {
        const int index = graph.findParameter(name);
        if (index < 0) logWarning("The animator of {} has no parameter \"{}\"", animator.node().name(), name);
        return index < 0 ? nullptr : &parameters[index];
    }

    Animator& animator;
    // Must stay declared before `layers`, whose size the constructor takes from it.
    StateGraph graph;
    Puppet puppet;
    std::vector<Layer> layers;
    std::vector<Layer> left;  // states whose exit hooks are still owed
    std::vector<AnimatorParameter> parameters;
    // Set by the first pose and kept from then on: before it there is nothing to bring back to
    // rest.
    bool moved = false;
};

// "Base.Walk" answers to "Walk", but "BaseWalk" does not.
bool AnimatorState::isName(const String& other) const { return other == name || other.ends_with("." + name); }

Animator::Animator() = default;

Animator::~Animator() = default;

Animator::Machine& Animator::machine() {
    if (machine_) return *machine_;
    machine_ = std::make_shared<Machine>(*this, controller_ ? controller_->states : states);
    for (const std::string& problem : machine_->graph.problems)
        logWarning("The animator of {}: {}", node().name(), problem);
    return *machine_;
}

List<String> Animator::findMistakes() {
    // Builds a machine for this call only, so the running one keeps its states and times.
    return Machine(*this, controller_ ? controller_->states : states).graph.problems;
}

void Animator::setController(Shared<AnimatorController> controller) {
    controller_ = controller;
    // A step under way may still hold the old machine; the reset changes its visits, so that step
    // breaks off.
    if (machine_) machine_->reset();
    machine_ = nullptr;
}

void Animator::onEnable() {
    // `onDisable` may have left its watcher running, which must go before stepping starts.
    stopAnimating(*this);
    startAnimating(*this, [this](float seconds) { advance(seconds); });
}

void Animator::onDisable() {
    stopAnimating(*this);
    if (!machine_) return;
    // With the node switched off the states start over; with only the component disabled they stay
    // frozen.
    if (!node().activeInHierarchy()) return machine_->reset();
    // A disabled component is not told when its node is switched off, so a frozen animator watches for that.
    startAnimating(*this, [this](float) {
        // This second call stops the watcher and takes the branch that resets.
        if (!node().activeInHierarchy()) onDisable();
    });
}

void Animator::reach(Hand hand, Vec3 position, Quat rotation, float weight) {
    const Ref<Node> limb = node().findDescendant(hand == Hand::Left ? "LeftHand" : "RightHand");
    if (!limb) return;
    // Weight 0 leaves the limb where it is, 1 puts it at the target.
    limb->setPosition(lerp(limb->position(), position, weight));
    limb->setRotation(slerp(limb->rotation(), rotation, weight));
}

void Animator::setParameter(const String& name, float value, bool asTrigger) {
    AnimatorParameter* parameter = machine().parameter(name);
    if (!parameter) return;
    parameter->value = value;
    // Scene text cannot tell a trigger from a switch in a condition; the call that sets it does.
    if (asTrigger) parameter->kind = AnimatorParameter::Kind::Trigger;
}

float Animator::getFloat(const String& name) {
    const AnimatorParameter* parameter = machine().parameter(name);
    return parameter ? parameter->value : 0;
}

List<AnimatorParameter> Animator::allParameters() {
    List<AnimatorParameter> result;
    for (const AnimatorParameter& parameter : machine().parameters) result.add(parameter);
    return result;
}

void Animator::enterByName(const String& name, int layer, std::optional<float> normalizedTime, float blendShare) {
    Machine& running = machine();
    const int target = running.graph.findState(name, layer);
    if (target < 0) return logWarning("The animator of {} has no state \"{}\"", node().name(), name);
    const Machine::Layer& current = running.layers[running.graph.states[target].layer];
    // NaN or infinity counts as no time given, so it never reaches the layer.
    if (normalizedTime && !std::isfinite(*normalizedTime)) normalizedTime.reset();
    // Without a time, asking for the state already playing does not restart it.
    if (!normalizedTime && current.state == target) return;
    // The blend is a share of the current state's length: 0.25 of a 2 s clip blends for 0.5 s.
    running.enter(target, normalizedTime.value_or(0), blendShare * running.describe(current).length);
}

void Animator::playAt(int stateHash, float normalizedTime, int layer) {
    for (const StateGraph::State& state : machine().graph.states) {
        if (hash(state.name) == stateHash) return playAt(state.name, normalizedTime, layer);
    }
    logWarning("The animator of {} has no state with the hash {}", node().name(), stateHash);
}

void Animator::rebind() {
    machine().reset();
    const std::shared_ptr<Machine> running = machine_;
    // Poses the default states at once, without hooks, events or time passing.
    for (Machine::Layer& layer : running->layers) running->pose(layer);
}

void Animator::advance(float seconds) {
    machine();
    const std::shared_ptr<Machine> running = machine_;
    for (Machine::Layer& layer : running->layers) running->step(layer, seconds);
    if (!node().get<AnimatorHandler>()) return;
    notify<AnimatorHandler>(&node(), [this](AnimatorHandler& handler) { handler.onAnimated(*this); });
}

AnimatorState Animator::state(int layer) {
    // A layer out of range gives an empty state instead of an error.
    return layer >= 0 && layer < layerCount() ? machine().describe(machine().layers[layer]) : AnimatorState();
}

bool Animator::hasState(const String& name) { return machine().graph.findState(name) >= 0; }

bool Animator::isInTransition(int layer) {
    return layer >= 0 && layer < layerCount() && machine().layers[layer].blended < machine().layers[layer].blend;
}

int Animator::layerCount() { return static_cast<int>(machine().layers.size()); }

List<Shared<AnimationClip>> Animator::clips() {
    List<Shared<AnimationClip>> result;
    for (const StateGraph::State& state : machine().graph.states) result.add(state.clip);
    return result;
}

float Animator::clipLength(const String& name) {
    for (const Shared<AnimationClip>& clip : clips()) {
        if (clip->name() == name) return machine().puppet.length(clip);
    }
    return 0;
}

int Animator::hash(const String& name) {
    uint32_t sum = 2166136261u;
    // This is 32-bit FNV-1a, which relies on unsigned wrap-around. The cast keeps bytes above 127
    // from being sign-extended where `char` is signed, which would change the hash.
    for (const char byte : name) sum = (sum ^ static_cast<unsigned char>(byte)) * 16777619u;
    return static_cast<int>(sum);
}

}  // namespace vq
