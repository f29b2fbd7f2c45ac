#include <vector>

#include "engine/core/frame_hook.h"
#include "engine/core/time.h"
#include "engine/motion/animated.h"
#include "engine/motion/tween_state.h"
#include "engine/motion/tweens.h"

namespace vq {
namespace {

struct Player {
    Ref<Component> component;
    std::function<void(float)> step;
};

std::vector<Player>& players() {
    static auto* list = new std::vector<Player>;
    return *list;
}

void animate() {
    updateTweens(Time::delta());
    std::erase_if(players(), [](const Player& player) { return !player.component; });
    // Those that start meanwhile are added behind, and so get their first pose before this frame is drawn. They get no
    // time yet, or two clips that start each other at once would never let the frame end.
    const size_t running = players().size();
    for (size_t i = 0; i < players().size() && i < running + 1000; ++i) {
        const Player player = players()[i];
        if (player.component)
            guarded(player.component.pointer(), [&] { player.step(i < running ? Time::delta() : 0); });
    }
}

const FrameHook animationHook(Stage::Animation, animate);
const FrameHook tweenShutdownHook(Stage::Shutdown, [] {
    for (const auto& tween : activeTweens()) tween->killed = true;
    activeTweens();
});

}  // namespace

void startAnimating(Component& player, std::function<void(float)> step) {
    players().push_back({&player, std::move(step)});
}

void stopAnimating(Component& player) {
    for (Player& entry : players()) {
        if (entry.component && &*entry.component == &player) entry.component = nullptr;
    }
}

}  // namespace vq
