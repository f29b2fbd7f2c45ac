#pragma once

#include "frameworks/scenario/core.h"

/// The screen pieces that the commands show, hide and cue, the game timer, the curtains and the small buttons.
namespace vq::app::scenario {

// Steps that the chapter pieces take on what their scene data may leave empty; each does nothing then.

/// Plays the clip on the source in place of what it plays, and gives its length (0 without either).
float playFor(const Ref<AudioSource>& source, const Shared<AudioClip>& clip);
void switchButton(const Ref<Button>& button, bool on);
/// Switches the button on or off, and its look with it: off, it takes its disabled look at once, as a control that is
/// not interactable does, where a component switched off would keep the look it had; on again, it is plain from its
/// next frame.
void switchButtonAndItsLook(const Ref<Button>& button, bool on);
void switchNode(const Ref<Node>& node, bool on);
void switchImage(const Ref<Image>& image, bool on);

/// A panel is shown exactly while its node is active.
class UiPanel : public Component {
public:
    void Show();
    void ShowNoSound();
    void Hide();
    virtual void OnShow() {}
    virtual void OnHide() {}

private:
    VQ_EXPOSE(UiPanel, Show, ShowNoSound, Hide)
};

/// A panel in the 3D scene: its canvas takes the rays of the kept VR control's left UI camera.
class UiWorldPanel : public UiPanel {
public:
    Ref<Canvas> _canvas;

protected:
    void wake() override;

private:
    VQ_EXPOSE(UiWorldPanel)
};

/// In 3D, places a board each time it opens so that the resting aim, the dot at the middle of the screen, lies on none
/// of its words nor on a control that takes a press: a dot on a letter reads as a mark or hides one. Once it is laid
/// out, it is raised, lowered or moved a little aside in its plane as little as will do, where it stays whole on the
/// screen and meets no more of the chapter's other boards, nor of the mission board, than where it was placed. Where no
/// such move clears the aim, and in the viewer, whose gaze has rules of its own, it keeps its place.
class AimClearance : public Component {
public:
    /// Room kept clear above and below the aim, for each unit of the board's distance: half the dot and as much again,
    /// and what of a line's letters reaches past it.
    float clearance = 0.02f;

private:
    void onEnable() override;
    void lateUpdate() override;
    /// How far to move it in its plane, up or down or else aside, to clear the aim; nothing where the aim is clear or
    /// no move clears it.
    Vec3 shiftClear();

    int frames_ = 0;         // since it opened
    bool moved_ = false;     // by the shift below, and not moved since by anything else
    Vec3 shift_, placedAt_;  // the shift in its parent, and the local position that it gave

    VQ_EXPOSE(AimClearance, clearance)
};

/// A world panel with three numbered cues that the scenario sends.
class UiGamePanel : public UiWorldPanel {
public:
    virtual void ReOrder1() {}
    virtual void ReOrder2() {}
    virtual void ReOrder3() {}

private:
    VQ_EXPOSE(UiGamePanel)
};

/// The mission panel: the caption of the current mission and the running score.
class UiMissionInfo : public UiWorldPanel {
public:
    Ref<Text> txtScore;
    List<Ref<Node>> goMissions;

    using UiPanel::Show;
    using UiPanel::ShowNoSound;
    void Show(int missionNumber);
    void ShowNoSound(int missionNumber);
    void UpdateScore(int score);

private:
    void showCaption(int missionNumber);

    VQ_EXPOSE(UiMissionInfo, txtScore, goMissions)
};

/// An empty score sheet.
class UiScore : public UiWorldPanel {
public:
    Ref<Text> txtMission;
    Ref<Text> txtQuiz;
    Ref<Text> txtTotal;
    Ref<Image> imgGrade;
    List<Shared<Texture>> sprGrades;

private:
    void start() override;

    VQ_EXPOSE(UiScore, txtMission, txtQuiz, txtTotal, imgGrade, sprGrades)
};

/// A canvas that takes the rays of the VR control's left UI camera, if there is a VR control.
class UIObjectFrame : public Component {
public:
    Ref<Canvas> canvas;

private:
    void start() override;

    VQ_EXPOSE(UIObjectFrame, canvas)
};

/// What a game with a time limit offers its timer.
class IGameTimer {
public:
    virtual ~IGameTimer() = default;
    virtual void GameTimeStart(bool b) = 0;
    virtual void GameTimerRest() = 0;
    virtual void GameTimeEnd() = 0;
};

/// Counts the frames' time while started and tells the game on its node when the limit is passed.
class GameTimer : public Component {
public:
    float Timer = 120;  ///< seconds
    bool isStart = false;
    float timeCount = 0;
    float timeLimit = 0;
    Ref<IGameTimer> listener;

