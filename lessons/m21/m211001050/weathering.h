/*
 * Declares the components of the weathering lesson and names, through VQ_EXPOSE, the fields and
 * methods open to the scene. Frax_Main holds the state of the lesson and steers the helpers for
 * touch, gesture guides, the wind background, the cave explanations and the rock animation through
 * references. Other components act on events of their own, such as a particle hit, being enabled
 * or the late update. The entry scenes' components run earlier and pass the opened package on
 * through a static slot of Frax_Main.
 */
#pragma once

#include "common/media/screen_capture.h"
#include "frameworks/program_kit/audio_system.h"
#include "frameworks/program_kit/sliding_menu.h"
#include "frameworks/stage_menu/tracking.h"
#include "shell/core/unique_component.h"

namespace vq::app::m211001050 {

using program_kit::Frax_AudioSystem;
using program_kit::Frax_SlidingMenuUI;

/// One per scene: found, else made on an object of the class's full name; nothing once the application quits.
template <class T>
using Frax_MonoSingleton = UniqueComponent<T, shellSingleton>;

// Named ahead of its definition because Frax_Touch, which comes first, takes a reference to it.
class Frax_Tutorial;

// The order matters: cast to int, these values index contentTypes, sideContentTypes and
// slidingMenuExplainObjectList, and the music and panel tables of Button_InteractionStart follow
// the same order.
enum class E_CONTENT_TYPE { Wind, Water, Plants };
// To be kept equal to the number of values above by hand. Button_InteractionStart bounds its index
// by it, and the lobby opens the way to step 2 when this many different contents have been
// started.
inline constexpr int contentTypeCount = 3;

/// What one object allows under the fingers, and its click: a press and a release without leaving it.
class Frax_WeatherInteraction : public Component,
                                public PointerDownHandler,
                                public PointerUpHandler,
                                public PointerEnterHandler,
                                public PointerExitHandler {
public:
    // Unless the scene says otherwise, an object can be turned and resized but not dragged.
    bool isRotate = true, isZoom = true, isDrag = false;
    Event<> clickEvent;
    // Run-time state of the press, which is why it is missing from VQ_EXPOSE below.
    bool isDownEvent = false, isExitEvent = false;

    bool IsRotate() const { return isRotate; }
    bool IsZoom() const { return isZoom; }
    bool IsDrag() const { return isDrag; }
    void onPointerDown(PointerEvent&) override;
    void onPointerUp(PointerEvent&) override;
    void onPointerEnter(PointerEvent&) override;
    void onPointerExit(PointerEvent&) override;

    VQ_EXPOSE(Frax_WeatherInteraction, isRotate, isZoom, isDrag, clickEvent)
};

/// Turns, lifts and resizes the selected object with one or two fingers.
class Frax_Touch : public Component {
public:
    Ref<Node> target;
    bool IsTouchState = false;
    Vec3 oldDragTouchPos;
    float rotateSpeed = 0.3f;
    // Frax_Main changes rotateAxisX and rotateWorld as it goes along, to true for the globe and to
    // false for a content, so values given in the scene for these two last only until the lobby
    // first starts. It leaves rotateAxisY alone.
    bool rotateAxisX = true, rotateAxisY = true, rotateWorld = true;
    float zoomSpeed = 0.005f;
    Ref<Frax_WeatherInteraction> interactionObj;
    Ref<Node> selectObject;

    void Func_SelectInteractionObject(Ref<Node> _selectObject);
    void Func_UnselectObject();

private:
    void update() override;
    void rotate(Node& object, Vec2 d, const Ref<Frax_Tutorial>& tutorial);
    void drag(Node& object, const Touch& touch);

    VQ_EXPOSE(Frax_Touch, rotateSpeed, rotateAxisX, rotateAxisY, rotateWorld, zoomSpeed, Func_SelectInteractionObject,
              Func_UnselectObject)
};

/// Hides each gesture guide when its gesture is made, and all of them after a while.
class Frax_Tutorial : public Component {
public:
    // Frax_Main has fields of the same names and makes the guides visible through those. Both sets
    // have to point at the same nodes, or the guides shown there are not the ones hidden here.
    Ref<Node> rotateGestureObj, zommGestureObj, sliderGestureObj;
    float showGestureTutorialTime = 6;

