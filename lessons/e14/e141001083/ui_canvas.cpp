/*
 * Wires the buttons of the menu, the mission screen and the results board, and decides which of
 * them can be used at each step. In a mission the tools open one after another: magnifier, ruler
 * for the height, ruler for the width, pen. The pen marks the fruit as done in the models and
 * opens the board, whose confirm button leads back to the menu. The same board opens from the
 * menu's seed buttons, so several methods first ask whether the state is MENU. Which fruit is
 * current and which are done is kept in the models, while the canvas counts the rows used on the
 * board.
 */
#include "lessons/e14/e141001083/ui_canvas.h"

namespace vq::app::e141001083 {

namespace {

// Adds the click sound ahead of the action. Buttons that must do something before the sound, or
// make none, are connected directly instead.
void onClick(Ref<Button> button, Callback<> action) {
    button->onClick.add([action] {
        playClick();
        action();
    });
}

}  // namespace

void UI_Canvas::wake() {
    state_lesson::UI_Canvas::wake();
    InitMissionButton();
    // Slots start hidden; showResultSlot brings up those of the fruits that are done.
    hide(UI_Result_Slot);
}

void UI_Canvas::InitMissionButton() {
    const std::pair<Ref<Button>, FRUIT_IDX> menu[] = {
        {Btn_Plum, FRUIT_IDX::Plum},   {Btn_Apple, FRUIT_IDX::Apple},
        {Btn_Pear, FRUIT_IDX::Pear},   {Btn_WaterMelon, FRUIT_IDX::WaterMelon},
        {Btn_Peach, FRUIT_IDX::Peach}, {Btn_Avokado, FRUIT_IDX::Avokado}};
    for (const auto& [button, idx] : menu) {
        // fruitData is not checked here, as the table above has no `None`.
        onClick(button, [idx] { changeState(fruitData(idx)->mission); });
    }
    for (const Ref<Button> seed :
         {Btn_Plum_Seed, Btn_Apple_Seed, Btn_Pear_Seed, Btn_WaterMelon_Seed, Btn_Peach_Seed, Btn_Avokado_Seed}) {
        // Whichever seed is pressed, the board opens with the index used last.
        onClick(seed, [this] { ShowResult(models().CurrentResultIdx); });
    }
    Btn_Knife->onClick.add({this, &UI_Canvas::OnClickKnife});
    onClick(Btn_Magnifier, {this, &UI_Canvas::OnClickMagnifier});
    onClick(Btn_Ruler, {this, &UI_Canvas::OnClickRuler});
    // Hides itself first, so one showing of the button starts the width measurement once.
    Btn_Ruler_Width->onClick.add([this] {
        Btn_Ruler_Width->node().hide();
        playClick();
        models().Set_Ruler_Width();
    });
    onClick(Btn_Pen, {this, &UI_Canvas::OnClickPen});
    Btn_Result_Size->onClick.add([this] {
        narrate("Sound_Size");
        // The seed models stand outside the canvas and have to be shown and hidden together with
        // this board.
        show(UI_Result_Size, models().ResultModel);
        UI_Result->hide();
    });
    Btn_Size_Confirm->onClick.add([this] {
        hide(UI_Result_Size, models().ResultModel);
        UI_Result->show();
    });
    onClick(Btn_Result_Confirm, {this, &UI_Canvas::OnClickResultConfirm});
}

void UI_Canvas::OnClickPrev() {
    stopSound();
    UI_Game->hide();
    models().SetModelVisible(false);
    models().Reset_MissionObject();
    // From the menu, back leads to the marker search; from a mission it leads to the menu.
    changeState(isInState(ContentStates::MENU) ? ContentStates::MARKER : ContentStates::MENU);
}

void UI_Canvas::OnClickKnife() {
    Btn_Knife->node().hide();
    playClick();
    models().Set_KnifeBlade();
    Img_Drag->show();
    GloabalSound(fruitSound(models().CurrentFruitIdx, "NA_DragGuide_"), "Sound_NA_DragGuide_Global", 0.7f);
}

void UI_Canvas::OnClickMagnifier() {
    const FRUIT_IDX idx = models().CurrentFruitIdx;
    // RulerSound is the narration's callback, so the ruler is not unlocked until that has run.
    narrate(fruitSound(idx, "Magnifier_"), {this, &UI_Canvas::RulerSound});
    models().Set_Magnifier(idx);
    disable(Btn_Magnifier);
}

void UI_Canvas::OnClickRuler() {
    models().Set_Ruler(models().CurrentFruitIdx);
    Img_Rotation->hide();
    disable(Btn_Ruler);
    // The height comes first; the width has a button of its own, Btn_Ruler_Width.
    models().Set_Ruler_Height();
}

void UI_Canvas::OnClickPen() {
    disable(Btn_Pen);
    const FRUIT_IDX idx = models().CurrentFruitIdx;
    const FruitData* fruit = fruitData(idx);
    // With no current fruit the board still opens, but nothing is recorded.
    if (!fruit) return ShowResult(0);
    bool& isClear = models().isClear(idx);
    // Only the first time takes a row. If the pear is done first, its slot goes to 164, and a plum
    // after it to 81; doing the pear again moves nothing. This also keeps clearIndex within the
    // six places of resultY.
    if (!isClear) {
        UiRect::of(*UI_Result_Slot[fruit->slot]).setAnchoredPosition({0, float(resultY[clearIndex])});
        ++clearIndex;
    }
    // A reference into the models. It has to be set before ShowResult, which reads it to choose
    // the slots and to see whether all fruits are done.
    isClear = true;
    ShowResult(fruit->resultIndex);
}

void UI_Canvas::OnClickResultConfirm() {
    // In the menu the board was only looked at, so CurrentFruitLast stays as it is. ShowResult hid
    // the menu, which is why it is shown again here.
    const bool inMenu = isInState(ContentStates::MENU);
    hide(UI_Result, UI_Game);
    models().SetModelVisible(false);
    models().Reset_MissionObject();
    if (inMenu) {
        UI_Menu->show();
        changeState(ContentStates::MENU);
        narrate("Sound_NA_Menu_1");
        return;
    }
    // Set before the state changes, because MENU reads it on entering to tell about this fruit.
    models().CurrentFruitLast = models().CurrentFruitIdx;
    changeState(ContentStates::MENU);
}

void UI_Canvas::Set_MissionButton() {
    enable(Btn_Plum, Btn_Apple, Btn_Pear, Btn_WaterMelon, Btn_Peach, Btn_Avokado);
    const std::pair<Ref<Node>, FRUIT_IDX> covers[] = {
        {Img_Apple_Q, FRUIT_IDX::Apple}, {Img_Plum_Q, FRUIT_IDX::Plum},
        {Img_Pear_Q, FRUIT_IDX::Pear},   {Img_WaterMelon_Q, FRUIT_IDX::WaterMelon},
        {Img_Peach_Q, FRUIT_IDX::Peach}, {Img_Avokado_Q, FRUIT_IDX::Avokado}};
    const bool anyClear = allFruits().any([](FRUIT_IDX idx) { return models().isClear(idx); });
    // Until a fruit is done, only these two covers are touched. Later calls just hide the covers
    // of the fruits that are done and show none again.
    if (!anyClear) return show(Img_Plum_Q, Img_Apple_Q);
    for (const auto& [cover, idx] : covers) {
        if (models().isClear(idx)) cover->hide();
    }
}

void UI_Canvas::Set_GameTitle(FRUIT_IDX idx) {
    // For `None` the former title stays.
    if (const FruitData* fruit = fruitData(idx)) Txt_GameTitle->setText(fruit->title);
}

void UI_Canvas::Set_GameButton(bool isKnife) {
    const String guide = fruitSound(models().CurrentFruitIdx, "NA_DragGuide_");
    // The cut is armed at once, without waiting for a press on Btn_Knife.
    if (isKnife) {
        hide(Btn_Magnifier, Btn_Ruler, Btn_Pen);
        playClick();
        models().Set_KnifeBlade();
        Img_Drag->show();
    } else {
        Btn_Knife->node().hide();
        show(Btn_Magnifier, Btn_Ruler, Btn_Pen);
        enable(Btn_Magnifier);
        // All three tools are seen from the start, but only the magnifier can be used. RulerSound
        // unlocks the ruler later.
        disable(Btn_Ruler, Btn_Pen);
    }
    if (!guide.empty()) narrate(guide);
}

void UI_Canvas::GloabalSound(const String& soundName, const String& globalName, float delay) {
    // The lambda keeps its own copy of `globalName`, since the caller's string may be gone when
    // the first sound ends.
    SoundManager::Instance()->PlaySound(soundName, delay, [globalName] {
        logInfo("sklanlkasnclkan");
        narrate(globalName);
    });
}

void UI_Canvas::RulerSound() {
    startTimer(2, [this] {
        enable(Btn_Ruler);
        // Read after the two seconds, so it is the fruit current by then. The ruler is unlocked
        // even if there is none; just the narration is left out.
        const FRUIT_IDX idx = models().CurrentFruitIdx;
        if (fruitData(idx)) GloabalSound(fruitSound(idx, "", "_2"), "Sound_Global_2", 1.3f);
    });
}

void UI_Canvas::Set_Size(bool isHeight, float cm) {
    const Ref<Text> text = isHeight ? Txt_SizeHeight : Txt_SizeWidth;
    // The text sits inside a label, so the label is what has to be shown. The size gets one
    // decimal: 0.84 reads as 0.8cm.
    text->node().parent()->show();
    text->setText(formatText(isHeight ? "세로 : {0:f1}cm" : "가로 : {0:f1}cm", cm));
}

void UI_Canvas::ShowResult(int idx) {
    // Both screens are hidden, since the board can be opened from either.
    UI_Game->hide();
    models().SetModelVisible(false);
    models().Reset_MissionObject();
    UI_Menu->hide();
    const bool allClear = models().allClear();
    Btn_Result_Size->node().setActive(allClear);
    const Vec3 at = Btn_Result_Confirm->node().localPosition();
    // Alone, the confirm button stands in the middle at x 0; once every fruit is done it moves to
    // 150 to make room for the size button.
    Btn_Result_Confirm->node().setLocalPosition({allClear ? 150.0f : 0.0f, at.y, at.z});
    Set_Result(idx);
    UI_Result->show();
}

void UI_Canvas::Set_Result(int idx) {
    // Kept for the menu's seed buttons, which open the board with it.
    models().CurrentResultIdx = idx;
    if (isInState(ContentStates::MENU)) {
        narrate("Sound_Result");
        return showResultSlot();
    }
    // After a measurement the board cannot be confirmed until the first narration and two more
    // seconds have passed. In the menu the button is not held back.
    Btn_Result_Confirm->node().hide();
    showResultSlot();
    SoundManager::Instance()->PlaySound("Sound_Result_1", 2, [this, idx] {
        logInfo("result : {0}", idx);
        Btn_Result_Confirm->node().show();
        narrate("Sound_Result_2");
    });
}

void UI_Canvas::showResultSlot() {
    // Must keep the order of UI_Result_Slot, as the same index is used for both.
    const FRUIT_IDX order[] = {FRUIT_IDX::Plum,       FRUIT_IDX::Apple, FRUIT_IDX::Pear,
                               FRUIT_IDX::WaterMelon, FRUIT_IDX::Peach, FRUIT_IDX::Avokado};
    bool any = false;
    for (int slot = 0; slot < 6; ++slot) {
        if (!models().isClear(order[slot])) continue;
        UI_Result_Slot[slot]->show();
        any = true;
    }
    UI_Result_Empty->setActive(!any);
}

}  // namespace vq::app::e141001083
