#pragma once

#include "engine/engine.h"

/// The groups of objects that the detail page and the full view's two containers each have.
namespace vq::app::viewer360 {

/// The object at a path below `root`. A missing one is a Fault.
Ref<Node> partOf(Ref<Node> root, StringView path);

struct VideoButton {
    enum class Look { Play, Stop, Unable };

    static VideoButton at(Ref<Node> button);
    /// Shows that one of its three pictures.
    void setLook(Look look) const;

    Ref<Node> button, img_videostop, img_videoplay, img_videounable;
};

struct StereoButton {
    static StereoButton at(Ref<Node> button);
    void setUsable(bool usable) const;

    Ref<Node> button, img_play, img_unable;
};

/// The bar under a video. Its scrubber counts frames.
struct VideoControl {
    static VideoControl at(Ref<Node> bar);
    /// Offers "play" while the video is paused, and "pause" otherwise.
    void showPaused(bool paused) const;

    Ref<Node> bar, playpause_button_play, playpause_button_pause;
    Ref<Slider> videoScrubber;
    Ref<Text> txtTime;
};

/// An enlarged description picture with its counter and arrows.
struct CloseUpContainer {
    static CloseUpContainer at(Ref<Node> container);

    Ref<Node> btn_next, btn_prev;
    Ref<Text> txtDescImgsPgNum;
    Ref<Image> img_DescCloseUp;
};

}  // namespace vq::app::viewer360
