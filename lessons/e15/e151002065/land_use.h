/*
 * Declares a lesson that takes four landforms through one course: a marker prompt, the landform on
 * its marker, a prompt for the map, then the map with its two regions. MainController holds the
 * state and the count of regions told, and leaves the videos to VideoController, which refers back
 * to it to return the next button. LineRenderController needs only the button picked on the map.
 * Both controllers have an OnStageChanged, since the stage bar can be tapped in the middle of a
 * fade, a narration or a video.
 */
#pragma once

#include "frameworks/stage_menu/blink_effect.h"
#include "frameworks/stage_menu/gestures.h"
#include "frameworks/stage_menu/stage_controller.h"
#include "frameworks/stage_menu/tracking.h"
#include "frameworks/stage_menu/viewer_mode.h"

namespace vq::app::e151002065 {
using namespace stage_menu;

/// The narration's lines, in the order of the clip table.
enum EAUDIO_VOICE {
    // Values count up from 0 without gaps, so a name's place is its clip's index: eSO_12_01_02_01
    // is 2 and eSO_12_02_01 is 11. Adding or moving a name without the same change in the clip
    // table shifts every line after it.
    eSO_12_01_01,
    eSO_12_01_02,
    eSO_12_01_02_01,
    eSO_12_01_02_02,
    eSO_12_01_03,
    eSO_12_01_04,
    eSO_12_01_05,
    eSO_12_01_06,
    eSO_12_01_06_01,
    eSO_12_01_07,
    eSO_12_01_07_01,
    eSO_12_02_01,
    eSO_12_02_02,
    eSO_12_02_02_01,
    eSO_12_02_02_02,
    eSO_12_02_03_01,
    eSO_12_02_03_02,
    eSO_12_02_03_03,
    eSO_12_02_03_04,
    eSO_12_02_04,
    eSO_12_02_05,
    eSO_12_02_06,
    eSO_12_02_07,
    eSO_12_03_01,
    eSO_12_03_02,
    eSO_12_03_03,
    eSO_12_03_04,
    eSO_12_03_05,
    eSO_12_03_06,
    eSO_12_03_07,
    eSO_12_03_08,
    eSO_12_04_01,
    eSO_12_04_02,
    eSO_12_04_02_01,
    eSO_12_04_03,
    eSO_12_04_04,
    eSO_12_04_05,
    eSO_12_04_06,
};

/// Keeps four lines running from their own anchors to the region button last chosen.
class LineRenderController : public Component {
public:
    Ref<Button> targetButton;  ///< may be empty
    // On the way to the button these cross the region's popup and the words on the buttons, so
    // they must draw beneath both or the names become hard to read.
    Ref<LineRenderer> lineRender1, lineRender2, lineRender3, lineRender4;

private:
    void lateUpdate() override;

    VQ_EXPOSE(LineRenderController, targetButton, lineRender1, lineRender2, lineRender3, lineRender4)
};

// The two controllers hold references to each other, so one name has to be known before the other
// class is defined.
class MainController;

/// Streams the land-use videos around the pupil, turns on head tracking once one plays, and after its viewing time
/// gives the next button back to the controller.
class VideoController : public Component {
public:
    Ref<VideoPlayer> videoPlayer;
    String videoClipMountain, videoClipRiver, videoClipPlainFarm, videoClipPlainCity, videoClipCoast;
    Ref<MainController> mainController;
    Ref<AudioTextController> audioTextController;
    Ref<FadeImage> fadeOutController;
    Ref<StageMenu> stageMenuController;
    // The mountain video starts from the mountain marker, the river's and the plain's videos from
    // the map.
    Ref<ImageTargetControllerCustom> imgTargetControllerMap, imgTargetControllerMountain;
    Ref<VrModeSelect> vrModeSelect;

    Routine StartMountainUse();
    Routine StartRiverUse();
    Routine StartPlainUseCity();
    Routine StartPlainUseFarm();
    Routine StartCoastUse();
    void StartVideoMountainUse() { run(StartMountainUse()); }
    void StartVideoRiverUse() { run(StartRiverUse()); }
    void StartVideoPlainUseCity() { run(StartPlainUseCity()); }
    void StartVideoPlainUseFarm() { run(StartPlainUseFarm()); }
    void StartVideoCoastUse() { run(StartCoastUse()); }
    void HideVideoPlayer();
    // Ends a showing at any point, the fade included: the player goes away and the next button due
    // after the viewing time must not come up under the new marker prompt.
    void OnStageChanged(int StageNum);

private:
    /// One video's way: hide its marker, fade, play from its address, look around, then the next button.
    struct Showing {
        String address;
        Ref<ImageTargetControllerCustom> target;
        // Zero is already a real line, eSO_12_01_01, so "none" has to be negative.
        int narration;  ///< -1: none
        float viewingSeconds;
        String label;
        int region;
    };

