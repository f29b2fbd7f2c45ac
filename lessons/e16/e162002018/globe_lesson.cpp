/*
 * Steers the globe lesson from its menu through the activities and back, and holds the models in
 * place on the way. A menu handler sets statename, swaps the panels and starts a narration
 * routine; the page buttons count in rlbtnum and call the matching page methods. On every physics
 * step statename also picks the pose to hold, one for a tracked marker and another for the free
 * view. Home() stops the routines, takes down the activity that statename still names and only
 * then returns to the menu state.
 */
#include "lessons/e16/e162002018/globe_lesson.h"

#include "common/ar/runtime.h"
#include "common/ui/panel_fade.h"

namespace vq::app::e162002018 {

// ---------------------------------------------------------------------------------------------------------------
// The rotator

void objectrotate::start() {
    isStart = true;
    xSpeed = 10;
    touchSpeed = gestureFactor();
    if (auto body = node().get<RigidBody>()) body->freezeRotation = true;
    xMinLimit = 0;
    xMaxLimit = 360;
}

// The angles jump back at once, because the targets and their smoothed values are both cleared.
// The size does not: disSmooth is left alone, and update() glides it towards the new distance
// within minDistance and maxDistance.
void objectrotate::reset(float scale) {
    x = y = xSmooth = ySmooth = 0;
    distance = scale;
}

void objectrotate::touchStep() {
    const float pace = Time::delta() * touchSpeed;
    if (Input::touchCount() == 2) {
        const Touch first = Input::touch(0), second = Input::touch(1);
        if (first.phase != TouchPhase::Moved || second.phase != TouchPhase::Moved) return;
        // Fingers moving the same way are no pinch, so the dot product of their movements has to
        // be negative. The earlier gap is rebuilt from the deltas: fingers 100 apart that are now
        // 120 apart add 20 * pace * 0.2 to distance.
        if (dot(first.delta, second.delta) >= 0) return;
        const float spread = (second.position - first.position).length();
        const float before = ((second.position - second.delta) - (first.position - first.delta)).length();
        distance += (spread - before) * pace * 0.2f;
    } else if (Input::touchCount() == 1) {
        const Touch only = Input::touch(0);
        if (only.phase != TouchPhase::Moved) return;
        x -= only.delta.x * pace * xSpeed;
        y += only.delta.y * pace * ySpeed;
    }
}

void objectrotate::update() {
    for (int each = 0; each < Input::touchCount(); ++each) touchStep();  // so a pinch counts twice
    disSmooth = clamp(smoothDamp(disSmooth, distance, disVelocity, 0.2f), minDistance, maxDistance);
    xSmooth = smoothDampAngle(xSmooth, x, xVelocity, smoothTime);
    ySmooth = smoothDampAngle(ySmooth, y, yVelocity, smoothTime);
    node().setLocalEuler({ySmooth, 0, xSmooth});
    node().setLocalScale(Vec3(disSmooth, disSmooth, disSmooth));
}

// The held-button flags are static and outlive the object. A button still down at this moment
// would otherwise leave its flag up, and repeatHeldButtons() would go on stepping in the next
// scene that reads it.
void clickctrl::onDestroy() {
    iswedodoP = iswedodoM = iswedobunP = iswedobunM = false;
    isgyeongdodoP = isgyeongdodoM = isgyeongdonunP = isgyeongdonunM = false;
}

// ---------------------------------------------------------------------------------------------------------------
// Panels and narration

void mediactrl::start() {
    run(introexplainCo());
    introCanOn();
    audioplay(25);
}

Routine mediactrl::introexplainCo() {
    co_await seconds(8.5f);
    introexplain->hide();
}

void mediactrl::introCanOn() {
    turn(introcanvasGroup, true);
    run(reposbtnCo());
}

Routine mediactrl::reposbtnCo() {
    co_await seconds(0.2f);
    globesc->reposbtn->show();
}

// Stopping the running routine first keeps to one clip at a time. The routine belongs to this
// object, so stopAllRoutines() in globectrl does not end it; the page handlers call audiostop() as
// well.
void mediactrl::audioplay(int number) {
    playing_.stop();
    playing_ = run(audioplayCo(number));
}

Routine mediactrl::audioplayCo(int number) {
    audiosource->setClip(audioclip[number]);
    audiosource->play();
    while (audiosource->isPlaying()) co_await nextFrame();
}

// ---------------------------------------------------------------------------------------------------------------
// The lesson controller: start, menu, pages and home

void globectrl::start() {
    capitalmapos = {-491.841f, -224.72f, -0.294f};
    capitalglobepos = {};
    statename = "menu";
}

void globectrl::camPreset20() { ArCamZoomRotation::Instance()->CamMove(20, 0.875f, 89.6f, Vec3::zero); }
void globectrl::camPreset18() { ArCamZoomRotation::Instance()->CamMove(18, 0.875f, 90, Vec3::zero); }

void globectrl::caption(int index) { mediasc->maintext->setText(mediasc->explain[index]); }

// One index picks both the caption and the clip, so the explain and audioclip lists of mediasc
// have to be kept in the same order.
void globectrl::narrate(int index, bool record) {
    show(explain);
    caption(index);
    if (record) mediasc->audionum = index;
    mediasc->audioplay(index);
}

void globectrl::clickwedo() {
    camPreset20();
    statename = "wedo";
    mediasc->introCanOff();
    mediasc->wedoCanOn();
    mediasc->btnCanOn();
    hide(earth3d);
    show(wedoglobe);
    hide(leftbtn);
    show(rightbtn);
    run(clickwedoCo());
}

void globectrl::clickgyeongdo() {
    camPreset20();
    statename = "gyeongdo";
    mediasc->introCanOff();
    mediasc->gyeongdoCanOn();
    mediasc->btnCanOn();
    turnNow(gyeongdoglobe, Vec3::zero);
    hide(earth3d);
    show(gyeongdoglobe);
    hide(leftbtn);
    show(rightbtn);
    run(clickgyeongdoCo());
    run(gyeongdodegreeCo());
}

void globectrl::clickcompare() {
    camPreset20();
    statename = "compare";
    mediasc->introCanOff();
    mediasc->btnCanOn();
    hide(leftbtn);
    show(rightbtn);
    objectroateglobe->reset(5.5f);
    run(clickcompareCo());
}

void globectrl::clickcapital() {
    camPreset18();
    statename = "capital";
    mediasc->btnCanOn();
    mediasc->introCanOff();
    hide(explain);
    show(capitalmap);
    // The menu's map, wider than the capitals' map beside it, would show past it and run out of the free view; home
    // brings it back with the menu.
    hide(earth2d, earth3d);
    show(capitalglobe->parent());
    // The capitals have no pages, and turnPage() has no row for them.
    hide(leftbtn, rightbtn);
    run(clickcapitalCo());
}

void globectrl::turnPage(bool forward) {
    struct Steps {
        const char* state;
        void (globectrl::*first)();
        void (globectrl::*back)();
    };
    static constexpr Steps steps[] = {
        {"wedo", &globectrl::wedoFirstPage, &globectrl::wedoBack},
        {"gyeongdo", &globectrl::gyeongdoFirstPage, &globectrl::gyeongdoBack},
        {"compare", &globectrl::compareFirstPage, &globectrl::compareBackToIntro},
    };
    for (const Steps& each : steps)
        if (statename == each.state) (this->*(forward ? each.first : each.back))();
}

// The stop comes before the page methods, so that it does not end the routines they start. rlbtnum
// is the page, with 0 for the introduction: in the comparison, 0 to 1 runs compareFirstPage(),
// which shows the right button again, and 1 to 2 runs compareSecondPage().
void globectrl::clickright() {
    camPreset20();
    stopAllRoutines();
    mediasc->audiostop();
    const int before = rlbtnum;
    ++pagenum;
    ++rlbtnum;
    if (before == 0) {
        hide(rightbtn);
        show(leftbtn);
        turnPage(true);
    }
    if (statename == "compare" && rlbtnum == 2) compareSecondPage();
}

void globectrl::clickleft() {
    camPreset20();
    --pagenum;
    --rlbtnum;
    hide(explain);
    stopAllRoutines();
    mediasc->audiostop();
    if (rlbtnum == 0) {
        show(rightbtn);
        hide(leftbtn);
        turnPage(false);
    }
    if (statename == "compare" && rlbtnum == 1) compareBackToFirst();
}

// Stopping the routines first keeps a waiting one from showing its models over the menu. The
// takedown is chosen by statename, so the state may turn to "menu" only at the end; a new activity
// needs a branch of its own here.
void globectrl::Home() {
    camPreset20();
    stopAllRoutines();
    mediasc->audiostop();
    mediasc->btnCanOff();
    mediasc->wedoCanOff();
    mediasc->gyeongdoCanOff();
    mediasc->compareCanOff();
    mediasc->capitalCanOff();
    mediasc->introCanOn();
    rlbtnum = udbtn = mapnum = pagenum = 0;
    hide(explain);  // the activity's caption would lie over the menu
    show(earth2d, earth3d);
    objectroateglobe->reset(5.5f);
    if (statename == "wedo") takeDownWedo();
    if (statename == "gyeongdo") takeDownGyeongdo();
    if (statename == "compare") takeDownCompare();
    if (statename == "capital") takeDownCapital();
    statename = "menu";
}

void globectrl::takeDownWedo() {
    hide(north, south);
    north->get<Button>()->interactable = false;
    south->get<Button>()->interactable = false;
    hide(mapfinger1, mapfinger2, wedoglobe);
    show(wedoglobe->child(0)->child(1));
    hide(wedomapline, wedoglobeline, wedomaps);
    for (int map = 0; map < 2; ++map) {
        turnNow(wedomaps[map], Vec3::zero);
        scaleNow(wedomaps[map], Vec3::one);
    }
    wedoglobe->setLocalPosition({6.14f, 2.44f, 0});
    wedoglobe->setLocalRotation(Quat::identity);
    wedoglobe->setLocalScale({6, 6, 6});
    hide(northern_compass, southern_compass);
    objrotatescwd->reset(6);
}

void globectrl::takeDownGyeongdo() {
    turnNow(gyeongdoglobe, Vec3::zero);
    hide(gyeongdomapline);
    for (int line = 1; line < gyeongdoglobeline.size(); ++line) hide(gyeongdoglobeline[line]);
    // Frame 0 is left showing under its hidden parent, so that showing the parent again brings up
    // the first frame.
    for (int frame = 1; frame < arrownav.size(); ++frame) hide(arrownav[frame]);
    show(arrownav[0]);
    hide(arrownav[0]->parent());
    hide(gyeongdoglobeline[0]->child(0), zeropoint, gyeongdoglobe, asiacenter, europecenter, americacenter);
    gyeongdoglobe->setLocalPosition({6.16f, 2.57f, 0});
    gyeongdoglobe->setLocalRotation(Quat::identity);
    gyeongdoglobe->setLocalScale({6, 6, 6});
    objrotatescgd->setEnabled(true);
    show(gyeongdoglobeline[0]);
    objrotatescgd->reset(6);
}

void globectrl::takeDownCompare() {
    mediasc->compareCanOff();
    hide(compareglobe, greenland2d, greenland3d, slider);
    compareglobe->setLocalPosition({6.21f, 2.44f, 0});
    compareglobe->setLocalRotation(Quat::identity);
    compareglobe->setLocalScale({6, 6, 6});
    slider->setValue(0);
    hide(maptoglobe, slider2, slidertext);
    // mapToGlobeStep() runs in the menu too; with the slider at 0 and isplay down it keeps the
    // animation still instead of running it on.
    slider2->setValue(0);
    isplay = false;
    objrotatescgl->reset(6);
    objrotatescmaptoglobe->reset(1);
}

void globectrl::takeDownCapital() {
    hide(capitalexplain, wedocapital, gyeongdocapital, capitalglobe->parent(), capitalmap);
    mediasc->capitalCanOff();
    wedodegree = wedominute = gyeongdodegree = gyeongdominute = 0;
    capitalname = "";
    pointxglobe = pointyglobe = 0;
    wedoreset();
    gyeongdoreset();
    capitalglobe->parent()->setLocalPosition({6.23f, 2.57f, 0});
    capitalglobe->setLocalRotation(Quat::identity);
    capitalglobe->setLocalScale(Vec3::one);
    hide(Brimsley, mappoint);
    objrotatesccap->reset(6);
    hide(arrow);
    // The degree steps move these lines between parents. They have to be back under these ones
    // before the local positions below are set, since those numbers count from the parent.
    mapgyeongdoline->setParent(mapoint);
    mapwedoline->setParent(mapoint);
    globegyeongdoline->setParent(arrowglobe);
    mapwedoline->setLocalPosition({48.4f, 0.1f, 0});
    mapgyeongdoline->setLocalPosition({-0.02978f, 3.31f, 0});
    turnNow(globegyeongdoline, {-90, 0, 0});
    moveNow(globewedoline, Vec3::zero);
    scaleNow(globewedoline, {1, 1, 0.9f});
    // Has to match the ring just moved to zero, because parallelRingStep() adds each step to this
    // total.
    arrowglobewedo = 0;
    hide(globewedoline, globegyeongdoline);
}

// ---------------------------------------------------------------------------------------------------------------
// Holding the models

void globectrl::physicsStep() {
    // The held buttons are handled before the models are held, so a degree they change already
    // shows in the pose set later in the same step.
    mapToGlobeStep();
    repeatHeldButtons();
    if (ArCamZoomRotation::Instance()->isTracking) {
        holdTracked();
    } else {
        holdFree();
    }
    continentMapCheck();
}

// With the marker tracked, the rotators are reset on every physics step, so what a finger turns or
// pinches does not last.
void globectrl::holdTracked() {
    if (statename == "compare" && pagenum == 1) {
        objrotatescmaptoglobe->reset(1);
    } else if (statename == "compare") {
        turnNow(compareglobe->child(0), {0, 150, 0});
        turnNow(objectroateglobe->node().child(0), {-90, 150, 0});
        objrotatescgl->reset(6);
        objectroateglobe->reset(5.5f);
    } else {
        holdOnMarker();
    }
}

// Shared by the tracked view and rePos(). When rePos() calls it in the free view its poses can be
// brief: for the capitals, holdFree() puts the free positions back on the next physics step.
void globectrl::holdOnMarker() {
    if (statename == "wedo") {
        turnNow(wedoglobe->child(0), {0, 90, 0});
        objrotatescwd->reset(6);
    } else if (statename == "gyeongdo") {
        turnNow(gyeongdoglobe, {-90, 0, 0});
        objrotatescgd->setEnabled(false);
        objrotatescgd->reset(6);
    } else if (statename == "capital") {
        turnNow(capitalglobe, {-90, 0, capitalglobepos.z + gyeongdodegree});
        objrotatesccap->reset(6);
        moveNow(capitalmap, capitalmaptracked);
        moveNow(objrotatesccap->node(), capitalglobetracked);
    } else if (statename == "menu") {
        turnNow(objectroateglobe->node().child(0), {-90, 0, 0});
        objectroateglobe->reset(5.5f);
    }
}

void globectrl::holdFree() {
    if (statename == "wedo") {
        turnNow(objrotatescwd->node().child(0), {-17.8042f, 90, 90});
    } else if (statename == "gyeongdo") {
        objrotatescgd->setEnabled(isglobemove);
    } else if (statename == "compare" && pagenum == 1) {
        // The rotator is off while the animation plays or the slider is held, so that dragging the
        // slider does not turn the model as well.
        objrotatescmaptoglobe->setEnabled(!isplay && !sliderclicked);
    } else if (statename == "compare") {
        turnNow(objrotatescgl->node().child(0), {-55.26f, 113.5488f, 54.49298f});
    } else if (statename == "capital") {
        turnNow(capitalglobe, {capitalglobepos.x - wedodegree, 0, capitalglobepos.z + gyeongdodegree});
        moveNow(capitalmap, capitalmapfree);
        moveNow(objrotatesccap->node(), capitalglobefree);
    } else if (statename == "menu") {
        turnNow(objectroateglobe->node().child(0), {-7.3f, 2.69f, -41.625f});
    }
}

void globectrl::rePos() {
    camPreset20();
    if (statename == "compare") {
        objrotatescgl->reset(6);
        objectroateglobe->reset(5.5f);
        objrotatescmaptoglobe->reset(1);
    } else {
        holdOnMarker();
    }
}

// The delayed second enabling answers a reset pressed just before. With a reset at 0 and a start
// at 0.2 seconds, the reset's routine turns the rotator off at 0.35 and this one turns it on again
// at 0.55.
void globectrl::capitalglobemovestart() {
    objrotatesccap->setEnabled(true);
    run(capitalRotatorCo(true));
}

void globectrl::capitalglobemovereset() {
    objrotatesccap->reset(6);
    camPreset20();
    // The rotator stays on for another 0.35 seconds, so its update() can bring the globe back
    // before it is switched off.
    run(capitalRotatorCo(false));
}

Routine globectrl::capitalRotatorCo(bool enabled) {
    co_await seconds(0.35f);
    objrotatesccap->setEnabled(enabled);
}

}  // namespace vq::app::e162002018
