/*
 * Drives the panels and mini-games of one health lesson and scripts its scenes from chapter 2_1 to
 * 4_5. ScenarioData queues speech, fades and UI calls on uc under named step groups, with a pause
 * where the user has to act. A finished panel calls gotoGroup on the shared lesson object, which
 * moves the script to the group for that panel's key. The script in turn drives some panels
 * through UnitOrder_Init, ReOrder1 and ReOrder2, so a panel's step counter and the order of the
 * groups have to agree. Timed parts are coroutines, guarded by flags set before their waits.
 */
#include "lessons/c00/c000300034/health.h"

namespace vq::app::c000300034 {

// The enum's number is the index into the names, so the table has to keep the order of EScene and
// value must lie in 0 to 13. A value of 3, for example, picks HC01_2_2, which is appended to the
// scene folder.
SceneRef scene(EScene value) {
    static const char* const names[] = {"HC01_1_0", "HC01_1_1", "HC01_2_1", "HC01_2_2",  "HC01_2_3",
                                        "HC01_3_1", "HC01_3_2", "HC01_4_1", "HC01_4_2",  "HC01_4_3",
                                        "HC01_4_4", "HC01_4_5", "HC01_5_1", "SelectMode"};
    const int index = int(value);
    return {index, String("Trellbin/c000300034/Scenes/HC01/") + names[index]};
}

namespace {
Main& lesson() { return Main::instance(); }

// Gives an empty reference for an index outside the list, so a list filled with fewer entries than
// the code expects is not read past its end. With four entries, index 3 gives the last one and
// index 4 an empty reference.
template <class T>
Ref<T> at(const List<Ref<T>>& list, int i) {
    return i >= 0 && i < list.size() ? list[i] : Ref<T>();
}

}  // namespace

// The health-check card of chapter 2_1.

void c000300034_HealthCheck::OnClick() {
    // The flag goes up before the routine starts. Without it, a second click during the 3.7 s of
    // ChangeImage would start the pictures and sounds again and call gotoGroup twice.
    if (pressed) return;
    pressed = true;
    run(ChangeImage());
}

// Steps through three pictures: image0 gives way to image1 with the Signal sound, and after 1.2 s
// image1 gives way to image2 with the Select sound. The lesson moves on 2.5 s later, so the last
// picture stays in view for that time.
Routine c000300034_HealthCheck::ChangeImage() {
    switchImage(image0, false);
    switchImage(image1, true);
    playFor(AudioS, Signal);
    co_await seconds(1.2f);
    switchImage(image1, false);
    switchImage(image2, true);
    playFor(AudioS, Select);
    co_await seconds(2.5f);
    lesson().gotoGroup(GotoGroupKey);
}

void c000300034_CliengInfo::start() {
    // The card cannot be confirmed while its voice plays; Progress switches the button back on. A
    // missing Voice gives a wait of 0, so the button is still opened.
    switchButton(button, false);
    voiceTime = Voice ? Voice->length() : 0;
    run(Progress());
}

Routine c000300034_CliengInfo::Progress() {
    playFor(AudioS, Voice);
    co_await seconds(voiceTime);
    AudioResourceManager::popup();
    switchButton(button, true);
}

void c000300034_CliengInfo::OnClickCard() {
    // Tests the button itself, not a flag, so a call that comes before Progress has opened it is
    // dropped without a sound.
    if (!button || !button->isUsable()) return;
    playFor(AudioS, Click);
    OnClick();
}

// The vital signs of chapter 2_2.

void c000300034_HealthInfo::start() {
    // The animator is looked up once here and may stay empty; SetUIPhase tests it before setting a
    // trigger.
    manAnimator = man ? man->get<Animator>() : Ref<Animator>();
    for (const Ref<Button>& row : button) switchButton(row, false);
    switchButton(sendButton, false);
}

// Opens the measuring: the timer starts and just the first row can be pressed. Later rows are
// opened one by one through ReOrder1.
void c000300034_HealthInfo::InitOrder() {
    GameTimeStart(true);
    AudioResourceManager::popup();
    switchButton(at(button, 0), true);
}

// num counts rows from 1, while the button list counts from 0. A row at or below healthStep is
// refused: after row 2, presses of 1 and 2 do nothing and 3 is accepted. The check does not stop a
// jump from 1 to 4; that order rests on one row button being on at a time.
void c000300034_HealthInfo::OnClick(int num) {
    if (num < 1 || num > 4 || healthStep >= num) return;
    GameTimerRest();
    switchButton(at(button, num - 1), false);
    // Has to be stored before SetUIPhase, which takes its row from healthStep and not from an
    // argument.
    healthStep = num;
    SetUIPhase();
}

// Picks the man's animation, the delay and the watch pictures of the current row. The three tables
// are read with the same index: healthStep 2 gives row 1, so Man_Ani02, a delay of 3.5 s and
// pictures 4 and 5.
void c000300034_HealthInfo::SetUIPhase() {
    static const char* const triggers[] = {"Man_Ani01", "Man_Ani02", "Man_Ani03", "Man_Ani04"};
    static const float delays[] = {1, 3.5f, 4.1f, 5.6f};
    static const List<int> pictures[] = {{0, 1, 2, 3}, {4, 5}, {6, 7}, {8, 9, 10, 11}};
    // Keeps row within 0 to 3, the range that all three tables cover.
    if (healthStep < 1 || healthStep > 4) return;
    const int row = healthStep - 1;
    if (manAnimator) manAnimator->setTrigger(triggers[row]);
    run(WatchEffectAndUpdateInfo(pictures[row], row, delays[row]));
}

// Two pictures blink three times (3 s), four pictures twice each pair (4 s); then the sign is recorded.
Routine c000300034_HealthInfo::WatchEffectAndUpdateInfo(List<int> pictures, int row, float time) {
    if (AudioResourceManager::instance) AudioResourceManager::instance->PlayUiClick();
    // The delay comes from the row's table entry and holds the watch back while the man's
    // animation runs. Row 0 takes 1 s here, 4 s of blinking and 1 s at the end, so its group is
    // reached after about 6 s.
    co_await seconds(time);
    switchNode(watchIcons, true);
    // Pictures are taken two at a time and pictures[pair + 1] is read without a check, so each
    // list in SetUIPhase needs an even count.
    for (int pair = 0; pair < pictures.size(); pair += 2) {
        const Ref<Image> first = at(watchImage, pictures[pair]);
        const Ref<Image> second = at(watchImage, pictures[pair + 1]);
        // Even turns show the first picture and odd turns the second, half a second each. The last
        // turn is odd and leaves the second one lit, which is why both are switched off after the
        // loop, before the next pair starts.
        for (int blink = 0; blink < (pictures.size() == 2 ? 6 : 4); ++blink) {
            switchImage(first, blink % 2 == 0);
            switchImage(second, blink % 2 == 1);
            co_await seconds(0.5f);
        }
        switchImage(first, false);
        switchImage(second, false);
    }
    // Each recorded row is worth 40 points, so all four rows add 160.
    lesson().AddMissionScore(40);
    switchNode(watchIcons, false);
    switchImage(at(buttonImage, row), false);
    if (const Ref<Button> rowButton = at(button, row)) rowButton->node().setActive(false);
    // The picture's node and its image component are both switched on, since either one being off
    // would keep it from being drawn.
    if (const Ref<Image> picture = at(infoImage, row)) {
        picture->node().setActive(true);
        picture->setEnabled(true);
    }
    co_await seconds(1);
    // Entries 0 to 3 of GotoGroupKey belong to the rows; entry 4 is the one OnClickSend and
    // StopGame use. With a shorter list the lesson stays where it is.
    if (row < GotoGroupKey.size()) lesson().gotoGroup(GotoGroupKey[row]);
}

// healthStep counts finished rows from 1, which makes it also the 0-based index of the next row:
// after row 1 it is 1 and opens the second button. After row 4 the index is outside a four-row
// list and at() gives an empty reference.
void c000300034_HealthInfo::ReOrder1() { switchButton(at(button, healthStep), true); }

// Called once the four rows are done: shows the send button's picture and makes the button usable.
void c000300034_HealthInfo::ReOrder2() {
    if (sendButton) switchImage(sendButton->node().get<Image>(), true);
    switchButton(sendButton, true);
    AudioResourceManager::popup();
}

void c000300034_HealthInfo::OnClickSend() {
    // A single flag closes the panel. StopGame sets it as well, so a press on the send button
    // after the time has run out does not move the lesson a second time.
    if (sent) return;
    sent = true;
    switchButton(sendButton, false);
    GameTimeStart(false);
    if (GotoGroupKey.size() > 4) lesson().gotoGroup(GotoGroupKey[4]);
}

void c000300034_HealthInfo::GameTimeStart(bool b) { GameTimer::startOn(*this, timer, b); }
void c000300034_HealthInfo::GameTimerRest() { GameTimer::resetOn(*this, timer); }
void c000300034_HealthInfo::GameTimeEnd() { StopGame(); }

// The ending without a press on the send button. It closes the inputs and stops the timer, then
// goes to the same group as OnClickSend, so the script needs no separate branch for running out of
// time.
void c000300034_HealthInfo::StopGame() {
    switchNode(watchIcons, false);
    for (const Ref<Button>& row : button) switchButton(row, false);
    switchButton(sendButton, false);
    sent = true;
    GameTimeStart(false);
    if (GotoGroupKey.size() > 4) lesson().gotoGroup(GotoGroupKey[4]);
}

// The text game of chapter 3_2.

void c000300034_TextGame::start() {
    // gameStep holds the state of the game: 0 before it starts, 1 while the clock runs and words
    // can be picked, 2 once the time is up.
    gameStep = 0;
    textObject.clear();
    // The words are the direct children of the frame, so a word added to the scene has to hang
    // right under it to be locked, unlocked and reset with the others.
    if (TextObjectFrame)
        for (int i = 0; i < TextObjectFrame->childCount(); ++i) textObject.add(TextObjectFrame->child(i));
    UnlockTextButton(false);
}

// Collider and button are switched together. OnSelectedObject reads the collider to tell whether a
// right word was already picked, so unlocking here also makes such words pickable again.
void c000300034_TextGame::UnlockTextButton(bool buttinUnlock) {
    for (const Ref<Node>& word : textObject) {
        if (const Ref<Collider> collider = word->get<Collider>()) collider->setEnabled(buttinUnlock);
        switchButton(word->get<Button>(), buttinUnlock);
    }
}

void c000300034_TextGame::InitOrder() {
    AudioResourceManager::popup();
    initGame(true, false);
    if (TimeText) TimeText->setEnabled(true);
    initPunchAndUI();
}

// Starts an attempt, the first from InitOrder and a repeat from GameEndAndCheck. textClear is set
// on a repeat, where the words have to lose the look they got when picked. Setting gameStep to 1
// comes last and lets update count the time.
void c000300034_TextGame::initGame(bool buttinUnlock, bool textClear) {
    UnlockTextButton(buttinUnlock);
    if (textClear) run(InitTextObjectFrame());
    switchNode(Punch, false);
    gameTime = 0;
    gameStep = 1;
}

// Takes the words away for a second and brings them back with their animators reset, which undoes
// the "right" trigger. initGame does not wait for this, so the clock of a repeat already runs
// during that second.
Routine c000300034_TextGame::InitTextObjectFrame() {
    switchNode(TextObjectFrame, false);
    co_await seconds(1);
    switchNode(TextObjectFrame, true);
    // The words come back in their first look.
    for (const Ref<Node>& word : textObject) {
        if (const Ref<Animator> animator = word->get<Animator>()) animator->rebind();
    }
    if (TimeText) TimeText->setEnabled(true);
}

void c000300034_TextGame::initPunchAndUI() {
    const Ref<VRControl> control = VRControl::instance();
    // Its place in the scene is its place before the eyes as they look ahead: hung where it stands in the world, it
    // stood aside by as much as the pupil had turned when the game began, and a wrong word's punch ran off the screen.
    if (GamePunchUI && control && control->UICameraL)
        control->Hang(*GamePunchUI, control->UICameraL->node(), GamePunchUI->localPosition());
    switchNode(Punch, false);
}

void c000300034_TextGame::update() {
    // Once gameStep leaves 1 the clock stands still, so the end routine is started once per
    // attempt.
    if (gameStep == 1) CheckGameTime();
}

// Makes the plate behind the clock follow the time text, whichever code switches that text on or
// off. Without a text the plate is hidden, and it is written to only when its state differs.
void c000300034_Clock::update() {
    const bool shown = time && time->enabled();
    if (const Ref<Image> plate = node().get<Image>(); plate && plate->enabled() != shown) plate->setEnabled(shown);
}

void c000300034_TextGame::CheckGameTime() {
    gameTime += Time::delta();
    // The remaining time is rounded up, so 0 appears only when the limit is reached. With a limit
    // of 30, 0.2 s played shows 30 and 29.4 s shows 1. The last frame can overrun the limit, and
    // the max keeps that from showing a negative number.
    if (TimeText) TimeText->setText(toText(int(std::ceil(std::max(0.0f, LimitGameCount - gameTime)))));
    if (gameTime > LimitGameCount) {
        // Set before the routine runs, so that the next update does not start it again and picks
        // that come after the limit are refused.
        gameStep = 2;
        run(GameEndAndCheck());
    }
}

// A word is right when its node's name contains "_o" at any place, so node names in the scene are
// part of the game's rules. Picks count only while gameStep is 1. Both outcomes raise
// pauseHitObject, and the routine they start lowers it again.
void c000300034_TextGame::OnSelectedObject(Ref<Node> go) {
    if (!go || gameStep != 1) return;
    if (go->name().find("_o") != String::npos) {
        // A right word cannot be picked again in this attempt.
        if (const Ref<Collider> collider = go->get<Collider>()) {
            // A disabled collider marks a word already picked. This return has to come before the
            // animation and RightProcess, or the same word would score twice.
            if (!collider->enabled()) return;
            collider->setEnabled(false);
        }
        switchButton(go->get<Button>(), false);
        if (const Ref<Animator> animator = go->get<Animator>()) animator->setTrigger("right");
        pauseHitObject = true;
        run(RightProcess());
    } else {
        pauseHitObject = true;
        run(WrongProcess());
    }
}

// The point is added after 0.1 s. A word picked right before the time runs out still counts,
// because GameEndAndCheck waits 2.1 s before it reads GameScore.
Routine c000300034_TextGame::RightProcess() {
    playFor(audioChanel1, audioClip_right);
    playFor(audioChanel2, audioClip_right_Ment);
    co_await seconds(0.1f);
    pauseHitObject = false;
    ++GameScore;
}

// Shows the punch for one second and holds pauseHitObject up for as long. The score is left alone,
// so a wrong word costs time but no points.
Routine c000300034_TextGame::WrongProcess() {
    playFor(audioChanel1, audioClip_wrong);
    playFor(audioChanel2, audioClip_wrong_Ment);
    switchNode(Punch, true);
    co_await seconds(1);
    pauseHitObject = false;
    switchNode(Punch, false);
    co_await seconds(0.1f);
}

// Ends an attempt: locks the words, shows the end picture, then either finishes the game or sets
// up a repeat. The repeat leaves by co_return, so the clean-up and gotoGroup at the bottom belong
// to the finished game alone.
Routine c000300034_TextGame::GameEndAndCheck() {
    const Ref<VRControl> control = VRControl::instance();
    if (control) {
        switchNode(control->GameTargetCursor, false);
        switchNode(control->CircleBar, false);
    }
    AudioResourceManager::popup();
    UnlockTextButton(false);
    if (TimeText) TimeText->setEnabled(false);
    co_await seconds(0.1f);
    switchNode(GameEndImage, true);
    co_await seconds(2);
    // The game is passed with enough points or when no retry is left, so the user cannot get
    // stuck. With RetryCount at 1, a first miss costs 50 points and lowers it to 0; the second
    // attempt then ends here whatever its score and adds 100.
    if (LimitScoreCount <= float(GameScore) || RetryCount < 1) {
        // playFor gives back the seconds to wait for the clip, and half a second is added so that
        // the next sound does not follow at once.
        co_await seconds(playFor(audioChanel1, Ment2) + 0.5f);
        lesson().AddMissionScore(100);
        switchNode(GameEndImage, false);
        switchNode(RetryImage, false);
        switchNode(ResultImage, true);
        co_await seconds(playFor(audioChanel1, audioClip_clear) + 0.5f);
        co_await seconds(2);
    } else {
        switchNode(GameEndImage, false);
        switchNode(ResultImage, false);
        switchNode(RetryImage, true);
        lesson().AddMissionScore(-50);
        co_await seconds(playFor(audioChanel1, audioClip_wrong) + 0.5f);
        co_await seconds(playFor(audioChanel1, Ment1) + 0.5f);
        --RetryCount;
        co_await seconds(0.1f);
        for (const Ref<Node>& image : {GameEndImage, RetryImage, ResultImage}) switchNode(image, false);
        // The three pictures are hidden before this call, as the new attempt's clock starts with
        // it.
        initGame(true, true);
        co_return;
    }
    for (const Ref<Node>& image : {GameEndImage, RetryImage, ResultImage}) switchNode(image, false);
    switchNode(TextObjectFrame, false);
    if (control) control->CircleBarForce = false;
    lesson().gotoGroup(GotoGroupKey);
}

// The confirmed cards of chapters 4_1 and 4_3.

void c000300034_ConfirmCard::OnClick() {
    // The OK button doubles as the guard: the first press hides it, so a further call finds it
    // inactive and returns. A card without a btnOK has no such guard.
    if (btnOK && !btnOK->activeInHierarchy()) return;
    switchNode(imageOff, false);
    switchNode(btnOK, false);
    switchNode(imageOn, true);
    lesson().gotoGroup(GotoGroupKey);
}

// The runs of chapter 4_2.

void c000300034_Running_HC01_4_02::start() {
    GameStep = 0;
    switchNode(ButtonObject, false);
    button.clear();
    // A missing node still adds an empty entry, which keeps the index of a button equal to the
    // index of its run in RunOff and RunOn.
    for (const Ref<Node>& idle : RunOff) button.add(idle ? idle->get<Button>() : Ref<Button>());
}

void c000300034_Running_HC01_4_02::buttons(bool b) {
    for (const Ref<Button>& run : button) switchButton(run, b);
}

// Shows the one progress picture whose index is stage and hides the others; a stage beyond the
// list hides them all.
void c000300034_Running_HC01_4_02::showProgress(int stage) {
    for (int i = 0; i < Progress.size(); ++i) {
        if (Progress[i]) Progress[i]->node().setActive(i == stage);
    }
}

// Pressing does not start the run directly. It sends the lesson to the group named by key, and the
// script there calls ReOrder1, which starts SetProcess for the next run.
void c000300034_Running_HC01_4_02::press(int run, const String& key) {
    // A run's button takes one press: it goes off before the run starts.
    if (const Ref<Button> pressed = at(button, run); !pressed || !pressed->isUsable()) return;
    switchButton(at(button, run), false);
    lesson().gotoGroup(key);
}

void c000300034_Running_HC01_4_02::InitOrder() {
    GameTimeStart(true);
    AudioResourceManager::popup();
    run(SetProcess0());
}

// Puts the panel in its first state with the runners idle, plays the opening clip, and opens the
// first run's button only after that clip's time has passed.
Routine c000300034_Running_HC01_4_02::SetProcess0() {
    for (const Ref<Node>& running : RunOn) switchNode(running, false);
    for (const Ref<Node>& idle : RunOff) switchNode(idle, true);
    buttons(false);
    showProgress(0);
    co_await seconds(playFor(audioSource2, clips.size() > 0 ? clips[0] : Shared<AudioClip>()));
    AudioResourceManager::popup();
    switchButton(at(button, 0), true);
}

// GameStep goes up with each call and its old value picks the run: calls one to three start runs
// 0, 1 and 2. A further call only resets the timer.
void c000300034_Running_HC01_4_02::ReOrder1() {
    GameTimerRest();
    const int old = GameStep++;
    if (old < 3) run(SetProcess(old));
}

// Plays one run. For which = 0, the first figure switches to running after 0.1 s, progress picture
// 1 appears 5 s later, clip 1 follows after another second, and then the second button opens.
// Progress pictures and clips are one ahead of the run because entry 0 of each belongs to
// SetProcess0.
Routine c000300034_Running_HC01_4_02::SetProcess(int which) {
    co_await seconds(0.1f);
    for (int i = 0; i < 3; ++i) {
        switchNode(at(RunOn, i), i == which);
        switchNode(at(RunOff, i), i != which);
    }
    buttons(false);
    co_await seconds(5);
    showProgress(which + 1);
    co_await seconds(1);
    co_await seconds(playFor(audioSource2, which + 1 < clips.size() ? clips[which + 1] : Shared<AudioClip>()));
    AudioResourceManager::popup();
    // The time can run out during the waits above. Without this test a button would open again
    // after GameComplete had already ended the game.
    if (finished) co_return;
    // Runs 0 and 1 return their figure to idle and open the next button. The last one leaves its
    // figure running and shows the stop button, whose press ends the game.
    if (which < 2) {
        switchNode(at(RunOn, which), false);
        switchNode(at(RunOff, which), true);
        switchButton(at(button, which + 1), true);
    } else {
        switchNode(ButtonObject, true);
    }
}

void c000300034_Running_HC01_4_02::OnStopClick() {
    if (finished) return;
    if (ButtonObject)
        if (const Ref<Button> stop = ButtonObject->get<Button>()) stop->setEnabled(false);
    run(GameComplete());
}

// The common ending for the stop button and for the time running out. finished is set before the
// wait, so a SetProcess that is still waiting sees it and opens nothing more.
Routine c000300034_Running_HC01_4_02::GameComplete() {
    finished = true;
    GameTimeStart(false);
    co_await seconds(0.5f);
    switchNode(Complete, true);
    lesson().gotoGroup(GotoGroupKey4);
}

void c000300034_Running_HC01_4_02::GameTimeStart(bool b) { GameTimer::startOn(*this, timer, b); }
void c000300034_Running_HC01_4_02::GameTimerRest() { GameTimer::resetOn(*this, timer); }

void c000300034_Running_HC01_4_02::GameTimeEnd() {
    // Skips an ending that is already under way, so GameComplete does not call gotoGroup twice.
    if (finished) return;
    buttons(false);
    run(GameComplete());
}

// The calorie glasses of chapter 4_3.

void c000300034_Glass_HC01_4_3::start() {
    if (Glasses)
        if (const Ref<Button> button = Glasses->get<Button>()) button->setEnabled(true);
    // Must be set before GlassesOn runs, which tests the flag in its first round and would
    // otherwise stop at once.
    GlassesOnFlag = true;
    GameTimeStart(true);
    run(GlassesOn());
}

// Makes the glasses blink by swapping the first two materials every half second. looks is a local
// list, so a change shows only after it is written back with setSharedMaterials; slots from the
// third on keep their material. A renderer with fewer than two slots does not blink.
Routine c000300034_Glass_HC01_4_3::GlassesOn() {
    const Ref<Renderer> slots = Glasses ? Glasses->get<Renderer>() : Ref<Renderer>();
    if (!slots) co_return;
    List<Shared<Material>> looks = slots->sharedMaterials();
    while (looks.size() >= 2) {
        looks[0] = GlassesMaterial1;
        looks[1] = GlassesFrameMaterial1;
        slots->setSharedMaterials(looks);
        // Tested right after the first pair of materials is set, so the blinking ends on that pair
        // and not halfway. The stop can therefore come up to a second after the flag is cleared.
        if (!GlassesOnFlag) co_return;
        co_await seconds(0.5f);
        looks[0] = GlassesMaterial2;
        looks[1] = GlassesFrameMaterial2;
        slots->setSharedMaterials(looks);
        co_await seconds(0.5f);
    }
}

void c000300034_Glass_HC01_4_3::StopGame() {
    // Lets the first call alone end the part; repeated calls would send the lesson to the same
    // group again.
    if (stopped) return;
    stopped = true;
    GlassesOnFlag = false;
    GameTimeStart(false);
    lesson().gotoGroup(GotoGroupKey);
}

void c000300034_Glass_HC01_4_3::GameTimeStart(bool b) { GameTimer::startOn(*this, timer, b); }
void c000300034_Glass_HC01_4_3::GameTimerRest() { GameTimer::resetOn(*this, timer); }

// The meal of chapter 4_4.

void c000300034_FoodGame_HC01_4_4::start() {
    // Odd steps wait for something and even steps remove a dish: 1 and 3 wait for the right click,
    // 2 and 4 take a dish away, 5 finishes the meal.
    gameStep = 1;
    ShowTableFood(false);
    SetFoodButton(false);
    SetFood(1);
}

void c000300034_FoodGame_HC01_4_4::SetFoodButton(bool b) {
    for (const Ref<Button>& button : FoodButton) switchButton(button, b);
}

void c000300034_FoodGame_HC01_4_4::ShowFood(bool b) {
    for (const Ref<Node>& food : FoodObject) switchNode(food, b);
}

void c000300034_FoodGame_HC01_4_4::ShowTableFood(bool b) {
    for (const Ref<Node>& food : FoodTableObject) switchNode(food, b);
}

void c000300034_FoodGame_HC01_4_4::InitOrder() {
    GameTimeStart(true);
    SetFoodButton(true);
}

// The script calls this after the first replacement question. It sets the step directly, so the
// right number for OnClick becomes 3.
void c000300034_FoodGame_HC01_4_4::ReOrder1() {
    gameStep = 3;
    SetFood(3);
}

void c000300034_FoodGame_HC01_4_4::ReOrder2() {
    gameStep = 5;
    SetFood(5);
}

// The clicked number is right when it equals gameStep. At step 1 a click on 1 moves to step 2, and
// SetFood(2) removes dish 3. A wrong number plays its sounds and leaves step and buttons as they
// are, so the user can try again. Either way the timer is reset.
void c000300034_FoodGame_HC01_4_4::OnClick(int reslut) {
    GameTimerRest();
    if (reslut == gameStep) {
        playFor(audioSource1, right);
        gameStep = reslut + 1;
        SetFood(gameStep);
    } else {
        playFor(audioSource1, wrongMent);
        playFor(audioSource2, wrong);
    }
}

void c000300034_FoodGame_HC01_4_4::SetFood(int step) {
    switch (step) {
        case 1:
            // The first four dishes start on the table; entries 4 and 5 are hidden until steps 5
            // and 3 bring them in.
            for (int i = 0; i < FoodObject.size(); ++i) switchNode(FoodObject[i], i < 4);
            break;
        case 2: run(DestroyFood(3, GotoGroupKey1, false)); break;
        case 3: run(HamObject()); break;
        case 4: run(DestroyFood(2, GotoGroupKey2, true)); break;
        case 5:
            switchNode(at(FoodObject, 4), true);
            run(Finished());
            break;
        default: break;
    }
}

// Hides the dish's first two children and shows the third for a second, then removes the whole
// dish and moves the script on. Buttons are off from the start, so no click lands in between. key
// is passed by value, so the coroutine holds its own copy across the wait.
Routine c000300034_FoodGame_HC01_4_4::DestroyFood(int element, String key, bool stopTimer) {
    if (stopTimer) GameTimeStart(false);
    SetFoodButton(false);
    const Ref<Node> food = at(FoodObject, element);
    // The third child is used below, so a dish with fewer children skips the change of look and is
    // just hidden after the second.
    if (food && food->childCount() >= 3) {
        food->child(0)->setActive(false);
        food->child(1)->setActive(false);
        food->child(2)->setActive(true);
    }
    co_await seconds(1);
    switchNode(food, false);
    lesson().gotoGroup(key);
}

// Brings in dish 5 and gives it two seconds before the buttons work again; DestroyFood had
// switched them off.
Routine c000300034_FoodGame_HC01_4_4::HamObject() {
    switchNode(at(FoodObject, 5), true);
    co_await seconds(2);
    SetFoodButton(true);
}

// Shows the full table for two seconds before the dishes on it are exchanged for the finished
// meal. The timer is stopped first, so it cannot run out during that wait.
Routine c000300034_FoodGame_HC01_4_4::Finished() {
    GameTimeStart(false);
    co_await seconds(2);
    ShowTableFood(true);
    ShowFood(false);
    SetFoodButton(false);
    lesson().AddMissionScore(100);
}

void c000300034_FoodGame_HC01_4_4::GameTimeStart(bool b) { GameTimer::startOn(*this, timer, b); }
void c000300034_FoodGame_HC01_4_4::GameTimerRest() { GameTimer::resetOn(*this, timer); }

// Running out of time clears all six dishes and moves to a key of its own, apart from the two that
// DestroyFood is given.
void c000300034_FoodGame_HC01_4_4::GameTimeEnd() {
    GameTimeStart(false);
    for (int i = 0; i < 6; ++i) switchNode(at(FoodObject, i), false);
    lesson().gotoGroup(GotoGroupKey3);
}

// Both choices stay off until InitOrder, which the script requests after the spoken question.
void c000300034_FoodSelect_HC01_4_4::start() {
    switchButton(button1, false);
    switchButton(button2, false);
}

void c000300034_FoodSelect_HC01_4_4::InitOrder() {
    switchButton(button1, true);
    switchButton(button2, true);
}

// A wrong choice plays its sound and leaves both buttons open. The right one closes the question
// before moving on, so answered blocks any later click.
void c000300034_FoodSelect_HC01_4_4::OnClick(int num) {
    if (answered) return;
    if (num != rightNumber) {
        playFor(audioSource1, wrong);
        return;
    }
    answered = true;
    playFor(audioSource1, right);
    switchButton(button1, false);
    switchButton(button2, false);
    lesson().gotoGroup(GotoGroupKey);
}

// Chapter 2_1: the health check and the customer's card.

void c000300034_SceneFrame_HC01_2_1::ScenarioData() {
    // The pause at the end of step01 holds the script until the health-check card calls gotoGroup.
    // step02 has no pause at its end, so it runs straight on into step03, which shows the next
    // card and waits again.
    uc->__ScheduleGroup("step01");
    uc->PlayMainBGM2(bgmObject1);
    uc->FadeIn(true);
    uc->Wait(2);
    uc->AudioPlay(true, false, AudioObject1, clip("HC01_2-1-1_요원의"));
    uc->ShowUI(Ref<UiPanel>(HealthCheck));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step02");
    uc->HideUI(Ref<UiPanel>(HealthCheck));
    uc->Wait(0.5f);
    // The robot starts to grow from zero scale before it is shown, and on the way out it shrinks
    // before it is hidden. In the other order it would appear at full size or vanish without
    // shrinking.
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "HC01_2_1_2");
    uc->AudioPlay(true, false, FutureRobot, clip("HC01_2-1-2_오우"));
    uc->ShowMissionUI(1);
    uc->Wait(2);
    uc->AnimationTrigger(false, FutureRobot, "HC01_2_1_3");
    uc->AudioPlay(true, false, FutureRobot, clip("HC01_2-1-3_자 그럼"));
    uc->Wait(0.5f);
    uc->LerpScale(true, FutureRobot, Vec3(1, 1, 1), Vec3(0, 0, 0), 0.3f);
    uc->HideObject(FutureRobot);
    uc->Wait(1);
    uc->__ScheduleGroup("step03");
    uc->ShowUI(Ref<UiPanel>(CliengInfo));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step04");
    uc->Wait(0.5f);
    uc->HideUI(Ref<UiPanel>(CliengInfo));
    uc->FadeOut(false);
    uc->Wait(1);
    uc->__ChangeScene(false, scene(EScene::HC01_Chapter2_2));
}

