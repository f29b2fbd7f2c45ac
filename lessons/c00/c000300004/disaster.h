#pragma once

#include "frameworks/future_tech/gaze.h"
#include "frameworks/future_tech/scene_manager.h"
#include "frameworks/future_tech/score_board.h"

/// The disaster-response lesson: finding survivors' vital signs at five sites, choosing the robot's way and clearing
/// wrecks by laser, riding through the ruins, sending drones over the smoke and choosing the rescue robot.
namespace vq::app::c000300004 {

using namespace future_tech;

/// Scene 3: the mission's opening film.
class c000300004_Disaster3Manager : public FilmScene {
    VQ_EXPOSE(c000300004_Disaster3Manager)
};

class c000300004_Disaster4VitalPoint;

/// Scene 4: the vital signs of five sites, one after another; each of the first four opens its film.
class c000300004_Disaster4Manager : public FutureSceneManager {
public:
    Ref<Node> scoreCanvas;
    Ref<Text> scoreText;
    Ref<Node> video1Canvas, video2Canvas, video3Canvas, video4Canvas;
    Ref<Node> video1CanvasBtn, video2CanvasBtn, video3CanvasBtn, video4CanvasBtn;
    Ref<Node> vitalOffice, vitalApt, vitalSubway, vitalSchool, vitalAnother;
    Ref<c000300004_Disaster4VitalPoint> vitalOfficePoint, vitalAptPoint, vitalSubwayPoint, vitalSchoolPoint,
        vitalAnotherPoint;
    Ref<VideoPlayer> video1, video2, video3, video4;

    /// The routine of a site's point or of its panel's button, by the site's index.
    void PointClick(int index);
    void BtnClick(int index);
    void VitalOfficePointClick() { PointClick(0); }
    void VitalAptPointClick() { PointClick(1); }
    void VitalSubwayPointClick() { PointClick(2); }
    void VitalSchoolPointClick() { PointClick(3); }
    void VitalAnotherPointClick() { PointClick(4); }
    void VitalOfficeBtnClick() { BtnClick(0); }
    void VitalAptBtnClick() { BtnClick(1); }
    void VitalSubwayBtnClick() { BtnClick(2); }
    void VitalSchoolBtnClick() { BtnClick(3); }
    void AddScore(int score) { addScene3Score(score, scoreText); }

private:
    struct Site {
        Ref<Node> marker;
        Ref<c000300004_Disaster4VitalPoint> point;
        Ref<Node> panel, button;
        Ref<VideoPlayer> film;
    };
    Site site(int index) const;

    void wakeStep() override;
    Routine startRoutine() override { return AICareScene1Start(); }
    Routine AICareScene1Start();
    Routine pointRoutine(int index);
    Routine buttonRoutine(int index);
    Routine VitalAnotherPointClick_C();

    VQ_EXPOSE(c000300004_Disaster4Manager, scoreCanvas, scoreText, video1Canvas, video2Canvas, video3Canvas,
              video4Canvas, video1CanvasBtn, video2CanvasBtn, video3CanvasBtn, video4CanvasBtn, vitalOffice, vitalApt,
              vitalSubway, vitalSchool, vitalAnother, vitalOfficePoint, vitalAptPoint, vitalSubwayPoint,
              vitalSchoolPoint, vitalAnotherPoint, video1, video2, video3, video4, VitalOfficePointClick,
              VitalAptPointClick, VitalSubwayPointClick, VitalSchoolPointClick, VitalAnotherPointClick,
              VitalOfficeBtnClick, VitalAptBtnClick, VitalSubwayBtnClick, VitalSchoolBtnClick, AddScore)
};

/// A site's vital sign: spent until the manager makes it choosable, then it opens its site and goes away.
class c000300004_Disaster4VitalPoint : public RayButton {
public:
    int index = 0;

    void Active();

private:
    void pressed() override;

