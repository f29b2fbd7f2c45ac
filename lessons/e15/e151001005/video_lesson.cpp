/*
 * Runs the lesson as a sequence of videos, with `videocount` as the shared index that both
 * `videon` and `videoff` read. The ended events carry the introduction from video 0 to video 1 and
 * then to the menu, and `clickmenu` picks the experiment's video from there. Narrations share one
 * audio source, so a new clip takes the place of the one before.
 */
#include "lessons/e15/e151001005/video_lesson.h"

#include "common/media/media_download_manager.h"

namespace vq::app::e151001005 {

namespace {
// The file of each player, in the order of `video`.
const String videoFiles[] = {"E151001005_video_001.mp4", "E151001005_video_002.mp4", "E151001005_video_004.mp4",
                             "E151001005_video_006.mp4", "E151001005_video_010.mp4", "E151001005_video_011.mp4"};
// An index into `video`, not the number in a file's name: 4 picks E151001005_video_010.mp4.
constexpr int eggVideo = 4;
}  // namespace

void videoctrl::wake() {
    const Ref<MediaDownloadManager> media = MediaDownloadManager::Instance();
    for (int i = 0; i < video.size() && i < int(std::size(videoFiles)); ++i)
        video[i]->setUrl(media->GetMediaPath(videoFiles[i]));
    // These subscriptions need at least four players in the list; `clickmenu(3)` needs six.
    video[0]->ended.add({this, &videoctrl::videoctrl_loopPointReached});
    video[1]->ended.add({this, &videoctrl::videoctrl_loopPointReached2});
    video[3]->ended.add({this, &videoctrl::videoctrl_loopPointReached3});
}

Routine videoctrl::videon() {
    // This branch returns before the sky swap below, so `clickmenu` hides `blacksky` itself for
    // this video. Its narration is requested 0.8 seconds in.
    if (videocount == eggVideo) {
        co_await seconds(0.5f);
        video[eggVideo]->play();
        co_await seconds(0.3f);
        audioplay(5);
        co_return;
    }
    video[videocount]->play();
    co_await seconds(0.5f);
    blacksky->hide();
    sky360->show();
}

Routine videoctrl::videoff() {
    video[videocount]->stop();
    co_await nextFrame();
}

Routine videoctrl::narPlay(Shared<AudioClip> narclip) {
    co_await nextFrame();
    audiosource->setClip(narclip);
    audiosource->play();
    co_await until([this] { return !audiosource->isPlaying(); });
}

void videoctrl::startcontents() {
    // Must precede the reset, since `videoff` stops whichever video `videocount` names: with 5
    // playing, an earlier reset would stop video 0 instead.
    videostop();
    videocount = 0;
    videoplay();
    run(startcontentsCo());
}

Routine videoctrl::startcontentsCo() {
    co_await seconds(0.6f);
    audioplay(0);
}

void videoctrl::videoctrl_loopPointReached(Ref<VideoPlayer>) {
    audiostop();
    videocount = 1;
    videoplay();
    audioplay(1);
}

void videoctrl::videoctrl_loopPointReached2(Ref<VideoPlayer>) { run(videoctrl_loopPointReached2Co()); }

Routine videoctrl::videoctrl_loopPointReached2Co() {
    audioplay(2);
    // Counts from the request for the narration, not from its end, so the menu may appear while
    // the voice still speaks.
    co_await seconds(5);
    show(viewSky, gotofirstbtn);
}

void videoctrl::videoctrl_loopPointReached3(Ref<VideoPlayer>) { show(viewSky2, detailbtn); }

void videoctrl::clickmenu(int num) {
    viewSky->hide();
    show(backbtn, gotofirstbtn, blacksky);
    // Menu numbers are not video indices: 0, 1, 2 and 3 play videos 2, 4, 3 and 5.
    switch (num) {
        case 0:
            videocount = 2;
            videoplay();
            audioplay(4);
            break;
        case 1:
            viewSky->show();
            menu->hide();
            eggplane->show();
            blacksky->hide();
            videocount = eggVideo;
            videoplay();
            break;
        case 2:
            videocount = 3;
            videoplay();
            audioplay(6);
            break;
        case 3:
            videoplane->show();
            videocount = 5;
            videoplay();
            break;
        default: break;
    }
}

void videoctrl::previousbtn() {
    videostop();
    audiostop();
    player->get<AudioSource>()->play();
    hide(sky360, viewSky2, videoplane, detailbtn, eggplane, backbtn);
    show(viewSky, menu);
}

void videoctrl::firstbtn() {
    startcontents();
    // Silences only the old narration, as `startcontentsCo` requests the new one 0.6 seconds
    // later.
    audiostop();
    hide(viewSky, viewSky2, videoplane, detailbtn, eggplane, backbtn, gotofirstbtn);
    sky360->show();
}

void videoctrl::videoclose() {
    videostop();
    viewSky->hide();
}

void PointController::look(bool pointed) {
    // One flag sets both children, so exactly one look is active, however often `Over` repeats.
    node().child(0)->setActive(pointed);
    node().child(1)->setActive(!pointed);
}

}  // namespace vq::app::e151001005
