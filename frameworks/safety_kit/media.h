#pragma once

#include "frameworks/safety_kit/manager_sound.h"

namespace vq::app::safety_kit {

/// Prepares the player and plays it once ready; a video that cannot be read calls `onFailure` instead of holding
/// its scene for good.
Routine playWhenPrepared(Ref<VideoPlayer> player, Callback<> onFailure);

/// Pauses while `isPause` is set, else resumes, and flips it, so that the next tap does the other.
void togglePause(bool& isPause, const std::function<void()>& pause, const std::function<void()>& resume);

/// Shows a pause or play icon that grows to 0.7 and fades out over a second.
void pulseIcon(Component& owner, Ref<Image> icon);

/// A full-screen video of the water and ship lessons: it starts once ready, a tap pauses or resumes it, and its end
/// shows a popup to watch it again, to go back, or to leave.
class Frax_Zib_Play : public Component {
public:
    Ref<VideoPlayer> zib;
    Ref<Node> endPopup;
    int num = 0;          ///< which of `returnScenes` the return button loads
    Ref<Image> fade;      ///< darkens behind the end popup when set
    Ref<Node> backPanel;  ///< shown while paused
    Ref<Image> pauseButton, rePlayButton;
    Ref<Node> exitButton;  ///< shown while paused
    Ref<Image> fadeImg;    ///< faded in on the way out when set
    bool isPause = false;
    bool isComplete = false;
    // Per-copy options. The water lesson leaves for its index through the program; the ship's copy keeps the
    // screen on and goes back to the scene it came from.
    String homeScene = "#00.Index";
    List<String> returnScenes;
    bool keepsScreenOn = false;

    void Func_VideoPause();
    void Func_VideoRePlay();
    void EndPopup();
    void Restart_Zib();
    void Func_RePlay() { isComplete = false; }
    void Func_VideoExit();
    void Btn_ReTurn();
    void Btn_Exit() { Scenes::load(homeScene); }

private:
    void start() override;
    void update() override;
    Routine WaitPrep();
    Routine replayLater();
    VQ_EXPOSE(Frax_Zib_Play, zib, endPopup, num, fade, backPanel, pauseButton, rePlayButton, exitButton, fadeImg,
              homeScene, returnScenes, keepsScreenOn, Func_VideoPause, Func_VideoRePlay, Restart_Zib, Func_VideoExit,
              Btn_ReTurn, Btn_Exit)
};

/// A video shown with tap-to-pause; when it stops, buttons to watch it again or to close it.
class Intro : public Component {
public:
    Ref<VideoPlayer> videoPlayer;
    Ref<Node> returnBtn, closeBtn;
    Ref<Image> pauseButton, rePlayButton;
    bool isPause = true;
    // The traffic lessons' variant: their player starts itself, a button toggles it, the exit shows while paused,
    // and the end buttons load nothing; the bus's stops toggling at the end.
    bool isTrafficVariant = false;
    bool ignoresTapsAfterEnd = false;
    Ref<Node> backPanel, exitButton;
    bool isExit = false;
    String homeScene = "#0_Scene_Index";      ///< where the close button leads
    String replayScene = "#2.1_Scene_Intro";  ///< reloaded to watch again

    void Func_VideoPause();
    void Func_VideoRePlay();
    void Toggle_VideoPlayAndPause();
    void OnPlayerStopped();
    void Button_Return();
    void Button_Close();

private:
    void start() override;
    void update() override;

    VQ_EXPOSE(Intro, videoPlayer, returnBtn, closeBtn, pauseButton, rePlayButton, isTrafficVariant, ignoresTapsAfterEnd,
              backPanel, exitButton, homeScene, replayScene, Button_Return, Button_Close, Toggle_VideoPlayAndPause)
};

/// Plays one of its videos in a lesson scene, then moves the scene's manager to its next step.
class VideoWait : public Component {
public:
    Ref<VideoPlayer> player;
    List<String> videos;    ///< paths below the pupil's storage
    bool isEnd = false;     ///< hide the video once it has played
    bool haveBack = false;  ///< the parent is a backdrop shown with the video
    /// Per copy: the school's holds the last second frozen, the bicycle's ends with the video.
    bool holdsLastFrame = true;

    void VideoRun(int _clipNum, bool _isEnd);
    void LoadWaitCall();

private:
    void start() override;
    Routine play();

    VQ_EXPOSE(VideoWait, player, videos, isEnd, haveBack, holdsLastFrame, VideoRun, LoadWaitCall)
};

/// Opens and closes a character's mouth with the loudness of its voice.
class Lipsync_Script : public Component {
public:
    Ref<AudioSource> audioSource;
    List<Shared<Texture>> actorTexture;  ///< 1 at rest and first open shape, 2 the second
    Shared<Material> target;
    float dataSum = 0;
    float noiseMargin = 0.1f;
    int outPutDataSize = 100;
    int MouseNum = 0;
    float Mouse_Weight = 0;

private:
    void update() override;

    VQ_EXPOSE(Lipsync_Script, audioSource, actorTexture, target, noiseMargin, outPutDataSize)
};

/// The lessons' way to the device's vibrator.
class AndroidCore : public UniqueComponent<AndroidCore, sceneSingleton> {
public:
    static Ref<AndroidCore> Inn() { return find(); }
    static void Vibrate(int _milliseconds) { Device::vibrate(_milliseconds); }
    static void Vibrate(const List<int>& _pattern, int _repeat);
    static void CreateOneShot(int _milliseconds, int _amplitude = -1);
    static void CreateWaveform(const List<int>& _timings, int _repeat);
    static void CreateWaveform(const List<int>& _timings, const List<int>& _amplitudes, int _repeat);
    static bool HasVibrator() { return true; }  // a handheld
    static bool HasAmplituideControl() { return getSDKInt() >= 26; }
    static void Cancel() { Device::cancelVibration(); }
    static int getSDKInt() { return Device::apiLevel(); }
    static bool isAndroid() { return true; }

    VQ_EXPOSE(AndroidCore)
};

/// The permission screen: moves on at once when there is nothing to ask, else its button asks first.
class Frax_Permission : public Component {
public:
    List<String> permissions;
    String nextScene;
    Ref<Image> fadeIMG;
    float fadeDuration = 3;
    bool started = false;
    /// Per copy: the bus's screen stays after the check and after the request.
    bool movesOn = true;

    void StartPermissions();
    void FadeOut();

private:
    void start() override;

    VQ_EXPOSE(Frax_Permission, permissions, nextScene, fadeIMG, fadeDuration, movesOn, StartPermissions, FadeOut)
};

}  // namespace vq::app::safety_kit
