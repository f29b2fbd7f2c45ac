#pragma once

#include <string>
#include <vector>

#include "engine/motion/animator.h"

namespace vq {

/// An animator's states and transitions, read from scene text.
struct StateGraph {
    struct Condition {
        enum class Test { Equal, Unequal, AtMost, AtLeast, Less, Greater };
        static constexpr int time = -1;

        int parameter = time;
        Test test = Test::Unequal;
        float limit = 0;

        bool holdsFor(float value) const;
    };
    struct Transition {
        int target = 0;
        std::vector<Condition> conditions;  ///< all must hold
    };
    struct State {
        std::string name;
        Shared<AnimationClip> clip;
        int layer = 0;
        float speed = 1;
        int speedParameter = -1;
        int timeParameter = -1;  ///< a float parameter that sets the cycle's time in place of the clock
        float blend = 0;         ///< seconds of blending into it
        bool rests = false;      ///< entering it puts back what it has no keys for
        std::vector<Transition> exits;
    };

    StateGraph(const Value& states, const Value& parameters);

    /// -1 if there is none. A name may have its layer's before it, with a dot.
    int findState(const std::string& name, int layer = Animator::anyLayer) const;
    int findParameter(const std::string& name) const;

    std::vector<State> states;
    std::vector<Transition> fromAnyState;
    std::vector<int> defaults;  ///< for each layer; -1 if it has no state
    std::vector<AnimatorParameter> parameters;
    std::vector<std::string> problems;

private:
    int declare(const std::string& name, AnimatorParameter::Kind kind, float value = 0);
    void addState(const std::string& name, const Value& text);
    void link(int index, const Value& text);
    std::vector<Condition> readConditions(const std::string& text);
    int requireState(const std::string& name, int layer);
};

/// The clip that a state's or a clip player's text describes: a length, a clip asset's name, or the clip's fields.
Shared<AnimationClip> readClip(const std::string& name, const Value& text, const std::vector<std::string>& otherKeys,
                               std::vector<std::string>& problems);

}  // namespace vq
