#pragma once

#include "common/vr/aim_controller.h"
#include "lessons/e16/e161002013/spine.h"

namespace vq::app::e161002013 {

/// Plays one of the lesson's videos on a TV, and starts it again when the internet comes back after a loss.
class TV_ScreenPlayer : public Component {
public:
    enum class MediaPlayerEventType { Started, FinishedPlaying, Error };
    enum class ErrorCode { None, LoadFailed };

    Ref<VideoPlayer> mediaPlayer;  ///< found on its own node
    Ref<Renderer> applyToMesh;     ///< the screen's mesh, found on its own node
    bool isPlaying = false;        ///< started or failed to load, and not yet at its end
    Ref<Node> objWifiPopup;
    int index = -1;
    List<String> videosURL = {"e161002013_video_001_360.mp4", "e161002013_video_002_360.mp4",
                              "e161002013_video_003_360.mp4", "e161002013_video_004_360.mp4"};

    void Play(int index);
    void Stop() { mediaPlayer->stop(); }
    void Reset();
    void MediaPlayerEvent(Ref<VideoPlayer> player, MediaPlayerEventType type, ErrorCode error);

private:
    void wake() override;
    void start() override { corWifiCheck = run(CorWifiCheck()); }
    Routine CorWifiCheck();
    Routine CorCheckInternetConnection();
    void connectionChecked(bool connected);

    RoutineHandle corWifiCheck;
    bool disconnected = false;

    VQ_EXPOSE(TV_ScreenPlayer, objWifiPopup, videosURL, Play, Stop, Reset)
};

/// An explanation panel: pages with back and next arrows, a narration for each page, and, with `autonNext`, the
/// click of `vrevent` once the narration has ended.
class ImageChangeView : public Component {
public:
    Ref<Node> viewObject;
    List<Ref<Node>> imageObject;  ///< the pages
    List<Ref<Node>> arrowObejct;  ///< back, next; may be empty
    int index = 0;
    Ref<AudioSource> source;
    List<Shared<AudioClip>> audioClip;  ///< by page; may be shorter, and an entry may be empty
    bool autonNext = false;
    Ref<VRInteractionButton> vrevent;

    void ShowImageView();
    void HideImageView();
    void SetImage();
    void OnClickNextImage();
    void OnClickBackImage();
    Routine AudioCheckNextPlaye();

private:
    RoutineHandle currentEnumerator;

    VQ_EXPOSE(ImageChangeView, viewObject, imageObject, arrowObejct, index, source, audioClip, autonNext, vrevent,
              ShowImageView, HideImageView, SetImage, OnClickNextImage, OnClickBackImage)
};

/// A picture that the gaze brings to the front at twice its size while its neighbours fade.
class TweenImage : public Component {
public:
    enum class TweenImageState { Back, Tweening, Front };

    TweenImageState state = TweenImageState::Back;
    float duraiton = 0.2f;  ///< seconds

    void GoFront();
    void GoBack();

private:
    void wake() override;

    Ref<Node> grandParent, parent;
    Vec3 initPos, initScale;
    Ref<CanvasGroup> canvasGroup;  // the parent's

    VQ_EXPOSE(TweenImage, state, duraiton, GoFront, GoBack)
};

/// Shows its panel for three seconds whenever it is enabled.
class AutoImageHide : public Component {
public:
    Ref<Node> panelObject;

private:
    void onEnable() override;
    void onDisable() override;
    Routine showAWhile();

    RoutineHandle current;

    VQ_EXPOSE(AutoImageHide, panelObject)
};

/// A hint at the top of the view about something that lies below it: it gives way as the view looks down past
/// `fadesFrom` degrees below the level of `body`, and is gone at `fadesTo`, before what it points to comes up under it.
class LookDownFade : public Component {
public:
    Ref<Node> view, body;
    float fadesFrom = 40, fadesTo = 50;

private:
    void onEnable() override { lateUpdate(); }
    void lateUpdate() override;

    VQ_EXPOSE(LookDownFade, view, body, fadesFrom, fadesTo)
};

}  // namespace vq::app::e161002013
