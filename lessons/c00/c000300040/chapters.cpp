/*
 * Sets out the timed steps of six chapters through uc: music, narration, the robot's entrances,
 * panels, games and quizzes. Each ScenarioData marks its stages with __ScheduleGroup and stops at
 * __SchedulePause where the pupil has to act. The game or panel then leads on to a group by its
 * name, as the tests show by giving a game the GotoGroupKey1 "step02". A group's name is therefore
 * shared with the objects that jump to it and has to change together with their keys. Each chapter
 * fades in at its start, fades out at its end and names the scene that follows.
 */
#include "lessons/c00/c000300040/blockchain.h"

// The scripts of the chapters.

namespace vq::app::c000300040 {

namespace {
// The two ends of the robot's scaling: it grows from none to whole as it enters and shrinks from
// whole to none as it leaves.
const Vec3 none(0, 0, 0), whole(1, 1, 1);
}

// Chapter 2_1: what a blockchain is, and a transaction.

void c000300040_SceneFrame_DM01_2_1::ScenarioData() {
    uc->PlayMainBGM2(bgmObject1);
    uc->FadeIn(true);
    uc->Wait(2);
    uc->__ScheduleGroup("step01");
    // The grow from zero is asked for before ShowObject, so that the robot does not first stand
    // there at full size.
    uc->LerpScale(false, FutureRobot, none, whole, 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "DM01_2_1_1");
    uc->AudioPlay(true, false, FutureRobot, clip("DM01_2-1-1_이곳에서는"));
    uc->ShowMissionUI(1);
    uc->Wait(1);
    // The shrink passes true where the grows pass false: HideObject comes right after it, and
    // hiding the robot any earlier would cut the shrink short.
    uc->LerpScale(true, FutureRobot, whole, none, 0.3f);
    uc->HideObject(FutureRobot);
    uc->__ScheduleGroup("step02");
    uc->ShowUI(Ref<UiGamePanel>(BlockChain_info));
    uc->AudioPlay(true, false, AudioObject1, clip("DM01_2-1-1a_블록체인에"));
    uc->ReOrder1(Ref<UiGamePanel>(BlockChain_info));
    // The pupil opens the board's three entries here. They bring 50 points each, 150 in all, and
    // the points come from the board, not from this script.
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    uc->HideUI(Ref<UiGamePanel>(BlockChain_info));
    uc->Wait(1);
    uc->ShowUI(TradeInfo);
    uc->LerpScale(false, FutureRobot, none, whole, 0.3f);
    uc->LerpTransform(false, FutureRobot, OrgTrans, QuizTrans, 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "DM01_2_1_2");
    uc->AudioPlay(true, false, FutureRobot, clip("DM01_2-1-2_예를"));
    uc->__ScheduleGroup("step04");
    uc->Wait(0.5f);
    // The fade and the short wait come before the change of scene, so that the swap happens out of
    // sight. The other chapters close in the same order.
    uc->FadeOut(true);
    uc->Wait(0.1f);
    uc->__ChangeScene(false, scene(EScene::DM01_Chapter2_2));
}

// Chapter 2_2: the chain built from the heap.

void c000300040_SceneFrame_DM01_2_2::ScenarioData() {
    uc->PlayMainBGM2(bgmObject1);
    // A chapter opens with the mission number that the one before it left, this time without the
    // sound. Chapter 2_1 left 1, so 2_2, 2_3 and 2_4 open with 1; 2_4 ends on 0 and 3_1 opens with
    // 0; 3_1 moves to 2 and 3_2 opens with 2. A change to one chapter's last number needs the same
    // change in the next.
    uc->ShowMissionUINoSound(1);
    uc->FadeIn(true);
    uc->Wait(1);
    uc->__ScheduleGroup("step01");
    uc->AudioPlay(true, false, AudioObject1, clip("DM01_2-1-3_거래정보를넣을"));
    // Starts the heap game, which then runs during the pause. The game gives its own 150 points,
    // for the ninth suitable pick; a time-out links the chain too but gives none, so the steps
    // after it add no score.
    uc->UnitOrder_Init(Ref<IUnitOrder>(BlockChainSet));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step02");
    uc->AudioPlay(true, false, AudioObject1, clip("DM01_2-1-7_블록체인이"));
    uc->ShowObject(ChainClear);
    uc->AudioPlay(true, false, AudioObject1, clip("미션클리어"));
    uc->Wait(2.5f);
    uc->__ScheduleGroup("step03");
    uc->Wait(0.5f);
    uc->FadeOut(true);
    uc->Wait(0.1f);
    uc->__ChangeScene(false, scene(EScene::DM01_Chapter2_3));
}

// Chapter 2_3: the old and the new way of trading, then the alarm.

void c000300040_SceneFrame_DM01_2_3::ScenarioData() {
    uc->PlayMainBGM2(bgmObject1);
    uc->ShowMissionUINoSound(1);
    uc->FadeIn(true);
    uc->Wait(2);
    uc->__ScheduleGroup("step01");
    uc->ShowUI(TradeStyle1);
    uc->LerpScale(false, FutureRobot, none, whole, 0.3f);
    uc->LerpTransform(false, FutureRobot, OrgTrans, QuizTrans, 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "DM01_2_2_1");
    uc->AudioPlay(true, false, FutureRobot, clip("DM01_2-2-1_기존처럼"));
    uc->Wait(1);
    // The first panel goes before the second comes, so the two ways of trading are not on show
    // together; the robot stays and only changes its animation.
    uc->HideUI(TradeStyle1);
    uc->ShowUI(TradeStyle2);
    uc->AnimationTrigger(false, FutureRobot, "DM01_2_2_2");
    uc->AudioPlay(true, false, FutureRobot, clip("DM01_2-2-2_하지만"));
    uc->Wait(1);
    uc->HideUI(TradeStyle2);
    uc->__ScheduleGroup("step02");
    uc->ShowObject(EmergencyCurtain);
    uc->AudioPlay(true, false, AudioObject1, clip("DM01_2-2-3_긴급상황"));
    uc->Wait(0.2f);
    uc->AnimationTrigger(false, FutureRobot, "DM01_2_2_4");
    uc->AudioPlay(true, false, FutureRobot, clip("DM01_2-2-4_요원"));
    uc->__ScheduleGroup("step03");
    uc->Wait(0.5f);
    uc->FadeOut(true);
    // The curtain is taken away only after the fade-out, so the pupil does not see it vanish.
    uc->HideObject(EmergencyCurtain);
    uc->Wait(0.1f);
    uc->__ChangeScene(false, scene(EScene::DM01_Chapter2_4));
}

// Chapter 2_4: the chain hacked and repaired, and the quiz.

void c000300040_SceneFrame_DM01_2_4::ScenarioData() {
    uc->PlayMainBGM2(bgmObject1);
    uc->ShowMissionUINoSound(1);
    uc->FadeIn(true);
    uc->Wait(1);
    uc->__ScheduleGroup("step01");
    uc->AudioPlay(true, false, AudioObject1, clip("DM01_2-2-5_블록이"));
    // Starts the hacking and the repair as one game. A first time-out gives a second try and a
    // second one goes on to the repair, so both ways come to the repaired chain.
    uc->UnitOrder_Init(Ref<IUnitOrder>(BlockChainSet));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step02");
    uc->Wait(1);
    uc->ShowObject(ChainClear);
    uc->AudioPlay(true, false, AudioObject1, clip("미션클리어"));
    // The one place in these chapters where the script itself adds points: the play test goes from
    // 300 to 450 here. The quiz below then brings 50 more, for 500 at the start of 3_1.
    uc->AddMissionScore(150);
    uc->Wait(4);
    uc->HideObject(ChainClear);
    // HideObject is given a node while BlockChainSet is a component, so its node is passed, or an
    // empty reference if BlockChainSet is not set, which avoids reaching through null.
    uc->HideObject(BlockChainSet ? Ref<Node>(&BlockChainSet->node()) : Ref<Node>());
    uc->__ScheduleGroup("step03");
    uc->Wait(0.2f);
    uc->ShowMissionUI(0);
    // The quiz has its own music: the main track fades out before QuizBGM fades in, and the next
    // chapter starts the main track again with PlayMainBGM2.
    uc->FadeOutMainBGM();
    uc->FadeInSubBGM(QuizBGM);
    uc->LerpScale(false, FutureRobot, none, whole, 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "Future_Quiz_Time");
    uc->AudioPlay(true, false, FutureRobot, clip("그럼 배운걸"));
    // Here the robot moves to QuizTrans after it has spoken, just before the quiz opens; in 2_1
    // the move goes along with its grow.
    uc->LerpTransform(false, FutureRobot, OrgTrans, QuizTrans, 0.6f);
    uc->ShowUI(Ref<UiGamePanel>(Quiz));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step04");
    uc->Wait(3.2f);
    uc->FadeOut(true);
    uc->Wait(0.1f);
    uc->__ChangeScene(false, scene(EScene::DM01_Chapter3_1));
    uc->__SchedulePause();
}

// Chapter 3_1: the shopping app's alarm and the falsified block.

void c000300040_SceneFrame_DM01_3_1::ScenarioData() {
    uc->PlayMainBGM2(bgmObject1);
    uc->ShowMissionUINoSound(0);
    uc->FadeIn(true);
    uc->Wait(1);
    uc->__ScheduleGroup("step01");
    uc->ShowUI(MartAppInfo01);
    uc->AudioPlay(true, false, AudioObject2, clip("경고음"));
    uc->Wait(0.3f);
    // The alarm sounds a second time from AudioObject2, while the narration has AudioObject1, so
    // neither has to take over the other's source.
    uc->AudioPlay(false, false, AudioObject2, clip("경고음"));
    uc->Wait(1);
    uc->AudioPlay(true, false, AudioObject1, clip("DM01_3-1-0_마트앱"));
    uc->ShowMissionUI(2);
    uc->Wait(1);
    uc->LerpTransform(false, FutureRobot, OrgTrans, PopUITrans, 0.4f);
    uc->LerpScale(false, FutureRobot, none, whole, 0.4f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "DM01_3_1_1");
    uc->AudioPlay(true, false, FutureRobot, clip("DM01_3-1-1_어엇"));
    uc->Wait(0.3f);
    uc->LerpScale(true, FutureRobot, whole, none, 0.3f);
    uc->HideObject(FutureRobot);
    uc->Wait(0.5f);
    uc->ShowUI(BlockChainOpen);
    uc->AudioPlay(true, false, AudioObject1, clip("DM01_3-1-2_블록체인"));
    // Holds until the pupil presses the button on BlockChainOpen; step02 then clears both panels
    // before the chain's board comes up.
    uc->__SchedulePause();
    uc->__ScheduleGroup("step02");
    uc->HideUI(BlockChainOpen);
    uc->HideUI(MartAppInfo01);
    uc->Wait(1);
    uc->ShowUI(ChainUI);
    uc->AudioPlay(true, false, AudioObject1, clip("DM01_3-1-4_블록을"));
    // This group holds nothing but a pause. A jump to it rests the scene while the blocks are
    // examined, without opening ChainUI or playing its narration again.
    uc->__ScheduleGroup("step02_1");
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    uc->HideUI(ChainUI);
    uc->Wait(2);
    uc->ShowUI(MartAppInfo01);
    uc->LerpTransform(false, FutureRobot, OrgTrans, PopUITrans2, 0.4f);
    uc->LerpScale(false, FutureRobot, none, whole, 0.4f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "DM01_3_2_1");
    uc->AudioPlay(true, false, FutureRobot, clip("DM01_3-2-1_유통"));
    uc->AudioPlay(true, false, AudioObject2, clip("경고음"));
    uc->Wait(0.3f);
    // Comes up between the two alarms while MartAppInfo01 is still showing; nothing hides that
    // panel before the scene changes.
    uc->ShowUI(MartAppInfo_C);
    uc->AudioPlay(false, false, AudioObject2, clip("경고음"));
    uc->Wait(1);
    uc->AudioPlay(true, false, AudioObject1, clip("DM01_3-2-2_해당"));
    uc->Wait(1);
    uc->AnimationTrigger(false, FutureRobot, "DM01_3_2_3");
    uc->AudioPlay(true, false, FutureRobot, clip("DM01_3-2-3_요 원"));
    uc->Wait(0.5f);
    uc->FadeOut(true);
    uc->Wait(0.1f);
    uc->__ChangeScene(false, scene(EScene::DM01_Chapter3_2));
    uc->__SchedulePause();
}

// Chapter 3_2: the chase through three city scenes, and the quiz.

void c000300040_SceneFrame_DM01_3_2::ScenarioData() {
    // Gives the node of a city piece for ShowObject and HideObject, or an empty reference when the
    // piece is not set.
    const auto nodeOf = [](const Ref<Component>& piece) { return piece ? Ref<Node>(&piece->node()) : Ref<Node>(); };
    uc->PlayMainBGM2(bgmObject1);
    uc->ShowMissionUINoSound(2);
    uc->ShowObject(nodeOf(City01));
    uc->FadeIn(true);
    uc->Wait(1);
    uc->__ScheduleGroup("step01");
    uc->AudioPlay(true, false, AudioObject1, clip("DM01_3-2-4_용의자가"));
    // The three cities follow one pattern: start the game, pause, go on at the next group. City01
    // leads to step02, City02 to step03 and City03 to step04, so a city added between them shifts
    // the later names.
    uc->UnitOrder_Init(Ref<IUnitOrder>(City01));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step02");
    uc->Wait(1);
    uc->FadeOut(true);
    // The cities change places while the screen is dark, and the next game starts only after the
    // fade-in, so the pupil is not asked to act on a street that cannot be seen yet.
    uc->HideObject(nodeOf(City01));
    uc->ShowObject(nodeOf(City02));
    uc->FadeIn(true);
    uc->UnitOrder_Init(Ref<IUnitOrder>(City02));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    uc->Wait(1);
    uc->FadeOut(true);
    uc->HideObject(nodeOf(City02));
    uc->ShowObject(nodeOf(City03));
    uc->FadeIn(true);
    uc->UnitOrder_Init(Ref<IUnitOrder>(City03));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step04");
    uc->Wait(0.5f);
    // City03 is still on show, so this sign shares the view with the catch, the street's sign and
    // the fallen suspect's tag. The play test requires all four to stay apart in each eye.
    uc->ShowObject(MissionClear);
    uc->AudioPlay(true, false, AudioObject1, clip("미션클리어"));
    uc->Wait(2.5f);
    uc->HideObject(MissionClear);
    uc->__ScheduleGroup("step05");
    uc->AudioPlay(false, false, AudioObject1, clip("싸이렌"));
    uc->Wait(1.5f);
    uc->LerpScale(false, FutureRobot, none, whole, 0.4f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "DM01_3_2_10");
    uc->AudioPlay(true, false, FutureRobot, clip("DM01_3-2-10_오오 요원이"));
    // City03 is called once more after its game has ended, so it must stay in place until here;
    // the quiz group starts only afterwards.
    uc->ReOrder1(Ref<IUnitOrder>(City03));
    uc->__ScheduleGroup("step06");
    uc->ShowMissionUI(0);
    uc->FadeOutMainBGM();
    uc->FadeInSubBGM(QuizBGM);
    uc->AnimationTrigger(false, FutureRobot, "Future_Quiz_Time");
    uc->AudioPlay(true, false, FutureRobot, clip("자 이제 퀴즈"));
    uc->LerpTransform(false, FutureRobot, OrgTrans, QuizTrans, 0.6f);
    uc->ShowUI(Ref<UiGamePanel>(Quiz));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step07");
    uc->Wait(3);
    uc->FadeOut(true);
    uc->Wait(0.1f);
    // The play goes straight from 3_2 to 5_1. The test expects 800 points there: 750 after the
    // shot and 50 from the quiz.
    uc->__ChangeScene(false, scene(EScene::DM01_Chapter5_1));
    uc->__SchedulePause();
}

}  // namespace vq::app::c000300040
