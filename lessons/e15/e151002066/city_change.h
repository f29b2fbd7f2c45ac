#pragma once

#include "frameworks/stage_menu/stage_controller.h"
#include "frameworks/stage_menu/viewer_mode.h"

namespace vq::app::e151002066 {
using namespace stage_menu;

/// The narration's lines, in the order of the clip table.
enum EAUDIO_VOICE {
    eAUDIO_VOICE_SO_13_01_01,
    eAUDIO_VOICE_SO_13_01_02,
    eAUDIO_VOICE_SO_13_01_03,
    eAUDIO_VOICE_SO_13_01_04,
    eAUDIO_VOICE_SO_13_01_04_01,
    eAUDIO_VOICE_SO_13_01_05,
    eAUDIO_VOICE_SO_13_01_05_W01,
    eAUDIO_VOICE_SO_13_01_05_02,
    eAUDIO_VOICE_SO_13_01_06,
    eAUDIO_VOICE_SO_13_01_06_W01,
    eAUDIO_VOICE_SO_13_01_06_02,
    eAUDIO_VOICE_SO_13_01_07,
    eAUDIO_VOICE_SO_13_01_08,
    eAUDIO_VOICE_SO_13_01_09,
    eAUDIO_VOICE_SO_13_01_10,
    eAUDIO_VOICE_SO_13_02_W01,
    eAUDIO_VOICE_SO_13_02_01_01,
    eAUDIO_VOICE_SO_13_02_02,
    eAUDIO_VOICE_SO_13_02_03,
};

/// How cities and the spread of the population changed: a timeline of four periods, the long timeline of the
/// population by period and its browser of period maps, and the maps of the young and of the old in 1990 and 2020.
/// One scene, in the 3D view or in the viewer; nearly every step goes behind a fade, one second after the press.
class MainController : public StageController {
public:
    enum ActiveState {
        ACTIVE_INIT,
        ACTIVE_START,
        ACTIVE_SELECT,
        ACTIVE_ACTIVITY1,
        ACTIVE_ACTIVITY1_1,
        ACTIVE_ACTIVITY1_2,
        ACTIVE_ACTIVITY1_2_1,
        ACTIVE_ACTIVITY1_2_1_1,
        ACTIVE_ACTIVITY1_2_1_2,
        ACTIVE_ACTIVITY1_2_1_3,
        ACTIVE_ACTIVITY1_2_1_4,
        ACTIVE_ACTIVITY1_2_2,
        ACTIVE_ACTIVITY1_3,
        ACTIVE_ACTIVITY1_4,
        ACTIVE_ACTIVITY1_5,
        ACTIVE_ACTIVITY2,
        ACTIVE_ACTIVITY2_1,
        ACTIVE_ACTIVITY2_2,
    };
    enum EArrowTargetRect {
        eCheckButtonOfFirst_HMD,
        eCheckButtonNext_HMD,
        eCheckSelectActiveArrowPosition,
        eCheckCanvasActivity2ArrowPosition,
        eCheckCanvasActivity1_2ArroPosition,
    };

    Ref<Button> Button3DMode, ButtonHMDMode, ButtonMute, ButtonUnMute, ButtonCapture, ButtonPopulationDistribution,
        ButtonPopulationRatio, ButtonOfFirst, ButtonNext, ButtonPresentPopulationRatio_HMD, ButtonReturnToTheCity,
        ButtonPopulationChange_ByTime, ButtonPopulationChange_ForEachRegion, ButtonQuit, ButtonYes, ButtonNo,
        ButtonHome_HMD, ButtonOfFirst_HMD, ButtonExit_HMD, PopulationByRegionUnder14, PopulationByRegion65andOlder,
        ButtonByYears_1960, ButtonByYears_1980, ButtonByYears_2000, ButtonByYears_2020, Activity2_1_1990Years,
        Activity2_1_2020Years, Activity2_2_1990Years, Activity2_2_2020Years, ButtonBackToPrevious;
    Ref<Node> TitleImage;
    Ref<Text> TitleText, MarkerText;
    Ref<Image> ImageHomeBg, ImageDialogue, ImageMarkerRecognization, MapImage;
    List<Shared<Texture>> ByTimeImage, MapChangeSprite;
    Ref<Node> CanvasIntro, CanvasSelectMode, CanvasSelectActive, CanvasMainMenu, CanvasQuitConfirm, CanvasActivity1,
        CanvasActivity1_1, CanvasActivity1_2, CanvasActivity1_2_1, CanvasActivity1_2_1_1, CanvasActivity1_2_2,
        CanvasActivity2, CanvasActivity2_1, CanvasActivity2_2;
    Ref<Node> ByYearsMenu, StepPanel, Image_1960, sliderKavel_2_1, sliderKavel_2_2, Player;
    Ref<stage_menu::VrModeSelect> VrModeSelect;
    Ref<stage_menu::ArrowDirectionController> ArrowDirectionController;
    Ref<Director> Activity1_1, Activity1_2_1, Activity2_1, Activity2_2;
    Ref<Camera> camera;
    List<Ref<UiRect>> listLookTargetRect;
    List<Ref<Node>> arrowSpots;            ///< where the arrow stands for each of its targets, in the same order
    List<Ref<AudioSource>> AudioControll;  ///< the click, the capture, the two activity choices