    // These three may be called again and again, since a guide already hidden simply stays hidden.
    // Func_BlendShapeChange, for one, calls Func_SlidebarTutorial on each change of the slider
    // during the tutorial.
    void Func_RotationTutorial() { hideGuide(rotateGestureObj); }
    void Func_ZoomTutorial() { hideGuide(zommGestureObj); }
    void Func_SlidebarTutorial() { hideGuide(sliderGestureObj); }
    // Frax_Main makes the guides it wants visible first and calls this right afterwards, in the
    // lobby as well as in the contents.
    void Func_ShowGestureTutorial();
    Routine Func_CheckShowGestureTutorialTime();

private:
    static void hideGuide(const Ref<Node>& guide) {
        if (guide) guide->hide();
    }

    VQ_EXPOSE(Frax_Tutorial, rotateGestureObj, zommGestureObj, sliderGestureObj, showGestureTutorialTime,
              Func_RotationTutorial, Func_ZoomTutorial, Func_SlidebarTutorial, Func_ShowGestureTutorial)
};

/// A step-2 card: a picture side with the capture button, turned over to its explanation by a click.
class Frax_WorldWeatherObject : public Component {
public:
    // Fetched in wake and not set in the scene, hence its absence from VQ_EXPOSE.
    Ref<Frax_AudioSystem> audioSystem;
    Ref<Node> worldWeatherCaptureButton, backgroundObject, backgroundFilterObject, clickAreaObject, clickGestureObject,
        weatherExplainObject;
    Shared<Texture> captureBackgroundSprite, explainBackgroundSprite;
    Ref<Image> backgroundImage;
    bool isCaptureState = true;

    void Func_Init();
    void Button_ClickWeatherExplain();
    void Func_RotateBackground();

private:
    void wake() override { audioSystem = Frax_AudioSystem::Inn(); }
    // Runs at each activation and not just once in wake, so a card that is put away and chosen
    // again is set up anew instead of staying as it was left.
    void onEnable() override { Func_Init(); }
    /// A card put away stops turning: the end of its turn would bring the capture button back without it.
    void onDisable() override { turning_.kill(); }
    void turn(float degrees, Callback<> then);

    Tween turning_;  ///< the quarter turn that runs

    VQ_EXPOSE(Frax_WorldWeatherObject, worldWeatherCaptureButton, backgroundObject, backgroundFilterObject,
              clickAreaObject, clickGestureObject, weatherExplainObject, captureBackgroundSprite,
              explainBackgroundSprite, backgroundImage, Func_Init, Button_ClickWeatherExplain)
};

/// Fades the wind content's background out through transparent copies of its materials.
class m211001050_MushroomRockBackground : public Component {
public:
    /// A material of the background, its transparent version, and the copy of that which the fade changes.
    struct InstnaceMaterial {
        // The scene supplies the first two. The third is not exposed, because it is the run-time
        // copy; fading that one leaves the materials given by the scene unchanged.
        Shared<Material> originalMaterial, changeMaterial, instanceMaterial;
        VQ_EXPOSE(InstnaceMaterial, originalMaterial, changeMaterial)
    };
    enum class FADE_TYPE { FadeIn = 1, FadeOut = 2 };

    List<InstnaceMaterial> instanceMaterialList;
    List<Ref<Renderer>> backgroundMeshRendererList;

    void Func_ChangeAllMaterialOriginalToInstance();
    // Button_InteractionStart calls this and then sets the alpha to 1, so that each visit to the
    // wind content begins with the background as it was before the fade.
    void Func_ChangeAllMaterialInstanceToOriginal();
    void Func_SetAlphaAllInstanceMaterial(float _alpha);
    // Called with true when the wind content opens, to have the background in view before
    // Co_MushroomRockIntro fades it.
    void Func_SetEnabledAllBackgroundMeshRenderer(bool _enabled);
    // Called by Co_MushroomRockIntro 2 seconds after the rock has grown to its size. That routine
    // waits one more second before it shows the controls.
    void Func_FadeOut();
    void Func_FadeIn();

private:
    void wake() override;
    void swap(bool toInstance);
    Routine Co_Fade(FADE_TYPE type);
    RoutineHandle coFade;

