/*
 * Drives a lesson about an old map through three activities that share one hub. The hub holds the
 * narration source, the intro menu, the lesson state and the orbit camera's start point. Each
 * activity's menu click sets the state, moves the camera, hides the intro menu, starts a narration
 * and runs a timed routine that reveals the next controls. Clicks mostly set flags, which the
 * update() methods turn into positions, animations and fades frame by frame. The Home() methods
 * stop the waiting routines first and then put nodes, flags and camera limits back, so that an
 * activity can start again.
 */
#include "lessons/e15/e152002014/old_map.h"

#include <algorithm>
#include <cmath>

namespace vq::app::e152002014 {

namespace {
Ref<customArCamZoomRotation> orbit() { return customArCamZoomRotation::Instance(); }
Ref<contentsmanager> hub() { return contentsmanager::Instance(); }

/// Replaces whatever move the holder was making.
void glide(const Ref<Node>& holder, Vec3 to, float seconds) {
    // The update() methods call this every frame, so the duration starts over each time and sets
    // the pace of the approach, not the moment of arrival.
    tween::kill(holder);
    tween::moveLocal(holder, to, seconds);
}

void refade(const Ref<CanvasGroup>& group, float alpha, float seconds) {
    tween::kill(group);
    tween::fade(group, alpha, seconds);
}

// Both the name and the progress must match, and the limit itself is excluded: with 0.9, a state
// at exactly 0.9 does not count yet.
bool inState(const Ref<Animator>& animator, const char* name, float atLeast) {
    const AnimatorState now = animator->state();
    return now.isName(name) && now.normalizedTime > atLeast;
}
}  // namespace

// ---- the hub

void contentsmanager::audioplay(int audionum) {
    audiosource->stop();
    // An index outside the list sets no clip instead of reading past its end: with 13 narrations,
    // 12 is the last index that gets one.
    audiosource->setClip(audionum >= 0 && audionum < audioclip.size() ? audioclip[audionum] : nullptr);
    audiosource->play();
    run(markPlaying());
}

Routine contentsmanager::markPlaying() {
    co_await nextFrame();
    state = contentstate::menu1;
}

void contentsmanager::update() {
    // Only menu0 is told apart here; the other states all count as a running activity. Returning
    // early keeps the node as backToMenu() left it, hidden.
    if (state == contentstate::menu0) return;
    if (const Ref<customArCamZoomRotation> camera = orbit()) emptygameobj->setActive(!camera->isTracking);
}

// The click sound is kept out of backToMenu() because comparemapctrl::onEnable() also returns to
// the menu, without a press.
void contentsmanager::Home() {
    backToMenu();
    clickSound();
}

void contentsmanager::backToMenu() {
    // Must come before the state is reset: a markPlaying() still waiting for its frame would set
    // menu1 again, and update() would then treat the intro menu as an activity.
    stopAllRoutines();
    armarkerobject->startTargetPoint = StartTargetPoint;
    audiostop();
    intromenu->show();
    Homebtn->hide();
    state = contentstate::menu0;
    emptygameobj->hide();
}

void contentsmanager::clickSound() { btneffectsound->get<AudioSource>()->play(); }

// Callers pass 0 to 9, so the list needs ten entries: 0 for the comparison, 1 and 3 to 8 for the
// single books, 2 for map making, 9 for the enlarged region.
void contentsmanager::startAt(int index) { armarkerobject->startTargetPoint = statapoint[index]; }

// ---- the map comparison

void comparemapctrl::clickmenu0btn() {
    const Ref<contentsmanager> lesson = hub();
    lesson->state = contentstate::menu1;
    lesson->startAt(0);
    orbit()->CamMove(22, 0, 90, Vec3(-0.068f, -9, -0.47f));
    lesson->intromenu->hide();
    show(explaincanvas, allopenmap, seoulmap, lesson->Homebtn);
    lesson->audioplay(0);
    orbit()->minDistance = 9.5f;
    lesson->clickSound();
    // Ends an earlier run of the sequence, so that two never change the text and the narration in
    // turns. The flag is set before the new one starts because onEnable() relies on it.
    stopAllRoutines();
    comparing_ = true;
    run(comparison());
}

void comparemapctrl::onEnable() {
    // Closing the content ends the sequence with its nodes; opened again, the pupil would find its last words and a
    // lit mark for good. The intro menu offers the comparison anew.
    if (!comparing_) return;
    // Home() also clears comparing_, so the next enabling returns early unless a new comparison
    // was started and cut short.
    Home();
    hub()->backToMenu();
}

// Sets text and sound without waiting; the caller decides how long they stay by what it awaits
// next.
Routine comparemapctrl::explain(int narration, const char* text) {
    explaintext->setText(text);
    hub()->audioplay(narration);
    co_return;
}

// Takes 2 * times * each seconds and leaves the mark hidden: 5 blinks of 0.75 s last 7.5 s.
Routine comparemapctrl::blink(int mark, int times, float each) {
    for (int i = 0; i < times; ++i) {
        mappoints[mark]->show();
        co_await seconds(each);
        mappoints[mark]->hide();
        co_await seconds(each);
    }
}

// The waits add up to about 55.6 s. They are fixed and do not follow the length of the clips, so a
// changed narration needs its pause or blink count changed too.
Routine comparemapctrl::comparison() {
    co_await seconds(4);
    explaincanvas->hide();
    explaincanvas2->show();
    co_await explain(
        1, "바르미가 만든 '대동여지도'는 조선 시대에 만들어진 지도 중 \n가장 정확하고 자세히 표현된 지도입니다.");
    // The callback runs only when the growth is complete; until then isseoul is false and update()
    // leaves the relief alone. Home() kills the tweens on seoulmap, as a late callback would move
    // the camera and set isseoul after the reset.
    tween::scale(seoulmap, Vec3(10, 10, 10), 1).onComplete([this] {
        allopenmap->hide();
        orbit()->CamMove(6.3f, 0, 90, Vec3(0, -1.93f, -0.99f));
        hub()->startAt(9);
        isseoul = true;
    });
    tween::moveLocal(seoulmap, Vec3(-0.02f, 0.267f, -0.758f), 1);
    // Lowered while the map still grows: the callback asks for a distance of 6.3, which is below
    // the limit of 9.5 set at the start.
    orbit()->minDistance = 3;
    co_await seconds(9);

    co_await explain(2, "높은 산은 산줄기를 굵게 표현하였고, \n산봉우리는 톱니 모양으로 표현하였습니다.");
    seoulmap->show();
    co_await blink(0, 5, 0.75f);
    co_await explain(3,
                     "물줄기는 상류에서는 한줄기 가는 선으로 표현하고, \n강이 되어 넓어지는 곳은 두 가닥의 선으로 그 "
                     "폭을 나타내었습니다.");
    co_await blink(1, 6, 0.8f);
    co_await explain(4,
                     "도로는 직선으로 표현하였으며 일정한 간격으로 눈금을 넣어 \n거리를 가늠할 수 있도록 하였습니다.");
    co_await blink(2, 5, 0.8f);
    co_await explain(5, "성이나 마을은 기호를 써서 표시하였습니다.");
    co_await blink(3, 3, 0.7f);
    co_await seconds(0.3f);
    co_await explain(6, "그럼 대동여지도와 현재의 3D 지도를 비교해볼까요?");
    co_await seconds(5);
    co_await explain(7,
                     "위치는 약간 다르지만, 현재의 산과 강의 모습이 \n대동여지도에도 그려져 있는 것을 확인할 수 "
                     "있습니다.");
    show(slider->node(), seoulmask, seoulmountain);
    co_await seconds(8);
    explaincanvas2->hide();
    // From here on, enabling the object again leaves the finished scene as it is instead of going
    // back to the intro menu.
    comparing_ = false;
}

void comparemapctrl::update() {
    // The slider sets only the height: at 0.5 the relief stands at 0.1215, at 1 at 0.243.
    if (isseoul) seoulmountain->setLocalPosition(Vec3(-2.1733f, slider->value() * 0.243f, -2.3563f));
    // The names stay when the slider is pulled back; only Home() hides them.
    if (slider->value() > 0.95f) namecanvas->show();
}

void comparemapctrl::Home() {
    stopAllRoutines();
    comparing_ = false;
    orbit()->minDistance = 0.5f;
    hide(allopenmap, explaincanvas, explaincanvas2, namecanvas, seoulmap);
    // Before the scale and position are set, since a tween still running would write over them on
    // its next step.
    tween::kill(seoulmap);
    seoulmap->setLocalScale(Vec3(1, 1, 1));
    seoulmap->setLocalPosition(Vec3(-0.415f, 0.109f, -1.035f));
    seoulmountain->setLocalPosition(Vec3(-2.1733f, 0, -2.3563f));
    // update() reads the slider even when isseoul is false, so a nearly full slider left here
    // would bring the names back.
    slider->setValue(0);
    hide(slider->node(), seoulmask, seoulmountain);
    isseoul = false;
    hide(mappoints);
}

// ---- one book at a time

namespace {
/// How the camera looks down on an opened book, and which start point goes with it.
struct BookView {
    float distance;
    Vec3 pivot;
    int startPoint;
};

BookView openView(int book) {
    switch (book) {
        case 5: return {31, {-13.69f, 3.8f, -0.77f}, 4};
        case 8: return {15.4f, {-6.75f, 3.8f, -0.83f}, 5};
        case 16:
        case 19: return {18.86f, {-8.6f, 3.8f, -0.8f}, 7};
        case 20:
        case 21: return {4.8f, {-1.68f, 3.8f, -0.74f}, 8};
        default:
            return book <= 6 ? BookView{27.5f, {-11.9f, 3.8f, -0.77f}, 3} : BookView{23.3f, {-10.2f, 3.8f, -0.76f}, 6};
    }
}

/// How high a book's mountains rise at a full slider.
float reliefFactor(int book) {
    // The first entry belongs to book 11 and the last to book 21. Book 14 reads factors[3], which
    // is 8, so half a slider gives it a height of 4.
    constexpr float factors[] = {16, 14, 15, 8, 9, 15, 15, 6.6f, 6.6f, 6.6f, 11.8f};
    return book >= 11 && book < 22 ? factors[book - 11] : 0;
}

/// Where the holders go while the marker is in view: the map, the reliefs and the mask.
struct Holders {
    Vec3 map, mountains, mask;
};

/// A relief lies flat at height 0; a sliver of height keeps its shading defined.
void raise(const Ref<Node>& relief, float height) {
    const Vec3 scale = relief->localScale();
    relief->setLocalScale(Vec3(scale.x, std::max(height, 0.001f), scale.z));
}

// Only the x values depend on the book; y and z equal those update() uses without tracking, so
// finding or losing the marker moves the holders sideways only.
Holders trackedHolders(int book) {
    if (book >= 20) return {{2, 0, -0.79f}, {2.569f, 0.007f, -0.161f}, {0.485f, -0.02f, -0.763f}};
    if (book == 8) return {{7, 0, -0.79f}, {7.569f, 0.007f, -0.161f}, {5.485f, -0.02f, -0.763f}};
    if (book == 16 || book == 19) return {{8.5f, 0, -0.79f}, {9, 0.007f, -0.161f}, {8.985f, -0.02f, -0.763f}};
    return {{10, 0, -0.79f}, {10.569f, 0.007f, -0.161f}, {8.485f, -0.02f, -0.763f}};
}
}  // namespace

void lookatonebookctrl::startView() {
    orbit()->CamMove(2.8f, 0, 90, Vec3(0, 3.8f, -0.53f));
    hub()->startAt(1);
}

void lookatonebookctrl::clickmenu1btn() {
    const Ref<contentsmanager> lesson = hub();
    lesson->state = contentstate::menu2;
    lesson->audioplay(8);
    startView();
    lesson->intromenu->hide();
    show(explaincanvas, mapparent, stagetextparent, scroll);
    lesson->clickSound();
    showOnly(eachmap, 0);
    lesson->Homebtn->show();
    stopAllRoutines();
    run(introEnds());
}

Routine lookatonebookctrl::introEnds() {
    co_await seconds(9);
    explaincanvas->hide();
    openbtn->show();
}

void lookatonebookctrl::clickopenbtn() {
    // Pressed soon after folding, this stops foldBack(), which would otherwise bring back the list
    // and the closed-book view over the opened book.
    stopAllRoutines();
    isopen = true;
    openbtn->hide();
    foldbtn->show();
    scroll->hide();
    animators[currentnum]->play("open");
    const Ref<contentsmanager> lesson = hub();
    lesson->audioplay(11);
    lesson->audiosource->pitch = 0.8f;
    const BookView view = openView(currentnum);
    orbit()->CamMove(view.distance, 0, 90, view.pivot);
    lesson->startAt(view.startPoint);
    run(showOpened());
}

Routine lookatonebookctrl::showOpened() {
    co_await seconds(1.7f);
    // Books 0 to 10 have no relief, so their name appears at once. From 11 on, the slider comes
    // instead and update() shows the name when it is nearly full.
    if (currentnum <= 10) {
        nameCanvas->show();
        showName();
        co_return;
    }
    show(mask, slider->node(), mapmountains[currentnum]);
    if (currentnum == 19) mask20->show();
}

void lookatonebookctrl::showName() {
    for (int i = 0; i < books; ++i) nameCanvas->child(i)->setActive(i == currentnum);
}

void lookatonebookctrl::clickfoldbtn() {
    // Stops a showOpened() still waiting, which would show the name or the slider of a book that
    // is already folding.
    stopAllRoutines();
    openbtn->show();
    hide(foldbtn, slider->node(), nameCanvas);
    isopen = false;
    const Ref<contentsmanager> lesson = hub();
    lesson->startAt(1);
    lesson->audioplay(12);
    lesson->audiosource->pitch = 0.8f;
    animators[currentnum]->play("fold");
    if (currentnum <= 11) {
        nameCanvas->hide();
        for (int i = 0; i < books; ++i) nameCanvas->child(i)->hide();
    }
    run(foldBack());
}

// The list returns after 1 s and the camera after 1.7 s in all, the same time showOpened() allows
// for opening.
Routine lookatonebookctrl::foldBack() {
    co_await seconds(1);
    scroll->show();
    co_await seconds(0.7f);
    startView();
}

void lookatonebookctrl::SeasonScrollViewOnClickDown() {
    orbit()->CamMove(2.8f, 0, 90, Vec3(0, 3.8f, -0.5f));
    hub()->startAt(1);
    // The orbit is off from press to release, so SeasonScrollViewOnClickUp() must follow each
    // press or the camera stays locked.
    orbit()->setEnabled(false);
    isopen = false;
    SeasonScrollMode = true;
    openbtn->show();
    hide(foldbtn, explaincanvas);
}

void lookatonebookctrl::SeasonScrollViewOnClickUp() {
    orbit()->CamMove(2.8f, 0, 90, Vec3(0, 3.8f, -0.54f));
    hub()->startAt(1);
    orbit()->setEnabled(true);
    SeasonScrollMode = false;
    // Snaps to the nearest book: a value of -1000 is -11.58 steps, rounds to -12 and becomes about
    // -1036.36.
    SeasonIndex = int(std::lround(SeasonScrollValue / step));
    SeasonScrollValue = float(SeasonIndex) * step;
    currentbook();
    showOnly(eachmap, currentnum);
}

void lookatonebookctrl::currentbook() {
    // The shared label shows a number: index -21 gives "1" and -12 gives "10". From -11 on each
    // book has its own label, at entries 1 to 12, so stagetexts needs 13 entries.
    if (SeasonIndex >= -21 && SeasonIndex <= -12) {
        showOnly(stagetexts, 0);
        numcounttext->setText(toText(SeasonIndex + 22));
    } else if (SeasonIndex >= -11 && SeasonIndex <= 0) {
        showOnly(stagetexts, SeasonIndex + 12);
    }
}

// During a drag the list position sets the value; otherwise the value pulls the list. Each frame
// covers a fifth of the remaining way, so a gap of 100 shrinks to 80, then 64.
void lookatonebookctrl::followList() {
    if (SeasonScrollMode) {
        SeasonScrollValue = SeasonScrollRect->anchoredPosition().y;
        SeasonIndex = int(std::lround(SeasonScrollValue / step));
    } else {
        const Vec2 at = SeasonScrollRect->anchoredPosition();
        SeasonScrollRect->setAnchoredPosition(at + (Vec2(0, SeasonScrollValue) - at) * 0.2f);
    }
    // The release rounds this clamped value, so it gets an index from -21 to 0: -1810 is -20.96
    // steps and still rounds to -21. During a drag the index is taken before the clamp and may lie
    // outside; currentnum then keeps its last book.
    SeasonScrollValue = std::clamp(SeasonScrollValue, -1810.f, 0.f);
    if (SeasonIndex >= -21 && SeasonIndex <= 0) currentnum = SeasonIndex + 21;
}

// With the marker in view the holders glide; without it they are placed at once. The kills come
// first, or a glide left from tracking would pull them away again.
void lookatonebookctrl::holdersToward(Vec3 map, Vec3 mountains, Vec3 maskAt) {
    if (orbit()->isTracking) {
        glide(mapparent, map, 1.5f);
        glide(mountainparent, mountains, 1.5f);
        glide(mask, maskAt, 1.5f);
        return;
    }
    tween::kill(mapparent);
    tween::kill(mountainparent);
    tween::kill(mask);
    mapparent->setLocalPosition(map);
    mountainparent->setLocalPosition(mountains);
    mask->setLocalPosition(maskAt);
}

void lookatonebookctrl::update() {
    followList();
    // The reliefs are indexed by book number, so mapmountains must reach index 21 although books
    // below 11 use none.
    const Ref<Node> relief = currentnum >= 11 ? mapmountains[currentnum] : Ref<Node>();
    if (isopen) {
        if (relief) raise(relief, slider->value() * reliefFactor(currentnum));
        if (orbit()->isTracking) {
            const Holders to = trackedHolders(currentnum);
            holdersToward(to.map, to.mountains, to.mask);
        } else {
            holdersToward({0, 0, -0.79f}, {0.569f, 0.007f, -0.161f}, {-2.485f, -0.02f, -0.763f});
        }
    } else {
        hide(mask, mask20, slider->node());
        // Done before the name check at the end, so folding a book with a full slider does not
        // show its name again in this frame. The relief is flattened for the next opening as well.
        slider->setValue(0);
        if (relief) raise(relief, 0);
        hide(mapmountains);
        if (orbit()->isTracking) {
            glide(mapparent, {0, 0, -0.79f}, 1.5f);
        } else {
            tween::kill(mapparent);
            mapparent->setLocalPosition({0, 0, -0.79f});
        }
    }
    if (currentnum >= 11 && slider->value() > 0.95f) {
        nameCanvas->show();
        showName();
    }
}

void lookatonebookctrl::Home() {
    stopAllRoutines();
    // The audio source belongs to the hub, and opening or folding a book slows it to 0.8; without
    // this the other activities' narrations would keep that pitch.
    hub()->audiosource->pitch = 1;
    currentnum = 0;
    isopen = false;
    numcounttext->setText("1");
    hide(explaincanvas, openbtn, foldbtn, stagebtn, mapparent, slider->node(), scroll, nameCanvas);
    showOnly(stagestates, 0);
    showOnly(stagetexts, 0);
    stagetextparent->hide();
    // Value, index and currentnum must agree on the first book, because followList() derives
    // currentnum from the index on the next update.
    SeasonScrollValue = -21 * step;
    SeasonIndex = -21;
}

// ---- map making

void makejidoctrl::start() {
    // True means folded, so the 22 books all start closed.
    isaniopen.clear();
    for (int i = 0; i < lookatonebookctrl::books; ++i) isaniopen.add(true);
    anilist = isaniopen;
}

void makejidoctrl::layOutView() { orbit()->CamMove(29, 0, 90, Vec3(0.177f, 2, -0.8394f)); }

void makejidoctrl::clickmenu2btn() {
    const Ref<contentsmanager> lesson = hub();
    lesson->state = contentstate::menu3;
    lesson->audioplay(9);
    orbit()->CamMove(2.66f, 0, 90, Vec3(0, 2.3f, -0.53f));
    lesson->startAt(2);
    lesson->intromenu->hide();
    show(explaincanvas, lesson->Homebtn, mapgroup);
    lesson->clickSound();
    stopAllRoutines();
    run(introEnds());
}

Routine makejidoctrl::introEnds() {
    co_await seconds(4.5f);
    explaincanvas->hide();
    placebtn->show();
}

void makejidoctrl::clickplacebtn() {
    orbit()->minDistance = 0.1f;
    layOutView();
    explaincanvas2->show();
    const Ref<contentsmanager> lesson = hub();
    lesson->audioplay(10);
    placebtn->hide();
    for (const Ref<Animator>& group : mapgroupani) group->play("ChangeAtoB");
    // Lets update() wait for the end of "ChangeAtoB" and then swap the group for the laid-out
    // books and their two buttons.
    isplaceani = true;
    lesson->clickSound();
    run(placingTextEnds());
}

Routine makejidoctrl::placingTextEnds() {
    co_await seconds(6.5f);
    explaincanvas2->hide();
}

void makejidoctrl::setTapsEnabled(int book, bool enabled) {
    for (const Ref<Collider>& collider : maps[book]->child(0)->getAll<Collider>()) collider->setEnabled(enabled);
}

void makejidoctrl::clickeachmapOpen(int num) {
    if (num < 0 || num >= maps.size() || num >= anilist.size()) return;
    // Both modes end with a single tap. Otherwise update() would reopen a book folded by hand in
    // open-all mode, or fold one opened by hand in fold-all mode.
    isani = false;
    isani2 = false;
    hub()->clickSound();
    if (anilist[num]) {
        mapanimators[num]->play("open");
        anilist[num] = false;
        ++checkcount;
        run(nameAppears(num));
    } else {
        mapanimators[num]->play("fold");
        anilist[num] = true;
        --checkcount;
        nameCanvas->child(num)->hide();
    }
}

void makejidoctrl::clickallopenbtn() {
    isani = true;
    isani2 = false;
    for (int i = 0; i < mapanimators.size() && i < anilist.size(); ++i) anilist[i] = false;
    // Set, not added to, since some books may already be open. The animations themselves start in
    // update(), through isani.
    checkcount = 22;
    hub()->clickSound();
    // Taps are off until namesAppear() turns them on 1.2 s later, so a tap cannot fold a book in
    // the middle of opening.
    for (int i = 0; i < maps.size(); ++i) setTapsEnabled(i, false);
    run(namesAppear());
}

Routine makejidoctrl::nameAppears(int book) {
    co_await seconds(1.2f);
    nameCanvas->child(book)->show();
}

Routine makejidoctrl::namesAppear() {
    co_await seconds(1.2f);
    for (int i = 0; i < nameCanvas->childCount(); ++i) {
        nameCanvas->child(i)->show();
        if (i < maps.size()) setTapsEnabled(i, true);
    }
}

void makejidoctrl::clickallfoldbtn() {
    refade(numberCanvas, 0, 0.5f);
    layOutView();
    isani = false;
    isani2 = true;
    for (bool& folded : anilist) folded = true;
    checkcount = 0;
    hub()->clickSound();
    stopAllRoutines();
    // Hidden here because stopping the routines also ends placingTextEnds(), which would have done
    // it.
    explaincanvas2->hide();
    for (int i = 0; i < nameCanvas->childCount(); ++i) nameCanvas->child(i)->hide();
}

void makejidoctrl::update() {
    if (isplaceani && std::any_of(mapgroupani.begin(), mapgroupani.end(),
                                  [](auto& group) { return inState(group, "ChangeAtoB", 0.99f); })) {
        mapgroup->hide();
        show(mapparent, allfoldbtn, allopenbtn);
    }
    const auto anyFlag = [this](bool folded) {
        return std::find(anilist.begin(), anilist.end(), folded) != anilist.end();
    };
    if (isani) {
        bool reopened = false;
        for (const Ref<Animator>& book : mapanimators) {
            const AnimatorState now = book->state();
            // A book already in "open" is left alone, so the call in each frame does not restart
            // its animation.
            if ((now.isName("open 0") && now.normalizedTime < 0.2f) || now.isName("fold")) {
                book->play("open");
                reopened = true;
            }
        }
        if (reopened) refade(heightcanvas, 1, 1);
        if (anyFlag(false)) count = 0;
    }
    if (isani2) {
        bool folded = false;
        for (const Ref<Animator>& book : mapanimators) {
            // A book still opening is folded only once it is past 0.9. The mode stays on, so later
            // frames catch those that were not ready.
            if (inState(book, "open", 0.9f)) {
                book->play("fold");
                folded = true;
            }
        }
        if (folded) refade(heightcanvas, 0, 1);
        if (anyFlag(true)) count = 1;
    }
    glide(mapparent, count == 0 ? Vec3(0.61f, -1.69f, 3.23f) : Vec3(-1.16f, -1.69f, 3.23f), 1);
    // The numbers need all 22 books marked open, by single taps or all at once, and at least one
    // of them nearly finished opening.
    if (checkcount == 22 &&
        std::any_of(mapanimators.begin(), mapanimators.end(), [](auto& book) { return inState(book, "open", 0.9f); }))
        refade(numberCanvas, 1, 0.5f);
}

void makejidoctrl::Home() {
    stopAllRoutines();
    hide(placebtn, allfoldbtn, allopenbtn, explaincanvas, mapgroup, mapparent, explaincanvas2);
    // Matches the resting place set below: with 0, update() would glide the books to x 0.61
    // instead of -1.16.
    count = 1;
    isani = isani2 = isplaceani = false;
    tween::kill(mapparent);
    mapparent->setLocalPosition(Vec3(-1.16f, -1.69f, 3.23f));
    for (bool& folded : anilist) folded = true;
    for (const Ref<CanvasGroup>& group : {heightcanvas, numberCanvas}) {
        tween::kill(group);
        group->setAlpha(0);
    }
    checkcount = 0;
    orbit()->minDistance = 0.5f;
    for (int i = 0; i < nameCanvas->childCount(); ++i) nameCanvas->child(i)->hide();
}

// ---- small components

void explaincanvasctrl::onEnable() {
    canvas->show();
    run(showAWhile());
}

Routine explaincanvasctrl::showAWhile() {
    co_await seconds(3);
    canvas->hide();
}

void explaincanvasctrl::onDisable() {
    // Ends the 3 s wait with the object; one left over could hide the canvas too early the next
    // time it is shown.
    stopAllRoutines();
    if (canvas) canvas->hide();
}

void DisableFrustrumCulling::onPreCull(Camera& camera) {
    constexpr float far = 99999, near = 0.001f;
    Mat4 box;  // camera space to clip space: x and y within ±far, depth from near to far
    box.at(0, 0) = 1 / far;
    box.at(1, 1) = 1 / far;
    // Depth runs from -1 at near to 1 at far. After the push, a point at the camera itself lies at
    // about 0, the middle of the box.
    box.at(2, 2) = 2 / (far - near);
    box.at(2, 3) = -(far + near) / (far - near);
    // The camera looks along +z of its own space: pushing everything half the box's depth further away keeps what
    // lies up to that far behind the camera, beside it or before it inside the box, however the camera is turned.
    const Mat4 back = Mat4::compose(Vec3(0, 0, far / 2));
    // Applied from right to left: world to camera space, the push, then the box. It is built anew
    // before each culling because the view matrix changes as the camera moves.
    camera.cullingMatrix = box * back * camera.viewMatrix();
}

void DisableFrustrumCulling::onDisable() {
    // Drops the override so the camera culls by its own view again. cam is filled in start() and
    // is null if the component is disabled before that.
    if (cam) cam->cullingMatrix.reset();
}

}  // namespace vq::app::e152002014
