/*
 * Fills a button's show list from the scene at start, and saves screenshots through a routine.
 */
#include "frameworks/marker_kit/buttons/buttons.h"

namespace vq::app::marker_kit {

void FindReStartButton::start() {
    const Ref<C_UIBtnEnable> button = node().get<C_UIBtnEnable>();
    if (!button || !checkIndex(button->m_objEnable, index, *this)) return;
    const Ref<Node> panel = findNode("BPanel");
    if (!panel) return logWarning("{0}: the scene has no BPanel", describe());
    // Overwrites an existing entry, so the list needs a slot at `index` beforehand.
    button->m_objEnable[index] = panel->find("[Button] ReStart");
}

Routine ScreenShot_G::TakeScreenshotAndSave() {
    // The frame must be fully drawn before it is captured.
    co_await endOfFrame();
    if (!Permissions::has(Permissions::writeStorage)) Permissions::request(Permissions::writeStorage);
    // Asked again because the request above may have changed the answer.
    const bool isGranted = Permissions::has(Permissions::writeStorage);
    if (isGranted) {
        Gallery::save(Display::screenshot(), "ScreenShot", DateTime::now().format("yyyy-MM-dd_HH-mm-ss") + "_{0}.png");
    }
    logInfo("Permission result: {0}", isGranted ? "Granted" : "Denied");
}

}  // namespace vq::app::marker_kit