// Chapter 2_2: the vital signs.

void c000300034_SceneFrame_HC01_2_2::init() {
    // A missing control just skips the depth; the base init runs in both cases.
    if (const Ref<VRControl> control = VRControl::instance()) control->VRExitDepth = -0.95f;
    ChapterFrame::init();
}

void c000300034_SceneFrame_HC01_2_2::ScenarioData() {
    // Two views of the same panel: the reorder calls take it as a game panel, UnitOrder_Init as a
    // unit order.
    const Ref<UiGamePanel> panel(HealthInfo);
    const Ref<IUnitOrder> order(HealthInfo);
    uc->__ScheduleGroup("step01");
    uc->PlayMainBGM2(bgmObject1);
    uc->ShowMissionUINoSound(1);
    uc->FadeIn(true);
    uc->Wait(1);
    uc->ShowUI(Ref<UiPanel>(HealthInfo));
    uc->Wait(1);
    uc->AudioPlay(true, false, AudioObject1, clip("HC01_2-2-1_고객의"));
    uc->Wait(1);
    uc->AudioPlay(true, false, AudioObject1, clip("HC01_2-2-2_체온"));
    // Comes after both spoken lines, because InitOrder starts the timer and opens the first row.
    uc->UnitOrder_Init(order);
    uc->__SchedulePause();
    uc->__ScheduleGroup("step02");
    uc->AudioPlay(true, false, AudioObject1, clip("HC01_2-2-3_스트레스"));
    // Steps 02 to 04 each open one more row after its spoken line. healthStep is 1, 2 and 3 at
    // these points, so the second, third and fourth buttons come on; step05 opens the send button
    // through ReOrder2 instead.
    uc->ReOrder1(panel);
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    uc->AudioPlay(true, false, AudioObject1, clip("HC01_2-2-4_혈당"));
    uc->ReOrder1(panel);
    uc->__SchedulePause();
    uc->__ScheduleGroup("step04");
    uc->AudioPlay(true, false, AudioObject1, clip("HC01_2-2-5_체중"));
    uc->ReOrder1(panel);
    uc->__SchedulePause();
    uc->__ScheduleGroup("step05");
    uc->AudioPlay(true, false, AudioObject1, clip("HC01_2-2-6_수집된"));
    uc->ReOrder2(panel);
    uc->__SchedulePause();
    uc->__ScheduleGroup("step06");
    uc->Wait(1);
    uc->FadeOut(true);
    uc->Wait(1);
    uc->__ChangeScene(false, scene(EScene::HC01_Chapter2_3));
    uc->Wait(1);
}

