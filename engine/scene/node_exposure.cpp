/*
 * Describes Node to the type system, so that its fields and operations can be reached by name. The
 * enrolment at the end runs during static initialisation and hands over describeNode(), which
 * fills a TypeInfo by way of the macro, addProperty() and entries written out by hand. Reads and
 * writes arrive with a void pointer and end in the node's own getters and setters.
 */
#include "engine/scene/node.h"

#include <functional>

namespace vq {
namespace {

/// A field of a node whose name in scenes is not that of its getter.
template <class T, auto get, auto set>
void addProperty(TypeInfo& type, const char* name) {
    // The lambdas capture nothing, as getter and setter are template arguments. std::invoke lets
    // these be member functions such as &Node::localPosition or free ones such as &layerOf.
    Field field{
        .name = name,
        .shape = &Codec<T>::shape,
        .encode = [](const void* node) { return toValue<T>(std::invoke(get, *static_cast<const Node*>(node))); },
        .decode = [](const Value& from,
                     void* node) { std::invoke(set, *static_cast<Node*>(node), fromValue<T>(from)); },
    };
    if constexpr (detail::HasNumberForm<T>) {
        field.encodeNumbers = [](const void* node) {
            return detail::NumberForm<T>::of(std::invoke(get, *static_cast<const Node*>(node)));
        };
        field.decodeNumbers = [](Vec4 numbers, void* node) {
            std::invoke(set, *static_cast<Node*>(node), detail::NumberForm<T>::from(numbers));
        };
    }
    type.addField(field);
}

template <int axis>
float coordinate(const Node& node) {
    return node.localPosition()[axis];
}

template <int axis>
void setCoordinate(Node& node, float value) {
    // The whole position is read and written back, so the other axes stay: y = 5 turns (1, 2, 3)
    // into (1, 5, 3).
    Vec3 position = node.localPosition();
    position[axis] = value;
    node.setLocalPosition(position);
}

Value layerOf(const Node& node) { return node.layer(); }
void setLayerOf(Node& node, const Value& layer) {
    node.setLayer(layer.isText() ? Layers::named(layer.asText()) : layer.asInt());
}

/// Two numbers leave the depth unscaled.
void decodeScale(const Value& from, void* node) {
    const Vec3 scale = fromValue<Vec3>(from);
    static_cast<Node*>(node)->setLocalScale(from.size() == 2 ? scale.withZ(1) : scale);
}

void describeNode(TypeInfo& vqType) {
    using VqSelf = Node;
    VQ_EXPOSE_EACH_1(name, setName, active, setActive, tag, setTag, show, hide, destroy, moveToFirstSibling,
                     moveToLastSibling, setParent)
    addProperty<Value, &layerOf, &setLayerOf>(vqType, "layer");
    addProperty<Vec3, &Node::localPosition, &Node::setLocalPosition>(vqType, "position");
    addProperty<Vec3, &Node::writtenEuler, &Node::setLocalEuler>(vqType, "rotation");
    // Written out because of decodeScale(). The number form is a Vec4, which does not tell how
    // many numbers were given, so there the three axes are taken as they come.
    vqType.addField(
        {.name = "scale",
         .shape = &Codec<Vec3>::shape,
         .encode = [](const void* node) { return toValue(static_cast<const Node*>(node)->localScale()); },
         .decode = &decodeScale,
         .encodeNumbers = [](const void* node) { return Vec4(static_cast<const Node*>(node)->localScale(), 0); },
         .decodeNumbers = [](Vec4 numbers, void* node) { static_cast<Node*>(node)->setLocalScale(numbers.xyz()); }});
    addProperty<float, &coordinate<0>, &setCoordinate<0>>(vqType, "x");
    addProperty<float, &coordinate<1>, &setCoordinate<1>>(vqType, "y");
    addProperty<float, &coordinate<2>, &setCoordinate<2>>(vqType, "z");

    static constexpr std::array parameters{&Codec<String>::shape};
    vqType.addOperation(
        {.name = "send", .parameters = parameters, .thunk = [](const Operation&, void* node, const Value* message) {
             static_cast<Node*>(node)->send(message->asText());
             return Value();
         }});
}

// fromObject casts to Node before the pointer becomes void, because the functions above cast that
// void pointer straight back to Node.
[[maybe_unused]] const bool isNodeEnrolled = TypeInfo::enrol({
    .type = &typeid(Node),
    .describe = &describeNode,
    .fromObject = [](Object* object) -> void* { return static_cast<Node*>(object); },
});

}  // namespace
}  // namespace vq