    bool isHMD = false;
    ActiveState aState = ACTIVE_INIT;

    void setActiveState(ActiveState state);
    void Loading();
    void isHMDCheck();
    void OnStageChanged(int StageNum) override;
    void OnMovieFinished(Ref<VideoPlayer> player) { player->stop(); }
    /// Muted while the sound-on button shows.
    bool muted() const { return ButtonUnMute && ButtonUnMute->node().active(); }

    static const char* stateName(ActiveState state);

private:
    void wake() override;
    void start() override;
    void update() override;

    void wire(Ref<Button> button, Callback<> action);
    void click();
    void fade();
    void inputLock();
    void delayTo(int ActivityKey);
    void point(EArrowTargetRect target);
    void playVoice(EAUDIO_VOICE key);
    void resetPeriodButtons();
    void showWorldOfFirst();
    void look(Ref<Button> button, bool lit);
    void showActivity(std::initializer_list<Ref<Node>> shown);
    void setVolumes(bool on);
    void mute(bool on);
    void openQuit();
    void cancelQuit();
    void leave();
    void period(int n);
    void year(int key);
    void enterActivity2Part(ActiveState state);

    Routine Delay(int ActivityKey);
    Routine ButtonStartDelay();
    Routine TimelinePlay(int key);
    Routine TimeLineStart(Ref<Director> Timeline);
    Routine AudioDelay();

    RoutineHandle timeLineStart_, audioDelay_;
    std::array<RoutineHandle, 4> yearPlays_;

    VQ_EXPOSE(MainController, Button3DMode, ButtonHMDMode, ButtonMute, ButtonUnMute, ButtonCapture,
              ButtonPopulationDistribution, ButtonPopulationRatio, ButtonOfFirst, ButtonNext,
              ButtonPresentPopulationRatio_HMD, ButtonReturnToTheCity, ButtonPopulationChange_ByTime,
              ButtonPopulationChange_ForEachRegion, ButtonQuit, ButtonYes, ButtonNo, ButtonHome_HMD, ButtonOfFirst_HMD,
              ButtonExit_HMD, PopulationByRegionUnder14, PopulationByRegion65andOlder, ButtonByYears_1960,
              ButtonByYears_1980, ButtonByYears_2000, ButtonByYears_2020, Activity2_1_1990Years, Activity2_1_2020Years,
              Activity2_2_1990Years, Activity2_2_2020Years, ButtonBackToPrevious, TitleImage, TitleText, MarkerText,
              ImageHomeBg, ImageDialogue, ImageMarkerRecognization, MapImage, ByTimeImage, MapChangeSprite, CanvasIntro,
              CanvasSelectMode, CanvasSelectActive, CanvasMainMenu, CanvasQuitConfirm, CanvasActivity1,
              CanvasActivity1_1, CanvasActivity1_2, CanvasActivity1_2_1, CanvasActivity1_2_1_1, CanvasActivity1_2_2,
              CanvasActivity2, CanvasActivity2_1, CanvasActivity2_2, ByYearsMenu, StepPanel, Image_1960,
              sliderKavel_2_1, sliderKavel_2_2, Player, VrModeSelect, ArrowDirectionController, Activity1_1,
              Activity1_2_1, Activity2_1, Activity2_2, camera, listLookTargetRect, arrowSpots, AudioControll, isHMD,
              Loading, isHMDCheck)
};

/// Blends a stack of maps by its slider: overlay k fades in over the stretch from k to k + 1. Its two year buttons
/// jump to either end.
class MapChangeTest : public Component {
public:
    Ref<vq::Slider> Slider;
    List<Ref<vq::Image>> Image;  ///< the base map first, which the slider leaves alone
    Ref<Button> Button1990Years, Button2010Years;
    Shared<Texture> ActiveSprites, UnActiveSprites;
    Ref<MainController> mainController;
    float MinValue = 0, MaxValue = 1;

private:
    void wake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void jump(float value, bool to2010);
    void opacity(int index, float alpha);

    VQ_EXPOSE(MapChangeTest, Slider, Image, Button1990Years, Button2010Years, ActiveSprites, UnActiveSprites,
              mainController, MinValue, MaxValue)
};

}  // namespace vq::app::e151002066
