#include "frameworks/viewer_scene/followers.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "engine/render/drawn_field.h"
#include "engine/ui/image.h"
#include "engine/xr/stereo.h"
#include "frameworks/viewer_scene/gaze.h"

namespace vq::app::viewer_scene {

bool samePlace(Vec3 a, Vec3 b) { return (a - b).lengthSquared() < 1e-10f; }

void FollowCamera::FollowRotate() {
    const float t = m_speed * Time::delta();
    const Vec3 own = node().euler(), aim = target->euler();
    const float yaw = lerpAngle(own.y, aim.y, t);
    const float pitch = lerpAngle(own.x, aim.x, t);
    if (pitch > 45 && pitch < 70) return;
    const Quat heading = Quat::euler(0, yaw, 0);
    const Vec3 place = node().position() + heading * Vec3::forward * m_dist;
    target->setPosition(Vec3(place.x, 0, place.z));
    target->setRotation(heading);
}

void NewFollow::FollowRotate2() {
    const float yaw = lerpAngle(node().euler().y, target->euler().y, Time::delta() * m_speed);
    const float pitch = node().euler().x;
    if (pitch > 50 && pitch < 110) return;
    target->setRotation(Quat::euler(90, yaw, 0));
}

Routine walkTo(Ref<Node> mover, Vec3 to, float speed, bool perFrame) {
    while (!samePlace(mover->position(), to)) {
        if (!perFrame) co_await nextFrame();
        mover->setPosition(moveTowards(mover->position(), to, perFrame ? speed : speed * Time::delta()));
        if (perFrame) co_await nextFrame();
    }
}

Routine PlayerMove::MoveToTarget() {
    const Vec3 here = node().position();
    const Vec3 destination(here.x, 60, here.z);
    if (samePlace(here, destination)) co_return;
    co_await walkTo(&node(), destination, m_speed);
    m_menuUI->show();
}

void GazeClearance::onEnable() {
    // Opened anew, it starts from where the scene put it, unless something else has moved it meanwhile.
    if (moved_ && samePlace(node().localPosition(), placedAt_)) node().setLocalPosition(placedAt_ - shift_);
    moved_ = false;
    frames_ = 0;
}

void GazeClearance::lateUpdate() {
    // Its layout and its size in the eyes settle over the first frames, and a new place may size it anew once more.
    ++frames_;
    if (frames_ < 3 || frames_ > 12 || (frames_ > 3 && node().localScale() == scaleAt_)) return;
    if (moved_ && samePlace(node().localPosition(), placedAt_)) node().setLocalPosition(placedAt_ - shift_);
    moved_ = false;
    scaleAt_ = node().localScale();
    const Ref<Node> parent = node().parent();
    const Vec3 move = shiftClear();
    if (move.lengthSquared() == 0) return;
    node().setPosition(node().position() + move);
    const Vec3 scale = parent ? parent->worldScale() : Vec3::one;
    const Vec3 local = parent ? parent->rotation().inverse() * move : move;
    shift_ = Vec3(local.x / scale.x, local.y / scale.y, local.z / scale.z);
    placedAt_ = node().localPosition();
    moved_ = true;
}

namespace {

/// The shifts along `along` between the two returned that keep every corner, seen from the eye, within `reach` of the
/// view's middle across `across` for each unit ahead; the first above the second where none does.
std::pair<float, float> shiftsInView(const std::array<Vec3, 4>& corners, Vec3 eye, Vec3 along, Vec3 ahead, Vec3 across,
                                     float reach) {
    float low = -INFINITY, high = INFINITY;
    // shift * factor <= bound
    const auto keep = [&](float factor, float bound) {
        if (std::abs(factor) < 1e-6f) {
            if (bound < 0) low = INFINITY, high = -INFINITY;
        } else if (factor > 0) {
            high = std::min(high, bound / factor);
        } else {
            low = std::max(low, bound / factor);
        }
    };
    const float forward = dot(along, ahead), aside = dot(along, across);
    for (const Vec3& corner : corners) {
        const float depth = dot(corner - eye, ahead), off = dot(corner - eye, across);
        keep(-forward, depth - 1e-3f);
        keep(aside - reach * forward, reach * depth - off);
        keep(-aside - reach * forward, reach * depth + off);
    }
    return {low, high};
}

/// The spans of height about `middle` (along `up`) that the panel's words and buttons, or its buttons alone, take where
/// a line crosses it at `across` (along `right`), or anywhere across it without one, each widened by `clear`, those
/// that run into one another merged, in order.
std::vector<std::pair<float, float>> spansTaken(Node& panel, Vec3 middle, Vec3 up, Vec3 right,
                                                std::optional<float> across, float clear, bool words) {
    std::vector<std::pair<float, float>> taken;
    // A button's soft shadow shows round it.
    const auto take = [&](UiRect& part, float shadow = 0) {
        const Rect own = part.rect();
        const float pad =
            own.height > 0 ? shadow * (part.worldCorners()[1] - part.worldCorners()[0]).length() / own.height : 0;
        float low = INFINITY, top = -INFINITY, left = INFINITY, rightmost = -INFINITY;
        for (const Vec3 corner : part.worldCorners()) {
            low = std::min(low, dot(corner - middle, up));
            top = std::max(top, dot(corner - middle, up));
            left = std::min(left, dot(corner - middle, right));
            rightmost = std::max(rightmost, dot(corner - middle, right));
        }
        if (top > low && (!across || (left - pad - clear < *across && *across < rightmost + pad + clear)))
            taken.emplace_back(low - pad - clear, top + pad + clear);
    };
    if (words) {
        for (const Ref<Text>& text : panel.getAllInChildren<Text>()) {
            if (hasLetters(text->plainText())) take(text->uiRect());
        }
    }
    for (const Ref<Interactive>& button : panel.getAllInChildren<Interactive>()) {
        const Ref<Image> face = button->node().get<Image>();
        if (const Ref<UiRect> part = button->node().get<UiRect>()) take(*part, face ? face->shadow : 0);
    }
    std::sort(taken.begin(), taken.end());
    // The spans that run into one another leave no room between them.
    std::vector<std::pair<float, float>> merged;
    for (const auto& span : taken) {
        if (!merged.empty() && span.first <= merged.back().second) {
            merged.back().second = std::max(merged.back().second, span.second);
        } else {
            merged.push_back(span);
        }
    }
    return merged;
}

/// Where a line of sight crosses the panel: its height there about the panel's middle, how much that height falls for
/// each unit that the panel is raised, and what of the words and buttons, and of the buttons alone, lies across it.
struct Crossing {
    float height = 0, fall = 1;
    std::vector<std::pair<float, float>> taken, buttons;

