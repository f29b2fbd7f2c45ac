#pragma once

#include "engine/render/texture.h"

namespace vq {

/// A texture that cameras, image effects and `Draw` paint into. Reading its `pixels()` first runs the enabled cameras
/// that target it, so a test sees what a window would.
class RenderTexture : public Texture {
public:
    RenderTexture() : RenderTexture(512, 512) {}
    RenderTexture(int width, int height);

    /// A target from a pool, with any content. It returns there when the last handle to it goes.
    static Shared<RenderTexture> temporary(int width, int height);

    /// Where `Draw` paints and `Texture::readScreen` reads. Empty: the screen.
    static Shared<RenderTexture> active();
    static void setActive(Shared<RenderTexture> target);

    Vec2 resolution() const;
    /// Discards the content.
    void setResolution(Vec2 pixels);
    void clear(Color color = Color(0, 0, 0, 0));
    /// Frees the memory. The texture stays usable, and is clear when next used.
    void release();

    const char* acceptedExtensions() const override { return ""; }

private:
    Bitmap readBack() override;

    VQ_EXPOSE(RenderTexture, resolution, setResolution)
};

}  // namespace vq
