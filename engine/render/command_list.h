#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"

namespace vq {

/// Drawing steps, recorded once and run by a camera in each of its frames (`Camera::addCommands`).
/// Targets go by name: a temporary one, which shaders also see as the global texture of that name, or `camera`.
class CommandList {
public:
    /// The camera's own picture.
    static constexpr const char* camera = "";

    std::string name;

    void clear() { steps_.clear(); }
    bool empty() const { return steps_.empty(); }

    /// The target lasts until it is released or the camera has drawn, so a later list may use it.
    /// A side of -1 is the camera's own, -2 half of that, and so on.
    void getTemporary(std::string target, int width = -1, int height = -1);
    void releaseTemporary(std::string target);
    void setTarget(std::string target);
    void clearTarget(Color color, bool depth = true);
    void drawRenderer(Ref<Renderer> renderer, Shared<Material> material, int subMesh = -1, int pass = -1);
    void blit(std::string source, std::string destination, Shared<Material> material = {}, int pass = -1);
    void setGlobal(std::string property, float value);
    void setGlobal(std::string property, Vec4 value);
    void setGlobal(std::string property, Color value);
    void setGlobal(std::string property, Shared<Texture> value);
    void setGlobalTarget(std::string property, std::string target);

    /// The targets by name while a camera draws.
    using Targets = std::map<std::string, Shared<RenderTexture>>;
    void run(Targets& targets) const;

private:
    std::vector<std::function<void(Targets&)>> steps_;
};

}  // namespace vq
