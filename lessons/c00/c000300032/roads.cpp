/*
 * Runs the road lesson as scripted chapters with small games between them. Each scene's
 * ScenarioData queues its fades, narration and panels in named groups, and a pause in the queue
 * hands control to a panel or game. That object switches its buttons on when the schedule tells it
 * to, takes the presses, and calls gotoGroup with one of its key fields to set the schedule going
 * again. Points come partly from the schedule and partly from the games, so a chapter's total is
 * the sum of both.
 */
#include "lessons/c00/c000300032/roads.h"

namespace vq::app::c000300032 {

// The enumerator's number is used both as the scene's index and as the position in the names, so
// the table must keep the enum's order and hold a name for each value. Value 3, for example, gives
// a path that ends in LF01/LF01_3_1.
SceneRef scene(EScene value) {
    static const char* const names[] = {"LF01_1_0", "LF01_1_1", "LF01_2_1", "LF01_3_1", "LF01_3_2",
                                        "LF01_4_1", "LF01_4_2", "LF01_4_3", "LF01_5_1", "SelectMode"};
    const int index = int(value);
    return {index, String("Trellbin/c000300032/Scenes/LF01/") + names[index]};
}

namespace {
Main& lesson() { return Main::instance(); }

// An index outside the list gives an empty clip instead of a read past the end, so callers can use
// fixed clip numbers without checking the list's size.
Shared<AudioClip> at(const List<Shared<AudioClip>>& clips, int i) {
    return i >= 0 && i < clips.size() ? clips[i] : Shared<AudioClip>();
}

}  // namespace

// The information panel of chapter 2_1.

void c000300032_CITS_info::start() {
    CloseSet->show();
    OpenSet->hide();
    // The button stays off until the schedule calls ReOrder1, after it has shown the panel and
    // queued the narration.
    switchButton(ButtonCITS, false);
}

void c000300032_CITS_info::ReOrder1() { switchButton(ButtonCITS, true); }

void c000300032_CITS_info::OnClickButton() { run(GameStep1()); }

// Switches the button off before anything else, so that a second press cannot start the routine
// again and score twice. The 50 points are added as the explanation starts, not when it ends; the
// schedule goes on one second after the clip's length has passed.
Routine c000300032_CITS_info::GameStep1() {
    AudioResourceManager::popup();
    switchButton(ButtonCITS, false);
    ButtonCITS->node().hide();
    CloseSet->hide();
    OpenSet->show();
    const float length = playFor(AudioObject1, at(clip, 0));
    lesson().AddMissionScore(50);
    co_await seconds(length + 1);
    lesson().gotoGroup(GotoGroupKey);
}

// The detector and the vehicles of chapter 3_1.

void c000300032_CITS_LF01_3_1::start() {
    CarScore = 0;
    CITS_ani = CITS_After_Group1->get<Animator>();
    CameraEff = CameraLens->get<ScannerObject>();
    CameraButton = CameraLens->get<Button>();
    AmbulanceAni = AmbulanceAniObject->get<Animator>();
    // The lens and the vehicles start with their buttons off. InitOrder wakes the lens and
    // ReOrder1 the vehicles, which keeps the two stages of the game in order.
    if (CameraEff) CameraEff->ScaneActive(false);
    ActiveCarsButton(false);
    switchButton(CameraButton, false);
}

void c000300032_CITS_LF01_3_1::GameTimeStart(bool b) {
    if (scenario::GameTimer::on(*this, GameTimer)) GameTimer->GameTimeStart(b);
}

void c000300032_CITS_LF01_3_1::GameTimerRest() {
    if (scenario::GameTimer::on(*this, GameTimer)) GameTimer->GameTimerReset();
}

// Opens the first stage: the timer starts and only the lens takes a press. The vehicles stay off
// until ReOrder1.
void c000300032_CITS_LF01_3_1::InitOrder() {
    GameTimeStart(true);
    if (CameraEff) CameraEff->ScaneActive(true);
    switchButton(CameraButton, true);
    AudioResourceManager::popup();
}

// Ends the first stage. The lens goes off at once so that it counts a single press, and the jump
// to the next group lets the schedule show the detected ambulance before it calls ReOrder1.
void c000300032_CITS_LF01_3_1::OnClickCamera() {
    if (CameraEff) CameraEff->ScaneActive(false);
    switchButton(CameraButton, false);
    if (CITS_ani) CITS_ani->setTrigger("Camera_Rotation");
    if (AmbulanceAni) AmbulanceAni->setTrigger("Select");
    lesson().gotoGroup(GotoGroupKey1);
}

void c000300032_CITS_LF01_3_1::ReOrder1() {
    ActiveCarsEffect(true);
    ActiveCarsButton(true);
}

void c000300032_CITS_LF01_3_1::ActiveCarsButton(bool b) {
    for (int i = 0; i < CarObjects.size(); ++i) ActiveCarButton(i, b);
}

void c000300032_CITS_LF01_3_1::ActiveCarButton(int i, bool b) {
    // Entries that are missing or out of range are skipped. Entry 6 needs no special case here:
    // its one button is on the group itself, while its effects are on its children.
    if (i >= 0 && i < CarObjects.size() && CarObjects[i]) switchButton(CarObjects[i]->get<Button>(), b);
}

void c000300032_CITS_LF01_3_1::ActiveCarsEffect(bool b) {
    for (int i = 0; i < CarObjects.size(); ++i) ActiveCarEffect(i, b);
}

// Entry 6 is a group of vehicles: its first four children pulse, not the group itself.
void c000300032_CITS_LF01_3_1::ActiveCarEffect(int i, bool b) {
    if (i < 0 || i >= CarObjects.size() || !CarObjects[i]) return;
    if (i != 6) {
        if (const Ref<ScannerObject> effect = CarObjects[i]->get<ScannerObject>()) effect->ScaneActive(b);
        return;
    }
    // Bounded by the number of children too, so a group with fewer than four vehicles is not read
    // past its end.
    for (int k = 0; k < 4 && k < CarObjects[i]->childCount(); ++k) {
        if (const Ref<ScannerObject> effect = CarObjects[i]->child(k)->get<ScannerObject>()) effect->ScaneActive(b);
    }
}

void c000300032_CITS_LF01_3_1::ActiveAni1(int i, const String& trigger) {
    if (i < 0 || i >= CarAni.size() || !CarAni[i]) return;
    if (const Ref<Animator> animator = CarAni[i]->get<Animator>()) animator->setTrigger(trigger);
}

// Counts one selection and retires that entry. Switching its button off is what keeps the count
// right: a vehicle pressed twice would stand in for one never pressed. The count is raised before
// the check, so the last selection starts the run-off itself.
void c000300032_CITS_LF01_3_1::OnClickCar(int i) {
    ++CarScore;
    ActiveAni1(i, "Select");
    ActiveCarEffect(i, false);
    ActiveCarButton(i, false);
    playFor(AudioObject1, at(clips, 0));
    CheckSelectAllCars();
}

void c000300032_CITS_LF01_3_1::CheckSelectAllCars() {
    // Seven selections are the six single vehicles, entries 0 to 5, and the group at entry 6.
    // After six presses CarScore is 6 and nothing happens; the seventh starts the run-off.
    if (CarScore >= 7) run(RunCars());
}

// The way out without all the selections: every button and effect goes off, then the same run-off
// follows, so the lesson continues however many vehicles were chosen.
void c000300032_CITS_LF01_3_1::StopGame() {
    if (CameraEff) CameraEff->ScaneActive(false);
    switchButton(CameraButton, false);
    ActiveCarsButton(false);
    ActiveCarsEffect(false);
    run(RunCars());
}

Routine c000300032_CITS_LF01_3_1::RunCars() {
    // The seventh press and a time-out in the same frame would both start the run-off.
    if (running) co_return;
    // Set before the first co_await, so a second run started during the waits finds it set and
    // leaves at once. Otherwise the schedule would be sent to the next group twice.
    running = true;
    GameTimeStart(false);
    co_await seconds(1);
    // The loop counts CarObjects while the animators come from CarAni; ActiveAni1 checks the index
    // against CarAni, so the two lists may differ in length.
    for (int i = 0; i < CarObjects.size(); ++i) ActiveAni1(i, "End");
    if (AmbulanceAni) AmbulanceAni->setTrigger("End");
    co_await seconds(5);
    co_await seconds(playFor(AudioObject1, at(clips, 1)) + 1);
    lesson().gotoGroup(GotoGroupKey2);
}

// The traffic-situation game of chapter 3_1.

void c000300032_TrafficSituation_LF01_3_1::start() {
    // Reset here and not in init, because RetryGame calls init between tries and would otherwise
    // forget that a try was already spent.
    Retry = 0;
    init();
}

// Puts the panel back to its state before a try: first map, no hint or countdown, step 0, 30
// seconds, buttons off. It serves both the first opening and the reset after a time-out, and
// ReOrder1 then starts the try.
void c000300032_TrafficSituation_LF01_3_1::init() {
    Map1->show();
    Map2->hide();
    Map3->hide();
    Hint->hide();
    showTime(false);
    HintImage = Hint->get<Image>();
    if (HintImage && !HintSpr.empty()) HintImage->setSprite(HintSpr[0]);
    TimeCount = 30.0;
    StepStep = 0;
    GameStart = false;
    TimeText->setText(toText(30));
    ActiveButton(false);
}

void c000300032_TrafficSituation_LF01_3_1::ActiveButton(bool b) {
    for (const Ref<Button>& button : {Button1, Button2, Button3, Button4}) switchButton(button, b);
}

void c000300032_TrafficSituation_LF01_3_1::ReOrder1() {
    AudioResourceManager::popup();
    Map1->hide();
    Map2->hide();
    Map3->show();
    Hint->show();
    showTime(true);
    // From here update counts down and OnClick accepts presses; both do nothing while this flag is
    // false.
    GameStart = true;
    ActiveButton(true);
}

void c000300032_TrafficSituation_LF01_3_1::update() {
    if (!GameStart) return;
    TimeCount -= Time::delta();
    // Rounded up, so a part of a second still shows as a whole one: 29.4 reads 30 and 0.2 reads 1.
    // The plate therefore does not show 0 while time remains.
    TimeText->setText(toText(int(std::ceil(TimeCount))));
    if (TimeCount < 0) GameOver();
}

void c000300032_TrafficSituation_LF01_3_1::GameOver() {
    // Cleared before the routine is started, so that update does not report the same time-out
    // again on the next frame.
    GameStart = false;
    run(RetryGame());
}

// The number and its plate are switched together so that no empty plate is left behind. The plate
// is optional.
void c000300032_TrafficSituation_LF01_3_1::showTime(bool shown) {
    TimeText->setEnabled(shown);
    if (TimeBadge) TimeBadge->setActive(shown);
}

float c000300032_TrafficSituation_LF01_3_1::play(int clip) { return playFor(AudioObject1, at(clips, clip)); }

void c000300032_TrafficSituation_LF01_3_1::OnClick(int i) {
    // Presses after the tenth right one, while the win sounds play, or after a time-out have no step to meet.
    if (!GameStart || StepStep >= resultStep.size()) return;
    // A wrong press sounds clip 1 and leaves StepStep alone, so the pupil goes on from the same
    // step and loses nothing but time.
    if (i != resultStep[StepStep]) {
        play(1);
        return;
    }
    play(0);
    ++StepStep;
    // StepStep already names the next step here: after the first right press it is 1 and
    // HintSpr[1] is shown. If there are fewer pictures than steps, the last one stays.
    if (HintImage && StepStep < HintSpr.size()) HintImage->setSprite(HintSpr[StepStep]);
    if (StepStep >= 10 || StepStep >= resultStep.size()) {
        // Stops the countdown, so a win cannot turn into a time-out while its sounds play. The
        // buttons are not switched off, but the check at the top of OnClick now turns their
        // presses away.
        GameStart = false;
        run(GameWin());
    }
}

// The game's own 50 points are given only here. A pupil who runs out of time twice reaches
// ExitGame without them.
Routine c000300032_TrafficSituation_LF01_3_1::GameWin() {
    lesson().AddMissionScore(50);
    showTime(false);
    co_await seconds(1);
    co_await seconds(play(4) + 1);
    ExitGame();
}

// Allows two tries of 30 seconds. After the first time-out Retry is 0, so clips 2 and 3 play,
// Retry becomes 1 and ReOrder1 starts again; after the second, clip 2 plays and the game ends.
// Calling init first keeps the buttons off during the sounds.
Routine c000300032_TrafficSituation_LF01_3_1::RetryGame() {
    init();
    co_await seconds(play(2) + 0.5f);
    if (Retry != 0) {
        ExitGame();
        co_return;
    }
    co_await seconds(play(3) + 0.5f);
    AudioResourceManager::popup();
    Retry = 1;
    ReOrder1();
}

// The common end for a win and for a second time-out: the second map replaces the game, and the
// schedule moves on in both cases.
void c000300032_TrafficSituation_LF01_3_1::ExitGame() {
    AudioResourceManager::popup();
    Map1->hide();
    Map2->show();
    Map3->hide();
    Hint->hide();
    showTime(false);
    lesson().gotoGroup(GotoGroupKey1);
}

// The service panel of chapter 4_1.

void c000300032_Service_movie::start() {
    button1 = button1Object->get<Button>();
    button2 = button2Object->get<Button>();
    button3 = button3Object->get<Button>();
    for (const Ref<Button>& button : {button1, button2, button3}) switchButton(button, false);
    for (const Ref<Node>& video : {VideoObject1, VideoObject2, VideoObject3}) {
        video->hide();
        if (const Ref<VideoPlayer> player = video->get<VideoPlayer>()) {
            if (player->targetTexture) player->targetTexture->release();
            // One handler serves the three players, since it receives the player whose film ended.
            player->ended.add({this, &c000300032_Service_movie::EndReached});
        }
    }
}

// Makes one service the only one that can be pressed. With which at 1, the second button goes on
// and takes onSpr[1], while the others go off and take normalSpr[0] and normalSpr[2]. A missing
// picture leaves the button's image as it was.
void c000300032_Service_movie::open(int which) {
    AudioResourceManager::popup();
    const Ref<Button> buttons[] = {button1, button2, button3};
    const Ref<Node> objects[] = {button1Object, button2Object, button3Object};
    for (int k = 0; k < 3; ++k) {
        switchButton(buttons[k], k == which);
        const List<Shared<Texture>>& sprites = k == which ? onSpr : normalSpr;
        if (const Ref<Image> image = objects[k]->get<Image>(); image && k < sprites.size()) {
            image->setSprite(sprites[k]);
        }
    }
}

// Each press scores 50, 150 for the three services, and switches its own button off so that it
// cannot score again. The film's object is shown before the jump to the group that plays it.
void c000300032_Service_movie::OnClick(int i) {
    lesson().AddMissionScore(50);
    if (i == 0) {
        VideoObject1->show();
        switchButton(button1, false);
        lesson().gotoGroup(GotoGroupKey1);
    } else if (i == 1) {
        VideoObject2->show();
        switchButton(button2, false);
        lesson().gotoGroup(GotoGroupKey2);
    } else if (i == 2) {
        VideoObject3->show();
        switchButton(button3, false);
        lesson().gotoGroup(GotoGroupKey3);
    }
}

void c000300032_Service_movie::EndReached(Ref<VideoPlayer> vp) {
    if (vp && vp->targetTexture) vp->targetTexture->release();
}

// Chapter 2_1: the C-ITS introduction, the simulation view and a quiz.

void c000300032_SceneFrame_LF01_2_1::ScenarioData() {
    uc->__ScheduleGroup("step01");
    uc->PlayMainBGM2(bgmObject1);
    uc->FadeIn(true);
    uc->Wait(2);
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "LF01_2_1_1");
    uc->AudioPlay(true, false, FutureRobot, clip("LF01_2-1-1_요 원"));
    uc->ShowMissionUI(1);
    uc->Wait(1);
    uc->LerpScale(true, FutureRobot, Vec3(1, 1, 1), Vec3(0, 0, 0), 0.3f);
    uc->HideObject(FutureRobot);
    uc->ShowUI(Ref<UiGamePanel>(CITS_info));
    uc->AudioPlay(true, false, AudioObject1, clip("LF01_2-1-2_씨 아이티에스에대해서"));
    uc->ReOrder1(Ref<UiGamePanel>(CITS_info));
    // Holds the schedule until GameStep1 jumps on. Without the pause, step02 would follow directly
    // and hide the panel before the pupil could press its button.
    uc->__SchedulePause();
    uc->__ScheduleGroup("step02");
    uc->HideUI(Ref<UiGamePanel>(CITS_info));
    uc->Wait(1);
    uc->AudioPlay(true, false, AudioObject1, clip("LF01_2-2-1_씨 아이티에스가"));
    uc->ShowUI(Ref<UiPanel>(CITS_simul));
    uc->AudioPlay(true, false, AudioObject1, clip("LF01_2-2-2_시뮬레이션을"));
    uc->UnitOrder_Init(Ref<IUnitOrder>(CITS_simul));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    uc->HideUI(Ref<UiPanel>(CITS_simul));
    uc->Wait(0.5f);
    uc->FadeOut(true);
    // Both spheres are changed between the fade out and the fade in, so the swap of surroundings
    // is not seen. The way back below keeps the same order.
    uc->ChangeMaterial(false, SphereL, material("Sphere_LF01_2_2_L"));
    uc->ChangeMaterial(false, SphereR, material("Sphere_LF01_2_2_R"));
    uc->FadeOutMainBGM();
    uc->FadeInSubBGM(EmergencyBGM);
    uc->ShowObject(CITS_Set);
    uc->FadeIn(true);
    uc->AudioPlay(true, false, AudioObject1, clip("LF01_2-2-3_씨 아이티에스"));
    uc->Wait(5);
    uc->FadeOut(true);
    uc->ChangeMaterial(false, SphereL, material("Sphere_LF01_2_1_L"));
    uc->ChangeMaterial(false, SphereR, material("Sphere_LF01_2_1_R"));
    uc->HideObject(CITS_Set);
    uc->FadeOutSubBGM(EmergencyBGM);
    uc->FadeInMainBGM();
    uc->FadeIn(true);
    uc->__ScheduleGroup("step04");
    uc->Wait(0.5f);
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "LF01_2_2_6");
    uc->AudioPlay(true, false, FutureRobot, clip("LF01_2-2-6_어휴우"));
    // With the 50 from the information panel this makes 100 before the quiz, so one wrong answer
    // there, at a cost of 10, leaves 90.
    uc->AddMissionScore(50);
    uc->Wait(1);
    uc->__ScheduleGroup("step05");
    uc->ShowMissionUINoSound(0);
    uc->FadeOutMainBGM();
    uc->FadeInSubBGM(QuizBGM);
    // The helper is given the name for the group after the quiz and the scene to go to, which is
    // why this chapter queues no scene change itself.
    ScheduleQuizTimeEnd(OrgTrans, QuizTrans, Ref<UiGamePanel>(Quiz), 1, "step06", scene(EScene::LF01_Chapter3_1));
}

