#pragma once

#include "frameworks/stage_menu/gestures.h"
#include "frameworks/stage_menu/stage_controller.h"
#include "frameworks/stage_menu/tracking.h"

// The shapes of the world's countries on a printed world map: twelve countries slide to the equator, where their
// sizes can be compared, and five tasks ask for countries by the shape of their borders.

namespace vq::app::e162002074 {
using namespace stage_menu;

enum EAUDIO_VOICE {
    S25_01_01,
    S25_01_03,
    S25_01_04,
    S25_01_05,
    S25_01_06_00,
    S25_01_06_01,
    S25_01_06_02,
    S25_01_07,
    S25_02_01_00,
    S25_02_01_01,
    S25_02_01_02,
    S25_02_02,
    S25_02_03,
    S25_02_04,
    S25_02_05,
    S25_02_06,
    S25_02_07,
    S25_02_08,
    S25_02_09,
    S25_02_10,
};

/// Keeps the names of a group's countries from lying on each other however the map is turned under them. Each name
/// stands upright over its country on a stem; where it comes onto a name standing lower on the screen, or onto the
/// point where another name's stem meets its country, its stem grows until it stands clear above that one.
class LabelsApart : public Component {
private:
    void lateUpdate() override;

    Ref<Node> ceiling;               ///< the bar over the screen's top, which the points push no name into
    Map<Ref<Node>, float> ownStems;  ///< each stem's length as the scene gives it

    VQ_EXPOSE(LabelsApart, ceiling)
};

/// The world-map board: it follows the marker, eased against jitter, and stays in front of the camera at half size
/// when the marker goes, with its two activity groups where they read best without the page.
class ImageTargetControllerCustom : public stage_menu::ImageTargetControllerCustom {
public:
    Ref<Node> ac1, ac2;
    Vec3 ac1Correct, ac2Correct;

private:
    void onFoundContent() override;
    void onLostContent() override;

    VQ_EXPOSE(ImageTargetControllerCustom, ac1, ac2, ac1Correct, ac2Correct)
};

/// The two activities: the size comparison at the equator and the five shape tasks.
class ActionController : public Component {
public:
    enum EGameState {
        eGAME_NOT_INIT,
        eGAME_INIT,
        eGAME_SETFIRST,
        eGAME_ACTIVITY1_TUTORIAL,
        eGAME_ACTIVITY1_1,
        eGAME_ACTIVITY1_2,
        eGAME_ACTIVITY2_1,
        eGAME_ACTIVITY2_2,
        eGAME_ACTIVITY2_3,
        eGAME_ACTIVITY2_4,
        eGAME_ACTIVITY2_5,
    };

    struct Country {
        String countryName;
        float defYLocation, equatorYLocation, defXLocation, equatorXLocation;
        String countrySize;
        Ref<Node> countryPiece;
        Color countryColor;
    };

    Ref<Node> active1Tu, swfObjectKorea, swfObjectChina;
    Ref<Node> active1;
    List<Ref<Node>> allSwfMap;
    Ref<Node> active1End;
    List<Ref<Node>> allSwfMapEnd;
    Ref<Node> buttonReCompare, buttonReturn, buttonAc1End;
    Ref<Node> firstCountry, secondCountry;
    Ref<Node> active2Part1, active2Part2, active2Part3, active2Part4, active2Part5;
    List<Ref<Node>> countryA2_1, countryA2_2, countryA2_3, countryA2_4, countryA2_5;
    Ref<Button> buttonReturn2;
    Ref<Text> textAnswer;
    Ref<Node> fivePanel, threePanel;
    List<Ref<Image>> imageFive, imageThree;
    List<Ref<Text>> textFive, textThree;
    Shared<Texture> spriteYellow, spriteGreen;
    Shared<AudioClip> audioClipOk, audioClipNo, audioClipButton;
    Ref<AudioTextController> audioTextController;

    List<Country> country;
    EGameState eGameState = eGAME_NOT_INIT;
    Ref<Node> indexPiece;
    int countCollect = 0;
    bool boEqualTest = false;
    bool boSkipHit = false;
    int indexNumber_i = 0;
    int indexCount = 0;
    const List<String> ac2Part1{"캐나다", "미국", "알제리", "리비아", "이집트"};
    const List<String> ac2Part2{"아이슬란드", "인도네시아", "일본", "칠레", "그린란드"};
    const List<String> ac2Part3{"체코", "레소토", "싱가포르"};
    const List<String> ac2Part4{"노르웨이", "칠레", "러시아"};

    /// A tap on the board.
    Task<> StartAction(Ref<Node> piece);
    void SetGameState(EGameState state) { eGameState = state; }
    void SettingAc1Tutorial();
    void AcControllerReset();
    void Ac1End();
    void AcControllerAllReset();
    void SettingAc2Part1();
    void SettingAc2Part2();
    void SettingAc2Part3();
    void SettingAc2Part4();
    void SettingAc2Part5();

