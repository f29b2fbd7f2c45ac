#pragma once

#include "frameworks/stage_menu/blink_effect.h"
#include "frameworks/stage_menu/stage_controller.h"
#include "frameworks/stage_menu/viewer_mode.h"

namespace vq::app::e151002073 {
using namespace stage_menu;

/// The narration's lines, in the order of the clip table.
enum EAUDIO_VOICE {
    eSO_20_01,
    eSO_20_01_01,
    eSO_20_01_02,
    eSO_20_02_01,
    eSO_20_02_01_01,
    eSO_20_02_01_02,
    eSO_20_02_02,
    eSO_20_02_03,
    eSO_20_02_04,
    eSO_20_02_05,
    eSO_20_02_06,
    eSO_20_02_07,
    eSO_20_02_08,
    eSO_20_02_09,
    eSO_20_02_10,
    eSO_20_02_11,
    eSO_20_02_12,
    eSO_20_02_13,
    eSO_20_02_14,
    eSO_20_02_15,
    eSO_20_02_16,
    eSO_20_02_17,
    eSO_20_02_18,
    eSO_20_02_19,
    eSO_20_02_20,
    eSO_20_02_21,
    eSO_20_02_22,
    eSO_20_03_01,
    eSO_20_03_02,
    eSO_20_03_02_01,
    eSO_20_03_03,
    eSO_20_03_03_01,
    eSO_20_03_04,
    eSO_20_03_05,
};

enum class EGameState {
    eGAME_INIT,
    eSELECT_MENU,
    ePREPARE_ENTER,
    eSEOUL_TO_POHANG,
    ePOHANG_TO_ULLEUNGDO,
    eULLEUNGDO_TO_DOKDO,
    eCHECK_WEATHER,
    eDOKDO_ENTER,
    eDOKDO_VIEW,
    eDOKDO_LICENSE,
};

enum class EArrowTargetRenderer { eMAP_TARGET };
enum class EArrowTargetRect { eSELECT_MENU, eBUTTON_SELECT_MENU, eBUTTON_TURN_WHEEL, eBUTTON_SELECT_MENU_DOKDO };

/// The weather the roulette stops on.
enum class EResult {
    eWIND_SOUTH_EAST,
    eSWIRLY_WAVE,
    eRAINY,
    eHIGH_WAVE,
    eCLOUDY,
    eSNOW,
    eFOGGY,
    eSUNNY,
};

/// The words shown for a weather.
String weatherText(EResult result);
/// The weather of a wheel at rest, from its angle reduced to one turn.
EResult ResultCheckByAngle(float startAngle);

using SpinEndEvent = Event<EResult>;
using AnimationEndEvent = Event<>;
using LicenseCreateEndEvent = Event<>;

/// The weather roulette: a press turns the wheel five times and a sector round in 4 s, easing in and out, and it
/// stops on one of eight weathers.
class TurnWheelController : public Component {
public:
    bool _isStarted = false;
    List<float> _sectorsAngles;
    float _finalAngle = 0;
    float _startAngle = 0;
    float _currentLerpRotationTime = 0;
    Ref<Button> TurnButton;
    Ref<Node> Circle;
    Ref<Text> ResultDebugText;
    Ref<AudioSource> audioSource;
    Shared<AudioClip> audioClipButton;
    SpinEndEvent OnSpinEnd;

    void EnableTurnButton();
    void TurnWheel();
    void PlayButtonSound();

private:
    void wake() override;
    void update() override;
    void showButton(float alpha);

    VQ_EXPOSE(TurnWheelController, _isStarted, _sectorsAngles, _finalAngle, _startAngle, _currentLerpRotationTime,
              TurnButton, Circle, ResultDebugText, audioSource, audioClipButton, OnSpinEnd, EnableTurnButton, TurnWheel,
              PlayButtonSound)
};

enum class EMinimapStage {
    eSEOUL_TO_POHANG,
    ePOHANG_TO_POHANG,
    ePOHANG,
    ePOHANG_TO_ULLEUNGDO,
    eULLEUNGDO,
    eULLEUNGDO_TO_DOKDO,
    eDOKDO,
    eNONE,
};

/// The small route map that marks the leg of the trip while a video plays.
class MinimapController : public Component {
public:
    Ref<Node> goMinimap;
    List<Ref<Node>> listMinimapObject;

