/*
 * Fills, opens and closes the shared dialog. `Show` stores the callbacks and the closing style
 * before opening; a click runs its callback and then closes. Visibility and input are switched
 * together on the canvas group.
 */
#include "frameworks/job_launcher/ad_message_dialog.h"

namespace vq::app::job_launcher {

void ADMessageDialog::Show(const String& message, ButtonType btnType, ConfirmCallback confirmCallback,
                           CancelCallback cancelCallback, bool noCloseAni) {
    const Ref<ADMessageDialog> dialog = Instance();
    // Without a dialog in the scene the request is dropped and neither callback runs.
    if (!dialog) return;
    dialog->messageText->setText(message);
    dialog->btnOneGroup->setActive(btnType == ButtonType::ONE);
    dialog->btnTwoGroup->setActive(btnType == ButtonType::TWO);
    dialog->confirmCall = confirmCallback;
    dialog->cancelCall = cancelCallback;
    dialog->_noCloseAni = noCloseAni;
    dialog->open();
}

void ADMessageDialog::Hide() {
    if (const Ref<ADMessageDialog> dialog = Instance()) dialog->close();
}

void ADMessageDialog::OnClickConfirm() {
    // Must run before `close`, which clears both callbacks.
    confirmCall();
    close();
}

void ADMessageDialog::OnClickCancel() {
    cancelCall();
    // The immediate close is for confirming only; a cancelled dialog still animates.
    _noCloseAni = false;
    close();
}

void ADMessageDialog::setVisible(bool visible) {
    const Ref<CanvasGroup> group = node().get<CanvasGroup>();
    group->setAlpha(visible ? 1 : 0);
    group->interactable = group->blocksRaycasts = _visible = visible;
}

void ADMessageDialog::open() {
    const Ref<CanvasGroup> boxGroup = box->get<CanvasGroup>();
    box->setLocalScale({0.5f, 0.5f, 1});
    boxGroup->setAlpha(0);
    tween::kill(box);
    tween::kill(boxGroup);
    // A close still under way ends by hiding the dialog, which would take the reopened one with
    // it.
    tween::kill(back);

    tween::scale(box, Vec3::one, 0.5f).delay(0.2f).ease(Ease::OutBack);
    tween::fade(boxGroup, 1, 0.6f).delay(0.2f);
    back->setAlpha(0);
    tween::fade(back, 0.7f, 0.3f);
    setVisible(true);
}

void ADMessageDialog::close() {
    confirmCall = nullptr;
    cancelCall = nullptr;
    if (_noCloseAni) return setVisible(false);

    tween::scale(box, Vec3(0, 0, 1), 0.5f).ease(Ease::InOutBack);
    tween::fade(box->get<CanvasGroup>(), 0, 0.4f);
    // Ends at 0.6 seconds, after the box has finished shrinking at 0.5, so hiding cuts nothing
    // short.
    tween::fade(back, 0, 0.3f).delay(0.3f).onComplete({this, [this] { setVisible(false); }});
}

}  // namespace vq::app::job_launcher
