#pragma once

#include <typeinfo>
#include <vector>

namespace vq {

/// A key of scene text that stands for a component's field, and adds that component to a node that lacks it.
struct Shorthand {
    const char* key;
    const std::type_info* component;
    const char* field;

    static bool enrol(const Shorthand& shorthand);
    static const std::vector<Shorthand>& all();
};

/// At namespace scope in a source file: `VQ_SHORTHAND(click, Button, onClick)`.
#define VQ_SHORTHAND(key, Type, field)                              \
    [[maybe_unused]] static const bool vqShorthand_##key##_##Type = \
        ::vq::Shorthand::enrol({#key, &typeid(Type), #field});

}  // namespace vq
