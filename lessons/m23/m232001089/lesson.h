#pragma once

// The Mars lesson: a start scene that asks how to watch and then plays the lesson's scenes in turn, a tour of three
// probes followed by five drone measurements, the voyage home and a ride on the roller coaster.
#include "frameworks/grade3_kit/lesson_start.h"
#include "lessons/m23/m232001089/fades.h"

namespace vq::app::m232001089 {

using grade3_kit::TimerStream;

/// The tag that lets the gaze ring choose a button.
inline constexpr const char* gazeTag = "Gaze_Button";

inline void setShown(const Ref<Node>& node, bool shown) {
    if (node) node->setActive(shown);
}

/// The text of the object, or of its first text below it (a panel's or a badge's line).
inline void setText(const Ref<Node>& node, StringView text) {
    if (const Ref<Text> label = node ? node->getInChildren<Text>(Inactive::Include) : Ref<Text>())
        label->setText(String(text));
}

/// The start and the scene chain. The first instance of a run is kept across the lesson's scenes until `Quit`; one
/// that wakes while it lives removes itself.
class DravikHotfix : public grade3_kit::ModePopupStart {
public:
    static inline Ref<DravikHotfix> Instance;

    Shared<AudioClip> btnSound;
    Ref<AudioSource> audioSource;
    /// The scenes of the chain by number: the start, Mars, the voyage, the roller coaster.
    List<String> SceneName = {"m232001089", "m232001089_01", "m232001089_02", "m232001089_03"};

    void LoadScene(int index);
    /// Loads scene `index` of the chain from the lesson; an unknown number or scene leaves the current one.
    Routine ChangeSceneCoroutine(int index);
    void NextScene() { LoadScene(1); }
    void PlyButtonClickSound() override;
    /// The catalogue's exit rule; the kept start goes with it.
    void Quit() override;

protected:
    void wake() override;
    void onDestroy() override;
    void Set_NextScene() override;

private:
    Routine nextSceneAfterAFrame();
    /// Each scene of the chain is watched in the view chosen at the start: its wiring gets the viewer's gaze or the
    /// handheld view.
    void wireView(const String& scene);

    VQ_EXPOSE(DravikHotfix, btnSound, audioSource, SceneName, LoadScene, NextScene, Quit)
};

/// A control that counts its presses, and one that goes back to Mars.
class Buttonscript : public Component {
public:
    int n = 0;

    void OnButtonPress();
    void StartScene1();

    VQ_EXPOSE(Buttonscript, n, OnButtonPress, StartScene1)
};

/// The exit of the scenes after Mars: the start's exit rule while the start lives.
class ExitButtonFix : public Component {
public:
    void ExitButton();

    VQ_EXPOSE(ExitButtonFix, ExitButton)
};

class GameManager;

/// The drone's flight out to its target and back; the target of the next flight is drawn when a flight ends.
class DroneAnimation : public Component {
public:
    Ref<Node> gm;
    bool land = false;
    Vec3 DronePosition, DroneGOPosition;
    int State = 0;
    float animstartmeter = 0, meter = 0;

    /// Where a soil measurement sends the following flight.
    static constexpr Vec3 groundPoint{235, 30, 175};

    void StatePlus() { ++State; }

protected:
    void start() override;
    void update() override;

    VQ_EXPOSE(DroneAnimation, gm, land, DronePosition, DroneGOPosition, State, animstartmeter, meter, StatePlus)
};

/// The result pages of the five measurements, with their page buttons; each page's clip has the page's name.
class InterfaceManager : public Component {
public:
    int pagenum = 0;
    List<Ref<Node>> AirPage, GravityPage, WaterPage, LandPage, TempPage;
    Ref<Node> SO;
    List<List<Ref<Node>>> Pages;
    Ref<Node> CurrentActivePage;
    Ref<Node> NextButton, PrevButton;
    Ref<GameManager> GM;

    void appearPage(int a, int b);
    void disappearPage();
    void NextPage(int);
    void PreviousPage(int);
    /// Each child followed by its own descendants, in child order.
    static List<Ref<Node>> GetChildObjectRecursive(const Ref<Node>& object);
    static void AppearObject(const Ref<Node>& object);
    static void DisappearObject(const Ref<Node>& object);
    static void AppearRecursive(const Ref<Node>& object);
    static void DisappearRecursive(const Ref<Node>& object);

protected:
    void start() override;

    VQ_EXPOSE(InterfaceManager, pagenum, AirPage, GravityPage, WaterPage, LandPage, TempPage, SO, NextButton,
              PrevButton, appearPage, disappearPage, NextPage, PreviousPage)
};

/// The Mars scene: the tour of the rover, the lander and the orbiter, then the drone's five measurements.
class GameManager : public Component {
public:
    struct Probe;

