#pragma once

#include "engine/engine.h"
#include "frameworks/job_launcher/ad_singleton_base.h"

namespace vq::app::job_launcher {

/// The launcher's one modal dialog.
class ADMessageDialog : public ADSingletonBase<ADMessageDialog> {
public:
    enum class ButtonType { ONE, TWO };
    using ConfirmCallback = Callback<>;
    using CancelCallback = Callback<>;

    Ref<Text> messageText;
    Ref<Node> btnOneGroup;
    Ref<Node> btnTwoGroup;
    Ref<Image> back;
    Ref<Node> box;  ///< has a canvas group

    /// The dialog closes after the action, so an action that wants another dialog must wait a frame.
    /// With `noCloseAni` a confirmed dialog is gone at once.
    static void Show(const String& message, ButtonType btnType, ConfirmCallback confirmCallback = {},
                     CancelCallback cancelCallback = {}, bool noCloseAni = false);
    /// Runs neither action.
    static void Hide();

    void OnClickConfirm();
    void OnClickCancel();

    bool visible() const { return _visible; }
    void setVisible(bool visible);

private:
    void open();
    void close();

    bool _noCloseAni = false;
    ConfirmCallback confirmCall;
    CancelCallback cancelCall;
    bool _visible = true;

    VQ_EXPOSE(ADMessageDialog, messageText, btnOneGroup, btnTwoGroup, back, box, OnClickConfirm, OnClickCancel)
};

}  // namespace vq::app::job_launcher
