#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace vq {

/// A model ready to be shown: one mesh with a sub-mesh for each material, and what deforms it. All indices are valid.
struct ModelData {
    struct Bone {
        int parent = -1;  ///< Comes before its children.
        std::string name;
        Vec3 position;
        Quat rotation;
        Vec3 scale{1, 1, 1};
        Mat4 fixed;  ///< Applied before the three above; for a bone that its file places by a matrix.
    };

    /// Takes a vertex into a bone's space.
    struct Binding {
        int bone = 0;
        Mat4 toBone;
        int joint = -1;  ///< Its place in `joints`; -1 when a mesh follows its own node.
    };

    struct Vertex {
        Vec3 position, normal;
        std::array<int, 4> bindings{};  ///< Unused in a model without bones.
        std::array<float, 4> weights{1, 0, 0, 0};
    };

    struct BlendShape {
        struct Move {
            int vertex;
            Vec3 position, normal;
        };
        std::string name;
        std::vector<Move> moves;
        float restWeight = 0;  ///< 0 to 100
    };

    struct Track {
        enum class Target { Position, Rotation, Scale, Weights };
        enum class Blend { Step, Linear, Cubic };

        Target target = Target::Position;
        Blend blend = Blend::Linear;
        int index = 0;  ///< The bone, or the first blend shape.
        int width = 3;  ///< Numbers in a value.
        std::vector<float> times;
        std::vector<float> values;  ///< A cubic key holds its incoming slope, its value and its outgoing slope.
    };

    struct Clip {
        std::string name;
        float length = 0;
        std::vector<Track> tracks;
    };

    struct Pose {
        std::vector<Bone> bones;
        std::vector<float> weights;  ///< Of the blend shapes, 0 to 100.
    };

    Pose restPose() const;
    /// Writes what the clip animates into the pose. Before its first key and after its last a track holds still.
    static void sample(const Clip& clip, float seconds, Pose& pose);
    /// Each bone's place in the model.
    std::vector<Mat4> boneMatrices(const Pose& pose) const;
    /// Writes the posed vertices and normals into `mesh` or a copy of it.
    void deform(const Pose& pose, Mesh& target) const;

    Shared<Mesh> mesh;  ///< At rest.
    List<Shared<Material>> materials;
    std::vector<Vertex> vertices;
    Mat4 root;  ///< The parent of the topmost bones.
    std::vector<Bone> bones;
    std::vector<Binding> bindings;
    std::vector<int> joints;  ///< The bones that skins bend by, each once, in the order the files list them.
    int rootJoint = -1;       ///< The top of the first skin's skeleton, as a place in `joints`.
    std::vector<BlendShape> blendShapes;
    std::vector<Clip> clips;

    std::string caption;
    bool facesViewer = false;
};

}  // namespace vq
