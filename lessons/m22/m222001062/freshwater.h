/*
 * Models the freshwater activity as one controller with three groups of parts around it: build
 * areas, one footprint scene per building kind, and a screen. A touched area leads to a choice of
 * building, whose template is created on that area. A built kind then opens its footprint scene,
 * where a water record's key picks the use to act out and the record adds up its litres. The same
 * three-value kind links option buttons, areas, buildings and scenes, and the record assets are
 * held in common by the buttons and the controller. Scenes report their end through a callback,
 * because acting a use outlasts the call that starts it.
 */
#pragma once

#include "frameworks/message_bus/transform_helpers.h"
#include "lessons/m22/m222001062/effects.h"

/// The third activity of step 2: building a factory, a house and a paddy field, and the water that each use needs.
namespace vq::app::m222001062 {

using message_bus::Frax_TransformHelper;

// Numbered from 1, so an int cast to this type must be 1, 2 or 3 to name a kind. A zero-based
// index needs one added first: index 0 becomes Factory = 1, while a plain 0 matches none of the
// three.
enum class USE_FRESHWATER_BUILD_TYPE { Factory = 1, House = 2, PaddyField = 3 };

// Declared ahead because areas, footprint buttons and the screen refer to the controller, while
// the controller refers back to areas and the screen. One side of that circle has to be known by
// name alone.
class m222001062_Step2UseFreshwater;

/// "12,345.5", "0.5", "12.3457", "7": grouped by three, at most four decimals.
String formatLitres(double litres);

/// A building. It lands where it is created.
class m222001062_BuildAnim : public Component {
public:
    // Subclasses inherit this default and their declarations do not replace it, so a house or
    // paddy field needs its own kind set on the object. Left alone, a house would report Factory.
    USE_FRESHWATER_BUILD_TYPE buildType = USE_FRESHWATER_BUILD_TYPE::Factory;

    USE_FRESHWATER_BUILD_TYPE BuildType() const { return buildType; }
    virtual void Func_Create(Vec3 _position, Vec3 _euler);
    // Destroys the whole node, so other components on it go with the building, as do references
    // other objects still hold to it.
    virtual void Func_Destory() { node().destroy(); }
    virtual Routine Co_CreateAnim() = 0;
    // Empty by default so that a building with nothing to show may ignore the water supply. The
    // house does so; the factory and the paddy field override both this and Func_SupplyWater.
    virtual void Func_ShortageWater() {}
    virtual void Func_SupplyWater() {}
    /// The pre-landing pose.
    virtual void Func_InitBuild() = 0;

protected:
    // Calls the subclass's version, so the pose is set as soon as the building wakes, before any
    // landing routine is asked for. A subclass that overrides wake has to call Func_InitBuild
    // itself or the building starts at its resting place, already visible.
    void wake() override { Func_InitBuild(); }
    /// Root hidden, then shown at zero scale, `height` above its resting place.
    void raise(const Ref<Node>& root, float height);
    /// The factory's and the house's landing: a bounce, with the drop's sound where it first dips below rest.
    Routine land(Ref<Node> root, float height, Ref<Frax_AudioPlayer> sound, Ref<Particles> dust, bool factory);

    Tween createSeq;
    RoutineHandle coCreateAnim;

    // Subclasses list just their own members in their own VQ_EXPOSE. The running state, createSeq
    // and coCreateAnim, stays off the list.
    VQ_EXPOSE(m222001062_BuildAnim, buildType, Func_ShortageWater, Func_SupplyWater)
};

class m222001062_BuildFactory : public m222001062_BuildAnim {
public:
    Ref<Node> factoryObjectTransform;
    List<Ref<Node>> factoryObjectModelList;
    Ref<Frax_AudioPlayer> soundAudioPlayer;
    Ref<Particles> dropEffect;
    // Declared in each building class rather than in the base, so changing the default of 3 here
    // leaves the house and the paddy field as they were.
    float createHeight = 3;
    List<Ref<Particles>> factorySmokeEffectList;

