#pragma once

#include "frameworks/state_lesson/singleton.h"

namespace vq::app::state_lesson {

/// The panels and buttons that every lesson has. A lesson derives its own canvas, with its panels, from it.
class UI_Canvas : public Singleton<UI_Canvas> {
public:
    Ref<Node> UI_Title;
    Ref<Button> Btn_Start, Btn_Exit, Btn_Capture;
    Ref<Button> Btn_Prev;  ///< may be empty
    Ref<Node> UI_Marker;
    List<Ref<Button>> Btn_Close;  ///< each hides its parent
    String stateAfterTitle = "MARKER";
    bool prevIsDefaultButton = false;  ///< whether `SetDefaultButton` switches the back button too

    /// Shows or hides the exit and screenshot buttons.
    void SetDefaultButton(bool visible);

protected:
    /// An override wires the lesson's own buttons after calling this.
    void wake() override;
    virtual void InitDefaultButton();
    virtual void OnClickStart();
    /// After the click effect.
    virtual void OnClickPrev() {}

private:
    VQ_EXPOSE(UI_Canvas, UI_Title, Btn_Start, Btn_Exit, Btn_Capture, Btn_Prev, UI_Marker, Btn_Close, stateAfterTitle,
              prevIsDefaultButton, SetDefaultButton)
};

/// A canvas with a narration popup: its text, a close button that calls back, and a button that plays its narration
/// again. A lesson derives its own canvas from it as from `UI_Canvas`.
class NarrationCanvas : public UI_Canvas {
public:
    Ref<Node> Img_NA;
    Ref<Text> txt_NA;
    Ref<Button> Btn_NA_Close, Btn_NA_Sound;
    String Snd_NA_File;      ///< what the replay button plays; empty: nothing
    Callback<> NA_callback;  ///< runs when the popup is closed

    void ShowNA(const String& text);
    /// An empty text leaves the popup as it is; a narration is played at once, without a callback.
    void ShowNA(const String& text, const String& narration, Callback<> callback);
    void HideNA();
    void setNaFile(const String& narration) { Snd_NA_File = narration; }

protected:
    void InitDefaultButton() override;
    /// Hides the popup, and forgets its narration and its callback.
    void resetNA();

private:
    VQ_EXPOSE(NarrationCanvas, Img_NA, txt_NA, Btn_NA_Close, Btn_NA_Sound)
};

/// Makes a click on the button play the click effect and then run the action.
void onClickWithEffect(const Ref<Button>& button, Callback<> action);

struct Button_Extension {
    /// Makes a click on the object's button play the click effect, hide the object's parent and run the callback.
    static void CloseButton(Ref<Node> button, Callback<> callback = {});
};

namespace buttons {
inline void setInteractable(const Ref<Button>& button, bool on) { button->interactable = on; }
void setInteractable(const List<Ref<Button>>& buttons, bool on);
}  // namespace buttons

/// Let buttons, and lists of them, take or refuse clicks.
template <class... Buttons>
void enable(const Buttons&... targets) {
    (buttons::setInteractable(targets, true), ...);
}
template <class... Buttons>
void disable(const Buttons&... targets) {
    (buttons::setInteractable(targets, false), ...);
}

}  // namespace vq::app::state_lesson
