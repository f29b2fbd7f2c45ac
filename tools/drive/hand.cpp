#include "tools/drive/hand.h"

#include <algorithm>
#include <cmath>

#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/physics/handlers.h"
#include "engine/physics/physics_2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "tools/drive/sight.h"

namespace vq {

namespace {

constexpr int framesPerSecond = 60;
constexpr int pressFrames = 3;         // long enough for a physics step to see the press
constexpr float pixelsPerFrame = 24;   // of a sliding finger
constexpr float stillSeconds = 0.35f;  // before letting go, so that nothing is flung
constexpr int gridReach = 4;           // points tried on either side of the middle
constexpr int maxSwipes = 400;
constexpr int gestureFrames = 20;  // of a two-finger gesture, at the least

[[noreturn]] void refuse(Node& node, const std::string& why) { throw OutOfReach(node.path() + ' ' + why); }

Vec2 middleOf(Rect area) { return Vec2(area.x + area.width / 2, area.y + area.height / 2); }

Rect overlapOf(Rect a, Rect b) {
    const float left = std::max(a.x, b.x);
    const float bottom = std::max(a.y, b.y);
    return Rect(left, bottom, std::min(a.x + a.width, b.x + b.width) - left,
                std::min(a.y + a.height, b.y + b.height) - bottom);
}

Rect wholeScreen() { return Rect(0, 0, Screen::size().x, Screen::size().y); }

/// The part of the node's area that is on the screen and inside the masks above it.
Rect areaInView(Node& node) {
    const std::optional<Rect> whole = Sight::screenArea(node);
    if (!whole)
        refuse(node, "has no place on the screen: it is behind the camera, or has no rectangle, collider or renderer");
    Rect area = overlapOf(*whole, wholeScreen());
    for (Ref<Node> at = node.parent(); at; at = at->parent()) {
        if (const Ref<Mask> mask = at->get<Mask>(); mask && mask->enabled()) {
            area = overlapOf(area, Sight::screenArea(*at).value_or(area));
        }
    }
    if (area.width <= 0 || area.height <= 0) refuse(node, "is out of view");
    return area;
}

/// The grid's steps from the middle of an area of size 1, the nearest first; the same for every area, so sorted once.
const std::vector<Vec2>& gridOffsets() {
    static const std::vector<Vec2> offsets = [] {
        std::vector<Vec2> steps;
        for (int x = -gridReach; x <= gridReach; ++x) {
            for (int y = -gridReach; y <= gridReach; ++y)
                steps.push_back(Vec2(float(x), float(y)) / (2 * gridReach + 1.0f));
        }
        std::ranges::sort(steps, {}, [](Vec2 offset) { return offset.length(); });
        return steps;
    }();
    return offsets;
}

/// From the middle outwards.
std::vector<Vec2> pointsIn(Rect area) {
    std::vector<Vec2> points;
    points.reserve(gridOffsets().size());
    for (Vec2 step : gridOffsets()) points.push_back(middleOf(area) + Vec2(step.x * area.width, step.y * area.height));
    return points;
}

Ref<Node> uiAt(Vec2 point) {
    const Ref<EventSystem> system = EventSystem::current();
    if (!system) return {};
    const List<PointerHit> hits = system->raycastAll(point);
    return !hits.empty() && hits[0].node->get<UiRect>() ? hits[0].node : Ref<Node>();
}

/// What is to be touched, with what takes its touches, which stay the same for every point tried on it.
struct Wanted {
    Ref<Node> node;
    Ref<Node> receiver;  ///< of a click, on or above it
    Ref<Node> dragged;   ///< what a drag on it moves
    bool needsEvents;    ///< waits for pointer events rather than polling for touches