    void Func_InitBuild() override;
    Routine Co_CreateAnim() override {
        // The height is copied into the routine when it is created, so changing createHeight
        // during a landing affects the next one and not the one under way. The final true selects
        // the factory's variant of the shared landing; the house passes false.
        return land(factoryObjectTransform, createHeight, soundAudioPlayer, dropEffect, true);
    }
    void Func_ShortageWater() override;
    void Func_SupplyWater() override;

    VQ_EXPOSE(m222001062_BuildFactory, factoryObjectTransform, factoryObjectModelList, soundAudioPlayer, dropEffect,
              createHeight, factorySmokeEffectList)
};

class m222001062_BuildHouse : public m222001062_BuildAnim {
public:
    Ref<Node> houseObjectTransform;
    Ref<Frax_AudioPlayer> soundAudioPlayer;
    Ref<Particles> dropEffect;
    float createHeight = 3;

    // Has to leave the house in the pose that land starts from: hidden, then zero scale at
    // createHeight above rest. Using another height here than the one passed to land would make
    // the house jump when it begins to fall.
    void Func_InitBuild() override;
    Routine Co_CreateAnim() override {
        return land(houseObjectTransform, createHeight, soundAudioPlayer, dropEffect, false);
    }

    VQ_EXPOSE(m222001062_BuildHouse, houseObjectTransform, soundAudioPlayer, dropEffect, createHeight)
};

class m222001062_BuildPaddyField : public m222001062_BuildAnim {
public:
    Ref<Node> paddyObjectTransform;
    Ref<Frax_AudioPlayer> soundAudioPlayer;
    Shared<Material> groundNormalMaterial, groundWaterMaterial;
    List<Ref<Renderer>> groundMeshList;
    Ref<Node> waterObject, waterMovePoint, riceObject;
    Ref<Particles> createPaddyFieldEffect;
    float createHeight = 3;

    void Func_InitBuild() override;
    // The field supplies its own routine, where the factory and the house hand theirs to land. A
    // change to the shared bounce is therefore not meant to alter how a field appears.
    Routine Co_CreateAnim() override;
    void Func_ShortageWater() override;
    void Func_SupplyWater() override;

private:
    void setGround(const Shared<Material>& material);

    VQ_EXPOSE(m222001062_BuildPaddyField, paddyObjectTransform, soundAudioPlayer, groundNormalMaterial,
              groundWaterMaterial, groundMeshList, waterObject, waterMovePoint, riceObject, createPaddyFieldEffect,
              createHeight)
};

/// Names the kind that an option button builds.
class m222001062_BuildButton : public Component {
public:
    // A button whose kind is never set names Factory, so a forgotten setting looks like a valid
    // choice rather than an error.
    USE_FRESHWATER_BUILD_TYPE buildType = USE_FRESHWATER_BUILD_TYPE::Factory;

    USE_FRESHWATER_BUILD_TYPE BuildType() const { return buildType; }

    VQ_EXPOSE(m222001062_BuildButton, buildType)
};

/// A place to build on: it twinkles while free, and a touch opens its options.
class m222001062_BuildArea : public Component {
public:
    Ref<m222001062_Step2UseFreshwater> phaseController;
    // Areas left at the default all share index 0, so the numbers need to be set apart on the
    // objects for the index to tell areas from one another.
    int areaIndex = 0;
    List<USE_FRESHWATER_BUILD_TYPE> possibleBuildTypeList;
    // Starts true while no building exists yet, so it cannot be read as "something stands here".
    // Built() answers that question.
    bool isBuild = true;
    Ref<Node> buildPoint;
    Ref<m222001062_TwinkleObject> twinkleObject;
    Ref<Collider> areaCollider;

    int AreaIndex() const { return areaIndex; }
    const List<USE_FRESHWATER_BUILD_TYPE>& PossibleBuildTypeList() const { return possibleBuildTypeList; }
    bool IsBuild() const { return isBuild; }
    // Empty until a building has been created here, so callers need to test the result before
    // using it.
    Ref<m222001062_BuildAnim> Built() const { return createdBuildAnim; }

