#pragma once

#include "frameworks/grade3_kit/kit.h"

namespace vq::app::m231001074 {

using grade3_kit::Singleton;

enum class ContentStates {
    TITLE,
    MARKER,
    SELECT_MISSION,
    MISSION_A,
    MISSION_B,
    TAKE_PICTURE,
    DRAW_GRAPH_A,
    DRAW_GRAPH_B,
    MIS_04_01,
    MIS_04_02,
    MIS_05,
    MIS_06,
    MIS_07,
    MIS_08,
    MIS_09,
    MIS_10,
    RESULT_A,
    RESULT_B,
    FINAL_RESULT
};

/// The number of the speed's group on the sequence and graph panels, 0 for a speed that has none.
int speedGroupNumber(float velocity);

/// The lesson's shared values, the sector and the speed, and its machine.
class Logic : public Singleton<Logic> {
public:
    using Machine = state_machine::Kelt::Quorra::StateMachine<ContentStates>;

    List<float> velocities;
    float velocity = 0;
    String sectorName;
    /// The camera of the marker search, and the one that shows the factory once the marker has been seen.
    Ref<Camera> arCamera, gameCamera;

    virtual Shared<Machine> StateMachine() const { return stateMachine; }
    /// One of the candidate speeds, each as likely as the others.
    void SetVelocity();
    float GetVelocity() const { return velocity; }
    /// 0 the overview, 1 sector A, 2 sector B.
    void SetCameraZoom(int type);
    Ref<Node> CopyObject(const Ref<Node>& obj) const { return obj->clone(); }

private:
    void start() override;

    Shared<Machine> stateMachine;

    VQ_EXPOSE(Logic, velocities, arCamera, gameCamera, SetVelocity, SetCameraZoom)
};

void changeState(ContentStates state);

/// Every screen of the lesson and the factory, and the wiring of their buttons.
class UIObject : public Singleton<UIObject> {
public:
    Ref<Node> resultDescA, resultDescB, sequenceA, graphA, sequenceB, graphB, result;
    Ref<Animator> shutter;
    Ref<Node> exit, mission, noti, title, selectMission, sectorDesc, sectorName;
    Ref<Button> btn_capture, btn_close, btn_prev, btn_sequence;
    Ref<Node> imageTarget;
    Ref<TrackingSession> imageTrackerBehaviour;
    Ref<Node> factory, box;
    Ref<Animator> boxLoop;
    Ref<Node> distanceGuideA, speedGuideA, distanceGuideB, speedGuideB;
    Ref<Node> Img_CheckA, Img_CheckB;

    void SetSectorName();
    void SetMissionASpeed(float speed);
    void RemoveAllBoxes();
    void ResetMission();
    void SetShutterEffect();
    void HideSequence();

    void ShowGraphA();
    void ShowGraphB();
    bool IsCompleteGraph() const;
    void ShowQuizA();
    void ShowQuizB();
    void SetQuizAButton();
    void SetQuizBButton();
    void HideQuiz();
    void HideGraph();

    /// The container of the boxes that the robot arm makes.
    Ref<Node> boxes() const;
    /// The sector's introduction card and sequence button where they leave the sector's belt in sight.
    void placeForSector();

private:
    void wake() override;

    void TitleStartBtnClick();
    void MissionStartBtnClick();
    void SequenceBtnClick();
    void SequenceGraphBtnClick();
    void GraphQuizNextSectorBtnClick();
    void GraphNextExperimentBtnClick();
    void GraphResultBtnClick();
    void ResultRetryBtnClick();
    void ResultCloseBtnClick();
    void DetailDescCloseBtnClick();
    void DetailDescRetryBtnClick();
    void ExitBtnClick();

    void QuizCorrect();
    void QuizIncorrect();
    /// The graph group of the speed on sector A's panel, or sector B's single group; empty where there is none.
    Ref<Node> graphGroup(const Ref<Node>& panel) const;
    void showQuiz(const Ref<Node>& panel, const char* narration, float wait);
    /// The wait before the quiz, or that of an answer's mark, runs on the shared timer; leaving the graphs cancels it.
    bool quizPending = false;
    /// Where the scene laid the introduction card and the sequence button out.
    struct Placement {
        Vec2 anchor, pivot, position;
    };
    std::optional<Placement> descPlace, sequencePlace;

    VQ_EXPOSE(UIObject, resultDescA, resultDescB, sequenceA, graphA, sequenceB, graphB, result, shutter, exit, mission,
              noti, title, selectMission, sectorDesc, sectorName, btn_capture, btn_close, btn_prev, btn_sequence,
              imageTarget, imageTrackerBehaviour, factory, box, boxLoop, distanceGuideA, speedGuideA, distanceGuideB,
              speedGuideB, Img_CheckA, Img_CheckB)
};

/// Five dots of the distance–time graph, tapped in order; a guide marks the next one, and the line shows once all are
/// tapped.
class GraphTouchHandler : public Component {
public:
    List<Ref<Button>> dotButton;
    Ref<Node> imageLine;
    List<bool> dotEnable = {false, false, false, false, false};

    void ResetButton();
    void StartGraph() { SetGuidePosition(0); }
    bool IsComplete() const;

protected:
    /// The guide of the sector, empty outside a sector.
    virtual Ref<Node> guide() const;
    /// Moves the guide onto the dot.
    virtual void placeGuide(const Ref<Node>& guideNode, const Ref<Node>& dot) const;

private:
    void wake() override;
    void start() override;
    void update() override;

    void SetGuidePosition(int idx);
    void onDot(const Ref<Button>& dot);

    bool isDrawLine = false;

    VQ_EXPOSE(GraphTouchHandler, dotButton, imageLine, dotEnable, ResetButton, StartGraph)
};

/// The speed–time graph's dots: its guide keeps its own height.
class GraphTouchHandler_Speed : public GraphTouchHandler {
protected:
    Ref<Node> guide() const override;
    void placeGuide(const Ref<Node>& guideNode, const Ref<Node>& dot) const override;

private:
    VQ_EXPOSE(GraphTouchHandler_Speed)
};

/// A bar dragged up to one of its marks answers which speed it is.
class DragGraphBar : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    bool draggable = true;
    float originPosY = 0;

private:
    void start() override;
    void onBeginDrag(PointerEvent&) override {}
    void onDrag(PointerEvent& event) override;
    void onEndDrag(PointerEvent& event) override;

    void SnapBar(float eventY);
    void Answer();

    List<float> yPos;
    int currIdx = 0;

    VQ_EXPOSE(DragGraphBar, draggable, originPosY)
};

/// On the robot arm: its clip makes a box at each `CreateBox`.
class RobotArmAnimationHandler : public Component {
public:
    void CreateBox();

private:
    VQ_EXPOSE(RobotArmAnimationHandler, CreateBox)
};

/// On the box: its clip ends it.
class BoxAnimationHandler : public Component {
public:
    void EndBoxAnimation() { node().destroy(); }

private:
    VQ_EXPOSE(BoxAnimationHandler, EndBoxAnimation)
};

/// On the shutter: its clip's click.
class ShutterAnimationHandler : public Component {
public:
    void EndCapture();

private:
    VQ_EXPOSE(ShutterAnimationHandler, EndCapture)
};

}  // namespace vq::app::m231001074
