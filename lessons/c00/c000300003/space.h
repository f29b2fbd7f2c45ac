#pragma once

#include "frameworks/future_tech/gaze.h"
#include "frameworks/future_tech/scene_manager.h"
#include "frameworks/future_tech/score_board.h"

/// The space lesson: three space-travel customers and their training, a film of the launch, shooting the stones that
/// threaten the ship, and finding the points of the station before the board.
namespace vq::app::c000300003 {

using namespace future_tech;

/// Scene 3: each customer's profile, then a training for each.
class c000300003_Space3Manager : public FutureSceneManager {
public:
    Ref<Node> scoreCanvas;
    Ref<Text> scoreText;
    Ref<Node> customer1Name, customer2Name, customer3Name;
    Ref<Node> customer1InfoIcon, customer2InfoIcon, customer3InfoIcon;
    Ref<Node> customer1Info, customer2Info, customer3Info;
    Ref<Node> customer1InfoGraph, customer2InfoGraph, customer3InfoGraph;
    Ref<Node> startBtn;
    Ref<Node> customer1Training, customer2Training, customer3Training;
    Ref<Node> customer1TrainingImg, customer2TrainingImg, customer3TrainingImg;
    Ref<Node> customer1TrainingImg1, customer1TrainingImg2, customer1TrainingImg3, customer1TrainingImg4;
    Ref<Node> customer2TrainingImg1, customer2TrainingImg2, customer2TrainingImg3, customer2TrainingImg4;
    Ref<Node> customer3TrainingImg1, customer3TrainingImg2, customer3TrainingImg3, customer3TrainingImg4;
    Ref<Node> customer1TrainingCompleted, customer2TrainingCompleted, customer3TrainingCompleted;
    Ref<Node> missionCompleted;
    Ref<Node> character1_1, character1_2, character1_3, character1_4;
    Ref<Node> character2_1, character2_2, character2_3, character2_4;
    Ref<Node> character3_1, character3_2, character3_3, character3_4;

    void Icon1Click() { run(profile(1)); }
    void Icon2Click() { run(profile(2)); }
    void Icon3Click() { run(profile(3)); }
    void Customer1OkBtn() { run(confirm(1)); }
    void Customer2OkBtn() { run(confirm(2)); }
    void Customer3OkBtn() { run(confirm(3)); }
    void StartBtnClick() { run(StartBtnClick_C()); }
    void Training1BtnClick() { run(training(1)); }
    void Training2BtnClick() { run(training(2)); }
    void Training3BtnClick() { run(training(3)); }
    void AddScore(int score) { addScene3Score(score, scoreText); }

private:
    /// One customer's objects, `n` from 1.
    struct Customer {
        Ref<Node> name, icon, info, graph, training, board, completed;
        Ref<Node> frames[4], poses[4];
    };
    Customer customer(int n) const;

    Routine startRoutine() override { return SpaceScene3Start(); }
    Routine SpaceScene3Start();
    Routine profile(int n);
    Routine confirm(int n);
    Routine StartBtnClick_C();
    Routine training(int n);

    VQ_EXPOSE(c000300003_Space3Manager, scoreCanvas, scoreText, customer1Name, customer2Name, customer3Name,
              customer1InfoIcon, customer2InfoIcon, customer3InfoIcon, customer1Info, customer2Info, customer3Info,
              customer1InfoGraph, customer2InfoGraph, customer3InfoGraph, startBtn, customer1Training,
              customer2Training, customer3Training, customer1TrainingImg, customer2TrainingImg, customer3TrainingImg,
              customer1TrainingImg1, customer1TrainingImg2, customer1TrainingImg3, customer1TrainingImg4,
              customer2TrainingImg1, customer2TrainingImg2, customer2TrainingImg3, customer2TrainingImg4,
              customer3TrainingImg1, customer3TrainingImg2, customer3TrainingImg3, customer3TrainingImg4,
              customer1TrainingCompleted, customer2TrainingCompleted, customer3TrainingCompleted, missionCompleted,
              character1_1, character1_2, character1_3, character1_4, character2_1, character2_2, character2_3,
              character2_4, character3_1, character3_2, character3_3, character3_4, Icon1Click, Icon2Click, Icon3Click,
              Customer1OkBtn, Customer2OkBtn, Customer3OkBtn, StartBtnClick, Training1BtnClick, Training2BtnClick,
              Training3BtnClick, AddScore)
};

/// Scene 4: the lesson's film, cut after 27 s.
class c000300003_Space4Manager : public FilmScene {
    VQ_EXPOSE(c000300003_Space4Manager)
};

/// Scene 5: stones drift towards the ship; each one gazed at is struck by its missile.
class c000300003_Space5Manager : public FutureSceneManager {
public:
    Ref<Node> scoreCanvas;
    Ref<Text> scoreText;
    Ref<Node> sightCanvas, laser_Target, missionCanvas;
    List<Ref<Node>> missilevFx;
    Ref<ClipPlayer> animation;
    int stoneCount = 6;  ///< stones still to hit
    bool isEnd = false;