    void Func_Init();
    void Func_Destroy();
    void Func_CreateBuildAnimFromArea(Ref<m222001062_BuildAnim> _template);
    // This and the two methods below follow their references without a test, so twinkleObject and
    // areaCollider must be assigned before the area is used.
    void Func_PlayTwinkle() { twinkleObject->Func_StartTwinkle(); }
    void Func_StopTwinkle() { twinkleObject->Func_StopTwinkle(); }
    void Func_SetColliderEnable(bool _enable) { areaCollider->setEnabled(_enable); }
    void Func_SelectArea();
    void Func_DeselectArea();
    // The test lets the controller announce a shortage to all areas without first asking which are
    // built; an empty area ignores the call. The same holds for Func_SupplyWater.
    void Func_ShortageWater() {
        if (createdBuildAnim) createdBuildAnim->Func_ShortageWater();
    }
    void Func_SupplyWater() {
        if (createdBuildAnim) createdBuildAnim->Func_SupplyWater();
    }

private:
    // Private and not exposed, so outside code can read it through Built() but cannot swap the
    // building behind the area's back.
    Ref<m222001062_BuildAnim> createdBuildAnim;

    VQ_EXPOSE(m222001062_BuildArea, phaseController, areaIndex, possibleBuildTypeList, isBuild, buildPoint,
              twinkleObject, areaCollider, Func_Init, Func_Destroy, Func_PlayTwinkle, Func_StopTwinkle,
              Func_SetColliderEnable, Func_SelectArea, Func_DeselectArea, Func_ShortageWater, Func_SupplyWater)
};

/// One water use: its name, its litres, and what this run has added up.
class m222001062_WaterFootprintData : public Asset {
public:
    String printUseWaterText;
    String totalWaterFootprintText;
    String key;
    // Litres for a single use. As a float, 0.1 widens to about 0.1000000015 when handed to
    // formatLitres as a double; the limit of four decimals removes that tail and "0.1" is shown.
    float waterConsumption = 0;
    // Kept on the asset and not on a component, so holders of the same record see one total, and
    // it can outlast the scene that added to it.
    float totalWaterConsumption = 0;

    const String& PrintUseWaterText() const { return printUseWaterText; }
    const String& TotalWaterFootprintText() const { return totalWaterFootprintText; }
    const String& Key() const { return key; }
    float WaterConsumption() const { return waterConsumption; }
    // Adds on each call with no check for repeats, so call it once per use acted out. With
    // waterConsumption at 50, two calls give a total of 100.
    void Func_UserWater() { totalWaterConsumption += waterConsumption; }
    // Has to run before a new run starts, otherwise the earlier litres are carried into the next
    // summary. The amount per use is left alone.
    void Func_Clear() { totalWaterConsumption = 0; }

    VQ_EXPOSE(m222001062_WaterFootprintData, printUseWaterText, totalWaterFootprintText, key, waterConsumption,
              Func_UserWater, Func_Clear)
};

// Joins a screen button, the record it stands for and the controller. The record's Key() is the
// kind of string that the controller's Func_WaterFootprintInteraction takes.
class m222001062_WaterFootprintButton : public Component {
public:
    Ref<m222001062_Step2UseFreshwater> controller;
    Shared<m222001062_WaterFootprintData> waterFootprintData;
    Ref<Button> button;

private:
    void wake() override;

    VQ_EXPOSE(m222001062_WaterFootprintButton, controller, waterFootprintData, button)
};

/// A footprint view: the scene in which the uses of one kind of building are acted out.
class m222001062_WaterFootprint : public Component {
public:
    Ref<Frax_AudioPlayer> sfxAudio;
    List<Ref<Frax_TransformHelper>> transformHelperList;
    Ref<Node> waterFootprintViewPoint;
    bool isOnce = false;

