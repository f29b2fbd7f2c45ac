/*
 * Answers the lesson's buttons by the name of the node that was pressed. HandleOver tries the
 * plain scene links first, then the area buttons, the move points and last the ring and popup
 * buttons. The longer answers are routines handed to run, which move the globe or the player,
 * wait, and end in a fade to another scene. The current scene's name tells which of the four areas
 * the pupil is in. The axe routines stand apart and pair a chopping sound with a puff of dust.
 */
#include "lessons/e13/e132002004/lesson.h"

namespace vq::app::e132002004 {
namespace {

const SceneLink links[] = {
    {.button = "A01Cone", .to = "SceneA02"}, {.button = "B01Cone", .to = "SceneB02"},
    {.button = "B02Cone", .to = "SceneB02"}, {.button = "C01Cone", .to = "SceneC02"},
    {.button = "C02Cone", .to = "SceneC02"}, {.button = "D01Cone", .to = "SceneD02"},
    {.button = "D02Cone", .to = "SceneD02"}, {.button = "Main_Btn", .to = "02_Main"},
    {.button = "Loading", .to = "02_Main"},
};

/// A move point, the walk point it leads to, and the code of the house's inside.
struct MovePoint {
    const char* name;
    // The code is looked up in MoveScene, where 4, 7, 10 and 13 open the insides of areas A to D.
    int walkPoint, code;
};

const MovePoint movePoints[] = {
    {"PF_MovePoint_Jeju", 0, 4},     {"PF_MovePoint_Jeju (1)", 1, 4},   {"PF_MovePoint_Izba", 0, 7},
    {"PF_MovePoint_Izba (1)", 1, 7}, {"PF_MovePoint_Water", 0, 10},     {"PF_MovePoint_Water (1)", 1, 10},
    {"PF_MovePoint_House", 0, 13},   {"PF_MovePoint_House (1)", 1, 13},
};

const char* const areaButtons[] = {"AreaA_Btn", "AreaB_Btn", "AreaC_Btn", "AreaD_Btn"};

/// The area of an area scene, 0 to 3; -1 elsewhere.
int areaOf(const String& scene) {
    // The length is tested first, so that reading scene[5] stays within the name. "SceneB02" gives
    // 1, while "02_Main" gives -1.
    if (scene.size() < 6 || !scene.starts_with("Scene") || scene[5] < 'A' || scene[5] > 'D') return -1;
    return scene[5] - 'A';
}

// The sum is an int and must go back to char to be joined as a letter: area 2 gives "SceneC01".
String firstSceneOf(int area) { return String("Scene") + char('A' + area) + "01"; }

}  // namespace

void Handler::HandleOver(Ref<Node> sender) {
    ButtonEventHandler::HandleOver(sender);
    const String& name = sender->name();
    if (follow(links, name)) return;
    for (int area = 0; area < 4; ++area) {
        if (name != areaButtons[area]) continue;
        SetAlpha();
        run(EarthMove(area));
        return;
    }
    for (const MovePoint& point : movePoints) {
        if (name != point.name) continue;
        // The walk leads past where the area's popup stands, which the pupil would pass through if it still showed.
        if (m_popUp2D) m_popUp2D->hide();
        // The walk and the timed fade are separate routines, so the scene changes after its own
        // delay whether or not the player has arrived.
        run(MovePlayer(point.walkPoint));
        run(MoveScene(point.code));
        return;
    }
    if (name == "Front_Btn") {
        stepRing(1);
    } else if (name == "Back_Btn") {
        // Three steps forward in a ring of four is one step back, and it keeps the remainder from
        // going negative: from area 0, (0 + 3) % 4 gives 3.
        stepRing(3);
    } else if (name == "CheckButton") {
        const Ref<SoundManager> manager = lessonSounds();
        closeOpeningPopup(manager ? manager->mentSnd1 : nullptr);
    }
}

void Handler::stepRing(int by) {
    const int area = areaOf(m_sceneName);
    if (area >= 0) fadeTo(firstSceneOf((area + by) % 4));
}

// Makes the menu buttons invisible and switches off their box colliders, leaving the nodes
// themselves active. Colliders of other kinds stay on.
void Handler::SetAlpha() {
    for (const Ref<Node> button : m_menuBtn) {
        if (!button) continue;
        for (const Ref<Graphic> graphic : button->getAllInChildren<Graphic>()) graphic->setAlpha(0);
        for (const Ref<Collider> collider : button->getAll<Collider>()) {
            if (collider->kind == ColliderKind::Box) collider->setEnabled(false);
        }
    }
}

// The area serves both as the animator's "num" and as the index of the globe's material. An area
// without a material keeps the present one, and the fade follows all the same.
Routine Handler::EarthMove(int area) {
    if (const Ref<Animator> animator = m_earth->get<Animator>()) animator->setInt("num", area);
    if (const Ref<Renderer> renderer = m_earth_material ? m_earth_material->get<Renderer>() : nullptr) {
        if (m_Material.hasIndex(area) && m_Material[area]) renderer->setMaterial(m_Material[area]);
    }
    co_await walkTo(m_earth, m_earthPos->position(), 0.3f, true);
    co_await seconds(2.7f);
    fadeTo(firstSceneOf(area));
}

Routine Handler::MovePlayer(int point) {
    if (const Ref<SoundManager> manager = lessonSounds()) sound(manager->m_walkSnd);
    // Every walk point loses its box collider before the wanted point is checked, so they stay off
    // even when the point turns out to be missing.
    for (const Ref<Node> each : m_walk) {
        if (!each) continue;
        for (const Ref<Collider> collider : each->getAll<Collider>()) {
            if (collider->kind == ColliderKind::Box) collider->setEnabled(false);
        }
    }
    if (!m_walk.hasIndex(point) || !m_walk[point]) {
        logError("e132002004: no walk point {0} in {1}", point, m_sceneName);
        co_return;
    }
    const Vec3 to = m_walk[point]->position();
    // Only x and z come from the walk point; the player keeps their own height.
    co_await walkTo(m_player, Vec3(to.x, m_player->position().y, to.z), 0.05f, true);
}

// A code that is not in the table waits like the others and then changes nothing.
Routine Handler::MoveScene(int code) {
    co_await seconds(2.5f);
    const std::pair<int, const char*> insides[] = {
        {4, "SceneA_In"}, {7, "SceneB_In"}, {10, "SceneC_In"}, {13, "SceneD_In"}};
    for (const auto& [each, scene] : insides) {
        if (each == code) fadeTo(scene);
    }
}

// The scene is checked once, before the loop. One round lasts 0.5 + 0.15 + 2.135 = 2.785 seconds,
// with the dust 0.15 seconds after the sound.
Routine AxeSnd::chop() {
    if (Scenes::activeName() != "SceneB02") co_return;
    while (true) {
        co_await seconds(0.5f);
        if (const Ref<SoundManager> manager = SoundManager::Instance().as<SoundManager>()) {
            SoundManager::play(manager->m_axeSnd);
        }
        co_await seconds(0.15f);
        if (m_dust) m_dust->play();
        co_await seconds(2.135f);
    }
}

// Whatever collider enters counts as a blow, since the argument is not looked at.
void AxeCollision::onTriggerEnter(Ref<Collider>) { run(blow()); }

Routine AxeCollision::blow() {
    if (const Ref<SoundManager> manager = SoundManager::Instance().as<SoundManager>()) {
        SoundManager::play(manager->m_axeSnd);
    }
    co_await seconds(0.1f);
    if (m_dust) m_dust->play();
}

}  // namespace vq::app::e132002004
