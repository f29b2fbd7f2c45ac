/*
 * Runs two activities of the globe lesson: the comparison of the flat map with the globe, and the
 * quiz on finding capitals by latitude and longitude. The page methods swap models and start
 * coroutines that pace captions and clips by fixed waits. In the quiz, the degree steps move the
 * globe, its lines and the map pointer together, and the judge compares the degrees with the place
 * named by capitalname on every physics step. Once both match, correctsound() leads through
 * correctsoundCo() to nextcapitalCo(), which zeroes the coordinates, plays the capital's clip and
 * then moves capitalname on.
 */
#include "lessons/e16/e162002018/globe_lesson.h"

namespace vq::app::e162002018 {

// ---------------------------------------------------------------------------------------------------------------
// Map and globe compared

Routine globectrl::clickcompareCo() {
    narrate(9);
    co_await seconds(6.2f);
    narrate(10);
    co_await seconds(8.2f);
    hide(explain);
}

void globectrl::compareFirstPage() {
    run(comparesecondCo());
    hide(earth2d, earth3d);
    show(maptoglobe, rightbtn, leftbtn);
    objectroateglobe->reset(6);
    objrotatescmaptoglobe->reset(1);
}

Routine globectrl::comparesecondCo() {
    narrate(11, true);
    co_await seconds(0.5f);
    // While isplay is up, mapToGlobeStep() moves slider2 on by itself and holdFree() keeps the
    // model's rotator off. Stopping this routine during the six seconds leaves the flag up, so the
    // methods that leave the page clear it themselves.
    isplay = true;
    co_await seconds(6);
    hide(explain);
    show(slider2, slidertext);
    isplay = false;
}

// Called on every physics step in every state. The slider is the one record of the animation's
// position: while playing, its value grows by the elapsed seconds, and playAt() poses the model
// from it, so a slider moved by hand works the same way.
void globectrl::mapToGlobeStep() {
    if (isplay) {
        slider2->setValue(slider2->value() + Time::physicsStep());
        globeani->play("globe3");
    }
    globeani->playAt("globe3", slider2->normalizedValue());
}

void globectrl::compareSecondPage() {
    hide(rightbtn);
    show(leftbtn);
    hide(maptoglobe);
    mediasc->compareCanOn();
    show(greenland2d[0], greenland3d[0], compareglobe, greenland2d[5]);
    greenland3d[0]->get<Collider>()->setEnabled(true);
    // The stop has to come before the two run() calls, which it would otherwise end as well. It
    // also drops any comparesecondCo() still waiting to show slider2.
    stopAllRoutines();
    run(comparegreenlandCo());
    run(greenlandhandCo());
    hide(slider2, slidertext);
    slider2->setValue(0);
    pagenum = 2;
    isplay = false;
    objectroateglobe->reset(6);
    objrotatescmaptoglobe->reset(1);
}

Routine globectrl::comparegreenlandCo() {
    narrate(12, true);
    logInfo("greenland_2");
    co_await seconds(6.5f);
    narrate(13, true);
    co_await seconds(12);
    hide(explain);
}

// Swaps two pictures every half second until stopAllRoutines() ends it; its own bound lies at
// 100,000 rounds of one second each.
Routine globectrl::greenlandhandCo() {
    for (int blinks = 0;; ++blinks) {
        show(greenland2d[6]);
        hide(greenland2d[7]);
        co_await seconds(0.5f);
        show(greenland2d[7]);
        hide(greenland2d[6]);
        co_await seconds(0.5f);
        if (blinks + 1 > 99999) co_return;
    }
}

void globectrl::greenland() {
    stopAllRoutines();
    island = true;
    show(slider);
    hide(greenland2d[5]);
    greenland3d[0]->get<Collider>()->setEnabled(false);
    hide(greenland2d[6], greenland2d[7]);
}

void globectrl::showPair(int pair, bool shown) {
    greenland2d[pair]->setActive(shown);
    greenland3d[pair]->setActive(shown);
}

void globectrl::greenlandslider() {
    const float v = slider->value();
    // the upper end of each band of the slider, pair by pair; band 1 starts above 0.1
    const float bands[] = {0.1f, 0.37f, 0.64f, 0.89f, 1};
    // -1 means that no band matched. A value of 0.5 lands in band 2, as it lies above 0.37 and not
    // above 0.64; a value outside 0 to 1 returns below and leaves the pair on show as it is.
    int pair = -1;
    if (v >= 0 && v <= bands[0]) pair = 0;
    for (int k = 1; k < 5 && pair < 0; ++k)
        if (v > bands[k - 1] && v <= bands[k]) pair = k;
    if (pair < 0) return;
    for (int k = 0; k < 5; ++k) showPair(k, false);
    showPair(pair, true);
}

// Bounded to the five pairs, so that a pupil tapping on at either end meets no missing picture.
void globectrl::clickdown() {
    if (!island || udbtn >= 4) return;
    showPair(udbtn, false);
    showPair(udbtn + 1, true);
    ++udbtn;
}

void globectrl::clickup() {
    if (!island || udbtn <= 0) return;
    showPair(udbtn - 1, true);
    showPair(udbtn, false);
    --udbtn;
}

void globectrl::compareBackToFirst() {
    run(comparesecondCo());
    show(maptoglobe);
    slider->setValue(0);
    hide(slider);
    mediasc->compareCanOff();
    hide(compareglobe, greenland2d[5]);
    greenland3d[0]->get<Collider>()->setEnabled(false);
    show(rightbtn, leftbtn);
    objrotatescgl->reset(6);
    objrotatescmaptoglobe->reset(1);
}

void globectrl::compareBackToIntro() {
    show(earth2d, earth3d);
    hide(maptoglobe, slider2, slidertext);
    slider2->setValue(0);
    isplay = false;
    objrotatescgl->reset(6);
    objrotatescmaptoglobe->reset(1);
}

// ---------------------------------------------------------------------------------------------------------------
// The capitals: the coordinate dial and the quiz

Routine globectrl::clickcapitalCo() {
    mediasc->capitalCanOn();
    show(capitalexplain);
    co_await seconds(6);
    hide(capitalexplain);
    show(wedocapital, gyeongdocapital, Brimsley, mappoint, arrow);
    capitalname = "rondon";
}

void globectrl::repeatHeldButtons() {
    using Step = void (globectrl::*)();
    struct Held {
        const bool& flag;
        Step step;  ///< none for the minute buttons
    };
    const Held held[] = {
        {clickctrl::iswedodoP, &globectrl::clickwedodegreeUp},
        {clickctrl::iswedodoM, &globectrl::clickwedodegreeDown},
        {clickctrl::iswedobunP, nullptr},
        {clickctrl::iswedobunM, nullptr},
        {clickctrl::isgyeongdodoP, &globectrl::clickgyeongdodegreeUp},
        {clickctrl::isgyeongdodoM, &globectrl::clickgyeongdodegreeDown},
        {clickctrl::isgyeongdonunP, nullptr},
        {clickctrl::isgyeongdonunM, nullptr},
    };
    // one clock for all: of two held buttons only the first steps
    for (const Held& each : held) {
        // A held minute button has no step but still sets nexttime, so it uses up the turn of the
        // buttons listed after it.
        if (!each.flag || Time::now() <= nexttime) continue;
        nexttime = Time::now() + timeLeft;
        if (each.step) (this->*each.step)();
    }
}

namespace {

/// A change of the parallel ring for one step: its height and its scale, or `set` for the band about the equator.
struct RingChange {
    float height = 0, scale = 0;
    bool set = false;
};

/// The bands of the new latitude, from the south up, each with its lowest latitude.
struct RingBand {
    int from;
    RingChange change;
};

// Rows have to stay in rising order, since ringChange() keeps the last row whose start is reached.
// A step up to 45 takes the row of 40: the ring rises by 0.0057 and its scale shrinks by 0.012.
constexpr RingBand upBands[] = {
    {-89, {0.001f, 0.0162f}},  {-80, {0.002f, 0.018f}},   {-70, {0.0035f, 0.015f}}, {-60, {0.00553f, 0.014f}},
    {-50, {0.0057f, 0.012f}},  {-40, {0.0065f, 0.01f}},   {-30, {0.0075f, 0.007f}}, {-13, {0.0075f, 0.003f}},
    {-10, {0.0075f, 0, true}}, {11, {0.0075f, -0.003f}},  {13, {0.0075f, -0.007f}}, {30, {0.0065f, -0.01f}},
    {40, {0.0057f, -0.012f}},  {50, {0.00553f, -0.014f}}, {60, {0.0035f, -0.015f}}, {70, {0.002f, -0.018f}},
    {80, {0.001f, -0.0162f}},
};
constexpr RingBand downBands[] = {
    {-89, {-0.001f, -0.0162f}}, {-79, {-0.002f, -0.018f}}, {-69, {-0.0035f, -0.015f}}, {-59, {-0.00553f, -0.014f}},
    {-49, {-0.0057f, -0.012f}}, {-39, {-0.0065f, -0.01f}}, {-29, {-0.0075f, -0.007f}}, {-12, {-0.0075f, -0.003f}},
    {-9, {-0.0075f, 0, true}},  {11, {-0.0075f, 0.003f}},  {14, {-0.0075f, 0.007f}},   {31, {-0.0065f, 0.01f}},
    {41, {-0.0057f, 0.012f}},   {51, {-0.00553f, 0.014f}}, {61, {-0.0035f, 0.015f}},   {71, {-0.002f, 0.018f}},
    {81, {-0.001f, 0.0162f}},
};

/// The change for a step to `latitude`; none at the poles (90 up, -90 down).
std::optional<RingChange> ringChange(int step, int latitude) {
    const auto& bands = step > 0 ? upBands : downBands;
    // The poles get no change here; for them globeline() sets the ring outright from its 90 and
    // -90 rows.
    if (latitude < bands[0].from || latitude > 89) return {};
    std::optional<RingChange> found;
    for (const RingBand& band : bands)
        if (latitude >= band.from) found = band.change;
    return found;
}

/// Where the parallel ring snaps at the round latitudes: its height and scale (0: the scale stays).
struct RingSnap {
    int latitude;
    float height, scale;
};

// These absolute values replace the sums built up by the steps, so rounding does not pile up past
// a listed latitude. A latitude without a row keeps what the steps have made.
constexpr RingSnap ringSnaps[] = {
    {0, 0, 1},
    {20, 0.152f, 0},
    {30, 0.225f, 0.87f},
    {40, 0.29f, 0.77f},
    {50, 0.347f, 0.65f},
    {55, 0.37f, 0},
    {60, 0.392f, 0.51f},
    {70, 0.425f, 0.36f},
    {80, 0.447f, 0.18f},
    {90, 0.453f, 0.018f},
    {-20, -0.157f, 0},
    {-30, -0.225f, 0.87f},
    {-40, -0.29f, 0.77f},
    {-50, -0.347f, 0.65f},
    {-55, -0.37f, 0},
    {-60, -0.392f, 0.51f},
    {-90, -0.453f, 0.018f},
};

/// Map units a degree of latitude moves the map pointer north, by the new latitude; 0 at the south pole.
float mapStep(int latitude) {
    // The latitude arrived at decides the step. -59 gives 0.0329 and -60 gives 0.045, while in the
    // north 60 still gives 0.0329 and 61 is the first to give 0.045.
    if (latitude == -90) return 0;
    if (std::abs(latitude) <= 30) return 0.0272f;
    if (latitude <= 60 && latitude >= -59) return 0.0329f;
    return 0.045f;
}

}  // namespace

void globectrl::parallelRingStep(int step, int latitude) {
    const std::optional<RingChange> change = ringChange(step, latitude);
    if (!change) return;
    // The height is a running total, but the scale is read back from the node, so each step builds
    // on what the last step or snap left. A step up to 15 adds 0.0075 to the height and takes a
    // scale of 0.95 to 0.943.
    arrowglobewedo += change->height;
    moveNow(globewedoline, {0, arrowglobewedo, 0});
    if (change->set) {
        scaleNow(globewedoline, {1, 1, 0.9f});
    } else {
        const float y = globewedoline->localScale().y + change->scale;
        scaleNow(globewedoline, {y, y, 0.9f});
    }
}

void globectrl::globeline() {
    for (const RingSnap& snap : ringSnaps) {
        if (snap.latitude != wedodegree) continue;
        arrowglobewedo = snap.height;
        moveNow(globewedoline, {0, snap.height, 0});
        if (snap.latitude == 0)
            scaleNow(globewedoline, Vec3::one);
        else if (snap.scale > 0)
            scaleNow(globewedoline, {snap.scale, snap.scale, 0.9f});
        return;
    }
}

void globectrl::placeMapPointer() {
    moveNow(mappoint, {capitalmapos.x + pointxmap, -224.72f, capitalmapos.z + pointzmap});
}

void globectrl::latitudeStep(int step) {
    if (step > 0 ? (wedodegree < -90 || wedodegree > 89) : (wedodegree < -89 || wedodegree > 90)) return;
    show(globewedoline, globegyeongdoline);
    // The parents decide which lines travel with which node, so they are set before anything
    // moves. longitudeStep() gives the two map lines the opposite parents, hence each kind of step
    // sets them anew.
    mapgyeongdoline->setParent(capitalmap);
    mapwedoline->setParent(mapoint);
    globegyeongdoline->setParent(arrowglobe);
    wedodegree += step;
    pointxglobe -= step;
    // Away from the poles degree() turns Brimsley again just below; at 90 and -90 it does not, and
    // this turn is the one that stays.
    turnNow(Brimsley, {pointxglobe, pointyglobe, 0});
    wedonum->setText(toText(std::abs(wedodegree)));
    degree();
    turnNow(capitalglobe, {-static_cast<float>(wedodegree), 0, static_cast<float>(gyeongdodegree)});
    parallelRingStep(step, wedodegree);
    globeline();
    pointzmap += step * mapStep(wedodegree);
    placeMapPointer();
}

void globectrl::longitudeStep(int step) {
    if (step > 0) {
        // 180 and -180 are the same meridian. After a downward step has ended on 180, the next
        // upward step only renames it to -180 and moves nothing; the one after that goes to -179.
        if (gyeongdodegree == 180) {
            gyeongdodegree = -180;
            return;
        }
        if (gyeongdodegree > 180 || gyeongdodegree < -180) return;
    } else {
        if (gyeongdodegree == -180) {
            gyeongdodegree = 180;
            return;
        }
        if (gyeongdodegree > 180 || gyeongdodegree < -179) return;
    }
    show(globegyeongdoline);
    mapgyeongdoline->setParent(mapoint);
    mapwedoline->setParent(capitalmap);
    globegyeongdoline->setParent(Brimsley);
    globewedoline->setParent(arrowglobe);
    gyeongdodegree += step;
    pointyglobe -= step;
    gyeongdonum->setText(toText(std::abs(gyeongdodegree)));
    turnNow(capitalglobe, {-static_cast<float>(wedodegree), 0, static_cast<float>(gyeongdodegree)});
    degree();
    // Keeps the value from before the wrap at the end, so a step up to 180 still shows east and a
    // step down to -180 still shows west.
    const int v = gyeongdodegree;
    if (step > 0) logInfo("down : {0}", v);
    logInfo("gyeongdodegree : {0}", v);
    const bool west = step > 0 ? v < 0 : v <= 0;
    gyeongdowest->setActive(west);
    gyeongdoeast->setActive(!west);
    // The flat map is cut at 30 degrees west, so the pointer jumps to the opposite edge here. The
    // edges lie 10.9068 units apart, close to 360 steps of 0.03033. Going up from -492.75, thirty
    // steps reach about -491.84, the base that gyeongdoreset() uses for 0.
    if (v == -30) {
        pointxmap = 0;
        capitalmapos.x = step > 0 ? -492.75f : -481.8432f;
    } else {
        pointxmap += step * 0.03033f;
        if (step > 0 && v < 0) logInfo("capitalmapos :{0}", capitalmapos.x);
    }
    placeMapPointer();
    if (step > 0 && gyeongdodegree == 180) gyeongdodegree = -180;
    if (step < 0 && gyeongdodegree == -180) gyeongdodegree = 180;
}

void globectrl::degree() {
    if (wedodegree > -90 && wedodegree < 90) {
        turnNow(Brimsley, {-static_cast<float>(wedodegree), -static_cast<float>(gyeongdodegree), 0});
        wedonorth->setActive(wedodegree >= 0);
        wedosouth->setActive(wedodegree < 0);
    } else {
        globegyeongdoline->setParent(arrowglobe);
        turnNow(globegyeongdoline, {-90, -static_cast<float>(gyeongdodegree), 0});
    }
}

// At 59 the minute carries, so 12 degrees 59 becomes 13 degrees 0. The tilt for minutes gathers in
// pointxglobeminute, apart from the whole degrees in pointxglobe; 0.016 is nearly a sixtieth of a
// degree. At 90 and -90 this does nothing.
void globectrl::clickwedominutesUp() {
    if (wedominute < -60 || wedominute > 59 || wedodegree < -89 || wedodegree > 89) return;
    if (wedominute == 59) {
        ++wedodegree;
        wedominute = 0;
        wedonum->setText(toText(std::abs(wedodegree)));
        if (wedodegree >= 0) {
            show(wedonorth);
            hide(wedosouth);
        }
    } else {
        ++wedominute;
    }
    logInfo("minutesup : {0}", wedominute);
    pointxglobeminute -= 0.016f;
    turnNow(Brimsley, {pointxglobe + pointxglobeminute, pointyglobe, 0});
}

void globectrl::clickwedominutesDown() {
    if (wedominute < -59 || wedominute > 60 || wedodegree < -89 || wedodegree > 89) return;
    if (wedominute == 0) {
        --wedodegree;
        wedominute = 59;
        wedonum->setText(toText(std::abs(wedodegree)));
        if (wedodegree <= 0) {
            hide(wedonorth);
            show(wedosouth);
        }
    } else {
        --wedominute;
    }
    logInfo("minutesup : {0}", wedominute);
    pointxglobeminute += 0.016f;
    turnNow(Brimsley, {pointxglobe + pointxglobeminute, pointyglobe, 0});
}

// Changes only the counters and the degree's text. In the capitals a carried degree still reaches
// the globe, since holdTracked() and holdFree() turn it by gyeongdodegree on every physics step.
void globectrl::clickgyeongdominutesUp() {
    if (gyeongdominute < -60 || gyeongdominute > 59) return;
    if (gyeongdominute == 59) {
        ++gyeongdodegree;
        gyeongdominute = 0;
        gyeongdonum->setText(toText(std::abs(gyeongdodegree)));
    } else {
        ++gyeongdominute;
    }
    logInfo("minutesup : {0}", gyeongdominute);
}

void globectrl::clickgyeongdominutesDown() {
    if (gyeongdominute < -59 || gyeongdominute > 60) return;
    if (gyeongdominute == 0) {
        --gyeongdodegree;
        gyeongdominute = 59;
        gyeongdonum->setText(toText(std::abs(gyeongdodegree)));
    } else {
        --gyeongdominute;
    }
    logInfo("minutesup : {0}", gyeongdominute);
}

void globectrl::wedoreset() {
    wedodegree = wedominute = 0;
    wedonum->setText("0");
    pointzmap = pointxglobe = 0;
    turnNow(Brimsley, {0, pointyglobe, 0});
    moveNow(mappoint, {capitalmapos.x + pointxmap, -224.72f, -0.294f});
    iswedo = false;
    camPreset18();
    tween::rotateLocal(gyeongdoglobe, {-60, pointyglobe, -90}, 0.1f);
}

void globectrl::gyeongdoreset() {
    gyeongdodegree = gyeongdominute = 0;
    gyeongdonum->setText("0");
    pointxmap = pointyglobe = 0;
    // longitudeStep() may have moved this base to an edge of the map at -30, so clearing pointxmap
    // alone would not bring the pointer back.
    capitalmapos.x = -491.841f;
    turnNow(Brimsley, {pointxglobe, 0, 0});
    moveNow(mappoint, {-491.841f, -224.72f, capitalmapos.z + pointzmap});
    logInfo("pointxmap{0}", pointxmap);
    isgyeongdo = false;
    camPreset18();
    tween::rotateLocal(gyeongdoglobe, Vec3::zero, 0.1f);
}

void globectrl::correctsound() {
    if (!iswedo || !isgyeongdo) return;
    mediasc->audioplay(16);
    iswedo = isgyeongdo = false;
    run(correctsoundCo());
}

Routine globectrl::correctsoundCo() {
    co_await seconds(1);
    iscorrect = true;
    run(nextcapitalCo());
}

namespace {

/// The quiz in its order: the capital due, the narration played once it is found, and the next one.
struct QuizStep {
    const char* name;
    int clip;
    const char* next;
};

// Each next has to name another row for the quiz to go on. canberra has no row, so once it is
// found the lookup in nextcapitalCo() gives nothing and the routine ends there.
constexpr QuizStep quizOrder[] = {
    {"rondon", 18, "washington"}, {"washington", 19, "Brasília"}, {"Brasília", 20, "kenya"}, {"kenya", 21, "nairobi"},
    {"nairobi", 22, "beijing"},   {"beijing", 23, "seoul"},       {"seoul", 24, "canberra"},
};

}  // namespace

Routine globectrl::nextcapitalCo() {
    if (!iscorrect) co_return;
    // The coordinates go to zero before the clip plays, while capitalname still names the capital
    // just found. The name moves on only when the clip has ended, so the judge keeps the old
    // prompt until then.
    wedoreset();
    gyeongdoreset();
    wedoresetbtn->get<Image>()->raycastTarget = true;
    gyeongdoresetbtn->get<Image>()->raycastTarget = true;
    const QuizStep* found = nullptr;
    for (const QuizStep& step : quizOrder)
        if (capitalname == step.name) found = &step;
    if (!found) co_return;  // after the last capital the quiz stays answered
    mediasc->audioplay(found->clip);
    while (mediasc->audiosource->isPlaying()) co_await nextFrame();
    capitalname = found->next;
    iscorrect = false;
}

// ---------------------------------------------------------------------------------------------------------------
// The judge

const CapitalPlace* capitaljudge::due() const {
    for (const CapitalPlace& place : places)
        if (place.key == globesc->capitalname) return &place;
    return nullptr;
}

// Works both flags out anew on every physics step. The degrees have to match exactly, and the
// minutes are not looked at. Outside the capitals state place is null, which clears the flags and
// the question.
void capitaljudge::physicsStep() {
    const CapitalPlace* place = globesc->statename == "capital" ? due() : nullptr;
    globesc->iswedo = place && globesc->wedodegree == place->latitude;
    globesc->isgyeongdo = place && globesc->gyeongdodegree == place->longitude;
    if (question) question->setText(place ? place->prompt : String());
}

}  // namespace vq::app::e162002018
