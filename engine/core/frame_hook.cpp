#include "engine/core/frame_hook.h"

#include <map>

#include "engine/core/fault.h"

namespace vq {
namespace {

std::multimap<int, void (*)()>& hooksOf(Stage stage) {
    static auto* hooks = new std::multimap<int, void (*)()>[static_cast<int>(Stage::Shutdown) + 1];
    return hooks[static_cast<int>(stage)];
}

}  // namespace

FrameHook::FrameHook(Stage stage, void (*code)(), int order) { hooksOf(stage).emplace(order, code); }

void FrameHook::runAll(Stage stage) {
    for (const auto& [order, code] : hooksOf(stage)) guarded(nullptr, code);
}

}  // namespace vq
