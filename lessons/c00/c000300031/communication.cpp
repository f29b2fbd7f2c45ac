/*
 * Runs the planet-linking game and lays out the timelines of four chapters. In the game, OnClick
 * compares the clicked index with step and starts Right or Wrong as a routine; both lock the
 * planet buttons while their clips play. The third correct link, or a call to GameTimeEnd, leads
 * to GameEnd, which jumps to the group held in GotoGroupKey. While Right goes on, update shortens
 * the current laser and hides it. The ScenarioData methods issue their steps on uc in playing
 * order, split into named groups with pauses where a game, panel or quiz takes over, and finish by
 * naming the next scene.
 */
#include "lessons/c00/c000300031/communication.h"

namespace vq::app::c000300031 {

// The enum value is used directly as the index into names, so both lists must keep the same order
// and length. SP02_Chapter4_1 is 5, for example, which gives names[5] and a path ending in
// "SP02/SP02_4_1". A scene inserted in one list has to go into the other at the same place.
SceneRef scene(EScene value) {
    static const char* const names[] = {"SP02_1_0", "SP02_1_1", "SP02_2_1", "SP02_2_2", "SP02_3_1",
                                        "SP02_4_1", "SP02_4_2", "SP02_4_3", "SP02_5_1", "SelectMode"};
    const int index = int(value);
    return {index, String("Trellbin/c000300031/Scenes/SP02/") + names[index]};
}

namespace {
Main& lesson() { return Main::instance(); }

/// Plays the clip of that name on the source and gives its length.
float play(Ref<AudioSource> source, const Ref<AudioResourceManager>& arm, const String& name) {
    const Shared<AudioClip> clip = arm ? arm->FindClip(name) : Shared<AudioClip>();
    // A missing manager, source or clip counts as a length of 0, so a routine waiting on the
    // result goes on at once instead of stalling.
    if (!source || !clip) return 0;
    source->playClip(clip);
    return clip->length();
}

// Gives an empty reference when there is no VRControl instance; callers have to test it before
// use.
Ref<Node> targetCursor() {
    const Ref<VRControl> control = VRControl::instance();
    return control ? control->GameTargetCursor : Ref<Node>();
}
}  // namespace

// The solar-system link.

void c000300031_SolarSystem::start() {
    GameTimer = node().get<scenario::GameTimer>();
    step = 0;
    // Emptied first so that a second run would not append duplicates and shift the indices, which
    // must match those of Planets.
    PlanetButton.clear();
    PlanetEff.clear();
    for (int k = 0; k < Planets.size(); ++k) {
        PlanetButton.add(Planets[k]->get<Button>());
        // The first child of a planet is its highlight effect, shown by Right. Effects are
        // gathered for indices 0 to 2, the three links of the game.
        if (k <= 2) PlanetEff.add(Planets[k]->child(0));
    }
    AllButtonActive(false);
}

void c000300031_SolarSystem::update() {
    if (!isLaser || !laserParticleRenderer) return;
    // The cut is made per call, not per second: 0.005 of stretch is 0.5 of laserLength. A laser
    // whose stretch was 1 starts at 1.2 after OnLaser, a length of 120, and takes about 190
    // updates to come down to 25.
    laserParticleRenderer->stretch -= 0.005f;
    if (laserLength() <= 25) {
        CurrentLaser->hide();
        isLaser = false;
    }
}

float c000300031_SolarSystem::laserLength() const {
    return laserParticleRenderer ? laserParticleRenderer->stretch * 100 : 0;
}

// Entry point of the game: starts the timer and unlocks the buttons that start() left disabled.
void c000300031_SolarSystem::InitOrder() {
    GameTimeStart(true);
    AllButtonActive(true);
}

void c000300031_SolarSystem::GameTimeStart(bool b) {
    if (GameTimer) GameTimer->GameTimeStart(b);
}

void c000300031_SolarSystem::GameTimerRest() {
    if (GameTimer) GameTimer->GameTimerReset();
}

// Counts over Planets but indexes PlanetButton, so start() must have filled that list first and
// Planets must keep its size afterwards.
void c000300031_SolarSystem::AllButtonActive(bool b) {
    for (int k = 0; k < Planets.size(); ++k) PlanetButton[k]->setEnabled(b);
}

// Makes this laser the one that update works on. There is one set of laser fields, so a new call
// replaces the laser being tracked, and the earlier one is no longer shortened or hidden.
void c000300031_SolarSystem::OnLaser(Ref<Node> laser, bool b) {
    CurrentLaser = laser;
    laser->setActive(b);
    isLaser = b;
    laserParticleRenderer = laser->getInChildren<Particles>();
    // Lengthens the beam by a fifth from its present stretch, which gives update something to
    // shrink. Without particles update returns early, and the laser stays as it was set above.
    if (laserParticleRenderer) laserParticleRenderer->stretch *= 1.2f;
}

void c000300031_SolarSystem::cursor(bool shown) {
    if (const Ref<Node> cursorNode = targetCursor()) cursorNode->setActive(shown);
}

// step holds the index expected next. A wrong click leaves it alone, so after planet 0 has been
// linked the game goes on waiting for planet 1 however often another is clicked.
void c000300031_SolarSystem::OnClick(int i) {
    if (i != step) {
        run(Wrong());
        return;
    }
    // Advanced before Right starts, because Right reads step to choose the next prompt and to
    // detect the last link.
    step = i + 1;
    run(Right(i));
}

// Waits for the clip's length plus extra seconds. The text is taken by value so that the routine's
// frame owns it across the wait; a reference could outlive the caller's temporary.
Routine c000300031_SolarSystem::say(String clip, float extra) {
    co_await seconds(play(AudioObject1, arm, clip) + extra);
}

Routine c000300031_SolarSystem::Right(int i) {
    GameTimerRest();
    // Locked before the first wait, otherwise a click during the clips could start a second
    // sequence over this one.
    AllButtonActive(false);
    cursor(false);
    lesson().AddMissionScore(30);
    PlanetEff[i]->show();
    co_await say("정답");
    // Right does not switch the laser off again; update hides it once it is short enough, while
    // the clips below go on.
    OnLaser(Laser[i], true);
    co_await say("Beem");
    co_await seconds(2);
    Wifi[i]->show();
    co_await say("Signal");
    Popup[i]->show();
    co_await say("팝업");
    co_await say("연결 성공", 4);
    hide(PlanetEff[i], Wifi[i], Popup[i]);
    // step already counts this link: after planet 0 it is 1 and the second prompt plays, after
    // planet 1 it is 2 and the third prompt plays, after planet 2 it is 3 and the game ends with
    // the buttons still locked.
    if (step == 3) {
        GameEnd();
        co_return;
    }
    // The cursor returns before the prompt, but the buttons stay locked until the prompt has
    // finished.
    cursor(true);
    co_await say(step == 2 ? "2-4-3_세번째" : "2-4-2_두번째");
    AllButtonActive(true);
}

// Costs 10 points and locks the buttons for both failure clips. Neither step nor the timer is
// touched, so the same planet is still expected and the time keeps running.
Routine c000300031_SolarSystem::Wrong() {
    AllButtonActive(false);
    lesson().AddMissionScore(-10);
    co_await say("실패1");
    co_await say("연결 실패");
    AllButtonActive(true);
}

// Reached from the third link and from GameTimeEnd, so it stops the timer and locks the input
// itself instead of relying on what Right has done.
void c000300031_SolarSystem::GameEnd() {
    GameTimeStart(false);
    cursor(false);
    AllButtonActive(false);
    for (int k = 0; k < 2; ++k) hide(PlanetEff[k], Wifi[k], Popup[k]);
    lesson().gotoGroup(GotoGroupKey);
}

// Chapter 2_1: the broken link, the ways of communicating and a question.

void c000300031_SceneFrame_SP02_2_1::ScenarioData() {
    uc->PlayMainBGM2(bgmObject1);
    uc->FadeIn(true);
    uc->Wait(1);
    uc->__ScheduleGroup("step01");
    // The scaling from zero is issued before ShowObject, so that the robot grows into view instead
    // of appearing at full size. The other chapters bring it in the same way.
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.4f);
    uc->LerpTransform(false, FutureRobot, OrgTrans, ImageTrans, 0.4f);
    uc->ShowObject(FutureRobot);
    uc->AudioPlay(false, false, AudioObject1, clip("2-1-1_긴급상황"));
    uc->Wait(1);
    uc->ShowUI(CommLowPic);
    uc->Wait(6);
    uc->ShowUI(Ref<UiPanel>(CommError));
    uc->AnimationTrigger(false, FutureRobot, "SP02_2_1_2");
    uc->AudioPlay(true, false, FutureRobot, clip("2-1-2_큰일났네 큰일났어"));
    uc->Wait(2);
    uc->AudioPlay(true, false, AudioObject1, clip("2-1-3_통신방식의"));
    uc->Wait(0.5f);
    uc->AnimationTrigger(false, FutureRobot, "SP02_2_1_4");
    uc->AudioPlay(true, false, FutureRobot, clip("2-1-4"));
    uc->Wait(0.5f);
    uc->LerpScale(false, FutureRobot, Vec3(1, 1, 1), Vec3(0, 0, 0), 0.4f);
    uc->__ScheduleGroup("step02");
    // The sphere materials are exchanged and the robot and panels removed between this fade-out
    // and the next fade-in, which keeps the change out of sight. L and R have to be changed as a
    // pair.
    uc->FadeOut(true);
    uc->ChangeMaterial(false, SphereL, material("Sphere_SP02_2_1_2_L"));
    uc->ChangeMaterial(false, SphereR, material("Sphere_SP02_2_1_2_R"));
    uc->HideObject(FutureRobot);
    uc->HideUI(CommLowPic);
    uc->HideUI(Ref<UiPanel>(CommError));
    uc->FadeIn(true);
    uc->Wait(1);
    uc->ShowMissionUI(1);
    uc->Wait(1);
    uc->ShowUI(Ref<UiGamePanel>(CommInfo));
    uc->AudioPlay(true, false, AudioObject1, clip("2-2-1"));
    uc->ReOrder1(Ref<UiGamePanel>(CommInfo));
    // Nothing in this method resumes the timeline, so the panel must be shown and given its order
    // before the pause. The same pattern serves CommButtons below.
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    uc->HideUI(Ref<UiGamePanel>(CommInfo));
    uc->Wait(1);
    uc->AudioPlay(true, false, AudioObject1, clip("2-2-2"));
    uc->ShowUI(Ref<UiGamePanel>(CommButtons));
    uc->ReOrder1(Ref<UiGamePanel>(CommButtons));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step04");
    uc->Wait(2);
    uc->AudioPlay(true, false, AudioObject1, clip("2-3-1"));
    uc->HideUI(Ref<UiGamePanel>(CommButtons));
    uc->Wait(1);
    uc->__ScheduleGroup("step05");
    uc->FadeOut(true);
    uc->Wait(0.1f);
    uc->__ChangeScene(false, scene(EScene::SP02_Chapter2_2));
}

