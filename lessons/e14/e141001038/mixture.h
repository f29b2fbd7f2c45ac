/*
 * Declares the lesson's controller and the components it works with: zones that supply points for
 * particles, a component that moves the tool under the finger, and one that reports what the tool
 * touches. The controller and the tool component meet through flags: the controller enables the
 * component for one operation, its routines poll the flags to see how the drag is going, and it
 * disables the component when the tool is home. Zones are used through their base class, so a
 * table, sieve or beaker can have a zone of whatever shape suits it.
 */
#pragma once

#include "frameworks/stage_menu/gestures.h"
#include "frameworks/stage_menu/stage_controller.h"
#include "frameworks/stage_menu/tracking.h"

namespace vq::app::e141001038 {
using namespace stage_menu;

/// The narration's lines, in the order of the clip table.
enum EAUDIO_VOICE {
    // The values count up from zero without gaps, so a line added in the middle shifts those after
    // it, and the clip table has to be changed at the same place.
    eNA_10_01_00,
    eNA_10_01_01,
    eNA_10_01_02,
    eNA_10_01_02_01,
    eNA_10_01_03,
    eNA_10_01_04,
    eNA_10_01_04_01,
    eNA_10_01_05,
    eNA_10_01_05_01,
    eNA_10_01_06,
    eNA_10_01_06_01,
    eNA_10_01_07,
    eNA_10_01_08,
    eNA_10_01_09,
    eNA_10_01_09_01,
    eNA_10_01_10,
    eNA_10_01_10_01,
    eNA_10_01_11,
    eNA_10_01_11_01,
    eNA_10_01_12,
    eNA_10_01_13,
    eNA_10_01_14,
    eNA_10_01_15,
    eNA_10_01_16,
    eNA_10_01_17,
    eNA_10_01_18,
    eNA_10_01_19,
};

/// A place where particles are made: each read of `SpawnPoint` is a new random world point.
class SpawnZone : public Component {
public:
    // Not const, so a zone may keep something between two points, such as whose turn it is.
    virtual Vec3 SpawnPoint() = 0;
};

class SphereSpawnZone : public SpawnZone {
public:
    float radius = 0.5f;
    Vec3 SpawnPoint() override;

private:
    VQ_EXPOSE(SphereSpawnZone, radius)
};

class CubeSpawnZone : public SpawnZone {
public:
    // The defaults make a flat slab of 0.3 by 0.01 by 0.3.
    float areaX = 0.15f, areaY = 0.005f, areaZ = 0.15f;  ///< half-extents
    Vec3 SpawnPoint() override;

private:
    VQ_EXPOSE(CubeSpawnZone, areaX, areaY, areaZ)
};

/// One of its zones; with toggled zones, those and the others by turns.
class CompositeSpawnZone : public SpawnZone {
public:
    List<Ref<SpawnZone>> spawnZones, spawnZonesForToggle;
    int lastSpawnZone = 1;
    Vec3 SpawnPoint() override;

private:
    VQ_EXPOSE(CompositeSpawnZone, spawnZones, spawnZonesForToggle, lastSpawnZone)
};

/// Moves the tool under the finger and tells, by its flags, whether the drag works the tool: a sieve shaken, the
/// magnet lowered, the rod held, the beaker carried to the funnel, the igniter touched.
class UseToolController : public Component {
public:
    // Not interchangeable with MainController::EToolName, which starts with eNONE and has two
    // boiling phases: the magnet is 2 here and 3 there.
    enum class EToolType { eTOOL_BIG_EYE, eTOOL_SMALL_EYE, eTOOL_MAGNET, eTOOL_FILTER_STICK, eTOOL_FILTER_BEAKER };

