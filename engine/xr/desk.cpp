#include "engine/xr/desk.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/frame_hook.h"
#include "engine/core/input.h"
#include "engine/core/scalar.h"
#include "engine/device/sensors.h"
#include "engine/render/camera.h"
#include "engine/render/stand_in/painter.h"
#include "engine/xr/bitmap_picture.h"
#include "engine/xr/tracking/sheet_painter.h"

namespace vq {
namespace {

constexpr float viewPitch = 42;        // degrees below the horizon
constexpr float viewFill = 0.74f;      // of the view that content may take; the rest is for the interface
constexpr float leastHeadroom = 0.3f;  // marker widths
constexpr float cardSpacing = 1.25f;   // marker widths
constexpr int pictureShortSide = 720;
constexpr int numberKeys = 9;

/// A marker that has been laid. The desk's space has x to the right, y up and z away from the pupil.
struct Card {
    String name;
    Vec2 place;
    float angle = 0;
};

struct DeskState {
    std::vector<Card> cards;
    bool changed = true;
    float frontYaw = 0, frontPitch = 0;  // how the device was held when a marker was last laid
    int page = 0;                        // of the number keys
    Vec3 eye;
    Quat view;
    Vec2 viewSize;
    std::size_t offered = 0;
    // What stands on each marker, by its id, measured when it is first laid: so that the view does not breathe with
    // the lesson's animations, and a card laid again is framed as before, although its content may still stand where
    // the lesson put it while the card was away, such as before the camera.
    std::map<int, Bounds> contents;
};

DeskState desk;

// A run that ends takes its markers off the desk.
const FrameHook clearDesk(Stage::Shutdown, [] { desk = {}; });

const Marker* markerNamed(const String& name) {
    const auto& markers = MarkerCamera::markers();
    const auto found = std::ranges::find(markers, name, &Marker::name);
    return found == markers.end() ? nullptr : *found;
}

Card* cardNamed(const String& name) {
    const auto found = std::ranges::find(desk.cards, name, &Card::name);
    return found == desk.cards.end() ? nullptr : &*found;
}

/// World units to one step of a card's place: the width of the widest marker.
float placeUnit() {
    float widest = 0;
    for (const Marker* marker : MarkerCamera::markers()) widest = std::max(widest, marker->width);
    return widest;
}

Vec3 centreOf(const Card& card) { return Vec3(card.place.x, 0, card.place.y) * placeUnit(); }

/// The middle, right and left places of the middle row, then of rows further and further away.
Vec2 freePlace() {
    float deepest = 0;
    for (const Marker* marker : MarkerCamera::markers()) deepest = std::max(deepest, marker->width / marker->aspect());
    const float rowSpacing = cardSpacing * (deepest > 0 ? deepest / placeUnit() : 1);
    constexpr float columns[] = {0, cardSpacing, -cardSpacing};
    for (int slot = 0;; ++slot) {
        const Vec2 place(columns[slot % 3], rowSpacing * float(slot / 3));
        const auto covers = [&](const Card& card) {
            return std::abs(card.place.x - place.x) < 1 && std::abs(card.place.y - place.y) < rowSpacing / cardSpacing;
        };
        if (std::ranges::none_of(desk.cards, covers)) return place;
    }
}

const Bounds& contentOn(const Marker& marker) {
    auto found = desk.contents.find(marker.id());
    if (found == desk.contents.end()) {
        Bounds content(Vec3(0, leastHeadroom / 2, 0), Vec3(1, leastHeadroom, 1 / marker.aspect()));
        if (marker.measureContent) content.include(marker.measureContent());
        found = desk.contents.emplace(marker.id(), content).first;
    }
    return found->second;
}

/// The corners of the boxes that must stay in view. The desk's middle is among them, so that a lone marker can be
/// seen to move.
std::vector<Vec3> pointsToShow() {
    std::vector<Vec3> points = {Vec3()};
    for (const Card& card : desk.cards) {
        const Marker* marker = markerNamed(card.name);
        if (!marker) continue;
        const Bounds& content = contentOn(*marker);
        const Vec3 low = content.min(), high = content.max();
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point(corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z);
            points.push_back(centreOf(card) + Quat::euler(0, card.angle, 0) * point * marker->width);
        }
    }
    return points;
}

/// Half the view's width and height at a depth of one.
Vec2 viewSlopes() {
    const float vertical = std::tan(toRadians(Desk::fieldOfView / 2));
    return Vec2(vertical * desk.viewSize.x / desk.viewSize.y, vertical);
}

/// The nearest point from which everything is in view.
Vec3 framingEye() {
    const std::vector<Vec3> points = pointsToShow();
    Bounds all(points.front(), Vec3());
    for (Vec3 point : points) all.include(point);

    const Quat view = Quat::euler(viewPitch, 0, 0);
    const Vec2 slopes = viewSlopes() * viewFill;
    float distance = 0;
    for (Vec3 point : points) {
        const Vec3 seen = view.inverse() * (point - all.center);
        distance = std::max({distance, std::abs(seen.x) / slopes.x - seen.z, std::abs(seen.y) / slopes.y - seen.z});
    }
    return all.center - view * Vec3(0, 0, distance);
}

MarkerPose poseInView(const Card& card, const Marker& marker) {
    const Quat toView = desk.view.inverse();
    return {toView * (centreOf(card) - desk.eye) / marker.width, toView * Quat::euler(90, card.angle, 0)};
}

/// A number shows that marker alone or takes it away, and with Shift leaves the others lying. 0 clears the desk, and
/// on a clear desk turns to the next nine markers.
void readNumberKeys() {
    const List<String> names = Desk::markerNames();
    const int count = names.size();
    if (Input::keyDown(Key::Digit0)) {
        if (desk.cards.empty()) ++desk.page;
        Desk::clear();
    }
    if (desk.page * numberKeys >= count) desk.page = 0;
    for (int key = 0; key < numberKeys && desk.page * numberKeys + key < count; ++key) {
        if (!Input::keyDown(Key(int(Key::Digit1) + key))) continue;
        const String& name = names[desk.page * numberKeys + key];
        if (Desk::holds(name)) {
            Desk::take(name);
            continue;
        }
        if (!Input::keyHeld(Key::Shift)) Desk::clear();
        Desk::lay(name);
    }
}

/// The arrow keys push the marker laid last; with Shift, left and right spin it.
void readArrowKeys() {
    constexpr float pushPerFrame = 0.02f, spinPerFrame = 2;
    const Vec2 push(float(Input::keyHeld(Key::Right) - Input::keyHeld(Key::Left)),
                    float(Input::keyHeld(Key::Up) - Input::keyHeld(Key::Down)));
    if (desk.cards.empty() || push == Vec2()) return;
    if (Input::keyHeld(Key::Shift)) {
        desk.cards.back().angle += push.x * spinPerFrame;
    } else {
        desk.cards.back().place += push * pushPerFrame;
    }
    desk.changed = true;
}

/// What a pupil reads on the marker of that name.
String captionOf(const String& name) {
    for (const Marker* marker : MarkerCamera::markers()) {
        if (marker->name() == name) return marker->caption();
    }
    return name;
}

void paintHint(tracking::Picture& frame) {
    const String hint = Desk::hint();
    if (hint.empty()) return;
    Bitmap bitmap = toBitmap(frame);
    const float height = Desk::hintHeight(float(frame.height));
    const Rect band(0, float(frame.height) - height, float(frame.width), height);
    Painter painter(bitmap);
    painter.rect(band, 0, stand_in::faded(stand_in::ink, 0.6f));
    // As large as the band holds over a margin of two of the screen's pixels, so that no letter runs down to the
    // picture's foot, where the screen's edge takes its lowest pixels: the painter shrinks the letters to their line.
    const float eyeHeight = StereoView::eyeSize().y;
    const float margin = eyeHeight > 0 ? 2.5f * float(frame.height) / eyeHeight : height / 10;
    painter.text(hint, Rect(12, band.y, band.width - 24, band.height - margin), height - margin, stand_in::paper);
    frame = toPicture(bitmap);
}

}  // namespace

