#pragma once

#include "frameworks/task_runner/common_assets.h"
#include "frameworks/task_runner/registry.h"
#include "frameworks/task_runner/tasks.h"

/// One pair of trousers made across five countries: sewing the pockets in England, picking cotton in Benin, dyeing in
/// Italy, decorating in Tunisia and receiving the parcel in Korea, with a world map and an airplane between them.
namespace vq::app::m221002043 {

using task_runner::CoroutineManager;
using task_runner::DovelCommonAssetCtrl;
using task_runner::GameObjectManager;
using task_runner::ObjectManager;

enum class COUNTRY_TYPE { ENGLAND, BENIN, ITALY, TUNISIA, KOREA };

/// A registered object of the lesson, empty when the registry lacks it.
Ref<Node> registered(const String& name);

/// The narration.
class SoundManager : public Component {
public:
    Ref<AudioSource> audiosource;
    List<Shared<AudioClip>> narationNeffect;
    /// 0 the first tap hint, 1 the England hint.
    List<Ref<Node>> clickHandBySound;
    RoutineHandle c;

    static Ref<SoundManager> Instance();
    void PlayAudio(int i);
    void PlayFirstAudio();
    void PlayTwoAudio(int a, int b);
    Routine PlayAudioNext(int a, int b);
    void PlayIEnumAudio(int i);
    /// The clip's seconds, 0 for one the table lacks.
    float clipLength() const;

private:
    void wake() override;

    VQ_EXPOSE(SoundManager, audiosource, narationNeffect, clickHandBySound, PlayAudio, PlayFirstAudio, PlayIEnumAudio)
};

/// The effects: a first source for the short ones, a second for the sewing machine's run.
class ETCSoundEffectManager : public Component {
public:
    List<Shared<AudioClip>> AudioSource;
    Ref<vq::AudioSource> EffectAudioSource;
    Ref<vq::AudioSource> EffectAudioSource2;

    static Ref<ETCSoundEffectManager> Instance();
    void PlayEffectSound(int n);
    void PlayEffectSound2(int n, float delay);
    void StopEffectSound() { EffectAudioSource2->stop(); }
    void StopEffectSound2() {
        if (EffectAudioSource2) EffectAudioSource2->stop();
    }

private:
    void wake() override;

    VQ_EXPOSE(ETCSoundEffectManager, AudioSource, EffectAudioSource, EffectAudioSource2, PlayEffectSound)
};

/// The completion flags of the countries, their resets, and the tasks' shared moves: the English pockets, the Italian
/// dipping, the Tunisian decorations' flight and the sewing hints.
class GameManager : public Component {
public:
    static Event<>& EnglandReset();
    static Event<>& BerninReset();
    static Event<>& ItalyReset();
    static Event<>& TunuisiaReset();
    static Event<>& KoreaReset();
    /// The Tunisian trousers may be turned and scaled. Kept across a reload within one run.
    static inline bool isCanMove = false;

    bool isEngland = false, isBernin = false, isItaly = false, isTunusia = false, isKorea = false;
    Ref<Node> CommonUI;
    /// 0 the back pocket, 1 the front one.
    List<Ref<Node>> InitPantsPocket;
    List<Ref<Node>> AttachedPantsPocket;
    Ref<Node> B0Pants;
    Ref<Node> DyeWaterMat;
    List<Ref<Node>> dpDecoTr;
    List<Ref<Node>> pantsDecoTr;
    List<bool> isDecoAttached;
    List<Vec3> dpDecoPos;
    float speed = 0;
    Vec3 initPos, midPos, arrivePos;
    List<Ref<Node>> Indicator;
    RoutineHandle InitBlinkingIndicator, BlinkingIndicator, IndicatorCoroutine;

    static Ref<GameManager> Instance();
    void ResetEngland();
    void ENGAttachPantsPocket(int pocket);
    void ResetItly();
    void ItlyDyPants();
    void ResetTunuisiaDpDeco();
    void PantsDecoTunisia(int n);
    Routine DecoToPants(int n);
    void InitIndicator();
    void ResetIndicator();
    void StopIndicators();
    Routine IndicatorBlink(int k);
    void AnimCtrl(Ref<Animator> animator, bool sewing, int part);
    Routine AnimationEnd(Ref<Animator> animator, int part);

private:
    void wake() override;
    void start() override;
    void onQuit() override;
    Ref<Animator> dyeingAnimator() const;

