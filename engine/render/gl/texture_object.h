#pragma once

#include <GLES3/gl3.h>

#include <atomic>
#include <span>
#include <string>
#include <vector>

#include "engine/render/gl/context.h"
#include "engine/render/texture.h"

namespace vq::gl {

/// A texture's pixels, wherever they are at the moment.
struct TextureObject {
    enum class Origin {
        Described,  ///< by the asset's file or stand-in
        Encoded,    ///< by a file that code handed over
        Pixels,
        Video,
        Target,
    };
    struct Sampling {
        bool repeat = false;
        bool mipmaps = true;
        bool takesYuv = false;  ///< whether the shader converts video planes itself
        /// How the picture's coordinates change from one pixel to the next in each triangle of a draw, across (x, y)
        /// and up (z, w), where every triangle is drawn flat on the screen; null where that is not known.
        const std::vector<Vec4>* slopes = nullptr;
    };

    explicit TextureObject(Texture& texture) : owner(texture) { touch(); }
    ~TextureObject();

    /// For a sprite, its atlas's.
    static TextureObject& of(Texture& texture);
    /// Textures that the running frame has not used are the first to be let go.
    static void beginFrame();
    /// Has the driver make what it needs to build mipmaps, which it would otherwise make in the middle of the first
    /// frame that shows a picture smaller than its size. Made at the start of a live frame while `mipmapsAhead` is
    /// set.
    static void readyMipmaps();
    /// The next mipmap level of a picture in colour whose sides are powers of two, as the software driver makes it:
    /// each pixel the rounded mean of the rounded means of two pairs side by side.
    static Bitmap halved(const Bitmap& level);
    /// Paints at once, on several threads, the stand-ins among `objects` that are about to be shown for the first
    /// time or again, as far as a part of the budget holds them. Each then uploads as if painted when bound.
    static void paintAhead(std::span<TextureObject* const> objects);

    /// Lets a moving picture catch up. Call it before asking what the texture holds.
    void refresh();
    /// Binds a video's grey plane to `unit` and its colour planes, as pairs, to the one after it.
    void bind(int unit, Sampling sampling);
    /// Uploads the picture if it changed, and has the driver make its mipmaps if the sampling asks for them, as
    /// binding it does, on the texture unit that is active; `beforeDrawing` where nothing of a frame is queued yet.
    /// Returns whether the sampling takes mipmaps.
    bool ready(Sampling sampling, bool beforeDrawing);
    /// Of a target. Its depth and stencil buffer is made when first asked for.
    GLuint framebuffer(bool withDepth);
    GLuint depthTexture() const { return depth_; }
    bool isBroken() const { return reportedBroken_; }

    /// Forgets all content and starts anew.
    void reset(Origin newOrigin, int newWidth, int newHeight);
    void measure();
    /// The pixels in main memory, made if need be. Not for targets.
    const Bitmap& load();
    /// Drops what can be made again.
    void evict();

    static inline size_t budget = size_t(112) << 20;
    static inline size_t resident = 0;
    static inline bool isDrawing = false;
    static inline std::atomic<uint64_t> versions = 0;
    static inline bool mipmapsAhead = false;
    /// Set with `mipmapsAhead`: the next live frame's overlays first draw where no pixel shows the shapes of a grid of
    /// pictured cards, so that the driver makes its code for their programs then.
    static inline bool cardsAhead = false;

    Texture& owner;
    Origin origin = Origin::Described;
    int width = 0;  ///< 0 until measured
    int height = 0;
    Bitmap pixels;
    std::string encoded;
    YuvFrame frame;  ///< Y, U and V, top row first: in `copiedPlanes`, or held by its keeper
    Bitmap copiedPlanes[3];
    Mat4 yuvToRgb;
    TextureSource* source = nullptr;
    bool changed = true;  ///< since the last upload
    /// Changes with the pixels, and differs from that of any picture before: a signature of the screen takes it for
    /// them.
    uint64_t version = 0;
    void touch() { version = ++versions; }
    bool opaque = false;  ///< every pixel of the last upload is; it says nothing while `changed`
    /// What the file's header or the stand-in's description told of `opaque` for the version `judgedVersion`, before
    /// any upload: `isKnownOpaque`.
    uint64_t judgedVersion = 0;
    bool judgedOpaque = false;
    bool planesChanged = true;
    /// Whether a picture made from pixels keeps them in main memory once uploaded. If not, what is pasted into it
    /// waits in `patches` for the next upload.
    bool keepsPixels = true;
    struct Patch {
        Bitmap part;
        int x = 0, y = 0;
    };
    std::vector<Patch> patches;
    /// Of a blank picture that is not made yet: 1 or 4. It is made, with `patches` pasted in, when first loaded.
    int blankChannels = 0;

    /// Its pixels were let go once uploaded.
    bool isOnGpuAlone() const { return origin == Origin::Pixels && pixels.empty() && color_ != 0; }

private:
    bool canRemake() const { return origin == Origin::Described || origin == Origin::Encoded; }
    std::string fileContent() const;
    Bitmap remake();
    Bitmap convertPlanes() const;
    void upload();
    /// Sends what was pasted since the last upload.
    void uploadPatches();
    Bitmap readUploaded();
    void bindPlanes(int unit, GLuint sampler);
    /// The one mipmap level that the software driver samples at every pixel of triangles with these slopes, or -1.
    int onlyLevel(const std::vector<Vec4>& slopes) const;
    /// Of the software driver: gives the texture bound, whose mipmaps were just made, a fresh one with the same levels
    /// from `keptFrom` on, read back once the driver has written them if it `waits`. Levels up to `halvedTo` that were
    /// not made are made here from the last one, by `halved`, for sides that are powers of two: the driver draws each
    /// level after the one before, each a pass of all its threads after everything queued before it (a picture of text
    /// 4-24 ms of a capture).
    void settleMipmaps(bool waits, int keptFrom, int halvedTo = 0);
    /// Lets the colour texture go, with the frame buffers that draw into it, for one made anew.
    void dropColor();
    /// Sets the first level that is sampled, of the texture bound.
    void startAt(int level);
    void account();
    static bool makeRoom(size_t bytes, uint64_t usedBefore);

    GLuint color_ = 0;
    GLuint planeIds_[2] = {};  ///< the grey plane, and the colour planes in pairs
    GLuint depth_ = 0;
    /// Each context's frame buffer, and whether the depth is attached to it.
    struct Framebuffer {
        GLuint name = 0;
        bool withDepth = false;
    };
    Framebuffer framebuffers_[Context::slots];
    size_t uploadedBytes_ = 0;
    size_t accountedBytes_ = 0;
    uint64_t lastUse_ = 0;
    bool hasMipmaps_ = false;  ///< levels past the first were made, if not all of them
    int madeLevel_ = 0;        ///< the last level made
    /// The level that the texture's first one holds: a picture that can be made again and is seen smaller keeps only
    /// the levels that it is seen at and beyond. It is counted against the budget as if whole.
    int firstKept_ = 0;
    bool keepsAllLevels_ = false;  ///< since a draw needed a level that it had let go
    uint64_t remadeInFrame_ = 0;   ///< the frame in which it was last made whole again
    int uploadedWidth_ = 0, uploadedHeight_ = 0;
    int baseLevel_ = 0;
    bool settled_ = false;  ///< its levels were given storage of a fixed size by `settleMipmaps`
    bool uploadedGray_ = false;
    bool squeezed_ = false;  // uploaded small for want of room
    bool reportedBroken_ = false;
};

}  // namespace vq::gl