    VQ_EXPOSE(m211001050_MushroomRockBackground, instanceMaterialList, backgroundMeshRendererList, Func_FadeOut,
              Func_FadeIn)
};

/// Sand blasting fragments off a rock: each fragment falls once it has been hit often enough.
class m211001050_RockAnimFragmentObject : public Component, public ParticleCollisionHandler {
public:
    // The number of hits the fragment bears, with nowCount as the running count. It is exposed per
    // fragment, so pieces of one rock can be given different values and come off one after
    // another.
    int maxCount = 10;
    int nowCount = 0;
    // Position and scale are held in the parent's space, so they stay valid when the rock as a
    // whole is turned, moved or resized.
    Vec3 defaultLocalPosition, defaultLocalScale;
    Quat defaultLocalRotateion;
    Ref<RigidBody> rockFragmentRigidbody;

    void Func_Play();
    void onParticleCollision(Ref<Node>) override;

private:
    void wake() override;

    VQ_EXPOSE(m211001050_RockAnimFragmentObject, maxCount, Func_Play)
};

// Sand and the rock fragments it strikes, started and stopped as one animation. Frax_Main plays it
// when the explanation panel is opened or replayed, and stops it when the panel is closed or the
// side view is chosen.
class m211001050_RockAnim : public Component {
public:
    List<Ref<Particles>> sandParticleList;
    List<Ref<m211001050_RockAnimFragmentObject>> rockAnimFragmentObjectList;
    bool isAwakePlay = false;

    void Func_Play();
    void Func_Stop();

private:
    // Func_Stop is called even though nothing has been played yet, so the animation begins in its
    // stopped state however the scene was saved.
    void wake() override { isAwakePlay ? Func_Play() : Func_Stop(); }

    VQ_EXPOSE(m211001050_RockAnim, sandParticleList, rockAnimFragmentObjectList, isAwakePlay, Func_Play, Func_Stop)
};

/// The pieces of a plants stage: roots breaking the rock.
class m211001050_BrokenRockAnim : public Component {
public:
    List<Ref<Node>> brokenRockAnimObject;

    // Func_BlendShapeChange calls this on the stage it shows when the slider arrives from a lower
    // stage, and Func_Stop when it arrives from a higher one. A plants stage without this
    // component is just shown.
    void Func_Play();
    void Func_Stop();

    VQ_EXPOSE(m211001050_BrokenRockAnim, brokenRockAnimObject, Func_Play, Func_Stop)
};

/// A speleothem grown drop by drop: `maxDropWaterCount` drops take it one stage on.
class m211001050_SpeleothemAnim : public Component {
public:
    List<Ref<Node>> speleothemObjectList;
    Ref<Node> animBackgroundObject;
    int animIndex = 0;
    bool isPlaying = false;
    int maxDropWaterCount = 3;
    int dropWaterCount = 0;

    // Showing the object and playing the animation are separate matters. Frax_Main therefore calls
    // both Func_StopAnim and Func_HideObject in the set-up and when it leaves a content for the
    // lobby.
    void Func_ShowObject();
    void Func_HideObject();
    void Func_PlayAnim();
    void Func_StopAnim();
    // m211001050_SpeleothemObject calls this once for each particle collision it receives, so the
    // pace of growth depends on how often drops land.
    void Func_DropWater();
    void Func_NextAnim();
    void Func_LateNextAnim();

    VQ_EXPOSE(m211001050_SpeleothemAnim, speleothemObjectList, animBackgroundObject, maxDropWaterCount, Func_ShowObject,
              Func_HideObject, Func_PlayAnim, Func_StopAnim, Func_DropWater, Func_NextAnim, Func_LateNextAnim)
};

/// The speleothem that the drops fall on.
class m211001050_SpeleothemObject : public Component, public ParticleCollisionHandler {
public:
    Ref<m211001050_SpeleothemAnim> speleothemAnim;

    // What struck is not looked at, so particles from any source count as a drop.
    void onParticleCollision(Ref<Node>) override {
        if (speleothemAnim) speleothemAnim->Func_DropWater();
    }

    VQ_EXPOSE(m211001050_SpeleothemObject, speleothemAnim)
};

/// The cave in the past and now, cross-fading in a loop.
class m211001050_LimestoneCaveAnim : public Component {
public:
    Ref<Node> animBackgroundObject;
    Ref<Image> caveNow, cavePast;
    // Kept so that Func_StopAnim can end the cross-fade, which as a loop has no end of its own.
    Tween sequence;

