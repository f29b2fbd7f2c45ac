#include "engine/xr/into_each_eye.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_rect.h"
#include "engine/xr/stereo.h"

namespace vq {
namespace {

bool isControl(Node& node) {
    const Ref<Selectable> control = node.get<Selectable>();
    if (control && control->isUsable()) return true;
    const Ref<Collider> collider = node.get<Collider>();
    return collider && collider->enabled();
}

}  // namespace

Vec2 turnIntoEachEye(Node& board, const Camera& camera, const List<Ref<Node>>& with, Vec2 reach, float above) {
    if (!Stereo::isActive()) return {};
    const Ref<UiRect> rect = board.get<UiRect>();
    if (!rect) return {};
    // Its rows may not have been laid out since it showed.
    for (const Ref<Layout>& layout : board.getAllInChildren<Layout>()) layout->rebuild();
    const Node& eye = camera.node();
    const Vec3 from = eye.position(), sight = eye.forward();
    // A board's shadow reaches past its edge.
    constexpr float edge = 0.06f;
    // What it draws: a name tag's plate, say, within a wider rectangle of its own.
    List<Ref<UiRect>> drawn;
    for (const Ref<Graphic>& graphic : board.getAllInChildren<Graphic>())
        if (const Ref<UiRect> area = graphic->node().get<UiRect>()) drawn.add(area);
    if (drawn.empty()) drawn.add(rect);
    // Each eye sees from its side of the camera: a point seen from there lies as the point moved the other way does.
    const Vec3 aside = eye.right() * StereoView::eyeShift(camera);
    const auto whole = [&] {
        for (const Ref<UiRect>& area : drawn)
            for (const Vec3& corner : area->worldCorners()) {
                if (corner.y < above) return false;
                for (const Vec3& seen : {corner - aside, corner + aside}) {
                    const Vec3 at = camera.worldToViewport(seen);
                    if (at.z <= 0 || at.x < edge || at.x > 1 - edge || at.y < edge || at.y > 1 - edge) return false;
                }
            }
        return true;
    };
    // Nothing nearer, an exhibit before a card, say, hides any of it: its corners, the middles of its sides, its
    // middle. What is drawn round the eyes, a room's sphere, hides nothing.
    List<Bounds> others;
    for (const Ref<Node>& root : Scenes::roots())
        for (const Ref<Renderer>& renderer : root->getAllInChildren<Renderer>()) {
            if (renderer->node().isInside(&board) || !renderer->enabled()) continue;
            const Bounds bounds = renderer->bounds();
            if (!bounds.contains(from)) others.add(bounds);
        }
    const auto unhidden = [&] {
        for (const Ref<UiRect>& area : drawn) {
            const std::array<Vec3, 4> c = area->worldCorners();
            for (const Vec3& point : {c[0], c[1], c[2], c[3], (c[0] + c[1]) / 2, (c[1] + c[2]) / 2, (c[2] + c[3]) / 2,
                                      (c[3] + c[0]) / 2, (c[0] + c[2]) / 2}) {
                const Ray ray(from, point - from);
                const float away = distance(from, point) - 0.01f;
                for (const Bounds& bounds : others)
                    if (const std::optional<float> at = bounds.raycast(ray); at && *at < away) return false;
            }
        }
        return true;
    };
    // The gaze's dot rests on the board's plane; a control there, or at its edge, lies on the resting line of sight.
    const auto clearSight = [&] {
        const std::array<Vec3, 4> corners = rect->worldCorners();
        const Vec3 normal = cross(corners[1] - corners[0], corners[3] - corners[0]);
        const float along = dot(sight, normal);
        if (std::abs(along) < 1e-6f) return true;
        const Vec3 point = from + sight * (dot(corners[0] - from, normal) / along);
        for (const Ref<Node>& part : board.descendants()) {
            const Ref<UiRect> area = part->get<UiRect>();
            if (part->activeInHierarchy() && area && isControl(*part) && area->liesNear(point, 0.05f)) return false;
        }
        return true;
    };
    struct Place {
        Ref<Node> node;
        Vec3 place;
        Quat turn;
    };
    const Place made{&board, board.position(), board.rotation()};
    List<Place> alike;
    for (const Ref<Node>& node : with)
        if (node) alike.add({node, node->position(), node->rotation()});
    const Vec3 toBoard = board.position() - from;
    const Vec3 across = cross(Vec3::up, Vec3(toBoard.x, 0, toBoard.z)).normalized();
    const auto turnBy = [&](Vec2 degrees) {
        const Quat aside = Quat::angleAxis(degrees.x, Vec3::up), about = aside * Quat::angleAxis(degrees.y, across);
        board.setPosition(from + about * (made.place - from));
        board.setRotation(about * made.turn);
        for (const Place& each : alike) {
            each.node->setPosition(from + aside * (each.place - from));
            each.node->setRotation(aside * each.turn);
        }
    };
    // The turns to try, the least first: to the side, and up or down about the eyes, which turn less readily.
    std::vector<Vec2> turns;
    for (float side = -reach.x; side <= reach.x; side += 0.5f)
        for (float up = -reach.y; up <= reach.y; up += 0.5f) turns.push_back(Vec2(side, up));
    std::ranges::sort(turns, [](Vec2 a, Vec2 b) {
        const float costA = a.x * a.x + 2 * a.y * a.y, costB = b.x * b.x + 2 * b.y * b.y;
        return costA != costB ? costA < costB : std::pair(a.x, a.y) < std::pair(b.x, b.y);
    });
    // The least turn that does all, else the least that shows it whole and unhidden, else whole.
    std::optional<Vec2> firstWhole, firstUnhidden;
    for (const Vec2& degrees : turns) {
        turnBy(degrees);
        if (!whole()) continue;
        if (!firstWhole) firstWhole = degrees;
        if (!unhidden()) continue;
        if (clearSight()) return degrees;
        if (!firstUnhidden) firstUnhidden = degrees;
    }
    const Vec2 taken = firstUnhidden.value_or(firstWhole.value_or(Vec2()));
    turnBy(taken);
    return taken;
}

void OpensInEachEye::wake() {
    made_.add({&node(), node().localPosition(), node().localRotation()});
    for (const Ref<Node>& each : with)
        if (each) made_.add({each, each->localPosition(), each->localRotation()});
}

void OpensInEachEye::onEnable() { turn(); }

OpensInEachEye::Pose OpensInEachEye::carriage(const Camera& camera) {
    const Node& eye = camera.node();
    return {eye.position(), eye.rotation() * Stereo::headRotation().inverse()};
}

void OpensInEachEye::lateUpdate() {
    const Ref<Camera> camera = Camera::main();
    if (!camera || !Stereo::isActive()) return;
    const Pose now = carriage(*camera);
    // Along the ground: a floor that heaves, as a ship's deck does, carries nothing elsewhere.
    const auto apart = [](Vec3 a, Vec3 b) { return distance(Vec2(a.x, a.z), Vec2(b.x, b.z)); };
    // Carried on and come to rest: a frame's step under a centimetre and half a degree.
    const bool rests = apart(now.place, lastFrame_.place) < 0.01f && angleBetween(now.turn, lastFrame_.turn) < 0.5f;
    lastFrame_ = now;
    if (rests && (apart(now.place, turnedFrom_.place) >= restsAway || angleBetween(now.turn, turnedFrom_.turn) >= 10))
        turn();
}

void OpensInEachEye::turn() {
    for (const Made& each : made_) {
        if (!each.node) continue;
        each.node->setLocalPosition(each.place);
        each.node->setLocalRotation(each.turn);
    }
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    turnedFrom_ = lastFrame_ = carriage(*camera);
    turnIntoEachEye(node(), *camera, with, reach, above);
}

}  // namespace vq
