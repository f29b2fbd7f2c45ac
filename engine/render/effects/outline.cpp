/*
 * Draws a line round the meshes and sprites below a node by drawing them again with materials of
 * its own. `collect` lets the renderers fill scratch queues, then adds their meshes to the real
 * queue several times over: to mark the stencil, to lay a wash over the object, and to draw the
 * line itself with `stencil=once`. Solid shapes are pushed out along smoothed normals kept in
 * `mesh.extra`, while pictures and ribbons are shifted sideways. `Highlight` changes nothing but
 * the opacity of the wash.
 */
#include "engine/render/effects/outline.h"

#include <array>
#include <cmath>
#include <map>

#include "engine/core/time.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/render/effects/sprite_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace vq {
namespace {

/// The silhouettes are marked and the lines drawn after the solids and before all that is blended, as a solid's
/// outer rim: a line leaves its depth, so that a canvas or anything see-through that stands before its object lies
/// over it, and one behind lies under it. The wash over a solid comes with the marks; over something see-through it
/// has to come after what is blended, which that object is drawn with.
constexpr int maskQueue = RenderQueue::transparent - 2;
constexpr int washOverBlendedQueue = RenderQueue::transparent + 100;

const std::string outlineUniforms = R"glsl(
    uniform vec4 _OutlineColor = vec4(1.0, 0.85, 0.1, 1.0);
    uniform float _OutlineWidth = 4.0;
)glsl";

/// Pushes the vertices outwards in the passes for which PUSHED holds.
const std::string hullVertex = R"glsl(
    #pragma vertex
    void vertex(inout Vertex v) {
    #ifdef RAISED  // a little towards the eye, so that the floor does not swallow the line along an object's foot
        if (vq_clip.z < 0.5) v.position = mix(v.position, (inverse(vq_toWorld) * vec4(vq_camera, 1.0)).xyz, 0.03);
    #endif
        vec3 outwards = dot(v.extra, v.extra) > 0.0 ? v.extra : v.normal;
        if (PUSHED) v.screenOffset = screenDirection(outwards) * _OutlineWidth * vq_viewport.w / 720.0;
    }
)glsl";

// `pushed` is pasted in as a shader condition: "true" pushes the vertices in all passes, while
// "PASS == 1" leaves the first pass at the object's real shape. `body` has to stand before
// `hullVertex`, since it may define RAISED, which the vertex code tests.
std::string hullShader(const char* pushed, const char* body) {
    return outlineUniforms + body + "#pragma vertex\n#define PUSHED (" + pushed + ")\n" + hullVertex;
}

/// A flat picture has no hull: its rim is the picture itself, shifted eight ways.
std::string rimShader() {
    std::string source = outlineUniforms + "#pragma unlit fog=off blend=alpha cull=off stencil=once\n";
    // Each pass runs the same code with another PASS, turned by 0.7854 radians or 45 degrees: pass
    // 0 shifts along x, pass 2 along y, pass 7 at 315 degrees.
    for (int pass = 0; pass < 8; ++pass) source += "#pragma pass\n";
    return source + R"glsl(
        void surface(inout Surface s) {
            if (s.color.a < 0.5) discard;
            s.color = _OutlineColor;
        }
        #pragma vertex
        void vertex(inout Vertex v) {
            float angle = float(PASS) * 0.7854;
            v.screenOffset = vec2(cos(angle), sin(angle)) * _OutlineWidth * vq_viewport.w / 720.0;
        })glsl";
}

