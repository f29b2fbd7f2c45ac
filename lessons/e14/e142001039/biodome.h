#pragma once

#include <optional>

#include "frameworks/stage_menu/blink_effect.h"
#include "frameworks/stage_menu/stage_controller.h"
#include "frameworks/stage_menu/viewer_mode.h"

namespace vq::app::e142001039 {
using namespace stage_menu;

/// The narration's lines, in the order of the clip table.
enum EAUDIO_VOICE {
    na_12_01_00,
    na_12_01_01,
    na_12_01_02,
    na_12_01_03,
    na_12_01_04,
    na_12_01_05,
    na_12_01_06,
    na_12_01_07,
    na_12_01_08,
    na_12_01_09,
    na_12_01_10,
    na_12_01_11,
    na_12_01_12,
    na_12_01_13,
    na_12_01_14,
    na_12_01_15,
    na_12_01_16,
    na_12_01_17,
    na_12_01_18,
    na_12_01_19,
    na_12_01_20,
    na_12_01_21,
    na_12_01_22,
    na_12_01_23,
    na_12_01_24,
};

enum class EGameState { eGAME_Init, eGAME_Start, eGAME_Select, eGAME_Video };
enum class PlaceState {
    place_TropicalZone,
    place_Desert,
    place_MediterraneanSea,
    place_TemperateZone,
    place_PolarRegion
};
enum class VideoPlayerState { eGAME_Start, eGAME_Play, eGAME_End };

/// A zone's progress: 0 before its sign, then 2k − 1 while the tour runs towards stop k, and 2k while its sign is open.
constexpr int eGAME_Start = 0;
constexpr int eGAME_Move(int k) { return 2 * k - 1; }
constexpr int eGAME_Stop(int k) { return 2 * k; }

/// A place in the dome, in the sign space's units and degrees.
struct Placement {
    Vec3 position, rotation;
};

/// One plant along a zone's video: frames at which its marker shows, gives up and opens its sign.
struct PlantStop {
    int64_t shown;
    std::optional<int64_t> timeOut;  ///< none for the last stop, which ends with the zone, and one other
    int64_t opens;
    EAUDIO_VOICE voice;
    int video;  ///< entry of the zone's plant videos
    int64_t jump;
    Placement marker, sign;
    bool withArrow = false;
};

struct Plant {
    String name, origin, habitat, content;  ///< "." hides the origin or habitat line
};

struct Zone {
    String tag;  ///< of `PauseAndPlay`
    String video;
    Placement sign;
    EAUDIO_VOICE voice;
    int64_t end;
    List<PlantStop> stops;
    List<String> plantVideos;
    String mainName, environment, population, character;
    List<Plant> plants;
};

/// The five zones in `PlaceState` order.
const List<Zone>& zones();
/// A text of every zone, in `PlaceState` order.
List<String> zoneColumn(String Zone::* field);
/// A text of every plant of one zone.
List<String> plantColumn(int zone, String Plant::* field);

/// The rows of the zone-sign texts.
constexpr int idxTropicalZone = 0, idxDesert = 1, idxMediterraneanSea = 2, idxTemperateZone = 3, idxPolarRegion = 4;
/// The address of one of the lesson's videos on the content server.
String domeVideo(StringView file);

/// The tour of one zone: its sign soon after the start, a marker at each plant that opens the plant's sign and video,
/// play and pause, the map of the dome and the jump to a plant.
class VideoController : public Component {
public:
    Ref<Button> btnTropicalZone, btnDesert, btnMediterraneanSea, btnTemperateZone, btnPolarRegion;
    Ref<Button> btnCheckPlace;
    Ref<Text> textCheckPlace;
    Ref<Node> imgBackGround;
    List<Ref<Node>> imgPlace;
    Ref<Button> btnPlayAndPause;
    Ref<Text> textPlayAndPause;
    Ref<Button> btnJump;
    Ref<Node> plantGroup;
    Ref<Button> btnPlant1, btnPlant2, btnPlant3, btnPlant4, btnPlant5;
    Ref<Text> textPlant1, textPlant2, textPlant3, textPlant4, textPlant5;
    Ref<Node> panelSign, mainSign;
    Ref<Text> textMainName, textEnvironment, textPopulation, textCharacter;
    Ref<Button> btnExitMainSign;
    Ref<Node> subSign;
    Ref<Text> textPlantName, textCountryofOrgin, textHabitat, textContent;
    Ref<Button> btnExitSubSign;
    Ref<Node> imgViewDetail;
    Ref<Button> btnViewDetail;
    Ref<VideoPlayer> videoPlayer3D, videoPlayer2D;
    Ref<Node> arrow;
    Ref<ArrowDirectionController> arrowDirectionController;
    List<Ref<Renderer>> listLookTargetObj;
    Ref<AudioSource> audioSource;
    Shared<AudioClip> audioClipButton;
    Ref<AudioTextController> audioTextController;
    Ref<FadeImage> fadeOutController;