// Chapter 3_1: the detector, the vehicles that make way, the ambulance's data sent, the traffic game and an O/X quiz.

void c000300032_SceneFrame_LF01_3_1::ScenarioData() {
    uc->__ScheduleGroup("step01");
    uc->FadeOutMainBGM();
    uc->FadeInSubBGM(EmergencyBGM);
    uc->FadeIn(true);
    uc->Wait(1);
    uc->AudioPlay(true, false, AudioObject1, clip("LF01_3-1-1_이번에는"));
    uc->ShowMissionUI(2);
    uc->Wait(1);
    uc->AudioPlay(true, false, AudioObject1, clip("LF01_3-1-2_먼저"));
    uc->UnitOrder_Init(Ref<IUnitOrder>(CITS_set));
    // Waits for the press on the lens; OnClickCamera then jumps on.
    uc->__SchedulePause();
    uc->__ScheduleGroup("step02");
    uc->AudioPlay(true, false, AudioObject1, clip("LF01_3-1-3_검지기가"));
    uc->AudioPlay(false, false, AudioObject2, clip("C-ITS통신음"));
    uc->ShowUI(EmergencyDetector);
    uc->Wait(2);
    uc->AudioPlay(true, false, AudioObject1, clip("LF01_3-1-4_받은 정보를"));
    uc->HideUI(EmergencyDetector);
    uc->ReOrder1(Ref<IUnitOrder>(CITS_set));
    // Waits for RunCars, which jumps on after the seventh selection or after StopGame.
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    uc->Wait(1);
    uc->ShowUI(Ref<UiPanel>(CITS_send));
    uc->AudioPlay(true, false, AudioObject1, clip("LF01_3-1-6_구급차정보를"));
    uc->UnitOrder_Init(Ref<IUnitOrder>(CITS_send));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step04");
    uc->HideUI(Ref<UiPanel>(CITS_send));
    uc->AddMissionScore(150);
    uc->Wait(0.5f);
    uc->FadeOut(true);
    // Hidden while the view is dark, together with the change of spheres, so the vehicles do not
    // vanish before the pupil's eyes.
    uc->HideObject(&CITS_set->node());
    uc->ChangeMaterial(false, SphereL, material("Sphere_LF01_2_1_L"));
    uc->ChangeMaterial(false, SphereR, material("Sphere_LF01_2_1_R"));
    uc->FadeOutSubBGM(EmergencyBGM);
    uc->FadeInMainBGM();
    uc->FadeIn(true);
    uc->__ScheduleGroup("step05");
    uc->Wait(1);
    uc->ShowUI(TrafficSituation);
    uc->AudioPlay(true, false, AudioObject1, clip("LF01_3-2-2_제시된"));
    uc->ReOrder1(TrafficSituation);
    // Waits for the game's ExitGame, which comes after a win or after the second time-out.
    uc->__SchedulePause();
    uc->__ScheduleGroup("step06");
    uc->Wait(1);
    uc->ShowObject(CITSClear);
    uc->AudioPlay(true, false, AudioObject1, clip("미션클리어"));
    // Given however the game ended. From 290 points a win leads to 390, its own 50 and these; two
    // time-outs lead to 340.
    uc->AddMissionScore(50);
    uc->Wait(3);
    uc->HideUI(TrafficSituation);
    uc->HideObject(CITSClear);
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "LF01_3_2_10");
    uc->AudioPlay(true, false, FutureRobot, clip("LF01_3-2-10_잘 하는데"));
    ScheduleOXQuizAfterTheRobot(OrgTrans, QuizTrans, QuizBGM, Ref<UiGamePanel>(Quiz), QuizClear, "step07",
                                scene(EScene::LF01_Chapter4_1));
}

