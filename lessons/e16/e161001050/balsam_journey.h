/*
 * Drives the balsam lesson as a state machine: a state change first stops the running routines,
 * then each step shows its models, plays its narration, marks the minimap and moves on to a
 * following state. Small helper components handle the minimap and the pop sound. Most steps run in
 * a line, but the leaf choice is a hub: each leaf's branch returns to it, and two flags record
 * which leaves have been seen. The routines share the scene references and these flags, so what
 * one step switches on has to be put away when the state changes.
 */
#pragma once

#include "frameworks/stage_menu/blink_effect.h"
#include "frameworks/stage_menu/stage_controller.h"
#include "frameworks/stage_menu/viewer_mode.h"

namespace vq::app::e161001050 {
using namespace stage_menu;

/// The narration's lines, in the order of the clip table.
enum EAUDIO_VOICE {
    // The values serve as plain indexes, since `voice` takes an int, so a new line in the middle
    // shifts every later clip. The ten narration lines are 0 to 9 and have words on screen.
    eNA_24_01_00,
    eNA_24_01_01,
    eNA_24_01_02,
    eNA_24_01_03,
    eNA_24_01_04,
    eNA_24_01_05,
    eNA_24_01_06,
    eNA_24_01_07,
    eNA_24_01_08,
    eNA_24_01_09,
    // Index 10, the travel sound: it has no words to show.
    eTRAVEL_MOVE_UP,
};

/// The arrow's targets among the scene's models.
enum class EArrowTargetRenderer {
    eBALSAMS,
    eWATERDROP_FALLING,
    eWATERDROP_INTRODUCE,
    eWATERDROP_ABSORB,
    eWATERDROP_ROOT,
    eWATERDROP_ROOT_TO_STEM,
    eWATERDROP_STEM,
    eWATERDROP_STEM_TO_LEAF,
    eWATERDROP_LEAF,
    eWATERDROP_LEAF_INSIDE,
    eWATERDROP_TRANSPIRATION_READY_MOVE,
    eWATERDROP_TRANSPIRATION_READY,
    eWATERDROP_TRANSPIRATION,
    eWATERDROP_END,
};

/// The arrow's targets on the canvases.
enum class EArrowTargetRectTransform { ePHOTOSYNTHESIS, eNEXT_BUTTON, eARROW };

/// Where in the plant the drop is, for the minimap.
class MinimapController : public Component {
public:
    // `eNONE` is 0 and has no entry in the lists, hence the shift by one: `eLEAF_LEFT` is 7 and
    // uses entry 6, `eEXIT` is 9 and uses entry 8. Both lists have to follow a change of order
    // here.
    enum class EArrowPosition {
        eNONE,
        eFALLING,
        eINTRODUCE,
        eROOT,
        eROOT_TO_STEM,
        eSTEM,
        eSTEM_TO_LEAF,
        eLEAF_LEFT,
        eLEAF_RIGHT,
        eEXIT,
    };

    List<Ref<UiRect>> listTransformMinimap;  ///< entry i: the map of position i + 1; entries may be empty
    List<Ref<Image>> listImageArrow;         ///< entry i: the mark of position i + 1

    /// Marks the place and shows its map for four seconds; `eNONE` hides the map.
    void ShowAndHideArrow(EArrowPosition eArrowPosition);
    void HideCanvasMinimap();

private:
    void wake() override { ShowAndHideArrow(EArrowPosition::eNONE); }
    // Drops a hide still waiting from the last mark, so that it can't act on a component that has
    // been switched off. The call is found by its name as text, so renaming the method means
    // changing this string too.
    void onDisable() override { cancelCalls("HideCanvasMinimap"); }

    VQ_EXPOSE(MinimapController, listTransformMinimap, listImageArrow, HideCanvasMinimap)
};

using RandomPopSoundEvent = Event<>;

/// On what pops as it goes: its switching off is heard, whichever group took it away.
class RandomPopSound : public Component {
public:
    // One event serves all instances and carries no argument, so a listener hears that something
    // popped but not which object it was.
    static RandomPopSoundEvent& OnRandomPopSound();

private:
    void onDisable() override;

