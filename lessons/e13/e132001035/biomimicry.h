/*
 * Declares a lesson in five activities, run as a state machine, with touch, orbit and pinch
 * components around it. A stage number or a menu choice becomes a key from 1 to 5, and the key
 * decides State, first the question and then the reveal. The touch controller and MainController
 * refer to each other: the former takes taps on the objects in the scene, the latter keeps the
 * state, panels, sound, film and close-up. The animals turn and scale through ZoomView components,
 * which have to be off while a film, a close-up or the quit panel shows and on again afterwards.
 * The smaller gesture components hold no reference to the lesson.
 */
#pragma once

#include "frameworks/stage_menu/blink_effect.h"
#include "frameworks/stage_menu/stage_controller.h"
#include "frameworks/stage_menu/tracking.h"
#include "frameworks/stage_menu/zoom_view.h"

namespace vq::app::e132001035 {
using namespace stage_menu;

/// The narration's lines, in the order of the clip table.
enum EAUDIO_VOICE {
    eAUDIO_VOICE_BUTTON_SOUND,
    eAUDIO_VOICE_CAPTURE_SOUND,
    eAUDIO_VOICE_ANSWER_SOUND,
    eAUDIO_VOICE_NOANSWER_SOUND,
    eAUDIO_VOICE_NA_07_01_00,
    eAUDIO_VOICE_NA_07_01_01,
    eAUDIO_VOICE_NA_07_01_02,
    eAUDIO_VOICE_NA_07_01_03,
    eAUDIO_VOICE_NA_07_01_04,
    eAUDIO_VOICE_NA_07_01_05,
    eAUDIO_VOICE_NA_07_01_05_1,
    eAUDIO_VOICE_NA_07_01_06,
    eAUDIO_VOICE_NA_07_01_07,
    eAUDIO_VOICE_NA_07_01_07_1,
    eAUDIO_VOICE_NA_07_01_08,
    eAUDIO_VOICE_NA_07_01_09,
    eAUDIO_VOICE_NA_07_01_09_1,
    eAUDIO_VOICE_NA_07_01_10,
    eAUDIO_VOICE_NA_07_01_11,
    eAUDIO_VOICE_NA_07_01_11_1,
    eAUDIO_VOICE_NA_07_01_12,
    eAUDIO_VOICE_NA_07_01_04_1,
};

/// For key k the question is `2k` and the reveal `2k + 1`.
enum eStudyState {
    INIT,
    START,
    // Keys start at 1 because INIT and START take 0 and 1: key 1 gives 2 and 3, key 5 gives 10 and
    // 11. A state inserted above or among these would break that arithmetic.
    ACTIVITY1,
    ACTIVITY1_2,
    ACTIVITY2,
    ACTIVITY2_2,
    ACTIVITY3,
    ACTIVITY3_2,
    ACTIVITY4,
    ACTIVITY4_2,
    ACTIVITY5,
    ACTIVITY5_2,
};

// Declared ahead because the touch controller below refers to the lesson controller, which in turn
// refers back to it.
class MainController;

/// Takes the tap on the invention that the question asks about: the tapped one is confirmed, once.
class SwimmerTouchController : public Component {
public:
    Ref<Node> SwimmerCollider, AirconditionerWheel, MobileHolder, BionicCar, Excavotor;
    Ref<Node> Reblet, ImageConfirm, ExplainDialog, SwimmerSkinImage;
    Ref<MainController> mainController;

    /// What the lesson controller reaches: the five touchable objects, the confirmation panel, the swimsuit's picture.
    Ref<Node> SwimmerCollider1() const { return SwimmerCollider; }
    Ref<Node> AirconditionerWheel1() const { return AirconditionerWheel; }
    Ref<Node> MobileHolder1() const { return MobileHolder; }
    Ref<Node> BionicCar1() const { return BionicCar; }
    Ref<Node> Excavotor1() const { return Excavotor; }
    Ref<Node> Reblet1() const { return Reblet; }
    Ref<Node> SwimmerSkinImage1() const { return SwimmerSkinImage; }
    void setting();

private:
    void update() override;

    VQ_EXPOSE(SwimmerTouchController, SwimmerCollider, AirconditionerWheel, MobileHolder, BionicCar, Excavotor, Reblet,
              ImageConfirm, ExplainDialog, SwimmerSkinImage, mainController, setting)
};

/// Keeps a sub-camera above and behind a model.
class FollowImage : public Component {
public:
    Ref<Node> ARObject, SubCamera;

private:
    // The offset is added in local coordinates, so the camera sits right relative to the model
    // only if both nodes' parents share one frame. The position is rewritten at every update,
    // which overrides any other move of the camera; its rotation is left alone.
    void update() override { SubCamera->setLocalPosition(ARObject->localPosition() + Vec3(0, 0.7f, 1.5f)); }

