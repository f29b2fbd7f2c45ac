#pragma once

#include "frameworks/future_tech/frame.h"

/// The lesson's first scene, where the pupil chooses how to view it, and what every later scene's manager shares.
namespace vq::app::future_tech {

/// Opens the lesson's package again and, at the pupil's choice of VR or 2D, loads the lesson's scene 1. A choice made
/// before the package is open waits for it; when it does not open, the lesson is left.
class ModeChooser : public Component {
public:
    bool isSceneLoading = false;
    Ref<Node> assetBundle_Load_Panel;
    String firstScene;  ///< "Weather_Scene_1" and the like

    void SelectCameraMode(bool isVR);
    static void ResetCameras();

private:
    void wake() override;
    Routine loadPackage();
    Routine loadFirstScene();

    bool packageTried_ = false;

    VQ_EXPOSE(ModeChooser, isSceneLoading, assetBundle_Load_Panel, firstScene, SelectCameraMode)
};

/// The scene manager of every later scene: applies the viewing mode, prepares the scene's video, leaves at the back
/// key, and in 2D turns the rig by a finger's drag or by the gyroscope. Each scene adds its start routine.
class FutureSceneManager : public Component {
public:
    Ref<Node> leftCamera, rightCamera;
    bool isRotating = false;
    Vec3 FirstPoint, SecondPoint;  ///< pixels, z 0
    float xAngle = 0, yAngle = 0;  ///< degrees
    float xAngleTemp = 0, yAngleTemp = 0;
    Ref<Node> camera3DParent;  ///< turns about the vertical
    Ref<Node> camera3D;        ///< tilts; holds the eye cameras
    bool isVRMode = false;

    Ref<VideoPlayer> video;  ///< the scene's video, if it has one
    String videoFile;        ///< in the lesson's folder of the media cache
    String logLine;          ///< written when the scene wakes
    bool backKey = true;     ///< the back key leaves the lesson

    void SwitchVRor2D(bool isVR);
    Routine SwitchToVR();
    Routine SwitchTo2D();
    void ResetCameras() { ModeChooser::ResetCameras(); }

    /// The lesson's common object; empty, with a log line, when there is none.
    static Ref<FutureCommon> common() { return FutureCommon::Instance(); }
    /// Adds to the second score and writes it into `text`.
    static void addScene3Score(int score, const Ref<Text>& text);
    /// A wrong choice: its clip, then after `wait` seconds 10 points off the second score.
    static Routine wrongChoice(String clip, float wait, Ref<Text> text);
    /// Opens the panel that holds `video` to `scale` with the film's first picture on it, and plays the film once the
    /// panel stands open.
    Tween openFilm(Ref<Node> panel, float scale);
    /// Prepares `video` with its first picture on its screen, which holds it until the film plays.
    void showFirstPicture();

protected:
    void wake() override;
    /// A screen in sight from the start shows its film's first picture; one on a closed panel does with the panel.
    void start() override {
        if (video && !videoFile.empty()) showFirstPicture();
        run(startRoutine());
    }
    void update() override;
    virtual void wakeStep() {}
    /// Started when the manager starts.
    virtual Routine startRoutine() { co_return; }

private:
    void look();

    VQ_EXPOSE(FutureSceneManager, leftCamera, rightCamera, camera3DParent, camera3D, isVRMode, video, videoFile,
              logLine, backKey)
};

/// A scene that shows its film for `filmTime` seconds, whatever the film's length, and goes on to `nextScene`.
class FilmScene : public FutureSceneManager {
public:
    float filmTime = 21;     ///< seconds
    float afterFilm = 0.7f;  ///< seconds from the pause to the next scene
    String nextScene;

protected:
    Routine startRoutine() override;

    VQ_EXPOSE(FilmScene, filmTime, afterFilm, nextScene)
};

/// The path of one of the lesson's videos in the media cache.
String lessonVideoPath(const String& file);

/// Turns its object towards the camera; with `isYpix` about the vertical only.
class c00030000_LookCamera : public Component {
public:
    Ref<Node> mainCamera;
    Vec3 targetPosition;
    bool isYpix = false;

private:
    void update() override;

    VQ_EXPOSE(c00030000_LookCamera, mainCamera, isYpix)
};

}  // namespace vq::app::future_tech
