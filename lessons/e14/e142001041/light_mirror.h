#pragma once

#include "frameworks/stage_menu/blink_effect.h"
#include "frameworks/stage_menu/stage_controller.h"
#include "frameworks/stage_menu/tracking.h"

namespace vq::app::e142001041 {
using namespace stage_menu;

/// The narration's lines, in the order of the clip table.
enum EAUDIO_VOICE {
    eNA_14_01_00,
    eNA_14_01_01_1,
    eNA_14_01_01_2,
    eNA_14_01_01_3,
    eNA_14_01_02,
    eNA_14_01_03,
    eNA_14_01_04,
    eNA_14_01_05,
    eNA_14_01_06_1,
    eNA_14_01_06_2,
    eNA_14_01_07,
    eNA_14_01_08,
};

/// The flags that the balloons, the laser and the narration share, and the limit plane that ends a stage.
class GameOverCheck : public Component, public TriggerHandler, public CollisionHandler {
public:
    static Ref<GameOverCheck> Instance();
    bool isGamePause = false, isGameOver = false, isGameVolumeDown = false;
    String ballonColliderName = "GeoSphere01";

private:
    void wake() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onCollisionEnter(const Collision& collision) override;
    void touched(const Node& other);

    VQ_EXPOSE(GameOverCheck, isGamePause, isGameOver, isGameVolumeDown, ballonColliderName)
};

/// The number of burst balloons, shown by its picture.
class LifeBarController : public Component {
public:
    static Ref<LifeBarController> Instance();
    Ref<Image> imageBalloonCount;
    List<Shared<Texture>> listNumberSprite;

    int balloonCount() const { return _balloonCount; }
    /// A negative count changes nothing.
    void setBalloonCount(int value);

private:
    void wake() override;
    void start() override { setBalloonCount(0); }

    int _balloonCount = 0;

    VQ_EXPOSE(LifeBarController, imageBalloonCount, listNumberSprite, balloonCount, setBalloonCount)
};

/// The time spent in a stage, as minutes and seconds.
class TimeCount : public Component {
public:
    Ref<Text> textTimer;
    bool isRun = false;
    float timer = 0;

    void ResetTimer();
    void StartTimer();
    void PauseTimer() { isRun = false; }
    void HideTimer();
    void DisplayTime();

private:
    void update() override;

    VQ_EXPOSE(TimeCount, textTimer, isRun, timer, ResetTimer, StartTimer, PauseTimer, HideTimer)
};

/// One finger slides the turret sideways within bounds.
class TouchController : public Component {
public:
    bool isEnabled = true;
    float minLocalPositionZ = -2.3f, maxLocalPositionZ = 2.3f;
    Ref<Node> goRotationTarget;
    bool isMoving = false;
    float sensitivity = 0.005f;
    Vec3 mouseReference, mouseOffset;

private:
    void update() override;

    VQ_EXPOSE(TouchController, isEnabled, minLocalPositionZ, maxLocalPositionZ, goRotationTarget, sensitivity)
};

/// A balloon: its colour, its drift towards the limit line, its flicker inside an obstacle, and its burst.
class BalloonHealth : public Component, public TriggerHandler {
public:
    enum class EDIRECTION {
        eDIRECTION_LEFT = 1,
        eDIRECTION_LEFT_BELOW,
        eDIRECTION_BELOW,
        eDIRECTION_RIGHT_BELOW,
        eDIRECTION_RIGHT
    };

    static inline float moveSpeed = 0.2f;
    Ref<Animator> animator;
    Ref<Node> createEffect, closeEffect, burstEffect;
    bool isCloseEffectCreate = false;
    bool isTutorial = false;
    Ref<Image> healthBar;
    Ref<MeshRenderer> meshRenderer;
    Color defaultMeshColor;
    Color hitedMeshColorMod{0.01f, 0.1f, 0.1f, 0};
    Color blinkMeshColor{0.005f, 0.05f, 0.05f, 0.7f};
    bool isTriggerEnter = false, isBlink = false;
    Ref<AudioSource> audioSource;
    Shared<AudioClip> audioClipBurst;
    float audioDefaultVolume = 1;
    float maxHealth = 1, currentHealth = 0;
    bool isNewStart = true, isBurst = false, isMoving = false, invincibility = false;
    float directionChangeTime = 0;
    EDIRECTION randomDirection = EDIRECTION::eDIRECTION_BELOW;

    void TakeDamage(float damage);

private:
    void wake() override;
    void onEnable() override { isNewStart = true; }
    void start() override;
    void physicsStep() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;
    Routine move();
    Routine idleSoon();
    Routine blink();
    Routine hitFlash();
    Routine burst();
    void trigger(const String& name);
    void showHealth();
    void paint(Color color);
    Node& root() const { return *node().parent(); }

    String ownName_;

