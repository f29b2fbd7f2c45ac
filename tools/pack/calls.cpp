/*
 * Turns the written calls of an event into a list of packed values, each with a target, an
 * operation and perhaps an argument. event() splits the text into targets, member and argument;
 * addCalls() finds the nodes that each target names; receiverOn() picks the node itself or one of
 * its components; packCall() checks the argument against what the member takes. A member may be a
 * field as well as an operation. Each written call is attempted by itself, so a Mistake in one
 * leaves the others standing.
 */
#include <cctype>

#include "engine/scene/node.h"
#include "tools/pack/converter.h"

namespace vq::pack {
namespace {

using Kind = ValueShape::Kind;

bool hasMember(const TypeInfo& type, const std::string& name) { return type.field(name) || type.operation(name); }

/// The end of the member's name at `start`, if what follows is nothing, "(…)" or "= …"; else npos.
size_t endOfMember(const std::string& text, size_t start) {
    size_t end = start;
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) ++end;
    // Only tested, not returned: in "show(1)" the name ends at 4 and the rest is "(1)", while
    // "show(1" or "show it" gives npos.
    const std::string rest = trimmed(text.substr(end));
    const bool isComplete = rest.empty() || rest.starts_with('=') || (rest.starts_with('(') && rest.ends_with(')'));
    return end > start && isComplete ? end : std::string::npos;
}

// Expects the trimmed rest that endOfMember() accepted, so an opening bracket has its closing one
// and the substr() below cannot underflow. "()" means no argument, but a bare "=" passes an empty
// text.
std::optional<Yaml> argumentOf(const std::string& rest, Place place) {
    if (rest.empty()) return std::nullopt;
    const std::string text = trimmed(rest.starts_with('=') ? rest.substr(1) : rest.substr(1, rest.size() - 2));
    if (text.empty() && rest.starts_with('(')) return std::nullopt;
    // Only lists, maps, quoted text and "~" are parsed as YAML. Anything else is taken literally,
    // so an argument with a colon or a hash stays one text.
    const bool isStructured = text == "~" || text.find_first_of("[{\"'") == 0;
    return isStructured ? Yaml::parse(text, place.file, place.line) : Yaml::scalar(text, place);
}

// Whether a value that the event supplies can stand in for a missing argument. The rules are
// one-way: an Int passes as an Enum, but an Enum does not pass as an Int.
bool canPass(const ValueShape& own, const ValueShape& wanted) {
    const auto isLoose = [](Kind kind) { return kind == Kind::Any || kind == Kind::Custom; };
    if (own.kind == wanted.kind || isLoose(own.kind) || isLoose(wanted.kind)) return true;
    // Relies on the order of ValueShape::Kind: every kind up to Enum can become text, so a new
    // kind must be placed with this in mind.
    if (wanted.kind == Kind::Text) return own.kind <= Kind::Enum;
    if (own.kind == Kind::Float) return wanted.kind == Kind::Vector || wanted.kind == Kind::Int;
    return own.kind == Kind::Int && (wanted.kind == Kind::Float || wanted.kind == Kind::Enum);
}

}  // namespace

Value Converter::event(const Yaml& text, const ValueShape& shape) {
    const auto parse = [](const std::string& written, Place place) {
        // Tries the start and each place after a dot, and takes the first from which the rest is a
        // complete member. In "Door.open(1.5)" the rest after "Door" is no argument, so the name
        // found is "open" at 5 and the target is "Door"; the dot in 1.5 is not reached.
        for (size_t start = 0; start < written.size(); ++start) {
            if (start > 0 && written[start - 1] != '.') continue;
            const size_t end = endOfMember(written, start);
            if (end == std::string::npos) continue;
            // "Index(0).show(1)" must not be read as a call of Index.
            if (start == 0 && written.find(").") != std::string::npos && written[end] == '(') continue;
            // A member without a target, as in "show(1)" or ".show(1)", gets the target ".".
            return Call{start > 1 ? written.substr(0, start - 1) : ".", written.substr(start, end - start),
                        argumentOf(trimmed(written.substr(end)), place), place};
        }
        throw Mistake{place, inQuotes(written) + " is no call such as Target.operation(argument)"};
    };

    Value calls = Value::list();
    for (const Yaml* item : text.flattened()) {
        if (item->isScalar())
            problems().attempt([&] { addCalls(parse(item->text, item->place), shape, calls); }, context_);
        for (const Yaml::Entry& entry : item->entries) {
            problems().attempt(
                [&] {
                    Call call = parse(entry.key, entry.place);
                    // Unquoted, "Door.text = a: b" arrives as the key "Door.text = a" with the
                    // value "b", so the key already has an argument of its own.
                    if (call.argument) throw Mistake{entry.place, "quote a call whose argument has a colon"};
                    call.argument = entry.value;
                    addCalls(call, shape, calls);
                },
                context_);
        }
    }
    return calls;
}

