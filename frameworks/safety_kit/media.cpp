/*
 * Plays the lessons' videos and drives a talking mouth, the vibrator and the permission screen.
 * Both tap-to-pause players prepare their video in a routine, start it once it is ready and share
 * `togglePause` and `pulseIcon`. A video that reports an error there takes the same path as one
 * that has ended, so its end buttons or popup still appear. `VideoWait` instead times its clip by
 * length and then calls `Next_Phase` on the scene's manager, after a failure too.
 */
#include "frameworks/safety_kit/media.h"

#include "frameworks/safety_kit/manager_sound.h"
#include "frameworks/safety_kit/program.h"

namespace vq::app::safety_kit {
namespace {

// With no program object the request is dropped and the current scene stays.
void loadScene(const String& name) {
    if (const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn()) program->Load_Scene(name);
}

}  // namespace

// Intro video.

void Intro::start() {
    Device::keepScreenOn();
    isPause = true;
    if (isTrafficVariant) {
        // This variant's video is not started here. `started` clears `isExit`, so the toggle
        // button works again when a video plays after `OnPlayerStopped` has set it.
        videoPlayer->started += {this, [this] { isExit = false; }};
        videoPlayer->ended += {this, [this] { OnPlayerStopped(); }};
        return;
    }
    run(playWhenPrepared(videoPlayer, {this, [this] { OnPlayerStopped(); }}));
    videoPlayer->ended += {this, [this] { OnPlayerStopped(); }};
    isPause = true;
}

// The arguments are taken by value because the routine is suspended between frames and outlives
// the caller's own variables. The error is looked at once a frame during preparation, and
// `onFailure` then stands in for the `ended` event that will not come.
Routine playWhenPrepared(Ref<VideoPlayer> player, Callback<> onFailure) {
    player->prepare();
    while (!player->isPrepared()) {
        if (!player->error().empty()) {
            logWarning("{0}", player->error());
            onFailure();
            co_return;
        }
        logInfo("wait...1");
        co_await endOfFrame();
    }
    logInfo("{0}", player->length());
    player->play();
}

void Frax_Zib_Play::start() {
    if (keepsScreenOn) Device::keepScreenOn();
    zib->ended += {this, [this] { EndPopup(); }};
    run(WaitPrep());
    isPause = true;
}

// A failed preparation ends in `EndPopup`, the same as a finished video, so the pupil can still
// leave.
Routine Frax_Zib_Play::WaitPrep() {
    zib->prepare();
    // Said once: a video that never gets ready would fill the log.
    if (!zib->isPrepared()) logInfo("Ready...");
    while (!zib->isPrepared()) {
        if (!zib->error().empty()) {
            logWarning("{0}", zib->error());
            EndPopup();
            co_return;
        }
        co_await endOfFrame();
    }
    zib->play();
}

void Frax_Zib_Play::update() {
    // `isComplete` is set by `EndPopup`, so taps on the end popup do not also toggle the video
    // behind it.
    if (!Input::mouseUp() || isComplete) return;
    togglePause(isPause, [this] { Func_VideoPause(); }, [this] { Func_VideoRePlay(); });
}

void Frax_Zib_Play::Func_VideoPause() {
    if (backPanel) backPanel->show();
    if (exitButton) exitButton->show();
    if (pauseButton) pulseIcon(*this, pauseButton);
    zib->pause();
}

void Frax_Zib_Play::Func_VideoRePlay() {
    if (backPanel) backPanel->hide();
    if (exitButton) exitButton->hide();
    if (rePlayButton) pulseIcon(*this, rePlayButton);
    zib->play();
}

// Setting `isComplete` first blocks tap-to-pause until `replayLater` clears it.
void Frax_Zib_Play::EndPopup() {
    isComplete = true;
    if (fade) {
        fade->node().show();
        tween::fade(fade, 0.6f, 1);
    }
    if (endPopup) endPopup->show();
}

// Rewinds and plays at once, but leaves `isComplete` set for another second, so the tap that
// pressed the button is not taken as a pause.
void Frax_Zib_Play::Restart_Zib() {
    if (endPopup) endPopup->hide();
    if (fade) tween::fade(fade, 0, 0.3f);
    zib->setTime(0);
    zib->play();
    run(replayLater());
}

Routine Frax_Zib_Play::replayLater() {
    co_await seconds(1);
    Func_RePlay();
}

void Frax_Zib_Play::Func_VideoExit() {
    if (const Ref<Manager_Sound> sound = Manager_Sound::Inn())
        sound->SetSound(0, Type_AudioClip::Effect, {}, {}, true, false);
    // Silences the video at once, since it keeps playing while the picture fades.
    zib->volume = 0;
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    if (!fadeImg) {
        if (program) program->Load_Scene(homeScene);
        return;
    }
    fadeImg->node().show();
    // The scene changes only when the half-second fade has completed. The program is looked up
    // again at that moment instead of being held through the fade.
    tween::fade(fadeImg, 1, 0.5f).onComplete({this, [this] {
                                                  if (const Ref<Frax_Manager_Program> manager =
                                                          Frax_Manager_Program::Inn())
                                                      manager->Load_Scene(homeScene);
                                              }});
}

void Frax_Zib_Play::Btn_ReTurn() {
    // A `num` outside the list does nothing.
    if (returnScenes.hasIndex(num)) Scenes::load(returnScenes[num]);
}

// The flag tells what the next tap does, not what the video is doing: it is true while the video
// plays, which is why both `start` methods set it to true. From true, the first tap pauses and
// leaves false; the second resumes and leaves true.
void togglePause(bool& isPause, const std::function<void()>& pause, const std::function<void()>& resume) {
    isPause ? pause() : resume();
    isPause = !isPause;
}

void Intro::Toggle_VideoPlayAndPause() {
    if (isExit) return;
    togglePause(isPause, [this] { Func_VideoPause(); }, [this] { Func_VideoRePlay(); });
}

void Intro::update() {
    // The traffic variant toggles through `Toggle_VideoPlayAndPause` instead, so a tap elsewhere
    // on its screen changes nothing.
    if (isTrafficVariant || !Input::mouseUp()) return;
    togglePause(isPause, [this] { Func_VideoPause(); }, [this] { Func_VideoRePlay(); });
}

void pulseIcon(Component& owner, Ref<Image> icon) {
    // The last pulse left the icon transparent and at scale 0.7, so colour and scale are reset
    // before it is shown again.
    icon->color = Color::white;
    icon->node().setLocalScale(Vec3());
    icon->node().show();
    tween::sequence()
        .insert(0, tween::scale(icon->node(), 0.7f, 1))
        .insert(0, tween::color(icon, Color::white.withAlpha(0), 1))
        .onComplete({&owner, [icon] { icon->node().hide(); }});
}

void Intro::Func_VideoPause() {
    if (backPanel) backPanel->show();
    if (exitButton) exitButton->show();
    pulseIcon(*this, pauseButton);
    videoPlayer->pause();
}

void Intro::Func_VideoRePlay() {
    if (backPanel) backPanel->hide();
    if (exitButton) exitButton->hide();
    pulseIcon(*this, rePlayButton);
    videoPlayer->play();
}

// Reached when the video ends and, outside the traffic variant, also when it cannot be prepared.
void Intro::OnPlayerStopped() {
    if (ignoresTapsAfterEnd) isExit = true;
    if (!isTrafficVariant) logInfo("OnPlayerStopped");
    returnBtn->show();
    closeBtn->show();
}

void Intro::Button_Return() {
    if (!isTrafficVariant) loadScene(replayScene);
}

void Intro::Button_Close() {
    if (!isTrafficVariant) loadScene(homeScene);
}

// Video wait.

void VideoWait::start() { player->node().hide(); }

// `_clipNum` must be a valid index into `videos`. The address has to be set before `play` runs,
// because that routine prepares whatever the player points at. `_isEnd` replaces the value set on
// the component.
void VideoWait::VideoRun(int _clipNum, bool _isEnd) {
    if (haveBack) node().parent()->show();
    // Only files of the pupil's storage, by plain names below it.
    const String& name = videos[_clipNum];
    player->setUrl("file://" + Storage::path(name));
    player->node().show();
    node().show();
    isEnd = _isEnd;
    run(play());
}

Routine VideoWait::play() {
    player->prepare();
    while (!player->isPrepared()) {
        if (!player->error().empty()) break;
        co_await seconds(0.1f);
    }
    const Ref<Frax_SceneManager> manager = Frax_SceneManager::find();
    if (!player->error().empty()) {
        // A video that never plays would hold its step for good.
        logWarning("{0}", player->error());
    } else {
        player->play();
        if (holdsLastFrame) {
            // For a 10-second clip the pause comes at 9.8 seconds, before the player reaches its
            // end, and the next step follows at 10.8. Without `holdsLastFrame` it follows at 10.
            co_await seconds(float(player->length() - 0.2));
            player->pause();
            co_await seconds(1);
        } else {
            co_await seconds(float(player->length()));
        }
    }
    if (manager) manager->Next_Phase();
    if (isEnd) {
        node().hide();
        if (haveBack) node().parent()->hide();
    }
}

void VideoWait::LoadWaitCall() { loadScene("Lobby"); }

// Lip-sync.

void Lipsync_Script::update() {
    if (!audioSource) return;
    const List<float> samples = audioSource->outputSamples(outPutDataSize);
    for (const float sample : samples) dataSum += std::abs(sample);
    // The last sample alone decides silence: with a margin of 0.1, a block ending in 0.05 clears
    // the sum even if its earlier samples were loud.
    if (!samples.empty() && std::abs(samples.last()) < noiseMargin) dataSum = 0;
    if (!node().activeInHierarchy() || !target) return;
    if (dataSum > 0 && MouseNum == 0) MouseNum = Random::range(1, 3);
    if (MouseNum == 0) return target->setTexture(actorTexture[1]);
    Mouse_Weight += 0.31415927f;
    target->setTexture(actorTexture[MouseNum]);
    // Each update adds a tenth of pi, so the weight passes pi after about ten of them.
    if (Mouse_Weight > 3.1415927f) MouseNum = 0, Mouse_Weight = 0;
}

// Vibration.

void AndroidCore::Vibrate(const List<int>& _pattern, int) { Device::vibrate(_pattern); }

void AndroidCore::CreateOneShot(int _milliseconds, int _amplitude) {
    // Android takes an amplitude from API level 26 on. Below that it is dropped and the duration
    // alone is used.
    getSDKInt() < 26 ? Device::vibrate(_milliseconds) : Device::vibrate(_milliseconds, _amplitude);
}

void AndroidCore::CreateWaveform(const List<int>& _timings, int) { Device::vibrate(_timings); }

void AndroidCore::CreateWaveform(const List<int>& _timings, const List<int>& _amplitudes, int) {
    getSDKInt() < 26 ? Device::vibrate(_timings) : Device::vibrate(_timings, _amplitudes);
}

// Permission screen.

void Frax_Permission::start() {
    if (fadeIMG) fadeIMG->node().show();
    // Only a permission that can still be asked for keeps the pupil here. One that is denied, with
    // none left to ask, counts as settled, and the screen moves on if `movesOn` is set.
    if (Permissions::checkAll(permissions).contains(PermissionState::ShouldAsk)) return FadeOut();
    if (movesOn) loadScene(nextScene);
}

void Frax_Permission::FadeOut() {
    if (fadeIMG) tween::color(fadeIMG, Color::black.withAlpha(0), fadeDuration);
}

void Frax_Permission::StartPermissions() {
    // `std::exchange` returns the old value while setting the flag, so the sound plays on the
    // first press and not on later ones.
    if (!std::exchange(started, true) && movesOn) {
        if (const Ref<Manager_Sound> sound = Manager_Sound::Inn()) sound->SetSound(0, Type_AudioClip::Effect);
    }
    const List<PermissionState> results = Permissions::requestAll(permissions);
    const bool allGranted = !results.contains(PermissionState::Denied) && !results.contains(PermissionState::ShouldAsk);
    logInfo(allGranted ? "We have all the permissions!" : "Some permission(s) are not granted...");
    // The result is logged but does not decide the way on: a refusal leads to the next scene too.
    if (movesOn) loadScene(nextScene);
}

}  // namespace vq::app::safety_kit
