/*
 * Runs an interactive space-factory lesson, in which each ScenarioData queues a scene's timeline
 * of narration, robot moves, panels and fades, and the panel classes play the games inside it. A
 * timeline stops at a __SchedulePause, and a game moves it on with gotoGroup through the shared
 * Main instance, which also takes the mission points. The scenes follow one another by
 * __ChangeScene, from the docking through quizzes, a meteor strike and repairs to the printing of
 * a heart. Timed steps are coroutines, so a press can arrive while an earlier step is still
 * waiting, and several methods lock buttons or set a flag before they wait.
 */
#include "lessons/c00/c000300030/factory.h"

namespace vq::app::c000300030 {

SceneRef scene(EScene value) {
    // The names stand in the order of EScene, whose value is used directly as the index. There are
    // twelve of them and no range check, so the value must lie in 0 to 11, and a scene added to
    // the enum needs its name at the same place here. Value 3, for example, gives the path ending
    // in SP01_2_1.
    static const char* const names[] = {"SP01_1_0", "SP01_1_0_1", "SP01_1_1", "SP01_2_1", "SP01_2_2", "SP01_3_1",
                                        "SP01_3_2", "SP01_4_1",   "SP01_4_2", "SP01_4_3", "SP01_5_1", "SelectMode"};
    const int index = int(value);
    return {index, String("Trellbin/c000300030/Scenes/SP01/") + names[index]};
}

namespace {
// Without a source or a clip nothing is played, and the calling step goes on in silence.
void play(Ref<AudioSource> source, const Shared<AudioClip>& clip) {
    if (source && clip) source->playClip(clip);
}
// Measures the clip the source holds now and gives 0 when there is no source or clip, so a wait
// built on it shrinks to its fixed part. When play was skipped for a missing clip, the length is
// that of whatever clip the source still holds.
float lengthOf(Ref<AudioSource> source) { return source && source->clip() ? source->clip()->length() : 0; }
Main& lesson() { return Main::instance(); }
}  // namespace

// Docking.

void c000300030_Docking::start() {
    moveZ = 0;
    accZ = 0;
    isSpaceFactoryMove = false;
    DockingImage->setSprite(TargetSprite[0]);
    // The button stays hidden until InitOrder shows it, so the docking can't be started before the
    // scene has introduced it.
    DockingButton->node().hide();
}

void c000300030_Docking::InitOrder() {
    DockingButton->node().show();
    AudioResourceManager::popup();
}

void c000300030_Docking::OnClick() {
    DockingButton->node().hide();
    accZ = -0.0027f;
    // The flag is set before DockUpdate runs, as its loop tests the flag first and would end at
    // once if it were still false.
    isSpaceFactoryMove = true;
    run(DockUpdate());
    run(Step01());
}

// Moves the factory one step about every 0.03 seconds for as long as the flag is set. It waits
// before each step, so a change of accZ by Step01 takes effect at the next tick.
Routine c000300030_Docking::DockUpdate() {
    while (isSpaceFactoryMove) {
        co_await seconds(0.03f);
        DockMove();
    }
}

// The speed grows by accZ at each tick and the position by the speed times 3.3, so the factory
// gathers way instead of starting at full speed. With accZ at -0.0027 the first tick shifts z by
// -0.00891 and the second, with moveZ at -0.0054, by -0.01782. The motion depends on the count of
// ticks, not on measured time.
void c000300030_Docking::DockMove() {
    moveZ += accZ;
    const Vec3 at = SpaceFactory->position();
    SpaceFactory->setPosition(Vec3(at.x, at.y, at.z + moveZ * 3.3f));
}

// Runs beside DockUpdate and steers it only through accZ, while it changes the picture after three
// and six seconds and leaves the group after nine.
Routine c000300030_Docking::Step01() {
    play(AudioObject1, arm->FindClip("SP01_1-1-4_10  9  8"));
    co_await seconds(3);
    DockingImage->setSprite(TargetSprite[1]);
    co_await seconds(3);
    // The opposite sign brakes the factory. At the nominal tick, six seconds make 200 steps and a
    // moveZ of -0.54, and the next three seconds make 100 steps that bring it to about -0.24, so
    // it slows down without turning back before the group changes.
    accZ = 0.003f;
    DockingImage->setSprite(TargetSprite[2]);
    co_await seconds(3);
    lesson().gotoGroup(GotoGroupKey);
}

// The part game.

void c000300030_PartGame::start() {
    score = 0;
    // Both lists are filled from the same children in the same order, so one index means the same
    // part in each. PartButton gets an entry even for a child that has no button, which keeps the
    // two in step.
    Parts.clear();
    PartButton.clear();
    for (int i = 0; i < PartsSet->childCount(); ++i) {
        const Ref<Node> part = PartsSet->child(i);
        Parts.add(part);
        PartButton.add(part->get<Button>());
    }
    SetAllButton(false);
    GameTimeStart(true);
}

// Hidden parts are passed over, so a part already found keeps its button off when the others are
// switched on again after an answer.
void c000300030_PartGame::SetAllButton(bool b) {
    for (int i = 0; i < Parts.size(); ++i) {
        if (Parts[i]->active() && PartButton[i]) PartButton[i]->setEnabled(b);
    }
}

void c000300030_PartGame::GameTimeStart(bool b) {
    if (const Ref<scenario::GameTimer> timer = GameTimer::on(*this, GameTimer)) timer->GameTimeStart(b);
}

void c000300030_PartGame::GameTimerRest() {
    if (GameTimer) GameTimer->GameTimerReset();
}

// Right comes here after the third part. The buttons and the timer's isStart go off before
// gotoGroup, so the finished game takes no more picks while the timeline moves on.
void c000300030_PartGame::GameTimeEnd() {
    SetAllButton(false);
    if (GameTimer) GameTimer->isStart = false;
    lesson().gotoGroup(GotoGroupKey);
}

// The right parts are numbered from 1 to 3 while the lists count from zero, so i = 2 takes
// PartButton[1] and Parts[1] and shows Part2UI. The three right parts must therefore be the first
// three children of PartsSet. Another number runs Wrong and leaves the score as it was.
void c000300030_PartGame::OnClick(int i) {
    if (i >= 1 && i <= 3) {
        ++score;
        PartButton[i - 1]->setEnabled(false);
        Parts[i - 1]->hide();
        (i == 1 ? Part1UI : i == 2 ? Part2UI : Part3UI)->show();
        run(Right());
    } else {
        run(Wrong());
    }
}

// The shared answer to a pick: it locks the buttons before the narration and waits for its length,
// so that no second pick falls into the middle of it. It returns with the buttons still locked,
// and Right or Wrong decides whether to open them again.
Routine c000300030_PartGame::feedback(int points, String sound, String narration) {
    GameTimerRest();
    SetAllButton(false);
    lesson().AddMissionScore(points);
    play(AudioObject2, arm->FindClip(sound));
    play(AudioObject1, arm->FindClip(narration));
    co_await seconds(lengthOf(AudioObject1));
}

Routine c000300030_PartGame::Right() {
    co_await feedback(50, "정답", "SP01_3-2-2-1_적합한");
    // OnClick raised the score before the wait, so the third right part finds 3 here and ends the
    // game, while the first two open the buttons again. Three right picks bring 150 points, less
    // 30 for each wrong one.
    score > 2 ? GameTimeEnd() : SetAllButton(true);
}

Routine c000300030_PartGame::Wrong() {
    co_await feedback(-30, "실패", "SP01_3-2-2-2_부적합한");
    SetAllButton(true);
}

// The part is hidden and its button locked before it is counted, so that one part can't be counted
// twice.
void c000300030_PartsL::take(Ref<Node> part, Ref<Button> button) {
    part->hide();
    button->setEnabled(false);
    CheckScore();
}

void c000300030_PartsL::CheckScore() {
    // The score is raised before it is compared, so the first two parts give 1 and 2 and change
    // nothing else, and the third gives 3 and leaves the group.
    if (++score > 2) lesson().gotoGroup(GotoGroupKey);
}

void c000300030_PartsR::ReOrder1() {
    AudioResourceManager::popup();
    // The picture changes to the second sprite, so spr must hold at least two.
    imgPicture->setSprite(spr[1]);
}

// The heart hologram.

void c000300030_HeartGameSet::start() {
    score = 0;
    AccValue = 0;
    isStart = false;
    part1Animator = Part1->get<Animator>();
    part2Animator = Part2->get<Animator>();
    part3Animator = Part3->get<Animator>();
    // The parts can't be picked and their animations stand still until the game is begun. This
    // must run before InitOrder, since it would clear isStart and lock the buttons again.
    for (const Ref<Button>& button : {part1Button, part2Button, part3Button}) button->setEnabled(false);
    for (const Ref<Animator>& animator : {part1Animator, part2Animator, part3Animator}) animator->setEnabled(false);
}

// Turns the heart after a press of the arrow. AccValue starts at 1 and loses 0.01 at each update,
// so the turns are 0.99, 0.98 and so on, about 49.5 in sum over some 100 updates. The arrow is
// switched on again only when the value is used up, and the pace follows the rate of updates.
void c000300030_HeartGameSet::update() {
    if (!isStart) return;
    if (AccValue > 0) {
        AccValue -= 0.01f;
        HeartPart->rotate(Vec3(0, -AccValue, 0));
    } else {
        ArrowButton->setEnabled(true);
    }
}

// GameUI calls this at the end of its Step03, once the narration is over. Only the first part's
// effect is lit, as the parts are to be picked in order.
void c000300030_HeartGameSet::InitOrder() {
    isStart = true;
    for (const Ref<Button>& button : {part1Button, part2Button, part3Button}) button->setEnabled(true);
    Part1Eff->ScaneActive(true);
}

void c000300030_HeartGameSet::ReOrder1() {
    for (const Ref<ScannerObject>& effect : {Part1Eff, Part2Eff, Part3Eff}) effect->ScaneActive(false);
}

void c000300030_HeartGameSet::OnClickArrow() {
    // Setting the value restarts the spin from its full speed, and the arrow is locked until
    // update has run it down.
    AccValue = 1;
    ArrowButton->setEnabled(false);
}

// The score doubles as the index of the part due next, so parts count only in the order 0, 1, 2.
// With the score at 1, part 1 is right, and parts 0 and 2 run Wrong, which costs nothing and
// leaves the score alone.
void c000300030_HeartGameSet::pick(int index) { run(score == index ? Right(index) : Wrong()); }

Routine c000300030_HeartGameSet::Right(int index) {
    ++score;
    // Whether this was the last part is settled before the first wait, because further picks can
    // raise the score while this routine sleeps. If parts 0 and 1 are picked in quick succession,
    // the first routine still holds the answer for a score of 1, and only the pick that made it 3
    // ends the game.
    const bool complete = score > 2;
    Ref<ScannerObject> next = Part2Eff;
    play(AudioObject1, arm->FindClip("정답"));
    co_await seconds(0.5f);
    const Ref<ScannerObject> effects[] = {Part1Eff, Part2Eff, Part3Eff};
    const Ref<Button> buttons[] = {part1Button, part2Button, part3Button};
    const Ref<Animator> animators[] = {part1Animator, part2Animator, part3Animator};
    effects[index]->ScaneActive(false);
    buttons[index]->setEnabled(false);
    animators[index]->setEnabled(true);
    // The last part has no successor, but there the score has reached 3 and the routine returns
    // before next is used.
    if (index < 2) next = effects[index + 1];
    co_await seconds(2);
    if (complete) {
        isStart = false;
        GameUI->Heart3PartGameEnd();
        co_return;
    }
    co_await seconds(1);
    next->ScaneActive(true);
}

Routine c000300030_HeartGameSet::Wrong() {
    play(AudioObject1, arm->FindClip("실패"));
    co_await seconds(0.1f);
}

// The heart-printing manual.

void c000300030_GameUI::start() {
    // The ink hole's first child must carry both the button and the scanner effect, which Step06
    // and Step07 switch on and off together.
    const Ref<Node> inlet = PrinterInkHole->child(0);
    PrinterInkHoleButton = inlet->get<Button>();
    PrinterInkHoleEff = inlet->get<ScannerObject>();
    printer_NozzleAnimator = Printer_Nozzle->get<Animator>();
}

void c000300030_GameUI::InitOrder() {
    // Only the first entry of the manual opens here. Step02 opens the second, Step05 the third and
    // Step08 the fourth, so the entries open one after another.
    UIListButtons[0]->setEnabled(true);
    GameTimeStart(true);
}

void c000300030_GameUI::GameTimeStart(bool b) {
    if (const Ref<scenario::GameTimer> timer = GameTimer::on(*this, GameTimer)) timer->GameTimeStart(b);
}

void c000300030_GameUI::GameTimerRest() {
    if (GameTimer) GameTimer->GameTimerReset();
}

// At the time-out every button of the manual goes off, so that no later press can run the last step again.
void c000300030_GameUI::stopButtons() {
    for (const Ref<Button>& button : UIListButtons) button->setEnabled(false);
    // These two are tested for null, unlike the list above; PrinterInkHoleButton, for one, is
    // found only in start.
    for (const Ref<Button>& button : {Patient_Button, PrinterInkHoleButton}) {
        if (button) button->setEnabled(false);
    }
    for (const Ref<Node>& node : {LinkOkButton, HeartOkButton, PrintCompleteOkButton}) node->hide();
}

// Ends the manual at whatever step it has reached. The heart game and hologram are put away and
// the buttons locked before Step10 runs, so that nothing new can be started while it waits to
// leave.
void c000300030_GameUI::GameTimeEnd() {
    Heart3PartsGameSet->ReOrder1();
    hide(Ref<Node>(&Heart3PartsGameSet->node()), Heart_Match, Holo_Stage, Holo_Effect);
    if (GameTimer) GameTimer->isStart = false;
    stopButtons();
    run(Step10());
}

// Resets the timer before the step begins. The routine is handed on by move, as run takes it over.
void c000300030_GameUI::press(Routine step) {
    GameTimerRest();
    run(std::move(step));
}

void c000300030_GameUI::OnPrintCompleteOkButton() {
    // The timer's flag is cleared first, so that the time-out has no part in the second that
    // Step10 waits.
    if (GameTimer) GameTimer->isStart = false;
    run(Step10());
}

void c000300030_GameUI::narration(const String& key) { play(AudioObject1, arm->FindClip(key)); }

// Reads the clip now on AudioObject1, so it must be called after narration has put the new one
// there.
float c000300030_GameUI::narrationLength() const { return lengthOf(AudioObject1); }

Routine c000300030_GameUI::Step01() {
    UIListButtons[0]->setEnabled(false);
    AudioResourceManager::popup();
    Patient_info->show();
    // The button opens before the narration starts, so the player need not hear it out, whereas
    // Step06 keeps the ink hole locked until its narration is over.
    Patient_Button->setEnabled(true);
    narration("SP01_4-2-4_환자의");
    co_await seconds(narrationLength() + 0.5f);
}

Routine c000300030_GameUI::Step02() {
    Patient_info->hide();
    CheckObjects[0]->show();
    lesson().AddMissionScore(30);
    co_await seconds(1);
    UIListButtons[1]->setEnabled(true);
    narration("SP01_4-2-5_매뉴얼에서");
    co_await seconds(narrationLength() + 0.5f);
}

// Brings up the hologram in two stages: the turning heart is shown for about four seconds, then
// Heart_Match takes its place. The fixed waits between show and hide set the pace, and the same
// sound opens both stages.
Routine c000300030_GameUI::Step03() {
    UIListButtons[1]->setEnabled(false);
    co_await seconds(0.5f);
    Holo_Stage->show();
    co_await seconds(0.5f);
    narration("홀로그램On");
    show(Holo_Effect, Heart_Rotation);
    co_await seconds(3.5f);
    Holo_Effect->hide();
    co_await seconds(0.5f);
    Heart_Rotation->hide();
    narration("홀로그램On");
    show(Holo_Effect, Heart_Match);
    co_await seconds(0.5f);
    AudioResourceManager::popup();
    co_await seconds(0.5f);
    narration("SP01_4-2-6_홀로그램으로");
    co_await seconds(narrationLength() + 0.5f);
    // The heart game starts only after the narration, with the arrow shown right after it, so no
    // part can be picked while the task is still being explained.
    Heart3PartsGameSet->InitOrder();
    show(Arrow_info, Arrow_Button);
    AudioResourceManager::popup();
}

Routine c000300030_GameUI::Step04() {
    hide(Arrow_info, Arrow_Button);
    lesson().AddMissionScore(70);
    HeartOkButton->show();
    AudioResourceManager::popup();
    narration("SP01_4-2-8_인공심장");
    co_await seconds(narrationLength());
}

Routine c000300030_GameUI::Step05() {
    hide(Holo_Effect, Holo_Stage, Heart_Match, HeartOkButton);
    CheckObjects[1]->show();
    lesson().AddMissionScore(70);
    UIListButtons[2]->setEnabled(true);
    narration("SP01_4-2-9_매뉴얼에서");
    co_await seconds(narrationLength() + 0.5f);
}

Routine c000300030_GameUI::Step06() {
    UIListButtons[2]->setEnabled(false);
    co_await seconds(0.3f);
    AudioResourceManager::popup();
    Ink_info->show();
    co_await seconds(0.3f);
    PrinterInkHole->show();
    // The hole is shown with its effect and button off, and both come on together half a second
    // after the narration ends.
    PrinterInkHoleEff->ScaneActive(false);
    PrinterInkHoleButton->setEnabled(false);
    narration("SP01_4-2-10_프린터기기의");
    co_await seconds(narrationLength() + 0.5f);
    PrinterInkHoleEff->ScaneActive(true);
    PrinterInkHoleButton->setEnabled(true);
    AudioResourceManager::popup();
}

Routine c000300030_GameUI::Step07() {
    Ink_info->hide();
    co_await seconds(0.5f);
    PrinterInkHoleButton->setEnabled(false);
    PrinterInkHoleEff->ScaneActive(false);
    Ink_Line->show();
    // The confirmation appears only after the ink line has been in view for four seconds.
    co_await seconds(4);
    AudioResourceManager::popup();
    LinkOkButton->show();
}

Routine c000300030_GameUI::Step08() {
    LinkOkButton->hide();
    lesson().AddMissionScore(30);
    CheckObjects[2]->show();
    co_await seconds(0.5f);
    UIListButtons[3]->setEnabled(true);
    narration("SP01_4-2-11_마지막으로");
    co_await seconds(narrationLength() + 0.5f);
}

Routine c000300030_GameUI::Step09() {
    UIListButtons[3]->setEnabled(false);
    Printer_Heart->show();
    printer_NozzleAnimator->setEnabled(true);
    narration("SP01_4-2-12_쓰리디");
    // The printer's sound has a source of its own, so it runs under the narration on AudioObject1
    // without cutting it off. It is stopped four seconds after the narration's length, before the
    // next narration begins.
    play(AudioObject2, arm->FindClip("3D프린팅"));
    co_await seconds(narrationLength() + 4);
    AudioObject2->stop();
    narration("SP01_4-2-13_인공심장");
    co_await seconds(0.5f);
    AudioResourceManager::popup();
    PrintCompleteOkButton->show();
}

// Runs once, by the print's confirmation or by the time-out, whichever comes first.
Routine c000300030_GameUI::Step10() {
    // The flag is set and its old value read in one step, before the wait, so a second call during
    // that second returns at once and neither the points nor the change of group is doubled. A
    // manual followed to its end brings 30 + 70 + 70 + 30 + 50 = 250 points, and a time-out still
    // brings the last 50.
    if (std::exchange(ended_, true)) co_return;
    PrintCompleteOkButton->hide();
    CheckObjects[3]->show();
    co_await seconds(1);
    lesson().AddMissionScore(50);
    lesson().gotoGroup(GotoGroupKey);
}

// Chapter 1_0_1: docking.

void c000300030_SceneFrame_SP01_1_0_1::ScenarioData() {
    uc->__ScheduleGroup("step01");
    uc->PlayMainBGM2(bgmObject1);
    uc->FadeIn(true);
    uc->Wait(2);
    uc->AudioPlay(false, false, AudioObject1, clip("1-1-1_여기는"));
    uc->Wait(1);
    // The small panel shows for 0.2 seconds before and after the full one, so the information
    // seems to open and close in stages.
    uc->ShowUI(InfoUI_small);
    uc->Wait(0.2f);
    uc->HideUI(InfoUI_small);
    uc->ShowObject(InfoUI);
    uc->Wait(4);
    uc->HideObject(InfoUI);
    uc->ShowUI(InfoUI_small);
    uc->Wait(0.2f);
    uc->HideUI(InfoUI_small);
    uc->Wait(2.5f);
    uc->__ScheduleGroup("step02");
    uc->ShowUI(Ref<UiPanel>(DockingUI));
    uc->AudioPlay(true, false, AudioObject1, clip("SP01_1-1-2_잠시후"));
    uc->Wait(1);
    uc->AudioPlay(true, false, AudioObject1, clip("SP01_1-1-3_도킹 시작버튼을"));
    uc->Wait(0.5f);
    // The same object is passed as a panel to be shown and as a unit order to be started, and it
    // is started only after both narrations have been queued.
    uc->UnitOrder_Init(Ref<IUnitOrder>(DockingUI));
    // The timeline rests here until the docking moves it on with gotoGroup at the end of its
    // Step01.
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    uc->Wait(1);
    uc->FadeOut(true);
    uc->ReOrder1(Ref<IUnitOrder>(DockingUI));
    uc->HideUI(Ref<UiPanel>(DockingUI));
    uc->Wait(0.5f);
    uc->__ChangeScene(false, scene(EScene::SP01_Chapter1_1));
    uc->__SchedulePause();
}

// Chapter 1_1: welcome and avatar.

void c000300030_SceneFrame_SP01_1_1::ScenarioData() {
    uc->PlayMainBGM2(bgmObject1);
    uc->FadeIn(true);
    uc->Wait(2);
    uc->__ScheduleGroup("step01");
    // The growth from zero is queued ahead of ShowObject, so the robot comes into view small
    // instead of standing there at full size for a moment.
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "SP01_1_2_1");
    uc->AudioPlay(true, false, FutureRobot, clip("1-2-1_웰컴"));
    uc->__ScheduleGroup("step02");
    uc->LerpTransform(true, FutureRobot, OrgTrans, AvatarTrans, 0.6f);
    uc->AudioPlay(false, false, AudioObject1, clip("1-2-3_자신의"));
    uc->ShowUI(Ref<UiPanel>(AvatarList));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    uc->Wait(0.5f);
    uc->LerpTransform(true, FutureRobot, AvatarTrans, OrgTrans, 0.6f);
    uc->Wait(0.5f);
    uc->AnimationTrigger(false, FutureRobot, "SP01_1_2_4");
    uc->AudioPlay(true, false, FutureRobot, clip("1-2-4_어떤"));
    uc->Wait(1.5f);
    uc->FadeOut(true);
    uc->Wait(0.5f);
    uc->__ChangeScene(false, scene(EScene::SP01_Chapter2_1));
    uc->__SchedulePause();
}