    // isProceesing is polled by the sieves, the magnet and the stirring as long as they last,
    // while isProceedNext is the single go-ahead that pouring and boiling wait for.
    // isMouseDragging holds off the camera gestures.
    bool isStepEnd = false, isMouseDragging = false, isProceesing = false, isProceedNext = false;
    // Starts as true, since a tool that was not dragged is already home; StartToolOperate waits
    // for this flag before it judges.
    bool isMovedFirstPosition = true;
    Ref<Node> selectedDraggingObject, triggeredObject;
    Vec3 firstPosition, firstLocalPosition;
    Plane floorPlane;
    Vec2 _mouseReference;
    Vec3 offsetVector;
    EToolType toolType = EToolType::eTOOL_BIG_EYE;
    bool lastTrackedState = false;

    Ref<Node> ReturnIfClickedObject();
    void ReturnPosition();
    Routine ReturnPosition(Ref<Node> selectedDraggingObj);
    void EndStep();
    void SetTrackState(bool tracked, bool setOnly);

private:
    void update() override;
    // Reset on both sides of an operation, so nothing from one tool's drag is carried into the
    // next.
    void onEnable() override { reset(); }
    void onDisable() override { reset(); }
    void reset();
    void press();
    void drag();
    /// The plane through the tool along its own up axis, and where the finger's ray meets it.
    std::optional<Vec3> hitOnPlane();

    VQ_EXPOSE(UseToolController, isStepEnd, isMouseDragging, isProceesing, isProceedNext, isMovedFirstPosition,
              toolType, EndStep)
};

/// Tells the tool component what the dragged tool touches.
class ColliderObject : public Component, public TriggerHandler {
public:
    Ref<UseToolController> useToolController;

private:
    void start() override;
    void onTriggerStay(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

    VQ_EXPOSE(ColliderObject, useToolController)
};

/// The mixture on the marker: glass marbles, iron balls, red beans, millet and salt, taken apart one after another
/// with the big sieve, the magnet, the small sieve, the filter and the evaporating dish.
class MainController : public StageControllerOf<int> {
public:
    // The order is relied on. The next material is gameState + 1, the step number is the state
    // minus 2, the voice lines are indexed from eGAME_GLASS_MARBLE, and the filter takes smaller
    // counts for states below eGAME_MILLET.
    enum EGameState {
        eGAME_NOT_INIT,
        eGAME_MARKER_RECOGNITION,
        eGAME_MARKER_SUCCESS,
        eGAME_GLASS_MARBLE,
        eGAME_IRON_BALL,
        eGAME_RED_BEAN,
        eGAME_MILLET,
        eGAME_SALT,
        eGAME_END,
    };
    // Filter and evaporation take two phases each. StartToolOperate leads from eFILTER_STIR to
    // eFILTER_POUR, and boil itself changes eBOILING_READY to eBOILING while it waits for the
    // igniter.
    enum EToolName { eNONE, eBIG_EYE, eSMALL_EYE, eMAGNET, eFILTER_STIR, eFILTER_POUR, eBOILING_READY, eBOILING };

    /// Which materials a step takes, in the order glass marble, red bean, millet, iron ball, salt.
    struct SpawningObject {
        // Everything is off by default, so a set names only what it takes. particleTemplates is
        // listed in the same order, and the two must change together.
        bool glassMarble = false, redBean = false, millet = false, ironBall = false, salt = false;
        bool has(int material) const;
    };

