#pragma once

#include <typeinfo>

#include "engine/core/list.h"

namespace vq {

/// A component that the packer puts before another one, or one derived from it, on a node that lacks it.
struct Requirement {
    const std::type_info* component;
    const std::type_info* required;

    static bool enrol(const Requirement& requirement);
    static const std::vector<Requirement>& all();
};

/// At namespace scope in a source file: `VQ_REQUIRE(Graphic, UiRect)`.
#define VQ_REQUIRE(Type, Required)                                     \
    [[maybe_unused]] static const bool vqRequire_##Type##_##Required = \
        ::vq::Requirement::enrol({&typeid(Type), &typeid(Required)});

/// For a component or asset whose data names things that the packer cannot see, as animation keys do. The packer builds
/// each scene without waking it, calls this with all fields set and `Assets` at hand, and reports what it returns.
class PackChecked {
public:
    virtual List<String> findMistakes() = 0;

protected:
    ~PackChecked() = default;
};

}  // namespace vq
