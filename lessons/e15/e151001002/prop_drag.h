#pragma once

#include "engine/engine.h"

namespace vq::app::e151001002 {

/// Slides its object over whatever lies under the first finger, at a fixed height, a fifth of the way a move.
class PropDragToRayCastHit : public Component {
public:
    /// The phase ("begin", "move", "end"), the finger, its screen position and its offset from where it came down.
    using listener = Event<String, int, float, float, float, float>;
    static constexpr int fingers = 5;

    bool isMove = false;
    Ref<Camera> arCam;
    Vec3 offset, hitPoint, objectPoint;
    listener begin0, begin1, begin2, begin3, begin4;
    listener move0, move1, move2, move3, move4;
    listener end0, end1, end2, end3, end4;
    Vec2 delta[fingers];

    void MoveStart() { isMove = true; }
    void MoveStop() { isMove = false; }
    void onTouch(String type, int id, float x, float y, float dx, float dy);

private:
    void start() override;
    void update() override;
    listener* eventFor(TouchPhase phase, int finger);

    VQ_EXPOSE(PropDragToRayCastHit, isMove, arCam, begin0, begin1, begin2, begin3, begin4, move0, move1, move2, move3,
              move4, end0, end1, end2, end3, end4, MoveStart, MoveStop)
};

}  // namespace vq::app::e151001002
