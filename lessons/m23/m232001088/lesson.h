#pragma once

#include "frameworks/grade3_kit/lesson_start.h"

enum class m232001088_ContentStates {
    INTRO_01,
    INTRO_02,
    DIPPER_01,
    DIPPER_02,
    DIPPER_FIND_STARS,
    DIPPER_SELECT_STAR,
    DIPPER_PRE_RESULT,
    DIPPER_RESULT,
};

namespace vq::app::m232001088 {

using ContentStates = m232001088_ContentStates;
using grade3_kit::ButtonClickSoundExtension;
using grade3_kit::ComponentInit;
using grade3_kit::Singleton;
using grade3_kit::SoundManager;
using grade3_kit::TimerStream;
using grade3_kit::VizoObjectRayReceiver;
using grade3_kit::AnimatorExtension::GetAnimatonLength;
/// The lesson's machine announces nothing.
using Machine = state_machine::Quorra::StateMachine<ContentStates, state_machine::SilentLog>;

/// A stream that the owner's node keeps until it has finished.
Shared<TimerStream> keptStream(Component& owner);
/// One step after `seconds`, on a stream of its own that nothing cancels.
void waitThen(Component& owner, float seconds, Callback<> step);

/// Every descendant of the object, depth first: a child, then its descendants, then the next child.
List<Ref<Node>> GetChildObjectRecursive(const Ref<Node>& object);

/// Holds the lesson's machine, built on the first frame in the first state.
class Logic : public Singleton<Logic> {
public:
    Shared<Machine> StateMachine() const { return stateMachine; }

private:
    void wake() override;
    void start() override;

    Shared<Machine> stateMachine;

    VQ_EXPOSE(Logic)
};

/// The same machine, for a scene that holds it on a component of its own in place of `Logic`.
class ContentStatesBehaviour : public Component {
public:
    Shared<Machine> StateMachine() const { return stateMachine; }

private:
    void start() override;

    Shared<Machine> stateMachine;

    VQ_EXPOSE(ContentStatesBehaviour)
};

/// The sky through the telescope: its animator plays the views, and the two constellations and the Big Dipper's stars
/// are the targets of the gaze.
class Telescope : public Singleton<Telescope> {
public:
    Ref<Animator> animator;
    Ref<VizoObjectRayReceiver> scope, Big_Dipper, Casiopea;
    Ref<Animator> Big_Dipper_Animator, Casiopea_Animator;

    /// The constellations off; the stars that are not yet selected on, or every star off.
    void Interact_Stars(bool interact = true);
    /// The constellations on, their stars off.
    void Interact_Big_Dipper();
    /// Everything off, the stars unselected and the constellations in their first pose.
    void Rewind();
    /// True for no stars at all.
    bool AllStartSelected() const;
    void quit();

private:
    void wake() override;
    List<Ref<VizoObjectRayReceiver>> starReceivers() const;
    void constellationsInteractable(bool on);

    VQ_EXPOSE(Telescope, animator, quit)
};

/// Draws the path that its star traces over a year, sampled every 0.05 s up to 100 points, finds the centre of that
/// circle at the 90th point and, once asked, a pulsing radius from the centre to the first point.
class StarAnim : public Component {
public:
    static constexpr int maxPoints = 100;
    static constexpr int centrePoints = 90;
    static constexpr float sampleSeconds = 0.05f;

    bool animationOn = false;
    float timer = 0;
    List<Vec3> TempLineRendererPosition;
    bool iscentered = false;
    Vec3 centerpoint;
    float ftimer = 0;
    Ref<Node> LineChild;
    bool lineFlickers = false;
    Ref<Node> Text1, Text2;

    void OpenAnim() { animationOn = true; }
    void PlayFlickerling();
    void CloseAnim();

    /// Half-way from the first point to the point among the first 89 that lies farthest from it; zero for none.
    static Vec3 centreOf(const List<Vec3>& points);

private:
    void update() override;
    Ref<LineRenderer> trail() const;
    bool labelsAreShown() const;

