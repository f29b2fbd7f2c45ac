#pragma once

#include "frameworks/program_kit/button_effect.h"
#include "frameworks/program_kit/narration.h"
#include "frameworks/program_kit/rig.h"
#include "lessons/m22/m221001058/sky.h"

namespace vq::app::m221001058 {

using program_kit::FADEKIND;
using program_kit::Frax_ButtonEffect;
using program_kit::Frax_Naration;
using program_kit::Frax_PlayerController;

/// The lesson on the annual motion of the sun: the guided sequence in space, on the Earth and on the ground, the
/// constellation question, and the three positions for a chosen month.
class Frax_Zodiac : public Component {
public:
    List<Ref<Node>> playerPosArr;         ///< 0 the forest, 1 the rig's home in space, 2 the space viewpoint
    List<Ref<Node>> constellationPosArr;  ///< the Earth's place of each month
    int playerSellectDate = 1;
    List<bool> isSellect = {false, false, false};
    Ref<Node> earth, earthLine, earthPlayerPos;
    Ref<Collider> earthCollider;
    Ref<Frax_EarthRotate> earthRotation;
    Ref<Node> sunTr, sunLight;
    Ref<Frax_Rotate> sunRotate;
    List<Ref<Node>> map;  ///< 0 the forest, 1 space
    Ref<Node> ecliptic, eclipticTrail, zodiac, constellation, constellationCollider, arrow;
    Ref<Node> orbit;  ///< the Earth's orbit, drawn in space and not on the Earth, where it runs by the eyes
    Ref<Node> zodiacPlanet;
    Ref<Frax_Rotate> playerRev_Parent;
    Ref<Frax_Naration> naration;
    Ref<Frax_Constellation> quizSign;
    List<Color> forestColor;
    List<Shared<Material>> skyBox;  ///< 0 the forest sky, 1 the space sky
    Ref<Node> compass;
    List<Ref<Node>> glowList;
    Ref<Node> buttonSetSellect, buttonSellectMonth, buttonPlayerPos;
    List<Ref<Node>> buttonEarthRotation, buttonZodiac;
    List<Ref<Text>> buttonSellectTextArr;
    List<Ref<Frax_ButtonEffect>> buttonEffect;
    List<Ref<Node>> panelArr;
    Ref<Node> popup_Warning;
    List<Ref<Image>> playerPosButtonArr;
    List<Shared<Texture>> playerPosButtonSpriteArr;
    List<Ref<Node>> stepUIArr, guideAlertArr, guideArr, guideGroundArr, guideEarthArr, guideZodiacArr, guideMovementArr,
        guideAnswerArr, guideAnswerTextArr, guideMiddleSouthArr;
    Ref<Node> guideEarthPosition;
    List<Ref<Node>> guideEndArr;
    int guideIndex = 0, guideAnswerIndex = 0, guideAnswerTextIndex = 0, guideMiddleSouthIndex = 0, guideOutroIndex = 0;
    int glowNum = -1;
    List<bool> guideEarthIndex = {false, false};
    List<bool> guideZodiacIndex = {false, false};
    Ref<Frax_PlayerController> player;

    /// The constellation that stands in the south at midnight in the month: six months on.
    static int answerFor(int month) { return month + 6 <= 12 ? month + 6 : month - 6; }
    static bool Func_IsAllTrue(const List<bool>& flags);

    // Views and positions.
    void Func_SetPanel();
    void Func_SetPanel(int num);
    void Func_Init();
    void Func_InitSellect();
    void Func_SellectMonth();
    void Func_SellectButtonValue(int value);
    void Func_SetButtonValue();
    void Func_SetSellect(int num) { isSellect[num] = true; }
    void Button_PlayerPosition(int num);
    void Func_PlayerPosEndNaration();
    void Func_BackForest(Callback<> action = {});
    void Func_ChangeSettingMap(bool isForest, bool isReset);
    void Func_ChangeAmbientColor(const List<Color>& colors = {});
    void Func_CheckTime();
    void Func_ResetSellectUI();
    void Func_NextOutroGuide();
    void Func_GoPlay();
    void Func_StepChange(int num);
    void Func_AllGuideDisable();
    void Func_DisableUI();
    void Func_Restart();