    void Func_ShowObject();
    void Func_HideObject();
    void Func_PlayAnim();
    void Func_StopAnim() { sequence.kill(); }

    VQ_EXPOSE(m211001050_LimestoneCaveAnim, animBackgroundObject, caveNow, cavePast, Func_ShowObject, Func_HideObject,
              Func_PlayAnim, Func_StopAnim)
};

/// The water content's two explanations, each with its open and close button.
class m211001050_Cave360Explain : public Component {
public:
    Ref<Node> speleothemExplainButton, speleothemExplainCloseButton, limestoneCaveExplainButton,
        limestoneCaveExplainCloseButton, explainObject;
    Ref<m211001050_SpeleothemAnim> speleothemAnim;
    Ref<m211001050_LimestoneCaveAnim> limestoneCaveAnim;

    // Frax_Main calls the two Show methods when the water content opens, and the two Hide methods
    // in the set-up and on the way back to the lobby from step 1.
    void Func_ShowSpeleothemExplain();
    void Func_ShowLimestoneCaveExplain();
    void Func_HideSpeleothemExplain();
    void Func_HideLimestoneCaveExplain();
    // The four Button methods are exposed for the scene's buttons, while the Show and Hide methods
    // above are left out of VQ_EXPOSE because they are called from code.
    void Button_OpenSpeleothem();
    void Button_CloseSpeleothem();
    void Button_OpenLimestoneCave();
    void Button_CloseLimestoneCave();

    VQ_EXPOSE(m211001050_Cave360Explain, speleothemExplainButton, speleothemExplainCloseButton,
              limestoneCaveExplainButton, limestoneCaveExplainCloseButton, explainObject, speleothemAnim,
              limestoneCaveAnim, Button_OpenSpeleothem, Button_CloseSpeleothem, Button_OpenLimestoneCave,
              Button_CloseLimestoneCave)
};

/// Keeps a label on a 3D object: at its screen point, or beside it in the world at a size that grows with distance.
class Frax_FollowUI : public Component {
public:
    Ref<Node> followTargetTransform;
    Ref<UiRect> rectTransform;
    // Not exposed, so unlike scaleOneDistance it cannot be given in the scene.
    float ratioScreenToWorld = 0;
    float scaleOneDistance = 0.001f;
    bool billboard = false;
    bool billboardReverseCameraForawrd = false;
    // Chooses between the two placements named above: true for the screen point, false for the
    // place beside the object in the world.
    bool isScreenSpace = true;

    // The label has no update of its own. Frax_FollowUISystem calls this once a frame for the
    // labels in its list, so a label missing from that list is not moved unless other code calls
    // it.
    void Func_UpdateFollowUI();

private:
    void wake() override { take(); }
    void take();
    Ref<Camera> mainCamera;

    VQ_EXPOSE(Frax_FollowUI, followTargetTransform, rectTransform, scaleOneDistance, billboard,
              billboardReverseCameraForawrd, isScreenSpace)
};

/// Places its labels once a frame, in list order.
class Frax_FollowUISystem : public Component {
public:
    List<Ref<Frax_FollowUI>> followUIList;

private:
    // Done in the late update, after the ordinary updates of the frame have moved the targets;
    // placed earlier, a label could lag a frame behind its object. Empty entries in the list are
    // passed over.
    void lateUpdate() override {
        for (const Ref<Frax_FollowUI>& label : followUIList)
            if (label) label->Func_UpdateFollowUI();
    }

    VQ_EXPOSE(Frax_FollowUISystem, followUIList)
};

/// Keeps a mark over an object that a second camera films into the texture of a raw image.
class m211001050_ObjectViewport : public Component {
public:
    Ref<Node> targetTransform;
    Ref<Camera> targetCamera;
    Ref<UiRect> backgroundUI, targetUI;
    Ref<RawImage> backgroundImage;

private:
    // Late in the frame for the same reason as the labels: the mark should match where the object
    // and the camera stand in this frame.
    void lateUpdate() override;

    VQ_EXPOSE(m211001050_ObjectViewport, targetTransform, targetCamera, backgroundUI, targetUI, backgroundImage)
};

/// The rock sounds of an animation: a random one of a shuffled list, a light or a heavy one.
class m211001050_RockAnimSFX : public Component {
public:
    Ref<AudioSource> sfxAudio;
    List<Shared<AudioClip>> randomRockSFXList;
    Shared<AudioClip> lightRockSFX, heavyRockSFX;

