#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "tools/drive/sight.h"

namespace vq {

/// How much the screen changes round points of what the renderer spans, in its box's fractions across and up, when it
/// and the renderers `within` it are left out of the picture: near 0 where they draw nothing.
inline List<float> drawnAround(Renderer& renderer, std::initializer_list<Renderer*> within,
                               std::initializer_list<Vec2> points) {
    Sight::lookAgain();
    const Bitmap with = Display::screenshot();
    renderer.setEnabled(false);
    for (Renderer* inside : within) inside->setEnabled(false);
    Sight::lookAgain();
    const Bitmap without = Display::screenshot();
    renderer.setEnabled(true);
    for (Renderer* inside : within) inside->setEnabled(true);
    const Bounds box = renderer.bounds();
    List<float> changes;
    for (const Vec2 point : points) {
        const Vec3 seen = Camera::main()->worldToScreen(box.min() + box.size * Vec3(point.x, point.y, 0.5f));
        float sum = 0;
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                const Color a = with.pixel(int(seen.x) + dx, int(seen.y) + dy);
                const Color b = without.pixel(int(seen.x) + dx, int(seen.y) + dy);
                sum += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            }
        }
        changes.add(sum / 25);
    }
    return changes;
}

/// The stomach is the J-shaped bag seen from the front: its body hangs in the lower right of what it spans, and the
/// corner between the gullet above and its lower end swept out to the left is clear. `within`: its inside, drawn
/// through its wall.
inline void expectAJShapedBag(Renderer& stomach, std::initializer_list<Renderer*> within = {}) {
    const List<float> drawn = drawnAround(stomach, within, {{0.85f, 0.3f}, {0.2f, 0.8f}});
    EXPECT_GT(drawn[0], 0.08f) << "the stomach's body shows";
    EXPECT_LT(drawn[1], 0.03f) << "the corner of its J is clear";
}

}  // namespace vq
