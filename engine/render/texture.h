#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/render/bitmap.h"
#include "engine/render/stand_in/picture.h"
#include "engine/scene/asset.h"

namespace vq {

class Texture;

namespace gl {
struct TextureObject;
}

/// One 8-bit YUV 4:2:0 frame as decoders give it, top row first. It is copied by the call that takes it, unless it
/// comes with a keeper.
struct YuvFrame {
    int width = 0;
    int height = 0;
    const uint8_t* planes[3] = {};
    int strides[3] = {};  ///< bytes from row to row
    bool fullRange = false;
    bool bt709 = false;  ///< otherwise BT.601
    /// Keeps the planes alive. With one, a texture holds on to them until its next frame and uploads them from where
    /// they lie, in place of a copy; they must not change meanwhile.
    std::shared_ptr<const void> keeper;

    /// Takes (y, u, v, 1), each 0..1 as stored, to (r, g, b, 1).
    static Mat4 toRgb(bool fullRange, bool bt709);
};

/// Feeds a moving picture (a video, the device's camera) only when somebody draws or reads it.
class TextureSource {
public:
    /// Calls `setFrame` or `setPixels` if the picture has changed. May be called several times a frame.
    virtual void refresh(Texture& texture) = 0;

protected:
    ~TextureSource() = default;
};

/// A picture, a sprite or a video's plane. Its pixels come from its file, else from its stand-in description, or from
/// code. They are made when first needed; those that can be made again are let go under `Texture::setBudget`.
class Texture : public Asset, public PictureStandIn {
public:
    Texture();
    /// A blank texture for code to fill.
    Texture(int width, int height, Color fill = Color(0, 0, 0, 0));
    explicit Texture(Bitmap pixels);
    ~Texture() override;

    static Shared<Texture> white();
    /// A sprite that shows `region` (pixels) of `atlas` and shares its memory.
    static Shared<Texture> sprite(Shared<Texture> atlas, Rect region, Vec2 pivot = Vec2(0.5f, 0.5f));

    // As a sprite.
    Vec4 border;                    ///< pixels that do not stretch when sliced: left, bottom, right, top
    Vec2 pivot = Vec2(0.5f, 0.5f);  ///< 0..1 within the region
    Rect region;                    ///< pixels, origin bottom left; empty: the whole picture
    float pixelsPerUnit = 100;
    Shared<Texture> atlas;  ///< if set, the picture is that texture's

    /// The pixels that a 2D batch's texture coordinates 0..1 span, where they are not the picture's own size: a page
    /// of glyphs that grows keeps the coordinates that it gave out. Zero: the picture's size.
    Vec2 coordinateSpan;
    bool repeat = true;  ///< tiles on meshes; the 2D batch repeats only where its coordinates leave 0..1
    bool smooth = true;  ///< false shows square pixels

    /// The whole picture's size in pixels. Decodes and paints nothing.
    int width() const;
    int height() const;
    /// The region, or the whole picture, in pixels.
    Rect rect() const;
    /// `rect()` in texture coordinates.
    Rect uvRect() const;

    /// Takes a PNG or JPEG file's bytes. If they are broken: logs one line, shows a chequered default, returns false.
    bool load(std::string_view bytes);
    bool load(const Bytes& bytes) { return load(Bitmap::view(bytes)); }
    void setPixels(Bitmap pixels);
    /// A blank picture, transparent black, of one channel or four, made only once it is uploaded or read: until then
    /// what is pasted into it waits, as on a page of glyphs that only the screen check lays out and no frame draws.
    void setBlank(int width, int height, int channels);
    void setFrame(const YuvFrame& frame);
    /// `source` must outlive its use: pass null before it goes. `width` and `height` hold until the first frame.
    void setSource(TextureSource* source, int width = 0, int height = 0);
    TextureSource* source() const;

    /// Whether every pixel of the picture as it was last sent to the GPU lets nothing through; false until it was
    /// sent, after a change, and for a sprite.
    bool isOpaque() const;

    /// A copy of the whole picture.
    Bitmap pixels();
    /// The pixels, for writing; call it again for every later change. From then on they stay in memory.
    Bitmap& edit();
    /// Copies `part` to (x, y), as `edit().paste` would, but keeps no copy of the whole picture in main memory: once
    /// it is on the GPU, only what was pasted since goes up. For pictures that grow a piece at a time, such as pages
    /// of glyphs. Reading its pixels then reads them back from the GPU.
    void paste(const Bitmap& part, int x, int y);
    /// The same, keeping `part` itself rather than a copy while it waits.
    void paste(Bitmap&& part, int x, int y);
    Color pixel(int x, int y);
    void setPixel(int x, int y, Color color) { edit().setPixel(x, y, color); }
    /// Copies `area` of the active render texture, else of the screen, to (x, y), without alpha.
    void readScreen(Rect area, int x = 0, int y = 0);
    /// Call after changing the stand-in description of a texture that may have been drawn.
    void repaint();

    /// Graphics memory for textures that can be made again; 112 MB at first.
    static void setBudget(size_t bytes);
    /// For a scene that is about to show many pictures smaller than their size, such as a grid of thumbnails: has the
    /// graphics driver make ready at the start of the next frame what it needs for that, which it would otherwise
    /// make in the middle of the frame that first shows them.
    static void prepareMipmaps();
    /// How much of it is in use.
    static size_t residentBytes();

    const char* acceptedExtensions() const override { return ".png .jpg .jpeg"; }

protected:
    /// For textures whose pixels live on the GPU alone.
    virtual Bitmap readBack();

    friend struct gl::TextureObject;
    std::unique_ptr<gl::TextureObject> object_;

private:
    VQ_EXPOSE(Texture, emoji, caption, color, size, draw, view, over, inset, cardMarks, captionWraps, horizon, sky,
              ground, landmarks, captionPitch, compass, rockyShore, border, pivot, region, pixelsPerUnit, atlas, repeat,
              smooth)
};

}  // namespace vq
