/*
 * Drives the narration and hint panels through one small Pane helper built afresh for each call
 * from the canvas singleton. A Pane refers to the canvas's own clip and callback instead of
 * holding copies, so what open() stores is what the sound and close buttons use later. HideStateUI
 * clears it all between states.
 */
#include "lessons/e14/e141001084/ui_canvas.h"

namespace vq::app::e141001084 {

namespace {

/// A panel with a text and a clip that its sound button replays.
struct Pane {
    Ref<Node> panel;
    Ref<Text> text;
    String& clip;
    Callback<>& onClose;

    void open(const String& txt) const {
        panel->show();
        text->setText(txt);
    }
    void open(const String& txt, const String& fileName, Callback<> callback) const {
        // An empty text leaves the panel untouched, so a clip can play without opening it.
        if (!txt.empty()) open(txt);
        onClose = callback;
        // Without a file name the earlier clip stays stored and the sound button goes on replaying
        // it.
        if (fileName.empty()) return;
        clip = fileName;
        replay();
    }
    void close() const {
        panel->hide();
        text->setText("");
    }
    void replay() const {
        if (clip.empty()) return;
        stopSound();
        narrate(clip);
    }
};

Pane narrationPane() { return {ui().Img_NA, ui().txt_NA, ui().Snd_NA_File, ui().NA_callback}; }
Pane hintPane() { return {ui().Img_Hint, ui().txt_Hint, ui().Snd_Hint_File, ui().Hint_callback}; }

}  // namespace

void UI_Canvas::InitDefaultButton() {
    Btn_NA_Close->onClick.add([this] {
        // The panel closes first, so that a callback which opens it again is not undone by the
        // hiding.
        HideNA();
        NA_callback();
    });
    Btn_NA_Sound->onClick.add([] { narrationPane().replay(); });
    Btn_Hint_Close->onClick.add([this] {
        HideHint();
        Hint_callback();
    });
    Btn_Hint_Sound->onClick.add([] { hintPane().replay(); });
    state_lesson::UI_Canvas::InitDefaultButton();
}

void UI_Canvas::OnClickPrev() {
    if (isInState(ContentStates::MARKER) || isInState(ContentStates::MENU)) return;
    Btn_Prev->node().hide();
    changeState(ContentStates::MENU);
}

void UI_Canvas::HideStateUI() {
    hide(UI_Title, UI_Marker, UI_Menu, UI_Quiz2, UI_Quiz3, UI_Practice1_Intro, UI_Practice2_Intro, UI_Quiz_Intro,
         UI_Quiz_Success, UI_Quiz_Num1, UI_Quiz_Num2, UI_Quiz_Num3);
    HideNA();
    HideHint();
    Snd_NA_File.clear();
    Snd_Hint_File.clear();
    // Dropped without being run: a callback left by the old state must not fire in the next.
    NA_callback = {};
    Hint_callback = {};
}

void UI_Canvas::ShowNA(const String& txt, const String& fileName, Callback<> callback) {
    narrationPane().open(txt, fileName, callback);
}
void UI_Canvas::ShowNA(const String& txt) { narrationPane().open(txt); }
void UI_Canvas::HideNA() { narrationPane().close(); }
void UI_Canvas::ShowHint(const String& txt, const String& fileName, Callback<> callback) {
    hintPane().open(txt, fileName, callback);
}
void UI_Canvas::ShowHint(const String& txt) { hintPane().open(txt); }
void UI_Canvas::HideHint() { hintPane().close(); }

}  // namespace vq::app::e141001084