    explicit Wanted(Ref<Node> wanted)
        : node(wanted),
          receiver(Pointer::findHandler<PointerClickHandler>(wanted)),
          dragged(Pointer::findHandler<DragHandler>(wanted)),
          needsEvents(wanted->get<UiRect>() || receiver) {}
};

/// What a touch lands on: the user interface before the scene.
Ref<Node> touchedAt(Vec2 point, const Wanted& wanted) {
    const Ref<Node> ui = uiAt(point);
    const bool uiReacts = Pointer::findHandler<PointerClickHandler>(ui) || Pointer::findHandler<PointerDownHandler>(ui);
    const Ref<Node> widget = LegacyInput::isOverWidget(point) ? LegacyInput::raycast(point).node : Ref<Node>();
    if (widget && (!uiReacts || Pointer::isWithin(wanted.node, widget) || Pointer::isWithin(widget, wanted.node)))
        return widget;
    // Mere decoration does not keep touches from colliders, unless these wait for pointer events.
    if (ui && (uiReacts || wanted.needsEvents)) return ui;
    return nodeUnderMouse(point);
}

/// A touch on a caption counts for the control that it belongs to, and one on a model's part for the model.
bool countsFor(Ref<Node> touched, const Wanted& wanted) {
    if (!touched) return false;
    if (wanted.receiver && Pointer::findHandler<PointerClickHandler>(touched) != wanted.receiver) return false;
    if (Pointer::isWithin(touched, wanted.node)) return true;
    if (wanted.receiver) return true;
    if (wanted.dragged && wanted.dragged == Pointer::findHandler<DragHandler>(touched)) return true;
    return Pointer::isWithin(wanted.node, touched);
}

/// Something unseen may still be meant for touching: a clear graphic or a bare collider.
bool isTouchArea(Node& node) {
    if (!node.activeInHierarchy()) return false;
    const Ref<Graphic> graphic = node.get<Graphic>();
    if (graphic) return graphic->enabled() && graphic->color.a <= 0 && CanvasGroup::alphaAt(node) > 0;
    const auto isOn = [](auto collider) { return collider->enabled(); };
    return node.getAll<Collider>().any(isOn) || node.getAll<Collider2D>().any(isOn);
}

/// How far the content must move for the node's middle to lie in the middle of the view; zero if it is in view.
Vec2 wayIntoView(ScrollView& view, Node& node, Rect window) {
    const Vec2 middle = middleOf(Sight::screenArea(node).value_or(window));
    const Vec2 way = middleOf(window) - middle;
    return Vec2(view.horizontal && std::abs(way.x) >= window.width / 2 - 1 ? way.x : 0,
                view.vertical && std::abs(way.y) >= window.height / 2 - 1 ? way.y : 0);
}

}  // namespace

void Hand::scrollTo(Ref<Node> node) {
    Canvas::forceUpdate();
    std::vector<Ref<ScrollView>> views;  // the outermost first
    for (Ref<Node> at = node->parent(); at; at = at->parent()) {
        const Ref<ScrollView> view = at->get<ScrollView>();
        if (view && view->isLive() && view->content && Pointer::isWithin(node, &view->content->node())) {
            views.insert(views.begin(), view);
        }
    }
    for (Ref<ScrollView> view : views) {
        for (int swipe = 0; swipe < maxSwipes && node && view; ++swipe) {
            const Rect window = overlapOf(Sight::screenArea(view->viewport().node()).value_or(Rect()), wholeScreen());
            if (window.width <= 0 || window.height <= 0) break;
            Vec2 way = wayIntoView(*view, *node, window);
            if (way == Vec2()) break;
            way.x = std::clamp(way.x, -0.8f * window.width, 0.8f * window.width);
            way.y = std::clamp(way.y, -0.8f * window.height, 0.8f * window.height);
            const Vec2 start = middleOf(window) - way / 2.0f;
            const Ref<Node> under = uiAt(start);
            if (!Pointer::isWithin(under, &view->node())) {
                refuse(*node, "cannot be scrolled into view: " +
                                  (under ? under->path() + " covers its list" : "its list takes no touches"));
            }
            const Vec2 before = view->normalizedPosition();
            strokeAt(start, {way});
            rest(stillSeconds);
            if (view && (view->normalizedPosition() - before).length() < 1e-4f) break;
        }
    }
}

Vec2 Hand::reach(Ref<Node> node, bool looksAgain) {
    if (node->activeInHierarchy()) scrollTo(node);
    if (!node) throw OutOfReach("the object went away while it was scrolled into view");
    looksAgain ? Sight::lookAgain() : Sight::lookOnceAFrame();
    return reachAsItStands(node);
}

Vec2 Hand::reachAsItStands(Ref<Node> node) {
    if (!Sight::isVisible(*node) && !isTouchArea(*node)) refuse(*node, Sight::whyHidden(*node));
    Ref<Node> cover;
    const std::vector<Vec2> points = pointsIn(areaInView(*node));
    const Wanted wanted(node);
    for (Vec2 point : points) {
        const Ref<Node> touched = touchedAt(point, wanted);
        if (countsFor(touched, wanted)) return point;
        if (!cover) cover = touched;
    }
    // Lessons poll for touches too, so an object that nothing covers need not take any itself.
    const bool expectsTouch = wanted.receiver || node->get<Collider>() || node->get<Collider2D>();
    if (!cover && !expectsTouch) return points.front();
    refuse(*node, cover ? "is covered by " + cover->path()
                        : "takes no touches: its collider or raycaster is off, or a canvas group lets them through");
}

void Hand::drag(Ref<Node> from, Ref<Node> to) {
    const Vec2 start = reach(from);
    if (!to->activeInHierarchy()) refuse(*to, Sight::whyHidden(*to));
    strokeAt(start, {middleOf(areaInView(*to)) - start});
}

void Hand::dragVia(Ref<Node> from, const std::vector<std::pair<Ref<Node>, float>>& stops) {
    std::vector<std::pair<Vec2, float>> points;
    for (const auto& [stop, seconds] : stops) {
        if (!stop->activeInHierarchy()) refuse(*stop, Sight::whyHidden(*stop));
        points.emplace_back(middleOf(areaInView(*stop)), seconds);
    }
    dragViaPoints(from, points);
}

void Hand::dragViaPoints(Ref<Node> from, const std::vector<std::pair<Vec2, float>>& stops) {
    down(reach(from));
    for (const auto& [point, seconds] : stops) {
        slide(point);
        rest(seconds);
    }
    rest(stillSeconds);
    up();
}

void Hand::holdAt(Vec2 point, float seconds) {
    down(point);
    rest(seconds - float(pressFrames) / framesPerSecond);
    up();
}

void Hand::strokeAt(Vec2 start, const std::vector<Vec2>& moves) {
    down(start);
    for (Vec2 move : moves) slide(finger_ + move);
    rest(stillSeconds);
    up();
}

void Hand::pinch(float factor) {
    if (!(factor > 0)) throw OutOfReach("a pinch needs a factor above 0");
    const float start = 0.3f * Screen::size().x / std::max(factor, 1.0f);
    twoFingers(gestureFrames, [&](float share) {
        const Vec2 apart(start * (1 + (factor - 1) * share), 0);
        return std::pair(-apart, apart);
    });
}

void Hand::twist(float degrees) {
    if (!std::isfinite(degrees)) throw OutOfReach("a twist needs a finite angle");
    const float radius = 0.2f * std::min(Screen::size().x, Screen::size().y);
    twoFingers(std::max(gestureFrames, int(std::abs(degrees) / 5)), [&](float share) {
        const float angle = degrees * share * pi / 180;
        const Vec2 apart = Vec2(std::cos(angle), std::sin(angle)) * radius;
        return std::pair(-apart, apart);
    });
}

void Hand::pan(Vec2 offset) {
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) throw OutOfReach("a pan needs a finite offset");
    const Vec2 apart(0.1f * Screen::size().x, 0);
    twoFingers(std::max(gestureFrames, int(offset.length() / pixelsPerFrame)),
               [&](float share) { return std::pair(offset * share - apart, offset * share + apart); });
}