// Chapter 2_3: the quiz.

void c000300034_SceneFrame_HC01_2_3::init() {
    if (const Ref<VRControl> control = VRControl::instance()) control->VRExitDepth = -1.2f;
    ChapterFrame::init();
}

void c000300034_SceneFrame_HC01_2_3::ScenarioData() {
    uc->__ScheduleGroup("step01");
    uc->PlayMainBGM2(bgmObject1);
    // The quiz music takes over from the main music, which is faded out as soon as it has been
    // set.
    uc->FadeOutMainBGM();
    uc->FadeInSubBGM(QuizBGM);
    uc->ShowMissionUINoSound();
    uc->FadeIn(true);
    uc->Wait(1);
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    uc->ShowMissionUI(0);
    uc->AnimationTrigger(false, FutureRobot, "Quiz_Time");
    uc->AudioPlay(true, false, FutureRobot, clip("그럼 배운걸"));
    // The robot moves to its quiz place before the panel is shown, so it is already out of the
    // start position when the questions appear.
    uc->LerpTransform(true, FutureRobot, OrgTrans, QuizTrans, 0.5f);
    uc->ShowUI(Ref<UiPanel>(Quiz));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step02");
    uc->Wait(1);
    uc->HideUI(Ref<UiPanel>(Quiz));
    uc->Wait(0.5f);
    uc->FadeOut(false);
    uc->Wait(1);
    uc->__ChangeScene(false, scene(EScene::HC01_Chapter3_1));
}

