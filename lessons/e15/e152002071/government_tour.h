/*
 * Defines the states, rooms and arrow targets of the tour and the three components that use them.
 * MainController directs the flow: it tells MinimapController which room to mark, and asks
 * FrontCameraCapture to start the camera and to freeze its picture. Neither of those calls back;
 * the camera's state is read through isCameraStarted. Room and target values double as list
 * indexes, so their order must match the lists the components hold.
 */
#pragma once

#include "frameworks/stage_menu/stage_controller.h"
#include "frameworks/stage_menu/viewer_mode.h"

namespace vq::app::e152002071 {
using namespace stage_menu;

/// The narration's lines, in the order of the clip table.
enum EAUDIO_VOICE {
    // The enum is unscoped, so a line converts by itself to the int that room takes.
    eSO_18_01,
    eSO_18_02_01,
    eSO_18_02_02,
    eSO_18_02_03,
    eSO_18_02_04,
    eSO_18_02_05,
    eSO_18_02_06,
    eSO_18_03_01_1,
    eSO_18_03_01_2,
};

// Being scoped, these names reach the source file through its using enum declaration.
enum class EGameState { eGAME_INIT, eSELECT_MENU, eSHANGHAI_PG_ENTER, ePAVREL_ENTER };

/// The rooms of the building, in the order of the tour.
enum class EPositionSG {
    // The value indexes listImageArrow and listCanvasMoveButton and also selects the floor plan,
    // so a new room needs an entry in both lists and a look at the floor bounds.
    e1F_ENTERANCE,
    e1F_MEETING_ROOM,
    e1F_KITCHEN,
    e2F_PAVREL_OFFICE,
    e2F_GOVERNMENT_OFFICE,
    e3F_BEDROOM,
    // Must stay after the rooms: EnableMoveButton treats whatever is greater than e3F_BEDROOM as
    // no room.
    eNONE,
};

enum class EArrowTargetRect {
    // Indexes listLookTargetRect. Adding or removing an entry shifts those after it;
    // eTAKE_PICTURE_CANVAS is 9 and so needs a list of at least ten.
    eSELECT_MENU,
    eBUTTON_SELECT_MENU,
    eBUTTON_ENTRANCE_TO_MEETINGROOM,
    eBUTTON_MEETINGROOM_TO_KITCHEN,
    eBUTTON_KITCHEN_TO_PAVREL_OFFICE,
    eBUTTON_PAVREL_OFFICE_TO_GOVERNMENT_OFFICE,
    eBUTTON_GOVERNMENT_OFFICE_TO_BEDROOM,
    eBUTTON_BEDROOM_TO_EXIT,
    ePAVREL_CANVAS,
    eTAKE_PICTURE_CANVAS,
};

/// The floor plan of the room the tour is in, with that room's arrow.
class MinimapController : public Component {
public:
    using EArrowPosition = EPositionSG;

    Ref<Node> goMinimap;
    Ref<Image> imageBg;
    Shared<Texture> spImage1F, spImage2F, spImage3F;
    // One arrow per room in the order of EPositionSG; the bedroom, value 5, needs a sixth entry.
    List<Ref<Image>> listImageArrow;

    void ShowAndHideArrow(EArrowPosition eArrowPosition);
    void HideCanvasMinimap() { goMinimap->hide(); }

private:
    // The minimap starts hidden and appears with the first room.
    void wake() override { ShowAndHideArrow(EArrowPosition::eNONE); }

    VQ_EXPOSE(MinimapController, goMinimap, imageBg, spImage1F, spImage2F, spImage3F, listImageArrow, ShowAndHideArrow,
              HideCanvasMinimap)
};

/// The front camera's live picture, and the photo frozen from it. Where no camera can be opened (none on the device,
/// or its use refused), the frame says so in place of the face's hint, until a camera starts.
class FrontCameraCapture : public Component {
public:
    // Stays empty until StartCamera has found a device.
    String frontCamName;
    Ref<RawImage> rawImage;
    // Null until the first successful start, so its users check it before calling it.
    Shared<DeviceCamera> frontCamTexture;
    Ref<RawImage> faceRawImage;
    Ref<Node> noCameraNotice, faceHint;

    Routine StartCamera();
    // False before the first start and again once Capture has paused the picture, so it tells a
    // live picture from a frozen one.
    bool isCameraStarted() const { return !frontCamName.empty() && frontCamTexture && frontCamTexture->isPlaying(); }
    void Capture();

private:
    // The live picture is drawn on this component's own node, which is why rawImage is not among
    // the exposed fields.
    void wake() override { rawImage = node().get<RawImage>(); }
    void onDisable() override {
        // Stops the device when the component is disabled, so it does not keep running behind a
        // hidden panel.
        if (frontCamTexture) frontCamTexture->stop();
    }

    void showMissing(bool missing);