    VQ_EXPOSE(StarAnim, animationOn, Text1, Text2, OpenAnim, PlayFlickerling, CloseAnim)
};

/// One of the seven stars: picked by gaze, it has the telescope zoom to it, draws its parallax and tells its distance,
/// which its label keeps after the confirmation.
class BigDipperStar : public Component {
public:
    Ref<Node> Sphere;
    List<Shared<Texture>> StarcheckSprites;
    Ref<Node> text, dtext;
    bool dtextcheck = false, textcheck = false;
    bool IsSelected = false;
    bool check = false;
    List<Ref<Node>> Stars;
    List<Ref<Node>> StarsTexts;
    Ref<Node> Point;
    Ref<VizoObjectRayReceiver> rayReceiver;
    Ref<Node> DB;
    bool animcheck = false;
    String name;
    String dist;
    float animTime = 0;
    bool alreadydone = false;
    Ref<Node> Confirm;

    void getClicked();
    void InteractableUpdate();
    void Rewind();
    void getClick();
    void End(float seconds);
    void ExitGame();

    /// The star's Korean name, its result text and the result's font size; empty for a name outside the table.
    struct Row {
        const char* object;
        const char* name;
        const char* result;
        float fontSize;
    };
    static const Row* rowOf(const String& objectName);
    /// The result of a star outside the table.
    static String generalResult(const String& name, const String& dist);
    /// The stars whose name label shows a distance.
    static int doneCount(const List<Ref<Node>>& starsTexts);
    /// Appends the distance after the name once.
    static void writeDistance(const Ref<Node>& label, const String& distance);

private:
    void wake() override;
    void start() override;
    void update() override;
    void pick();
    void showResult(float loopLength);
    void confirmed(float backLength);
    void skipAll(float backLength);
    Ref<Text> checkText() const;

    float backLength_ = 0;

    VQ_EXPOSE(BigDipperStar, Sphere, StarcheckSprites, DB, getClicked, Rewind, End, ExitGame)
};

/// The panels on the camera rig: the contents, the telescope's explained views, the description popup, the naming of
/// the stars and the exit.
class UI_Canvas : public Singleton<UI_Canvas> {
public:
    Ref<Node> UI_Title, UI_Description, UI_NameButton, Btn_Next;
    List<Ref<Node>> Stars;
    Ref<Node> Btn_Content01, Btn_Content02, UI_Checking;
    bool check = false;
    Ref<Node> UI_StarCheck, UI_Alert, UI_Exit, Confirm, Btn_Complete;
    Ref<Node> SunRig;
    int state = 0;

    static constexpr const char* instruction =
        "별들을 선택해 별까지의 거리를 측정해 봅시다.\r\n지구의 운동에 의해 별이 배경하늘에 그리는 원의 \r\n크기에 "
        "주목해 주세요. 별이 멀수록 원의 크기가 작아집니다. \r\n거리 측정의 단위는 빛의 1년 이동거리인 광년입니다.";

    void ShowDescriptionPopup(int descIndex, float time = 2.0f, Callback<> onComplete = {});
    void GoAnim();
    void TurnOff();
    void DestroyObject() {}
    void Complete();

private:
    void wake() override;
    void update() override;
    void nameStars();

    VQ_EXPOSE(UI_Canvas, SunRig, GoAnim, Complete)
};

/// The screen's panel set: the ring of the telescope's eyepiece.
class Static_UI_Canvas : public Singleton<Static_UI_Canvas> {
public:
    Ref<Node> Img_TelescopeView;

private:
    void wake() override;

    VQ_EXPOSE(Static_UI_Canvas)
};

/// Turns its text the way the camera looks.
class TextFace : public grade3_kit::FacingLabel {
    VQ_EXPOSE(TextFace)
};

/// Lets its text fade in and out.
class TextFlicker : public Component {
public:
    float timer = 0;

private:
    void update() override;