    // The texts of the signs and the plant videos, one row a zone or a plant; the scene may change them.
    List<String> arrTextMainName = zoneColumn(&Zone::mainName), arrTextEnvironment = zoneColumn(&Zone::environment),
                 arrTextPopulation = zoneColumn(&Zone::population), arrTextCharacter = zoneColumn(&Zone::character);
#define VQ_PLANT_TABLES(Zone, index)                                                \
    List<String> arrTextPlantName##Zone = plantColumn(index, &Plant::name),         \
                 arrTextCountryofOrigin##Zone = plantColumn(index, &Plant::origin), \
                 arrTextHabitat##Zone = plantColumn(index, &Plant::habitat),        \
                 arrTextContent##Zone = plantColumn(index, &Plant::content),        \
                 video##Zone##Arr = zones()[index].plantVideos;
    VQ_PLANT_TABLES(TropicalZone, idxTropicalZone)
    VQ_PLANT_TABLES(Desert, idxDesert)
    VQ_PLANT_TABLES(MediterraneanSea, idxMediterraneanSea)
    VQ_PLANT_TABLES(TemperateZone, idxTemperateZone)
    VQ_PLANT_TABLES(PolarRegion, idxPolarRegion)
#undef VQ_PLANT_TABLES

    PlaceState placeState = PlaceState::place_TropicalZone;
    VideoPlayerState videoPlayerState = VideoPlayerState::eGAME_Start;
    int videoPlayerStateTropicalZone = 0, videoPlayerStateDesert = 0, videoPlayerStateMediterraneanSea = 0,
        videoPlayerStateTemperateZone = 0, videoPlayerStatePolarRegion = 0;
    int idxArray = 0;
    bool jumpComplete = true;

    /// With `eGAME_Start`, the tour of the zone in `placeState`; the other states are only recorded.
    Task<> SetGameState(VideoPlayerState state);
    /// 1 to 5 choose the zone; any place starts the chosen one.
    void setPlace(int place);
    void PlayButtonSound();
    /// The zone's progress, by zone.
    int& progress(int zone);
    /// The zone whose video plays, or -1.
    int playingZone() const;

private:
    void wake() override;
    void start() override;
    void update() override;
    void onClick(Ref<Button> button, Callback<> handler);

    void VideoStart();
    void PauseAndPlay(StringView tag);
    void MainSignSetting(int row);
    void SubSignSetting(int n);
    void closeSign(Ref<Node> sign, bool fromZoneSign);
    void viewDetail();
    void playAndPause();
    void checkPlace();
    void jumpMenu();
    Routine JumpPlant(int button);
    void VideoPlayerEnd(Ref<VideoPlayer> player);
    void place(const Ref<Node>& node, const Placement& at);
    void showArrowBeside();
    List<Ref<Button>> plantButtons() const;
    Ref<Renderer> lookTarget(int entry) const;
    /// The plant tables of a zone.
    struct PlantTables {
        const List<String>*name, *origin, *habitat, *content, *videos;
    };
    PlantTables tablesOf(int zone) const;