    VQ_EXPOSE(GameManager, CommonUI, InitPantsPocket, AttachedPantsPocket, B0Pants, DyeWaterMat, dpDecoTr, pantsDecoTr,
              Indicator, ResetEngland, ENGAttachPantsPocket, ResetItly, ItlyDyPants, ResetTunuisiaDpDeco,
              PantsDecoTunisia, InitIndicator, ResetIndicator)
};

/// One leg of the journey on the map.
struct TripRoute {
    bool needMove = false;
    Vec3 startPos, endPos;
    Vec2 mapPosition, mapScale;  ///< carried, never read
    int Image_Index = 0;

    TripRoute(bool move, Ref<Node> s_tr, Ref<Node> e_tr, Vec2 mappos, Vec2 map_s, int img_s);
};

/// The airplane: flies a leg in two seconds, growing to three times its size halfway and back.
class DovelAirplaneCtrl : public Component {
public:
    Vec2 startPos, endPos;
    Ref<UiRect> tempPlane;

    void MovePlane(Vec3 start, Vec3 end);
    void TweenObjectToPostion(Vec3 target, float time);
    void SetScale(Vec3 size, float time);
    Routine SetScaleDown(Vec3 size, float time);
    void OnUpdateTween(Vec3 point) { tempPlane->setAnchoredPosition(Vec2(point.x, point.y)); }
    void OnCompleteTween() {}
    void OnUpdateScale(Vec3 size) { node().setLocalScale(size); }

private:
    void wake() override { tempPlane = node().get<UiRect>(); }

    VQ_EXPOSE(DovelAirplaneCtrl)
};

/// The dotted trail of a leg: as many arrows as fit, two fewer than the distance over the spacing.
class DovelArrowGridCtrl : public Component {
public:
    Vec3 startPos, targetPos;
    int size_Width = 40;
    List<Ref<Node>> arrows;
    Ref<UiRect> rectTr;
    float distance = 0;

    void SetData(Vec3 start, Vec3 target);

private:
    void wake() override { rectTr = node().get<UiRect>(); }

    VQ_EXPOSE(DovelArrowGridCtrl, size_Width, arrows)
};

/// An arrow on the screen that points at a rectangle.
class DovelDirectionArrow : public Component {
public:
    bool is3D = false;
    Ref<UiRect> TargetObject;
    Ref<Node> Arrow;
    Vec3 mp, tp, tp_temp, newAngle;

    static Ref<DovelDirectionArrow> Get();
    void SetTargetObject(Ref<UiRect> rect) { TargetObject = rect; }
    static float GetDegree(Vec3 from, Vec3 to);

private:
    void wake() override;
    void update() override;

    VQ_EXPOSE(DovelDirectionArrow, is3D, TargetObject, Arrow)
};

/// A developer's trial of a curved flight, started by the A key.
class Curve : public Component {
public:
    Ref<UiRect> planeTR, redcube;
    Vec3 plane, target, mid;
    float Speed = 0;
    Vec2 newPos;

    Routine IPlaneMoving();

private:
    void start() override;
    void update() override;

    VQ_EXPOSE(Curve, planeTR, redcube)
};

/// The world map: flags of the countries visited, the flight of each leg, the pictures of the country and the
/// epilogue's tour of the whole journey.
class DovelWorldMapManager : public Component {
public:
    static Event<int>& MovePlaneInMap();
    static Event<int>& MoveWorldArround();

    Ref<UiRect> Pos_England, Pos_Benin, Pos_Italy, Pos_Tunisi, Pos_Korea;
    Ref<DovelAirplaneCtrl> airplane;
    Ref<DovelArrowGridCtrl> arrowGrid;
    List<Ref<Node>> Nation_Flag;
    List<Ref<Node>> pic_small;
    Ref<Node> Canavs_Pic_Large, Pic_Large_bg;
    Ref<Image> pic_large;
    Ref<Node> NextPictureButton, PrevPictureButton;
    List<Shared<Texture>> sprite_england, sprite_benin, sprite_italy, sprite_tunisi, sprite_korea;
    List<TripRoute> routes, epilogueRoutes;
    int currentPicIndex = 0, currentPicNum = 0, picCount = 0;
    int routeIndex = 0;
    RoutineHandle PlaneMove, Epilogue;