// Chapter 2_2: the solar-system link and a quiz.

void c000300031_SceneFrame_SP02_2_2::ScenarioData() {
    uc->PlayMainBGM2(bgmObject1);
    uc->ShowMissionUINoSound(0);
    uc->FadeIn(true);
    uc->Wait(1);
    uc->__ScheduleGroup("step01");
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.4f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "SP02_2_3_1");
    uc->AudioPlay(true, false, FutureRobot, clip("2-3-2_O K"));
    uc->Wait(1);
    uc->LerpScale(true, FutureRobot, Vec3(1, 1, 1), Vec3(0, 0, 0), 0.4f);
    uc->HideObject(FutureRobot);
    uc->__ScheduleGroup("step02");
    uc->Wait(0.5f);
    uc->AudioPlay(true, false, AudioObject1, clip("2-3-4_미션수행을"));
    uc->Wait(0.5f);
    uc->ChangeMaterial(false, SphereL, material("Sphere_SP02_2_2_2_L"));
    uc->ChangeMaterial(false, SphereR, material("Sphere_SP02_2_2_2_R"));
    uc->ShowMissionUI(2);
    uc->ShowUI(GameInfo);
    uc->Wait(2);
    // Shown ahead of UnitOrder_Init, since the game's InitOrder needs the button list that start()
    // builds.
    uc->ShowObject(&PlanetGame->node());
    uc->AudioPlay(true, false, AudioObject1, clip("홀로그램"));
    uc->Wait(1);
    uc->HideUI(GameInfo);
    uc->AudioPlay(true, false, AudioObject1, clip("2-4-1_첫번째"));
    uc->ShowGameTargetCursor();
    uc->Wait(0.3f);
    uc->UnitOrder_Init(Ref<IUnitOrder>(PlanetGame));
    uc->__SchedulePause();
    // The numbering goes from step02 to step04 in this chapter. Group names are looked up as text
    // by gotoGroup, so a GotoGroupKey aimed here must use the exact name.
    uc->__ScheduleGroup("step04");
    uc->Wait(1);
    uc->HideObject(&PlanetGame->node());
    uc->ChangeMaterial(false, SphereL, material("Sphere_SP02_2_2_1_L"));
    uc->ChangeMaterial(false, SphereR, material("Sphere_SP02_2_2_1_R"));
    uc->__ScheduleGroup("step05");
    uc->Wait(1);
    // The main music makes way for the quiz music before the robot announces the quiz.
    uc->FadeOutMainBGM();
    uc->FadeInSubBGM(QuizBGM);
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    uc->ShowMissionUI(0);
    uc->AnimationTrigger(false, FutureRobot, "Future_Quiz_Time");
    uc->AudioPlay(true, false, FutureRobot, clip("자 이제 퀴즈"));
    uc->Wait(0.5f);
    uc->ShowUI(Ref<UiGamePanel>(Quiz));
    uc->LerpTransform(true, FutureRobot, OrgTrans, QuizTrans, 0.6f);
    uc->__SchedulePause();
    uc->__ScheduleGroup("step06");
    uc->Wait(3);
    uc->FadeOut(true);
    uc->Wait(0.1f);
    uc->__ChangeScene(false, scene(EScene::SP02_Chapter3_1));
}