    void wake() override;
    void onEnable() override;
    void onDisable() override;
    Routine playVideo(Showing showing, bool showsFirst);

    VQ_EXPOSE(VideoController, videoPlayer, videoClipMountain, videoClipRiver, videoClipPlainFarm, videoClipPlainCity,
              videoClipCoast, mainController, audioTextController, fadeOutController, stageMenuController,
              imgTargetControllerMap, imgTargetControllerMountain, vrModeSelect, StartVideoMountainUse,
              StartVideoRiverUse, StartVideoPlainUseCity, StartVideoPlainUseFarm, StartVideoCoastUse, HideVideoPlayer)
};

/// Four landforms, each first on its own marker (a narrated model, the river's dam, slides) and then on the map
/// marker, where two regions of its map tell how people there use it.
class MainController : public StageControllerOf<int> {
public:
    // The four recognition states equal the stage numbers 1 to 4, so stage 3 is
    // eGAME_MARKER_RECOGNITION_PLAIN; eGAME_NOT_INIT has to keep the 0. Each READY state stands
    // directly before its WITH_MAP state, as 7 and 8 for the mountains. The mountains have an
    // extra USE state, so the landforms are not evenly spaced: 5, 9, 12 and 15.
    enum EGameState {
        eGAME_NOT_INIT,
        eGAME_MARKER_RECOGNITION_MOUNTAIN,
        eGAME_MARKER_RECOGNITION_RIVER,
        eGAME_MARKER_RECOGNITION_PLAIN,
        eGAME_MARKER_RECOGNITION_COAST,
        eGAME_MARKER_MOUNTAIN,
        eGAME_MARKER_MOUNTAIN_USE,
        eGAME_MARKER_MOUNTAIN_READY,
        eGAME_MARKER_MOUNTAIN_WITH_MAP,
        eGAME_MARKER_RIVER,
        eGAME_MARKER_RIVER_READY,
        eGAME_MARKER_RIVER_WITH_MAP,
        eGAME_MARKER_PLAIN,
        eGAME_MARKER_PLAIN_READY,
        eGAME_MARKER_PLAIN_WITH_MAP,
        eGAME_MARKER_COAST,
        eGAME_MARKER_COAST_READY,
        eGAME_MARKER_COAST_WITH_MAP,
    };
    // Two neighbouring values for each landform, in stage order: ePLAIN_JB_KJ is 5, the second
    // region (5 % 2 = 1) of the third landform (5 / 2 = 2, counted from 0).
    enum EMapPoint {
        eMOUNTAIN_KW_PC,
        eMOUNTAIN_KB_BH,
        eRIVER_KB_AD,
        eRIVER_CB_GS,
        ePLAIN_DJ,
        ePLAIN_JB_KJ,
        eCOAST_KK_PT,
        eCOAST_JN_SA,
    };
    // The two pictures of the second region show at the same time, in imageSelect and
    // imageSelectSub.
    enum class EMountainSprite { eMAP_1, eMAP_2_1, eMAP_2_2 };
    enum class ERiverSprite { eMAP_1, eMAP_2 };
    enum class EPlainSprite { eSTART, eMAP_1, eMAP_2 };
    // Unlike the mountains' pair, eMAP_1_1 and eMAP_1_2 follow each other in the one imageSelect
    // while the region is told.
    enum class ECoastSprite { eSTART1, eSTART2, eSTART3, eMAP_1_1, eMAP_1_2, eMAP_2 };

    // Comes up once both regions of a map are told. It leads to the next landform's marker prompt,
    // except after the coast, where the state stays as it is and the exit button appears.
    static constexpr const char* backToStart = "시작화면으로 돌아가기";
    static constexpr const char* backToMap = "지도화면으로 돌아가기";

