/*
 * Moves nodes a little each frame. Go_Follow travels toward the viewpoint in its request list, and
 * Follow turns its target round the player until their headings agree.
 */
#include "common/objects/followers.h"

namespace vq::app {

void Go_Follow::onEnable() {
    if (!requested_.contains(Place::Origin)) requested_.add(Place::Origin);
}

void Go_Follow::update() {
    const List<Place> onGround = requested_.where([](Place place) { return place != Place::Top; });
    if (onGround.size() == 1) moveOnGround(onGround.first());
    if (!requested_.contains(Place::Top)) return;
    node().setRotation(Top_Pos->rotation());
    node().setPosition(moveTowards(node().position(), Top_Pos->position(), 3 * Speed * Time::delta()));
    logInfo("Top");
}

void Go_Follow::moveOnGround(Place place) {
    const std::pair<Ref<Node>, const char*> viewpoints[] = {
        {Origin_Pos, "원자리"}, {East_Pos, "동"}, {Weast_Pos, "서"}, {South_Pos, "남"}, {North_Pos, "북"}};
    // The rows must keep the order of Place, whose value is the index; Top has no row and must not
    // be passed.
    const auto& [viewpoint, name] = viewpoints[static_cast<int>(place)];
    if (const Ref<Node> target = findNode("Target")) node().lookAt(target->position());
    node().setPosition(moveTowards(node().position(), viewpoint->position(), Speed * Time::delta()));
    // Arrival drops the request and ends the travel, while a request for the top stays and holds
    // the node there.
    if (distance(node().position(), viewpoint->position()) <= min_distance) requested_.remove(place);
    logInfo(name);
}

void Follow::update() {
    logInfo(player->name());
    const float side = cross(target->forward(), node().forward()).y;
    // 0.7 is the cosine of about 45.6 degrees. The second test also stops the swing when the
    // headings are nearly opposite.
    if (dot(node().forward(), target->forward()) >= 0.7f || std::abs(side) <= 0.1f) return;
    target->rotateAround(player->position(), side > 0 ? Vec3::up : Vec3::down, 200 * Time::delta());
}

}  // namespace vq::app