// Chapter 3_1: the Earth hologram, the connect button, the space debris and an O/X quiz.

void c000300031_SceneFrame_SP02_3_1::ScenarioData() {
    uc->PlayMainBGM2(bgmObject1);
    uc->ShowMissionUINoSound(0);
    uc->FadeIn(true);
    uc->Wait(1);
    uc->ShowObject(&EarthSystem->node());
    uc->AudioPlay(true, false, AudioObject1, clip("홀로그램On"));
    uc->__ScheduleGroup("step01");
    uc->Wait(1);
    uc->AudioPlay(true, false, AudioObject1, clip("3-1-2_홀로그램으로"));
    uc->Wait(1);
    uc->AudioPlay(true, false, AudioObject1, clip("3-1-3_통신기지"));
    uc->ShowMissionUI(3);
    uc->Wait(1);
    uc->__ScheduleGroup("step02");
    // The hologram, the connect button and the debris game take their turns in this chapter
    // through the same IUnitOrder interface, and a pause follows each start.
    uc->UnitOrder_Init(Ref<IUnitOrder>(EarthSystem));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    uc->Wait(0.5f);
    uc->ShowUI(Ref<UiPanel>(Connect));
    uc->Wait(0.5f);
    uc->AudioPlay(true, false, AudioObject1, clip("3-1-9_통신 접속"));
    uc->Wait(0.5f);
    uc->AudioPlay(false, false, AudioObject1, clip("팝업"));
    uc->UnitOrder_Init(Ref<IUnitOrder>(Connect));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step04");
    uc->Wait(1);
    uc->HideObject(&EarthSystem->node());
    uc->HideUI(Ref<UiPanel>(Connect));
    uc->AudioPlay(true, false, AudioObject1, clip("3-2-0_홀로그램"));
    uc->__ScheduleGroup("step04");
    uc->Wait(1);
    uc->AudioPlay(true, false, AudioObject1, clip("홀로그램On"));
    uc->Wait(0.5f);
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.4f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "SP02_3_2_1");
    uc->AudioPlay(true, false, FutureRobot, clip("3-2-1"));
    uc->Wait(0.5f);
    uc->LerpScale(true, FutureRobot, Vec3(1, 1, 1), Vec3(0, 0, 0), 0.4f);
    uc->HideObject(FutureRobot);
    uc->AudioPlay(true, false, AudioObject1, clip("3-2-2_날아다니는"));
    uc->__ScheduleGroup("step04_1");
    uc->ShowObject(&GarbageGame->node());
    uc->ShowGameTargetCursor();
    uc->UnitOrder_Init(Ref<IUnitOrder>(GarbageGame));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step05");
    // The script takes the cursor away here, whereas the solar-system game does so itself in
    // GameEnd.
    uc->HideGameTargetCursor();
    uc->Wait(2);
    uc->ShowObject(MClear);
    uc->AudioPlay(true, false, AudioObject1, clip("미션클리어"));
    uc->Wait(2.5f);
    uc->HideObject(MClear);
    uc->__ScheduleGroup("step06");
    // The rest of the chapter is handed over: quiz, closing groups and change of scene. step07 and
    // step08 are passed in as group names, so they should not be used for other groups above.
    ScheduleOXQuizEnd(OrgTrans, QuizTrans, QuizBGM, Ref<UiGamePanel>(Quiz), QClear, "step07", "step08",
                      scene(EScene::SP02_Chapter4_1));
}

