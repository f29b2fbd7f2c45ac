#pragma once

#include "frameworks/stage_menu/stage_controller.h"
#include "frameworks/stage_menu/tracking.h"
#include "frameworks/stage_menu/zoom_view.h"
#include "lessons/e13/e132001034/animal_motions.h"

namespace vq::app::e132001034 {
using namespace stage_menu;

/// The narration's lines, in the order of the clip table.
enum EAUDIO_VOICE {
    eAUDIO_VOICE_NA_06_01_01,
    eAUDIO_VOICE_NA_06_01_02,
    eAUDIO_VOICE_NA_06_01_03,
    eAUDIO_VOICE_NA_06_01_04,
    eAUDIO_VOICE_NA_06_01_05,
    eAUDIO_VOICE_NA_06_01_06,
    eAUDIO_VOICE_NA_06_01_07,
    eAUDIO_VOICE_NA_06_01_08,
    eAUDIO_VOICE_NA_06_01_09,
    eAUDIO_VOICE_NA_06_01_10,
    eAUDIO_VOICE_NA_06_01_11,
    eAUDIO_VOICE_NA_06_01_11_1,
    eAUDIO_VOICE_NA_06_01_12,
    eAUDIO_VOICE_NA_06_01_13,
    eAUDIO_VOICE_NA_06_01_14,
    eAUDIO_VOICE_NA_06_01_15,
    eAUDIO_VOICE_NA_06_01_16,
    eAUDIO_VOICE_NA_06_01_17,
    eAUDIO_VOICE_NA_06_01_07_01,
};

/// The desert marker: the overview keeps its own tilt, and the animal views grow and lean toward the camera while
/// the marker is away.
class ImageTargetControllerCustom : public stage_menu::ImageTargetControllerCustom {
public:
    Ref<Node> LocalObject;           ///< the animal views
    Ref<Node> DesertAll;             ///< the overview
    Vec3 lostLean = Vec3(60, 0, 0);  ///< of `LocalObject` while the marker is away, so that the animals stand up

private:
    void onFoundContent() override;
    void onTrackingContent() override;
    void onLostContent() override;
    void poseOverview(float tilt);

    VQ_EXPOSE(ImageTargetControllerCustom, LocalObject, DesertAll, lostLean)
};

/// Shows the desert once, the first physics step that the marker is tracked.
class MarkerRecognize : public Component {
public:
    Ref<ImageTargetControllerCustom> imageTargetControllerDesert;
    Ref<Node> Desert, ActiveDescription;
    bool bCheck = false;

private:
    void start() override { bCheck = true; }
    void physicsStep() override;

    VQ_EXPOSE(MarkerRecognize, imageTargetControllerDesert, Desert, ActiveDescription)
};

/// Keeps its distance to the player.
class ARObject : public Component {
public:
    Ref<Node> PlayerObj, worldObj, localObj;
    Vec3 localPos;
    float dis = 0;

private:
    void update() override { dis = distance(PlayerObj->position(), node().position()); }

    VQ_EXPOSE(ARObject, PlayerObj, worldObj, localObj, localPos)
};

/// Holds a map's first local position.
class LocalMap : public Component {
public:
    Vec3 originLocalPos;

private:
    VQ_EXPOSE(LocalMap, originLocalPos)
};

class LookCamera : public LookAtCamera {
    VQ_EXPOSE(LookCamera)
};

/// One finger turns a target and orbits the camera about it; a pinch moves this object along a direction.
class CameraZoomAndRotate : public Component {
public:
    List<Ref<Node>> charTarget;
    Vec3 PositionInfo;
    float orthoZoomSpeed = 0.03f, minZoom = -0.5f, maxZoom = 0.5f;

private:
    void start() override;
    void update() override;

    Ref<Node> CurrentTarget;
    Ref<Camera> cameratarget;
    Vec2 PrevPoint;