    void Func_PlayOneShotRandom();
    void Func_PlayOneShotLightSFX() { playOnce(lightRockSFX); }
    void Func_PlayOneShowHeavySFX() { playOnce(heavyRockSFX); }
    // Works on the list it is given, in place, so no second list has to be kept and the order in
    // the scene's list is lost for the run.
    static void Randomize(List<Shared<AudioClip>>& list, int shuffle);

private:
    // Shuffled once per object, and the amount of shuffling is itself drawn at random, so the
    // order differs from one start to the next.
    void wake() override { Randomize(randomRockSFXList, Random::range(1, 11)); }
    // A missing source or clip means silence and no error, so an animation may trigger these
    // sounds before all of them are assigned.
    void playOnce(const Shared<AudioClip>& clip) {
        if (sfxAudio && clip) sfxAudio->playOneShot(clip);
    }

    VQ_EXPOSE(m211001050_RockAnimSFX, sfxAudio, randomRockSFXList, lightRockSFX, heavyRockSFX, Func_PlayOneShotRandom,
              Func_PlayOneShotLightSFX, Func_PlayOneShowHeavySFX)
};

/// A seed drops and a tree stands in its place, each time the object is shown.
class m211001050_TreeGrowthAnim : public Component {
public:
    Ref<Node> seedObjectTransform, treeObjectTransform, seedFallStartPoint, seedFallEndPoint;

private:
    // Tied to enabling and not to wake, because wake would run once, while the growth has to play
    // again at each showing.
    void onEnable() override;
    Routine Co_TreeGrowth();
    RoutineHandle coTreeGrowth;

    VQ_EXPOSE(m211001050_TreeGrowthAnim, seedObjectTransform, treeObjectTransform, seedFallStartPoint, seedFallEndPoint)
};

/// Opens a package file of the application's storage and loads one of its scenes, showing the progress.
class Frax_AssetBundleSceneLoader : public Component {
public:
    String assetBundleName;
    String sceneName;
    Ref<Slider> slider;
    // Left out of VQ_EXPOSE: the scene gives only the package's name, as the place of the
    // application's storage depends on the device.
    String assetBundleDirectoryPath, assetBundleFilePath;

private:
    void wake() override;
    Routine Co_Load();

    VQ_EXPOSE(Frax_AssetBundleSceneLoader, assetBundleName, sceneName, slider)
};

/// The package's first scene: holds the lesson's package again, then opens the intro.
class m211001050_IntroLoad : public Component {
public:
    // When false, Co_Load neither looks for the package nor opens it and goes on to the intro
    // scene after its short wait.
    bool isTrellbinUse = true;

private:
    void start() override { run(Co_Load()); }
    Routine Co_Load();

    VQ_EXPOSE(m211001050_IntroLoad, isTrellbinUse)
};

/// The start screen: the storage permissions, the tracker, and the start button into the play scene.
class Frax_Start : public Component {
public:
    Ref<Image> fadeIamge;
    // Switched on by Co_SceneLoad a frame before the load begins.
    Ref<Node> loadingTextObject;
    float permissionWaitTime = 3;

    void Button_ContentStart();

private:
    void start() override { run(Co_Permission()); }
    Routine Co_Permission();
    Routine Co_Fade(float t, Callback<> end);
    Routine Co_SceneLoad(String scene);

    VQ_EXPOSE(Frax_Start, fadeIamge, loadingTextObject, permissionWaitTime, Button_ContentStart)
};

/// The lesson: the marker, the globe, the three contents of step 1 and the capture points of step 2.
class Frax_Main : public Frax_MonoSingleton<Frax_Main> {
public:
    // Static, because it has to outlive the scenes: m211001050_IntroLoad fills it in an earlier
    // scene, and Co_Exit empties it and unloads the package when the lesson is left.
    static inline PerLesson<Shared<Package>> m211001050Trellbin;

