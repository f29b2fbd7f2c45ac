#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/value.h"
#include "engine/scene/node.h"

namespace vq {

class Material;

struct NamedTarget {
    Ref<Node> node;            ///< empty if there is none
    Ref<Component> component;  ///< set if the name chose one
};

/// The nearest `Hook`, `Popup/Label`, `Voice:AudioSource` or component type: in the subtree of `from`, then in each
/// ancestor's, then in the scene.
NamedTarget findTarget(Node& from, const std::string& name);

/// Turns what a clip says into a value of that shape, looking up names from a node; false if it does not fit.
bool readAs(const ValueShape& shape, const Value& written, Node& from, Value& value);

/// A field, or one part of it, found by a path such as `Hook.y`, `Lamp:Light.color` or `Sea.material._Wave`.
/// Once its object is destroyed it does nothing.
class Binding {
public:
    static Binding find(Node& from, const std::string& path);
    static Binding ofComponent(Component& component, const std::string& path);
    static Binding ofMaterial(Shared<Material> material, const std::string& path);

    bool isValid() const { return access_ != nullptr; }
    const std::string& error() const { return error_; }

    /// How many numbers it holds; 0 for what cannot be blended, such as a text or a switch.
    int width() const;
    Vec4 numbers() const;
    void setNumbers(Vec4 numbers) const;
    Value value() const;
    void setValue(const Value& value) const;

    /// Turns what scene text says into the field's numbers; false if it does not fit.
    bool toNumbers(const Value& written, Vec4& numbers) const;
    /// Turns it into a value for `setValue`; false if it does not fit.
    bool toValue(const Value& written, Node& from, Value& value) const;

    bool operator==(const Binding& other) const;

    struct Access;

private:
    static Binding on(Node& node, Ref<Component> only, const std::string& path);
    void choosePart(const std::vector<std::string>& steps);
    Vec4 wholeNumbers() const;

    std::shared_ptr<Access> access_;
    int part_ = -1;  // -1: all of it
    std::string error_;
};

}  // namespace vq
