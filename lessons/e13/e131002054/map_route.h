#pragma once

#include "frameworks/stage_menu/coloring.h"
#include "frameworks/stage_menu/gestures.h"
#include "frameworks/stage_menu/stage_controller.h"
#include "frameworks/stage_menu/tracking.h"
#include "lessons/e13/e131002054/route_drawing.h"

namespace vq::app::e131002054 {
using namespace stage_menu;

enum EGameState {
    eGAME_NOT_INIT,
    eGAME_MARKER_RECOGNITION,
    eGAME_PICTURE_CHECK,
    eGAME_CHARACTER_SELECT,
    eGAME_CHARACTER_POSITION,
    eGAME_LINE_DRAW_FIRST,
    eGAME_LINE_DRAW,
    eGAME_LINE_FOLLOW,
    eGAME_LINE_FOLLOW_END,
    eGAME_STICKER_END,
};

/// The narration's lines, in the order of the clip table.
enum EAUDIO_VOICE {
    eSO_01_01,
    eSO_01_01_01,
    eSO_01_01_02,
    eSO_01_01_03,
    eSO_01_02,
    eSO_01_02_01,
    eSO_01_02_02,
    eSO_01_03,
    eSO_01_04,
};

/// The narration with its subtitles: the prompts to choose a friend and its starting place stay up once spoken.
class RouteNarration : public AudioTextController {
public:
    Ref<Node> panelDialogueRect;  ///< the subtitle panel
    List<String> textVoice = {"",
                              "",
                              "",
                              "지도를 따라 움직일 캐릭터 한 명을 선택하세요.",
                              "캐릭터가 출발하려는 곳을 선택하세요.",
                              "캐릭터가 있는 곳에서부터 가고 싶은 장소를 도로를 따라 손가락으로 눌러\n선으로 그어보고, "
                              "목적지 앞에서 손가락을 떼서 선을 완성해주세요.",
                              "도착한 장소에 대해 어떤 느낌을 가지고 있나요?\n4가지 스티커 중에 하나를 선택하세요.",
                              "",
                              ""};
    List<int> panelDialogueHeight = {0, 0, 0, 200, 200, 250, 250, 0, 0};

    /// Seconds of the clip on the voice source; 0 without one.
    float GetCurrentAudioLength() const;

private:
    void onLine(int eAudioVoice) override;
    void update() override;

    VQ_EXPOSE(RouteNarration, panelDialogueRect)
};

/// Keeps the map, while it stands before the camera off its card, as small as it takes for the controls at the
/// screen's edges to lie clear of it, the tab bar and home button above its corner, the side buttons beside it, each
/// by `gap` canvas units: on a screen narrower than 16:9 that is smaller than its own size. On the card it takes its
/// own size, which the card's print gives.
class MapClearOfTheControls : public Component {
public:
    Ref<ImageTargetControllerCustom> target;
    Ref<Node> picture;  ///< the map's picture, a quad of one unit each way
    List<Ref<Node>> controls;
    float gap = 16;

private:
    void lateUpdate() override;
    /// Of the map's size, as large as it may stand before the camera, at most 1.
    float share() const;

    std::optional<Vec3> ownScale_;

    VQ_EXPOSE(MapClearOfTheControls, target, picture, controls, gap)
};

/// The coloured map held before the camera: a character chosen and set on it walks each route the pupil draws from
/// it, and a feeling sticker marks each place it reaches.
class MainController : public StageControllerOf<EGameState> {
public:
    Ref<Button> buttonHome;
    Ref<Node> panelMarker;
    Ref<Button> buttonMarkerless;
    Ref<Node> selectObject, selectModelGirl, selectModelBoy;
    Ref<Button> buttonReTake, buttonUse, buttonNext;
    Ref<Node> canvasStickerSelect;
    Ref<Button> buttoStickerDelight, buttoStickerJoy, buttoStickerSad, buttoStickerFear;
    Ref<Node> stickerParent;
    Ref<Node> stickerDelight, stickerJoy, stickerSad, stickerFear;  ///< the templates
    Ref<Node> modelGirl, modelBoy;
    Ref<Node> goTargetModel;
    List<Ref<Outline>> listOutline;
    Ref<ImageTargetControllerCustom> imgTargetControllerMap;
    Ref<PathCreateController> pathCreateController;
    Ref<Coloring3DCustom> mapCaptureController;
    Ref<ArGestureController> arGestureController;
    bool isFollowEnd = false;

    void OnStageChanged(int StageNum) override;
    void SelectedStartPosition(Vec3 point);
    void MoveModelAlongLine(List<Vec3> points);
    void DrawFollowFinished();
    void AttachSticker(Ref<Node> sticker);
    Routine BlinkOutline(List<Ref<Outline>> outlines, float lerpSpeed);
    Routine PlayInteractiveConversation();

private:
    void wireButtons() override;
    void wake() override;
    void start() override;
    void onDestroy() override;
    void update() override;
    void onIntroEnded() override { change(eGAME_MARKER_RECOGNITION, true); }
    void beforeStateChange() override { stopAllRoutines(); }
    Task<> enterState(EGameState state) override;
    Task<> pollState() override;
    /// A change of step; while one waits behind the fade no other starts, so the two never interleave their panels.
    Task<> change(EGameState state, bool fade);
    void commonReset();
    /// The map shows its print again.
    void clearPicture();
    void showMap();
    void mapHold();
    void drawing(PathCreateController::InputState state);
    void playVoice(int voice);
    RouteNarration& narration() const;
    Task<> awaitButton(Ref<Button> button, EGameState state, bool fade);
    Task<> chooseCharacter(Ref<Node> choice, Ref<Node> model);
    Task<> markerless();
    Task<> retake();

    bool changing_ = false;  ///< a change of step has not yet entered its step

    VQ_EXPOSE(MainController, buttonHome, panelMarker, buttonMarkerless, selectObject, selectModelGirl, selectModelBoy,
              buttonReTake, buttonUse, buttonNext, canvasStickerSelect, buttoStickerDelight, buttoStickerJoy,
              buttoStickerSad, buttoStickerFear, stickerParent, stickerDelight, stickerJoy, stickerSad, stickerFear,
              modelGirl, modelBoy, listOutline, imgTargetControllerMap, pathCreateController, mapCaptureController,
              arGestureController, AttachSticker)
};

}  // namespace vq::app::e131002054