    Ref<Node> WaterFootprintViewPoint() const { return waterFootprintViewPoint; }
    virtual void Func_InitWaterFootprintInteraction() = 0;
    virtual void Func_InitObject() = 0;
    /// Resets, then acts the use out if the key is one of this view's; the end action runs once its scene is over.
    void Func_WaterFootprintInteraction(const String& _key, Callback<> _end);

protected:
    /// The use of a key, or false when the key is another view's.
    virtual bool act(const String& key, Callback<> end) = 0;
    // Goes back to the transforms saved on waking, so it has a meaningful result only after that
    // save. A movable object missing from transformHelperList stays where the last use left it.
    void restoreTransforms();
    /// A use that plays a video: the panel shows, the video plays (given up after 5 s if it never starts), the
    /// panel hides, then the follow-up and the end action.
    Routine Co_VideoUse(Ref<Node> panel, Ref<VideoPlayer> player, Callback<> firstStep, Callback<> followUp,
                        Callback<> end);
    /// Fades `from` out and `to` in over 1 s, then runs `then`.
    void crossFade(Shared<Material> from, Shared<Material> to, Callback<> then);
    /// The panels of a view's two video uses hidden and their players stopped; on waking the transforms are saved,
    /// on a reset the running use ends and what it moved goes back.
    void hideVideoUses(Ref<Node> panelA, Ref<VideoPlayer> playerA, Ref<Node> panelB, Ref<VideoPlayer> playerB);
    // For use from wake in the views that have two videos. It must come before the first
    // resetVideoView, since that reset returns objects to the transforms saved here.
    void wakeVideoView(Ref<Node> panelA, Ref<VideoPlayer> playerA, Ref<Node> panelB, Ref<VideoPlayer> playerB);
    // Arguments go in pairs, panel A with player A and panel B with player B. The two panels have
    // the same type, as do the two players, so a crossed pair compiles and would show one use's
    // panel over the other's film.
    void resetVideoView(Ref<Node> panelA, Ref<VideoPlayer> playerA, Ref<Node> panelB, Ref<VideoPlayer> playerB);

    // One tween and one routine handle serve the whole view, which is why a use has to be preceded
    // by a reset. Starting a second use over the first would overwrite the handles and leave the
    // first one running with no way to stop it.
    Tween sequence;
    RoutineHandle coWaterFootprint;

    VQ_EXPOSE(m222001062_WaterFootprint, sfxAudio, transformHelperList, waterFootprintViewPoint, isOnce,
              Func_InitWaterFootprintInteraction, Func_InitObject)
};

class m222001062_WaterFootprintFactory : public m222001062_WaterFootprint {
public:
    // Two backgrounds for three products: jeans and paper each have a video and a material of
    // their own, while pizza has neither.
    enum class BACKGROUND { Jeans = 1, Paper = 2 };

    BACKGROUND background = BACKGROUND::Jeans;
    Ref<Node> jeansVideoUI, paperVideoUI;
    Ref<VideoPlayer> vpJeansWaterFootprintVideoPlayer, vpPaperWaterFootprintVideoPlayer;
    Ref<Node> jeans, paper, pizza;
    Shared<Material> factoryJeansBackgroundMaterail, factoryPaperBackgroundMaterail;

    void Func_InitWaterFootprintInteraction() override;
    void Func_InitObject() override;
    // The end action is taken by value here and in the other uses, so that it can be kept until
    // the scene is over. A reference could outlive the caller's object.
    void Func_CreateJeans(Callback<> _end);
    void Func_CreatePaper(Callback<> _end);
    void Func_CreatePizza(Callback<> _end);

private:
    void wake() override {
        wakeVideoView(jeansVideoUI, vpJeansWaterFootprintVideoPlayer, paperVideoUI, vpPaperWaterFootprintVideoPlayer);
    }
    // The result says whether the key belongs to the factory, not whether the scene has finished.
    // Completion is reported through end alone.
    bool act(const String& key, Callback<> end) override;
    void pickUp(const Ref<Node>& product, const char* sound);

    VQ_EXPOSE(m222001062_WaterFootprintFactory, background, jeansVideoUI, paperVideoUI,
              vpJeansWaterFootprintVideoPlayer, vpPaperWaterFootprintVideoPlayer, jeans, paper, pizza,
              factoryJeansBackgroundMaterail, factoryPaperBackgroundMaterail)
};

// Unlike the other two views it has no video uses, so it does not override wake to call
// wakeVideoView. Anything it needs saved or hidden has to be handled by its own initialising
// methods.
class m222001062_WaterFootprintHouse : public m222001062_WaterFootprint {
public:
    enum class BACKGROUND { House = 1, Shower = 2 };

