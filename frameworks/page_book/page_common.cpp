/*
 * Runs delayed actions as routines, fades canvas groups and turns world points into canvas points.
 * `Delay::Run` puts its routines on one shared object, and `SetCanvasActive` uses it too, so
 * `Delay::AllStop` also drops shows and hides that still wait for their fade. The canvas scaler is
 * looked up once from the book and kept for later calls.
 */
#include "frameworks/page_book/page_common.h"

#include "common/vr/menu_manager.h"
#include "frameworks/page_book/page_manager.h"

namespace vq::app {

Delay& Delay::one() {
    if (!instance_) instance_ = Node::create("DelayObject")->add<Delay>();
    return *instance_;
}

void Delay::Run(float time, Callback<> action) {
    Delay& delay = one();
    delay.run(delay.DelayCoroutine(time, std::move(action)));
}

void Delay::AllStop() { one().stopAllRoutines(); }

Routine Delay::DelayCoroutine(float time, Callback<> action) {
    if (time > 0)
        co_await seconds(time);
    else
        co_await nextFrame();
    if (action) action();
}

Vec2 Common::ScreenSize() {
    if (!canvasScaler) {
        const Ref<PageManager> book = PageManager::Instance();
        for (Ref<Node> at = &book->node(); at && !canvasScaler; at = at->parent())
            canvasScaler = at->get<CanvasScaler>();
    }
    return canvasScaler ? canvasScaler->referenceResolution : Vec2();
}

void Common::Run(Component& owner, float time, Callback<> action) {
    owner.run(Delay::DelayCoroutine(time, std::move(action)));
}

void Common::SetCanvasActive(Ref<CanvasGroup> canvasGroup, bool active, float speed) {
    const Ref<Node> target = &canvasGroup->node();
    // Calls do not cancel each other: the object ends in the state whose wait ends last. A hide
    // over 0.2 seconds followed at once by a show over 0 leaves it hidden.
    Delay::Run(speed, [target, active] {
        if (target) target->setActive(active);
    });
    tween::fade(*canvasGroup, active ? 1 : 0, speed);
    canvasGroup->interactable = active;
    canvasGroup->blocksRaycasts = active;
}

float Common::FindDegree(float x, float y, bool upTo360) {
    // With x before y the angle runs clockwise from straight up. For (−1, 0) it is −90, raised to
    // 270, which gives −270 or, with `upTo360`, 90.
    float a = std::atan2(x, y) * 180 / 3.1415927f;
    if (a < 0) a += 360;
    return upTo360 ? 360 - a : -a;
}

Vec3 Common::WorldToUI(Ref<Camera> cam, Vec3 position) {
    if (!cam) return {};
    const Ref<PageManager> book = PageManager::Instance();
    // The plain map finds the canvas itself; the others wait until the book has asked for its size.
    if (!canvasScaler && book->plainExtents) ScreenSize();
    if (!canvasScaler) return {};
    const Vec2 reference = ScreenSize();
    const Vec2 half = reference * 0.5f;
    Vec2 extent;
    const Ref<vr::MainManager> menu = vr::MainManager::instance;
    if (book->plainExtents) {
        extent = half;
    } else if (menu && menu->viewMode == vr::MainManager::ViewMode::VR_HMD) {
        extent = book->stereoExtent != Vec2() ? book->stereoExtent
                                              : canvasScaler->node().get<UiRect>()->rect().size() * 0.5f;
    } else {
        const Vec2 screen = Screen::size();
        const Vec2 scaled = book->extentsFollowFov ? half * (60 / cam->fieldOfView) : half;
        // Height keeps the reference and width follows the screen: a 2000×1000 screen with a
        // 1600×900 reference gives 2 / 1.778 × 800 = 900 across and 450 up.
        extent = {(screen.x / screen.y) / (reference.x / reference.y) * scaled.x, scaled.y};
    }
    const Vec3 v = cam->worldToViewport(position);
    if (Input::keyDown(Key::A)) {
        logInfo("x : {0}, y : {1}, z : {2}", v.x, v.y, v.z);
        logInfo("{0}, {1}", extent.x, extent.y);
    }
    // The viewport's 0 to 1 becomes −extent to extent, so 0.75 with an extent of 900 lands at 450.
    const Vec3 result(extent.x * (2 * v.x - 1), extent.y * (2 * v.y - 1), v.z);
    if (Input::keyDown(Key::A)) logInfo("{0}, {1}, {2}", result.x, result.y, result.z);
    return result;
}

}  // namespace vq::app