void Hand::twoFingers(int frames, const std::function<std::pair<Vec2, Vec2>(float share)>& place) {
    const Vec2 middle = Screen::size() / 2.0f;
    const auto feed = [&](void (*to)(int, Vec2), float share) {
        const auto [first, second] = place(share);
        to(0, middle + first);
        to(1, middle + second);
        step_();
    };
    feed(InputFeed::press, 0);
    for (int frame = 1; frame <= frames; ++frame) feed(InputFeed::move, float(frame) / float(frames));
    feed(InputFeed::release, 1);
    step_();
}

void Hand::type(const std::string& text) {
    if (!InputField::focused()) throw OutOfReach("no input field has the focus: tap one first");
    InputFeed::type(text);
    step_();
}

void Hand::down(Vec2 point) {
    finger_ = point;
    InputFeed::press(0, point);
    for (int frame = 0; frame < pressFrames; ++frame) step_();
}

void Hand::slide(Vec2 to) {
    const Vec2 from = finger_;
    const int frames = std::clamp(int((to - from).length() / pixelsPerFrame), 8, 10 * framesPerSecond);
    for (int frame = 1; frame <= frames; ++frame) {
        finger_ = from + (to - from) * (float(frame) / float(frames));
        InputFeed::move(0, finger_);
        step_();
    }
}

void Hand::rest(float seconds) {
    for (long frame = 0; frame < std::lround(seconds * framesPerSecond); ++frame) step_();
}

void Hand::up() {
    InputFeed::release(0, finger_);
    step_();
    step_();
}

}  // namespace vq
