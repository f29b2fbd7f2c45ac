#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <atomic>
#include <span>
#include <vector>

#include "engine/render/draw_queue.h"
#include "engine/render/render_texture.h"

namespace vq::gl {

struct PixelArea {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Where drawing goes.
struct Target {
    Target() = default;
    explicit Target(Shared<RenderTexture> whole);

    Shared<RenderTexture> texture;
    PixelArea area;
    GLuint multisampled = 0;  ///< if set, this frame buffer stands in for the texture's
};

/// A camera's lights, as the shaders take them: colours are energies.
struct Lighting {
    Vec3 ambient = Vec3(1, 1, 1);
    Vec3 toSun = Vec3(0, 1, 0);
    Vec3 sunColor;
    std::vector<Vec4> lamps;  ///< three entries each

    float shadowStrength = 0;
    GLuint shadowMap = 0;
    Mat4 worldToShadow;
    Vec2 shadowTexel;  ///< its size in the map and in the world

    bool fogged = false;
    Vec3 fogColor;
    Vec3 fog;  ///< start, 1/length, density
};

struct View {
    Mat4 worldToClip;
    Vec3 position;
    Vec3 clip = Vec3(0, 1, 1);  ///< near, far, 1 if orthographic
    const Lighting* lighting = nullptr;

    /// One unit is a pixel of `area`.
    static View flat(PixelArea area);
};

/// What a screen capture hands to the driver, hashed: each call with its program, state, uniforms, geometry, and the
/// pictures it samples by their content's version, with the targets, viewports and clears. Two captures with equal
/// signatures put the same pixels on the screen.
struct Signature {
    uint64_t value = 0x9e3779b97f4a7c15;
    /// Whether the calls go to the driver too; a dry run only signs them, and leaves the painter as it found it.
    bool drawn = true;
    /// Cleared by what a signature cannot stand for: a picture that cameras draw into.
    bool holds = true;
    /// Of a dry run: whether the pictures that the calls sample are uploaded and given their mipmaps as each call is
    /// signed. The software driver draws mipmaps, and they are read back once it has drawn all that came before them:
    /// in the middle of a capture's drawing, that is the capture's pixels so far, some 15 to 55 ms a picture.
    bool readies = false;

    void add(const void* bytes, size_t size);
    template <class Plain>
    void add(const Plain& value) {
        add(&value, sizeof value);
    }
};

/// Issues the draw calls.
struct Painter {
    /// Draw calls issued since the program started, for tests and benchmarks.
    static inline std::atomic<uint64_t> drawCalls = 0;
    /// Clears of a target's area, likewise.
    static inline std::atomic<uint64_t> clears = 0;
    /// Whether any draw has tested or marked the stencil: until one has, every target's stencil holds its cleared
    /// value, whether cleared again or not.
    static inline bool stencilUsed = false;

    /// While set, every call adds itself to it; with a dry one, none reaches the driver.
    static inline Signature* signature = nullptr;
    /// Signs the calls made while it lives. A dry run's calls leave the painter's own record of what it drew as it was.
    class Signing {
    public:
        explicit Signing(Signature& signature);
        ~Signing();
        Signing(const Signing&) = delete;
        Signing& operator=(const Signing&) = delete;

    private:
        Signature* outer_;
        bool stencilUsed_;
        const RenderTexture* clearedDepthOf_;
        GLuint clearedDepthMultisampled_;
        uint64_t clearedDepthCalls_, calls_;
    };

    /// Surrounds all drawing. Starts OpenGL if need be, and puts the target and the view back when it ends.
    class Scope {
    public:
        Scope();
        ~Scope();

    private:
        Target target_;
        View view_;
    };

    static const Target& target();
    static void setTarget(Target target);
    static void setView(const View& view);
    /// The target's frame buffer.
    static GLuint bindTarget(bool withDepth);

    /// Lets the software driver start on the calls so far, which it draws while it is given the next ones. Other
    /// drivers are left to choose, as a tiled GPU would store and load its whole picture again.
    static void startWork();
    /// Lifts the write masks that the last draw call may have left.
    static void allowWriting();
    static void clear(const Color* color, bool depth);
    /// A `pass` of -1 means all.
    static void draw(const DrawItem& item, int pass = -1, GLenum mode = GL_TRIANGLES);
    /// Whether the two look alike but for their place and tint, so that one call can draw both.
    static bool drawsTogether(const DrawItem& a, const DrawItem& b);
    /// Draws items that each draw together with the first, in one call.
    static void drawAll(std::span<const DrawItem* const> items);
    /// Writes the item's depth alone, both sides.
    static void drawDepth(const DrawItem& item);
    /// Writes the depth alone of quads in the world, four corners each in order round it, a little farther than they
    /// lie: what is drawn after them in their plane passes, what lies behind them does not.
    static void drawHiding(std::span<const std::array<Vec3, 4>> quads);
    static void drawList(const DrawList& list, const Mat4& toWorld, Color tint, bool depthTested);
    /// Whether `drawList`, depth tested, paints every pixel of the view with one of the list's shapes, whatever the
    /// target held there, where nothing nearer than the far plane was drawn: a plain picture or colour, opaque
    /// throughout, that covers the whole view between the near and far planes.
    static bool hidesView(const DrawList& list, const Mat4& toClip, Color tint);
    /// Draws a flat list as `drawList` does without a depth test, to the same pixels, but with the target's depth
    /// buffer: the list's solid batches first, front to back, so that what they hide is never shaded. Lists drawn so,
    /// one over the other, share a depth buffer that `clear` emptied; `nearest`, 1 before the first, is the depth
    /// that the last one reached.
    static void drawLayered(const DrawList& list, const Mat4& toWorld, float& nearest);
    /// Covers the target's area with the `uv` part of `texture`, ignoring depth.
    static void fill(const Shared<Texture>& texture, const Shared<Material>& material = {}, int pass = -1,
                     Rect uv = Rect(0, 0, 1, 1));
    /// The area is in the target texture's pixels.
    static Bitmap read(PixelArea area);
};

}  // namespace vq::gl
