/*
 * Moves a digestion lesson from step to step and runs what happens inside each step. A step change
 * stops the sounds, closes the popup, sets current_step and calls Go, which either replays the
 * fade or goes straight to FadeEnd; FadeEnd then sets up the scene for that step. Steps 1 to 6
 * show the place popup on a timer, and FinishPlacePopupTime holds what follows it: a voice, a
 * button or both. Buttons set animator triggers, and the relay classes pass animation events back
 * to the shared Instance. Three flags hold back calls that come too early or too late.
 */
#include "lessons/m22/m220001034/journey.h"

namespace vq::app::m220001034 {

namespace {

// All three are seconds: the time given to the popup timer, the wait between the first voice of
// step 5 and its glasses button, and the wait between opening the close-up and getting the next
// button.
constexpr float placePopupSeconds = 3;
constexpr float glassesDelay05 = 8;
constexpr float closeUpSeconds05 = 22;

void show(const Ref<Node>& node) { setActiveIfSet(node, true); }
void hide(const Ref<Node>& node) { setActiveIfSet(node, false); }
void trigger(const Ref<Animator>& animator, const char* name) {
    if (animator) animator->setTrigger(name);
}
/// Switched off and on, so that its animation starts again.
void replay(const Ref<Node>& node) {
    if (!node) return;
    node->setActive(false);
    node->setActive(true);
}

// Returns null, after a warning, while no journey has started, so the relays test the result
// before they use it.
Ref<Manager2_m220001034> journey() {
    if (!Manager2_m220001034::Instance) logWarning("the journey through the organs has not started");
    return Manager2_m220001034::Instance;
}

}  // namespace

// ---- the video screen

void Video_m220001034::Play() {
    // Neither Play nor Stop touches the rotation; a screen that Prepare turned away is turned back
    // by PlayAfterWaiting.
    if (VideoRenderer) VideoRenderer->setEnabled(true);
    if (VideoPlayer) VideoPlayer->play();
}

void Video_m220001034::Stop() {
    if (VideoPlayer) VideoPlayer->stop();
    if (VideoRenderer) VideoRenderer->setEnabled(false);
}

// Looks every two seconds whether the clip is ready, so VideoPreparedEvent runs two seconds after
// the call at the earliest, and up to about two seconds after the clip became ready.
Routine Video_m220001034::prepare() {
    if (!VideoPlayer) co_return;
    if (VideoRenderer) VideoRenderer->node().setLocalEuler(Vec3(0, 180, 0));
    VideoPlayer->prepare();
    while (true) {
        co_await seconds(2);
        if (VideoPlayer->isPrepared()) break;
    }
    if (VideoPreparedEvent) VideoPreparedEvent->OnClick();
}

Routine Video_m220001034::waitAndPlay() {
    if (!VideoPlayer) co_return;
    co_await nextFrame();
    co_await seconds(1);
    while (!VideoPlayer->isPrepared()) co_await seconds(1);
    VideoPlayer->play();
    co_await seconds(0.5f);
    // Playback has run for half a second by now; turning the screen back before that wait would
    // bring the clip's first frames into view.
    if (VideoRenderer) VideoRenderer->node().setLocalRotation(Quat::identity);
}

// ---- the journey: sounds

void Manager2_m220001034::PlayAmbientSound(Shared<AudioClip> clip) {
    // A null clip silences the ambient source: the old clip is stopped and replaced, and nothing
    // is started.
    if (!AmbientSound) return;
    AmbientSound->stop();
    AmbientSound->setClip(clip);
    if (clip) AmbientSound->play();
}

void Manager2_m220001034::StopAmbientSound() {
    if (AmbientSound) AmbientSound->stop();
}

// ---- moving between steps

int Manager2_m220001034::placeButtonOf(int step) {
    // Steps 0 and 1 share button 0, and steps 4 and 5 share button 3. Step 3 gives 2; step 7 gives
    // -1, which matches no index, so no button is shown pressed.
    static constexpr int buttons[stepCount] = {0, 0, 1, 2, 3, 3, 4};
    return step >= 0 && step < stepCount ? buttons[step] : -1;
}

// Clears what a jump could leave over from the step it leaves. Next does the same without the
// flags, which steps 4, 5 and 6 clear in FadeEnd.
void Manager2_m220001034::Init() {
    StopSoundAll();
    // Without this the timer of the popup being left could still run out and start the activity of
    // the new step, since FinishPlacePopupTime goes by current_step.
    if (PlacePopupTime) PlacePopupTime->stopAllRoutines();
    ClosePlacePopup();
    finished_04 = false;
    intro_05 = false;
    video_played_05 = false;
}

void Manager2_m220001034::First() {
    hide(FirstButton);
    Init();
    current_step = 0;
    Go(true);
}

void Manager2_m220001034::DirectGo(int step) {
    Init();
    // Steps 2 to 6 are taken as they are and other values start from the beginning: 4 stays 4,
    // while 1 becomes 0, as step 1 follows the intro that plays in step 0.
    current_step = step >= 2 && step <= 6 ? step : 0;
    Go(true);
}

void Manager2_m220001034::Next(bool withFade) {
    StopSoundAll();
    if (PlacePopupTime) PlacePopupTime->stopAllRoutines();
    ClosePlacePopup();
    ++current_step;
    Go(withFade);
}

void Manager2_m220001034::Go(bool withFade) {
    // current_step must be set before this call, since without a fade FadeEnd runs at once and
    // reads it.
    if (!withFade) {
        FadeEnd();
        return;
    }
    // An open glasses view is put away now, because FadeEnd deals with the group of the new step
    // alone.
    for (const Ref<Node>& group : {GlassesGroup_02, GlassesGroup_03, GlassesGroup_05, GlassesGroup_06}) hide(group);
    replay(Fade);
    // Block and Block2 stay on until FadeEnd hides them; PlacePopupBlock stays on until
    // FinishPlacePopupTime or an untimed popup hides it.
    show(Block);
    show(Block2);
    show(PlacePopupBlock);
}

void Manager2_m220001034::Move() { trigger(MoveAni, "Move"); }

void Manager2_m220001034::ShowGroup(int step) {
    // No index equals -1, so ShowGroup(-1) turns every group off.
    for (int i = 0; i < UIGroups.size(); ++i) setActiveIfSet(UIGroups[i], i == step);
}

void Manager2_m220001034::ShowPlace(int place) {
    for (int i = 0; i < Places.size(); ++i) setActiveIfSet(Places[i], i == place);
    current_place = place;
}

// A step can be entered by Next or by DirectGo, and more than once, so its case hides again what
// its activity brings up, such as the next button.
void Manager2_m220001034::FadeEnd() {
    StopAmbientSound();
    setAllActive(PopupButtonPresses, false);
    // Steps 0 and 3 and unknown ones turn this off; step 3 shows its popup later, from
    // FinishIntro_03.
    bool popup = true;
    switch (current_step) {
        case 0:
            popup = false;
            ShowGroup(0);
            ShowPlace(0);
            hide(Add_01);
            PlaySound(Voice_00);
            show(FoodButton_00);
            setText(Nutrient_Name_01, "녹말");
            break;
        case 1:
            ShowGroup(1);
            // Coming from step 0 the place is 0 already and the scene goes on as it stands; a
            // later place, such as 3, is changed back to 0.
            if (current_place > 1) ShowPlace(0);
            hide(CharButton_01);
            hide(CharButton_01_Press);
            hide(NextButton_01);
            setText(Nutrient_Name_01, "녹말");
            break;
        case 2:
            ShowGroup(2);
            ShowPlace(1);
            PlayAmbientSound(Ambient_02);
            hide(NextButton_02);
            hide(GlassesGroup_02);
            show(GlassesButton_02);
            break;
        case 3:
            popup = false;
            // The groups stay hidden during the intro, and FinishIntro_03 brings up group 3.
            // ClearPlacePopup is called in this case because the shared call after the switch is
            // skipped.
            ShowGroup(-1);
            ShowPlace(2);
            PlayAmbientSound(Ambient_03_01);
            hide(CharButton_03);
            hide(CharButton_03_Press);
            hide(NextButton_03);
            hide(GlassesGroup_03);
            show(GlassesButton_03);
            ClearPlacePopup();
            break;
        case 4:
            ShowGroup(4);
            ShowPlace(3);
            PlayAmbientSound(Ambient_04);
            for (const Ref<Node>& each : {CharButton_04, CharButton_04_Press, NextButton_04, Character_04_01,
                                          Character_04_02, Character_04_03, Text_04_04}) {
                hide(each);
            }
            setText(Text_04_01, "엿당");
            setText(Text_04_02, "단백질");
            setText(Text_04_03, "지방");
            setText(Text_04_05, "녹말");
            finished_04 = false;
            break;
        case 5:
            ShowGroup(5);
            ShowPlace(4);
            PlayAmbientSound(Ambient_05);
            hide(NextButton_05);
            hide(GlassesButton_05);
            hide(GlassesFrame_05);
            show(GlassesGroup_05);
            show(UIGroup_05);
            video_played_05 = false;
            break;
        case 6:
            ShowGroup(6);
            ShowPlace(5);
            PlayAmbientSound(Ambient_06);
            hide(GlassesGroup_06);
            show(GlassesButton_06);
            intro_05 = false;
            break;
        default: popup = false; break;
    }
    if (popup) {
        ClearPlacePopup();
        ShowPlacePopup(true);
    }
    // First hides this button; it is back from step 2 on, so steps 0 and 1 go without it.
    setActiveIfSet(FirstButton, current_step > 1);
    hide(Block);
    hide(Block2);
}

// ---- the place popup

void Manager2_m220001034::enablePlaceButtons(bool enabled) {
    for (const Ref<Selectable>& each : PopupButtonColliders) {
        if (each) each->interactable = enabled;
    }
}

void Manager2_m220001034::ClearPlacePopup() {
    // Blinks and textures go by step, pressed buttons by place button: at step 5, blink 5 is on
    // and button 3 is pressed.
    for (int i = 0; i < PlacePopupBlinks.size(); ++i) setActiveIfSet(PlacePopupBlinks[i], i == current_step);
    // A step without a texture of its own keeps the one shown before.
    if (PlacePopupTexture && PlacePopupTextures.hasIndex(current_step)) {
        PlacePopupTexture->texture = PlacePopupTextures[current_step];
        PlacePopupTexture->useNativeSize();
    }
    // The buttons stay unpressable until ClosePlacePopup, even after the timer has run out.
    enablePlaceButtons(false);
}

// The timed popup starts the timer that the step's activity waits for; the untimed one just shows
// the popup, so that looking at it does not start the activity again.
void Manager2_m220001034::ShowPlacePopup(bool timed) {
    const int pressed = placeButtonOf(current_step);
    for (int i = 0; i < PopupButtonPresses.size(); ++i) setActiveIfSet(PopupButtonPresses[i], i == pressed);
    show(PlacePopup);
    if (!timed) {
        hide(PlacePopupBlock);
        return;
    }
    show(PlacePopupBlock);
    if (PlacePopupTime) {
        PlacePopupTime->time = placePopupSeconds;
        PlacePopupTime->OnClick();
    }
}

void Manager2_m220001034::ClosePlacePopup() {
    hide(PlacePopup);
    setAllActive(PopupButtonPresses, false);
    enablePlaceButtons(true);
}

// Starts the step's activity, whose controls FadeEnd left hidden. Step 6 is the last one and gets
// its voice alone.
void Manager2_m220001034::FinishPlacePopupTime() {
    hide(PlacePopupBlock);
    switch (current_step) {
        case 1: ResetCharButton_01(); break;
        case 2:
            PlaySound(Voice_02);
            show(NextButton_02);
            break;
        case 3:
            PlaySound(Voice_03);
            ResetCharButton_03();
            break;
        case 4: ResetCharButton_04(); break;
        case 5:
            PlaySound(Voice_05_01);
            // callLater takes the method's name as a string, so a rename has to be made here too.
            // intro_05 is set right after, well before the 8 seconds are over.
            callLater("ShowGlassesButton_05", glassesDelay05);
            intro_05 = true;
            break;
        case 6: PlaySound(Voice_06); break;
        default: break;
    }
}

// ---- the activities

void Manager2_m220001034::resetCharButton(const Ref<Node>& button, const Ref<Node>& press) {
    hide(press);
    show(button);
}

// Exactly one of the two is on: the button while the view is closed, the group while it is open.
void Manager2_m220001034::openGlasses(const Ref<Node>& button, const Ref<Node>& group, bool open) {
    setActiveIfSet(button, !open);
    setActiveIfSet(group, open);
}

void Manager2_m220001034::setText(const Ref<Text>& label, const char* text) {
    if (label) label->setText(text);
}

void Manager2_m220001034::ClickFoodButton_00() {
    StopSoundAll();
    hide(FoodButton_00);
    hide(StartPopup);
    // The way on to step 1 comes from the mouth's animation: Mouth_m220001034::FinishIntro calls
    // FinishIntro_01, which calls Next(false).
    trigger(PlaceAni_00, "intro_01");
    PlaySound(Effect_00);
    show(Add_01);
}

void Manager2_m220001034::ClickCharButton_01() {
    StopSoundAll();
    show(CharButton_01_Press);
    trigger(PlaceAni_00, "active_01_ON");
    PlaySound(Voice_01);
    // The label goes back to 녹말 so that a repeated activity starts from starch again;
    // FinishActivity_01 then turns it into 엿당.
    setText(Nutrient_Name_01, "녹말");
}

void Manager2_m220001034::FinishActivity_01() {
    ResetCharButton_01();
    show(NextButton_01);
    setText(Nutrient_Name_01, "엿당");
}

void Manager2_m220001034::ClickNext_01() {
    StopSoundAll();
    hide(CharButton_01);
    hide(NextButton_01);
    Next(true);
}

void Manager2_m220001034::ClickGlassesButton_02() { openGlasses(GlassesButton_02, GlassesGroup_02, true); }

void Manager2_m220001034::ClickNext_02() {
    StopSoundAll();
    hide(NextButton_02);
    PlaySound(Effect_02);
    trigger(PlaceAni_02, "active_02_On");
    Next(true);
}

void Manager2_m220001034::FinishIntro_03() {
    for (const Ref<Node>& each : {Text_03_01, Text_03_02, Text_03_03, Text_03_04}) show(each);
    ShowGroup(3);
    ShowPlacePopup(true);
}

void Manager2_m220001034::ClickCharButton_03() {
    show(CharButton_03_Press);
    PlayAmbientSound(Ambient_03_02);
    trigger(PlaceAni_03, "active_03_On");
}

void Manager2_m220001034::FinishActivity_03() {
    ResetCharButton_03();
    show(NextButton_03);
}

void Manager2_m220001034::ClickNext_03() {
    StopSoundAll();
    hide(CharButton_03);
    hide(NextButton_03);
    Move();
    Next(true);
}

void Manager2_m220001034::PlaceAni_04() { trigger(PlaceAni_04_01, "watery"); }

void Manager2_m220001034::ClickCharButton_04() {
    StopSoundAll();
    show(CharButton_04_Press);
    hide(Text_04_04);
    // A repeated run starts from the undigested names again. During it Text_04_05 goes from 녹말 to
    // 엿당 to 포도당, and Text_04_01 from 엿당 to 포도당.
    setText(Text_04_01, "엿당");
    setText(Text_04_02, "단백질");
    setText(Text_04_03, "지방");
    setText(Text_04_05, "녹말");
    trigger(PlaceAni_04_01, "none");
    trigger(PlaceAni_04_02, "active_04_01_On");
    PlaySound(Voice_04);
    for (const Ref<Node>& each : {Character_04_01, Character_04_02, Character_04_03}) show(each);
}

void Manager2_m220001034::Disassemble01() { setText(Text_04_01, "포도당"); }
void Manager2_m220001034::Disassemble02() { setText(Text_04_02, "아미노산"); }

// The fat ends in two labels: Text_04_03 changes its words and Text_04_04, hidden until now,
// appears.
void Manager2_m220001034::Disassemble03() {
    setText(Text_04_03, "지방산");
    show(Text_04_04);
}

void Manager2_m220001034::Disassemble04_Add01() { setText(Text_04_05, "엿당"); }
void Manager2_m220001034::Disassemble04_Add02() { setText(Text_04_05, "포도당"); }

void Manager2_m220001034::FinishActivity_04() {
    finished_04 = true;
    CanNext_04();
}

// Does nothing until FinishActivity_04 has set the flag, so an early call cannot bring up the next
// button.
void Manager2_m220001034::CanNext_04() {
    if (!finished_04) return;
    ResetCharButton_04();
    show(NextButton_04);
}

void Manager2_m220001034::ClickNext_04() {
    // Cleared first, so that a CanNext_04 arriving during the fade does not bring the buttons
    // back.
    finished_04 = false;
    StopSoundAll();
    hide(CharButton_04);
    hide(NextButton_04);
    Move();
    Next(true);
}

void Manager2_m220001034::ShowGlassesButton_05() {
    // Init or step 6 may have cleared the flag while the delayed call was pending; the button then
    // stays hidden.
    if (intro_05) show(GlassesButton_05);
}

void Manager2_m220001034::ClickGlassesButton_05() {
    show(CloseGlassesButton_05);
    show(GlassesFrame_05);
    hide(GlassesButton_05);
    StopSoundAll();
    PlaySound(Voice_05_02);
    show(Particles_05);
    // Closing the close-up clears this flag. Closed after 10 seconds and left closed, it gets no
    // next button when the call comes at 22.
    video_played_05 = true;
    callLater("CanNext_05", closeUpSeconds05);
}

void Manager2_m220001034::CanNext_05() {
    if (!video_played_05) return;
    hide(UIGroup_05);
    show(NextButton_05);
    show(CloseGlassesButton_05);
    trigger(PlaceAni_05, "On");
}

// UIGroup_05 has to come back because CanNext_05 hides it. NextButton_05 is not touched, so once
// shown it is not taken away by closing the close-up.
void Manager2_m220001034::ClickCloseGlassesButton_05() {
    hide(CloseGlassesButton_05);
    hide(GlassesFrame_05);
    hide(Particles_05);
    show(GlassesButton_05);
    show(UIGroup_05);
    trigger(PlaceAni_05, "Idle");
    video_played_05 = false;
}

void Manager2_m220001034::ClickNext_05() {
    StopSoundAll();
    hide(GlassesButton_05);
    hide(NextButton_05);
    Move();
    Next(true);
}

// ---- the relays on the organ models

void Mouth_m220001034::FinishIntro() {
    if (auto j = journey()) j->FinishIntro_01();
}
void Mouth_m220001034::StartCharAni() {
    if (auto j = journey()) j->CharCutAni_01();
}
void Mouth_m220001034::FinishActivity1() {
    if (auto j = journey()) j->FinishActivity_01();
}

void Stomach_m220001034::StartCharAni() {
    if (auto j = journey()) j->CharCutAni_03();
}
void Stomach_m220001034::FinishActivity() {
    if (auto j = journey()) j->FinishActivity_03();
}

void Duodenum_m220001034::Watery() {
    if (auto j = journey()) j->PlaceAni_04();
}
void Duodenum_m220001034::StartCharAni01() {
    if (auto j = journey()) j->CharCutAni_04_01();
}
void Duodenum_m220001034::StartCharAni02() {
    if (auto j = journey()) j->CharCutAni_04_02();
}
void Duodenum_m220001034::StartCharAni03() {
    if (auto j = journey()) j->CharCutAni_04_03();
}
void Duodenum_m220001034::Disassemble01() {
    if (auto j = journey()) j->Disassemble01();
}
void Duodenum_m220001034::Disassemble02() {
    if (auto j = journey()) j->Disassemble02();
}
void Duodenum_m220001034::Disassemble03() {
    if (auto j = journey()) j->Disassemble03();
}
// Reaches the same method as Duodenum_Add_m220001034::Disassemble01, which changes Text_04_05 to
// 엿당.
void Duodenum_m220001034::Dissemble02_1() {
    if (auto j = journey()) j->Disassemble04_Add01();
}
void Duodenum_m220001034::FinishActivity() {
    if (auto j = journey()) j->FinishActivity_04();
}

void Duodenum_Add_m220001034::Disassemble01() {
    if (auto j = journey()) j->Disassemble04_Add01();
}
void Duodenum_Add_m220001034::Disassemble02() {
    if (auto j = journey()) j->Disassemble04_Add02();
}

// ---- the step manager

void Manager_m220001034::Goto(int step) {
    // The step is set while the fade is off, so the FadeEnd that follows reads the new one;
    // switching off and on restarts a fade that is still active.
    setActiveIfSet(Fade, false);
    current_step = step;
    setActiveIfSet(Fade, true);
}

// A step outside the list, or one with an empty entry, starts nothing.
void Manager_m220001034::FadeEnd() {
    if (StepStartEvents.hasIndex(current_step) && StepStartEvents[current_step]) {
        StepStartEvents[current_step]->OnClick();
    }
}

}  // namespace vq::app::m220001034
