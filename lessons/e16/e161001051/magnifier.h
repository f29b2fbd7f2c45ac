#pragma once

#include "common/camera/look_controllers.h"
#include "frameworks/stage_menu/blink_effect.h"
#include "frameworks/stage_menu/moves.h"
#include "frameworks/stage_menu/stage_controller.h"
#include "frameworks/stage_menu/tracking.h"

namespace vq::app::e161001051 {
using namespace stage_menu;

class MainController;
class TouchControllScript;

/// The narration's lines, in the order of the clip table.
enum EAUDIO_VOICE {
    eAUDIO_VOICE_NA_INIT,
    eAUDIO_VOICE_NA_01_01_1,
    eAUDIO_VOICE_NA_01_01_2,
    eAUDIO_VOICE_NA_01_02_1,
    eAUDIO_VOICE_NA_01_02_2,
    eAUDIO_VOICE_NA_01_03_1,
    eAUDIO_VOICE_NA_01_03_2,
    eAUDIO_VOICE_NA_01_04,
    eAUDIO_VOICE_NA_01_05,
    eAUDIO_VOICE_NA_01_09,
    eAUDIO_VOICE_NA_01_10,
    eAUDIO_VOICE_NA_02_01,
    eAUDIO_VOICE_NA_02_02,
    eAUDIO_VOICE_NA_02_03,
    eAUDIO_VOICE_NA_02_04,
    eAUDIO_VOICE_NA_02_05,
    eAUDIO_VOICE_NA_02_06,
    eAUDIO_VOICE_NA_02_07,
    eAUDIO_VOICE_NA_02_08,
    eAUDIO_VOICE_NA_02_09,
    eAUDIO_VOICE_NA_02_10,
    eAUDIO_VOICE_NA_WRONG_ANSWER,
};

/// The treasure card: the card and the room follow it while tracking may move them, and stand before the camera
/// when it is lost. In the intro and the video states a find shows nothing new.
class ImageTargetControllerCustom : public stage_menu::ImageTargetControllerCustom {
public:
    Ref<Node> environment, card, magnify;
    Ref<MainController> mainController;
    Ref<TouchControllScript> _touchControllScript;
    bool isLost = false;
    bool isTracking = false;  ///< from a tracked frame until the loss

    /// The room and card poses of a lost card, by the view that the puzzle stands in.
    static constexpr Vec3 parkedPosition{0, -1, 6}, parkedRotation{90, 0, 0};

protected:
    bool admitsFound() const override;
    void onFoundContent() override;
    void onFoundSeen() override { isLost = false; }
    void onTrackingSeen() override;
    void onLostContent() override;
    void onLostSeen() override;

    VQ_EXPOSE(ImageTargetControllerCustom, environment, card, magnify, mainController, _touchControllScript, isLost,
              isTracking)
};

/// Grows or shrinks its node steadily while a switch is on.
class ScaleController : public Component {
public:
    float speed = 1;  ///< scale units a second
    bool isScaleUp = false, isScaleDown = false;

    void SetIsScaleUp(bool state) { isScaleUp = state; }
    void SetIsScaleDown(bool state) { isScaleDown = state; }

private:
    void update() override;

    VQ_EXPOSE(ScaleController, speed, isScaleUp, isScaleDown, SetIsScaleUp, SetIsScaleDown)
};

/// One finger turns the node about its own vertical axis; two zoom it between half and four times.
class PinchToZoomScript : public Component {
public:
    float Scale = 1;
    float ZoomSpeed = 1;        ///< per hundred pixels of spreading
    float rotateSpeed = 0.09f;  ///< degrees a pixel

private:
    void update() override;

    VQ_EXPOSE(PinchToZoomScript, Scale, ZoomSpeed, rotateSpeed)
};

/// Keeps its node facing the camera's side of the scene, upright.
class LookPoint : public Component {
public:
    Vec3 po;

private:
    void update() override;

    VQ_EXPOSE(LookPoint, po)
};

/// Merges the sub-meshes of its node's mesh into one when it wakes.
class CombineMesh : public Component {
    void wake() override;

    VQ_EXPOSE(CombineMesh)
};

/// The magnifier lesson: the card's small writing under a sweeping magnifier, four videos, then the room with the
/// treasure box whose tag is too small to read, a quiz on the convex lens, a water drop that enlarges the writing of
/// an invitation, and the puzzle of the room that opens the box.
class MainController : public StageControllerOf<int> {
public:
    enum EGameState {
        eGAME_NOT_INIT,
        eGAME_INIT,
        eGAME_TUTORIAL_START,
        eGAME_TUTORIAL_1,
        eGAME_TUTORIAL_1_CHECK,
        eGAME_LENS_TUTORIAL_START,
        eGAME_LENS_TUTORIAL_1,
        eGAME_LENS_TUTORIAL_2,
        eGAME_LENS_TUTORIAL_3,
        eGAME_LENS_TUTORIAL_4,
        eGAME_QNA,
        eGAME_START,
    };