void Converter::addCalls(const Call& call, const ValueShape& event, Value& calls) {
    const ClassTest test = [&](const TypeInfo& type) { return hasMember(type, call.member); };
    const bool nodeHasIt = test(*TypeInfo::find(typeid(Node)));
    // "A|B.open" is resolved for A and then for B, and every node found adds one call, so a single
    // text can add several.
    for (const std::string& target : piecesOf(call.targets, '|')) {
        Address address = addressOf(target, call.place);
        // If Node itself has the member, the class of a component no longer matters, because the
        // node can take the call.
        const ClassTest suits = [&](const TypeInfo& type) { return nodeHasIt || test(type); };
        const std::vector<const PlannedNode*> nodes = nodesAt(address, suits, nodeHasIt, call.place);
        if (nodes.empty()) {
            std::vector<std::string> known;
            // `tree_` may be null; the Mistake then comes without suggestions.
            for (size_t index = 0; tree_ && index < tree_->nodes.size(); ++index) {
                for (const PlannedComponent& component : tree_->nodes[index].components) {
                    for (const Operation* operation : component.type->operations()) known.push_back(operation->name);
                }
            }
            rejectAddress(address, "operation " + inQuotes(call.member) + suggestion(call.member, known), call.place);
        }
        for (const PlannedNode* node : nodes) calls.add(packCall(receiverOn(*node, address, call), call, event));
    }
}

Target Converter::receiverOn(const PlannedNode& node, const Address& address, const Call& call) const {
    std::vector<Target> found =
        componentsAt(node, address, [&](const TypeInfo& type) { return hasMember(type, call.member); });
    // A field of Node wins over a component's member unless the address names a type. An operation
    // of Node is used only if no component has the member.
    if (found.empty() || (!address.type && TypeInfo::find(typeid(Node))->field(call.member))) return {&node};

    // Narrows the choice only if something is left, so `found` cannot become empty and front() is
    // valid. Components that are not implied are preferred first, then a class named like the
    // address.
    const auto keepOnly = [&](auto isPreferred) {
        if (std::ranges::any_of(found, isPreferred)) std::erase_if(found, std::not_fn(isPreferred));
    };
    keepOnly([&](Target each) { return !node.components[size_t(each.component)].isImplied; });
    keepOnly([&](Target each) { return each.componentType()->shortName() == address.path; });
    if (found.size() > 1 && found[0].componentType() != found[1].componentType()) {
        throw Mistake{call.place, inQuotes(call.member) + " is ambiguous: write " + node.name + ":" +
                                      found[0].componentType()->shortName() + " or " + node.name + ":" +
                                      found[1].componentType()->shortName()};
    }
    return found.front();
}

Value Converter::packCall(Target receiver, const Call& call, const ValueShape& event) {
    const TypeInfo& type = receiver.component < 0 ? *TypeInfo::find(typeid(Node)) : *receiver.componentType();
    const std::string name = type.shortName() + "." + call.member;
    const Field* field = type.field(call.member);
    // A field hides an operation of the same name. The receiver must have one of the two, since
    // `operation` is read below whenever there is no field.
    const Operation* operation = field ? nullptr : type.operation(call.member);
    if (operation && operation->parameters.size() > 1) throw Mistake{call.place, name + " takes several arguments"};

    const ValueShape* wanted = field                           ? &field->shape()
                               : operation->parameters.empty() ? nullptr
                                                               : &operation->parameters[0]();
    if (call.argument && !wanted) throw Mistake{call.place, name + " takes no argument"};
    // The argument may be left out if the event supplies a value that fits: an event with a Float
    // can set an Int field, but one without a value cannot.
    if (wanted && !call.argument && !(event.element && canPass(event.element(), *wanted))) {
        throw Mistake{call.place, name + " needs an argument"};
    }
    Value packed = Value().set("target", pack(receiver)).set("operation", call.member);
    // Left unset both for an operation without parameters and for one that takes the event's own
    // value.
    if (call.argument) packed.set("argument", convert(*call.argument, *wanted));
    return packed;
}

}  // namespace vq::pack
