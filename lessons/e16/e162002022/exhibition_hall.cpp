/*
 * Runs a virtual exhibition hall: a pupil is carried between an entrance, film booths, photo
 * booths and a quiz room, with narration, captions and films timed to each stop. playerctrl steers
 * the walk through timed routines and drives mediactrl, which owns the panels, the sound and the
 * film players. mediactrl advances the film bars by elapsed time, while videoctrl reads the
 * players' frame numbers and corrects the bars at start and end. The film and photo tables, the
 * node lists and the clips are matched by index alone, so their orders must agree. Many steps undo
 * what an earlier stop left showing, which makes their order matter.
 */
#include "lessons/e16/e162002022/exhibition_hall.h"

#include <algorithm>
#include <cmath>

#include "common/media/media_download_manager.h"
#include "common/media/narration_step.h"
#include "common/ui/panel_fade.h"
#include "common/vr/player_controller.h"

namespace vq::app::e162002022 {

namespace {

// One row per film. The jump marks are fifths of the length given by the end mark: 1:44 is 104
// seconds, so the marks step by 20.8.
struct Film {
    const char* file;
    float jumps[4];  // seconds at 20, 40, 60 and 80 per cent
    int endMinutes, endSeconds;
    bool secondsAlone;  // the end mark and the start are read from the seconds only
};

// The row number is the film number throughout: video, tvbar, playbtn, pausebtn, jumpsOf,
// filmArrivals and the booths' destinations follow this order, so a row can't move alone.
const Film filmTable[mediactrl::films] = {
    {"e162002022_video_001.mp4", {9.8f, 19.6f, 29.4f, 39.2f}, 0, 49, true},
    {"e162002022_video_002.mp4", {9.2f, 18.4f, 27.6f, 36.8f}, 0, 46, true},
    {"e162002022_video_003.mp4", {14.2f, 28.4f, 42.6f, 56.8f}, 1, 11, false},
    {"e162002022_video_004.mp4", {20.8f, 41.6f, 62.4f, 83.2f}, 1, 44, false},
    {"e162002022_video_005.mp4", {18, 36, 54, 72}, 1, 30, false},
    {"e162002022_video_006.mp4", {15.2f, 30.4f, 45.6f, 60.8f}, 1, 16, false},
};

// photos decides when pageNext hides the next arrow, clip is an index into mediactrl's audioclip,
// and arrived is only logged.
struct PhotoSet {
    int photos;
    int clip;
    const char* arrived;
};

// The order sports, economy, culture, family is shared with counterOf, setCaption, clickphoto and
// clickphotoUI.
const PhotoSet photoSets[] = {
    {5, 18, "==================> 스포츠 사진"},
    {3, 20, "==================> 경제 사진"},
    {4, 19, "==================> 문화 사진"},
    {2, 21, "==================> 이산가족 사진"},
};

const char* const filmArrivals[] = {
    "==================> 7.4 남북 공동 선언",  "====================> 남북 UN동시 가입",
    "====================> 남북 기본 합의서",  "====================> 남북정상회담_2000",
    "====================> 남북정상회담_2007", "====================> 남북정상회담_2018",
};

// Indexed from 0 by quiznum, but the values count buttons from 1: the second question, quiznum 1,
// is answered by button 3.
constexpr int rightButtons[] = {1, 3, 1, 1};  // by question
constexpr int firstQuestionClip = 24;

struct Clock {
    int minutes, seconds;
};

// Cuts a time in seconds down to whole minutes and seconds: 104.5 gives 1 minute, then 44.5 left
// over, so 1:44.
Clock clockOf(double total) {
    const int minutes = int(std::floor(total / 60));
    return {minutes, int(std::floor(total - 60 * minutes))};
}

}  // namespace

// ---- panels, narration and films

void mediactrl::wake() {
    // A group already set is kept; only an empty one is looked up on its node.
    if (!textcanvasGroup) textcanvasGroup = textGroup->get<CanvasGroup>();
    if (!photocanvasGroup) photocanvasGroup = photoGroup->get<CanvasGroup>();
    if (!phototextcanvasGroup) phototextcanvasGroup = phototextGroup->get<CanvasGroup>();
    if (!quizcanvasGroup) quizcanvasGroup = quizGroup->get<CanvasGroup>();
    const Ref<MediaDownloadManager> media = MediaDownloadManager::Instance();
    for (int i = 0; i < films; ++i) video[i]->setUrl(media->GetMediaPath(filmTable[i].file));
    // Colliders on inactive nodes are collected too, so that switchColliders reaches them whatever
    // is showing now. The list is taken once; colliders added under the panel later are not in it.
    colliders = quizGroup->getAllInChildren<Collider>(Inactive::Include);
}

// isvideoplay becomes true although no film has been started here. playandstop2 and the resuming
// branch of playandstop need it false, so they pass a film over until a pause or stop clears its
// flag.
void mediactrl::start() {
    hidequizcanvas();
    for (int i = 0; i < films; ++i) {
        for (bool& flag : jumpsOf(i)) flag = false;
        isvideoplay[i] = true;
    }
}

void mediactrl::showPanel(Ref<CanvasGroup> group) { showPanelIfHidden(group); }
void mediactrl::hidePanel(Ref<CanvasGroup> group) { hidePanelIfShown(group); }

void mediactrl::showquizcanvas() {
    showPanel(quizcanvasGroup);
    colliderOn();
}

void mediactrl::hidequizcanvas() {
    hidePanel(quizcanvasGroup);
    colliderOff();
}

void mediactrl::switchColliders(bool on) {
    for (const Ref<Collider>& collider : colliders) collider->setEnabled(on);
}

// The walk asks for indexes up to 34, so audioclip needs at least 35 entries. The routine belongs
// to this component, which is why playerctrl calls audiostop besides stopping its own routines.
void mediactrl::audioplay(int n) { run(playUntilSilent(audiosource, audioclip[n])); }

// Returns the field itself, not a copy, so callers set and clear the real requests. film must be 0
// to 5; nothing checks it.
List<bool>& mediactrl::jumpsOf(int film) {
    List<bool>* flags[] = {&is1972, &isUN, &is1991, &is2000, &is2007, &is2018};
    return *flags[film];
}

int mediactrl::playingFilm() const {
    for (int i = 0; i < films; ++i) {
        if (video[i]->isPlaying()) return i;
    }
    return -1;
}

// Brings flags and buttons in line with what really plays. Setting istv is what lets update move
// the bar.
void mediactrl::markPlaying() {
    for (int i = 0; i < films; ++i) {
        if (!video[i]->isPlaying()) continue;
        istv[i] = true;
        playbtn[i]->hide();
        pausebtn[i]->show();
        isvideoplay[i] = true;
    }
}

// Plays the film that videocount names when the routine starts, so videocount must be set first.
Routine mediactrl::playCo() {
    const Ref<VideoPlayer> player = video[videocount];
    player->prepare();
    // An unprepared player gets one second, once; play is then called whether or not it is ready.
    if (!player->isPrepared()) co_await seconds(1);
    player->play();
    while (player->isOpening()) co_await nextFrame();  // playing begins once the file is open
    // Has to follow the wait for opening, as markPlaying passes over a film that is not yet
    // playing.
    markPlaying();
    co_await nextFrame();
}

Routine mediactrl::pauseCo() {
    for (int i = 0; i < films; ++i) {
        if (!video[i]->isPlaying()) continue;
        istv[i] = false;
        playbtn[i]->show();
        pausebtn[i]->hide();
        isvideoplay[i] = false;
        video[videocount]->pause();
    }
    co_await nextFrame();
}

// Unlike pauseCo, this treats films that are not playing as well, and leaves the pause button
// showing in place of the play button. The bars keep their fill.
Routine mediactrl::stopCo() {
    for (int i = 0; i < films; ++i) {
        istv[i] = false;
        playbtn[i]->hide();
        pausebtn[i]->show();
        isvideoplay[i] = false;
        video[i]->stop();
    }
    co_await nextFrame();
}

Routine mediactrl::replayCo() {
    for (int i = 0; i < films; ++i) {
        // With the bars empty, another press of the toggle during the wait below no longer meets
        // playandstop's test for a finished film.
        if (video[i]) tvbar[i]->setFillAmount(0);
    }
    run(stopCo());
    for (bool& running : istv) running = false;
    co_await seconds(0.5f);
    run(playCo());
    markPlaying();
}

void mediactrl::playandstop() {
    // At its end the film's play button shows, but the end has set the flags that the toggle reads: it starts over.
    if (!video[videocount]->isPlaying() && tvbar[videocount]->fillAmount() == 1) {
        stopAllRoutines();
        videoreplay();
        return;
    }
    for (int i = 0; i < films; ++i) {
        if (video[i]->isPlaying() && isvideoplay[i]) {
            stopAllRoutines();
            pausebtn[i]->hide();
            playbtn[i]->show();
            run(pauseCo());
            if (tvbar[i]->fillAmount() == 1) run(playCo());
            isvideoplay[i] = false;
        } else if (i == videocount && !video[i]->isPlaying() && video[i]->playOnWake && !isvideoplay[i]) {
            // Only the booth's own film: another film left paused would start this one again right after its pause.
            stopAllRoutines();
            playbtn[i]->hide();
            pausebtn[i]->show();
            run(playCo());
            isvideoplay[i] = true;
        }
    }
}

void mediactrl::playandstop2() {
    for (int i = 0; i < films; ++i) {
        if (isvideoplay[i]) continue;
        stopAllRoutines();
        playbtn[i]->hide();
        pausebtn[i]->show();
        run(playCo());
        isvideoplay[i] = true;
    }
}

// Only leaves a request, which update carries out on the playing film. With no film playing the
// press is dropped.
void mediactrl::requestJump(int j) {
    if (const int film = playingFilm(); film >= 0) jumpsOf(film)[j] = true;
}

// videoctrl calls this on each update in which a playing film reads its end mark, so jumps
// requested in that second are discarded.
void mediactrl::reset2() {
    for (int i = 0; i < films; ++i) {
        for (bool& flag : jumpsOf(i)) flag = false;
    }
    for (int i = 0; i < 4; ++i) isvideoplay[i] = true;  // one for each jump: the last two films keep theirs
}

void mediactrl::update() {
    const int film = playingFilm();
    if (film < 0 || !istv[film]) return;
    // The bar runs on elapsed time, not on the film's position: with a waitTime of 50, a frame of
    // 0.02 seconds adds 0.0004. waitTime therefore has to match the film's length and must not be
    // zero.
    tvbar[film]->setFillAmount(tvbar[film]->fillAmount() + Time::delta() / waitTime[film]);
    List<bool>& jumps = jumpsOf(film);
    for (int j = 0; j < 4; ++j) {
        if (!jumps[j]) continue;
        video[film]->setTime(filmTable[film].jumps[j]);
        // Film and bar move together: j = 2 on the first film sets the time to 29.4 seconds and
        // the bar to 0.6.
        tvbar[film]->setFillAmount(0.2f * (j + 1));
        run(jumpCo(film));
        return;
    }
}

// The requests are cleared only after the half second. Meanwhile the pause keeps playingFilm from
// returning the current film, so update does not take the same jump again on every frame.
Routine mediactrl::jumpCo(int film) {
    video[videocount]->pause();
    logInfo("pause");
    istv[film] = true;
    co_await seconds(0.5f);
    run(playCo());
    for (bool& flag : jumpsOf(film)) flag = false;
}

void videoctrl::update() {
    for (int i = 0; i < mediactrl::films; ++i) {
        const Ref<VideoPlayer> player = audioctrl->video[i];
        // The frame rate is a divisor below, so a player that does not report one yet is passed
        // over.
        if (!player || !player->isPlaying() || player->frameRate() <= 0) continue;
        const double total = double(player->frameCount()) / player->frameRate();
        const Clock length = clockOf(total);
        logInfo("_totalTime :" + toText(total) + "_minute" + toText(length.minutes));
        logInfo(" {0}:{1}", length.minutes, length.seconds);
        // Position comes from the frame number: frame 2600 at 25 frames a second is 104 seconds,
        // or 1:44, the fourth film's end mark.
        const Clock now = clockOf(double(player->frame()) / player->frameRate());
        logInfo("{0}:{1}", now.minutes, now.seconds);
        const Film& film = filmTable[i];
        // Whole seconds are compared, so the mark holds for a full second and the block below
        // repeats during it. Where secondsAlone is false the minutes must agree too, or the fourth
        // film would end at 0:44.
        const bool atEnd = now.seconds == film.endSeconds && (film.secondsAlone || now.minutes == film.endMinutes);
        if (atEnd) {
            audioctrl->tvbar[i]->setFillAmount(1);
            audioctrl->playbtn[i]->show();
            audioctrl->pausebtn[i]->hide();
            audioctrl->reset2();
        } else if (now.seconds == 0 && (film.secondsAlone || now.minutes == 0)) {
            // Keeps the bar empty through the first second. The minutes test above matters for the
            // last film, whose 80 per cent jump lands at 60.8 seconds, 1:00, and would otherwise
            // empty the bar.
            audioctrl->tvbar[i]->setFillAmount(0);
        }
    }
}

// ---- the walk

void ShownFromPlaces::lateUpdate() {
    const Ref<PlayerController> player = PlayerController::Instance();
    if (!player) return;
    const Vec3 at = player->node().position();
    // Height is ignored and the edge counts as near: 3 along x and 4 along z is 5, near when
    // within is 5. With no places the children stay hidden.
    const bool near = std::ranges::any_of(places, [&](const Ref<Node>& place) {
        const Vec3 apart = place->position() - at;
        return std::hypot(apart.x, apart.z) <= within;
    });
    for (const Ref<Node>& child : node().children()) child->setActive(near);
}

void playerctrl::wake() {
    hide(tvpoint, photopoint);
    sharedAim(true);
}

// The quiz room's aim gets the opposite of the others, so the two kinds are not enabled together.
// quizCo hands over to it; intro1 and goFirst hand back.
void playerctrl::sharedAim(bool on) {
    for (const Ref<AimController>& aim : caldercam->getAllInChildren<AimController>(Inactive::Include))
        aim->setEnabled(dynamic_cast<CustomAimController*>(&*aim) ? !on : on);
}

// Destinations: 0 start, 1 film hall, 2 photo hall, 3 to 8 film booths, 9 to 12 photo booths, 13
// quiz. For 11 the text comes from photoSets[2]. The tests run upwards, each relying on the ones
// before it.
void playerctrl::teleport(int destination) {
    const String arrived = destination == 0    ? "=======================> 처음으로"
                           : destination == 1  ? "==================> 남북대화 영상전"
                           : destination == 2  ? "==================> 사회,문화,경제 사진전"
                           : destination <= 8  ? filmArrivals[destination - 3]
                           : destination <= 12 ? photoSets[destination - 9].arrived
                                               : "============================> 퀴즈";
    // The text is captured by copy, so the callback stays valid if it runs after this method has
    // returned.
    PlayerController::Instance()->CharacterTeleport([arrived] { logInfo(arrived); }, movepoints[destination]);
}

void playerctrl::entrance() {
    gotofirst->show();
    hide(intropoints[0], intropoints[1]);
    run(entranceCo());
}

// Counted from the start: first clip at 1 second, caption at 6.7, second clip and the two hall
// points at 8.2, caption gone at 9.7. The caption is whatever the text panel already holds.
Routine playerctrl::entranceCo() {
    co_await seconds(1);
    mediasc->audioplay(0);
    co_await seconds(5.7f);
    mediasc->showtextcanvas();
    co_await seconds(1.5f);
    mediasc->audioplay(1);
    show(intropoints[0], intropoints[1]);
    co_await seconds(1.5f);
    mediasc->hidetextcanvas();
}

void playerctrl::intro1() {
    teleport(1);
    // Together with photoHallSeen this makes goFirst invite the pupil to the quiz. goFirst does
    // not clear either flag, so later returns to the start invite again.
    filmHallSeen = true;
    mediasc->hidetextcanvas();
    gotofirstbtn->show();
    hide(intropoints[0], intropoints[1]);
    sharedAim(true);
    run(hallIntroCo(2, 3, " 통일을 위한 남북의 노력을 영상을 통해 살펴볼 수 있어요. ", 3, tvpoint));
}

// The welcome uses two neighbouring clips, 2 and 3 or 16 and 17, so each pair must stay adjacent
// in audioclip. For the film hall the caption comes at 4 seconds, the points at 7, and the caption
// goes at 8.
Routine playerctrl::hallIntroCo(int firstClip, float captionWait, String caption, float pointsWait, Ref<Node> points) {
    co_await seconds(0.5f);
    co_await seconds(0.5f);
    intropoint->hide();
    mediasc->audioplay(firstClip);
    co_await seconds(captionWait);
    mediasc->text->setText(caption);
    mediasc->showtextcanvas();
    mediasc->audioplay(firstClip + 1);
    co_await seconds(pointsWait);
    points->show();
    co_await seconds(1);
    mediasc->hidetextcanvas();
}

void playerctrl::filmBooth(int film) {
    // pauseCo pauses the film named by videocount, so this must come while videocount still names
    // the booth being left. filmBoothCo changes it a second later.
    mediasc->videopause();
    teleport(3 + film);
    // Showing all the points first brings back the one hidden at the previous booth; then only
    // this booth's own is hidden.
    show(tvpoints);
    tvpoints[film]->hide();
    videobarOff();
    videobar[film]->show();
    run(filmBoothCo(film));
}

Routine playerctrl::filmBoothCo(int film) {
    co_await seconds(1);
    mediasc->videocount = film;
    mediasc->videoplay();
}

void playerctrl::intro2() {
    teleport(2);
    photoHallSeen = true;
    mediasc->hidetextcanvas();
    mediasc->showphotocanvas();
    gotofirstbtn->show();
    hide(intropoints[0], intropoints[1]);
    run(hallIntroCo(16, 4, " 사회·문화적, 경제적, 인도적 노력과 관련된 \n사진 자료를 살펴볼 수 있어요. ", 6.5f,
                    photopoint));
}

void playerctrl::photoBooth(int set) {
    teleport(9 + set);
    show(photopoints);
    photopoints[set]->hide();
    run(photoBoothCo(set));
}

Routine playerctrl::photoBoothCo(int set) {
    co_await seconds(1);
    mediasc->audioplay(photoSets[set].clip);
    // Clears the controls of the set visited before, so that only this set's are shown next.
    photouihide();
    clickphotoUI[set]->show();
    mediasc->phototextGroup->show();  // the way back to the start put it away
    mediasc->showphototextcanvas();
    photocanvasOn();
}

// Returns a reference, so paging through it changes the set's own counter. set must be 0 to 3.
int& playerctrl::counterOf(int set) {
    int* counters[] = {&btnnum, &btnnum2, &btnnum3, &btnnum4};
    return *counters[set];
}

void playerctrl::setCaption(int set, int photo) {
    switch (set) {
        case 0: mediasc->sporttext(mediasc->explainsports[photo]); break;
        case 1: mediasc->economiestext(mediasc->explaineconomy[photo]); break;
        case 2: mediasc->culturestext(mediasc->explainculture[photo]); break;
        default: mediasc->familestext(mediasc->explainfamily[photo]); break;
    }
}

// Nothing here checks the upper end; hiding the next arrow is what stops paging. With five photos,
// going from 3 to 4 shows child 4, hides child 3 and takes the arrow away.
void playerctrl::pageNext(int set) {
    int& c = counterOf(set);
    ++c;
    setCaption(set, c);
    clickphoto[set]->child(c)->show();
    clickphoto[set]->child(c - 1)->hide();
    clickphotoUI[set]->child(2)->show();
    clickphotoUI[set]->child(1)->setActive(c != photoSets[set].photos - 1);
}

// The mirror of pageNext: stepping from 1 to 0 hides the previous arrow, and the next arrow is
// shown again in case the last photo had removed it.
void playerctrl::pageBefore(int set) {
    int& c = counterOf(set);
    --c;
    setCaption(set, c);
    clickphoto[set]->child(c)->show();
    clickphoto[set]->child(c + 1)->hide();
    clickphotoUI[set]->child(2)->setActive(c != 0);
    clickphotoUI[set]->child(1)->show();
}

// The set has two photos, so the step from 0 to 1 is the one that swaps photos and arrows.
void playerctrl::familyNextbtn() {
    ++btnnum4;
    setCaption(3, btnnum4);
    if (btnnum4 != 1) return;
    clickphoto[3]->child(1)->show();
    clickphoto[3]->child(0)->hide();
    clickphotoUI[3]->child(2)->show();
    clickphotoUI[3]->child(1)->hide();
}

void playerctrl::familyBeforebtn() {
    --btnnum4;
    setCaption(3, btnnum4);
    if (btnnum4 != 0) return;
    clickphoto[3]->child(0)->show();
    clickphoto[3]->child(1)->hide();
    clickphotoUI[3]->child(2)->hide();
    clickphotoUI[3]->child(1)->show();
}

void playerctrl::videobarOff() {
    // The smaller count keeps the index inside videobar when it has fewer entries than there are
    // films.
    for (int i = 0; i < std::min(videobar.size(), mediasc->video.size()); ++i) videobar[i]->hide();
}

// Despite the name, the shared PhotoUI node is shown; what gets hidden is each set's own controls.
void playerctrl::photouihide() {
    PhotoUI->show();
    hide(clickphotoUI);
}

void playerctrl::photocanvasOn() {
    for (const Ref<Node>& control : clickphotoUI) control->child(0)->show();
}

void playerctrl::photocanvasclose() {
    for (const Ref<Node>& control : clickphotoUI) control->child(0)->hide();
}

void playerctrl::photoreset() {
    // Needs the counters as paging left them. With sports at 3, child 3 is hidden and child 0
    // shown; had the counter been zeroed first, child 3 would stay visible beside it.
    for (int set = 0; set < clickphoto.size(); ++set) clickphoto[set]->child(counterOf(set))->hide();
    for (const Ref<Node>& photos : clickphoto) photos->child(0)->show();
}

void playerctrl::goFirst() {
    teleport(0);
    gotofirstbtn->hide();
    show(intropoints[0], intropoints[1]);
    sharedAim(true);
    videobarOff();
    photoreset();
    mediasc->audiostop();
    mediasc->videostop();
    // stopCo does all its work before its first co_await, and this order counts on that: the films
    // are stopped, then whatever still waits is dropped.
    mediasc->stopAllRoutines();
    // Ends pending booth, welcome and quiz routines, which would otherwise show points or start
    // sounds after the return. It must precede the invitation started at the end of this method.
    stopAllRoutines();
    hide(tvpoint, photopoint);
    show(photopoints, tvpoints);
    quizbackground->hide();
    mediasc->hidetextcanvas();
    mediasc->hidephototextcanvas();
    mediasc->hidequizcanvas();
    mediasc->quizExplain->hide();
    intropoint->show();
    quiznum = 0;
    quizsound = firstQuestionClip;
    // Only after photoreset above, which reads these counters to find the photos to hide.
    btnnum = btnnum2 = btnnum3 = btnnum4 = 0;
    // Each set's caption and arrows go back to those of its first photo with its counter, as the arrows shown are
    // paging's only limit: the previous arrow left by a later photo paged before the first.
    for (int set = 0; set < clickphotoUI.size(); ++set) {
        setCaption(set, 0);
        clickphotoUI[set]->child(1)->show();
        clickphotoUI[set]->child(2)->hide();
    }
    mediasc->leftbtn->hide();
    mediasc->rightbtn->show();
    mediasc->phototextGroup->hide();
    // Back from both halls, the pupil is asked to the quiz.
    if (filmHallSeen && photoHallSeen) run(invitationCo());
}

// The quiz room's point appears last, 7.5 seconds in, once both invitation clips have been
// started.
Routine playerctrl::invitationCo() {
    co_await seconds(1);
    mediasc->text->setText("전시관을 모두 둘러 보셨나요? \n전시된 내용에 관련된 퀴즈를 풀어 볼까요?");
    mediasc->showtextcanvas();
    quizbackground->show();
    mediasc->audioplay(22);
    co_await seconds(3.5f);
    mediasc->audioplay(23);
    co_await seconds(3);
    mediasc->hidetextcanvas();
    intropoints[2]->show();
}

// ---- the quiz

void playerctrl::quiz() {
    teleport(13);
    // Keeps a waiting entrance or invitation routine from showing again the points hidden on the
    // next line.
    stopAllRoutines();
    hide(intropoints[2], intropoint, intropoints[0], intropoints[1]);
    run(quizCo());
}

Routine playerctrl::quizCo() {
    co_await seconds(1);
    mediasc->text->setText("퀴즈는 총 4문항으로서, 객관식 문제입니다.");
    mediasc->showtextcanvas();
    co_await seconds(3);
    mediasc->hidetextcanvas();
    mediasc->showquizcanvas();
    // showquizcanvas has just enabled the colliders under the quiz panel, so this must come after
    // it to keep the answer buttons shut until the question has been heard for two seconds.
    collOff();
    // Every visit starts at question 1: its sound, number, options and arrows.
    quiznum = 0;
    quizsound = firstQuestionClip;
    showOnly(quiznumimage, 0);
    // Reads quiznum, so it has to follow the reset to 0.
    quiznumcheck();
    mediasc->leftbtn->hide();
    mediasc->rightbtn->show();
    mediasc->questiontext(mediasc->quiz[0]);
    mediasc->explaintext(mediasc->explain[0]);
    sharedAim(false);
    mediasc->audioplay(quizsound);
    co_await seconds(2);
    collOn();
    co_await seconds(4.5f);
}

void playerctrl::showQuestion() {
    mediasc->questiontext(mediasc->quiz[quiznum]);
    mediasc->explaintext(mediasc->explain[quiznum]);
}

void playerctrl::quizNextbtn() {
    mediasc->quizExplain->hide();
    // A routine left from the last question could otherwise reopen the answer buttons early or
    // play its closing clip over the new question.
    stopAllRoutines();
    mediasc->audiostop();
    collOff();
    // Clip and question move in step, so the clip is 24 plus quiznum: the third question, quiznum
    // 2, plays clip 26. The hidden right arrow at quiznum 3 is the only upper limit.
    ++quizsound;
    ++quiznum;
    showQuestion();
    quiznumimage[quiznum]->show();
    quiznumimage[quiznum - 1]->hide();
    run(questionCo());
    quiznumcheck();
    mediasc->leftbtn->show();
    mediasc->rightbtn->setActive(quiznum != 3);
}

void playerctrl::quizBeforebtn() {
    mediasc->quizExplain->hide();
    stopAllRoutines();
    mediasc->audiostop();
    collOff();
    // Steps both back together, as quizNextbtn steps them on. The lower limit is the left arrow,
    // hidden at quiznum 0.
    --quizsound;
    --quiznum;
    showQuestion();
    quiznumimage[quiznum]->show();
    quiznumimage[quiznum + 1]->hide();
    run(questionCo());
    quiznumcheck();
    mediasc->leftbtn->setActive(quiznum != 0);
    mediasc->rightbtn->show();
}

// Answers are accepted only after three seconds of narration; the callers have closed the buttons
// beforehand.
Routine playerctrl::questionCo() {
    mediasc->audioplay(quizsound);
    co_await seconds(3);
    collOn();
}

void playerctrl::quiznumcheck() {
    const List<Ref<Node>>* options[] = {&quiz1, &quiz2, &quiz3, &quiz4};
    // Tested before anything is hidden, so a number out of range leaves the present options as
    // they are.
    if (quiznum < 0 || quiznum > 3) return;
    for (const List<Ref<Node>>* question : options) hide(*question);
    show(*options[quiznum]);
}

void playerctrl::quizallclose() {
    for (const List<Ref<Node>>* question : {&quiz1, &quiz2, &quiz3, &quiz4}) {
        // Unlike quiznumcheck, this counts to four, so each question's list needs at least four
        // options.
        for (int i = 0; i < 4; ++i) (*question)[i]->hide();
    }
}

void playerctrl::answerColliders(bool on) {
    for (const Ref<Node>& button : {number1, number2, number3, number4}) button->get<Collider>()->setEnabled(on);
}

// A press silences the narration and ends earlier feedback before its own begins, so quick presses
// don't pile up.
void playerctrl::answer(int button) {
    stopAllRoutines();
    mediasc->audiostop();
    if (quiznum < 0 || quiznum > 3) return;
    run(button == rightButtons[quiznum] ? rightCo() : wrongCo());
}

Routine playerctrl::rightCo() {
    // The buttons stay closed after a right answer until questionCo or quizCo opens them again.
    collOff();
    co_await seconds(1);
    mediasc->audioplay(32);
    mediasc->quizExplain->show();
    co_await seconds(1.5f);
    mediasc->audioplay(34);
}

// Leaves the answer buttons open, so the pupil can try again at once; a new press cuts this
// feedback off through answer.
Routine playerctrl::wrongCo() {
    co_await seconds(1);
    mediasc->audioplay(33);
    co_await seconds(1.2f);
    mediasc->audioplay(31);
}

}  // namespace vq::app::e162002022