    VQ_EXPOSE(FollowImage, ARObject, SubCamera)
};

/// An orbit about a followed object: a drag turns the yaw across the screen's width and the pitch within 40 to 85.
class mCameraController : public Component {
public:
    // The parent of this component's node is what takes the player's position, so the orbit's
    // centre moves with the player.
    Ref<Node> Player;
    // Pitch changes by 270 degrees over a drag of the full screen height. From 50, a drag down by
    // a tenth adds 27 and gives 77; a drag up by half would take off 135 and stops at 40.
    float xAngle = 0, yAngle = 50, xAngleTemp = 0, yAngleTemp = 0;
    Vec2 FirstPoint, SecondPoint;
    bool isCanRotate = true;

private:
    void start() override;
    void update() override;

    VQ_EXPOSE(mCameraController, Player, xAngle, yAngle, isCanRotate)
};

/// Grows and shrinks its object by a pinch, never below 0.05.
class TestZoom : public Component {
private:
    void update() override;

    // The previous touches, kept because a pinch shows only as a change in the distance between
    // two fingers.
    Touch oldTouch1, oldTouch2;

    VQ_EXPOSE(TestZoom)
};

namespace Lumentra_Sci_3_Animal {

/// Turns a target about the vertical with one finger and scales it with two.
class DesertZoomAndRotate : public Component {
public:
    Ref<Node> CurrentTarget, LocalObject;
    // The target's scale stops at maxScale: six pinches of factor 4 in a row still leave it at no
    // more than 1.5.
    float minScale = 1, maxScale = 1.5f, fscale = 1, defaultZooomScale = 1, perspectiveZoomSpeed = 1;
    float originScale = 1;

private:
    void start() override;
    // Starts the factor afresh at each enabling, so that an earlier pinch does not carry over. The
    // target's own scale is not touched here.
    void onEnable() override { fscale = defaultZooomScale; }
    void update() override;

    Ref<Camera> cameratarget;
    // A turn needs the finger's last position, and a still finger turns nothing. The yaw goes one
    // degree a pixel against the drag: 100 pixels to the right take it from 0 to 260.
    Vec2 PrevPoint;

    VQ_EXPOSE(DesertZoomAndRotate, CurrentTarget, LocalObject, minScale, maxScale, fscale, defaultZooomScale,
              perspectiveZoomSpeed)
};

}  // namespace Lumentra_Sci_3_Animal

/// Five inventions on the marker; for each, the pupil touches it, answers which animal it copies, and meets that
/// animal: turned, pinched, flown close, narrated and filmed.
class MainController : public StageController {
public:
    Ref<Node> PlayerCamera, ImageTarget, ARObject, NewRoot;
    Ref<ImageTargetControllerCustom> imageTargetAirConditioner;
    Ref<ImageTrackerBehaviourCustom> getImageTrackerBehaviourCustom;
    Ref<Node> AirConditioner, AirConditioner_Body, AirconObject, Fan_Blade, Humpback_whale, Humpback_whale_Body,
        OrigiWhale, MobileHolder, SpiderObject, SpiderBody, SpiderAll, SwimmerObject, SharkObject, SharkBody,
        BionicCarObject, YellowBoxFishObject, YellowBoxFishBody, yellowRot, yellow_boxfish, ExcavatorObject, MoleObject,
        Mole, Cylinder;
    Ref<Animator> MoleAnimation;
    Ref<Outline> whaleWing;
    Ref<Image> AnimalImage;
    List<Shared<Texture>> AnimalImageSprite;
    Ref<Node> VideoPlayImage, SharkSkinImage, SharkSkinManage, SharkImageBox;
    Ref<Node> CanvasMarkerRecognization, CanvasQuitConfirm, CanvasFade, CanvasQnA, CanvasSelectObject, CanvasMagnitude,
        CanvasVideo, CanvasComplete_Whale, CanvasComplete_Spider, CanvasComplete_YellowBoxFish, CanvasComplete_Mole;
    Ref<Node> PanelQuestion, panelQuestion_NoAnswer, ExplainDialog;
    Ref<Text> QuestionTitle, QuestionArObjectName, ExplainText;
    Ref<Button> MuteButton, UnMuteButton, CaptureButton, OfFirstButton, QuitMenuButton, GameExitButton, ConfirmButton,
        buttonQnAExit, ImageExitButton, ExplainExit, ButtonNext, ButtonMovie, VideoExitButton, ButtonMagnitude,
        NoMarkerButton, AirconditionerButton, MobileHolderButton, SwimmerButton, BionicCarButton, ExcavatorButton;
    List<Ref<AudioSource>> AnswerSounds;  ///< two only muted here, and the click
    Ref<SwimmerTouchController> swimmerTouchController;
    Ref<ZoomView> humpback_whaleZoom, spiderZoom, sharkZoom, yellowBoxFishZoom, moleZoom;
    Ref<VideoPlayer> _VideoPlayer;
    // Indexed by key minus one, so the shark's film, key 3, is entry 2.
    List<String> _videoURL;              ///< one a key, in key order
    List<Shared<VideoClip>> videoClips;  ///< shipped films, written to the media folder for an empty address

