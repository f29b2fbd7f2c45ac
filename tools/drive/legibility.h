#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <concepts>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/display.h"
#include "engine/render/drawn_field.h"
#include "engine/render/drawn_record.h"
#include "engine/render/effects/text_3d.h"
#include "engine/render/stand_in/picture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "tools/drive/sight.h"

namespace vq {

/// The text's words as they stand on each line it is laid out in.
inline std::vector<String> shownLines(Text& text) {
    const String words = text.text();
    std::vector<String> lines;
    for (const auto& line : text.layout().lines())
        lines.push_back(words.substr(line.firstByte, line.endByte - line.firstByte));
    return lines;
}

/// Whether a line ends with `first` parted from `second`, which begins the next.
inline bool partsOnLines(Text& text, const String& first, const String& second) {
    const std::vector<String> lines = shownLines(text);
    for (std::size_t each = 1; each < lines.size(); ++each) {
        String end = lines[each - 1];
        while (!end.empty() && end.back() == ' ') end.pop_back();
        if (end.ends_with(first) && lines[each].starts_with(second)) return true;
    }
    return false;
}

/// Of a colour as it reaches the eye, 0 for black to 1 for white.
inline float relativeLuminance(Color color) {
    const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

/// How high a box of text stands on the screen across its line, as its letters look to the pupil: of its left and right
/// sides, as they lie on the screen (given bottom left, top left, top right and bottom right), the longer part that
/// runs across the line from the middle of one side to the other's. A text seen aslant has letters that short, however
/// far its box reaches up the screen; in a view turned on its side, as a device held on its edge turns it, the line
/// runs up the screen and its letters stand across it.
inline float heightAcrossTheLine(const std::array<Vec3, 4>& corners) {
    const auto flat = [](Vec3 point) { return Vec2(point.x, point.y); };
    const Vec2 line = (flat(corners[2]) + flat(corners[3]) - flat(corners[0]) - flat(corners[1])) / 2;
    const float length = line.length();
    const auto across = [&](Vec3 from, Vec3 to) {
        const Vec2 side = flat(to) - flat(from);
        // A line shorter than a pixel, as of a text squeezed to nothing across, has no direction but rounding's.
        return length >= 1 ? std::abs(line.x * side.y - line.y * side.x) / length : side.length();
    };
    return std::max(across(corners[0], corners[1]), across(corners[3], corners[2]));
}

/// The corners of the text's box on the screen, as its canvas's camera shows them, in the order of
/// `UiRect::worldCorners`; none where one lies behind the eye.
inline std::optional<std::array<Vec3, 4>> screenCorners(Text& text) {
    const Ref<Canvas> canvas = Canvas::of(text.node());
    const Ref<Camera> camera = canvas ? canvas->eventCamera() : Ref<Camera>();
    std::array<Vec3, 4> corners = text.uiRect().worldCorners();
    for (Vec3& corner : corners) {
        if (!camera) continue;
        corner = camera->worldToScreen(corner);
        if (corner.z <= 0) return std::nullopt;
    }
    return corners;
}

/// How many pixels of the camera's picture a thing one unit across stands, one unit before the eye at the middle of
/// the picture.
inline float focalPixels(const Camera& camera) {
    return camera.pixelRect().height / (2 * std::tan(toRadians(drawnFieldOfView(camera)) / 2));
}

/// The camera's turn once it has turned to face that point, as a head turns: by the least turn from where it looks.
inline Quat facingTurn(const Camera& camera, Vec3 point) {
    const Vec3 toward = point - camera.node().position();
    if (toward.length() <= 0) return camera.node().rotation();
    return Quat::fromTo(camera.node().forward(), toward.normalized()) * camera.node().rotation();
}

/// The corners of a box in the world as the camera would show them turned to face the box's middle, the pupil's head
/// turned to read it where it stood at the side of the view, in pixels about the middle of the picture; none where one
/// lies behind the eye then, or the camera is orthographic. A box at the side of a flat picture is drawn larger than
/// it looks faced, however slanted the pupil then sees it.
inline std::optional<std::array<Vec3, 4>> facedScreenCorners(const std::array<Vec3, 4>& world, const Camera& camera) {
    if (camera.orthographic) return std::nullopt;
    const Vec3 eye = camera.node().position();
    const Quat turned = facingTurn(camera, (world[0] + world[1] + world[2] + world[3]) / 4);
    const float focal = focalPixels(camera);
    std::array<Vec3, 4> corners;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec3 local = turned.inverse() * (world[i] - eye);
        if (local.z <= camera.nearClip) return std::nullopt;
        corners[i] = Vec3(local.x / local.z * focal, local.y / local.z * focal, local.z);
    }
    return corners;
}

/// How high the text's letters stand on the screen now, in pixels: its font size as its box stands across its line
/// there; 0 where it is not drawn, or reaches behind the eye.
inline float letterPixels(Text& text) {
    const float height = text.uiRect().rect().height;
    const std::optional<std::array<Vec3, 4>> corners = screenCorners(text);
    if (!Sight::screenArea(text.node()) || !corners || height <= 0) return 0;
    return text.layout().fontSize() * heightAcrossTheLine(*corners) / height;
}

/// The corners of a 3D text's plate (or of its words, without one) in the world as it is drawn for a camera turned
/// so, in the order of `UiRect::worldCorners`: a board turned to the camera faces it.
inline std::array<Vec3, 4> worldCorners(Text3D& text, Quat cameraTurn) {
    const Rect own = text.localArea();
    const Node& node = text.node();
    const Mat4 toWorld =
        text.billboard ? Mat4::compose(node.position(), cameraTurn, node.worldScale()) : node.worldMatrix();
    const Vec2 at[] = {{own.x, own.y},
                       {own.x, own.y + own.height},
                       {own.x + own.width, own.y + own.height},
                       {own.x + own.width, own.y}};
    std::array<Vec3, 4> corners;
    for (size_t i = 0; i < corners.size(); ++i) corners[i] = toWorld.transformPoint(Vec3(at[i].x, at[i].y, 0));
    return corners;
}

/// The corners of a 3D text's plate (or of its words, without one) on the picture of the camera, as it is drawn there,
/// a board turned to the camera facing it; none where one lies behind the eye.
inline std::optional<std::array<Vec3, 4>> screenCorners(Text3D& text, const Camera& camera) {
    std::array<Vec3, 4> corners = worldCorners(text, camera.node().rotation());
    for (Vec3& corner : corners) {
        corner = camera.worldToScreen(corner);
        if (corner.z <= 0) return std::nullopt;
    }
    return corners;
}

/// How high a 3D text's letters stand on the screen now, as that camera shows them, in pixels: its size as its plate
/// (or its words, without one) stands across its line there; 0 where part of it lies behind the eye.
inline float letterPixels(Text3D& text, const Camera& camera) {
    const Rect local = text.localArea();
    const std::optional<std::array<Vec3, 4>> corners = screenCorners(text, camera);
    return local.height > 0 && corners ? text.size * heightAcrossTheLine(*corners) / local.height : 0;
}

/// How far the text's letters stand out from the ground that most pixels of its rectangle show on the screen now, as
/// a contrast ratio from 1 to 21; 0 where it is not drawn. 4.5 reads clearly at the sizes of a lesson's hints.
/// Of a 3D text too, as the main camera shows it. `letters` is the colour of the words judged, where a tag colours
/// them, in place of the text's own.
template <typename Letters>
    requires std::same_as<Letters, Text> || std::same_as<Letters, Text3D>
inline float letterContrast(const Letters& text, std::optional<Color> letters = std::nullopt) {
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
    const float under = ground[ground.size() / 2], ink = relativeLuminance(letters.value_or(text.color));
    return (std::max(under, ink) + 0.05f) / (std::min(under, ink) + 0.05f);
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

/// Where a picture and the same picture without some of what it draws differ, in the picture's pixels from its bottom
/// left.
inline Rect inkBetween(const PictureStandIn& picture, const PictureStandIn& without) {
    const Bitmap with = picture.paint(), blank = without.paint();
    int left = with.width(), right = -1, bottom = with.height(), top = -1;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) == blank.pixel(x, y)) continue;
            left = std::min(left, x), right = std::max(right, x);
            bottom = std::min(bottom, y), top = std::max(top, y);
        }
    }
    return top < 0 ? Rect{} : Rect{float(left), float(bottom), float(right - left + 1), float(top - bottom + 1)};
}

