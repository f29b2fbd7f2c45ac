/*
 * Runs the view of a lesson: a rig that outlives scene changes turns a steady gaze into clicks,
 * hangs boards and gaze marks before the eyes, and works beside the gyroscope look, the exit sign,
 * the stereo switching and the scripts of the selection, quiz and film scenes. The view mode held
 * in Main is the state they share, and the mode panel writes it before anything that reads it
 * reacts. In a frame the rig first casts the gaze, which settles target, dwell and depth; the bar
 * is filled from that, and the late update places the marks at that depth. The scene scripts queue
 * commands that play once the scenario runs.
 */
#include "frameworks/scenario/vr_control.h"

#include <algorithm>
#include <limits>

#include "frameworks/scenario/entry.h"

namespace vq::app::scenario {

namespace {
ViewModeData viewMode() { return Main::instance().contantData.ViewMode; }

// Either kind of button will do: a disabled Button does not rule the node out, since an enabled
// PhysicsButton on it still counts. A missing node gives false.
bool hasButton(Ref<Node> node) {
    if (!node) return false;
    if (const Ref<Button> button = node->get<Button>(); button && button->enabled()) return true;
    const Ref<PhysicsButton> physics = node->get<PhysicsButton>();
    return physics && physics->enabled();
}

/// The first component of the node that takes clicks.
Ref<Component> clickReceiver(Ref<Node> node) {
    if (!node) return {};
    for (const Ref<Component>& component : node->getAll<Component>()) {
        if (component.as<PointerClickHandler>()) return component;
    }
    return {};
}
}  // namespace

Ref<VRControl> VRControl::instance() { return instance_; }

void VRControl::Clear() { instance_ = {}; }

// Share of the dwell that has passed, 0 when none runs. With SelectTime 2 and a dwell begun 0.5 s
// ago it gives 0.25. The time is unscaled, so a paused or slowed game does not hold the dwell
// back.
float VRControl::Progress() const { return isSelecting_ ? (float(Time::unscaledNow()) - _enterTime) / SelectTime : 0; }

// Lets one rig live on. A copy that finds another one, in Main or as the instance, marks itself
// and destroys its node before it subscribes to the scene events or asks to be kept; the mark
// holds its start and its updates idle should they still be called.
void VRControl::wake() {
    const Ref<VRControl> kept = Main::instance().vrControl ? Main::instance().vrControl : instance();
    if (kept && !(kept == this)) {
        surplus_ = true;
        node().destroy();
        return;
    }
    // Remembered now, so that the release on reaching "Main" names the lesson this rig was made
    // for, whatever is running by then.
    lesson_ = RunningLesson::code();
    node().keepAcrossScenes();
    Scenes::loaded += {this, &VRControl::OnSceneLoaded};
    Scenes::unloaded += {this, &VRControl::OnSceneUnloaded};
}

void VRControl::start() {
    if (surplus_) return;
    instance_ = this;
    _camCenter = ControlFrame;
    _eventData = PointerEvent();
    _eventData.button = PointerButton::Left;
    // The made position must be read before the first offset, because every later offset is
    // counted from it.
    if (uiMissionInfo) orgMissionPosition = uiMissionInfo->node().localPosition();
    OffsetMissionUIPosition();
}

void VRControl::onDestroy() {
    Scenes::loaded -= {this, &VRControl::OnSceneLoaded};
    Scenes::unloaded -= {this, &VRControl::OnSceneUnloaded};
    // A surplus copy is destroyed too, and must not take the instance away from the rig that
    // stays.
    if (instance() == this) Clear();
}

// Whoever leaves the lesson, the catalogue gets its view back.
void VRControl::OnSceneLoaded(String name) {
    if (name != "Main") return;
    NorvaleModule::releaseLesson(lesson_);
    node().destroy();
}

void VRControl::Hang(Node& node, Node& under, std::optional<Vec3> at) {
    // Asked before the node changes parents, while it still stands where it came from. A node that
    // is already kept is not listed, so no scene's unloading destroys it.
    const bool isChapters = !node.isKept();
    node.setParent(&under);
    node.setLocalRotation(Quat::identity);
    if (at) node.setLocalPosition(*at);
    if (isChapters) hung_.add({&node, Scenes::activeName()});
}

// Tries turns from the least to the greatest, moving the board itself and testing it where it then
// stands. The first turn that shows it whole with a clear line of sight wins; failing that, the
// first that shows it whole; failing both, it goes back to where it was and 0 is returned. Outside
// the viewer, or without a camera or a rectangle, nothing moves.
float VRControl::BringIntoView(Node& board) {
    if (viewMode() != ViewModeData::ViewVR || !UICameraL) return 0;
    const Ref<UiRect> rect = board.get<UiRect>();
    if (!rect) return 0;
    // Its rows may not have been laid out since it opened.
    for (const Ref<Layout>& layout : board.getAllInChildren<Layout>()) layout->rebuild();
    const Camera& camera = *UICameraL;
    const Node& eye = camera.node();
    const Vec3 from = eye.position(), sight = eye.forward();
    // Each eye stands a little aside, and a board's shadow reaches past its edge.
    constexpr float edge = 0.04f;
    const auto whole = [&] {
        for (const Vec3& corner : rect->worldCorners()) {
            // Viewport coordinates run from 0 to 1, so each corner must fall between 0.04 and 0.96
            // both ways. A depth of 0 or less lies behind the eye, where the other two coordinates
            // mean nothing.
            const Vec3 at = camera.worldToViewport(corner);
            if (at.z <= 0 || at.x < edge || at.x > 1 - edge || at.y < edge || at.y > 1 - edge) return false;
        }
        return true;
    };
    // The dot of the gaze rests on the board's plane; a control there, or at its edge, would be chosen unasked.
    const auto clearSight = [&] {
        const std::array<Vec3, 4> corners = rect->worldCorners();
        // Two edges of the board span its plane. The normal is left unscaled, since its length
        // cancels out in the division below.
        const Vec3 normal = cross(corners[1] - corners[0], corners[3] - corners[0]);
        const float along = dot(sight, normal);
        // The sight runs along the plane and never meets it, so no control can lie under the dot;
        // dividing would also blow up.
        if (std::abs(along) < 1e-6f) return true;
        // Where the line of sight meets the plane: the distance to the plane over the share of the
        // sight that points towards it. Facing a board 3 m away, the factor is 3.
        const Vec3 point = from + sight * (dot(corners[0] - from, normal) / along);
        for (const Ref<Selectable>& control : board.getAllInChildren<Selectable>()) {
            const Ref<UiRect> area = control->node().get<UiRect>();
            if (control->isUsable() && area && area->liesNear(point, 0.05f)) return false;
        }
        return true;
    };
    // Place and rotation are taken once, before the first try, so that each try turns the board
    // from where it stood and the turns do not add up.
    const Vec3 place = board.position();
    const Quat turn = board.rotation();
    const Vec3 toBoard = place - from;
    // The level axis at right angles to the direction of the board; turning about it raises or
    // lowers the board without tilting it sideways.
    const Vec3 across = cross(Vec3::up, Vec3(toBoard.x, 0, toBoard.z)).normalized();
    const auto turnBy = [&](Vec2 degrees) {
        // The right-hand turn applies first: up or down about the axis found for the original
        // direction, then to the side about the vertical. Swapped, that axis would no longer fit
        // the direction.
        const Quat about = Quat::angleAxis(degrees.x, Vec3::up) * Quat::angleAxis(degrees.y, across);
        board.setPosition(from + about * (place - from));
        board.setRotation(about * turn);
    };
    // The turns to try, the least first: to the side, and up or down about the eyes.
    static const std::vector<Vec2> turns = [] {
        // Built and sorted once, then shared by later calls: 361 steps to the side by 121 up or
        // down, 43,681 pairs. The pair (0, 0) costs nothing and comes first, so a board that
        // already opens well stays put.
        std::vector<Vec2> all;
        for (float side = -90; side <= 90; side += 0.5f)
            for (float up = -30; up <= 30; up += 0.5f) all.push_back(Vec2(side, up));
        std::ranges::sort(all, [](Vec2 a, Vec2 b) {
            // A turn up or down weighs double: 14 degrees to the side cost 196 and are tried
            // before 10 degrees up, which cost 200. Equal costs fall back on the angles
            // themselves, so the order is the same on every run.
            const float costA = a.x * a.x + 2 * a.y * a.y, costB = b.x * b.x + 2 * b.y * b.y;
            return costA != costB ? costA < costB : std::pair(a.x, a.y) < std::pair(b.x, b.y);
        });
        return all;
    }();
    std::optional<Vec2> firstWhole;
    for (const Vec2& degrees : turns) {
        turnBy(degrees);
        if (!whole()) continue;
        if (clearSight()) return degrees.x;
        if (!firstWhole) firstWhole = degrees;
    }
    // The board still stands at the last turn tried, so it must be set again; a zero turn puts it
    // back at its original place.
    turnBy(firstWhole.value_or(Vec2()));
    return firstWhole.value_or(Vec2()).x;
}

// Turns from the remembered place, not from the present one: 30 degrees given twice leave the node
// at 30, and 0 brings it back as made.
void VRControl::TurnFromItsPlace(Node& node, float degrees) {
    if (!UICameraL) return;
    // Entries of nodes that are gone are dropped before the search, as removing them later could
    // leave the pointer below on the wrong entry.
    madePlaces_.removeIf([](const MadePlace& made) { return !made.node; });
    const MadePlace* made = nullptr;
    for (const MadePlace& each : madePlaces_)
        if (each.node == &node) made = &each;
    if (!made) {
        madePlaces_.add({&node, node.position(), node.rotation()});
        made = &madePlaces_.last();
    }
    const Vec3 from = UICameraL->node().position();
    const Quat about = Quat::angleAxis(degrees, Vec3::up);
    node.setPosition(from + about * (made->place - from));
    node.setRotation(about * made->turn);
}

// Under the kept rig a chapter's node would outlive its scene: it goes with it.
void VRControl::OnSceneUnloaded(String name) {
    List<Hung> staying;
    // The list is taken out and rebuilt from what stays. Nodes that were destroyed in the meantime
    // simply fall out of it.
    for (const Hung& hung : std::exchange(hung_, {})) {
        if (!hung.node) continue;
        if (hung.scene == name) {
            hung.node->destroyNow();
        } else {
            staying.add(hung);
        }
    }
    hung_ = std::move(staying);
}

void VRControl::update() {
    if (surplus_) return;
    // The gaze comes first, so that the bar shows this frame's dwell. With CircleBarForce set, the
    // bar is left to whoever set it.
    Raycast();
    if (!CircleBarForce) CircleBarUpdate();
    if (viewMode() == ViewModeData::View3D) RotateByMouse();
}

void VRControl::lateUpdate() {
    if (surplus_) return;
    LetTheRoomsNamesThrough();
    PlaceGazeMarks();
}

void VRControl::PlaceGazeMarks() {
    if (!UICameraL || !CircleBar) return;
    const Ref<Node> eye = &UICameraL->node();
    if (!gazeMarksFound_) {
        // The marks are gathered once, before any of them has been moved, because their places and
        // scales at that moment are what later frames count from.
        gazeMarksFound_ = true;
        // The bar, what stands within it as the eye sees it (the dot), and the target cursor; each on the line of
        // sight.
        const Vec3 bar = CircleBar->localPosition();
        const float barSize = UiRect::of(*CircleBar).size().length() * CircleBar->localScale().x;
        // Only canvases straight ahead qualify. Beside the bar and the target cursor, a mark
        // counts if it looks no larger than the bar: with a bar of size 0.2 at depth 2 the limit
        // is 0.1, so one of size 0.05 at depth 1 is taken.
        for (const Ref<Node>& mark : CircleBar->parent() ? CircleBar->parent()->children() : List<Ref<Node>>()) {
            const Vec3 at = mark->localPosition();
            if (at.z <= 0 || bar.z <= 0 || std::hypot(at.x, at.y) > 1e-4f || !mark->get<Canvas>()) continue;
            const float size = UiRect::of(*mark).size().length() * mark->localScale().x;
            if (mark == CircleBar || mark == GameTargetCursor || size / at.z <= barSize / bar.z)
                gazeMarks_.add({mark, at, mark->localScale()});
        }
    }
    for (const GazeMark& mark : gazeMarks_) {
        if (!mark.node || mark.node->parent() != eye) continue;
        const float resting = mark.place.z;
        // A little before what it meets, so that it never sinks into it.
        const float depth = gazeDepth_ > 0 ? std::max(gazeDepth_ - 0.02f, 0.05f) : resting;
        // Place and scale grow by the same ratio, so the mark keeps its size in the eye: resting
        // at 2 and meeting something at 4.02, it moves to 4 and becomes twice as large.
        mark.node->setLocalPosition(mark.place * (depth / resting));
        mark.node->setLocalScale(mark.scale * (depth / resting));
    }
}

// Fades the mission board's parts out while a room label that can be seen overlaps the board on
// the screen, and back in afterwards. In the viewer nothing counts as overlapping, so parts faded
// on the screen come back there.
void VRControl::LetTheRoomsNamesThrough() {
    if (!uiMissionInfo || !UICameraL) return;
    Node& board = uiMissionInfo->node();
    const Camera& camera = *UICameraL;
    // The upright screen rectangle around a node's corners. It is empty when the node has no
    // rectangle or when even one corner lies behind the eye, as such a corner projects to a
    // meaningless point.
    const auto onTheScreen = [&](Node& node) -> std::optional<Rect> {
        const Ref<UiRect> rect = node.get<UiRect>();
        if (!rect) return {};
        constexpr float most = std::numeric_limits<float>::max();
        Vec2 low(most, most), high(-most, -most);
        for (const Vec3 corner : rect->worldCorners()) {
            const Vec3 at = camera.worldToScreen(corner);
            if (at.z <= 0) return {};  // behind the eye
            low = Vec2(std::min(low.x, at.x), std::min(low.y, at.y));
            high = Vec2(std::max(high.x, at.x), std::max(high.y, at.y));
        }
        return Rect::between(low, high);
    };
    bool under = false;
    if (viewMode() != ViewModeData::ViewVR && board.activeInHierarchy()) {
        if (const std::optional<Rect> area = onTheScreen(board)) {
            // The room's names: world canvases that give way to a near eye, as the theme's labels do.
            for (const Ref<NearFade>& name : findComponents<NearFade>()) {
                Node& label = name->node();
                if (label.isInside(board) || label.childCount() == 0 || !label.get<Canvas>()) continue;
                const std::optional<Rect> plate = onTheScreen(*label.child(0));
                // A label that has faded almost away, to 0.05 or less, no longer needs the board
                // to give way.
                if (plate && plate->overlaps(*area) && CanvasGroup::alphaAt(*label.child(0)) > 0.05f) {
                    under = true;
                    break;
                }
            }
        }
    }
    // Without an overlap, and with no group ever added, there is nothing to fade back.
    if (!under && missionGroups_.empty()) return;
    // A full fade takes 0.2 s: a frame of 0.02 s moves the alpha by 0.1, so ten such frames
    // complete it.
    const float step = Time::delta() / 0.2f;
    for (const Ref<Node>& part : board.children()) {
        Ref<CanvasGroup> group = part->get<CanvasGroup>();
        // Groups are added only to parts that have none. A part that came with its own group is
        // passed over below, so its alpha stays under its owner's control.
        if (!group) {
            group = part->add<CanvasGroup>();
            missionGroups_.add(group);
        }
        if (!missionGroups_.contains(group)) continue;
        group->setAlpha(std::clamp(group->alpha() + (under ? -step : step), 0.0f, 1.0f));
        // A part takes the gaze again only at full alpha; while it is fading, the rays pass
        // through to the room.
        group->interactable = group->blocksRaycasts = group->alpha() >= 1;
    }
}

// Sets the board's place for the present mode. It counts from the made position, so it can be
// called on every change of mode without the offsets adding up.
void VRControl::OffsetMissionUIPosition() {
    if (!uiMissionInfo) return;
    // The parent is settled first, because the local positions below are measured from it.
    HangMissionUI();
    switch (viewMode()) {
        // One eye of the viewer sees less to the side than the screen: the panel comes in so that it is not cut.
        case ViewModeData::ViewVR:
            uiMissionInfo->node().setLocalPosition(orgMissionPosition + Vec3(missionInsetInViewer, 0, 0));
            break;
        case ViewModeData::ViewSelectTitle:
        case ViewModeData::View3D:
            uiMissionInfo->node().setLocalPosition(orgMissionPosition - Vec3(0, 0.07f, 0));
            break;
    }
}

// On the screen a drag or the gyroscope turns the rig, and the board rides along at the top of the view as the
// screen's own: it hangs from the camera and is drawn over the room, so that nothing that the turning view passes
// covers the mission. In the viewer it rests on the rig above the view, where the pupil looks up to it, at its own
// depth among the chapter's boards.
void VRControl::HangMissionUI() {
    Node& board = uiMissionInfo->node();
    const Ref<Canvas> canvas = board.get<Canvas>();
    if (!canvas || !UICameraL || !ControlFrame) return;
    // Kept from the first call, before the canvas is changed, so that the viewer gets back the
    // settings it was made with after any number of switches.
    if (!missionCanvasAsMade_) missionCanvasAsMade_ = std::pair(canvas->alwaysOnTop, canvas->sortingOrder);
    const bool onTheScreen = viewMode() != ViewModeData::ViewVR;
    Node& frame = onTheScreen ? UICameraL->node() : *ControlFrame;
    if (board.parentPointer() != &frame) {
        board.setParent(&frame);
        board.setLocalRotation(Quat::identity);
    }
    canvas->alwaysOnTop = onTheScreen || missionCanvasAsMade_->first;
    canvas->sortingOrder = onTheScreen ? missionOverTheRoom : missionCanvasAsMade_->second;
}

// The first click receiver alone decides: if it is disabled, later ones on the node are not asked.
// A receiver that is not a Selectable has no usable state of its own, so being enabled and active
// is enough.
bool VRControl::HasEventReceiverWithInteractable(Ref<Node> target) {
    const Ref<Component> receiver = clickReceiver(target);
    if (!receiver) return false;
    if (!receiver->enabled() || !receiver->node().activeInHierarchy()) return false;
    if (const Ref<Selectable> selectable = receiver.as<Selectable>()) return selectable->isUsable();
    return true;
}

// One frame of the gaze: find the target, tell the old and new ones that the gaze left or came,
// run the dwell and click when it is full. A usable handler in the interface takes precedence over
// a physical button, whichever is nearer.
void VRControl::Raycast() {
    const Ref<EventSystem> system = EventSystem::current();
    if (!system || !UICameraL) return;
    const Vec2 point = viewMode() == ViewModeData::ViewVR && CircleBar
                           ? UICameraL->worldToScreen(CircleBar->position()).xy()
                           : Screen::size() * 0.5f;
    _eventData.position = point;
    const List<PointerHit> results = system->raycastAll(_eventData);

    Ref<Node> candidate;
    const RayHit physical = Physics::raycast(Ray(UICameraL->node().position(), UICameraL->node().forward()), 10000);
    gazeDepth_ = physical ? physical.distance : 0;
    if (!results.empty()) {
        const Node& eye = UICameraL->node();
        // Measured along the sight rather than straight to the hit, so that it compares with the
        // physical ray's distance. A board at 2 before a wall at 3 gives 2; things that cannot be
        // clicked count as well.
        const float met = dot(results[0].worldPosition - eye.position(), eye.forward());
        if (met > 0 && (gazeDepth_ <= 0 || met < gazeDepth_)) gazeDepth_ = met;
    }
    if (physical.collider && hasButton(&physical.collider->node())) candidate = &physical.collider->node();
    for (const PointerHit& hit : results) {
        const Ref<Node> handler = Pointer::findHandler<PointerClickHandler>(hit.node);
        // A hit whose handler cannot be used is skipped, so a usable one behind it can still be
        // found.
        if (HasEventReceiverWithInteractable(handler)) {
            candidate = handler;
            break;
        }
    }

    const float now = float(Time::unscaledNow());
    // A target that came under a gaze that stays still waits until the pupil moves the gaze onto it.
    const bool movedOnto = bool(onset_.rest(candidate));
    if (!candidate) {
        if (_lastFloating) Pointer::send<PointerExitHandler>(_lastFloating, _eventData);
        isSelecting_ = false;
        _lastFloating = {};
        return;
    }
    if (!(candidate == _lastFloating)) {
        // The old target hears of the exit before the new one hears of the entry, and a dwell
        // begun on the old one is dropped.
        if (_lastFloating) Pointer::send<PointerExitHandler>(_lastFloating, _eventData);
        _lastFloating = candidate;
        _eventData.hit.node = candidate;
        if (Pointer::handles<PointerEnterHandler>(candidate)) Pointer::send<PointerEnterHandler>(candidate, _eventData);
        isSelecting_ = false;
        dwellStarted_ = false;
    }
    // One dwell a visit: a second click needs the gaze to leave and come back.
    if (!dwellStarted_ && movedOnto) {
        dwellStarted_ = true;
        _enterTime = now;
        // Decided once a visit: a control that becomes usable while the gaze already rests on it,
        // after its dwell was refused, is not chosen until the gaze has left and returned.
        isSelecting_ = canSelect(candidate);
    }
    if (isSelecting_ && (now - _enterTime) / SelectTime >= 1) {
        // Ended before the click is sent, so that the handler finds no dwell running and the next
        // frame cannot click again.
        isSelecting_ = false;
        _eventData.hit.node = candidate;
        GazeOnset::chose(*candidate);
        Pointer::send<PointerClickHandler>(candidate, _eventData);
    }
}

// A target without an enter handler may always be dwelt on, which lets physical buttons through;
// one that has it must also hold a usable click receiver.
bool VRControl::canSelect(Ref<Node> candidate) {
    return !Pointer::handles<PointerEnterHandler>(candidate) || HasEventReceiverWithInteractable(candidate);
}

void VRControl::CircleBarUpdate() {
    if (CircleBarImage) CircleBarImage->setFillAmount(Progress());
    // The bar stays hidden in the frame in which the dwell begins, while its progress is still 0,
    // and its active state is written only when it changes.
    const bool shown = isSelecting_ && Progress() > 0;
    if (CircleBar && CircleBar->active() != shown) CircleBar->setActive(shown);
}

void VRControl::RotateByMouse() {
    if (!Input::mouseHeld() || !_camCenter) {
        _isInitializedMouse = false;
        return;
    }
    const Vec2 position = Input::mousePosition();
    // The first frame of a drag only records the position, so the view does not jump by the
    // distance from where the last drag ended.
    if (!_isInitializedMouse) {
        _lastMousePosition = position;
        _isInitializedMouse = true;
    }
    const Vec2 delta = position - _lastMousePosition;
    _lastMousePosition = position;
    const Main& main = Main::instance();
    const float k = main.MouseRotateInverse ? -main.MouseRotateSpeed : main.MouseRotateSpeed;
    const Vec3 angles = _camCenter->euler();
    // Euler angles may come as 0 to 360, so 350 is folded to -10 before the limit; unfolded, it
    // would be cut to 85. The limit keeps the view from tipping over the pole.
    const float pitch = std::clamp(RotationX(angles.x - delta.y * k), -85.0f, 85.0f);
    _camCenter->setEuler(Vec3(pitch, angles.y + delta.x * k, angles.z));
}

// Besides turning the look centre, this sets the gravity of the whole physics world. An
// acceleration with x 0.1 and y 0.2 gives gravity (-0.4, -15, -0.2) and angles (0.2, 0, -0.4); the
// heading goes to 0 each time.
void VRControl::Acceleration() {
    if (Input::mouseHeld() || !_camCenter) return;
    const Vec3 a = Accelerometer::acceleration();
    Physics::gravity = Vec3(-2 * a.y, -15, -2 * a.x);
    _camCenter->setEuler(Vec3(-Physics::gravity.z, 0, Physics::gravity.x));
}

// Adds one heading a call and judges the latest 120. The answer is empty until the 121st sample,
// and again after a shake is found, because the window is emptied so that one shake is not
// reported twice.
String VRControl::CheckShake(float, float needPowerY) {
    if (!_camCenter) return "";
    _shakeYList.add(_camCenter->euler().y);
    if (_shakeYList.size() <= 120) return "";
    _shakeYList.removeAt(0);
    const float m = AnalysisShakeData(_shakeYList);
    if (m > 0) logInfo("ShakeX:{0} Y:{1}", 0, m);
    if (m > 0 && m > needPowerY) {
        _shakeXList.clear();
        _shakeYList.clear();
        return "shake_h";
    }
    return "";
}

float VRControl::AnalysisShakeData(const List<float>& samples) {
    const int n = samples.size();
    if (n == 0) return 0;
    List<float> deviation;
    const float reference = samples[0];
    deviation.add(0);
    for (int i = 1; i < n; ++i) {
        const float s = samples[i];
        const float d = std::abs(s - reference);
        // Headings in the same half circle give their plain distance. Across the halves, more than
        // 180 apart means that the way led over 0: from 350 to 10 the distance 340 becomes -20,
        // while 170 to 190 stays 20. A heading of exactly 180 belongs to neither half and repeats
        // the value before it.
        if (s == 180 || reference == 180) {
            deviation.add(deviation[i - 1]);
        } else if ((s < 180) == (reference < 180)) {
            deviation.add(d);
        } else {
            deviation.add(d > 180 ? d - 360 : d);
        }
    }
    // Taking the mean off centres the samples, so that a swing to and fro shows as runs above and
    // below 0.
    float mean = 0;
    for (float each : deviation) mean += each;
    mean /= float(n);
    for (float& each : deviation) each -= mean;

    bool up = deviation[0] > 0;
    float high = 0, low = 0;
    int run = 0, longRuns = 0;
    List<float> highs, lows;
    for (int i = 1; i < n; ++i) {
        const float c = deviation[i];
        if (up) {
            if (c > 0) {
                high = std::max(deviation[0], c);
                ++run;
            } else {
                highs.add(high);
                up = false;
                if (run > 10) ++longRuns;
                run = 0;
            }
        } else {
            if (c < 0) {
                low = std::min(deviation[0], c);
                ++run;
            } else {
                lows.add(low);
                up = true;
                if (run > 9) ++longRuns;
                run = 0;
            }
        }
    }
    // Fewer than five long runs are taken as an ordinary turn of the head. A run still open when
    // the samples end is not counted.
    if (longRuns < 5) return 0;
    const auto average = [](const List<float>& values) {
        float sum = 0;
        for (float each : values) sum += each;
        return values.empty() ? 0.0f : sum / float(values.size());
    };
    return std::abs(average(highs) - average(lows));
}

void VRControl::Exit() {
    const PublishTypeData type = Main::instance().contantData.PublishType;
    const Ref<VRControl> control = instance();
    // The scenario stops here: its commands would reach for the rig that goes now.
    if (const Ref<SceneFrame> frame = Main::instance().sceneFrame) frame->stopAllRoutines();
    if (type == PublishTypeData::Standalone) {
        // The scene's name is read before the rig that holds it is destroyed.
        const String scene = control ? control->selectModeScene : String("SelectMode");
        if (control) control->node().destroy();
        Scenes::loadInBackground(scene);
    } else if (type == PublishTypeData::Embed) {
        if (control) control->node().destroy();
        NorvaleModule::instance().GameExit();
    }
}

// The gyroscope look.

void VRControl_3dModeControl::start() {
    const ViewModeData mode = viewMode();
    // The sensor is also switched on while the mode is still being chosen, since a later change to
    // 3D does not start this component again. Only the 3D mode then moves the view.
    if (mode == ViewModeData::View3D || mode == ViewModeData::ViewSelectTitle) InitStart();
}

void VRControl_3dModeControl::update() {
    if (viewMode() == ViewModeData::View3D) GyroMove();
}

void VRControl_3dModeControl::GyroMove() {
    if (Input::mouseHeld()) {
        // A drag has precedence over the device's motion, so the two do not turn the view against
        // each other.
        gyroX = gyroY = 0;
        return;
    }
    if (!ControlFrame) return;
    const Vec3 rate = Gyroscope::rotationRate();
    gyroX = rate.x;
    gyroY = rate.y;
    const Vec3 angles = ControlFrame->euler();
    const float pitch = std::clamp(RotationX(angles.x - gyroX), -85.0f, 85.0f);
    ControlFrame->setEuler(Vec3(pitch, angles.y - gyroY, angles.z));
}

// The exit sign.

void VRControl_Exit::start() {
    const Ref<VRControl> control = VRControl::instance();
    // Read once, so a chapter's depth must be set on the rig before this runs; 0 stands for not
    // set and leaves the sign's own depth.
    node().setPosition(Vec3(0, control && control->VRExitDepth != 0 ? control->VRExitDepth : Depth, 0));
    node().setLocalScale(Vec3(Size, Size, Size));
}

void VRControl_Exit::update() {
    const Ref<VRControl> control = VRControl::instance();
    if (!control || !control->UIFixFrame) return;
    // The 90 degrees lay the sign flat; only the heading follows the fixed frame, so looking up or
    // down does not tilt it.
    rotationV = Vec3(90, control->UIFixFrame->euler().y, 0);
    node().setLocalEuler(rotationV);
    if (viewMode() == ViewModeData::ViewVR && Input::keyDown(Key::Escape)) Exit();
}

void VRControl_Exit::Exit() {
    if (const Ref<VRControl> control = VRControl::instance()) control->Exit();
}

// Stereo.

Routine XRModeSelect::SelectXR() {
    if (!Stereo::isLoaded("cardboard")) {
        Stereo::loadDevice("cardboard");
        co_await nextFrame();
    }
    Stereo::setEnabled(true);
}

Routine XRModeSelect::SelectNone() {
    Stereo::loadDevice("None");
    co_await nextFrame();
    Stereo::setEnabled(false);
}

void XRModeControl::InitXR() { Main::instance().contantData.ViewMode = ViewModeData::ViewSelectTitle; }

void XRModeControl::VerifyDeviceName(String newDeviceName) {
    if (newDeviceName == "none") {
        logInfo("Will load none device");
    } else if (newDeviceName == "cardboard") {
        logInfo("Will load cardboard device");
    } else {
        logInfo("Can't find device with name {0}", newDeviceName);
        // An unknown name ends here, before any loading, and leaves the stereo as it is.
        return;
    }
    run(VRSetting(newDeviceName, true));
}

Routine XRModeControl::VRSetting(String sdkName, bool flag) {
    Stereo::loadDevice(sdkName);
    co_await seconds(0.1f);
    Stereo::setEnabled(flag);
}

// The mode-selection scene.

void SelectModeSceneFrame::init() {
    Main::instance().contantData.ViewMode = ViewModeData::ViewSelectTitle;
    // The choice has no look of its own, by drag or by the device, but the kept rig comes from a 3D view, the
    // loading scene's or a chapter's: turned away there, the mode panel lay out of sight for good, and the back key
    // does not leave before the choice. It faces the panel again.
    if (vrControl && vrControl->ControlFrame) vrControl->ControlFrame->setLocalRotation(Quat::identity);
    // The script must be queued before the scenario is run.
    ScenarioData();
    run(RunScenario());
}

void SelectModeSceneFrame::ScenarioData() {
    uc->__ScheduleGroup("step01");
    uc->ShowObject(CurtainPanel());
    uc->Wait(1);
    uc->FadeIn(true);
    // The script rests here until a jump to a group moves it on; the mode panel makes one with its
    // GotoGroupKey after a choice.
    uc->__SchedulePause();
    uc->__ScheduleGroup("step02");
    uc->FadeOut(true);
    uc->Wait(0.2f);
    uc->__ChangeScene(false, {.path = firstChapter});
}

void ChapterFrame::ScheduleOXQuizEnd(Ref<Node> orgTrans, Ref<Node> quizTrans, Ref<Node> quizBGM, Ref<UiGamePanel> quiz,
                                     Ref<Node> cleared, const String& answered, const String& last,
                                     const SceneRef& next) {
    uc->Wait(1);
    // Queued ahead of showing the robot, so that it starts from scale 0 instead of standing there
    // at full size first.
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.4f);
    uc->LerpTransform(false, FutureRobot, orgTrans, quizTrans, 0.4f);
    uc->ShowObject(FutureRobot);
    uc->FadeOutMainBGM();
    uc->FadeInSubBGM(quizBGM);
    uc->ShowMissionUINoSound(0);
    uc->ShowUI(quiz);
    uc->AnimationTrigger(false, FutureRobot, "Future_OX_Select");
    uc->AudioPlay(true, false, FutureRobot, clip("자 가볍게"));
    uc->__SchedulePause();
    uc->__ScheduleGroup(answered);
    uc->Wait(2);
    uc->HideUI(quiz);
    uc->LerpScale(true, FutureRobot, Vec3(1, 1, 1), Vec3(0, 0, 0), 0.4f);
    uc->HideObject(FutureRobot);
    uc->ShowObject(cleared);
    uc->AudioPlay(true, false, AudioObject1, clip("미션클리어"));
    uc->__ScheduleGroup(last);
    uc->Wait(3);
    uc->FadeOut(true);
    uc->Wait(0.1f);
    uc->__ChangeScene(false, next);
}

