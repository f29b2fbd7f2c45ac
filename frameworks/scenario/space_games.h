#pragma once

#include "frameworks/scenario/widgets.h"

/// The games of the space lessons: the satellite choice around a turning Earth, the connect button, the debris shot
/// down with a laser, and the search for hidden pictures around a mountain.
namespace vq::app::scenario {

/// Six satellites around a turning Earth; number 1 fits.
class EarthSystem : public Component, public IUnitOrder, public IGameTimer {
public:
    String GotoGroupKey;
    Ref<Button> Satelite01;
    Ref<Button> Satelite02;
    Ref<Button> Satelite03;
    Ref<Button> Satelite04;
    Ref<Button> Satelite05;
    Ref<Button> Satelite06;
    Ref<AudioResourceManager> arm;
    Ref<AudioSource> AudioObject1;
    Ref<Node> RotationInfo;
    Ref<Node> RotationArrow;
    Ref<Button> ArrowButton;
    float AccValue = 0;

    void InitOrder() override;
    void ReOrder1() override { notImplemented("EarthSystem.ReOrder1"); }
    void ReOrder2() override { notImplemented("EarthSystem.ReOrder2"); }
    void ReOrder3() override { notImplemented("EarthSystem.ReOrder3"); }
    void GameTimeStart(bool b) override;
    void GameTimerRest() override;
    void GameTimeEnd() override;
    void OnClickSatelite(int i);
    void OnClickArrow();
    void AllButtonsActive(bool b);

private:
    void start() override;
    void update() override;
    Routine Right();
    Routine Wrong();
    Routine say(String clip);

    Ref<Node> earthTrans;
    Ref<scenario::GameTimer> GameTimer;

    VQ_EXPOSE(EarthSystem, GotoGroupKey, Satelite01, Satelite02, Satelite03, Satelite04, Satelite05, Satelite06, arm,
              AudioObject1, RotationInfo, RotationArrow, ArrowButton, OnClickSatelite, OnClickArrow)
};

/// One button that moves the lesson on.
class ConnectButton : public UiWorldPanel, public IUnitOrder {
public:
    String GotoGroupKey;
    Ref<Button> button;
    Ref<Node> ButtonObject;
    bool enabledFlag = true;

    void OnClick();
    void InitOrder() override;
    void ReOrder1() override { notImplemented("ConnectButton.ReOrder1"); }
    void ReOrder2() override { notImplemented("ConnectButton.ReOrder2"); }
    void ReOrder3() override { notImplemented("ConnectButton.ReOrder3"); }

private:
    void start() override;

    VQ_EXPOSE(ConnectButton, GotoGroupKey, button, ButtonObject, enabledFlag, OnClick)
};

class GarbageGameSet;

/// One piece of debris: it flies for 750 frames, can be shot from its 61st, and shrinks away when hit.
class GarbageScript : public Component {
public:
    float scale = 1;
    bool onDestroy = false;
    bool onStart = false;
    Ref<Animator> ani;
    Ref<Button> button;
    Vec3 scaleV3;
    Ref<GarbageGameSet> garbageGameSet;
    int damageRangeTime = 750;
    int damageRangeCount = 0;

    void OnGarbageStart(int i, Ref<GarbageGameSet> garbageGame);
    void OnGarbageDestroy();

private:
    void start() override;
    void update() override;

    VQ_EXPOSE(GarbageScript, damageRangeTime)
};

/// Five pieces of debris start at shuffled times; each shot earns 30.
class GarbageGameSet : public Component, public IUnitOrder {
public:
    String GotoGroupKey;
    Ref<AudioResourceManager> arm;
    Ref<AudioSource> AudioObject1;
    Ref<AudioSource> AudioObject2;
    List<Ref<Node>> Garbages;
    List<Ref<Node>> GarbagesEff;
    Ref<Node> Laser;
    bool isStart = false;
    float gameTime = 0;
    int GarbagesCount = 0;

    void InitOrder() override { isStart = true; }
    void ReOrder1() override { notImplemented("GarbageGameSet.ReOrder1"); }
    void ReOrder2() override { notImplemented("GarbageGameSet.ReOrder2"); }
    void ReOrder3() override { notImplemented("GarbageGameSet.ReOrder3"); }
    void OnClick(int num);
    void DamageGarbage() { ++GarbagesCount; }
    void AllButtonActive(bool b);
    void GameEnd();

private:
    void start() override;
    void update() override;
    /// The pieces that have a start time: five at most.
    int served() const;
    Routine OnLaser(int i);
    Routine OnEff(int i, Ref<Node> trans);

    List<Ref<Animator>> garAnimator;
    List<Ref<Button>> garButton;
    List<float> startTime;
    List<Ref<GarbageScript>> garbageScript;

    VQ_EXPOSE(GarbageGameSet, GotoGroupKey, arm, AudioObject1, AudioObject2, Garbages, GarbagesEff, Laser, OnClick)
};

/// Mount Olympus: a slide show, then a timed search for three hidden spots.
class MtOlympusPanel : public UiGamePanel {
public:
    String GotoGroupKey1;
    String GotoGroupKey2;
    Ref<AudioResourceManager> arm;
    Ref<AudioSource> AudioObject1;
    Ref<AudioSource> AudioObject2;
    Ref<Node> MtOlympus;
    Ref<Node> MtOlympus_old;
    List<Ref<Image>> images;
    Ref<Node> pic01;
    Ref<Node> pic02;
    Ref<Node> pic03;
    Ref<Text> timeText;
    Ref<Node> CenterTrans;
    Ref<Node> RightTrans;
    float timeLimit = 15;

    void ReOrder1() override { run(step02()); }
    void OnClick(int i);
    void GameStart();
    void GameEnd();

private:
    void start() override;
    void update() override;
    Routine step01();
    Routine step02();

    Ref<Button> picButton1;
    Ref<Button> picButton2;
    Ref<Button> picButton3;
    Ref<Image> picImage1;
    Ref<Image> picImage2;
    Ref<Image> picImage3;
    float timeCount = 0;
    bool isGame = false;
    int score = 0;

    VQ_EXPOSE(MtOlympusPanel, GotoGroupKey1, GotoGroupKey2, arm, AudioObject1, AudioObject2, MtOlympus, MtOlympus_old,
              images, pic01, pic02, pic03, timeText, CenterTrans, RightTrans, timeLimit, OnClick)
};

}  // namespace vq::app::scenario