    // The content chosen last. It is not reset on the return to the lobby, so on its own it does
    // not tell that a content is open; IsInteraction has to be read with it.
    E_CONTENT_TYPE enContentType = E_CONTENT_TYPE::Wind;
    // The object that the transitions act on: the globe, a content or its side view. Change it
    // only after the former one has shrunk, or the next hide will act on the wrong object and
    // leave the old one in view.
    Ref<Node> InteractionObj;
    // Becomes true when a content is chosen, before it is opened, and when a capture point is
    // selected. The return to the lobby and the move to step 2 clear it.
    bool IsInteraction = false;
    Ref<Node> markerFreeParent;
    Ref<Frax_Tutorial> TutorialClass;
    Ref<Frax_SlidingMenuUI> slidingMenuUI;
    Ref<Frax_Touch> touchClass;
    Ref<m211001050_MushroomRockBackground> mushroomRockBackground;
    Ref<m211001050_Cave360Explain> cave360Explain;
    Ref<m211001050_SpeleothemAnim> cave360SpeleothemAnimExplain;
    Ref<m211001050_LimestoneCaveAnim> cave360LimestoneCaveAnimExplain;
    Ref<m211001050_RockAnim> rockAnimExplain;
    Ref<Frax_AudioSystem> audioSystem;
    Ref<stage_menu::ImageTargetControllerCustom> arTarget;
    Ref<Node> contentObject, weatherLobbyObject, earthObj;
    // The first two are indexed by E_CONTENT_TYPE and the third by contentStep - 1, so the order
    // of the entries in the scene is part of the logic.
    List<Ref<Node>> contentTypes, sideContentTypes, contentInteractionArr;
    Ref<Node> windStartObj, waterStartObj, plantsStartObj, pictureStartObj;
    // The first list is indexed by the number of the capture point, the other three by the
    // slider's stage, one list for each content.
    List<Ref<Node>> worldWeatherCaptureObjArr, windObjectList, waterObjectList, plantsObjectList;
    Ref<Node> blockingObjectClickPanel, trackingGuidePanel, sliderPanel, windStartPanel, waterStartPanel,
        plantsStartPanel, windExplainPanel, waterExplainPanel, plantExplainPanel, worldWeatherCapturePanel,
        captureCompletePanel, rockAnimExplainPanel, markerGuideObj, rotateGestureObj, zommGestureObj, sliderGestureObj;
    Ref<Node> lobbyButton, prevStepButton, captureButton, resetEarthButton, resetInteractionButton, worldWeatherButton,
        worldWeatherCaptureButton, contentSideButton, contentTimeButton, rockAnimExplainButton;
    // Its value, rounded, is the stage, so a content with four stages needs a range from 0 to 3. A
    // value that rounds to a number beyond the list leaves the visible stage as it is.
    Ref<Slider> ageSlider;
    Ref<CanvasGroup> captureCompleteCanvasGroup;
    Ref<Particles> windWeatheringParticle, windTempParticle, windSandParticle, windBackgroundParticle;
    Ref<Node> windParticleParentObject;
    // windParticlePointList runs parallel to windObjectList: entry 2 is where the emitters go at
    // stage 2. If it is shorter, the emitters stay where they are for the stages it lacks.
    List<Ref<Node>> windParticlePointList, slidingMenuExplainObjectList;
    Shared<RenderTexture> renderTexture360View;
    Ref<Camera> rockFragmentCamera, cave360Camera;
    Ref<Image> fadeImage;
    bool IsTutorial = false;
    int index = 0;
    bool isFirstTracked = true, isFirstGestureGuide = true, isFirstContentGestureGuide = true;
    // Is 1 for the three contents and 2 for the capture points. The lobby reads it to choose the
    // interaction group and the narration, so it has to be set before the lobby starts.
    int contentStep = 1;
    float earthDefaultSize = 1, contentDefaultSize = 1;
    Tween interactionObjSeq;
    List<E_CONTENT_TYPE> content1CompleteList;
    // The slider's value at the last wind update, compared with the new one to tell an advance
    // from a move back.
    float oldWindWeatheringAge = 0;

