#include "frameworks/ground_animals/ground_animal_scene.h"

namespace vq::app::ground_animals {

void FootMenu::lateUpdate() {
    constexpr float menuPitch = 70;  // degrees below the horizon
    const Node& eye = Camera::main()->node();
    const bool looksDown = eye.forward().y < -0.7f;
    if (!looksDown) node().setEuler({menuPitch, eye.euler().y, 0});
    node().setPosition(eye.position() + node().forward());
}

}  // namespace vq::app::ground_animals
