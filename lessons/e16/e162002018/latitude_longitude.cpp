#include "lessons/e16/e162002018/globe_lesson.h"

namespace vq::app::e162002018 {

// ---------------------------------------------------------------------------------------------------------------
// Latitude

Routine globectrl::clickwedoCo() {
    const Ref<Node> equatorRing = wedoglobe->child(0)->child(1);
    show(wedomapline[0], wedomapline[4], explain);
    caption(0);
    mediasc->audioplay(0);
    co_await seconds(0.4f);
    // the equator blinks three times on the map and on the globe
    for (int blink = 0; blink < 3; ++blink) {
        hide(wedomapline[0], equatorRing);
        co_await seconds(0.4f);
        show(wedomapline[0], equatorRing);
        co_await seconds(blink < 2 ? 0.4f : 0.6f);
    }
    show(wedoglobeline[0], wedoglobeline[1], wedomapline[1]);
    co_await seconds(2.6f);
    caption(1);
    mediasc->audioplay(1);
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
    for (int map = 0; map < 2; ++map) {
        turnNow(wedomaps[map], Vec3::zero);
        scaleNow(wedomaps[map], Vec3::one);
    }
    objrotatescwd->reset(6);
}

Routine globectrl::northmapCo() {
    show(explain);
    caption(2);
    mediasc->audioplay(2);
    co_await seconds(5.5f);
    hide(north);
    show(south);
    caption(3);
    mediasc->audioplay(3);
    hide(northern_compass);
    show(southern_compass);
    co_await seconds(4.5f);
    hide(explain);
    north->get<Button>()->interactable = true;
    south->get<Button>()->interactable = true;
    hide(north, south);
    show(wedomaps[0], wedomaps[2], northern_compass);
    hide(southern_compass);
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
        if (blinks >= 999999) co_return;
    }
}

void globectrl::wedomapnorth() {
    stopAllRoutines();
    tween::scaleY(wedomaps[0], 0.01f, 0.5f);
    hide(wedomaps[3], mapfinger1, mapfinger2);
    run(wedomapnorthCo());
}

Routine globectrl::wedomapnorthCo() {
    co_await seconds(0.01f);
    tween::scaleY(wedomaps[1], 0.01f, 0.5f);
    co_await seconds(0.55f);
    hide(wedomaps[1]);
    show(wedomaps[0]);
    tween::scaleY(wedomaps[0], 1, 0.5f);
    co_await seconds(0.6f);
    show(wedomaps[2], mapfinger1, mapfinger2);
    run(fingercrossCo());
}

void globectrl::wedomapsouth() {
    stopAllRoutines();
    tween::scaleY(wedomaps[1], 0.01f, 0.5f);
    hide(wedomaps[2], mapfinger1, mapfinger2);
    run(wedomapsouthCo());
}

Routine globectrl::wedomapsouthCo() {
    co_await seconds(0.01f);
    tween::scaleY(wedomaps[0], 0.01f, 0.5f);
    co_await seconds(0.6f);
    hide(wedomaps[0]);
    show(wedomaps[1]);
    tween::scaleY(wedomaps[1], 1, 0.5f);
    co_await seconds(0.6f);
    show(wedomaps[3], mapfinger1, mapfinger2);
    run(fingercrossCo());
}

void globectrl::wedomapnorth2() {
    stopAllRoutines();
    turnNow(wedomaps[0], Vec3::zero);
    scaleNow(wedomaps[0], Vec3::one);
    hide(wedomaps[3], mapfinger1, mapfinger2, southern_compass);
    run(wedomapnorth2Co());
}

Routine globectrl::wedomapnorth2Co() {
    tween::rotateLocal(wedomaps[1], {0, 0, -90}, 0.5f);
    tween::scale(wedomaps[1], 0.5f, 0.5f);
    co_await seconds(0.52f);
    tween::rotateLocal(wedomaps[1], {0, 0, 180}, 0.5f);
    tween::scale(wedomaps[1], 1, 0.5f);
    co_await seconds(0.49f);
    show(wedomaps[0]);
    hide(wedomaps[1]);
    co_await seconds(0.1f);
    show(wedomaps[2], mapfinger1, mapfinger2, northern_compass);
    run(fingercross2Co());
}