// The array exists to run `Shader::define` while statics are set up. It has to stay below the
// strings it uses, because statics of one source file are initialised in the order they are
// written.
[[maybe_unused]] const bool outlineShaders[] = {
    Shader::define("Outline/Mask", outlineUniforms + R"glsl(
        #pragma unlit fog=off blend=alpha cull=off
        #pragma pass stencil=mark ztest=always colorwrite=off
        #pragma pass
        void surface(inout Surface s) {
            if (mainTexture(s.uv).a < 0.5) discard;
            s.color = _OutlineColor;
        })glsl"),
    Shader::define("Outline/Hull", hullShader("true", R"glsl(
        #pragma unlit fog=off blend=alpha cull=off stencil=once
        void surface(inout Surface s) { s.color = _OutlineColor; }
        #pragma vertex
        #define RAISED
        )glsl")),
    Shader::define("Outline/Rim", rimShader()),
    Shader::define("Outline", hullShader("PASS == 1", R"glsl(
        #pragma unlit fog=off blend=alpha cull=off queue=3100
        #pragma pass stencil=mark colorwrite=off ztest=_ZTestMask
        #pragma pass stencil=once ztest=_ZTestFill
        uniform float _ZTestMask = 8.0;
        uniform float _ZTestFill = 4.0;
        void surface(inout Surface s) { s.color = _OutlineColor; s.emission = vec3(0.0); }
        )glsl")),
    Shader::define("Outlined", hullShader("PASS == 1", R"glsl(
        #pragma pass
        #pragma pass cull=front
        uniform float _OutlineEnabled;
        void surface(inout Surface s) {
            if (PASS == 0) return;
            if (_OutlineEnabled < 0.5) discard;
            s.color = vec4(0.0, 0.0, 0.0, 1.0);
            s.smoothness = 0.0;
            s.emission = _OutlineColor.rgb;
        }
        )glsl")),
};

}  // namespace

// Vertices split at a hard edge share a place but not a normal, and pushing them apart would tear
// the hull. Their normals are first summed by place, then the finished sums are handed out. At a
// cube's corner (1,0,0), (0,1,0) and (0,0,1) give (1,1,1), or about 0.577 along each axis.
void smoothNormalsForOutline(Mesh& mesh) {
    if (mesh.normals.size() < mesh.vertices.size()) mesh.recalculateNormals();
    // Places are compared on a grid that follows the mesh's size: a diagonal of 2 gives cells of
    // 0.00002. The lower bound keeps a mesh of no size from dividing by zero.
    const float grain = std::max(mesh.bounds().size.length(), 1e-6f) * 1e-5f;
    const auto placeOf = [&](Vec3 point) {
        return std::array{std::lround(point.x / grain), std::lround(point.y / grain), std::lround(point.z / grain)};
    };
    std::map<std::array<long, 3>, Vec3> sums;
    for (int i = 0; i < mesh.vertices.size(); ++i) sums[placeOf(mesh.vertices[i])] += mesh.normals[i];
    mesh.extra.clear();
    for (const Vec3 vertex : mesh.vertices) mesh.extra.add(sums[placeOf(vertex)].normalized());
    mesh.changed();
}

void Outline::collect(DrawQueue& queue) {
    // An eraser still has to mark the stencil, so it goes on even with a fully transparent colour.
    if (color.a <= 0 && !erase) return;
    DrawQueue shapes(queue.camera()), flats(queue.camera());
    for (const Ref<Renderer>& renderer : node().getAllInChildren<Renderer>()) {
        if (!renderer->enabled() || !queue.seesLayer(renderer->node().layer())) continue;
        if (renderer.as<MeshRenderer>() || renderer.as<SpriteRenderer>()) renderer->draw(shapes);
        if (ribbons && renderer.as<RibbonRenderer>()) renderer->draw(flats);
    }

    if (!mask_) {
        mask_ = make<Material>("Outline/Mask");
        wash_ = make<Material>("Outline/Mask");
        washOverBlended_ = make<Material>("Outline/Mask");
        hull_ = make<Material>("Outline/Hull");
        rim_ = make<Material>("Outline/Rim");
    }
    mask_->setRenderQueue(maskQueue);
    wash_->setRenderQueue(maskQueue);
    washOverBlended_->setRenderQueue(washOverBlendedQueue);
    for (const Shared<Material>& over : {wash_, washOverBlended_})
        over->setColor("_OutlineColor", Color(color.r, color.g, color.b, erase ? 0 : color.a * wash()));
    for (const Shared<Material>& line : {hull_, rim_}) {
        line->setRenderQueue(maskQueue + 1);
        line->setColor("_OutlineColor", color);
        line->setFloat("_OutlineWidth", width);
        line->setFloat("_ZTest", throughWalls ? 8 : 4);
        line->setFloat("_ZWrite", 1);
    }

    for (const DrawItem& shape : shapes.items()) {
        if (!shape.mesh) continue;
        // A shape with a picture is ringed along the picture's opaque part and so gets the rim,
        // not the hull. If it brings no texture of its own, the Cutout test has already proved
        // that there is a material to ask for one.
        const bool isCutOut = shape.texture || (shape.material && shape.material->shader() == "Cutout");
        const auto add = [&](const Shared<Material>& material, int pass = -1) {
            DrawItem& item = queue.add(shape.mesh, material, shape.toWorld, shape.subMesh);
            if (isCutOut) item.texture = shape.texture ? shape.texture : shape.material->texture();
            item.sortingOrder = shape.sortingOrder;
            item.pass = pass;
        };
        add(mask_, 0);
        const bool isSolid = shape.material && shape.material->renderQueue() <= RenderQueue::lastOpaque;
        add(isSolid ? wash_ : washOverBlended_, 1);
        if (erase) continue;
        // This writes into the mesh itself, which other renderers may share. Afterwards the two
        // sizes agree, so later draws skip the work until the number of vertices changes.
        if (!isCutOut && shape.mesh->extra.size() != shape.mesh->vertices.size()) smoothNormalsForOutline(*shape.mesh);
        add(isCutOut ? rim_ : hull_);
    }
    // A ribbon faces the camera and has no hull to push out: its rim is the strip itself, shifted as a picture's.
    for (const DrawItem& strip : flats.items()) {
        if (!strip.mesh) continue;
        for (const auto& [material, pass] :
             {std::pair(mask_, 0), std::pair(washOverBlended_, 1), std::pair(rim_, -1)}) {
            if (erase && material == rim_) continue;
            DrawItem& item = queue.add(strip.mesh, material, strip.toWorld, strip.subMesh);
            item.sortingOrder = strip.sortingOrder;
            item.pass = pass;
        }
    }
}

float Highlight::wash() const {
    // The cosine swings the factor between 0.2 and 1: a glow of 0.35 with a period of 1.2 seconds
    // is 0.07 at time 0 and 0.35 at 0.6. A period of 0 returns here, before it would divide.
    if (period <= 0) return glow;
    return glow * (0.6f - 0.4f * std::cos(Time::now() / period * 2 * pi));
}

}  // namespace vq