    BACKGROUND background = BACKGROUND::House;
    Ref<Node> houseBackgroundObject, showerBackgroundObject;
    String fadingShader, fadedShader;
    Shared<Material> houseBackgroundMaterial, showerBackgroundMaterial;
    Ref<Node> drinkingWater, brushingTooth, takeShower;
    Ref<Animator> drinkingWaterAnim;
    // The controller holds a light under the same name. If both refer to one light, a change made
    // for this scene stays visible in the others until it is put back.
    Ref<Light> worldDirectionalLight;
    int maxDrinking = 2;
    int nowDrinking = 0;

    void Func_InitWaterFootprintInteraction() override;
    void Func_InitObject() override;
    void Func_DrinkWater(Callback<> _end);
    void Func_BrushingTeeth(Callback<> _end);
    void Func_TakeShower(Callback<> _end);
    // This and Func_Drank are called by m222001062_DrinkWaterSfx, so both must stay public.
    void Func_DrinkSfx();
    void Func_Drank();

private:
    bool act(const String& key, Callback<> end) override;
    void setShaders(const String& shader);

    VQ_EXPOSE(m222001062_WaterFootprintHouse, background, houseBackgroundObject, showerBackgroundObject, fadingShader,
              fadedShader, houseBackgroundMaterial, showerBackgroundMaterial, drinkingWater, brushingTooth, takeShower,
              drinkingWaterAnim, worldDirectionalLight, maxDrinking, nowDrinking, Func_DrinkSfx, Func_Drank)
};

// Growth time and end points belong to each plant, so those in the paddy field's list can grow at
// different speeds and to different heights.
class m222001062_WaterFootprintRiceGrowAnim : public Component {
public:
    Ref<Node> target, startGrowPoint, endGrowPoint;
    float growTime = 2;

    void Func_Init();
    void Func_Grow();

    VQ_EXPOSE(m222001062_WaterFootprintRiceGrowAnim, target, startGrowPoint, endGrowPoint, growTime, Func_Init,
              Func_Grow)
};

class m222001062_WaterFootprintPaddyField : public m222001062_WaterFootprint {
public:
    // Four states but three materials below: OrchardTreeRemove has no material of its own, so code
    // that picks a material by state has to treat it separately.
    enum class BACKGROUND {
        PaddyFieldRiceAdd = 1,
        PaddyFieldRiceRemove = 2,
        OrchardTreeAdd = 3,
        OrchardTreeRemove = 4
    };

    BACKGROUND background = BACKGROUND::PaddyFieldRiceRemove;
    Ref<Node> paddyFieldVideoUI, orchardVideoUI;
    Ref<VideoPlayer> vpPaddyFieldWaterFootprintVideoPlayer, vpOrchardWaterFootprintVideoPlayer;
    // These are physical bodies. Putting one back at its saved place does not by itself clear its
    // speed, so resetting transforms alone is not enough to bring them to rest.
    List<Ref<RigidBody>> appleRigidbodyList;
    Ref<Node> paddyFieldBackgroundObject, orchardBackgroundObject;
    Ref<Node> paddyFieldGroundObject, paddyFieldRiceObject, orchardTreeObject;
    Shared<Material> paddyFieldRiceRemoveBackgroundMaterial, paddyFieldRiceAddBackgroundMaterial,
        orchardTreeAddBackgroundMaterial;
    List<Ref<m222001062_WaterFootprintRiceGrowAnim>> riceGrowAnim;

    void Func_InitWaterFootprintInteraction() override;
    void Func_InitObject() override;
    void Func_CultivateRice(Callback<> _end);
    void Func_CultivateFruit(Callback<> _end);

private:
    // The rice pair comes first and the orchard pair second; resets should keep the same pairing.
    void wake() override {
        wakeVideoView(paddyFieldVideoUI, vpPaddyFieldWaterFootprintVideoPlayer, orchardVideoUI,
                      vpOrchardWaterFootprintVideoPlayer);
    }
    bool act(const String& key, Callback<> end) override;

