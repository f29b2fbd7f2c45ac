/*
 * Moves the pupil between the scenes of a lesson on noisy places and starts each scene's
 * animations. A button's name is first looked up in the table of links; if no link takes it, it
 * may close the opening pop-up, and Click_Btn then sets the animations going. The stage selection
 * scene differs: it can swap its titles on start and plays no animations.
 */
#include "lessons/e13/e132001006/lesson.h"

namespace vq::app::e132001006 {
namespace {

// The places, and the ring through them; the fenced railway stands where the railway does.
const SceneLink links[] = {
    {.button = "Train_Noise", .to = "03_01_Train"},
    {.button = "Sound_Block_Btn", .to = "03_02_Train_With_Fence"},
    {.button = "Airport_Noise", .to = "04_Airport"},
    {.button = "Road_Noise", .to = "04_Car_Road"},
    {.button = "Floor_Noise", .to = "05_Bedroom"},
    {.button = "School_Noise", .to = "05_School"},
    {.button = "Front_Btn", .to = "04_Airport", .from = "03_01_Train"},
    {.button = "Front_Btn", .to = "04_Airport", .from = "03_02_Train_With_Fence"},
    {.button = "Front_Btn", .to = "04_Car_Road", .from = "04_Airport"},
    {.button = "Front_Btn", .to = "05_Bedroom", .from = "04_Car_Road"},
    {.button = "Front_Btn", .to = "05_School", .from = "05_Bedroom"},
    {.button = "Front_Btn", .to = "03_01_Train", .from = "05_School"},
    {.button = "Back_Btn", .to = "05_School", .from = "03_01_Train"},
    {.button = "Back_Btn", .to = "05_School", .from = "03_02_Train_With_Fence"},
    {.button = "Back_Btn", .to = "03_01_Train", .from = "04_Airport"},
    {.button = "Back_Btn", .to = "04_Airport", .from = "04_Car_Road"},
    {.button = "Back_Btn", .to = "04_Car_Road", .from = "05_Bedroom"},
    {.button = "Back_Btn", .to = "05_Bedroom", .from = "05_School"},
    {.button = "Main_Btn", .to = "02_Stage_Select"},
    {.button = "Loading", .to = "02_Stage_Select"},
    {.button = "Main", .to = "02_MainMenu"},
};

}  // namespace

void Handler::start() {
    ButtonEventHandler::start();
    if (m_sceneName != "02_Stage_Select" || !*GlobalVariable::gbIsBeginning) return;
    if (m_popUp2D) m_popUp2D->hide();
    if (m_mainTitle) m_mainTitle->hide();
    if (m_SecondTitle) m_SecondTitle->show();
}

void Handler::HandleOver(Ref<Node> sender) {
    ButtonEventHandler::HandleOver(sender);
    const String& name = sender->name();
    // The links come first, so a name they take is never tried as a pop-up button. Front_Btn
    // depends on the scene: from 04_Airport it leads to 04_Car_Road, from 05_School round to
    // 03_01_Train.
    if (follow(links, name)) return;
    if (name == "Click_Btn") {
        closeOpeningPopup(narration());
        StartScene();
    } else if (name == "CheckBtn") {
        closeOpeningPopup();
    }
}

void Handler::StartScene() {
    // Click_Btn calls this whatever the scene, so stage selection is turned away here.
    if (m_sceneName == "02_Stage_Select") return;
    if (m_popUp2D) m_popUp2D->hide();
    for (const Ref<Director> each : m_animation) {
        if (each) each->play();
    }
}

}  // namespace vq::app::e132001006
