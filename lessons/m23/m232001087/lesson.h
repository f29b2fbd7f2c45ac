#pragma once

#include "frameworks/grade3_kit/lesson_start.h"
#include "frameworks/manager_kit/program.h"
#include "frameworks/program_kit/rig.h"

enum class m232001087_ContentStates {
    INTRO_01,
    INTRO_02,
    INTRO_03,
    MAIN_01,
    MAIN_02,
    MAIN_03,
    MAIN_04,
    MAIN_05,
    MAIN_06,
    MAIN_07,
    MAIN_08,
    MAIN_09,
    MAIN_10,
};

namespace vq::app::m232001087 {

using ContentStates = m232001087_ContentStates;
using grade3_kit::ButtonClickSoundExtension;
using grade3_kit::Singleton;
using grade3_kit::SoundManager;
using grade3_kit::TimerStream;
using grade3_kit::VizoObjectRayReceiver;

/// The lesson's machine names each new state once the old one has left, before the new one enters.
struct AfterExitLog {
    static void write(const String&, const String&) {}
    static void changed(const String& next);
};

/// The lesson's machine and the animator of its 3D set.
class Logic : public Singleton<Logic> {
public:
    using Machine = state_machine::Quorra::StateMachine<ContentStates, AfterExitLog>;

    /// The 3D set: "BGM", "Ground", "Desk", "Lightbulb", "Roughness meter" and "Star" below it.
    Ref<Node> starRating;
    Ref<Animator> animator;

    virtual Shared<Machine> StateMachine() const { return stateMachine; }

private:
    void wake() override;
    void start() override;

    Shared<Machine> stateMachine;

    VQ_EXPOSE(Logic, starRating)
};

void changeState(ContentStates state);
/// The length of a clip of the set's animator; 0 for none.
float animationLength(const String& clipName);

/// The lesson's exit.
class QuitButton : public Component {
public:
    void Button_Quit();
    void Quit();

    VQ_EXPOSE(QuitButton, Button_Quit, Quit)
};

/// The kit's chooser of the view; the lesson starts with Orion.
class vrmanager : public grade3_kit::ViewChooser {
    void StartLesson() override;

    VQ_EXPOSE(vrmanager)
};

/// The head tracking on the camera: the viewer's device is set up when it wakes with stereo off, and from the choice of
/// the view it tracks while the lesson's program manager plays by the gyroscope (without a manager it stays off). The
/// rig's drag adds its yaw on the handheld screen.
class XRRotate : public program_kit::XRRotate {
public:
    XRRotate() { setup = Setup::WhileStereoOff; }

    /// Tracking on in the gyro play style, from the present heading as forward.
    void StartTracking();

protected:
    void wake() override;

private:
    VQ_EXPOSE(XRRotate, StartTracking)
};

/// Draws its particle effect just before the scene's other see-through things (queue 2999), so that the glow never
/// covers the labels before it.
class ChangeRenderQueue : public Component {
    void start() override;

    VQ_EXPOSE(ChangeRenderQueue)
};

/// The five stars, which the pupil clicks twice over: first each shows its label, then its double flies to 10 pc.
class StarManager : public Singleton<StarManager> {
public:
    Ref<Node> vega, sirius, rigel, procyon, spica;
    int count = 0;
    int phase = 1;

    void StarClick(const String& name);
    /// Every "Text" and "ApparentGrade" below the stars.
    void ToggleActiveAllApparentGrade(bool flag);
    /// Each star's "Text" and the labels in it.
    void ToggleActiveAllStarText(bool flag);

private:
    void after(float seconds, Callback<> step);

    VQ_EXPOSE(StarManager, vega, sirius, rigel, procyon, spica, count, phase, StarClick, ToggleActiveAllApparentGrade,
              ToggleActiveAllStarText)
};

/// A star's animated double, hidden until the star hands over to it.
class StarAnimation : public Component {
public:
    /// With a clip player whose default clip it plays.
    Ref<Node> spareStar;
    /// The clip of the double's player whose length `getanimlength` gives.
    String ani;

    void RunStarAnimation();
    float getanimlength() const;

private:
    void start() override;

    VQ_EXPOSE(StarAnimation, spareStar, ani, RunStarAnimation)
};

/// The kit's label that faces the camera, here also as soon as it wakes or is switched on.
class TextFace : public grade3_kit::FacingLabel {
public:
    TextFace() { facesOnEnable = true; }

    VQ_EXPOSE(TextFace)
};

/// Draws Orion through its stars, following them when they move.
class orionLineRenderer : public Component {
public:
    /// At least seven.
    List<Ref<Node>> Stars;

private:
    void start() override { draw(); }
    void update() override { draw(); }
    void draw();

    VQ_EXPOSE(orionLineRenderer, Stars)
};

/// The light meter at four distances: each distance button once, its readings into the tables, then the graph.
class TableObject : public Singleton<TableObject> {
public:
    Ref<Node> tableButtons, tables;
    int count = 0;
    String currentDistance;

    void TableButtonClick();
    void AbsoluteViewButtonClick();
    void NextBtnClick();
    void SetDistanceButtonInteractable(bool flag);

private:
    void start() override;
    void onDistance(const Ref<Button>& button, const String& distance);

    VQ_EXPOSE(TableObject, tableButtons, tables, count, currentDistance)
};

/// The light meter's close button.
class RoughnessObject : public Singleton<RoughnessObject> {
public:
    void CloseButtonClick();

private:
    void start() override { CloseButtonClick(); }
    static void afterClose();

    VQ_EXPOSE(RoughnessObject)
};

/// The panels, texts and buttons of the lesson, the turn of Orion with the head, the restart and the final view.
class CanvasObject : public Singleton<CanvasObject> {
public:
    Ref<Node> title, mission, BtnNextLevel, StarNotice01, StarNotice02, MainCamera, OrionImg, BtnToSky, CNE;
    Ref<Animator> MainAnimator;
    bool isInSpace = false;
    Ref<Node> Grass, GlobalLight;
    bool isanimationon = false, firstplaying = true, isplaying = false, reversed = false;
    float angleval = 0;

    void TitleBtnClick();
    void EarthBtnClick();
    void QuitBtnClick();
    void Pc10BtnClick();
    void QuitAlwaysBtnClick();
    void HomeAlwaysBtnClick();
    void NextLevelButtonClick();
    void ToSkyButtonClick();
    Routine GoHome();

    static constexpr const char* shortCaption = "※별의 크기는 밝을수록 크게 표현되었습니다.";

private:
    void start() override;
    void update() override;
    void turnOrion();

    VQ_EXPOSE(CanvasObject, title, mission, BtnNextLevel, StarNotice01, StarNotice02, MainCamera, OrionImg, BtnToSky,
              CNE, MainAnimator, isInSpace, Grass, GlobalLight, isanimationon, firstplaying, isplaying, reversed,
              angleval)
};

}  // namespace vq::app::m232001087
