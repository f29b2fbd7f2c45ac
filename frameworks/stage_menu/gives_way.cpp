#include "frameworks/stage_menu/gives_way.h"

#include <algorithm>
#include <limits>

namespace vq::app::stage_menu {

namespace {

/// Where a rectangle lies as shares of the view, from its corners.
struct ViewSpan {
    float left = std::numeric_limits<float>::max(), bottom = left, right = std::numeric_limits<float>::lowest(),
          top = right;

    void add(float x, float y) {
        left = std::min(left, x), right = std::max(right, x);
        bottom = std::min(bottom, y), top = std::max(top, y);
    }
    bool meets(const ViewSpan& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};

}  // namespace

void GivesWayToMenu::lateUpdate() {
    const Ref<CanvasGroup> group = node().get<CanvasGroup>();
    const Ref<UiRect> board = node().get<UiRect>();
    const Ref<Canvas> screen = node().getInParent<Canvas>();
    const Ref<Camera> camera = Camera::main();
    if (!group || !board || !screen || !camera) return;
    bool across = menu && menu->node().activeInHierarchy();
    if (across) {
        // The board from where it stands on its screen's canvas, which the camera carries.
        Node& root = screen->root().node();
        const Rect whole = UiRect::of(root).rect();
        ViewSpan own, seen;
        for (const Vec3& corner : board->worldCorners()) {
            const Vec3 local = root.toLocalPoint(corner);
            own.add((local.x - whole.x) / whole.width, (local.y - whole.y) / whole.height);
        }
        for (const Vec3& corner : menu->worldCorners()) {
            const Vec3 point = camera->worldToViewport(corner);
            if (point.z <= 0) across = false;  // behind the eye, and so out of sight
            seen.add(point.x, point.y);
        }
        across = across && own.meets(seen);
    }
    group->setAlpha(across ? 0 : 1);
}

}  // namespace vq::app::stage_menu
