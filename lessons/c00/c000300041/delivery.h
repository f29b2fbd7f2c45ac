#pragma once

#include "frameworks/scenario/widgets.h"

/// The drone-delivery agent: goods loaded onto a delivery robot, the robot through the door and into the lift of a
/// smart building, the right order words, then an urgent parcel: the right drone chosen, loaded and started, and its
/// parcel dropped under the beam; and the licence.
namespace vq::app::c000300041 {

using namespace scenario;

/// The lesson's scenes; the three of chapter 4 keep their paths but no scene changes to them.
enum class EScene {
    DM02_Chapter1_0,
    DM02_Chapter1_1,
    DM02_Chapter2_1,
    DM02_Chapter2_2,
    DM02_Chapter2_3,
    DM02_Chapter2_4,
    DM02_Chapter2_5,
    DM02_Chapter3_1,
    DM02_Chapter3_2,
    DM02_Chapter3_3,
    DM02_Chapter4_1,
    DM02_Chapter4_2,
    DM02_Chapter4_3,
    DM02_Chapter5_1,
    SelectMode
};

/// The value with the path of its scene.
SceneRef scene(EScene value);

/// The goods panel: the first parcel's button loads it onto the robot, then the second's; then the script goes on.
class c000300041_Goods_info : public UiGamePanel {
public:
    String GotoGroupKey;
    Ref<UiWorldPanel> DRobot01;
    Ref<UiWorldPanel> DRobot02;
    Ref<Node> GoodsObject01;
    Ref<Node> GoodsObject02;
    Ref<Button> GoodsButton01;
    Ref<Button> GoodsButton02;
    Ref<AudioResourceManager> Arm;
    Ref<AudioSource> AudioObject1;

    void ReOrder1() override;
    void OnClickGoodsButton01();
    void OnClickGoodsButton02();

private:
    void start() override;
    Routine Step01();

    VQ_EXPOSE(c000300041_Goods_info, GotoGroupKey, DRobot01, DRobot02, GoodsObject01, GoodsObject02, GoodsButton01,
              GoodsButton02, Arm, AudioObject1, OnClickGoodsButton01, OnClickGoodsButton02)
};

/// A passage of the smart building that the pupil opens for the delivery robot: the door, or the lift's button. After
/// its narration it glows and takes one press; the robot signals and goes through. The time limit ends it too.
class c000300041_BuildingGate : public Component, public IUnitOrder, public IGameTimer {
public:
    String GotoGroupKey;
    List<Ref<ScannerObject>> Highlights;  ///< the door's two wings, or the lift button
    Ref<Node> DRobot;
    Ref<Animator> GateAnimator;
    Ref<Button> GateButton;
    Ref<AudioResourceManager> Arm;
    Ref<AudioSource> AudioObject1;
    String readyLine;     ///< the narration before the passage glows
    String readyTrigger;  ///< fired on the passage's animator as it glows; none for the door
    String openTrigger;   ///< fired after the robot's signal, the robot then moves; none for the lift
    float afterOpen = 2;  ///< seconds from the signal's end (and the robot's move) to the jump

    void InitOrder() override;
    void ReOrder1() override { notImplemented("c000300041_BuildingGate.ReOrder1"); }
    void ReOrder2() override { notImplemented("c000300041_BuildingGate.ReOrder2"); }
    void ReOrder3() override { notImplemented("c000300041_BuildingGate.ReOrder3"); }
    void OnClick();
    void GameTimeStart(bool b) override;
    void GameTimerRest() override;
    void GameTimeEnd() override;
    void StopGame();

private:
    void start() override;
    Routine Step01_ready();
    Routine Step02_open();
    void highlight(bool on);

    Ref<Animator> DRobotAnimator;
    Ref<GameTimer> timer;
    bool ended = false;

    VQ_EXPOSE(c000300041_BuildingGate, GotoGroupKey, Highlights, DRobot, GateAnimator, GateButton, Arm, AudioObject1,
              readyLine, readyTrigger, openTrigger, afterOpen, OnClick)
};

/// The robot on the fifth floor: it starts walking and the script goes on by its own waits.
class c000300041_BuildingSet03_DM02_2_5 : public Component, public IUnitOrder {
public:
    String GotoGroupKey1;
    Ref<Node> DRobot;

