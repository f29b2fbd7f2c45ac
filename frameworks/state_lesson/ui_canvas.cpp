/*
 * Wires the buttons that lessons share and drives the narration popup. `wake` adds the listeners
 * and then calls the virtual `InitDefaultButton`, through which `NarrationCanvas` adds those of
 * its popup. The popup's buttons read `Snd_NA_File` and `NA_callback` when they are clicked, so
 * whatever `ShowNA` stored last decides what they do.
 */
#include "frameworks/state_lesson/ui_canvas.h"

#include "common/media/screen_capture.h"
#include "frameworks/state_lesson/exit_controller.h"
#include "frameworks/state_lesson/lesson_main.h"
#include "frameworks/state_lesson/sound_manager.h"

namespace vq::app::state_lesson {

void UI_Canvas::wake() {
    Btn_Start->onClick.add({this, &UI_Canvas::OnClickStart});
    for (const Ref<Button> button : Btn_Close) {
        Button_Extension::CloseButton(button->node(), [] { logInfo("*** [ Btn ] Close"); });
    }
    InitDefaultButton();
}

void UI_Canvas::InitDefaultButton() {
    Btn_Exit->onClick.add([] {
        playClick();
        ExitController::Instance()->ApplicationExit();
    });
    Btn_Capture->onClick.add([] {
        playClick();
        TakeScreenshot::Take();
    });
    // Whatever is wired below this line is skipped in a lesson without a back button.
    if (!Btn_Prev) return;
    Btn_Prev->onClick.add([this] {
        playClick();
        OnClickPrev();
    });
}

void UI_Canvas::OnClickStart() {
    logInfo("*** [BTN] Start");
    playClick();
    UI_Title->hide();
    Main::Instance()->ChangeStateNamed(stateAfterTitle);
}

void UI_Canvas::SetDefaultButton(bool visible) {
    Btn_Exit->node().setActive(visible);
    Btn_Capture->node().setActive(visible);
    // Setting the flag presumes that `Btn_Prev` is filled.
    if (prevIsDefaultButton) Btn_Prev->node().setActive(visible);
}

void NarrationCanvas::ShowNA(const String& text) {
    txt_NA->setText(text);
    Img_NA->show();
}

void NarrationCanvas::ShowNA(const String& text, const String& narration, Callback<> callback) {
    if (!text.empty()) ShowNA(text);
    // Stored before the check for a narration, so that closing a popup without one still runs its
    // own callback; the replay button then keeps the narration it had.
    NA_callback = callback;
    if (narration.empty()) return;
    Snd_NA_File = narration;
    // Stops what is playing first, so that the new narration does not sound over it.
    SoundManager::Instance()->StopSound();
    narrate(narration);
}

void NarrationCanvas::HideNA() {
    Img_NA->hide();
    txt_NA->setText("");
}

void NarrationCanvas::resetNA() {
    HideNA();
    Snd_NA_File.clear();
    NA_callback = {};
}

void NarrationCanvas::InitDefaultButton() {
    UI_Canvas::InitDefaultButton();
    Btn_NA_Close->onClick.add([this] {
        // Hiding comes before the callback, so a callback that shows the next text is not undone
        // by it.
        HideNA();
        NA_callback();
    });
    Btn_NA_Sound->onClick.add([this] {
        if (Snd_NA_File.empty()) return;
        SoundManager::Instance()->StopSound();
        narrate(Snd_NA_File);
    });
}

void onClickWithEffect(const Ref<Button>& button, Callback<> action) {
    button->onClick.add([action] {
        playClick();
        action();
    });
}

void Button_Extension::CloseButton(Ref<Node> button, Callback<> callback) {
    button->get<Button>()->onClick.add([button, callback] {
        playClick();
        // The parent is looked up at the click, so it is the one the button has by then.
        button->parent()->hide();
        callback();
    });
}

void buttons::setInteractable(const List<Ref<Button>>& buttons, bool on) {
    for (const Ref<Button> button : buttons) button->interactable = on;
}

}  // namespace vq::app::state_lesson
