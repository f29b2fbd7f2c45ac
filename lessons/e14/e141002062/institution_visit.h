/*
 * Declares the controllers of a lesson in which the pupil chooses a public institution, arrives
 * there stop by stop and asks an official two questions. MainController covers what surrounds a
 * visit and VideoController runs the visit itself. A visit goes from the choice of places through
 * the entry button's stops to the meeting; an answer leads back to the meeting, and once both
 * questions are answered a button leads back to the choice. Narration lines are picked by their
 * EAUDIO_VOICE number. How far a visit has come is kept in VideoController's public state fields,
 * which the tests read while they wait.
 */
#pragma once

#include "frameworks/stage_menu/stage_controller.h"
#include "frameworks/stage_menu/viewer_mode.h"

namespace vq::app::e141002062 {
using namespace stage_menu;

/// The narration's lines, in the order of the clip table.
enum EAUDIO_VOICE {
    // The values count up from 0 and don't follow the numbers in the names: there is no
    // SO_09_02_08, and SO_09_02_09 is 11. A line added or removed in the middle shifts those after
    // it, so the clip table has to change at the same place.
    SO_09_02_01_1,
    SO_09_02_02_00,
    SO_09_02_02_00_1,
    SO_09_02_02_00_2,
    SO_09_02_03,
    SO_09_02_03_1,
    SO_09_02_04,
    SO_09_02_04_1,
    SO_09_02_05,
    SO_09_02_06,
    SO_09_02_07,
    SO_09_02_09,
    SO_09_02_09_1,
    SO_09_02_09_2,
    SO_09_02_09_3,
    SO_09_02_10,
    SO_09_02_10_1,
    SO_09_02_10_2,
    SO_09_02_10_3,
    SO_09_02_11,
    SO_09_02_11_1,
    SO_09_02_11_2,
    SO_09_02_11_3,
    SO_09_02_12,
    SO_09_02_13,
    SO_09_02_14,
    SO_09_02_15,
    SO_09_02_16,
    SO_09_02_16_1,
    SO_09_02_16_2,
    SO_09_02_16_3,
    SO_09_02_16_4,
    SO_09_02_17_00,
    SO_09_02_18_00,
    SO_09_02_18_00_1,
    SO_09_02_18_00_2,
    SO_09_02_19,
    SO_09_02_20,
    SO_09_02_21,
    SO_09_02_21_1,
    SO_09_02_22,
    SO_09_02_22_1,
    SO_09_02_23,
    SO_09_02_24,
    SO_09_02_25,
    SO_09_02_26,
    SO_09_02_27,
};

/// The address of one of the lesson's videos on the content server.
String visitVideo(StringView file);

/// The narration with the length query of this lesson: whole seconds, so that a chain of lines never waits on a
/// line's last fraction.
class AudioTextController : public stage_menu::AudioTextController {
public:
    // The cast drops the fraction instead of rounding, so a line of 3.9 seconds counts as 3 and
    // one shorter than a second as 0.
    int GetVoiceLength(int eAudioVoice) const { return int(VoiceLength(eAudioVoice)); }
    /// 1 plays the line, 0 pauses it.
    void PauseAndPlay(int state);

    VQ_EXPOSE(AudioTextController, PauseAndPlay)
};

/// The lesson: the introduction, the 3D view or the viewer, the choice of the institution to visit, mute, capture,
/// the quit question and the exit. The visits are the visit controller's.
class MainController : public StageController {
public:
    enum class EGameState { eGAME_Init, eGAME_Start, eGAME_Part1 };

