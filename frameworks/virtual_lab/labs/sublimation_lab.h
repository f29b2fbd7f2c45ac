#pragma once

#include "frameworks/virtual_lab/scene_manager.h"

namespace vq::app::virtual_lab {

class BakeIodine;

/// The flask's thermometer: heats a degree a tick up to `limitTemp`, shows the vapour and the notice at 100 ℃, then
/// on its next start cools to a room temperature and plays the flask's next stage.
class TempChange : public Component {
public:
    Ref<Text> text;
    int limitTemp = 100;
    float changeSpeed = 0.1f;    ///< seconds a degree
    Ref<BakeIodine> bakeIodine;  ///< may be empty
    Ref<Node> gasParticle;
    Ref<Node> AlterText;
    Ref<LabSceneManager> labSceneManager;
    Ref<Node> flask;  ///< with a `LookLevel` and a collider
    float timer = 0;
    int nowTemp = 0;
    bool isToggle = false;  ///< cooling
    bool isStart = false;
    int lowTemp = 30;

    void ActiveStart() { isStart = true; }

private:
    void start() override;
    void update() override;
    bool IsTimeToChange();
    void tick();

    VQ_EXPOSE(TempChange, text, limitTemp, changeSpeed, bakeIodine, gasParticle, AlterText, labSceneManager, flask,
              ActiveStart)
};

/// Makes the iodine show by raising its material's opacity a tenth a step.
class BakeIodine : public Component {
public:
    Shared<Material> iodineMaterial;
    Shared<Material> iodineAreaMaterial;  ///< may be empty
    float bakeSpeed = 1;                  ///< seconds a step
    bool isStart = false;
    float timer = 0;

    void ActiveStart() { isStart = true; }

private:
    void wake() override;
    void start() override { timer = bakeSpeed; }
    void update() override;
    bool IsTimeToChange();

    VQ_EXPOSE(BakeIodine, iodineMaterial, iodineAreaMaterial, bakeSpeed, ActiveStart)
};

/// Shrinks a piece of dry ice to nothing, a hundredth every 0.4 s after a wait of 1.5 s.
class DryIceScale : public Component {
public:
    void StartDryIceScale() { run(shrink()); }

private:
    Routine shrink();

    VQ_EXPOSE(DryIceScale, StartDryIceScale)
};

/// The last phase: plays "FinalCheckPhase" and lets the panels go on 6 s after it; `StartTest` sets the bowl of
/// iodine powder in place.
class SpecialScript_LastPhase : public Component {
public:
    Ref<Animator> anim;
    float animTime = 0;
    Ref<LabSceneManager> manager;
    Events onStarted;
    Ref<Node> bowl;  ///< with a child "IodinePowders (1)"

    void StartLastPhase();
    void FinishTheGame() { manager->MustGoNext(); }
    void StartTest() { run(moveBowl()); }

private:
    void start() override;
    Routine finish();
    Routine moveBowl();

    VQ_EXPOSE(SpecialScript_LastPhase, onStarted, bowl, StartLastPhase, FinishTheGame, StartTest)
};

/// Lets every interactive object answer one click as it answers a completed gaze; those in `excepts` answer every
/// click.
class WebToWeb : public Component {
public:
    List<Ref<VRInteractive>> excepts;

    void DebugTest(String name) { logInfo(name + " Tested!"); }

private:
    void wake() override;

    VQ_EXPOSE(WebToWeb, excepts, DebugTest)
};

}  // namespace vq::app::virtual_lab
