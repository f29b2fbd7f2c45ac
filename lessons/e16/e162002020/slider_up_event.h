#pragma once

#include "engine/engine.h"

namespace vq::app {

/// Placed on a slider: when the finger leaves it, every listener of one process-wide event hears of it, so that a
/// lesson can act on the final value without a reference to the slider.
class SliderUPEvent : public Component, public PointerUpHandler {
public:
    using OnPointerUpDelegate = std::function<void()>;

    /// The listeners, in the order they were added; shared by every slider and kept across scenes.
    struct Listeners {
        void add(const Object* owner, OnPointerUpDelegate handler) { list_.push_back({owner, std::move(handler)}); }
        /// Drops the owner's last handler.
        void remove(const Object* owner);
        void raise() const;
        int count() const { return int(list_.size()); }

    private:
        std::vector<std::pair<const Object*, OnPointerUpDelegate>> list_;
    };
    static inline Listeners OnPointerUpEvent;

    void onPointerUp(PointerEvent&) override;

    VQ_EXPOSE(SliderUPEvent)
};

}  // namespace vq::app
