/*
 * Each frame the card's caption band is projected to the screen and tested against the rectangle
 * the bar takes at the foot; on overlap the bar is anchored to the top edge, otherwise its saved
 * anchor and margins return. The test uses the foot place even while the bar is raised, so rising
 * does not remove its own cause. `start` has to save the foot layout first, and `lateUpdate` sets
 * the scale by which `raise` divides.
 */
#include "common/ar/cards_name.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "engine/xr/marker_dataset.h"

namespace vq::app {

void ClearOfTheCardsName::start() {
    const UiRect& bar = UiRect::of(node());
    foot_ = bar.anchor();
    footMargin_ = bar.margin();
}

std::optional<Rect> ClearOfTheCardsName::nameOnScreen() const {
    const Ref<Camera> camera = Camera::main();
    if (!card || !card->isTracked() || !camera) return {};
    // The card lies in its node's x-z plane, centred, its picture's top towards +z.
    const Vec2 size = card->size();
    const Rect band = MarkerDesign::captionBand(size);
    std::vector<Vec3> corners;
    // The band counts from the picture's top left corner downwards, the plane from its centre
    // upwards: on a card 2 by 1, band corner (0, 1) becomes (-1, 0, -0.5).
    for (const Vec2 corner : {band.min(), Vec2(band.max().x, band.y), band.max(), Vec2(band.x, band.max().y)})
        corners.push_back(card->node().toWorldPoint(Vec3(corner.x - size.x / 2, 0, size.y / 2 - corner.y)));
    const std::vector<Vec3> seen = camera->screenPolygon(corners);
    if (seen.empty()) return {};
    // A tilted card gives a slanted outline, so the upright box around it may cover more than the
    // name.
    Vec2 low(seen[0].x, seen[0].y), high = low;
    for (const Vec3& point : seen) {
        low = Vec2(std::min(low.x, point.x), std::min(low.y, point.y));
        high = Vec2(std::max(high.x, point.x), std::max(high.y, point.y));
    }
    return Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

void ClearOfTheCardsName::lateUpdate() {
    const std::optional<Rect> name = nameOnScreen();
    const Ref<Node> canvas = node().parent();
    if (!name || !canvas) return raise(false);
    UiRect& bar = UiRect::of(node());
    const std::array<Vec3, 4> corners = bar.worldCorners(), screen = UiRect::of(*canvas).worldCorners();
    // Without a width there is no scale to compute, so the bar stays as it is for this frame.
    if (!(bar.width() > 0)) return;
    perUnit_ = (corners[3].x - corners[0].x) / bar.width();
    // Where it lies, or would lie, at the foot: across the screen within its margins and no wider than it may be,
    // as high as it is.
    float left = screen[0].x + footMargin_.left * perUnit_, right = screen[3].x - footMargin_.right * perUnit_;
    // A maximum width of 0 sets no limit. With 0 to 1000 free, a widest of 600 and a pivot of 0.5,
    // the bar spans 200 to 800.
    if (const float widest = bar.maxSize().x * perUnit_; widest > 0 && right - left > widest) {
        const float middle = left + (right - left) * foot_.pivot.x;
        left = std::max(left, middle - widest * foot_.pivot.x);
        right = std::min(right, left + widest);
    }
    const float foot = screen[0].y + footMargin_.bottom * perUnit_;
    raise(Rect(left, foot, right - left, corners[1].y - corners[0].y).overlaps(*name));
}

void ClearOfTheCardsName::raise(bool raised) {
    UiRect& bar = UiRect::of(node());
    if (!raised) {
        if (raised_) {
            bar.setAnchor(foot_);
            bar.setMargin(footMargin_);
        }
        raised_ = false;
        return;
    }
    // Between the controls in the top corners, as far from them and from the top as it lay from the screen's foot.
    const std::array<Vec3, 4> screen = UiRect::of(*node().parent()).worldCorners();
    const float middle = (screen[0].x + screen[3].x) / 2;
    float left = screen[0].x, right = screen[3].x;
    for (const Ref<Node>& control : beside) {
        if (!control || !control->activeInHierarchy()) continue;
        const std::array<Vec3, 4> around = UiRect::of(*control).worldCorners();
        // A control that straddles the middle narrows neither side.
        if (around[3].x < middle) left = std::max(left, around[3].x);
        if (around[0].x > middle) right = std::min(right, around[0].x);
    }
    const float gap = footMargin_.bottom;
    // Margins are in canvas units: a control ending 200 pixels in, at 0.5 pixels to the unit and
    // with a gap of 30, gives 430.
    const Edges margin{.left = (left - screen[0].x) / perUnit_ + gap,
                       .top = gap,
                       .right = (screen[3].x - right) / perUnit_ + gap,
                       .bottom = 0};
    const Edges now = bar.margin();
    if (raised_ && now.left == margin.left && now.top == margin.top && now.right == margin.right) return;
    raised_ = true;
    bar.setAnchor({Vec2(0, 1), Vec2(1, 1), Vec2(foot_.pivot.x, 1)});
    bar.setMargin(margin);
}

}  // namespace vq::app