    void GameTimeStart(bool b) { isStart = b; }
    void GameTimerReset() { timeCount = 0; }
    void GameTimeEnd();
    /// The timer beside a game, kept in `kept` once found.
    static Ref<GameTimer> on(Component& game, Ref<GameTimer>& kept);
    /// Starts or stops, or resets, the timer beside a game, if it has one.
    static void startOn(Component& game, Ref<GameTimer>& kept, bool b);
    static void resetOn(Component& game, Ref<GameTimer>& kept);

private:
    void start() override;
    void update() override;

    VQ_EXPOSE(GameTimer, Timer, isStart, timeCount, GameTimeStart, GameTimerReset)
};

/// The black curtain in front of the view. Fading out makes it opaque and leaves it on; fading in clears it and
/// switches it off.
class UiCurtainScreen : public Component {
public:
    Ref<Image> imgBlock;

    Routine FadeOut(Values v);
    Routine FadeIn(Values v);
    /// Both fade to opaque black, whatever colour is given.
    RoutineHandle FadeIn(Color color, float duration);
    RoutineHandle Fade_Out(float duration);
    Routine RoutineFade(Color color, float duration);
    void Active(Color color);
    void Disable();
    virtual void OnAwake();

protected:
    void wake() override { OnAwake(); }

private:
    VQ_EXPOSE(UiCurtainScreen, imgBlock, Active, Disable)
};

/// The red alarm overlay: switched on the first time, it settles in front of the left UI camera, blinks and sounds.
class UiEmergencyCurtainScreen : public UiCurtainScreen {
public:
    Ref<AudioSource> audioSource1;
    Shared<AudioClip> audioClip;
    /// The alarm sounds in the blink cycle and the overlay is kept when switched off, rather than an alarm routine
    /// of its own (clip length + 2.5 s) and removal when switched off.
    bool alarmInBlink = false;

    RoutineHandle FadeIn(float duration);
    RoutineHandle Fade_Out(float duration);
    Routine EmergencStart();
    Routine EmergencSoundStart();
    void OnAwake() override {}

private:
    void start() override;
    void onDisable() override;

    bool EmergencFlag = false;

    VQ_EXPOSE(UiEmergencyCurtainScreen, audioSource1, audioClip, alarmInBlink)
};

/// A click event for a node that pointers and the gaze can click.
class PhysicsButton : public Component, public PointerClickHandler {
public:
    Event<> m_OnClick;

    Event<>& onClick() { return m_OnClick; }
    void onPointerClick(PointerEvent& event) override;

private:
    VQ_EXPOSE(PhysicsButton, m_OnClick)
};

/// Gives a button, a physics button or both the lesson's click sound.
class ButtonSound : public Component {
public:
    void OnClickButton();

private:
    void wake() override;

    VQ_EXPOSE(ButtonSound, OnClickButton)
};

/// A button on a 3D object: a press and a release on it within one 80-pixel cell, seen through the left UI camera.
class Object3DButton : public Button {
public:
    Vec3 mousePoint;

    static bool CheckPoint(Vec3 oPoint, Vec3 nPoint);

private:
    void update() override;

    VQ_EXPOSE(Object3DButton, mousePoint)
};

/// One button that ends a pause by a jump.
class UIOneButton : public UiWorldPanel, public IUnitOrder {
public:
    String GotoGroupKey;
    Ref<Button> button;
    bool enabledFlag = true;

    void OnClick();
    void InitOrder() override;
    void ReOrder1() override { notImplemented("UIOneButton.ReOrder1"); }
    void ReOrder2() override { notImplemented("UIOneButton.ReOrder2"); }
    void ReOrder3() override { notImplemented("UIOneButton.ReOrder3"); }

private:
    void start() override;

    VQ_EXPOSE(UIOneButton, GotoGroupKey, button, enabledFlag, OnClick, InitOrder)
};

/// Fixes its node `Depth` units in front of the left UI camera, or of the rig's fixed frame.
class FixCameraView : public Component {
public:
    bool Fix = true;
    bool OnceShow = true;
    float Depth = 1.7f;       ///< how far in front of the view
    bool onFixFrame = false;  ///< under the rig's `UIFixFrame` rather than the left UI camera

    void SetFix();

private:
    void start() override;
    void onDisable() override;

    VQ_EXPOSE(FixCameraView, Fix, OnceShow, Depth, onFixFrame, SetFix)
};

/// Shakes the look centre while its duration lasts.
class CameraShake : public Component {
public:
    Ref<Node> camTransform;
    float shakeDuration = 0;
    float shakeAmount = 0.7f;
    float decreaseFactor = 1;
    Vec3 originalPos;

private:
    void wake() override;
    void onEnable() override;
    void update() override;

    VQ_EXPOSE(CameraShake, camTransform, shakeDuration, shakeAmount, decreaseFactor)
};

}  // namespace vq::app::scenario