String Desk::hint() {
    const List<String> names = markerNames();
    if (names.empty()) return {};
    const int count = names.size(), first = desk.page * numberKeys, last = std::min(first + numberKeys, count);
    String hint = "숫자 키로 마커 놓기 :";
    for (int i = first; i < last; ++i) hint += "   [" + std::to_string(i - first + 1) + "] " + captionOf(names[i]);
    if (count > numberKeys) hint += "   [0] 다음";
    return hint;
}

// Nine tenths of the margin that the screens keep free below their bottom buttons: the theme's 24 points from the edge,
// on a canvas of 1280 x 720 points that the screen holds whole. Its letters then stand some 14 pixels high on a small
// tablet's 600.
float Desk::hintHeight(float pictureHeight) {
    constexpr float freeMargin = 24, referenceLong = 1280, referenceShort = 720;
    const Vec2 view = StereoView::eyeSize();
    const float longSide = std::max(view.x, view.y), shortSide = std::min(view.x, view.y);
    if (shortSide <= 0) return pictureHeight / 36;
    const float points = std::min(longSide / referenceLong, shortSide / referenceShort);
    return 0.9f * freeMargin * points * pictureHeight / view.y;
}

List<String> Desk::markerNames() {
    List<String> names;
    for (const Marker* marker : MarkerCamera::markers()) {
        if (!names.contains(marker->name())) names.add(marker->name());
    }
    return names;
}

