/*
 * Plays clips and bends a model's vertices on the CPU. A pose starts as a copy from restPose(),
 * sample() overwrites the parts of it that a clip animates, and deform() adds the blend shapes,
 * then moves the vertices by their bones through boneMatrices(). These methods leave the bones and
 * vertices of ModelData at rest, so several users can each pose the same data, and every deform()
 * starts afresh.
 */
#include "engine/render/model/model_data.h"

#include <algorithm>

namespace vq {
namespace {

using Track = ModelData::Track;

void sampleTrack(const Track& track, float seconds, std::vector<float>& result) {
    // With keys at 0 and 1, second 0.25 gives from 0, to 1 and t 0.25. Before the first key, and
    // from the last one on, both indices meet on one key, so span is 0 and t stays 0. The track
    // must have at least one key.
    const size_t after = std::ranges::upper_bound(track.times, seconds) - track.times.begin();
    const size_t from = after > 0 ? after - 1 : 0, to = std::min(after, track.times.size() - 1);
    const float span = track.times[to] - track.times[from];
    const float t = span > 0 && track.blend != Track::Blend::Step ? (seconds - track.times[from]) / span : 0;
    const bool cubic = track.blend == Track::Blend::Cubic;
    const int width = track.width;
    const float* a = &track.values[(cubic ? from * 3 + 1 : from) * width];
    const float* b = &track.values[(cubic ? to * 3 + 1 : to) * width];

    if (track.target == Track::Target::Rotation && !cubic) {
        const Quat turn = slerp(Quat(a[0], a[1], a[2], a[3]), Quat(b[0], b[1], b[2], b[3]), t);
        result = {turn.x, turn.y, turn.z, turn.w};
        return;
    }
    result.resize(width);
    for (int i = 0; i < width; ++i) {
        result[i] = a[i] + (b[i] - a[i]) * (cubic ? t * t * (3 - 2 * t) : t);
        // The Hermite slopes are per second, so span scales them. The outgoing slope of a lies one
        // width after its value, the incoming slope of b one width before.
        if (cubic) result[i] += span * t * (1 - t) * (a[i + width] * (1 - t) - b[i - width] * t);
    }
}

}  // namespace

ModelData::Pose ModelData::restPose() const {
    Pose pose{bones, {}};
    for (const BlendShape& shape : blendShapes) pose.weights.push_back(shape.restWeight);
    return pose;
}

void ModelData::sample(const Clip& clip, float seconds, Pose& pose) {
    std::vector<float> v;
    for (const Track& track : clip.tracks) {
        sampleTrack(track, seconds, v);
        switch (track.target) {
            case Track::Target::Position: pose.bones[track.index].position = {v[0], v[1], v[2]}; break;
            case Track::Target::Scale: pose.bones[track.index].scale = {v[0], v[1], v[2]}; break;
            case Track::Target::Rotation:
                // Cubic keys are blended number by number, which leaves a quaternion off unit
                // length.
                pose.bones[track.index].rotation = Quat(v[0], v[1], v[2], v[3]).normalized();
                break;
            case Track::Target::Weights:
                for (int i = 0; i < track.width; ++i) pose.weights[track.index + i] = v[i] * 100;
                break;
        }
    }
}

std::vector<Mat4> ModelData::boneMatrices(const Pose& pose) const {
    std::vector<Mat4> matrices;
    matrices.reserve(pose.bones.size());
    for (const Bone& bone : pose.bones) {
        // Reads an entry pushed earlier in this loop, hence parents must come before their
        // children.
        const Mat4& parent = bone.parent < 0 ? root : matrices[bone.parent];
        matrices.push_back(parent * Mat4::compose(bone.position, bone.rotation, bone.scale) * bone.fixed);
    }
    return matrices;
}

void ModelData::deform(const Pose& pose, Mesh& target) const {
    std::vector<Vertex> shaped = vertices;
    for (size_t i = 0; i < blendShapes.size(); ++i) {
        const float weight = pose.weights[i] / 100;
        if (weight == 0) continue;
        for (const BlendShape::Move& move : blendShapes[i].moves) {
            shaped[move.vertex].position += move.position * weight;
            shaped[move.vertex].normal += move.normal * weight;
        }
    }

    const std::vector<Mat4> places = boneMatrices(pose);
    std::vector<Mat4> forPoints, forNormals;
    for (const Binding& binding : bindings) {
        forPoints.push_back(places[binding.bone] * binding.toBone);
        // The inverse transpose keeps normals perpendicular to a surface that a bone scales
        // unevenly.
        forNormals.push_back(forPoints.back().inverse().transposed());
    }

    target.vertices.clear();
    target.normals.clear();
    for (const Vertex& vertex : shaped) {
        Vec3 position = bindings.empty() ? vertex.position : Vec3();
        Vec3 normal = bindings.empty() ? vertex.normal : Vec3();
        for (size_t i = 0; i < vertex.weights.size() && !bindings.empty(); ++i) {
            // Unused slots have weight 0.
            if (vertex.weights[i] == 0) continue;
            position += forPoints[vertex.bindings[i]].transformPoint(vertex.position) * vertex.weights[i];
            normal += forNormals[vertex.bindings[i]].transformVector(vertex.normal) * vertex.weights[i];
        }
        target.vertices.add(position);
        // A normal that sums to zero stays zero instead of being divided by zero.
        target.normals.add(normal / std::max(normal.length(), 1e-20f));
    }
    target.changed();
}

}  // namespace vq
