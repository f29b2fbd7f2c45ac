/*
 * Turns the name of the button looked at into a scene change, a popup or a sound. The link tables
 * are tried first, and what they don't take falls to fixed names or, in a habitat, to the name's
 * length. MainMenu runs the shared handler before its own links, but Animal replaces that handler
 * wholly. Within a habitat the gaze's layers alternate: the animals' layer while looking about,
 * "UI" while a popup is open.
 */
#include "lessons/e13/e132001001/lesson.h"

namespace vq::app::e132001001 {
namespace {

const SceneLink baseLinks[] = {{.button = "Start_Btn", .to = "02_Stage_Select"}};

const SceneLink menuLinks[] = {
    {.button = "Loading", .to = "02_Stage_Select"},
    {.button = "Mudflat_Select_Btn", .to = "03_Mudflat"},
    {.button = "Ocean_Select_Btn", .to = "04_Ocean"},
    {.button = "Lake_Select_Btn", .to = "05_Lake"},
};

// The ring of the habitats, both ways.
const SceneLink animalLinks[] = {
    {.button = "Front_Btn", .to = "04_Ocean", .from = "03_Mudflat"},
    {.button = "Front_Btn", .to = "05_Lake", .from = "04_Ocean"},
    {.button = "Front_Btn", .to = "03_Mudflat", .from = "05_Lake"},
    {.button = "Back_Btn", .to = "05_Lake", .from = "03_Mudflat"},
    {.button = "Back_Btn", .to = "03_Mudflat", .from = "04_Ocean"},
    {.button = "Back_Btn", .to = "04_Ocean", .from = "05_Lake"},
    {.button = "Main_Btn", .to = "02_Stage_Select"},
};

// These names already tell the habitat, so no row needs a from.
const SceneLink subStageLinks[] = {
    {.button = "Front_Btn_Mud", .to = "04_Ocean"},    {.button = "Front_Btn_Ocean", .to = "05_Lake"},
    {.button = "Front_Btn_Lake", .to = "03_Mudflat"}, {.button = "Back_Btn_Mud", .to = "05_Lake"},
    {.button = "Back_Btn_Ocean", .to = "03_Mudflat"}, {.button = "Back_Btn_Lake", .to = "04_Ocean"},
    {.button = "Main_Btn", .to = "02_Stage_Select"},
};

/// The popup and the sound that an animal's name opens, by the name's length.
struct AnimalRow {
    int length, popup, sound;
};

// Renaming a node can change what it opens, and names of equal length open the same popup.
// "Ocean_Mackerel" has 14 letters and opens popup 0 with sound 0; a length without a row, such as
// 19, gives the click alone.
const AnimalRow animals[] = {{12, 1, 1}, {13, 1, 1}, {14, 0, 0}, {15, 1, 3}, {16, 2, 2},
                             {17, 0, 0}, {18, 0, 0}, {20, 3, 2}, {21, 2, 1}};

}  // namespace

void ButtonEventHandler::HandleOver(Ref<Node> sender) {
    const String& name = sender->name();
    logInfo(name);
    if (const Ref<viewer_scene::SoundManager> manager = sounds()) sound(manager->btnSnd);
    if (follow(baseLinks, name)) return;
    if (name == "CheckButton") {
        closeOpeningPopup(narration());
    } else if (name == "Exit") {
        leaveLesson();
    }
}

void MainMenu::HandleOver(Ref<Node> sender) {
    ButtonEventHandler::HandleOver(sender);
    if (follow(menuLinks, sender->name())) return;
    if (sender->name() == "Exit_Btn") leaveLesson();
}

bool Animal::moveOn(const String& name) {
    if (follow(animalLinks, name)) return true;
    return name == "Front_Btn" || name == "Back_Btn";  // outside the ring they only sound
}

bool SubStage::moveOn(const String& name) { return follow(subStageLinks, name); }

void Animal::HandleOver(Ref<Node> sender) {
    if (const Ref<viewer_scene::SoundManager> manager = sounds()) sound(manager->btnSnd);
    // Taken at the moment of the click, for openPopup to turn the popup's holder by.
    angle = m_maincamera->rotation();
    const String& name = sender->name();
    const int length = int(name.size());
    logInfo(toText(length));
    // Must come before the lengths: "Front_Btn_Lake" has 14 letters and would otherwise open popup
    // 0 like an animal.
    if (moveOn(name)) return;

    // "Exit" has 4 letters, so here it goes back to the stage selection, where the shared handler
    // would leave the lesson.
    if (length == 4 || length == 5) {
        fadeTo("02_Stage_Select");
    } else if (length == 7) {
        closePopups();
    } else if (length == 11) {
        // "CheckButton" has 11 letters: the introduction closes, the animals come within the
        // gaze's reach and the narration starts.
        gazeOn(objectLayer());
        if (m_popUppap) m_popUppap->hide();
        if (const Ref<viewer_scene::SoundManager> manager = sounds()) sound(manager->mentSnd);
    } else {
        for (const AnimalRow& row : animals) {
            if (row.length == length) openPopup(row.popup, row.sound);
        }
    }
}

// Logs an index out of range or an empty slot and returns an empty Ref, which callers test before
// use.
Ref<Node> Animal::entry(const List<Ref<Node>>& list, int index, const char* what) const {
    if (list.hasIndex(index) && list[index]) return list[index];
    logError("e132001001: {0} has no {1} {2}", m_sceneName, what, index);
    return {};
}

// Replaces the whole set of layers; "Water" stays in it whichever layer is asked for.
void Animal::gazeOn(const char* layer) {
    if (const Ref<EyeRayCast> gaze = m_maincamera->get<EyeRayCast>()) gaze->setLayers({layer, "Water"});
}

void Animal::openPopup(int popup, int soundIndex) {
    if (m_subPopupRot) m_subPopupRot->setRotation(angle);
    if (const Ref<Node> shown = entry(m_subPopup, popup, "popup")) shown->show();
    objClick(soundIndex);
}

void Animal::objClick(int num) {
    gazeOn("UI");
    if (const Ref<Node> close = entry(m_exitBtn, 0, "close button")) close->show();
    const Ref<SoundManager> manager = lessonSounds();
    if (!manager) return;
    // The narration may still be running from the introduction and would talk over the animal.
    SoundManager::stop(manager->mentSnd);
    if (manager->m_animal.hasIndex(num)) {
        sound(manager->m_animal[num]);
    } else {
        logError("e132001001: {0} has no animal sound {1}", m_sceneName, num);
    }
}

void Animal::closePopups() {
    for (const Ref<Node> popup : m_subPopup) {
        if (popup) popup->hide();
    }
    if (const Ref<SoundManager> manager = lessonSounds()) {
        for (const Ref<AudioSource> each : manager->m_animal) SoundManager::stop(each);
    }
    // The habitat's own layer: a scene whose animals lie on "Object" keeps them in reach after the first popup.
    gazeOn(objectLayer());
    // Both entries go, and objClick brings back only entry 0. A list with fewer than two logs an
    // error at each closing.
    for (int index = 0; index < 2; ++index) {
        if (const Ref<Node> each = entry(m_exitBtn, index, "close button")) each->hide();
    }
}

}  // namespace vq::app::e132001001
