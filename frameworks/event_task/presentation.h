#pragma once

#include "engine/engine.h"
#include "frameworks/task_runner/common_assets.h"
#include "frameworks/task_runner/videos.h"

/// The small scene pieces of the viewer lessons told with event tasks: explanation pages, the strip that marks the
/// lesson's part, video popups, and objects that go away by themselves.
namespace vq::app::event_task {

/// Explanation pages turned by a previous and a next button. `Plain` hides the next button on the last page;
/// `Closing` keeps it, and past the last page hides the viewer and lets the script go on; `Prompting` is plain and
/// makes the next button blink ("FadeInOut") 5 s after page 0 and after each arrival on pages 1 to 4 that have not
/// been left yet (page 4 on every arrival). A prompt once started is never cancelled.
class PresentationUI : public Component {
public:
    enum class Kind { Plain, Closing, Prompting };

    Kind kind = Kind::Plain;
    List<Ref<Node>> presentationUI;
    Ref<Image> beforeBtn;
    Ref<Image> afterBtn;
    int pageNumber = 0;
    bool canBlink1 = true, canBlink2 = true, canBlink3 = true, canBlink4 = true, canBlink5 = true;

    void PageTransition(bool Left);

private:
    void start() override;
    Routine prompt();
    bool* blinkFlag(int page);

    VQ_EXPOSE(PresentationUI, kind, presentationUI, beforeBtn, afterBtn, PageTransition)
};

/// Marks the lesson's current part; off in the viewer.
class NaviDisable : public Component {
public:
    List<Ref<Node>> naviUI;

    /// Shows marker `Number` alone; a number outside the list leaves all hidden.
    void PageTransition(int Number);

private:
    void start() override;

    VQ_EXPOSE(NaviDisable, naviUI, PageTransition)
};

/// Hides its object `lifeTime` seconds after it first started.
class DisableObject : public Component {
public:
    float lifeTime = 5;  ///< seconds

private:
    void start() override { run(hideLater()); }
    Routine hideLater();

    VQ_EXPOSE(DisableObject, lifeTime)
};

/// Drifts forward a unit a second and goes once it is past z = 25.
class MoveForward : public Component {
private:
    void update() override;

    VQ_EXPOSE(MoveForward)
};

/// Two sounds that its animations call, over whatever plays.
class AnimationSoundPlay : public Component {
public:
    Shared<AudioClip> audioClip_TangTang;
    Shared<AudioClip> audioClip_BMment;

    void sound_TangTang();
    void sound_BMment();

private:
    void wake() override { audioSource = node().get<AudioSource>(); }

    Ref<AudioSource> audioSource;

    VQ_EXPOSE(AnimationSoundPlay, audioClip_TangTang, audioClip_BMment, sound_TangTang, sound_BMment)
};

/// Puts its objects away while the common asset control's close question shows, so that nothing stays usable behind
/// it, and brings back those it put away once the question closes. One that the script shows meanwhile waits with them.
/// So too while the opening's notice or mode choice shows, whose window would stand over them, cut across, behind its
/// dim.
class PutAwayWhileAsking : public Component {
public:
    Ref<task_runner::DovelCommonAssetCtrl> commonAssets;
    List<Ref<Node>> objects;

private:
    void wake() override;
    void lateUpdate() override;
    void onAsk();
    void onAnswer();
    void putAway();
    void bringBack();

    bool asking_ = false;
    bool opening_ = false;
    List<Ref<Node>> away_;

    VQ_EXPOSE(PutAwayWhileAsking, commonAssets, objects)
};

/// A video popup: whenever it is shown it plays its lesson video for `videoLength` seconds, however long the file
/// runs, then raises `OnFinish` (the scene lets the script go on with it) and hides itself half a second later. A video
/// that cannot be played raises it at once, so that the script is not held.
class VideoCtrl : public task_runner::VideoController {
public:
    float videoLength = 0;  ///< seconds

    VideoCtrl() { playsWhenShown = true; }

private:
    Routine whilePlaying(Ref<VideoPlayer> video) override;

    VQ_EXPOSE(VideoCtrl, videoLength)
};

}  // namespace vq::app::event_task