// Chapter 4_1: Mount Olympus, a quiz and a message.

void c000300031_SceneFrame_SP02_4_1::ScenarioData() {
    uc->PlayMainBGM2(bgmObject1);
    uc->ShowMissionUINoSound(0);
    uc->FadeIn(true);
    uc->__ScheduleGroup("step01");
    uc->AudioPlay(true, false, AudioObject1, clip("4-1-0_홀로그램"));
    uc->Wait(1.5f);
    uc->AudioPlay(true, false, AudioObject1, clip("4-1-1_드디어"));
    uc->Wait(1);
    uc->ShowUI(Ref<UiGamePanel>(MtOlympus));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step02");
    uc->Wait(1);
    uc->AudioPlay(true, false, AudioObject1, clip("4-1-2_선명하게"));
    uc->ShowMissionUI(4);
    uc->Wait(1);
    // The panel shown in step01 stays open and is given its next order here; it is hidden in
    // step03, after the mission-clear display.
    uc->ReOrder1(Ref<UiGamePanel>(MtOlympus));
    uc->AudioPlay(true, false, AudioObject1, clip("4-1-3_한달 전"));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    uc->Wait(2);
    uc->ShowObject(MClear);
    uc->AudioPlay(true, false, AudioObject1, clip("미션클리어"));
    uc->Wait(3);
    uc->HideObject(MClear);
    uc->HideUI(Ref<UiGamePanel>(MtOlympus));
    uc->__ScheduleGroup("step04");
    uc->Wait(0.5f);
    uc->ShowObject(MTHolo);
    uc->AudioPlay(true, false, AudioObject1, clip("홀로그램On"));
    uc->Wait(0.5f);
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.4f);
    uc->ShowObject(FutureRobot);
    uc->LerpTransform(false, FutureRobot, OrgTrans, BackTrans, 0.4f);
    uc->AnimationTrigger(false, FutureRobot, "SP02_4_1_4");
    uc->AudioPlay(true, false, FutureRobot, clip("4-1-4"));
    uc->Wait(1);
    uc->HideObject(MTHolo);
    uc->__ScheduleGroup("step05");
    uc->ShowMissionUINoSound(0);
    uc->FadeOutMainBGM();
    uc->FadeInSubBGM(QuizBGM);
    // Starts from BackTrans, where step04 left the robot, and the next move starts from OrgTrans.
    // The start and end points have to chain like this, or the robot would jump.
    uc->LerpTransform(false, FutureRobot, BackTrans, OrgTrans, 0.3f);
    uc->AnimationTrigger(false, FutureRobot, "SP02_4_2_1");
    uc->AudioPlay(true, false, FutureRobot, clip("실마리"));
    uc->LerpTransform(true, FutureRobot, OrgTrans, QuizTrans, 0.4f);
    uc->ShowUI(Ref<UiGamePanel>(Quiz));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step06");
    uc->Wait(2);
    uc->HideUI(Ref<UiGamePanel>(Quiz));
    // The main music comes back because the chapter continues after the quiz with the message
    // scene.
    uc->FadeOutSubBGM(QuizBGM);
    uc->FadeInMainBGM();
    uc->Wait(1);
    uc->AnimationTrigger(false, FutureRobot, "SP02_4_3_1");
    uc->AudioPlay(true, false, FutureRobot, clip("4-3-1"));
    uc->Wait(2);
    uc->ShowUI(Message);
    uc->AudioPlay(true, false, AudioObject1, clip("4-3-2"));
    uc->ShowUI(Ref<UiPanel>(MessageButton));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step07");
    // Issued through uc so that the 20 points are added at this place in the timeline, after the
    // pause for the message button, and not while the steps are being laid out.
    uc->AddMissionScore(20);
    uc->HideUI(Ref<UiPanel>(MessageButton));
    uc->LerpScale(true, FutureRobot, Vec3(1, 1, 1), Vec3(0, 0, 0), 0.5f);
    uc->HideObject(FutureRobot);
    uc->HideUI(Message);
    uc->Wait(0.5f);
    uc->FadeOut(true);
    uc->Wait(0.1f);
    // Goes straight to chapter 5_1, although EScene also has values for 4_2 and 4_3.
    uc->__ChangeScene(false, scene(EScene::SP02_Chapter5_1));
}

}  // namespace vq::app::c000300031