    Ref<Node> player, box, tagAsterisk, questionMark, ImageTarget, card, cardText, cardObject, magnify, magnifyRender,
        magnifyTrackingObj, environment, waterDropObj, spoidObj, miniMask;
    Ref<Text3D> cardTextRoomIn;
    Ref<Node> CanvasDialogue, panelMarker, panelDialogueTutorialStart, panelDialogueSmall, panelDialogueBig,
        panelDialogueComplete, panelDialogueQNA, panelQnA, panelBackground, stageMenu;
    Ref<Text> panelDialogueSmallText, panelDialogueQnAText;
    Ref<VideoPlayer> videoPlayer;
    Ref<Button> buttonNonMarker, buttonExit, buttonGameExit, buttonConfirm, buttonReplay, buttonReturnFirst,
        buttonTutorialStart, buttonAnswer1, buttonAnswer2, buttonDialougeExit, buttonPhone, buttonKeyHole,
        buttonWrappingPaper, buttonAnt;
    Ref<ImageTargetControllerCustom> imgTargetControllerTreasure;
    Shared<AudioClip> audioBoxOpen, audioTwinkle, audioPadLockOpen, audioAnswer, audioNoAnswer;
    Ref<Animator> padLockOpenAnimation;
    Ref<ClipPlayer> boxOpenAnimation, waterDrop;
    float bgmVolume = 0.1f;

    bool loadingComplete = false, isAnswer = false;
    bool videoCheckPhone = false, videoCheckKeyHole = false, videoCheckWrappingPaper = false, videoCheckAnt = false;

    static constexpr const char* rightAnswerText =
        "<color=#2be8df>맞았어요!</color>\n\n<size=34>볼록 렌즈를 통과한 빛은 안쪽으로 꺾여 한곳에 모이지요. "
        "\n볼록 렌즈를 이용하면 가까운 곳에 있는 물체를 크게 볼 수 있어요.</size>";

    Task<> NextTutorial();
    void OnStageChanged(int StageNum) override;
    void Loading();
    void LoadingStart();
    /// The address of one of the lesson's videos.
    String videoUrl(const String& file) const;
    Routine LerpPlayerPosition(Ref<Node> target, Vec3 newPosition, float lerpSpeed);
    Routine LerpPlayerRotation(Ref<Node> target, Quat newRotation, float lerpSpeed);
    Routine AnimationResetAndStop(Ref<ClipPlayer> ani);

protected:
    void wake() override;
    void start() override;
    void wireButtons() override;
    void beforeStateChange() override {
        ++stateChanges_;
        stopAllRoutines();
    }
    Task<> enterState(int state) override;
    Task<> pollState() override;

private:
    Routine DelayEvent();
    Routine sweep();
    Routine demonstration();
    Routine opening();
    Routine waitVideoEnd();
    Task<> fadeAndWait();
    Task<> openVideo(Ref<Button> button, String file);
    Task<> replay(bool fromReturn);
    /// The sound buttons as the listener's volume is: the one that mutes while sound is heard.
    void showSoundButtons();
    List<Ref<Node>> videoButtons() const;
    Ref<TouchControllScript> puzzle() const;
    Ref<ScaleController> scaler(const Ref<Node>& node) const { return node->get<ScaleController>(); }
    Ref<WithoutGyroController> look() const { return player->get<WithoutGyroController>(); }

    Ref<TouchControllScript> touchControllScript;
    int stateChanges_ = 0;  ///< state changes begun, so that a task awaiting a fade sees one made meanwhile

    VQ_EXPOSE(MainController, player, box, tagAsterisk, questionMark, ImageTarget, card, cardText, cardObject, magnify,
              magnifyRender, magnifyTrackingObj, environment, waterDropObj, spoidObj, miniMask, cardTextRoomIn,
              CanvasDialogue, panelMarker, panelDialogueTutorialStart, panelDialogueSmall, panelDialogueBig,
              panelDialogueComplete, panelDialogueQNA, panelQnA, panelBackground, stageMenu, panelDialogueSmallText,
              panelDialogueQnAText, videoPlayer, buttonNonMarker, buttonExit, buttonGameExit, buttonConfirm,
              buttonReplay, buttonReturnFirst, buttonTutorialStart, buttonAnswer1, buttonAnswer2, buttonDialougeExit,
              buttonPhone, buttonKeyHole, buttonWrappingPaper, buttonAnt, imgTargetControllerTreasure, audioBoxOpen,
              audioTwinkle, audioPadLockOpen, audioAnswer, audioNoAnswer, padLockOpenAnimation, boxOpenAnimation,
              waterDrop, bgmVolume, loadingComplete, isAnswer, Loading, LoadingStart)
};

}  // namespace vq::app::e161001051
