/*
 * Measures the bone lengths once at the start and solves the chain late in each frame. The solver
 * works on copies of the bone positions, and the nodes are moved and turned after it has finished.
 */
#include "engine/motion/ik_chain.h"

namespace vq {

void IkChain::start() {
    lengths_.clear();
    for (int index = 1; index < bones.size(); ++index) {
        lengths_.push_back(distance(bones[index - 1]->position(), bones[index]->position()));
    }
}

void IkChain::lateUpdate() {
    // A bone added or removed since `start` leaves the lengths out of step, and the chain then
    // stays as it is.
    if (!target || bones.size() < 2 || int(lengths_.size()) != bones.size() - 1) return;
    std::vector<Vec3> points;
    for (const Ref<Node> bone : bones) points.push_back(bone->position());
    const Vec3 root = points.front(), goal = target->position();
    const size_t last = points.size() - 1;
    float reach = 0;
    for (const float length : lengths_) reach += length;

    // Lengths 1, 1 and 1 reach 3, so a goal 10 away is met by a straight line that ends at 3.
    if (distance(root, goal) >= reach) {
        const Vec3 along = (goal - root).normalized();
        for (size_t index = 1; index <= last; ++index) points[index] = points[index - 1] + along * lengths_[index - 1];
    } else {
        for (int round = 0; round < iterations && distance(points[last], goal) > tolerance; ++round) {
            // Working back from the goal pulls the root off its place; the forward pass puts it
            // back.
            points[last] = goal;
            for (size_t index = last; index-- > 0;) {
                points[index] = points[index + 1] + (points[index] - points[index + 1]).normalized() * lengths_[index];
            }
            points[0] = root;
            for (size_t index = 1; index <= last; ++index) {
                points[index] =
                    points[index - 1] + (points[index] - points[index - 1]).normalized() * lengths_[index - 1];
            }
        }
    }
    for (size_t index = 0; index <= last; ++index) {
        // Goes from root to end, so that a nested bone is placed after its parent has turned.
        bones[int(index)]->setPosition(points[index]);
        if (index < last && points[index + 1] != points[index]) bones[int(index)]->lookAt(points[index + 1]);
    }
}

}  // namespace vq
