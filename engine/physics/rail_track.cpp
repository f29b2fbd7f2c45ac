/*
 * Measures along chains of world-space segments and moves a cart over them by its distance from
 * the start of the current piece. Each physics step, advance changes speed and distance and may
 * hand the cart to a sibling piece; place then writes the outcome to the node once. Lengths and
 * directions are not stored: each query walks the points again, so a change to the points or the
 * node's transform counts at once.
 */
#include "engine/physics/rail_track.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace vq {

float RailTrack::length() const {
    float total = 0;
    for (int i = 1; i < static_cast<int>(points.size()); ++i)
        total += (node().toWorldPoint(points[i]) - node().toWorldPoint(points[i - 1])).length();
    return total;
}

// Needs at least two points, which both callers check. The loop leaves out the last segment, so a
// distance past the end lands there with its surplus: with segments of 4 and 6, 5 gives {1, 1} and
// 12 gives {1, 8}.
std::pair<int, float> RailTrack::locate(float distance) const {
    const int last = static_cast<int>(points.size()) - 2;
    for (int i = 0; i < last; ++i) {
        const float piece = (node().toWorldPoint(points[i + 1]) - node().toWorldPoint(points[i])).length();
        if (distance <= piece) return {i, std::max(distance, 0.0f)};
        distance -= piece;
    }
    return {std::max(last, 0), std::max(distance, 0.0f)};
}

Vec3 RailTrack::pointAt(float distance) const {
    if (points.empty()) return node().position();
    if (points.size() == 1) return node().toWorldPoint(points[0]);
    const auto [segment, into] = locate(distance);
    const Vec3 from = node().toWorldPoint(points[segment]), to = node().toWorldPoint(points[segment + 1]);
    const float piece = (to - from).length();
    // The ratio stops at 1 to hold such a surplus at the end point; a segment of no length would
    // divide by zero.
    return piece > 0 ? from + (to - from) * std::min(into / piece, 1.0f) : from;
}

Vec3 RailTrack::directionAt(float distance) const {
    if (points.size() < 2) return node().forward();
    const auto [segment, into] = locate(distance);
    const Vec3 along = node().toWorldPoint(points[segment + 1]) - node().toWorldPoint(points[segment]);
    return along.lengthSquared() > 0 ? along.normalized() : node().forward();
}

Ref<RailTrack> RailTrack::sibling(int step) const {
    const Ref<Node> parent = node().parent();
    if (!parent) return {};
    for (int i = node().siblingIndex() + step; i >= 0 && i < parent->childCount(); i += step)
        if (const Ref<RailTrack> piece = parent->child(i)->get<RailTrack>()) return piece;
    return {};
}

Ref<RailTrack> RailTrack::next() const { return sibling(1); }

Ref<RailTrack> RailTrack::previous() const { return sibling(-1); }

Vec3 RailCart::velocity() const { return track_ ? track_->directionAt(distance_) * speed_ : Vec3(); }

void RailCart::setTrack(Ref<RailTrack> piece, float distance) {
    track_ = piece;
    distance_ = distance;
    speed_ = 0;
    place();
}

void RailCart::physicsStep() {
    if (isKinematic || !track_) return;
    // Short steps keep the energy of a ride over hills close to what it was at the start.
    constexpr int substeps = 8;
    const float seconds = Time::physicsStep() / substeps;
    for (int i = 0; i < substeps && track_; ++i) advance(seconds);
    place();
}

void RailCart::advance(float seconds) {
    const Vec3 direction = track_->directionAt(distance_);
    // The direction has length 1, so its y is the sine of the slope: climbing slows the cart,
    // descending speeds it up.
    speed_ -= gravity * direction.y * seconds;
    // This also overrides a roll backwards: at -2 with a liftSpeed of 3, the speed becomes 3.
    if (track_->liftSpeed > 0) speed_ = std::max(speed_, track_->liftSpeed);
    distance_ += speed_ * seconds;
    while (distance_ > track_->length()) {
        const Ref<RailTrack> next = track_->next();
        if (!next) {
            distance_ = track_->length();
            speed_ = 0;
            break;
        }
        // Subtract the old piece's length before switching; going back, switch first and add the
        // new one's. With pieces of 10, 10.5 becomes 0.5 on the next, and -0.5 becomes 9.5 on the
        // previous.
        distance_ -= track_->length();
        track_ = next;
    }
    while (distance_ < 0) {
        const Ref<RailTrack> previous = track_->previous();
        if (!previous) {
            distance_ = 0;
            speed_ = 0;
            break;
        }
        track_ = previous;
        distance_ += track_->length();
    }
}

void RailCart::place() {
    if (!track_) return;
    node().setPosition(track_->pointAt(distance_));
    node().setRotation(Quat::lookRotation(track_->directionAt(distance_)));
}

}  // namespace vq
