#pragma once

#include "common/objects/solar_effects.h"
#include "common/ui/fade_controller.h"
#include "common/vr/narration_panel.h"
#include "engine/engine.h"

namespace vq::app::e161001018 {

class CameraMoveController;
class SpeedController;

/// Opens the model with a narration, then offers the points that carry the viewer to the sun, the earth and the moon.
class SceneManager : public Component {
public:
    enum class Planets { Sun, Earth, Moon };

    Ref<AudioSource> audioSource;
    List<Shared<AudioClip>> narraClips, eftSoundClips;
    List<String> narration;
    Ref<ContentUIPanel> contentUIPanel;
    Ref<Node> btnCanvas;
    List<Ref<Collider>> pointColliders;  ///< by viewpoint
    List<Ref<Node>> planetIndicators;    ///< by viewpoint

    void PlanetTurnOnOff(bool trueNFalse);
    void PlanetTurnOne(bool trueNFalse, int planetIndex);

private:
    void onEnable() override;
    void onDisable() override;
    Routine NarraNInfoPlayCoroutine();

    VQ_EXPOSE(SceneManager, audioSource, narraClips, eftSoundClips, narration, contentUIPanel, btnCanvas,
              pointColliders, planetIndicators, PlanetTurnOnOff, PlanetTurnOne)
};

/// Carries the player rig to a body behind a blink, and keeps it on the earth or the moon as they move.
class CameraMoveController : public Component {
public:
    enum class PlayerPos { Sun, Earth, Moon, StartingPoint };

    PlayerPos curPlayerPos = PlayerPos::StartingPoint;
    Ref<Node> player;        ///< its first child turns above the head
    List<Ref<Node>> planet;  ///< by viewpoint; the first child of each is where the rig stands
    Ref<SceneManager> sceneManager;
    Ref<SpeedController> speedController;
    Ref<BlinkEft> blinkEft;
    bool isCanvasReadyToMove = false;
    bool isMovedToPlanet = false;

    void PlanetClick(int PlayerPosNum);

private:
    void onDisable() override;
    Routine OnthePlanetCoroutine();
    void faceTarget();

    RoutineHandle onThePlanet_;

    VQ_EXPOSE(CameraMoveController, curPlayerPos, player, planet, sceneManager, speedController, blinkEft,
              isCanvasReadyToMove, isMovedToPlanet, PlanetClick)
};

/// Keeps the speed buttons before the viewer: below the sun seen from the earth, below the earth seen from the sun.
class BtnCanvasSetting : public Component {
public:
    Ref<Node> earthPos, sunPos, player;
    Ref<CameraMoveController> cameraMoveController;

private:
    void wake() override;
    void onEnable() override { run(follow()); }
    void onDisable() override;
    Routine follow();

    Vec3 posOG, rotOG, scaleOG;
    float distanceOG = 0;  ///< from the rig at the starting point; elsewhere the canvas grows to look as large

    VQ_EXPOSE(BtnCanvasSetting, earthPos, sunPos, player, cameraMoveController)
};

/// Five speeds of the spins and revolutions between very slow and very fast, a pause, and a slower scale on the earth.
class SpeedController : public Component {
public:
    enum class SpeedState { VerySlow = -2, Slow = -1, Normal = 0, Fast = 1, VeryFast = 2 };

    Ref<PlanetRotation> earthRotation, sunRotation;
    List<Ref<Animator>> revolutionAnimators;  ///< the earth's, the moon's
    float firstStep = 2, secondStep = 5;
    float slowDownSpeedOnTheEarth = 2;
    Ref<Node> btnPause, btnPlay, btnSlow, btnFast;
    Ref<CameraMoveController> cameraMoveController;
    Vec3 speedOG{120, 0.05f, 0.6f};  ///< the earth's spin, the earth's revolution (the sun's spin ÷ 100), the moon's
    SpeedState curSpeedState = SpeedState::Normal;

    void SpeedUp(bool trueOrFalse);
    void PlayRevolutionNRotation(bool trueNFalse);
    void SlowDownOnTheEarth(bool trueOrFalse);
    void SpeedApply(bool up, float step);

private:
    void onEnable() override { setSpeeds(speedOG); }
    void onDisable() override;
    void setSpeeds(Vec3 speeds);
    void dim(Ref<Node> button, bool dimmed);
    bool onTheEarth() const;

    VQ_EXPOSE(SpeedController, earthRotation, sunRotation, revolutionAnimators, firstStep, secondStep,
              slowDownSpeedOnTheEarth, btnPause, btnPlay, btnSlow, btnFast, cameraMoveController, speedOG,
              curSpeedState, SpeedUp, PlayRevolutionNRotation, SlowDownOnTheEarth, SpeedApply)
};

/// Keeps the moon upright while its orbit turns it.
class MoonRotationAxisSetting : public Component {
    void update() override { node().setEuler({0, node().euler().y, 0}); }

    VQ_EXPOSE(MoonRotationAxisSetting)
};

/// Shows the speeds of the two revolutions.
class test : public Component {
public:
    Ref<Animator> earthAnimator, moonAnimator;
    float earthSpeed = 1, moonSpeed = 1;

private:
    void update() override;

    VQ_EXPOSE(test, earthAnimator, moonAnimator, earthSpeed, moonSpeed)
};

}  // namespace vq::app::e161001018
