#pragma once

#include "engine/scene/component.h"

namespace vq {

/// A piece of rail: a line through `points`, in the space of its node. The pieces of one course are the children of
/// one parent, in the order the cart rides them. A piece with a `liftSpeed` carries the cart up at least that fast.
class RailTrack : public Component {
public:
    List<Vec3> points;
    float liftSpeed = 0;  ///< metres a second; 0: the cart rolls freely

    float length() const;
    /// The world point at that distance from the piece's start, held within the piece.
    Vec3 pointAt(float distance) const;
    /// The world direction of travel there, of length 1.
    Vec3 directionAt(float distance) const;
    /// The pieces before and after this one in its course, or none.
    Ref<RailTrack> next() const;
    Ref<RailTrack> previous() const;

    VQ_EXPOSE(RailTrack, points, liftSpeed)

private:
    Ref<RailTrack> sibling(int step) const;
    /// The segment that holds `distance` and how far into it.
    std::pair<int, float> locate(float distance) const;
};

/// A cart that follows the rails under gravity: its speed along the track changes with the slope, it passes from a
/// piece to the next or, rolling backwards, to the previous one, and stops at the ends of its course. Kinematic, it
/// stands where it is. Its node sits on the rail, facing the direction of travel.
class RailCart : public Component {
public:
    bool isKinematic = false;
    float gravity = 9.81f;

    Ref<RailTrack> track() const { return track_; }
    float distance() const { return distance_; }
    /// Along the track: positive forwards, negative rolling back.
    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    /// The world velocity along the rail.
    Vec3 velocity() const;
    /// Puts the cart on that piece, at rest, and moves its node there.
    void setTrack(Ref<RailTrack> piece, float distance = 0);

    VQ_EXPOSE(RailCart, isKinematic, gravity, speed, setSpeed, track, setTrack)

private:
    void physicsStep() override;
    void advance(float seconds);
    void place();

    Ref<RailTrack> track_;
    float distance_ = 0, speed_ = 0;
};

}  // namespace vq