    void InvokeAc1Tutorial();
    void InvokeKorea();
    void InvokeChina();
    void InvokeInvokeChina();
    void InvokeAc1First();
    void InvokeAc1Second();
    void InvokeSettingAc2Part1();
    void InvokeSettingAc2Part2();
    void InvokeSettingAc2Part3();
    void InvokeSettingAc2Part4();
    void InvokeSettingAc2Part5();
    /// The judgement of one tap in tasks 1 to 4, by what that tap hit.
    void InvokeUpDown(bool equal, int index);

    void MoveSwfCountry(float defY, float equatorY, float defX, float equatorX, Ref<Node> piece);
    Routine CoMoveSwfCountry(float defY, float equatorY, float defX, float equatorX, Ref<Node> piece);
    Routine ScaleUpDown(Ref<Node> piece);
    Routine Ac1Enumerator();
    void AllCancelInvoke();
    void PlayAnswer();
    void PlayNoAnswer();
    void PlayButtonSound();

private:
    void start() override;
    /// The answer list of task `task` (1 to 5).
    const List<Ref<Node>>& answers(int task) const;
    void showPanel(Ref<Node> panel, const Country& row);
    void placeOnMap(Ref<Node> piece, const Country& row);
    void setUpTask(int task);
    void playAt(const Shared<AudioClip>& clip, float level);

    VQ_EXPOSE(ActionController, active1Tu, swfObjectKorea, swfObjectChina, active1, allSwfMap, active1End, allSwfMapEnd,
              buttonReCompare, buttonReturn, buttonAc1End, firstCountry, secondCountry, active2Part1, active2Part2,
              active2Part3, active2Part4, active2Part5, countryA2_1, countryA2_2, countryA2_3, countryA2_4, countryA2_5,
              buttonReturn2, textAnswer, fivePanel, threePanel, imageFive, imageThree, textFive, textThree,
              spriteYellow, spriteGreen, audioClipOk, audioClipNo, audioClipButton, audioTextController,
              SettingAc1Tutorial, AcControllerReset, Ac1End, AcControllerAllReset, SettingAc2Part1, SettingAc2Part2,
              SettingAc2Part3, SettingAc2Part4, SettingAc2Part5, InvokeAc1Tutorial, InvokeKorea, InvokeChina,
              InvokeInvokeChina, InvokeAc1First, InvokeAc1Second, InvokeSettingAc2Part1, InvokeSettingAc2Part2,
              InvokeSettingAc2Part3, InvokeSettingAc2Part4, InvokeSettingAc2Part5, AllCancelInvoke, PlayAnswer,
              PlayNoAnswer, PlayButtonSound)
};

/// Hands a tap to the activities: a finger that went down and came up over a collider, on the collider under it at
/// the end.
class TouchController : public Component {
public:
    Ref<ActionController> actionController;
    bool firstTouch = false;

private:
    void update() override;

    VQ_EXPOSE(TouchController, actionController)
};

/// The lesson's spine: the intro, the marker or the start without it, the activity choice and the two activities.
class MainController : public StageControllerOf<int> {
public:
    enum EGameState {
        eGAME_NOT_INIT,
        eGAME_INIT,
        eGAME_SETFIRST,
        eGAME_ACTIVITY1_TUTORIAL,
        eGAME_ACTIVITY1,
        eGAME_ACTIVITY2_1,
        eGAME_ACTIVITY2_2,
        eGAME_ACTIVITY2_3,
        eGAME_ACTIVITY2_4,
        eGAME_ACTIVITY2_5,
    };

    Ref<Node> canvasCommon, canvasSelectActivity, canvasActivity1, canvasActivity2;
    Ref<Button> buttonGoFirst, buttonNonMarker;
    Ref<Node> panelMarker;
    Ref<Button> buttonCountryCompare, buttonShapeCompare;
    Ref<Node> active1Tuto, active1, active1End;
    Ref<Button> buttonReCompare, buttonReturn, buttonAc1End;
    Ref<Node> activePart1, activePart2, activePart3, activePart4, activePart5;
    Ref<Button> buttonReturn2;
    Ref<Node> imageTargetCountryShape;
    Ref<ImageTargetControllerCustom> imageTargetControllerCustom;
    Ref<ActionController> actionController;
    Ref<ArGestureControllerCustom> arGestureController;

    void OnStageChanged(int StageNum) override;

private:
    void start() override;
    void wireButtons() override;
    void onIntroEnded() override;
    Task<> pollState() override;
    Task<> enterState(int state) override;
    /// The common buttons and the activity choice, once the board is there.
    void showBoardScreens();
    /// Undoes the pupil's turns and pinches.
    void resetContent();
    void hideActivityButtons();

    VQ_EXPOSE(MainController, canvasCommon, canvasSelectActivity, canvasActivity1, canvasActivity2, buttonGoFirst,
              buttonNonMarker, panelMarker, buttonCountryCompare, buttonShapeCompare, active1Tuto, active1, active1End,
              buttonReCompare, buttonReturn, buttonAc1End, activePart1, activePart2, activePart3, activePart4,
              activePart5, buttonReturn2, imageTargetCountryShape, imageTargetControllerCustom, actionController,
              arGestureController)
};

}  // namespace vq::app::e162002074