// Chapter 2_1: products, quiz and the meteor strike.

void c000300030_SceneFrame_SP01_2_1::ScenarioData() {
    uc->PlayMainBGM2(bgmObject1);
    uc->FadeIn(true);
    uc->Wait(1);
    uc->__ScheduleGroup("step01");
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.4f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "SP01_2_1_1");
    uc->AudioPlay(true, false, AudioObject1, clip("SP01_2-1-1_이 공장은"));
    uc->Wait(0.5f);
    uc->__ScheduleGroup("step02");
    // Each move names its own starting place, so it must begin where the last one ended or the
    // robot would jump. In this scene it goes from OrgTrans to InfoTrans and back, then to
    // QuizTrans and back.
    uc->LerpTransform(false, FutureRobot, OrgTrans, InfoTrans, 0.6f);
    uc->ShowMissionUINoSound(1);
    uc->ShowUI(Ref<UiGamePanel>(CommInfo));
    uc->AudioPlay(true, false, AudioObject1, clip("SP01_2-1-2_제품정보를"));
    uc->ReOrder1(Ref<UiGamePanel>(CommInfo));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    uc->HideUI(Ref<UiGamePanel>(CommInfo));
    uc->Wait(1);
    uc->ShowMissionUI(0);
    // The quiz has its own music: the main music fades out before it, and step05 brings that back
    // once the quiz is over.
    uc->FadeOutMainBGM();
    uc->FadeInSubBGM(QuizBGM);
    uc->LerpTransform(false, FutureRobot, InfoTrans, OrgTrans, 0.5f);
    uc->AnimationTrigger(false, FutureRobot, "Future_Quiz_Time");
    uc->AudioPlay(true, false, AudioObject1, clip("그럼 배운걸"));
    uc->__ScheduleGroup("step04");
    uc->LerpTransform(false, FutureRobot, OrgTrans, QuizTrans, 0.4f);
    uc->ShowUI(Ref<UiGamePanel>(Quiz));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step05");
    uc->Wait(2);
    uc->FadeOutSubBGM(QuizBGM);
    uc->FadeInMainBGM();
    uc->HideUI(Ref<UiGamePanel>(Quiz));
    uc->LerpTransform(false, FutureRobot, QuizTrans, OrgTrans, 0.4f);
    uc->Wait(1);
    uc->AudioPlay(false, false, AudioObject2, clip("운석부딪히는"));
    uc->Wait(0.5f);
    // The shake follows half a second after the sound of the strike begins, and the emergency
    // curtain 2.5 seconds after the shake.
    uc->ShowObject(&CameraShake->node());
    uc->Wait(2.5f);
    uc->ShowObject(&EmergencyCurtain->node());
    uc->Wait(1);
    uc->AnimationTrigger(false, FutureRobot, "Future_Emergency");
    uc->Wait(1.4f);
    uc->AnimationTrigger(false, FutureRobot, "Future_Emergency");
    uc->Wait(0.3f);
    uc->AudioPlay(true, false, AudioObject1, clip("SP01_3-1-1_작은 운석이"));
    uc->AnimationTrigger(false, FutureRobot, "SP01_3_1_2");
    uc->AudioPlay(true, false, FutureRobot, clip("SP01_3-1-2_운석 충돌이라고"));
    uc->Wait(0.5f);
    uc->AnimationTrigger(false, FutureRobot, "Future_Emergency");
    uc->AudioPlay(true, false, AudioObject1, clip("SP01_3-1-3_가 구역에"));
    uc->AudioPlay(true, false, AudioObject1, clip("SP01_3-1-4_우주공장전문가는"));
    uc->AnimationTrigger(false, FutureRobot, "SP01_3_1_5");
    uc->AudioPlay(true, false, FutureRobot, clip("SP01_3-1-5_큰일났군"));
    uc->HideObject(&EmergencyCurtain->node());
    uc->LerpScale(false, FutureRobot, Vec3(1, 1, 1), Vec3(0, 0, 0), 0.4f);
    // No pause stands before this group, so the timeline runs straight on into it.
    uc->__ScheduleGroup("step06");
    uc->FadeOut(true);
    uc->Wait(0.5f);
    uc->HideObject(FutureRobot);
    uc->__ChangeScene(false, scene(EScene::SP01_Chapter2_2));
}