void globectrl::wedomapsouth2() {
    stopAllRoutines();
    turnNow(wedomaps[1], Vec3::zero);
    scaleNow(wedomaps[1], Vec3::one);
    hide(wedomaps[2], mapfinger1, mapfinger2, northern_compass);
    run(wedomapsouth2Co());
}

Routine globectrl::wedomapsouth2Co() {
    tween::rotateLocal(wedomaps[0], {0, 0, 90}, 0.5f);
    tween::scale(wedomaps[0], 0.5f, 0.5f);
    co_await seconds(0.52f);
    tween::rotateLocal(wedomaps[0], {0, 0, 180}, 0.5f);
    tween::scale(wedomaps[0], 1, 0.5f);
    co_await seconds(0.49f);
    show(wedomaps[1]);
    hide(wedomaps[0]);
    co_await seconds(0.1f);
    show(wedomaps[3], mapfinger1, mapfinger2, southern_compass);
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
    show(explain);
    caption(4);
    mediasc->audioplay(4);
    mediasc->audionum = 4;
    co_await seconds(9.3f);
    caption(5);
    mediasc->audioplay(5);
    mediasc->audionum = 5;
    co_await seconds(4.3f);
    hide(explain);
}

Routine globectrl::gyeongdodegreeCo() {
    isglobemove = false;
    show(gyeongdomapline[0], gyeongdomapline[7]);
    co_await seconds(1.2f);
    // the meridians every 30 degrees, while the globe turns with them
    for (int k = 1; k <= 6; ++k) {
        show(gyeongdomapline[k], gyeongdoglobeline[k]);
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
    hide(zeropoint, primeMark);
}

void globectrl::gyeongdoFirstPage() {
    hide(reposbtn);
    mapnum = 1;
    show(asiacenter, explain);
    hide(earth2d, gyeongdoglobe, gyeongdoglobeline[0]->child(0), zeropoint);
    isglobemove = true;
    threecountrymap->node().setLocalPosition({1372.365f, 0, 0});
    caption(6);
    mediasc->audioplay(6);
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
    switch (mapnum) {
        case 0:
            show(asiacenter);
            hide(europecenter);
            stopAllRoutines();
            run(asiamapCo());
            mapnum = 1;
            break;
        case 1:
            show(europecenter);
            hide(americacenter);
            stopAllRoutines();
            run(europemapCo());
            mapnum = 3;
            break;
        case 2:
            show(europecenter);
            hide(americacenter);
            stopAllRoutines();
            run(europemapCo());
            mapnum = 0;
            break;
        case 3:
            show(americacenter);
            hide(europecenter);
            stopAllRoutines();
            run(americamapCo());
            mapnum = 2;
            break;
        default: break;
    }
}

// Its caller has stopped every other routine, the arrow's too.
Routine globectrl::continentCo(int index) {
    show(explain);
    caption(index);
    mediasc->audioplay(index);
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
        std::initializer_list<int> from;
    };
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
        if (std::find(region.from.begin(), region.from.end(), before) != region.from.end()) {
            mediasc->audioplay(6 + region.plate);
            mediasc->audionum = 6 + region.plate;
        }
        return;
    }
    hide(centermapname, explain);
}

void globectrl::gyeongdoBack() {
    show(reposbtn);
    mediasc->audionum = 5;
    show(earth2d, gyeongdoglobe);
    hide(asiacenter, americacenter, europecenter);
    show(gyeongdomapline);
    for (int line = 1; line < gyeongdoglobeline.size(); ++line) show(gyeongdoglobeline[line]);
    for (int frame = 1; frame < arrownav.size(); ++frame) hide(arrownav[frame]);
    show(arrownav[0]);
    hide(arrownav[0]->parent());
    tween::rotateLocal(gyeongdoglobe, {-60, -90, -90}, 0.1f);
    objrotatescgd->setEnabled(true);
}

}  // namespace vq::app::e162002018