    void InitData();
    void MoveAirplane(int n);
    void EpilogueMoveAirPlane(int from);
    void EpilogueMoveAirplane(int NationIndex, int PlayIndex);
    Routine PlayRoute(int index);
    Routine EpiloguePlayRoute(int index);
    Routine EpilogueEnum();
    void OnClick_ShowPicture();
    void SetLargeImage(COUNTRY_TYPE country);
    void SetLargeImage(int picture);
    void OnClick_Pic_Next();
    void OnClick_Pic_Prev();
    void OnClick_ClosePicture();

private:
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void prepareLeg(int flagsUpTo);
    Routine flyLeg(TripRoute leg);
    Ref<UiRect> position(COUNTRY_TYPE country) const;
    /// A leg between two countries' markers as they stand now; every leg carries the same map place and zoom.
    TripRoute legOf(bool move, COUNTRY_TYPE from, COUNTRY_TYPE to, int picture) const;
    const List<Shared<Texture>>& pictures(int country) const;

    VQ_EXPOSE(DovelWorldMapManager, Pos_England, Pos_Benin, Pos_Italy, Pos_Tunisi, Pos_Korea, airplane, arrowGrid,
              Nation_Flag, pic_small, Canavs_Pic_Large, Pic_Large_bg, pic_large, NextPictureButton, PrevPictureButton,
              sprite_england, sprite_benin, sprite_italy, sprite_tunisi, sprite_korea, MoveAirplane,
              OnClick_ShowPicture, OnClick_Pic_Next, OnClick_Pic_Prev, OnClick_ClosePicture)
};

/// A developer's trail of arrow copies between two points, laid by the A key.
class arrowTest : public Component {
public:
    Ref<Node> init;
    Ref<UiRect> initTR;
    Ref<Node> target;
    Ref<UiRect> targetTR;
    Ref<Node> arrowTranz;
    Ref<Node> canvas;

    Routine IArrowFollow();

private:
    void update() override;

    VQ_EXPOSE(arrowTest, init, target, arrowTranz, canvas)
};

/// The touches on the 3D scene: taps on the registered targets, drags that turn the trousers, two fingers that scale.
class RayCast : public Component {
public:
    Ref<Node> BerninStuff, PantsPivotTunisiaPants, PantsPivotKorea;
    Vec3 maxSize = Vec3(1.3f, 1.3f, 1.3f), minSize = Vec3(0.5f, 0.5f, 0.5f);
    Touch touch;
    Vec3 touchPosVector3;
    Ray ray;
    RayHit hit;
    Vec3 touchPos;
    String Name, Tag;
    Ref<Node> target;
    float initTouchDist = 0, lastTouchDIst = 0;
    /// Kept across a reload within one run.
    static inline bool isPocketFront = false, isPocketBack = false;

    void TouchPhaseBegan(Ref<Node> hitObject);
    void TouchPhaseMoved(const String& name, Vec3 worldPoint, Vec3 movement);
    void EngMission();
    Routine EnglandMission();
    void returnSizeNRot();
    Ref<Node> PhysicsRaycast(Vec2 screenPoint);

private:
    void update() override;
    void onEnable() override;
    void onDisable() override;
    void twoFingers();

    VQ_EXPOSE(RayCast, BerninStuff, PantsPivotTunisiaPants, PantsPivotKorea, maxSize, minSize)
};

/// The sewing machine's needle parts: each finished one flies a decoration onto the trousers.
class DovelNiddleCtrl : public Component {
public:
    static Event<>& NiddleSewing();
    static Event<>& NiddleSewingMachine();

    Ref<Animator> sewingMachine;
    Ref<Node> Label;
    List<Ref<Node>> needle, thread;
    List<Ref<Collider>> part;
    List<Ref<Node>> FrontBackButtons;
    int needlePart = 0;

    void SewingMachine();
    void Sewing();
    Routine TunuisiaMission();
    void ResetTunuisia();

private:
    void start() override;
    void onEnable() override;
    void onDisable() override;

    VQ_EXPOSE(DovelNiddleCtrl, sewingMachine, Label, needle, thread, part, FrontBackButtons)
};

/// The sewing animation's events.
class SewingAnimationHandler : public Component {
public:
    Ref<Animator> m_Animator;

