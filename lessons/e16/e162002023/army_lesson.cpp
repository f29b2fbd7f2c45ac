/*
 * Runs the lesson as timed coroutines around one page number: the intro talk, the map, two bases
 * and their activities, each activity with a film. Button handlers teleport the pupil, set pagenum
 * and start a routine; the film, close and back handlers then read pagenum to decide what to undo
 * or show. Narration shares one audio source, which mediastop() silences together with this
 * component's routines and the current film. The cars' moves, the car sound and the hoe sounds are
 * not covered by mediastop() and have to be ended separately. A routine that must outlive its
 * handler is started after the handler's last mediastop() or stopAllRoutines().
 */
#include "lessons/e16/e162002023/army_lesson.h"

namespace vq::app::e162002023 {

namespace {

// The order is fixed: a film's index here is also its index in video, screens and videoexit, and
// the value kept in videocount.
const char* const filmFiles[] = {"e162002023_Video01.mp4", "e162002023_Video02.mp4", "e162002023_Video03.mp4",
                                 "e162002023_Video04.mp4"};

const char* const dongmyeongText =
    "이곳은 레바논에 파견된 동명 부대입니다.\n알아보고 싶은 평화 유지 활동을 선택해 보세요.";
const char* const hanbitText = "이곳은 남수단에 파견된 한빛 부대입니다.\n알아보고 싶은 평화 유지 활동을 선택해 보세요.";

const char* const traceWatch = "===========================> 정찰, 감시 체험";
const char* const traceTaekwondo = "===========================> 태권도 교실 체험";
const char* const traceShelter = "======================> 난민보호소관리 체험";
const char* const traceFarm = "======================> 한빛농장체험";
const char* const traceFilm = "==================> 비디오";
const char* const tracePrevious = "===================> 이전버튼";
const char* const traceMap = "============> 처음으로";

// Where the two cars rest, along their roads.
constexpr float patrolCarHome = 118.63f, patrolCarStop = 122.649f;
constexpr float rideCarHome = 47.4702f, rideCarEnd = -3;

}  // namespace

void armyctrl::wake() {
    if (!textcanvasGroup) textcanvasGroup = textGroup->get<CanvasGroup>();
}

void armyctrl::start() {
    hide(previousbtn, model);
    hidemainexcanvas();
    for (int film = 0; film < 4; ++film) {
        video[film]->setUrl(MediaDownloadManager::Instance()->GetMediaPath(filmFiles[film]));
        // film is captured by value, so each player reports its own index when it ends, not the
        // loop's last one.
        video[film]->ended.add({this, [this, film](Ref<VideoPlayer>) { filmEnded(film); }});
    }
}

void armyctrl::update() {
    if (iswheel) {
        // 252 degrees a second, whatever the frame rate: about 4.2 degrees a frame at 60 frames a
        // second.
        const float turn = 360 * 0.7f * Time::delta();
        wheel->rotate(Vec3::down, turn);
        wheel2->rotate(Vec3::down, turn);
    }
    if (isuncarsound) {
        audiosourceUN->volume = 0.5f;
    } else {
        // Fades by 0.25 a second, so from 0.5 the car falls silent in 2 s; the lower bound keeps
        // the volume from going negative.
        audiosourceUN->volume = std::max(0.0f, audiosourceUN->volume - Time::delta() * 0.25f);
    }
}

// The completion reads trace only when the teleport ends, so the text must live that long, as the
// constants above do. Callers go on at once and time their next steps themselves.
void armyctrl::teleport(int point, const char* trace) {
    PlayerController::Instance()->CharacterTeleport({this, [trace] { logInfo("{0}", trace); }}, movepoints[point]);
}

// The mover ignores a teleport while one is under way: the way back to the map, pressed as a base's teleport fades,
// waits for it to end, or the pupil would stay at the base under a black sky; so does an activity chosen as the way
// back to its base fades, or the pupil would hear it and see its buttons at the base.
Routine armyctrl::teleportOnceStill(int point, const char* trace) {
    while (PlayerController::Instance()->isMove) co_await nextFrame();
    teleport(point, trace);
}

// A teleport that has to wait is a routine of this component, so a later stopAllRoutines() drops
// it: home pressed meanwhile cancels the pending way to an activity.
void armyctrl::teleportWhenStill(int point, const char* trace) {
    if (PlayerController::Instance()->isMove)
        run(teleportOnceStill(point, trace));
    else
        teleport(point, trace);
}

void armyctrl::darken() {
    vucam->clear = CameraClear::Color;
    show(blacksky);
}

void armyctrl::sky() {
    vucam->clear = CameraClear::Sky;
    hide(blacksky);
}

void armyctrl::mapOn() {
    show(map, points);
    hide(model);
}

void armyctrl::mapOff() {
    hide(map, points);
    show(model);
}

void armyctrl::hansoldier() {
    for (int group = 0; group < soldiers.size(); ++group) soldiers[group]->setActive(group == 2 || group == 3);
}

// Stops only the film last started through playFilm(), and leaves audiosourceUN, homieff and
// homieff2 playing. Called from a handler, it must come before any run() whose routine is to stay
// alive.
void armyctrl::mediastop() {
    stopAllRoutines();
    audiosource->stop();
    video[videocount]->stop();
}

// The wait watches the source, not the clip: if another clip replaces this one, the routine goes
// on waiting until that one ends too.
Routine armyctrl::audioplayCo(int index) {
    audiosource->setClip(audioclip[index]);
    audiosource->play();
    while (audiosource->isPlaying()) co_await nextFrame();
}

Routine armyctrl::audioplayUNcarCo() {
    audiosourceUN->setClip(UNcaraudio);
    audiosourceUN->play();
    while (audiosourceUN->isPlaying()) co_await nextFrame();
}

Routine armyctrl::narrate(int index) { co_await audioplayCo(index); }

Routine armyctrl::videopauseCo() {
    video[videocount]->pause();
    co_await nextFrame();
}

Routine armyctrl::videostopCo() {
    // Stops six players, not just the four with films, so the list must hold at least six.
    for (int player = 0; player < 6; ++player) video[player]->stop();
    co_await nextFrame();
}

// ---------------------------------------------------------------------------------------------------------------
// The intro conversation and the map

Routine armyctrl::introCo() {
    const Ref<Animator> man = mantalkani[0], woman = womantalkani[0];
    show(blacksky);
    man->play("man_talk");
    woman->play("woman_listening");
    co_await narrate(20);
    // audioplay() returns at once, so the poses change as the clip begins; narrate() would hold
    // them back until it had ended.
    audioplay(24);
    man->play("man_listening");
    woman->play("woman_talking");
    while (audiosource->isPlaying()) co_await nextFrame();
    audioplay(21);
    woman->play("woman_listening");
    man->play("man_talk_handup");
    man->play("man_talking");
    // These pauses place gestures inside a clip. Clip 25 follows 10.5 s after clip 21 began and
    // replaces it on the shared source, even if it is still playing.
    co_await seconds(10);
    man->play("man_talk_handdown");
    woman->play("woman_listen_head");
    co_await seconds(0.5f);
    audioplay(25);
    woman->play("woman_talking_2");
    man->play("man_listening");
    while (audiosource->isPlaying()) co_await nextFrame();
    woman->play("woman_listening");
    man->play("man_talking");
    audioplay(22);
    co_await seconds(5.2f);
    man->play("man_talk_handdown");
    woman->play("woman_listen_head");
    co_await seconds(0.5f);
    audioplay(27);
    woman->play("woman_talking_4");
    man->play("man_listening");
    co_await seconds(6);
    woman->play("woman_listening2");
    man->play("man_listen_head");
    co_await nextFrame();
}

void armyctrl::anireplay() {
    // Without this the earlier talk would run on beside the new one, both changing the clip and
    // the poses.
    stopAllRoutines();
    run(introCo());
}

void armyctrl::aniclose() {
    stopAllRoutines();
    // Stopping the routines does not silence the source; the clip already playing needs its own
    // stop.
    audiostop();
    hide(replaybtn, closebtn, introani);
    show(map, points, Homebtn);
    run(mapCo());
    run(faceTheMap());
}

Routine armyctrl::mapCo() {
    showmainexcanvas();
    co_await narrate(0);
}

// Where the pupil already stands within 0.01 of the map's point, as when home is pressed at the
// map, the view turns without waiting.
Routine armyctrl::faceTheMap() {
    const Ref<PlayerController> player = PlayerController::Instance();
    // Undone as the teleport sets the pupil down, while the screen is still dark.
    while (distance(player->node().position(), movepoints[2]->position()) > 0.01f) co_await nextFrame();
    player->x = player->y = 0;
}

void armyctrl::intro() {
    hide(mapDong, mapHan, mapDong2);
    iswheel = false;
    resetCars();
    homieff->stop();
    homieff2->stop();
    hide(previousbtn);
    darken();
    // Has to precede teleportWhenStill() and faceTheMap(): both may leave a routine waiting, which
    // this would cancel.
    mediastop();
    teleportWhenStill(2, traceMap);
    allbtnOff();
    run(faceTheMap());
    mapOn();
    putPanelAway(textcanvasGroup);  // also while it still fades in, as home comes during a base's opening
    show(points);
    hide(soldierani[6]);
    // Home may be pressed during the ride, when the pupil is still a child of UNcar2 and would be
    // carried along by its next move.
    detachPlayer();
    hide(videoexit);
    audiosourceUN->stop();
    hide(uncarvideoplane);
}

// watchCo() drives the cars to fixed positions, so each visit needs them back at their starting
// points; a move of 0 s puts them there without a drive.
void armyctrl::resetCars() {
    // the ride's move is dropped too, so that it cannot carry the car off again
    tween::kill(UNcar2);
    tween::moveLocalX(UNcar1, patrolCarHome, 0);
    tween::moveLocalX(UNcar2, rideCarHome, 0);
}

// ---------------------------------------------------------------------------------------------------------------
// The bases

void armyctrl::Dongmyeong() { enterBase(true); }
void armyctrl::Hanbit() { enterBase(false); }

void armyctrl::enterBase(bool dongmyeong) {
    teleport(dongmyeong ? 0 : 1, traceTaekwondo);
    show(screen);
    if (dongmyeong) {
        dongsoldier();
    } else {
        hansoldier();
    }
    hide(previousbtn);
    // Ends the map's narration or an activity's steps, and comes before baseCo() is started, which
    // it would otherwise stop as well.
    mediastop();
    mapOff();
    if (!dongmyeong) {
        // farmCo() leaves this soldier turned to -95 degrees and the others in later poses, so
        // entering the base sets the opening poses again.
        tween::rotateLocal(soldierani[2], {0, 180, 0}, 0.5f);
        soldierani[3]->play("idle");
        soldierani[2]->play("homi0");
        soldierani[5]->play("Understand0");
    }
    pagenum = dongmyeong ? 1 : 4;
    hidemainexcanvas();
    text->setText(dongmyeong ? dongmyeongText : hanbitText);
    run(baseCo(dongmyeong ? 6 : 13, dongmyeong ? 0 : 2));
}

// first is the base's first choice button, 0 or 2, and also tells which base to show. The buttons
// come 5.3 s after the start and the text leaves at 7.3 s, while the clip may run on, as nothing
// here waits for it.
Routine armyctrl::baseCo(int clip, int first) {
    co_await seconds(0.8f);
    show(first == 0 ? mapDong : mapHan);
    sky();
    showtextcanvas();
    audioplay(clip);
    co_await seconds(4.5f);
    show(btns[first], btns[first + 1]);
    co_await seconds(2);
    hidetextcanvas();
}

void armyctrl::beginActivity(int page, int point, const char* trace, Routine steps) {
    hidetextcanvas();
    // Pages 2 and 3 belong to the base with buttons 0 and 1, pages 5 and 6 to the one with buttons
    // 2 and 3.
    const int first = page < 4 ? 0 : 2;
    hide(btns[first], btns[first + 1]);
    pagenum = page;
    teleportWhenStill(point, trace);
    run(std::move(steps));
}

void armyctrl::Dongmyeong_watch() { beginActivity(2, 10, traceWatch, watchCo()); }
void armyctrl::Dongmyeong_Taekwondo() { beginActivity(3, 3, traceTaekwondo, taekwondoCo()); }
void armyctrl::Hanbit_manage() { beginActivity(5, 5, traceShelter, manageCo()); }

void armyctrl::Hanbit_farm() {
    show(previousbtn);
    beginActivity(6, 7, traceFarm, farmCo());
}

// ---------------------------------------------------------------------------------------------------------------
// The activities

Routine armyctrl::watchCo() {
    co_await seconds(1);
    tween::moveLocalX(UNcar1, patrolCarStop, 3);
    audioplay(28);
    iswheel = true;
    co_await seconds(2.7f);
    show(previousbtn);
    // The wheels stop 2.7 s into the car's 3 s move; the soldier's "carout" starts 0.3 s later, as
    // the car comes to rest.
    iswheel = false;
    co_await seconds(0.3f);
    soldierani[4]->play("carout");
    co_await seconds(6.2f);
    co_await narrate(8);
    co_await narrate(9);
    // Not awaited to its end: after 6.5 s the change to the second car begins, whether or not the
    // clip is over.
    audioplay(10);
    co_await seconds(6.5f);
    hide(mapDong);
    teleport(9, traceWatch);
    darken();
    co_await seconds(0.6f);
    show(mapDong2);
    // Only the car is moved below; as its child the pupil rides along until detachPlayer().
    player->setParent(UNcar2);
    co_await seconds(0.2f);
    // Set before the sound starts, so that update() lifts the volume back to 0.5 after an earlier
    // ride has faded it.
    isuncarsound = true;
    sky();
    audioplayUNcar();
    // About 50.5 units in 47 s, a little over one unit a second. On arrival the flag falls and
    // update() fades the sound out. Stopping the routines does not end this move; tween::kill()
    // does.
    tween::moveLocalX(UNcar2, rideCarEnd, 47).onComplete({this, [this] { isuncarsound = false; }});
}

Routine armyctrl::taekwondoCo() {
    const Ref<Animator> instructor = soldierani[1];
    co_await seconds(1);
    show(previousbtn);
    instructor->play("punch");
    co_await seconds(0.5f);
    audioplay(26);
    co_await seconds(1.5f);
    instructor->play("explain");
    co_await narrate(11);
    // The film can be chosen while clip 12 still plays; startFilm() then ends this routine before
    // its last pose.
    show(btns[4]);
    co_await narrate(12);
    instructor->play("not");
}

Routine armyctrl::manageCo() {
    const Ref<Animator> soldier = soldierani[3];
    co_await seconds(1);
    show(previousbtn);
    soldier->play("standup");
    co_await seconds(1);
    audioplay(15);
    soldier->play("talk");
    while (audiosource->isPlaying()) co_await nextFrame();
    co_await narrate(16);
    // Started without waiting, so that the film button appears as clip 17 begins rather than after
    // it.
    audioplay(17);
    show(btns[5]);
    while (audiosource->isPlaying()) co_await nextFrame();
    soldier->play("talkend");
}

Routine armyctrl::farmCo() {
    const Ref<Animator> hoe = soldierani[2], farmer = soldierani[5], woman = soldierani[7];
    hoe->play("stand");
    co_await seconds(0.2f);
    hoe->play("homi");
    farmer->play("Understand");
    woman->play("idle_woman");
    // The hoe sounds from 0.2 s to 4.9 s and again from 6.4 s to 9 s, when clip 18 takes over.
    homieff->play();
    co_await seconds(1.2f);
    show(previousbtn);
    co_await seconds(3.5f);
    homieff->stop();
    co_await seconds(1.5f);
    homieff->play();
    co_await seconds(2.6f);
    homieff->stop();
    tween::rotateLocal(hoe, {0, -95, 0}, 0.2f);
    audioplay(18);
    co_await seconds(3);
    farmer->play("Homi_loop");
    woman->play("idle");
    co_await seconds(2.2f);
    homieff2->volume = 0.5f;
    homieff2->pitch = 1;
    // Nothing in this routine stops this sound: it lasts until the film, the way back or home
    // stops it.
    homieff2->play();
    show(btns[6]);
    audioplay(19);
    co_await seconds(5);
    hoe->play("stand");
}

// ---------------------------------------------------------------------------------------------------------------
// The films

void armyctrl::startFilm(int button) {
    // Ends the activity's routine, so that no later narration or button comes over the film. It
    // must run before playFilm() changes videocount, or the earlier film would not be the one
    // stopped. A button and page that match no branch below start no film.
    mediastop();
    hide(btns[4]);
    if (button == 1 && pagenum == 2) {
        // No teleport here: the pupil stays in the second car and watches the film on a plane
        // there.
        show(videoexit[0], uncarvideoplane);
        hide(uncarvideobtn);
        playFilm(0);
    } else if (button == 1 && pagenum == 5) {
        // The routine that would have played "talkend" has just been stopped, so the pose is set
        // here.
        soldierani[3]->play("stand");
        teleport(6, traceFilm);
        hide(btns[5]);
        show(screens[2], videoexit[2]);
        playFilm(2);
    } else if (button == 2 && pagenum == 3) {
        teleport(4, traceFilm);
        show(screens[1], videoexit[1]);
        playFilm(1);
    } else if (button == 2 && pagenum == 6) {
        soldierani[2]->play("stand");
        teleport(8, traceFilm);
        hide(btns[6]);
        show(screens[3], videoexit[3]);
        homieff->stop();
        homieff2->stop();
        playFilm(3);
    }
}

void armyctrl::playFilm(int film) {
    videocount = film;
    video[film]->play();
}

// A film that plays to its end leads back to the base, whereas closevideo() returns into the
// activity. previouspage() finds the base from pagenum, which still holds the activity's page.
void armyctrl::filmEnded(int film) {
    if (film == 0) {
        detachPlayer();
        previouspage();
        run(firstFilmEndCo());
        return;
    }
    hide(videoexit[film]);
    previouspage();
}

// Also ends the darkness after darken() in previouspage() and previousUNcar(): half a second of
// black, then the sky.
Routine armyctrl::firstFilmEndCo() {
    hide(videoexit[0]);
    co_await seconds(0.5f);
    sky();
}

void armyctrl::closevideo() {
    if (pagenum == 2) {
        // Stops the film but neither the car's move nor its sound, so the ride continues.
        mediastop();
        hide(videoexit[0], uncarvideoplane);
        show(uncarvideobtn);
        return;
    }
    // by page: the activity's film button, its film, and the place to go back to
    struct Return {
        int page, button, film, point;
        const char* trace;
    };
    static const Return returns[] = {
        {3, 4, 1, 3, traceTaekwondo},
        {5, 5, 2, 5, traceShelter},
        {6, 6, 3, 7, traceFarm},
    };
    // On page 5, for example, button 5 comes back, screen 2 goes and the pupil returns to point 5.
    // Pages without a row change nothing. The activity's routine is not restarted, so its
    // narration does not resume.
    for (const Return& back : returns) {
        if (back.page != pagenum) continue;
        mediastop();
        show(btns[back.button]);
        hide(screens[back.film], videoexit[back.film]);
        teleport(back.point, back.trace);
        if (pagenum == 6) {
            soldierani[5]->rebind();
            soldierani[5]->play("Homi_loop2");
            // startFilm() stopped this sound; its volume and pitch are still those farmCo() set
            // before showing the film button.
            homieff2->play();
        }
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Back to a base

void armyctrl::previouspage() {
    mediastop();
    if (pagenum == 2 || pagenum == 3) {
        show(mapDong);
        allbtnOff();
        // Sets pagenum to 1, so pressing back again matches neither branch and only stops the
        // media.
        Dongmyeong();
        show(btns[0], btns[1]);
        hide(btns[4], screens[1]);
        teleport(0, tracePrevious);
        soldierani[4]->play("nott");
        tween::moveLocalX(UNcar1, patrolCarHome, 0);
        tween::kill(UNcar2);  // the ride's move stops where it is
        tween::moveLocalX(UNcar2, rideCarHome, 0);
        hide(soldierani[6]);
        detachPlayer();
        hide(mapDong2);
        iswheel = false;
        soldierani[1]->play("not");
        // Cancels the baseCo() that Dongmyeong() has just started, so the base's text and
        // narration do not play again. What it would have shown, the scenery and the choice
        // buttons, is therefore shown directly here.
        stopAllRoutines();
        run(stopCo());
        show(uncarvideobtn);
        hide(videoexit[0]);
        audiosourceUN->stop();
        isuncarsound = false;
        hide(uncarvideoplane);
        darken();
        // Started after stopAllRoutines(), which would have cancelled it and left the base under
        // the black backdrop, since baseCo() no longer brings the sky.
        run(firstFilmEndCo());
    } else if (pagenum == 5 || pagenum == 6) {
        show(mapHan);
        teleport(1, tracePrevious);
        allbtnOff();
        Hanbit();
        show(btns[2], btns[3]);
        hide(btns[5], btns[6], screens[2], screens[3]);
        homieff->stop();
        homieff2->stop();
        soldierani[2]->play("homi0");
        soldierani[3]->play("idle");
        soldierani[5]->play("Understand");
        // As in the other branch, drops the opening that Hanbit() has just started; its buttons
        // are already shown above.
        stopAllRoutines();
        run(stopCo());
        hide(videoexit);
    }
}

// An activity chosen within this second keeps its narration, since none of them plays a clip
// before its first second is over.
Routine armyctrl::stopCo() {
    co_await seconds(1);
    audiostop();
    hidetextcanvas();
}

// Ends the car's sound and the film's plane only: the page stays 2, the pupil stays a child of
// UNcar2 and its move goes on. The full way back is previouspage().
void armyctrl::previousUNcar() {
    if (pagenum != 2) return;
    audiosourceUN->stop();
    isuncarsound = false;
    hide(uncarvideoplane);
    darken();
    run(firstFilmEndCo());
}

}  // namespace vq::app::e162002023
