/*
 * Turns scene text into a graph whose transitions and conditions refer to states and parameters by
 * index. The constructor declares the written parameters, adds every state and only then links
 * them, so a transition may name a state that stands further down. Triggers, conditions, speeds
 * and times declare the parameters they mention as they are read, and complaints gather in
 * `problems` while reading goes on.
 */
#include "engine/motion/state_graph.h"

#include <algorithm>

#include "engine/motion/scene_text.h"
#include "engine/scene/assets.h"

namespace vq {
namespace {

using ParameterKind = AnimatorParameter::Kind;
constexpr int maxLayers = 16;

bool isTrue(const Value& value) { return textIn(value) == "true"; }

}  // namespace

Shared<AnimationClip> readClip(const std::string& name, const Value& text, const std::vector<std::string>& otherKeys,
                               std::vector<std::string>& problems) {
    // A text that reads as a number, such as 2, is a length and not an asset's name. A map names
    // its asset under `clip`.
    const bool isAssetName = text.isText() && !numberIn(text);
    const std::string assetName = textIn(isAssetName ? text : text["clip"]);
    const Shared<AnimationClip> base =
        assetName.empty() ? Shared<AnimationClip>() : Assets::find<AnimationClip>(assetName);
    if (isAssetName && !base) problems.push_back(name + ": no animation clip \"" + assetName + "\"");

    Shared<AnimationClip> clip = make<AnimationClip>();
    clip->setName(assetName.empty() || isAssetName ? name : assetName);
    if (base) {
        clip->length = base->length;
        clip->loop = base->loop;
        clip->ease = base->ease;
        clip->keys = base->keys;
        clip->events = base->events;
        clip->active = base->active;
        clip->sounds = base->sounds;
    }
    if (const auto length = numberIn(text)) clip->length = std::max(0.0f, *length);

    // The text's own fields come after the asset's and win. A value of the wrong type falls
    // through to the last branch: `keys: 3` is no map, so it is reported there.
    for (const auto& [key, value] : membersOf(text)) {
        Value* track = key == "keys"     ? &clip->keys
                       : key == "events" ? &clip->events
                       : key == "active" ? &clip->active
                       : key == "sounds" ? &clip->sounds
                                         : nullptr;
        if (track && (value.isMap() || value.isNull())) {
            *track = value;
        } else if (key == "length" && numberIn(value)) {
            clip->length = std::max(0.0f, *numberIn(value));
        } else if (key == "loop") {
            clip->loop = isTrue(value);
        } else if (key == "ease" && parseEnum<Ease>(textIn(value))) {
            clip->ease = *parseEnum<Ease>(textIn(value));
        } else if (key != "clip" && std::ranges::find(otherKeys, key) == otherKeys.end()) {
            problems.push_back(name + ": \"" + key + "\" is unknown, or its value does not fit");
        }
    }
    return clip;
}

// Compares exactly, without tolerance. A condition left at its defaults asks for `value != 0`,
// which holds for a switch that is on.
bool StateGraph::Condition::holdsFor(float value) const {
    switch (test) {
        case Test::Equal: return value == limit;
        case Test::Unequal: return value != limit;
        case Test::AtMost: return value <= limit;
        case Test::AtLeast: return value >= limit;
        case Test::Less: return value < limit;
        case Test::Greater: return value > limit;
    }
    return false;
}

StateGraph::StateGraph(const Value& stateTexts, const Value& parameterTexts) {
    for (const auto& [name, first] : membersOf(parameterTexts)) {
        const auto number = numberIn(first);
        if (first.isBool())
            declare(name, ParameterKind::Bool, isTrue(first));
        else
            declare(name, number ? ParameterKind::Float : ParameterKind::Trigger, number.value_or(0));
    }
    // Each entry adds exactly one state, so an index into `written` is also the index of its
    // state.
    const auto written = membersOf(stateTexts);
    for (const auto& [name, text] : written) addState(name, text);
    for (size_t i = 0; i < written.size(); ++i) link(static_cast<int>(i), written[i].second);

    // Last, so that a parameter which is called like a state keeps the meaning that the text gave it.
    const int declared = static_cast<int>(parameters.size());
    for (size_t i = 0; i < written.size(); ++i) {
        const int known = findParameter(states[i].name);
        // Only names known before this loop are passed over. Two states of one name would each get
        // a transition here, both waiting for the same trigger.
        if (known >= 0 && known < declared) continue;
        fromAnyState.push_back({static_cast<int>(i), {{declare(states[i].name, ParameterKind::Trigger)}}});
    }
}

// Tries the whole name first, so a state with a dot in its own name is found, then what follows
// the first dot: "Arms.Wave" becomes "Wave". A negative layer matches every layer.
int StateGraph::findState(const std::string& name, int layer) const {
    for (const std::string& wanted : {name, name.substr(name.find('.') + 1)}) {
        for (size_t i = 0; i < states.size(); ++i) {
            if (states[i].name == wanted && (layer < 0 || states[i].layer == layer)) return static_cast<int>(i);
        }
    }
    return -1;
}

int StateGraph::findParameter(const std::string& name) const {
    const auto found =
        std::ranges::find_if(parameters, [&](const AnimatorParameter& other) { return other.name == name; });
    return found == parameters.end() ? -1 : static_cast<int>(found - parameters.begin());
}

// A known name keeps its kind and value: with `speed: 1.5` among the parameters, the condition
// `speed > 2` leaves it a float. Entries are only appended, so an index once handed out stays
// right.
int StateGraph::declare(const std::string& name, ParameterKind kind, float value) {
    if (findParameter(name) < 0) parameters.push_back({name, kind, value});
    return findParameter(name);
}

void StateGraph::addState(const std::string& name, const Value& text) {
    State state;
    state.name = name;
    // These keys are read by this class, so readClip must not report them. A new key for states
    // belongs in this list too.
    state.clip =
        readClip(name, text, {"then", "to", "trigger", "when", "speed", "time", "blend", "rest", "layer"}, problems);
    // 2.7 gives layer 2, and 20 gives 15. The clamp also bounds the size of `defaults`.
    state.layer = static_cast<int>(std::clamp(numberIn(text["layer"]).value_or(0), 0.0f, maxLayers - 1.0f));
    state.blend = numberIn(text["blend"]).value_or(0);

    const Value speed = text["speed"];
    state.speed = numberIn(speed).value_or(1);
    // A speed that is no number names a parameter. It is declared with 1, not 0, so the state does
    // not stand still until someone sets it.
    if (!speed.isNull() && !numberIn(speed)) state.speedParameter = declare(textIn(speed), ParameterKind::Float, 1);
    if (const Value time = text["time"]; !time.isNull())
        state.timeParameter = declare(textIn(time), ParameterKind::Float);

    // Layers may be skipped: a first state on layer 2 makes this {-1, -1, 0}. The first state
    // written for a layer becomes its default, and its index is the size before it is pushed.
    if (std::ssize(defaults) <= state.layer) defaults.resize(state.layer + 1, -1);
    if (defaults[state.layer] < 0) defaults[state.layer] = static_cast<int>(states.size());
    const Value rest = text["rest"];
    state.rests = rest.isNull() ? states.empty() : isTrue(rest);
    states.push_back(state);
}

int StateGraph::requireState(const std::string& name, int layer) {
    const int index = findState(name, layer);
    if (index < 0) problems.push_back("no state \"" + name + "\" to go to");
    return index;
}

void StateGraph::link(int index, const Value& text) {
    // Each trigger gets a transition of its own, so one of them is enough. The same goes for the
    // entries of `when`, while terms joined by "and" within one entry must hold together.
    for (const Value& trigger : entriesOf(text["trigger"])) {
        fromAnyState.push_back({index, {{declare(textIn(trigger), ParameterKind::Trigger)}}});
    }
    for (const Value& condition : entriesOf(text["when"]))
        fromAnyState.push_back({index, readConditions(textIn(condition))});

    const auto addExit = [&](const std::string& name, const std::string& condition) {
        // An exit stays within its state's layer. If the target is missing, the exit is dropped
        // and its condition is not read, so it declares no parameters.
        const int target = requireState(name, states[index].layer);
        if (target >= 0) states[index].exits.push_back({target, readConditions(condition)});
    };
    for (const auto& [name, conditions] : membersOf(text["to"])) {
        for (const Value& condition : entriesOf(conditions)) addExit(name, textIn(condition));
    }
    if (const Value next = text["then"]; !next.isNull()) addExit(textIn(next), "end");
}

std::vector<StateGraph::Condition> StateGraph::readConditions(const std::string& text) {
    // The search takes the first sign that fits, so those of two characters must come first:
    // otherwise "speed <= 2" would be split at "<", leaving "= 2" as the limit.
    static constexpr const char* signs[] = {"==", "!=", "<=", ">=", "<", ">"};  // in the order of Test
    std::vector<Condition> conditions;
    for (const std::string& term : splitAt(text, " and ")) {
        const auto sign =
            std::ranges::find_if(signs, [&](const char* candidate) { return term.find(candidate) != term.npos; });
        if (term == "end") {
            conditions.push_back({Condition::time, Condition::Test::AtLeast, 1});
        } else if (term.starts_with("not ")) {
            conditions.push_back(
                {declare(trimmedText(term.substr(4)), ParameterKind::Bool), Condition::Test::Equal, 0});
        } else if (sign == std::end(signs)) {
            conditions.push_back({declare(term, ParameterKind::Bool)});
        } else {
            const std::vector<std::string> sides = splitAt(term, *sign);
            const auto limit = numberInText(sides[1]);
            if (!limit) problems.push_back("\"" + term + "\" must compare with a number");
            // The way the limit is written picks the kind of a parameter not yet declared: "lives
            // > 3" makes an int, "speed > 0.5" a float.
            const ParameterKind kind =
                sides[1].find('.') == std::string::npos ? ParameterKind::Int : ParameterKind::Float;
            conditions.push_back({sides[0] == "time" ? Condition::time : declare(sides[0], kind),
                                  static_cast<Condition::Test>(sign - signs), limit.value_or(0)});
        }
    }
    return conditions;
}

}  // namespace vq
