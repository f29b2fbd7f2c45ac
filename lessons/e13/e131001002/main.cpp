/*
 * Carries the pupil from the introduction through the choice of a zone to the walk between way
 * points. The choice lives in gbNum, which outlasts the scene change: chooseZone writes it, start
 * reads it in the walking scene to place the walker, and VRMode::wake clears it. Clicks arrive in
 * HandleOver, which tries the scene links before the names it handles itself.
 */
#include "lessons/e13/e131001002/lesson.h"

namespace vq::app::e131001002 {
namespace {

const SceneLink links[] = {
    {.button = "Start_Btn", .to = "02_Stage_Select", .setsBegun = true},
    {.button = "Main_Btn", .to = "02_Stage_Select", .setsBegun = true},
    {.button = "Back_Btn", .to = "02_Stage_Select", .setsBegun = true},
    {.button = "Loading", .to = "02_Stage_Select"},
};

const char* const zones[] = {"A_Zone", "B_Zone", "C_Zone"};

}  // namespace

void VRMode::wake() {
    viewer_scene::VRMode::wake();
    // Clearing the zone here means that the next wake finds 0 and fades in again.
    if (*gbNum != 0) {
        *gbNum = 0;
        return;
    }
    if (const Ref<Node> holder = findNode("FadeManager")) {
        if (const Ref<ScreenFadeManager> manager = holder->get<ScreenFadeManager>()) {
            manager->run(manager->WaitForFadeIn(false, String()));
        }
    }
}

Ref<SoundManager> MainMenu::footSounds() const { return sounds().as<SoundManager>(); }

void MainMenu::start() {
    ButtonEventHandler::start();
    if (m_sceneName == "03_MainMenu") {
        if (const Ref<viewer_scene::SoundManager> manager = sounds()) sound(manager->mentSnd);
        *GlobalVariable::gbIsBeginning = true;
        // Zone n has its start at index n - 1. With gbNum still 0 no index matches, and the walker
        // stays where the scene put it.
        for (int index = 0; index < 3; ++index) {
            if (*gbNum != index + 1) continue;
            if (!m_dummi.hasIndex(index) || !m_dummi[index]) {
                logError("e131001002: no start for zone {0}", index + 1);
                break;
            }
            m_player->setPosition(m_dummi[index]->position());
            m_player->setRotation(m_dummi[index]->rotation());
            wayPoint(index, false);
            // From either end only the middle way point stays open: zone 3 hides index 2 here,
            // then 0 and 2, which leaves WayPoint_02. From the middle both ends stay open.
            if (index != 1) {
                wayPoint(0, false);
                wayPoint(2, false);
            }
        }
    }
    if (*GlobalVariable::gbIsBeginning && m_sceneName == "02_Stage_Select") {
        if (m_popUp2D) m_popUp2D->hide();
        if (m_mainTitle) m_mainTitle->show();
    }
}

void MainMenu::wayPoint(int index, bool shown) {
    if (const Ref<ButtonHandler> point = button(index)) point->HideWayPoint(shown);
}

void MainMenu::HandleOver(Ref<Node> sender) {
    ButtonEventHandler::HandleOver(sender);
    const String& name = sender->name();
    if (follow(links, name)) return;
    if (name == "Check_Btn") {
        if (m_popUp2D) m_popUp2D->hide();
        if (m_mainTitle) m_mainTitle->show();
        if (const Ref<viewer_scene::SoundManager> manager = sounds()) sound(manager->mentSnd);
    } else if (name == "Exit_Btn") {
        leaveLesson();
    } else if (name.starts_with("WayPoint_0") && name.size() == 11 && name[10] >= '1' && name[10] <= '3') {
        // The digit stands at index 10, after the ten characters of "WayPoint_0"; the size is
        // tested before it is read.
        if (m_menuBtn) m_menuBtn->hide();
        run(MoveToTarget(sender));
    } else {
        for (int index = 0; index < 3; ++index) {
            if (name == zones[index]) chooseZone(index + 1, name);
        }
    }
}

void MainMenu::chooseZone(int zone, const String& name) {
    *gbNum = zone;
    // The button's name is also the trigger's name, so the two must be renamed together.
    if (m_anim) m_anim->setTrigger(name);
    callLater("DelayChangeScene", 2);
    if (m_mainTitle) m_mainTitle->hide();
}

Routine MainMenu::MoveToTarget(Ref<Node> sender) {
    for (int index = 0; index < 3; ++index) wayPoint(index, false);
    if (m_anim) m_anim->setBool("IsWalk", true);
    const Ref<SoundManager> manager = footSounds();
    if (manager) sound(manager->footSnd);
    // The target keeps the walker's own height, so the camera doesn't sink to the way point's.
    const Vec3 target(sender->position().x, m_player->position().y, sender->position().z);
    co_await walkTo(m_player, target, m_speed);
    if (manager) SoundManager::stop(manager->footSnd);
    for (int index = 0; index < 3; ++index) {
        if (const Ref<ButtonHandler> point = button(index)) {
            point->HideWayPoint(point->node().position().x != m_player->position().x);
        }
    }
    if (m_menuBtn) m_menuBtn->show();
    if (m_anim) m_anim->setBool("IsWalk", false);
    // The way point just reached is hidden whatever the comparison of x above gave.
    if (const Ref<ButtonHandler> clicked = sender->get<ButtonHandler>()) clicked->HideWayPoint(false);
}

}  // namespace vq::app::e131001002
