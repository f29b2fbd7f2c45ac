#pragma once

#include "frameworks/stage_menu/gives_way.h"
#include "frameworks/stage_menu/play_list.h"
#include "frameworks/stage_menu/stage_controller.h"
#include "frameworks/stage_menu/viewer_mode.h"

namespace vq::app::e162002075 {
using namespace stage_menu;

/// The narration's lines, in the order of the clip table.
enum ENUM_AUDIO {
    EA_22_01,
    EA_22_02_01,
    EA_22_02_01_01,
    EA_22_02_01_02,
    EA_22_02_01_03,
    EA_22_02_02,
    EA_22_02_02_01,
    EA_22_02_02_02,
    EA_22_02_04,
    EA_22_02_04_01,
    EA_22_02_04_02,
    EA_22_02_05,
    EA_22_02_05_01,
    EA_22_02_05_02,
    EA_22_02_06,
    EA_22_02_06_01,
    EA_22_02_06_02,
    EA_22_02_07,
    EA_22_02_07_01,
    EA_22_02_07_02,
    EA_22_02_08,
    EA_22_02_08_01,
    EA_22_02_09,
    EA_22_02_10,
    EA_22_02_10_01,
    EA_22_02_11,
    EA_22_02_11_01,
    EA_22_02_11_02,
    EA_22_02_12,
    EA_22_02_12_01,
    EA_22_02_12_02,
    EA_22_02_13,
    EA_22_02_14,
    EA_22_02_15,
};

enum class EGameState {
    eTROPICS_INIT,
    eTROPICS_START,
    eTROPICS_HeavyRainJungle,
    eTROPICS_DryRainySeason,
    eTROPICS_Agriculture,
    eTROPICS_Agriculture_1,
    eTROPICS_Tourism,
};
using enum EGameState;

/// The entries of `listLookTargetRect`.
enum EArrowTargetPlacard { eTROPICS_MENU, NextBtn, WhiteSmokeBtn };

/// The rain and the sun: as the sun's light sinks step by step the rain grows through three showers, heavier each,
/// and its sound swells; as the light rises again they go.
class RainController : public Component {
public:
    Ref<Light> sunLight;
    List<Ref<Node>> listSystems;  ///< the showers, lightest first
    int strengthIndex = 0;
    float flSunLightIntensity = 1.28f;
    float flSunLightIntensityMax = 1.28f;
    float flSunLightIntensityMin = 0.4f;

    /// Dry: full sun, no shower, the rain's sound running silent.
    void ResetRain();
    /// `upAndDown` false lets the rain come, true lets it go, from wherever the light stands.
    void UpdateActiveSystem(int i, bool upAndDown);
    float rainVolume() const { return audioSource->volume; }

private:
    void wake() override { audioSource = node().get<AudioSource>(); }
    Routine CoSunLightUp();
    Routine CoSunLightDown();
    void showers();

    Ref<AudioSource> audioSource;

    VQ_EXPOSE(RainController, sunLight, listSystems, flSunLightIntensity, flSunLightIntensityMax,
              flSunLightIntensityMin, ResetRain)
};

/// The trip through the tropics: a start space with four stages, each a drive or a walk on its own map. In the
/// heavy-rain jungle the rain sets in after the drive; in the land of the dry and the rainy season the pupil switches
/// the seasons; on the farm the smoke leads to slash-and-burn farming and four crops; the tourism drive ends among a
/// herd of lions and zebras. In the 3D view or in the viewer, every change of state behind a one-second fade.
class MainController : public StageController {
public:
    Ref<VrModeSelect> vrModeSelect;
    Ref<PlayListAudioTextController> narration() const { return audioTextController.as<PlayListAudioTextController>(); }
    Ref<ArrowDirectionController> arrowDirectionController;
    Ref<RainController> rainController;
    Shared<AudioClip> audioCar;

    Ref<Button> button3D, buttonHMD, buttonExit, buttonMenuExit, buttonMenuHome, buttonReturnFirst,
        buttonMenuHeavyRainJungle, buttonMenuDryRainySeason, buttonMenuAgriculture, buttonMenuTourism, buttonNext,
        buttonYellowDot, btnSeasonSwitch, btnSmoke, buttonUINext;
    List<Ref<Button>> buttonRedDot, btnListCrop, button;
    Ref<Node> canvasSelectMode, canvasSelectMenu, PanelDialogue, canvasWorld, canvasRain, canvasSmoke, canvasCrop,
        popUpCrop, mode3D, modeCommon;
    List<Ref<Node>> popUpListCrop;
    Ref<Text> dialogueText, SeasonSwitchText, nextButtonText;
    Ref<Image> imgSmokePoint;
    List<Ref<UiRect>> listLookTargetRect;

    Ref<Node> space, heavyRainJungleMap, dryRainySeasonMap, agricultureMap, tourismMap, player, vizoReticlePoint;
    Ref<Node> heavyRainJungleMapCar, dryRainySeasonMapCar, tourismMapCar;
    Ref<NavAgent> heavyRainJungleMapnav, dryRainySeasonMapnav, tourismMapnav;
    Ref<Node> heavyRainJungleNavPoint, dryRainySeasonMapNavPoint, tourismMapNavPoint;
    Ref<Node> heavyRainJungleMapDriverPosition, dryRainySeasonMapDriverPosition, tourismMapDriverPosition,
        agricultureMapDriverPosition;
    Ref<Node> tropicalFarming_1, tropicalFarming_2, tropicalFarming_3, tropicalFarming_4;
    Ref<Particles> whiteSmoke1, whiteSmoke2;
    Ref<Node> campfireLOD1, campfireLOD2, whiteSmokeLOD1, whiteSmokeLOD2, lionZebra;

