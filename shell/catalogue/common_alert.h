#pragma once

#include "shell/catalogue/tween_canvas_alpha.h"

namespace vq::app {

enum class AlertType { OKOnly, YesNo };

struct AlertInfo {
    AlertType Type = AlertType::OKOnly;
    String Message;
    Callback<> PositiveCallback, NegotiveCallback;
};

/// A message box that shows its alerts one after another.
class Common_Alert : public FimbLib::CachedKovrel {
public:
    static inline Ref<Common_Alert> Instance;

    Ref<FimbLib::TweenCanvasAlpha> _tweenAlpha;
    Ref<TweenAnimation> _popupTween;  ///< opens the box
    Ref<Text> _messageText;
    List<Ref<Node>> _buttons;  ///< "btnOK", "btnYes" and "btnNo"

    bool HasActivated() const { return _currentAlert.has_value(); }
    void Add(AlertType type, String message, Callback<> positive = {}, Callback<> negative = {});
    void Yes_OnClick() { answer(&AlertInfo::PositiveCallback); }
    void No_OnClick() { answer(&AlertInfo::NegotiveCallback); }
    void Hide();

private:
    void wake() override;

    void showNext();
    void answer(Callback<> AlertInfo::* callback);
    void setButtonVisible(StringView name, bool visible);
    void setTouchable(bool touchable);
    void tweenAlpha_onFinished();

    List<AlertInfo> _messageQueue;
    std::optional<AlertInfo> _currentAlert;

    VQ_EXPOSE(Common_Alert, _tweenAlpha, _popupTween, _messageText, _buttons, Yes_OnClick, No_OnClick, Hide)
};

}  // namespace vq::app
