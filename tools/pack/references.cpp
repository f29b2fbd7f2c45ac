/*
 * Turns the text of a reference into a packed value that points to a node, to a component by its
 * index, or to a prototype asset by its path. An explicit text goes through addressOf and nodesAt,
 * and only if no node suits are the assets asked; a map is planned on the spot as a prototype.
 * Fields that the text leaves out are wired by their names afterwards. With no tree_ an asset is
 * being converted, which cannot refer to nodes.
 */
#include <cctype>

#include "engine/scene/node.h"
#include "tools/pack/converter.h"
#include "tools/pack/planner.h"

namespace vq::pack {
namespace {

// A field of type Object takes a component as well as a node; one of type Node takes only the
// node.
bool takesNode(const ValueShape& shape) { return *shape.type == typeid(Node) || *shape.type == typeid(Object); }

/// Without case, underscores and a leading "m_".
std::string loosely(const std::string& name) {
    // Spaces go too, so the field `m_frontDoor` meets a node named `Front Door`: both become
    // `frontdoor`.
    std::string result;
    for (const unsigned char letter : name.substr(name.starts_with("m_") ? 2 : 0)) {
        if (letter != '_' && letter != ' ') result += char(std::tolower(letter));
    }
    return result;
}

Value packedPrototype(const std::string& path, const ValueShape& shape) {
    Value packed = Value().set("$prototype", path);
    const TypeInfo* component = takesNode(shape) ? nullptr : TypeInfo::find(*shape.type);
    if (component) packed.set("component", component->qualifiedName());
    return packed;
}

}  // namespace

Value Converter::pack(Target target) {
    Value packed = Value().set("$node", target.node->index);
    if (target.component >= 0) packed.set("component", target.component);
    return packed;
}

// `Door:Light#2` gives the path `Door`, the class Light and the number 2; `:Light` gives the path
// `.`. Without a colon the class stays null, and number 0 admits each component of the class.
Converter::Address Converter::addressOf(const std::string& text, Place place) const {
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos) return {text};
    const std::vector<std::string> parts = piecesOf(text.substr(colon + 1), '#');
    const TypeInfo* type = workshop_.classes.find(parts[0], typeid(Component), place);
    if (!type) {
        throw Mistake{place, "unknown type " + inQuotes(parts[0]) +
                                 suggestion(parts[0], workshop_.classes.namesOf(typeid(Component)))};
    }
    return {colon == 0 ? "." : text.substr(0, colon), type, parts.size() > 1 ? std::atoi(parts[1].c_str()) : 0};
}

std::vector<Target> Converter::componentsAt(const PlannedNode& node, const Address& address, const ClassTest& test) {
    std::vector<Target> found;
    int number = 0;
    for (size_t index = 0; index < node.components.size(); ++index) {
        const TypeInfo& type = *node.components[index].type;
        if (address.type && !type.isA(address.type->id())) continue;
        // The number counts the components of the addressed class, from 1, before `test` is
        // applied, so #2 finds nothing if the second one fails the test. The index stored is the
        // position among all components of the node.
        if ((++number == address.number || address.number == 0) && test(type)) found.push_back({&node, int(index)});
    }
    return found;
}

std::vector<const PlannedNode*> Converter::nodesAt(Address& address, const ClassTest& test, bool orNode,
                                                   Place place) const {
    if (!tree_) return {};
    const NodeTest suits = [&](const PlannedNode& node) {
        return (orNode && !address.type) || !componentsAt(node, address, test).empty();
    };
    std::vector<const PlannedNode*> nodes = tree_->find(*node_, address.path, suits, place);
    if (nodes.empty() && !address.type) {
        // No node suits the path, so it is tried as a class name. `suits` holds `address` by
        // reference and now looks for that class; the caller sees the change too and packs the
        // component instead of the node.
        address.type = workshop_.classes.find(address.path, typeid(Component), place);
        if (address.type) nodes = tree_->nearest(*node_, suits);
    }
    // Only a path with a `*` may match several nodes.
    if (address.path.find('*') == std::string::npos) rejectTie(nodes, address.path, place);
    return nodes;
}