    VQ_EXPOSE(c000300004_Disaster4VitalPoint, index, Active)
};

/// Flies to `targetPosition` each time it is shown, and hides there.
class c000300004_Disaster4Missile : public Component {
public:
    Vec3 targetPosition;

private:
    void onEnable() override;

    VQ_EXPOSE(c000300004_Disaster4Missile, targetPosition)
};

/// Scene 5: the map, the way for the robot, and the robot that clears three wrecks on it.
class c000300004_Disaster5Manager : public FutureSceneManager {
public:
    Ref<Node> scoreCanvas;
    Ref<Text> scoreText;
    Ref<Node> mapCanvas, mapLoadCanvas, robotCanvas, vitalSign;
    Ref<Animator> robotAnim;

    void VitalSignClick() { run(VitalSignClick_C()); }
    void LoadPointClick(int index);
    void RobotBtnClick() { run(RobotBtnClick_C()); }
    void WreckPoint1Click() { robotAnim->speed = 1; }
    void WreckPoint2Click() { robotAnim->speed = 1; }
    void WreckPoint3Click() { robotAnim->speed = 1; }
    void AddScore(int score) { addScene3Score(score, scoreText); }

private:
    Routine startRoutine() override { return DisasterScene5Start(); }
    Routine DisasterScene5Start();
    Routine VitalSignClick_C();
    Routine LoadPointClickRight();
    Routine RobotBtnClick_C();

    VQ_EXPOSE(c000300004_Disaster5Manager, scoreCanvas, scoreText, mapCanvas, mapLoadCanvas, robotCanvas, vitalSign,
              robotAnim, VitalSignClick, LoadPointClick, RobotBtnClick, WreckPoint1Click, WreckPoint2Click,
              WreckPoint3Click, AddScore)
};

/// The robot's clip events: it stops to tell, stops at each wreck until the pupil has chosen it, and shoots it.
class c000300004_Disaster5RobotAnim : public Component {
public:
    Ref<Animator> robotAnim;
    Ref<Node> obj1, obj2, obj3;
    Ref<Node> objFx1, objFx2, objFx3;
    Ref<Node> gunShotFx, gunBullet2Fx, gunBullet3Fx;
    Ref<Node> gunImpact1Fx, gunImpact2Fx, gunImpact3Fx;

    void Frame65() { run(Frame65_C()); }
    void Frame75() { run(Frame75_C()); }
    void Frame83() { run(Frame83_C()); }
    void Frame120() { run(Frame120_C()); }
    void Frame138() { run(Frame138_C()); }
    void Frame170() { run(Frame170_C()); }
    void Frame196() { run(Frame196_C()); }
    void Frame250() { play("05-07-09"); }
    void Frame350() { c00030000_LoadingSceneManager::LoadScene("Disaster_Scene_6"); }

private:
    Routine Frame65_C();
    Routine Frame75_C();
    Routine Frame83_C();
    Routine Frame120_C();
    Routine Frame138_C();
    Routine Frame170_C();
    Routine Frame196_C();

    VQ_EXPOSE(c000300004_Disaster5RobotAnim, robotAnim, obj1, obj2, obj3, objFx1, objFx2, objFx3, gunShotFx,
              gunBullet2Fx, gunBullet3Fx, gunImpact1Fx, gunImpact2Fx, gunImpact3Fx, Frame65, Frame75, Frame83, Frame120,
              Frame138, Frame170, Frame196, Frame250, Frame350)
};

/// The vital sign that opens the map; it goes away when chosen.
class c000300004_Disaster5VitalPoint : public RayButton {
    void pressed() override;

    VQ_EXPOSE(c000300004_Disaster5VitalPoint)
};

/// Scene 6: a ride through the ruins, stopping at three wrecks for the laser.
class c000300004_Disaster6Manager : public FutureSceneManager {
public:
    Ref<Node> sightCanvas, scoreCanvas;
    Ref<Text> scoreText;
    Ref<Node> missionClear, vitalSign;
    Ref<Node> obj1, obj2, obj3;
    Ref<Node> gunBullet1Fx, gunBullet2Fx, gunBullet3Fx;
    Ref<Node> gunImpact1Fx, gunImpact2Fx, gunImpact3Fx;
    Ref<Animator> cameraAnim;
    Ref<Node> vitalSound;  ///< the looping vital sign, while it sounds