    /// Whether, the panel raised by `shift`, the line passes clear of what the spans take.
    static bool clearOf(const std::vector<std::pair<float, float>>& spans, float height) {
        for (const auto& [low, top] : spans) {
            if (height > low + 1e-5f && height < top - 1e-5f) return false;
        }
        return true;
    }
    float heightAt(float shift) const { return height - fall * shift; }
    bool clearAt(float shift) const { return clearOf(taken, heightAt(shift)); }
    bool buttonsClearAt(float shift) const { return clearOf(buttons, heightAt(shift)); }
};

}  // namespace

Vec3 GazeClearance::shiftClear() {
    const Ref<Camera> camera = Camera::main();
    const Ref<UiRect> rect = node().get<UiRect>();
    if (!camera || !rect) return Vec3();
    const std::array<Vec3, 4> corners = rect->worldCorners();  // bottom left, top left, top right, bottom right
    const Vec3 middle = rect->worldCenter();
    const Vec3 up = (corners[1] - corners[0]).normalized(), right = (corners[3] - corners[0]).normalized();
    const Vec3 facing = cross(right, up);
    const Vec3 eye = camera->node().position(), ahead = camera->node().forward();
    const Vec3 over = camera->node().up(), beside = camera->node().right();
    // The picture, or each eye of the viewer, with a little room at its edges.
    const float high = std::tan(toRadians(drawnFieldOfView(*camera)) / 2) * 0.97f, wide = high * camera->aspect();
    // A board set in the world at a tilt of its own, as a row of ways on below the view or a sign, stays for the pupil
    // to look to; a panel that turns to the eyes, a popup opened to be read where they rest, comes into the view.
    const Ref<Canvas> canvas = node().get<Canvas>();
    const bool opensBeforeTheEyes = canvas && canvas->faceCamera;

    // What of the words and buttons lies across a line of sight from the eye along `along`, the panel turned by
    // `turn` about its place, as spans of height about its middle, widened by the room to keep clear; none where the
    // line misses the panel's plane or passes beside it. Of a line that may lie anywhere across the panel at that
    // height, all that the panel holds there from side to side.
    const auto crossing = [&](Vec3 along, Quat turn, bool anywhereAcross = false) {
        Crossing line;
        const Vec3 pivot = node().position();
        const Vec3 centre = pivot + turn * (middle - pivot), upward = turn * up, toward = turn * facing;
        const float meets = dot(along, toward);
        const float distance = std::abs(meets) < 1e-3f ? 0 : dot(centre - eye, toward) / meets;
        if (distance <= 0) return line;
        const Vec3 hit = eye + along * distance - centre;
        const float across = dot(hit, turn * right);
        line.height = dot(hit, upward);
        // Raised along its own up as it opens, a panel that turns to the eyes rises less in the turned plane.
        line.fall = dot(up, upward) - dot(up, toward) * dot(along, upward) / meets;
        if (std::abs(line.fall) < 1e-3f) line.fall = 1;
        const float clear = clearance * distance;
        if (anywhereAcross || std::abs(across) <= (corners[3] - corners[0]).length() / 2 + clear) {
            const std::optional<float> at = anywhereAcross ? std::nullopt : std::optional(across);
            line.taken = spansTaken(node(), middle, up, right, at, clear, true);
            line.buttons = spansTaken(node(), middle, up, right, at, clear, false);
        }
        return line;
    };
    // The line of sight now, where the last screen left the eyes, and the level line that the eyes look along at
    // rest, where a still gaze falls: the pupil who looks straight ahead again holds the head, or the phone, so that
    // the view is level, at whatever heading. A level line meets the panel at one height whatever its heading, as the
    // panel's sides lie level (one that turns to the eyes stands upright before it then), and anywhere across it, so
    // it is judged toward the panel's middle, over the panel's whole width.
    const Crossing now = crossing(ahead, Quat::identity);
    Vec3 level = Vec3(middle.x - eye.x, 0, middle.z - eye.z);
    if (level.lengthSquared() < 1e-6f) level = Vec3(ahead.x, 0, ahead.z);
    const Crossing rest =
        level.lengthSquared() < 1e-6f
            ? now
            : crossing(level.normalized(),
                       opensBeforeTheEyes ? Quat::lookRotation(level.normalized()) * camera->node().rotation().inverse()
                                          : Quat::identity,
                       true);

    // Raised rather than lowered, the words stay above the eyes and the buttons a small look down; either way it must
    // stay whole in the picture, or in each eye. A panel that opens partly out of it comes in as little as will do,
    // the lines of sight kept off its words and buttons where they can be, and whole in it at least, so that its
    // buttons can be looked to.
    const auto [lowest, highest] = shiftsInView(corners, eye, up, ahead, over, high);
    const auto fits = [&](float shift) { return lowest - 1e-5f <= shift && shift <= highest + 1e-5f; };
    // The places where either line passes just past a word or a button, and where the panel is not moved, or comes
    // just into the view.
    std::vector<float> places{0};
    for (const Crossing* line : {&now, &rest}) {
        for (const auto& [low, top] : line->taken) {
            places.insert(places.end(), {(line->height - low) / line->fall, (line->height - top) / line->fall});
        }
    }
    if (opensBeforeTheEyes && lowest <= highest) places.insert(places.end(), {lowest, highest});
    // A button on the level line waits under a still gaze to be chosen, and one on the line now under the eyes that
    // chose the last screen: those weigh most, the level line's first; then a word under the dot now.
    const auto cost = [&](float shift) {
        return (rest.buttonsClearAt(shift) ? 0 : 8) + (now.buttonsClearAt(shift) ? 0 : 4) +
               (now.clearAt(shift) ? 0 : 2);
    };
    // Of the places in the view, the clearest; then unmoved, raised or lowered, in that order while it lies whole in
    // the view where the scene put it, and the nearest.
    const bool stays = fits(0);
    const auto rank = [&](float shift) {
        return std::tuple(cost(shift), stays ? (shift == 0 ? 0 : shift > 0 ? 1 : 2) : 0, std::abs(shift));
    };
    // A board at a tilt of its own that lies partly out of the view there moves only to clear the line of sight now.
    if (!opensBeforeTheEyes && !stays) {
        places = {};
        for (const auto& [low, top] : now.taken) {
            if (now.height > low && now.height < top) places = {now.height - low, now.height - top};
        }
    }
    float shift = 0;
    bool found = false;
    for (const float place : places) {
        if (fits(place) && (!found || rank(place) < rank(shift))) shift = place, found = true;
    }
    // Such a panel, its middle in the view, comes in from a side edge too, in each eye, where its width lets it; one
    // that stands off to the side is for the pupil to turn to.
    const float depth = dot(middle - eye, ahead);
    if (!opensBeforeTheEyes || depth <= 0 || std::abs(dot(middle - eye, beside)) > wide * depth) return up * shift;
    std::array<Vec3, 4> placed = corners;
    for (Vec3& corner : placed) corner += up * shift;
    const float apart = StereoView::eyeShift(*camera);
    float left = -INFINITY, rightmost = INFINITY;
    for (const float aside : {-apart, apart}) {
        const auto [low, top] = shiftsInView(placed, eye + beside * aside, right, ahead, beside, wide);
        left = std::max(left, low), rightmost = std::min(rightmost, top);
    }
    return up * shift + (left <= rightmost ? right * std::clamp(0.0f, left, rightmost) : Vec3());
}

}  // namespace vq::app::viewer_scene