void Converter::rejectAddress(const Address& address, const std::string& lack, Place place) const {
    if (!tree_) throw Mistake{place, "an asset cannot refer to the node " + inQuotes(address.path)};
    const bool exists = !tree_->find(*node_, address.path, [](const PlannedNode&) { return true; }, place).empty();
    const bool classExists = address.type && std::ranges::any_of(tree_->nodes, [&](const PlannedNode& node) {
                                 return !componentsAt(node, address, [](const TypeInfo&) { return true; }).empty();
                             });
    const bool isClass = address.type && address.type->shortName() == address.path;
    // Tells a target that exists but lacks what the field needs from one that does not exist; only
    // the latter gets a suggestion.
    if (exists || (isClass && classExists)) {
        const std::string which = address.type && !isClass ? ":" + address.type->shortName() : "";
        throw Mistake{place, inQuotes(address.path + which) + " has no " + lack};
    }
    throw Mistake{place, (isClass ? "no node or component " : "no node ") + inQuotes(address.path) +
                             suggestion(address.path, tree_->names())};
}

std::vector<Value> Converter::references(const Yaml& text, const ValueShape& shape) {
    Address address = addressOf(text.asText(), text.place);
    const bool wantsNode = *shape.type == typeid(Node);
    // For a Node field each class passes, so `Door:Light` there means the node `Door` that has a
    // Light.
    const ClassTest test = [&](const TypeInfo& type) { return wantsNode || fits(type, shape); };
    std::vector<Value> found;
    for (const PlannedNode* node : nodesAt(address, test, takesNode(shape), text.place)) {
        const bool isNode = wantsNode || (takesNode(shape) && !address.type);
        found.push_back(pack(isNode ? Target{node} : componentsAt(*node, address, test).front()));
    }
    if (!found.empty()) return found;
    if (const DeclaredAsset* asset = workshop_.assets.find(text.text, shape, text.place)) {
        return {packedPrototype(asset->path, shape)};
    }
    rejectAddress(address, wantsNode ? "such component" : shortTypeName(*shape.type), text.place);
}

Value Converter::reference(const Yaml& text, const ValueShape& shape) {
    if (text.isNull()) return {};
    if (text.isMap()) return prototype(text, shape);
    const std::vector<Value> found = references(text, shape);
    if (found.size() > 1) throw Mistake{text.place, inQuotes(text.text) + " matches several nodes"};
    return found.front();
}

Value Converter::prototype(const Yaml& text, const ValueShape& shape) {
    if (!tree_) {
        // The counter keeps the paths of unnamed prototypes apart. The text becomes an asset of
        // its own, in the scope of the folder it was written in.
        const std::string path = "unnamed " + std::to_string(++workshop_.unnamedPrototypes) + "/Prototype";
        workshop_.assets.add({TypeInfo::find(typeid(Node)), path, text.place.file->folder, text.place, text});
        return packedPrototype(path, shape);
    }
    // Climbs from the current node through holders and parents. Meeting a prototype made from this
    // same text means that it contains itself, and planning it again would never end.
    for (const PlannedNode* each = node_; each; each = each->holder ? each->holder : each->parent) {
        if (each->holder && each->place == text.place) throw Mistake{text.place, "this prototype holds itself"};
    }
    Outline outline = workshop_.outliner.node("", text);
    if (outline.name.empty()) outline.name = "Prototype";
    workshop_.collectAssets();
    PlannedNode& root = plan(outline, tree_->prototypes, *tree_, workshop_.classes, problems());
    root.holder = node_;
    if (takesNode(shape)) return pack({&root});
    const auto components = componentsAt(root, {}, [&](const TypeInfo& type) { return fits(type, shape); });
    if (components.empty()) throw Mistake{text.place, "this prototype has no " + shortTypeName(*shape.type)};
    return pack(components.front());
}

