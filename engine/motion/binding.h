#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/value.h"
#include "engine/scene/node.h"

namespace vq {

class Material;

/// The node of that name or path nearest to `from`: itself, its descendants, then each ancestor's, then the scene's.
Ref<Node> findNearest(Node& from, const std::string& name);

/// A field, or one part of it, found by a path such as `Hook.y`, `Lamp:Light.color` or `Sea.material._Wave`.
/// Once its object is destroyed it does nothing.
class Binding {
public:
    static Binding find(Node& from, const std::string& path);
    static Binding ofComponent(Component& component, const std::string& path);
    /// The caller keeps the material alive.
    static Binding ofMaterial(Material* material, const std::string& path);

    bool isValid() const { return field_ != nullptr; }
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
    bool toValue(const Value& written, Value& value) const;

    /// If both name one field, they share what it remembers: the Euler angles behind a rotation.
    void shareWith(const Binding& other);
    bool operator==(const Binding& other) const { return field_ == other.field_ && part_ == other.part_; }

    struct Field;

private:
    static Binding on(Ref<Node> node, Ref<Component> only, std::string path);

    std::shared_ptr<Field> field_;
    int part_ = -1;  // -1: all of it
    std::string error_;
};

}  // namespace vq
