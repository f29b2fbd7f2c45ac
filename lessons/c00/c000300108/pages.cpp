/*
 * Runs the lesson's pages from introduction to video. The introduction and the page sequence
 * advance themselves by handing their own next step to narrate as the callback, and go on directly
 * when it returns false. The quiz keeps the chosen topic in quizNum and the results in
 * allrightCheak, which a delayed check reads after each right answer. Scene changes go through
 * Frax_Manager_Program and do nothing without it.
 */
#include "lessons/c00/c000300108/pages.h"

namespace vq::app::c000300108 {

Routine Frax_Warning::step() {
    co_await seconds(waitTime);
    setShown(BGM, true);
    if (valley_BGM)
        if (const Ref<AudioSource> source = valley_BGM->get<AudioSource>()) source->setEnabled(true);
    // Shows at most the first three entries; a shorter list shows what it has.
    for (int i = 0; i < std::min(int(Npc.size()), 3); ++i) setShown(Npc[i], true);
    setShown(step_Zero, true);
    setShown(step_Warning, false);
}

bool narrate(int number, Callback<> done, bool instant) {
    const Ref<Manager_Sound> sound = Manager_Sound::Inn();
    // On this path done is dropped without being called, so a caller that chains on it must
    // continue by itself when it gets false.
    if (!sound) {
        logWarning("Sound Manager not found.");
        return false;
    }
    sound->SetSound(number, Type_AudioClip::Narration, {}, done, true, instant);
    return true;
}

void effect(int number) {
    if (const Ref<Manager_Sound> sound = Manager_Sound::Inn())
        sound->SetSound(number, Type_AudioClip::Effect, {}, {}, true, true);
}

void setShown(const Ref<Node>& node, bool on) {
    if (node) node->setActive(on);
}

void Frax_TabletManager::start() { mode = Gyroscope::isSupported() ? KIND_MODE::Gyro : KIND_MODE::Joystick; }

// Introduction.

void Frax_IntroManager::Next_phase() {
    // The phase moves on before narrate is called, so the next call, from the callback or directly
    // below, already sees the following step.
    const int step = phase++;
    if (step > 5) return;
    // A scene with fewer groups than the steps name skips the pictures of the missing ones.
    const auto show = [this](int group, bool on) {
        if (introCon.hasIndex(group) && introCon[group]) introCon[group]->setActive(on);
    };
    if (step == 1) {
        if (mri) mri->hide();
        if (introparent) introparent->show();
        show(0, true);
    } else if (step >= 2) {
        // Step 2 shows group 1 and hides group 0; step 5 shows group 4 and hides group 3, which
        // ends the sequence.
        show(step - 1, true);
        show(step - 2, false);
    }
    // Step 5 passes an empty callback, so the last picture stays. Without a sound manager the
    // steps run straight through to it.
    if (!narrate(0, step < 5 ? Callback<>{this, [this] { Next_phase(); }} : Callback<>{}) && step < 5) Next_phase();
}

void Frax_NextPage::Next_Page() {
    if (pageNum < pageOBJ.size()) {
        pageOBJ[pageNum]->show();
        const int shown = pageNum++;
        // Page 0 gets no callback and waits for an outside call; later pages turn when their
        // narration ends. With three pages, the call after page 2 finds pageNum at 3 and loads the
        // scene.
        if (!narrate(0, shown > 0 ? Callback<>{this, [this] { Next_Page(); }} : Callback<>{})) Next_Page();
    } else if (pageNum == pageOBJ.size() && loadScene) {
        ++pageNum;  // the fade runs once
        loadScene->LoadScenemo();
    }
}

void Frax_LoadScene::start() {
    if (fadeImg) tween::fade(fadeImg, 0, 0.5f);
}

Routine Frax_LoadScene::Co_LoadScene() {
    if (fadeImg) {
        fadeImg->node().show();
        tween::fade(fadeImg, 1, 0.5f);
    }
    // Matches the length of the fade, so the scene changes once the image is opaque; the wait is
    // the same without an image.
    co_await seconds(0.5f);
    if (const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn())
        program->Load_Scene("#02_1.Norvale Warning Notify");
}

Routine Frax_ImageSlide::cycle() {
    const Ref<Image> image = node().get<Image>();
    // The loop below has no end of its own and reads entry 0 at once, so an empty list must leave
    // here.
    if (haImage.empty() || !image) co_return;
    for (i = 0;; ++i) {
        if (i >= haImage.size()) i = 0;
        image->setSprite(haImage[i]);
        co_await seconds(0.3f);
    }
}

// Closing scene.

void Frax_Outro_Start::start() {
    narrate(19, {this, [this] { OnStartButton(); }});
}

Routine Frax_Outro_Last::loadLater(String scene) {
    co_await seconds(0.5f);
    if (const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn()) program->Load_Scene(scene);
}

bool Frax_ImageChange::isTopic(int _topic) const {
    // The explanations follow two shared texts in textOBJ, so topic 3 needs index 5.
    if (outroBG.hasIndex(_topic) && allrightCheak.hasIndex(_topic) && textOBJ.hasIndex(_topic + 2)) return true;
    logError("There is no quiz topic {0}", _topic);
    return false;
}

void Frax_ImageChange::Image_Change(int _topic) {
    if (!isTopic(_topic)) return;
    for (const Ref<Node>& text : textOBJ) text->hide();
    if (const Ref<Image> image = node().get<Image>()) image->setSprite(outroBG[_topic]);
    // Text_Chage_RightCheak files the answer under this number, so it must be set before an answer
    // comes in.
    quizNum = _topic;
    textOBJ[0]->show();
    Image_yellow->hide();
    firstTxt->hide();
    sellectTxt->show();
    // The exchange returns the old value, so only the first topic picked plays this narration.
    if (!std::exchange(onesound, true)) narrate(26, {}, true);
}

void Frax_ImageChange::Text_Chage_RightCheak(int _answer) {
    for (const Ref<Node>& text : textOBJ) text->hide();
    if (_answer == 2) {
        allrightCheak[quizNum] = rightCheak = true;
        textOBJ[quizNum + 2]->show();
        // The check reads the results three seconds later, so a wrong answer given meanwhile still
        // counts.
        tween::after(3, {this, [this] { AllquizRightCheak(); }});
    } else if (_answer == 1) {
        // A wrong answer also clears an earlier right one for this topic, while answer 0 leaves
        // the result alone.
        allrightCheak[quizNum] = rightCheak = false;
        textOBJ[1]->show();
    } else if (_answer == 0) {
        textOBJ[0]->show();
    }
}

Routine Frax_ImageChange::Co_AllquizRightCheak() {
    for (int topic = 0; topic < 4; ++topic) {
        if (!allrightCheak.hasIndex(topic) || !allrightCheak[topic]) co_return;
    }
    Func_ButtonEnable(false);
    // Together with the three seconds before the check, the last background appears about 15.2 s
    // after the final right answer.
    co_await realSeconds(12.173f);
    button_Group->hide();
    quiz_Group->hide();
    centerText_Group->hide();
    bg_Last->show();
}

Routine Frax_ImageChange::clear(int _reply, float _seconds) {
    // Replies 1 to 4 play narrations 21 to 24, and each caller passes how long the buttons stay
    // off.
    narrate(20 + _reply);
    Image_yellow->show();
    sellectTxt->hide();
    Func_ButtonEnable(false);
    co_await realSeconds(_seconds);
    Func_ButtonEnable(true);
}

void Frax_ImageChange::Func_Fail() {
    narrate(20);
    Image_yellow->hide();
    sellectTxt->hide();
}

void Frax_ImageChange::ButtonEffect(int _number) {
    if (_number != 1 && _number != 8 && _number != 9) return;
    // Checked here only for the warning, since effect stays silent without a manager.
    if (!Manager_Sound::Inn()) return logWarning("Sound Manager not found.");
    effect(_number);
}

void Frax_ImageChange::Func_ButtonEnable(bool _isOn) {
    for (const Ref<Button>& button : enableButton) {
        if (button) button->setEnabled(_isOn);
    }
}

void Frax_VideoManager::start() {
    Device::keepScreenOn();
    // The handler is added once and also serves replays: each time the player reports its end, the
    // buttons return.
    if (player) player->ended += {this, [this] { Func_Re(); }};
}

void Frax_VideoManager::Func_Re() {
    setShown(buttonGroup, true);
    setShown(fadeImg, true);
}

void Frax_VideoManager::Func_Replay() {
    setShown(buttonGroup, false);
    setShown(fadeImg, false);
    if (player) player->play();
}

void Frax_VideoManager::Func_Exit() {
    if (const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn()) program->Load_Scene("#00.Index");
}

}  // namespace vq::app::c000300108