    VQ_EXPOSE(m222001062_WaterFootprintPaddyField, background, paddyFieldVideoUI, orchardVideoUI,
              vpPaddyFieldWaterFootprintVideoPlayer, vpOrchardWaterFootprintVideoPlayer, appleRigidbodyList,
              paddyFieldBackgroundObject, orchardBackgroundObject, paddyFieldGroundObject, paddyFieldRiceObject,
              orchardTreeObject, paddyFieldRiceRemoveBackgroundMaterial, paddyFieldRiceAddBackgroundMaterial,
              orchardTreeAddBackgroundMaterial, riceGrowAnim)
};

/// Passes the drinking animation's events to the house.
class m222001062_DrinkWaterSfx : public Component {
public:
    // Must be assigned before the animation plays, since both events are passed on without a test.
    Ref<m222001062_WaterFootprintHouse> house;

    void Func_DrinkSfx() { house->Func_DrinkSfx(); }
    void Func_Drank() { house->Func_Drank(); }

    VQ_EXPOSE(m222001062_DrinkWaterSfx, house, Func_DrinkSfx, Func_Drank)
};

/// The screen of the use of freshwater: the option panels, the footprint panels, the summary and the closing video.
class m222001062_UseFreshwaterView : public Component {
public:
    Ref<m222001062_Step2UseFreshwater> phaseController;
    List<Ref<CanvasGroup>> buildOptionUICanvasGroupList;
    Ref<Node> waterExhaustionUI, waterExhaustionImageUI, waterExhaustionVideo1UI, waterExhaustionVideo2UI;
    Ref<Node> waterExhaustionVideo2CaptionUI;
    List<Ref<Image>> waterExhaustionImageList;
    List<Ref<Node>> waterImagePointList;
    Ref<Node> stepGridUI;
    Ref<CanvasGroup> waterFootprintCanvasGroup;
    Ref<Node> factoryWaterFootprintUI, houseWaterFootprintUI, paddyFieldFootprintUI;
    Ref<Node> waterFootprintExplainUI;
    Ref<Text> waterFootprintTitleText, waterFootprintExplainText;
    Ref<Node> waterFootprintResultUI, waterFootprintZeroTextUI, waterFootprintResultConfirmButtonUI;
    Ref<Text> waterFootprintOriginal;
    Ref<Node> waterFootprintGrid;
    Ref<Text> totalWaterFootprint;
    Ref<Node> waterDearVideoUI, waterDearVideo1, waterDearVideo2;
    Ref<Node> waterDearVideo1CaptionUI, waterDearVideo2CaptionUI;

    // The kinds already built come first and the kinds the area permits second. Both lists have
    // the same type, so swapping them compiles without complaint.
    void Func_ShowBuildOptionUI(int _index, const List<USE_FRESHWATER_BUILD_TYPE>& _built,
                                const List<USE_FRESHWATER_BUILD_TYPE>& _allowed);
    void Func_HideAllBuildOptionUI();
    // Takes a plain int, which does not turn into the scoped enum by itself; a cast is needed, and
    // just 1 to 3 name a kind.
    void Button_SelectBuildOption(int _type);
    void Func_HideAllWaterFootprintUI();
    void Func_SetWaterFootprintText(const String& _name, float _litres);
    void Func_ShowTotalWaterFootprint(const List<Shared<m222001062_WaterFootprintData>>& _records);
    // Hides the panel without clearing what was written in it, so the old figures are still there
    // if it is shown again before being refilled.
    void Func_HideTotalWaterFootprintResult() { waterFootprintResultUI->setActive(false); }
    void Button_TotalWaterFootprintConfirm();
    void Func_ShowWaterExhaustionUI() { waterExhaustionUI->setActive(true); }
    void Func_HideWaterExhaustionUI();
    void Func_ShowWaterExhaustionImage();
    void Func_ShowWaterExhaustionVideo1();
    void Func_ShowWaterExhaustionVideo2();
    void Func_WaterExhaustionImageExplain();
    // This and the five switches below set one node's active flag apiece. Showing the second video
    // does not hide the first, and no player is started or stopped, since the players belong to
    // the controller. Playing and showing must therefore be kept in step by the caller.
    void Func_ShowWaterDearVideo() { waterDearVideoUI->setActive(true); }
    void Func_HideWaterDearVideo() { waterDearVideoUI->setActive(false); }
    void Func_ShowWaterDearVideo1() { waterDearVideo1->setActive(true); }
    void Func_HideWaterDearVideo1() { waterDearVideo1->setActive(false); }
    void Func_ShowWaterDearVideo2() { waterDearVideo2->setActive(true); }
    void Func_HideWaterDearVideo2() { waterDearVideo2->setActive(false); }
    void Func_InitView() {}

private:
    Tween sequence;

