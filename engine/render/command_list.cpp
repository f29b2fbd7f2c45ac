/*
 * Each recording method appends a closure to `steps_` and draws nothing itself; `run` then calls
 * the closures in the order recorded, handing them the map of targets. Arguments are captured by
 * value, so what a caller later does with its own variables changes nothing, but target names are
 * looked up only when a step runs. A target must therefore be made by an earlier step or already
 * be in the map.
 */
#include "engine/render/command_list.h"

#include <algorithm>

#include "engine/render/draw.h"

namespace vq {
namespace {

Shared<RenderTexture> namedTarget(const CommandList::Targets& targets, const std::string& name) {
    const auto found = targets.find(name);
    if (found == targets.end()) throw Fault("A command list has no target \"" + name + "\"");
    return found->second;
}

}  // namespace

void CommandList::getTemporary(std::string target, int width, int height) {
    steps_.push_back([=](Targets& targets) {
        const Shared<RenderTexture> picture = namedTarget(targets, camera);
        // A negative side divides the camera picture's: -2 of 1280 gives 640, and -2 of 1 gives 0,
        // raised to 1. A side of 0 also becomes 1.
        const auto side = [](int wanted, int whole) { return std::max(wanted < 0 ? whole / -wanted : wanted, 1); };
        targets[target] = RenderTexture::temporary(side(width, picture->width()), side(height, picture->height()));
        Shader::setGlobal(target, Shared<Texture>(targets[target]));
    });
}

void CommandList::releaseTemporary(std::string target) {
    steps_.push_back([=](Targets& targets) {
        targets.erase(target);
        Shader::setGlobal(target, Shared<Texture>());
    });
}

void CommandList::setTarget(std::string target) {
    steps_.push_back([=](Targets& targets) { RenderTexture::setActive(namedTarget(targets, target)); });
}

void CommandList::clearTarget(Color color, bool depth) {
    steps_.push_back([=](Targets&) { Draw::clear(color, depth); });
}

void CommandList::drawRenderer(Ref<Renderer> renderer, Shared<Material> material, int subMesh, int pass) {
    steps_.push_back([=](Targets&) {
        // Tested when the step runs, as the renderer may have gone since it was recorded.
        if (renderer) Draw::renderer(*renderer, material, subMesh, pass);
    });
}

void CommandList::blit(std::string source, std::string destination, Shared<Material> material, int pass) {
    steps_.push_back([=](Targets& targets) {
        Draw::blit(namedTarget(targets, source), namedTarget(targets, destination), material, pass);
    });
}

void CommandList::setGlobal(std::string property, float value) { setGlobal(property, Vec4(value, 0, 0, 0)); }

void CommandList::setGlobal(std::string property, Color value) { setGlobal(property, value.vector()); }

void CommandList::setGlobal(std::string property, Vec4 value) {
    steps_.push_back([=](Targets&) { Shader::setGlobal(property, value); });
}

void CommandList::setGlobal(std::string property, Shared<Texture> value) {
    steps_.push_back([=](Targets&) { Shader::setGlobal(property, value); });
}

void CommandList::setGlobalTarget(std::string property, std::string target) {
    steps_.push_back(
        [=](Targets& targets) { Shader::setGlobal(property, Shared<Texture>(namedTarget(targets, target))); });
}

// The steps stay, so the list can run again; a step that throws keeps those after it from running.
void CommandList::run(Targets& targets) const {
    for (const auto& step : steps_) step(targets);
}

}  // namespace vq
