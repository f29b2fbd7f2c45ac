#include "tools/drive/monkey.h"

#include "engine/core/screen.h"
#include "engine/core/text.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/search.h"
#include "engine/ui/controls.h"
#include "engine/xr/gaze_looking.h"
#include "engine/xr/gaze_onset.h"
#include "engine/xr/stereo.h"
#include "tools/drive/sight.h"

namespace vq {

namespace {

/// Whether a touch does anything to it: a live component that takes a click, a press or a drag, or a collider. Every
/// node of the scene is asked at each act, so its components are gone through once for the three.
bool reacts(Node& node) {
    for (const Component* component : node.componentPointers()) {
        if (!Ref<const Component>(component) || !component->isLive()) continue;
        if (detail::passesClassTest(*component, &detail::isInstance<PointerClickHandler>) ||
            detail::passesClassTest(*component, &detail::isInstance<PointerDownHandler>) ||
            detail::passesClassTest(*component, &detail::isInstance<DragHandler>))
            return true;
    }
    return node.get<Collider>() || node.get<Collider2D>();
}

}  // namespace

Monkey::Monkey(unsigned seed, Hand& hand, Tricks tricks)
    : random_(seed), hand_(hand), tricks_(std::move(tricks)), choicesSeen_(GazeOnset::choices()) {}

float Monkey::between(float low, float high) { return low + (high - low) * float(random_() % 10000) / 10000; }

Vec2 Monkey::anyPoint() {
    const float x = between(0, Screen::size().x);
    return Vec2(x, between(0, Screen::size().y));
}

Ref<Node> Monkey::anyTarget(bool inViewOnly) {
    std::vector<Ref<Node>> targets;
    const bool mayLeave = random_() % 25 == 0;  // or it would never get far into a lesson
    for (Ref<Node> node : findAllNodes()) {
        if (!reacts(*node)) continue;
        if (!mayLeave) {
            const String name = toLower(node->name());
            if (contains(name, "exit") || contains(name, "quit")) continue;
        }
        if (!inViewOnly || Sight::isVisible(*node)) targets.push_back(node);
    }
    return targets.empty() ? Ref<Node>() : targets[random_() % targets.size()];
}

void Monkey::act() {
    // Each act follows the wait that checked the screen, or a reach that looked at it, and nothing but looking has
    // run since: what they saw still stands unless a frame runs.
    const auto targetPoint = [&] {
        const Ref<Node> target = anyTarget(true);
        try {
            return target ? hand_.reach(target, false) : anyPoint();
        } catch (const OutOfReach&) {
            return anyPoint();
        }
    };
    const auto dragTarget = [&] {
        const Vec2 from = targetPoint();
        hand_.strokeAt(from, {targetPoint() - from});
    };
    const auto swipe = [&] {
        const Vec2 from = anyPoint();
        hand_.strokeAt(from, {anyPoint() - from});
    };
    const auto hold = [&] {
        const Vec2 point = targetPoint();
        hand_.holdAt(point, between(0.3f, 2.5f));
    };
    const auto gaze = [&] {
        if (const Ref<Node> target = anyTarget(false)) tricks_.gaze(target);
    };
    const struct {
        unsigned percent;
        std::function<void()> play;
    } habits[] = {
        {49, [&] { hand_.tapAt(targetPoint()); }},
        {8, [&] { hand_.tapAt(anyPoint()); }},
        {10, dragTarget},
        {6, swipe},
        {3, hold},
        {3, [&] { hand_.pinch(between(0.4f, 2.5f)); }},
        {1, [&] { hand_.twist(between(-120, 120)); }},
        {1, [&] { hand_.pan(Vec2(between(-300, 300), between(-300, 300))); }},
        {11, gaze},
        {7, [&] { tricks_.changeMarker(unsigned(random_())); }},
        {1, tricks_.back},
    };

    unsigned roll = random_() % 100;
    for (const auto& habit : habits) {
        if (roll < habit.percent) {
            habit.play();
            break;
        }
        roll -= habit.percent;
    }
    if (InputField::focused()) hand_.type("가1");
    if (tricks_.look) tricks_.look();
    tricks_.wait(between(0.02f, 0.8f));
    holdStillAtTimes();
}

void Monkey::holdStillAtTimes() {
    const bool chose = GazeOnset::choices() > choicesSeen_;
    choicesSeen_ = GazeOnset::choices();
    // Outside a gaze mode nothing is drawn from the seed, so that the play there stays as it was.
    if (!Stereo::enabled() && !gazeIsLooking()) return;
    Sight::lookOnceAFrame();
    String screen;
    for (Ref<Node> node : findAllNodes()) {
        if (reacts(*node) && Sight::isVisible(*node)) screen += node->path() + '\n';
    }
    const bool isNew = screen != screenSeen_;
    screenSeen_ = std::move(screen);
    if ((chose || isNew) && random_() % 3 != 0) tricks_.wait(stillSeconds);
}

}  // namespace vq
