/*
 * Scripts six chapters of the lesson as calls on uc, cut into named groups. A script sets up
 * picture, music and speech, starts a playable piece and stops at __SchedulePause; the pieces in
 * delivery.cpp end their turn with gotoGroup on the shared Main, which carries the story into a
 * later group. A group with no pause ahead of it is simply reached in order. The group names are
 * thus a contract with the keys the pieces hold, so renaming one side means changing the other.
 * The scripts end by fading out and changing the scene.
 */
#include "lessons/c00/c000300041/delivery.h"

// The scripts of the chapters.

namespace vq::app::c000300041 {

namespace {
// The two ends of the robot's LerpScale calls: none shrinks it to nothing, whole is its full size.
const Vec3 none(0, 0, 0), whole(1, 1, 1);

// Pieces such as Building or Order are held as components, while ShowObject and HideObject are
// given nodes. An empty reference yields an empty node reference instead of being dereferenced.
Ref<Node> nodeOf(const Ref<Component>& piece) { return piece ? Ref<Node>(&piece->node()) : Ref<Node>(); }
}  // namespace

// Chapter 2_1: the goods loaded onto the delivery robot.

void c000300041_SceneFrame_DM02_2_1::ScenarioData() {
    uc->PlayMainBGM2(bgmObject1);
    uc->FadeIn(true);
    uc->Wait(1);
    // The growth from zero is ordered before ShowObject, so the robot does not first appear at
    // full size. The other entrances of the robot keep the same order.
    uc->LerpScale(false, FutureRobot, none, whole, 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "DM02_2_1_1");
    uc->AudioPlay(true, false, FutureRobot, clip("DM02_2-1-1_오늘도"));
    uc->Wait(1);
    uc->ShowMissionUINoSound(1);
    uc->ShowUI(DRobotUI01);
    uc->LerpTransform(true, FutureRobot, OrgTrans, QuizTrans, 0.3f);
    uc->AnimationTrigger(false, FutureRobot, "DM02_2_1_3");
    uc->AudioPlay(true, false, FutureRobot, clip("DM02_2-1-3_요 원"));
    uc->Wait(0.5f);
    // The shrink comes before HideObject so that the robot is seen to leave. It stays at scale
    // zero afterwards, so a later entrance has to grow it again.
    uc->LerpScale(true, FutureRobot, whole, none, 0.3f);
    uc->HideObject(FutureRobot);
    uc->__ScheduleGroup("step01");
    uc->ShowUI(Goods);
    uc->AudioPlay(true, false, AudioObject1, clip("DM02_2-1-4_퓨처스가"));
    // ReOrder1 brings up the first goods button once the line has been given. The script then
    // rests until the click on the second goods button calls gotoGroup.
    uc->ReOrder1(Goods);
    uc->__SchedulePause();
    uc->__ScheduleGroup("step02");
    uc->AddMissionScore(50);
    // The image is passed as its own starting point, so it moves to PopupOrg from wherever it
    // stands now.
    uc->LerpTransform(true, DRobotUI01Image, DRobotUI01Image, PopupOrg, 0.4f);
    uc->AudioPlay(true, false, AudioObject1, clip("DM02_2-1-6_주소지"));
    uc->Wait(1);
    uc->__ScheduleGroup("step03");
    uc->Wait(1);
    uc->FadeOut(true);
    uc->FadeOutMainBGM();
    uc->Wait(0.1f);
    uc->__ChangeScene(false, scene(EScene::DM02_Chapter2_2));
}

// Chapter 2_3: the door and the lift of the smart building.

void c000300041_SceneFrame_DM02_2_3::ScenarioData() {
    uc->PlayMainBGM2(bgmObject1);
    uc->ShowMissionUINoSound(1);
    uc->ShowObject(nodeOf(Building));
    // The two building pieces take turns in this scene; the second stays hidden until step02 swaps
    // them.
    uc->HideObject(nodeOf(Building02));
    uc->FadeIn(true);
    uc->Wait(2);
    uc->AudioPlay(true, false, AudioObject1, clip("DM02_2-2-1_미래빌딩"));
    uc->ShowUI(Card);
    uc->Wait(1);
    uc->AudioPlay(true, false, AudioObject1, clip("DM02_2-2-2_미리"));
    uc->UnitOrder_Init(Ref<IUnitOrder>(Card));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step01");
    uc->HideUI(Card);
    uc->Wait(0.3f);
    uc->UnitOrder_Init(Ref<IUnitOrder>(Building));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step02");
    uc->FadeOut(true);
    // The swap sits between FadeOut and FadeIn, so the pupil never sees both buildings or neither.
    uc->HideObject(nodeOf(Building));
    uc->ShowObject(nodeOf(Building02));
    // The second piece is started before the FadeIn call, whereas the first one was started with
    // the picture already up. Its InitOrder also starts its time limit.
    uc->UnitOrder_Init(Ref<IUnitOrder>(Building02));
    uc->FadeIn(true);
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    uc->Wait(1);
    uc->FadeOut(true);
    uc->Wait(0.1f);
    uc->__ChangeScene(false, scene(EScene::DM02_Chapter2_4));
}

// Chapter 2_5: the fifth floor, the order words, the arrival and the quiz.

void c000300041_SceneFrame_DM02_2_5::ScenarioData() {
    uc->PlayMainBGM2(bgmObject1);
    uc->ShowMissionUINoSound(1);
    uc->ShowObject(nodeOf(Building03));
    // Light2 belongs to the building view and Light1_order to the order words. Whenever the script
    // changes between these two views it must switch both lights.
    uc->ShowObject(Light2);
    uc->HideObject(Light1_order);
    uc->FadeIn(true);
    uc->__ScheduleGroup("step01");
    uc->Wait(2);
    uc->AddMissionScore(100);
    uc->AudioPlay(true, false, AudioObject1, clip("DM02_2-2-5_5층"));
    uc->Wait(2);
    uc->__ScheduleGroup("step02");
    uc->FadeOut(true);
    uc->HideObject(nodeOf(Building03));
    // The change of view is made in the dark: building out, both sphere halves to the grid, lights
    // exchanged, words in. SphereL and SphereR have to change together, or the surroundings would
    // not match.
    uc->ChangeMaterial(false, SphereL, material("Grid_L"));
    uc->ChangeMaterial(false, SphereR, material("Grid_R"));
    uc->ShowObject(Light1_order);
    uc->HideObject(Light2);
    uc->ShowObject(nodeOf(Order));
    uc->FadeIn(true);
    uc->__ScheduleGroup("step03");
    uc->Wait(1);
    uc->AudioPlay(true, false, AudioObject1, clip("DM02_2-2-6_많은"));
    // Starting the order turns on its word buttons and its time limit. The script waits below
    // until the order's StopGame runs, which happens after the last right word or when the time is
    // up.
    uc->UnitOrder_Init(Ref<IUnitOrder>(Order));
    uc->ShowUI(GoodsInfo);
    uc->__SchedulePause();
    uc->__ScheduleGroup("step04");
    uc->Wait(1);
    uc->HideUI(GoodsInfo);
    uc->ShowObject(DClear);
    uc->AudioPlay(true, false, AudioObject1, clip("미션클리어"));
    uc->Wait(3);
    uc->FadeOut(true);
    uc->HideObject(DClear);
    uc->HideObject(nodeOf(Order));
    // This undoes the step02 change piece by piece. A node, light or material added there needs
    // its counterpart here, or it would stay on in the building view.
    uc->ChangeMaterial(false, SphereL, material("DM02_2_3_L"));
    uc->ChangeMaterial(false, SphereR, material("DM02_2_3_R"));
    uc->ShowObject(Light2);
    uc->HideObject(Light1_order);
    uc->ShowObject(nodeOf(Building03));
    uc->FadeIn(true);
    uc->__ScheduleGroup("step05");
    uc->Wait(1);
    uc->AudioPlay(true, false, AudioObject1, clip("DM02_2-2-8b_"));
    uc->AddMissionScore(100);
    // This piece only starts the robot's walk and never calls gotoGroup, so no pause follows. The
    // fixed 3.5 seconds give the walk its time on screen; a pause here would leave the script
    // waiting.
    uc->UnitOrder_Init(Ref<IUnitOrder>(Building03));
    uc->Wait(3.5f);
    uc->__ScheduleGroup("step06");
    uc->FadeOut(true);
    uc->HideObject(nodeOf(Building03));
    uc->ChangeMaterial(false, SphereL, material("DM02_1_2_L"));
    uc->ChangeMaterial(false, SphereR, material("DM02_1_2_R"));
    uc->FadeIn(true);
    uc->Wait(1);
    uc->ShowUI(DArrive);
    uc->AudioPlay(true, false, AudioObject1, clip("DM02_2-2-9_퓨쳐스가"));
    uc->Wait(2.5f);
    uc->HideUI(DArrive);
    uc->__ScheduleGroup("step07");
    uc->LerpScale(false, FutureRobot, none, whole, 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "DM02_2_2_10");
    uc->AudioPlay(true, false, FutureRobot, clip("DM02_2-2-10_요 원"));
    uc->Wait(1);
    uc->__ScheduleGroup("step08");
    // The main music goes out before the quiz music comes in, and it is not started again in this
    // chapter, which is why the ending has no second music fade.
    uc->FadeOutMainBGM();
    uc->FadeInSubBGM(QuizBGM);
    uc->AnimationTrigger(false, FutureRobot, "Future_Quiz_Time");
    uc->AudioPlay(true, false, FutureRobot, clip("그럼 배운걸"));
    uc->LerpTransform(false, FutureRobot, OrgTrans, QuizTrans, 0.3f);
    uc->ShowUI(Ref<UiGamePanel>(Quiz));
    uc->ShowMissionUINoSound(0);
    uc->__SchedulePause();
    uc->__ScheduleGroup("step09");
    uc->Wait(3);
    uc->LerpScale(true, FutureRobot, whole, none, 0.3f);
    uc->HideObject(FutureRobot);
    uc->HideUI(Ref<UiGamePanel>(Quiz));
    uc->ShowObject(QuizClear);
    uc->AudioPlay(true, false, AudioObject1, clip("미션클리어"));
    uc->Wait(3);
    uc->__ScheduleGroup("step10");
    uc->Wait(1);
    uc->FadeOut(true);
    uc->Wait(0.1f);
    uc->__ChangeScene(false, scene(EScene::DM02_Chapter3_1));
}

// Chapter 3_1: the urgent order and the choice of a drone.

void c000300041_SceneFrame_DM02_3_1::ScenarioData() {
    uc->PlayMainBGM2(bgmObject1);
    uc->ShowMissionUINoSound(0);
    uc->FadeIn(true);
    uc->Wait(1);
    uc->__ScheduleGroup("step01");
    uc->AudioPlay(true, false, AudioObject1, clip("경고음"));
    uc->ShowUI(EDUI01);
    uc->AudioPlay(true, false, AudioObject1, clip("DM02_3-1-1_긴급"));
    uc->Wait(1);
    uc->LerpScale(false, FutureRobot, none, whole, 0.3f);
    uc->LerpTransform(false, FutureRobot, OrgTrans, QuizTrans, 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "DM02_3_1_2");
    uc->AudioPlay(true, false, FutureRobot, clip("DM02_3-1-2_요원_"));
    uc->ShowMissionUI(2);
    uc->Wait(1);
    uc->__ScheduleGroup("step02");
    uc->AudioPlay(true, false, AudioObject1, clip("DM02_3-1-3_배송정보를"));
    // The button is already shown while the robot shrinks away; the pause after that holds the
    // script until step03 is called for.
    uc->ShowUI(ED_oneButton);
    uc->LerpScale(true, FutureRobot, whole, none, 0.3f);
    uc->HideObject(FutureRobot);
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    uc->HideUI(EDUI01);
    uc->HideUI(ED_oneButton);
    uc->Wait(1);
    uc->ShowUI(EDUI02);
    // No click is needed for this panel: it stays for 3.5 seconds and then makes room for the
    // drone cards.
    uc->Wait(3.5f);
    uc->HideUI(EDUI02);
    uc->__ScheduleGroup("step04");
    uc->ShowUI(DroneInfo);
    uc->AudioPlay(true, false, AudioObject1, clip("DM02_3-1-4_긴급"));
    // The cards are visible during the spoken line, but their buttons stay off until ReOrder1
    // switches them on, so no choice can be made too early.
    uc->ReOrder1(DroneInfo);
    uc->__SchedulePause();
    uc->__ScheduleGroup("step05");
    uc->Wait(1);
    uc->FadeOut(true);
    uc->Wait(0.1f);
    uc->__ChangeScene(false, scene(EScene::DM02_Chapter3_2));
}

// Chapter 3_2: the parcel loaded and the drone started.

void c000300041_SceneFrame_DM02_3_2::ScenarioData() {
    uc->PlayMainBGM2(bgmObject1);
    uc->ShowMissionUINoSound(2);
    uc->FadeIn(true);
    uc->Wait(1);
    uc->__ScheduleGroup("step01");
    uc->ShowUI(EDUI01);
    uc->AudioPlay(true, false, AudioObject1, clip("DM02_3-2-1_택배물건을"));
    uc->UnitOrder_Init(Ref<IUnitOrder>(EDUI01));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step02");
    uc->HideUI(EDUI01);
    uc->Wait(0.5f);
    // The same DeliverySet is used twice in this chapter: started here, then called again through
    // ReOrder1 in step04. Its two routines leave by different keys, GotoGroupKey1 and
    // GotoGroupKey2, so each can lead to its own group.
    uc->UnitOrder_Init(Ref<IUnitOrder>(DeliverySet));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    uc->ShowUI(ED_oneButton);
    uc->__SchedulePause();
    uc->__ScheduleGroup("step04");
    // These 50 points come on top of the 100 that DeliverySet adds when the drone starts, which
    // makes 150 for the chapter.
    uc->AddMissionScore(50);
    uc->HideUI(ED_oneButton);
    uc->ReOrder1(Ref<IUnitOrder>(DeliverySet));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step05");
    uc->Wait(1);
    uc->FadeOut(true);
    uc->Wait(0.1f);
    uc->__ChangeScene(false, scene(EScene::DM02_Chapter3_3));
}

// Chapter 3_3: the drop-off under the beam, and the quiz.

void c000300041_SceneFrame_DM02_3_3::ScenarioData() {
    uc->PlayMainBGM2(bgmObject1);
    // The picture is darkened first, so that the mission display and the delivery set are in place
    // before FadeIn reveals them.
    uc->FadeOut(true);
    uc->ShowMissionUINoSound(2);
    uc->ShowObject(nodeOf(DeliverySet));
    uc->Wait(0.5f);
    uc->FadeIn(true);
    uc->Wait(1);
    uc->__ScheduleGroup("step01");
    uc->AudioPlay(true, false, AudioObject1, clip("DM02_3-2-5_드론이"));
    uc->Wait(1);
    uc->AudioPlay(true, false, AudioObject1, clip("DM02_3-2-6_택배물건을"));
    uc->ShowGameTargetCursor();
    uc->AudioPlay(true, false, AudioObject1, clip("DM02_3-2-7_타겟으로"));
    // The piece is started after the three spoken lines, because its InitOrder starts the time
    // limit and the instructions should not use it up.
    uc->UnitOrder_Init(Ref<IUnitOrder>(DeliverySet));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step02");
    uc->HideGameTargetCursor();
    uc->Wait(1);
    uc->AudioPlay(true, false, AudioObject1, clip("DM02_3-2-10_긴급"));
    uc->ShowObject(MissionClear);
    uc->AudioPlay(true, false, AudioObject1, clip("미션클리어"));
    // A hit and a timeout both arrive here, as the piece has one exit. After a timeout 50 points
    // have already been taken, so the drop brings 100 - 50 = 50.
    uc->AddMissionScore(100);
    uc->Wait(3);
    uc->HideObject(MissionClear);
    uc->__ScheduleGroup("step03");
    uc->FadeOutMainBGM();
    uc->FadeInSubBGM(QuizBGM);
    uc->LerpScale(false, FutureRobot, none, whole, 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "Future_Quiz_Go");
    uc->AudioPlay(true, false, FutureRobot, clip("자 이제 퀴즈"));
    uc->LerpTransform(false, FutureRobot, OrgTrans, QuizTrans, 0.4f);
    uc->ShowUI(Ref<UiGamePanel>(Quiz));
    uc->ShowMissionUINoSound(0);
    uc->__SchedulePause();
    uc->__ScheduleGroup("step04");
    uc->Wait(3);
    uc->HideUI(Ref<UiGamePanel>(Quiz));
    uc->LerpScale(true, FutureRobot, whole, none, 0.3f);
    uc->HideObject(FutureRobot);
    uc->ShowObject(QuizClear);
    uc->AudioPlay(true, false, AudioObject1, clip("미션클리어"));
    uc->Wait(3);
    uc->FadeOut(true);
    uc->Wait(0.1f);
    // The story goes on at chapter 5_1, past the 4_1 to 4_3 scenes that scene() also lists.
    uc->__ChangeScene(false, scene(EScene::DM02_Chapter5_1));
}

}  // namespace vq::app::c000300041
