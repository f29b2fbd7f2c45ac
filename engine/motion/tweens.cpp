/*
 * Builds tweens over node transforms, bound fields, paths and the caller's own setters. A function
 * that changes something hands a plan to `start`; when the tween begins, the plan reads the
 * present value and returns a `Way`, whose `show` then sets the value for a given share of
 * progress. A tween that begins late therefore starts from where the value stands at that moment.
 * Transform changes are registered on the node even when a component was passed in, and the
 * lookups at the end match that identity against `activeTweens()`.
 */
#include "engine/motion/tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/motion/binding.h"
#include "engine/motion/tween_state.h"
#include "engine/render/material.h"

namespace vq {
namespace {

// The order of the tests matters: a `Tweened` made from a component also carries its node, so the
// component has to be asked for before the node. The lambdas capture the handle rather than the
// address, so they can tell later whether the object still exists; a material gets no such check.
TweenTarget targetOf(const Tweened& target) {
    if (target.material()) return {target.material().pointer(), nullptr};
    if (const Ref<Component> component = target.component())
        return {&*component, [component] { return bool(component); }};
    return {&*target.node(), [node = target.node()] { return bool(node); }};
}

/// The way of a value: its length, and the function that shows a share of it.
struct Way {
    // Measured in the units of the value: distance for a move, degrees for Euler turns. `wobble`
    // counts swings here instead.
    float length;
    std::function<void(float)> show;
    // Filled by whole and single-axis changes of the local scale; the other ways, `punchScale`
    // included, leave it empty.
    std::optional<std::array<Vec3, 2>> scales = {};  ///< of a change of a node's local scale, where it begins and ends
};

// Adapts a plan to `TweenAction`. `begin` must run before `apply`, because until then `way_` holds
// an empty `show`, and calling that throws.
class PlannedAction : public TweenAction {
public:
    explicit PlannedAction(std::function<Way(bool)> plan) : plan_(std::move(plan)) {}