    bool isviewon = false;
    List<Ref<Node>> Buttons;
    Ref<Node> TheScale;
    List<Ref<Node>> ButtonTexts;
    Ref<InterfaceManager> IM;
    Ref<Node> TVObject;
    int State = 0;
    int ActivatedButton = 0;
    Ref<Node> Drone;
    Ref<Node> DroneText, DroneEndText;
    List<Shared<AudioClip>> Audios;
    Ref<Node> EndButton, SceneEndButton;
    Ref<Node> MROEndButton, InsightEndButton, RoverEndButton;
    List<Ref<Node>> Checks;
    Ref<Node> SO, Wifi, Sat;
    bool rover = false, insight = false, mro = false;
    Ref<Node> RoverButton, MROCheck, InsightCheck, RoverCheck, InsightButton, MROButton, InfoText;
    bool inscene = false;
    Ref<Node> Mars;
    List<Ref<Node>> FS;
    Ref<Node> ToNextButton;
    Ref<Node> Text_Rover, Text_Mro, Text_Insight;
    Ref<Node> ReturnButton_Mro, ReturnButton_Insight, ReturnButton_Rover;
    Ref<Node> ViewButton_Mro, ViewButton_Insight, ViewButton_Rover;
    Ref<Node> MainCamera;
    bool TiltRotateLock = true;
    Ref<Node> TiltInfo, TiltTarget;
    Ref<Node> tiltRig_Rover, tiltRig_Insight, tiltRig_Mro;
    Ref<Node> MarsRig;
    Ref<Node> Subtext;
    List<Shared<TimerStream>> ts;

    const List<bool>& Completed() const { return ButtonsCompleted; }

    void RoverAnim();
    void InsightAnim();
    void MROAnim();
    void RoverReturn();
    void InsightReturn();
    void MROReturn();
    void RoverView();
    void InsightView();
    void MroView();
    void RoverViewReturn();
    void InsightViewReturn();
    void MroViewReturn();
    void RoverSeeTexts();
    void InsightSeeTexts();
    void MroSeeTexts();
    void EndFirstScene();
    void ButtonPress(int buttonnum);
    void StatePlus();
    void StateZero() { State = 0; }
    void TheEnd();
    void GoToStartScene();
    void ExitGame();

    void PlayAudio(int num);
    void PlayAudio(StringView name);
    void SOPlayAudio(int num);
    void SOPlayAudio(StringView name);
    float GetAudioLength(StringView name) const;
    /// Shows each line as its clip plays, each timed from this call; returns the clips' summed length.
    float Subtexting(const List<String>& filename, const List<String>& text);
    void TiltRotation(const Ref<Node>& target);
    void ShowNextSceneButton();
    void SetSceneary(bool con);
    void ResetSceneary() { SetSceneary(false, false); }
    void SetCamera(const Ref<Node>& tiltRig);
    void ResetCamera(const Ref<Node>& = {});

    /// The clips and lines of each probe's subtitles.
    static const List<String>& SubtitleClips(int probe);
    static const List<String>& SubtitleLines(int probe);

protected:
    void start() override;
    void update() override;

private:
    void SetSceneary(bool con, bool offerNext);
    void goTo(const Probe& probe);
    void comeBack(const Probe& probe);
    void view(const Probe& probe, bool open);
    void seeTexts(const Probe& probe);
    void measurementStep();
    void setButtons(bool usable, bool keepChosen);
    Shared<TimerStream> after(float seconds, Callback<> step);
    Ref<Animator> marsAnimator() const;
    Ref<AudioSource> ownSource() const;
    static void play(const Ref<AudioSource>& source, Shared<AudioClip> clip);
    Shared<AudioClip> clipNamed(StringView name) const;
    const Probe& probe(int index) const;

    List<bool> ButtonsCompleted;
    int thestate = 0;
    bool first = false;
    /// The steps still to come of a flight to a probe or back, and of the drone part's start.
    List<Shared<TimerStream>> steps;
    Shared<TimerStream> roverLineEnd;
    bool toDrones = false;  ///< the way to the drones is taken: no probe is gone to again

    VQ_EXPOSE(GameManager, isviewon, Buttons, TheScale, ButtonTexts, IM, TVObject, State, ActivatedButton, Drone,
              DroneText, DroneEndText, Audios, EndButton, SceneEndButton, MROEndButton, InsightEndButton,
              RoverEndButton, Checks, SO, Wifi, Sat, rover, insight, mro, RoverButton, MROCheck, InsightCheck,
              RoverCheck, InsightButton, MROButton, InfoText, inscene, Mars, FS, ToNextButton, Text_Rover, Text_Mro,
              Text_Insight, ReturnButton_Mro, ReturnButton_Insight, ReturnButton_Rover, ViewButton_Mro,
              ViewButton_Insight, ViewButton_Rover, MainCamera, TiltRotateLock, TiltInfo, tiltRig_Rover,
              tiltRig_Insight, tiltRig_Mro, MarsRig, Subtext, RoverAnim, InsightAnim, MROAnim, RoverReturn,
              InsightReturn, MROReturn, RoverView, InsightView, MroView, RoverViewReturn, InsightViewReturn,
              MroViewReturn, EndFirstScene, ButtonPress, StatePlus, StateZero, TheEnd, GoToStartScene, ExitGame)
};

}  // namespace vq::app::m232001089