    // An unassigned target counts as not tracked, in which case Co_FirstTracking goes on polling
    // and the marker guide stays up.
    bool IsTracked() const { return arTarget && arTarget->Tracked; }
    void Func_MakerFound();
    // obj has to be set, as there is no test for an empty reference here.
    void Func_SetObject(Ref<Node> obj, bool isEnable) { obj->setActive(isEnable); }
    void Button_WorldWeather();
    void Button_PrevStep();
    void Button_LobbyReturn();
    void Button_ResetEarthTransform();
    void Button_ResetInteractionTransform();
    void Func_CapturePointSelect(int _index);
    void Button_Capture();
    void Button_ContentExit();
    void Func_ContentTypeSelect(String tag);
    // Takes back only the flag that Func_ContentTypeSelect raised; the start object and panel are
    // not hidden by this call.
    void Func_ContentTypeUnselect() { IsInteraction = false; }
    void Button_InteractionStart(int _index);
    void Func_BlendShapeChange();
    void Func_BlendShapeChangeEnd();
    void Button_ContentSideType();
    void Button_ContentType();
    void Button_ShowRockAnimExplain();
    void Button_HideRockAnimExplain();
    void Button_ReplayRockAnimExplain();
    void Func_SlidingExplainVoicePlay() {}
    void Func_SlidingExplainVoiceStop() {}

private:
    void wake() override;
    // wake has already closed the menu once and hidden the contents by this time; the routine
    // repeats the closing a frame later.
    void start() override { run(Co_StartNarration()); }
    void onDestroy() override { Device::letScreenSleep(); }
    void contentSetup();
    void closeMenuAtOnce();
    void placeContent();
    void resetSideChildren();
    void Func_LobbyStart();
    void openContent();
    void hideContentPanels();
    void setParticles(int count);
    // Guards most of the click handlers: it holds for the 1.5 seconds of a hide and the 2 seconds
    // of a show, as both keep their sequence in the same handle. A handler without this test can
    // cut a running transition short.
    bool transitionPlaying() const { return interactionObjSeq.isActive() && interactionObjSeq.isPlaying(); }
    Tween hideTransition(Ref<Node> obj, bool move);
    Tween showTransition(Ref<Node> obj, float size, bool move);
    void voice(const String& clip, Ref<Node> hideAtEnd = {});
    void sound(const String& clip) { audioSystem->Func_PlaySound(clip); }
    Routine Co_FirstTracking();
    Routine Co_StartNarration();
    Routine Co_MushroomRockIntro();
    Routine Co_Exit();

    VQ_EXPOSE(Frax_Main, markerFreeParent, TutorialClass, slidingMenuUI, touchClass, mushroomRockBackground,
              cave360Explain, cave360SpeleothemAnimExplain, cave360LimestoneCaveAnimExplain, rockAnimExplain,
              audioSystem, arTarget, contentObject, weatherLobbyObject, earthObj, contentTypes, sideContentTypes,
              contentInteractionArr, windStartObj, waterStartObj, plantsStartObj, pictureStartObj,
              worldWeatherCaptureObjArr, windObjectList, waterObjectList, plantsObjectList, blockingObjectClickPanel,
              trackingGuidePanel, sliderPanel, windStartPanel, waterStartPanel, plantsStartPanel, windExplainPanel,
              waterExplainPanel, plantExplainPanel, worldWeatherCapturePanel, captureCompletePanel,
              rockAnimExplainPanel, markerGuideObj, rotateGestureObj, zommGestureObj, sliderGestureObj, lobbyButton,
              prevStepButton, captureButton, resetEarthButton, resetInteractionButton, worldWeatherButton,
              worldWeatherCaptureButton, contentSideButton, contentTimeButton, rockAnimExplainButton, ageSlider,
              captureCompleteCanvasGroup, windWeatheringParticle, windTempParticle, windSandParticle,
              windBackgroundParticle, windParticleParentObject, windParticlePointList, slidingMenuExplainObjectList,
              renderTexture360View, rockFragmentCamera, cave360Camera, fadeImage, earthDefaultSize, contentDefaultSize,
              Func_MakerFound, Func_SetObject, Button_WorldWeather, Button_PrevStep, Button_LobbyReturn,
              Button_ResetEarthTransform, Button_ResetInteractionTransform, Func_CapturePointSelect, Button_Capture,
              Button_ContentExit, Func_ContentTypeSelect, Func_ContentTypeUnselect, Button_InteractionStart,
              Func_BlendShapeChange, Func_BlendShapeChangeEnd, Button_ContentSideType, Button_ContentType,
              Button_ShowRockAnimExplain, Button_HideRockAnimExplain, Button_ReplayRockAnimExplain,
              Func_SlidingExplainVoicePlay, Func_SlidingExplainVoiceStop)
};

}  // namespace vq::app::m211001050
