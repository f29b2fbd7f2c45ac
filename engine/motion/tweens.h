#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/geometry.h"
#include "engine/motion/tween.h"
#include "engine/scene/node.h"

namespace vq {

class Material;

/// How a tween to Euler angles turns.
enum class Turn {
    Shortest,
    Beyond360,  ///< through every degree between the present angles and the given ones
    AddWorld,   ///< by the given angles, about the world's axes
    AddLocal,   ///< by the given angles, about the node's own axes
};

enum class PathShape { Straight, Smooth };

/// What a ride along a path does besides moving the node.
struct PathRide {
    /// The node faces along its way.
    bool faceAlong = false;
    /// Called with a waypoint's number (from 0) when the node reaches it, once each.
    std::function<void(int)> reached;
};

/// What a tween changes: a node, a component or a material, by handle or reference. An empty handle throws a `Fault`.
class Tweened {
public:
    Tweened(Node& node) : node_(&node) {}
    Tweened(Component& component) : node_(&component.node()), component_(&component) {}
    Tweened(Shared<Material> material);
    template <class T>
    Tweened(const Ref<T>& target) : Tweened(*target) {}
    template <class T>
    Tweened(T* target) : Tweened(*target) {}

    /// The node, or the component's.
    const Ref<Node>& node() const { return node_; }
    const Ref<Component>& component() const { return component_; }
    const Shared<Material>& material() const { return material_; }

private:
    Ref<Node> node_;
    Ref<Component> component_;
    Shared<Material> material_;
};

/// Starts tweens. The last number is always the duration in seconds; 0 sets the value in the next update.
struct tween {
    static Tween move(Tweened target, Vec3 to, float seconds);
    static Tween moveX(Tweened target, float to, float seconds);
    static Tween moveY(Tweened target, float to, float seconds);
    static Tween moveZ(Tweened target, float to, float seconds);
    static Tween moveLocal(Tweened target, Vec3 to, float seconds);
    static Tween moveLocalX(Tweened target, float to, float seconds);
    static Tween moveLocalY(Tweened target, float to, float seconds);
    static Tween moveLocalZ(Tweened target, float to, float seconds);
    /// A UI rectangle's anchored position.
    static Tween moveAnchored(Tweened target, Vec2 to, float seconds);
    static Tween moveAnchoredX(Tweened target, float to, float seconds);
    static Tween moveAnchoredY(Tweened target, float to, float seconds);

    static Tween scale(Tweened target, Vec3 to, float seconds);
    static Tween scale(Tweened target, float to, float seconds) { return scale(target, Vec3(to, to, to), seconds); }
    static Tween scaleX(Tweened target, float to, float seconds);
    static Tween scaleY(Tweened target, float to, float seconds);
    static Tween scaleZ(Tweened target, float to, float seconds);

    static Tween rotate(Tweened target, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
    static Tween rotateLocal(Tweened target, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
    static Tween rotateTo(Tweened target, Quat to, float seconds);
    static Tween rotateLocalTo(Tweened target, Quat to, float seconds);
    static Tween lookAt(Tweened target, Vec3 point, float seconds);

    /// The colour of a material, of a component, or of a node's first component that has one.
    static Tween color(Tweened target, Color to, float seconds);
    /// A canvas group's alpha, or else that of the colour.
    static Tween fade(Tweened target, float alpha, float seconds);
    static Tween fill(Tweened image, float to, float seconds) { return field(image, "fillAmount", to, seconds); }
    /// Any exposed number or colour, or a material's property: `tween::field(voice, "volume", 0, 1)`. The path is as in
    /// a clip's keys. An unknown one logs a warning, and the tween only keeps time.
    static Tween field(Tweened target, const String& path, float to, float seconds);
    static Tween field(Tweened target, const String& path, Color to, float seconds);

    /// A number by getter and setter.
    static Tween number(Tweened owner, std::function<float()> get, std::function<void(float)> set, float to,
                        float seconds);
    /// Linear by default.
    static Tween value(Tweened owner, float from, float to, float seconds, std::function<void(float)> set);
    static Tween value(Tweened owner, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> set);

    /// From where the node is through the points, at an even speed, without turning it. `closed` returns to the start.
    static Tween path(Tweened target, const List<Vec3>& points, float seconds, PathShape kind = PathShape::Straight,
                      bool closed = false);
    static Tween pathLocal(Tweened target, const List<Vec3>& points, float seconds,
                           PathShape kind = PathShape::Straight, bool closed = false);
    /// From where the node is through the world points, as `path`, with the ride's turning and reports.
    static Tween path(Tweened target, const List<Vec3>& points, float seconds, PathShape kind, const PathRide& ride);
    /// The same through points of its parent's space, so that the ride moves along when the parent does.
    static Tween pathLocal(Tweened target, const List<Vec3>& points, float seconds, PathShape kind,
                           const PathRide& ride);
    static Tween jump(Tweened target, Vec3 to, float height, int count, float seconds);
    /// About the local position, `vibrato` times a second; `randomness` in degrees.
    static Tween shake(Tweened target, Vec3 strength, float seconds, int vibrato = 10, float randomness = 90,
                       bool fadeOut = true);
    /// Springs out by `amount` and settles back; `elasticity` is the share by which it swings to the other side.
    static Tween punchScale(Tweened target, Vec3 amount, float seconds, int vibrato = 10, float elasticity = 1);
    /// The same about the local position: a knock that swings back to where the node stood.
    static Tween punchPosition(Tweened target, Vec3 amount, float seconds, int vibrato = 10, float elasticity = 1);

    /// To be filled with `append`, `join` and `insert`.
    static Tween sequence();
    /// A delayed call, which `killAll` cancels.
    static Tween after(float seconds, Callback<> call);

    /// The living tweens that were started on this very node, component or material.
    static List<Tween> of(Tweened target);
    /// Whether a living tween changes it: one of `of`, or a part that a living sequence holds, which `of` leaves out.
    static bool changes(Tweened target);
    static List<Tween> all();
    /// An empty handle once it has ended.
    static Tween find(int id);
    static void kill(Tweened target);
    static void killAll();
};

}  // namespace vq