    VQ_EXPOSE(m222001062_UseFreshwaterView, phaseController, buildOptionUICanvasGroupList, waterExhaustionUI,
              waterExhaustionImageUI, waterExhaustionVideo1UI, waterExhaustionVideo2UI, waterExhaustionVideo2CaptionUI,
              waterExhaustionImageList, waterImagePointList, stepGridUI, waterFootprintCanvasGroup,
              factoryWaterFootprintUI, houseWaterFootprintUI, paddyFieldFootprintUI, waterFootprintExplainUI,
              waterFootprintTitleText, waterFootprintExplainText, waterFootprintResultUI, waterFootprintZeroTextUI,
              waterFootprintResultConfirmButtonUI, waterFootprintOriginal, waterFootprintGrid, totalWaterFootprint,
              waterDearVideoUI, waterDearVideo1, waterDearVideo2, waterDearVideo1CaptionUI, waterDearVideo2CaptionUI,
              Func_HideAllBuildOptionUI, Button_SelectBuildOption, Func_HideAllWaterFootprintUI,
              Func_HideTotalWaterFootprintResult, Button_TotalWaterFootprintConfirm, Func_ShowWaterExhaustionUI,
              Func_HideWaterExhaustionUI, Func_ShowWaterExhaustionImage, Func_ShowWaterExhaustionVideo1,
              Func_ShowWaterExhaustionVideo2, Func_WaterExhaustionImageExplain, Func_ShowWaterDearVideo,
              Func_HideWaterDearVideo, Func_ShowWaterDearVideo1, Func_HideWaterDearVideo1, Func_ShowWaterDearVideo2,
              Func_HideWaterDearVideo2, Func_InitView)
};

/// Build the three kinds, visit each footprint view, then the summary of the litres used and the closing video.
class m222001062_Step2UseFreshwater : public m222001062_Step2Phase {
public:
    Ref<m222001062_UseFreshwaterView> phaseView;
    Shared<m222001062_ContentData> contentData;
    Ref<Frax_AudioPlayer> soundAudioPlayer, narrationAudioPlayer;
    Ref<Node> playerTransform, phaseViewPoint;
    Ref<Node> backgroundWaterTransform, backgroundWaterSupplyPoint;
    bool isOnceFactoryExplainNarration = false, isOnceHouseExplainNarration = false,
         isOncePaddyFieldExplainNarration = false;
    List<Ref<m222001062_BuildAnim>> buildAnimPrefabList;
    List<Ref<m222001062_BuildArea>> buildAreaList;
    // The players are held here while the panels that display them are held by the screen, so
    // stopping a video and hiding its panel are two separate steps.
    Ref<VideoPlayer> vpWaterExhaustionVideoPlayer1, vpWaterExhaustionVideoPlayer2, vpWaterDearVideoPlayer1,
        vpWaterDearVideoPlayer2;
    Ref<Light> worldDirectionalLight;
    Ref<m222001062_WaterFootprintFactory> waterFootprintFactory;
    Ref<m222001062_WaterFootprintHouse> waterFootprintHouse;
    Ref<m222001062_WaterFootprintPaddyField> waterFootprintPaddyField;
    // Gathered while the activity runs and left off the exposed list, unlike the set-up lists
    // around it. It has to be emptied for a fresh start, or kinds from an earlier run count as
    // built.
    List<USE_FRESHWATER_BUILD_TYPE> builtTypeList;
    List<Shared<m222001062_WaterFootprintData>> waterFootprintDataList;

    // Despite its name this changes nothing: it returns the current selection, which may be empty.
    // Func_SelectArea is the method that takes an area to select.
    Ref<m222001062_BuildArea> SelectBuildArea() const { return selectedBuildArea; }

