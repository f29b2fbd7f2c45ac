/*
 * Fills the table of event lists that plays the five scenes, and handles the pupil's input in
 * scenes 3 to 5. InitData only records the lists; steps wrapped in custom() belong to routines
 * further down. Scenes 3 and 4 each contain a wait() that the scene's own component answers with
 * DovelGameManager::ReleaseWait once the pupil has done everything asked. Those components set
 * themselves back in onEnable, so a scene can be visited again. Objects are found by registered
 * name, so a renamed object must be changed here too.
 */
#include "lessons/m21/m211002031/plates.h"

namespace vq::app::m211002031 {

namespace {

using SOUND = DovelEnum::SOUND_TYPE;

// Closes every button handler of scenes 3 and 5. Presses that scene 5 drops through its isClicked
// flags return earlier and so stay silent.
void click() { DovelSoundManager::Get()->PlaySound(SOUND::FX, 5, 0); }

}  // namespace

void DovelGameManager::InitData() {
    // These names must match the ones in the lists below, down to the spelling of s2_vocano_arrow.
    // ui_s4 is not among them; the lists of scenes 1 to 3 hide it by name.
    clearObjectList = {"ui_s1",
                       "ui_s2",
                       "ui_s3",
                       "ui_s5",
                       "s1_map_arrow",
                       "s2_model",
                       "s3_map",
                       "s2_world_volcano",
                       "s2_lava",
                       "s2_btn_step1",
                       "s2_btn_step2",
                       "s2_btn_step3",
                       "s2_volcano_tooltip",
                       "s2_tsunami_tooltip",
                       "s2_tsunami_arrow",
                       "s2_vocano_arrow",
                       "s2_arrow_right",
                       "s2_arrow_right_cut"};
    // Without this, a second call would add its lists to a table that still holds the first set.
    eventDic.clear();
    // Scene keys count from 1, but step() and finish() take the same scene counted from 0: scene 3
    // passes 2 to both. Objects are swapped between fadeOut() and fadeIn(), so the change stays
    // out of sight.
    AddEventList(sceneKey(1),
                 EventList{step(0, true), fadeOut(), hide("ui_s4"), show("ui_s1"), show("s1_model"),
                           show("s1_map_plate_red"), animate("s1_model", "setIntro", true), fadeIn(), delay(2),
                           voice(0, true), show("s1_map_arrow"), voice(1, true), voice(2, true), show("s1_btn_next"),
                           blinkNext(), wait(), hide("ui_s1"), animate("s1_model", "setIntro", false), finish(0)});
    // Switches setIntro off once more before hiding s1_model, which covers the case where scene
    // 1's list did not reach its last entries. setEarthquake goes on and off twice, each time
    // together with its own s2_world_eq node. setVolcano01, setVolcano02 and setRisingWave are not
    // switched off by any entry; the two RebindAnimation steps after wait() act on the objects
    // that carry them.
    AddEventList(sceneKey(2), EventList{step(1, true),
                                        fadeOut(),
                                        animate("s1_model", "setIntro", false),
                                        hide("s1_model"),
                                        fadeIn(),
                                        hide("ui_s4"),
                                        show("s2_world_move"),
                                        show("s2_model"),
                                        delay(0.5f),
                                        voice(3, true),
                                        voice(4, true),
                                        voice(5, false),
                                        show("ui_s2"),
                                        show("s2_btn_step1", true),
                                        animate("s2_world", "setEarthquake", true),
                                        hide("s2_btn_step1"),
                                        fx(2),
                                        show("s2_arrow_right"),
                                        show("s2_world_eq_01"),
                                        voice(6, true),
                                        voice(7, false),
                                        animate("s2_world", "setEarthquake", false),
                                        hide("s2_world_eq_01"),
                                        hide("s2_arrow_right"),
                                        show("s2_arrow_right_cut"),
                                        show("s2_btn_step2", true),
                                        hide("s2_btn_step2"),
                                        hide("s2_arrow_right_cut"),
                                        show("s2_volcano_tooltip"),
                                        show("s2_vocano_arrow"),
                                        animate("s2_world", "setVolcano01", true),
                                        fx(0),
                                        voice(8, true),
                                        show("s2_world_volcano"),
                                        show("s2_lava"),
                                        fx(1),
                                        voice(9, false),
                                        show("s2_btn_step3", true),
                                        hide("s2_volcano_tooltip"),
                                        hide("s2_vocano_arrow"),
                                        show("s2_tsunami_tooltip"),
                                        show("s2_tsunami_arrow"),
                                        custom(ChangeWorldMaterial()),
                                        animate("s2_world", "setEarthquake", true),
                                        hide("s2_btn_step3"),
                                        fx(2),
                                        show("s2_world_eq_02"),
                                        animate("s2_world", "setVolcano02", true),
                                        custom(PlaySeaWaveAnimation()),
                                        voice(10, true),
                                        animate("s2_world", "setEarthquake", false),
                                        hide("s2_world_eq_02"),
                                        voice(11, true, 0.5f),
                                        finish(1),
                                        blinkNext(),
                                        wait(),
                                        custom(RebindAnimation("s2_world")),
                                        custom(RebindAnimation("s2_tsunami")),
                                        hide("s2_tsunami_tooltip"),
                                        hide("s2_tsunami_arrow")});
    // The first wait() is released by DovelScene03Manager when the last popup closes. Only then
    // does finish(2) run and the next button blink; the second wait() holds the scene after that.
    AddEventList(sceneKey(3),
                 EventList{step(2, true), fadeOut(), show("s3_map"), show("s3_map_plate"), show("s3_map_red"),
                           hide("s3_map_rof"), hide("s3_map_volcano"), hide("s2_model"), hide("ui_s2"), hide("ui_s4"),
                           animate("s3_map", "setIntro", true), fadeIn(), delay(2.5f), show("ui_s3"), voice(12, true),
                           wait(), finish(2), blinkNext(), wait()});
    // Hides s3_map_red, which scene 3 left showing, and starts the map's intro again. The first
    // wait() ends when DovelScene04Manager::PlaySound finds both toggles on.
    AddEventList(sceneKey(4), EventList{step(3, true),
                                        fadeOut(),
                                        hide("ui_s3"),
                                        show("s3_map"),
                                        show("s3_map_plate"),
                                        hide("s3_map_red"),
                                        hide("s3_map_rof"),
                                        hide("s3_map_volcano"),
                                        animate("s1_model", "setIntro", false),
                                        animate("s3_map", "setIntro", true),
                                        fadeIn(),
                                        delay(2.8f),
                                        show("ui_s4"),
                                        delay(0.4f),
                                        voice(13, false),
                                        delay(5),
                                        wait(),
                                        finish(3),
                                        blinkNext(),
                                        wait()});
    AddEventList(sceneKey(5),
                 EventList{step(4, false), show("ui_s5"), voice(20, true), finish(4), custom(ShowFinish())});
}

// A missing node or controller skips the material change, and the routine still ends after one
// frame, so the list is not held up.
Routine DovelGameManager::ChangeWorldMaterial() {
    const Ref<Node> model = registered("s2_world_model");
    if (const Ref<DovelWorldCtrl> world = model ? model->get<DovelWorldCtrl>() : Ref<DovelWorldCtrl>()) {
        world->SetNewMaterial();
    }
    co_await endOfFrame();
}

// Starts the delayed part as a separate routine and returns after one frame. Awaiting it here
// would hold back voice 10 for the whole 3.5 s.
Routine DovelGameManager::PlaySeaWaveAnimation() {
    run(PlaySeaWaveAnimation2());
    co_await endOfFrame();
}

Routine DovelGameManager::PlaySeaWaveAnimation2() {
    co_await seconds(3.5f);
    // Looked up after the pause, so the node is the one registered at that moment. The sound below
    // plays even if no animator is found.
    const Ref<Node> wave = registered("s2_tsunami");
    if (const Ref<Animator> animator = wave ? wave->get<Animator>() : Ref<Animator>()) {
        animator->setBool("setRisingWave", true);
    }
    DovelSoundManager::Get()->PlaySound(SOUND::FX, 3, 0);
    co_await endOfFrame();
}

// Brings every button back to its unpressed look and locks it; SetBlink unlocks them one at a time
// later.
void DovelScene03Manager::onEnable() {
    animators.clear();
    for (const Ref<Button>& button : buttons) {
        const Ref<Animator> animator = button->node().get<Animator>();
        // Added even when null, so that animators[i] keeps belonging to buttons[i]. Skipping the
        // missing ones would shift all later indices.
        animators.add(animator);
        if (animator) animator->rebind();
        if (const Ref<Image> image = button->node().get<Image>()) {
            image->setSprite(image_enable);
            image->color = Color::white;
        }
        button->setEnabled(false);
    }
    Image_Guide->show();
    run(PlaySCene03());
}

// The buttons stay locked during the pause, then the count restarts and the first one lights up.
Routine DovelScene03Manager::PlaySCene03() {
    co_await seconds(7.5f);
    btn_step = 0;
    SetBlink(0);
}

// The one place that enables a button, which is what forces the pupil to take them in list order.
// idx must not be negative; one past the end, or an empty list, does nothing.
void DovelScene03Manager::SetBlink(int idx) {
    if (idx >= buttons.size()) return;
    if (animators[idx]) animators[idx]->setTrigger("setBlink");
    buttons[idx]->setEnabled(true);
}

// The swapped sprite and the lock last until the next onEnable, so a button opens its popup once
// per visit.
void DovelScene03Manager::SetDisable(Ref<Button> btn) {
    if (const Ref<Image> image = btn->node().get<Image>()) image->setSprite(image_disable);
    btn->setEnabled(false);
}

// The same idx is used for buttons, animators and popupDatas, so the three must have the same
// order and popupDatas needs an entry for each button.
void DovelScene03Manager::OnClickButton(int idx) {
    Image_Guide->hide();
    ShowPopup(idx);
    if (animators[idx]) animators[idx]->setTrigger("setIdle");
    SetDisable(buttons[idx]);
    click();
}

void DovelScene03Manager::ShowPopup(int idx) {
    UI_Popup->show();
    const PopupData& data = popupDatas[idx];
    Image_main->setSprite(data.sprite);
    Text_title->setText(data.title);
    Text_des->setText(withLineBreaks(data.description));
    Text_Source->setText(data.source);
}

// Progress counts closed popups, not opened ones, so the next button lights up only after the
// current text is put away. With three buttons the closings give 1 and 2, which light buttons 1
// and 2, and then 3, which releases the lesson.
void DovelScene03Manager::OnClick_ClosePopup() {
    UI_Popup->hide();
    ++btn_step;
    if (btn_step < buttons.size()) {
        SetBlink(btn_step);
    } else {
        DovelGameManager::Get()->ReleaseWait();
    }
    click();
}

// The toggles are reset silently so that their change handlers do not run. Those handlers would
// normally hide the pictures, hence the explicit loop.
void DovelScene04Manager::onEnable() {
    for (int i = 0; i < 2 && i < toggles.size(); ++i) toggles[i]->setIsOnSilently(false);
    for (const Ref<Node>& image : images) image->hide();
}

void DovelScene04Manager::onDisable() {
    for (const Ref<Node>& image : images) {
        // Lets the clean-up run even when an image no longer exists.
        if (image) image->hide();
    }
}

// Guards both toggle handlers: a change that arrives while the navigation stands on another step
// must not show pictures or start a narration there.
bool DovelScene04Manager::atThisStep() const {
    return DovelNaviArrowManager::Get()->currentStep == DovelNaviArrowManager::STEP_TYPE::STEP_3;
}

// The previous routine has to be stopped, not just its sound. If toggle 2 goes on while clip 14
// still runs, the older routine would wake at the end of clip 14, see both toggles on and release
// the lesson in the middle of clip 15.
void DovelScene04Manager::narrate(int num) {
    narration_.stop();
    narration_ = run(PlaySound(num));
}

// Switching off hides the picture but lets the narration run on; the check at its end then finds
// the toggle off and does not release. images must have at least five entries for the two
// handlers.
void DovelScene04Manager::OnValueChanged_Btn1(bool isOn) {
    if (!atThisStep()) return;
    images[2]->setActive(isOn);
    if (isOn) narrate(14);
}

void DovelScene04Manager::OnValueChanged_Btn2(bool isOn) {
    if (!atThisStep()) return;
    images[3]->setActive(isOn);
    images[4]->setActive(isOn);
    if (isOn) narrate(15);
}

Routine DovelScene04Manager::PlaySound(int num) {
    const Ref<DovelSoundManager> sound = DovelSoundManager::Get();
    sound->StopSound(SOUND::MAIN);
    sound->PlaySound(SOUND::MAIN, num, 0);
    co_await seconds(sound->GetClipLength(SOUND::MAIN, num));
    // Read after the clip has ended, not when it starts, so the order in which the pupil uses the
    // toggles does not matter.
    if (toggles[0]->isOn() && toggles[1]->isOn()) DovelGameManager::Get()->ReleaseWait();
}

void DovelScene05Manager::onEnable() {
    index = 0;
    isClicked_A = false;
    isClicked_OK = false;
    if (const Ref<Node> answer = registered("s5_ui_a")) answer->hide();
    Button_A->node().hide();
    Button_OK->node().hide();
    SetData();
}

// index points to the next question, so the one on screen is index - 1. The answer text is filled
// in at once and stays unseen while s5_ui_a is hidden. Past the last entry nothing changes.
void DovelScene05Manager::SetData() {
    if (index >= dataQA.size()) return;
    if (const Ref<Node> question = registered("s5_ui_q")) question->show();
    text_Q->setText(withLineBreaks(dataQA[index].question));
    text_A->setText(withLineBreaks(dataQA[index].answer));
    ++index;
}

void DovelScene05Manager::OnClick_ShowAnswer() {
    // Keeps a double press from releasing the wait twice. The flag falls again in Init or
    // onEnable.
    if (isClicked_A) return;
    isClicked_A = true;
    DovelGameManager::Get()->ReleaseWait();
    Button_A->node().hide();
    text_Q->setText("");
    if (const Ref<Node> question = registered("s5_ui_q")) question->hide();
    click();
}

void DovelScene05Manager::OnClick_OK() {
    if (isClicked_OK) return;
    isClicked_OK = true;
    // With two questions, index is 1 at the first OK, so Init brings the second; at the next OK it
    // is 2 and no Init runs. isClicked_OK then stays set until the component is enabled again.
    if (index < dataQA.size()) run(Init());
    DovelGameManager::Get()->ReleaseWait();
    Button_OK->node().hide();
    click();
}

Routine DovelScene05Manager::Init() {
    if (const Ref<Node> question = registered("s5_ui_q")) question->hide();
    if (const Ref<Node> answer = registered("s5_ui_a")) answer->hide();
    co_await seconds(1);
    // Cleared after the pause, so presses during that second are still ignored.
    isClicked_A = false;
    isClicked_OK = false;
    SetData();
}

}  // namespace vq::app::m211002031
