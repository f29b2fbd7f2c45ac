#pragma once

#include "engine/engine.h"

namespace vq::app::stage_menu {

/// Which of a node's poses a move changes.
enum class MoveSpace { Local, World };

/// The progress of a move that lasts `seconds` of scaled time: 0 at the start, 1 on the frame it ends. A time scale of
/// 0 holds it.
struct LerpClock {
    float seconds = 1;
    float t = 0;

    /// Whether the move has ended; otherwise steps the progress on by this frame.
    bool advance() {
        if (t >= 1) return true;
        t += seconds > 0 ? Time::delta() / seconds : 1;
        return false;
    }
    float share() const { return clamp01(t); }
};

/// Straight from where the target stands when the move starts to `goal`, ending exactly there. A move started while
/// another runs on the same target starts from wherever that one has brought it, and both write until each ends.
Routine LerpPosition(Ref<Node> target, Vec3 goal, float seconds, MoveSpace space = MoveSpace::Local);
/// The same for the rotation, by the normalised blend of the two.
Routine LerpRotation(Ref<Node> target, Quat goal, float seconds, MoveSpace space = MoveSpace::Local);
Routine LerpScale(Ref<Node> target, Vec3 goal, float seconds);

}  // namespace vq::app::stage_menu
