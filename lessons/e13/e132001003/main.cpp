/*
 * Runs the lesson by matching the name of the node the viewer picks: HandleOver first tries the
 * scene links, then opens or closes popups, starts the walk to a cone or jumps between the two
 * places. Opening and closing a place's popup also switches the gaze's layer, so what lies behind
 * an open popup cannot be picked. The walk and the scene change are separate routines, tied only
 * by a fixed delay.
 */
#include "lessons/e13/e132001003/lesson.h"

namespace vq::app::e132001003 {
namespace {

const SceneLink links[] = {
    {.button = "Main_Btn", .to = "Scene01_Main"},
    {.button = "Loading", .to = "Scene01_Main"},
};

}  // namespace

void ButtonEventHandler::onBackInMain() {
    if (m_popUp2D) m_popUp2D->show();
    if (m_mainTitle) m_mainTitle->hide();
}

void Handler::start() {
    ButtonEventHandler::start();
    // The narration does not start here: in the main scene the clip is handed to closeOpeningPopup
    // once CheckButton is picked.
    if (m_sceneName == "Scene01_Main" || m_sceneName == "01_VR_Mode") return;
    if (const Ref<SoundManager> manager = lessonSounds()) sound(manager->m_ment);
}

void Handler::SetShowPopup(bool flag) {
    // Without a gaze under m_player the popup still opens or closes; only the layers stay as they
    // were.
    const Ref<EyeRayCast> gaze = m_player ? m_player->getInChildren<EyeRayCast>() : nullptr;
    if (!gaze) return logError("e132001003: no gaze on the viewer");
    gaze->setLayers({flag ? "UI" : "TransparentFX"});
}

void Handler::closePopup(Ref<Node> popup) {
    if (popup) popup->hide();
    if (m_mainTitle) m_mainTitle->show();
    SetShowPopup(false);
}

void Handler::HandleOver(Ref<Node> sender) {
    ButtonEventHandler::HandleOver(sender);
    const String& name = sender->name();
    if (follow(links, name)) return;
    // The cones have the same names in both places, so each passes one popup per place and
    // whichever is set gets shown.
    const auto open = [this](Ref<Node> upper, Ref<Node> lower) {
        if (upper) upper->show();
        if (lower) lower->show();
        SetShowPopup(true);
    };
    const Ref<SoundManager> manager = lessonSounds();
    if (name == "CheckButton") {
        SetShowPopup(false);
        closeOpeningPopup(manager ? manager->m_ment : nullptr);
    } else if (name == "ConePoint_01") {
        open(m_popup_top_top, m_popup_bottom_bottom);
    } else if (name == "ConePoint_02") {
        open(m_popup_top_top2, m_popup_bottom_bottom2);
    } else if (name == "ConePoint_03") {
        open(m_popup_top_rock, m_popup_bottom_sand);
    } else if (name == "CheckButton_Top") {
        closePopup(m_popup_top_top);
    } else if (name == "CheckButton_Top2") {
        closePopup(m_popup_top_top2);
    } else if (name == "CheckButton_Rock") {
        closePopup(m_popup_top_rock);
    } else if (name == "CheckButton_Bottom") {
        closePopup(m_popup_bottom_bottom);
    } else if (name == "CheckButton_Bottom2") {
        closePopup(m_popup_bottom_bottom2);
    } else if (name == "CheckButton_Sand") {
        closePopup(m_popup_bottom_sand);
    } else if (name == "PF_ConePoint01" || name == "PF_ConePoint02") {
        const int cone = name == "PF_ConePoint01" ? 0 : 1;
        // Both routines run side by side: the fade comes 1.5 seconds after the pick whether or not
        // the walk has ended, and even when MovePlayer finds no spot.
        run(MovePlayer(cone));
        run(MoveScene(cone));
    } else if (name == "Front_Btn" || name == "Back_Btn") {
        if (manager) sound(manager->m_jump);
        fadeTo(name == "Front_Btn" ? "Scene03_Down" : "Scene02_Up");
    }
}

Routine Handler::MovePlayer(int num) {
    for (int index = 0; index < m_cone.size(); ++index) {
        if (!m_cone[index]) continue;
        if (index != num) {
            m_cone[index]->hide();
            continue;
        }
        for (const Ref<Collider> collider : m_cone[index]->getAll<Collider>()) {
            if (collider->kind == ColliderKind::Sphere) collider->setEnabled(false);
        }
    }
    if (!m_postion.hasIndex(num) || !m_postion[num]) {
        logError("e132001003: no spot for cone {0}", num);
        co_return;
    }
    co_await walkTo(m_player, m_postion[num]->position(), 0.03f, true);
}

Routine Handler::MoveScene(int num) {
    co_await seconds(1.5f);
    fadeTo(num != 0 ? "Scene03_Down" : "Scene02_Up");
}

}  // namespace vq::app::e132001003
