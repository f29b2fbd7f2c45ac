/*
 * Turns the text of a call or a sound into a function to run later. Names, arguments and clips are
 * looked up once, when the text is resolved, so mistakes surface then; the returned functions only
 * test whether their objects still exist. Failure gives an empty function along with an error
 * text.
 */
#include "engine/motion/calls.h"

#include "engine/motion/binding.h"
#include "engine/motion/scene_text.h"
#include "engine/scene/assets.h"
#include "engine/scene/world.h"

namespace vq {
namespace {

/// What one argument the member takes; null if none. `found` tells whether the object has such a member.
const ValueShape* parameterOf(const Object& object, const std::string& member, bool isAssignment, bool& found) {
    const TypeInfo* type = typeOf(object);
    const Field* field = type && isAssignment ? type->field(member) : nullptr;
    const Operation* operation = type && !isAssignment ? type->operation(member) : nullptr;
    // The text carries a single argument, so an operation with more parameters counts as not
    // found.
    found = field || (operation && operation->parameters.size() <= 1);
    if (field) return &field->shape();
    return operation && !operation->parameters.empty() ? &operation->parameters[0]() : nullptr;
}

}  // namespace

std::function<void()> resolveCall(Node& from, const std::string& text, std::string& error) {
    // The first of the two signs decides: `Label.text = a(b)` is an assignment of `a(b)`, which is
    // why only a call loses its closing bracket below.
    const size_t split = text.find_first_of("(=");
    const bool isAssignment = split != text.npos && text[split] == '=';
    const std::string head = trimmedText(text.substr(0, split));
    std::string argument = split == text.npos ? "" : trimmedText(text.substr(split + 1));
    if (!isAssignment && argument.ends_with(')')) argument.pop_back();

    const size_t dot = head.rfind('.');
    // Without a dot, npos + 1 wraps to 0 and the member is the whole head.
    const std::string member = head.substr(dot + 1);
    const NamedTarget target = dot == head.npos ? NamedTarget{&from, {}} : findTarget(from, head.substr(0, dot));
    // Set in advance and not cleared on success, so the returned function, not this text, tells
    // whether the call resolved.
    error = "nothing answers the call \"" + text + "\"";
    if (!target.node) return nullptr;

    std::vector<Ref<Object>> candidates{target.component};
    if (!target.component) {
        // Without a chosen component, the node comes first, then its components in order.
        candidates = {target.node};
        for (Component* component : target.node->componentPointers()) candidates.emplace_back(component);
    }
    std::vector<std::pair<Ref<Object>, Value>> calls;
    for (const Ref<Object>& candidate : candidates) {
        bool found = false;
        const ValueShape* shape = parameterOf(*candidate, member, isAssignment, found);
        Value value;
        if (!found) continue;
        // A member that takes nothing must be given nothing. After a misfit the later candidates
        // still get their turn.
        if (shape ? !readAs(*shape, literalIn(argument), from, value) : !argument.empty()) {
            error = "the argument of \"" + text + "\" does not fit";
            continue;
        }
        calls.emplace_back(candidate, value);
        // An assignment goes to the first candidate that fits, a call to each of them.
        if (isAssignment) break;
    }
    if (calls.empty()) return nullptr;
    return [calls, member] {
        for (const auto& [object, value] : calls) {
            if (object) callByName(*object, member, &value);
        }
    };
}

SoundCue resolveSound(Node& from, const std::string& text) {
    // The sound types are looked up by name, so this code builds without their headers.
    const TypeInfo* sourceType = TypeInfo::find("vq::AudioSource");
    const TypeInfo* clipType = TypeInfo::find("vq::AudioClip");
    if (!sourceType || !clipType) return {nullptr, "this build plays no sound"};

    const size_t colon = text.find(':');
    const Ref<Node> speaker =
        colon == text.npos ? Ref<Node>(from) : findTarget(from, trimmedText(text.substr(0, colon))).node;
    // Without a colon the whole text names the clip, and `from` is the speaker.
    const Shared<Asset> clip = Assets::find(clipType->id(), trimmedText(text.substr(colon + 1)));
    if (!speaker || !clip) return {nullptr, "no node or audio clip for the sound \"" + text + "\""};

    const auto start = [=]() -> Ref<Component> {
        if (!speaker) return {};
        Ref<Component> source;
        for (Component* component : speaker->componentPointers()) {
            if (!source && typeOf(*component)->isA(sourceType->id())) source = component;
        }
        // A source added here is found by the search above the next time, so repeated sounds share
        // it.
        if (!source) source = World::addComponent(*speaker, *sourceType);
        const Value argument = Value::asset(clip);
        callByName(*source, "playClip", &argument);
        return source;
    };
    return {start, ""};
}

}  // namespace vq
