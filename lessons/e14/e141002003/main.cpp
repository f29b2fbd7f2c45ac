#include "lessons/e14/e141002003/lesson.h"

namespace vq::app::e141002003 {
namespace {

const SceneLink links[] = {
    {.button = "School_Btn", .to = "03_School"},
    {.button = "PostOffice_Btn", .to = "04_Post"},
    {.button = "Hospital_Btn", .to = "05_Hospital"},
    {.button = "Click_Btn", .to = "03_School"},
    {.button = "Main_Btn", .to = "03_School"},
    {.button = "Back_Btn", .to = "02_Stage_Select"},
    {.button = "Front_Btn", .to = "04_Post", .from = "03_School"},
    {.button = "Front_Btn", .to = "05_Hospital", .from = "04_Post"},
    {.button = "Front_Btn", .to = "03_School", .from = "05_Hospital"},
};
const char* const markers[] = {"School_Location_Effect", "Post_Office_Location_Effect", "Hospital_Location_Effect"};
const char* const speeds[] = {"X1", "X2", "X4"};
const char* const speedLogs[] = {"1배", "2배", "4배"};
constexpr const char* menuScene = "02_Stage_Select";

/// Shows or hides a button of the controls: its face, its gaze collider of `kind` and its label.
void setLook(Ref<Node> button, ColliderKind kind, bool on) {
    if (!button) return logError("e141002003: a control is missing");
    if (const Ref<Image> image = button->get<Image>()) image->setEnabled(on);
    for (const Ref<Collider> collider : button->getAll<Collider>()) {
        if (collider->kind == kind) collider->setEnabled(on);
    }
    if (const Ref<Node> label = button->find("Text")) label->setActive(on);
}

Ref<Node> at(const List<Ref<Node>>& list, int index) { return list.hasIndex(index) ? list[index] : Ref<Node>(); }

/// Go (`tf`) or stop; only the button `num` stays, or, with 2, neither and the control panel goes.
void goStop(const List<Ref<Node>>& buttons, bool tf, int num, bool panelToo) {
    *moveOn = tf;
    setLook(at(buttons, 0), ColliderKind::Sphere, false);
    setLook(at(buttons, 1), ColliderKind::Sphere, false);
    if (num != 2) return setLook(at(buttons, num), ColliderKind::Sphere, true);
    if (const Ref<Node> panel = at(buttons, 2); panel && panelToo) panel->hide();
}

/// The speed `num`: its button gives way to its mark, and the traveller goes 0.01 × 2^num a frame.
void showSpeed(const List<Ref<Node>>& controls, Ref<MiniMap> minimap, int num) {
    for (int index = 0; index < 3; ++index) {
        setLook(at(controls, index), ColliderKind::Box, true);
        if (const Ref<Node> mark = at(controls, index + 3)) mark->hide();
    }
    setLook(at(controls, num), ColliderKind::Box, false);
    if (const Ref<Node> mark = at(controls, num + 3)) mark->show();
    if (minimap) minimap->m_speed = 0.01f * static_cast<float>(1 << num);
}

int speedOf(StringView name) {
    for (int num = 0; num < 3; ++num) {
        if (name == speeds[num]) return num;
    }
    return -1;
}

}  // namespace

void ButtonEventHandler::HandleOver(Ref<Node> sender) {
    const String& name = sender->name();
    if (name != "Bottom_Side_Collision") viewer_scene::ButtonEventHandler::HandleOver(sender);
    if (name == "Loading") {
        fadeTo(menuScene);
    } else if (name == "Exit_Btn") {
        leaveLesson();
    }
}

namespace {

/// Turns what the traveller carries about its upright, keeping its distance and height, to stand ahead of where the
/// eyes look: the traveller walks where it looks, and the rig keeps the heading the scene began with.
void bringAhead(Ref<Node> carried) {
    const Ref<Camera> camera = Camera::main();
    if (!carried || !carried->parent() || !camera) return;
    const Node& rig = *carried->parent();
    Vec3 ahead = rig.rotation().inverse() * camera->node().forward();
    ahead.y = 0;
    const Vec3 at = carried->localPosition();
    const float distance = Vec2(at.x, at.z).length();
    if (ahead.lengthSquared() < 1e-6f || distance < 1e-4f) return;
    ahead = ahead.normalized() * distance;
    carried->setLocalPosition({ahead.x, at.y, ahead.z});
}

/// Where its middle would lie past the top or the bottom of the view, turns it about the eyes, up or down, onto the
/// line of sight, and brings it nearer as far as the ground or a house would hide any of it, turned to the eyes: a
/// popup kept at the traveller's height ran past the eyes' lower edge under a head raised far and out of sight above
/// one bowed far. The panel then clears the gaze's dot itself.
void upOrDownToTheSight(Ref<Node> panel) {
    const Ref<Camera> camera = Camera::main();
    const Ref<UiRect> rect = panel ? panel->get<UiRect>() : nullptr;
    if (!rect || !camera) return;
    const Node& eye = camera->node();
    const Vec3 from = eye.position(), sight = eye.forward();
    float away = (panel->position() - from).length();
    if (sight.lengthSquared() < 1e-6f || away < 1e-4f) return;
    // Partly out of the view, it comes in by itself; only one whose middle lies past its top or bottom is turned.
    if (const Vec3 middle = camera->worldToViewport(panel->position()); middle.z > 0 && middle.y > 0 && middle.y < 1)
        return;
    for (const Ref<Layout>& layout : panel->getAllInChildren<Layout>()) layout->rebuild();
    const Vec3 scale = panel->worldScale();
    const Vec3 across = eye.right() * (rect->rect().width * std::abs(scale.x) / 2),
               up = eye.up() * (rect->rect().height * std::abs(scale.y) / 2);
    List<Bounds> others;
    for (const Ref<Node>& root : Scenes::roots()) {
        for (const Ref<Renderer>& renderer : root->getAllInChildren<Renderer>()) {
            if (!renderer->enabled() || renderer->node().isInside(panel)) continue;
            if (const Bounds bounds = renderer->bounds(); !bounds.contains(from)) others.add(bounds);
        }
    }
    // Turned to the eyes about its middle: whether anything nearer hides any of it.
    const auto corners = [&](Vec3 middle) {
        return std::array{middle - across - up, middle - across + up, middle + across + up, middle + across - up};
    };
    const auto hidden = [&](Vec3 middle) {
        for (const Vec3 point : corners(middle)) {
            const Ray ray(from, point - from);
            for (const Bounds& bounds : others) {
                const std::optional<float> at = bounds.raycast(ray);
                if (at && *at < distance(from, point)) return true;
            }
        }
        return false;
    };
    const Vec3 way = sight.normalized();
    for (int step = 0; step < 12 && hidden(from + way * away); ++step) away *= 0.85f;
    panel->setPosition(from + way * away);
}

}  // namespace

void Handler::start() {
    ButtonEventHandler::start();
    *moveOn = false;
    upOrDownToTheSight(m_popUp2D);
}

void Handler::HandleOver(Ref<Node> sender) {
    ButtonEventHandler::HandleOver(sender);
    const String& name = sender->name();
    const bool toPlace = name == "School_Btn" || name == "PostOffice_Btn" || name == "Hospital_Btn";
    if (follow(links, name)) {
        if (toPlace) GetChildBoxCollider(false);
        return;
    }
    if (name == "CheckButton") {
        if (m_sceneName == menuScene) {
            if (m_mainTitle) m_mainTitle->show();
        } else {
            if (const Ref<Node> panel = at(m_goStop, 2)) panel->show();
            if (m_map) m_map->show();
        }
        if (m_popUp2D) m_popUp2D->hide();
        if (const Ref<viewer_scene::SoundManager> manager = sounds()) sound(manager->mentSnd);
    } else if (name == "Go_Forward") {
        GoStopCtr(true, 1);
    } else if (name == "Stop") {
        GoStopCtr(false, 0);
    } else if (const int num = speedOf(name); num >= 0) {
        ShowSpdCtl(num);
        logInfo(speedLogs[num]);
    } else if (std::ranges::find(markers, name) != std::end(markers)) {
        Clear();
    }
}

void Handler::GoStopCtr(bool tf, int num) { goStop(m_goStop, tf, num, true); }

void Handler::ShowSpdCtl(int num) { showSpeed(m_speedctl, m_minimap, num); }

void Handler::Clear() {
    GoStopCtr(false, 2);
    if (m_map) m_map->hide();
    bringAhead(m_clearPopup);
    upOrDownToTheSight(m_clearPopup);
    bringAhead(m_effect);
    if (m_clearPopup) m_clearPopup->show();
    if (m_effect) m_effect->show();
    if (const Ref<SoundManager> manager = lessonSounds()) sound(manager->m_ceremony);
}

void ButtonEventHandler2::onEnable() {
    for (const Ref<ButtonHandler2> each : m_buttons) {
        if (each) each->OnClick.add({this, &ButtonEventHandler2::handle});
    }
}

void ButtonEventHandler2::onDisable() {
    for (const Ref<ButtonHandler2> each : m_buttons) {
        if (each) each->OnClick.removeAll(this);
    }
}

void ButtonEventHandler2::HandleOver(Ref<Node> sender) {
    const String& name = sender->name();
    if (name == "Go_Forward") return GoStopCtr(true, 1);
    if (name == "Stop") return GoStopCtr(false, 0);
    if (const int num = speedOf(name); num >= 0) {
        ShowSpdCtl(num);
        logInfo(speedLogs[num]);
    }
}

void ButtonEventHandler2::GoStopCtr(bool tf, int num) { goStop(m_goStop, tf, num, false); }

void ButtonEventHandler2::ShowSpdCtl(int num) { showSpeed(m_speedctl, m_minimap, num); }

void MiniMap::start() {
    *rnd = Random::value();
    logInfo("{0}", *rnd);
    m_startPos = Vec3(-170.3f, 28.6f, 0);
    if (*rnd <= 0.5f) {
        node().setPosition(Vec3(35.87f, -8.709f, 18.58f));
        node().setEuler(Vec3(0, -142.678f, 0));
        m_startPos = Vec3(-170.3f, 26.0f, 0);
    }
    const Vec3 icon = m_player ? m_player->node().localPosition() : Vec3::zero;
    playerOri = icon + Vec3(m_startPos.x, m_startPos.y, 0);
    ratio = Vec2(-3.5f, -3.5f);
    *moveOn = false;
}

Vec3 MiniMap::PlayerPos() const {
    const Vec3 at = node().position();
    return Vec3(at.x * ratio.x + playerOri.x, at.z * ratio.y + playerOri.y, playerOri.z);
}

void MiniMap::update() {
    if (m_player) m_player->node().setLocalPosition(PlayerPos());
    if (!m_camera) return;
    const Node& eye = m_camera->node();
    const Vec3 angles = eye.euler();
    if (m_player) m_player->node().setEuler(Vec3(angles.x, angles.y, 180 - angles.y));
    Vec3 way = eye.forward();
    way.y = 0;
    way = way.lengthSquared() > 0 ? way.normalized() : Vec3::zero;
    if (*moveOn) node().setPosition(node().position() + way * m_speed);
}

void MiniMap::onTriggerEnter(Ref<Collider> other) {
    if (m_ctr) {
        if (const Ref<Handler> handler = m_ctr->get<Handler>()) handler->HandleOver(&other->node());
    }
    for (const Ref<Collider> collider : other->node().getAll<Collider>()) {
        if (collider->kind == ColliderKind::Box) collider->setEnabled(false);
    }
}

void FollowMiniMap::FollowRotateTarget() {
    struct Placement {
        Ref<Node> element;
        float tilt, low, high;
        std::optional<float> distance;
        float drop;  ///< below the traveller's height
    };
    List<Placement> placements = {{target, 39, 4, 36, m_dist, 0.55f}, {target2, 90, 45, 90, std::nullopt, 0}};
    for (const Ref<Node> each : target1) placements.add({each, 0, 45, 70, 0.21f, 0});
    const float t = std::clamp(m_speed * Time::delta(), 0.0f, 1.0f);
    const Vec3 viewer = node().euler();
    for (const Placement& placement : placements) {
        if (!placement.element) continue;
        const Vec3 angles = placement.element->euler();
        const float yaw = lerpAngle(viewer.y, angles.y, t);
        const float pitch = lerpAngle(viewer.x, angles.x, t);
        if (pitch > placement.low && pitch < placement.high) continue;
        const Quat turn = Quat::euler(Vec3(placement.tilt, yaw, 0));
        placement.element->setRotation(turn);
        if (!placement.distance) continue;
        Vec3 to = node().position() + turn * Vec3::forward * *placement.distance;
        if (m_player) to.y = m_player->position().y - placement.drop;
        placement.element->setPosition(to);
    }
}

}  // namespace vq::app::e141002003
