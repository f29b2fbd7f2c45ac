/*
 * Builds the matrix that maps world points to a projector's clip space, and draws the meshes
 * within its reach once more with the projector's material. `collect` stores the matrix in the
 * material, gathers what the mesh renderers would draw and queues that geometry again, and the
 * shader turns each world point into a place on the picture.
 */
#include "engine/render/effects/projector.h"

#include "engine/render/frustum.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/search.h"

namespace vq {
namespace {

// Clip -1 to 1 spans the picture, so a point on the axis, (0, 0), reads its middle, (0.5, 0.5). In
// perspective, w at or below 0 is not in front of the projector, where the division could still
// land inside the range.
[[maybe_unused]] const bool projectorShader = Shader::define("Projector", R"glsl(
    #pragma unlit fog=off blend=alpha zwrite=off queue=2500
    uniform mat4 _Projector;
    void surface(inout Surface s) {
        vec4 clip = _Projector * vec4(s.position, 1.0);
        vec3 place = clip.xyz / clip.w;
        if (clip.w <= 0.0 || any(greaterThan(abs(place), vec3(1.0)))) discard;
        s.color = s.tint * mainTexture(place.xy * 0.5 + 0.5);
    }
)glsl");

}  // namespace

Mat4 Projector::worldToClip() const {
    Mat4 projection;
    const float depth = farClipPlane - nearClipPlane;
    const float halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView * pi / 360);
    projection.at(1, 1) = 1 / halfHeight;
    projection.at(0, 0) = projection.at(1, 1) / aspectRatio;
    if (orthographic) {
        projection.at(2, 2) = 2 / depth;
        projection.at(2, 3) = -(farClipPlane + nearClipPlane) / depth;
    } else {
        // w becomes the distance ahead. At the near plane z is -near, which divided by w gives -1;
        // at the far plane it gives 1, the same range as the orthographic branch.
        projection.at(2, 2) = (farClipPlane + nearClipPlane) / depth;
        projection.at(3, 2) = 1;
        projection.at(2, 3) = -2 * farClipPlane * nearClipPlane / depth;
        projection.at(3, 3) = 0;
    }
    // The node's scale is left out, so only the fields set the reach.
    const Mat4 view = Mat4::compose({}, node().rotation().inverse()) * Mat4::compose(-node().position());
    return projection * view;
}

void Projector::collect(DrawQueue& queue) {
    if (!material) return;
    const Mat4 toClip = worldToClip();
    material->setMatrix("_Projector", toClip);
    const Frustum reach(toClip);
    // A separate queue catches the renderers' items, so that their meshes and matrices can be used
    // without their materials.
    DrawQueue shapes(queue.camera());
    for (const Ref<MeshRenderer>& renderer : findComponents<MeshRenderer>()) {
        const int layer = renderer->node().layer();
        if (!renderer->enabled() || ignoreLayers.contains(layer) || !queue.seesLayer(layer)) continue;
        if (reach.touches(renderer->bounds())) renderer->draw(shapes);
    }
    for (const DrawItem& shape : shapes.items()) {
        if (shape.mesh && !shape.isPanorama) queue.add(shape.mesh, material, shape.toWorld, shape.subMesh);
    }
}

}  // namespace vq
