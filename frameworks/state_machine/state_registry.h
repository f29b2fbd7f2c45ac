#pragma once

#include "engine/core/list.h"
#include "engine/core/shared.h"

/// Makes state classes known to the machines of their enumeration. It stands after them, in their namespace:
///
///     VQ_STATES(INTRO, MARKER, MISSION)
#define VQ_STATES(First, ...)             \
    inline const bool vqEnrolled##First = \
        ::vq::app::state_machine::AssemblyUtil::enrol<First __VA_OPT__(, ) __VA_ARGS__>();

namespace vq::app::state_machine {

/// The registry of state classes, by the state interface that they implement.
class AssemblyUtil {
public:
    /// One new object of each class, in the order of registration.
    template <class Interface>
    static List<Shared<Interface>> GetImplementedObjectsByInterface() {
        List<Shared<Interface>> objects;
        for (const auto create : factories<Interface>()) objects.add(create());
        return objects;
    }

    template <class... Classes>
    static bool enrol() {
        (factories<typename Classes::Interface>().push_back(&create<Classes>), ...);
        return true;
    }

private:
    template <class Class>
    static Shared<typename Class::Interface> create() {
        return make<Class>();
    }

    template <class Interface>
    static std::vector<Shared<Interface> (*)()>& factories() {
        static std::vector<Shared<Interface> (*)()> all;
        return all;
    }
};

}  // namespace vq::app::state_machine