    VQ_EXPOSE(VideoController, btnTropicalZone, btnDesert, btnMediterraneanSea, btnTemperateZone, btnPolarRegion,
              btnCheckPlace, textCheckPlace, imgBackGround, imgPlace, btnPlayAndPause, textPlayAndPause, btnJump,
              plantGroup, btnPlant1, btnPlant2, btnPlant3, btnPlant4, btnPlant5, textPlant1, textPlant2, textPlant3,
              textPlant4, textPlant5, panelSign, mainSign, textMainName, textEnvironment, textPopulation, textCharacter,
              btnExitMainSign, subSign, textPlantName, textCountryofOrgin, textHabitat, textContent, btnExitSubSign,
              imgViewDetail, btnViewDetail, videoPlayer3D, videoPlayer2D, arrow, arrowDirectionController,
              listLookTargetObj, audioSource, audioClipButton, audioTextController, fadeOutController, placeState,
              videoPlayerState, videoPlayerStateTropicalZone, videoPlayerStateDesert, videoPlayerStateMediterraneanSea,
              videoPlayerStateTemperateZone, videoPlayerStatePolarRegion, idxArray, jumpComplete, setPlace,
              PlayButtonSound)
};

/// The biodome: the introduction, the choice of the 3D view or the viewer, the entrance over the dome's panorama,
/// the choice of a zone, and its tour behind a fade. The back key leaves at once; in the viewer the exit buttons do
/// too.
class MainController : public StageController {
public:
    Ref<Node> canvasSelectMode, modeCommon, selectStep, panelStart, panelSelect, panelSign, panelMenu;
    Ref<Node> imgBackGround, plantGroup, arrow;
    Ref<VrModeSelect> vrModeSelect;
    Ref<Button> button3D, buttonHMD;
    Ref<Button> btnTropicalZone, btnDesert, btnMediterraneanSea, btnTemperateZone, btnPolarRegion;
    Ref<Button> buttonExit, buttonReturn, buttonAdmission, buttonMenuHome, buttonMenuExit, btnCheckPlace,
        btnPlayAndPause, btnJump;
    Ref<VideoPlayer> videoPlayer3D;
    Ref<ArrowDirectionController> arrowDirectionController;
    Ref<VideoController> videoController;
    List<Ref<Renderer>> listLookTargetObj;
    EGameState gameState = EGameState::eGAME_Init;
    bool is3DMode = false;
    Vec3 signScale = Vec3::zero;  ///< the zone sign's own scale, as the scene sets it

    Task<> SetGameState(EGameState state);
    void ChangeStageMenu(int StageNum);
    /// Without the question in the viewer.
    void QuitProgramConfirm();
    void OnStageChanged(int StageNum) override;

private:
    void start() override;
    void wireButtons() override;
    void onIntroEnded() override { modeCommon->show(); }
    Task<> chooseMode(Ref<Button> button, bool hmd);
    Task<> chooseZone(Ref<Button> button, int stage);
    void VideoPlayerEnd(Ref<VideoPlayer> player);
    void entrance();
    void selection();
    void zoneVideo();
    List<Ref<Button>> zoneButtons() const;

    VQ_EXPOSE(MainController, canvasSelectMode, modeCommon, selectStep, panelStart, panelSelect, panelSign, panelMenu,
              imgBackGround, plantGroup, arrow, vrModeSelect, button3D, buttonHMD, btnTropicalZone, btnDesert,
              btnMediterraneanSea, btnTemperateZone, btnPolarRegion, buttonExit, buttonReturn, buttonAdmission,
              buttonMenuHome, buttonMenuExit, btnCheckPlace, btnPlayAndPause, btnJump, videoPlayer3D,
              arrowDirectionController, videoController, listLookTargetObj, gameState, is3DMode, SetGameState,
              ChangeStageMenu, QuitProgramConfirm)
};

/// The button sounds' player, beside the narration's, with its own keys.
class ButtonAudioTextController : public AudioTextController {
public:
    enum EAUDIO_VOICE { eAUDIO_VOICE_DOOR_OPEN, eAUDIO_VOICE_BUTTON_SOUND };

private:
    VQ_EXPOSE(ButtonAudioTextController)
};

/// Turns its own mesh inside out when it starts, to be seen from within.
class ReversNormals : public Component {
private:
    void start() override;

    VQ_EXPOSE(ReversNormals)
};

}  // namespace vq::app::e142001039
