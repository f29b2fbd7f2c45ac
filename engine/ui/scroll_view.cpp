/*
 * Moves a content rectangle inside its viewport by rewriting the content's anchored position.
 * Pointer handlers shift it at once, while lateUpdate does what takes time: it measures the drag's
 * speed, coasts or springs the axes, slides pages to the middle, syncs the scrollbar and raises
 * onValueChanged last. Limits come from span(), which has to be measured again after a shift. A
 * page change only picks a target and sets settling_; later updates carry the content there.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace vq {

namespace {

// Used as 1 - exp(-rate * seconds): at 60 updates a second, each closes about a fifth of the
// remaining distance.
constexpr float springRate = 14;     // per second
constexpr float pullPastEnd = 0.4f;  // of the finger's movement
// Decay by a factor never reaches zero, so coasting is cut off below this speed.
constexpr float restingSpeed = 4;

}  // namespace

UiRect& ScrollView::viewport() {
    return content && content->node().parent() ? UiRect::of(*content->node().parent()) : uiRect();
}

// Needs `content` to be set. The content's local position is in its parent's space, which is why
// it can be compared with the viewport's rectangle. A view 200 high from y = -100 over content 500
// high from y = -300 gives before 200 and spare 300.
ScrollView::Span ScrollView::span(Axis axis) {
    const Rect view = viewport().rect();
    const Rect inner = content->rect();
    const bool sideways = axis == AxisX;
    const Vec3 scale = content->node().localScale();
    const Vec3 origin = content->node().localPosition();
    const float length = sideways ? inner.width * scale.x : inner.height * scale.y;
    const float start = sideways ? origin.x + inner.x * scale.x : origin.y + inner.y * scale.y;

    Span result;
    result.view = sideways ? view.width : view.height;
    result.spare = std::max(length - result.view, 0.0f);
    // Short content rests where its pivot says.
    const float slack = std::max(result.view - length, 0.0f) * content->pivot()[axis];
    // With a view of 200 from -100, content of 120 and pivot 1, slack is 80, so `before` is 0 just
    // when the content starts at -20 and touches the top.
    result.before = (sideways ? view.x : view.y) - (start - slack);
    return result;
}

void ScrollView::shift(Axis axis, float by) {
    // Rounding residue must not move the content, since lateUpdate compares positions exactly and
    // would raise onValueChanged for it.
    if (std::abs(by) < 1e-3f) return;
    Vec2 position = content->anchoredPosition();
    position[axis] += by;
    content->setAnchoredPosition(position);
}

Vec2 ScrollView::normalizedPosition() {
    // An axis with nothing to scroll reads as left or top. The others are not clamped: pulled 30
    // past the start with 300 to spare, an axis reads -0.1.
    Vec2 position(0, 1);
    if (!content) return position;
    for (Axis axis : {AxisX, AxisY}) {
        if (const Span now = span(axis); now.spare > 0) position[axis] = now.before / now.spare;
    }
    return position;
}

void ScrollView::setNormalizedPosition(Vec2 position) {
    velocity = Vec2();
    if (!content) return;
    for (Axis axis : {AxisX, AxisY}) {
        if (!scrolls(axis)) continue;
        const Span now = span(axis);
        // With before 200 and spare 300, a position of 1 shifts by -100, after which `before` is
        // 300.
        shift(axis, now.before - std::clamp(position[axis], 0.0f, 1.0f) * now.spare);
    }
}

void ScrollView::onBeginDrag(PointerEvent& event) {
    const TouchedPoints touched(event.onScreen);
    const std::optional<Vec2> point = viewport().screenToLocal(event.position, event.pressCamera());
    dragging_ = content && point;
    finger_ = point.value_or(Vec2());
    if (dragging_ && snapsToPages) {
        // A slide interrupted here raises no onSelectionEnd; that comes after the release has
        // settled.
        settling_ = false;
        onSelectionStart.raise();
    }
}

void ScrollView::onEndDrag(PointerEvent&) {
    if (!dragging_) return;
    dragging_ = false;
    if (!snapsToPages || pages().empty()) return;
    // On a tie the page further left wins. The list stays sorted by place, so indices match page_.
    int nearest = 0;
    for (int page = 1; page < pages().size(); ++page) {
        if (std::abs(offsetTo(page)) < std::abs(offsetTo(nearest))) nearest = page;
    }
    // A flick turns at least one page from the one that was in the middle, the way the finger went.
    if (velocity.x < -snapSpeed && nearest <= page_) nearest = page_ + 1;
    // From page 2, a flick to the right goes to page 1, or stays with page 0 if the drag already
    // got there. On page 0 this yields -1, which goToPage clamps.
    if (velocity.x > snapSpeed && nearest >= page_) nearest = page_ - 1;
    goToPage(nearest);
}

List<Ref<Node>> ScrollView::pages() const {
    List<Ref<Node>> result;
    if (!content) return result;
    std::vector<Ref<Node>> found;
    for (Ref<Node> child : content->node().children()) {
        if (child->active()) found.push_back(child);
    }
    // By place, not by drawing order: a page may be raised over its neighbours.
    std::sort(found.begin(), found.end(),
              [](const Ref<Node>& a, const Ref<Node>& b) { return a->localPosition().x < b->localPosition().x; });
    for (Ref<Node>& page : found) result.add(page);
    return result;
}

// Chooses the target and raises onPageChanged at once, before anything slides. The slide is
// lateUpdate's work and needs snapsToPages.
void ScrollView::goToPage(int page) {
    const int count = pages().size();
    if (!content || count == 0) return;
    const int target = std::clamp(page, 0, count - 1);
    velocity = Vec2();
    settling_ = true;
    // The same page still has to slide back after a short drag, so settling_ is set before this
    // return.
    if (target == page_) return;
    page_ = target;
    onPageChanged.raise(page_);
}

// `page` must be a valid index. A positive result moves the content right: a page whose middle is
// at 300 in a view centred on 0 gives -300.
float ScrollView::offsetTo(int page) {
    const Ref<Node> node = pages()[page];
    UiRect& rect = UiRect::of(*node);
    const Rect area = rect.rect();
    const float scale = content->node().localScale().x;
    const float middle = content->node().localPosition().x +
                         (node->localPosition().x + (area.x + area.width / 2) * node->localScale().x) * scale;
    const Rect view = viewport().rect();
    return view.x + view.width / 2 - middle;
}

void ScrollView::settle(float seconds) {
    // Pages may have been removed since page_ was set. With none left the index would be -1, so
    // the caller checks for that first.
    const float rest = offsetTo(std::min(page_, int(pages().size()) - 1));
    if (std::abs(rest) < 0.5f) {
        shift(AxisX, rest);
        settling_ = false;
        onSelectionEnd.raise();
        return;
    }
    // The exponential makes the slide independent of the frame rate: two steps of 10 ms end where
    // one of 20 ms does.
    shift(AxisX, rest * (1 - std::exp(-springRate * seconds)));
}

void ScrollView::onDrag(PointerEvent& event) {
    const TouchedPoints touched(event.onScreen);
    const std::optional<Vec2> point = viewport().screenToLocal(event.position, event.pressCamera());
    if (!dragging_ || !point || !content) return;
    Vec2 moved = *point - finger_;
    finger_ = *point;
    for (Axis axis : {AxisX, AxisY}) {
        if (!scrolls(axis)) continue;
        // Pages end where the first and the last can stand in the middle, which the snap sees to.
        if (snapsToPages && axis == AxisX) {
            shift(axis, moved[axis]);
            continue;
        }
        // Resistance depends on where the content was before this movement: past an end, 50 units
        // of finger move it 20.
        shift(axis, span(axis).excess() == 0 ? moved[axis] : moved[axis] * pullPastEnd);
        if (!elastic) shift(axis, -span(axis).excess());
    }
}

void ScrollView::onScroll(PointerEvent& event) {
    if (!content) return;
    for (Axis axis : {AxisX, AxisY}) {
        if (!scrolls(axis)) continue;
        shift(axis, axis == AxisX ? event.scroll.x : -event.scroll.y);
        // The wheel stops hard at the ends, even when `elastic` is set.
        shift(axis, -span(axis).excess());
    }
}

void ScrollView::coast(Axis axis, float seconds) {
    const bool pastEnd = std::abs(span(axis).excess()) > 0.01f;
    // Within the ends, 1000 units a second at a rate of 0.135 drop to about 367 after half a
    // second. Past an end the speed dies much faster, so that the spring takes over.
    velocity[axis] *= pastEnd ? std::exp(-2 * springRate * seconds) : std::pow(decelerationRate, seconds);
    if (!inertia || std::abs(velocity[axis]) < restingSpeed) velocity[axis] = 0;
    shift(axis, velocity[axis] * seconds);
    const float excess = span(axis).excess();
    const bool springs = elastic && std::abs(excess) > 0.5f;
    // Without a spring, or within half a unit of the end, the whole excess goes at once.
    shift(axis, springs ? -excess * (1 - std::exp(-springRate * seconds)) : -excess);
    if (!elastic && excess != 0) velocity[axis] = 0;
}

void ScrollView::followScrollbar() {
    const Axis axis = scrollbar_->direction < SlideDirection::BottomToTop ? AxisX : AxisY;
    // A value other than the one last written means that the bar was moved from outside, so the
    // content follows it. This has to come before the bar is overwritten below.
    if (barValue_ && *barValue_ != scrollbar_->value()) {
        Vec2 position = normalizedPosition();
        position[axis] = scrollbar_->value();
        setNormalizedPosition(position);
    }
    if (const Span now = span(axis); now.view > 0) scrollbar_->handleSize = now.view / (now.view + now.spare);
    scrollbar_->setValue(normalizedPosition()[axis]);
    // Read back, because the bar may round or clamp what it was given; the difference would
    // otherwise pass for a move of the bar.
    barValue_ = scrollbar_->value();
}

void ScrollView::lateUpdate() {
    const float seconds = Time::unscaledDelta();
    if (!content || seconds <= 0) return;
    if (dragging_ && lastPosition_) {
        const Vec2 speed = (content->anchoredPosition() - *lastPosition_) / seconds;
        // Smooths the finger's speed: at 60 updates a second a new sample weighs a third, and from
        // 50 ms on it replaces the old speed.
        velocity = velocity + (speed - velocity) * std::min(seconds * 20, 1.0f);
    }
    const bool snaps = snapsToPages && !pages().empty();
    for (Axis axis : {AxisX, AxisY}) {
        if (!dragging_ && scrolls(axis) && !(snaps && axis == AxisX)) coast(axis, seconds);
    }
    // On the first update the page is put in the middle without a slide.
    if (snaps && !lastPosition_) shift(AxisX, offsetTo(std::min(page_, int(pages().size()) - 1)));
    if (snaps && !dragging_ && settling_) settle(seconds);
    if (scrollbar_) followScrollbar();
    const bool moved = lastPosition_ && *lastPosition_ != content->anchoredPosition();
    // Taken after all movement here, so the next update's difference also includes what handlers
    // and other code do in between.
    lastPosition_ = content->anchoredPosition();
    if (moved) onValueChanged.raise(normalizedPosition());
}

void ScrollView::onDisable() {
    dragging_ = false;
    velocity = Vec2();
}

}  // namespace vq