    Vec3 heavyRainJungleDefaultCarPosition{143, -8.557014f, -15};
    Vec3 dryRainySeasonMapDefaultCarPosition{31.45f, -8.105982f, -7.21f};
    Vec3 tourismMapDefaultCarPosition{-43.09999f, 3.622022f, -62.20001f};
    EGameState gameState = eTROPICS_INIT;
    float growStart = 0, growEnd = 1, time = 0;  ///< of the pop-up's growth
    float timeToLerp = 1;                        ///< seconds of a crop pop-up's growth
    int count = 0;                               ///< crops opened in this visit to the farm
    bool inTheRain = true;                       ///< the season switch's next press brings the rain

    /// Fades, and a second later, the screen covered, resets the scene and sets up the new state.
    Task<> SetGameState(EGameState state);
    void OnStageChanged(int StageNum) override;
    void QuitProgramConfirm();
    void CancelQuit() override;
    void InvokeNextButton() { buttonUINext->node().show(); }

    Routine StartGame();
    Routine ButtonInteractableOn();
    Routine CoHeavyRainJungle();
    Routine CoStartDryRainySeason();
    Routine SeasonDelay();
    Routine Flash();
    Routine BiggerPopUp(Ref<Node> obj);
    Routine SetTimerCrop(Ref<Node> obj);
    Routine CoStartTourism();
    Routine WhiteSmokeParticle();
    Routine ShiftingCultivation();

private:
    void wake() override;
    void start() override;
    void update() override;
    void wireButtons() override;

    /// Stops every routine and locks the buttons for two seconds.
    void lock();
    void go(EGameState state, bool locks = true);
    Task<> goAwaited(EGameState state, Ref<Button> disabled);
    Task<> backKey();
    void resetScene();
    void enter(EGameState state);
    void stage(Routine routine);
    void narrate(std::initializer_list<ENUM_AUDIO> lines);
    Routine untilQuiet();
    void point(EArrowTargetPlacard entry);
    void pointNone();
    void seat(Ref<Node> position);
    void placeCar(Ref<Node> car, Vec3 position, Vec3 euler);
    void lightStage(int stage);
    void openCrop(int i);
    void showDialogue(const String& text);
    /// Stands the way on, the season switch and the crops where the view shows them whole: to either side on the
    /// screen, lower and nearer the middle in the viewer, whose eyes each see less to the side.
    void placeSideButtons();

    /// The routines that a stage's set-up started: a later change stops them, whatever its order.
    List<RoutineHandle> stageRoutines_;
    List<Vec3> popUpScales_;  ///< of the crop pop-ups when the lesson began
    /// The way on's and the season switch's places on the screen, as the scene sets them.
    Vec3 nextOnTheScreen_, seasonOnTheScreen_;
    Quat nextTurnOnTheScreen_, seasonTurnOnTheScreen_;
    List<std::pair<Vec3, Quat>> cropsOnTheScreen_;  ///< of the row of crops and of their cards

    VQ_EXPOSE(MainController, vrModeSelect, arrowDirectionController, rainController, audioCar, button3D, buttonHMD,
              buttonExit, buttonMenuExit, buttonMenuHome, buttonReturnFirst, buttonMenuHeavyRainJungle,
              buttonMenuDryRainySeason, buttonMenuAgriculture, buttonMenuTourism, buttonNext, buttonYellowDot,
              btnSeasonSwitch, btnSmoke, buttonUINext, buttonRedDot, btnListCrop, button, canvasSelectMode,
              canvasSelectMenu, PanelDialogue, canvasWorld, canvasRain, canvasSmoke, canvasCrop, popUpCrop, mode3D,
              modeCommon, popUpListCrop, dialogueText, SeasonSwitchText, nextButtonText, imgSmokePoint,
              listLookTargetRect, space, heavyRainJungleMap, dryRainySeasonMap, agricultureMap, tourismMap, player,
              vizoReticlePoint, heavyRainJungleMapCar, dryRainySeasonMapCar, tourismMapCar, heavyRainJungleMapnav,
              dryRainySeasonMapnav, tourismMapnav, heavyRainJungleNavPoint, dryRainySeasonMapNavPoint,
              tourismMapNavPoint, heavyRainJungleMapDriverPosition, dryRainySeasonMapDriverPosition,
              tourismMapDriverPosition, agricultureMapDriverPosition, tropicalFarming_1, tropicalFarming_2,
              tropicalFarming_3, tropicalFarming_4, whiteSmoke1, whiteSmoke2, campfireLOD1, campfireLOD2,
              whiteSmokeLOD1, whiteSmokeLOD2, lionZebra, heavyRainJungleDefaultCarPosition,
              dryRainySeasonMapDefaultCarPosition, tourismMapDefaultCarPosition, timeToLerp, gameState,
              InvokeNextButton, QuitProgramConfirm)
};

}  // namespace vq::app::e162002075
