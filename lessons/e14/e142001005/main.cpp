/*
 * Moves the learner between a main menu, four season scenes and the detail scenes of their
 * flowers. A handler first lets the base class deal with the button, then picks the next scene
 * from the button's name. The scene name itself is the state: "Scene03_B" is the second flower of
 * "Scene03", so names are taken apart and rebuilt rather than an index kept. The seasons table
 * bounds the flowers and links the seasons into a ring.
 */
#include "lessons/e14/e142001005/lesson.h"

namespace vq::app::e142001005 {
namespace {

const SceneLink mainLinks[] = {
    {.button = "Season_01", .to = "Scene02"}, {.button = "Season_02", .to = "Scene03"},
    {.button = "Season_03", .to = "Scene04"}, {.button = "Season_04", .to = "Scene05"},
    {.button = "Loading", .to = "MainMenu"},
};

/// The flowers of each season scene, and the season after it.
struct Season {
    const char* scene;
    int flowers;
    const char* next;
};
const Season seasons[] = {
    {"Scene02", 5, "Scene03"}, {"Scene03", 5, "Scene04"}, {"Scene04", 3, "Scene05"}, {"Scene05", 0, "Scene02"}};

/// Where a detail scene's front button leads: the next flower of its season, the last back to the first.
String nextDetail(const String& scene, int flowers) {
    // With 5 flowers, "Scene02_E" has letter 4, and (4 + 1) % 5 = 0 gives "Scene02_A". The count
    // is a divisor, so it must not be zero.
    const int letter = scene.back() - 'A';
    return scene.substr(0, scene.size() - 1) + String(1, char('A' + (letter + 1) % flowers));
}

}  // namespace

void ButtonEventHandler::playGuide() const {
    if (const Ref<viewer_scene::SoundManager> manager = sounds()) sound(manager->mentSnd);
}

void ButtonEventHandler::onBackInMain() {
    viewer_scene::ButtonEventHandler::onBackInMain();
    playGuide();
}

void ButtonEventHandler::toMenu() {
    *GlobalVariable::gbIsBeginning = true;
    fadeTo("MainMenu");
}

void MainMenuHandler::HandleOver(Ref<Node> sender) {
    ButtonEventHandler::HandleOver(sender);
    const String& name = sender->name();
    if (follow(mainLinks, name)) return;
    if (name == "Exit_Btn") return leaveLesson();
    if (name != "Check_Btn") return;
    closeOpeningPopup(narration());
}

void FlowerHandler::HandleOver(Ref<Node> sender) {
    ButtonEventHandler::HandleOver(sender);
    const String& name = sender->name();
    for (const Season& season : seasons) {
        if (m_sceneName != season.scene) continue;
        if (name == "Main_Btn" || name == "Back_Btn") return toMenu();
        if (name == "Front_Btn") return fadeTo(season.next);
        constexpr StringView point = "PF_ConePoint_";
        if (!name.starts_with(point) || name.size() != point.size() + 1) return;
        // "PF_ConePoint_3" gives 2 and opens the scene ending in "_C". In Scene04, with 3 flowers,
        // "PF_ConePoint_4" gives 3 and does nothing.
        const int flower = name.back() - '1';
        if (flower >= 0 && flower < season.flowers) fadeTo(m_sceneName + "_" + String(1, char('A' + flower)));
        return;
    }
}

void DetailSceneHandler::HandleOver(Ref<Node> sender) {
    ButtonEventHandler::HandleOver(sender);
    if (sender->name() == "CheckButton") run(PlayerMove());
    Spring(sender);
    Summer(sender);
    Autumn(sender);
}

// Acts only in a detail scene of the given season: for '2' the scene name must be "Scene02_" and
// exactly one more character.
void DetailSceneHandler::season(char number, Ref<Node> sender) {
    const String parent = "Scene0" + String(1, number);
    if (!m_sceneName.starts_with(parent + "_") || m_sceneName.size() != parent.size() + 2) return;
    const String& name = sender->name();
    if (name == "Main_Btn") return toMenu();
    if (name == "Back_Btn") return fadeTo(parent);
    if (name != "Front_Btn") return;
    for (const Season& season : seasons) {
        if (parent == season.scene) fadeTo(nextDetail(m_sceneName, season.flowers));
    }
}

Routine DetailSceneHandler::PlayerMove() {
    if (m_popUp2D) m_popUp2D->hide();
    if (m_menu) m_menu->hide();
    if (!m_player) co_return logError("e142001005: no player to walk");
    const Vec3 target(m_player->position().x, m_player->position().y, 3);
    // Arrived within a hair: a world position read back through the rig's parents is not always exact.
    const auto arrived = [&] { return (target - m_player->position()).length() < 1e-4f; };
    while (!arrived()) {
        co_await nextFrame();
        const Vec3 way = target - m_player->position();
        const float step = 2 * Time::delta();
        // Walks 2 units a second, so a 0.1 s frame moves 0.2. A remainder no longer than the step
        // lands on the target itself, which prevents overshoot and a division by a zero length.
        m_player->setPosition(way.length() <= step ? target : m_player->position() + way * (step / way.length()));
        if (arrived() && m_menu) m_menu->show();
    }
}

}  // namespace vq::app::e142001005
