/*
 * Finds the parts of the viewer's buttons and bars by their path below a root node, and switches
 * their pictures. Each at() goes through partOf, so a layout that lacks a node fails at once with
 * both paths in the message, and the setters can use their nodes without a check.
 */
#include "frameworks/viewer360/widgets.h"

namespace vq::app::viewer360 {

Ref<Node> partOf(Ref<Node> root, StringView path) {
    const Ref<Node> part = root->find(path);
    if (!part) throw Fault(formatText("{0} has no \"{1}\"", root->path(), String(path)));
    return part;
}

VideoButton VideoButton::at(Ref<Node> button) {
    // Values are matched by position, so the stop picture has to stay ahead of the play picture,
    // unlike in setLook.
    return {button, partOf(button, "img_videostop"), partOf(button, "img_videoPlay"),
            partOf(button, "img_videoUnable")};
}

void VideoButton::setLook(Look look) const {
    img_videoplay->setActive(look == Look::Play);
    img_videostop->setActive(look == Look::Stop);
    img_videounable->setActive(look == Look::Unable);
}

StereoButton StereoButton::at(Ref<Node> button) {
    return {button, partOf(button, "img_vrmode"), partOf(button, "img_vrmodeUnable")};
}

void StereoButton::setUsable(bool usable) const {
    img_play->setActive(usable);
    img_unable->setActive(!usable);
}

VideoControl VideoControl::at(Ref<Node> bar) {
    return {bar, partOf(bar, "playpause_button/playImage"), partOf(bar, "playpause_button/pauseImage"),
            partOf(bar, "video_slider")->get<Slider>(), partOf(bar, "video_slider/curpos_text")->get<Text>()};
}

void VideoControl::showPaused(bool paused) const {
    // The button shows what a press will do, so the play picture is on while the video is paused.
    playpause_button_play->setActive(paused);
    playpause_button_pause->setActive(!paused);
}

CloseUpContainer CloseUpContainer::at(Ref<Node> container) {
    return {partOf(container, "btn_next"), partOf(container, "btn_prev"),
            partOf(container, "navi_pgnum/txt_navi_pgnum")->get<Text>(), partOf(container, "pg1/img1_1")->get<Image>()};
}

}  // namespace vq::app::viewer360
