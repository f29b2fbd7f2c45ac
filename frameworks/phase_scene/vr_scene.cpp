#include "frameworks/phase_scene/vr_scene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "frameworks/phase_scene/eye_raycaster.h"
#include "frameworks/phase_scene/root.h"
#include "frameworks/phase_scene/sound_manager.h"

namespace vq::app::phase_scene {

void placeInHandheldView(Node& menu, const Camera& camera) {
    constexpr float away = 1;               // metres before the eyes
    constexpr float widthShare = 0.92f;     // of the screen, at most
    constexpr float rowShare = 0.11f;       // of the screen's height, at most, for one row
    constexpr float twoRowsShare = 0.2f;    // and for two
    constexpr float bottomMargin = 0.025f;  // of the screen's height
    const float height = 2 * std::tan(toRadians(camera.fieldOfView / 2)) * away;
    const float width = height * camera.aspect();
    UiRect& rect = UiRect::of(menu);
    float heightShare = rowShare;
    if (const Ref<GridLayout> grid = menu.get<GridLayout>()) {
        int buttons = 0;
        for (const Ref<Node>& child : menu.children()) buttons += child->active() && child->get<Selectable>();
        const Vec2 cell = grid->cellSize(), gap = grid->spacing();
        const auto sizeIn = [&](int rows) {
            const int columns = (buttons + rows - 1) / rows;
            return Vec2(columns * cell.x + (columns - 1) * gap.x, rows * cell.y + (rows - 1) * gap.y);
        };
        const auto scaleIn = [&](int rows, float share) {
            const Vec2 size = sizeIn(rows);
            return std::min(widthShare * width / size.x, share * height / size.y);
        };
        // One row, unless it would stand so low on the screen that its words hardly read, as eight buttons do on a
        // small tablet, and two rows let each button stand a third larger. A row that reads stays one: a second would
        // rise over the phase's own buttons.
        constexpr float leastRowPixels = 44;
        const float rowPixels = scaleIn(1, rowShare) * cell.y / height * float(camera.pixelHeight());
        const bool twoRows =
            buttons > 2 && rowPixels < leastRowPixels && scaleIn(2, twoRowsShare) >= scaleIn(1, rowShare) * 4 / 3;
        const int rows = twoRows ? 2 : 1;
        if (rows == 2) heightShare = twoRowsShare;
        const Vec2 size = sizeIn(rows);
        if (buttons > 0 && rect.size() != size) {
            grid->setColumns((buttons + rows - 1) / rows);
            rect.setSize(size);
        }
    }
    if (rect.pivot() != Vec2(0.5f, 0)) rect.setPivot({0.5f, 0});
    if (rect.size().x <= 0 || rect.size().y <= 0) return;
    const float scale = std::min(widthShare * width / rect.size().x, heightShare * height / rect.size().y);
    const Node* parent = menu.parentPointer();
    const float outer = parent ? std::abs(parent->worldScale().x) : 1;
    if (outer <= 0) return;
    if (std::abs(menu.localScale().x * outer - scale) > scale * 1e-4f) menu.setLocalScale(Vec3::one * (scale / outer));
    const Node& eye = camera.node();
    const Vec3 place = eye.position() + eye.rotation() * Vec3(0, -height * (0.5f - bottomMargin), away);
    if (angleBetween(menu.rotation(), eye.rotation()) > 0.01f) menu.setRotation(eye.rotation());
    if ((menu.position() - place).length() > 1e-4f) menu.setPosition(place);
    KeptBeforeView::mark(menu);
}

namespace {

/// Where the part of the rectangle before the eye lies on the camera's screen, in pixels; nothing if none of it does.
/// A long row that reaches round beside the eye is cut where it passes the eye's plane.
std::optional<Rect> screenArea(UiRect& rect, const Camera& camera) {
    constexpr float nearest = 0.05f;  // before the eye
    const std::array<Vec3, 4> corners = rect.worldCorners();
    std::array<float, 4> depth{};
    for (int i = 0; i < 4; ++i) depth[i] = camera.worldToScreen(corners[i]).z;
    constexpr float far = std::numeric_limits<float>::max();
    Vec2 low(far, far), high(-far, -far);
    bool seen = false;
    const auto include = [&](Vec3 point) {
        const Vec3 at = camera.worldToScreen(point);
        low = Vec2(std::min(low.x, at.x), std::min(low.y, at.y));
        high = Vec2(std::max(high.x, at.x), std::max(high.y, at.y));
        seen = true;
    };
    for (int i = 0; i < 4; ++i) {
        const int next = (i + 1) % 4;
        if (depth[i] >= nearest) include(corners[i]);
        if ((depth[i] < nearest) != (depth[next] < nearest)) {
            const float share = (nearest - depth[i]) / (depth[next] - depth[i]);
            include(corners[i] + (corners[next] - corners[i]) * share);
        }
    }
    if (!seen) return std::nullopt;
    return Rect::between(low, high);
}

}  // namespace

VrScene::MenuLayout VrScene::MenuLayout::of(Node& menu) {
    UiRect& rect = UiRect::of(menu);
    const Ref<GridLayout> grid = menu.get<GridLayout>();
    return {menu.localPosition(), menu.localRotation(), menu.localScale(),
            rect.size(),          rect.pivot(),         grid ? grid->columns() : 0};
}

void VrScene::MenuLayout::restore(Node& menu) const {
    UiRect& rect = UiRect::of(menu);
    if (const Ref<GridLayout> grid = menu.get<GridLayout>()) grid->setColumns(columns);
    rect.setPivot(pivot);
    rect.setSize(size);
    menu.setLocalScale(scale);
    menu.setLocalRotation(rotation);
    menu.setLocalPosition(position);
}

void VrScene::showWhatTheMenuHid() {
    for (const Ref<Canvas>& canvas : _underMenu) {
        if (canvas) canvas->setEnabled(true);
    }
    _underMenu.clear();
}

void VrScene::keepClearOfHandheldMenu() {
    if (!MainMenu->activeInHierarchy()) return showWhatTheMenuHid();
    const std::optional<Rect> band = screenArea(UiRect::of(*MainMenu), *SceneCamera);
    if (!band) return showWhatTheMenuHid();
    // A board that the middle of the view lies on is what the pupil looks at, or what the lesson shows the view
    // through, not one that the view passes.
    const Vec2 middle = SceneCamera->pixelRect().center();
    const auto under = [&](Canvas& canvas) {
        if (canvas.mode() != CanvasMode::World || !canvas.node().activeInHierarchy()) return false;
        if (!canvas.node().getInChildren<Text>()) return false;  // a film: no words to lie under the menu's
        const std::optional<Rect> area = screenArea(UiRect::of(canvas.node()), *SceneCamera);
        return area && !area->contains(middle) && area->overlaps(*band);
    };
    List<Ref<Canvas>> still;
    for (const Ref<Canvas>& canvas : _underMenu) {
        if (!canvas) continue;
        if (under(*canvas))
            still.add(canvas);
        else
            canvas->setEnabled(true);
    }
    _underMenu = std::move(still);
    for (const Ref<Canvas>& canvas : node().getAllInChildren<Canvas>()) {
        if (!canvas->enabled() || (canvas->node().parentPointer() && canvas->node().parent()->getInParent<Canvas>()))
            continue;
        if (!under(*canvas)) continue;
        canvas->setEnabled(false);
        _underMenu.add(canvas);
    }
}

Task<> VrPhase::Activate() {
    co_await Phase::Activate();
    GyroCamera::Instance->SetEnabled(true);
    GyroCamera::Instance->ResetCamera();
}

Task<> VrPhase::Deactivate() {
    co_await Phase::Deactivate();
    JSoundManager::Instance->StopNarration();
}

void VrScene::onEnable() {
    PhasedScene::onEnable();
    GyroCamera::Instance->SetEnabled(true);
}

void VrScene::Reset() {
    PhasedScene::Reset();
    _learningPhase = 0;
}

void VrScene::resetKeepingPhase() {
    const int startPhase = _learningPhase;
    Reset();
    if (canChangeTo(startPhase)) _learningPhase = startPhase;
}

void VrScene::lateUpdate() {
    // At the feet in the headset, where the resting eyes leave it be; on the screen, whose view is no wider than the
    // screen, along its lower edge, to be touched: once the view has turned or moved for the frame.
    // What the lesson shows in the world, a phase's narration or a row of its buttons, never lies under the menu: a
    // board that the view's tilt brings down to the menu is put away until it lies clear of it again, as a phase may
    // start with the device tilted up so.
    if (!HmdSelectionWindow || !MainMenu || !SceneCamera) return;
    if (HmdSelectionWindow->HmdMode == eHmdMode::Mode3D) {
        if (!_menuAsPlaced) _menuAsPlaced = MenuLayout::of(*MainMenu);
        placeInHandheldView(*MainMenu, *SceneCamera);
        keepClearOfHandheldMenu();
        return;
    }
    // The headset chosen just after 3D mode, before the window of views went, finds the menu where the scene put it.
    showWhatTheMenuHid();
    if (_menuAsPlaced) std::exchange(_menuAsPlaced, std::nullopt)->restore(*MainMenu);
}

void VrScene::updatePhase() {
    PhasedScene::updatePhase();
    if (Input::keyDown(Key::Escape)) Application::quit();
}

void VrScene::StartSceneAsync(Ref<VideoPlayer> videoPlayer) {
    whenReady({this, [this, videoPlayer] { runStartSequence(videoPlayer); }});
}

Task<> VrScene::runStartSequence(Ref<VideoPlayer> videoPlayer) {
    if (PelzoBase::StartScene) co_await chooseMode();
    if (_learningPhase < 0) _learningPhase = 0;
    GyroCamera::Instance->ResetRotationY();
    co_await (videoPlayer ? ChangePhase(_learningPhase, videoPlayer) : ChangePhase(_learningPhase));
}

Task<> VrScene::chooseMode() {
    MainMenu->hide();
    show(StartScene);
    co_await WaitForSeconds(3);
    co_await PelzoRoot::Instance->FadeOutAsync();
    co_await WaitForSeconds(1);

    hide(StartScene);
    show(HmdSelectionWindow);
    // The pointer's dot and rings go with it, which would stand on the window's text in the middle of the screen.
    EyeRaycaster::Instance->setEnabled(false);
    EyeRaycaster::Instance->node().hide();
    co_await PelzoRoot::Instance->FadeInAsync();
    while (HmdSelectionWindow->HmdMode == eHmdMode::None) co_await WaitForSeconds(1);
    co_await PelzoRoot::Instance->FadeOutAsync();

    hide(HmdSelectionWindow);
    EyeRaycaster::Instance->node().show();
    EyeRaycaster::Instance->setEnabled(true);
    MainMenu->show();
}

Task<> VrScene::ChangePhase(int phase, bool force, bool fadeInOut) {
    return ChangePhase(phase, Ref<VideoPlayer>(), force, fadeInOut);
}

Task<> VrScene::ChangePhase(int phase, Ref<VideoPlayer> videoPlayer, bool, bool fadeInOut) {
    if (!canChangeTo(phase)) co_return;
    Time::setScale(1);  // a phase paused by its script, or a film's speed, is left behind
    stopAllRoutines();
    const int change = beginLeaving();
    if (const int current = _learningPhase; current >= 0) {
        if (fadeInOut) co_await PelzoRoot::Instance->FadeOutAsync();
        if (superseded(change)) co_return;
        co_await _phases[current]->Deactivate();
        if (superseded(change)) co_return;
    }

    enter(phase);
    if (phase < 0) co_return;
    const Ref<Phase> next = _phases[phase];
    co_await next->Activate();
    if (superseded(change)) co_return;
    SetGuiPhaseIndex(next->PhaseIndex(), true);
    if (videoPlayer) {
        videoPlayer->play();
        co_await WaitForSeconds(0.15f);
    }
    if (fadeInOut) co_await PelzoRoot::Instance->FadeInAsync();
    if (superseded(change)) co_return;
    co_await next->UpdateAsync();
}

void VrScene::BeginPhase() {
    JSoundManager::Instance->PlayEffect("ButtonClick2");
    ChangePhase(0);
}

void VrScene::OnClick_ChangePhase(int phase) {
    JSoundManager::Instance->PlayEffect("ButtonClick1");
    ChangePhase(phase);
}

void VrScene::OnClick_SceneEnd() {
    JSoundManager::Instance->PlayEffect("ButtonClick1");
    ChangePhase(-1, true, false);
    PelzoRoot::Instance->GoHome();
}

}  // namespace vq::app::phase_scene