    VQ_EXPOSE(CameraZoomAndRotate, charTarget, PositionInfo, orthoZoomSpeed, minZoom, maxZoom)
};

class MainController;

/// A tap on a part of the shown animal speaks of it, plays its motion and flies the animal into a close-up of it,
/// where a drag orbits the camera; the zoom-off button flies it back.
class TouchCollider : public Component {
public:
    /// One row a touchable part.
    struct Part {
        List<String> hitNames;
        int voice = 0;
        Ref<Node> root, pivot;
        Vec3 position, angles;  ///< the root's close-up pose
    };

    Ref<AudioTextController> audioTextController;
    Ref<MainController> mainController;
    Ref<ImageTrackerBehaviourCustom> imageTrackerBehaviourCustom;
    Ref<ZoomView> camelZoomScript, foxZoomScript, beetleZoomScript, LizardZoomScript;
    Ref<Node> PlayerCamera, rotateCamera, DesertImageTarget;
    Ref<Button> ZoomOffButton;
    Ref<Animator> CamelAnim, FoxAnim, BeetleAnim;
    Ref<Node> IdleCamel, CamelTouchCanvas, FoxCollider, FoxTouchCanvas, Beetle, BeetleTouchCanvas;
    Ref<Node> Lizard_Anim, Lizard, LizardCollider, LizardTouchCanvas, LizardLeyes, LizardReyes;
    Ref<Director> LizardMove_;
    Ref<Node> LizardWorldMap, LizardMeshes, LizardMap;
    Ref<Node> camelMapObj, foxMapObj, beetleMapObj, lizardMapObj;
    Ref<Node> camelEyelashesRotateObj, camelNoseRotateObj, camelMouseRotateObjAfter, camelFootRotateObj,
        camelHumpbackRotateObj, camelFurRotateObj, foxEarRotateObj, foxFurRotateObj, foxFootRotateObj,
        beetleBodyRotateObj, lizardEyesObj, lizardFootObj, lizardScalesObj;

    Vec3 detailCamelEyelashesPos = Vec3(0.193f, 0.241f, -8.811f), detailCamelEyelashesRotate = Vec3(62.4f, 0, 0);
    Vec3 detailCamelNosePos = Vec3(-0.148f, -0.153f, -9.125f), detailCamelNoseRotate = Vec3(83.22f, -14.453f, 2.237f);
    Vec3 detailCamelMousePos = Vec3(0.33f, -0.352f, -8.787f), detailCamelMouseRotate = Vec3(90, 52.903f, 46.51f);
    Vec3 detailCamelFootPos = Vec3(0.16f, 0.62f, -8.68f), detailCamelFootRotate = Vec3(72, 0, 1);
    Vec3 detailCamelHumpbackPos = Vec3(-0.167f, -0.238f, -8.905f), detailCamelHumpbackRotate = Vec3(43, 0, 90);
    Vec3 detailCamelFurPos = Vec3(0.08f, -0.26f, -9.1f), datailCamelFurRotate = Vec3(88, -1.618f, 91);
    Vec3 detailFoxEarPos = Vec3(0.04f, -0.02f, -9.61f), detailFoxEarRotate = Vec3(-9.5f, 85, -40.4f);
    Vec3 detailFoxFurPos = Vec3(-0.053f, -0.08f, -8.76f), detailFoxFurRotate = Vec3(-90, 0, 0);
    Vec3 detailFoxFootPos = Vec3(0, 0.29f, -10.21f), detailFoxFootRotate = Vec3(-181.12f, -90, 140);
    Vec3 detailBeetleBodyPos = Vec3(0.05f, -0.03f, -8), detailBeetleBodyRotate = Vec3(-17.47f, 5.539f, -0.762f);
    Vec3 detailLizardEyesPos = Vec3(-0.17f, 0.2f, -9.4f), detailLizardEyesRotate = Vec3(48.04f, -42.3f, 0.571f);
    Vec3 detailLizardFootPos = Vec3(-0.24f, 0.08f, -8.47f), detailLizardFootRotate = Vec3(51.85f, -0.08f, 0.915f);
    Vec3 detailLizardScalesPos = Vec3(0.01f, -0.02f, -9.02f), detailLizardScalesRotate = Vec3(5.98f, 0, 0);
    Vec3 ChangeLizardLeyesRot = Vec3(180, 0, 30), ChangeLizardReyesRot = Vec3(180, 0, -30);

