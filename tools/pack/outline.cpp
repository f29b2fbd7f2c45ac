/*
 * Builds the tree of nodes for a scene. `addNodes` sends each entry to `addEntry`, and from there
 * `apply` and `applyTemplate` call each other: a template is expanded with its arguments and
 * applied to the same `Outline` as the node that uses it, then the node's own keys are added, then
 * its overrides. `uses_` is the stack of templates being applied; it tells where a node came from
 * and stops a template from using itself without end. In a list, a template without a root hands
 * its nodes up to that list.
 */
#include "tools/pack/outline.h"

#include <algorithm>

#include "tools/pack/expansion.h"

namespace vq::pack {
namespace {

bool mentionsChildren(const Yaml& text) {
    return text.is("$children") || std::ranges::any_of(text.items, mentionsChildren) ||
           std::ranges::any_of(text.entries, mentionsChildren, &Yaml::Entry::value);
}

struct Position {
    Outline* parent;
    size_t index;

    Outline& node() const { return parent->children[index]; }
};

/// The shallowest descendants whose name matches.
std::vector<Position> descendantsNamed(Outline& root, const std::string& pattern) {
    // Goes down level by level and stops at the first with a match, so a deeper node of the same
    // name does not make a shallow one ambiguous. The root itself is not tested.
    std::vector<Position> found;
    for (std::vector<Outline*> level = {&root}; found.empty() && !level.empty();) {
        std::vector<Outline*> next;
        for (Outline* parent : level) {
            for (size_t i = 0; i < parent->children.size(); ++i) {
                if (matchesPattern(pattern, parent->children[i].name)) found.push_back({parent, i});
                next.push_back(&parent->children[i]);
            }
        }
        level = std::move(next);
    }
    return found;
}

}  // namespace

void Outliner::addNodes(const Yaml& list, std::vector<Outline>& into) {
    for (const Yaml* entry : list.flattened()) scope_.problems().attempt([&] { addEntry(*entry, into); });
}

void Outliner::addEntry(const Yaml& entry, std::vector<Outline>& into) {
    const Place usedAt = uses_.empty() ? Place{} : uses_.front().place;
    if (entry.isScalar()) return into.push_back({entry.text, entry.place, usedAt, {}, {}});

    if (entry.find("use") || entry.find("name")) {
        Outline node{"", entry.place, usedAt, {}, {}};
        // False means a real node. Otherwise only the children go into the list, and settings left
        // over would have no node to belong to.
        if (!apply(entry, node)) return into.push_back(std::move(node));
        if (!node.settings.empty()) {
            const Yaml::Entry& stray = node.settings.back();
            throw Mistake{stray.place, inQuotes(stray.key) + " is no parameter of this template, which has no root"};
        }
        std::ranges::move(node.children, std::back_inserter(into));
        return;
    }

    // `- Box:` followed by `color: red` at the same indentation reads as two entries, "Box"
    // without a value and "color", which would otherwise become a node of its own.
    if (entry.entries.size() > 1 && entry.entries[0].value.isNull()) {
        throw Mistake{entry.entries[1].place, "the keys of a node must be indented further than its name"};
    }
    for (const auto& [key, place, value] : entry.entries) {
        if (key == "templates") {
            scope_.addTemplates(value);
        } else if (key == "assets") {
            assets.push_back(value);
        } else if (key == "prototypes") {
            // Collected apart so that this list stays together: prototypes found deeper down while
            // it is built reach the member first.
            std::vector<Outline> listed;
            addNodes(value, listed);
            std::ranges::move(listed, std::back_inserter(prototypes));
        } else {
            Outline node{key, place, usedAt, {}, {}};
            // The result is not needed: a node named by its key stays a node even if its template
            // has no root. It is also kept after a mistake.
            scope_.problems().attempt([&] { apply(value, node); });
            into.push_back(std::move(node));
        }
    }
}

Outline Outliner::node(const std::string& name, const Yaml& body) {
    Outline node{name, body.place, {}, {}, {}};
    scope_.problems().attempt([&] { apply(body, node); });
    return node;
}

bool Outliner::apply(Yaml body, Outline& node) {
    if (body.isList()) body.reject("the node's keys (its children go under \"children\")");
    body.asMap();

    bool rootless = false;
    std::vector<std::string> taken;
    const Yaml uses = body.take("use");
    // Templates go first, so that settings the body adds later override theirs. With several, the
    // last one decides whether there is a root.
    for (const Yaml* name : uses.flattened()) rootless = applyTemplate(*name, body, taken, node);
    // Taken out only now, so that two templates under one `use` can both read the same argument.
    for (const std::string& key : taken) body.take(key);
    if (const Yaml name = body.take("name"); !name.isNull()) {
        node.name = name.asText();
        rootless = false;
    }

    for (const Yaml::Entry& entry : body.entries) {
        // `nodes` has this meaning only as a list inside a template; elsewhere it is an ordinary
        // setting.
        if (entry.key == "children" || (entry.key == "nodes" && entry.value.isList() && !uses_.empty())) {
            addNodes(entry.value, node.children);
            rootless |= entry.key == "nodes";
        } else if (entry.key == "assets") {
            assets.push_back(entry.value);
        } else if (!entry.key.starts_with('/')) {
            node.settings.push_back(entry);
        }
    }
    // A second pass, since an override may name a child that is written after it.
    for (const Yaml::Entry& entry : body.entries) {
        if (entry.key.starts_with('/')) scope_.problems().attempt([&] { applyOverride(entry, node); });
    }
    return rootless;
}

bool Outliner::applyTemplate(const Yaml& name, Yaml& body, std::vector<std::string>& taken, Outline& node) {
    const Yaml& definition = scope_.findTemplate(name);
    // A template may well occur inside its own slot, but one `use` of the text cannot come round to itself.
    const auto isThisUse = [&](const Use& use) { return use.definition == &definition && use.place == name.place; };
    if (std::ranges::any_of(uses_, isThisUse)) {
        throw Mistake{name.place, "the template " + inQuotes(name.text) + " uses itself"};
    }

    Yaml text = definition;
    text.asMap();
    const Yaml parameters = text.take("params");
    Variables variables(&scope_.constants());
    // Goes in the order written, so a default may refer to a parameter above it: with `w: 2` and
    // `h: $w`, giving only `w: 5` makes `h` 5 too. An argument without a value counts as not
    // given.
    for (const Yaml::Entry& parameter : parameters.asMap()) {
        const Yaml* argument = body.find(parameter.key);
        taken.push_back(parameter.key);
        if ((!argument || argument->isNull()) && parameter.value.is("required")) {
            throw Mistake{name.place, "the template " + inQuotes(name.text) + " needs " + inQuotes(parameter.key)};
        }
        const bool given = argument && !argument->isNull();
        variables.set(parameter.key, given ? *argument : expand(parameter.value, variables, scope_.problems()));
    }
    // Taken out of the body, or `apply` would add the children a second time beside the slot. A
    // template without the slot leaves them to it.
    if (!parameters.find("children") && mentionsChildren(text)) variables.set("children", body.take("children"));

    Yaml expanded = expand(text, variables, scope_.problems());
    passOnArguments(expanded, body, taken, expanded, 0);
    // Taken out even when the node has a name, which `apply` would otherwise replace. Without
    // either name, a template that builds on another leaves the choice to that one; failing this,
    // "ui/button" gives "button".
    if (const Yaml ownName = expanded.take("name"); node.name.empty() && ownName.isScalar()) node.name = ownName.text;
    const bool inheritsName = node.name.empty() && expanded.find("use");
    if (node.name.empty() && !inheritsName) node.name = name.text.substr(name.text.find('/') + 1);

    uses_.push_back({&definition, name.place});
    bool rootless = false;
    try {
        rootless = apply(std::move(expanded), node);
    } catch (const Mistake&) {
        // The stack must be as it was, because an outer `attempt` carries on with the remaining
        // nodes.
        uses_.pop_back();
        throw;
    }
    uses_.pop_back();
    return rootless;
}

void Outliner::passOnArguments(const Yaml& user, const Yaml& body, std::vector<std::string>& taken, Yaml& expanded,
                               int depth) {
    constexpr int deepest = 16;  // a template that uses itself is reported when it is applied
    if (!user.find("use") || depth == deepest) return;
    // A copy, because `user` may be `expanded` itself, whose entries change in the loop.
    const Yaml uses = *user.find("use");
    for (const Yaml* name : uses.flattened()) {
        if (name->text.find('$') != std::string::npos) continue;
        const Yaml& inner = scope_.findTemplate(*name);
        const Yaml* parameters = inner.find("params");
        for (const Yaml::Entry& argument : body.entries) {
            if (!parameters || !parameters->find(argument.key) || argument.key == "children") continue;
            if (std::ranges::count(taken, argument.key)) continue;
            // The first template found to declare the argument gets it, in place of a value the
            // outer template wrote. If `red` uses `button` and only `button` declares `size`, then
            // `use: red` with `size: 3` hands 3 to `button`.
            taken.push_back(argument.key);
            expanded.take(argument.key);
            expanded.entries.push_back(argument);
        }
        passOnArguments(inner, body, taken, expanded, depth + 1);
    }
}

void Outliner::applyOverride(const Yaml::Entry& entry, Outline& node) {
    std::vector<Outline*> within = {&node};
    std::vector<Position> found;
    for (const std::string& name : piecesOf(entry.key.substr(1), '/')) {
        found.clear();
        for (Outline* parent : within) {
            const std::vector<Position> matches = descendantsNamed(*parent, name);
            // Without a wildcard the name must mean one node in each parent; with one, the
            // override goes to each match.
            if (matches.size() > 1 && name.find('*') == std::string::npos) {
                throw Mistake{entry.place, inQuotes(name) + " is ambiguous inside " + inQuotes(parent->name)};
            }
            found.insert(found.end(), matches.begin(), matches.end());
        }
        if (found.empty()) throw Mistake{entry.place, "no node " + inQuotes(name) + " inside " + inQuotes(node.name)};
        within.clear();
        for (const Position& position : found) within.push_back(&position.node());
    }
    // Goes from the back, so that an erased child does not shift the indexes still to come: of
    // matches 1 and 3, 3 goes first.
    std::ranges::reverse(found);
    for (const Position& position : found) {
        if (entry.value.is("false")) {
            position.parent->children.erase(position.parent->children.begin() + long(position.index));
        } else {
            Outline& inner = position.node();
            if (entry.value.find("name") && inner.formerName.empty()) inner.formerName = inner.name;
            apply(entry.value, inner);
        }
    }
}

}  // namespace vq::pack