    VQ_EXPOSE(BalloonHealth, animator, createEffect, closeEffect, burstEffect, isTutorial, healthBar, audioSource,
              audioClipBurst, maxHealth, invincibility, isMoving, isBurst, currentHealth, TakeDamage)
};

/// Lets balloons appear at the spawn points, moving ones in turn or standing ones once at each easy point.
class BalloonSpawnController : public Component {
public:
    List<Ref<Node>> listSpawnPosition, listEasySpawnPosition;
    Ref<Node> tutorialSpawnPosition, parentTransform, balloonPrefab;
    Ref<AudioSource> audioSource;
    Shared<AudioClip> audioClipSpawn;
    List<Ref<Node>> listBalloonSpawned;
    int balloonSpawnRemain = 0;

    void SpawnBalloon(int count, bool isEasy);
    void SpawnBalloonTutorial();
    void RemoveSpawnedBalloon();

private:
    Routine normalPattern();
    Routine easyPattern();
    void create(const Node& at, bool moving, bool withSound);

    RoutineHandle spawning_;

    VQ_EXPOSE(BalloonSpawnController, listSpawnPosition, listEasySpawnPosition, tutorialSpawnPosition, parentTransform,
              balloonPrefab, audioSource, audioClipSpawn, SpawnBalloon, SpawnBalloonTutorial, RemoveSpawnedBalloon)
};

/// The arc and the angle between the beam that meets a mirror and the beam that leaves it.
class DrawCircle : public Component {
public:
    enum class Axis { X, Y, Z };
    Ref<Text> angleText;
    int _halfSegments = 15;
    float _horizRadius = 10, _vertRadius = 10, _offset = 0;
    Axis _axis = Axis::Y;
    float lastChangedTime = 0;

    void SetHalfAngle(float halfAngle, bool laserHitted);
    void CreatePoints(float halfAngle);

private:
    void wake() override;
    void start() override;
    void update() override;

    Ref<LineRenderer> _line;

    VQ_EXPOSE(DrawCircle, angleText, _halfSegments, _horizRadius, _vertRadius, _offset, _axis)
};

/// The turret's beam: aimed at the mirror, reflected by every mirror it meets in the laser sheet's plane, stopped by
/// anything else; it bursts balloons and heats the turret on the car.
class LaserController : public Component {
public:
    bool startDrawing = false;
    float updateFrequency = 0.001f, laserWidth = 0.06f, laserMaxDistance = 100;
    int maxBounce = 50;
    Color LaserColor{1, 1, 1, 0.5f};
    float TexScrollX = 0.1f, TexScrollY = 0.08f;
    Vec2 UVTexScale{8, 0.1f};
    Ref<Particles> HitSparks;
    Ref<Node> SourceFlare, EndFlare;
    Ref<Node> LaserCarEffect;
    Ref<AudioSource> audioSourceLaser;
    Shared<AudioClip> audioClipLaserStart, audioClipLaserStay, audioClipLaserEnd;
    String objectNameMirror = "MirrorReflection", objectNameCar = "U_EC03_collider", objectNameBalloon = "GeoSphere01";
    Ref<Node> targetMirror, tutorial1TargetMirror, goTurretLaserStartPoint, goTurretLaser;
    Ref<ImageTargetControllerCustom> imgTargetControllerLaser;
    Ref<Node> overheatVisual;
    float overheatTimer = 0, overheatTimerStart = 1, overheatTimerMax = 10;
    bool canShoot = true;
    Ref<Image> gunHeatBar;
    Ref<LineRenderer> lineRendererLaser;
    float timer = 0;

    void InitLaser();
    void UpdateOverHeatBar();
    void StopLaser();
    Routine RedrawLaser();
    Routine DelayOverheat();

private:
    void start() override;
    void update() override;
    void heatCheck();
    void sparks(bool on);
    void flareAt(Vec3 point);
    Vec3 inPlane(Vec3 direction) const;

    RoutineHandle coolDown_;

    VQ_EXPOSE(LaserController, startDrawing, updateFrequency, laserWidth, laserMaxDistance, maxBounce, LaserColor,
              HitSparks, SourceFlare, EndFlare, LaserCarEffect, audioSourceLaser, audioClipLaserStart,
              audioClipLaserStay, audioClipLaserEnd, objectNameMirror, objectNameCar, objectNameBalloon, targetMirror,
              tutorial1TargetMirror, goTurretLaserStartPoint, goTurretLaser, imgTargetControllerLaser, overheatVisual,
              overheatTimerStart, overheatTimerMax, canShoot, gunHeatBar, InitLaser, StopLaser)
};

/// The lesson's narration: the dialogue of the tutorial pages with their number, the timed warning pages, the result
/// box, and the laser and spawn sounds ducked while a page speaks.
class AudioTextController : public stage_menu::AudioTextController {
public:
    Ref<Node> canvasDialogue, canvasAlert;
    Ref<Text> textStage, textAlert;
    Ref<BlinkEffect> blinkEffectStartIndicate, blinkEffectNextButton;
    Ref<AudioSource> audioSourceLaser, audioSourceSpawn;
    float audioLaserVolumeDefault = 1, audioSpawnVolumeDefault = 1;
    float timeAlertStart = 0;
    int currentMsg = 0;