    Ref<Node> panelMarker, panelDialogue;
    Ref<Button> buttonExitGame, buttonMarkerless, buttonMenuSelectMenu;
    Ref<Text> textSelect;
    Ref<Node> imageSelectObject;
    Ref<Image> imageSelect, imageSelectSub;
    Ref<Node> mountainMap, riverMap, plainMap, coastMap;
    Ref<Button> buttonKwPC, buttonKbBH, buttonKbAD, buttonCbGS, buttonDJ, buttonJbKJ, buttonKkPT, buttonJnSA;
    Ref<Node> objectMountainUse, objectRiverUse, objectDam, objectDamStep1;
    Ref<SkinnedMeshRenderer> skinDamStep1WaterInside, skinDamStep1WaterOutside;
    Ref<Node> objectDamStep2, objectDamStep2Door, objectDamStep2Turbin;
    // The turbine turns from the second dam button on and comes to rest after the third power line
    // is lit.
    bool rotateTurbin = false;
    // Has to be hidden when a stage change cuts the dam short, or it would stay over the next
    // landform.
    Ref<Node> textDamStep;
    Ref<Node> electricObject, electricObject1, electricObject2, electricObject3;
    Ref<Node> electricArrow1, electricArrow2, electricArrow3;
    Ref<SkinnedMeshRenderer> skinDamStep2WaterInside, skinDamStep2WaterOutside;
    Ref<Node> objectWaternig1, objectWaternig2, objectWaternig3, objectDamStep3;
    Ref<Image> imagePlain, imageCoast;
    Ref<Node> objectDamButton1, objectDamButton2, objectDamButton3;
    List<Shared<Texture>> spriteMountain, spriteRiver, spritePlain, spriteCoast;
    Ref<ImageTargetControllerCustom> imgTargetControllerMap, imgTargetControllerMountain, imgTargetControllerRiver,
        imgTargetControllerPlain, imgTargetControllerCoast;
    Ref<ArGestureController> arGestureController;
    Ref<VrModeSelect> vrModeSelect;
    Ref<LineRenderController> lineRendererController;
    Ref<VideoController> videoController;
    // Goes up when a region has been told to its end, and two completes the map. Telling the same
    // region again leaves it at 1, and so does a region cut short by picking another. A stage
    // change sets it back to 0.
    int mapFoundCount = 0;
    int mapLastFoundIndex = 0;

    // The stage chosen wins over a change from the next or markerless button that is still fading,
    // whichever was tapped first; otherwise a video or landform would show under another
    // landform's prompt.
    void OnStageChanged(int StageNum) override;
    void VideoEndNext(String nextButtonName, int foundMapNum);
    void FoundMap(int foundIndex);
    /// The label of the next button.
    String nextLabel() const;

    Routine StartMountain();
    Routine StartRiver();
    Routine StartDamStep2_1();
    Routine StartDamStep2_2();
    Routine StartRotateTurbin();
    Routine StartDamStep2_3();
    Routine StartPlain();
    Routine StartCoast();
    Routine StartSelectMapCity(EMapPoint mapPoint);

private:
    void wake() override;
    void wireButtons() override;
    void onIntroEnded() override;
    void onDisable() override;
    void beforeStateChange() override;
    Task<> enterState(int state) override;
    Task<> pollState() override;

    // Stands in for whichever marker is awaited and changes state at once, without a fade: from
    // the coast's prompt (4) to the coast (15), from its READY (16) to its map (17).
    Task<> markerless();
    Task<> next();
    // After a region's video the map shows again, with the player hidden and both ways of looking
    // around switched off.
    void returnToMap();
    // Matters for the regions whose picture leads to a video; the picture takes no tap until it is
    // made interactable.
    void regionPictureClicked();
    void leaveVideo();
    void hideLandforms();
    void hideSelection();
    void hideMaps();
    void setNext(const String& label);
    /// Plays a line and gives its length in seconds.
    float say(int key);
    /// Entry `index` of a sprite table; an index beyond it is logged and gives none.
    static Shared<Texture> sprite(const List<Shared<Texture>>& sprites, int index);
    // One share drives both waters, so they rise together although their ranges differ: with the
    // lake full, blend shape 0 stands at 8.3 inside and 61 outside.
    static void setLevels(Ref<SkinnedMeshRenderer> inside, Ref<SkinnedMeshRenderer> outside, float share);
    Ref<ImageTargetControllerCustom> landformTarget(int landform) const;

    // Leaves out rotateTurbin, mapFoundCount and mapLastFoundIndex, which change as the lesson
    // runs.
    VQ_EXPOSE(MainController, panelMarker, panelDialogue, buttonExitGame, buttonMarkerless, buttonMenuSelectMenu,
              textSelect, imageSelectObject, imageSelect, imageSelectSub, mountainMap, riverMap, plainMap, coastMap,
              buttonKwPC, buttonKbBH, buttonKbAD, buttonCbGS, buttonDJ, buttonJbKJ, buttonKkPT, buttonJnSA,
              objectMountainUse, objectRiverUse, objectDam, objectDamStep1, skinDamStep1WaterInside,
              skinDamStep1WaterOutside, objectDamStep2, objectDamStep2Door, objectDamStep2Turbin, textDamStep,
              electricObject, electricObject1, electricObject2, electricObject3, electricArrow1, electricArrow2,
              electricArrow3, skinDamStep2WaterInside, skinDamStep2WaterOutside, objectWaternig1, objectWaternig2,
              objectWaternig3, objectDamStep3, imagePlain, imageCoast, objectDamButton1, objectDamButton2,
              objectDamButton3, spriteMountain, spriteRiver, spritePlain, spriteCoast, imgTargetControllerMap,
              imgTargetControllerMountain, imgTargetControllerRiver, imgTargetControllerPlain, imgTargetControllerCoast,
              arGestureController, vrModeSelect, lineRendererController, videoController)
};

}  // namespace vq::app::e151002065
