#include "engine/render/light.h"

#include <vector>

namespace vq {
namespace {

std::vector<Ref<Light>> lightsThatShone;

}  // namespace

void Light::onEnable() {
    std::erase_if(lightsThatShone, [&](Ref<Light> light) { return !light || light.get() == this; });
    lightsThatShone.push_back(this);
}

List<Ref<Light>> Light::all() {
    List<Ref<Light>> lights;
    for (Ref<Light> light : lightsThatShone) {
        if (light) lights.push_back(light);
    }
    return lights;
}

}  // namespace vq
