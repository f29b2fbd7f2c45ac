/*
 * Works out what each key of scene text means: a field of the node, a component class, a
 * shorthand, or a field of some component already there. plan adds a node to the tree, hands its
 * settings to a NodePlanner and then goes on to the children. The planner first settles which
 * components exist and only then stores values, as assignments that still hold raw Yaml. Mistakes
 * gather in the shared Problems, so one bad key does not stop the rest.
 */
#include "tools/pack/planner.h"

#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_rules.h"
#include "engine/scene/shorthand.h"
#include "engine/ui/graphic.h"

namespace vq::pack {
namespace {

using Kind = ValueShape::Kind;

bool takesAnyMap(const Field* field) {
    return field && (field->shape().kind == Kind::Any || field->shape().kind == Kind::Map);
}

// In `{text: Hello, world}` the comma ends the value, so `world` arrives as a key of its own with
// a null value. That null is what calls for the hint.
std::string commaHint(const Yaml::Entry& entry) {
    return entry.value.isNull() ? "; inside {…}, quote a text that has a comma" : "";
}

/// A later value replaces an earlier one, except that maps of named things and records merge key by key.
void assign(std::vector<Assignment>& assignments, const TypeInfo& type, Assignment later) {
    const auto earlier = std::ranges::find(assignments, later.field, &Assignment::field);
    if (earlier == assignments.end()) return assignments.push_back(std::move(later));
    const Field* field = type.field(later.field);
    if ((takesAnyMap(field) || field->shape().kind == Kind::Record) && earlier->value.isMap() && later.value.isMap()) {
        // Only the top level merges: {a: 1, b: 2} followed by {b: 3, c: 4} gives {a: 1, b: 3, c:
        // 4}.
        for (const Yaml::Entry& entry : later.value.entries) earlier->value.set(entry.key, entry.value);
    } else {
        assignments.erase(earlier);
        assignments.push_back(std::move(later));
    }
}

/// Matches the keys of one node.
class NodePlanner {
public:
    NodePlanner(PlannedNode& node, const Classes& classes, Problems& problems)
        : node_(node), classes_(classes), problems_(problems), nodeType_(*TypeInfo::find(typeid(Node))) {}

    // The order matters: named components come first, then those that shorthands imply, and values
    // last, so a field key finds its component even if the text names that component further down.
    // Each setting has its own attempt, hence a mistake in one leaves the others to be handled.
    void run(const std::vector<Yaml::Entry>& settings) {
        for (const Yaml::Entry& setting : settings) attempt([&] { addComponents(setting); });
        addShorthandComponents(settings);
        for (const Yaml::Entry& setting : settings) attempt([&] { applySetting(setting); });
    }

private:
    template <class Step>
    void attempt(Step step) {
        problems_.attempt(step, node_.context());
    }

    const TypeInfo* componentNamed(const Yaml::Entry& setting) const {
        if (nodeType_.field(setting.key) || shorthandOf(setting.key)) return nullptr;
        return classes_.find(setting.key, typeid(Component), setting.place);
    }

    /// Those of this class; failing that, those derived from it.
    std::vector<PlannedComponent*> componentsOf(const TypeInfo& type) {
        std::vector<PlannedComponent*> same, derived;
        for (PlannedComponent& component : node_.components) {
            if (component.type->isA(type.id())) (component.type == &type ? same : derived).push_back(&component);
        }
        return same.empty() ? derived : same;
    }

    /// A list makes several components, unless its entries can only be meant for the first field.
    static std::vector<Yaml> instancesOf(const Yaml& value) {
        // [{…}, {…}] makes two instances, whereas [1, 2] is one instance whose whole list goes to
        // the first field. An empty list passes the test too and makes none. `true` means a
        // component without settings, so it becomes an empty map.
        const bool several = value.isList() && std::ranges::all_of(value.items, &Yaml::isMap);
        return several ? value.items : std::vector{value.is("true") ? Yaml::map(value.place) : value};
    }

