#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "engine/core/format.h"
#include "engine/render/camera.h"
#include "engine/render/drawn_record.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

namespace vq {

/// Where the node's graphics (or its models' renderers, with `Part` = `Renderer`) lie on the screen, in each eye on its
/// own while the view is split, leaving out what `skips` says.
template <class Part = Graphic>
inline std::map<Eye, Rect> areaInEachEye(const Node& node, const std::function<bool(const DrawnShape&)>& skips = {}) {
    std::map<Eye, Rect> areas;
    for (const Ref<Part>& part : node.getAllInChildren<Part>()) {
        for (const DrawnShape& shape : DrawnRecord::of(*part)) {
            if (shape.alpha <= 0.05f || (skips && skips(shape))) continue;
            const auto [at, fresh] = areas.try_emplace(shape.eye, shape.area);
            if (fresh) continue;
            Rect& union_ = at->second;
            const float left = std::min(union_.x, shape.area.x), bottom = std::min(union_.y, shape.area.y);
            union_ = {left, bottom, std::max(union_.max().x, shape.area.max().x) - left,
                      std::max(union_.max().y, shape.area.max().y) - bottom};
        }
    }
    return areas;
}

/// What of the node's pictures, as the viewer last drew them, lies past an eye's edge (by more than two pixels), and
/// whether both eyes drew it: one sentence for each fault, none when it lies whole within each eye. With `Part` =
/// `Renderer`, of its models and 3D texts.
template <class Part = Graphic>
inline List<String> outsideEachEye(const Node& node) {
    List<String> faults;
    std::set<Eye> eyes;
    for (const Ref<Part>& graphic : node.getAllInChildren<Part>()) {
        for (const DrawnShape& shape : DrawnRecord::of(*graphic)) {
            if (shape.eye == Eye::None || shape.alpha <= 0.05f) continue;
            eyes.insert(shape.eye);
            const Rect &eye = shape.picture, &whole = shape.whole;
            if (whole.x < eye.x - 2 || whole.y < eye.y - 2 || whole.x + whole.width > eye.x + eye.width + 2 ||
                whole.y + whole.height > eye.y + eye.height + 2)
                faults.add(graphic->node().path() + " runs past the edge of the " +
                           (shape.eye == Eye::Left ? "left" : "right") + " eye");
        }
    }
    if (eyes.size() != 2) faults.add(node.path() + " is not seen by both eyes");
    return faults;
}

/// What of the node's pictures, as last drawn on the undivided screen, runs past the screen's edge (by more than two
/// pixels): one sentence for each, none when it lies whole on the screen.
inline List<String> outsideTheScreen(const Node& node) {
    List<String> faults;
    for (const Ref<Graphic>& graphic : node.getAllInChildren<Graphic>()) {
        for (const DrawnShape& shape : DrawnRecord::of(*graphic)) {
            const Rect &view = shape.picture, &whole = shape.whole;
            if (shape.alpha > 0.05f && (whole.x < view.x - 2 || whole.y < view.y - 2 ||
                                        whole.max().x > view.max().x + 2 || whole.max().y > view.max().y + 2))
                faults.add(graphic->node().path() + " runs past the edge of the screen");
        }
    }
    return faults;
}

/// What of the node's models, as last drawn on the undivided screen, runs past the screen's edge (by more than two
/// pixels): one sentence for each, none when each lies whole on the screen, and one for a node of which none is drawn.
inline List<String> modelsOutsideTheScreen(const Node& node) {
    List<String> faults;
    bool drawn = false;
    for (const Ref<Renderer>& model : node.getAllInChildren<Renderer>()) {
        for (const DrawnShape& shape : DrawnRecord::of(*model)) {
            const Rect &view = shape.picture, &whole = shape.whole;
            drawn = true;
            if (whole.x < view.x - 2 || whole.y < view.y - 2 || whole.max().x > view.max().x + 2 ||
                whole.max().y > view.max().y + 2)
                faults.add(formatText("{0} runs past the edge of the screen, drawn over {1} to {2} of {3} to {4}",
                                      model->node().path(), whole.x, whole.max().x, view.x, view.max().x));
        }
    }
    if (!drawn) faults.add(node.path() + " is not drawn");
    return faults;
}

/// Which of the node's buttons lie on the middle of an eye's picture, where the gaze pointer aims, or within
/// `marginDegrees` of it round the eye (by the main camera's view), as the viewer last drew them: one sentence for each
/// button and eye.
inline List<String> onEyeMiddles(const Node& node, float marginDegrees = 0) {
    // The margin's share of an eye's height: a point that far above the line of sight, one metre before the eye.
    float share = 0;
    if (const Ref<Camera> camera = Camera::main(); camera && marginDegrees > 0) {
        const Node& eye = camera->node();
        const Vec3 ahead = eye.position() + eye.forward(),
                   above = ahead + eye.up() * std::tan(marginDegrees * float(M_PI) / 180);
        share = std::abs(camera->worldToViewport(above).y - camera->worldToViewport(ahead).y);
    }
    List<String> faults;
    for (const Ref<Button>& button : node.getAllInChildren<Button>()) {
        const Ref<Graphic> face = button->node().get<Graphic>();
        if (!face) continue;
        for (const DrawnShape& shape : DrawnRecord::of(*face)) {
            if (shape.eye == Eye::None || shape.alpha <= 0.05f) continue;
            const Vec2 middle = shape.picture.center();
            const float margin = share * shape.picture.height,
                        dx = std::max({shape.area.x - middle.x, 0.0f, middle.x - shape.area.max().x}),
                        dy = std::max({shape.area.y - middle.y, 0.0f, middle.y - shape.area.max().y});
            if (shape.area.contains(middle) || std::hypot(dx, dy) < margin)
                faults.add(formatText("{0} lies {1} px from the middle of the {2} eye", button->node().path(),
                                      std::hypot(dx, dy), shape.eye == Eye::Left ? "left" : "right"));
        }
    }
    return faults;
}

/// Which of the gaze's marks, as the viewer last drew them, do not show over the node's pictures: one sentence for
/// each mark that an eye drew under them, and for each mark that did not meet them in both eyes.
inline List<String> gazeMarksUnder(const Node& node, std::initializer_list<Ref<Graphic>> marks) {
    List<String> faults;
    for (const Ref<Graphic>& mark : marks) {
        std::set<Eye> met;
        for (const DrawnShape& gaze : DrawnRecord::of(*mark)) {
            if (gaze.eye == Eye::None || gaze.alpha <= 0.05f) continue;
            for (const Ref<Graphic>& graphic : node.getAllInChildren<Graphic>()) {
                for (const DrawnShape& shape : DrawnRecord::of(*graphic)) {
                    if (shape.eye != gaze.eye || shape.alpha <= 0.05f || !shape.area.overlaps(gaze.area)) continue;
                    met.insert(gaze.eye);
                    if (gaze.order < shape.order)
                        faults.add(mark->node().path() + " lies under " + graphic->node().path() + " in the " +
                                   (gaze.eye == Eye::Left ? "left" : "right") + " eye");
                }
            }
        }
        if (met.size() != 2) faults.add(mark->node().path() + " does not meet " + node.path() + " in both eyes");
    }
    return faults;
}

/// Which of the parts' pictures, as last drawn, stand out past the board's own picture in the same eye (by more than a
/// pixel): one sentence for each, none when all keep within it.
inline List<String> outsideItsBoard(const Node& board, const List<Ref<Node>>& parts) {
    List<String> faults;
    const Ref<Graphic> face = board.get<Graphic>();
    const std::vector<DrawnShape> boards = face ? DrawnRecord::of(*face) : std::vector<DrawnShape>();
    if (boards.empty()) faults.add(board.path() + " is not drawn");
    const auto onABoard = [&](const DrawnShape& shape) {
        return std::ranges::any_of(boards, [&](const DrawnShape& drawn) {
            const Rect& area = drawn.area;
            return drawn.eye == shape.eye && shape.area.x >= area.x - 1 && shape.area.y >= area.y - 1 &&
                   shape.area.max().x <= area.max().x + 1 && shape.area.max().y <= area.max().y + 1;
        });
    };
    for (const Ref<Node>& part : parts) {
        const Ref<Graphic> graphic = part->get<Graphic>();
        const std::vector<DrawnShape> drawn = graphic ? DrawnRecord::of(*graphic) : std::vector<DrawnShape>();
        if (drawn.empty()) faults.add(part->path() + " is not drawn");
        for (const DrawnShape& shape : drawn) {
            if (!onABoard(shape)) faults.add(part->path() + " stands out past " + board.path());
        }
    }
    return faults;
}

}  // namespace vq
