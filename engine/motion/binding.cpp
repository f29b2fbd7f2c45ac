/*
 * Resolves a text path to a field or material property and gives access to it as numbers or as a
 * Value. findTarget picks the node or component, `on` picks the field and its part, and the
 * resulting closures test whether their object still exists each time they run. Blending goes
 * through numbers and setNumbers, whole values through value and setValue, after toNumbers or
 * toValue has converted what was written. Check isValid before using the rest, since those methods
 * reach through access_ directly. Copies of a binding share one Access.
 */
#include "engine/motion/binding.h"

#include <algorithm>

#include "engine/motion/scene_text.h"
#include "engine/render/renderer.h"
#include "engine/scene/assets.h"
#include "engine/scene/world.h"

namespace vq {

struct Binding::Access {
    const void* holder = nullptr;  // with the name, what makes two bindings the same
    std::string name;
    const ValueShape* shape = nullptr;
    std::function<Value()> read;  // null once the object is gone
    std::function<void(const Value&)> write;
    // Set where the field's numbers are read and written as they stand, as most animated fields are; what they
    // do is what `read` and `write` do with a Value of those numbers.
    std::function<Vec4()> readNumbers;
    std::function<void(Vec4)> writeNumbers;
};

namespace {

using ShapeKind = ValueShape::Kind;
using SharedAccess = std::shared_ptr<Binding::Access>;

// Int and Rotation fall to 0 along with texts and switches, so they are set whole through setValue
// and choosePart refuses any part of them.
int widthOf(const ValueShape& shape) {
    switch (shape.kind) {
        case ShapeKind::Float: return 1;
        case ShapeKind::Vector: return shape.count;
        case ShapeKind::Color: return 4;
        default: return 0;
    }
}

// Both alphabets share the indexes 0 to 3: `g` stands at 5, and 5 % 4 gives 1, the same as `y`.
// Anything but a single known letter gives -1.
int partNamed(const std::string& name) {
    const size_t index = name.size() == 1 ? StringView("xyzwrgba").find(name[0]) : StringView::npos;
    return index == StringView::npos ? -1 : static_cast<int>(index % 4);
}

SharedAccess exposedField(Ref<Object> object, const std::string& name) {
    const TypeInfo* type = typeOf(*object);
    const Field* field = type ? type->field(name) : nullptr;
    if (!field) return nullptr;
    auto access = std::make_shared<Binding::Access>(
        object.pointer(), name, &field->shape(), [=] { return object ? field->read(*object) : Value(); },
        [=](const Value& value) {
            if (object) field->write(*object, value);
        });
    // Without this pair, wholeNumbers and setNumbers take the slower way through a Value.
    if (field->hasNumbers()) {
        access->readNumbers = [=] { return object ? field->readNumbers(*object) : Vec4(); };
        access->writeNumbers = [=](Vec4 numbers) {
            if (object) field->writeNumbers(*object, numbers);
        };
    }
    return access;
}

/// `material` gives null once it is gone.
SharedAccess materialProperty(const void* holder, std::function<Material*()> material, const std::string& name) {
    // The ending of the name alone decides the type: `_BaseColor` is a color, `_MainTex_ST` a
    // vector and `_Wave` a float. The material is not asked whether it has the property.
    const bool isColor = name.ends_with("Color");
    const bool isVector = name.ends_with("_ST");
    const auto read = [=]() -> Value {
        const Material* target = material();
        if (!target) return {};
        return isColor    ? vq::toValue(target->getColor(name))
               : isVector ? vq::toValue(target->getVector(name))
                          : Value(target->getFloat(name));
    };
    const auto write = [=](const Value& value) {
        Material* target = material();
        if (!target) return;
        isColor    ? target->setColor(name, fromValue<Color>(value))
        : isVector ? target->setVector(name, value.asVector())
                   : target->setFloat(name, value.asFloat());
    };
    const auto readNumbers = [=]() -> Vec4 {
        const Material* target = material();
        if (!target) return {};
        return isColor    ? target->getColor(name).vector()
               : isVector ? target->getVector(name)
                          : Vec4(target->getFloat(name), 0, 0, 0);
    };
    const auto writeNumbers = [=](Vec4 numbers) {
        Material* target = material();
        if (!target) return;
        isColor    ? target->setColor(name, Color(numbers))
        : isVector ? target->setVector(name, numbers)
                   : target->setFloat(name, numbers.x);
    };
    const ValueShape& shape = isColor ? Codec<Color>::shape() : isVector ? Codec<Vec4>::shape() : Codec<float>::shape();
    // The prefix keeps a renderer's material property apart from a field of the renderer with the
    // same name, since both have the renderer as holder and operator== compares holder and name.
    return std::make_shared<Binding::Access>(holder, "material." + name, &shape, read, write, readNumbers,
                                             writeNumbers);
}

SharedAccess rendererProperty(Ref<Renderer> renderer, const std::string& name) {
    if (!renderer) return nullptr;
    // The material is fetched at each access instead of being kept, so the binding follows the
    // renderer when it gets another one.
    return materialProperty(
        renderer.pointer(), [renderer] { return renderer ? renderer->material().pointer() : nullptr; }, name);
}

/// For a node's own field, or that of the first component that has it.
SharedAccess fieldOn(Node& node, Ref<Component> only, const std::string& name) {
    // A chosen component is the only place searched. Otherwise the node's own field hides a
    // component's field of the same name.
    if (only) return exposedField(only, name);
    if (SharedAccess own = exposedField(node, name)) return own;
    for (const Ref<Component>& component : node.getAll<Component>()) {
        if (SharedAccess found = exposedField(component, name)) return found;
    }
    return nullptr;
}

/// The shallowest match in the subtree.
Node* searchDown(Node& top, const std::function<bool(Node&)>& matches) {
    // Breadth first, starting with `top` itself. The queue grows during the loop, so it is walked
    // by index; an iterator would not survive the insertions.
    std::vector<Node*> queue{&top};
    for (size_t i = 0; i < queue.size(); ++i) {
        if (matches(*queue[i])) return queue[i];
        const std::vector<Node*>& children = queue[i]->childPointers();
        queue.insert(queue.end(), children.begin(), children.end());
    }
    return nullptr;
}

Node* searchAround(Node& from, const std::function<bool(Node&)>& matches) {
    // Each round searches the whole subtree of the next ancestor, so a match deep below the parent
    // wins over a shallow one below the grandparent.
    for (Node* top = &from; top; top = top->parentPointer()) {
        if (Node* found = searchDown(*top, matches)) return found;
    }
    for (Node* root : World::rootPointers()) {
        // Other roots count if they are in the same scene. A template may also reach roots that
        // are not templates.
        const bool isNeighbour =
            World::sceneOf(*root) == World::sceneOf(from) || (from.isTemplate() && !root->isTemplate());
        if (Node* found = isNeighbour ? searchDown(*root, matches) : nullptr) return found;
    }
    return nullptr;
}

Ref<Component> componentNamed(Node& node, const std::string& typeName) {
    for (Component* component : node.componentPointers()) {
        // Base types match as well, so the name of a base finds the first component derived from
        // it.
        for (const TypeInfo* type = typeOf(*component); type; type = type->base()) {
            if (type->shortName() == typeName) return component;
        }
    }
    return {};
}

}  // namespace

NamedTarget findTarget(Node& from, const std::string& name) {
    const size_t colon = name.find(':');
    Node* node = &from;
    for (const std::string& step : splitAt(name.substr(0, colon), "/")) {
        const auto matches = [&](Node& candidate) { return candidate.name() == step; };
        // Empty steps are skipped, so `:AudioSource` stays on `from`. Once a step finds nothing,
        // the remaining ones are passed over.
        if (!node || step.empty()) continue;
        node = node == &from ? searchAround(from, matches) : searchDown(*node, matches);
    }
    if (colon != std::string::npos) {
        const Ref<Component> component = node ? componentNamed(*node, name.substr(colon + 1)) : Ref<Component>();
        // With a colon, a missing component empties the whole result, even if the node was found.
        return {component ? node : nullptr, component};
    }
    if (node) return {node, {}};
    // Node names take precedence; only when none matches is the whole name tried as a component
    // type.
    node = searchAround(from, [&](Node& candidate) { return bool(componentNamed(candidate, name)); });
    return {node, node ? componentNamed(*node, name) : Ref<Component>()};
}

bool readAs(const ValueShape& shape, const Value& written, Node& from, Value& value) {
    // `value` is overwritten even when the result is false, so use it only after true.
    value = written;
    switch (shape.kind) {
        case ShapeKind::Bool: return written.isBool();
        // 3.0 fits an Int, 2.5 does not.
        case ShapeKind::Int: return written.isNumber() && written.asDouble() == std::round(written.asDouble());
        case ShapeKind::Float: return written.isNumber();
        case ShapeKind::Text: value = textIn(written); return true;
        case ShapeKind::Enum: return written.isNumber() || shape.names().valueOf(textIn(written));
        case ShapeKind::Color:
            return written.isText() ? Color::parse(written.asText()).has_value() : written.size() >= 3;
        case ShapeKind::Vector:
        case ShapeKind::Rotation:
            return written.isNumber() || (written.isList() && written.size() >= 2 && written.size() <= 4);
        case ShapeKind::Asset:
            value = Value::asset(Assets::find(*shape.type, textIn(written)));
            return bool(value.asAsset());
        case ShapeKind::Reference: {
            const NamedTarget target = findTarget(from, textIn(written));
            if (!target.node) return false;
            Ref<Object> found = target.component;
            // A node that fits wins even over a component that the name chose.
            if (shape.accepts(*target.node)) found = target.node;
            for (Component* component : target.node->componentPointers()) {
                // A component chosen by name is never swapped for a sibling: if `Lamp:Light` does
                // not fit the shape, `found` stays set and the last check refuses it.
                if (!found && shape.accepts(*component)) found = component;
            }
            value = Value::reference(found);
            return found && shape.accepts(*found);
        }
        default: return true;
    }
}

Binding Binding::on(Node& node, Ref<Component> only, const std::string& path) {
    std::vector<std::string> steps = splitAt(path, ".");
    // `x` is short for `position.x`, but only without a chosen component, whose own field `x`
    // would be meant.
    if (!only && steps.size() == 1 && (path == "x" || path == "y" || path == "z")) steps = {"position", path};
    // A real field named `alpha` goes first; otherwise it means the alpha of the color, which may
    // in turn come from the material below.
    if (path == "alpha" && !fieldOn(node, only, path)) steps = {"color", "a"};

    Binding result;
    const Ref<Renderer> renderer = only ? only.as<Renderer>() : node.get<Renderer>();
    if (steps[0] == "material" && steps.size() > 1) {
        // With `material` dropped, `material._Color.a` has the same form as `color.a`: the
        // property first, then its part.
        steps.erase(steps.begin());
        result.access_ = rendererProperty(renderer, steps[0]);
    } else {
        result.access_ = fieldOn(node, only, steps[0]);
        if (!result.access_ && steps[0] == "color") result.access_ = rendererProperty(renderer, "_Color");
    }
    // Must come before the error check, because a part that does not fit clears the access.
    result.choosePart(steps);
    if (!result.access_) result.error_ = node.name() + " has no field \"" + path + "\"";
    return result;
}

void Binding::choosePart(const std::vector<std::string>& steps) {
    if (!access_ || steps.size() == 1) return;
    part_ = partNamed(steps[1]);
    // `position.w` fails because index 3 is outside a width of 3, and `color.a.x` because a part
    // has no parts.
    if (steps.size() > 2 || part_ < 0 || part_ >= widthOf(*access_->shape)) access_ = nullptr;
}

Binding Binding::find(Node& from, const std::string& path) {
    // The whole path is tried on `from` first, so its own field wins over a node of the same name.
    // `Sea.material._Wave` fails there, then splits into the target `Sea` and the path
    // `material._Wave`.
    Binding result = on(from, {}, path);
    // A name may hold dots itself, so each dot is tried as its end.
    for (size_t dot = path.find('.'); dot != path.npos && !result.isValid(); dot = path.find('.', dot + 1)) {
        const NamedTarget target = findTarget(from, path.substr(0, dot));
        // Only the first dot reports a missing target; at later dots the earlier message stays.
        if (target.node)
            result = on(*target.node, target.component, path.substr(dot + 1));
        else if (dot == path.find('.'))
            result.error_ = "no node or field for \"" + path + "\"";
    }
    return result;
}

Binding Binding::ofComponent(Component& component, const std::string& path) {
    const Binding own = on(component.node(), component, path);
    // The component's own field goes first, then the full search from its node.
    return own.isValid() ? own : find(component.node(), path);
}

Binding Binding::ofMaterial(Shared<Material> material, const std::string& path) {
    const std::vector<std::string> steps = splitAt(path == "color"   ? "_Color"
                                                   : path == "alpha" ? "_Color.a"
                                                                     : path,
                                                   ".");
    Binding result;
    // The closure holds the Shared itself, so the material lives at least as long as the binding.
    result.access_ = materialProperty(material.pointer(), [material] { return material.pointer(); }, steps[0]);
    result.choosePart(steps);
    if (!result.access_) result.error_ = "a material has no property \"" + path + "\"";
    return result;
}

bool Binding::operator==(const Binding& other) const {
    // Both sides must be valid. `position` and `position.y` count as different, although they
    // overlap.
    return access_->holder == other.access_->holder && access_->name == other.access_->name && part_ == other.part_;
}

int Binding::width() const { return part_ >= 0 ? 1 : widthOf(*access_->shape); }

Vec4 Binding::wholeNumbers() const {
    if (access_->readNumbers) return access_->readNumbers();
    const Value current = access_->read();
    // A null value, as read from a destroyed object, becomes zeros.
    if (current.isNull()) return {};
    return current.isNumber() ? Vec4(current.asFloat(), 0, 0, 0) : current.asVector();
}

// A single part always travels in x: part 1 of (1, 2, 3) gives (2, 0, 0, 0).
Vec4 Binding::numbers() const { return part_ < 0 ? wholeNumbers() : Vec4(wholeNumbers()[part_], 0, 0, 0); }

void Binding::setNumbers(Vec4 numbers) const {
    Vec4 whole = numbers;
    if (part_ >= 0) {
        // The field is written whole, so its other parts are read back first: setting `y` of (1,
        // 2, 3) to 5 writes (1, 5, 3). Bindings to different parts can thus be written one after
        // the other.
        whole = wholeNumbers();
        whole[part_] = numbers.x;
    }
    if (access_->writeNumbers) return access_->writeNumbers(whole);
    const int count = widthOf(*access_->shape);
    access_->write(count == 1 ? Value(whole.x) : Value::vector(whole, count));
}

// Gives the whole field even if the binding names a part, and setValue likewise replaces all of
// it.
Value Binding::value() const { return access_->read(); }

void Binding::setValue(const Value& value) const {
    // An equal value is not written again.
    if (access_->read() != value) access_->write(value);
}

bool Binding::toNumbers(const Value& written, Vec4& numbers) const {
    const bool isColor = part_ < 0 && access_->shape->kind == ShapeKind::Color;
    if (written.isNumber() && !isColor) {
        // One number fills each part, so 2 means (2, 2, 2, 2). A whole color refuses it, while
        // `color.a` accepts it.
        numbers = Vec4(1, 1, 1, 1) * written.asFloat();
    } else if (const auto color = isColor && written.isText() ? Color::parse(written.asText()) : std::nullopt) {
        numbers = Vec4(color->r, color->g, color->b, color->a);
    } else if (width() > 1 && written.isList() && written.size() >= 2 && written.size() <= width() &&
               std::ranges::all_of(written.items(), &Value::isNumber)) {
        // A short list is filled up with 0, but a color's alpha with 1: `[1, 0, 0]` gives an
        // opaque (1, 0, 0, 1).
        numbers = written.asVector(Vec4(0, 0, 0, isColor ? 1 : 0));
    } else {
        return false;
    }
    return true;
}

bool Binding::toValue(const Value& written, Node& from, Value& value) const {
    return readAs(*access_->shape, written, from, value);
}

}  // namespace vq
