#pragma once

#include "frameworks/stage_menu/stage_controller.h"
#include "frameworks/stage_menu/viewer_mode.h"

namespace vq::app::e162002076 {
using namespace stage_menu;

/// The narration's lines, in the order of the clip table.
enum EAUDIO_VOICE {
    S27_02_01,
    S27_02_01_01,
    S27_02_01_02,
    S27_02_02,
    S27_02_03,
    S27_02_04,
    S27_02_04_01,
    S27_02_05,
    S27_02_06,
    S27_02_07,
    S27_02_07_01_W,
    S27_02_07_01,
    S27_02_07_01_00,
    S27_02_07_02,
    S27_02_07_03,
    S27_02_07_04,
    S27_02_07_05,
    S27_02_07_06,
    S27_02_08_01,
    S27_02_08_02,
    S27_02_08_03,
    S27_02_09_01,
    S27_02_09_02,
    S27_02_09_03,
    S27_02_09_04,
    S27_02_09_05,
    S27_02_09_06,
    S27_03_01,
    S27_03_02,
    S27_03_03,
    S27_03_04,
    S27_03_05,
    S27_03_05_01,
    S27_03_05_02,
    S27_03_06,
};

enum class EGameState {
    eGAME_INIT,
    eGAME_START,
    eGAME_NORTH,
    eGAME_NORTH2,
    eGAME_SOUTH,
    eGAME_SOUTH2,
    eGAME_SOUTH3,
    eGAME_SOUTH4,
};

enum class EArrowTargetRect {
    TARGET_MENU1,
    TARGET_MENU2,
    TARGET_SOUTHBASE,
    TARGET_NORTHANIMAL,
    TARGET_SOUTHANIMAL,
    TARGET_SELECTMENU,
};

/// Plays the clips of its node's clip player one at a time, each picked at random, for as long as it is on.
class MakeAnimation : public Component {
public:
    List<String> animArray;
    Ref<ClipPlayer> anim;
    int index = 0;
    int randomNum = 0;

private:
    void start() override;
    void update() override;
    void playRandom();

    VQ_EXPOSE(MakeAnimation, animArray, anim, index, randomNum)
};

/// Carries the minimap's marker along while the upper video runs through its first twenty seconds.
class VideoController : public Component {
public:
    Ref<Node> objupVideo, objdownVideo, player, miniMapPlayer, canvasDefaultMenu;
    Ref<Camera> miniCamera;
    Ref<VideoPlayer> upVideo, downVideo;
    float z = 0;

private:
    void update() override;

    VQ_EXPOSE(VideoController, objupVideo, objdownVideo, player, miniMapPlayer, canvasDefaultMenu, miniCamera, upVideo,
              downVideo, z)
};

/// The tour of the polar regions: the Arctic with its polar bear, its reindeer and the Dasan station; the Antarctic
/// with its penguin, its seal and the Sejong and Jang Bogo stations, six buildings each.
class MainController : public StageControllerOf<EGameState> {
public:
    Ref<Node> canvasSelectMode, canvasNonTouch, stageMenuImage;
    Ref<VrModeSelect> vrModeSelect;
    Ref<Button> button3D, buttonHMD, buttonGoFirst, buttonMenuSelectMenu, buttonBack, buttonMenuHome, buttonMenuExit,
        buttonSelectNorth, buttonSelectSouth, buttonMenuSejong, buttonMenuJangBogo;
    Ref<Text> textMenuSelectMenu;
    List<Ref<Button>> buttonListSejong, buttonListJangBogo;
    Ref<Node> panelSelectMenu2, panelSelectSouthBase, panelDialogue;
    Ref<Text> textDialogue;
    List<Shared<Texture>> spriteListSejong, spriteListJangBogo;
    Ref<Node> popUpSeJong, popUpJangBogo, imageSeJong, imageJangBogo;
    Ref<Text> textSejong, textJangBogo;
    Ref<Node> gameObjectSnowMap, gameObjectSnowMobile, gameObjectNorthAnimal, gameObjectSouthAnimal;
    Ref<Node> gameObjectPolarbear, gameObjectReindeer, gameObjectPenguin, gameObjectSeal;
    Ref<Node> gameObjectDasan, gameObjectDasan1, gameObjectDasan2, gameObjectSejong, gameObjectJangBogo;
    Ref<SpriteRenderer> spriteDasan2_1;
    List<Shared<Texture>> imageDasan2;
    Ref<VideoPlayer> videoPlayerAnimal360, videoPlayer, videoPlayer2;
    List<Ref<UiRect>> listLookTargetRect;
    Ref<Node> player;
    Ref<ArrowDirectionController> arrowDirectionController;
    Shared<Material> skyboxDefault, skyboxNorth, skyboxSouth, skyboxSejong, skyboxJangBogo;

    const List<String> strSejong{"중장비정비동", "폐기물처리동", "연구동", "생활관", "고층대기관측동", "세종역사관"};
    const List<String> strJangBogo{"본관동", "발전동", "정비동", "비상발전동", "비상대피동", "우주기상관측소"};
    const String urlPolarbear = animalVideo("clipPolarbear.mp4"), urlSeal = animalVideo("clipSeal.mp4"),
                 urlPenguin = animalVideo("clipPenguinlow.mp4"), urlReindeer = animalVideo("clipReindeer.mp4");