    void WreckPoint1Click() { run(WreckPoint1Click_C()); }
    void WreckPoint2Click() { run(WreckPoint2Click_C()); }
    void WreckPoint3Click() { run(WreckPoint3Click_C()); }
    void AddScore(int score) { addScene3Score(score, scoreText); }

private:
    Routine startRoutine() override { return DisasterScene6Start(); }
    Routine DisasterScene6Start();
    Routine WreckPoint1Click_C();
    Routine WreckPoint2Click_C();
    Routine WreckPoint3Click_C();

    VQ_EXPOSE(c000300004_Disaster6Manager, sightCanvas, scoreCanvas, scoreText, missionClear, vitalSign, obj1, obj2,
              obj3, gunBullet1Fx, gunBullet2Fx, gunBullet3Fx, gunImpact1Fx, gunImpact2Fx, gunImpact3Fx, cameraAnim,
              WreckPoint1Click, WreckPoint2Click, WreckPoint3Click, AddScore)
};

/// The ride's clip events: three stops at the wrecks, and the survivor found on the way.
class c000300004_Disaster6CameraAnim : public Component {
public:
    Ref<Animator> cameraAnim;
    Ref<Node> obj1, obj2, obj3;
    Ref<Node> objFx1, objFx2, objFx3;
    Ref<Animator> characterAnim;
    Ref<Outline> outline;

    void Frame80() { run(Frame80_C()); }
    void Frame120() { run(Frame120_C()); }
    void Frame140();
    void Frame160() { run(Frame160_C()); }

private:
    Routine Frame80_C();
    Routine Frame120_C();
    Routine Frame160_C();

    VQ_EXPOSE(c000300004_Disaster6CameraAnim, cameraAnim, obj1, obj2, obj3, objFx1, objFx2, objFx3, characterAnim,
              outline, Frame80, Frame120, Frame140, Frame160)
};

/// Scene 7: the water for the drones, then three drones over the smoke, one after another.
class c000300004_Disaster7Manager : public FutureSceneManager {
public:
    Ref<Node> sightCanvas, scoreCanvas, missionCanvas;
    Ref<Text> scoreText;
    Ref<Node> droneCanvas, waterBtn, droneBtn;
    Ref<Animator> drone1Anim, drone2Anim, drone3Anim;
    Ref<Node> drone1, drone2, drone3;
    Ref<Node> drone1Mesh, drone2Mesh, drone3Mesh;
    Ref<Node> target1, target2, target3;
    Ref<Node> drone1Fx, drone2Fx, drone3Fx;
    Ref<Node> smoke1Fx, smoke2Fx, smoke3Fx;
    bool isDrone1End = false, isDrone2End = false, isDrone3End = false;
    Ref<Node> smokeSound;  ///< the looping smoke, once the drones are off

    void WaterBtnClick(int index);
    void DronBrnClick() { run(DronBrnClick_C()); }
    void Target1Click() { run(targetRoutine(1)); }
    void Target2Click() { run(targetRoutine(2)); }
    void Target3Click() { run(targetRoutine(3)); }
    void AddScore(int score) { addScene3Score(score, scoreText); }

    /// Drone `n`'s end flag.
    bool droneEnded(int n) const { return n == 1 ? isDrone1End : n == 2 ? isDrone2End : isDrone3End; }
    /// Mutes or sounds the smoke again, if it sounds at all.
    void smokeVolume(float volume);
    /// Drone `n` goes on at half speed with its target shown; from then on its wait event leaves it moving.
    void startTurn(int n, const Ref<Animator>& animator, const Ref<Node>& target);
    /// Drone `n`'s wait event: it stops there until the drone before it is done.
    void waitTurn(int n, const Ref<Animator>& animator);

private:
    Routine startRoutine() override { return DisasterScene7Start(); }
    Routine DisasterScene7Start();
    Routine WaterBtnClickRight();
    Routine DronBrnClick_C();
    Routine targetRoutine(int n);