    VQ_EXPOSE(FrontCameraCapture, faceRawImage, noCameraNotice, faceHint, Capture)
};

/// The tour of the provisional government's building in Shanghai, room by room on stills of one 360 video, and the
/// activity with Pavrel that ends in a photo beside him.
class MainController : public StageControllerOf<EGameState> {
public:
    Ref<Node> canvasSelectMode, panelSelectMenu, panelPosition, panelDialogue, canvasPavrelActivity, pavrelActivity,
        canvasTakePictureActivity, panelPictureAll, panelPictureLarge, maskedImageObject;
    Ref<Text> textPosition;
    Ref<Button> button3D, buttonHMD, buttonMenuSelectMenu, buttonMenuHome, buttonMenuExit, buttonSelectShanghaiPG,
        buttonSelectPavrel, buttonTakePicture, buttonEntranceToMeetingRoom, buttonMeetingRoomToKitchen,
        buttonKitchenToPavrelOffice, buttonPavrelOfficeToGovernmentOffice, buttonGovernmentOfficeToBedroom,
        buttonBedroomToExit;
    // Entry i holds the way out of room i, in the order of EPositionSG.
    List<Ref<Node>> listCanvasMoveButton;
    // Follows the order of EArrowTargetRect.
    List<Ref<UiRect>> listLookTargetRect;
    Ref<VideoPlayer> videoPlayerPG, videoPlayerPV;
    Ref<Node> player;
    Shared<Material> skyBoxNormal, skyBoxTakePicture;
    Ref<VrModeSelect> vrModeSelect;
    Ref<ArrowDirectionController> arrowDirectionController;
    Ref<FrontCameraCapture> frontCameraCaptureController;
    Ref<MinimapController> minimapController;

    Routine StartVideoProvisionalGovernment();
    Routine StartVideoMeetingRoom();
    Routine StartVideoKitchen();
    Routine StartVideoPavrelOffice();
    Routine StartVideoGovernmentOffice();
    Routine StartVideoBedroom();
    Routine StartVideoPavrelActivity();
    Routine StartTakePictureActivity();
    void EnableMoveButton(EPositionSG ePosition);
    void OnStageChanged(int StageNum) override;
    void QuitProgramConfirm();
    // Brings the tour video back to the origin, undoing the lift of its counterpart below.
    void Active1VideoPlayerStatus() { videoPlayerPG->node().setLocalPosition(Vec3()); }
    void Active2VideoPlayerStatus() { videoPlayerPG->node().setLocalPosition(Vec3(0, 1000, 0)); }
    void VideoDelay() { videoPlayerPG->pause(); }

private:
    void start() override;
    void update() override;
    void wireButtons() override;
    void onIntroEnded() override;
    // The first of two stops: a room still waiting must not bring up its caption or button while
    // the state changes.
    void beforeStateChange() override { stopAllRoutines(); }
    Task<> enterState(EGameState state) override;
    Task<> chooseMode(Ref<Button> button, bool hmd);
    // The button is passed by value, so the coroutine keeps its own Ref across the wait.
    Task<> go(EGameState state, Ref<Button> disabled, bool door);
    Routine capture();
    // The caption is a value for the same reason: it is read after the first waits, when a
    // reference to the caller's temporary would dangle.
    Routine room(EPositionSG room, int64_t frame, EArrowTargetRect target, int line, String caption, float first,
                 float second);
    void takePicture();
    void moveOn(Ref<Button> button, Routine (MainController::*next)());
    void point(EArrowTargetRect entry);
    // An empty target leaves the arrow nothing to point at.
    void pointNone() { arrowDirectionController->SetTargetRect({}); }
    void hideAll(std::initializer_list<Ref<Node>> nodes);
    void sky(const Shared<Material>& material);
    void resetPlayer();

    // Active1VideoPlayerStatus, Active2VideoPlayerStatus and VideoDelay are listed here under the
    // names that callLater is given as strings, so the two spellings must agree.
    VQ_EXPOSE(MainController, canvasSelectMode, panelSelectMenu, panelPosition, panelDialogue, canvasPavrelActivity,
              pavrelActivity, canvasTakePictureActivity, panelPictureAll, panelPictureLarge, maskedImageObject,
              textPosition, button3D, buttonHMD, buttonMenuSelectMenu, buttonMenuHome, buttonMenuExit,
              buttonSelectShanghaiPG, buttonSelectPavrel, buttonTakePicture, buttonEntranceToMeetingRoom,
              buttonMeetingRoomToKitchen, buttonKitchenToPavrelOffice, buttonPavrelOfficeToGovernmentOffice,
              buttonGovernmentOfficeToBedroom, buttonBedroomToExit, listCanvasMoveButton, listLookTargetRect,
              videoPlayerPG, videoPlayerPV, player, skyBoxNormal, skyBoxTakePicture, vrModeSelect,
              arrowDirectionController, frontCameraCaptureController, minimapController, gameState,
              Active1VideoPlayerStatus, Active2VideoPlayerStatus, VideoDelay, QuitProgramConfirm)
};

}  // namespace vq::app::e152002071
