#pragma once

#include "frameworks/future_tech/gaze.h"
#include "frameworks/future_tech/scene_manager.h"
#include "frameworks/future_tech/score_board.h"

/// The AI care lesson: choosing care robots and their works, answering what a robot can do, and finding objects
/// for a robot that helps in an emergency.
namespace vq::app::c000300006 {

using namespace future_tech;

/// A wrong answer among function buttons: points off, then the chosen one looks as before but stays spent.
Routine wrongFunction(List<Ref<RayButton>> buttons, Ref<Text> scoreText);

/// Scene 3: two orders, each answered with a robot and then three of its works.
class c000300006_AICare3Manager : public FutureSceneManager {
public:
    Ref<Node> scoreCanvas;
    Ref<Text> scoreText;
    Ref<Node> robot_Left, robot_Right, robot_Left_Shadow, robot_Right_Shadow, robot_Left_Name, robot_Right_Name;
    Ref<RayButton> robot_Left_Script, robot_Right_Script;
    Ref<Node> order1_Canvas, order2_Canvas, order1_Kind_Img, order2_Kind_Img, order1_Function_Img, order2_Function_Img;
    Ref<Node> workIcons;
    List<Ref<Node>> workIcon;
    int order1Count = 3, order2Count = 3;
    int stage = 0;  ///< 0 while order 1 is asked, 1 for order 2

    /// A robot or a work icon was chosen, for the order being asked.
    void RobotClick(int index);
    void WorkClick(int index);
    void AddScore(int score) { addScene3Score(score, scoreText); }

private:
    Routine startRoutine() override { return AICareScene3Start(); }
    Routine AICareScene3Start();
    Routine robotRight(int order);
    Routine workRight(int order);
    Routine wrong(int points);
    void robotsActive(bool active);

    VQ_EXPOSE(c000300006_AICare3Manager, scoreCanvas, scoreText, robot_Left, robot_Right, robot_Left_Shadow,
              robot_Right_Shadow, robot_Left_Name, robot_Right_Name, robot_Left_Script, robot_Right_Script,
              order1_Canvas, order2_Canvas, order1_Kind_Img, order2_Kind_Img, order1_Function_Img, order2_Function_Img,
              workIcons, workIcon, order1Count, order2Count, stage, RobotClick, WorkClick, AddScore)
};

/// A work icon that names its work when the gaze reaches it, at most once per `soundDelayTime`.
class c000300006_AICare3WorkIcon : public RayButton {
public:
    int index = 0;  ///< 0 a work of the first order's robot, 1 of the second's, any other of neither
    String soundName;
    float soundDelayTime = 2;  ///< seconds
    bool isSoundDelay = false;

    void VizoOn() override;

protected:
    /// The chosen picture tells the pick: a tick in its own colour for a work of the order being asked, else a red
    /// cross. Its first line is the mark.
    void pressed() override;

private:
    Routine SoundDelay();

    std::optional<Color> rightColor;

    VQ_EXPOSE(c000300006_AICare3WorkIcon, index, soundName, soundDelayTime)
};

/// Scene 4: the robot starts, the customer's request, two questions on its functions, and the speaker.
class c000300006_AICare4Manager : public FutureSceneManager {
public:
    Ref<Text> scoreText;
    Ref<Node> customerCanvas, customerImg1, customerImg2, function1Canvas, function2Canvas, speakerImg;
    List<Ref<RayButton>> function1Btn, function2Btn;
    Ref<Node> bg1_L, bg1_R, bg2_L, bg2_R;
    Ref<Animator> robot_Animator;
    Ref<Node> robot_Trigger, robot_Fx, speaker_Trigger, speaker_Fx;

    void AICare4Trigger() { run(AICare4Trigger_C()); }
    void Function2Start() { run(Function2Start_C()); }
    void Function1Click(int index) { run(index == 0 ? Function1Right() : wrongFunction(function1Btn, scoreText)); }
    void Function2Click(int index) { run(index == 1 ? Function2Right() : wrongFunction(function2Btn, scoreText)); }
    void SpeakerTrigger();
    void AddScore(int score) { addScene3Score(score, scoreText); }

private:
    Routine startRoutine() override { return AICareScene4Start(); }
    Routine AICareScene4Start();
    Routine AICare4Trigger_C();
    Routine Function2Start_C();
    Routine Function1Right();
    Routine Function2Right();