    eStudyState State = INIT;
    int key = 0;
    bool bCheck = true, bDelayCheck = true, bQuit = false;
    // Counts different activities done, not visits. With four counted, the reveal of the fifth
    // offers the end of the lesson in place of another invention.
    int CntImage = 0;
    // One entry an activity, so that a repeat is not counted again: the whale done twice leaves
    // CntImage at 1.
    List<bool> bCntImage = {true, true, true, true, true};
    // bButton is true once a close-up has arrived, and goes back to false when a stage change
    // re-poses the models.
    bool bButton = false, bHumpback = false, bSpider = false, bShark = false, bBoxFish = false, bMole = false;

    // Entries follow the keys but start at 0: stage 3 shows listExplainText[2].
    static const List<String> listExplainTitleString, listExplainARObjectName, listExplainText;

    const List<Ref<AudioSource>>& AnswerSounds1() const { return AnswerSounds; }
    void SetStudyState(eStudyState state);
    // StageNum runs from 1 to 5 and serves as the key, so stage 4 leads to state 8, ACTIVITY4.
    void OnStageChanged(int StageNum) override;
    void ShowQuestion(int k);
    void ShowExplain(int k);
    void ImageCntCheck();
    void Loading();
    void StartStudy();
    void StartDelay();
    void ColliderDelay() { touchColliders(true); }
    void ChangeVideoScene();
    // Turning and pinching come back here, having been off under the film. A film that never gets
    // ready never ends, so the exit button must close the panel by itself.
    void OnMoiveFinished();
    void SetRotAndScale();
    // Stands in for a recognised marker by placing the image target at (0, 0, 5), in front of the
    // camera.
    void NoMarker();
    // Sets the time scale to 0, so whatever runs on scaled time stands still until the panel
    // closes. Leaving for the main scene must set it back to 1 as well.
    void OpenQuit() override;
    // Restores the time scale to 1, but has to respect the mute: effects silenced before the panel
    // opened stay at volume 0.
    void CancelQuit() override;
    void OfFirst();
    void Magnitude();
    void Next();
    void Confirm();
    void ChooseObject(int k);

    Routine OutlineFlash();
    Routine VideoClipCheck(int index);
    // Grows the animal to a scale of its own, such as the whale from 2 to 5 or the mole from 5 to
    // 25, and then shows its panel. Switching the close-up off partway or at the end has to put
    // the rest scale back at once.
    Routine ZoomInObject(int AnimalKey);
    // The mole's close-up button and turning wait until its two-second dig is 80 per cent through,
    // about 1.6 seconds in.
    Routine AnimatorCheck();

private:
    void wake() override;
    void start() override;
    void physicsStep() override;
    void wireButtons() override;
    void click();
    // The mute state is read from the button itself: the mute button is active while sound is on.
    // Hiding it for another reason would make the lesson count as muted.
    bool soundOn() const { return MuteButton->node().active(); }
    void sounds(float first, float second, float third);
    void zooms(bool enabled);
    void touchColliders(bool enabled);
    void resetCamera();
    void enterQuestion(int k);
    void enterReveal(int k);
    void setFlag(int k, bool on);
    bool flag(int k) const;
    void clearFlags();
    void restoreAnimal(int k);
    void stageButtons(bool interactable);
    void prepareVideos();
    Ref<Button> objectButton(int k) const;
    Routine widen(float from, float to);

    VQ_EXPOSE(MainController, PlayerCamera, ImageTarget, ARObject, NewRoot, imageTargetAirConditioner,
              getImageTrackerBehaviourCustom, AirConditioner, AirConditioner_Body, AirconObject, Fan_Blade,
              Humpback_whale, Humpback_whale_Body, OrigiWhale, MobileHolder, SpiderObject, SpiderBody, SpiderAll,
              SwimmerObject, SharkObject, SharkBody, BionicCarObject, YellowBoxFishObject, YellowBoxFishBody, yellowRot,
              yellow_boxfish, ExcavatorObject, MoleObject, Mole, Cylinder, MoleAnimation, whaleWing, AnimalImage,
              AnimalImageSprite, VideoPlayImage, SharkSkinImage, SharkSkinManage, SharkImageBox,
              CanvasMarkerRecognization, CanvasQuitConfirm, CanvasFade, CanvasQnA, CanvasSelectObject, CanvasMagnitude,
              CanvasVideo, CanvasComplete_Whale, CanvasComplete_Spider, CanvasComplete_YellowBoxFish,
              CanvasComplete_Mole, PanelQuestion, panelQuestion_NoAnswer, ExplainDialog, QuestionTitle,
              QuestionArObjectName, ExplainText, MuteButton, UnMuteButton, CaptureButton, OfFirstButton, QuitMenuButton,
              GameExitButton, ConfirmButton, buttonQnAExit, ImageExitButton, ExplainExit, ButtonNext, ButtonMovie,
              VideoExitButton, ButtonMagnitude, NoMarkerButton, AirconditionerButton, MobileHolderButton, SwimmerButton,
              BionicCarButton, ExcavatorButton, AnswerSounds, swimmerTouchController, humpback_whaleZoom, spiderZoom,
              sharkZoom, yellowBoxFishZoom, moleZoom, _VideoPlayer, _videoURL, videoClips, key, CntImage, bButton,
              Loading, StartStudy, StartDelay, ColliderDelay, SetRotAndScale)
};

}  // namespace vq::app::e132001035