    Ref<Node> canvasCommon, canvasGame, panelMarker, panelDialogue;
    Ref<Button> buttonHome, buttonMarkerless, buttonCloseExplain;
    Ref<Node> panelRemainExplain, remainBean, remainRedBean, remainIronBall, remainMillet, remainSalt;
    Ref<Node> panelMenuTool;
    Ref<Button> buttonMenuToolBigEye, buttonMenuToolSmallEye, buttonMenuToolMagnet, buttonMenuToolFilteringBoiling;
    // buttonToolName is a plain node despite its name; the tool's name is written to the Text
    // found under it.
    Ref<Node> panelIndicate, buttonToolName, indicateBg;
    Ref<Button> buttonCloseIndicate;
    Ref<Node> indicateMagnet, indicateFiltering, indicateBoiling;
    Ref<Button> buttonSelectMenuTool, buttonExitGame;
    Ref<Node> panelAlertUseMenu;
    Ref<Text> panelAlertUseText;
    Ref<Button> buttonAlertUseMenuClose;
    Ref<Node> panelAlertGesture;
    Ref<Button> buttonAlertGestureClose;
    List<Ref<Outline>> listOutlineMagnet, listOutlineFilteringStir, listOutlineFilteringPour, listOutlineBoiling;
    // These are the parts that get moved. The apparatus around each is shown and hidden through
    // the part's parent.
    Ref<Node> bigEyeTool, smallEyeTool, magnetTool, filterStirTool, filterPourTool, boilingTool;
    Ref<Node> canvasIndicateStick, canvasIndicateBeaker;
    Ref<Node> filterBeaker1_1, filterBeaker2, filterBeaker1_1Water, filterBeaker2Water;
    Ref<SkinnedMeshRenderer> filterGlassWater;
    Ref<Node> boilWater, boilLampCapStart, boilLampCapEnd;
    Ref<Animator> boilAnimator;
    Ref<Particles> alcholFire, alcholSmoke;
    Ref<Node> filterSuccessBeaker;
    Ref<SpawnZone> spawnFloor, spawnFloorUp, spawnBigEye, spawnSmallEye, spawnMagnetBowl, spawnMagnet,
        spawnFilterBeaker1, spawnFilterBeaker1_1, spawnFilterBeaker2, spawnBoil;
    List<Ref<Node>> particleTemplates;  ///< glass marble, red bean, millet, iron ball, salt
    Shared<AudioClip> audioClipSaltPop;
    Ref<ImageTargetControllerCustom> imgTargetControllerMixture;
    Ref<ArGestureController> arGestureController;
    Ref<UseToolController> useToolController;
    Ref<DetailStageMenu> detailStageMenuController;

    EToolName currentToolName = eNONE;
    // Set when a tool starts to work and not cleared afterwards. It belongs together with
    // startingPosMoveTool, which holds the rest position of this very tool.
    Ref<Node> currentMoveTool;
    Vec3 startingPosMoveTool;
    // Counts successes, not tries, and reaches 5 when all the materials are separated.
    int toolUseCount = 0;
    // Each flag goes up when its material is separated, and all are cleared on entering
    // eGAME_MARKER_SUCCESS. distinguishSaltsReady is different: it is up only from the filter's
    // success to that of the evaporation, while the salt is in the water.
    bool distinguishGlassMarble = false, distinguishRedBeans = false, distinguishMillets = false,
         distinguishIronBalls = false, distinguishSalt = false, distinguishSaltsReady = false;

    void OnStageChanged(int StageNum) override;
    Routine ShowRemainObject(int beforeGameState);
    void UseTool(EToolName eToolName);
    Routine StartToolOperate();
    Routine DistinguishFail();

    SpawningObject SelectTargetObject(bool saltNotCreate) const;
    // Zone and set are passed by value because a routine goes on after its caller has returned,
    // when a reference to a local could be left dangling.
    Routine SpawnRandomly(Ref<SpawnZone> spawnZone, SpawningObject spawningObject, int eachSpawnCount,
                          bool attachRigidBody);
    void AttachRigidBody(Ref<Node> newSpawn);
    void SpawnRemoveAll(Ref<SpawnZone> spawnZone);
    bool CheckEmptyRemainSpawn(Ref<SpawnZone> spawnZone, SpawningObject spawningObjectToRemove) const;
    Routine SpawnRemovePartial(Ref<SpawnZone> spawnZone, SpawningObject spawningObjectToRemove,
                               Ref<SpawnZone> reSpawnZone, int removeCount, bool removeRigidBody, float delaySecond);
    Routine SpawnSaltPop(Ref<SpawnZone> spawnZone);
    static void EnableOutline(const List<Ref<Outline>>& listOutline, bool enabled);
    // Takes its own copy of the list, unlike EnableOutline, which is an ordinary call and done
    // with the list when it returns.
    Routine BlinkOutline(List<Ref<Outline>> listOutline, float lerpSpeed);

