/*
 * Runs the pagoda part of the lesson as a chain of timed routines: a spoken introduction opens a
 * video, closemenu() leaves it for a narrated look at the turning table, and fadeoutmaitrayain3()
 * then frees the visitor to open the views. openState() and maitrayaclose() enter and leave a
 * view, and check3() offers the relics once the shared checkcount stands at three. stepmi
 * remembers the stage for the back button in beforebtnmi(). Much of the state lives in Playerctrl
 * and audioctrl, which the tomb tour uses too, so stopping or leaving has to put it back. Where a
 * step both stops and starts routines, the stop comes first, or it would cancel the new one.
 */
#include "lessons/e15/e152002006/heritage_tour.h"

namespace vq::app::e152002006 {

namespace {
/// A view of the pagoda: its key, its visit index, the log of its arrival and its clips with the wait after each.
struct PagodaView {
    // Also kept in maitrayaname, by which resound2() finds the narration to repeat.
    const char* key;
    // stateView() copies this into player->click, and maitrayaclose() uses click as a position in
    // outlines. The relics row holds -1, which the relics routines do not read.
    int index;
    const char* arrived;
    // A wait of 0 ends the step at once: {32, 5}, {33, 0} starts clip 32, starts clip 33 five
    // seconds later and returns while it plays.
    List<std::pair<int, float>> clips;
};

// k must be 0 to 3, as nothing checks it. The table is static, so references taken by a routine
// stay valid across its waits.
const PagodaView& pagodaView(int k) {
    static const PagodaView views[] = {
        {"1910_maitraya", 8, "================> 1910년 미륵사지 석탑 ", {{31, 0}}},
        {"1915_maitraya", 9, "================> 1915년 미륵사지 석탑 ", {{32, 5}, {33, 0}}},
        {"after_maitraya", 10, "================> 복원후 미륵사지 석탑 ", {{34, 7}, {35, 0}}},
        {"in_object", -1, "================> 복원후 미륵사지 석탑 ", {{36, 8}, {37, 12}}},
    };
    return views[k];
}

// Position of the relics row. It is the last one, and the search in resound2() relies on that for
// its inclusive bound.
constexpr int relics = 3;
constexpr float turnSpeed = 10;  // degrees a second
}  // namespace

void maitreyactrl::wake() {
    if (canvasGroup4) canvasGroup4 = maitrayaobjcanvas->get<CanvasGroup>();
    // Colliders on hidden nodes are collected too, so maitracolon() and maitracoloff() reach them
    // whatever is on view at the time.
    maitrayacol = maitrayaobjcanvas->getAllInChildren<Collider>(Inactive::Include);
}

void maitreyactrl::start() {
    toggleTweens(Playerctrl::Instance()->table);
    maitracoloff();
    fadePanelOut(canvasGroup4);
    hide(switchbtn, mijumpbtn);
}

void maitreyactrl::maitracolon() {
    for (const Ref<Collider>& collider : maitrayacol) collider->setEnabled(true);
}

void maitreyactrl::maitracoloff() {
    for (const Ref<Collider>& collider : maitrayacol) collider->setEnabled(false);
}

void maitreyactrl::maitayavisible() { show(Playerctrl::Instance()->maitayaobj); }

// Not an exact mirror of maitayavisible(): it also hides switchbtn, so a caller that brings the
// table back has to show that button itself.
void maitreyactrl::maitayainvisible() {
    hide(Playerctrl::Instance()->maitayaobj);
    switchbtn->hide();
}

// Clears outlineOn, which makes update() leave the widths alone, and so outlines 8 to 10 stay
// fixed at 10 while a view is open.
void maitreyactrl::outlinereset() {
    const Ref<Playerctrl> player = Playerctrl::Instance();
    player->outlineOn = false;
    for (int k = 8; k <= 10; ++k) player->outlines[k]->width = 10;
}

void maitreyactrl::stateOutlines(bool on) { Playerctrl::Instance()->switchOutlines(12, 14, on); }

void maitreyactrl::hidePagodaVideo() {
    const Ref<Playerctrl> player = Playerctrl::Instance();
    player->playerGroup5->hide();
    fadePanelOut(player->canvasGroup5);
}

// Entry to the tour. Routines of audioctrl are stopped as well as its sound, so that nothing begun
// earlier carries on under the introduction.
void maitreyactrl::maitrayafirst() {
    const Ref<Playerctrl> player = Playerctrl::Instance();
    ismaitrayaintro = true;
    audioctrl->audiostop();
    audioctrl->stopAllRoutines();
    tween::fade(player->canvasGroup, 0, 0.2f);
    switchbtn->hide();
    player->point0disappear();
    audioctrl->tvimage2->show();
    audioctrl->tvimage1->hide();
    maiatrayaintro();
}

void maitreyactrl::maiatrayaintro() {
    // Tells closemenu() which tour the video belongs to: 1 here, 0 from the tomb tour.
    audioctrl->videocount = 1;
    Playerctrl::Instance()->teleport(8, "=================> 미륵사지 애니메이션");
    run(maitrayaintro3());
}

// The video panel is up after 1 + 3 + 6 + 1 = 11 seconds. Nothing follows from here; the tour
// continues when closemenu() is called.
Routine maitreyactrl::maitrayaintro3() {
    const Ref<Playerctrl> player = Playerctrl::Instance();
    co_await seconds(1);
    player->say(
        "여기는 미륵사지 석탑 전시관이에요.\n미륵사지 석탑과 관련된 영상과 유물을 통해 백제의 문화유산을 알아볼까요?");
    audioctrl->audioplay(25);
    co_await seconds(3);
    audioctrl->audioplay(26);
    co_await seconds(6);
    player->textcanvasfadeout();
    audioctrl->run(audioctrl->videon());
    co_await seconds(1);
    hide(audioctrl->tvimage2, audioctrl->tvimage1);
    audioctrl->tv2bar();
    player->playerGroup5->show();
    fadePanelIn(player->canvasGroup5);
    player->collideron();
}

// Serves both tours, with videocount choosing the branch. Any value but 0 or 1 closes the video
// and restores the volume without moving the player.
void maitreyactrl::closemenu() {
    const Ref<Playerctrl> player = Playerctrl::Instance();
    audioctrl->run(audioctrl->videoff());
    player->collideroff();
    audioctrl->audiosource->volume = 1;
    if (audioctrl->videocount == 0) {
        audioctrl->tv1->setFillAmount(0);
        audioctrl->vandrelplaybtn->hide();
        audioctrl->vandrelpausebtn->show();
        player->playerGroup3->hide();
        fadePanelOut(player->canvasGroup3);
        player->teleport(6, "=================> 무령왕릉 입구");
        // Control passes to the tomb controller, and the routine runs on that object, so vandrelsc
        // can stop it along with its own.
        vandrelsc->run(vandrelsc->vandrel2_3());
        audioctrl->tvimage1->show();
    } else if (audioctrl->videocount == 1) {
        audioctrl->playbtn->hide();
        audioctrl->pausebtn->show();
        audioctrl->tv2->setFillAmount(0);
        hidePagodaVideo();
        player->teleport(1, "=================> 미륵사지석탑 입구");
        restartTweens(player->table);
        maitayavisible();
        stateOutlines(false);
        audioctrl->tvimage2->show();
        // The nodes are shown although their outlines have just been switched off;
        // fadeoutmaitrayain3() switches the outlines on when the narration is over.
        for (int k = 12; k <= 14; ++k) player->outlines[k]->node().show();
        run(maitrayain3());
    }
}

// Lasts 1 + 8.5 + 8 + 4 + 8.5 = 30 seconds if left to run, then ends through the same function as
// a skip.
Routine maitreyactrl::maitrayain3() {
    const Ref<Playerctrl> player = Playerctrl::Instance();
    co_await seconds(1);
    mijumpbtn->show();
    player->playerGroup->child(0)->hide();
    player->playerGroup->child(1)->show();
    player->textcanvasfadein();
    audioctrl->audioplay(29);
    player->text2->setText(
        "미륵사는 백제 무왕 때 지금의 익산에 세운 큰 절이에요. \n현재는 미륵사지 석탑과 미륵사지 당간 지주만 남아 "
        "있어요.");
    co_await seconds(8.5f);
    audioctrl->audioplay(30);
    player->text2->setText(
        "사찰 앞에 세운 깃대를 '당간'이라고 하고, 그 당간을 지탱하기 위해 세운 두개의 돌이나 쇠로된 돌이나 버팀대를 "
        "'당간 지주'라고 해요.");
    co_await seconds(8);
    // Clip 30 gets 12 seconds in all, and danganji is on view for the last 4 of them.
    danganji->show();
    co_await seconds(4);
    danganji->hide();
    audioctrl->audioplay(28);
    player->text2->setText(
        "미륵사지 석탑은 현재 존재하는 석탑 중 최대 규모이며, \n동시에 가장 오래된 석탑이기도 해요.");
    co_await seconds(8.5f);
    fadeoutmaitrayain3();
    switchbtn->show();
}

// Common end of the narration, whether it ran out or jumpbtn2() cut it short. It must therefore
// undo whatever any point of maitrayain3() may have left on view, such as danganji or the swapped
// children of playerGroup.
void maitreyactrl::fadeoutmaitrayain3() {
    const Ref<Playerctrl> player = Playerctrl::Instance();
    stepmi = 1;
    switchbtn->show();
    hide(danganji, mijumpbtn);
    isrotatetable = true;
    ismiobjrot = false;
    // Setting isgreen first makes greenclock() take the starting branch of turnButton(): isgreen
    // becomes false and isorange true, so update() turns the table by +10 degrees a second.
    isgreen = true;
    greenclock();
    stateOutlines(true);
    const Ref<Node> models = player->table->child(0);
    for (int k = 0; k < 3; ++k) {
        models->child(k)->show();
        player->miobjs[k]->hide();
    }
    player->textcanvasfadeout();
    player->playerGroup->child(0)->show();
    player->playerGroup->child(1)->hide();
    ismaitrayaintro = false;
    vandrelsc->previousbtn->show();
    stateOutlines(true);
    player->outlineOn = true;
}

void maitreyactrl::update() {
    const Ref<Playerctrl> player = Playerctrl::Instance();
    const float turn = turnSpeed * Time::delta();
    const Ref<Node> table = player->table;
    // With both flags true the two turns cancel out, and that is how a stopped table is
    // represented.
    if (isrotatetable && isgreen) table->rotate(Vec3::up, -turn);
    if (isrotatetable && isorange) table->rotate(Vec3::up, turn);
    if (ismiobjrot) table->rotate(Vec3::up, -turn);
    // Set ahead of the early return, so outlines 12 to 14 stay red even while the pulse is off.
    for (int k = 12; k <= 14; ++k) player->outlines[k]->color = Color(1, 0, 0, 1);
    if (!player->outlineOn) return;
    // Widths change by 7 a second at any frame rate, so growing from 0 to 12 takes about 1.7
    // seconds.
    const float w = 7 * Time::delta();
    bool allWide = true, allGone = true;
    for (int k = 8; k <= 10; ++k) {
        player->outlines[k]->width += player->isoutline10 ? w : -w;
        allWide = allWide && player->outlines[k]->width >= 12;
        allGone = allGone && player->outlines[k]->width <= 0;
    }
    // The direction turns round once all three outlines have reached a limit. Both tests cannot
    // hold together, so allGone alone gives the new direction: true grows, false shrinks.
    if (allWide || allGone) {
        player->isoutline10 = allGone;
        logInfo("outlinewith : {0}", player->outlines[8]->width);
    }
}

// The two turning buttons of the table: a first press turns it one way and offers the other button's way, a second
// press on the same button stops it.
void maitreyactrl::turnButton(bool& mine, bool& other, int mineChild, int otherChild, const char* way) {
    // A true flag means this button can start a turn. From isgreen false and isorange true,
    // pressing green sets both true and the table stops; pressing orange instead swaps the flags
    // and the table reverses.
    if (mine) {
        logInfo(way);
        switchbtn->child(mineChild)->show();
        switchbtn->child(otherChild)->hide();
        mine = false;
        other = true;
    } else {
        logInfo("stop");
        toggleTweens(Playerctrl::Instance()->table);
        switchbtn->child(mineChild)->hide();
        mine = true;
    }
}

void maitreyactrl::greenclock() { turnButton(isgreen, isorange, 2, 3, "back"); }

void maitreyactrl::orangenotclock() { turnButton(isorange, isgreen, 3, 2, "go"); }

// k is 0 to 2 and picks both the table row and the entry of miobjs. The colliders and outlines
// change straight away, while stateView() is still in its opening wait.
void maitreyactrl::openState(int k) {
    const Ref<Playerctrl> player = Playerctrl::Instance();
    stopAllRoutines();
    player->teleport(7, pagodaView(k).arrived);
    player->textcanvasfadeout();
    run(stateView(k));
    maitracolon();
    outlinereset();
}

Routine maitreyactrl::stateView(int k) {
    const Ref<Playerctrl> player = Playerctrl::Instance();
    maitrayaname = pagodaView(k).key;
    co_await seconds(0.3f);
    ismiobjrot = true;
    // The table's own turning is switched off as ismiobjrot comes on; otherwise update() would
    // apply both rotations.
    isrotatetable = false;
    maitayainvisible();
    player->miobjs[k]->show();
    tween::fade(canvasGroup4, 1, 0.2f);
    const Ref<Node> models = player->table->child(0);
    for (int model = 0; model < 3; ++model) models->child(model)->child(0)->hide();
    player->click = pagodaView(k).index;
    player->clicks();
    // The old sound stops before the narration starts, since the reverse order would cut off its
    // first clip.
    audioctrl->audiostop();
    run(stateNarration(k));
}

// For the relics, clip 36 gets 8 seconds and clip 37 gets 12, so originpos() is called after 20.
// The other views leave the player alone.
Routine maitreyactrl::stateNarration(int k) {
    for (const auto& [clip, wait] : pagodaView(k).clips) {
        audioctrl->audioplay(clip);
        if (wait > 0) co_await seconds(wait);
    }
    if (k == relics) Playerctrl::Instance()->originpos();
}

void maitreyactrl::maitrayaclose() {
    const Ref<Playerctrl> player = Playerctrl::Instance();
    player->teleport(1, "==========> 석탑 닫기");
    switchOutline(player->outlines[player->click], false);
    stopAllRoutines();
    run(maitrayacloseco());
    player->outlineOn = true;
}

// Reverses stateView() step by step, half a second after the player is sent back.
Routine maitreyactrl::maitrayacloseco() {
    const Ref<Playerctrl> player = Playerctrl::Instance();
    co_await seconds(0.5f);
    ismiobjrot = false;
    isrotatetable = true;
    hide(player->miobjs);
    tween::fade(canvasGroup4, 0, 0.2f);
    const Ref<Node> models = player->table->child(0);
    for (int model = 0; model < 3; ++model) models->child(model)->child(0)->show();
    maitayavisible();
    maitracoloff();
    audioctrl->audiostop();
    switchbtn->show();
    co_await seconds(0.3f);
    check3();
}

// Needs exactly three. Until then the table stays as it is and further views can be opened.
void maitreyactrl::check3() {
    const Ref<Playerctrl> player = Playerctrl::Instance();
    if (player->checkcount != 3) return;
    stateOutlines(false);
    player->point4[3]->show();
}

void maitreyactrl::maitrayaobj3_3() {
    const Ref<Playerctrl> player = Playerctrl::Instance();
    player->teleport(7, pagodaView(2).arrived);
    stopAllRoutines();
    logInfo("================> 미륵사지 석탑속 유물 ");
    run(maitrayaobj3_4());
    // From here the back button returns to the table rather than to the video.
    stepmi = 2;
    maitrayaname = pagodaView(relics).key;
    vandrelsc->previousbtn->show();
}

Routine maitreyactrl::maitrayaobj3_4() {
    const Ref<Playerctrl> player = Playerctrl::Instance();
    co_await seconds(0.3f);
    isrotatetable = false;
    maitayainvisible();
    player->rot();
    show(player->objs[17], player->objs[18]);
    audioctrl->audiostop();
    run(maitrayaobj3_4Co());
}

// Kept apart from maitrayaobj3_4() so that resound2() can repeat the relics narration without its
// wait and set-up.
Routine maitreyactrl::maitrayaobj3_4Co() {
    show(maitraya[0], maitraya[1]);
    co_await stateNarration(relics);
}

void maitreyactrl::resoud() {
    stopAllRoutines();
    run(resound2());
    audioctrl->audiostop();
}

// A name that matches no row plays nothing.
Routine maitreyactrl::resound2() {
    for (int k = 0; k <= relics; ++k) {
        if (maitrayaname != pagodaView(k).key) continue;
        run(k == relics ? maitrayaobj3_4Co() : stateNarration(k));
        break;
    }
    co_await nextFrame();
}

void maitreyactrl::jumpbtn2() {
    stopAllRoutines();
    if (ismaitrayaintro) fadeoutmaitrayain3();
}

// Goes back one stage: from the relics (2) to the table (1), or from the table to the video. At
// any other stage it just silences and clears the view.
void maitreyactrl::beforebtnmi() {
    const Ref<Playerctrl> player = Playerctrl::Instance();
    stopAllRoutines();
    audioctrl->audiostop();
    ismiobjrot = false;
    tween::fade(canvasGroup4, 0, 0.2f);
    hide(player->miobjs);
    if (stepmi == 2) {
        stepmi = 1;
        player->teleport(1, "=================> 미륵사지석탑 입구");
        isrotatetable = true;
        // The same flags as at the end of the narration, so the table turns the same way again.
        isgreen = false;
        isorange = true;
        hide(maitraya[0], maitraya[1], player->objs[17], player->objs[18]);
        stateOutlines(true);
        player->checkcount = 0;
        player->clickreset();
        run(stepmi2Co());
    } else if (stepmi == 1) {
        vandrelsc->previousbtn->hide();
        player->teleport(8, "=================> 미륵사지 애니메이션");
        hide(player->objs);
        hide(switchbtn, mijumpbtn);
        maiatrayaintro();
        isrotatetable = false;
        ismaitrayaintro = isgreen = isorange = true;
        player->outlineOn = false;
        maitracoloff();
        maitayainvisible();
        player->checkcount = 0;
        player->clickreset();
    }
}

// checkcount is back at 0, so the relics point is hidden until check3() finds three again.
Routine maitreyactrl::stepmi2Co() {
    const Ref<Playerctrl> player = Playerctrl::Instance();
    co_await seconds(0.5f);
    stateOutlines(true);
    player->point4[3]->hide();
    maitayavisible();
    co_await seconds(0.5f);
    switchbtn->show();
}

// Leaves the tour from any stage. stepmi 0 matches no branch of beforebtnmi(), and the two true
// flags are the stopped state, in keeping with the hidden children of switchbtn.
void maitreyactrl::maitrastopco() {
    const Ref<Playerctrl> player = Playerctrl::Instance();
    stopAllRoutines();
    tween::fade(canvasGroup4, 0, 0.2f);
    isrotatetable = ismiobjrot = false;
    hide(player->maitayaobj, player->point4[3], player->miobjs, maitraya[0], maitraya[1], mijumpbtn);
    stepmi = 0;
    isgreen = isorange = true;
    audioctrl->audiosource->volume = 1;
    hidePagodaVideo();
    hide(switchbtn, switchbtn->child(2), switchbtn->child(3));
    player->outlineOn = false;
}

}  // namespace vq::app::e152002006
