/*
 * Runs the lesson from the intro through fertilisation, cleavage and the foetus weeks to the
 * closing panel. Each stage looks up its scene nodes in Initialize, prepares them in stateEnable,
 * names its successor from stateMoveCheck and puts things away in stateDisable. The body model's
 * animator sets the pace for fertilisation, cleavage and the foetus: panel and narration wait
 * until it reaches the stage's looping state. Cleavage and foetus stages share their logic and
 * differ by a table row. Nodes, buttons and sounds are common to the stages, so whatever one
 * leaves shown, attached or playing carries over into the next.
 */
#include "lessons/m23/m232001082/embryo_stages.h"

namespace vq::app::m232001082 {

namespace {

namespace P = embryo_paths;
using S = EGameStateType;

Ref<Node> at(StringView path) { return VeskoUtils::findWithPath(path); }

// An empty node is skipped, so a path that finds nothing costs that one element and the stage
// still runs. The helpers below treat missing parts the same way.
void setShown(const Ref<Node>& object, bool shown) {
    if (object) object->setActive(shown);
}

Ref<Button> buttonOf(const Ref<Node>& object) { return object ? object->get<Button>() : Ref<Button>(); }

Ref<Text> textOf(const Ref<Node>& object) { return object ? object->get<Text>() : Ref<Text>(); }

void setText(const Ref<Text>& text, const String& value) {
    if (text) text->setText(value);
}

void setInteractable(const Ref<Node>& object, bool on) {
    if (const Ref<Button> button = buttonOf(object)) button->setInteractable(on);
}

Ref<Animator> animatorOf(const Ref<Node>& object) { return object ? object->get<Animator>() : Ref<Animator>(); }

// Looks at the base layer only. A missing animator counts as not being in the state, so a stage
// that waits for its loop goes on waiting.
bool isIn(const Ref<Animator>& animator, const String& state) { return animator && animator->state(0).isName(state); }

// The cleavage, foetus and end stages test this before anything that depends on the animation, so
// the key skips a stage even while its opening movement still runs.
bool shortcutPressed() { return Input::keyDown(Key::Digit0); }

// The index is a navigation bar button, 0 to 9: MAIN_2_01 and MAIN_2_02 use 0, the foetus rows 1
// to 8 and the end 9. The cleavage stages do not call this, so the mark stays where it was.
void highlight(int index) {
    const Ref<DravikHotfix> shell = DravikHotfix::first();
    if (shell && shell->navBar) shell->navBar->ChangeButtonColor(index);
}

void quitLesson() {
    if (const Ref<DravikHotfix> shell = DravikHotfix::first()) shell->Quit();
}

// Asked from stateEnable, so it relies on the manager having recorded the stage just left before
// it enables the next one.
bool cameBackFromMicroscope() {
    const Ref<GameStateManager> manager = GameStateManager::Instance();
    return manager && manager->PrevState() == S::MAIN_2_02;
}

// The buttons belong to the scene and outlive the stage objects, so each call needs a matching
// unlisten when the stage is left; otherwise a later press would still reach the old stage.
template <class Stage>
void listen(const Ref<Node>& object, Stage* stage, void (Stage::*method)()) {
    if (const Ref<Button> button = buttonOf(object)) button->onClick.add({stage, method});
}

// Takes the handler off by its stage and method, so both must be the same as those given to
// listen.
template <class Stage>
void unlisten(const Ref<Node>& object, Stage* stage, void (Stage::*method)()) {
    if (const Ref<Button> button = buttonOf(object)) button->onClick.remove({stage, method});
}

}  // namespace

// The intro and the title

void MAIN_1_01::Initialize() { gameUtil = at(veskoPath); }

void MAIN_1_01::stateEnable() { animator = animatorOf(gameUtil); }

// The intro has no button. It ends by itself once the animator, which nothing here starts, arrives
// at its loop.
EGameStateType MAIN_1_01::stateMoveCheck() { return isIn(animator, "01_01_Loop") ? S::MAIN_1_02 : S::None; }

void MAIN_1_02::Initialize() {
    vesko = at(veskoPath);
    buttonObject = at(buttonPath);
}

void MAIN_1_02::stateEnable() {
    setShown(vesko, true);
    if (!buttonObject) return;
    button = buttonOf(buttonObject);
    if (button) button->onClick.add({this, &MAIN_1_02::OnBtnStart});
    isButtonClick = false;
}

EGameStateType MAIN_1_02::stateMoveCheck() { return isButtonClick ? S::MAIN_2_01 : S::None; }

void MAIN_1_02::stateDisable() {
    setShown(vesko, false);
    if (!button) return;
    button->onClick.remove({this, &MAIN_1_02::OnBtnStart});
    button = {};
}

// Fertilisation and the microscope

void MAIN_2_01::Initialize() {
    BodyParts = at(P::BodyParts);
    UI_BottomButtons_Panel = at(P::BottomButtons);
    UI_DetailPanel_Phase1 = at(P::Phase1);
    UI_WeekNumber = at(P::WeekNumber);
}

void MAIN_2_01::stateEnable() {
    // Coming back from the microscope restores this same stage object, which still holds its
    // animator. Playing "01_02" again would repeat the whole opening, so the model and the opening
    // sound are left alone.
    if (!cameBackFromMicroscope()) {
        BodyParts_Animator = animatorOf(BodyParts);
        if (BodyParts_Animator) BodyParts_Animator->play("01_02");
        SoundManager::Instance()->Play(str_DescSound);
    }
    UI_BottomButtons_Panel_Btn_Microscope = at(P::Microscope);
    setShown(UI_BottomButtons_Panel_Btn_Microscope, true);
    setInteractable(UI_BottomButtons_Panel_Btn_Microscope, true);
    setShown(at(P::NextGroup), true);
    UI_BottomButtons_Panel_Btn_Next = at(P::Next);
    setShown(UI_BottomButtons_Panel_Btn_Next, true);
    UI_DetailPanel_Phase1_Title_Text = textOf(at(P::Phase1Title));
    listen(UI_BottomButtons_Panel_Btn_Microscope, this, &MAIN_2_01::OnBtnMicroscope);
    listen(UI_BottomButtons_Panel_Btn_Next, this, &MAIN_2_01::OnBtnNext);
    // Hidden last on purpose: a hidden bottom panel is the sign for stateMoveCheck that the
    // stage's display has yet to be brought up.
    setShown(UI_BottomButtons_Panel, false);
    setShown(UI_WeekNumber, false);
}

EGameStateType MAIN_2_01::stateMoveCheck() {
    if (popupState) return S::MAIN_2_02;
    if (nextState) return S::MAIN_3_01;
    // Showing the bottom panel makes this condition false, so the block runs once per enabling.
    // After the microscope the model is already in its loop, and the panels return at the first
    // check.
    if (UI_BottomButtons_Panel && !UI_BottomButtons_Panel->active() && isIn(BodyParts_Animator, "01_02_Loop")) {
        setText(UI_DetailPanel_Phase1_Title_Text, "수정란 형성");
        setShown(UI_BottomButtons_Panel, true);
        setShown(UI_WeekNumber, true);
        setText(textOf(UI_WeekNumber), "1");
        setShown(UI_DetailPanel_Phase1, true);
        // Keeps its value through stateDisable, so a return from the microscope brings the panels
        // back without repeating the narration.
        if (!isSoundPlay) {
            isSoundPlay = true;
            SoundManager::Instance()->Play(stageSound);
        }
        highlight(0);
    }
    return S::None;
}

void MAIN_2_01::stateDisable() {
    if (UI_BottomButtons_Panel_Btn_Microscope) {
        unlisten(UI_BottomButtons_Panel_Btn_Microscope, this, &MAIN_2_01::OnBtnMicroscope);
        setShown(UI_BottomButtons_Panel_Btn_Microscope, false);
        UI_BottomButtons_Panel_Btn_Microscope = {};
    }
    if (UI_BottomButtons_Panel_Btn_Next) {
        unlisten(UI_BottomButtons_Panel_Btn_Next, this, &MAIN_2_01::OnBtnNext);
        setShown(UI_BottomButtons_Panel_Btn_Next, false);
        UI_BottomButtons_Panel_Btn_Next = {};
    }
    setShown(UI_BottomButtons_Panel, false);
    setShown(UI_DetailPanel_Phase1, false);
    setShown(UI_WeekNumber, false);
    // The object may be enabled again through PrevState. A popupState still set would send it
    // straight back to the microscope.
    nextState = popupState = false;
    setShown(at(P::NextGroup), false);
    SoundManager::Instance()->AllStop();
}

void MAIN_2_02::Initialize() {
    UI_BottomButtons_Panel = at(P::BottomButtons);
    UI_WeekNumber = at(P::WeekNumber);
    UI_Microscope_Panel = at(P::MicroscopePanel);
}

void MAIN_2_02::stateEnable() {
    UI_BottomButtons_Panel_Btn_Microscope = at(P::Microscope);
    setShown(UI_BottomButtons_Panel_Btn_Microscope, true);
    UI_BottomButtons_Panel_Btn_Next = at(P::Next);
    UI_Microscope_Panel_Btn_Close = at(P::MicroscopeClose);
    setShown(UI_BottomButtons_Panel, true);
    setShown(UI_WeekNumber, true);
    setShown(UI_Microscope_Panel, true);
    setShown(UI_BottomButtons_Panel_Btn_Next, true);
    // Both buttons stay visible under the open microscope panel but cannot be used; closing the
    // panel is the way on.
    setInteractable(UI_BottomButtons_Panel_Btn_Microscope, false);
    setInteractable(UI_BottomButtons_Panel_Btn_Next, false);
    listen(UI_Microscope_Panel_Btn_Close, this, &MAIN_2_02::OnBtnClose);
    if (!isSoundPlay) {
        isSoundPlay = true;
        SoundManager::Instance()->Play(stageSound);
    }
    highlight(0);
}

EGameStateType MAIN_2_02::stateMoveCheck() { return prevState ? S::PrevState : S::None; }

void MAIN_2_02::stateDisable() {
    // Undoes the lock from stateEnable on the shared buttons. MAIN_2_01 makes only the microscope
    // button interactive itself, so the next button depends on being released here.
    setInteractable(UI_BottomButtons_Panel_Btn_Microscope, true);
    setShown(UI_BottomButtons_Panel_Btn_Microscope, false);
    setInteractable(UI_BottomButtons_Panel_Btn_Next, true);
    if (UI_Microscope_Panel_Btn_Close) unlisten(UI_Microscope_Panel_Btn_Close, this, &MAIN_2_02::OnBtnClose);
    setShown(UI_Microscope_Panel, false);
    setShown(UI_BottomButtons_Panel, false);
    setShown(UI_WeekNumber, false);
    setShown(UI_BottomButtons_Panel_Btn_Next, false);
    prevState = false;
    SoundManager::Instance()->AllStop();
}

// Cleavage, from two cells to implantation

const CleavageInfo& cleavageInfoOf(EGameStateType stage) {
    // The first column is the stage that follows, not the row's own; the number after the title
    // picks the position picture.
    static const CleavageInfo rows[] = {
        {S::MAIN_3_02, "02_01_Loop", "2세포기", 2, "Sound_05_31_MAIN_3_01", 1},
        {S::MAIN_3_03, "02_02_Loop", "4세포기", 3, "Sound_06_31_MAIN_3_02", 1},
        {S::MAIN_3_04, "02_03_Loop", "8세포기", 4, "Sound_07_31_MAIN_3_03", 1},
        {S::MAIN_3_05, "02_04_Loop", "상실배", 5, "Sound_07-02_31_MAIN_3_04", 1},
        {S::MAIN_3_06, "02_05_Loop", "포배", 6, "Sound_08_31_MAIN_3_05", 1},
        {S::MAIN_4_01, "02_06_Loop", "착상", 7, "Sound_09_31_MAIN_3_06", 1},
    };
    // Rows follow the order of the enumeration from MAIN_3_01 to MAIN_3_06, and only those stages
    // may be passed. MAIN_3_04 lies three after MAIN_3_01, so it gets rows[3]: loop "02_04_Loop",
    // picture 5, next MAIN_3_05.
    return rows[int(stage) - int(S::MAIN_3_01)];
}

void MAIN_3_BASE::Initialize() {
    const CleavageInfo row = GetInfo();
    stat03Data->Initialize(row.next, row.loop, row.title, row.position, row.sound, row.week);
}

void State03Data::Initialize(EGameStateType next, const String& loop, const String& title, int position,
                             const String& sound, int weekOf) {
    NextState = next;
    LoopAnimationName = loop;
    DetailPanelPhase1Title = title;
    ImgPositionIndex = position;
    descriptionSoundID = sound;
    week = weekOf;
    BodyParts = at(P::BodyParts);
    UI_BottomButtons_Panel = at(P::BottomButtons);
    UI_DetailPanel_Phase1 = at(P::Phase1);
    UI_WeekNumber = at(P::WeekNumber);
    Img_Position = {};
    // Keys run from 1 to 7 to match the position numbers in the table. A picture that is not found
    // is stored empty and later skipped by setShown.
    for (int number = 1; number <= 7; ++number) Img_Position.add(number, at(formatText(P::Position, number)));
}

void State03Data::stateEnable() {
    if (!cameBackFromMicroscope()) {
        BodyParts_Animator = animatorOf(BodyParts);
        // A trigger moves the animator on from wherever it stands, unlike play with a state name,
        // so these stages count on being entered in sequence.
        if (BodyParts_Animator) BodyParts_Animator->setTrigger("Next");
    }
    UI_BottomButtons_Panel_Btn_Microscope = at(P::Microscope);
    UI_BottomButtons_Panel_Btn_Next = at(P::Next);
    UI_DetailPanel_Phase1_Title_Text = textOf(at(P::Phase1Title));
    setInteractable(UI_BottomButtons_Panel_Btn_Microscope, false);
    listen(UI_BottomButtons_Panel_Btn_Next, this, &State03Data::OnBtnNext);
    setText(textOf(UI_WeekNumber), std::to_string(week));
}

EGameStateType State03Data::stateMoveCheck() {
    if (shortcutPressed()) return NextState;
    if (popupState) return S::MAIN_2_02;
    if (nextState) return NextState;
    // Counts the time since the narration began and moves on by itself at its end. With a 2 second
    // clip and frames of 0.5, four checks add up to 2.0, the fifth sets nextState and the sixth
    // leaves. An unknown sound has length 0, so the stage ends two checks after its panel appears.
    if (isSoundPlay) {
        if (currentSoundPlayTime >= SoundManager::Instance()->Length(descriptionSoundID)) {
            nextState = true;
            currentSoundPlayTime = 0;
        } else {
            currentSoundPlayTime += Time::delta();
        }
    }
    if (UI_BottomButtons_Panel && !UI_BottomButtons_Panel->active() && isIn(BodyParts_Animator, LoopAnimationName)) {
        setText(UI_DetailPanel_Phase1_Title_Text, DetailPanelPhase1Title);
        setShown(UI_BottomButtons_Panel, true);
        setShown(UI_WeekNumber, true);
        setShown(UI_DetailPanel_Phase1, true);
        // All pictures go off first, so that just the one of this stage remains.
        for (const auto& [number, image] : Img_Position) setShown(image, false);
        setShown(Img_Position.valueOr(ImgPositionIndex), true);
        // Without a sound name isSoundPlay stays false and the timer never starts; the stage then
        // waits for a button or the shortcut.
        if (!descriptionSoundID.empty() && !isSoundPlay) {
            SoundManager::Instance()->Play(descriptionSoundID);
            isSoundPlay = true;
        }
    }
    return S::None;
}

void State03Data::stateDisable() {
    if (UI_BottomButtons_Panel_Btn_Microscope) UI_BottomButtons_Panel_Btn_Microscope = {};
    if (UI_BottomButtons_Panel_Btn_Next) {
        unlisten(UI_BottomButtons_Panel_Btn_Next, this, &State03Data::OnBtnNext);
        UI_BottomButtons_Panel_Btn_Next = {};
    }
    setShown(UI_BottomButtons_Panel, false);
    setShown(UI_DetailPanel_Phase1, false);
    setShown(UI_WeekNumber, false);
    for (const auto& [number, image] : Img_Position) setShown(image, false);
    // Picture 1 is the resting position, used by no cleavage row. MAIN_2_01 shows the panel
    // without touching the pictures, so it finds them as they are left here.
    setShown(Img_Position.valueOr(1), true);
    nextState = popupState = false;
    SoundManager::Instance()->AllStop();
}

// The foetus, weeks 4 to 39

void StateBase::stateDisable() {
    SoundManager::Instance()->AllStop();
    isPlayed = false;
}

// An empty path keeps the present audio source, while a path that leads to no object clears it.
void StateBase::initdata(const String& naraitionpath) {
    if (naraitionpath.empty()) return;
    const Ref<Node> object = at(naraitionpath);
    audioSource = object ? object->get<AudioSource>() : Ref<AudioSource>();
}

const FoetusInfo& FoetusStage::infoOf(EGameStateType stage) {
    static const char* const none = "외부 자극에 반응 없음";
    static const FoetusInfo rows[] = {
        {S::MAIN_4_01, S::MAIN_4_02, "03_01", "4", none, 0, "Sound_10_31_MAIN_4_01", 1, false, false},
        {S::MAIN_4_02, S::MAIN_5_01, "03_02", "7", none, 0, "Sound_10_31_MAIN_4_02", 2, false, false},
        {S::MAIN_5_01, S::MAIN_5_02, "03_03", "8", none, 1, "Sound_11_31_MAIN_5_01", 3, false, false},
        {S::MAIN_5_02, S::MAIN_5_03, "03_04", "16", none, 1, "Sound_12_31_MAIN_5_02", 4, false, false},
        {S::MAIN_5_03, S::MAIN_5_04, "03_05", "18", "쓰다듬기에 반응함", 1, "Sound_12_31_MAIN_5_03", 5, true, false},
        {S::MAIN_5_04, S::MAIN_5_05, "03_06", "21", "소리에 반응함", 2, "Sound_13_31_MAIN_5_04", 6, true, false},
        {S::MAIN_5_05, S::MAIN_5_06, "03_07", "33", "빛에 반응함", 3, "Sound_14_31_MAIN_5_05", 7, true, true},
        {S::MAIN_5_06, S::MAIN_5_07, "03_08", "39", "대부분 외부자극에 반응함", 4, "Sound_15_31_MAIN_5_06", 8, true,
         true},
    };
    // Indexed by distance from MAIN_4_01, so the rows must keep the enumeration's order up to
    // MAIN_5_06. MAIN_5_03 lies four further on and gets rows[4]: week 18, animation "03_05", next
    // MAIN_5_04.
    return rows[int(stage) - int(S::MAIN_4_01)];
}

// Keeps a pointer into the static table, which lasts for the whole run, so no copy is needed.
FoetusStage::FoetusStage(EGameStateType stage) : info_(&infoOf(stage)) {}

void FoetusStage::Initialize() {
    // Requested by each foetus stage, because the navigation bar can enter the sequence at a later
    // week without passing the first.
    DetailPanel2Data::Instance().Initialize();
    gameUtil = at(veskoPath);
    if (info().keepsNarration) initdata(String(P::Sounds) + info().sound);
    if (info().hasLight) lightVesko = at(lightObjectPath);
}

void FoetusStage::stateEnable() {
    animator = animatorOf(gameUtil);
    if (info().hasLight) lightAnimator = animatorOf(lightVesko);
    if (animator) animator->play(info().animation);
}

EGameStateType FoetusStage::stateMoveCheck() {
    if (isNextState || shortcutPressed()) return info().next;
    // The loop's name is the row's animation plus "_Loop", so "03_05" waits for "03_05_Loop". The
    // flag lets the panel be filled and the narration started once per enabling.
    if (isFirstAnimation && isIn(animator, String(info().animation) + "_Loop")) {
        isFirstAnimation = false;
        using B = EDetailPanel_2_Button;
        DetailPanel2Data& panel = DetailPanel2Data::Instance();
        panel.buttonInteractive(B::NextButton, true);
        panel.attachButtonEvent(B::NextButton, {this, &FoetusStage::OnBtnNext});
        panel.AllPanelSetActive(true);
        panel.setText(EDetailPanel_2_Text::RightWeekText, info().week);
        panel.setText(EDetailPanel_2_Text::LeftWeekText, info().week);
        panel.setText(EDetailPanel_2_Text::LeftRelexDetailText, info().reflex);
        panel.switchImage(EDetailPanel_2_SwitchImages::MotherImage, info().mother);
        SoundManager::Instance()->Play(info().sound);
        highlight(info().highlight);
        // Passing false both disables and hides a button, so none of the four stimuli is on offer
        // here, whatever the reflex text says.
        for (const B stimulus : {B::MotherVoicButton, B::StrokeButton, B::LightButton, B::AlertButton})
            panel.buttonInteractive(stimulus, false);
    }
    return S::None;
}

void FoetusStage::stateDisable() {
    isFirstAnimation = true;
    DetailPanel2Data& panel = DetailPanel2Data::Instance();
    // The panel and its buttons are shared by the foetus stages. Without this the next stage would
    // add its handler beside this one, and one press would call both.
    panel.dettachAllButtonEvent();
    panel.AllPanelSetActive(false);
    StateBase::stateDisable();
}

// The end

void MAIN_5_07::Initialize() {
    UI_End_Panel = at(P::EndPanel);
    initdata(String(P::Sounds) + endSound);
}

void MAIN_5_07::stateEnable() {
    setShown(UI_End_Panel, true);
    UI_End_Panel_Btn_End = at(P::EndButton);
    UI_End_Panel_Btn_Replay = at(P::ReplayButton);
    listen(UI_End_Panel_Btn_End, this, &MAIN_5_07::OnBtnEnd);
    listen(UI_End_Panel_Btn_Replay, this, &MAIN_5_07::OnBtnReplay);
    SoundManager::Instance()->Play(endSound);
    highlight(9);
}

// Quits at once, and the flag also moves the stage to END at the next check. END asks to quit
// again, which the shell drops while the first request is under way.
void MAIN_5_07::OnBtnEnd() {
    nextState = true;
    quitLesson();
}

void MAIN_5_07::OnBtnReplay() {
    isNeedToAudioPlay = true;
    // MAIN_2_01 marks its button only when its loop is reached, so the bar is set back here at
    // once. The move itself goes directly to the manager instead of through stateMoveCheck.
    highlight(0);
    if (const Ref<GameStateManager> manager = GameStateManager::Instance()) manager->moveState(S::MAIN_2_01);
}

EGameStateType MAIN_5_07::stateMoveCheck() {
    if (shortcutPressed() || nextState) return S::END;
    // Repeated at each check, so the mark returns to the end button if anything else has changed
    // the bar meanwhile.
    highlight(9);
    return S::None;
}

void MAIN_5_07::stateDisable() {
    setShown(UI_End_Panel, false);
    if (UI_End_Panel_Btn_End) {
        unlisten(UI_End_Panel_Btn_End, this, &MAIN_5_07::OnBtnEnd);
        UI_End_Panel_Btn_End = {};
    }
    if (UI_End_Panel_Btn_Replay) {
        unlisten(UI_End_Panel_Btn_Replay, this, &MAIN_5_07::OnBtnReplay);
        UI_End_Panel_Btn_Replay = {};
    }
    nextState = false;
    StateBase::stateDisable();
}

// Reached by the shortcut as well, in which case this is the first request to quit.
void END::stateEnable() { quitLesson(); }

// The stage of each state

Shared<IGameStateProcessorBase> GameStateManager::getSceneCreators(EGameStateType state) {
    switch (state) {
        case S::MAIN_1_01: return make<MAIN_1_01>();
        case S::MAIN_1_02: return make<MAIN_1_02>();
        case S::MAIN_2_01: return make<MAIN_2_01>();
        case S::MAIN_2_02: return make<MAIN_2_02>();
        case S::MAIN_3_01: return make<MAIN_3_01>();
        case S::MAIN_3_02: return make<MAIN_3_02>();
        case S::MAIN_3_03: return make<MAIN_3_03>();
        case S::MAIN_3_04: return make<MAIN_3_04>();
        case S::MAIN_3_05: return make<MAIN_3_05>();
        case S::MAIN_3_06: return make<MAIN_3_06>();
        case S::MAIN_4_01: return make<MAIN_4_01>();
        case S::MAIN_4_02: return make<MAIN_4_02>();
        case S::MAIN_5_01: return make<MAIN_5_01>();
        case S::MAIN_5_02: return make<MAIN_5_02>();
        case S::MAIN_5_03: return make<MAIN_5_03>();
        case S::MAIN_5_04: return make<MAIN_5_04>();
        case S::MAIN_5_05: return make<MAIN_5_05>();
        case S::MAIN_5_06: return make<MAIN_5_06>();
        case S::MAIN_5_07: return make<MAIN_5_07>();
        case S::END: return make<END>();
        case S::None:
        case S::PrevState: return {};
    }
    return {};
}

}  // namespace vq::app::m232001082