    static const List<String>& textVoice();
    static const List<String>& alertText();
    static constexpr float alertTimes[3] = {4, 16, 9};

    void PlayVoiceAndText(int id);
    void StopVoice();
    void HideDialogue();
    void VolumeDown();
    void VolumeRestore();
    /// Whether the warning pages' tall box stands over the middle of the screen.
    bool fillsTheMiddle() const;

private:
    void start() override;
    void update() override;
    bool lineEnded() const { return audioSourceVoice->clip() && !audioSourceVoice->isPlaying(); }

    VQ_EXPOSE(AudioTextController, canvasDialogue, canvasAlert, textStage, textAlert, blinkEffectStartIndicate,
              blinkEffectNextButton, audioSourceLaser, audioSourceSpawn, PlayVoiceAndText, StopVoice, HideDialogue,
              VolumeDown, VolumeRestore)
};

/// The light and mirror game: both sheets found, the tutorial pages and hands-on steps, and three stages of balloons
/// that the pupil bursts with the beam turned by the mirror.
class MainController : public StageControllerOf<int> {
public:
    enum EGameState {
        eGAME_NOT_INIT,
        eGAME_INIT,
        eGAME_TUTORIAL_0,
        eGAME_TUTORIAL_1,
        eGAME_TUTORIAL_2,
        eGAME_TUTORIAL_3_PLAY1,
        eGAME_TUTORIAL_4_PLAY2,
        eGAME_TUTORIAL_5,
        eGAME_TUTORIAL_6,
        eGAME_EASY,
        eGAME_NORMAL,
        eGAME_HARD,
    };

    Ref<Node> canvasGame, panelMarker, gestureHand, mirrorGuide;
    Ref<Button> buttonHome, buttonNext, buttonPrev, buttonStart, buttonGameNormal, buttonGameHard, buttonGameAgain,
        buttonGameReTry, buttonRestart, buttonGameExit;
    Ref<Node> tutorial0_2, tutorial3_4, tutorial5, tutorial6, gameEasy, gameNormal, gameHard;
    Ref<Node> turretLaser, stage, mirror;
    Shared<AudioClip> audioClipSuccessAll;
    Ref<LaserController> laserController;
    Ref<ImageTargetControllerCustom> imgTargetControllerLaser, imgTargetControllerMirror;
    Ref<Node> gameOverBlink;
    Ref<BlinkEffect> blinkEffectGameOver;
    Ref<GameOverCheck> gameOverCheck;
    Ref<TouchController> touchController;
    Ref<BalloonSpawnController> balloonSpawnController;
    Ref<TimeCount> timeCountController;
    Ref<AudioTextController> narration;  ///< the lesson's own narration, the same component as `audioTextController`
    bool isCompleteTutorial3_4 = false, isCompleteTutorial5 = false;

    Task<> NextTutorial(int millisecondsDelay);
    Task<> PrevTutorial(int millisecondsDelay);
    void OnStageChanged(int StageNum) override;
    void OpenQuit() override;
    void CancelQuit() override;

protected:
    void wake() override;
    void onDisable() override;
    void wireButtons() override;
    void beforeStateChange() override;
    void onIntroEnded() override { SetGameState(eGAME_INIT, false); }
    Task<> enterState(int state) override;
    Task<> pollState() override;
    void update() override;

private:
    void tutorialPage(int state);
    void handsOn1();
    void handsOn2();
    void page4();
    void page5();
    void stageStart(int state);
    Task<> won(EAUDIO_VOICE voice, std::initializer_list<Ref<Button>> next, bool fanfare);
    void lost();
    void resetTurret();
    void rearm();
    void setCount(int count);
    int count() const;
    void hideResults();
    void hideTutorialPages();
    Task<> lockWhile(Ref<Button> button, Task<> change, bool setsGuard);

    bool stageOver_ = false;
    bool contentShown_ = false;  ///< the turret, the field and the mirror, once both sheets were seen together

    VQ_EXPOSE(MainController, canvasGame, panelMarker, gestureHand, mirrorGuide, buttonHome, buttonNext, buttonPrev,
              buttonStart, buttonGameNormal, buttonGameHard, buttonGameAgain, buttonGameReTry, buttonRestart,
              buttonGameExit, tutorial0_2, tutorial3_4, tutorial5, tutorial6, gameEasy, gameNormal, gameHard,
              turretLaser, stage, mirror, audioClipSuccessAll, laserController, imgTargetControllerLaser,
              imgTargetControllerMirror, gameOverBlink, blinkEffectGameOver, gameOverCheck, touchController,
              balloonSpawnController, timeCountController, narration, isCompleteTutorial3_4, isCompleteTutorial5)
};

}  // namespace vq::app::e142001041
