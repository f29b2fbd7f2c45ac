/*
 * Runs the main menu and four habitat scenes by matching the name of the node the pupil chose. A
 * Habitat table holds what differs between the habitat scenes, and HabitatHandler reads its
 * plants, next scene and flags from it. Each choice passes through the base handler first, then
 * the first matching name decides. A plant's index ties together its button name, animator
 * parameter and content panel; open() raises that parameter and hides the menu, and close()
 * reverses both.
 */
#include "lessons/e14/e142001001/lesson.h"

namespace vq::app::e142001001 {

// The `next` names link the four tables in a ring: 03 to 04, 05, 06 and back to 03.
const Habitat underWater{.plants = {{"Mulsusemi", "IsMul"}, {"Nasamal", "IsNasa"}, {"Geumjungmal", "IsGeum"}},
                         .next = "04_Plant_RootInWater",
                         .closesAllContents = true};
const Habitat rootInWater{.plants = {{"Sengigare", "IsSeng"}, {"Mulsangchu", "IsMuls"}, {"Bureokjam", "IsBure"}},
                          .next = "05_Plant_SternInWater",
                          .logsPlant = true};
const Habitat sternIn{.plants = {{"Sooryon", "IsSoor"}, {"Garae", "IsGara"}, {"Marum", "IsMaru"}},
                      .next = "06_Plant_TallOutWater"};
const Habitat tallOut{.plants = {{"Yeonkot", "IsYeon"}, {"Boodeul", "IsBood"}, {"Changpo", "IsChan"}},
                      .next = "03_Plant_UnderWater"};

namespace {

const SceneLink mainLinks[] = {
    {.button = "Go_To_Scene_03", .to = "03_Plant_UnderWater"},
    {.button = "Go_To_Scene_04", .to = "04_Plant_RootInWater"},
    {.button = "Go_To_Scene_05", .to = "05_Plant_SternInWater"},
    {.button = "Go_To_Scene_06", .to = "06_Plant_TallOutWater"},
    {.button = "Loading", .to = "02_MainMenu"},
    {.button = "Start_Btn", .to = "02_MainMenu"},
};
const SceneLink backLinks[] = {
    {.button = "Main_Btn", .to = "02_MainMenu"},
    {.button = "Back_Btn", .to = "02_MainMenu"},
};

}  // namespace

void MainHandler::start() {
    ButtonEventHandler::start();
    if (const Ref<SoundManager> manager = lessonSounds()) sound(manager->introMent);
}

void MainHandler::HandleOver(Ref<Node> sender) {
    ButtonEventHandler::HandleOver(sender);
    const String& name = sender->name();
    if (follow(mainLinks, name)) return;
    if (name == "Exit_Btn") return leaveLesson();
    if (name != "Check_Btn") return;
    const Ref<SoundManager> manager = lessonSounds();
    // Without a sound manager only this stop is skipped; the popup still closes.
    if (manager) SoundManager::stop(manager->introMent);
    closeOpeningPopup(narration());
}

void HabitatHandler::HandleOver(Ref<Node> sender) {
    ButtonEventHandler::HandleOver(sender);
    const String& name = sender->name();
    if (habitat_.logsPlant) logInfo(name);
    if (name == "Front_Btn") return fadeTo(habitat_.next);
    if (follow(backLinks, name)) return;
    if (name == "Content_Exit_Btn") return close();
    // With sternIn, "Garae" matches at plant 1, so open(1) sets "IsGara" and shows m_contents[1].
    // A name found nowhere does nothing more here.
    for (int plant = 0; plant < 3; ++plant) {
        if (name == habitat_.plants[plant].button) return open(plant);
    }
}

void HabitatHandler::open(int plant) {
    if (m_playerAnim) m_playerAnim->setBool(habitat_.plants[plant].parameter, true);
    if (m_contents.hasIndex(plant)) {
        run(DelayPopupCoroutine(m_contents[plant], 1, true));
    } else {
        logError("e142001001: no panel for {0}", habitat_.plants[plant].button);
    }
    // Buttons count from 1 while plants and panels count from 0, so plant 0 belongs to button(1).
    for (int index = 1; index <= 3; ++index) {
        if (const Ref<ButtonHandler> each = button(index)) each->GetChildCapsuleCollider(false);
    }
    if (m_menu) m_menu->hide();
}

void HabitatHandler::close() {
    const int panels = habitat_.closesAllContents ? m_contents.size() : 3;
    for (int index = 0; index < panels; ++index) {
        // The index may lie past the list or its entry may be null, so both are checked.
        if (m_contents.hasIndex(index) && m_contents[index]) m_contents[index]->hide();
        if (const Ref<ButtonHandler> each = button(index + 1)) each->GetChildCapsuleCollider(true);
    }
    if (m_menu) m_menu->show();
    // The menu is shown before this return, so it comes back even without an animator.
    if (!m_playerAnim) return;
    // close() isn't told which plant was open, so it clears the parameters of all three.
    for (const Plant& plant : habitat_.plants) m_playerAnim->setBool(plant.parameter, false);
}

}  // namespace vq::app::e142001001
