#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::marker_kit {

/// A window that plays one clip, with play and pause buttons, a seek slider and time labels.
class VideoPopup_O : public Component {
public:
    Ref<Node> VideoPopup;               ///< the window
    Ref<Node> PlayButton, PauseButton;  ///< optional
    Ref<Text> PlayTimeLabel;            ///< without it nothing follows the playback
    Ref<Text> VideoTimeLabel;           ///< optional
    Ref<Slider> PlaySlider;             ///< optional
    Ref<vq::VideoPlayer> VideoPlayer;   ///< with a clip
    Ref<RawImage> VideoTexture;
    Shared<Texture> DefaultVideoTexture;  ///< shown until the video plays
    Shared<Texture> RenderVideoTexture;   ///< what the player writes into; default: its own texture

    void ShowVideoPopup();
    void ShowVideoPopupAndInit();
    void Prepare() { VideoPlayer->prepare(); }
    void Play();
    void Pause();
    void CloseVideoPopup();
    void OnSliderChange();
    /// "01:15", or from an hour on "1:02:05".
    static String GetTimeString(float totalSeconds);

private:
    void wake() override;
    void update() override;
    Routine waitAndPlay();
    void showButtons(bool playing);
    float clipLength() const { return VideoPlayer->clip() ? float(VideoPlayer->clip()->length()) : 0; }

    float sliderValue = 0;  // the last that it wrote or accepted

    VQ_EXPOSE(VideoPopup_O, VideoPopup, PlayButton, PauseButton, PlayTimeLabel, VideoTimeLabel, PlaySlider, VideoPlayer,
              VideoTexture, DefaultVideoTexture, RenderVideoTexture, ShowVideoPopup, ShowVideoPopupAndInit, Prepare,
              Play, Pause, CloseVideoPopup)
};

}  // namespace vq::app::marker_kit