/// How wide the ink is that a picture leaves over the same picture without some of what it draws, on the row `y`
/// of both, in pixels from their bottom: from its leftmost to its rightmost mark there.
inline float inkWidthOnRow(const Bitmap& with, const Bitmap& without, int y) {
    int left = -1, right = -1;
    for (int x = 0; x < with.width(); ++x) {
        if (with.pixel(x, y) == without.pixel(x, y)) continue;
        if (left < 0) left = x;
        right = x;
    }
    return left < 0 ? 0 : float(right - left + 1);
}

/// Where a picture's caption leaves its ink, in the picture's pixels from its bottom left: what painting it with a
/// blank caption changes.
inline Rect captionInk(const PictureStandIn& picture) {
    PictureStandIn blank = picture;
    blank.caption = " ";
    return inkBetween(picture, blank);
}

/// Where a picture's emoji, its drawing, leaves its ink, in the picture's pixels from its bottom left.
inline Rect drawingInk(const PictureStandIn& picture) {
    PictureStandIn blank = picture;
    blank.emoji = " ";
    return inkBetween(picture, blank);
}

/// How high a picture's caption leaves its ink, in the picture's pixels.
inline float captionInkHeight(const PictureStandIn& picture) { return captionInk(picture).height; }

/// How high the tallest line of a picture's caption leaves its ink, in the picture's pixels: the longest run of rows
/// on which painting it with a blank caption changes something. A caption of two lines is as tall as one of its lines,
/// where its whole ink stands twice as high.
inline float tallestCaptionLine(const PictureStandIn& picture) {
    PictureStandIn blank = picture;
    blank.caption = " ";
    const Bitmap with = picture.paint(), without = blank.paint();
    int run = 0, tallest = 0;
    for (int y = 0; y < with.height(); ++y) {
        bool inked = false;
        for (int x = 0; x < with.width() && !inked; ++x) inked = !(with.pixel(x, y) == without.pixel(x, y));
        run = inked ? run + 1 : 0;
        tallest = std::max(tallest, run);
    }
    return float(tallest);
}

}  // namespace vq