    bool boCenterSelect = false;  ///< Sejong is the first Antarctic station
    int iAnimalCount = 0;         ///< animals clicked in this state
    Ref<Node> indexAnimal;        ///< the group behind the video that plays

    // The stations and the animal groups under the names that the state changes use.
    Ref<Node> pieceSnowMap() const { return gameObjectSnowMap; }
    Ref<Node> pieceSnowMobile() const { return gameObjectSnowMobile; }
    Ref<Node> pieceNorthAnimal() const { return gameObjectNorthAnimal; }
    Ref<Node> pieceSouthAnimal() const { return gameObjectSouthAnimal; }
    Ref<Node> pieceDasan() const { return gameObjectDasan; }
    Ref<Node> pieceSejong() const { return gameObjectSejong; }
    Ref<Node> pieceJangBogo() const { return gameObjectJangBogo; }

    /// The address of one of the lesson's videos on the content server.
    static String animalVideo(StringView file);

    /// Walks the rig to `newPosition` in `lerpSpeed` seconds of scaled time, then changes to `state`.
    Routine LerpPlayerPosition(Ref<Node> target, Vec3 newPosition, float lerpSpeed, EGameState state);
    Routine LerpPlayerRotation(Ref<Node> target, Quat newRotation, float lerpSpeed);
    Routine DasanBase();
    /// Shows the animal group two seconds after it starts.
    Routine PlayVideo(float time, Ref<Node> animal);
    Routine PlayAnimalViedo(Ref<VideoPlayer> vp, float time, String url, Ref<Node> animal, float advance);
    Routine SetTimerFiveSeJong() { return popUpFor(popUpSeJong); }
    Routine SetTimerFiveJangBogo() { return popUpFor(popUpJangBogo); }
    /// Sounds heard at their set volume whatever the effect source's; nothing from a silent source.
    void PlayDoorOpenSound();
    /// For the scene's own bindings: the music on the effect source, or silence.
    void PlayBgm(bool enable);
    void OnCollider();
    void OnStageChanged(int StageNum) override;
    void OpenQuit() override;
    void CancelQuit() override;

private:
    void start() override;
    void update() override;
    void wireButtons() override;
    void beforeStateChange() override;
    Task<> enterState(EGameState state) override;

    Task<> chooseMode(Ref<Button> button, bool hmd);
    Task<> selectMenu();
    void building(bool sejong, int entry, int voice);
    void animalClicked(Ref<Node> animal, Ref<VideoPlayer> vp, float time, float advance, const String& url,
                       Ref<Node> group, int voice, int queued);
    void walk(EGameState state);
    void closeVideo();
    Routine popUpFor(Ref<Node> popUp);
    void point(EArrowTargetRect entry);
    void sky(const Shared<Material>& material);
    void placeViewpoint();
    void stage(int number);
    /// Gives the way on its words, and moves it to the other side: eyes still resting where it was pressed must not
    /// press it again when it comes back for the next step.
    void label(const String& text) {
        textMenuSelectMenu->setText(text);
        const Ref<Node> panel = buttonMenuSelectMenu->node().parent();
        const Vec3 at = panel->localPosition(), turn = panel->localEuler();
        panel->setLocalPosition({-at.x, at.y, at.z});
        panel->setLocalEuler({turn.x, -turn.y, -turn.z});
    }
    void showDasan(int picture, const String& text);

    VQ_EXPOSE(MainController, canvasSelectMode, canvasNonTouch, stageMenuImage, vrModeSelect, button3D, buttonHMD,
              buttonGoFirst, buttonMenuSelectMenu, buttonBack, buttonMenuHome, buttonMenuExit, buttonSelectNorth,
              buttonSelectSouth, buttonMenuSejong, buttonMenuJangBogo, textMenuSelectMenu, buttonListSejong,
              buttonListJangBogo, panelSelectMenu2, panelSelectSouthBase, panelDialogue, textDialogue, spriteListSejong,
              spriteListJangBogo, popUpSeJong, popUpJangBogo, imageSeJong, imageJangBogo, textSejong, textJangBogo,
              gameObjectSnowMap, gameObjectSnowMobile, gameObjectNorthAnimal, gameObjectSouthAnimal,
              gameObjectPolarbear, gameObjectReindeer, gameObjectPenguin, gameObjectSeal, gameObjectDasan,
              gameObjectDasan1, gameObjectDasan2, gameObjectSejong, gameObjectJangBogo, spriteDasan2_1, imageDasan2,
              videoPlayerAnimal360, videoPlayer, videoPlayer2, listLookTargetRect, player, arrowDirectionController,
              skyboxDefault, skyboxNorth, skyboxSouth, skyboxSejong, skyboxJangBogo, gameState, boCenterSelect,
              iAnimalCount, PlayDoorOpenSound, PlayBgm, OnCollider)
};

}  // namespace vq::app::e162002076
