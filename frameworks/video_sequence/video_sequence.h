#pragma once

#include "common/media/media_download_manager.h"
#include "engine/engine.h"

/// A 360 video lesson in two scenes: the first fetches the videos and offers the handheld view or the viewer, then
/// loads the main scene from the lesson's own package; there an intro with the title leads to a menu of gaze buttons,
/// which plays the contents (and an epilogue, if the lesson has one), and each video's end brings the intro back.
namespace vq::app::video_sequence {

/// The view that the pupil chose, for the whole run.
struct VRManager {
    static inline bool isVRviewer = false;

    static void SetVrViewerMode(bool isViewer) { isVRviewer = isViewer; }
    /// The viewer's stereo VR, or the handheld one.
    static void ChangeVRMode();
};

/// Loads the scene of the lesson's own package whose path holds `_sceneName`, once it has loaded that far, after 1.5 s.
class SceneChanger : public Component {
public:
    String _sceneName;
    /// Logs each frame's progress while it loads; else the start and the package's release.
    bool logsProgress = false;
    /// Shown, over the choice again, when the package or its scene cannot be found.
    Ref<Node> modeSelectionScreen;

    void ChangeScene() { run(coTestSceneChanged()); }

private:
    Routine coTestSceneChanged();
    void failToChange(const String& why);

    VQ_EXPOSE(SceneChanger, _sceneName, logsProgress, modeSelectionScreen, ChangeScene)
};

/// The choice of view in the first scene: a click, a fade to black, then the scene change.
class ModeButton : public Component {
public:
    Ref<Node> modeSelectionScreen;
    Ref<Image> fadeScreen;
    Shared<AudioClip> hoverClip, clickClip;
    Ref<SceneChanger> sceneChanger;

    void HoverButton();
    void Click3DButton() { choose(false); }
    void ClickVRButton() { choose(true); }
    void ChangeScene() { sceneChanger->ChangeScene(); }
    /// Leaves by the downloader's exit, as the back key does.
    void ClickExit();

private:
    void wake() override;
    void update() override;
    void choose(bool isViewer);
    Routine finishModeSelection();

    Ref<AudioSource> audioSource;
    bool isChosen = false;

    VQ_EXPOSE(ModeButton, modeSelectionScreen, fadeScreen, hoverClip, clickClip, sceneChanger, HoverButton,
              Click3DButton, ClickVRButton, ChangeScene, ClickExit)
};

class SequenceManager;

/// Plays the lesson's videos from the media cache on the player of its own object.
class VideoManager : public Component {
public:
    Ref<SequenceManager> sequenceManager;
    String introClip, contentsClip;
    /// None: the epilogue plays nothing.
    String epilogueClip;

    void PlayIntroClip() { play(introClip); }
    void PlayContentsClip() { play(contentsClip); }
    void PlayEpilogueClip() { play(epilogueClip); }
    void PauseVideo() { videoPlayer->pause(); }
    /// From now on the end of any video brings the intro back.
    void StartCheckVideo();
    void EndVideo(Ref<VideoPlayer> player);

private:
    void wake() override { videoPlayer = node().get<VideoPlayer>(); }
    void play(const String& clip);

    Ref<VideoPlayer> videoPlayer;
    bool isChecking = false;

    VQ_EXPOSE(VideoManager, sequenceManager, introClip, contentsClip, epilogueClip, PlayIntroClip, PlayContentsClip,
              PlayEpilogueClip, PauseVideo, StartCheckVideo)
};

/// The intro with the title the first time, the menu, and the contents or the epilogue with their own menu.
class SequenceManager : public Component {
public:
    Ref<Image> imageTitle;
    /// None: the lesson has no epilogue in its menu.
    Ref<Node> imageEpilogue;
    Ref<Node> imageContents, fadeScreen, introMenu, contentMenu;
    bool isFirst = true;
    Ref<VideoManager> videoManager;
    /// Each routine logs its name.
    bool logsSteps = false;

    void StartMainSequence();
    void StartContents(bool isPlayEpilogue);
    void ClickHome() { StartMainSequence(); }
    void ClickContents() { StartContents(false); }
    void ClickEpilogue() { StartContents(true); }
    void ClickExit();

private:
    void start() override { run(PlayIntro()); }
    /// The back key leaves as `Btn_Exit` does.
    void update() override;
    Routine PlayIntro();
    Routine Intro();
    Routine MenuPopUp();
    Routine PlayContents(bool isEpilogue);
    void logStep(StringView step) const;

    VQ_EXPOSE(SequenceManager, imageTitle, imageEpilogue, imageContents, fadeScreen, introMenu, contentMenu, isFirst,
              videoManager, logsSteps, StartMainSequence, StartContents, ClickHome, ClickContents, ClickEpilogue,
              ClickExit)
};

/// A menu button that the gaze pointer's collider fires after resting on it for `totalTime`.
class VRButton : public Component, public TriggerHandler {
public:
    Ref<Image> imgCircle;
    Ref<AudioSource> audioSource;
    Shared<AudioClip> hoverSound, clickSound;
    float totalTime = 1;  // seconds
    bool vizoStatus = false;
    float vizoTimer = 0;

    void VIZOOn();
    void VIZOOff();

private:
    void onTriggerEnter(Ref<Collider>) override { VIZOOn(); }
    void onTriggerStay(Ref<Collider>) override;
    void onTriggerExit(Ref<Collider>) override {
        onset.rest({});
        VIZOOff();
    }
    void playSound(const Shared<AudioClip>& clip);

    GazeOnset onset;  // the dwell waits for a gaze that has moved onto the button

    VQ_EXPOSE(VRButton, imgCircle, audioSource, hoverSound, clickSound, totalTime, VIZOOn, VIZOOff)
};

}  // namespace vq::app::video_sequence
