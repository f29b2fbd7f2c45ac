#pragma once

#include "frameworks/planet_viewer/config.h"

namespace vq::app::planet_viewer {

/// Fills its node's line with an orbit in the x-y plane. The radii multiply the angle, so leave them at 1 and scale the
/// node.
class EllipseLineRenderer : public Component {
public:
    int segments = 100;
    float xRadius = 1, yRadius = 1;

    void CreatePoints();

private:
    void wake() override { CreatePoints(); }

    VQ_EXPOSE(EllipseLineRenderer, segments, xRadius, yRadius, CreatePoints)
};

/// Carries a body along its orbit line in the overview, by every fourth point from the last to the first.
class FollowOrbit : public Component {
public:
    Ref<Node> orbitToFollow;
    float orbitSpeed = 0;  // units per day
    int earthOffset = 1;   // the next point, counted from the line's end

    Routine MoveOnOrbit();

private:
    void start() override;
    Vec3 target() const { return localOrbitPositions[localOrbitPositions.size() - earthOffset]; }

    List<Vec3> localOrbitPositions;  // in the world

    VQ_EXPOSE(FollowOrbit, orbitToFollow, orbitSpeed, earthOffset)
};

/// Swings a body round its centre in the detailed view.
class RotateAround : public Component {
public:
    Ref<Node> centerMass;
    Ref<Node> revealingLight;  // optional
    float rotationAroundSunDays = 1;
    float defaultEarthYear = 365.25f;

private:
    void start() override;
    void lateUpdate() override;

    VQ_EXPOSE(RotateAround, centerMass, revealingLight, rotationAroundSunDays, defaultEarthYear)
};

/// Keeps a light's direction while its parent turns.
class RevealingLightRotation : public Component {
    void start() override { initRotation = node().rotation(); }
    void lateUpdate() override { node().setRotation(initRotation); }

    Quat initRotation;

    VQ_EXPOSE(RevealingLightRotation)
};

/// Tells a body's day-and-night material where the object "RevealingLight" is, and keeps that beside the body.
class RevealNightEarthTexture : public Component {
    void start() override { tfLight = findNode("RevealingLight"); }
    void update() override;

    Ref<Node> tfLight;

    VQ_EXPOSE(RevealNightEarthTexture)
};

}  // namespace vq::app::planet_viewer