// Chapter 3_1: the customer's data record.

void c000300034_SceneFrame_HC01_3_1::ScenarioData() {
    uc->__ScheduleGroup("step01");
    uc->PlayMainBGM2(bgmObject1);
    uc->FadeIn(true);
    uc->Wait(1);
    uc->AudioPlay(false, false, AudioObject1, clip("HC01_3-1-1_고객의"));
    uc->Wait(1);
    uc->ShowMissionUI(2);
    uc->ShowUI(HealthInfo);
    uc->ShowUI(Ref<UiPanel>(ClientInfo));
    uc->Wait(2.5f);
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "HC01_3_1_2");
    uc->AudioPlay(true, false, AudioObject1, clip("HC01_3-1-2_으음"));
    uc->Wait(1);
    uc->LerpScale(true, FutureRobot, Vec3(1, 1, 1), Vec3(0, 0, 0), 0.3f);
    uc->HideObject(FutureRobot);
    uc->AudioPlay(true, false, AudioObject1, clip("HC01_3-1-3_데이터"));
    // step01 ends without a pause, so this group follows by itself. ReOrder1 is requested once the
    // robot is gone and the spoken line has been queued.
    uc->__ScheduleGroup("step02");
    uc->ReOrder1(Ref<IUnitOrder>(ClientInfo));
    uc->Wait(0.5f);
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    uc->Wait(0.5f);
    uc->FadeOut(true);
    uc->Wait(0.5f);
    uc->__ChangeScene(false, scene(EScene::HC01_Chapter3_2));
}

