#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace vq {

/// A pupil could not have done that.
struct OutOfReach : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A pupil's fingers. All it does goes in as real touches and keys. Points are screen pixels from the bottom left.
class Hand {
public:
    /// `step` runs one frame.
    explicit Hand(std::function<void()> step) : step_(std::move(step)) {}

    /// A point at which a touch reaches the node, as near its middle as there is one. Scrolls it into view first.
    /// Throws `OutOfReach` with what hides or covers it. Without `looksAgain` the caller has changed nothing since the
    /// screen was last surveyed, so it is surveyed again only if a frame has run since, as scrolling runs some.
    Vec2 reach(Ref<Node> node, bool looksAgain = true);
    /// The same without scrolling or looking again: what the screen last surveyed shows.
    Vec2 reachAsItStands(Ref<Node> node);
    /// Swipes the scroll views above the node until its middle is in view.
    void scrollTo(Ref<Node> node);

    void tap(Ref<Node> node) { tapAt(reach(node)); }
    void hold(Ref<Node> node, float seconds) { holdAt(reach(node), seconds); }
    /// Lets go over the middle of `to`, which need not take touches.
    void drag(Ref<Node> from, Ref<Node> to);
    /// One press from `from` over each stop in turn, resting there for its seconds, and let go over the last.
    void dragVia(Ref<Node> from, const std::vector<std::pair<Ref<Node>, float>>& stops);
    /// The same over screen points.
    void dragViaPoints(Ref<Node> from, const std::vector<std::pair<Vec2, float>>& stops);
    /// Each move is relative to the end of the one before.
    void stroke(Ref<Node> from, const std::vector<Vec2>& moves) { strokeAt(reach(from), moves); }
    /// About the middle of the screen; above 1 the fingers spread.
    void pinch(float factor);
    /// Two fingers turn about their midpoint in the middle of the screen, counterclockwise as the pupil sees it.
    void twist(float degrees);
    /// Two fingers, side by side in the middle of the screen, move together by the offset.
    void pan(Vec2 offset);
    /// Into the field that has the focus.
    void type(const std::string& text);

    void tapAt(Vec2 point) { holdAt(point, 0); }
    void holdAt(Vec2 point, float seconds);
    void strokeAt(Vec2 start, const std::vector<Vec2>& moves);

private:
    void down(Vec2 point);
    void slide(Vec2 to);
    void rest(float seconds);
    void up();
    /// Presses two fingers, moves them and lets go. `place` gives their offsets from the middle of the screen at a
    /// share of the way.
    void twoFingers(int frames, const std::function<std::pair<Vec2, Vec2>(float share)>& place);

    std::function<void()> step_;
    Vec2 finger_;
};

}  // namespace vq
