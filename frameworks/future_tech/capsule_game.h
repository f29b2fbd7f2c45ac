#pragma once

#include "frameworks/future_tech/gaze.h"
#include "frameworks/future_tech/scene_manager.h"

/// Scene 2 of every lesson: a tutorial capsule, then three timed stages of capsules to shoot by gaze, each ended by a
/// summary and a level button, then an alert, the scene's video and an emergency button to the next scene.
namespace vq::app::future_tech {

enum class CapsuleEnum { Tutorial = 0, Stage1 = 1, Stage2 = 2, Stage3 = 3 };

class CapsuleGame
    : public UniqueComponent<CapsuleGame, SingletonRules{.home = "", .reportMissing = true}, FutureSceneManager> {
public:
    Ref<Node> bg1_L, bg1_R, bg2_L, bg2_R, bg3_L, bg3_R, bg4_L, bg4_R;
    Ref<Node> tutorialCapsuleObj;
    Ref<Node> emergencyBtn;
    Ref<Node> titleCanvas, tutorialCanvas;
    Ref<Node> centerTarget, laser_Target;
    Ref<Node> scoreCanvas;  ///< opens to 0.00135
    Ref<Text> scoreText, levelText;
    Ref<Node> levelupCanvas;
    Ref<Node> level1Canvas, level1Btn, capsule1Info, capsule1BG;
    List<Ref<Node>> capsule1Images;
    Ref<Node> level2Canvas, level2Btn, capsule2Info, capsule2BG;
    List<Ref<Node>> capsule2Images;
    Ref<Node> level3Canvas, level3Btn, capsule3Info, capsule3BG;
    List<Ref<Node>> capsule3Images;
    Ref<Node> emergencyCanvas;
    Ref<Node> videoCanvas;  ///< opens to 0.8
    Ref<Animator> capcule1Anim, capcule2Anim, capcule3Anim;

    float titleWait = 5.5f;                      ///< seconds after "02-02-01"
    List<float> summaryTimes = {10.5f, 10, 10};  ///< seconds each stage's summary stays before its level button
    bool sirenNarration = true;                  ///< "02-14-01" follows the siren
    float videoTime = 18;                        ///< seconds from the video panel to the emergency button
    String nextScene;

    void TutorialCapsule() { run(TutorialCapsule_C()); }
    void Stage1Score(int index) { openImage(capsule1Images, index); }
    void Stage2Score(int index) { openImage(capsule2Images, index); }
    void Stage3Score(int index) { openImage(capsule3Images, index); }
    void AddScore(int score);
    void Stage1LevelUp() { run(Stage1LevelUp_C()); }
    void Stage2LevelUp() { run(Stage2LevelUp_C()); }
    void Stage3LevelUp() { run(Stage3LevelUp_C()); }
    void Stage2Start() { run(Stage2Start_C()); }
    void Stage3Start() { run(Stage3Start_C()); }
    void EmergencyBtnClick() { Scenes::load(nextScene); }

private:
    Routine startRoutine() override;
    Routine TutorialCapsule_C();
    Routine Stage2Start_C() { return stageStart(2, "02-10-01", 4, 11); }
    Routine Stage3Start_C() { return stageStart(3, "02-12-01", 5.8f, 8.5f); }
    Routine stageStart(int stage, String clip, float cardTime, float shootingTime);
    Routine StageScoreEnd(int stage);
    Routine Stage1LevelUp_C() { return levelUp(1, "02-09-03", "<b>Level 2.</b>\r\n전문지식 레벨업"); }
    Routine Stage2LevelUp_C() { return levelUp(2, "02-11-03", "<b>Level 3.</b>\r\n미래기술지식 레벨업"); }
    Routine levelUp(int stage, String clip, String caption);
    Routine Stage3LevelUp_C();
    void openImage(const List<Ref<Node>>& images, int index);
    void shoot(int stage);

    VQ_EXPOSE(CapsuleGame, bg1_L, bg1_R, bg2_L, bg2_R, bg3_L, bg3_R, bg4_L, bg4_R, tutorialCapsuleObj, emergencyBtn,
              titleCanvas, tutorialCanvas, centerTarget, laser_Target, scoreCanvas, scoreText, levelText, levelupCanvas,
              level1Canvas, level1Btn, capsule1Info, capsule1BG, capsule1Images, level2Canvas, level2Btn, capsule2Info,
              capsule2BG, capsule2Images, level3Canvas, level3Btn, capsule3Info, capsule3BG, capsule3Images,
              emergencyCanvas, videoCanvas, capcule1Anim, capcule2Anim, capcule3Anim, titleWait, summaryTimes,
              sirenNarration, videoTime, nextScene, TutorialCapsule, Stage1Score, Stage2Score, Stage3Score, AddScore,
              Stage1LevelUp, Stage2LevelUp, Stage3LevelUp, Stage2Start, Stage3Start, EmergencyBtnClick)
};

/// A capsule to shoot: hidden from the ring for `startDelay` after it is shown; bursts once, adding its points.
class CapsuleObj : public Component, public c00030000_RayTarget {
public:
    CapsuleEnum capsuleEnum = CapsuleEnum::Stage1;
    Ref<Node> capsuleObj;   ///< the body, shrunk away
    Ref<Node> textObj;      ///< pops up where it burst; outside the capsule's own object
    Ref<Node> particleObj;  ///< the burst; outside the capsule's own object
    float startDelay = 0;   ///< seconds
    int score = 0;
    int index = 0;        ///< the stage board's image it lights
    int soundIndex = -1;  ///< its narration line
    bool isAddScore = false;

    void Run() override;

private:
    void onEnable() override;
    Routine ClickActive();

    Tween burst_;

    VQ_EXPOSE(CapsuleObj, capsuleEnum, capsuleObj, textObj, particleObj, startDelay, score, index, soundIndex, Run)
};

/// The level-up overlay: the panel dims, the badge pops and goes, and the overlay switches itself off.
class c00030000_LevelCanvas : public Component {
public:
    Ref<Image> panel;
    Ref<Image> levelImage;

private:
    void onEnable() override;

    VQ_EXPOSE(c00030000_LevelCanvas, panel, levelImage)
};

/// Bound to a capsule launch.
class c00030000_CapsuleShotSound : public Component {
public:
    void ShotSound() { c00030000_SoundManager::play("캡슐발사01"); }

    VQ_EXPOSE(c00030000_CapsuleShotSound, ShotSound)
};

/// An alert that blinks while it is shown.
class EmergencyBlink : public Component {
public:
    Ref<Image> fadeImage;
    float fadeValue = 0.3f;  ///< the alpha it blinks to

private:
    void onEnable() override;
    void onDisable() override { tween::kill(fadeImage); }

    VQ_EXPOSE(EmergencyBlink, fadeImage, fadeValue)
};

}  // namespace vq::app::future_tech