// Chapter 3_2: the text game and its quiz.

void c000300034_SceneFrame_HC01_3_2::ScenarioData() {
    uc->__ScheduleGroup("step01");
    uc->PlayMainBGM2(bgmObject1);
    uc->ShowMissionUINoSound();
    uc->FadeIn(true);
    uc->Wait(0.5f);
    uc->AudioPlay(true, false, AudioObject1, clip("HC01_3-2-1_공중에"));
    uc->Wait(1);
    uc->AudioPlay(true, false, AudioObject1, clip("HC01_3-2-2_30초동안"));
    // InitOrder unlocks the words and starts the clock, so the two spoken instructions have to
    // stand before it or they would eat into the playing time.
    uc->UnitOrder_Init(Ref<IUnitOrder>(TextGame));
    uc->ShowGameTargetCursor();
    uc->__SchedulePause();
    uc->__ScheduleGroup("step02");
    uc->HideGameTargetCursor();
    uc->ShowMissionUINoSound(0);
    uc->FadeOutMainBGM();
    uc->FadeInSubBGM(QuizBGM);
    uc->Wait(0.5f);
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    uc->LerpTransform(false, FutureRobot, OrgTrans, QuizTrans, 0.3f);
    uc->AudioPlay(false, false, FutureRobot, clip("자 이제 퀴즈"));
    uc->Wait(1);
    uc->ShowUI(Ref<UiPanel>(Quiz));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    uc->Wait(3);
    uc->FadeOut(false);
    uc->Wait(1);
    uc->__ChangeScene(false, scene(EScene::HC01_Chapter4_1));
}