    Ref<Node> canvasSelectMode, panelMenu, panelVisitSelect, imgTitle, worldCanvasPlay, StepPassport;
    Ref<VrModeSelect> vrModeSelect;
    // button3D and buttonHMD lead to the same choice of places, where the line SO_09_02_01_1 is
    // heard.
    Ref<Button> button3D, buttonHMD, buttonFireStation, buttonCountyOffice, buttonCoastGuard, buttonCourt;
    // In the viewer buttonExit leaves at once. On the screen it asks first, while time and
    // narration go on, and the back key leaves without the question.
    Ref<Button> buttonExit, buttonVisit, buttonPassport, buttonMenuHomePassport, buttonReturn, buttonMenuHome,
        buttonMenuExit, buttonReturnHome;
    Ref<Node> modelFireFighter, modelPublicServant, modelCoastGuard, modelJudge;
    Ref<VideoPlayer> videoPlayer;
    Ref<Node> image360Space;
    Ref<ArrowDirectionController> arrowDirectionController;
    List<Ref<Renderer>> listLookTargetObj;
    EGameState gameState = EGameState::eGAME_Init;
    bool Mode3DCheck = false;

    Task<> SetGameState(EGameState state);
    void OnStageChanged(int StageNum) override;

private:
    void start() override;
    void wireButtons() override;
    void onIntroEnded() override;
    Task<> chooseMode(bool hmd);
    void sound(bool on);

    VQ_EXPOSE(MainController, canvasSelectMode, panelMenu, panelVisitSelect, imgTitle, worldCanvasPlay, StepPassport,
              vrModeSelect, button3D, buttonHMD, buttonFireStation, buttonCountyOffice, buttonCoastGuard, buttonCourt,
              buttonExit, buttonVisit, buttonPassport, buttonMenuHomePassport, buttonReturn, buttonMenuHome,
              buttonMenuExit, buttonReturnHome, modelFireFighter, modelPublicServant, modelCoastGuard, modelJudge,
              videoPlayer, image360Space, arrowDirectionController, listLookTargetObj, gameState, Mode3DCheck,
              SetGameState)
};

/// The visits of the fire station and of the city, county or district office: the arrival through the place's videos
/// and panoramas, the meeting with the official and the two questions, each answered by a sequence; the fire
/// station's first answer has the pupil put out a fire, remove a honeycomb and clear an emergency exit.
class VideoController : public Component {
public:
    // A separate type from MainController::EGameState in spite of the shared name. Both are scoped
    // enums, so a state of one controller can't be passed to the other by mistake.
    enum class EGameState {
        eGAME_Init,
        eGAME_Start,
        eGAME_Step1,
        eGAME_Step2,
        eGAME_Step3,
        eGAME_Step4,
        eGAME_Passport,
        eGAME_End
    };
    // Only the two places with a visit have a value here; the coast guard and the court show their
    // name and placeNotReady instead.
    enum class PlaceState { Place_Init, Place_Firestation, Place_CountyOffice };
    enum class SceneChangeState { Scene_Init, Scene_Fire, Scene_HoneyComb, Scene_Apartment, Scene_End };

