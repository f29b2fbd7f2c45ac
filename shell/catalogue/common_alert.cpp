/*
 * Shows queued alerts one at a time. Add displays an alert at once if none is open; an answer runs
 * its callback and moves on to the next, and when the queue is empty the panel fades out.
 */
#include "shell/catalogue/common_alert.h"

#include "shell/catalogue/sound_manager.h"

namespace vq::app {

void Common_Alert::wake() {
    Instance = this;
    _tweenAlpha->onFinished.add({this, &Common_Alert::tweenAlpha_onFinished});
    setTouchable(false);
    node().hide();
}

void Common_Alert::Add(AlertType type, String message, Callback<> positive, Callback<> negative) {
    _messageQueue.add({type, std::move(message), positive, negative});
    if (!HasActivated()) showNext();
}

void Common_Alert::showNext() {
    if (_messageQueue.empty()) return Hide();
    _currentAlert = _messageQueue.removeAt(0);
    const bool asks = _currentAlert->Type == AlertType::YesNo;
    setButtonVisible("btnOK", !asks);
    setButtonVisible("btnYes", asks);
    setButtonVisible("btnNo", asks);
    _messageText->setText(_currentAlert->Message);
    setTouchable(true);
    node().show();
    _tweenAlpha->PlayForward();
    _popupTween->restart();
}

void Common_Alert::Hide() {
    _currentAlert.reset();
    setTouchable(false);
    _tweenAlpha->PlayReverse();
}

void Common_Alert::answer(Callback<> AlertInfo::* callback) {
    if (!HasActivated()) return;
    SoundManager::Instance()->PlayButtonSound();
    // A copy, because the callback may call Hide, which destroys the current alert. An alert added
    // by the callback waits in the queue until showNext below, as the current one still counts as
    // open.
    const Callback<> chosen = *_currentAlert.*callback;
    chosen();
    showNext();
}

void Common_Alert::setButtonVisible(StringView name, bool visible) {
    const int found = _buttons.indexWhere([&](Ref<Node> button) { return button->name() == name; });
    if (found >= 0) _buttons[found]->setActive(visible);
}

void Common_Alert::setTouchable(bool touchable) {
    const Ref<CanvasGroup> group = cached<CanvasGroup>();
    group->interactable = group->blocksRaycasts = touchable;
}

void Common_Alert::tweenAlpha_onFinished() {
    // Runs after fading in as well, so the node is hidden only if no alert is open.
    if (!HasActivated()) node().hide();
}

}  // namespace vq::app
