/*
 * Runs two timed map lessons, one on lines of latitude and one on meridians, as coroutines that
 * show and hide nodes, start tweens and wait fixed times. In both parts a FirstPage method sets up
 * a page and starts its intro routine, and a Back method restores the view before it. The latitude
 * page swaps wedomaps[0] and wedomaps[1] by folding or turning, and the entry two places higher
 * belongs to the same map. The longitude page steps through its views with mapnum, while
 * continentMapCheck picks plate, caption and narration from the map's x position. Switching
 * methods call stopAllRoutines before run, because the reverse order would stop the new routine
 * too.
 */
#include "lessons/e16/e162002018/globe_lesson.h"

namespace vq::app::e162002018 {

// ---------------------------------------------------------------------------------------------------------------
// Latitude

Routine globectrl::clickwedoCo() {
    const Ref<Node> equatorRing = wedoglobe->child(0)->child(1);
    show(wedomapline[0], wedomapline[4]);
    // Narration is started, not awaited, so only the fixed waits keep the drawing in step with it.
    narrate(0);
    co_await seconds(0.4f);
    // the equator blinks three times on the map and on the globe
    for (int blink = 0; blink < 3; ++blink) {
        hide(wedomapline[0], equatorRing);
        co_await seconds(0.4f);
        show(wedomapline[0], equatorRing);
        // The last gap is longer, so the next lines appear 3.0 s after the start: 0.4 + 0.8 + 0.8
        // + 1.0.
        co_await seconds(blink < 2 ? 0.4f : 0.6f);
    }
    show(wedoglobeline[0], wedoglobeline[1], wedomapline[1]);
    co_await seconds(2.6f);
    narrate(1);
    co_await seconds(0.4f);
    show(wedomapline[2], wedoglobeline[2], wedoglobeline[3]);
    co_await seconds(3);
    show(wedomapline[3]);
    co_await seconds(2);
    hide(explain);
}

void globectrl::wedoFirstPage() {
    hide(reposbtn, earth2d, wedoglobe);
    show(north);
    hide(south);
    show(northern_compass);
    run(northmapCo());
    // Folding leaves a map at y scale 0.01 and turning leaves it at 180 degrees, so both maps are
    // put back before the page is used again.
    for (int map = 0; map < 2; ++map) {
        turnNow(wedomaps[map], Vec3::zero);
        scaleNow(wedomaps[map], Vec3::one);
    }
    objrotatescwd->reset(6);
}

Routine globectrl::northmapCo() {
    narrate(2);
    co_await seconds(5.5f);
    hide(north);
    show(south);
    narrate(3);
    hide(northern_compass);
    show(southern_compass);
    co_await seconds(4.5f);
    hide(explain);
    // The buttons unlock only here, 10 s in (5.5 + 4.5); wedoBack locks them again for the next
    // visit.
    north->get<Button>()->interactable = true;
    south->get<Button>()->interactable = true;
    hide(north, south);
    show(wedomaps[0], wedomaps[2], northern_compass);
    hide(southern_compass);
    // This await lasts as long as the blinking does, so nothing placed after it would run in
    // practice.
    co_await fingerBlink();
}

Routine globectrl::fingerBlink() {
    for (int blinks = 0;; ++blinks) {
        show(mapfinger1);
        hide(mapfinger2);
        co_await seconds(0.5f);
        show(mapfinger2);
        hide(mapfinger1);
        co_await seconds(0.5f);
        // Each round takes one second, so the limit is a million seconds; stopAllRoutines in
        // flattenTo or turnTo is the practical end.
        if (blinks >= 999999) co_return;
    }
}

void globectrl::wedomapnorth() { flattenTo(1, 0); }
void globectrl::wedomapsouth() { flattenTo(0, 1); }

// The map shown (`from`) folds first; the other was hidden, and folds unseen.
void globectrl::flattenTo(int from, int to) {
    stopAllRoutines();
    // The incoming map must be flat before flattenCo shows it, or its tween to scale 1 would have
    // nothing to unfold.
    tween::scaleY(wedomaps[to], 0.01f, 0.5f);
    hide(wedomaps[from + 2], mapfinger1, mapfinger2);
    run(to == 0 ? wedomapnorthCo() : wedomapsouthCo());
}

// `folded` is the wait between the start of the fold and the swap; below 0.5 the outgoing map
// would vanish before its tween ends.
Routine globectrl::flattenCo(int from, int to, float folded) {
    co_await seconds(0.01f);
    tween::scaleY(wedomaps[from], 0.01f, 0.5f);
    co_await seconds(folded);
    hide(wedomaps[from]);
    show(wedomaps[to]);
    tween::scaleY(wedomaps[to], 1, 0.5f);
    co_await seconds(0.6f);
    show(wedomaps[to + 2], mapfinger1, mapfinger2);
    run(fingercrossCo());
}

void globectrl::wedomapnorth2() { turnTo(1, 0); }
void globectrl::wedomapsouth2() { turnTo(0, 1); }

void globectrl::turnTo(int from, int to) {
    stopAllRoutines();
    // The incoming map may still be at 180 degrees from its own last turn, so it is set upright
    // while hidden.
    turnNow(wedomaps[to], Vec3::zero);
    scaleNow(wedomaps[to], Vec3::one);
    hide(wedomaps[from + 2], mapfinger1, mapfinger2, from == 0 ? northern_compass : southern_compass);
    run(to == 0 ? wedomapnorth2Co() : wedomapsouth2Co());
}

// The outgoing map turns to `spin` while shrinking to half size, then on to 180 degrees while
// growing back. The swap comes about 1.01 s in, as the second tween ends, so the upright map
// replaces one of equal size.
Routine globectrl::turnCo(int from, int to, float spin) {
    tween::rotateLocal(wedomaps[from], {0, 0, spin}, 0.5f);
    tween::scale(wedomaps[from], 0.5f, 0.5f);
    co_await seconds(0.52f);
    tween::rotateLocal(wedomaps[from], {0, 0, 180}, 0.5f);
    tween::scale(wedomaps[from], 1, 0.5f);
    co_await seconds(0.49f);
    show(wedomaps[to]);
    hide(wedomaps[from]);
    co_await seconds(0.1f);
    show(wedomaps[to + 2], mapfinger1, mapfinger2, to == 0 ? northern_compass : southern_compass);
    run(fingercross2Co());
}

void globectrl::wedoBack() {
    show(reposbtn, earth2d, wedoglobe);
    hide(north, south);
    north->get<Button>()->interactable = false;
    south->get<Button>()->interactable = false;
    hide(mapfinger1, mapfinger2);
    show(wedomapline, wedoglobeline);
    hide(wedomaps, northern_compass, southern_compass);
}

// ---------------------------------------------------------------------------------------------------------------
// Longitude

Routine globectrl::clickgyeongdoCo() {
    narrate(4, true);
    co_await seconds(9.3f);
    narrate(5, true);
    co_await seconds(4.3f);
    hide(explain);
}

Routine globectrl::gyeongdodegreeCo() {
    // Stays false for the 8.8 s in which the tweens drive the globe: 1.2 + 5 * 1.2 + 0.9 + 0.7.
    // gyeongdoFirstPage also sets it to true, so a run stopped midway does not leave it false on
    // that page.
    isglobemove = false;
    show(gyeongdomapline[0], gyeongdomapline[7]);
    co_await seconds(1.2f);
    // the meridians every 30 degrees, while the globe turns with them
    for (int k = 1; k <= 6; ++k) {
        show(gyeongdomapline[k], gyeongdoglobeline[k]);
        // The angle is a target, not a step: k = 1 gives 30 degrees and k = 6 gives 180.
        tween::rotateLocal(gyeongdoglobe, {0, 0, 30.0f * k}, 0.3f);
        co_await seconds(k < 6 ? 1.2f : 0.9f);
    }
    tween::rotateLocal(gyeongdoglobe, Vec3::zero, 0.5f);
    co_await seconds(0.7f);
    isglobemove = true;
    // the prime meridian blinks three times
    const Ref<Node> primeRing = gyeongdoglobeline[0], primeMark = gyeongdoglobeline[0]->child(0),
                    primeLine = gyeongdomapline[0];
    for (int blink = 0; blink < 3; ++blink) {
        hide(primeRing, primeMark, primeLine, zeropoint);
        co_await seconds(0.5f);
        show(primeRing, primeMark, primeLine, zeropoint);
        co_await seconds(blink < 2 ? 0.5f : 1.5f);
    }
    // The prime ring and its map line stay visible; only the mark and the zero point go.
    hide(zeropoint, primeMark);
}

void globectrl::gyeongdoFirstPage() {
    hide(reposbtn);
    mapnum = 1;
    show(asiacenter);
    hide(earth2d, gyeongdoglobe, gyeongdoglobeline[0]->child(0), zeropoint);
    isglobemove = true;
    threecountrymap->node().setLocalPosition({1372.365f, 0, 0});
    narrate(6);
    show(arrownav[0]->parent());
    run(arrownavCo());
    show(gyeongdoglobeline[0]);
    objrotatescgd->reset(6);
}

Routine globectrl::arrownavCo() {
    const int last = arrownav.size() - 1;
    co_await seconds(0.15f);
    // two passes along the frames; the arrow goes with the last move of the second
    for (int pass = 0; pass < 2; ++pass) {
        for (int frame = 0; frame < last; ++frame) {
            hide(arrownav[frame]);
            show(arrownav[frame + 1]);
            // With four frames, each pass makes three moves. The first pass jumps from frame 3
            // back to frame 0 before waiting, so the second starts from frame 0 again.
            if (arrownav[last]->active()) {
                if (pass == 0) {
                    show(arrownav[0]);
                    hide(arrownav[last]);
                } else {
                    hide(arrownav[0]->parent());
                }
            }
            co_await seconds(0.15f);
        }
    }
}

void globectrl::gyeongdomap() {
    // by `mapnum`: the view shown, the one hidden, its narration and the next `mapnum`
    struct Turn {
        int shown, hidden;
        Routine (globectrl::*narration)();
        int next;
    };
    // From the 1 set by gyeongdoFirstPage, mapnum runs 1, 3, 2, 0 and back to 1, showing Europe,
    // America, Europe, Asia. Europe has two rows because the next view depends on the direction of
    // travel.
    static constexpr Turn cycle[] = {
        {0, 1, &globectrl::asiamapCo, 1},
        {1, 2, &globectrl::europemapCo, 3},
        {1, 2, &globectrl::europemapCo, 0},
        {2, 1, &globectrl::americamapCo, 2},
    };
    if (mapnum < 0 || mapnum >= 4) return;
    const Turn& turn = cycle[mapnum];
    const Ref<Node> views[] = {asiacenter, europecenter, americacenter};
    show(views[turn.shown]);
    hide(views[turn.hidden]);
    stopAllRoutines();
    run((this->*turn.narration)());
    mapnum = turn.next;
}

// Its caller has stopped every other routine, the arrow's too.
Routine globectrl::continentCo(int index) {
    narrate(index);
    co_return;
}

void globectrl::continentMapCheck() {
    const Ref<Node> holder = threecountrymap->node().parent()->parent();
    if (!holder->activeInHierarchy()) return;
    const float at = threecountrymap->node().localPosition().x;
    // the plate, the caption and the narrations that lead into it
    struct Region {
        bool inside;
        int plate;
        // The list's backing array lives as long as `regions` because Region is an aggregate; a
        // constructor that copied the list would leave it dangling.
        std::initializer_list<int> from;
    };
    // The bands do not overlap, so at most one matches: x = 700 gives plate 0, x = 100 plate 1 and
    // x = -700 plate 2.
    const Region regions[] = {
        {at >= 600 && at <= 835, 0, {4, 5, 7, 8}},
        {at >= 0 && at < 256, 1, {6, 8}},
        {at >= -833 && at < -600, 2, {5, 7}},
    };
    for (const Region& region : regions) {
        if (!region.inside) continue;
        showOnly(centermapname, region.plate);
        show(explain);
        caption(6 + region.plate);
        const int before = mediasc->audionum;
        // Storing the new number stops repeats: at plate 0, 7 starts clip 6, and the next check
        // finds 6, which is not in the list. Going from 6 straight to plate 2 changes the caption
        // but plays nothing.
        if (std::find(region.from.begin(), region.from.end(), before) != region.from.end()) {
            mediasc->audioplay(6 + region.plate);
            mediasc->audionum = 6 + region.plate;
        }
        return;
    }
    // Reached between the bands, for example at x = 400 or at the starting x of 1372.365.
    hide(centermapname, explain);
}

void globectrl::gyeongdoBack() {
    show(reposbtn);
    // 5 leads into plates 0 and 2 but not plate 1.
    mediasc->audionum = 5;
    show(earth2d, gyeongdoglobe);
    hide(asiacenter, americacenter, europecenter);
    show(gyeongdomapline);
    for (int line = 1; line < gyeongdoglobeline.size(); ++line) show(gyeongdoglobeline[line]);
    // Puts the arrow back on frame 0 wherever arrownavCo ended, ready for the next visit.
    for (int frame = 1; frame < arrownav.size(); ++frame) hide(arrownav[frame]);
    show(arrownav[0]);
    hide(arrownav[0]->parent());
    tween::rotateLocal(gyeongdoglobe, {-60, -90, -90}, 0.1f);
    objrotatescgd->setEnabled(true);
}

}  // namespace vq::app::e162002018
