#pragma once

#include <array>
#include <memory>
#include <optional>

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

    /// The joints that the model's skins bend it by, read-only. A stand-in has none; a bone is a place in this list.
    int boneCount() const;
    /// "" outside the list.
    String boneName(int bone) const;
    /// -1 at the top, or when the joint above is not a bone of the skin.
    int boneParent(int bone) const;
    /// The bones whose parent it is, in order.
    List<int> boneChildren(int bone) const;
    /// In the world, as posed now.
    Vec3 bonePosition(int bone);
    /// The top of the skeleton; -1 without bones.
    int rootBone() const;

    struct BoneWeight {
        int bone = -1;  ///< -1 for a vertex that follows the model, not a bone
        float weight = 0;
    };
    /// Per vertex of the mesh, the four bones it follows; the weights add up to 1.
    List<std::array<BoneWeight, 4>> boneWeights() const;

    /// Whether the model's caption shows on its tag above it; on by default. A close-up may want the model alone.
    bool captionShown() const { return captionShown_; }
    void setCaptionShown(bool shown) { captionShown_ = shown; }
    /// Moves the tag from above the model's top, in the node's own units: beside a part that something passes along,
    /// or clear of a neighbour's tag.
    Vec3 captionOffset;
    /// How large the tag stands beside the one that the model's size gives it: a small part's name, as a brain's inside
    /// a head, reads only on a tag larger than its part.
    float captionScale = 1;
    /// Shows the tag only while its letters stand 12 pixels high on the picture of the camera that draws it, whole
    /// from 13: the tags of a crowd across the ground go rather than show as specks, and come as the pupil nears.
    bool captionFarFade = false;
    /// Grows the tag where its letters would stand less than 13 pixels high on the picture of the camera that draws it:
    /// the names of a few small models that the pupil sees from afar, all on the desk at once, still read.
    bool captionKeepsReadable = false;
    /// Shows the tag only while it lies whole within the picture of the camera that draws it, in the viewer within each
    /// eye's: a name that would stand cut at the edge of a fixed view, its model half out of sight, goes until the
    /// pupil turns to it.
    bool captionWholeInView = false;

    /// Where the tag stands as `camera` shows it: the middle of its foot, and how high its letters are, in the world.
    struct CaptionPlace {
        Vec3 foot;
        float letters = 0;
        float alpha = 1;  ///< as it is drawn: the model's own, and the far fade's
    };
    /// None without a caption, or while it is not shown.
    std::optional<CaptionPlace> captionPlace(const Camera& camera);

    Bounds localBounds() override;
    void draw(DrawQueue& queue) override;

private:
    struct State;

    Shared<Mesh> posedMesh();
    float fitScale() const;
    /// Its node's, turned to face the camera where the model does.
    Mat4 drawnMatrix(const Camera& camera) const;
    CaptionPlace placeCaption(const Mat4& toWorld, const Camera& camera);
    void drawCaption(DrawQueue& queue, const Mat4& toWorld);
    /// The tag's plate and words, made once, at `captionLetters` high letters about the middle of its foot.
    DrawList& captionList();
    bool captionWhollySeen(const CaptionPlace& place, const Camera& camera);

    Shared<Model> model_;
    std::unique_ptr<State> state_;
    bool captionShown_ = true;

    VQ_EXPOSE(SkinnedMeshRenderer, model, setModel, blendShapeWeights, setBlendShapeWeights, captionOffset,
              captionScale, captionFarFade, captionKeepsReadable, captionWholeInView)
};

}  // namespace vq
