/*
 * Takes a video lesson from the choice of view to its exit. The choice fades to black and has the
 * main scene loaded from the lesson's package; there the sequence manager runs menus and films as
 * timed routines, while the video manager switches one player between cached files. Once the
 * contents or the epilogue have been chosen, the end of a film leads back to the intro, which
 * closes the loop. The chosen view crosses the scene change in a static flag, and gaze buttons
 * fire the click handlers of ordinary buttons.
 */
#include "frameworks/video_sequence/video_sequence.h"

#include "common/return_rule.h"
#include "shell/core/package_store.h"

namespace vq::app::video_sequence {

void VRManager::ChangeVRMode() { Ar::setMode(isVRviewer ? ViewMode::ViewerVr : ViewMode::HandheldVr); }

Routine SceneChanger::coTestSceneChanged() {
    const String code(RunningLesson::code());
    Shared<Package> package = Package::find(code);
    if (!package) package = Package::open(PackageStore::packagePath(code));
    if (!package || package->scenePaths().empty()) co_return failToChange("no package " + code);

    // The first scene whose path holds the name; the others would replace it at once.
    const List<String> paths =
        package->scenePaths().where([this](const String& path) { return path.find(_sceneName) != String::npos; });
    if (paths.empty()) co_return failToChange("no scene " + _sceneName + " in " + code);
    const String scene = Paths::stem(paths.first());
    if (!logsProgress) logInfo("Start : " + scene);
    const Shared<SceneLoad> load = co_await Scenes::loadHeld(scene, {this, [this](float progress) {
                                                                         if (logsProgress)
                                                                             logInfo("progress : {0}", progress);
                                                                     }});
    if (!load) co_return failToChange("the scene " + scene + " does not load");
    co_await seconds(1.5f);
    // The scene has been held until this flag is set, so it cannot appear sooner than 1.5 s after
    // its load completes.
    load->allowActivation = true;
    package->unload(false);
    if (!logsProgress) logInfo("에셋 번들 언로드");
}

// By the time this runs, finishModeSelection has hidden the choice and cleared isChosen, so
// showing the screen again is enough for the pupil to choose once more.
void SceneChanger::failToChange(const String& why) {
    logError("*** [SceneChanger] " + why);
    if (modeSelectionScreen) modeSelectionScreen->show();
    MediaDownloadManager::Instance()->ErrorPanel->show();
}

void ModeButton::wake() {
    fadeScreen->color = Color(0, 0, 0, 0);
    fadeScreen->node().hide();
    audioSource = node().get<AudioSource>();
}

void ModeButton::update() {
    if (!isChosen && Input::keyDown(Key::Escape)) ClickExit();  // once chosen, the main scene is on its way
}

void ModeButton::ClickExit() { MediaDownloadManager::Instance()->ClickExit(); }

void ModeButton::HoverButton() {
    if (hoverClip) audioSource->playOneShot(hoverClip);
}

void ModeButton::choose(bool isViewer) {
    // One choice: a second tap during the fade would load the main scene twice.
    if (std::exchange(isChosen, true)) return;
    if (clickClip) audioSource->playOneShot(clickClip);
    // Only stored here; the view itself changes when the main scene's intro calls ChangeVRMode.
    VRManager::SetVrViewerMode(isViewer);
    run(finishModeSelection());
}

Routine ModeButton::finishModeSelection() {
    fadeScreen->node().show();
    tween::fade(fadeScreen, 1, 0.5f);
    // The tween runs beside this routine, so the wait has to match its half second for the choice
    // to vanish under full black.
    co_await seconds(0.5f);
    modeSelectionScreen->hide();
    fadeScreen->node().hide();
    isChosen = false;
    ChangeScene();
}

void VideoManager::play(const String& clip) {
    // An empty name leaves the player untouched, which after PlayContents means paused on the
    // earlier film.
    if (clip.empty()) return;
    videoPlayer->setUrl(MediaDownloadManager::Instance()->GetMediaPath(clip));
    videoPlayer->play();
}

void VideoManager::StartCheckVideo() {
    // Every PlayContents calls this, but the handler must be added once: a second one would start
    // two intros at each film's end.
    if (std::exchange(isChecking, true)) return;
    videoPlayer->ended += Callback<Ref<VideoPlayer>>{this, &VideoManager::EndVideo};
}

// The event does not tell films apart, so after the first choice an intro that runs out starts
// over as well.
void VideoManager::EndVideo(Ref<VideoPlayer> /*player*/) { sequenceManager->StartMainSequence(); }

void SequenceManager::logStep(StringView step) const {
    if (logsSteps) logInfo("*** [SequenceManager] {0}", step);
}

void SequenceManager::StartMainSequence() {
    logStep("StartMainSequence");
    run(PlayIntro());
}

void SequenceManager::StartContents(bool isPlayEpilogue) {
    logStep("StartContents");
    run(PlayContents(isPlayEpilogue));
}

// Runs at the start, on the home button and at a film's end. The first time the menu comes after
// about 5.5 s (1 + 3 + 1 in Intro, 0.5 in MenuPopUp), later after 1.5 s, as the title is skipped.
Routine SequenceManager::PlayIntro() {
    logStep("PlayIntro");
    show(fadeScreen, introMenu);
    hide(contentMenu);
    videoManager->PlayIntroClip();
    if (std::exchange(isFirst, false)) {
        co_await Intro();
    } else {
        co_await seconds(1);
        hide(fadeScreen);
    }
    co_await MenuPopUp();
}

Routine SequenceManager::Intro() {
    logStep("Intro");
    co_await seconds(1);
    // The fade screen is still up here, so the change of view happens behind it.
    VRManager::ChangeVRMode();
    show(imageTitle);
    hide(fadeScreen);
    co_await seconds(3);
    tween::fade(imageTitle, 0, 1);
    co_await seconds(1);
}

Routine SequenceManager::MenuPopUp() {
    logStep("MenuPopUp");
    hide(imageTitle);
    co_await seconds(0.5f);
    if (imageEpilogue) show(imageEpilogue);
    show(imageContents);
}

Routine SequenceManager::PlayContents(bool isEpilogue) {
    logStep("PlayContents");
    videoManager->StartCheckVideo();
    hide(imageContents, introMenu);
    if (imageEpilogue) hide(imageEpilogue);
    show(contentMenu, fadeScreen);
    // Stops the running film first, because an empty epilogue name would otherwise let it play on
    // under the contents menu.
    videoManager->PauseVideo();
    isEpilogue ? videoManager->PlayEpilogueClip() : videoManager->PlayContentsClip();
    co_await seconds(1);
    hide(fadeScreen);
}

void SequenceManager::update() {
    if (Input::keyDown(Key::Escape)) ClickExit();
}

void SequenceManager::ClickExit() {
    logStep("ClickExit");
    MediaDownloadManager::Instance()->ClickExit();
}

void VRButton::VIZOOn() {
    vizoStatus = true;
    playSound(hoverSound);
}

void VRButton::VIZOOff() {
    vizoTimer = 0;
    vizoStatus = false;
    imgCircle->setFillAmount(0);
}

// Adds one physics step for each call while the gaze rests; with a totalTime of 1 and a step of
// 0.02 s the ring fills in about 50 calls. When onset refuses the gaze, the timer keeps its value
// instead of falling back.
void VRButton::onTriggerStay(Ref<Collider> /*other*/) {
    if (vizoStatus && onset.rest(&node())) {
        vizoTimer += Time::physicsStep();
        imgCircle->setFillAmount(clamp(vizoTimer / totalTime, 0.0f, 1.0f));
    }
    if (imgCircle->fillAmount() < 1) return;
    // Must come before the click: it empties the ring, whose fill is the firing condition, and
    // clears vizoStatus, so that the next step cannot fire again and a new dwell needs a new
    // VIZOOn.
    VIZOOff();
    playSound(clickSound);
    GazeOnset::chose(node());
    onset.reset();  // a menu that comes back under the resting gaze waits for it to move onto the button again
    node().get<Button>()->onClick();
}

void VRButton::playSound(const Shared<AudioClip>& clip) {
    if (audioSource && clip) audioSource->playOneShot(clip);
}

}  // namespace vq::app::video_sequence