    VQ_EXPOSE(RandomPopSound)
};

/// The journey of a water drop through a balsam plant: down to the ground, into the root, up the stem, into the
/// leaves, where it meets photosynthesis and transpiration, and out into the air again.
class MainController : public StageControllerOf<int> {
public:
    // The order matters, because the menu's previous button goes one value down: from
    // `eGAME_VR_TRANSPIRATION_READY` (12) to `eGAME_VR_PHOTO_SYNTHESIS` (11), though these belong
    // to different leaves, and from the garden (1) to the mode choice (0).
    enum EGameState {
        eGAME_INIT,
        eGAME_BALSAM_RECOGNITION,
        eGAME_FALLING_INTRODUCE,
        eGAME_VR_ROOT_ABSORB,
        eGAME_VR_ROOT_UP,
        eGAME_VR_ROOT_TO_STEM,
        eGAME_VR_STEM_ENTER,
        eGAME_VR_STEM_TO_STEM,
        // Entered again after each leaf. The next button appears here once both leaves have been
        // seen, and leads on to `eGAME_VR_TRANSPIRATION`.
        eGAME_VR_LEAF_SELECT,
        eGAME_VR_STEM_TO_LEAF,
        eGAME_VR_LEAF,
        eGAME_VR_PHOTO_SYNTHESIS,
        eGAME_VR_TRANSPIRATION_READY,
        eGAME_VR_TRANSPIRATION,
        eGAME_VR_END,
    };

    Ref<Node> canvasSelectMode;
    Ref<VrModeSelect> vrModeSelect;
    Ref<Button> button3D, buttonHMD, buttonExit, buttonHome, buttonMenuPrev, buttonMenuHome, buttonMenuExit,
        buttonMenuPhotoSynthesis, buttonMenuTranspiration, buttonNext, buttonStartClose;
    Ref<BlinkEffect> blinkArrowLeft, blinkArrowRight;
    Ref<Node> panelStart, panelSelectLeaf, balsamModel, leafLeftModel, leafRightModel, leafSelect;
    List<Ref<Outline>> listBalsamOutline;
    List<Ref<Renderer>> listLookTargetObj;
    List<Ref<UiRect>> listLookTargetRect;
    bool isSelectLeafLeft = true;
    // The menu's home button keeps both flags, while the screen's home button clears them. A
    // visited leaf's arrow no longer blinks.
    bool isPhotoSynthesisExecuted = false, isTranspirationExecuted = false;
    Ref<Node> spaceBalsamGarden, spaceTravel, spaceLeaf, spaceLeafExit;
    Ref<Node> objWatering, objGround, objFalling, objIntroduce, objAbsorb, objHideSlice, objRoot, objStem,
        objRootToStem, objStemToLeaf, objExit, objLeafInside, waterDropLeaf, waterDropLeafInside, objPhotoSynthesis,
        canvasWaterMoveArrow, objTranspirationReadyMove, objTranspirationReady, objTranspiration;
    Ref<Node> player;
    Shared<AudioClip> audioClipPop1, audioClipPop2, audioClipPop3;
    Shared<Material> skyBoxNormal, skyBoxPlant;
    Ref<ArrowDirectionController> arrowDirectionController;
    Ref<MinimapController> minimapController;

    void SetupLeafDirectionEntry(Ref<EventTrigger> eventTrigger, bool isLeafLeft);
    void PlayPopSound();
    void BalsamOutlineInteractive(bool enable);
    void QuitProgramConfirm();
    // A stage on the bar covers several states, so its number is not an `EGameState`: the stem's
    // stage is 2 but starts at `eGAME_VR_STEM_ENTER`, which is 6.
    void OnStageChanged(int StageNum) override;

