#include "engine/core/frame_hook.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/fault.h"

namespace vq {
namespace {

using Hooks = std::vector<std::pair<int, void (*)()>>;

/// In order, and those of one order as they were made; walked at every frame, so kept side by side.
Hooks& hooksOf(Stage stage) {
    static auto* hooks = new Hooks[static_cast<int>(Stage::Shutdown) + 1];
    return hooks[static_cast<int>(stage)];
}

}  // namespace

FrameHook::FrameHook(Stage stage, void (*code)(), int order) {
    Hooks& hooks = hooksOf(stage);
    const auto after = std::ranges::upper_bound(hooks, order, {}, &Hooks::value_type::first);
    hooks.emplace(after, order, code);
}

void FrameHook::runAll(Stage stage) {
    const Hooks& hooks = hooksOf(stage);
    for (size_t i = 0; i < hooks.size(); ++i) guarded(nullptr, hooks[i].second);
}

}  // namespace vq
