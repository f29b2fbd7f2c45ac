#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/display.h"
#include "engine/scene/node.h"
#include "tools/drive/sight.h"

namespace vq {

/// How far the mark on a button stretches on the screen now, in pixels: the more of the rows and of the columns that
/// its text, sign or arrow takes within the button's face, whatever stands out from the face's colour. A minus is as
/// wide as a plus, though few rows high. 0 where the button is not drawn.
inline int markPixels(Node& button) {
    Sight::lookAgain();
    const std::optional<Rect> drawn = Sight::screenArea(button);
    if (!drawn) return 0;
    const Bitmap screen = Display::screenshot();
    // Clear of the rounded corners and of the edge's shading.
    const int inset = int(std::min(drawn->width, drawn->height) * 0.2f) + 2;
    const int left = int(drawn->x) + inset, right = int(drawn->max().x) - inset;
    const int top = int(drawn->y) + inset, bottom = int(drawn->max().y) - inset;
    if (right <= left || bottom <= top) return 0;
    const Color face = screen.pixel(left, top);
    std::vector<bool> rows(bottom - top, false), columns(right - left, false);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Color color = screen.pixel(x, y);
            if (std::abs(color.r - face.r) + std::abs(color.g - face.g) + std::abs(color.b - face.b) > 1.0f)
                rows[y - top] = columns[x - left] = true;
        }
    }
    return int(std::max(std::count(rows.begin(), rows.end(), true), std::count(columns.begin(), columns.end(), true)));
}

}  // namespace vq