    void OnNeedlePart1Event() {}
    void OnNeedlePart2Event() {}
    void OnNeedlePart3Event() {}
    void OnNeedlePart4Event() {}
    void OnNeedlePart5Event() {}
    void OnNeedlePart6Event();

private:
    void onEnable() override { m_Animator->setEnabled(false); }

    VQ_EXPOSE(SewingAnimationHandler, m_Animator, OnNeedlePart1Event, OnNeedlePart2Event, OnNeedlePart3Event,
              OnNeedlePart4Event, OnNeedlePart5Event, OnNeedlePart6Event)
};

/// Attaches the Tunisian decorations in the order they arrive.
class DecoTriggerEvent : public Component, public TriggerHandler {
public:
    /// How many are attached. Kept across a reload within one run.
    static inline int DecoNum = 0;

    void onTriggerEnter(Ref<Collider> other) override;

    VQ_EXPOSE(DecoTriggerEvent)
};

/// Shows a dropped decoration's place on the trousers.
class DovelPantsCtrl : public Component, public TriggerHandler {
public:
    void onTriggerEnter(Ref<Collider> other) override;

    VQ_EXPOSE(DovelPantsCtrl)
};

class DovelDecoManager : public Component {
public:
    Ref<Node> Pants, CopyPos, Canvas_Sub;
    List<Ref<Node>> decoList_Pants;

    static Ref<DovelDecoManager> Get();
    void ShowPantsDeco(const String& name);
    void ShowFront() { Pants->setLocalRotation(Quat::euler(-90, 0, 0)); }
    void ShowBack() { Pants->setLocalRotation(Quat::euler(-90, 180, 0)); }
    void Submit();
    void DragObject(RayHit rayHit);

private:
    void start() override;

    VQ_EXPOSE(DovelDecoManager, Pants, CopyPos, Canvas_Sub, decoList_Pants, ShowFront, ShowBack, Submit)
};

/// A decoration item.
class DovelDecoCtrl : public Component, public PointerDownHandler {
public:
    bool isMove = false;
    Ref<Node> target;

    void MoveTo(Ref<Node> to);
    void CheckPosition(Vec3 point);
    static Vec3 GetMouseRayPosition();
    void onPointerDown(PointerEvent&) override { logInfo("{0}", node().name()); }

private:
    void update() override;
    void onDisable() override { isMove = false; }

    VQ_EXPOSE(DovelDecoCtrl)
};

/// The dye vat: the chosen colour goes into its water, and the first contact with the dye water ends the Italian task.
class BtnColorChange : public Component, public TriggerHandler {
public:
    Ref<Node> incompletion;
    Shared<Material> mDyeWater, mIncompletion;
    List<Ref<Renderer>> changedPantsMaterial;
    String waterColor = "Black";

    void SetColor(String colour);
    void ColorChange();
    void PantsColorAllChange();
    void onTriggerEnter(Ref<Collider> other) override;
    Routine ItalyMission();

private:
    void start() override;

    VQ_EXPOSE(BtnColorChange, incompletion, changedPantsMaterial, SetColor)
};

/// The dipping animation's events.
class PantsAnimationHandler : public Component {
public:
    void OnPantsDyeing();
    void OnAnimationComplete();

    VQ_EXPOSE(PantsAnimationHandler, OnPantsDyeing, OnAnimationComplete)
};

/// A button whose look other components may force.
class DovelUIButton : public Button {
public:
    void DoStateTransition(SelectionState state, bool instant) { (void)instant, showState(state); }
    void SetButtonStatus(bool selected) {
        DoStateTransition(selected ? SelectionState::Pressed : SelectionState::Normal, true);
    }

    VQ_EXPOSE(DovelUIButton, SetButtonStatus)
};

/// The slide menu's pages; only the pocket page has a behaviour.
class DovelSubSlideCtrl : public Component {
public:
    enum class SLIDE_STATUS { POCKET, TEAR, DECO };

    Ref<Node> Btn_Pocket;
    Ref<Node> Content_Pocket;

    void SetStatus(SLIDE_STATUS status) {
        if (status == SLIDE_STATUS::POCKET) Content_Pocket->show();
    }
    void OnClick_Pocket() { SetStatus(SLIDE_STATUS::POCKET); }

private:
    void start() override { SetStatus(SLIDE_STATUS::POCKET); }

