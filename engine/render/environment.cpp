/*
 * Lists the enabled environments in the order they were enabled, so the last one holds and
 * disabling it hands over to the one before.
 */
#include "engine/render/environment.h"

#include <vector>

namespace vq {
namespace {

std::vector<Ref<Environment>> enabledEnvironments;

}  // namespace

void Environment::onEnable() { enabledEnvironments.push_back(this); }

void Environment::onDisable() {
    // References that have become null go too.
    std::erase_if(enabledEnvironments, [&](Ref<Environment> other) { return !other || other.pointer() == this; });
}

Ref<Environment> Environment::current() {
    if (enabledEnvironments.empty()) return Node::create("Environment")->add<Environment>();
    return enabledEnvironments.back();
}

// Reading makes no node, unlike `current`.
const Atmosphere& Environment::atmosphere() {
    static const Atmosphere defaults;
    return enabledEnvironments.empty() ? defaults : *enabledEnvironments.back();
}

}  // namespace vq