    bool turnStarted_[4] = {};

    VQ_EXPOSE(c000300004_Disaster7Manager, sightCanvas, scoreCanvas, missionCanvas, scoreText, droneCanvas, waterBtn,
              droneBtn, drone1Anim, drone2Anim, drone3Anim, drone1, drone2, drone3, drone1Mesh, drone2Mesh, drone3Mesh,
              target1, target2, target3, drone1Fx, drone2Fx, drone3Fx, smoke1Fx, smoke2Fx, smoke3Fx, isDrone1End,
              isDrone2End, isDrone3End, WaterBtnClick, DronBrnClick, Target1Click, Target2Click, Target3Click, AddScore)
};

/// What the three drones' clips share: the end of a drone whose target was not chosen in time.
class DroneEvents : public Component {
protected:
    /// Drone `n` puts its smoke out by itself, shrinks away, and hands over to the next drone or ends the scene.
    Routine timeout(int n, Ref<Node> fx, Ref<Node> target, Ref<Node> smoke, Ref<Node> mesh, Ref<Animator> next,
                    Ref<Node> nextTarget);
    static Ref<c000300004_Disaster7Manager> manager();
};

class c000300004_Disaster7Drone1Anim : public DroneEvents {
public:
    Ref<Animator> animator, animator2;
    Ref<Node> target, target2, fx, smokeFx, droneMesh;

    void Frame140() { run(Frame140_C()); }
    void Frame400();

private:
    Routine Frame140_C();

    VQ_EXPOSE(c000300004_Disaster7Drone1Anim, animator, animator2, target, target2, fx, smokeFx, droneMesh, Frame140,
              Frame400)
};

class c000300004_Disaster7Drone2Anim : public DroneEvents {
public:
    Ref<Animator> animator2, animator3;
    Ref<Node> target2, target3, fx2, smokeFx2, droneMesh2;

    void Frame165();
    void Frame350();

    VQ_EXPOSE(c000300004_Disaster7Drone2Anim, animator2, animator3, target2, target3, fx2, smokeFx2, droneMesh2,
              Frame165, Frame350)
};

class c000300004_Disaster7Drone3Anim : public DroneEvents {
public:
    Ref<Animator> animator3;
    Ref<Node> target3, fx3, smokeFx3, droneMesh3;

    void Frame200();
    void Frame300();

    VQ_EXPOSE(c000300004_Disaster7Drone3Anim, animator3, target3, fx3, smokeFx3, droneMesh3, Frame200, Frame300)
};

/// Scene 8: the rescue robot to choose, the board, and the closing film.
class c000300004_Disaster8Manager : public FutureSceneManager {
public:
    Ref<Node> sightCanvas, scoreCanvas, scoreUICanvas;
    Ref<Text> scoreText;
    Ref<Node> robotCanvas, robotInfoCanvas, videoCanvas;
    Ref<Animator> robotAnim;
    Ref<ScoreBoard> board;

    void RobotBtnClick(int index);
    void RobotInfoBtnClick() { run(RobotInfoBtnClick_C()); }
    void AddScore(int score) { addScene3Score(score, scoreText); }

private:
    Routine startRoutine() override { return DisasterScene8Start(); }
    Routine DisasterScene8Start();
    Routine RobotBtnClickRight();
    Routine RobotInfoBtnClick_C();

    VQ_EXPOSE(c000300004_Disaster8Manager, sightCanvas, scoreCanvas, scoreUICanvas, scoreText, robotCanvas,
              robotInfoCanvas, videoCanvas, robotAnim, board, RobotBtnClick, RobotInfoBtnClick, AddScore)
};

}  // namespace vq::app::c000300004