    VQ_EXPOSE(DovelSubSlideCtrl, Btn_Pocket, Content_Pocket, OnClick_Pocket)
};

struct DovelSlideButtonData {
    Vec3 firstPosition, secondPosition;
};

/// The stages: the progress bar, the map before each country, the country's experience, Korea's parcel and the start
/// of the epilogue.
class UIManager : public Component {
public:
    Ref<Node> StartScene, WorldMapMovingCanvas;
    List<Ref<Node>> Picture, WorldMapEachImage;
    Ref<Node> EnglandArrow;
    List<Ref<Node>> BlueArrow, GrayArrow, NationObject;
    int NationStageState = 0;
    List<Ref<Node>> NationImage;
    bool Maximize = false;
    float NationObjectLength = 0;
    Shared<Texture> missionClearedImageFirstPos, missionClearedImage, missionNotClearedImage;
    Ref<CanvasGroup> Alpha;
    RoutineHandle AlphaCoroutine;
    Ref<Node> EngPolyPants, PantsPivot;
    float TunisiaFront = -69.15601f, TunisiaBack = 110.84399f;
    Ref<Animator> krBoxAnim, krPantsAnim;
    Ref<Node> CelebrationEffect;
    RoutineHandle EpilogueCoroutine;
    Vec3 initImagePos;
    Ref<Node> centerPivot;
    Ref<Node> PictureButton, ExperienceButton, DeliveryButton;
    Ref<DovelWorldMapManager> mapManager;

    static Ref<UIManager> Instance();
    void NationOnOffCtrlByButton(int NationNum);
    void ChangeColorClearedNavi(int nation);
    void NaviBlink(int nownation);
    Routine Blinking(int nowNation);
    void MapReset();
    void FalseNationObject();
    void ClickPants_AtStart();
    void Experience();
    void MaxmizePhoto();
    void TunFrontButton();
    void TunBackButton();
    void TunMuteTunBack();
    void EngFrontButton() { turnEngland(360); }
    void EngBackButton() { turnEngland(180); }
    void KROpenBox();
    void ResetKorea();
    Routine startEpilogue();
    Routine EpilouGue();

private:
    void wake() override;
    void start() override;
    void turnEngland(float degrees);
    void resetNation();
    /// Puts an enlarged photo back in its card at its own size.
    void shrinkPhoto();

    VQ_EXPOSE(UIManager, StartScene, WorldMapMovingCanvas, Picture, WorldMapEachImage, EnglandArrow, BlueArrow,
              GrayArrow, NationObject, NationImage, missionClearedImageFirstPos, missionClearedImage,
              missionNotClearedImage, EngPolyPants, PantsPivot, TunisiaFront, TunisiaBack, krBoxAnim, krPantsAnim,
              CelebrationEffect, centerPivot, PictureButton, ExperienceButton, DeliveryButton, mapManager,
              NationOnOffCtrlByButton, ClickPants_AtStart, Experience, MaxmizePhoto, FalseNationObject, TunFrontButton,
              TunBackButton, EngFrontButton, EngBackButton)
};

/// Benin: twenty cotton bolls picked into the basket by touch.
class TouchCotton : public Component {
public:
    Ref<UiRect> scytheImg;
    List<Ref<Node>> BasketCtnObj, GardenCtnObj;
    bool MouseState = false;
    static inline int cottonCount = 0;

    void InputProcess(Vec3 position);
    void ResetBernin();
    Routine BerninMission();

private:
    void update() override;
    void onEnable() override;
    void onDisable() override;

    VQ_EXPOSE(TouchCotton, scytheImg, BasketCtnObj, GardenCtnObj)
};

/// Starts the lesson on the first sight of its printed picture.
class TrackingTarget : public Component {
public:
    Ref<Camera> ARCamera, camera;
    Ref<Node> NationStart, Floor;
    Ref<ImageTarget> track;
    Ref<Node> YellowPanel;
    bool targetDetected = false;

    void OnTrackableStateChanged(TrackingStatus previous, TrackingStatus status);
    void ScriptEnable(bool) {}
    Routine DoSkipARTargetFound();

private:
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void found();

    VQ_EXPOSE(TrackingTarget, ARCamera, camera, NationStart, Floor, YellowPanel)
};

}  // namespace vq::app::m221002043
