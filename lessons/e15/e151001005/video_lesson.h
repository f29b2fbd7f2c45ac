#pragma once

#include "engine/engine.h"

namespace vq::app::e151001005 {

/// Plays the lesson's six cached videos with their narrations: an introduction of two, then a menu of four
/// experiments, each with a way back to the menu and to the beginning.
class videoctrl : public Component {
public:
    int videocount = 0;  ///< the video played last
    List<Ref<VideoPlayer>> video;
    List<Shared<AudioClip>> audioclip;
    Ref<AudioSource> audiosource;
    Ref<Node> player;  ///< its sound answers the previous button
    Ref<Node> viewSky, viewSky2, sky360, blacksky, videoplane, eggplane;
    Ref<Node> detailbtn, menu, startbtn, backbtn, gotofirstbtn;

    void aftervideodownload() { startbtn->show(); }
    void startcontents();
    void clickmenu(int num);
    void previousbtn();
    void firstbtn();
    void videoclose();
    void videoplay() { run(videon()); }
    void videostop() { run(videoff()); }
    void audioplay(int audionum) { run(narPlay(audioclip[audionum])); }
    void audiostop() { audiosource->stop(); }

    void videoctrl_loopPointReached(Ref<VideoPlayer> source);
    void videoctrl_loopPointReached2(Ref<VideoPlayer> source);
    void videoctrl_loopPointReached3(Ref<VideoPlayer> source);

private:
    void wake() override;
    void start() override { hide(backbtn, gotofirstbtn); }

    Routine videon();
    Routine videoff();
    Routine narPlay(Shared<AudioClip> narclip);
    Routine startcontentsCo();
    Routine videoctrl_loopPointReached2Co();

    VQ_EXPOSE(videoctrl, videocount, video, audioclip, audiosource, player, viewSky, viewSky2, sky360, blacksky,
              videoplane, eggplane, detailbtn, menu, startbtn, backbtn, gotofirstbtn, aftervideodownload, startcontents,
              clickmenu, previousbtn, firstbtn, videoclose, videoplay, videostop, audioplay, audiostop)
};

/// A point of the view with a normal look (child 1) and a look for while the gaze or the pointer is on it (child 0).
class PointController : public Component {
public:
    void Click() { look(false); }
    void Over() { look(true); }
    void Exit() { look(false); }

private:
    void start() override { look(false); }
    void look(bool pointed);

    VQ_EXPOSE(PointController, Click, Over, Exit)
};

}  // namespace vq::app::e151001005
