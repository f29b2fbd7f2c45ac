#pragma once

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/render/display.h"
#include "engine/render/drawn_record.h"
#include "engine/render/effects/text_3d.h"
#include "engine/render/stand_in/picture.h"
#include "engine/ui/text.h"
#include "tools/drive/sight.h"

namespace vq {

/// Of a colour as it reaches the eye, 0 for black to 1 for white.
inline float relativeLuminance(Color color) {
    const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

/// How high the text's letters stand on the screen now, in pixels: its font size as its box is drawn there.
inline float letterPixels(Text& text) {
    const std::optional<Rect> drawn = Sight::screenArea(text.node());
    return drawn ? text.layout().fontSize() * drawn->height / text.uiRect().rect().height : 0;
}

/// How high a 3D text's letters stand on the screen now, as that camera shows them, in pixels: its size as its plate
/// (or its words, without one) is drawn there.
inline float letterPixels(Text3D& text, const Camera& camera) {
    const Rect local = text.localArea();
    return local.height > 0 ? text.size * text.screenArea(camera).height / local.height : 0;
}

/// How far the text's letters stand out from the ground that most pixels of its rectangle show on the screen now, as
/// a contrast ratio from 1 to 21; 0 where it is not drawn. 4.5 reads clearly at the sizes of a lesson's hints.
inline float letterContrast(const Text& text) {
    Sight::lookAgain();
    const Bitmap shot = Display::screenshot();
    std::vector<float> ground;
    for (const DrawnShape& shape : DrawnRecord::of(text)) {
        for (int y = int(shape.area.y); y < int(shape.area.max().y); ++y) {
            for (int x = int(shape.area.x); x < int(shape.area.max().x); ++x)
                ground.push_back(relativeLuminance(shot.pixel(x, y)));
        }
    }
    if (ground.empty()) return 0;
    std::nth_element(ground.begin(), ground.begin() + ground.size() / 2, ground.end());
    const float under = ground[ground.size() / 2], letters = relativeLuminance(text.color);
    return (std::max(under, letters) + 0.05f) / (std::min(under, letters) + 0.05f);
}

/// The rows of the screen's pixels in which no column from `left` to `right` shows a pixel close to black: where a
/// dark line drawn down those columns does not show.
inline int rowsWithoutADarkPixel(int left, int right) {
    const Bitmap shot = Display::screenshot();
    int rows = 0;
    for (int y = 0; y < shot.height(); ++y) {
        bool dark = false;
        for (int x = left; x <= right && !dark; ++x) {
            const Color pixel = shot.pixel(x, y);
            dark = std::max({pixel.r, pixel.g, pixel.b}) < 0.05f;
        }
        rows += !dark;
    }
    return rows;
}

/// Where each text of a drawing leaves its ink, in the drawing's pixels from its bottom left: each is painted alone on
/// a clear picture of the drawing's size. A text that leaves none is left out.
inline List<std::pair<String, Rect>> paintedTexts(const PictureStandIn& drawing) {
    List<std::pair<String, Rect>> inks;
    for (const Figure& figure : drawing.draw) {
        if (figure.text.empty()) continue;
        PictureStandIn alone;
        alone.size = drawing.paintedSize();
        alone.draw = {figure};
        const Bitmap painted = alone.paint();
        int left = painted.width(), right = -1, bottom = painted.height(), top = -1;
        for (int y = 0; y < painted.height(); ++y) {
            for (int x = 0; x < painted.width(); ++x) {
                if (painted.pixel(x, y).a <= 0.1f) continue;
                left = std::min(left, x), right = std::max(right, x);
                bottom = std::min(bottom, y), top = std::max(top, y);
            }
        }
        if (right >= 0)
            inks.add({figure.text, Rect{float(left), float(bottom), float(right - left + 1), float(top - bottom + 1)}});
    }
    return inks;
}

}  // namespace vq
