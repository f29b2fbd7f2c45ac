#pragma once

#include <limits>

#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace vq {

/// In the viewer, turns a board that rests in the world about the camera, as little as will do, so that what it draws
/// lies whole in each eye, hidden by nothing drawn nearer, with none of its controls (a usable selectable or an enabled
/// collider) where the resting line of sight meets its plane; where no turn does all that, the least turn that shows it
/// whole and unhidden, else whole, and where none shows it whole, no turn. The turns tried reach `reach` degrees to the
/// side and up or down. The nodes of `with`, which stand with it on the ground or the water, turn alike to the side
/// about the camera and keep their heights. Returns the turn to the side and up, in degrees: none outside the viewer.
/// With `above`, no turn takes what it draws below that height in the world: a sea's surface, which would hide it.
Vec2 turnIntoEachEye(Node& board, const Camera& camera, const List<Ref<Node>>& with = {}, Vec2 reach = Vec2(90, 30),
                     float above = -std::numeric_limits<float>::infinity());

/// On a board in the world: each time it shows in the viewer, it turns from its place as made about the main camera so
/// that it opens whole in each eye (`turnIntoEachEye`), and so do the nodes of `with`, which belong with it; again each
/// time the camera, carried or turned by other than the head, comes to rest elsewhere while it shows: `restsAway` or
/// more along the ground from where it stood, or turned 10 degrees or more besides the head's own turn. Outside the
/// viewer they all keep their places as made.
class OpensInEachEye : public Component {
public:
    List<Ref<Node>> with;
    Vec2 reach = Vec2(90, 30);  ///< degrees to the side and up or down, the most it turns
    float restsAway = 0.5f;
    float above = -std::numeric_limits<float>::infinity();  ///< the height in the world it is turned no lower than

private:
    void wake() override;
    void onEnable() override;
    void lateUpdate() override;
    void turn();

    struct Made {
        Ref<Node> node;
        Vec3 place;
        Quat turn;
    };
    List<Made> made_;  ///< local places, of the board and of `with`
    struct Pose {
        Vec3 place;
        Quat turn;
    };
    static Pose carriage(const Camera& camera);
    Pose turnedFrom_, lastFrame_;  ///< of the camera less the head's turn, at the last turn and the frame before

    VQ_EXPOSE(OpensInEachEye, with, reach, restsAway, above)
};

}  // namespace vq