    void SightStone(int index);
    /// Starts the ending, once.
    void EndScene();
    void AddScore(int score) { addScene3Score(score, scoreText); }

private:
    Routine startRoutine() override { return SpaceScene5Start(); }
    Routine SpaceScene5Start();
    Routine EndScene_C();
    friend class c000300003_Space5Anim;

    VQ_EXPOSE(c000300003_Space5Manager, scoreCanvas, scoreText, sightCanvas, laser_Target, missionCanvas, missilevFx,
              animation, stoneCount, isEnd, SightStone, EndScene, AddScore)
};

/// Receives the stones' clip events: which stones may be shot, and the end of their flight.
class c000300003_Space5Anim : public Component {
public:
    List<Ref<Node>> stones;
    List<Ref<Outline>> outlines;
    Ref<c000300003_Space5Manager> manager;

    void OutlineActiveAll();
    void OutlineActive(int index);
    void EndAnim();

    VQ_EXPOSE(c000300003_Space5Anim, stones, outlines, manager, OutlineActiveAll, OutlineActive, EndAnim)
};

/// A stone to shoot: it is struck half a second after the gaze chooses it.
class c000300003_Space5Stone : public Component, public c00030000_RayTarget {
public:
    Ref<Outline> outline;
    Ref<Node> mesh;
    Ref<Node> selectedFx;
    int index = 0;
    bool isClicked = false;
    Ref<c000300003_Space5Manager> manager;

    void VizoOn() override { outline->setEnabled(true); }
    void VizoOff() override { outline->setEnabled(false); }
    void Run() override { run(Run_C()); }

private:
    Routine Run_C();

    VQ_EXPOSE(c000300003_Space5Stone, outline, mesh, selectedFx, index, manager, Run)
};

/// Flies to its target when shown, and hides there.
class c000300003_Space_Missile : public Component {
public:
    Ref<Node> targetTransform;

private:
    void onEnable() override;

    VQ_EXPOSE(c000300003_Space_Missile, targetTransform)
};

/// A point of the station to find; it may be found again each time it is shown.
class c000300003_Space6Target : public RayButton {
public:
    int index = 0;

    /// Unless it has been chosen: choosable again, or not for now.
    void ActivePoint();
    void DisablePoint();

private:
    void pressed() override;

    VQ_EXPOSE(c000300003_Space6Target, index, ActivePoint, DisablePoint)
};

/// Scene 6: the points of the station, the closing film, then the board.
class c000300003_Space6Manager : public FutureSceneManager {
public:
    Ref<Node> scoreCanvas;
    Ref<Text> scoreText;
    Ref<Node> sightCanvas, videoCanvas;
    List<Ref<Node>> points, pointUI;
    List<String> pointSound;
    int pointCount = 4;  ///< points still to find
    Ref<ScoreBoard> board;

    void PointClick(int index) { run(PointClick_C(index)); }
    void AddScore(int score) { addScene3Score(score, scoreText); }

private:
    Routine startRoutine() override { return SpaceScene6Start(); }
    Routine SpaceScene6Start();
    Routine PointClick_C(int index);
    Routine ending();
    void eachPoint(void (c000300003_Space6Target::*step)());

    bool ending_ = false;

    VQ_EXPOSE(c000300003_Space6Manager, scoreCanvas, scoreText, sightCanvas, videoCanvas, points, pointUI, pointSound,
              pointCount, board, PointClick, AddScore)
};

}  // namespace vq::app::c000300003
