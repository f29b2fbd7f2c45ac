/*
 * Keeps one list of lights in the order they were last enabled; disabled lights stay listed, and
 * null references go when another is enabled.
 */
#include "engine/render/light.h"

#include <vector>

namespace vq {
namespace {

std::vector<Ref<Light>> lightsThatShone;

}  // namespace

void Light::onEnable() {
    std::erase_if(lightsThatShone, [&](Ref<Light> light) { return !light || light.pointer() == this; });
    lightsThatShone.push_back(this);
}

List<Ref<Light>> Light::all() {
    List<Ref<Light>> lights;
    for (Ref<Light> light : lightsThatShone) {
        if (light) lights.add(light);
    }
    return lights;
}

}  // namespace vq