    // The choice of places and the play canvas take turns: when a visit ends in the choice,
    // worldCanvasPlay is hidden.
    Ref<Node> panelVisitSelect, imgTitle, worldCanvasPlay;
    // buttonReturn on the screen and buttonMenuHome in the viewer both lead from a place back to
    // the choice.
    Ref<Button> btnFireStation, btnCountyOffice, buttonMenuHome, buttonReturn, buttonPassport;
    Ref<Text> textTitle;
    /// What a place without a visit shows under its name: that it cannot be visited yet.
    Ref<Node> placeNotReady;
    Ref<Node> Step1, step1CountyOffice;
    // btnEntry serves every stop on the way in and appears only after the stop's narration has
    // run; btnFaceToFace takes over at the last stop and opens the meeting.
    Ref<Button> btnEntry, btnFaceToFace;
    Ref<Text> textFaceToFace, step1CountyOfficeTextHeader, step1CountyOfficeTextContent;
    Ref<Node> Step2;
    // The questions can be asked in either order. Back at the meeting the one still open is
    // offered, and btnOtherPlace appears only when both have been answered.
    Ref<Button> btnWork1, btnWork2, btnOtherPlace;
    Ref<Text> textWork1, textWork2;
    // An answer is given as captioned pictures or as the dialogue board. The fire station's first
    // question uses the board and its second the pictures; at the office it is the other way
    // round.
    Ref<Node> Step3, step3ImagePanel, step3TextPanel, step3Dialogue, step3FireStation;
    Ref<RawImage> step3Image, step3Image2;
    Ref<Text> step3ImageText, step3TextHeader, step3TextContent;
    // The fire engine pictures carry no words of their own, so step3ImageText is what names them.
    List<Shared<Texture>> imgFireStationWorkArray, imgFireStationCarArray, imgCountyOfficeArray;
    Ref<Node> citySpace, apartmentSpace, canvasOverlayFireStation;
    Ref<Node> canvasFireSelect, panelCallFire, panelGuideFire, objFireHose, objFire;
    Ref<Button> btnFireFighting;
    // The bag is three objects shown in turn: the open one held up to the nest, the one with the
    // nest inside after btnHoneycombRecovery, and the tied one after btnRecoverybagSeal.
    Ref<Node> canvasHoneycombSelect, panelCallHoneyComb, panelGuideHoneyComb, objPesticide, objBee, objRecoveryBag,
        objHoneyCombInRecoveryBag, objHoneyCombInSealedRecoveryBag, objHoneycomb, objTape;
    Ref<Button> btnHoneycombRecovery, btnRecoverybagSeal;
    Shared<Material> materialHoneycomb;
    Ref<Node> panelGuideApartment, canvasDoorSelect, canvasBicycleSelect, objEmergencyExitLeftDoor,
        objEmergencyExitRightDoor, objBicycle;
    Ref<Button> btnDoorClose, btnBicycle;
    // For the fire the player is put down in the street, lower and turned, and the menu at the
    // feet has to go along to stay readable.
    Ref<Node> modelFireFighter, modelPublicServant, player;
    Ref<VideoPlayer> videoPlayer;
    Ref<Node> image360Space;
    Shared<Material> mImage360FireStationEquipment, mImage360FireStationGarage, mImage360CountyOfficeServiceCenter,
        mImage360CountyOfficeConvenientfacilities, mImage360CountyOfficeFloorInformation;
    Ref<AudioSource> audioSource;
    Shared<AudioClip> audioClipButton, audioClipDoorOpen;
    Ref<FadeImage> fadeOutController;
    // This is the lesson's own class: the name declared in this namespace hides the one that the
    // using directive brings in.
    Ref<AudioTextController> audioTextController;
    Ref<ArrowDirectionController> arrowDirectionController;
    Ref<StageMenu> stageMenuController;
    List<Ref<Renderer>> listLookTargetObj;

    EGameState gameState = EGameState::eGAME_Init;
    PlaceState placeState = PlaceState::Place_Init;
    // fireVideoState is 1 while the first entry waits, 2 at the garage and 3 at the equipment.
    // countyVideoState is 2 on the way to the service centre, 3 at its panorama and 5 by the time
    // of the questions.
    int fireVideoState = 0, countyVideoState = 0, workState = 0;
    bool loadViewPlayBool = false;
    // The emergency exit needs both the door closed and the bicycle moved: with the door alone
    // done, the apartment stays and the visit doesn't return to the meeting.
    bool fireFightingEndCheck = false, honeycombRecoveryEndCheck = false, honeycombRemovalEndCheck = false,
         bicycleEndCheck = false, emergencyExitEndCheck = false;

    Task<> SetGameState(EGameState state);
    void OnStageChanged(int StageNum);
    void init();
    void SceneChange(SceneChangeState state);
    void PlayButtonSound();
    void PlayDoorOpenSound();