// Chapter 2_2: the damage report.

void c000300030_SceneFrame_SP01_2_2::ScenarioData() {
    uc->PlayMainBGM2(bgmObject1);
    uc->ShowMissionUINoSound(0);
    uc->FadeIn(true);
    uc->Wait(1);
    uc->__ScheduleGroup("step01");
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.4f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "SP01_3_1_6");
    uc->AudioPlay(true, false, FutureRobot, clip("SP01_3-1-6_이곳은"));
    uc->Wait(1);
    uc->AudioPlay(false, false, AudioObject2, clip("경고음"));
    uc->Wait(0.5f);
    uc->AudioPlay(false, false, AudioObject1, clip("SP01_3-1-7_파손된 부품을"));
    uc->Wait(0.3f);
    uc->AnimationTrigger(false, FutureRobot, "Future_Emergency");
    uc->Wait(0.9f);
    uc->AnimationTrigger(false, FutureRobot, "Future_Emergency");
    uc->Wait(0.9f);
    uc->AudioPlay(false, false, AudioObject2, clip("경고음"));
    uc->Wait(3.2f);
    uc->LerpTransform(false, FutureRobot, OrgTrans, QuizRTrans, 0.4f);
    uc->ShowUI(Ref<UiPanel>(PartsR));
    uc->AnimationTrigger(false, FutureRobot, "SP01_3_1_9");
    uc->AudioPlay(false, false, FutureRobot, clip("SP01_3-1-8_손상된 부품은"));
    // These waits are fixed numbers, 5 and 3.7 seconds around the mission panel, and are not read
    // from the clip, so a narration of another length needs them set anew.
    uc->Wait(5);
    uc->ShowMissionUI(2);
    uc->Wait(3.7f);
    uc->__ScheduleGroup("step02");
    uc->FadeOut(true);
    uc->Wait(0.1f);
    uc->__ChangeScene(false, scene(EScene::SP01_Chapter3_1));
}