    VQ_EXPOSE(c000300006_AICare4Manager, scoreText, customerCanvas, customerImg1, customerImg2, function1Canvas,
              function2Canvas, speakerImg, function1Btn, function2Btn, bg1_L, bg1_R, bg2_L, bg2_R, robot_Animator,
              robot_Trigger, robot_Fx, speaker_Trigger, speaker_Fx, AICare4Trigger, Function2Start, Function1Click,
              Function2Click, SpeakerTrigger, AddScore)
};

/// The robot's clip events in scene 4.
class c000300006_AICare4RobotAnim : public Component {
public:
    Ref<Animator> animator;

    void Frame200() { animator->speed = 0; }
    void Frame350() { play("05-07-04"); }
    void Frame600() { run(Frame600_C()); }
    void Frame601() { play("05-07-07"); }
    void Frame900() { Scenes::load("Aicare_Scene_5"); }

private:
    void wake() override { animator = node().get<Animator>(); }
    Routine Frame600_C();

    VQ_EXPOSE(c000300006_AICare4RobotAnim, Frame200, Frame350, Frame600, Frame601, Frame900)
};

/// Scene 5: the film in its panel, for 18 s.
class c000300006_AICare5Manager : public FutureSceneManager {
public:
    Ref<Node> videoCanvas;

private:
    Routine startRoutine() override { return AICareScene1Start(); }
    Routine AICareScene1Start();

    VQ_EXPOSE(c000300006_AICare5Manager, videoCanvas)
};

/// Scene 6: a question, a search for six objects against the clock, the ambulance, and a second question.
class c000300006_AICare6Manager : public FutureSceneManager {
public:
    Ref<Node> scoreCanvas;
    Ref<Text> scoreText;
    Ref<Node> function1Canvas, function2Canvas, bagCanvas;
    List<Ref<RayButton>> function1Btn, function2Btn;
    List<Ref<Node>> bagIcons, triggerIcons, objTriggers;
    Ref<Node> bg1_L, bg1_R, bg2_L, bg2_R;
    Ref<Animator> robot_Animator;
    int objCount = 6;  ///< objects still to find
    Ref<AudioSource> sirenSound;

    void Function1Click(int index) { run(index == 0 ? Function1Right() : wrongFunction(function1Btn, scoreText)); }
    void Function2Click(int index) { run(index == 1 ? Function2Right() : wrongFunction(function2Btn, scoreText)); }
    void Anim550Frame();
    void Anim550FrameAfter();
    void ObjSelected(int index);
    void ObjFindEnd() { run(ObjFindEnd_C()); }
    void AddScore(int score) { addScene3Score(score, scoreText); }

private:
    Routine startRoutine() override { return AICareScene6Start(); }
    Routine AICareScene6Start();
    Routine Function1Right();
    Routine Function2Right();
    Routine ObjFindTimer();
    Routine FindAll();
    Routine ObjFindEnd_C();

    bool searchEnded_ = false;

    VQ_EXPOSE(c000300006_AICare6Manager, scoreCanvas, scoreText, function1Canvas, function2Canvas, bagCanvas,
              function1Btn, function2Btn, bagIcons, triggerIcons, objTriggers, bg1_L, bg1_R, bg2_L, bg2_R,
              robot_Animator, objCount, Function1Click, Function2Click, Anim550Frame, Anim550FrameAfter, ObjSelected,
              ObjFindEnd, AddScore)
};

/// The robot's clip events in scene 6.
class c000300006_AICare6RobotAnim : public Component {
public:
    Ref<Animator> animator;

    void Frame550() { run(Frame550_C()); }
    void Frame750() { Scenes::load("Aicare_Scene_7"); }

private:
    void wake() override { animator = node().get<Animator>(); }
    Routine Frame550_C();

    VQ_EXPOSE(c000300006_AICare6RobotAnim, Frame550, Frame750)
};

/// Scene 7: the film, cut after 9 s.
class c000300006_AICare7Manager : public FilmScene {
    VQ_EXPOSE(c000300006_AICare7Manager)
};

/// Scene 8: the board, then the closing film.
class c000300006_AICare8Manager : public FutureSceneManager {
public:
    Ref<Node> scoreCanvas, videoCanvas;
    Ref<ScoreBoard> board;

private:
    Routine startRoutine() override { return AIScene8Start(); }
    Routine AIScene8Start();

    VQ_EXPOSE(c000300006_AICare8Manager, scoreCanvas, videoCanvas, board)
};

}  // namespace vq::app::c000300006
