/*
 * Turns the settings of an image into quads or rounded rectangles. One function works out the
 * shape for a rectangle, with colours, shadow and the fitting of the picture; painting, halos and
 * the reach all start from it. A second one applies the fill and picks the way to draw: a sector
 * for a partial radial fill, nine pieces for a sliced sprite, a rounded rectangle for the rest.
 * Positions inside a rectangle are mostly fractions, so the same share can cut both the rectangle
 * and its texture coordinates.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <typeinfo>
#include <vector>

#include "engine/scene/shorthand.h"

namespace vq {

VQ_SHORTHAND(image, Image, sprite)
VQ_SHORTHAND(box, Image, color)

namespace {

/// The part of `whole` that `share` gives in fractions.
Rect partOf(Rect whole, Rect share) {
    return Rect(whole.x + share.x * whole.width, whole.y + share.y * whole.height, share.width * whole.width,
                share.height * whole.height);
}

Vec2 pointIn(Rect whole, Vec2 share) { return Vec2(whole.x + share.x * whole.width, whole.y + share.y * whole.height); }

Rect middleShare(float width, float height) { return Rect((1 - width) / 2, (1 - height) / 2, width, height); }

// Draws a 3 by 3 grid in which the corners keep their size and the other pieces stretch. The
// border holds left, bottom, right and top in x, y, z and w. Only the rectangle, texture
// coordinates, colour and texture of the shape are used.
void addSliced(DrawList& list, const RoundedRect& shape) {
    const Rect pixels = shape.texture->rect();
    const Vec4 border = shape.texture->border;
    // The corners shrink when the rectangle has no room for them.
    const float scale = std::min({1.0f, shape.rect.width / std::max(border.x + border.z, 0.001f),
                                  shape.rect.height / std::max(border.y + border.w, 0.001f)});
    const float xs[] = {0, border.x * scale / shape.rect.width, 1 - border.z * scale / shape.rect.width, 1};
    const float ys[] = {0, border.y * scale / shape.rect.height, 1 - border.w * scale / shape.rect.height, 1};
    // The texture's cuts are not scaled, so a shrunken corner still shows its whole picture.
    const float us[] = {0, border.x / pixels.width, 1 - border.z / pixels.width, 1};
    const float vs[] = {0, border.y / pixels.height, 1 - border.w / pixels.height, 1};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            list.addQuad(partOf(shape.rect, Rect(xs[x], ys[y], xs[x + 1] - xs[x], ys[y + 1] - ys[y])),
                         partOf(shape.uv, Rect(us[x], vs[y], us[x + 1] - us[x], vs[y + 1] - vs[y])), shape.color,
                         {shape.texture});
        }
    }
}

/// How far a square from -1 to 1 with round corners reaches in a direction.
float reachOfSquare(Vec2 direction, float radius) {
    const Vec2 way(std::abs(direction.x), std::abs(direction.y));
    const float toSide = 1 / std::max(way.x, way.y);
    const float straight = 1 - radius;
    // Here the ray meets the flat part of a side. For radius 0 that is so in every direction,
    // which gives the plain square.
    if (std::min(way.x, way.y) * toSide <= straight) return toSide;
    // Otherwise it meets the circle round the corner's centre at (straight, straight). On the
    // diagonal with radius 0.5, `along` is 0.707 and the root 0.5, so the reach is 1.207. Radius 1
    // gives 1 all round, a circle. The maximum with 0 catches a root made slightly negative by
    // rounding.
    const float along = (way.x + way.y) * straight;
    return along + std::sqrt(std::max(along * along - 2 * straight * straight + radius * radius, 0.0f));
}

/// A sector of the shape. Angles are turns, clockwise from the top.
void addSector(DrawList& list, const RoundedRect& shape, float start, float sweep) {
    struct Ring {
        float share;  // of the way from the middle to the outline
        Color color;
    };
    // Border, radius and smoothing are measured as shares of half the shorter side.
    const float half = std::min(shape.rect.width, shape.rect.height) / 2;
    const float smoothing = shape.radius > 0 ? std::min(1 / half, 0.04f) : 0;
    const Color rim = shape.borderWidth > 0 ? shape.borderColor : shape.color;
    // A clear middle borrows the rim's colour at alpha 0, so the blend between them changes only
    // in alpha and no foreign colour shows.
    const Color middle = shape.color.a > 0 ? shape.color : rim.withAlpha(0);
    // With half 50 and a border of 5, smoothing is 0.02 and this is 0.9, so the rings lie at 0,
    // 0.88, 0.9, 0.98 and 1. The outer maximum keeps the second ring from going below 0 when the
    // border is thicker than half.
    const float inside = std::max(1 - std::max(shape.borderWidth / half, smoothing), smoothing);
    const Ring rings[] = {
        {0, middle}, {inside - smoothing, middle}, {inside, rim}, {1 - smoothing, rim}, {1, rim.withAlpha(0)}};

    // From a quarter-turn start, a corner of the square is an eighth of a turn away, exactly 8
    // steps. A larger step that skipped it would cut the corner off.
    constexpr float step = 1.0f / 64;  // meets the square's corners
    const auto corner = [&](float turns, const Ring& ring) {
        const float angle = (start + std::copysign(turns, sweep)) * 2 * std::numbers::pi_v<float>;
        // Sine for x and cosine for y put turn 0 at the top and 0.25 at the right, hence
        // clockwise. A negative sweep runs the other way.
        const Vec2 direction(std::sin(angle), std::cos(angle));
        const float reach = reachOfSquare(direction, std::min(shape.radius / half, 1.0f)) * ring.share;
        const Vec2 share = Vec2(0.5f, 0.5f) + direction * (reach / 2);
        return DrawVertex{pointIn(shape.rect, share), pointIn(shape.uv, share), ring.color};
    };
    std::vector<DrawVertex> corners;
    for (float from = 0; from < std::abs(sweep); from += step) {
        // The last step is cut short: a sweep of 0.3 takes 19 whole steps and a fifth of one.
        const float to = std::min(from + step, std::abs(sweep));
        for (size_t i = 0; i + 1 < std::size(rings); ++i) {
            corners.insert(corners.end(), {corner(from, rings[i]), corner(from, rings[i + 1]), corner(to, rings[i + 1]),
                                           corner(to, rings[i])});
        }
    }
    list.addQuads(corners, {shape.texture});
}

float turnsTo(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Right: return 0.25f;
        case FillOrigin::Bottom: return 0.5f;
        case FillOrigin::Left: return 0.75f;
        // Start and Top both begin at the top.
        default: return 0;
    }
}

}  // namespace

// The comparison is written so that NaN fails it and becomes 0.
void Image::setFillAmount(float amount) { fillAmount_ = amount > 0 ? std::min(amount, 1.0f) : 0; }

void Image::useNativeSize() {
    if (!sprite_) return;
    uiRect().setWidth(sprite_->rect().width);
    uiRect().setHeight(sprite_->rect().height);
}

bool Image::isSliced() const { return sliced && sprite_ && sprite_->border != Vec4(0, 0, 0, 0); }

// Gives -1 where the picture sets no length. The height follows the current width, so a 100 by 50
// sprite at width 200 is 100 high. The width follows only a height set on the rectangle itself,
// because the actual height may in turn depend on the width.
float Image::contentLength(Axis axis) {
    if (!sprite_ || isSliced()) return -1;
    const Rect pixels = sprite_->rect();
    if (pixels.width <= 0 || pixels.height <= 0) return -1;
    if (axis == AxisY) return uiRect().size().x * pixels.height / pixels.width;
    return uiRect().hasOwnLength(AxisY) ? uiRect().ownLength(AxisY) * pixels.width / pixels.height : pixels.width;
}

RoundedRect Image::shapeIn(Rect rect) const {
    RoundedRect shape{.rect = rect, .radius = radius, .color = shownColor(), .texture = sprite_, .borderWidth = border};
    // Border and shadow fade with the colour, except that a clear box may still have a border.
    const float presence = std::clamp(shape.color.a, 0.0f, 1.0f);
    // Only the tint's alpha fades the border, so a box whose `color` is clear keeps it.
    shape.borderColor = borderColor.withAlpha(borderColor.a * tint.a);
    if (shadow > 0) {
        shape.shadowColor = shadowColor.withAlpha(shadowColor.a * presence);
        shape.shadowOffset = Vec2(0, -shadow / 3);
        shape.shadowBlur = shadow;
    }
    if (!sprite_) return shape;

    shape.uv = sprite_->uvRect();
    const Rect pixels = sprite_->rect();
    if (!(preserveAspect || crop) || isSliced() || pixels.width <= 0 || pixels.height <= 0) return shape;
    // A 200 by 100 sprite in a square gives 2. Cropping then shows the middle half of its width;
    // preserving the aspect uses the middle half of the rectangle's height. Crop wins if both are
    // set.
    const float wider = (pixels.width / pixels.height) / (rect.width / rect.height);
    if (crop) {
        shape.uv = partOf(shape.uv, middleShare(std::min(1 / wider, 1.0f), std::min(wider, 1.0f)));
    } else {
        shape.rect = partOf(rect, middleShare(std::min(wider, 1.0f), std::min(1 / wider, 1.0f)));
    }
    return shape;
}

void Image::drawShape(DrawList& list, RoundedRect shape) const {
    const float amount = fill == FillMethod::None ? 1 : fillAmount_;
    if (amount <= 0) return;
    if (amount < 1 && fill == FillMethod::Radial) {
        return addSector(list, shape, turnsTo(fillOrigin), clockwise ? amount : -amount);
    }
    if (amount < 1) {
        // A quarter filled from the right starts at 0.75, and from the left at 0.
        const float start = fillOrigin == FillOrigin::Right || fillOrigin == FillOrigin::Top ? 1 - amount : 0;
        const Rect share = fill == FillMethod::Horizontal ? Rect(start, 0, amount, 1) : Rect(0, start, 1, amount);
        shape.rect = partOf(shape.rect, share);
        // Cutting the texture by the same share uncovers the picture instead of squeezing it. A
        // sliced sprite keeps all of it, so the shorter bar still has both ends.
        if (!isSliced()) shape.uv = partOf(shape.uv, share);
    }
    if (isSliced()) return addSliced(list, shape);
    list.addRoundedRect(shape);
}

bool Image::isPlainFill() const {
    return !sprite_ && radius <= 0 && border <= 0 && shadow <= 0 && (fill == FillMethod::None || fillAmount_ >= 1);
}

void Image::draw(DrawList& list, Rect rect) {
    // Fitting the picture divides by both sides, so an empty rectangle must stop here.
    if (rect.width > 0 && rect.height > 0) drawShape(list, shapeIn(rect));
}

void Image::drawHalo(DrawList& list, Rect rect, const TextHalo& halo) {
    if (rect.width <= 0 || rect.height <= 0) return;
    RoundedRect shape = shapeIn(rect);
    // The halo grows from the fitted shape, so it follows the picture and not the empty space
    // beside it.
    const Rect inner = shape.rect;
    shape.rect = Rect(inner.x - halo.width + halo.offset.x, inner.y - halo.width + halo.offset.y,
                      inner.width + 2 * halo.width, inner.height + 2 * halo.width);
    // Radius 4 with width 2 becomes 6, which keeps the halo even round the corner. Square corners
    // stay square.
    if (shape.radius > 0) shape.radius += halo.width;
    shape.color = halo.color;
    // Without these the halo would get a border and a shadow of its own.
    shape.borderWidth = 0;
    shape.shadowColor.a = 0;
    drawShape(list, shape);
}

namespace {

void addPictureInputs(PaintInputs& inputs, const Shared<Texture>& picture) {
    // The pointer alone is not enough, as the same texture may get another border or part.
    inputs.add(picture.pointer());
    if (!picture) return;
    inputs.add(picture->rect());
    inputs.add(picture->uvRect());
    inputs.add(picture->border);
}

}  // namespace

// Must list each field that drawing reads: a change to one left out would not count as a reason to
// paint again.
bool Image::addPaintInputs(PaintInputs& inputs) {
    if (typeid(*this) != typeid(Image)) return false;  // a subclass may draw from fields of its own
    addOwnPaintInputs(inputs);
    addPictureInputs(inputs, sprite_);
    for (const float each : {radius, border, shadow, fillAmount_}) inputs.add(each);
    inputs.add(borderColor);
    inputs.add(shadowColor);
    inputs.add(std::array{int(fill), int(fillOrigin), int(preserveAspect), int(crop), int(sliced), int(clockwise)});
    return true;
}

bool RawImage::addPaintInputs(PaintInputs& inputs) {
    if (typeid(*this) != typeid(RawImage)) return false;
    addOwnPaintInputs(inputs);
    addPictureInputs(inputs, texture);
    inputs.add(uvRect);
    inputs.add(radius);
    return true;
}

void RawImage::useNativeSize() {
    if (!texture) return;
    // A negative width in `uvRect` mirrors the picture, and the size must still be positive: 640
    // pixels at -0.5 give 320.
    uiRect().setWidth(float(texture->width()) * std::abs(uvRect.width));
    uiRect().setHeight(float(texture->height()) * std::abs(uvRect.height));
}

void RawImage::draw(DrawList& list, Rect rect) {
    list.addRoundedRect({.rect = rect, .radius = radius, .color = shownColor(), .texture = texture, .uv = uvRect});
}

}  // namespace vq