    /// The material of a particle, by the template it was made from; -1 for none.
    int materialOf(const Node& particle) const;

protected:
    void wake() override;
    void onEnable() override;
    void onDisable() override;
    void wireButtons() override;
    void onIntroEnded() override { SetGameState(eGAME_MARKER_RECOGNITION, true); }
    void beforeStateChange() override;
    Task<> enterState(int state) override;
    Task<> pollState() override;

private:
    void OnTrackedChanged(bool tracked, bool setOnly);
    Task<> startWithoutMarker();
    void closeIndicate();
    void startOperate();
    void blink(const List<Ref<Outline>>& list);
    void instruction(const String& text);
    void showPrompt();
    void layOutTable();
    Ref<Node> handleOf(EToolName tool) const;
    List<Ref<Node>> toolParents() const;
    // Salt is left out on purpose: with these four gone it is the one material that can remain.
    bool solidsDone() const {
        return distinguishGlassMarble && distinguishIronBalls && distinguishRedBeans && distinguishMillets;
    }
    // This and the four tasks below are awaited by StartToolOperate and return when the tool's
    // work is done; whether it was the right tool is decided afterwards in judge.
    Task<> sieve(Ref<SpawnZone> zone, SpawningObject shaking, std::optional<SpawningObject> atRest);
    Task<> magnet();
    Task<> stir();
    Task<> pour();
    Task<> boil();
    void judge();

    // The state left by the latest change, written by beforeStateChange.
    int previousState_ = eGAME_NOT_INIT;
    // Kept because these two have to be stopped singly, the blinking after a failed try and the
    // jumping salt when the lamp goes out; a state change stops them along with the other
    // routines.
    RoutineHandle blinking_, saltPop_;

    VQ_EXPOSE(MainController, canvasCommon, canvasGame, panelMarker, panelDialogue, buttonHome, buttonMarkerless,
              buttonCloseExplain, panelRemainExplain, remainBean, remainRedBean, remainIronBall, remainMillet,
              remainSalt, panelMenuTool, buttonMenuToolBigEye, buttonMenuToolSmallEye, buttonMenuToolMagnet,
              buttonMenuToolFilteringBoiling, panelIndicate, buttonToolName, indicateBg, buttonCloseIndicate,
              indicateMagnet, indicateFiltering, indicateBoiling, buttonSelectMenuTool, buttonExitGame,
              panelAlertUseMenu, panelAlertUseText, buttonAlertUseMenuClose, panelAlertGesture, buttonAlertGestureClose,
              listOutlineMagnet, listOutlineFilteringStir, listOutlineFilteringPour, listOutlineBoiling, bigEyeTool,
              smallEyeTool, magnetTool, filterStirTool, filterPourTool, boilingTool, canvasIndicateStick,
              canvasIndicateBeaker, filterBeaker1_1, filterBeaker2, filterBeaker1_1Water, filterBeaker2Water,
              filterGlassWater, boilWater, boilLampCapStart, boilLampCapEnd, boilAnimator, alcholFire, alcholSmoke,
              filterSuccessBeaker, spawnFloor, spawnFloorUp, spawnBigEye, spawnSmallEye, spawnMagnetBowl, spawnMagnet,
              spawnFilterBeaker1, spawnFilterBeaker1_1, spawnFilterBeaker2, spawnBoil, particleTemplates,
              audioClipSaltPop, imgTargetControllerMixture, arGestureController, useToolController,
              detailStageMenuController, toolUseCount, distinguishGlassMarble, distinguishRedBeans, distinguishMillets,
              distinguishIronBalls, distinguishSalt, distinguishSaltsReady)
};

}  // namespace vq::app::e141001038
