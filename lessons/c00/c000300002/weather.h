#pragma once

#include "frameworks/future_tech/gaze.h"
#include "frameworks/future_tech/scene_manager.h"

/// The weather lesson: analysing a cloud and seeding it by drone, launching a weather rocket, and making rain clear
/// the smoke over a city.
namespace vq::app::c000300002 {

using namespace future_tech;

/// Scene 3: the cloud panel, its analysis, the drone's take-off and three cloud targets to seed.
class c000300002_Weather3Manager : public FutureSceneManager {
public:
    Ref<Node> bg1_L, bg1_R, bg2_L, bg2_R, bg3_L, bg3_R, bg4_L, bg4_R, bg5_L, bg5_R, bg6_L, bg6_R, bg7_L, bg7_R;
    Ref<Node> scoreCanvas;
    Ref<Text> scoreText;
    Ref<Node> missionCanvas, tempCanvas, cloudCanvas, cloudBtn, cloudSearching, cloudContent, completedCanvsa,
        tempAfterCanvas;
    Ref<Node> env1Fx;
    Ref<Node> drone1, drone2, drone3, drone1Fx, drone2Fx, drone3Fx;
    Ref<Node> target1, target2, target3;
    Ref<Node> cloud1, cloud2, cloud3;
    Ref<Animator> droneAnim;
    Ref<AudioSource> droneSound;

    void CloudAnalysiaClick() { run(CloudAnalysiaClick_C()); }
    void CloudStartClick() { run(CloudStartClick_C()); }
    void DroneAnim260() { run(DroneAnim260_C()); }
    void Target1Click() { run(Target1Click_C()); }
    void Target2Click() { run(Target2Click_C()); }
    void Target3Click() { run(Target3Click_C()); }
    void AddScore(int score) { addScene3Score(score, scoreText); }

private:
    Routine startRoutine() override { return WeatherScene3Start(); }
    Routine WeatherScene3Start();
    Routine CloudAnalysiaClick_C();
    Routine CloudStartClick_C();
    Routine DroneAnim260_C();
    Routine Target1Click_C();
    Routine Target2Click_C();
    Routine Target3Click_C();
    /// Shows the background of `stage` in place of the one before it.
    void background(int stage);

    VQ_EXPOSE(c000300002_Weather3Manager, bg1_L, bg1_R, bg2_L, bg2_R, bg3_L, bg3_R, bg4_L, bg4_R, bg5_L, bg5_R, bg6_L,
              bg6_R, bg7_L, bg7_R, scoreCanvas, scoreText, missionCanvas, tempCanvas, cloudCanvas, cloudBtn,
              cloudSearching, cloudContent, completedCanvsa, tempAfterCanvas, env1Fx, drone1, drone2, drone3, drone1Fx,
              drone2Fx, drone3Fx, target1, target2, target3, cloud1, cloud2, cloud3, droneAnim, CloudAnalysiaClick,
              CloudStartClick, DroneAnim260, Target1Click, Target2Click, Target3Click, AddScore)
};

/// On the flying drone: its flight clip calls `Frame260` where the drone reaches the first cloud.
class c000300002_Weather3DroneAnim : public Component {
public:
    Ref<c000300002_Weather3Manager> manager;

    void Frame260();

    VQ_EXPOSE(c000300002_Weather3DroneAnim, manager, Frame260)
};

/// Shows its images one at a time, back and forth, while it is enabled. With fewer than two it shows the one, if
/// any, and does not cycle.
class c000300002_Weather4ImageChange : public Component {
public:
    List<Ref<Node>> images;
    float changeDelay = 1;  ///< seconds

private:
    void onEnable() override;
    void onDisable() override { stopAllRoutines(); }
    Routine ImageChange_C();

    VQ_EXPOSE(c000300002_Weather4ImageChange, images, changeDelay)
};

class c000300002_Weather4Manager;

/// On the rocket: its clip calls `Frame130` and `Frame200`, where it holds until the pupil's next step.
class c000300002_Weather4Anim : public Component {
public:
    Ref<Animator> anim;
    Ref<c000300002_Weather4Manager> manager;

    void Frame130() { run(hold(130)); }
    void Frame200() { run(hold(200)); }

private:
    void start() override { anim = node().get<Animator>(); }
    Routine hold(int frame);

