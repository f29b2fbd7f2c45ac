/*
 * Moves the player between viewpoints behind a black fade, lights and counts the objects to visit,
 * and runs narration and two videos with chapter jumps and progress bars. Playerctrl::wake fills
 * the lists and marks that the hub's other methods index, so it has to run before them. Buttons
 * only set flags in Audioctrl; its update turns a chapter flag into a seek and a routine that
 * pauses and resumes. videoctrl::update watches the playback place and marks a video's end with a
 * full bar, which the play buttons later read as a wish to replay. originpos brings the hub and
 * the media back to their starting state.
 */
#include "lessons/e15/e152002006/heritage_tour.h"

#include "common/media/media_download_manager.h"

namespace vq::app::e152002006 {

namespace {
constexpr float panelSeconds = 0.2f;
constexpr int lastVisit = 10;  // visit marks run from 0 to 10

/// The whole-second place of a video: its minutes, and its seconds within the minute.
struct Clock {
    int minutes, seconds;
};

// Both parts round down, so 81.5 s gives 1 minute and 21 seconds. The end tests in
// videoctrl::update compare these whole seconds.
Clock clockOf(double seconds) {
    const int minutes = static_cast<int>(std::floor(seconds / 60));
    return {minutes, static_cast<int>(std::floor(seconds - 60.0 * minutes))};
}

/// Logs the video's length and place; returns the place.
Clock logVideo(const VideoPlayer& player) {
    const double total = double(player.frameCount()) / player.frameRate();
    const Clock length = clockOf(total);
    logInfo("_totalTime :{0}_minute{1}", total, length.minutes);
    logInfo("{0:00}:{1:00}", length.minutes, length.seconds);
    const Clock place = clockOf(double(player.frame()) / player.frameRate());
    logInfo("{0:00}:{1:00}", place.minutes, place.seconds);
    return place;
}

/// The chapters of a video: its request flags, their times and the bar's fill at each.
struct Chapter {
    // A pointer to a member lets one loop test and clear the separate flags of Audioctrl through
    // this->*request.
    bool Audioctrl::* request;
    float seconds, fill;
};

constexpr Chapter tombChapters[] = {
    {&Audioctrl::vandrel10sec, 10, 0.122f}, {&Audioctrl::vandrel20sec, 20, 0.255f},
    {&Audioctrl::vandrel30sec, 30, 0.377f}, {&Audioctrl::vandrel40sec, 40, 0.5f},
    {&Audioctrl::vandrel50sec, 50, 0.626f}, {&Audioctrl::vandrel60sec, 60, 0.7458f},
    {&Audioctrl::vandrel70sec, 70, 0.871f},
};
// Each fill lies near seconds / waitTime2, by default 48: 40 / 48 = 0.833, entered as 0.83. When
// several flags are set, the first in table order is served, both by update and by the routine
// that clears it.
constexpr Chapter pagodaChapters[] = {
    {&Audioctrl::is10sec, 10, 0.2f},
    {&Audioctrl::is20sec, 20, 0.4f},
    {&Audioctrl::is30sec, 30, 0.6f},
    {&Audioctrl::is40sec, 40, 0.83f},
};
}  // namespace

void fadePanelIn(const Ref<CanvasGroup>& group) {
    // A panel that is visible or still fading is left alone, so repeated calls start no second
    // tween; a call that comes during a fade is dropped, not queued.
    if (group->alpha() != 0) return;
    tween::fade(group, 1, panelSeconds);
    group->interactable = group->blocksRaycasts = true;
}

void fadePanelOut(const Ref<CanvasGroup>& group) {
    if (group->alpha() != 1) return;
    tween::fade(group, 0, panelSeconds);
    group->interactable = group->blocksRaycasts = false;
}

void restartTweens(const Ref<Node>& node) {
    for (const Ref<TweenAnimation>& each : node->getAll<TweenAnimation>()) each->restart();
}

void rewindTweens(const Ref<Node>& node) {
    for (const Ref<TweenAnimation>& each : node->getAll<TweenAnimation>()) each->rewind();
}

void toggleTweens(const Ref<Node>& node) {
    for (const Tween& each : tween::of(node)) each.togglePause();
}

void switchOutline(const Ref<Outline>& outline, bool on) {
    outline->setEnabled(on);
    // The collider follows the outline, so an object that is not lit cannot be hit either. An
    // object without a collider just changes its outline.
    if (const Ref<Collider> collider = outline->node().get<Collider>()) collider->setEnabled(on);
}

// The player hub.

void Playerctrl::wake() {
    if (canvasGroup) canvasGroup = playerGroup->get<CanvasGroup>();
    if (canvasGroup3) canvasGroup3 = playerGroup3->get<CanvasGroup>();
    if (canvasGroup5) canvasGroup5 = playerGroup5->get<CanvasGroup>();
    // The order of the children is the numbering that teleport uses: viewpoint 0 is the first
    // child of movepointpar.
    movepoints = movepointpar->children();
    objs = objectpar->children();
    btnobj_name.clear();
    for (int k = 0; k < 4; ++k) btnobj_name.add(vandrelctrl2->objGroup2->child(k));
    for (int key = 0; key <= lastVisit; ++key) checkdic.set(key, false);
    // Inactive children are included because collideron and collideroff work from this list alone
    // and would otherwise miss parts of the panel that are hidden now.
    colliders = playerGroup3->getAllInChildren<Collider>(Inactive::Include);
    collideroff();
}

void Playerctrl::start() {
    for (const Ref<Outline>& outline : outlines) {
        // Empty slots are allowed here, but switchOutlines and clickcheckvandrel do not test
        // theirs, so the slots they reach need an outline.
        if (outline) switchOutline(outline, false);
    }
    hide(objs);
    rotstop();
    pointdisappear();
    point2disappear();
    point0disappear();
    hide(maitayaobj, miobjs);
}

void Playerctrl::CharacterTeleport(Callback<> callback, Ref<Node> pos) {
    // A request made during a move is dropped together with its callback; isMove stays set until
    // FadeOut has finished.
    if (isMove) return;
    OnCompleteCallBack = std::move(callback);
    isMove = true;
    FadeIn(pos);
}

void Playerctrl::FadeIn(Ref<Node> pos) {
    if (!ableFade) return;
    ableFade = false;
    // An older tween on the image would go on changing the alpha that is set here.
    tween::kill(image);
    image->color = Color(0, 0, 0, 0);
    tween::fade(image, 1, fadeDuration).onComplete({this, [this, pos] {
                                                        // Released before FadeOut is called, because FadeOut
                                                        // returns at once while ableFade is false. The
                                                        // position changes at full black, so the jump is not
                                                        // seen.
                                                        ableFade = true;
                                                        node().setPosition(pos->position());
                                                        FadeOut();
                                                    }});
}

void Playerctrl::FadeOut() {
    if (!ableFade) return;
    ableFade = false;
    tween::kill(image);
    image->color = Color(0, 0, 0, 1);
    tween::fade(image, 0, fadeDuration)
        .onComplete({this, [this] {
                         // Both flags are cleared before the callback runs, so the callback may
                         // itself start the next teleport.
                         isMove = false;
                         ableFade = true;
                         if (OnCompleteCallBack)
                             OnCompleteCallBack();
                         else
                             logWarning("캐릭터 이동이 완료되었지만 콜백이 지정되지 않았습니다.");
                     }});
}

void Playerctrl::teleport(int viewpoint, const String& arrived) {
    // The text is captured by copy, since the callback runs after both fades, about 1 s later at
    // the default fadeDuration, when the caller's string may be gone.
    CharacterTeleport({this, [arrived] { logInfo(arrived); }}, movepoints[viewpoint]);
}

// If the panel is already up, textcanvasfadein does nothing and just the text changes.
void Playerctrl::say(const String& caption) {
    text->setText(caption);
    textcanvasfadein();
}

void Playerctrl::collideron() {
    for (const Ref<Collider>& collider : colliders) collider->setEnabled(true);
}

void Playerctrl::collideroff() {
    for (const Ref<Collider>& collider : colliders) collider->setEnabled(false);
}

void Playerctrl::rot() {
    for (const Ref<Node>& obj : objs) restartTweens(obj);
}

void Playerctrl::rotstop() {
    for (const Ref<Node>& obj : objs) toggleTweens(obj);
}

void Playerctrl::switchOutlines(int first, int last, bool on) {
    for (int k = first; k <= last; ++k) switchOutline(outlines[k], on);
}

// Counts a mark the first time it is visited: with click at 2, two calls raise checkcount by 1. A
// click outside 0 to 10 is neither counted nor logged.
void Playerctrl::clicks() {
    if (!checkdic.contains(click)) return;
    if (!checkdic[click]) {
        checkdic[click] = true;
        ++checkcount;
    }
    logInfo("{0}", checkcount);
}

// Leaves checkcount as it is; a caller that starts afresh must set it to 0 itself, as originpos
// does.
void Playerctrl::clickreset() {
    for (int key = 0; key <= lastVisit; ++key) {
        if (checkdic[key]) checkdic[key] = false;
    }
}

// The mark's key is also the index of its outline. Run after a whole range has been lit, this puts
// out the objects already visited.
void Playerctrl::clickcheckvandrel() {
    for (int key = 0; key <= lastVisit; ++key) {
        if (checkdic[key]) switchOutline(outlines[key], false);
    }
}

void Playerctrl::originpos() {
    teleport(0, "=================> 처음 위치로 ");
    // Tweened directly, because fadePanelOut would skip a panel whose alpha is still between 0 and
    // 1.
    tween::fade(canvasGroup, 0, panelSeconds);
    tween::fade(canvasGroup3, 0, panelSeconds);
    point0disappear();
    pointdisappear();
    point2disappear();
    audioctrl->audiostop();
    audioctrl->run(audioctrl->videoff());
    maitrayactrl->maitrastopco();
    vandrelctrl2->vandrelstopco();
    hide(objs);
    for (const Ref<Outline>& outline : outlines) {
        if (outline) switchOutline(outline, false);
    }
    clickreset();
    checkcount = 0;
    run(_originpos());
    String marks;
    for (int key = 0; key <= lastVisit; ++key) marks += formatText("key :{0}Value : {1} ", key, checkdic[key]);
    logInfo(marks);
    audioctrl->mediareset();
}

Routine Playerctrl::_originpos() {
    // Matches the two fades of the teleport, 0.5 s each by default, so the site points return when
    // the view is clear.
    co_await seconds(1);
    playerGroup->child(0)->show();
    playerGroup->child(1)->hide();
    show(points[0], points[11]);
}

// Narration and videos.

void Audioctrl::wake() {
    const Ref<MediaDownloadManager> media = MediaDownloadManager::Instance();
    video[0]->setUrl(media->GetMediaPath("e152002006_video_001.mp4"));
    video[1]->setUrl(media->GetMediaPath("e152002006_video_002.mp4"));
}

Routine Audioctrl::_narintro() {
    const Ref<Playerctrl> player = Playerctrl::Instance();
    co_await seconds(1);
    gotofirstui->show();
    player->say(
        "백제 무령왕의 무덤인 무령왕릉과 백제 무왕 때 세운 미륵사의 터를 둘러보아요.\n원하는 곳을 선택해 보세요.");
    audioplay(0);
    // The second clip and the site points come 1 + 5.7 = 6.7 s after the start, and the caption
    // begins to fade at 8.2 s.
    co_await seconds(5.7f);
    audioplay(1);
    show(player->points[0], player->points[11]);
    co_await seconds(1.5f);
    player->textcanvasfadeout();
}

// Waits for the shared source to fall silent, not for its own clip: another clip started on the
// source can keep this routine waiting longer.
Routine Audioctrl::narPlay(Shared<AudioClip> clip) {
    co_await nextFrame();
    audiosource->setClip(clip);
    audiosource->play();
    while (audiosource->isPlaying()) co_await nextFrame();
}

void Audioctrl::tv1bar() {
    istv1 = true;
    logInfo("tv1");
}

void Audioctrl::tv2bar() {
    istv2 = true;
    logInfo("tv2");
}

Routine Audioctrl::videon() {
    const Ref<VideoPlayer> player = current();
    player->prepare();
    // Preparation gets one second at most; play is then called whether or not it has finished.
    if (!player->isPrepared()) co_await seconds(1);
    player->play();
    co_await seconds(1);
    istv1 = istv2 = true;
}

Routine Audioctrl::videoff() {
    current()->stop();
    co_await nextFrame();
}

Routine Audioctrl::pauseCo() {
    current()->pause();
    istv1 = istv2 = false;
    co_await nextFrame();
}

Routine Audioctrl::replayCo() {
    tv1->setFillAmount(0);
    tv2->setFillAmount(0);
    // Stops the video first, so that videon starts it anew after the half second instead of
    // resuming it.
    run(videoff());
    istv1 = istv2 = false;
    co_await seconds(0.5f);
    run(videon());
    // Sets the bar flags at once if playback has already begun; otherwise videon sets them one
    // second after its play call.
    if (anyPlays()) istv1 = istv2 = true;
    if (videocount == 1) {
        pausebtn->show();
        playbtn->hide();
    } else {
        vandrelpausebtn->show();
        vandrelplaybtn->hide();
    }
}

void Audioctrl::vandrelplaystop() {
    const bool playing = isvandrelvideoplay;
    // Cancels a pending videon or replayCo, which could otherwise start the video again after this
    // press has paused it.
    stopAllRoutines();
    if (playing) {
        vandrelpausebtn->hide();
        vandrelplaybtn->show();
        run(pauseCo());
        if (tv1->fillAmount() == 1) run(replayCo());
        isvandrelvideoplay = false;
    } else {
        vandrelplaybtn->hide();
        vandrelpausebtn->show();
        run(videon());
        isvandrelvideoplay = true;
    }
}

// A replay from an ended video switches this panel's own buttons and leaves the toggle set, so that the next press
// pauses the video that now plays.
void Audioctrl::playandstop() {
    const bool playing = isvideoplay;
    stopAllRoutines();
    if (playing) {
        pausebtn->hide();
        playbtn->show();
        run(pauseCo());
        // At the video's end videoctrl fills the bar to exactly 1 and reset2 sets isvideoplay, so
        // a press on the play button arrives in this branch and means replay.
        if (tv2->fillAmount() == 1) {
            run(replayCo());
            return;
        }
        isvideoplay = false;
    } else {
        playbtn->hide();
        pausebtn->show();
        run(videon());
        isvideoplay = true;
    }
}

void Audioctrl::mediareset() {
    reset2();
    istv1 = istv2 = false;
    playbtn->hide();
    pausebtn->show();
    tv1->setFillAmount(0);
    tv2->setFillAmount(0);
}

void Audioctrl::reset2() {
    for (const Chapter& chapter : tombChapters) this->*chapter.request = false;
    for (const Chapter& chapter : pagodaChapters) this->*chapter.request = false;
    // True stands for a running video, so the first press after a reset takes the pausing branch.
    isvideoplay = isvandrelvideoplay = true;
}

void Audioctrl::update() {
    if (!anyPlays()) return;
    if (istv1) {
        for (const Chapter& chapter : tombChapters) {
            if (!(this->*chapter.request)) continue;
            video[0]->setTime(chapter.seconds);
            tv1->setFillAmount(chapter.fill);
            run(vandrelCo());
            // One request is served per frame; a second flag stays set for a later update.
            break;
        }
    }
    if (istv2) {
        // Grows with time, not with the video's place: at the default 48, half a second adds about
        // 0.01. The tomb's bar is advanced in videoctrl::update instead.
        tv2->setFillAmount(tv2->fillAmount() + Time::delta() / waitTime2);
        for (const Chapter& chapter : pagodaChapters) {
            if (!(this->*chapter.request)) continue;
            video[1]->setTime(chapter.seconds);
            tv2->setFillAmount(chapter.fill);
            run(maitrasecCo());
            break;
        }
    }
}

Routine Audioctrl::vandrelCo() {
    current()->pause();
    logInfo("pause");
    istv1 = true;
    co_await seconds(0.5f);
    logInfo("playagain");
    run(videon());
    // The flag is cleared in the same step that starts videon, before update can see it again;
    // left set, it would make update seek to the chapter over and over.
    for (const Chapter& chapter : tombChapters) {
        if (this->*chapter.request) {
            this->*chapter.request = false;
            break;
        }
    }
}

// Follows the same course as vandrelCo for the pagoda's flags. While the pause lasts and the other
// video is still, anyPlays is false and update does not start this routine twice.
Routine Audioctrl::maitrasecCo() {
    current()->pause();
    logInfo("pause");
    istv2 = true;
    co_await seconds(0.5f);
    logInfo("playagain");
    run(videon());
    for (const Chapter& chapter : pagodaChapters) {
        if (this->*chapter.request) {
            this->*chapter.request = false;
            break;
        }
    }
}

void videoctrl::update() {
    const Ref<VideoPlayer> pagoda = audioctrl->video[1], tomb = audioctrl->video[0];
    if (pagoda->isPlaying() && pagoda->frameRate() > 0) {
        // True in each frame of second 48, so the steps below run many times; repeating them gives
        // the same result.
        if (logVideo(*pagoda).seconds == 48) {
            audioctrl->tv2->setFillAmount(1);
            audioctrl->pausebtn->hide();
            audioctrl->playbtn->show();
            audioctrl->reset2();
        }
    }
    if (tomb->isPlaying() && tomb->frameRate() > 0) {
        const Clock place = logVideo(*tomb);
        // Sets the narration volume to 1 at every place except 1:20 to 1:59.
        if (!(place.minutes == 1 && place.seconds > 19)) audioctrl->audiosource->volume = 1;
        if (place.minutes == 1 && place.seconds == 21) {
            audioctrl->tv1->setFillAmount(1);
            audioctrl->vandrelpausebtn->hide();
            audioctrl->vandrelplaybtn->show();
            audioctrl->reset2();
        }
        const double total = double(tomb->frameCount()) / tomb->frameRate();
        // Stops adding at 81 s, which is 1:21, where the block above has set the bar to 1.
        if (double(tomb->frame()) / tomb->frameRate() < 81)
            audioctrl->tv1->setFillAmount(audioctrl->tv1->fillAmount() + Time::delta() / float(total));
    }
}

}  // namespace vq::app::e152002006