    String modeStr = "default";  ///< "default", "modeChange" or "detail"
    int LizardWalkKey = 0;       ///< 1 while the lizard walks, 2 after
    Ref<Node> detailAnimalObj, detailRotateCenterObj;

    Routine AnimalAutoZoomIn();
    Routine AnimalAutoZoomOut();
    Routine BeetleAnimationEnded();
    Routine LizardAnimationEnded(int audio);
    Routine AudioEndedAnimationStop();
    void ZoomOff();

private:
    void wake() override;
    void start() override;
    void update() override;
    void tap();
    void orbit();
    void act(int part);
    List<Part> parts() const;
    void zooms(bool enabled);
    Routine blinkEyes(Vec3 fromLeft, Vec3 toLeft, Vec3 fromRight, Vec3 toRight);

    Vec3 detailZoomOriginPos, detailZoomOriginRotate, detailZoomChangePos, detailZoomChangeRotate;
    Vec3 OriginLizardLeyesRot, OriginLizardReyesRot;
    float touchXfirstPos = 0, touchYfirstPos = 0, touchXsecondPos = 0, touchYsecondPos = 0;

    VQ_EXPOSE(TouchCollider, audioTextController, mainController, imageTrackerBehaviourCustom, camelZoomScript,
              foxZoomScript, beetleZoomScript, LizardZoomScript, PlayerCamera, rotateCamera, DesertImageTarget,
              ZoomOffButton, CamelAnim, FoxAnim, BeetleAnim, IdleCamel, CamelTouchCanvas, FoxCollider, FoxTouchCanvas,
              Beetle, BeetleTouchCanvas, Lizard_Anim, Lizard, LizardCollider, LizardTouchCanvas, LizardLeyes,
              LizardReyes, LizardMove_, LizardWorldMap, LizardMeshes, LizardMap, camelMapObj, foxMapObj, beetleMapObj,
              lizardMapObj, camelEyelashesRotateObj, camelNoseRotateObj, camelMouseRotateObjAfter, camelFootRotateObj,
              camelHumpbackRotateObj, camelFurRotateObj, foxEarRotateObj, foxFurRotateObj, foxFootRotateObj,
              beetleBodyRotateObj, lizardEyesObj, lizardFootObj, lizardScalesObj, modeStr, LizardWalkKey, ZoomOff)
};

/// The desert on the marker, and four animals to visit from it by a tap, a button, the stage bar or the next button.
class MainController : public StageController {
public:
    Ref<Node> canvasMarkerRecognition, canvasExplainAnimal, canvasQuitConfirm, canvasSeePicture;
    Ref<Node> Desert, DesertAll, DesertImageTarget, Rotation;
    Ref<Node> CamelObj, FoxMapObj, BeetleMapObj, LizardMapObj;
    Ref<Node> CamelMapBg, FoxMapBg, LizardMapBg, LizardWorldMap, BeetleMapBg, DesertLight;
    Ref<Node> CamelPos, FoxPos, BeetlePos, LizardPos;
    Ref<Node> FoxPivotObj, LizardIdle, LizardAnim, LizardMeshes;
    List<Ref<AudioSource>> audioSource;  ///< the click, the shutter
    Ref<Button> ButtonOfFirst, ExplainExitButton, buttonBgToggle, buttonAnimateToggle, buttonDetail, buttonNext;
    Ref<Button> buttonCamel, buttonFox, buttonBeetle, buttonLizard, buttonDialogExit, buttonSeeAnimal,
        buttonSeeAnimalExit, buttonNoMarker;
    Ref<Node> PlayerCamera, Dialog, explainPanelNew, DesCriptionBar;
    Ref<Text> explainTitle, seePictureTitle, explainSize, explainArea, explainFood, explainLook, explainCharacter,
        BgToggleText, AnimateToggleText;
    Ref<Image> Picture;
    List<Shared<Texture>> PictureAnimal;  ///< one-humped camel, two-humped camel, fox, beetle, lizard
    Ref<Director> LizardTimeline, CamelTimeline, FoxTImeline;
    List<Ref<Node>> CamelParts;  ///< the seven touchable parts, each with an outline and a collider
    Ref<TouchCollider> touchCollider;
    Ref<ZoomView> ZARInputManager;
    Ref<ImageTargetControllerCustom> imageTargetController;

