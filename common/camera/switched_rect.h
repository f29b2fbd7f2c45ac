#pragma once

#include <optional>

#include "engine/engine.h"

namespace vq::app {

/// A part of a canvas that stands elsewhere while some state of the screen holds, and has its own back once it no
/// longer does: its rectangle takes `offset`, and unless 0 `size` and `pivot`, its node the even `scale` across and its
/// text the `fontSize`.
class SwitchedRect : public Component {
public:
    Vec2 offset;
    Vec2 size;
    Vec2 pivot;
    float scale = 0;
    float fontSize = 0;

protected:
    /// Whether the state holds now.
    virtual bool holds() const = 0;
    /// Whether an `offset` of (0, 0) leaves the part's own in place rather than moving it there.
    bool keepsOwnOffsetForZero = false;

private:
    /// Also as it is shown, so that its first frame already stands where the state wants it.
    void onEnable() override { update(); }
    void update() override;

    struct Own {
        Vec2 offset, size, pivot;
        Axes fit;
        Vec3 scale;
        float fontSize;
    };
    std::optional<Own> own_;  // while the state holds

    VQ_EXPOSE(SwitchedRect, offset, size, pivot, scale, fontSize)
};

}  // namespace vq::app
