#pragma once

#include "engine/engine.h"

namespace vq::app {

/// Switches between two to four places, each with a sky and some titles.
class VRManager : public Component {
public:
    List<Ref<UiRect>> place01UI, place02UI, place03UI, place04UI;
    Shared<Material> place01, place02, place03, place04;
    int titleLength = 0;  ///< how many places there are

    void GoToPlace01() { goTo(0, place01); }
    void GoToPlace02() { goTo(1, place02); }
    void GoToPlace03() { goTo(2, place03); }
    void GoToPlace04() { goTo(3, place04); }
    void Place01UiHandler(bool shown) { scaleTitles(place01UI, shown); }
    void Place02UiHandler(bool shown) { scaleTitles(place02UI, shown); }
    void Place03UiHandler(bool shown) { scaleTitles(place03UI, shown); }
    void Place04UiHandler(bool shown) { scaleTitles(place04UI, shown); }

private:
    void start() override { run(ShowStartMotion()); }
    Routine ShowStartMotion();
    Routine ChangeMaterial(Shared<Material> sky);
    void goTo(int place, Shared<Material> sky);
    static void scaleTitles(const List<Ref<UiRect>>& titles, bool shown);

    VQ_EXPOSE(VRManager, place01UI, place02UI, place03UI, place04UI, place01, place02, place03, place04, titleLength,
              GoToPlace01, GoToPlace02, GoToPlace03, GoToPlace04, Place01UiHandler, Place02UiHandler, Place03UiHandler,
              Place04UiHandler)
};

/// Spins about its forward axis.
class VRDetectRotate : public Component {
public:
    float rotateSpeed = 5;  ///< degrees in each physics step

private:
    void physicsStep() override { node().rotate(Vec3(0, 0, -rotateSpeed)); }

    VQ_EXPOSE(VRDetectRotate, rotateSpeed)
};

}  // namespace vq::app