// Chapter 3_1: finding the damaged parts.

void c000300030_SceneFrame_SP01_3_1::ScenarioData() {
    uc->PlayMainBGM2(bgmObject1);
    // The mission is the one shown at the end of the scene before, so it is put up again without
    // its sound.
    uc->ShowMissionUINoSound(2);
    uc->FadeIn(true);
    uc->Wait(1);
    uc->__ScheduleGroup("step01");
    uc->AudioPlay(true, false, AudioObject1, clip("SP01_3-2-1_이곳은"));
    uc->ShowUI(Ref<UiPanel>(PartUI));
    uc->AudioPlay(true, false, AudioObject1, clip("SP01_3-2-2_부품을"));
    // The target cursor is shown only while the parts are being sought and is taken away in
    // step02.
    uc->ShowGameTargetCursor();
    uc->UnitOrder_Init(Ref<IUnitOrder>(Parts));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step02");
    uc->Wait(1);
    uc->HideGameTargetCursor();
    uc->AudioPlay(true, false, AudioObject1, clip("SP01_3-2-2-3_부품을 모두"));
    uc->ShowObject(GameClear);
    uc->AudioPlay(true, false, AudioObject1, clip("미션클리어"));
    uc->__ScheduleGroup("step03");
    uc->Wait(3);
    uc->FadeOut(true);
    uc->HideObject(GameClear);
    uc->HideUI(Ref<UiPanel>(PartUI));
    uc->Wait(0.1f);
    uc->__ChangeScene(false, scene(EScene::SP01_Chapter3_2));
}