    void ShowAndHideArrow(EMinimapStage stage);
    void HideCanvasMinimap();

private:
    void wake() override { ShowAndHideArrow(EMinimapStage::eNONE); }
    void onDisable() override { cancelCalls("HideCanvasMinimap"); }

    VQ_EXPOSE(MinimapController, goMinimap, listMinimapObject, ShowAndHideArrow, HideCanvasMinimap)
};

/// The route map of the preparation: the islands blink, the ferry routes from Seoul by four ports are drawn, and the
/// way by Pohang is picked out.
class MapAniController : public Component {
public:
    Ref<Node> map;
    Ref<AudioTextController> audioTextController;
    AnimationEndEvent OnAnimationEnd;
    Ref<Node> mapPointSeoul, mapPointGangneung, mapPointMukho, mapPointHupo, mapPointPohang, MapPointUlleungdo,
        MapPointDokdo;
    Ref<Node> pathSeoulToGangneung, pathSeoulToMukho, pathSeoulToHupo, pathSeoulToPohang, pathGangneungToUlleungdo,
        pathMukhoToUlleungdo, pathHupoToUlleungdo, pathPohangToUlleungdo, pathUlleungdoToDokdo;

    void ShowMap();
    void HideMap();
    Routine StartMapAnimation();
    void StartMapAni() { run(StartMapAnimation()); }
    void StopMapAni() { stopAllRoutines(); }

private:
    Routine blink(List<Ref<Node>> nodes, int times, float seconds);

    VQ_EXPOSE(MapAniController, map, audioTextController, OnAnimationEnd, mapPointSeoul, mapPointGangneung,
              mapPointMukho, mapPointHupo, mapPointPohang, MapPointUlleungdo, MapPointDokdo, pathSeoulToGangneung,
              pathSeoulToMukho, pathSeoulToHupo, pathSeoulToPohang, pathGangneungToUlleungdo, pathMukhoToUlleungdo,
              pathHupoToUlleungdo, pathPohangToUlleungdo, pathUlleungdoToDokdo, ShowMap, HideMap, StartMapAni,
              StopMapAni)
};

/// Moves a minimap's marker on while the upper video is between its first and twentieth second.
class VideoController : public Component {
public:
    Ref<VideoPlayer> upVideo;
    Ref<Node> miniCamera, miniMapPlayer;
    float z = 0;

private:
    void update() override;

    VQ_EXPOSE(VideoController, upVideo, miniCamera, miniMapPlayer, z)
};

/// The mock web page that makes a Dokdo honorary resident card: three pages, a form that a blinking frame walks the
/// pupil through, and the card. Nothing typed is kept.
class WebPageController : public Component {
public:
    Ref<Node> canvasDokdoLicense, webPage1, webPage2, webPage3, webLicense;
    Ref<InputField> inputName, inputJumin, inputDay, inputNumber;
    Ref<Toggle> toggleMan, toggleWoman;
    Ref<Text> textName, textJumin;
    List<Ref<Node>> bgOutline;
    Ref<Button> buttonWebPage1, buttonWebPage2, buttonWebPage3, buttonDay, buttonNumber;
    Ref<AudioTextController> audioTextController;
    LicenseCreateEndEvent OnLicenseCreateEnd;

    void InitPage();
    void HidePage() { canvasDokdoLicense->hide(); }
    bool CheckInputEnd() const;
    Routine MakeDokdoLicense();
    Routine PublishDokdoLicense();

private:
    void wake() override;
    void outline(int entry, bool highlighted);
    static void blinkOn(const Ref<Node>& node, bool on);