void Desk::lay(const String& name, std::optional<Vec2> place, float angle) {
    Card card = cardNamed(name) ? *cardNamed(name) : Card{name, freePlace(), 0};
    card.place = place.value_or(card.place);
    card.angle = angle;
    take(name);
    desk.cards.push_back(card);
    desk.frontYaw = Motion::yaw();
    desk.frontPitch = Motion::pitch();
}

void Desk::take(const String& name) {
    std::erase_if(desk.cards, [&](const Card& card) { return card.name == name; });
    desk.changed = true;
}

void Desk::clear() {
    desk.cards.clear();
    desk.changed = true;
}

bool Desk::holds(const String& name) { return cardNamed(name) != nullptr; }

bool Desk::update() {
    if (!Input::wantsText()) {
        readNumberKeys();
        readArrowKeys();
    }
    const Vec2 viewSize = StereoView::eyeSize();
    const std::size_t offered = MarkerCamera::markers().size();
    const bool rearranged = std::exchange(desk.changed, false) || viewSize != desk.viewSize || offered != desk.offered;
    desk.viewSize = viewSize;
    desk.offered = offered;
    const Vec3 eye = framingEye();
    const Quat view = Desk::view();
    const bool moved = eye != desk.eye || view * Vec3::forward != desk.view * Vec3::forward;
    desk.eye = eye;
    desk.view = view;
    return rearranged || (moved && !desk.cards.empty());
}

Quat Desk::view() {
    return Quat::euler(viewPitch - (Motion::pitch() - desk.frontPitch), Motion::yaw() - desk.frontYaw, 0);
}

std::optional<MarkerPose> Desk::poseOf(const Marker& marker) {
    const Card* card = cardNamed(marker.name());
    if (!card) return {};
    const MarkerPose pose = poseInView(*card, *markerNamed(marker.name()));
    const Vec2 reach = viewSlopes() * pose.position.z;
    if (std::abs(pose.position.x) > reach.x || std::abs(pose.position.y) > reach.y) return {};
    return pose;
}

tracking::Picture Desk::paint() {
    const Vec2 view = StereoView::eyeSize();
    const Vec2 size = view * (pictureShortSide / std::min(view.x, view.y));
    static tracking::Picture tableTop;
    if (tableTop.width != int(size.x) || tableTop.height != int(size.y)) {
        tableTop = tracking::paintTableTop(int(size.x), int(size.y));
    }

    tracking::Picture frame = tableTop;
    const auto parts = [](Vec3 vector) { return std::array{vector.x, vector.y, vector.z}; };
    for (const Card& card : desk.cards) {
        const Marker* marker = markerNamed(card.name);
        if (!marker) continue;
        const MarkerPose pose = poseInView(card, *marker);
        const Vec3 across = pose.rotation * Vec3::right, upward = pose.rotation * Vec3(0, 1 / marker->aspect(), 0);
        const tracking::Sheet sheet{parts(pose.position), parts(across), parts(upward)};
        tracking::paintSheet(frame, fieldOfView, *marker->picture(), sheet);
    }
    if (desk.cards.empty()) paintHint(frame);
    return frame;
}

}  // namespace vq