    void InitOrder() override;
    void ReOrder1() override { notImplemented("c000300041_BuildingSet03_DM02_2_5.ReOrder1"); }
    void ReOrder2() override { notImplemented("c000300041_BuildingSet03_DM02_2_5.ReOrder2"); }
    void ReOrder3() override { notImplemented("c000300041_BuildingSet03_DM02_2_5.ReOrder3"); }

private:
    Routine walk();

    Ref<Animator> DRobotAnimator;

    VQ_EXPOSE(c000300041_BuildingSet03_DM02_2_5, GotoGroupKey1, DRobot)
};

/// The order words: three right words end it (a right one restarts the limit, a wrong one costs nothing); a stretch
/// without a right word costs 50 and ends it. It ends once.
class c000300041_Order_02_2_5 : public Component, public IUnitOrder, public IGameTimer {
public:
    static constexpr int toFinish = 3;

    String GotoGroupKey1;
    Ref<AudioResourceManager> Arm;
    Ref<AudioSource> AudioObject1;
    Ref<Node> OrderObject;
    List<Ref<Node>> Words;
    int score = 0;

    void InitOrder() override;
    void ReOrder1() override { notImplemented("c000300041_Order_02_2_5.ReOrder1"); }
    void ReOrder2() override { notImplemented("c000300041_Order_02_2_5.ReOrder2"); }
    void ReOrder3() override { notImplemented("c000300041_Order_02_2_5.ReOrder3"); }
    void SetAllButton(bool b);
    void OnClickWord(String name);
    Ref<Node> FindWord(const String& name) const;
    void StopGame();
    void GameTimeStart(bool b) override;
    void GameTimerRest() override;
    void GameTimeEnd() override;

private:
    void start() override;
    Routine Right(String name);
    Routine Wrong();

    Ref<GameTimer> timer;
    bool ended = false;

    VQ_EXPOSE(c000300041_Order_02_2_5, GotoGroupKey1, Arm, AudioObject1, OrderObject, score, OnClickWord)
};

/// Three drone cards for the urgent parcel: the right one gives 50 twice and goes on, a wrong one costs 10.
class c000300041_Drone_info : public UiGamePanel {
public:
    String GotoGroupKey;
    Ref<Button> infoButton01, infoButton02, infoButton03;
    Ref<Image> DroneImage;
    Shared<Texture> DroneSprite;
    Ref<AudioResourceManager> Arm;
    Ref<AudioSource> AudioObject1;

    void ReOrder1() override;
    void OnClickRight();
    void OnClickWrong() { run(Wrong()); }

private:
    void start() override;
    void buttons(bool on);
    Routine Right();
    Routine Wrong();

    bool chosen = false;

    VQ_EXPOSE(c000300041_Drone_info, GotoGroupKey, infoButton01, infoButton02, infoButton03, DroneImage, DroneSprite,
              Arm, AudioObject1, OnClickRight, OnClickWrong)
};

/// The parcel loaded by the robot, then the drone started (100).
class c000300041_DeliverySet_DM02_3_2 : public Component, public IUnitOrder {
public:
    String GotoGroupKey1;
    String GotoGroupKey2;
    Ref<Node> Robot;
    Ref<Node> Drone;
    Ref<UIOneButton> DStart;
    Ref<AudioResourceManager> Arm;
    Ref<AudioSource> AudioObject1;

    void InitOrder() override { run(Step01()); }
    void ReOrder1() override { run(Step02()); }
    void ReOrder2() override { notImplemented("c000300041_DeliverySet_DM02_3_2.ReOrder2"); }
    void ReOrder3() override { notImplemented("c000300041_DeliverySet_DM02_3_2.ReOrder3"); }

private:
    void start() override;
    Routine Step01();
    Routine Step02();

    Ref<Animator> robotAnimator, droneAnimator;

    VQ_EXPOSE(c000300041_DeliverySet_DM02_3_2, GotoGroupKey1, GotoGroupKey2, Robot, Drone, DStart, Arm, AudioObject1)
};

/// The drop-off: the drone flies by, the pupil aims at the drop target and the parcel lands under the beam; a time-out
/// costs 50. It ends once.
class c000300041_DeliverySet02_DM02_3_3 : public Component, public IUnitOrder, public IGameTimer {
public:
    String GotoGroupKey1;
    Ref<Node> Thing;
    Ref<Node> Drone;
    Ref<Node> DroneThing;
    Ref<Node> DroneWifi;
    Ref<Node> Laser;
    Ref<Button> droneButton;
    Ref<AudioResourceManager> Arm;
    Ref<AudioSource> AudioObject1;
    Ref<AudioSource> AudioObject2;

