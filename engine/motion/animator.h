#pragma once

#include <memory>
#include <optional>

#include "engine/motion/animation_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_rules.h"

namespace vq {

class Animator;

/// Where a layer of an animator stands.
struct AnimatorState {
    String name;
    int hash = 0;              ///< of the name
    float length = 0;          ///< seconds
    float normalizedTime = 0;  ///< cycles played; neither held at 1 nor wrapped
    bool loop = false;

    /// The name may have its layer's before it, with a dot.
    bool isName(const String& other) const;
};

struct AnimatorParameter {
    enum class Kind { Trigger, Bool, Int, Float };

    String name;
    Kind kind = Kind::Trigger;
    float value = 0;
};

/// For components on an animator's node.
class AnimatorHandler {
public:
    virtual void onStateEnter(Animator&, const AnimatorState&, int /*layer*/) {}
    virtual void onStateUpdate(Animator&, const AnimatorState&, int /*layer*/) {}
    virtual void onStateExit(Animator&, const AnimatorState&, int /*layer*/) {}
    /// Once a frame, after the pose is written: the place to move the node or to reach for a goal.
    virtual void onAnimated(Animator&) {}

protected:
    ~AnimatorHandler() = default;
};

/// States that several animators share, or that code swaps in.
class AnimatorController : public Asset {
public:
    Value states;

    VQ_EXPOSE(AnimatorController, states)
};

/// A state machine of clips. The first state is the default, and a trigger leads to the state of its name:
///
///     Animator:
///       Idle: {}
///       Stretch: {length: 2, keys: {Hook.y: [0, -30]}, events: {2: OnStretched}, then: Idle}
///
/// Disabling it freezes the pose; switching its node off and on starts it afresh. An unknown state or parameter logs a
/// warning and changes nothing.
class Animator : public Component, public PackChecked {
public:
    enum class Hand { Left, Right };
    static constexpr int anyLayer = -1;

    Animator();
    ~Animator() override;

    Value states;      ///< by name
    Value parameters;  ///< name: first value, for those that no state mentions
    float speed = 1;   ///< 0 pauses, below 0 plays backwards

    Shared<AnimatorController> controller() const { return controller_; }
    /// Its states take the place of `states`, from their default.
    void setController(Shared<AnimatorController> controller);

    /// Stays pending until a transition uses it.
    void setTrigger(const String& name) { setParameter(name, 1, true); }
    void resetTrigger(const String& name) { setParameter(name, 0, false); }
    void setBool(const String& name, bool value) { setParameter(name, value ? 1 : 0, false); }
    void setInt(const String& name, int value) { setParameter(name, static_cast<float>(value), false); }
    void setFloat(const String& name, float value) { setParameter(name, value, false); }
    bool getBool(const String& name) { return getFloat(name) != 0; }
    int getInt(const String& name) { return static_cast<int>(getFloat(name)); }
    float getFloat(const String& name);
    List<AnimatorParameter> allParameters();

    /// Enters the state, unless it is the current one already. The pose follows in the next animation step.
    void play(const String& state) { enterByName(state, anyLayer, std::nullopt, 0); }
    /// Enters it at that time, in any case.
    void playAt(const String& state, float normalizedTime, int layer = anyLayer) {
        enterByName(state, layer, normalizedTime, 0);
    }
    void playAt(int stateHash, float normalizedTime, int layer = anyLayer);
    /// Blends into it over this share of the current state's length.
    void crossFade(const String& state, float share, int layer = anyLayer) {
        enterByName(state, layer, std::nullopt, share);
    }
    /// Back to the default states, parameters and pose, within the call.
    void rebind();
    /// Steps it now, enabled or not; 0 applies pending changes and writes the pose.
    void advance(float seconds);

    /// For `onAnimated`: takes the node "LeftHand" or "RightHand" below this one, if there is one, to a world pose.
    void reach(Hand hand, Vec3 position, Quat rotation, float weight = 1);

    AnimatorState state(int layer = 0);
    bool hasState(const String& name);
    bool isInTransition(int layer = 0);
    int layerCount();
    List<Shared<AnimationClip>> clips();
    /// Seconds of the first clip of that name; 0 if there is none.
    float clipLength(const String& name);
    static int hash(const String& name);

    /// What is wrong with its states, keys and events.
    List<String> findMistakes() override;

    VQ_EXPOSE(Animator, states, parameters, speed, controller, setController, setTrigger, resetTrigger, play, rebind)

private:
    struct Machine;

    void onEnable() override;
    void onDisable() override;
    Machine& machine();
    void setParameter(const String& name, float value, bool asTrigger);
    void enterByName(const String& state, int layer, std::optional<float> normalizedTime, float blendShare);

    Shared<AnimatorController> controller_;
    std::shared_ptr<Machine> machine_;
};

}  // namespace vq
