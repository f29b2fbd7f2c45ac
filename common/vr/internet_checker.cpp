/*
 * Starts a connection probe every two seconds and lets each answer show or hide the popup.
 */
#include "common/vr/internet_checker.h"

namespace vq::app {

void VR_InternetConnectionChecker::onDisable() {
    // Stopped before the popup is hidden, so that a probe still waiting cannot show it again
    // afterwards.
    stopAllRoutines();
    if (hidesPopupWhenDisabled && objWifiPopup) objWifiPopup->hide();
}

Routine VR_InternetConnectionChecker::keepProbing() {
    disconnected = false;
    while (true) {
        // Not awaited: a slow answer does not hold up the next probe, and several may be pending
        // at once.
        run(probe());
        co_await seconds(2);
    }
}

Routine VR_InternetConnectionChecker::probe() {
    const HttpRequest request = Network::probe();
    co_await request;
    logInfo("===== [isConnected = {0}]  [disconnected = {1}] =====", request.ok(), disconnected);
    logInfo(request.ok() ? "===== [연결 됨] =====" : "===== [연결 안됨] =====");
    disconnected = !request.ok();
    objWifiPopup->setActive(disconnected);
}

}  // namespace vq::app