// Chapter 4_1: the exercise card.

void c000300034_SceneFrame_HC01_4_1::ScenarioData() {
    uc->__ScheduleGroup("step01");
    uc->PlayMainBGM2(bgmObject1);
    uc->FadeIn(true);
    uc->ShowMissionUI(3);
    uc->Wait(1);
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "HC01_4_1_1");
    uc->AudioPlay(true, false, AudioObject1, clip("HC01_4-1-1_지금부터가"));
    uc->Wait(0.5f);
    uc->LerpScale(true, FutureRobot, Vec3(1, 1, 1), Vec3(0, 0, 0), 0.3f);
    uc->HideObject(FutureRobot);
    uc->Wait(0.5f);
    // Follows step01 without a pause, after the robot has shrunk and been hidden. The pause at
    // this group's end leaves the card open until it is confirmed.
    uc->__ScheduleGroup("step02");
    uc->ShowUI(Ref<UiPanel>(HealthCheck));
    uc->AudioPlay(false, false, AudioObject1, clip("HC01_4-1-2_고객의"));
    uc->Wait(1);
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    uc->Wait(1);
    uc->AudioPlay(true, false, AudioObject1, clip("HC01_4-1-3_필요운동량을"));
    uc->Wait(1);
    uc->FadeOut(true);
    uc->__ChangeScene(false, scene(EScene::HC01_Chapter4_2));
}

