/*
 * Drives the island lesson by the names of what the pupil clicks, and moves a node up and down on
 * the waves. A click enters HandleOver, which looks its name up in the tables of scene links,
 * areas and finches before it tries the buttons with work of their own. The voyage is two routines
 * in a row: the first turns the ship and starts the second, which sails it and fades to the map on
 * the way. The flag m_isTurn is shared by the clicks that flip it and the routine that turns the
 * viewer.
 */
#include "lessons/e14/e141001007/lesson.h"

namespace vq::app::e141001007 {
namespace {

const SceneLink links[] = {
    {.button = "Start_Btn", .to = "02_Intro02"},
    {.button = "Loading", .to = "02_Intro02"},
    {.button = "Main_Btn", .to = "02_Main"},
    {.button = "Back_Btn", .to = "02_Main"},
};

/// The areas of the map, and the finches whose scenes they lead to.
const std::pair<const char*, const char*> areas[] = {
    {"AreaA_Btn", "SceneA_Cactus"},
    {"AreaB_Btn", "SceneB_Bug"},
    {"AreaC_Btn", "SceneC_Fruit"},
};
const std::pair<const char*, const char*> finches[] = {
    {"PF_Finch_01A", "SceneA_CactusD"},  {"PF_Finch_02B", "SceneB_BugD02"},   {"PF_Finch_07B", "SceneB_BugD07"},
    {"PF_Finch_05C", "SceneC_FruitD03"}, {"PF_Finch_07C", "SceneC_FruitD08"},
};

constexpr const char* introScene = "02_Intro02";
constexpr float shoreZ = -247;

}  // namespace

void MenuButtnHandler::start() {
    ButtonEventHandler::start();
    // Once begun, the intro opens with its title (the base sees to that) and the map opens with its animation.
    if (*GlobalVariable::gbIsBeginning && m_sceneName == "02_Main") playMap();
    if (const Ref<viewer_scene::SoundManager> manager = sounds()) sound(manager->mentSnd);
}

void MenuButtnHandler::playMap() const {
    if (m_anim) m_anim->play();
}

void MenuButtnHandler::jumpTo(const String& scene) {
    if (const Ref<SoundManager> manager = lessonSounds()) sound(manager->jumpSnd);
    fadeTo(scene);
}

// A name found in one of the tables ends the handling there, so the chain of single buttons below
// sees only names that lead to no scene by themselves.
void MenuButtnHandler::HandleOver(Ref<Node> sender) {
    ButtonEventHandler::HandleOver(sender);
    const String& name = sender->name();
    if (follow(links, name)) return;
    for (const auto& [button, scene] : areas) {
        if (name != button) continue;
        if (m_map) m_map->hide();
        return jumpTo(scene);
    }
    for (const auto& [finch, scene] : finches) {
        if (name == finch) return jumpTo(scene);
    }
    if (name == "Check_Btn") {
        if (m_sceneName == introScene) {
            closeOpeningPopup();
        } else {
            if (m_popUp2D) m_popUp2D->hide();
            if (m_map) m_map->show();
            playMap();
        }
    } else if (name == "PF_ConePoint_A") {
        run(rShip());
    } else if (name == "RotateTurn") {
        // The second click clears the flag: the routine already running stops at its next check,
        // and the one started here only shows the menu again, as its loop never begins.
        m_isTurn = !m_isTurn;
        run(RotateCamera(true));
    } else if (name == "Exit_Btn") {
        leaveLesson();
    }
}

Routine MenuButtnHandler::rShip() {
    if (m_mainTitle) m_mainTitle->hide();
    const Ref<SoundManager> manager = lessonSounds();
    if (manager) sound(manager->shipSnd);
    if (!m_ship) co_return logError("e141001007: no ship to sail");
    const Vec3 target(0, 90, 0);
    while ((m_ship->euler() - target).lengthSquared() >= 1e-10f) {
        co_await nextFrame();
        if (!m_ship) co_return;
        // The step grows with the frame's time, so the turn takes equally long at any frame rate:
        // from a yaw of 30 it lasts (90 - 30) / 15 = 4 seconds.
        m_ship->setEuler(moveTowards(m_ship->euler(), target, 15 * Time::delta()));
        // The yaw read back from the rotation is 90 only to the precision of the conversion.
        if (std::abs(m_ship->euler().y - 90) < 1e-3f) {
            if (manager) SoundManager::stop(manager->shipSnd);
            run(mShip());
            co_return;
        }
    }
}

Routine MenuButtnHandler::mShip() {
    // The target lies well past shoreZ, so the ship is still under way when the fade starts: at
    // height 0, from z -297, it gets there after about 5 seconds.
    const Vec3 target(m_ship->position().x, 0, -74);
    while ((m_ship->position() - target).lengthSquared() >= 1e-10f) {
        co_await nextFrame();
        if (!m_ship) co_return;
        m_ship->setPosition(moveTowards(m_ship->position(), target, 10 * Time::delta()));
        if (m_ship->position().z > shoreZ) co_return fadeTo("02_Main");
    }
}

Routine MenuButtnHandler::RotateCamera(bool isLeft) {
    if (m_menuUI) m_menuUI->setActive(!m_isTurn);
    while (m_isTurn) {
        co_await nextFrame();
        // Asked again after the wait, as a click may have cleared the flag in the meantime.
        if (m_isTurn && m_player) m_player->rotate(Vec3::up, (isLeft ? 10 : -10) * Time::delta());
    }
}

void ShipMove::update() {
    const float t = Time::now();
    const Vec3 at = node().position();
    // With orgY 2 and moveDis 0.2 the height swings between 1.8 and 2.2. x and z are read back
    // each frame, so whatever else moves the node along goes on undisturbed.
    node().setPosition(Vec3(at.x, orgY + moveDis * std::sin(t * waveSpeed), at.z));
    const Vec3 angles = node().localEuler();
    // The roll stays within one degree to either side and runs half a radian ahead of the bobbing.
    node().setLocalEuler(Vec3(angles.x, angles.y, std::sin(t * waveSpeed + 0.5f)));
}

}  // namespace vq::app::e141001007