    VQ_EXPOSE(c000300002_Weather4Anim, manager, Frame130, Frame200)
};

/// Scene 4: the GPS panel, then three rocket steps; the third launches the rocket. No back key.
class c000300002_Weather4Manager : public FutureSceneManager {
public:
    Ref<Node> scoreCanvas;
    Ref<Text> scoreText;
    Ref<Node> gpsCanvas, gpsCanvasBG, lineImg, closeUI, openUI;
    Ref<Node> rocketCanvas, rocketCanvas1, rocketCanvas2, rocketCanvas3;
    Ref<Node> rocketCanvas1Btn, rocketCanvas2Btn;
    List<Ref<Node>> rocketCanvas1Images, rocketCanvas2Images;
    Ref<c000300002_Weather4ImageChange> rocketCanvas1ImageScript, rocketCanvas2ImageScript;
    Ref<Node> rocketCanvas1Complete, rocketCanvas2Complete;
    Ref<Node> fx1, fx2;
    Ref<Animator> rocketAnim;

    void InfoBtnClick() { run(InfoBtnClick_C()); }
    void OkBtnClick() { run(OkBtnClick_C()); }
    void Canvas1BtnClick() { run(Canvas1BtnClick_C()); }
    void Canvas2BtnClick() { run(Canvas2BtnClick_C()); }
    void Canvas3BtnClick() { run(Canvas3BtnClick_C()); }
    void AnimFrame130() { run(AnimFrame130_C()); }
    void AnimFrame200() { run(AnimFrame200_C()); }
    void AddScore(int score) { addScene3Score(score, scoreText); }

private:
    Routine startRoutine() override { return WeatherScene4Start(); }
    Routine WeatherScene4Start();
    Routine InfoBtnClick_C();
    Routine OkBtnClick_C();
    Routine Canvas1BtnClick_C() { return chooseStep(1, "05-09-03", "리프트01"); }
    Routine Canvas2BtnClick_C() { return chooseStep(2, "05-09-05", "머신움직임_로켓"); }
    Routine chooseStep(int step, String narration, String effect);
    Routine AnimFrame130_C() { return nextStep(rocketCanvas1, rocketCanvas2, "05-09-04"); }
    Routine AnimFrame200_C() { return nextStep(rocketCanvas2, rocketCanvas3, "05-09-06"); }
    Routine nextStep(Ref<Node> done, Ref<Node> next, String narration);
    Routine Canvas3BtnClick_C();

    VQ_EXPOSE(c000300002_Weather4Manager, scoreCanvas, scoreText, gpsCanvas, gpsCanvasBG, lineImg, closeUI, openUI,
              rocketCanvas, rocketCanvas1, rocketCanvas2, rocketCanvas3, rocketCanvas1Btn, rocketCanvas2Btn,
              rocketCanvas1Images, rocketCanvas2Images, rocketCanvas1ImageScript, rocketCanvas2ImageScript,
              rocketCanvas1Complete, rocketCanvas2Complete, fx1, fx2, rocketAnim, InfoBtnClick, OkBtnClick,
              Canvas1BtnClick, Canvas2BtnClick, Canvas3BtnClick, AnimFrame130, AnimFrame200, AddScore)
};

/// Scene 5: cloud targets turn into clouds, then rain targets let rain clear the smoke; then the lesson video.
class c000300002_Weather5Manager : public FutureSceneManager {
public:
    Ref<Node> scoreCanvas;
    Ref<Text> scoreText;
    Ref<Node> sightCanvas, missionCanvas, videoCanvas;
    List<Ref<Node>> target, cloud, target_C, rain, smoke;
    Ref<AudioSource> completedBGM, rain_Sfx;

    void Weather5Target(int index) { run(Weather6Target_C(index)); }
    void Weather5Target_R(int index) { run(Weather6Target_R_C(index)); }
    void AddScore(int score) { addScene3Score(score, scoreText); }

private:
    Routine startRoutine() override { return WeatherScene5Start(); }
    Routine WeatherScene5Start();
    Routine Weather6Target_C(int index);
    Routine Weather6Target_R_C(int index);
    Routine closing();
    /// Shows entry `index` of `list`, or logs that the scene lacks it.
    void showEntry(const List<Ref<Node>>& list, int index, bool shown = true);

    VQ_EXPOSE(c000300002_Weather5Manager, scoreCanvas, scoreText, sightCanvas, missionCanvas, videoCanvas, target,
              cloud, target_C, rain, smoke, Weather5Target, Weather5Target_R, AddScore)
};

}  // namespace vq::app::c000300002