    void Func_PhaseStart(const MessageData& _data) override;
    // Ending normally and being stopped share one clean-up, so a step added to Func_PhaseStop runs
    // in both cases. It should bear being run twice, as both calls may arrive.
    void Func_PhaseEnd() override { Func_PhaseStop(); }
    void Func_PhaseStop() override;
    void Func_SelectArea(Ref<m222001062_BuildArea> _area);
    void Func_SelectBuildOption(int _index);
    void Func_WaterFootprintInteraction(const String& _key);
    void Func_MoveStepView();
    void Func_PlayWaterDearVideo();
    // Announces the end without calling Func_PhaseStop itself, so clean-up is not part of this
    // method.
    void Func_ContentEnd() { Application()->Func_Notify(m222001062_Notification::Step2End); }
    // This and the next two take no argument so that they can be exposed by name, while
    // enterFootprintView stays private and receives the kind. A new kind needs a wrapper of its
    // own.
    void Func_MoveFactoryView() { enterFootprintView(USE_FRESHWATER_BUILD_TYPE::Factory); }
    void Func_MoveHouseView() { enterFootprintView(USE_FRESHWATER_BUILD_TYPE::House); }
    void Func_MovePaddyFieldView() { enterFootprintView(USE_FRESHWATER_BUILD_TYPE::PaddyField); }

private:
    void Func_InitController() override { Func_InitPhase(); }
    void Func_InitPhase();
    void resetEverything();
    void stopVideos();
    void resetFootprintScenes();
    // Second link in the opening chain: the move to the viewpoint ends here, then
    // Func_PlayPhaseExplain hands the opening explanation to replace.
    void Func_EndMoveToPhaseViewPoint() { Func_PlayPhaseExplain(); }
    void Func_PlayPhaseExplain() { replace(Co_PhaseStartExplain()); }
    void Func_StartUseWaterFootprintExplain() { replace(Co_UseWaterFootprintExplain()); }
    // Both explanations start through here because there is a single handle, coPhaseExplain. One
    // started directly would not be tracked by it, and could talk over the next.
    void replace(Routine routine);
    void checkBuilding();
    void Func_BuildObject(USE_FRESHWATER_BUILD_TYPE _type);
    void Func_BuildAreaAllDisable();
    // Together with the method below, gives names to the two settings of switchBuiltColliders, so
    // a change to which areas are affected belongs there.
    void Func_BuiltObjectColliderEnable() { switchBuiltColliders(true); }
    void Func_BuiltObjectColliderDisable() { switchBuiltColliders(false); }
    void switchBuiltColliders(bool on);
    void Func_PrepareBuiltObjectSelection();
    void onBuiltObjectClicked(Ref<m222001062_BuildArea> area);
    void enterFootprintView(USE_FRESHWATER_BUILD_TYPE type);
    void Func_CheckContentEnd();
    Routine Co_PhaseStartExplain();
    Routine Co_UseWaterFootprintExplain();
    Routine Co_WaterDearVideoCheck();

    // Two handles, so one tween can be replaced without ending the other; stopping the activity
    // has to deal with both.
    Tween phaseViewPointSeq, phaseEventSeq;
    RoutineHandle coPhaseExplain;
    Ref<m222001062_BuildArea> selectedBuildArea;
    bool isChecking = false;

    // Being public does not expose a member: Func_ContentEnd and builtTypeList, for instance, are
    // public yet not listed. A new member that must be reachable by name has to be added here.
    VQ_EXPOSE(m222001062_Step2UseFreshwater, phaseView, contentData, soundAudioPlayer, narrationAudioPlayer,
              playerTransform, phaseViewPoint, backgroundWaterTransform, backgroundWaterSupplyPoint,
              buildAnimPrefabList, buildAreaList, vpWaterExhaustionVideoPlayer1, vpWaterExhaustionVideoPlayer2,
              vpWaterDearVideoPlayer1, vpWaterDearVideoPlayer2, worldDirectionalLight, waterFootprintFactory,
              waterFootprintHouse, waterFootprintPaddyField, waterFootprintDataList, Func_SelectBuildOption,
              Func_MoveStepView, Func_PlayWaterDearVideo, Func_MoveFactoryView, Func_MoveHouseView,
              Func_MovePaddyFieldView)
};

}  // namespace vq::app::m222001062