// Chapter 4_1: three road services, each with its film.

void c000300032_SceneFrame_LF01_4_1::ScenarioData() {
    uc->__ScheduleGroup("step01");
    uc->PlayMainBGM2(bgmObject1);
    uc->ShowMissionUINoSound(3);
    uc->FadeIn(true);
    uc->Wait(2);
    uc->ShowUI(Ref<UiPanel>(Service_movie));
    uc->AudioPlay(true, false, AudioObject1, clip("LF01_4-1-2_응급차량"));
    uc->Wait(1);
    uc->AudioPlay(true, false, AudioObject1, clip("LF01_4-1-3_보행자"));
    // The three services repeat one pattern: a ReOrder call opens a button, the pause waits for
    // OnClick, and the group it jumps to plays that film, hides it and opens the next button.
    // ReOrder calls, groups and the panel's keys must therefore stay in step.
    uc->ReOrder1(Ref<IUnitOrder>(Service_movie));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step02");
    uc->Wait(1);
    uc->VideoPlayHideStart(true, false, VideoObject1, "LF01_4-1_Movie_c000300032.mp4");
    uc->HideObject(VideoObject1);
    uc->Wait(2);
    uc->AudioPlay(true, false, AudioObject1, clip("LF01_4-1-4_신호정보"));
    uc->ReOrder2(Ref<IUnitOrder>(Service_movie));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    uc->Wait(1);
    uc->VideoPlayHideStart(true, false, VideoObject2, "LF01_4-2_Movie_c000300032.mp4");
    uc->HideObject(VideoObject2);
    uc->Wait(2);
    uc->AudioPlay(true, false, AudioObject1, clip("LF01_4-1-5_추돌방지"));
    uc->ReOrder3(Ref<IUnitOrder>(Service_movie));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step04");
    uc->Wait(1);
    uc->VideoPlayHideStart(true, false, VideoObject3, "LF01_4-3_Movie_c000300032.mp4");
    uc->HideObject(VideoObject3);
    uc->Wait(2);
    uc->HideUI(Ref<UiPanel>(Service_movie));
    uc->__ScheduleGroup("step05");
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "LF01_4_2_1");
    uc->AudioPlay(true, false, FutureRobot, clip("LF01_4-2-1_이제"));
    uc->ShowUI(Ref<UiPanel>(CITS_simul));
    uc->LerpTransform(true, FutureRobot, OrgTrans, QuizTrans, 0.6f);
    // Waits for the simulation panel's button, which leads to the last group.
    uc->__SchedulePause();
    uc->__ScheduleGroup("step06");
    uc->AddMissionScore(50);
    uc->Wait(0.3f);
    uc->FadeOut(true);
    uc->Wait(0.1f);
    // Comes after the fade out, so the change of scene happens in the dark.
    uc->__ChangeScene(false, scene(EScene::LF01_Chapter4_2));
    uc->__SchedulePause();
}

