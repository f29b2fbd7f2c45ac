/*
 * Turns the name of a chosen node into a scene change, a popup or a camera move. The base handler
 * tries the links shared by the scenes first, then the menu goes through its own tables. What
 * takes time runs as a routine: a walk waits before it fades, and a detail view swaps its panels
 * after its wait.
 */
#include "lessons/e14/e142001002/lesson.h"

namespace vq::app::e142001002 {
namespace {

const SceneLink links[] = {
    {.button = "Start_Btn", .to = "02_MainMenu"},
    {.button = "Back", .to = "02_MainMenu"},
    {.button = "Main_Btn", .to = "02_MainMenu"},
};

/// Arrows that walk to an area, and those that go there at once, with the guide.
const std::pair<const char*, const char*> walks[] = {
    {"Arrow_Ui_To_Cactus_Grp", "03_Cactus_Area"},
    {"Arrow_Ui_To_Baobab", "04_Baobab_Area"},
    {"Arrow_Ui_To_Oasis", "05_Oasis_Area"},
};
const SceneLink guided[] = {
    {.button = "Front_Btn", .to = "02_MainMenu"},
    {.button = "Back_Btn", .to = "02_MainMenu"},
    {.button = "Arrow_Ui_To_Cactus_Grp_N", .to = "03_Cactus_Area"},
    {.button = "Arrow_Ui_To_Baobab_N", .to = "04_Baobab_Area"},
    {.button = "Arrow_Ui_To_Oasis_N", .to = "05_Oasis_Area"},
};

/// A detail's camera move: the wait, the value of "camMove", the popup and whether it opens.
struct DetailMove {
    const char* button;
    float seconds;
    int num, popNum;
    bool onoff;
};
// Opening and closing rows pair up by popNum: "Kumho_Detail" sets "camMove" to 3 and opens popup 1
// after a second, "Content_Exit_Btn2" sets 4 and closes it after a wait of 0.
const DetailMove details[] = {
    {"Cactus_Detail", 1, 1, 0, true},      {"Agave", 1, 1, 0, true},        {"Content_Exit_Btn", 0, 2, 0, false},
    {"Content_Exit_Btn1", 0, 2, 0, false}, {"Kumho_Detail", 1, 3, 1, true}, {"Content_Exit_Btn2", 0, 4, 1, false},
};

}  // namespace

void ButtonEventHandler::HandleOver(Ref<Node> sender) {
    const String& name = sender->name();
    logInfo(name);
    viewer_scene::ButtonEventHandler::HandleOver(sender);
    if (follow(links, name)) return;
    if (name == "CheckButton") {
        const Ref<SoundManager> manager = lessonSounds();
        closeOpeningPopup(manager && !manager->Narration.empty() ? manager->Narration[0] : nullptr);
    } else if (name == "Exit_Btn") {
        leaveLesson();
    }
}

void MainMenu::playGuide() const {
    if (const Ref<viewer_scene::SoundManager> manager = sounds()) sound(manager->mentSnd);
}

void MainMenu::HandleOver(Ref<Node> sender) {
    // Whether the base acted on the name is not reported back, so the lookups below still run: a
    // name put in both tables would be acted on twice.
    ButtonEventHandler::HandleOver(sender);
    const String& name = sender->name();
    if (name == "Loading") return fadeTo("02_MainMenu");
    for (const auto& [button, scene] : walks) {
        if (name == button) return void(run(Walk(scene)));
    }
    for (const SceneLink& link : guided) {
        if (name == link.button) playGuide();
    }
    if (follow(guided, name)) return;
    for (const DetailMove& move : details) {
        if (name == move.button) run(camMove(move.seconds, "camMove", move.num, move.popNum, move.onoff));
    }
}

void MainMenu::CollisionUnEnable() {
    for (const Ref<Collider> arrow : m_mainArrows) {
        if (arrow) arrow->setEnabled(false);
    }
}

Routine MainMenu::Walk(String str) {
    // The arrows' colliders go off first, so that none can be hit during the 3.5 seconds; nothing
    // here turns them on again, as the walk ends in another scene.
    CollisionUnEnable();
    float time = 0;
    m_player->setBool("step", true);
    playGuide();
    while (time < 3.5f) {
        time += Time::delta();
        co_await nextFrame();
    }
    co_await Open(str);
}

Routine MainMenu::Open(String str) {
    fadeTo(str);
    co_await nextFrame();
}

Routine MainMenu::camMove(float seconds, String str, int num, int popNum, bool onoff) {
    m_player->setInt(str, num);
    // Opening turns the plants' colliders off before the wait, closing turns them on again.
    for (const Ref<Node> plant : m_plants) {
        if (!plant) continue;
        for (const Ref<Collider> box : plant->getAll<Collider>()) box->setEnabled(!onoff);
    }
    co_await vq::seconds(seconds);
    // Both lists must hold popNum, since the popup and its text effect switch as a pair, one on
    // and the other off.
    if (!m_detailPopup.hasIndex(popNum) || !m_textEffect.hasIndex(popNum)) {
        co_return logError("e142001002: no detail popup {0}", popNum);
    }
    m_detailPopup[popNum]->setActive(onoff);
    m_textEffect[popNum]->setActive(!onoff);
}

}  // namespace vq::app::e142001002
