#pragma once

#include "frameworks/scenario/space_games.h"

/// The space-communication expert: a broken link, three planets linked in order, a satellite picked, debris shot
/// with a laser, three spots found on Mount Olympus, and the licence at the end.
namespace vq::app::c000300031 {

using namespace scenario;

enum class EScene {
    SP02_Chapter1_0,
    SP02_Chapter1_1,
    SP02_Chapter2_1,
    SP02_Chapter2_2,
    SP02_Chapter3_1,
    SP02_Chapter4_1,
    SP02_Chapter4_2,
    SP02_Chapter4_3,
    SP02_Chapter5_1,
    SelectMode
};

/// The value with the path of its scene.
SceneRef scene(EScene value);

/// Three planets to link in the order 0, 1, 2; each link shows its laser, signal and popup.
class c000300031_SolarSystem : public Component, public IUnitOrder, public IGameTimer {
public:
    String GotoGroupKey;
    Ref<AudioResourceManager> arm;
    Ref<AudioSource> AudioObject1;
    List<Ref<Node>> Planets;
    List<Ref<Node>> Wifi;
    List<Ref<Node>> Laser;
    List<Ref<Node>> Popup;

    void InitOrder() override;
    void ReOrder1() override { notImplemented("c000300031_SolarSystem.ReOrder1"); }
    void ReOrder2() override { notImplemented("c000300031_SolarSystem.ReOrder2"); }
    void ReOrder3() override { notImplemented("c000300031_SolarSystem.ReOrder3"); }
    void GameTimeStart(bool b) override;
    void GameTimerRest() override;
    void GameTimeEnd() override { GameEnd(); }
    void OnClick(int i);
    void AllButtonActive(bool b);
    void OnLaser(Ref<Node> laser, bool b);
    void GameEnd();
    /// The laser's length scale: a hundred times the seconds over which its particles are drawn out.
    float laserLength() const;

private:
    void start() override;
    void update() override;
    Routine Right(int i);
    Routine Wrong();
    Routine say(String clip, float extra = 0);
    void cursor(bool shown);

    List<Ref<Button>> PlanetButton;
    List<Ref<Node>> PlanetEff;
    Ref<Particles> laserParticleRenderer;
    bool isLaser = false;
    Ref<Node> CurrentLaser;
    Ref<scenario::GameTimer> GameTimer;
    int step = 0;

    VQ_EXPOSE(c000300031_SolarSystem, GotoGroupKey, arm, AudioObject1, Planets, Wifi, Laser, Popup, OnClick)
};

// Chapter frames.

class c000300031_SceneFrame_SP02_2_1 : public ChapterFrame {
public:
    Ref<Node> OrgTrans;
    Ref<Node> ImageTrans;
    Ref<UiWorldPanel> CommLowPic;
    Ref<UIChangeImage> CommError;
    Ref<Comm_info> CommInfo;
    Ref<Comm_Buttons> CommButtons;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300031_SceneFrame_SP02_2_1, OrgTrans, ImageTrans, CommLowPic, CommError, CommInfo, CommButtons)
};

class c000300031_SceneFrame_SP02_2_2 : public ChapterFrame {
public:
    Ref<Node> OrgTrans;
    Ref<Node> QuizTrans;
    Ref<UiWorldPanel> GameInfo;
    Ref<c000300031_SolarSystem> PlanetGame;
    Ref<Node> QuizBGM;
    Ref<UIQuizSimple> Quiz;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300031_SceneFrame_SP02_2_2, OrgTrans, QuizTrans, GameInfo, PlanetGame, QuizBGM, Quiz)
};

class c000300031_SceneFrame_SP02_3_1 : public ChapterFrame {
public:
    Ref<scenario::EarthSystem> EarthSystem;
    Ref<ConnectButton> Connect;
    Ref<GarbageGameSet> GarbageGame;
    Ref<Node> OrgTrans;
    Ref<Node> QuizTrans;
    Ref<Node> MClear;
    Ref<Node> QClear;
    Ref<Node> QuizBGM;
    Ref<UIQuizOX> Quiz;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300031_SceneFrame_SP02_3_1, EarthSystem, Connect, GarbageGame, OrgTrans, QuizTrans, MClear, QClear,
              QuizBGM, Quiz)
};

class c000300031_SceneFrame_SP02_4_1 : public ChapterFrame {
public:
    Ref<Node> OrgTrans;
    Ref<Node> BackTrans;
    Ref<Node> QuizTrans;
    Ref<MtOlympusPanel> MtOlympus;
    Ref<Node> MClear;
    Ref<Node> MTHolo;
    Ref<UiWorldPanel> Message;
    Ref<UIOneButton> MessageButton;
    Ref<Node> QuizBGM;
    Ref<UIQuizSimple> Quiz;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300031_SceneFrame_SP02_4_1, OrgTrans, BackTrans, QuizTrans, MtOlympus, MClear, MTHolo, Message,
              MessageButton, QuizBGM, Quiz)
};

}  // namespace vq::app::c000300031
