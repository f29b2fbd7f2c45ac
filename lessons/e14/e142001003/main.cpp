/*
 * Leads from the main scene to three scenes and round them, shaking the camera on the way. The
 * handler sets a shake and leaves its running down to CameraShake. Apart from it, a component
 * scrolls a texture frame by frame.
 */
#include "lessons/e14/e142001003/lesson.h"

namespace vq::app::e142001003 {
namespace {

// "Front_Btn" has three rows told apart by `from`, which close the ring A, B, C, A.
const SceneLink links[] = {
    {.button = "VR_Btn", .to = "02_Main"},
    {.button = "Back_Btn", .to = "02_Main"},
    {.button = "Main_Btn", .to = "02_Main"},
    {.button = "ConePoint_01", .to = "02_SceneA"},
    {.button = "ConePoint_02", .to = "02_SceneB"},
    {.button = "ConePoint_03", .to = "02_SceneC"},
    {.button = "Front_Btn", .to = "02_SceneB", .from = "02_SceneA"},
    {.button = "Front_Btn", .to = "02_SceneC", .from = "02_SceneB"},
    {.button = "Front_Btn", .to = "02_SceneA", .from = "02_SceneC"},
};

}  // namespace

Routine ButtonEventHandler::DelayFadeOutNumber(int sceneNum, float waitTime) {
    if (m_popUp2D) m_popUp2D->hide();
    if (m_animator) m_animator->setTrigger("IsWarp");
    co_await seconds(waitTime);
    // Looked up only after the wait, so it is the manager present at that moment.
    if (const Ref<ScreenFadeManager> manager = ScreenFadeManager::Instance()) manager->FadeOutToNumber(sceneNum);
}

void MainHandler::start() {
    ButtonEventHandler::start();
    if (m_sceneName == "02_SceneA" && m_camShake) m_camShake->shake = 1;
}

void MainHandler::HandleOver(Ref<Node> sender) {
    ButtonEventHandler::HandleOver(sender);
    const String& name = sender->name();
    if (follow(links, name)) return;
    if (name == "Check_Btn") {
        if (m_effect) m_effect->show();
        if (m_camShake) m_camShake->shake = 2;
        closeOpeningPopup(narration());
    } else if (name == "Exit_Btn") {
        leaveLesson();
    }
}

void ScrollingUVs_Layers::lateUpdate() {
    // The offset grows even while the renderer is disabled, so the texture reappears further on:
    // at a rate of 1, half a second adds 0.5.
    uvOffset += uvAnimationRate * Time::delta();
    const Ref<Renderer> renderer = node().get<Renderer>();
    if (renderer && renderer->enabled()) renderer->sharedMaterial()->setTextureOffset(uvOffset, textureName);
}

}  // namespace vq::app::e142001003