    int cnt = 0;
    int key = 7;
    int ExplainPanelSize = 6;
    bool bCheck = false, bDesertToggle = true, bAniToggle = true, bSeePicture = false;
    bool bCount_Camel = true, bCount_Fox = true, bCount_Beetle = true, bCount_Lizard = true;
    bool bCamelTimeLine = false, bFoxTimeLine = false, bLizardTimeLine = false;

    static const List<String> listExplainTitleString, listExplainSizeString, listExplainAreaString,
        listExplainFoodString, listExplainLookString, listExplainCharacterString;

    void ButtonAudioPlay();
    /// The label darkens under the finger's press and brightens while it is held down.
    void SetupAnimalButton(Ref<Button> button, Ref<Text> animalText);
    void OnStageChanged(int StageNum) override;
    void Camel_OutlineUse(bool isOnOff);
    bool Camel_TimelineCheck() const { return bCamelTimeLine; }
    Routine TimelinePlay(Ref<Director> pd, String str);
    void SetUI();
    void SetARObjecPosition();
    void SessionReset() { SetARObjecPosition(); }
    void SetObject();
    void ShowExplainPanel(int view);
    void ShowPicturePanel(int view);
    void Next();
    void First();
    void ChooseAnimal(int view);
    void NoMarker();
    /// From the introduction to the marker: the lesson's screens, the desert's target, sound on.
    void LoadingStart();
    void ToggleBackground();
    void ToggleMotion();
    void Detail();
    void SeeAnimal();
    void SeeAnimalExit();

private:
    void wireButtons() override;
    void namePictureButton();
    void start() override;
    void onIntroEnded() override;
    void update() override;
    void physicsStep() override;
    void showDesert();
    /// The common steps into a view: the tap's path has them all.
    void enterView(int view);
    void setFog(bool on);
    void countVisit(int view);
    void playTimelineOnce(int view);
    Ref<Node> viewOf(int view) const;
    Ref<ZoomView> zoomOf(Ref<Node> node) const { return node->get<ZoomView>(); }
    void resetZooms(const List<Ref<Node>>& nodes);

    VQ_EXPOSE(MainController, canvasMarkerRecognition, canvasExplainAnimal, canvasQuitConfirm, canvasSeePicture, Desert,
              DesertAll, DesertImageTarget, Rotation, CamelObj, FoxMapObj, BeetleMapObj, LizardMapObj, CamelMapBg,
              FoxMapBg, LizardMapBg, LizardWorldMap, BeetleMapBg, DesertLight, CamelPos, FoxPos, BeetlePos, LizardPos,
              FoxPivotObj, LizardIdle, LizardAnim, LizardMeshes, audioSource, ButtonOfFirst, ExplainExitButton,
              buttonBgToggle, buttonAnimateToggle, buttonDetail, buttonNext, buttonCamel, buttonFox, buttonBeetle,
              buttonLizard, buttonDialogExit, buttonSeeAnimal, buttonSeeAnimalExit, buttonNoMarker, PlayerCamera,
              Dialog, explainPanelNew, DesCriptionBar, explainTitle, seePictureTitle, explainSize, explainArea,
              explainFood, explainLook, explainCharacter, BgToggleText, AnimateToggleText, Picture, PictureAnimal,
              LizardTimeline, CamelTimeline, FoxTImeline, CamelParts, touchCollider, ZARInputManager,
              imageTargetController, key, ExplainPanelSize, ButtonAudioPlay, SessionReset, LoadingStart)
};

}  // namespace vq::app::e132001034