// Chapter 4_2: the runs.

void c000300034_SceneFrame_HC01_4_2::init() {
    if (const Ref<VRControl> control = VRControl::instance()) control->VRExitDepth = -1.3f;
    ChapterFrame::init();
}

void c000300034_SceneFrame_HC01_4_2::ScenarioData() {
    const Ref<IUnitOrder> order(RunningUI);
    uc->__ScheduleGroup("step01");
    uc->PlayMainBGM2(bgmObject1);
    uc->ShowMissionUINoSound();
    uc->FadeIn(true);
    uc->Wait(1);
    uc->ShowUI(Ref<UiPanel>(RunningUI));
    uc->UnitOrder_Init(order);
    uc->__SchedulePause();
    uc->__ScheduleGroup("step02");
    uc->AnimationTrigger(false, Man, "Run_Ani01");
    // The running music starts with the first run and not with the panel, so the opening clip of
    // SetProcess0 is heard over the main music.
    uc->FadeOutMainBGM();
    uc->FadeInSubBGM(RunningBGM);
    // The three ReOrder1 calls in steps 02 to 04 start runs 0, 1 and 2, matching Run_Ani01 to
    // Run_Ani03. Adding or dropping a call would put the man's animation out of step with the
    // panel.
    uc->ReOrder1(order);
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    uc->AnimationTrigger(false, Man, "Run_Ani02");
    uc->ReOrder1(order);
    uc->__SchedulePause();
    uc->__ScheduleGroup("step04");
    uc->AnimationTrigger(false, Man, "Run_Ani03");
    uc->ReOrder1(order);
    uc->__SchedulePause();
    uc->__ScheduleGroup("step05");
    uc->AudioPlay(true, false, AudioObject1, clip("미션클리어"));
    uc->Wait(2.5f);
    uc->FadeOut(true);
    uc->__ChangeScene(false, scene(EScene::HC01_Chapter4_3));
}

// Chapter 4_3: the status check and the calorie glasses.

void c000300034_SceneFrame_HC01_4_3::init() {
    if (const Ref<VRControl> control = VRControl::instance()) control->VRExitDepth = -1.2f;
    ChapterFrame::init();
}

void c000300034_SceneFrame_HC01_4_3::ScenarioData() {
    uc->__ScheduleGroup("step01");
    uc->PlayMainBGM2(bgmObject1);
    uc->ShowMissionUINoSound();
    uc->FadeIn(true);
    uc->Wait(1);
    uc->ShowUI(Ref<UiPanel>(StatusCheck));
    uc->AudioPlay(false, false, AudioObject1, clip("HC01_4-2-1_고객의"));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step02");
    uc->Wait(1);
    uc->AudioPlay(true, false, AudioObject1, clip("HC01_4-2-2_고객의"));
    uc->Wait(1);
    uc->__ScheduleGroup("step03");
    uc->Wait(1);
    uc->AudioPlay(true, false, AudioObject1, clip("HC01_4-2-2_고객의"));
    // The status card is taken away before the glasses appear, so the two panels do not overlap.
    // The pause below lasts until StopGame of the glasses moves the lesson on.
    uc->HideUI(Ref<UiPanel>(StatusCheck));
    uc->Wait(1);
    uc->ShowUI(Ref<UiPanel>(Glass));
    uc->Wait(1);
    uc->AudioPlay(true, false, AudioObject1, clip("HC01_4-2-3_칼로리를"));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step04");
    uc->Wait(1);
    uc->FadeOut(true);
    uc->HideUI(Ref<UiPanel>(Glass));
    uc->__ChangeScene(false, scene(EScene::HC01_Chapter4_4));
}

