#pragma once

#include <memory>

#include "engine/render/mesh_renderer.h"
#include "engine/render/model/model.h"

namespace vq {

/// Shows a model, with its clips and blend shapes: `Apple: {model: 🍎 사과}`. The model's mesh and materials become the
/// renderer's, so `color`, `material()` and `bounds()` work as on any mesh. It makes no child nodes.
/// A `size` scales it, in proportion, to fit that box.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    SkinnedMeshRenderer();
    ~SkinnedMeshRenderer() override;

    Shared<Model> model() const { return model_; }
    void setModel(Shared<Model> model);

    /// 0 to 100. A weight is kept and read back even if the model has no such shape.
    float blendShapeWeight(int index) const;
    void setBlendShapeWeight(int index, float weight);
    List<float> blendShapeWeights() const;
    void setBlendShapeWeights(List<float> weights);
    int blendShapeCount() const;
    /// -1 if there is none of that name.
    int blendShapeIndex(std::string_view name) const;

    /// The clips of the model's file. A stand-in has none.
    bool hasClip(std::string_view name) const;
    /// Seconds; 0 if there is no such clip.
    float clipLength(std::string_view name) const;
    /// Poses the model as the clip has it at that time; false if there is no such clip. Costs little until drawn.
    bool sampleClip(std::string_view name, float seconds);

    Bounds localBounds() override;
    void draw(DrawQueue& queue) override;

private:
    struct State;

    Shared<Mesh> posedMesh();
    float fitScale() const;
    void drawCaption(DrawQueue& queue, const Mat4& toWorld);

    Shared<Model> model_;
    std::unique_ptr<State> state_;

    VQ_EXPOSE(SkinnedMeshRenderer, model, setModel, blendShapeWeights, setBlendShapeWeights)
};

}  // namespace vq