// Chapter 4_3: what comes next on the roads, and a quiz.

void c000300032_SceneFrame_LF01_4_3::ScenarioData() {
    uc->__ScheduleGroup("step01");
    uc->PlayMainBGM2(bgmObject1);
    uc->ShowMissionUINoSound(3);
    uc->FadeIn(true);
    uc->Wait(2);
    uc->AudioPlay(true, false, AudioObject1, clip("LF01_4-2-2_차세대"));
    uc->ShowObject(MissionClear);
    uc->AudioPlay(true, false, AudioObject1, clip("미션클리어"));
    uc->Wait(3);
    uc->HideObject(MissionClear);
    uc->__ScheduleGroup("step02");
    uc->Wait(0.5f);
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "Future_Quiz_Go");
    uc->AudioPlay(true, false, AudioObject1, clip("자 이제 퀴즈"));
    uc->ShowMissionUINoSound(0);
    uc->FadeOutMainBGM();
    uc->FadeInSubBGM(QuizBGM);
    uc->LerpTransform(false, FutureRobot, OrgTrans, QuizTrans, 1);
    uc->ShowUI(Ref<UiGamePanel>(Quiz));
    // Waits for the quiz to be solved. The schedule adds no points in this chapter; those for the
    // answer come from the quiz.
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    uc->Wait(3);
    uc->FadeOut(true);
    uc->Wait(0.1f);
    uc->__ChangeScene(false, scene(EScene::LF01_Chapter5_1));
}

}  // namespace vq::app::c000300032
