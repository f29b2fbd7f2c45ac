/*
 * Hands out textures to draw into, keeping one pool and one active target for the whole program. A
 * temporary target is lent by sharing the pool's handle, so its reference count alone shows when
 * it is free. Clearing and reading back aim the painter at the texture within a scope.
 */
#include "engine/render/render_texture.h"

#include <algorithm>

#include "engine/render/camera_pass.h"
#include "engine/render/gl/texture_object.h"

namespace vq {
namespace {

constexpr size_t spareTargets = 16;

Shared<RenderTexture> activeTarget;
std::vector<Shared<RenderTexture>> targetPool;

/// For drawing that ends before the caller's handle does.
gl::Target borrowedTarget(RenderTexture& texture) {
    // The empty deleter makes this handle non-owning, so dropping it never destroys the texture.
    return gl::Target(std::shared_ptr<RenderTexture>(&texture, [](RenderTexture*) {}));
}

}  // namespace

RenderTexture::RenderTexture(int width, int height) { setResolution(Vec2(float(width), float(height))); }

Shared<RenderTexture> RenderTexture::temporary(int width, int height) {
    // A count of 1 means just the pool's own handle remains.
    const auto isFree = [](const Shared<RenderTexture>& target) { return target.counted().use_count() == 1; };
    for (const Shared<RenderTexture>& target : targetPool) {
        if (isFree(target) && target->width() == width && target->height() == height) return target;
    }
    // Drops free targets of other sizes too; with all 16 lent out, the pool grows to 17.
    if (targetPool.size() >= spareTargets) std::erase_if(targetPool, isFree);
    const Shared<RenderTexture> target = make<RenderTexture>(width, height);
    target->repeat = false;
    return targetPool.emplace_back(target);
}

Shared<RenderTexture> RenderTexture::active() { return activeTarget; }
void RenderTexture::setActive(Shared<RenderTexture> target) { activeTarget = target; }

Vec2 RenderTexture::resolution() const { return Vec2(float(width()), float(height())); }

void RenderTexture::setResolution(Vec2 pixels) {
    // NaN fails the comparison and gives 1, as 0.5 does; 9000 gives 8192.
    const auto side = [](float length) { return length >= 1 ? int(std::min<float>(length, 8192)) : 1; };
    object_->reset(gl::TextureObject::Origin::Target, side(pixels.x), side(pixels.y));
}

void RenderTexture::clear(Color color) {
    const gl::Painter::Scope scope;
    gl::Painter::setTarget(borrowedTarget(*this));
    gl::Painter::clear(&color, object_->depthTexture() != 0);
}

void RenderTexture::release() { object_->evict(); }

Bitmap RenderTexture::readBack() {
    const gl::Painter::Scope scope;
    // Runs before the target is set, so cameras cannot redirect the read.
    CameraPass::runOffScreen(this);
    gl::Painter::setTarget(borrowedTarget(*this));
    return gl::Painter::read(gl::Painter::target().area);
}

}  // namespace vq
