/*
 * Runs the tomb part of the lesson: a narrated introduction, a hall with a video, a guided move to
 * the first chamber, and two chambers where choosing an artifact plays its clips. select() starts
 * an artifact from the table, and closeArtifact() or fadeoutobj5() ends it, after which check() or
 * check2() looks at the shared checkcount to decide whether to move on. step records the stage for
 * the back button and objname the artifact for the skip button. The video is left through
 * maitreyactrl::closemenu(), which starts vandrel2_3() here.
 */
#include "lessons/e15/e152002006/heritage_tour.h"

namespace vq::app::e152002006 {

namespace {
/// An artifact of the chambers: its key, what its view shows, its clips with the wait after each.
struct Artifact {
    // Stored in objname while the artifact is on view; vandrelobjjump() compares against it to
    // find what to close.
    const char* key;
    const char* marker;  // logged when it is chosen
    // Positions in vandrelname and in player->objs. The wall has none, because obj5dura() shows a
    // panel with pages instead.
    List<int> labels, objects;
    List<std::pair<int, float>> clips;
};

// index must be 0 to 7 and is not checked. The table is static, so the reference tour() holds
// outlives its waits.
const Artifact& artifact(int index) {
    static const Artifact artifacts[] = {
        {"dojagi", "=============> 중국 도자기", {0}, {0, 1, 2}, {{8, 11}, {9, 7}}},
        {"jisuk", "================> 지석", {1, 7}, {3, 4}, {{10, 8}, {11, 8}}},
        {"osujeon", "================> 중국화폐(오수전) ", {2}, {5}, {{12, 11}}},
        {"suksu", "================> 석수 ", {3}, {6}, {{14, 8.1f}, {15, 11}}},
        {"wall", "================> 무령왕릉 벽돌 ", {}, {}, {{16, 10}, {17, 8}}},
        {"silver", "================> 동탁은잔 ", {4}, {11}, {{19, 10}}},
        {"wood", "================> 목관 ", {5, 8}, {12}, {{21, 9}}},
        {"gold", "================> 무령왕 금제 관식 ", {6}, {13, 21}, {{23, 7}}},
    };
    return artifacts[index];
}

// Indices 0 to 4 belong to the first chamber and 5 to 7 to the second; this split decides the skip
// button, the points and the check used. The wall, 4, has routines of its own.
constexpr int wallIndex = 4, firstOfSecondChamber = 5;
}  // namespace

void vandrelctrl2::wake() {
    if (canvasGroup2) canvasGroup2 = objGroup2->get<CanvasGroup>();
}

void vandrelctrl2::start() { hide(introjumpbtn, objumpbtn, objumpbtn2); }

void vandrelctrl2::hideLabels() { hide(vandrelname); }

void vandrelctrl2::hideTombVideo() {
    const Ref<Playerctrl> player = Playerctrl::Instance();
    player->playerGroup3->hide();
    fadePanelOut(player->canvasGroup3);
}

// Hides the pagoda's table and its guard for the length of this tour; vandrelstopco() shows them
// again.
void vandrelctrl2::vandrelfirst() {
    const Ref<Playerctrl> player = Playerctrl::Instance();
    hide(player->table, tableguard);
    player->teleport(3, "=========> 무령왕릉 설명");
    rewindTweens(player->table);
    audioctrl->audiostop();
    audioctrl->stopAllRoutines();
    hide(player->maitayaobj);
    tween::fade(player->canvasGroup, 0, 0.2f);
    player->point0disappear();
    audioctrl->tvimage1->show();
    audioctrl->tvimage2->hide();
    run(vandrelfirstCo());
}

// Takes 1 + 8.5 + 10 + 6.5 = 26 seconds when not skipped. isvandrelintro is what lets jumpbtn()
// cut it short.
Routine vandrelctrl2::vandrelfirstCo() {
    const Ref<Playerctrl> player = Playerctrl::Instance();
    co_await seconds(1);
    introjumpbtn->show();
    isvandrelintro = true;
    player->text->setText(
        "무령왕릉은 백제 제25대 무령왕과 왕비의 무덤으로, \n벽돌을 쌓아 둥근 천장을 만든 벽돌무덤이에요.");
    player->points[2]->hide();
    player->textcanvasfadein();
    audioctrl->audioplay(4);
    co_await seconds(8.5f);
    player->text->setText(
        "1971년에 발견된 무령왕릉에서는 108종 2,906점의 유물이 출토되었는데, \n그중에서 12개가 국보로 지정되었어요.");
    audioctrl->audioplay(5);
    co_await seconds(10);
    player->text->setText("이 유물을 통해 백제가 중국과 활발한 교류가 \n있었음을 알 수 있어요.");
    audioctrl->audioplay(6);
    co_await seconds(6.5f);
    vandrelbeforetv();
    vandrelintro();
}

// The step 1 set here is replaced by 2 when vandrelintro() follows. Reached through the back
// button it stays 1, for which vandrelprevious() has no branch.
void vandrelctrl2::vandrelbeforetv() {
    step = 1;
    Playerctrl::Instance()->textcanvasfadeout();
    previousbtn->hide();
}

void vandrelctrl2::vandrelintro() {
    const Ref<Playerctrl> player = Playerctrl::Instance();
    hide(previousbtn, objumpbtn);
    step = 2;
    player->teleport(2, "=========> 무령왕릉 전시관");
    player->points[1]->hide();
    run(vandrelintro3());
}

// Before clip 2 it waits, frame by frame, for any sound still playing, so the introduction's last
// clip is not cut off. After a skip the sound is already stopped and the loop ends at once.
Routine vandrelctrl2::vandrelintro3() {
    const Ref<Playerctrl> player = Playerctrl::Instance();
    co_await seconds(1);
    while (audioctrl->audiosource->isPlaying()) co_await nextFrame();
    player->say("여기는 무령왕릉 전시관이에요.\n무령왕릉과 관련된 영상과 유물을 통해 백제의 문화유산을 알아볼까요?");
    audioctrl->audioplay(2);
    co_await seconds(3);
    audioctrl->audioplay(3);
    co_await seconds(6);
    player->textcanvasfadeout();
    co_await seconds(0.5f);
    // Makes closemenu() take the tomb branch, which sends the player on to vandrel2_3().
    audioctrl->videocount = 0;
    audioctrl->run(audioctrl->videon());
    co_await seconds(1);
    hide(audioctrl->tvimage2, audioctrl->tvimage1);
    audioctrl->tv1bar();
    player->playerGroup3->show();
    fadePanelIn(player->canvasGroup3);
    player->collideron();
}

// Clip 7 runs under both captions. The 10 second move starts at second 2 and is over at 12, before
// endmove() teleports the player at 13.5.
Routine vandrelctrl2::vandrel2_3() {
    const Ref<Playerctrl> player = Playerctrl::Instance();
    previousbtn->hide();
    player->pointdisappear();
    co_await seconds(1);
    audioctrl->audioplay(7);
    player->text2->setText(
        "무령왕릉은 삼국 시대의 왕릉 가운데 \n만들어진 시기와 무덤에 매장되어 있는 사람이 분명하며, ");
    co_await seconds(1);
    restartTweens(playermoving);  // along the world z to 2 over 10 s
    co_await seconds(4);
    player->text2->setText("부장품이 고스란히 발견되어 삼국 시대 고분 연구에 중요한 정보를 제공하고 있어요.");
    co_await seconds(7.5f);
    endmove();
    co_await seconds(1);
    previousbtn->show();
    // Set last, so the outlines begin to pulse once the player has arrived in the chamber.
    outlineOn2 = true;
}

// Arrival in the first chamber, used both after the move and when going back from the second.
void vandrelctrl2::endmove() {
    const Ref<Playerctrl> player = Playerctrl::Instance();
    step = 4;
    hide(objumpbtn, objumpbtn2);
    player->teleport(4, "=========> 무령왕릉 첫째 방");
    player->pointappear();
}

// Common start for all eight artifacts. isvandrelobj marks one as open, so that jumpbtn() knows
// there is something to close.
void vandrelctrl2::select(int index) {
    logInfo(artifact(index).marker);
    (index < firstOfSecondChamber ? objumpbtn : objumpbtn2)->show();
    isvandrelobj = true;
    run(index == wallIndex ? obj5dura() : tour(index));
}

// The numbers in these names are one above the table index, so obj5 is index 4, the wall.
void vandrelctrl2::obj1() { select(0); }
void vandrelctrl2::obj2() { select(1); }
void vandrelctrl2::obj3() { select(2); }
void vandrelctrl2::obj4() { select(3); }
void vandrelctrl2::obj5() { select(4); }
void vandrelctrl2::obj6() { select(5); }
void vandrelctrl2::obj7() { select(6); }
void vandrelctrl2::obj8() { select(7); }

// Shows one artifact, plays its clips in order and closes it. The points of its chamber are hidden
// meanwhile and come back in closeArtifact().
Routine vandrelctrl2::tour(int index) {
    const Ref<Playerctrl> player = Playerctrl::Instance();
    const Artifact& shown = artifact(index);
    co_await seconds(0.3f);
    for (const int label : shown.labels) vandrelname[label]->show();
    player->click = index;
    for (const int object : shown.objects) player->objs[object]->show();
    player->rot();
    if (index < firstOfSecondChamber)
        player->pointdisappear();
    else
        player->point2disappear();
    objname = shown.key;
    for (const auto& [clip, wait] : shown.clips) {
        audioctrl->audioplay(clip);
        co_await seconds(wait);
    }
    // Index 1 has an extra object after its clips, so it stays open for 0.3 + 8 + 8 + 7 = 23.3
    // seconds.
    if (index == 1) {
        wongbijisuk->show();
        co_await seconds(7);
        wongbijisuk->hide();
    }
    closeArtifact(index);
}

Routine vandrelctrl2::obj5dura() {
    const Ref<Playerctrl> player = Playerctrl::Instance();
    co_await seconds(0.3f);
    player->click = wallIndex;
    // All pages are hidden before the first is shown, since an earlier showing may have stopped on
    // a later page.
    hide(player->btnobj_name);
    player->btnobj_name[0]->show();
    // Runs beside the clips instead of being awaited: the pages turn at 4.5, 9 and 13.5 seconds,
    // inside the 18 seconds of sound.
    run(NextwallCo());
    player->pointdisappear();
    player->rot();
    objname = artifact(wallIndex).key;
    fadePanelIn(canvasGroup2);
    for (const auto& [clip, wait] : artifact(wallIndex).clips) {
        audioctrl->audioplay(clip);
        co_await seconds(wait);
    }
    fadeoutobj5();
}

Routine vandrelctrl2::NextwallCo() {
    const Ref<Playerctrl> player = Playerctrl::Instance();
    for (int page = 1; page < 4; ++page) {
        co_await seconds(4.5f);
        player->btnobj_name[page]->show();
        player->btnobj_name[page - 1]->hide();
    }
}

// Used both when the clips run out and when the visitor skips, so it puts everything back without
// relying on how far tour() got.
void vandrelctrl2::closeArtifact(int index) {
    const Ref<Playerctrl> player = Playerctrl::Instance();
    const Artifact& shown = artifact(index);
    isvandrelobj = false;
    for (const int object : shown.objects) player->objs[object]->hide();
    if (index >= firstOfSecondChamber) player->point2appear();
    if (index == firstOfSecondChamber) player->rotstop();
    // Done only while this artifact is still the chosen one; if click has moved to another, that
    // one is left alone.
    if (player->click == index) player->clicks();
    player->pointappear();
    player->clickcheckvandrel();
    if (index != firstOfSecondChamber) player->rotstop();
    for (const int label : shown.labels) vandrelname[label]->hide();
    // The check comes last because it may send the player on, and this artifact has to be put away
    // by then.
    if (index < firstOfSecondChamber) {
        objumpbtn->hide();
        check();
    } else {
        objumpbtn2->hide();
        check2();
    }
}

// The wall's counterpart of closeArtifact(), fading out its panel and pages instead of hiding
// objects and labels.
void vandrelctrl2::fadeoutobj5() {
    const Ref<Playerctrl> player = Playerctrl::Instance();
    isvandrelobj = false;
    fadePanelOut(canvasGroup2);
    hide(player->btnobj_name);
    if (player->click == wallIndex) player->clicks();
    player->pointappear();
    player->clickcheckvandrel();
    objumpbtn->hide();
    check();
}

// The first chamber holds five artifacts, so a count of 5 opens the second.
void vandrelctrl2::check() {
    if (Playerctrl::Instance()->checkcount > 4) vandrel4();
}

// The count is carried over from the first chamber: 5 there and 3 here make 8, which ends the tour
// and sets it back to 0.
void vandrelctrl2::check2() {
    const Ref<Playerctrl> player = Playerctrl::Instance();
    if (player->checkcount <= 7) return;
    player->originpos();
    player->point2disappear();
    player->pointdisappear();
    // The list is shared with the pagoda and may have empty entries, hence the test.
    for (const Ref<Outline>& outline : player->outlines) {
        if (outline) outline->setEnabled(false);
    }
    show(player->points[0], player->points[11]);
    player->checkcount = 0;
    player->clickreset();
}

void vandrelctrl2::vandrel4() {
    previousbtn->show();
    step = 5;
    Playerctrl::Instance()->teleport(5, "=========> 무령왕릉 둘째 방");
    run(vandrel4co());
}

Routine vandrelctrl2::vandrel4co() {
    co_await seconds(1);
    Playerctrl::Instance()->point2appear();
}

// Pulses outlines 0 to 7 between 0 and 10 at 7 a second, about 1.4 seconds each way. The direction
// changes once all eight have reached the limit.
void vandrelctrl2::update() {
    if (!outlineOn2) return;
    const List<Ref<Outline>>& outlines = Playerctrl::Instance()->outlines;
    const float w = 7 * Time::delta();
    bool allWide = true, allGone = true;
    for (int k = 0; k < 8; ++k) {
        outlines[k]->width += isoutline2 ? w : -w;
        allWide = allWide && outlines[k]->width >= 10;
        allGone = allGone && outlines[k]->width <= 0;
    }
    if (allWide || allGone) {
        isoutline2 = allGone;
        logInfo("outlinewith : {0}", outlines[0]->width);
    }
}

// Sets the outlines one by one, half a second apart, to alternating widths: 10, 0, 10 and so on if
// isoutline2 starts true. Eight flips return the flag to its starting value unless update()
// changes it too.
Routine vandrelctrl2::vandreloutlineOnCo() {
    const List<Ref<Outline>>& outlines = Playerctrl::Instance()->outlines;
    for (int k = 0; k < 8; ++k) {
        outlines[k]->width = isoutline2 ? 10 : 0;
        co_await seconds(0.5f);
        isoutline2 = !isoutline2;
    }
}

void vandrelctrl2::jumpbtn() {
    introjumpbtn->hide();
    audioctrl->audiostop();
    // Has to come before the two handlers, because skipping the introduction starts a new routine
    // that this would otherwise stop.
    stopAllRoutines();
    if (isvandrelobj) vandrelobjjump();
    if (isvandrelintro) vandrelinjump();
}

void vandrelctrl2::vandrelobjjump() {
    for (int index = 0; index < 8; ++index) {
        if (objname != artifact(index).key) continue;
        if (index == wallIndex)
            fadeoutobj5();
        else
            closeArtifact(index);
        return;
    }
    // Without a matching key there is nothing to close, but the flag is still cleared.
    isvandrelobj = false;
}

void vandrelctrl2::vandrelinjump() {
    const Ref<Playerctrl> player = Playerctrl::Instance();
    player->textcanvasfadeout();
    player->teleport(2, "=========> 무령왕릉 설명");
    vandrelintro();
    isvandrelintro = false;
}

// One press goes back one stage. endmove() and vandrelintro() change step themselves, so the
// branches must stay exclusive: as separate tests, a press at step 5 would run on through 4 and 2.
void vandrelctrl2::vandrelprevious() {
    const Ref<Playerctrl> player = Playerctrl::Instance();
    stopAllRoutines();
    audioctrl->audiostop();
    if (step == 5) {
        endmove();
        previousbtn->show();
        hide(objumpbtn, objumpbtn2);
        player->clickreset();
        // Both going-back branches clear the count, so the artifacts of the first chamber have to
        // be viewed again before the second opens.
        player->checkcount = 0;
        player->point2disappear();
        player->pointappear();
        hide(player->objs);
        hideLabels();
        // Outlines on for the first chamber's five artifacts and off for the second's three.
        player->switchOutlines(0, 4, true);
        player->switchOutlines(5, 7, false);
    } else if (step == 4) {
        vandrelintro();
        audioctrl->mediareset();
        hide(objumpbtn, objumpbtn2);
        player->clickreset();
        player->checkcount = 0;
        player->pointdisappear();
        hide(player->objs);
        hideLabels();
        fadePanelOut(canvasGroup2);
    } else if (step == 2) {
        audioctrl->mediareset();
        audioctrl->run(audioctrl->videoff());
        vandrelbeforetv();
        audioctrl->tvimage1->show();
        hideTombVideo();
    }
}

// Leaves the tour from any stage. The move is rewound so that the next visit begins it from its
// starting point.
void vandrelctrl2::vandrelstopco() {
    const Ref<Playerctrl> player = Playerctrl::Instance();
    stopAllRoutines();
    tween::fade(canvasGroup2, 0, 0.2f);
    hideLabels();
    objname = "";
    step = 0;
    hideTombVideo();
    hide(objumpbtn, objumpbtn2);
    show(tableguard, player->table);
    isvandrelintro = false;
    rewindTweens(playermoving);
    hide(previousbtn, introjumpbtn);
    outlineOn2 = false;
}

}  // namespace vq::app::e152002006