    VQ_EXPOSE(TextFlicker)
};

/// Lays its children in a centred row with these margins and spacing.
class textform : public Component {
public:
    int x = 0, y = 0;
    float spacing = 0;

private:
    void start() override;
    void update() override;

    Ref<RowLayout> layout;

    VQ_EXPOSE(textform, x, y, spacing)
};

/// The Earth's orbit about this object, traced once and hidden.
class SunLine : public Component {
public:
    Ref<Node> Earth;
    Ref<LineRenderer> LR;

private:
    void start() override;

    VQ_EXPOSE(SunLine, Earth)
};

/// A circle of `Radius` about the object, laid half a second after the first frame, without width until one is set.
class LineRendererSet : public Component {
public:
    Ref<Node> Moon, Point;
    float Radius = 1;
    Ref<LineRenderer> LR;

private:
    void start() override;
    void lay();

    Shared<TimerStream> stream;

    VQ_EXPOSE(LineRendererSet, Moon, Point, Radius)
};

/// The widths of its line, whenever it is enabled.
class LineRendererWidth : public Component {
public:
    float startWidth = 0.1f, endWidth = 0.1f;

private:
    void onEnable() override;

    VQ_EXPOSE(LineRendererWidth, startWidth, endWidth)
};

/// Stands where `Point` is and turns `speed` degrees each frame.
class RotatePoint : public Component {
public:
    Ref<Node> Point;
    float speed = 1;

private:
    void update() override;

    VQ_EXPOSE(RotatePoint, Point, speed)
};

/// Turns `speed` degrees a second; with `end` it stops once it faces forward, with `stopbehaviour` it turns one second
/// and rests one.
class RotateSelf : public Component {
public:
    float speed = 10;
    bool stopbehaviour = false, end = false;
    float onesec = 0;

    /// Whether this frame turns, after `onesec` has grown.
    bool turnsNow();

private:
    void start() override { onesec = 0; }
    void update() override;

    VQ_EXPOSE(RotateSelf, speed, stopbehaviour, end)
};

/// Stands where `Point` is.
class SetPosition : public Component {
public:
    Ref<Node> Point;

private:
    void update() override;

    VQ_EXPOSE(SetPosition, Point)
};

class MoonMovement : public Component {
public:
    Ref<Node> Earth;
    Ref<LineRenderer> LR;
    float state = 0;

    void OrbitRotate(float speed);

    VQ_EXPOSE(MoonMovement, Earth, state, OrbitRotate)
};

/// The angle Earth, Sun, star; the short star stands in while the far one is hidden.
class AngleLiner : public Component {
public:
    Ref<Node> Sun, Earth, FixedStar, FixedStarShort;
    Ref<LineRenderer> LR;

private:
    void onEnable() override;
    void update() override;

    VQ_EXPOSE(AngleLiner, Sun, Earth, FixedStar, FixedStarShort)
};

/// A sight line from the object through its target star and a quarter of the way back beyond the object.
class FixedStarLineSet : public Component {
public:
    Ref<LineRenderer> LR;
    Ref<Node> TargetStar;

private:
    void start() override;
    void update() override;

    VQ_EXPOSE(FixedStarLineSet, TargetStar)
};

class AngleLineSet : public Component {
public:
    int segments = 0;

    VQ_EXPOSE(AngleLineSet, segments)
};

/// The kit's start and exit, with what this lesson adds: its panels, shown once the view is chosen, and the lists of
/// sky objects that the other scripts read.
class DravikHotfix : public grade3_kit::ModePopupStart {
public:
    Ref<Node> uiCanvas;
    List<Ref<Node>> casio, dipperStars, lineDipper;

    static Ref<DravikHotfix> first();

    /// The viewer's stereo if chosen, the panels, the gaze wiring and the two contents.
    void Set_NextScene() override;
    void NextScene();

protected:
    void wake() override;

private:
    VQ_EXPOSE(DravikHotfix, uiCanvas, casio, dipperStars, lineDipper)
};

/// The exit of the scene's start script.
void quitLesson();

}  // namespace vq::app::m232001088