    Routine Entry();
    Routine FireFighter1();
    Routine FireFighter2();
    Routine PublicServant1();
    Routine PublicServant2();
    Routine FireFighting();
    Routine BicycleRemoval();
    Routine EmergencyCheck();
    Routine VideoPlayerLoad();

private:
    void wake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onClick(Ref<Button> button, Callback<> handler);
    void VideoPlayerEnd(Ref<VideoPlayer>) {}
    Routine narration(int key);
    Routine fade();
    Routine nextStop();
    Task<> stepOne();
    // The list is taken by value because a coroutine keeps its parameters for as long as it runs;
    // a reference to a caller's temporary list would dangle after the first wait.
    Task<> chain(List<int> keys);
    void panorama(const Shared<Material>& material, Vec3 angles);
    void load(StringView file, Vec3 angles);
    void turnStop(float yaw);
    float roundYaw = 0;  // the scene's own turn of the films and pictures round the eyes
    // The one entry button is scaled and moved anew for each stop. It has to look round, its
    // height on the screen within a tenth of its width, so uneven scaling shows at once.
    void placeEntry(Vec3 scale, Vec3 position);
    void pointAt(int entry);
    void figure(Ref<Node> model, bool animated);
    void officeStop(const char* header, const char* content);
    // The picture and its caption arrive separately, so the caller has to pass the caption that
    // belongs to index i.
    void slide(const List<Shared<Texture>>& pictures, int i, const String& caption);
    void backToStepTwo();
    // Takes a pointer to the member, not its value, so that the wait reads the current flag; a
    // bool passed in would stay as it was at the call.
    Routine untilSet(bool VideoController::* flag);

    VQ_EXPOSE(VideoController, panelVisitSelect, imgTitle, worldCanvasPlay, btnFireStation, btnCountyOffice,
              buttonMenuHome, buttonReturn, buttonPassport, textTitle, placeNotReady, Step1, step1CountyOffice,
              btnEntry, btnFaceToFace, textFaceToFace, step1CountyOfficeTextHeader, step1CountyOfficeTextContent, Step2,
              btnWork1, btnWork2, btnOtherPlace, textWork1, textWork2, Step3, step3ImagePanel, step3TextPanel,
              step3Dialogue, step3FireStation, step3Image, step3Image2, step3ImageText, step3TextHeader,
              step3TextContent, imgFireStationWorkArray, imgFireStationCarArray, imgCountyOfficeArray, citySpace,
              apartmentSpace, canvasOverlayFireStation, canvasFireSelect, panelCallFire, panelGuideFire, objFireHose,
              objFire, btnFireFighting, canvasHoneycombSelect, panelCallHoneyComb, panelGuideHoneyComb, objPesticide,
              objBee, objRecoveryBag, objHoneyCombInRecoveryBag, objHoneyCombInSealedRecoveryBag, objHoneycomb, objTape,
              btnHoneycombRecovery, btnRecoverybagSeal, materialHoneycomb, panelGuideApartment, canvasDoorSelect,
              canvasBicycleSelect, objEmergencyExitLeftDoor, objEmergencyExitRightDoor, objBicycle, btnDoorClose,
              btnBicycle, modelFireFighter, modelPublicServant, player, videoPlayer, image360Space,
              mImage360FireStationEquipment, mImage360FireStationGarage, mImage360CountyOfficeServiceCenter,
              mImage360CountyOfficeConvenientfacilities, mImage360CountyOfficeFloorInformation, audioSource,
              audioClipButton, audioClipDoorOpen, fadeOutController, audioTextController, arrowDirectionController,
              stageMenuController, listLookTargetObj, gameState, placeState, fireVideoState, countyVideoState,
              workState, loadViewPlayBool, fireFightingEndCheck, honeycombRecoveryEndCheck, honeycombRemovalEndCheck,
              bicycleEndCheck, emergencyExitEndCheck, SetGameState, init, PlayButtonSound, PlayDoorOpenSound)
};

}  // namespace vq::app::e141002062