// Chapter 4_4: the meal.

void c000300034_SceneFrame_HC01_4_4::ScenarioData() {
    const Ref<IUnitOrder> game(FoodGame);
    uc->__ScheduleGroup("step01");
    uc->PlayMainBGM2(bgmObject1);
    uc->ShowMissionUINoSound(3);
    uc->ShowUI(Ref<UiPanel>(Glass));
    uc->FadeIn(true);
    uc->Wait(2);
    uc->AudioPlay(true, false, AudioObject1, clip("HC01_4-2-4_나트륨과"));
    // Starts the meal's timer and opens the food buttons, which is why it stands after the spoken
    // line.
    uc->UnitOrder_Init(game);
    uc->__SchedulePause();
    uc->__ScheduleGroup("step02");
    uc->Wait(1);
    uc->ShowUI(Ref<UiPanel>(FoodSelect1));
    uc->AudioPlay(true, false, AudioObject1, clip("HC01_4-2-4a_대체"));
    uc->UnitOrder_Init(Ref<IUnitOrder>(FoodSelect1));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    uc->HideUI(Ref<UiPanel>(FoodSelect1));
    uc->Wait(0.5f);
    // Moves the meal from the first question to step 3 and brings in dish 5. The food buttons open
    // 2 s later, while the script goes on to its next line after 1.5 s.
    uc->ReOrder1(game);
    uc->Wait(1.5f);
    uc->AudioPlay(true, false, AudioObject1, clip("HC01_4-2-5_가 공"));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step04");
    uc->Wait(1);
    uc->ShowUI(Ref<UiPanel>(FoodSelect2));
    uc->AudioPlay(true, false, AudioObject1, clip("HC01_4-2-6_비타민과"));
    uc->UnitOrder_Init(Ref<IUnitOrder>(FoodSelect2));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step05");
    uc->HideUI(Ref<UiPanel>(FoodSelect2));
    uc->Wait(2);
    // Sets the meal to step 5, which shows dish 4 and starts Finished. That routine needs no
    // click, so the script runs on from here to the next scene without a pause.
    uc->ReOrder2(game);
    uc->Wait(1);
    uc->AudioPlay(true, false, AudioObject1, clip("HC01_4-2-7_권장"));
    uc->Wait(0.5f);
    uc->ShowObject(ImgComplete);
    uc->AudioPlay(true, false, AudioObject1, clip("미션클리어"));
    uc->HideUI(Ref<UiPanel>(Glass));
    uc->Wait(2);
    uc->FadeOut(true);
    uc->__ChangeScene(false, scene(EScene::HC01_Chapter4_5));
}

// Chapter 4_5: the health-record app and the quizzes.

void c000300034_SceneFrame_HC01_4_5::ScenarioData() {
    uc->__ScheduleGroup("step01");
    uc->PlayMainBGM2(bgmObject1);
    uc->ShowMissionUINoSound(3);
    uc->FadeIn(true);
    uc->Wait(1);
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    uc->ShowUI(InfoPHR);
    uc->AnimationTrigger(false, FutureRobot, "HC01_4_3_1");
    uc->AudioPlay(true, false, AudioObject1, clip("HC01_4-3-1_오우"));
    // Steps 01 and 04 have no pause at their end and run on into the next group; the pauses in
    // steps 02, 03 and 05 are where a panel has to finish first.
    uc->__ScheduleGroup("step02");
    uc->Wait(1);
    uc->LerpScale(true, FutureRobot, Vec3(1, 1, 1), Vec3(0, 0, 0), 0.3f);
    uc->HideObject(FutureRobot);
    uc->HideUI(InfoPHR);
    uc->Wait(0.2f);
    uc->ShowUI(Ref<UiPanel>(HealthMap));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    uc->HideUI(Ref<UiPanel>(HealthMap));
    uc->Wait(1);
    uc->ShowUI(Ref<UiPanel>(SaveApp));
    uc->AudioPlay(false, false, AudioObject1, clip("HC01_4-3-3_고객맞춤형"));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step04");
    uc->HideUI(Ref<UiPanel>(SaveApp));
    uc->Wait(1);
    uc->ShowUI(AppComplete);
    uc->AudioPlay(true, false, AudioObject1, clip("HC01_4-3-4_고객"));
    uc->Wait(1.5f);
    uc->ShowObject(MissonClear);
    uc->AudioPlay(true, false, AudioObject1, clip("미션클리어"));
    uc->Wait(3.5f);
    uc->HideUI(AppComplete);
    uc->HideObject(MissonClear);
    uc->__ScheduleGroup("step05");
    uc->Wait(1);
    uc->ShowMissionUINoSound(0);
    // The main music gives way to the quiz music only here, after the app part has been closed and
    // its panels hidden.
    uc->FadeOutMainBGM();
    uc->FadeInSubBGM(QuizBGM);
    uc->ShowUI(Ref<UiPanel>(Quiz));
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.5f);
    uc->LerpTransform(false, FutureRobot, OrgTrans, QuizTrans, 0.5f);
    uc->ShowObject(FutureRobot);
    uc->AudioPlay(false, false, AudioObject1, clip("자 가볍게"));
    uc->AnimationTrigger(false, FutureRobot, "OX_Select");
    uc->__SchedulePause();
    uc->__ScheduleGroup("step06");
    uc->Wait(2);
    uc->HideUI(Ref<UiPanel>(Quiz));
    uc->LerpScale(true, FutureRobot, Vec3(1, 1, 1), Vec3(0, 0, 0), 0.3f);
    uc->HideObject(FutureRobot);
    uc->Wait(0.5f);
    uc->ShowObject(QuizClear);
    uc->AudioPlay(true, false, AudioObject1, clip("미션클리어"));
    uc->Wait(2);
    uc->FadeOut(true);
    uc->__ChangeScene(false, scene(EScene::HC01_Chapter5_1));
    uc->__SchedulePause();
}

}  // namespace vq::app::c000300034
