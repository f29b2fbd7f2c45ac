#pragma once

#include <memory>
#include <optional>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace vq {

struct ModelData;
class Model;

/// A coloured primitive of a stand-in model: `[sphere, 0.5, [0, 1, 0], red]`.
struct ModelPart {
    Shape shape = Shape::Cube;
    Vec3 size{1, 1, 1};  ///< Full extents.
    Vec3 at;             ///< Its middle.
    Color color{1, 1, 1, 1};
    Vec3 rotation;           ///< Degrees.
    std::optional<Vec3> to;  ///< Makes it a rod from `at` to here, `size.x` thick.
    bool mirror = false;     ///< Adds its mirror image on the other side of x = 0.
    bool glow = false;       ///< Not shaded: a flame, a lamp, a star.
    float top = 0;           ///< Cuts a cone flat where it is this share of its foot's width: a flask's shoulders.
    bool open = false;       ///< Leaves a cylinder or a cut cone without its top, as a cup whose contents show,
                             ///< and a cone without its foot, as a funnel.
    Shared<Texture> texture;
    String emoji;  ///< Makes it a flat cut-out that faces -z.
    String name;   ///< For blend shapes.
    /// Makes it another stand-in's parts, scaled by `size`, turned by `rotation`, that stand-in's origin at `at`: a
    /// part that several models share, as a roof on the walls of each.
    Shared<Model> model;

    VQ_EXPOSE(ModelPart, shape, size, at, color, rotation, to, mirror, glow, top, open, texture, emoji, name, model)
};

/// What a stand-in's blend shape does at weight 100.
struct ModelBlendShape {
    String name;
    String part;  ///< The parts of this name; empty: all.
    Vec3 scale{1, 1, 1};
    Vec3 move;
    std::optional<Vec3> pivot;  ///< Of the scaling; each part's middle if not given.

    VQ_EXPOSE(ModelBlendShape, name, part, scale, move, pivot)
};

/// A 3D model: a glTF 2 file (`.glb`, or `.gltf` with embedded data), else the stand-in that the fields describe.
/// A file is scaled to its stand-in's size and set on its base, so that scenes need no change.
class Model : public Asset {
public:
    List<ModelPart> parts;
    String emoji;      ///< A cut-out that stands on the origin. Without parts it turns to face the viewer.
    String caption;    ///< Shown on a tag above the stand-in.
    float height = 1;  ///< Of the cut-out.
    List<ModelBlendShape> blendShapes;

    /// Takes a glTF file's bytes. If they are broken: logs one line, keeps the stand-in and returns false.
    bool load(std::string_view bytes);

    const char* acceptedExtensions() const override { return ".glb .gltf"; }

    /// Built at first use, and shared by all who show the model.
    const std::shared_ptr<const ModelData>& data();

private:
    std::shared_ptr<const ModelData> data_;

    VQ_EXPOSE(Model, parts, emoji, caption, height, blendShapes)
};

}  // namespace vq
