/*
 * Holds the lesson's panels, curtains, buttons, game timer and camera helpers, most of which find
 * the camera or a parent frame through the shared VRControl and do without it when there is none.
 * The largest part moves a board off the centre of the view: it measures what the board's words
 * and controls cover there, lists the moves that would free it, and takes the smallest that keeps
 * the board in view and off its neighbours. Curtains share one fade routine that blends the block
 * image frame by frame. The timer counts only while started and tells a listener on its own node
 * when time is up.
 */
#include "frameworks/scenario/panels.h"

#include "frameworks/scenario/vr_control.h"

namespace vq::app::scenario {

// Panels.

void UiPanel::Show() {
    node().show();
    AudioResourceManager::popup();
    // OnShow runs after the node is shown, so an override already finds the panel visible.
    OnShow();
}

void UiPanel::ShowNoSound() {
    node().show();
    OnShow();
}

void UiPanel::Hide() {
    node().hide();
    OnHide();
}

void UiWorldPanel::wake() {
    _canvas = node().get<Canvas>();
    const Ref<VRControl> control = VRControl::instance();
    if (_canvas && control) _canvas->camera = control->UICameraL;
}

// The board clear of the aim.

namespace {

bool samePlace(Vec3 a, Vec3 b) { return (a - b).lengthSquared() < 1e-10f; }

}  // namespace

void AimClearance::onEnable() {
    // Opened anew, it starts from where the scene put it, unless something else has moved it meanwhile.
    if (moved_ && samePlace(node().localPosition(), placedAt_)) node().setLocalPosition(placedAt_ - shift_);
    moved_ = false;
    frames_ = 0;
}

void AimClearance::lateUpdate() {
    // Its rows are laid out over its first frames.
    if (++frames_ != 2) return;
    for (const Ref<Layout>& layout : node().getAllInChildren<Layout>()) layout->rebuild();
    const Vec3 move = shiftClear();
    if (move.lengthSquared() == 0) return;
    const Vec3 before = node().localPosition();
    node().setPosition(node().position() + move);
    placedAt_ = node().localPosition();
    // The move is made in world space but remembered in local space, because onEnable undoes it
    // there; this stays right when the parent is turned or scaled.
    shift_ = placedAt_ - before;
    moved_ = true;
}

// Returns the world-space move that frees the aim, or zero when the board should stay: no control,
// camera or rectangle, a view other than View3D, nothing in the way, or no move that fits.
Vec3 AimClearance::shiftClear() {
    const Ref<VRControl> control = VRControl::instance();
    const Ref<UiRect> rect = node().get<UiRect>();
    if (!control || !control->UICameraL || !rect || Main::instance().contantData.ViewMode != ViewModeData::View3D)
        return Vec3();
    const Camera& camera = *control->UICameraL;
    const std::array<Vec3, 4> corners = rect->worldCorners();  // bottom left, top left, top right, bottom right
    const Vec3 up = (corners[1] - corners[0]).normalized(), right = (corners[3] - corners[0]).normalized();
    const Vec3 normal = cross(right, up);
    const Vec3 eye = camera.node().position(), sight = camera.node().forward();
    const float along = dot(sight, normal);
    // The sight runs almost parallel to the board, so it has no usable crossing point and the
    // division below would blow up.
    if (std::abs(along) < 1e-4f) return Vec3();
    // Distance along the sight to the board's plane. The direction of the normal does not matter,
    // as its sign cancels in the division; zero or less means the plane is not in front of the
    // eye.
    const float distance = dot(corners[0] - eye, normal) / along;
    if (distance <= 0) return Vec3();
    const Vec3 aim = eye + sight * distance;
    // The margin grows with distance and so looks equally wide from near and far: a clearance of
    // 0.05 gives 0.1 at distance 2 and 0.2 at distance 4.
    const float clear = clearance * distance;

    // What its words (as far as their lines' letters reach) and its usable controls take about the aim, in its plane,
    // widened by the room to keep clear: across (along `right`) and in height (along `up`).
    struct Taken {
        float left, rightmost, low, top;
    };
    std::vector<Taken> taken;
    const auto take = [&](const std::vector<Vec3>& points) {
        // Without points the extents would stay infinite and describe no real part.
        if (points.empty()) return;
        Taken part{INFINITY, -INFINITY, INFINITY, -INFINITY};
        for (const Vec3& point : points) {
            // Measured from the aim, so the aim is at 0 on both axes and a part covers it when its
            // extents have opposite signs on both.
            part.left = std::min(part.left, dot(point - aim, right) - clear);
            part.rightmost = std::max(part.rightmost, dot(point - aim, right) + clear);
            part.low = std::min(part.low, dot(point - aim, up) - clear);
            part.top = std::max(part.top, dot(point - aim, up) + clear);
        }
        taken.push_back(part);
    };
    for (const Ref<Text>& text : node().getAllInChildren<Text>()) {
        if (!hasLetters(text->plainText())) continue;
        UiRect& part = text->uiRect();
        const Rect box = part.rect();
        // An empty box takes no room, and its width and height are divisors just below.
        if (box.width <= 0 || box.height <= 0) continue;
        const std::array<Vec3, 4> edge = part.worldCorners();
        // Carries a point of the text's own rectangle into the world by its share of the width and
        // height, so turned and scaled texts come out right.
        const auto at = [&](float x, float y) {
            return edge[0] + (edge[3] - edge[0]) * ((x - box.x) / box.width) +
                   (edge[1] - edge[0]) * ((y - box.y) / box.height);
        };
        std::vector<Vec3> inked;
        for (const TextLayout::Line& line : text->layout().lines()) {
            if (line.width <= 0) continue;
            const float low = line.top - line.height, end = line.left + line.width;
            inked.insert(inked.end(), {at(line.left, low), at(line.left, line.top), at(end, line.top), at(end, low)});
        }
        // All lines of a text become one block, gaps between them included.
        take(inked);
    }
    for (const Ref<Selectable>& control : node().getAllInChildren<Selectable>()) {
        if (const Ref<UiRect> part = control->node().get<UiRect>(); part && control->isUsable()) {
            const std::array<Vec3, 4> edge = part->worldCorners();
            take({edge.begin(), edge.end()});
        }
    }
    // Moved by `shift` along its up (or across, `sideways`), a part lies that much further; the aim stays at 0.
    const auto clearAt = [&](float shift, bool sideways) {
        return std::ranges::none_of(taken, [&](const Taken& part) {
            // The comparisons are strict, so an edge lying exactly on the aim counts as clear. The
            // candidate moves rely on this, since each brings an edge to exactly 0: a part from
            // -0.1 to 0.3 moved up by 0.1 starts at 0 and passes.
            return part.left + (sideways ? shift : 0) < 0 && part.rightmost + (sideways ? shift : 0) > 0 &&
                   part.low + (sideways ? 0 : shift) < 0 && part.top + (sideways ? 0 : shift) > 0;
        });
    };
    if (clearAt(0, false)) return Vec3();

    // Where corners lie in the view, from its bottom left (0, 0) to its top right (1, 1); nothing if one lies behind.
    const auto inView = [&](const std::array<Vec3, 4>& points, Vec3 offset) -> std::optional<Rect> {
        Vec2 low(INFINITY, INFINITY), high(-INFINITY, -INFINITY);
        for (const Vec3& point : points) {
            const Vec3 at = camera.worldToViewport(point + offset);
            // A point behind the camera would project to a misleading place, so the whole
            // rectangle is given up.
            if (at.z <= 0) return std::nullopt;
            low = Vec2(std::min(low.x, at.x), std::min(low.y, at.y));
            high = Vec2(std::max(high.x, at.x), std::max(high.y, at.y));
        }
        return Rect::between(low, high);
    };
    // The other boards of the chapter, those that show and those still to come: moved further onto one than it was
    // placed, it would hide its words or lose its own under it, as under the mission board, which hangs over the room.
    const std::optional<Rect> asPlaced = inView(corners, Vec3());
    const auto met = [](const Rect& a, const Rect& b) {
        const Rect both = a.intersection(b);
        return both.width * both.height;
    };
    List<std::pair<Rect, float>> others;  // each with how much of it the board meets as placed
    const auto keepClearOf = [&](Node& board) {
        const Ref<UiRect> area = board.get<UiRect>();
        if (!area) return;
        // The overlap as placed becomes the limit for this board: fitsAt allows that much and no
        // more, so a board that already touches a neighbour can still move away from it.
        if (const std::optional<Rect> seen = inView(area->worldCorners(), Vec3()))
            others.add({*seen, asPlaced ? met(*seen, *asPlaced) : 0});
    };
    // Asked for by itself because the search below skips boards under the camera, which would
    // leave it out if it hangs there. Being listed twice does no harm, as both entries carry the
    // same limit.
    if (control->uiMissionInfo && control->uiMissionInfo->node().activeInHierarchy())
        keepClearOf(control->uiMissionInfo->node());
    for (const Ref<Node>& root : Scenes::roots()) {
        for (const Ref<Canvas>& canvas : root->getAllInChildren<Canvas>(Inactive::Include)) {
            Node& board = canvas->node();
            // Leaves out the board itself, canvases within it, those that contain it, and those
            // that travel with the camera.
            if (&board == &node() || board.isInside(&node()) || node().isInside(&board) ||
                board.isInside(&camera.node()))
                continue;
            keepClearOf(board);
        }
    }
    const auto fitsAt = [&](Vec3 move) {
        const std::optional<Rect> area = inView(corners, move);
        // Keeps a border of 2% of the view on each side: a left edge at 0.01 is refused, one at
        // 0.03 passes.
        if (!area || area->x < 0.02f || area->y < 0.02f || area->max().x > 0.98f || area->max().y > 0.98f) return false;
        return std::ranges::none_of(others, [&](const auto& other) { return met(other.first, *area) > other.second; });
    };
    // Each edge of a part brought to the aim, the least move first.
    std::vector<std::pair<float, bool>> shifts;
    // Parts that do not cover the aim add candidates too, because the way out of one part may lead
    // onto the next. With heights -0.2 to 0.1 and 0.05 to 0.3, moving down 0.1 frees the first but
    // puts the second on the aim; moving up 0.2 frees both.
    for (const Taken& part : taken) {
        shifts.insert(shifts.end(),
                      {{-part.top, false}, {-part.low, false}, {-part.rightmost, true}, {-part.left, true}});
    }
    std::ranges::sort(shifts, [](const auto& a, const auto& b) {
        // Of two equally long moves the vertical one goes first, since false sorts before true.
        return std::abs(a.first) != std::abs(b.first) ? std::abs(a.first) < std::abs(b.first) : a.second < b.second;
    });
    // Aside it goes only a little, a quarter of its width: further it would cover what the room shows beside it.
    const float aside = (corners[3] - corners[0]).length() / 4;
    for (const auto& [shift, sideways] : shifts) {
        const Vec3 move = (sideways ? right : up) * shift;
        // The limit on length holds for sideways moves only. The first candidate to pass is the
        // shortest, thanks to the sorting.
        if ((!sideways || std::abs(shift) <= aside) && clearAt(shift, sideways) && fitsAt(move)) return move;
    }
    return Vec3();
}

void UiMissionInfo::showCaption(int missionNumber) {
    for (int i = 0; i < goMissions.size(); ++i) {
        // Exactly the caption at this zero-based index stays on; a number outside the list turns
        // them all off.
        if (goMissions[i]) goMissions[i]->setActive(i == missionNumber);
    }
}

void UiMissionInfo::Show(int missionNumber) {
    // The caption is switched first, so OnShow already finds the right one.
    showCaption(missionNumber);
    Show();
}

void UiMissionInfo::ShowNoSound(int missionNumber) {
    showCaption(missionNumber);
    ShowNoSound();
}

void UiMissionInfo::UpdateScore(int score) {
    if (txtScore) txtScore->setText(toText(score));
}

void UiScore::start() {
    txtMission->setText("");
    txtQuiz->setText("");
    txtTotal->setText("0");
    // Needs at least one grade sprite and all the text fields set, as nothing is checked here.
    imgGrade->setSprite(sprGrades[0]);
}

void UIObjectFrame::start() {
    const Ref<VRControl> control = VRControl::instance();
    if (control && canvas) canvas->camera = control->UICameraL;
}

// The game timer.

void GameTimer::start() {
    timeLimit = Timer;
    for (const Ref<Component>& component : node().getAll<Component>()) {
        // The first component on this node that implements IGameTimer becomes the listener;
        // without one, time runs out silently.
        if (const Ref<IGameTimer> found = component.as<IGameTimer>()) {
            listener = found;
            break;
        }
    }
    timeCount = 0;
}

void GameTimer::update() {
    if (!isStart) return;
    timeCount += Time::delta();
    if (timeCount > timeLimit) GameTimeEnd();
}

void GameTimer::GameTimeEnd() {
    // Stopped before the listener is told, so a listener that starts the timer again from its
    // callback is not stopped straight afterwards.
    isStart = false;
    if (listener) listener->GameTimeEnd();
}

// The caller owns `kept`, which saves the lookup on later calls. While it is null the node is
// searched again, so a timer added later is still found.
Ref<GameTimer> GameTimer::on(Component& game, Ref<GameTimer>& kept) {
    if (!kept) kept = game.node().get<GameTimer>();
    return kept;
}

void GameTimer::startOn(Component& game, Ref<GameTimer>& kept, bool b) {
    if (const Ref<GameTimer> timer = on(game, kept)) timer->GameTimeStart(b);
}

void GameTimer::resetOn(Component& game, Ref<GameTimer>& kept) {
    if (const Ref<GameTimer> timer = on(game, kept)) timer->GameTimerReset();
}

// Returns the clip's length in seconds, so the caller can wait for its end, or 0 when nothing was
// played.
float playFor(const Ref<AudioSource>& source, const Shared<AudioClip>& clip) {
    if (!source || !clip) return 0;
    source->playClip(clip);
    return clip->length();
}

void switchButton(const Ref<Button>& button, bool on) {
    if (button) button->setEnabled(on);
}

void switchButtonAndItsLook(const Ref<Button>& button, bool on) {
    if (!button) return;
    button->setEnabled(on);
    const Ref<Graphic> face = button->targetGraphic();
    // Writes the disabled tint straight onto the face. Switching on writes no tint here.
    if (!on && face && button->transition == Transition::Tint) face->tint = button->disabledColor;
}

void switchNode(const Ref<Node>& node, bool on) {
    if (node) node->setActive(on);
}

void switchImage(const Ref<Image>& image, bool on) {
    if (image) image->setEnabled(on);
}

// Curtains.

Routine UiCurtainScreen::RoutineFade(Color color, float duration) {
    const Color from = imgBlock->color;
    for (float t = 0; t < duration && imgBlock;) {
        // Time is added before blending, and the share is capped at 1, so the last step lands
        // exactly on the target: with a duration of 0.7, a t of 0.71 still gives 1. A duration of
        // zero leaves the colour as it was.
        t += Time::delta();
        imgBlock->color = lerp(from, color, clamp01(t / duration));
        co_await endOfFrame();
    }
}

Routine UiCurtainScreen::FadeOut(Values v) {
    // A hidden node is shown before the fade. The duration is read from the second value, so the
    // list needs at least two.
    node().show();
    co_await RoutineFade(Color(0, 0, 0, 1), v[1].floatValue);
}

Routine UiCurtainScreen::FadeIn(Values v) {
    node().show();
    co_await RoutineFade(Color(0, 0, 0, 0), v[1].floatValue);
    // Hidden only once fully clear, so the curtain does not vanish in mid-fade.
    node().hide();
}

// Fades to opaque black, and Fade_Out to clear, the reverse of the two routines that take Values.
// Neither shows or hides the node.
RoutineHandle UiCurtainScreen::FadeIn(Color, float duration) { return run(RoutineFade(Color(0, 0, 0, 1), duration)); }

RoutineHandle UiCurtainScreen::Fade_Out(float duration) { return run(RoutineFade(Color(0, 0, 0, 0), duration)); }

void UiCurtainScreen::Active(Color color) {
    imgBlock->color = color;
    imgBlock->setEnabled(true);
}

void UiCurtainScreen::Disable() { imgBlock->setEnabled(false); }

void UiCurtainScreen::OnAwake() {
    if (imgBlock) imgBlock->setEnabled(false);
}

namespace {
Color red(float alpha) { return Color(1, 0, 0, alpha); }
}  // namespace

RoutineHandle UiEmergencyCurtainScreen::FadeIn(float duration) { return run(RoutineFade(red(0.5f), duration)); }

RoutineHandle UiEmergencyCurtainScreen::Fade_Out(float duration) { return run(RoutineFade(red(0.1f), duration)); }

void UiEmergencyCurtainScreen::start() {
    const Ref<VRControl> control = VRControl::instance();
    if (control && control->UICameraL) control->Hang(node(), control->UICameraL->node(), Vec3(0, 0, 1.7f));
    if (audioClip && audioSource1) audioSource1->setClip(audioClip);
    // Set before the routines start, because both loops test it first and would otherwise end at
    // once.
    EmergencFlag = true;
    run(EmergencStart());
    if (!alarmInBlink) run(EmergencSoundStart());
}

Routine UiEmergencyCurtainScreen::EmergencStart() {
    while (EmergencFlag) {
        // Checked once per blink, about every 1.4 seconds, so a clip still playing is not cut off
        // and restarts with a later blink.
        if (alarmInBlink && audioClip && audioSource1 && !audioSource1->isPlaying()) audioSource1->play();
        co_await RoutineFade(red(0.45f), 0.7f);
        co_await endOfFrame();
        co_await RoutineFade(red(0.15f), 0.7f);
        co_await endOfFrame();
    }
}

Routine UiEmergencyCurtainScreen::EmergencSoundStart() {
    if (!audioClip) co_return;
    while (EmergencFlag) {
        if (audioSource1 && !audioSource1->isPlaying()) audioSource1->play();
        // Waits for the clip and a pause of 2.5 seconds: a clip of 3 seconds comes round every
        // 5.5.
        co_await seconds(audioClip->length() + 2.5f);
    }
}

void UiEmergencyCurtainScreen::onDisable() {
    if (audioSource1) audioSource1->stop();
    // Both loops end at their next test of this flag. Without alarmInBlink the whole node is
    // destroyed below, so such a curtain serves for one showing.
    EmergencFlag = false;
    if (imgBlock) imgBlock->color = red(0.45f);
    if (!alarmInBlink) node().destroy();
}

// Buttons.

void PhysicsButton::onPointerClick(PointerEvent&) { m_OnClick(); }

void ButtonSound::wake() {
    // Listens to whichever kinds of button the node carries, one or both.
    if (const Ref<Button> button = node().get<Button>()) button->onClick.add({this, &ButtonSound::OnClickButton});
    if (const Ref<PhysicsButton> physics = node().get<PhysicsButton>()) {
        physics->m_OnClick.add({this, &ButtonSound::OnClickButton});
    }
}

void ButtonSound::OnClickButton() {
    if (AudioResourceManager::instance) AudioResourceManager::instance->PlayUiClick();
}

bool Object3DButton::CheckPoint(Vec3 oPoint, Vec3 nPoint) {
    // Sorts positions into cells 80 wide, centred on multiples of 80. Pressing at 41 and releasing
    // at 119 both give 1 and match, while 119 and 121 give 1 and 2 and do not, so the cell counts
    // and not the distance.
    const auto cell = [](float value) { return std::nearbyint(value / 80); };
    return cell(oPoint.x) == cell(nPoint.x) && cell(oPoint.y) == cell(nPoint.y) && cell(oPoint.z) == cell(nPoint.z);
}

void Object3DButton::update() {
    const Ref<VRControl> control = VRControl::instance();
    if (!control || !control->UICameraL) return;
    const Vec2 pointer = Input::mousePosition();
    const RayHit hit = Physics::raycast(control->UICameraL->touchRay(pointer));
    // Presses and releases count only while the pointer's ray hits this very node.
    if (!hit.collider || !(&hit.collider->node() == &node())) return;
    const Vec3 at(pointer.x, pointer.y, 0);
    if (Input::mouseDown()) mousePoint = at;
    if (Input::mouseUp() && CheckPoint(mousePoint, at) && isUsable()) onClick();
}

void UIOneButton::start() { switchButtonAndItsLook(button, enabledFlag); }

void UIOneButton::OnClick() {
    // Switched off before the jump, so a step of that group that calls InitOrder has the last
    // word.
    switchButtonAndItsLook(button, false);
    Main::instance().gotoGroup(GotoGroupKey);
}

void UIOneButton::InitOrder() { switchButtonAndItsLook(button, true); }

void FixCameraView::start() {
    if (Fix) SetFix();
}

void FixCameraView::SetFix() {
    const Ref<VRControl> control = VRControl::instance();
    if (!control) return;
    Node* parent = nullptr;
    // There is no falling back from one parent to the other: if the chosen one is missing, the
    // node stays where it is.
    if (onFixFrame && control->UIFixFrame) parent = &*control->UIFixFrame;
    if (!onFixFrame && control->UICameraL) parent = &control->UICameraL->node();
    if (parent) control->Hang(node(), *parent, Vec3(0, 0, Depth));
}

void FixCameraView::onDisable() {
    // Only this component goes; the node stays where it was hung.
    if (OnceShow) destroyComponent();
}

void CameraShake::wake() {
    const Ref<VRControl> control = VRControl::instance();
    // A transform set beforehand is kept; the control's frame is the default.
    if (!camTransform && control) camTransform = control->ControlFrame;
}

void CameraShake::onEnable() {
    // This is the rest position for every shake, so the transform must be at rest when the
    // component is enabled.
    if (camTransform) originalPos = camTransform->localPosition();
}

void CameraShake::update() {
    if (!camTransform) return;
    if (shakeDuration > 0) {
        // Each offset starts from the rest position and not from the last one, so the shake cannot
        // drift. A duration of 0.5 with a decreaseFactor of 2 lasts 0.25 seconds.
        camTransform->setLocalPosition(originalPos + Random::insideUnitSphere() * shakeAmount);
        shakeDuration -= Time::delta() * decreaseFactor;
    } else {
        shakeDuration = 0;
        // Written on every frame without a shake, so while this component is enabled other code
        // cannot lastingly move the transform.
        camTransform->setLocalPosition(originalPos);
    }
}

}  // namespace vq::app::scenario
