/*
 * Exposes a pagoda to sunlight, acid rain, snow or birds and lets the pupil compare it before and
 * after. Each condition goes through open(), which clears the previous one with allstop() and sets
 * state; a timed routine then acts the new one out, unless the case (Isglass) keeps it off. The
 * before and after buttons read the same two values to decide what to show. Routines belong to the
 * component that runs them, so stopping those of mediactrl leaves those of changectrl going, and
 * the other way round.
 */
#include "lessons/e15/e152001010/weathering.h"

namespace vq::app::e152001010 {

namespace {
constexpr float canvasFade = 0.1f;  // seconds
constexpr float turnTime = 0.5f;
const Vec3 caseOn{0, 0, -0.57f}, caseOff{0, 13, -0.57f};
const Vec3 conditionPivot{0, 4.77f, -0.113f};

ArCamZoomRotation& orbit() { return *ArCamZoomRotation::Instance(); }
}  // namespace

// ---- media

void mediactrl::showGroup(Ref<CanvasGroup> group) {
    // The group must be fully hidden: partway through a fade, or when it is already shown, the
    // call does nothing.
    if (group->alpha() != 0) return;
    tween::fade(group, 1, canvasFade);
    group->interactable = true;
    group->blocksRaycasts = true;
}

void mediactrl::hideGroup(Ref<CanvasGroup> group) {
    // Works only from exactly 1, so a hide that comes during the 0.1 s fade-in is dropped and the
    // panel ends up shown.
    if (group->alpha() != 1) return;
    tween::fade(group, 0, canvasFade);
    group->interactable = false;
    group->blocksRaycasts = false;
}

Routine mediactrl::playOn(Ref<AudioSource> source, int n) {
    // The clip starts a frame after the call, so audiostop() does not hold back one still waiting
    // here; stopAllRoutines() on this component does.
    co_await nextFrame();
    source->setClip(audioclip[n]);
    source->play();
}

void mediactrl::start() {
    // The cloud is hidden by size rather than by stopping it; the rain and snow routines raise the
    // size to 8.
    cloud->size = FloatRange(0);
    for (const Ref<Particles>& effect : {rainning, snowing, windy}) {
        effect->stop();
        effect->clear();
    }
    for (const Ref<Particles>& effect : sunny) {
        effect->stop();
        effect->clear();
    }
    run(opening());
}

// Speaks first and makes the case glow after 7.5 s. wongakclick() and glass() stop this routine,
// so a case lifted early does not begin to glow later.
Routine mediactrl::opening() {
    co_await seconds(0.5f);
    audioplay(0);
    showexplaincanvas();
    explaintext->setText(explain[6]);
    co_await seconds(7);
    hideexplaincanvas();
    wongakbox->getInChildren<Outline>()->setEnabled(true);
    isoutline = true;
    audioplay(1);
}

void mediactrl::update() {
    const Ref<Outline> outline = wongakbox ? wongakbox->getInChildren<Outline>() : Ref<Outline>();
    outlineOn = outline && outline->enabled();
    if (!outlineOn) return;
    // The step is per update, not per second, so the pulse follows the frame rate: from 0 it takes
    // about 27 updates to pass 8, then the width shrinks again.
    outline->width += isoutline ? 0.3f : -0.3f;
    if (outline->width >= 8) isoutline = false;
    if (outline->width <= 0) isoutline = true;
}

// ---- the pagoda

void changectrl::start() {
    Isglass = true;
    for (const Ref<Node>& mark : {birdshit2, birdshit2_2, birdshit}) fadeMark(mark, 0, 0);
}

void changectrl::update() {
    // Checked every frame, so hiding the button does not last while all three flags are set;
    // compare() has to clear them too.
    if (ischeck[0] && ischeck[1] && ischeck[2]) comparebtn->show();
}

void changectrl::look(Ref<Node> target, int mat) { target->get<Renderer>()->setSharedMaterial(wongakmats[mat]); }

void changectrl::fadeMark(Ref<Node> mark, float alpha, float time) {
    tween::fade(mark->get<Renderer>()->material(), alpha, time);
}

void changectrl::btnbright() {
    lightrain->intensity = 1;
    statexplaincanvas->child(0)->show();
}

// Brings back the clean pagoda from whatever point a condition had reached, so a lasting change
// added to a condition's routine needs undoing here too. state, Isglass and ischeck are left as
// they are.
void changectrl::allstop() {
    stopAllRoutines();
    mediasc->stopAllRoutines();
    mediasc->audiostop();
    for (const Ref<Node>& mark : {birdshit, birdshit2, birdshit2_2}) fadeMark(mark, 0, 0);
    look(wongak, 0);
    for (const Ref<Particles>& effect : {mediasc->rainning, mediasc->snowing, mediasc->windy}) effect->stop();
    hide(mediasc->snowing->node(), mediasc->windy->node());
    wongak->show();
    hide(wongakbroken, sunlight);
    for (const Ref<Particles>& effect : mediasc->sunny) {
        effect->stop();
        effect->clear();
    }
    hide(pigeons);
    // The faster simulation ages particles already out more quickly, while size 0 keeps new ones
    // from showing. The rain and snow routines set the speed back to 2.
    mediasc->cloud->simulationSpeed = 10;
    mediasc->cloud->size = FloatRange(0);
    mediasc->cloud->color = Color(0.4f, 0.4f, 0.4f, 0.5f);
    statexplaincanvas->hide();
    beforebtn->child(0)->hide();
    afterbtn->child(0)->show();
}

// Common start of the conditions; birds selects the bird camera and rewinds the ten flight paths.
// It runs with the case on as well: the card appears and the condition counts as seen, but rain(),
// snow() and pigeon() then skip their routines, while sun() does not.
void changectrl::open(int condition, const String& words, bool birds) {
    mediasc->hideMenucanvas();
    btnbright();
    if (birds) {
        for (int bird = 0; bird < 10; ++bird) path[bird]->rewind();
        birdoriginrot();
        orbit().CamMove(23.03f, 0, 15, {0, 5.0124f, 0.0472f});
    } else {
        const Vec3 pivot = node().position() + conditionPivot;
        orbit().CamMove(23, 0, 10, pivot);
    }
    state = condition;
    // Must come before the steps below, or it would cancel beforeButton() and clip 9 and hide the
    // snow node and the card again.
    allstop();
    run(beforeButton());
    if (condition == 4) mediasc->snowing->node().show();
    mediasc->audioplay(9);
    // Snow sets no flag, so the comparison depends on conditions 1, 3 and 5 alone.
    if (condition == 1) ischeck[0] = true;
    if (condition == 3) ischeck[1] = true;
    if (condition == 5) {
        ischeck[2] = true;
        hide(pigeons);
    }
    mediasc->hidebtncanvas();
    statexplaincanvas->show();
    statetext->setText(words);
    glassbtn->hide();
}

void changectrl::sun() {
    open(1, "오랜 기간 동안 <size=43><color=#ffe650>햇빛</color></size>을 받습니다.", false);
    run(sunRoutine());
}

void changectrl::rain() {
    open(3, "오랜 기간 동안 <size=43><color=#ffe650>산성비</color></size>를 맞습니다.", false);
    if (!Isglass) run(rainRoutine());
}

void changectrl::snow() {
    open(4, "오랜 기간 동안 <size=43><color=#ffe650>눈</color></size>을 맞습니다.", false);
    if (!Isglass) run(snowRoutine());
}

void changectrl::pigeon() {
    open(5,
         "비둘기 같은 <size=43><color=#ffe650>새</color></size>들이 날아와 "
         "<size=43><color=#ffe650>배설물</color></size>을 "
         "남기고 갑니다.",
         true);
    fadeMark(birdshit, 0, 0);
    if (Isglass) return;
    // The same six birds that birdRoutine() moves as groups 0, 2, 7 and 1, 3, 8, so the lists must
    // change together. Birds 4, 5, 6 and 9 stay hidden.
    for (const int bird : {0, 1, 2, 3, 7, 8}) {
        pigeons[bird]->show();
        path[bird]->play();
    }
    run(birdRoutine());
}

// Leaves only the before button while a condition plays; the condition's routine shows both again
// near its end.
Routine changectrl::beforeButton() {
    co_await seconds(0.5f);
    afterbtn->hide();
    beforebtn->show();
}

Routine changectrl::sunRoutine() {
    co_await seconds(2);
    mediasc->hideexplaincanvas();
    for (const Ref<Particles>& effect : mediasc->sunny) effect->play();
    sunlight->show();
    co_await seconds(8);
    mediasc->showbtncanvas();
    show(beforebtn, afterbtn);
    mediasc->audioplay(10);
    for (const Ref<Particles>& effect : mediasc->sunny) {
        effect->stop();
        effect->clear();
    }
    sunlight->hide();
}

// Counted from the start, rain falls from 2 s to 11 s, the worn pagoda and the buttons come at 13
// s, and the extra explanation is offered at 20 s.
Routine changectrl::rainRoutine() {
    const Ref<Particles> cloud = mediasc->cloud;
    cloud->size = FloatRange(8);
    cloud->simulationSpeed = 2;
    co_await seconds(2);
    mediasc->rainning->play();
    lightrain->intensity = 0.5f;
    look(wongak, 1);
    mediasc->hideexplaincanvas();
    mediasc->audioplay(3);
    co_await seconds(9);
    mediasc->rainning->stop();
    cloud->simulationSpeed = 5;
    cloud->size = FloatRange(0);
    co_await seconds(2);
    mediasc->showbtncanvas();
    show(beforebtn, afterbtn);
    mediasc->audioplay(12);
    wongak->hide();
    wongakbroken->show();
    lightrain->intensity = 0.8f;
    // wongak is already hidden, so this is not seen; beforebtns() gives it material 0 when showing
    // it again.
    look(wongak, 3);
    co_await seconds(7);
    addexplainbtn->show();
}

Routine changectrl::snowRoutine() {
    const Ref<Particles> cloud = mediasc->cloud;
    cloud->size = FloatRange(8);
    cloud->simulationSpeed = 2;
    co_await seconds(2);
    mediasc->snowing->play();
    look(wongak, 2);
    mediasc->hideexplaincanvas();
    co_await seconds(5);
    mediasc->snowing->stop();
    cloud->simulationSpeed = 5;
    cloud->size = FloatRange(0);
    co_await seconds(3);
    mediasc->showbtncanvas();
    show(beforebtn, afterbtn);
    mediasc->audioplay(11);
    // Snow leaves no lasting change, so the before and after buttons have no case for state 4.
    look(wongak, 0);
}

// ---- the birds

void changectrl::birdoriginrot() {
    static constexpr float headings[] = {74.49f,    163.6015f, -91.7177f, 24.29879f, 74.49534f,
                                         163.6015f, -91.7177f, 74.49534f, 163.6015f, 0};
    for (int bird = 0; bird < 10; ++bird) turn(bird, {0, headings[bird], 0});
}

void changectrl::turn(int bird, Vec3 angles) { tween::rotateLocalTo(pigeons[bird], Quat::euler(angles), turnTime); }

void changectrl::land(std::initializer_list<int> birds) {
    for (const int bird : birds) {
        pigeonani[bird]->setTrigger("IsLanding");
        // Paused, not rewound, so play() in depart() carries on from the landing point.
        path[bird]->pause();
    }
}

void changectrl::lookAround(std::initializer_list<int> birds) {
    for (const int bird : birds) pigeonani[bird]->setTrigger("IsidleLookAround");
}

void changectrl::depart(std::initializer_list<int> birds) {
    for (const int bird : birds) {
        pigeonani[bird]->setTrigger("Isdeparture");
        path[bird]->play();
    }
}

void changectrl::fly(std::initializer_list<int> birds) {
    for (const int bird : birds) pigeonani[bird]->setBool("Isfly", true);
}

// Birds 0, 2, 7 land at 4.5 s and leave at 8 s; 1, 3, 8 land at 5.5 s and leave at 9 s, so each
// group sits for 3.5 s. The birds are hidden at 12.2 s and the extra explanation is offered at
// 17.2 s.
Routine changectrl::birdRoutine() {
    co_await seconds(0.5f);
    mediasc->audioplay(4);
    co_await seconds(2);
    mediasc->hideexplaincanvas();
    co_await seconds(2);
    land({0, 2, 7});
    turn(0, {-0.26f, -6.289f, 53.32682f});
    turn(2, {45.08836f, 104.614f, 7.868577f});
    turn(7, {23, -94, 2.79f});
    co_await seconds(0.2f);
    lookAround({0, 2, 7});
    mediasc->audioplay(5);
    co_await seconds(0.8f);
    land({1, 3, 8});
    turn(1, {6.8977f, 70.5485f, -0.17f});
    turn(3, {36.83601f, -148.1482f, 22.36472f});
    turn(8, {45.34988f, 75.66378f, 1.214f});
    co_await seconds(0.2f);
    lookAround({1, 3, 8});
    co_await seconds(2.3f);
    turn(0, {-0.26f, -46.99f, 0.4288f});
    turn(7, {-0.28f, -94.74f, -5.3426f});
    turn(2, {-12, 99, 8});
    depart({0, 2, 7});
    co_await seconds(0.2f);
    fly({0, 2, 7});
    co_await seconds(0.8f);
    depart({1, 3, 8});
    co_await seconds(0.2f);
    mediasc->audioplay(4);
    turn(1, {6.8977f, 19.26536f, 0.2204f});
    turn(3, {-7, -145, 4.4f});
    fly({1, 3, 8});
    turn(8, {0, 19.76633f, 0});
    fadeMark(birdshit, 1, 0.5f);
    co_await seconds(2);
    fadeMark(birdshit, 0, 0.5f);
    // afterbtns() restores these same values, 0.5 and 0.51, so change them in both places.
    fadeMark(birdshit2, 0.5f, 0.5f);
    fadeMark(birdshit2_2, 0.51f, 0.5f);
    co_await seconds(1);
    hide(pigeons);
    mediasc->showbtncanvas();
    show(beforebtn, afterbtn);
    mediasc->audiostop();
    mediasc->audioplay(13);
    co_await seconds(5);
    addexplainbtn->show();
}

// ---- the glass case

void changectrl::glass() {
    mediasc->stopAllRoutines();
    mediasc->audiostop();
    if (Isglass) {
        mediasc->audioplay(6);
        tween::moveLocal(cube, caseOff, 0.5f);
        run(liftRoutine());
        Isglass = false;
        return;
    }
    // Cancels a liftRoutine() still waiting, which would otherwise hide the lowered case and set
    // Isglass back to false.
    stopAllRoutines();
    mediasc->audioplay(7);
    tween::moveLocal(cube, caseOn, 0.5f);
    Isglass = true;
    if (state == 5)
        for (const Ref<Node>& mark : {birdshit, birdshit2, birdshit2_2}) fadeMark(mark, 0, 0.5f);
    if (state == 3) {
        wongak->hide();
        wongakbroken->show();
        look(wongak, 0);
    }
}

// Lifts the case and cuts the opening short. Unlike glass(), it leaves Isglass to liftRoutine(),
// so the case counts as on for another 0.6 s.
void changectrl::wongakclick() {
    mediasc->stopAllRoutines();
    mediasc->isoutline = false;
    cube->getInChildren<Outline>()->setEnabled(false);
    mediasc->audioplay(7);
    tween::moveLocal(cube, caseOff, 0.5f);
    mediasc->hideexplaincanvas();
    run(liftRoutine());
}

Routine changectrl::liftRoutine() {
    // Slightly longer than the 0.5 s move, so the case is hidden only once it has risen.
    co_await seconds(0.6f);
    cube->hide();
    Isglass = false;
    mediasc->showMenucanvas();
    co_await seconds(0.35f);
    mediasc->audiostop();
    mediasc->audioplay(6);
}

// ---- before and after

void changectrl::beforebtns() {
    beforebtn->child(0)->show();
    afterbtn->child(0)->hide();
    // Played on the second source, so a clip on the first is not replaced.
    mediasc->audioplay2(9);
    if (state == 5)
        for (const Ref<Node>& mark : {birdshit, birdshit2, birdshit2_2}) fadeMark(mark, 0, 0);
    if (state == 3) {
        wongak->show();
        wongakbroken->hide();
        look(wongak, 0);
    }
}

void changectrl::afterbtns() {
    beforebtn->child(0)->hide();
    afterbtn->child(0)->show();
    mediasc->audioplay2(9);
    if (state == 5) {
        // With the case on, the marks stay at 0 and after looks like before. birdshit is not
        // restored, since birdRoutine() ends with it faded out.
        fadeMark(birdshit2, Isglass ? 0 : 0.5f, 0.2f);
        fadeMark(birdshit2_2, Isglass ? 0 : 0.51f, 0.2f);
    }
    if (state == 3) {
        if (Isglass) {
            look(wongak, 0);
        } else {
            wongak->hide();
            wongakbroken->show();
            look(wongakbroken, 3);
        }
    }
}

// ---- the extra explanation and the comparison

void changectrl::addexplainOn() {
    addexplainbtn->hide();
    mediasc->addCanvas->show();
    statexplaincanvas->child(0)->hide();
    run(explainRoutine());
}

Routine changectrl::explainRoutine() {
    // Other states have no extra text, and the panel then stays open until addexplainOff() is
    // called.
    if (state != 3 && state != 5) co_return;
    const bool acid = state == 3;
    mediasc->audioplay(acid ? 14 : 15);
    mediasc->addextext->setText(mediasc->addexplain[acid ? 0 : 2]);
    // Acid rain takes 7.2 + 9 = 16.2 s before the panel closes itself, the birds 4.5 + 8.2 = 12.7
    // s.
    co_await seconds(acid ? 7.2f : 4.5f);
    mediasc->addextext->setText(mediasc->addexplain[acid ? 1 : 3]);
    co_await seconds(acid ? 9 : 8.2f);
    addexplainOff();
}

void changectrl::addexplainOff() {
    mediasc->audiostop();
    // On an early close, this keeps the waiting explainRoutine() from changing the text and
    // closing the panel a second time. When that routine makes the call itself, it has no steps
    // left to lose.
    stopAllRoutines();
    addexplainbtn->show();
    mediasc->addCanvas->hide();
    statexplaincanvas->child(0)->show();
}

void changectrl::compare() {
    mediasc->audioplay(16);
    show(compareclosebtn, compareimage);
    comparebtn->hide();
    // With the flags still set, update() would show the button again on the next frame.
    ischeck = {false, false, false};
}

void changectrl::compareclose() {
    mediasc->audiostop();
    hide(compareclosebtn, compareimage);
    comparebtn->show();
    ischeck = {true, true, true};
}

// Returns to the menu but keeps Isglass and ischeck, so the case stays as it was and the
// conditions seen add up from one visit to the next.
void changectrl::reset() {
    btnbright();
    orbit().CamMove(23, 0, 10, {0, 4.735f, 0.97f});
    allstop();
    state = 0;
    mediasc->hidebtncanvas();
    mediasc->hideexplaincanvas();
    mediasc->showMenucanvas();
    mediasc->addCanvas->hide();
    wongak->show();
    hide(wongakbroken, addexplainbtn);
}

}  // namespace vq::app::e152001010