    // The guided sequence.
    void Button_NextGuide();
    void Func_StartTutorial();
    void Func_NextTutorialGuide();
    void Func_StartContents();
    void Func_NextTutorialGlow();
    void Func_MenuButtonEffect(int num);
    void Func_MenuButtonEffectOFF(int num);
    void Func_StartRevolution();
    void Func_StartRotation();
    void Func_CheckClickEarthRotate();
    void Func_PlayerMoveEarthDynamic();
    void Func_StartEcliptic();
    void Func_StartZodiac();
    void Func_CheckClickZodiac();
    void Func_ShowGuideZodiac();
    void Func_EnableClickEarth(bool isEnable) { earthCollider->setEnabled(isEnable); }
    void Func_ClickEarth();
    void Func_GoToEarth();
    void Func_PlayExplanationMovementSun();
    void Func_EnableChoiceConstellation();
    void Func_SellectConstellation(int num);
    void Func_NextAnswerGuide();
    void Func_NextAnswerText();
    void Func_NextMiddleSouthGuide();

private:
    void wake() override;
    void start() override { run(coStart()); }
    Routine coStart();
    Routine Co_PlaySpace(bool isSpace, bool isReset);
    Routine Co_BackForest(Callback<> action);
    Routine Co_SetPanel();
    Routine Co_SetEarthPositionGuide(bool isActive);
    Routine Co_SetWarningPopup();
    Routine Co_ResetZodiac();
    Routine Co_ResetCardboard();
    Routine Co_AfterEffect(int kind, int value);
    Routine Co_PlayerRevolution();
    Routine Co_GoToEarth();
    Routine Co_PlayExplanationMovementSun();
    Routine Co_ShowVideoNaration();
    void fadeOut() { player->Func_Fade(FADEKIND::Out); }
    void fadeIn() { player->Func_Fade(FADEKIND::In); }
    void next(Callback<> action = {}) { naration->Func_PlayNaration(std::move(action)); }
    /// Detaches the rig, keeping where it is.
    void detachPlayer();

    VQ_EXPOSE(Frax_Zodiac, playerPosArr, constellationPosArr, playerSellectDate, earth, earthLine, earthPlayerPos,
              earthCollider, earthRotation, sunTr, sunLight, sunRotate, map, ecliptic, eclipticTrail, zodiac,
              constellation, constellationCollider, arrow, orbit, zodiacPlanet, playerRev_Parent, naration, quizSign,
              forestColor, skyBox, compass, glowList, buttonSetSellect, buttonSellectMonth, buttonPlayerPos,
              buttonEarthRotation, buttonZodiac, buttonSellectTextArr, buttonEffect, panelArr, popup_Warning,
              playerPosButtonArr, playerPosButtonSpriteArr, stepUIArr, guideAlertArr, guideArr, guideGroundArr,
              guideEarthArr, guideZodiacArr, guideMovementArr, guideAnswerArr, guideAnswerTextArr, guideMiddleSouthArr,
              guideEarthPosition, guideEndArr, Func_PlayExplanationMovementSun, Func_CheckTime)
};

/// A gaze button of the lesson: its index chooses what the controller does; a number that it passes is in its name,
/// in parentheses.
class Frax_ContentsButton : public Component, public program_kit::Frax_IObjectEvent {
public:
    Ref<Frax_Zodiac> zodiac;
    int index = -1;

    void Func_GazeInteraction() override;

    VQ_EXPOSE(Frax_ContentsButton, zodiac, index, Func_GazeInteraction)
};

/// A gaze target whose full ring raises an event of the scene's choosing.
class Frax_GazeEvent : public Component, public program_kit::Frax_IObjectEvent {
public:
    Event<> onGaze;

    void Func_GazeInteraction() override { onGaze.raise(); }

    VQ_EXPOSE(Frax_GazeEvent, onGaze)
};

/// A guide panel whose next button and subtitle come after a wait, with the next narration.
class Frax_StayTime : public Component {
public:
    Ref<Node> compass, nextButton, subTitle;
    float time = 3;
    Ref<Frax_Naration> naration;
    RoutineHandle coStayTime;

private:
    void onEnable() override;
    Routine coWait();

    VQ_EXPOSE(Frax_StayTime, compass, nextButton, subTitle, time, naration)
};

/// Keeps its object turned to the rig.
class Frax_LookPlayer : public Component {
public:
    Ref<Node> player;
    bool isAlwaysLookPlayer = true;
    RoutineHandle coAlwaysLookPlayer;

private:
    void onEnable() override;
    void onDisable() override { coAlwaysLookPlayer.stop(); }
    Routine coLook();

    VQ_EXPOSE(Frax_LookPlayer, player, isAlwaysLookPlayer)
};

/// A compass dial that turns with the camera's heading.
class Frax_Compas : public Component {
public:
    bool isReverse = false;
    Ref<Node> player;

private:
    void start() override;
    void update() override;

    VQ_EXPOSE(Frax_Compas, isReverse)
};

}  // namespace vq::app::m221001058