// Chapter 3_2: replacing the parts, a quiz and the fibre analysis.

void c000300030_SceneFrame_SP01_3_2::ScenarioData() {
    uc->PlayMainBGM2(bgmObject1);
    uc->ShowMissionUINoSound(2);
    uc->FadeIn(true);
    uc->Wait(1);
    uc->__ScheduleGroup("step01");
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.4f);
    uc->LerpTransform(false, FutureRobot, OrgTrans, QuizRTrans, 0.4f);
    uc->ShowObject(FutureRobot);
    uc->ShowUI(Ref<UiGamePanel>(PartsR));
    uc->AnimationTrigger(false, FutureRobot, "SP01_3_2_3");
    uc->AudioPlay(true, false, FutureRobot, clip("SP01_3-2-3_불순물이"));
    uc->Wait(0.2f);
    uc->LerpScale(true, FutureRobot, Vec3(1, 1, 1), Vec3(0, 0, 0), 0.4f);
    uc->HideObject(FutureRobot);
    uc->__ScheduleGroup("step02");
    uc->Wait(1);
    uc->AudioPlay(false, false, AudioObject1, clip("SP01_3-2-4_교체할"));
    uc->ShowUI(Ref<UiGamePanel>(PartsL));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    uc->Wait(0.5f);
    // The picture of the parts is renewed while its panel is still in view, ahead of the narration
    // about the replacement, and both panels are hidden after that.
    uc->ReOrder1(Ref<UiGamePanel>(PartsR));
    uc->Wait(0.2f);
    uc->AudioPlay(true, false, AudioObject1, clip("SP01_3-2-5_부품교체가"));
    uc->HideUI(Ref<UiGamePanel>(PartsR));
    uc->HideUI(Ref<UiGamePanel>(PartsL));
    uc->ShowUI(Ref<UiPanel>(WorkButton));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step04");
    uc->HideUI(Ref<UiPanel>(WorkButton));
    uc->AudioPlay(false, false, AudioObject1, clip("SP01_3-2-6_생산기기가"));
    uc->AudioPlay(false, false, AudioObject2, clip("기기예열"));
    uc->AudioPlay(true, false, AudioObject3, clip("기기작동"));
    uc->__ScheduleGroup("step05");
    uc->ShowMissionUINoSound(0);
    uc->FadeOutMainBGM();
    uc->FadeInSubBGM(QuizBGM);
    // Start and goal are the same, so this only puts the robot in its place. Step01 left it at
    // QuizRTrans, and it is still hidden here, so the change is not seen.
    uc->LerpTransform(true, FutureRobot, OrgTrans, OrgTrans, 0.1f);
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "Future_Quiz_Time");
    uc->AudioPlay(true, false, FutureRobot, clip("자 이제 퀴즈"));
    uc->Wait(0.5f);
    uc->ShowUI(Ref<UiGamePanel>(Quiz));
    uc->LerpTransform(true, FutureRobot, OrgTrans, QuizTrans, 0.6f);
    uc->__SchedulePause();
    uc->__ScheduleGroup("step06");
    uc->Wait(3);
    uc->HideUI(Ref<UiGamePanel>(Quiz));
    uc->FadeOutSubBGM(QuizBGM);
    uc->FadeInMainBGM();
    uc->LerpTransform(false, FutureRobot, QuizTrans, OrgTrans, 0.4f);
    uc->AnimationTrigger(false, FutureRobot, "SP01_3_2_7");
    uc->AudioPlay(true, false, FutureRobot, clip("SP01_3-2-7_아직 안심은"));
    uc->LerpTransform(false, FutureRobot, OrgTrans, QuizRTrans, 0.4f);
    uc->ShowObject(ScanEffect);
    uc->AudioPlay(true, false, FutureRobot, clip("SP01_3-2-8_광섬유샘플을"));
    uc->Wait(5);
    uc->ShowUI(Ref<UiPanel>(AnalyseButton));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step07");
    uc->HideUI(Ref<UiPanel>(AnalyseButton));
    uc->AudioPlay(false, false, AudioObject1, clip("vital01"));
    uc->Wait(4);
    uc->AnimationTrigger(false, FutureRobot, "SP01_4_1_1");
    uc->AudioPlay(true, false, FutureRobot, clip("SP01_4-1-1_자 분석"));
    uc->Wait(0.5f);
    uc->HideObject(ScanEffect);
    uc->ShowUI(Ref<UiPanel>(Info));
    // These points come from the timeline itself, as the analysis has no game to award them.
    uc->AddMissionScore(50);
    uc->AudioPlay(true, false, AudioObject1, clip("SP01_4-1-2_분석결과"));
    uc->Wait(1);
    uc->HideUI(Ref<UiPanel>(Info));
    uc->Wait(0.2f);
    uc->LerpTransform(false, FutureRobot, QuizRTrans, OrgTrans, 0.4f);
    uc->AnimationTrigger(false, FutureRobot, "SP01_4_1_3");
    uc->AudioPlay(true, false, FutureRobot, clip("SP01_4-1-3_야 아"));
    uc->Wait(0.5f);
    uc->ShowObject(&EmergencyCurtain->node());
    uc->AudioPlay(false, false, AudioObject2, clip("경고음"));
    uc->Wait(0.5f);
    uc->AudioPlay(false, false, AudioObject1, clip("SP01_4-1-4_나 구역에"));
    uc->Wait(0.3f);
    uc->AnimationTrigger(false, FutureRobot, "Future_Emergency");
    uc->Wait(0.9f);
    uc->HideObject(&EmergencyCurtain->node());
    uc->AnimationTrigger(false, FutureRobot, "SP01_4_1_5");
    uc->AudioPlay(true, false, FutureRobot, clip("SP01_4-1-5_나구역에도"));
    uc->__ScheduleGroup("step08");
    uc->Wait(0.8f);
    uc->FadeOut(true);
    uc->Wait(0.1f);
    uc->__ChangeScene(false, scene(EScene::SP01_Chapter4_1));
    uc->__SchedulePause();
}

