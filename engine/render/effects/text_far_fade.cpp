#include "engine/render/effects/text_far_fade.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/drawn_field.h"
#include "engine/render/effects/text_3d.h"
#include "engine/scene/node.h"

namespace vq {

void TextFarFade::wake() {
    if (const Ref<Text3D> text = node().get<Text3D>()) {
        color_ = text->color.a;
        plate_ = text->plate.a;
        outline_ = text->outline.a;
    }
    apply();
}

float TextFarFade::strength() {
    const Ref<Text3D> text = node().get<Text3D>();
    const Ref<Camera> viewer = Camera::main();
    if (!text || !viewer) return 1;
    const Node& eye = viewer->node();
    const float distance = (node().position() - eye.position()).length();
    const float high = 2 * std::max(distance, viewer->nearClip) * std::tan(toRadians(drawnFieldOfView(*viewer)) / 2);
    const float tall = text->size * std::abs(node().worldScale().y);
    float pixels = tall / high * viewer->pixelRect().height;
    // A text that lies at a slant to the eye, as a scale's numbers on a board, stands only as high as its up edge is
    // drawn across its line: seen aslant, its line and its up edge lean together on the screen.
    const Vec3 up = text->billboard ? eye.up() : node().up();
    const Vec3 along = text->billboard ? eye.right() : node().right();
    const Vec3 foot = viewer->worldToScreen(node().position()),
               top = viewer->worldToScreen(node().position() + up * tall),
               side = viewer->worldToScreen(node().position() + along * tall);
    if (foot.z > 0 && top.z > 0) {
        const Vec2 rise(top.x - foot.x, top.y - foot.y), line(side.x - foot.x, side.y - foot.y);
        // A line drawn shorter than a pixel has no direction but rounding's.
        const float across = side.z > 0 && line.length() >= 1
                                 ? std::abs(line.x * rise.y - line.y * rise.x) / line.length()
                                 : rise.length();
        pixels = std::min(pixels, across);
    }
    if (pixels >= wholeAt) return 1;
    if (pixels <= letters || wholeAt <= letters) return 0;
    const float t = (pixels - letters) / (wholeAt - letters);
    return t * t * (3 - 2 * t);
}

void TextFarFade::apply() {
    const Ref<Text3D> text = node().get<Text3D>();
    if (!text) return;
    const float alpha = strength();
    text->color.a = color_ * alpha;
    text->plate.a = plate_ * alpha;
    text->outline.a = outline_ * alpha;
}

}  // namespace vq