void ChapterFrame::ScheduleOXQuizAfterTheRobot(Ref<Node> orgTrans, Ref<Node> quizTrans, Ref<Node> quizBGM,
                                               Ref<UiGamePanel> quiz, Ref<Node> cleared, const String& answered,
                                               const SceneRef& next) {
    uc->FadeOutMainBGM();
    uc->FadeInSubBGM(quizBGM);
    uc->AnimationTrigger(false, FutureRobot, "Future_OX_Select");
    uc->AudioPlay(false, false, FutureRobot, clip("자 가볍게"));
    uc->LerpTransform(false, FutureRobot, orgTrans, quizTrans, 0.6f);
    uc->Wait(1);
    uc->ShowUI(quiz);
    uc->ShowMissionUINoSound(0);
    uc->__SchedulePause();
    // The ending belongs to this same group, so one jump from the quiz carries the script through
    // to the next scene.
    uc->__ScheduleGroup(answered);
    uc->Wait(3);
    uc->LerpScale(true, FutureRobot, Vec3(1, 1, 1), Vec3(0, 0, 0), 0.3f);
    uc->HideObject(FutureRobot);
    uc->HideUI(quiz);
    uc->ShowObject(cleared);
    uc->AudioPlay(true, false, AudioObject1, clip("미션클리어"));
    uc->Wait(3);
    uc->FadeOut(true);
    uc->Wait(0.1f);
    uc->__ChangeScene(false, next);
}

