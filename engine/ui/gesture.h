#pragma once

#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace vq {

/// A finger on the screen, or the mouse while its button is down. Points are screen pixels.
struct Finger {
    int id = 0;
    Vec2 position;
    Vec2 lastPosition;  ///< a frame ago
    bool startedOverUi = false;
    Ref<Node> startedOn;  ///< the collider's node that it came down on, if any
};

/// Makes the filters of its node count only the fingers that came down on its collider, or on one below it.
class FingerSelectable : public Component {
    VQ_EXPOSE(FingerSelectable)
};

/// Chooses the fingers that drive a gesture.
struct FingerFilter {
    bool ignoreStartedOverUi = true;
    int requiredCount = 0;  ///< with any other number of fingers, none counts; 0: any
    bool manual = false;    ///< only the fingers added by hand

    /// Takes the node's `FingerSelectable`, if it has one.
    void attach(Node& node);
    List<Finger> fingers() const;
    void addFinger(const Finger& finger) { added_.push_back(finger.id); }
    void removeFinger(const Finger& finger) { std::erase(added_, finger.id); }
    void removeAllFingers() { added_.clear(); }

    VQ_EXPOSE(FingerFilter, ignoreStartedOverUi, requiredCount, manual)

private:
    Ref<FingerSelectable> selectable_;
    std::vector<int> added_;
};

struct Gesture {
    static List<Finger> fingers();
    /// Zero without fingers.
    static Vec2 center(const List<Finger>& fingers);
    /// The mean movement since the last frame.
    static Vec2 delta(const List<Finger>& fingers);
    /// The spread now over the spread a frame ago; exactly 1 for fewer than two fingers.
    static float pinchScale(const List<Finger>& fingers);
    /// The share of what is left to apply in a frame of this length; all of it for a negative dampening.
    static float dampen(float dampening, float seconds);
    /// The given camera, else the node's own, else the main one; may be empty.
    static Ref<Camera> findCamera(Ref<Camera> given, Node& node);
};

/// The base of the ready-made gestures.
class GestureControl : public Component {
public:
    FingerFilter use;

protected:
    void wake() override { use.attach(node()); }

private:
    VQ_EXPOSE(GestureControl, use)
};

/// Moves its node with the fingers, at its distance from the main camera.
class DragMove : public GestureControl {
    void update() override;

    VQ_EXPOSE(DragMove)
};

/// Turns its node about the camera's up and right axes.
class DragRotate : public GestureControl {
public:
    float degreesPerPixel = 0.25f;

private:
    void update() override;

    VQ_EXPOSE(DragRotate, degreesPerPixel)
};

class PinchScale : public GestureControl {
    void update() override;

    VQ_EXPOSE(PinchScale)
};

}  // namespace vq