    void addComponents(const Yaml::Entry& setting) {
        const TypeInfo* type = componentNamed(setting);
        if (!type) return;
        if (setting.value.is("false")) {
            // Only the exact class goes; derived components stay. The class is noted in removed_,
            // so that no shorthand brings it back and settings for its fields are dropped without
            // a complaint.
            std::erase_if(node_.components, [&](const PlannedComponent& each) { return each.type == type; });
            removed_.push_back(type);
            return;
        }
        if (!type->canCreate()) throw Mistake{setting.place, setting.key + " is abstract"};
        for (PlannedComponent& component : node_.components) {
            // A lesson's own class takes the place of its base class in a shared template.
            const bool fromTemplate = component.place.file != setting.place.file;
            // The component keeps its slot and counts as present below, so none is added. The
            // template's own settings still reach it, since componentsOf falls back to derived
            // classes when the base is looked up.
            if (fromTemplate && !isEngineClass(*component.type) && type->isA(component.type->id()))
                component.type = type;
        }
        const auto present = std::ranges::count(node_.components, type, &PlannedComponent::type);
        // Settings of a base class address a derived component that a template or a requirement put here; one that
        // this same text names beside it is a component of its own.
        const auto isInherited = [&](const PlannedComponent* each) {
            return each->isImplied || each->place.file != setting.place.file;
        };
        const bool hasDerived =
            present == 0 && !isEngineClass(*type) && std::ranges::any_of(componentsOf(*type), isInherited);
        // Adds only what is missing: with two present and a list of three maps, one more.
        // Inherited derived components count as one together, so a single map addresses them and
        // adds nothing.
        for (size_t count = size_t(present) + hasDerived; count < instancesOf(setting.value).size(); ++count) {
            add(*type, setting.place, false);
        }
    }

    void add(const TypeInfo& type, Place place, bool isImplied) {
        for (PlannedComponent& component : node_.components) {
            // If the new class is the same as an implied component's or derived from it, it takes
            // over that slot, which keeps the requirement met without a second component. No
            // values are lost, since they are assigned only after the components are settled.
            if (component.isImplied && type.isA(component.type->id())) return void(component = {&type, place});
        }
        for (const Requirement& rule : Requirement::all()) {
            const TypeInfo* required = TypeInfo::find(*rule.required);
            // A derived component satisfies the requirement as well. The recursion brings in what
            // the required class itself needs, before this component is appended.
            if (required && required != &type && type.isA(*rule.component) && componentsOf(*required).empty()) {
                add(*required, place, true);
            }
        }
        node_.components.push_back({.type = &type, .place = place, .isImplied = isImplied});
    }

    static const Shorthand* shorthandOf(const std::string& key) {
        const auto found =
            std::ranges::find_if(Shorthand::all(), [&](const Shorthand& each) { return key == each.key; });
        return found == Shorthand::all().end() || !TypeInfo::find(*found->component) ? nullptr : &*found;
    }

    /// `size` adds a UiRect, but not beside `shape`, whose component has a size of its own.
    void addShorthandComponents(const std::vector<Yaml::Entry>& settings) {
        std::vector<std::pair<const Yaml::Entry*, const TypeInfo*>> wanted;
        for (const Yaml::Entry& setting : settings) {
            const Shorthand* shorthand = shorthandOf(setting.key);
            if (shorthand && !setting.value.isNull())
                wanted.emplace_back(&setting, TypeInfo::find(*shorthand->component));
        }
        const auto isClaimedByAnother = [&](const auto& candidate) {
            return std::ranges::any_of(wanted, [&](const auto& other) {
                return other.second != candidate.second && other.second->field(candidate.first->key);
            });
        };
        // Unclaimed shorthands go first. In the second pass holderOf can then find a claimed key
        // as a field of the component that claims it, and nothing is added for that key.
        for (const bool claimed : {false, true}) {
            for (const auto& candidate : wanted) {
                const auto& [setting, type] = candidate;
                if (isClaimedByAnother(candidate) != claimed || std::ranges::count(removed_, type) > 0) continue;
                if (!holderOf(setting->key, true) && componentsOf(*type).empty()) add(*type, setting->place, false);
            }
        }
    }

    // Returns the first match in list order, or null. What counts is the class that declares the
    // field, so an engine field that a lesson's class inherits is still the engine's.
    PlannedComponent* holderOf(const std::string& field, bool engineOnly) {
        // What draws the node takes its looks before an effect or a lamp beside it with a field of that name: a ball's
        // colour, not its outline's.
        const auto draws = [](const TypeInfo& type) { return type.isA(typeid(Renderer)) || type.isA(typeid(Graphic)); };
        for (PlannedComponent& component : node_.components) {
            const Field* found = component.type->field(field);
            if (found && isEngineClass(*found->owner) && draws(*component.type)) return &component;
        }
        for (PlannedComponent& component : node_.components) {
            const Field* found = component.type->field(field);
            if (found && (!engineOnly || isEngineClass(*found->owner))) return &component;
        }
        return nullptr;
    }