    // Takes no following state, because the pupil's press on the plant leads on. The plant accepts
    // that press only after its introduction.
    Routine PlayBalsamRecognition();
    Routine PlayFallingAndIntroduce(int nextGameState);
    Routine PlayRootAbsorb(int nextGameState);
    Routine PlayRootUp(int nextGameState);
    Routine PlayRootTravel(int nextGameState, float playSeconds);
    Routine PlayStemEnter(int nextGameState);
    Routine PlayStemTravel(int nextGameState, float playSeconds);
    Routine PlayVrLeaf(int nextGameState);
    Routine PlayVrPhotoSynthesis(int nextGameState);
    Routine PlayVrTranspirationReady(int nextGameState);
    Routine PlayVrTranspiration(int nextGameState);
    Routine PlayVrEnd();
    Routine LerpPlayerPosition(Vec3 newPosition, float lerpSpeed);
    Routine LerpPlayerRotation(Quat newRotation, float lerpSpeed);
    Routine BlinkOutline(List<Ref<Outline>> listOutline, float lerpSpeed);

private:
    void wake() override;
    void start() override;
    void update() override;
    void onEnable() override;
    void onDisable() override;
    void onQuit() override { stopAllRoutines(); }
    void wireButtons() override;
    void onIntroEnded() override;
    // Without this, a routine of the state being left could still move the player or set its own
    // `nextGameState` later. A routine may therefore be cut off halfway, and its last lines can't
    // be relied on for tidying up.
    void beforeStateChange() override { stopAllRoutines(); }
    void leaveState() override;
    Task<> enterState(int state) override;

    // `hmd` is the pupil's choice, not a promise of stereo: without a gyroscope the garden still
    // opens, but on the plain screen, where a finger turns the view.
    Task<> chooseMode(Ref<Button> button, bool hmd);
    Routine capture();
    void go(int state) { SetGameState(state); }
    void openLeafChoice();
    void closeLeafChoice();
    void leafTriggers(bool on);
    void arrow(EArrowTargetRenderer target);
    void arrowRect(EArrowTargetRectTransform target);
    void minimap(MinimapController::EArrowPosition position) { minimapController->ShowAndHideArrow(position); }
    MinimapController::EArrowPosition chosenLeaf() const;
    void sky(const Shared<Material>& material, bool clearToSky = true);
    void pose(Vec3 position);
    void show(std::initializer_list<Ref<Node>> nodes);
    void hide(std::initializer_list<Ref<Node>> nodes);
    void travel(bool rootToStem);
    void voice(int line) { audioTextController->PlayVoice(line); }

    // Holds every field declared in this class, the inherited `gameState` and two methods. A new
    // field that should be exposed has to be added here as well.
    VQ_EXPOSE(MainController, canvasSelectMode, vrModeSelect, button3D, buttonHMD, buttonExit, buttonHome,
              buttonMenuPrev, buttonMenuHome, buttonMenuExit, buttonMenuPhotoSynthesis, buttonMenuTranspiration,
              buttonNext, buttonStartClose, blinkArrowLeft, blinkArrowRight, panelStart, panelSelectLeaf, balsamModel,
              leafLeftModel, leafRightModel, leafSelect, listBalsamOutline, listLookTargetObj, listLookTargetRect,
              isSelectLeafLeft, isPhotoSynthesisExecuted, isTranspirationExecuted, spaceBalsamGarden, spaceTravel,
              spaceLeaf, spaceLeafExit, objWatering, objGround, objFalling, objIntroduce, objAbsorb, objHideSlice,
              objRoot, objStem, objRootToStem, objStemToLeaf, objExit, objLeafInside, waterDropLeaf,
              waterDropLeafInside, objPhotoSynthesis, canvasWaterMoveArrow, objTranspirationReadyMove,
              objTranspirationReady, objTranspiration, player, audioClipPop1, audioClipPop2, audioClipPop3,
              skyBoxNormal, skyBoxPlant, arrowDirectionController, minimapController, gameState, PlayPopSound,
              QuitProgramConfirm)
};

}  // namespace vq::app::e161001050