// Chapter 4_1: printing an artificial heart.

void c000300030_SceneFrame_SP01_4_1::ScenarioData() {
    uc->PlayMainBGM2(bgmObject1);
    uc->ShowMissionUINoSound(0);
    uc->FadeIn(true);
    uc->Wait(1);
    uc->__ScheduleGroup("step01");
    // The pictures on both spheres are changed between a fade-out and a fade-in, so the change of
    // room is not seen. It is done twice, and GameSet appears only with the second room.
    uc->FadeOut(true);
    uc->ChangeMaterial(false, SphereL, material("Room02_2_360_L"));
    uc->ChangeMaterial(false, SphereR, material("Room02_2_360_L"));
    uc->FadeIn(true);
    uc->Wait(1);
    uc->FadeOut(true);
    uc->ChangeMaterial(false, SphereL, material("Room02_3_360_L"));
    uc->ChangeMaterial(false, SphereR, material("Room02_3_360_L"));
    uc->ShowObject(GameSet);
    uc->FadeIn(true);
    uc->Wait(1);
    uc->__ScheduleGroup("step02");
    uc->AudioPlay(true, false, AudioObject1, clip("SP01_4-1-6_운석충돌로"));
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.4f);
    // With the same place as start and goal, this sets the robot beside the game before ShowObject
    // brings it into view.
    uc->LerpTransform(false, FutureRobot, GamePosTrans, GamePosTrans, 0.4f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "SP01_4_1_6");
    uc->AudioPlay(true, false, FutureRobot, clip("SP01_4-1-7_여기도"));
    uc->Wait(0.5f);
    uc->LerpScale(true, FutureRobot, Vec3(1, 1, 1), Vec3(0, 0, 0), 0.4f);
    uc->HideObject(FutureRobot);
    uc->__ScheduleGroup("step03");
    uc->ShowMissionUINoSound(3);
    uc->ShowUI(Ref<UiPanel>(GameUI));
    uc->Wait(0.3f);
    uc->AudioPlay(true, false, AudioObject1, clip("SP01_4-2-1_인공심장"));
    uc->UnitOrder_Init(Ref<IUnitOrder>(GameUI));
    uc->AudioPlay(true, false, AudioObject1, clip("SP01_4-2-3_메뉴얼에서"));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step04");
    uc->ShowObject(MClear);
    uc->AudioPlay(true, false, AudioObject1, clip("미션클리어"));
    uc->Wait(3);
    uc->HideObject(MClear);
    uc->HideUI(Ref<UiPanel>(GameUI));
    uc->__ScheduleGroup("step05");
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.4f);
    // The move starts from OrgTrans, though the robot was last at GamePosTrans; it was shrunk and
    // hidden in step02, so the change of place doesn't show.
    uc->LerpTransform(false, FutureRobot, OrgTrans, QuizRTrans, 0.4f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "SP01_4_2_14");
    uc->AudioPlay(true, false, FutureRobot, clip("SP01_4-2-14_와우"));
    uc->Wait(1);
    uc->AnimationTrigger(false, FutureRobot, "SP01_4_2_15");
    uc->AudioPlay(true, false, FutureRobot, clip("SP01_4-2-15_어이"));
    uc->ShowUI(Ref<UiPanel>(HeartMove_Info));
    uc->Wait(2);
    uc->AnimationTrigger(false, RobotHold, "Robot_Incubator");
    uc->AnimationTrigger(false, FutureRobot, "SP01_4_2_16");
    uc->AudioPlay(true, false, FutureRobot, clip("SP01_4-2-16_제품을"));
    uc->HideUI(Ref<UiPanel>(HeartMove_Info));
    uc->HideObject(HeartPrint);
    uc->__ScheduleGroup("step06");
    uc->Wait(3);
    uc->FadeOut(true);
    uc->Wait(0.1f);
    uc->__ChangeScene(false, scene(EScene::SP01_Chapter4_2));
}

// Chapter 4_2: the O/X quiz.

void c000300030_SceneFrame_SP01_4_2::ScenarioData() {
    uc->PlayMainBGM2(bgmObject1);
    uc->ShowMissionUINoSound(0);
    uc->FadeIn(true);
    uc->Wait(1);
    uc->__ScheduleGroup("step01");
    uc->FadeOutMainBGM();
    uc->FadeInSubBGM(QuizBGM);
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "Future_OX_Select");
    uc->AudioPlay(false, false, FutureRobot, clip("자 가볍게"));
    uc->Wait(0.5f);
    uc->ShowUI(Ref<UiGamePanel>(Quiz));
    uc->LerpTransform(true, FutureRobot, OrgTrans, QuizTrans, 0.6f);
    // The quiz has the timeline from here, and step02 then leaves three seconds before the fade to
    // the next scene.
    uc->__SchedulePause();
    uc->__ScheduleGroup("step02");
    uc->Wait(3);
    uc->FadeOut(true);
    uc->Wait(0.1f);
    uc->__ChangeScene(false, scene(EScene::SP01_Chapter4_3));
}

}  // namespace vq::app::c000300030
