/*
 * Runs the lesson's scenes, from the choice of VR or 2D to the change to the next scene. The
 * chooser starts opening the package as it wakes; a choice stores the mode in the shared
 * `FutureCommon` object and starts a load that waits until the package has been tried. The manager
 * of a later scene reads the mode back from that object as it wakes, sets the stereo device to
 * match, and in 2D turns the rig by touch or gyroscope. Steps that must wait for a frame or some
 * seconds are routines started with `run`.
 */
#include "frameworks/future_tech/scene_manager.h"

#include "common/media/media_cache.h"
#include "shell/core/package_store.h"

namespace vq::app::future_tech {

String lessonVideoPath(const String& file) { return MediaCache::path(RunningLesson::code(), file); }

static Routine loadNoDevice() {
    Stereo::loadDevice("");
    co_await nextFrame();
    ModeChooser::ResetCameras();
}

// The mode chooser.

void ModeChooser::wake() {
    Gyroscope::enabled = false;
    run(loadNoDevice());
    run(loadPackage());
}

Routine ModeChooser::loadPackage() {
    const String code = RunningLesson::code();
    Shared<Package> package = Package::find(code);
    // The code becomes part of a file path here, so it must be a plain name; a package that is
    // already open is used again.
    if (!package && Paths::isPlainName(code)) package = Package::open(PackageStore::packagePath(code));
    co_await nextFrame();
    if (const Ref<FutureCommon> common = FutureCommon::Instance()) common->bundle = package;
    assetBundle_Load_Panel->hide();
    // Set whether or not the package opened, because `loadFirstScene` waits on this flag: leaving
    // earlier without it would keep a choice waiting for good.
    packageTried_ = true;
}

void ModeChooser::SelectCameraMode(bool isVR) {
    // Stored before the guard, so a second tap during the load can still change the mode but
    // starts no second load.
    if (const Ref<FutureCommon> common = FutureCommon::Instance()) common->setIsVR(isVR);
    if (isSceneLoading) return;
    isSceneLoading = true;
    run(loadFirstScene());
}

Routine ModeChooser::loadFirstScene() {
    co_await until([this] { return packageTried_; });
    const Ref<FutureCommon> common = FutureCommon::Instance();
    if (!common || !common->bundle || common->bundle->scenePaths().empty()) {
        logError("the lesson's package did not open, so its scenes cannot be loaded");
        co_return applyExitContract();
    }
    if (const Shared<SceneLoad> load = co_await Scenes::loadHeld(firstScene)) load->allowActivation = true;
}

void ModeChooser::ResetCameras() {
    for (const Ref<Camera>& camera : Camera::all()) {
        // Local poses are cleared, so a camera goes back to where its parent stands. Cameras with
        // no eye, switched off or hidden keep their pose.
        if (camera->enabled() && camera->node().activeInHierarchy() && camera->eye != Eye::None) {
            camera->node().setLocalPosition({});
            camera->node().setLocalRotation(Quat::identity);
        }
    }
}

// The scaffold of the later scenes.

void FutureSceneManager::wake() {
    Device::keepScreenOn();
    // Runs before the mode, `video`, `videoFile` and `logLine` are read, so a derived scene can
    // still set them here.
    wakeStep();
    const Ref<FutureCommon> lesson = common();
    // Without a common object the scene falls back to 2D.
    SwitchVRor2D(lesson && lesson->IsVR());
    if (video && !videoFile.empty()) {
        video->setUrl(lessonVideoPath(videoFile));
        video->prepare();
    }
    if (!logLine.empty()) logInfo(logLine);
}

void FutureSceneManager::SwitchVRor2D(bool isVR) {
    isVRMode = isVR;
    if (isVR) {
        run(SwitchToVR());
        return;
    }
    run(SwitchTo2D());
    // `look` turns the rig by the gyroscope, which the chooser switched off. `rightCamera` is
    // hidden before the reset that follows a frame later, so cameras on or below it are skipped
    // there.
    Gyroscope::enabled = true;
    rightCamera->hide();
}

Routine FutureSceneManager::SwitchToVR() {
    if (toLower(Stereo::loadedDevice()) != "cardboard") {
        Stereo::loadDevice("cardboard");
        co_await nextFrame();
    }
    Stereo::setEnabled(true);
}

Routine FutureSceneManager::SwitchTo2D() {
    Stereo::loadDevice("");
    co_await nextFrame();
    ResetCameras();
}

void FutureSceneManager::update() {
    if (backKey && Input::keyDown(Key::Escape)) {
        if (const Ref<FutureCommon> lesson = common()) lesson->QuitApp();
    }
    if (!isVRMode) look();
}

void FutureSceneManager::look() {
    if (Input::touchCount() > 0) {
        const Touch touch = Input::touch(0);
        if (touch.phase == TouchPhase::Began) {
            isRotating = true;
            FirstPoint = Vec3(touch.position.x, touch.position.y, 0);
            // The drag is measured from the angles at the first touch. The tilt is stored negated
            // because it is negated again when applied: a tilt of -10 gives 10 here, and an
            // unmoved finger sets -10 again.
            xAngleTemp = camera3DParent->localEuler().y;
            yAngleTemp = -camera3D->localEuler().x;
        }
        if (touch.phase == TouchPhase::Moved) {
            SecondPoint = Vec3(touch.position.x, touch.position.y, 0);
            // A drag across the full width turns 180 degrees and one over the full height tilts
            // 90, so half a width adds 90 degrees on a screen of any size.
            xAngle = xAngleTemp + (SecondPoint.x - FirstPoint.x) * 180 / float(Screen::width());
            yAngle = yAngleTemp + (SecondPoint.y - FirstPoint.y) * 90 / float(Screen::height());
            camera3DParent->setLocalEuler({0, xAngle, 0});
            camera3D->setLocalEuler({-yAngle, 0, 0});
        }
        if (touch.phase == TouchPhase::Ended) isRotating = false;
    }
    // While a finger drags, the gyroscope is left out, or its turns would be added to the drag's
    // angles.
    if (isRotating) return;
    const Vec3 rate = Gyroscope::rotationRate();
    camera3DParent->rotate(Vec3(0, -rate.y, 0));
    camera3D->rotate(Vec3(-rate.x, 0, 0));
}

void FutureSceneManager::addScene3Score(int score, const Ref<Text>& text) {
    const Ref<FutureCommon> lesson = common();
    if (!lesson) return;
    lesson->setScene3Score(lesson->Scene3Score() + score);
    text->setText(toText(lesson->Scene3Score()));
}

// The arguments are taken by value because the routine goes on after the wait, when the caller's
// own variables may be gone.
Routine FutureSceneManager::wrongChoice(String clip, float wait, Ref<Text> text) {
    play(clip);
    co_await seconds(wait);
    addScene3Score(-10, text);
}

void FutureSceneManager::showFirstPicture() {
    // The screen shows the player's picture from the start, black until the film's first picture comes, where it
    // stood bare white until the film played. A player opens only while it is live.
    if (const Ref<RawImage> screen = video->node().get<RawImage>()) screen->texture = video->texture();
    video->prepare();
    video->setFrame(0);
}

Tween FutureSceneManager::openFilm(Ref<Node> panel, float scale) {
    panel->show();
    showFirstPicture();
    const Ref<VideoPlayer> film = video;
    return panels::popIn(panel, scale).onComplete([film] { film->play(); });
}

// With the default times the film starts at 0.7 seconds, is paused at 21.7, and the next scene is
// loaded at about 22.4.
Routine FilmScene::startRoutine() {
    play("스타트01");
    co_await seconds(0.7f);
    video->play();
    co_await seconds(filmTime);
    video->pause();
    co_await seconds(afterFilm);
    Scenes::load(nextScene);
}

void c00030000_LookCamera::update() {
    const Vec3 camera = mainCamera->position();
    // Taking the object's own height as the target's keeps the line of sight level, so the object
    // turns without tilting.
    targetPosition = Vec3(camera.x, isYpix ? node().position().y : camera.y, camera.z);
    node().lookAt(targetPosition);
}

}  // namespace vq::app::future_tech