Value Converter::fields(const PlannedComponent& component) {
    Value result = fields(*component.type, component.assignments);
    for (const Field* field : component.type->fields()) {
        const ValueShape::Kind kind = field->shape().kind;
        if (kind != ValueShape::Kind::Reference && kind != ValueShape::Kind::Asset) continue;
        if (isEngineClass(*field->owner)) continue;
        // An explicit `~` is an assignment as well, so such a field stays empty and is not wired.
        if (std::ranges::count(component.assignments, field->name, &Assignment::field) > 0) continue;
        const std::string name = component.type->shortName() + "." + field->name;
        problems().attempt(
            [&] {
                if (std::optional<Value> wired = wire(*field, component)) {
                    result.set(field->name, std::move(*wired));
                } else if (!component.othersMayStayEmpty) {
                    throw Mistake{component.place, "no " + shortTypeName(*field->shape().type) + " is named " +
                                                       inQuotes(field->name) + "; name one, or say ~"};
                }
            },
            " for " + name + context_);
    }
    return result;
}

// Finds a value for an unset field by its name, an exact match before a loose one. A reference
// tries the nearest node, then a prototype asset, then another component on its own node, and last
// the only fitting one in the tree. Nothing found gives nullopt, which the caller reports unless
// others may stay empty.
std::optional<Value> Converter::wire(const Field& field, const PlannedComponent& component) {
    const ValueShape& shape = field.shape();
    const std::string loose = loosely(field.name);
    const Place place = component.place;
    if (shape.kind == ValueShape::Kind::Asset) {
        if (const DeclaredAsset* asset = workshop_.assets.find(field.name, shape, place)) return packedAsset(*asset);
        for (const DeclaredAsset* each : workshop_.assets.fitting(shape)) {
            const std::string name = nameOfAsset(each->path);
            if (loosely(name) == loose) return packedAsset(*workshop_.assets.find(name, shape, place));
        }
        return std::nullopt;
    }

    const auto targetOn = [&](const PlannedNode& node) -> std::optional<Target> {
        if (takesNode(shape)) return Target{&node};
        for (const Target& each : componentsAt(node, {}, [&](const TypeInfo& type) { return fits(type, shape); })) {
            if (&node.components[size_t(each.component)] != &component) return each;
        }
        return std::nullopt;
    };
    for (const bool exactly : {true, false}) {
        const auto nodes = tree_->nearest(*node_, [&](const PlannedNode& node) {
            return (exactly ? node.name == field.name : loosely(node.name) == loose) && targetOn(node);
        });
        rejectTie(nodes, field.name, place);
        if (!nodes.empty()) return pack(*targetOn(*nodes.front()));
    }
    if (const DeclaredAsset* asset = workshop_.assets.find(field.name, shape, place)) {
        return packedPrototype(asset->path, shape);
    }
    if (takesNode(shape) || component.othersMayStayEmpty) return std::nullopt;

    if (const std::optional<Target> own = targetOn(*node_)) return pack(*own);
    const TypeInfo* wanted = TypeInfo::find(*shape.type);
    // An engine class is not searched for across the tree, nor is a class that the component
    // itself fits; these must be found by name or on the same node.
    if ((wanted && isEngineClass(*wanted)) || fits(*component.type, shape)) return std::nullopt;
    std::vector<Target> all;
    for (const PlannedNode& node : tree_->nodes) {
        // Each node adds at most one target, so two nodes with a fitting component leave the field
        // unwired, while two such components on a single node yield the first.
        if (const std::optional<Target> target = targetOn(node)) all.push_back(*target);
    }
    return all.size() == 1 ? std::optional(pack(all.front())) : std::nullopt;
}

}  // namespace vq::pack
