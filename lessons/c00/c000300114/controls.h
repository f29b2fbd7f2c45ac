#pragma once

#include "frameworks/safety_kit/explain.h"
#include "lessons/c00/c000300114/school.h"

/// The school lesson's other controls: the cover's settings, the explanation's buttons, the classroom door that is
/// dragged open, the gaze gauge, the flickering lamps and the pupils who start running as the pupil walks by.
namespace vq::app::c000300114 {

/// The cover's buttons: the settings window and its play-style and quality choices, and the play-style starts.
class Interact_CoverButtons : public InteractOBJ {
public:
    enum class ButtonType {
        Setting = -2,
        Setting_Close = -1,
        Setting_Playstyle_Joystic = 0,
        Setting_Playstyle_Gyro = 1,
        Setting_Quality_High = 2,
        Setting_Quality_Low = 3,
        Play_Gyro = 4,
        Play_Joystic = 5
    };
    friend VQ_ENUM_RANGE(ButtonType, -2, 5)

        Ref<Node> settingWindow;
    ButtonType buttonType = ButtonType::Setting;

    void Func_Enter() override;

private:
    void start() override;
    void toggleOn();

    VQ_EXPOSE(Interact_CoverButtons, settingWindow, buttonType)
};

/// The cover's start: it stops catching the pointer and moves the cover on.
class Interact_Start : public InteractOBJ {
public:
    Ref<Image> fadeIMG;
    float fadeDuration = 0;

    void Func_Enter() override;

    VQ_EXPOSE(Interact_Start, fadeIMG, fadeDuration)
};

/// A sound check: without `linkButton` it plays the first effect on and on; with it, it stops what that one plays.
class TestSound : public InteractOBJ {
public:
    int sourceID = -1;  ///< the source playing, -1 for none
    Ref<TestSound> linkButton;

    void Func_Enter() override;

    VQ_EXPOSE(TestSound, sourceID, linkButton)
};

/// Skips the lesson video: the screen goes black, then the classroom.
class Interact_IntroSkip : public InteractOBJ {
public:
    void Func_Enter() override;
    void RunNextScene();

private:
    void start() override;

    VQ_EXPOSE(Interact_IntroSkip, RunNextScene)
};

/// Loads `targetSceneName` after the click.
class Interact_LoadsceneButton : public InteractOBJ {
public:
    bool isSceneChange = false;
    String targetSceneName;

    void Func_Exit() override;

    VQ_EXPOSE(Interact_LoadsceneButton, isSceneChange, targetSceneName)
};

/// Moves the explanation on after `waitTime`; clicks while it waits are ignored.
class Interact_NextStep : public InteractOBJ {
public:
    float waitTime = 0;

    void Func_Exit() override;

private:
    Routine wait();

    RoutineHandle waitBump;

    VQ_EXPOSE(Interact_NextStep, waitTime)
};

/// Starts the matching quiz.
class Interact_MatchQuizStart : public InteractOBJ {
public:
    void Func_Enter() override;

    VQ_EXPOSE(Interact_MatchQuizStart)
};

/// Closes the panel it sits on, and makes the matching usable again.
class Interact_DescClose : public InteractOBJ {
public:
    Ref<Node> target;

    void Func_Enter() override;

private:
    void start() override;

    VQ_EXPOSE(Interact_DescClose, target)
};

/// Drags its target along its chosen local axes with the pointer, within [`min`, `max`]; the lower limit opens it
/// for good.
class Frax_SolidDrag : public Component {
public:
    DragOption targetAxis;
    float speed = 3000;
    float min = -5, max = 5;
    Ref<Node> target;  ///< empty: its own node
    bool isReady = false;

    void Set_Ready(bool _isReady) { isReady = _isReady; }
    bool isDone() const { return done_; }

private:
    void start() override;
    void update() override;
    Vec3 pointerPoint(bool mirrored) const;
    void complete();

    Ref<Camera> cam;
    Vec3 axisV;
    bool done_ = false;

    VQ_EXPOSE(Frax_SolidDrag, targetAxis, speed, min, max, target, Set_Ready)
};

/// The classroom door: in the viewer it opens as the pupil walks in; on the tablet the pupil drags it open.
class Interact_Door : public InteractOBJ, public TriggerHandler {
public:
    Ref<Frax_SolidDrag> drag;
    Ref<Animator> animator;
    Ref<Frax_OutlineFlicker> outline;
    bool soundChanged = false;

private:
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

    VQ_EXPOSE(Interact_Door, drag, animator, outline)
};

/// A gaze click: while the centre of the view rests on an interactive object, the gauge fills, and when it is full
/// the object is clicked once.
class Click : public Component {
public:
    Ref<Image> gauge;
    float gaugeTime = 1;  ///< fill a second

    void Reset_Gage();

private:
    void update() override;

    int nowID = 0;
    bool isClicked = false;
    Ray ray;
    GazeOnset onset_;

    VQ_EXPOSE(Click, gauge, gaugeTime, Reset_Gage)
};

/// A lamp that flickers now and then while its animation runs, until it is told to stop.
class TurnOffLight : public Component {
public:
    Ref<Renderer> lights;
    List<Shared<Material>> lightMat;  ///< lit, dark
    Ref<Animator> animator;
    bool isOn = true;
    bool stop = false;

    void Flicker();
    void Flickering();
    void StopFlicker() { stop = true; }

private:
    Routine flickerAfter(int _seconds);

    VQ_EXPOSE(TurnOffLight, lights, lightMat, animator, isOn, stop, Flicker, Flickering, StopFlicker)
};

/// Lets a pupil run off when the pupil walks in.
class NPC_RunTrigger : public Component, public TriggerHandler {
public:
    Ref<NPC_Agent> npcAgent;

private:
    void onTriggerEnter(Ref<Collider> other) override;

    VQ_EXPOSE(NPC_RunTrigger, npcAgent)
};

}  // namespace vq::app::c000300114