void ChapterFrame::ScheduleQuizTimeEnd(Ref<Node> orgTrans, Ref<Node> quizTrans, Ref<UiGamePanel> quiz, float shownAfter,
                                       const String& last, const SceneRef& next) {
    uc->AnimationTrigger(false, FutureRobot, "Future_Quiz_Time");
    uc->AudioPlay(true, false, FutureRobot, clip("그럼 배운걸"));
    uc->Wait(shownAfter);
    uc->ShowUI(quiz);
    uc->LerpTransform(true, FutureRobot, orgTrans, quizTrans, 0.6f);
    uc->__SchedulePause();
    uc->__ScheduleGroup(last);
    uc->Wait(3);
    uc->FadeOut(true);
    uc->Wait(0.1f);
    uc->__ChangeScene(false, next);
}

void VideoChapterFrame::ScenarioData() {
    uc->__ScheduleGroup("step01");
    uc->ShowObject(CurtainPanel());
    uc->ShowObject(VideoPanel());
    uc->FadeIn(false);
    uc->VideoPlayHideStart(true, false, VideoPanel(), videoFile);
    uc->FadeOut(true);
    // Taken away only after the fade, so that its vanishing is not seen.
    uc->HideObject(VideoPanel());
    uc->__ChangeScene(false, {.path = nextScene});
}

void UISelectModePanel::start() {
    run(XRModeSelect::SelectNone());
    if (audioSource) audioSource->setClip(audioClip);
    Main::instance().contantData.ViewMode = ViewModeData::ViewSelectTitle;
}

// The mode is written first because placing the mission board reads it. The stereo switch runs as
// a routine of its own, and the jump to the next group does not wait for it.
void UISelectModePanel::choose(ViewModeData mode) {
    if (audioSource) audioSource->play();
    Main::instance().contantData.ViewMode = mode;
    if (const Ref<VRControl> control = VRControl::instance()) control->OffsetMissionUIPosition();
    run(mode == ViewModeData::ViewVR ? XRModeSelect::SelectXR() : XRModeSelect::SelectNone());
    Main::instance().gotoGroup(GotoGroupKey);
}

void UISelectModePanel::OnClickVRMode() { choose(ViewModeData::ViewVR); }
void UISelectModePanel::OnClick3DMode() { choose(ViewModeData::View3D); }

}  // namespace vq::app::scenario
