/*
 * Turns the name of the object the pupil picks into a scene change, and reads the current scene's
 * name to decide where the forward and back buttons lead. Points count from 1 in names but from 0
 * in the cone list, so the number is shifted when a glide starts. The visit flags outlast a scene
 * change, which keeps an overview's narration to its first entry.
 */
#include "lessons/e14/e142002004/lesson.h"

namespace vq::app::e142002004 {
namespace {

constexpr int pointsOfA = 7, pointsOfB = 4;

/// The number of a point or point scene: "A05" or "SceneA_05" in scene `letter`, else 0.
int pointNumber(StringView name, StringView prefix, int count) {
    // The length test comes before the indexing, so a short name is not read past its end. With
    // prefix "SceneA_" and count 7, "SceneA_05" gives 5, while "SceneA" and "SceneA_08" give 0.
    if (!name.starts_with(prefix) || name.size() != prefix.size() + 2 || name[prefix.size()] != '0') return 0;
    const int number = name[prefix.size() + 1] - '0';
    return number >= 1 && number <= count ? number : 0;
}

String pointScene(char scene, int number) { return formatText("Scene{0}_0{1}", String(1, scene), number); }

}  // namespace

void ButtonEventHandler::HandleOver(Ref<Node> sender) {
    viewer_scene::ButtonEventHandler::HandleOver(sender);
    if (sender->name() == "Exit_Btn") leaveLesson();
}

void Handler::start() {
    ButtonEventHandler::start();
    for (auto [scene, visit] : {std::pair{"SceneA", &VisitA}, std::pair{"SceneB", &VisitB}}) {
        if (m_sceneName != scene) continue;
        if (!**visit) {
            if (const Ref<viewer_scene::SoundManager> manager = sounds()) sound(manager->mentSnd);
        }
        **visit = true;
    }
}

void Handler::HandleOver(Ref<Node> sender) {
    ButtonEventHandler::HandleOver(sender);
    const String& name = sender->name();
    if (const int a = pointNumber(name, "A", pointsOfA)) {
        run(CamMove(a - 1));
        return fadeTo(pointScene('A', a));
    }
    if (const int b = pointNumber(name, "B", pointsOfB)) {
        run(CamMove(b - 1));
        return fadeTo(pointScene('B', b));
    }
    if (name == "Front_Btn") return front();
    if (name == "Back_Btn") return back();
    if (name == "SceneA_Btn") return fadeTo("SceneA");
    if (name == "SceneB_Btn") return fadeTo("SceneB");
    if (name == "Loading") return fadeTo("MainMenu");
    if (name == "Main_Btn") {
        *GlobalVariable::gbIsBeginning = true;
        return fadeTo("MainMenu");
    }
    if (name == "CheckButton") {
        closeOpeningPopup(narration());
    }
}

void Handler::front() {
    // The remainder wraps the last point to the first: 7 % 7 + 1 is 1, while 3 % 7 + 1 is 4.
    if (const int a = pointNumber(m_sceneName, "SceneA_", pointsOfA)) return fadeTo(pointScene('A', a % pointsOfA + 1));
    if (const int b = pointNumber(m_sceneName, "SceneB_", pointsOfB)) return fadeTo(pointScene('B', b % pointsOfB + 1));
    if (m_sceneName != "SceneA") return;
    if (const Ref<SoundManager> manager = lessonSounds()) sound(manager->m_sceneJump);
    fadeTo("SceneB");
}

void Handler::back() {
    if (pointNumber(m_sceneName, "SceneA_", pointsOfA)) return fadeTo("SceneA");
    if (pointNumber(m_sceneName, "SceneB_", pointsOfB)) return fadeTo("SceneB");
    if (m_sceneName != "SceneB") return;
    if (const Ref<SoundManager> manager = lessonSounds()) sound(manager->m_sceneJump);
    fadeTo("SceneA");
}

Routine Handler::CamMove(int num) {
    for (const Ref<Node> cone : m_cone) {
        if (cone) cone->hide();
    }
    if (const Ref<SoundManager> manager = lessonSounds()) sound(manager->m_planeJump);
    // The cones are hidden by now, so a bad index still clears them; only the glide is dropped.
    if (!m_cone.hasIndex(num) || !m_cone[num] || !m_player) {
        co_return logError("e142002004: no cone {0} to glide to", num + 1);
    }
    const Vec3 goal = m_cone[num]->position();
    // The loop has no end of its own: once there, it holds the view at the goal.
    while (true) {
        const Vec3 from = m_player->position();
        const Vec3 way = goal - from;
        const float length = way.length();
        // From 0.1 away, three steps of 0.03 leave 0.01, and the next lands on the goal. That
        // branch also keeps a zero length out of the division.
        m_player->setPosition(length <= 0.03f ? goal : from + way * (0.03f / length));
        co_await nextFrame();
    }
}

}  // namespace vq::app::e142002004