    void InitOrder() override;
    void ReOrder1() override {}
    void ReOrder2() override { notImplemented("c000300041_DeliverySet02_DM02_3_3.ReOrder2"); }
    void ReOrder3() override { notImplemented("c000300041_DeliverySet02_DM02_3_3.ReOrder3"); }
    void OnClick();
    void StopGame();
    void GameTimeStart(bool b) override;
    void GameTimerRest() override;
    void GameTimeEnd() override;

private:
    void start() override;
    void update() override;
    Routine Step01();

    Ref<Animator> thingAnimator, droneAnimator;
    Ref<GameTimer> timer;
    bool ended = false;

    VQ_EXPOSE(c000300041_DeliverySet02_DM02_3_3, GotoGroupKey1, Thing, Drone, DroneThing, DroneWifi, Laser, droneButton,
              Arm, AudioObject1, AudioObject2, OnClick)
};

// Chapter frames.

class c000300041_SceneFrame_DM02_2_1 : public ChapterFrame {
public:
    Ref<Node> OrgTrans, QuizTrans, PopupOrg, PopupTrans;
    Ref<UiWorldPanel> DRobotUI01;
    Ref<Node> DRobotUI01Image;
    Ref<UiGamePanel> Goods;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300041_SceneFrame_DM02_2_1, OrgTrans, QuizTrans, PopupOrg, PopupTrans, DRobotUI01, DRobotUI01Image,
              Goods)
};

class c000300041_SceneFrame_DM02_2_3 : public ChapterFrame {
public:
    Ref<Node> OrgTrans, QuizTrans, PopupOrg, PopupTrans;
    Ref<UIOneButton> Card;
    Ref<c000300041_BuildingGate> Building;
    Ref<c000300041_BuildingGate> Building02;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300041_SceneFrame_DM02_2_3, OrgTrans, QuizTrans, PopupOrg, PopupTrans, Card, Building, Building02)
};

class c000300041_SceneFrame_DM02_2_5 : public ChapterFrame {
public:
    Ref<Node> OrgTrans, QuizTrans, PopupOrg, PopupTrans;
    Ref<c000300041_BuildingSet03_DM02_2_5> Building03;
    Ref<c000300041_Order_02_2_5> Order;
    Ref<UiWorldPanel> GoodsInfo;
    Ref<Node> DClear;
    Ref<UiWorldPanel> DArrive;
    Ref<Node> QuizBGM;
    Ref<UIQuizSimple> Quiz;
    Ref<Node> QuizClear;
    Ref<Node> Light1_order, Light2;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300041_SceneFrame_DM02_2_5, OrgTrans, QuizTrans, PopupOrg, PopupTrans, Building03, Order, GoodsInfo,
              DClear, DArrive, QuizBGM, Quiz, QuizClear, Light1_order, Light2)
};

class c000300041_SceneFrame_DM02_3_1 : public ChapterFrame {
public:
    Ref<Node> OrgTrans, QuizTrans, PopupOrg, PopupTrans;
    Ref<UiWorldPanel> EDUI01;
    Ref<UiWorldPanel> EDUI02;
    Ref<UiWorldPanel> ED_oneButton;
    Ref<UiGamePanel> DroneInfo;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300041_SceneFrame_DM02_3_1, OrgTrans, QuizTrans, PopupOrg, PopupTrans, EDUI01, EDUI02, ED_oneButton,
              DroneInfo)
};

class c000300041_SceneFrame_DM02_3_2 : public ChapterFrame {
public:
    Ref<Node> OrgTrans, QuizTrans;
    Ref<c000300041_DeliverySet_DM02_3_2> DeliverySet;
    Ref<UIOneButton> EDUI01;
    Ref<UiWorldPanel> ED_oneButton;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300041_SceneFrame_DM02_3_2, OrgTrans, QuizTrans, DeliverySet, EDUI01, ED_oneButton)
};

class c000300041_SceneFrame_DM02_3_3 : public ChapterFrame {
public:
    Ref<Node> MissionClear, QuizClear;
    Ref<Node> OrgTrans, QuizTrans;
    Ref<c000300041_DeliverySet02_DM02_3_3> DeliverySet;
    Ref<Node> QuizBGM;
    Ref<UIQuizSimple> Quiz;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300041_SceneFrame_DM02_3_3, MissionClear, QuizClear, OrgTrans, QuizTrans, DeliverySet, QuizBGM, Quiz)
};

}  // namespace vq::app::c000300041
