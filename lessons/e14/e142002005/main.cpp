/*
 * Runs a bus-stop lesson scene by scene: a chosen button or marker arrives in
 * MainHandler::HandleOver(), which confirms the board, sets the walkers going or fades to another
 * scene. Longer sequences are chains of callLater() steps found by name, so renaming a step means
 * changing its string too. MainHandler::start() lets the base class start first and then lays the
 * board for the viewer. MoveBus, MoveCar and trigger work apart from the handler, driven by frames
 * and collisions.
 */
#include "lessons/e14/e142002005/lesson.h"

namespace vq::app::e142002005 {
namespace {

struct Directions {
    const char* scene;
    const char* back;
    const char* front;
};

// An empty target means there is no way in that direction: in Scene07 Back_Btn leads to Scene05
// and Front_Btn does nothing. Scene03 goes on to Scene05, past Scene04.
const Directions directions[] = {
    {"Scene02", "Scene05", "Scene03"}, {"Scene03", "Scene02", "Scene05"}, {"Scene04", "Scene03", "Scene05"},
    {"Scene05", "Scene03", "Scene02"}, {"Scene07", "Scene05", ""},
};

const Vec3 morningStart{-120, 0, 14.3f}, sonataStart{-125, 0, 10.5f};
// In units per second, as they are multiplied by the frame's time.
constexpr float morningSpeed = 18, sonataSpeed = 24, busSpeed = 10;

void setShown(Ref<Node> node, bool shown) {
    if (shown)
        node->show();
    else
        node->hide();
}

}  // namespace

void ButtonEventHandler::start() {
    viewer_scene::ButtonEventHandler::start();
    if (*GlobalVariable::gbIsBeginning && m_sceneName == "02_MainMenu") {
        m_popUp2D->hide();
        GetChildCollider(true);
    }
    // Fetched once here for the later steps of the bus sequence; a scene without the bus or the
    // wheelchair skips them.
    if (m_LowBus) m_LowBusAni = m_LowBus->get<ClipPlayer>();
    if (m_WheelChair) m_WheelChairAnimator = m_WheelChair->get<Animator>();
}

void MainHandler::start() {
    ButtonEventHandler::start();
    if (m_sceneName == "Scene06") callLater("delay3", 22);
    // A scene whose ways back and on show from the start lays its board beside them: laid where the eyes rest, it
    // could come under them.
    const bool waysShown = m_btnUI && m_btnUI->activeInHierarchy();
    if (Stereo::isActive() && m_sceneName.starts_with("Scene") && !waysShown) placeTheBoardWhereTheEyesRest();
}

// Swings the board round the eye to where the head points, keeping its laid distance unless the
// pavement is in the way. Does nothing if the board is absent or hidden, or there is no main
// camera.
void MainHandler::placeTheBoardWhereTheEyesRest() {
    const Ref<Camera> camera = Camera::main();
    if (!m_popUp2D || !m_popUp2D->active() || !camera) return;
    const Node& eye = camera->node();
    // The head's turn is relative to what carries the camera, so the carrier's rotation is applied
    // outside it; a camera without a parent counts as unturned.
    const Quat carried = eye.parent() ? eye.parent()->rotation() : Quat();
    const Vec3 ahead = carried * Stereo::headRotation() * Vec3::forward;
    const Vec3 laid = m_popUp2D->position() - eye.position();
    // Below the line of sight, which then crosses the picture above its words, clear of them and of the button; never
    // far up or down.
    constexpr float below = 8, lowest = -30, highest = 10;
    const float yaw = std::atan2(ahead.x, ahead.z);
    // A level gaze gives -8 degrees; 40 down would give -48 and is held at -30, and 30 up would
    // give 22 and is held at 10. The inner clamp keeps a value rounded just past 1 from making
    // asin return NaN.
    const float pitch =
        toRadians(std::clamp(toDegrees(std::asin(std::clamp(ahead.y, -1.0f, 1.0f))) - below, lowest, highest));
    float distance = laid.length();
    // Laid low, it comes nearer and smaller alike, looking the same, so that its bottom edge stays above the pavement,
    // which cut it off where the pupil comes in looking down; a fifth more of its height allows for its growing to fit
    // each eye.
    constexpr float pavement = 0.15f, growth = 1.2f;
    const Ref<UiRect> rect = m_popUp2D->get<UiRect>();
    const float half = rect ? growth * rect->rect().height * std::abs(m_popUp2D->worldScale().y) / 2 : 0;
    // How far the bottom edge lies below the eye, taking the board as square to the line of sight:
    // at distance 2, pitch -30 degrees and half 0.5 it is 1 + 0.43 = 1.43. With 1.2 of room,
    // nearer is about 0.84 and the distance becomes about 1.68.
    const float drop = -distance * std::sin(pitch) + half * std::cos(pitch);
    const float room = eye.position().y - pavement;
    // With an eye at or below the pavement's height the factor would be zero or negative and
    // collapse or flip the board, so it then keeps its size.
    if (drop > room && room > 0) {
        const float nearer = room / drop;
        distance *= nearer;
        m_popUp2D->setLocalScale(m_popUp2D->localScale() * nearer);
    }
    m_popUp2D->setPosition(eye.position() +
                           Vec3(std::cos(pitch) * std::sin(yaw), std::sin(pitch), std::cos(pitch) * std::cos(yaw)) *
                               distance);
}

void MainHandler::HandleOver(Ref<Node> sender) {
    ButtonEventHandler::HandleOver(sender);
    const String& name = sender->name();
    if (name == "Start_Btn") return fadeTo("02_MainMenu");
    if (name == "Loading" || name == "Main_Btn") return fadeTo("Scene01");
    if (name == "Check_Btn") return confirm();
    if (name == "ConePoint") return cone(sender);
    if (name == "Back_Btn" || name == "Front_Btn") {
        // direction() gives an empty string, not null, for no way, so the first character tells
        // whether there is a scene to go to.
        if (const char* scene = direction(name == "Front_Btn"); *scene) fadeTo(scene);
    }
}

const char* MainHandler::direction(bool forward) const {
    for (const Directions& row : directions) {
        if (m_sceneName == row.scene) return forward ? row.front : row.back;
    }
    return "";
}

// Scene03 starts the chain of buses on top of the common steps; Scene05 sends its walker off and
// does not show the marker yet. Without a sound manager the steps still run, silently.
void MainHandler::confirm() {
    const Ref<SoundManager> manager = lessonSounds();
    if (m_sceneName == "Scene03") {
        if (manager) sound(manager->mentSnd2);
        callLater("bus1_go", 0);
    }
    m_popUp2D->hide();
    if (m_sceneName == "Scene05") {
        setMoving(0);
        callLater("abc", 12);
        if (manager) sound(manager->collSnd);
    } else {
        if (m_mainTitle) m_mainTitle->show();
        if (m_target) showMarker(true);
    }
    if (manager) sound(manager->mentSnd);
}

// Scene01 schedules no change of scene here: the walkers set off, and trigger fades to Scene02
// once a collider reaches it.
void MainHandler::cone(Ref<Node> sender) {
    if (m_btnUI) m_btnUI->hide();
    if (m_sceneName == "Scene01") {
        setMoving(0);
        setMoving(1);
        sender->get<ButtonHandler>()->HideWayPoint(false);
        m_mainTitle->hide();
    } else if (m_sceneName == "Scene02") {
        setMoving(0);
        // The sound manager is looked up again when the seven seconds are over, not held
        // meanwhile.
        after(7, [this] { sound(lessonSounds()->collSnd); });
        showMarker(false);
        callLater("delay", 11);
    } else if (m_sceneName == "Scene04") {
        setMoving(0);
        setMoving(1);
        showMarker(false);
        callLater("delay2", 11.7f);
    } else if (m_sceneName == "Scene05") {
        fadeTo("Scene06");
    }
}

// True shows the marker and false takes it away, though HideWayPoint() sounds the other way round.
// A scene without a marker is passed over silently.
void MainHandler::showMarker(bool bShow) {
    if (!m_target) return;
    if (const Ref<ButtonHandler> marker = m_target->get<ButtonHandler>()) return marker->HideWayPoint(bShow);
    logError("e142002005: the cone marker {0} has no gaze button", m_target->name());
}

void MainHandler::setMoving(int walker) {
    if (!m_anim.hasIndex(walker) || !m_anim[walker]) return logError("e142002005: no walker {0}", walker);
    m_anim[walker]->setBool("IsMove", true);
}

void MainHandler::SelectVRMode(int number) { *GlobalVariable::gbIsVRMode = number != 0; }

// Runs 22 seconds into Scene06, so mentSnd starts at 22, mentSnd2 at 25 and bcd is called at 27.
void MainHandler::delay3() {
    const Ref<SoundManager> manager = lessonSounds();
    sound(manager->mentSnd);
    after(3, [this] { sound(lessonSounds()->mentSnd2); });
    callLater("bcd", 5);
}

// Each step schedules the next. Counted from this one, the second bus comes at 22 seconds, the low
// bus at 37, the wheelchair at 60 and delay2 at 70, so changing one wait shifts all that follow.
void MainHandler::bus1_go() {
    setShown(m_BusGo[0], true);
    setShown(m_BusGo[1], false);
    setShown(m_BusGo[2], false);
    callLater("bus2_go", 22);
}

void MainHandler::bus2_go() {
    setShown(m_BusGo[1], true);
    setShown(m_BusGo[0], false);
    setShown(m_BusGo[2], false);
    callLater("lowbus_go", 15);
}

void MainHandler::lowbus_go() {
    m_LowBus->show();
    if (m_LowBusAni) m_LowBusAni->play();
    callLater("wheelchair_go", 23);
}

void MainHandler::wheelchair_go() {
    m_WheelChairAnimator->setController(m_WheelChairAnimator2);
    callLater("delay2", 10);
}

// Moves the player to the sender at one unit per second, keeping the player's own height. The
// exact comparison relies on moveTowards() landing on the goal in its last step. A player already
// there never enters the loop, so no fade follows.
Routine MainHandler::MovetoTarget(Ref<Node> sender) {
    const Vec3 goal(sender->position().x, m_player->position().y, sender->position().z);
    while (m_player->position() != goal) {
        co_await nextFrame();
        m_player->setPosition(moveTowards(m_player->position(), goal, Time::delta()));
        if (m_player->position() == goal) fadeTo("Scene02");
    }
}

void MoveBus::start() { m_ani = m_bus->get<ClipPlayer>(); }

// The flag reads backwards: the bus drives while m_isMove is false, and touching a trigger sets it
// and halts the bus. A bus that gets to target2 untouched is put back at x = -30 for another run.
void MoveBus::update() {
    if (!m_isMove) m_bus->setPosition(moveTowards(m_bus->position(), target2, busSpeed * Time::delta()));
    if (m_bus->position() == target2) m_bus->setPosition({-30, 0, 2.6f});
}

void MoveBus::onTriggerEnter(Ref<Collider>) { m_isMove = true; }

void MoveCar::start() { m_carSnd->play(); }

void MoveCar::update() {
    const struct {
        Ref<Node> car;
        Vec3 start, end;
        float speed;
    } lanes[] = {{m_morning, morningStart, target, morningSpeed}, {m_sonata, sonataStart, target2, sonataSpeed}};
    for (const auto& lane : lanes) {
        const Vec3 at = lane.car->position();
        // A car at its end spends one frame being put back at its start and drives on from the
        // next, so the traffic loops.
        lane.car->setPosition(at == lane.end ? lane.start : moveTowards(at, lane.end, lane.speed * Time::delta()));
    }
}

void trigger::onTriggerEnter(Ref<Collider>) {
    m_anim->play();
    m_doorSnd->play();
    m_mentSnd->play();
    // The wait lets the door be seen opening before the picture fades.
    callLater("delay", 1.5f);
}

void trigger::delay() {
    if (const Ref<ScreenFadeManager> manager = ScreenFadeManager::Instance()) manager->FadeOut("Scene02");
}

}  // namespace vq::app::e142002005