    VQ_EXPOSE(WebPageController, canvasDokdoLicense, webPage1, webPage2, webPage3, webLicense, inputName, inputJumin,
              inputDay, inputNumber, toggleMan, toggleWoman, textName, textJumin, bgOutline, buttonWebPage1,
              buttonWebPage2, buttonWebPage3, buttonDay, buttonNumber, audioTextController, OnLicenseCreateEnd,
              InitPage, HidePage)
};

/// The address of one of the lesson's videos on the content server.
String tripVideo(StringView file);

/// The trip to the eastern islands: the route map, three legs of 360 video from Seoul to the crossing, the weather
/// roulette that decides how the crossing is told, and Dokdo with its video and its resident card.
class MainController : public StageControllerOf<EGameState> {
public:
    Ref<Node> canvasSelectMode;
    Ref<VrModeSelect> vrModeSelect;
    Ref<Button> button3D, buttonHMD, buttonMenuSelectMenu, buttonMenuDokdoSelectMenu, buttonMenuDokdoPrev,
        buttonMenuHome, buttonMenuExit, buttonSelectPrepare, buttonSelectDokdo, buttonSelectDokdoView,
        buttonSelectDokdoLicense, buttonSpeedControl;
    Ref<Node> panelSelectMenu, panelSelectDokdo, panelPosition, panelDialogue, turnWheelWindow;
    Ref<Text> textPosition, textDialogue;
    Ref<VideoPlayer> videoPlayer;
    String clipSeoulToPohang = tripVideo("VideoSeoulToPohang.mp4");
    String clipPohangToPohang = tripVideo("VideoPohangToPohang.mp4");
    String clipPohangToUlleungdo = tripVideo("VideoPohangToUlleungdo.mp4");
    String clipUlleungdoToDokdo = tripVideo("VideoUlleungdoToDokdo.mp4");
    String clipDokdo = tripVideo("VideoDokdo.mp4");
    List<Ref<Renderer>> listLookTargetRenderer;
    List<Ref<UiRect>> listLookTargetRect;
    Ref<Node> player;
    Shared<Material> cubeSkyBoxDefault, cubeSkyBoxDokdo;
    Ref<ArrowDirectionController> arrowDirectionController;
    Ref<MapAniController> mapAniController;
    Ref<TurnWheelController> turnWheelController;
    Ref<WebPageController> webPageController;
    Ref<MinimapController> minimapController;
    bool isDokdoConversationAlready = false, isDokdoVideoView = false, isDokdoLicense = false;

    Routine PlayStartConversation();
    Routine StartDokdoLicenseConversation();
    Routine StartVideoSeoulToPohang();
    Routine StartVideoPohangToUlleungdo();
    Routine StartVideoUlleungdoToDokdo();
    Routine StartVideoUlleungdoToDokdoSuccess();
    Routine StartVideoUlleungdoToDokdoFail();
    Routine StartVideoDokdoView();
    Routine StartVideoDokdoBg();
    void ToggleVideoSpeed();
    void ResetVideoSpeed();
    void OnStageChanged(int StageNum) override;
    void OnMapAnimationEnd();
    void OnWeatherSelectEnd(EResult result);
    void OnLicenseCreateEnd();

private:
    void wake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void wireButtons() override;
    void onIntroEnded() override;
    void beforeStateChange() override { stopAllRoutines(); }
    Task<> enterState(EGameState state) override;
    Task<> chooseMode(Ref<Button> button, bool hmd);
    Task<> go(EGameState state, Ref<Button> disabled = {}, bool door = false);
    Task<> backToWeather();
    Routine capture();
    Routine crossing();
    Routine atFrame(int64_t frame);
    Routine untilPlaying();
    Routine untilStopped();
    Routine fade(float seconds);
    Routine speakFor(int id);
    void hideMenuButtons(bool resetSpeed);
    void resetPlayer();
    void turnVideo();
    void sky(const Shared<Material>& material);
    void caption(const String& text);
    void nextButton(const String& label);
    void minimap(EMinimapStage stage) {
        minimapController->ShowAndHideArrow(stage);
        placeMinimap();
    }
    void placeMinimap();
    void pointRect(EArrowTargetRect entry);
    void pointRenderer(EArrowTargetRenderer entry);
    void pointNone();
    void speak(int id) { audioTextController->PlayVoiceAndText(id); }

    List<std::pair<Vec3, Quat>> madePlaces_;  ///< of the minimap and the speed button's board, as made

    VQ_EXPOSE(MainController, canvasSelectMode, vrModeSelect, button3D, buttonHMD, buttonMenuSelectMenu,
              buttonMenuDokdoSelectMenu, buttonMenuDokdoPrev, buttonMenuHome, buttonMenuExit, buttonSelectPrepare,
              buttonSelectDokdo, buttonSelectDokdoView, buttonSelectDokdoLicense, buttonSpeedControl, panelSelectMenu,
              panelSelectDokdo, panelPosition, panelDialogue, turnWheelWindow, textPosition, textDialogue, videoPlayer,
              listLookTargetRenderer, listLookTargetRect, player, cubeSkyBoxDefault, cubeSkyBoxDokdo,
              arrowDirectionController, mapAniController, turnWheelController, webPageController, minimapController,
              gameState, isDokdoConversationAlready, isDokdoVideoView, isDokdoLicense, ToggleVideoSpeed,
              ResetVideoSpeed)
};

}  // namespace vq::app::e151002073