    void applySetting(const Yaml::Entry& setting) {
        if (nodeType_.field(setting.key)) {
            return assign(node_.assignments, nodeType_, {setting.key, setting.place, setting.value});
        }
        if (const TypeInfo* type = componentNamed(setting)) return applyComponent(*type, setting);

        const Shorthand* shorthand = shorthandOf(setting.key);
        std::string field = setting.key;
        PlannedComponent* holder = nullptr;
        // A shorthand goes to its own component under the real field name; without that component,
        // its key is tried as a plain field name on engine components.
        if (shorthand) {
            const auto meant = componentsOf(*TypeInfo::find(*shorthand->component));
            holder = meant.empty() ? holderOf(field, true) : meant.front();
            if (!meant.empty()) field = shorthand->field;
        } else {
            holder = holderOf(field, true);
            if (!holder) holder = holderOf(field, false);
        }
        if (holder) return assign(holder->assignments, *holder->type, {field, setting.place, setting.value});
        const auto hadField = [&](const TypeInfo* type) { return type->field(setting.key) != nullptr; };
        // A shorthand without a holder is dropped in silence, as its value was null or its
        // component was removed. A field of a removed class passes too, so a template may still
        // set it.
        if (!shorthand && std::ranges::none_of(removed_, hadField)) rejectKey(setting);
    }

    void applyComponent(const TypeInfo& type, const Yaml::Entry& setting) {
        if (setting.value.is("false")) return;
        const std::vector<PlannedComponent*> components = componentsOf(type);
        std::vector<Yaml> instances = instancesOf(setting.value);
        for (size_t index = 0; index < std::min(components.size(), instances.size()); ++index) {
            PlannedComponent& component = *components[index];
            Yaml& text = instances[index];
            // `others: ~` is a switch, not a field: it lets Converter leave unset references empty
            // without a mistake. It is taken out of this copy before assignmentsOf could report
            // it; a class with a field `others` keeps the key for that field.
            if (text.find("others") && !type.field("others")) {
                if (const Yaml others = text.take("others"); !others.isNull()) others.reject("~");
                component.othersMayStayEmpty = true;
            }
            // The component's own class is used, which may be derived from the one named, so the
            // fields it adds can be set here too.
            for (Assignment& each : assignmentsOf(*component.type, text, problems_, node_.context())) {
                assign(component.assignments, *component.type, std::move(each));
            }
        }
    }

    [[noreturn]] void rejectKey(const Yaml::Entry& setting) const {
        std::vector<std::string> known = classes_.namesOf(typeid(Component));
        const auto learn = [&](const TypeInfo& type) {
            std::ranges::copy(fieldNamesOf(type), std::back_inserter(known));
        };
        learn(nodeType_);
        for (const PlannedComponent& component : node_.components) learn(*component.type);
        for (const Shorthand& shorthand : Shorthand::all()) known.push_back(shorthand.key);
        known.push_back("children");
        const bool looksLikeType = setting.key[0] >= 'A' && setting.key[0] <= 'Z';
        throw Mistake{setting.place, (looksLikeType ? "unknown type " : "unknown field ") + inQuotes(setting.key) +
                                         " on " + inQuotes(node_.name) + suggestion(setting.key, known) +
                                         (looksLikeType ? "" : commaHint(setting))};
    }

    PlannedNode& node_;
    const Classes& classes_;
    Problems& problems_;
    const TypeInfo& nodeType_;
    std::vector<const TypeInfo*> removed_;
};

}  // namespace

PlannedNode& plan(const Outline& outline, PlannedNode& parent, NodeTree& tree, const Classes& classes,
                  Problems& problems) {
    // The parent is added before its children, and `node` is still used after they are added, so
    // NodeTree has to keep its nodes at fixed addresses.
    PlannedNode& node = tree.add(parent);
    node.name = outline.name;
    node.formerName = outline.formerName;
    node.place = outline.place;
    node.usedAt = outline.usedAt;
    NodePlanner(node, classes, problems).run(outline.settings);
    for (const Outline& child : outline.children) plan(child, node, tree, classes, problems);
    return node;
}

std::vector<Assignment> assignmentsOf(const TypeInfo& type, const Yaml& text, Problems& problems,
                                      const std::string& context) {
    if (text.isNull()) return {};
    const Field* first = firstFieldOf(type);
    if (!text.isMap()) {
        if (!first) text.reject("the fields of " + type.shortName());
        return {{first->name, text.place, text}};
    }
    std::vector<Assignment> assignments;
    for (const Yaml::Entry& entry : text.entries) {
        if (type.field(entry.key)) {
            assign(assignments, type, {entry.key, entry.place, entry.value});
        } else if (takesAnyMap(first)) {
            // Such keys gather one at a time: with `idle` and `run`, the second assign merges
            // {run: …} into the {idle: …} already there.
            Yaml gathered = Yaml::map(entry.place);
            gathered.entries.push_back(entry);
            assign(assignments, type, {first->name, entry.place, gathered});
        } else {
            problems.report(entry.place, type.shortName() + " has no field " + inQuotes(entry.key) +
                                             suggestion(entry.key, fieldNamesOf(type)) + commaHint(entry) + context);
        }
    }
    return assignments;
}

}  // namespace vq::pack
