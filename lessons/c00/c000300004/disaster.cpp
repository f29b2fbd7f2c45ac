/*
 * Plays scenes 4 to 8 of the lesson as timed routines that play narration, wait in seconds, open
 * panels and add points to a score shared between the scenes. A manager per scene holds the score
 * text and the routines; vital points, buttons and animation events call into it or start routines
 * of their own. Where the pupil must choose something, an animator is paused or a marker is armed,
 * and the choice sets the next step going. The waits are fixed numbers, so a changed clip length
 * needs its wait changed too. Scenes 4, 6 and 7 end by loading the next scene, and scene 8 ends by
 * quitting the lesson.
 */
#include "lessons/c00/c000300004/disaster.h"

namespace vq::app::c000300004 {

using panels::popIn;
using panels::popOut;

/// The scene's manager of type `T`, or empty with a log line.
template <class T>
static Ref<T> managerOf() {
    // The reference declared in the condition is returned only when it holds a manager. Callers
    // must therefore test the result, as every point and drone event below does.
    if (const Ref<T> manager = findComponent<T>()) return manager;
    singleton::reportMissing(typeid(T));
    return {};
}

// Shows the points carried over from earlier scenes when a scene opens. Without a lesson object
// the text keeps what it had.
static void showScore(const Ref<Text>& text) {
    if (const Ref<FutureCommon> lesson = FutureSceneManager::common()) text->setText(toText(lesson->Scene3Score()));
}

/// Puts a wreck where the gaze finds it, with its mark.
static void armWreck(const Ref<Node>& wreck, const Ref<Node>& fx) {
    wreck->setLayer(insideLayer());
    if (fx) fx->show();
}

/// A clip event that pauses `animator`: after `before` seconds its narration, then after `wait` more either the
/// wreck becomes choosable (and the clip stays paused until it is chosen) or, without one, the clip goes on.
static Routine hold(Ref<Animator> animator, float before, String clip, float wait, Ref<Node> wreck = {},
                    Ref<Node> fx = {}) {
    // Speed 0 freezes the clip in its pose without resetting it. With a wreck this routine ends
    // while the animator is still paused, so another step must set the speed again; in scene 6 the
    // first two wreck click routines do.
    animator->speed = 0;
    if (before > 0) co_await seconds(before);
    play(clip);
    co_await seconds(wait);
    if (wreck) {
        armWreck(wreck, fx);
    } else {
        animator->speed = 1;
    }
}

/// The laser at a wreck: its shot effects, then after `aim` seconds the impact while the wreck shrinks away, and 20
/// points half a second later, or as it starts to shrink with `scoreAtOnce`.
static Routine laserShot(List<Ref<Node>> shots, float aim, Ref<Node> impact, Ref<Node> wreck, Ref<Text> scoreText,
                         bool scoreAtOnce = false) {
    // The list and references are taken by value because the routine outlives the call: callers
    // pass a temporary list that is gone by the first wait.
    play("laser_gun");
    for (const Ref<Node>& shot : shots) shot->show();
    co_await seconds(aim);
    impact->show();
    // The shrinking runs beside the routine. It takes 0.3 s and hides the wreck itself, so the
    // wreck is gone before the impact effect is hidden at 0.5 s.
    tween::scale(wreck, 0, 0.3f).ease(Ease::InBack).onComplete([wreck] { wreck->hide(); });
    if (scoreAtOnce) FutureSceneManager::addScene3Score(20, scoreText);
    co_await seconds(0.5f);
    impact->hide();
    if (!scoreAtOnce) FutureSceneManager::addScene3Score(20, scoreText);
}

// Scene 4.

c000300004_Disaster4Manager::Site c000300004_Disaster4Manager::site(int index) const {
    switch (index) {
        case 0: return {vitalOffice, vitalOfficePoint, video1Canvas, video1CanvasBtn, video1};
        case 1: return {vitalApt, vitalAptPoint, video2Canvas, video2CanvasBtn, video2};
        case 2: return {vitalSubway, vitalSubwayPoint, video3Canvas, video3CanvasBtn, video3};
        case 3: return {vitalSchool, vitalSchoolPoint, video4Canvas, video4CanvasBtn, video4};
        // The last site has a marker and a point but no panel, button or film. It is reached as
        // `site(index + 1)` after button 3, and its point must not go through `pointRoutine`,
        // which uses all three.
        default: return {vitalAnother, vitalAnotherPoint, {}, {}, {}};
    }
}

// Prepares all four films as the scene wakes, so that each is ready before its point can be
// chosen. The files count from 1: site 0 gets "4Movie1.mp4".
void c000300004_Disaster4Manager::wakeStep() {
    for (int i = 0; i < 4; ++i) {
        const Ref<VideoPlayer> film = site(i).film;
        film->setUrl(lessonVideoPath(formatText("4Movie{0}.mp4", i + 1)));
        film->prepare();
    }
}

// Opens the first site by hand, since the later ones are opened by the button of the site before.
// Its point is armed last, once the narration has had 4.3 s.
Routine c000300004_Disaster4Manager::AICareScene1Start() {
    play("스타트01");
    co_await seconds(0.7f);
    popIn(scoreCanvas, 0.00135f);
    co_await seconds(1);
    vitalOffice->show();
    play("vital01");
    co_await seconds(0.5f);
    play("05-06-01");
    co_await seconds(4.3f);
    vitalOfficePoint->Active();
}

// Points 0 to 3 open a film panel, while point 4 leads out of the scene. Any other index does
// nothing.
void c000300004_Disaster4Manager::PointClick(int index) {
    if (index >= 0 && index < 4) run(pointRoutine(index));
    if (index == 4) run(VitalAnotherPointClick_C());
}

void c000300004_Disaster4Manager::BtnClick(int index) {
    if (index >= 0 && index < 4) run(buttonRoutine(index));
}

// The button that leads on pops in 10 s after the film starts: 5 s of film, then the narration and
// 5 s more.
Routine c000300004_Disaster4Manager::pointRoutine(int index) {
    static const char* narrations[] = {"05-06-02", "05-06-05", "05-06-06", "05-06-07"};
    const Site one = site(index);
    popIn(one.panel, 1);
    // A player closes while its panel is hidden, so the film starts once the panel shows.
    const Ref<Node> panel = one.panel;
    co_await until([panel] { return panel->activeInHierarchy(); });
    one.film->play();
    co_await seconds(5);
    play(narrations[index]);
    co_await seconds(5);
    popIn(one.button, 1, false);
}

// Closes this site's panel, adds 30 points and opens the next site, so the four buttons give 120
// points together. Button 3 opens the site without a film.
Routine c000300004_Disaster4Manager::buttonRoutine(int index) {
    play("OK_roger_that");
    play("05-06-03");
    co_await seconds(2.4f);
    popOut(site(index).panel);
    AddScore(30);
    co_await seconds(2.4f);
    const Site next = site(index + 1);
    if (index == 0) {
        play("05-06-04");
        next.marker->show();
        play("vital01");
        // After the first site a narration plays along with the next marker, so the point is armed
        // 6.3 s later. After the other sites it is armed at once.
        co_await seconds(6.3f);
    } else {
        next.marker->show();
        play("vital01");
    }
    next.point->Active();
}

Routine c000300004_Disaster4Manager::VitalAnotherPointClick_C() {
    play("05-06-08");
    co_await seconds(5);
    Scenes::load("Disaster_Scene_5");
}

// Makes the point choosable: it clears the earlier choice and moves the node to the layer where
// the gaze looks. `pressed` ends this by hiding the node.
void c000300004_Disaster4VitalPoint::Active() {
    isClicked = false;
    node().setLayer(insideLayer());
    if (selectedFx) selectedFx->show();
}

void c000300004_Disaster4VitalPoint::pressed() {
    // The manager runs the routine that follows, so its waits do not hang on this point, which is
    // hidden right after.
    if (const auto manager = managerOf<c000300004_Disaster4Manager>()) manager->PointClick(index);
    node().hide();
}

// Showing the node is what launches it: each enabling starts a flight of 0.3 s to the target, and
// the node hides itself on arrival.
void c000300004_Disaster4Missile::onEnable() {
    const Ref<Node> self = node();
    tween::moveLocal(self, targetPosition, 0.3f).ease(Ease::Linear).onComplete([self] { self->hide(); });
}

// Scene 5.

Routine c000300004_Disaster5Manager::DisasterScene5Start() {
    showScore(scoreText);
    play("스타트01");
    co_await seconds(5);
    play("05-07-01");
    co_await seconds(5);
    vitalSign->show();
    play("vital01");
}

Routine c000300004_Disaster5Manager::VitalSignClick_C() {
    popIn(mapCanvas, 0.4f);
    co_await seconds(1);
    play("05-07-02");
    co_await seconds(8);
    popIn(mapLoadCanvas, 1, false);
}

// Only index 0 leads on, through `LoadPointClickRight`, which closes the map and adds 30 points.
// Other indices run `wrongChoice`.
void c000300004_Disaster5Manager::LoadPointClick(int index) {
    if (index == 0) {
        run(LoadPointClickRight());
    } else {
        run(wrongChoice("05-07-03", 2, scoreText));
    }
}

Routine c000300004_Disaster5Manager::LoadPointClickRight() {
    popOut(mapCanvas);
    play("05-07-04");
    AddScore(30);
    co_await seconds(3);
    popIn(robotCanvas, 0.5f);
}

Routine c000300004_Disaster5Manager::RobotBtnClick_C() {
    popOut(robotCanvas);
    co_await seconds(0.5f);
    robotAnim->node().show();
    // From here the clip's own events carry the scene, through the Frame routines below.
    robotAnim->setTrigger("Run");
}

// Lets the robot's events reach the score text, which belongs to the manager. Without a manager
// the result is empty.
static Ref<Text> scoreOf5() {
    const auto manager = managerOf<c000300004_Disaster5Manager>();
    return manager ? manager->scoreText : Ref<Text>{};
}

// The events work in pairs around one wreck: 75, 120 and 170 pause the clip and arm it, and 83,
// 138 and 196 shoot it once the clip runs again. Event 65 has no wreck, so the clip goes on by
// itself after 5.4 s.
Routine c000300004_Disaster5RobotAnim::Frame65_C() { return hold(robotAnim, 0, "05-07-05", 5.4f); }
Routine c000300004_Disaster5RobotAnim::Frame75_C() { return hold(robotAnim, 0, "05-07-06", 4.4f, obj1, objFx1); }
Routine c000300004_Disaster5RobotAnim::Frame120_C() { return hold(robotAnim, 0, "05-07-07", 4.4f, obj2, objFx2); }
Routine c000300004_Disaster5RobotAnim::Frame170_C() { return hold(robotAnim, 0, "05-07-08", 2.4f, obj3, objFx3); }
Routine c000300004_Disaster5RobotAnim::Frame83_C() {
    return laserShot({gunShotFx}, 0.1f, gunImpact1Fx, obj1, scoreOf5());
}
Routine c000300004_Disaster5RobotAnim::Frame138_C() {
    return laserShot({gunShotFx, gunBullet2Fx}, 0.3f, gunImpact2Fx, obj2, scoreOf5());
}
Routine c000300004_Disaster5RobotAnim::Frame196_C() {
    return laserShot({gunShotFx, gunBullet3Fx}, 0.3f, gunImpact3Fx, obj3, scoreOf5());
}

void c000300004_Disaster5VitalPoint::pressed() {
    if (const auto manager = managerOf<c000300004_Disaster5Manager>()) manager->VitalSignClick();
    node().hide();
}

// Scene 6.

Routine c000300004_Disaster6Manager::DisasterScene6Start() {
    showScore(scoreText);
    play("스타트01");
    co_await seconds(3);
    play("05-07-10");
    vitalSign->show();
    if (const Ref<c00030000_SoundManager> sounds = c00030000_SoundManager::Instance()) {
        // The looping sound is kept so that `Frame160_C` can silence it. Without a sound manager
        // it stays empty, which is why that event tests it.
        vitalSound = sounds->PlayLoopSound("vital01");
    }
    co_await seconds(8);
    cameraAnim->setTrigger("Run");
}

// Awaiting the shot makes the steps add up: 0.3 s of aim, 0.5 s of impact and 0.5 s more, so the
// camera moves on 1.3 s after the choice.
Routine c000300004_Disaster6Manager::WreckPoint1Click_C() {
    co_await laserShot({gunBullet1Fx}, 0.3f, gunImpact1Fx, obj1, scoreText);
    co_await seconds(0.5f);
    cameraAnim->speed = 1;
}

Routine c000300004_Disaster6Manager::WreckPoint2Click_C() {
    // With `scoreAtOnce` the points come at 0.3 s, as the wreck starts to shrink, rather than at
    // 0.8 s.
    co_await laserShot({gunBullet2Fx}, 0.3f, gunImpact2Fx, obj2, scoreText, true);
    co_await seconds(0.5f);
    cameraAnim->speed = 1;
}

// The last wreck ends the scene, so the camera's speed is left alone. Scene 7 loads 9.8 s after
// the choice: 0.8 s of shot, two waits of 1 s and 7 s of narration.
Routine c000300004_Disaster6Manager::WreckPoint3Click_C() {
    co_await laserShot({gunBullet3Fx}, 0.3f, gunImpact3Fx, obj3, scoreText);
    co_await seconds(1);
    sightCanvas->hide();
    co_await seconds(1);
    missionClear->show();
    tween::scale(missionClear, 1, 0.5f).ease(Ease::OutBack);
    play("05-07-13");
    co_await seconds(7);
    Scenes::load("Disaster_Scene_7");
}

// The wreck becomes choosable 4 s after the event: 1 s before the narration and 3 s after it
// starts.
Routine c000300004_Disaster6CameraAnim::Frame80_C() { return hold(cameraAnim, 1, "05-07-11", 3, obj1, objFx1); }
Routine c000300004_Disaster6CameraAnim::Frame120_C() { return hold(cameraAnim, 1, "05-07-11", 3, obj2, objFx2); }

void c000300004_Disaster6CameraAnim::Frame140() {
    outline->setEnabled(true);
    characterAnim->setTrigger("Run");
}

// Has no `co_await`, so it is a plain function: the marker, its sound and the character's speed
// change within the call, and `hold`'s routine is handed back for the rest.
Routine c000300004_Disaster6CameraAnim::Frame160_C() {
    if (const auto manager = managerOf<c000300004_Disaster6Manager>()) {
        manager->vitalSign->hide();
        if (manager->vitalSound) manager->vitalSound->hide();
    }
    characterAnim->speed = 0.5f;
    return hold(cameraAnim, 1, "05-07-12", 4.2f, obj3, objFx3);
}

// Scene 7.

Routine c000300004_Disaster7Manager::DisasterScene7Start() {
    showScore(scoreText);
    play("스타트01");
    co_await seconds(0.7f);
    play("05-08");
    co_await seconds(11.5f);
    popIn(scoreCanvas, 0.00135f);
    co_await seconds(1);
    play("05-09-01");
    co_await seconds(10);
    popIn(droneCanvas, 0.4f);
    co_await seconds(1);
    play("05-09-02");
}

void c000300004_Disaster7Manager::WaterBtnClick(int index) {
    if (index == 2) {
        run(WaterBtnClickRight());
    } else {
        run(wrongChoice("05-09-03-1", 1.5f, scoreText));
    }
}

Routine c000300004_Disaster7Manager::WaterBtnClickRight() {
    play("05-09-03-2");
    popOut(waterBtn);
    AddScore(10);
    co_await seconds(0.5f);
    popIn(droneBtn, 1, false);
    co_await seconds(9.4f);
    play("05-09-04-1");
}

Routine c000300004_Disaster7Manager::DronBrnClick_C() {
    co_await seconds(0.5f);
    popOut(droneCanvas);
    popOut(missionCanvas);
    co_await seconds(0.5f);
    for (const Ref<Animator>& drone : {drone1Anim, drone2Anim, drone3Anim}) drone->setTrigger("Run");
    co_await seconds(4.5f);
    if (const Ref<c00030000_SoundManager> sounds = c00030000_SoundManager::Instance()) {
        smokeSound = sounds->PlayLoopSound("Fireplace Interior");
    }
}

// Does nothing until the smoke's loop has started, or when its node has no audio source.
void c000300004_Disaster7Manager::smokeVolume(float volume) {
    if (!smokeSound) return;
    if (const Ref<AudioSource> source = smokeSound->get<AudioSource>()) source->volume = volume;
}

// Gives drone `n` its turn, whether or not it has reached its wait. If it already stands still,
// the speed of 0.5 sets it moving; if not, the flag keeps `waitTurn` from stopping it later.
void c000300004_Disaster7Manager::startTurn(int n, const Ref<Animator>& animator, const Ref<Node>& target) {
    turnStarted_[n] = true;
    animator->speed = 0.5f;
    target->show();
}

void c000300004_Disaster7Manager::waitTurn(int n, const Ref<Animator>& animator) {
    // A drone that comes to its wait after the one before it is done has its turn already: it must not stop.
    if (!turnStarted_[n]) animator->speed = 0;
}

/// Drone `n`'s narration when its smoke is out.
static String droneNarration(int n) { return formatText("05-09-04-{0}", n + 2); }

// Plays the end of drone `n` when its target is hit, for 20 points, then hands the turn to the
// next drone 11 s later (5 + 0.5 + 5.5).
Routine c000300004_Disaster7Manager::targetRoutine(int n) {
    const Ref<Node> drones[] = {drone1, drone2, drone3}, effects[] = {drone1Fx, drone2Fx, drone3Fx},
                    smokes[] = {smoke1Fx, smoke2Fx, smoke3Fx}, targets[] = {target1, target2, target3, {}};
    // Drones count from 1 but the arrays from 0, so index `n` is the next drone: for `n` = 1,
    // `animators[1]` is `drone2Anim`. The empty fourth entries keep index 3 within bounds.
    const Ref<Animator> animators[] = {drone1Anim, drone2Anim, drone3Anim, {}};
    const int i = n - 1;
    (n == 1 ? isDrone1End : n == 2 ? isDrone2End : isDrone3End) = true;
    AddScore(20);
    effects[i]->show();
    targets[i]->hide();
    co_await seconds(5);
    smokes[i]->hide();
    smokeVolume(0);
    co_await seconds(0.5f);
    // The smoke is muted just before this, and its volume returns only when the next drone's turn
    // starts. Drone 1 plays "05-09-04-3".
    play(droneNarration(n));
    drones[i]->hide();
    co_await seconds(5.5f);
    if (n == 3) {
        Scenes::load("Disaster_Scene_8");
        co_return;
    }
    smokeVolume(1);
    startTurn(n + 1, animators[n], targets[n]);
}

Ref<c000300004_Disaster7Manager> DroneEvents::manager() { return managerOf<c000300004_Disaster7Manager>(); }

// Ends a drone whose target was not hit in time, with the same waits as `targetRoutine` but no
// points. The mesh shrinks away here, where a hit hides the drone at once.
Routine DroneEvents::timeout(int n, Ref<Node> fx, Ref<Node> target, Ref<Node> smoke, Ref<Node> mesh, Ref<Animator> next,
                             Ref<Node> nextTarget) {
    const Ref<c000300004_Disaster7Manager> scene = manager();
    fx->show();
    target->hide();
    co_await seconds(5);
    smoke->hide();
    if (scene) scene->smokeVolume(0);
    co_await seconds(0.5f);
    play(droneNarration(n));
    tween::scale(mesh, 0, 0.5f).ease(Ease::InBack);
    co_await seconds(5.5f);
    if (n == 3) {
        c00030000_LoadingSceneManager::LoadScene("Disaster_Scene_8");
        co_return;
    }
    if (scene) {
        scene->smokeVolume(1);
        scene->startTurn(n + 1, next, nextTarget);
    }
    // Hidden last, after the next turn has started, since this component's own routine is still
    // running until then.
    node().hide();
}

// Drone 1 waits for no turn, as none flies before it. Its target shows 5.4 s after the narration
// starts.
Routine c000300004_Disaster7Drone1Anim::Frame140_C() {
    animator->speed = 0.5f;
    play("05-09-04-2");
    co_await seconds(5.4f);
    target->show();
}

// The hit and the timeout must not both run, or the next turn would start twice, so the event asks
// first whether the drone has ended.
void c000300004_Disaster7Drone1Anim::Frame400() {
    const auto scene = manager();
    if (scene && !scene->droneEnded(1)) run(timeout(1, fx, target, smokeFx, droneMesh, animator2, target2));
}

void c000300004_Disaster7Drone2Anim::Frame165() {
    if (const auto scene = manager()) scene->waitTurn(2, animator2);
}

void c000300004_Disaster7Drone2Anim::Frame350() {
    const auto scene = manager();
    if (scene && !scene->droneEnded(2)) run(timeout(2, fx2, target2, smokeFx2, droneMesh2, animator3, target3));
}

void c000300004_Disaster7Drone3Anim::Frame200() {
    if (const auto scene = manager()) scene->waitTurn(3, animator3);
}

void c000300004_Disaster7Drone3Anim::Frame300() {
    const auto scene = manager();
    // The empty references are never used: for drone 3 `timeout` loads scene 8 and returns before
    // it starts another turn.
    if (scene && !scene->droneEnded(3)) run(timeout(3, fx3, target3, smokeFx3, droneMesh3, {}, {}));
}

// Scene 8.

Routine c000300004_Disaster8Manager::DisasterScene8Start() {
    showScore(scoreText);
    play("스타트01");
    co_await seconds(3);
    play("05-09-05-1");
    co_await seconds(5);
    popIn(robotCanvas, 0.5f);
}

// Only index 2 leads on to the robot's information panel. Other indices run `wrongChoice`.
void c000300004_Disaster8Manager::RobotBtnClick(int index) {
    if (index == 2) {
        run(RobotBtnClickRight());
    } else {
        run(wrongChoice("05-09-03-1", 1.5f, scoreText));
    }
}

Routine c000300004_Disaster8Manager::RobotBtnClickRight() {
    play("05-09-05-2");
    co_await seconds(1.2f);
    popOut(robotCanvas);
    co_await seconds(0.5f);
    popIn(robotInfoCanvas, 0.5f, false);
    co_await seconds(1);
    play("05-09-05-3");
}

Routine c000300004_Disaster8Manager::RobotInfoBtnClick_C() {
    popOut(robotInfoCanvas);
    co_await seconds(1);
    play("05-09-05-4");
    robotAnim->node().show();
    robotAnim->setTrigger("Run");
    co_await seconds(10);
    // The last points go in before the board is shown.
    AddScore(50);
    co_await seconds(1);
    popOut(scoreCanvas);
    co_await seconds(0.5f);
    // Waits for the board to finish, so the film does not open over it. The lesson quits 18 s
    // after the film is opened.
    co_await board->showBoard();
    popOut(scoreUICanvas);
    co_await seconds(1);
    openFilm(videoCanvas, 1);
    co_await seconds(18);
    if (const Ref<FutureCommon> lesson = common()) lesson->QuitApp();
}

}  // namespace vq::app::c000300004