    // Running it again plans afresh from the value as it is then, replacing the earlier way.
    float begin(bool relative) override {
        way_ = plan_(relative);
        return way_.length;
    }
    void apply(float share) override { way_.show(share); }
    std::optional<std::array<Vec3, 2>> scaleSpan() const override { return way_.scales; }

private:
    std::function<Way(bool)> plan_;
    Way way_;
};

/// `plan` runs when the tween begins.
Tween start(const Tweened& target, float seconds, std::function<Way(bool relative)> plan) {
    return startTween(targetOf(target), seconds, std::make_unique<PlannedAction>(std::move(plan)));
}

float magnitude(float value) { return std::abs(value); }
float magnitude(const Vec3& value) { return value.length(); }
float magnitude(const Vec4& value) { return std::sqrt(value.lengthSquared()); }

// Reads the value once, at the beginning, and afterwards only writes it. The interpolation is
// unclamped, so an easing that overshoots a share of 1 carries the value past its end.
template <class T, class Get, class Set>
Tween change(const Tweened& target, Get get, Set set, T to, float seconds) {
    return start(target, seconds, [=](bool relative) {
        const T from = get();
        // From 3 with `to` 2, a relative tween ends at 5 and has length 2; an absolute one ends at
        // 2 and has length 1.
        const T end = relative ? from + to : to;
        return Way{magnitude(end - from), [=](float share) { set(lerpUnclamped(from, end, share)); }};
    });
}

// Plain function pointers rather than `std::function`, so that two properties can be compared, as
// the test for `localScale` does.
struct NodeVector {
    Vec3 (*get)(Node&);
    void (*set)(Node&, Vec3);
};

const NodeVector worldPosition{[](Node& n) -> Vec3 { return n.position(); }, [](Node& n, Vec3 v) { n.setPosition(v); }};
const NodeVector localPosition{[](Node& n) -> Vec3 { return n.localPosition(); },
                               [](Node& n, Vec3 v) { n.setLocalPosition(v); }};
const NodeVector localScale{[](Node& n) -> Vec3 { return n.localScale(); },
                            [](Node& n, Vec3 v) { n.setLocalScale(v); }};

// Writes all three axes at each step, so another tween on a single axis of the same property would
// be overwritten; `changeAxis` leaves the other axes alone.
Tween changeWhole(const Tweened& target, NodeVector property, Vec3 to, float seconds) {
    const Ref<Node> node = target.node();
    const bool scales = property.get == localScale.get;
    return start(*node, seconds, [=](bool relative) {
        const Vec3 from = property.get(*node);
        const Vec3 end = relative ? from + to : to;
        Way way{magnitude(end - from), [=](float share) { property.set(*node, lerpUnclamped(from, end, share)); }};
        if (scales) way.scales = std::array{from, end};
        return way;
    });
}

Tween changeAxis(const Tweened& target, NodeVector property, int axis, float to, float seconds) {
    const Ref<Node> node = target.node();
    const bool scales = property.get == localScale.get;
    return start(*node, seconds, [=](bool relative) {
        const Vec3 whole = property.get(*node);
        const float from = whole[axis], end = relative ? from + to : to;
        Way way{std::abs(end - from), [=](float share) {
                    // The vector is read again at each step, so that the other two axes keep
                    // whatever else has been done to them since the beginning. That lets `moveX`
                    // and `moveY` run on one node together.
                    Vec3 now = property.get(*node);
                    now[axis] = lerpUnclamped(from, end, share);
                    property.set(*node, now);
                }};
        if (scales) {
            // The span needs whole vectors, so the other axes are taken as they stood at the
            // beginning.
            Vec3 last = whole;
            last[axis] = end;
            way.scales = std::array{whole, last};
        }
        return way;
    });
}

// Numbers and colours both travel as a `Vec4`, a single number in its first component with zeros
// after it.
Tween changeField(const Tweened& target, const String& path, Vec4 to, float seconds) {
    // The most specific target decides: a material's property, then a field of that very
    // component, and only for a bare node a search from the node.
    const Binding binding = target.material()    ? Binding::ofMaterial(target.material(), path)
                            : target.component() ? Binding::ofComponent(*target.component(), path)
                                                 : Binding::find(*target.node(), path);
    // A valid binding of width 0 leads to something that is not numeric. Either failure still
    // returns a running tween without an action, so chained calls and completion keep working.
    if (!binding.isValid() || binding.width() == 0) {
        logWarning("A tween cannot change \"{}\": {}", path, binding.isValid() ? "it is no number" : binding.error());
        return startTween(targetOf(target), seconds, nullptr);
    }
    return change(
        target, [binding] { return binding.numbers(); }, [binding](Vec4 value) { binding.setNumbers(value); }, to,
        seconds);
}

Quat rotationOf(Node& node, bool local) { return local ? node.localRotation() : node.rotation(); }
void setRotationOf(Node& node, bool local, Quat rotation) {
    local ? node.setLocalRotation(rotation) : node.setRotation(rotation);
}

// `local` chooses between the rotation in the parent's space and that in the world. The two adding
// turns always add, so `relative` makes no difference to them.
Tween turnByAngles(Ref<Node> node, bool local, Vec3 degrees, float seconds, Turn turn) {
    return start(*node, seconds, [=](bool relative) {
        const Quat initial = rotationOf(*node, local);
        if (turn == Turn::AddWorld || turn == Turn::AddLocal) {
            return Way{degrees.length(), [=](float share) {
                           // Built from the initial rotation at each step, not from the last one,
                           // so rounding errors do not pile up. Multiplying on the left turns
                           // about the world's axes, on the right about the node's own.
                           const Quat added = Quat::euler(degrees * share);
                           setRotationOf(*node, local, turn == Turn::AddWorld ? added * initial : initial * added);
                       }};
        }
        const Vec3 from = initial.eulerAngles();
        const Vec3 to = relative ? from + degrees : degrees;
        Vec3 by = to - from;
        // Brings each axis into -180 to 180 degrees: from 350 to 10 the difference is -340, which
        // becomes 20. A relative turn skips this, so that adding 720 really makes two rounds.
        for (int axis = 0; axis < 3 && turn == Turn::Shortest && !relative; ++axis)
            by[axis] = std::remainder(by[axis], 360.0f);
        // At a share of exactly 1 the requested angles are set as given, since `from + by` may
        // differ from them by whole turns or by rounding.
        return Way{by.length(),
                   [=](float share) { setRotationOf(*node, local, Quat::euler(share == 1 ? to : from + by * share)); }};
    });
}

// `goal` is a function so that `lookAt` can work out its rotation when the tween begins, from
// where the node is by then.
Tween turnTo(Ref<Node> node, bool local, std::function<Quat()> goal, float seconds) {
    return start(*node, seconds, [=](bool relative) {
        const Quat from = rotationOf(*node, local);
        // A relative goal is applied about the node's own axes, as it multiplies on the right.
        const Quat to = relative ? from * goal() : goal();
        return Way{angleBetween(from, to), [=](float share) {
                       setRotationOf(*node, local, share == 1 ? to : slerpUnclamped(from, to, share));
                   }};
    });
}

/// Catmull-Rom, as short straight pieces.
std::vector<Vec3> smoothed(const std::vector<Vec3>& points, bool closed) {
    // `ride` relies on this number to find the given points again among the pieces; the two must
    // change together.
    constexpr int pieces = 16;
    const int last = static_cast<int>(points.size()) - 1;
    // A closed path holds its start twice, first and last, so there are `last` distinct points and
    // the index wraps over those: -1 gives the point before the closing one. An open path repeats
    // its end points instead.
    const auto at = [&](int i) { return points[closed ? (i + last) % last : std::clamp(i, 0, last)]; };
    std::vector<Vec3> result;
    for (int i = 0; i < last; ++i) {
        const Vec3 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        for (int piece = 0; piece < pieces; ++piece) {
            const float t = static_cast<float>(piece) / pieces;
            // At `t` = 0 this is exactly `b`, so the curve passes through each given point. `c` is
            // not added here, as it opens the next stretch.
            result.push_back(b + ((c - a) + ((a * 2 - b * 5 + c * 4 - d) + ((b - c) * 3 + d - a) * t) * t) * (t / 2));
        }
    }
    // No stretch begins at the final point, so it is added by itself. With a single point the loop
    // does not run and this is the whole result.
    result.push_back(points.back());
    return result;
}

/// Through the points, reaching each at its mark.
Way wayThrough(Ref<Node> node, NodeVector property, std::vector<Vec3> points, std::vector<float> marks) {
    return {marks.back(), [=](float share) {
                // Shares below 0 stay at the start, and those above 1 end up at the last point, so
                // an overshooting ease does not leave the path.
                const float place = std::max(0.0f, share) * marks.back();
                // Finds the first mark beyond the place. With marks 0, 2, 6 and a share of 0.5 the
                // place is 3, `next` is 2, and the node stands (3 - 2) / (6 - 2) = 0.25 of the way
                // from the second point to the third.
                const size_t next = std::ranges::upper_bound(marks, place) - marks.begin();
                if (next == 0 || next == marks.size()) return property.set(*node, points.back());
                // The divisor cannot be 0: `marks[next]` lies beyond the place and `marks[next -
                // 1]` does not, so repeated points are stepped over.
                property.set(*node, lerpUnclamped(points[next - 1], points[next],
                                                  (place - marks[next - 1]) / (marks[next] - marks[next - 1])));
            }};
}

// The given points are copied into the plan, since the caller's list may be gone by the time it
// runs.
Tween follow(Ref<Node> node, NodeVector property, const List<Vec3>& given, float seconds, PathShape kind, bool closed) {
    return start(*node, seconds, [=, stops = std::vector<Vec3>(given.begin(), given.end())](bool relative) {
        const Vec3 from = property.get(*node);
        std::vector<Vec3> points{from};
        // Relative stops are all offsets from the start, not from one another.
        for (const Vec3& stop : stops) points.push_back(relative ? from + stop : stop);
        if (closed) points.push_back(from);
        if (kind == PathShape::Smooth) points = smoothed(points, closed);
        std::vector<float> marks{0};
        // Measured after smoothing, along the short pieces, so that the speed is even on the curve
        // as well.
        for (size_t i = 1; i < points.size(); ++i) marks.push_back(marks.back() + (points[i] - points[i - 1]).length());
        return wayThrough(node, property, points, marks);
    });
}

/// Through the world points, turned along the way if asked, reporting each given point as it is passed.
Tween ride(Ref<Node> node, NodeVector property, const List<Vec3>& given, float seconds, PathShape kind,
           PathRide options) {
    return start(*node, seconds, [=, stops = std::vector<Vec3>(given.begin(), given.end())](bool relative) {
        const Vec3 from = property.get(*node);
        std::vector<Vec3> points{from};
        for (const Vec3& stop : stops) points.push_back(relative ? from + stop : stop);
        const size_t step = kind == PathShape::Smooth ? 16 : 1;
        if (kind == PathShape::Smooth) points = smoothed(points, false);
        std::vector<float> marks{0};
        for (size_t i = 1; i < points.size(); ++i) marks.push_back(marks.back() + (points[i] - points[i - 1]).length());
        std::vector<float> stopMarks;
        // Point 0 is the start, so stop `i` is given point `i + 1`. When smoothed, the first stop
        // sits at index 16 and the second at 32.
        for (size_t i = 0; i < stops.size(); ++i) stopMarks.push_back(marks[(i + 1) * step]);
        const Way way = wayThrough(node, property, points, marks);
        // Shared, because the function that shows the way is const and may be copied; all copies
        // must count the same stops.
        auto reported = std::make_shared<size_t>(0);
        return Way{way.length, [=](float share) {
                       // Taken in world space just before the step, even for a local path, so a
                       // parent's movement between updates does not count towards the direction
                       // faced.
                       const Vec3 before = node->position();
                       way.show(share);
                       const Vec3 after = node->position();
                       // A step too short to have a direction keeps the present facing.
                       if (options.faceAlong && (after - before).length() > 1e-6f)
                           node->lookAt(after + (after - before));
                       const float place = std::max(0.0f, share) * marks.back();
                       // Going back to the start arms the reports again, so a repeated ride
                       // reports its stops anew. Moving backwards short of that does not.
                       if (share <= 0) *reported = 0;
                       // A loop, because one long step may pass several stops; they are reported
                       // in order. The small tolerance keeps rounding from withholding a stop the
                       // node has in effect reached.
                       while (*reported < stopMarks.size() && place >= stopMarks[*reported] - 1e-5f) {
                           const int reached = static_cast<int>((*reported)++);
                           if (options.reached) options.reached(reached);
                       }
                   }};
    });
}

/// Through `offset(index, share still to go)` at even times, and back to the start.
Tween wobble(Ref<Node> node, NodeVector property, float seconds, int vibrato, std::function<Vec3(int, float)> offset) {
    // At least 2 swings, so that there is a point between start and end to displace, and at most
    // 10000, which bounds the memory. A `vibrato` of 10 over 0.5 seconds gives 5.
    const int swings = static_cast<int>(std::min(10000.0f, std::max(2.0f, static_cast<float>(vibrato) * seconds)));
    const auto plan = [=](bool) {
        // All points begin as the resting value. The first and last stay so, which is why the node
        // ends where it stood.
        std::vector<Vec3> points(swings + 1, property.get(*node));
        std::vector<float> marks{0};
        for (int i = 0; i < swings; ++i) {
            // The share left falls from 1 by equal steps: with 5 swings the four displaced points
            // get 1, 0.8, 0.6 and 0.4.
            if (i + 1 < swings) points[i + 1] += offset(i, 1 - static_cast<float>(i) / static_cast<float>(swings));
            marks.push_back(static_cast<float>(i + 1));
        }
        return wayThrough(node, property, points, marks);
    };
    // Linear, as any other easing would make the swings uneven in time.
    return start(*node, seconds, plan).ease(Ease::Linear);
}

}  // namespace

Tweened::Tweened(Shared<Material> material) : material_(material) {
    if (!material) fail("A tween needs a material");
}

// The moves and scales below differ only in the property and, for a single axis, in its index: 0,
// 1, 2 for x, y, z.
Tween tween::move(Tweened target, Vec3 to, float seconds) { return changeWhole(target, worldPosition, to, seconds); }
Tween tween::moveX(Tweened target, float to, float seconds) {
    return changeAxis(target, worldPosition, 0, to, seconds);
}
Tween tween::moveY(Tweened target, float to, float seconds) {
    return changeAxis(target, worldPosition, 1, to, seconds);
}
Tween tween::moveZ(Tweened target, float to, float seconds) {
    return changeAxis(target, worldPosition, 2, to, seconds);
}
Tween tween::moveLocal(Tweened target, Vec3 to, float seconds) {
    return changeWhole(target, localPosition, to, seconds);
}
Tween tween::moveLocalX(Tweened target, float to, float seconds) {
    return changeAxis(target, localPosition, 0, to, seconds);
}
Tween tween::moveLocalY(Tweened target, float to, float seconds) {
    return changeAxis(target, localPosition, 1, to, seconds);
}
Tween tween::moveLocalZ(Tweened target, float to, float seconds) {
    return changeAxis(target, localPosition, 2, to, seconds);
}
Tween tween::scale(Tweened target, Vec3 to, float seconds) { return changeWhole(target, localScale, to, seconds); }
Tween tween::scaleX(Tweened target, float to, float seconds) { return changeAxis(target, localScale, 0, to, seconds); }
Tween tween::scaleY(Tweened target, float to, float seconds) { return changeAxis(target, localScale, 1, to, seconds); }
Tween tween::scaleZ(Tweened target, float to, float seconds) { return changeAxis(target, localScale, 2, to, seconds); }

Tween tween::moveAnchored(Tweened target, Vec2 to, float seconds) {
    // Passing the node drops any component of the target, so the path is looked up from the node.
    return changeField(*target.node(), "anchoredPosition", Vec4(to.x, to.y, 0, 0), seconds);
}
Tween tween::moveAnchoredX(Tweened target, float to, float seconds) {
    return field(*target.node(), "anchoredPosition.x", to, seconds);
}
Tween tween::moveAnchoredY(Tweened target, float to, float seconds) {
    return field(*target.node(), "anchoredPosition.y", to, seconds);
}

Tween tween::rotate(Tweened target, Vec3 degrees, float seconds, Turn turn) {
    return turnByAngles(target.node(), false, degrees, seconds, turn);
}
Tween tween::rotateLocal(Tweened target, Vec3 degrees, float seconds, Turn turn) {
    return turnByAngles(target.node(), true, degrees, seconds, turn);
}
Tween tween::rotateTo(Tweened target, Quat to, float seconds) {
    return turnTo(target.node(), false, [to] { return to; }, seconds);
}
Tween tween::rotateLocalTo(Tweened target, Quat to, float seconds) {
    return turnTo(target.node(), true, [to] { return to; }, seconds);
}
Tween tween::lookAt(Tweened target, Vec3 point, float seconds) {
    const Ref<Node> node = target.node();
    // The handle is captured, not the position, which is read when the goal is asked for.
    return turnTo(node, false, [=] { return Quat::lookRotation(point - node->position()); }, seconds);
}

Tween tween::color(Tweened target, Color to, float seconds) { return field(target, "color", to, seconds); }
Tween tween::fade(Tweened target, float alpha, float seconds) { return field(target, "alpha", alpha, seconds); }
Tween tween::field(Tweened target, const String& path, float to, float seconds) {
    return changeField(target, path, Vec4(to, 0, 0, 0), seconds);
}
Tween tween::field(Tweened target, const String& path, Color to, float seconds) {
    return changeField(target, path, Vec4(to.r, to.g, to.b, to.a), seconds);
}

// The getter is called once, when the tween begins; the setter is called at each step.
Tween tween::number(Tweened owner, std::function<float()> get, std::function<void(float)> set, float to,
                    float seconds) {
    return change(owner, std::move(get), std::move(set), to, seconds);
}
Tween tween::value(Tweened owner, float from, float to, float seconds, std::function<void(float)> set) {
    // The constant getter makes `from` the start whatever the real value is. If the tween is
    // relative, `to` counts from it.
    return change(owner, [from] { return from; }, std::move(set), to, seconds).ease(Ease::Linear);
}
Tween tween::value(Tweened owner, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> set) {
    return change(owner, [from] { return from; }, std::move(set), to, seconds).ease(Ease::Linear);
}

Tween tween::path(Tweened target, const List<Vec3>& points, float seconds, PathShape kind, bool closed) {
    return follow(target.node(), worldPosition, points, seconds, kind, closed);
}
Tween tween::pathLocal(Tweened target, const List<Vec3>& points, float seconds, PathShape kind, bool closed) {
    return follow(target.node(), localPosition, points, seconds, kind, closed);
}

Tween tween::path(Tweened target, const List<Vec3>& points, float seconds, PathShape kind, const PathRide& options) {
    return ride(target.node(), worldPosition, points, seconds, kind, options);
}
Tween tween::pathLocal(Tweened target, const List<Vec3>& points, float seconds, PathShape kind,
                       const PathRide& options) {
    return ride(target.node(), localPosition, points, seconds, kind, options);
}

// The length is that of the straight line and leaves the hops out.
Tween tween::jump(Tweened target, Vec3 to, float height, int count, float seconds) {
    const Ref<Node> node = target.node();
    const auto plan = [=](bool relative) {
        const Vec3 from = node->position(), end = relative ? from + to : to;
        return Way{(end - from).length(), [=](float share) {
                       // The share within the present hop. With a `count` of 2, a share of 0.75 is
                       // halfway through the second; at 1 it falls back to 0, so the node lands
                       // exactly on `end`. A count below 1 is taken as 1.
                       const float hop = std::fmod(share * static_cast<float>(std::max(1, count)), 1.0f);
                       // The parabola is 0 at both ends of a hop and reaches `height` in the
                       // middle, where 4 * 0.5 * 0.5 = 1.
                       node->setPosition(lerpUnclamped(from, end, share) + Vec3(0, 4 * height * hop * (1 - hop), 0));
                   }};
    };
    return start(*node, seconds, plan).ease(Ease::Linear);
}

Tween tween::shake(Tweened target, Vec3 strength, float seconds, int vibrato, float randomness, bool fadeOut) {
    return wobble(target.node(), localPosition, seconds, vibrato,
                  [=, angle = Random::range(0.0f, 360.0f)](int, float left) mutable {
                      // The angle is kept between calls, so each swing goes roughly opposite to
                      // the last, off by up to `randomness` degrees. With 0 it goes back and forth
                      // along one line.
                      angle += 180 + Random::range(-randomness, randomness);
                      const Vec3 direction =
                          Quat::euler(Vec3(0, Random::range(-randomness, randomness), angle)) * Vec3(1, 0, 0);
                      return direction * strength * (fadeOut ? left : 1);
                  });
}

// Even swings go out by `amount`, odd ones to the other side. With 5 swings and an `elasticity` of
// 0.5 the factors are 1, -0.4, 0.6 and -0.2, and then rest.
Tween tween::punchScale(Tweened target, Vec3 amount, float seconds, int vibrato, float elasticity) {
    return wobble(target.node(), localScale, seconds, vibrato,
                  [=](int index, float left) { return amount * (index % 2 == 0 ? left : -left * elasticity); });
}

Tween tween::punchPosition(Tweened target, Vec3 amount, float seconds, int vibrato, float elasticity) {
    return wobble(target.node(), localPosition, seconds, vibrato,
                  [=](int index, float left) { return amount * (index % 2 == 0 ? left : -left * elasticity); });
}

// Has no target and no action of its own. Linear, so that its time is not bent on top of its
// parts' own easing.
Tween tween::sequence() { return startTween({}, 0, nullptr).ease(Ease::Linear); }

// An empty tween used as a timer: having no target, it is not tied to the life of any object.
Tween tween::after(float seconds, Callback<> call) {
    return startTween({}, seconds, nullptr).onComplete(std::move(call));
}

// Compares identity exactly: a component does not match tweens registered on its node, nor the
// node those on its component.
List<Tween> tween::of(Tweened target) {
    const void* identity = targetOf(target).identity;
    List<Tween> found;
    for (const auto& state : activeTweens()) {
        if (state->target.identity == identity) found.add(Tween(state));
    }
    return found;
}

bool tween::changes(Tweened target) {
    const void* identity = targetOf(target).identity;
    // Passed to itself as `self`, since a lambda cannot name itself; this way it descends through
    // sequences nested to any depth.
    const auto holds = [identity](const auto& self, const TweenState& state) -> bool {
        return state.target.identity == identity ||
               std::ranges::any_of(state.parts, [&](const TweenState::Part& part) { return self(self, *part.tween); });
    };
    return std::ranges::any_of(activeTweens(), [&](const auto& state) { return holds(holds, *state); });
}

// The result is a list of its own, so callers can end tweens while walking it without disturbing
// `activeTweens()`.
List<Tween> tween::all() {
    List<Tween> found;
    for (const auto& state : activeTweens()) found.add(Tween(state));
    return found;
}

// Looks only at what `all` lists, so it does not descend into a sequence's parts.
Tween tween::find(int id) {
    for (const Tween& candidate : all()) {
        if (candidate.id() == id) return candidate;
    }
    return {};
}

// Reaches what `of` finds; a part inside a sequence is left running even where `changes` reports
// it.
void tween::kill(Tweened target) {
    for (const Tween& found : of(target)) found.kill();
}

void tween::killAll() {
    for (const Tween& found : all()) found.kill();
}

}  // namespace vq
