#pragma once

#include "engine/engine.h"

namespace vq::app {

/// Travels between six viewpoints. On the ground it faces the object named "Target".
class Go_Follow : public Component {
public:
    Ref<Node> Origin_Pos, East_Pos, Weast_Pos, South_Pos, North_Pos, Top_Pos;
    float Speed = 5;  ///< units a second; three times as many to the top
    float min_distance = 0.001f;

    void Go_Origin() { requested_ = {Place::Origin}; }
    void Go_East() { requested_ = {Place::East}; }
    void Go_Weast() { requested_ = {Place::West}; }
    void Go_South() { requested_ = {Place::South}; }
    void Go_North() { requested_ = {Place::North}; }
    void Go_Top() { requested_ = {Place::Top}; }

private:
    enum class Place { Origin, East, West, South, North, Top };

    void start() override { Top_Pos->setEuler({90, 0, 0}); }
    void onEnable() override;
    void update() override;
    void moveOnGround(Place place);

    List<Place> requested_;  // enabling adds the origin; two on the ground hold each other up

    VQ_EXPOSE(Go_Follow, Origin_Pos, East_Pos, Weast_Pos, South_Pos, North_Pos, Top_Pos, Speed, min_distance, Go_Origin,
              Go_East, Go_Weast, Go_South, Go_North, Go_Top)
};

/// Swings `target` round its own parent whenever their headings part by more than about 45 degrees.
class Follow : public Component {
public:
    Ref<Node> target;

private:
    void start() override { player = node().parent(); }
    void update() override;

    Ref<Node> player;

    VQ_EXPOSE(Follow, target)
};

/// Takes another object along.
class Pos_Fix_Sc : public Component {
public:
    Ref<Node> UI_Follower;

private:
    void update() override { UI_Follower->setPosition(node().position()); }

    VQ_EXPOSE(Pos_Fix_Sc, UI_Follower)
};

}  // namespace vq::app
